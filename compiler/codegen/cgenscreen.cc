// The code of ACCEPT and DISPLAY of screens, and of items and literals
// shown or entered with screen attributes.

#include "cgenscreen.h"

#include "descriptor.h"
#include "cgenstmnt.h"
#include "screenparts.h"
#include "statementfamilies.h"

namespace {

// A statement's own block, on a line of its own: it holds the locals of
// the statement (the accept's result, temporary screens, the moves'
// temporaries).
CBody* statementBlock() {
  auto* block = new CBody;
  block->newlinesBefore = 1;
  return block;
}

Cobol::ScreenDescription* screenOf(Cobol::ScreenIdentifier* id) {
  return id != nullptr ? id->getRef() : nullptr;
}

// "name.display (line, column, data)"; an operand after the first
// continues where the one before ended, at line and column 0.
Clip* displayCall(const Text& name, Cobol::AtLineColumn* at, bool continued, Clip* data) {
  Text function(name);
  function.add(".display");
  auto* statement = new CCallStatement(function.getData());
  if (continued) {
    statement->addArgument(new CNumericLiteral(0LL));
    statement->addArgument(new CNumericLiteral(0LL));
  } else {
    addPosition(statement->call, at);
  }
  statement->addArgument(data);
  return statement;
}

// Whether a temporary screen can show and edit the operand in place:
// literals, and items whose characters are their value. A binary,
// packed or floating-point item would show its raw bytes and take typed
// characters into its binary storage.
bool isShownInPlace(Cobol::CobolNode* operand) {
  if (operand->isKindOf(Cobol::Literal::classNumber)) return true;
  if (operand->isKindOf(Cobol::DataIdentifier::classNumber)) {
    auto* item = static_cast<Cobol::CobolNode*>(static_cast<Cobol::DataIdentifier*>(operand)->getRef());
    return item != nullptr && isShownInPlace(item);
  }
  if (!operand->isKindOf(Cobol::DataRecord::classNumber)) return false;
  auto* record = static_cast<Cobol::DataRecord*>(operand);
  for (Cobol::DataLevel* sub : record->getSubRecords()) {
    if (!isShownInPlace(sub)) return false;
  }
  Cobol::DataInfo* info = record->getDataInfo();
  const unsigned short characters = 12;
  const unsigned short numericCharacters = 13;
  return info != nullptr && (info->usage == characters || info->usage == numericCharacters);
}

Clip* acceptScreen(Cobol::AcceptScreen* statement) {
  Cobol::ScreenDescription* screen = screenOf(statement->getDst());
  if (screen == nullptr) return nullptr;
  auto* block = statementBlock();
  moveFrom(screen, block);
  callScreenAccept(screenObjectName(screen), statement->getAt(), screen, statement->getCursor(),
                   statement->getCrtStatus(), block);
  moveTo(screen, block);
  handleScreenException(statement->getOnException(), block);
  return block;
}

Clip* acceptCrt(Cobol::AcceptCrt* statement) {
  if (!isShownInPlace(statement->getDst())) return notImplemented(statement);
  auto* block = statementBlock();
  const Text name = buildCrtScreen(statement->getDst(), statement->getAttributes(), block);
  if (name.size() == 0) return block;
  callScreenAccept(name, statement->getAt(), statement->getDst(), statement->getCursor(),
                   statement->getCrtStatus(), block);
  handleScreenException(statement->getOnException(), block);
  return block;
}

Clip* displayScreen(Cobol::DisplayScreen* statement) {
  Cobol::ScreenDescription* screen = screenOf(statement->getSrc());
  if (screen == nullptr) return nullptr;
  auto* block = statementBlock();
  moveFrom(screen, block);
  block->add(displayCall(screenObjectName(screen), statement->getAt(), false, address(screen, false)));
  return block;
}

Clip* displayCrt(Cobol::DisplayCrt* statement) {
  for (Cobol::IdOrLiteral* operand : statement->getSrc()) {
    if (!isShownInPlace(operand)) return notImplemented(statement);
  }
  auto* block = statementBlock();
  bool first = true;
  for (Cobol::IdOrLiteral* operand : statement->getSrc()) {
    const Text name = buildCrtScreen(operand, statement->getAttributes(), block);
    if (name.size() == 0) continue;
    block->add(displayCall(name, statement->getAt(), !first, address(operand, true)));
    first = false;
  }
  return block;
}

}  // namespace

Clip* screenStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::AcceptScreen::classNumber:
      return acceptScreen(static_cast<Cobol::AcceptScreen*>(statement));
    case Cobol::AcceptCrt::classNumber:
      return acceptCrt(static_cast<Cobol::AcceptCrt*>(statement));
    case Cobol::DisplayScreen::classNumber:
      return displayScreen(static_cast<Cobol::DisplayScreen*>(statement));
    case Cobol::DisplayCrt::classNumber:
      return displayCrt(static_cast<Cobol::DisplayCrt*>(statement));
    default:
      return nullptr;
  }
}
