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
// program's storage.
const char driver[] =
    "#include \"trandle.h\"\n"
    "#define class struct\n"
    "#include \"movetable.h\"\n"
    "#undef class\n"
    "#include <cstdio>\n"
    "#include <cstring>\n"
    "int main () {\n"
    "  cobprog_movetable ();\n"
    "  const char *ws = C_movetable::ws_;\n"
    "  const void *end = memmem (ws, sizeof C_movetable::ws_, \"<#>\", 3);\n"
    "  if (end != 0) fwrite (ws, 1, (const char *) end - ws, stdout);\n"
    "  return 0;\n"
    "}\n";

// Translates base.cbl in dir with zarvoc and builds it with the driver
// into base.run; empty when that worked, else what went wrong.
std::string buildWithDriver(const TempDir& dir, const std::string& base, const std::string& driverText) {
  const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-D", dir.path, dir / (base + ".cbl")}, dir.path);
  if (compiled.status != 0) return compiled.out + compiled.err;
  dir.write("driver.cc", driverText);
  const std::string build = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS +
                            " -std=c++17 -Wall -Werror -fno-strict-aliasing -I" + ZARVO_CORE_DIR + " -I" +
                            dir.path + " " + (dir / (base + ".cc")) + " " + (dir / "driver.cc") + " -o " +
                            (dir / (base + ".run")) + " " + ZARVO_RUNTIME_LIB + " -rdynamic -Wl,-rpath," +
                            ZARVO_RUNTIME_DIR + " 2>" + (dir / "build.err");
  if (std::system(build.c_str()) != 0) return dir.read("build.err") + dir.read(base + ".cc");
  return "";
}

TEST(MoveTableTest, EveryMoveLeavesTheTextCobcLeaves) {
  const MoveTable table = readTable(MOVE_TABLE_CASES);
  ASSERT_GT(table.cases.size(), 0u);
  TempDir dir;
  dir.write("movetable.cbl", program(table));
  ASSERT_EQ(buildWithDriver(dir, "movetable", driver), "");
  const std::string exe = dir / "movetable.run";
  const ProcessResult run = runProcess(exe, {}, dir.path);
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
