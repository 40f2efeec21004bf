// INSPECT, EXAMINE, STRING and UNSTRING through zarvoc: the shape each
// statement takes in the generated source, which g++ must accept without
// a warning. EXAMINE and the TALLY register belong to the HP-3000
// dialect, which needs the plug-in's marker file in the -p directory.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_header.h"
#include "plugin_files.h"
#include "plugins.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

// Each test gets its own directory through dir. translate() leaves str.cc there and run() builds
// that file, so run() needs an earlier translate() and uses the latest one.
class StringStatementsTest : public ::testing::Test {
 protected:
  // The program around the data entries and statements, in fixed format.
  static std::string program(const std::vector<std::string>& storage,
                             const std::vector<std::string>& statements) {
    std::string text =
        "       IDENTIFICATION DIVISION.\n"
        "       PROGRAM-ID. STR.\n"
        "       DATA DIVISION.\n"
        "       WORKING-STORAGE SECTION.\n";
    for (const std::string& line : storage) text += "       " + line + "\n";
    text += "       PROCEDURE DIVISION.\n       P0.\n";
    for (const std::string& line : statements) text += "           " + line + "\n";
    text += "           STOP RUN.\n";
    return text;
  }

  // Translates the program (HP-3000 dialect on request) and returns the
  // generated source; zarvoc's and g++'s complaints fail the test.
  std::string translate(const std::vector<std::string>& storage, const std::vector<std::string>& statements,
                        bool hp3000 = false) {
    const std::string source = dir.write("str.cbl", program(storage, statements));
    // The directory given with -D is also where str.cc is read from below.
    std::vector<std::string> arguments = {"-M", "-D", dir.path};
    // The marker file has to be in place before zarvoc starts, since -p names its directory.
    if (hp3000) {
      dir.write("plugins/libzarvo3000.so", libraryWithMarker(hpMagic, 64));
      arguments.insert(arguments.end(), {"-3", "-p", dir / "plugins"});
    }
    arguments.push_back(source);
    const ProcessResult compiled = runProcess(ZARVOC_PATH, arguments, dir.path);
    // These checks are not fatal: GoogleTest's ASSERT macros need a function that returns void,
    // and this one returns the source. After a failure the function goes on, so the messages of
    // g++ and the generated text are shown too.
    EXPECT_EQ(compiled.status, 0) << compiled.out << compiled.err;
    EXPECT_EQ(compiled.err, "");
    const std::string generated = dir.read("str.cc");
    // Only the syntax and the warnings are checked and no object is written, which keeps the tests
    // that never run their program quick. With -Werror even an unused variable in the generated
    // code fails the test.
    const std::string check = std::string(ZARVO_CXX_COMPILER) +
                              " -std=c++17 -Wall -Werror -fno-strict-aliasing -fsyntax-only -I" +
                              ZARVO_CORE_DIR + " -I" + dir.path + " " + (dir / "str.cc") + " 2>" +
                              (dir / "gxx.err");
    EXPECT_EQ(std::system(check.c_str()), 0) << dir.read("gxx.err") << "\n---\n" << generated;
    return generated;
  }

  // Builds the translated program with the runtime and runs it; its
  // standard output, or g++'s complaints.
  std::string run() {
    const std::string build = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS +
                              " -std=c++17 -Wall -Werror -fno-strict-aliasing -I" + ZARVO_CORE_DIR + " -I" +
                              dir.path + " " + (dir / "str.cc") + " -o " + (dir / "str") + " " +
                              ZARVO_RUNTIME_LIB + " -Wl,-rpath," + ZARVO_RUNTIME_DIR + " -rdynamic 2>" +
                              (dir / "build.err");
    // The complaints are returned in place of the output, so the comparison in the test fails and
    // shows them.
    if (std::system(build.c_str()) != 0) return "build failed:\n" + dir.read("build.err");
    // Starting through env sets the option for this one program. If the build uses
    // AddressSanitizer, a leak report would otherwise write to standard error and change the exit
    // status, and both are checked below.
    const ProcessResult ran = runProcess("/usr/bin/env", {"ASAN_OPTIONS=detect_leaks=0", dir / "str"});
    EXPECT_EQ(ran.err, "");
    EXPECT_EQ(ran.status, 0);
    return ran.out;
  }

