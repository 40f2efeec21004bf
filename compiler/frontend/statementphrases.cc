// Phrases that many statements share: the conditional phrases with their
// NOT forms (ON SIZE ERROR, AT END, INVALID KEY...), the parameters of
// USING, RETRY, AT LINE / COLUMN and the exception of RAISE.

#include <cstring>
#include <string>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"
#include "settings.h"

using namespace operands;

namespace {

// The words of one conditional phrase family. keywords reads the
// phrase's words after the optional NOT word; what it consumed before
// failing is not given back. afterPhrase: a phrase of the family has
// been read for the statement already, or one is open around, so a
// phrase that starts like an END- word written apart can not be meant.
struct PhraseFamily {
  const char* notWord;
  bool (*keywords)(CobolParser& parser, bool negated, bool afterPhrase);
  const char* duplicate;
  const char* notDuplicate;
};

bool reserved(CobolParser& parser, const char* word) {
  return parser.optionalReserved(word) != nullptr;
}

// Replaces what member holds by list; the earlier list is freed.
void replaceList(Cobol::ExceptionHandler* phrase, Cobol::ImperativeStatement*& member,
                 Cobol::ImperativeStatement* list) {
  TreeNode::deleteTree(member);
  member = nullptr;
  list->link(phrase);
  member = list;
}

// The phrase and its NOT form, any number of times in any order; a
// later one replaces an earlier one. Null, with the position given back,
// when none is there.
template <class Phrase>
Phrase* conditionalPhrase(CobolParser& parser, const PhraseFamily& family) {
  const ParserState start = parser.getParserState();
  Phrase* phrase = nullptr;
  for (;;) {
    const ParserState phraseAt = parser.getParserState();
    const bool negated = reserved(parser, family.notWord);
    if (!family.keywords(parser, negated, phrase != nullptr)) {
      // NOT AT END after ON SIZE ERROR belongs to a statement around.
      parser.setParserState(phraseAt);
      break;
    }
    if (phrase == nullptr) phrase = new Phrase;
    Cobol::ImperativeStatement*& member = negated ? phrase->notOn : phrase->on;
    if (member != nullptr) parser.printErrorAt(phraseAt, negated ? family.notDuplicate : family.duplicate);
    parser.openPhrases.push_back(&family);
    Cobol::ImperativeStatement* list = parser.parseImperativeStatement();
    parser.openPhrases.pop_back();
    if (list != nullptr) {
      replaceList(phrase, member, list);
    } else if (static_cast<int>(parser.openPhrases.size()) != parser.strayPhraseLevel) {
      parser.expected("imperative statement");
    }
  }
  if (phrase == nullptr) return giveBack(parser, start);
  return stamped(parser, phrase, start);
}

// [ON] word [second]
bool onPhrase(CobolParser& parser, const char* word, const char* second = nullptr) {
  reserved(parser, "ON");
  return reserved(parser, word) && (second == nullptr || reserved(parser, second));
}

const PhraseFamily onException = {
    "NOT", [](CobolParser& p, bool, bool) { return onPhrase(p, "EXCEPTION"); },
    "Duplicated ON EXCEPTION clause", "Duplicated NOT ON EXCEPTION clause"};

const PhraseFamily onOverflow = {
    "NOT", [](CobolParser& p, bool, bool) { return onPhrase(p, "OVERFLOW"); },
    "Duplicated ON OVERFLOW clause", "Duplicated NOT ON OVERFLOW clause"};

const PhraseFamily onSizeError = {
    "NOT", [](CobolParser& p, bool, bool) { return onPhrase(p, "SIZE", "ERROR"); },
    "Duplicated ON SIZE ERROR clause", "Duplicated NOT ON SIZE ERROR clause"};

const PhraseFamily invalidKey = {
    "NOT",
    [](CobolParser& p, bool, bool) {
      if (!reserved(p, "INVALID")) return false;
      reserved(p, "KEY");
      return true;
    },
    "Duplicated INVALID KEY clause", "Duplicated NOT INVALID KEY clause"};

const PhraseFamily onInputError = {
    "NOT",
    [](CobolParser& p, bool, bool) {
      if (reserved(p, "ON") && reserved(p, "INPUT") && reserved(p, "ERROR")) return true;
      return reserved(p, "INPUT") && reserved(p, "ERROR");
    },
    "Duplicated ON INPUT ERROR clause", "Duplicated NOT ON INPUT ERROR clause"};

const PhraseFamily atEnd = {
    "NOT",
    [](CobolParser& p, bool negated, bool afterPhrase) {
      if (reserved(p, "AT") && reserved(p, "END")) return true;
      // END READ, END IF: an END- word written apart, no phrase; where
      // END and the verb may start a phrase as written (READ F END
      // PERFORM ...), they do.
      if (!negated && p.endWordApartInsteadOfAtEnd(afterPhrase)) return false;
      return reserved(p, "END");
    },
    "Duplicated AT END clause", "Duplicated NOT AT END clause"};

const PhraseFamily atEop = {
    "NOT",
    [](CobolParser& p, bool, bool) {
      if (reserved(p, "AT") && reserved(p, "EOP")) return true;
      if (reserved(p, "AT") && reserved(p, "END-OF-PAGE")) return true;
      return reserved(p, "EOP") || reserved(p, "END-OF-PAGE");
    },
    "Duplicated AT EOP clause", "Duplicated NOT AT EOP clause"};

// NO DATA, or [WITH] DATA.
const PhraseFamily withData = {
    "NO",
    [](CobolParser& p, bool no, bool) {
      if (!no) reserved(p, "WITH");
      return reserved(p, "DATA");
    },
    "Duplicated WITH DATA clause", "Duplicated NO DATA clause"};

// Replaces an operand of AT LINE / COLUMN, reporting a repeated clause.
void positionValue(CobolParser& parser, Cobol::AtLineColumn* position,
                   Cobol::IdOrLiteral*& member, const char* duplicate, const char* what) {
  if (member != nullptr) parser.printError(duplicate);
  Cobol::IdOrLiteral* value = parser.parseIdOrLiteral();
  if (value == nullptr) {
    parser.expected(what);
    return;
  }
  TreeNode::deleteTree(member);
  member = nullptr;
  value->link(position);
  member = value;
}

}  // namespace

