// The statements that change the flow of control or bound a program's
// procedures: ALTER, CALL, CANCEL, CONTINUE, ENTRY, EVALUATE, EXIT,
// GO TO, GOBACK, IF, NEXT SENTENCE, PERFORM, STOP and USE. Procedure
// names are kept as written; they are resolved when the procedure
// division is complete.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datacategory.h"
#include "formalitems.h"
#include "generic.h"
#include "operands.h"
#include "settings.h"

using namespace operands;

namespace {

bool reserved(CobolParser& parser, const char* word) {
  return parser.optionalReserved(word) != nullptr;
}

// The statement list of a branch or phrase, reported as missing with
// what when there is none.
Cobol::ImperativeStatement* statementList(CobolParser& parser, const char* what) {
  Cobol::ImperativeStatement* list = parser.parseImperativeStatement();
  if (list == nullptr) parser.expected(what);
  return list;
}

// After PERFORM's procedures, a word that names nothing and no TIMES
// after it is the next statement's misspelt verb, not a count.
bool misspeltVerbAfterProcedures(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  const char* word = parser.dataName();
  const bool misspelt =
      word != nullptr && parser.findSymbol(Text(word)) == nullptr && parser.optionalReserved("TIMES") == nullptr;
  parser.setParserState(start);
  return misspelt;
}

// After GO TO's procedure, a word like a verb (resemblesAVerb) is the
// next statement's misspelt verb, unless DEPENDING ends the run of
// procedure names that it starts. Consumes nothing.
bool misspeltVerbAfterGoTo(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  const char* word = parser.dataName();
  bool misspelt = word != nullptr && CobolParser::resemblesAVerb(word);
  if (misspelt) {
    while (parser.dataName() != nullptr || parser.unsignedIntegerLiteral() != nullptr || qualifierFollows(parser)) {
    }
    misspelt = !reserved(parser, "DEPENDING");
  }
  parser.setParserState(start);
  return misspelt;
}

// EXIT PROGRAM, METHOD or FUNCTION with an optional RAISING phrase.
template <class Exit>
Exit* exitRaising(CobolParser& parser) {
  Exit* exit = new Exit;
  if (reserved(parser, "RAISING") && exit->setRaising(parser.parseException()) == nullptr) {
    parser.expected("exception name");
  }
  return exit;
}

// The item CALL ... RETURNING stores the called program's result in. The
// result is a number, which a numeric item holds (an index, RETURN-CODE
// and TALLY too); characters, an edited item or the characters a
// reference modification selects are an error at the item. An item whose
// storage is not known is not judged.
void checkCallResultItem(CobolParser& parser, const Cobol::DataReference* item) {
  if (item == nullptr || !item->isKindOf(Cobol::DataIdentifier::classNumber)) return;
  const auto* identifier = static_cast<const Cobol::DataIdentifier*>(item);
  const Cobol::DataInfo* info = declaredItemInfo(identifier);
  if (info == nullptr) return;
  const bool number = info->category == categoryNumeric || info->isBinary != 0 || info->isReal != 0;
  if (number && identifier->getSubstring() == nullptr) return;
  parser.printErrorAt(parser.stateAt(identifier),
                      "The RETURNING item %s of CALL must be a numeric item: the called program returns a number",
                      identifier->getName() != nullptr ? identifier->getName() : "");
}

// A literal passed BY REFERENCE, as programs written for other compilers
// pass one, is warned of at the literal: COBOL 85 passes items only. The
// called program gets a copy of it. HP-3000 intrinsics take literals as
// their dialect passes them.
void warnOfLiteralsByReference(CobolParser& parser, const Cobol::CallStatement* call) {
  if (!wantWarnings || call->getIntrinsic3000()) return;
  int kind = 1;  // BY REFERENCE until a BY phrase says otherwise
  for (const Cobol::ActualParameter* parameter : call->getUsingParms()) {
    if (parameter->getKind() != 0) kind = parameter->getKind();
    const Cobol::CobolNode* value = parameter->getValue();
    if (kind != 1 || parameter->getBy3000Value() || value == nullptr || !value->isKindOf(Cobol::Literal::classNumber)) {
      continue;
    }
    parser.printWarningAt(parser.stateAt(value),
                          "A literal passed BY REFERENCE is not COBOL 85: the called program gets a copy of it");
  }
}

}  // namespace

