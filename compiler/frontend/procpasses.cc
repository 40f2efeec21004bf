// The passes over a complete procedure division, which prepare it for
// the code generator:
//
//   1. every procedure name is bound to its paragraph or section, and
//      the GO TO and ALTER targets are counted;
//   and, only when every name was bound uniquely,
//   2. each declarative section becomes a range of its own;
//   3. each PERFORM, SORT and MERGE range gets its first and last
//      procedure, and the procedures that head and end ranges are marked;
//   4. the end of a range of several procedures never heads a function;
//   7. the paragraphs named by ALTER are checked and their GO TO marked;
//   5. the ranges that may become functions of their own are decided by
//      a rule applied until nothing changes;
//   6. those ranges are listed, inner and earlier-ending ones first.
//
// Pass 7 runs before pass 5, which needs the altered marks.

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

using Cobol::CodeIdentifier;
using Cobol::CodeRange;
using Cobol::Procedure;
using Cobol::ProcedureParagraph;
using Cobol::ProcedureSection;

// A name that was never set reads as the empty text.
const char* textOf(const char* text) { return text != nullptr ? text : ""; }

bool sameText(const char* a, const char* b) { return std::strcmp(textOf(a), textOf(b)) == 0; }

// Every node of kind classNumber below root, in tree order.
template <class Node>
std::vector<Node*> nodesBelow(const SyntaxNode* root, int classNumber = Node::classNumber) {
  std::vector<Node*> found;
  for (SyntaxNode* node = root->getNextDeepLimited(root, classNumber); node != nullptr;
       node = node->getNextDeepLimited(root, classNumber)) {
    found.push_back(static_cast<Node*>(node));
  }
  return found;
}

// The paragraph or section that holds node; null outside any.
Procedure* procedureHolding(const SyntaxNode* node) {
  return static_cast<Procedure*>(node->getParent(Procedure::classNumber));
}

// A section with paragraphs ends at its last paragraph.
Procedure* lastProcedureOf(Procedure* procedure) {
  if (procedure == nullptr || !procedure->isKindOf(ProcedureSection::classNumber)) {
    return procedure;
  }
  auto* section = static_cast<ProcedureSection*>(procedure);
  if (section->paragraphs.empty()) return section;
  return section->paragraphs.back();
}

// The order of the potential functions: by the line where they end; of
// ranges ending on one line, the one that starts later (the inner one)
// first.
bool codeRangeLt(const CodeRange* a, const CodeRange* b) {
  if (a->toRef->endLine != b->toRef->endLine) return a->toRef->endLine < b->toRef->endLine;
  return a->fromRef->line > b->fromRef->line;
}

// The ranges that head a procedure, in the order they were recorded.
class HeadRanges {
 public:
  void record(Procedure* head, CodeRange* range) {
    if (rangeOf.emplace(head, range).second) heads.push_back(head);
  }
  CodeRange* find(Procedure* head) const {
    const auto found = rangeOf.find(head);
    return found != rangeOf.end() ? found->second : nullptr;
  }
  const std::vector<Procedure*>& inOrder() const { return heads; }

 private:
  std::map<Procedure*, CodeRange*> rangeOf;
  std::vector<Procedure*> heads;
};

// Every procedure of the tree in tree order, each with its place in
// that order. The procedures from a head to an end are the places
// between theirs, so a range is two numbers.
class ProcedureOrder {
 public:
  explicit ProcedureOrder(const SyntaxNode* division) {
    const auto* root = static_cast<const SyntaxNode*>(division->getRoot());
    for (SyntaxNode* step = root->getNextDeep(Procedure::classNumber); step != nullptr;
         step = step->getNextDeep(Procedure::classNumber)) {
      auto* procedure = static_cast<Procedure*>(step);
      placeOf.emplace(procedure, static_cast<int>(procedures.size()));
      procedures.push_back(procedure);
    }
  }
  // The place of procedure; -1 for none or one outside the order.
  int place(const Procedure* procedure) const {
    if (procedure == nullptr) return -1;
    const auto found = placeOf.find(procedure);
    return found != placeOf.end() ? found->second : -1;
  }
  Procedure* at(int place) const { return procedures[place]; }

