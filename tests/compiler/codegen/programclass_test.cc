// The declaration text of a program: the class with its storage, item
// macros, files and members, the C-linkage prototypes around it; and
// that g++ accepts what is printed.

#include "codegen_fixture.h"
#include "cgenprocedure.h"

namespace {

// Builds syntax trees by hand, prints a program's class declaration from them and compares the
// text, then has g++ check it. The static builders hang statements, files and parameters on a
// ProgramDefinition and set the cross references that the generator follows. A test first sets the
// global options, then fills the tree, then calls header(), which also writes names and sequence
// numbers back into the nodes. The derived fixtures add screens, two programs in one file, and the
// source text that defines what the class declares.
class ProgramClassTest : public CodegenTest {
 protected:
  // ---- Procedure division builders

  // A named paragraph holding the statements, in an unnamed section.
  static Cobol::ProcedureParagraph* paragraph(Cobol::ProgramDefinition* unit, const char* name,
                                              std::initializer_list<Cobol::ProcedureStatement*> statements) {
    Cobol::ProcedureDivision* division = procedureDivision(unit);
    // The first call makes the unnamed section and later calls reuse it, so paragraphs appear in
    // the order of the calls. If a test has added sections itself, the paragraph goes into the
    // last one.
    if (division->getSections().empty()) division->addSections(new Cobol::ProcedureSection);
    auto* p = division->getSections().back()->addParagraphs(new Cobol::ProcedureParagraph);
    p->setName(name);
    auto* sentence = p->addSentences(new Cobol::ProcedureSentence);
    for (Cobol::ProcedureStatement* s : statements) sentence->addStatements(s);
    return p;
  }

  // The node type can be chosen because a number is kept as text too:
  // literal<Cobol::NumericLiteral>("1") is a numeric literal with the text 1.
  template <class Literal = Cobol::AlphanumericLiteral>
  static Literal* literal(const char* text) {
    auto* node = new Literal;
    node->setName(text);
    return node;
  }

  // CALL "name" USING ... ; each argument a kind code (0: as before,
  // 1 REFERENCE, 2 VALUE, 3 CONTENT).
  static Cobol::CallStatement* call(const char* name, std::initializer_list<int> kinds = {},
                                    bool returning = false) {
    auto* statement = new Cobol::CallStatement;
    statement->setCallee(literal(name));
    for (int kind : kinds) {
      auto* parameter = statement->addUsingParms(new Cobol::ActualParameter);
      // The kind alone varies from argument to argument. The value is the literal 1 each time, so
      // differences in the printed parameter types come from the kind.
      parameter->setKind(static_cast<unsigned char>(kind));
      parameter->setValue(literal<Cobol::NumericLiteral>("1"));
    }
    // The presence of RETURNING is what turns the prototype's result from void into int.
    if (returning) statement->setReturning(new Cobol::ReturnCodeIdentifier);
    return statement;
  }

  static Cobol::CancelStatement* cancel(std::initializer_list<const char*> names) {
    auto* statement = new Cobol::CancelStatement;
    // Names are added as given, duplicates included, so a test can check that the printed
    // declarations are free of them.
    for (const char* name : names) statement->addTarget(literal(name));
    return statement;
  }

  static Cobol::FormalParameter* using_(Cobol::ProgramDefinition* unit,
                                        std::initializer_list<const char*> names) {
    // All the names go into one FormalParameter. A test that wants separate ones calls this once
    // for each. The records have to be in the unit already, because the names are looked up there.
    auto* parameter = new Cobol::FormalParameter;
    for (const char* name : names) parameter->addId(reference(unit, name));
    return parameter;
  }

  // ---- Environment division builders

  static Cobol::InputOutputSection* inputOutput(Cobol::ProgramDefinition* unit) {
    // Division and section are made only when absent, so file() and sameRecordArea() can be called
    // repeatedly and add to the same section.
    if (unit->getEnvDiv() == nullptr) unit->setEnvDiv(new Cobol::EnvironmentDivision);
    Cobol::EnvironmentDivision* env = unit->getEnvDiv();
    if (env->getInputOutput() == nullptr) env->setInputOutput(new Cobol::InputOutputSection);
    return env->getInputOutput();
  }

  // SELECT name and its FD with one record of the given size.
  static Cobol::Select* file(Cobol::ProgramDefinition* unit, const char* name,
                             unsigned recordSize, int organization = 0, bool sd = false) {
    Cobol::InputOutputSection* io = inputOutput(unit);
    if (io->getFileControl() == nullptr) io->setFileControl(new Cobol::FileControl);
    auto* select = io->getFileControl()->addSelects(new Cobol::Select);
    // Organization 0 is printed as sequential and 2 as indexed. With sd set, the file is a sort
    // file, and its declaration has neither a CobolSelect nor a CobolFile.
    select->setFileName(name);
    select->setOrganization(static_cast<unsigned char>(organization));
    Cobol::DataDivision* data = dataDivision(unit);
    if (data->getFile() == nullptr) data->setFile(new Cobol::FileSection);
    auto* fd = data->getFile()->addFiles(new Cobol::FileDescription);
    fd->setIsSd(sd);
    auto* selectName = fd->setSelect(new Cobol::SelectIdentifier);
    selectName->setName(name);
    // SELECT and FD point at each other. No resolving pass runs on a tree built by hand, so both
    // links have to be set here.
    selectName->ref = select;
    select->fileDescription = fd;
    const std::string recordName = std::string(name) + "-REC";
    auto* record = new Cobol::DataRecord;
    record->setLevel(1);
    record->setName(recordName.c_str());
    // The record is one alphanumeric item as long as the record size, so the size of the printed
    // record area can be read straight from the argument.
    record->setDataInfo(storageFacts({1, nullptr, Kind::alphanumeric, recordSize}));
    fd->addRecords(record);
    return select;
  }

