// HP-3000 "$" cards and macro calls: the compile switches and the
// skipped regions, macro definitions, calls and their arguments, the
// macro characters, CONTROL options, INCLUDE, the card messages, the
// nesting bound of macros, and zarvoc with and without the HP-3000
// plug-in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lex_fixture.h"
#include "plugin_files.h"
#include "plugins.h"
#include "run_process.h"

namespace {

// Feeds short HP-3000 sources through the lexer and compares the tokens, joined by single blanks,
// and the printed messages with the expected text. A line that starts with $, * or - has that
// character in column 7, and other lines begin in column 8, so the expected columns are counted
// from there. Tables of cases drive the parameterized tests where the checks are alike, and single
// tests cover the rest. A call of lex without hp runs outside the HP-3000 dialect. The last test
// starts zarvoc as a process and searches its output.
const int hp = dialectHp3000;

using CardTest = LexFixture;

// ---------------------------------------------------------------------
// Compile switches

struct SwitchCase {
  // Becomes the suffix of the generated test name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  std::vector<std::string> source;
  const char* tokens;
};

class SwitchTest : public CardTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SwitchTest, IfCardsGateTheLinesAfterThem) {
  const SwitchCase& c = GetParam();
  EXPECT_EQ(lex(c.source, hp), c.tokens);
  EXPECT_EQ(output, "");
}

// A switch that was not set counts as off, so $IF X1=ON skips A up to the bare $IF, while $IF
// X2=OFF lets it through. Cards in a skipped region still act: $SET X2=ON is obeyed there, the $IF
// X2=ON after it is true, and B comes out. An $IF replaces the flag and does not nest, so a true
// $IF ends the skipping of a false one without a bare $IF between them.
INSTANTIATE_TEST_SUITE_P(
    Cards, SwitchTest,
    ::testing::Values(
        SwitchCase{"OnWithoutSwitchSkips", {"$IF X1=ON", "A", "$IF", "B"}, "B"},
        SwitchCase{"SetBeforeCompiles", {"$SET X1=ON", "$IF X1=ON", "A", "$IF", "B"}, "A B"},
        SwitchCase{"OffWithoutSwitchCompiles", {"$IF X2=OFF", "A", "$IF", "B"}, "A B"},
        SwitchCase{"OfCountsAsOff", {"$SET X3=ON", "$IF X3=OF", "A", "$IF", "B"}, "B"},
        SwitchCase{"CardsActInSkippedRegion",
                   {"$IF X1=ON", "A", "$SET X2=ON", "$IF X2=ON", "B"}, "B"},
        SwitchCase{"DefineInSkippedRegion", {"$IF X1=ON", "$DEFINE %M=Z#", "$IF", "%M"}, "Z"},
        SwitchCase{"SetAloneClearsAll",
                   {"$SET X1=ON, X2 = ON", "$SET", "$IF X2=ON", "A", "$IF", "B"}, "B"},
        SwitchCase{"LettersInEitherCase", {"$set x4 = on", "$if x4 = on", "A"}, "A"},
        SwitchCase{"NextIfReplacesTheFlag", {"$IF X1=ON", "A", "$IF X1=OFF", "B"}, "B"},
        SwitchCase{"OtherCardsArePassedOver", {"$PAGE \"TITLE\"", "$EDIT", "A"}, "A"}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.name; });

// The member ends while its false $IF is still in force. AFTER must compile all the same, because
// the skip flag does not pass to the file that holds the card.
TEST_F(CardTest, SkippingBelongsToTheIncludedFile) {
  include("SKIPINC", {"$IF X1=ON", "IN-SKIPPED"});
  EXPECT_EQ(lex({"$INCLUDE SKIPINC", "AFTER"}, hp), "AFTER");
  EXPECT_EQ(output, "");
}

// ---------------------------------------------------------------------
// Macros

