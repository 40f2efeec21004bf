// The statement dispatcher and the branching and ending statements.
#include "cgenstmnt.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "alteredgoto.h"
#include "cgen.h"
#include "cgenarithmetic.h"
#include "debugsupport.h"
#include "descriptor.h"
#include "cgenfunction.h"
#include "heldvalues.h"
#include "settings.h"
#include "statementfamilies.h"

int labelCount = 0;
int nextSentenceLabel = 0;
int exitParagraphLabel = 0;
int exitSectionLabel = 0;
bool lastSentenceJumped = false;

Text newLabelName(int& slot) {
  if (slot == 0) slot = ++labelCount;
  Text name("_L_");
  name.add(slot);
  return name;
}

namespace {

Clip* call(const char* name, const Text& argument) {
  auto* statement = new CCallStatement(name);
  if (argument.size() > 0) statement->addArgument(new TextClip(argument));
  return statement;
}

Clip* jumpTo(const Text& label) {
  Text text("goto ");
  text.add(label);
  return statementOf(text);
}

}  // namespace

Clip* notImplemented(Cobol::ProcedureStatement* statement) {
  return unimplemented(statement, "Clip* c(Cobol::ProcedureStatement*)");
}

namespace {

// An unconditional jump that stands in its sentence itself: control
// never reaches the code after it.
void noteJump(Cobol::ProcedureStatement* statement) {
  auto* parent = static_cast<Cobol::CobolNode*>(statement->getParent());
  if (parent != nullptr && parent->getClassNumber() == Cobol::ProcedureSentence::classNumber) {
    lastSentenceJumped = true;
  }
}

// The jump to a procedure. The empty last paragraph of a range made a
// function of its own has no code: going there leaves the function.
Clip* genGoto(Cobol::CodeIdentifier* destination) {
  auto* target = static_cast<Cobol::Procedure*>(destination->getRef());
  if (target != nullptr && target->getFunctionReturn()) {
    target->setGoneToCount(target->getGoneToCount() - 1);
    return statementOf(Text("return"));
  }
  return jumpTo(codeName(destination));
}

Clip* goTo(Cobol::GoToStatement* go) {
  if (go->getDst() != nullptr) noteJump(go);
  if (go->getAltered()) return alteredGoTo(go);
  // A GO TO without a procedure name that no ALTER changes goes nowhere.
  if (go->getDst() == nullptr) return new CDummyBody;
  return genGoto(go->getDst());
}

// The n-th procedure for the value n; any other value goes on with the
// next statement.
Clip* goToDepending(Cobol::GoToDependingStatement* go) {
  auto* choice = new CSwitch;
  choice->setCondition(integerExpression(Descriptor(go->getDependingOn(), nullptr, nullptr, 0)));
  int value = 0;
  for (Cobol::CodeIdentifier* destination : go->getDsts()) {
    Text number;
    number.add(++value);
    auto* branch = new CCase(number.getData());
    branch->addStatement(genGoto(destination));
    choice->addCase(branch);
  }
  return choice;
}

// USE records itself on its declarative section, where the file
// statements look for the procedure to run.
Clip* use(Cobol::UseStatement* statement) {
  SyntaxNode* section = statement->getParent(Cobol::ProcedureSection::classNumber);
  if (section != nullptr) static_cast<Cobol::ProcedureSection*>(section)->setUseStatement(statement);
  return new CDummyBody;
}

Clip* alter(Cobol::AlterStatement* statement) {
  auto* body = new CDummyBody;
  for (Cobol::AlterProcedure* pair : statement->getAlters()) {
    body->add(pair->getAlteredGoTo() != nullptr ? alterGoTo(pair) : notImplemented(statement));
  }
  return body;
}

// Ends the operator's message and waits for the reply line.
Clip* waitForOperator(Clip* body) {
  body->add(call("display", Text("'\\n'")));
  body->add(call("accept", Text("(char *) 0, 0")));
  return body;
}

// STOP RUN ends with what RETURN-CODE holds. WITH ERROR STATUS ends
// with its number, 1 without one; WITH NORMAL STATUS with its number, 0
// without one. A text in their place cannot be a status: it goes to
// standard error and the run ends with 1 or 0.
Clip* stopRun(Cobol::StopStatement* statement) {
  if (!statement->errorStatus && !statement->normalStatus) return call("stopRun", Text("returnCode"));
  const char* phraseStatus = statement->errorStatus ? "1" : "0";
  Cobol::IdOrLiteral* status = statement->getStatus();
  if (status == nullptr) return call("stopRun", Text(phraseStatus));
  Descriptor operand(status, nullptr, nullptr, 0);
  auto* stop = new CCallStatement("stopRun");
  if (operand.isAlpha()) {
    stop->addArgument(new TextClip(Text(phraseStatus)));
    stop->addArgument(new CCast("const char *", operand.address(false)));
    stop->addArgument(operand.srcLength());
  } else {
    stop->addArgument(integerExpression(operand));
  }
  return stop;
}

// STOP literal shows the literal and waits for the operator's reply.
Clip* stop(Cobol::StopStatement* statement) {
  auto* body = new CDummyBody;
  Cobol::Literal* literal = statement->getStopLiteral();
  if (literal == nullptr) {
    noteJump(statement);
    body->add(stopRun(statement));
    return body;
  }
  if (!literal->isKindOf(Cobol::AlphanumericLiteral::classNumber) &&
      !literal->isKindOf(Cobol::NumericLiteral::classNumber)) {
    // A figurative constant shows its one character, ZERO as the number.
    Descriptor operand(literal, nullptr, nullptr, 0);
    auto* show = new CCallStatement("display");
    if (operand.isAlpha()) {
      show->addArgument(operand.address(false));
      show->addArgument(operand.length());
    } else {
      operand.dataPointer(show);
    }
    body->add(show);
    return waitForOperator(body);
  }
  Text text;
  const char* name = literal->getName();
  text.add('"');
  int length = 0;
  for (const char* p = name; *p != '\0'; ++p, ++length) {
    if (*p == '"' || *p == '\\') text.add('\\');
    text.add(*p);
  }
  text.add("\", ");
  text.add(length);
  body->add(call("display", text));
  return waitForOperator(body);
}

Clip* entry(Cobol::EntryStatement* statement) {
  Text label("_E_");
  label.add(statement->getSequence());
  auto* body = new CDummyBody;
  body->add(new CLabel(label.getData()));
  return body;
}

}  // namespace

