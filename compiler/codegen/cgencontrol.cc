// The code of IF, EVALUATE, PERFORM, CONTINUE and EXIT PERFORM.
#include "cgencontrol.h"

#include <vector>

#include "cgen.h"
#include "cgenarithmetic.h"
#include "cgencompare.h"
#include "cgenmove.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "heldvalues.h"
#include "performfunctions.h"
#include "settings.h"
#include "statementfamilies.h"

int exitPerformLabel = 0;
int exitPerformCycleLabel = 0;

namespace {

Descriptor operandOf(Cobol::CobolNode* node) { return Descriptor(node, nullptr, nullptr, 0); }

Clip* negated(Clip* condition) { return new CUnaryOperator("!", condition); }

Clip* label(int number) {
  Text name("_L_");
  name.add(number);
  return new CLabel(name.getData());
}

Clip* block(Clip* contents) {
  auto* body = new CBody;
  body->add(contents);
  return body;
}

// ---------------------------------------------------------------------
// IF

bool isStatement(SyntaxNode* node) {
  return static_cast<Cobol::CobolNode*>(node)->isKindOf(Cobol::ProcedureStatement::classNumber);
}

// Whether control reaches the end of the IF's sentence right after the
// IF: the IF is last in its list, and so is every IF that holds it.
bool endsItsSentence(Cobol::IfStatement* statement) {
  if (statement->getNext() != nullptr) return false;
  for (SyntaxNode* node = statement->getParent(); node != nullptr; node = node->getParent()) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Cobol::ProcedureSentence::classNumber)) return true;
    if (!isStatement(node)) continue;
    if (cobol->getClassNumber() != Cobol::IfStatement::classNumber || node->getNext() != nullptr) return false;
  }
  return false;
}

// The NEXT SENTENCE that ends the branch, or null.
Cobol::NextSentenceStatement* trailingNextSentence(Cobol::ImperativeStatement* branch) {
  if (branch == nullptr || branch->getStatements().empty()) return nullptr;
  Cobol::ProcedureStatement* last = branch->getStatements().back();
  if (last->getClassNumber() != Cobol::NextSentenceStatement::classNumber) return nullptr;
  return static_cast<Cobol::NextSentenceStatement*>(last);
}

Clip* ifStatement(Cobol::IfStatement* statement) {
  auto* result = new CDummyBody;
  if (statement->getExpression() == nullptr) return result;
  Cobol::ImperativeStatement* thenBranch = statement->getThenStatement();
  Cobol::ImperativeStatement* elseBranch = statement->getElseStatement();
  bool inverted = false;
  if (optimizeNextSentence && endsItsSentence(statement)) {
    // A jump to the end of the sentence where control arrives anyway.
    if (Cobol::NextSentenceStatement* jump = trailingNextSentence(thenBranch)) {
      jump->setRedundant(1);
      if (thenBranch->getStatements().size() == 1) {
        thenBranch = elseBranch;
        elseBranch = nullptr;
        inverted = true;
      }
    }
    if (Cobol::NextSentenceStatement* jump = trailingNextSentence(elseBranch)) {
      jump->setRedundant(1);
      if (elseBranch->getStatements().size() == 1) elseBranch = nullptr;
    }
  }
  Clip* test = condition(statement->getExpression());
  auto* code = new CIf;
  code->setCondition(inverted ? negated(test) : test);
  code->setThenBranch(block(c(thenBranch)));
  if (elseBranch != nullptr) code->setElseBranch(block(c(elseBranch)));
  result->add(code);
  return result;
}

// ---------------------------------------------------------------------
// EVALUATE

bool isTrue(Cobol::CobolNode* node) {
  return node != nullptr && node->getClassNumber() == Cobol::FigurativeTrue::classNumber;
}
bool isFalse(Cobol::CobolNode* node) {
  return node != nullptr && node->getClassNumber() == Cobol::FigurativeFalse::classNumber;
}

const char* const evaluateSignature = "Clip* c(Cobol::EvaluateStatement*)";

// One selection subject as the WHEN phrases test it. A condition is
// tested once, before the first WHEN, into a bool of its own.
struct Subject {
  Cobol::CobolNode* node;
  Text truth;    // the bool that holds a condition's value, else empty
  int uses = 0;  // how many tests read it

  bool isConstant() const { return isTrue(node) || isFalse(node); }
  Clip* truthIs(bool wanted) {
    ++uses;
    Clip* value = new CName(truth.getData());
    return wanted ? value : negated(value);
  }
};

const char* const truthObjectOnly =
    "The selection object of a condition, TRUE or FALSE must be a condition, TRUE, FALSE or ANY";

