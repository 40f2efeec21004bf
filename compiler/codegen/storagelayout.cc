// Data types and storage layout: the C++ type of each item, and where
// each item lies in its storage block. Offsets and group sizes are
// written into the items' DataInfo when a program's declarations are
// generated.

#include <cstdint>

#include "cgen.h"
#include "settings.h"

namespace {

const unsigned signBit = 0x8000;  // pictureMask: the picture has an S

// The type of a native item, aligned or at any address.
struct NativeType {
  // Compared with DataInfo::usage, so each usage may stand in the table once; a second entry for
  // it would never be reached.
  unsigned short usage;
  const char* aligned;
  const char* anyAddress;
};

// Each usage listed here needs its alignment in nativeAlignment too. Without one it would get 1
// there, and cDataType would never see a misplaced item as misaligned.
const NativeType nativeTypes[] = {
    {4, "short", "CobUnalignedShort"},
    {5, "unsigned short", "CobUnalignedUShort"},
    {6, "int", "CobUnalignedInt"},
    {7, "unsigned int", "CobUnalignedUInt"},
    {8, "long long", "CobUnalignedLongLong"},
    {9, "unsigned long long", "CobUnalignedULongLong"},
    {15, "double", "CobUnalignedDouble"},
    {16, "float", "CobUnalignedFloat"},
    {17, "CobIndex", "CobUnalignedInt"},
};

const NativeType* nativeType(unsigned usage) {
  for (const NativeType& type : nativeTypes) {
    if (type.usage == usage) return &type;
  }
  return nullptr;
}

// The size is in bytes and the type name counts bits: stem CobInt with size 4 gives CobInt32.
Text binaryType(const char* stem, unsigned size) {
  Text type(stem);
  type.add(size * 8);
  return type;
}

}  // namespace

// The result is at least 1, also for a null info, because cDataType and roundUp divide by it.
unsigned int nativeAlignment(Cobol::DataInfo* info) {
  if (info == nullptr) return 1;
  switch (info->usage) {
    case 4:
    case 5:
      return 2;
    case 6:
    case 7:
    case 16:
    case 17:
      return 4;
    case 8:
    case 9:
    case 15:
      return 8;
    default:
      return 1;
  }
}

CName* cDataType(Cobol::DataInfo* info, bool anyAddress) {
  const unsigned usage = info->usage;
  if (const NativeType* native = nativeType(usage)) {
    // The layout must have set the offset before this test means anything. Usage 6 at offset 6
    // leaves 6 % 4 = 2 and gets CobUnalignedInt; at offset 8 it gets int.
    const bool misaligned = info->offset % nativeAlignment(info) != 0;
    return new CName(anyAddress || misaligned ? native->anyAddress : native->aligned);
  }
  switch (usage) {
    case 1:
      return new CName(binaryType("CobInt", info->size).getData());
    case 2:
      return new CName("signed char");
    case 3:
      return new CName("unsigned char");
    case 11:
      return new CName(
          binaryType(info->pictureMask & signBit ? "CobInt" : "CobUnt", info->size).getData());
    case 12:
      if (info->category == 3) return new CName("CobAEchar");
      if (info->category == 8) return new CName("CobNEchar");
      return new CName("CobXchar");
    case 13:
      return new CName("CobZchar");
    case 22:
      return new CName("CobPchar");
    default:
      return new CName("CobXchar");
  }
}

CName* cDataType(Cobol::DataInfo* info) { return cDataType(info, false); }

CName* cReturnDataType(Cobol::DataInfo* info) {
  // Indexed by usage - 2, so the order must follow usages 2 to 9.
  static const char* const plainTypes[] = {"signed char",  "unsigned char",     "short",
                                           "unsigned short", "int",             "unsigned int",
                                           "long long",    "unsigned long long"};
  // Indexed by the size in bytes, 0 to 8; null marks a size that has no built-in type of its own.
  static const char* const bySize[] = {nullptr, "char", "short", nullptr, "int",
                                       nullptr, nullptr, nullptr, "long long"};
  const unsigned usage = info != nullptr ? info->usage : 0;
  if (usage >= 2 && usage <= 9) return new CName(plainTypes[usage - 2]);
  if (usage == 1 || usage == 11) {
    // Usage 11 is unsigned unless its picture has an S: size 2 gives "unsigned short" without the
    // sign bit and "short" with it. Usage 1 is signed whatever the picture says.
    Text type(usage == 11 && !(info->pictureMask & signBit) ? "unsigned " : "");
    if (info->size <= 8 && bySize[info->size] != nullptr) type.add(bySize[info->size]);
    return new CName(type.getData());
  }
  if (usage == 15) return new CName("double");
  if (usage == 16) return new CName("float");
  if (usage == 17) return new CName("CobIndex");
  // Only the report is wanted here, so the tree that comes back is deleted at once.
  TreeNode::deleteTree(unimplemented(info, "Clip* cReturnDataType(Cobol::DataInfo*)"));
  return new CName("");
}

