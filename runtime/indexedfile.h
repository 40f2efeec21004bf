// ORGANIZATION INDEXED: records in a data file, keys in an index file.
//
// The pair is <name>.data and <name>.index; every integer in both is
// little-endian.
//
// Data file: slot n (from 1) lies at n * (record size + 4). A slot is a
// word and the record zero-filled to the record size. The word of a live
// record is (length << 1) | 1, that of a free slot (next free slot << 1),
// 0 ending the free list. The region of slot 0 holds no record: its first
// word is the data file's generation, a number drawn afresh before a
// writers' session first writes the data file and again at the CLOSE
// that ends the session, and zeros follow it; a data file without that
// region (an empty one, or one whose region was never written) has
// generation 0, not known.
//
// Index file: pages of 4096 bytes. Page 0 starts with the IndexHeader,
// followed by the change counter: a word that every operation changing
// the index adds one to (wrapping), written in the same write as the
// header. Then the update mark: 1 while a writer has the pair open and
// has begun to change it, 2 while the index is being built anew (a
// half-built index that no reader may use), 0 once closed. Then the
// record size the data file was written with, 0 when not known yet; then
// the generation of the data file that the index describes, written with
// the mark at CLOSE, 0 when not known; then the stamp counter, 8 bytes,
// the last order stamp given (below). The rest of page 0 is zeros;
// files from before these words hold 0 there, from which the counter
// simply counts on, and whose index the OPEN takes for the data file's,
// as before.
// Every other page is a B-tree node of one key, a page of 341 record tags
// of 12 bytes, a stamp page, or a free page whose first word links the
// next free page. Each key has a B-tree of its distinct values, and a
// chain of tags that lists every record in key order, equal values in
// the order written; the tree slot of a value names the first tag of its
// run. A chain ends in the key's anchor tag (record number 0), whose
// previous link is the last tag of the chain.
// Each tag of a key with duplicates has an order stamp, 8 bytes: the
// stamp counter, moved on by one, when the tag was linked in, so that
// the stamps of a run rise along it and a place among duplicates is a
// value and a stamp, whatever happens to the tags around it (reading
// keeps its place so, indexreading.cc). The last word of a tag page
// names its stamp page, 0 for none yet: stamp i of that page is that of
// tag i, and the stamp page's last word names the tag page back. Other
// tags have stamp 0. An index written before stamps were kept has stamp
// counter 0 and no stamp pages: its tags are stamped with their rank in
// their run at the first OPEN that writes it (indexstamps.cc).
//
// Each operation works on cached pages and, only when it succeeds, writes
// the data slot it changed before it returns, so a failed operation leaves
// both files as they were (but for the update mark and the data file's
// generation, which a writer's first write sets). The index pages it
// changed are written before it returns too, unless the handle is the
// pair's only writer, the only handle of the pair in the process, and no
// reader has the pair open:
// then they are held in memory, and written all at once when the cache is
// full of them, when another handle of the pair opens in the process, when
// the writer, which asks every few milliseconds at a statement, finds a
// reader of another process there, before the program waits for input
// (bufferedhandle.h), and at CLOSE (the update mark, set meanwhile, lets
// the next OPEN rebuild an index that a killed writer left behind its
// data file). Pages stay cached between operations: a header or change
// counter that differs from the cached one shows that another handle, in
// this process or another, changed the index; the counter moves on once
// for all the pages written together. What is read from the files is
// checked before it is used: a damaged pair gives status "30", never a
// read outside a buffer or an endless walk. A damaged index of a pair
// that was closed cleanly is reported, not rebuilt: the data file alone
// is trusted only after a writer stopped with the mark set. A page that
// no writer can have left (a node below a root without slots, as a
// page of zeros reads) counts as damage, so that READ by key never
// misses a record that is there, and WRITE never adds its key again. So
// does a record that lacks the value of the key whose entry led to it
// (its slot changed on disk): READ by key compares it, sequential READ
// looks it up in the index, and neither hands it out.
//
// While readers are there, a writer that has seen them writes each
// statement's slot and pages under the statement lock (filelock.h), and a
// reader reads for one operation under it while a writer is at work: it
// finds the pair as it stood between two statements. Until the writer has
// seen it, a reader in another process may still read pages of several
// statements, a slot half written, or an index that the writer's held
// pages have left behind the data file. So it tries an operation that
// failed again, with the index read anew, when the index changed
// meanwhile or the writer may be half way; it reads a slot until two
// reads agree; and while that writer is at work an entry that names a
// free slot, or a record of another key value, is an entry older than the
// record: READ by key finds no record ("23"), sequential READ passes over
// it. Sequential reading keeps its place by key, so that it goes on after
// the last record read when another handle has changed the index.
//
// One writer at a time: OPEN OUTPUT, I-O and EXTEND lock the data file
// (filelock.h), and another writer's OPEN gives "61". A writer's OPEN
// holds the statement lock from before it takes that lock until it ends,
// so that a reader that holds the statement lock and finds a writer
// there finds one whose OPEN, and the rebuild it may have done, is over.
// The handles of one process share the lock and work from one pair: a
// handle that held pages trusts its cached pages again only once it has
// checked them against the file after another handle's writes (the lock
// counts the writes of all of them). The data file alone holds every
// record whose WRITE, REWRITE or DELETE returned: a writer stopped
// between the writes of one operation (killed, or after an error of the
// system) leaves the update mark set, and the next OPEN that finds it
// with no writer at work builds the index anew from the data file
// (indexrecovery.cc); so does one that finds an index closed with
// another generation of the data file. A reader that comes to a
// statement and finds the mark with no writer at work does the same
// before it reads; readers wait while another process builds the index.
#ifndef INDEXEDFILE_H
#define INDEXEDFILE_H

