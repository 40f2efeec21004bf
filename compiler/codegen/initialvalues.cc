// The initial state of working storage: EXTERNAL records bound to their
// shared blocks, records filled with spaces under -i, and every VALUE
// clause stored, over every occurrence of a table.
#include <string>
#include <vector>

#include "cgenmove.h"
#include "cgenprocedure.h"
#include "descriptor.h"
#include "movecode.h"
#include "settings.h"

using namespace moveCode;

namespace {

void addLineDirective(Clip* body, SyntaxNode* node) {
  if (!wantDebug || node == nullptr || node->sourceFile == nullptr) return;
  body->add(new CDebugLocation(node->sourceFile->getName(), static_cast<int>(node->line)));
}

Cobol::Literal* valueLiteral(Cobol::DataLevel* item) {
  Cobol::Value* value = item->getValue();
  if (value == nullptr || !value->isKindOf(Cobol::SimpleValue::classNumber)) return nullptr;
  return static_cast<Cobol::SimpleValue*>(value)->getValue();
}

// The bytes a record takes: every occurrence of a table at level 01 or 77.
long long recordBytes(Cobol::DataRecord* record) {
  Cobol::DataInfo* info = record->getDataInfo();
  return info != nullptr ? static_cast<long long>(info->size) * info->occursCount : 0;
}

// The bytes of a record that redefines another beyond those of the
// record it redefines, which has been filled or given its values. Those
// of an EXTERNAL record are another program's block.
void addRedefiningTailFill(Clip* body, Cobol::DataRecord* record) {
  Cobol::DataRecord* head = record->getRedefinedRecord();
  if (head->getExternal()) return;
  const long long covered = recordBytes(head);
  const long long bytes = recordBytes(record);
  if (bytes <= covered) return;
  addLineDirective(body, record);
  auto* tail = new CBinaryOperator("+", Descriptor(record, nullptr, nullptr, 0).address(true), number(covered));
  body->add(call("memset", {tail, character(' '), number(bytes - covered)}));
}

// The record's bytes filled with spaces under -i, for a record whose
// contents no VALUE and no other record give.
void addSpaceFill(Clip* body, Cobol::DataRecord* record) {
  if (!wantInitializeWs || record->getValue() != nullptr) return;
  if (record->getRedefinedRecord() != nullptr) {
    addRedefiningTailFill(body, record);
    return;
  }
  addLineDirective(body, record);
  // All of it, whatever a table's count holds before the run sets it.
  Descriptor whole(record, nullptr, nullptr, 0);
  // A table at level 01 or 77 is filled from its first occurrence on.
  Clip* length = record->getOccurs() != nullptr && record->getDataInfo() != nullptr
                     ? number(recordBytes(record))
                     : whole.wholeLength();
  body->add(call("memset", {whole.address(true), character(' '), length}));
}

// An EXTERNAL record is shared by every program that names it: only the
// program that creates the block gives it its initial contents, so a
// later program or a CANCEL never resets what another program stored.
// The flag _created is declared once before the first binding. The
// block is found by the record's external name: the literal of EXTERNAL
// AS, else the data name. Case does not matter, and every character
// other than a letter or digit counts as "_", so AS "shared-item" names
// the block of a record SHARED-ITEM of another program.
Clip* bindExternal(Cobol::DataRecord* record) {
  Text key(record->getExternalName() != nullptr ? record->getExternalName() : record->getName());
  makeCName(key, upperCase);
  auto* block = new CDummyBody;
  auto* bind = new CFunctionCall("CobolProgram::getExternal");
  bind->addArgument(new CStringLiteral(key.getData()));
  bind->addArgument(number(recordBytes(record)));
  bind->addArgument(new CName("&_created"));
  block->add(assign(new CName(recordPointerName(record->getName()).getData()), bind));
  auto* contents = new CBody;
  addSpaceFill(contents, record);
  contents->add(initializeRecord(record));
  auto* created = new CIf;
  created->setCondition(new CName("_created"));
  created->setThenBranch(contents);
  block->add(created);
  return block;
}

}  // namespace

Clip* countingLoop(Clip* where, int position, unsigned count) {
  Text counter("_s_");
  counter.add(position);
  Text init("int ");
  init.add(counter);
  init.add(" = 1");
  Text test(counter);
  test.add(" <= ");
  test.add(count);
  Text step(counter);
  step.add("++");
  auto* loop = new CFor;
  loop->setInit(new TextClip(init.getData()));
  loop->setTest(new TextClip(test.getData()));
  loop->setIncrement(new TextClip(step.getData()));
  auto* body = new CBody;
  loop->setStatement(body);
  where->add(loop);
  return body;
}

Clip* countingLoop(Clip* where, int position, Clip* limit) {
  Text counter("_s_");
  counter.add(position);
  Text init("int ");
  init.add(counter);
  init.add(" = 1");
  Text step(counter);
  step.add("++");
  auto* loop = new CFor;
  loop->setInit(new TextClip(init.getData()));
  loop->setTest(new CBinaryOperator("<=", new CName(counter.getData()), limit));
  loop->setIncrement(new TextClip(step.getData()));
  auto* body = new CBody;
  loop->setStatement(body);
  where->add(loop);
  return body;
}

std::vector<unsigned> occursCounts(Cobol::DataLevel* item) {
  std::vector<unsigned> counts;
  for (Cobol::CobolNode* level = item; level != nullptr && level->isKindOf(Cobol::DataLevel::classNumber);
       level = static_cast<Cobol::CobolNode*>(level->getParent())) {
    auto* entry = static_cast<Cobol::DataLevel*>(level);
    if (entry->getOccurs() == nullptr) continue;
    Cobol::DataInfo* info = entry->getDataInfo();
    counts.insert(counts.begin(), info != nullptr ? info->occursCount : 1);
  }
  return counts;
}

