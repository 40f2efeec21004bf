// Phrases that several statements and clauses share: procedure names
// and THRU ranges, intrinsic function and exception names, SHARING and
// the colour words.
//
// Procedure names are only recorded here, as texts; they are bound to
// their paragraphs and sections once the whole procedure division is
// read.

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

// A paragraph or section name: a word, or all digits.
const char* procedureName(CobolParser& parser) {
  if (const char* word = parser.dataName()) return word;
  return parser.unsignedIntegerLiteral();
}

// Any word that check finds in its table, as a node of class Node.
template <class Node>
Node* tableName(CobolParser& parser, const char* (CobolParser::*check)(const char*) const) {
  const ParserState start = parser.getParserState();
  const char* word = parser.id();
  if (word == nullptr) return nullptr;
  if ((parser.*check)(word) == nullptr) return giveBack(parser, start);
  Node* node = new Node;
  node->setName(word);
  return stamped(parser, node, start);
}

struct Colour {
  const char* word;
  const char* number;
};

// Compared in this order; a named colour becomes its number.
const Colour colours[] = {
    {"BLACK", "0"}, {"BLUE", "1"},  {"GREEN", "2"},  {"CYAN", "3"},  {"RED", "4"},
    {"MAGENTA", "5"}, {"BROWN", "6"}, {"YELLOW", "6"}, {"WHITE", "7"},
};

}  // namespace

Cobol::CodeIdentifier* CobolParser::parseCodeIdentifier() {
  const ParserState start = getParserState();
  const char* name = procedureName(*this);
  if (name == nullptr) return nullptr;
  Cobol::CodeIdentifier* identifier = new Cobol::CodeIdentifier;
  identifier->setName(name);
  if (qualifierFollows(*this)) {
    const char* section = procedureName(*this);
    if (section == nullptr) {
      expected("section name");
    } else {
      identifier->setQualifier(section);
    }
  }
  return stamped(*this, identifier, start);
}

Cobol::CodeRange* CobolParser::parseCodeRange() {
  const ParserState start = getParserState();
  Cobol::CodeIdentifier* from = parseCodeIdentifier();
  if (from == nullptr) return nullptr;
  Cobol::CodeRange* range = new Cobol::CodeRange;
  range->setFrom(from);
  if (thruFollows(*this) && range->setTo(parseCodeIdentifier()) == nullptr) {
    expected("code identifier");
  }
  return stamped(*this, range, start);
}

Cobol::FunctionName* CobolParser::parseFunctionName() {
  return tableName<Cobol::FunctionName>(*this, &CobolParser::checkFunctionName);
}

Cobol::ExceptionName* CobolParser::parseExceptionName() {
  return tableName<Cobol::ExceptionName>(*this, &CobolParser::checkExceptionName);
}

Cobol::Sharing* CobolParser::parseSharing() {
  const ParserState start = getParserState();
  if (optionalReserved("SHARING") == nullptr) return nullptr;
  Cobol::Sharing* sharing = new Cobol::Sharing;
  if (optionalReserved("ALL") != nullptr) {
    sharing->setMode("ALL");
    optionalReserved("OTHER");
  } else if (optionalReserved("NO") != nullptr) {
    sharing->setMode("NO");
    optionalReserved("OTHER");
  } else if (optionalReserved("READ") != nullptr) {
    sharing->setMode("READ");
    requiredId("ONLY");
  } else {
    expected("sharing option");
  }
  return stamped(*this, sharing, start);
}

Cobol::NumericLiteral* CobolParser::namedColor() {
  const ParserState start = getParserState();
  for (const Colour& colour : colours) {
    if (optionalId(colour.word) == nullptr) continue;
    Cobol::NumericLiteral* number = new Cobol::NumericLiteral;
    number->setName(colour.number);
    return stamped(*this, number, start);
  }
  return nullptr;
}
