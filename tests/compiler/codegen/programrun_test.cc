// Whole programs through the generator: a procedure division read from
// source becomes the two generated files, which g++ compiles and links
// with the runtime; the program then runs. Both PERFORM layouts must
// behave alike.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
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

// Base of the tests below. A test picks generate when it needs only procedure division lines or a
// hand-made record, and translate when it needs other divisions, zarvoc's options or its exit
// status. Repeated calls with one base name overwrite the earlier files, which the loops over the
// two layouts rely on.
class ProgramRunTest : public ParseFixture {
 protected:
  // The two settings outlive the fixture object, so a test that changed them would otherwise
  // decide the layout and the main function of the next test in the same process.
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
    // With parse errors there is no division worth generating, so the function ends before a tree
    // is built and before messages is set.
    if (parser->getNumErrors() != 0) return false;
    auto* unit = new Cobol::ProgramDefinition;
    auto* idDiv = unit->setIdDiv(new Cobol::IdentificationDivision);
    auto* id = static_cast<Cobol::ProgramId*>(idDiv->setId(new Cobol::ProgramId));
    auto* external = new Cobol::ExternalName;
    // The name decides what the generated code is called: MAIN gives the class C_main and the
    // entry function cobprog_main, which the tests look for in the text and call from their
    // driver.
    external->setName("MAIN");
    id->addNames(external);
    unit->setProcDiv(division);
    // Without a record the unit has no data division at all. A record that is passed in joins the
    // tree handed to deleteTree at the end, so a caller should not use it after generate returns.
    if (storage != nullptr) {
      auto* data = unit->setDataDiv(new Cobol::DataDivision);
      data->setWorkingStorage(new Cobol::WorkingStorageSection)->addRecords(storage);
    }
    auto* group = new Cobol::CompilationGroup;
    group->addUnits(unit);
    CapturedOutput output;
    // The .cbl path serves only to name the output: base "prog" gives prog.cc and prog.h. No such
    // file is written here, because the parser has already read the lines through source, and
    // diagnostics name that source instead, such as source1.cbl.
    bool written = generateC(group, (dir / (base + ".cbl")).c_str(), dir.path.c_str());
    // The text has to be taken while the capture object still exists, and on both outcomes, since
    // a failed generation is judged by its message and a successful one is often expected to have
    // none.
    messages = output.text();
    TreeNode::deleteTree(group);
    return written;
  }

  // Compiles base.cc with the extra C++ file, links the runtime, runs.
  // The core archive is linked too: the runtime library holds only the
  // core objects its own sources use.
  RunResult build(const std::string& base, const std::string& driver = "", const std::string& libraries = "") {
    RunResult result;
    // A driver becomes a second source file of the same program. It supplies its own main, so it
    // goes with code generated without one; two main functions would not link.
    std::string sources = dir / (base + ".cc");
    if (!driver.empty()) sources += " " + dir.write("driver.cc", driver);
    const std::string exe = dir / (base + ".run");
    // With -Wall -Werror a mere warning in the generated code counts as a failed build. The order
    // on the command line matters: sources come first, then the extra libraries, then the runtime,
    // because the linker takes from an archive only what the inputs before it still need. The
    // rpath lets the program find the runtime library without an environment setting.
    const std::string compile = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS + " -std=c++17 -Wall -Werror -I" +
                                ZARVO_CORE_DIR + " -I" + dir.path + " -I" + ZARVO_PLUGIN_HEADERS + " " + sources + " -o " + exe + " " +
                                libraries + " " + ZARVO_RUNTIME_LIB + " -Wl,-rpath," + ZARVO_RUNTIME_DIR + " 2>" +
                                (dir / "build.err");
    // On failure the program is not run: status stays -1, out and err stay empty, and build gets
    // the compiler's messages followed by the generated source. The separator keeps build
    // non-empty even if the compiler printed nothing, so comparing build with an empty string is
    // enough to detect a failure.
    if (std::system(compile.c_str()) != 0) {
      result.build = dir.read("build.err") + "\n---\n" + dir.read(base + ".cc");
      return result;
    }
    // The built program's own leaks are not this test's subject.
    const std::string run = runEnvironment + " ASAN_OPTIONS=detect_leaks=0 " + exe + " </dev/null >" + (dir / "run.out") + " 2>" + (dir / "run.err");
    // The command is a shell line. The settings at its front hold for this one process only, and
    // both output streams go to files that are overwritten by the next run, so they are read back
    // into the result right away.
    result.status = runLimited(run).exitStatus;
    result.out = dir.read("run.out");
    result.err = dir.read("run.err");
    return result;
  }

  // Generates and builds a program with its own main function in the chosen layout. The base name
  // is fixed, so a test can afterwards read prog.cc and prog.h of the latest call.
  RunResult runMain(const std::vector<std::string>& lines, bool layoutWithCalls) {
    performCall = layoutWithCalls;
    wantMainProgram = true;
    // A failed generation is reported through the build field, so that callers need only one
    // check. The diagnostics travel in err and the status is one that no finished program returns.
    if (!generate(lines, "prog")) return RunResult{"", messages, -1, "not generated"};
    return build("prog");
  }

  // A whole source file through zarvoc with the options, into the test's
  // directory; zarvoc's standard error is kept in messages.
  bool translate(const std::string& base, const std::string& text, std::vector<std::string> options) {
    const std::string source = dir.write(base + ".cbl", text);
    // The options are taken by value because they are extended here. The test's own come first,
    // then the output directory and, last, the source file.
    options.insert(options.end(), {"-D", dir.path, source});
    // The working directory is the test's directory, so files that zarvoc looks up by a relative
    // name, such as COBINTR, can be placed there beforehand. What zarvoc prints to standard output
    // is dropped; a test that needs it calls runProcess itself.
    const ProcessResult compiled = runProcess(ZARVOC_PATH, options, dir.path);
    messages = compiled.err;
    // Success means exit status 0 and nothing else. A false result does not mean that no files
    // were written: statements that are not implemented make it false, yet the tests below read
    // the generated source afterwards.
    return compiled.status == 0;
  }

  // The generated source of translate, which must succeed, holding each
  // of the pieces.
  std::string translatedWith(const std::string& base, const std::string& text, const std::vector<std::string>& options,
                             const std::vector<std::string>& pieces) {
    // A fatal assertion is not possible in a function that returns a value, so a failed
    // translation is recorded and the function goes on to search whatever base.cc then holds.
    EXPECT_TRUE(translate(base, text, options)) << messages;
    const std::string source = dir.read(base + ".cc");
    for (const std::string& piece : pieces) EXPECT_NE(source.find(piece), std::string::npos) << piece << "\n" << source;
    return source;
  }

  // Diagnostics of the latest generate or translate call: the captured output of generateC in the
  // first case, zarvoc's standard error in the second. Each such call replaces the text, except a
  // generate that ends at a parse error.
  std::string messages;
  // Variable settings the built program runs with.
  std::string runEnvironment;
};

