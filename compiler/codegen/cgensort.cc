// The code of SORT, MERGE, RELEASE and RETURN.
#include "statementfamilies.h"

Clip* sortStatement(Cobol::ProcedureStatement*) { return nullptr; }
