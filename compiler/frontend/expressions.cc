// Arithmetic expressions, subscript and index expressions, and
// conditions: relations, class and sign conditions, condition names,
// switch statuses, NOT, AND, OR and the abbreviated combined relations.
//
// Trees are built left to right. Each binary operator climbs from the
// operand read last past every operator that binds at least as tightly,
// so equal operators group to the left ("**" too) and tighter ones sit
// lower in the tree.
//
// In an abbreviated relation (A > B OR < C) the new relation's `left` is
// the very subject node of the relation it abbreviates: that relation
// owns it, the new one only refers to it, so the tree frees it once.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

bool startsWithOneOf(const char* text, const char* firsts) {
  return text[0] != 0 && std::strchr(firsts, text[0]) != nullptr;
}

// The top of the tree that node belongs to.
Cobol::Expression* rootOf(Cobol::Expression* node) {
  while (node->getParent() != nullptr) node = static_cast<Cobol::Expression*>(node->getParent());
  return node;
}

// Puts the new binary operation into the tree above the operand read
// last: below the nearest operator that binds less tightly (which takes
// it as its right operand), above everything else.
void insertOperation(Cobol::BinaryOperation* operation, Cobol::Expression* last) {
  const int binding = CobolParser::precedence(operation->op);
  Cobol::Expression* below = last;
  Cobol::BinaryOperation* above = nullptr;
  for (SyntaxNode* parent = below->getParent(); parent != nullptr; parent = below->getParent()) {
    const int parentBinding = CobolParser::precedence(static_cast<Cobol::CobolNode*>(parent));
    if (parentBinding != 0 && parentBinding < binding) {
      above = static_cast<Cobol::BinaryOperation*>(parent);
      break;
    }
    below = static_cast<Cobol::Expression*>(parent);
  }
  below->link(operation);
  operation->left = below;
  if (above != nullptr) above->setRight(operation);
}

// A relation with the operator op and the subject of model, which keeps
// owning the subject.
Cobol::BinaryRelationalOperation* abbreviatedRelation(const char* op,
                                                      const Cobol::BinaryOperation* model) {
  Cobol::BinaryRelationalOperation* relation = new Cobol::BinaryRelationalOperation;
  relation->setOp(op);
  relation->left = model->left;
  return relation;
}

// The relation whose subject and operator a relation written without
// both would take: the last condition, or the relation inside it when it
// is a negated one; null when there is none.
const Cobol::BinaryOperation* modelRelation(const Cobol::Expression* last) {
  if (hasClass(last, Cobol::UnaryLogicalOperation::classNumber)) {
    last = static_cast<const Cobol::UnaryOperation*>(last)->operand;
  }
  if (!hasClass(last, Cobol::BinaryRelationalOperation::classNumber)) return nullptr;
  return static_cast<const Cobol::BinaryOperation*>(last);
}

const char* const signWords[] = {"NEGATIVE", "POSITIVE", "ZERO", "ZEROES", "ZEROS"};
const char* const classWords[] = {"ALPHABETIC", "ALPHABETIC-LOWER", "ALPHABETIC-UPPER",
                                  "BOOLEAN", "NUMERIC"};

// The first CLASS declared under word in search order over all levels.
Cobol::DataClass* dataClass(const CobolParser& parser, const char* word) {
  const int length = static_cast<int>(std::strlen(word));
  for (Symbol* entry = parser.findSymbol(word, length); entry != nullptr;
       entry = parser.findSymbol(word, length, entry)) {
    Cobol::CobolNode* node = declarationOf(parser, entry);
    if (hasClass(node, Cobol::DataClass::classNumber)) return static_cast<Cobol::DataClass*>(node);
  }
  return nullptr;
}

// IS, then NOT: true when NOT was written.
bool negation(CobolParser& parser) {
  parser.optionalReserved("IS");
  return parser.optionalReserved("NOT") != nullptr;
}

}  // namespace

int CobolParser::precedence(const char* op) {
  if (op == nullptr) return 0;
  if (std::strcmp(op, "**") == 0) return 6;
  if (std::strcmp(op, "*") == 0 || std::strcmp(op, "/") == 0) return 5;
  if (std::strcmp(op, "+") == 0 || std::strcmp(op, "-") == 0) return 4;
  if (startsWithOneOf(op, "=<>")) return 3;
  if (std::strcmp(op, "AND") == 0) return 2;
  if (std::strcmp(op, "OR") == 0) return 1;
  return 0;
}

