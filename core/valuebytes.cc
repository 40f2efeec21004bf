#include "valuebytes.h"

#include <cstring>

void storeValues(ValueBytes const* values, int count) {
  for (int i = 0; i < count; ++i) std::memcpy(values[i].target, values[i].bytes, values[i].length);
}
