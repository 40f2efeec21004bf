// Relative and random files: records addressed by number, read and
// written in place with one system call per record.
#include "relativefile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

#include "filekinds.h"
#include "recordbuffer.h"

namespace {

ImplCobolFile* makeRelative(CobolSelect const& select, int mode, int sharing, void const*) {
  return new RelativeFile(select, mode, sharing);
}

ImplCobolFile* makeRandom(CobolSelect const& select, int mode, int sharing, void const*) {
  return new RandomFile(select, mode, sharing);
}

FileKind relativeKind(CobolFile::organizationRelative, makeRelative);
FileKind randomKind(CobolFile::organizationRandom, makeRandom);

constexpr int wordSize = 4;

void notFound() { CobolFile::setStatus(CobolFile::invalidKey, '2', '3'); }
// Record number 0, or one beyond what the RELATIVE KEY item holds.
void numberOutOfRange() { CobolFile::setStatus(CobolFile::invalidKey, '2', '4'); }
void noCurrentRecord() { CobolFile::setStatus(8, '4', '3'); }
// The file cannot be positioned (a FIFO, a device), or the record is
// cut: a permanent error.
void permanentError() { CobolFile::setStatus(8, '3', '0'); }
bool isExtend(int openMode) { return openMode & CobolFile::openExtend; }

// A record size near the int limit leaves no room for the word: in 64
// bits the slot is too large for a buffer and the open fails.
long long slotSizeOf(int recordSize) { return recordSize < 1 ? 0 : wordSize + static_cast<long long>(recordSize); }

// The number of whole units of size bytes in bytes; a trailing part
// does not count.
unsigned unitsIn(off_t bytes, int size) {
  if (size <= 0) return 0;
  off_t count = bytes / size;
  return count > static_cast<off_t>(~0u) ? ~0u : static_cast<unsigned>(count);
}

// The same in the file.
unsigned unitCount(int fd, int size) {
  struct stat info;
  return fstat(fd, &info) == 0 ? unitsIn(info.st_size, size) : 0;
}

// Whether the file ends inside unit index (from 0) of size bytes: a
// writer stopped in the middle of it, and a READ of it reports the
// damage.
bool isCutUnit(int fd, int size, unsigned index) {
  struct stat info;
  return size > 0 && fstat(fd, &info) == 0 && info.st_size % size != 0 && info.st_size / size == index;
}

// Offsets are 64-bit, so a record far into a large file never wraps
// around onto a low one.
bool seekTo(int fd, unsigned index, int size) {
  off_t offset = static_cast<off_t>(index) * size;
  return lseek(fd, offset, SEEK_SET) == offset;
}

// A FIFO or a device cannot be positioned and takes the records in order.
bool isRegularFile(int fd) {
  struct stat info;
  return fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
}

// Where a WRITE without a number adds its record, whatever statement came
// before: the index (from 0) of the unit of size bytes after the last
// whole one, with the file positioned there, or -1 when it cannot be. A
// FIFO or a device takes the record after the last one written, inOrder.
long long appendIndex(int fd, int size, long long inOrder) {
  struct stat info;
  if (fstat(fd, &info) != 0) return -1;
  if (!S_ISREG(info.st_mode)) return inOrder;
  unsigned index = unitsIn(info.st_size, size);
  return seekTo(fd, index, size) ? index : -1;
}

// The record number that START positions at in a file whose highest
// record number is last, or -1 when no number up to last satisfies the
// relation. LESS and NOT GREATER than a number beyond the end find the
// last record.
long long startNumber(int relation, unsigned number, long long last) {
  long long target = number;
  if (relation == CobolFile::isGreaterThan) target += 1;
  if (relation == CobolFile::isLessThan) target = std::min(target - 1, last);
  if (relation == CobolFile::isLessEqual) target = std::min(target, last);
  return target > last ? -1 : target;
}

}  // namespace

// ---------------------------------------------------------------------
// What both organisations share.