Cobol::AlterProcedure* CobolParser::parseAlterProcedure() {
  const ParserState start = getParserState();
  Cobol::CodeIdentifier* altered = parseCodeIdentifier();
  if (altered == nullptr) return nullptr;
  Cobol::AlterProcedure* clause = new Cobol::AlterProcedure;
  clause->setProc1(altered);
  if (requiredReserved("TO") == nullptr) return stamped(*this, clause, start);
  if (optionalId("PROCEED") != nullptr && requiredReserved("TO") == nullptr) {
    return stamped(*this, clause, start);
  }
  if (clause->setProc2(parseCodeIdentifier()) == nullptr) expected("procedure name");
  return stamped(*this, clause, start);
}

Cobol::AlterStatement* CobolParser::parseAlterStatement() {
  if (wantWarnings) printWarning("The ALTER statement is obsolete");
  Cobol::AlterStatement* alter = new Cobol::AlterStatement;
  while (Cobol::AlterProcedure* clause = parseAlterProcedure()) alter->addAlters(clause);
  if (alter->alters.empty()) expected("procedure name");
  return alter;
}

Cobol::CallStatement* CobolParser::parseCallStatement() {
  ReservedRecovery terminatorGuard(this, "END-CALL");
  Cobol::CallStatement* call = new Cobol::CallStatement;
  if ((dialect & 4) != 0 && reserved(*this, "INTRINSIC")) call->intrinsic3000 = 1;
  if (call->setCallee(parseIdOrLiteral()) == nullptr) expected("program name");
  if (reserved(*this, "AS")) {
    Cobol::AlphanumericLiteral* prototype = parseAlphanumericLiteral();
    if (prototype == nullptr) {
      expected("alphanumeric literal");
    } else {
      call->setProtoType(prototype->name);
      TreeNode::deleteTree(prototype);
    }
  }
  if (reserved(*this, "USING")) {
    while (Cobol::ActualParameter* parameter = parseActualParameter()) {
      call->addUsingParms(parameter);
    }
    if (call->usingParms.empty()) expected("call parameter");
    warnOfLiteralsByReference(*this, call);
  }
  // Both may be written; the later one is the one kept.
  if (reserved(*this, "RETURNING")) {
    Cobol::DataReference* item = idOrSpecialRegister();
    if (item == nullptr) expected("data identifier");
    TreeNode::deleteTree(call->returning);
    call->returning = nullptr;
    call->setReturning(item);
  }
  if (reserved(*this, "GIVING")) {
    Cobol::DataReference* item = parseDataIdentifier();
    if (item == nullptr) expected("data identifier");
    TreeNode::deleteTree(call->returning);
    call->returning = nullptr;
    call->setReturning(item);
  }
  checkCallResultItem(*this, call->returning);
  if (call->setOnException(parseOnException()) == nullptr) call->setOnOverflow(parseOnOverflow());
  optionalEndWord("END-CALL");
  return call;
}

Cobol::CancelStatement* CobolParser::parseCancelStatement() {
  Cobol::CancelStatement* cancel = new Cobol::CancelStatement;
  for (;;) {
    const ParserState targetStart = getParserState();
    Cobol::CobolNode* target = parseIdOrLiteral();
    if (target == nullptr) target = parseProgramIdentifier();
    if (target == nullptr) break;
    cancel->addTarget(target);
    // A program is named by a data item or a literal; a function's value
    // names none.
    if (target->isKindOf(Cobol::FunctionCall::classNumber)) {
      printErrorAt(targetStart, "CANCEL names a program by a data item or a literal, not by a function");
    }
  }
  if (cancel->target.empty()) expected("program name");
  return cancel;
}

