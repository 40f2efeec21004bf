// Operators written as symbols or as words. Relational phrases are
// normalised to the six symbols the expression nodes carry, so that
// IS NOT LESS THAN and >= read the same.

#include <cstring>

#include "cobolparser.h"
#include "operands.h"

namespace {

// The relational symbol when text is one, otherwise null.
const char* relationalSymbol(const char* text) {
  static const char* const symbols[] = {"=", "<", ">", "<=", ">=", "<>"};
  if (text == nullptr) return nullptr;
  for (const char* symbol : symbols) {
    if (std::strcmp(text, symbol) == 0) return symbol;
  }
  return nullptr;
}

bool is(const char* word, const char* wanted) { return std::strcmp(word, wanted) == 0; }

// Whether word names a data item, a condition or an index of the program.
bool namesData(const CobolParser& parser, const char* word) {
  const Text name(word);
  for (Symbol* entry = parser.findSymbol(name); entry != nullptr; entry = parser.findSymbol(name, entry)) {
    const Cobol::CobolNode* node = operands::declarationOf(parser, entry);
    if (node != nullptr &&
        (node->isKindOf(Cobol::DataDescription::classNumber) || node->isKindOf(Cobol::Index::classNumber))) {
      return true;
    }
  }
  return false;
}

// EQUAL, or EQUALS as programs written for other compilers spell it in
// relations (EQUALS, EQUALS TO, NOT EQUALS, GREATER OR EQUALS). EQUALS
// is no reserved word: where the program names an item EQUALS, the word
// stays that item's name, as it was.
const char* equalWord(CobolParser& parser) {
  if (const char* word = parser.optionalReserved("EQUAL")) return word;
  const ParserState at = parser.getParserState();
  const char* word = parser.optionalId("EQUALS");
  if (word == nullptr) return nullptr;
  if (!namesData(parser, word)) return "EQUAL";
  parser.setParserState(at);
  return nullptr;
}

// The next word of a relational phrase, EQUALS read as EQUAL.
const char* relationWord(CobolParser& parser) {
  if (const char* equal = equalWord(parser)) return equal;
  return parser.reservedWord();
}

}  // namespace

const char* CobolParser::unaryLogicalOperator() { return optionalReserved("NOT"); }

const char* CobolParser::binaryLogicalOperator() {
  if (const char* word = optionalReserved("AND")) return word;
  return optionalReserved("OR");
}

const char* CobolParser::unaryArithmeticOperator() {
  if (const char* symbol = optionalOp("+")) return symbol;
  return optionalOp("-");
}

const char* CobolParser::binaryArithmeticOperator() {
  for (const char* symbol : {"+", "-", "*", "/", "**"}) {
    if (const char* found = optionalOp(symbol)) return found;
  }
  return nullptr;
}

const char* CobolParser::binaryRelationalOperator() {
  const ParserState start = getParserState();
  auto none = [&]() -> const char* {
    setParserState(start);
    return nullptr;
  };
  if (const char* symbol = op()) {
    return relationalSymbol(symbol) != nullptr ? relationalSymbol(symbol) : none();
  }
  const char* word = relationWord(*this);
  if (word != nullptr && (is(word, "IS") || is(word, "ARE"))) {
    word = relationWord(*this);
    if (word == nullptr) {
      const char* symbol = relationalSymbol(op());
      return symbol != nullptr ? symbol : none();
    }
  }
  if (word == nullptr) return none();

  if (is(word, "NOT")) {
    if (optionalReserved("GREATER")) {
      optionalReserved("THAN");
      return "<=";
    }
    if (optionalReserved("LESS")) {
      optionalReserved("THAN");
      return ">=";
    }
    if (equalWord(*this)) {
      optionalReserved("TO");
      return "<>";
    }
    if (optionalOp(">")) return "<=";
    if (optionalOp("<")) return ">=";
    if (optionalOp("=")) return "<>";
    return none();
  }
  // GREATER [THAN] [OR EQUAL [TO]] and the same with LESS; OR and EQUAL
  // are given back unless both follow.
  const bool greater = is(word, "GREATER");
  if (greater || is(word, "LESS")) {
    optionalReserved("THAN");
    const ParserState beforeOr = getParserState();
    if (optionalReserved("OR") && equalWord(*this)) {
      optionalReserved("TO");
      return greater ? ">=" : "<=";
    }
    setParserState(beforeOr);
    return greater ? ">" : "<";
  }
  if (is(word, "EQUAL")) {
    optionalReserved("TO");
    return "=";
  }
  return none();
}
