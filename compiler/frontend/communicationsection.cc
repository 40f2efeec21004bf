// The COMMUNICATION SECTION: communication descriptions (CD) for message
// input or output, each with the data names of its message control
// fields, an optional destination table and record entries. The records
// get their storage attributes once their CD is complete; the CD names
// and field names become symbols for the communication statements.

#include <cstdint>
#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "generic.h"

namespace {

// The words that may follow SYMBOLIC.
const char* const symbolicWords[] = {"QUEUE",       "SUB-QUEUE-1", "SUB-QUEUE-2", "SUB-QUEUE-3",
                                     "SOURCE",      "TERMINAL",    "DESTINATION"};

// The words that name a field kind alone.
const char* const singleWordKinds[] = {"QUEUE",  "SUB-QUEUE-1", "SUB-QUEUE-2", "SUB-QUEUE-3",
                                       "SOURCE", "COUNT",       "TERMINAL"};

// The two-word kinds: the first word, the second and the kind stored.
struct TwoWordKind {
  const char* first;
  const char* second;
  const char* kind;
};

const TwoWordKind twoWordKinds[] = {
    {"MESSAGE", "DATE", "MESSAGE DATE"},
    {"MESSAGE", "TIME", "MESSAGE TIME"},
    // MESSAGE COUNT and COUNT are the same field.
    {"MESSAGE", "COUNT", "COUNT"},
    {"DESTINATION", "COUNT", "DESTINATION COUNT"},
    {"TEXT", "LENGTH", "TEXT LENGTH"},
    {"END", "KEY", "END KEY"},
    {"STATUS", "KEY", "STATUS KEY"},
    {"ERROR", "KEY", "ERROR KEY"},
};

// The kind of field that word (already read) starts, reading the second
// word of a two-word kind; null, with the second word not consumed, when
// word starts none.
const char* fieldKind(CobolParser& parser, const char* word) {
  if (among(word, singleWordKinds)) return word;
  for (const TwoWordKind& two : twoWordKinds) {
    if (std::strcmp(word, two.first) == 0 && parser.optionalReserved(two.second) != nullptr) {
      return two.kind;
    }
  }
  return std::strcmp(word, "DESTINATION") == 0 ? "DESTINATION" : nullptr;
}

}  // namespace

Cobol::CommunicationSection* CobolParser::parseCommunicationSection() {
  const ParserState start = getParserState();
  if (optionalReserved("COMMUNICATION") == nullptr && misspeltHeaderWord("COMMUNICATION", "SECTION") == nullptr) {
    return nullptr;
  }
  auto* section = new Cobol::CommunicationSection;
  if (headerSecondWord("SECTION") == nullptr || requiredDot() == nullptr) return section;
  // Whatever follows the last CD is left to the next section's parser.
  while (Cobol::Cd* cd = parseCd()) section->addCds(cd);
  setCoordinates(section, start);
  return section;
}

Cobol::Cd* CobolParser::parseCd() {
  const ParserState start = getParserState();
  // Recovery inside a CD stops at the next one.
  ReservedRecovery nextCd(this, "CD");
  if (optionalReserved("CD") == nullptr) return nullptr;
  auto* cd = new Cobol::Cd;
  if (const char* name = dataName()) {
    cd->setName(name);
    addSymbol(name, cd);
  } else {
    expected("cd name");
  }
  optionalReserved("FOR");
  if (optionalReserved("INITIAL") != nullptr) cd->setInitial(1);
  if (const char* kind = optionalReserved("INPUT")) {
    cd->setKind(kind);
  } else if (const char* kind = optionalReserved("OUTPUT")) {
    cd->setKind(kind);
  } else if (const char* kind = optionalReserved("I-O")) {
    cd->setKind(kind);
  } else {
    expected("INPUT, OUTPUT or I-O");
  }

  // A data name or FILLER first: the fields are named by position.
  const ParserState body = getParserState();
  const bool positional = dataName() != nullptr || optionalReserved("FILLER") != nullptr;
  setParserState(body);
  if (!(positional ? positionalCdEntries(cd) : cdClauses(cd))) return cd;

  Cobol::DataRecord* previous = nullptr;
  entryLoop(*this, "data definition", [&] {
    Cobol::DataRecord* record = parseDataRecord();
    if (record == nullptr) return false;
    placeByLevel(cd, previous, record);
    previous = record;
    return true;
  });
  for (Cobol::DataRecord* record : cd->getRecords()) postPatch(record);
  setCoordinates(cd, start);
  return cd;
}

