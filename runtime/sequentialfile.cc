// Sequential files of raw fixed-length records and line sequential text
// files, with WRITE ADVANCING and the LINAGE page layout.
#include "sequentialfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>

#include "cobolprogram.h"
#include "console.h"
#include "display.h"
#include "filekinds.h"
#include "openfailure.h"
#include "recordbuffer.h"

namespace {

// The modes that write the file front to back, from a buffer.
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

// How a file ends: empty (or unreadable), with a form feed, with a line
// feed that ends an empty line, with one that ends a line holding bytes,
// or inside a last line that has no line feed.
enum class FileEnd { empty, pageFeed, emptyLine, endedLine, openLine };

FileEnd endOf(std::string const& name) {
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return FileEnd::empty;
  struct stat info;
  char tail[2] = {0, 0};
  bool read = fstat(fd, &info) == 0 && info.st_size > 0;
  off_t from = read && info.st_size > 1 ? info.st_size - 2 : 0;
  size_t wanted = read ? static_cast<size_t>(info.st_size - from) : 0;
  read = read && pread(fd, tail, wanted, from) == static_cast<ssize_t>(wanted);
  ::close(fd);
  if (!read) return FileEnd::empty;
  char last = tail[wanted - 1];
  if (last == '\f') return FileEnd::pageFeed;
  if (last != '\n') return FileEnd::openLine;
  return wanted == 1 || tail[0] == '\n' ? FileEnd::emptyLine : FileEnd::endedLine;
}

// The line feeds after the last form feed of a file (all of them when it
// has none): the lines of the page it ends on. -1 when it cannot be read,
// or is no regular file (a pipe would wait for the bytes its writer, this
// very file, has not written).
long long linesOfLastPage(std::string const& name) {
  int fd = ::open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return -1;
  struct stat info;
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  long long lines = 0;
  std::vector<char> block(64 * 1024);
  ssize_t got;
  while ((got = ::read(fd, block.data(), block.size())) > 0) {
    char const* from = block.data();
    char const* end = from + got;
    if (char const* feed = static_cast<char const*>(memrchr(from, '\f', static_cast<size_t>(got)))) {
      lines = 0;
      from = feed + 1;
    }
    lines += std::count(from, end, '\n');
  }
  ::close(fd);
  return got < 0 ? -1 : lines;
}

// The lines of a file assigned to DISPLAY go where DISPLAY statements
// write, in turn with them.
void writeToDisplay(char const* bytes, int count) { display(bytes, count); }

ImplCobolFile* makeSequential(CobolSelect const& select, int mode, int sharing, void const*) {
  return new SequentialFile(select, mode, sharing);
}

ImplCobolFile* makeLineSequential(CobolSelect const& select, int mode, int sharing, void const*) {
  return new LineSequentialFile(select, mode, sharing);
}

FileKind sequential(CobolFile::organizationSequential, makeSequential);
FileKind lineSequential(CobolFile::organizationLineSequential, makeLineSequential);
FileKind lineSequentialUnstripped(CobolFile::organizationLineSequentialUnstripped, makeLineSequential);
FileKind printFile(CobolFile::organizationPrint, makeLineSequential);

}  // namespace

// ---------------------------------------------------------------------
// Sequential files.

SequentialFile::SequentialFile(CobolSelect const& select, int mode, int sharing)
    : ImplCobolFile(select, mode, sharing), mFd(-1), mPartialEnd(-1) {
  if (!allocateRecordBuffer(mBuffer, mRecordSize)) return;
  // OUTPUT and EXTEND open write-only; an optional file may be created.
  mFd = openRegularFile(select.optional, false);
  if (mFd < 0) return;
  // A partial last record is never read (a READ reports it): the first
  // record added takes its place, so that every record stays on the grid.
  struct stat info;
  if ((mode & CobolFile::openExtend) && fstat(mFd, &info) == 0 && S_ISREG(info.st_mode) &&
      info.st_size % mRecordSize != 0)
    mPartialEnd = info.st_size;
  if (mode & writableModes)
    mOut.attach(mFd);
  else
    mIn.attach(mFd);
  joinFile(mFd);
}

SequentialFile::~SequentialFile() { release(); }

bool SequentialFile::release() {
  leaveFile();
  bool written = true;
  // The output buffer closes the descriptor it writes. Records that
  // cannot be written are lost, and a part of one that reached the file
  // is cut off again, so that a later EXTEND adds on the grid.
  if (mOut.isOpen()) {
    written = mOut.flush();
    long long reached = mOut.position() - mOut.heldBytes();
    if (!written) mOut.rollBack(reached - reached % mRecordSize);
    written = mOut.close() && written;
  }
  else if (mFd >= 0)
    ::close(mFd);
  mFd = -1;
  mIn.release();
  std::vector<unsigned char>().swap(mBuffer);
  return written;
}