  static void sameRecordArea(Cobol::ProgramDefinition* unit,
                             std::initializer_list<Cobol::Select*> selects) {
    Cobol::InputOutputSection* io = inputOutput(unit);
    if (io->getIoControl() == nullptr) io->setIoControl(new Cobol::IOControl);
    auto* same = io->getIoControl()->addSameArea(new Cobol::SameArea);
    // The kind makes this SAME RECORD AREA, where the files share storage for their records. The
    // order of the selects matters: the first one owns the area in the printed text.
    same->setKind("RECORD");
    for (Cobol::Select* select : selects) {
      auto* name = same->addFiles(new Cobol::SelectIdentifier);
      name->setName(select->getFileName());
      name->ref = select;
    }
  }

  // The paragraph heads a range that becomes a member function.
  static void asFunction(Cobol::ProcedureDivision* division, Cobol::ProcedureParagraph* head) {
    // Two marks are needed: the flag on the paragraph and a code range that starts at it. The
    // paragraph then gets a member function such as _p_WORK.
    head->setCanBeFunction(1);
    auto* range = division->addPotentialFunctions(new Cobol::CodeRange);
    range->fromRef = head;
  }
};

// The layout of a small working storage, item by item.
TEST_F(ProgramClassTest, HeaderOfASmallProgram) {
  auto* unit = program("HELLO");
  // A row gives level, name, kind, size in bytes, number of occurrences, redefined item, SYNC,
  // EXTERNAL and index name. Trailing values may be left out, and a row without a kind is a group
  // whose size comes from the items below it.
  workingStorage(unit, {{1, "R"},
                        {5, "A", Kind::alphanumeric, 3},
                        {5, "B", Kind::signedNumeric, 7},
                        {5, "C", Kind::comp, 2},
                        {1, "S", Kind::alphanumeric, 5},
                        {77, "N", Kind::numeric, 3}});
  paragraph(unit, "MAIN", {});
  const std::string text = header(unit);
  // The whole text is compared, so this also fixes the order of the parts: prototype, storage,
  // item macros, then the public members. The closing brace has no newline after it.
  EXPECT_EQ(text,
            "\n"
            "\n"
            "extern \"C\" void cobprog_hello ();\n"
            "\n"
            "class C_hello : public CobolProgram {\n"
            "  alignas (8) static char ws_[32];\n"
            "#define _R_v_1 ((CobXchar *) (ws_ + 0))\n"
            "#define _A_v_2 ((CobXchar *) (ws_ + 0))\n"
            "#define _B_v_3 ((CobZchar *) (ws_ + 3))\n"
            "#define _C_v_4 (*((CobUnt16 *) (ws_ + 10)))\n"
            "#define _S_v_5 ((CobXchar *) (ws_ + 16))\n"
            "#define _N_v_6 ((CobZchar *) (ws_ + 24))\n"
            "  void initialize_ws ();\n"
            "  PerformStack performStack;\n"
            "\n"
            "public:\n"
            "  C_hello ();\n"
            "\n"
            "  void procedure () noexcept;\n"
            "  void cancel ();\n"
            "  friend void cobprog_hello ();\n"
            "};");
  EXPECT_EQ(stderrText, "");
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, SynchronizedAndMisalignedNativeItems) {
  for (bool sync : {true, false}) {
    // Numbering has to start again on each pass, since both expect B to be item 3.
    startGeneratorFile();
    auto* unit = program("P");
    // SYNC stands on the record but acts on the binary item inside it. A takes byte 0. With SYNC,
    // three slack bytes put B at 4, and without it B starts at 1.
    workingStorage(unit, {{1, "R", Kind::group, 0, 0, nullptr, sync},
                          {5, "A", Kind::alphanumeric, 1},
                          {5, "B", Kind::binaryLong}});
    const std::string text = header(unit);
    EXPECT_TRUE(contains(text, sync ? "#define _B_v_3 (*((int *) (ws_ + 4)))"
                                    : "#define _B_v_3 (*((CobUnalignedInt *) (ws_ + 1)))"))
        << text;
    EXPECT_EQ(compileErrors(text), "");
  }
}

TEST_F(ProgramClassTest, TableMacros) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "T"},
                        {5, "ROW", Kind::group, 0, 3},
                        {10, "C", Kind::alphanumeric, 2},
                        {10, "D", Kind::numeric, 1, 5},
                        {10, "E", Kind::binaryLong},   // rows are 11 bytes apart
                        {5, "FLAGS", Kind::alphanumeric, 1, 4}});
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text, "#define _T_v_1 ((CobXchar *) (ws_ + 0))\n")) << text;
  // A row is 2 + 5 * 1 + 4 = 11 bytes, so ROW(3) starts at 22. COBOL subscripts count from 1,
  // hence the - 1 in each term.
  EXPECT_TRUE(contains(text, "#define _ROW_v_2(p_0) ((CobXchar *) (ws_ + 0 + ((p_0) - 1) * 11))\n"))
      << text;
  // The outer subscript comes first in the argument list although its term is added last. D(2,3)
  // lies at 2 + 2 + 11 = 15. An item of one byte is dereferenced in the macro, while a longer text
  // item such as ROW stays a pointer.
  EXPECT_TRUE(contains(
      text, "#define _D_v_4(p_0,p_1) (*((CobZchar *) (ws_ + 2 + ((p_1) - 1) + ((p_0) - 1) * 11)))\n"))
      << text;
  // E starts at 2 + 5 = 7, and with rows 11 bytes apart no row stride keeps it on a multiple of 4.
  // That is why the unaligned type is expected.
  EXPECT_TRUE(contains(
      text, "#define _E_v_5(p_0) (*((CobUnalignedInt *) (ws_ + 7 + ((p_0) - 1) * 11)))\n"))
      << text;
  // Three rows of 11 bytes put FLAGS at 33, so FLAGS(4) is byte 36.
  EXPECT_TRUE(contains(text, "#define _FLAGS_v_6(p_0) (*((CobXchar *) (ws_ + 33 + ((p_0) - 1))))\n"))
      << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, IndexesAfterTheRecords) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 3},
                        {1, "T", Kind::alphanumeric, 5, 2, nullptr, false, false, "I"}});
  const std::string text = header(unit);
  // A starts at 0 and T at 8. T takes 2 * 5 = 10 bytes and ends at 18, which rounds up to 24,
  // where the 4 byte index goes. The total is 28 and is not rounded again.
  EXPECT_TRUE(contains(text, "alignas (8) static char ws_[28];")) << text;
  EXPECT_TRUE(contains(text, "#define _I_i (*((CobIndex  *) (ws_ + 24)))")) << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, ExternalAndLinkageRecordsHaveTheirOwnBase) {
  auto* unit = program("SUB");
  workingStorage(unit, {{1, "EOF", Kind::alphanumeric, 100, 0, nullptr, false, true},
                        {1, "OVER", Kind::alphanumeric, 10, 0, "EOF"},
                        {1, "W", Kind::alphanumeric, 2}});
  linkage(unit, {{1, "PI"}, {5, "L1", Kind::alphanumeric, 1}, {5, "L2", Kind::binaryLong}});
  procedureDivision(unit)->addUsingParms(using_(unit, {"PI"}));
  const std::string text = header(unit);
  // A record named EOF or PI must not meet the C library's macro or a
  // runtime function.
  EXPECT_TRUE(contains(text, "extern \"C\" void cobprog_sub (void *_r_PI);")) << text;
  EXPECT_TRUE(contains(text, "  void *_r_EOF;\n#define _EOF_v_1 ((CobXchar *) ((const char *) _r_EOF + 0))"))
      << text;
  // OVER redefines an EXTERNAL record, so it has no storage of its own and must go through the
  // same base pointer as EOF.
  EXPECT_TRUE(contains(text, "#define _OVER_v_2 ((CobXchar *) ((const char *) _r_EOF + 0))")) << text;
  // W alone counts here: 2 bytes rounded up to 8. Neither the 100 bytes of the EXTERNAL record nor
  // the LINKAGE record take room in ws_.
  EXPECT_TRUE(contains(text, "alignas (8) static char ws_[8];")) << text;
  EXPECT_TRUE(contains(text, "  void *_r_PI;\n")) << text;
  // The caller gives a LINKAGE record's address: its native items may
  // lie anywhere.
  EXPECT_TRUE(contains(text, "#define _L2_v_6 (*((CobUnalignedInt *) ((const char *) _r_PI + 1)))"))
      << text;
  EXPECT_TRUE(contains(text, "friend void cobprog_sub (void *_r_PI);")) << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, FilesAndSharedRecordAreas) {
  auto* unit = program("P");
  Cobol::Select* in = file(unit, "IN-FILE", 80);
  Cobol::Select* out = file(unit, "OUT-FILE", 120);
  file(unit, "KEYED", 30, 2);
  file(unit, "WORK", 40, 0, true);
  sameRecordArea(unit, {in, out});
  const std::string text = header(unit);
  // The shared area belongs to the first file of the SAME clause but has the size of the largest
  // record, 120 rather than 80. The second file reaches it through a macro, so its record macro
  // keeps the usual form. The indexed file has a key table between its select and its file, even
  // though no key was given.
  EXPECT_TRUE(contains(text,
                       "  static CobolSelect _IN_FILE_select;\n"
                       "  static CobolFile _IN_FILE;\n"
                       "  alignas (8) static char _IN_FILE_f[120];\n"
                       "#define _IN_FILE_REC_v_1 ((CobXchar *) (_IN_FILE_f + 0))\n"
                       "  static CobolSelect _OUT_FILE_select;\n"
                       "  static CobolFile _OUT_FILE;\n"
                       "#define _OUT_FILE_f _IN_FILE_f\n"
                       "#define _OUT_FILE_REC_v_2 ((CobXchar *) (_OUT_FILE_f + 0))\n"
                       "  static CobolSelect _KEYED_select;\n"
                       "  static IndexedKeys _KEYED_keys;\n"
                       "  static CobolFile _KEYED;\n"))
      << text;
  // A sort file is declared as a pointer to a SortMergeFile, with a record area of its own.
  EXPECT_TRUE(contains(text, "  static SortMergeFile *_WORK;\n  alignas (8) static char _WORK_f[40];"))
      << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, CallAndCancelPrototypes) {
  auto* unit = program("P");
  // Kind 0 takes over the kind before it. For X, {2, 0, 1} gives int, int, void *. For Y the
  // leading 0 counts as BY REFERENCE, and CONTENT also passes an address, so all three are void *.
  // The repeated CALL and CANCEL of SUB must each leave one declaration.
  paragraph(unit, "MAIN",
            {call("SUB"), call("SUB"), call("GET-IT", {}, true), call("X", {2, 0, 1}),
             call("Y", {0, 3, 0}), cancel({"SUB", "SUB"}), cancel({"SUB", "Other"})});
  const std::string text = header(unit);
  // This relies on the first "};" being the end of the class. With performCall off, the label enum
  // inside the class would end in one too.
  const std::string after = text.substr(text.find("};"));
  EXPECT_EQ(after,
            "};\n"
            "extern \"C\" void cobprog_sub();\n"
            "extern \"C\" int cobprog_get_it();\n"
            "extern \"C\" void cobprog_x(int, int, void *);\n"
            "extern \"C\" void cobprog_y(void *, void *, void *);\n"
            "extern \"C\" void cobprog_sub_Cancel () __attribute__ ((weak));\n"
            "extern \"C\" void cobprog_other_Cancel () __attribute__ ((weak));");
  EXPECT_EQ(stderrText, "");
  EXPECT_EQ(compileErrors(text), "");
}