 private:
  std::unordered_map<const Procedure*, int> placeOf;
  std::vector<Procedure*> procedures;
};

// What the function rule looks at besides the range itself. The
// procedure that holds each statement is looked up once, as a place in
// the procedure order (-1: none).
struct DivisionFacts {
  // One procedure a GO TO or GO TO DEPENDING names.
  struct HeldJump {
    int heldIn;
    int target;  // the place of the procedure it goes to
  };
  struct HeldRange {
    CodeRange* range;
    int heldIn;
    int from;  // the places of its first and last procedure
    int to;
  };
  explicit DivisionFacts(const SyntaxNode* division) : order(division) {}

  // Splits the ranges into those whose first procedure can no longer be
  // a function, the only ones the rule looks at, and the others by their
  // first procedure.
  void sortRanges() {
    for (size_t index = 0; index < ranges.size(); ++index) {
      const Procedure* head = ranges[index].range->fromRef;
      if (head == nullptr) continue;
      if (head->canBeFunction) {
        rangesFrom[head].push_back(index);
      } else {
        blocked.push_back(index);
      }
    }
  }
  // head has just lost canBeFunction.
  void block(const Procedure* head) {
    const auto found = rangesFrom.find(head);
    if (found == rangesFrom.end()) return;
    blocked.insert(blocked.end(), found->second.begin(), found->second.end());
    rangesFrom.erase(found);
  }

  ProcedureOrder order;
  std::vector<HeldJump> jumps;  // each target of each GO TO, DEPENDING or not
  // A GO TO that ALTER changes, or one without a target, whose
  // destination is known only when it runs.
  bool openJump = false;
  std::vector<HeldRange> ranges;
  std::vector<size_t> blocked;  // indexes into ranges
  std::unordered_map<const Procedure*, std::vector<size_t>> rangesFrom;
  std::vector<int> exits;    // GOBACK, then EXIT PROGRAM
  std::vector<int> entries;  // ENTRY
};

class ProcedurePasses {
 public:
  ProcedurePasses(CobolParser& parser, Cobol::ProcedureDivision* division)
      : parser(parser), division(division) {}

  void run() {
    checkExitPerform();
    const int errorsBefore = parser.getNumErrors();
    const std::vector<CodeIdentifier*> names = nodesBelow<CodeIdentifier>(division);
    for (CodeIdentifier* name : names) resolve(name);
    for (CodeIdentifier* name : names) checkDeclarativeJump(name);
    if (parser.getNumErrors() != errorsBefore) return;
    declarativeRanges();
    performRanges();
    rangeEndsAreNoHeads();
    alterTargets();
    decideFunctions();
    listFunctions();
  }

 private:
  // EXIT PERFORM leaves the inline PERFORM around it; without one there
  // is no loop to leave.
  void checkExitPerform() {
    for (auto* exit : nodesBelow<Cobol::ExitPerformStatement>(division)) {
      bool inInline = false;
      for (SyntaxNode* above = exit->getParent(Cobol::PerformStatement::classNumber);
           above != nullptr && !inInline;
           above = above->getParent(Cobol::PerformStatement::classNumber)) {
        inInline = static_cast<Cobol::PerformStatement*>(above)->inlineStatement != nullptr;
      }
      if (!inInline) parser.printErrorAt(parser.stateAt(exit), "EXIT PERFORM is only allowed inside an inline PERFORM");
    }
  }

