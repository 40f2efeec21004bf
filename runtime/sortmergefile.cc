// The sort work file. Each record lives in a slot of record size + 4
// bytes at record number x slot size: a little-endian 32-bit word with
// the released length, then the record, zero-filled to the record size.
#include "sortmergefile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <stdexcept>

#include "fieldtypes.h"
#include "sidi.h"

namespace {

constexpr int lengthWordSize = 4;

unsigned slotLength(unsigned char const* slot) {
  return slot[0] | slot[1] << 8 | slot[2] << 16 | static_cast<unsigned>(slot[3]) << 24;
}

void setSlotLength(unsigned char* slot, unsigned length) {
  slot[0] = static_cast<unsigned char>(length);
  slot[1] = static_cast<unsigned char>(length >> 8);
  slot[2] = static_cast<unsigned char>(length >> 16);
  slot[3] = static_cast<unsigned char>(length >> 24);
}

// A failed read or write of the work file would lose records: it ends
// the program, naming the record.
[[noreturn]] void workFileFailure(char const* what, unsigned record) {
  char message[64];
  std::snprintf(message, sizeof message, "Error %s sort-file at %u", what, record);
  sortFailure(message);
}

// Grows a vector; running out of memory ends the program.
template <typename T>
void resizeOrFail(std::vector<T>& array, size_t size, char const* message) {
  try {
    array.resize(size);
  } catch (std::bad_alloc const&) {
    sortFailure(message);
  } catch (std::length_error const&) {
    sortFailure(message);
  }
}

char const* const outOfMemory = "Out of memory for sort";

// The directory of the work file: $TMPDIR, else the system's.
std::string temporaryDirectory() {
  char const* directory = getenv("TMPDIR");
  if (directory == nullptr || *directory == '\0') directory = P_tmpdir;
  return directory;
}

// -1, 0 or 1 for two binary keys of the given length, of the type of
// that size; keys of other lengths take no part.
template <typename Binary1, typename Binary2, typename Binary4, typename Binary8>
int binarySign(int length, unsigned char const* a, unsigned char const* b) {
  switch (length) {
    case 1: return getSign<Binary1>(a, b);
    case 2: return getSign<Binary2>(a, b);
    case 4: return getSign<Binary4>(a, b);
    case 8: return getSign<Binary8>(a, b);
    default: return 0;
  }
}

// -1, 0 or 1 for two packed or zoned keys, by the values they hold.
template <typename Field>
int decimalSign(unsigned char const* a, unsigned char const* b, unsigned attributes) {
  SIDI first(reinterpret_cast<Field const*>(a), static_cast<int>(attributes));
  SIDI second(reinterpret_cast<Field const*>(b), static_cast<int>(attributes));
  if (first < second) return -1;
  return first > second ? 1 : 0;
}

}  // namespace

void sortFailure(char const* message) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message);
  std::exit(1);
}

// ---------------------------------------------------------------------
// Creation and release.

SortMergeFile::SortMergeFile(char const* name, int recordSize)
    : SortMergeFile(std::string(name), recordSize) {}

SortMergeFile::SortMergeFile(std::string const& name, int recordSize)
    : mFd(-1),
      mSlotSize(0),
      mReturnPosition(0),
      mRecordCount(0),
      mAtEnd(true),
      mWorkingBuffer(nullptr),
      mCache(),
      mCacheHead(nullptr),
      mMappedSlots(nullptr),
      mMappedCount(0) {
  mName = name;
  mRecordSize = std::max(recordSize, 0);
  initialise();
}

SortMergeFile::~SortMergeFile() { release(); }

void SortMergeFile::initialise() {
  mSlotSize = mRecordSize + lengthWordSize;

  // The working buffer has storage of its own: the cache keeps the
  // records that comparisons read while slots are assembled.
  resizeOrFail(mStorage, static_cast<size_t>(cacheSize + 1) * mSlotSize, outOfMemory);
  mWorkingBuffer = mStorage.data();
  for (int i = 0; i < cacheSize; ++i) {
    mCache[i].buffer = mStorage.data() + static_cast<size_t>(i + 1) * mSlotSize;
    mCache[i].record = noRecord;
    mCache[i].next = i + 1 < cacheSize ? &mCache[i + 1] : nullptr;
  }
  mCacheHead = &mCache[0];

  // A name of its own that nobody can guess, readable by its owner only,
  // and gone from the directory at once: the file disappears with its
  // descriptor.
  std::string pattern = temporaryDirectory() + "/sortworkXXXXXX";
  mFd = mkostemp(&pattern[0], O_CLOEXEC);
  if (mFd < 0) {
    std::cout.flush();
    std::fflush(stdout);
    std::perror("Could not open temp file for sort");
    std::exit(1);
  }
  unlink(pattern.c_str());
}