int CobolParser::precedence(const Cobol::CobolNode* node) {
  if (node == nullptr || !node->isKindOf(Cobol::BinaryOperation::classNumber)) return 0;
  return precedence(static_cast<const Cobol::BinaryOperation*>(node)->op);
}

// ---------------------------------------------------------------------
// Arithmetic

Cobol::Expression* CobolParser::arithmeticExpression() {
  const ExpressionSpan span(*this);
  Cobol::Expression* last = arithmeticPrimary();
  if (last == nullptr) return nullptr;
  while (arithmeticExpressionTail(&last) != 0) {
  }
  return rootOf(last);
}

int CobolParser::arithmeticExpressionTail(Cobol::Expression** last) {
  const ParserState start = getParserState();
  const char* op = binaryArithmeticOperator();
  if (op == nullptr) return 0;
  if (!expressionDepthFits(start)) return 0;
  Cobol::BinaryArithmeticOperation* operation = new Cobol::BinaryArithmeticOperation;
  operation->setOp(op);
  setCoordinates(operation, start);
  insertOperation(operation, *last);
  Cobol::Expression* right = arithmeticPrimary();
  if (right == nullptr) {
    expected("arithmetic primary");
    return 1;
  }
  operation->setRight(right);
  *last = right;
  return 1;
}

Cobol::Expression* CobolParser::arithmeticPrimary() {
  const ParserState start = getParserState();
  if (optionalOp("(") != nullptr) {
    const NestingLevel level(*this, start);
    if (!level.ok()) return nullptr;
    Cobol::Expression* inner = arithmeticExpression();
    if (inner == nullptr) expected("expression");
    requiredOp(")");
    return inner;
  }
  if (Cobol::Expression* operand = parseIdOrLiteral()) return operand;
  const char* sign = unaryArithmeticOperator();
  if (sign == nullptr) return nullptr;
  const NestingLevel level(*this, start);
  if (!level.ok()) return nullptr;
  Cobol::UnaryArithmeticOperation* operation = new Cobol::UnaryArithmeticOperation;
  operation->setOp(sign);
  if (operation->setOperand(arithmeticPrimary()) == nullptr) expected("expression");
  return operation;
}

Cobol::Expression* CobolParser::subscriptExpression() {
  if (Cobol::Expression* expression = arithmeticExpression()) return expression;
  return parseIndexExpression();
}

Cobol::IndexExpression* CobolParser::parseIndexExpression() {
  const ParserState start = getParserState();
  Cobol::IndexIdentifier* index = parseIndexIdentifier();
  if (index == nullptr) return nullptr;
  Cobol::IndexExpression* expression = new Cobol::IndexExpression;
  expression->setIndex(index);
  const char* sign = optionalOp("+");
  if (sign == nullptr) sign = optionalOp("-");
  if (sign != nullptr) {
    expression->setOp(sign);
    if (expression->setLiteral(parseNumericLiteral()) == nullptr) expected("numeric literal");
  }
  return stamped(*this, expression, start);
}

// ---------------------------------------------------------------------
// Conditions

Cobol::Expression* CobolParser::simpleCondition() {
  const ParserState start = getParserState();
  if (optionalOp("(") != nullptr) {
    const NestingLevel level(*this, start);
    if (!level.ok()) return nullptr;
    if (Cobol::Expression* inner = conditionalExpression()) {
      requiredOp(")");
      return inner;
    }
    // Not a condition inside: the parenthesis may open an arithmetic
    // operand of a relation.
    setParserState(start);
  }

  Cobol::Expression* left = arithmeticExpression();
  if (left == nullptr) left = parseIndexIdentifier();
  if (left == nullptr) left = parseConditionCodeIdentifier();
  if (left != nullptr) {
    const char* op = binaryRelationalOperator();
    if (op == nullptr) {
      giveBack(*this, start, left);
    } else {
      Cobol::BinaryRelationalOperation* relation = new Cobol::BinaryRelationalOperation;
      relation->setOp(op);
      relation->setLeft(left);
      Cobol::Expression* right = arithmeticExpression();
      if (right == nullptr) right = parseIndexIdentifier();
      if (relation->setRight(right) == nullptr) expected("expression");
      return stamped(*this, relation, start);
    }
  }

  if (Cobol::Expression* condition = parseClassCondition()) return condition;
  if (Cobol::Expression* condition = parseSignCondition()) return condition;
  if (Cobol::Expression* condition = parseConditionNameIdentifier()) return condition;
  if (Cobol::Expression* condition = parseSwitchStatusIdentifier()) return condition;

  if (unaryLogicalOperator() != nullptr) {
    const NestingLevel level(*this, start);
    if (!level.ok()) return nullptr;
    Cobol::Expression* negated = simpleCondition();
    if (negated == nullptr) return giveBack(*this, start);
    Cobol::UnaryLogicalOperation* operation = new Cobol::UnaryLogicalOperation;
    operation->setOp("NOT");
    operation->setOperand(negated);
    return operation;
  }
  return nullptr;
}