bool SequentialFile::writeHeld() {
  mIn.forget();
  return !mOut.isOpen() || mOut.flush();
}

bool SequentialFile::close(int) {
  // Records still held must not be reported as a clean CLOSE when they
  // cannot be written.
  if (!release()) systemError();
  return true;
}

void SequentialFile::padRecord(void const* area, int length) {
  size_t stored = std::min<size_t>(std::max(length, 0), mBuffer.size());
  std::memcpy(mBuffer.data(), area, stored);
  std::fill(mBuffer.begin() + stored, mBuffer.end(), 0);
}

bool SequentialFile::dropPartialRecord() {
  struct stat info;
  bool untouched = fstat(mFd, &info) == 0 && info.st_size == mPartialEnd;
  long long lastWholeEnd = mPartialEnd - mPartialEnd % mRecordSize;
  if (untouched) {
    if (ftruncate(mFd, lastWholeEnd) != 0) return false;
    // A handle reading records of another size may have read the part.
    noteRecordsGone(lastWholeEnd);
  }
  mPartialEnd = -1;
  return true;
}

void SequentialFile::write(int, void const* area, int length) {
  CobolFile::resetStatus();
  if (mPartialEnd >= 0 && !dropPartialRecord()) return systemError();
  // A record that cannot be written is taken back whole: the records
  // stay on their grid.
  long long start = mOut.beginStatement(fileMayHaveChanged());
  if (start < 0) return systemError();
  if (length >= mRecordSize) {
    mOut.write(static_cast<char const*>(area), mBuffer.size());
  } else {
    padRecord(area, length);
    mOut.write(reinterpret_cast<char const*>(mBuffer.data()), mBuffer.size());
  }
  if (!mOut.endStatement(start, fileShared())) return systemError();
  countRecord();
}

void SequentialFile::countRecord() {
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
    startPage();
  } else if (mLinageCounter + count > mLines) {
    mLinageCounter = 1;
    startPage();
    endOfPage();
  } else {
    mLinageCounter += static_cast<int>(count);
  }
  if (mFooting > 0 && mLinageCounter >= mFooting) endOfPage();
}

void SequentialFile::read(int, void* area, int length) {
  if (mNextRecordNumber == 0) return pastEnd();
  CobolFile::resetStatus();
  // Another handle may have changed what was read ahead.
  if (fileShared()) mIn.forget();
  // A partial last record is never delivered: the file is damaged (a
  // writer stopped in the middle of a record), which this READ reports.
  size_t wanted = std::min<size_t>(std::max(length, 0), mBuffer.size());
  if (char const* whole = mIn.take(mBuffer.size())) {
    std::memcpy(area, whole, wanted);
    recordRead();
    return;
  }
  long got = mIn.read(mBuffer.data(), mBuffer.size());
  if (got != static_cast<long>(mBuffer.size())) {
    if (got == 0)
      atEnd();
    else
      systemError();
    mNextRecordNumber = 0;
    return;
  }
  std::memcpy(area, mBuffer.data(), wanted);
  recordRead();
}

void SequentialFile::recordRead() {
  ++mCurrentRecordNumber;
  ++mNextRecordNumber;
  mLastRecordSize = mRecordSize;
  long long end = mIn.position();
  noteRecordRead(end - mRecordSize, end);
}

void SequentialFile::rewrite(int, void const* area, int length) {
  CobolFile::resetStatus();
  // A record takes the place of one of its own size only.
  if (length != mLastRecordSize) return otherError('4', '4');
  // Another handle has emptied the file or cut it below the record's
  // end since the READ: there is no record read to replace, and bytes
  // written at its place would be a record that no WRITE wrote, or go
  // over one another handle wrote. The file has no key that could be
  // missing, and it is sound: what fails is the program's current
  // record, as when nothing was read.
  if (recordReadGone()) return otherError('4', '3');
  // The handle passes a REWRITE on only right after a READ: the record
  // lies behind the position.
  long long at = mIn.position() - mRecordSize;
  if (at < 0) return otherError('3', '4');
  padRecord(area, length);
  if (!mIn.writeAt(mBuffer.data(), mBuffer.size(), at)) return systemError();
  countRecord();
}

// ---------------------------------------------------------------------
// Line sequential files.

