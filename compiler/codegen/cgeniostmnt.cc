// The code of the file statements.
#include "statementfamilies.h"

Clip* fileStatement(Cobol::ProcedureStatement*) { return nullptr; }
