#include "console.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "decimal_text.h"
#include "picture.h"

namespace {

// Feeds ACCEPT from a temporary file instead of standard input.
class Accept : public ::testing::Test {
 protected:
  void feed(std::string const& text) {
    input_ = std::tmpfile();
    ASSERT_NE(input_, nullptr);
    std::fwrite(text.data(), 1, text.size(), input_);
    std::rewind(input_);
    setAcceptInput(input_);
  }
  void TearDown() override {
    setAcceptInput(nullptr);
    if (input_) std::fclose(input_);
  }
  std::string acceptField(int length) {
    std::string area(length, '?');
    accept(&area[0], length);
    return area;
  }

  FILE* input_ = nullptr;
};

struct LineCase {
  char const* name;
  std::string input;
  int length;
  std::string field;
  std::string nextLine;  // what a following ACCEPT of 6 gets
};

class AcceptLine : public Accept, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AcceptLine, FillsTheFieldAndDropsTheRestOfTheLine) {
  LineCase const& c = GetParam();
  feed(c.input);
  EXPECT_EQ(acceptField(c.length), c.field);
  EXPECT_EQ(acceptField(6), c.nextLine);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AcceptLine,
    ::testing::Values(LineCase{"ShortLine", "AB\nnext\n", 5, "AB   ", "next  "},
                      LineCase{"ExactLine", "ABCDE\nnext\n", 5, "ABCDE", "next  "},
                      LineCase{"LongLine", "ABCDEFGH\nnext\n", 5, "ABCDE", "next  "},
                      LineCase{"EmptyLine", "\nnext\n", 3, "   ", "next  "},
                      LineCase{"LastLineWithoutNewline", "AB", 5, "AB   ", "      "},
                      LineCase{"LongLastLineWithoutNewline", "ABCDEFG", 5, "ABCDE", "      "},
                      // Length 0 reads and drops a line: STOP literal.
                      LineCase{"NoLengthDropsALine", "skipped\nnext\n", 0, "", "next  "},
                      LineCase{"EndOfInput", "", 4, "    ", "      "}),
    [](::testing::TestParamInfo<LineCase> const& info) { return info.param.name; });

TEST_F(Accept, AJustifiedItemTakesTheWholeLineAtItsRightEnd) {
  feed("ab  \nABCDEFGH\n\nlast");
  std::string area(6, '?');
  acceptJustified(&area[0], 6);
  EXPECT_EQ(area, "  ab  ");  // trailing blanks typed are text
  acceptJustified(&area[0], 6);
  EXPECT_EQ(area, "CDEFGH");  // a longer line gives its last characters
  acceptJustified(&area[0], 6);
  EXPECT_EQ(area, "      ");
  acceptJustified(&area[0], 6);
  EXPECT_EQ(area, "  last");
  acceptJustified(&area[0], 6);  // the end of the input
  EXPECT_EQ(area, "      ");
}

TEST_F(Accept, TypedItemsAndANullAreaOfLengthZero) {
  feed("XY\nwait\nnext\n");
  CobXchar field[3];
  accept(field, 3);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(field), 3), "XY ");
  accept(static_cast<char*>(nullptr), 0);
  EXPECT_EQ(acceptField(4), "next");
}

TEST_F(Accept, NumberFromALine) {
  feed(" -12.5 \n1,234.75\n" + std::string(39, ' ') + "7" + "99\nnot a number\n");
  SIDI value;
  accept(value);
  EXPECT_EQ(value, dec("-12.5"));
  accept(value);
  EXPECT_EQ(value, dec("1234.75"));
  accept(value);  // 40 characters are read, the rest of the line dropped
  EXPECT_EQ(value, dec("7"));
  cblException = 0;
  accept(value);
  EXPECT_EQ(cblException & cblInvalidNumericText, cblInvalidNumericText);
  accept(value);  // end of input
  EXPECT_EQ(value, SIDI());
  cblException = 0;
}

TEST_F(Accept, NumericItemReceivesTheNumberAsAMoveStoresIt) {
  feed("-12.5\n1?2\n");
  CobZchar zoned[5];
  std::memcpy(zoned, "?????", 5);
  cblException = cblDivisionByZero;  // an earlier error does not block it
  accept(zoned, static_cast<int>(cobFlag(5, 2, cobSigned)));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(zoned), 5), "0125}");
  EXPECT_EQ(cblException, 0);
  accept(zoned, static_cast<int>(cobFlag(5, 2, cobSigned)));  // not a number
  EXPECT_EQ(std::string(reinterpret_cast<char*>(zoned), 5), "0125}");
  EXPECT_EQ(cblException, cblInvalidNumericText);
  cblException = 0;
}

// The picture program of a PICTURE string.
std::string programOf(char const* picture) {
  Pic pic(picture);
  EXPECT_EQ(pic.compile(0, '$'), 1) << picture;
  return pic.getProgram();
}

TEST_F(Accept, EditedItemsTakeTheLengthOfTheirPicture) {
  feed("ABCDEFG\n12.5\n\n");
  std::string alphanumericEdited = programOf("XXBXX");
  CobAEchar text[6];
  std::memcpy(text, "??????", 6);
  accept(text, alphanumericEdited.c_str(), 0);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text), 6), "ABCDE?");

  std::string numericEdited = programOf("ZZ9.99");
  CobNEchar number[7];
  std::memcpy(number, "???????", 7);
  cblException = cblDivisionByZero;
  accept(number, numericEdited.c_str(), static_cast<int>(cobFlag(5, 2, 0)));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(number), 7), " 12.50?");
  accept(number, numericEdited.c_str(), static_cast<int>(cobFlag(5, 2, 0)));  // empty line
  EXPECT_EQ(std::string(reinterpret_cast<char*>(number), 7), "  0.00?");
  EXPECT_EQ(cblException, 0);
}

// The real standard input, through a pipe: run in a child process, whose
// exit status tells whether three ACCEPTs read what they should.
void acceptThroughAPipe() {
  int ends[2];
  if (pipe(ends) != 0 || write(ends[1], "ABCDEFG\nZ\n", 10) != 10) std::_Exit(2);
  close(ends[1]);
  dup2(ends[0], 0);
  std::clearerr(stdin);
  char field[5];
  accept(field, 5);
  char next[3];
  accept(next, 3);
  char end[2] = {'?', '?'};
  accept(end, 2);  // end of input
  bool ok = std::memcmp(field, "ABCDE", 5) == 0 && std::memcmp(next, "Z  ", 3) == 0 &&
            std::memcmp(end, "  ", 2) == 0;
  std::_Exit(ok ? 0 : 1);
}

TEST(AcceptStandardInput, ReadsThePipe) {
  EXPECT_EXIT(acceptThroughAPipe(), ::testing::ExitedWithCode(0), "");
}

TEST(StopRun, EndsTheProcessWithStatusZero) {
  EXPECT_EXIT(stopRun(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
