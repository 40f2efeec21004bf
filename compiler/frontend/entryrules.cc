// The rules of COBOL 85 that only a complete data description entry
// shows: the literals a numeric item and its condition names take, where
// a SIGN clause may stand, which entries need a PICTURE, where a table,
// and one with OCCURS DEPENDING ON, may stand, and what counts it, how
// long a redefinition of an EXTERNAL record may be, and which items hold
// a FILE STATUS.

#include "entryrules.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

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

void checkDependingTableEndsRecord(CobolParser& parser, const Cobol::DataRecord* record) {
  const Cobol::Occurs* occurs = record->getOccurs();
  if (occurs == nullptr || occurs->getDepending() == nullptr) return;
  // The table and each group above it, up to the record: what follows
  // one of them in its group follows the table.
  for (const SyntaxNode* item = record;
       item->getParent() != nullptr && item->getParent()->isKindOf(Cobol::DataRecord::classNumber);
       item = item->getParent()) {
    for (const SyntaxNode* next = item->getNext(); next != nullptr; next = next->getNext()) {
      if (!next->isKindOf(Cobol::DataRecord::classNumber)) continue;
      parser.printErrorAt(parser.stateAt(record), "The OCCURS DEPENDING table %s must end its record: %s follows it",
                          nameOf(record), nameOf(static_cast<const Cobol::DataRecord*>(next)));
      return;
    }
  }
}

namespace {

// What keeps the object of OCCURS DEPENDING ON from holding a number of
// occurrences, or null: it is an integer item. INDEX and the other items
// of no category that hold integers natively are taken.
const char* dependingObjectFault(const Cobol::DataLevel* object) {
  const Cobol::DataInfo* info = object->getDataInfo();
  if (object->getSubRecordsCount() > 0) return "it is a group item";
  if (info == nullptr) return nullptr;
  if (info->isReal != 0) return "it is a floating-point item";
  if (info->category == categoryNumeric) return info->decimals > 0 ? "it has decimal places" : nullptr;
  if (info->category == categoryNone) return nullptr;
  return "it is not numeric";
}

}  // namespace

void checkDependingObject(CobolParser& parser, const Cobol::Occurs* occurs) {
  const Cobol::DataIdentifier* object = occurs->getDepending();
  const SyntaxNode* table = occurs->getParent();
  // An unresolved object has been reported.
  if (object == nullptr || object->ref == nullptr || !object->ref->isKindOf(Cobol::DataLevel::classNumber) ||
      table == nullptr || !table->isKindOf(Cobol::DataDescription::classNumber)) {
    return;
  }
  const auto* item = static_cast<const Cobol::DataLevel*>(object->ref);
  const ParserState at = parser.stateAt(object);
  for (const SyntaxNode* up = item; up != nullptr; up = up->getParent()) {
    if (up != table) continue;
    parser.printErrorAt(at, "The OCCURS DEPENDING object %s stands in the table %s that it counts", nameOf(item),
                        nameOf(static_cast<const Cobol::DataDescription*>(table)));
    return;
  }
  if (const char* fault = dependingObjectFault(item)) {
    parser.printErrorAt(at, "The OCCURS DEPENDING object %s must be an integer item: %s", nameOf(item), fault);
  }
}

// ---------------------------------------------------------------------
// Sizes: EXTERNAL records and FILE STATUS items

namespace {

std::uint64_t occurrences(const Cobol::DataLevel* entry) {
  const Cobol::DataInfo* info = entry->getDataInfo();
  return info != nullptr && info->occursCount > 0 ? info->occursCount : 1;
}

bool redefinesAnother(const Cobol::DataLevel* entry) {
  return entry->isKindOf(Cobol::DataRecord::classNumber) &&
         static_cast<const Cobol::DataRecord*>(entry)->getRedefinedRecord() != nullptr;
}

// The bytes of one occurrence of an entry: its subordinates one after
// the other, a redefining one over the entry it redefines, as the code
// generator lays them out (but for the slack SYNC may add).
std::uint64_t entryBytes(const Cobol::DataLevel* entry) {
  if (entry->getSubRecordsCount() == 0) {
    const Cobol::DataInfo* info = entry->getDataInfo();
    return info != nullptr ? info->size : 0;
  }
  std::uint64_t end = 0;
  std::uint64_t start = 0;  // of the last subordinate that redefines nothing
  for (const Cobol::DataLevel* sub : entry->getSubRecords()) {
    if (!redefinesAnother(sub)) start = end;
    end = std::max(end, start + entryBytes(sub) * occurrences(sub));
  }
  return end;
}

}  // namespace

