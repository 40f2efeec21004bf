// The code of INSPECT, EXAMINE, STRING and UNSTRING.
#include "statementfamilies.h"

Clip* stringStatement(Cobol::ProcedureStatement*) { return nullptr; }
