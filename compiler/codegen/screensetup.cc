// The screen objects of the SCREEN SECTION set up when storage is
// initialised: size, occurrences, positions, colours and attributes of
// each entry, its initial value and picture, and its subordinate screens.
#include "cgenarithmetic.h"
#include "cgenmove.h"
#include "cgenscreen.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "movecode.h"

using namespace moveCode;

namespace {

// Generates the one-time set-up of the screen objects, walking from an entry down through its
// subordinate screens. initializeRecord emits size, occurrences, colours and positions for an
// entry, hands one without subordinates to addFieldSetUp, and links and sets up the subordinate
// screens by recursion. Clause values are emitted here just when they are literals; those held in
// data items are left to setVariableAttributes in screencode.cc, which runs before each use.
bool isLiteral(Cobol::CobolNode* node) { return node != nullptr && node->isKindOf(Cobol::Literal::classNumber); }

Text screenName(Cobol::ScreenDescription* screen) { return screenObjectName(screen); }

CCallStatement* member(const Text& screen, const char* function, std::initializer_list<Clip*> arguments) {
  Text name(screen);
  name.add('.');
  name.add(function);
  auto* statement = new CCallStatement(name.getData());
  for (Clip* argument : arguments) statement->addArgument(argument);
  return statement;
}

Clip* integerOf(Cobol::CobolNode* node) { return integerExpression(Descriptor(node, nullptr, nullptr, 0)); }

Clip* positionKind(Cobol::ScreenPosition* position) {
  if (position->getPlus()) return new CName("CobolScreen::plusPosition");
  if (position->getMinus()) return new CName("CobolScreen::minusPosition");
  return new CName("CobolScreen::absolutePosition");
}

// An entry with LINE but no COLUMN starts in column 1, while COLUMN without LINE emits no line
// call. LINE PLUS 2 alone gives setLinePosition (plusPosition, 2) and setColumnPosition
// (absolutePosition, 1).
void addPositions(Clip* body, const Text& name, Cobol::ScreenDescription* screen) {
  Cobol::ScreenPosition* line = screen->getLine();
  Cobol::ScreenPosition* column = screen->getColumn();
  if (line != nullptr) {
    if (isLiteral(line->getValue())) {
      body->add(member(name, "setLinePosition", {positionKind(line), integerOf(line->getValue())}));
    }
    // This stands outside the literal test on purpose of order: a LINE held in a data item also
    // needs column 1 set here, since setVariableAttributes emits nothing for a missing COLUMN.
    if (column == nullptr) {
      body->add(member(name, "setColumnPosition", {new CName("CobolScreen::absolutePosition"), number(1)}));
    }
  }
  if (column != nullptr && isLiteral(column->getValue())) {
    body->add(member(name, "setColumnPosition", {positionKind(column), integerOf(column->getValue())}));
  }
}

// The 0x4 test precedes category 8, so an item with both is ftAE. A usage other than 12 or 13
// falls through to ftX whatever its category.
const char* fieldType(Cobol::DataInfo* info) {
  if (info->usage == 13) return "CobolScreen::ftZ";
  if (info->usage == 12) {
    if (info->category == 3 || (info->pictureMask & 0x4) != 0) return "CobolScreen::ftAE";
    if (info->category == 1) return "CobolScreen::ftA";
    if (info->category == 8) return "CobolScreen::ftNE";
  }
  return "CobolScreen::ftX";
}

// The value, prompt, size, attributes and picture of an elementary
// screen entry.
void addFieldSetUp(Clip* body, const Text& name, Cobol::ScreenDescription* screen) {
  // The cast selects the overload for data levels. Without it the call would resolve to the
  // overload for screen descriptions below, which comes back here for an elementary entry and
  // would recurse without end.
  body->add(initializeRecord(static_cast<Cobol::DataLevel*>(screen)));
  Cobol::ScreenAttributes* attributes = screen->getAttributes();
  if (attributes != nullptr) {
    if (isLiteral(attributes->getPrompt())) {
      body->add(member(name, "setPrompt", {Descriptor(attributes->getPrompt(), nullptr, nullptr, 0).content()}));
    }
    if (isLiteral(attributes->getSize())) {
      body->add(member(name, "setAlteredSize", {Descriptor(attributes->getSize(), nullptr, nullptr, 0).content()}));
    }
    // The order matches the table in addFlagCalls, so permanent and temporary screen objects
    // receive their flag calls in the same sequence.
    const struct {
      bool set;
      const char* function;
    } flags[] = {{attributes->getBlankLine() != 0, "setBlankLine"},     {attributes->getFull() != 0, "setFull"},
                 {attributes->getAutoField() != 0, "setAutoSkip"},      {attributes->getEraseEol() != 0, "setEraseEol"},
                 {attributes->getEraseEos() != 0, "setEraseEos"},       {attributes->getSecure() != 0, "setSecure"},
                 {attributes->getRequired() != 0, "setRequired"},       {attributes->getBell() != 0, "setBell"},
                 {attributes->getBlink() != 0, "setBlink"},             {attributes->getHighlight() != 0, "setHighlight"},
                 {attributes->getLowlight() != 0, "setLowlight"},       {attributes->getReverseVideo() != 0, "setReverseVideo"},
                 {attributes->getUnderline() != 0, "setUnderline"}};
    for (const auto& flag : flags) {
      if (flag.set) body->add(member(name, flag.function, {}));
    }
  }
  Cobol::DataInfo* info = screen->getDataInfo();
  const bool from = screen->getFrom() != nullptr;
  const bool to = screen->getTo() != nullptr;
  // An entry with neither FROM nor TO, such as one that shows just a VALUE, gets no picture
  // program.
  if (screen->getPicture() == nullptr || info == nullptr || (!from && !to)) return;
  // The mode is seen from the screen: FROM and TO together give ioInOut, FROM alone ioOut, TO
  // alone ioIn.
  const char* mode = from && to ? "CobolScreen::ioInOut" : from ? "CobolScreen::ioOut" : "CobolScreen::ioIn";
  const char* program = info->getPictureProgram();
  body->add(member(name, "setPicProg",
                   {new CName(mode), new CStringLiteral(program != nullptr ? program : ""), new CName(fieldType(info)),
                    new CNumericLiteral(cobFlag(info->digits, info->decimals, info->flags), 16)}));
}

}  // namespace

