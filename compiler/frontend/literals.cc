// Literals, figurative constants, symbolic characters, ALL literal,
// literal ranges, the date and time registers and the report and
// linage counters.
//
// Words count only when they are reserved in the parser's dialect, so
// the HP-3000 registers are ordinary names elsewhere, and NULL and
// NULLS, which no selectable word set reserves, never give a figurative
// null.

#include <cstring>
#include <initializer_list>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

using Recogniser = const char* (CobolParser::*)();

// One literal token of the recogniser's kind as a node of class Node
// holding the token's text.
template <class Node>
Node* tokenLiteral(CobolParser& parser, Recogniser recognise) {
  const ParserState start = parser.getParserState();
  const char* text = (parser.*recognise)();
  if (text == nullptr) return nullptr;
  Node* literal = new Node;
  literal->setName(text);
  return stamped(parser, literal, start);
}

template <class Node>
Cobol::FigurativeConstant* makeFigurative() {
  return new Node;
}

// The figurative words in the order they are compared.
struct FigurativeWord {
  const char* word;
  Cobol::FigurativeConstant* (*make)();
};

const FigurativeWord figurativeWords[] = {
    {"SPACE", makeFigurative<Cobol::FigurativeSpace>},
    {"SPACES", makeFigurative<Cobol::FigurativeSpace>},
    {"ZERO", makeFigurative<Cobol::FigurativeZero>},
    {"ZEROS", makeFigurative<Cobol::FigurativeZero>},
    {"ZEROES", makeFigurative<Cobol::FigurativeZero>},
    {"HIGH-VALUE", makeFigurative<Cobol::FigurativeHighValue>},
    {"HIGH-VALUES", makeFigurative<Cobol::FigurativeHighValue>},
    {"LOW-VALUE", makeFigurative<Cobol::FigurativeLowValue>},
    {"LOW-VALUES", makeFigurative<Cobol::FigurativeLowValue>},
    {"NULL", makeFigurative<Cobol::FigurativeNull>},
    {"NULLS", makeFigurative<Cobol::FigurativeNull>},
    {"QUOTE", makeFigurative<Cobol::FigurativeQuote>},
    {"QUOTES", makeFigurative<Cobol::FigurativeQuote>},
    {"FALSE", makeFigurative<Cobol::FigurativeFalse>},
    {"TRUE", makeFigurative<Cobol::FigurativeTrue>},
};

// The first SymbolicCharacter declared under word, in search order over
// all levels; null when there is none.
const Cobol::SymbolicCharacter* symbolicCharacter(const CobolParser& parser, const char* word) {
  const int length = static_cast<int>(std::strlen(word));
  for (Symbol* entry = parser.findSymbol(word, length); entry != nullptr;
       entry = parser.findSymbol(word, length, entry)) {
    const Cobol::CobolNode* node = declarationOf(parser, entry);
    if (hasClass(node, Cobol::SymbolicCharacter::classNumber)) {
      return static_cast<const Cobol::SymbolicCharacter*>(node);
    }
  }
  return nullptr;
}

}  // namespace

Cobol::Literal* CobolParser::parseLiteral() {
  if (Cobol::Literal* literal = parseAlphanumericLiteral()) return literal;
  if (Cobol::Literal* literal = parseHexadecimalLiteral()) return literal;
  if (Cobol::Literal* literal = parseNumericLiteral()) return literal;
  if (Cobol::Literal* literal = parseBooleanLiteral()) return literal;
  if (Cobol::Literal* literal = parseOctalLiteral()) return literal;
  if (Cobol::Literal* literal = parseFigurativeConstant()) return literal;
  if (Cobol::Literal* literal = parseSpecialRegister()) return literal;
  return parseAll();
}

Cobol::AlphanumericLiteral* CobolParser::parseAlphanumericLiteral() {
  return tokenLiteral<Cobol::AlphanumericLiteral>(*this, &CobolParser::alphanumericLiteral);
}

Cobol::HexadecimalLiteral* CobolParser::parseHexadecimalLiteral() {
  return tokenLiteral<Cobol::HexadecimalLiteral>(*this, &CobolParser::hexadecimalLiteral);
}

