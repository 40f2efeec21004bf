/*
 * Checks the compiler that turns a PICTURE string into a compact byte program, and the reader that
 * walks such a program. `Pic` takes the string first and reports errors only from `compile`, after
 * which the getters give the program and its measures. `PicProg` then yields one code per
 * character position, expanding repeat counts, and `pictureLength` must arrive at the same size as
 * the compiler. Two tables drive the main tests, one of pictures that compile and one of pictures
 * that are refused with a message.
 */
#include "picture.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace {

// The program as its bytes, the final 0 left out.
std::string programOf(Pic const& pic) {
  // The reported size includes the final 0, hence the minus one. The caller must have compiled the
  // picture successfully, since a failed one has a null program.
  return std::string(pic.getProgram(), pic.getProgramSize() - 1);
}

// One picture with the settings it is compiled under and the results expected from each getter.
struct CompiledPicture {
  char const* picture;
  int decimalPointIsComma;
  char currency;
  std::string program;  // as a C string literal, the final 0 implied
  // A floating string of currency or sign characters gives one digit fewer than its length: "+++9"
  // has 2 + 1 = 3 digits. Z and * count in full, so "ZZZ+" has 3.
  int digits;
  // Scaling positions move the point outside the digits: "PPP99" has 3 + 2 = 5 decimals, while
  // "99PPP" has -3.
  int decimals;
  // Characters of the edited item. S, V and P take no room, so "S9(5)V99" measures 7, and CR or DB
  // takes two, so "9999CR" measures 6.
  int size;
  uint32_t mask;
  // The character that fixed the decimal point, or 0 if none did. In "9V9P", which has both V and
  // P, it is 'P'.
  int point;
  int floatingChar;
  // Set when Z or a floating character stands for every digit: 1 for "ZZZ.ZZ", but 0 for "ZZ9.ZZ"
  // because of its 9. Pictures made of asterisks set the next field instead.
  int blankWhenZero;
  int asteriskWhenZero;
};