// One C function can have one declaration: CALLs that need another one
// are reported.
TEST_F(ProgramClassTest, DisagreeingCallsAreReported) {
  auto* unit = program("P");
  // The first CALL fixes the declaration as void *. The other two pass by value and disagree with
  // it in the same way, and one report covers both: the message appears once and the count is 1.
  paragraph(unit, "MAIN", {call("SUB", {1}), call("SUB", {2}), call("SUB", {2})});
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text, "extern \"C\" void cobprog_sub(void *);")) << text;
  EXPECT_TRUE(contains(text, "//  not implemented Cobol::CallStatement")) << text;
  EXPECT_EQ(stderrText,
            "Cobol::CallStatement not yet implemented in Clip* h(Cobol::ProgramDefinition*)\n");
  EXPECT_EQ(unimplementedCount, 1);

  // A later program of the file defining SUB differently is reported too.
  ++programCount;
  // startGeneratorFile() is not called in between, so the declaration made for the CALL is still
  // known. SUB itself takes no parameters, which disagrees with the void * in it.
  auto* sub = program("SUB");
  procedureDivision(sub);
  header(sub);
  EXPECT_EQ(unimplementedCount, 2);
}

TEST_F(ProgramClassTest, PrototypesFromTheCFile) {
  TempDir dir;
  protoTypeFile = nullptr;
  const std::string path =
      dir.write("protos", "MY-PROG = int my_prog (void *);\nBROKEN\n");
  // The setting points into the string path, so path has to live until header() is done. The
  // setting is cleared at the end of the test, before path goes away.
  protoTypeFile = path.c_str();
  auto* unit = program("P");
  paragraph(unit, "MAIN", {call("MY-PROG", {1}), call("MY-PROG", {1})});
  const std::string text = header(unit);
  // The text after the equals sign is taken over with its leading blank, which gives the two
  // blanks after "C". The prototype replaces the one that would be derived from the CALL, and two
  // CALLs give one declaration.
  EXPECT_EQ(text.substr(text.find("};")), "};\nextern \"C\"  int my_prog (void *);") << text;
  // A line without an equals sign is reported by its number, while the valid line before it still
  // takes effect.
  EXPECT_EQ(stderrText, "Invalid prototype file at line 2\n");
  EXPECT_EQ(compileErrors(text), "");
  protoTypeFile = nullptr;
}

