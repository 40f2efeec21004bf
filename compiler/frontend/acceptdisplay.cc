// ACCEPT and DISPLAY. What follows the first operand decides the
// format: a screen item, a data item placed on the terminal with screen
// attributes, a device or the console, the date and time registers, the
// command line and the environment. Each format has its own node class.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "operands.h"
#include "settings.h"

using namespace operands;

namespace {

bool isOneOf(const char* word, std::initializer_list<const char*> names) {
  if (word == nullptr) return false;
  for (const char* name : names) {
    if (std::strcmp(word, name) == 0) return true;
  }
  return false;
}

// The first of words, read as any word; null when none is next.
const char* anyOf(CobolParser& parser, std::initializer_list<const char*> words) {
  for (const char* word : words) {
    if (const char* found = parser.optionalId(word)) return found;
  }
  return nullptr;
}

// The implementor name of a SPECIAL-NAMES feature or device mnemonic;
// null when the mnemonic has none.
template <class Mnemonic>
const char* implementorName(const Mnemonic* mnemonic) {
  const Cobol::MnemonicName* declaration = mnemonic->ref;
  return declaration != nullptr ? static_cast<const char*>(declaration->name) : nullptr;
}

// The word AT of a position. AT END and AT END-OF-PAGE are left alone:
// they are phrases of other statements, which stand in none here.
bool positionAt(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  if (parser.optionalReserved("AT") == nullptr) return false;
  if (!parser.reservedFollows({"END", "END-OF-PAGE", "EOP"})) return true;
  parser.setParserState(start);
  return false;
}

// The AT LINE/COLUMN position after the operand, when one follows. True
// when the statement is a terminal one because of it; position is then
// set, or a report was given.
bool positionFollows(CobolParser& parser, Cobol::AtLineColumn*& position) {
  if (positionAt(parser)) {
    position = parser.parseAtLineColumn();
    if (position == nullptr) parser.expected("LINE or COLUMN");
    return true;
  }
  position = parser.parseAtLineColumn();
  return position != nullptr;
}

// The colour after FOREGROUND-COLOR or BACKGROUND-COLOR [IS]: a colour
// name, an item or a literal.
Cobol::IdOrLiteral* colourOperand(CobolParser& parser) {
  parser.optionalReserved("IS");
  Cobol::IdOrLiteral* colour = parser.namedColor();
  if (colour == nullptr) colour = parser.parseIdOrLiteral();
  if (colour == nullptr) parser.expected("color option");
  return colour;
}

// The attribute phrases after WITH; ACCEPT allows some more than DISPLAY.
// A report inside the loop does not end it.
void attributePhrases(CobolParser& parser, Cobol::ScreenAttributes* attributes, bool accept) {
  for (;;) {
    if (parser.optionalReserved("BLANK") != nullptr) {
      if (parser.optionalReserved("SCREEN") != nullptr) {
        attributes->blankScreen = 1;
      } else if (parser.optionalReserved("LINE") != nullptr) {
        attributes->blankLine = 1;
      } else {
        parser.expected("SCREEN or LINE");
      }
    } else if (accept && parser.optionalId("FULL") != nullptr) {
      attributes->full = 1;
    } else if (accept && anyOf(parser, {"AUTO", "AUTO-SKIP"}) != nullptr) {
      attributes->autoField = 1;
    } else if (accept && anyOf(parser, {"SECURE", "OFF"}) != nullptr) {
      attributes->secure = 1;
    } else if (accept && parser.optionalId("REQUIRED") != nullptr) {
      attributes->required = 1;
    } else if (anyOf(parser, {"BELL", "BEEP"}) != nullptr) {
      attributes->bell = 1;
    } else if (parser.optionalId("BLINK") != nullptr) {
      attributes->blink = 1;
    } else if (anyOf(parser, {"HIGHLIGHT", "HIGH"}) != nullptr) {
      attributes->highlight = 1;
    } else if (anyOf(parser, {"LOWLIGHT", "LOW"}) != nullptr) {
      attributes->lowlight = 1;
    } else if (parser.optionalId("REVERSE-VIDEO") != nullptr) {
      attributes->reverseVideo = 1;
    } else if (parser.optionalId("UNDERLINE") != nullptr) {
      attributes->underline = 1;
    } else if (parser.optionalId("ERASE") != nullptr) {
      if (parser.optionalId("EOL") != nullptr) {
        attributes->eraseEol = 1;
      } else if (parser.optionalId("EOS") != nullptr) {
        attributes->eraseEos = 1;
      } else if (parser.optionalId("END") != nullptr) {
        parser.optionalId("OF");
        if (parser.optionalId("LINE") != nullptr) {
          attributes->eraseEol = 1;
        } else if (parser.optionalId("SCREEN") != nullptr) {
          attributes->eraseEos = 1;
        } else {
          parser.printError("expected 'LINE' or 'SCREEN'");
        }
      } else {
        parser.printError("expected 'EOS', 'EOL', 'LINE' or 'SCREEN'");
      }
    } else if (anyOf(parser, {"FOREGROUND-COLOR", "FOREGROUND-COLOUR"}) != nullptr) {
      attributes->setForeground(colourOperand(parser));
    } else if (anyOf(parser, {"BACKGROUND-COLOR", "BACKGROUND-COLOUR"}) != nullptr) {
      attributes->setBackground(colourOperand(parser));
    } else if (accept && parser.optionalId("PROMPT") != nullptr) {
      parser.optionalReserved("CHARACTER");
      parser.optionalReserved("IS");
      if (attributes->setPrompt(parser.parseIdOrLiteral()) == nullptr) {
        parser.expected("prompt character");
      }
    } else if (parser.optionalId("SIZE") != nullptr) {
      parser.optionalReserved("IS");
      if (attributes->setSize(parser.parseIdOrLiteral()) == nullptr) parser.expected("size");
    } else {
      return;
    }
  }
}

Cobol::ScreenAttributes* attributesAfterWith(CobolParser& parser, bool accept) {
  Cobol::ScreenAttributes* attributes = new Cobol::ScreenAttributes;
  if (parser.optionalReserved("WITH") != nullptr) attributePhrases(parser, attributes, accept);
  return attributes;
}

// The CURSOR and CRT STATUS items of SPECIAL-NAMES belong to that
// paragraph's tree: the statement only refers to them.
template <class Statement>
void referToTerminalItems(const CobolParser& parser, Statement* statement) {
  statement->cursor = static_cast<Cobol::DataIdentifier*>(parser.cursorItem);
  statement->crtStatus = static_cast<Cobol::DataIdentifier*>(parser.crtStatusItem);
}

const std::initializer_list<const char*> acceptFeatures = {
    "COMMAND-LINE", "ARGUMENT-NUMBER", "ARGUMENT-VALUE", "ENVIRONMENT-NAME", "ENVIRONMENT-VALUE"};
const std::initializer_list<const char*> displayFeatures = {"ARGUMENT-NUMBER", "ENVIRONMENT-NAME",
                                                            "ENVIRONMENT-VALUE"};

bool hp3000(const CobolParser& parser) { return (parser.dialect & 4) != 0; }

// ACCEPT item FROM source, after FROM: a feature, a register or a device.
Cobol::AcceptStatement* acceptFrom(CobolParser& parser, Cobol::DataReference* item, bool free) {
  if (Cobol::FeatureIdentifier* feature = parser.parseFeatureIdentifier()) {
    Cobol::AcceptChronological* accept = new Cobol::AcceptChronological;
    accept->setDst(item);
    const char* name = implementorName(feature);
    if (!isOneOf(name, acceptFeatures)) parser.printErrorAt(parser.stateAt(feature), "Expected accept feature name");
    accept->setName(name);
    TreeNode::deleteTree(feature);
    return accept;
  }
  const char* name = anyOf(parser, acceptFeatures);
  const char* format = nullptr;
  if (name == nullptr) {
    if ((name = parser.optionalReserved("DATE")) != nullptr) {
      format = parser.optionalId("YYYYMMDD");
    } else if ((name = parser.optionalReserved("DAY")) != nullptr) {
      format = parser.optionalId("YYYYDDD");
    } else if ((name = parser.optionalReserved("TIME")) == nullptr) {
      name = parser.optionalReserved("DAY-OF-WEEK");
    }
  }
  if (name != nullptr) {
    Cobol::AcceptChronological* accept = new Cobol::AcceptChronological;
    accept->setDst(item);
    accept->setName(name);
    if (format != nullptr) accept->setFormat(format);
    return accept;
  }
  Cobol::AcceptHardware* accept = new Cobol::AcceptHardware;
  accept->setDst(item);
  accept->freeFormat = free ? 1 : 0;
  // The console's own device names need no SPECIAL-NAMES entry.
  if (accept->setFrom(parser.parseDeviceIdentifier()) == nullptr) {
    if (parser.optionalId("CONSOLE") != nullptr) {
      accept->fromConsole = 1;
    } else if (parser.optionalId("SYSIN") == nullptr) {
      parser.expected("mnemonic name");
    }
  }
  accept->setOnException(parser.parseOnInputError());
  return accept;
}

// ACCEPT of a data item: terminal, console or device, or a register.
Cobol::AcceptStatement* acceptItem(CobolParser& parser, Cobol::DataReference* item) {
  const ParserState afterItem = parser.getParserState();
  Cobol::AtLineColumn* position = nullptr;
  bool terminal = positionFollows(parser, position);
  if (!terminal) {
    terminal = parser.optionalReserved("FROM") != nullptr &&
               parser.optionalReserved("CRT") != nullptr;
    if (!terminal) {
      parser.setParserState(afterItem);
      terminal = parser.optionalReserved("WITH") != nullptr;
      parser.setParserState(afterItem);
    }
  }
  if (terminal) {
    Cobol::AcceptCrt* accept = new Cobol::AcceptCrt;
    accept->setDst(item);
    accept->setAt(position);
    referToTerminalItems(parser, accept);
    accept->setAttributes(attributesAfterWith(parser, true));
    accept->setOnException(parser.parseOnException());
    return accept;
  }
  const bool free = hp3000(parser) && parser.optionalReserved("FREE") != nullptr;
  if (parser.optionalReserved("FROM") != nullptr) return acceptFrom(parser, item, free);
  Cobol::AcceptHardware* accept = new Cobol::AcceptHardware;
  accept->freeFormat = free ? 1 : 0;
  accept->setDst(item);
  accept->setOnException(parser.parseOnException());
  return accept;
}

// An operand of DISPLAY: an identifier or literal, or an index name,
// which other compilers show as the occurrence number it stands for.
Cobol::IdOrLiteral* displayedOperand(CobolParser& parser) {
  if (Cobol::IdOrLiteral* operand = parser.parseIdOrLiteral()) return operand;
  return parser.parseIndexIdentifier();
}

// An index name among the operands of a DISPLAY: taken on the console,
// with a warning under -W, and refused elsewhere.
void checkDisplayedIndex(CobolParser& parser, const Cobol::CobolNode* operand, bool console) {
  if (operand == nullptr || !operand->isKindOf(Cobol::IndexIdentifier::classNumber)) return;
  const char* name = static_cast<const Cobol::IndexIdentifier*>(operand)->getName();
  const ParserState at = parser.stateAt(operand);
  if (!console) {
    parser.printErrorAt(at, "Index name %s is shown only by a DISPLAY on the console", name);
  } else if (wantWarnings) {
    parser.printWarningAt(at, "DISPLAY of the index name %s is an extension: it shows the occurrence number %s stands for",
                          name, name);
  }
}

void checkDisplayedIndexes(CobolParser& parser, const Cobol::DisplayStatement* display) {
  if (display->isKindOf(Cobol::DisplayData::classNumber)) {
    for (const Cobol::IdOrLiteral* operand : static_cast<const Cobol::DisplayData*>(display)->getSrc()) {
      checkDisplayedIndex(parser, operand, true);
    }
  } else if (display->isKindOf(Cobol::DisplayCrt::classNumber)) {
    for (const Cobol::IdOrLiteral* operand : static_cast<const Cobol::DisplayCrt*>(display)->getSrc()) {
      checkDisplayedIndex(parser, operand, false);
    }
  } else if (display->isKindOf(Cobol::DisplayChronological::classNumber)) {
    checkDisplayedIndex(parser, static_cast<const Cobol::DisplayChronological*>(display)->getSrc(), false);
  }
}

// DISPLAY of operands that are not shown on the terminal: UPON a feature
// or a device, or the console.
Cobol::DisplayStatement* displayOperands(CobolParser& parser,
                                         std::vector<Cobol::IdOrLiteral*>& src) {
  const ParserState afterOperands = parser.getParserState();
  const char* feature = nullptr;
  bool chronological = false;
  if (parser.optionalReserved("UPON") != nullptr) {
    if (Cobol::FeatureIdentifier* mnemonic = parser.parseFeatureIdentifier()) {
      chronological = true;
      feature = implementorName(mnemonic);
      if (!isOneOf(feature, displayFeatures)) {
        parser.printErrorAt(parser.stateAt(mnemonic), "Expected display feature name");
      }
      TreeNode::deleteTree(mnemonic);
    } else {
      parser.setParserState(afterOperands);
      parser.optionalReserved("UPON");
      feature = anyOf(parser, displayFeatures);
      chronological = feature != nullptr;
    }
  }
  if (chronological) {
    Cobol::DisplayChronological* display = new Cobol::DisplayChronological;
    display->setSrc(src.front());
    display->setName(feature);
    if (src.size() > 1) parser.printError("Only one identifier or literal is allowed");
    for (size_t i = 1; i < src.size(); ++i) TreeNode::deleteTree(src[i]);
    src.clear();
    return display;
  }
  parser.setParserState(afterOperands);
  Cobol::DisplayData* display = new Cobol::DisplayData;
  for (Cobol::IdOrLiteral* operand : src) display->addSrc(operand);
  src.clear();
  // The console's own device names need no SPECIAL-NAMES entry; SYSERR,
  // or a mnemonic name given to it, is standard error.
  if (parser.optionalReserved("UPON") != nullptr) {
    if (Cobol::DeviceIdentifier* device = display->setUpon(parser.parseDeviceIdentifier())) {
      display->uponStandardError = isOneOf(implementorName(device), {"SYSERR"}) ? 1 : 0;
    } else if (parser.optionalId("CONSOLE") != nullptr) {
      display->uponConsole = 1;
    } else if (parser.optionalId("SYSERR") != nullptr) {
      display->uponStandardError = 1;
    } else if (parser.optionalId("SYSOUT") == nullptr) {
      parser.expected("mnemonic name");
    }
  }
  const bool with = parser.optionalReserved("WITH") != nullptr;
  if (parser.optionalReserved("NO") != nullptr) {
    if (parser.requiredReserved("ADVANCING") != nullptr) display->noAdvancing = 1;
  } else if (with) {
    parser.expected("NO ADVANCING");
  }
  return display;
}

}  // namespace

