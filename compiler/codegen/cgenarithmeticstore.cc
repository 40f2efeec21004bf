// The arithmetic framework: when an operation is a native store and when
// it goes through decimal values, how a decimal result is stored, and
// what ON SIZE ERROR becomes.

#include <cstring>

#include "cgenarithmetic.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "fieldtypes.h"

namespace {

Clip* name(const char* text) { return new CName(text); }

Cobol::DataInfo* infoOf(const Descriptor& operand) {
  return operand.refmod == nullptr ? operand.getDataInfo() : nullptr;
}

bool isIndexTarget(const Descriptor& target) {
  Cobol::DataInfo* info = target.getDataInfo();
  return target.isKindOf(Cobol::Index::classNumber) ||
         target.isKindOf(Cobol::TallyIdentifier::classNumber) ||
         target.isKindOf(Cobol::ReturnCodeIdentifier::classNumber) ||
         (info != nullptr && info->usage == 17);
}

bool isBinaryItem(const Descriptor& operand) {
  Cobol::DataInfo* info = infoOf(operand);
  return info != nullptr && info->isBinary;
}

bool isRealItem(const Descriptor& operand) {
  Cobol::DataInfo* info = infoOf(operand);
  return info != nullptr && info->isReal;
}

bool isBinaryInteger(const Descriptor& operand) {
  return isBinaryItem(operand) && infoOf(operand)->decimals == 0;
}

// The word that tells the binary store the picture's digits; items
// without a picture keep their width.
Clip* pictureWord(Cobol::DataInfo* info) {
  const bool picture = info != nullptr && (info->usage == 1 || info->usage == 11);
  if (!picture) return new CNumericLiteral(0x0u, 16);
  return new CNumericLiteral(cobFlag(info->digits, 0, info->flags & cobSigned), 16);
}

// narrow: both operands have at most 18 digits, and a sum or difference
// takes the 64-bit form.
const char* storeFunction(const char* op, bool narrow) {
  switch (op[0]) {
    case '+':
      return narrow ? "binaryAdd64" : "binaryAdd";
    case '-':
      return narrow ? "binarySubtract64" : "binarySubtract";
    case '*':
      return "binaryMultiply";
    default:
      return "binaryDivide";
  }
}

// The native binary stores cut a result to the picture's digits. A store
// that must leave an item too small for its result unchanged (keep)
// takes the decimal store.
bool takesNativeBinaryStore(Cobol::DataInfo* info, int keep) { return info->isBinary && keep == 0; }

Clip* addressOf(const Descriptor& target) { return new CUnaryOperator("&", target.content()); }

// Whether an operand of a native store has at most 18 digits whatever
// it holds: a binary item of at most four bytes, whose storage bounds it
// whatever its picture, or an integer literal below 10^18 in units of
// the given decimals.
bool withinEighteenDigits(const Descriptor& operand, int decimals) {
  constexpr long long largest = 999999999999999999LL;
  if (Cobol::DataInfo* info = infoOf(operand)) return info->isBinary && info->size <= 4;
  long long value = 0;
  return getIntValue(operand.node, value, decimals) && value >= -largest && value <= largest;
}

// target = a op b on an integer target, the picture's digits kept;
// narrow as storeFunction takes it.
Clip* integerStore(const Descriptor& target, Clip* a, const char* op, Clip* b, bool narrow = false) {
  auto* call = new CCallStatement(storeFunction(op, narrow));
  call->addArgument(addressOf(target));
  call->addArgument(a);
  call->addArgument(b);
  call->addArgument(pictureWord(infoOf(target)));
  return call;
}

// target = a op b on a floating-point target, in double precision; a
// result beyond the target's type is a size error.
Clip* realStore(const Descriptor& target, Clip* a, const char* op, Clip* b) {
  if (op[0] == '/') {
    auto* call = new CCallStatement("realDivide");
    call->addArgument(addressOf(target));
    call->addArgument(a);
    call->addArgument(b);
    return call;
  }
  auto* call = new CCallStatement("storeReal");
  call->addArgument(addressOf(target));
  call->addArgument(new CBinaryOperator(op, new CCast("double", a), b));
  return call;
}

// An index, TALLY or RETURN-CODE: plain int arithmetic, a zero divisor
// leaving it unchanged.
Clip* indexStore(const Descriptor& target, Clip* a, const char* op, Clip* b, bool compound) {
  if (op[0] == '/') {
    return integerStore(target, a != nullptr ? a : target.content(), op, b);
  }
  if (compound) {
    std::string assign(op);
    assign += "=";
    return new CAssignStatement(assign.c_str(), target.content(), b);
  }
  return new CAssignStatement("=", target.content(), new CBinaryOperator(op, a, b));
}

bool isDecimalLiteral(const Descriptor& operand) {
  return operand.isKindOf(Cobol::NumericLiteral::classNumber) && isRealValue(operand.node);
}

// The most digits the core's digit-form stores of ADD and SUBTRACT line
// up (see decimaladd.h).
constexpr int kDigitFormDigits = 31;

// An integer literal (not an octal one) in units of the given decimals.
bool literalUnits(const Descriptor& operand, int decimals, long long& units) {
  if (!operand.isKindOf(Cobol::NumericLiteral::classNumber) &&
      !operand.isKindOf(Cobol::FigurativeZero::classNumber)) {
    return false;
  }
  return getIntValue(operand.node, units, decimals);
}

// ADD or SUBTRACT of a packed or zoned item, or of an integer literal,
// into a packed or zoned item of at most 31 digits, when the source's
// decimals line up with the target's within 31 digits: the core's
// digit-form stores compute what the decimal store would. Null otherwise.
Clip* digitFormAddition(const Descriptor& target, const Descriptor& source, const char* op,
                          int keep) {
  const bool subtract = op[0] == '-';
  if ((op[0] != '+' && !subtract) || target.rounded) return nullptr;
  Cobol::DataInfo* info = decimalItem(target);
  if (info == nullptr || info->digits > kDigitFormDigits) return nullptr;
  CCallStatement* call = nullptr;
  long long units = 0;
  if (Cobol::DataInfo* from = decimalItem(source)) {
    const int shift = info->decimals - from->decimals;
    if (shift < 0 || from->digits + shift > kDigitFormDigits) return nullptr;
    call = new CCallStatement(subtract ? "decimalSubtract" : "decimalAdd");
    target.dataPointer(call);
    source.dataPointer(call);
  } else if (literalUnits(source, info->decimals, units)) {
    call = new CCallStatement("decimalAdd");
    target.dataPointer(call);
    call->addArgument(new CNumericLiteral(subtract ? -units : units));
  } else {
    return nullptr;
  }
  call->addArgument(new CNumericLiteral(static_cast<long long>(keep)));
  auto* body = new CDummyBody;
  body->add(clearException());
  body->add(call);
  return body;
}

}  // namespace

