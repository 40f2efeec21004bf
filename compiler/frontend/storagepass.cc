// The storage attributes pass. Once a section or description is
// complete, every entry gets its DataInfo: usage code, category, digits,
// decimals, attribute flags, byte size, picture program and number of
// occurrences. On the way REDEFINES is resolved and GLOBAL, USAGE, SIGN
// and screen attributes pass down the levels. The code generator reads
// these values and adds offsets of its own.
//
// The codes:
//   usage     1 BINARY; 2/3, 4/5, 6/7, 8/9 BINARY-CHAR, -SHORT, -LONG,
//             -DOUBLE signed/unsigned (6/7 also COMP-5 without picture);
//             11 COMP, COMP-4, COMP-5 with picture; 12 group, display,
//             RENAMES THRU; 13 numeric display; 14/15/16 FLOAT-EXTENDED,
//             -LONG, -SHORT; 17 INDEX; 18 INTEGER; 19 NATIONAL;
//             20 NUMERIC; 22 PACKED-DECIMAL.
//   category  0 none, 1 alphabetic, 2 alphanumeric, 3 alphanumeric-edited,
//             4 boolean, 5 national, 6 national-edited, 7 numeric,
//             8 numeric-edited, 9 unknown.
// Binary sizes are fixed byte counts, never a host type's size: a 4-byte
// item holds exactly the values of a 32-bit integer.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datacategory.h"
#include "entryrules.h"
#include "picture.h"
#include "settings.h"

namespace {

enum Usage : unsigned short {
  usageBinary = 1,
  usageBinaryChar = 2,  // the unsigned form is one more, as for the next three
  usageBinaryShort = 4,
  usageBinaryLong = 6,
  usageBinaryDouble = 8,
  usageComputational = 11,
  usageGroup = 12,
  usageNumericDisplay = 13,
  usageFloatExtended = 14,
  usageFloatLong = 15,
  usageFloatShort = 16,
  usageIndex = 17,
  usageInteger = 18,
  usageNational = 19,
  usageNumeric = 20,
  usagePackedDecimal = 22,
};

enum Flag : unsigned short {
  flagSigned = 0x2,
  flagSignLeading = 0x4,
  flagSignTrailing = 0x8,
  flagSignSeparate = 0x10,
  flagJustified = 0x20,
  flagBlankWhenZero = 0x40,
  flagAsteriskWhenZero = 0x100,
  flagAlternativeSign = 0x200,
};

// The picture characters that make an alphanumeric or national picture
// edited: B, 0 and /.
const std::uint32_t simpleInsertion = picMaskB | picMaskZeroInsertion | picMaskSlash;
// Everything that edits a numeric picture but Z.
const std::uint32_t numericEditing = 0xdff;

// The binary usages of fixed size, by name.
struct FixedBinary {
  const char* name;
  unsigned short usage;  // signed form
  unsigned size;
  unsigned short maxDigits;
};

const FixedBinary fixedBinaries[] = {
    {"BINARY-CHAR", usageBinaryChar, 1, 3},
    {"BINARY-SHORT", usageBinaryShort, 2, 5},
    {"BINARY-LONG", usageBinaryLong, 4, 10},
    {"BINARY-DOUBLE", usageBinaryDouble, 8, 19},
};

// Binary storage by the number of digits of the picture.
unsigned binarySizeForDigits(unsigned digits) {
  if (digits == 0) return 4;
  if (digits <= 2) return 1;
  if (digits <= 4) return 2;
  if (digits <= 9) return 4;
  return 8;
}

bool is(const char* name, const char* word) { return std::strcmp(name, word) == 0; }

Cobol::DataLevel* parentLevel(const SyntaxNode* node) {
  SyntaxNode* parent = node->getParent();
  return parent != nullptr && parent->isKindOf(Cobol::DataLevel::classNumber)
             ? static_cast<Cobol::DataLevel*>(parent)
             : nullptr;
}

// An index data item, or a group whose USAGE INDEX its elementary items
// take: its own USAGE or an enclosing entry's says INDEX.
bool ofUsageIndex(const Cobol::DataLevel* entry) {
  for (const Cobol::DataLevel* up = entry; up != nullptr; up = parentLevel(up)) {
    const Cobol::Usage* usage = up->getUsage();
    if (usage != nullptr && usage->getName() != nullptr) return is(usage->getName(), "INDEX");
  }
  return false;
}

// The bytes a literal takes as a source operand: its characters, the
// bytes of a hexadecimal literal, one for a figurative constant.
unsigned literalLength(const Cobol::Literal* literal) {
  if (literal == nullptr) return 0;
  if (literal->isKindOf(Cobol::FigurativeConstant::classNumber)) return 1;
  if (literal->isKindOf(Cobol::All::classNumber)) {
    return literalLength(static_cast<const Cobol::All*>(literal)->getLiteral());
  }
  const char* text = literal->getName();
  const unsigned characters = text != nullptr ? static_cast<unsigned>(std::strlen(text)) : 0;
  if (literal->getClassNumber() == Cobol::HexadecimalLiteral::classNumber) return characters / 2;
  return characters;
}

const Cobol::Literal* valueLiteral(const Cobol::DataLevel* entry) {
  const Cobol::Value* value = entry->getValue();
  if (value == nullptr || !value->isKindOf(Cobol::SimpleValue::classNumber)) return nullptr;
  return static_cast<const Cobol::SimpleValue*>(value)->getValue();
}

// The category of a compiled picture; numeric and numeric-edited ones
// also give the item its digits.
unsigned short pictureCategory(const Cobol::DataLevel* entry, const Pic& pic,
                               Cobol::DataInfo* info) {
  const std::uint32_t mask = pic.getPictureMask();
  auto numeric = [&](unsigned short category) {
    info->digits = info->maxDigits = static_cast<unsigned short>(pic.getDigits());
    info->decimals = static_cast<short>(pic.getDecimals());
    return category;
  };
  if (mask == picMask1) return categoryBoolean;
  if (mask == picMaskA) return categoryAlphabetic;
  if (mask == picMaskN) return categoryNational;
  if (mask == picMaskX) return categoryAlphanumeric;
  if (entry->getBlankWhenZero()) return numeric(categoryNumericEdited);
  if (mask == picMask9) return numeric(categoryNumeric);
  if ((mask & (picMask9 | picMaskA | picMaskX)) == mask) return categoryAlphanumeric;
  if ((mask & (picMaskA | picMaskX)) != 0 && (mask & simpleInsertion) != 0) {
    return categoryAlphanumericEdited;
  }
  if ((mask & picMaskN) != 0 && (mask & simpleInsertion) != 0) return categoryNationalEdited;
  if (pic.getFloatingChar() != 0) return numeric(categoryNumericEdited);
  if ((mask & picMask9) != 0 && (mask & numericEditing) != 0) {
    return numeric(categoryNumericEdited);
  }
  if ((mask & (picMask9 | picMaskSign | picMaskV | picMaskP)) != 0) {
    return numeric(categoryNumeric);
  }
  return categoryUnknown;
}

}  // namespace

