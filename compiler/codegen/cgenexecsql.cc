// The code of EXEC SQL blocks: each statement hands its SQL text to the
// SQL plug-in with "?" in place of every host variable, binds the host
// variables as parameters in marker order, runs it, copies the status
// into the program's SQLCA, SQLCODE and SQLSTATE items and runs the
// WHENEVER actions in force. Host variables are never spliced into the
// text; the text itself is fixed when the program is compiled.
#include "cgenexecsql.h"

#include <cstring>
#include <vector>

#include "cgen.h"
#include "cgenarithmetic.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "settings.h"
#include "statementfamilies.h"

namespace {

// The host variables of the statement being generated, in the order of
// their markers.
std::vector<Cobol::SqlHostVariable*> hostVariables;

Cobol::SqlToken* tokenAt(Cobol::ExecSqlStatement* statement, int index) {
  return statement->getTokens(static_cast<size_t>(index));
}

int tokenCount(Cobol::ExecSqlStatement* statement) { return static_cast<int>(statement->getTokensCount()); }

const char* tokenText(Cobol::SqlToken* token) {
  if (token == nullptr || !token->isKindOf(Cobol::SqlSimpleToken::classNumber)) return nullptr;
  return static_cast<Cobol::SqlSimpleToken*>(token)->getName();
}

bool isId(Cobol::SqlToken* token) { return token != nullptr && token->isKindOf(Cobol::SqlId::classNumber); }

bool isHostVariable(Cobol::SqlToken* token) {
  return token != nullptr && token->isKindOf(Cobol::SqlHostVariable::classNumber);
}

Clip* call(const char* name) { return new CCallStatement(name); }

// <name> (<argument form of the operand>).
Clip* callWithForm(const char* name, Cobol::CobolNode* operand) {
  auto* statement = new CCallStatement(name);
  Descriptor(operand, nullptr, nullptr, 0).dataPointer(statement);
  return statement;
}

CBody* block() {
  auto* body = new CBody;
  body->newlinesBefore = 2;
  return body;
}

// The status copy into the items the program declares.
Clip* getSqlResult(Cobol::ExecSqlStatement* statement) {
  auto* result = new CDummyBody;
  auto* unit = static_cast<Cobol::CompilationUnit*>(statement->getParent(Cobol::CompilationUnit::classNumber));
  if (unit == nullptr) return result;
  if (unit->getSqlca() != nullptr) {
    auto* copy = new CCallStatement("sqlSQLCA");
    addressNSrcLength(copy, unit->getSqlca());
    result->add(copy);
    return result;
  }
  if (unit->getSqlcode() != nullptr) {
    auto* copy = static_cast<CCallStatement*>(callWithForm("move0", unit->getSqlcode()));
    copy->addArgument(new CFunctionCall("sqlSQLCODE"));
    result->add(copy);
  }
  if (unit->getSqlstate() != nullptr) {
    auto* copy = static_cast<CCallStatement*>(callWithForm("move0", unit->getSqlstate()));
    copy->addArgument(new CFunctionCall("sqlSQLSTATE"));
    copy->addArgument(new CNumericLiteral(5LL));
    result->add(copy);
  }
  return result;
}

void addTest(Clip* group, const char* condition, Cobol::ProcedureStatement* action) {
  if (action == nullptr) return;
  auto* test = new CIf;
  test->setCondition(new TextClip(condition));
  auto* branch = new CBody;
  branch->add(c(action));
  test->setThenBranch(branch);
  group->add(test);
}

}  // namespace

bool isOperator(Cobol::SqlToken* token, const char* text) {
  return token != nullptr && token->isKindOf(Cobol::SqlOperator::classNumber) && tokenText(token) != nullptr &&
         std::strcmp(tokenText(token), text) == 0;
}

int getKeyword(Cobol::ExecSqlStatement* statement, const char* word) {
  for (int i = 0; i < tokenCount(statement); ++i) {
    const char* text = tokenText(tokenAt(statement, i));
    if (text != nullptr && std::strcmp(text, word) == 0) return i;
  }
  return -1;
}

Text makeSqlString(const char* text) {
  Text quoted("'");
  for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
    if (*p == '\'') quoted.add('\'');
    quoted.add(*p);
  }
  quoted.add('\'');
  return quoted;
}

Text makeSqlId(const char* text) {
  const char* name = text != nullptr ? text : "";
  bool plain = *name >= 'A' && *name <= 'Z';
  for (const char* p = name; plain && *p != '\0'; ++p) {
    plain = (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') || *p == '_';
  }
  if (plain) return Text(name);
  Text quoted("\"");
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '"') quoted.add('"');
    quoted.add(*p);
  }
  quoted.add('"');
  return quoted;
}

