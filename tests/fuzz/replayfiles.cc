// Replays saved inputs of the file harness (see replaymain.cc).

#include "fileharness.h"
#include "replaytarget.h"

void replayTarget(uint8_t const* data, size_t size) { fuzzFiles(data, size); }