// The options of the two PERFORM layouts.
const std::vector<std::pair<const char*, std::vector<std::string>>> layouts = {
    {"perform calls", {}}, {"sections", {"-f", "no-perform-call"}}};

// A build that compiled and a run that printed out and ended with 0.
void expectCleanRun(const RunResult& result, const std::string& out) {
  // A fatal assertion leaves only this function, not the test that called it. It spares the reader
  // three more failures about a program that never ran, while the caller's loop goes on with the
  // next layout.
  ASSERT_EQ(result.build, "");
  EXPECT_EQ(result.out, out);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// One program of the table below with its expected output and exit status. The lines begin at the
// procedure division because generate supplies the divisions before it, and the name identifies
// the case in a failure report.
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

// Two of the cases step by step. In the ALTER case P0 goes to P1 and on to P2, which shows FIRST,
// redirects P1 to P3 and jumps back to P1, so ALTERED follows. In the NEXT SENTENCE case A is
// shown, control moves past the period to B, EXIT PARAGRAPH continues at P1, and the plain EXIT
// there does nothing, so C is reached.
TEST_F(ProgramRunTest, BranchingAndEndingStatementsInBothLayouts) {
  for (const ProgramCase& c : programCases) {
    for (bool layoutWithCalls : {true, false}) {
      // Without the trace a failure would not tell which program or layout it belongs to, as the
      // same lines of code check them all.
      SCOPED_TRACE(std::string(c.name) + (layoutWithCalls ? " (perform calls)" : " (sections)"));
      RunResult result = runMain(c.lines, layoutWithCalls);
      // A program that does not build ends the whole test, including the cases still to come, and
      // the generator's own diagnostics are printed beside the compiler's.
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
  // The text is in fixed format: six columns for a sequence number, one for the indicator, then
  // division headers and paragraph names from column 8 and statements from column 12.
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
  // Calls runProcess rather than translate because the summary on standard output is checked too.
  // The -M option is needed since build gets no driver here, so the main function has to come from
  // the generated code.
  const ProcessResult compiled = runProcess(ZARVOC_PATH, {"-M", "-D", dir.path, source}, dir.path);
  EXPECT_EQ(compiled.err, "");
  // Only the start of the summary is compared; the rest of that output is left open, so it may
  // change without breaking the test.
  EXPECT_NE(compiled.out.find("NO ERRORS; NO WARNINGS; "), std::string::npos) << compiled.out;
  EXPECT_EQ(compiled.status, 0);
  RunResult result = build("whole");
  ASSERT_EQ(result.build, "");
  EXPECT_EQ(result.out, "HELLO\n");
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 0);
}

// Generation succeeds although a statement cannot be translated: the statement becomes code that
// stops the program when it is reached. So BEFORE is shown, AFTER is not, and the exit status is
// 1.
TEST_F(ProgramRunTest, NotImplementedStatementStopsTheBuiltProgram) {
  // The order of the two layouts matters. The source files are numbered by the calls within one
  // test, so the first round, with calls, is reported as source1.cbl and the second as
  // source2.cbl.
  for (bool layoutWithCalls : {true, false}) {
    RunResult result = runMain({"PROCEDURE DIVISION.", "P0.", "    STOP 'BEFORE'.", "    SUPPRESS PRINTING.",
                                "    STOP 'AFTER'."},
                               layoutWithCalls);
    // The report names the source file and the statement's place.
    EXPECT_EQ(messages, dir / "source" + std::to_string(layoutWithCalls ? 1 : 2) +
                            ".cbl: Not translated at 4(12):Cobol::SuppressStatement not yet implemented in "
                            "Clip* c(Cobol::ProcedureStatement*)\n");
    // An empty build field proves two things here: generate returned true despite its diagnostic,
    // and the code put in place of the statement compiles without warnings.
    ASSERT_EQ(result.build, "");
    EXPECT_EQ(result.out, "BEFORE\n");
    EXPECT_EQ(result.err, "Unimplemented construct at line 4\n");
    EXPECT_EQ(result.status, 1);
  }
}

// An initial value is stored before the procedure starts.
TEST_F(ProgramRunTest, InitialValueIsStoredBeforeTheProgramStarts) {
  // A four-byte alphanumeric item at level 1, built by hand because generate parses only a
  // procedure division. Its value is deliberately shorter than the item, so that the padding
  // shows.
  Cobol::DataRecord* record = records({{1, "R", Kind::alphanumeric, 4}}).front();
  auto* literal = new Cobol::AlphanumericLiteral;
  literal->setName("AB");
  auto* value = new Cobol::SimpleValue;
  value->setValue(literal);
  record->setValue(value);
  record->line = 7;
  // No driver is given to build below, so the generated code needs a main function. The setting
  // must be made before generate, which is when it is read.
  wantMainProgram = true;
  ASSERT_TRUE(generate({"PROCEDURE DIVISION.", "P0.", "    STOP 'SHOWN'."}, "prog", record));
  EXPECT_EQ(messages, "");
  // The two characters AB are filled with spaces to the item's length of 4, and the table entry
  // carries that length, so the stored value covers the whole item.
  EXPECT_NE(dir.read("prog.cc").find("{_R_v_1, \"AB  \", 4},"), std::string::npos) << dir.read("prog.cc");
  RunResult result = build("prog");
  ASSERT_EQ(result.build, "");
  EXPECT_EQ(result.out, "SHOWN\n");
  EXPECT_EQ(result.status, 0);
}

// The driver calls the entries in an order other than that of the source, and the first one again
// at the end. Each call must start at its own label: cobprog_third shows THIRD and returns at EXIT
// PROGRAM, while cobprog_second shows SECOND, jumps over the third entry to P1 and shows SECOND
// ENDS. The last call shows that returning from the other entries leaves the program's own entry
// usable.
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
    // The driver defines main, so the generated source must not.
    wantMainProgram = false;
    ASSERT_TRUE(generate(lines, "prog")) << messages;
    EXPECT_EQ(messages, "");
    const std::string text = dir.read("prog.cc");
    // These pieces show how an ENTRY is built: a label inside the procedure, and a C function
    // outside it that other programs can call. The cancel function belongs to the program as a
    // whole.
    EXPECT_NE(text.find("_E_1:"), std::string::npos) << text;
    EXPECT_NE(text.find("extern \"C\" void cobprog_second ()"), std::string::npos) << text;
    EXPECT_NE(text.find("extern \"C\" void cobprog_main_Cancel ()"), std::string::npos) << text;
    expectCleanRun(build("prog", driver), "OWN ENTRY\nTHIRD\nSECOND\nSECOND ENDS\nOWN ENTRY\n");
  }
}

