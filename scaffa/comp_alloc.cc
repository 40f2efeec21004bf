#include "comp_alloc.h"

#include <sys/mman.h>

#include <cstddef>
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
// Runs of bunches that lie one after the other in memory, ascending,
// for getAb's binary search. The bunches cut from one slab form one run,
// so a large translation has a handful of runs where it has hundreds of
// bunches.
struct bunchRun {
  allocBuffer* start;
  int buffers;  // BUNCH_NUM for each bunch of the run
};
bunchRun* sortedRuns;
int totalRuns;
// The run that getAb found last: frees come in runs from one place (a
// tree is freed node after node), so it is tried before the search.
bunchRun* lastRunFound;

// The buffer of run that holds address, or null when the run does not
// hold it.
allocBuffer* bufferIn(const bunchRun& run, std::uintptr_t address) {
  const auto start = reinterpret_cast<std::uintptr_t>(run.start);
  if (address < start) return nullptr;
  const std::uintptr_t index = (address - start) / sizeof(allocBuffer);
  return index < static_cast<std::uintptr_t>(run.buffers) ? run.start + index : nullptr;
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

// A bunch that starts where a run ends lengthens that run.
void recordBunch(allocBuffer* bunch) {
  for (int i = 0; i < totalRuns; ++i) {
    bunchRun& run = sortedRuns[i];
    if (run.start + run.buffers == bunch) {
      run.buffers += BUNCH_NUM;
      return;
    }
  }
  ++totalRuns;
  sortedRuns = static_cast<bunchRun*>(
      xrealloc(sortedRuns, totalRuns * static_cast<int>(sizeof(bunchRun))));
  lastRunFound = nullptr;  // the runs move
  int i = totalRuns - 1;
  while (i > 0 && std::less<allocBuffer*>()(bunch, sortedRuns[i - 1].start)) {
    sortedRuns[i] = sortedRuns[i - 1];
    --i;
  }
  sortedRuns[i] = bunchRun{bunch, BUNCH_NUM};
}

// Bunches are cut from slabs that the system is asked to back with huge
// pages where it can: a large source fills a hundred megabytes of
// bunches, and memory taken a small page at a time costs a fault for
// every page. A slab that the system does not back so only costs its
// small pages as they are touched.
const std::size_t hugePage = std::size_t{1} << 21;
const std::size_t slabSize = 4 * hugePage;
const std::size_t bunchSize = BUNCH_NUM * sizeof(allocBuffer);
unsigned char* slabRest;
std::size_t slabLeft;

allocBuffer* bunchFromSlab() {
  if (slabLeft < bunchSize) {
    void* slab = std::aligned_alloc(hugePage, slabSize);
    if (slab == nullptr) PANIC("Unable to allocate memory");
#ifdef MADV_HUGEPAGE
    madvise(slab, slabSize, MADV_HUGEPAGE);
#endif
    slabRest = static_cast<unsigned char*>(slab);
    slabLeft = slabSize;
  }
  auto* bunch = reinterpret_cast<allocBuffer*>(slabRest);
  slabRest += bunchSize;
  slabLeft -= bunchSize;
  return bunch;
}

// A new bunch: its first buffer is returned, the others go onto the
// free list one by one, so its last buffer ends at the head.
allocBuffer* takeNewBunch() {
  allocBuffer* bunch = bunchFromSlab();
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
  if (lastRunFound != nullptr) {
    if (allocBuffer* buffer = bufferIn(*lastRunFound, address)) return buffer;
  }
  // The last run that starts at or below p.
  int low = 0;
  int high = totalRuns - 1;
  int found = -1;
  while (low <= high) {
    const int middle = (low + high) / 2;
    if (reinterpret_cast<std::uintptr_t>(sortedRuns[middle].start) <= address) {
      found = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  if (found < 0) PANIC("Illegal pointer");
  allocBuffer* buffer = bufferIn(sortedRuns[found], address);
  if (buffer == nullptr) PANIC("Illegal pointer");
  lastRunFound = &sortedRuns[found];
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
