// CORRESPONDING pairing.

#include "corresponding.h"

#include <cstring>
#include <functional>

#include "cgenarithmetic.h"
#include "cgenmove.h"
#include "descriptor.h"

namespace {

const char* itemName(Cobol::DataLevel* item) {
  const char* name = item->getName();
  return name != nullptr && *name != 0 ? name : nullptr;
}

bool redefines(Cobol::DataLevel* item) {
  if (item->getClassNumber() != Cobol::DataRecord::classNumber) return false;
  const char* name = static_cast<Cobol::DataRecord*>(item)->getRedefines();
  return name != nullptr && *name != 0;
}

// Tables and redefinitions never take part in a pairing.
bool excluded(Cobol::DataLevel* item) { return item->getOccurs() != nullptr || redefines(item); }

// The receiving item that pairs with a sending item, or null. Only the
// first receiving item of the name counts, even when it is excluded.
Cobol::DataLevel* partner(Cobol::DataLevel* receiving, Cobol::DataLevel* sendingItem) {
  const char* name = itemName(sendingItem);
  if (name == nullptr || excluded(sendingItem)) return nullptr;
  for (Cobol::DataLevel* candidate : receiving->getSubRecords()) {
    const char* candidateName = itemName(candidate);
    if (candidateName == nullptr || std::strcmp(candidateName, name) != 0) continue;
    return excluded(candidate) ? nullptr : candidate;
  }
  return nullptr;
}

bool elementaryPair(Cobol::DataLevel* receiving, Cobol::DataLevel* sending) {
  return receiving->getSubRecordsCount() == 0 || sending->getSubRecordsCount() == 0;
}

// An elementary numeric item: a numeric picture, or a binary or
// floating-point usage without one; index items are no numbers.
bool numericElementary(Cobol::DataLevel* item) {
  constexpr unsigned short numericCategory = 7;
  constexpr unsigned short indexUsage = 17;
  Cobol::DataInfo* info = item->getDataInfo();
  return item->getSubRecordsCount() == 0 && info != nullptr && info->usage != indexUsage &&
         (info->category == numericCategory || info->isBinary || info->isReal);
}

// MOVE takes every pair with an elementary item; ADD and SUBTRACT only
// pairs of two numeric elementary items.
bool takesPair(char operation, Cobol::DataLevel* receiving, Cobol::DataLevel* sending) {
  return operation == '=' || (numericElementary(receiving) && numericElementary(sending));
}

// Walks the pairs in the sending group's order. A pair of two groups is
// searched again below; afterGroup runs when such a pair is done.
void walkPairs(Cobol::DataLevel* receiving, Cobol::DataLevel* sending,
               const std::function<void(Cobol::DataLevel*, Cobol::DataLevel*)>& onPair,
               const std::function<void(Cobol::DataLevel*, Cobol::DataLevel*)>& onGroups) {
  for (Cobol::DataLevel* sendingItem : sending->getSubRecords()) {
    Cobol::DataLevel* receivingItem = partner(receiving, sendingItem);
    if (receivingItem == nullptr) continue;
    if (elementaryPair(receivingItem, sendingItem)) {
      onPair(receivingItem, sendingItem);
    } else {
      onGroups(receivingItem, sendingItem);
    }
  }
}

// The statement code of one pair. With ON SIZE ERROR an item too small
// for its result keeps its value.
Clip* pairCode(char operation, const Descriptor& receiving, const Descriptor& sending,
               const char* errorFlag) {
  const int keep = errorFlag != nullptr ? 1 : 0;
  switch (operation) {
    case '=':
      return genMove(receiving, sending);
    case '+':
      return genAdd(receiving, sending, keep);
    default:
      return genSubtract(receiving, sending, keep);
  }
}

Clip* gatherExceptions() { return orException(); }

}  // namespace

std::vector<CorrespondingPair> correspondingPairs(Cobol::DataLevel* receiving,
                                                  Cobol::DataLevel* sending) {
  std::vector<CorrespondingPair> pairs;
  std::function<void(Cobol::DataLevel*, Cobol::DataLevel*)> onPair =
      [&pairs](Cobol::DataLevel* r, Cobol::DataLevel* s) { pairs.push_back({r, s}); };
  std::function<void(Cobol::DataLevel*, Cobol::DataLevel*)> onGroups;
  onGroups = [&](Cobol::DataLevel* r, Cobol::DataLevel* s) { walkPairs(r, s, onPair, onGroups); };
  walkPairs(receiving, sending, onPair, onGroups);
  return pairs;
}

CDummyBody* corr(Cobol::DataLevel* receiving, Cobol::Subscripts* receivingSubscripts,
                 Cobol::DataLevel* sending, Cobol::Subscripts* sendingSubscripts, char operation,
                 const char* errorFlag, int rounded) {
  auto* code = new CDummyBody;
  walkPairs(
      receiving, sending,
      [&](Cobol::DataLevel* r, Cobol::DataLevel* s) {
        if (!takesPair(operation, r, s)) return;
        Descriptor receivingOperand(r, receivingSubscripts, nullptr, rounded);
        Descriptor sendingOperand(s, sendingSubscripts, nullptr, 0);
        code->add(pairCode(operation, receivingOperand, sendingOperand, errorFlag));
        if (errorFlag != nullptr) code->add(gatherExceptions());
      },
      [&](Cobol::DataLevel* r, Cobol::DataLevel* s) {
        code->add(corr(r, receivingSubscripts, s, sendingSubscripts, operation, errorFlag, rounded));
        if (errorFlag != nullptr) code->add(gatherExceptions());
      });
  return code;
}
