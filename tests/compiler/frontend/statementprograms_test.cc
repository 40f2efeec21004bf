// Whole programs written with the statements, compiled by zarvoc -N: the
// corpus under data/statements is clean COBOL (cobc -fsyntax-only accepts
// every file) and must compile without a message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

const std::string zarvoc = ZARVOC_PATH;
const std::string corpus = STATEMENTS_DATA_DIR;

std::string banner() {
  return std::string("\nzarvoc COBOL compiler version 2004.1.0 (") + Cobol::version + ")\n\n";
}

TEST(StatementProgramsTest, CorpusCompilesWithoutMessages) {
  TempDir dir;
  const std::string plugins = dir.makeDir("no-plugins");
  for (const char* file : {"controlflow.cbl", "arithmetic.cbl", "datamoves.cbl",
                           "acceptdisplay.cbl", "subprogram.cbl"}) {
    const ProcessResult r =
        runProcess(zarvoc, {"-p", plugins, "-N", corpus + "/" + file}, dir.path);
    EXPECT_EQ(r.out, banner() + "NO ERRORS; NO WARNINGS; \n") << file;
    EXPECT_EQ(r.err, "") << file;
    EXPECT_EQ(r.status, 0) << file;
  }
}

}  // namespace
