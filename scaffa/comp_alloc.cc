#include "comp_alloc.h"

#include <cstdlib>
#include <cstring>
#include <functional>

#include "comp_panic.h"

namespace {

// Per size class, the buffers of that class that still have a free
// chunk; a full buffer is in no list.
allocBuffer* nsBuffers[NUMBER_OF_SIZES + 1];
// Empty buffers, ready for any class.
allocBuffer* freeBuffers;
// Start addresses of all bunches, ascending, for getAb's binary search.
allocBuffer** sortedAddresses;
int totalBunches;
// The bunch that getAb found last: frees come in runs from one bunch (a
// tree is freed node after node), so it is tried before the search.
allocBuffer* lastBunchFound;

// The buffer of bunch that holds address, or null when the bunch does
// not hold it.
allocBuffer* bufferIn(allocBuffer* bunch, std::uintptr_t address) {
  const auto start = reinterpret_cast<std::uintptr_t>(bunch);
  if (address < start) return nullptr;
  const std::uintptr_t index = (address - start) / sizeof(allocBuffer);
  return index < static_cast<std::uintptr_t>(BUNCH_NUM) ? bunch + index : nullptr;
}

void checkSize(int size) {
  if (size <= 0) PANIC("Invalid size");
}

void* checked(void* p) {
  if (p == nullptr) PANIC("Unable to allocate memory");
  return p;
}

void pushFront(allocBuffer*& head, allocBuffer* b) {
  b->previous = nullptr;
  b->next = head;
  if (head != nullptr) head->previous = b;
  head = b;
}

void recordBunch(allocBuffer* bunch) {
  ++totalBunches;
  sortedAddresses = static_cast<allocBuffer**>(
      xrealloc(sortedAddresses, totalBunches * static_cast<int>(sizeof(allocBuffer*))));
  int i = totalBunches - 1;
  while (i > 0 && std::less<allocBuffer*>()(bunch, sortedAddresses[i - 1])) {
    sortedAddresses[i] = sortedAddresses[i - 1];
    --i;
  }
  sortedAddresses[i] = bunch;
}

// A new bunch: its first buffer is returned, the others go onto the
// free list one by one, so its last buffer ends at the head.
allocBuffer* takeNewBunch() {
  auto* bunch =
      static_cast<allocBuffer*>(xalloc(BUNCH_NUM * static_cast<int>(sizeof(allocBuffer))));
  for (int i = 1; i < BUNCH_NUM; ++i) {
    allocBuffer* b = &bunch[i];
    b->sizeIndex = -1;
    b->previous = nullptr;
    b->next = freeBuffers;
    freeBuffers = b;
  }
  recordBunch(bunch);
  return bunch;
}

}  // namespace

allocBuffer* getFreeBuffer(int s) {
  allocBuffer* b;
  if (freeBuffers != nullptr) {
    b = freeBuffers;
    freeBuffers = b->next;
  } else {
    b = takeNewBunch();
  }
  pushFront(nsBuffers[s], b);
  b->sizeIndex = static_cast<std::int16_t>(s);
  b->usedChunks = 0;
  b->maxChunks = static_cast<std::uint16_t>(chunkMax(s));
  b->map.clear(BMapInfo::EMPTY);
  return b;
}

