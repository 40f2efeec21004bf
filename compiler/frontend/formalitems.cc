// The USING and RETURNING items of a program (formalitems.h): each is a
// record of the program's own LINKAGE SECTION, which has no storage
// until the caller's item, or the entry function's variable, gives it
// some.

#include "formalitems.h"

#include <cstring>
#include <set>

#include "operands.h"

using namespace operands;

namespace {

const char* nameOf(const Cobol::DataIdentifier* item) {
  return item->getName() != nullptr ? item->getName() : "";
}

// Whether record is declared by the program being read, not by a program
// that contains it: the program's own names are those of the innermost
// level of the symbol table.
bool declaredInThisProgram(const CobolParser& parser, const Cobol::DataRecord* record) {
  const char* name = record->getName();
  if (name == nullptr) return false;
  const int length = static_cast<int>(std::strlen(name));
  for (Symbol* entry = parser.findSymbolInLevel(name, length, nullptr, 0); entry != nullptr;
       entry = parser.findSymbolInLevel(name, length, entry, 0)) {
    if (declarationOf(parser, entry) == record) return true;
  }
  return false;
}

// The record that item names when it is a whole level 01 or 77 entry of
// the LINKAGE SECTION of the program being read, with storage of its
// own (no REDEFINES); otherwise the error at the item, as an item of
// phrase ("USING", "RETURNING"), and null. Null without a report, too,
// for a name that resolved to nothing (reported already) and for a
// record whose storage is not known (its entry was in error).
const Cobol::DataRecord* linkageRecord(CobolParser& parser, const Cobol::DataIdentifier* item,
                                       const char* phrase) {
  const Cobol::CobolNode* entry = item != nullptr ? item->ref : nullptr;
  if (entry == nullptr) return nullptr;
  const ParserState at = parser.stateAt(item);
  const auto* record = hasClass(entry, Cobol::DataRecord::classNumber)
                           ? static_cast<const Cobol::DataRecord*>(entry)
                           : nullptr;
  if (record != nullptr && record->dataInfo == nullptr) return nullptr;
  const SyntaxNode* section = record != nullptr ? record->getParent() : nullptr;
  const bool levelOfLinkage = record != nullptr && (record->level == 1 || record->level == 77) &&
                             section != nullptr && section->isKindOf(Cobol::LinkageSection::classNumber);
  if (!levelOfLinkage) {
    parser.printErrorAt(at, "The %s item %s must be a level 01 or 77 entry of the LINKAGE SECTION", phrase,
                        nameOf(item));
  } else if (!declaredInThisProgram(parser, record)) {
    parser.printErrorAt(at, "The %s item %s must be an entry of the program's own LINKAGE SECTION, "
                            "not of a program that contains it", phrase, nameOf(item));
  } else if (record->redefinedRecord != nullptr) {
    parser.printErrorAt(at, "The %s item %s must not redefine another record: it has no storage of its own",
                        phrase, nameOf(item));
  } else if (item->getSubstring() != nullptr) {
    parser.printErrorAt(at, "The %s item %s must be the whole record, not reference-modified", phrase,
                        nameOf(item));
  } else {
    return record;
  }
  return nullptr;
}

bool isUsingItem(const Cobol::CobolNode* record, const std::vector<Cobol::FormalParameter*>& usingItems) {
  for (const Cobol::FormalParameter* group : usingItems) {
    for (const Cobol::DataIdentifier* item : group->getId()) {
      if (item->ref == record) return true;
    }
  }
  return false;
}

}  // namespace

void checkUsingItems(CobolParser& parser, const std::vector<Cobol::FormalParameter*>& usingItems) {
  // Each record is one parameter of the entry function.
  std::set<const Cobol::DataRecord*> named;
  for (const Cobol::FormalParameter* group : usingItems) {
    for (const Cobol::DataIdentifier* item : group->getId()) {
      const Cobol::DataRecord* record = linkageRecord(parser, item, "USING");
      if (record == nullptr) continue;
      if (!named.insert(record).second) {
        parser.printErrorAt(parser.stateAt(item), "The USING item %s is named more than once", nameOf(item));
      }
    }
  }
}

void checkReturningItem(CobolParser& parser, const Cobol::DataIdentifier* item,
                        const std::vector<Cobol::FormalParameter*>& usingItems) {
  const Cobol::DataRecord* record = linkageRecord(parser, item, "RETURNING");
  if (record == nullptr) return;
  const ParserState at = parser.stateAt(item);
  if (record->dataInfo->isBinary == 0 && record->dataInfo->isReal == 0) {
    parser.printErrorAt(at, "The RETURNING item %s must be a binary, COMP-1, COMP-2 or index item: "
                            "the program returns it as a number", nameOf(item));
  } else if (isUsingItem(record, usingItems)) {
    parser.printErrorAt(at, "The RETURNING item %s must not be a USING item too: the program returns it "
                            "as its own value", nameOf(item));
  }
}
