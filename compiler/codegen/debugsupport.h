#ifndef DEBUGSUPPORT_H
#define DEBUGSUPPORT_H

// Source-level debugging of the COBOL text (-g): every statement's code
// on the line its line directive names, and a member that shows a named
// data item through the debugging plug-in.

#include "cobolmodule.h"
#include "comp_cclip.h"

// Under -g: flattens the layout of the program's source text and appends
// its displayWs member; nothing otherwise.
void addDebugCode(Clip* program, Cobol::ProgramDefinition* definition);

// The display code of a data division, a section, or an item and its
// subordinates.
void addDisplayWs(Clip* body, Cobol::DataDivision* division);
void addDisplayWs(Clip* body, Cobol::DataSection* section);
void addDisplayWs(Clip* body, Cobol::DataLevel* item);

// The line directive of a node's first line, or null without -g or
// without a source position.
Clip* debugLocation(SyntaxNode* node);

#endif
