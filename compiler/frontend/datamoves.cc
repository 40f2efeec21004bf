// MOVE, INITIALIZE, SET and SEARCH. Every routine returns its statement
// once called; after a report it goes on with the next phrase, so the
// node holds what could be read.

#include <cstring>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datacategory.h"
#include "generic.h"
#include "operands.h"
#include "settings.h"

using namespace operands;

namespace {

bool correspondingFollows(CobolParser& parser) {
  return parser.optionalReserved("CORR") != nullptr ||
         parser.optionalReserved("CORRESPONDING") != nullptr;
}

// A receiving item of SET: TALLY, RETURN-CODE, a data identifier or an
// index name.
Cobol::DataReference* setReceivingItem(CobolParser& parser) {
  if (Cobol::DataReference* item = parser.idOrSpecialRegister()) return item;
  return parser.parseIndexIdentifier();
}

// The sending value of SET ... TO, UP BY or DOWN BY.
Cobol::IdOrLiteral* setSendingValue(CobolParser& parser) {
  if (Cobol::IdOrLiteral* value = parser.parseIdOrLiteral()) return value;
  return parser.parseIndexIdentifier();
}

// SET switch ... TO ON|OFF, one part per TO, after the first switch name.
Cobol::SetMnemonic* setMnemonic(CobolParser& parser, Cobol::SwitchIdentifier* first) {
  Cobol::SetMnemonic* set = new Cobol::SetMnemonic;
  Cobol::SwitchIdentifier* next = first;
  while (next != nullptr) {
    Cobol::SetMnemonicPart* part = set->addParts(new Cobol::SetMnemonicPart);
    for (; next != nullptr; next = parser.parseSwitchIdentifier()) part->addMnemonics(next);
    parser.requiredReserved("TO");
    if (parser.optionalReserved("ON") != nullptr) {
      part->on = 1;
    } else if (parser.optionalReserved("OFF") == nullptr) {
      parser.expected("ON or OFF");
    }
    next = parser.parseSwitchIdentifier();
  }
  return set;
}

// SET condition ... TO TRUE|FALSE, after the first condition name
// (whose start is given). TO FALSE moves each condition's FALSE value: a
// condition name without one is reported where it is named.
Cobol::SetCondition* setCondition(CobolParser& parser, Cobol::ConditionNameIdentifier* first,
                                  const ParserState& firstStart) {
  Cobol::SetCondition* set = new Cobol::SetCondition;
  std::vector<ParserState> starts;
  ParserState start = firstStart;
  for (Cobol::ConditionNameIdentifier* name = first; name != nullptr;
       name = parser.parseConditionNameIdentifier()) {
    set->addCondition(name);
    starts.push_back(start);
    start = parser.getParserState();
  }
  parser.requiredReserved("TO");
  if (parser.optionalReserved("TRUE") != nullptr) {
    set->toTrue = 1;
  } else if (parser.optionalReserved("FALSE") == nullptr) {
    parser.expected("TRUE or FALSE");
  } else {
    const ParserState after = parser.getParserState();
    for (size_t i = 0; i < set->condition.size(); ++i) {
      Cobol::ConditionName* condition = set->condition[i]->getRef();
      if (condition == nullptr || condition->getFalseValue() != nullptr) continue;
      parser.setParserState(starts[i]);
      parser.printError("Condition name %s has no FALSE value", condition->getName());
    }
    parser.setParserState(after);
  }
  return set;
}

// The attributes after SET screen ATTRIBUTE: runs of attribute words,
// each run switched by the ON or OFF that follows it.
void screenAttributes(CobolParser& parser, Cobol::SetScreenAttribute* set) {
  static const char* const words[] = {"BELL",      "BLINK",         "HIGHLIGHT",
                                      "LOWLIGHT",  "REVERSE-VIDEO", "UNDERLINE"};
  size_t runStart = 0;
  for (;;) {
    const char* word = nullptr;
    for (const char* candidate : words) {
      if ((word = parser.optionalId(candidate)) != nullptr) break;
    }
    if (word != nullptr) {
      Cobol::ScreenAttribute* attribute = set->addAttributes(new Cobol::ScreenAttribute);
      attribute->setName(word);
      continue;
    }
    if (runStart == set->attributes.size()) break;
    if (parser.optionalReserved("ON") != nullptr) {
      for (size_t i = runStart; i < set->attributes.size(); ++i) set->attributes[i]->on = 1;
    } else if (parser.optionalReserved("OFF") == nullptr) {
      parser.expected("ON or OFF");
    }
    runStart = set->attributes.size();
  }
  if (set->attributes.empty()) parser.expected("screen attribute");
}

// SET ... TO, UP BY or DOWN BY.
Cobol::SetAssign* setAssign(CobolParser& parser) {
  Cobol::SetAssign* set = new Cobol::SetAssign;
  while (Cobol::DataReference* item = setReceivingItem(parser)) set->addDsts(item);
  if (set->dsts.empty()) parser.expected("identifier");
  if (parser.optionalReserved("UP") != nullptr) {
    if (parser.requiredReserved("BY") == nullptr) return set;
    set->upBy = 1;
  } else if (parser.optionalReserved("DOWN") != nullptr) {
    if (parser.requiredReserved("BY") == nullptr) return set;
    set->downBy = 1;
  } else if (parser.optionalReserved("TO") == nullptr) {
    parser.expected("TO, UP or DOWN");
  }
  if (set->setSrc(setSendingValue(parser)) == nullptr) parser.expected("identifier or literal");
  return set;
}

}  // namespace