Cobol::DataInfo* decimalItem(const Descriptor& operand) {
  constexpr unsigned short zonedUsage = 13;
  constexpr unsigned short packedUsage = 22;
  Cobol::DataInfo* info = infoOf(operand);
  const bool decimal = info != nullptr && (info->usage == zonedUsage || info->usage == packedUsage);
  return decimal && info->digits >= 1 && info->decimals >= 0 ? info : nullptr;
}

Clip* clearException() { return new CAssignStatement("=", name("cblException"), new CNumericLiteral(0LL)); }

Clip* orException() { return new CAssignStatement("|=", name("errorOccurred"), name("cblException")); }

Clip* c(Cobol::OnSizeError* phrase, const char* flagName) {
  if (phrase == nullptr) return new CDummyBody;
  auto test = [&]() {
    return new CBinaryOperator("&", name(flagName != nullptr ? flagName : "cblException"),
                               name("sizeError"));
  };
  auto block = [](Cobol::ImperativeStatement* statements) {
    auto* body = new CBody;
    body->add(c(statements));
    return body;
  };
  auto* branch = new CIf;
  if (phrase->getOn() != nullptr) {
    branch->setCondition(test());
    branch->setThenBranch(block(phrase->getOn()));
    if (phrase->getNotOn() != nullptr) branch->setElseBranch(block(phrase->getNotOn()));
    return branch;
  }
  if (phrase->getNotOn() == nullptr) {
    delete branch;
    return new CDummyBody;
  }
  branch->setCondition(new CUnaryOperator("!", test()));
  branch->setThenBranch(block(phrase->getNotOn()));
  return branch;
}

Clip* moveTemporary(const char* temporary, const Descriptor& target, int keep) {
  auto* statement = new CStatement;
  std::string text(temporary);
  text += ".";
  statement->add(new TextClip(text.c_str()));
  auto* call = new CFunctionCall("move");
  target.dataPointer(call);
  call->addArgument(new CNumericLiteral(static_cast<long long>(keep)));
  statement->add(call);
  return statement;
}

