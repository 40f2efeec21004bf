// Compilation groups from source: units, nested programs and END
// PROGRAM, the headers that go wrong, forward data references bound at
// each program's end, the SQL items, and the state every program starts
// from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "parse_fixture.h"

namespace {

// Parses small COBOL sources through the compiler's front end and compares what comes back as
// plain strings: the programs with their nesting, and the error messages. The fixture's parse()
// builds a new group and keeps it with its messages; units() then walks that group, using
// outline() and programName() for the names. Some tests go further and search the tree node by
// node for what references were bound to. A few call source() and the parser themselves, because
// they must set or inspect parser state between the two steps. Tree pointers taken from the group
// hold until the next parse or the end of the test.
std::string programName(const Cobol::CompilationUnit* unit) {
  const auto* id = static_cast<const Cobol::ProgramId*>(unit->idDiv->id);
  // A program without a usable name still gets an entry in the outline, so a comparison fails with
  // a readable "?" instead of losing the program.
  if (id == nullptr || id->names.empty()) return "?";
  return std::string(id->names[0]->name);
}

// A program as NAME or NAME(NESTED NESTED...).
std::string outline(const Cobol::ProgramDefinition* program) {
  // The text is built depth first. For A holding B and D, where B holds C, it grows as "A(", then
  // "B(C)" from the inner call, then " D" and ")", which gives "A(B(C) D)". A program with nothing
  // nested returns before any parenthesis is written.
  std::string out = programName(program);
  if (program->programs.empty()) return out;
  out += "(";
  for (const Cobol::ProgramDefinition* nested : program->programs) {
    // The blank goes before each nested program but the first, told apart by comparing pointers,
    // so none is left before the closing parenthesis.
    if (nested != program->programs.front()) out += " ";
    out += outline(nested);
  }
  return out + ")";
}

// Holds the result of the latest parse for one test. A table test runs all its cases on the same
// fixture object, so each parse has to replace both the tree and the messages of the case before.
class GroupTest : public ParseFixture {
 protected:
  // The group belongs to the fixture, also when a test assigns it directly, so tests must not
  // delete it themselves. This body runs before the base class is torn down, so the tree goes
  // while everything ParseFixture holds is still there.
  ~GroupTest() override { TreeNode::deleteTree(group); }

  // Parses the lines as a whole source file; the messages are kept as
  // "line(column):text" lines.
  void parse(const std::vector<std::string>& lines) {
    // The tree of the previous case goes first; pointers a test took from it are no longer valid
    // after this call.
    TreeNode::deleteTree(group);
    source(lines);
    // The capture must exist before the parser runs and be read before it leaves scope, or the
    // messages would miss the comparison.
    CapturedOutput output;
    group = parser->parseCompilationGroup();
    messages = output.text();
    const std::string prefix = path + ": Error at ";
    // Each pass cuts one prefix and searches again from the start; the text shrinks every time, so
    // the loop ends. What was the path, ": Error at " and "4(20):END PROGRAM" becomes "4(20):END
    // PROGRAM". A message worded differently keeps its path and shows up as a difference.
    for (std::string::size_type at; (at = messages.find(prefix)) != std::string::npos;) {
      messages.erase(at, prefix.size());
    }
  }

  // The units in order, blank-separated.
  std::string units() const {
    std::string out;
    // Needs a group, so a parse must have come before. A group without units gives the empty
    // string, as the EmptySource case expects.
    for (const Cobol::CompilationUnit* unit : group->units) {
      if (!out.empty()) out += " ";
      // The kind test makes the cast valid: a unit that is a program definition is outlined with
      // its nested programs, while another kind of unit is written as "prototype" and its name.
      out += unit->isKindOf(Cobol::ProgramDefinition::classNumber)
                 ? outline(static_cast<const Cobol::ProgramDefinition*>(unit))
                 : "prototype " + programName(unit);
    }
    return out;
  }