// Returns a new body that the caller has to place; the bodies of subordinate screens are nested in
// it.
CDummyBody* initializeRecord(Cobol::ScreenDescription* screen) {
  auto* body = new CDummyBody;
  const Text name = screenName(screen);
  Cobol::DataInfo* info = screen->getDataInfo();
  // An entry without layout information is given size 0.
  body->add(member(name, "setSize", {number(info != nullptr ? info->size : 0)}));
  if (info != nullptr && info->occursCount > 1) body->add(member(name, "setOccurs", {number(info->occursCount)}));
  Cobol::ScreenAttributes* attributes = screen->getAttributes();
  if (attributes != nullptr) {
    if (attributes->getBlankScreen()) body->add(member(name, "setBlankScreen", {}));
    if (isLiteral(attributes->getForeground())) {
      body->add(member(name, "setForegroundColor", {integerOf(attributes->getForeground())}));
    }
    if (isLiteral(attributes->getBackground())) {
      body->add(member(name, "setBackgroundColor", {integerOf(attributes->getBackground())}));
    }
  }
  addPositions(body, name, screen);
  if (screen->getSubRecordsCount() == 0) addFieldSetUp(body, name, screen);
  for (Cobol::DataLevel* sub : screen->getSubRecords()) {
    // Subordinates of another class are skipped, which also keeps the cast below valid.
    if (!sub->isKindOf(Cobol::ScreenDescription::classNumber)) continue;
    auto* subScreen = static_cast<Cobol::ScreenDescription*>(sub);
    Text address("&");
    address.add(screenName(subScreen));
    // The link is emitted before the subordinate's own set-up. It passes just the address, and the
    // calls follow the order of the subordinate entries.
    body->add(member(name, "addSubScreen", {new CName(address.getData())}));
    body->add(initializeRecord(subScreen));
  }
  return body;
}