// ---------------------------------------------------------------------
// Layout of records and screen items
//
// Sizes and offsets are computed in 64 bits: generated code holds them
// in ints, so an item, a table or a storage area larger than the largest
// int is a generator error at its entry, reported once for the
// innermost entry, never a size that wraps round.

namespace {

// The message in fits spells this number out in decimal, so the two must change together.
const std::uint64_t maxStorageSize = 0x7fffffff;

std::uint64_t roundUp(std::uint64_t value, unsigned multiple) {
  // A value that is already a multiple stays as it is: 16 to a multiple of 8 gives 23 / 8 * 8 =
  // 16, while 13 gives 20 / 8 * 8 = 16. The multiple must not be 0.
  return (value + multiple - 1) / multiple * multiple;
}

// Where a synchronized record puts a sub-item of this usage.
unsigned syncAlignment(Cobol::DataInfo* info) {
  // Binary items go by syncBits rather than by their own size alone: at 16 they all take 2,
  // otherwise 4 up to four bytes and 8 beyond that.
  switch (info->usage) {
    case 1:
    case 11:
      if (syncBits == 16) return 2;
      return info->size > 4 ? 8 : 4;
    case 17:
      return 1;  // indexes are not aligned by SYNC
    default:
      return nativeAlignment(info);
  }
}

std::uint64_t extent(Cobol::DataInfo* info) {
  // The end of the whole table, not of one occurrence: offset 8, size 10 and 5 occurrences give
  // 58. The cast comes before the product so that it cannot wrap in 32 bits. The item must have
  // been through layoutItem, which sets a group's size and an occursCount of at least 1.
  return info->offset + static_cast<std::uint64_t>(info->size) * info->occursCount;
}

// A size or offset for the 32-bit fields of DataInfo; one that does not
// fit has been reported and is held at the largest size.
unsigned stored(std::uint64_t value) {
  return static_cast<unsigned>(value < maxStorageSize ? value : maxStorageSize);
}

// Reports, at node, what takes more than the largest size; false then.
bool fits(const Cobol::CobolNode* node, const Text& what, std::uint64_t size) {
  if (size <= maxStorageSize) return true;
  Text message(what);
  message.add(" takes more than 2147483647 bytes");
  generatorError(node, message.getData());
  return false;
}

bool fits(Cobol::DataLevel* item, std::uint64_t size) {
  Text what("Data item ");
  what.add(item->getName() != nullptr ? item->getName() : "FILLER");
  return fits(item, what, size);
}

void setPointerFlag(Cobol::DataInfo* info) {
  // Depends on the final size, so for a group it must run after the sub-items are placed.
  if (!info->isBinary && !info->isReal && info->size > 1) info->isPointer = 1;
}

Cobol::DataInfo* infoOf(Cobol::DataIdentifier* reference) {
  return reference != nullptr ? getDataInfo(reference) : nullptr;
}

void layoutRenames(Cobol::DataRecord* record) {
  for (Cobol::RenamesRecord* renames : record->getRenames()) {
    Cobol::DataInfo* first = infoOf(renames->getFrom());
    Cobol::DataInfo* last = infoOf(renames->getThru());
    if (first == nullptr || last == nullptr) continue;
    Cobol::DataInfo* info = renames->getDataInfo();
    if (info == nullptr) {
      info = renames->setDataInfo(new Cobol::DataInfo);
      info->usage = 12;
      info->occursCount = 1;
    }
    info->offset = first->offset;
    // The renamed range runs from the start of the first item to the end of the last. With the
    // first at offset 4 and the last at offset 10 with size 6, end is 16 and the size 12.
    const std::uint64_t end = static_cast<std::uint64_t>(last->offset) + last->size;
    // The values are unsigned, so a last item that ends before the first one starts must give 0
    // here instead of a huge difference.
    info->size = end > first->offset ? stored(end - first->offset) : 0;
    info->category = 2;
    info->isPointer = 1;
  }
}

// Declared ahead because layoutItem and layoutSubItems call each other, one level of the record at
// a time.
bool layoutItem(Cobol::DataLevel* item, bool screen);

// Places the sub-items from the item's offset on and sets a group's size;
// false when an entry was too large (then reported).
bool layoutSubItems(Cobol::DataLevel* item, bool screen) {
  Cobol::DataInfo* info = item->getDataInfo();
  // The flag is that of the enclosing record and governs its direct sub-items; a nested group is
  // laid out by its own flag.
  const bool synchronized = !screen && item->isKindOf(Cobol::DataRecord::classNumber) &&
                            static_cast<Cobol::DataRecord*>(item)->getSynchronized();
  // Positions count from the start of the storage block, not of the group, so rounding them up
  // aligns the item within the block.
  std::uint64_t position = info->offset;
  for (Cobol::DataLevel* sub : item->getSubRecords()) {
    Cobol::DataInfo* subInfo = sub->getDataInfo();
    if (subInfo == nullptr) continue;
    Cobol::DataRecord* redefined =
        !screen && sub->isKindOf(Cobol::DataRecord::classNumber)
            ? static_cast<Cobol::DataRecord*>(sub)->getRedefinedRecord()
            : nullptr;
    // A redefining item goes back to the place of the one it redefines, which must have been
    // placed already. The position moves on only if the new item is longer: 12 bytes over 10 bytes
    // at offset 0 put the next item at 12.
    if (redefined != nullptr && redefined->getDataInfo() != nullptr) {
      subInfo->offset = redefined->getDataInfo()->offset;
    } else {
      if (synchronized) position = roundUp(position, syncAlignment(subInfo));
      subInfo->offset = stored(position);
    }
    // The sub-item's offset has to be set before this call, since its own sub-items are placed
    // from there.
    if (!layoutItem(sub, screen)) return false;
    if (extent(subInfo) > position) position = extent(subInfo);
  }
  // An elementary item keeps the size it came with; only a group's size is derived from its
  // contents.
  if (item->getSubRecords().empty()) return true;
  // Checked before stored cuts the value down, or the excess would no longer show.
  if (!fits(item, position - info->offset)) return false;
  info->size = stored(position - info->offset);
  return true;
}

bool layoutItem(Cobol::DataLevel* item, bool screen) {
  Cobol::DataInfo* info = item->getDataInfo();
  if (info == nullptr) return true;
  // With a count of 0, extent would equal the offset and the next item would be placed on top of
  // this one.
  if (info->occursCount == 0) info->occursCount = 1;
  if (!layoutSubItems(item, screen)) return false;
  // A table whole.
  if (!fits(item, static_cast<std::uint64_t>(info->size) * info->occursCount)) return false;
  setPointerFlag(info);
  // Screen items end here, because the cast below holds only for data records.
  if (screen) return true;
  auto* record = static_cast<Cobol::DataRecord*>(item);
  // An EXTERNAL record is flagged even where setPointerFlag passes it over, as with a single byte
  // or a binary item.
  if (record->getLevel() == 1 && record->getExternal()) info->isPointer = 1;
  // Comes last because the renamed items need their final offsets and sizes.
  layoutRenames(record);
  return true;
}

}  // namespace