namespace {

bool takesTextOnly(const Cobol::DataInfo* info) {
  return info != nullptr && (info->category == categoryAlphanumeric || info->category == categoryAlphanumericEdited);
}

// A receiving operand that takes characters only: an alphanumeric or
// alphanumeric-edited item, or the characters a reference modification
// selects, an alphanumeric item of their own.
bool receivesTextOnly(const Cobol::CobolNode* item) {
  if (item != nullptr && item->isKindOf(Cobol::DataIdentifier::classNumber) &&
      static_cast<const Cobol::DataIdentifier*>(item)->getSubstring() != nullptr) {
    return true;
  }
  return takesTextOnly(wholeItemInfo(item));
}

bool holdsNumber(const Cobol::DataInfo* info) {
  return info != nullptr && (info->category == categoryNumeric || info->category == categoryNumericEdited);
}

// Whether every nonzero digit of a numeric literal has a place among an
// item's digit positions: the item holds the powers of ten from
// digits - decimals - 1 down to -decimals (P positions are counted in
// decimals, negative when they stand for units). A MOVE cuts the digits
// outside, high-order or low-order, as it does an item's.
bool literalWithinPositions(const char* text, int digits, int decimals) {
  if (*text == '+' || *text == '-') ++text;
  const char* point = std::strchr(text, '.');
  int power = static_cast<int>(point != nullptr ? point - text : std::strlen(text)) - 1;
  for (const char* p = text; *p != 0; ++p) {
    if (*p == '.') continue;
    if (*p < '0' || *p > '9') return true;  // not a plain decimal number: not judged
    if (*p != '0' && (power >= digits - decimals || power < -decimals)) return false;
    --power;
  }
  return true;
}

// A numeric literal that a MOVE into this item cuts; binary items
// without a picture and floating-point items hold it whole.
bool cutByMove(const Cobol::CobolNode* sending, const Cobol::DataInfo* receiving) {
  if (!hasClass(sending, Cobol::NumericLiteral::classNumber) || !holdsNumber(receiving) || receiving->digits == 0 ||
      receiving->isReal) {
    return false;
  }
  const char* text = static_cast<const Cobol::Literal*>(sending)->getName();
  return text != nullptr && !literalWithinPositions(text, receiving->digits, receiving->decimals);
}

}  // namespace

Cobol::MoveStatement* CobolParser::parseMoveStatement() {
  if (correspondingFollows(*this)) {
    Cobol::MoveCorresponding* move = new Cobol::MoveCorresponding;
    if (move->setSrc(parseCorrespondingOperand()) == nullptr) expected("data identifier");
    if (requiredReserved("TO") == nullptr) return move;
    if (move->setDst(parseCorrespondingOperand()) == nullptr) expected("data identifier");
    return move;
  }
  Cobol::SimpleMove* move = new Cobol::SimpleMove;
  if (move->setSrc(parseIdOrLiteral()) == nullptr) expected("reference");
  if (requiredReserved("TO") == nullptr) return move;
  const Cobol::DataInfo* sending = wholeItemInfo(move->src);
  // COBOL 85 forbids it: the digits after the point would be lost, as the
  // move takes the integer digits only.
  const bool fractional = sending != nullptr && sending->category == categoryNumeric && sending->decimals > 0;
  // The editing characters of an alphanumeric-edited item are no digits.
  const bool edited = sending != nullptr && sending->category == categoryAlphanumericEdited;
  for (;;) {
    const ParserState start = getParserState();
    Cobol::DataReference* item = idOrSpecialRegister();
    if (item == nullptr) break;
    move->addDst(item);
    if (edited && holdsNumber(wholeItemInfo(item))) {
      printErrorAt(start, "An alphanumeric-edited item cannot be moved to a numeric or numeric-edited item");
    }
    if (fractional && wantWarnings && receivesTextOnly(item)) {
      printWarningAt(start, "A numeric item with decimal places moved to an alphanumeric item loses its fractional digits");
    }
    if (wantWarnings && cutByMove(move->src, wholeItemInfo(item))) {
      printWarningAt(start, "Numeric literal %s is cut to the digit positions of %s",
                     static_cast<const Cobol::Literal*>(move->src)->getName(),
                     static_cast<const Cobol::DataIdentifier*>(item)->getName());
    }
  }
  if (move->dst.empty()) expected("data identifier");
  return move;
}

