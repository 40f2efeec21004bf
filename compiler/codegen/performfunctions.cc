// Perform functions, range calls and loop variables.
#include "performfunctions.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "cgen.h"
#include "cgeniostmnt.h"
#include "cgenprocedure.h"
#include "cgenstmnt.h"
#include "nestedprograms.h"
#include "settings.h"

namespace {

// The layout the option chose, kept while performCall holds the layout
// of the program being generated.
bool layoutOption = true;
bool programLayoutSet = false;

unsigned loopNumber = 0;
// Where the loop variables of the function being generated go.
Clip* loopDeclarations = nullptr;
// The last procedure of each perform function of the program, by head.
std::unordered_map<const Cobol::Procedure*, Cobol::Procedure*> functionEnds;

Cobol::Procedure* lastParagraphOf(Cobol::Procedure* procedure) {
  if (!procedure->isKindOf(Cobol::ProcedureSection::classNumber)) return procedure;
  const auto& paragraphs = static_cast<Cobol::ProcedureSection*>(procedure)->getParagraphs();
  return paragraphs.empty() ? procedure : paragraphs.back();
}

// An empty paragraph, or one holding a lone EXIT.
bool isEmptyOrExit(Cobol::Procedure* procedure) {
  if (!procedure->isKindOf(Cobol::ProcedureParagraph::classNumber)) return true;
  const auto& sentences = static_cast<Cobol::ProcedureParagraph*>(procedure)->getSentences();
  if (sentences.empty()) return true;
  if (sentences.size() != 1 || sentences[0]->getStatements().size() != 1) return false;
  return sentences[0]->getStatements()[0]->getClassNumber() == Cobol::ExitStatement::classNumber;
}

// Every procedure in order: each section followed by its paragraphs,
// the declaratives first.
std::vector<Cobol::Procedure*> allProcedures(Cobol::ProcedureDivision* division) {
  std::vector<Cobol::Procedure*> list;
  auto addSections = [&list](const std::vector<Cobol::ProcedureSection*>& sections) {
    for (Cobol::ProcedureSection* section : sections) {
      list.push_back(section);
      for (Cobol::ProcedureParagraph* paragraph : section->getParagraphs()) list.push_back(paragraph);
    }
  };
  if (division->getDeclaratives() != nullptr) addSections(division->getDeclaratives()->getSections());
  addSections(division->getSections());
  return list;
}

// The last procedures of the ranges that the PERFORM macros run. The EXIT
// at the end of one of them may return to such a PERFORM, so a GO TO
// there must reach it, even when the procedure also ends a function.
std::unordered_set<const Cobol::Procedure*> macroRangeEnds(Cobol::ProcedureDivision* division) {
  std::unordered_set<const Cobol::Procedure*> ends;
  for (SyntaxNode* node = division->getNextDeepLimited(division, Cobol::CodeRange::classNumber); node != nullptr;
       node = node->getNextDeepLimited(division, Cobol::CodeRange::classNumber)) {
    auto* range = static_cast<Cobol::CodeRange*>(node);
    Cobol::Procedure* head = range->getFromRef();
    if (head == nullptr || range->getToRef() == nullptr || head->getCanBeFunction()) continue;
    ends.insert(lastParagraphOf(range->getToRef()));
  }
  return ends;
}

Clip* callOf(Cobol::Procedure* procedure) {
  Text call(codeName(procedure));
  call.add(" ()");
  return statementOf(call);
}

// One perform function: the range from its head to last.
Clip* performFunction(const Text& prefix, const std::vector<Cobol::Procedure*>& procedures,
                      Cobol::Procedure* head, Cobol::Procedure* last) {
  Text definition("void ");
  definition.add(prefix);
  definition.add(head->getCName());
  definition.add(" ()");
  FunctionText function = newFunction(definition);
  function.clip->newlinesBefore = 2;
  function.body->add(openLoopVariables());
  exitSectionLabel = 0;
  // Control enters at the head, whatever ended the code generated before.
  lastSentenceJumped = false;
  bool inside = false;
  FallThrough fallThrough;
  for (Cobol::Procedure* procedure : procedures) {
    if (procedure == head) inside = true;
    if (!inside) continue;
    if (!procedure->getEmitted()) {
      procedure->setEmitted(1);
      if (procedure->isKindOf(Cobol::ProcedureSection::classNumber)) {
        placeExitSectionLabel(function.body);
        function.body->add(genSectionHead(static_cast<Cobol::ProcedureSection*>(procedure)));
      } else {
        function.body->add(genParagraph(static_cast<Cobol::ProcedureParagraph*>(procedure)));
      }
    } else if (Clip* call = fallThrough.into(procedure)) {
      function.body->add(call);
    }
    if (procedure == last) break;
  }
  placeExitSectionLabel(function.body);
  return function.clip;
}

}  // namespace