// Golden pieces of the generated source in both layouts.
TEST_F(ProgramRunTest, GeneratedSourceHoldsTheLayoutPieces) {
  const std::vector<std::string> lines = {"PROCEDURE DIVISION.", "P0.", "    GO TO P1.", "P1.",
                                          "    GO TO P2.",       "P2.", "    ALTER P0 TO PROCEED TO P2.",
                                          "    STOP RUN."};
  // This selects the sections layout, whose case labels and start and end label parameters are
  // among the pieces searched for below.
  performCall = false;
  wantMainProgram = true;
  ASSERT_TRUE(generate(lines, "prog")) << messages;
  std::string text = dir.read("prog.cc");
  // P0 is the paragraph that ALTER changes, so its GO TO becomes a switch on the variable _ag_1.
  // The default branch keeps the target written in the source, P1, and the ALTER statement stores
  // 1 to choose P2 from then on.
  for (const char* piece : {"case _s_s0:", "switch (_ag_1) {", "default:\n          goto _p_P1;", "_ag_1 = 1;",
                            "void C_main::sections (int startLabel, int endLabel, int entryCount)",
                            "int main (int argc, char *argv[])", "C_main::C_main () : CobolProgram (\"main\", 0) {}"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
  }
  const std::string header = dir.read("prog.h");
  // The first line of the header carries the path under which it was written, so the expected text
  // is made from the test's directory.
  EXPECT_EQ(header.substr(0, header.find('\n')), "// " + (dir / "prog.h") + " generated from COBOL.");
  EXPECT_NE(header.find("#ifndef PROG_INCLUDED\n#define PROG_INCLUDED\n"), std::string::npos) << header;
  // The 7 is the length of the closing line: six characters of #endif and the newline. The
  // comparison therefore also shows that nothing follows the include guard.
  EXPECT_EQ(header.substr(header.size() - 7), "#endif\n");
  // The text alone could match and still not compile. The run goes from P0 through P1 to P2 and
  // ends at STOP RUN.
  RunResult result = build("prog");
  EXPECT_EQ(result.build, "");
  EXPECT_EQ(result.status, 0);
}

// The header cannot be put in place (a directory holds its name): the
// run fails with the header's path and the old source file stays.
TEST_F(ProgramRunTest, UnwritableHeaderLeavesTheOldSourceFile) {
  // Both obstacles must exist before the generator runs: an older source file, whose survival is
  // checked, and a directory that takes the name of the header, which a file cannot replace.
  dir.write("prog.cc", "old source\n");
  dir.makeDir("prog.h");
  wantMainProgram = true;
  EXPECT_FALSE(generate({"PROCEDURE DIVISION.", "P0.", "    STOP RUN."}, "prog"));
  EXPECT_EQ(messages, "Unable to open output file '" + (dir / "prog.h") + "'\n");
  EXPECT_EQ(dir.read("prog.cc"), "old source\n");
  // The output is first written under temporary names. A failed run must remove both of them, not
  // only the one that could not be moved into place.
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.cc.tmp"));
  EXPECT_FALSE(std::filesystem::exists(dir / "prog.h.tmp"));
}

// The tree is put together here rather than by generate, because the test needs an output
// directory and a source path of its own choice.
TEST_F(ProgramRunTest, MissingOutputDirectoryFails) {
  source({"PROCEDURE DIVISION.", "P0.", "    STOP RUN."});
  auto* unit = new Cobol::ProgramDefinition;
  unit->setIdDiv(new Cobol::IdentificationDivision);
  unit->setProcDiv(parser->parseProcedureDivision());
  auto* group = new Cobol::CompilationGroup;
  group->addUnits(unit);
  CapturedOutput output;
  const std::string missing = dir / "missing";
  // The arguments also exercise how the output name is formed. The source's directory is dropped,
  // its name is cut at the first dot, and the slashes at the end of the output directory are
  // reduced to one: src/pay.roll.cbl with missing// gives missing/pay.cc.
  EXPECT_FALSE(generateC(group, "src/pay.roll.cbl", (missing + "//").c_str()));
  EXPECT_EQ(output.text(), "Unable to open output file '" + missing + "/pay.cc'\n");
  // generateC does not take over the tree, even when it fails, so the caller deletes it.
  TreeNode::deleteTree(group);
}

// GO TO DEPENDING ON chooses the n-th procedure; 0, values beyond the
// list and negative values go on with the next statement. The choice
// comes from the caller, through USING of the program and of an ENTRY.
TEST_F(ProgramRunTest, GoToDependingFallsThroughOutOfRange) {
  // Both entries share the paragraphs P1 and P2, but their lists differ in length: the first names
  // three procedures and the second two. The value 3 is therefore in range for CHOICE and out of
  // range for DIGIT.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. PICK.\n"
      "       DATA DIVISION.\n"
      "       LINKAGE SECTION.\n"
      "       01 CHOICE PIC S9(9) COMP-5.\n"
      "       01 DIGIT PIC 9.\n"
      "       PROCEDURE DIVISION USING CHOICE.\n"
      "       P0.\n"
      "           GO TO P1 P2 P3 DEPENDING ON CHOICE.\n"
      "           STOP 'NONE'.\n"
      "           GOBACK.\n"
      "       BY-DIGIT.\n"
      "           ENTRY 'PICKDIGIT' USING DIGIT.\n"
      "           GO TO P1 P2 DEPENDING ON DIGIT.\n"
      "           STOP 'NO DIGIT'.\n"
      "           GOBACK.\n"
      "       P1.\n"
      "           STOP 'ONE'.\n"
      "           GOBACK.\n"
      "       P2.\n"
      "           STOP 'TWO'.\n"
      "           GOBACK.\n"
      "       P3.\n"
      "           STOP 'THREE'.\n"
      "           GOBACK.\n";
  // The arguments are passed by address in the form of the linkage items: an int for the binary
  // item and a single character for the one-digit display item. So 0, 4 and -1 give NONE, 1 to 3
  // give their paragraph, and of the digits only '2' finds a target.
  const std::string driver =
      "#include <initializer_list>\n"
      "#include \"pick.h\"\n"
      "int main () {\n"
      "  for (int n : {0, 1, 2, 3, 4, -1}) cobprog_pick (&n);\n"
      "  for (char d : {'0', '2', '3'}) cobprog_pickdigit (&d);\n"
      "  return 0;\n"
      "}\n";
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.first);
    translatedWith("pick", program, layout.second, {"switch (", "case 3:"});
    expectCleanRun(build("pick", driver), "NONE\nONE\nTWO\nTHREE\nNONE\nNONE\nNO DIGIT\nTWO\nNO DIGIT\n");
  }
}

