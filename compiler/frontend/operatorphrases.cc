// Operators written as symbols or as words. Relational phrases are
// normalised to the six symbols the expression nodes carry, so that
// IS NOT LESS THAN and >= read the same.

#include <cstring>

#include "cobolparser.h"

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
  const char* word = reservedWord();
  if (word != nullptr && (is(word, "IS") || is(word, "ARE"))) {
    word = reservedWord();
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
    if (optionalReserved("EQUAL")) {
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
    if (optionalReserved("OR") && optionalReserved("EQUAL")) {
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