// ---------------------------------------------------------------------
// The walks

void CobolParser::postPatch(Cobol::DataRecord* record) {
  patchRecord(record);
  for (Cobol::DataLevel* sub : record->getSubRecords()) {
    postPatch(static_cast<Cobol::DataRecord*>(sub));
  }
  // Once its subordinates have their sizes.
  checkExternalRedefinition(*this, record);
  // After the whole record, so that every item they rename has its
  // attributes.
  for (Cobol::RenamesRecord* renames : record->getRenames()) patchRecord(renames);
}

void CobolParser::postPatch(Cobol::ScreenDescription* entry) {
  patchRecord(entry);
  for (Cobol::DataLevel* sub : entry->getSubRecords()) {
    postPatch(static_cast<Cobol::ScreenDescription*>(sub));
  }
}

void CobolParser::postPatch(Cobol::ReportGroup* group) {
  patchRecord(group);
  for (Cobol::DataLevel* sub : group->getSubRecords()) {
    postPatch(static_cast<Cobol::ReportGroup*>(sub));
  }
}

void CobolParser::patchRecord(Cobol::DataRecord* record) {
  if (record->getRedefines() != nullptr) resolveRedefines(record);
  patchRecord(static_cast<Cobol::DataLevel*>(record));
  checkPicturePresent(*this, record);
  checkDependingTableEndsRecord(*this, record);
  checkNumericValues(*this, record);
  warnOfTableRecord(*this, record);
  // A condition-name is seen wherever its conditional variable is.
  for (Cobol::ConditionName* condition : record->getConditionNames()) {
    condition->setGlobal(record->getGlobal());
  }
  if (const Cobol::Value* value = record->getValue()) checkValue(record, value);
}