  // Null until the first parse, and owned by the fixture from then on.
  Cobol::CompilationGroup* group = nullptr;
  // Stays empty in tests that drive the parser themselves, since parse() is what fills it.
  std::string messages;
};

// One row of the table below. The units are written the way units() writes them, and the messages
// must match completely, with a newline after each; an empty string therefore demands that nothing
// was reported. The name labels a failure.
struct GroupCase {
  const char* name;
  std::vector<std::string> lines;
  std::string units;
  std::string messages;
};

// Each row checks three things together: which programs survive and how they nest, the exact
// messages in the order they are given, and that the parser reached the end of the source. The
// last matters most in the rows with errors, where recovery must neither stop early nor lose the
// programs that follow.
TEST_F(GroupTest, UnitsAndNestedPrograms) {
  const GroupCase cases[] = {
      {"EmptySource", {}, "", ""},
      {"TextBeforeTheFirstProgramGivesOneError",
       {"GARBAGE MORE STUFF.", "  AND MORE.", "PROGRAM-ID. ONE.", "PROCEDURE DIVISION."}, "ONE",
       "1(8):Expected program definition, found 'GARBAGE'\n"},
      {"TwoProgramsOneAfterTheOther",
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. ONE.", "PROCEDURE DIVISION.", "END PROGRAM ONE.",
        "IDENTIFICATION DIVISION.", "PROGRAM-ID. TWO.", "DATA DIVISION.", "END PROGRAM TWO."},
       "ONE TWO", ""},
      {"ProgramWithoutIdentificationDivision",
       {"PROGRAM-ID. ONE.", "DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC X."}, "ONE",
       ""},
      {"NestedAndSiblingProgramsWithTheirEndProgram",
       {"PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "P1.", "IDENTIFICATION DIVISION.",
        "PROGRAM-ID. INNER1.", "PROCEDURE DIVISION.", "P2.", "PROGRAM-ID. DEEP.",
        "END PROGRAM DEEP.", "END PROGRAM INNER1.", "PROGRAM-ID. INNER2.",
        "END PROGRAM INNER2.", "END PROGRAM OUTER.", "PROGRAM-ID. FINISH."},
       "OUTER(INNER1(DEEP) INNER2) FINISH", ""},
      {"HeaderWithoutUnit", {"IDENTIFICATION DIVISION."}, "",
       "1(31):Expected compilation unit, found the end of the file\n"},
      {"HeaderInsideAProgramWithoutNestedProgram",
       {"PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "IDENTIFICATION DIVISION.",
        "END PROGRAM OUTER."},
       "OUTER", "4(8):Expected program definition, found 'END'\n"},
      // A nested header without its period still heads the program that
      // its PROGRAM-ID starts.
      {"NestedHeaderWithoutItsPeriod",
       {"PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "P1.",
        "IDENTIFICATION DIVISION PROGRAM-ID. INNER.", "PROCEDURE DIVISION.", "END PROGRAM INNER.",
        "END PROGRAM OUTER.", "PROGRAM-ID. FOLLOWING."},
       "OUTER(INNER) FOLLOWING",
       "4(32):Expected '.', found 'PROGRAM-ID'\n"},
      // The program whose nested header is incomplete, with no PROGRAM-ID
      // after it, is dropped; the text up to the next unit is skipped.
      {"IncompleteNestedHeaderDropsTheProgram",
       {"PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "P1.", "IDENTIFICATION DIVISION", "END PROGRAM OUTER.",
        "PROGRAM-ID. FOLLOWING."},
       "FOLLOWING",
       "5(8):Expected '.', found 'END'\n"},
      {"WordBeforeAProgramIdInsideAProgram",
       {"PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "P1.", "IDENTIFICATION PROGRAM-ID. INNER.",
        "END PROGRAM OUTER."},
       "OUTER(INNER)",
       "4(8):Expected a sentence, found 'IDENTIFICATION'\n"
       "5(20):END PROGRAM OUTER comes before END PROGRAM INNER: a contained program ends before its container\n"},
      // A program that contains or is contained in another ends with END
      // PROGRAM: without it the programs after it would be nested in it.
      {"ProgramsOneAfterTheOtherWithoutEndProgram",
       {"PROGRAM-ID. ONE.", "PROCEDURE DIVISION.", "P1.", "IDENTIFICATION DIVISION.",
        "PROGRAM-ID. TWO.", "PROCEDURE DIVISION.", "P2."},
       "ONE(TWO)",
       "5(8):END PROGRAM is missing: a program that contains or is contained in another ends with it\n"
       "1(8):END PROGRAM is missing: a program that contains or is contained in another ends with it\n"},
      {"NestedProgramWithoutEndProgram",
       {"PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "P1.", "IDENTIFICATION DIVISION.",
        "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.", "P2.", "END PROGRAM OUTER."},
       "OUTER(INNER)",
       "8(20):END PROGRAM OUTER comes before END PROGRAM INNER: a contained program ends before its container\n"},
      {"SingleProgramWithoutEndProgram", {"PROGRAM-ID. ONE.", "PROCEDURE DIVISION.", "P1."}, "ONE", ""},
      {"EndProgramWithoutName", {"PROGRAM-ID. A.", "END PROGRAM.", "PROGRAM-ID. B."}, "A B",
       "2(19):Expected program name, found '.'\n"},
      // The name after PROGRAM-ID and END PROGRAM may be a reserved word
      // or a literal.
      {"ReservedWordsAndLiteralsAsProgramNames",
       {"PROGRAM-ID. SEARCH.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. \"SORT\" IS COMMON.",
        "END PROGRAM \"SORT\".", "PROGRAM-ID. RF.", "END PROGRAM RF.", "END PROGRAM SEARCH.",
        "PROGRAM-ID. DELETE.", "END PROGRAM DELETE."},
       "SEARCH(SORT RF) DELETE", ""},
      {"EndProgramBeforeAHeader", {"PROGRAM-ID. A.", "END PROGRAM", "PROGRAM-ID. B."}, "A B",
       "3(8):Expected program name, found 'PROGRAM-ID'\n"},
      // Every division after the identification division is optional,
      // so a nested program may follow any division of its container.
      {"NestedProgramRightAfterTheProgramId",
       {"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "IDENTIFICATION DIVISION.",
        "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.", "P1.", "END PROGRAM INNER.",
        "END PROGRAM OUTER."},
       "OUTER(INNER)", ""},
      {"NestedProgramsRightAfterTheProgramIdAtEveryLevel",
       {"PROGRAM-ID. A.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. B IS COMMON.",
        "IDENTIFICATION DIVISION.", "PROGRAM-ID. C.", "END PROGRAM C.", "END PROGRAM B.",
        "IDENTIFICATION DIVISION.", "PROGRAM-ID. D.", "END PROGRAM D.", "END PROGRAM A.",
        "PROGRAM-ID. E."},
       "A(B(C) D) E", ""},
      {"NestedProgramAfterACommentParagraph",
       {"PROGRAM-ID. OUTER.", "AUTHOR. SOMEONE.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",
        "END PROGRAM INNER.", "END PROGRAM OUTER."},
       "OUTER(INNER)", ""},
      {"NestedProgramAfterTheEnvironmentDivision",
       {"PROGRAM-ID. OUTER.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
        "SOURCE-COMPUTER. X.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",
        "END PROGRAM INNER.", "END PROGRAM OUTER."},
       "OUTER(INNER)", ""},
      {"NestedProgramAfterTheDataDivision",
       {"PROGRAM-ID. OUTER.", "DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC X GLOBAL.",
        "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.", "P1.",
        "END PROGRAM INNER.", "END PROGRAM OUTER."},
       "OUTER(INNER)", ""},
      // ID DIVISION is the identification division header wherever a
      // program starts; ID is no reserved word, and a data item may bear
      // that name.
      {"IdDivisionStartsProgramsNestedAndFollowing",
       {"ID DIVISION.", "PROGRAM-ID. OUTER.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
        "01 ID PIC X.", "PROCEDURE DIVISION.", "P1.", "    MOVE \"A\" TO ID.", "ID DIVISION.",
        "PROGRAM-ID. INNER.", "END PROGRAM INNER.", "END PROGRAM OUTER.", "ID DIVISION.",
        "PROGRAM-ID. NEXT-ONE.", "END PROGRAM NEXT-ONE."},
       "OUTER(INNER) NEXT-ONE", ""},
      {"IdDivisionRightAfterTheProgramId",
       {"PROGRAM-ID. OUTER.", "ID DIVISION.", "PROGRAM-ID. INNER.", "END PROGRAM INNER.",
        "END PROGRAM OUTER."},
       "OUTER(INNER)", ""},
      // ID without DIVISION starts nothing.
      {"IdWithoutDivisionIsNoHeader",
       {"ID PROGRAM-ID. ONE.", "PROCEDURE DIVISION."}, "ONE",
       "1(8):Expected program definition, found 'ID'\n"},
      {"IdSectionIsNoHeader",
       {"ID SECTION.", "PROGRAM-ID. ONE."}, "ONE",
       "1(8):Expected program definition, found 'ID'\n"},
      {"IdDivisionWithoutItsPeriod",
       {"ID DIVISION PROGRAM-ID. ONE.", "PROCEDURE DIVISION."}, "ONE",
       "1(20):Expected '.', found 'PROGRAM-ID'\n"},
      // END PROGRAM names the program it ends, as CALL would name it.
      {"EndProgramNameInAnotherCaseOrAsALiteral",
       {"PROGRAM-ID. \"Outer \".", "ID DIVISION.", "PROGRAM-ID. INNER-1.", "END PROGRAM \" inner-1\".",
        "END PROGRAM OUTER."},
       "Outer (INNER-1)", ""},
      {"EndProgramOfAnotherProgram",
       {"PROGRAM-ID. OUTER.", "ID DIVISION.", "PROGRAM-ID. INNER.", "END PROGRAM NOSUCH.", "END PROGRAM OUTER.",
        "PROGRAM-ID. NEXT-ONE.", "END PROGRAM INNER."},
       "OUTER(INNER) NEXT-ONE",
       "4(20):END PROGRAM NOSUCH does not name the program it ends, INNER\n"
       "7(20):END PROGRAM INNER does not name the program it ends, NEXT-ONE\n"},
      // The container's header ends the programs it contains, once
      // reported; their own headers, written after it, are passed over.
      {"EndProgramOfTheContainerFirst",
       {"PROGRAM-ID. OUTER.", "ID DIVISION.", "PROGRAM-ID. MID.", "ID DIVISION.", "PROGRAM-ID. INNER.",
        "END PROGRAM OUTER.", "END PROGRAM INNER.", "END PROGRAM MID.", "PROGRAM-ID. NEXT-ONE.",
        "END PROGRAM NEXT-ONE."},
       "OUTER(MID(INNER)) NEXT-ONE",
       "6(20):END PROGRAM OUTER comes before END PROGRAM INNER: a contained program ends before its container\n"},
      {"EndProgramOfTheContainerBeforeASibling",
       {"PROGRAM-ID. OUTER.", "ID DIVISION.", "PROGRAM-ID. FIRST-ONE.", "ID DIVISION.", "PROGRAM-ID. INNER.",
        "END PROGRAM FIRST-ONE.", "END PROGRAM INNER.", "ID DIVISION.", "PROGRAM-ID. SECOND-ONE.",
        "END PROGRAM SECOND-ONE.", "END PROGRAM OUTER."},
       "OUTER(FIRST-ONE(INNER) SECOND-ONE)",
       "6(20):END PROGRAM FIRST-ONE comes before END PROGRAM INNER: a contained program ends before its "
       "container\n"},
  };
  // The checks are expectations and not assertions, so one failing row does not hide the results
  // of the rows after it.
  for (const GroupCase& c : cases) {
    parse(c.lines);
    EXPECT_EQ(units(), c.units) << c.name;
    EXPECT_EQ(messages, c.messages) << c.name;
    // Reading past the last character gives -1; anything else would mean that the parser returned
    // with source still unread.
    EXPECT_EQ(parser->getChar(), -1) << c.name;
  }
}

