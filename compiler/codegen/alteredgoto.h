#ifndef ALTEREDGOTO_H
#define ALTEREDGOTO_H

// The GO TO statements that ALTER changes. Each keeps where it goes in
// a member of the program object, "_ag_" + its number: 0 while it goes
// where it is written (nowhere, for a GO TO without a procedure name),
// k once an ALTER has sent it to the k-th other procedure the program's
// ALTERs name for it. The member is part of the program's state, like
// its working storage: it is 0 when the object is made, CANCEL (and so
// every call of an INITIAL program) sets it back, and it keeps its value
// from one CALL to the next. It holds a number, not a label's address,
// so that it means the same in every call of the procedure.

#include "cobolmodule.h"
#include "comp_cclip.h"

// The declaration of the member, "int _ag_n = 0".
Clip* alteredGoToMember(Cobol::GoToStatement* go);

// The jump of an altered GO TO.
Clip* alteredGoTo(Cobol::GoToStatement* go);

// ALTER's change of one GO TO.
Clip* alterGoTo(Cobol::AlterProcedure* pair);

// Sets every altered GO TO of the division back to where it is written.
Clip* resetAlteredGoTos(Cobol::ProcedureDivision* division);

#endif