  // Pass 1 for one name: the paragraphs of its own section first, then
  // the procedures of that name in the program's level.
  void resolve(CodeIdentifier* name) {
    if (name->ref == nullptr) {
      if (*textOf(name->qualifier) == 0) matchOwnSection(name);
      if (name->ref == nullptr) matchSymbols(name);
      if (name->ref == nullptr) {
        const ParserState at = parser.stateAt(name);
        if (*textOf(name->qualifier) != 0) {
          parser.printErrorAt(at, "Procedure %s in %s is not defined", textOf(name->name),
                              textOf(name->qualifier));
        } else {
          parser.printErrorAt(at, "Procedure %s is not defined", textOf(name->name));
        }
      }
    }
    if (name->ref == nullptr) return;
    // GO TO, GO TO DEPENDING and the new target of ALTER count; PERFORM,
    // SORT, MERGE and the altered paragraph do not.
    if (name->getParent(Cobol::GoStatement::classNumber) != nullptr) ++name->ref->goneToCount;
    auto* alter =
        static_cast<Cobol::AlterProcedure*>(name->getParent(Cobol::AlterProcedure::classNumber));
    if (alter != nullptr && alter->proc2 == name) ++name->ref->goneToCount;
  }

  // The section that holds node, or node itself when it is one.
  static const ProcedureSection* sectionOf(const SyntaxNode* node) {
    if (static_cast<const Cobol::CobolNode*>(node)->isKindOf(ProcedureSection::classNumber)) {
      return static_cast<const ProcedureSection*>(node);
    }
    return static_cast<const ProcedureSection*>(node->getParent(ProcedureSection::classNumber));
  }

  static bool isDeclarative(const ProcedureSection* section) {
    return section != nullptr && section->getParent(Cobol::Declaratives::classNumber) != nullptr;
  }

  // Control enters a declarative section from a file statement or a
  // PERFORM and leaves it at its end: a GO TO or ALTER in the
  // declaratives names no procedure outside them, and one outside a
  // declarative section names none of its procedures.
  void checkDeclarativeJump(CodeIdentifier* name) {
    if (name->ref == nullptr) return;
    if (name->getParent(Cobol::GoStatement::classNumber) == nullptr &&
        name->getParent(Cobol::AlterProcedure::classNumber) == nullptr) {
      return;
    }
    const ProcedureSection* from = sectionOf(name);
    const ProcedureSection* to = sectionOf(name->ref);
    if (isDeclarative(from) && !isDeclarative(to)) {
      parser.printErrorAt(parser.stateAt(name),
                          "Procedure %s lies outside the declaratives: a declarative procedure may not name it",
                          textOf(name->name));
    } else if (isDeclarative(to) && from != to) {
      parser.printErrorAt(parser.stateAt(name),
                          "Procedure %s lies in a declarative section: outside it only PERFORM may name it",
                          textOf(name->name));
    }
  }

  void bind(CodeIdentifier* name, Procedure* procedure) {
    if (name->ref == nullptr) {
      name->ref = procedure;
    } else {
      parser.printErrorAt(parser.stateAt(name), "Procedure %s not uniquely defined", textOf(name->name));
    }
  }

  void matchOwnSection(CodeIdentifier* name) {
    auto* section =
        static_cast<ProcedureSection*>(name->getParent(ProcedureSection::classNumber));
    if (section == nullptr) return;
    const ParagraphsByName& paragraphs = paragraphsOf(section);
    const auto found = paragraphs.find(textOf(name->name));
    if (found == paragraphs.end()) return;
    for (ProcedureParagraph* paragraph : found->second) bind(name, paragraph);
  }

  // A section's named paragraphs by name, in their order, indexed the
  // first time a name in the section is looked up: a section may hold
  // thousands of paragraphs and PERFORMs.
  using ParagraphsByName = std::unordered_map<std::string, std::vector<ProcedureParagraph*>>;
  const ParagraphsByName& paragraphsOf(const ProcedureSection* section) {
    const auto known = paragraphIndex.find(section);
    if (known != paragraphIndex.end()) return known->second;
    ParagraphsByName& paragraphs = paragraphIndex[section];
    for (ProcedureParagraph* paragraph : section->paragraphs) {
      if (paragraph->name != nullptr) paragraphs[textOf(paragraph->name)].push_back(paragraph);
    }
    return paragraphs;
  }

