// The file handle of generated code: OPEN by organisation, CLOSE, and
// the forwarding of every other operation to the open file, with the
// statuses of a file that is not open.
#include <signal.h>
#include <sys/stat.h>

#include <cstring>
#include <exception>
#include <string>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "fileerror.h"
#include "filekinds.h"
#include "fileoverride.h"
#include "openfailure.h"
#include "statementrules.h"

char CobolFile::mLastStatus[2] = {'0', '0'};
int CobolFile::mException = 0;

namespace {

// A write that meets the file size limit (ulimit -f) fails with EFBIG and
// its statement gives "30", as for a full device, instead of the signal
// killing the run with its records held and its line cut. The signal is
// ignored from load on; a handler set before is left.
struct WriteFailsAtTheSizeLimit {
  WriteFailsAtTheSizeLimit() {
    struct sigaction now;
    if (sigaction(SIGXFSZ, nullptr, &now) == 0 && now.sa_handler == SIG_DFL) signal(SIGXFSZ, SIG_IGN);
  }
} const writeFailsAtTheSizeLimit;

// An assigned name without the blanks that fill the item it came from.
OwnedText trimmed(char const* text, int length) {
  while (length > 0 && text[length - 1] == ' ') --length;
  return OwnedText(text, length > 0 ? length : 0);
}

bool exists(std::string const& name) {
  struct stat info;
  return stat(name.c_str(), &info) == 0;
}

// Whether the file that OPEN tried is simply not there, as opposed to
// being there and unusable (a directory, no permission, half of an
// indexed pair): only an absent optional file opens as empty.
bool isAbsent(CobolSelect const& select) {
  std::string const name = select.name.c_str();
  if (exists(name)) return false;
  if (select.organization == CobolFile::organizationIndexed) return !exists(name + ".data") && !exists(name + ".index");
  return true;
}

// No file operation throws to generated code: a file kind that cannot
// be created (memory) is a file that cannot be opened.
ImplCobolFile* makeFileSafely(CobolSelect const& select, int mode, int sharing, void const* keys) {
  try {
    return makeFile(select, mode, sharing, keys);
  } catch (std::exception const&) {
    return nullptr;
  }
}

// What the report adds to the SELECT: the file the environment named in
// its place, and why the system refused the OPEN.
FileErrorDetails detailsOf(CobolSelect const& select, OwnedText const& nameInUse, char const* reason) {
  bool mapped = !nameInUse.empty() && std::strcmp(nameInUse.c_str(), select.name.c_str()) != 0;
  return FileErrorDetails{mapped ? nameInUse.c_str() : "", reason};
}

}  // namespace

// ---------------------------------------------------------------------
// CobolSelect.

CobolSelect::CobolSelect(char const* name, int organization, int access, int recordSize, bool optional,
                         unsigned highestRecordNumber)
    : name(trimmed(name, static_cast<int>(std::strlen(name)))),
      organization(organization),
      access(access),
      recordSize(recordSize),
      optional(optional),
      highestRecordNumber(highestRecordNumber) {}

void CobolSelect::setName(void const* text, int length) {
  name = trimmed(static_cast<char const*>(text), length);
}

// ---------------------------------------------------------------------
// OPEN and CLOSE.

CobolFile::CobolFile()
    : mOpenMode(0),
      mAbsentOptional(false),
      mAbsentPastEnd(false),
      mImplementation(nullptr),
      mOrganization(0),
      mAccess(0),
      mLastWasRead(false),
      mNoNextRecord(false) {}

CobolFile::~CobolFile() { delete mImplementation; }

