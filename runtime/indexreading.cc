// Reading an indexed pair that a writer of another process changes, and
// the place of sequential reading.
//
// A reader and a writer that has seen it take turns, one statement at a
// time, under the statement lock (filelock.h). Until the writer has seen
// the reader's mark, a reader reads the pages of the index one by one
// while the writer may write them, and a writer alone with its pair holds
// its changed pages until a reader's mark makes it write them: the index
// a reader reads may then be older than the data file, whose slots every
// statement writes before it returns. An entry is taken for its record
// only when the record is there and is the one the entry stands for:
// READ by key compares the key value asked, sequential READ looks the
// record's value up in the index. While the update mark says that a
// writer is at work:
// - an operation that failed with "30" is tried again with the index
//   read anew, and one that failed with "23" too when the change counter
//   moved meanwhile;
// - other entries are older than their records: READ by key passes on
//   to the next entry of the value or finds no record ("23"), sequential
//   READ passes over them;
// - a slot is read until two reads agree, as a read may meet its write.
// Without a writer of another process the same findings are damage
// ("30"): a slot changed behind the index's back.
//
// The place of sequential reading is a key value and, among duplicates,
// an order stamp (indexstamps.cc): the entry last read, or the one START
// found. Nothing that any handle does to the entries around it changes
// what it means. The entry that the next READ returns is kept beside it
// as a tag, which this handle's own changes keep right; once another
// handle has changed the index, the tag may have been freed or given to
// another record, and the entry is found again from the place: by key,
// and among the duplicates of the place's value by their stamps.
#include <sched.h>
#include <unistd.h>

#include <utility>

#include "filelock.h"
#include "indexedfile.h"

namespace {

[[noreturn]] void fail(int exceptionClass, char first, char second) {
  throw IndexedException{exceptionClass, {first, second}};
}
[[noreturn]] void damaged() { fail(8, '3', '0'); }
[[noreturn]] void notFound() { fail(CobolFile::invalidKey, '2', '3'); }

bool hasStatus(IndexedException const& e, char first, char second) {
  return e.status[0] == first && e.status[1] == second;
}

// A reader tries an operation this often before it reports what it met.
constexpr int readAttempts = 50;

// Between attempts: a writer ends a statement within microseconds, unless
// the system holds it up.
void pauseBeforeAttempt(int attempt) {
  if (attempt < 4)
    sched_yield();
  else
    usleep(1000);
}

}  // namespace

// ---------------------------------------------------------------------
// Operations tried again.

bool IndexedFile::mayTryAgain(IndexedException const& e, int attempt) {
  // A writer's pair changes only through its own process.
  if (mDataLock.held() || attempt + 1 >= readAttempts) return false;
  bool missing = hasStatus(e, '2', '3');
  bool damage = hasStatus(e, '3', '0') || hasStatus(e, '3', '9');
  if (!missing && !damage) return false;
  // A record not found in an index that stayed as it was is not there;
  // damage is damage unless a writer may be between two writes.
  if (!indexChangedMeanwhile() && !(damage && otherProcessWrites())) return false;
  pauseBeforeAttempt(attempt);
  forgetPages();
  return true;
}

bool IndexedFile::indexChangedMeanwhile() {
  unsigned char counter[4];
  return readAt(mIndexFd, counter, sizeof counter, changeCounterOffset) == sizeof counter &&
         load32(counter) != mCounterSeen;
}

void IndexedFile::forgetPages() {
  mCache.clear();
  ++mView;
}

bool IndexedFile::otherProcessWrites() {
  if (mOtherWriter < 0) mOtherWriter = !mDataLock.held() && WriterLock::otherProcessWrites(mDataFd);
  return mOtherWriter > 0;
}

void IndexedFile::keepWriterOut() {
  if (mInStatement || mDataLock.held()) return;
  waitToBeSeen();
  enterStatement(false);
}

