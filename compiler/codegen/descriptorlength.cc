// Operand lengths (compile-time and run-time), the current length of a
// group whose last table has a variable number of entries, and the
// native content of an operand.

#include <string>

#include "descriptorhelpers.h"
#include "functiondigits.h"

namespace {

const char lengthWhere[] = "Clip* Descriptor::length() const";
const char contentWhere[] = "Clip* Descriptor::content() const";

int textLength(const char* text) {
  return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
}

bool constantOf(Cobol::CobolNode* node, long long& value) {
  return node != nullptr && getIntValue(node, value, 0);
}

// The level of the item or below it whose OCCURS DEPENDING ON bounds
// its length: the last subordinate item at each level, down to the first
// that has the clause; null when none has. Without a TO count the table
// has a fixed size.
Cobol::DataLevel* dependingTable(Cobol::DataLevel* item) {
  for (Cobol::DataLevel* level = item;;) {
    Cobol::Occurs* occurs = level->getOccurs();
    if (occurs != nullptr && occurs->getDepending() != nullptr && occurs->getToCount() != 0) return level;
    if (level->getSubRecordsCount() == 0) return nullptr;
    level = level->getSubRecords(level->getSubRecordsCount() - 1);
  }
}

// The length of the characters a reference modification selects from a
// text of size bytes (-1 when not known now; varies when it is the
// largest of several). Known only when they surely lie within the text.
int selectedLength(Cobol::SubString* refmod, long long size, bool varies) {
  const bool bounded = size >= 0;
  long long start = 0, count = 0;
  const bool startKnown = constantOf(refmod->getStart(), start);
  if (startKnown && (start < 1 || (bounded && start > size))) return -1;
  if (refmod->getLength() != nullptr) {
    if (!constantOf(refmod->getLength(), count) || count < 1 || (bounded && count > size)) return -1;
    if (bounded && startKnown && start - 1 + count > size) return -1;
    return static_cast<int>(count);
  }
  return startKnown && bounded && !varies ? static_cast<int>(size - start + 1) : -1;
}

// The length of a function's whole value when known now, else -1.
int functionLengthValue(Cobol::FunctionCall* call) {
  if (isNumericFunction(call)) return digitsLengthValue(call);
  if (isNamed(call, {"CHAR"})) return 1;
  if (isNamed(call, {"REVERSE", "LOWER-CASE", "UPPER-CASE"})) {
    if (call->getParametersCount() == 0) return -1;
    return Descriptor(call->getParameters(0), nullptr, nullptr, 0).srcLengthValue();
  }
  if (isNamed(call, {"WHEN-COMPILED", "CURRENT-DATE"})) return 21;
  return -1;
}

// The length of a function's whole value as an expression.
Clip* functionLength(Cobol::FunctionCall* call) {
  if (isNumericFunction(call)) return digitsLength(call);
  // A function that gives its argument's characters back has the
  // argument's current length.
  if (isNamed(call, {"REVERSE", "LOWER-CASE", "UPPER-CASE"}) && call->getParametersCount() > 0) {
    return Descriptor(call->getParameters(0), nullptr, nullptr, 0).srcLength();
  }
  // A MAX or MIN of texts and a TRIM have a length of their own, which
  // their temporaries hold.
  if (isNamed(call, {"MAX", "MIN"}) || (isNamed(call, {"TRIM"}) && call->getSequence() != 0)) {
    return new CName(numbered("_len_", call->getSequence()).getData());
  }
  const int value = functionLengthValue(call);
  if (value < 0) return unimplemented(call, lengthWhere);
  return new CNumericLiteral(static_cast<long long>(value));
}

}  // namespace

bool countWithin(Cobol::CobolNode* item, Cobol::Occurs* occurs) {
  Cobol::DataIdentifier* count = occurs->getDepending();
  const SyntaxNode* counted = count != nullptr ? count->getRef() : nullptr;
  for (const SyntaxNode* up = counted; up != nullptr; up = up->getParent()) {
    if (up == item) return true;
  }
  return false;
}

int Descriptor::lengthValue() const { return lengthValueAs(true); }

