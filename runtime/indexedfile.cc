// The operations of an indexed file: OPEN, READ, WRITE, REWRITE, DELETE,
// START and CLOSE over the page cache, the trees and the chains.
//
// The position of sequential reading is the place of the entry last
// read, or of the one START found: its key value and, among duplicates,
// its order stamp (indexreading.cc). The anchor of a key stands for
// "past either end": reading it reports the end once, after which
// nothing is positioned. Only OPEN, READ and START set the position.
// WRITE, REWRITE and DELETE, of this handle or another, leave it where
// it is: an entry they add between the place and the next entry is the
// next one read, and the entry of a record they delete is passed. After
// START, READ NEXT returns the entry found while it is there, else the
// first one beyond its place as the file stands, an entry given its
// value since included, and READ PREVIOUS the entry found, else the last
// one before its place.
#include "indexedfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "filekinds.h"
#include "openfailure.h"

namespace {

ImplCobolFile* makeIndexed(CobolSelect const& select, int mode, int sharing, void const* keys) {
  return new IndexedFile(select, mode, sharing, static_cast<IndexedKeys const*>(keys));
}

FileKind indexedKind(CobolFile::organizationIndexed, makeIndexed);

[[noreturn]] void fail(int exceptionClass, char first, char second) {
  throw IndexedException{exceptionClass, {first, second}};
}
[[noreturn]] void damaged() { fail(8, '3', '0'); }
[[noreturn]] void notFound() { fail(CobolFile::invalidKey, '2', '3'); }

void noCurrentRecord() { CobolFile::setStatus(8, '4', '3'); }
void endOfFile() { CobolFile::setStatus(CobolFile::atEnd, '1', '0'); }
void noPosition() { CobolFile::setStatus(8, '4', '6'); }

enum class Entry { absent, present, unusable };

// An entry that cannot be a file of the pair (a folder, a name the
// system refuses) has its refusal noted as the status of the OPEN.
Entry lookUp(std::string const& name, bool input) {
  struct stat info;
  if (stat(name.c_str(), &info) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return Entry::absent;
    refuseOpen(errno, false, input, name);
    return Entry::unusable;
  }
  if (!S_ISDIR(info.st_mode)) return Entry::present;
  refuseOpen(EISDIR, false, input, name);
  return Entry::unusable;
}

off_t sizeOf(std::string const& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0 ? info.st_size : -1;
}

// A pair is created data file first, then its index, whose first page
// comes in one write: an empty data file beside no index, or one shorter
// than a page, is a creation that stopped before it ended. It holds no
// record, and counts as absent.
bool creationStopped(std::string const& dataName, std::string const& indexName) {
  off_t index = sizeOf(indexName);
  return sizeOf(dataName) == 0 && index < indexPageSize;
}

}  // namespace

// ---------------------------------------------------------------------
// OPEN and CLOSE.

size_t IndexedFile::mCachePages = indexCachePages;
void (*IndexedFile::mBeforeEachWrite)() = nullptr;

