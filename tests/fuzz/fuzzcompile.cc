// The libFuzzer entry of the compiler harness.

#include "compileharness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzCompile(data, size);
  return 0;
}
