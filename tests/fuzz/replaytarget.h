#ifndef REPLAYTARGET_H
#define REPLAYTARGET_H

#include <cstddef>
#include <cstdint>

// The harness that the replay main feeds: each replay program defines it
// by calling its own harness.
void replayTarget(uint8_t const* data, size_t size);

#endif