IndexedFile::IndexedFile(CobolSelect const& select, int mode, int sharing, IndexedKeys const* keys)
    : ImplCobolFile(select, mode, sharing),
      mDataFd(-1),
      mIndexFd(-1),
      mCache(mCachePages),
      mHolding(false),
      mIndexEnd(0),
      mIndexGrown(false),
      mOldBytesWritten(false),
      mKnownSlot(0),
      mSlotSize(std::max(select.recordSize, 0) + 4),
      mProgramKeys(),
      mView(0),
      mCounterSeen(0),
      mWritesSeen(0),
      mWriterAtWork(false),
      mOtherWriter(-1),
      mReadersAskedAt(-1),
      mReadersSeen(false),
      mInStatement(false),
      mStatementAsWriter(false),
      mSeenByWriter(false),
      mWaitToBeSeen(50000) {
  CobolFile::resetStatus();
  // A file made indexed from the environment has no key table to build
  // or check an index with.
  if (!keys) {
    CobolFile::setStatus(8, '3', '5');
    return;
  }
  mProgramKeys = *keys;
  mHeader = IndexHeader(mProgramKeys);

  std::string dataName = mName + ".data";
  std::string indexName = mName + ".index";
  bool writer = mode & (CobolFile::openOutput | CobolFile::openIO | CobolFile::openExtend);
  Entry data = lookUp(dataName, !writer);
  if (data == Entry::unusable) return;
  Entry index = lookUp(indexName, !writer);
  if (index == Entry::unusable) return;
  if (data == Entry::present && creationStopped(dataName, indexName)) data = index = Entry::absent;
  bool bothAbsent = data == Entry::absent && index == Entry::absent;
  if (!bothAbsent && (data == Entry::absent || index == Entry::absent)) {
    CobolFile::setStatus(8, '3', '5');
    noteOpenFailure((data == Entry::absent ? dataName : indexName) + " is missing beside the other file of the pair");
    return;
  }

  int flags;
  if (mode & (CobolFile::openIO | CobolFile::openExtend)) {
    if (bothAbsent && !select.optional) {
      refuseOpen(ENOENT, false, false, dataName);
      return;
    }
    flags = O_RDWR | (bothAbsent ? O_CREAT : 0);
  } else if (mode & CobolFile::openOutput) {
    flags = O_RDWR | (bothAbsent ? O_CREAT : 0);
  } else {
    flags = O_RDONLY;
  }

  // A statement lock taken on the way is never kept past the OPEN.
  StatementScope statement(*this);
  try {
    bool firstWriter = openFiles(dataName, indexName, flags, writer);
    bool erased = bothAbsent || (mode & CobolFile::openOutput);
    for (int attempt = 0;; ++attempt) {
      try {
        if (!bothAbsent) checkMagic();
        if (erased) {
          erase();
        } else {
          readHeader();
          bool rebuilt = writer ? recoverInterruptedUpdate(firstWriter) : awaitReadableIndex(true);
          if (!rebuilt) {
            if (!indexLengthFits()) fail(8, '3', '0');
            // The header holds no record size: slots of another size
            // would be misplaced.
            if (!dataLengthFits()) fail(8, '3', '9');
          }
          if (writer && firstWriter) stampRanks();
        }
        doAll();
        break;
      } catch (IndexedException const& e) {
        undoAll();
        mOtherWriter = -1;
        if (!mayTryAgain(e, attempt)) throw;
      }
    }
    if (erased) {
      // The old index may have been longer.
      trimIndex();
      markFlags() &= ~markMustStay;
    }
  } catch (IndexedException const& e) {
    undoAll();
    // The writer's lock goes before the statement lock: a reader that
    // then finds the pair marked finds no writer, and builds the index
    // itself rather than reading what this OPEN may have left half built.
    mDataLock.release();
    leaveStatement();
    CobolFile::setStatus(e.exceptionClass, e.status[0], e.status[1]);
    return;
  }
  mRecord.assign(mSlotSize, 0);
  mSecondRecord.assign(mSlotSize, 0);
  mOldRecord.assign(mSlotSize, 0);
  mKeyImage.assign(mSlotSize, 0);
  mKnownSlotBytes.assign(mSlotSize, 0);
  mPlaceKey.assign(maxIndexedKeySize, 0);
  mReadPrime.assign(maxIndexedKeySize, 0);
  joinFile(mDataFd);
  if (!writer) markReader(mIndexFd);
  if (select.optional && data == Entry::absent) CobolFile::setStatus(0, '0', '5');
}

IndexedFile::~IndexedFile() { IndexedFile::close(CobolFile::closeNormal); }

bool IndexedFile::close(int) {
  leaveFile();
  if (!writeHeldPages()) CobolFile::setStatus(8, '3', '0');
  // The last writer of the process clears the mark while it still holds
  // the lock. A pair that a failed operation may have left half changed,
  // or whose held pages could not all be written, keeps its mark, so
  // that the next OPEN builds its index anew.
  if (mDataLock.lastShare() && (markFlags() & (markIsSet | markMustStay)) == markIsSet && !clearUpdateMark())
    CobolFile::setStatus(8, '3', '0');
  leaveStatement();
  mDataLock.release();
  if (mDataFd >= 0) ::close(mDataFd);
  if (mIndexFd >= 0) ::close(mIndexFd);
  mDataFd = mIndexFd = -1;
  mCache.release();
  std::vector<unsigned char>().swap(mRecord);
  std::vector<unsigned char>().swap(mSecondRecord);
  std::vector<unsigned char>().swap(mOldRecord);
  std::vector<unsigned char>().swap(mKeyImage);
  std::vector<unsigned char>().swap(mKnownSlotBytes);
  std::vector<unsigned char>().swap(mSlotAgain);
  std::vector<unsigned char>().swap(mPlaceKey);
  std::vector<unsigned char>().swap(mReadPrime);
  mKnownSlot = 0;
  return true;
}

