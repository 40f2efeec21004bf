// COMPUTE in 128-bit integers.
//
// A packed, zoned or binary item and a numeric literal are whole numbers
// of their last digit: a value with a scale (its decimals). Sums line the
// scales up, products add them, and one division at the top of the
// expression yields the quotient in the target's units. The decimal form
// computes the same values exactly as long as none has more than 31
// digits from its highest possible digit down to its scale, and its
// one truncation, of a quotient to 32 digits, keeps every digit down to
// the target's decimals; each bound is checked here before any code is
// made, and any other expression takes the decimal form.
//
// Where every value on the way, and the value handed to the store, has
// at most 18 digits, the expression computes in long long instead: no
// value can overflow 64 bits, and g++ compiles that form at less cost.

#include <algorithm>
#include <string>

#include "cgenarithmetic.h"
#include "descriptor.h"

namespace {

// The most digits a value may span for the decimal form to stay exact,
// the most a 128-bit integer always holds, and the most a quotient may
// span down to the target's decimals.
constexpr int kExactDigits = 31;
constexpr int kWideDigits = 38;
constexpr int kQuotientDigits = 32;
// The most digits every value of the 64-bit form may span.
constexpr int kNarrowDigits = 18;

// A value's decimals and the most digits it can have from its highest
// possible one down to its last decimal. A sum or product spans at least
// as many digits as each of its operands, lined up or not: the span of an
// expression bounds every value on the way to it.
struct Scaled {
  int scale = 0;
  int span = 0;
  int integerDigits() const { return span - scale; }
};

// The integer type an expression computes in: long long (narrow) or
// CobWide.
Clip* asInteger(Clip* value, bool narrow) { return new CCast(narrow ? "long long" : "CobWide", value); }

// A numeric literal's digits as a whole number and its decimals; false
// for anything but digits with an optional sign and decimal point, or
// more than 18 digits.
bool literalDigits(const char* text, long long& units, Scaled& scaled) {
  units = 0;
  scaled = Scaled();
  int digits = 0;
  bool afterPoint = false;
  bool negative = false;
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    if (*p >= '0' && *p <= '9') {
      if (++digits > 18) return false;
      units = units * 10 + (*p - '0');
      if (afterPoint) ++scaled.scale;
    } else if (*p == '.' && !afterPoint) {
      afterPoint = true;
    } else if ((*p == '-' || *p == '+') && p == text) {
      negative = *p == '-';
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  scaled.span = digits;
  if (negative) units = -units;
  return true;
}

Cobol::DataInfo* infoOf(const Descriptor& operand) {
  return operand.refmod == nullptr ? operand.getDataInfo() : nullptr;
}

// A binary item with a picture reads as its stored integer, whatever
// its picture's digits: the digits its storage can hold bound it. An
// unsigned item of eight bytes may hold more than a long long, through
// which the item converts, and is left to the decimal form. 0 for any
// other operand.
int binaryItemDigits(const Descriptor& operand) {
  constexpr unsigned short binaryUsage = 1;
  constexpr unsigned short compUsage = 11;
  Cobol::DataInfo* info = infoOf(operand);
  if (info == nullptr || !info->isBinary || info->decimals < 0 ||
      (info->usage != binaryUsage && info->usage != compUsage)) {
    return 0;
  }
  switch (info->size) {
    case 1:
      return 3;
    case 2:
      return 5;
    case 4:
      return 10;
    case 8:
      return info->usage == binaryUsage ? 19 : 0;
    default:
      return 0;
  }
}

// value x 10^places, places from 0 to 38, in 128 bits; from 0 to 18
// in 64.
Clip* timesPowerOfTen(Clip* value, int places, bool narrow) {
  while (places > 0) {
    const int step = places < 18 ? places : 18;
    long long power = 1;
    for (int i = 0; i < step; ++i) power *= 10;
    value = new CBinaryOperator("*", value, asInteger(new CNumericLiteral(power), narrow));
    places -= step;
  }
  return value;
}

bool scaledTerm(const Descriptor& operand, Scaled& scaled, Clip** code, bool narrow);

// left op right for op "+", "-" or "*", as scaledTerm gives a value.
bool scaledOperation(const std::string& op, const Descriptor& left, const Descriptor& right, Scaled& scaled,
                     Clip** code, bool narrow) {
  if (op != "+" && op != "-" && op != "*") return false;
  Scaled a, b;
  if (!scaledTerm(left, a, nullptr, narrow) || !scaledTerm(right, b, nullptr, narrow)) return false;
  if (op == "*") {
    scaled.scale = a.scale + b.scale;
    scaled.span = a.span + b.span;
  } else {
    scaled.scale = a.scale > b.scale ? a.scale : b.scale;
    const int integers = a.integerDigits() > b.integerDigits() ? a.integerDigits() : b.integerDigits();
    scaled.span = integers + 1 + scaled.scale;
  }
  if (scaled.span > kExactDigits) return false;
  if (code != nullptr) {
    Clip *x = nullptr, *y = nullptr;
    scaledTerm(left, a, &x, narrow);
    scaledTerm(right, b, &y, narrow);
    if (op != "*") {
      x = timesPowerOfTen(x, scaled.scale - a.scale, narrow);
      y = timesPowerOfTen(y, scaled.scale - b.scale, narrow);
    }
    *code = new CBinaryOperator(op.c_str(), x, y);
  }
  return true;
}

// The value of an operand as a 128-bit integer, or a long long where
// narrow, and its scale. With a null code pointer only the bounds are
// worked out, so that nothing is built for an expression that takes the
// decimal form. Division and exponentiation are not taken here.
bool scaledTerm(const Descriptor& operand, Scaled& scaled, Clip** code, bool narrow) {
  Cobol::CobolNode* node = operand.node;
  if (node == nullptr) return false;
  if (node->isKindOf(Cobol::BinaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::BinaryOperation*>(node);
    if (operation->getOp() == nullptr || operation->getLeft() == nullptr || operation->getRight() == nullptr) {
      return false;
    }
    return scaledOperation(operation->getOp(), Descriptor(operation->getLeft(), nullptr, nullptr, 0),
                           Descriptor(operation->getRight(), nullptr, nullptr, 0), scaled, code, narrow);
  }
  if (node->isKindOf(Cobol::UnaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::UnaryOperation*>(node);
    const std::string op = operation->getOp() != nullptr ? operation->getOp() : "";
    if ((op != "-" && op != "+") || operation->getOperand() == nullptr) return false;
    Descriptor inner(operation->getOperand(), nullptr, nullptr, 0);
    if (!scaledTerm(inner, scaled, code, narrow)) return false;
    if (code != nullptr && op == "-") *code = new CUnaryOperator("-", *code);
    return true;
  }
  if (node->isKindOf(Cobol::NumericLiteral::classNumber)) {
    long long units = 0;
    if (!literalDigits(static_cast<Cobol::Literal*>(node)->getName(), units, scaled)) return false;
    if (code != nullptr) *code = asInteger(new CNumericLiteral(units), narrow);
    return true;
  }
  if (node->isKindOf(Cobol::FigurativeZero::classNumber)) {
    scaled = Scaled{0, 1};
    if (code != nullptr) *code = asInteger(new CNumericLiteral(0LL), narrow);
    return true;
  }
  if (Cobol::DataInfo* info = decimalItem(operand)) {
    const int integers = info->digits > info->decimals ? info->digits - info->decimals : 0;
    scaled = Scaled{info->decimals, integers + info->decimals};
    if (scaled.span > kExactDigits) return false;
    if (code != nullptr) {
      auto* call = new CFunctionCall(narrow ? "scaledValue64" : "scaledValue");
      operand.dataPointer(call);
      *code = call;
    }
    return true;
  }
  const int storageDigits = binaryItemDigits(operand);
  if (storageDigits == 0) return false;
  const int decimals = infoOf(operand)->decimals;
  scaled = Scaled{decimals, storageDigits > decimals ? storageDigits : decimals};
  if (code != nullptr) *code = asInteger(operand.content(), narrow);
  return true;
}

// "store (target, word, ..., keep)" after clearing the exception word.
Clip* scaledStore(const char* function, const Descriptor& target, Clip* first, Clip* second,
                  int keep) {
  auto* call = new CCallStatement(function);
  target.dataPointer(call);
  call->addArgument(first);
  call->addArgument(second);
  call->addArgument(new CNumericLiteral(static_cast<long long>(keep)));
  auto* body = new CDummyBody;
  body->add(clearException());
  body->add(call);
  return body;
}

// dividend / divisor at the top of the expression, the quotient in the
// target's units.
Clip* scaledQuotient(const Descriptor& target, Cobol::DataInfo* info, Cobol::BinaryOperation* division,
                     int keep) {
  Descriptor left(division->getLeft(), nullptr, nullptr, 0);
  Descriptor right(division->getRight(), nullptr, nullptr, 0);
  Scaled a, b;
  if (!scaledTerm(left, a, nullptr, false) || !scaledTerm(right, b, nullptr, false)) return nullptr;
  // The quotient's integer digits are at most the dividend's plus the
  // divisor's decimals, as a non-zero divisor is at least 10^-decimals.
  if (a.integerDigits() + b.scale + info->decimals > kQuotientDigits) return nullptr;
  const int places = info->decimals + b.scale - a.scale;
  const int dividendSpan = a.span + (places > 0 ? places : 0);
  const int divisorSpan = b.span + (places < 0 ? -places : 0);
  if (dividendSpan > kWideDigits || divisorSpan > kWideDigits) return nullptr;
  // A quotient of integers is at most its dividend: 64 bits hold it
  // where they hold both lined-up operands.
  const bool narrow = std::max(dividendSpan, divisorSpan) <= kNarrowDigits;
  Clip *dividend = nullptr, *divisor = nullptr;
  scaledTerm(left, a, &dividend, narrow);
  scaledTerm(right, b, &divisor, narrow);
  if (places >= 0) {
    dividend = timesPowerOfTen(dividend, places, narrow);
  } else {
    divisor = timesPowerOfTen(divisor, -places, narrow);
  }
  return scaledStore("storeQuotient", target, dividend, divisor, keep);
}

// The store of a value that term works out (see scaledTerm) into the
// target, when the value lined up with the target's decimals fits 128
// bits; null otherwise. The store lines the value up itself.
template <typename Term>
Clip* scaledValueStore(const Descriptor& target, Cobol::DataInfo* info, int keep, Term term) {
  Scaled scaled;
  if (!term(scaled, nullptr, false)) return nullptr;
  const int places = info->decimals - scaled.scale;
  const int linedUp = scaled.span + (places > 0 ? places : 0);
  if (linedUp > kWideDigits) return nullptr;
  Clip* code = nullptr;
  term(scaled, &code, linedUp <= kNarrowDigits);
  return scaledStore("storeScaled", target, code, new CNumericLiteral(static_cast<long long>(scaled.scale)),
                     keep);
}

}  // namespace

Clip* scaledCompute(const Descriptor& target, Cobol::Expression* value, int keep) {
  Cobol::DataInfo* info = decimalItem(target);
  if (info == nullptr || info->digits > kExactDigits || value == nullptr) return nullptr;
  if (value->isKindOf(Cobol::BinaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::BinaryOperation*>(value);
    if (operation->getOp() != nullptr && std::string(operation->getOp()) == "/" &&
        operation->getLeft() != nullptr && operation->getRight() != nullptr) {
      // A rounded quotient is left to the decimal form.
      return target.rounded ? nullptr : scaledQuotient(target, info, operation, keep);
    }
  }
  const Descriptor expression(value, nullptr, nullptr, 0);
  return scaledValueStore(target, info, keep, [&expression](Scaled& scaled, Clip** code, bool narrow) {
    return scaledTerm(expression, scaled, code, narrow);
  });
}

Clip* scaledArithmetic(const Descriptor& target, const Descriptor& left, const char* op, const Descriptor& right,
                       int keep) {
  Cobol::DataInfo* info = decimalItem(target);
  if (info == nullptr || info->digits > kExactDigits || op == nullptr) return nullptr;
  const std::string operation(op);
  return scaledValueStore(target, info, keep, [&](Scaled& scaled, Clip** code, bool narrow) {
    return scaledOperation(operation, left, right, scaled, code, narrow);
  });
}