// A VALUE clause gives the initial content of storage that belongs to
// the entry alone: the storage of a redefining entry is another's.
// Level-88 entries are condition names, not storage, and keep theirs.
// COBOL 85 gives a numeric-edited item its characters as a nonnumeric
// literal; a numeric literal is taken all the same, and stored edited as
// a MOVE of it would store it, since programs written for other
// compilers rely on that.
void CobolParser::checkValue(const Cobol::DataRecord* record, const Cobol::Value* value) {
  for (const Cobol::DataLevel* up = record; up != nullptr; up = parentLevel(up)) {
    if (up->isKindOf(Cobol::DataRecord::classNumber) &&
        static_cast<const Cobol::DataRecord*>(up)->getRedefines() != nullptr) {
      printErrorAt(stateAt(value), "VALUE is not allowed in an entry with REDEFINES or subordinate to one");
      break;
    }
  }
  // An index holds an occurrence number that only SET gives it.
  if (ofUsageIndex(record)) printErrorAt(stateAt(value), "a USAGE INDEX item can not have a VALUE");
  const Cobol::DataInfo* info = record->getDataInfo();
  const Cobol::Literal* literal =
      value->isKindOf(Cobol::SimpleValue::classNumber) ? static_cast<const Cobol::SimpleValue*>(value)->getValue()
                                                       : nullptr;
  if (wantWarnings && info != nullptr && info->category == categoryNumericEdited && literal != nullptr &&
      literal->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    printWarningAt(stateAt(value), record->getBlankWhenZero()
                                       ? "COBOL 85 wants a nonnumeric literal as the VALUE of an item with BLANK WHEN ZERO"
                                       : "COBOL 85 wants a nonnumeric literal as the VALUE of a numeric-edited item");
  }
}

void CobolParser::patchRecord(Cobol::ReportGroup* group) {
  patchRecord(static_cast<Cobol::DataLevel*>(group));
}

// ---------------------------------------------------------------------
// REDEFINES

void CobolParser::resolveRedefines(Cobol::DataRecord* record) {
  const char* wanted = record->getRedefines();
  Cobol::DataRecord* target = nullptr;
  bool foreignBetween = false;
  for (SyntaxNode* node = record->getPrevious();
       node != nullptr && node->isKindOf(Cobol::DataRecord::classNumber);
       node = node->getPrevious()) {
    auto* sibling = static_cast<Cobol::DataRecord*>(node);
    const char* name = sibling->getName();
    if (name != nullptr && is(name, wanted)) {
      target = sibling;
      break;
    }
    if (sibling->getRedefines() == nullptr) foreignBetween = true;
  }
  // Checked once the section is read: reported at the entry.
  if (target == nullptr) {
    printErrorAt(stateAt(record), "Redefined item not found");
    return;
  }
  if (foreignBetween) printErrorAt(stateAt(record), "Rdefined record does not immediately precede redefinedrecord");
  // Every member of a redefinition group points at the one record that
  // redefines nothing, or whose own REDEFINES found nothing, and only
  // that head lists the members.
  while (target->getRedefinedRecord() != nullptr) target = target->getRedefinedRecord();
  record->redefinedRecord = target;
  target->redefiningRecords.push_back(record);
}

// ---------------------------------------------------------------------
// One entry

