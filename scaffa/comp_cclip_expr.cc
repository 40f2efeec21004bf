#include "comp_cclip_expr.h"

#include <cstring>

#include "comp_cclip_parts.h"
#include "comp_obox.h"

using cclip::appendPart;
using cclip::hasClass;
using cclip::spaced;
using cclip::textOf;

// ---------------------------------------------------------------------
// Binary operators

CBinaryOperator::CBinaryOperator(const char* op) : operatorText(op) {}

CBinaryOperator::CBinaryOperator(const char* op, Clip* left, Clip* right) : operatorText(op) {
  setLeftOperand(left);
  setRightOperand(right);
}

Clip* CBinaryOperator::setLeftOperand(Clip* c) {
  if (c == nullptr) return nullptr;
  leftOperand = addBefore(c, rightOperand);
  return c;
}

Clip* CBinaryOperator::setRightOperand(Clip* c) {
  if (c == nullptr) return nullptr;
  rightOperand = addAfter(c, leftOperand);
  return c;
}

int CBinaryOperator::priority() const {
  static const struct {
    const char* op;
    int priority;
  } table[] = {
      {".", 15},  {"->", 15}, {"::", 15}, {"*", 14}, {"/", 14},  {"%", 14},  {"+", 13}, {"-", 13},
      {"<<", 11}, {">>", 11}, {">", 10},  {"<", 10}, {"<=", 10}, {">=", 10}, {"==", 9}, {"!=", 9},
      {"&", 8},   {"^", 7},   {"|", 6},   {"&&", 5}, {"||", 4},  {"=", 2},
  };
  for (const auto& entry : table) {
    if (operatorText == entry.op) return entry.priority;
  }
  return 0;
}

namespace {

bool isMemberAccess(const CompactString& op) { return op == "." || op == "->" || op == "::"; }

// A unary operator that prints its operator binds tighter than anything
// below it; an empty one wraps without binding.
bool isPrintingUnary(const Clip* c) {
  return hasClass(c, ClipNumber::CUnaryOperator) &&
         static_cast<const CUnaryOperator*>(c)->operatorText.size() > 0;
}

void wrapInParentheses(Clip* c) {
  c->addFirst("(");
  c->add(")");
}

}  // namespace

// Equal priorities are parenthesized on both sides, so that a - (b - c)
// and (a - b) - c both say what they mean; chains of "&&", of "||" and
// of member access read the same either way and stay bare.
bool CBinaryOperator::parentNeedsParentheses() const {
  const Clip* parent = getParent();
  if (hasClass(parent, ClipNumber::CBinaryOperator)) {
    const int own = priority();
    const int outer = static_cast<const CBinaryOperator*>(parent)->priority();
    if (own != outer) return own < outer;
    return own != 15 && own != 5 && own != 4;
  }
  return hasClass(parent, ClipNumber::CPostfixOperator) ||
         hasClass(parent, ClipNumber::CTernaryOperator) || isPrintingUnary(parent);
}

void CBinaryOperator::finalize() {
  if (operatorText == "[]") {
    addBefore("[", rightOperand);
    addAfter("]", rightOperand != nullptr ? rightOperand : getLastChild());
  } else if (isMemberAccess(operatorText)) {
    addBefore(textOf(operatorText), rightOperand);
  } else {
    addBefore(spaced(textOf(operatorText), 1, 1), rightOperand);
  }
  // The generator's flag is kept: the rule only adds parentheses.
  parenthesize = parenthesize || parentNeedsParentheses();
  if (parenthesize) wrapInParentheses(this);
}

// ---------------------------------------------------------------------
// Unary, postfix and ternary operators

CUnaryOperator::CUnaryOperator(const char* op) : operatorText(op) {}

CUnaryOperator::CUnaryOperator(const char* op, Clip* operand) : operatorText(op) {
  setOperand(operand);
}

Clip* CUnaryOperator::setOperand(Clip* c) { return appendPart(this, operand, c); }

