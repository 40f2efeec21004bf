// The compiler harness compiles every input as if it came first: what one
// input sets (its settings by the first line's sequence area, CONTROL
// cards, macros, EXEC SQL, SPECIAL-NAMES, generated files) is gone
// before the next one starts.

#include <gtest/gtest.h>

#include <string>

#include "captured_output.h"
#include "compileharness.h"
#include "settings.h"

namespace {

std::string compiled(const std::string& source) {
  CapturedOutput captured;
  fuzzCompile(reinterpret_cast<const uint8_t*>(source.data()), source.size());
  return captured.text();
}

// Each of these leaves state behind it if the harness does not reset it:
// the HP-3000 dialect with a macro and CONTROL options, embedded SQL,
// the comma as decimal point with options chosen by letters, generated
// files in the scratch directory.
const char* const settingInputs[] = {
    "H     $CONTROL DYNAMIC, SYNC16\n"
    "      $DEFINE %M=STOP RUN#\n"
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. CARDS.\n"
    "       PROCEDURE DIVISION.\n"
    "           %M.\n",
    "S      IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. SQLPROG.\n"
    "       PROCEDURE DIVISION.\n"
    "           EXEC SQL WHENEVER SQLERROR CONTINUE END-EXEC.\n"
    "           EXEC SQL COMMIT END-EXEC.\n"
    "           STOP RUN.\n",
    "GXCWOR IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. DECIMALS.\n"
    "       ENVIRONMENT DIVISION.\n"
    "       CONFIGURATION SECTION.\n"
    "       SPECIAL-NAMES.\n"
    "           DECIMAL-POINT IS COMMA.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01 A PIC 9V9.\n"
    "       PROCEDURE DIVISION.\n"
    "           MOVE 1,5 TO A.\n"
    "           STOP RUN.\n",
};

// A plain program whose messages change with each of them: the card and
// the macro call, the SQL statement, the comma, the generated header.
const char* const plainInput =
    "      $CONTROL SYNC16\n"
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. PLAIN.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01 A PIC 9V9.\n"
    "           COPY \"input.h\".\n"
    "       PROCEDURE DIVISION.\n"
    "           MOVE 1,5 TO A.\n"
    "           EXEC SQL COMMIT END-EXEC.\n"
    "           %M.\n"
    "           STOP RUN.\n";

TEST(CompileHarnessTest, NoInputChangesTheNextOne) {
  const std::string alone = compiled(plainInput);
  ASSERT_NE(alone.find("ERROR"), std::string::npos) << alone;
  for (const char* input : settingInputs) {
    const std::string output = compiled(input);
    EXPECT_NE(output.find("NO ERRORS"), std::string::npos) << input << output;
    EXPECT_EQ(compiled(plainInput), alone) << "after\n" << input;
    EXPECT_EQ(dialect, dialectStandard);
    EXPECT_EQ(syncBits, 32);
    EXPECT_FALSE(doEmbeddedSql);
    EXPECT_FALSE(hasEmbeddedSql);
    EXPECT_FALSE(wantMainProgram);
    EXPECT_FALSE(wantDebug || wantXref || camelCase || splitWorkingStorage || wantRecursive);
    EXPECT_TRUE(performCall);
  }
}

}  // namespace
