// The passes over a complete procedure division, on hand-built
// divisions: procedure names bound and GO TO targets counted, PERFORM
// ranges with their head and tail marks, ALTERed GO TOs, the rule that
// decides which ranges may become functions, and their order.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "operand_fixture.h"

namespace {

using Cobol::ProcedureParagraph;
using Cobol::ProcedureSection;
using Cobol::ProcedureStatement;
using Statements = std::initializer_list<ProcedureStatement*>;

Cobol::CodeIdentifier* procedureName(const char* name, const char* qualifier = nullptr) {
  auto* identifier = new Cobol::CodeIdentifier;
  identifier->setName(name);
  if (qualifier != nullptr) identifier->setQualifier(qualifier);
  return identifier;
}

// GO TO name; GO TO without a target when name is null.
ProcedureStatement* goTo(const char* name, const char* qualifier = nullptr) {
  auto* statement = new Cobol::GoToStatement;
  if (name != nullptr) statement->setDst(procedureName(name, qualifier));
  return statement;
}

ProcedureStatement* goToDepending(std::initializer_list<const char*> names) {
  auto* statement = new Cobol::GoToDependingStatement;
  for (const char* name : names) statement->addDsts(procedureName(name));
  return statement;
}

ProcedureStatement* perform(const char* from, const char* to = nullptr,
                            const char* qualifier = nullptr) {
  auto* range = new Cobol::CodeRange;
  range->setFrom(procedureName(from, qualifier));
  if (to != nullptr) range->setTo(procedureName(to));
  auto* statement = new Cobol::PerformStatement;
  statement->setProcedure(range);
  return statement;
}

ProcedureStatement* inlinePerform(Statements body) {
  auto* list = new Cobol::ImperativeStatement;
  for (ProcedureStatement* statement : body) list->addStatements(statement);
  auto* statement = new Cobol::PerformStatement;
  statement->setInlineStatement(list);
  return statement;
}

ProcedureStatement* alter(const char* paragraph, const char* target) {
  auto* pair = new Cobol::AlterProcedure;
  pair->setProc1(procedureName(paragraph));
  pair->setProc2(procedureName(target));
  auto* statement = new Cobol::AlterStatement;
  statement->addAlters(pair);
  return statement;
}

template <class Statement>
ProcedureStatement* plain() {
  return new Statement;
}

class PassesTest : public OperandFixture {
 protected:
  PassesTest() {
    source({""});
    division = new Cobol::ProcedureDivision;
  }
  ~PassesTest() override { TreeNode::deleteTree(division); }

  // A section of the division (or of its declaratives), entered in the
  // symbol table when named.
  ProcedureSection* section(const char* name) {
    auto* section = new ProcedureSection;
    enter(section, name);
    division->addSections(section);
    return section;
  }
  ProcedureSection* declarativeSection(const char* name) {
    if (division->declaratives == nullptr) division->setDeclaratives(new Cobol::Declaratives);
    auto* section = new ProcedureSection;
    enter(section, name);
    division->declaratives->addSections(section);
    return section;
  }

  // A paragraph at the end of section holding one sentence of the
  // statements (none without statements). Each paragraph takes the next
  // source line, and its section ends there.
  ProcedureParagraph* paragraph(ProcedureSection* section, const char* name,
                                Statements statements = {}) {
    auto* paragraph = new ProcedureParagraph;
    enter(paragraph, name);
    section->addParagraphs(paragraph);
    if (statements.size() != 0) {
      auto* sentence = new Cobol::ProcedureSentence;
      for (ProcedureStatement* statement : statements) sentence->addStatements(statement);
      paragraph->addSentences(sentence);
    }
    paragraph->line = paragraph->endLine = ++lastLine;
    if (section->line == 0) section->line = paragraph->line;
    section->endLine = paragraph->endLine;
    return paragraph;
  }