namespace {

// The first character c prints, its decoration included; 0 for none.
char firstPrinted(Clip* c) {
  for (TreeNode* node = c; node != nullptr; node = node->getNextDeepLimited(c)) {
    auto* clip = static_cast<Clip*>(node);
    clip->finalizeOnce();
    const auto* text = dynamic_cast<const TextClip*>(clip);
    if (text != nullptr && text->text.size() > 0) return text->text.getElement(0);
  }
  return 0;
}

}  // namespace

void CUnaryOperator::finalize() {
  const int length = operatorText.size();
  if (length > 0) {
    // Minus before "-x" or "-5" must not print as the decrement "--".
    const char last = operatorText.getElement(length - 1);
    if ((last == '-' || last == '+' || last == '&') && operand != nullptr &&
        firstPrinted(operand) == last) {
      addBefore("(", operand);
      addAfter(")", operand);
    }
    addFirst(textOf(operatorText));
  }
  if (parenthesize) wrapInParentheses(this);
}

CPostfixOperator::CPostfixOperator(const char* op) : operatorText(op) {}

CPostfixOperator::CPostfixOperator(const char* op, Clip* operand) : operatorText(op) {
  setOperand(operand);
}

Clip* CPostfixOperator::setOperand(Clip* c) { return appendPart(this, operand, c); }

void CPostfixOperator::finalize() {
  add(textOf(operatorText));
  if (parenthesize) wrapInParentheses(this);
}

CTernaryOperator::CTernaryOperator(const char* op) : operatorText(op) {}

CTernaryOperator::CTernaryOperator(const char* op, Clip* left, Clip* middle, Clip* right)
    : operatorText(op) {
  setLeftOperand(left);
  setMiddleOperand(middle);
  setRightOperand(right);
}

Clip* CTernaryOperator::setLeftOperand(Clip* c) {
  if (c == nullptr) return nullptr;
  leftOperand = addBefore(c, middleOperand);
  return c;
}

Clip* CTernaryOperator::setMiddleOperand(Clip* c) {
  if (c == nullptr) return nullptr;
  middleOperand = addBefore(c, rightOperand);
  return c;
}

Clip* CTernaryOperator::setRightOperand(Clip* c) {
  if (c == nullptr) return nullptr;
  rightOperand = addAfter(c, middleOperand);
  return c;
}

// Below an assignment or any operator of higher priority, and below
// the operators that bind their operand tightly, a conditional needs
// parentheses. An assignment counts here: without them a conditional on
// the left of "=" would take the assignment as its last operand.
void CTernaryOperator::finalize() {
  cclip::orderParts(this, {leftOperand, middleOperand, rightOperand});
  addBefore(spaced(new TextClip("?"), 1, 1), middleOperand);
  addBefore(spaced(new TextClip(":"), 1, 1), rightOperand);
  const Clip* parent = getParent();
  const bool underBinary = hasClass(parent, ClipNumber::CBinaryOperator) ||
                           hasClass(parent, ClipNumber::CAssignOperator);
  if ((underBinary && static_cast<const CBinaryOperator*>(parent)->priority() >= 2) ||
      hasClass(parent, ClipNumber::CPostfixOperator) ||
      hasClass(parent, ClipNumber::CTernaryOperator) || isPrintingUnary(parent)) {
    parenthesize = true;
  }
  if (parenthesize) wrapInParentheses(this);
}

// ---------------------------------------------------------------------
// Casts and calls

CCast::CCast(const char* type) : CCast(new TextClip(type)) {}

CCast::CCast(const char* type, Clip* operand) : CCast(new TextClip(type), operand) {}

CCast::CCast(Clip* typeClip) : type(add(typeClip)) {}

CCast::CCast(Clip* typeClip, Clip* operand) : CCast(typeClip) { setOperand(operand); }

Clip* CCast::setOperand(Clip* c) {
  if (c == nullptr) return nullptr;
  CCLIP_REQUIRE(operand == nullptr, "operand == 0");
  operand = add(c);
  return c;
}