// Only the messages' texts: they are reported where the program ends.
std::string texts(const std::string& messages) {
  // Every message must have the form "line(column):text" and end with a newline, because the walk
  // steps from one newline to the next.
  std::string out;
  std::string::size_type at = 0;
  while (at < messages.size()) {
    std::string::size_type end = messages.find('\n', at);
    const std::string::size_type colon = messages.find("):", at);
    // The search finds the closing parenthesis, so two characters are skipped. In "5(20):X" with
    // its newline the parenthesis is at 4 and the newline at 7: the text starts at 6 and is 7 - 4
    // - 2 = 1 character long.
    out += messages.substr(colon + 2, end - colon - 2) + "\n";
    at = end + 1;
  }
  return out;
}

// DEPENDING ON may name an item declared further down, so such a name is kept as a forward
// reference until its program ends. The source mixes names that are found, ambiguous, qualified
// and missing, and puts two more in a nested program to show what it sees of its container.
TEST_F(GroupTest, ForwardReferencesAreBoundOnceAtTheirProgramsEnd) {
  parse({"PROGRAM-ID. OUTER.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 T.",
         "   05 E PIC X OCCURS 1 TO 5 DEPENDING ON N.",
         "01 N PIC 9.",
         "01 G PIC 9 IS GLOBAL.",
         "01 R1.",
         "   05 K PIC 9.",
         "01 R2.",
         "   05 K PIC 9.",
         "01 U1.",
         "   05 F1 PIC X OCCURS 1 TO 3 DEPENDING ON K.",
         "01 U2.",
         "   05 F2 PIC X OCCURS 1 TO 3 DEPENDING ON K OF R2.",
         "01 U3.",
         "   05 F3 PIC X OCCURS 1 TO 3 DEPENDING ON NOPE.",
         "01 SQLCODE PIC S9(9) COMP.",
         "PROCEDURE DIVISION.",
         "IDENTIFICATION DIVISION.",
         "PROGRAM-ID. INNER.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 X1.",
         "   05 Y1 PIC X OCCURS 1 TO 3 DEPENDING ON N.",
         "01 X2.",
         "   05 Y2 PIC X OCCURS 1 TO 3 DEPENDING ON G.",
         "END PROGRAM INNER.",
         "END PROGRAM OUTER."});
  // The message about N comes first although its line is near the end: INNER ends before OUTER,
  // and OUTER's N is not GLOBAL, so INNER cannot see it. G is GLOBAL and raises nothing. K OF R2
  // raises nothing either, since the qualifier settles which K is meant.
  EXPECT_EQ(texts(messages),
            "Data record (N) is not defined\n"
            "Data record (K) not uniquely defined\n"
            "Data record (NOPE) is not defined\n");
  // An assertion, because the code below takes the first unit to be OUTER and casts it to a
  // program definition.
  ASSERT_EQ(units(), "OUTER(INNER)");
  std::vector<std::string> bound;
  // The search visits the references in tree order, which follows the source and not the order in
  // which programs end. That is why INNER's N is fifth in the bound list but first among the
  // messages.
  for (SyntaxNode* node = group->getNextDeep(Cobol::ForwardDataIdentifier::classNumber);
       node != nullptr; node = node->getNextDeep(Cobol::ForwardDataIdentifier::classNumber)) {
    const auto* reference = static_cast<const Cobol::ForwardDataIdentifier*>(node);
    // A qualifier is a forward identifier below the one it qualifies. Without this test the R2 in
    // K OF R2 would be listed as a reference of its own.
    if (reference->getParent()->isKindOf(Cobol::ForwardDataIdentifier::classNumber)) continue;
    const auto* declaration = static_cast<const Cobol::DataDescription*>(reference->ref);
    // A reference that found nothing keeps a null ref and is written as "-", which is how NOPE and
    // INNER's N appear.
    std::string where = declaration == nullptr ? "-" : std::string(declaration->name);
    const SyntaxNode* record = declaration != nullptr ? declaration->getParent() : nullptr;
    // Only an item inside a record gets an OF part. The parent of a level 01 item such as N is no
    // data description, so N is written plainly, while K becomes "K OF R2".
    if (record != nullptr && record->isKindOf(Cobol::DataDescription::classNumber)) {
      where += " OF " + std::string(static_cast<const Cobol::DataDescription*>(
                                        declaration->getParent())->name);
    }
    bound.push_back(std::string(reference->name) + ">" + where);
  }
  // Of two visible declarations the newest is taken.
  EXPECT_EQ(bound, (std::vector<std::string>{"N>N", "K>K OF R2", "K>K OF R2", "NOPE>-", "N>-",
                                             "G>G"}));
  // Of the two SQL items OUTER declares SQLCODE alone, so that one is found by its name and the
  // other stays null.
  const auto* outer = static_cast<const Cobol::ProgramDefinition*>(group->units[0]);
  ASSERT_NE(outer->sqlcode, nullptr);
  EXPECT_STREQ(outer->sqlcode->name, "SQLCODE");
  EXPECT_EQ(outer->sqlca, nullptr);
}