#include <sys/types.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "filelock.h"
#include "indexpagecache.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the index formats are those of the host");

// Words of the index pages, which lie at any byte offset.
inline uint32_t load32(unsigned char const* p) {
  uint32_t value;
  std::memcpy(&value, p, 4);
  return value;
}
inline void store32(unsigned char* p, uint32_t value) { std::memcpy(p, &value, 4); }
inline uint64_t load64(unsigned char const* p) {
  uint64_t value;
  std::memcpy(&value, p, 8);
  return value;
}
inline void store64(unsigned char* p, uint64_t value) { std::memcpy(p, &value, 8); }

constexpr int recordTagSize = 12;
constexpr int tagsPerPage = 341;
// An empty index: the header page, 16 empty roots and one tag page.
constexpr int emptyIndexPages = 18;
// Deeper than any tree of 4096-byte pages can grow: a guard against damage.
constexpr int maxTreeLevel = 32;
// The index pages an open file keeps in memory, at most 18 MB, taken as
// pages are read: the whole index of about 300,000 records with two short
// keys, or 600,000 with one.
constexpr size_t indexCachePages = 4096;

// The first 480 bytes of the index file.
struct IndexHeader {
  static constexpr char const MAGIC[9] = "ZRVOINDX";

  char magic[8];
  int32_t recordCounter;   // the highest record number handed out
  int32_t freeRecordHead;  // the first free data slot, 0 for none
  int32_t freePageHead;    // offset of the first free page, 0 for none
  int32_t nextPageOffset;  // where the next new page goes
  int32_t freeTagHead;     // offset of the first free record tag, 0 for none
  uint32_t roots[maxNumberOfIndexedKeys];
  uint32_t anchors[maxNumberOfIndexedKeys];
  int32_t keyCount;
  IndexedKey keys[maxNumberOfIndexedKeys];

  IndexHeader();
  // Empty counters and lists, the keys of the program's table.
  explicit IndexHeader(IndexedKeys const& table);
};
static_assert(sizeof(IndexHeader) == 480, "the index header is 480 bytes");
// The change counter right after the header, and the bytes each
// operation reads to tell whether its cached pages are current.
constexpr int changeCounterOffset = sizeof(IndexHeader);
constexpr int headerCheckBytes = changeCounterOffset + 4;
// The update mark, the record size and the data file's generation after
// them.
constexpr int updateMarkOffset = headerCheckBytes;
constexpr int recordSizeOffset = updateMarkOffset + 4;
constexpr int dataGenerationOffset = recordSizeOffset + 4;
// The last order stamp given, 8 bytes, after the generation.
constexpr int stampCounterOffset = dataGenerationOffset + 4;
// The word after the tags of a tag page that names its stamp page, and
// the one at the same place of the stamp page that names the tag page.
constexpr int stampPageLinkOffset = tagsPerPage * recordTagSize;
constexpr int stampSize = 8;

// The values of the update mark.
constexpr uint32_t markClosed = 0;
constexpr uint32_t markWriting = 1;
constexpr uint32_t markRebuilding = 2;