bool usesPerformFunctions(Cobol::ProgramDefinition* program) {
  if (!(programLayoutSet ? layoutOption : performCall)) return false;
  if (program == nullptr || !hasNestedPrograms(program)) return true;
  for (Cobol::ProcedureSection* section : globalFileUseSections(program)) {
    if (!section->getCanBeFunction()) return false;
  }
  return true;
}

ProgramPerformLayout::ProgramPerformLayout(Cobol::ProgramDefinition* program) {
  layoutOption = performCall;
  performCall = usesPerformFunctions(program);
  programLayoutSet = true;
}

ProgramPerformLayout::~ProgramPerformLayout() {
  performCall = layoutOption;
  programLayoutSet = false;
}

void startLoopNumbers() { loopNumber = 0; }

bool constantTimesCount(Cobol::PerformStatement* perform, long long& count) {
  Cobol::CobolNode* times = perform->getTimes();
  return times != nullptr && times->isKindOf(Cobol::NumericLiteral::classNumber) && getIntValue(times, count, 0);
}

Clip* openLoopVariables() {
  loopDeclarations = new CDummyBody;
  return loopDeclarations;
}

void declareLoopVariables(Cobol::ProcedureSentence* sentence) {
  auto declare = [](const char* prefix) {
    Text declaration(numbered(prefix, loopNumber));
    declaration.add(" = 0");
    loopDeclarations->add(statementOf(declaration));
  };
  for (TreeNode* node = sentence; node != nullptr; node = node->getNextDeepLimited(sentence)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->getClassNumber() == Cobol::PerformStatement::classNumber) {
      auto* perform = static_cast<Cobol::PerformStatement*>(cobol);
      Cobol::CobolNode* times = perform->getTimes();
      if (times == nullptr) continue;
      perform->setSequence(++loopNumber);
      long long count = 0;
      if (!constantTimesCount(perform, count)) declare("long long _lm_");
      declare("long long _lc_");
    }
  }
}

Clip* genPerform(Cobol::Procedure* first, Cobol::Procedure* last) {
  if (performCall) {
    auto* call = new CCallStatement(last != nullptr ? "PERFORM_THRU" : "PERFORM");
    call->addArgument(new CName(codeName(first).getData()));
    if (last != nullptr) call->addArgument(new CName(codeName(last).getData()));
    return call;
  }
  auto* code = new CDummyBody;
  auto* call = new CCallStatement("sections");
  call->addArgument(new CName(codeCaseName(first).getData()));
  call->addArgument(new CName(codeCaseName(last != nullptr ? last : first).getData()));
  code->add(call);
  // A GOBACK inside the range ends every sections call in progress.
  code->add(statementOf(Text("if (_goback) return")));
  return code;
}

CDummyBody* genProcedureFunctions(const Text& prefix, Cobol::ProcedureDivision* division) {
  auto* result = new CDummyBody;
  const std::vector<Cobol::Procedure*> procedures = allProcedures(division);
  functionEnds.clear();
  const std::unordered_set<const Cobol::Procedure*> macroEnds = macroRangeEnds(division);
  for (Cobol::CodeRange* range : division->getPotentialFunctions()) {
    Cobol::Procedure* head = range->getFromRef();
    if (head == nullptr || !head->getCanBeFunction() || head->getCName() == nullptr) continue;
    Cobol::Procedure* last = lastParagraphOf(range->getToRef() != nullptr ? range->getToRef() : head);
    // A GO TO to an empty end that only functions end leaves the function.
    if (isEmptyOrExit(last) && macroEnds.count(last) == 0) last->setFunctionReturn(1);
    functionEnds[head] = last;
    result->add(performFunction(prefix, procedures, head, last));
  }
  return result;
}

Clip* FallThrough::into(Cobol::Procedure* procedure) {
  if (coveredThrough != nullptr) {
    if (procedure == coveredThrough) coveredThrough = nullptr;
    return nullptr;
  }
  if (!performCall || !procedure->getEmitted() || !procedure->getCanBeFunction()) return nullptr;
  if (procedure->getCName() == nullptr || lastSentenceJumped) return nullptr;
  const auto end = functionEnds.find(procedure);
  if (end != functionEnds.end() && end->second != procedure) coveredThrough = end->second;
  return callOf(procedure);
}
