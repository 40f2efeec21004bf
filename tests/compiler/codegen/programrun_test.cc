// Whole programs through the generator: a procedure division read from
// source becomes the two generated files, which g++ compiles and links
// with the runtime; the program then runs. Both PERFORM layouts must
// behave alike.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cgen.h"
#include "cgenprocedure.h"
#include "codegen_fixture.h"
#include "cobolmodule.h"
#include "parse_fixture.h"
#include "run_process.h"
#include "settings.h"

namespace {

struct RunResult {
  std::string out;
  std::string err;
  int status = -1;
  std::string build;  // g++'s messages when the generated code did not compile
};

class ProgramRunTest : public ParseFixture {
 protected:
  void TearDown() override {
    performCall = true;
    wantMainProgram = false;
  }

  // The program of the procedure division lines, generated into the
  // test's directory; generation messages go to messages.
  bool generate(const std::vector<std::string>& lines, const std::string& base,
                Cobol::DataRecord* storage = nullptr) {
    source(lines);
    Cobol::ProcedureDivision* division = parser->parseProcedureDivision();
    if (parser->getNumErrors() != 0) return false;
    auto* unit = new Cobol::ProgramDefinition;
    auto* idDiv = unit->setIdDiv(new Cobol::IdentificationDivision);
    auto* id = static_cast<Cobol::ProgramId*>(idDiv->setId(new Cobol::ProgramId));
    auto* external = new Cobol::ExternalName;
    external->setName("MAIN");
    id->addNames(external);
    unit->setProcDiv(division);
    if (storage != nullptr) {
      auto* data = unit->setDataDiv(new Cobol::DataDivision);
      data->setWorkingStorage(new Cobol::WorkingStorageSection)->addRecords(storage);
    }
    auto* group = new Cobol::CompilationGroup;
    group->addUnits(unit);
    CapturedOutput output;
    bool written = generateC(group, (dir / (base + ".cbl")).c_str(), dir.path.c_str());
    messages = output.text();
    TreeNode::deleteTree(group);
    return written;
  }

  // Compiles base.cc with the extra C++ file, links the runtime, runs.
  // The core archive is linked too: the runtime library holds only the
  // core objects its own sources use.
  RunResult build(const std::string& base, const std::string& driver = "") {
    RunResult result;
    std::string sources = dir / (base + ".cc");
    if (!driver.empty()) sources += " " + dir.write("driver.cc", driver);
    const std::string exe = dir / (base + ".run");
    const std::string compile = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS + " -std=c++17 -Wall -Werror -I" +
                                ZARVO_CORE_DIR + " -I" + dir.path + " " + sources + " -o " + exe + " " +
                                ZARVO_RUNTIME_LIB + " -Wl,-rpath," + ZARVO_RUNTIME_DIR + " 2>" +
                                (dir / "build.err");
    if (std::system(compile.c_str()) != 0) {
      result.build = dir.read("build.err") + "\n---\n" + dir.read(base + ".cc");
      return result;
    }
    // The built program's own leaks are not this test's subject.
    const std::string run = "ASAN_OPTIONS=detect_leaks=0 " + exe + " </dev/null >" + (dir / "run.out") + " 2>" + (dir / "run.err");
    int status = std::system(run.c_str());
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = dir.read("run.out");
    result.err = dir.read("run.err");
    return result;
  }

  RunResult runMain(const std::vector<std::string>& lines, bool layoutWithCalls) {
    performCall = layoutWithCalls;
    wantMainProgram = true;
    if (!generate(lines, "prog")) return RunResult{"", messages, -1, "not generated"};
    return build("prog");
  }

