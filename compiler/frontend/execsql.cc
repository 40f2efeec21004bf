// EXEC SQL ... END-EXEC, after the word EXEC: WHENEVER and CONNECT get
// nodes of their own; any other statement is kept as its list of SQL
// tokens, in which host variables (":" and a data name) are resolved
// against the data division. The SQL itself is not checked; the SQL
// plug-in gets it at run time.
//
// Without the SQL plug-in every statement is reported and passed over up
// to its END-EXEC.

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "operands.h"
#include "settings.h"

using operands::giveBack;
using operands::hasClass;
using operands::stamped;

namespace {

// A copy of a procedure name, in the same place of the source.
Cobol::CodeIdentifier* copyOf(const Cobol::CodeIdentifier* name) {
  auto* copy = new Cobol::CodeIdentifier;
  copy->setName(name->getName());
  copy->setQualifier(name->getQualifier());
  copy->sourceFile = name->sourceFile;
  copy->line = name->line;
  copy->column = name->column;
  copy->endLine = name->endLine;
  copy->endColumn = name->endColumn;
  return copy;
}

// The GO TO that a WHENEVER in force adds to a statement: it owns its own
// copy of the target, so that each target lies in the tree once per
// statement that jumps to it. Null when no GO TO is in force.
Cobol::GoToStatement* convertWhenever(const Cobol::CodeIdentifier* target) {
  if (target == nullptr) return nullptr;
  auto* go = new Cobol::GoToStatement;
  go->setDst(copyOf(target));
  return go;
}

template <class Token>
Token* simpleToken(CobolParser& parser, const char* text, const ParserState& start) {
  if (text == nullptr) return nullptr;
  auto* token = new Token;
  token->setName(text);
  return stamped(parser, token, start);
}

}  // namespace

// ---------------------------------------------------------------------
// The statements

Cobol::ExecSqlStatement* CobolParser::parseExecSqlStatement() {
  const ParserState start = getParserState();
  if (optionalId("SQL") == nullptr) return nullptr;
  if (!doEmbeddedSql) {
    printError("Embedded SQL not enabled.");
    for (Text skipped; optionalSqlId("END-EXEC") == nullptr; skipped.clear()) {
      if (!getSqlToken(skipped)) break;
    }
    inSql = false;
    return new Cobol::ExecSqlStatement;
  }
  hasEmbeddedSql = true;
  inSql = true;
  Cobol::ExecSqlStatement* statement = parseSqlWheneverStatement();
  if (statement == nullptr) statement = parseSqlConnectStatement();
  if (statement == nullptr) statement = genericSqlStatement();
  inSql = false;
  requiredId("END-EXEC");
  return stamped(*this, statement, start);
}

Cobol::ExecSqlStatement* CobolParser::genericSqlStatement() {
  auto* statement = new Cobol::ExecSqlStatement;
  for (;;) {
    // END-EXEC stays unread for the caller.
    const ParserState here = getParserState();
    if (optionalSqlId("END-EXEC") != nullptr) {
      setParserState(here);
      break;
    }
    if (Cobol::SqlToken* token = parseSqlToken()) {
      statement->addTokens(token);
      continue;
    }
    // The character that starts no token is shown as it stands; reading
    // it as a COBOL token first could take it away unrecorded.
    const int c = peekFormatted();
    if (c < 0) break;
    const char shown[2] = {static_cast<char>(c), 0};
    printError("Expected %s, found '%s'", "sql token", shown);
    Text skipped;
    if (!getSqlToken(skipped)) break;
    whiteSpace();
  }
  statement->setWheneverError(convertWhenever(sqlWheneverError));
  statement->setWheneverWarning(convertWhenever(sqlWheneverWarning));
  statement->setWheneverNotFound(convertWhenever(sqlWheneverNotFound));
  return statement;
}

Cobol::ExecSqlStatement* CobolParser::parseExecStatement() {
  // Recovery inside the statement stops at its END-EXEC.
  ReservedRecovery untilEnd(this, "END-EXEC");
  return parseExecSqlStatement();
}

