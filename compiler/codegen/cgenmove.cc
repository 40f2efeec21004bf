// The code of MOVE, MOVE CORRESPONDING, SET and INITIALIZE.
#include "statementfamilies.h"

Clip* moveStatement(Cobol::ProcedureStatement*) { return nullptr; }