Cobol::ContinueStatement* CobolParser::parseContinueStatement() {
  return new Cobol::ContinueStatement;
}

Cobol::GobackStatement* CobolParser::parseGobackStatement() { return new Cobol::GobackStatement; }

Cobol::EntryStatement* CobolParser::parseEntryStatement() {
  Cobol::EntryStatement* entry = new Cobol::EntryStatement;
  Cobol::AlphanumericLiteral* name = parseAlphanumericLiteral();
  if (name == nullptr) {
    expected("entry point name");
  } else {
    entry->setName(name->name);
    TreeNode::deleteTree(name);
  }
  if (reserved(*this, "USING")) {
    while (Cobol::FormalParameter* parameter = parseFormalParameter()) {
      entry->addUsingParms(parameter);
    }
    if (entry->usingParms.empty()) expected("formal parameter");
    checkUsingItems(*this, entry->usingParms);
  }
  return entry;
}

Cobol::EvaluateObject* CobolParser::parseEvaluateObject() {
  const ParserState start = getParserState();
  if (reserved(*this, "ANY")) return stamped(*this, new Cobol::EvaluateObjectAny, start);
  if (const char* op = binaryRelationalOperator()) {
    Cobol::EvaluateObjectPartialExpression* partial = new Cobol::EvaluateObjectPartialExpression;
    partial->setOp(op);
    if (partial->setRight(arithmeticExpression()) == nullptr) expected("expression");
    return stamped(*this, partial, start);
  }
  // NOT before a condition negates its first simple condition, as in
  // IF: the whole condition is the object. Only before an identifier, a
  // literal or an arithmetic expression does NOT negate the object.
  bool negate = false;
  if (reserved(*this, "NOT")) {
    setParserState(start);
    if (Cobol::Expression* condition = conditionalExpression()) {
      Cobol::EvaluateObjectExpression* object = new Cobol::EvaluateObjectExpression;
      object->setExpression(condition);
      return stamped(*this, object, start);
    }
    setParserState(start);
    negate = reserved(*this, "NOT");
  }
  Cobol::Expression* expression = parseExpression();
  if (expression == nullptr) expected("expression");
  if (thruFollows(*this)) {
    Cobol::EvaluateObjectRange* range = new Cobol::EvaluateObjectRange;
    range->negate = negate ? 1 : 0;
    range->setFrom(expression);
    if (range->setTo(arithmeticExpression()) == nullptr) expected("expression");
    return stamped(*this, range, start);
  }
  Cobol::EvaluateObjectExpression* object = new Cobol::EvaluateObjectExpression;
  object->negate = negate ? 1 : 0;
  object->setExpression(expression);
  return stamped(*this, object, start);
}

Cobol::EvaluateWhen* CobolParser::parseEvaluateWhen() {
  const ParserState start = getParserState();
  if (!reserved(*this, "WHEN")) return nullptr;
  if (reserved(*this, "OTHER")) return giveBack(*this, start);
  Cobol::EvaluateWhen* when = new Cobol::EvaluateWhen;
  do {
    when->addObjects(parseEvaluateObject());
  } while (reserved(*this, "ALSO"));
  // Null when the next WHEN follows at once: the two share the next list.
  when->setStatement(parseImperativeStatement());
  return stamped(*this, when, start);
}

