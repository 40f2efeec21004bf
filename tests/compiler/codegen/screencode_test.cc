// The code of screen ACCEPT and DISPLAY, read from whole programs that
// zarvoc translates: the moves into and out of a screen, attributes held
// in data items set before every use, the temporary screens of items and
// literals shown with attributes, the accept call with its CURSOR and
// CRT STATUS areas and its exception phrases. The generated files must
// build with g++ -Wall -Werror.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "compile_header.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

// The parts of a test program that differ. Entries of specialNames share one sentence and carry no
// period, since translate closes the paragraph with a single one. Lines of data are written as
// they stand and include their section headers. Each statement of procedure brings its own period
// where its sentence ends.
struct Source {
  std::vector<std::string> specialNames;
  std::vector<std::string> data;
  std::vector<std::string> procedure;
};

// Each test translates a program, cuts out its procedure and compares that text, then may have g++
// check the whole file. buildErrors works on whatever translate handled last, so it must be called
// after it.
class ScreenCodeTest : public ::testing::Test {
 protected:
  // Translates the program; the generated source text, with zarvoc's
  // messages in messages.
  std::string translate(const std::string& id, const Source& source) {
    std::string text;
    // Seven blanks fill the sequence and indicator columns of fixed-format COBOL, so code starts
    // in column 8.
    auto line = [&text](const std::string& code) { text += "       " + code + "\n"; };
    line("IDENTIFICATION DIVISION.");
    line("PROGRAM-ID. " + id + ".");
    // Without entries the whole ENVIRONMENT DIVISION is left out, as no test sets anything else in
    // it.
    if (!source.specialNames.empty()) {
      line("ENVIRONMENT DIVISION.");
      line("CONFIGURATION SECTION.");
      line("SPECIAL-NAMES.");
      for (const std::string& entry : source.specialNames) line("    " + entry);
      line("    .");
    }
    line("DATA DIVISION.");
    for (const std::string& entry : source.data) line(entry);
    line("PROCEDURE DIVISION.");
    // Statements are indented four more places than the paragraph name, so they start in column
    // 12. The positions in the expected messages depend on this layout.
    line("P0.");
    for (const std::string& statement : source.procedure) line("    " + statement);
    const std::string path = dir.write(id + ".cbl", text);
    const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-M", "-D", dir.path, path}, dir.path);
    messages = compiled.err;
    // This is EXPECT because the ASSERT macros need a function returning void. The check also
    // holds for a program with statements that were not translated: those are reported in messages
    // and do not count as errors or warnings.
    EXPECT_NE(compiled.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << compiled.out << compiled.err;
    base = id;
    return dir.read(id + ".cc");
  }

  // The generated procedure of the last program of the text.
  static std::string procedure(const std::string& generated) {
    // Searching from the end finds the last program. Code that precedes its procedure, such as the
    // set-up of screens with literal attributes, is cut off, so that counts of a name see only
    // what the statements generate.
    const size_t start = generated.rfind("::procedure ()");
    return start == std::string::npos ? "" : generated.substr(start);
  }

  // Empty when g++ compiles the last translated program; else its
  // messages and the source.
  std::string buildErrors() {
    // With -fsyntax-only g++ checks the code and its warnings but writes no object file and links
    // nothing. The second include path finds headers generated beside the source.
    const std::string command = std::string(ZARVO_CXX_COMPILER) +
                                " -std=c++17 -Wall -Werror -fno-strict-aliasing -fsyntax-only -I" + ZARVO_CORE_DIR +
                                " -I" + dir.path + " " + (dir / (base + ".cc")) + " 2>" + (dir / "build.err");
    // Tests compare the result with an empty string, so a failure prints the compiler's messages
    // together with the code they refer to.
    if (std::system(command.c_str()) == 0) return "";
    return dir.read("build.err") + "\n---\n" + dir.read(base + ".cc");
  }

  // The search goes on one character after each match, so overlapping matches count as well: "aa"
  // is found twice in "aaa".
  static size_t count(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  }

  // Holds the COBOL source, the generated files and build.err. Googletest makes a new fixture for
  // each test, so programs of different tests do not meet here.
  TempDir dir;
  // The program name, which is also the file name without its extension. It is set by translate
  // and read by buildErrors.
  std::string base;
  // The error output of the last translation, replaced by each call of translate.
  std::string messages;
};

// The form shared by several tests. Generated names end in the entry's place in the data division:
// WS-COLOUR is the fourth entry and becomes _WS_COLOUR_v_4, FORM-SCREEN is the seventh and becomes
// _FORM_SCREEN_v_7. An entry added before them changes the names the tests expect. S-CITY takes
// its colour from an item and S-AGE from a literal, to cover both ways of setting it.
const std::vector<std::string> formData = {
    "WORKING-STORAGE SECTION.",
    "01 WS-NAME PIC X(10).",
    "01 WS-CITY PIC X(8).",
    "01 WS-AGE PIC 99.",
    "01 WS-COLOUR PIC 9.",
    "01 WS-TAB.",
    "   05 WS-ITEM PIC X(4) OCCURS 5.",
    "SCREEN SECTION.",
    "01 FORM-SCREEN.",
    "   05 LINE 2 COLUMN 5 VALUE 'Name:'.",
    "   05 S-NAME LINE 2 COLUMN 12 PIC X(10) FROM WS-NAME.",
    "   05 S-CITY LINE 3 COLUMN 12 PIC X(8) TO WS-CITY",
    "      FOREGROUND-COLOR WS-COLOUR.",
    "   05 S-AGE LINE 4 COLUMN 12 PIC 99 USING WS-AGE",
    "      FOREGROUND-COLOR 4.",
    "   05 S-ITEM LINE 6 COLUMN PLUS 2 PIC X(4) USING WS-ITEM",
    "      OCCURS 5.",
};

// FROM and USING data and VALUE literals go into the screen before the
// accept, an input-only field starts empty (spaces, zeros when numeric),
// and after it the TO and USING fields come out; a table entry moves
// element by element.
TEST_F(ScreenCodeTest, AcceptOfAScreenMovesDataInAndOut) {
  // One field for each direction: S-NAME is only shown, S-CITY and S-N are only entered, S-AGE and
  // S-ITEM do both. The unnamed literal entry is numbered too, as FILLER_8, so S-NAME after it is
  // number 9.
  const std::string code = procedure(translate(
      "MOVES", {{},
                {"WORKING-STORAGE SECTION.", "01 WS-NAME PIC X(4).", "01 WS-CITY PIC X(3).", "01 WS-N PIC 99.",
                 "01 WS-AGE PIC 99.", "01 WS-TAB.", "   05 WS-ITEM PIC X(2) OCCURS 5.", "SCREEN SECTION.",
                 "01 S.", "   05 LINE 1 COLUMN 1 VALUE 'A:'.", "   05 S-NAME PIC X(4) FROM WS-NAME.",
                 "   05 S-CITY PIC X(3) TO WS-CITY.", "   05 S-N PIC 99 TO WS-N.",
                 "   05 S-AGE PIC 99 USING WS-AGE.", "   05 S-ITEM PIC X(2) USING WS-ITEM OCCURS 5."},
                {"ACCEPT S.", "STOP RUN."}}));
  EXPECT_TRUE(contains(code,
                       "  {\n"
                       "    memcpy (FILLER_8, \"A:\", 2);\n"
                       "    memcpy (_S_NAME_v_9, _WS_NAME_v_1, 4);\n"
                       "    memset (_S_CITY_v_10, ' ', 3);\n"
                       "    memcpy (_S_N_v_11, \"00\", 2);\n"
                       "    memcpy (_S_AGE_v_12, _WS_AGE_v_4, 2);\n"
                       "    for (int _s_0 = 1; _s_0 <= 5; _s_0++) {\n"
                       "      memcpy (_S_ITEM_v_13(_s_0), _WS_ITEM_v_6(_s_0), 2);\n"
                       "    }\n"
                       "\n"
                       "    bool _result = scr__S_v_7.accept (1, 1, _S_v_7, 0, 0, 0, 0);\n"
                       "    memcpy (_WS_CITY_v_2, _S_CITY_v_10, 3);\n"
                       "    memcpy (_WS_N_v_3, _S_N_v_11, 2);\n"
                       "    memcpy (_WS_AGE_v_4, _S_AGE_v_12, 2);\n"
                       "    for (int _s_0 = 1; _s_0 <= 5; _s_0++) {\n"
                       "      memcpy (_WS_ITEM_v_6(_s_0), _S_ITEM_v_13(_s_0), 2);\n"
                       "    }\n"
                       "\n"
                       "    (void) _result;\n"
                       "  }\n"))
      << code;
  EXPECT_EQ(buildErrors(), "");
}

TEST_F(ScreenCodeTest, AttributesHeldInItemsAreSetBeforeEveryUse) {
  const std::string code = procedure(
      translate("FORM1", {{}, formData, {"DISPLAY FORM-SCREEN.", "ACCEPT FORM-SCREEN.", "STOP RUN."}}));
  // One match for the DISPLAY and one for the ACCEPT. The item may change between the two
  // statements, so a colour set only once could be out of date.
  EXPECT_EQ(count(code, "scr__S_CITY_v_"), 2u) << code;
  // WS-COLOUR is a single character, so its address is passed, while longer items are arrays and
  // are passed by name.
  EXPECT_TRUE(contains(code, ".setForegroundColor (integer (SIDI (&_WS_COLOUR_v_4, 0x1000000)));")) << code;
  // A colour given by a literal is set once, when storage is initialised.
  EXPECT_EQ(count(code, "scr__S_AGE_v_"), 0u) << code;
  EXPECT_EQ(buildErrors(), "");
}

// Positions, prompts and sizes held in items are set again as well; a
// group has no prompt of its own, its fields inherit it.
TEST_F(ScreenCodeTest, PositionsPromptsAndSizesHeldInItems) {
  // The prompt is declared on the group S, yet the call must go to the field S-X. PLUS WL and - WC
  // cover both relative directions with the distance held in an item.
  const std::string code = procedure(translate(
      "VARS", {{},
               {"WORKING-STORAGE SECTION.", "01 WL PIC 99.", "01 WC PIC 99.", "01 P PIC X.", "01 N PIC 9.",
                "01 X PIC X(5).", "SCREEN SECTION.", "01 S PROMPT P.",
                "   05 S-X LINE PLUS WL COLUMN - WC PIC X(5) TO X SIZE N."},
               {"DISPLAY S.", "STOP RUN."}}));
  // S-X is entered only, so even a DISPLAY fills it with spaces instead of moving X into it. The
  // settings must come before the display call of the group, which shows its fields with them. The
  // one-digit N is read with 0x1000000, the two-digit WL and WC with 0x2000000.
  EXPECT_TRUE(contains(code,
                       "    memset (_S_X_v_7, ' ', 5);\n"
                       "    scr__S_X_v_7.setPrompt (_P_v_3);\n"
                       "    scr__S_X_v_7.setAlteredSize (integer (SIDI (&_N_v_4, 0x1000000)));\n"
                       "    scr__S_X_v_7.setLinePosition (CobolScreen::plusPosition, integer (SIDI (_WL_v_1, 0x2000000)));\n"
                       "    scr__S_X_v_7.setColumnPosition (CobolScreen::minusPosition, integer (SIDI (_WC_v_2, 0x2000000)));\n"
                       "    scr__S_v_6.display (1, 1, _S_v_6);\n"))
      << code;
  EXPECT_EQ(buildErrors(), "");
}

TEST_F(ScreenCodeTest, DisplayOfAScreenShowsItsStorageFromTheCorner) {
  const std::string code =
      procedure(translate("FORM2", {{}, formData, {"DISPLAY FORM-SCREEN.", "STOP RUN."}}));
  // The match includes the closing brace, so the display call is the last thing in the block:
  // unlike an ACCEPT, a DISPLAY moves nothing back to working storage.
  EXPECT_TRUE(contains(code, "    scr__FORM_SCREEN_v_7.display (1, 1, _FORM_SCREEN_v_7);\n  }\n")) << code;
}

TEST_F(ScreenCodeTest, AcceptOfAScreenPassesItsPositionAndTheCursorAndStatusAreas) {
  const std::string code = procedure(translate(
      "FORM3", {{"CURSOR IS WS-CURSOR", "CRT STATUS IS WS-STATUS"},
                [] {
                  // The items go in directly after the section header and become entries 1 and 2.
                  // That moves FORM-SCREEN from number 7 to number 9 in the expected call.
                  std::vector<std::string> data = formData;
                  data.insert(data.begin() + 1, {"01 WS-CURSOR PIC 9(4).", "01 WS-STATUS PIC X(3)."});
                  return data;
                }(),
                {"ACCEPT FORM-SCREEN AT LINE 3 COLUMN 2.", "STOP RUN."}}));
  // The position of the AT phrase replaces the default 1, 1. Each area is followed by its length
  // in characters, 4 for PIC 9(4) and 3 for PIC X(3).
  EXPECT_TRUE(contains(code, "    bool _result = scr__FORM_SCREEN_v_9.accept (3, 2, _FORM_SCREEN_v_9, "
                             "_WS_CURSOR_v_1, 4, _WS_STATUS_v_2, 3);\n"))
      << code;
  // Nothing reads the result without exception phrases.
  EXPECT_TRUE(contains(code, "    (void) _result;\n  }\n")) << code;
  // The cast to void matters here: without it the unused _result would be a warning, which -Werror
  // turns into an error.
  EXPECT_EQ(buildErrors(), "");
}

// The exception phrases test the result of the accept call.
TEST_F(ScreenCodeTest, ExceptionPhrasesTestTheResult) {
  // The phrases written after ACCEPT, and the end of the generated block they must lead to.
  struct Case {
    const char* phrases;
    const char* test;
  };
  // A result other than zero is the exception. With NOT ON EXCEPTION alone the test is turned
  // round to == 0, so no empty branch is generated.
  const Case cases[] = {
      {"ON EXCEPTION STOP RUN", "    if (_result != 0) {\n      stopRun (returnCode);\n    }\n  }\n"},
      {"ON EXCEPTION STOP RUN NOT ON EXCEPTION GOBACK",
       "    if (_result != 0) {\n      stopRun (returnCode);\n    } else {\n      return;\n    }\n  }\n"},
      {"NOT ON EXCEPTION STOP RUN", "    if (_result == 0) {\n      stopRun (returnCode);\n    }\n  }\n"},
  };
  // Gives every case its own program and file name, EXC1 to EXC3.
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrases);
    const std::string code = procedure(translate(
        "EXC" + std::to_string(++number),
        {{}, formData, {"ACCEPT FORM-SCREEN", std::string(c.phrases), "END-ACCEPT.", "GOBACK."}}));
    EXPECT_TRUE(contains(code, c.test)) << code;
    // With a phrase the result is read by the if statement, so the cast would be superfluous.
    EXPECT_FALSE(contains(code, "(void) _result")) << code;
  }
}

