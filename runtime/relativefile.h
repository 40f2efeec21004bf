// Files whose records are addressed by number.
//
// RelativeFile (ORGANIZATION RELATIVE): one writer at a time (filelock.h);
// slot n, from 1, lies at
// (n - 1) * (record size + 4). Its first 4 bytes are a little-endian word
// whose bit 0 says the slot is in use and whose bits 1 to 31 hold the
// length of the record written into it; the record follows, zero-filled
// beyond that length. A never-written slot reads as zeros or lies beyond
// the end of the file; a deleted slot keeps its length with bit 0 clear.
//
// RandomFile: a headerless array of fixed-length records; record n, from
// 0, lies at n * record size. Records cannot be deleted.
//
// Both keep the base's current record number (the record last read or
// written) and next record number (where the next READ NEXT or PREVIOUS
// looks). Only READ and START move the latter. After START both
// directions look first at the record it found; after a READ, a READ in
// its direction goes on beyond the record it read, and one against it
// turns at that record and reads its neighbour in the new direction. A
// WRITE without a number adds its record after the last whole one in
// the file as it stands (a relative file under OPEN EXTEND: after its
// last record, over deleted slots) and reports that record's number,
// whatever came before it. A REWRITE or DELETE of the record last read
// finds it gone ("23") when another handle of the process has deleted
// it or emptied the file since the READ, whatever has been written at
// its number since.
#ifndef RELATIVEFILE_H
#define RELATIVEFILE_H

#include <sys/types.h>

#include <vector>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "filelock.h"

// What both organisations share: the descriptor, a buffer of one record
// or slot, and where sequential reading starts. Each record is written
// before its statement returns, so nothing is held for the other
// handles of the file; they are listed to learn of records that another
// handle takes away (bufferedhandle.h).
class NumberedFile : public ImplCobolFile, protected BufferedHandle {
 public:
  ~NumberedFile() override;
  // Closes the descriptor and frees the buffer.
  bool close(int mode) override;

 protected:
  // A buffer that cannot be had fails the open with "35". oneWriter:
  // writing opens take the writer's lock.
  NumberedFile(CobolSelect const& select, int mode, int sharing, bool readWrite, bool oneWriter,
               long long bufferSize);
  // True for the first READ or START after OPEN; clears the flag. Only
  // they set the position of sequential reading: WRITE, REWRITE and
  // DELETE leave it where it was.
  bool firstOperation();
  // A WRITE without a number would add record number, which the
  // RELATIVE KEY item cannot hold: "24".
  bool exceedsKey(long long number);
  // READ NEXT or PREVIOUS has nothing more. Going backwards the start of
  // the file is reported once as the end ("10"); reading on from there is
  // a READ after the end ("46").
  void reportNoRecord(bool previous);
  // READ PREVIOUS went past the lowest record: "10".
  void reportStart();
  // Record index (from 0) of size bytes was read; READ PREVIOUS delivers
  // the lowest record as any other, and only the next one reports the
  // start.
  void recordDelivered(unsigned index, int size);
  // A READ read record number going forward, or backward for READ
  // PREVIOUS: the next READ that way looks beyond it.
  void readOnFrom(int number, bool previous);
  // Before a READ NEXT or PREVIOUS: against the direction of the READ
  // before it, reading turns at the record that READ read, whether or
  // not it is still there.
  void turnIfAgainst(bool previous);
  // Before a READ PREVIOUS: another handle, of this process or another
  // one, may have made the file shorter since the READ before it, and
  // numbers beyond the last one it can hold now hold no record: reading
  // goes on from last.
  void notBeyond(long long last);
  // START, or a random file's READ by number before it reads: READ NEXT
  // and READ PREVIOUS both look at number first.
  void readFrom(int number);

  int mFd;
  std::vector<unsigned char> mBuffer;
  unsigned mHighestNumber;  // of the SELECT, 0 for none

 private:
  bool writeHeld() override { return true; }

  WriterLock mLock;  // held by writing opens of a relative file
  bool mFirstOperation;
  bool mStartReported;
  // The direction of the READ that set the next record number, and the
  // record it read; none after OPEN and START.
  enum class Reading { none, forward, backward } mReading;
  int mRecordRead;
};

class RelativeFile : public NumberedFile {
 public:
  RelativeFile(CobolSelect const& select, int mode, int sharing);

  using NumberedFile::read;
  using NumberedFile::remove;
  using NumberedFile::rewrite;
  using NumberedFile::start;
  using NumberedFile::write;

  void read(int mode, void* area, int length) override;
  void read(int mode, void* area, int length, unsigned number) override;
  void write(int mode, void const* area, int length) override;
  void write(int mode, void const* area, int length, unsigned number) override;
  void rewrite(int mode, void const* area, int length) override;
  void rewrite(int mode, void const* area, int length, unsigned number) override;
  void remove() override;
  void remove(unsigned number) override;
  void start(int relation, unsigned number) override;

  // Resets the status and positions at slot number: 0 on success, else
  // the exception class of "23" (slot 0 does not exist).
  int seek(unsigned number);

 private:
  unsigned slotCount() const;
  // The highest record number in use: deleted slots at the end of the
  // file hold no record. 0 for none; the number of slots after an error
  // of the system.
  unsigned lastRecordNumber();
  bool positionAt(unsigned number);
  // Back to the next record number, after an operation that failed.
  void reposition() { positionAt(mNextRecordNumber); }
  // Reads the word of slot number into the buffer; a slot beyond the end
  // of the file reads as empty. False after an error of the system.
  bool readWord(unsigned number);
  bool inUse() const { return word() & 1; }
  unsigned word() const;
  void setWord(unsigned value);
  // The record START finds from slot number on in the direction of its
  // relation (EQUAL: that slot only): its number, 0 when no slot of the
  // file holds one, -1 after an error of the system.
  long long recordFrom(long long number, int relation);
  // Writes the record as a slot in use at the current file position.
  bool writeSlot(void const* area, int length);
  // Marks slot number, whose word is in the buffer, deleted.
  void deleteSlot(unsigned number);
  // Copies the record in the buffer to the area.
  void deliver(void* area, int length);

  int mSlotSize;
};

class RandomFile : public NumberedFile {
 public:
  RandomFile(CobolSelect const& select, int mode, int sharing);

  using NumberedFile::read;
  using NumberedFile::remove;
  using NumberedFile::rewrite;
  using NumberedFile::start;
  using NumberedFile::write;

  void read(int mode, void* area, int length) override;
  void read(int mode, void* area, int length, unsigned number) override;
  void write(int mode, void const* area, int length) override;
  void write(int mode, void const* area, int length, unsigned number) override;
  void rewrite(int mode, void const* area, int length) override;
  void rewrite(int mode, void const* area, int length, unsigned number) override;
  void remove() override;
  void remove(unsigned number) override;
  void start(int relation, unsigned number) override;

  // Resets the status and positions at record number: 0 on success, else
  // the exception class of "23".
  int seek(unsigned number);

 private:
  unsigned recordCount() const;
  bool positionAt(unsigned number);
  void reposition() { positionAt(mNextRecordNumber); }
  // Writes the record, zero-filled to the record size, at the current
  // file position.
  bool writeRecord(void const* area, int length);
};

#endif