Cobol::ProcedureExecSqlStatement* CobolParser::parseProcedureExecSqlStatement() {
  const ParserState start = getParserState();
  Cobol::ExecSqlStatement* sql = parseExecSqlStatement();
  if (sql == nullptr) return nullptr;
  auto* statement = new Cobol::ProcedureExecSqlStatement;
  statement->setExecSqlStatement(sql);
  return stamped(*this, statement, start);
}

Cobol::SqlWheneverStatement* CobolParser::parseSqlWheneverStatement() {
  const ParserState start = getParserState();
  if (optionalSqlId("WHENEVER") == nullptr) return nullptr;
  const char* kind = nullptr;
  Cobol::CodeIdentifier** inForce = nullptr;
  if (optionalSqlId("SQLERROR") != nullptr) {
    kind = "SQLERROR";
    inForce = &sqlWheneverError;
  } else if (optionalSqlId("SQLWARNING") != nullptr) {
    kind = "SQLWARNING";
    inForce = &sqlWheneverWarning;
  } else if (optionalSqlId("NOT") != nullptr) {
    requiredSqlId("FOUND");
    kind = "NOT FOUND";
    inForce = &sqlWheneverNotFound;
  } else {
    expected("SQLERROR or NOT FOUND");
    return stamped(*this, new Cobol::SqlWheneverStatement, start);
  }
  Cobol::SqlWheneverStatement* statement = nullptr;
  const Cobol::CodeIdentifier* target = nullptr;
  if (optionalSqlId("CONTINUE") != nullptr) {
    statement = new Cobol::SqlWheneverContinue;
  } else if (sqlGoToFollows()) {
    auto* go = new Cobol::SqlWheneverGoto;
    target = go->setDst(sqlHostCodeIdentifier());
    if (target == nullptr) expected("code identifier");
    statement = go;
  } else {
    expected("CONTINUE or GO TO");
    return stamped(*this, new Cobol::SqlWheneverStatement, start);
  }
  statement->setKind(kind);
  // The state keeps its own copy: the statement node may be freed long
  // before the WHENEVER ends, as in the data division.
  TreeNode::deleteTree(*inForce);
  *inForce = target != nullptr ? copyOf(target) : nullptr;
  return stamped(*this, statement, start);
}

bool CobolParser::sqlGoToFollows() {
  if (optionalSqlId("GOTO") != nullptr) return true;
  if (optionalSqlId("GO") == nullptr) return false;
  requiredSqlId("TO");
  return true;
}

Cobol::SqlConnectStatement* CobolParser::parseSqlConnectStatement() {
  const ParserState start = getParserState();
  if (optionalSqlId("CONNECT") == nullptr) return nullptr;
  auto* connect = new Cobol::SqlConnectStatement;
  // Each part in turn; a missing one ends the statement.
  auto part = [this](const char* what) {
    const ParserState here = getParserState();
    const bool atEnd = optionalSqlId("END-EXEC") != nullptr;
    setParserState(here);
    Cobol::SqlToken* token = atEnd ? nullptr : parseSqlToken();
    if (token == nullptr) expected(what);
    return token;
  };
  if (connect->setUserId(part("user id")) == nullptr) return stamped(*this, connect, start);
  if (requiredSqlId("IDENTIFIED") == nullptr) return stamped(*this, connect, start);
  optionalSqlId("BY");
  if (connect->setPassWord(part("password")) == nullptr) return stamped(*this, connect, start);
  if (requiredSqlId("TO") == nullptr) return stamped(*this, connect, start);
  if (connect->setDataBase(part("data base")) == nullptr) return stamped(*this, connect, start);
  if (requiredSqlId("TYPE") != nullptr) connect->setDataBaseType(part("data base type"));
  return stamped(*this, connect, start);
}

// ---------------------------------------------------------------------
// Tokens

Cobol::SqlToken* CobolParser::parseSqlToken() {
  if (Cobol::SqlToken* token = parseSqlHostVariable()) return token;
  if (Cobol::SqlToken* token = parseSqlId()) return token;
  if (Cobol::SqlToken* token = parseSqlStringLiteral()) return token;
  if (Cobol::SqlToken* token = parseSqlHexLiteral()) return token;
  if (Cobol::SqlToken* token = parseSqlNumericLiteral()) return token;
  return parseSqlOperator();
}

Cobol::SqlId* CobolParser::parseSqlId() {
  const ParserState start = getParserState();
  return simpleToken<Cobol::SqlId>(*this, sqlId(), start);
}