Cobol::NumericLiteral* CobolParser::parseNumericLiteral() {
  return tokenLiteral<Cobol::NumericLiteral>(*this, &CobolParser::numericLiteral);
}

Cobol::BooleanLiteral* CobolParser::parseBooleanLiteral() {
  if (Cobol::BooleanLiteral* literal =
          tokenLiteral<Cobol::BooleanLiteral>(*this, &CobolParser::booleanLiteral)) {
    return literal;
  }
  return tokenLiteral<Cobol::HexBooleanLiteral>(*this, &CobolParser::xbooleanLiteral);
}

Cobol::OctalLiteral* CobolParser::parseOctalLiteral() {
  return tokenLiteral<Cobol::OctalLiteral>(*this, &CobolParser::octalLiteral);
}

Cobol::NationalLiteral* CobolParser::parseNationalLiteral() {
  return tokenLiteral<Cobol::NationalLiteral>(*this, &CobolParser::nationalLiteral);
}

Cobol::FigurativeConstant* CobolParser::parseFigurativeConstant() {
  const ParserState start = getParserState();
  if (const char* word = reservedWord()) {
    // A reserved word is never taken as a symbolic character's name.
    for (const FigurativeWord& figurative : figurativeWords) {
      if (std::strcmp(word, figurative.word) != 0) continue;
      Cobol::FigurativeConstant* constant = figurative.make();
      constant->setName(word);
      return stamped(*this, constant, start);
    }
    return giveBack(*this, start);
  }
  const char* word = dataName();
  if (word == nullptr) return nullptr;
  const Cobol::SymbolicCharacter* declared = symbolicCharacter(*this, word);
  if (declared == nullptr) return giveBack(*this, start);
  // The character whose code is the ordinal minus 1. Ordinal 1 stands
  // for the NUL byte, which the one-byte text keeps: readers of the
  // name take its size, never its length up to a NUL.
  const char code = static_cast<char>((declared->value & 0xFF) - 1);
  Cobol::SymbolicLiteral* literal = new Cobol::SymbolicLiteral;
  literal->name = Text(&code, 1);
  return literal;
}

Cobol::All* CobolParser::parseAll() {
  const ParserState start = getParserState();
  if (optionalReserved("ALL") == nullptr) return nullptr;
  Cobol::All* all = new Cobol::All;
  if (all->setLiteral(parseLiteral()) == nullptr) expected("Literal");
  return stamped(*this, all, start);
}

Cobol::SpecialRegister* CobolParser::parseSpecialRegister() {
  for (const char* word : {"CURRENT-DATE", "WHEN-COMPILED", "TIME-OF-DAY"}) {
    if (optionalReserved(word) == nullptr) continue;
    Cobol::SpecialRegister* special = new Cobol::SpecialRegister;
    special->setName(word);
    return special;
  }
  return nullptr;
}

Cobol::LiteralRange* CobolParser::parseLiteralRange() {
  const ParserState start = getParserState();
  Cobol::Literal* from = parseLiteral();
  if (from == nullptr) return nullptr;
  Cobol::LiteralRange* range = new Cobol::LiteralRange;
  range->setFrom(from);
  if (thruFollows(*this) && range->setTo(parseLiteral()) == nullptr) expected("Literal");
  return stamped(*this, range, start);
}

Cobol::ReportCounter* CobolParser::parseReportCounter() {
  const ParserState start = getParserState();
  const char* word = optionalReserved("LINE-COUNTER");
  if (word == nullptr) word = optionalReserved("PAGE-COUNTER");
  if (word == nullptr) return nullptr;
  Cobol::ReportCounter* counter = new Cobol::ReportCounter;
  counter->setName(word);
  if (qualifierFollows(*this) && counter->setReport(parseReportIdentifier()) == nullptr) {
    expected("report name");
  }
  return stamped(*this, counter, start);
}

Cobol::LinageCounter* CobolParser::parseLinageCounter() {
  const ParserState start = getParserState();
  const char* word = optionalReserved("LINAGE-COUNTER");
  if (word == nullptr) return nullptr;
  Cobol::LinageCounter* counter = new Cobol::LinageCounter;
  counter->setName(word);
  if (qualifierFollows(*this) && counter->setFile(parseFileIdentifier()) == nullptr) {
    expected("file name");
  }
  return stamped(*this, counter, start);
}
