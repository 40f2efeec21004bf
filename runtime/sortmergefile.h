// The work file of SORT and MERGE, and the ordering behind it when the
// keys have no byte form: a stable merge sort over arrays of record
// numbers, comparing records through the work file's lt.
#ifndef SORTMERGEFILE_H
#define SORTMERGEFILE_H

#include <memory>
#include <string>
#include <vector>

#include "cobolfile.h"

class SortKeyForm;

// The work file behind SortMergeFile (filehandle.h), of SORT, MERGE,
// RELEASE and RETURN and of the SORT of a table. Released records are
// appended to an anonymous temporary file and never move: sorting
// permutes an array of their record numbers (from 0, in release order),
// and RETURN and GIVING fetch each record in that order. Records with
// equal keys come out in release order; those of a MERGE in the order of
// the inputs.
//
// A work file that cannot be created or read or written ends the program
// with a message and exit status 1, as running out of memory does: a
// sort never drops a record silently.
class SortWorkFile : public ImplCobolFile {
 public:
  using RecordForm = SortMergeFile::RecordForm;
  static constexpr RecordForm fixedRecords = SortMergeFile::fixedRecords;
  static constexpr RecordForm varyingRecords = SortMergeFile::varyingRecords;

  // name is the SD's, kept only: the work file itself is anonymous.
  // recordSize and form are those of the SD's records.
  SortWorkFile(std::string const& name, int recordSize, RecordForm form = fixedRecords);
  ~SortWorkFile() override;

  // The operations of SortMergeFile, which says what each does.
  void addKey(int offset, int length, int type, unsigned attributes, bool descending = false);
  void addFile(CobolFile* file, int recordSize = 0, RecordForm form = fixedRecords);
  using ImplCobolFile::read;
  using ImplCobolFile::write;
  void write(int mode, void const* area, int length) override;
  void read(int mode, void* area, int length) override;
  void sort(bool duplicatesInOrder = false);
  void merge();
  bool inputFailed(CobolFile* file);
  void getResult(CobolFile* file, int recordSize = 0, RecordForm form = fixedRecords,
                 CobolSelect const* unhandledSelect = nullptr, char const* statement = nullptr, int useModes = 0);
  bool outputFailed(CobolFile* file);
  // The next RETURN starts again at the first record.
  void rewind() { mReturnPosition = 0; }
  // Frees the work file and everything else; always true.
  bool close(int mode) override;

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

class SortMerger {
 public:
  explicit SortMerger(SortWorkFile* file) : mFile(file) {}

  // Orders count record numbers. A run that is already in order costs one
  // comparison per merge step and no copying.
  void sort(unsigned* order, unsigned count);
  // Top-down merge sort of count entries; scratch has as many.
  void sort1(unsigned* order, unsigned* scratch, unsigned count);
  // Merges two ordered runs into destination, the left run first among
  // equals.
  void merge1(unsigned* destination, unsigned const* left, unsigned leftCount, unsigned const* right,
              unsigned rightCount);

 private:
  SortWorkFile* mFile;
};

// Ends the program: message and a line end on standard error, exit
// status 1, as a file error ends it: what the program has displayed and
// the records its files hold are written first.
[[noreturn]] void sortFailure(char const* message);

#endif
