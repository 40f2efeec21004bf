// The update mark of an indexed pair, and the index built anew from the
// data file after a writer stopped in the middle of its work.
//
// Every operation writes its data slot, the one place a record lives,
// before it returns; the index pages around it come in several writes.
// A writer killed between them leaves an index that may lack a record or
// name one twice, but a data file that holds every record whose
// operation returned, and perhaps the one under way. So the writer sets
// the mark before its first write and clears it at CLOSE, and an OPEN
// that finds the mark set while no writer holds the lock builds every
// tree and chain again from the live slots.
//
// The data file's generation tells which state of it the index
// describes: each writers' session gives the data file a new one, drawn
// at random, before its first write of it, and the CLOSE that clears the
// mark gives it another one and notes that one in the index. So no two
// states of the data file are likely to share one generation, whether
// they are copies taken during a session or after it, or the states of
// sessions that wrote a pair put back from a copy: an index closed with
// another generation (an older copy put back beside the data file, or
// the data file put back from a copy) is built anew from the data file
// too, which alone holds the records.
//
// While the index is built anew the mark says so (markRebuilding), and
// the rebuilding process holds the statement lock (filelock.h) from
// before its first change to the end: readers, which take that lock at
// OPEN and at each statement while the mark is set, wait, and then read
// the whole index. A reader that holds the statement lock and finds the
// mark with no writer at work (a writer, or a rebuild, that was killed)
// builds the index anew itself, under the writer's lock, before it
// reads; so does OPEN INPUT that finds an index of another state of the
// data file. The locks die with a process that is killed: nobody waits
// for a rebuild that will not end, and the next one starts it again.
//
// The rebuild reads the data file and sorts each key's values before it
// changes a byte: a data file that cannot be what a writer left (a slot
// longer than the record, two records with one value of a key without
// duplicates, fewer slots than the header has handed out) gives "30"
// and stays as it is. Equal values of a key with duplicates come back in
// the order of their slots, which is the order written unless records
// were deleted and their slots reused. A writer stopped during the
// rebuild leaves the mark set, and the next OPEN starts it again.
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>

#include "filelock.h"
#include "indexedfile.h"

namespace {

[[noreturn]] void fail(int exceptionClass, char first, char second) {
  throw IndexedException{exceptionClass, {first, second}};
}
[[noreturn]] void damaged() { fail(8, '3', '0'); }
[[noreturn]] void ioError() { fail(8, '3', '0'); }

// Pages written at a time while the index is built: enough that each is
// written about once, few enough to stay in memory.
constexpr size_t rebuildPagesAtOnce = 1024;
// Slots read at a time.
constexpr size_t rebuildReadBytes = 1 << 20;

// A new generation of a data file, other than old and than 0: drawn at
// random, so that no other session, of this pair or of a copy of it, is
// likely to draw the same one.
uint32_t newGeneration(uint32_t old) {
  uint32_t drawn = 0;
  if (getrandom(&drawn, sizeof drawn, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof drawn)) {
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    drawn = static_cast<uint32_t>(now.tv_sec) * 2654435761u ^ static_cast<uint32_t>(now.tv_nsec) ^
            static_cast<uint32_t>(getpid()) << 16;
  }
  while (drawn == 0 || drawn == old) drawn = drawn * 2654435761u + 1;
  return drawn;
}

// A pause while a process that holds the pair ends what it does.
void pauseForOther() { usleep(1000); }

// The live records of the data file and each key's values, in slot order.
struct DataScan {
  uint32_t slots = 0;                    // slots 1 to this many lie in the file
  std::vector<uint32_t> live;            // record numbers of the live slots
  std::vector<uint32_t> freeSlots;       // the other slots, ascending
  std::vector<uint32_t> freeWords;       // their words as found
  std::vector<uint32_t> untidy;          // live slots with bytes after the record
  std::vector<std::vector<unsigned char>> values;  // per key, one value per live slot
};

}  // namespace

