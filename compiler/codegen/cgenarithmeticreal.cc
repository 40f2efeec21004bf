// Arithmetic in double precision for COMP-1 and COMP-2 receiving items.
//
// A value whose operands include a COMP-1 or COMP-2 item goes to such an
// item as the items hold their values: in double precision, over the
// whole range a COMP-2 item holds. The decimal form holds exponents from
// -99 to 99 only, so that 10^200 there, or 10^-200, would be a size error
// although a COMP-2 item holds it. A value beyond the receiving item's
// type, or none at all (a zero divisor gives an infinity or no number),
// is the size error at the store, and the item keeps its value. A value
// without such an operand keeps the decimal form, exact to 32 digits
// before its one rounding to the item.

#include <string>

#include "cgenarithmetic.h"
#include "descriptor.h"

namespace {

constexpr unsigned short numericCategory = 7;

Cobol::DataInfo* infoOf(const Descriptor& operand) {
  return operand.refmod == nullptr ? operand.getDataInfo() : nullptr;
}

Clip* asDouble(Clip* value) { return new CCast("double", value); }

// A numeric literal as a double literal: its text, written with a
// decimal point, with ".0" after an integer too long for a long long.
Clip* doubleLiteral(Cobol::CobolNode* literal) {
  const char* name = static_cast<Cobol::Literal*>(literal)->getName();
  std::string text = name != nullptr ? name : "0";
  if (text.find('.') == std::string::npos) text += ".0";
  return new TextClip(text.c_str());
}

bool isArithmeticOperator(const std::string& op) { return op == "+" || op == "-" || op == "*" || op == "/"; }

// An operand's value as a double. False for an operand the decimal form
// must take: a function, whose faults are the decimal type's, an
// exponentiation, anything but a number. floating is set when the
// operand is or holds a COMP-1 or COMP-2 item. With a null code only the
// check is made, and nothing is built.
bool realTerm(const Descriptor& operand, bool& floating, Clip** code) {
  Cobol::CobolNode* node = operand.node;
  if (node == nullptr) return false;
  if (node->isKindOf(Cobol::BinaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::BinaryOperation*>(node);
    const std::string op = operation->getOp() != nullptr ? operation->getOp() : "";
    if (!isArithmeticOperator(op) || operation->getLeft() == nullptr || operation->getRight() == nullptr) {
      return false;
    }
    Clip *left = nullptr, *right = nullptr;
    if (!realTerm(Descriptor(operation->getLeft(), nullptr, nullptr, 0), floating, code != nullptr ? &left : nullptr) ||
        !realTerm(Descriptor(operation->getRight(), nullptr, nullptr, 0), floating,
                  code != nullptr ? &right : nullptr)) {
      return false;
    }
    if (code != nullptr) *code = new CBinaryOperator(op.c_str(), left, right);
    return true;
  }
  if (node->isKindOf(Cobol::UnaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::UnaryOperation*>(node);
    const std::string op = operation->getOp() != nullptr ? operation->getOp() : "";
    if ((op != "-" && op != "+") || operation->getOperand() == nullptr) return false;
    if (!realTerm(Descriptor(operation->getOperand(), nullptr, nullptr, 0), floating, code)) return false;
    if (code != nullptr && op == "-") *code = new CUnaryOperator("-", *code);
    return true;
  }
  long long value = 0;
  if (getIntValue(node, value, 0)) {
    if (code != nullptr) *code = asDouble(new CNumericLiteral(value));
    return true;
  }
  if (node->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    if (code != nullptr) *code = doubleLiteral(node);
    return true;
  }
  if (isNativeInteger(operand)) {
    if (code != nullptr) *code = asDouble(operand.content());
    return true;
  }
  Cobol::DataInfo* info = infoOf(operand);
  if (info == nullptr || (!info->isReal && info->category != numericCategory)) return false;
  floating = floating || info->isReal;
  if (code == nullptr) return true;
  if (info->isReal || (info->isBinary && info->decimals == 0)) {
    *code = asDouble(operand.content());
  } else {
    auto* call = new CFunctionCall("real");
    call->addArgument(operand.sidi());
    *code = call;
  }
  return true;
}

// The store of a value that term works out (see realTerm) into a COMP-1
// or COMP-2 target, when it has a double form with a COMP-1 or COMP-2
// operand; null otherwise.
template <typename Term>
Clip* realValueStore(const Descriptor& target, Term term) {
  bool floating = false;
  if (!isRealTarget(target) || !term(floating, nullptr) || !floating) return nullptr;
  Clip* code = nullptr;
  term(floating, &code);
  return realStoreOf(target, code);
}

}  // namespace

bool isRealTarget(const Descriptor& target) {
  Cobol::DataInfo* info = infoOf(target);
  return info != nullptr && info->isReal;
}

bool hasRealForm(const Descriptor& operand, bool& floating) { return realTerm(operand, floating, nullptr); }

Clip* realForm(const Descriptor& operand) {
  bool floating = false;
  Clip* code = nullptr;
  realTerm(operand, floating, &code);
  return code;
}

Clip* realStoreOf(const Descriptor& target, Clip* value) {
  auto* store = new CCallStatement("storeReal");
  store->addArgument(new CUnaryOperator("&", target.content()));
  store->addArgument(value);
  auto* body = new CDummyBody;
  body->add(clearException());
  body->add(store);
  return body;
}

Clip* realCompute(const Descriptor& target, Cobol::Expression* value) {
  if (value == nullptr) return nullptr;
  const Descriptor expression(value, nullptr, nullptr, 0);
  return realValueStore(target, [&expression](bool& floating, Clip** code) {
    return realTerm(expression, floating, code);
  });
}

Clip* realArithmetic(const Descriptor& target, const Descriptor& left, const char* op, const Descriptor& right) {
  if (op == nullptr || !isArithmeticOperator(op)) return nullptr;
  return realValueStore(target, [&](bool& floating, Clip** code) {
    Clip *x = nullptr, *y = nullptr;
    if (!realTerm(left, floating, code != nullptr ? &x : nullptr) ||
        !realTerm(right, floating, code != nullptr ? &y : nullptr)) {
      return false;
    }
    if (code != nullptr) *code = new CBinaryOperator(op, x, y);
    return true;
  });
}
