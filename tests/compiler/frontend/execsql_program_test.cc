// zarvoc on a whole program with embedded SQL, with and without the SQL
// plug-in: without it each statement is reported once and the COBOL
// after END-EXEC reads on; EXEC SQL INCLUDE works either way.

#include <gtest/gtest.h>

#include <string>

#include "plugin_files.h"
#include "plugins.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

TEST(ExecSqlProgramTest, EachStatementIsReportedWithoutThePlugin) {
  TempDir work;
  work.write("SQLCOPY", "000100 01 FROM-INCLUDE PIC X.\n");
  const std::string source = work.write(
      "sqlprog.cbl",
      "000100 IDENTIFICATION DIVISION.\n"
      "000200 PROGRAM-ID. SQLPROG.\n"
      "000300 DATA DIVISION.\n"
      "000400 WORKING-STORAGE SECTION.\n"
      "000500     EXEC SQL INCLUDE SQLCOPY END-EXEC.\n"
      "000600 01 WS-A PIC X(10).\n"
      "000700 PROCEDURE DIVISION.\n"
      "000800     EXEC SQL SELECT A INTO :WS-A FROM T END-EXEC.\n"
      "000900     EXEC SQL COMMIT END-EXEC.\n"
      "001000     MOVE FROM-INCLUDE TO WS-A.\n"
      "001100     STOP RUN.\n");
  const std::string zarvoc = ZARVOC_PATH;
  const std::string none = work.makeDir("none");
  const ProcessResult without = runProcess(zarvoc, {"-p", none, "-N", "-I", work.path, source});
  EXPECT_EQ(without.err, source + ": Error at 8(21):Embedded SQL not enabled.\n" + source +
                             ": Error at 9(21):Embedded SQL not enabled.\n");
  EXPECT_NE(without.out.find("2 ERRORS; NO WARNINGS; "), std::string::npos) << without.out;

  work.makeDir("plugins");
  work.write("plugins/libzarvosql.a", libraryWithMarker(sqlMagic, 300));
  const ProcessResult with =
      runProcess(zarvoc, {"-p", work / "plugins", "-N", "-I", work.path, source});
  EXPECT_EQ(with.err, "");
  EXPECT_NE(with.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << with.out;
}

}  // namespace
