// Pool behaviour that holds whatever the pool's state: size classes,
// srealloc, the checking wrappers and the failures.

#include <sys/resource.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "comp_alloc.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// The offset of p from the start of its buffer's data, divided by the chunk size: class 2 has
// 16-byte chunks, so offset 48 is chunk 3. The division truncates, so a pointer inside a chunk
// yields that chunk's index. p must come from the pool, because getAb panics on a foreign pointer.
int chunkIndexOf(const void* p) {
  const allocBuffer* b = getAb(p);
  return static_cast<int>((static_cast<const unsigned char*>(p) - b->data) /
                          (GRANULARITY * b->sizeIndex));
}

}  // namespace

TEST(PoolTest, SizeClassesStepByEightBytes) {
  // The chunk counts are 4096 divided by the chunk size, rounded down: class 3 has 24-byte chunks
  // and 4096 / 24 gives 170, class 128 has 1024-byte chunks and gives 4.
  const struct { int size, sizeClass, chunksPerBuffer; } cases[] = {
      {1, 1, 512}, {8, 1, 512}, {9, 2, 256}, {16, 2, 256}, {17, 3, 170}, {1024, 128, 4},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(getInx(c.size), c.sizeClass) << c.size;
    EXPECT_EQ(chunkMax(c.sizeClass), c.chunksPerBuffer) << c.size;
  }
}

TEST(PoolTest, ServesUpTo1024BytesFromTheClassOfTheSize) {
  for (int size : {1, 8, 9, 100, 1024}) {
    void* p = smalloc(size);
    const allocBuffer* b = getAb(p);
    EXPECT_EQ(b->sizeIndex, getInx(size)) << size;
    EXPECT_EQ(b->maxChunks, chunkMax(getInx(size))) << size;
    EXPECT_TRUE(b->map.isSet(chunkIndexOf(p))) << size;
    std::memset(p, 0xAB, size);
    sfree(p, size);
  }
  void* large = smalloc(1025);  // the C allocator's, so in no bunch
  EXPECT_DEATH(getAb(large), panicMessage("Illegal pointer"));
  sfree(large, 1025);
}

TEST(PoolTest, FreeAcceptsAnySizeOfTheAllocationsClass) {
  void* p = smalloc(3);
  // Index and buffer are taken while p is still allocated. Sizes 3 and 8 both round up to class 1,
  // so the free below names the right class.
  const int k = chunkIndexOf(p);
  const allocBuffer* b = getAb(p);
  sfree(p, 8);
  EXPECT_FALSE(b->map.isSet(k));
}

TEST(PoolTest, SreallocKeepsTheBlockWithinItsClassAndMovesItOtherwise) {
  auto* p = static_cast<unsigned char*>(smalloc(10));
  std::memset(p, 'x', 10);
  // 10 and 16 both belong to class 2, so the pointer must not change; 17 needs class 3 and forces
  // the move below.
  EXPECT_EQ(srealloc(p, 10, 16), p);

  for (int i = 0; i < 16; ++i) p[i] = static_cast<unsigned char>(i);
  const allocBuffer* oldBuffer = getAb(p);
  const int oldChunk = chunkIndexOf(p);
  auto* q = static_cast<unsigned char*>(srealloc(p, 16, 17));
  EXPECT_NE(q, p);
  EXPECT_EQ(getAb(q)->sizeIndex, 3);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(q[i], i);
  EXPECT_FALSE(oldBuffer->map.isSet(oldChunk));  // the old block was freed
  sfree(q, 17);
}

TEST(PoolTest, SreallocOfNullAllocates) {
  // An old size of 0 is accepted here because the pointer is null; with a real block it panics, as
  // SizesBelowOneAreInvalid shows. 40 bytes make class 40 / 8 = 5.
  void* p = srealloc(nullptr, 0, 40);
  EXPECT_EQ(getAb(p)->sizeIndex, 5);
  sfree(p, 40);
}

TEST(PoolTest, SreallocAcrossThePoolLimitCopiesTheSmallerSize) {
  // 1024 to 1025 and 8 to 2000 leave the pool, 2000 to 8 enters it, and 2000 to 3000 stays with
  // the C allocator.
  const struct { int from, to; } cases[] = {{1024, 1025}, {2000, 8}, {2000, 3000}, {8, 2000}};
  for (const auto& c : cases) {
    auto* p = static_cast<unsigned char*>(smalloc(c.from));
    for (int i = 0; i < c.from; ++i) p[i] = static_cast<unsigned char>(i * 7);
    auto* q = static_cast<unsigned char*>(srealloc(p, c.from, c.to));
    const int kept = c.from < c.to ? c.from : c.to;
    for (int i = 0; i < kept; ++i) ASSERT_EQ(q[i], static_cast<unsigned char>(i * 7)) << c.from;
    sfree(q, c.to);
  }
}