// Flags of the update mark among the writers of one process: it is set
// in the file, and it must stay set, as an operation that failed may
// have left the pair half changed; and the data file has its new
// generation.
constexpr unsigned markIsSet = 1;
constexpr unsigned markMustStay = 2;
constexpr unsigned generationMoved = 4;

// Reads or writes count bytes at an offset, going on after an
// interrupted or partial transfer. A read stops early at the end of the
// file and returns the bytes it got, -1 after an error.
ssize_t readAt(int fd, unsigned char* buffer, size_t count, off_t offset);
bool writeAt(int fd, unsigned char const* buffer, size_t count, off_t offset);
// Cuts a file to length.
bool truncateTo(int fd, off_t length);

// The one error of the indexed file; every operation turns it into its
// status.
struct IndexedException {
  int exceptionClass;
  char status[2];
};

// Compares two values of a key: -1, 0 or 1.
int compare(IndexedKey const& key, void const* a, void const* b);
// The same over the whole key; over fewer bytes, the leading bytes as
// unsigned bytes (START with a shorter key).
int compare(IndexedKey const& key, void const* a, void const* b, int length);
// Whether a value of the key orders as its bytes: any value of an
// alphanumeric key, and plain digits of a zoned key without a separate
// sign. A search that compares one such value with many takes the check
// once and compares with compareFromPlain.
bool isPlainValue(IndexedKey const& key, void const* value);
int compareFromPlain(IndexedKey const& key, void const* plain, void const* b);

// The bytes of one key slot: child, tag, key padded to 4 bytes.
inline int keySlotSize(IndexedKey const& key) { return ((key.length + 3) & ~3) + 8; }
inline int maxSlots(IndexedKey const& key) { return (indexPageSize - 8) / keySlotSize(key); }

// A key value in work.
struct KeyHolder {
  int keyNumber;
  IndexedKey const& key;
  unsigned tag;  // the new record's tag, or the tag a search found
  int length;    // the bytes that count in START searches
  unsigned char const* bytes;
};

// One step of a descent: the page and the slot whose child was entered,
// -1 for the leftmost child.
struct ParentInfo {
  unsigned page;
  int position;
};

// A B-tree node over its cached page: level (2 bytes), count (2 bytes),
// leftmost child (4 bytes), then the key slots in ascending order.
class IndexNode {
 public:
  IndexNode(unsigned char* page, IndexedKey const& key)
      : mPage(page), mKey(key), mSlotSize(keySlotSize(key)) {}

  unsigned level() const;
  int count() const;
  unsigned leftmost() const;
  void setLevel(unsigned level);
  void setCount(int count);
  void setLeftmost(unsigned child);

  unsigned char* getKeySlot(int i) const { return mPage + 8 + i * mSlotSize; }
  unsigned child(int i) const;
  unsigned tag(int i) const;
  unsigned char const* key(int i) const { return getKeySlot(i) + 8; }
  void setChild(int i, unsigned child);
  void setTag(int i, unsigned tag);
  // Copies slot from of another node (or this one) into slot i.
  void copySlot(int i, IndexNode const& from, int fromSlot);

  void insertKey(KeyHolder const& holder, int i, unsigned child);
  void deleteKey(int i);
  // The last slot not greater than the holder's key, -1 for none; match
  // tells whether it is equal.
  int searchLeKeySlot(KeyHolder const& holder, bool& match) const;
  // The last slot less than the holder's key over its length, -1 for none.
  int searchLtKeySlot(KeyHolder const& holder) const;
  // The first slot greater than the holder's key over its length, count
  // for none.
  int searchGtKeySlot(KeyHolder const& holder) const;

 private:
  int compareSlot(KeyHolder const& holder, int i) const;
  int compareSlot(KeyHolder const& holder, bool plain, int i) const {
    return plain ? compareFromPlain(mKey, holder.bytes, key(i)) : compareSlot(holder, i);
  }
  int compareSlotOverLength(KeyHolder const& holder, int i) const;

  unsigned char* mPage;
  IndexedKey const& mKey;
  int mSlotSize;
};

class IndexedFile : public ImplCobolFile, private BufferedHandle {
 public:
  // OPEN; the status tells the outcome.
  IndexedFile(CobolSelect const& select, int mode, int sharing, IndexedKeys const* keys);
  ~IndexedFile() override;

  using ImplCobolFile::read;
  using ImplCobolFile::remove;
  using ImplCobolFile::rewrite;
  using ImplCobolFile::start;
  using ImplCobolFile::write;

