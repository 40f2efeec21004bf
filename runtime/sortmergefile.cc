// The sort work file. Each record lives in a slot of record size + 4
// bytes at record number x slot size: a little-endian 32-bit word with
// the record's length, then the record, filled to the record size with
// zeros after a RELEASE and with spaces after a USING file's READ.
#include "sortmergefile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

#include "fileerror.h"
#include "radixsort.h"
#include "sortkeyform.h"
#include "tostring.h"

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

// Grows a vector; false when memory runs short.
template <typename T>
bool tryResize(std::vector<T>& array, size_t size) {
  try {
    array.resize(size);
    return true;
  } catch (std::bad_alloc const&) {
  } catch (std::length_error const&) {
  }
  return false;
}

// Grows a vector; running out of memory ends the program.
template <typename T>
void resizeOrFail(std::vector<T>& array, size_t size, char const* message) {
  if (!tryResize(array, size)) sortFailure(message);
}

char const* const outOfMemory = "Out of memory for sort";

// The directory of the work file: $TMPDIR, else the system's.
std::string temporaryDirectory() {
  char const* directory = getenv("TMPDIR");
  if (directory == nullptr || *directory == '\0') directory = P_tmpdir;
  return directory;
}

// Slots are written to the work file this many bytes at a time, at
// least one slot.
constexpr size_t writeBufferBytes = 256 * 1024;

// Bytes of a record number after its key form.
constexpr int recordNumberSize = sizeof(unsigned);

}  // namespace

void sortFailure(char const* message) { endRunWithFileError(std::string(message) + "\n"); }

// ---------------------------------------------------------------------
// Creation and release.

SortWorkFile::SortWorkFile(std::string const& name, int recordSize, RecordForm form)
    : mFd(-1),
      mSlotSize(0),
      mReturnPosition(0),
      mRecordCount(0),
      mAtEnd(true),
      mWorkingBuffer(nullptr),
      mCache(),
      mCacheHead(nullptr),
      mForm(form),
      mMappedSlots(nullptr),
      mMappedCount(0),
      mBufferedSlots(0),
      mBufferCapacity(0),
      mFormsPrepared(false),
      mOrdered(false) {
  mName = name;
  mRecordSize = std::max(recordSize, 0);
  initialise();
}

SortWorkFile::~SortWorkFile() { release(); }

// ---------------------------------------------------------------------
// The handle of generated code: each call goes on to the work file.

SortMergeFile::SortMergeFile(char const* name, int recordSize, RecordForm form)
    : mWork(new SortWorkFile(name, recordSize, form)) {}

SortMergeFile::SortMergeFile(char const* name, int nameLength, int recordSize, RecordForm form)
    : mWork(new SortWorkFile(toString(name, nameLength), recordSize, form)) {}

SortMergeFile::~SortMergeFile() { delete mWork; }

void SortMergeFile::addKey(int offset, int length, int type, unsigned attributes, bool descending) {
  mWork->addKey(offset, length, type, attributes, descending);
}

void SortMergeFile::addFile(CobolFile* file, int recordSize, RecordForm form) {
  mWork->addFile(file, recordSize, form);
}

void SortMergeFile::write(int mode, void const* area, int length) { mWork->write(mode, area, length); }

void SortMergeFile::read(int mode, void* area, int length) { mWork->read(mode, area, length); }

int SortMergeFile::getLastRecordSize() const { return mWork->getLastRecordSize(); }

void SortMergeFile::sort(bool duplicatesInOrder) { mWork->sort(duplicatesInOrder); }

void SortMergeFile::merge() { mWork->merge(); }

bool SortMergeFile::inputFailed(CobolFile* file) { return mWork->inputFailed(file); }

void SortMergeFile::getResult(CobolFile* file, int recordSize, RecordForm form, CobolSelect const* unhandledSelect,
                              char const* statement, int useModes) {
  mWork->getResult(file, recordSize, form, unhandledSelect, statement, useModes);
}

bool SortMergeFile::outputFailed(CobolFile* file) { return mWork->outputFailed(file); }

