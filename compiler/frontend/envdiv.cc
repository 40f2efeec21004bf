// The environment division header and its configuration section:
// SOURCE-COMPUTER, OBJECT-COMPUTER and the collating-sequence phrase.
// SPECIAL-NAMES, REPOSITORY and the input-output section have files of
// their own.

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "settings.h"

using namespace Cobol;

EnvironmentDivision* CobolParser::parseEnvironmentDivision() {
  const ParserState start = getParserState();
  const Header header = readHeader("ENVIRONMENT", "DIVISION", "ENVIRONMENT DIVISION",
                                   [this] { return divisionBodyFollows("ENVIRONMENT"); });
  if (header == Header::absent) return nullptr;
  auto* node = new EnvironmentDivision;
  if (header == Header::broken) return node;
  {
    SectionRecovery inputOutput(this, "INPUT-OUTPUT");
    node->setConfiguration(parseConfigurationSection());
  }
  node->setInputOutput(parseInputOutputSection());
  setCoordinates(node, start);
  return node;
}

ConfigurationSection* CobolParser::parseConfigurationSection() {
  const ParserState start = getParserState();
  const Header header = readHeader("CONFIGURATION", "SECTION", "CONFIGURATION SECTION", [this] {
    return reservedFollows({"SOURCE-COMPUTER", "OBJECT-COMPUTER", "SPECIAL-NAMES"});
  });
  if (header == Header::absent) return nullptr;
  // A contained program runs in its container's configuration: the
  // container's computer, special names and alphabets apply to it.
  if (header != Header::missing && programDepth > 1) {
    printErrorAt(start, "CONFIGURATION SECTION is not allowed in a contained program: its container's applies");
  }
  auto* node = new ConfigurationSection;
  if (header == Header::broken) return node;
  {
    ReservedRecovery repository(this, "REPOSITORY");
    node->setSourceComputer(parseSourceComputer());
    node->setObjectComputer(parseObjectComputer());
    node->setSpecialNames(parseSpecialNames());
  }
  node->setRepository(parseRepository());
  setCoordinates(node, start);
  return node;
}

SourceComputer* CobolParser::parseSourceComputer() {
  const ParserState start = getParserState();
  if (paragraphHeaderWord("SOURCE-COMPUTER") == nullptr) return nullptr;
  auto* node = new SourceComputer;
  if (requiredDot() == nullptr) return node;
  bool content = false;
  // A word in area A is the next paragraph, not a computer name.
  if (getColumnNumber() > 11) {
    if (const char* name = id()) {
      node->setName(name);
      content = true;
    }
  }
  const bool with = optionalReserved("WITH") != nullptr;
  content = content || with;
  if (optionalReserved("DEBUGGING") != nullptr) {
    // Switched on before anything after MODE is read, so that the lines
    // that follow are already read as debugging lines.
    node->debuggingMode = 1;
    debuggingMode = true;
    requiredReserved("MODE");
    // DEBUGGING MODE without WITH is content too: its period closes the
    // paragraph and must not be left to the next one.
    content = true;
  } else if (with) {
    expected("DEBUGGING MODE");
  }
  if (content && dot() == nullptr) restOfParagraph();
  setCoordinates(node, start);
  return node;
}

void CobolParser::restOfParagraph() {
  // A comment entry is read from the characters; words that a
  // look-ahead has made tokens can no longer start one, so they are
  // passed over as the entry would be: up to its period, or to a line
  // that starts in area A.
  if (heldToken(tokenNumber) == nullptr) {
    commentEntry();
    return;
  }
  while (getColumnNumber() > 11 && dot() == nullptr && recover() != nullptr) {
  }
}

ObjectComputer* CobolParser::parseObjectComputer() {
  const ParserState start = getParserState();
  if (paragraphHeaderWord("OBJECT-COMPUTER") == nullptr) return nullptr;
  auto* node = new ObjectComputer;
  if (requiredDot() == nullptr) return node;
  if ((dialect & dialectHp3000) != 0) {
    restOfParagraph();
    setCoordinates(node, start);
    return node;
  }
  const char* name = getColumnNumber() > 11 ? id() : nullptr;
  if (name == nullptr) {
    setCoordinates(node, start);
    return node;
  }
  node->setName(name);

  if (optionalId("MEMORY") != nullptr) {
    if (wantWarnings) printWarning("MEMORY SIZE clause is obsolete and ignored");
    optionalReserved("SIZE");
    if (integerLiteral() == nullptr) expected("integer");
    if (optionalId("WORDS") == nullptr && optionalId("CHARACTERS") == nullptr) {
      optionalId("MODULES");
    }
  }
  const bool program = optionalReserved("PROGRAM") != nullptr;
  if (CollatingSequence* sequence = parseCollatingSequence()) {
    node->setCollatingSequence(sequence);
    notHonoured("PROGRAM COLLATING SEQUENCE", "comparisons, SORT and MERGE use the native character order");
  } else if (program) {
    expected("COLLATING SEQUENCE");
  }
  if (optionalId("SEGMENT-LIMIT") != nullptr) {
    if (wantWarnings) printWarning("SEGMENT-LIMIT clause is obsolete and ignored");
    optionalReserved("IS");
    if (unsignedIntegerLiteral() == nullptr) expected("segement number");
  }
  if (requiredDot() == nullptr) return node;
  setCoordinates(node, start);
  return node;
}

const char* CobolParser::alphabetKind() {
  const bool forWritten = optionalReserved("FOR") != nullptr;
  if (const char* kind = optionalReserved("ALPHANUMERIC")) return kind;
  if (const char* kind = optionalReserved("NATIONAL")) return kind;
  if (forWritten) expected("ALPHANUMERIC or NATIONAL");
  return nullptr;
}

void CobolParser::alphabetNames(CompactString& alphanumeric, CompactString& national) {
  // The typed form: [FOR] ALPHANUMERIC [IS] name, [FOR] NATIONAL [IS] name.
  bool typed = false;
  for (;;) {
    const bool forWritten = optionalReserved("FOR") != nullptr;
    const bool isAlphanumeric = optionalReserved("ALPHANUMERIC") != nullptr;
    const bool isNational = !isAlphanumeric && optionalReserved("NATIONAL") != nullptr;
    if (!isAlphanumeric && !isNational) {
      if (!forWritten) break;
      expected("ALPHANUMERIC or NATIONAL");
      typed = true;
      continue;
    }
    typed = true;
    optionalReserved("IS");
    const char* name = dataName();
    if (name == nullptr) {
      expected("alphabet name");
    } else if (isAlphanumeric) {
      alphanumeric = name;
    } else {
      national = name;
    }
  }
  if (typed) return;
  // The short form: [IS] alphanumeric-name [national-name].
  const bool is = optionalId("IS") != nullptr;
  if (const char* name = dataName()) {
    alphanumeric = name;
    if (const char* second = dataName()) national = second;
  } else if (is) {
    expected("alphabet name");
  }
}

CollatingSequence* CobolParser::parseCollatingSequence() {
  const ParserState start = getParserState();
  if (optionalReserved("COLLATING") != nullptr) {
    if (requiredReserved("SEQUENCE") == nullptr) return new CollatingSequence;
  } else if (optionalReserved("SEQUENCE") == nullptr) {
    return nullptr;
  }
  auto* node = new CollatingSequence;
  alphabetNames(node->alphanumericAlphabet, node->nationalAlphabet);
  setCoordinates(node, start);
  return node;
}