  void matchSymbols(CodeIdentifier* name) {
    const char* text = textOf(name->name);
    const bool qualified = *textOf(name->qualifier) != 0;
    const int length = static_cast<int>(std::strlen(text));
    for (Symbol* entry = parser.findSymbolInLevel(text, length, nullptr, 0); entry != nullptr;
         entry = parser.findSymbolInLevel(text, length, entry, 0)) {
      Cobol::CobolNode* declaration = declarationOf(parser, entry);
      if (declaration == nullptr) continue;
      if (declaration->isKindOf(ProcedureSection::classNumber)) {
        if (!qualified) bind(name, static_cast<Procedure*>(declaration));
      } else if (declaration->isKindOf(ProcedureParagraph::classNumber)) {
        auto* section = static_cast<ProcedureSection*>(
            declaration->getParent(ProcedureSection::classNumber));
        if (!qualified || (section != nullptr && section->name != nullptr &&
                           sameText(section->name, name->qualifier))) {
          bind(name, static_cast<Procedure*>(declaration));
        }
      }
    }
  }

  // Pass 2: a declarative section is a range from the section to its
  // last paragraph, hung under the division after its sections.
  void declarativeRanges() {
    if (division->declaratives == nullptr) return;
    for (ProcedureSection* section : division->declaratives->sections) {
      auto* range = new CodeRange;
      range->fromRef = section;
      range->toRef = lastProcedureOf(section);
      range->link(division);
      heads.record(section, range);
      section->performHead = 1;
      section->canBeFunction = 1;
      range->toRef->performTail = 1;
    }
  }

  // Pass 3. A head performed with two different ends cannot be one
  // function.
  void performRanges() {
    for (CodeRange* range : nodesBelow<CodeRange>(division)) {
      if (range->from != nullptr && range->from->ref != nullptr) {
        Procedure* head = range->from->ref;
        Procedure* end = range->to != nullptr ? range->to->ref : head;
        range->fromRef = head;
        range->toRef = lastProcedureOf(end);
        if (head->performHead) {
          CodeRange* first = heads.find(head);
          if (first != nullptr && first->toRef != range->toRef) head->canBeFunction = 0;
        } else {
          head->performHead = 1;
          head->canBeFunction = 1;
          heads.record(head, range);
        }
      }
      if (range->toRef != nullptr) range->toRef->performTail = 1;
    }
  }

  // Pass 4.
  void rangeEndsAreNoHeads() {
    for (CodeRange* range : nodesBelow<CodeRange>(division)) {
      if (range->toRef != nullptr && range->toRef != range->fromRef) {
        range->toRef->canBeFunction = 0;
      }
    }
  }

  // An independent segment is to be in its initial state each time it
  // is entered from another segment, its ALTERed GO TOs reset; they are
  // not. Said once per altered paragraph.
  void warnIfInIndependentSegment(const ProcedureParagraph* paragraph) {
    const auto* section = static_cast<const ProcedureSection*>(paragraph->getParent(ProcedureSection::classNumber));
    if (section == nullptr || parser.independentSegments.count(section) == 0) return;
    if (!warnedSegmentParagraphs.insert(paragraph).second) return;
    Text construct("Independent segment ");
    construct.add(textOf(section->name));
    Text consequence("the ALTER of ");
    consequence.add(textOf(paragraph->name));
    consequence.add(" is not undone when the segment is entered again");
    parser.notHonoured(construct.getData(), consequence.getData());
  }