TEST_F(CardTest, BodyOverTwoLinesExpandsToTwoSourceLines) {
  // The body runs on over the line end until the delimiter #. The period behind %TWO belongs to
  // the calling line and so follows B.
  EXPECT_EQ(lex({"$DEFINE %TWO=MOVE A", "     TO B#", "    %TWO.", "STOP RUN."}, hp),
            "MOVE A TO B . STOP RUN .");
  EXPECT_EQ(output, "");
  // The tokens stand where the body was written, the second line after
  // its sequence area and indicator.
  EXPECT_EQ(place(tokenNamed("MOVE")), "<no_file> 1:20");
  // Five blanks counted from column 8 put TO in column 13.
  EXPECT_EQ(place(tokenNamed("TO")), "<no_file> 2:13");
  EXPECT_EQ(place(tokenNamed("STOP")), path + " 4:8");
}

TEST_F(CardTest, SecondBodyLineHonoursItsIndicator) {
  // The indicator column of the second line marks it as a comment.
  EXPECT_EQ(lex({"$DEFINE %C=A", "*HIDDEN#", "%C B"}, hp), "A B");
}

TEST_F(CardTest, ArgumentsReplaceTheParameterMarks) {
  // The marks pick arguments by number, not by order. The call gives two arguments, so !3 is
  // replaced by nothing, and no message is printed for it.
  EXPECT_EQ(lex({"$DEFINE %SWAP=!2 !1 !3 Z#", "%SWAP(FIRST#, SECOND#)."}, hp),
            "SECOND FIRST Z .");
  EXPECT_EQ(output, "");
}

TEST_F(CardTest, ArgumentListMayGoOnOnTheNextLine) {
  // The first line breaks off inside the parentheses, so the list is read on to the closing one.
  // END behind it is an ordinary word again.
  EXPECT_EQ(lex({"$DEFINE %PAIR=!1 !2#", "%PAIR(ONE#,", "TWO#) END"}, hp), "ONE TWO END");
}

TEST_F(CardTest, NamesCountByTheirFirstFifteenCharacters) {
  // Both names begin with the fifteen letters ABCDEFGHIJKLMNO and differ from the sixteenth on, P
  // against X, so the call finds the definition.
  EXPECT_EQ(lex({"$DEFINE %ABCDEFGHIJKLMNOPQRST=X#", "%ABCDEFGHIJKLMNOXYZ Y"}, hp), "X Y");
  EXPECT_EQ(output, "");
}

TEST_F(CardTest, RedefiningReplacesTheBody) {
  EXPECT_EQ(lex({"$DEFINE %M=OLD#", "$DEFINE %M=NEW#", "%M"}, hp), "NEW");
}

TEST_F(CardTest, PreprocessorCardChangesTheMacroCharacters) {
  EXPECT_EQ(lex({"$PREPROCESSOR KEYCHAR=&", "$DEFINE &M=Y#", "&M"}, hp), "Y");
  EXPECT_EQ(output, "");
  // The key character is % again, so the & of the run before does not carry over. With ? as the
  // parameter mark, ?1 takes the argument Q, while !1 is plain text of which the token 1 remains.
  EXPECT_EQ(lex({"$PREPROCESSOR PARMCHAR=?, DELIMITER=@", "$DEFINE %P=?1 !1@", "%P(Q@)"}, hp),
            "Q 1");
  // Once & is the key character, % no longer starts a macro name, and the message points at the %
  // in column 15.
  EXPECT_EQ(lex({"$PREPROCESSOR KEYCHAR=&", "$DEFINE %N=Z#"}, hp), "");
  EXPECT_EQ(output, error(2, 15, "Missing macro key char"));
}

TEST_F(CardTest, MacroCallInsidePictureString) {
  // The call starts in the middle of a picture string, and its body must join the S before it and
  // the - behind it without a blank. The final period still ends the entry.
  EXPECT_EQ(lex({"$DEFINE %AMT=9(5)V99#", "01 A PIC S%AMT.", "01 B PIC %AMT-."}, hp),
            "01 A PIC S9(5)V99 . 01 B PIC 9(5)V99- .");
  EXPECT_EQ(output, "");
}

TEST_F(CardTest, UndefinedMacroIsReportedOncePerCall) {
  // The refused call leaves its name, without the %, as an ordinary word. The message column 14 is
  // that of the N, one past the key character.
  EXPECT_EQ(lex({"MOVE %NOPE TO B."}, hp), "MOVE NOPE TO B .");
  EXPECT_EQ(output, error(1, 14, "Macro 'NOPE' is not defined"));
}

