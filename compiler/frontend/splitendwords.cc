// END- words written as two words: END IF for END-IF, END PERFORM for
// END-PERFORM, END PERFROM with the verb misspelt as well. END also
// starts END PROGRAM and END DECLARATIVES, so the recovery of every open
// construct stops at it, and read as a broken END PROGRAM header it would
// take the rest of the program with it. Instead the two words are
// reported once, at END, and read as the programmer meant: where a
// statement reads its END- word they close it as the one word would;
// where no statement being read has that verb they are passed over.
//
// The word after END, on END's line, decides. It is the verb of a
// statement that has an END- word, with nothing of a statement after it
// on its line (END DISPLAY "X" is END and a DISPLAY statement), or a word
// that is not reserved and resembles such a verb. A word that names an
// open program leaves END to END PROGRAM (END INNER.), as do PROGRAM and
// DECLARATIVES and their misspellings, which resemble no verb.
//
// END alone, before the next statement (END DISPLAY "X", or END on a
// line of its own), was written for the END- word of the statement whose
// statements it follows: it closes that statement, reported once, and
// where it follows no statement's statements it is passed over. Where a
// READ, RETURN or SEARCH is being read, END and a verb are its AT END
// phrase written without AT, and are left to it.

#include <cstring>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

// The statements that read an END- word, by their verb.
struct Terminator {
  const char* verb;
  const char* endWord;
};

const Terminator terminators[] = {
    {"ACCEPT", "END-ACCEPT"},     {"ADD", "END-ADD"},           {"CALL", "END-CALL"},
    {"COMPUTE", "END-COMPUTE"},   {"DELETE", "END-DELETE"},     {"DISPLAY", "END-DISPLAY"},
    {"DIVIDE", "END-DIVIDE"},     {"EVALUATE", "END-EVALUATE"}, {"IF", "END-IF"},
    {"MULTIPLY", "END-MULTIPLY"}, {"PERFORM", "END-PERFORM"},   {"READ", "END-READ"},
    {"RECEIVE", "END-RECEIVE"},   {"RETURN", "END-RETURN"},     {"REWRITE", "END-REWRITE"},
    {"SEARCH", "END-SEARCH"},     {"START", "END-START"},       {"STRING", "END-STRING"},
    {"SUBTRACT", "END-SUBTRACT"}, {"UNSTRING", "END-UNSTRING"}, {"WRITE", "END-WRITE"},
};

// The next token's place, the token read ahead so that its line is known.
ParserState nextTokenPlace(CobolParser& parser) {
  parser.lastToken();
  return parser.getParserState();
}

bool sameLine(const ParserState& a, const ParserState& b) {
  return a.sourceFile == b.sourceFile && a.line == b.line;
}

// After a verb: whether nothing of its statement follows on the verb's
// line: the line ends, or a period, a word that ends statements (END,
// an END- word, ELSE, WHEN) or the next statement's verb comes. Consumes
// nothing.
bool nothingOfTheStatementFollows(CobolParser& parser, const ParserState& verbAt) {
  const ParserState next = nextTokenPlace(parser);
  if (parser.atEndOfInput() || !sameLine(next, verbAt)) return true;
  bool ends = parser.dot() != nullptr;
  parser.setParserState(next);
  if (!ends) {
    const char* word = parser.reservedWord();
    ends = word != nullptr && (std::strcmp(word, "END") == 0 || std::strncmp(word, "END-", 4) == 0 ||
                               std::strcmp(word, "ELSE") == 0 || std::strcmp(word, "WHEN") == 0);
    parser.setParserState(next);
  }
  if (!ends) ends = parser.verb() != nullptr;
  parser.setParserState(next);
  return ends;
}

// Whether the statement that reads the END- word is being read.
bool isBeingRead(const CobolParser& parser, const Terminator& terminator) {
  for (const char* open : parser.openStatements) {
    if (std::strcmp(open, terminator.verb) == 0) return true;
  }
  return false;
}

// The statement whose END- word the word at the parser's place stands
// for, after END; null when it stands for none. A word like an open
// program's name as well is that name misspelt after END PROGRAM with
// PROGRAM left out (END ADDZ. in the program ADDS), unless the
// statement of the verb it resembles is being read. Consumes the tokens
// looked at.
const Terminator* terminatorOfWordAfterEnd(CobolParser& parser) {
  const ParserState wordAt = parser.getParserState();
  if (const char* verb = parser.reservedWord()) {
    for (const Terminator& terminator : terminators) {
      if (std::strcmp(verb, terminator.verb) == 0) {
        return nothingOfTheStatementFollows(parser, wordAt) ? &terminator : nullptr;
      }
    }
    return nullptr;
  }
  parser.setParserState(wordAt);
  const char* word = parser.dataName();
  if (word == nullptr || parser.namesAnOpenProgram(word)) return nullptr;
  for (const Terminator& terminator : terminators) {
    if (!CobolParser::resembles(word, terminator.verb)) continue;
    if (!isBeingRead(parser, terminator) && parser.resemblesAnOpenProgram(word)) return nullptr;
    return &terminator;
  }
  return nullptr;
}