// Lays out from the offset already in the record's DataInfo, so the caller must set that first.
bool prepare(Cobol::DataRecord* record) { return layoutItem(record, false); }

bool prepare(Cobol::ScreenDescription* screen) { return layoutItem(screen, true); }

// ---------------------------------------------------------------------
// Layout of the data division

namespace {

bool isRedefinedOrRedefines(Cobol::DataRecord* record) {
  return record->getRedefinedRecord() != nullptr || !record->getRedefiningRecords().empty();
}

bool isExternalStorage(Cobol::DataRecord* record) {
  if (record->getExternal()) return true;
  // A record that redefines an EXTERNAL one lies in the same outside block, so it counts as
  // external itself.
  Cobol::DataRecord* redefined = record->getRedefinedRecord();
  return redefined != nullptr && redefined->getExternal();
}

// The size of the common working-storage area; false in fitting when a
// record or the area is too large (then reported).
std::uint64_t layoutWorkingStorage(Cobol::WorkingStorageSection* section, bool recursive,
                                   bool& fitting) {
  std::uint64_t size = 0;
  if (section == nullptr) return size;
  for (Cobol::DataRecord* record : section->getRecords()) {
    Cobol::DataInfo* info = record->getDataInfo();
    if (info == nullptr) continue;
    // EXTERNAL storage is the runtime's block, never a member.
    if (splitWorkingStorage && !isExternalStorage(record) &&
        (recursive || !isRedefinedOrRedefines(record))) {
      // A record with a member of its own starts at 0 there and adds nothing to the common area.
      info->hasOwnWs = 1;
      info->offset = 0;
      if (!prepare(record)) fitting = false;
      continue;
    }
    info->hasOwnWs = 0;
    Cobol::DataRecord* redefined = record->getRedefinedRecord();
    if (record->getExternal()) {
      info->offset = 0;
    } else if (redefined != nullptr && redefined->getDataInfo() != nullptr) {
      // Redefining records share the offset and lengthen the area only where they reach past its
      // present end.
      info->offset = redefined->getDataInfo()->offset;
    } else {
      info->offset = stored(size);
    }
    // The loop goes on after a failure, so that later records still get their offsets and their
    // own errors.
    if (!prepare(record)) fitting = false;
    if (isExternalStorage(record)) continue;
    if (extent(info) > size) size = extent(info);
    // Each record starts at a multiple of 8, matching the alignas (8) of the generated area: 13
    // bytes at offset 0 put the next record at 16.
    size = roundUp(size, 8);
    // Once something has failed, the area is not reported again for every record that follows.
    if (fitting && !fits(record, Text("Working storage"), size)) fitting = false;
  }
  return size;
}

void layoutLinkage(Cobol::LinkageSection* section) {
  if (section == nullptr) return;
  for (Cobol::DataRecord* record : section->getRecords()) {
    Cobol::DataInfo* info = record->getDataInfo();
    if (info == nullptr) continue;
    Cobol::DataRecord* redefined = record->getRedefinedRecord();
    // Every linkage record is addressed from its own start, so none is placed behind another.
    info->offset = redefined != nullptr && redefined->getDataInfo() != nullptr
                       ? redefined->getDataInfo()->offset
                       : 0;
    prepare(record);
  }
}

void layoutScreens(Cobol::ScreenSection* section) {
  if (section == nullptr) return;
  std::uint64_t size = 0;
  bool fitting = true;
  for (Cobol::ScreenDescription* screen : section->getRecords()) {
    Cobol::DataInfo* info = screen->getDataInfo();
    if (info == nullptr) continue;
    // In this mode size stays 0, the section's size becomes 0, and the storage definitions then
    // write no scr_ area.
    if (splitWorkingStorage) {
      info->hasOwnWs = 1;
      info->offset = 0;
      prepare(screen);
      continue;
    }
    info->offset = stored(size);
    if (!prepare(screen)) fitting = false;
    if (extent(info) > size) size = extent(info);
    size = roundUp(size, 8);
    if (fitting && !fits(screen, Text("The screen section"), size)) fitting = false;
  }
  section->setSize(stored(size));
}

void layoutFiles(Cobol::FileSection* section) {
  if (section == nullptr) return;
  for (Cobol::FileDescription* file : section->getFiles()) {
    std::uint64_t size = 0;
    for (Cobol::DataRecord* record : file->getRecords()) {
      Cobol::DataInfo* info = record->getDataInfo();
      if (info == nullptr) continue;
      // All records of a file begin at 0 and overlay one another, so the area is as long as the
      // longest.
      info->offset = 0;
      prepare(record);
      if (extent(info) > size) size = extent(info);
    }
    if (Cobol::Record* clause = file->getRecord()) {
      // The RECORD clause can enlarge the area but never shrink it: with records of 80 bytes, a
      // clause of 100 gives 100 and a clause of 60 leaves 80.
      if (clause->getToSize() > size) size = clause->getToSize();
      if (clause->getSize() > size) size = clause->getSize();
    }
    Text what("The record area of ");
    const Cobol::SelectIdentifier* select = file->getSelect();
    what.add(select != nullptr && select->getName() != nullptr ? select->getName() : "?");
    fits(file, what, size);
    file->setSize(stored(size));
  }
}

// The index cells after the common working storage.
std::uint64_t placeIndexes(Cobol::DataDivision* division, std::uint64_t size) {
  // The walk covers the whole division, so indexes of tables outside working storage get their
  // cells here as well.
  for (SyntaxNode* node = division->getNextDeepLimited(division); node != nullptr;
       node = node->getNextDeepLimited(division)) {
    auto* index = static_cast<Cobol::CobolNode*>(node);
    if (!index->isKindOf(Cobol::Index::classNumber)) continue;
    static_cast<Cobol::Index*>(index)->setOffset(stored(size));
    // Cells take 4 bytes each. The size comes in as a multiple of 8, so they are aligned: from 16,
    // two indexes go to 16 and 20 and the result is 24.
    size += 4;
  }
  return size;
}

}  // namespace