TEST_F(CardTest, SelfCallingMacroStopsAtOnce) {
  // The inner %A is refused and leaves the word A, then the rest of the body and of the calling
  // line follow: A, X, Y.
  EXPECT_EQ(lex({"$DEFINE %A=%A X#", "%A Y"}, hp), "A X Y");
  // An expansion names no file; its lines are those of the body.
  EXPECT_EQ(output, "Error at 1(19):Macro 'A' nested too deeply\n");
}

TEST_F(CardTest, MacrosCallingEachOtherStopAtOnce) {
  lex({"$DEFINE %A=%B#", "$DEFINE %B=%A#", "%A"}, hp);
  EXPECT_EQ(output, "Error at 2(19):Macro 'A' nested too deeply\n");
}

TEST_F(CardTest, DoublingMacroStopsAtOnce) {
  // Each level would call itself twice.
  lex({"$DEFINE %A=%A %A#", "%A"}, hp);
  EXPECT_EQ(output,
            "Error at 1(19):Macro 'A' nested too deeply\n"
            "Error at 1(22):Macro 'A' nested too deeply\n");
}

TEST_F(CardTest, ExpansionsNestThirtyTwoDeep) {
  std::vector<std::string> source;
  // One macro more than the permitted depth, so that the same chain can be entered both at the
  // limit and just beyond it.
  const int macros = 33;
  for (int i = 1; i < macros; ++i) {
    // M1 calls M2 and so on up to M32, which calls M33, the one macro whose body is plain text.
    source.push_back("$DEFINE %M" + std::to_string(i) + "=%M" + std::to_string(i + 1) + "#");
  }
  source.push_back("$DEFINE %M" + std::to_string(macros) + "=DEEP#");
  source.push_back("%M2 %M1");
  // From M2 the chain is 32 deep; from M1 the last call is refused.
  EXPECT_EQ(lex(source, hp), "DEEP M33");
  EXPECT_NE(output.find("Macro 'M33' nested too deeply"), std::string::npos) << output;
}

// ---------------------------------------------------------------------
// CONTROL and INCLUDE

TEST_F(CardTest, ControlCardSetsTheProgramOptions) {
  // Set beforehand so that the false expected below can only come from the run with SUBPROGRAM.
  wantMainProgram = true;
  lex({"$CONTROL SUBPROGRAM, BOUNDS(4), SYNC16", "A"}, hp);
  EXPECT_FALSE(wantMainProgram);
  EXPECT_FALSE(wantRecursive);
  EXPECT_EQ(syncBits, 16);
  lex({"$CONTROL DYNAMIC,SYNC32"}, hp);
  EXPECT_TRUE(wantRecursive);
  EXPECT_EQ(syncBits, 32);
  lex({"$CONTROL ANSISUB"}, hp);
  EXPECT_FALSE(wantRecursive);
  EXPECT_EQ(output, "");
}

TEST_F(CardTest, IncludedFileStandsInPlaceOfTheCard) {
  const std::string included = include("INCA", {"X", "    Y"});
  EXPECT_EQ(lex({"A", "$INCLUDE INCA", "B"}, hp), "A X Y B");
  EXPECT_EQ(output, "");
  EXPECT_EQ(place(tokenNamed("Y")), included + " 2:12");
  EXPECT_EQ(place(tokenNamed("B")), path + " 3:8");
}

TEST_F(CardTest, IncludedFilesThatStartOddly) {
  // Written directly to get a file without a single line, which must neither end the outer file
  // nor print a message.
  includes->write("EMPTYINC", "");
  include("COMMENTINC", {"* first a comment", "X"});
  include("DOTTED", {"D1"});
  EXPECT_EQ(lex({"A", "$INCLUDE EMPTYINC", "B", "$INCLUDE COMMENTINC", "C"}, hp), "A B X C");
  // The member is found by the part before the first period, so GROUP and ACCT play no part in the
  // file name.
  EXPECT_EQ(lex({"$INCLUDE DOTTED.GROUP.ACCT", "E"}, hp), "D1 E");
  EXPECT_EQ(output, "");
}