void SortWorkFile::initialise() {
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
  mBufferCapacity = static_cast<unsigned>(std::max<size_t>(1, writeBufferBytes / mSlotSize));
  resizeOrFail(mWriteBuffer, static_cast<size_t>(mBufferCapacity) * mSlotSize, outOfMemory);

  // A name of its own that nobody can guess, readable by its owner only,
  // and gone from the directory at once: the file disappears with its
  // descriptor.
  std::string pattern = temporaryDirectory() + "/sortworkXXXXXX";
  mFd = mkostemp(&pattern[0], O_CLOEXEC);
  if (mFd < 0) sortFailure(("Could not open temp file for sort: " + std::string(std::strerror(errno))).c_str());
  unlink(pattern.c_str());
}

void SortWorkFile::release() {
  unmapSlots();
  if (mFd >= 0) ::close(mFd);
  mFd = -1;
  std::vector<unsigned char>().swap(mStorage);
  std::vector<unsigned char>().swap(mWriteBuffer);
  mBufferedSlots = 0;
  mWorkingBuffer = nullptr;
  for (CacheEntry& entry : mCache) {
    entry.buffer = nullptr;
    entry.record = noRecord;
  }
  mCacheHead = nullptr;
  std::vector<SortKey>().swap(mKeys);
  std::vector<unsigned>().swap(mOrder);
  std::vector<Input>().swap(mInputs);
  dropForms();
  mRecordCount = 0;
  mReturnPosition = 0;
}

bool SortWorkFile::close(int) {
  release();
  return true;
}

void SortWorkFile::addKey(int offset, int length, int type, unsigned attributes, bool descending) {
  try {
    mKeys.push_back(SortKey{offset, length, type, attributes, descending});
  } catch (std::bad_alloc const&) {
    sortFailure(outOfMemory);
  }
  // Forms made before this key would leave it out.
  if (mRecordCount > 0) dropForms();
}

void SortWorkFile::addFile(CobolFile* file, int recordSize, RecordForm form) {
  try {
    mInputs.push_back(Input{file, recordSize, form});
  } catch (std::bad_alloc const&) {
    sortFailure("Out of memory in sort");
  }
  if (!file->isOpen()) mInputFailure.note(file);
}

// ---------------------------------------------------------------------
// Key forms.

void SortWorkFile::prepareForms() {
  mFormsPrepared = true;
  std::vector<SortKeyField> fields;
  for (SortKey const& key : mKeys)
    fields.push_back(SortKeyField{key.offset, key.length, key.type, key.attributes, key.descending});
  mKeyForm.reset(new SortKeyForm);
  if (!mKeyForm->prepare(fields)) mKeyForm.reset();
}

void SortWorkFile::dropForms() {
  mKeyForm.reset();
  std::vector<unsigned char>().swap(mForms);
  mFormsPrepared = true;
}

bool SortWorkFile::formsComplete() const {
  return mKeyForm != nullptr &&
         mForms.size() == static_cast<size_t>(mRecordCount) * (mKeyForm->size() + recordNumberSize);
}

// ---------------------------------------------------------------------
// Slots of the work file.

unsigned char* SortWorkFile::nextSlot() {
  if (mBufferedSlots == mBufferCapacity) flushSlots();
  return mWriteBuffer.data() + static_cast<size_t>(mBufferedSlots) * mSlotSize;
}

void SortWorkFile::commitSlot(unsigned char const* slot) {
  if (!mFormsPrepared) prepareForms();
  if (mKeyForm != nullptr) {
    size_t stride = mKeyForm->size() + recordNumberSize;
    size_t at = mForms.size();
    if (tryResize(mForms, at + stride)) {
      mKeyForm->write(slot + lengthWordSize, &mForms[at]);
      std::memcpy(&mForms[at + mKeyForm->size()], &mRecordCount, recordNumberSize);
    } else {
      dropForms();
    }
  }
  ++mBufferedSlots;
  ++mRecordCount;
}

void SortWorkFile::flushSlots() {
  if (mBufferedSlots == 0) return;
  // A new slot lies beyond the map.
  unmapSlots();
  unsigned first = mRecordCount - mBufferedSlots;
  // Reading records for comparisons moves the file position.
  off_t end = static_cast<off_t>(first) * mSlotSize;
  if (!mAtEnd && lseek(mFd, end, SEEK_SET) != end) workFileFailure("writing", first);
  mAtEnd = true;
  if (secureWrite(mFd, mWriteBuffer.data(), static_cast<int>(mBufferedSlots) * mSlotSize) != 0) {
    // The first record that did not reach the file whole.
    off_t reached = lseek(mFd, 0, SEEK_CUR);
    unsigned record = reached >= end ? static_cast<unsigned>(reached / mSlotSize) : first;
    workFileFailure("writing", record);
  }
  mBufferedSlots = 0;
}

