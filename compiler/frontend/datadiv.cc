// The DATA DIVISION: its header, its sections in their fixed order, and
// the entry loop that the working-storage, local-storage and linkage
// sections share. The loop nests the entries by level number, hangs
// level-66 entries on their record and, once the section is complete,
// fills the storage attributes of every record.

#include <cstring>
#include <optional>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "generic.h"

TreeNode* SymbolIterator::getNext() {
  last = parser.findSymbol(name, last);
  return last != nullptr ? parser.getNode(last) : nullptr;
}

namespace {

// The order in which the sections after FILE are parsed. While one is
// parsed, the guards of all that follow it are in force.
enum SectionGuard {
  workingStorageGuard,
  localStorageGuard,
  linkageGuard,
  communicationGuard,
  screenGuard,
  reportGuard,
  guardCount
};

const char* const sectionGuardWords[guardCount] = {
    "WORKING-STORAGE", "LOCAL-STORAGE", "LINKAGE", "COMMUNICATION", "SCREEN", "REPORT",
};

// The records at the top of an entry loop's owner: a data section or a
// file description.
std::vector<Cobol::DataRecord*>& topLevelRecords(Cobol::CobolNode* owner) {
  if (owner->isKindOf(Cobol::FileDescription::classNumber)) {
    return static_cast<Cobol::FileDescription*>(owner)->records;
  }
  return static_cast<Cobol::DataSection*>(owner)->records;
}

// Hangs a new entry into the hierarchy of its owner, a data section or a
// file description.
void placeEntry(Cobol::CobolNode* owner, Cobol::DataRecord* previous, Cobol::DataRecord* entry) {
  if (owner->isKindOf(Cobol::FileDescription::classNumber)) {
    placeByLevel(static_cast<Cobol::FileDescription*>(owner), previous, entry);
  } else {
    placeByLevel(static_cast<Cobol::DataSection*>(owner), previous, entry);
  }
}

// The level number that starts a data description entry.
bool levelNumberFollows(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  const bool level = parser.unsignedIntegerLiteral() != nullptr;
  parser.setParserState(start);
  return level;
}

// An entry of a level below the previous entry's names the level of an
// entry of its record that it follows as a sibling: 01 REC. 05 A. 04 B.
// gives B no such entry. It is reported, and placed as before: under the
// nearest entry of a lower level.
void checkLevelOrder(CobolParser& parser, Cobol::DataRecord* previous, Cobol::DataRecord* entry) {
  const int closed = closedLevel(previous, entry->getLevel());
  if (closed == 0 || closed == entry->getLevel()) return;
  const char digits[] = {static_cast<char>('0' + entry->getLevel() / 10), static_cast<char>('0' + entry->getLevel() % 10),
                         '\0'};
  parser.printErrorAt(parser.stateAt(entry), "no earlier item of level %s in this record", digits);
}

// Frees an entry that belongs nowhere and withdraws the symbol that
// names it, so that no lookup ever meets freed memory.
void discardEntry(CobolParser& parser, Cobol::DataDescription* entry) {
  withdrawSymbol(parser, entry->getName(), entry);
  TreeNode::deleteTree(entry);
}

}  // namespace

void withdrawSymbol(Parser& parser, const char* name, TreeNode* node) {
  if (name == nullptr) return;
  const int length = static_cast<int>(std::strlen(name));
  for (Symbol* s = parser.findSymbol(name, length); s != nullptr; s = parser.findSymbol(name, length, s)) {
    if (parser.getNode(s) == node) {
      parser.deleteSymbol(s);
      return;
    }
  }
}

void withdrawIndexNames(Parser& parser, const std::vector<Cobol::Index*>& indexes) {
  for (Cobol::Index* index : indexes) withdrawSymbol(parser, index->getName(), index);
}