namespace {

Clip* statementCode(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::GoToStatement::classNumber:
      return goTo(static_cast<Cobol::GoToStatement*>(statement));
    case Cobol::GoToDependingStatement::classNumber:
      return goToDepending(static_cast<Cobol::GoToDependingStatement*>(statement));
    case Cobol::UseFileException::classNumber:
    case Cobol::UseDebugging::classNumber:
      return use(static_cast<Cobol::UseStatement*>(statement));
    case Cobol::AlterStatement::classNumber:
      return alter(static_cast<Cobol::AlterStatement*>(statement));
    case Cobol::ExitStatement::classNumber:
      return new CDummyBody;  // a plain EXIT does nothing
    case Cobol::ExitParagraphStatement::classNumber:
      return jumpTo(newLabelName(exitParagraphLabel));
    case Cobol::ExitSectionStatement::classNumber:
      return jumpTo(newLabelName(exitSectionLabel));
    case Cobol::NextSentenceStatement::classNumber:
      // IF leaves out a jump to where control arrives anyway.
      if (static_cast<Cobol::NextSentenceStatement*>(statement)->getRedundant()) return new CDummyBody;
      return jumpTo(newLabelName(nextSentenceLabel));
    case Cobol::ExitProgramStatement::classNumber:
    case Cobol::GobackStatement::classNumber:
      if (statement->getClassNumber() == Cobol::ExitProgramStatement::classNumber &&
          static_cast<Cobol::ExitProgramStatement*>(statement)->getRaising() != nullptr) {
        return notImplemented(statement);
      }
      if (statement->getClassNumber() == Cobol::GobackStatement::classNumber) {
        noteJump(statement);
      } else if (!isSubprogram()) {
        // The main program was not called: EXIT PROGRAM has nowhere to
        // return to, and the run goes on with the next statement.
        return new CDummyBody;
      }
      // In the sections layout every sections call returns at once.
      if (!performCall) return statementOf(Text("_goback = true; return"));
      return statementOf(Text("return"));
    case Cobol::StopStatement::classNumber:
      return stop(static_cast<Cobol::StopStatement*>(statement));
    case Cobol::EntryStatement::classNumber:
      return entry(static_cast<Cobol::EntryStatement*>(statement));
    default:
      break;
  }
  using FamilyGenerator = Clip* (*)(Cobol::ProcedureStatement*);
  static const FamilyGenerator families[] = {
      arithmeticStatement, moveStatement, controlStatement, consoleStatement,
      callStatement,       searchStatement, stringStatement, fileStatement,
      sortStatement,       screenStatement, sqlStatement,
  };
  for (FamilyGenerator family : families) {
    if (Clip* code = family(statement)) return code;
  }
  return notImplemented(statement);
}

}  // namespace

namespace {

Clip* statementWithTemporaries(Cobol::ProcedureStatement* statement) {
  // The temporaries of the statement's function calls come first; the
  // values it holds are made in a block of their own, which its code
  // closes, so that no jump crosses their initialisation.
  HeldValues held;
  Clip* temporaries = functionTemporaries(statement, held);
  Clip* location = debugLocation(statement);
  Clip* code = statementCode(statement);
  if (Clip* evaluations = held.takeEvaluations()) {
    auto* block = new CBody;
    block->newlinesBefore = 1;
    block->add(evaluations);
    block->add(code);
    code = block;
  }
  if (temporaries == nullptr && location == nullptr) return code;
  auto* result = new CDummyBody;
  result->add(temporaries);
  result->add(location);
  result->add(code);
  return result;
}

}  // namespace

Clip* c(Cobol::ProcedureStatement* statement) {
  const ConstructAtHand atHand(statement);
  lastSentenceJumped = false;
  // A statement that holds a report runs none of its code: what was
  // generated of it may be incomplete. The statements inside it have
  // placed their own reports already.
  UnplacedReports earlier = takeUnplacedReports();
  Clip* code = statementWithTemporaries(statement);
  const UnplacedReports own = takeUnplacedReports();
  putBackUnplacedReports(std::move(earlier));
  if (own.line == 0) return code;
  TreeNode::deleteTree(code);
  Clip* location = debugLocation(statement);
  CDummyBody* stop = stopAt(static_cast<int>(statement->line), own.comments);
  if (location == nullptr) return stop;
  auto* result = new CDummyBody;
  result->add(location);
  result->add(stop);
  return result;
}

Clip* c(Cobol::ImperativeStatement* statements) {
  auto* body = new CDummyBody;
  if (statements == nullptr) return body;
  for (Cobol::ProcedureStatement* statement : statements->getStatements()) body->add(c(statement));
  return body;
}
