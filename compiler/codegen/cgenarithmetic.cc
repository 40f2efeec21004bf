// Expressions: operand values and integer expressions.

#include "cgenarithmetic.h"

#include "descriptor.h"
#include "statementfamilies.h"

namespace {

// Index plus or minus a literal, both as integers.
Clip* indexArithmetic(Cobol::IndexExpression* expression) {
  Descriptor index(expression->getIndex(), nullptr, nullptr, 0);
  if (expression->getOp() == nullptr || expression->getLiteral() == nullptr) {
    return integerExpression(index);
  }
  Descriptor literal(expression->getLiteral(), nullptr, nullptr, 0);
  return new CBinaryOperator(expression->getOp(), integerExpression(index),
                             integerExpression(literal));
}

bool isNativeInteger(const Descriptor& operand) {
  if (operand.refmod != nullptr) return false;
  if (operand.isKindOf(Cobol::Index::classNumber) ||
      operand.isKindOf(Cobol::TallyIdentifier::classNumber) ||
      operand.isKindOf(Cobol::ReturnCodeIdentifier::classNumber)) {
    return true;
  }
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr && info->usage == 17;
}

bool isBinaryInteger(const Descriptor& operand) {
  if (operand.refmod != nullptr) return false;
  Cobol::DataInfo* info = operand.getDataInfo();
  if (info != nullptr) return info->isBinary && info->decimals == 0;
  return operand.isBinary();
}

}  // namespace

Clip* expression(const Descriptor& operand) {
  Cobol::CobolNode* node = operand.node;
  if (node->isKindOf(Cobol::IndexExpression::classNumber)) {
    auto* indexExpression = static_cast<Cobol::IndexExpression*>(node);
    if (indexExpression->getOp() != nullptr && indexExpression->getLiteral() != nullptr) {
      return indexArithmetic(indexExpression);
    }
    return expression(Descriptor(indexExpression->getIndex(), nullptr, nullptr, 0));
  }
  const int notYet[] = {Cobol::SwitchStatusIdentifier::classNumber,
                        Cobol::ConditionNameIdentifier::classNumber,
                        Cobol::ConditionName::classNumber,
                        Cobol::BinaryOperation::classNumber,
                        Cobol::UnaryOperation::classNumber,
                        Cobol::SignCondition::classNumber,
                        Cobol::ClassCondition::classNumber};
  for (int kind : notYet) {
    if (node->isKindOf(kind)) return unimplemented(node, "Clip* expression(const Descriptor&)");
  }
  return operand.sidi();
}

Clip* integerExpression(const Descriptor& operand) {
  Cobol::CobolNode* node = operand.node;
  if (node->isKindOf(Cobol::IndexExpression::classNumber)) {
    return indexArithmetic(static_cast<Cobol::IndexExpression*>(node));
  }
  if (isNativeInteger(operand)) return operand.content();
  long long value = 0;
  if (getIntValue(node, value, 0)) return new CNumericLiteral(value);
  if (node->getClassNumber() == Cobol::ConditionCodeIdentifier::classNumber) {
    return new CFunctionCall("CCODE");
  }
  if (isBinaryInteger(operand)) return operand.content();
  auto* call = new CFunctionCall("integer");
  call->addArgument(expression(operand));
  return call;
}

Clip* arithmeticStatement(Cobol::ProcedureStatement*) { return nullptr; }
