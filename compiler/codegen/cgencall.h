#ifndef CGENCALL_H
#define CGENCALL_H

// CALL and CANCEL: how the parameters of a CALL are passed. The rule
// serves both the call's code and the declaration of a callee named by a
// literal, so the two always agree.

#include <vector>

#include "cobolmodule.h"
#include "comp_text.h"

// Passing modes of CALL parameters, as the parser numbers them.
enum PassingMode { byReference = 1, byValue = 2, byContent = 3 };

// The mode of each USING parameter in order: a parameter without a BY
// phrase takes the mode of the one before it, the first BY REFERENCE.
std::vector<PassingMode> passingModes(Cobol::CallStatement* call);

// Whether the parameter passes a value: BY VALUE, or the HP-3000
// by-value form.
bool passesInteger(Cobol::ActualParameter* parameter, PassingMode mode);

// Whether the CALL has an ON EXCEPTION or ON OVERFLOW phrase: a program
// that cannot be found then runs the phrase, so a literal name is looked
// up when the CALL runs rather than linked.
bool handlesMissingProgram(Cobol::CallStatement* call);

// The cancel function that CANCEL of a literal name calls. A program of
// this source file is cancelled through its own function, declared with
// the program (nested) or by the CANCEL (a unit of the file); a recursive
// one keeps no state and has none, so function is empty. Any other name
// is declared as a weak reference: null when no program of the name is
// linked in, and a CANCEL of a program that was never called does
// nothing.
struct CancelCallee {
  Text function;
  bool ofFile = false;
  bool nested = false;
};
CancelCallee cancelCallee(Cobol::CobolNode* statement, const char* name);

// Takes out of the GO TO counts of the procedures the jumps that lie in
// phrases of CALL statements whose code is never generated, so that a
// procedure only they jump to gets no label. Once per program, before
// its code is generated.
void forgetJumpsNeverMade(Cobol::ProcedureDivision* division);

// The C type in which BY VALUE passes and receives an item: a binary
// item's own integer type, so that its whole stored value arrives; an
// int for any other item.
Text valueType(Cobol::DataInfo* info);
// Whether the parameter that receives an item BY VALUE can be the item's
// storage: a binary item's own type, or an int no shorter than the item.
bool valueParameterHoldsItem(Cobol::DataInfo* info);
// The C type of a value the CALL passes: that of its item, an int for a
// literal or an expression.
Text valueType(Cobol::ActualParameter* parameter);

#endif
