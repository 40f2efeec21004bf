// COBOL files as generated code sees them: the SELECT description, the
// file handle and the base of every file organisation.
//
// Every file operation reports its outcome in two process-wide values,
// the last FILE STATUS and an exception class; generated code copies the
// status into the FILE STATUS item and tests the class for AT END,
// INVALID KEY and END-OF-PAGE. No operation throws or returns an error.
//
// Only declarations live here: the runtime library defines them.
#ifndef COBOLFILE_H
#define COBOLFILE_H

#include <memory>
#include <string>
#include <vector>

class WriterLock;
enum class FileStatement;

// The SELECT entry of a file, as the generated program declares it.
class CobolSelect {
 public:
  // A file assigned to a console device instead of a name: each record
  // of standard output (DISPLAY) or standard input (KEYBOARD) is a line,
  // in turn with DISPLAY and ACCEPT statements. No environment variable
  // redirects it, and CLOSE leaves the stream open.
  enum Device { noDevice, standardOutput, standardInput };

  std::string name;  // the assigned file name, trailing blanks cut
  int organization;  // CobolFile::organization...
  int access;        // CobolFile::access...
  int recordSize;
  bool optional;
  // The highest number the RELATIVE KEY item of a relative file in
  // sequential access holds: a WRITE that would add a record with a
  // higher number is refused ("24"). 0: no such item, or one that holds
  // any record number.
  unsigned highestRecordNumber;
  Device device = noDevice;

  CobolSelect(char const* name, int organization, int access, int recordSize, bool optional,
              unsigned highestRecordNumber = 0);
  // A file assigned to a device, named after it in reports.
  CobolSelect(Device device, int organization, int access, int recordSize, bool optional);

  // ASSIGN USING a data item: the item's bytes, trailing blanks cut.
  void setName(void const* text, int length);
};

// The base of every file organisation and of the sort work file. Every
// operation has a default for an organisation that lacks it: the status
// of the statement refused ("47", "48" or "49", class 8).
// Derived classes that override some overloads of an operation bring the
// others back in with a using-declaration.
class ImplCobolFile {
 public:
  // The sort work file: no name, no mode, no record size.
  ImplCobolFile();
  // A file being opened: name, access and record size of the SELECT.
  ImplCobolFile(CobolSelect const& select, int mode, int sharing);
  virtual ~ImplCobolFile();

  // READ NEXT or PREVIOUS, by record number and by key.
  virtual void read(int mode, void* area, int length);
  virtual void read(int mode, void* area, int length, unsigned number);
  virtual void read(int mode, void* area, int length, unsigned keyOffset, unsigned keyLength);
  // WRITE at the current position and by record number.
  virtual void write(int mode, void const* area, int length);
  virtual void write(int mode, void const* area, int length, unsigned number);
  // REWRITE of the record last read, by record number and by key.
  virtual void rewrite(int mode, void const* area, int length);
  virtual void rewrite(int mode, void const* area, int length, unsigned number);
  virtual void rewrite(int mode, void const* area, int length, unsigned keyOffset, unsigned keyLength);
  // DELETE of the record last read, by record number and by key.
  virtual void remove();
  virtual void remove(unsigned number);
  virtual void remove(void* area, int length, unsigned keyOffset, unsigned keyLength);
  // START by record number and by key.
  virtual void start(int relation, unsigned number);
  virtual void start(void* area, int length, int relation, unsigned keyOffset, unsigned keyLength);
  // True when the handle may delete the object; mode is a close word.
  virtual bool close(int mode);

  int getLinageCounter() const { return mLinageCounter; }
  int getLastRecordSize() const { return mLastRecordSize; }
  int getNextRecordNumber() const { return mNextRecordNumber; }
  int getCurrentRecordNumber() const { return mCurrentRecordNumber; }

  // ADVANCING of the next WRITE.
  void advance(int mode, int count);
  // LINAGE: lines per page, footing line, lines at top and at bottom;
  // 0 means not given.
  virtual void setLinage(int lines, int footing, int top, int bottom);
  // The LINAGE values as they are now, for the page that the next page
  // change starts: the current page keeps its own.
  void setNextLinage(int lines, int footing, int top, int bottom);

  ImplCobolFile(ImplCobolFile const&) = delete;
  ImplCobolFile& operator=(ImplCobolFile const&) = delete;