void CCast::finalize() {
  addFirst("(");
  addAfter(")", type);
  if (parenthesize) wrapInParentheses(this);
}

CFunctionCall::CFunctionCall(const char* name) { setName(new CName(name)); }

CFunctionCall::CFunctionCall(Clip* name) { setName(name); }

Clip* CFunctionCall::setName(Clip* c) {
  if (c == nullptr) return nullptr;
  name = addFirst(c);
  return c;
}

TextClip* CFunctionCall::setName(const char* s) {
  TextClip* t = new TextClip(s);
  setName(static_cast<Clip*>(t));
  return t;
}

Clip* CFunctionCall::addArgument(Clip* c) { return add(c); }

void CFunctionCall::finalize() {
  Clip* firstArgument = name != nullptr ? name->getNext() : getChild();
  addAfter(spaced(new TextClip("("), 1, 0), name);
  if (firstArgument != nullptr) {
    for (Clip* argument = firstArgument->getNext(); argument != nullptr;
         argument = argument->getNext()) {
      addBefore(spaced(new TextClip(","), 0, 1), argument);
    }
  }
  add(")");
}

// ---------------------------------------------------------------------
// Names and literals

namespace {

Text identifierOf(const char* s) {
  Text id(s);
  char* chars = id;
  for (int i = 0; i < id.size(); ++i) {
    if (!isAn(chars[i]) && chars[i] != '_') chars[i] = '_';
  }
  return id;
}

// The bytes escaped for a C literal between the quote characters.
Text quoted(const char* s, int length, char quote) {
  Text literal(quote);
  char escape[5];
  for (int i = 0; i < length; ++i) {
    literal.add(escape, cEscape(static_cast<unsigned char>(s[i]), quote == '\'', escape));
  }
  literal.add(quote);
  return literal;
}

// The digits of v in a radix of 8 or 16 after the prefix; the code
// model writes many such constants, each without a formatted print.
Text digitsText(const char* prefix, unsigned long long v, unsigned radix) {
  static const char digitChars[] = "0123456789abcdef";
  char digits[24];  // 22 octal digits hold 64 bits
  int start = static_cast<int>(sizeof digits);
  do {
    digits[--start] = digitChars[v % radix];
    v /= radix;
  } while (v != 0);
  Text text(prefix);
  text.add(digits + start, static_cast<int>(sizeof digits) - start);
  return text;
}

// Above 2147483647 or at most -2147483648 the value needs the suffix:
// the latter's digits alone are out of the range of int.
Text longLongText(long long v) {
  Text t(v);
  if (v > 2147483647LL || v <= -2147483648LL) t.add("LL");
  return t;
}

Text radixText(unsigned int bits, bool negativeDecimal, int radix) {
  if (radix == 16) return digitsText("0x", bits, 16);
  if (radix == 8) return bits == 0 ? Text("0") : digitsText("0", bits, 8);
  if (negativeDecimal) return Text(static_cast<int>(bits));
  return Text(bits);
}

// A negative length stands for the length up to the NUL; a null text
// is empty.
int literalLength(const char* s, int length) {
  if (s == nullptr) return 0;
  return length < 0 ? static_cast<int>(std::strlen(s)) : length;
}

}  // namespace

CId::CId(const char* s) : TextClip(identifierOf(s)) {}

CName::CName(const char* s) : TextClip(s) {}

CNumericLiteral::CNumericLiteral(const char* s) : TextClip(s) {}

CNumericLiteral::CNumericLiteral(long long v) : TextClip(longLongText(v)) {}

CNumericLiteral::CNumericLiteral(int v, int radix)
    : TextClip(radixText(static_cast<unsigned int>(v), v < 0, radix)) {}

CNumericLiteral::CNumericLiteral(unsigned int v, int radix)
    : TextClip(radixText(v, false, radix)) {}

CCharLiteral::CCharLiteral(char c) : TextClip(quoted(&c, 1, '\'')) {}

CStringLiteral::CStringLiteral(const char* s, int length)
    : TextClip(quoted(s, literalLength(s, length), '"')) {}
