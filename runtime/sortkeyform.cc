#include "sortkeyform.h"

#include <cstdint>
#include <cstring>

#include "cobolfile.h"
#include "decimalunits.h"
#include "sidi.h"

namespace {

// -1, 0 or 1 for two binary keys of the given length, of the type of
// that size; keys of other lengths take no part.
template <typename Binary1, typename Binary2, typename Binary4, typename Binary8>
int binarySign(int length, unsigned char const* a, unsigned char const* b) {
  switch (length) {
    case 1: return getSign<Binary1>(a, b);
    case 2: return getSign<Binary2>(a, b);
    case 4: return getSign<Binary4>(a, b);
    case 8: return getSign<Binary8>(a, b);
    default: return 0;
  }
}

// -1, 0 or 1 for two packed or zoned keys, by the values they hold.
template <typename Field>
int decimalSign(unsigned char const* a, unsigned char const* b, unsigned attributes) {
  SIDI first(reinterpret_cast<Field const*>(a), static_cast<int>(attributes));
  SIDI second(reinterpret_cast<Field const*>(b), static_cast<int>(attributes));
  if (first < second) return -1;
  return first > second ? 1 : 0;
}

constexpr int maxFormDigits = 18;  // their integer fits 63 bits
constexpr int maxDecimalExponent = 99;
constexpr uint64_t signBit = 1ULL << 63;

bool isBinary(int type) { return type == keySignedBinary || type == keyUnsignedBinary; }
bool isDecimal(int type) { return type == keyPacked || type == keyZoned; }

// A decimal key has a byte form when it has digits, its integer fits
// and its values never reach the bounds of the decimal exponent, where
// the value comparison would find different values equal.
bool hasDecimalForm(unsigned attributes) {
  int digits = digitsFromFlag(attributes);
  int decimals = decimalsFromFlag(attributes);
  return digits >= 1 && digits <= maxFormDigits && decimals <= maxDecimalExponent &&
         digits - 1 - decimals <= maxDecimalExponent;
}

int formSize(SortKeyField const& key) {
  if (key.type == keyChar) return key.length;
  if (isBinary(key.type)) {
    bool taken = key.length == 1 || key.length == 2 || key.length == 4 || key.length == 8;
    return taken ? key.length : 0;
  }
  return 8;
}

void storeBigEndian(unsigned char* form, uint64_t value, int size) {
  for (int i = size - 1; i >= 0; --i) {
    form[i] = static_cast<unsigned char>(value);
    value >>= 8;
  }
}

// The bits of a native binary item of 1, 2, 4 or 8 bytes, zero-extended.
uint64_t loadNative(unsigned char const* bytes, int size) {
  switch (size) {
    case 1: return bytes[0];
    case 2: {
      uint16_t value;
      std::memcpy(&value, bytes, 2);
      return value;
    }
    case 4: {
      uint32_t value;
      std::memcpy(&value, bytes, 4);
      return value;
    }
    default: {
      uint64_t value;
      std::memcpy(&value, bytes, 8);
      return value;
    }
  }
}

// The integer the item's digits make (decimalUnits), negative for a
// negative item, with the sign bit inverted so that it orders as
// unsigned bytes. Every record of the key has the same scale.
uint64_t decimalForm(SortKeyField const& key, unsigned char const* field) {
  long long units = key.type == keyPacked ? decimalUnits(reinterpret_cast<CobPchar const*>(field), key.attributes)
                                          : decimalUnits(reinterpret_cast<CobZchar const*>(field), key.attributes);
  return static_cast<uint64_t>(units) ^ signBit;
}

}  // namespace

int compareSortKey(int type, int length, unsigned attributes, unsigned char const* a, unsigned char const* b) {
  switch (type) {
    case keyChar: {
      int c = std::memcmp(a, b, length);
      return c < 0 ? -1 : c > 0;
    }
    case keySignedBinary: return binarySign<CobInt8, CobInt16, CobInt32, CobInt64>(length, a, b);
    case keyUnsignedBinary: return binarySign<CobUnt8, CobUnt16, CobUnt32, CobUnt64>(length, a, b);
    case keyPacked: return decimalSign<CobPchar>(a, b, attributes);
    case keyZoned: return decimalSign<CobZchar>(a, b, attributes);
    default: return 0;
  }
}

bool SortKeyForm::prepare(std::vector<SortKeyField> const& keys) {
  mParts.clear();
  mSize = 0;
  for (SortKeyField const& key : keys) {
    // A key of any other type takes no part in the comparison.
    if (key.type != keyChar && !isBinary(key.type) && !isDecimal(key.type)) continue;
    if (isDecimal(key.type) && !hasDecimalForm(key.attributes)) return false;
    int size = formSize(key);
    if (size <= 0) continue;
    if (mSize + size > maxSize) return false;
    mParts.push_back(Part{key, size});
    mSize += size;
  }
  return true;
}

void SortKeyForm::write(unsigned char const* record, unsigned char* form) const {
  for (Part const& part : mParts) {
    SortKeyField const& key = part.key;
    unsigned char const* field = record + key.offset;
    switch (key.type) {
      case keyChar: std::memcpy(form, field, part.size); break;
      case keySignedBinary: {
        uint64_t value = loadNative(field, part.size);
        storeBigEndian(form, value ^ 1ULL << (8 * part.size - 1), part.size);
        break;
      }
      case keyUnsignedBinary: storeBigEndian(form, loadNative(field, part.size), part.size); break;
      default: storeBigEndian(form, decimalForm(key, field), part.size); break;
    }
    if (key.descending) {
      for (int i = 0; i < part.size; ++i) form[i] = static_cast<unsigned char>(~form[i]);
    }
    form += part.size;
  }
}