// A subprogram with RETURNING lends its LINKAGE item a local variable of
// the returned type and gives back its value.
TEST_F(ProgramRunTest, ReturningItemIsTheEntryFunctionsResult) {
  // The program never stores anything in RESULT, so the caller receives what the local variable
  // was initialised with, which is zero.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. GIVE.\n"
      "       DATA DIVISION.\n"
      "       LINKAGE SECTION.\n"
      "       01 ARG PIC X.\n"
      "       01 RESULT PIC S9(9) COMP-5.\n"
      "       PROCEDURE DIVISION USING ARG RETURNING RESULT.\n"
      "       P0.\n"
      "           STOP 'GIVING'.\n"
      "           GOBACK.\n";
  // The driver turns a wrong result into exit status 3, which expectCleanRun rejects. Using the
  // call as an int also makes the compiler check the declared return type.
  const std::string driver =
      "#include \"give.h\"\n"
      "int main () {\n"
      "  char arg = 'x';\n"
      "  return cobprog_give (&arg) == 0 ? 0 : 3;\n"
      "}\n";
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.first);
    // The pieces follow one call: the function declares the result variable, gives its address to
    // the program object so that the linkage item refers to it, and returns its value after the
    // procedure. The RETURNING item is not among the parameters; only ARG is.
    translatedWith("give", program, layout.second,
                   {"extern \"C\" int cobprog_give (void *_r_ARG)", "int _r_RESULT {};",
                    "give_Program._r_RESULT = &_r_RESULT;", "return _r_RESULT;"});
    expectCleanRun(build("give", driver), "GIVING\n");
  }
}

// The road the driver takes: src/pay.roll.cbl with -D out/ gives
// out/pay.cc and out/pay.h, whose pieces are checked in both layouts.
TEST_F(ProgramRunTest, SourceAndHeaderOfAFileInAnOutputDirectory) {
  // Both directories are made first; the output directory in particular has to exist, as a missing
  // one makes the generation fail.
  dir.makeDir("src");
  dir.makeDir("out");
  dir.write("src/pay.roll.cbl",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. PAY-ROLL.\n"
            "       PROCEDURE DIVISION.\n"
            "       P0.\n"
            "           GO TO P1.\n"
            "       P1.\n"
            "           ALTER P0 TO PROCEED TO P2.\n"
            "           GO TO P2.\n"
            "       P2.\n"
            "           STOP 'PAID'.\n"
            "           STOP RUN.\n"
            "           ENTRY 'LATE'.\n"
            "           STOP 'LATE'.\n");
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.first);
    // The paths are relative to the directory zarvoc runs in. That is why translate, which passes
    // a full path, is not used, and why the first lines of the generated files are expected to
    // name out/pay.h and out/pay.cc.
    std::vector<std::string> options = layout.second;
    options.insert(options.end(), {"-M", "-D", "out/", "src/pay.roll.cbl"});
    const ProcessResult compiled = runProcess(ZARVOC_PATH, options, dir.path);
    ASSERT_EQ(compiled.status, 0) << compiled.err;
    const std::string header = dir.read("out/pay.h");
    EXPECT_EQ(header.substr(0, header.find('\n')), "// out/pay.h generated from COBOL.");
    EXPECT_NE(header.find("\n#ifndef PAY_INCLUDED\n#define PAY_INCLUDED\n"), std::string::npos) << header;
    EXPECT_EQ(header.substr(header.size() - 7), "#endif\n");
    const std::string text = dir.read("out/pay.cc");
    EXPECT_EQ(text.substr(0, text.find('\n')), "// out/pay.cc generated from COBOL.");
    // Two names meet in these pieces. The file name pay gives the include and the header's guard,
    // while the program name PAY-ROLL gives the class, in lower case and with the hyphen turned
    // into an underscore.
    std::vector<std::string> pieces = {"#include \"pay.h\"",
                                       "int main (int argc, char *argv[])",
                                       "_program.procedure (0);",
                                       "C_pay_roll::C_pay_roll () : CobolProgram (\"pay_roll\", 0)",
                                       "void C_pay_roll::procedure (int entryCount) noexcept",
                                       "switch (_ag_1) {",
                                       "goto _p_P2;",
                                       "_ag_1 = 1;",
                                       "case 1:",
                                       "goto _E_1;",
                                       "\n_E_1:\n"};
    // Only the sections layout has options in the table, so a non-empty list identifies it. The
    // case label of a section is expected there alone.
    if (!layout.second.empty()) pieces.push_back("case _s_s0:");
    for (const std::string& piece : pieces) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
    // build looks for its files directly in the test's directory, not in out, so the pair is
    // copied there. The second layout finds the copies of the first, hence the option to
    // overwrite.
    std::filesystem::copy_file(dir / "out/pay.cc", dir / "pay.cc", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::copy_file(dir / "out/pay.h", dir / "pay.h", std::filesystem::copy_options::overwrite_existing);
    // LATE stays out of the output although its code directly follows P2: STOP RUN ends the
    // program before the entry's label is reached.
    expectCleanRun(build("pay"), "PAID\n");
  }
}

// The declaratives come first in the code and run only when a file
// statement calls for them; their USE statements mark their sections.
TEST_F(ProgramRunTest, DeclarativesAreJumpedOver) {
  // The file is declared only because a USE statement needs one. It is never opened, so no file
  // error can occur and the declarative section must stay silent.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. DECL.\n"
      "       ENVIRONMENT DIVISION.\n"
      "       INPUT-OUTPUT SECTION.\n"
      "       FILE-CONTROL.\n"
      "           SELECT IN-FILE ASSIGN TO 'in.dat'.\n"
      "       DATA DIVISION.\n"
      "       FILE SECTION.\n"
      "       FD IN-FILE.\n"
      "       01 IN-REC PIC X(10).\n"
      "       PROCEDURE DIVISION.\n"
      "       DECLARATIVES.\n"
      "       IN-ERROR SECTION.\n"
      "           USE AFTER ERROR PROCEDURE ON IN-FILE.\n"
      "       IN-ERROR-PARA.\n"
      "           STOP 'NOT SHOWN'.\n"
      "       END DECLARATIVES.\n"
      "       MAIN-LINE SECTION.\n"
      "       P0.\n"
      "           STOP 'MAIN'.\n"
      "           STOP RUN.\n";
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.first);
    std::vector<std::string> options = layout.second;
    options.push_back("-M");
    // The jump and its label are checked in the text, as the output alone would not tell how the
    // declaratives were passed over.
    translatedWith("decl", program, options, {"goto _start_proc_div;", "\n_start_proc_div:\n"});
    expectCleanRun(build("decl"), "MAIN\n");
  }
}

