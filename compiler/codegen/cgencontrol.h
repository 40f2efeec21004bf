#ifndef CGENCONTROL_H
#define CGENCONTROL_H

// IF, EVALUATE, PERFORM, CONTINUE and EXIT PERFORM.

#include "cobolmodule.h"
#include "comp_cclip.h"

// Pending jump labels of EXIT PERFORM (after the innermost in-line
// PERFORM) and EXIT PERFORM CYCLE (at the end of its body); 0 when none.
extern int exitPerformLabel;
extern int exitPerformCycleLabel;

// The transfer to a procedure range: the call of its perform function,
// or the range call of the layout in use. SORT and MERGE use it for
// their procedures.
Clip* perform(Cobol::CodeRange* range);

#endif
