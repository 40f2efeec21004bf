// Whole programs that read and write sequential, line sequential,
// relative and indexed files, sort and merge, work on strings and show
// screens: each parses without a message, division by division in the
// process and through zarvoc -N. The programs are plain COBOL that
// other compilers accept as well.

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

const std::string zarvoc = ZARVOC_PATH;
const std::string corpusDir = CORPUS_DIR;

const char* const programs[] = {"seqfiles.cbl", "keyedfiles.cbl", "sortmerge.cbl", "screens.cbl",
                                "strings.cbl"};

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
  EXPECT_EQ(run.messages, "");
  EXPECT_TRUE(run.allRead);
}

TEST_P(CorpusTest, ZarvocFindsNoErrors) {
  const ProcessResult result =
      runProcess(zarvoc, {"-p", dir.makeDir("no-plugins"), "-N", path()}, dir.path);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out, std::string("\nTrandle version 2004.1.0 (") + Cobol::version +
                            ")\n\nNO ERRORS; NO WARNINGS; \n");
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

}  // namespace
