// The rules of COBOL 85 that only a complete data description entry
// shows: the literals a numeric item and its condition names take, where
// a SIGN clause may stand, which entries need a PICTURE, and where a
// table may stand.

#include "entryrules.h"

#include <cstring>

#include "datacategory.h"
#include "picture.h"
#include "settings.h"

namespace {

const char* nameOf(const Cobol::DataDescription* entry) {
  return entry->getName() != nullptr ? entry->getName() : "FILLER";
}

// A number for a numeric item: a numeric literal, or ZERO (ALL ZERO is
// ZERO). Every other figurative constant, ALL literal and nonnumeric
// literal stands for characters.
bool numericLiteralOrZero(const Cobol::Literal* literal) {
  if (literal->isKindOf(Cobol::All::classNumber)) {
    literal = static_cast<const Cobol::All*>(literal)->getLiteral();
    if (literal == nullptr) return true;  // reported where it was read
    return literal->getClassNumber() == Cobol::FigurativeZero::classNumber;
  }
  return literal->getClassNumber() == Cobol::NumericLiteral::classNumber ||
         literal->getClassNumber() == Cobol::FigurativeZero::classNumber;
}

bool signedLiteral(const Cobol::Literal* literal) {
  const char* text = literal->getName();
  return literal->getClassNumber() == Cobol::NumericLiteral::classNumber && text != nullptr &&
         (text[0] == '+' || text[0] == '-');
}

// A numeric item whose picture is written without S: only such an item
// holds no sign. Items without a picture (floating-point, the native
// binary usages) are not judged.
bool unsignedPicture(const Cobol::DataLevel* item) {
  const Cobol::DataInfo* info = item->getDataInfo();
  return item->getPicture() != nullptr && info != nullptr && info->pictureMask != 0 &&
         (info->pictureMask & picMaskSign) == 0;
}

// One literal given to a numeric item, by its VALUE clause or by one of
// its condition names (owner, null for the item's own VALUE).
void checkNumericLiteral(CobolParser& parser, const Cobol::DataRecord* item, const Cobol::ConditionName* owner,
                         const Cobol::Literal* literal) {
  if (literal == nullptr) return;
  const ParserState at = parser.stateAt(literal);
  if (!numericLiteralOrZero(literal)) {
    if (owner == nullptr) {
      parser.printErrorAt(at, "The VALUE of the numeric item %s must be a numeric literal or ZERO", nameOf(item));
    } else {
      parser.printErrorAt(at, "The values of condition name %s must be numeric literals or ZERO: %s is numeric",
                          nameOf(owner), nameOf(item));
    }
  } else if (signedLiteral(literal) && unsignedPicture(item)) {
    parser.printErrorAt(at, "The signed value %s needs an S in the picture of %s", literal->getName(), nameOf(item));
  }
}

}  // namespace

void checkNumericValues(CobolParser& parser, const Cobol::DataRecord* record) {
  const Cobol::DataInfo* info = record->getDataInfo();
  if (info == nullptr || info->category != categoryNumeric || record->getSubRecordsCount() > 0) return;
  const Cobol::Value* value = record->getValue();
  if (value != nullptr && value->isKindOf(Cobol::SimpleValue::classNumber)) {
    checkNumericLiteral(parser, record, nullptr, static_cast<const Cobol::SimpleValue*>(value)->getValue());
  }
  for (const Cobol::ConditionName* condition : record->getConditionNames()) {
    for (const Cobol::LiteralRange* range : condition->getValues()) {
      checkNumericLiteral(parser, record, condition, range->getFrom());
      checkNumericLiteral(parser, record, condition, range->getTo());
    }
    checkNumericLiteral(parser, record, condition, condition->getFalseValue());
  }
}

void checkSignClause(CobolParser& parser, const Cobol::DataLevel* entry) {
  const Cobol::Sign* sign = entry->getSign();
  if (sign == nullptr || entry->getSubRecordsCount() > 0) return;
  const Cobol::DataInfo* info = entry->getDataInfo();
  // A picture that did not compile has been reported already.
  if (info == nullptr || (entry->getPicture() != nullptr && info->pictureMask == 0)) return;
  if ((info->pictureMask & picMaskSign) != 0) return;
  parser.printErrorAt(parser.stateAt(sign), "The SIGN clause of %s needs an S in its picture", nameOf(entry));
}

void checkPicturePresent(CobolParser& parser, const Cobol::DataRecord* record) {
  if (record->getSubRecordsCount() > 0 || record->getPicture() != nullptr || record->getValue() != nullptr ||
      record->getSameAs() != nullptr || record->getType() != nullptr) {
    return;
  }
  const Cobol::Usage* usage = record->getUsage();
  const char* name = usage != nullptr ? usage->getName() : nullptr;
  if (name != nullptr && std::strcmp(name, "DISPLAY") != 0 && std::strcmp(name, "NATIONAL") != 0 &&
      std::strcmp(name, "PACKED-DECIMAL") != 0) {
    return;
  }
  parser.printErrorAt(parser.stateAt(record), "%s has neither a PICTURE nor subordinate entries", nameOf(record));
}

void warnOfTableRecord(CobolParser& parser, const Cobol::DataRecord* record) {
  const unsigned level = record->getLevel();
  if (!wantWarnings || record->getOccurs() == nullptr || (level != 1 && level != 77)) return;
  parser.printWarningAt(parser.stateAt(record), "The OCCURS clause of %s at level %02u is not COBOL 85", nameOf(record),
                        level);
}
