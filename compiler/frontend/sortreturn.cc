// The SORT-RETURN special register. It is no reserved word: a program may
// declare an item of that name, which then is an item like any other.
// Where the name finds no declaration, the program gets the register,
// one per program: a record of its own working storage as if the program
// had declared
//
//     01 SORT-RETURN PIC S9(4) BINARY VALUE 0.
//
// so that MOVE, arithmetic, comparisons and DISPLAY treat it as such an
// item. The first reference makes it; it joins the working storage once
// the procedure division is read, and the program node points at it so
// that SORT and MERGE store their outcome in it.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"

namespace {

const char* const registerName = "SORT-RETURN";

}  // namespace

bool CobolParser::namesSortReturn(const TextList& names) {
  return names.size() == 1 && std::strcmp(names[0].getData(), registerName) == 0;
}

Cobol::DataRecord* CobolParser::sortReturnRegister() {
  if (pendingSortReturn != nullptr) return pendingSortReturn;
  auto* record = new Cobol::DataRecord;
  record->setLevel(1);
  record->setName(registerName);
  auto* picture = new Cobol::Picture;
  picture->setPicture("S9(4)");
  record->setPicture(picture);
  auto* usage = new Cobol::Usage;
  usage->setName("BINARY");
  record->setUsage(usage);
  auto* zero = new Cobol::NumericLiteral;
  zero->setName("0");
  auto* value = new Cobol::SimpleValue;
  value->setValue(zero);
  record->setValue(value);
  postPatch(record);
  addSymbol(registerName, record);
  pendingSortReturn = record;
  return record;
}

void CobolParser::placeSortReturnRegister(Cobol::CompilationUnit* unit) {
  Cobol::DataRecord* record = pendingSortReturn;
  if (record == nullptr) return;
  pendingSortReturn = nullptr;
  Cobol::DataDivision* data = unit->getDataDiv();
  if (data == nullptr) data = unit->setDataDiv(new Cobol::DataDivision);
  Cobol::WorkingStorageSection* storage = data->getWorkingStorage();
  if (storage == nullptr) storage = data->setWorkingStorage(new Cobol::WorkingStorageSection);
  storage->addRecords(record);
  unit->setSortReturn(record);
}
