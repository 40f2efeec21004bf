// Operand addresses: the subscripted name of an item, the address
// expression of every operand kind, and the byte decoding of hexadecimal
// and octal literals.

#include <cstring>
#include <string>

#include "dates.h"
#include "descriptorhelpers.h"
#include "functiondigits.h"
#include "heldvalues.h"

namespace {

const char subscriptedNameWhere[] = "Clip* Descriptor::subscriptedName(bool) const";
const char addressWhere[] = "Clip* Descriptor::address(bool) const";

// Pieces of text and expression clips, in order, as one clip.
class PieceBuilder {
 public:
  PieceBuilder() : clip(new Clip) {}
  void text(const char* s) { pending.add(s); }
  void text(const char* s, int n) { pending.add(s, n); }
  void text(char c) { pending.add(c); }
  void text(int n) { pending.add(n); }
  void expression(Clip* c) {
    flush();
    clip->add(c);
  }
  Clip* finish() {
    flush();
    return clip;
  }

 private:
  void flush() {
    if (pending.size() > 0) clip->add(pending);
    pending = Text();
  }
  Clip* clip;
  Text pending;
};

Clip* stringLiteral(const std::string& bytes) {
  return new CStringLiteral(bytes.data(), static_cast<int>(bytes.size()));
}

Clip* nameOf(const char* name) { return new CName(name); }

Clip* addressOf(Clip* operand) { return new CUnaryOperator("&", operand); }

// The compile-time text of the date registers, frozen while the
// compiler runs.
Clip* frozenDate(bool hp3000Form) {
  return new CStringLiteral(hp3000Form ? WHEN_COMPILED3000() : CURRENT_DATE());
}

Clip* runtimeCall(const char* name) { return new CFunctionCall(name); }

}  // namespace

int fromHex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

std::string hexBytes(const char* text) {
  std::string bytes;
  if (text == nullptr) return bytes;
  const size_t count = std::strlen(text);
  for (size_t i = 0; i < count; i += 2) {
    if (i + 1 < count) {
      bytes += static_cast<char>(fromHex(text[i]) * 16 + fromHex(text[i + 1]));
    } else {
      bytes += static_cast<char>(fromHex(text[i]));
    }
  }
  return bytes;
}

bool octalBytes(Cobol::OctalLiteral* literal, std::string& bytes) {
  bytes.clear();
  long long value = 0;
  if (!getIntValue(literal, value, 0)) {
    bytes += '\0';
    return false;
  }
  int shift = 24;
  while (shift > 0 && ((value >> shift) & 0xFF) == 0) shift -= 8;
  for (; shift >= 0; shift -= 8) bytes += static_cast<char>((value >> shift) & 0xFF);
  return true;
}

Clip* Descriptor::subscriptText(int i, bool inBrackets, bool firstElement) const {
  PieceBuilder piece;
  const int given = subscripts != nullptr ? subscripts->getSubscriptsCount() : 0;
  if (i < given) {
    Cobol::Subscript* subscript = subscripts->getSubscripts(i);
    if (subscript->getClassNumber() == Cobol::AllSubscript::classNumber) {
      piece.text("_inx_");
      piece.text(i);
    } else if (subscript->getClassNumber() == Cobol::ExpressionSubscript::classNumber) {
      piece.expression(integerOf(static_cast<Cobol::ExpressionSubscript*>(subscript)->getExpr()));
    } else {
      TreeNode::deleteTree(piece.finish());
      return unimplemented(subscript, subscriptedNameWhere);
    }
    if (inBrackets) piece.text(" - 1");
  } else if (firstElement) {
    piece.text(inBrackets ? "0" : "1");
  } else {
    piece.text("_s_");
    piece.text(i);
    if (inBrackets) piece.text(" - 1");
  }
  return piece.finish();
}

Clip* Descriptor::subscriptedName(bool firstElement) const {
  if (!node->isKindOf(Cobol::DataLevel::classNumber) &&
      !node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return unimplemented(node, subscriptedNameWhere);
  }
  const char* cName = static_cast<Cobol::DataDescription*>(node)->getCName();
  Cobol::DataInfo* info = getDataInfo();
  const int needed = info != nullptr ? static_cast<int>(info->subscriptCount) : 0;
  PieceBuilder name;
  int i = 0;
  // Split working storage writes "[0]" after each table level of the
  // path; each placeholder digit gives way to the subscript.
  // The text between placeholders goes into the name a run at a time.
  for (const char* p = cName != nullptr ? cName : ""; *p != 0;) {
    const char* bracket = std::strchr(p, '[');
    if (bracket == nullptr || bracket[1] == 0) {
      name.text(p);
      break;
    }
    name.text(p, static_cast<int>(bracket + 1 - p));
    p = bracket + 2;
    name.expression(subscriptText(i++, true, firstElement));
  }
  if (i < needed) {
    // The remaining positions are the 1-based arguments of the item macro.
    name.text('(');
    for (; i < needed; ++i) {
      name.expression(subscriptText(i, false, firstElement));
      if (i + 1 < needed) name.text(", ");
    }
    name.text(')');
  }
  return name.finish();
}

Clip* Descriptor::refmodStart() const { return integerOf(refmod->getStart()); }

Clip* Descriptor::itemAddress(bool firstElement) const {
  Cobol::DataInfo* info = getDataInfo();
  Clip* result = subscriptedName(firstElement);
  if (info == nullptr || !info->isPointer) result = addressOf(result);
  if (refmod != nullptr || (info != nullptr && info->isStruct)) result = new CCast("char *", result);
  if (refmod != nullptr) {
    result = new CBinaryOperator("+", result, refmodStart());
    result = new CBinaryOperator("-", result, new CNumericLiteral(1LL));
  }
  return result;
}

