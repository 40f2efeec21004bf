// The code of CALL and CANCEL.
#include "statementfamilies.h"

Clip* callStatement(Cobol::ProcedureStatement*) { return nullptr; }