// The temporaries of intrinsic function results are declared before the
// statement, numbered through the file, sized by their argument's most
// bytes and without initialisers.
TEST_F(ProgramRunTest, FunctionResultsGetTemporaries) {
  // The program is only translated, never built; the declarations in the text are what matters.
  translate("temps",
            "       IDENTIFICATION DIVISION.\n"
            "       PROGRAM-ID. TEMPS.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       01 R PIC X(6).\n"
            "       01 L PIC 9.\n"
            "       PROCEDURE DIVISION.\n"
            "       P0.\n"
            "           DISPLAY FUNCTION UPPER-CASE (R) FUNCTION CHAR (66)\n"
            "                   FUNCTION ORD-MAX (1 3 2).\n"
            "           DISPLAY FUNCTION REVERSE (R (2:L)) FUNCTION MAX (1 2).\n",
            {});
  const std::string text = dir.read("temps.cc");
  // One counter numbers the temporaries whatever their kind: UPPER-CASE takes the six bytes of R,
  // CHAR takes one byte, and ORD-MAX yields a position and so gets an int.
  EXPECT_NE(text.find("  char _tmp_1[6];\n  char _tmp_2[1];\n  int _ord_3;\n"), std::string::npos) << text;
  // The count goes on in the second statement. The length L of the reference modification is known
  // only at run time, so the temporary gets the full six bytes of R.
  EXPECT_NE(text.find("  char _tmp_4[6];\n"), std::string::npos) << text;
  // The numeric MAX of the same statement needs no temporary, so 4 is the last number used.
  EXPECT_EQ(text.find("_tmp_5"), std::string::npos) << text;
}

// A numeric function where text is expected has the digits of its value
// only when it is an integer function and the statement reads them (MOVE,
// comparison, STRING); an alphanumeric function has no numeric value.
TEST_F(ProgramRunTest, FunctionsWithoutTheValueTheirPlaceNeedsAreErrors) {
  // One translation must report all seven misuses, so an error may not end the check of the
  // statements after it. The last MOVE is the counterpart that is allowed: LENGTH is an integer
  // function, and a MOVE reads its digits, so no message for that line is expected.
  EXPECT_FALSE(translate("kinds",
                         "       IDENTIFICATION DIVISION.\n"
                         "       PROGRAM-ID. KINDS.\n"
                         "       DATA DIVISION.\n"
                         "       WORKING-STORAGE SECTION.\n"
                         "       01 X PIC X(12).\n"
                         "       01 D PIC 9V9 VALUE 1.5.\n"
                         "       01 T PIC 9(4).\n"
                         "       PROCEDURE DIVISION.\n"
                         "           MOVE FUNCTION SQRT (16) TO X\n"
                         "           MOVE FUNCTION MAX (D 7) TO X\n"
                         "           IF FUNCTION REM (7 2) = X DISPLAY X END-IF\n"
                         "           STRING FUNCTION MEAN (1 2) DELIMITED BY SIZE INTO X\n"
                         "           INSPECT X TALLYING T FOR ALL FUNCTION LENGTH (X)\n"
                         "           CALL \"SUB\" USING BY CONTENT FUNCTION ORD (\"A\")\n"
                         "           COMPUTE T = FUNCTION UPPER-CASE (X)\n"
                         "           MOVE FUNCTION LENGTH (X) TO X\n"
                         "           STOP RUN.\n",
                         {"-M"}));
  const std::string file = dir / "kinds.cbl";
  // Two wordings keep the cases apart. Where digits could be read but the function is not an
  // integer one, the message speaks of a missing integer value; INSPECT and CALL take no numeric
  // function at all, so LENGTH and ORD are refused there although they are integer functions. MAX
  // counts as non-integer because its argument D has a decimal place.
  EXPECT_EQ(messages,
            file + ": Error at 9(17):Function SQRT has no integer value: it cannot be an alphanumeric operand\n" +
            file + ": Error at 10(17):Function MAX has no integer value: it cannot be an alphanumeric operand\n" +
            file + ": Error at 11(15):Function REM has no integer value: it cannot be an alphanumeric operand\n" +
            file + ": Error at 12(19):Function MEAN has no integer value: it cannot be an alphanumeric operand\n" +
            file + ": Error at 13(41):Function LENGTH has a numeric value: it cannot be an alphanumeric operand here\n" +
            file + ": Error at 14(40):Function ORD has a numeric value: it cannot be an alphanumeric operand here\n" +
            file + ": Error at 15(24):Function UPPER-CASE has an alphanumeric value: it cannot be a numeric operand\n");
}

// -g: every statement's code on the line after its line directive, and
// displayWs showing items by name through the debugging library; the
// program runs as it does without -g.
TEST_F(ProgramRunTest, DebuggingBuildShowsItemsAndKeepsTheRun) {
  // X lies in two nested tables, 2 by 3, which gives the driver valid and invalid subscripts to
  // ask for. The unnamed items cannot be asked for by name.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. DBG.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01 PLAIN PIC S9(4) COMP-5 VALUE -42.\n"
      "       01 G.\n"
      "          05 FILLER OCCURS 2.\n"
      "             10 X PIC 9(3) COMP-5 OCCURS 3.\n"
      "          05 FILLER PIC X.\n"
      "       PROCEDURE DIVISION.\n"
      "       P0.\n"
      "           STOP 'ONE'.\n"
      "           GO TO P2.\n"
      "       P1.\n"
      "           STOP 'NOT SHOWN'.\n"
      "       P2.\n"
      "           STOP 'TWO'. GOBACK.\n";
  // One driver serves both kinds of build. The part that calls displayWs compiles only when
  // DEBUGGING is defined, because the class of a normal build has no such function. The name plain
  // is given in lower case to show that case does not matter.
  const std::string driver =
      "#include \"dbg.h\"\n"
      "int main () {\n"
      "  cobprog_dbg ();\n"
      "#ifdef DEBUGGING\n"
      "  C_dbg probe;\n"
      "  for (const char *name : {\"plain\", \"X(1,2) in G\", \"X(2,3) in G\", \"X(3,1) in G\", \"FILLER\", \"G\"})\n"
      "    probe.displayWs (name);\n"
      "#endif\n"
      "  return 0;\n"
      "}\n";
  const std::string plugins = std::string(ZARVO_PLUGIN_DIR) + "/";
  ASSERT_TRUE(translate("dbg", program, {"-g", "-p", plugins})) << messages;
  const std::string text = dir.read("dbg.cc");
  EXPECT_NE(text.find("#line 1 \""), std::string::npos) << text;
  EXPECT_NE(dir.read("dbg.h").find("#include \"zarvodebug.h\"\n"), std::string::npos);
  EXPECT_NE(text.find("void C_dbg::displayWs (const char *name)"), std::string::npos) << text;
  int directives = 0;
  // The newline in the search text keeps the match to directives at the start of a line, and
  // searching from at + 1 moves past the one just seen.
  for (size_t at = text.find("\n#line "); at != std::string::npos; at = text.find("\n#line ", at + 1)) {
    if (text.compare(at, 9, "\n#line 1 ") == 0) continue;
    ++directives;
    // The position at is itself a newline, so the search for the end of the directive starts one
    // character later. The result is the first character of the line after it.
    const size_t next = text.find('\n', at + 1) + 1;
    const std::string following = text.substr(next, text.find('\n', next) - next);
    // The line after a directive is the one the compiler counts as the COBOL line. Were it blank
    // or another directive, the code would be counted one line too far and a debugger would show
    // the wrong statement.
    EXPECT_TRUE(!following.empty() && following[0] != '#' && following.find_first_not_of(' ') != std::string::npos)
        << text.substr(at, 80);
  }
  // Keeps the loop from passing merely because it found no directives.
  EXPECT_GE(directives, 8) << text;
  RunResult debugging = build("dbg", "#define DEBUGGING\n" + driver, plugins + "libzarvodebug.a");
  EXPECT_EQ(debugging.build, "");
  EXPECT_EQ(debugging.out, "ONE\nTWO\n");
  // Three of the six names bring a line. X(3,1) is beyond the two outer occurrences, and neither
  // FILLER nor the group G shows anything.
  EXPECT_EQ(debugging.err, "PLAIN: -42\nX(1,2) in G: 0\nX(2,3) in G: 0\n");
  EXPECT_EQ(debugging.status, 0);

  // A not-implemented comment ends its line: it never swallows code.
  std::string unfinished = program;
  unfinished.replace(unfinished.find("STOP 'NOT SHOWN'."), 17, "EXEC SQL OPEN C1 END-EXEC.");
  // Translation counts as failed because of the statement, but dbg.cc is written nevertheless and
  // read next.
  EXPECT_FALSE(translate("dbg", unfinished, {"-g", "-p", plugins}));
  EXPECT_NE(dir.read("dbg.cc").find("not implemented OPEN C1\n      unimplemented (15);"),
            std::string::npos)
      << dir.read("dbg.cc");

  // Without the library -g is switched off: the translation is a normal
  // build's, and the run fails as the debugging code is not there.
  EXPECT_FALSE(translate("dbg", program, {"-g", "-p", dir.path + "/"})) << messages;
  EXPECT_EQ(dir.read("dbg.cc").find("#line"), std::string::npos);
  // The files of the two earlier translations have been overwritten by now. The driver is passed
  // without the DEBUGGING line, so the program is built and run as an ordinary one.
  expectCleanRun(build("dbg", driver), "ONE\nTWO\n");
}