TEST_F(ScreenCodeTest, DisplayOfItemsContinuesAfterTheFirstOperand) {
  // The AT and WITH phrases are written once, after the last operand, but the colour applies to
  // all three operands.
  const std::string code = procedure(
      translate("ITEMS", {{},
                          {"WORKING-STORAGE SECTION.", "01 A PIC X(3).", "01 B PIC 9(2)."},
                          {"DISPLAY A B 'Z' AT LINE 5 COLUMN 10 WITH FOREGROUND-COLOR 2.", "STOP RUN."}}));
  // Only the first operand gets the position 5, 10. The others pass 0, 0, which stands for
  // continuing where the previous one ended. The literal has no picture, so its screen gets a size
  // and a colour but no setPicProg.
  EXPECT_TRUE(contains(code,
                       "  {\n"
                       "    CobolScreenItem scr_0;\n"
                       "    scr_0.setSize (3);\n"
                       "    scr_0.setForegroundColor (2);\n"
                       "    scr_0.setPicProg (CobolScreen::ioInOut, \"\\203\\017\", CobolScreen::ftX, 0x0);\n"
                       "    scr_0.display (5, 10, _A_v_1);\n"
                       "    CobolScreenItem scr_1;\n"
                       "    scr_1.setSize (2);\n"
                       "    scr_1.setForegroundColor (2);\n"
                       "    scr_1.setPicProg (CobolScreen::ioInOut, \"\\202\\r\", CobolScreen::ftZ, 0x2000000);\n"
                       "    scr_1.display (0, 0, _B_v_2);\n"
                       "    CobolScreenItem scr_2;\n"
                       "    scr_2.setSize (1);\n"
                       "    scr_2.setForegroundColor (2);\n"
                       "    scr_2.display (0, 0, \"Z\");\n"
                       "  }\n"))
      << code;
  EXPECT_EQ(buildErrors(), "");
}

