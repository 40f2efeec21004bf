// The SCREEN SECTION: screen entries nested by level like data entries,
// each with its position, display attributes, colours, its literal or
// picture and the items it shows (FROM), receives (TO) or both (USING).
// Most screen words are plain words, not reserved ones. Once the section
// is complete the storage attributes pass runs over every entry, and
// passes a group's attributes down to its subordinates.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "generic.h"
#include "operands.h"

namespace {

// The flag attributes written as one plain word (or either of two).
struct FlagWord {
  const char* word;
  const char* otherWord;  // null: none
  unsigned char Cobol::ScreenAttributes::*flag;
};

const FlagWord flagWords[] = {
    {"FULL", nullptr, &Cobol::ScreenAttributes::full},
    {"AUTO", "AUTO-SKIP", &Cobol::ScreenAttributes::autoField},
    {"SECURE", "OFF", &Cobol::ScreenAttributes::secure},
    {"REQUIRED", nullptr, &Cobol::ScreenAttributes::required},
    {"BELL", "BEEP", &Cobol::ScreenAttributes::bell},
    {"BLINK", nullptr, &Cobol::ScreenAttributes::blink},
    {"HIGHLIGHT", "HIGH", &Cobol::ScreenAttributes::highlight},
    {"LOWLIGHT", "LOW", &Cobol::ScreenAttributes::lowlight},
    {"REVERSE-VIDEO", nullptr, &Cobol::ScreenAttributes::reverseVideo},
    {"UNDERLINE", nullptr, &Cobol::ScreenAttributes::underline},
};

// The attributes whose operand is an item or literal, each with its
// words, the optional words between them and the operand, and the texts
// of its reports.
struct OperandAttribute {
  const char* word;
  const char* otherWord;  // null: none
  const char* noiseWord;  // an optional reserved word before [IS]; null: none
  bool colour;            // a colour name is tried first
  const char* duplicateMessage;
  const char* missing;  // for expected
  Cobol::IdOrLiteral* Cobol::ScreenAttributes::*member;
  Cobol::IdOrLiteral* (Cobol::ScreenAttributes::*set)(Cobol::IdOrLiteral*);
};

const OperandAttribute operandAttributes[] = {
    {"FOREGROUND-COLOR", "FOREGROUND-COLOUR", nullptr, true, "Duplicate FOREGROUND-COLOR clause",
     "color option", &Cobol::ScreenAttributes::foreground, &Cobol::ScreenAttributes::setForeground},
    {"BACKGROUND-COLOR", "BACKGROUND-COLOUR", nullptr, true, "Duplicate BACKGROUND-COLOR clause",
     "color option", &Cobol::ScreenAttributes::background, &Cobol::ScreenAttributes::setBackground},
    {"PROMPT", nullptr, "CHARACTER", false, "Duplicate PROMPT clause", "prompt character",
     &Cobol::ScreenAttributes::prompt, &Cobol::ScreenAttributes::setPrompt},
    {"SIZE", nullptr, nullptr, false, "Duplicate SIZE clause", "size",
     &Cobol::ScreenAttributes::size, &Cobol::ScreenAttributes::setSize},
};

bool optionalEither(CobolParser& parser, const char* word, const char* otherWord) {
  return parser.optionalId(word) != nullptr ||
         (otherWord != nullptr && parser.optionalId(otherWord) != nullptr);
}

// The usages a screen item may have.
bool screenUsage(const Cobol::Usage* usage) {
  const char* name = usage->getName();
  return name != nullptr &&
         (std::strcmp(name, "DISPLAY") == 0 || std::strcmp(name, "NATIONAL") == 0);
}

}  // namespace

Cobol::ScreenSection* CobolParser::parseScreenSection() {
  const ParserState start = getParserState();
  if (optionalReserved("SCREEN") == nullptr && misspeltHeaderWord("SCREEN", "SECTION") == nullptr) return nullptr;
  auto* section = new Cobol::ScreenSection;
  if (headerSecondWord("SECTION") == nullptr || requiredDot() == nullptr) {
    setCoordinates(section, start);
    return section;
  }

  Cobol::ScreenDescription* previous = nullptr;
  bool errorMark = false;  // one report per run of bad tokens
  for (;;) {
    const ParserState turn = getParserState();
    if (Cobol::ScreenDescription* entry = parseScreenDescription()) {
      if (Cobol::ScreenDescription* superior = superiorEntry(previous, entry->getLevel())) {
        superior->addSubRecords(entry);
      } else {
        section->addRecords(entry);
      }
      checkScreenSource(entry);
      previous = entry;
      errorMark = false;
      continue;
    }
    if (recover() == nullptr) break;
    if (errorMark) continue;
    // The report names the first unusable token, which the next turn
    // skips again.
    setParserState(turn);
    expected("screen definition");
    errorMark = true;
  }

  for (Cobol::ScreenDescription* entry : section->getRecords()) postPatch(entry);
  setCoordinates(section, start);
  return section;
}

