#ifndef CGENPROCEDURE_H
#define CGENPROCEDURE_H

// The source text of a program: its entry points, its storage
// definitions and its procedure, and the two files written per source.

#include "cobolmodule.h"
#include "comp_cclip.h"
#include "comp_text.h"

// A function being built: its head and block.
struct FunctionText {
  Clip* clip;
  CBody* body;
};
FunctionText newFunction(const Text& head);
FunctionText newFunction(Clip* head);

bool hasEntryStatement(Cobol::ProcedureDivision* division);
bool isRecursiveProgram(Cobol::ProgramDefinition* program);

CDummyBody* genMainProgram(Cobol::ProgramDefinition* program);
CDummyBody* genSubProgram(Cobol::ProgramDefinition* program);
CDummyBody* genSubProgram(Cobol::ProgramDefinition* program, Cobol::EntryStatement* entry);
CDummyBody* genCancel(Cobol::ProgramDefinition* program);
CDummyBody* genProgramConstructor(Cobol::ProgramDefinition* program, bool subprogram);
// The calls that cancel the programs a program directly contains, each
// of which cancels those it contains: a CANCEL, or the call of an
// INITIAL program, puts them in their initial state with it.
CDummyBody* genCancelContained(Cobol::ProgramDefinition* program);
// The table of the nested programs that a CALL or CANCEL of a data item
// in the program may name, which the runtime searches first; nothing
// when the program has no such statement or no such program.
CDummyBody* genCallableTable(Cobol::ProgramDefinition* program);
CDummyBody* genProcedure(Cobol::ProgramDefinition* program);
// The code of one paragraph: its case and label, its sentences, and the
// end of the PERFORM ranges that end here.
CDummyBody* genParagraph(Cobol::ProcedureParagraph* paragraph);
// The start of a section's code, wherever it lies: its case and its
// label when a jump or the PERFORM macros need one; for a section
// without paragraphs also the end of the ranges that end with it.
CDummyBody* genSectionHead(Cobol::ProcedureSection* section);
// The label that an EXIT SECTION of the code generated since the slot
// was last free jumps to, when one asked for it; frees the slot.
void placeExitSectionLabel(Clip* body);
// The definitions of the static members a program's class declares, for
// the class className: storage, files, screens and CLASS tables.
CDummyBody* genStorageDefinitions(Cobol::ProgramDefinition* program, const Text& className, bool recursive);

Clip* c(Cobol::CompilationUnit* unit);
CDummyBody* c(Cobol::ProgramDefinition* program);

// Writes the .cc and .h of the group, named after its source file, into
// the directory (null or empty: the current one); false when they could
// not be written, or when the generator found errors: then it writes
// neither (removeGeneratedFiles).
bool generateC(Cobol::CompilationGroup* group, const char* sourceName, const char* directory);
// Removes the .cc and .h that generateC would write for the source: a
// refused program leaves no files, nor those of an earlier translation,
// which a build would take for its own.
void removeGeneratedFiles(const char* sourceName, const char* directory);

#endif
