// The initial state of working storage: EXTERNAL records bound to their
// shared blocks, records filled with spaces under -i, and every VALUE
// clause stored, over every occurrence of a table.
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

// The record's bytes filled with spaces under -i, for a record whose
// contents no VALUE and no other record give.
void addSpaceFill(Clip* body, Cobol::DataRecord* record) {
  if (!wantInitializeWs || record->getValue() != nullptr || record->getRedefinedRecord() != nullptr) return;
  addLineDirective(body, record);
  // All of it, whatever a table's count holds before the run sets it.
  Descriptor whole(record, nullptr, nullptr, 0);
  body->add(call("memset", {whole.address(false), character(' '), whole.wholeLength()}));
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
  Cobol::DataInfo* info = record->getDataInfo();
  auto* block = new CDummyBody;
  auto* bind = new CFunctionCall("CobolProgram::getExternal");
  bind->addArgument(new CStringLiteral(key.getData()));
  bind->addArgument(number(info != nullptr ? info->size : 0));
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

void addWorkingStorage(Clip* body, Cobol::WorkingStorageSection* ws) {
  for (Cobol::DataRecord* record : ws->getRecords()) {
    if (record->getExternal()) {
      body->add(statementOf(Text("bool _created = false")));
      break;
    }
  }
  for (Cobol::DataRecord* record : ws->getRecords()) {
    if (record->getExternal()) {
      body->add(bindExternal(record));
      continue;
    }
    addSpaceFill(body, record);
    body->add(initializeRecord(record));
  }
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
  if (ws != nullptr) addWorkingStorage(function.body, ws);
  Cobol::ScreenSection* screens = data != nullptr ? data->getScreen() : nullptr;
  if (screens != nullptr) {
    for (Cobol::ScreenDescription* screen : screens->getRecords()) function.body->add(initializeRecord(screen));
  }
  return result;
}
