// The body of the procedure division: declaratives, sections, paragraphs,
// sentences, and the dispatcher that hands each statement to the parser
// of its verb.
//
// Every paragraph belongs to a section and every sentence to a
// paragraph: paragraphs before the first section header form a section
// without a name, sentences before the first paragraph header a
// paragraph without a name. Named sections and paragraphs are entered in
// the symbol table, duplicates included; a reference that matches two of
// them is reported when the names are resolved after the division.

#include <cstdlib>
#include <cstring>
#include <map>
#include <string>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "formalitems.h"
#include "generic.h"
#include "operands.h"
#include "settings.h"

using namespace operands;

namespace {

using StatementParser = Cobol::ProcedureStatement* (*)(CobolParser&);

// Calls a statement parser whatever statement class it returns.
template <auto parse>
Cobol::ProcedureStatement* run(CobolParser& parser) {
  return (parser.*parse)();
}

// The parser of each verb that has one, by the verb's exact text, e.g.
// {"ACCEPT", &run<&CobolParser::parseAcceptStatement>}. A verb missing
// here is reported as not implemented.
const std::map<std::string, StatementParser>& statementParsers() {
  static const std::map<std::string, StatementParser> parsers = {
      {"ACCEPT", &run<&CobolParser::parseAcceptStatement>},
      {"ADD", &run<&CobolParser::parseAddStatement>},
      {"ALLOCATE", &run<&CobolParser::parseAllocateStatement>},
      {"ALTER", &run<&CobolParser::parseAlterStatement>},
      {"CALL", &run<&CobolParser::parseCallStatement>},
      {"CANCEL", &run<&CobolParser::parseCancelStatement>},
      {"CLOSE", &run<&CobolParser::parseCloseStatement>},
      {"COMPUTE", &run<&CobolParser::parseComputeStatement>},
      {"CONTINUE", &run<&CobolParser::parseContinueStatement>},
      {"DELETE", &run<&CobolParser::parseDeleteStatement>},
      {"DISABLE", &run<&CobolParser::parseDisableStatement>},
      {"DISPLAY", &run<&CobolParser::parseDisplayStatement>},
      {"DIVIDE", &run<&CobolParser::parseDivideStatement>},
      {"ENABLE", &run<&CobolParser::parseEnableStatement>},
      {"ENTRY", &run<&CobolParser::parseEntryStatement>},
      {"EVALUATE", &run<&CobolParser::parseEvaluateStatement>},
      {"EXAMINE", &run<&CobolParser::parseExamineStatement>},
      {"EXEC", &run<&CobolParser::parseProcedureExecSqlStatement>},
      {"EXIT", &run<&CobolParser::parseExitStatement>},
      {"FREE", &run<&CobolParser::parseFreeStatement>},
      {"GENERATE", &run<&CobolParser::parseGenerateStatement>},
      {"GO", &run<&CobolParser::parseGoStatement>},
      {"GOBACK", &run<&CobolParser::parseGobackStatement>},
      {"IF", &run<&CobolParser::parseIfStatement>},
      {"INITIALIZE", &run<&CobolParser::parseInitializeStatement>},
      {"INITIATE", &run<&CobolParser::parseInitiateStatement>},
      {"INSPECT", &run<&CobolParser::parseInspectStatement>},
      {"INVOKE", &run<&CobolParser::parseInvokeStatement>},
      {"MERGE", &run<&CobolParser::parseMergeStatement>},
      {"MOVE", &run<&CobolParser::parseMoveStatement>},
      {"MULTIPLY", &run<&CobolParser::parseMultiplyStatement>},
      {"NEXT", &run<&CobolParser::parseNextSentenceStatement>},
      {"OPEN", &run<&CobolParser::parseOpenStatement>},
      {"PERFORM", &run<&CobolParser::parsePerformStatement>},
      {"PURGE", &run<&CobolParser::parsePurgeStatement>},
      {"RAISE", &run<&CobolParser::parseRaiseStatement>},
      {"READ", &run<&CobolParser::parseReadStatement>},
      {"RECEIVE", &run<&CobolParser::parseReceiveStatement>},
      {"RELEASE", &run<&CobolParser::parseReleaseStatement>},
      {"RESUME", &run<&CobolParser::parseResumeStatement>},
      {"RETURN", &run<&CobolParser::parseReturnStatement>},
      {"REWRITE", &run<&CobolParser::parseRewriteStatement>},
      {"SEARCH", &run<&CobolParser::parseSearchStatement>},
      {"SEND", &run<&CobolParser::parseSendStatement>},
      {"SET", &run<&CobolParser::parseSetStatement>},
      {"SORT", &run<&CobolParser::parseSortStatement>},
      {"START", &run<&CobolParser::parseStartStatement>},
      {"STOP", &run<&CobolParser::parseStopStatement>},
      {"STRING", &run<&CobolParser::parseStringStatement>},
      {"SUBTRACT", &run<&CobolParser::parseSubtractStatement>},
      {"SUPPRESS", &run<&CobolParser::parseSuppressStatement>},
      {"TERMINATE", &run<&CobolParser::parseTerminateStatement>},
      {"UNLOCK", &run<&CobolParser::parseUnlockStatement>},
      {"UNSTRING", &run<&CobolParser::parseUnstringStatement>},
      {"USE", &run<&CobolParser::parseUseStatement>},
      {"VALIDATE", &run<&CobolParser::parseValidateStatement>},
      {"WRITE", &run<&CobolParser::parseWriteStatement>},
  };
  return parsers;
}

// A section or paragraph name: a word, or all digits.
const char* procedureName(CobolParser& parser) {
  if (const char* word = parser.dataName()) return word;
  return parser.unsignedIntegerLiteral();
}

// A word that starts no statement where a statement is read: a misspelt
// verb, or the verb of another dialect's statement. A word followed by a
// period or SECTION is a procedure's header, ID DIVISION the start of a
// program; a reserved word ends the statements of a phrase or branch
// (ELSE, WHEN, END-IF...) and is left to whoever reads them.
bool misspeltVerbFollows(CobolParser& parser) {
  if (parser.joinedEndProgramFollows()) return false;
  const ParserState start = parser.getParserState();
  const bool misspelt = parser.dataName() != nullptr && parser.dot() == nullptr &&
                        parser.optionalReserved("SECTION") == nullptr &&
                        parser.optionalReserved("DIVISION") == nullptr;
  parser.setParserState(start);
  return misspelt;
}

}  // namespace

