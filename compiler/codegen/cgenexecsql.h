#ifndef CGENEXECSQL_H
#define CGENEXECSQL_H

// The code of embedded SQL statements, which calls the SQL plug-in
// through the names its header zarvosql.h declares.

#include "cobolmodule.h"
#include "comp_cclip.h"
#include "comp_text.h"

Clip* c(Cobol::ProcedureExecSqlStatement* statement);
Clip* c(Cobol::ExecSqlStatement* statement);
Clip* c(Cobol::SqlConnectStatement* statement);

// One token's SQL text: "?" for a host variable (which joins the
// statement's parameters), identifiers quoted when quoteIds asks and they
// need it, string literals quoted with their quotes doubled.
void buildSqlCode(Text& out, Cobol::SqlToken* token, bool quoteIds);
// Tokens first to last (a negative or too large last: to the end) with
// blanks between them where SQL puts them; the index after the last.
int buildSqlCode(Text& out, Cobol::ExecSqlStatement* statement, int first, int last);
Text makeSqlString(const char* text);
Text makeSqlId(const char* text);
int getKeyword(Cobol::ExecSqlStatement* statement, const char* word);
bool isOperator(Cobol::SqlToken* token, const char* text);
int getTableName(Cobol::ExecSqlStatement* statement, int index);
Clip* addHostVariables();
Clip* whenever(Cobol::ExecSqlStatement* statement, bool notFound);
// Reports the statement, by its SQL text, as not implemented; the code
// stops the program when it gets there.
Clip* unimplemented(Cobol::ExecSqlStatement* statement, const char* where);

#endif
