// The argument forms are the contract between generated code and the
// runtime header: every form the descriptor writes must select an
// overload of move0, display, SIDI and toString, compile without
// warnings and link with the runtime library. The sending length of a
// table with OCCURS DEPENDING ON is also run, with counts out of range.

#include "descriptor_fixture.h"
#include "limited_run.h"

namespace {

// Proves that the text a Descriptor prints is accepted by a real C++ compiler and gives the right
// group lengths when run. SetUp() lays out one program with items of many usages; sources() and
// uses() then combine operands into calls, and the test wraps the texts, together with the
// generated header, into a source that it compiles, links and runs. Two bodies keep the purposes
// apart: the argument forms go into a method that is only compiled, the length checks into the one
// that main() calls. Failed checks are counted in the program's exit status.
class DescriptorCompileTest : public DescriptorTest {
 protected:
  void SetUp() override {
    DescriptorTest::SetUp();
    unit = program("P");
    workingStorage(unit, {{1, "X", Kind::alphanumeric, 10},
                          {1, "Z", Kind::signedNumeric, 5},
                          {1, "PK", Kind::packed, 4},
                          {1, "BL", Kind::binaryLong},
                          {1, "UL", Kind::unsignedLong},
                          {1, "BS", Kind::binaryShort},
                          {1, "BD", Kind::binaryDouble},
                          {1, "BC", Kind::comp, 1},
                          {1, "C", Kind::comp, 2},
                          {1, "SC", Kind::signedComp, 4},
                          {1, "B", Kind::binary, 8},
                          {1, "FL", Kind::floatLong},
                          {1, "FS", Kind::floatShort},
                          {1, "IX", Kind::index},
                          {1, "NE", Kind::numericEdited, 6},
                          {1, "AE", Kind::numericEdited, 4},
                          {1, "T", Kind::alphanumeric, 3, 4, nullptr, false, false, "I"},
                          {1, "G"},
                          {5, "H", Kind::alphanumeric, 10},
                          {5, "E", Kind::alphanumeric, 5, 10},
                          {1, "N", Kind::signedNumeric, 2}});
    Cobol::ProcedureDivision* division = procedureDivision(unit);
    division->addSections(new Cobol::ProcedureSection);
    division->getSections().back()->addParagraphs(new Cobol::ProcedureParagraph)->setName("MAIN");
    info(unit, "BC")->usage = 2;  // BINARY-CHAR
    info(unit, "AE")->category = 3;
    // E becomes OCCURS 1 TO 10 DEPENDING ON N before header() lays the program out. N stands
    // outside G, so the current length of G is 10 bytes for H plus 5 for each entry in use.
    Cobol::Occurs* occurs = static_cast<Cobol::DataLevel*>(find(unit, "E"))->getOccurs();
    occurs->setCount(1);
    occurs->setToCount(10);
    occurs->setDepending(reference(unit, "N"));
    headerText = header(unit);
    ASSERT_EQ(stderrText, "");
    setNumeric("Z", 5, 0);
    setNumeric("PK", 7, 2);
    setNumeric("C", 4, 0);
    setNumeric("SC", 9, 0);
    setNumeric("B", 18, 0);
    setNumeric("N", 2, 0);
    setNumeric("NE", 4, 2);
    info(unit, "NE")->setPictureProgram("ZZ9.99");
    info(unit, "AE")->setPictureProgram("XX/X");
  }

  // The values end up in the attribute word of the argument form, digits in the top byte, decimals
  // in the next, flags at the bottom: PK with 7 digits and 2 decimals gives 0x7020000 plus its
  // flags.
  void setNumeric(const char* name, unsigned short digits, short decimals) {
    info(unit, name)->digits = digits;
    info(unit, name)->decimals = decimals;
    info(unit, name)->flags = info(unit, name)->pictureMask ? 0x2 : 0;
  }