template <typename Work>
bool IndexedFile::operation(bool changesHeader, Work const& work) {
  Reading saved = mRead;
  mHolding = mayHoldPages();
  // Another handle may change slots while pages are not held, and may
  // have changed them since this one last held pages.
  if (!mHolding || mWritesSeen != mDataLock.sharedWrites()) mKnownSlot = 0;
  StatementScope statement(*this);
  for (int attempt = 0;; ++attempt) {
    CobolFile::resetStatus();
    mOtherWriter = -1;
    try {
      // A reader beside a writer at work reads what one statement of the
      // writer left, not pages of two.
      if (mWriterAtWork) keepWriterOut();
      readHeader();
      if (mWriterAtWork && !mInStatement) {
        keepWriterOut();
        if (mInStatement) readHeader();
      }
      // An index being built, or left by a writer that stopped, is not
      // read as it stands.
      if (mWriterAtWork && !mDataLock.held()) awaitReadableIndex(false);
      work();
      if (changesHeader) writeHeader();
      doAll();
      break;
    } catch (IndexedException const& e) {
      undoAll();
      mKnownSlot = 0;
      mRead = saved;
      // The writer goes on meanwhile.
      if (!mDataLock.held()) leaveStatement();
      if (mayTryAgain(e, attempt)) continue;
      CobolFile::setStatus(e.exceptionClass, e.status[0], e.status[1]);
      return false;
    }
  }
  // The operation itself is done and its slot written; a cache full of
  // held pages writes them, and a failure to is this statement's.
  if (mCache.heldCount() >= mCache.capacity() && !writeHeldPages()) CobolFile::setStatus(8, '3', '0');
  return true;
}

// ---------------------------------------------------------------------
// Record images.

void IndexedFile::buildSlot(void const* record, int length) {
  int stored = std::min(std::max(length, 0), mRecordSize);
  store32(mRecord.data(), static_cast<uint32_t>(stored) << 1 | 1);
  if (stored > 0) std::memcpy(mRecord.data() + 4, record, static_cast<size_t>(stored));
  std::memset(mRecord.data() + 4 + stored, 0, static_cast<size_t>(mRecordSize - stored));
}

unsigned char const* IndexedFile::keyImage(void const* area, int length) {
  int given = std::min(std::max(length, 0), mRecordSize);
  if (given > 0) std::memcpy(mKeyImage.data(), area, static_cast<size_t>(given));
  std::memset(mKeyImage.data() + given, 0, static_cast<size_t>(mRecordSize - given));
  return mKeyImage.data();
}

void IndexedFile::deliver(void* area, int length) {
  int stored = static_cast<int>(load32(mRecord.data()) >> 1);
  mLastRecordSize = stored;
  int copied = std::min(std::max(length, 0), stored);
  if (copied > 0) std::memcpy(area, mRecord.data() + 4, static_cast<size_t>(copied));
}

unsigned IndexedFile::findRecord(void const* area, int length, unsigned keyOffset, unsigned keyLength) {
  unsigned char const* image = keyImage(area, length);
  int k = getKeyNumber(keyOffset, keyLength);
  IndexedKey const& key = mHeader.keys[k];
  KeyHolder holder{k, key, 0, key.length, image + key.offset};
  readDescend(holder, mHeader.roots[k]);
  return holder.tag;
}

// ---------------------------------------------------------------------
// READ.