// A selection object that cannot stand against its subject: reported,
// and a test that never holds in its place.
Clip* mismatch(Cobol::CobolNode* object, const char* message) {
  generatorError(object, message);
  return new CNumericLiteral(0LL);
}

// The test of a condition, TRUE or FALSE as subject against one object.
Clip* truthTest(Subject& subject, Cobol::EvaluateObject* object) {
  if (object->getClassNumber() != Cobol::EvaluateObjectExpression::classNumber) {
    return mismatch(object, truthObjectOnly);
  }
  auto* expression = static_cast<Cobol::EvaluateObjectExpression*>(object);
  Cobol::CobolNode* value = expression->getExpression();
  const bool negate = expression->getNegate() != 0;
  if (isTrue(value) || isFalse(value)) {
    const bool wanted = isTrue(value) != negate;
    // TRUE against TRUE always holds, like ANY; TRUE against FALSE never.
    if (subject.isConstant()) return isTrue(subject.node) == wanted ? nullptr : new CNumericLiteral(0LL);
    return subject.truthIs(wanted);
  }
  if (!isCondition(value)) {
    return mismatch(object, truthObjectOnly);
  }
  Clip* test = condition(value);
  if (subject.isConstant()) return isFalse(subject.node) != negate ? negated(test) : test;
  // Two conditions: the WHEN holds when their values agree.
  auto* other = new Clip;
  other->add("(");
  other->add(test);
  other->add(")");
  auto* same = new CBinaryOperator(negate ? "!=" : "==", subject.truthIs(true), other);
  same->parenthesize = true;
  return same;
}

// The test of one subject against one object; null when it always holds.
Clip* selectionTest(Subject& subject, Cobol::EvaluateObject* object) {
  if (object->getClassNumber() == Cobol::EvaluateObjectAny::classNumber) return nullptr;
  if (subject.isConstant() || subject.truth.size() > 0) return truthTest(subject, object);
  Cobol::CobolNode* operand = subject.node;
  switch (object->getClassNumber()) {
    case Cobol::EvaluateObjectExpression::classNumber: {
      auto* expression = static_cast<Cobol::EvaluateObjectExpression*>(object);
      Cobol::CobolNode* value = expression->getExpression();
      if (isTrue(value) || isFalse(value) || isCondition(value)) {
        return mismatch(object,
                        "A selection object TRUE, FALSE or a condition needs a condition, TRUE or FALSE as its subject");
      }
      return genCompare(operandOf(operand), operandOf(value), expression->getNegate() != 0 ? "<>" : "=");
    }
    case Cobol::EvaluateObjectRange::classNumber: {
      auto* range = static_cast<Cobol::EvaluateObjectRange*>(object);
      if (range->getNegate()) {
        return logicalOperator("||", genCompare(operandOf(operand), operandOf(range->getFrom()), "<"),
                               genCompare(operandOf(operand), operandOf(range->getTo()), ">"));
      }
      return logicalOperator("&&", genCompare(operandOf(operand), operandOf(range->getFrom()), ">="),
                             genCompare(operandOf(operand), operandOf(range->getTo()), "<="));
    }
    case Cobol::EvaluateObjectPartialExpression::classNumber: {
      auto* partial = static_cast<Cobol::EvaluateObjectPartialExpression*>(object);
      return genCompare(operandOf(operand), operandOf(partial->getRight()), partial->getOp());
    }
    default:
      return unimplemented(object, evaluateSignature);
  }
}

// "const bool name = value;", marked when no test reads it.
Clip* truthDeclaration(const Subject& subject) {
  auto* declaration = new CStatement;
  if (subject.uses == 0) declaration->add("[[maybe_unused]] ");
  declaration->add("const bool ");
  declaration->add(new CAssignOperator("=", new CName(subject.truth.getData()), condition(subject.node)));
  return declaration;
}