void CobolParser::patchRecord(Cobol::DataLevel* entry) {
  const char* name = entry->getName() != nullptr ? entry->getName() : "?";
  const bool elementary = entry->getSubRecordsCount() == 0;

  if (elementary && entry->getUsage() == nullptr) {
    for (Cobol::DataLevel* up = parentLevel(entry); up != nullptr; up = parentLevel(up)) {
      if (up->getUsage() != nullptr) {
        entry->usage = up->getUsage();
        break;
      }
    }
  }

  auto* info = new Cobol::DataInfo;
  std::uint32_t mask = 0;
  if (const Cobol::Picture* picture = entry->getPicture()) {
    const char* text = picture->getPicture();
    Pic pic(text != nullptr ? text : "");
    // A picture that does not compile was reported by the parser and
    // leaves everything it would give at zero.
    if (text != nullptr && pic.compile(groupingCharacter == '.', currencySymbol)) {
      mask = pic.getPictureMask();
      info->size = static_cast<unsigned>(pic.getSize());
      if (pic.getBlankWhenZero()) info->flags |= flagBlankWhenZero;
      if (pic.getAsteriskWhenZero()) info->flags |= flagAsteriskWhenZero;
      info->pictureProgram = pic.getProgram();
      info->category = pictureCategory(entry, pic, info);
      if (info->category == categoryUnknown) {
        printErrorAt(stateAt(picture), "Unknown category for picture '%s'", text);
      }
      info->pictureMask = mask;
    }
  } else {
    info->size = literalLength(valueLiteral(entry));
  }

  if (const Cobol::Occurs* occurs = entry->getOccurs()) {
    const bool variable = occurs->getToCount() != 0;
    info->occursCount = variable ? occurs->getToCount() : occurs->getCount();
    if (variable) info->isVariableSize = 1;
    // DEPENDING ON without TO is a table of fixed size, but no more
    // allowed inside another table than the variable one: reported once,
    // at the table nearest it.
    bool reported = false;
    for (Cobol::DataLevel* up = parentLevel(entry); up != nullptr; up = parentLevel(up)) {
      if (variable && up->getDataInfo() != nullptr) up->getDataInfo()->isVariableSize = 1;
      if ((variable || occurs->getDepending() != nullptr) && up->getOccurs() != nullptr && !reported) {
        printErrorAt(stateAt(entry), "The OCCURS DEPENDING table %s can not be subordinate to the table %s", name,
                     up->getName() != nullptr ? up->getName() : "?");
        reported = true;
      }
    }
  } else {
    info->occursCount = 1;
  }

  const bool hasS = (mask & picMaskSign) != 0;
  const char* usageName = entry->getUsage() != nullptr ? entry->getUsage()->getName() : nullptr;
  if (hasS && elementary && entry->getSign() == nullptr &&
      (usageName == nullptr || is(usageName, "DISPLAY") || is(usageName, "NATIONAL"))) {
    Cobol::Sign* inherited = defaultSign;
    for (Cobol::DataLevel* up = parentLevel(entry); up != nullptr; up = parentLevel(up)) {
      if (up->getSign() != nullptr) {
        inherited = up->getSign();
        break;
      }
    }
    entry->sign = inherited;
  }
  if (hasS && elementary && entry->getSign() != nullptr) {
    if (entry->getSign()->getSeparate()) {
      info->flags |= flagSignSeparate;
      info->size += 1;
    }
    info->flags |= entry->getSign()->getLeading() ? flagSignLeading : flagSignTrailing;
  }
  if (entry->getBlankWhenZero()) info->flags |= flagBlankWhenZero;
  if (entry->getJustified()) info->flags |= flagJustified;

  if (!elementary) {
    info->usage = usageGroup;
  } else {
    if ((mask & (picMaskSign | picMaskPlus | picMaskMinus)) != 0) info->flags |= flagSigned;
    const char* usage = usageName != nullptr ? usageName : "DISPLAY";
    if (is(usage, "BINARY") || is(usage, "COMPUTATIONAL") || is(usage, "COMPUTATIONAL-4") ||
        (is(usage, "COMPUTATIONAL-5") && mask != 0)) {
      info->usage = is(usage, "BINARY") ? usageBinary : usageComputational;
      info->isBinary = 1;
      if (info->category == categoryNone) info->category = categoryNumeric;
      if (info->category != categoryNumeric) {
        printErrorAt(stateAt(entry), "Invalid picture/usage combination for '%s'", name);
      }
      info->size = binarySizeForDigits(info->digits);
    } else if (is(usage, "DISPLAY")) {
      if (info->category == categoryNumeric) {
        info->usage = usageNumericDisplay;
        if ((info->flags & flagSigned) != 0 && asciiSign) info->flags |= flagAlternativeSign;
      } else {
        info->usage = usageGroup;
      }
    } else if (is(usage, "FLOAT-EXTENDED") || is(usage, "FLOAT-LONG") ||
               is(usage, "FLOAT-SHORT")) {
      info->isReal = 1;
      info->category = categoryNumeric;
      if (is(usage, "FLOAT-EXTENDED")) {
        info->usage = usageFloatExtended;
        info->size = 16;
      } else if (is(usage, "FLOAT-LONG")) {
        info->usage = usageFloatLong;
        info->size = 8;
      } else {
        info->usage = usageFloatShort;
        info->size = 4;
      }
    } else if (is(usage, "INDEX")) {
      if (entry->getPicture() != nullptr) {
        printErrorAt(stateAt(entry->getPicture()), "a USAGE INDEX item can not have a PICTURE");
      }
      info->usage = usageIndex;
      info->isBinary = 1;
      info->size = 4;
    } else if (is(usage, "INTEGER")) {
      info->usage = usageInteger;
      info->size = 4;
    } else if (is(usage, "NATIONAL")) {
      info->usage = usageNational;
    } else if (is(usage, "NUMERIC")) {
      info->usage = usageNumeric;
    } else if (is(usage, "PACKED-DECIMAL")) {
      info->usage = usagePackedDecimal;
      info->size = info->digits / 2u + 1u;
    } else if (is(usage, "COMPUTATIONAL-5")) {
      // Without a picture: a native 4-byte integer.
      info->isBinary = 1;
      info->size = 4;
      info->maxDigits = 10;
      info->digits = 0;
      info->usage = (info->flags & flagSigned) != 0 ? usageBinaryLong : usageBinaryLong + 1;
    } else {
      for (const FixedBinary& binary : fixedBinaries) {
        if (!is(usage, binary.name)) continue;
        if (entry->getPicture() != nullptr) {
          printErrorAt(stateAt(entry->getPicture()), "a %s item can not have a PICTURE", binary.name);
        }
        const Cobol::Usage* node = entry->getUsage();
        const bool isSigned =
            node->isKindOf(Cobol::BinaryUsage::classNumber) &&
            static_cast<const Cobol::BinaryUsage*>(node)->getIsSigned() != 0;
        info->usage = static_cast<unsigned short>(binary.usage + (isSigned ? 0 : 1));
        info->isBinary = 1;
        info->size = binary.size;
        info->maxDigits = binary.maxDigits;
        info->category = categoryNumeric;
        break;
      }
    }
  }

  entry->setDataInfo(info);
  checkSignClause(*this, entry);
  patchRecord(static_cast<Cobol::DataDescription*>(entry));
}

