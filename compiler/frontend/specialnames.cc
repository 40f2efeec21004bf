// The SPECIAL-NAMES paragraph: mnemonic names for switches, features and
// devices, alphabets, symbolic characters, classes, the currency sign,
// and the clauses that change how the rest of the program is read
// (DECIMAL-POINT IS COMMA, NUMERIC SIGN, CURSOR, CRT STATUS).

#include <array>
#include <cstring>
#include <string>

#include "alphabetorder.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "settings.h"

using namespace Cobol;

namespace {

// "prefix0" to "prefix<last>".
bool numberedName(const char* word, const char* prefix, int last) {
  for (int n = 0; n <= last; ++n) {
    if (std::string(prefix) + std::to_string(n) == word) return true;
  }
  return false;
}

bool isSwitch(const char* word, bool hp3000) {
  return numberedName(word, "SWITCH-", 8) || (hp3000 && numberedName(word, "SW", 15));
}

bool isFeature(const char* word, bool hp3000) {
  static const char* const features[] = {"TOP",            "COMMAND-LINE",     "ARGUMENT-NUMBER",
                                         "ARGUMENT-VALUE", "ENVIRONMENT-NAME", "ENVIRONMENT-VALUE"};
  for (const char* feature : features) {
    if (std::strcmp(word, feature) == 0) return true;
  }
  // The channels of the printer's carriage control: C01 to C12, as report
  // programs written for mainframe compilers name them, and up to C16 on
  // the HP-3000.
  const int lastChannel = hp3000 ? 16 : 12;
  for (int n = 1; n <= lastChannel; ++n) {
    if ((n < 10 ? "C0" : "C") + std::to_string(n) == word) return true;
  }
  return hp3000 && std::strcmp(word, "CONDITION-CODE") == 0;
}

}  // namespace

SpecialNames* CobolParser::parseSpecialNames() {
  const ParserState start = getParserState();
  if (paragraphHeaderWord("SPECIAL-NAMES") == nullptr) return nullptr;
  auto* node = new SpecialNames;
  if (requiredDot() == nullptr) return node;
  bool any = false;

  // The mnemonic-name clauses, in any order.
  for (;;) {
    if (SwitchName* entry = parseSwitchName()) {
      node->addSwitchNames(entry);
    } else if (FeatureName* entry = parseFeatureName()) {
      node->addFeatureNames(entry);
    } else if (DeviceName* entry = parseDeviceName()) {
      node->addDeviceNames(entry);
    } else if (ReportAttributeName* entry = parseReportAttributeName()) {
      node->addReportAttributeNames(entry);
    } else {
      break;
    }
    any = true;
  }

  // The other clauses in their fixed order; one written out of order is
  // not recognised.
  while (Alphabet* alphabet = parseAlphabet()) {
    node->addAlphabets(alphabet);
    any = true;
  }
  while (Symbolic* symbolic = parseSymbolic()) {
    node->addSymbolics(symbolic);
    any = true;
  }
  while (DataClass* dataClass = parseDataClass()) {
    node->addDataClasses(dataClass);
    any = true;
  }
  while (CurrencySign* currency = parseCurrencySign()) {
    node->addCurrencySigns(currency);
    any = true;
  }
  if (optionalReserved("DECIMAL-POINT") != nullptr) {
    optionalReserved("IS");
    requiredReserved("COMMA");
    node->decimalPointIsComma = 1;
    decimalPoint = ',';
    groupingCharacter = '.';
    any = true;
  }
  if (optionalReserved("NUMERIC") != nullptr) {
    requiredReserved("SIGN");
    optionalReserved("IS");
    if (Sign* sign = parseSign()) {
      node->setSign(sign);
      defaultSign = sign;
    } else {
      expected("sign clause");
    }
    any = true;
  }
  if (optionalReserved("CURSOR") != nullptr) {
    optionalReserved("IS");
    if (ForwardDataIdentifier* item = parseForwardDataIdentifier()) {
      node->setCursor(item);
      cursorItem = item;
    } else {
      expected("data name");
    }
    any = true;
  }
  if (optionalReserved("CRT") != nullptr) {
    requiredReserved("STATUS");
    optionalReserved("IS");
    if (ForwardDataIdentifier* item = parseForwardDataIdentifier()) {
      node->setCrtStatus(item);
      crtStatusItem = item;
    } else {
      expected("data name");
    }
    any = true;
  }

  if (any) {
    requiredDot();
  } else {
    const ParserState before = getParserState();
    if (const char* eaten = recover()) {
      // Reported at the token eaten, then passed over again.
      const Text text(eaten);
      const ParserState after = getParserState();
      setParserState(before);
      printError("Expected special-names clause, found '%s'", text.getData());
      setParserState(after);
      requiredDot();
    } else {
      dot();
    }
  }
  setCoordinates(node, start);
  return node;
}