  // Each piece must occur, in this order.
  static void expectInOrder(const std::string& text, const std::vector<std::string>& pieces) {
    size_t from = 0;
    for (const std::string& piece : pieces) {
      const size_t at = text.find(piece, from);
      // Being fatal, this leaves only the helper: the calling test carries on with its next check.
      ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << piece << "\n" << text;
      // The search goes on behind the match, so a piece listed twice must occur twice, as with the
      // two widths of 4 in UnstringWithoutDelimitersTakesFixedWidths.
      from = at + piece.size();
    }
  }

  TempDir dir;
};

// Data names are numbered in the order of the entries.
const std::vector<std::string> textItems = {"01 X PIC X(10).", "01 Y PIC X(10).", "01 Z PIC X(3).",
                                            "01 C PIC 9(4) COMP.", "01 D PIC 9(4).",
                                            "01 N PIC S9(3)V99.", "01 P PIC 99."};

TEST_F(StringStatementsTest, OneCounterWithOneClauseCountsInline) {
  const std::string code = translate(textItems, {"INSPECT X TALLYING C FOR ALL \"A\" AFTER \"B\"."});
  // AFTER moves the start by _after and shortens the length by the same amount, so the count still
  // ends at the end of X. The old value of C is added in _tally, and C is stored once, at the end.
  expectInOrder(code, {"char *_src = (char *)_X_v_1;", "int _srcSize = 10;",
                       "int _after = afterFirst (_src, _srcSize, \"B\", 1);",
                       "int _tally = _C_v_4 + countAll (_src + _after, _srcSize - _after, \"A\", 1);",
                       "move0 (&_C_v_4, 0x4000000, _tally);"});
  EXPECT_EQ(code.find("Inspecter"), std::string::npos);
}

// The number of characters is the size of the item, so the text is never read. A _src declared all
// the same would be an unused variable, which -Wall with -Werror refuses.
TEST_F(StringStatementsTest, CharactersOfTheWholeItemNeedNoText) {
  const std::string code = translate(textItems, {"INSPECT X TALLYING RETURN-CODE FOR CHARACTERS."});
  expectInOrder(code, {"int _srcSize = 10;", "int _tally = returnCode + _srcSize;", "returnCode = _tally;"});
  EXPECT_EQ(code.find("char *_src"), std::string::npos);
}

// Both delimiters: the runtime searches them in the order written.
TEST_F(StringStatementsTest, CharactersBetweenTwoBoundsTakeTheWrittenOrder) {
  const std::string code =
      translate(textItems, {"INSPECT X TALLYING C FOR CHARACTERS BEFORE \"B\" AFTER \"D\"."});
  // The delimiter of AFTER comes first in the call whichever way the statement is written. The
  // last argument carries the order: 1 here, where BEFORE was written first, and 0 where AFTER
  // was.
  expectInOrder(code, {"InspectBounds _bounds = inspectBounds (_src, _srcSize, \"D\", 1, \"B\", 1, 1);",
                       "int _after = _bounds.start;", "int _before = _bounds.end;",
                       "int _tally = _C_v_4 + (_before - _after);"});
}

TEST_F(StringStatementsTest, EngineClauseWithBothBoundsTakesThemInOrder) {
  const std::string code = translate(
      textItems, {"INSPECT X REPLACING CHARACTERS BY \"#\" AFTER \"O\" BEFORE \"L\"",
                  "    ALL \"A\" BY \"B\" BEFORE \"L\" AFTER \"O\"."});
  // Each clause has bounds of its own, passed as one value where other clauses pass a start and an
  // end. The two calls differ in the last argument because the statement swaps AFTER and BEFORE.
  expectInOrder(code, {"_insp.addReplacing (0, 0, 0, \"#\", 1, inspectBounds (_src, _srcSize, \"O\", 1, \"L\", 1, 0));",
                       "_insp.addReplacing (1, \"A\", 1, \"B\", 1, inspectBounds (_src, _srcSize, \"O\", 1, \"L\", 1, 1));"});
}

