#ifndef STATEMENTFAMILIES_H
#define STATEMENTFAMILIES_H

// The generators of the statement families. The dispatcher offers each
// statement to the families in turn; a family returns the statement's
// code, or null when the statement is not one of its own. Each family
// lives in a file of its own.

#include "cobolmodule.h"
#include "comp_cclip.h"

// ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE (cgenarithmetic.cc).
Clip* arithmeticStatement(Cobol::ProcedureStatement* statement);
// MOVE, MOVE CORRESPONDING, SET and INITIALIZE (cgenmove.cc).
Clip* moveStatement(Cobol::ProcedureStatement* statement);
// IF, EVALUATE, PERFORM, CONTINUE and EXIT PERFORM (cgencontrol.cc).
Clip* controlStatement(Cobol::ProcedureStatement* statement);
// ACCEPT and DISPLAY on the console and its features (cgenconsole.cc).
Clip* consoleStatement(Cobol::ProcedureStatement* statement);
// CALL, CANCEL, SEARCH and SEARCH ALL (cgencall.cc, cgensearch.cc).
Clip* callStatement(Cobol::ProcedureStatement* statement);
Clip* searchStatement(Cobol::ProcedureStatement* statement);
// INSPECT, EXAMINE, STRING and UNSTRING (cgenstring.cc).
Clip* stringStatement(Cobol::ProcedureStatement* statement);
// OPEN, CLOSE, READ, WRITE, REWRITE, DELETE and START (cgeniostmnt.cc).
Clip* fileStatement(Cobol::ProcedureStatement* statement);
// SORT, MERGE, RELEASE and RETURN (cgensort.cc).
Clip* sortStatement(Cobol::ProcedureStatement* statement);
// ACCEPT and DISPLAY of screens and on the screen (cgenscreen.cc).
Clip* screenStatement(Cobol::ProcedureStatement* statement);
// EXEC SQL blocks (cgenexecsql.cc).
Clip* sqlStatement(Cobol::ProcedureStatement* statement);

#endif