Clip* Descriptor::address(bool firstElement) const {
  Cobol::CobolNode* operand = node;
  if (operand->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(operand)->getLiteral();
    if (literal == nullptr) return unimplemented(operand, addressWhere);
    if (literal != operand) return Descriptor(literal, subscripts, refmod, rounded).address(firstElement);
  }
  switch (operand->getClassNumber()) {
    case Cobol::FigurativeZero::classNumber:
      return new CStringLiteral("0");
    case Cobol::FigurativeSpace::classNumber:
      return new CStringLiteral(" ");
    case Cobol::FigurativeLowValue::classNumber:
      return new CStringLiteral("", 1);
    case Cobol::FigurativeHighValue::classNumber:
      return new CStringLiteral("\377", 1);
    case Cobol::FigurativeQuote::classNumber:
      return new CStringLiteral("\"");
    case Cobol::SymbolicLiteral::classNumber: {
      const char* name = static_cast<Cobol::SymbolicLiteral*>(operand)->getName();
      return new CStringLiteral(name != nullptr ? name : "", 1);
    }
    default:
      break;
  }
  if (operand->isKindOf(Cobol::Index::classNumber)) return addressOf(dataName(operand));
  if (operand->isKindOf(Cobol::TallyIdentifier::classNumber)) return addressOf(nameOf("tally"));
  if (operand->isKindOf(Cobol::ReturnCodeIdentifier::classNumber)) {
    return addressOf(nameOf("returnCode"));
  }
  if (operand->isKindOf(Cobol::FileDescription::classNumber)) return dataName(operand);
  if (operand->isKindOf(Cobol::DataLevel::classNumber) ||
      operand->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return itemAddress(firstElement);
  }
  if (operand->isKindOf(Cobol::SqlStringLiteral::classNumber)) {
    const char* text = static_cast<Cobol::SqlStringLiteral*>(operand)->getName();
    return new CStringLiteral(text != nullptr ? text : "");
  }
  if (operand->isKindOf(Cobol::SqlHexLiteral::classNumber)) {
    return stringLiteral(hexBytes(static_cast<Cobol::SqlHexLiteral*>(operand)->getName()));
  }
  switch (operand->getClassNumber()) {
    case Cobol::AlphanumericLiteral::classNumber:
    case Cobol::NumericLiteral::classNumber: {
      const char* text = static_cast<Cobol::Literal*>(operand)->getName();
      return new CStringLiteral(text != nullptr ? text : "");
    }
    case Cobol::HexadecimalLiteral::classNumber:
      return stringLiteral(hexBytes(static_cast<Cobol::Literal*>(operand)->getName()));
    case Cobol::OctalLiteral::classNumber: {
      std::string bytes;
      octalBytes(static_cast<Cobol::OctalLiteral*>(operand), bytes);
      return stringLiteral(bytes);
    }
    default:
      break;
  }
  if (operand->isKindOf(Cobol::FunctionCall::classNumber)) {
    auto* call = static_cast<Cobol::FunctionCall*>(operand);
    if (isNumericFunction(call)) return digitsAddress(call);
    Clip* text = heldValue(call);
    if (text == nullptr) text = functionText(call);
    if (refmod == nullptr) return text;
    text = new CBinaryOperator("+", new CCast("char *", text), refmodStart());
    return new CBinaryOperator("-", text, new CNumericLiteral(1LL));
  }
  if (operand->isKindOf(Cobol::SpecialRegister::classNumber)) {
    auto* reg = static_cast<Cobol::SpecialRegister*>(operand);
    if (isNamed(reg, {"CURRENT-DATE"})) {
      return runtimeCall(isHp3000() ? "CURRENT_DATE3000" : "CURRENT_DATE");
    }
    if (isNamed(reg, {"WHEN-COMPILED"})) return frozenDate(isHp3000());
    if (isNamed(reg, {"TIME-OF-DAY"})) return runtimeCall(isHp3000() ? "TIME_OF_DAY3000" : "cobolTime");
  }
  return unimplemented(operand, addressWhere);
}

Clip* functionText(Cobol::FunctionCall* call) {
  Text temporary("_tmp_");
  temporary.add(call->getSequence());
  Text cName(call->getName() != nullptr ? call->getName() : "");
  makeCName(cName, keepCase);
  if (isNamed(call, {"CHAR"}) && call->getParametersCount() > 0) {
    auto* result = new CFunctionCall(cName.getData());
    result->addArgument(nameOf(temporary.getData()));
    result->addArgument(new CBinaryOperator("-", integerOf(call->getParameters(0)),
                                            new CNumericLiteral(1LL)));
    return result;
  }
  if (isNamed(call, {"REVERSE", "LOWER-CASE", "UPPER-CASE"}) && call->getParametersCount() > 0) {
    Descriptor argument(call->getParameters(0), nullptr, nullptr, 0);
    auto* result = new CFunctionCall(cName.getData());
    result->addArgument(nameOf(temporary.getData()));
    result->addArgument(new CCast("const char *", argument.address(false)));
    result->addArgument(argument.srcLength());
    return result;
  }
  if (isNamed(call, {"MAX", "MIN"}) || (isNamed(call, {"TRIM"}) && call->getSequence() != 0)) {
    return nameOf(temporary.getData());
  }
  if (isNamed(call, {"WHEN-COMPILED"})) return frozenDate(false);
  if (isNamed(call, {"CURRENT-DATE"})) return runtimeCall("CURRENT_DATE");
  return unimplemented(call, addressWhere);
}
