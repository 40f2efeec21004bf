// The code of SEARCH and SEARCH ALL.
#include "statementfamilies.h"

Clip* searchStatement(Cobol::ProcedureStatement*) { return nullptr; }