Cobol::SqlOperator* CobolParser::parseSqlOperator() {
  const ParserState start = getParserState();
  return simpleToken<Cobol::SqlOperator>(*this, sqlOp(), start);
}

Cobol::SqlStringLiteral* CobolParser::parseSqlStringLiteral() {
  const ParserState start = getParserState();
  return simpleToken<Cobol::SqlStringLiteral>(*this, sqlStringLiteral(), start);
}

Cobol::SqlHexLiteral* CobolParser::parseSqlHexLiteral() {
  const ParserState start = getParserState();
  return simpleToken<Cobol::SqlHexLiteral>(*this, sqlHexadecimalLiteral(), start);
}

Cobol::SqlNumericLiteral* CobolParser::parseSqlNumericLiteral() {
  const ParserState start = getParserState();
  return simpleToken<Cobol::SqlNumericLiteral>(*this, sqlNumericLiteral(), start);
}

// ---------------------------------------------------------------------
// Host variables and procedure names

Cobol::SqlHostVariable* CobolParser::parseSqlHostVariable() {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* variable = sqlHostDataIdentifier();
  if (variable == nullptr) return nullptr;
  auto* host = new Cobol::SqlHostVariable;
  host->setVariable(variable);
  // :A :B and :A INDICATOR :B both give A with its indicator B.
  const ParserState afterVariable = getParserState();
  optionalSqlId("INDICATOR");
  if (Cobol::DataIdentifier* indicator = sqlHostDataIdentifier()) {
    host->setIndicator(indicator);
  } else {
    setParserState(afterVariable);
  }
  return stamped(*this, host, start);
}

Cobol::DataReference* CobolParser::sqlHostDataReference() {
  const ParserState start = getParserState();
  if (optionalSqlOp(":") == nullptr) return nullptr;
  const ParserState nameStart = getParserState();
  const char* first = dataName();
  if (first == nullptr) return giveBack(*this, start);
  // Written outermost first: :A.B.C is C IN B IN A.
  TextList written;
  written.add(first);
  while (optionalSqlOp(".") != nullptr) {
    const char* next = dataName();
    if (next == nullptr) {
      expected("qualified name");
      return giveBack(*this, start);
    }
    written.add(next);
  }
  TextList names;
  for (int i = written.size() - 1; i >= 0; --i) names.add(written[i]);
  Cobol::DataReference* reference = lookupDataReference(names, nameStart);
  if (reference == nullptr) return giveBack(*this, start);
  return stamped(*this, reference, start);
}

Cobol::DataIdentifier* CobolParser::sqlHostDataIdentifier() {
  const ParserState start = getParserState();
  Cobol::DataReference* reference = sqlHostDataReference();
  if (reference == nullptr) return nullptr;
  // A condition name and the like are no host variables.
  if (!hasClass(reference, Cobol::DataIdentifier::classNumber)) {
    return giveBack(*this, start, reference);
  }
  auto* identifier = static_cast<Cobol::DataIdentifier*>(reference);
  // An item in a table takes its subscripts right after the name.
  for (SyntaxNode* node = identifier->ref;
       node != nullptr &&
       static_cast<Cobol::CobolNode*>(node)->isKindOf(Cobol::DataLevel::classNumber);
       node = node->getParent()) {
    if (static_cast<Cobol::DataLevel*>(node)->occurs != nullptr) {
      identifier->setSubscripts(parseSubscripts());
      break;
    }
  }
  return stamped(*this, identifier, start);
}

Cobol::CodeIdentifier* CobolParser::sqlHostCodeIdentifier() {
  const ParserState start = getParserState();
  auto procedureWord = [this]() {
    const char* word = dataName();
    return word != nullptr ? word : unsignedIntegerLiteral();
  };
  const char* name = procedureWord();
  if (name == nullptr) return nullptr;
  auto* identifier = new Cobol::CodeIdentifier;
  identifier->setName(name);
  if (optionalSqlId("IN") != nullptr || optionalSqlId("OF") != nullptr) {
    const char* section = procedureWord();
    if (section != nullptr) {
      identifier->setQualifier(section);
    } else {
      expected("section name");
    }
  }
  return stamped(*this, identifier, start);
}
