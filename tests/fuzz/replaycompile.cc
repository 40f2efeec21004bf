// Replays saved inputs of the compiler harness (see replaymain.cc).

#include "compileharness.h"
#include "replaytarget.h"

void replayTarget(uint8_t const* data, size_t size) { fuzzCompile(data, size); }