void SortWorkFile::readSlot(unsigned record, unsigned char* buffer) {
  if (record < mMappedCount) {
    std::memcpy(buffer, mMappedSlots + static_cast<size_t>(record) * mSlotSize, mSlotSize);
    return;
  }
  unsigned firstBuffered = mRecordCount - mBufferedSlots;
  if (record >= firstBuffered && record < mRecordCount) {
    std::memcpy(buffer, mWriteBuffer.data() + static_cast<size_t>(record - firstBuffered) * mSlotSize, mSlotSize);
    return;
  }
  off_t position = static_cast<off_t>(record) * mSlotSize;
  mAtEnd = false;
  if (lseek(mFd, position, SEEK_SET) != position || secureRead(mFd, buffer, mSlotSize) != 0)
    workFileFailure("reading", record);
}

unsigned char const* SortWorkFile::slotOf(unsigned record) {
  if (record < mMappedCount) return mMappedSlots + static_cast<size_t>(record) * mSlotSize;
  readSlot(record, mWorkingBuffer);
  return mWorkingBuffer;
}

unsigned char const* SortWorkFile::getBuffer(unsigned record) {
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

// Ordering and RETURN read records in no particular order: through the
// cache alone nearly every one costs a seek and a read. A map of the
// finished slots serves them from memory; when the system gives none the
// cache does the work as before.
void SortWorkFile::mapSlots() {
  flushSlots();
  unmapSlots();
  size_t length = static_cast<size_t>(mRecordCount) * mSlotSize;
  if (mFd < 0 || length == 0) return;
  // The records are read in any order: all their pages at once cost
  // less than a fault each.
  void* map = mmap(nullptr, length, PROT_READ, MAP_SHARED | MAP_POPULATE, mFd, 0);
  if (map == MAP_FAILED) return;
  mMappedSlots = static_cast<unsigned char const*>(map);
  mMappedCount = mRecordCount;
}

void SortWorkFile::unmapSlots() {
  if (mMappedSlots == nullptr) return;
  munmap(const_cast<unsigned char*>(mMappedSlots), static_cast<size_t>(mMappedCount) * mSlotSize);
  mMappedSlots = nullptr;
  mMappedCount = 0;
}

// ---------------------------------------------------------------------
// RELEASE and RETURN.

void SortWorkFile::write(int, void const* area, int length) {
  CobolFile::resetStatus();
  // After close nothing is kept: the file is no longer open for output.
  if (mFd < 0) return CobolFile::setStatus(8, '4', '8');
  // A record released after the sort would silently miss the result.
  if (mOrdered) return SortMergeFile::notRunning();
  unsigned size = static_cast<unsigned>(std::min(std::max(length, 0), mRecordSize));
  unsigned char* slot = nextSlot();
  setSlotLength(slot, size);
  if (size > 0) std::memcpy(slot + lengthWordSize, area, size);
  std::memset(slot + lengthWordSize + size, 0, mRecordSize - size);
  commitSlot(slot);
}

void SortWorkFile::read(int, void* area, int length) {
  CobolFile::resetStatus();
  // Only records that a SORT or MERGE has ordered are returned; one
  // released after it has no place in the order.
  if (mReturnPosition >= mOrder.size()) return CobolFile::setStatus(CobolFile::atEnd, '1', '0');
  unsigned char const* slot = slotOf(mOrder[mReturnPosition]);
  ++mReturnPosition;
  unsigned size = std::min(slotLength(slot), static_cast<unsigned>(mRecordSize));
  std::memcpy(area, slot + lengthWordSize, std::min(static_cast<unsigned>(std::max(length, 0)), size));
  mLastRecordSize = static_cast<int>(size);
}

void SortMergeFile::notRunning() { CobolFile::setStatus(8, '3', '0'); }

void SortMergeFile::stopOnFailure(char const* name, char const* verb) {
  if (CobolFile::getException() != 8) return;
  bool releases = std::strcmp(verb, "RELEASE") == 0;
  char report[300];
  std::snprintf(report, sizeof report,
                "%s on the sort file %s while no %s of it %s (status 30), and no FILE STATUS or DECLARATIVES for "
                "the file.\nProgram terminated!\n",
                verb, name, releases ? "SORT" : "SORT or MERGE", releases ? "takes records" : "gives records");
  endRunWithFileError(report);
}

// ---------------------------------------------------------------------
// SORT, MERGE and GIVING.

bool SortWorkFile::readInput(Input const& input) {
  // Read as the file's own READ reads, at its record size: a line
  // longer than that is cut there, and a short one filled with spaces.
  int const readSize = input.recordSize > 0 ? std::min(input.recordSize, mRecordSize) : mRecordSize;
  for (;;) {
    unsigned char* slot = nextSlot();
    unsigned char* record = slot + lengthWordSize;
    input.file->read(CobolFile::readNormal, record, readSize);
    int exception = CobolFile::getException();
    if (exception == CobolFile::atEnd) return true;
    if (exception != 0) {
      // Going on without the rest of the file would give a shorter
      // result as if nothing had happened.
      mInputFailure.note(input.file);
      return false;
    }
    int delivered = std::min(std::max(input.file->getLastRecordSize(), 0), readSize);
    // The rest of the sort record is as a MOVE of the record read leaves
    // it: spaces, never a byte of the record before nor a zero byte that
    // would take part in the key comparison.
    std::memset(record + delivered, ' ', mRecordSize - delivered);
    // The record read has the file's record size when all its records
    // have it, else the size this one has; a sort record of fixed size
    // has its full size whatever was read.
    int size = mRecordSize;
    if (mForm == varyingRecords) {
      bool fixedInput = input.form == fixedRecords && input.recordSize > 0;
      size = std::min(fixedInput ? input.recordSize : delivered, mRecordSize);
    }
    setSlotLength(slot, static_cast<unsigned>(size));
    commitSlot(slot);
  }
}

void SortWorkFile::FileFailure::note(CobolFile* failed) {
  if (file != nullptr) return;
  file = failed;
  exceptionClass = CobolFile::getException();
  status[0] = CobolFile::mLastStatus[0];
  status[1] = CobolFile::mLastStatus[1];
}

bool SortWorkFile::FileFailure::report(CobolFile const* asked) const {
  if (file == nullptr || file != asked) return false;
  CobolFile::setStatus(exceptionClass, status[0], status[1]);
  return true;
}

bool SortWorkFile::inputFailed(CobolFile* file) { return mInputFailure.report(file); }

bool SortWorkFile::outputFailed(CobolFile* file) { return mOutputFailure.report(file); }

void SortWorkFile::readInputs(std::vector<unsigned>* runStarts) {
  if (mInputFailure.file != nullptr) return;
  for (Input const& input : mInputs) {
    if (runStarts != nullptr) runStarts->push_back(mRecordCount);
    if (!readInput(input)) return;
  }
}

void SortWorkFile::sort(bool) {
  readInputs(nullptr);
  mOrdered = true;
  mapSlots();
  mReturnPosition = 0;
  // A failed input leaves nothing to give.
  if (mInputFailure.file != nullptr) return std::vector<unsigned>().swap(mOrder);
  if (formsComplete() && sortByForms()) return;
  dropForms();
  resizeOrFail(mOrder, mRecordCount, outOfMemory);
  for (unsigned i = 0; i < mRecordCount; ++i) mOrder[i] = i;
  SortMerger(this).sort(mOrder.data(), mRecordCount);
}

bool SortWorkFile::sortByForms() {
  size_t stride = mKeyForm->size() + recordNumberSize;
  std::vector<unsigned char> scratch;
  if (!tryResize(scratch, mForms.size()) || !tryResize(mOrder, mRecordCount)) return false;
  stableRadixSort(mForms.data(), scratch.data(), mRecordCount, static_cast<int>(stride), mKeyForm->size());
  unsigned char const* number = mForms.data() + mKeyForm->size();
  for (unsigned i = 0; i < mRecordCount; ++i, number += stride) std::memcpy(&mOrder[i], number, recordNumberSize);
  dropForms();
  return true;
}

void SortWorkFile::merge() {
  // Records released before count as the first run.
  std::vector<unsigned> runStarts;
  if (mRecordCount > 0) runStarts.push_back(0);
  readInputs(&runStarts);
  runStarts.push_back(mRecordCount);
  mOrdered = true;
  mapSlots();
  if (mInputFailure.file != nullptr) return std::vector<unsigned>().swap(mOrder);
  mergeRuns(runStarts);
  dropForms();
}

void SortWorkFile::mergeRuns(std::vector<unsigned> const& runStarts) {
  resizeOrFail(mOrder, mRecordCount, outOfMemory);
  size_t runs = runStarts.size() - 1;
  std::vector<unsigned> next(runStarts.begin(), runStarts.end() - 1);
  bool byForms = formsComplete();
  size_t stride = byForms ? mKeyForm->size() + recordNumberSize : 0;
  int formSize = byForms ? mKeyForm->size() : 0;
  // Run a goes before run b when its next record belongs first; among
  // equal records the earlier run's comes first, as a merge of the runs
  // one after the other would have it.
  auto before = [&](unsigned a, unsigned b) {
    if (byForms) {
      int c = std::memcmp(&mForms[next[a] * stride], &mForms[next[b] * stride], formSize);
      return c != 0 ? c < 0 : a < b;
    }
    return lt(next[a], next[b]);
  };
  // A heap of the runs that still have records, the first to give on top.
  std::vector<unsigned> heap;
  for (unsigned run = 0; run < runs; ++run) {
    if (next[run] < runStarts[run + 1]) heap.push_back(run);
  }
  auto siftDown = [&](size_t at) {
    for (;;) {
      size_t first = at;
      for (size_t child = 2 * at + 1; child <= 2 * at + 2 && child < heap.size(); ++child) {
        if (before(heap[child], heap[first])) first = child;
      }
      if (first == at) return;
      std::swap(heap[at], heap[first]);
      at = first;
    }
  };
  for (size_t at = heap.size() / 2; at-- > 0;) siftDown(at);
  unsigned position = 0;
  while (!heap.empty()) {
    unsigned run = heap[0];
    mOrder[position++] = next[run]++;
    if (next[run] == runStarts[run + 1]) {
      heap[0] = heap.back();
      heap.pop_back();
    }
    if (!heap.empty()) siftDown(0);
  }
}

void SortWorkFile::getResult(CobolFile* file, int recordSize, RecordForm form, CobolSelect const* unhandledSelect,
                              char const* statement, int useModes) {
  mReturnPosition = 0;
  mOutputFailure = FileFailure();
  if (!file->isOpen()) return mOutputFailure.note(file);
  // A file of fixed-size records takes each record at that size: a
  // shorter one is moved into an area of spaces first.
  int const fixedSize = form == fixedRecords ? std::max(recordSize, 0) : 0;
  std::vector<unsigned char> padded;
  if (fixedSize > 0) resizeOrFail(padded, static_cast<size_t>(fixedSize), outOfMemory);
  // The records lie anywhere in the map: each is fetched a few records
  // ahead of its turn.
  constexpr size_t ahead = 8;
  for (size_t i = 0; i < mOrder.size(); ++i) {
    if (i + ahead < mOrder.size() && mOrder[i + ahead] < mMappedCount)
      __builtin_prefetch(mMappedSlots + static_cast<size_t>(mOrder[i + ahead]) * mSlotSize);
    unsigned char const* slot = slotOf(mOrder[i]);
    unsigned char const* record = slot + lengthWordSize;
    int size = static_cast<int>(std::min(slotLength(slot), static_cast<unsigned>(mRecordSize)));
    if (fixedSize > size) {
      std::memcpy(padded.data(), record, size);
      std::memset(padded.data() + size, ' ', fixedSize - size);
      record = padded.data();
    }
    if (fixedSize > 0) size = fixedSize;
    file->write(CobolFile::writeNormal, record, size);
    if (CobolFile::mLastStatus[0] == '0') continue;
    if (unhandledSelect != nullptr) file->stopUnlessHandled(*unhandledSelect, statement, 0, useModes);
    mOutputFailure.note(file);
  }
}

// ---------------------------------------------------------------------
// Comparison of records whose keys have no byte form.

bool SortWorkFile::lt(unsigned a, unsigned b) {
  // Record a stays cached while b is fetched: only the least recently
  // used entry is replaced.
  unsigned char const* first = getBuffer(a) + lengthWordSize;
  unsigned char const* second = getBuffer(b) + lengthWordSize;
  for (SortKey const& key : mKeys) {
    int c = compareSortKey(key.type, key.length, key.attributes, first + key.offset, second + key.offset);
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
