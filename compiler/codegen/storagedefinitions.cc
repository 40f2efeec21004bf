// The definitions of a non-recursive program's static storage besides
// ws_, which initialize_ws sets up: records with storage of their own,
// indexes that are members, the screen area and the screen objects.
#include "cgenmove.h"
#include "settings.h"

namespace {

void addScreenDefinitions(Clip* result, Cobol::ScreenSection* screens, const Text& qualifier) {
  if (screens->getSize() != 0) {
    Text area("alignas (8) char ");
    area.add(qualifier);
    area.add("scr_[");
    area.add(screens->getSize());
    area.add(']');
    result->add(statementOf(area));
  }
  for (Cobol::ScreenDescription* screen : screens->getRecords()) {
    if (screen->getDataInfo() != nullptr && screen->getDataInfo()->hasOwnWs) {
      result->add(ownWsC(screen, qualifier.getData()));
    }
    result->add(screenDefC(screen, qualifier.getData()));
  }
}

}  // namespace

CDummyBody* storageDefinitions(Cobol::DataDivision* data, const Text& className) {
  auto* result = new CDummyBody;
  Text qualifier(className);
  qualifier.add("::");
  if (Cobol::WorkingStorageSection* ws = data->getWorkingStorage()) {
    for (Cobol::DataRecord* record : ws->getRecords()) {
      if (record->getDataInfo() != nullptr && record->getDataInfo()->hasOwnWs) {
        result->add(ownWsC(record, qualifier.getData()));
      }
    }
  }
  if (splitWorkingStorage) {
    // Indexes are members of their own there.
    for (TreeNode* node = data; node != nullptr; node = node->getNextDeepLimited(data)) {
      auto* cobol = static_cast<Cobol::CobolNode*>(node);
      if (!cobol->isKindOf(Cobol::Index::classNumber)) continue;
      Text definition("CobIndex ");
      definition.add(qualifier);
      definition.add(static_cast<Cobol::Index*>(cobol)->getCName());
      result->add(statementOf(definition));
    }
  }
  Cobol::ScreenSection* screens = data->getScreen();
  if (screens != nullptr && !screens->getRecords().empty()) addScreenDefinitions(result, screens, qualifier);
  if (result->getChild() != nullptr) static_cast<Clip*>(result->getChild())->newlinesBefore = 2;
  return result;
}