 protected:
  // Opens mName by the open mode with permissions 0666; the descriptor,
  // or -1 with the status of the refusal ("35" no such file, "37"
  // permission refused or a folder, "30" otherwise) and its reason noted
  // for the file error report. An absent file that may be created
  // reports "05". EXTEND opens at the end, without appending, so that a
  // file kind may place its records itself; write-only unless readWrite. Given a lock, OUTPUT, I-O
  // and EXTEND take it (filelock.h) first, and a file that another
  // process writes gives "61" untouched.
  int openRegularFile(bool createIfMissing, bool readWrite, WriterLock* lock = nullptr);
  // Exactly count bytes, or -1: "10" at the end of the file, "30" when
  // the file ends inside the bytes (it was cut) or after an error of the
  // system.
  static int secureRead(int fd, void* buffer, int count);
  // All count bytes: 0, or the error number with status "30". A write
  // that fails after part of the bytes leaves the position where it
  // began, and a file it lengthened as long as it was.
  static int secureWrite(int fd, void const* buffer, int count);

  // The LINAGE values of one page.
  struct PageLayout {
    int lines, footing, top, bottom;
  };
  PageLayout pageLayout() const { return {mLines, mFooting, mTop, mBottom}; }
  void setPageLayout(PageLayout const& layout);
  // A new page starts: it takes the LINAGE values last given.
  void startPage() { setPageLayout(mNextPage); }

  std::string mName;  // the file name in use (assigned or overridden)
  int mOpenMode;
  int mSharing;  // kept, never consulted: writers lock whatever it says
  int mAccess;
  int mRecordSize;
  int mLastRecordSize;
  int mLinageCounter;
  int mLines, mFooting, mTop, mBottom;
  PageLayout mNextPage;
  int mAdvancingMode, mAdvancingCount;
  int mCurrentRecordNumber;
  int mNextRecordNumber;
  int mLastWrittenRecord;  // the indexed file's last WRITE

 private:
  // After a write that failed once written bytes into the file.
  static void undoPartialWrite(int fd, int written);
};

// The handle of one file of a generated program.
class CobolFile {
 public:
  // Organisation codes of CobolSelect.
  static constexpr int organizationSequential = 0;
  static constexpr int organizationRelative = 1;
  static constexpr int organizationIndexed = 2;
  static constexpr int organizationLineSequential = 3;
  static constexpr int organizationRandom = 4;
  static constexpr int organizationLineSequentialUnstripped = 5;
  // A sequential file that the program writes with ADVANCING or
  // describes with LINAGE: written as lines, each record whole with its
  // trailing blanks, and read as a line sequential file.
  static constexpr int organizationPrint = 6;

  // Access modes.
  static constexpr int accessSequential = 0;
  static constexpr int accessRandom = 1;
  static constexpr int accessDynamic = 2;

  // Open mode bits. openAbortOnError marks an OPEN that neither FILE
  // STATUS nor a USE procedure serves: when it fails, the run ends with
  // the file error report.
  static constexpr int openInput = 1;
  static constexpr int openOutput = 2;
  static constexpr int openIO = 4;
  static constexpr int openExtend = 8;
  static constexpr int openAbortOnError = 0x10;

  // Read and write modes. A read is READ PREVIOUS only when its whole
  // mode word equals readPrevious.
  static constexpr int readNormal = 0;
  static constexpr int readPrevious = 16;
  static constexpr int writeNormal = 0;

  // START relations.
  static constexpr int isEqual = 0;
  static constexpr int isGreaterThan = 1;
  static constexpr int isGreaterEqual = 2;
  static constexpr int isLessThan = 3;
  static constexpr int isLessEqual = 4;
  // START FIRST and LAST of an indexed file's key.
  static constexpr int isFirst = 5;
  static constexpr int isLast = 6;

  // ADVANCING modes; 0 means none given.
  static constexpr int advanceLinesBefore = 1;  // record, then lines
  static constexpr int advanceLinesAfter = 2;   // lines, then record
  static constexpr int advancePageBefore = 3;   // record, then page
  static constexpr int advancePageAfter = 4;    // page, then record

  // Exception classes, tested as bits. 8 is any other error.
  static constexpr int atEnd = 1;
  static constexpr int invalidKey = 2;
  static constexpr int atEop = 4;

