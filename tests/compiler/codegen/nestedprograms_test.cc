// Nested programs and CALL phrases through zarvoc: the generated files
// of a program that contains another, the CALLs that must match a
// program of the same file, and the references a nested program cannot
// be given. The programs themselves run in tests/cobol/call.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_process.h"
#include "temp_dir.h"

namespace {

struct Translation {
  std::string source;
  std::string header;
  std::string err;
  int status = -1;
};

const char outerHead[] =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. OUTER.\n"
    "       DATA DIVISION.\n"
    "       WORKING-STORAGE SECTION.\n"
    "       01 SHARED IS GLOBAL PIC X(4).\n"
    "       01 N BINARY-SHORT VALUE 3.\n";

const char innerProgram[] =
    "       IDENTIFICATION DIVISION.\n"
    "       PROGRAM-ID. INNER.\n"
    "       DATA DIVISION.\n"
    "       LINKAGE SECTION.\n"
    "       01 L-N BINARY-SHORT.\n"
    "       PROCEDURE DIVISION USING BY VALUE L-N.\n"
    "           MOVE 'ABCD' TO SHARED\n"
    "           GOBACK.\n"
    "       END PROGRAM INNER.\n"
    "       END PROGRAM OUTER.\n";

class NestedProgramTest : public ::testing::Test {
 protected:
  // OUTER with the procedure lines (area B), containing INNER.
  Translation translate(const std::vector<std::string>& procedure, const std::vector<std::string>& options = {}) {
    std::string text = outerHead;
    text += "       PROCEDURE DIVISION.\n";
    for (const std::string& line : procedure) text += "           " + line + "\n";
    text += innerProgram;
    const std::string path = dir.write("outer.cbl", text);
    std::vector<std::string> arguments = {"-M", "-D", dir.path};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(path);
    const ProcessResult result = runProcess(ZARVOC_PATH, arguments, dir.path);
    return Translation{dir.read("outer.cc"), dir.read("outer.h"), result.err, result.status};
  }

  static void expectPieces(const std::string& text, const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) {
      EXPECT_NE(text.find(piece), std::string::npos) << "missing: " << piece << "\n" << text;
    }
  }

  TempDir dir;
};

TEST_F(NestedProgramTest, TheNestedProgramIsAProgramOfTheFileUnderItsContainersName) {
  const Translation t = translate({"CALL 'INNER' USING BY VALUE N", "STOP RUN."});
  ASSERT_EQ(t.status, 0) << t.err;
  expectPieces(t.header, {// GLOBAL storage is named through the class that owns it.
                          "#define _SHARED_v_1 ((CobXchar *) (C_outer::ws_ + 0))",
                          "static C_outer *_this;", "friend class C_inner_IN_outer;",
                          "extern \"C\" void cobprog_inner_IN_outer (short _r_L_N);",
                          "extern \"C\" void cobprog_inner_IN_outer_Cancel ();",
                          "class C_inner_IN_outer : public CobolProgram {"});
  // The CALL takes the nested program's own declaration.
  EXPECT_EQ(t.header.find("extern \"C\" void cobprog_inner("), std::string::npos) << t.header;
  expectPieces(t.source, {"C_outer::C_outer () : CobolProgram (\"outer\", 0) { _this = this; }",
                          "cobprog_inner_IN_outer (_N_v_2);",
                          // Only the programs that may call it know it.
                          "C_inner_IN_outer::C_inner_IN_outer () : CobolProgram () {}",
                          "void C_outer::cancel () {\n  initialize_ws ();\n  cobprog_inner_IN_outer_Cancel ();\n}"});
}

TEST_F(NestedProgramTest, ACallThatDoesNotMatchTheNestedProgramIsAnError) {
  const Translation t = translate({"CALL 'INNER' USING N", "STOP RUN."});
  EXPECT_EQ(t.status, 1);
  EXPECT_NE(t.err.find("Error at 8(12):CALL does not match the PROCEDURE DIVISION header of program inner"),
            std::string::npos)
      << t.err;
}