void CobolParser::mnemonicName(MnemonicName* entry, bool required) {
  const bool is = optionalId("IS") != nullptr;
  if (const char* name = dataName()) {
    entry->setMnemonicName(name);
    addSymbol(name, entry);
  } else if (is || required) {
    expected("mnemonic name");
  }
}

SwitchName* CobolParser::parseSwitchName() {
  const ParserState start = getParserState();
  const char* word = id();
  if (word == nullptr || !isSwitch(word, (dialect & dialectHp3000) != 0)) {
    setParserState(start);
    return nullptr;
  }
  auto* node = new SwitchName;
  node->setName(word);
  mnemonicName(node, false);

  for (;;) {
    const bool on = optionalReserved("ON") != nullptr;
    if (!on && optionalReserved("OFF") == nullptr) break;
    optionalReserved("STATUS");
    optionalReserved("IS");
    const ParserState statusStart = getParserState();
    const char* condition = dataName();
    if (condition == nullptr) {
      expected("condition name");
      continue;
    }
    auto* status = new SwitchStatus;
    status->setName(condition);
    setCoordinates(status, statusStart);
    Symbol* symbol = addSymbol(condition, status);
    SwitchStatus* const taken = on ? node->onStatus : node->offStatus;
    if (taken != nullptr) {
      // The second status is dropped entirely: nothing would own it.
      printErrorAt(statusStart, on ? "duplicate ON clause" : "duplicate OFF clause");
      deleteSymbol(symbol);
      TreeNode::deleteTree(status);
    } else if (on) {
      node->setOnStatus(status);
    } else {
      node->setOffStatus(status);
    }
  }
  setCoordinates(node, start);
  return node;
}

FeatureName* CobolParser::parseFeatureName() {
  const ParserState start = getParserState();
  const char* word = id();
  if (word == nullptr || !isFeature(word, (dialect & dialectHp3000) != 0)) {
    setParserState(start);
    return nullptr;
  }
  auto* node = new FeatureName;
  node->setName(word);
  mnemonicName(node, true);
  setCoordinates(node, start);
  return node;
}

// The console's devices: CONSOLE, SYSIN (its input), SYSOUT (standard
// output) and SYSERR (standard error). CONSOLE IS CRT, as programs
// written for other compilers say, names no item: CRT stays the word of
// the terminal forms UPON CRT and FROM CRT.
DeviceName* CobolParser::parseDeviceName() {
  const ParserState start = getParserState();
  const char* word = nullptr;
  for (const char* device : {"CONSOLE", "SYSIN", "SYSOUT", "SYSERR"}) {
    if ((word = optionalId(device)) != nullptr) break;
  }
  if (word == nullptr) return nullptr;
  auto* node = new DeviceName;
  node->setName(word);
  const ParserState afterWord = getParserState();
  const bool console = std::strcmp(word, "CONSOLE") == 0;
  if (console && optionalId("IS") != nullptr && optionalReserved("CRT") != nullptr) {
    node->setMnemonicName("CRT");
  } else {
    setParserState(afterWord);
    mnemonicName(node, true);
  }
  setCoordinates(node, start);
  return node;
}

// No report attribute clause is known.
ReportAttributeName* CobolParser::parseReportAttributeName() { return nullptr; }

