// Expressions: operand values, arithmetic operators, conditions and
// integer expressions.

#include "cgenarithmetic.h"

#include <cstring>

#include "cgencompare.h"
#include "descriptor.h"
#include "statementfamilies.h"

namespace {

// Index plus or minus a literal, both as integers.
Clip* indexArithmetic(Cobol::IndexExpression* expression) {
  // Descriptors built here carry no reference modification or subscripts of their own, just the
  // bare node. The call back into integerExpression ends there, since the index is a native
  // integer and the literal a compile-time one: an index plus 3 becomes the index's content + 3,
  // with no decimal value made.
  Descriptor index(expression->getIndex(), nullptr, nullptr, 0);
  if (expression->getOp() == nullptr || expression->getLiteral() == nullptr) {
    return integerExpression(index);
  }
  Descriptor literal(expression->getLiteral(), nullptr, nullptr, 0);
  return new CBinaryOperator(expression->getOp(), integerExpression(index),
                             integerExpression(literal));
}

// A reference-modified operand counts as characters, whatever its item holds. Decimals must be
// exactly 0: a picture with P positions after its digits has negative decimals, so its stored
// integer is not its value either. An operand without storage facts is judged by its descriptor.
bool isBinaryInteger(const Descriptor& operand) {
  if (operand.refmod != nullptr) return false;
  Cobol::DataInfo* info = operand.getDataInfo();
  if (info != nullptr) return info->isBinary && info->decimals == 0;
  return operand.isBinary();
}

// A binary item stored as an unsigned long long, whose value may lie
// beyond the largest long long.
bool isWideUnsigned(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  if (info == nullptr) return false;
  // The type node is made just for this comparison and joins no tree, so it is deleted here.
  CName* type = cReturnDataType(info);
  const bool wide = type->text == "unsigned long long";
  TreeNode::deleteTree(type);
  return wide;
}

bool isAndOperator(Clip* clip) {
  // The class number is tested first because the cast holds only for a CBinaryOperator.
  return clip->getClassNumber() == ClipNumber::CBinaryOperator &&
         std::strcmp(static_cast<CBinaryOperator*>(clip)->operatorText, "&&") == 0;
}

}  // namespace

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

Clip* logicalOperator(const char* op, Clip* left, Clip* right) {
  if (std::strcmp(op, "||") == 0) {
    // The mark is set on the operand's own node, in place: A OR B AND C becomes a || (b && c). The
    // grouping is the one C++ gives anyway, so the value does not change.
    for (Clip* side : {left, right}) {
      if (isAndOperator(side)) static_cast<CBinaryOperator*>(side)->parenthesize = true;
    }
  }
  return new CBinaryOperator(op, left, right);
}

Clip* expression(const Descriptor& operand) {
  Cobol::CobolNode* node = operand.node;
  // Conditions are tried first; a null result means the operand is a value, and the branches below
  // take it apart. Operations recurse through binaryOperation and unaryOperation until a leaf
  // yields its SIDI value.
  if (Clip* test = conditionTest(operand)) return test;
  if (node->isKindOf(Cobol::IndexExpression::classNumber)) {
    auto* indexExpression = static_cast<Cobol::IndexExpression*>(node);
    if (indexExpression->getOp() != nullptr && indexExpression->getLiteral() != nullptr) {
      return indexArithmetic(indexExpression);
    }
    return expression(Descriptor(indexExpression->getIndex(), nullptr, nullptr, 0));
  }
  if (node->isKindOf(Cobol::BinaryOperation::classNumber)) {
    auto* operation = static_cast<Cobol::BinaryOperation*>(node);
    if (operation->getLeft() == nullptr || operation->getRight() == nullptr) {
      return unimplemented(node, "Clip* expression(const Descriptor&)");
    }
    return binaryOperation(operation->getOp(), Descriptor(operation->getLeft(), nullptr, nullptr, 0),
                           Descriptor(operation->getRight(), nullptr, nullptr, 0));
  }
  if (node->isKindOf(Cobol::UnaryOperation::classNumber)) {
    auto* operation = static_cast<Cobol::UnaryOperation*>(node);
    if (operation->getOperand() == nullptr) {
      return unimplemented(node, "Clip* expression(const Descriptor&)");
    }
    return unaryOperation(operation->getOp(),
                          Descriptor(operation->getOperand(), nullptr, nullptr, 0));
  }
  return operand.sidi();
}

Clip* binaryOperation(const char* op, const Descriptor& left, const Descriptor& right) {
  const char* text = op != nullptr ? op : "";
  // The first character is enough to tell a relation, so <= and >= land here too. The operands go
  // on as descriptors, not as built expressions, which leaves genCompare to choose the form of the
  // comparison.
  if (text[0] == '<' || text[0] == '>' || text[0] == '=') return genCompare(left, right, text);
  if (std::strcmp(text, "**") == 0) {
    auto* call = new CFunctionCall("power");
    call->addArgument(expression(left));
    call->addArgument(expression(right));
    return call;
  }
  if (std::strcmp(text, "OR") == 0) return logicalOperator("||", expression(left), expression(right));
  if (std::strcmp(text, "AND") == 0) {
    return logicalOperator("&&", expression(left), expression(right));
  }
  return new CBinaryOperator(text, expression(left), expression(right));
}

Clip* unaryOperation(const char* op, const Descriptor& operand) {
  const char* text = op != nullptr ? op : "";
  if (std::strcmp(text, "NOT") == 0) text = "!";
  // A decimal value has no unary plus: the operand is its own value.
  if (std::strcmp(text, "+") == 0) return expression(operand);
  return new CUnaryOperator(text, expression(operand));
}

Clip* integerExpression(const Descriptor& operand) {
  Cobol::CobolNode* node = operand.node;
  if (node->isKindOf(Cobol::IndexExpression::classNumber)) {
    return indexArithmetic(static_cast<Cobol::IndexExpression*>(node));
  }
  if (isNativeInteger(operand)) return operand.content();
  long long value = 0;
  // Scale 0 accepts whole numbers only: 5 becomes the literal 5, while 1.5 falls through to the
  // runtime's integer.
  if (getIntValue(node, value, 0)) return new CNumericLiteral(value);
  if (node->getClassNumber() == Cobol::ConditionCodeIdentifier::classNumber) {
    return new CFunctionCall("CCODE");
  }
  if (isBinaryInteger(operand)) return operand.content();
  auto* call = new CFunctionCall("integer");
  call->addArgument(expression(operand));
  return call;
}

Clip* timesCountExpression(const Descriptor& operand) {
  if (isNativeInteger(operand)) return operand.content();
  long long value = 0;
  if (getIntValue(operand.node, value, 0)) return new CNumericLiteral(value);
  const bool binary = isBinaryInteger(operand);
  // An unsigned long long must not pass as it is: 10000000000000000000 exceeds the largest long
  // long, 9223372036854775807, and would turn negative when converted, so that the loop never ran.
  if (binary && !isWideUnsigned(operand)) return operand.content();
  auto* count = new CFunctionCall("timesCount");
  // The wide item is passed in its native type, without a detour through a decimal value.
  count->addArgument(binary ? operand.content() : expression(operand));
  return count;
}