  void read(int mode, void* area, int length) override;
  void read(int mode, void* area, int length, unsigned keyOffset, unsigned keyLength) override;
  void write(int mode, void const* area, int length) override;
  void rewrite(int mode, void const* area, int length) override;
  void rewrite(int mode, void const* area, int length, unsigned keyOffset, unsigned keyLength) override;
  void remove() override;
  void remove(void* area, int length, unsigned keyOffset, unsigned keyLength) override;
  void start(void* area, int length, int relation, unsigned keyOffset, unsigned keyLength) override;
  bool close(int mode) override;

  // The pages each file opened from now on keeps in memory; tests lower
  // it so that pages leave the cache all the time.
  static size_t mCachePages;
  // Called before every write and every cut of either file of a pair;
  // tests stop a process there, between two writes, as a kill would.
  static void (*mBeforeEachWrite)();

 private:
  // Where sequential reading stands; an operation that fails leaves it
  // as it was.
  struct Reading {
    bool startOfFile = true;
    // A record was read last, whose prime key mReadPrime holds: the one
    // that REWRITE and DELETE in sequential access act on.
    bool current = false;
    int followedKey = 0;  // the key whose chain sequential reading follows
    // The place, a value of the followed key in mPlaceKey and, under a
    // key with duplicates, an order stamp among the entries of that
    // value (0 under other keys): afterRecord, the entry of a record
    // read, which neither READ NEXT nor READ PREVIOUS returns again;
    // started, the entry START found, which both return while it is
    // there. Either stays meaningful whatever handle changes the index:
    // READ NEXT returns the first entry above the place in the order of
    // values and stamps, READ PREVIOUS the last one below it.
    enum Place { none, afterRecord, started } place = none;
    uint64_t placeStamp = 0;
    // The place's entry, in an index without stamps, which nothing
    // changes: the rank of the next one read follows from it.
    unsigned placeTag = 0;
    // What the next READ in direction backward returns, found from the
    // place and kept by this handle's own changes: the key's anchor for
    // the end, 0 for no position at all. Once another handle has
    // changed the index (view differs from mView) it is found again from
    // the place; the entry still carries nextStamp, its stamp under a
    // key with duplicates, when it is still the same entry.
    unsigned nextTag = 0;
    bool backward = false;
    unsigned long view = 0;
    uint64_t nextStamp = 0;
    // A chain in one direction holds each record once: more entries in a
    // row than records handed out means a damaged chain that runs in a
    // circle, also when other statements come between the READs. A run
    // begins at the START, READ by key or turn before it, and again at
    // each entry added to the key followed, which may let a record that
    // moved be read again.
    unsigned chainSteps = 0;  // entries that READ and those before it in its run passed
  };