  // Pass 7: a paragraph named by ALTER holds one sentence of one GO TO.
  void alterTargets() {
    for (auto* alter : nodesBelow<Cobol::AlterProcedure>(division)) {
      if (alter->proc1 == nullptr || alter->proc2 == nullptr) continue;
      Procedure* altered = alter->proc1->ref;
      if (altered == nullptr || !altered->isKindOf(ProcedureParagraph::classNumber)) continue;
      auto* paragraph = static_cast<ProcedureParagraph*>(altered);
      if (paragraph->sentences.size() != 1 || paragraph->sentences[0]->statements.size() != 1) {
        parser.printErrorAt(parser.stateAt(alter->proc1), "Altered paraghraph '%s' should contain only a GOTO",
                          textOf(paragraph->name));
        continue;
      }
      Cobol::ProcedureStatement* only = paragraph->sentences[0]->statements[0];
      if (!hasClass(only, Cobol::GoToStatement::classNumber)) {
        parser.printErrorAt(parser.stateAt(alter->proc1), "Altered paraghraph '%s' shoule contain only a GOTO",
                          textOf(paragraph->name));
        continue;
      }
      auto* goTo = static_cast<Cobol::GoToStatement*>(only);
      goTo->altered = 1;
      alter->alteredGoTo = goTo;
      warnIfInIndependentSegment(paragraph);
    }
  }

  // Pass 5: sweeps until a sweep clears no flag. Flags only go from set
  // to clear, so the order of the heads does not matter.
  void decideFunctions() {
    DivisionFacts facts(division);
    auto heldIn = [&facts](const SyntaxNode* node) {
      return facts.order.place(procedureHolding(node));
    };
    for (auto* goTo : nodesBelow<Cobol::GoToStatement>(division)) {
      if (goTo->dst == nullptr || goTo->altered) facts.openJump = true;
      if (goTo->dst != nullptr) {
        facts.jumps.push_back({heldIn(goTo), facts.order.place(goTo->dst->ref)});
      }
    }
    for (auto* goTo : nodesBelow<Cobol::GoToDependingStatement>(division)) {
      for (CodeIdentifier* target : goTo->dsts) {
        facts.jumps.push_back({heldIn(goTo), facts.order.place(target->ref)});
      }
    }
    for (CodeRange* range : nodesBelow<CodeRange>(division)) {
      facts.ranges.push_back({range, heldIn(range), facts.order.place(range->fromRef),
                              facts.order.place(range->toRef)});
    }
    addUseSectionRuns(facts);
    for (auto* exit : nodesBelow<Cobol::ProcedureStatement>(division,
                                                            Cobol::GobackStatement::classNumber)) {
      facts.exits.push_back(heldIn(exit));
    }
    for (auto* exit : nodesBelow<Cobol::ProcedureStatement>(
             division, Cobol::ExitProgramStatement::classNumber)) {
      facts.exits.push_back(heldIn(exit));
    }
    for (auto* entry : nodesBelow<Cobol::EntryStatement>(division)) {
      facts.entries.push_back(heldIn(entry));
    }
    facts.sortRanges();
    bool changed;
    do {
      changed = false;
      for (Procedure* head : heads.inOrder()) {
        if (head->canBeFunction && !niceFunction(heads.find(head), facts)) {
          changed = true;
          if (!head->canBeFunction) facts.block(head);
        }
      }
    } while (changed);
  }

  // The USE statement the parser leaves at the head of a declarative
  // section, when it is one on files or open modes.
  static Cobol::UseFileException* fileUseOf(ProcedureSection* section) {
    auto* use = static_cast<Cobol::CobolNode*>(section->getNextDeepLimited(section, Cobol::UseStatement::classNumber));
    if (use == nullptr || !use->isKindOf(Cobol::UseFileException::classNumber)) return nullptr;
    return static_cast<Cobol::UseFileException*>(use);
  }

