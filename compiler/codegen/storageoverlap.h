#ifndef STORAGEOVERLAP_H
#define STORAGEOVERLAP_H

// Whether the storage of two operands of a copy can overlap, decided at
// compile time and on the safe side: memcpy wants disjoint buffers, so a
// copy between operands that cannot be proven apart goes through memmove,
// which copies as if through a temporary.

#include "cgen.h"

class Descriptor;

enum class StorageOverlap {
  disjoint,  // proven apart: different records, or constant ranges apart
  same,      // the very same bytes, known now: a copy changes nothing
  possible,  // anything else, a partial overlap or one decided at run time
};

StorageOverlap storageOverlap(const Descriptor& a, const Descriptor& b);

// The name of the C routine that copies from source to target: memcpy
// when the two are proven apart, else memmove.
const char* copyRoutine(const Descriptor& target, const Descriptor& source);

// A call that copies length bytes from source to target: memcpy when the
// two are proven apart, else memmove.
Clip* copyBytes(const Descriptor& target, const Descriptor& source, Clip* length);

#endif
