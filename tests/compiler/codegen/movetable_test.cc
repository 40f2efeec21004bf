// The move table: one program moves into every item of a record through
// MOVE, MOVE CORRESPONDING, SET and INITIALIZE, from items of every
// usage with VALUE clauses; a driver prints the record after the program
// ran, and each item's text must be the one cobc's build prints.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_process.h"
#include "temp_dir.h"

namespace {

struct MoveCase {
  int line;
  std::string receiving;   // what follows "05 Rn"
  std::string statements;  // "@" is the receiving item
  std::string expected;
};

struct MoveTable {
  std::vector<std::string> sources;
  std::vector<MoveCase> cases;
};

std::string trimmed(const std::string& text) {
  const size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

MoveTable readTable(const std::string& path) {
  MoveTable table;
  std::ifstream in(path);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("SOURCE ", 0) == 0) {
      table.sources.push_back(line.substr(7));
      continue;
    }
    const size_t first = line.find(" | ");
    const size_t second = line.find(" | ", first + 3);
    table.cases.push_back({number, trimmed(line.substr(0, first)),
                           trimmed(line.substr(first + 3, second - first - 3)), line.substr(second + 3)});
  }
  return table;
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size()) {
    parts.push_back(text.substr(start, at - start));
  }
  parts.push_back(text.substr(start));
  return parts;
}

std::string replaced(std::string text, char placeholder, const std::string& by) {
  for (size_t at; (at = text.find(placeholder)) != std::string::npos;) text.replace(at, 1, by);
  return text;
}

// The program: RESULTS holds the receiving items, each followed by a
// "|", and ends with "<#>"; the sending items come after it.
std::string program(const MoveTable& table) {
  std::ostringstream out;
  out << "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. MOVETABLE.\n"
         "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n       01 RESULTS.\n";
  int n = 0;
  for (const MoveCase& c : table.cases) {
    std::vector<std::string> entries = split(c.receiving, ". ");
    std::string first = trimmed(entries[0][0] == '.' ? entries[0].substr(1) : entries[0]);
    out << "           05 R" << ++n << (first.empty() ? "" : " ") << first << ".\n";
    for (size_t i = 1; i < entries.size(); ++i) out << "              " << trimmed(entries[i]) << ".\n";
    out << "           05 FILLER PIC X VALUE '|'.\n";
  }
  out << "           05 FILLER PIC X(3) VALUE '<#>'.\n";
  for (const std::string& source : table.sources) out << "       " << source << "\n";
  out << "       PROCEDURE DIVISION.\n";
  n = 0;
  for (const MoveCase& c : table.cases) {
    ++n;
    for (const std::string& statement : split(c.statements, ";")) {
      out << "           " << replaced(trimmed(statement), '@', "R" + std::to_string(n)) << ".\n";
    }
  }
  out << "           GOBACK.\n";
  return out.str();
}

// Opens the class for the driver, which prints the record from the
// program's storage: the start of ws_, or the record's own structure
// under split working storage.
std::string driverText(bool split) {
  return std::string(
             "#include \"trandle.h\"\n"
             "#define class struct\n"
             "#include \"movetable.h\"\n"
             "#undef class\n"
             "#include <cstdio>\n"
             "#include <cstring>\n"
             "int main () {\n"
             "  cobprog_movetable ();\n") +
         (split ? "  const char *ws = (const char *) &C_movetable::_RESULTS_v_1;\n"
                  "  const size_t size = sizeof C_movetable::_RESULTS_v_1;\n"
                : "  const char *ws = C_movetable::ws_;\n"
                  "  const size_t size = sizeof C_movetable::ws_;\n") +
         "  const void *end = memmem (ws, size, \"<#>\", 3);\n"
         "  if (end != 0) fwrite (ws, 1, (const char *) end - ws, stdout);\n"
         "  return 0;\n"
         "}\n";
}

// Translates base.cbl in dir with zarvoc and builds it with the driver
// into base.run; empty when that worked, else what went wrong.
std::string buildWithDriver(const TempDir& dir, const std::string& base, const std::string& driver,
                            std::vector<std::string> options = {}) {
  options.insert(options.end(), {"-D", dir.path, dir / (base + ".cbl")});
  const ProcessResult compiled = runProcess(ZARVOC_PATH, options, dir.path);
  if (compiled.status != 0) return compiled.out + compiled.err;
  dir.write("driver.cc", driver);
  const std::string build = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS +
                            " -std=c++17 -Wall -Werror -fno-strict-aliasing -I" + ZARVO_CORE_DIR + " -I" +
                            dir.path + " " + (dir / (base + ".cc")) + " " + (dir / "driver.cc") + " -o " +
                            (dir / (base + ".run")) + " " + ZARVO_RUNTIME_LIB + " -rdynamic -Wl,-rpath," +
                            ZARVO_RUNTIME_DIR + " 2>" + (dir / "build.err");
  if (std::system(build.c_str()) != 0) return dir.read("build.err") + dir.read(base + ".cc");
  return "";
}

