#ifndef COMP_BITMAP_H
#define COMP_BITMAP_H

// Occupancy maps of the pool allocator's buffers.

#include <array>

// Entry b: the number of leading 1 bits of b, which is the index of
// its first 0 bit; 8 for 0xFF.
constexpr std::array<unsigned char, 256> makeUnsetBitNum() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    int lead = 0;
    while (lead < 8 && (b & (0x80 >> lead)) != 0) ++lead;
    table[b] = static_cast<unsigned char>(lead);
  }
  return table;
}

// Entry b: the number of 1 bits of b.
constexpr std::array<unsigned char, 256> makeNumBits() {
  std::array<unsigned char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    int count = 0;
    for (int i = 0; i < 8; ++i) count += (b >> i) & 1;
    table[b] = static_cast<unsigned char>(count);
  }
  return table;
}

// Constant bit tables. Bits of a byte are numbered from the most
// significant end: bit i has the mask 0x80 >> i.
struct BMapInfo {
  using ByteTable = std::array<unsigned char, 256>;

  static constexpr unsigned char FULL = 0xFF;
  static constexpr unsigned char EMPTY = 0x00;
  static constexpr unsigned char oneBit[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
  static constexpr unsigned char allButOneBit[8] = {0x7F, 0xBF, 0xDF, 0xEF,
                                                    0xF7, 0xFB, 0xFD, 0xFE};

  // Entry b: the index of the first 0 bit of b; 8 for 0xFF.
  static constexpr ByteTable unsetBitNum = makeUnsetBitNum();
  // Entry b: the number of 1 bits of b.
  static constexpr ByteTable numBits = makeNumBits();
};

// Three-level map of 512 bits. Leaf bit k is set while chunk k is in
// use; middle bit i of middle byte j is set while leaf byte 8j + i is
// full; top bit j is set while middle byte j is full. The summary
// levels let findAndSetBit reach the lowest clear bit in three look-ups.
struct BitMap83 {
  unsigned char top;
  unsigned char middle[8];
  unsigned char leaf[64];

  // Sets the lowest clear bit and returns its number; -1 when full.
  // Inline: the pool asks at every allocation.
  int findAndSetBit() {
    if (isFull()) return -1;
    const int t = BMapInfo::unsetBitNum[top];
    const int m = BMapInfo::unsetBitNum[middle[t]];
    unsigned char& leafByte = leaf[8 * t + m];
    const int l = BMapInfo::unsetBitNum[leafByte];
    leafByte |= setMask(l);
    if (leafByte == BMapInfo::FULL) {
      middle[t] |= setMask(m);
      if (middle[t] == BMapInfo::FULL) top |= setMask(t);
    }
    return 64 * t + 8 * m + l;
  }
  void clearBit(int k);
  bool isSet(int k) const { return (leaf[k / 8] & setMask(k % 8)) != 0; }
  // Fills every byte of the three levels with fill.
  void clear(unsigned char fill);
  bool isFull() const { return top == BMapInfo::FULL; }

  static unsigned char setMask(int i) { return BMapInfo::oneBit[i]; }
  static unsigned char clearMask(int i) { return BMapInfo::allButOneBit[i]; }
};

#endif
