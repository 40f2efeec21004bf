// The code of IF, EVALUATE, PERFORM, CONTINUE and EXIT PERFORM.
#include "statementfamilies.h"

Clip* controlStatement(Cobol::ProcedureStatement*) { return nullptr; }