void CobolFile::open(CobolSelect const& select, int mode, int sharing, void const* keys) {
  beginStatement();
  CobolSelect actual(select);
  // An optional file found absent counts as open until its CLOSE.
  if (mImplementation || mAbsentOptional) {
    setStatus(8, '4', '1');
    // The report shows the mode the file stays open in.
    if (mode & openAbortOnError) stopOnFileError(select, mOpenMode, "OPEN");
    return;
  }
  // A reason noted by an earlier OPEN is not this one's.
  takeOpenFailure();
  bool usable = useFileOverride(select, actual, mode);
  // Another handle of the process may hold bytes of the file: this OPEN
  // may empty the file or read it, and must find them there.
  BufferedHandle::writeHeldOf(actual.name.c_str());
  if (actual.organization == organizationIndexed)
    BufferedHandle::writeHeldOf((std::string(actual.name.c_str()) + ".data").c_str());

  // A record size of 0 holds no record.
  if (usable && actual.recordSize >= 1) mImplementation = makeFileSafely(actual, mode, sharing, keys);
  if (!usable)
    setStatus(8, '3', '9');
  else if (!mImplementation)
    setStatus(8, '3', '5');
  // The mode alone: a USE procedure of another program, which this
  // OPEN's program could not see, tests it against its own mode.
  mOpenMode = mode & (openInput | openOutput | openIO | openExtend);
  mOrganization = actual.organization;
  mAccess = actual.access;
  mNoNextRecord = false;
  mNameInUse = actual.name;
  std::string const failure = takeOpenFailure();
  mOpenFailure = OwnedText(failure.data(), static_cast<int>(failure.size()));
  if (mLastStatus[0] == '0') {
    mOpenFailure.clear();
    return;
  }

  // The failed file is discarded; its destructor must not hide why.
  int failedClass = mException;
  char failedStatus[2] = {mLastStatus[0], mLastStatus[1]};
  delete mImplementation;
  mImplementation = nullptr;
  setStatus(failedClass, failedStatus[0], failedStatus[1]);
  // Only a file that is not there is absent: one there that cannot be
  // opened, or a path the system refuses, keeps its status.
  bool missing = failedStatus[0] == '3' && failedStatus[1] == '5';
  if (missing && select.optional && (mode & openInput) && isAbsent(actual)) {
    mAbsentOptional = true;
    mAbsentPastEnd = false;
    setStatus(0, '0', '5');
  } else if (mode & openAbortOnError) {
    stopOnFileError(select, mode, "OPEN", detailsOf(select, mNameInUse, mOpenFailure.c_str()));
  }
}

void CobolFile::close(int mode) {
  beginStatement();
  if (mAbsentOptional) {
    mAbsentOptional = false;
    return resetStatus();
  }
  if (!mImplementation) return notOpen('2');
  // Reset first: a file kind reports a failure of its own while closing
  // (a buffered write failing on the final flush) through the status.
  resetStatus();
  if (mImplementation->close(mode)) {
    delete mImplementation;
    mImplementation = nullptr;
  }
}

// A failure that nobody sees would leave the program running on without
// the record it meant to write, or waiting for an AT END that never
// comes, and the job would end as if all went well.
void CobolFile::stopOnUnhandledFailure(CobolSelect const& select, char const* statement, int phrases,
                                       int useModes) {
  char const first = mLastStatus[0];
  if ((first == '1' && (phrases & atEnd)) || (first == '2' && (phrases & invalidKey))) return;
  // A USE procedure for an open mode serves the file while it is open in
  // that mode, and after its CLOSE for the mode it was last open in.
  if (useModes & mOpenMode) return;
  // The report shows the mode of an OPEN, and of a file that is open.
  bool opening = std::strcmp(statement, "OPEN") == 0;
  bool shown = mImplementation != nullptr || mAbsentOptional || opening;
  stopOnFileError(select, shown ? mOpenMode : 0, statement,
                  detailsOf(select, mNameInUse, opening ? mOpenFailure.c_str() : ""));
}

// ---------------------------------------------------------------------
// Record operations: forwarded while the file is open and the open mode
// allows them.

bool CobolFile::beginStatement() {
  bool followsRead = mLastWasRead;
  mLastWasRead = false;
  return followsRead;
}

bool CobolFile::admits(FileStatement statement, bool ofRecordRead) {
  bool followsRead = beginStatement();
  if (!organizationHas(statement, mOrganization)) return true;
  if (char refused = refusalOf(statement, mOrganization, mAccess, mOpenMode)) {
    setStatus(8, '4', refused);
    return false;
  }
  // Without a number or key, REWRITE and DELETE act on the record that
  // the statement right before read.
  if (ofRecordRead && !followsRead) {
    setStatus(8, '4', '3');
    return false;
  }
  return true;
}

// After a READ or START that failed the file position is undefined: the
// next sequential READ finds no next record, whatever the file kind
// kept, until a READ or START succeeds.
void CobolFile::noteReadOrStart(bool read) {
  // A READ or START that the file kind lacks ("47": the open mode has
  // been checked) is refused and keeps the position.
  if (mLastStatus[0] == '4' && mLastStatus[1] == '7') return;
  bool succeeded = mLastStatus[0] == '0';
  mNoNextRecord = !succeeded;
  mLastWasRead = read && succeeded;
}

void CobolFile::recordNumberBeyondKey() {
  setStatus(atEnd, '1', '4');
  noteReadOrStart(true);
}

void CobolFile::read(int mode, void* area, int length) {
  if (mImplementation) {
    if (!admits(FileStatement::read)) return;
    if (mNoNextRecord) return setStatus(8, '4', '6');
    mImplementation->read(mode, area, length);
    return noteReadOrStart(true);
  }
  // An optional file found absent by OPEN INPUT reads as empty: its end
  // first, then no next record.
  if (!mAbsentOptional) return notOpen('7');
  if (mAbsentPastEnd) return setStatus(8, '4', '6');
  mAbsentPastEnd = true;
  setStatus(atEnd, '1', '0');
}