NumberedFile::NumberedFile(CobolSelect const& select, int mode, int sharing, bool readWrite, bool oneWriter,
                           long long bufferSize)
    : ImplCobolFile(select, mode, sharing),
      mFd(-1),
      mHighestNumber(select.highestRecordNumber),
      mFirstOperation(true),
      mStartReported(false),
      mReading(Reading::none),
      mRecordRead(0) {
  if (allocateRecordBuffer(mBuffer, bufferSize))
    mFd = openRegularFile(select.optional, readWrite, oneWriter ? &mLock : nullptr);
  if (mFd >= 0) joinFile(mFd);
}

NumberedFile::~NumberedFile() { NumberedFile::close(CobolFile::closeNormal); }

bool NumberedFile::close(int) {
  leaveFile();
  mLock.release();
  if (mFd >= 0) ::close(mFd);
  mFd = -1;
  std::vector<unsigned char>().swap(mBuffer);
  return true;
}

bool NumberedFile::exceedsKey(long long number) {
  if (mHighestNumber == 0 || number <= mHighestNumber) return false;
  numberOutOfRange();
  return true;
}

bool NumberedFile::firstOperation() {
  bool first = mFirstOperation;
  mFirstOperation = false;
  return first;
}

void NumberedFile::reportNoRecord(bool previous) {
  if (previous && !mStartReported) return reportStart();
  CobolFile::setStatus(8, '4', '6');
}

void NumberedFile::recordDelivered(unsigned index, int size) {
  mStartReported = false;
  long long from = static_cast<long long>(index) * size;
  noteRecordRead(from, from + size);
}

void NumberedFile::reportStart() {
  mStartReported = true;
  CobolFile::setStatus(CobolFile::atEnd, '1', '0');
}

void NumberedFile::readOnFrom(int number, bool previous) {
  mReading = previous ? Reading::backward : Reading::forward;
  mRecordRead = number;
  mNextRecordNumber = previous ? number - 1 : number + 1;
}

void NumberedFile::turnIfAgainst(bool previous) {
  if (mReading == Reading::none || (mReading == Reading::backward) == previous) return;
  // A record deleted since is passed over as any empty slot.
  readOnFrom(mRecordRead, previous);
}

void NumberedFile::notBeyond(long long last) {
  if (mNextRecordNumber > last) mNextRecordNumber = static_cast<int>(last);
}

void NumberedFile::readFrom(int number) {
  mReading = Reading::none;
  mNextRecordNumber = number;
}

// ---------------------------------------------------------------------
// RelativeFile.

// Read-write even for OUTPUT and EXTEND: WRITE by number looks at the slot
// first, and EXTEND looks for the last record.
RelativeFile::RelativeFile(CobolSelect const& select, int mode, int sharing)
    : NumberedFile(select, mode, sharing, true, true, slotSizeOf(select.recordSize)),
      mSlotSize(static_cast<int>(mBuffer.size())) {
  if (mFd >= 0 && isExtend(mode)) {
    // The records added report their real slot numbers. They start after
    // the last record in the file, over the deleted slots after it; a
    // partial slot at the end is overwritten when they reach it, so that
    // every slot stays on the grid.
    mNextRecordNumber = static_cast<int>(lastRecordNumber());
    mCurrentRecordNumber = mNextRecordNumber;
    positionAt(mCurrentRecordNumber + 1);
  }
}

unsigned RelativeFile::slotCount() const { return unitCount(mFd, mSlotSize); }

unsigned RelativeFile::lastRecordNumber() {
  unsigned slots = slotCount();
  for (unsigned number = slots; number > 0; --number) {
    if (!readWord(number)) return slots;
    if (inUse()) return number;
  }
  return 0;
}

bool RelativeFile::positionAt(unsigned number) {
  return number != 0 && seekTo(mFd, number - 1, mSlotSize);
}

int RelativeFile::seek(unsigned number) {
  CobolFile::resetStatus();
  if (positionAt(number)) return 0;
  notFound();
  return CobolFile::invalidKey;
}

unsigned RelativeFile::word() const {
  return mBuffer[0] | mBuffer[1] << 8 | mBuffer[2] << 16 | static_cast<unsigned>(mBuffer[3]) << 24;
}