// A verb with a parser. NEXT without SENTENCE (READ ... NEXT RECORD),
// and the verbs of no statement (WITH LOCK, ALLOW, RESET), start none.
bool CobolParser::statementFollows() {
  const ParserState start = getParserState();
  const char* verb = this->verb();
  bool starts = verb != nullptr && statementParsers().count(verb) != 0;
  if (starts && std::strcmp(verb, "NEXT") == 0) starts = optionalReserved("SENTENCE") != nullptr;
  setParserState(start);
  return starts;
}

bool CobolParser::resemblesAVerb(const char* word) {
  for (const auto& verb : statementParsers()) {
    if (resembles(word, verb.first.c_str())) return true;
  }
  return false;
}

namespace {

// ELSE, WHEN or an END- word. Consumes nothing.
bool branchWordFollows(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  const char* word = parser.reservedWord();
  parser.setParserState(start);
  return word != nullptr &&
         (std::strcmp(word, "ELSE") == 0 || std::strcmp(word, "WHEN") == 0 || std::strncmp(word, "END-", 4) == 0);
}

// One turn of a loop over repeated constructs that found none at the
// current token: false when an open construct may resume here or the
// input has ended. Otherwise the token is skipped, and the first of a
// run of them is reported with message, which shows its text.
bool skipStrayToken(CobolParser& parser, bool& reported, const char* message) {
  if (parser.canContinue() || *parser.lastToken() == 0) return false;
  if (!reported) {
    parser.printError(message, parser.lastToken());
    reported = true;
  }
  return parser.recover() != nullptr;
}

// The loop of a construct made of repeated parts (sections, paragraphs,
// sentences): each part found goes to add; stray tokens are skipped,
// each run reported once with message, until an open construct may
// resume or the input ends.
template <class Part, class Add>
void repeatedParts(CobolParser& parser, Part* (CobolParser::*parse)(), Add add,
                   const char* message) {
  bool reported = false;
  for (;;) {
    if (Part* part = (parser.*parse)()) {
      add(part);
      reported = false;
    } else if (!skipStrayToken(parser, reported, message)) {
      return;
    }
  }
}

}  // namespace

Cobol::ProcedureStatement* CobolParser::parseProcedureStatement() {
  VerbRecovery statementGuard(this);
  if (enclosingPhraseFollows()) return nullptr;
  if (Cobol::ProcedureStatement* stray = strayConditionalPhrase()) return stray;
  if (Cobol::ProcedureStatement* stray = strayEndWord()) return stray;
  passOverBranchWordsLeft();
  const ParserState start = getParserState();
  const char* verb = this->verb();
  const bool misspelt = verb == nullptr && misspeltVerbFollows(*this);
  if (misspelt) verb = dataName();
  if (verb == nullptr) return nullptr;
  const NestingLevel level(*this, start);
  if (!level.ok()) return nullptr;
  Cobol::ProcedureStatement* statement = nullptr;
  const auto& parsers = statementParsers();
  const auto found = misspelt ? parsers.end() : parsers.find(verb);
  if (found != parsers.end()) {
    openStatements.push_back(found->first.c_str());
    statement = found->second(*this);
    openStatements.pop_back();
    lastStatementVerb = found->first.c_str();
    lastStatementEnd = static_cast<int>(tokenNumber);
  }
  if (statement == nullptr) {
    // A wrong program, not a construct to come: reported at its first
    // word, and the rest of the statement is passed over, so that the
    // statements after it are read as written.
    printErrorAt(start, "unknown statement '%s'", verb);
    unknownStatementInSentence = true;
    auto* unknown = new Cobol::UnimplementedVerb;
    unknown->setVerb(verb);
    passOverUnknownStatement();
    statement = unknown;
  }
  return stamped(*this, statement, start);
}