Clip* evaluateStatement(Cobol::EvaluateStatement* statement) {
  auto* result = new CDummyBody;
  auto* reportsBefore = new CDummyBody;
  auto* reportsAfter = new CDummyBody;
  result->add(reportsBefore);
  std::vector<Subject> subjects;
  for (Cobol::Expression* node : statement->getSubjects()) {
    subjects.push_back(Subject{node, Text()});
    if (isCondition(node)) subjects.back().truth = numbered("_subject_", ++heldSequence);
  }
  const auto& whens = statement->getWhens();
  CIf* first = nullptr;
  CIf* last = nullptr;
  for (size_t w = 0; w < whens.size(); ++w) {
    Cobol::EvaluateWhen* when = whens[w];
    const auto& objects = when->getObjects();
    if (objects.size() != subjects.size()) {
      (first == nullptr ? reportsBefore : reportsAfter)
          ->add(unimplemented("object count <> expression count", evaluateSignature));
      continue;
    }
    Clip* test = nullptr;
    for (size_t j = 0; j < objects.size(); ++j) {
      Clip* pair = selectionTest(subjects[j], objects[j]);
      if (pair == nullptr) continue;
      test = test == nullptr ? pair : logicalOperator("&&", test, pair);
    }
    if (test == nullptr) test = new CNumericLiteral(1LL);
    // WHEN phrases that follow each other at once share the statements
    // of the next WHEN that has some.
    Cobol::ImperativeStatement* statements = nullptr;
    for (size_t k = w; k < whens.size() && statements == nullptr; ++k) statements = whens[k]->getStatement();
    auto* branch = new CIf;
    branch->setCondition(test);
    branch->setThenBranch(block(c(statements)));
    if (first == nullptr) {
      first = branch;
      result->add(branch);
    } else {
      last->setElseBranch(branch);
    }
    last = branch;
  }
  if (statement->getOther() != nullptr) {
    // With no test to hang it on, WHEN OTHER always runs. Its block
    // goes first: a block's brace opens on the line before it, which
    // must not be a report's comment.
    if (last != nullptr)
      last->setElseBranch(block(c(statement->getOther())));
    else
      result->addFirst(block(c(statement->getOther())));
  }
  result->add(reportsAfter);
  // The conditions' values come first, in a block that keeps their names
  // from the jumps around it.
  auto* truths = new CDummyBody;
  for (const Subject& subject : subjects) {
    if (subject.truth.size() > 0) truths->add(truthDeclaration(subject));
  }
  if (truths->getChild() == nullptr) {
    TreeNode::deleteTree(truths);
    return result;
  }
  auto* evaluated = new CBody;
  evaluated->newlinesBefore = 1;
  evaluated->add(truths);
  evaluated->add(result);
  return evaluated;
}

// ---------------------------------------------------------------------
// PERFORM

// id = id + by, without a size error test.
Clip* addBy(Cobol::CobolNode* id, Cobol::CobolNode* by) { return genAdd(operandOf(id), operandOf(by), 0); }

Clip* moveFrom(Cobol::Varying* phrase) { return genMove(operandOf(phrase->getId()), operandOf(phrase->getFrom())); }

// The body of one iteration.
Clip* iteration(Cobol::PerformStatement* statement) {
  Cobol::ImperativeStatement* statements = statement->getInlineStatement();
  if (statements == nullptr) {
    if (statement->getProcedure() == nullptr) {
      return unimplemented(statement, "Clip* perform(Cobol::PerformStatement*)");
    }
    return perform(statement->getProcedure());
  }
  const int savedCycle = exitPerformCycleLabel;
  exitPerformCycleLabel = 0;
  auto* body = new CDummyBody;
  body->add(c(statements));
  if (exitPerformCycleLabel != 0) body->add(label(exitPerformCycleLabel));
  exitPerformCycleLabel = savedCycle;
  return body;
}

Clip* timesLoop(Cobol::PerformStatement* statement, Clip* where) {
  Cobol::CobolNode* times = statement->getTimes();
  const Text counter = numbered("_lc_", statement->getSequence());
  Clip* limit;
  long long constantCount = 0;
  if (constantTimesCount(statement, constantCount)) {
    limit = new CNumericLiteral(constantCount);
  } else {
    // The count is read once, before the first iteration, whole: the
    // counter and the limit are long long.
    auto* own = new CBody;
    own->newlinesBefore = 1;  // a block of its own, not after a statement
    where->add(own);
    where = own;
    const Text limitName = numbered("_lm_", statement->getSequence());
    where->add(new CAssignStatement("=", new CName(limitName.getData()), timesCountExpression(operandOf(times))));
    limit = new CName(limitName.getData());
  }
  auto* loop = new CFor;
  loop->setInit(new CBinaryOperator("=", new CName(counter.getData()), new CNumericLiteral(1LL)));
  loop->setTest(new CBinaryOperator("<=", new CName(counter.getData()), limit));
  loop->setIncrement(new CPostfixOperator("++", new CName(counter.getData())));
  loop->setStatement(block(iteration(statement)));
  where->add(loop);
  return where;
}