  // Sharing, lock and close words are accepted and never tested: no
  // record is locked, and a relative or indexed file opened OUTPUT, I-O
  // or EXTEND takes its writer's lock whatever the sharing word says
  // (another writer's OPEN gives "61"). The lock words are 0 so that a
  // mode word such as readPrevious | readLock still reads backwards.
  static constexpr int sharingAll = 0;
  static constexpr int sharingNone = 1;
  static constexpr int readOnly = 2;
  static constexpr int readLock = 0;
  static constexpr int readNoLock = 0;
  static constexpr int readIgnoringLock = 0;
  static constexpr int readAdvancingOnLock = 0;
  static constexpr int writeLock = 0;
  static constexpr int writeNoLock = 0;
  static constexpr int closeNormal = 0;
  static constexpr int closeNoRewind = 1;
  static constexpr int closeWithLock = 2;
  static constexpr int closeForced = 3;

  CobolFile();
  ~CobolFile();
  CobolFile(CobolFile const&) = delete;
  CobolFile& operator=(CobolFile const&) = delete;

  // keys is the IndexedKeys table of an indexed file, else ignored.
  void open(CobolSelect const& select, int mode, int sharing, void const* keys = nullptr);
  void close(int mode);

  void read(int mode, void* area, int length);
  void read(int mode, void* area, int length, unsigned number);
  void read(int mode, void* area, int length, unsigned keyOffset, unsigned keyLength);
  void write(int mode, void const* area, int length);
  void write(int mode, void const* area, int length, unsigned number);
  void rewrite(int mode, void const* area, int length);
  void rewrite(int mode, void const* area, int length, unsigned number);
  void rewrite(int mode, void const* area, int length, unsigned keyOffset, unsigned keyLength);
  // A WRITE or REWRITE whose record length lies outside the sizes the
  // file description allows, which generated code checks: status "44",
  // and nothing is written.
  void refuseRecordSize();
  void remove();
  void remove(unsigned number);
  void remove(void* area, int length, unsigned keyOffset, unsigned keyLength);
  void start(int relation, unsigned number);
  void start(void* area, int length, int relation, unsigned keyOffset, unsigned keyLength);

  int getCurrentRecordNumber();
  int getNextRecordNumber();
  int getLastRecordSize();
  int getLinageCounter();
  void setLinage(int lines, int footing, int top, int bottom);
  // LINAGE given by data items: their values before each WRITE, which a
  // page change within the WRITE takes.
  void setNextLinage(int lines, int footing, int top, int bottom);
  // The page modes never read the count.
  void advance(int mode, int count = 1);

  // The mode of the last OPEN, also after CLOSE; 0 before the first.
  int getOpenMode() const { return mOpenMode; }
  // Whether the file is open: its last OPEN succeeded, or found it an
  // absent optional file, and no CLOSE followed.
  bool isOpen() const { return mImplementation != nullptr || mAbsentOptional; }
  // The name of the file the last OPEN used: the assigned name, or the
  // one the environment gave for it.
  std::string const& getNameInUse() const { return mNameInUse; }
  // Why the last OPEN failed, in words (the system's text); empty after
  // an OPEN that succeeded or when the reason is not known.
  std::string const& getOpenFailure() const { return mOpenFailure; }

  // After a statement on a file that has no FILE STATUS item and that no
  // USE procedure serves whatever its open mode: ends the run with the
  // file error report, naming the statement, when the statement failed
  // (a status other than "0x") and nothing handles the failure. phrases
  // holds the exception classes that the statement's AT END and INVALID
  // KEY phrases take, for a status "1x" and "2x" only; useModes the open
  // modes for which a USE procedure serves the file, tested against the
  // open mode: the mode the file is open in, or that a failed OPEN tried,
  // or the mode of its last OPEN once it is closed.
  void stopUnlessHandled(CobolSelect const& select, char const* statement, int phrases = 0, int useModes = 0) {
    if (mLastStatus[0] != '0') stopOnUnhandledFailure(select, statement, phrases, useModes);
  }

  // After a sequential READ that delivered a record whose number the
  // RELATIVE KEY item cannot hold: the at end condition "14". The READ
  // has failed: no next record follows it, and no REWRITE or DELETE
  // takes its record.
  void recordNumberBeyondKey();