// SORT-RETURN that names no visible item is the program's register, a
// record of its working storage made once; a program that declares an
// item of that name, or never names it, has none.
TEST_F(GroupTest, SortReturnIsTheRegisterOfEachProgramThatDeclaresNoSuchItem) {
  // The four programs cover the four outcomes: OUTER names the register twice, OWN-ITEM hides it
  // with an item of its own, OWN-REGISTER names it inside a container that already has one, and
  // SILENT never mentions it.
  parse({"PROGRAM-ID. OUTER.",
         "PROCEDURE DIVISION.",
         "    MOVE 1 TO SORT-RETURN.",
         "    IF SORT-RETURN = 0 STOP RUN.",
         "IDENTIFICATION DIVISION.",
         "PROGRAM-ID. OWN-ITEM.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 SORT-RETURN PIC X(4).",
         "PROCEDURE DIVISION.",
         "    MOVE 'A' TO SORT-RETURN.",
         "END PROGRAM OWN-ITEM.",
         "IDENTIFICATION DIVISION.",
         "PROGRAM-ID. OWN-REGISTER.",
         "PROCEDURE DIVISION.",
         "    DISPLAY SORT-RETURN.",
         "END PROGRAM OWN-REGISTER.",
         "IDENTIFICATION DIVISION.",
         "PROGRAM-ID. SILENT.",
         "PROCEDURE DIVISION.",
         "    STOP RUN.",
         "END PROGRAM SILENT.",
         "END PROGRAM OUTER."});
  EXPECT_EQ(messages, "");
  ASSERT_EQ(units(), "OUTER(OWN-ITEM OWN-REGISTER SILENT)");
  const auto* outer = static_cast<const Cobol::ProgramDefinition*>(group->units[0]);
  // The register a program's references resolve to, or null.
  auto referenced = [](const Cobol::ProgramDefinition* program) {
    // Returns the one item that the data references of a procedure division share. The first
    // reference sets it and each later one must agree; a difference gives null, so comparing the
    // result with the register checks all the references at once.
    const Cobol::CobolNode* item = nullptr;
    Cobol::ProcedureDivision* division = program->procDiv;
    // The walk is limited to this division, so that references in other programs, which resolve to
    // other items, do not count.
    for (SyntaxNode* node = division->getNextDeepLimited(division); node != nullptr;
         node = node->getNextDeepLimited(division)) {
      if (!static_cast<Cobol::CobolNode*>(node)->isKindOf(Cobol::DataIdentifier::classNumber)) continue;
      const auto* reference = static_cast<const Cobol::DataIdentifier*>(node);
      // The cast is needed because a lambda without a declared return type must return the same
      // type everywhere, and a bare nullptr has a type of its own.
      if (item != nullptr && reference->ref != item) return static_cast<const Cobol::CobolNode*>(nullptr);
      item = reference->ref;
    }
    return item;
  };
  const Cobol::DataRecord* outerRegister = outer->sortReturn;
  ASSERT_NE(outerRegister, nullptr);
  EXPECT_EQ(referenced(outer), outerRegister);
  // OUTER has no DATA DIVISION in its source. Both the division and its working storage must have
  // been made to hold the register.
  ASSERT_NE(outer->dataDiv, nullptr);
  ASSERT_NE(outer->dataDiv->workingStorage, nullptr);
  // Two statements name SORT-RETURN, yet there is a single record: the second reference found the
  // first one's register.
  ASSERT_EQ(outer->dataDiv->workingStorage->records.size(), 1u);
  EXPECT_EQ(outer->dataDiv->workingStorage->records[0], outerRegister);
  ASSERT_NE(outerRegister->dataInfo, nullptr);
  EXPECT_EQ(outerRegister->dataInfo->digits, 4);
  // Four digits in two bytes: the item is not stored with one byte for each digit, which would
  // take four.
  EXPECT_EQ(outerRegister->dataInfo->size, 2u);

  const Cobol::ProgramDefinition* ownItem = outer->programs[0];
  EXPECT_EQ(ownItem->sortReturn, nullptr);
  // The item declared by the program wins, even though its PIC X(4) is nothing like the register.
  EXPECT_EQ(referenced(ownItem), ownItem->dataDiv->workingStorage->records[0]);

  const Cobol::ProgramDefinition* ownRegister = outer->programs[1];
  ASSERT_NE(ownRegister->sortReturn, nullptr);
  // A register is not visible to nested programs as a GLOBAL item would be; the contained program
  // gets a second one.
  EXPECT_NE(ownRegister->sortReturn, outerRegister);
  EXPECT_EQ(referenced(ownRegister), ownRegister->sortReturn);

  const Cobol::ProgramDefinition* silent = outer->programs[2];
  EXPECT_EQ(silent->sortReturn, nullptr);
  // With no reference there is nothing to store, so no data division is added to the program.
  EXPECT_EQ(silent->dataDiv, nullptr);
}