Cobol::DataDivision* CobolParser::parseDataDivision() {
  const ParserState start = getParserState();
  const Header header =
      readHeader("DATA", "DIVISION", "DATA DIVISION", [this] { return divisionBodyFollows("DATA"); });
  if (header == Header::absent) return nullptr;
  auto* division = new Cobol::DataDivision;
  if (header == Header::broken) return division;
  // A procedure division whose header is missing ends this one.
  DivisionBodyRecovery procedureBody(this, "PROCEDURE");

  // Each guard comes off just before its own section. Guards pop the
  // recoverer on top of the stack, so they are pushed last section first.
  std::optional<SectionRecovery> guards[guardCount];
  for (int g = guardCount - 1; g >= 0; --g) guards[g].emplace(this, sectionGuardWords[g]);

  division->setFile(parseFileSection());
  guards[workingStorageGuard].reset();
  division->setWorkingStorage(parseWorkingStorageSection());
  // Entries right after the header, without a section.
  if (division->getFile() == nullptr && division->getWorkingStorage() == nullptr && levelNumberFollows(*this)) {
    missingHeader("WORKING-STORAGE SECTION");
    auto* section = new Cobol::WorkingStorageSection;
    const ParserState sectionStart = getParserState();
    dataEntries(section, true);
    setCoordinates(section, sectionStart);
    division->setWorkingStorage(section);
  }
  guards[localStorageGuard].reset();
  division->setLocalStorage(parseLocalStorageSection());
  guards[linkageGuard].reset();
  division->setLinkage(parseLinkageSection());
  guards[communicationGuard].reset();
  division->setCommunication(parseCommunicationSection());
  guards[screenGuard].reset();
  division->setScreen(parseScreenSection());
  guards[reportGuard].reset();
  division->setReport(parseReportSection());

  setCoordinates(division, start);
  return division;
}

namespace {

// The three plain sections differ only in their first word and class.
template <class Section>
Section* plainSection(CobolParser& parser, const char* word) {
  const ParserState start = parser.getParserState();
  if (parser.optionalReserved(word) == nullptr && parser.misspeltHeaderWord(word, "SECTION") == nullptr) return nullptr;
  auto* section = new Section;
  parser.dataSection(section);
  parser.setCoordinates(section, start);
  return section;
}

}  // namespace

Cobol::WorkingStorageSection* CobolParser::parseWorkingStorageSection() {
  return plainSection<Cobol::WorkingStorageSection>(*this, "WORKING-STORAGE");
}

Cobol::LocalStorageSection* CobolParser::parseLocalStorageSection() {
  return plainSection<Cobol::LocalStorageSection>(*this, "LOCAL-STORAGE");
}

Cobol::LinkageSection* CobolParser::parseLinkageSection() {
  return plainSection<Cobol::LinkageSection>(*this, "LINKAGE");
}

void CobolParser::dataSection(Cobol::DataSection* section) {
  if (headerSecondWord("SECTION") == nullptr || requiredDot() == nullptr) return;
  dataEntries(section, true);
}

void CobolParser::dataEntries(Cobol::CobolNode* owner, bool withExec) {
  Cobol::DataRecord* previous = nullptr;    // the last entry placed
  Cobol::DataRecord* lastLevel01 = nullptr;  // where level-66 entries go
  entryLoop(*this, "data definition", [&] {
    if (withExec && optionalReserved("EXEC") != nullptr) {
      TreeNode::deleteTree(parseExecStatement());
      dot();
      return true;
    }
    if (Cobol::DataRecord* entry = parseDataRecord()) {
      if (entry->getLevel() == 1) lastLevel01 = entry;
      checkLevelOrder(*this, previous, entry);
      placeEntry(owner, previous, entry);
      previous = entry;
      return true;
    }
    if (Cobol::RenamesRecord* renames = parseRenamesRecord()) {
      if (lastLevel01 != nullptr) {
        lastLevel01->addRenames(renames);
      } else {
        printErrorAt(stateAt(renames), "Unexpected RENAMES");
        discardEntry(*this, renames);
      }
      return true;
    }
    // A condition name with no item before it, reported as a level
    // number out of place: passed over whole, so that none of its values
    // is taken for the level number of an entry.
    if (Cobol::ConditionName* stray = parseConditionName()) {
      if (stray->getName() != nullptr) refusedNames[stray->getName()] = Cobol::ConditionName::classNumber;
      discardEntry(*this, stray);
      return true;
    }
    return false;
  });

  for (Cobol::DataRecord* record : topLevelRecords(owner)) postPatch(record);
}

// ---------------------------------------------------------------------
// EXEC SQL in a data section