TEST_F(CardTest, SelfIncludingFileStopsAtOnce) {
  include("SELFINC", {"S", "$INCLUDE SELFINC", "T"});
  // The inner card is refused but the member is read on, which is why T still follows S.
  EXPECT_EQ(lex({"$INCLUDE SELFINC", "U"}, hp), "S T U");
  EXPECT_EQ(output, error(includes->path + "/SELFINC", 2, 16,
                          "Copy member 'SELFINC' nested too deeply"));
}

// ---------------------------------------------------------------------
// Messages

struct MessageCase {
  const char* name;
  std::vector<std::string> source;
  const char* tokens;
  int column;  // of the message, on the first line
  const char* message;
};

class CardMessageTest : public CardTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(CardMessageTest, BadCardIsReported) {
  const MessageCase& c = GetParam();
  EXPECT_EQ(lex(c.source, hp), c.tokens);
  // Compared as a whole, so a second message for the same card would fail the case.
  EXPECT_EQ(output, error(1, c.column, c.message));
}

// The card starts in column 7, KEYCHAR ends in column 27, and 44 blanks put the = in column 72.
// The character is then missed at column 73.
const std::string lineEndingInEquals = "$PREPROCESSOR KEYCHAR" + std::string(44, ' ') + "=";

// A bad card may still take effect as far as it was understood. After $IF X1=ON JUNK the condition
// counts and A is skipped, whereas $IF X1 ON has no condition and A compiles. The $SET cards keep
// X1 on, although the rest of the list is refused.
INSTANTIATE_TEST_SUITE_P(
    Cards, CardMessageTest,
    ::testing::Values(
        MessageCase{"NoInclude", {"$INCLUDE NOFILE", "A"}, "A", 16,
                    "Unable to open include 'NOFILE'"},
        MessageCase{"NoKeyChar", {"$DEFINE M=X#", "A"}, "A", 15, "Missing macro key char"},
        MessageCase{"NameNotAlphabetic", {"$DEFINE %1M=X#", "A"}, "A", 16,
                    "Macro name must start with an alphabetic character"},
        MessageCase{"NoEquals", {"$DEFINE %M X#", "%M"}, "X", 18,
                    "Missing '=' after macro name"},
        MessageCase{"IfJunk", {"$IF X1=ON JUNK", "A"}, "", 17, "Syntax error in $IF command"},
        MessageCase{"IfIncomplete", {"$IF X1 ON", "A"}, "A", 14, "Syntax error in $IF command"},
        MessageCase{"SetJunk", {"$SET X1=ON; X2=ON", "$IF X1=ON", "A"}, "A", 17,
                    "Syntax error in $SET command"},
        MessageCase{"SetNeedsBothF", {"$SET X1=ON, X1=OF", "$IF X1=ON", "A"}, "A", 24,
                    "Syntax error in $SET command"},
        MessageCase{"PreprocessorNoEquals", {"$PREPROCESSOR KEYCHAR &", "&A"}, "A", 29,
                    "Expected '='"},
        MessageCase{"PreprocessorNoCharacter", {lineEndingInEquals, "A"}, "A", 73,
                    "Expected character"},
        MessageCase{"PreprocessorOtherKeyword", {"$PREPROCESSOR OTHER=&", "&A"}, "A", 28,
                    "Expected KEYCHAR, PARMCHAR or DELIMITER"}),
    [](const ::testing::TestParamInfo<MessageCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------
// A card between a line and its continuation line

struct ContinuationCase {
  const char* name;
  std::vector<std::string> source;
  const char* tokens;
  int line;  // of the continuation line the warning is given at; 0: none
};

const char* const readAsAnOrdinaryLine =
    "Continuation line after a $ card is read as an ordinary line: no line runs on across a card";

class CardContinuationTest : public CardTest, public ::testing::WithParamInterface<ContinuationCase> {};

TEST_P(CardContinuationTest, NoLineRunsOnAcrossACard) {
  const ContinuationCase& c = GetParam();
  EXPECT_EQ(lex(c.source, hp), c.tokens);
  EXPECT_EQ(output,
            c.line == 0 ? "" : warning(c.line, 7, readAsAnOrdinaryLine));
}

INSTANTIATE_TEST_SUITE_P(
    Cards, CardContinuationTest,
    ::testing::Values(
        ContinuationCase{"PassedOverCard", {"MOVE ALPHA", "$PAGE", "-    BET TO X."}, "MOVE ALPHA BET TO X .", 3},
        ContinuationCase{"SetCardAndCommentAndBlankLines",
                         {"MOVE ALPHA", "$SET X1=ON", "", "*NOTE", "-    BET."},
                         "MOVE ALPHA BET .",
                         5},
        ContinuationCase{"DefineOverTwoLines", {"$DEFINE %M=A", "B#", "-    C"}, "C", 3},
        // A continuation line is read also where a false IF skips lines.
        ContinuationCase{"IfThatSkips", {"MOVE ALPHA", "$IF X1=ON", "-    BET."}, "MOVE ALPHA BET .", 3},
        ContinuationCase{"OrdinaryLineAfterTheCard", {"MOVE ALPHA", "$PAGE", "B", "-    ET."}, "MOVE ALPHA BET .",
                         0}),
    [](const ::testing::TestParamInfo<ContinuationCase>& info) { return info.param.name; });

TEST_F(CardTest, IncludeCardBeforeAContinuationLine) {
  include("CONTINC", {"IN-MEMBER"});
  EXPECT_EQ(lex({"MOVE ALPHA", "$INCLUDE CONTINC", "-    BET."}, hp), "MOVE ALPHA IN-MEMBER BET .");
  EXPECT_EQ(output, warning(3, 7, readAsAnOrdinaryLine));
}

// ---------------------------------------------------------------------
// Outside the HP-3000 dialect

TEST_F(CardTest, OtherDialectsIgnoreCardsAndMacroCalls) {
  // Neither card has an effect: the $IF skips nothing, and %M is not replaced by Z but leaves the
  // word M.
  EXPECT_EQ(lex({"$DEFINE %M=Z#", "$IF X1=ON", "A %M"}), "A M");
  EXPECT_EQ(output, "");
}

TEST_F(CardTest, NoLineRunsOnAcrossACardInOtherDialects) {
  EXPECT_EQ(lex({"MOVE ALPHA", "$PAGE", "", "-    BET."}), "MOVE ALPHA BET .");
  EXPECT_EQ(output, warning(4, 7, readAsAnOrdinaryLine));
}

// ---------------------------------------------------------------------
// zarvoc with and without the plug-in

TEST_F(CardTest, ZarvocNeedsThePluginForCards) {
  // A card line read as source would be an unterminated literal.
  const std::string source = dir.write("cards.cbl", lines({"IDENTIFICATION DIVISION.",
                                                           "PROGRAM-ID. CARDS.",
                                                           "$PAGE \"UNTERMINATED",
                                                           "$DEFINE %DONE=STOP RUN#",
                                                           "PROCEDURE DIVISION.",
                                                           "    %DONE."}));
  // An empty plug-in directory for the second run, so that the two runs differ in whether the
  // HP-3000 library can be found.
  const std::string none = dir.makeDir("none");
  dir.write("plugins/libzarvo3000.a", libraryWithMarker(hpMagic, 200));
  const std::string zarvoc = ZARVOC_PATH;

  // -3 asks for HP-3000 compatibility, and -p names the directory where the plug-in is looked for.
  const ProcessResult with =
      runProcess(zarvoc, {"-p", dir / "plugins", "-3", "-N", "-L", source});
  EXPECT_EQ(with.err, "");
  EXPECT_EQ(with.out.find("HP-3000 compatibility is not enabled."), std::string::npos);
  // The listing shows each expansion after the line that calls it.
  EXPECT_NE(with.out.find("    6: 000100     %DONE.\nSTOP RUN\n"), std::string::npos) << with.out;
  // With the cards obeyed, the call supplies the only statement of the program, and it must
  // compile without any message.
  EXPECT_NE(with.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << with.out;

  const ProcessResult without = runProcess(zarvoc, {"-p", none, "-3", "-N", source});
  // The notice is expected on standard output, while the search below joins both streams because
  // the message could turn up in either.
  EXPECT_NE(without.out.find("HP-3000 compatibility is not enabled.\n"), std::string::npos)
      << without.out;
  // The card lines were passed over; the call stays unexpanded.
  EXPECT_EQ((without.out + without.err).find("Unterminated Text"), std::string::npos)
      << without.err;
}

}  // namespace