Cobol::EvaluateStatement* CobolParser::parseEvaluateStatement() {
  ReservedRecovery terminatorGuard(this, "END-EVALUATE");
  Cobol::EvaluateStatement* evaluate = new Cobol::EvaluateStatement;
  do {
    if (Cobol::Expression* subject = parseExpression()) {
      evaluate->addSubjects(subject);
    } else {
      expected("selection subject");
    }
  } while (reserved(*this, "ALSO"));
  while (Cobol::EvaluateWhen* when = parseEvaluateWhen()) evaluate->addWhens(when);
  if (reserved(*this, "WHEN")) {
    if (requiredReserved("OTHER") != nullptr) {
      evaluate->setOther(statementList(*this, "imperative statement"));
    }
  } else if (evaluate->whens.empty()) {
    expected("WHEN");
  }
  optionalEndWord("END-EVALUATE");
  return evaluate;
}

Cobol::ExitStatement* CobolParser::parseExitStatement() {
  if (optionalId("PARAGRAPH") != nullptr) return new Cobol::ExitParagraphStatement;
  if (reserved(*this, "SECTION")) return new Cobol::ExitSectionStatement;
  if (reserved(*this, "PROGRAM")) return exitRaising<Cobol::ExitProgramStatement>(*this);
  if (reserved(*this, "METHOD")) return exitRaising<Cobol::ExitMethodStatement>(*this);
  if (reserved(*this, "FUNCTION")) return exitRaising<Cobol::ExitFunctionStatement>(*this);
  if (reserved(*this, "PERFORM")) {
    Cobol::ExitPerformStatement* exit = new Cobol::ExitPerformStatement;
    if (optionalId("CYCLE") != nullptr) exit->cycle = 1;
    return exit;
  }
  return new Cobol::ExitStatement;
}

Cobol::GoStatement* CobolParser::parseGoStatement() {
  optionalReserved("TO");
  Cobol::CodeIdentifier* first = parseCodeIdentifier();
  if (first == nullptr) {
    if (wantWarnings) printWarning("GO TO without a code label is obsolete");
    return new Cobol::GoToStatement;
  }
  // A header after a missing period ends the sentence, not the list.
  // So does the next statement's misspelt verb.
  Cobol::CodeIdentifier* second =
      headerAfterMissingPeriod() || misspeltVerbAfterGoTo(*this) ? nullptr : parseCodeIdentifier();
  if (second == nullptr && !reserved(*this, "DEPENDING")) {
    Cobol::GoToStatement* go = new Cobol::GoToStatement;
    go->setDst(first);
    return go;
  }
  Cobol::GoToDependingStatement* go = new Cobol::GoToDependingStatement;
  go->addDsts(first);
  if (second != nullptr) {
    for (Cobol::CodeIdentifier* next = second; next != nullptr; next = parseCodeIdentifier()) {
      go->addDsts(next);
    }
    if (requiredReserved("DEPENDING") == nullptr) return go;
    optionalReserved("ON");
    if (go->setDependingOn(idOrSpecialRegister()) == nullptr) expected("data reference");
  } else {
    optionalReserved("ON");
    if (go->setDependingOn(parseDataIdentifier()) == nullptr) expected("data reference");
  }
  return go;
}

Cobol::IfStatement* CobolParser::parseIfStatement() {
  ReservedRecovery terminatorGuard(this, "END-IF");
  Cobol::IfStatement* statement = new Cobol::IfStatement;
  if (statement->setExpression(conditionalExpression()) == nullptr) {
    expected("conditional expression");
  }
  optionalReserved("THEN");
  {
    ReservedRecovery elseGuard(this, "ELSE");
    statement->setThenStatement(statementList(*this, "statement or NEXT SENTENCE"));
  }
  if (reserved(*this, "ELSE")) {
    statement->setElseStatement(statementList(*this, "statement or NEXT SENTENCE"));
  }
  if (optionalEndWord("END-IF") != nullptr) warnOfNextSentence(statement, "END-IF");
  return statement;
}

