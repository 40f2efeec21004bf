#ifndef CGENMOVE_H
#define CGENMOVE_H

// Moves of data: one operand into another (MOVE and every statement that
// stores a value), the literal of a VALUE clause into its item, and the
// initialisation of working storage when a program starts or is
// cancelled.

#include <string>
#include <vector>

#include "cgen.h"

class Descriptor;

// The code that moves source into target: an assignment, inline
// memcpy/memset, a constant converted now, or a runtime move. The caller
// owns the clip.
Clip* genMove(const Descriptor& target, const Descriptor& source);

// SPACE, LOW-VALUE, HIGH-VALUE, QUOTE or the symbolic character that a
// figurative constant (or ALL of one) stands for, which no numeric item
// can hold; null for any other operand.
const char* nonNumericFigurative(Cobol::CobolNode* node);

// The code that stores a VALUE literal into its item when storage is
// initialised. The caller owns the clip.
Clip* genMoveValue(const Descriptor& target, Cobol::Literal* value);
// The bytes genMoveValue's code stores, when they are known now: a text
// literal or a figurative constant into an alphanumeric item, an integer
// into a numeric DISPLAY item. False for every other pair.
bool valueBytes(const Descriptor& target, Cobol::Literal* value, std::string& bytes);

// The definitions of a non-recursive program's static storage that
// initialize_ws sets up besides ws_: records with storage of their own,
// the screen area and the screen objects.
CDummyBody* storageDefinitions(Cobol::DataDivision* data, const Text& className);

// The definition of the program's initialize_ws member: EXTERNAL records
// bound, the -i fill, the VALUE clauses, the screen objects set up.
Clip* genInitialize(Cobol::ProgramDefinition* program);
// The VALUE code of one entry and its subordinates.
CDummyBody* initializeRecord(Cobol::DataLevel* item);
// The set-up calls of one screen entry's object and of its subordinates.
CDummyBody* initializeRecord(Cobol::ScreenDescription* screen);
// The OCCURS counts of the item and its ancestors, the outermost table
// first: one per subscript a reference to the item needs.
std::vector<unsigned> occursCounts(Cobol::DataLevel* item);
// Loops over every occurrence of a table item ("_s_0" outermost); the
// innermost body, where the caller adds the code of one occurrence.
Clip* nestedForLoops(Clip* where, Cobol::DataLevel* item);
// for (int _s_<position> = 1; _s_<position> <= count; _s_<position>++)
// added to where; its body.
Clip* countingLoop(Clip* where, int position, unsigned count);
// The same up to a count the run gives.
Clip* countingLoop(Clip* where, int position, Clip* limit);

#endif