// ---------------------------------------------------------------------
// The mark.

void IndexedFile::markForUpdate() {
  // Every write of a writer comes here first: readers wait while the
  // statement writes, and the other handles of the process learn that
  // the pair has changed.
  keepReadersOut();
  mWritesSeen = ++mDataLock.sharedWrites();
  // Before the first write of a writer: from here on, one that stops
  // between two writes leaves the mark for the next OPEN to find.
  if (markFlags() & markIsSet) return;
  setUpdateMark(markWriting);
}

void IndexedFile::setUpdateMark(uint32_t mark) {
  // The record size goes with it, so that a rebuild can tell a program
  // whose records do not fit these slots.
  unsigned char words[8];
  store32(words, mark);
  store32(words + 4, static_cast<uint32_t>(mRecordSize));
  if (!writeAt(mIndexFd, words, sizeof words, updateMarkOffset)) ioError();
  // The cache holds the page as the file does.
  if (IndexPageCache::Buffer const* first = mCache.peek(0))
    std::memcpy(first->page + updateMarkOffset, words, sizeof words);
  markFlags() |= markIsSet;
}

uint32_t IndexedFile::updateMark() { return load32(getPage(0, false) + updateMarkOffset); }

void IndexedFile::moveDataGeneration() {
  if (markFlags() & generationMoved) return;
  uint32_t old = dataGeneration();
  std::vector<unsigned char> region(static_cast<size_t>(mSlotSize), 0);
  store32(region.data(), newGeneration(old));
  struct stat info;
  if (fstat(mDataFd, &info) != 0) ioError();
  if (!writeAt(mDataFd, region.data(), region.size(), 0)) {
    // A data file that had no such region gets none.
    if (info.st_size < mSlotSize && !truncateTo(mDataFd, info.st_size)) {
      // The status reports the failure.
    }
    ioError();
  }
  markFlags() |= generationMoved;
}

uint32_t IndexedFile::dataGeneration() {
  unsigned char word[4];
  struct stat info;
  // Only a data file that holds the whole region of slot 0 has one.
  if (fstat(mDataFd, &info) != 0 || info.st_size < mSlotSize) return 0;
  return readAt(mDataFd, word, sizeof word, 0) == sizeof word ? load32(word) : 0;
}

bool IndexedFile::clearUpdateMark() {
  // The state the index now describes gets a generation of its own, so
  // that a copy of the data file taken during the session, which holds
  // the session's, is not taken for it.
  struct stat info;
  if (fstat(mDataFd, &info) != 0) return false;
  uint32_t generation = 0;
  if (info.st_size >= mSlotSize) {
    generation = newGeneration(dataGeneration());
    unsigned char word[4];
    store32(word, generation);
    if (!writeAt(mDataFd, word, sizeof word, 0)) return false;
  }
  // One write: the mark goes with the generation that the index now
  // describes.
  unsigned char words[12];
  store32(words, markClosed);
  store32(words + 4, static_cast<uint32_t>(mRecordSize));
  store32(words + 8, generation);
  if (!writeAt(mIndexFd, words, sizeof words, updateMarkOffset)) return false;
  if (IndexPageCache::Buffer const* first = mCache.peek(0))
    std::memcpy(first->page + updateMarkOffset, words, sizeof words);
  return true;
}

IndexedFile::Rebuild IndexedFile::rebuildNeeded() {
  unsigned char const* page = getPage(0, false);
  if (load32(page + updateMarkOffset) != markClosed) return Rebuild::interrupted;
  // An empty data file has no generation, but an index that counts
  // records describes another state of it (emptied or put back from an
  // empty copy): its records are gone, and so must its keys be.
  struct stat info;
  if (mHeader.recordCounter > 0 && fstat(mDataFd, &info) == 0 && info.st_size == 0) return Rebuild::otherData;
  // Either generation not known: an index or a data file from before
  // they were kept.
  uint32_t described = load32(page + dataGenerationOffset);
  uint32_t actual = described != 0 ? dataGeneration() : 0;
  return actual != 0 && actual != described ? Rebuild::otherData : Rebuild::none;
}