void CobolParser::warnOfNextSentence(const Cobol::ProcedureStatement* statement, const char* terminator) {
  if (!wantWarnings) return;
  const int next = Cobol::NextSentenceStatement::classNumber;
  for (const SyntaxNode* node = statement->getNextDeepLimited(statement, next); node != nullptr;
       node = node->getNextDeepLimited(statement, next)) {
    if (!nextSentencesWarned.insert(node).second) continue;
    printWarningAt(stateAt(node), "NEXT SENTENCE before %s is not COBOL 85: it goes on after the next period, past %s",
                   terminator, terminator);
  }
}

Cobol::NextSentenceStatement* CobolParser::parseNextSentenceStatement() {
  // NEXT alone is most often the rest of a statement that went wrong
  // before it (READ with a bad file name, say): it is reported as such.
  if (!reserved(*this, "SENTENCE")) expected("SENTENCE");
  return new Cobol::NextSentenceStatement;
}

Cobol::Varying* CobolParser::parseVarying() {
  const ParserState start = getParserState();
  Cobol::Varying* varying = new Cobol::Varying;
  Cobol::DataReference* item = parseDataIdentifier();
  if (item == nullptr) item = parseIndexIdentifier();
  if (varying->setId(item) == nullptr) expected("data reference");
  if (requiredReserved("FROM") == nullptr) return stamped(*this, varying, start);
  Cobol::Expression* from = arithmeticExpression();
  if (from == nullptr) from = parseIndexIdentifier();
  if (varying->setFrom(from) == nullptr) expected("Expression");
  if (requiredReserved("BY") == nullptr) return stamped(*this, varying, start);
  if (varying->setBy(arithmeticExpression()) == nullptr) expected("Expression");
  if (requiredReserved("UNTIL") == nullptr) return stamped(*this, varying, start);
  if (varying->setUntil(conditionalExpression()) == nullptr) expected("Expression");
  return stamped(*this, varying, start);
}

namespace {

// The loop control of PERFORM after the procedures: a test phrase, then
// UNTIL or VARYING with its AFTER clauses.
void loopControl(CobolParser& parser, Cobol::PerformStatement* perform) {
  bool test = false;
  if (reserved(parser, "WITH")) {
    test = parser.requiredReserved("TEST") != nullptr;
  } else {
    test = reserved(parser, "TEST");
  }
  if (test) {
    if (reserved(parser, "AFTER")) {
      perform->testAfter = 1;
    } else if (!reserved(parser, "BEFORE")) {
      parser.expected("AFTER or BEFORE");
    }
  }
  if (reserved(parser, "UNTIL")) {
    if (perform->setUntil(parser.conditionalExpression()) == nullptr) parser.expected("condition");
  } else if (reserved(parser, "VARYING")) {
    do {
      Cobol::Varying* clause = parser.parseVarying();
      perform->addVarying(clause);
    } while (reserved(parser, "AFTER"));
  } else if (test) {
    parser.expected("VARYING or UNTIL");
  }
}

}  // namespace

Cobol::PerformStatement* CobolParser::parsePerformStatement() {
  Cobol::PerformStatement* perform = new Cobol::PerformStatement;
  const ParserState start = getParserState();
  if (Cobol::CodeRange* range = parseCodeRange()) {
    // A count or a subscripted item read as a procedure name.
    const ParserState afterRange = getParserState();
    const bool misread = reserved(*this, "TIMES") || optionalOp("(") != nullptr;
    if (misread) {
      giveBack(*this, start, range);
    } else {
      setParserState(afterRange);
      perform->setProcedure(range);
      if (misspeltVerbAfterProcedures(*this)) return perform;
    }
  }
  if (perform->setTimes(parseIdOrLiteral()) != nullptr) {
    requiredReserved("TIMES");
  } else {
    loopControl(*this, perform);
  }
  if (perform->procedure != nullptr) return perform;
  ReservedRecovery terminatorGuard(this, "END-PERFORM");
  perform->setInlineStatement(statementList(*this, "Statement to be performed"));
  requiredEndWord("END-PERFORM");
  return perform;
}

