// The names under which programs find each other. The compiler uses them
// for program definitions, ENTRY points, CALL and CANCEL targets; the
// runtime for CALL and CANCEL by a name held in a data item. Both sides
// must agree, or a program defined as MyProg is never found.
#ifndef PROGRAMNAMES_H
#define PROGRAMNAMES_H

#include <string>

// The registry key of a program name: letters and digits lowered, blanks
// dropped, every other character "_"; a NUL byte ends the name.
std::string programKey(char const* text, int length);
std::string programKey(char const* text);

// The C-linkage symbol of a program's entry function: a fixed prefix and
// the key, so that a program called MAIN, EXIT or SYSTEM never meets main
// or a C library function.
std::string programSymbol(char const* text, int length);
std::string programSymbol(char const* text);

extern char const programSymbolPrefix[];

#endif