  // ---- Operations (indexedfile.cc).
  // Runs work as one operation: the header is read first; on success the
  // header (when changed) and the changed pages are written, on an
  // IndexedException nothing is written and the status tells why.
  template <typename Work>
  bool operation(bool changesHeader, Work const& work);
  // A reader whose operation failed reads the index again, and tries the
  // operation again, when the index changed while it read it, or when a
  // writer of another process may be between the writes of a statement:
  // the pages read need not have fitted together.
  bool mayTryAgain(IndexedException const& e, int attempt);
  // Whether the change counter in the file differs from the one the
  // operation began with.
  bool indexChangedMeanwhile();
  // Forgets every cached page: another handle changed the index.
  void forgetPages();
  // Whether a writer of another process holds the pair, asked once per
  // attempt of an operation. The index a reader then reads may be older
  // than the data file, while that writer holds its pages.
  bool otherProcessWrites();
  // What a sequential READ, which looks each record up in the index
  // before it takes an entry for it, knows of the run of equal values of
  // the record read before, under a key with duplicates: an
  // entry of that value up to the run's edge stands for its record.
  struct RunOfPlace {
    bool known = false;  // the place lies among duplicates
    bool left = false;   // reading has gone beyond the run of the place's value
    unsigned edge = 0;   // forward: the first entry after the run; backward: its first entry
    void begin(IndexedFile& file, bool previous);
  };
  // Whether the entry at tag is that of the record in the first record
  // buffer, which its slot holds: the record's value of the followed key
  // leads to the entry in the index.
  bool entryHolds(unsigned tag, bool previous, RunOfPlace& run);
  // The first sequential READ: START FIRST, or LAST for READ PREVIOUS.
  void startAtEnd(bool last);
  // The entry a sequential READ in that direction returns first: the
  // one kept, or the one found from the place.
  unsigned entryToRead(bool previous);
  // The entry beside the place in that direction in the index as it is
  // now, found by key and, among duplicates, by stamp: the anchor when
  // there is none.
  unsigned findFromPlace(bool previous);
  // The same from the entry kept for the other direction, which this
  // handle's own changes have kept.
  unsigned turnFrom(bool previous);
  // Whether the entry kept for the direction of the last READ is still
  // the entry beside the place after another handle's changes: still
  // the same entry of the place's value. Entries of that value added
  // since come after it, in either direction.
  bool nextStillHolds();
  // Whether the entry at tag, not the anchor, is the place itself: the
  // entry START found, or one of its value without duplicates.
  bool atPlace(unsigned tag);
  // Sets the entry to read next, in direction backward.
  void keepNext(unsigned tag, bool backward);
  // The place after record, in the first record buffer, read at tag;
  // following is the entry beyond it in the direction of reading. The
  // record becomes the one read.
  void setPlace(unsigned tag, unsigned record, unsigned following, bool previous);
  // The order stamp of the followed key's entry at tag whose record has
  // the value in value; without stamps in the index, its rank in its
  // run, which only the writer that stamps the index changes.
  uint64_t orderOf(unsigned tag, unsigned char const* value);
  // Where an entry of value and stamp lies from the place: -1 before,
  // 0 at it, 1 beyond it.
  int sideOfPlace(unsigned char const* value, uint64_t stamp) const;
  // Whether the record in the first record buffer, read at tag, lies
  // before the place, in the direction of reading, or at it: an entry
  // older than the record, which a READ that goes on from the place
  // does not return.
  bool outOfPlace(unsigned tag, bool previous);
  // A WRITE or REWRITE added tag to key keyNumber for the record in the
  // first record buffer. When sequential reading follows that key and
  // the new entry lies between the place and the entry to read next, the
  // new entry is the one to read next.
  void keepPlaceBefore(int keyNumber, unsigned tag);
  // The tag that START with relation over length bytes of value finds in
  // key keyNumber, 0 for none; its value of the key goes to foundValue
  // when that is given.
  unsigned findTag(int keyNumber, int relation, int length, unsigned char const* value,
                   unsigned char* foundValue = nullptr);
  // Both work on record n, whose slot the caller has read into the old
  // record buffer.
  void rewriteRecord(unsigned n, void const* record, int length);
  void deleteRecord(unsigned n);
  // The record whose key at keyOffset equals the value in area: its tag.
  unsigned findRecord(void const* area, int length, unsigned keyOffset, unsigned keyLength);
  // The record last read, for REWRITE and DELETE in sequential access:
  // the one of its prime key, read into the old record buffer, while
  // it is there; "23" when it has gone, also where a handle of the run
  // has since written a record in its slot.
  unsigned recordRead();
  // A DELETE freed slot n: a handle of the run that read its record has
  // lost it.
  void slotFreed(unsigned n);
  // The record of a tag that a keyed search found, read into buffer; its
  // key must be the one searched. Beside a writer of another process an
  // entry older than its record is passed over for the next one of the
  // value, whose tag replaces tag, or gives "23" (indexreading.cc).
  unsigned readFoundRecord(unsigned& tag, int keyNumber, unsigned char* buffer);
  // Copies the record in the first record buffer to the caller's area.
  void deliver(void* area, int length);
  // The caller's record in a record-size image, zero-filled.
  unsigned char const* keyImage(void const* area, int length);
  // Fills the first record buffer with the slot image of a record; the
  // length is clamped to the record size.
  void buildSlot(void const* record, int length);