Cobol::StopStatement* CobolParser::parseStopStatement() {
  Cobol::StopStatement* stop = new Cobol::StopStatement;
  if (stop->setStopLiteral(parseLiteral()) != nullptr) return stop;
  if (requiredReserved("RUN") == nullptr) return stop;
  const bool with = reserved(*this, "WITH");
  bool status = false;
  if (reserved(*this, "ERROR")) {
    stop->errorStatus = 1;
    status = true;
  } else if (optionalId("NORMAL") != nullptr) {
    stop->normalStatus = 1;
    status = true;
  } else if (with) {
    expected("NORMAL or ERROR");
  }
  // WITH NORMAL STATUS and WITH ERROR STATUS need no operand.
  if (status) {
    const bool statusWord = reserved(*this, "STATUS");
    if (stop->setStatus(parseIdOrLiteral()) == nullptr && !statusWord) expected("STATUS, identifier or literal");
  }
  return stop;
}

namespace {

// USE [GLOBAL] AFTER EXCEPTION with a class, an interface or exception
// names; null, with the position given back, when none follows.
Cobol::UseException* useException(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  if (!reserved(parser, "EXCEPTION")) return nullptr;
  Cobol::UseException* use = new Cobol::UseException;
  if (Cobol::ClassIdentifier* type = parser.parseClassIdentifier()) {
    use->addIds(type);
  } else if (Cobol::InterfaceIdentifier* interface = parser.parseInterfaceIdentifier()) {
    use->addIds(interface);
  } else {
    while (Cobol::ExceptionName* name = parser.parseExceptionName()) use->addIds(name);
  }
  if (use->ids.empty()) return giveBack(parser, start, use);
  return use;
}

Cobol::UseFileException* useFileException(CobolParser& parser, bool global) {
  Cobol::UseFileException* use = new Cobol::UseFileException;
  reserved(parser, "STANDARD");
  use->global = global ? 1 : 0;
  const char* type = parser.optionalReserved("EXCEPTION");
  if (type == nullptr) type = parser.optionalReserved("ERROR");
  if (type == nullptr) {
    parser.expected("EXCEPTION or ERROR");
  } else {
    use->setUseType(type);
  }
  reserved(parser, "PROCEDURE");
  reserved(parser, "ON");
  static const struct {
    const char* word;
    unsigned char mode;
  } modes[] = {{"INPUT", 1}, {"OUTPUT", 2}, {"I-O", 4}, {"EXTEND", 8}};
  for (const auto& mode : modes) {
    if (reserved(parser, mode.word)) {
      use->onOpenMode = mode.mode;
      return use;
    }
  }
  const bool any = parser.readFileList([&parser] { return parser.parseFileIdentifier(); },
                                       [use](Cobol::FileIdentifier* file) { use->addOnFiles(file); });
  if (!any) parser.expected("file name or open mode");
  return use;
}

}  // namespace

Cobol::UseStatement* CobolParser::parseUseStatement() {
  const bool global = reserved(*this, "GLOBAL");
  if (reserved(*this, "BEFORE")) {
    if (requiredReserved("REPORTING") == nullptr) return new Cobol::UseStatement;
    Cobol::UseReporting* use = new Cobol::UseReporting;
    use->global = global ? 1 : 0;
    if (use->setReporting(parseDataIdentifier()) == nullptr) expected("identifier");
    return use;
  }
  if (reserved(*this, "FOR")) {
    if (!reserved(*this, "DEBUGGING")) {
      expected("DEBUGGING");
      return new Cobol::UseStatement;
    }
    printWarning("USE FOR DEBUGGING is obsolete and ignored");
    // Not supported: the rest of the sentence is passed over, its period
    // left for the sentence.
    skipToPeriod();
    return new Cobol::UseDebugging;
  }
  reserved(*this, "AFTER");
  if (!global) {
    if (Cobol::UseException* use = useException(*this)) return use;
  }
  return useFileException(*this, global);
}
