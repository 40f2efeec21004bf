// The cross-reference listing that zarvoc writes with -X: the names in
// order, where each is defined and used, in the printer's layout.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "run_process.h"
#include "temp_dir.h"

namespace {

const char* const payRoll =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. PAYROLL.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01 REC.\n"
    "          05 FILLER PIC X.\n"
    "          05 AMOUNT PIC 9(4).\n"
    "          05 FILLER.\n"
    "             10 INNER PIC X.\n"
    "       01 UNUSED PIC X.\n"
    "       PROCEDURE DIVISION.\n"
    "       MAIN-SEC SECTION.\n"
    "       P1.\n"
    "           GO TO P2.\n"
    "       P2.\n"
    "           GO TO P1 P2 DEPENDING ON AMOUNT.\n"
    "           STOP RUN.\n"
    "       END PROGRAM PAYROLL.\n"
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. NEXTPROG.\n"
    "       PROCEDURE DIVISION.\n"
    "       P1.\n"
    "           GO TO P1.\n"
    "       END PROGRAM NEXTPROG.\n";

// The listing of both programs: FILLER left out, the " in " chains, a
// name without references has no "Used" line, and each program lists
// its own procedures. The header after an unreferenced name follows on
// its location line, as the layout requests fall.
const char* const expectedListing =
    "Data items\n"
    "\n"
    "AMOUNT in REC\n"
    "   Defined : src/pay.roll.cbl@7\n"
    "   Used :    src/pay.roll.cbl@16\n"
    "\n"
    "INNER in REC\n"
    "   Defined : src/pay.roll.cbl@9\n"
    "\n"
    "REC\n"
    "   Defined : src/pay.roll.cbl@5\n"
    "\n"
    "UNUSED\n"
    "   Defined : src/pay.roll.cbl@10 Procedures\n"
    "\n"
    "MAIN-SEC\n"
    "   Defined : src/pay.roll.cbl@12\n"
    "\n"
    "P1 in MAIN-SEC\n"
    "   Defined : src/pay.roll.cbl@13\n"
    "   Used :    src/pay.roll.cbl@16\n"
    "\n"
    "P2 in MAIN-SEC\n"
    "   Defined : src/pay.roll.cbl@15\n"
    "   Used :    src/pay.roll.cbl@14\n"
    "             src/pay.roll.cbl@16\n"
    "Procedures\n"
    "\n"
    "P1\n"
    "   Defined : src/pay.roll.cbl@22\n"
    "   Used :    src/pay.roll.cbl@23\n";

class XrefTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.makeDir("src");
    dir.makeDir("out");
    dir.write("src/pay.roll.cbl", payRoll);
  }

  ProcessResult zarvoc(std::vector<std::string> options) {
    options.insert(options.begin(), {"-X", "-p", std::string(ZARVO_PLUGIN_DIR) + "/"});
    options.push_back("src/pay.roll.cbl");
    return runProcess(ZARVOC_PATH, options, dir.path);
  }

  TempDir dir;
};

TEST_F(XrefTest, ListingIntoTheOutputDirectoryAlsoWithoutCode) {
  for (const std::vector<std::string>& options :
       {std::vector<std::string>{"-D", "out/"}, std::vector<std::string>{"-N", "-D", "out"}}) {
    const ProcessResult result = zarvoc(options);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(dir.read("out/pay.xrf"), expectedListing);
  }
  EXPECT_EQ(zarvoc({"-N"}).status, 0);
  EXPECT_EQ(dir.read("pay.xrf"), expectedListing);
}

// A folder holds the listing's name.
TEST_F(XrefTest, UnopenableListingFailsTheRun) {
  dir.makeDir("blocked/pay.xrf");
  const ProcessResult result = zarvoc({"-N", "-D", "blocked/"});
  EXPECT_EQ(result.err, "Unable to open output file 'blocked/pay.xrf'\n");
  EXPECT_EQ(result.status, 1);
}

// A listing whose last name has no uses still ends its last line.
TEST_F(XrefTest, ListingEndsWithALineFeed) {
  dir.write("src/closing.cbl",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. CLOSING.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       01 ONLY-ITEM PIC X.\n"
            "       PROCEDURE DIVISION.\n"
            "       NEVER-NAMED.\n"
            "           STOP RUN.\n");
  const ProcessResult result = runProcess(
      ZARVOC_PATH, {"-X", "-N", "-p", std::string(ZARVO_PLUGIN_DIR) + "/", "src/closing.cbl"}, dir.path);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(dir.read("closing.xrf"),
            "Data items\n"
            "\n"
            "ONLY-ITEM\n"
            "   Defined : src/closing.cbl@5 Procedures\n"
            "\n"
            "NEVER-NAMED\n"
            "   Defined : src/closing.cbl@7\n");
}

// Without the debugging library there is no listing, and the run fails:
// the notice names the folder searched and the option that names
// another.
TEST_F(XrefTest, NoListingWithoutTheDebugLibrary) {
  const ProcessResult result =
      runProcess(ZARVOC_PATH, {"-X", "-N", "-p", dir.path + "/", "src/pay.roll.cbl"}, dir.path);
  EXPECT_NE(result.out.find("Debug facility is not enabled. No libzarvodebug.a or libzarvodebug.so with its marker "
                            "in '" + dir.path + "/': give the plug-in folder with -p.\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("NO ERRORS; NO WARNINGS; \n"), std::string::npos) << result.out;
  EXPECT_EQ(result.status, 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "pay.xrf"));
}

}  // namespace
