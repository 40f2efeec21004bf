// Where the directives between tokens must hold back: members that copy
// themselves or nest too deeply, comment entries, which are free text,
// and picture strings, which replacement takes as one word.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_fixture.h"
#include "lex_fixture.h"
#include "run_process.h"

namespace {

// Adds one suite-wide copy member to LexFixture. The lexing tests share a pattern: write members
// with include, read a source with lex, then compare the token string and the messages in output.
// Source lines start in column 8, but a leading continuation hyphen stands in column 7, and the
// columns in the expected messages follow from that.
class PreprocessingTest : public LexFixture {
 protected:
  // A static function hides the base's one instead of overriding it, so the base version is called
  // by name, and before include writes a member. PICMEM is written here because the parameter
  // cases are plain data and cannot write a member themselves.
  static void SetUpTestSuite() {
    LexFixture::SetUpTestSuite();
    include("PICMEM", {"01 M PIC ZZ9.99."});
  }
};

// Sources read without any message, and the tokens they give.
struct ReadingCase {
  const char* name;
  std::vector<std::string> source;
  // Tokens are separated by one blank. A period that ends a sentence is a token of its own, as in
  // "X .", while one inside a comment entry stays attached to its word, as in "ME.".
  std::string tokens;
};

// The Entries and Pictures instantiations share one test body, which demands an empty output. A
// source that should give a message therefore needs a test of its own.
class CleanReadingTest : public PreprocessingTest,
                         public ::testing::WithParamInterface<ReadingCase> {};

TEST_P(CleanReadingTest, TokensAreAsWritten) {
  const ReadingCase& c = GetParam();
  EXPECT_EQ(lex(c.source), c.tokens);
  EXPECT_EQ(output, "");
}

// GoogleTest appends this to the test name, so a case name must consist of letters, digits or
// underscores and be unique within its instantiation.
std::string caseName(const ::testing::TestParamInfo<ReadingCase>& info) {
  return info.param.name;
}

// ---------------------------------------------------------------------
// Continuation lines in members

TEST_F(PreprocessingTest, MemberLiteralJoinsAcrossBlankAndCommentLines) {
  include("CONTOK", {"MOVE \"AB", "", "*NOTE", "-    \"CD\" TO X."});
  // An unclosed literal runs to column 72 of its line. MOVE starts in column 8, the quote stands
  // in 13 and AB in 14 and 15, which leaves 72 - 15 = 57 blanks before the continued CD.
  EXPECT_EQ(lex({"COPY CONTOK REPLACING ==X== BY ==Y==."}), "MOVE AB" + std::string(57, ' ') + "CD TO Y .");
  EXPECT_EQ(output, "");
}

TEST_F(PreprocessingTest, LiteralWithoutItsReopeningQuoteIsReportedOnce) {
  // The operands read the member's literal more than once.
  const std::string member = include("CONTBAD", {"MOVE \"AB", "", "-    CD\" TO X."});
  EXPECT_EQ(lex({"COPY CONTBAD REPLACING ==X== BY ==Y== ==Z== BY ==W==."}),
            "MOVE AB" + std::string(57, ' ') + "CD TO Y .");
  EXPECT_EQ(output, error(member, 3, 12, "Continuation line of a literal must begin with its delimiter \""));
}

// ---------------------------------------------------------------------
// Nested members

TEST_F(PreprocessingTest, MemberCopyingItselfStopsAtOnce) {
  const std::string self = include("SELFCP", {"A", "COPY SELFCP.", "B"});
  // The refused inner COPY adds nothing, but reading goes on behind it: B from the member, then C
  // from the source.
  EXPECT_EQ(lex({"COPY SELFCP.", "C"}), "A B C");
  // The position is the one just after the directive's period: COPY SELFCP. fills columns 8 to 19,
  // so the message names column 20. The other nesting tests count the same way.
  EXPECT_EQ(output, error(self, 2, 20, "Copy member 'SELFCP' nested too deeply"));
}

TEST_F(PreprocessingTest, MembersCopyingEachOtherStopAtOnce) {
  include("MUTA", {"A1", "COPY MUTB."});
  // The path of MUTB is kept, not that of MUTA, because the loop closes at the COPY inside MUTB
  // and is reported there.
  const std::string second = include("MUTB", {"B1", "COPY MUTA."});
  EXPECT_EQ(lex({"COPY MUTA.", "C"}), "A1 B1 C");
  EXPECT_EQ(output, error(second, 2, 18, "Copy member 'MUTA' nested too deeply"));
}

TEST_F(PreprocessingTest, MemberGrowingThroughItsReplacingStopsAtOnce) {
  // Each level would read the one below with every X doubled.
  const std::string grow = include("GROW", {"X", "COPY GROW REPLACING ==X== BY ==X X==."});
  EXPECT_EQ(lex({"COPY GROW.", "C"}), "X C");
  EXPECT_EQ(output, error(grow, 2, 45, "Copy member 'GROW' nested too deeply"));
}

TEST_F(PreprocessingTest, SqlIncludeOfItselfStopsAtOnce) {
  const std::string self = include("SQLSELF", {"S", "EXEC SQL INCLUDE SQLSELF END-EXEC."});
  EXPECT_EQ(lex({"EXEC SQL INCLUDE SQLSELF END-EXEC.", "C"}), "S C");
  EXPECT_EQ(output, error(self, 2, 42, "Copy member 'SQLSELF' nested too deeply"));
}

// Builds a chain in which each member gives one word and copies the next. DEEP1 to DEEP50 are
// read, so W1 to W50 appear, and the COPY of DEEP51 is refused.
TEST_F(PreprocessingTest, FiftyMembersNestButNoMore) {
  const int depth = 51;
  std::string expected;
  for (int i = 1; i <= depth; ++i) {
    const std::string number = std::to_string(i);
    // DEEP51 is written although it must not be read, so that its refusal comes from the depth and
    // not from a missing member. It names DEEP52, which does not exist.
    include("DEEP" + number, {"W" + number, "COPY DEEP" + std::to_string(i + 1) + "."});
    if (i <= 50) expected += "W" + number + " ";
  }
  EXPECT_EQ(lex({"COPY DEEP1.", "END"}), expected + "END");
  EXPECT_NE(output.find("Copy member 'DEEP51' nested too deeply"), std::string::npos) << output;
  // Had DEEP51 been opened, its COPY of the missing DEEP52 would have been tried as well. No
  // failed opening shows that the chain stopped before it.
  EXPECT_EQ(output.find("Unable to open"), std::string::npos) << output;
}

// The first copy has ended before the second begins. What counts as nesting is a member still
// being read, not one that was read earlier.
TEST_F(PreprocessingTest, SameMemberTwiceInARowIsNoNesting) {
  include("TWICE", {"T"});
  EXPECT_EQ(lex({"COPY TWICE.", "COPY TWICE."}), "T T");
  EXPECT_EQ(output, "");
}

// ---------------------------------------------------------------------
// Comment entries

INSTANTIATE_TEST_SUITE_P(
    Entries, CleanReadingTest,
    ::testing::Values(
        ReadingCase{"CopyInRemarks", {"REMARKS. COPY OF PAYROLL.", "X."}, "REMARKS . COPY OF PAYROLL. X ."},
        ReadingCase{"ReplaceInAuthor", {"AUTHOR. REPLACE ME.", "ME."}, "AUTHOR . REPLACE ME. ME ."},
        ReadingCase{"EntryOnTheNextLine",
                  {"SECURITY.", "    COPY NONE.", "    EXEC SQL INCLUDE NONE END-EXEC."},
                  "SECURITY . COPY NONE." + std::string(51, ' ') +
                      "\nEXEC SQL INCLUDE NONE END-EXEC."},
        ReadingCase{"ReplacementsDoNotApply",
                  {"REPLACE ==SMITH== BY ==JONES==.", "AUTHOR. SMITH.", "SMITH."},
                  "AUTHOR . SMITH. JONES ."},
        ReadingCase{"EveryCommentParagraph",
                  {"INSTALLATION. COPY A.", "DATE-WRITTEN. COPY B.", "DATE-COMPILED. COPY C."},
                  "INSTALLATION . COPY A. DATE-WRITTEN . COPY B. DATE-COMPILED . COPY C."}),
    caseName);

TEST_F(PreprocessingTest, DirectiveInAreaAAfterAParagraphStillActs) {
  include("AREAA", {"COPIED."});
  // COPY stands in column 8, in area A, so it ends the empty entry and acts. In the
  // EntryOnTheNextLine case the same word is indented to column 12 and is taken as entry text.
  EXPECT_EQ(lex({"AUTHOR.", "COPY AREAA."}), "AUTHOR . COPIED .");
  EXPECT_EQ(output, "");
}

// Outside the identification division the words may name data items:
// what follows their period is program text, directives included.
TEST_F(PreprocessingTest, NoCommentEntryAfterTheWordsElsewhere) {
  include("AFTERITEM", {"DISPLAY X."});
  // This must be set before lex. The COPY lines are indented like comment entry text, so this
  // switch is what makes them act here.
  idParagraphs = false;
  EXPECT_EQ(lex({"MOVE 1 TO REMARKS.", "    COPY AFTERITEM.", "MOVE 2 TO AUTHOR.", "    COPY AFTERITEM."}),
            "MOVE 1 TO REMARKS . DISPLAY X . MOVE 2 TO AUTHOR . DISPLAY X .");
  EXPECT_EQ(output, "");
}

// Checks the same rule in the compiler run as a process, where the real division headers and not a
// fixture switch decide that the paragraphs hold comment entries.
TEST_F(PreprocessingTest, ZarvocReadsCommentEntriesWithoutErrors) {
  const std::string source = dir.write(
      "entries.cbl", lines({"IDENTIFICATION DIVISION.", "PROGRAM-ID. ENTRIES.",
                            "AUTHOR. REPLACE ME.", "REMARKS. COPY OF PAYROLL.",
                            "PROCEDURE DIVISION.", "    STOP RUN."}));
  const ProcessResult run =
      runProcess(ZARVOC_PATH, {"-p", dir.makeDir("none"), "-N", source}, dir.path);
  EXPECT_EQ(run.err, "");
  EXPECT_NE(run.out.find("NO ERRORS; NO WARNINGS; \n"), std::string::npos) << run.out;
}

// ---------------------------------------------------------------------
// Picture strings

INSTANTIATE_TEST_SUITE_P(
    Pictures, CleanReadingTest,
    ::testing::Values(
        ReadingCase{"CommaStaysInside",
                    {"REPLACE ==A== BY ==B==.", "01 A PIC $$,$$9.99."},
                    "01 B PIC $$,$$9.99 ."},
        ReadingCase{"PartsAreNotMatched",
                    {"REPLACE ==9== BY ==X== ==V== BY ==Z==.", "01 A PIC 9(3)V99 IS."},
                    "01 A PIC 9(3)V99 IS ."},
        ReadingCase{"WholePictureIsMatched",
                    {"REPLACE ==X(5)== BY ==9(3)==.", "01 A PICTURE IS X(5). 01 B PIC X(6)."},
                    "01 A PICTURE 9(3) . 01 B PIC X(6) ."},
        ReadingCase{"LeadingPartOfThePicture",
                    {"REPLACE LEADING ==S9== BY ==9==.", "01 A PIC S9(4)."},
                    "01 A PIC 9(4) ."},
        ReadingCase{"CopyReplacingOfThePicture",
                    {"COPY PICMEM REPLACING ==ZZ9.99== BY ==ZZZ9.99==."},
                    "01 M PIC ZZZ9.99 ."}),
    caseName);

TEST_F(PreprocessingTest, PictureUnderReplaceIsThePictureWithout) {
  // The REPLACE matches no word of the source, so a difference between the two results could come
  // only from the way pictures are read while a replacement is active.
  const std::string with = lex({"REPLACE ==M== BY ==N==.", "01 A PIC $$,$$9.99.", "01 B PIC 9,9."});
  const std::string without = lex({"01 A PIC $$,$$9.99.", "01 B PIC 9,9."});
  EXPECT_EQ(with, without);
}

// The picture reaches the data division whole: the item gets the same
// attributes as without the REPLACE.
using PictureDataTest = DataFixture;

TEST_F(PictureDataTest, PictureUnderReplaceGivesTheSameDataInfo) {
  auto attributes = [this](const char* name) {
    const Cobol::DataInfo* info = entry(name)->getDataInfo();
    EXPECT_NE(info, nullptr);
    // EXPECT_NE records the failure but goes on, and a lambda returning a value cannot use
    // ASSERT_NE, so the null case has to leave here before info is read.
    if (info == nullptr) return std::vector<long>{};
    return std::vector<long>{info->usage,  info->category, info->digits,     info->decimals,
                             info->flags,  info->size,     info->pictureMask};
  };
  parsed([](CobolParser& p) { return p.parseWorkingStorageSection(); },
         {"WORKING-STORAGE SECTION.", "01 AMOUNT PIC $$,$$9.99."});
  EXPECT_EQ(output, "");
  // The attributes are copied out as numbers, so the comparison below does not depend on what
  // becomes of the first tree when the second source is parsed.
  const std::vector<long> without = attributes("AMOUNT");
  parsed([](CobolParser& p) { return p.parseWorkingStorageSection(); },
         {"REPLACE ==AMOUNT== BY ==TOTAL==.", "WORKING-STORAGE SECTION.",
          "01 AMOUNT PIC $$,$$9.99."});
  EXPECT_EQ(output, "");
  // Looking the item up as TOTAL also proves that the REPLACE acted on the name, while the picture
  // beside it kept its meaning.
  EXPECT_EQ(attributes("TOTAL"), without);
  // Index 5 is size in the list built by attributes: four $, one comma, three 9 and one point make
  // 9. An empty list makes at throw instead of reading past its end.
  EXPECT_EQ(without.at(5), 9) << "the size of $$,$$9.99";
}

}  // namespace