allocBuffer* getAb(const void* p) {
  const auto address = reinterpret_cast<std::uintptr_t>(p);
  if (lastBunchFound != nullptr) {
    if (allocBuffer* buffer = bufferIn(lastBunchFound, address)) return buffer;
  }
  // The last bunch that starts at or below p.
  int low = 0;
  int high = totalBunches - 1;
  int found = -1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (reinterpret_cast<std::uintptr_t>(sortedAddresses[middle]) <= address) {
      found = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (found < 0) PANIC("Illegal pointer");
  allocBuffer* buffer = bufferIn(sortedAddresses[found], address);
  if (buffer == nullptr) PANIC("Illegal pointer");
  lastBunchFound = sortedAddresses[found];
  return buffer;
}

#ifdef ZARVO_POOL_USES_MALLOC

void* smalloc(int size) {
  checkSize(size);
  return checked(std::malloc(size));
}

void sfree(void* p, int size) {
  checkSize(size);
  std::free(p);
}

void* srealloc(void* p, int oldSize, int newSize) {
  checkSize(newSize);
  if (p == nullptr) return smalloc(newSize);
  checkSize(oldSize);
  return checked(std::realloc(p, newSize));
}

#else

namespace {

void unlink(allocBuffer*& head, allocBuffer* b) {
  if (b->previous != nullptr) {
    b->previous->next = b->next;
  } else {
    head = b->next;
  }
  if (b->next != nullptr) b->next->previous = b->previous;
  b->next = nullptr;
  b->previous = nullptr;
}

void* poolAlloc(int size) {
  const int s = getInx(size);
  allocBuffer* b = nsBuffers[s];
  if (b == nullptr) b = getFreeBuffer(s);
  const int k = b->map.findAndSetBit();
  ++b->usedChunks;
  if (b->usedChunks >= b->maxChunks) {
    if (b->previous != nullptr) PANIC("Inconsistent smalloc structure");
    unlink(nsBuffers[s], b);
  }
  return b->data + k * GRANULARITY * s;
}

void poolFree(void* p, int size) {
  allocBuffer* b = getAb(p);
  const int s = b->sizeIndex;
  if (s != getInx(size)) PANIC("Invalid inx");
  const int chunkSize = GRANULARITY * s;
  const long offset = static_cast<unsigned char*>(p) - b->data;
  // A pointer into the middle of a chunk, past the last whole chunk or
  // into the buffer's bookkeeping was never handed out.
  if (offset % chunkSize != 0 || offset / chunkSize >= b->maxChunks) PANIC("Illegal pointer");
  const int k = static_cast<int>(offset / chunkSize);
  // Freeing twice would corrupt the counts and hand the chunk out twice.
  if (!b->map.isSet(k)) PANIC("Chunk is already free");
  b->map.clearBit(k);
  const int old = b->usedChunks;
  b->usedChunks = static_cast<std::uint16_t>(old - 1);
  if (old >= b->maxChunks) {
    pushFront(nsBuffers[s], b);
  } else if (b->usedChunks == 0) {
    unlink(nsBuffers[s], b);
    b->sizeIndex = -1;
    pushFront(freeBuffers, b);
  }
}

}  // namespace

void* smalloc(int size) {
  checkSize(size);
  if (size > MAX_SIZE) return checked(std::malloc(size));
  return poolAlloc(size);
}

void sfree(void* p, int size) {
  checkSize(size);
  if (size > MAX_SIZE) {
    std::free(p);
  } else {
    poolFree(p, size);
  }
}

void* srealloc(void* p, int oldSize, int newSize) {
  checkSize(newSize);
  if (p == nullptr) return smalloc(newSize);
  checkSize(oldSize);
  if (oldSize <= MAX_SIZE && newSize <= MAX_SIZE && getInx(oldSize) == getInx(newSize)) return p;
  if (oldSize > MAX_SIZE && newSize > MAX_SIZE) return checked(std::realloc(p, newSize));
  void* q = smalloc(newSize);
  std::memcpy(q, p, oldSize < newSize ? oldSize : newSize);
  sfree(p, oldSize);
  return q;
}

#endif

void* xalloc(int size) {
  checkSize(size);
  return checked(std::malloc(size));
}

void* xcalloc(int size) {
  checkSize(size);
  return checked(std::calloc(1, size));
}

void* xrealloc(void* p, int size) {
  checkSize(size);
  return checked(std::realloc(p, size));
}

void xfree(void* p) { std::free(p); }

char* strDup(const char* s) {
  const int n = static_cast<int>(std::strlen(s));
  auto* copy = static_cast<char*>(xalloc(n + 1));
  std::memcpy(copy, s, n + 1);
  return copy;
}