int Descriptor::lengthValueAs(bool receiving) const {
  Cobol::CobolNode* operand = node;
  if (operand->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(operand)->getLiteral();
    if (literal == nullptr) return -1;
    operand = literal;
  }
  if (operand->isKindOf(Cobol::FigurativeConstant::classNumber)) return 1;
  if (operand->isKindOf(Cobol::Index::classNumber) ||
      operand->isKindOf(Cobol::TallyIdentifier::classNumber) ||
      operand->isKindOf(Cobol::ReturnCodeIdentifier::classNumber)) {
    return 4;
  }
  if (operand->isKindOf(Cobol::FileDescription::classNumber)) {
    return static_cast<int>(static_cast<Cobol::FileDescription*>(operand)->getSize());
  }
  if (operand->isKindOf(Cobol::DataLevel::classNumber) ||
      operand->isKindOf(Cobol::RenamesRecord::classNumber)) {
    Cobol::DataInfo* info = getDataInfo();
    const long long size = info != nullptr ? info->size : 0;
    const bool varies = hasCurrentSize(receiving);
    if (refmod == nullptr) return varies ? -1 : static_cast<int>(size);
    return selectedLength(refmod, size, varies);
  }
  if (operand->isKindOf(Cobol::SqlStringLiteral::classNumber)) {
    return textLength(static_cast<Cobol::SqlStringLiteral*>(operand)->getName());
  }
  if (operand->isKindOf(Cobol::SqlHexLiteral::classNumber)) {
    return static_cast<int>(hexBytes(static_cast<Cobol::SqlHexLiteral*>(operand)->getName()).size());
  }
  switch (operand->getClassNumber()) {
    case Cobol::HexadecimalLiteral::classNumber:
      return static_cast<int>(hexBytes(static_cast<Cobol::Literal*>(operand)->getName()).size());
    case Cobol::NumericLiteral::classNumber:
    case Cobol::AlphanumericLiteral::classNumber:
      return textLength(static_cast<Cobol::Literal*>(operand)->getName());
    case Cobol::OctalLiteral::classNumber: {
      std::string bytes;
      octalBytes(static_cast<Cobol::OctalLiteral*>(operand), bytes);
      return static_cast<int>(bytes.size());
    }
    default:
      break;
  }
  if (operand->isKindOf(Cobol::FunctionCall::classNumber)) {
    const int whole = functionLengthValue(static_cast<Cobol::FunctionCall*>(operand));
    return refmod == nullptr ? whole : selectedLength(refmod, whole, false);
  }
  if (operand->isKindOf(Cobol::SpecialRegister::classNumber)) {
    auto* reg = static_cast<Cobol::SpecialRegister*>(operand);
    if (isNamed(reg, {"CURRENT-DATE"})) return isHp3000() ? 8 : 21;
    if (isNamed(reg, {"WHEN-COMPILED"})) return isHp3000() ? 17 : 21;
    if (isNamed(reg, {"TIME-OF-DAY"})) return 8;
  }
  return -1;
}

Clip* Descriptor::length() const { return lengthAs(true); }

Clip* Descriptor::wholeLength() const {
  Cobol::DataInfo* info = getDataInfo();
  if (refmod != nullptr || info == nullptr || !hasCurrentSize(false)) return length();
  return new CNumericLiteral(info->size);
}

Clip* Descriptor::lengthAs(bool receiving) const {
  if (node->isKindOf(Cobol::DataLevel::classNumber) ||
      node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    if (refmod != nullptr && refmod->getLength() != nullptr) {
      return new CCast("int", integerOf(refmod->getLength()));
    }
    Clip* size = currentSize(receiving);
    if (size == nullptr) {
      Cobol::DataInfo* info = getDataInfo();
      size = new CNumericLiteral(info != nullptr ? info->size : 0);
    }
    if (refmod == nullptr) return size;
    Clip* rest = new CBinaryOperator("-", size, refmodStart());
    return new CBinaryOperator("+", rest, new CNumericLiteral(1LL));
  }
  if (node->isKindOf(Cobol::FunctionCall::classNumber)) {
    auto* call = static_cast<Cobol::FunctionCall*>(node);
    if (refmod == nullptr) return functionLength(call);
    if (refmod->getLength() != nullptr) return new CCast("int", integerOf(refmod->getLength()));
    Clip* rest = new CBinaryOperator("-", functionLength(call), refmodStart());
    return new CBinaryOperator("+", rest, new CNumericLiteral(1LL));
  }
  const int value = lengthValue();
  if (value < 0) return unimplemented(node, lengthWhere);
  return new CNumericLiteral(static_cast<long long>(value));
}

Cobol::DataLevel* Descriptor::varyingTable(bool receiving) const {
  if (!node->isKindOf(Cobol::DataLevel::classNumber) || subscripts != nullptr) return nullptr;
  auto* item = static_cast<Cobol::DataLevel*>(node);
  Cobol::DataLevel* table = dependingTable(item);
  // An item that carries the clause itself names one entry.
  if (table == nullptr || table == item) return nullptr;
  if (receiving && countWithin(item, table->getOccurs())) return nullptr;
  return table;
}