void IndexedFile::read(int mode, void* area, int length) {
  bool previous = mode == CobolFile::readPrevious;
  enum { delivered, atEnd, unpositioned } outcome = delivered;
  bool done = operation(false, [&] {
    outcome = delivered;
    if (mRead.startOfFile) {
      startAtEnd(previous);
      mRead.startOfFile = false;
    }
    if (mRead.nextTag == 0) {
      outcome = unpositioned;
      return;
    }
    // A turn starts a new run.
    if (mRead.backward != previous) mRead.chainSteps = 0;
    unsigned anchor = mHeader.anchors[mRead.followedKey];
    RunOfPlace run;
    run.begin(*this, previous);
    bool passedOver = false;
    unsigned following;
    for (unsigned tag = entryToRead(previous);; tag = following) {
      unsigned record = tagRecord(tag);
      if (record == 0) {
        // Only the anchor of the chain names no record.
        if (tag != anchor) damaged();
        if (passedOver && indexChangedMeanwhile()) damaged();
        mRead.nextTag = 0;
        outcome = atEnd;
        return;
      }
      if (++mRead.chainSteps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
      // The link followed must lead back, or a damaged chain could hand
      // out the same records for ever.
      if (previous) {
        following = tagPrevious(tag);
        if (following != 0 && tagNext(following) != tag) damaged();
        // Before the first record lies the end, as after the last.
        if (following == 0) following = anchor;
      } else {
        following = tagNext(tag);
        if (tagPrevious(following) != tag) damaged();
      }
      // The record must carry the value of the key that led to it: else
      // the entry is older than the record, beside a writer at work, or
      // the pair is damaged.
      if (!readLiveSlot(record, mRecord.data()) || outOfPlace(tag, previous) || !entryHolds(tag, previous, run)) {
        if (!otherProcessWrites()) damaged();
        passedOver = true;
        continue;
      }
      // What was passed over may have been pages of a statement under
      // way: the READ is tried again once the writer has ended it.
      if (passedOver && indexChangedMeanwhile()) damaged();
      setPlace(tag, record, following, previous);
      deliver(area, length);
      return;
    }
  });
  if (!done) return;
  if (outcome == atEnd) endOfFile();
  if (outcome == unpositioned) noPosition();
}

void IndexedFile::read(int, void* area, int length, unsigned keyOffset, unsigned keyLength) {
  mRead.startOfFile = false;
  bool done = operation(false, [&] {
    unsigned tag = findRecord(area, length, keyOffset, keyLength);
    int k = getKeyNumber(keyOffset, keyLength);
    unsigned n = readFoundRecord(tag, k, mRecord.data());
    mRead.followedKey = k;
    mRead.place = Reading::none;
    mRead.chainSteps = 0;
    setPlace(tag, n, tagNext(tag), false);
    deliver(area, length);
  });
  if (!done) {
    mRead.current = false;
    mRead.nextTag = 0;
  }
}

// ---------------------------------------------------------------------
// START.

void IndexedFile::start(void* area, int length, int relation, unsigned keyOffset, unsigned keyLength) {
  mRead.startOfFile = false;
  mRead.current = false;
  bool done = operation(false, [&] {
    unsigned char const* image = keyImage(area, length);
    int k = getKeyNumber(keyOffset, keyLength);
    IndexedKey const& key = mHeader.keys[k];
    int counted = static_cast<int>(std::min<unsigned>(keyLength, static_cast<unsigned>(key.length)));
    if (counted <= 0) counted = key.length;
    // The place is the entry found: its key value and its stamp.
    unsigned tag = findTag(k, relation, counted, image + key.offset, mPlaceKey.data());
    if (tag == 0) fail(CobolFile::invalidKey, '2', '3');
    mRead.followedKey = k;
    mRead.place = Reading::none;
    mRead.chainSteps = 0;
    mRead.placeStamp = orderOf(tag, mPlaceKey.data());
    mRead.place = Reading::started;
    mRead.placeTag = tag;
    keepNext(tag, false);
  });
  // A START that finds nothing leaves nothing to read.
  if (!done) mRead.nextTag = 0;
}

// ---------------------------------------------------------------------
// WRITE.

void IndexedFile::write(int, void const* area, int length) {
  mRead.current = false;
  unsigned written = 0;
  bool done = operation(true, [&] {
    buildSlot(area, length);
    unsigned char const* record = mRecord.data() + 4;
    if (mAccess == CobolFile::accessSequential && mHeader.keyCount > 0) {
      // Records come in ascending order of the prime key: above the last
      // one written, and first after OPEN EXTEND above every record there.
      IndexedKey const& prime = mHeader.keys[0];
      unsigned char const* highest = nullptr;
      if (mLastWrittenRecord != 0)
        highest = mLastWrittenKey.data();
      else if (mOpenMode & CobolFile::openExtend)
        highest = highestPrimeKey();
      if (highest && compare(prime, highest, record + prime.offset) >= 0) fail(CobolFile::invalidKey, '2', '1');
    }
    bool reused = mHeader.freeRecordHead != 0;
    unsigned n = getRecordNumber();
    for (int k = 0; k < mHeader.keyCount; ++k) keepPlaceBefore(k, addRecordKey(k, n, record));
    if (reused) {
      // The free slot's word links the rest of the free list.
      uint32_t link = readSlotWord(n);
      if ((link & 1) || (link >> 1) > static_cast<uint32_t>(mHeader.recordCounter)) fail(8, '3', '0');
      mHeader.freeRecordHead = static_cast<int32_t>(link >> 1);
    }
    // The index grows before the slot is written: a full device then
    // stops the WRITE while both files are still as they were.
    writeNewPages();
    writeSlot(n, !reused);
    written = n;
  });
  if (!done) return;
  mLastWrittenRecord = static_cast<int>(written);
  if (mHeader.keyCount > 0) {
    IndexedKey const& prime = mHeader.keys[0];
    unsigned char const* key = mRecord.data() + 4 + prime.offset;
    mLastWrittenKey.assign(key, key + prime.length);
  }
}

unsigned char const* IndexedFile::highestPrimeKey() {
  unsigned tag = firstTagOf(0, true);
  unsigned n = tag != 0 ? tagRecord(tag) : 0;
  if (n == 0) return nullptr;
  readSlot(n, mSecondRecord.data());
  return mSecondRecord.data() + 4 + mHeader.keys[0].offset;
}

// ---------------------------------------------------------------------
// REWRITE.

void IndexedFile::rewriteRecord(unsigned n, void const* record, int length) {
  buildSlot(record, length);
  unsigned char const* oldRecord = mOldRecord.data() + 4;
  unsigned char const* newRecord = mRecord.data() + 4;
  for (int k = 0; k < mHeader.keyCount; ++k) {
    IndexedKey const& key = mHeader.keys[k];
    if (compare(key, oldRecord + key.offset, newRecord + key.offset) == 0) continue;
    if (k == 0) fail(CobolFile::invalidKey, '2', '1');
    // The new value goes in before the old one comes out: the free tag
    // list then ends at the old tag, so the header changes with the key,
    // as other handles of the pair expect.
    keepPlaceBefore(k, addRecordKey(k, n, newRecord));
    KeyHolder holder{k, key, 0, key.length, oldRecord + key.offset};
    deleteDescend(holder, mHeader.roots[k], n);
  }
  writeNewPages();
  writeSlot(n, false);
}

void IndexedFile::rewrite(int, void const* area, int length) {
  if (!mRead.current) return noCurrentRecord();
  operation(true, [&] {
    // A prime key changed since the READ is the program's error, whatever
    // has become of the record.
    IndexedKey const& prime = mHeader.keys[0];
    if (compare(prime, keyImage(area, length) + prime.offset, mReadPrime.data()) != 0)
      fail(CobolFile::invalidKey, '2', '1');
    rewriteRecord(recordRead(), area, length);
  });
  mRead.current = false;
}

void IndexedFile::rewrite(int, void const* area, int length, unsigned keyOffset, unsigned keyLength) {
  mRead.current = false;
  operation(true, [&] {
    unsigned tag = findRecord(area, length, keyOffset, keyLength);
    unsigned n = readFoundRecord(tag, getKeyNumber(keyOffset, keyLength), mOldRecord.data());
    rewriteRecord(n, area, length);
  });
}

unsigned IndexedFile::recordRead() {
  if (recordReadGone()) notFound();
  IndexedKey const& prime = mHeader.keys[0];
  std::memcpy(mKeyImage.data() + prime.offset, mReadPrime.data(), static_cast<size_t>(prime.length));
  KeyHolder holder{0, prime, 0, prime.length, mKeyImage.data() + prime.offset};
  readDescend(holder, mHeader.roots[0]);
  return readFoundRecord(holder.tag, 0, mOldRecord.data());
}

// ---------------------------------------------------------------------
// DELETE.

void IndexedFile::deleteRecord(unsigned n) {
  unsigned char const* record = mOldRecord.data() + 4;
  for (int k = 0; k < mHeader.keyCount; ++k) {
    IndexedKey const& key = mHeader.keys[k];
    KeyHolder holder{k, key, 0, key.length, record + key.offset};
    deleteDescend(holder, mHeader.roots[k], n);
  }
  writeSlotWord(n, static_cast<uint32_t>(mHeader.freeRecordHead) << 1);
  mHeader.freeRecordHead = static_cast<int32_t>(n);
}

void IndexedFile::remove() {
  if (!mRead.current) return noCurrentRecord();
  mRead.current = false;
  unsigned n = 0;
  if (operation(true, [&] { deleteRecord(n = recordRead()); })) slotFreed(n);
}

void IndexedFile::remove(void* area, int length, unsigned keyOffset, unsigned keyLength) {
  mRead.current = false;
  unsigned n = 0;
  bool done = operation(true, [&] {
    unsigned tag = findRecord(area, length, keyOffset, keyLength);
    deleteRecord(n = readFoundRecord(tag, getKeyNumber(keyOffset, keyLength), mOldRecord.data()));
  });
  if (done) slotFreed(n);
}

void IndexedFile::slotFreed(unsigned n) {
  long long from = slotOffset(n);
  noteRecordsGone(from, from + mSlotSize);
}