  std::string messages;
};

struct ProgramCase {
  const char* name;
  std::vector<std::string> lines;
  std::string out;
  int status;
};

// STOP literal shows its text and waits for a reply, which the empty
// input ends at once.
const std::vector<ProgramCase> programCases = {
    {"GoToAndStopRun",
     {"PROCEDURE DIVISION.", "P0.", "    STOP 'ONE'.", "    GO TO P2.", "P1.", "    STOP 'NOT SHOWN'.",
      "P2.", "    STOP 'TWO'.", "    STOP RUN.", "P3.", "    STOP 'NOT SHOWN'."},
     "ONE\nTWO\n", 0},
    {"AlterChangesTheTargetOfGoTo",
     {"PROCEDURE DIVISION.", "P0.", "    GO TO P1.", "P1.", "    GO TO P2.", "P2.", "    STOP 'FIRST'.",
      "    ALTER P1 TO PROCEED TO P3.", "    GO TO P1.", "P3.", "    STOP 'ALTERED'.", "    GOBACK."},
     "FIRST\nALTERED\n", 0},
    {"ExitParagraphAndNextSentence",
     {"PROCEDURE DIVISION.", "P0.", "    STOP 'A' NEXT SENTENCE STOP 'SKIPPED'.", "    STOP 'B'.",
      "    EXIT PARAGRAPH.", "    STOP 'SKIPPED'.", "P1.", "    EXIT.", "    STOP 'C'.", "    STOP RUN."},
     "A\nB\nC\n", 0},
    {"GobackEndsTheProgram",
     {"PROCEDURE DIVISION.", "P0.", "    STOP 'A'.", "    GOBACK.", "P1.", "    STOP 'SKIPPED'."}, "A\n", 0},
    {"FallingOffTheEndEndsTheProgram",
     {"PROCEDURE DIVISION.", "S1 SECTION.", "P0.", "    STOP 'A'.", "S2 SECTION.", "P1.", "    STOP 'B'."},
     "A\nB\n", 0},
};

TEST_F(ProgramRunTest, BranchingAndEndingStatementsInBothLayouts) {
  for (const ProgramCase& c : programCases) {
    for (bool layoutWithCalls : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (layoutWithCalls ? " (perform calls)" : " (sections)"));
      RunResult result = runMain(c.lines, layoutWithCalls);
      ASSERT_EQ(result.build, "") << messages;
      EXPECT_EQ(result.out, c.out);
      EXPECT_EQ(result.err, "");
      EXPECT_EQ(result.status, c.status);
    }
  }
}

