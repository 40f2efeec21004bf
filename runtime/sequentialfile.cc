// Sequential files of raw fixed-length records and line sequential text
// files, with WRITE ADVANCING and the LINAGE page layout.
#include "sequentialfile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstring>

#include "cobolprogram.h"
#include "filekinds.h"
#include "recordbuffer.h"

namespace {

constexpr int readableModes = CobolFile::openInput | CobolFile::openIO;
// WRITE adds records: I-O only replaces them, through REWRITE.
constexpr int writableModes = CobolFile::openOutput | CobolFile::openExtend;

void atEnd() { CobolFile::setStatus(CobolFile::atEnd, '1', '0'); }
// A READ after the end was already reported: a logic error, which the
// AT END phrase does not take.
void pastEnd() { CobolFile::setStatus(8, '4', '6'); }
void otherError(char first, char second) { CobolFile::setStatus(8, first, second); }
void systemError() { otherError('3', '0'); }
void endOfPage() { CobolFile::setException(CobolFile::atEop); }

// COBFLAGS starting with "a" puts the line feed before each record.
bool feedFirst() { return !cobFlags.empty() && (cobFlags[0] == 'a' || cobFlags[0] == 'A'); }

// Whether the file has a last line without its line feed.
bool endsInOpenLine(std::string const& name) {
  std::ifstream in(name, std::ios::binary);
  char last = '\n';
  in.seekg(-1, std::ios::end);
  return in.get(last) && last != '\n';
}

ImplCobolFile* makeSequential(CobolSelect const& select, int mode, int sharing, void const*) {
  return new SequentialFile(select, mode, sharing);
}

ImplCobolFile* makeLineSequential(CobolSelect const& select, int mode, int sharing, void const*) {
  return new LineSequentialFile(select, mode, sharing);
}

FileKind sequential(CobolFile::organizationSequential, makeSequential);
FileKind lineSequential(CobolFile::organizationLineSequential, makeLineSequential);
FileKind lineSequentialUnstripped(CobolFile::organizationLineSequentialUnstripped, makeLineSequential);

}  // namespace

// ---------------------------------------------------------------------
// Sequential files.

SequentialFile::SequentialFile(CobolSelect const& select, int mode, int sharing)
    : ImplCobolFile(select, mode, sharing), mFd(-1) {
  if (!allocateRecordBuffer(mBuffer, mRecordSize)) return;
  // OUTPUT opens write-only and EXTEND appends; an optional file may be
  // created.
  mFd = openRegularFile(select.optional, false);
  // A partial last record is never read: the first record added goes
  // over it, so that every record stays on the grid.
  struct stat info;
  if (mFd >= 0 && (mode & CobolFile::openExtend) && fstat(mFd, &info) == 0 && S_ISREG(info.st_mode))
    lseek(mFd, info.st_size / mRecordSize * mRecordSize, SEEK_SET);
}

SequentialFile::~SequentialFile() { release(); }

void SequentialFile::release() {
  if (mFd >= 0) ::close(mFd);
  mFd = -1;
  std::vector<unsigned char>().swap(mBuffer);
}

bool SequentialFile::close(int) {
  release();
  return true;
}

void SequentialFile::write(int, void const* area, int length) {
  if (!(mOpenMode & writableModes)) return otherError('4', '8');
  putRecord(area, length);
}

void SequentialFile::putRecord(void const* area, int length) {
  CobolFile::resetStatus();
  size_t stored = std::min<size_t>(std::max(length, 0), mBuffer.size());
  std::memcpy(mBuffer.data(), area, stored);
  std::fill(mBuffer.begin() + stored, mBuffer.end(), 0);
  if (secureWrite(mFd, mBuffer.data(), static_cast<int>(mBuffer.size())) != 0) return;
  ++mCurrentRecordNumber;
  ++mNextRecordNumber;
  followLinage();
}

// The file holds only its records, but LINAGE-COUNTER follows the lines
// that ADVANCING moves on the page, as on a printed report: a WRITE
// without ADVANCING moves one line after its record, PAGE starts a new
// page, and lines beyond the page body start a new page at its first
// line (END-OF-PAGE).
void SequentialFile::followLinage() {
  int mode = mAdvancingMode;
  long long count = std::max(mAdvancingCount, 0);
  // ADVANCING applies to one WRITE only.
  mAdvancingMode = 0;
  if (mLines <= 0) return;
  if (mode == 0) {
    mode = CobolFile::advanceLinesBefore;
    count = 1;
  }
  if (mode == CobolFile::advancePageBefore || mode == CobolFile::advancePageAfter) {
    mLinageCounter = 1;
  } else if (mLinageCounter + count > mLines) {
    mLinageCounter = 1;
    endOfPage();
  } else {
    mLinageCounter += static_cast<int>(count);
  }
  if (mFooting > 0 && mLinageCounter >= mFooting) endOfPage();
}

