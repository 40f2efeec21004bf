// The special registers SORT-RETURN and TALLY. Neither is a reserved
// word: a program may declare an item of either name, which then is an
// item like any other. Where the name finds no declaration, the program
// gets the register: a record of working storage as if the program had
// declared
//
//     01 SORT-RETURN PIC S9(4) BINARY VALUE 0.
//     01 TALLY PIC 9(5) VALUE 0.
//
// so that MOVE, arithmetic, comparisons, DISPLAY and every other
// statement treat it as such an item. The first reference makes it.
//
// SORT-RETURN is one per program: it joins the working storage once the
// procedure division is read, and the program node points at it so that
// SORT and MERGE store their outcome in it.
//
// TALLY is one per outermost program, shared with the programs it
// contains, as other compilers have it: it joins the outermost program's
// working storage once that program ends, and the contained programs
// reach it as they reach a GLOBAL item of their container. A program's
// own TALLY item hides it there. Its five digits are shown as they are
// stored ("00042").

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"

namespace {

const char* const sortReturnName = "SORT-RETURN";
const char* const tallyName = "TALLY";

bool namesOnly(const TextList& names, const char* name) {
  return names.size() == 1 && std::strcmp(names[0].getData(), name) == 0;
}

void addToWorkingStorage(Cobol::CompilationUnit* unit, Cobol::DataRecord* record) {
  Cobol::DataDivision* data = unit->getDataDiv();
  if (data == nullptr) data = unit->setDataDiv(new Cobol::DataDivision);
  Cobol::WorkingStorageSection* storage = data->getWorkingStorage();
  if (storage == nullptr) storage = data->setWorkingStorage(new Cobol::WorkingStorageSection);
  storage->addRecords(record);
}

}  // namespace

Cobol::DataRecord* CobolParser::registerRecord(const char* name, const char* picture, const char* usage) {
  auto* record = new Cobol::DataRecord;
  record->setLevel(1);
  record->setName(name);
  auto* pictureClause = new Cobol::Picture;
  pictureClause->setPicture(picture);
  record->setPicture(pictureClause);
  if (usage != nullptr) {
    auto* usageClause = new Cobol::Usage;
    usageClause->setName(usage);
    record->setUsage(usageClause);
  }
  auto* zero = new Cobol::NumericLiteral;
  zero->setName("0");
  auto* value = new Cobol::SimpleValue;
  value->setValue(zero);
  record->setValue(value);
  postPatch(record);
  return record;
}

bool CobolParser::namesSortReturn(const TextList& names) { return namesOnly(names, sortReturnName); }

Cobol::DataRecord* CobolParser::sortReturnRegister() {
  if (pendingSortReturn != nullptr) return pendingSortReturn;
  pendingSortReturn = registerRecord(sortReturnName, "S9(4)", "BINARY");
  addSymbol(sortReturnName, pendingSortReturn);
  return pendingSortReturn;
}

void CobolParser::placeSortReturnRegister(Cobol::CompilationUnit* unit) {
  Cobol::DataRecord* record = pendingSortReturn;
  if (record == nullptr) return;
  pendingSortReturn = nullptr;
  addToWorkingStorage(unit, record);
  unit->setSortReturn(record);
}

bool CobolParser::namesTally(const TextList& names) { return namesOnly(names, tallyName); }

// Not a symbol: every lookup of TALLY that finds no item, in the
// outermost program or in one it contains, comes here and finds the
// same record.
Cobol::DataRecord* CobolParser::tallyRegister() {
  if (pendingTally == nullptr) pendingTally = registerRecord(tallyName, "9(5)", nullptr);
  return pendingTally;
}

void CobolParser::placeTallyRegister(Cobol::CompilationUnit* outermost) {
  Cobol::DataRecord* record = pendingTally;
  if (record == nullptr) return;
  pendingTally = nullptr;
  if (outermost == nullptr) {
    TreeNode::deleteTree(record);
    return;
  }
  addToWorkingStorage(outermost, record);
}
