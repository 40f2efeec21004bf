#include "storageoverlap.h"

#include <cstring>

#include "descriptor.h"
#include "movecode.h"

namespace {

// The data item or RENAMES entry an operand names; null for literals,
// temporaries, registers and the rest.
Cobol::DataDescription* dataItem(const Descriptor& operand) {
  if (operand.owned || operand.getDataInfo() == nullptr) return nullptr;
  if (operand.isKindOf(Cobol::DataLevel::classNumber) || operand.isKindOf(Cobol::RenamesRecord::classNumber)) {
    return static_cast<Cobol::DataDescription*>(operand.node);
  }
  return nullptr;
}

// The level-01 or level-77 record that holds the item; a RENAMES entry
// belongs to the record it follows.
Cobol::DataRecord* topRecord(Cobol::DataDescription* item) {
  SyntaxNode* node = item;
  for (SyntaxNode* parent = node->getParent(); parent != nullptr; parent = parent->getParent()) {
    if (!static_cast<Cobol::CobolNode*>(parent)->isKindOf(Cobol::DataLevel::classNumber)) break;
    node = parent;
  }
  auto* record = static_cast<Cobol::CobolNode*>(node);
  return record->isKindOf(Cobol::DataRecord::classNumber) ? static_cast<Cobol::DataRecord*>(record) : nullptr;
}

// Records of the program's own storage have storage of their own, unless
// one redefines the other. The records of one file share its record
// area, and linkage records lie wherever the caller put them.
bool recordsApart(Cobol::DataRecord* a, Cobol::DataRecord* b) {
  auto ownStorage = [](Cobol::DataRecord* record) {
    auto* section = static_cast<Cobol::CobolNode*>(record->getParent());
    return section != nullptr && (section->isKindOf(Cobol::WorkingStorageSection::classNumber) ||
                                  section->isKindOf(Cobol::LocalStorageSection::classNumber));
  };
  auto head = [](Cobol::DataRecord* record) {
    Cobol::DataRecord* redefined = record->getRedefinedRecord();
    return redefined != nullptr ? redefined : record;
  };
  return ownStorage(a) && ownStorage(b) && head(a) != head(b);
}

// An item in a table or a table itself: which occurrence a reference
// means depends on its subscripts, or on the loop that walks the table.
bool inTable(Cobol::DataDescription* item) {
  for (SyntaxNode* node = item; node != nullptr; node = node->getParent()) {
    auto* entry = static_cast<Cobol::CobolNode*>(node);
    if (!entry->isKindOf(Cobol::DataLevel::classNumber)) break;
    if (static_cast<Cobol::DataLevel*>(entry)->getOccurs() != nullptr) return true;
  }
  return false;
}

bool constantSubscript(Cobol::Subscript* subscript, const char*& digits) {
  if (!subscript->isKindOf(Cobol::ExpressionSubscript::classNumber)) return false;
  Cobol::Expression* expression = static_cast<Cobol::ExpressionSubscript*>(subscript)->getExpr();
  if (expression == nullptr || !expression->isKindOf(Cobol::NumericLiteral::classNumber)) return false;
  digits = static_cast<Cobol::NumericLiteral*>(expression)->name;
  return digits != nullptr;
}

// Both references to the item select the same occurrence whatever the
// run does: an item outside tables, or the same literal subscripts.
bool sameOccurrence(Cobol::DataDescription* item, Cobol::Subscripts* a, Cobol::Subscripts* b) {
  if (a == nullptr && b == nullptr) return !inTable(item);
  if (a == nullptr || b == nullptr) return false;
  if (a->getSubscriptsCount() != b->getSubscriptsCount()) return false;
  for (int i = 0; i < a->getSubscriptsCount(); ++i) {
    const char* first = nullptr;
    const char* second = nullptr;
    if (!constantSubscript(a->getSubscripts()[i], first) || !constantSubscript(b->getSubscripts()[i], second) ||
        std::strcmp(first, second) != 0) {
      return false;
    }
  }
  return true;
}

// The bytes a reference without subscripts and reference modification
// covers in its storage block.
struct ByteRange {
  unsigned begin;
  unsigned end;
};

ByteRange rangeOf(Cobol::DataInfo* info) { return {info->offset, info->offset + info->size}; }

// The place of the reference is fixed at compile time.
bool fixedPlace(const Descriptor& operand, Cobol::DataDescription* item) {
  return operand.refmod == nullptr && operand.subscripts == nullptr && !inTable(item);
}

}  // namespace

StorageOverlap storageOverlap(const Descriptor& a, const Descriptor& b) {
  Cobol::DataDescription* first = dataItem(a);
  Cobol::DataDescription* second = dataItem(b);
  if (first == nullptr || second == nullptr) return StorageOverlap::disjoint;
  if (first == second && a.refmod == nullptr && b.refmod == nullptr && sameOccurrence(first, a.subscripts, b.subscripts)) {
    return StorageOverlap::same;
  }
  // Screen fields have a storage block of their own.
  if (first->isKindOf(Cobol::ScreenDescription::classNumber) != second->isKindOf(Cobol::ScreenDescription::classNumber)) {
    return StorageOverlap::disjoint;
  }
  Cobol::DataRecord* firstRecord = topRecord(first);
  Cobol::DataRecord* secondRecord = topRecord(second);
  if (firstRecord == nullptr || secondRecord == nullptr) return StorageOverlap::possible;
  if (firstRecord != secondRecord) {
    return recordsApart(firstRecord, secondRecord) ? StorageOverlap::disjoint : StorageOverlap::possible;
  }
  // Within one record only fixed places can be told apart.
  if (!fixedPlace(a, first) || !fixedPlace(b, second)) return StorageOverlap::possible;
  const ByteRange x = rangeOf(a.getDataInfo());
  const ByteRange y = rangeOf(b.getDataInfo());
  return x.end <= y.begin || y.end <= x.begin ? StorageOverlap::disjoint : StorageOverlap::possible;
}

const char* copyRoutine(const Descriptor& target, const Descriptor& source) {
  return storageOverlap(target, source) == StorageOverlap::disjoint ? "memcpy" : "memmove";
}

Clip* copyBytes(const Descriptor& target, const Descriptor& source, Clip* length) {
  return moveCode::call(copyRoutine(target, source), {target.address(false), source.address(false), length});
}
