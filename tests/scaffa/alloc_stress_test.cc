// Random allocations, frees and reallocations checked against a shadow
// record of the live blocks: blocks never overlap, keep their contents,
// start on a chunk of their class, and each new chunk is the lowest free
// one of its buffer.

#include <cstdint>
#include <map>
#include <random>

#include "comp_alloc.h"
#include "fresh_process.h"

namespace {

struct Block {
  int size;
  unsigned char seed;
};

class Shadow {
 public:
  void record(unsigned char* p, int size, unsigned char seed) {
    for (int i = 0; i < size; ++i) p[i] = static_cast<unsigned char>(seed + i);
    blocks[p] = Block{size, seed};
  }

  void checkContents(unsigned char* p, int size) const {
    const Block& block = blocks.at(p);
    for (int i = 0; i < size; ++i) REQUIRE(p[i] == static_cast<unsigned char>(block.seed + i));
  }

  // A new block overlaps none of the live ones.
  void checkFits(unsigned char* p, int size) const {
    auto after = blocks.lower_bound(p);
    if (after != blocks.end()) REQUIRE(!std::less<unsigned char*>()(after->first, p + size));
    if (after != blocks.begin()) {
      auto before = std::prev(after);
      REQUIRE(!std::less<unsigned char*>()(p, before->first + before->second.size));
    }
  }

  // A pooled block starts a chunk of its class, and every lower chunk of
  // its buffer is in use.
  void checkPlacement(unsigned char* p, int size) const {
    if (size > MAX_SIZE) return;
    allocBuffer* b = getAb(p);
    const int chunkSize = GRANULARITY * getInx(size);
    REQUIRE(b->sizeIndex == getInx(size));
    REQUIRE((p - b->data) % chunkSize == 0);
    for (unsigned char* lower = b->data; lower < p; lower += chunkSize) {
      REQUIRE(blocks.count(lower) == 1);
    }
  }

  // Each buffer counts exactly the live blocks it holds.
  void checkBufferCounts() const {
    std::map<allocBuffer*, int> counts;
    for (const auto& [p, block] : blocks) {
      if (block.size <= MAX_SIZE) ++counts[getAb(p)];
    }
    for (const auto& [buffer, count] : counts) REQUIRE(buffer->usedChunks == count);
  }

  std::map<unsigned char*, Block> blocks;
};

int randomSize(std::mt19937& random) {
  switch (random() % 10) {
    case 0: return 1025 + static_cast<int>(random() % 2000);
    case 1:
    case 2: return 1 + static_cast<int>(random() % MAX_SIZE);
    default: return 1 + static_cast<int>(random() % 64);
  }
}

void randomUseMatchesTheShadow() {
  std::mt19937 random(2024);
  Shadow shadow;
  bool growing = true;  // grow to a few thousand blocks, shrink, and again
  for (int step = 0; step < 30000; ++step) {
    if (shadow.blocks.size() > 4000) growing = false;
    if (shadow.blocks.size() < 100) growing = true;
    const unsigned choice = random() % 10;
    if (choice < (growing ? 7u : 3u) || shadow.blocks.empty()) {
      const int size = randomSize(random);
      auto* p = static_cast<unsigned char*>(smalloc(size));
      shadow.checkFits(p, size);
      shadow.checkPlacement(p, size);
      shadow.record(p, size, static_cast<unsigned char>(step));
    } else {
      auto victim = shadow.blocks.begin();
      std::advance(victim, random() % shadow.blocks.size());
      unsigned char* p = victim->first;
      const Block block = victim->second;
      shadow.checkContents(p, block.size);
      shadow.blocks.erase(victim);
      if (choice < 9) {
        sfree(p, block.size);
      } else {
        const int newSize = randomSize(random);
        auto* q = static_cast<unsigned char*>(srealloc(p, block.size, newSize));
        shadow.checkFits(q, newSize);
        shadow.blocks[q] = Block{newSize, block.seed};
        shadow.checkContents(q, block.size < newSize ? block.size : newSize);
        shadow.record(q, newSize, static_cast<unsigned char>(step));
      }
    }
    if (step % 500 == 0) shadow.checkBufferCounts();
  }
  for (const auto& [p, block] : shadow.blocks) {
    shadow.checkContents(p, block.size);
    sfree(p, block.size);
  }
  std::exit(0);
}

}  // namespace

TEST_F(FreshPoolTest, RandomUseMatchesTheShadow) {
  EXPECT_SCENARIO_PASSES(randomUseMatchesTheShadow);
}