TEST_F(GroupTest, SelectWithoutFileDescriptionIsReportedOnce) {
  // The faulty SELECT sits in a nested program, so two program ends follow it and the message must
  // still come once. WITH-FD has its description and serves as the counterexample.
  parse({"PROGRAM-ID. OUTER.",
         "PROCEDURE DIVISION.",
         "PROGRAM-ID. INNER.",
         "ENVIRONMENT DIVISION.",
         "INPUT-OUTPUT SECTION.",
         "FILE-CONTROL.",
         "    SELECT NO-FD ASSIGN TO \"a.txt\".",
         "    SELECT WITH-FD ASSIGN TO \"b.txt\".",
         "DATA DIVISION.",
         "FILE SECTION.",
         "FD WITH-FD.",
         "01 WITH-FD-RECORD PIC X(10).",
         "END PROGRAM INNER.",
         "END PROGRAM OUTER."});
  EXPECT_EQ(units(), "OUTER(INNER)");
  EXPECT_EQ(texts(messages), "Missing file description for 'NO-FD'\n");
}

TEST_F(GroupTest, EveryProgramStartsWithoutWheneverAndATopLevelOneWithPlainSettings) {
  // Not done through parse(), because the parser must be given foreign settings after the source
  // is set and before parsing starts.
  source({"PROGRAM-ID. ONE."});
  // Stands for a WHENEVER target left from earlier source. It and the swapped separators must be
  // replaced when the program starts, although the program itself says nothing about them.
  parser->sqlWheneverError = new Cobol::CodeIdentifier;
  parser->decimalPoint = ',';
  parser->groupingCharacter = '.';
  group = parser->parseCompilationGroup();
  EXPECT_EQ(parser->sqlWheneverError, nullptr);
  EXPECT_EQ(parser->decimalPoint, '.');
  EXPECT_EQ(parser->groupingCharacter, ',');
}