class MoveTableTest : public ::testing::TestWithParam<bool> {};

TEST_P(MoveTableTest, EveryMoveLeavesTheTextCobcLeaves) {
  const bool splitStorage = GetParam();
  const MoveTable table = readTable(MOVE_TABLE_CASES);
  ASSERT_GT(table.cases.size(), 0u);
  TempDir dir;
  dir.write("movetable.cbl", program(table));
  std::vector<std::string> options;
  if (splitStorage) options.push_back("-fsplit-working-storage");
  ASSERT_EQ(buildWithDriver(dir, "movetable", driverText(splitStorage), options), "");
  const ProcessResult run = runProcess(dir / "movetable.run", {}, dir.path);
  ASSERT_EQ(run.status, 0) << run.err;
  std::vector<std::string> values = split(run.out, "|");
  values.pop_back();  // after the last item's "|"
  ASSERT_EQ(values.size(), table.cases.size()) << run.out;
  for (size_t i = 0; i < values.size(); ++i) {
    const MoveCase& c = table.cases[i];
    EXPECT_EQ("[" + values[i] + "]", "[" + c.expected + "]")
        << "movetable.cases line " << c.line << ": " << c.statements;
  }
}

INSTANTIATE_TEST_SUITE_P(Layouts, MoveTableTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return info.param ? "SplitWorkingStorage" : "CommonWorkingStorage";
                         });

// Two programs share an EXTERNAL record with VALUE clauses: the block
// gets its initial values once, from the program that creates it; the
// other program sees what the first stored, and a CANCEL of either keeps
// the shared contents.
TEST(ExternalRecordTest, ValuesAreStoredOnceAndCancelKeepsTheSharedContents) {
  const std::string record =
      "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
      "       01 W-EXT EXTERNAL.\n"
      "          05 E1 PIC X(4) VALUE 'INIT'.\n"
      "          05 E2 PIC X(4) VALUE 'INIT'.\n"
      "       01 OWN PIC X(2) VALUE 'OK'.\n"
      "       01 W-TWO EXTERNAL PIC X(3) VALUE 'TWO'.\n"
      "       PROCEDURE DIVISION.\n";
  TempDir dir;
  dir.write("shared.cbl", "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PROGA.\n" + record +
                              "           MOVE 'SETA' TO E1.\n           GOBACK.\n       END PROGRAM PROGA.\n"
                              "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PROGB.\n" + record +
                              "           MOVE E1 TO E2.\n           GOBACK.\n       END PROGRAM PROGB.\n");
  const char sharedDriver[] =
      "#include \"shared.h\"\n"
      "#include <cstdio>\n"
      "extern \"C\" void cobprog_proga_Cancel ();\n"
      "extern \"C\" void cobprog_progb_Cancel ();\n"
      "static void show () {\n"
      "  fwrite (CobolProgram::getExternal (\"W_EXT\", 8), 1, 8, stdout);\n"
      "  fwrite (CobolProgram::getExternal (\"W_TWO\", 3), 1, 3, stdout);\n"
      "  fputc ('\\n', stdout);\n"
      "}\n"
      "int main () {\n"
      "  cobprog_proga (); show ();\n"
      "  cobprog_progb (); show ();\n"
      "  cobprog_proga_Cancel (); cobprog_progb_Cancel (); show ();\n"
      "  cobprog_progb (); show ();\n"
      "  return 0;\n"
      "}\n";
  ASSERT_EQ(buildWithDriver(dir, "shared", sharedDriver), "");
  const ProcessResult run = runProcess(dir / "shared.run", {}, dir.path);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "SETAINITTWO\nSETASETATWO\nSETASETATWO\nSETASETATWO\n");
}

}  // namespace