Cobol::ClassCondition* CobolParser::parseClassCondition() {
  const ParserState start = getParserState();
  Cobol::DataReference* operand = idOrSpecialRegister();
  if (operand == nullptr) return nullptr;
  Cobol::ClassCondition* condition = new Cobol::ClassCondition;
  condition->setOperand(operand);
  condition->negate = negation(*this) ? 1 : 0;
  for (const char* word : classWords) {
    if (optionalReserved(word) == nullptr) continue;
    condition->setClassId(word);
    return stamped(*this, condition, start);
  }
  // Any other word only when it names a CLASS of SPECIAL-NAMES.
  const char* word = dataName();
  Cobol::DataClass* userClass = word != nullptr ? dataClass(*this, word) : nullptr;
  if (userClass == nullptr) return giveBack(*this, start, condition);
  condition->ref = userClass;
  condition->setClassId(word);
  return stamped(*this, condition, start);
}

Cobol::SignCondition* CobolParser::parseSignCondition() {
  const ParserState start = getParserState();
  Cobol::Expression* operand = arithmeticExpression();
  if (operand == nullptr) return nullptr;
  Cobol::SignCondition* condition = new Cobol::SignCondition;
  condition->setOperand(operand);
  condition->negate = negation(*this) ? 1 : 0;
  for (const char* word : signWords) {
    const char* written = optionalReserved(word);
    if (written == nullptr) continue;
    condition->setClassId(written);
    return stamped(*this, condition, start);
  }
  return giveBack(*this, start, condition);
}

Cobol::Expression* CobolParser::conditionalExpression() {
  const ExpressionSpan span(*this);
  Cobol::Expression* last = simpleCondition();
  if (last == nullptr) return nullptr;
  while (conditionalExpressionTail(&last) != 0) {
  }
  return rootOf(last);
}

int CobolParser::conditionalExpressionTail(Cobol::Expression** last) {
  const ParserState start = getParserState();
  const char* logical = binaryLogicalOperator();
  if (logical == nullptr) return 0;
  if (!expressionDepthFits(start)) return 0;

  Cobol::Expression* right = nullptr;
  const ParserState atRelation = getParserState();
  if (const char* op = binaryRelationalOperator()) {
    // The subject left out: A > B OR < C.
    if (!hasClass(*last, Cobol::BinaryRelationalOperation::classNumber)) {
      printErrorAt(atRelation, "Invalid abbreviated expression");
      return 0;
    }
    Cobol::BinaryRelationalOperation* relation =
        abbreviatedRelation(op, static_cast<Cobol::BinaryOperation*>(*last));
    if (relation->setRight(arithmeticExpression()) == nullptr) expected("arithmetic expression");
    right = stamped(*this, relation, atRelation);
  } else {
    right = simpleCondition();
  }
  if (right == nullptr) {
    // Subject and operator left out: A = B OR C, A = B AND NOT C.
    const Cobol::BinaryOperation* model = modelRelation(*last);
    if (model == nullptr) {
      expected("simple condition");
      return 0;
    }
    Cobol::BinaryRelationalOperation* relation = abbreviatedRelation(model->op, model);
    right = relation;
    if (unaryLogicalOperator() != nullptr) {
      Cobol::UnaryLogicalOperation* negated = new Cobol::UnaryLogicalOperation;
      negated->setOp("NOT");
      negated->setOperand(relation);
      right = negated;
    }
    if (relation->setRight(arithmeticExpression()) == nullptr) expected("arithmetic expression");
    setCoordinates(relation, atRelation);
  }

  Cobol::BinaryLogicalOperation* operation = new Cobol::BinaryLogicalOperation;
  operation->setOp(logical);
  insertOperation(operation, *last);
  operation->setRight(right);
  setCoordinates(operation, start);
  *last = right;
  return 1;
}

Cobol::Expression* CobolParser::parseExpression() {
  if (Cobol::Expression* condition = conditionalExpression()) return condition;
  return arithmeticExpression();
}