TEST(PoolTest, FullBufferLeavesItsListAndComesBackOnFree) {
  // 1024-byte chunks: four to a buffer, so a buffer fills quickly.
  std::vector<void*> blocks;
  // Twelve requests are enough for any fill level of the first buffer. With one chunk left there,
  // block 0 takes it, blocks 1 to 4 fill a fresh buffer and 5 to 8 the next; with three left,
  // blocks 3 to 6 share one.
  for (int i = 0; i < 12; ++i) blocks.push_back(smalloc(1024));
  // Whatever the class list held before, blocks[5] lies in a buffer
  // that the later requests filled.
  allocBuffer* full = getAb(blocks[5]);
  ASSERT_EQ(full->usedChunks, 4);
  EXPECT_EQ(full->next, nullptr);
  EXPECT_EQ(full->previous, nullptr);
  // The first free makes it the head of its class list again.
  sfree(blocks[5], 1024);
  // The freed chunk is the one free chunk of the list's head, so the next request of this class
  // has to return the same address.
  void* again = smalloc(1024);
  EXPECT_EQ(again, blocks[5]);
  blocks[5] = again;
  for (void* p : blocks) sfree(p, 1024);
}

TEST(WrappersTest, CopyAndZeroFill) {
  char* copy = strDup("abc");
  EXPECT_STREQ(copy, "abc");
  xfree(copy);
  auto* zeros = static_cast<unsigned char*>(xcalloc(64));
  for (int i = 0; i < 64; ++i) EXPECT_EQ(zeros[i], 0);
  zeros = static_cast<unsigned char*>(xrealloc(zeros, 128));
  EXPECT_EQ(zeros[63], 0);
  xfree(zeros);
}

TEST(PoolDeathTest, SizesBelowOneAreInvalid) {
  void* p = smalloc(8);
  // EXPECT_DEATH runs the misuse in a child process, so p stays allocated in the parent and can be
  // freed properly after the loop.
  const std::function<void()> misuses[] = {
      [] { smalloc(0); },
      [] { smalloc(-1); },
      [p] { sfree(p, 0); },
      [p] { srealloc(p, 8, 0); },
      [p] { srealloc(p, 0, 8); },
      [] { xalloc(0); },
      [] { xcalloc(-5); },
      [] { xrealloc(nullptr, 0); },
  };
  for (const auto& misuse : misuses) EXPECT_DEATH(misuse(), panicMessage("Invalid size"));
  sfree(p, 8);
}

TEST(PoolDeathTest, FreeingWithAnotherClassOrAForeignPointerPanics) {
  auto* p = static_cast<char*>(smalloc(16));
  int local = 0;
  // The block is of class 2, while 17 means class 3 and 8 means class 1.
  EXPECT_DEATH(sfree(p, 17), panicMessage("Invalid inx"));
  EXPECT_DEATH(sfree(p, 8), panicMessage("Invalid inx"));
  EXPECT_DEATH(sfree(&local, 8), panicMessage("Illegal pointer"));
  // Inside a bunch but not the start of a chunk.
  EXPECT_DEATH(sfree(p + 8, 16), panicMessage("Illegal pointer"));
  sfree(p, 16);
}

TEST(PoolDeathTest, FailingCAllocatorPanics) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer's allocator reports exhaustion itself";
#else
  // With the address space limited, a gigabyte cannot be had.
  const auto limitAddressSpace = [] {
    // 512 MiB, set as both soft and hard limit. The lambdas call this inside EXPECT_DEATH, so the
    // limit binds the child process and leaves the test program alone. The 2000-byte block of the
    // last request still fits, so it is the resize that fails.
    const rlimit limit = {512L << 20, 512L << 20};
    setrlimit(RLIMIT_AS, &limit);
  };
  const int huge = 1 << 30;
  const std::function<void()> requests[] = {
      [&] { limitAddressSpace(); xalloc(huge); },
      [&] { limitAddressSpace(); xcalloc(huge); },
      [&] { limitAddressSpace(); xrealloc(nullptr, huge); },
      [&] { limitAddressSpace(); smalloc(huge); },
      [&] { limitAddressSpace(); srealloc(smalloc(2000), 2000, huge); },
  };
  for (const auto& request : requests) {
    EXPECT_DEATH(request(), panicMessage("Unable to allocate memory"));
  }
#endif
}