  // Whether the statement may run USE sections: the file statements,
  // and SORT and MERGE for their USING and GIVING files.
  static bool runsUseSections(const Cobol::ProcedureStatement* statement) {
    switch (statement->getClassNumber()) {
      case Cobol::OpenStatement::classNumber:
      case Cobol::CloseStatement::classNumber:
      case Cobol::ReadStatement::classNumber:
      case Cobol::WriteStatement::classNumber:
      case Cobol::RewriteStatement::classNumber:
      case Cobol::DeleteStatement::classNumber:
      case Cobol::StartStatement::classNumber:
      case Cobol::ReleaseStatement::classNumber:
      case Cobol::ReturnStatement::classNumber:
      case Cobol::SortFile::classNumber:
      case Cobol::MergeStatement::classNumber:
        return true;
      default:
        return false;
    }
  }

  // The FD and SD entries of the files the statement names, a WRITE or
  // REWRITE through its record; false when one of them is unknown, and
  // any file may be meant.
  static bool filesNamedBy(Cobol::ProcedureStatement* statement, std::set<const Cobol::FileDescription*>& files) {
    for (auto* file : nodesBelow<Cobol::FileIdentifier>(statement)) {
      if (file->ref == nullptr) return false;
      files.insert(file->ref);
    }
    Cobol::DataIdentifier* record = nullptr;
    if (statement->getClassNumber() == Cobol::WriteStatement::classNumber) {
      record = static_cast<Cobol::WriteStatement*>(statement)->record;
    } else if (statement->getClassNumber() == Cobol::RewriteStatement::classNumber) {
      record = static_cast<Cobol::RewriteStatement*>(statement)->record;
    }
    if (record != nullptr) {
      const SyntaxNode* fd =
          record->ref != nullptr ? record->ref->getParent(Cobol::FileDescription::classNumber) : nullptr;
      if (fd == nullptr) return false;
      files.insert(static_cast<const Cobol::FileDescription*>(fd));
    }
    return true;
  }

  // A file statement runs the USE sections that may serve its files as a
  // PERFORM runs a range: a function may hold the statement only where
  // those sections are functions as well, since its code cannot reach
  // the labels of a section generated in the division's body.
  void addUseSectionRuns(DivisionFacts& facts) {
    if (division->declaratives == nullptr) return;
    std::vector<std::pair<ProcedureSection*, Cobol::UseFileException*>> uses;
    for (ProcedureSection* section : division->declaratives->sections) {
      if (Cobol::UseFileException* use = fileUseOf(section)) uses.emplace_back(section, use);
    }
    if (uses.empty()) return;
    for (auto* statement : nodesBelow<Cobol::ProcedureStatement>(division)) {
      if (!runsUseSections(statement)) continue;
      std::set<const Cobol::FileDescription*> files;
      const bool filesKnown = filesNamedBy(statement, files);
      const int heldIn = facts.order.place(procedureHolding(statement));
      for (const auto& use : uses) {
        bool serves = !filesKnown || use.second->onOpenMode != 0;
        for (Cobol::FileIdentifier* named : use.second->onFiles) {
          serves = serves || named->ref == nullptr || files.count(named->ref) != 0;
        }
        CodeRange* range = heads.find(use.first);
        if (!serves || range == nullptr) continue;
        const int from = facts.order.place(use.first);
        const int to = facts.order.place(range->toRef);
        // A statement of the section itself runs nothing of it again.
        if (heldIn >= from && heldIn <= to) continue;
        facts.ranges.push_back({range, heldIn, from, to});
      }
    }
  }