  static void resetStatus() { setStatus(0, '0', '0'); }
  static int getException() { return mException; }
  static void setException(int exceptionClass) { mException = exceptionClass; }
  static void setStatus(int exceptionClass, char first, char second) {
    mException = exceptionClass;
    mLastStatus[0] = first;
    mLastStatus[1] = second;
  }
  // Copies the two status characters into a FILE STATUS item.
  static void getIoStatus(void* item) {
    static_cast<char*>(item)[0] = mLastStatus[0];
    static_cast<char*>(item)[1] = mLastStatus[1];
  }
  // A status that generated code reports itself ("14"); the exception
  // class of the operation stays.
  static void setIoStatus(char const* status) {
    mLastStatus[0] = status[0];
    mLastStatus[1] = status[1];
  }

  static char mLastStatus[2];
  static int mException;

 private:
  int mOpenMode;
  bool mAbsentOptional;  // OPEN INPUT found an optional file absent
  bool mAbsentPastEnd;   // that file has no next record: its end was read, or START failed
  ImplCobolFile* mImplementation;
  int mOrganization;          // of the open file, after the environment's override
  int mAccess;
  bool mLastWasRead;   // the last statement on the file was a READ that succeeded
  bool mNoNextRecord;  // the last READ or START failed: no next record to read
  std::string mNameInUse;
  std::string mOpenFailure;

  void stopOnUnhandledFailure(CobolSelect const& select, char const* statement, int phrases, int useModes);
  // Sets the status of an operation on a file that is not open.
  static void notOpen(char second) { setStatus(8, '4', second); }
  // Every statement on the file begins here, refused or not, so that
  // only the statement right after a READ that succeeded finds the READ
  // before it. Returns whether it does. OPEN and CLOSE begin here too,
  // so a file that is not open never follows a READ.
  bool beginStatement();
  // Whether the open file takes the statement; else sets the status that
  // refuses it: the open mode does not allow it ("47", "48", "49"), or a
  // REWRITE or DELETE of the record read (sequential access) follows no
  // READ ("43").
  bool admits(FileStatement, bool ofRecordRead = false);
  // The outcome of a READ or START forwarded to the file: whether a
  // sequential READ may follow.
  void noteReadOrStart(bool read);
  // A READ by key or number, or a START, of a file that is not open:
  // an absent optional file holds no record to find.
  void noRecordToFind();
  // A query of the open file; 0 with status "47" when it is not open.
  int query(int (ImplCobolFile::*accessor)() const);
};

// Lines of a device, without trailing blanks unless the organisation
// keeps them.
inline CobolSelect::CobolSelect(Device device, int organization, int access, int recordSize, bool optional)
    : CobolSelect(device == standardInput ? "KEYBOARD" : "DISPLAY",
                  organization == CobolFile::organizationLineSequentialUnstripped
                      ? organization
                      : CobolFile::organizationLineSequential,
                  access, recordSize, optional) {
  this->device = device;
}

// ---- Indexed files: the key table that generated code hands to OPEN.

// How the bytes of a key compare; sort keys use the same words.
enum KeyType {
  keyChar = 0,            // bytes, unsigned, over the key length
  keySignedBinary = 1,    // native binary of 1, 2, 4 or 8 bytes
  keyUnsignedBinary = 2,  // the same, unsigned
  keyPacked = 3,          // packed decimal
  keyZoned = 4            // zoned decimal (numeric DISPLAY)
};

constexpr int maxNumberOfIndexedKeys = 16;  // the prime key and 15 alternate keys
constexpr int maxIndexedKeySize = 255;

// One key: where it lies in the record, how it compares, the attribute
// word of a numeric key item and whether values may repeat. Its 20 bytes
// are stored as they are in the index file.
struct IndexedKey {
  int offset;
  int length;
  int type;             // KeyType
  unsigned attributes;  // cobFlag of the key item
  bool duplicates;
};

// The keys of one file, the prime key first; rows beyond count unused.
struct IndexedKeys {
  int count;
  IndexedKey keys[maxNumberOfIndexedKeys];
};

static_assert(sizeof(IndexedKey) == 20, "an indexed key row is 20 bytes");
static_assert(sizeof(IndexedKeys) == 4 + 16 * 20, "a key table is a count and 16 rows");



class SortKeyForm;

