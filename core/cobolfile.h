// The base of every file organisation behind the file handle of
// generated code (filehandle.h): the defaults of the operations an
// organisation lacks, the LINAGE and ADVANCING state, and the opening,
// reading and writing of descriptors that the organisations share.
//
// Only declarations live here: the runtime library defines them.
#ifndef COBOLFILE_H
#define COBOLFILE_H

#include <string>

#include "filehandle.h"

class WriterLock;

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

#endif
