// ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE.
//
// A statement with one receiving item and no phrase becomes a single
// native or decimal store. Otherwise it becomes a block: either one
// result per receiving item (ADD TO, SUBTRACT FROM, MULTIPLY BY, DIVIDE
// INTO), or one value stored into every receiving item (GIVING,
// COMPUTE). Each receiving item's store starts from the computation's
// own exception bits, so that only an item whose value does not fit
// keeps its old value; with ON SIZE ERROR the bits of all stores are
// collected in errorOccurred.

#include <string>
#include <vector>

#include "cgenarithmetic.h"
#include "corresponding.h"
#include "descriptor.h"
#include "statementfamilies.h"

namespace {

Clip* name(const char* text) { return new CName(text); }

// A braced block of its own, on a line of its own: its names stay local
// to the statement.
CBody* newBlock() {
  auto* block = new CBody;
  block->newlinesBefore = 1;
  return block;
}

Clip* declareErrorOccurred() { return statementOf(Text("int errorOccurred = 0")); }

// "declared (value)", declared a type and a name.
Clip* declareValue(const std::string& declared, Clip* value) {
  auto* statement = new CStatement;
  statement->add(new TextClip((declared + " (").c_str()));
  statement->add(value);
  statement->add(new TextClip(")"));
  return statement;
}

// "SIDI name (value)".
Clip* declareSidi(const std::string& variable, Clip* value) { return declareValue("SIDI " + variable, value); }

// The value of an operand list chained from the left, a1 + a2 + ..., as
// a decimal value (expression) or a double (realForm).
Clip* sumOf(const std::vector<Cobol::CobolNode*>& operands, Clip* (*valueOf)(const Descriptor&) = expression) {
  Clip* sum = nullptr;
  for (Cobol::CobolNode* operand : operands) {
    Clip* value = valueOf(Descriptor(operand, nullptr, nullptr, 0));
    sum = sum == nullptr ? value : new CBinaryOperator("+", sum, value);
  }
  return sum;
}

template <class Node>
std::vector<Cobol::CobolNode*> nodes(const std::vector<Node*>& list) {
  return std::vector<Cobol::CobolNode*>(list.begin(), list.end());
}

// The keep flag of a store: with ON SIZE ERROR an item too small for
// its value keeps its content; without, it takes the low-order digits.
int keepFlag(Cobol::OnSizeError* phrase) { return phrase != nullptr ? 1 : 0; }

std::string sidiName(size_t j) { return "sidi_" + std::to_string(j); }

// Whether a statement goes to its receiving items in double precision:
// each is COMP-1 or COMP-2, each operand has a double form, and one at
// least is COMP-1 or COMP-2 (floating is true already when the receiving
// items are operands too).
bool takesReal(const std::vector<Cobol::CobolNode*>& operands, const std::vector<Cobol::Result*>& receivers,
               bool floating) {
  for (Cobol::Result* receiver : receivers) {
    if (!isRealTarget(Descriptor(receiver, nullptr, nullptr, 0))) return false;
  }
  for (Cobol::CobolNode* operand : operands) {
    if (!hasRealForm(Descriptor(operand, nullptr, nullptr, 0), floating)) return false;
  }
  return floating;
}

// A statement in double precision: its value, worked out once as
// _real, then the store of valueFor (item) into each receiving item,
// each from a clear word.
template <class MakeValue>
Clip* realBlock(const std::vector<Cobol::Result*>& receivers, Cobol::OnSizeError* phrase, Clip* value,
                MakeValue valueFor) {
  auto* block = newBlock();
  if (phrase != nullptr) block->add(declareErrorOccurred());
  block->add(declareValue("const double _real", value));
  for (Cobol::Result* result : receivers) {
    Descriptor receiver(result, nullptr, nullptr, 0);
    block->add(realStoreOf(receiver, valueFor(receiver)));
    if (phrase != nullptr) block->add(orException());
  }
  if (phrase != nullptr) block->add(c(phrase, "errorOccurred"));
  return block;
}

// The store of one double value into every receiving item.
Clip* realValueBlock(Clip* value, const std::vector<Cobol::Result*>& receivers, Cobol::OnSizeError* phrase) {
  return realBlock(receivers, phrase, value, [](const Descriptor&) { return name("_real"); });
}

// Each receiving item's own value and _real, as op combines them.
Clip* realPerItemBlock(Clip* value, const std::vector<Cobol::Result*>& receivers, Cobol::OnSizeError* phrase,
                       const char* op) {
  return realBlock(receivers, phrase, value, [op](const Descriptor& receiver) {
    return new CBinaryOperator(op, realForm(receiver), name("_real"));
  });
}

// A single store followed by its size-error test on cblException.
Clip* storeAndTest(Clip* store, Cobol::OnSizeError* phrase) {
  auto* group = new CDummyBody;
  group->add(store);
  group->add(c(phrase, "cblException"));
  return group;
}

// One result per receiving item: value (rj) computed from rj.
template <class MakeValue>
Clip* perItemBlock(const std::vector<Cobol::Result*>& receivers, Cobol::OnSizeError* phrase,
                   Clip* initial, MakeValue valueFor) {
  auto* block = newBlock();
  if (phrase != nullptr) block->add(declareErrorOccurred());
  if (initial != nullptr) block->add(declareSidi("sidi_initial", initial));
  for (size_t j = 0; j < receivers.size(); ++j) {
    Descriptor receiver(receivers[j], nullptr, nullptr, 0);
    block->add(clearException());
    block->add(declareSidi(sidiName(j), valueFor(receiver)));
    block->add(moveTemporary(sidiName(j).c_str(), receiver, keepFlag(phrase)));
    if (phrase != nullptr) block->add(orException());
  }
  if (phrase != nullptr) block->add(c(phrase, "errorOccurred"));
  return block;
}

// Stores of one computed value into every receiving item; each starts
// from the exception bits of the computation.
void storeIntoEach(CBody* block, const char* temporary, const std::vector<Cobol::Result*>& receivers,
                   Cobol::OnSizeError* phrase) {
  block->add(statementOf(Text("const int _computed = cblException")));
  for (Cobol::Result* result : receivers) {
    Descriptor receiver(result, nullptr, nullptr, 0);
    block->add(new CAssignStatement("=", name("cblException"), name("_computed")));
    block->add(moveTemporary(temporary, receiver, keepFlag(phrase)));
    if (phrase != nullptr) block->add(orException());
  }
}

// A block that computes one value and stores it into every receiving
// item.
Clip* oneValueBlock(const char* temporary, Clip* value, const std::vector<Cobol::Result*>& receivers,
                    Cobol::OnSizeError* phrase) {
  auto* block = newBlock();
  if (phrase != nullptr) block->add(declareErrorOccurred());
  block->add(clearException());
  block->add(declareSidi(temporary, value));
  storeIntoEach(block, temporary, receivers, phrase);
  if (phrase != nullptr) block->add(c(phrase, "errorOccurred"));
  return block;
}

Clip* simpleAddOrSubtract(const std::vector<Cobol::IdOrLiteral*>& operands,
                          const std::vector<Cobol::Result*>& receivers, Cobol::OnSizeError* phrase,
                          bool add) {
  if (operands.empty() || receivers.empty()) return nullptr;
  if (operands.size() == 1 && receivers.size() == 1) {
    Descriptor target(receivers[0], nullptr, nullptr, 0);
    Descriptor source(operands[0], nullptr, nullptr, 0);
    if (phrase == nullptr) return add ? genAdd(target, source, 0) : genSubtract(target, source, 0);
    return storeAndTest(decimalAddOrSubtract(target, source, add ? "+" : "-", 1), phrase);
  }
  if (takesReal(nodes(operands), receivers, true)) {
    return realPerItemBlock(sumOf(nodes(operands), realForm), receivers, phrase, add ? "+" : "-");
  }
  return perItemBlock(receivers, phrase, sumOf(nodes(operands)), [add](const Descriptor& receiver) {
    Clip* initial = name("sidi_initial");
    Clip* item = expression(receiver);
    return add ? new CBinaryOperator("+", initial, item) : new CBinaryOperator("-", item, initial);
  });
}

Clip* simpleMultiplyOrDivide(Cobol::IdOrLiteral* operand, const std::vector<Cobol::Result*>& receivers,
                             Cobol::OnSizeError* phrase, const char* op) {
  if (operand == nullptr || receivers.empty()) return nullptr;
  Descriptor source(operand, nullptr, nullptr, 0);
  if (receivers.size() == 1) {
    Descriptor target(receivers[0], nullptr, nullptr, 0);
    if (phrase == nullptr) return op[0] == '*' ? genMultiply(target, source) : genDivide(target, source);
    if (Clip* real = realArithmetic(target, target, op, source)) return storeAndTest(real, phrase);
    return storeAndTest(sidiMove(binaryOperation(op, target, source), target, 1), phrase);
  }
  if (takesReal({operand}, receivers, true)) return realPerItemBlock(realForm(source), receivers, phrase, op);
  // The operand is evaluated once, like the addends of ADD.
  return perItemBlock(receivers, phrase, expression(source), [op](const Descriptor& receiver) {
    return new CBinaryOperator(op, expression(receiver), name("sidi_initial"));
  });
}

Clip* addGiving(Cobol::AddGiving* statement) {
  std::vector<Cobol::CobolNode*> operands = nodes(statement->getSrc());
  for (Cobol::IdOrLiteral* to : statement->getDst()) operands.push_back(to);
  if (operands.empty() || statement->getGiving().empty()) return nullptr;
  if (takesReal(operands, statement->getGiving(), false)) {
    return realValueBlock(sumOf(operands, realForm), statement->getGiving(), statement->getOnSizeError());
  }
  return oneValueBlock("sidi_initial", sumOf(operands), statement->getGiving(),
                       statement->getOnSizeError());
}

Clip* subtractGiving(Cobol::SubtractGiving* statement) {
  const std::vector<Cobol::IdOrLiteral*>& subtrahends = statement->getSrc();
  const std::vector<Cobol::Result*>& giving = statement->getGiving();
  if (subtrahends.empty() || giving.empty() || statement->getDst() == nullptr) return nullptr;
  Cobol::OnSizeError* phrase = statement->getOnSizeError();
  Descriptor from(statement->getDst(), nullptr, nullptr, 0);
  if (phrase == nullptr && subtrahends.size() == 1 && giving.size() == 1 && isZero(from.node)) {
    Descriptor target(giving[0], nullptr, nullptr, 0);
    Descriptor source(subtrahends[0], nullptr, nullptr, 0);
    if (Clip* negation = negate(target, source)) return negation;
  }
  const std::vector<Cobol::CobolNode*> operands = nodes(subtrahends);
  std::vector<Cobol::CobolNode*> allOperands = operands;
  allOperands.push_back(from.node);
  const bool real = takesReal(allOperands, giving, false);
  Clip* sum = real ? sumOf(operands, realForm) : sumOf(operands);
  if (subtrahends.size() > 1) static_cast<CBinaryOperator*>(sum)->parenthesize = true;
  if (real) return realValueBlock(new CBinaryOperator("-", realForm(from), sum), giving, phrase);
  return oneValueBlock("sidi_initial", new CBinaryOperator("-", expression(from), sum), giving, phrase);
}

Clip* multiplyGiving(Cobol::MultiplyGiving* statement) {
  const std::vector<Cobol::Result*>& giving = statement->getGiving();
  if (statement->getSrc() == nullptr || statement->getDst() == nullptr || giving.empty()) return nullptr;
  Cobol::OnSizeError* phrase = statement->getOnSizeError();
  Descriptor a(statement->getSrc(), nullptr, nullptr, 0);
  Descriptor b(statement->getDst(), nullptr, nullptr, 0);
  if (phrase == nullptr && giving.size() == 1) {
    return genSimpleArithmetic(Descriptor(giving[0], nullptr, nullptr, 0), a, b, "*", 0);
  }
  if (takesReal({a.node, b.node}, giving, false)) {
    return realValueBlock(new CBinaryOperator("*", realForm(a), realForm(b)), giving, phrase);
  }
  return oneValueBlock("_product", binaryOperation("*", a, b), giving, phrase);
}

Clip* divideGiving(Cobol::DivideGiving* statement) {
  const std::vector<Cobol::Result*>& giving = statement->getGiving();
  if (statement->getSrc() == nullptr || statement->getDst() == nullptr || giving.empty()) return nullptr;
  Cobol::OnSizeError* phrase = statement->getOnSizeError();
  Cobol::CobolNode* dividendNode = statement->getInto() ? statement->getDst() : statement->getSrc();
  Cobol::CobolNode* divisorNode = statement->getInto() ? statement->getSrc() : statement->getDst();
  Descriptor dividend(dividendNode, nullptr, nullptr, 0);
  Descriptor divisor(divisorNode, nullptr, nullptr, 0);
  if (phrase == nullptr && statement->getRemainder() == nullptr && giving.size() == 1) {
    return genSimpleArithmetic(Descriptor(giving[0], nullptr, nullptr, 0), dividend, divisor, "/", 0);
  }
  if (statement->getRemainder() == nullptr) {
    if (takesReal({dividend.node, divisor.node}, giving, false)) {
      return realValueBlock(new CBinaryOperator("/", realForm(dividend), realForm(divisor)), giving, phrase);
    }
    return oneValueBlock("_quotient", binaryOperation("/", dividend, divisor), giving, phrase);
  }
  // The remainder comes from the quotient as its item holds it.
  auto* block = newBlock();
  if (phrase != nullptr) block->add(declareErrorOccurred());
  block->add(clearException());
  block->add(declareSidi("_dividend", expression(dividend)));
  block->add(declareSidi("_divisor", expression(divisor)));
  block->add(statementOf(Text("SIDI _quotient (_dividend / _divisor)")));
  storeIntoEach(block, "_quotient", {giving[0]}, phrase);
  Text truncate("_quotient.truncate (");
  truncate.add(getDecimalCount(giving[0]));
  truncate.add(")");
  block->add(statementOf(truncate));
  block->add(statementOf(Text("SIDI _remainder (_dividend - (_quotient * _divisor))")));
  Descriptor remainder(statement->getRemainder(), nullptr, nullptr, 0);
  // With the phrase a quotient that does not fit leaves the remainder
  // unchanged too; without it the remainder is stored all the same.
  if (phrase == nullptr) block->add(new CAssignStatement("=", name("cblException"), name("_computed")));
  block->add(moveTemporary("_remainder", remainder, keepFlag(phrase)));
  if (phrase != nullptr) {
    block->add(orException());
    block->add(c(phrase, "errorOccurred"));
  }
  return block;
}

// COMPUTE r = L op R natively when r and both operands are integers, or
// r is floating-point and both are numbers that need no decimals.
Clip* nativeCompute(const Descriptor& target, Cobol::Expression* value) {
  if (!value->isKindOf(Cobol::BinaryArithmeticOperation::classNumber)) return nullptr;
  auto* operation = static_cast<Cobol::BinaryOperation*>(value);
  const char* op = operation->getOp();
  if (op == nullptr || std::string(op) == "**" || operation->getLeft() == nullptr ||
      operation->getRight() == nullptr) {
    return nullptr;
  }
  Descriptor left(operation->getLeft(), nullptr, nullptr, 0);
  Descriptor right(operation->getRight(), nullptr, nullptr, 0);
  Cobol::DataInfo* info = target.refmod == nullptr ? target.getDataInfo() : nullptr;
  if (info == nullptr) return nullptr;
  auto integral = [](const Descriptor& operand) {
    Cobol::DataInfo* facts = operand.refmod == nullptr ? operand.getDataInfo() : nullptr;
    return isIntValue(operand.node) || (facts != nullptr && facts->isBinary && facts->decimals == 0);
  };
  auto real = [](const Descriptor& operand) {
    Cobol::DataInfo* facts = operand.refmod == nullptr ? operand.getDataInfo() : nullptr;
    return isRealValue(operand.node) || (facts != nullptr && facts->isReal);
  };
  if (info->isBinary && info->decimals == 0 && integral(left) && integral(right)) {
    return genSimpleArithmetic(target, left, right, op, 0);
  }
  if (info->isReal && real(left) && real(right)) return genSimpleArithmetic(target, left, right, op, 0);
  return nullptr;
}

Clip* compute(Cobol::ComputeStatement* statement) {
  const std::vector<Cobol::Result*>& results = statement->getResults();
  if (results.empty() || statement->getExpression() == nullptr) return nullptr;
  Cobol::OnSizeError* phrase = statement->getOnSizeError();
  Descriptor value(statement->getExpression(), nullptr, nullptr, 0);
  if (results.size() > 1) {
    if (takesReal({value.node}, results, false)) return realValueBlock(realForm(value), results, phrase);
    return oneValueBlock("_result", expression(value), results, phrase);
  }
  Descriptor target(results[0], nullptr, nullptr, 0);
  if (phrase == nullptr && !target.rounded &&
      target.isKindOf(Cobol::DataLevel::classNumber)) {
    if (Clip* native = nativeCompute(target, statement->getExpression())) return native;
  }
  if (Clip* real = realCompute(target, statement->getExpression())) {
    return phrase != nullptr ? storeAndTest(real, phrase) : real;
  }
  if (Clip* scaled = scaledCompute(target, statement->getExpression(), keepFlag(phrase))) {
    return phrase != nullptr ? storeAndTest(scaled, phrase) : scaled;
  }
  Clip* store = sidiMove(expression(value), target, keepFlag(phrase));
  return phrase != nullptr ? storeAndTest(store, phrase) : store;
}

// ADD and SUBTRACT CORRESPONDING: the pairs' stores in one block. A
// floating-point pair's store does not clear the exception word, so the
// block clears it first: bits an earlier statement left are no size
// error of this one.
Clip* corresponding(Cobol::DataIdentifier* source, Cobol::DataIdentifier* target, int rounded,
                    Cobol::OnSizeError* phrase, char operation) {
  auto* block = newBlock();
  if (phrase != nullptr) {
    block->add(declareErrorOccurred());
    block->add(clearException());
  }
  Cobol::CobolNode* sending = source != nullptr ? source->getRef() : nullptr;
  Cobol::CobolNode* receiving = target != nullptr ? target->getRef() : nullptr;
  if (sending == nullptr || receiving == nullptr || !sending->isKindOf(Cobol::DataLevel::classNumber) ||
      !receiving->isKindOf(Cobol::DataLevel::classNumber)) {
    return block;
  }
  block->add(corr(static_cast<Cobol::DataLevel*>(receiving), target->getSubscripts(),
                  static_cast<Cobol::DataLevel*>(sending), source->getSubscripts(), operation,
                  phrase != nullptr ? "errorOccurred" : nullptr, rounded));
  if (phrase != nullptr) block->add(c(phrase, "errorOccurred"));
  return block;
}

}  // namespace

