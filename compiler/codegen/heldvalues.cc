// Function values evaluated once into block-local temporaries, and the
// table of the calls held now that the operand descriptor consults.

#include "heldvalues.h"

#include <map>

#include "descriptorhelpers.h"
#include "functiondigits.h"

unsigned int heldSequence = 0;

namespace {

struct Holding {
  unsigned number;  // of the temporary "_fn_" number
  int uses;         // how many times generated code named it
};

std::map<const Cobol::FunctionCall*, Holding> holdings;

// The value the call's evaluation gives: a number, or the address of its
// characters.
Clip* evaluation(Cobol::FunctionCall* call) {
  if (isNumericFunction(call)) return functionValue(call);
  return functionText(call);
}

}  // namespace

bool isHoldable(Cobol::FunctionCall* call) {
  if (call->getName() == nullptr || isNamed(call, {"LENGTH"})) return false;
  if (isNumericFunction(call)) return hasValueCode(call);
  if (isNamed(call, {"CURRENT-DATE"})) return true;
  // These fill the temporary their statement declared, when it did.
  return isNamed(call, {"CHAR", "REVERSE", "LOWER-CASE", "UPPER-CASE"}) && call->getParametersCount() > 0 &&
         call->getSequence() != 0;
}

Clip* heldValue(const Cobol::FunctionCall* call) {
  auto found = holdings.find(call);
  if (found == holdings.end()) return nullptr;
  ++found->second.uses;
  return new CName(numbered("_fn_", found->second.number).getData());
}

HeldValues::~HeldValues() {
  for (const Cobol::FunctionCall* call : calls) holdings.erase(call);
  TreeNode::deleteTree(evaluations);
}

void HeldValues::hold(Cobol::FunctionCall* call) {
  if (holdings.count(call) != 0 || !isHoldable(call)) return;
  auto* declaration = new CStatement;
  declaration->add("auto ");
  const unsigned number = ++heldSequence;
  declaration->add(new CAssignOperator("=", new CName(numbered("_fn_", number).getData()), evaluation(call)));
  add(declaration);
  holdings[call] = Holding{number, 0};
  calls.push_back(call);
  declarations.push_back(declaration);
}

void HeldValues::holdAll(Cobol::CobolNode* node) {
  if (node->isKindOf(Cobol::ProcedureStatement::classNumber)) return;
  const bool call = node->getClassNumber() == Cobol::FunctionCall::classNumber;
  if (call && isNamed(static_cast<Cobol::FunctionCall*>(node), {"LENGTH"})) return;
  for (TreeNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
    holdAll(static_cast<Cobol::CobolNode*>(child));
  }
  if (call) hold(static_cast<Cobol::FunctionCall*>(node));
}

void HeldValues::add(Clip* step) {
  if (evaluations == nullptr) evaluations = new CDummyBody;
  evaluations->add(step);
}

Clip* HeldValues::takeEvaluations() {
  for (size_t i = 0; i < calls.size(); ++i) {
    if (holdings[calls[i]].uses == 0) declarations[i]->addFirst("[[maybe_unused]] ");
  }
  Clip* taken = evaluations;
  evaluations = nullptr;
  declarations.clear();
  return taken;
}