void CobolParser::passOverBranchWordsLeft() {
  if (!unknownStatementInSentence) return;
  while (branchWordFollows(*this) && !canContinue()) {
    // ELSE and WHEN head statements of the misspelt one; its END- word
    // ends it.
    if (std::strncmp(reservedWord(), "END-", 4) != 0) passOverUnknownStatement();
  }
}

void CobolParser::passOverUnknownStatement() {
  Text skipped;
  for (;;) {
    const ParserState here = getParserState();
    // The sentence's period, and END PROGRAM and END DECLARATIVES, close
    // more than the statement.
    const bool closing = *lastToken() == 0 || dot() != nullptr ||
                         (optionalReserved("END") != nullptr &&
                          (optionalReserved("PROGRAM") != nullptr || optionalReserved("DECLARATIVES") != nullptr));
    setParserState(here);
    if (closing || joinedEndProgramFollows()) return;
    if (endWordApartFollows()) {
      // Written apart, the terminator of a statement around, or this
      // one's own, like the one word below.
      if (endWordApartOfNoStatementRead()) passOverEndWordApart();
      return;
    }
    const PhraseAhead phrase = passOverConditionalPhrase();
    if (phrase == PhraseAhead::passedOver) continue;
    const bool nextStatement = phrase == PhraseAhead::enclosing || statementFollows();
    setParserState(here);
    if (nextStatement) return;
    // A verb that starts no statement here is a word of this one, though
    // the statement's recoverer would resume at it.
    const bool verbOfNoStatement = verb() != nullptr;
    setParserState(here);
    const char* word = reservedWord();
    setParserState(here);
    if (word != nullptr && std::strncmp(word, "END-", 4) == 0) {
      // The statement's own terminator, unless a construct around it
      // waits for this one.
      if (!canContinue()) reservedWord();
      return;
    }
    if (!verbOfNoStatement && canContinue()) return;
    skipped.clear();
    if (getToken(skipped) == 0) return;
  }
}

Cobol::ImperativeStatement* CobolParser::parseImperativeStatement() {
  const ParserState start = getParserState();
  DotRecovery listGuard(this);
  Cobol::ProcedureStatement* first = parseProcedureStatement();
  if (first == nullptr) return nullptr;
  auto* list = new Cobol::ImperativeStatement;
  list->addStatements(first);
  while (Cobol::ProcedureStatement* next = parseProcedureStatement()) list->addStatements(next);
  return stamped(*this, list, start);
}

Cobol::ProcedureSentence* CobolParser::parseProcedureSentence() {
  const ParserState start = getParserState();
  DotRecovery sentenceGuard(this);
  unknownStatementInSentence = false;
  Cobol::ProcedureStatement* first = parseProcedureStatement();
  if (first == nullptr) return nullptr;
  auto* sentence = new Cobol::ProcedureSentence;
  sentence->addStatements(first);
  bool reported = false;
  for (;;) {
    // After a stray token only a verb starts the next statement: the
    // words that follow it are the rest of the same mistake.
    const bool strayWord = reported && misspeltVerbFollows(*this);
    Cobol::ProcedureStatement* next = strayWord ? nullptr : parseProcedureStatement();
    if (next != nullptr) {
      sentence->addStatements(next);
      reported = false;
      continue;
    }
    if (dot() != nullptr) break;
    if (!reported) {
      // A paragraph header next, or the end of the input, means this
      // sentence's period is missing.
      expected(headerAfterMissingPeriod() || atEndOfInput() ? "'.'" : "a statement");
      reported = true;
    }
    if (recover() == nullptr) break;
  }
  return stamped(*this, sentence, start);
}

