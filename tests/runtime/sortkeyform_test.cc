// The byte form of sort keys must order every pair of records exactly as
// the key-by-key value comparison does, for any bytes the keys may hold;
// the radix sort over it must be a stable sort.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "fieldtypes.h"
#include "radixsort.h"
#include "sidi.h"
#include "sortkeyform.h"

namespace {

int signOf(int c) { return c < 0 ? -1 : c > 0; }

// -1, 0 or 1 for two records by all keys, major key first, DESCENDING
// keys reversed: what the sort's comparison decides before the record
// numbers.
int compareRecords(std::vector<SortKeyField> const& keys, unsigned char const* a, unsigned char const* b) {
  for (SortKeyField const& key : keys) {
    int c = compareSortKey(key.type, key.length, key.attributes, a + key.offset, b + key.offset);
    if (c != 0) return key.descending ? -c : c;
  }
  return 0;
}

// Bytes a key of this kind may hold: mostly valid values with their
// signs, zeros of either sign, and bytes of no meaning.
std::string keyBytes(SortKeyField const& key, std::mt19937& random) {
  std::string bytes(key.length, '\0');
  if (key.type != keyPacked && key.type != keyZoned) {
    // Bytes around the sign bit and the ends of the range, few of them
    // so that equal keys are common.
    static unsigned char const pool[] = {0x00, 0x01, 0x7f, 0x80, 0xff, 'A'};
    for (char& c : bytes) c = static_cast<char>(pool[random() % sizeof pool]);
    return bytes;
  }
  int choice = static_cast<int>(random() % 8);
  if (choice == 0) {
    // Anything at all: spaces, letters, overpunch codes, bad halves.
    static char const pool[] = " 0123456789{}ABCIJKRpqy-+\x0c\x0d\x0f\x9a\xff\x00";
    for (char& c : bytes) c = pool[random() % (sizeof pool - 1)];
    if (random() % 2) {
      for (char& c : bytes) c = static_cast<char>(random());
    }
    return bytes;
  }
  long long limit = 1;
  int digits = std::min(digitsFromFlag(key.attributes), 18);
  for (int i = 0; i < digits; ++i) limit *= 10;
  // Few distinct values, so that equal keys are common.
  long long value = static_cast<long long>(random() % 7) * (limit / 7);
  if (choice == 1) value = static_cast<long long>(random() % static_cast<unsigned long long>(limit));
  // Values that differ in their last digits only.
  if (choice == 2) value = (limit - 1) / 3 * 2 + static_cast<long long>(random() % 100) % limit;
  bool negative = random() % 2 == 0;
  SIDI number(negative ? -value : value);
  for (int i = 0; i < decimalsFromFlag(key.attributes); ++i) number = number / SIDI(10);
  for (int i = 0; i > decimalsFromFlag(key.attributes); --i) number = number * SIDI(10);
  cblException = 0;
  if (key.type == keyPacked) {
    number.move(reinterpret_cast<CobPchar*>(&bytes[0]), static_cast<int>(key.attributes), 0);
    // A negative zero: the sign half says negative, the digits zero.
    if (value == 0 && negative && (key.attributes & cobSigned)) bytes.back() = static_cast<char>(bytes.back() | 0x0D);
  } else {
    number.move(reinterpret_cast<CobZchar*>(&bytes[0]), static_cast<int>(key.attributes), 0);
    if (value == 0 && negative && (key.attributes & cobSigned) && !(key.attributes & cobSignSeparate)) {
      int at = (key.attributes & cobSignLeading) ? 0 : key.length - 1;
      bytes[at] = '}';
    }
    if (value == 0 && negative && (key.attributes & cobSignSeparate))
      bytes[(key.attributes & cobSignLeading) ? 0 : key.length - 1] = '-';
  }
  cblException = 0;
  return bytes;
}

int zonedLength(unsigned attributes) {
  return digitsFromFlag(attributes) + ((attributes & cobSignSeparate) ? 1 : 0);
}

// The form's order against the value comparison, over many random pairs
// of records holding the keys one after the other.
void expectFormOrdersAsValues(std::vector<SortKeyField> keys, char const* name) {
  SCOPED_TRACE(name);
  int size = 0;
  for (SortKeyField& key : keys) {
    key.offset = size;
    size += key.length;
  }
  SortKeyForm form;
  ASSERT_TRUE(form.prepare(keys));
  std::mt19937 random(7);
  std::vector<std::string> records;
  for (int i = 0; i < 300; ++i) {
    std::string record;
    for (SortKeyField const& key : keys) record += keyBytes(key, random);
    records.push_back(record);
  }
  std::vector<unsigned char> a(form.size()), b(form.size());
  int mismatches = 0;
  for (std::string const& x : records) {
    auto const* first = reinterpret_cast<unsigned char const*>(x.data());
    form.write(first, a.data());
    for (std::string const& y : records) {
      auto const* second = reinterpret_cast<unsigned char const*>(y.data());
      form.write(second, b.data());
      int byForm = form.size() == 0 ? 0 : signOf(std::memcmp(a.data(), b.data(), form.size()));
      if (byForm != compareRecords(keys, first, second) && ++mismatches <= 3)
        ADD_FAILURE() << "records \"" << x << "\" and \"" << y << "\"";
    }
  }
  EXPECT_EQ(mismatches, 0);
}

TEST(SortKeyForm, OrdersEveryPairAsTheValueComparisonDoes) {
  unsigned const unsigned8 = cobFlag(8, 0, 0);
  unsigned const signed5v2 = cobFlag(7, 2, cobSigned);
  unsigned const separateLeading = cobFlag(4, 1, cobSigned | cobSignSeparate | cobSignLeading);
  unsigned const separateTrailing = cobFlag(3, 0, cobSigned | cobSignSeparate);
  unsigned const leadingOverpunch = cobFlag(5, 0, cobSigned | cobSignLeading);
  unsigned const scaledUp = cobFlag(3, -4, 0);  // PIC 999PPPP
  unsigned const eighteen = cobFlag(18, 3, cobSigned);
  unsigned const alternative = cobFlag(4, 0, cobSigned | cobAlternativeSign);
  struct Case {
    char const* name;
    std::vector<SortKeyField> keys;
  };
  std::vector<Case> const cases = {
      {"unsigned zoned", {{0, 8, keyZoned, unsigned8, false}}},
      {"signed zoned with decimals, descending", {{0, 7, keyZoned, signed5v2, true}}},
      {"zoned, separate leading sign", {{0, zonedLength(separateLeading), keyZoned, separateLeading, false}}},
      {"zoned, separate trailing sign", {{0, zonedLength(separateTrailing), keyZoned, separateTrailing, true}}},
      {"zoned, leading overpunch", {{0, 5, keyZoned, leadingOverpunch, false}}},
      {"zoned, alternative sign", {{0, 4, keyZoned, alternative, false}}},
      {"zoned, P scaled", {{0, 3, keyZoned, scaledUp, false}}},
      {"zoned of 18 digits", {{0, 18, keyZoned, eighteen, false}}},
      {"unsigned packed", {{0, 5, keyPacked, unsigned8, false}}},
      {"signed packed with decimals", {{0, 4, keyPacked, signed5v2, false}}},
      {"packed of 18 digits, descending", {{0, 10, keyPacked, eighteen, true}}},
      {"signed binary of each size",
       {{0, 1, keySignedBinary, 0, false},
        {0, 2, keySignedBinary, 0, true},
        {0, 4, keySignedBinary, 0, false},
        {0, 8, keySignedBinary, 0, false}}},
      {"unsigned binary of each size",
       {{0, 1, keyUnsignedBinary, 0, true},
        {0, 2, keyUnsignedBinary, 0, false},
        {0, 4, keyUnsignedBinary, 0, true},
        {0, 8, keyUnsignedBinary, 0, false}}},
      {"binary of 3 bytes takes no part, then characters",
       {{0, 3, keySignedBinary, 0, false}, {0, 2, keyChar, 0, false}}},
      {"characters, then zoned descending, then packed",
       {{0, 2, keyChar, 0, false}, {0, 3, keyZoned, cobFlag(3, 0, cobSigned), true}, {0, 2, keyPacked, unsigned8, false}}},
  };
  for (Case const& c : cases) expectFormOrdersAsValues(c.keys, c.name);
}

TEST(SortKeyForm, KeysBeyondTheFormAreComparedByValue) {
  SortKeyForm form;
  // More digits than 63 bits hold.
  EXPECT_FALSE(form.prepare({{0, 10, keyPacked, cobFlag(19, 0, cobSigned), false}}));
  EXPECT_FALSE(form.prepare({{0, 19, keyZoned, cobFlag(19, 0, 0), false}}));
  // Scaled so far that the decimal exponent would reach its bounds.
  EXPECT_FALSE(form.prepare({{0, 3, keyZoned, cobFlag(3, -100, 0), false}}));
  EXPECT_FALSE(form.prepare({{0, 3, keyZoned, cobFlag(3, 100, 0), false}}));
  // Longer than a form may be.
  EXPECT_FALSE(form.prepare({{0, SortKeyForm::maxSize, keyChar, 0, false}, {0, 1, keyChar, 0, false}}));
  EXPECT_TRUE(form.prepare({{0, SortKeyForm::maxSize, keyChar, 0, false}}));
}

// ---------------------------------------------------------------------
// The radix sort.

TEST(RadixSort, IsAStableSortByTheKeyBytes) {
  struct Case {
    char const* name;
    int keySize;
    int stride;
    int count;
    int alphabet;  // distinct values of a key byte
  };
  // Few distinct bytes give long runs of equal keys; constant key bytes
  // (alphabet 1) are skipped without moving; small counts are inserted.
  std::vector<Case> const cases = {
      {"short keys, many equal", 3, 8, 20000, 3},   {"long keys, constant bytes", 20, 24, 5000, 1},
      {"a few entries", 6, 12, 17, 4},              {"all bytes", 4, 9, 30000, 256},
      {"no key bytes", 0, 4, 100, 2},
  };
  std::mt19937 random(11);
  for (Case const& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> entries(static_cast<size_t>(c.count) * c.stride);
    for (int i = 0; i < c.count; ++i) {
      unsigned char* entry = &entries[static_cast<size_t>(i) * c.stride];
      for (int k = 0; k < c.keySize; ++k) {
        // Every third key byte constant, so that whole ranges share it.
        entry[k] = static_cast<unsigned char>(k % 3 == 1 ? 'x' : 'a' + random() % c.alphabet);
      }
      std::memcpy(entry + c.stride - 4, &i, 4);
    }
    std::vector<std::string> expected;
    for (int i = 0; i < c.count; ++i)
      expected.emplace_back(reinterpret_cast<char const*>(&entries[static_cast<size_t>(i) * c.stride]), c.stride);
    std::stable_sort(expected.begin(), expected.end(), [&](std::string const& a, std::string const& b) {
      return a.compare(0, c.keySize, b, 0, c.keySize) < 0;
    });
    std::vector<unsigned char> scratch(entries.size());
    stableRadixSort(entries.data(), scratch.data(), c.count, c.stride, c.keySize);
    std::vector<std::string> sorted;
    for (int i = 0; i < c.count; ++i)
      sorted.emplace_back(reinterpret_cast<char const*>(&entries[static_cast<size_t>(i) * c.stride]), c.stride);
    EXPECT_EQ(sorted, expected);
  }
}

}  // namespace