  // Whether the range may still become a function; when not, its head
  // loses canBeFunction.
  static bool niceFunction(CodeRange* range, const DivisionFacts& facts) {
    Procedure* head = range->fromRef;
    Procedure* end = lastProcedureOf(range->toRef);
    auto fail = [head] {
      head->canBeFunction = 0;
      return false;
    };
    if (head == nullptr || end == nullptr) return false;
    // The procedures from the head to the end in tree order.
    const int first = facts.order.place(head);
    const int last = facts.order.place(end);
    if (first < 0 || last < first) return fail();  // the end lies before the head
    auto inRange = [first, last](int place) { return place >= first && place <= last; };
    auto procedureInRange = [&](const Procedure* procedure) {
      return inRange(facts.order.place(procedure));
    };
    // EXIT SECTION leaves the function early unless the range runs to
    // the end of the section.
    for (int place = first; place <= last; ++place) {
      const Procedure* member = facts.order.at(place);
      if (!member->isKindOf(ProcedureParagraph::classNumber)) continue;
      auto* section =
          static_cast<ProcedureSection*>(member->getParent(ProcedureSection::classNumber));
      if (section == nullptr || procedureInRange(lastProcedureOf(section))) continue;
      if (member->getNextDeepLimited(member, Cobol::ExitSectionStatement::classNumber) != nullptr) {
        return fail();
      }
    }
    // EXIT SECTION in a paragraph before the head goes on at the end of
    // the head's section: inside the function when the range runs past
    // that end, where no jump from outside can land.
    if (head->isKindOf(ProcedureParagraph::classNumber)) {
      auto* section = static_cast<ProcedureSection*>(head->getParent(ProcedureSection::classNumber));
      if (section != nullptr && facts.order.place(lastProcedureOf(section)) < last) {
        for (ProcedureParagraph* before : section->paragraphs) {
          if (before == head) break;
          if (before->getNextDeepLimited(before, Cobol::ExitSectionStatement::classNumber) != nullptr) {
            return fail();
          }
        }
      }
    }
    // A jump into or out of the range would cross the function's
    // bounds.
    if (facts.openJump) return fail();
    for (const DivisionFacts::HeldJump& held : facts.jumps) {
      if (inRange(held.heldIn) != inRange(held.target)) return fail();
    }
    // Another range whose head cannot be a function must lie wholly
    // inside or wholly outside.
    for (size_t index : facts.blocked) {
      const DivisionFacts::HeldRange& held = facts.ranges[index];
      const bool inside = inRange(held.heldIn);
      if (inRange(held.from) != inside || inRange(held.to) != inside) return fail();
    }
    // Two functions nest or lie apart: one that ran past the end of the
    // function calling it would run that end twice. A range that performs
    // itself would be a function that calls itself, which g++ warns
    // about when every path does; the PERFORM macros run that recursion
    // as the other layout does.
    for (const auto& candidate : facts.rangesFrom) {
      if (candidate.first == head) {
        for (size_t index : candidate.second) {
          if (inRange(facts.ranges[index].heldIn)) return fail();
        }
        continue;
      }
      for (size_t index : candidate.second) {
        const DivisionFacts::HeldRange& held = facts.ranges[index];
        if (held.from < 0 || held.to < held.from) continue;  // fails on its own
        const bool holdsThis = held.from <= first && held.to >= last;
        const bool heldHere = inRange(held.from) && inRange(held.to);
        const bool apart = held.to < first || held.from > last;
        if (!holdsThis && !heldHere && !apart) return fail();
      }
    }
    for (int place : facts.exits) {
      if (inRange(place)) return fail();
    }
    for (int place : facts.entries) {
      if (inRange(place)) return fail();
    }
    return true;
  }

  // Pass 6.
  void listFunctions() {
    std::vector<CodeRange*> functions;
    for (Procedure* head : heads.inOrder()) {
      CodeRange* range = heads.find(head);
      if (head->canBeFunction && range->fromRef != nullptr && range->toRef != nullptr) {
        functions.push_back(range);
      }
    }
    std::stable_sort(functions.begin(), functions.end(), codeRangeLt);
    for (CodeRange* range : functions) division->potentialFunctions.push_back(range);
  }

  CobolParser& parser;
  Cobol::ProcedureDivision* division;
  std::set<const ProcedureParagraph*> warnedSegmentParagraphs;
  HeadRanges heads;
  std::unordered_map<const ProcedureSection*, ParagraphsByName> paragraphIndex;
};

}  // namespace

void CobolParser::resolveProcedureDivision(Cobol::ProcedureDivision* division) {
  checkOperandCategories(division);
  ProcedurePasses(*this, division).run();
}
