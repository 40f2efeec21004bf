// The libFuzzer entry of the file harness.

#include "fileharness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzFiles(data, size);
  return 0;
}
