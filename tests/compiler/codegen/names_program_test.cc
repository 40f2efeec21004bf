// Generated names against the names of the generated code and of the
// runtime header: a program with a data item named after every
// identifier that trandle.h and the headers it includes use,
// every reserved name and the generated families (sidi_1, cl_..., the
// program's own entry point), translated under each naming option, built
// with g++ -Wall -Werror and run. It uses files, arithmetic, strings,
// tables and intrinsic functions, so that the runtime's names appear in
// the generated code after the items' definitions.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "filestatement_fixture.h"
#include "reservednames.h"
#include "reservedwords.h"
#include "runtime_header_names.h"

namespace {

// The COBOL word whose camel-case name is name: each capital follows a
// hyphen, "openOutput" is OPEN-OUTPUT, "getIOStatus" GET-I-O-STATUS.
std::string cobolWord(const std::string& name) {
  std::string word;
  for (char c : name) {
    if (std::isupper(static_cast<unsigned char>(c))) word += '-';
    word += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return word;
}

// The feature part of the program; its own names are left out of the
// generated ones.
const char* const features[] = {
    "IDENTIFICATION DIVISION.",
    "PROGRAM-ID. NAMES.",
    "ENVIRONMENT DIVISION.",
    "INPUT-OUTPUT SECTION.",
    "FILE-CONTROL.",
    "    SELECT WORK-FILE ASSIGN TO \"names.dat\"",
    "        ORGANIZATION IS LINE SEQUENTIAL.",
    "    SELECT KEYED-FILE ASSIGN TO \"names.idx\"",
    "        ORGANIZATION IS INDEXED ACCESS MODE IS DYNAMIC",
    "        RECORD KEY IS KEYED-KEY.",
    "DATA DIVISION.",
    "FILE SECTION.",
    "FD WORK-FILE.",
    "01 WORK-RECORD PIC X(10).",
    "FD KEYED-FILE.",
    "01 KEYED-RECORD.",
    "   05 KEYED-KEY PIC X(4).",
    "   05 KEYED-DATA PIC X(6).",
    "WORKING-STORAGE SECTION.",
    "01 COUNTER PIC 9(4) VALUE 0.",
    "01 AMOUNT PIC S9(7)V99 VALUE 1234.56.",
    "01 RATE PIC 9V999 VALUE 1.125.",
    "01 RESULT-VALUE PIC -(7)9.99.",
    "01 QUOT PIC 9(5).",
    "01 REMD PIC 9(5).",
    "01 TEXT-A PIC X(20) VALUE \"ALPHA,BETA,GAMMA\".",
    "01 PART-1 PIC X(8).",
    "01 PART-2 PIC X(8).",
    "01 JOINED PIC X(30) VALUE SPACES.",
    "01 TALLY-COUNT PIC 9(4) VALUE 0.",
    "01 AT-END-FLAG PIC X VALUE \"N\".",
    "01 TABLE-AREA.",
    "   05 TABLE-ENTRY PIC X(3) OCCURS 5 INDEXED BY TABLE-INDEX.",
    "01 FLOAT-ITEM USAGE COMP-2 VALUE 2.5.",
    "01 PACKED-ITEM PIC S9(5)V99 COMP-3 VALUE -42.5.",
};

const char* const statements[] = {
    "    OPEN OUTPUT WORK-FILE",
    "    MOVE \"FIRST\" TO WORK-RECORD",
    "    WRITE WORK-RECORD",
    "    MOVE \"SECOND\" TO WORK-RECORD",
    "    WRITE WORK-RECORD",
    "    CLOSE WORK-FILE",
    "    OPEN INPUT WORK-FILE",
    "    PERFORM UNTIL AT-END-FLAG = \"Y\"",
    "        READ WORK-FILE",
    "            AT END MOVE \"Y\" TO AT-END-FLAG",
    "            NOT AT END ADD 1 TO COUNTER",
    "        END-READ",
    "    END-PERFORM",
    "    CLOSE WORK-FILE",
    "    DISPLAY \"RECORDS \" COUNTER",
    "    OPEN OUTPUT KEYED-FILE",
    "    MOVE \"K001\" TO KEYED-KEY",
    "    MOVE \"DATA01\" TO KEYED-DATA",
    "    WRITE KEYED-RECORD INVALID KEY DISPLAY \"DUPLICATE\"",
    "    END-WRITE",
    "    CLOSE KEYED-FILE",
    "    OPEN I-O KEYED-FILE",
    "    READ KEYED-FILE KEY IS KEYED-KEY",
    "        INVALID KEY DISPLAY \"MISSING\"",
    "        NOT INVALID KEY DISPLAY \"FOUND \" KEYED-DATA",
    "    END-READ",
    "    CLOSE KEYED-FILE",
    "    COMPUTE RESULT-VALUE ROUNDED = AMOUNT * RATE - 1",
    "        ON SIZE ERROR DISPLAY \"SIZE ERROR\"",
    "    END-COMPUTE",
    "    DISPLAY \"RESULT \" RESULT-VALUE",
    "    DIVIDE 17 INTO 100 GIVING QUOT REMAINDER REMD",
    "    DISPLAY \"DIVIDE \" QUOT \" \" REMD",
    "    UNSTRING TEXT-A DELIMITED BY \",\" INTO PART-1 PART-2",
    "    STRING PART-2 DELIMITED BY SPACE \"+\"",
    "        PART-1 DELIMITED BY SPACE INTO JOINED",
    "    DISPLAY \"JOINED \" JOINED",
    "    INSPECT TEXT-A TALLYING TALLY-COUNT FOR ALL \"A\"",
    "    INSPECT TEXT-A REPLACING ALL \",\" BY \";\"",
    "    DISPLAY \"INSPECT \" TALLY-COUNT \" \" TEXT-A",
    "    MOVE \"AAABBBCCCDDDEEE\" TO TABLE-AREA",
    "    SET TABLE-INDEX TO 1",
    "    SEARCH TABLE-ENTRY",
    "        AT END DISPLAY \"NOT FOUND\"",
    "        WHEN TABLE-ENTRY (TABLE-INDEX) = \"DDD\"",
    "            SET QUOT TO TABLE-INDEX",
    "            DISPLAY \"FOUND AT \" QUOT",
    "    END-SEARCH",
    "    EVALUATE TRUE",
    "        WHEN COUNTER > 1 DISPLAY \"MANY\"",
    "        WHEN OTHER DISPLAY \"FEW\"",
    "    END-EVALUATE",
    "    COMPUTE FLOAT-ITEM = FLOAT-ITEM * 2",
    "    ADD 1 TO PACKED-ITEM",
    "    MOVE PACKED-ITEM TO RESULT-VALUE",
    "    DISPLAY \"PACKED \" RESULT-VALUE",
    "    MOVE FUNCTION UPPER-CASE (\"done\") TO PART-1",
    "    DISPLAY PART-1 \" \" FUNCTION MAX (3 7 5)",
};

const char* const expectedOutput =
    "RECORDS 0002\n"
    "FOUND DATA01\n"
    "RESULT     1387.88\n"
    "DIVIDE 00005 00015\n"
    "JOINED BETA+ALPHA                    \n"
    "INSPECT 0005 ALPHA;BETA;GAMMA    \n"
    "FOUND AT 00004\n"
    "MANY\n"
    "PACKED      -41.50\n"
    "DONE     7\n"
    "LAST\n";

// The words of the lines: runs of capitals, digits and hyphens.
void addWords(const std::string& line, std::set<std::string>& words) {
  std::string word;
  for (char c : line + " ") {
    if (std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
      word += c;
    } else if (!word.empty()) {
      words.insert(word);
      word.clear();
    }
  }
}

// The words of the feature part, which the generated names must avoid.
std::set<std::string> featureWords() {
  std::set<std::string> words = {"NAMES", "MAIN-PARAGRAPH", "LAST-PARAGRAPH"};
  for (const char* line : features) addWords(line, words);
  for (const char* line : statements) addWords(line, words);
  return words;
}

// Every name to try, as COBOL words that may name data in the standard
// dialect.
std::vector<std::string> namedWords() {
  std::set<std::string> names = runtimeHeaderNames(ZARVO_CORE_DIR);
  for (const char* name : reservedCNames) names.insert(name);
  // The generated families: temporaries, class tables, the program's own
  // entry point.
  names.insert({"sidi_0", "sidi_1", "sidi_12", "cl_DIGITS", "cobprog_names", "switch_1"});
  const std::set<std::string> avoided = featureWords();
  std::set<std::string> words;
  for (const std::string& name : names) {
    if (!isCamelForm(name)) continue;
    const std::string word = cobolWord(name);
    if (checkReservedWord(word.c_str(), 1) != nullptr || avoided.count(word) != 0) continue;
    words.insert(word);
  }
  return {words.begin(), words.end()};
}

std::string programText(const std::vector<std::string>& words) {
  std::string text;
  auto line = [&text](const std::string& l) { text += "       " + l + "\n"; };
  for (const char* l : features) line(l);
  // An item of each name, with a value that the initialisation code
  // stores through the name.
  for (const std::string& word : words) line("01 " + word + " PIC X VALUE \"" + word.substr(0, 1) + "\".");
  line("PROCEDURE DIVISION.");
  line("MAIN-PARAGRAPH.");
  for (const char* l : statements) line(l);
  line("    PERFORM LAST-PARAGRAPH");
  line("    STOP RUN.");
  line("LAST-PARAGRAPH.");
  line("    DISPLAY \"LAST\".");
  return text;
}

// One naming option: its name and its arguments.
struct Naming {
  const char* name;
  std::vector<std::string> options;
};

class NamesProgramTest : public FileStatementTest, public ::testing::WithParamInterface<Naming> {};

TEST_P(NamesProgramTest, EveryNameOfTheRuntimeBuildsAndRuns) {
  const std::vector<std::string> words = namedWords();
  ASSERT_GT(words.size(), 500u);
  for (const char* known : {"ARGC", "OPEN-OUTPUT", "WRITE-NORMAL", "BINARY-ADD", "SIDI_1", "MEMCPY"}) {
    EXPECT_TRUE(std::binary_search(words.begin(), words.end(), known)) << known;
  }
  const Translation translation = translate(programText(words), true, GetParam().options);
  ASSERT_EQ(translation.status, 0) << translation.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expectedOutput);
}

INSTANTIATE_TEST_SUITE_P(Namings, NamesProgramTest,
                         ::testing::Values(Naming{"Default", {}}, Naming{"CamelCase", {"-f", "camel-case"}},
                                           Naming{"NiceCode", {"-f", "nice-code"}}),
                         [](const ::testing::TestParamInfo<Naming>& info) { return std::string(info.param.name); });

}  // namespace