LineSequentialFile::LineSequentialFile(CobolSelect const& select, int mode, int sharing)
    : ImplCobolFile(select, mode, sharing), mInputFd(-1),
      mStrip(select.organization == CobolFile::organizationLineSequential),
      mPrintFile(select.organization == CobolFile::organizationPrint), mLineOpen(false),
      mLineFound(false), mFeedInFile(false), mTopPending(mode & CobolFile::openOutput) {
  if (select.device != CobolSelect::noDevice) {
    openDevice(select.device, mode);
    return;
  }
  bool writing = mode & writableModes;
  struct stat info;
  bool present = stat(mName.c_str(), &info) == 0;
  if (present && S_ISDIR(info.st_mode)) {
    refuseOpen(EISDIR, false, !writing && !(mode & CobolFile::openIO));
    return;
  }
  if (mode & CobolFile::openIO) {
    otherError('3', '7');
    noteOpenFailure("A line sequential file is never opened I-O");
    return;
  }

  // OUTPUT creates the file; EXTEND only an optional one, as INPUT reads
  // only a file that is there.
  bool create = (mode & CobolFile::openOutput) || (writing && select.optional);
  bool opened;
  if (writing) {
    opened = mOut.open(mName, !(mode & CobolFile::openOutput), create);
  } else {
    // An absent file opened INPUT fails here; the handle turns that into
    // "05" for an optional file.
    mInputFd = ::open(mName.c_str(), O_RDONLY | O_CLOEXEC);
    opened = mInputFd >= 0;
    if (opened) mIn.attach(mInputFd);
  }
  if (!opened) {
    refuseOpen(errno, create, !writing);
    return;
  }
  if (mode & CobolFile::openOutput) noteRecordsGone(mOut.descriptor(), 0);
  if (create && !present && select.optional) CobolFile::setStatus(0, '0', '5');
  if (mode & CobolFile::openExtend) continueAtTheEnd();
  joinFile(mInputFd >= 0 ? mInputFd : mOut.descriptor());
}

// A device is written or read, never both: OPEN takes the stream of the
// process as it stands, and CLOSE leaves it open for the next OPEN, and
// for DISPLAY and ACCEPT. EXTEND writes on like OUTPUT, as nothing
// written before can be read back.
void LineSequentialFile::openDevice(CobolSelect::Device device, int mode) {
  constexpr int openModes =
      CobolFile::openInput | CobolFile::openOutput | CobolFile::openIO | CobolFile::openExtend;
  bool output = device == CobolSelect::standardOutput;
  if (mode & openModes & ~(output ? writableModes : CobolFile::openInput)) {
    otherError('3', '7');
    noteOpenFailure(output ? "DISPLAY is written only: OPEN OUTPUT or EXTEND"
                           : "KEYBOARD is read only: OPEN INPUT");
    return;
  }
  if (output) {
    mOut.attachSink(writeToDisplay);
    mTopPending = true;
  } else {
    mIn.attachSource(readInputLine);
  }
}

// Records added go on as they would have if the file had stayed open
// since it was written, as far as its bytes tell: a form feed at the end
// started a page; a last line without its line feed is open. A line feed
// that ends a line holding bytes is taken, in a print file and where
// each record starts with its line feed, for the one that CLOSE added to
// end a line left open: a record added AFTER ADVANCING n LINES then goes
// n lines below that line, as in a report written AFTER ADVANCING
// throughout. A record is never written onto a line found in the file.
void LineSequentialFile::continueAtTheEnd() {
  switch (endOf(mName)) {
    case FileEnd::empty:
      // Nothing written yet: the file starts as OUTPUT starts it.
      mTopPending = true;
      break;
    case FileEnd::pageFeed:
      break;
    case FileEnd::emptyLine:
      if (feedFirst()) mLineOpen = mFeedInFile = true;
      break;
    case FileEnd::endedLine:
      if (feedFirst() || mPrintFile) mLineOpen = mFeedInFile = mLineFound = true;
      break;
    case FileEnd::openLine:
      mLineOpen = mLineFound = true;
      break;
  }
}

// The page of a file opened EXTEND goes on from the line the file ends
// on, counted in pages of the layout given, which the file is taken to
// have been written with: its first page starts with the top margin,
// and each page has its body and both margins.
void LineSequentialFile::setLinage(int lines, int footing, int top, int bottom) {
  ImplCobolFile::setLinage(lines, footing, top, bottom);
  if (!(mOpenMode & CobolFile::openExtend) || mTopPending || mLines <= 0 || mCurrentRecordNumber != 0) return;
  long long found = linesOfLastPage(mName);
  if (found < 0) return;
  // The line feed that ends an open last line is not below it.
  long long belowTop = found - (mFeedInFile ? 1 : 0) - mTop;
  if (belowTop < 0) return;
  long long page = static_cast<long long>(mTop) + mLines + mBottom;
  long long onPage = belowTop % page;
  // A file that ends in the margins was written with another layout: its
  // page body is taken as full.
  mLinageCounter = static_cast<int>(onPage < mLines ? onPage + 1 : mLines);
}

