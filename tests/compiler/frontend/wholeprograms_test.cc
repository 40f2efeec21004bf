// Whole programs that read and write sequential, line sequential,
// relative and indexed files, sort and merge, work on strings and show
// screens, compute and move data, print through the report writer and
// exchange messages: each parses without a message, but for the
// warnings of constructs accepted and not honoured, division by
// division in the process and through zarvoc -N. The programs are plain
// COBOL that other compilers accept as well, except the one with the
// communication section, which few compilers still support. Invalid
// fragments, each put into a small valid program, give exactly their
// diagnostics.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

const std::string zarvoc = ZARVOC_PATH;
const std::string corpusDir = CORPUS_DIR;

const char* const programs[] = {"seqfiles.cbl",    "keyedfiles.cbl",  "sortmerge.cbl",
                                "screens.cbl",     "strings.cbl",     "salesreport.cbl",
                                "payroll.cbl",     "inventory.cbl",   "customer.cbl",
                                "messages.cbl"};

// The reference compiler does not know the communication section.
const char* const onlyForUs[] = {"messages.cbl"};

// The warnings of constructs that are accepted but not honoured, which
// some programs use: "line(column):text" one a line.
std::string notHonouredIn(const std::string& program) {
  if (program == "seqfiles.cbl" || program == "inventory.cbl") {
    const char* place = program == "seqfiles.cbl" ? "53(12)" : "97(37)";
    return std::string(place) + ":CLOSE WITH LOCK is accepted but not honoured: the file may be opened again in this run\n";
  }
  if (program == "salesreport.cbl") {
    return "15(52):PROGRAM COLLATING SEQUENCE is accepted but not honoured: comparisons, SORT and MERGE use the "
           "native character order\n";
  }
  return "";
}