// Literals next to a hexadecimal or octal escape are split ("\002" ",")
// so that they read as the bytes they are.
const CompiledPicture kCompiled[] = {
    {"ZZ,ZZ9.99", 0, '$', "\202\v\002,\202\v\r\003.\202\r", 7, 2, 9, 0x1218, '.', 'Z', 0, 0},
    {"$$$,$$9.99", 0, '$', "\203\b$\002,\202\b$\r\003.\202\r", 7, 2, 10, 0x1818, '.', '$', 0, 0},
    {"+++9", 0, '$', "\203\005\r", 3, 0, 4, 0x1020, 0, '+', 0, 0},
    {"---9", 0, '$', "\203\a\r", 3, 0, 4, 0x1040, 0, '-', 0, 0},
    {"ZZZ.ZZ", 0, '$', "\203\v\003.\202\r", 5, 2, 6, 0x210, '.', 'Z', 1, 0},
    {"$$$.$$", 0, '$', "\203\b$\003.\202\r", 4, 2, 6, 0x810, '.', '$', 1, 0},
    {"**,***.**", 0, '$', "\202\f\002,\203\f\003.\202\f", 7, 2, 9, 0x418, '.', '*', 0, 1},
    {"***9.99", 0, '$', "\203\f\r\003.\202\r", 6, 2, 7, 0x1410, '.', '*', 0, 0},
    {"9999CR", 0, '$', "\204\r\t", 4, 0, 6, 0x1080, 0, 0, 0, 0},
    {"9(3)DB", 0, '$', "\203\r\n", 3, 0, 5, 0x1100, 0, 0, 0, 0},
    {"X(200)", 0, '$', "\201\310\017", 0, 0, 200, 0x4000, 0, 0, 0, 0},
    {"X(1000000)", 0, '$', "\275\204\300\017", 0, 0, 1000000, 0x4000, 0, 0, 0, 0},
    {"PPP99", 0, '$', "\202\r", 2, 5, 2, 0x21000, 'P', 0, 0, 0},
    {"99PPP", 0, '$', "\202\r", 2, -3, 2, 0x21000, 'P', 0, 0, 0},
    {"ZZ9PP", 0, '$', "\202\v\r", 3, -2, 3, 0x21200, 'P', 'Z', 0, 0},
    {"S9(5)V99", 0, '$', "\205\r\202\r", 7, 2, 7, 0x19000, 'V', 0, 0, 0},
    {"9V9P", 0, '$', "\r\r", 2, 0, 2, 0x31000, 'P', 0, 0, 0},
    {"ZZ9.ZZ", 0, '$', "\202\v\r\003.\202\v", 5, 2, 6, 0x1210, '.', 'Z', 0, 0},
    {"Z(2)Z", 0, '$', "\203\v", 3, 0, 3, 0x200, 0, 'Z', 1, 0},
    {"ZZZ+", 0, '$', "\203\v\004", 3, 0, 4, 0x220, 0, 'Z', 1, 0},
    {"+++", 0, '$', "\203\005", 2, 0, 3, 0x20, 0, '+', 1, 0},
    {"$***", 0, '$', "\001$\203\f", 3, 0, 4, 0xc00, 0, '*', 0, 1},
    {"ZZBZZ9", 0, '$', "\202\v\002 \202\v\r", 5, 0, 6, 0x1201, 0, 'Z', 0, 0},
    {"99/99/99", 0, '$', "\202\r\001/\202\r\001/\202\r", 6, 0, 8, 0x1004, 0, 0, 0, 0},
    {"9(3)0", 0, '$', "\203\r\001" "0", 3, 0, 4, 0x1002, 0, 0, 0, 0},
    {"-$$$9.99", 0, '$', "\006\203\b$\r\003.\202\r", 5, 2, 8, 0x1850, '.', '$', 0, 0},
    {"$ZZ9", 0, '$', "\001$\202\v\r", 3, 0, 4, 0x1a00, 0, 'Z', 0, 0},
    {"+ZZ9", 0, '$', "\004\202\v\r", 3, 0, 4, 0x1220, 0, 'Z', 0, 0},
    {"ZZ9-", 0, '$', "\202\v\r\006", 3, 0, 4, 0x1240, 0, 'Z', 0, 0},
    {"XXBXX", 0, '$', "\202\017\001 \202\017", 0, 0, 5, 0x4001, 0, 0, 0, 0},
    {"A(3)", 0, '$', "\203\016", 0, 0, 3, 0x2000, 0, 0, 0, 0},
    {"1(8)", 0, '$', "\210\020", 0, 0, 8, 0x40000, 0, 0, 0, 0},
    {"N(4)", 0, '$', "\204\021", 0, 0, 4, 0x80000, 0, 0, 0, 0},
    {"ZZ.ZZ9,99", 1, '$', "\202\v\002.\202\v\r\003,\202\r", 7, 2, 9, 0x1218, ',', 'Z', 0, 0},
    {"EEE9,99", 1, 'E', "\203\bE\r\003,\202\r", 5, 2, 7, 0x1810, ',', 'E', 0, 0},
};

class CompiledPictureTest : public ::testing::TestWithParam<CompiledPicture> {};

TEST_P(CompiledPictureTest, ProgramAndMeasures) {
  CompiledPicture const& c = GetParam();
  Pic pic(c.picture);
  // An assertion rather than an expectation: after a failure the program is null, and `programOf`
  // below would build a string from it.
  ASSERT_EQ(pic.compile(c.decimalPointIsComma, c.currency), 1) << pic.getErrorMessage();
  EXPECT_EQ(programOf(pic), c.program);
  EXPECT_EQ(pic.getProgramSize(), static_cast<int>(c.program.size()) + 1);
  EXPECT_EQ(pic.getDigits(), c.digits);
  EXPECT_EQ(pic.getDecimals(), c.decimals);
  EXPECT_EQ(pic.getSize(), c.size);
  EXPECT_EQ(pic.getPictureMask(), c.mask);
  EXPECT_EQ(pic.getPoint(), c.point);
  EXPECT_EQ(pic.getFloatingChar(), c.floatingChar);
  EXPECT_EQ(pic.getBlankWhenZero(), c.blankWhenZero);
  EXPECT_EQ(pic.getAsteriskWhenZero(), c.asteriskWhenZero);
  EXPECT_STREQ(pic.getErrorMessage(), "");
  // The item occupies as many characters as the picture measures.
  EXPECT_EQ(pictureLength(pic.getProgram()), c.size);
}