// Embedded SQL against the stand-in plug-in: the SQL text with its
// markers, the bound values, the status copies and each WHENEVER action
// firing only on its own condition, as the plug-in's log shows them.
TEST_F(ProgramRunTest, EmbeddedSqlCallsThePlugIn) {
  // CONNECT stands before the WHENEVER statements, which apply only to the SQL statements that
  // follow them in the source. From there each paragraph ends with a statement whose status sends
  // control to the next handler, so the four lines of output show the path taken.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. SQLRUN.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01 SQLCODE PIC S9(9) COMP-5.\n"
      "       01 SQLSTATE PIC X(5).\n"
      "       01 ORD-ID PIC 9(4) COMP-5.\n"
      "       01 CUST-NAME PIC X(10).\n"
      "       01 CUST-IND PIC S9(4) COMP-5.\n"
      "       01 AMOUNT PIC S9(5) COMP-5.\n"
      "       01 DB-USER PIC X(8).\n"
      "       01 DB-PASS PIC X(8).\n"
      "       PROCEDURE DIVISION.\n"
      "       P0.\n"
      "           EXEC SQL CONNECT :DB-USER IDENTIFIED BY :DB-PASS\n"
      "                TO ORDERSDB TYPE ORACLE END-EXEC.\n"
      "           EXEC SQL WHENEVER NOT FOUND GO TO NOT-FOUND END-EXEC.\n"
      "           EXEC SQL WHENEVER SQLERROR GO TO SQL-ERROR END-EXEC.\n"
      "           EXEC SQL WHENEVER SQLWARNING GO TO SQL-WARNING END-EXEC.\n"
      "       STEP-1.\n"
      "           EXEC SQL SELECT NAME, AMT\n"
      "                INTO :CUST-NAME INDICATOR :CUST-IND, :AMOUNT\n"
      "                FROM orders WHERE ID = :ORD-ID END-EXEC.\n"
      "           EXEC SQL INSERT INTO ORDERS VALUES (:CUST-NAME, :AMOUNT)\n"
      "                END-EXEC.\n"
      "           STOP 'STEP 1'.\n"
      "       STEP-2.\n"
      "           EXEC SQL UPDATE ORDERS SET AMT = :AMOUNT\n"
      "                WHERE NAME = 'O''HARA' END-EXEC.\n"
      "           STOP 'NOT SHOWN'.\n"
      "       NOT-FOUND.\n"
      "           STOP 'NOT FOUND'.\n"
      "           EXEC SQL DELETE FROM ORDERS WHERE ID = :ORD-ID END-EXEC.\n"
      "           STOP 'NOT SHOWN'.\n"
      "       SQL-WARNING.\n"
      "           STOP 'WARNING'.\n"
      "           EXEC SQL INSERT INTO LOG VALUES (:SQLSTATE, :SQLCODE)\n"
      "                END-EXEC.\n"
      "           EXEC SQL SELECT NAME INTO :CUST-NAME INDICATOR :CUST-IND\n"
      "                FROM ORDERS END-EXEC.\n"
      "           EXEC SQL INSERT INTO ORDERS\n"
      "                VALUES (:CUST-NAME INDICATOR :CUST-IND, :CUST-NAME)\n"
      "                END-EXEC.\n"
      "           EXEC SQL COMMIT END-EXEC.\n"
      "           STOP 'NOT SHOWN'.\n"
      "       SQL-ERROR.\n"
      "           STOP 'ERROR'.\n"
      "           STOP RUN.\n";
  const std::string plugins = std::string(ZARVO_PLUGIN_DIR) + "/";
  for (const auto& layout : layouts) {
    SCOPED_TRACE(layout.first);
    std::vector<std::string> options = layout.second;
    options.insert(options.end(), {"-M", "-p", plugins});
    // The INTO list is missing from the SELECT text and its host variable in the condition has
    // become a marker. Names are put in upper case, as orders shows, while the quoted literal with
    // its doubled quote is left as it is.
    translatedWith("sqlrun", program, options,
                   {"ZarvoSqlSelect _sql (\"SELECT NAME, AMT FROM ORDERS WHERE ID = ?\");",
                    "ZarvoSqlUpdate _sql (\"ORDERS\", \"UPDATE ORDERS SET AMT = ? WHERE NAME = 'O''HARA'\");",
                    "move0 (&_CUST_IND_v_5, 0x4000002, _sql.getColumn ());", "_sql.getColumn (_CUST_NAME_v_4, 10);",
                    "strncmp (sqlSQLSTATE (), \"01\", 2) == 0"});
    EXPECT_NE(dir.read("sqlrun.h").find("#include \"zarvosql.h\"\n"), std::string::npos);
    // One line answers one statement, in the order of execution. Status 100 comes twice on
    // purpose: after the INSERT it must not lead to NOT-FOUND, so STEP 1 is shown, and after the
    // UPDATE it must. State 01000 on the DELETE leads to the warning paragraph, and -911 on COMMIT
    // to the error paragraph.
    dir.write("script",
              "# CONNECT, then one line per statement run\n"
              "0 00000\n"
              "0 00000 SMITH|42\n"
              "100 02000\n"
              "100 02000\n"
              "0 01000\n"
              "0 00000\n"
              "0 00000 \\N\n"
              "0 00000\n"
              "-911 40001\n");
    // Removes the log of the previous layout, so that the comparison below sees the statements of
    // a single run.
    std::filesystem::remove(dir / "sql.log");
    // The plug-in is linked into the built program, which finds its script and log through these
    // two variables. They have to be set before build, because build also runs the program.
    runEnvironment = "ZARVO_SQL_LOG=" + (dir / "sql.log") + " ZARVO_SQL_SCRIPT=" + (dir / "script");
    expectCleanRun(build("sqlrun", "", plugins + "libzarvosql.a"), "STEP 1\nNOT FOUND\nWARNING\nERROR\n");
    runEnvironment.clear();
    // The bound values show what the program kept between statements. SMITH and 42 come from the
    // first SELECT, and '01000' is the state copied after the DELETE. The null answer to the
    // second SELECT sets only the indicator: the value bound with it is NULL, while CUST-NAME
    // alone still gives SMITH.
    EXPECT_EQ(dir.read("sql.log"),
              "CONNECT user '' (password) TO ORDERSDB TYPE ORACLE\n"
              "  -> 0 00000\n"
              "SELECT SELECT NAME, AMT FROM ORDERS WHERE ID = ? | '0'\n"
              "  -> 0 00000\n"
              "INSERT [ORDERS] INSERT INTO ORDERS VALUES (?, ?) | 'SMITH' | '42'\n"
              "  -> 100 02000\n"
              "UPDATE [ORDERS] UPDATE ORDERS SET AMT = ? WHERE NAME = 'O''HARA' | '42'\n"
              "  -> 100 02000\n"
              "DELETE [ORDERS] DELETE FROM ORDERS WHERE ID = ? | '0'\n"
              "  -> 0 01000\n"
              "INSERT [LOG] INSERT INTO LOG VALUES (?, ?) | '01000' | '0'\n"
              "  -> 0 00000\n"
              "SELECT SELECT NAME FROM ORDERS\n"
              "  -> 0 00000\n"
              "INSERT [ORDERS] INSERT INTO ORDERS VALUES (?, ?) | NULL | 'SMITH'\n"
              "  -> 0 00000\n"
              "STATEMENT COMMIT\n"
              "  -> -911 40001\n");
  }
}

