// The code of ACCEPT and DISPLAY on the console.
#include "statementfamilies.h"

Clip* consoleStatement(Cobol::ProcedureStatement*) { return nullptr; }