Clip* sidiMove(Clip* value, const Descriptor& target, int keep) {
  auto* body = new CDummyBody;
  body->add(clearException());
  auto* statement = new CStatement;
  statement->add(new TextClip("(SIDI ("));
  statement->add(value);
  statement->add(new TextClip("))."));
  auto* call = new CFunctionCall("move");
  target.dataPointer(call);
  call->addArgument(new CNumericLiteral(static_cast<long long>(keep)));
  statement->add(call);
  body->add(statement);
  return body;
}

Clip* decimalAddOrSubtract(const Descriptor& target, const Descriptor& source, const char* op,
                           int keep) {
  if (Clip* real = realArithmetic(target, target, op, source)) return real;
  if (Clip* digitForm = digitFormAddition(target, source, op, keep)) return digitForm;
  if (Clip* scaled = scaledArithmetic(target, target, op, source, keep)) return scaled;
  return sidiMove(binaryOperation(op, target, source), target, keep);
}

Clip* genSimpleArithmetic(const Descriptor& target, const Descriptor& source, const char* op, int keep) {
  if (isIndexTarget(target)) return indexStore(target, nullptr, op, integerExpression(source), true);
  Cobol::DataInfo* info = infoOf(target);
  if (!target.rounded && info != nullptr) {
    const bool additive = op[0] == '+' || op[0] == '-';
    if (takesNativeBinaryStore(info, keep)) {
      Cobol::DataInfo* sourceInfo = infoOf(source);
      const int decimals = additive ? info->decimals : 0;
      const bool narrow = withinEighteenDigits(target, 0) && withinEighteenDigits(source, decimals);
      if (isBinaryItem(source) && ((sourceInfo->decimals == info->decimals && additive) ||
                                   (sourceInfo->decimals == 0 && info->decimals == 0))) {
        return integerStore(target, target.content(), op, source.content(), narrow);
      }
      long long value = 0;
      if (getIntValue(source.node, value, decimals)) {
        return integerStore(target, target.content(), op, new CNumericLiteral(value), narrow);
      }
    } else if (info->isReal) {
      if (isIntValue(source.node) || isBinaryInteger(source) || isRealItem(source) ||
          isDecimalLiteral(source)) {
        return realStore(target, target.content(), op, source.content());
      }
    }
  }
  return decimalAddOrSubtract(target, source, op, keep);
}

Clip* genSimpleArithmetic(const Descriptor& target, const Descriptor& a, const Descriptor& b,
                          const char* op, int keep) {
  if (isIndexTarget(target)) {
    return indexStore(target, integerExpression(a), op, integerExpression(b), false);
  }
  Cobol::DataInfo* info = infoOf(target);
  if (!target.rounded && info != nullptr) {
    auto integral = [](const Descriptor& operand) {
      return isIntValue(operand.node) || isBinaryInteger(operand);
    };
    if (takesNativeBinaryStore(info, keep) && info->decimals == 0 && integral(a) && integral(b)) {
      return integerStore(target, a.content(), op, b.content(),
                          withinEighteenDigits(a, 0) && withinEighteenDigits(b, 0));
    }
    if (info->isReal && (integral(a) || isRealItem(a)) && (integral(b) || isRealItem(b))) {
      return realStore(target, a.content(), op, b.content());
    }
  }
  if (Clip* real = realArithmetic(target, a, op, b)) return real;
  if (Clip* scaled = scaledArithmetic(target, a, op, b, keep)) return scaled;
  return sidiMove(binaryOperation(op, a, b), target, keep);
}

Clip* genAdd(const Descriptor& target, const Descriptor& source, int keep) {
  return genSimpleArithmetic(target, source, "+", keep);
}

Clip* genSubtract(const Descriptor& target, const Descriptor& source, int keep) {
  return genSimpleArithmetic(target, source, "-", keep);
}

Clip* genMultiply(const Descriptor& target, const Descriptor& source) {
  return genSimpleArithmetic(target, source, "*", 0);
}

Clip* genDivide(const Descriptor& target, const Descriptor& source) {
  return genSimpleArithmetic(target, source, "/", 0);
}

Clip* negate(const Descriptor& target, const Descriptor& source) {
  Cobol::DataInfo* t = infoOf(target);
  Cobol::DataInfo* s = infoOf(source);
  if (target.rounded || t == nullptr || s == nullptr) return nullptr;
  if (t->isBinary && s->isBinary && t->decimals == s->decimals) {
    return integerStore(target, new CNumericLiteral(0LL), "-", source.content(), withinEighteenDigits(source, 0));
  }
  // A floating-point value into a binary item is left to the decimal
  // store, which keeps the picture's digits.
  if (s->isReal && t->isReal) {
    return new CAssignStatement("=", target.content(), new CUnaryOperator("-", source.content()));
  }
  return nullptr;
}
