/*
 * Checks a three-level map of 512 bits and the byte tables of BMapInfo, then fills a map, reopens
 * a full one and runs random sets and clears against a std::bitset. Bits are numbered from the
 * most significant end of a byte, and a summary bit is set when the byte below it is full. The
 * random run has a fixed seed, so a failing step can be repeated.
 */
#include <bitset>
#include <random>

#include "comp_bitmap.h"
#include "gtest/gtest.h"

TEST(BitTablesTest, CountLeadingAndAllOneBitsOfEveryByte) {
  for (int b = 0; b < 256; ++b) {
    // Inverting turns leading ones into leading zeros, and the 32-bit count includes 24 zeros
    // above the byte: 0xE0 inverts to 0x1F, which has 27, giving 3. 0xFF is handled apart because
    // __builtin_clz is undefined for 0.
    const int leadingOnes = b == 0xFF ? 8 : __builtin_clz(~b & 0xFF) - 24;
    EXPECT_EQ(BMapInfo::unsetBitNum[b], leadingOnes) << b;
    EXPECT_EQ(BMapInfo::numBits[b], __builtin_popcount(b)) << b;
  }
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(BMapInfo::oneBit[i], 0x80 >> i);
    EXPECT_EQ(BMapInfo::allButOneBit[i], static_cast<unsigned char>(~(0x80 >> i)));
  }
}

namespace {

// The summary levels must say exactly which bytes below them are full.
void expectLevelsAgree(const BitMap83& map) {
  for (int j = 0; j < 64; ++j) {
    const bool full = map.leaf[j] == 0xFF;
    ASSERT_EQ((map.middle[j / 8] & (0x80 >> (j % 8))) != 0, full) << "leaf byte " << j;
  }
  for (int j = 0; j < 8; ++j) {
    const bool full = map.middle[j] == 0xFF;
    ASSERT_EQ((map.top & (0x80 >> j)) != 0, full) << "middle byte " << j;
  }
}

int lowestClear(const std::bitset<512>& bits) {
  for (int k = 0; k < 512; ++k) {
    if (!bits[k]) return k;
  }
  return -1;
}

}  // namespace

TEST(BitMap83Test, FillsInAscendingOrderAndReportsFull) {
  BitMap83 map;
  map.clear(BMapInfo::EMPTY);
  for (int k = 0; k < 512; ++k) ASSERT_EQ(map.findAndSetBit(), k);
  EXPECT_TRUE(map.isFull());
  EXPECT_EQ(map.findAndSetBit(), -1);
  expectLevelsAgree(map);
}

TEST(BitMap83Test, ClearingABitOfAFullMapReopensEveryLevel) {
  BitMap83 map;
  map.clear(BMapInfo::FULL);
  map.clearBit(300);  // leaf byte 37, bit 4; middle byte 4, bit 5; top bit 4
  EXPECT_EQ(map.leaf[37], 0xF7);
  EXPECT_EQ(map.middle[4], 0xFB);
  EXPECT_EQ(map.top, 0xF7);
  EXPECT_FALSE(map.isFull());
  EXPECT_EQ(map.findAndSetBit(), 300);
  EXPECT_TRUE(map.isFull());
}

TEST(BitMap83Test, AlwaysTakesTheLowestClearBitUnderRandomUse) {
  BitMap83 map;
  map.clear(BMapInfo::EMPTY);
  std::bitset<512> shadow;
  std::mt19937 random(12345);
  bool filling = true;  // alternate between filling up and draining
  for (int step = 0; step < 40000; ++step) {
    if (shadow.all()) filling = false;
    if (shadow.none()) filling = true;
    // An empty map forces a set and a full one a clear; in between the 70 to 30 odds make the map
    // drift to both ends.
    const bool set = shadow.none() || (!shadow.all() && random() % 100 < (filling ? 70u : 30u));
    if (set) {
      const int k = map.findAndSetBit();
      ASSERT_EQ(k, lowestClear(shadow)) << "step " << step;
      shadow.set(k);
    } else {
      int k;
      // Ends because this branch is not reached with an empty shadow.
      do k = static_cast<int>(random() % 512); while (!shadow[k]);
      ASSERT_TRUE(map.isSet(k));
      map.clearBit(k);
      shadow.reset(k);
      ASSERT_FALSE(map.isSet(k));
    }
    ASSERT_EQ(map.isFull(), shadow.all());
    if (step % 97 == 0) expectLevelsAgree(map);
  }
}