TEST_F(ProgramClassTest, MainProgramAndSubprograms) {
  // The option makes only the first program of the file the main program. Nothing calls it by
  // name, so it gets neither a C function nor a friend declaration.
  wantMainProgram = true;
  auto* first = program("FIRST");
  paragraph(first, "MAIN", {});
  const std::string main = header(first);
  EXPECT_FALSE(contains(main, "extern")) << main;
  EXPECT_FALSE(contains(main, "friend")) << main;

  // The count is what makes SECOND a later program of the same file. The option stays on, yet
  // SECOND is printed as a subprogram.
  ++programCount;
  auto* second = program("SECOND");
  paragraph(second, "MAIN", {});
  const std::string sub = header(second);
  EXPECT_TRUE(contains(sub, "extern \"C\" void cobprog_second ();")) << sub;
  EXPECT_TRUE(contains(sub, "friend void cobprog_second ();")) << sub;
  // Both texts are compiled together, as they would stand in one generated header.
  EXPECT_EQ(compileErrors(main + sub), "");
}

TEST_F(ProgramClassTest, RecursiveProgramsKeepStorageInTheObject) {
  // Activations of a recursive program must not share data, so working storage, the file and its
  // record area lose static and belong to the object.
  wantRecursive = true;
  auto* unit = program("P");
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 3}});
  file(unit, "F", 10);
  paragraph(unit, "MAIN", {});
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text, "  alignas (8) char ws_[8];")) << text;
  // The select stays static because it only describes the file and is the same for each
  // activation.
  EXPECT_TRUE(contains(text, "  static CobolSelect _F_select;\n  CobolFile _F;\n  alignas (8) char _F_f[10];"))
      << text;
  // cancel() puts static storage back to its initial state. With storage in the object there is
  // nothing to put back.
  EXPECT_FALSE(contains(text, "cancel")) << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, DispatcherLabelsWithoutPerformCalls) {
  // With this off, paragraphs are reached through a dispatcher, sections(), which takes label
  // numbers. The header then has to declare an enum with a label for each section and paragraph.
  performCall = false;
  wantDebug = true;
  auto* unit = program("P");
  Cobol::ProcedureDivision* division = procedureDivision(unit);
  auto* s1 = division->addSections(new Cobol::ProcedureSection);
  s1->setName("S1");
  s1->addParagraphs(new Cobol::ProcedureParagraph)->setName("P1");
  auto* go = new Cobol::GoToStatement;
  // An altered GO TO needs a variable that remembers its current target. That is the member _ag_1,
  // which starts at 0.
  go->setAltered(1);
  s1->getParagraphs(0)->addSentences(new Cobol::ProcedureSentence)->addStatements(go);
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text,
                       "  int _ag_1 = 0;\n"
                       "  enum {\n"
                       "    _s_s0,\n"
                       "    _l_s_S1,\n"
                       "    _l_p_P1_in_S1\n"
                       "  };\n"))
      << text;
  // The ENTRY switch lies in sections, which takes the entry number.
  EXPECT_TRUE(contains(text,
                       "  void sections (int startLabel = 0, int endLabel = 0, int entryCount = 0);\n"
                       "  bool _goback = false;\n"))
      << text;
  EXPECT_TRUE(contains(text, "  void displayWs (const char *name);\n")) << text;
  // header() stores the number in the statement node, and the member name _ag_1 carries the same
  // number. The two have to agree for the source text to use the right variable.
  EXPECT_EQ(go->getSequence(), 1u);
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, EntryPointsAndFunctionMembers) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 2}, {1, "B", Kind::binaryLong}});
  Cobol::ProcedureDivision* division = procedureDivision(unit);
  // Each name is in a FormalParameter of its own here, and the printed parameters keep the order
  // in which they were added.
  division->addUsingParms(using_(unit, {"A"}));
  division->addUsingParms(using_(unit, {"B"}));
  auto* returning = new Cobol::DataIdentifier;
  // RETURNING refers to a record of the unit and makes the result of cobprog_p int. The ENTRY has
  // its own parameter list and still returns void.
  returning->ref = find(unit, "B");
  division->setReturning(returning);
  auto* entry = new Cobol::EntryStatement;
  entry->setName("ALT-ENTRY");
  entry->addUsingParms(using_(unit, {"B"}));
  asFunction(division, paragraph(unit, "WORK", {entry}));
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text, "extern \"C\" int cobprog_p (void *_r_A, void *_r_B);\n"
                             "extern \"C\" void cobprog_alt_entry(void *_r_B);\n"))
      << text;
  // An ENTRY gives the program a second way in, so procedure() takes the number of the entry to
  // start at. Without one its parameter list is empty, as in the HELLO program.
  EXPECT_TRUE(contains(text, "  void procedure (int entryCount) noexcept;\n")) << text;
  EXPECT_TRUE(contains(text, "  void _p_WORK ();\n")) << text;
  EXPECT_TRUE(contains(text, "  friend void cobprog_alt_entry(void *_r_B);\n")) << text;
  EXPECT_EQ(entry->getSequence(), 1u);
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, ClassTablesOfSpecialNames) {
  auto* unit = program("P");
  unit->setEnvDiv(new Cobol::EnvironmentDivision);
  auto* names = unit->getEnvDiv()->setConfiguration(new Cobol::ConfigurationSection)
                    ->setSpecialNames(new Cobol::SpecialNames);
  // The class has no values because the declaration depends on the name alone. The table has one
  // element for each of the 256 byte values, and the hyphen becomes an underscore to make a C++
  // name.
  names->addDataClasses(new Cobol::DataClass)->setName("HEX-DIGIT");
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text, "  static const char cl_HEX_DIGIT[256];\n")) << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, OtherUnitsAreNotImplemented) {
  auto* prototype = keep(new Cobol::ProgramProtoType);
  // A unit of an unsupported type does not stop the generator. It leaves a comment in the text and
  // a message on stderr that names the overload which met it.
  const std::string text = header(prototype);
  EXPECT_EQ(text, "\n//  not implemented Cobol::ProgramProtoType");
  EXPECT_EQ(stderrText,
            "Cobol::ProgramProtoType not yet implemented in Clip* h(Cobol::CompilationUnit*)\n");
}