// Those warnings as the parser prints them for the file at path.
std::string warningsOf(const std::string& path, const std::string& program) {
  std::string all;
  const std::string lines = notHonouredIn(program);
  for (size_t at = 0; at < lines.size();) {
    const size_t end = lines.find('\n', at);
    all += path + ": warning at " + lines.substr(at, end + 1 - at);
    at = end + 1;
  }
  return all;
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// The four divisions of one program parsed in order, each with the
// headers of the divisions after it as resumption points; what the
// parsers printed, and whether the whole source was read.
struct DivisionsRun {
  std::string messages;
  bool allRead = false;
  std::set<std::string> statementClasses;  // of the procedure division's nodes
};

DivisionsRun parseDivisions(const std::string& path) {
  CobolParser parser(new CobolFileInputBox(path.c_str()));
  parser.whiteSpace();
  CapturedOutput output;
  TreeNode* trees[5] = {};
  SyntaxNode* procedureDivision = nullptr;
  {
    std::optional<DivisionRecovery> procedure(std::in_place, &parser, "PROCEDURE");
    std::optional<DivisionRecovery> data(std::in_place, &parser, "DATA");
    std::optional<DivisionRecovery> environment(std::in_place, &parser, "ENVIRONMENT");
    // The division header and PROGRAM-ID, as the program parser reads
    // them before the paragraphs of the division.
    parser.optionalReserved("IDENTIFICATION");
    parser.requiredReserved("DIVISION");
    parser.requiredDot();
    trees[4] = parser.parseProgramId();
    trees[0] = parser.parseIdentificationDivision();
    environment.reset();
    trees[1] = parser.parseEnvironmentDivision();
    data.reset();
    trees[2] = parser.parseDataDivision();
    procedure.reset();
    procedureDivision = parser.parseProcedureDivision();
    trees[3] = procedureDivision;
  }
  DivisionsRun run;
  run.allRead = *parser.lastToken() == 0;
  run.messages = output.text();
  for (SyntaxNode* node = procedureDivision; node != nullptr;
       node = node->getNextDeepLimited(procedureDivision)) {
    run.statementClasses.insert(node->getClassName());
  }
  for (TreeNode* tree : trees) TreeNode::deleteTree(tree);
  return run;
}

class CorpusTest : public ::testing::TestWithParam<const char*> {
 protected:
  std::string path() const { return corpusDir + "/" + GetParam(); }
  TempDir dir;
};

TEST_P(CorpusTest, DivisionsParseWithoutMessages) {
  const DivisionsRun run = parseDivisions(path());
  EXPECT_EQ(run.messages, warningsOf(path(), GetParam()));
  EXPECT_TRUE(run.allRead);
}

TEST_P(CorpusTest, ZarvocFindsNoErrors) {
  const ProcessResult result =
      runProcess(zarvoc, {"-p", dir.makeDir("no-plugins"), "-N", path()}, dir.path);
  const std::string warnings = warningsOf(path(), GetParam());
  EXPECT_EQ(result.err, warnings);
  EXPECT_EQ(result.out, std::string("\nzarvoc COBOL compiler version 2004.1.0 (") + Cobol::version + ")\n\nNO ERRORS; " +
                            (warnings.empty() ? "NO WARNINGS" : "1 WARNING") + "; \n");
  EXPECT_EQ(result.status, 0);
}

// What we accept must be COBOL that the reference compiler accepts as
// well.
TEST_P(CorpusTest, IsValidForTheReferenceCompiler) {
  for (const char* ours : onlyForUs) {
    if (std::string(ours) == GetParam()) GTEST_SKIP() << "not supported by the reference";
  }
  if (std::system("command -v cobc > /dev/null 2>&1") != 0) GTEST_SKIP() << "no cobc";
  const ProcessResult result = runProcess("/bin/sh", {"-c", "cobc -fsyntax-only '" + path() + "'"});
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

INSTANTIATE_TEST_SUITE_P(Programs, CorpusTest, ::testing::ValuesIn(programs),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           std::string name = info.param;
                           return name.substr(0, name.find('.'));
                         });

// The screen of the screen section is shown and accepted as a screen.
TEST(CorpusScreens, DisplayAndAcceptOfTheScreen) {
  const DivisionsRun run = parseDivisions(corpusDir + "/screens.cbl");
  EXPECT_EQ(run.statementClasses.count("Cobol::DisplayScreen"), 1u);
  EXPECT_EQ(run.statementClasses.count("Cobol::AcceptScreen"), 1u);
}

// The harness sees what the parsers report: the sort program with a
// PREVIOUS on a line sequential file and a SORT of an FD.
TEST(CorpusHarness, ReportsOfTheStatementParsersComeThrough) {
  std::string source = contentsOf(corpusDir + "/sortmerge.cbl");
  const std::string read = "READ RAW-DATA\n";
  const std::string sort = "SORT WORK-FILE ASCENDING";
  ASSERT_NE(source.find(read), std::string::npos);
  ASSERT_NE(source.find(sort), std::string::npos);
  source.replace(source.find(read), read.size(), "READ RAW-DATA PREVIOUS\n");
  source.replace(source.find(sort), sort.size(), "SORT RAW-DATA ASCENDING");
  TempDir dir;
  const DivisionsRun run = parseDivisions(dir.write("broken.cbl", source));
  EXPECT_NE(run.messages.find("The PREVIOUS clause is not allowed for this file"),
            std::string::npos)
      << run.messages;
  EXPECT_NE(run.messages.find("SORT statement is only allowed on a Sort-Merge file"),
            std::string::npos)
      << run.messages;
}

// ---------------------------------------------------------------------
// Invalid fragments

// Where a fragment goes in the program around it.
enum Place {
  workingStorage,  // entries after the items A, B, C and N and the table T
  fileSection,     // in place of the FD of F
  communication,   // CDs after the CD C1
  report,          // the body of a report section
  screen,          // the body of a screen section
  statements,      // statements of the paragraph MAIN-PARA
  paragraphs,      // paragraphs after MAIN-PARA
};

struct FragmentCase {
  const char* name;
  Place place;
  std::vector<std::string> fragment;
  // "line(column):message", the line counted from the fragment's first
  // line as 1.
  std::vector<std::string> diagnostics;
};

// The program around a fragment; the fragment's first line number is
// left in first.
std::vector<std::string> programWith(const FragmentCase& c, int& first) {
  std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.", "PROGRAM-ID. FRAGMENT.", "ENVIRONMENT DIVISION.",
      "INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "    SELECT F ASSIGN TO 'F.DAT'.",
      "    SELECT S ASSIGN TO 'S.DAT'.", "DATA DIVISION.", "FILE SECTION."};
  auto insertHere = [&] {
    first = static_cast<int>(lines.size()) + 1;
    lines.insert(lines.end(), c.fragment.begin(), c.fragment.end());
  };
  if (c.place == fileSection) {
    insertHere();
  } else {
    lines.insert(lines.end(), {"FD  F.", "01  F-RECORD PIC X(10)."});
  }
  lines.insert(lines.end(), {"SD  S.", "01  S-RECORD PIC X(10).", "WORKING-STORAGE SECTION.",
                             "01  A PIC X.", "01  B PIC 9.", "01  C PIC 9.", "01  N PIC 9.",
                             "01  T.", "    05 E PIC X OCCURS 3."});
  if (c.place == workingStorage) insertHere();
  lines.insert(lines.end(), {"COMMUNICATION SECTION.", "CD C1 INPUT."});
  if (c.place == communication) insertHere();
  if (c.place == screen) {
    lines.push_back("SCREEN SECTION.");
    insertHere();
  }
  if (c.place == report) {
    lines.push_back("REPORT SECTION.");
    insertHere();
  }
  lines.insert(lines.end(), {"PROCEDURE DIVISION.", "MAIN-PARA."});
  if (c.place == statements) insertHere();
  lines.push_back("    STOP RUN.");
  if (c.place == paragraphs) insertHere();
  return lines;
}

