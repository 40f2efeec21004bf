// The identification division: PROGRAM-ID with the program's names and
// attributes, the obsolete comment paragraphs (read and dropped) and the
// OPTIONS paragraph.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "settings.h"

using namespace Cobol;

ExternalName* CobolParser::parseExternalName() {
  const ParserState start = getParserState();
  const char* name = dataName();
  return name != nullptr ? externalNameAfter(name, start) : nullptr;
}

ExternalName* CobolParser::externalNameAfter(const char* name, const ParserState& start) {
  auto* node = new ExternalName;
  node->setName(name);
  if (optionalReserved("AS") != nullptr) {
    if (const char* literal = alphanumericLiteral()) {
      node->setAs(literal);
    } else {
      expected("external name");
    }
  }
  setCoordinates(node, start);
  return node;
}

const char* CobolParser::programNameWord() {
  const ParserState start = getParserState();
  if (const char* literal = alphanumericLiteral()) {
    if (*literal != 0) return literal;
    setParserState(start);
    return nullptr;
  }
  // The name only names the program, so a reserved word serves too; but
  // a PROGRAM-ID, a division or a section header where the name should
  // be means that the name is missing.
  const char* word = id();
  if (word == nullptr) return nullptr;
  const ParserState afterWord = getParserState();
  if (std::strcmp(word, "PROGRAM-ID") == 0 || optionalReserved("DIVISION") != nullptr ||
      optionalReserved("SECTION") != nullptr) {
    setParserState(start);
    return nullptr;
  }
  setParserState(afterWord);
  return word;
}

ProgramId* CobolParser::parseProgramId() {
  const ParserState start = getParserState();
  if (paragraphHeaderWord("PROGRAM-ID") == nullptr) return nullptr;
  auto* node = new ProgramId;
  if (requiredDot() == nullptr) return node;
  const ParserState nameStart = getParserState();
  if (const char* name = programNameWord()) {
    node->addNames(externalNameAfter(name, nameStart));
    // Further names are user-defined words: IS, COMMON and INITIAL end
    // the list.
    while (ExternalName* further = parseExternalName()) node->addNames(further);
  } else {
    expected("program name");
  }

  // COMMON and INITIAL may both be given, in either order; otherwise
  // one attribute is taken. RECURSIVE and PROTOTYPE are not reserved in
  // any dialect a program can choose, so after IS they are reported, and
  // without IS they read as further program names.
  const bool is = optionalReserved("IS") != nullptr;
  if (optionalReserved("COMMON") != nullptr) {
    node->common = 1;
    if (optionalReserved("INITIAL") != nullptr) node->initial = 1;
  } else if (optionalReserved("INITIAL") != nullptr) {
    node->initial = 1;
    if (optionalReserved("COMMON") != nullptr) node->common = 1;
  } else if (optionalReserved("RECURSIVE") != nullptr) {
    node->recursive = 1;
  } else if (optionalReserved("PROTOTYPE") != nullptr) {
    node->prototype = 1;
  } else if (is) {
    expected("COMMON, INITIAL, RECURSIVE or PROTOTYPE");
  }
  if (!node->prototype) {
    optionalReserved("PROGRAM");
    if (node->names.size() > 1) printError("Only one program name is allowed");
  }
  if (requiredDot() != nullptr) setCoordinates(node, start);
  return node;
}

// AUTHOR, INSTALLATION and the others: the name of the paragraph read,
// its entry dropped; null when none is next.
const char* CobolParser::commentParagraph() {
  const ParserState at = getParserState();
  const char* word = id();
  setParserState(at);
  return word != nullptr && isCommentParagraph(word) && idDivCommentEntry(word) != 0 ? word : nullptr;
}

IdentificationDivision* CobolParser::parseIdentificationDivision() {
  const ParserState start = getParserState();
  auto* node = new IdentificationDivision;
  readingIdParagraphs = true;
  bool reported = false;  // set while a run of unusable tokens is skipped
  for (;;) {
    bool read = commentParagraph() != nullptr;
    if (!read) {
      if (Options* options = parseOptions()) {
        node->setOptions(options);
        read = true;
      }
    }
    if (!read) read = skipSecondProgramId();
    // A period inside a run of unusable tokens belongs to the run.
    if (!read && !reported) read = skipLonePeriod();
    if (read) {
      reported = false;
    } else if (!skipUnusableToken(reported, "identification division paragraph")) {
      break;
    }
  }
  readingIdParagraphs = false;
  setCoordinates(node, start);
  return node;
}

