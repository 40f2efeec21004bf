#ifndef CGENCALL_H
#define CGENCALL_H

// CALL and CANCEL: how the parameters of a CALL are passed. The rule
// serves both the call's code and the declaration of a callee named by a
// literal, so the two always agree.

#include <vector>

#include "cobolmodule.h"

// Passing modes of CALL parameters, as the parser numbers them.
enum PassingMode { byReference = 1, byValue = 2, byContent = 3 };

// The mode of each USING parameter in order: a parameter without a BY
// phrase takes the mode of the one before it, the first BY REFERENCE.
std::vector<PassingMode> passingModes(Cobol::CallStatement* call);

// Whether the parameter passes an int: BY VALUE, or the HP-3000
// by-value form.
bool passesInteger(Cobol::ActualParameter* parameter, PassingMode mode);

#endif
