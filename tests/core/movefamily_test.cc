/*
 * Checks how `move0`, `move` and `moveJustified` store numbers and texts into COBOL items, by
 * comparing the bytes they leave in a record. Numeric targets are described by `cobFlag` with
 * digits, decimals and options, alphanumeric ones by a plain length. Moves within one test share
 * the record, so several expected texts contain bytes left by an earlier move and depend on the
 * order of the calls. The exception word links the calls too: `move0` resets it, while `move`
 * obeys what it finds there.
 */
#include "movefamily.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "decimal_text.h"
#include "stringmove.h"

namespace {

using Bytes = std::vector<unsigned char>;

// A record whose bytes start as '?', with typed views at offset 1 so
// that binary items lie unaligned as they may in real records.
class MoveFamily : public ::testing::Test {
 protected:
  void SetUp() override {
    // The word outlives a test object, and `move` stores nothing while it is set, so a bit left by
    // one test would silence the next.
    cblException = 0;
    // A '?' that survives proves that a move did not touch that byte.
    std::memset(record_, '?', sizeof record_);
  }

  template <typename Field>
  Field* at() {
    return reinterpret_cast<Field*>(record_ + 1);
  }
  std::string text(int length) const { return std::string(record_ + 1, record_ + 1 + length); }
  Bytes bytes(int length) const { return Bytes(record_ + 1, record_ + 1 + length); }

