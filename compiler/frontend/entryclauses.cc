// The clause parsers of data description entries that the screen,
// report and communication entries and SPECIAL-NAMES share: USAGE,
// SIGN, PICTURE, OCCURS with its index names.

#include <cstring>
#include <optional>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "picture.h"
#include "settings.h"

namespace {

// The obsolete spellings of the usages and what they stand for.
struct UsageSpelling {
  const char* written;
  const char* stored;
  const char* warning;  // null: no warning
};

const UsageSpelling usageSpellings[] = {
    {"COMP-3", "PACKED-DECIMAL", "COMPUTATIONAL-3 is obsolete,replaced by PACKED-DECIMAL"},
    {"COMPUTATIONAL-3", "PACKED-DECIMAL", "COMPUTATIONAL-3 is obsolete,replaced by PACKED-DECIMAL"},
    {"COMP-5", "COMPUTATIONAL-5",
     "COMPUTATIONAL-5 is obsolete,replaced by BINARY-SHORT, BINARY-LONG or BINARY-DOUBLE"},
    {"COMPUTATIONAL-5", "COMPUTATIONAL-5",
     "COMPUTATIONAL-5 is obsolete,replaced by BINARY-SHORT, BINARY-LONG or BINARY-DOUBLE"},
    {"COMP-4", "COMPUTATIONAL-4", "COMPUTATIONAL-4 is obsolete,replaced by BINARY or COMPUTATIONAL"},
    {"COMPUTATIONAL-4", "COMPUTATIONAL-4",
     "COMPUTATIONAL-4 is obsolete,replaced by BINARY or COMPUTATIONAL"},
    {"COMP-1", "FLOAT-SHORT", "COMPUTATIONAL-1 is obsolete,replaced by FLOAT-SHORT"},
    {"COMPUTATIONAL-1", "FLOAT-SHORT", "COMPUTATIONAL-1 is obsolete,replaced by FLOAT-SHORT"},
    // The warning of COMP-2 names COMPUTATIONAL-1 as well; kept as users
    // of the compiler know it.
    {"COMP-2", "FLOAT-LONG", "COMPUTATIONAL-1 is obsolete,replaced by FLOAT-LONG"},
    {"COMPUTATIONAL-2", "FLOAT-LONG", "COMPUTATIONAL-1 is obsolete,replaced by FLOAT-LONG"},
    {"COMP", "COMPUTATIONAL", nullptr},
};

const char* const plainUsages[] = {
    "BINARY",         "COMPUTATIONAL", "COMPUTATIONAL-4", "COMPUTATIONAL-5", "DISPLAY",
    "FLOAT-EXTENDED", "FLOAT-LONG",    "FLOAT-SHORT",     "INDEX",           "INTEGER",
    "NATIONAL",       "NUMERIC",       "PACKED-DECIMAL",
};

const char* const binaryUsages[] = {"BINARY-CHAR", "BINARY-SHORT", "BINARY-LONG", "BINARY-DOUBLE"};

// The digits of a numeric literal's text that count for its value: those
// of the integer part after leading zeros, and of the fraction before
// trailing zeros.
void significantDigits(const char* text, int& integer, int& fraction) {
  integer = fraction = 0;
  if (*text == '+' || *text == '-') ++text;
  while (*text == '0') ++text;
  const char* point = std::strchr(text, '.');
  integer = static_cast<int>(point != nullptr ? point - text : std::strlen(text));
  if (point == nullptr) return;
  const char* last = point + std::strlen(point) - 1;
  while (last > point && *last == '0') --last;
  fraction = static_cast<int>(last - point);
}

}  // namespace

// A VALUE literal is the item's initial content as written: one that
// would lose characters, or nonzero digits at either end, to fit the
// picture is refused; a numeric literal in a numeric-edited item is
// stored edited, and must fit its digit positions. Figurative constants
// and ALL literals fill any size. Items whose picture comes after the
// VALUE clause, national items and items with scaling positions are not
// checked here.
bool CobolParser::valueFitsPicture(const Cobol::Literal* literal, const Cobol::Picture* picture) {
  if (literal == nullptr || picture == nullptr || picture->getPicture() == nullptr) return true;
  Pic pic(picture->getPicture());
  if (!pic.compile(groupingCharacter == '.', currencySymbol)) return true;
  const std::uint32_t mask = pic.getPictureMask();
  if ((mask & picMaskN) != 0) return true;
  const std::uint32_t numericMask = picMask9 | picMaskSign | picMaskV | picMaskP;
  const bool numeric = (mask & picMask9) != 0 && (mask & ~numericMask) == 0;
  const bool holdsANumber =
      numeric || (pic.getDigits() > 0 && (mask & (picMaskA | picMaskX | picMask1 | picMaskE)) == 0);
  const char* text = literal->getName() != nullptr ? literal->getName() : "";
  if (literal->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    if (!holdsANumber || pic.getScalingPositions() != 0) return true;
    int integer = 0;
    int fraction = 0;
    significantDigits(text, integer, fraction);
    return integer <= pic.getDigits() - pic.getDecimals() && fraction <= pic.getDecimals();
  }
  int length = static_cast<int>(std::strlen(text));
  if (literal->getClassNumber() == Cobol::HexadecimalLiteral::classNumber) {
    length /= 2;
  } else if (literal->getClassNumber() != Cobol::AlphanumericLiteral::classNumber) {
    return true;
  }
  return numeric || length <= pic.getSize();
}