void CobolFile::noRecordToFind() {
  if (!mAbsentOptional) return notOpen('7');
  mAbsentPastEnd = true;
  setStatus(invalidKey, '2', '3');
}

void CobolFile::read(int mode, void* area, int length, unsigned number) {
  if (!mImplementation) return noRecordToFind();
  if (!admits(FileStatement::read)) return;
  mImplementation->read(mode, area, length, number);
  noteReadOrStart(true);
}

void CobolFile::read(int mode, void* area, int length, unsigned keyOffset, unsigned keyLength) {
  if (!mImplementation) return noRecordToFind();
  if (!admits(FileStatement::read)) return;
  mImplementation->read(mode, area, length, keyOffset, keyLength);
  noteReadOrStart(true);
}

void CobolFile::write(int mode, void const* area, int length) {
  if (!mImplementation) return notOpen('8');
  if (!admits(FileStatement::write)) return;
  mImplementation->write(mode, area, length);
}

void CobolFile::write(int mode, void const* area, int length, unsigned number) {
  if (!mImplementation) return notOpen('8');
  if (!admits(FileStatement::writeAt)) return;
  mImplementation->write(mode, area, length, number);
}

void CobolFile::rewrite(int mode, void const* area, int length) {
  if (!mImplementation) return notOpen('9');
  if (!admits(FileStatement::rewrite, true)) return;
  mImplementation->rewrite(mode, area, length);
}

void CobolFile::rewrite(int mode, void const* area, int length, unsigned number) {
  if (!mImplementation) return notOpen('9');
  if (!admits(FileStatement::rewrite)) return;
  mImplementation->rewrite(mode, area, length, number);
}

void CobolFile::rewrite(int mode, void const* area, int length, unsigned keyOffset, unsigned keyLength) {
  if (!mImplementation) return notOpen('9');
  if (!admits(FileStatement::rewrite)) return;
  mImplementation->rewrite(mode, area, length, keyOffset, keyLength);
}

void CobolFile::refuseRecordSize() {
  beginStatement();
  setStatus(8, '4', '4');
}

void CobolFile::remove() {
  if (!mImplementation) return notOpen('9');
  if (!admits(FileStatement::remove, true)) return;
  mImplementation->remove();
}

void CobolFile::remove(unsigned number) {
  if (!mImplementation) return notOpen('9');
  if (!admits(FileStatement::remove)) return;
  mImplementation->remove(number);
}

void CobolFile::remove(void* area, int length, unsigned keyOffset, unsigned keyLength) {
  if (!mImplementation) return notOpen('9');
  if (!admits(FileStatement::remove)) return;
  mImplementation->remove(area, length, keyOffset, keyLength);
}

void CobolFile::start(int relation, unsigned number) {
  if (!mImplementation) return noRecordToFind();
  if (!admits(FileStatement::start)) return;
  mImplementation->start(relation, number);
  noteReadOrStart(false);
}

void CobolFile::start(void* area, int length, int relation, unsigned keyOffset, unsigned keyLength) {
  if (!mImplementation) return noRecordToFind();
  if (!admits(FileStatement::start)) return;
  mImplementation->start(area, length, relation, keyOffset, keyLength);
  noteReadOrStart(false);
}

// ---------------------------------------------------------------------
// Queries and page layout.

int CobolFile::getCurrentRecordNumber() { return query(&ImplCobolFile::getCurrentRecordNumber); }
int CobolFile::getNextRecordNumber() { return query(&ImplCobolFile::getNextRecordNumber); }
int CobolFile::getLastRecordSize() { return query(&ImplCobolFile::getLastRecordSize); }
int CobolFile::getLinageCounter() { return query(&ImplCobolFile::getLinageCounter); }

int CobolFile::query(int (ImplCobolFile::*accessor)() const) {
  if (!mImplementation) {
    notOpen('7');
    return 0;
  }
  return (mImplementation->*accessor)();
}

void CobolFile::setLinage(int lines, int footing, int top, int bottom) {
  // An absent optional file, open for input, has no pages: the OPEN's
  // "05" stays the outcome its USE procedures and FILE STATUS see.
  if (mAbsentOptional) return;
  if (!mImplementation) return notOpen('7');
  mImplementation->setLinage(lines, footing, top, bottom);
}

void CobolFile::setNextLinage(int lines, int footing, int top, int bottom) {
  // A file that is not open: the WRITE that follows reports it.
  if (mImplementation) mImplementation->setNextLinage(lines, footing, top, bottom);
}

void CobolFile::advance(int mode, int count) {
  if (!mImplementation) return notOpen('7');
  mImplementation->advance(mode, count);
}