namespace {

// The screen objects are set up when storage is initialised: positions
// given by literals, the column a LINE alone implies, the subordinates
// in order after their group's own calls.
TEST(ScreenSetUpTest, InitializeWsSetsUpEveryScreenEntry) {
  TempDir dir;
  dir.write("screens.cbl",
            "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. SCREENS.\n"
            "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
            "       01 N PIC 99 VALUE 4.\n       01 NAME-IN PIC X(10).\n"
            "       SCREEN SECTION.\n"
            "       01 MAIN-SCREEN BLANK SCREEN.\n"
            "          05 LINE 3 VALUE 'NAME:'.\n"
            "          05 LINE PLUS 2 COLUMN 10 PIC X(10) USING NAME-IN.\n"
            "          05 LINE N PIC X(10) FROM NAME-IN HIGHLIGHT.\n"
            "       PROCEDURE DIVISION.\n           GOBACK.\n");
  ASSERT_EQ(buildWithDriver(dir, "screens", "int main () { return 0; }\n"), "");
  const std::string code = dir.read("screens.cc");
  const std::string expected =
      "  scr__MAIN_SCREEN_v_3.setSize (25);\n"
      "  scr__MAIN_SCREEN_v_3.setBlankScreen ();\n"
      "  scr__MAIN_SCREEN_v_3.addSubScreen (&scr_FILLER_4);\n"
      "  scr_FILLER_4.setSize (5);\n"
      "  scr_FILLER_4.setLinePosition (CobolScreen::absolutePosition, 3);\n"
      "  scr_FILLER_4.setColumnPosition (CobolScreen::absolutePosition, 1);\n"
      "  memcpy (FILLER_4, \"NAME:\", 5);\n"
      "  scr__MAIN_SCREEN_v_3.addSubScreen (&scr_FILLER_5);\n"
      "  scr_FILLER_5.setSize (10);\n"
      "  scr_FILLER_5.setLinePosition (CobolScreen::plusPosition, 2);\n"
      "  scr_FILLER_5.setColumnPosition (CobolScreen::absolutePosition, 10);\n"
      "  scr_FILLER_5.setPicProg (CobolScreen::ioInOut, \"\\212\\017\", CobolScreen::ftX, 0x0);\n"
      "  scr__MAIN_SCREEN_v_3.addSubScreen (&scr_FILLER_6);\n"
      "  scr_FILLER_6.setSize (10);\n"
      "  scr_FILLER_6.setColumnPosition (CobolScreen::absolutePosition, 1);\n"
      "  scr_FILLER_6.setHighlight ();\n"
      "  scr_FILLER_6.setPicProg (CobolScreen::ioOut, \"\\212\\017\", CobolScreen::ftX, 0x0);\n"
      "}\n";
  EXPECT_NE(code.find(expected), std::string::npos) << code;
}

}  // namespace

