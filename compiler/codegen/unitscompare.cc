#include "unitscompare.h"

#include "descriptor.h"

namespace {

// The most digits whose every value fits 63 bits.
constexpr int maxUnitDigits = 18;

// One operand as units: generated code, or a literal's value.
struct Units {
  Clip* code = nullptr;  // null for a literal
  long long value = 0;   // the literal's units
  int scale = 0;         // decimal places the units count
  int digits = 0;        // the most digits the units may have
  // A numeric DISPLAY item, whose fills read as units beyond every
  // number's: comparedUnits takes its scale factor itself.
  bool display = false;
};

// Usage codes of DataInfo.
constexpr unsigned usageBinary = 1;
constexpr unsigned usageNativeUnsigned64 = 9;
constexpr unsigned usageComputational = 11;
constexpr unsigned usageNumericDisplay = 13;
constexpr unsigned usagePackedDecimal = 22;

bool isSignedPicture(Cobol::DataInfo* info) { return (info->pictureMask & 0x8000) != 0; }

// The digits a binary item of this size may hold, whatever its picture.
int storageDigits(unsigned size) {
  switch (size) {
    case 1: return 3;
    case 2: return 5;
    case 4: return 10;
    default: return 19;
  }
}

// A numeric literal's digits as units at its own scale: an optional
// sign, digits and at most one decimal point. Exponents, other
// characters and more than 18 digits give false.
bool literalUnits(const char* text, Units& units) {
  bool negative = false;
  bool point = false;
  int digits = 0;
  long long value = 0;
  const char* p = text != nullptr ? text : "";
  if (*p == '+' || *p == '-') negative = *p++ == '-';
  for (; *p != 0; ++p) {
    if (*p == '.' && !point) {
      point = true;
    } else if (*p >= '0' && *p <= '9') {
      if (++digits > maxUnitDigits) return false;
      value = value * 10 + (*p - '0');
      if (point) ++units.scale;
    } else {
      return false;
    }
  }
  if (digits == 0) return false;
  units.value = negative ? -value : value;
  units.digits = digits;
  return true;
}

bool unitsOf(const Descriptor& operand, Units& units) {
  if (operand.refmod != nullptr) return false;
  if (operand.isKindOf(Cobol::FigurativeZero::classNumber)) {
    units.digits = 1;
    return true;
  }
  if (operand.getClassNumber() == Cobol::NumericLiteral::classNumber) {
    return literalUnits(static_cast<Cobol::Literal*>(operand.node)->getName(), units);
  }
  Cobol::DataInfo* info = operand.getDataInfo();
  if (info == nullptr || info->isReal || info->decimals > maxUnitDigits || info->decimals < -maxUnitDigits) {
    return false;
  }
  units.scale = info->decimals;
  if (info->usage == usageNumericDisplay || info->usage == usagePackedDecimal) {
    if (info->digits < 1 || info->digits > maxUnitDigits) return false;
    units.display = info->usage == usageNumericDisplay;
    auto* call = new CFunctionCall(units.display ? "comparedUnits" : "decimalUnits");
    operand.dataPointer(call);
    units.code = call;
    units.digits = info->digits;
    return true;
  }
  if (!info->isBinary) return false;
  // An unsigned 8-byte item may hold more than a long long.
  const bool unsigned64 = info->usage == usageNativeUnsigned64 ||
                          (info->usage == usageComputational && info->size == 8 && !isSignedPicture(info));
  const bool binaryUsage = info->usage == usageBinary || info->usage == usageComputational ||
                           (info->usage >= 2 && info->usage <= usageNativeUnsigned64);
  if (!binaryUsage || unsigned64) return false;
  units.code = new CCast("long long", operand.content());
  units.digits = storageDigits(info->size);
  return true;
}

long long powerOfTen(int exponent) {
  long long power = 1;
  for (int i = 0; i < exponent; ++i) power *= 10;
  return power;
}

// Brings the units to a larger scale; false when they might not fit.
bool align(Units& units, int scale) {
  const int shift = scale - units.scale;
  if (shift == 0) return true;
  if (units.digits + shift > maxUnitDigits) return false;
  if (units.code == nullptr) {
    units.value *= powerOfTen(shift);
  } else if (units.display) {
    static_cast<CFunctionCall*>(units.code)->addArgument(new CNumericLiteral(powerOfTen(shift)));
  } else {
    units.code = new CBinaryOperator("*", units.code, new CNumericLiteral(powerOfTen(shift)));
  }
  units.scale = scale;
  units.digits += shift;
  return true;
}

// A fill's units lie beyond 18 digits only: the units of a binary item
// of 19 that meets a DISPLAY item are held within 18.
void keepFromFills(Units& units, const Units& other) {
  if (!other.display || units.digits <= maxUnitDigits || units.code == nullptr) return;
  auto* call = new CFunctionCall("clampedUnits");
  call->addArgument(units.code);
  units.code = call;
}

Clip* codeOf(Units& units) {
  Clip* code = units.code != nullptr ? units.code : new CNumericLiteral(units.value);
  units.code = nullptr;
  return code;
}

void discard(Units& units) {
  if (units.code != nullptr) TreeNode::deleteTree(units.code);
  units.code = nullptr;
}

}  // namespace

Clip* unitsCompare(const Descriptor& left, const Descriptor& right, const char* op) {
  Units a, b;
  const bool known = unitsOf(left, a) && unitsOf(right, b);
  const int scale = a.scale > b.scale ? a.scale : b.scale;
  if (!known || (a.code == nullptr && b.code == nullptr) || !align(a, scale) || !align(b, scale)) {
    discard(a);
    discard(b);
    return nullptr;
  }
  keepFromFills(a, b);
  keepFromFills(b, a);
  Clip* leftCode = codeOf(a);
  return new CBinaryOperator(op, leftCode, codeOf(b));
}