void RelativeFile::setWord(unsigned value) {
  for (int i = 0; i < wordSize; ++i) mBuffer[i] = static_cast<unsigned char>(value >> 8 * i);
}

bool RelativeFile::readWord(unsigned number) {
  setWord(word() & ~1u);
  if (number > slotCount()) return true;
  return positionAt(number) && secureRead(mFd, mBuffer.data(), wordSize) == 0;
}

bool RelativeFile::writeSlot(void const* area, int length) {
  int size = std::min(std::max(length, 0), mRecordSize);
  setWord(static_cast<unsigned>(size) << 1 | 1);
  std::memcpy(mBuffer.data() + wordSize, area, size);
  std::memset(mBuffer.data() + wordSize + size, 0, mRecordSize - size);
  return secureWrite(mFd, mBuffer.data(), mSlotSize) == 0;
}

void RelativeFile::deliver(void* area, int length) {
  // The stored length comes from the file: never trust it beyond the
  // slot.
  int stored = static_cast<int>(std::min<unsigned>(word() >> 1, mRecordSize));
  std::memcpy(area, mBuffer.data() + wordSize, std::min(std::max(length, 0), stored));
  mLastRecordSize = stored;
}

void RelativeFile::read(int mode, void* area, int length) {
  bool previous = mode == CobolFile::readPrevious;
  if (firstOperation()) {
    unsigned slots = slotCount();
    mNextRecordNumber = previous && slots != 0 ? slots : 1;
  }
  turnIfAgainst(previous);
  if (previous) notBeyond(slotCount());
  if (mNextRecordNumber == 0) {
    reportNoRecord(previous);
    mCurrentRecordNumber = 0;
    return;
  }

  CobolFile::resetStatus();
  for (;;) {
    unsigned next = mNextRecordNumber;
    if (!positionAt(next)) {
      permanentError();
      break;
    }
    if (secureRead(mFd, mBuffer.data(), mSlotSize) != 0) break;
    if (inUse()) {
      deliver(area, length);
      mCurrentRecordNumber = next;
      readOnFrom(static_cast<int>(next), previous);
      recordDelivered(next - 1, mSlotSize);
      return;
    }
    if (!previous) {
      mNextRecordNumber = next + 1;
    } else {
      mNextRecordNumber = next - 1;
      if (next == 1) {
        reportStart();
        break;
      }
    }
  }
  if (CobolFile::getException() != 0) mCurrentRecordNumber = 0;
}

void RelativeFile::read(int, void* area, int length, unsigned number) {
  firstOperation();
  CobolFile::resetStatus();
  if (number != 0 && isCutUnit(mFd, mSlotSize, number - 1)) return permanentError();
  if (number == 0 || number > slotCount()) {
    reposition();
    return notFound();
  }
  if (!positionAt(number)) return permanentError();
  if (secureRead(mFd, mBuffer.data(), mSlotSize) != 0) return;
  if (!inUse()) {
    reposition();
    notFound();
    mCurrentRecordNumber = 0;
    return;
  }
  deliver(area, length);
  mCurrentRecordNumber = number;
  readOnFrom(static_cast<int>(number), false);
  recordDelivered(number - 1, mSlotSize);
}

void RelativeFile::write(int, void const* area, int length) {
  CobolFile::resetStatus();
  // Under OPEN EXTEND each record goes after the last record of the file
  // as it stands, over deleted slots after it: another handle may have
  // written, deleted or emptied since this one's last WRITE, and a record
  // is never written over. Otherwise after the last slot.
  long long index = mCurrentRecordNumber;
  if (!isExtend(mOpenMode)) {
    index = appendIndex(mFd, mSlotSize, mCurrentRecordNumber);
  } else if (isRegularFile(mFd)) {
    index = lastRecordNumber();
    if (!positionAt(static_cast<unsigned>(index + 1))) index = -1;
  }
  if (index < 0) return permanentError();
  if (exceedsKey(index + 1)) return;
  if (writeSlot(area, length)) mCurrentRecordNumber = static_cast<int>(index + 1);
}

