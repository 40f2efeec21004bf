// FREE, ALLOCATE, INVOKE, RAISE, RESUME and VALIDATE. Of their verbs
// only FREE is reserved as a verb in a dialect the compiler selects (the
// HP-3000 one); the other parsers wait for a table that makes their
// words verbs. Each is read after its verb and always gives its node,
// with what it could read.

#include "cobolmodule.h"
#include "cobolparser.h"

namespace {

// Data identifiers while they come, at least one: its absence is
// reported with what.
template <class Add>
void identifierList(CobolParser& parser, const char* what, Add add) {
  Cobol::DataIdentifier* id = parser.parseDataIdentifier();
  if (id == nullptr) parser.expected(what);
  for (; id != nullptr; id = parser.parseDataIdentifier()) add(id);
}

}  // namespace

Cobol::FreeStatement* CobolParser::parseFreeStatement() {
  auto* statement = new Cobol::FreeStatement;
  identifierList(*this, "pointer name",
                 [statement](Cobol::DataIdentifier* id) { statement->addPointers(id); });
  return statement;
}

Cobol::ValidateStatement* CobolParser::parseValidateStatement() {
  auto* statement = new Cobol::ValidateStatement;
  identifierList(*this, "identifier",
                 [statement](Cobol::DataIdentifier* id) { statement->addIds(id); });
  return statement;
}

Cobol::AllocateStatement* CobolParser::parseAllocateStatement() {
  auto* statement = new Cobol::AllocateStatement;
  // n CHARACTERS, or else an item to allocate read again from the start.
  const ParserState afterVerb = getParserState();
  Cobol::Expression* characters = arithmeticExpression();
  if (characters != nullptr && optionalReserved("CHARACTERS") != nullptr) {
    statement->setCharacters(characters);
  } else {
    TreeNode::deleteTree(characters);
    setParserState(afterVerb);
    if (statement->setDataName(parseDataIdentifier()) == nullptr) expected("data name");
  }
  if (requiredReserved("RETURNING") != nullptr &&
      statement->setReturning(parseDataIdentifier()) == nullptr) {
    expected("pointer name");
  }
  return statement;
}

Cobol::InvokeStatement* CobolParser::parseInvokeStatement() {
  auto* statement = new Cobol::InvokeStatement;
  if (statement->setObj(parseDataIdentifier()) == nullptr) expected("object name");
  if (statement->setCallee(parseIdOrLiteral()) == nullptr) expected("program name");
  const bool usingWritten = optionalReserved("USING") != nullptr;
  Cobol::ActualParameter* parameter = parseActualParameter();
  if (parameter == nullptr && usingWritten) expected("call parameter");
  for (; parameter != nullptr; parameter = parseActualParameter()) {
    statement->addUsingParms(parameter);
  }
  if (optionalReserved("RETURNING") != nullptr &&
      statement->setReturning(parseDataIdentifier()) == nullptr) {
    expected("data identifier");
  }
  return statement;
}

Cobol::RaiseStatement* CobolParser::parseRaiseStatement() {
  auto* statement = new Cobol::RaiseStatement;
  if (statement->setRaisedException(parseException()) == nullptr) expected("exception");
  return statement;
}

Cobol::ResumeStatement* CobolParser::parseResumeStatement() {
  auto* statement = new Cobol::ResumeStatement;
  if (optionalReserved("NEXT") != nullptr) {
    // STATEMENT is no word of the reserved-word table, so this always
    // reports it missing.
    requiredReserved("STATEMENT");
  } else if (statement->setFrom(parseCodeIdentifier()) == nullptr) {
    expected("procedure name");
  }
  return statement;
}
