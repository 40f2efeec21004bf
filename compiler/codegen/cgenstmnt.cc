// The statement dispatcher and the branching and ending statements.
#include "cgenstmnt.h"

#include "cgen.h"
#include "cgenarithmetic.h"
#include "descriptor.h"
#include "settings.h"
#include "statementfamilies.h"

int labelCount = 0;
int nextSentenceLabel = 0;
int exitParagraphLabel = 0;
int exitSectionLabel = 0;
int firstUnimplementedLine = 0;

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
  auto* body = new CDummyBody;
  body->add(unimplemented(statement, "Clip* c(Cobol::ProcedureStatement*)"));
  Text line;
  line.add(static_cast<int>(statement->line));
  body->add(call("unimplemented", line));
  return body;
}

namespace {

// The target's label, or a return when the target ends the perform
// function the jump lies in.
Clip* jumpToProcedure(Cobol::CodeIdentifier* target) {
  auto* procedure = static_cast<Cobol::Procedure*>(target->getRef());
  if (procedure != nullptr && procedure->getFunctionReturn()) return statementOf(Text("return"));
  return jumpTo(codeName(target));
}

// The value 1 to n picks the target; any other value goes on with the
// next statement.
Clip* goToDepending(Cobol::GoToDependingStatement* go) {
  if (go->getDependingOn() == nullptr) return notImplemented(go);
  auto* choice = new CSwitch;
  choice->setCondition(integerExpression(Descriptor(go->getDependingOn(), nullptr, nullptr, 0)));
  int value = 0;
  for (Cobol::CodeIdentifier* target : go->getDsts()) {
    Text number;
    number.add(++value);
    auto* branch = new CCase(number.getData());
    branch->addStatement(jumpToProcedure(target));
    choice->addCase(branch);
  }
  choice->addDefault(statementOf(Text("break")));
  return choice;
}

Clip* goTo(Cobol::GoToStatement* go) {
  if (go->getAltered()) {
    Text text("goto *_ag_");
    text.add(go->getSequence());
    return statementOf(text);
  }
  if (go->getDst() == nullptr) return notImplemented(go);
  return jumpToProcedure(go->getDst());
}

Clip* alter(Cobol::AlterStatement* statement) {
  auto* body = new CDummyBody;
  for (Cobol::AlterProcedure* pair : statement->getAlters()) {
    Cobol::GoToStatement* go = pair->getAlteredGoTo();
    if (go == nullptr) {
      body->add(notImplemented(statement));
      continue;
    }
    Text text("_ag_");
    text.add(go->getSequence());
    text.add(" = &&");
    text.add(codeName(pair->getProc2()));
    body->add(statementOf(text));
  }
  return body;
}

// STOP literal shows the literal and waits for the operator's reply.
Clip* stop(Cobol::StopStatement* statement) {
  auto* body = new CDummyBody;
  Cobol::Literal* literal = statement->getStopLiteral();
  if (literal == nullptr) {
    if (statement->getStatus() != nullptr || statement->getErrorStatus()) return notImplemented(statement);
    body->add(call("stopRun", Text("returnCode")));
    return body;
  }
  if (!literal->isKindOf(Cobol::AlphanumericLiteral::classNumber) &&
      !literal->isKindOf(Cobol::NumericLiteral::classNumber)) {
    return notImplemented(statement);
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
  body->add(call("display", Text("'\\n'")));
  body->add(call("accept", Text("(char *) 0, 0")));
  return body;
}

Clip* entry(Cobol::EntryStatement* statement) {
  Text label("_E_");
  label.add(statement->getSequence());
  auto* body = new CDummyBody;
  body->add(new CLabel(label.getData()));
  return body;
}

}  // namespace

Clip* c(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::GoToStatement::classNumber:
      return goTo(static_cast<Cobol::GoToStatement*>(statement));
    case Cobol::GoToDependingStatement::classNumber:
      return goToDepending(static_cast<Cobol::GoToDependingStatement*>(statement));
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

Clip* c(Cobol::ImperativeStatement* statements) {
  auto* body = new CDummyBody;
  if (statements == nullptr) return body;
  for (Cobol::ProcedureStatement* statement : statements->getStatements()) body->add(c(statement));
  return body;
}