// ---------------------------------------------------------------------
// Recovery at OPEN, and by readers.

bool IndexedFile::recoverInterruptedUpdate(bool firstWriter) {
  // A writer of this process at work has set the mark itself: its
  // operations leave the index whole between them. The data file's
  // generation has moved on meanwhile.
  if (!firstWriter) return false;
  Rebuild why = rebuildNeeded();
  if (why == Rebuild::none) return false;
  rebuildIndex(why);
  return true;
}

bool IndexedFile::writerHoldsPair() {
  // Asked anew: the writer may have gone while this handle waited.
  mOtherWriter = -1;
  return WriterLock::writerIsActive(mDataFd);
}

bool IndexedFile::awaitReadableIndex(bool atOpen) {
  bool rebuilt = false;
  for (;;) {
    if (rebuildNeeded() == Rebuild::none) return rebuilt;
    // A writer's OPEN or a rebuild under way ends before this handle
    // looks at the index again; the header may have changed meanwhile.
    if (!mInStatement) {
      enterStatement(false);
      if (mInStatement) {
        readHeader();
        continue;
      }
    }
    // A writer at work keeps the index whole between its statements; an
    // index of another data file beside a writer at work is left to it.
    bool writerThere = writerHoldsPair();
    if (writerThere && updateMark() != markRebuilding) return rebuilt;
    // A writer that has just let the pair go cleared the mark first,
    // unless it was killed.
    if (!writerThere) {
      readHeader();
      if (rebuildNeeded() == Rebuild::none) return rebuilt;
    }
    leaveStatement();
    ReaderRebuild done = rebuildAsReader(atOpen);
    if (done == ReaderRebuild::rebuilt) rebuilt = true;
    // A rebuild dying, or another reader's starting: it will end, or its
    // process will, and the lock with it.
    if (done == ReaderRebuild::busy) pauseForOther();
  }
}

IndexedFile::ReaderRebuild IndexedFile::rebuildAsReader(bool atOpen) {
  // The files are opened again for writing, and the rebuild is done
  // under the writer's lock, which is given back afterwards: a reader
  // keeps no lock. Its mark goes with the file closed, and comes back
  // on the new one.
  int dataFd = ::open((mName + ".data").c_str(), O_RDWR | O_CLOEXEC);
  int indexFd = dataFd < 0 ? -1 : ::open((mName + ".index").c_str(), O_RDWR | O_CLOEXEC);
  if (indexFd < 0) {
    if (dataFd >= 0) ::close(dataFd);
    // Only a writer may build the index, and this program may not: the
    // OPEN is refused, a statement cannot read the pair.
    fail(8, '3', atOpen ? '7' : '0');
  }
  ::close(mDataFd);
  ::close(mIndexFd);
  mDataFd = dataFd;
  mIndexFd = indexFd;
  if (!atOpen) markReader(mIndexFd);
  // As a writer's OPEN does: the statement lock first, then the writer's.
  enterStatement(true);
  if (mDataLock.take(mDataFd) != WriterLock::taken) {
    mDataLock.release();
    leaveStatement();
    return ReaderRebuild::busy;
  }
  Rebuild why = Rebuild::none;
  try {
    forgetPages();
    readHeader();
    why = rebuildNeeded();
    if (why != Rebuild::none) {
      rebuildIndex(why);
      if (!clearUpdateMark()) ioError();
      markReadersSeen(mIndexFd, false);
      mReadersSeen = false;
    }
  } catch (IndexedException const&) {
    // A failed rebuild leaves its mark for the next one.
    markFlags() = 0;
    mDataLock.release();
    leaveStatement();
    throw;
  }
  markFlags() = 0;
  mDataLock.release();
  leaveStatement();
  return why == Rebuild::none ? ReaderRebuild::notNeeded : ReaderRebuild::rebuilt;
}

