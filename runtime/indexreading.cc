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
// The place of sequential reading is the tag of the entry that the next
// READ returns. When another handle has changed the index since, that
// tag may have been freed or given to another record, so the place is
// found again by key: after (before) the record last read, or where the
// START found it.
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
  if (!key.duplicates || read.placeTag == 0 || read.place != (previous ? Reading::beforeRecord : Reading::afterRecord))
    return;
  known = true;
  // Reading forward the run ends before the first entry of the next
  // value; backward, after its own first entry.
  unsigned char const* value = file.mPlaceKey.data();
  if (previous) {
    edge = file.findTag(k, CobolFile::isEqual, key.length, value);
    left = edge == read.placeTag;
  } else {
    edge = file.findTag(k, CobolFile::isGreaterThan, key.length, value);
    if (edge == 0) edge = file.mHeader.anchors[k];
  }
}

bool IndexedFile::entryHolds(unsigned tag, bool previous, RunOfPlace& run) {
  int k = mRead.followedKey;
  IndexedKey const& key = mHeader.keys[k];
  unsigned char const* value = mRecord.data() + 4 + key.offset;
  if (!key.duplicates) return findTag(k, CobolFile::isEqual, key.length, value) == tag;
  // Within the run of the record read before, up to its end.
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

void IndexedFile::setPlace(Reading::Place place, unsigned record, unsigned tag) {
  IndexedKey const& key = mHeader.keys[mRead.followedKey];
  std::memcpy(mPlaceKey.data(), mRecord.data() + 4 + key.offset, static_cast<size_t>(key.length));
  if (key.duplicates) {
    IndexedKey const& prime = mHeader.keys[0];
    std::memcpy(mPlacePrime.data(), mRecord.data() + 4 + prime.offset, static_cast<size_t>(prime.length));
    unsigned behind = place == Reading::afterRecord ? tagPrevious(tag) : tagNext(tag);
    mRead.behindRecord = behind != 0 ? tagRecord(behind) : 0;
  }
  mRead.place = place;
  mRead.placeRecord = record;
  mRead.placeTag = tag;
  noteNeighbour();
  mRead.view = mView;
}

void IndexedFile::noteNeighbour() {
  // A prime key has no duplicates: its plain scans stay as fast.
  if (mHeader.keys[mRead.followedKey].duplicates && mRead.nextTag != 0)
    mRead.neighbourRecord = tagRecord(mRead.nextTag);
}

bool IndexedFile::outOfPlace(bool previous) const {
  if (mRead.place != (previous ? Reading::beforeRecord : Reading::afterRecord)) return false;
  IndexedKey const& key = mHeader.keys[mRead.followedKey];
  int order = compare(key, mRecord.data() + 4 + key.offset, mPlaceKey.data());
  if (previous) order = -order;
  return order < 0 || (order == 0 && !key.duplicates);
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

void IndexedFile::keepPlaceBefore(int keyNumber, unsigned tag) {
  if (keyNumber != mRead.followedKey || mRead.nextTag == 0) return;
  if (mRead.place == Reading::startGone) {
    if (tagNext(tag) != mRead.nextTag) return;
    IndexedKey const& key = mHeader.keys[keyNumber];
    int order = compare(key, mRecord.data() + 4 + key.offset, mPlaceKey.data());
    if (order < 0) return;
    mRead.nextTag = tag;
    // The value START found is there again, in a key without duplicates:
    // the place is its entry, which READ PREVIOUS returns too.
    if (order == 0 && !key.duplicates) {
      mRead.place = Reading::started;
      mRead.placeTag = tag;
      mRead.placeRecord = tagRecord(tag);
    }
    return;
  }
  bool previous = mRead.place == Reading::beforeRecord;
  if (!previous && mRead.place != Reading::afterRecord) return;
  // The first entry's previous link is 0: before it lies the anchor.
  unsigned before = tagPrevious(tag);
  if (before == 0) before = mHeader.anchors[keyNumber];
  bool besideNext = previous ? before == mRead.nextTag : tagNext(tag) == mRead.nextTag;
  if (!besideNext || outOfPlace(previous)) return;
  // An entry of the value read comes after the record read in the run of
  // that value: reading backward has left it behind.
  IndexedKey const& key = mHeader.keys[keyNumber];
  if (previous && compare(key, mRecord.data() + 4 + key.offset, mPlaceKey.data()) == 0) return;
  mRead.nextTag = tag;
  noteNeighbour();
}

void IndexedFile::startAtEnd(bool last) {
  mRead.followedKey = 0;
  if (mHeader.keyCount == 0) return;
  unsigned tag = firstTagOf(0, last);
  // The READ that calls this reads the entry at once and sets the place.
  mRead.nextTag = tag != 0 ? tag : mHeader.anchors[0];
  mRead.place = Reading::none;
  mRead.view = mView;
}

unsigned IndexedFile::entryInRun(unsigned record, bool samePrime) {
  if (record == 0) return 0;
  int k = mRead.followedKey;
  IndexedKey const& key = mHeader.keys[k];
  unsigned char const* value = mPlaceKey.data();
  unsigned beyond = findTag(k, CobolFile::isGreaterThan, key.length, value);
  if (beyond == 0) beyond = mHeader.anchors[k];
  unsigned steps = 0;
  for (unsigned t = findTag(k, CobolFile::isEqual, key.length, value); t != 0 && t != beyond; t = tagNext(t)) {
    if (++steps > static_cast<unsigned>(mHeader.recordCounter)) damaged();
    if (tagRecord(t) != record) continue;
    if (!samePrime) return t;
    IndexedKey const& prime = mHeader.keys[0];
    bool same = readLiveSlot(record, mSecondRecord.data()) &&
                compare(prime, mSecondRecord.data() + 4 + prime.offset, mPlacePrime.data()) == 0;
    return same ? t : 0;
  }
  return 0;
}

void IndexedFile::refindStartedPlace() {
  int k = mRead.followedKey;
  IndexedKey const& key = mHeader.keys[k];
  unsigned char const* value = mPlaceKey.data();
  // The entry START found, when it is still there; in a key without
  // duplicates any entry of its value.
  unsigned at = !key.duplicates ? findTag(k, CobolFile::isEqual, key.length, value)
                : mRead.place == Reading::started ? entryInRun(mRead.placeRecord, true)
                                                  : 0;
  if (at != 0) {
    mRead.place = Reading::started;
    mRead.placeTag = at;
    mRead.placeRecord = tagRecord(at);
    mRead.nextTag = at;
    return;
  }
  // Gone: the entries of its value written since come after the place,
  // those written before it (LESS and NOT GREATER find the last of a
  // run) before it, up to the one that stood before the entry found.
  mRead.place = Reading::startGone;
  unsigned before = key.duplicates ? entryInRun(mRead.neighbourRecord, false) : 0;
  unsigned tag = before != 0 ? tagNext(before) : findTag(k, CobolFile::isGreaterEqual, key.length, value);
  mRead.nextTag = tag != 0 ? tag : mHeader.anchors[k];
}

void IndexedFile::turnAround(bool previous) {
  int k = mRead.followedKey;
  IndexedKey const& key = mHeader.keys[k];
  unsigned anchor = mHeader.anchors[k];
  mRead.place = previous ? Reading::beforeRecord : Reading::afterRecord;
  // The records beside the one read trade their parts.
  std::swap(mRead.neighbourRecord, mRead.behindRecord);
  // The record read has gone from a key without duplicates, or another
  // handle has changed the index: the place is found by key, as reading
  // on finds it.
  if (mRead.view != mView || (mRead.placeTag == 0 && !key.duplicates)) return refindPlace();
  unsigned tag;
  if (mRead.placeTag != 0) {
    tag = previous ? tagPrevious(mRead.placeTag) : tagNext(mRead.placeTag);
  } else if (previous) {
    // The record left the run through this handle, which kept the entry
    // to read next just beyond the place: what lies before that entry
    // lies before the place too, entries of the value added since being
    // after the record in the run.
    tag = tagPrevious(mRead.nextTag);
  } else {
    // Reading backward the entry to read next is just before the place,
    // or the anchor when nothing is.
    tag = mRead.nextTag == anchor ? firstTagOf(k, false) : tagNext(mRead.nextTag);
  }
  mRead.nextTag = tag != 0 ? tag : anchor;
  noteNeighbour();
}

void IndexedFile::refindPlace() {
  int k = mRead.followedKey;
  if (k >= mHeader.keyCount) damaged();
  IndexedKey const& key = mHeader.keys[k];
  unsigned anchor = mHeader.anchors[k];
  unsigned char const* value = mPlaceKey.data();
  mRead.view = mView;
  // The entries passed so far were those of another index.
  mRead.chainSteps = 0;
  if (mRead.place == Reading::none) return;
  if (mRead.place == Reading::started || mRead.place == Reading::startGone) return refindStartedPlace();
  bool after = mRead.place == Reading::afterRecord;
  // The record's entry in the run of its value, which holds the records
  // of that value in the order written.
  mRead.placeTag = key.duplicates ? entryInRun(mRead.placeRecord, true) : 0;
  unsigned tag;
  if (mRead.placeTag != 0) {
    tag = after ? tagNext(mRead.placeTag) : tagPrevious(mRead.placeTag);
  } else {
    // The record has gone, or changed its value: reading goes on at the
    // record that was to be read next, when it is still in the run, else
    // beyond the record behind the one read (entries added to the run
    // since are its last); else the run of the old value is passed whole.
    unsigned ahead = key.duplicates ? entryInRun(mRead.neighbourRecord, false) : 0;
    unsigned behind = key.duplicates && ahead == 0 ? entryInRun(mRead.behindRecord, false) : 0;
    if (ahead != 0)
      tag = ahead;
    else if (behind != 0)
      tag = after ? tagNext(behind) : tagPrevious(behind);
    else
      tag = findTag(k, after ? CobolFile::isGreaterThan : CobolFile::isLessThan, key.length, value);
  }
  mRead.nextTag = tag != 0 ? tag : anchor;
}