bool Descriptor::hasCurrentSize(bool receiving) const { return varyingTable(receiving) != nullptr; }

Clip* Descriptor::currentSize(bool receiving) const {
  Cobol::DataLevel* table = varyingTable(receiving);
  if (table == nullptr) return nullptr;
  Cobol::Occurs* occurs = table->getOccurs();
  Cobol::DataInfo* info = getDataInfo();
  Cobol::DataInfo* entry = table->getDataInfo();
  const long long size = info != nullptr ? info->size : 0;
  const long long maximum = occurs->getToCount();
  const long long entrySize = entry != nullptr ? entry->size : 0;
  auto* missing = new CBinaryOperator("-", new CNumericLiteral(maximum), currentOccurs(occurs));
  auto* missingBytes = new CBinaryOperator("*", missing, new CNumericLiteral(entrySize));
  return new CBinaryOperator("-", new CNumericLiteral(size), missingBytes);
}

Clip* currentOccurs(Cobol::Occurs* occurs) {
  // The count is held within 0 to the maximum at run time, so a value
  // read from a file never gives a length beyond the item or below zero.
  auto* count = new CFunctionCall("occursDepending");
  count->addArgument(integerOf(occurs->getDepending()));
  count->addArgument(new CNumericLiteral(static_cast<long long>(occurs->getToCount())));
  return count;
}

int Descriptor::srcLengthValue() const { return lengthValueAs(false); }

Clip* Descriptor::srcLength() const { return lengthAs(false); }

Clip* Descriptor::content() const {
  if (node->isKindOf(Cobol::DataLevel::classNumber) ||
      node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    // A reference-modified item has no native value of its own: its
    // content is where the selected characters start.
    if (refmod != nullptr) return itemAddress(false);
    Cobol::DataInfo* info = getDataInfo();
    Clip* name = subscriptedName(false);
    if (info != nullptr && info->isPointer) return new CUnaryOperator("*", name);
    return name;
  }
  if (node->isKindOf(Cobol::Index::classNumber)) return dataName(node);
  if (node->isKindOf(Cobol::TallyIdentifier::classNumber)) return new CName("tally");
  if (node->isKindOf(Cobol::ReturnCodeIdentifier::classNumber)) return new CName("returnCode");
  if (node->isKindOf(Cobol::Literal::classNumber)) {
    const char* text = static_cast<Cobol::Literal*>(node)->getName();
    switch (node->getClassNumber()) {
      case Cobol::AlphanumericLiteral::classNumber:
        return new CCharLiteral(text != nullptr ? text[0] : '\0');
      case Cobol::HexadecimalLiteral::classNumber: {
        // As a native value the literal has 32 bits, like an octal one;
        // more digits would be lost without a word.
        if (textLength(text) > 8) {
          generatorError(node, "Hexadecimal literal exceeds 32 bits");
          return new CNumericLiteral(0u, 16);
        }
        unsigned int value = 0;
        for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
          value = value * 16 + static_cast<unsigned>(fromHex(*p));
        }
        return new CNumericLiteral(value, 16);
      }
      case Cobol::NumericLiteral::classNumber:
        return numericConstant(text);
      case Cobol::OctalLiteral::classNumber: {
        long long value = 0;
        getIntValue(node, value, 0);
        return new CNumericLiteral(static_cast<unsigned int>(value), 8);
      }
      case Cobol::FigurativeZero::classNumber:
        return new CNumericLiteral(0LL);
      case Cobol::FigurativeSpace::classNumber:
        return new CCharLiteral(' ');
      case Cobol::FigurativeLowValue::classNumber:
        return new CCharLiteral('\0');
      case Cobol::FigurativeHighValue::classNumber:
        return new CCast("unsigned char", new CCharLiteral('\377'));
      case Cobol::FigurativeQuote::classNumber:
        return new CCharLiteral('"');
      case Cobol::SymbolicLiteral::classNumber:
        return new CCharLiteral(text != nullptr ? text[0] : '\0');
      default:
        break;
    }
  }
  if (node->isKindOf(Cobol::FunctionCall::classNumber)) {
    auto* call = static_cast<Cobol::FunctionCall*>(node);
    if (isNamed(call, {"LENGTH"}) && call->getParametersCount() > 0) {
      return Descriptor(call->getParameters(0), nullptr, nullptr, 0).srcLength();
    }
  }
  return unimplemented(node, contentWhere);
}