void RelativeFile::write(int, void const* area, int length, unsigned number) {
  if (number == 0) return numberOutOfRange();
  if (seek(number) != 0 || !readWord(number)) return;
  if (inUse()) {
    reposition();
    return CobolFile::setStatus(CobolFile::invalidKey, '2', '2');
  }
  if (positionAt(number) && writeSlot(area, length)) mCurrentRecordNumber = number;
}

void RelativeFile::rewrite(int, void const* area, int length) {
  CobolFile::resetStatus();
  // Written at its number, the record would come back to life after a
  // DELETE, or replace one that was not read.
  if (recordReadGone()) return notFound();
  if (!positionAt(mCurrentRecordNumber)) return CobolFile::setStatus(8, '3', '4');
  writeSlot(area, length);
}

void RelativeFile::rewrite(int, void const* area, int length, unsigned number) {
  if (number == 0) return numberOutOfRange();
  if (seek(number) != 0 || !readWord(number)) return;
  if (!inUse()) {
    reposition();
    return notFound();
  }
  if (positionAt(number)) writeSlot(area, length);
}

void RelativeFile::remove() {
  CobolFile::resetStatus();
  unsigned number = mCurrentRecordNumber;
  if (!positionAt(number)) return noCurrentRecord();
  // Taken away since the READ, the record is gone even where the slot
  // is in use again: a record written there since is not the one read.
  if (recordReadGone()) return notFound();
  // The word is read again from the file rather than trusted from the
  // buffer, which a WRITE or REWRITE may have filled since the READ.
  if (!readWord(number)) return;
  if (!inUse()) {
    reposition();
    return notFound();
  }
  mCurrentRecordNumber = 0;
  deleteSlot(number);
}

void RelativeFile::deleteSlot(unsigned number) {
  // Only the word matters in a deleted slot; it keeps the length.
  setWord(word() & ~1u);
  if (!positionAt(number) || secureWrite(mFd, mBuffer.data(), wordSize) != 0) return;
  long long from = static_cast<long long>(number - 1) * mSlotSize;
  noteRecordsGone(from, from + mSlotSize);
}

void RelativeFile::remove(unsigned number) {
  if (seek(number) == 0 && readWord(number)) {
    if (inUse()) {
      deleteSlot(number);
    } else {
      reposition();
      notFound();
    }
  }
  mCurrentRecordNumber = 0;
}

long long RelativeFile::recordFrom(long long number, int relation) {
  int step = 1;
  if (relation == CobolFile::isEqual) step = 0;
  if (relation == CobolFile::isLessThan || relation == CobolFile::isLessEqual) step = -1;
  unsigned slots = slotCount();
  for (; number >= 1 && number <= slots; number += step) {
    if (!readWord(static_cast<unsigned>(number))) return -1;
    if (inUse()) return number;
    if (step == 0) break;
  }
  return 0;
}

void RelativeFile::start(int relation, unsigned number) {
  firstOperation();
  CobolFile::resetStatus();
  // Slots count from 1: every record is not less than number 0.
  if (relation == CobolFile::isGreaterEqual && number == 0) number = 1;
  long long target = startNumber(relation, number, slotCount());
  long long found = target > 0 ? recordFrom(target, relation) : 0;
  if (found <= 0) {
    reposition();
    if (found < 0) return permanentError();
    return notFound();
  }
  // The position is the record found: one that a WRITE adds between the
  // number asked and that record comes before the position, not after.
  positionAt(static_cast<unsigned>(found));
  mCurrentRecordNumber = 0;
  readFrom(static_cast<int>(found));
}

// ---------------------------------------------------------------------
// RandomFile.

RandomFile::RandomFile(CobolSelect const& select, int mode, int sharing)
    : NumberedFile(select, mode, sharing, false, false, select.recordSize) {
  // Records count from 0: none is current yet (-1), and each WRITE
  // reports the number of the record it adds.
  mCurrentRecordNumber = -1;
  if (mFd >= 0 && isExtend(mode)) {
    // The current record is the last one. Records are added after the
    // last whole one, on the grid.
    mNextRecordNumber = static_cast<int>(recordCount());
    mCurrentRecordNumber = mNextRecordNumber - 1;
    positionAt(mNextRecordNumber);
  }
}