// Programs written for other compilers put the comment paragraphs before
// PROGRAM-ID too; they are dropped there as after it.
void CobolParser::commentParagraphsBeforeProgramId() {
  readingIdParagraphs = true;
  for (;;) {
    const ParserState at = getParserState();
    if (const char* paragraph = commentParagraph()) {
      if (wantWarnings) printWarningAt(at, "The %s paragraph comes before PROGRAM-ID", paragraph);
    } else if (!skipLonePeriod()) {
      break;
    }
  }
  readingIdParagraphs = false;
}

// A period on a line of its own, often the end of the comment entry
// above it written where the next paragraph would start.
bool CobolParser::skipLonePeriod() {
  const ParserState at = getParserState();
  if (dot() == nullptr) return false;
  if (wantWarnings) printWarningAt(at, "A period standing alone is ignored");
  return true;
}

// A second PROGRAM-ID among the paragraphs is not the start of a nested
// program (one begins after a division of its container, or with its
// own IDENTIFICATION DIVISION header): it is reported and dropped.
bool CobolParser::skipSecondProgramId() {
  const ParserState at = getParserState();
  if (optionalReserved("PROGRAM-ID") == nullptr) return false;
  setParserState(at);
  printError("PROGRAM-ID is written twice in one identification division");
  TreeNode::deleteTree(parseProgramId());
  return true;
}

bool CobolParser::skipUnusableToken(bool& reported, const char* what) {
  const ParserState beforeSkip = getParserState();
  if (recover() == nullptr) return false;
  if (!reported) {
    // The message names the first token of the run, so the position goes
    // back to it once; the next turn skips it again.
    setParserState(beforeSkip);
    expected(what);
    reported = true;
  }
  return true;
}

int CobolParser::idDivCommentEntry(const char* name) {
  const ParserState at = getParserState();
  if (optionalId(name) == nullptr) return 0;
  if (wantWarnings) printWarning("The %s paragraph is obsolete", name);
  // Without its period the entry starts right after the name; either way
  // it runs to the next line that starts in area A.
  if (dot() == nullptr && wantWarnings) printWarningAt(at, "Period missing after the %s paragraph name", name);
  restOfParagraph();
  return 1;
}

// ---------------------------------------------------------------------
// OPTIONS. The word is reserved only in the 2002 word set, which no
// option selects, so the paragraph is recognised only there.

Options* CobolParser::parseOptions() {
  const ParserState start = getParserState();
  if (optionalReserved("OPTIONS") == nullptr) return nullptr;
  auto* node = new Options;
  if (requiredDot() == nullptr) return node;
  node->setArithmetic(parseArithmeticOption());
  node->setCallConvention(parseCallConvention());
  node->setLocalize(parseLocalizeOption());
  if (node->arithmetic != nullptr || node->callConvention != nullptr ||
      node->localize != nullptr) {
    requiredDot();
  }
  setCoordinates(node, start);
  return node;
}

ArithmeticOption* CobolParser::parseArithmeticOption() {
  const ParserState start = getParserState();
  if (optionalId("ARITHMETIC") == nullptr) return nullptr;
  auto* node = new ArithmeticOption;
  optionalReserved("IS");
  if (const char* kind = optionalReserved("NATIVE")) {
    node->setKind(kind);
  } else if (const char* standard = optionalReserved("STANDARD")) {
    node->setKind(standard);
  } else {
    expected("NATIVE or STANDARD");
  }
  setCoordinates(node, start);
  return node;
}

CallConvention* CobolParser::parseCallConvention() {
  const ParserState start = getParserState();
  if (optionalId("CALL-CONVENTION") == nullptr) return nullptr;
  auto* node = new CallConvention;
  if (const char* name = dataName()) {
    node->setName(name);
  } else {
    expected("Call convention name");
  }
  setCoordinates(node, start);
  return node;
}

LocalizeOption* CobolParser::parseLocalizeOption() {
  const ParserState start = getParserState();
  if (optionalId("LOCALIZE") == nullptr) return nullptr;
  auto* node = new LocalizeOption;
  if (optionalId("LC-COLLATE") != nullptr) {
    node->lcCollate = 1;
  } else if (optionalId("LC-CTYPE") != nullptr) {
    node->lcCtype = 1;
  } else if (optionalId("LC-CURRENCY") != nullptr) {
    node->lcCurrency = 1;
  } else {
    expected("localize option");
  }
  setCoordinates(node, start);
  return node;
}
