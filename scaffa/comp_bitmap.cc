/*
 * Releases one bit of the three-level map or overwrites all its levels.
 */
#include "comp_bitmap.h"

#include <cstring>

void BitMap83::clearBit(int k) {
  unsigned char& leafByte = leaf[k / 8];
  const bool leafWasFull = leafByte == BMapInfo::FULL;
  leafByte &= clearMask(k % 8);
  if (!leafWasFull) return;
  unsigned char& middleByte = middle[k / 64];
  // For k = 130 this is bit 0 of middle byte 2, which summarizes leaf byte 16.
  const bool middleWasFull = middleByte == BMapInfo::FULL;
  middleByte &= clearMask((k / 8) % 8);
  if (middleWasFull) top &= clearMask(k / 64);
}

void BitMap83::clear(unsigned char fill) {
  top = fill;
  std::memset(middle, fill, sizeof middle);
  std::memset(leaf, fill, sizeof leaf);
}