// GLOBAL items of a recursive program have no place the nested program
// could name.
TEST_F(NestedProgramTest, ItemsANestedProgramCannotReachAreErrors) {
  const Translation t = translate({"CALL 'INNER' USING BY VALUE N", "STOP RUN."}, {"-R"});
  EXPECT_EQ(t.status, 1);
  EXPECT_NE(t.err.find("Error at 16(27):Item or file of a recursive containing program: 'SHARED'"),
            std::string::npos)
      << t.err;
}

// In storage of their own the GLOBAL items are static members of their
// program's class, named through it wherever they are used; so is a
// main program's under -RM when it contains programs.
TEST_F(NestedProgramTest, GlobalItemsInOwnStorageAreNamedThroughTheirClass) {
  const std::vector<std::vector<std::string>> cases = {{"-f", "split-working-storage"},
                                                       {"-RM", "-f", "split-working-storage"}};
  for (const std::vector<std::string>& options : cases) {
    const Translation t = translate({"CALL 'INNER' USING BY VALUE N", "STOP RUN."}, options);
    ASSERT_EQ(t.status, 0) << options.front() << "\n" << t.err;
    expectPieces(t.header, {"static CobXchar _SHARED_v_1[4];"});
    expectPieces(t.source, {"CobXchar C_outer::_SHARED_v_1[4];", "memcpy (C_outer::_SHARED_v_1, \"ABCD\", 4);"});
  }
}

// -g and -X take the nested program as a program of the file: its own
// displayWs and its own listing, after its container's, where the GLOBAL
// item lists the use the nested program makes of it.
TEST_F(NestedProgramTest, DebuggingAndListingTakeTheNestedProgramToo) {
  const Translation t = translate({"CALL 'INNER' USING BY VALUE N", "STOP RUN."},
                                  {"-g", "-X", "-p", std::string(ZARVO_PLUGIN_DIR) + "/"});
  ASSERT_EQ(t.status, 0) << t.err;
  expectPieces(t.source,
               {"void C_outer::displayWs (const char *name)", "void C_inner_IN_outer::displayWs (const char *name)"});
  const std::string listing = dir.read("outer.xrf");
  const std::string source = dir / "outer.cbl";
  expectPieces(listing, {"SHARED\n   Defined : " + source + "@5\n   Used :    " + source + "@16\n",
                         "L-N\n   Defined : " + source + "@14\n"});
  EXPECT_LT(listing.find("SHARED"), listing.find("L-N")) << listing;
  const std::string compile = std::string(ZARVO_CXX_COMPILER) + " -std=c++17 -Wall -Werror -fsyntax-only -I" +
                              ZARVO_CORE_DIR + " -I" + ZARVO_PLUGIN_HEADERS + " -I" + dir.path + " " +
                              (dir / "outer.cc") + " 2>" + (dir / "gxx.err");
  EXPECT_EQ(std::system(compile.c_str()), 0) << dir.read("gxx.err");
}

// ON EXCEPTION makes a literal name a lookup when the CALL runs: no
// declaration, no link-time reference.
TEST_F(NestedProgramTest, OnExceptionLooksTheLiteralUpWhenTheCallRuns) {
  const Translation t = translate({"CALL 'ELSEWHERE' USING N ON EXCEPTION DISPLAY 'NONE' END-CALL",
                                   "CALL 'INNER' USING BY VALUE N ON EXCEPTION DISPLAY 'NONE'",
                                   "    NOT ON EXCEPTION DISPLAY 'DONE' END-CALL", "STOP RUN."});
  ASSERT_EQ(t.status, 0) << t.err;
  EXPECT_EQ(t.header.find("cobprog_elsewhere"), std::string::npos) << t.header;
  expectPieces(t.source, {"CobolProgram::Function _callee = CobolProgram::findFunction (\"ELSEWHERE\", 9);\n"
                          "    if (_callee == 0) {",
                          "    } else {\n      (*_callee) (&_N_v_2);\n",
                          // A nested program is there: it is called, then NOT ON EXCEPTION runs.
                          "  cobprog_inner_IN_outer (_N_v_2);\n  display (\"DONE\\n\", 5);"});
}

}  // namespace