Clip* arithmeticStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::SimpleAdd::classNumber: {
      auto* add = static_cast<Cobol::SimpleAdd*>(statement);
      return simpleAddOrSubtract(add->getSrc(), add->getDst(), add->getOnSizeError(), true);
    }
    case Cobol::SimpleSubtract::classNumber: {
      auto* subtract = static_cast<Cobol::SimpleSubtract*>(statement);
      return simpleAddOrSubtract(subtract->getSrc(), subtract->getDst(), subtract->getOnSizeError(),
                                 false);
    }
    case Cobol::SimpleMultiply::classNumber: {
      auto* multiply = static_cast<Cobol::SimpleMultiply*>(statement);
      return simpleMultiplyOrDivide(multiply->getSrc(), multiply->getResult(),
                                    multiply->getOnSizeError(), "*");
    }
    case Cobol::SimpleDivide::classNumber: {
      auto* divide = static_cast<Cobol::SimpleDivide*>(statement);
      return simpleMultiplyOrDivide(divide->getSrc(), divide->getResult(), divide->getOnSizeError(),
                                    "/");
    }
    case Cobol::AddGiving::classNumber:
      return addGiving(static_cast<Cobol::AddGiving*>(statement));
    case Cobol::SubtractGiving::classNumber:
      return subtractGiving(static_cast<Cobol::SubtractGiving*>(statement));
    case Cobol::MultiplyGiving::classNumber:
      return multiplyGiving(static_cast<Cobol::MultiplyGiving*>(statement));
    case Cobol::DivideGiving::classNumber:
      return divideGiving(static_cast<Cobol::DivideGiving*>(statement));
    case Cobol::ComputeStatement::classNumber:
      return compute(static_cast<Cobol::ComputeStatement*>(statement));
    case Cobol::AddCorresponding::classNumber: {
      auto* add = static_cast<Cobol::AddCorresponding*>(statement);
      return corresponding(add->getSrc(), add->getDst(), add->getRounded(), add->getOnSizeError(), '+');
    }
    case Cobol::SubtractCorresponding::classNumber: {
      auto* subtract = static_cast<Cobol::SubtractCorresponding*>(statement);
      return corresponding(subtract->getSrc(), subtract->getDst(), subtract->getRounded(),
                           subtract->getOnSizeError(), '-');
    }
    default:
      return nullptr;
  }
}