INSTANTIATE_TEST_SUITE_P(Pictures, CompiledPictureTest, ::testing::ValuesIn(kCompiled));

struct FailedPicture {
  char const* picture;
  int decimalPointIsComma;
  char const* message;
};

// The comma setting changes what counts as a point: "99,9,9" fails only because the comma is the
// decimal point there. A C or D is accepted only as part of CR or DB, so "9CB" is reported at its
// 'C'.
const FailedPicture kFailed[] = {
    {nullptr, 0, "no picture string"},
    {"9(3", 0, "missing ')'"},
    {"9(A)", 0, "missing ')'"},
    {"9(0)", 0, "missing repeat count"},
    {"9()", 0, "missing repeat count"},
    {"ZZ**", 0, "invalid floating characters"},
    {"$$ZZ9", 0, "invalid floating characters"},
    {"++--9", 0, "invalid floating characters"},
    {"9(3)V9(2)V9", 0, "duplicate decimal point"},
    {"99.99V", 0, "duplicate decimal point"},
    {"99V.99", 0, "duplicate decimal point"},
    {"9.9.9", 0, "duplicate decimal point"},
    {"9.(2)9", 0, "duplicate decimal point"},
    {"99,9,9", 1, "duplicate decimal point"},
    {"9.9P", 0, "duplicate decimal point"},
    {"CRCR", 0, "duplicate 'CR' or 'DB"},
    {"9CRDB", 0, "duplicate 'CR' or 'DB"},
    {"9C", 0, "invalid picture character 'C'"},
    {"9CB", 0, "invalid picture character 'C'"},
    {"9D", 0, "invalid picture character 'D'"},
    {"99Q", 0, "invalid picture character 'Q'"},
    {"(3)9", 0, "invalid picture character '('"},
    {"9S", 0, "invalid picture character 'S'"},
    {"BB", 0, "Incomplete picture"},
    {"$", 0, "Incomplete picture"},
    {"S99X", 0, "'S' is only allowed on numeric items"},
    {"S99.99", 0, "'S' is only allowed on numeric items"},
};

class FailedPictureTest : public ::testing::TestWithParam<FailedPicture> {};