LineSequentialFile::~LineSequentialFile() { LineSequentialFile::close(CobolFile::closeNormal); }

bool LineSequentialFile::writeHeld() {
  mIn.forget();
  return !mOut.isOpen() || mOut.flush();
}

bool LineSequentialFile::close(int) {
  leaveFile();
  // Lines still held must not be reported as a clean CLOSE when they
  // cannot be written.
  if (mOut.isOpen()) {
    // A line that this OPEN found open stays as it was.
    if (mLineOpen && !mFeedInFile && !mLineFound) endLastLine();
    if (!mOut.close()) systemError();
    return true;
  }
  mIn.release();
  if (mInputFd >= 0 && ::close(mInputFd) != 0) systemError();
  mInputFd = -1;
  return true;
}

void LineSequentialFile::endLastLine() {
  // Lines held since a failed write go first; when they still cannot be
  // written, neither can this line feed, and CLOSE reports the failure.
  long long start = mOut.beginStatement(fileMayHaveChanged());
  if (start < 0) return;
  mOut.put('\n');
  mOut.endStatement(start, false);
  mLineOpen = false;
}

void LineSequentialFile::lineFeeds(long long count) {
  if (count <= 0) return;
  mLineOpen = false;
  if (mFeedInFile) {
    mFeedInFile = false;
    --count;
  }
  // Output that failed takes nothing more: a huge count must not go on
  // for ever once the device is full.
  for (long long i = 0; i < count && mOut.good(); ++i) mOut.put('\n');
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
  // The bottom margin is the ending page's, the top margin the new one's.
  lineFeeds(mBottom);
  startPage();
  lineFeeds(mTop);
}