// Nests one loop per VARYING phrase in where, made by newLoop with the
// phrase's loop body; before each loop, beforeLoop's code. Returns the
// loop bodies, outermost first.
template <typename NewLoop, typename BeforeLoop>
std::vector<Clip*> nestedLoops(Cobol::PerformStatement* statement, Clip* where, NewLoop newLoop,
                               BeforeLoop beforeLoop) {
  std::vector<Clip*> bodies;
  Clip* inner = where;
  for (Cobol::Varying* phrase : statement->getVarying()) {
    beforeLoop(inner, phrase);
    auto* body = new CBody;
    inner->add(newLoop(phrase, body));
    bodies.push_back(body);
    inner = body;
  }
  inner->add(iteration(statement));
  return bodies;
}

void varyingTestBefore(Cobol::PerformStatement* statement, Clip* where) {
  const auto& phrases = statement->getVarying();
  for (Cobol::Varying* phrase : phrases) where->add(moveFrom(phrase));
  std::vector<Clip*> bodies = nestedLoops(
      statement, where,
      [](Cobol::Varying* phrase, Clip* body) {
        auto* loop = new CWhile;
        loop->setCondition(negated(condition(phrase->getUntil())));
        loop->setStatement(body);
        return loop;
      },
      [](Clip*, Cobol::Varying*) {});
  for (size_t i = phrases.size(); i-- > 0;) {
    bodies[i]->add(addBy(phrases[i]->getId(), phrases[i]->getBy()));
    // Restart the loops inside this one.
    for (size_t k = i + 1; k < phrases.size(); ++k) bodies[i]->add(moveFrom(phrases[k]));
  }
}

void varyingTestAfter(Cobol::PerformStatement* statement, Clip* where) {
  const auto& phrases = statement->getVarying();
  std::vector<Clip*> bodies = nestedLoops(
      statement, where,
      [](Cobol::Varying*, Clip* body) {
        auto* loop = new CFor;
        loop->setStatement(body);
        return loop;
      },
      [](Clip* inner, Cobol::Varying* phrase) { inner->add(moveFrom(phrase)); });
  for (size_t i = phrases.size(); i-- > 0;) {
    auto* done = new CIf;
    done->setCondition(condition(phrases[i]->getUntil()));
    done->setThenBranch(new CBreak);
    bodies[i]->add(done);
    bodies[i]->add(addBy(phrases[i]->getId(), phrases[i]->getBy()));
  }
}

Clip* performStatement(Cobol::PerformStatement* statement) {
  const int savedExit = exitPerformLabel;
  exitPerformLabel = 0;
  auto* result = new CDummyBody;
  if (statement->getTimes() != nullptr) {
    timesLoop(statement, result);
  } else if (statement->getUntil() != nullptr && statement->getVarying().empty()) {
    if (statement->getTestAfter()) {
      auto* loop = new CDo;
      loop->setStatement(block(iteration(statement)));
      loop->setCondition(negated(condition(statement->getUntil())));
      result->add(loop);
    } else {
      auto* loop = new CWhile;
      loop->setCondition(negated(condition(statement->getUntil())));
      loop->setStatement(block(iteration(statement)));
      result->add(loop);
    }
  } else if (statement->getVarying().empty()) {
    result->add(iteration(statement));
  } else if (statement->getTestAfter()) {
    varyingTestAfter(statement, result);
  } else {
    varyingTestBefore(statement, result);
  }
  if (exitPerformLabel != 0) result->add(label(exitPerformLabel));
  exitPerformLabel = savedExit;
  return result;
}

Clip* exitPerform(Cobol::ExitPerformStatement* statement) {
  Text jump("goto ");
  jump.add(newLabelName(statement->getCycle() ? exitPerformCycleLabel : exitPerformLabel));
  return statementOf(jump);
}

}  // namespace

Clip* perform(Cobol::CodeRange* range) {
  Cobol::Procedure* first = range->getFromRef();
  if (first == nullptr) return unimplemented(range, "Clip* perform(Cobol::CodeRange*)");
  if (performCall && first->getCanBeFunction()) {
    Text call(codeName(first));
    call.add(" ()");
    return statementOf(call);
  }
  return genPerform(first, range->getToRef() != first ? range->getToRef() : nullptr);
}

Clip* controlStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::IfStatement::classNumber:
      return ifStatement(static_cast<Cobol::IfStatement*>(statement));
    case Cobol::EvaluateStatement::classNumber:
      return evaluateStatement(static_cast<Cobol::EvaluateStatement*>(statement));
    case Cobol::PerformStatement::classNumber:
      return performStatement(static_cast<Cobol::PerformStatement*>(statement));
    case Cobol::ContinueStatement::classNumber:
      return new CDummyBody;
    case Cobol::ExitPerformStatement::classNumber:
      return exitPerform(static_cast<Cobol::ExitPerformStatement*>(statement));
    default:
      return nullptr;
  }
}