Cobol::OnException* CobolParser::parseOnException() {
  return conditionalPhrase<Cobol::OnException>(*this, onException);
}

Cobol::OnOverflow* CobolParser::parseOnOverflow() {
  return conditionalPhrase<Cobol::OnOverflow>(*this, onOverflow);
}

Cobol::OnSizeError* CobolParser::parseOnSizeError() {
  return conditionalPhrase<Cobol::OnSizeError>(*this, onSizeError);
}

Cobol::InvalidKey* CobolParser::parseInvalidKey() {
  return conditionalPhrase<Cobol::InvalidKey>(*this, invalidKey);
}

Cobol::OnInputError* CobolParser::parseOnInputError() {
  return conditionalPhrase<Cobol::OnInputError>(*this, onInputError);
}

Cobol::AtEnd* CobolParser::parseAtEnd() { return conditionalPhrase<Cobol::AtEnd>(*this, atEnd); }

Cobol::AtEop* CobolParser::parseAtEop() { return conditionalPhrase<Cobol::AtEop>(*this, atEop); }

Cobol::WithData* CobolParser::parseWithData() {
  return conditionalPhrase<Cobol::WithData>(*this, withData);
}

namespace {

// The phrases a misspelt statement may carry, with the parser of each,
// the phrase's name and the statements that take it. WITH DATA is left
// out: its words begin phrases of other statements too.
struct PassedPhrase {
  const PhraseFamily* family;
  TreeNode* (*parse)(CobolParser& parser);
  const char* name;
  const char* const verbs[6];  // the first ones, the rest null
  const char* statements;      // the verbs as a message names them
};

const PassedPhrase passedPhrases[] = {
    {&onSizeError, [](CobolParser& p) -> TreeNode* { return p.parseOnSizeError(); }, "ON SIZE ERROR",
     {"ADD", "COMPUTE", "DIVIDE", "MULTIPLY", "SUBTRACT"}, "an ADD, COMPUTE, DIVIDE, MULTIPLY or SUBTRACT"},
    // SEARCH reads its AT END itself.
    {&atEnd, [](CobolParser& p) -> TreeNode* { return p.parseAtEnd(); }, "AT END", {"READ", "RETURN", "SEARCH"},
     "a READ, RETURN or SEARCH"},
    {&invalidKey, [](CobolParser& p) -> TreeNode* { return p.parseInvalidKey(); }, "INVALID KEY",
     {"DELETE", "READ", "REWRITE", "START", "WRITE"}, "a DELETE, READ, REWRITE, START or WRITE"},
    {&onOverflow, [](CobolParser& p) -> TreeNode* { return p.parseOnOverflow(); }, "ON OVERFLOW",
     {"CALL", "STRING", "UNSTRING"}, "a CALL, STRING or UNSTRING"},
    {&onException, [](CobolParser& p) -> TreeNode* { return p.parseOnException(); }, "ON EXCEPTION",
     {"ACCEPT", "CALL", "DISPLAY"}, "an ACCEPT, CALL or DISPLAY"},
    {&atEop, [](CobolParser& p) -> TreeNode* { return p.parseAtEop(); }, "AT END-OF-PAGE", {"WRITE"}, "a WRITE"},
    {&onInputError, [](CobolParser& p) -> TreeNode* { return p.parseOnInputError(); }, "ON INPUT ERROR",
     {"ACCEPT"}, "an ACCEPT"},
};

}  // namespace