// The whole road from a source file: zarvoc parses it and writes both
// files, g++ builds them, the program runs.
TEST_F(ProgramRunTest, ZarvocTranslatesAWholeSourceFile) {
  const std::string source = dir.write("whole.cbl",
                                       "       IDENTIFICATION DIVISION.\n"
                                       "       PROGRAM-ID. WHOLE.\n"
                                       "       PROCEDURE DIVISION.\n"
                                       "       P1.\n"
                                       "           GO TO P3.\n"
                                       "       P2.\n"
                                       "           STOP 'NOT SHOWN'.\n"
                                       "       P3.\n"
                                       "           STOP 'HELLO'.\n"
                                       "           STOP RUN.\n");
  const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-M", "-D", dir.path, source}, dir.path);
  EXPECT_EQ(compiled.err, "");
  EXPECT_NE(compiled.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << compiled.out;
  EXPECT_EQ(compiled.status, 0);
  RunResult result = build("whole");
  ASSERT_EQ(result.build, "");
  EXPECT_EQ(result.out, "HELLO\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

TEST_F(ProgramRunTest, NotImplementedStatementStopsTheBuiltProgram) {
  for (bool layoutWithCalls : {true, false}) {
    RunResult result = runMain({"PROCEDURE DIVISION.", "P0.", "    STOP 'BEFORE'.", "    CALL 'SUB'.",
                                "    STOP 'AFTER'."},
                               layoutWithCalls);
    EXPECT_EQ(messages, "Cobol::CallStatement not yet implemented in Clip* c(Cobol::ProcedureStatement*)\n");
    ASSERT_EQ(result.build, "");
    EXPECT_EQ(result.out, "BEFORE\n");
    EXPECT_EQ(result.err, "Unimplemented construct at line 4\n");
    EXPECT_EQ(result.status, 1);
  }
}

// An initial value is stored before the procedure starts.
TEST_F(ProgramRunTest, InitialValueIsStoredBeforeTheProgramStarts) {
  Cobol::DataRecord* record = records({{1, "R", Kind::alphanumeric, 4}}).front();
  auto* literal = new Cobol::AlphanumericLiteral;
  literal->setName("AB");
  auto* value = new Cobol::SimpleValue;
  value->setValue(literal);
  record->setValue(value);
  record->line = 7;
  wantMainProgram = true;
  ASSERT_TRUE(generate({"PROCEDURE DIVISION.", "P0.", "    STOP 'SHOWN'."}, "prog", record));
  EXPECT_EQ(messages, "");
  EXPECT_NE(dir.read("prog.cc").find("memcpy (_R_v_1, \"AB  \", 4);"), std::string::npos) << dir.read("prog.cc");
  RunResult result = build("prog");
  ASSERT_EQ(result.build, "");
  EXPECT_EQ(result.out, "SHOWN\n");
  EXPECT_EQ(result.status, 0);
}

TEST_F(ProgramRunTest, DriverEntersASubprogramByItsEntryFunctionAndEachEntry) {
  const std::vector<std::string> lines = {
      "PROCEDURE DIVISION.", "P0.",          "    STOP 'OWN ENTRY'.", "    GOBACK.",
      "    ENTRY 'SECOND'.",  "    STOP 'SECOND'.", "    GO TO P1.",  "    ENTRY 'THIRD'.",
      "    STOP 'THIRD'.",    "    EXIT PROGRAM.", "P1.", "    STOP 'SECOND ENDS'.", "    GOBACK."};
  const std::string driver =
      "#include \"prog.h\"\n"
      "int main () {\n"
      "  cobprog_main ();\n"
      "  cobprog_third ();\n"
      "  cobprog_second ();\n"
      "  cobprog_main ();\n"
      "  return 0;\n"
      "}\n";
  for (bool layoutWithCalls : {true, false}) {
    SCOPED_TRACE(layoutWithCalls ? "perform calls" : "sections");
    performCall = layoutWithCalls;
    wantMainProgram = false;
    ASSERT_TRUE(generate(lines, "prog")) << messages;
    EXPECT_EQ(messages, "");
    const std::string text = dir.read("prog.cc");
    EXPECT_NE(text.find("_E_1:"), std::string::npos) << text;
    EXPECT_NE(text.find("extern \"C\" void cobprog_second ()"), std::string::npos) << text;
    EXPECT_NE(text.find("extern \"C\" void cobprog_main_Cancel ()"), std::string::npos) << text;
    RunResult result = build("prog", driver);
    ASSERT_EQ(result.build, "");
    EXPECT_EQ(result.out, "OWN ENTRY\nTHIRD\nSECOND\nSECOND ENDS\nOWN ENTRY\n");
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 0);
  }
}

// Golden pieces of the generated source in both layouts.
TEST_F(ProgramRunTest, GeneratedSourceHoldsTheLayoutPieces) {
  const std::vector<std::string> lines = {"PROCEDURE DIVISION.", "P0.", "    GO TO P1.", "P1.",
                                          "    GO TO P2.",       "P2.", "    ALTER P0 TO PROCEED TO P2.",
                                          "    STOP RUN."};
  performCall = false;
  wantMainProgram = true;
  ASSERT_TRUE(generate(lines, "prog")) << messages;
  std::string text = dir.read("prog.cc");
  for (const char* piece : {"case _s_s0:", "_ag_1 = &&_p_P1;", "goto *_ag_1;", "_ag_1 = &&_p_P2;",
                            "void C_main::sections (int startLabel, int endLabel, int entryCount)",
                            "int main (int argc, char *argv[])", "C_main::C_main () : CobolProgram (\"main\", 0) {}"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
  }
  const std::string header = dir.read("prog.h");
  EXPECT_EQ(header.substr(0, header.find('\n')), "// " + (dir / "prog.h") + " generated from COBOL.");
  EXPECT_NE(header.find("#ifndef PROG_INCLUDED\n#define PROG_INCLUDED\n"), std::string::npos) << header;
  EXPECT_EQ(header.substr(header.size() - 7), "#endif\n");
  RunResult result = build("prog");
  EXPECT_EQ(result.build, "");
  EXPECT_EQ(result.status, 0);
}

// The header cannot be put in place (a directory holds its name): the
// run fails with the header's path and the old source file stays.
TEST_F(ProgramRunTest, UnwritableHeaderLeavesTheOldSourceFile) {
  dir.write("prog.cc", "old source\n");
  dir.makeDir("prog.h");
  wantMainProgram = true;
  EXPECT_FALSE(generate({"PROCEDURE DIVISION.", "P0.", "    STOP RUN."}, "prog"));
  EXPECT_EQ(messages, "Unable to open output file '" + (dir / "prog.h") + "\n");
  EXPECT_EQ(dir.read("prog.cc"), "old source\n");
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.cc.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.h.tmp"));
}

TEST_F(ProgramRunTest, MissingOutputDirectoryFails) {
  source({"PROCEDURE DIVISION.", "P0.", "    STOP RUN."});
  auto* unit = new Cobol::ProgramDefinition;
  unit->setIdDiv(new Cobol::IdentificationDivision);
  unit->setProcDiv(parser->parseProcedureDivision());
  auto* group = new Cobol::CompilationGroup;
  group->addUnits(unit);
  CapturedOutput output;
  const std::string missing = dir / "missing";
  EXPECT_FALSE(generateC(group, "src/pay.roll.cbl", (missing + "//").c_str()));
  EXPECT_EQ(output.text(), "Unable to open output file '" + missing + "/pay.cc\n");
  TreeNode::deleteTree(group);
}

}  // namespace