Alphabet* CobolParser::parseAlphabet() {
  const ParserState start = getParserState();
  if (optionalReserved("ALPHABET") == nullptr) return nullptr;
  auto* node = new Alphabet;
  if (const char* kind = alphabetKind()) node->forNational = std::strcmp(kind, "NATIONAL") == 0;
  if (const char* name = id()) {
    node->setAlphabetName(name);
    alphabets[name] = node;
  } else {
    expected("alphabet name");
  }
  optionalReserved("IS");

  if (const char* codeSet = id()) {
    node->setCharacterCodeSet(codeSet);
    setCoordinates(node, start);
    return node;
  }
  // A character may be named once in an alphabet: by a literal of the
  // list, of an ALSO group or at either end of a THRU range. Those a
  // range passes over are not named by it.
  std::array<bool, 256> named{};
  auto nameCharacters = [this, &named, node](const Literal* literal, const ParserState& at) {
    bool twice = false;
    for (unsigned char c : alphabetCharacters(literal)) {
      twice = twice || named[c];
      named[c] = true;
    }
    if (twice) {
      printErrorAt(at, "A character is named more than once in alphabet %s",
                   node->getAlphabetName() != nullptr ? node->getAlphabetName() : "");
    }
  };
  for (;;) {
    const ParserState entryStart = getParserState();
    Literal* first = parseLiteral();
    if (first == nullptr) break;
    nameCharacters(first, entryStart);
    AlphabetLiteral* entry;
    if (optionalReserved("THRU") != nullptr || optionalReserved("THROUGH") != nullptr) {
      auto* range = new AlphabetLiteralRange;
      range->setFrom(first);
      const ParserState lastStart = getParserState();
      if (Literal* last = parseLiteral()) {
        range->setTo(last);
        // "A" THRU "A" names its one character once.
        if (alphabetCharacters(last) != alphabetCharacters(first)) nameCharacters(last, lastStart);
      } else {
        expected("literal");
      }
      entry = range;
    } else if (optionalReserved("ALSO") != nullptr) {
      auto* list = new AlphabetLiteralList;
      list->addLiterals(first);
      do {
        const ParserState alsoStart = getParserState();
        if (Literal* also = parseLiteral()) {
          list->addLiterals(also);
          nameCharacters(also, alsoStart);
        } else {
          expected("literal");
        }
      } while (optionalReserved("ALSO") != nullptr);
      entry = list;
    } else {
      auto* simple = new SimpleAlphabetLiteral;
      simple->setLiteral(first);
      entry = simple;
    }
    setCoordinates(entry, entryStart);
    node->addLiterals(entry);
  }
  if (node->literals.empty()) expected("code set");
  setCoordinates(node, start);
  return node;
}

Symbolic* CobolParser::parseSymbolic() {
  const ParserState start = getParserState();
  if (optionalReserved("SYMBOLIC") == nullptr) return nullptr;
  auto* node = new Symbolic;
  optionalReserved("CHARACTERS");
  if (const char* kind = alphabetKind()) node->setForWhat(kind);

  // Values go in order to the characters still without one, across the
  // groups: A B ARE 66 67 is the same as A IS 66 B IS 67.
  size_t valued = 0;
  for (;;) {
    ParserState nameStart = getParserState();
    const char* name = dataName();
    if (name == nullptr) break;
    do {
      auto* character = new SymbolicCharacter;
      character->setName(name);
      setCoordinates(character, nameStart);
      addSymbol(name, character);
      node->addCharacters(character);
      nameStart = getParserState();
    } while ((name = dataName()) != nullptr);
    if (optionalReserved("IS") == nullptr) optionalReserved("ARE");
    for (ParserState valueStart = getParserState(); const char* value = unsignedIntegerLiteral();
         valueStart = getParserState()) {
      // Ordinal positions count the 256 characters from 1.
      const std::uint32_t ordinal = saturatedValue(value);
      if (ordinal < 1 || ordinal > 256) {
        printErrorAt(valueStart, "The ordinal position %s is outside the character set (1 to 256)", value);
      }
      if (valued < node->characters.size()) {
        node->characters[valued++]->value = ordinal;
      } else {
        printError("Too many values");
      }
    }
  }
  if (valued < node->characters.size()) printError("Not enough values");
  if (optionalReserved("IN") != nullptr) {
    if (const char* alphabet = dataName()) {
      node->setAlphabetName(alphabet);
      countInAlphabet(node);
    } else {
      expected("Alphabet name");
    }
  }
  setCoordinates(node, start);
  return node;
}

// The ordinals of SYMBOLIC CHARACTERS ... IN alphabet-name count the
// positions of that alphabet: each becomes the native ordinal of the
// character at that position.
void CobolParser::countInAlphabet(Symbolic* symbolic) {
  const auto alphabet = alphabets.find(symbolic->getAlphabetName());
  if (alphabet == alphabets.end()) {
    printError("Alphabet '%s' is not defined", symbolic->getAlphabetName());
    return;
  }
  std::array<unsigned char, 256> order;
  std::string problem;
  if (!alphabetOrder(*alphabet->second, order, problem)) {
    printError("Alphabet '%s': %s", symbolic->getAlphabetName(), problem.c_str());
    return;
  }
  for (SymbolicCharacter* character : symbolic->characters) {
    if (character->value >= 1 && character->value <= order.size()) {
      character->value = order[character->value - 1] + 1u;
    }
  }
}