// The statement whose END- word is written apart at the parser's place,
// or null. Consumes nothing.
const Terminator* terminatorApart(CobolParser& parser) {
  const ParserState endAt = nextTokenPlace(parser);
  const Terminator* terminator = nullptr;
  if (parser.optionalReserved("END") != nullptr && sameLine(nextTokenPlace(parser), endAt)) {
    terminator = terminatorOfWordAfterEnd(parser);
  }
  parser.setParserState(endAt);
  return terminator;
}

// Whether a statement around the innermost one, which is being closed
// and has read its phrases, takes an AT END phrase.
bool atEndTakerAround(const CobolParser& parser) {
  const std::vector<const char*>& open = parser.openStatements;
  for (std::size_t i = 0; i + 1 < open.size(); ++i) {
    for (const char* verb : {"READ", "RETURN", "SEARCH"}) {
      if (std::strcmp(open[i], verb) == 0) return true;
    }
  }
  return false;
}

// What END, at the parser's place, has after it that nothing a phrase
// or a statement could start with: an END- word (on any line) or a
// period on END's line. Consumes the tokens looked at.
enum class AfterEnd { other, endWord, period };
AfterEnd afterEnd(CobolParser& parser) {
  const ParserState endAt = nextTokenPlace(parser);
  if (parser.optionalReserved("END") == nullptr || parser.atEndOfInput()) return AfterEnd::other;
  const ParserState next = nextTokenPlace(parser);
  if (sameLine(next, endAt) && parser.dot() != nullptr) return AfterEnd::period;
  parser.setParserState(next);
  const char* word = parser.id();
  parser.setParserState(next);
  const bool endWord = word != nullptr && std::strncmp(word, "END-", 4) == 0 && parser.reservedWord() != nullptr;
  return endWord ? AfterEnd::endWord : AfterEnd::other;
}

// Whether END at the parser's place stands right after the statements
// of a list of the statement being closed, or where that list was
// reported missing.
bool endsAListOfTheStatement(CobolParser& parser) {
  return parser.lastStatementEnd == parser.getParserState().position || parser.errorReportedHere();
}

}  // namespace

bool CobolParser::loneEndFollows() {
  if (terminatorApart(*this) != nullptr) return false;
  const ParserState endAt = nextTokenPlace(*this);
  const AfterEnd after = afterEnd(*this);
  setParserState(endAt);
  // No AT END phrase, statement or header starts so.
  bool lone = after != AfterEnd::other;
  if (!lone && !atEndTakerAround(*this) && optionalReserved("END") != nullptr && !atEndOfInput()) {
    const ParserState next = nextTokenPlace(*this);
    const char* word = id();
    setParserState(next);
    lone = statementFollows() && !namesAnOpenProgram(word);
  }
  setParserState(endAt);
  return lone;
}

bool CobolParser::endWordApartFollows() { return terminatorApart(*this) != nullptr; }

// Where the statement's first AT END phrase may stand, END and a verb
// are the phrase and its first statement in a right program (READ F
// END PERFORM, its statements on the lines below): they are read as
// written unless they are END and the statement's own verb, or a
// misspelling of it, with no file named after it (READ F END READ).
// After a phrase, another plain AT END could only be a mistake, and END
// with an END- word or a period after it is the statement's own END-
// word written as END alone (loneEndFollows).
bool CobolParser::endWordApartInsteadOfAtEnd(bool afterPhrase) {
  if (afterPhrase) {
    const ParserState start = getParserState();
    const bool lone = afterEnd(*this) != AfterEnd::other;
    setParserState(start);
    if (lone) return true;
  }
  const Terminator* terminator = terminatorApart(*this);
  if (terminator == nullptr) return false;
  if (afterPhrase) return true;
  if (openStatements.empty() || std::strcmp(terminator->verb, openStatements.back()) != 0) return false;
  const ParserState start = getParserState();
  passOverEndWordApart();
  const bool noPhrase = dataName() == nullptr;
  setParserState(start);
  return noPhrase;
}

void CobolParser::passOverEndWordApart() {
  reservedWord();
  id();
}

const char* CobolParser::optionalEndWord(const char* endWord) {
  if (const char* word = optionalReserved(endWord)) return word;
  if (loneEndFollows() && endsAListOfTheStatement(*this)) {
    expected(endWord);
    reservedWord();
    return endWord;
  }
  const Terminator* terminator = terminatorApart(*this);
  if (terminator == nullptr || std::strcmp(terminator->endWord, endWord) != 0) return nullptr;
  expected(endWord);
  passOverEndWordApart();
  return endWord;
}

const char* CobolParser::requiredEndWord(const char* endWord) {
  if (const char* word = optionalEndWord(endWord)) return word;
  return requiredReserved(endWord);
}

bool CobolParser::endWordApartOfNoStatementRead() {
  const Terminator* terminator = terminatorApart(*this);
  return terminator != nullptr && !isBeingRead(*this, *terminator);
}

Cobol::ProcedureStatement* CobolParser::strayEndWord() {
  const bool apart = endWordApartOfNoStatementRead();
  // END alone inside a statement is left to the statement it closes.
  if (!apart && !(openStatements.empty() && loneEndFollows())) return nullptr;
  const ParserState start = getParserState();
  expected("a statement");
  if (apart) {
    passOverEndWordApart();
  } else {
    reservedWord();
  }
  auto* stray = new Cobol::UnimplementedVerb;
  stray->setVerb("END");
  return stamped(*this, stray, start);
}