class FragmentTest : public ::testing::TestWithParam<FragmentCase> {};

TEST_P(FragmentTest, GivesItsDiagnostics) {
  const FragmentCase& c = GetParam();
  int first = 0;
  const std::vector<std::string> lines = programWith(c, first);
  TempDir dir;
  std::string text;
  for (const std::string& line : lines) text += "       " + line + "\n";
  const std::string path = dir.write("fragment.cbl", text);
  std::string expected;
  for (const std::string& d : c.diagnostics) {
    const std::string::size_type open = d.find('(');
    const int line = std::stoi(d.substr(0, open)) + first - 1;
    expected += path + ": Error at " + std::to_string(line) + d.substr(open) + "\n";
  }
  const DivisionsRun run = parseDivisions(path);
  EXPECT_EQ(run.messages, expected);
  EXPECT_TRUE(run.allRead);

  // The compiler itself gives the same diagnostics, counts them in its
  // summary and fails.
  const ProcessResult compiled =
      runProcess(zarvoc, {"-p", dir.makeDir("no-plugins"), "-N", path}, dir.path);
  EXPECT_EQ(compiled.err, expected);
  const size_t count = c.diagnostics.size();
  const std::string summary =
      std::to_string(count) + (count == 1 ? " ERROR; " : " ERRORS; ") + "NO WARNINGS; ";
  EXPECT_NE(compiled.out.find(summary), std::string::npos) << compiled.out;
  EXPECT_EQ(compiled.status, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Fragments, FragmentTest,
    ::testing::Values(
        // Data division and its sections.
        FragmentCase{"SectionOutOfOrder",
                     workingStorage,
                     {"LINKAGE SECTION.", "01 L PIC X.", "WORKING-STORAGE SECTION."},
                     {"3(8):Expected data definition, found 'WORKING-STORAGE'"}},
        FragmentCase{"DuplicatePicture",
                     workingStorage,
                     {"01 D PIC X(5) PIC 9."},
                     {"1(22):Duplicate PICTURE clause"}},
        FragmentCase{"LevelWithThreeDigits",
                     workingStorage,
                     {"001 D PIC X."},
                     {"1(8):Expected level number between 01 and 49, 66 or 77, found '001'"}},
        FragmentCase{"PictureAndUsageDisagree",
                     workingStorage,
                     {"01 D PIC X COMP."},
                     {"1(8):Invalid picture/usage combination for 'D'"}},
        FragmentCase{"RecordingModeU",
                     fileSection,
                     {"FD F RECORDING MODE U.", "01 F-RECORD PIC X(10)."},
                     {"1(28):Expected recording mode FIXED, F, VARIABLE or V, found 'U'"}},
        FragmentCase{"ScreenUsage",
                     screen,
                     {"01 SCR.", "05 LINE 1 COLUMN 1 USAGE COMP."},
                     {"2(27):Invalid usage for screen item"}},
        // A table without subscripts takes them from the entry's OCCURS.
        FragmentCase{"ScreenFromATableWithoutOccurs",
                     screen,
                     {"01 SCR.", "05 LINE 1 COLUMN 1 PIC X FROM E.", "05 PIC X FROM E OCCURS 3."},
                     {"2(38):Missing subscript"}},
        FragmentCase{"CdSubClause",
                     communication,
                     {"CD C INPUT SYMBOLIC TEXT LENGTH IS L1."},
                     {"1(28):Expected cd sub-clause, found 'TEXT'",
                      "1(33):Expected communication description clause, found 'LENGTH'",
                      "1(40):Expected cd sub-clause, found 'IS'"}},
        FragmentCase{"CdDestinationTable",
                     communication,
                     {"CD C OUTPUT DESTINATION TABLE OCCURS 5 TIMES."},
                     {"1(38):Expected cd sub-clause, found 'OCCURS'", "1(47):Expected cd sub-clause, found 'TIMES'"}},
        FragmentCase{"ReportGroupUsage",
                     report,
                     {"RD R.", "01 G TYPE DE USAGE COMP."},
                     {"2(21):Invalid usage for report group"}},
        FragmentCase{"ReportGroupLevel50",
                     report,
                     {"RD R.", "50 G TYPE DE."},
                     {"2(8):Expected level number between 01 and 49, found '50'"}},
        FragmentCase{"ReportTypeMissing",
                     report,
                     {"RD R.", "01 G TYPE."},
                     {"2(17):Expected report type, found '.'"}},
        FragmentCase{"ControlIsFinal",
                     report,
                     {"RD R CONTROL IS FINAL.", "01 G TYPE DE."},
                     {"1(21):Expected data name, found 'IS'",
                      "1(24):Expected GLOBAL, found 'FINAL'"}},
        FragmentCase{"NextPageWithReset",
                     report,
                     {"RD R.", "01 G TYPE DE NEXT GROUP NEXT PAGE WITH RESET."},
                     {"2(47):Expected RESET, found 'RESET'"}},
        // Procedure division and the statements.
        FragmentCase{"DuplicatedSizeError",
                     statements,
                     {"ADD B TO C SIZE ERROR CONTINUE", "SIZE ERROR CONTINUE."},
                     {"2(8):Duplicated ON SIZE ERROR clause"}},
        FragmentCase{"MissingPeriodBeforeAParagraph",
                     paragraphs,
                     {"NEXT-PARA.", "CONTINUE", "LAST-PARA.", "CONTINUE."},
                     {"3(8):Expected '.', found 'LAST-PARA'"}},
        FragmentCase{"UndefinedProcedure",
                     statements,
                     {"PERFORM NOPE."},
                     {"1(16):Procedure NOPE is not defined"}},
        FragmentCase{"PerformWithoutEnd",
                     statements,
                     {"PERFORM UNTIL B > 1 DISPLAY 'A'."},
                     {"1(39):Missing 'END-PERFORM'"}},
        FragmentCase{"ReceiveIntoNothing",
                     statements,
                     {"RECEIVE C1 MESSAGE INTO."},
                     {"1(31):Expected identifer, found '.'"}},
        FragmentCase{"DisableIoWithoutTerminal",
                     statements,
                     {"DISABLE I-O C1."},
                     {"1(20):Missing 'TERMINAL'"}},
        FragmentCase{"InitiateWithoutReport",
                     statements,
                     {"INITIATE."},
                     {"1(16):Expected report name, found '.'"}},
        FragmentCase{"DivideByWithoutGiving",
                     statements,
                     {"DIVIDE B BY C."},
                     {"1(20):Expected INTO, not BY"}},
        FragmentCase{"MoveToNothing",
                     statements,
                     {"MOVE A TO ."},
                     {"1(18):Expected data identifier, found '.'"}},
        FragmentCase{"SortOfAFileDescription",
                     statements,
                     {"SORT F ON ASCENDING KEY F-RECORD USING S GIVING S."},
                     {"1(13):SORT statement is only allowed on a Sort-Merge file"}},
        FragmentCase{"DisplayUponAnUndeclaredDevice",
                     statements,
                     {"DISPLAY 'X' UPON PRINTER-1."},
                     {"1(25):Expected mnemonic name, found 'PRINTER-1'"}},
        FragmentCase{"FreeIsNoVerbOfTheStandardDialect",
                     statements,
                     {"FREE A."},
                     {"1(8):unknown statement 'FREE'"}},
        FragmentCase{"StringWithWithoutPointer",
                     statements,
                     {"STRING A DELIMITED BY SIZE INTO A WITH B."},
                     {"1(47):Expected POINTER, found 'B'"}}),
    [](const ::testing::TestParamInfo<FragmentCase>& info) { return std::string(info.param.name); });

}  // namespace
