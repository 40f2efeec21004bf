#ifndef SCREENPARTS_H
#define SCREENPARTS_H

// Small pieces the screen code shares: the names of screen objects, the
// calls of their setters, and the moves between screens and data.

#include <initializer_list>

#include "cgen.h"
#include "cgenscreen.h"

// The statement "object.setter (arguments)"; the arguments are owned.
CCallStatement* memberCall(const Text& object, const char* setter, std::initializer_list<Clip*> arguments = {});
inline CCallStatement* memberCall(const Text& object, const char* setter, Clip* argument) {
  return memberCall(object, setter, {argument});
}

// Whether an operand's value is known only at run time: anything but a
// literal, and null is not an operand.
bool isVariable(Cobol::CobolNode* operand);

// "object.setter (kind, value)" of a LINE or COLUMN clause.
CCallStatement* positionCall(const Text& object, const char* setter, Cobol::ScreenPosition* position);

// The line and column of a statement's AT phrase as arguments, each 1
// when missing.
void addPosition(CFunctionCall* call, Cobol::AtLineColumn* at);

// "object.setPicProg (usage, picture program, field type, attribute word)".
CCallStatement* picProgCall(const Text& object, const char* usage, Cobol::DataInfo* info);

// One argument-less setter call per attribute flag that is set, in the
// fixed order the screen objects expect.
void addFlagCalls(const Text& object, Cobol::ScreenAttributes* attributes, Clip* block);

// The literal of an entry's VALUE clause, or null.
Cobol::Literal* valueLiteral(Cobol::DataLevel* entry);

// The MOVE of source to target.
Clip* screenMove(Cobol::CobolNode* target, Cobol::CobolNode* source);

#endif