void IndexedFile::waitToBeSeen() {
  // A writer that has not seen this reader's mark yet writes without the
  // statement lock: a slot may be read half written, and stay so while
  // the system holds the writer up. A writer at work asks within a few
  // milliseconds; one that does no statement meanwhile writes nothing,
  // so the wait is bounded.
  constexpr int pause = 250;  // microseconds
  while (!mSeenByWriter && mWaitToBeSeen > 0) {
    mSeenByWriter = readersSeen(mIndexFd);
    if (mSeenByWriter || !otherProcessWrites()) return;
    usleep(pause);
    mWaitToBeSeen -= pause;
  }
}

void IndexedFile::keepReadersOut() {
  if (mDataLock.held() && mReadersSeen) enterStatement(true);
}

void IndexedFile::enterStatement(bool writer) {
  if (mInStatement) return;
  mInStatement = beginStatement(mIndexFd, writer);
  mStatementAsWriter = writer;
}

void IndexedFile::leaveStatement() {
  if (!mInStatement) return;
  endStatement(mIndexFd, mStatementAsWriter);
  mInStatement = false;
}

// ---------------------------------------------------------------------
// Entries and their records.

unsigned IndexedFile::readFoundRecord(unsigned& tag, int keyNumber, unsigned char* buffer) {
  IndexedKey const& key = mHeader.keys[keyNumber];
  unsigned char const* wanted = mKeyImage.data() + key.offset;
  unsigned beyond = 0;
  unsigned steps = 0;
  for (;;) {
    unsigned n = tagRecord(tag);
    if (n != 0 && readLiveSlot(n, buffer) && compare(key, buffer + 4 + key.offset, wanted) == 0) return n;
    // An index that names a record of another key value is damaged,
    // unless it is older than the record.
    if (!otherProcessWrites()) damaged();
    if (!key.duplicates) notFound();
    // Another record of the value may follow in its run.
    if (beyond == 0) {
      beyond = findTag(keyNumber, CobolFile::isGreaterThan, key.length, wanted);
      if (beyond == 0) beyond = mHeader.anchors[keyNumber];
    }
    tag = tagNext(tag);
    if (tag == beyond || tag == 0) notFound();
    if (++steps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
  }
}

void IndexedFile::RunOfPlace::begin(IndexedFile& file, bool previous) {
  Reading const& read = file.mRead;
  known = false;
  left = false;
  int k = read.followedKey;
  IndexedKey const& key = file.mHeader.keys[k];
  if (!key.duplicates || read.place == Reading::none) return;
  known = true;
  unsigned char const* value = file.mPlaceKey.data();
  if (previous) {
    // Backward the run ends after its first entry, and reading starts
    // within it only when that entry lies before the place.
    edge = file.findTag(k, CobolFile::isEqual, key.length, value);
    bool started = read.place == Reading::started;
    int side = edge == 0 ? 0 : file.sideOfPlace(value, file.orderOf(edge, value));
    left = edge == 0 || side > 0 || (side == 0 && !started);
  } else {
    // Forward it ends before the first entry of the next value.
    edge = file.findTag(k, CobolFile::isGreaterThan, key.length, value);
    if (edge == 0) edge = file.mHeader.anchors[k];
  }
}

bool IndexedFile::entryHolds(unsigned tag, bool previous, RunOfPlace& run) {
  int k = mRead.followedKey;
  IndexedKey const& key = mHeader.keys[k];
  unsigned char const* value = mRecord.data() + 4 + key.offset;
  if (!key.duplicates) return findTag(k, CobolFile::isEqual, key.length, value) == tag;
  // Within the run of the place's value, up to its end.
  if (run.known && !previous && tag == run.edge) run.left = true;
  bool holds = run.known && !run.left && compare(key, value, mPlaceKey.data()) == 0;
  if (run.known && previous && tag == run.edge) run.left = true;
  if (holds) return true;
  // Else the entry lies in the run of its record's value, which reading
  // enters at its first entry (its last, reading backward).
  unsigned first = findTag(k, CobolFile::isEqual, key.length, value);
  if (first == 0) return false;
  unsigned beyond = findTag(k, CobolFile::isGreaterThan, key.length, value);
  unsigned last = tagPrevious(beyond != 0 ? beyond : mHeader.anchors[k]);
  unsigned steps = 0;
  for (unsigned t = previous ? last : first;; t = previous ? tagPrevious(t) : tagNext(t)) {
    if (t == tag) return true;
    if (t == (previous ? first : last) || t == 0) return false;
    if (++steps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
  }
}

// ---------------------------------------------------------------------
// The place of sequential reading.

uint64_t IndexedFile::orderOf(unsigned tag, unsigned char const* value) {
  int k = mRead.followedKey;
  IndexedKey const& key = mHeader.keys[k];
  if (!key.duplicates) return 0;
  if (keepsStamps()) {
    // Every entry of a key with duplicates has its stamp; an entry
    // without one is newer than the stamp page read, or damage.
    uint64_t stamp = tagStamp(tag);
    if (stamp == 0) damaged();
    return stamp;
  }
  // No writer has stamped this index, so none has changed it since it
  // was opened: the rank of an entry beside the place follows from the
  // place's own.
  bool inRun = mRead.place != Reading::none && mRead.placeTag != 0 && compare(key, value, mPlaceKey.data()) == 0;
  if (inRun && tagPrevious(tag) == mRead.placeTag) return mRead.placeStamp + 1;
  if (inRun && tagNext(tag) == mRead.placeTag) return mRead.placeStamp - 1;
  uint64_t rank = 1;
  for (unsigned t = findTag(k, CobolFile::isEqual, key.length, value); t != tag; t = tagNext(t))
    if (t == 0 || ++rank > static_cast<uint64_t>(mHeader.recordCounter)) damaged();
  return rank;
}

int IndexedFile::sideOfPlace(unsigned char const* value, uint64_t stamp) const {
  IndexedKey const& key = mHeader.keys[mRead.followedKey];
  int order = compare(key, value, mPlaceKey.data());
  if (order != 0 || !key.duplicates) return order;
  return stamp < mRead.placeStamp ? -1 : stamp > mRead.placeStamp ? 1 : 0;
}

bool IndexedFile::outOfPlace(unsigned tag, bool previous) {
  if (mRead.place == Reading::none) return false;
  IndexedKey const& key = mHeader.keys[mRead.followedKey];
  unsigned char const* value = mRecord.data() + 4 + key.offset;
  int side = compare(key, value, mPlaceKey.data());
  if (side == 0 && key.duplicates) {
    // An index without stamps changes under no reader.
    if (!keepsStamps()) return false;
    side = sideOfPlace(value, tagStamp(tag));
  }
  if (previous) side = -side;
  return side < 0 || (side == 0 && mRead.place != Reading::started);
}

unsigned IndexedFile::findTag(int keyNumber, int relation, int length, unsigned char const* value,
                              unsigned char* foundValue) {
  bool end = relation == CobolFile::isFirst || relation == CobolFile::isLast;
  if (end && !foundValue) return firstTagOf(keyNumber, relation == CobolFile::isLast);
  if (end) {
    // Every value is not less (not greater) than none of its bytes.
    relation = relation == CobolFile::isFirst ? CobolFile::isGreaterEqual : CobolFile::isLessEqual;
    length = 0;
  }
  IndexedKey const& key = mHeader.keys[keyNumber];
  KeyHolder holder{keyNumber, key, 0, length, value};
  try {
    if (relation == CobolFile::isEqual && length == key.length) {
      readDescend(holder, mHeader.roots[keyNumber]);
      if (foundValue) std::memcpy(foundValue, value, static_cast<size_t>(key.length));
    } else {
      findDescend(holder, mHeader.roots[keyNumber], relation, foundValue);
    }
  } catch (IndexedException const& e) {
    if (hasStatus(e, '2', '3')) return 0;
    throw;
  }
  return holder.tag;
}

void IndexedFile::keepNext(unsigned tag, bool backward) {
  int k = mRead.followedKey;
  mRead.nextTag = tag;
  mRead.backward = backward;
  mRead.view = mView;
  // A prime key has no duplicates: its plain scans stay as fast.
  bool stamped = mHeader.keys[k].duplicates && tag != mHeader.anchors[k] && keepsStamps();
  mRead.nextStamp = stamped ? tagStamp(tag) : 0;
}

void IndexedFile::setPlace(unsigned tag, unsigned record, unsigned following, bool previous) {
  IndexedKey const& key = mHeader.keys[mRead.followedKey];
  unsigned char const* value = mRecord.data() + 4 + key.offset;
  // Before the place moves: a rank follows from the last one.
  uint64_t order = orderOf(tag, value);
  std::memcpy(mPlaceKey.data(), value, static_cast<size_t>(key.length));
  mRead.place = Reading::afterRecord;
  mRead.placeStamp = order;
  mRead.placeTag = tag;
  keepNext(following, previous);
  IndexedKey const& prime = mHeader.keys[0];
  std::memcpy(mReadPrime.data(), mRecord.data() + 4 + prime.offset, static_cast<size_t>(prime.length));
  mRead.current = true;
  long long from = slotOffset(record);
  noteRecordRead(from, from + mSlotSize);
}

void IndexedFile::keepPlaceBefore(int keyNumber, unsigned tag) {
  // Once another handle has changed the index the entry kept is found
  // again from the place anyway.
  if (keyNumber != mRead.followedKey || mRead.nextTag == 0 || mRead.place == Reading::none ||
      mRead.view != mView)
    return;
  IndexedKey const& key = mHeader.keys[keyNumber];
  int side = sideOfPlace(mRecord.data() + 4 + key.offset, key.duplicates ? tagStamp(tag) : 0);
  bool started = mRead.place == Reading::started;
  if (mRead.backward) {
    // The first entry's previous link is 0: before it lies the anchor.
    unsigned before = tagPrevious(tag);
    if ((before != 0 ? before : mHeader.anchors[keyNumber]) != mRead.nextTag) return;
    if (side > 0 || (side == 0 && !started)) return;
  } else {
    if (tagNext(tag) != mRead.nextTag) return;
    if (side < 0 || (side == 0 && !started)) return;
  }
  keepNext(tag, mRead.backward);
}

void IndexedFile::startAtEnd(bool last) {
  mRead.followedKey = 0;
  mRead.place = Reading::none;
  if (mHeader.keyCount == 0) return;
  unsigned tag = firstTagOf(0, last);
  // The READ that calls this reads the entry at once and sets the place.
  keepNext(tag != 0 ? tag : mHeader.anchors[0], last);
}

unsigned IndexedFile::entryToRead(bool previous) {
  if (mRead.place == Reading::none) return mRead.nextTag;
  if (mRead.view != mView) {
    // The entries passed so far were those of another index.
    mRead.chainSteps = 0;
    if (mRead.backward == previous && nextStillHolds()) return mRead.nextTag;
    return findFromPlace(previous);
  }
  return mRead.backward == previous ? mRead.nextTag : turnFrom(previous);
}

bool IndexedFile::nextStillHolds() {
  int k = mRead.followedKey;
  unsigned tag = mRead.nextTag;
  // Only the stamp tells the same entry of a key with duplicates: the
  // tag may have been freed and given to another one, or lie in a page
  // that is no longer a tag page, as the index may have been emptied.
  if (mRead.nextStamp == 0 || !isTagOffset(tag) || tag == mHeader.anchors[k] || !keepsStamps()) return false;
  unsigned inPage = tag % indexPageSize;
  unsigned char const* tags = getPage(tag - inPage, false);
  unsigned stamps = load32(tags + stampPageLinkOffset);
  if (!isPageOffset(stamps)) return false;
  unsigned char const* page = getPage(stamps, false);
  if (load32(page + stampPageLinkOffset) != tag - inPage ||
      load64(page + inPage / recordTagSize * stampSize) != mRead.nextStamp)
    return false;
  // Its record still has the place's value: the slot agrees.
  IndexedKey const& key = mHeader.keys[k];
  unsigned n = load32(tags + inPage + 8);
  return n != 0 && n <= static_cast<unsigned>(mHeader.recordCounter) && readLiveSlot(n, mSecondRecord.data()) &&
         compare(key, mSecondRecord.data() + 4 + key.offset, mPlaceKey.data()) == 0;
}

unsigned IndexedFile::findFromPlace(bool previous) {
  int k = mRead.followedKey;
  if (k >= mHeader.keyCount) damaged();
  IndexedKey const& key = mHeader.keys[k];
  unsigned anchor = mHeader.anchors[k];
  unsigned char const* value = mPlaceKey.data();
  bool started = mRead.place == Reading::started;
  unsigned tag;
  unsigned first = key.duplicates ? findTag(k, CobolFile::isEqual, key.length, value) : 0;
  if (first == 0) {
    // No entry of the value is there, or only the one of a key without
    // duplicates, which is the place itself.
    int relation = previous ? (started ? CobolFile::isLessEqual : CobolFile::isLessThan)
                            : (started ? CobolFile::isGreaterEqual : CobolFile::isGreaterThan);
    tag = findTag(k, relation, key.length, value);
  } else {
    // Along the run of the value, whose stamps rise: forward the first
    // entry beyond the place, backward the last one before it; else the
    // entry beyond the run.
    unsigned beyond = findTag(k, CobolFile::isGreaterThan, key.length, value);
    if (beyond == 0) beyond = anchor;
    tag = previous ? tagPrevious(first) : beyond;
    bool stamped = keepsStamps();
    uint64_t last = 0;
    unsigned steps = 0;
    for (unsigned t = first; t != beyond; t = tagNext(t)) {
      if (t == 0 || ++steps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
      uint64_t order = stamped ? tagStamp(t) : steps;
      if (order <= last) damaged();
      last = order;
      bool ahead = order > mRead.placeStamp || (started && order == mRead.placeStamp);
      bool behind = order < mRead.placeStamp || (started && order == mRead.placeStamp);
      if (previous ? !behind : ahead) {
        if (!previous) tag = t;
        break;
      }
      if (previous) tag = t;
    }
  }
  return tag != 0 ? tag : anchor;
}

bool IndexedFile::atPlace(unsigned tag) {
  IndexedKey const& key = mHeader.keys[mRead.followedKey];
  if (key.duplicates) return keepsStamps() ? tagStamp(tag) == mRead.placeStamp : tag == mRead.placeTag;
  unsigned n = tagRecord(tag);
  return n != 0 && readLiveSlot(n, mSecondRecord.data()) &&
         compare(key, mSecondRecord.data() + 4 + key.offset, mPlaceKey.data()) == 0;
}

unsigned IndexedFile::turnFrom(bool previous) {
  int k = mRead.followedKey;
  unsigned anchor = mHeader.anchors[k];
  unsigned kept = mRead.nextTag;
  // The entry START found is read either way while it is there; the
  // record read is not read again.
  if (mRead.place == Reading::started && kept != anchor && atPlace(kept)) return kept;
  // The anchor's previous link is the last entry, its next link 0.
  auto beyond = [&](unsigned tag) {
    unsigned next = previous ? tagPrevious(tag) : tag == anchor ? firstTagOf(k, false) : tagNext(tag);
    return next != 0 ? next : anchor;
  };
  unsigned tag = beyond(kept);
  if (mRead.place == Reading::afterRecord && tag != anchor && atPlace(tag)) tag = beyond(tag);
  return tag;
}