Clip* nestedForLoops(Clip* where, Cobol::DataLevel* item) {
  const std::vector<unsigned> counts = occursCounts(item);
  Clip* place = where;
  for (size_t k = 0; k < counts.size(); ++k) place = countingLoop(place, static_cast<int>(k), counts[k]);
  return place;
}

CDummyBody* initializeRecord(Cobol::DataLevel* item) {
  auto* result = new CDummyBody;
  if (Cobol::Literal* value = valueLiteral(item)) {
    addLineDirective(result, item);
    Descriptor target(item, nullptr, nullptr, 0);
    Clip* place = nestedForLoops(result, item);
    place->add(genMoveValue(target, value));
  } else if (item->getValue() != nullptr) {
    result->add(unimplemented(item->getValue(), "CDummyBody* initializeRecord(Cobol::DataLevel*)"));
  }
  for (Cobol::DataLevel* sub : item->getSubRecords()) result->add(initializeRecord(sub));
  return result;
}

namespace {

// The VALUE bytes of consecutive items, stored through one call over a
// constant table (see valuebytes.h). Only items at addresses fixed when
// the program is linked may enter it: __constinit makes g++ refuse a
// table that would otherwise be filled once, at its first use.
class ValueTable {
 public:
  void add(Clip* address, const std::string& bytes) { entries.push_back({address, bytes}); }

  // The table so far, before code that must run after it.
  void flushInto(Clip* body) {
    if (entries.empty()) return;
    auto* table = new CStatement;
    table->add("__constinit static const ValueBytes _values[] =");
    auto* rows = table->add(new CBody);
    rows->newlinesAfter = 0;
    for (const Entry& entry : entries) {
      auto* row = new Clip;
      row->add("{");
      row->add(entry.address);
      row->add(", ");
      row->add(text(entry.bytes));
      row->add(", ");
      row->add(number(static_cast<long long>(entry.bytes.size())));
      row->add("},");
      rows->add(row)->newlinesBefore = 1;
    }
    auto* block = new CBody;
    block->newlinesBefore = 1;
    block->add(table);
    block->add(call("storeValues", {new CName("_values"), number(static_cast<long long>(entries.size()))}));
    body->add(block);
    entries.clear();
  }

 private:
  struct Entry {
    Clip* address;
    std::string bytes;
  };
  std::vector<Entry> entries;
};

bool holdsTable(Cobol::DataLevel* item) {
  if (item->getOccurs() != nullptr) return true;
  for (Cobol::DataLevel* sub : item->getSubRecords()) {
    if (holdsTable(sub)) return true;
  }
  return false;
}

// Whether the record's items lie at addresses fixed at link time: its
// own static storage, with no table whose count moves what follows it.
bool fixedAddresses(Cobol::ProgramDefinition* program, Cobol::DataRecord* record) {
  if (wantDebug || isRecursiveProgram(program) || record->getExternal()) return false;
  Cobol::DataRecord* redefined = record->getRedefinedRecord();
  if (redefined != nullptr && redefined->getExternal()) return false;
  return record->getDataInfo() != nullptr && !holdsTable(record);
}

// initializeRecord for a record of fixed addresses, its known VALUE bytes
// gathered into table.
void initializeFixedRecord(Clip* body, Cobol::DataLevel* item, ValueTable& table) {
  if (Cobol::Literal* value = valueLiteral(item)) {
    Descriptor target(item, nullptr, nullptr, 0);
    std::string bytes;
    if (valueBytes(target, value, bytes)) {
      table.add(target.address(false), bytes);
    } else {
      table.flushInto(body);
      body->add(genMoveValue(target, value));
    }
  } else if (item->getValue() != nullptr) {
    table.flushInto(body);
    body->add(unimplemented(item->getValue(), "void initializeFixedRecord(Clip*, Cobol::DataLevel*, ValueTable&)"));
  }
  for (Cobol::DataLevel* sub : item->getSubRecords()) initializeFixedRecord(body, sub, table);
}

void addWorkingStorage(Clip* body, Cobol::ProgramDefinition* program, Cobol::WorkingStorageSection* ws) {
  for (Cobol::DataRecord* record : ws->getRecords()) {
    if (record->getExternal()) {
      body->add(statementOf(Text("bool _created = false")));
      break;
    }
  }
  ValueTable table;
  for (Cobol::DataRecord* record : ws->getRecords()) {
    if (fixedAddresses(program, record) && !wantInitializeWs) {
      initializeFixedRecord(body, record, table);
      continue;
    }
    table.flushInto(body);
    if (record->getExternal()) {
      body->add(bindExternal(record));
      continue;
    }
    addSpaceFill(body, record);
    body->add(initializeRecord(record));
  }
  table.flushInto(body);
}

}  // namespace

Clip* genInitialize(Cobol::ProgramDefinition* program) {
  Text name;
  if (!getProgramName(program, name)) return new CDummyBody;
  auto* result = new CDummyBody;
  Cobol::DataDivision* data = program->getDataDiv();
  if (data != nullptr) addLineDirective(result, data);
  Text head("void C_");
  head.add(name);
  head.add("::initialize_ws ()");
  FunctionText function = newFunction(head);
  function.clip->newlinesBefore = 2;
  result->add(function.clip);
  Cobol::WorkingStorageSection* ws = data != nullptr ? data->getWorkingStorage() : nullptr;
  if (ws != nullptr) addWorkingStorage(function.body, program, ws);
  Cobol::ScreenSection* screens = data != nullptr ? data->getScreen() : nullptr;
  if (screens != nullptr) {
    for (Cobol::ScreenDescription* screen : screens->getRecords()) function.body->add(initializeRecord(screen));
  }
  return result;
}