// A group gets a group screen and one item screen per elementary item,
// each with the attributes; only the items know a picture.
TEST_F(ScreenCodeTest, DisplayOfAGroupBuildsOneScreenPerItem) {
  const std::string code = procedure(translate(
      "GROUPS", {{},
                {"WORKING-STORAGE SECTION.", "01 G.", "   05 G1 PIC X(2).", "   05 G2 PIC X OCCURS 3."},
                {"DISPLAY G WITH HIGHLIGHT.", "STOP RUN."}}));
  // The group's size is 5: two characters of G1 and three times one of G2. The item screen of G2
  // keeps the size of one occurrence and gets the repetition from setOccurs. Sub-screens are
  // handed over by address, so they are declared in the same block as the group and still exist
  // when it is displayed. Without an AT phrase the display starts at 1, 1.
  EXPECT_TRUE(contains(code,
                       "  {\n"
                       "    CobolScreenGroup scr_0;\n"
                       "    scr_0.setSize (5);\n"
                       "    CobolScreenItem scr_1;\n"
                       "    scr_1.setSize (2);\n"
                       "    scr_1.setHighlight ();\n"
                       "    scr_1.setPicProg (CobolScreen::ioInOut, \"\\202\\017\", CobolScreen::ftX, 0x0);\n"
                       "    scr_0.addSubScreen (&scr_1);\n"
                       "    CobolScreenItem scr_2;\n"
                       "    scr_2.setSize (1);\n"
                       "    scr_2.setHighlight ();\n"
                       "    scr_2.setPicProg (CobolScreen::ioInOut, \"\\017\", CobolScreen::ftX, 0x0);\n"
                       "    scr_2.setOccurs (3);\n"
                       "    scr_0.addSubScreen (&scr_2);\n"
                       "    scr_0.display (1, 1, _G_v_1);\n"
                       "  }\n"))
      << code;
  EXPECT_EQ(buildErrors(), "");
}

