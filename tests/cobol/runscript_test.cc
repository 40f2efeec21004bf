// ./run.sh as a user runs it: zarvoc options before the first source, a
// main program and its subprograms in other files, the program's
// arguments after "--" (or, in the old form, right after the one
// source), the program run in the current directory with its exit status
// passed through, and zarvoc's failures stopping the run. The script is
// pointed at this build (ZARVO_BUILD), so it builds nothing itself.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_process.h"
#include "temp_dir.h"

namespace {

// Fixed-format lines: each text from column 8.
std::string program(const std::vector<std::string>& texts) {
  std::string source;
  for (const std::string& text : texts) source += "       " + text + "\n";
  return source;
}

class RunScriptTest : public ::testing::Test {
 protected:
  ProcessResult run(const std::vector<std::string>& arguments) {
    std::vector<std::string> all = {std::string("ZARVO_BUILD=") + ZARVO_BUILD_DIR,
                                    std::string("CXXFLAGS=") + ZARVO_PROGRAM_FLAGS, "ASAN_OPTIONS=detect_leaks=0",
                                    ZARVO_RUN_SCRIPT};
    all.insert(all.end(), arguments.begin(), arguments.end());
    return runProcess("/usr/bin/env", all, dir.path);
  }

  TempDir dir;
};

// The main program's file name begins with a digit, its COPY member is
// found under its mixed-case name with -x and -I, it CALLs a subprogram
// of another file, writes a file and ends with a status of its own.
TEST_F(RunScriptTest, MainProgramWithASubprogramOfAnotherFile) {
  dir.write("copy/GreetingText.cpy", program({"01 GREETING PIC X(5) VALUE 'HELLO'."}));
  dir.write("01_call_main.cbl",
            program({"IDENTIFICATION DIVISION.", "PROGRAM-ID. CALL-MAIN.", "ENVIRONMENT DIVISION.",
                     "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
                     "    SELECT OUT-FILE ASSIGN TO 'written.txt'", "        ORGANIZATION LINE SEQUENTIAL.",
                     "DATA DIVISION.", "FILE SECTION.", "FD OUT-FILE.", "01 OUT-LINE PIC X(5).",
                     "WORKING-STORAGE SECTION.", "COPY GreetingText.", "01 ARG-1 PIC X(6).",
                     "01 ARG-2 PIC X(6).", "PROCEDURE DIVISION.",
                     // Argument 0 is the program's own name.
                     "    ACCEPT ARG-1 FROM ARGUMENT-VALUE.",
                     "    ACCEPT ARG-1 FROM ARGUMENT-VALUE.", "    ACCEPT ARG-2 FROM ARGUMENT-VALUE.",
                     "    DISPLAY GREETING ' ' ARG-1 ARG-2.", "    CALL 'SUB-PROG'.",
                     "    OPEN OUTPUT OUT-FILE.", "    WRITE OUT-LINE FROM GREETING.", "    CLOSE OUT-FILE.",
                     "    MOVE 7 TO RETURN-CODE.", "    STOP RUN."}));
  dir.write("sub-prog.cbl", program({"IDENTIFICATION DIVISION.", "PROGRAM-ID. SUB-PROG.", "PROCEDURE DIVISION.",
                                     "    DISPLAY 'IN SUB-PROG'.", "    GOBACK."}));
  const ProcessResult r =
      run({"-x", "cpy", "-I", "copy", "01_call_main.cbl", "sub-prog.cbl", "--", "first", "second"});
  EXPECT_EQ(r.out, "HELLO first second\nIN SUB-PROG\n");
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 7);
  EXPECT_EQ(dir.read("written.txt"), "HELLO\n");
}

// The old form: the arguments right after the one source; a zarvoc
// option of two words before it.
TEST_F(RunScriptTest, ArgumentsAfterTheOnlySource) {
  dir.write("args.cbl", program({"IDENTIFICATION DIVISION.", "PROGRAM-ID. ARGS.", "DATA DIVISION.",
                                 "WORKING-STORAGE SECTION.", "01 A PIC X(8).", "PROCEDURE DIVISION.",
                                 "    ACCEPT A FROM ARGUMENT-VALUE.", "    ACCEPT A FROM ARGUMENT-VALUE.",
                                 "    DISPLAY A.", "    PERFORM P2.", "    STOP RUN.", "P2.",
                                 "    ACCEPT A FROM ARGUMENT-VALUE.", "    DISPLAY A."}));
  const ProcessResult r = run({"-f", "no-perform-call", "args.cbl", "alpha", "beta"});
  EXPECT_EQ(r.out, "alpha   \nbeta    \n") << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// zarvoc's messages are shown and its status ends the run; warnings are
// shown and the program runs.
TEST_F(RunScriptTest, ZarvocMessagesAreShown) {
  dir.write("bad.cbl", program({"IDENTIFICATION DIVISION.", "PROGRAM-ID. BAD.", "PROCEDURE DIVISION.",
                                "    DISPLAY UNDEFINED-ITEM.", "    STOP RUN."}));
  ProcessResult r = run({"bad.cbl"});
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("bad.cbl: Error at 4("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("1 ERROR; NO WARNINGS; \n"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 1);

  dir.write("locked.cbl", program({"IDENTIFICATION DIVISION.", "PROGRAM-ID. LOCKED.", "ENVIRONMENT DIVISION.",
                                   "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
                                   "    SELECT F ASSIGN TO 'locked.dat'.", "DATA DIVISION.", "FILE SECTION.",
                                   "FD F.", "01 R PIC X.", "PROCEDURE DIVISION.", "    OPEN OUTPUT F.",
                                   "    CLOSE F WITH LOCK.", "    DISPLAY 'CLOSED'.", "    STOP RUN."}));
  r = run({"locked.cbl"});
  EXPECT_EQ(r.out, "CLOSED\n");
  EXPECT_NE(r.err.find("locked.cbl: warning at 13("), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("NO ERRORS; 1 WARNING; \n"), std::string::npos) << r.err;
  EXPECT_EQ(r.status, 0);
}

TEST_F(RunScriptTest, UsageErrors) {
  EXPECT_EQ(run({}).status, 255);
  EXPECT_EQ(run({"-x"}).status, 255);
  EXPECT_EQ(run({"-D", "out", "x.cbl"}).status, 255);
  const ProcessResult help = run({"--help"});
  EXPECT_EQ(help.out, "usage: ./run.sh [ZARVOC-OPTIONS...] MAIN.cbl [SUB.cbl...] [-- ARGS...]\n");
  EXPECT_EQ(help.status, 0);
  const ProcessResult missing = run({"absent.cbl"});
  EXPECT_EQ(missing.err, "run.sh: no such file: absent.cbl\n");
  EXPECT_EQ(missing.status, 1);
}

}  // namespace