bool CobolParser::positionalCdEntries(Cobol::Cd* cd) {
  for (;;) {
    const ParserState start = getParserState();
    const char* name = dataName();
    if (name == nullptr) name = optionalReserved("FILLER");
    if (name == nullptr) break;
    auto* entry = new Cobol::CommunicationEntry;
    entry->setName(name);
    if (std::strcmp(name, "FILLER") != 0) addSymbol(name, entry);
    setCoordinates(entry, start);
    cd->addEntries(entry);
  }
  return requiredDot() != nullptr;
}

bool CobolParser::cdClauses(Cobol::Cd* cd) {
  bool errorMark = false;
  for (;;) {
    if (Cobol::CommunicationDestinationTable* table = parseCommunicationDestinationTable()) {
      if (cd->getTable() != nullptr) withdrawIndexNames(*this, cd->getTable()->getIndexes());
      TreeNode::deleteTree(cd->getTable());
      cd->setTable(table);
      errorMark = false;
      continue;
    }
    if (Cobol::CommunicationEntry* entry = parseCommunicationEntry()) {
      cd->addEntries(entry);
      errorMark = false;
      continue;
    }
    if (dot() != nullptr) return true;
    if (!errorMark) expected("communication description clause");
    errorMark = true;
    if (recover() == nullptr) return false;
  }
}

Cobol::CommunicationEntry* CobolParser::parseCommunicationEntry() {
  const ParserState start = getParserState();
  const char* word = reservedWord();
  if (word == nullptr) return nullptr;
  if (std::strcmp(word, "SYMBOLIC") == 0) {
    // A wrong word after SYMBOLIC is reported at its place and stays
    // consumed with SYMBOLIC.
    const ParserState afterSymbolic = getParserState();
    word = reservedWord();
    if (word == nullptr || !among(word, symbolicWords)) {
      setParserState(afterSymbolic);
      expected("cd sub-clause");
      reservedWord();
      return nullptr;
    }
  }
  const char* kind = fieldKind(*this, word);
  if (kind == nullptr) {
    setParserState(start);
    expected("cd sub-clause");
    return nullptr;
  }
  auto* entry = new Cobol::CommunicationEntry;
  entry->setKind(kind);
  optionalReserved("IS");
  if (const char* name = dataName()) {
    entry->setName(name);
    addSymbol(name, entry);
  } else {
    expected("data name");
  }
  setCoordinates(entry, start);
  return entry;
}

Cobol::CommunicationDestinationTable* CobolParser::parseCommunicationDestinationTable() {
  const ParserState start = getParserState();
  if (optionalReserved("DESTINATION") == nullptr || optionalReserved("TABLE") == nullptr ||
      optionalReserved("OCCURS") == nullptr) {
    setParserState(start);
    return nullptr;
  }
  auto* table = new Cobol::CommunicationDestinationTable;
  std::uint32_t count = 0;
  if (!numberOperand(*this, "occurs count", count)) expected("occurs count");
  table->setOccurs(count);
  optionalReserved("TIMES");
  if (optionalReserved("INDEXED") != nullptr) {
    optionalReserved("BY");
    Cobol::Index* index = parseIndex();
    if (index == nullptr) expected("index name");
    for (; index != nullptr; index = parseIndex()) table->addIndexes(index);
  }
  setCoordinates(table, start);
  return table;
}