void SortMergeFile::release() {
  unmapSlots();
  if (mFd >= 0) ::close(mFd);
  mFd = -1;
  std::vector<unsigned char>().swap(mStorage);
  mWorkingBuffer = nullptr;
  for (CacheEntry& entry : mCache) {
    entry.buffer = nullptr;
    entry.record = noRecord;
  }
  mCacheHead = nullptr;
  std::vector<SortKey>().swap(mKeys);
  std::vector<unsigned>().swap(mOrder);
  std::vector<CobolFile*>().swap(mInputs);
  mRecordCount = 0;
  mReturnPosition = 0;
}

bool SortMergeFile::close(int) {
  release();
  return true;
}

void SortMergeFile::addKey(int offset, int length, int type, unsigned attributes, bool descending) {
  try {
    mKeys.push_back(SortKey{offset, length, type, attributes, descending});
  } catch (std::bad_alloc const&) {
    sortFailure(outOfMemory);
  }
}

void SortMergeFile::addFile(CobolFile* file) {
  try {
    mInputs.push_back(file);
  } catch (std::bad_alloc const&) {
    sortFailure("Out of memory in sort");
  }
}

// ---------------------------------------------------------------------
// Slots of the work file.

void SortMergeFile::appendSlot() {
  // A new slot lies beyond the map.
  unmapSlots();
  // Reading records for comparisons moves the file position.
  off_t end = static_cast<off_t>(mRecordCount) * mSlotSize;
  if (!mAtEnd && lseek(mFd, end, SEEK_SET) != end) workFileFailure("writing", mRecordCount);
  mAtEnd = true;
  if (secureWrite(mFd, mWorkingBuffer, mSlotSize) != 0) workFileFailure("writing", mRecordCount);
  ++mRecordCount;
}

void SortMergeFile::readSlot(unsigned record, unsigned char* buffer) {
  if (record < mMappedCount) {
    std::memcpy(buffer, mMappedSlots + static_cast<size_t>(record) * mSlotSize, mSlotSize);
    return;
  }
  off_t position = static_cast<off_t>(record) * mSlotSize;
  mAtEnd = false;
  if (lseek(mFd, position, SEEK_SET) != position || secureRead(mFd, buffer, mSlotSize) != 0)
    workFileFailure("reading", record);
}

unsigned char const* SortMergeFile::getBuffer(unsigned record) {
  if (record < mMappedCount) return mMappedSlots + static_cast<size_t>(record) * mSlotSize;
  if (mCacheHead->record == record) return mCacheHead->buffer;

  // Find the entry, or take the least recently used one (the last), and
  // move it to the front.
  CacheEntry* previous = mCacheHead;
  CacheEntry* entry = previous->next;
  while (entry->record != record && entry->next != nullptr) {
    previous = entry;
    entry = entry->next;
  }
  if (entry->record != record) {
    readSlot(record, entry->buffer);
    entry->record = record;
  }
  previous->next = entry->next;
  entry->next = mCacheHead;
  mCacheHead = entry;
  return entry->buffer;
}

// Ordering reads records in no particular order: through the cache
// alone nearly every comparison costs a seek and a read. A map of the
// finished slots serves them from memory; when the system gives none the
// cache does the work as before.
void SortMergeFile::mapSlots() {
  unmapSlots();
  size_t length = static_cast<size_t>(mRecordCount) * mSlotSize;
  if (mFd < 0 || length == 0) return;
  void* map = mmap(nullptr, length, PROT_READ, MAP_SHARED, mFd, 0);
  if (map == MAP_FAILED) return;
  madvise(map, length, MADV_WILLNEED);
  mMappedSlots = static_cast<unsigned char const*>(map);
  mMappedCount = mRecordCount;
}

void SortMergeFile::unmapSlots() {
  if (mMappedSlots == nullptr) return;
  munmap(const_cast<unsigned char*>(mMappedSlots), static_cast<size_t>(mMappedCount) * mSlotSize);
  mMappedSlots = nullptr;
  mMappedCount = 0;
}

// ---------------------------------------------------------------------
// RELEASE and RETURN.

void SortMergeFile::write(int, void const* area, int length) {
  CobolFile::resetStatus();
  // After close nothing is kept: the file is no longer open for output.
  if (mFd < 0) return CobolFile::setStatus(8, '4', '8');
  unsigned size = static_cast<unsigned>(std::min(std::max(length, 0), mRecordSize));
  setSlotLength(mWorkingBuffer, size);
  if (size > 0) std::memcpy(mWorkingBuffer + lengthWordSize, area, size);
  std::memset(mWorkingBuffer + lengthWordSize + size, 0, mRecordSize - size);
  appendSlot();
}

void SortMergeFile::read(int, void* area, int length) {
  CobolFile::resetStatus();
  // Only records that a SORT or MERGE has ordered are returned; one
  // released after it has no place in the order.
  if (mReturnPosition >= mOrder.size()) return CobolFile::setStatus(CobolFile::atEnd, '1', '0');
  readSlot(mOrder[mReturnPosition], mWorkingBuffer);
  ++mReturnPosition;
  unsigned size = std::min(slotLength(mWorkingBuffer), static_cast<unsigned>(mRecordSize));
  std::memcpy(area, mWorkingBuffer + lengthWordSize,
              std::min(static_cast<unsigned>(std::max(length, 0)), size));
  mLastRecordSize = static_cast<int>(size);
}