// The work file of SORT, MERGE, RELEASE and RETURN, and of the SORT of a
// table. Released records are appended to an anonymous temporary file
// and never move: sorting permutes an array of their record numbers
// (from 0, in release order), and RETURN and GIVING fetch each record in
// that order. Records with equal keys come out in release order; those
// of a MERGE in the order of the inputs.
//
// Generated code creates one per statement with new, gives it the keys
// and the USING files, sorts or merges, reads or gives the result and
// deletes it. A work file that cannot be created or read or written ends
// the program with a message and exit status 1, as running out of
// memory does: a sort never drops a record silently.
class SortMergeFile : public ImplCobolFile {
 public:
  // How the records of a file are sized: all at the size of the record
  // area, or each at its own size (RECORD VARYING, RECORD CONTAINS n TO
  // m, or record descriptions of different sizes).
  enum RecordForm { fixedRecords, varyingRecords };

  // name is the SD's, kept only: the work file itself is anonymous.
  // recordSize and form are those of the SD's records.
  SortMergeFile(char const* name, int recordSize, RecordForm form = fixedRecords);
  SortMergeFile(std::string const& name, int recordSize, RecordForm form = fixedRecords);
  ~SortMergeFile() override;

  // Keys compare in the order added, the major key first. attributes is
  // the attribute word of a packed or zoned key item.
  void addKey(int offset, int length, int type, unsigned attributes, bool descending = false);
  // A USING file or MERGE input, right after its OPEN INPUT, with the
  // size and form of its records (0: the sort record's size). Each
  // record becomes a sort record as READ gives it and a MOVE to the sort
  // record would leave it: a shorter one is filled with spaces, and a
  // sort file of fixed-size records keeps each record at its full size.
  // An OPEN that failed (its status is still the last) fails the
  // statement: no input is read, and inputFailed reports the OPEN's
  // status.
  void addFile(CobolFile* file, int recordSize = 0, RecordForm form = fixedRecords);

  using ImplCobolFile::read;
  using ImplCobolFile::write;
  // RELEASE: at most the record size is kept, zero-filled beyond the
  // length, which RETURN reports as the last record size. Once the
  // records are ordered a RELEASE has no place among them: status "30".
  void write(int mode, void const* area, int length) override;
  // RETURN: the next record in sorted order, or "10" at the end and
  // before any SORT or MERGE.
  void read(int mode, void* area, int length) override;

  // Reads the USING files after the released records and orders them
  // all. Equal keys always keep their release order, so the flag for
  // WITH DUPLICATES IN ORDER changes nothing.
  void sort(bool duplicatesInOrder = false);
  // Appends each input in turn and merges them all, in one pass, into
  // the order of the records so far; the records of each input must
  // already be in key order.
  void merge();
  // After SORT or MERGE: true when opening or reading file, one of the
  // inputs, failed. The statement then stopped reading at that record and
  // gives no records at all, and the file's failure (its status and
  // exception class) becomes the last status again, for its FILE STATUS
  // and USE procedure.
  bool inputFailed(CobolFile* file);
  // GIVING: every record in sorted order, to a file right after its OPEN
  // OUTPUT, whose records have the size and form given (0: each record
  // at its own size). A file of fixed-size records takes each record at
  // that size, a shorter one filled with spaces, as WRITE of its record
  // area after a MOVE would. A file whose OPEN failed (its status is
  // still the last) takes none. Given the file's SELECT, a WRITE that
  // fails ends the run as CobolFile::stopUnlessHandled (statement,
  // useModes) says: the file has no FILE STATUS and no USE procedure
  // that always serves it. Otherwise the records after it are written
  // all the same.
  void getResult(CobolFile* file, int recordSize = 0, RecordForm form = fixedRecords,
                 CobolSelect const* unhandledSelect = nullptr, char const* statement = nullptr, int useModes = 0);
  // After the GIVING file's CLOSE: true when its OPEN or a WRITE of
  // getResult failed. The first failure becomes the last status again,
  // as inputFailed has it, where the CLOSE would hide it.
  bool outputFailed(CobolFile* file);
  // The next RETURN starts again at the first record.
  void rewind() { mReturnPosition = 0; }
  // Frees the work file and everything else; always true.
  bool close(int mode) override;

