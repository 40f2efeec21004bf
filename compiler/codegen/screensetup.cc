// The screen objects of the SCREEN SECTION: their set-up when working
// storage is initialised, and the source file's definitions of a
// non-recursive program's static screen storage and objects.

#include "cgenscreen.h"
#include "descriptorhelpers.h"
#include "screenparts.h"

namespace {

bool isLiteral(Cobol::CobolNode* operand) {
  return operand != nullptr && operand->isKindOf(Cobol::Literal::classNumber);
}

Clip* number(unsigned value) { return new CNumericLiteral(static_cast<long long>(value)); }

// The clauses that only an elementary entry has: its VALUE, PROMPT and
// SIZE, its attribute flags, and the picture of an input or output field.
void setUpField(Cobol::ScreenDescription* entry, const Text& name, Clip* block) {
  if (Cobol::Literal* value = valueLiteral(entry)) {
    Clip* where = setSubscriptCount(entry) > 0 ? occurrenceLoops(block, entry) : block;
    where->add(screenMove(entry, value));
  }
  Cobol::ScreenAttributes* attributes = entry->getAttributes();
  if (attributes != nullptr) {
    if (isLiteral(attributes->getPrompt())) {
      block->add(memberCall(name, "setPrompt", content(attributes->getPrompt())));
    }
    if (isLiteral(attributes->getSize())) {
      block->add(memberCall(name, "setAlteredSize", integerOf(attributes->getSize())));
    }
    addFlagCalls(name, attributes, block);
  }
  Cobol::DataInfo* info = entry->getDataInfo();
  const bool shown = entry->getFrom() != nullptr;
  const bool entered = entry->getTo() != nullptr;
  if (entry->getPicture() != nullptr && info != nullptr && (shown || entered)) {
    const char* usage = shown && entered ? "CobolScreen::ioInOut" : shown ? "CobolScreen::ioOut" : "CobolScreen::ioIn";
    block->add(picProgCall(name, usage, info));
  }
}

}  // namespace

CDummyBody* initializeRecord(Cobol::ScreenDescription* entry) {
  auto* block = new CDummyBody;
  const Text name = screenObjectName(entry);
  Cobol::DataInfo* info = entry->getDataInfo();
  if (info != nullptr) {
    block->add(memberCall(name, "setSize", number(info->size)));
    if (info->occursCount > 1) block->add(memberCall(name, "setOccurs", number(info->occursCount)));
  }
  Cobol::ScreenAttributes* attributes = entry->getAttributes();
  if (attributes != nullptr) {
    if (attributes->getBlankScreen()) block->add(memberCall(name, "setBlankScreen"));
    if (isLiteral(attributes->getForeground())) {
      block->add(memberCall(name, "setForegroundColor", integerOf(attributes->getForeground())));
    }
    if (isLiteral(attributes->getBackground())) {
      block->add(memberCall(name, "setBackgroundColor", integerOf(attributes->getBackground())));
    }
  }
  if (Cobol::ScreenPosition* line = entry->getLine()) {
    if (isLiteral(line->getValue())) block->add(positionCall(name, "setLinePosition", line));
    // A line of its own starts at its first column.
    if (entry->getColumn() == nullptr) {
      block->add(memberCall(name, "setColumnPosition", {new TextClip("CobolScreen::absolutePosition"), number(1)}));
    }
  }
  if (Cobol::ScreenPosition* column = entry->getColumn()) {
    if (isLiteral(column->getValue())) block->add(positionCall(name, "setColumnPosition", column));
  }
  if (entry->getSubRecords().empty()) {
    setUpField(entry, name, block);
    return block;
  }
  for (Cobol::DataLevel* sub : entry->getSubRecords()) {
    if (!sub->isKindOf(Cobol::ScreenDescription::classNumber)) continue;
    auto* subEntry = static_cast<Cobol::ScreenDescription*>(sub);
    Text address("&");
    address.add(screenObjectName(subEntry));
    block->add(memberCall(name, "addSubScreen", new TextClip(address)));
    block->add(initializeRecord(subEntry));
  }
  return block;
}

CDummyBody* screenDefinitions(Cobol::DataDivision* data, const char* qualifier) {
  auto* result = new CDummyBody;
  Cobol::ScreenSection* screens = data != nullptr ? data->getScreen() : nullptr;
  if (screens == nullptr || screens->getRecords().empty()) return result;
  if (screens->getSize() != 0) {
    Text storage("alignas (8) char ");
    storage.add(qualifier);
    storage.add("scr_[");
    storage.add(screens->getSize());
    storage.add(']');
    result->add(statementOf(storage));
  }
  for (Cobol::ScreenDescription* entry : screens->getRecords()) {
    Cobol::DataInfo* info = entry->getDataInfo();
    if (info != nullptr && info->hasOwnWs) result->add(ownWsC(entry, qualifier));
    result->add(screenDefC(entry, qualifier));
  }
  return result;
}