TEST_F(StringStatementsTest, TwoCountersOrClausesGoThroughTheEngine) {
  const std::string code = translate(
      textItems, {"INSPECT X TALLYING C FOR ALL \"A\" CHARACTERS BEFORE \"Q\"", "    D FOR LEADING Z."});
  // The first argument numbers the counter, so both clauses for C use 0 and D uses 1. The second
  // is the kind of clause: 0 for CHARACTERS, 1 for ALL, 2 for LEADING. An end of -1 means there is
  // no BEFORE. The counters are stored only after doTally(), and D, a display item, first has to
  // be converted to an integer to be added to.
  expectInOrder(code, {"Inspecter _insp (_src, _srcSize);", "_insp.addTally (0, 1, \"A\", 1, 0, -1);",
                       "_insp.addTally (0, 0, 0, 0, 0, beforeFirst (_src, _srcSize, \"Q\", 1));",
                       "_insp.addTally (1, 2, _Z_v_3, 3, 0, -1);", "_insp.doTally ();",
                       "move0 (&_C_v_4, 0x4000000, _C_v_4 + _insp.getTally (0));",
                       "move0 (_D_v_5, 0x4000000, integer (SIDI (_D_v_5, 0x4000000)) + _insp.getTally (1));"});
}

TEST_F(StringStatementsTest, TallyingThenReplacingSharesTheArea) {
  const std::string code = translate(
      textItems, {"INSPECT X TALLYING C FOR ALL \"A\" REPLACING ALL \"A\" BY \"B\"",
                  "    LEADING \"C\" BY \"D\" FIRST \"E\" BY \"F\" AFTER \"Q\"", "    CHARACTERS BY \"Z\"."});
  // Counting comes first because it must see the text before it is replaced. Its single clause is
  // counted inline, while the replacing clauses go to the engine in the order written, on the same
  // _src. Kind 3 is FIRST.
  expectInOrder(code, {"int _tally = _C_v_4 + countAll (_src, _srcSize, \"A\", 1);", "Inspecter _insp (_src, _srcSize);",
                       "_insp.addReplacing (1, \"A\", 1, \"B\", 1, 0, -1);",
                       "_insp.addReplacing (2, \"C\", 1, \"D\", 1, 0, -1);",
                       "_insp.addReplacing (3, \"E\", 1, \"F\", 1, afterFirst (_src, _srcSize, \"Q\", 1), -1);",
                       "_insp.addReplacing (0, 0, 0, \"Z\", 1, 0, -1);", "_insp.doReplace ();"});
}

TEST_F(StringStatementsTest, ConvertingWorksOnTheRangeInline) {
  const std::string code = translate(textItems, {"INSPECT X CONVERTING \"AB\" TO \"XY\" AFTER \"Q\" BEFORE Z."});
  // The range starts at _after and is _before - _after characters long. Z is an item, so its
  // storage and its size of 3 stand where a literal would have its text and length.
  expectInOrder(code, {"InspectBounds _bounds = inspectBounds (_src, _srcSize, \"Q\", 1, _Z_v_3, 3, 0);",
                       "int _after = _bounds.start;", "int _before = _bounds.end;",
                       "convertCharacters (_src + _after, _before - _after, \"AB\", 2, \"XY\", 2);"});
}

// CONVERTING needs a replacement for each of its characters: operands
// whose sizes differ are an error, a figurative TO stands for as many.
TEST_F(StringStatementsTest, ConvertingOperandsOfDifferentSizesAreAnError) {
  for (const std::string statement : {"INSPECT X CONVERTING \"ABC\" TO \"XY\".",
                                       "INSPECT X CONVERTING Z TO \"XY\".", "INSPECT X CONVERTING \"AB\" TO Y."}) {
    // Calls zarvoc directly, since translate() would fail the test for the very exit status and
    // message that are expected here.
    const std::string source = dir.write("conv.cbl", program(textItems, {statement}));
    const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-M", "-D", dir.path, source}, dir.path);
    EXPECT_EQ(compiled.err, source + ": Error at 14(33):The operands of CONVERTING and TO differ in size\n");
    EXPECT_EQ(compiled.status, 1) << statement;
  }
  // The statements that must pass go through translate(), so g++ checks their code as well. SPACE
  // stands for three characters here, and Z is as long as its replacement.
  translate(textItems, {"INSPECT X CONVERTING \"ABC\" TO SPACE.", "INSPECT X CONVERTING Z TO \"XYZ\"."});
}