void prepare(Cobol::DataDivision* division, bool recursive) {
  if (division == nullptr) return;
  nameDataDivision(division);
  bool fitting = true;
  // Must come before placeIndexes, which appends its cells at the size returned here.
  std::uint64_t size = layoutWorkingStorage(division->getWorkingStorage(), recursive, fitting);
  layoutLinkage(division->getLinkage());
  layoutScreens(division->getScreen());
  layoutFiles(division->getFile());
  // With split storage each index is a CobIndex member of its own and needs no cell.
  if (!splitWorkingStorage) size = placeIndexes(division, size);
  // The index cells may be what passes the largest size.
  if (fitting) fits(division, Text("Working storage"), size);
  if (size > 0) {
    // Indexes can need room in a program that has no working storage; the section is made to carry
    // the size from which the ws_ area is defined.
    if (division->getWorkingStorage() == nullptr) {
      division->setWorkingStorage(new Cobol::WorkingStorageSection);
    }
    division->getWorkingStorage()->setSize(stored(size));
  }
}

unsigned int setSubscriptCount(Cobol::DataLevel* item) {
  unsigned count = 0;
  // Counts the item's own OCCURS and those of the groups around it, up to the first parent that is
  // no data level. A table inside a table gives 2.
  for (SyntaxNode* node = item; node != nullptr; node = node->getParent()) {
    auto* level = static_cast<Cobol::CobolNode*>(node);
    if (!level->isKindOf(Cobol::DataLevel::classNumber)) break;
    if (static_cast<Cobol::DataLevel*>(level)->getOccurs() != nullptr) ++count;
  }
  if (item->getDataInfo() != nullptr) item->getDataInfo()->subscriptCount = count;
  return count;
}