DataClass* CobolParser::parseDataClass() {
  const ParserState start = getParserState();
  if (optionalReserved("CLASS") == nullptr) return nullptr;
  auto* node = new DataClass;
  if (const char* name = dataName()) {
    node->setName(name);
    addSymbol(name, node);
  } else {
    expected("class name");
  }
  if (const char* kind = alphabetKind()) node->setForWhat(kind);
  optionalReserved("IS");
  while (LiteralRange* range = parseLiteralRange()) {
    node->addValues(range);
    if (range->getTo() != nullptr) checkRangeEnds(*range);
  }
  if (node->values.empty()) expected("literal");
  if (optionalReserved("IN") != nullptr) {
    if (const char* alphabet = dataName()) {
      node->setAlphabetName(alphabet);
      warnOfClassOrdinals(node);
    } else {
      expected("alphabet name");
    }
  }
  setCoordinates(node, start);
  return node;
}

// A THRU range runs from one character to another: a nonnumeric literal
// at either end must be a single character (numeric literals are
// ordinals).
void CobolParser::checkRangeEnds(const LiteralRange& range) {
  for (const Literal* end : {range.getFrom(), range.getTo()}) {
    if (end == nullptr) continue;
    const size_t length = end->name.size();
    const bool single = end->getClassNumber() == AlphanumericLiteral::classNumber   ? length == 1
                        : end->getClassNumber() == HexadecimalLiteral::classNumber ? length == 2
                                                                                   : true;
    if (!single) printErrorAt(stateAt(end), "The literals joined by THRU must be one character each");
  }
}

// The numeric literals of a CLASS clause are ordinals; IN alphabet-name
// would count them in that alphabet, which the class test does not do.
void CobolParser::warnOfClassOrdinals(const DataClass* dataClass) {
  const auto alphabet = alphabets.find(dataClass->getAlphabetName());
  if (alphabet != alphabets.end() && isNativeOrder(*alphabet->second)) return;
  for (const LiteralRange* range : dataClass->values) {
    for (const Literal* literal : {range->getFrom(), range->getTo()}) {
      if (literal != nullptr && literal->isKindOf(NumericLiteral::classNumber)) {
        notHonoured("CLASS ... IN alphabet-name", "its numeric literals count in the native character set");
        return;
      }
    }
  }
}

CurrencySign* CobolParser::parseCurrencySign() {
  const ParserState start = getParserState();
  if (optionalReserved("CURRENCY") == nullptr) return nullptr;
  auto* node = new CurrencySign;
  optionalReserved("SIGN");
  optionalReserved("IS");
  const ParserState currencyStart = getParserState();
  const char* currency = alphanumericLiteral();
  if (currency != nullptr) {
    node->setCurrency(currency);
  } else {
    expected("currency sign");
  }
  // The symbol is the first character even when the length is reported;
  // an empty literal has none and leaves the symbol as it was.
  auto takeSymbol = [this](const char* text, const ParserState& at) {
    if (std::strlen(text) != 1) printError("Currency symbol must be 1 character long");
    if (text[0] == '\0') return;
    // A picture would read the symbol as one of its own characters.
    if (std::strchr("0123456789 ABCDLPRSVXZ*+-,.;()\"/=", text[0]) != nullptr) {
      printErrorAt(at, "CURRENCY SIGN '%s' is not allowed: it is a digit, a space, a picture character or punctuation",
                   std::string(1, text[0]).c_str());
    }
    currencySymbol = text[0];
  };
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("PICTURE") != nullptr) {
    if (requiredReserved("SYMBOL") == nullptr) return node;
    const ParserState symbolStart = getParserState();
    if (const char* symbol = alphanumericLiteral()) {
      node->setPictureSymbol(symbol);
      takeSymbol(symbol, symbolStart);
    } else {
      expected("picture symbol");
    }
  } else if (with) {
    expected("PICTURE SYMBOL");
  } else if (currency != nullptr) {
    takeSymbol(currency, currencyStart);
  }
  setCoordinates(node, start);
  return node;
}