// A program with an SQLCA record gets the status through sqlSQLCA only.
TEST_F(ProgramRunTest, SqlStatusIntoTheSqlca) {
  // No WHENEVER is in force here, so the program goes on after the failed DELETE and can pass the
  // status it received to the next statement.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. SQLCATEST.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01 SQLCA.\n"
      "          05 SQLCAID PIC X(8).\n"
      "          05 SQLCABC PIC S9(9) COMP-5.\n"
      "          05 SQLCODE PIC S9(9) COMP-5.\n"
      "          05 FILLER PIC X(115).\n"
      "          05 SQLSTATE PIC X(5).\n"
      "       PROCEDURE DIVISION.\n"
      "       P0.\n"
      "           EXEC SQL DELETE FROM T END-EXEC.\n"
      "           EXEC SQL INSERT INTO LOG VALUES (:SQLCODE, :SQLSTATE)\n"
      "                END-EXEC.\n"
      "           STOP RUN.\n";
  const std::string plugins = std::string(ZARVO_PLUGIN_DIR) + "/";
  // The length passed is the size of the record: 8 + 4 + 4 + 115 + 5 = 136 bytes. The separate
  // copy of the code must be absent although an item named SQLCODE exists, since here it is part
  // of the SQLCA.
  const std::string text = translatedWith("sqlcatest", program, {"-M", "-p", plugins}, {"sqlSQLCA (_SQLCA_v_1, 136);"});
  EXPECT_EQ(text.find("sqlSQLCODE ()"), std::string::npos) << text;
  // The first answer is the failure whose values must reappear as bound values of the INSERT. That
  // also checks the positions in the record, with SQLCODE at offset 12 and SQLSTATE at offset 131.
  dir.write("script", "-803 23505\n0 00000\n");
  runEnvironment = "ZARVO_SQL_LOG=" + (dir / "sql.log") + " ZARVO_SQL_SCRIPT=" + (dir / "script");
  expectCleanRun(build("sqlcatest", "", plugins + "libzarvosql.a"), "");
  runEnvironment.clear();
  EXPECT_EQ(dir.read("sql.log"),
            "DELETE [T] DELETE FROM T\n"
            "  -> -803 23505\n"
            "INSERT [LOG] INSERT INTO LOG VALUES (?, ?) | '-803' | '23505'\n"
            "  -> 0 00000\n");
}

// Cursors have no plug-in calls: such a statement stops the program.
TEST_F(ProgramRunTest, SqlCursorIsReported) {
  EXPECT_FALSE(translate("curs",
                         "       IDENTIFICATION DIVISION.\n"
                         "       PROGRAM-ID. CURS.\n"
                         "       PROCEDURE DIVISION.\n"
                         "       P0.\n"
                         "           EXEC SQL OPEN C1 END-EXEC.\n",
                         {"-p", std::string(ZARVO_PLUGIN_DIR) + "/"}));
  EXPECT_EQ(messages, dir / "curs.cbl: Not translated at 5(12):OPEN C1 not yet implemented in "
                            "Clip* c(Cobol::ExecSqlStatement*)\n");
  EXPECT_NE(dir.read("curs.cc").find("unimplemented (5);"), std::string::npos);
}

// HP-3000: CALL INTRINSIC through the intrinsic table (COBINTR in the
// directory zarvoc runs in): the source includes the intrinsics header
// and calls each intrinsic by its prototype, linked with the HP-3000
// library. A literal passed by address arrives as a copy of its text.
TEST_F(ProgramRunTest, IntrinsicCallsThroughTheTable) {
  // The first call turns a number into digits and stores their count, so the later PRINT of
  // NUM-TEXT depends on both results having arrived in storage.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. HPTEST.\n"
      "       DATA DIVISION.\n"
      "       WORKING-STORAGE SECTION.\n"
      "       01 NUM-TEXT PIC X(10) VALUE SPACES.\n"
      "       01 TEXT-LEN PIC S9(4) COMP VALUE 0.\n"
      "       PROCEDURE DIVISION.\n"
      "       P0.\n"
      "           CALL INTRINSIC \"ASCII\" USING 1234, 10, NUM-TEXT\n"
      "               GIVING TEXT-LEN.\n"
      "           DISPLAY NUM-TEXT.\n"
      "           CALL INTRINSIC \"PRINT\" USING NUM-TEXT, TEXT-LEN, 0.\n"
      "           CALL INTRINSIC \"PRINT\" USING \"HELLO\", 5, 0.\n"
      "           STOP RUN.\n";
  // The table is taken from the plug-in headers and copied into the test's directory, because
  // zarvoc looks for COBINTR where it runs. The copy must exist before the translation.
  std::ifstream table(std::string(ZARVO_PLUGIN_HEADERS) + "/COBINTR");
  dir.write("COBINTR", std::string(std::istreambuf_iterator<char>(table), std::istreambuf_iterator<char>()));
  const std::string plugins = std::string(ZARVO_PLUGIN_DIR) + "/";
  // The copy of the literal takes 6 bytes for HELLO, five letters and the terminating zero, while
  // PRINT is still told to show 5.
  translatedWith("hptest", program, {"-3", "-p", plugins},
                 {"#include \"intrinsics.h\"\n", "ASCII (1234, 10, (char *)_NUM_TEXT_v_1)",
                  "memcpy (_content_1, \"HELLO\", 6);\n    PRINT ((char *)_content_1, 5, 0);"});
  // The same field appears twice: DISPLAY shows its ten characters with the spaces, and PRINT only
  // the 4 that ASCII reported as the length.
  expectCleanRun(build("hptest", "", plugins + "libzarvo3000.a"), "1234      \n1234\nHELLO\n");
}

