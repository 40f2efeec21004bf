// The member, the jump, the ALTER and the reset of the GO TO statements
// that ALTER changes.
#include "alteredgoto.h"

#include <algorithm>
#include <vector>

#include "cgen.h"

namespace {

Text memberName(Cobol::GoToStatement* go) {
  Text name("_ag_");
  name.add(go->getSequence());
  return name;
}

Cobol::Procedure* targetOf(Cobol::CodeIdentifier* name) { return name != nullptr ? name->getRef() : nullptr; }

// The procedures the GO TO may go to, by their numbers: first where it
// is written (null without a procedure name), then each other procedure
// that an ALTER of the division names for it, in the order of the
// ALTERs. A procedure that no jump left in the code names has no label:
// only ALTERs in phrases that never run (and are left out) send the GO
// TO there.
std::vector<Cobol::Procedure*> targetsOf(Cobol::GoToStatement* go) {
  std::vector<Cobol::Procedure*> targets{targetOf(go->getDst())};
  SyntaxNode* division = go->getParent(Cobol::ProcedureDivision::classNumber);
  if (division == nullptr) return targets;
  for (SyntaxNode* node = division->getNextDeepLimited(division, Cobol::AlterProcedure::classNumber);
       node != nullptr; node = node->getNextDeepLimited(division, Cobol::AlterProcedure::classNumber)) {
    auto* pair = static_cast<Cobol::AlterProcedure*>(node);
    Cobol::Procedure* target = targetOf(pair->getProc2());
    if (pair->getAlteredGoTo() != go || target == nullptr || target->getGoneToCount() == 0) continue;
    if (std::find(targets.begin(), targets.end(), target) == targets.end()) targets.push_back(target);
  }
  return targets;
}

Clip* jumpTo(Cobol::Procedure* target) {
  Text jump("goto ");
  jump.add(codeName(target));
  return statementOf(jump);
}

Clip* assignment(Cobol::GoToStatement* go, size_t number) {
  Text text(memberName(go));
  text.add(" = ");
  text.add(static_cast<int>(number));
  return statementOf(text);
}

}  // namespace

Clip* alteredGoToMember(Cobol::GoToStatement* go) {
  Text text("int ");
  text.add(memberName(go));
  text.add(" = 0");
  return statementOf(text);
}

Clip* alteredGoTo(Cobol::GoToStatement* go) {
  const std::vector<Cobol::Procedure*> targets = targetsOf(go);
  auto* choice = new CSwitch;
  choice->setCondition(new TextClip(memberName(go)));
  for (size_t number = 1; number < targets.size(); ++number) {
    Text value;
    value.add(static_cast<int>(number));
    auto* branch = new CCase(value.getData());
    branch->addStatement(jumpTo(targets[number]));
    choice->addCase(branch);
  }
  // Where it is written; a GO TO without a procedure name goes on with
  // the next statement.
  if (targets[0] != nullptr) choice->addDefault(jumpTo(targets[0]));
  return choice;
}

Clip* alterGoTo(Cobol::AlterProcedure* pair) {
  Cobol::GoToStatement* go = pair->getAlteredGoTo();
  const std::vector<Cobol::Procedure*> targets = targetsOf(go);
  const auto found = std::find(targets.begin(), targets.end(), targetOf(pair->getProc2()));
  return assignment(go, static_cast<size_t>(found - targets.begin()));
}

Clip* resetAlteredGoTos(Cobol::ProcedureDivision* division) {
  auto* resets = new CDummyBody;
  if (division == nullptr) return resets;
  for (SyntaxNode* node = division->getNextDeepLimited(division, Cobol::GoToStatement::classNumber);
       node != nullptr; node = node->getNextDeepLimited(division, Cobol::GoToStatement::classNumber)) {
    auto* go = static_cast<Cobol::GoToStatement*>(node);
    if (go->getAltered()) resets->add(assignment(go, 0));
  }
  return resets;
}
