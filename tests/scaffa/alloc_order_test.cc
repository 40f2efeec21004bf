// The order in which the pool hands out buffers and chunks, seen from a
// pool that nobody has used yet.

#include "comp_alloc.h"
#include "fresh_process.h"
#include "panic_report.h"

namespace {

unsigned char* alloc(int size) { return static_cast<unsigned char*>(smalloc(size)); }

void firstBunchIsHandedOutLastBufferFirst() {
  unsigned char* first = alloc(8);
  allocBuffer* bunch = getAb(first);
  REQUIRE(first == bunch->data);
  // Classes 2 to 64 each need a buffer: the rest of the first bunch,
  // from its last buffer down.
  for (int i = 1; i < BUNCH_NUM; ++i) {
    unsigned char* p = alloc(GRANULARITY * (i + 1));
    REQUIRE(p == bunch[BUNCH_NUM - i].data);
  }
  // Only then is a second bunch taken, and its first buffer used.
  unsigned char* p = alloc(GRANULARITY * 65);
  allocBuffer* second = getAb(p);
  for (int i = 0; i < BUNCH_NUM; ++i) REQUIRE(second != bunch + i);
  REQUIRE(p == second->data);
  REQUIRE(alloc(GRANULARITY * 66) == second[BUNCH_NUM - 1].data);
  std::exit(0);
}

void emptiedBufferServesTheNextClass() {
  unsigned char* p = alloc(100);
  sfree(p, 100);
  unsigned char* q = alloc(500);
  REQUIRE(q == p);
  REQUIRE(getAb(q)->sizeIndex == getInx(500));
  std::exit(0);
}

void chunksAscendAndTheLowestFreeComesBack() {
  unsigned char* a = alloc(16);
  unsigned char* b = alloc(16);
  unsigned char* c = alloc(16);
  REQUIRE(b == a + 16 && c == b + 16);
  sfree(b, 16);
  REQUIRE(alloc(16) == b);
  REQUIRE(alloc(16) == c + 16);
  sfree(c, 16);
  sfree(a, 16);
  REQUIRE(alloc(16) == a);
  REQUIRE(alloc(16) == c);
  std::exit(0);
}

void fullBufferIsLeftForANewOneAndReturnsOnFree() {
  unsigned char* first = alloc(1);
  for (int k = 1; k < 512; ++k) REQUIRE(alloc(8) == first + 8 * k);
  allocBuffer* full = getAb(first);
  REQUIRE(full->usedChunks == 512);
  unsigned char* p = alloc(8);
  allocBuffer* second = getAb(p);
  REQUIRE(second != full && p == second->data);
  // The first free of the full buffer puts it before the second one.
  sfree(first + 8 * 7, 8);
  REQUIRE(alloc(8) == first + 8 * 7);
  REQUIRE(alloc(8) == p + 8);
  // Emptied, the second buffer serves another class.
  sfree(p, 8);
  sfree(p + 8, 8);
  REQUIRE(second->sizeIndex == -1);
  REQUIRE(alloc(800) == p);
  std::exit(0);
}

}  // namespace

TEST_F(FreshPoolTest, FirstBunchIsHandedOutLastBufferFirst) {
  EXPECT_SCENARIO_PASSES(firstBunchIsHandedOutLastBufferFirst);
}

TEST_F(FreshPoolTest, EmptiedBufferServesTheNextClass) {
  EXPECT_SCENARIO_PASSES(emptiedBufferServesTheNextClass);
}

TEST_F(FreshPoolTest, ChunksAscendAndTheLowestFreeComesBack) {
  EXPECT_SCENARIO_PASSES(chunksAscendAndTheLowestFreeComesBack);
}

TEST_F(FreshPoolTest, FullBufferIsLeftForANewOneAndReturnsOnFree) {
  EXPECT_SCENARIO_PASSES(fullBufferIsLeftForANewOneAndReturnsOnFree);
}

TEST_F(FreshPoolTest, NoBunchYetMeansEveryPointerIsIllegal) {
  int local = 0;
  EXPECT_DEATH(sfree(&local, 8), panicMessage("Illegal pointer"));
}

TEST_F(FreshPoolTest, FreeingAChunkTwicePanics) {
  const auto freeTwice = [] {
    void* a = smalloc(40);
    smalloc(40);  // keeps the buffer in use after the first free
    sfree(a, 40);
    sfree(a, 40);
  };
  EXPECT_DEATH(freeTwice(), panicMessage("Chunk is already free"));
}
