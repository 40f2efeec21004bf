#include "generic.h"

namespace {

// Answers whether the tokens at the parser's position are what looksRight
// accepts, and gives the position back whatever the answer: a recoverer
// never consumes anything.
template <class Look>
int lookAhead(Parser& parser, Look looksRight) {
  auto& cobol = static_cast<CobolParser&>(parser);
  const ParserState start = cobol.getParserState();
  const bool found = looksRight(cobol);
  cobol.setParserState(start);
  return found ? 1 : 0;
}

// A procedure name as it starts a section or paragraph header.
bool procedureName(CobolParser& parser) {
  return parser.dataName() != nullptr || parser.unsignedIntegerLiteral() != nullptr;
}

}  // namespace

int ReservedRecoverer::recover(Parser& parser) {
  return lookAhead(
      parser, [this](CobolParser& p) { return p.optionalReserved(word.getData()) != nullptr; });
}

int OpRecoverer::recover(Parser& parser) {
  return lookAhead(parser,
                   [this](CobolParser& p) { return p.optionalOp(op.getData()) != nullptr; });
}

int SectionRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [this](CobolParser& p) {
    const bool header =
        word.size() == 0 ? procedureName(p) : p.optionalReserved(word.getData()) != nullptr;
    return header && p.optionalReserved("SECTION") != nullptr;
  });
}

int DivisionRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [this](CobolParser& p) {
    return p.optionalReserved(word.getData()) != nullptr &&
           p.optionalReserved("DIVISION") != nullptr;
  });
}

int DotRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) { return p.dot() != nullptr; });
}

int ParagraphRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) {
    return p.previousIsDot() != nullptr && procedureName(p) && p.dot() != nullptr;
  });
}

int VerbRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) { return p.verb() != nullptr; });
}