namespace {

// The phrase that starts at the parser's place, or null; nothing is
// consumed.
const PassedPhrase* phraseAhead(CobolParser& parser) {
  for (const PassedPhrase& phrase : passedPhrases) {
    const ParserState start = parser.getParserState();
    // The phrase found is open around or stray: END and a verb that
    // closes a statement are no phrase of a right program there.
    const bool starts = phrase.family->keywords(parser, reserved(parser, phrase.family->notWord), true);
    parser.setParserState(start);
    if (starts) return &phrase;
  }
  return nullptr;
}

bool isOpen(const CobolParser& parser, const PassedPhrase& phrase) {
  for (const void* open : parser.openPhrases) {
    if (open == phrase.family) return true;
  }
  return false;
}

}  // namespace

bool CobolParser::enclosingPhraseFollows() {
  if (openPhrases.empty()) return false;
  const PassedPhrase* phrase = phraseAhead(*this);
  return phrase != nullptr && isOpen(*this, *phrase);
}

namespace {

bool takes(const char* statement, const PassedPhrase& phrase) {
  for (const char* verb : phrase.verbs) {
    if (verb != nullptr && std::strcmp(verb, statement) == 0) return true;
  }
  return false;
}

// Whether a statement being read takes phrases of this kind: after the
// statements of another of its phrases, the phrase is that statement's,
// to read or to leave.
bool takenByAStatementAround(const CobolParser& parser, const PassedPhrase& phrase) {
  for (const char* open : parser.openStatements) {
    if (takes(open, phrase)) return true;
  }
  return false;
}

// Whether the statement that ended right here takes phrases of this
// kind: it did not take this one where it stands (READ ... AT END ...
// INVALID KEY).
bool misplacedInTheStatementBefore(CobolParser& parser, const PassedPhrase& phrase) {
  return parser.lastStatementEnd == parser.getParserState().position && parser.lastStatementVerb != nullptr &&
         takes(parser.lastStatementVerb, phrase);
}

}  // namespace

Cobol::ProcedureStatement* CobolParser::strayConditionalPhrase() {
  const PassedPhrase* phrase = phraseAhead(*this);
  if (phrase == nullptr || isOpen(*this, *phrase) || takenByAStatementAround(*this, *phrase)) return nullptr;
  const ParserState start = getParserState();
  // END alone is left as it stands: it starts END PROGRAM and END
  // DECLARATIVES, misspelt or not, and END PERFORM written for
  // END-PERFORM.
  if (reservedFollows({"END"})) return nullptr;
  if (misplacedInTheStatementBefore(*this, *phrase)) {
    expected("a statement");
  } else {
    const bool negated = reserved(*this, phrase->family->notWord);
    setParserState(start);
    const std::string name = std::string(negated ? "NOT " : "") + phrase->name;
    printError("%s outside %s statement", name.c_str(), phrase->statements);
  }
  // Its statements are read as written, and dropped with the phrase.
  const char* word = lastToken();
  auto* stray = new Cobol::UnimplementedVerb;
  stray->setVerb(word);
  // Without statements it is the same mistake.
  const int enclosingStrayLevel = strayPhraseLevel;
  strayPhraseLevel = static_cast<int>(openPhrases.size());
  TreeNode::deleteTree(phrase->parse(*this));
  strayPhraseLevel = enclosingStrayLevel;
  // The terminator of the statement the phrase was written for, which
  // ended before it, unless a statement around waits for that word.
  const ParserState afterPhrase = getParserState();
  const char* terminator = reservedWord();
  setParserState(afterPhrase);
  if (terminator != nullptr && std::strncmp(terminator, "END-", 4) == 0 && !canContinue()) reservedWord();
  return stamped(*this, stray, start);
}

CobolParser::PhraseAhead CobolParser::passOverConditionalPhrase() {
  const PassedPhrase* phrase = phraseAhead(*this);
  if (phrase == nullptr) return PhraseAhead::none;
  if (isOpen(*this, *phrase)) return PhraseAhead::enclosing;
  TreeNode::deleteTree(phrase->parse(*this));
  return PhraseAhead::passedOver;
}