void SequentialFile::read(int, void* area, int length) {
  if (!(mOpenMode & readableModes)) return otherError('4', '7');
  if (mNextRecordNumber == 0) return pastEnd();
  CobolFile::resetStatus();
  // A partial last record is never delivered: the short read reports
  // the end.
  if (secureRead(mFd, mBuffer.data(), static_cast<int>(mBuffer.size())) != 0) {
    mNextRecordNumber = 0;
    return;
  }
  std::memcpy(area, mBuffer.data(), std::min<size_t>(std::max(length, 0), mBuffer.size()));
  ++mCurrentRecordNumber;
  ++mNextRecordNumber;
  mLastRecordSize = mRecordSize;
}

void SequentialFile::rewrite(int, void const* area, int length) {
  if (!(mOpenMode & CobolFile::openIO)) return otherError('4', '9');
  if (mNextRecordNumber == 0) return otherError('4', '3');
  CobolFile::resetStatus();
  // Before any READ there is no record behind the position to go back to.
  if (lseek(mFd, -static_cast<off_t>(mRecordSize), SEEK_CUR) < 0) return otherError('3', '4');
  putRecord(area, length);
}

// ---------------------------------------------------------------------
// Line sequential files.

LineSequentialFile::LineSequentialFile(CobolSelect const& select, int mode, int sharing)
    : ImplCobolFile(select, mode, sharing), mStrip(select.organization != CobolFile::organizationLineSequentialUnstripped),
      mLineOpen(false), mEndLastLine(false), mTopPending(mode & CobolFile::openOutput) {
  struct stat info;
  if (stat(mName.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    otherError('3', '5');
    return;
  }
  if (mode & CobolFile::openIO) {
    otherError('3', '7');
    return;
  }

  bool opened;
  if (mode & (CobolFile::openOutput | CobolFile::openExtend)) {
    opened = mOut.open(mName, !(mode & CobolFile::openOutput));
  } else {
    // An absent file opened INPUT fails here; the handle turns that into
    // "05" for an optional file.
    mStream.open(mName, std::ios::binary | std::ios::in);
    opened = mStream.is_open();
  }
  if (!opened) otherError('3', access(mName.c_str(), F_OK) != 0 ? '5' : '7');
  // The first record added must not join a last line that has no line
  // feed (written by an editor, or by a program that was stopped). When
  // each record starts with its line feed, such a last line is the
  // file's usual end and is left as it is.
  mEndLastLine = opened && (mode & CobolFile::openExtend) && !feedFirst() && endsInOpenLine(mName);
}

bool LineSequentialFile::close(int) {
  // Lines still held must not be reported as a clean CLOSE when they
  // cannot be written.
  if (mOut.isOpen()) {
    if (!mOut.close()) systemError();
    return true;
  }
  // Reading leaves the stream failed at the end of the file (with or
  // without a last line feed): that says nothing about the CLOSE.
  mStream.clear();
  mStream.close();
  if (mStream.fail()) systemError();
  return true;
}

void LineSequentialFile::lineFeeds(long long count) {
  // Output that failed takes nothing more: a huge count must not go on
  // for ever once the device is full.
  for (long long i = 0; i < count && mOut.good(); ++i) mOut.put('\n');
  if (count > 0) mLineOpen = false;
}

void LineSequentialFile::nextPage() {
  if (mLines == 0) {
    // Without LINAGE a page is a form feed, on a line of its own: a
    // record must never run on into the line before it.
    if (mLineOpen) lineFeeds(1);
    mOut.put('\f');
    return;
  }
  // Every line left in the page body ends with its line feed, the
  // counter's own line too, whether a record stands on it or not.
  if (mLines >= mLinageCounter)
    lineFeeds(static_cast<long long>(mLines) - mLinageCounter + 1);
  else if (mLineOpen)
    lineFeeds(1);  // never join the first line of the next page
  mLinageCounter = 1;
  lineFeeds(static_cast<long long>(mTop) + mBottom);
}

// Line counts come from the program and may be as large as an int can
// be: the arithmetic is done in 64 bits and the counter saturates.
void LineSequentialFile::advanceLines(int count) {
  long long reached = static_cast<long long>(mLinageCounter) + count;
  if (mLines > 0 && reached > mLines) {
    nextPage();
    endOfPage();
    return;
  }
  lineFeeds(count);
  if (count > 0) mLinageCounter = static_cast<int>(std::min<long long>(reached, INT_MAX));
}

void LineSequentialFile::write(int, void const* area, int length) {
  if (!(mOpenMode & writableModes)) return otherError('4', '8');
  CobolFile::resetStatus();
  // Lines that an earlier write could not place go first; while they
  // cannot, nothing is added after them.
  if (!mOut.good() && !mOut.flush()) {
    mAdvancingMode = 0;
    return systemError();
  }
  long long start = mOut.position();
  int counterBefore = mLinageCounter;
  bool lineOpenBefore = mLineOpen;
  bool endLastLineBefore = mEndLastLine;
  bool topPendingBefore = mTopPending;
  char const* text = static_cast<char const*>(area);
  if (mStrip)
    while (length > 0 && text[length - 1] == ' ') --length;

  int mode = mAdvancingMode;
  int count = mAdvancingCount;
  if (mode == 0) {
    mode = feedFirst() ? CobolFile::advanceLinesAfter : CobolFile::advanceLinesBefore;
    count = 1;
  }
  if (mEndLastLine) {
    // The line was there before this OPEN: it counts on no page.
    mOut.put('\n');
    mEndLastLine = false;
  }
  if (mTopPending) {
    // OUTPUT starts at the first line of the first page's body, below
    // its top margin.
    lineFeeds(mTop);
    mTopPending = false;
  }

  if (mode == CobolFile::advanceLinesAfter)
    advanceLines(count);
  else if (mode == CobolFile::advancePageAfter)
    nextPage();
  if (length > 0) mOut.write(text, static_cast<size_t>(length));
  mLineOpen = true;
  if (mode == CobolFile::advanceLinesBefore)
    advanceLines(count);
  else if (mode == CobolFile::advancePageBefore)
    nextPage();

  // A block that could not be written fails this WRITE, which adds
  // nothing: its line and page layout are taken back.
  if (!mOut.good()) {
    mOut.rollBack(start);
    mLinageCounter = counterBefore;
    mLineOpen = lineOpenBefore;
    mEndLastLine = endLastLineBefore;
    mTopPending = topPendingBefore;
    mAdvancingMode = 0;
    return systemError();
  }
  ++mCurrentRecordNumber;
  ++mNextRecordNumber;
  if (mFooting > 0 && mLinageCounter >= mFooting) endOfPage();
  // ADVANCING applies to one WRITE only.
  mAdvancingMode = 0;
}

void LineSequentialFile::read(int, void* area, int length) {
  if (!(mOpenMode & readableModes)) return otherError('4', '7');
  if (mNextRecordNumber == 0) return pastEnd();
  if (!mStream.good() || mStream.peek() == std::char_traits<char>::eof()) {
    atEnd();
    mNextRecordNumber = 0;
    return;
  }
  CobolFile::resetStatus();

  char* record = static_cast<char*>(area);
  int size = std::max(length, 0);
  int stored = 0;
  bool lineEnded = false;
  // Straight from the stream's buffer: the stream's own get() costs a
  // guard object per character. The end of the file shows at the next
  // READ's peek().
  std::streambuf* in = mStream.rdbuf();
  while (stored < size) {
    int next = in->sbumpc();
    if (next == std::char_traits<char>::eof()) break;
    if (next == '\n') {
      lineEnded = true;
      break;
    }
    record[stored++] = static_cast<char>(next);
  }
  mLastRecordSize = stored;
  std::fill(record + stored, record + size, ' ');
  // The rest of a line longer than the area is skipped, line feed and all.
  if (!lineEnded && stored == size) {
    for (int next = 0; next != '\n' && next != std::char_traits<char>::eof();) next = in->sbumpc();
  }
  ++mCurrentRecordNumber;
  ++mNextRecordNumber;
}

void LineSequentialFile::rewrite(int, void const*, int) {
  // OPEN never grants I-O, so a line is never rewritten.
  if (mOpenMode & CobolFile::openIO) return CobolFile::setException(-1);
  otherError('4', '9');
}
