// The code of EXEC SQL blocks.
#include "statementfamilies.h"

Clip* sqlStatement(Cobol::ProcedureStatement*) { return nullptr; }