namespace {

// SPACE has no value a number can hold: an error of the source file,
// counted in the summary, and the compiler's status is 1.
TEST(MoveDiagnosticsTest, SpaceIntoANumericItemIsAnError) {
  TempDir dir;
  const std::string source = dir.write("badmove.cbl",
                                       "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. BADMOVE.\n"
                                       "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
                                       "       01 N PIC 9(4).\n       01 X PIC X(4).\n"
                                       "       PROCEDURE DIVISION.\n"
                                       "           MOVE SPACE TO X.\n"
                                       "           MOVE SPACE TO N.\n"
                                       "           GOBACK.\n");
  const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-D", dir.path, source}, dir.path);
  EXPECT_EQ(compiled.err, source + ": Error at 9(17):Figurative constant SPACE moved to numeric item 'N'\n");
  EXPECT_NE(compiled.out.find("1 ERROR; "), std::string::npos) << compiled.out;
  EXPECT_EQ(compiled.status, 1);
}

// A constant too large for its item is a valid MOVE that cuts it, and a
// relation with it moves nothing: zarvoc prints nothing of either but,
// under -W, a warning at the MOVE that the summary counts. The status
// stays 0 and the item gets the digits kept.
TEST(MoveDiagnosticsTest, ConstantThatDoesNotFitIsWarnedOfUnderWOnly) {
  TempDir dir;
  const std::string source = dir.write("bigmove.cbl",
                                       "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. BIGMOVE.\n"
                                       "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
                                       "       01 D PIC 9V9.\n"
                                       "       01 S PIC S9V99 SIGN LEADING SEPARATE.\n"
                                       "       PROCEDURE DIVISION.\n"
                                       "           MOVE 12 TO D.\n"
                                       "           MOVE -345 TO S.\n"
                                       "           IF D = 12 OR D < 123 OR S NOT = -345 DISPLAY 'Y'.\n"
                                       "           GOBACK.\n");
  const ProcessResult quiet = runProcess(ZARVOC_PATH, {"-D", dir.path, source}, dir.path);
  EXPECT_EQ(quiet.err, "");
  EXPECT_NE(quiet.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << quiet.out;
  EXPECT_EQ(quiet.status, 0);
  EXPECT_NE(dir.read("bigmove.cc").find("memcpy (_D_v_1, \"20\", 2);"), std::string::npos) << dir.read("bigmove.cc");

  const ProcessResult warned = runProcess(ZARVOC_PATH, {"-W", "-D", dir.path, source}, dir.path);
  EXPECT_EQ(warned.err, source + ": warning at 8(23):Numeric literal 12 is cut to the digit positions of D\n" +
                            source + ": warning at 9(25):Numeric literal -345 is cut to the digit positions of S\n");
  EXPECT_NE(warned.out.find("NO ERRORS; 2 WARNINGS; "), std::string::npos) << warned.out;
  EXPECT_EQ(warned.status, 0);
}

// A constant beyond the P positions of its item is a valid move that
// keeps the digits the positions hold: no message when it is translated
// nor when it runs, in a MOVE or a comparison.
TEST(MoveDiagnosticsTest, ScaledItemsTakeConstantsWithoutAMessage) {
  TempDir dir;
  const std::string source = dir.write(
      "pscaled.cbl",
      "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. PSCALED.\n"
      "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
      "       01 LEAD PIC PPP999.\n"
      "       01 POINT PIC VPPP9.\n"
      "       01 SIGNED PIC SVPPP99 SIGN LEADING SEPARATE.\n"
      "       01 TRAIL PIC 999PPP VALUE 7.\n"
      "       01 SHOWN PIC 9.9(6).\n"
      "       PROCEDURE DIVISION.\n"
      "           MOVE 7 TO LEAD POINT.\n"
      "           MOVE -7 TO SIGNED.\n"
      "           MOVE LEAD TO SHOWN. DISPLAY SHOWN.\n"
      "           MOVE POINT TO SHOWN. DISPLAY SHOWN.\n"
      "           MOVE SIGNED TO SHOWN. DISPLAY SHOWN.\n"
      "           MOVE TRAIL TO SHOWN. DISPLAY SHOWN.\n"
      "           IF LEAD = 7 DISPLAY 'EQUAL' ELSE DISPLAY 'NOT EQUAL'.\n"
      "           GOBACK.\n");
  const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-D", dir.path, source}, dir.path);
  EXPECT_EQ(compiled.err, "");
  EXPECT_EQ(compiled.status, 0) << compiled.out;
  ASSERT_EQ(buildWithDriver(dir, "pscaled", "#include \"pscaled.h\"\nint main () { cobprog_pscaled (); }\n"), "");
  const ProcessResult run = runProcess(dir / "pscaled.run", {}, dir.path);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, "0.000000\n0.000000\n0.000000\n0.000000\nNOT EQUAL\n");
  EXPECT_EQ(run.status, 0);
}

// SET TO FALSE moves the FALSE value of the level-88 entry; a condition
// name without one is an error where it is named, never dropped without
// a word.
TEST(MoveDiagnosticsTest, SetConditionToFalseNeedsAFalseValue) {
  TempDir dir;
  const auto program = [](const char* entry) {
    return std::string(
               "       IDENTIFICATION DIVISION.\n       PROGRAM-ID. SETFALSE.\n"
               "       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n"
               "       01 S PIC X.\n           88 S-ON VALUE 'Y'") +
           entry +
           ".\n"
           "       PROCEDURE DIVISION.\n"
           "           SET S-ON TO FALSE.\n"
           "           GOBACK.\n";
  };
  const std::string source = dir.write("setfalse.cbl", program(""));
  const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-D", dir.path, source}, dir.path);
  EXPECT_EQ(compiled.err, source + ": Error at 8(16):Condition name S-ON has no FALSE value\n");
  EXPECT_EQ(compiled.status, 1);
  const std::string withFalse = dir.write("withfalse.cbl", program(" FALSE 'N'"));
  const ProcessResult generated = runProcess(ZARVOC_PATH, {"-D", dir.path, withFalse}, dir.path);
  EXPECT_EQ(generated.err, "");
  EXPECT_EQ(generated.status, 0);
  EXPECT_NE(dir.read("withfalse.cc").find("_S_v_1 = 'N';"), std::string::npos) << dir.read("withfalse.cc");
}

}  // namespace
