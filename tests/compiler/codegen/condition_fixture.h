/*
 * Builds a small COBOL program, generates its header, and lets tests run generated statements
 * against it. SetUp fills the storage section, generates the header text and then adds the numeric
 * facts that the generator reads when it forms comparisons and arithmetic. Tests get the C++ text
 * for an item from nameOf or contentOf and place it in statements. compileAndRun joins those
 * statements with the same header text, so item positions in the code and in the compiled class
 * agree.
 */
#ifndef CONDITION_FIXTURE_H
#define CONDITION_FIXTURE_H

// One program with an item of every kind that conditions and arithmetic
// tell apart, laid out as its header generation does, and a way to
// compile generated statements against that header and run them.

#include <cstdlib>
#include <string>

#include "descriptor_fixture.h"
#include "limited_run.h"

// Each test gets its own instance and so its own program, which leaves it free to change an item's
// facts.
class ConditionTest : public DescriptorTest {
 protected:
  // The base SetUp has to come first, because it resets the settings and generator state that the
  // new program relies on.
  void SetUp() override {
    DescriptorTest::SetUp();
    unit = program("P");
    workingStorage(unit, {{1, "X3", Kind::alphanumeric, 3},
                          {1, "X5", Kind::alphanumeric, 5},
                          {1, "X1", Kind::alphanumeric, 1},
                          {1, "D1", Kind::numeric, 1},
                          {1, "D3", Kind::numeric, 3},
                          {1, "SD", Kind::signedNumeric, 4},
                          {1, "C3", Kind::comp, 2},
                          {1, "C32", Kind::comp, 4},
                          {1, "B", Kind::signedComp, 4},
                          {1, "A", Kind::signedComp, 4},
                          {1, "P99", Kind::comp, 1},
                          {1, "BL", Kind::binaryLong},
                          {1, "UL", Kind::unsignedLong},
                          {1, "BD", Kind::binaryDouble},
                          {1, "FL", Kind::floatLong},
                          {1, "IX", Kind::index},
                          {1, "PK", Kind::packed, 3},
                          {1, "G"},
                          {5, "GA", Kind::alphanumeric, 2},
                          {5, "GN", Kind::numeric, 2},
                          {88, "GN-LOW", Kind::condition},
                          {1, "T", Kind::alphanumeric, 3, 4, nullptr, false, false, "I"}});
    Cobol::ProcedureDivision* division = procedureDivision(unit);
    division->addSections(new Cobol::ProcedureSection);
    division->getSections().back()->addParagraphs(new Cobol::ProcedureParagraph)->setName("MAIN");
    headerText = header(unit);
    // A failed assertion here ends SetUp, and the test body is then not run.
    ASSERT_EQ(stderrText, "");
    setNumeric("D1", 1, 0);
    setNumeric("D3", 3, 0);
    setNumeric("SD", 4, 0);
    // Digits are set apart from the byte size: C3 takes 2 bytes but holds 3 digits, so 1000 lies
    // beyond its picture.
    setNumeric("C3", 3, 0);
    setNumeric("C32", 5, 2);
    setNumeric("B", 6, 2);
    setNumeric("A", 6, 1);
    setNumeric("P99", 2, 0);
    setNumeric("PK", 5, 0);
    setNumeric("GN", 2, 0);
    // These items have no picture, so they get the numeric category but no digit count.
    for (const char* native : {"BL", "UL", "BD", "FL", "IX"}) info(unit, native)->category = 7;
  }

  // Overwrites the flags: 0x2 for an item whose picture mask is set, as with SD and B, otherwise
  // 0. Other flags have to be added after this call.
  void setNumeric(const char* name, unsigned short digits, short decimals) {
    Cobol::DataInfo* facts = info(unit, name);
    facts->digits = digits;
    facts->maxDigits = digits;
    facts->decimals = decimals;
    facts->flags = facts->pictureMask ? 0x2 : 0;
    facts->category = 7;
  }

  // The printed code of one clip.
  static std::string text(Clip* clip) { return printedAndFreed(clip); }

  // Gives the item's address, as memcmp or memcpy takes it.
  std::string nameOf(const char* item) {
    return text(Descriptor(referenceTo(unit, item), nullptr, nullptr, 0).address(false));
  }
  // Gives the item's value as an expression that can also be assigned to.
  std::string contentOf(const char* item) {
    return text(Descriptor(referenceTo(unit, item), nullptr, nullptr, 0).content());
  }

  // Builds a program whose procedure runs the statements and returns its
  // exit status; -1 when g++ refuses them (the messages go to errors).
  int compileAndRun(const std::string& statements, std::string& errors,
                    const std::string& checks = "") {
    // The header only declares the storage array, so its size is cut out of the text to define it
    // alike: "ws_[96]" would yield "96". The header must contain this declaration.
    const std::string areaHead = "static char ws_[";
    const size_t areaAt = headerText.find(areaHead);
    const size_t sizeAt = areaAt + areaHead.size();
    const std::string areaSize = headerText.substr(sizeAt, headerText.find(']', sizeAt) - sizeAt);
    TempDir dir;
    dir.write("gen.h", "#include \"trandle.h\"\n" + headerText + "\n");
    // Empty bodies satisfy the linker for members the tests do not use. The failure counter is
    // defined ahead of the procedure, because the checks increment it.
    const std::string source =
        "#include \"gen.h\"\n"
        "#include <cstdio>\n"
        "alignas (8) char C_p::ws_[" + areaSize + "];\n"
        "C_p::C_p () {}\n"
        "void C_p::cancel () {}\n"
        "void C_p::initialize_ws () {}\n"
        "static int failures = 0;\n"
        "void C_p::procedure () noexcept {\n" + statements + "\n" + checks + "}\n"
        "int main () {\n"
        "  C_p program;\n"
        "  program.procedure ();\n"
        "  return failures;\n"
        "}\n";
    dir.write("gen.cc", source);
    const std::string runtime = ZARVO_RUNTIME_LIBRARY;
    // The run path is the runtime library's directory, its path up to the last slash, so that the
    // program finds the library when it starts.
    const std::string build = std::string(ZARVO_CXX_COMPILER) +
                              " -std=c++17 -Wall -Werror -fno-strict-aliasing " +
                              ZARVO_SANITIZE_FLAGS + " -I" + ZARVO_CORE_DIR + " -I" + dir.path +
                              " " + (dir / "gen.cc") + " -o " + (dir / "prog") + " " + runtime +
                              " " + ZARVO_CORE_LIBRARY + " -Wl,-rpath," +
                              runtime.substr(0, runtime.rfind('/')) + " 2>" + (dir / "errors");
    if (std::system(build.c_str()) != 0) {
      errors = dir.read("errors").substr(0, 4000) + "\n---\n" + statements;
      return -1;
    }
    const LimitedRun run = runLimited(dir / "prog");
    // A negative status becomes 255, which keeps -1 for a refused build.
    return run.exitStatus >= 0 ? run.exitStatus : 255;
  }

  // Owned by the trees list, which deletes it at tear-down.
  Cobol::ProgramDefinition* unit = nullptr;
  std::string headerText;
};

#endif