unsigned RandomFile::recordCount() const { return unitCount(mFd, mRecordSize); }

bool RandomFile::positionAt(unsigned number) { return seekTo(mFd, number, mRecordSize); }

int RandomFile::seek(unsigned number) {
  CobolFile::resetStatus();
  if (positionAt(number)) return 0;
  notFound();
  return CobolFile::invalidKey;
}

bool RandomFile::writeRecord(void const* area, int length) {
  int size = std::min(std::max(length, 0), mRecordSize);
  std::memcpy(mBuffer.data(), area, size);
  std::memset(mBuffer.data() + size, 0, mRecordSize - size);
  return secureWrite(mFd, mBuffer.data(), mRecordSize) == 0;
}

void RandomFile::read(int mode, void* area, int length) {
  bool previous = mode == CobolFile::readPrevious;
  if (firstOperation()) {
    unsigned records = recordCount();
    if (!previous)
      mNextRecordNumber = 0;
    else if (records != 0)
      mNextRecordNumber = static_cast<int>(records - 1);
  }
  turnIfAgainst(previous);
  if (previous) notBeyond(static_cast<long long>(recordCount()) - 1);
  // Record 0 has been read backwards.
  if (mNextRecordNumber == -1) return reportNoRecord(previous);

  CobolFile::resetStatus();
  unsigned next = static_cast<unsigned>(mNextRecordNumber);
  if (!positionAt(next)) return permanentError();
  if (secureRead(mFd, mBuffer.data(), mRecordSize) != 0) return;
  std::memcpy(area, mBuffer.data(), std::min(std::max(length, 0), mRecordSize));
  mCurrentRecordNumber = static_cast<int>(next);
  readOnFrom(static_cast<int>(next), previous);
  recordDelivered(next, mRecordSize);
  mLastRecordSize = mRecordSize;
}

void RandomFile::read(int mode, void* area, int length, unsigned number) {
  firstOperation();
  if (isCutUnit(mFd, mRecordSize, number)) return permanentError();
  if (number >= recordCount()) {
    reposition();
    return notFound();
  }
  mCurrentRecordNumber = static_cast<int>(number);
  readFrom(mCurrentRecordNumber);
  read(mode, area, length);
}

void RandomFile::write(int, void const* area, int length) {
  CobolFile::resetStatus();
  long long index = appendIndex(mFd, mRecordSize, mCurrentRecordNumber + 1LL);
  if (index < 0) return permanentError();
  if (exceedsKey(index)) return;
  if (writeRecord(area, length)) mCurrentRecordNumber = static_cast<int>(index);
}

void RandomFile::write(int, void const* area, int length, unsigned number) {
  if (seek(number) == 0 && writeRecord(area, length)) mCurrentRecordNumber = static_cast<int>(number);
}

void RandomFile::rewrite(int, void const* area, int length) {
  CobolFile::resetStatus();
  // Written at its number, the record would extend an emptied file, or
  // replace one that was not read.
  if (recordReadGone()) return notFound();
  if (!positionAt(mCurrentRecordNumber)) return CobolFile::setStatus(8, '3', '4');
  writeRecord(area, length);
}

void RandomFile::rewrite(int, void const* area, int length, unsigned number) {
  // REWRITE replaces a record: it never extends the file.
  if (number >= recordCount()) {
    reposition();
    return notFound();
  }
  if (seek(number) == 0) writeRecord(area, length);
}

void RandomFile::remove() { notFound(); }

void RandomFile::remove(unsigned) { remove(); }

void RandomFile::start(int relation, unsigned number) {
  firstOperation();
  CobolFile::resetStatus();
  long long target = startNumber(relation, number, static_cast<long long>(recordCount()) - 1);
  if (target < 0) {
    reposition();
    return notFound();
  }
  positionAt(static_cast<unsigned>(target));
  mCurrentRecordNumber = 0;
  readFrom(static_cast<int>(target));
}