// ---------------------------------------------------------------------
// RENAMES, GLOBAL and screen attributes

void CobolParser::patchRecord(Cobol::RenamesRecord* entry) {
  Cobol::DataInfo* renamed = nullptr;
  if (entry->getThru() == nullptr && entry->getFrom() != nullptr) {
    SyntaxNode* item = entry->getFrom()->getRef();
    if (item != nullptr && item->isKindOf(Cobol::DataLevel::classNumber)) {
      renamed = static_cast<Cobol::DataLevel*>(item)->getDataInfo();
    } else if (item != nullptr && item->isKindOf(Cobol::RenamesRecord::classNumber)) {
      renamed = static_cast<Cobol::RenamesRecord*>(item)->getDataInfo();
    }
  }
  if (renamed != nullptr) {
    // Shared with the renamed item, which keeps owning it.
    entry->dataInfo = renamed;
  } else {
    // A range, or an item that could not be found: a group of no size
    // of its own, so that every RENAMES entry has attributes.
    auto* own = new Cobol::DataInfo;
    own->usage = usageGroup;
    entry->setDataInfo(own);
  }
  patchRecord(static_cast<Cobol::DataDescription*>(entry));
}

void CobolParser::patchRecord(Cobol::DataDescription* entry) {
  if (entry->getGlobal()) return;
  const SyntaxNode* parent = entry->getParent();
  if (parent == nullptr) return;
  if (parent->isKindOf(Cobol::DataDescription::classNumber)) {
    entry->setGlobal(static_cast<const Cobol::DataDescription*>(parent)->getGlobal());
  } else if (parent->isKindOf(Cobol::FileDescription::classNumber)) {
    entry->setGlobal(static_cast<const Cobol::FileDescription*>(parent)->getGlobal());
  } else if (parent->isKindOf(Cobol::ReportDescription::classNumber)) {
    entry->setGlobal(static_cast<const Cobol::ReportDescription*>(parent)->getGlobal());
  }
}

void CobolParser::patchRecord(Cobol::ScreenDescription* entry) {
  const SyntaxNode* parent = entry->getParent();
  Cobol::ScreenAttributes* own = entry->getAttributes();
  if (own != nullptr && parent != nullptr &&
      parent->isKindOf(Cobol::ScreenDescription::classNumber)) {
    const Cobol::ScreenAttributes* from =
        static_cast<const Cobol::ScreenDescription*>(parent)->getAttributes();
    if (from != nullptr) {
      // Colours and the prompt character are shared with the parent.
      if (own->foreground == nullptr) own->foreground = from->foreground;
      if (own->background == nullptr) own->background = from->background;
      if (own->prompt == nullptr) own->prompt = from->prompt;
      unsigned char Cobol::ScreenAttributes::*const inherited[] = {
          &Cobol::ScreenAttributes::full,  &Cobol::ScreenAttributes::autoField,
          &Cobol::ScreenAttributes::secure, &Cobol::ScreenAttributes::required,
          &Cobol::ScreenAttributes::bell,  &Cobol::ScreenAttributes::blink,
          &Cobol::ScreenAttributes::reverseVideo, &Cobol::ScreenAttributes::underline,
      };
      for (auto flag : inherited) {
        if (!(own->*flag)) own->*flag = from->*flag;
      }
      if (!own->highlight && !own->lowlight) {
        if (from->highlight) {
          own->highlight = 1;
        } else {
          own->lowlight = from->lowlight;
        }
      }
    }
  }
  patchRecord(static_cast<Cobol::DataLevel*>(entry));
}
