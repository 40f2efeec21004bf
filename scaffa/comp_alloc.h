#ifndef COMP_ALLOC_H
#define COMP_ALLOC_H

// Pool allocator of the compiler's small objects, and checking wrappers
// of the C allocator.
//
// Requests of 1 to MAX_SIZE bytes are served from fixed-size chunks in
// BUF_SIZE-byte buffers, one size class per buffer. Frees are sized (the
// caller passes the size it asked for), so chunks carry no header.
// Larger requests go to malloc. Memory taken from the system is never
// given back; an emptied buffer is reused by any size class.
//
// Built with ZARVO_POOL_USES_MALLOC, smalloc, sfree and srealloc go
// straight to malloc, free and realloc so that sanitizers see misuse
// that the pool would hide.

#include <cstdint>

#include "comp_bitmap.h"

const int MAX_SIZE = 1024;       // largest request served by the pool
const int GRANULARITY = 8;       // step between chunk sizes
const int MAX_CHUNKS = 512;      // chunks one occupancy map can track
const int BUF_SIZE = 4096;       // data bytes per buffer
const int NUMBER_OF_SIZES = 128; // size classes 1 to 128
const int BUNCH_NUM = 64;        // buffers taken from the system at once

// Pooled memory: size must be positive; a block is freed with a size of
// the same class as the one it was allocated with.
void* smalloc(int size);
void sfree(void* p, int size);
// Keeps p when both sizes share a pool class; otherwise moves the block.
void* srealloc(void* p, int oldSize, int newSize);

// The C allocator, panicking on a size <= 0 and on exhaustion.
void* xalloc(int size);
void* xcalloc(int size);  // zero-filled
void* xrealloc(void* p, int size);
void xfree(void* p);
// Copy of s with its NUL in xalloc memory.
char* strDup(const char* s);

// One buffer of the pool. data comes first, so a buffer's first chunk
// starts at the buffer's own address.
struct allocBuffer {
  unsigned char data[BUF_SIZE];  // chunk k starts at k * chunk size
  BitMap83 map;                  // which chunks are in use
  std::uint16_t usedChunks;
  std::uint16_t maxChunks;       // chunkMax of its class
  std::int16_t sizeIndex;        // its class; -1 while empty and free
  allocBuffer* next;             // in its class list or in the free list
  allocBuffer* previous;         // in its class list; null at the head
};

// Size class of a request: 1 for 1..8 bytes, ..., 128 for 1017..1024.
inline int getInx(int size) { return (size + GRANULARITY - 1) / GRANULARITY; }
// Chunks of class s that fit in one buffer.
inline int chunkMax(int s) { return BUF_SIZE / (GRANULARITY * s); }

// Pool internals, open to the pool's tests and to diagnostics.
// The buffer that holds p; panics "Illegal pointer" when no bunch does.
allocBuffer* getAb(const void* p);
// A buffer for class s, made the head of that class's list.
allocBuffer* getFreeBuffer(int s);

#endif