  unsigned char record_[48];
};

// A signed zoned item of five digits, two of them decimals: -12.5 is held as the digits 01250 with
// the minus in the last byte, which gives "0125}".
const int kZoned5v2 = static_cast<int>(cobFlag(5, 2, cobSigned));

TEST_F(MoveFamily, Move0ConvertsBetweenNumericFields) {
  CobZchar source[5];
  // The last byte carries digit and sign together: 'N' is a 5 with a minus.
  std::memcpy(source, "1234N", 5);  // -123.45
  // With `cobRounded` -123.45 becomes -123.5; cutting would give -123.4. Four digits and a sign
  // make five half-bytes, so a leading zero fills the three bytes.
  move0(at<CobPchar>(), static_cast<int>(cobFlag(4, 1, cobSigned | cobRounded)), source, kZoned5v2);
  EXPECT_EQ(bytes(3), (Bytes{0x01, 0x23, 0x5D}));  // -123.5

  move0(at<CobInt32>(), static_cast<int>(cobFlag(7, 3, cobSigned)), source, kZoned5v2);
  EXPECT_EQ(static_cast<long long>(*at<CobInt32>()), -123450);

  double real = 0.5;
  move0(at<CobZchar>(), static_cast<int>(cobFlag(3, 1, 0)), &real, 0);
  EXPECT_EQ(text(3), "005");

  CobIndex index = 42;
  move0(at<CobZchar>(), static_cast<int>(cobFlag(4, 0, 0)), &index,
        static_cast<int>(cobFlag(9, 0, 0)));
  EXPECT_EQ(text(4), "0042");
  EXPECT_EQ(cblException, 0);
}

TEST_F(MoveFamily, Move0OfAnIntegerSource) {
  move0(at<CobZchar>(), static_cast<int>(cobFlag(3, 0, cobSigned)), -12);
  EXPECT_EQ(text(3), "01K");
  // The value needs more than 32 bits, so narrowing it to an int on the way would show.
  move0(at<long>(), 0, 12345678901LL);
  long native;
  // Copied out because the item may not be aligned for a `long`.
  std::memcpy(&native, record_ + 1, sizeof native);
  EXPECT_EQ(native, 12345678901L);
  move0(at<CobUnt16>(), static_cast<int>(cobFlag(4, 0, 0)), true);
  EXPECT_EQ(static_cast<long long>(*at<CobUnt16>()), 1);
  move0(at<CobXchar>(), 6, 42);  // the integer digits of a number
  EXPECT_EQ(text(6), "000042");
}

TEST_F(MoveFamily, Move0OfADecimalValue) {
  // 7 / 4 is 1.75, and without rounding one decimal keeps 1.7, stored as 017.
  move0(at<CobZchar>(), static_cast<int>(cobFlag(3, 1, 0)), SIDI(7) / SIDI(4));
  EXPECT_EQ(text(3), "017");
}

TEST_F(MoveFamily, Move0ReadsTextsAsNumbersForNumericTargets) {
  move0(at<CobZchar>(), kZoned5v2, " -12.5 ", 7);
  EXPECT_EQ(text(5), "0125}");
  // Six digits go into five: the leading 2 is lost, 40305 stays, and the size bit reports it. The
  // next `move0` still stores because it clears that bit.
  move0(at<CobPchar>(), static_cast<int>(cobFlag(5, 0, 0)), "240305");  // ACCEPT FROM DATE
  EXPECT_EQ(bytes(3), (Bytes{0x40, 0x30, 0x5F}));
  EXPECT_EQ(cblException, cblValueTooLarge);
  move0(at<CobZchar>(), static_cast<int>(cobFlag(2, 0, 0)), std::string("7"));
  EXPECT_EQ(text(2), "07");
  // This array has no closing NUL, so the length argument alone ends the text.
  CobXchar field[3];
  std::memcpy(field, "042", 3);
  move0(at<CobInt16>(), static_cast<int>(cobFlag(4, 0, cobSigned)), field, 3);
  EXPECT_EQ(static_cast<long long>(*at<CobInt16>()), 42);
}

TEST_F(MoveFamily, Move0LeavesANumericTargetAloneForAnInvalidText) {
  move0(at<CobZchar>(), static_cast<int>(cobFlag(3, 0, 0)), "1X2", 3);
  EXPECT_EQ(text(3), "???");
  EXPECT_EQ(cblException, cblInvalidNumericText);
}

TEST_F(MoveFamily, Move0CopiesTextsIntoAlphanumericTargets) {
  move0(at<CobXchar>(), 6, "ABC", 3);
  EXPECT_EQ(text(7), "ABC   ?");
  // Two of three characters fit; the C behind them is left from the previous move.
  move0(at<CobXchar>(), 2, "XYZ", 3);
  EXPECT_EQ(text(3), "XYC");
  move0(reinterpret_cast<char*>(record_ + 1), 5, "xy", 2, 1);  // ALL "xy"
  EXPECT_EQ(text(6), "xyxyx ");
  move0(at<CobXchar>(), 4, "12:00:00");  // a NUL-terminated text
  EXPECT_EQ(text(5), "12:0x");
}

// Figurative constants and ALL literals fill the receiving item's bytes,
// numeric or not.
TEST_F(MoveFamily, Move0RepeatsFigurativeSourcesOverNumericItems) {
  // Four digits and a separate sign occupy five bytes. All are filled, and the '?' after them
  // stays.
  move0(at<CobZchar>(), static_cast<int>(cobFlag(4, 0, cobSigned | cobSignSeparate)), "\xFF", 1, 1);
  EXPECT_EQ(bytes(6), (Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, '?'}));
  // Four packed digits take three bytes, so the fourth byte still holds 0xFF from the move before.
  move0(at<CobPchar>(), static_cast<int>(cobFlag(4, 0, cobSigned)), "\0", 1, 1);
  EXPECT_EQ(bytes(4), (Bytes{0, 0, 0, 0xFF}));
  move0(at<CobInt16>(), static_cast<int>(cobFlag(4, 0, cobSigned)), "\xFF", 1, 1);
  EXPECT_EQ(static_cast<long long>(*at<CobInt16>()), -1);
  move0(at<CobZchar>(), static_cast<int>(cobFlag(3, 0, 0)), "9", 1, 1);
  EXPECT_EQ(text(3), "999");
}

// A plain MOVE clears the word first: an earlier unchecked error never
// makes it silently store nothing.
TEST_F(MoveFamily, Move0StartsFromAClearExceptionWord) {
  cblException = cblDivisionByZero;
  move0(at<CobZchar>(), static_cast<int>(cobFlag(2, 0, 0)), 5);
  EXPECT_EQ(text(2), "05");
  EXPECT_EQ(cblException, 0);
  // 123 loses its high digit in a two-digit item: the low digits are stored even though the bit is
  // set.
  move0(at<CobZchar>(), static_cast<int>(cobFlag(2, 0, 0)), 123);
  EXPECT_EQ(text(2), "23");
  EXPECT_EQ(cblException, cblValueTooLarge);
}