// A replacement takes the place of what it replaces: sizes known here
// that differ are an error at the operand after BY, one character for
// CHARACTERS; a figurative constant after BY stands for as many, and a
// part of variable length is judged at run time only.
TEST_F(StringStatementsTest, ReplacingOperandsOfDifferentSizesAreAnError) {
  struct Case {
    const char* statement;
    const char* error;
  };
  // The column is that of the operand after BY. In the first case the statement starts in column
  // 12, and "X" is the 33rd character from there, so 44.
  const Case cases[] = {
      {"INSPECT X REPLACING ALL \"AB\" BY \"X\".", "14(44):The operands of REPLACING ALL and BY differ in size"},
      {"INSPECT X REPLACING LEADING Z BY \"XY\".", "14(45):The operands of REPLACING LEADING and BY differ in size"},
      {"INSPECT X REPLACING FIRST SPACE BY Z.", "14(47):The operands of REPLACING FIRST and BY differ in size"},
      {"INSPECT X REPLACING CHARACTERS BY Z.", "14(46):The operand of REPLACING CHARACTERS BY must be one character"},
  };
  for (const Case& c : cases) {
    const std::string source = dir.write("repl.cbl", program(textItems, {c.statement}));
    const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-M", "-D", dir.path, source}, dir.path);
    EXPECT_EQ(compiled.err, source + ": Error at " + c.error + "\n");
    EXPECT_EQ(compiled.status, 1) << c.statement;
  }
  // X(P:2) starts at a place known only at run time, but its length is 2 and matches "XY". Y(1:P)
  // has no length known here, so it is accepted next to "AB".
  translate(textItems, {"INSPECT X REPLACING ALL \"ABC\" BY SPACE FIRST Z BY \"XYZ\"",
                        "    LEADING X(P:2) BY \"XY\" ALL \"AB\" BY Y(1:P)", "    CHARACTERS BY ZERO."});
}

// A signed decimal item is inspected through a copy of all its digits,
// which goes back into the item with the item's sign.
TEST_F(StringStatementsTest, NumericItemIsReplacedThroughACopyThatGoesBack) {
  const std::string code = translate(textItems, {"INSPECT N REPLACING ALL \"3\" BY \"7\"."});
  // S9(3)V99 has five digits, hence the copy of five characters and the size 5. N itself is not
  // written until the last move, so its sign can still be read there: the changed digits are
  // negated if the old value was negative.
  expectInOrder(code, {"CobZchar _tmp_v_0[5];", "move0 (_tmp_v_0, 0x5020000, _N_v_6, 0x5020002);",
                       "char *_src = (char *)_tmp_v_0;", "int _srcSize = 5;", "_insp.doReplace ();",
                       "move0 (_N_v_6, 0x5020002, (SIDI (_N_v_6, 0x5020002).getSign () < 0) ? "
                       "-SIDI (_tmp_v_0, 0x5020000) : SIDI (_tmp_v_0, 0x5020000));"});
  // Counting changes nothing, so nothing goes back.
  const std::string counting = translate(textItems, {"INSPECT N TALLYING C FOR ALL \"3\"."});
  // Only the move back asks for the sign, so its absence shows that there is no such move.
  EXPECT_EQ(counting.find("getSign"), std::string::npos);
  // An unsigned display integer is inspected in place.
  const std::string inPlace = translate(textItems, {"INSPECT D REPLACING ALL \"3\" BY \"7\"."});
  EXPECT_EQ(inPlace.find("_tmp_v_0"), std::string::npos);
  expectInOrder(inPlace, {"char *_src = (char *)_D_v_5;", "int _srcSize = 4;"});
  // A floating-point item has no digits: an empty text, left unchanged.
  const std::string floating = translate({"01 F COMP-2."}, {"INSPECT F REPLACING ALL \"2\" BY \"3\"."});
  EXPECT_EQ(floating.find("_tmp_v_0"), std::string::npos);
  // With size 0 the engine has nothing to replace. The statement is still generated, but there is
  // no copy and no move back.
  expectInOrder(floating, {"int _srcSize = 0;", "_insp.doReplace ();"});
  EXPECT_EQ(floating.find("move0"), std::string::npos) << floating;
}

TEST_F(StringStatementsTest, WholeOperandsGoInOneConcat) {
  const std::string code = translate(textItems, {"STRING X \"AB\" DELIMITED BY SIZE INTO Y."});
  // After the destination and its size come pairs of address and length, and a null pointer ends
  // the list. X and "AB" are 12 characters for the 10 of Y, which is why concat is given the size
  // of the destination.
  expectInOrder(code, {"concat (_Y_v_2, 10, _X_v_1, 10, \"AB\", 2, (void *)0);"});
  EXPECT_EQ(code.find("memcpy"), std::string::npos);
}