int getDecimalCount(Cobol::CobolNode* node) {
  if (node != nullptr) {
    if (node->isKindOf(Cobol::DataLevel::classNumber)) {
      Cobol::DataInfo* info = static_cast<Cobol::DataLevel*>(node)->getDataInfo();
      return info != nullptr ? info->decimals : 0;
    }
    if (node->isKindOf(Cobol::DataIdentifier::classNumber)) {
      // A reference has the decimals of the item it names; if it names none, the null ends in the
      // report below and gives 0.
      return getDecimalCount(static_cast<Cobol::DataIdentifier*>(node)->getRef());
    }
    if (node->isKindOf(Cobol::Result::classNumber)) {
      return getDecimalCount(static_cast<Cobol::Result*>(node)->getId());
    }
  }
  TreeNode::deleteTree(unimplemented(node, "int getDecimalCount(Cobol::CobolNode*)"));
  return 0;
}

int digitCount(long long value) {
  // Negating in unsigned arithmetic also works for the smallest long long, whose magnitude no long
  // long can hold.
  unsigned long long magnitude =
      value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  // Starts at 1 so that 0 counts as one digit. The sign is not counted: -250 goes 250, 25, 2 and
  // gives 3.
  int digits = 1;
  while (magnitude >= 10) {
    magnitude /= 10;
    ++digits;
  }
  return digits;
}

// The cast selects the long long overload; without it the function would call itself without end.
int digitCount(int value) { return digitCount(static_cast<long long>(value)); }

bool hasScalingPositions(const Cobol::DataInfo* info) {
  // True when the decimal point lies outside the digits: right of the last one for negative
  // decimals, left of the first when decimals exceed digits. Digits 2 with decimals 4 is true,
  // digits 4 with decimals 2 is not.
  return info->decimals < 0 || info->decimals > info->digits;
}
