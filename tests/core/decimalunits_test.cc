// decimalUnits must give, for any bytes an item may hold, the value the
// decimal form reads from it, as a whole number of the item's last digit.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "decimalunits.h"
#include "fieldlayout.h"
#include "sidi.h"

namespace {

// Bytes of every kind a zoned item may hold: digits, overpunch codes of
// both signs, sign characters, blanks and bytes of no meaning.
unsigned char zonedByte(std::mt19937& random) {
  static char const pool[] = "0123456789{}ABCDEFGHIJKLMNOPQRpqrstuvwxy+- :/\x7f";
  if (random() % 4 == 0) return static_cast<unsigned char>(random());
  return static_cast<unsigned char>(pool[random() % (sizeof pool - 1)]);
}

// The same word without decimals: the decimal form then reads the units.
unsigned unitsWord(unsigned word) { return word & ~0x00FF0000u; }

TEST(DecimalUnits, ReadEveryZonedItemAsTheDecimalFormDoes) {
  std::mt19937 random(5);
  std::vector<unsigned> flagSets = {0, cobSigned, cobSigned | cobSignLeading, cobSigned | cobSignSeparate,
                                    cobSigned | cobSignSeparate | cobSignLeading, cobSigned | cobAlternativeSign};
  for (int digits = 1; digits <= 18; ++digits) {
    for (unsigned flags : flagSets) {
      for (int decimals : {0, 2, -3}) {
        unsigned word = cobFlag(digits, decimals, flags);
        int size = digits + ((flags & cobSignSeparate) ? 1 : 0);
        for (int round = 0; round < 200; ++round) {
          std::string field(size, '0');
          for (char& c : field) c = static_cast<char>(round % 3 == 0 ? '0' + random() % 10 : zonedByte(random));
          auto const* item = reinterpret_cast<CobZchar const*>(field.data());
          long long units = decimalUnits(item, static_cast<int>(word));
          SIDI expected(item, static_cast<int>(unitsWord(word)));
          if (!(SIDI(units) == expected)) {
            ADD_FAILURE() << "zoned \"" << field << "\" word 0x" << std::hex << word << std::dec << " gave "
                          << units << ", the decimal form " << expected.toString();
            return;
          }
        }
      }
    }
  }
}

TEST(DecimalUnits, ReadEveryPackedItemAsTheDecimalFormDoes) {
  std::mt19937 random(9);
  for (int digits = 1; digits <= 18; ++digits) {
    for (unsigned flags : {0u, static_cast<unsigned>(cobSigned)}) {
      unsigned word = cobFlag(digits, 1, flags);
      int size = packedSize(digits);
      for (int round = 0; round < 300; ++round) {
        std::string field(size, '\0');
        for (char& c : field) {
          // Mostly digit halves; now and then a half above 9 anywhere,
          // the padding half included, and every sign half.
          int high = random() % 6 == 0 ? random() % 16 : random() % 10;
          int low = random() % 6 == 0 ? random() % 16 : random() % 10;
          c = static_cast<char>(high << 4 | low);
        }
        field.back() = static_cast<char>((field.back() & 0xF0) | random() % 16);
        auto const* item = reinterpret_cast<CobPchar const*>(field.data());
        long long units = decimalUnits(item, static_cast<int>(word));
        SIDI expected(item, static_cast<int>(unitsWord(word)));
        if (!(SIDI(units) == expected)) {
          ADD_FAILURE() << "packed of " << digits << " digits, round " << round << " gave " << units
                        << ", the decimal form " << expected.toString();
          return;
        }
      }
    }
  }
}

TEST(DecimalUnits, NegativeZerosAreZero) {
  EXPECT_EQ(decimalUnits(reinterpret_cast<CobZchar const*>("00}"), static_cast<int>(cobFlag(3, 0, cobSigned))), 0);
  EXPECT_EQ(decimalUnits(reinterpret_cast<CobPchar const*>("\x00\x0D"), static_cast<int>(cobFlag(3, 0, cobSigned))),
            0);
  EXPECT_EQ(decimalUnits(reinterpret_cast<CobZchar const*>("-000"),
                         static_cast<int>(cobFlag(3, 0, cobSigned | cobSignSeparate | cobSignLeading))),
            0);
}

}  // namespace