// The field type follows the picture: a date mask with "/" is edited
// position by position, as an alphanumeric-edited field.
TEST_F(ScreenCodeTest, AcceptOfAnItemEditsByThePicturesFieldType) {
  struct Case {
    const char* picture;
    const char* type;
  };
  // Sign and implied decimal point take no part in editing, so S9(3)V9 stays a plain numeric
  // field, while the Z and the real point of ZZ9.99 make it numeric-edited.
  const Case cases[] = {{"99/99/99", "CobolScreen::ftAE"}, {"XX/XX", "CobolScreen::ftAE"},
                        {"AAA", "CobolScreen::ftA"},       {"ZZ9.99", "CobolScreen::ftNE"},
                        {"S9(3)V9", "CobolScreen::ftZ"},   {"X(4)", "CobolScreen::ftX"}};
  int number = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.picture);
    const std::string code = procedure(translate(
        "PIC" + std::to_string(++number),
        {{}, {"WORKING-STORAGE SECTION.", std::string("01 D PIC ") + c.picture + "."},
         {"ACCEPT D AT LINE 2 COLUMN 3 WITH REVERSE-VIDEO.", "STOP RUN."}}));
    // The type is searched with the commas around it, since ftA alone would also be found in ftAE.
    EXPECT_TRUE(contains(code, std::string(", ") + c.type + ", 0x")) << code;
    EXPECT_TRUE(contains(code, "    bool _result = scr_0.accept (2, 3, _D_v_1, 0, 0, 0, 0);\n")) << code;
  }
  // Checks the program translated last, PIC6 with the picture X(4).
  EXPECT_EQ(buildErrors(), "");
}