TEST_F(MoveFamily, GenericMovesStoreNothingWhileAnErrorIsPending) {
  move<CobZchar, long long>(at<CobZchar>(), static_cast<int>(cobFlag(3, 0, cobSigned)), -12LL);
  EXPECT_EQ(text(3), "01K");
  move<CobZchar, char>(at<CobZchar>(), kZoned5v2, "-1.5", 4);
  EXPECT_EQ(text(5), "0015}");
  // From here both the numeric and the text form must leave the -1.50 stored above in place.
  cblException = cblValueTooLarge;
  move(at<CobZchar>(), kZoned5v2, 99);
  move(at<CobZchar>(), kZoned5v2, "99", 2);
  EXPECT_EQ(text(5), "0015}");
}

TEST_F(MoveFamily, GenericMoveOfARecordNumberSetsTheSizeBit) {
  move(at<CobZchar>(), static_cast<int>(cobFlag(2, 0, 0)), 123);  // a relative key too small
  EXPECT_EQ(text(2), "23");
  EXPECT_TRUE(cblException && overflowError);
  // Without this reset the next `move` would store nothing, because the size bit is still pending.
  cblException = 0;
  move(at<CobInt32>(), static_cast<int>(cobFlag(9, 0, 0)), 77L);
  EXPECT_EQ(static_cast<long long>(*at<CobInt32>()), 77);
}

struct ByteMoveCase {
  int targetLength;
  const char* source;
  // Nonzero repeats the source over the target, as for an ALL literal; zero pads with spaces.
  int repeat;
  const char* expected;  // the target and the byte after it
};

TEST_F(MoveFamily, AlphanumericMovePadsCutsOrRepeats) {
  // An empty source gives spaces even when repeated, and a target of length 0 leaves its first
  // byte alone.
  ByteMoveCase cases[] = {
      {5, "AB", 0, "AB   ?"}, {2, "ABCD", 0, "AB?"},  {4, "ABCD", 0, "ABCD?"},
      {5, "AB", 1, "ABABA?"}, {3, "ABCD", 1, "ABC?"}, {4, "", 0, "    ?"},
      {4, "", 1, "    ?"},    {0, "AB", 0, "?"},
  };
  for (auto const& c : cases) {
    std::memset(record_, '?', sizeof record_);
    move(at<CobXchar>(), c.targetLength, c.source, static_cast<int>(std::strlen(c.source)),
         c.repeat);
    EXPECT_EQ(text(c.targetLength + 1), c.expected) << c.source << " into " << c.targetLength;
  }
  std::memset(record_, '?', sizeof record_);
  move(reinterpret_cast<char*>(record_ + 1), 3, static_cast<const char*>("xyz"), 3);
  EXPECT_EQ(text(4), "xyz?");
}

TEST_F(MoveFamily, JustifiedMoveAlignsRight) {
  // Padding and cutting both happen on the left: "ABCDEF" into four bytes keeps "CDEF".
  ByteMoveCase cases[] = {
      {4, "AB", 0, "  AB?"}, {4, "ABCDEF", 0, "CDEF?"}, {3, "XYZ", 0, "XYZ?"},
      {2, "", 0, "  ?"},     {0, "AB", 0, "?"},
  };
  for (auto const& c : cases) {
    std::memset(record_, '?', sizeof record_);
    moveJustified(reinterpret_cast<char*>(record_ + 1), c.targetLength, c.source,
                  static_cast<int>(std::strlen(c.source)));
    EXPECT_EQ(text(c.targetLength + 1), c.expected) << c.source << " into " << c.targetLength;
  }
}

// UNSTRING moves a field of its source into a numeric receiver.
TEST_F(MoveFamily, Move0OfAPieceOfAnAlphanumericField) {
  const char source[] = "AB,0042,X";
  // Offset 3 with length 4 selects "0042", which fits three digits because its leading zero
  // carries no value.
  move0(at<CobZchar>(), static_cast<int>(cobFlag(3, 0, 0)),
        reinterpret_cast<const CobXchar*>(source) + 3, 4);
  EXPECT_EQ(text(3), "042");
}

}  // namespace
