#ifndef NESTEDPROGRAMS_H
#define NESTEDPROGRAMS_H

// Programs contained in other programs. Each becomes a program class of
// the same source file, named after its containing programs so that it
// never meets a separately compiled program of the same name. What it
// sees of its containing programs (GLOBAL items, files and USE GLOBAL
// sections) is their own storage: it names their static members through
// their class, and their objects through the pointer each such program
// keeps to its one object.

#include <vector>

#include "cobolmodule.h"
#include "comp_cclip.h"
#include "comp_text.h"

// The program whose text holds node (the innermost one), or null.
Cobol::ProgramDefinition* programOf(const SyntaxNode* node);
// The program that directly contains program, or null for a unit of the
// source file.
Cobol::ProgramDefinition* containingProgram(const Cobol::ProgramDefinition* program);
// The level-01 or level-77 record that holds item (a RENAMES entry: the
// record it follows), or null.
Cobol::DataRecord* recordOf(Cobol::CobolNode* item);
bool hasNestedPrograms(const Cobol::ProgramDefinition* program);
// The PROGRAM-ID entry of the program, or null.
Cobol::ProgramId* programIdOf(const Cobol::ProgramDefinition* program);
// Whether program gets the file's main function: the first unit of its
// source file, when a main program is wanted.
bool isMainProgram(const Cobol::ProgramDefinition* program);
bool isCommonProgram(const Cobol::ProgramDefinition* program);

// The SPECIAL-NAMES a program works under: its own, else those of the
// nearest program that contains it; null when none has them.
Cobol::SpecialNames* specialNamesOf(Cobol::ProgramDefinition* program);

// The program class, "C_" and the program's generated name.
Text programClassName(Cobol::ProgramDefinition* program);
// The C-linkage symbol of the program's entry function; its cancel
// function adds "_Cancel".
Text programEntrySymbol(Cobol::ProgramDefinition* program);
// The key under which CALL and CANCEL know the program.
Text programCallKey(Cobol::ProgramDefinition* program);

// The nested programs a CALL or CANCEL in caller may name: those it
// directly contains, and the COMMON programs directly contained in a
// program that contains it or one of its containing programs.
std::vector<Cobol::ProgramDefinition*> callablePrograms(Cobol::ProgramDefinition* caller);
// The nested program a literal name in statement's program calls, or
// null when the name calls a separately compiled program.
Cobol::ProgramDefinition* calledNestedProgram(Cobol::CobolNode* statement, const char* name);
// The program of this source file that a CALL of the literal name in
// statement's program reaches through its entry function: a nested
// program it may call, else a unit of the file that has an entry
// function. Null for any other name.
Cobol::ProgramDefinition* calledProgramOfFile(Cobol::CobolNode* statement, const char* name);
// The name of the table of callablePrograms that CALL and CANCEL of a
// data item in caller pass to the runtime; empty when there is none.
Text callableTableName(Cobol::ProgramDefinition* caller);

// Reports, as generator errors, the items and files of a containing
// program that the program names but cannot reach: those of a recursive
// program, which has no one object.
void checkContainerReferences(Cobol::ProgramDefinition* program);

// The program whose code is being generated: its own members need no
// qualification, those of a containing program do.
extern Cobol::ProgramDefinition* generatedProgram;
// "C_<owner>::" when node belongs to another program than the one being
// generated, else empty.
Text memberQualifier(const SyntaxNode* node);
// "C_<program>::" where the programs that program contains may name its
// static storage, else empty: the qualifier of its storage macros'
// base and of the member paths of its records in storage of their own.
Text storageQualifier(Cobol::ProgramDefinition* program);
// The base of the storage macros of program: the member name, qualified
// by the class when nested programs may name it.
Text storageBase(Cobol::ProgramDefinition* program, const char* member);
// The identifier of a member named name, through the class of the
// program that owns node when that is not the program being generated.
Clip* memberName(const SyntaxNode* node, const char* name);
// The pointer to the program's object, through which nested programs
// reach its non-static members.
Text programObjectPointer(Cobol::ProgramDefinition* program);

#endif