unsigned short CobolParser::getCategory(const char* word) {
  static const char* const categories[] = {
      "ALPHABETIC", "ALPHANUMERIC",     "ALPHANUMERIC-EDITED", "BOOLEAN",
      "NATIONAL",   "NATIONAL-EDITED", "NUMERIC",             "NUMERIC-EDITED"};
  for (unsigned short i = 0; i < sizeof categories / sizeof categories[0]; ++i) {
    if (std::strcmp(word, categories[i]) == 0) return static_cast<unsigned short>(i + 1);
  }
  return 0;
}

namespace {

// The category word that starts both INITIALIZE phrases; null, with
// nothing consumed, when no category word is next.
const char* categoryWord(CobolParser& parser, unsigned short& category) {
  const ParserState start = parser.getParserState();
  const char* word = parser.reservedWord();
  if (word == nullptr) return nullptr;
  category = CobolParser::getCategory(word);
  if (category == 0) return giveBack(parser, start);
  return word;
}

}  // namespace

Cobol::InitializeToValue* CobolParser::parseInitializeToValue() {
  const ParserState start = getParserState();
  unsigned short category = 0;
  const char* word = categoryWord(*this, category);
  if (word == nullptr) return nullptr;
  Cobol::InitializeToValue* phrase = new Cobol::InitializeToValue;
  phrase->setKind(word);
  phrase->category = category;
  return stamped(*this, phrase, start);
}

Cobol::InitializeReplacing* CobolParser::parseInitializeReplacing() {
  const ParserState start = getParserState();
  unsigned short category = 0;
  const char* word = categoryWord(*this, category);
  if (word == nullptr) return nullptr;
  Cobol::InitializeReplacing* phrase = new Cobol::InitializeReplacing;
  phrase->setKind(word);
  phrase->category = category;
  optionalReserved("DATA");
  if (requiredReserved("BY") != nullptr && phrase->setBy(parseIdOrLiteral()) == nullptr) {
    expected("replacement data");
  }
  return stamped(*this, phrase, start);
}

namespace {

// The storage code of USAGE INDEX items (storagepass.cc).
const unsigned short indexUsage = 17;

// What COBOL 85 keeps INITIALIZE from naming, or null: a level-66 entry,
// and an index data item, which holds no value of a category.
const char* uninitializable(const Cobol::DataIdentifier* item) {
  if (item->ref != nullptr && item->ref->isKindOf(Cobol::RenamesRecord::classNumber)) return "level-66 item";
  const Cobol::DataInfo* info = wholeItemInfo(item);
  if (info != nullptr && info->usage == indexUsage) return "index data item";
  return nullptr;
}

}  // namespace

Cobol::InitializeStatement* CobolParser::parseInitializeStatement() {
  Cobol::InitializeStatement* initialize = new Cobol::InitializeStatement;
  for (;;) {
    const ParserState start = getParserState();
    Cobol::DataIdentifier* item = parseDataIdentifier();
    if (item == nullptr) break;
    initialize->addDst(item);
    if (const char* kind = uninitializable(item)) {
      printErrorAt(start, "INITIALIZE cannot name the %s %s", kind, item->getName());
    }
  }
  if (initialize->dst.empty()) expected("identifier");
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("FILLER") != nullptr) {
    initialize->withFiller = 1;
  } else if (with) {
    expected("FILLER");
  }
  if (optionalReserved("ALL") != nullptr) {
    optionalReserved("TO");
    requiredReserved("VALUE");
    initialize->allToValue = 1;
  } else {
    while (Cobol::InitializeToValue* phrase = parseInitializeToValue()) {
      initialize->addToValue(phrase);
    }
    if (!initialize->toValue.empty()) {
      optionalReserved("TO");
      requiredReserved("VALUE");
    }
  }
  // Only the THEN after the REPLACING phrases, when there are any, asks
  // for TO DEFAULT.
  bool then = optionalReserved("THEN") != nullptr;
  if (optionalReserved("REPLACING") != nullptr) {
    while (Cobol::InitializeReplacing* phrase = parseInitializeReplacing()) {
      initialize->addReplacings(phrase);
    }
    if (initialize->replacings.empty()) expected("replacing option");
    then = optionalReserved("THEN") != nullptr;
  }
  const bool to = optionalReserved("TO") != nullptr;
  if (optionalReserved("DEFAULT") != nullptr) {
    initialize->toDefault = 1;
  } else if (to || then) {
    expected("DEFAULT");
  }
  return initialize;
}