void checkExternalRedefinition(CobolParser& parser, const Cobol::DataRecord* record) {
  // Only a record (level 01) is storage of its own that the run unit
  // shares.
  const Cobol::DataRecord* shared = record->getRedefinedRecord();
  if (shared == nullptr || !shared->getExternal() || shared->getLevel() != 1) return;
  if (entryBytes(record) * occurrences(record) <= entryBytes(shared) * occurrences(shared)) return;
  parser.printErrorAt(parser.stateAt(record), "%s must not be longer than the EXTERNAL record %s that it redefines",
                      nameOf(record), nameOf(shared));
}

namespace {

// The storage codes of DataInfo::usage for USAGE DISPLAY, as the storage
// pass gives them: a nonnumeric item or group, and a numeric item.
const unsigned short usageDisplay = 12;
const unsigned short usageNumericDisplay = 13;

// The section, outside working storage and linkage, that holds the item,
// or null.
const char* foreignSection(const Cobol::DataDescription* item) {
  for (const SyntaxNode* node = item->getParent(); node != nullptr; node = node->getParent()) {
    if (node->isKindOf(Cobol::FileDescription::classNumber)) return "the file section";
    if (node->isKindOf(Cobol::Cd::classNumber)) return "the communication section";
    if (node->isKindOf(Cobol::ReportDescription::classNumber)) return "the report section";
    if (node->isKindOf(Cobol::ScreenSection::classNumber)) return "the screen section";
  }
  return nullptr;
}

// What keeps an elementary item from holding two status characters for
// the kind of data it holds, or null.
const char* statusDataFault(const Cobol::DataInfo& info) {
  if (info.category == categoryNational || info.category == categoryNationalEdited) return "it is national";
  if (info.usage != usageDisplay && info.usage != usageNumericDisplay) return "it is not of USAGE DISPLAY";
  switch (info.category) {
    case categoryAlphabetic:
      return "it is alphabetic";
    case categoryAlphanumericEdited:
    case categoryNumericEdited:
      return "it is edited";
    case categoryBoolean:
      return "it is boolean";
    case categoryNumeric:
      if ((info.pictureMask & picMaskP) != 0) return "its picture has P";
      return info.decimals > 0 ? "it has decimal places" : nullptr;
    default:
      return nullptr;
  }
}

// What keeps the item a FILE STATUS clause names from holding the two
// status characters, or empty.
std::string statusItemFault(const Cobol::CobolNode* item) {
  if (item->isKindOf(Cobol::ConditionName::classNumber)) return "it is a condition name";
  if (item->isKindOf(Cobol::RenamesRecord::classNumber)) {
    // A range is not judged; a single item renamed is that item.
    const auto* renames = static_cast<const Cobol::RenamesRecord*>(item);
    const Cobol::DataIdentifier* renamed = renames->getFrom();
    if (renames->getThru() != nullptr || renamed == nullptr || renamed->ref == nullptr) return "";
    return statusItemFault(renamed->ref);
  }
  if (!item->isKindOf(Cobol::DataLevel::classNumber)) return "";
  const auto* entry = static_cast<const Cobol::DataLevel*>(item);
  for (const SyntaxNode* up = entry; up != nullptr && up->isKindOf(Cobol::DataLevel::classNumber);
       up = up->getParent()) {
    if (static_cast<const Cobol::DataLevel*>(up)->getOccurs() != nullptr) {
      return up == entry ? "it is a table" : "it is in a table";
    }
  }
  const Cobol::DataInfo* info = entry->getDataInfo();
  if (info == nullptr) return "";
  if (entry->getSubRecordsCount() == 0) {
    if (const char* fault = statusDataFault(*info)) return fault;
  }
  const std::uint64_t length = entryBytes(entry);
  if (length == 2) return "";
  return "it is " + std::to_string(length) + (length == 1 ? " character" : " characters") + " long";
}

}  // namespace

void checkFileStatusItem(CobolParser& parser, const Cobol::Select* select) {
  const Cobol::DataIdentifier* status = select->getStatus();
  // An unresolved item has been reported.
  if (status == nullptr || status->ref == nullptr || !status->ref->isKindOf(Cobol::DataDescription::classNumber)) {
    return;
  }
  const auto* item = static_cast<const Cobol::DataDescription*>(status->ref);
  const ParserState at = parser.stateAt(status);
  if (const char* section = foreignSection(item)) {
    parser.printErrorAt(at, "The FILE STATUS item %s must be in working storage or linkage: it is in %s",
                        nameOf(item), section);
    return;
  }
  const std::string fault = statusItemFault(item);
  if (fault.empty()) return;
  parser.printErrorAt(at, "The FILE STATUS item %s must be two alphanumeric or numeric characters: %s", nameOf(item),
                      fault.c_str());
}