void buildSqlCode(Text& out, Cobol::SqlToken* token, bool quoteIds) {
  switch (token->getClassNumber()) {
    case Cobol::SqlHostVariable::classNumber:
      out.add('?');
      hostVariables.push_back(static_cast<Cobol::SqlHostVariable*>(token));
      return;
    case Cobol::SqlId::classNumber:
      out.add(quoteIds ? makeSqlId(tokenText(token)) : Text(tokenText(token)));
      return;
    case Cobol::SqlOperator::classNumber:
    case Cobol::SqlNumericLiteral::classNumber:
      out.add(tokenText(token));
      return;
    case Cobol::SqlStringLiteral::classNumber:
      out.add(makeSqlString(tokenText(token)));
      return;
    case Cobol::SqlHexLiteral::classNumber:
      out.add("X'");
      out.add(tokenText(token));
      out.add('\'');
      return;
    default:
      TreeNode::deleteTree(unimplemented(token, "void buildSqlCode(Text&, Cobol::SqlToken*, bool)"));
  }
}

int buildSqlCode(Text& out, Cobol::ExecSqlStatement* statement, int first, int last) {
  const int count = tokenCount(statement);
  if (last < 0 || last >= count) last = count - 1;
  for (int i = first; i <= last; ++i) {
    Cobol::SqlToken* token = tokenAt(statement, i);
    buildSqlCode(out, token, true);
    if (i == count - 1) continue;
    Cobol::SqlToken* next = tokenAt(statement, i + 1);
    const bool joined = isOperator(token, "(") || isOperator(next, ")") || isOperator(next, ",") ||
                        (isId(token) && isOperator(next, ".")) || (isOperator(token, ".") && isId(next));
    if (!joined && i < last) out.add(' ');
  }
  return last + 1;
}

int getTableName(Cobol::ExecSqlStatement* statement, int index) {
  const int count = tokenCount(statement);
  while (index < count - 2 && isOperator(tokenAt(statement, index + 1), ".")) index += 2;
  return index >= 0 && index < count ? index : -1;
}

Clip* addHostVariables() {
  auto* result = new CDummyBody;
  for (Cobol::SqlHostVariable* host : hostVariables) {
    auto* bind = new CCallStatement("_sql.addParameter");
    if (host->getIndicator() != nullptr) {
      bind->addArgument(integerExpression(Descriptor(host->getIndicator(), nullptr, nullptr, 0)));
    } else {
      bind->addArgument(new CNumericLiteral(1LL));
    }
    Descriptor(host->getVariable(), nullptr, nullptr, 0).dataPointer(bind);
    result->add(bind);
  }
  return result;
}

Clip* whenever(Cobol::ExecSqlStatement* statement, bool notFound) {
  auto* result = new CDummyBody;
  if (notFound) addTest(result, "sqlSQLCODE () == 100", statement->getWheneverNotFound());
  addTest(result, "sqlSQLCODE () < 0", statement->getWheneverError());
  // A warning is an SQLSTATE of class "01".
  addTest(result, "strncmp (sqlSQLSTATE (), \"01\", 2) == 0", statement->getWheneverWarning());
  return result;
}

Clip* unimplemented(Cobol::ExecSqlStatement* statement, const char* where) {
  Text text;
  buildSqlCode(text, statement, 0, -1);
  hostVariables.clear();
  return unimplemented(text.getData(), where);
}

namespace {

// The block of one statement: the statement object made by head, the
// parameters, the run, the status copy and the WHENEVER tests.
CBody* statementBlock(Cobol::ExecSqlStatement* statement, Clip* head, bool notFound) {
  CBody* body = block();
  body->add(head);
  body->add(addHostVariables());
  body->add(call("_sql.execute"));
  body->add(getSqlResult(statement));
  body->add(whenever(statement, notFound));
  return body;
}

// "<class> _sql (<table>, <text>)" or "<class> _sql (<text>)".
Clip* statementObject(const char* type, const Text* table, const Text& sql) {
  Text text(type);
  text.add(" _sql (");
  if (table != nullptr) {
    text.add(CStringLiteral(table->getData()).text);
    text.add(", ");
  }
  text.add(CStringLiteral(sql.getData()).text);
  text.add(')');
  return statementOf(text);
}

// DELETE FROM t, INSERT INTO t, UPDATE t: the statement names its table
// after the keyword at index.
Clip* generateTableStatement(Cobol::ExecSqlStatement* statement, int keyword, const char* type,
                             const char* where) {
  const int table = keyword < 0 ? -1 : getTableName(statement, keyword + 1);
  if (keyword < 0 || keyword + 1 >= tokenCount(statement) || table < 0 || !isId(tokenAt(statement, table))) {
    return unimplemented(statement, where);
  }
  Text tableName;
  buildSqlCode(tableName, tokenAt(statement, table), false);
  Text sql;
  buildSqlCode(sql, statement, 0, -1);
  const bool notFound = std::strcmp(type, "ZarvoSqlInsert") != 0;
  return statementBlock(statement, statementObject(type, &tableName, sql), notFound);
}

Clip* generateSqlSelect(Cobol::ExecSqlStatement* statement) {
  std::vector<Cobol::SqlHostVariable*> outputs;
  Text sql;
  const int into = getKeyword(statement, "INTO");
  if (into < 0) {
    buildSqlCode(sql, statement, 0, -1);
  } else {
    int i = into + 1;
    while (i < tokenCount(statement) && isHostVariable(tokenAt(statement, i))) {
      outputs.push_back(static_cast<Cobol::SqlHostVariable*>(tokenAt(statement, i)));
      ++i;
      if (!isOperator(tokenAt(statement, i), ",")) break;
      ++i;
    }
    if (into > 0) buildSqlCode(sql, statement, 0, into - 1);
    if (i < tokenCount(statement)) {
      if (into > 0) sql.add(' ');
      buildSqlCode(sql, statement, i, -1);
    }
  }
  CBody* body = statementBlock(statement, statementObject("ZarvoSqlSelect", nullptr, sql), true);
  // The columns are stored after the WHENEVER tests: an action that
  // leaves the block leaves the variables as they were.
  for (Cobol::SqlHostVariable* output : outputs) {
    if (output->getIndicator() != nullptr) {
      auto* indicator = static_cast<CCallStatement*>(callWithForm("move0", output->getIndicator()));
      indicator->addArgument(new CFunctionCall("_sql.getColumn"));
      body->add(indicator);
    }
    body->add(callWithForm("_sql.getColumn", output->getVariable()));
  }
  return body;
}

Clip* generateSqlStatement(Cobol::ExecSqlStatement* statement) {
  Text sql;
  buildSqlCode(sql, statement, 0, -1);
  return statementBlock(statement, statementObject("ZarvoSqlStatement", nullptr, sql), true);
}

// The address and length of a CONNECT operand: a host variable's item,
// any other token's text; nothing given is a null text.
void addConnectOperand(CCallStatement* connect, Cobol::SqlToken* token) {
  if (token == nullptr) {
    connect->addArgument(new TextClip("(const char *) 0"));
    connect->addArgument(new CNumericLiteral(0LL));
    return;
  }
  if (isHostVariable(token)) {
    addressNSrcLength(connect, static_cast<Cobol::SqlHostVariable*>(token)->getVariable());
    return;
  }
  const char* text = tokenText(token) != nullptr ? tokenText(token) : "";
  connect->addArgument(new CStringLiteral(text));
  connect->addArgument(new CNumericLiteral(static_cast<long long>(std::strlen(text))));
}

}  // namespace

