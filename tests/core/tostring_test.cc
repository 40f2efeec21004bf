#include "tostring.h"

#include <gtest/gtest.h>

#include <cstring>

#include "picture.h"

namespace {

TEST(ToString, GivesTheBytesWithoutTrailingBlanks) {
  EXPECT_EQ(toString("OUT.DAT   ", 10), "OUT.DAT");
  EXPECT_EQ(toString(" A B  ", 6), " A B");  // leading and inner blanks stay
  EXPECT_EQ(toString("      ", 6), "");
  EXPECT_EQ(toString("ABCDEF", 3), "ABC");  // no more than the length
  EXPECT_EQ(toString("ABC", 0), "");
  EXPECT_EQ(toString("ABC", -1), "");
  EXPECT_EQ(toString(reinterpret_cast<CobXchar const*>("IN.DAT  "), 8), "IN.DAT");
}

}  // namespace

namespace {

// Every argument form of an operand gives the text DISPLAY shows for it.
TEST(ToString, NumbersGiveTheirValue) {
  EXPECT_EQ(toString(12), "12");
  EXPECT_EQ(toString(-12345678901LL), "-12345678901");
  EXPECT_EQ(toString(0), "0");
  EXPECT_EQ(toString(true), "1");
  CobZchar zoned[5];
  std::memcpy(zoned, "01250", 5);
  EXPECT_EQ(toString(zoned, static_cast<int>(cobFlag(5, 2, 0))), "12.5");
  EXPECT_EQ(toString((CobZchar*)"325-", static_cast<int>(cobFlag(3, 2, 0x10))), "-3.25");
  int tally = 42;
  EXPECT_EQ(toString(&tally, static_cast<int>(cobFlag(9, 0, 0))), "42");
  double real = -0.5;
  EXPECT_EQ(toString(&real, 0), "-.5");
  EXPECT_EQ(toString(SIDI(7)), "7");
}

TEST(ToString, FigurativeConstantsAndEditedItemsGiveTheirCharacters) {
  EXPECT_EQ(toString("\377", 1, 1), "\377");
  EXPECT_EQ(toString("AB", 2, 1), "AB");  // the text once, whatever it fills
  Pic picture("ZZ9.99");
  ASSERT_EQ(picture.compile(0, '$'), 1);
  const int word = static_cast<int>(cobFlag(4, 2, 0));
  CobNEchar edited[6];
  std::memcpy(edited, "  1.50", 6);
  EXPECT_EQ(toString(edited, picture.getProgram(), word), "  1.50");
  // An alphanumeric-edited item read as a number: its characters' value.
  Pic digits("999");
  ASSERT_EQ(digits.compile(0, '$'), 1);
  EXPECT_EQ(SIDI(reinterpret_cast<CobAEchar const*>("012"), digits.getProgram(), 0), SIDI(12));
}

}  // namespace
