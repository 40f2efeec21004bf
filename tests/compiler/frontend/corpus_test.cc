// zarvoc -N on a corpus of valid programs written for these tests (each
// passes cobc -fsyntax-only; divisions.cbl with -Wno-pending, since cobc
// has no RETURNING for programs yet): all divisions, COPY, nested and
// sibling programs, USING and RETURNING, sections and paragraphs. Their
// paragraphs hold no statements until the statement parsers exist.

#include <gtest/gtest.h>

#include <string>

#include "cobolmodule.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

const std::string zarvoc = ZARVOC_PATH;
const std::string corpus = CORPUS_DIR;

TEST(CorpusTest, ValidProgramsParseWithoutMessages) {
  for (const char* program : {"divisions.cbl", "nested.cbl"}) {
    TempDir work;
    const ProcessResult result = runProcess(
        zarvoc, {"-p", work.makeDir("no-plugins"), "-N", "-I", corpus + "/copy", "-x", "cpy",
                 corpus + "/" + program},
        work.path);
    EXPECT_EQ(result.err, "") << program;
    EXPECT_EQ(result.out, std::string("\nzarvoc COBOL compiler version 2004.1.0 (") + Cobol::version + ")\n\n" +
                              "NO ERRORS; NO WARNINGS; \n")
        << program;
    EXPECT_EQ(result.status, 0) << program;
  }
}

}  // namespace