// ---------------------------------------------------------------------
// Split working storage

TEST_F(ProgramClassTest, SplitWorkingStorageDeclaresStructures) {
  splitWorkingStorage = true;
  auto* unit = program("P");
  // One occurrence of A has 3 + 4 = 7 bytes. A plain int would make the compiler insert padding
  // before N and break the COBOL layout, so N has the unaligned type.
  workingStorage(unit, {{1, "R"},
                        {5, "A", Kind::group, 0, 5},
                        {10, "B", Kind::alphanumeric, 3},
                        {10, "N", Kind::binaryLong},
                        {5, "C", Kind::comp, 2},
                        {1, "X", Kind::alphanumeric, 4},
                        {1, "T", Kind::alphanumeric, 2, 3, nullptr, false, false, "I"}});
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text,
                       "  static struct _R_v_1 {\n"
                       "    struct {\n"
                       "      CobXchar _B_v_3[3];\n"
                       "      CobUnalignedInt _N_v_4;\n"  // no padding inside A
                       "    } _A_v_2[5];\n"
                       "    CobUnt16 _C_v_5;\n"
                       "  } _R_v_1;\n"
                       "  static CobXchar _X_v_6[4];\n"
                       "  static CobXchar _T_v_7[3][2];\n"))
      << text;
  EXPECT_TRUE(contains(text, "  static CobIndex _I_i;\n")) << text;
  // An item in a structure is named by the whole path from its record. The table on the way gets
  // subscript 0, its first occurrence, because C++ arrays count from 0.
  EXPECT_STREQ(find(unit, "B")->getCName(), "_R_v_1._A_v_2[0]._B_v_3");
  EXPECT_STREQ(find(unit, "C")->getCName(), "_R_v_1._C_v_5");
  EXPECT_STREQ(find(unit, "X")->getCName(), "_X_v_6");
  auto* r = static_cast<Cobol::DataRecord*>(find(unit, "R"));
  EXPECT_TRUE(r->getDataInfo()->isStruct);
  EXPECT_FALSE(r->getDataInfo()->isPointer);
  // A static member needs a definition outside the class. The prefix appears twice because the
  // structure type and the member are both nested in the class.
  EXPECT_EQ(printedAndFreed(ownWsC(r, "C_p::")), "\nstruct C_p::_R_v_1 C_p::_R_v_1;");
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, SplitWorkingStorageUnionsInARecursiveProgram) {
  splitWorkingStorage = true;
  wantRecursive = true;
  auto* unit = program("P");
  // B redefines A, so both go into one unnamed union and share their bytes, and their names need
  // no qualifier. C redefines nothing and follows outside the union. In a recursive program the
  // members are not static.
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 10},
                        {1, "B", Kind::group, 0, 0, "A"},
                        {5, "B1", Kind::numeric, 4},
                        {1, "C", Kind::alphanumeric, 1}});
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text,
                       "  union {\n"
                       "    CobXchar _A_v_1[10];\n"
                       "    struct {\n"
                       "      CobZchar _B1_v_3[4];\n"
                       "    } _B_v_2;\n"
                       "  };\n"
                       "  CobXchar _C_v_4;\n"))
      << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ProgramClassTest, SplitWorkingStorageConditionNamesBecomeMemberFunctions) {
  splitWorkingStorage = true;
  auto* unit = program("P");
  // F is a table of three, so the condition depends on which element is meant. It therefore
  // becomes a function with a parameter for the subscript, and the - 1 turns the COBOL subscript
  // into a C++ one.
  workingStorage(unit, {{1, "R"}, {5, "F", Kind::alphanumeric, 1, 3}, {88, "ON", Kind::condition}});
  auto* on = static_cast<Cobol::ConditionName*>(find(unit, "ON"));
  // A range with only a from value stands for that single value, which gives a plain comparison
  // with == and no test of bounds.
  auto* value = on->addValues(new Cobol::LiteralRange);
  auto* literal = new Cobol::AlphanumericLiteral;
  literal->setName("Y");
  value->setFrom(literal);
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text, "bool _ON_v_3 (int _s_0)\n  {\n    return _R_v_1._F_v_2[_s_0 - 1] == 'Y';\n  }"))
      << text;
  EXPECT_EQ(unimplementedCount, 0);
  // header() sets this flag in the node while it prints the class.
  EXPECT_TRUE(on->getIsFunction());
  EXPECT_EQ(compileErrors(text), "");
}