// HP-3000: CONDITION-CODE reads the condition code without any CALL
// INTRINSIC, so the source includes no intrinsics header.
TEST_F(ProgramRunTest, ConditionCodeWithoutIntrinsicCall) {
  // Each of the three conditions has its own text, so a run that took a wrong branch, or more than
  // one, would show in the output.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. CCTEST.\n"
      "       ENVIRONMENT DIVISION.\n"
      "       CONFIGURATION SECTION.\n"
      "       SPECIAL-NAMES.\n"
      "           CONDITION-CODE IS CC.\n"
      "       PROCEDURE DIVISION.\n"
      "       P0.\n"
      "           IF CC = 0\n"
      "               DISPLAY \"EQUAL\".\n"
      "           IF CC < 0\n"
      "               DISPLAY \"LESS\".\n"
      "           IF CC > 0\n"
      "               DISPLAY \"GREATER\".\n"
      "           STOP RUN.\n";
  const std::string plugins = std::string(ZARVO_PLUGIN_DIR) + "/";
  translatedWith("cctest", program, {"-3", "-p", plugins}, {"CCODE ()"});
  EXPECT_EQ(dir.read("cctest.cc").find("intrinsics.h"), std::string::npos);
  // The same generated source is built for each value, and only the environment differs. This
  // shows that the condition code is read when the program runs.
  for (const auto& run : {std::make_pair("0", "EQUAL\n"), std::make_pair("-1", "LESS\n"), std::make_pair("1", "GREATER\n")}) {
    runEnvironment = std::string("ZARVO_CCODE=") + run.first;
    expectCleanRun(build("cctest", "", plugins + "libzarvo3000.a"), run.second);
  }
  // Leaves no setting behind for a build added after the loop.
  runEnvironment.clear();
}

// HP-3000: the channels C01 to C16 of ADVANCING skip to the next page of
// a print file, as TOP does.
TEST_F(ProgramRunTest, ChannelsSkipToTheNextPage) {
  // Two different channels are given mnemonic names, so the output can show that they have the
  // same effect.
  const std::string program =
      "       IDENTIFICATION DIVISION.\n"
      "       PROGRAM-ID. CHANNELS.\n"
      "       ENVIRONMENT DIVISION.\n"
      "       CONFIGURATION SECTION.\n"
      "       SPECIAL-NAMES.\n"
      "           C01 IS TOP-OF-FORM\n"
      "           C12 IS CHANNEL-12.\n"
      "       INPUT-OUTPUT SECTION.\n"
      "       FILE-CONTROL.\n"
      "           SELECT REPORT-FILE ASSIGN TO CHANFILE.\n"
      "       DATA DIVISION.\n"
      "       FILE SECTION.\n"
      "       FD REPORT-FILE.\n"
      "       01 REPORT-LINE PIC X(3).\n"
      "       PROCEDURE DIVISION.\n"
      "       P0.\n"
      "           OPEN OUTPUT REPORT-FILE.\n"
      "           MOVE \"ONE\" TO REPORT-LINE.\n"
      "           WRITE REPORT-LINE AFTER ADVANCING TOP-OF-FORM.\n"
      "           MOVE \"TWO\" TO REPORT-LINE.\n"
      "           WRITE REPORT-LINE AFTER ADVANCING CHANNEL-12.\n"
      "           CLOSE REPORT-FILE.\n"
      "           STOP RUN.\n";
  const std::string plugins = std::string(ZARVO_PLUGIN_DIR) + "/";
  translatedWith("channels", program, {"-3", "-p", plugins}, {"CobolFile::organizationPrint"});
  // The variable has the name from the ASSIGN clause and leads the program to a file in the test's
  // directory, where it can be read back.
  runEnvironment = "CHANFILE=" + (dir / "channels.txt");
  expectCleanRun(build("channels", "", plugins + "libzarvo3000.a"), "");
  runEnvironment.clear();
  // AFTER ADVANCING moves the paper first and writes then, so each line has its form feed in
  // front, the first line of the file included.
  EXPECT_EQ(dir.read("channels.txt"), "\fONE\n\fTWO\n");
}

// A hexadecimal literal read as a native value (a screen item's PROMPT
// character) holds at most 8 digits: more are an error at the literal,
// never a value cut to 32 bits.
TEST_F(ProgramRunTest, HexadecimalPromptBeyond32BitsIsAnError) {
  // The screen program with the digits put between the quotes of PROMPT. The two translations
  // below therefore differ in nothing but the length of the literal.
  const auto program = [](const char* prompt) {
    return std::string(
               "       IDENTIFICATION DIVISION.\n"
               "       PROGRAM-ID. HEXPROMPT.\n"
               "       DATA DIVISION.\n"
               "       WORKING-STORAGE SECTION.\n"
               "       01  NAME-IN     PIC X(8).\n"
               "       SCREEN SECTION.\n"
               "       01  FORM.\n"
               "           05  LINE 1 COLUMN 1 PIC X(8) USING NAME-IN\n"
               "               PROMPT X\"") +
           prompt +
           "\".\n"
           "       PROCEDURE DIVISION.\n"
           "           DISPLAY FORM\n"
           "           STOP RUN.\n";
  };
  // The accepted case comes first: the two digits 2A arrive in the generated call as the number
  // 0x2a.
  translatedWith("hexok", program("2A"), {"-M"}, {"setPrompt (0x2a)"});
  // Ten digits are five bytes, or 40 bits, which is more than the native value holds.
  EXPECT_FALSE(translate("hexlong", program("2A2B2C2D2E"), {"-M"}));
  EXPECT_EQ(messages, dir / "hexlong.cbl" + ": Error at 9(23):Hexadecimal literal exceeds 32 bits\n");
}

}  // namespace