  // ---- Format and page cache (indexpages.cc).
  unsigned char* getPage(unsigned offset, bool changed);
  // The bytes of a record tag in its cached page; when changed is set,
  // only the tag's 12 bytes count as changed.
  unsigned char* getCachePointer(unsigned offset, bool changed);
  // The cached page, read when it is not in memory.
  IndexPageCache::Buffer* pageBuffer(unsigned offset);
  // The bytes at an index offset, marked changed: only the changed bytes
  // of a page that the file holds already are written again.
  unsigned char* changeBytes(unsigned offset, int count);
  unsigned getNewPage();
  unsigned getNewRecordTag();
  void freePage(unsigned offset);
  void freeTag(unsigned offset);
  void readHeader();
  void writeHeader();
  // Writes the changed pages that lie beyond the end of the index.
  void writeNewPages();
  void writeCachedPage(IndexPageCache::Buffer* buffer, bool whole);
  // Adds one to the change counter in page 0 when the operation changed
  // a page, so that the header write carries it.
  void countChange();
  void doAll();
  void undoAll();
  // Keeps the change counter of the cached header as the one last seen.
  void noteCounter();
  // Writes every held page, the header page last with the change counter
  // moved on; false when one cannot be written (the pages not written
  // stay held, and the update mark stays set at CLOSE).
  bool writeHeldPages();
  bool writeHeld() override { return writeHeldPages(); }
  // Whether this operation may hold its changed pages.
  bool mayHoldPages();
  // Whether a reader of the pair is there, asked of the file every few
  // milliseconds at most.
  bool readersPresent();
  // The statement lock (filelock.h): a writer that has seen readers takes
  // it before its first write of a statement, a reader before it reads
  // for one while a writer is at work; leaveStatement gives it back. A
  // StatementScope gives back what was taken within it. enterStatement
  // takes it as a writer or as a reader, waiting for the other side.
  void keepReadersOut();
  void keepWriterOut();
  void enterStatement(bool writer);
  // A reader waits, a bounded time, until a writer of another process at
  // work says that it has seen readers.
  void waitToBeSeen();
  void leaveStatement();
  struct StatementScope {
    IndexedFile& file;
    bool outer;
    explicit StatementScope(IndexedFile& f) : file(f), outer(!f.mInStatement) {}
    ~StatementScope() {
      if (outer) file.leaveStatement();
    }
    StatementScope(StatementScope const&) = delete;
    StatementScope& operator=(StatementScope const&) = delete;
  };
  // Keeps the bytes of a held page that the running operation is about
  // to change, so that a failure can put them back.
  void saveForUndo(IndexPageCache::Buffer* buffer, unsigned inPage, int count);
  // Where slot n of the data file starts.
  off_t slotOffset(unsigned n) const;
  unsigned getRecordNumber();
  // OPEN OUTPUT: both files emptied, an empty index for the program's
  // keys, the update mark set before anything else changes.
  void erase();
  // The pages of an empty index with header's keys and counters, built
  // in the cache, page 0 with the update mark given.
  void resetIndex(IndexHeader const& header, uint32_t mark);
  // Cuts the index file to the pages the header counts.
  void trimIndex();
  // Opens both files; a writer (OUTPUT, I-O or EXTEND) takes the
  // writer's lock of the data file before anything is read or written.
  // True when no other handle of the process writes the pair.
  bool openFiles(std::string const& dataName, std::string const& indexName, int flags, bool writer);
  // The index file starts with the magic, else "35"; a first page of
  // zeros is a damaged index, "30".
  void checkMagic();
  int getKeyNumber(unsigned keyOffset, unsigned keyLength) const;
  // The header's own checks: key rows, counters, list heads and roots.
  void checkHeader() const;
  // Whether the .data length fits this record size and the counter.
  bool dataLengthFits() const;
  // Whether the index file holds every page the header counts.
  bool indexLengthFits() const;
  // The prime key of the last record in key order, null for an empty
  // file; it lies in mSecondRecord.
  unsigned char const* highestPrimeKey();
  // The slot of a live record into buffer; a damaged or short slot throws.
  void readSlot(unsigned n, unsigned char* buffer);
  // The same; false for a free, short or damaged slot.
  bool readLiveSlot(unsigned n, unsigned char* buffer);
  // A reader beside a writer at work reads the slot in buffer again until
  // two reads agree; false when they never do.
  bool readSlotAgain(unsigned n, unsigned char* buffer);
  // Writes the first record buffer as slot n; appended when n is a new
  // slot at the end of the file.
  void writeSlot(unsigned n, bool appended);
  void writeSlotWord(unsigned n, uint32_t word);
  // The word of slot n, whatever it holds; a short slot throws.
  uint32_t readSlotWord(unsigned n);
  bool isPageOffset(uint32_t offset) const;
  bool isTagOffset(uint32_t offset) const;