void IndexedFile::commitPart() {
  writeHeader();
  doAll();
  readHeader();
}

// ---------------------------------------------------------------------
// The rebuild.

namespace {

// Reads every slot of the data file and checks what a writer cannot
// have left; nothing is changed. interrupted: the header is the one of
// this data file, which a writer stopped in the middle of its work.
DataScan scanData(int fd, IndexHeader const& header, int recordSize, bool interrupted) {
  size_t slotSize = static_cast<size_t>(recordSize) + 4;
  struct stat info;
  if (fstat(fd, &info) != 0) ioError();
  // A slot cut short at the end is a WRITE that never returned.
  off_t whole = info.st_size / static_cast<off_t>(slotSize);
  if (whole - 1 > INT32_MAX - 1) damaged();
  DataScan scan;
  scan.slots = whole > 1 ? static_cast<uint32_t>(whole - 1) : 0;
  // The header is written after the slots it counts.
  if (interrupted && scan.slots < static_cast<uint32_t>(header.recordCounter)) damaged();
  scan.values.resize(static_cast<size_t>(header.keyCount));

  size_t perRead = std::max<size_t>(1, rebuildReadBytes / slotSize);
  std::vector<unsigned char> buffer(perRead * slotSize);
  for (uint32_t first = 1; first <= scan.slots; first += static_cast<uint32_t>(perRead)) {
    size_t count = std::min<size_t>(perRead, scan.slots - first + 1);
    if (readAt(fd, buffer.data(), count * slotSize, static_cast<off_t>(first) * static_cast<off_t>(slotSize)) !=
        static_cast<ssize_t>(count * slotSize))
      ioError();
    for (size_t i = 0; i < count; ++i) {
      uint32_t n = first + static_cast<uint32_t>(i);
      unsigned char const* slot = buffer.data() + i * slotSize;
      uint32_t word = load32(slot);
      if (!(word & 1)) {
        scan.freeSlots.push_back(n);
        scan.freeWords.push_back(word);
        continue;
      }
      uint32_t length = word >> 1;
      if (length > static_cast<uint32_t>(recordSize)) damaged();
      unsigned char const* record = slot + 4;
      if (std::any_of(record + length, record + recordSize, [](unsigned char c) { return c != 0; }))
        scan.untidy.push_back(n);
      scan.live.push_back(n);
      for (int k = 0; k < header.keyCount; ++k) {
        IndexedKey const& key = header.keys[k];
        auto& values = scan.values[static_cast<size_t>(k)];
        values.insert(values.end(), record + key.offset, record + key.offset + key.length);
      }
    }
  }
  return scan;
}

// The live records in the order of key k: equal values in slot order. A
// key without duplicates must not hold one value twice.
std::vector<uint32_t> keyOrder(DataScan const& scan, IndexedKey const& key, int k) {
  std::vector<uint32_t> order(scan.live.size());
  std::iota(order.begin(), order.end(), 0u);
  unsigned char const* values = scan.values[static_cast<size_t>(k)].data();
  size_t length = static_cast<size_t>(key.length);
  auto value = [&](uint32_t i) { return values + i * length; };
  std::stable_sort(order.begin(), order.end(),
                   [&](uint32_t a, uint32_t b) { return compare(key, value(a), value(b)) < 0; });
  if (!key.duplicates)
    for (size_t i = 1; i < order.size(); ++i)
      if (compare(key, value(order[i - 1]), value(order[i])) == 0) damaged();
  return order;
}

}  // namespace