// A screen group of two fields, and a lone field.
class ScreenTest : public ProgramClassTest {
 protected:
  static Cobol::ScreenDescription* screen(Cobol::ScreenDescription* parent, const char* name,
                                          unsigned size) {
    auto* entry = new Cobol::ScreenDescription;
    entry->setName(name);
    entry->setLevel(parent == nullptr ? 1 : 5);
    // Size 0 stands for a group, which has no data of its own. Anything else becomes an
    // alphanumeric field of that many bytes.
    entry->setDataInfo(storageFacts({1, nullptr, size == 0 ? Kind::group : Kind::alphanumeric, size}));
    // An entry with a parent is attached here. One without a parent is returned loose, and the
    // caller must add it to the section.
    if (parent != nullptr) parent->addSubRecords(entry);
    return entry;
  }

  Cobol::ProgramDefinition* withScreens() {
    auto* unit = program("P");
    auto* section = dataDivision(unit)->setScreen(new Cobol::ScreenSection);
    auto* group = section->addRecords(screen(nullptr, "MENU", 0));
    screen(group, "TITLE", 10);
    screen(group, "CHOICE", 1);
    section->addRecords(screen(nullptr, "LINE-2", 3));
    return unit;
  }
};

TEST_F(ScreenTest, ScreenStorageAndObjects) {
  const std::string text = header(withScreens());
  // MENU takes 10 + 1 = 11 bytes, so LINE-2 starts at the next multiple of 8, which is 16. It ends
  // at 19 and the area rounds up to 24. Next to its storage each entry has an object: a
  // CobolScreenGroup for a group and a CobolScreenItem for a field.
  EXPECT_TRUE(contains(text,
                       "  alignas (8) static char scr_[24];\n"
                       "#define _MENU_v_1 ((CobXchar *) (scr_ + 0))\n"
                       "#define _TITLE_v_2 ((CobXchar *) (scr_ + 0))\n"
                       "#define _CHOICE_v_3 (*((CobXchar *) (scr_ + 10)))\n"
                       "  static CobolScreenGroup scr__MENU_v_1;\n"
                       "  static CobolScreenItem scr__TITLE_v_2;\n"
                       "  static CobolScreenItem scr__CHOICE_v_3;\n"
                       "#define _LINE_2_v_4 ((CobXchar *) (scr_ + 16))\n"
                       "  static CobolScreenItem scr__LINE_2_v_4;\n"))
      << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ScreenTest, ScreensInTheirOwnStorage) {
  splitWorkingStorage = true;
  auto* unit = withScreens();
  const std::string text = header(unit);
  EXPECT_TRUE(contains(text,
                       "  static struct _MENU_v_1 {\n"
                       "    CobXchar _TITLE_v_2[10];\n"
                       "    CobXchar _CHOICE_v_3;\n"
                       "  } _MENU_v_1;\n"
                       "  static CobolScreenGroup scr__MENU_v_1;\n"))
      << text;
  // Each screen record now has a structure or array of its own, so the common area must be gone.
  EXPECT_FALSE(contains(text, "scr_[")) << text;
  auto* menu = unit->getDataDiv()->getScreen()->getRecords(0);
  // One call for the group also defines the objects of the fields below it, in the order of the
  // class, with the group first.
  EXPECT_EQ(printedAndFreed(screenDefC(menu, "C_p::")),
            "\nCobolScreenGroup C_p::scr__MENU_v_1;"
            "\nCobolScreenItem C_p::scr__TITLE_v_2;"
            "\nCobolScreenItem C_p::scr__CHOICE_v_3;");
  EXPECT_EQ(compileErrors(text), "");
}

// ---------------------------------------------------------------------
// Whole headers through g++ in each naming and storage scheme

class CompiledHeaderTest : public ProgramClassTest {
 protected:
  // Two programs whose names meet C++ keywords, runtime names and C
  // library names in camel case, with the data kinds the layout knows.
  std::string twoPrograms() {
    auto* first = program("MAIN");
    // SYNC on the record puts the native items on their boundaries, while the packed, display and
    // index items lie between them. The layout has to get both right for g++ to accept the text.
    workingStorage(first, {{1, "NEW", Kind::group, 0, 0, nullptr, true},
                           {5, "COMPARE", Kind::alphanumeric, 1},
                           {5, "POWER", Kind::binaryLong},
                           {5, "MOVE0", Kind::floatLong},
                           {5, "THIS", Kind::floatShort},
                           {5, "TRY", Kind::binaryShort},
                           {5, "SIZE-ERROR", Kind::signedComp, 4},
                           {5, "TABLE-X", Kind::group, 0, 3, nullptr, false, false, "I"},
                           {10, "CELL", Kind::numeric, 2},
                           {10, "CNT", Kind::index},
                           {1, "EXIT", Kind::packed, 3},
                           {1, "EDITED", Kind::numericEdited, 6},
                           {1, "OVER", Kind::alphanumeric, 6, 0, "EDITED"},
                           {1, "DOUBLE-IT", Kind::binaryDouble}});
    linkage(first, {{1, "LK"}, {5, "LK-A", Kind::alphanumeric, 3}, {5, "LK-B", Kind::unsignedLong}});
    file(first, "SYSTEM", 20);
    Cobol::ProcedureDivision* division = procedureDivision(first);
    division->addUsingParms(using_(first, {"LK"}));
    // The CALL of EXIT passes one argument by reference, which is what the second program, named
    // EXIT, declares with its one USING record. A different count or kind would be reported as a
    // disagreement.
    asFunction(division,
               paragraph(first, "SECTIONS", {call("EXIT", {1}), call("STRLEN", {2}), cancel({"EXIT"})}));
    paragraph(first, "CANCEL", {});
    const std::string text = header(first);

    // The generator state is kept on purpose, with only the count raised, so the second program
    // has to avoid names the first has already taken.
    ++programCount;
    auto* second = program("EXIT");
    // NEW is used again, here as a record and below as a paragraph, to force a clash across the
    // two programs and within one.
    workingStorage(second, {{1, "NEW", Kind::alphanumeric, 2},
                            {1, "T", Kind::alphanumeric, 1, 2, nullptr, false, false, "I"}});
    linkage(second, {{1, "EOF", Kind::alphanumeric, 4}});
    procedureDivision(second)->addUsingParms(using_(second, {"EOF"}));
    asFunction(procedureDivision(second), paragraph(second, "NEW", {}));
    return text + header(second);
  }
};

