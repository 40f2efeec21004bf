/*
 * Grows or shrinks the entry array and frees it.
 */
#include "performstack.h"

#include "heaparray.h"

PerformStack::~PerformStack() { delete[] entries; }

void PerformStack::resize(int newCapacity) {
  if (newCapacity < 0) newCapacity = 0;
  resizeArray(entries, top, newCapacity);
  capacity = newCapacity;
  // Shrinking drops the innermost entries: with five in use, a capacity of three leaves top at 3.
  if (top > capacity) top = capacity;
}