// The dropped program's SPECIAL-NAMES items go with it: nothing may
// point into it, and the next program reads with the plain settings.
TEST_F(GroupTest, ADroppedProgramLeavesNoSettingsBehind) {
  // DROPPED sets the comma as decimal point and names cursor and status items that it also
  // declares, then loses its place in the group through the header without a period. SECOND
  // follows at once and writes its value with a point.
  parse({"PROGRAM-ID. DROPPED.",
         "ENVIRONMENT DIVISION.",
         "CONFIGURATION SECTION.",
         "SPECIAL-NAMES.",
         "    DECIMAL-POINT IS COMMA",
         "    CURSOR IS CURSOR-POSITION",
         "    CRT STATUS IS KEY-STATUS.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 CURSOR-POSITION PIC 9(4).",
         "01 KEY-STATUS PIC 9(4).",
         "01 AMOUNT PIC 9V9 VALUE 1,5.",
         "PROCEDURE DIVISION.",
         "P1.",
         "IDENTIFICATION DIVISION",
         "END PROGRAM DROPPED.",
         "PROGRAM-ID. SECOND.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 AMOUNT PIC 9V9 VALUE 1.5.",
         "PROCEDURE DIVISION."});
  EXPECT_EQ(units(), "SECOND");
  EXPECT_EQ(texts(messages), "Expected '.', found 'END'\n");
  // The declarations these pointers would refer to are gone with the dropped program, so both must
  // be null by now.
  EXPECT_EQ(parser->cursorItem, nullptr);
  EXPECT_EQ(parser->crtStatusItem, nullptr);
  EXPECT_EQ(parser->decimalPoint, '.');
  std::vector<std::string> literals;
  // Collects the numeric literals of the whole group. Finding "1.5" alone shows two things:
  // SECOND's value was read as one number, and nothing of DROPPED, such as its 1,5, is left in the
  // tree.
  for (SyntaxNode* node = group->getNextDeep(Cobol::NumericLiteral::classNumber); node != nullptr;
       node = node->getNextDeep(Cobol::NumericLiteral::classNumber)) {
    literals.push_back(std::string(static_cast<Cobol::NumericLiteral*>(node)->name));
  }
  EXPECT_EQ(literals, std::vector<std::string>{"1.5"});
}