Cobol::ScreenDescription* CobolParser::parseScreenDescription() {
  const ParserState start = getParserState();
  const char* number = unsignedIntegerLiteral();
  if (number == nullptr) return nullptr;
  std::uint32_t level = 0;
  if (std::strlen(number) > 2 || !unsignedValue(number, level) || level < 1 || level > 49) {
    setParserState(start);
    expected("level number between 01 and 49");
    return nullptr;
  }
  ScreenDescriptionRecovery clauseWords(this);
  DotRecovery period(this);

  auto* entry = new Cobol::ScreenDescription;
  entry->setLevel(static_cast<unsigned char>(level));
  entry->setAttributes(new Cobol::ScreenAttributes);
  if (const char* name = dataName()) {
    entry->setName(name);
    addSymbol(name, entry);
  } else if (optionalId("FILLER") == nullptr) {
    reservedWordAsScreenName(entry);
  }

  // An entry cut short by a resumption point is returned as far as it
  // got, unchecked.
  if (!entryClauses(*this,
                    [this, entry](bool& signAlone) { return screenClause(entry, signAlone); })) {
    return entry;
  }

  if (entry->getFrom() != nullptr || entry->getTo() != nullptr) {
    if (entry->getPicture() == nullptr) {
      printError("Screen description with 'FROM', 'TO' or 'USING' must also have 'PICTURE'");
    }
  } else if (entry->getPicture() != nullptr && entry->getValue() == nullptr) {
    printError("Screen description with 'PICTURE' must also have 'FROM', 'TO', 'USING' or 'VALUE'");
  }
  setCoordinates(entry, start);
  return entry;
}

Cobol::ScreenPosition* CobolParser::parseScreenPosition() {
  const ParserState start = getParserState();
  auto* position = new Cobol::ScreenPosition;
  if (optionalReserved("PLUS") != nullptr || optionalOp("+") != nullptr) {
    position->setPlus(1);
  } else if (optionalReserved("MINUS") != nullptr || optionalOp("-") != nullptr) {
    position->setMinus(1);
  }
  if (position->setValue(forwardIdOrLiteral()) == nullptr) expected("Identifier or literal");
  setCoordinates(position, start);
  return position;
}

bool CobolParser::screenClause(Cobol::ScreenDescription* entry, bool& signAlone) {
  // The word that starts the clause tells which checks follow it; the
  // reports point at it.
  const ParserState start = getParserState();
  const char* first = reservedWord();
  setParserState(start);
  const bool usageWord = first != nullptr && std::strcmp(first, "USAGE") == 0;
  const bool occursWord = first != nullptr && std::strcmp(first, "OCCURS") == 0;
  bool usageAlone = false;
  if (levelClause(entry) ||
      (usageAlone = entry->getUsage() == nullptr && entry->setUsage(parseUsage()) != nullptr)) {
    if ((usageWord || usageAlone) && entry->getUsage() != nullptr &&
        !screenUsage(entry->getUsage())) {
      printErrorAt(start, "Invalid usage for screen item");
    }
    // The clause is kept all the same.
    if (occursWord && entry->getLevel() == 1) {
      printErrorAt(start, "OCCURS clause is not allowed at level 01 or level 77 item");
    }
    return true;
  }
  // A literal alone is the VALUE.
  if (entry->getValue() == nullptr && entry->setValue(parseValue()) != nullptr) return true;
  return screenAttributeClause(entry, signAlone);
}

// The clauses of screen entries alone: positions, attributes, colours
// and the data items.
bool CobolParser::screenAttributeClause(Cobol::ScreenDescription* entry, bool& signAlone) {
  const ParserState clauseAt = getParserState();  // where a duplicate is reported
  Cobol::ScreenAttributes* attributes = entry->getAttributes();
  if (optionalReserved("BLANK") != nullptr) {
    if (optionalReserved("SCREEN") != nullptr) {
      attributes->setBlankScreen(1);
    } else if (optionalReserved("LINE") != nullptr) {
      attributes->setBlankLine(1);
    } else {
      optionalReserved("WHEN");
      if (optionalReserved("ZEROS") == nullptr && optionalReserved("ZEROES") == nullptr) {
        requiredReserved("ZERO");
      }
      entry->setBlankWhenZero(1);
    }
    return true;
  }
  if (optionalReserved("LINE") != nullptr) {
    optionalReserved("NUMBER");
    optionalReserved("IS");
    Cobol::ScreenPosition* line = parseScreenPosition();
    replaceClause(*this, entry->getLine(), "Duplicate LINE clause", clauseAt);
    entry->setLine(line);
    return true;
  }
  if (optionalReserved("COLUMN") != nullptr || optionalReserved("COL") != nullptr ||
      optionalReserved("POSITION") != nullptr) {
    optionalReserved("NUMBER");
    optionalReserved("IS");
    Cobol::ScreenPosition* column = parseScreenPosition();
    replaceClause(*this, entry->getColumn(), "Duplicate COLUMN clause", clauseAt);
    entry->setColumn(column);
    return true;
  }
  if (Cobol::Sign* sign = parseSign()) {
    replaceClause(entry->getSign());
    entry->setSign(sign);
    signAlone = true;
    return true;
  }
  for (const FlagWord& flag : flagWords) {
    if (!optionalEither(*this, flag.word, flag.otherWord)) continue;
    attributes->*flag.flag = 1;
    return true;
  }
  if (optionalId("ERASE") != nullptr) {
    eraseClause(attributes);
    return true;
  }
  for (const OperandAttribute& attribute : operandAttributes) {
    if (!optionalEither(*this, attribute.word, attribute.otherWord)) continue;
    if (attribute.noiseWord != nullptr) optionalReserved(attribute.noiseWord);
    optionalReserved("IS");
    Cobol::IdOrLiteral* operand = attribute.colour ? namedColor() : nullptr;
    if (operand == nullptr) operand = parseIdOrLiteral();
    if (operand == nullptr) {
      expected(attribute.missing);
      return true;
    }
    replaceClause(*this, attributes->*attribute.member, attribute.duplicateMessage, clauseAt);
    (attributes->*attribute.set)(operand);
    return true;
  }
  return screenDataClause(entry);
}