TEST_F(StringStatementsTest, ConcatWithAPointerIsGuarded) {
  const std::string native =
      translate(textItems, {"STRING X DELIMITED BY SIZE INTO Y WITH POINTER C."});
  // The pointer counts from 1, the address from 0. With C at 3 the text goes to offset 2 and 8
  // characters are left. Outside 1 to 10 the guard skips the call and C stays as it was. C is
  // binary and can be added to directly.
  expectInOrder(native, {"if (_C_v_4 > 0 && _C_v_4 <= 10) {",
                         "_C_v_4 += concat ((char *)_Y_v_2 + (_C_v_4 - 1), 10 - (_C_v_4 - 1), _X_v_1, 10, "
                         "(void *)0);"});
  const std::string display = translate(textItems, {"STRING X DELIMITED BY SIZE INTO Y WITH POINTER P."});
  // P holds digits, so it is converted once into _pointer, which counts from 0. That is why the
  // guard differs from the one above and 1 is added again on the way back.
  expectInOrder(display, {"int _pointer = integer (SIDI (_P_v_7, 0x2000000)) - 1;",
                          "if (_pointer >= 0 && _pointer < 10) {",
                          "_pointer += concat ((char *)_Y_v_2 + _pointer, 10 - _pointer, _X_v_1, 10, (void *)0);",
                          "move0 (_P_v_7, 0x2000000, _pointer + 1);"});
}

// Pieces up to a delimiter that surely fit only advance the destination;
// anything that might overflow tracks the position and the condition.
TEST_F(StringStatementsTest, PiecesThatFitAreCopiedPlainly) {
  const std::string code = translate(textItems, {"STRING Z DELIMITED BY \",\" \"AB\" DELIMITED BY SIZE INTO Y."});
  // At most 3 characters of Z and 2 of the literal go into the 10 of Y, so no test is needed and
  // _dst just moves on by what was copied.
  expectInOrder(code, {"char *_dst = (char *)_Y_v_2;", "int _mvSize = beforeFirst (_Z_v_3, 3, \",\", 1);",
                       "memcpy (_dst, _Z_v_3, _mvSize);", "_dst += _mvSize;", "memcpy (_dst, \"AB\", 2);",
                       "_dst += 2;"});
  EXPECT_EQ(code.find("_overflow"), std::string::npos);
}

TEST_F(StringStatementsTest, PiecesThatMayNotFitTrackTheOverflow) {
  const std::string code = translate(
      textItems, {"STRING X DELIMITED BY SIZE INTO Z WITH POINTER P", "    ON OVERFLOW STOP \"OVER\"",
                  "    NOT ON OVERFLOW STOP \"FITS\"", "END-STRING."});
  // With P at 2, _pointer is 1 and only 2 of the 10 characters fit: _mvSize is cut from 10 to 2,
  // and P ends at 4. With P at 0, _pointer is -1, the overflow is set at once, and the test before
  // the last move leaves P alone.
  expectInOrder(code, {"char *_dst = (char *)_Z_v_3;", "int _dstSize = 3;", "int _overflow = 0;", "int _mvSize;",
                       "int _pointer = integer (SIDI (_P_v_7, 0x2000000)) - 1;",
                       "if (_pointer < 0 || _pointer >= _dstSize)", "_overflow = 1;", "if (!_overflow) {",
                       "_mvSize = 10;", "if (_mvSize > _dstSize - _pointer) {", "_mvSize = _dstSize - _pointer;",
                       "memcpy (_dst + _pointer, _X_v_1, _mvSize);", "_pointer += _mvSize;",
                       "if (_pointer >= 0) {", "move0 (_P_v_7, 0x2000000, _pointer + 1);", "if (_overflow) {",
                       "} else {"});
}

