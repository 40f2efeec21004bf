/*
 * Frees each collected value, then the array that pointed to them.
 */
#include "statistics.h"

Statistics::~Statistics() {
  for (int i = 0; i < count; ++i) delete values[i];
  delete[] values;
}
