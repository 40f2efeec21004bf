// The files that are read and written front to back: fixed-length raw
// records, and text lines ended by a line feed.
//
// Neither takes a record number or a key; the operations they lack keep
// the defaults of the base. Neither looks at the read or write mode word,
// so READ PREVIOUS reads forward like READ NEXT.
#ifndef SEQUENTIALFILE_H
#define SEQUENTIALFILE_H

#include <vector>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "outputbuffer.h"

// Records of exactly the record size, one after the other, with no
// header, length or separator: record n (from 1) starts at (n-1) * size.
// Output is written in blocks and input read ahead in blocks, as in line
// sequential files below, each WRITE at the end of the file as it stands
// (outputbuffer.h); REWRITE writes its record at once.
class SequentialFile : public ImplCobolFile, private BufferedHandle {
 public:
  // Opens the file; a failed open leaves a status that does not start
  // with "0".
  SequentialFile(CobolSelect const& select, int mode, int sharing);
  ~SequentialFile() override;

  using ImplCobolFile::read;
  using ImplCobolFile::rewrite;
  using ImplCobolFile::write;
  void write(int mode, void const* area, int length) override;
  void read(int mode, void* area, int length) override;
  // REWRITE of the record last read, by a record of its size ("44"
  // otherwise: nothing is written); "43", writing nothing, when another
  // handle of the process has emptied the file or cut the record off
  // since the READ.
  void rewrite(int mode, void const* area, int length) override;
  bool close(int mode) override;

 private:
  // False when held records could not be written.
  bool release();
  bool writeHeld() override;
  // Cuts off the partial last record that OPEN EXTEND found, unless
  // another handle has written the file since; false when the system
  // refuses the cut.
  bool dropPartialRecord();
  // The record padded with zero bytes into the record buffer.
  void padRecord(void const* area, int length);
  // What a WRITE and a REWRITE that placed their record count.
  void countRecord();
  // What a READ that delivered a record counts and notes.
  void recordRead();
  // LINAGE-COUNTER and END-OF-PAGE after a record is stored.
  void followLinage();

  int mFd;
  long long mPartialEnd;  // the size of a file OPEN EXTEND found ending inside a record, else -1
  OutputBuffer mOut;  // OUTPUT and EXTEND
  InputBuffer mIn;    // INPUT and I-O
  std::vector<unsigned char> mBuffer;  // one record, padded with zero bytes
};

// Text lines ended by a line feed. WRITE places line feeds by ADVANCING
// and keeps the LINAGE page layout; trailing blanks are dropped unless
// the organisation keeps them (line sequential unstripped, and print
// files, whose records are written whole). CLOSE ends a last line that
// a record written after its advancing left open. EXTEND goes on from
// the line and page the file ends on. Output is written in blocks
// (outputbuffer.h): a WRITE that meets a failed write reports "30" and
// adds nothing, and the lines of earlier WRITEs stay held for the next
// WRITE or the CLOSE to write. Input is read ahead in blocks. While
// another handle of the process has the same file open, each WRITE is
// written at once and each READ reads the file anew (bufferedhandle.h).
// A file assigned to DISPLAY writes each WRITE's lines on standard output
// at once, where DISPLAY writes; one assigned to KEYBOARD reads a line
// of standard input per READ, where ACCEPT reads, and no further.
class LineSequentialFile : public ImplCobolFile, private BufferedHandle {
 public:
  // Opens the file; OPEN I-O is refused ("37"), so a line is never
  // rewritten.
  LineSequentialFile(CobolSelect const& select, int mode, int sharing);
  ~LineSequentialFile() override;

  using ImplCobolFile::read;
  using ImplCobolFile::write;
  void write(int mode, void const* area, int length) override;
  void read(int mode, void* area, int length) override;
  bool close(int mode) override;
  // Also places LINAGE-COUNTER of a file opened EXTEND on the line the
  // file ends on.
  void setLinage(int lines, int footing, int top, int bottom) override;

  // Ends the current page: line feeds up to the page length and its
  // bottom margin; then the next page, with the LINAGE values last given,
  // starts with its top margin.
  void nextPage();

 private:
  // OPEN of a file assigned to a device: DISPLAY takes OUTPUT and
  // EXTEND, KEYBOARD INPUT; another mode is refused ("37").
  void openDevice(CobolSelect::Device device, int mode);
  // OPEN EXTEND: the state of the line and page the file ends on.
  void continueAtTheEnd();
  // count line feeds before or after a record; at the foot of the page
  // the page ends instead (END-OF-PAGE). 0 is a carriage return.
  void advanceLines(int count);
  // count line feeds, of which the first may be in the file already.
  void lineFeeds(long long count);
  // The line feed that ends a last line written after its advancing.
  void endLastLine();
  // Passes over the form feeds and carriage returns at the start of the
  // next record of a print file; false after an error of the system.
  bool skipPageFeeds();
  // The first byte in [from, from + size) that ends a record, or null: a
  // line feed, and in a print file also a carriage return, which starts
  // a record written over the one before.
  char const* recordEnd(char const* from, size_t size) const;
  // Where the data of a line that ends at end stops: a carriage return
  // right before the line feed is part of the line end (lines written
  // with CR LF ends), except in a print file, where it ends a record of
  // its own.
  char const* lineDataEnd(char const* from, char const* end) const;
  // Whether the size bytes read ahead from from end with a carriage
  // return that ends the line if a line feed or the end of the file
  // follows it, and is data otherwise.
  bool endsWithHeldReturn(char const* from, size_t size) const;
  // Whether all that is left of the file is a carriage return: the empty
  // line it ends is no record, as an empty last line without a line feed
  // is none.
  bool onlyLineEndLeft();
  // Consumes the input up to the record's end at end.
  void consumeRecordEnd(char const* from, char const* end);
  bool writeHeld() override;

  int mInputFd;          // input
  InputBuffer mIn;
  OutputBuffer mOut;     // output
  bool mStrip;           // trailing blanks are not written
  bool mPrintFile;       // organizationPrint: READ gives back the records that overprint and page feeds separate
  bool mLineOpen;        // the last record written has no line feed yet
  bool mLineFound;       // the open line is one EXTEND found in the file: no record joins it
  bool mFeedInFile;      // the line feed ending the open last line is in the file (EXTEND found it)
  bool mTopPending;      // the first page's top margin is not written yet
};

#endif