TEST_P(FailedPictureTest, ReportsTheErrorAndMakesNoProgram) {
  FailedPicture const& f = GetParam();
  // Constructing from a null or malformed picture raises nothing yet; the error appears when
  // `compile` runs.
  Pic pic(f.picture);
  EXPECT_EQ(pic.compile(f.decimalPointIsComma, '$'), 0);
  EXPECT_STREQ(pic.getErrorMessage(), f.message);
  EXPECT_EQ(pic.getProgram(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Pictures, FailedPictureTest, ::testing::ValuesIn(kFailed));

TEST(Pic, CompilesOnceAndKeepsItsProgram) {
  Pic pic("ZZ9");
  ASSERT_EQ(pic.compile(0, '$'), 1);
  char const* program = pic.getProgram();
  // Once compiled, the object ignores further arguments: the call succeeds and the program stays
  // at the same address, so pointers taken earlier remain usable.
  EXPECT_EQ(pic.compile(1, 'E'), 1);
  EXPECT_EQ(pic.getProgram(), program);
  EXPECT_EQ(pic.getDigits(), 3);
}

// Sizes are ints: the largest one compiles, a count or a size beyond it
// is refused instead of being held at the largest int.
TEST(Pic, RefusesCountsAndSizesBeyondAnInt) {
  Pic largest("X(2147483647)");
  ASSERT_EQ(largest.compile(0, '$'), 1);
  EXPECT_EQ(largest.getSize(), INT_MAX);
  EXPECT_EQ(pictureLength(largest.getProgram()), INT_MAX);

  // The first two fail on a single count. In the last two each count fits an int, but the sums,
  // such as 2000000000 + 2000000000, do not.
  const struct {
    const char* picture;
    const char* message;
  } refused[] = {
      {"X(2147483648)", "repeat count too large"},
      {"9(99999999999999999999)", "repeat count too large"},
      {"X(2147483647)X(5)", "picture too large"},
      {"X(2000000000)B(2000000000)", "picture too large"},
  };
  for (const auto& c : refused) {
    Pic pic(c.picture);
    EXPECT_EQ(pic.compile(0, '$'), 0) << c.picture;
    EXPECT_STREQ(pic.getErrorMessage(), c.message) << c.picture;
    EXPECT_EQ(pic.getProgram(), nullptr) << c.picture;
  }
}

TEST(Pic, CountsScalingPositions) {
  // P(4) adds its whole count, and the V of the last picture marks a point without scaling
  // anything.
  Pic before("PPP99"), after("S9(3)P(4)"), none("9V99");
  ASSERT_EQ(before.compile(0, '$'), 1);
  ASSERT_EQ(after.compile(0, '$'), 1);
  ASSERT_EQ(none.compile(0, '$'), 1);
  EXPECT_EQ(before.getScalingPositions(), 3);
  EXPECT_EQ(after.getScalingPositions(), 4);
  EXPECT_EQ(none.getScalingPositions(), 0);
}

TEST(Pic, GetCharExpandsRepeatCounts) {
  // The reader of characters skips 9(0) silently, whereas `compile` refuses a zero count.
  Pic pic("SX(3)9(0)V9");
  std::string characters;
  for (int c; (c = pic.getChar()) != 0;) characters += static_cast<char>(c);
  EXPECT_EQ(characters, "SXXXV9");
  EXPECT_EQ(pic.getChar(), 0);
}

TEST(Pic, InsertionCodesAreTheInsertionsAndThePoint) {
  for (int code = 0; code <= 17; ++code)
    EXPECT_EQ(Pic::isInsertionCode(code), code >= 1 && code <= 3) << code;
}

TEST(PicProg, ReadsOnePositionAtATimeAndStaysAtTheEnd) {
  struct Position {
    int code;
    char argument;
  };
  // A byte with the high bit set is a count for the code after it, so "\202\v" yields code 11
  // twice. Codes 1 to 3 are followed by the character they insert.
  PicProg reader("\202\v\002,\001$\r\003.\202\r");
  std::vector<Position> expected = {{11, 0},  {11, 0}, {2, ','}, {1, '$'}, {13, 0},
                                    {3, '.'}, {13, 0}, {13, 0},  {0, 0},   {0, 0}};
  for (Position const& p : expected) {
    // Preset to 'x' so that the test sees `getCode` write 0 for codes that have no argument.
    char argument = 'x';
    EXPECT_EQ(reader.getCode(&argument), p.code);
    EXPECT_EQ(argument, p.argument);
  }
  EXPECT_EQ(reader.getCode(nullptr), 0);
}

TEST(PicProg, ExpandsCountsOfSeveralGroups) {
  // Count bytes hold seven bits each, high group first: \201 gives 1 and \310 gives 72, so the
  // count is 1 * 128 + 72 = 200.
  PicProg reader("\201\310\017\t");
  for (int i = 0; i < 200; ++i) ASSERT_EQ(reader.getCode(nullptr), picAnyCharacter) << i;
  EXPECT_EQ(reader.getCode(nullptr), picCredit);
  EXPECT_EQ(reader.getCode(nullptr), picEnd);
}

TEST(PicProg, StopsAtAMalformedEnd) {
  // A count with no code behind it ends the program instead of repeating something.
  PicProg cutAfterCount("\202");
  EXPECT_EQ(cutAfterCount.getCode(nullptr), picEnd);
  // The missing argument reads as 0, and the reader must stay on the closing NUL rather than step
  // past it.
  PicProg cutBeforeArgument("\001");
  char argument = 'x';
  EXPECT_EQ(cutBeforeArgument.getCode(&argument), picInsertion);
  EXPECT_EQ(argument, 0);
  EXPECT_EQ(cutBeforeArgument.getCode(&argument), picEnd);
  PicProg none(nullptr);
  EXPECT_EQ(none.getCode(nullptr), picEnd);
}

}  // namespace