  // Runs the passes; the messages without file name and position.
  std::string resolve() {
    CapturedOutput output;
    parser->resolveProcedureDivision(division);
    std::string messages = output.text();
    const std::string prefix = path + ": Error at ";
    for (std::string::size_type at; (at = messages.find(prefix)) != std::string::npos;) {
      const std::string::size_type colon = messages.find("):", at);
      messages.erase(at, colon + 2 - at);
    }
    return messages;
  }

  // "H" head, "T" tail, "F" may be a function, then the GO TO count.
  static std::string flags(const Cobol::Procedure* procedure) {
    std::string out;
    if (procedure->performHead) out += "H";
    if (procedure->performTail) out += "T";
    if (procedure->canBeFunction) out += "F";
    return out + std::to_string(procedure->goneToCount);
  }

  // The potential functions as first-last procedure names.
  std::string functions() const {
    std::string out;
    for (const Cobol::CodeRange* range : division->potentialFunctions) {
      if (!out.empty()) out += " ";
      out += std::string(range->fromRef->name) + "-" + std::string(range->toRef->name);
    }
    return out;
  }

  // The procedure a name in the tree was bound to, by its own name.
  static std::string boundTo(const ProcedureStatement* statement) {
    const Cobol::CodeIdentifier* name = nullptr;
    if (auto* go = dynamic_cast<const Cobol::GoToStatement*>(statement)) name = go->dst;
    if (auto* run = dynamic_cast<const Cobol::PerformStatement*>(statement)) {
      name = run->procedure->from;
    }
    if (name == nullptr || name->ref == nullptr) return "<none>";
    const SyntaxNode* section = name->ref->getParent(ProcedureSection::classNumber);
    std::string where(name->ref->name);
    if (section != nullptr) {
      where += " IN " + std::string(static_cast<const ProcedureSection*>(section)->name);
    }
    return where;
  }

  Cobol::ProcedureDivision* division;
  unsigned lastLine = 0;

