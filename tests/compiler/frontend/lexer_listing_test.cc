// zarvoc -L run as a process on whole source files: a real program lexes
// without errors, and lexical errors come out with their positions among
// the listed lines.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "lex_whole_source.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

const std::string zarvoc = ZARVOC_PATH;
const std::string dataDir = LEXER_DATA_DIR;

std::string banner() {
  return std::string("\nzarvoc COBOL compiler version 2004.1.0 (") + Cobol::version + ")\n\n";
}

// What -L lists for the lines of a file without TABs: "%5d: " and each
// line without its trailing blanks.
std::string listingOf(const std::string& contents) {
  std::istringstream lines(contents);
  std::string listing;
  std::string text;
  for (int number = 1; std::getline(lines, text); ++number) {
    text.erase(text.find_last_not_of(' ') + 1);
    char prefix[16];
    std::snprintf(prefix, sizeof prefix, "%5d: ", number);
    listing += prefix + text + "\n";
  }
  return listing;
}

std::string contentsOf(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

class ListingTest : public ::testing::Test {
 protected:
  ProcessResult listAndLex(const std::string& file) {
    return runProcess(zarvoc, {"-p", dir.makeDir("no-plugins"), "-L", "-N", file}, dir.path);
  }

  TempDir dir;
};

// Until every statement has its parser, the verbs without one are
// reported, with what their recovery gives.
TEST_F(ListingTest, RealProgramLexesWithoutErrors) {
  const std::string source = dataDir + "/stockval.cbl";
  const std::string contents = contentsOf(source);
  ASSERT_GT(contents.size(), 10000u) << source;
  CobolParser lexer(new CobolFileInputBox(source.c_str()));
  lexWholeSource(lexer);
  EXPECT_EQ(lexer.getNumErrors(), 0);
  const ProcessResult result = listAndLex(source);
  // COMPUTE on line 240 ends its expression at "3.5E0", which reads as
  // "3", "." and "5E0": a word where the next statement would start.
  EXPECT_EQ(withoutUnparsedVerbs(result.err), source + ": Error at 240(66):unknown statement '5E0'\n");
  const std::string listing = banner() + listingOf(contents);
  EXPECT_EQ(result.out.substr(0, listing.size()), listing);
}

TEST_F(ListingTest, LexicalErrorsAreReportedAtTheirPlaces) {
  const std::string contents =
      "000100 IDENTIFICATION DIVISION.\n"
      "000200 PROGRAM-ID. BROKEN.\n"
      "000300 DATA DIVISION.\n"
      "000400 WORKING-STORAGE SECTION.\n"
      "000500 01  A PIC 9(3)K.\n"
      "000600 01  B PIC X(4) VALUE X\"4G41\".\n"
      "000700 PROCEDURE DIVISION.\n"
      "000800     DISPLAY \"NO END\n"
      "000900     STOP RUN.\n";
  dir.write("broken.cbl", contents);
  const ProcessResult result = listAndLex("broken.cbl");
  // Among them the parsers' report of the picture that does not compile;
  // DISPLAY and STOP RUN parse.
  EXPECT_EQ(result.err,
            "broken.cbl: Error at 5(22):Invalid character in picture Text (K)\n"
            "broken.cbl: Error at 5(18):Invalid picture string (invalid picture character 'K')\n"
            "broken.cbl: Error at 6(32):Invalid character in hexadecmal literal (G)\n"
            "broken.cbl: Error at 8(73):Unterminated Text\n");
  EXPECT_EQ(result.out, banner() + listingOf(contents) + "4 ERRORS; NO WARNINGS; \n");
  EXPECT_EQ(result.status, 1);
}

TEST_F(ListingTest, LinesBetweenALineAndItsContinuationAreListedOnce) {
  const std::string contents =
      "000100 IDENTIFICATION DIVISION.\n"
      "000200 PROGRAM-ID. JOINED.\n"
      "000300 DATA DIVISION.\n"
      "000400 WORKING-STORAGE SECTION.\n"
      "000500 01  A PIC X(60) VALUE \"ABC\n"
      "\n"
      "000700*NOTE\n"
      "000800/\n"
      "000900-    DEF\".\n"
      "001000 PROCEDURE DIVISION.\n"
      "001100     DISP\n"
      "\n"
      "001300-    LAY A B.\n"
      "001400     STOP RUN.\n";
  dir.write("joined.cbl", contents);
  const ProcessResult result = listAndLex("joined.cbl");
  // The messages stand on the continuation lines, at their words.
  EXPECT_EQ(result.err,
            "joined.cbl: Error at 9(12):Continuation line of a literal must begin with its delimiter \"\n"
            "joined.cbl: Error at 13(18):Item 'B' is not defined\n");
  EXPECT_EQ(result.out, banner() + listingOf(contents) + "2 ERRORS; NO WARNINGS; \n");
  EXPECT_EQ(result.status, 1);
}

}  // namespace