// A binary or packed item would show its raw bytes and take typed
// characters into binary storage: such a statement is reported and stops
// the program when it is reached.
TEST_F(ScreenCodeTest, ItemsWithoutCharactersAreNotShown) {
  // In both statements only one part is unsuitable: the literal 'N' and the field G1 could be
  // shown by themselves.
  const std::string code = procedure(translate(
      "BINS", {{},
                 {"WORKING-STORAGE SECTION.", "01 N PIC S9(4) COMP.", "01 G.", "   05 G1 PIC X.",
                  "   05 G2 PIC 9(3) COMP-3."},
                 {"DISPLAY 'N' N AT LINE 1 COLUMN 1.", "ACCEPT G WITH HIGHLIGHT.", "STOP RUN."}}));
  // The whole error output is compared, so nothing else may be reported. The DISPLAY is the
  // eleventh line translate writes and starts in column 12, hence 11(12).
  EXPECT_EQ(messages, dir / "BINS.cbl: Not translated at 11(12):Cobol::DisplayCrt not yet implemented in "
                            "Clip* c(Cobol::ProcedureStatement*)\n" +
                            dir / "BINS.cbl: Not translated at 12(12):Cobol::AcceptCrt not yet implemented in "
                                  "Clip* c(Cobol::ProcedureStatement*)\n");
  // The argument is the source line of the statement.
  EXPECT_TRUE(contains(code, "  unimplemented (11);\n")) << code;
  // The literal before N gets no screen either: a statement is translated completely or not at
  // all.
  EXPECT_FALSE(contains(code, "scr_0")) << code;
}