// Line counts come from the program and may be as large as an int can
// be: the arithmetic is done in 64 bits and the counter saturates. No
// line at all returns the carriage to the start of the line, so that
// the next bytes print over it (an underline under a total); a negative
// count moves nothing.
void LineSequentialFile::advanceLines(int count) {
  if (count == 0) {
    mFeedInFile = false;
    mOut.put('\r');
    return;
  }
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
  CobolFile::resetStatus();
  // Lines that an earlier write could not place go first; while they
  // cannot, nothing is added after them.
  long long start = mOut.beginStatement(fileMayHaveChanged());
  if (start < 0) {
    mAdvancingMode = 0;
    return systemError();
  }
  int counterBefore = mLinageCounter;
  PageLayout layoutBefore = pageLayout();
  bool lineOpenBefore = mLineOpen;
  bool lineFoundBefore = mLineFound;
  bool feedInFileBefore = mFeedInFile;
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
  if (mLineFound) {
    // A record never joins the line that this OPEN found: placed without
    // an advance before it, it goes on the next line.
    mLineFound = false;
    bool advancesFirst = (mode == CobolFile::advanceLinesAfter && count > 0) || mode == CobolFile::advancePageAfter;
    if (!advancesFirst) advanceLines(1);
  }
  if (mTopPending) {
    // OUTPUT starts at the first line of the first page's body, below
    // its top margin.
    lineFeeds(mTop);
    mTopPending = false;
  }

  if (mode == CobolFile::advanceLinesBefore && count == 1 && mLines == 0) {
    // Most lines: the bytes and one line feed, outside any page.
    if (length > 0) {
      mFeedInFile = false;
      mOut.write(text, static_cast<size_t>(length));
    }
    if (!mFeedInFile) mOut.put('\n');
    mFeedInFile = false;
    mLineOpen = false;
    if (mLinageCounter < INT_MAX) ++mLinageCounter;
  } else {
    if (mode == CobolFile::advanceLinesAfter)
      advanceLines(count);
    else if (mode == CobolFile::advancePageAfter)
      nextPage();
    if (length > 0) {
      // A record that starts its line ends the line before.
      mFeedInFile = false;
      mOut.write(text, static_cast<size_t>(length));
    }
    mLineOpen = true;
    if (mode == CobolFile::advanceLinesBefore)
      advanceLines(count);
    else if (mode == CobolFile::advancePageBefore)
      nextPage();
  }

  // A block that could not be written fails this WRITE, which adds
  // nothing: its line and page layout are taken back.
  if (!mOut.endStatement(start, fileShared())) {
    mLinageCounter = counterBefore;
    setPageLayout(layoutBefore);
    mLineOpen = lineOpenBefore;
    mLineFound = lineFoundBefore;
    mFeedInFile = feedInFileBefore;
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

// A print file's form feeds start its pages, and a carriage return
// before a record sends it over the line; they belong to no record
// written, and those at the end of the file start no record.
bool LineSequentialFile::skipPageFeeds() {
  while (mIn.begin() != mIn.end() && (*mIn.begin() == '\f' || *mIn.begin() == '\r')) {
    mIn.consume(1);
    if (!mIn.fill()) return false;
  }
  return true;
}

char const* LineSequentialFile::recordEnd(char const* from, size_t size) const {
  char const* feed = static_cast<char const*>(std::memchr(from, '\n', size));
  if (!mPrintFile) return feed;
  size_t before = feed ? static_cast<size_t>(feed - from) : size;
  char const* overprint = static_cast<char const*>(std::memchr(from, '\r', before));
  return overprint ? overprint : feed;
}

char const* LineSequentialFile::lineDataEnd(char const* from, char const* end) const {
  return !mPrintFile && end > from && end[-1] == '\r' ? end - 1 : end;
}

bool LineSequentialFile::onlyLineEndLeft() {
  return !mPrintFile && mIn.end() - mIn.begin() == 1 && *mIn.begin() == '\r' && !mIn.fillMore();
}

bool LineSequentialFile::endsWithHeldReturn(char const* from, size_t size) const {
  return !mPrintFile && from[size - 1] == '\r';
}

void LineSequentialFile::consumeRecordEnd(char const* from, char const* end) {
  bool overprint = *end == '\r';
  mIn.consume(static_cast<size_t>(end - from) + 1);
  // A carriage return and a line feed end one line.
  if (overprint && mIn.fill() && mIn.begin() != mIn.end() && *mIn.begin() == '\n') mIn.consume(1);
}

void LineSequentialFile::read(int, void* area, int length) {
  if (mNextRecordNumber == 0) return pastEnd();
  // Another handle may have changed what was read ahead.
  if (fileShared()) mIn.forget();
  if (!mIn.fill() || (mPrintFile && !skipPageFeeds())) {
    mNextRecordNumber = 0;
    return systemError();
  }
  if (mIn.begin() == mIn.end() || onlyLineEndLeft()) {
    atEnd();
    mNextRecordNumber = 0;
    return;
  }
  CobolFile::resetStatus();

  char* record = static_cast<char*>(area);
  size_t size = static_cast<size_t>(std::max(length, 0));
  size_t stored = 0;
  bool recordEnded = false;
  // The record's bytes up to its end, block by block: an end right after
  // a full area still ends the record. An error of the system ends the
  // record; the next READ reports it.
  while (mIn.fill() && mIn.begin() != mIn.end()) {
    char const* from = mIn.begin();
    size_t available = static_cast<size_t>(mIn.end() - from);
    size_t scanned = std::min(size - stored + 1, available);
    char const* end = recordEnd(from, scanned);
    if (!end && scanned == available && endsWithHeldReturn(from, scanned)) {
      // Whether this carriage return ends the line shows after it.
      size_t taken = std::min(scanned - 1, size - stored);
      std::memcpy(record + stored, from, taken);
      stored += taken;
      mIn.consume(taken);
      if (stored == size) break;
      if (mIn.fillMore()) continue;
      // The file ends right after it.
      mIn.consume(1);
      recordEnded = true;
      break;
    }
    char const* dataEnd = end ? lineDataEnd(from, end) : from + scanned;
    size_t taken = std::min(static_cast<size_t>(dataEnd - from), size - stored);
    std::memcpy(record + stored, from, taken);
    stored += taken;
    if (end) {
      consumeRecordEnd(from, end);
      recordEnded = true;
      break;
    }
    mIn.consume(taken);
    if (stored == size) break;
  }
  mLastRecordSize = static_cast<int>(stored);
  std::memset(record + stored, ' ', size - stored);
  // The rest of a record longer than the area is skipped, its end and all.
  if (!recordEnded) {
    while (mIn.fill() && mIn.begin() != mIn.end()) {
      char const* from = mIn.begin();
      size_t available = static_cast<size_t>(mIn.end() - from);
      char const* end = recordEnd(from, available);
      if (end) {
        consumeRecordEnd(from, end);
        break;
      }
      mIn.consume(available);
    }
  }
  ++mCurrentRecordNumber;
  ++mNextRecordNumber;
}
