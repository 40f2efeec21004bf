// The names under which programs find each other. The compiler uses them
// for program definitions, ENTRY points, CALL and CANCEL targets; the
// runtime for CALL and CANCEL by a name held in a data item. Both sides
// must agree, or a program defined as MyProg is never found.
#ifndef PROGRAMNAMES_H
#define PROGRAMNAMES_H

#include <string>

// The registry key of a program name, which is also the C++ spelling of
// the name: two names that differ in more than the case of their letters
// and their leading and trailing blanks get two keys. A NUL byte ends the
// name. Leading and trailing blanks are dropped; letters are lowered,
// digits kept and a hyphen becomes "_", so that the name of a COBOL word
// such as MY-PROG is my_prog; every other character, "_" and an inner
// blank included, becomes "X" and its code in two upper-case hex digits
// ("A#B" is aX23b, "A_B" aX5Fb). No key holds an upper-case letter but
// those of such codes.
std::string programKey(char const* text, int length);
std::string programKey(char const* text);

// The C-linkage symbol of a program's entry function: a fixed prefix and
// the key, so that a program called MAIN, EXIT or SYSTEM never meets main
// or a C library function.
std::string programSymbol(char const* text, int length);
std::string programSymbol(char const* text);

extern char const programSymbolPrefix[];

#endif