// ---------------------------------------------------------------------
// SORT, MERGE and GIVING.

void SortMergeFile::readInput(CobolFile* file) {
  for (;;) {
    file->read(CobolFile::readNormal, mWorkingBuffer + lengthWordSize, mRecordSize);
    if (CobolFile::getException() != 0) return;
    int size = std::min(std::max(file->getLastRecordSize(), 0), mRecordSize);
    setSlotLength(mWorkingBuffer, static_cast<unsigned>(size));
    // A short record must not carry the bytes of the one before.
    std::memset(mWorkingBuffer + lengthWordSize + size, 0, mRecordSize - size);
    appendSlot();
  }
}

void SortMergeFile::sort(bool) {
  for (CobolFile* file : mInputs) readInput(file);
  mapSlots();
  mReturnPosition = 0;
  resizeOrFail(mOrder, mRecordCount, outOfMemory);
  for (unsigned i = 0; i < mRecordCount; ++i) mOrder[i] = i;
  SortMerger(this).sort(mOrder.data(), mRecordCount);
}

void SortMergeFile::merge() {
  for (CobolFile* file : mInputs) {
    unsigned prefix = mRecordCount;
    readInput(file);
    if (mRecordCount == prefix) continue;
    mapSlots();
    resizeOrFail(mOrder, mRecordCount, outOfMemory);
    for (unsigned i = prefix; i < mRecordCount; ++i) mOrder[i] = i;
    SortMerger(this).merge(mOrder.data(), prefix, mRecordCount);
  }
}

void SortMergeFile::getResult(CobolFile* file) {
  mReturnPosition = 0;
  for (unsigned record : mOrder) {
    readSlot(record, mWorkingBuffer);
    int size = static_cast<int>(std::min(slotLength(mWorkingBuffer), static_cast<unsigned>(mRecordSize)));
    file->write(CobolFile::writeNormal, mWorkingBuffer + lengthWordSize, size);
  }
}

// ---------------------------------------------------------------------
// Comparison.

int SortMergeFile::compareKey(SortKey const& key, unsigned char const* a, unsigned char const* b) {
  switch (key.type) {
    case keyChar: {
      int c = std::memcmp(a, b, key.length);
      return c < 0 ? -1 : c > 0;
    }
    case keySignedBinary: return binarySign<CobInt8, CobInt16, CobInt32, CobInt64>(key.length, a, b);
    case keyUnsignedBinary: return binarySign<CobUnt8, CobUnt16, CobUnt32, CobUnt64>(key.length, a, b);
    case keyPacked: return decimalSign<CobPchar>(a, b, key.attributes);
    case keyZoned: return decimalSign<CobZchar>(a, b, key.attributes);
    default: return 0;
  }
}

bool SortMergeFile::lt(unsigned a, unsigned b) {
  // Record a stays cached while b is fetched: only the least recently
  // used entry is replaced.
  unsigned char const* first = getBuffer(a) + lengthWordSize;
  unsigned char const* second = getBuffer(b) + lengthWordSize;
  for (SortKey const& key : mKeys) {
    int c = compareKey(key, first + key.offset, second + key.offset);
    if (c != 0) return key.descending ? c > 0 : c < 0;
  }
  return a < b;
}

// ---------------------------------------------------------------------
// SortMerger.

void SortMerger::sort(unsigned* order, unsigned count) {
  if (count < 2) return;
  std::vector<unsigned> scratch;
  resizeOrFail(scratch, count, outOfMemory);
  sort1(order, scratch.data(), count);
}

void SortMerger::sort1(unsigned* order, unsigned* scratch, unsigned count) {
  if (count < 2) return;
  unsigned half = count / 2;
  sort1(order, scratch, half);
  sort1(order + half, scratch + half, count - half);
  // Halves that already follow each other need no merge.
  if (!mFile->lt(order[half], order[half - 1])) return;
  std::copy(order, order + count, scratch);
  merge1(order, scratch, half, scratch + half, count - half);
}

void SortMerger::merge(unsigned* order, unsigned prefix, unsigned count) {
  if (prefix == 0 || count <= 1 || prefix >= count) return;
  std::vector<unsigned> scratch;
  resizeOrFail(scratch, count, outOfMemory);
  std::copy(order, order + count, scratch.data());
  merge1(order, scratch.data(), prefix, scratch.data() + prefix, count - prefix);
}

void SortMerger::merge1(unsigned* destination, unsigned const* left, unsigned leftCount,
                        unsigned const* right, unsigned rightCount) {
  unsigned const* leftEnd = left + leftCount;
  unsigned const* rightEnd = right + rightCount;
  while (left != leftEnd && right != rightEnd) {
    if (mFile->lt(*right, *left))
      *destination++ = *right++;
    else
      *destination++ = *left++;
  }
  destination = std::copy(left, leftEnd, destination);
  std::copy(right, rightEnd, destination);
}