bool CobolParser::levelClause(Cobol::DataLevel* entry) {
  const ParserState clauseAt = getParserState();  // where a duplicate is reported
  if (optionalReserved("USAGE") != nullptr) {
    optionalReserved("IS");
    if (Cobol::Usage* usage = parseUsage()) {
      replaceClause(*this, entry->getUsage(), "Duplicate USAGE clause", clauseAt);
      entry->setUsage(usage);
    } else {
      expected("usage");
    }
    return true;
  }
  if (optionalReserved("VALUE") != nullptr || optionalReserved("VALUES") != nullptr) {
    if (optionalReserved("IS") == nullptr) optionalReserved("ARE");
    const ParserState literalStart = getParserState();
    if (Cobol::SimpleValue* value = parseValue()) {
      replaceClause(*this, entry->getValue(), "Duplicate VALUE clause", clauseAt);
      entry->setValue(value);
      if (!valueFitsPicture(value->getValue(), entry->getPicture())) {
        const ParserState after = getParserState();
        setParserState(literalStart);
        printError("VALUE literal does not fit in %s", entry->getName() != nullptr ? entry->getName() : "FILLER");
        setParserState(after);
      }
    } else {
      expected("value");
    }
    return true;
  }
  if (optionalReserved("PIC") != nullptr || optionalReserved("PICTURE") != nullptr) {
    Cobol::Picture* picture = parsePicture();
    replaceClause(*this, entry->getPicture(), "Duplicate PICTURE clause", clauseAt);
    entry->setPicture(picture);
    return true;
  }
  if (optionalReserved("JUST") != nullptr || optionalReserved("JUSTIFIED") != nullptr) {
    optionalReserved("RIGHT");
    entry->setJustified(1);
    return true;
  }
  if (optionalReserved("OCCURS") != nullptr) {
    Cobol::Occurs* occurs = parseOccurs();
    if (entry->getOccurs() != nullptr) withdrawIndexNames(*this, entry->getOccurs()->getIndexes());
    replaceClause(*this, entry->getOccurs(), "Duplicate OCCURS clause", clauseAt);
    entry->setOccurs(occurs);
    return true;
  }
  if (optionalReserved("SIGN") != nullptr) {
    optionalReserved("IS");
    if (Cobol::Sign* sign = parseSign()) {
      replaceClause(*this, entry->getSign(), "Duplicate SIGN clause", clauseAt);
      entry->setSign(sign);
    } else {
      expected("sign clause");
    }
    return true;
  }
  return false;
}

Cobol::Usage* CobolParser::parseUsage() {
  const ParserState start = getParserState();
  const char* word = reservedWord();
  if (word == nullptr) return nullptr;
  for (const UsageSpelling& spelling : usageSpellings) {
    if (std::strcmp(word, spelling.written) != 0) continue;
    if (spelling.warning != nullptr && wantWarnings) printWarning(spelling.warning);
    word = spelling.stored;
    break;
  }
  Cobol::Usage* usage = nullptr;
  if (among(word, plainUsages)) {
    usage = new Cobol::Usage;
  } else if (among(word, binaryUsages)) {
    auto* binary = new Cobol::BinaryUsage;
    // Signed unless UNSIGNED is written.
    binary->setIsSigned(optionalId("UNSIGNED") == nullptr ? 1 : 0);
    if (binary->getIsSigned() != 0) optionalId("SIGNED");
    usage = binary;
  } else {
    setParserState(start);
    return nullptr;
  }
  usage->setName(word);
  setCoordinates(usage, start);
  return usage;
}

Cobol::Sign* CobolParser::parseSign() {
  const ParserState start = getParserState();
  const bool leading = optionalReserved("LEADING") != nullptr;
  if (!leading && optionalReserved("TRAILING") == nullptr) return nullptr;
  auto* sign = new Cobol::Sign;
  sign->setLeading(leading ? 1 : 0);
  if (optionalReserved("SEPARATE") != nullptr) {
    optionalReserved("CHARACTER");
    sign->setSeparate(1);
  }
  setCoordinates(sign, start);
  return sign;
}