// ERASE EOL, ERASE EOS, ERASE END [OF] LINE or SCREEN; all plain words.
void CobolParser::eraseClause(Cobol::ScreenAttributes* attributes) {
  if (optionalId("EOL") != nullptr) {
    attributes->setEraseEol(1);
  } else if (optionalId("EOS") != nullptr) {
    attributes->setEraseEos(1);
  } else if (optionalId("END") != nullptr) {
    optionalId("OF");
    if (optionalId("LINE") != nullptr) {
      attributes->setEraseEol(1);
    } else if (optionalId("SCREEN") != nullptr) {
      attributes->setEraseEos(1);
    } else {
      expected("'LINE' or 'SCREEN'");
    }
  } else {
    expected("'EOS', 'EOL', 'LINE' or 'SCREEN'");
  }
}

// The item or literal after FROM. A table item named without subscripts
// is shown element by element, each occurrence of the screen entry with
// the element of its own number, as TO and USING take a table.
Cobol::IdOrLiteral* CobolParser::screenSource() {
  const ParserState start = getParserState();
  Cobol::ForwardDataIdentifier* name = parseForwardDataIdentifier();
  const bool plainName = name != nullptr && optionalOp("(") == nullptr;
  TreeNode::deleteTree(name);
  setParserState(start);
  if (plainName) {
    Cobol::DataReference* reference = parseDataReference();
    if (reference != nullptr && reference->getClassNumber() == Cobol::DataIdentifier::classNumber) {
      auto* table = static_cast<Cobol::DataIdentifier*>(reference);
      if (table->ref != nullptr && operands::occursLevels(table->ref) > 0) return table;
    }
    TreeNode::deleteTree(reference);
    setParserState(start);
  }
  return parseIdOrLiteral();
}

void CobolParser::checkScreenSource(Cobol::ScreenDescription* entry) {
  Cobol::IdOrLiteral* from = entry->getFrom();
  if (from == nullptr || from == entry->getTo() ||
      from->getClassNumber() != Cobol::DataIdentifier::classNumber) {
    return;
  }
  auto* item = static_cast<Cobol::DataIdentifier*>(from);
  if (item->ref == nullptr || item->getSubscripts() != nullptr) return;
  if (operands::occursLevels(item->ref) > operands::occursLevels(entry)) {
    printErrorAt(stateAt(item), "Missing subscript");
  }
}

// FROM, TO and USING. USING makes one node serve as both: `to` owns it
// and `from` only refers to it, so a clause that replaces either must
// never free the node the other still names.
bool CobolParser::screenDataClause(Cobol::ScreenDescription* entry) {
  const ParserState clauseAt = getParserState();  // where a duplicate is reported
  if (optionalReserved("FROM") != nullptr) {
    Cobol::IdOrLiteral* from = screenSource();
    if (from == nullptr) {
      expected("from item");
      return true;
    }
    if (entry->from != nullptr) {
      printErrorAt(clauseAt, "Duplicate FROM clause");
      if (entry->from != entry->to) TreeNode::deleteTree(entry->from);
      entry->from = nullptr;
    }
    entry->setFrom(from);
    return true;
  }
  if (optionalReserved("TO") != nullptr) {
    Cobol::ForwardDataIdentifier* to = parseForwardDataIdentifier();
    if (to == nullptr) {
      expected("to item");
      return true;
    }
    if (entry->to != nullptr) {
      printErrorAt(clauseAt, "Duplicate TO clause");
      if (entry->from == entry->to) entry->from = nullptr;
      TreeNode::deleteTree(entry->to);
      entry->to = nullptr;
    }
    entry->setTo(to);
    return true;
  }
  if (optionalReserved("USING") != nullptr) {
    Cobol::ForwardDataIdentifier* both = parseForwardDataIdentifier();
    if (both == nullptr) {
      expected("using item option");
      return true;
    }
    if (entry->from != nullptr || entry->to != nullptr) {
      printErrorAt(clauseAt, "Duplicate USING clause");
      if (entry->from != entry->to) TreeNode::deleteTree(entry->from);
      TreeNode::deleteTree(entry->to);
      entry->from = nullptr;
      entry->to = nullptr;
    }
    entry->setTo(both);
    entry->setFrom(both);
    return true;
  }
  return false;
}
