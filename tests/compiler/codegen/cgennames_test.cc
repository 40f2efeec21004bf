// Generated identifiers: C names, camel case and its escapes, unique
// names, program names and symbols, data, index and procedure names.

#include "codegen_fixture.h"
#include "nestedprograms.h"
#include "runtime_header_names.h"

namespace {

using NamesTest = CodegenTest;

std::string text(const Text& t) { return std::string(t.getData(), t.size()); }

TEST_F(NamesTest, CNamesByMode) {
  Text a("My-Prog.1"), b("My-Prog.1"), c("My-Prog.1");
  EXPECT_EQ(text(makeCName(a, keepCase)), "My_Prog_1");
  EXPECT_EQ(text(makeCName(b, upperCase)), "MY_PROG_1");
  EXPECT_EQ(text(makeCName(c, lowerCase)), "my_prog_1");
}

TEST_F(NamesTest, CamelCaseNames) {
  const struct {
    const char* cobol;
    const char* camel;
  } cases[] = {
      {"CUSTOMER-NAME", "customerName"},
      {"100-MAIN", "_100Main"},
      {"INT", "int_"},
      {"WHILE", "while_"},
      // C++ keywords and names the runtime header or generated code use
      // would become macros rewriting that code.
      {"NEW", "new_"},
      {"THIS", "this_"},
      {"TRY", "try_"},
      {"COMPARE", "compare_"},
      {"POWER", "power_"},
      {"MOVE0", "move0_"},
      {"MAIN", "main_"},
      {"SECTIONS", "sections_"},
      {"CBL-EXCEPTION", "cblException_"},
      {"SIZE-ERROR", "sizeError_"},
      {"CUSTOMER", "customer"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(niceName(c.cobol)), c.camel) << c.cobol;
}

// Each name of the runtime header that a camel-case name could take is
// reserved; one-letter names, the headers' parameters, are left free.
TEST_F(NamesTest, EveryNameOfTheRuntimeHeaderIsReserved) {
  const std::set<std::string> names = runtimeHeaderNames(ZARVO_CORE_DIR);
  ASSERT_GT(names.size(), 500u);
  std::string free;
  for (const std::string& name : names) {
    if (isCamelForm(name, 2) && !isReservedCName(name.c_str())) free += name + " ";
  }
  EXPECT_EQ(free, "");
}

// Names that collided with main, the file class, the arithmetic helpers
// and the generated temporaries, class tables and entry points.
TEST_F(NamesTest, NamesOfTheGeneratedCodeAreEscaped) {
  const struct {
    const char* cobol;
    const char* camel;
  } cases[] = {
      {"ARGC", "argc_"},          {"ARGV", "argv_"},
      {"OPEN-OUTPUT", "openOutput_"}, {"WRITE-NORMAL", "writeNormal_"},
      {"BINARY-ADD", "binaryAdd_"}, {"SIDI", "sidi_"},
      {"SIDI_1", "sidi_1_"},      {"SIDI_X", "sidi_x"},
      {"CL_DIGITS", "cl_digits_"}, {"COBPROG_MAIN", "cobprog_main_"},
      {"ERRNO", "errno_"},        {"I", "i"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(niceName(c.cobol)), c.camel) << c.cobol;
}

// A second SIDI is numbered from the escaped name, never sidi_1, the
// name of a temporary.
TEST_F(NamesTest, NumberedNamesOfAnEscapedNameStayEscaped) {
  std::set<std::string> names;
  EXPECT_EQ(text(uniqueName(niceName("SIDI"), names)), "sidi_");
  EXPECT_EQ(text(uniqueName(niceName("SIDI"), names)), "sidi__1");
}

TEST_F(NamesTest, UniqueNamesCountOnFromOne) {
  std::set<std::string> names;
  EXPECT_EQ(text(uniqueName(Text("a"), names)), "a");
  EXPECT_EQ(text(uniqueName(Text("a"), names)), "a_1");
  EXPECT_EQ(text(uniqueName(Text("a"), names)), "a_2");
  EXPECT_EQ(text(uniqueName(Text("b"), names)), "b");
}

TEST_F(NamesTest, ProgramNamesAreLowerCaseKeys) {
  Text name;
  EXPECT_TRUE(getProgramName(program("MY-PROG"), name));
  EXPECT_EQ(text(name), "my_prog");

  // CALL finds a program by its lower-case key, so the AS literal is
  // lowered too.
  auto* as = program("X");
  static_cast<Cobol::ProgramId*>(as->getIdDiv()->getId())->getNames(0)->setAs("MyProg");
  EXPECT_TRUE(getProgramName(as, name));
  EXPECT_EQ(text(name), "myprog");

  auto* unnamed = keep(new Cobol::ProgramDefinition);
  unnamed->setIdDiv(new Cobol::IdentificationDivision)->setId(new Cobol::ProgramId);
  EXPECT_TRUE(getProgramName(unnamed, name));
  EXPECT_EQ(text(name), "UNKNOWN");

  auto* prototype = program("P");
  static_cast<Cobol::ProgramId*>(prototype->getIdDiv()->getId())->setPrototype(1);
  EXPECT_FALSE(getProgramName(prototype, name));
  EXPECT_FALSE(getProgramName(keep(new Cobol::ProgramDefinition), name));
}

// The C-linkage symbols never meet main or a C library function.
TEST_F(NamesTest, ProgramSymbolsHaveAFixedPrefix) {
  EXPECT_EQ(text(programLinkageName("MAIN")), "cobprog_main");
  EXPECT_EQ(text(programLinkageName("EXIT")), "cobprog_exit");
  EXPECT_EQ(text(programLinkageName("My Prog")), "cobprog_myX20prog");
  EXPECT_EQ(text(programLinkageName("SUB-1")), "cobprog_sub_1");
}

// Every C++ name a program's name makes: its class, its entry function
// (and so its cancel function, object and table of callable programs),
// and its key for CALL by a data item. A name of letters, digits and
// hyphens keeps the names separately built callers link to; names that
// differ in any other character, or in inner blanks, never share one.
TEST_F(NamesTest, DistinctProgramNamesGetDistinctCNames) {
  const struct {
    const char* name;
    const char* className;
    const char* entry;
    const char* key;
  } cases[] = {
      {"MY-PROG", "C_my_prog", "cobprog_my_prog", "my_prog"},
      {"my-prog", "C_my_prog", "cobprog_my_prog", "my_prog"},
      {"A-B", "C_a_b", "cobprog_a_b", "a_b"},
      {"A_B", "C_aX5Fb", "cobprog_aX5Fb", "aX5Fb"},
      {"A#B", "C_aX23b", "cobprog_aX23b", "aX23b"},
      {"SUB ", "C_sub", "cobprog_sub", "sub"},
      {"S U B", "C_sX20uX20b", "cobprog_sX20uX20b", "sX20uX20b"},
  };
  for (const auto& c : cases) {
    Cobol::ProgramDefinition* unit = program(c.name);
    EXPECT_EQ(text(programClassName(unit)), c.className) << c.name;
    EXPECT_EQ(text(programEntrySymbol(unit)), c.entry) << c.name;
    EXPECT_EQ(text(programCallKey(unit)), c.key) << c.name;
    EXPECT_EQ(text(programLinkageName(c.name)), c.entry) << c.name;
  }
}

// A nested program is named after the programs that contain it; the
// joint is no part of any key.
TEST_F(NamesTest, NestedProgramNamesCarryTheirContainers) {
  Cobol::ProgramDefinition* outer = program("OUTER");
  for (const char* name : {"SUB ", "S U B"}) {
    auto* nested = new Cobol::ProgramDefinition;
    auto* id = static_cast<Cobol::ProgramId*>(
        nested->setIdDiv(new Cobol::IdentificationDivision)->setId(new Cobol::ProgramId));
    id->addNames(new Cobol::ExternalName)->setName(name);
    outer->addPrograms(nested);
  }
  EXPECT_EQ(text(programClassName(outer->getPrograms(0))), "C_sub_IN_outer");
  EXPECT_EQ(text(programEntrySymbol(outer->getPrograms(0))), "cobprog_sub_IN_outer");
  EXPECT_EQ(text(programCallKey(outer->getPrograms(0))), "sub");
  EXPECT_EQ(text(programClassName(outer->getPrograms(1))), "C_sX20uX20b_IN_outer");
  EXPECT_EQ(text(programEntrySymbol(outer->getPrograms(1))), "cobprog_sX20uX20b_IN_outer");
  EXPECT_EQ(text(programCallKey(outer->getPrograms(1))), "sX20uX20b");
}

TEST_F(NamesTest, DefaultDataNamesShareOneSequence) {
  auto* first = program("ONE");
  workingStorage(first, {{1, "CUST"},
                         {5, "CUST-NAME", Kind::alphanumeric, 10},
                         {5, nullptr, Kind::alphanumeric, 2},
                         {5, "TOTAL", Kind::numeric, 5, 3, nullptr, false, false, "I"},
                         {88, "DONE", Kind::condition}});
  auto* second = program("TWO");
  workingStorage(second, {{1, "T", Kind::alphanumeric, 4, 2, nullptr, false, false, "I"}});
  prepare(first->getDataDiv(), false);
  prepare(second->getDataDiv(), false);
  EXPECT_STREQ(find(first, "CUST")->getCName(), "_CUST_v_1");
  EXPECT_STREQ(find(first, "CUST-NAME")->getCName(), "_CUST_NAME_v_2");
  EXPECT_STREQ(find(first, "TOTAL")->getCName(), "_TOTAL_v_4");
  EXPECT_STREQ(find(first, "DONE")->getCName(), "_DONE_v_5");
  EXPECT_STREQ(find(second, "T")->getCName(), "_T_v_6");
  auto* filler = static_cast<Cobol::DataLevel*>(find(first, "CUST"))->getSubRecords(1);
  EXPECT_STREQ(filler->getCName(), "FILLER_3");
  // Index names are unique in the file: both programs define I.
  auto indexOf = [](Cobol::DataDescription* item) {
    return static_cast<Cobol::DataLevel*>(item)->getOccurs()->getIndexes(0);
  };
  EXPECT_STREQ(indexOf(find(first, "TOTAL"))->getCName(), "_I_i");
  EXPECT_STREQ(indexOf(find(second, "T"))->getCName(), "_I_i_1");
}

TEST_F(NamesTest, CamelCaseDataNamesAreUniqueInTheFile) {
  camelCase = true;
  auto* first = program("ONE");
  workingStorage(first, {{1, "A"}, {5, "A", Kind::alphanumeric, 1}, {5, nullptr, Kind::alphanumeric, 1},
                         {5, "WHILE", Kind::alphanumeric, 1}});
  auto* second = program("TWO");
  workingStorage(second, {{1, "A", Kind::alphanumeric, 1}});
  prepare(first->getDataDiv(), false);
  prepare(second->getDataDiv(), false);
  auto* record = static_cast<Cobol::DataLevel*>(find(first, "A"));
  EXPECT_STREQ(record->getCName(), "a");
  EXPECT_STREQ(record->getSubRecords(0)->getCName(), "a_1");
  EXPECT_STREQ(record->getSubRecords(1)->getCName(), "FILLER_1");
  EXPECT_STREQ(record->getSubRecords(2)->getCName(), "while_");
  EXPECT_STREQ(find(second, "A")->getCName(), "a_2");
}

Cobol::ProcedureParagraph* paragraph(Cobol::ProcedureSection* section, const char* name) {
  auto* p = new Cobol::ProcedureParagraph;
  if (name != nullptr) p->setName(name);
  section->addParagraphs(p);
  return p;
}

Cobol::ProcedureSection* section(Cobol::ProcedureDivision* division, const char* name) {
  auto* s = new Cobol::ProcedureSection;
  if (name != nullptr) s->setName(name);
  division->addSections(s);
  return s;
}

TEST_F(NamesTest, ProcedureNames) {
  auto* division = procedureDivision(program("P"));
  auto* outside = section(division, nullptr);
  auto* p1 = paragraph(outside, "P1");
  auto* s1 = section(division, "S1");
  auto* inS1 = paragraph(s1, "P1");
  auto* again = paragraph(s1, "P1");  // unreferenced, so the parser let it be
  auto* unnamed = paragraph(s1, nullptr);
  prepare(division);
  EXPECT_STREQ(p1->getCName(), "_p_P1");
  EXPECT_STREQ(s1->getCName(), "_s_S1");
  EXPECT_STREQ(inS1->getCName(), "_p_P1_in_S1");
  EXPECT_STREQ(again->getCName(), "_p_P1_in_S1_1");
  EXPECT_EQ(unnamed->getCName(), nullptr);
  EXPECT_EQ(text(codeName(unnamed)), "_s_S1");
  EXPECT_EQ(text(codeCaseName(inS1)), "_l_p_P1_in_S1");
  auto* target = keep(new Cobol::CodeIdentifier);
  target->ref = inS1;
  EXPECT_EQ(text(codeName(target)), "_p_P1_in_S1");
}

// Data and procedure names of a file share one name set, so a paragraph
// never meets an item's macro.
TEST_F(NamesTest, CamelCaseProceduresAvoidDataNames) {
  camelCase = true;
  auto* unit = program("P");
  workingStorage(unit, {{1, "TOTAL", Kind::numeric, 3}});
  prepare(unit->getDataDiv(), false);
  auto* s = section(procedureDivision(unit), "MAIN-LINE");
  auto* p = paragraph(s, "TOTAL");
  prepare(unit->getProcDiv());
  EXPECT_STREQ(s->getCName(), "mainLine");
  EXPECT_STREQ(p->getCName(), "total_1");
}

TEST_F(NamesTest, StorageNamesOfOtherNodes) {
  auto* switchName = keep(new Cobol::SwitchName);
  switchName->setName("SWITCH-1");
  EXPECT_EQ(printedAndFreed(dataName(switchName)), "switch_1");
  auto* file = keep(new Cobol::FileIdentifier);
  file->setName("IN-FILE");
  EXPECT_EQ(printedAndFreed(dataName(file)), "_IN_FILE_f");

  CapturedOutput errors;
  EXPECT_EQ(printedAndFreed(dataName(keep(new Cobol::FigurativeZero))), "");
  EXPECT_EQ(errors.text(),
            "Cobol::FigurativeZero not yet implemented in Clip* dataName(Cobol::CobolNode*)\n");
  EXPECT_EQ(unimplementedCount, 1);
}

}  // namespace