  // Every operand kind the forms tell apart.
  std::vector<Cobol::CobolNode*> sources() {
    std::vector<Cobol::CobolNode*> operands;
    for (const char* name : {"X", "Z", "PK", "BL", "UL", "BS", "BD", "BC", "C", "SC", "B", "FL",
                             "FS", "IX", "NE", "AE", "G", "N"}) {
      operands.push_back(referenceTo(unit, name));
    }
    // X(2:3) has both parts of a reference modification, Z(2:) only the start, so its length has
    // to be computed from the item's size.
    operands.push_back(referenceTo(unit, "X", nullptr, 2, 3));
    operands.push_back(referenceTo(unit, "Z", nullptr, 2));
    operands.push_back(referenceTo(unit, "T", subscriptsOf({2})));
    auto* index = node<Cobol::IndexIdentifier>();
    index->ref = static_cast<Cobol::DataLevel*>(find(unit, "T"))->getOccurs()->getIndexes(0);
    operands.push_back(index);
    // all() takes its literal out of the fixture's list and puts it under the new node, so that
    // the nested literal has one owner.
    for (Cobol::CobolNode* literal :
         std::initializer_list<Cobol::CobolNode*>{
             literal<Cobol::NumericLiteral>("12"), literal<Cobol::NumericLiteral>("12345678901"),
             literal<Cobol::NumericLiteral>("-3.25"), literal<Cobol::AlphanumericLiteral>("HELLO"),
             literal<Cobol::HexadecimalLiteral>("00FF"), literal<Cobol::OctalLiteral>("101"),
             node<Cobol::FigurativeZero>(), node<Cobol::FigurativeSpace>(),
             node<Cobol::FigurativeLowValue>(), node<Cobol::FigurativeHighValue>(),
             node<Cobol::FigurativeQuote>(), literal<Cobol::SymbolicLiteral>("A"),
             node<Cobol::FigurativeTrue>(), node<Cobol::FigurativeFalse>(),
             all(literal<Cobol::AlphanumericLiteral>("AB")), all(node<Cobol::FigurativeSpace>()),
             all(literal<Cobol::NumericLiteral>("7")), node<Cobol::TallyIdentifier>(),
             node<Cobol::ReturnCodeIdentifier>(), literal<Cobol::SpecialRegister>("CURRENT-DATE"),
             literal<Cobol::SpecialRegister>("WHEN-COMPILED"),
             literal<Cobol::SpecialRegister>("TIME-OF-DAY")}) {
      operands.push_back(literal);
    }
    return operands;
  }

  static std::string statement(CCallStatement* call) { return printedAndFreed(call) + "\n"; }

  // move0 into the target from the source, display, SIDI and toString of
  // the source.
  std::string uses(Cobol::CobolNode* target, Cobol::CobolNode* source) {
    std::string text;
    auto* move = new CCallStatement("move0");
    Descriptor(target, nullptr, nullptr, 0).dataPointer(move);
    // One Descriptor serves all four calls. The target's arguments are already in the move0 call,
    // so the sending ones follow them.
    Descriptor sending(source, nullptr, nullptr, 0);
    sending.dataPointer(move);
    text += statement(move);
    auto* display = new CCallStatement("display");
    sending.dataPointer(display);
    text += statement(display);
    auto* value = new CCallStatement("useValue");
    value->addArgument(sending.sidi());
    text += statement(value);
    auto* name = new CCallStatement("useText");
    sending.stringReference(name->call);
    text += statement(name);
    return text;
  }