Cobol::AcceptStatement* CobolParser::parseAcceptStatement() {
  ReservedRecovery terminatorGuard(this, "END-ACCEPT");
  if (Cobol::CdIdentifier* cd = parseCdIdentifier()) {
    Cobol::AcceptCd* accept = new Cobol::AcceptCd;
    accept->setDst(cd);
    optionalReserved("MESSAGE");
    requiredReserved("COUNT");
    return accept;
  }
  Cobol::AcceptStatement* accept = nullptr;
  if (Cobol::ScreenIdentifier* screen = parseScreenIdentifier()) {
    Cobol::AcceptScreen* acceptScreen = new Cobol::AcceptScreen;
    accept = acceptScreen;
    acceptScreen->setDst(screen);
    referToTerminalItems(*this, acceptScreen);
    const bool at = positionAt(*this);
    if (acceptScreen->setAt(parseAtLineColumn()) == nullptr && at) expected("LINE or COLUMN");
    acceptScreen->setOnException(parseOnException());
  } else if (Cobol::DataReference* item = idOrSpecialRegister()) {
    accept = acceptItem(*this, item);
  } else {
    expected("data reference");
    return new Cobol::AcceptStatement;
  }
  optionalEndWord("END-ACCEPT");
  return accept;
}

Cobol::DisplayStatement* CobolParser::parseDisplayStatement() {
  ReservedRecovery terminatorGuard(this, "END-DISPLAY");
  Cobol::DisplayStatement* display = nullptr;
  if (Cobol::ScreenIdentifier* screen = parseScreenIdentifier()) {
    Cobol::DisplayScreen* displayScreen = new Cobol::DisplayScreen;
    display = displayScreen;
    displayScreen->setSrc(screen);
    const bool at = positionAt(*this);
    if (displayScreen->setAt(parseAtLineColumn()) == nullptr && at) expected("LINE or COLUMN");
    displayScreen->setOnException(parseOnException());
    optionalEndWord("END-DISPLAY");
    return display;
  }
  std::vector<Cobol::IdOrLiteral*> src;
  while (Cobol::IdOrLiteral* operand = displayedOperand(*this)) src.push_back(operand);
  if (src.empty()) {
    expected("data reference");
    return new Cobol::DisplayStatement;
  }
  const ParserState afterOperands = getParserState();
  Cobol::AtLineColumn* position = nullptr;
  bool terminal = positionFollows(*this, position);
  if (!terminal) {
    terminal = optionalReserved("UPON") != nullptr && optionalReserved("CRT") != nullptr;
    if (!terminal) {
      setParserState(afterOperands);
      terminal = optionalReserved("WITH") != nullptr && optionalReserved("NO") == nullptr;
      setParserState(afterOperands);
    }
  }
  if (terminal) {
    Cobol::DisplayCrt* displayCrt = new Cobol::DisplayCrt;
    display = displayCrt;
    for (Cobol::IdOrLiteral* operand : src) displayCrt->addSrc(operand);
    displayCrt->setAt(position);
    displayCrt->setAttributes(attributesAfterWith(*this, false));
  } else {
    display = displayOperands(*this, src);
  }
  checkDisplayedIndexes(*this, display);
  optionalEndWord("END-DISPLAY");
  return display;
}