void IndexedFile::rebuildIndex(Rebuild why) {
  // The mark must stay set until the rebuild has ended, also when it
  // fails; an index of another data file gets it before the rebuild's
  // first write.
  if (why == Rebuild::interrupted) markFlags() |= markIsSet;
  markFlags() |= markMustStay;
  // A program whose records differ in size from the pair's would read
  // its slots out of place.
  uint32_t writtenSize = load32(getPage(0, false) + recordSizeOffset);
  if (writtenSize != 0 && writtenSize != static_cast<uint32_t>(mRecordSize)) fail(8, '3', '9');

  DataScan scan = scanData(mDataFd, mHeader, mRecordSize, why == Rebuild::interrupted);
  std::vector<std::vector<uint32_t>> orders;
  for (int k = 0; k < mHeader.keyCount; ++k) orders.push_back(keyOrder(scan, mHeader.keys[k], k));
  // Readers waiting for the statement lock, which this process holds
  // until the rebuild has ended, need not wait to be seen.
  markReadersSeen(mIndexFd, true);
  // From here on the pair changes: the mark says that the index is half
  // built, and a rebuild stopped half way leaves it for the next OPEN.
  // The write is counted as any writer's, with the rebuild's mark in
  // place of the writer's.
  markFlags() |= markIsSet;
  markForUpdate();
  setUpdateMark(markRebuilding);

  // The data file: a slot cut short at the end goes, the bytes after a
  // record are zeros, and the free slots are linked in ascending order.
  off_t dataLength = scan.slots == 0 ? 0 : static_cast<off_t>(scan.slots + 1) * mSlotSize;
  struct stat info;
  if (fstat(mDataFd, &info) != 0) ioError();
  if (info.st_size != dataLength && !truncateTo(mDataFd, dataLength)) ioError();
  for (uint32_t n : scan.untidy) {
    if (readAt(mDataFd, mRecord.data(), static_cast<size_t>(mSlotSize), slotOffset(n)) != mSlotSize) ioError();
    uint32_t length = load32(mRecord.data()) >> 1;
    std::memset(mRecord.data() + 4 + length, 0, static_cast<size_t>(mRecordSize) - length);
    if (!writeAt(mDataFd, mRecord.data(), static_cast<size_t>(mSlotSize), slotOffset(n))) ioError();
  }
  for (size_t i = 0; i < scan.freeSlots.size(); ++i) {
    uint32_t link = i + 1 < scan.freeSlots.size() ? scan.freeSlots[i + 1] << 1 : 0;
    if (scan.freeWords[i] == link) continue;
    unsigned char word[4];
    store32(word, link);
    if (!writeAt(mDataFd, word, sizeof word, slotOffset(scan.freeSlots[i]))) ioError();
  }

  // The index: empty trees, then each key's records in key order, so
  // that every insertion lands at the right end of its tree and the pages
  // behind it are finished.
  IndexHeader header = mHeader;
  header.recordCounter = static_cast<int32_t>(scan.slots);
  header.freeRecordHead = scan.freeSlots.empty() ? 0 : static_cast<int32_t>(scan.freeSlots.front());
  resetIndex(header, markRebuilding);
  std::vector<unsigned char> image(static_cast<size_t>(mRecordSize), 0);
  for (int k = 0; k < mHeader.keyCount; ++k) {
    IndexedKey const key = mHeader.keys[k];
    unsigned char const* values = scan.values[static_cast<size_t>(k)].data();
    for (uint32_t i : orders[static_cast<size_t>(k)]) {
      std::memcpy(image.data() + key.offset, values + static_cast<size_t>(i) * key.length,
                  static_cast<size_t>(key.length));
      addRecordKey(k, scan.live[i], image.data());
      if (mCache.taken().size() >= rebuildPagesAtOnce) commitPart();
    }
  }
  commitPart();
  trimIndex();
  // Whole again: the pair is a writer's at work. A writer whose OPEN
  // rebuilt asks at its first statement whether readers are there.
  setUpdateMark(markWriting);
  mReadersSeen = true;
  mReadersAskedAt = -1;
  std::fprintf(stderr, "Indexed file %s: the index was rebuilt from the data file (%zu records), as %s.\n",
               mName.c_str(), scan.live.size(),
               why == Rebuild::interrupted ? "the last program to update it stopped before CLOSE"
                                           : "the index was written with another state of the data file");
  markFlags() &= ~markMustStay;
}