// Temporary screens are numbered through the whole file: statements and
// programs do not start again from 0.
TEST_F(ScreenCodeTest, TemporariesAreNumberedWithoutGapsAcrossPrograms) {
  // Written out by hand because translate builds a single program. PROG-A needs three temporaries,
  // two for the operands of its DISPLAY and one for its ACCEPT, so PROG-B must go on with scr_3.
  const std::string text = "       IDENTIFICATION DIVISION.\n"
                           "       PROGRAM-ID. PROG-A.\n"
                           "       DATA DIVISION.\n"
                           "       WORKING-STORAGE SECTION.\n"
                           "       01 A PIC X(3).\n"
                           "       PROCEDURE DIVISION.\n"
                           "           DISPLAY A 'B' WITH BLINK.\n"
                           "           ACCEPT A WITH UNDERLINE.\n"
                           "           GOBACK.\n"
                           "       END PROGRAM PROG-A.\n"
                           "       IDENTIFICATION DIVISION.\n"
                           "       PROGRAM-ID. PROG-B.\n"
                           "       PROCEDURE DIVISION.\n"
                           "           DISPLAY 'C' WITH UNDERLINE.\n"
                           "           GOBACK.\n"
                           "       END PROGRAM PROG-B.\n";
  const ProcessResult compiled =
      runProcess(ZARVOC_PATH, {"-D", dir.path, dir.write("two.cbl", text)}, dir.path);
  // A test body returns void, so ASSERT can stop here before output of a failed translation is
  // read.
  ASSERT_NE(compiled.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << compiled.out << compiled.err;
  const std::string generated = dir.read("two.cc");
  size_t at = 0;
  // Each search starts at the previous match, so the names must also appear in this order.
  for (const char* name : {"scr_0.display", "scr_1.display", "scr_2.accept", "scr_3.display"}) {
    const size_t next = generated.find(name, at);
    ASSERT_NE(next, std::string::npos) << name << "\n" << generated;
    at = next;
  }
  // Four operands use the numbers 0 to 3; a further one would mean a temporary too many.
  EXPECT_FALSE(contains(generated, "scr_4")) << generated;
}

}  // namespace