  // ---- The update mark and the rebuilding of the index (indexrecovery.cc).
  // Sets the mark before this handle's first write.
  void markForUpdate();
  // Writes the mark, with the record size.
  void setUpdateMark(uint32_t mark);
  // The mark in the cached page 0.
  uint32_t updateMark();
  // Gives the data file its new generation before the first write of it
  // in the writers' session.
  void moveDataGeneration();
  // The data file's generation, 0 when not known.
  uint32_t dataGeneration();
  // Clears the mark at CLOSE, after giving the data file a new generation,
  // and notes that generation with it; false when it cannot be written.
  bool clearUpdateMark();
  // Why the index must be built anew at OPEN: a writer stopped before its
  // CLOSE or a rebuild (the mark is set), or the index was closed with
  // another state of the data file (its generation differs, or the data
  // file is empty while the index counts records).
  enum class Rebuild { none, interrupted, otherData };
  Rebuild rebuildNeeded();
  // A writer's OPEN, after the header is read: the index is built anew
  // when it needs to be and no other handle of the process writes the
  // pair (firstWriter). True when the index was built.
  bool recoverInterruptedUpdate(bool firstWriter);
  // A reader, after the header is read at OPEN, or at a statement that
  // finds the mark set: returns once the index is one it may read, the
  // header read again. An index that a writer at work keeps is one; a
  // reader waits, under the statement lock, while another process builds
  // the index anew, and builds it itself when it finds the mark with no
  // writer at work, or an index of another state of the data file. True
  // when this handle built it.
  bool awaitReadableIndex(bool atOpen);
  // Whether a writer, of this process or another, holds the pair now.
  bool writerHoldsPair();
  // The rebuild of a reader, under the writer's lock taken for it: false
  // when another process holds that lock, and nothing was done.
  enum class ReaderRebuild { rebuilt, notNeeded, busy };
  ReaderRebuild rebuildAsReader(bool atOpen);
  unsigned& markFlags() { return mDataLock.sharedFlags(); }
  // Builds every key's tree and chain anew from the data file, under the
  // writer's lock; a damaged data file gives "30" before anything changes.
  void rebuildIndex(Rebuild why);
  // Writes the pages of a long piece of work so far and goes on with it.
  void commitPart();

  // ---- B-tree and record chains (indextree.cc).
  // A node of key keyNumber, checked; level is the level its parent
  // expects, -1 when unknown.
  IndexNode node(unsigned offset, int keyNumber, bool changed, int level = -1);
  // "30" when key keyNumber's root has no slots while its chain has
  // records.
  void checkEmptyRoot(IndexNode const& root, int keyNumber);
  unsigned char* tagPointer(unsigned tag, bool changed);
  unsigned tagNext(unsigned tag);
  unsigned tagPrevious(unsigned tag);
  unsigned tagRecord(unsigned tag);
  void setTagNext(unsigned tag, unsigned next);
  void setTagPrevious(unsigned tag, unsigned previous);
  // The exact search: the first tag of the holder's value, else "23".
  void readDescend(KeyHolder& holder, unsigned root);
  // START: the first tag of the value that satisfies the relation (the
  // last one of LESS and NOT GREATER); that value goes to foundValue
  // when it is given.
  void findDescend(KeyHolder& holder, unsigned root, int relation, unsigned char* foundValue = nullptr);
  // Adds a record's value of one key; returns the record's new tag.
  unsigned addRecordKey(int keyNumber, unsigned recordNumber, unsigned char const* record);
  // Inserts below page; true when the page now holds a slot too many.
  bool addDescend(KeyHolder& holder, unsigned newTag, unsigned page, std::vector<ParentInfo>& path);
  // Splits a page that holds one slot too many: the upper half goes to a
  // new page, whose offset is returned; the middle slot's tag and key are
  // handed back for the parent.
  unsigned splitPage(unsigned page, int keyNumber, unsigned& middleTag, std::vector<unsigned char>& middleKey);
  // The tag of the next larger value than slot position of node at.
  unsigned successorTag(int keyNumber, IndexNode const& at, int position, std::vector<ParentInfo> const& path);
  // Takes a record out of one key's tree and chain; the record's new tag
  // for another value of the key may already be in the chain.
  void deleteDescend(KeyHolder& holder, unsigned root, unsigned recordNumber);
  // Removes a value from the tree; an inner slot takes the next value.
  void removeSlot(int keyNumber, unsigned page, int position, std::vector<ParentInfo>& path);
  // Up the path: a node with too few slots borrows from a sibling or
  // merges with it.
  void rebalance(int keyNumber, unsigned page, std::vector<ParentInfo>& path);
  // The first (or last) tag of key keyNumber's chain, 0 when it is empty.
  unsigned firstTagOf(int keyNumber, bool last);
  // Links a new tag into its chain just before successor.
  void linkBefore(unsigned newTag, unsigned successor);