// One node groups the items that follow one BY REFERENCE or BY VALUE
// phrase. BY VALUE is kept: the entry function takes those items as
// integers. OPTIONAL is read but not kept.
Cobol::FormalParameter* CobolParser::parseFormalParameter() {
  const ParserState start = getParserState();
  const bool by = optionalReserved("BY") != nullptr;
  bool passing = false;
  bool value = false;
  if (optionalReserved("REFERENCE") != nullptr) {
    passing = true;
    optionalReserved("OPTIONAL");
  } else if (optionalReserved("VALUE") != nullptr) {
    passing = true;
    value = true;
  } else if (by) {
    expected("REFERENCE or VALUE");
  }
  Cobol::DataIdentifier* first = parseDataIdentifier();
  if (first == nullptr) {
    if (passing) expected("data identifier");
    return giveBack(*this, start);
  }
  auto* parameter = new Cobol::FormalParameter;
  parameter->setByValue(value);
  parameter->addId(first);
  while (Cobol::DataIdentifier* next = parseDataIdentifier()) parameter->addId(next);
  return stamped(*this, parameter, start);
}

Cobol::ActualParameter* CobolParser::parseActualParameter() {
  const ParserState start = getParserState();
  auto* parameter = new Cobol::ActualParameter;
  const bool by = optionalReserved("BY") != nullptr;
  if (optionalReserved("REFERENCE") != nullptr) {
    parameter->kind = 1;
  } else if (optionalReserved("CONTENT") != nullptr) {
    parameter->kind = 3;
  } else if (optionalReserved("VALUE") != nullptr) {
    parameter->kind = 2;
  } else if (by) {
    expected("REFERENCE, VALUE or CONTENT");
  }
  const bool hp3000Form = (dialect & dialectHp3000) != 0 && !by;
  if (hp3000Form && optionalOp("\\") != nullptr) {
    parameter->by3000Value = 1;
    parameter->setValue(parseIdOrLiteral());
    requiredOp("\\");
  } else if (hp3000Form && optionalOp("@") != nullptr) {
    parameter->setValue(parseIdOrLiteral());
  } else {
    parameter->setValue(arithmeticExpression());
  }
  if (parameter->value == nullptr) {
    if (!by) return giveBack(*this, start, parameter);
    expected("data identifier");
  }
  return stamped(*this, parameter, start);
}

Cobol::Retry* CobolParser::parseRetry() {
  const ParserState start = getParserState();
  if (optionalReserved("RETRY") == nullptr) return nullptr;
  auto* retry = new Cobol::Retry;
  if (optionalReserved("FOREVER") != nullptr) return stamped(*this, retry, start);
  const bool forSeconds = optionalReserved("FOR") != nullptr;
  if (retry->setHowMuch(arithmeticExpression()) == nullptr) expected("expression");
  if (forSeconds) {
    retry->setWhat(requiredReserved("SECONDS"));
  } else if (const char* unit = optionalReserved("SECONDS")) {
    retry->setWhat(unit);
  } else if (const char* times = optionalReserved("TIMES")) {
    retry->setWhat(times);
  } else {
    expected("TIMES or SECONDS");
  }
  return stamped(*this, retry, start);
}

Cobol::AtLineColumn* CobolParser::parseAtLineColumn() {
  const ParserState start = getParserState();
  Cobol::AtLineColumn* position = nullptr;
  for (;;) {
    if (optionalReserved("LINE") != nullptr) {
      if (position == nullptr) position = new Cobol::AtLineColumn;
      positionValue(*this, position, position->line, "duplicated LINE clause", "line number");
    } else if (optionalReserved("COLUMN") != nullptr || optionalReserved("COL") != nullptr ||
               optionalReserved("POSITION") != nullptr) {
      if (position == nullptr) position = new Cobol::AtLineColumn;
      optionalReserved("NUMBER");
      positionValue(*this, position, position->column, "duplicated COLUMN clause",
                    "column number");
    } else {
      break;
    }
  }
  if (position == nullptr) return nullptr;
  return stamped(*this, position, start);
}

Cobol::Exception* CobolParser::parseException() {
  const ParserState start = getParserState();
  if (optionalReserved("LAST") != nullptr) return stamped(*this, new Cobol::LastException, start);
  if (optionalReserved("EXCEPTION") != nullptr) {
    auto* named = new Cobol::NamedException;
    if (named->setName(parseExceptionName()) == nullptr) expected("exception name");
    return stamped(*this, named, start);
  }
  Cobol::DataIdentifier* object = parseDataIdentifier();
  if (object == nullptr) return nullptr;
  auto* exception = new Cobol::ObjectException;
  exception->setObj(object);
  return stamped(*this, exception, start);
}
