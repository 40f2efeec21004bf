#include "alphacompare.h"

#include <cstring>

namespace {

// Compares the longer operand with the shorter one over the longer one's
// length; the sign is that of longer minus shorter.
int compareWithShorter(unsigned char const* longer, int longerLength, int longerAll,
                       unsigned char const* shorter, int shorterLength, int shorterAll) {
  if (shorterLength > 0) {
    int common = std::memcmp(longer, shorter, shorterLength);
    if (common != 0 || longerAll) return common;
  } else if (longerAll) {
    return 0;  // an ALL operand cut to nothing
  }
  bool repeat = shorterAll && shorterLength > 0;
  for (int i = shorterLength; i < longerLength; ++i) {
    int filler = repeat ? shorter[i % shorterLength] : ' ';
    if (longer[i] != filler) return longer[i] - filler;
  }
  return 0;
}

}  // namespace

int compare(void const* a, int aLength, void const* b, int bLength) {
  return compare(a, aLength, 0, b, bLength, 0);
}

int compare(void const* a, int aLength, int aAll, void const* b, int bLength, int bAll) {
  auto const* left = static_cast<unsigned char const*>(a);
  auto const* right = static_cast<unsigned char const*>(b);
  if (aLength < 0) aLength = 0;
  if (bLength < 0) bLength = 0;
  if (aLength == bLength) return aLength == 0 ? 0 : std::memcmp(left, right, aLength);
  if (aLength > bLength) return compareWithShorter(left, aLength, aAll, right, bLength, bAll);
  return -compareWithShorter(right, bLength, bAll, left, aLength, aAll);
}
