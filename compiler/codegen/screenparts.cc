// Small pieces the screen code shares.

#include "screenparts.h"

#include "cgenmove.h"
#include "cgenscreen.h"
#include "descriptor.h"
#include "descriptorhelpers.h"
#include "fieldtypes.h"

// Builds the generated calls on screen objects, and the moves, as clips for the screen code to
// place. The setter calls here all go through memberCall, which copies the object name before
// appending to it and adds the arguments in list order. positionCall, picProgCall and addFlagCalls
// decide what is passed to it, whereas addPosition extends a call that already exists.
CCallStatement* memberCall(const Text& object, const char* setter, std::initializer_list<Clip*> arguments) {
  Text function(object);
  function.add('.');
  function.add(setter);
  auto* statement = new CCallStatement(function.getData());
  for (Clip* argument : arguments) statement->addArgument(argument);
  return statement;
}

// Null gives false, so the getter of an optional clause can be passed without a test of its own.
bool isVariable(Cobol::CobolNode* operand) {
  return operand != nullptr && !operand->isKindOf(Cobol::Literal::classNumber);
}

namespace {

// PLUS is asked before MINUS; a position with neither is absolute.
const char* positionKind(Cobol::ScreenPosition* position) {
  if (position->getPlus()) return "CobolScreen::plusPosition";
  if (position->getMinus()) return "CobolScreen::minusPosition";
  return "CobolScreen::absolutePosition";
}

Clip* positionValue(Cobol::CobolNode* operand) {
  if (operand == nullptr) return new CNumericLiteral(1LL);
  return integerOf(operand);
}

// The CobolScreen field type of a picture's item: how the operator's
// keys edit it and how the field is stored.
const char* screenFieldType(Cobol::DataInfo* info) {
  const unsigned categoryAlphabetic = 1;
  const unsigned categoryAlphanumericEdited = 3;
  const unsigned categoryNumericEdited = 8;
  const unsigned slashInPicture = 0x4;
  // Usage is decided first: category and picture mask matter for usage 12 alone. The mask is then
  // tested before the remaining categories, so category 8 with bit 0x4 set gives ftAE, and with
  // the bit clear ftNE. fieldType in screensetup.cc makes the same choice; change both together,
  // or an item would be edited differently as a screen entry and as a temporary object.
  if (info->usage == 13) return "CobolScreen::ftZ";
  if (info->usage != 12) return "CobolScreen::ftX";
  // A date mask such as 99/99/99 is edited position by position.
  if (info->category == categoryAlphanumericEdited || (info->pictureMask & slashInPicture) != 0) {
    return "CobolScreen::ftAE";
  }
  if (info->category == categoryAlphabetic) return "CobolScreen::ftA";
  if (info->category == categoryNumericEdited) return "CobolScreen::ftNE";
  return "CobolScreen::ftX";
}

}  // namespace

CCallStatement* positionCall(const Text& object, const char* setter, Cobol::ScreenPosition* position) {
  return memberCall(object, setter, {new TextClip(positionKind(position)), positionValue(position->getValue())});
}

void addPosition(CFunctionCall* call, Cobol::AtLineColumn* at) {
  call->addArgument(positionValue(at != nullptr ? at->getLine() : nullptr));
  call->addArgument(positionValue(at != nullptr ? at->getColumn() : nullptr));
}

// The info must not be null, as it is read without a test. A missing picture program is passed as
// an empty string.
CCallStatement* picProgCall(const Text& object, const char* usage, Cobol::DataInfo* info) {
  const char* program = info->pictureProgram != nullptr ? info->pictureProgram : "";
  return memberCall(object, "setPicProg",
                    {new TextClip(usage), new CStringLiteral(program), new TextClip(screenFieldType(info)),
                     hexWord(cobFlag(info->digits, info->decimals, info->flags))});
}

void addFlagCalls(const Text& object, Cobol::ScreenAttributes* attributes, Clip* block) {
  struct Flag {
    unsigned char Cobol::ScreenAttributes::*member;
    const char* setter;
  };
  // Table order is the order of the emitted calls. addFieldSetUp in screensetup.cc keeps a list of
  // its own with the same setters, so a new flag needs a row in both.
  static const Flag flags[] = {
      {&Cobol::ScreenAttributes::blankLine, "setBlankLine"},
      {&Cobol::ScreenAttributes::full, "setFull"},
      {&Cobol::ScreenAttributes::autoField, "setAutoSkip"},
      {&Cobol::ScreenAttributes::eraseEol, "setEraseEol"},
      {&Cobol::ScreenAttributes::eraseEos, "setEraseEos"},
      {&Cobol::ScreenAttributes::secure, "setSecure"},
      {&Cobol::ScreenAttributes::required, "setRequired"},
      {&Cobol::ScreenAttributes::bell, "setBell"},
      {&Cobol::ScreenAttributes::blink, "setBlink"},
      {&Cobol::ScreenAttributes::highlight, "setHighlight"},
      {&Cobol::ScreenAttributes::lowlight, "setLowlight"},
      {&Cobol::ScreenAttributes::reverseVideo, "setReverseVideo"},
      {&Cobol::ScreenAttributes::underline, "setUnderline"},
  };
  for (const Flag& flag : flags) {
    // The attributes must not be null here; setCrtAttributes returns before its call in that case.
    if (attributes->*flag.member) block->add(memberCall(object, flag.setter));
  }
}

// The class number is compared exactly, so a VALUE of another class yields null, and moveFrom then
// goes on to look at TO.
Cobol::Literal* valueLiteral(Cobol::DataLevel* entry) {
  Cobol::Value* value = entry->getValue();
  if (value == nullptr || value->getClassNumber() != Cobol::SimpleValue::classNumber) return nullptr;
  return static_cast<Cobol::SimpleValue*>(value)->getValue();
}

Clip* screenMove(Cobol::CobolNode* target, Cobol::CobolNode* source) {
  return genMove(Descriptor(target, nullptr, nullptr, 0), Descriptor(source, nullptr, nullptr, 0));
}