TEST_F(CompiledHeaderTest, DefaultNames) {
  const std::string text = twoPrograms();
  EXPECT_EQ(stderrText, "");
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(CompiledHeaderTest, CamelCase) {
  camelCase = true;
  const std::string text = twoPrograms();
  // A macro named new would replace the C++ keyword in the text that follows, so the name gets an
  // underscore. Macros ignore class scope, which is why names have to be unique in the whole file
  // and not just in their class.
  EXPECT_TRUE(contains(text, "#define new_ ((CobXchar *) (ws_ + 0))")) << text;
  EXPECT_TRUE(contains(text, "#define compare_ ")) << text;
  // The second program's NEW and its paragraph NEW share the file's names.
  EXPECT_TRUE(contains(text, "#define new__1 ((CobXchar *) (ws_ + 0))")) << text;
  EXPECT_TRUE(contains(text, "  void new__2 ();")) << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(CompiledHeaderTest, SplitWorkingStorage) {
  splitWorkingStorage = true;
  const std::string text = twoPrograms();
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(CompiledHeaderTest, CamelCaseWithSplitWorkingStorageAndNoPerformCalls) {
  camelCase = true;
  splitWorkingStorage = true;
  // Turning this off adds the dispatcher's labels to the names that must not clash, so this is the
  // combination with the most names in one class.
  performCall = false;
  const std::string text = twoPrograms();
  EXPECT_EQ(compileErrors(text), "");
}

// ---------------------------------------------------------------------
// The source text's definitions of what the class declares

class StorageDefinitionTest : public ProgramClassTest {
 protected:
  // A program with working storage, an index, files of each kind with a
  // shared record area and a key table, CLASS conditions and the
  // SPECIAL-NAMES settings of the procedure.
  Cobol::ProgramDefinition* sample() {
    auto* unit = program("P");
    workingStorage(unit, {{1, "R"},
                          {5, "A", Kind::alphanumeric, 3},
                          {5, "N", Kind::binaryLong},
                          {1, "X", Kind::alphanumeric, 4},
                          {1, "T", Kind::alphanumeric, 2, 3, nullptr, false, false, "I"}});
    Cobol::Select* in = file(unit, "IN-FILE", 80);
    Cobol::Select* out = file(unit, "OUT-FILE", 120);
    Cobol::Select* keyed = file(unit, "KEYED", 30, 2);
    // Access mode 2 is printed as accessDynamic, and the OPTIONAL flag becomes the last argument
    // of the select's constructor, true instead of false.
    keyed->setAccessMode(2);
    keyed->setOptional(1);
    // Both keys name the whole record, so each is printed with offset 0 and length 30. Only the
    // flag for duplicates tells the two apart.
    auto* prime = keyed->setRecordKey(new Cobol::FileKey);
    prime->setId(reference(unit, "KEYED-REC"));
    auto* alternate = keyed->addAlternateKeys(new Cobol::FileKey);
    alternate->setId(reference(unit, "KEYED-REC"));
    alternate->setDuplicates(1);
    file(unit, "WORK", 40, 0, true);
    sameRecordArea(unit, {in, out});
    // The calls of file() have already made the environment division, and it holds the SELECT
    // entries. It is kept here, since a new one would lose them.
    unit->setEnvDiv(unit->getEnvDiv() != nullptr ? unit->getEnvDiv() : new Cobol::EnvironmentDivision);
    auto* names = unit->getEnvDiv()->setConfiguration(new Cobol::ConfigurationSection)
                      ->setSpecialNames(new Cobol::SpecialNames);
    names->setDecimalPointIsComma(1);
    auto* currency = names->addCurrencySigns(new Cobol::CurrencySign);
    currency->setCurrency("EUR");
    currency->setPictureSymbol("E");
    // This currency sign has no picture symbol, unlike the EUR one, so it should leave no setting
    // in the source text.
    names->addCurrencySigns(new Cobol::CurrencySign)->setCurrency("$");
    auto* vowel = names->addDataClasses(new Cobol::DataClass);
    vowel->setName("VOWEL");
    vowel->addValues(new Cobol::LiteralRange)->setFrom(literal("AEIOU"));
    auto* range = vowel->addValues(new Cobol::LiteralRange);
    // The range runs backwards on purpose: z to x has to select the same characters as x to z.
    range->setFrom(literal("z"));
    range->setTo(literal("x"));
    vowel->addValues(new Cobol::LiteralRange)->setFrom(literal<Cobol::NumericLiteral>("49"));
    paragraph(unit, "P0", {});
    return unit;
  }

  std::string source(Cobol::ProgramDefinition* unit) {
    // Messages are appended to stderrText, which may already hold those of header(). The tests
    // print the header first, because that is when nodes receive their C names and sequence
    // numbers.
    CapturedOutput errors;
    const std::string text = printedAndFreed(c(unit));
    stderrText += errors.text();
    return text;
  }

  // Empty when g++ accepts the header and the source together.
  static std::string compileErrors(const std::string& headerText, const std::string& sourceText) {
    // The header is included from the source file as in a real build, so a definition that does
    // not match its declaration is an error. -fsyntax-only checks without linking and -Werror
    // turns a warning into a failure. This version hides the one with a single argument inherited
    // from the fixture.
    TempDir dir;
    dir.write("gen.h", "#include \"trandle.h\"\n" + headerText);
    dir.write("gen.cc", "#include \"gen.h\"\n" + sourceText);
    const std::string command = std::string(ZARVO_CXX_COMPILER) + " -std=c++17 -Wall -Werror -fsyntax-only -I" +
                                ZARVO_CORE_DIR + " " + (dir / "gen.cc") + " 2>" + (dir / "errors");
    if (std::system(command.c_str()) == 0) return "";
    // Both texts follow the compiler's messages, because the directory with the files is gone once
    // the function returns.
    return dir.read("errors") + "\n---\n" + headerText + "\n---\n" + sourceText;
  }
};

TEST_F(StorageDefinitionTest, FilesKeysAndSettings) {
  auto* unit = sample();
  const std::string h = header(unit);
  const std::string text = source(unit);
  // The pieces cover the definitions in class order, the select arguments, the key table with its
  // count of 2, the forced closing of the files, and the settings made at the start of the
  // procedure. Adjacent literals without a comma between them form one piece.
  for (const char* piece :
       {"alignas (8) char C_p::ws_[",
        "CobolFile C_p::_IN_FILE;\nalignas (8) char C_p::_IN_FILE_f[120];\nCobolSelect C_p::_IN_FILE_select",
        "CobolFile C_p::_OUT_FILE;\nCobolSelect C_p::_OUT_FILE_select",
        "SortMergeFile *C_p::_WORK = 0;\nalignas (8) char C_p::_WORK_f[40];",
        "CobolSelect C_p::_IN_FILE_select (\"IN-FILE\", CobolFile::organizationSequential, "
        "CobolFile::accessSequential, 80, false);",
        "CobolSelect C_p::_KEYED_select (\"KEYED\", CobolFile::organizationIndexed, CobolFile::accessDynamic, 30, "
        "true);",
        "IndexedKeys C_p::_KEYED_keys = {\n  2,\n",
        "0, 30, keyChar, 0x0, false  /* KEYED-REC */",
        "0, 30, keyChar, 0x0, true  /* KEYED-REC */",
        "  _IN_FILE.close (CobolFile::closeForced);\n  _OUT_FILE.close (CobolFile::closeForced);\n  "
        "_KEYED.close (CobolFile::closeForced);\n}",
        "  CobolEnvironment _cobEnv;\n  _cobEnv.setDecimalPointIsComma ();\n  _cobEnv.setCurrencySign ('E', "
        "\"EUR\");\n"}) {
    EXPECT_TRUE(contains(text, piece)) << piece << "\n" << text;
  }
  // A sort file has no CobolFile to close. OUT-FILE uses the area of IN-FILE, so a definition of
  // its own would name a member that the class does not declare.
  EXPECT_FALSE(contains(text, "_WORK.close")) << text;
  EXPECT_FALSE(contains(text, "_OUT_FILE_f[")) << text;
  EXPECT_FALSE(contains(text, "\"$\"")) << text;

  // The CLASS table: the letters of the literal, a reversed range, and
  // the character at the ordinal position a number gives (49 is "0").
  const size_t start = text.find("const char C_p::cl_VOWEL[256] = {");
  // The test has to stop here if the table is missing, because start is used as an offset right
  // below.
  ASSERT_NE(start, std::string::npos) << text;
  // The opening text searched for is 33 characters long, so this takes what lies between the
  // braces.
  std::string flags = text.substr(start + 33, text.find('}', start) - start - 33);
  std::string set;
  // An element takes three characters: the digit, a comma and a blank or newline. i therefore
  // moves by 3 while c counts the elements, and c is the character code the flag belongs to.
  for (size_t i = 0, c = 0; i < flags.size(); i += 3, ++c) {
    if (flags[i] == '1') set += static_cast<char>(c);
  }
  // The characters come out in code order, not in the order of the values. Ordinal position 1 is
  // code 0, so 49 means code 48, the digit 0.
  EXPECT_EQ(set, "0AEIOUxyz");
  EXPECT_EQ(compileErrors(h, text), "");
}

TEST_F(StorageDefinitionTest, EverySchemeCompiles) {
  for (bool split : {false, true}) {
    for (bool calls : {true, false}) {
      SCOPED_TRACE(std::string(split ? "split" : "common") + (calls ? ", perform calls" : ", sections"));
      // The settings are cleared before the two flags are set, and a new unit is built on each
      // pass because header() has written names into the old one.
      resetSettings();
      startGeneratorFile();
      splitWorkingStorage = split;
      performCall = calls;
      auto* unit = sample();
      const std::string h = header(unit);
      const std::string text = source(unit);
      // With split storage the record and the index are static members that need definitions of
      // their own. Otherwise both lie inside ws_ and are only macros, so neither name may appear
      // with the class prefix.
      EXPECT_EQ(contains(text, "C_p::_R_v_1"), split) << text;
      EXPECT_EQ(contains(text, "CobIndex C_p::"), split) << text;
      EXPECT_EQ(compileErrors(h, text), "");
    }
  }
}

// A recursive program keeps its storage in the object: only the SELECT
// descriptions, key tables and CLASS tables are defined.
TEST_F(StorageDefinitionTest, RecursiveProgramDefinesOnlyTheSharedTables) {
  wantRecursive = true;
  auto* unit = sample();
  const std::string h = header(unit);
  const std::string text = source(unit);
  // Members that are not static are created with the object, and a definition outside the class
  // would not compile.
  EXPECT_FALSE(contains(text, "ws_[")) << text;
  EXPECT_FALSE(contains(text, "CobolFile C_p::")) << text;
  EXPECT_FALSE(contains(text, "::cancel")) << text;
  EXPECT_TRUE(contains(text, "CobolSelect C_p::_KEYED_select")) << text;
  EXPECT_TRUE(contains(text, "IndexedKeys C_p::_KEYED_keys")) << text;
  EXPECT_TRUE(contains(text, "const char C_p::cl_VOWEL[256]")) << text;
  // Since this program has no cancel(), the call found here must be the one that sets up the
  // storage of a new object when the program is entered.
  EXPECT_TRUE(contains(text, "  initialize_ws ();\n")) << text;
  EXPECT_EQ(compileErrors(h, text), "");
}

}  // namespace