Clip* c(Cobol::SqlConnectStatement* statement) {
  auto* result = new CDummyBody;
  auto* connect = new CCallStatement("sqlCONNECT");
  addConnectOperand(connect, statement->getUserId());
  addConnectOperand(connect, statement->getPassWord());
  addConnectOperand(connect, statement->getDataBase());
  addConnectOperand(connect, statement->getDataBaseType());
  result->add(connect);
  result->add(getSqlResult(statement));
  result->add(whenever(statement, false));
  return result;
}

Clip* c(Cobol::ExecSqlStatement* statement) {
  if (statement->isKindOf(Cobol::SqlConnectStatement::classNumber)) {
    return c(static_cast<Cobol::SqlConnectStatement*>(statement));
  }
  if (statement->isKindOf(Cobol::SqlWheneverStatement::classNumber) || tokenCount(statement) == 0) {
    return new CDummyBody;
  }
  const char* first = tokenText(tokenAt(statement, 0));
  if (first == nullptr) return new CDummyBody;
  hostVariables.clear();
  auto is = [first](const char* word) { return std::strcmp(first, word) == 0; };
  if (is("DELETE")) {
    return generateTableStatement(statement, getKeyword(statement, "FROM"), "ZarvoSqlDelete",
                                  "Clip* generateSqlDelete(Cobol::ExecSqlStatement*)");
  }
  if (is("INSERT")) {
    return generateTableStatement(statement, getKeyword(statement, "INTO"), "ZarvoSqlInsert",
                                  "Clip* generateSqlInsert(Cobol::ExecSqlStatement*)");
  }
  if (is("UPDATE")) {
    return generateTableStatement(statement, 0, "ZarvoSqlUpdate",
                                  "Clip* generateSqlUpdate(Cobol::ExecSqlStatement*)");
  }
  if (is("SELECT")) return generateSqlSelect(statement);
  for (const char* word : {"COMMIT", "CREATE", "DROP", "GRANT", "REVOKE", "ROLLBACK"}) {
    if (is(word)) return generateSqlStatement(statement);
  }
  // Cursors have no plug-in calls: a program that uses them is stopped
  // rather than run without its cursor statements.
  for (const char* word : {"DECLARE", "OPEN", "CLOSE", "FETCH"}) {
    if (is(word)) return unimplemented(statement, "Clip* c(Cobol::ExecSqlStatement*)");
  }
  return unimplemented(first, "Clip* c(Cobol::ExecSqlStatement*)");
}

Clip* c(Cobol::ProcedureExecSqlStatement* statement) {
  if (!doEmbeddedSql || statement->getExecSqlStatement() == nullptr) return new CDummyBody;
  return c(statement->getExecSqlStatement());
}

Clip* sqlStatement(Cobol::ProcedureStatement* statement) {
  if (statement->getClassNumber() != Cobol::ProcedureExecSqlStatement::classNumber) return nullptr;
  return c(static_cast<Cobol::ProcedureExecSqlStatement*>(statement));
}
