#ifndef FORMALITEMS_H
#define FORMALITEMS_H

// The items a program receives from its caller and gives back to it: the
// USING items of the PROCEDURE DIVISION header and of ENTRY, and the
// RETURNING item of the header. The entry functions take each of them
// as a parameter or a local variable that a member of the program's
// class points at, so each is a level 01 or 77 record of the program's
// own LINKAGE SECTION, named whole and once; each other item is an error
// at its place.

#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"

// The USING items of one PROCEDURE DIVISION header or ENTRY statement.
// An item of any kind may be received BY VALUE: the entry function gives
// it storage of its own, so the caller's item never changes.
void checkUsingItems(CobolParser& parser, const std::vector<Cobol::FormalParameter*>& usingItems);

// The RETURNING item of a PROCEDURE DIVISION header, whose USING items
// are usingItems: the value the program's entry function returns, a
// binary, COMP-1, COMP-2 or index record that is not a USING item too.
void checkReturningItem(CobolParser& parser, const Cobol::DataIdentifier* item,
                        const std::vector<Cobol::FormalParameter*>& usingItems);

#endif
