#ifndef CGENSCREEN_H
#define CGENSCREEN_H

// Screens in the generated program. The entries of the SCREEN SECTION
// are screen objects of the program class, "scr_" + the entry's C name,
// set up once when working storage is initialised; before a screen is
// shown its FROM and VALUE data is moved into the screen's storage and
// its attributes held in data items are set again, and after an ACCEPT
// its TO data is moved out. ACCEPT and DISPLAY of an item or literal
// with screen attributes build a temporary screen object, "scr_" + a
// number counted per source file, in the statement's block.

#include "cgen.h"

// The screen object of an entry: "scr_" + its C name. With split
// working storage the C name of an entry inside a screen group is its
// member path; the object, a member of the class like every screen
// object, takes the entry's own name, the last part of the path.
Text screenObjectName(Cobol::DataDescription* entry);

// The number of the next temporary screen object of the file.
extern int screenSequence;

// Moves the entry's FROM and VALUE data (or clears an input-only field)
// into the screen's storage, and sets the attributes held in data items.
void moveFrom(Cobol::ScreenDescription* entry, Clip* block);
// Moves the input of the entry's TO and USING fields out of the screen.
void moveTo(Cobol::ScreenDescription* entry, Clip* block);

// The set-up of a temporary screen object named name.
void setCrtAttributes(const Text& name, Cobol::ScreenAttributes* attributes, int length, bool item,
                      Clip* block);
// Declares and sets up a temporary screen object for a literal, a data
// item or a data reference; returns its name, empty when the operand
// cannot be shown.
Text buildCrtScreen(Cobol::CobolNode* operand, Cobol::ScreenAttributes* attributes, Clip* block);

// The statement "bool _result = name.accept (...)" with the AT position
// (1 when missing), the data's address and the CURSOR and CRT STATUS
// areas (0, 0 when missing).
void callScreenAccept(const Text& name, Cobol::AtLineColumn* at, Cobol::CobolNode* data,
                      Cobol::DataReference* cursor, Cobol::DataReference* crtStatus, Clip* block);
// The ON EXCEPTION and NOT ON EXCEPTION phrases as a test of _result.
void handleScreenException(Cobol::ExceptionHandler* handler, Clip* block);

#endif