  // ---- Order stamps (indexstamps.cc).
  // The stamp counter in page 0: the last stamp given, 0 in an index
  // without stamps.
  uint64_t stampCounter();
  // Whether the index stamps the tags of keys with duplicates.
  bool keepsStamps() { return stampCounter() != 0; }
  // The counter moved on: the stamp of a tag linked in now.
  uint64_t newStamp();
  // The stamp of a tag, 0 when its page has no stamp page.
  uint64_t tagStamp(unsigned tag);
  // Gives a tag its stamp, and its page a stamp page when it has none.
  void setTagStamp(unsigned tag, uint64_t stamp);
  // The stamp page of a tag page, 0 for none; one that does not name
  // the tag page back is damage.
  unsigned stampPageOf(unsigned tagPage);
  // The counter an index without stamps starts from, above every rank
  // that its readers may have taken for a stamp: the records handed out
  // by the header in page 0, at least 1.
  uint64_t firstStampCounter();
  // A writer's OPEN of an index without stamps that has records under a
  // key with duplicates: every tag of such a key gets its rank in its
  // run as its stamp, and the counter starts above them.
  void stampRanks();

  IndexHeader mHeader;
  int mDataFd;
  int mIndexFd;
  IndexPageCache mCache;
  bool mHolding;  // the running operation holds its changed pages
  // Bytes of held pages as they were before the running operation
  // changed them, in the order saved.
  struct UndoEntry {
    IndexPageCache::Buffer* buffer;
    unsigned inPage;
    size_t count;
    size_t at;  // in mUndoBytes
  };
  std::vector<UndoEntry> mUndo;
  std::vector<unsigned char> mUndoBytes;
  uint32_t mIndexEnd;  // the end of the index when the operation began
  bool mIndexGrown;    // the operation has written pages beyond that end
  bool mOldBytesWritten;  // the operation has written over bytes in use
  // Writers: the lock of the data file. The writers of this process
  // share, in it, whether the update mark is set and whether it must
  // stay set at the last CLOSE (markIsSet, markMustStay).
  WriterLock mDataLock;
  // The slot last read or written while pages are held, which nothing
  // else changes meanwhile: a REWRITE or DELETE after a READ of the same
  // record reads it from here. 0 for none.
  unsigned mKnownSlot;
  std::vector<unsigned char> mKnownSlotBytes;
  std::vector<unsigned char> mSlotAgain;  // the second read of a slot
  std::vector<unsigned char> mRecord;        // slot image for reading and writing
  std::vector<unsigned char> mSecondRecord;  // the duplicate check of a deletion, the highest record
  std::vector<unsigned char> mOldRecord;     // the record before a REWRITE or DELETE
  std::vector<unsigned char> mKeyImage;      // the caller's record for key values
  std::vector<unsigned char> mLastWrittenKey;  // prime key of the last WRITE
  int mSlotSize;
  IndexedKeys mProgramKeys;
  Reading mRead;
  std::vector<unsigned char> mPlaceKey;
  // The prime key of the record last read.
  std::vector<unsigned char> mReadPrime;
  // How often this handle found the index changed by another handle and
  // forgot its cached pages.
  unsigned long mView;
  // The change counter of the index as this handle last read or wrote it.
  uint32_t mCounterSeen;
  // The writes of the process's writers of the pair (the lock's shared
  // count) as this handle last wrote or read the index: once it has moved
  // on, another handle has written since, and the pages and slot this
  // handle keeps are checked against the files before they are trusted.
  unsigned long mWritesSeen;
  // The update mark as the operation found it: a writer is at work.
  bool mWriterAtWork;
  // Whether a writer of another process holds the pair: -1 not asked yet
  // in this attempt of the operation.
  int mOtherWriter;
  // A writer alone: when it last asked whether readers are there
  // (milliseconds of the coarse monotonic clock, -1 never), and the answer.
  long long mReadersAskedAt;
  bool mReadersSeen;
  // This handle holds the statement lock now, and whether as a writer.
  bool mInStatement;
  bool mStatementAsWriter;
  // A reader: a writer has said that it has seen readers; how long, in
  // microseconds, this handle may still wait for that.
  bool mSeenByWriter;
  int mWaitToBeSeen;
};

#endif