  // RELEASE or RETURN while no SORT or MERGE of the file runs (the work
  // file does not exist): status "30", class 8.
  static void notRunning();
  // Ends the program when the RELEASE or RETURN (verb) just done on the
  // sort file name failed (class 8), for a file with neither FILE STATUS
  // nor USE procedure.
  static void stopOnFailure(char const* name, char const* verb);

  // The slot of a record (its 4-byte length word, then the record)
  // through the cache of recently used records.
  unsigned char const* getBuffer(unsigned record);
  // True when record a belongs before record b. Virtual so that a test
  // can count the comparisons; records whose keys have a byte form
  // (SortKeyForm) are ordered through that form instead.
  virtual bool lt(unsigned a, unsigned b);

 private:
  struct SortKey {
    int offset;
    int length;
    int type;
    unsigned attributes;
    bool descending;
  };
  // One recently used record; the entries form a list, most recently
  // used first.
  struct CacheEntry {
    CacheEntry* next;
    unsigned char* buffer;  // one slot
    unsigned record;        // noRecord when empty
  };
  static constexpr int cacheSize = 8;
  static constexpr unsigned noRecord = ~0u;

  void initialise();
  void release();
  // The slot the next record is assembled in, at the end of the write
  // buffer; commitSlot makes it the next record.
  unsigned char* nextSlot();
  void commitSlot(unsigned char const* slot);
  // Writes the buffered slots to the work file.
  void flushSlots();
  // Reads the slot of record into buffer.
  void readSlot(unsigned record, unsigned char* buffer);
  // The slot of record from the map, else read into the working buffer.
  unsigned char const* slotOf(unsigned record);
  // A USING file or MERGE input with the size and form of its records.
  struct Input {
    CobolFile* file;
    int recordSize;
    RecordForm form;
  };
  // Appends the records of one USING file or MERGE input; false when a
  // read failed, which is then recorded.
  bool readInput(Input const& input);
  // Reads the inputs in turn up to the first that fails, noting where
  // each begins in runStarts when given; an input that did not open
  // leaves them all unread.
  void readInputs(std::vector<unsigned>* runStarts);
  // Maps the slots written so far for reading, so that ordering and
  // RETURN read records without a system call each; without a map every
  // record goes through the cache and the file.
  void mapSlots();
  void unmapSlots();
  // The byte forms of the keys: from the first record on, when every
  // key has one; dropped (the records then compare key by key) when
  // memory runs short.
  void prepareForms();
  void dropForms();
  bool formsComplete() const;
  // The order of all records by their byte forms; false when memory for
  // it runs short.
  bool sortByForms();
  // The order of the runs [runStarts[i], runStarts[i + 1]) merged.
  void mergeRuns(std::vector<unsigned> const& runStarts);

  int mFd;
  int mSlotSize;
  std::vector<SortKey> mKeys;
  std::vector<unsigned> mOrder;  // record numbers in result order
  unsigned mReturnPosition;
  unsigned mRecordCount;
  bool mAtEnd;  // the file position is where the next slot goes
  std::vector<unsigned char> mStorage;  // the working buffer and the cache buffers
  unsigned char* mWorkingBuffer;
  CacheEntry mCache[cacheSize];
  CacheEntry* mCacheHead;
  RecordForm mForm;  // of the sort records
  std::vector<Input> mInputs;
  unsigned char const* mMappedSlots;  // null when not mapped
  unsigned mMappedCount;              // slots covered by the map
  std::vector<unsigned char> mWriteBuffer;  // slots not yet written
  unsigned mBufferedSlots;
  unsigned mBufferCapacity;  // slots
  std::unique_ptr<SortKeyForm> mKeyForm;
  bool mFormsPrepared;
  std::vector<unsigned char> mForms;  // per record: the key form, then its number
  bool mOrdered;  // SORT or MERGE has run: no more RELEASEs
  // The first failure of a USING or GIVING file: the file (null when
  // none failed), the exception class and the status.
  struct FileFailure {
    CobolFile* file = nullptr;
    int exceptionClass = 0;
    char status[2] = {'0', '0'};

    // Keeps the last status as the failure of file, unless one is kept.
    void note(CobolFile* failed);
    // Whether file failed; if so its failure becomes the last status.
    bool report(CobolFile const* asked) const;
  };
  FileFailure mInputFailure;
  FileFailure mOutputFailure;
};

#endif