TEST_F(StringStatementsTest, UnstringWithDelimitersUsesTheEngine) {
  const std::string code = translate(
      textItems, {"UNSTRING X DELIMITED BY ALL SPACE OR \",\"", "    INTO Y DELIMITER IN Z COUNT IN D",
                  "         N", "    TALLYING IN C."});
  // The engine is given the addresses of _pointer and _mvSize, and the moves after next() use them
  // as the place and length of the piece. _pointer may go on to getOffset() only after the move,
  // which still needs the start. The third argument of addDelimiter() is there for ALL. The tally
  // starts from the value of C, grows by one for a filled receiver and is stored at the end.
  expectInOrder(code, {"char *_src = (char *)_X_v_1;", "int _srcSize = 10;", "int _mvSize;", "int _pointer = 0;",
                       "int _tally = _C_v_4;", "UnStringer _u (_src, _srcSize, &_pointer, &_mvSize);",
                       "_u.addDelimiter (\" \", 1, 1);", "_u.addDelimiter (\",\", 1);", "if (_u.next ()) {",
                       "move ((char *)_Y_v_2, 10, (const char *)_src + _pointer, _mvSize);",
                       "_pointer = _u.getOffset ();", "_tally++;", "_u.getDelimiter (_Z_v_3, 3);",
                       "move0 (_D_v_5, 0x4000000, _u.getCount ());", "if (_u.next ()) {",
                       "move0 (_N_v_6, 0x5020002, (const CobXchar *)_src + _pointer, _mvSize);",
                       "move0 (&_C_v_4, 0x4000000, _tally);"});
}

// Without delimiters each receiver takes its own width; DELIMITER IN gets
// spaces and COUNT IN what the receiver took.
TEST_F(StringStatementsTest, UnstringWithoutDelimitersTakesFixedWidths) {
  const std::string code = translate(
      {"01 X PIC X(10).", "01 A PIC X(3).", "01 S PIC S9(4) SIGN LEADING SEPARATE.", "01 J PIC X(4) JUSTIFIED.",
       "01 DL PIC XX.", "01 CN PIC 99.", "01 P PIC 99."},
      {"UNSTRING X INTO A DELIMITER IN DL COUNT IN CN, S, J POINTER P."});
  // After the first line, which names the file in a directory of random
  // name.
  EXPECT_EQ(code.find("_u", code.find('\n')), std::string::npos) << code;
  // A takes 3 characters; S takes 4, without its separate sign; J takes 4 and is filled by
  // moveJustified. Near the end the width is cut: with P at 9, _pointer is 8 and only 2 of the 10
  // characters are left, so A gets 2. With P at 11 there is nothing left, and _pointer becomes -1
  // so that P is not written back.
  expectInOrder(code, {"int _pointer = integer (SIDI (_P_v_7, 0x2000000)) - 1;", "if (_pointer >= _srcSize)",
                       "_pointer = -1;", "if (_pointer >= 0 && _pointer < _srcSize) {", "_mvSize = 3;",
                       "if (_mvSize > _srcSize - _pointer)", "_mvSize = _srcSize - _pointer;",
                       "_pointer += _mvSize;", "move0 (_DL_v_5, 2, \" \", 1, 1);",
                       "move0 (_CN_v_6, 0x2000000, _mvSize);", "_mvSize = 4;", "move0 (_S_v_3,",
                       "_mvSize = 4;", "moveJustified ((char *)_J_v_4, 4, (const char *)_src + _pointer, _mvSize);",
                       "if (_pointer >= 0) {", "move0 (_P_v_7, 0x2000000, _pointer + 1);"});
}

TEST_F(StringStatementsTest, ExamineIsOneCallIntoTally) {
  const std::string code = translate(
      {"01 X PIC X(10).", "01 N PIC S9(5)."},
      {"EXAMINE X TALLYING ALL \" \".", "EXAMINE X TALLYING LEADING ZERO REPLACING BY SPACE.",
       "EXAMINE X REPLACING FIRST \"A\" BY \"B\".", "EXAMINE N TALLYING UNTIL FIRST \"3\"."},
      true);
  // The compared and replacing characters are passed as single chars, not as text with a length.
  // REPLACING without TALLYING assigns nothing to tally. N is signed, so it is examined through a
  // copy of its five digits.
  expectInOrder(code, {"tally = countAll (_X_v_1, 10, ' ');", "tally = replaceLeading (_X_v_1, 10, '0', ' ');",
                       "replaceFirst (_X_v_1, 10, 'A', 'B');", "CobZchar _tmp_v_0[5];",
                       "tally = countUntilFirst (_src, _srcSize, '3');"});
}

