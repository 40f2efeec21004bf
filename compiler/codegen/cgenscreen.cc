// The code of ACCEPT and DISPLAY of screens.
#include "statementfamilies.h"

Clip* screenStatement(Cobol::ProcedureStatement*) { return nullptr; }