namespace {

// A numeric or numeric-edited picture holds no more digit positions
// than the decimal type has digits; other pictures have no digits.
bool withinDecimalDigits(const Pic& picture) {
  const std::uint32_t nonNumeric = picMaskA | picMaskX | picMask1 | picMaskN;
  if ((picture.getPictureMask() & nonNumeric) != 0) return true;
  const long long positions =
      static_cast<long long>(picture.getDigits()) + picture.getScalingPositions();
  return positions <= Pic::maxDigitPositions;
}

}  // namespace

Cobol::Picture* CobolParser::parsePicture() {
  const ParserState start = getParserState();
  auto* picture = new Cobol::Picture;
  const char* text = pictureString();
  if (text == nullptr) {
    expected("picture_string");
    return picture;
  }
  picture->setPicture(text);
  // Compiled here only to report a bad string at its place; the storage
  // attributes pass compiles it again.
  Pic compiled(text);
  const char* fault = nullptr;
  if (!compiled.compile(groupingCharacter == '.', currencySymbol)) {
    fault = compiled.getErrorMessage();
  } else if (!withinDecimalDigits(compiled)) {
    fault = "more than 32 digit positions";
  }
  if (fault != nullptr) {
    const ParserState after = getParserState();
    setParserState(start);
    printError("Invalid picture string (%s)", fault);
    setParserState(after);
  }
  setCoordinates(picture, start);
  return picture;
}

namespace {

// An OCCURS count: an unsigned integer that fits in 32 bits. A larger
// one is reported as missing, at its place, and passed over: none.
std::optional<std::uint32_t> occursNumber(CobolParser& parser, const char* what) {
  const ParserState start = parser.getParserState();
  std::uint32_t value = 0;
  const char* digits = parser.unsignedIntegerLiteral();
  if (digits != nullptr && unsignedValue(digits, value)) return value;
  parser.setParserState(start);
  parser.expected(what);
  if (digits != nullptr) parser.unsignedIntegerLiteral();
  return std::nullopt;
}

}  // namespace

Cobol::Occurs* CobolParser::parseOccurs() {
  const ParserState start = getParserState();
  auto* occurs = new Cobol::Occurs;
  occurs->setCount(occursNumber(*this, "occurs count").value_or(0));
  if (optionalReserved("TO") != nullptr) {
    const ParserState toAt = getParserState();
    const std::optional<std::uint32_t> toCount = occursNumber(*this, "occurs to count");
    occurs->setToCount(toCount.value_or(0));
    if (toCount.has_value() && *toCount <= occurs->getCount()) {
      printErrorAt(toAt, "The OCCURS TO count %u must be greater than the count %u before it", *toCount,
                   occurs->getCount());
    }
  }
  optionalReserved("TIMES");
  occursDepending(occurs);

  // The phrases end only where a resumption point accepts the token: the
  // next clause word of the entry or the period.
  bool errorMark = false;
  for (;;) {
    if (optionalReserved("INDEXED") != nullptr) {
      optionalReserved("BY");
      Cobol::Index* index = indexName(true);
      if (index == nullptr) expected("index name");
      for (; index != nullptr; index = indexName(false)) occurs->addIndexes(index);
      errorMark = false;
      continue;
    }
    if (occursKeys(occurs)) {
      errorMark = false;
      continue;
    }
    // The next entry after a missing period: the entry's clause loop
    // reports it.
    if (entryAfterMissingPeriod()) break;
    const ParserState turn = getParserState();
    if (recover() == nullptr) break;
    if (errorMark) continue;
    setParserState(turn);
    expected("index or occurs key");
    errorMark = true;
  }
  setCoordinates(occurs, start);
  return occurs;
}

Cobol::Index* CobolParser::indexName(bool first) {
  if (Cobol::Index* index = parseIndex()) return index;
  return reservedWordAsIndexName(first);
}

Cobol::Index* CobolParser::parseIndex() {
  const ParserState start = getParserState();
  const char* name = dataName();
  if (name == nullptr) return nullptr;
  auto* index = new Cobol::Index;
  index->setName(name);
  // A name of a containing program is no clash: this program's own
  // declaration hides it.
  const int ownLevel = getLexLevelNumber();
  for (Symbol* entry = findSymbol(name); entry != nullptr; entry = findSymbol(name, entry)) {
    if (entry->getLexLevelNumber() != ownLevel) continue;
    if (!static_cast<SyntaxNode*>(getNode(entry))->isKindOf(Cobol::Index::classNumber)) {
      printErrorAt(start, "Index name already defined as non-index");
    }
  }
  addSymbol(name, index);
  setCoordinates(index, start);
  return index;
}