TEST_F(StringStatementsTest, TallyRegisterCountsInlineAndThroughTheEngine) {
  const std::string code = translate({"01 X PIC X(10)."},
                                     {"INSPECT X TALLYING TALLY FOR ALL \"A\".",
                                      "INSPECT X TALLYING TALLY FOR ALL \"A\" ALL \"B\"."},
                                     true);
  // TALLY follows the same rule as other counters: one clause is counted inline and two clauses go
  // through the engine, even for a single counter. Inline it is a plain assignment, while the
  // engine form stores it with move0.
  expectInOrder(code, {"int _tally = tally + countAll (_src, _srcSize, \"A\", 1);", "tally = _tally;",
                       "_insp.doTally ();", "move0 (&tally, 0x9000000, tally + _insp.getTally (0));"});
}

// EXAMINE has no counterpart in cobc: the values follow the rules of
// the statement. REPLACING FIRST leaves TALLY as it was, and a signed
// or decimal item changes through its digits, keeping sign and
// fraction.
TEST_F(StringStatementsTest, ExamineCountsAndReplacesOneCharacter) {
  // The statements build on each other: each EXAMINE sees X as the one before left it. TALLY is
  // moved to the four-digit T before it is displayed, so the output has a fixed width.
  translate({"01 X PIC X(10) VALUE \"00A0B0 A  \".", "01 N PIC S9(5) VALUE -10203.",
             "01 M PIC 9(3)V99 VALUE 100.05.", "01 SHOWN PIC -99999.", "01 SHOWN-M PIC 999.99.",
             "01 T PIC 9(4)."},
            {"EXAMINE X TALLYING ALL \"0\".", "MOVE TALLY TO T.", "DISPLAY \"ALL 0: \" T.",
             "EXAMINE X TALLYING LEADING \"0\".", "MOVE TALLY TO T.", "DISPLAY \"LEADING 0: \" T.",
             "EXAMINE X TALLYING UNTIL FIRST \"B\".", "MOVE TALLY TO T.", "DISPLAY \"UNTIL B: \" T.",
             "EXAMINE X TALLYING UNTIL FIRST \"Q\".", "MOVE TALLY TO T.", "DISPLAY \"UNTIL Q: \" T.",
             "EXAMINE X REPLACING FIRST \"A\" BY \"*\".", "MOVE TALLY TO T.", "DISPLAY \"[\" X \"] \" T.",
             "EXAMINE X TALLYING ALL ZERO REPLACING BY \"o\".", "MOVE TALLY TO T.",
             "DISPLAY \"[\" X \"] \" T.", "EXAMINE X REPLACING ALL SPACE BY \"_\".", "DISPLAY \"[\" X \"]\".",
             "EXAMINE X REPLACING UNTIL FIRST \"B\" BY \"-\".", "DISPLAY \"[\" X \"]\".",
             "EXAMINE N REPLACING ALL \"0\" BY \"9\".", "MOVE N TO SHOWN.", "DISPLAY \"SIGNED: \" SHOWN.",
             "EXAMINE M TALLYING ALL 0 REPLACING BY 1.", "MOVE M TO SHOWN-M.", "MOVE TALLY TO T.",
             "DISPLAY \"DECIMAL: \" SHOWN-M \" \" T."},
            true);
  // X starts with four zeros, two of them leading, and four characters before the B. There is no
  // Q, so UNTIL FIRST counts all 10, and that 10 is still shown after REPLACING FIRST. In M the
  // digits 10005 hold three zeros, so it becomes 111.15 with a tally of 3.
  EXPECT_EQ(run(),
            "ALL 0: 0004\nLEADING 0: 0002\nUNTIL B: 0004\nUNTIL Q: 0010\n[00*0B0 A  ] 0010\n"
            "[oo*oBo A  ] 0004\n[oo*oBo_A__]\n[----Bo_A__]\nSIGNED: -19293\nDECIMAL: 111.15 0003\n");
}

TEST_F(StringStatementsTest, InspectCountsIntoTheTallyRegister) {
  translate({"01 X PIC X(10) VALUE \"AB_AB_A__B\".", "01 T PIC 9(4)."},
            {"MOVE 1 TO TALLY.", "INSPECT X TALLYING TALLY FOR ALL \"A\".", "MOVE TALLY TO T.",
             "DISPLAY \"INLINE: \" T.", "INSPECT X TALLYING TALLY FOR ALL \"B\" ALL \"_\".",
             "MOVE TALLY TO T.", "DISPLAY \"ENGINE: \" T."},
            true);
  // INSPECT adds to TALLY and does not clear it: 1 and three A's make 4, then three B's and four
  // underscores make 11.
  EXPECT_EQ(run(), "INLINE: 0004\nENGINE: 0011\n");
}

}  // namespace