Cobol::ProcedureParagraph* CobolParser::parseProcedureParagraph() {
  const ParserState start = getParserState();
  ParagraphRecovery paragraphGuard(this);
  auto* paragraph = new Cobol::ProcedureParagraph;
  const char* name = procedureName(*this);
  if (name != nullptr && dot() != nullptr) {
    paragraph->setName(name);
    addSymbol(name, paragraph);
  } else {
    setParserState(start);
    Cobol::ProcedureSentence* first = parseProcedureSentence();
    if (first == nullptr) return giveBack(*this, start, paragraph);
    paragraph->addSentences(first);
  }
  repeatedParts(
      *this, &CobolParser::parseProcedureSentence,
      [paragraph](Cobol::ProcedureSentence* sentence) { paragraph->addSentences(sentence); },
      "Expected a sentence, found '%s'");
  return stamped(*this, paragraph, start);
}

Cobol::ProcedureSection* CobolParser::parseProcedureSection() {
  const ParserState start = getParserState();
  SectionRecovery sectionGuard(this);
  auto* section = new Cobol::ProcedureSection;
  const char* name = procedureName(*this);
  if (name != nullptr && optionalReserved("SECTION") != nullptr) {
    section->setName(name);
    addSymbol(name, section);
    // The segment number of overlays is read and dropped, but for the
    // independent segments, whose ALTERs the passes look at.
    if (const char* segment = unsignedIntegerLiteral()) {
      if (wantWarnings) printWarning("Section segment number is obsolete");
      const int number = std::atoi(segment);
      if (number >= 50 && number <= 99) independentSegments.insert(section);
    }
    if (requiredDot() == nullptr) return stamped(*this, section, start);
  } else {
    setParserState(start);
    Cobol::ProcedureParagraph* first = parseProcedureParagraph();
    if (first == nullptr) return giveBack(*this, start, section);
    section->addParagraphs(first);
  }
  repeatedParts(
      *this, &CobolParser::parseProcedureParagraph,
      [section](Cobol::ProcedureParagraph* paragraph) { section->addParagraphs(paragraph); },
      "Expected a procedure division paragraph, found '%s'");
  return stamped(*this, section, start);
}

Cobol::Declaratives* CobolParser::parseDeclaratives() {
  const ParserState start = getParserState();
  if (optionalReserved("DECLARATIVES") == nullptr) return nullptr;
  ReservedRecovery endGuard(this, "END");
  auto* declaratives = new Cobol::Declaratives;
  if (requiredDot() == nullptr) return declaratives;
  for (;;) {
    const ParserState sectionStart = getParserState();
    Cobol::ProcedureSection* section = parseProcedureSection();
    if (section == nullptr) break;
    // Declaratives are made of sections only: a USE reads as the first
    // statement of its section, so one without a header has none.
    if (section->getName() == nullptr) {
      const ParserState after = getParserState();
      setParserState(sectionStart);
      expected("section header");
      setParserState(after);
    }
    declaratives->addSections(section);
  }
  if (requiredReserved("END") != nullptr && requiredReserved("DECLARATIVES") != nullptr &&
      requiredDot() != nullptr) {
    setCoordinates(declaratives, start);
  }
  return declaratives;
}

Cobol::ProcedureDivision* CobolParser::parseProcedureDivision() {
  const ParserState start = getParserState();
  if (optionalReserved("PROCEDURE") == nullptr && misspeltHeaderWord("PROCEDURE", "DIVISION") == nullptr) {
    if (!divisionBodyFollows("PROCEDURE")) return nullptr;
    missingHeader("PROCEDURE DIVISION");
    return procedureBody(new Cobol::ProcedureDivision, start);
  }
  auto* division = new Cobol::ProcedureDivision;
  if (headerSecondWord("DIVISION") == nullptr) return stamped(*this, division, start);
  if (optionalReserved("USING") != nullptr) {
    bool any = false;
    while (Cobol::FormalParameter* parameter = parseFormalParameter()) {
      division->addUsingParms(parameter);
      any = true;
    }
    if (!any) expected("formal parameter");
    checkUsingItems(*this, division->getUsingParms());
  }
  const bool giving = optionalReserved("GIVING") != nullptr;
  if (giving && wantWarnings) printWarning("GIVING is obsolete, changed to RETURNING");
  if (giving || optionalReserved("RETURNING") != nullptr) {
    if (division->setReturning(parseDataIdentifier()) == nullptr) expected("data identifier");
    checkReturningItem(*this, division->returning, division->getUsingParms());
  }
  if (requiredDot() == nullptr) return stamped(*this, division, start);
  return procedureBody(division, start);
}

Cobol::ProcedureDivision* CobolParser::procedureBody(Cobol::ProcedureDivision* division, const ParserState& start) {
  division->setDeclaratives(parseDeclaratives());
  repeatedParts(
      *this, &CobolParser::parseProcedureSection,
      [division](Cobol::ProcedureSection* section) { division->addSections(section); },
      "Expected a procedure division section, found '%s'");
  resolveProcedureDivision(division);
  return stamped(*this, division, start);
}