  Cobol::ProgramDefinition* unit = nullptr;
  std::string headerText;
};

TEST_F(DescriptorCompileTest, EveryFormCompilesLinksAndBoundsTheDependingCount) {
  std::string forms;
  for (Cobol::CobolNode* source : sources()) {
    // Each of the 44 operands meets each of the 9 receiving items, 396 combinations, so an
    // ambiguous or absent move0 overload for a single pair breaks the build.
    for (const char* target : {"X", "Z", "PK", "BL", "C", "FL", "IX", "NE", "AE"}) {
      forms += uses(referenceTo(unit, target), source);
    }
  }
  // Writes a move0 that is run, so that N gets its value in the storage format which the length
  // expression reads back.
  auto setN = [&](int value) {
    auto* move = new CCallStatement("move0");
    Descriptor(referenceTo(unit, "N"), nullptr, nullptr, 0).dataPointer(move);
    move->addArgument(new CNumericLiteral(static_cast<long long>(value)));
    return statement(move);
  };
  const std::string groupLength = printedAndFreed(srcLength(referenceTo(unit, "G")));
  std::string checks;
  // The count is held between 0 and 10: 12 gives 10 + 10 * 5 = 60, 4 gives 10 + 4 * 5 = 30, and -3
  // gives the same 10 as 0, which is H alone.
  for (auto [count, expected] : {std::pair<int, int>{12, 60}, {-3, 10}, {4, 30}, {10, 60}, {0, 10}}) {
    checks += setN(count);
    checks += "if (" + groupLength + " != " + std::to_string(expected) + ") ++failures;\n";
  }
  EXPECT_EQ(unimplementedCount, 0);
  EXPECT_EQ(forms.find("???"), std::string::npos);

  // The storage array is a static member that the header only declares, so the test has to define
  // it with the same size. That size is cut out of the declaration, between the brackets.
  const std::string areaHead = "static char ws_[";
  const size_t areaAt = headerText.find(areaHead);
  ASSERT_NE(areaAt, std::string::npos) << headerText;
  const size_t sizeAt = areaAt + areaHead.size();
  const std::string areaSize = headerText.substr(sizeAt, headerText.find(']', sizeAt) - sizeAt);
  TempDir dir;
  // toString is the debugging plug-in's call: its header brings it.
  dir.write("gen.h", "#include \"trandle.h\"\n#include \"tostring.h\"\n" + headerText + "\n");
  // main() calls procedure() alone, so the forms in initialize_ws() meet the compiler and linker
  // without being executed. At most five failures can be counted, which fits an exit status.
  const std::string source =
      "#include \"gen.h\"\n"
      "static void useValue (SIDI const&) {}\n"
      "static void useText (std::string const&) {}\n"
      "static int failures = 0;\n"
      "alignas (8) char C_p::ws_[" + areaSize + "];\n"
      "C_p::C_p () {}\n"
      "void C_p::cancel () {}\n"
      "// Compiled only: edited items hold no valid content here.\n"
      "void C_p::initialize_ws () {\n" + forms + "}\n"
      "void C_p::procedure () noexcept {\n" + checks + "}\n"
      "int main () {\n"
      "  C_p program;\n"
      "  program.procedure ();\n"
      "  return failures;\n"
      "}\n";
  dir.write("gen.cc", source);
  const std::string runtime = ZARVO_RUNTIME_LIBRARY;
  // With -Werror a warning counts as a failed form. The rpath is the directory part of the runtime
  // library's path, so that the program finds a shared runtime when it starts.
  const std::string build = std::string(ZARVO_CXX_COMPILER) + " -std=c++17 -Wall -Werror " +
                            ZARVO_SANITIZE_FLAGS + " -I" + ZARVO_CORE_DIR + " -I" + dir.path + " " +
                            (dir / "gen.cc") + " -o " + (dir / "prog") + " " + runtime + " " +
                            ZARVO_CORE_LIBRARY + " -Wl,-rpath," +
                            runtime.substr(0, runtime.rfind('/')) + " 2>" + (dir / "errors");
  // An assertion and not an expectation, because without a built program there is nothing to run.
  // The redirected compiler messages are cut to 4000 characters.
  ASSERT_EQ(std::system(build.c_str()), 0) << dir.read("errors").substr(0, 4000) << "\n---\n"
                                           << checks;
  const LimitedRun run = runLimited(dir / "prog");
  EXPECT_EQ(run.exitStatus, 0) << run.describe() << "\n" << groupLength << "\n" << checks;
}

}  // namespace
