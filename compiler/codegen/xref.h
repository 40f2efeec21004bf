#ifndef XREF_H
#define XREF_H

// The cross-reference listing (-X): for each program of a source file,
// its named data items and procedures in name order, each with the place
// that defines it and every place that refers to it.

#include "cobolmodule.h"
#include "comp_cclip.h"

// Writes <base>.xrf for the group into the directory (null or empty: the
// current one); false, after the message, when the file cannot be opened.
bool generateXref(Cobol::CompilationGroup* group, const char* sourceName, const char* outputDirectory);

// The listing of one compilation unit; a unit that is no program is
// reported as not implemented.
Clip* x(Cobol::CompilationUnit* unit);
CDummyBody* x(Cobol::ProgramDefinition* program);

#endif