Cobol::SetStatement* CobolParser::parseSetStatement() {
  // LAST declared as a name (reported there) names it unless EXCEPTION
  // follows.
  const ParserState start = getParserState();
  const bool lastAsName =
      takenAsName("LAST") && !(optionalReserved("LAST") != nullptr && optionalReserved("EXCEPTION") != nullptr);
  setParserState(start);
  if (!lastAsName && optionalReserved("LAST") != nullptr) {
    Cobol::SetSavedException* set = new Cobol::SetSavedException;
    if (requiredReserved("EXCEPTION") != nullptr && requiredReserved("TO") != nullptr) {
      requiredReserved("OFF");
    }
    return set;
  }
  if (optionalReserved("ADDRESS") != nullptr) {
    Cobol::SetAddressOf* set = new Cobol::SetAddressOf;
    optionalReserved("OF");
    if (set->setDst(parseDataIdentifier()) == nullptr) expected("identifier");
    if (requiredReserved("TO") == nullptr) return set;
    if (set->setSrc(parseDataIdentifier()) == nullptr) expected("identifier");
    return set;
  }
  if (Cobol::SwitchIdentifier* first = parseSwitchIdentifier()) return setMnemonic(*this, first);
  for (const char* kind : {"SORT", "MERGE", "SORT-MERGE", "PROGRAM"}) {
    if (const char* word = optionalReserved(kind)) {
      Cobol::SetCollating* set = new Cobol::SetCollating;
      set->setKind(word);
      if (set->setCollatingSequence(parseCollatingSequence()) == nullptr) {
        expected("COLLATING SEQUENCE");
      } else {
        notHonoured("SET COLLATING SEQUENCE", "the native character order stays in force");
      }
      return set;
    }
  }
  if (optionalReserved("OCCURS") != nullptr) {
    Cobol::SetOccurs* set = new Cobol::SetOccurs;
    optionalReserved("FOR");
    if (set->setDst(parseDataIdentifier()) == nullptr) expected("identifier");
    if (requiredReserved("TO") == nullptr) return set;
    if (set->setSrc(arithmeticExpression()) == nullptr) expected("expression");
    return set;
  }
  const ParserState conditionStart = getParserState();
  if (Cobol::ConditionNameIdentifier* first = parseConditionNameIdentifier()) {
    return setCondition(*this, first, conditionStart);
  }
  const ParserState afterSet = getParserState();
  if (Cobol::ScreenIdentifier* screen = parseScreenIdentifier()) {
    if (optionalId("ATTRIBUTE") != nullptr) {
      Cobol::SetScreenAttribute* set = new Cobol::SetScreenAttribute;
      set->setDst(screen);
      screenAttributes(*this, set);
      return set;
    }
    giveBack(*this, afterSet, screen);
  }
  return setAssign(*this);
}

Cobol::SearchWhen* CobolParser::parseSearchWhen() {
  const ParserState start = getParserState();
  if (optionalReserved("WHEN") == nullptr) return nullptr;
  Cobol::SearchWhen* when = new Cobol::SearchWhen;
  if (when->setCondition(parseExpression()) == nullptr) expected("condition");
  if (when->setStatement(parseImperativeStatement()) == nullptr) expected("imperative statement");
  return stamped(*this, when, start);
}

Cobol::SearchStatement* CobolParser::parseSearchStatement() {
  ReservedRecovery terminatorGuard(this, "END-SEARCH");
  const bool all = optionalReserved("ALL") != nullptr;
  Cobol::SearchAll* searchAll = all ? new Cobol::SearchAll : nullptr;
  Cobol::SimpleSearch* simple = all ? nullptr : new Cobol::SimpleSearch;
  Cobol::SearchStatement* search = all ? static_cast<Cobol::SearchStatement*>(searchAll) : simple;
  if (search->setTable(tableIdentifier(true)) == nullptr) expected("identifier");
  if (simple != nullptr && optionalReserved("VARYING") != nullptr) {
    Cobol::DataReference* varying = parseDataIdentifier();
    if (varying == nullptr) varying = parseIndexIdentifier();
    if (simple->setVarying(varying) == nullptr) expected("identifier");
  }
  const bool at = optionalReserved("AT") != nullptr;
  if (optionalReserved("END") != nullptr) {
    if (search->setAtEnd(parseImperativeStatement()) == nullptr) expected("imperative statement");
  } else if (at) {
    expected("END");
  }
  if (searchAll != nullptr) {
    if (searchAll->setWhen(parseSearchWhen()) == nullptr) expected("WHEN");
  } else {
    while (Cobol::SearchWhen* when = parseSearchWhen()) simple->addWhens(when);
    if (simple->whens.empty()) expected("WHEN");
  }
  if (optionalEndWord("END-SEARCH") != nullptr) warnOfNextSentence(search, "END-SEARCH");
  return search;
}