 private:
  void enter(Cobol::Procedure* procedure, const char* name) {
    if (name == nullptr) return;
    procedure->setName(name);
    parser->addSymbol(name, procedure);
  }
};

TEST_F(PassesTest, NamesResolveInTheirOwnSectionFirst) {
  ProcedureSection* s1 = section("S1");
  ProcedureStatement* own = goTo("P");
  paragraph(s1, "P", {own});
  ProcedureSection* s2 = section("S2");
  ProcedureStatement* qualified = perform("P", nullptr, "S1");
  paragraph(s2, "P", {qualified});
  ProcedureSection* s3 = section("S3");
  ProcedureStatement* sectionName = perform("S2");
  paragraph(s3, "Q", {sectionName});
  // A data item of a procedure's name is passed over.
  declare("Q", keep(item("Q")));
  ProcedureStatement* dataNamed = goTo("Q");
  paragraph(section("S4"), "R", {dataNamed});
  EXPECT_EQ(resolve(), "");
  EXPECT_EQ(boundTo(own), "P IN S1");
  EXPECT_EQ(boundTo(qualified), "P IN S1");
  EXPECT_EQ(boundTo(sectionName), "S2");
  EXPECT_EQ(boundTo(dataNamed), "Q IN S3");
}

TEST_F(PassesTest, UndefinedAndAmbiguousNames) {
  paragraph(section("S1"), "P");
  paragraph(section("S2"), "P");
  ProcedureSection* s3 = section("S3");
  ProcedureStatement* ambiguous = perform("P");
  paragraph(s3, "Q", {goTo("NOPE"), perform("P", nullptr, "S9"), ambiguous,
                      perform("S1", nullptr, "S3"), perform("Q", "P")});
  EXPECT_EQ(resolve(),
            "Procedure NOPE is not defined\n"
            "Procedure P in S9 is not defined\n"
            "Procedure P not uniquely defined\n"
            "Procedure S1 in S3 is not defined\n"
            "Procedure P not uniquely defined\n");
  // The first match, the newest entry, stays; the later passes do not
  // run.
  EXPECT_EQ(boundTo(ambiguous), "P IN S2");
  EXPECT_EQ(flags(s3->paragraphs[0]), "0");
  EXPECT_TRUE(division->potentialFunctions.empty());
}

TEST_F(PassesTest, GoToAndAlterTargetsAreCounted) {
  ProcedureSection* s = section(nullptr);
  ProcedureParagraph* a = paragraph(s, "A", {goTo("R")});
  ProcedureParagraph* q = paragraph(s, "Q");
  ProcedureParagraph* r = paragraph(s, "R");
  paragraph(s, "MAIN", {alter("A", "Q"), goToDepending({"R", "Q", "R"}), perform("R"), goTo("R")});
  EXPECT_EQ(resolve(), "");
  EXPECT_EQ(a->goneToCount, 0u);  // the altered paragraph does not count
  EXPECT_EQ(q->goneToCount, 2u);
  EXPECT_EQ(r->goneToCount, 4u);
  Cobol::ProcedureStatement* first = s->paragraphs[3]->sentences[0]->statements[0];
  auto* alterPair = static_cast<Cobol::AlterStatement*>(first)->alters[0];
  EXPECT_EQ(alterPair->alteredGoTo, a->sentences[0]->statements[0]);
  EXPECT_EQ(static_cast<Cobol::GoToStatement*>(a->sentences[0]->statements[0])->altered, 1);
  // An altered GO TO keeps every range from becoming a function.
  EXPECT_EQ(flags(r), "HT4");
  EXPECT_EQ(functions(), "");
}

TEST_F(PassesTest, AlteredParagraphMustHoldOneGoTo) {
  ProcedureSection* s = section(nullptr);
  paragraph(s, "D", {goToDepending({"E"})});
  paragraph(s, "E", {plain<Cobol::GobackStatement>()});
  paragraph(s, "F", {goTo("E"), goTo("E")});
  paragraph(s, "G");
  paragraph(s, "MAIN", {alter("D", "E"), alter("E", "F"), alter("F", "E"), alter("G", "E"),
                        alter("S", "E")});
  section("S");
  EXPECT_EQ(resolve(),
            "Altered paraghraph 'D' shoule contain only a GOTO\n"
            "Altered paraghraph 'E' shoule contain only a GOTO\n"
            "Altered paraghraph 'F' should contain only a GOTO\n"
            "Altered paraghraph 'G' should contain only a GOTO\n");
}

TEST_F(PassesTest, RangesGetTheirEndsAndMarks) {
  ProcedureSection* s = section("S");
  ProcedureParagraph* a = paragraph(s, "A");
  ProcedureParagraph* b = paragraph(s, "B");
  ProcedureParagraph* c = paragraph(s, "C");
  ProcedureSection* t = section("T");
  ProcedureParagraph* main = paragraph(t, "MAIN", {perform("A", "B"), perform("A", "C"),
                                                    perform("B"), perform("S"), perform("C")});
  EXPECT_EQ(resolve(), "");
  auto endOf = [main](int i) {
    auto* run = static_cast<Cobol::PerformStatement*>(main->sentences[0]->statements[i]);
    return run->procedure->toRef;
  };
  EXPECT_EQ(endOf(0), b);
  EXPECT_EQ(endOf(3), c);  // a section ends at its last paragraph
  // A: two ends. B: performed alone but ends A THRU B. C: ends S.
  EXPECT_EQ(flags(a), "H0");
  EXPECT_EQ(flags(b), "HT0");
  EXPECT_EQ(flags(c), "HT0");
  // S holds A THRU B, which is no candidate and is performed from
  // outside S, so S is no function either.
  EXPECT_EQ(flags(s), "H0");
  EXPECT_EQ(functions(), "");
}

TEST_F(PassesTest, DeclarativeSectionsAreRanges) {
  ProcedureSection* d1 = declarativeSection("D1");
  ProcedureParagraph* d1p = paragraph(d1, "D1P");
  ProcedureSection* d2 = declarativeSection("D2");
  paragraph(section(nullptr), "MAIN", {perform("D2")});
  EXPECT_EQ(resolve(), "");
  EXPECT_EQ(flags(d1), "HF0");
  EXPECT_EQ(flags(d1p), "T0");
  EXPECT_EQ(flags(d2), "HTF0");
  // Their ranges hang under the division after the sections.
  auto* last = static_cast<Cobol::CodeRange*>(division->getLastChild());
  ASSERT_TRUE(last->isKindOf(Cobol::CodeRange::classNumber));
  EXPECT_EQ(last->fromRef, d2);
  EXPECT_EQ(last->toRef, d2);
}

// OPEN INPUT of the file that fd describes.
ProcedureStatement* openInput(Cobol::FileDescription* fd) {
  auto* file = new Cobol::FileIdentifier;
  file->setRef(fd);
  auto* openFile = new Cobol::OpenFile;
  openFile->setFile(file);
  auto* part = new Cobol::OpenStatementPart;
  part->setMode(1);
  part->addFiles(openFile);
  auto* statement = new Cobol::OpenStatement;
  statement->addParts(part);
  return statement;
}

// USE AFTER ERROR ON the file that fd describes.
ProcedureStatement* useOn(Cobol::FileDescription* fd) {
  auto* file = new Cobol::FileIdentifier;
  file->setRef(fd);
  auto* use = new Cobol::UseFileException;
  use->addOnFiles(file);
  return use;
}

// D1 performs the last paragraph of D2, a range end: neither section can
// be a function. A statement that may run one of them keeps the paragraph
// holding it out of the functions, whose code could not reach the
// section's labels; a statement on a file without USE section does not.
TEST_F(PassesTest, FileStatementsRunTheirUseSections) {
  auto* f1 = new Cobol::FileDescription;
  auto* f2 = new Cobol::FileDescription;
  auto* f3 = new Cobol::FileDescription;
  ProcedureSection* d1 = declarativeSection("D1");
  paragraph(d1, "D1A", {useOn(f1), perform("D2B")});
  ProcedureSection* d2 = declarativeSection("D2");
  paragraph(d2, "D2A", {useOn(f2)});
  paragraph(d2, "D2B");
  ProcedureSection* main = section("MAIN");
  paragraph(main, "M", {perform("P1"), perform("P2"), perform("P3"), plain<Cobol::StopStatement>()});
  paragraph(main, "P1", {openInput(f1)});
  paragraph(main, "P2", {openInput(f2)});
  paragraph(main, "P3", {openInput(f3)});
  EXPECT_EQ(resolve(), "");
  EXPECT_EQ(functions(), "P3-P3");
  for (Cobol::FileDescription* fd : {f1, f2, f3}) TreeNode::deleteTree(fd);
}

// USE AFTER ERROR ON an open mode (1 INPUT, 2 OUTPUT, 4 I-O, 8 EXTEND).
ProcedureStatement* useOnMode(int mode) {
  auto* use = new Cobol::UseFileException;
  use->onOpenMode = static_cast<unsigned char>(mode);
  return use;
}

// A file statement of a USE section runs nothing of that section again,
// its last paragraph's as well: the section stays a function, which a
// contained program may call.
TEST_F(PassesTest, UseSectionsOwnFileStatementsRunItNotAgain) {
  auto* f1 = new Cobol::FileDescription;
  ProcedureSection* d1 = declarativeSection("D1");
  paragraph(d1, "D1A", {useOnMode(1), openInput(f1)});
  paragraph(d1, "D1B", {openInput(f1)});
  paragraph(section("MAIN"), "M", {openInput(f1), plain<Cobol::StopStatement>()});
  EXPECT_EQ(resolve(), "");
  EXPECT_EQ(functions(), "D1-D1B");
  TreeNode::deleteTree(f1);
}

struct FunctionCase {
  const char* name;
  std::vector<std::vector<std::string>> layout;  // per paragraph: name, then statements
  std::string functions;
};

// Statement shorthand for the layouts: "GO X", "GO", "PERFORM X",
// "PERFORM X Y" (X THRU Y), "GOBACK", "EXIT PROGRAM", "ENTRY", "STOP",
// "EXIT SECTION", "SECTION X" (a new section, no paragraph).
ProcedureStatement* statementFor(const std::string& text) {
  const std::string::size_type blank = text.find(' ');
  const std::string verb = text.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : text.substr(blank + 1);
  const std::string::size_type second = rest.find(' ');
  if (verb == "GO") return goTo(rest.empty() ? nullptr : rest.c_str());
  if (verb == "PERFORM") {
    if (second == std::string::npos) return perform(rest.c_str());
    const std::string from = rest.substr(0, second);
    const std::string to = rest.substr(second + 1);
    return perform(from.c_str(), to.c_str());
  }
  if (verb == "GOBACK") return plain<Cobol::GobackStatement>();
  if (text == "EXIT PROGRAM") return plain<Cobol::ExitProgramStatement>();
  if (text == "EXIT SECTION") return plain<Cobol::ExitSectionStatement>();
  if (verb == "ENTRY") return plain<Cobol::EntryStatement>();
  return plain<Cobol::StopStatement>();
}

TEST_F(PassesTest, RangesThatMayBecomeFunctions) {
  const FunctionCase cases[] = {
      {"PlainRanges", {{"MAIN", "PERFORM A", "PERFORM B C", "STOP"}, {"A"}, {"B"}, {"C"}},
       "A-A B-C"},
      {"EndBeforeHead", {{"MAIN", "PERFORM C A"}, {"A"}, {"C"}}, ""},
      {"GoToBetweenItsParagraphsIsHarmless",
       {{"MAIN", "PERFORM A B"}, {"A", "GO B"}, {"B"}}, "A-B"},
      {"GoToOutOfTheRange", {{"MAIN", "PERFORM A"}, {"A", "GO B"}, {"B"}}, ""},
      {"GoToIntoTheRange", {{"MAIN", "PERFORM A B", "GO B"}, {"A"}, {"B"}}, ""},
      {"GoToWithoutTargetAnywhere",
       {{"MAIN", "PERFORM A"}, {"A"}, {"B", "GO"}}, ""},
      {"GobackInTheRange", {{"MAIN", "PERFORM A", "PERFORM B"}, {"A", "GOBACK"}, {"B", "STOP"}},
       "B-B"},
      {"ExitProgramInTheRange", {{"MAIN", "PERFORM A"}, {"A", "EXIT PROGRAM"}}, ""},
      {"EntryInTheRange", {{"MAIN", "PERFORM A"}, {"A", "ENTRY"}}, ""},
      {"ExitSectionBeforeTheSectionsEnd",
       {{"MAIN", "PERFORM A", "PERFORM B C"}, {"SECTION S"}, {"A", "EXIT SECTION"}, {"B",
        "EXIT SECTION"}, {"C"}},
       "B-C"},
      // EXIT SECTION in A goes on at S2's head, which lies inside B THRU
      // C; ending at S's end, B alone may be a function.
      {"ExitSectionBeforeARangeRunningPastTheSection",
       {{"MAIN", "PERFORM B C"}, {"SECTION S"}, {"A", "EXIT SECTION"}, {"B"}, {"SECTION S2"}, {"C"}},
       ""},
      {"ExitSectionBeforeARangeEndingWithTheSection",
       {{"MAIN", "PERFORM B"}, {"SECTION S"}, {"A", "EXIT SECTION"}, {"B"}, {"SECTION S2"}, {"C"}},
       "B-B"},
      // A performs X THRU Y, which is no candidate (X has two ends) and
      // reaches past A's range: A fails; then MAIN2's range, which holds
      // A's PERFORM of A, fails in the next sweep.
      {"FailuresSpreadThroughNestedRanges",
       {{"MAIN", "PERFORM M2", "PERFORM X Y", "PERFORM X Z", "STOP"},
        {"M2", "PERFORM A"},
        {"A", "PERFORM X Y"},
        {"X"},
        {"Y"},
        {"Z"}},
       ""},
      // D ends several procedures' ranges; performed alone too, it would
      // be a non-candidate performed into them from outside.
      {"PerformingTheEndOfARangeAloneFailsThatRange",
       {{"MAIN", "PERFORM C D", "PERFORM D"}, {"C"}, {"D"}}, ""},
      // A-C and B-D overlap: neither function could call the other.
      {"OverlappingRangesAreNoFunctions",
       {{"MAIN", "PERFORM A C", "PERFORM B D", "PERFORM E"}, {"A"}, {"B"}, {"C"}, {"D"}, {"E"}},
       "E-E"},
      // S3 goes back into S1, so it is no function; it lies wholly
      // inside S1 THRU S3, which is one, and which S3 is performed from.
      {"InnerRangeThatJumpsBackInsideAFunction",
       {{"MAIN", "PERFORM S1 S3", "STOP"},
        {"SECTION S1"}, {"P1", "PERFORM S3"},
        {"SECTION S2"}, {"P2"},
        {"SECTION S3"}, {"P3", "GO S1"}},
       "S1-P3"},
      // A performs itself, B THRU D from its middle; E THRU G from F,
      // which is then no function either: it would perform a range
      // outside it by the macros. H performs another function.
      {"RangesThatPerformThemselves",
       {{"MAIN", "PERFORM A", "PERFORM B D", "PERFORM E G", "PERFORM H", "STOP"},
        {"A", "PERFORM A"},
        {"B"}, {"C", "PERFORM B D"}, {"D"},
        {"E", "PERFORM F"}, {"F", "PERFORM E G"}, {"G"},
        {"H", "PERFORM I"}, {"I"}},
       "H-H I-I"},
      {"OrderByEndInnerFirst",
       {{"MAIN", "PERFORM B D", "PERFORM C D", "PERFORM A"}, {"A"}, {"B"},
        {"C"}, {"D"}},
       "A-A C-D B-D"},
  };
  for (const FunctionCase& c : cases) {
    TreeNode::deleteTree(division);
    division = new Cobol::ProcedureDivision;
    source({""});
    lastLine = 0;
    ProcedureSection* current = section(nullptr);
    for (const std::vector<std::string>& entry : c.layout) {
      if (entry[0].compare(0, 8, "SECTION ") == 0) {
        current = section(entry[0].substr(8).c_str());
        continue;
      }
      ProcedureParagraph* added = paragraph(current, entry[0].c_str());
      if (entry.size() > 1) {
        auto* sentence = new Cobol::ProcedureSentence;
        for (std::size_t i = 1; i < entry.size(); ++i) {
          sentence->addStatements(statementFor(entry[i]));
        }
        added->addSentences(sentence);
      }
    }
    EXPECT_EQ(resolve(), "") << c.name;
    EXPECT_EQ(functions(), c.functions) << c.name;
  }
}

TEST_F(PassesTest, ExitPerformOnlyInsideAnInlinePerform) {
  ProcedureSection* s = section(nullptr);
  paragraph(s, "A", {inlinePerform({plain<Cobol::StopStatement>(),
                                    inlinePerform({plain<Cobol::ExitPerformStatement>()})}),
                     plain<Cobol::ExitPerformStatement>()});
  EXPECT_EQ(resolve(), "EXIT PERFORM is only allowed inside an inline PERFORM\n");
}

}  // namespace
