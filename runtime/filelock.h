// The lock that lets one process at a time write a file.
//
// OPEN OUTPUT, I-O or EXTEND of a relative file takes an exclusive
// advisory lock on it, of an indexed pair on its data file; a file that
// another process holds so is not opened ("61"). OPEN INPUT takes no such
// lock. The handles of one process share the lock: they take turns, and
// see each other's changes. The lock lasts until the last of them gives
// its share back, or the process ends, however it ends. Files opened by
// other programs that take no such lock are not kept out. Whether a
// writer holds the lock is asked without taking any lock, so that no
// question ever makes a writer's OPEN fail.
//
// Readers of an indexed pair say that they are there: OPEN INPUT takes a
// shared lock on the first byte of the index file, which the writer's
// lock (on the data file alone) never covers. A writer that keeps its
// changes in memory asks whether a reader is there. The second byte
// keeps a writer's statement and a reader's apart while readers are
// there; on the third the writer says that it has seen them.
#ifndef FILELOCK_H
#define FILELOCK_H

class WriterLock {
 public:
  enum Outcome {
    taken,   // no writer had the file: this handle is its first
    shared,  // another handle of this process writes it too
    busy     // another process writes it
  };

  WriterLock() = default;
  ~WriterLock() { release(); }
  WriterLock(WriterLock const&) = delete;
  WriterLock& operator=(WriterLock const&) = delete;

  // Takes a share of the lock of the file open on fd, without waiting.
  // A file system without such locks lets every writer in.
  Outcome take(int fd);
  // Gives the share back; true when it was the last one of the process,
  // which releases the lock at once.
  bool release();
  // Whether this handle holds the process's only share.
  bool lastShare() const;
  // Whether this handle holds a share.
  bool held() const { return mFile != nullptr; }
  // Flags that the handles sharing the lock keep together, 0 when it is
  // taken; what they mean is the file kind's affair.
  unsigned& sharedFlags();
  // A count that the handles sharing the lock move on at each write, 0
  // when it is taken: a handle that kept the count of its own last write
  // or look at the file knows whether another handle has written since.
  unsigned long& sharedWrites();

  // Whether a writer, in this process or another, holds the lock of the
  // file open on fd now.
  static bool writerIsActive(int fd);
  // Whether a writer of another process holds it now.
  static bool otherProcessWrites(int fd);

  // The process's entry for one locked file.
  struct HeldFile;

 private:
  HeldFile* mFile = nullptr;
  unsigned mNoFlags = 0;
  unsigned long mNoWrites = 0;
};

// A reader's mark on the file open on fd, held by that open file until it
// is closed; a file system without such locks takes none.
void markReader(int fd);
// Whether a reader, of this process or another, has marked the file.
bool readersMarked(int fd);

// A writer says on the file open on fd whether it has seen readers, and
// so takes the statement lock before it writes; a reader asks.
void markReadersSeen(int fd, bool seen);
bool readersSeen(int fd);

// A statement under way on the file open on fd: a writer beside readers
// keeps them out while it writes one statement's slot and pages, a reader
// keeps the writer out while it reads for one statement, so that what it
// reads fits together. Waits for the other side; false when no lock was
// taken (a file system without such locks, or a writer whose own process
// has a reader half way: that one cannot read meanwhile).
bool beginStatement(int fd, bool writer);
void endStatement(int fd, bool writer);

#endif
