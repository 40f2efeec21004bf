// The rare path of the binary stores: a value with more digits than the
// item's picture.

#include "binarystore.h"

namespace binaryStoreDetail {

CobWide cutToPicture(CobWide value, int word) {
  const int digits = digitsFromFlag(static_cast<unsigned int>(word));
  unsigned __int128 magnitude = magnitudeOf(value);
  const bool negative = value < 0 && (word & cobSigned) != 0;
  unsigned __int128 limit = 1;
  for (int i = 0; i < digits; ++i) limit *= 10;
  if (magnitude >= limit) {
    cblException |= cblValueTooLarge;
    magnitude %= limit;
  }
  const CobWide kept = static_cast<CobWide>(magnitude);
  return negative ? -kept : kept;
}

}  // namespace binaryStoreDetail