// A nested program starts from its parent's settings and gives them
// back; its sibling starts from the parent's again.
TEST_F(GroupTest, NestedProgramsShareTheirParentsSettings) {
  // The values do the checking. 1,5 in the first nested program needs the container's comma, 2,5
  // in the second needs it still to be there after the first has ended, and 3.5 in FOLLOWING needs
  // the point back once OUTER has ended. No message may arise from them.
  parse({"PROGRAM-ID. OUTER.",
         "ENVIRONMENT DIVISION.",
         "CONFIGURATION SECTION.",
         "SPECIAL-NAMES.",
         "    DECIMAL-POINT IS COMMA.",
         "PROCEDURE DIVISION.",
         "PROGRAM-ID. FIRST-INNER.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 A PIC 9V9 VALUE 1,5.",
         "END PROGRAM FIRST-INNER.",
         "PROGRAM-ID. SECOND-INNER.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 B PIC 9V9 VALUE 2,5.",
         "END PROGRAM SECOND-INNER.",
         "END PROGRAM OUTER.",
         "PROGRAM-ID. FOLLOWING.",
         "DATA DIVISION.",
         "WORKING-STORAGE SECTION.",
         "01 C PIC 9V9 VALUE 3.5."});
  EXPECT_EQ(units(), "OUTER(FIRST-INNER SECOND-INNER) FOLLOWING");
  EXPECT_EQ(messages, "");
}

TEST_F(GroupTest, SourceLeftAfterAUnitIsReported) {
  // Asks for one unit instead of a group, so parsing stops after END PROGRAM ONE and leaves the
  // whole of TWO unread.
  source({"PROGRAM-ID. ONE.", "PROCEDURE DIVISION.", "END PROGRAM ONE.", "PROGRAM-ID. TWO.",
          "PROCEDURE DIVISION.", "P1.", "P2."});
  CapturedOutput output;
  TreeNode::deleteTree(parser->parseCompilationUnit());
  parser->checkAllSourceProcessed();
  // Matched from the closing parenthesis on, which leaves path and position open. The count then
  // shows that the remaining source gives one error, however many lines it has.
  EXPECT_NE(output.text().find("):Not all source was processed\n"), std::string::npos);
  EXPECT_EQ(parser->getNumErrors(), 1);
}

}  // namespace
