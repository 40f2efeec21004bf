// The base of every file organisation: the defaults of the operations an
// organisation lacks, the LINAGE and ADVANCING state, and the opening,
// reading and writing of descriptors that the organisations share.
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <new>
#include <stdexcept>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "filelock.h"
#include "openfailure.h"
#include "recordbuffer.h"

namespace {

// The organisation lacks the operation: it fails as the statement does
// where the open mode refuses it ("47" READ and START, "48" WRITE, "49"
// REWRITE and DELETE), and nothing is read, written or positioned.
void lacking(char second) { CobolFile::setStatus(8, '4', second); }

// An error of the system while reading or writing: a permanent error,
// not the end of the file, so AT END does not hide it.
void systemError() { CobolFile::setStatus(8, '3', '0'); }

}  // namespace

ImplCobolFile::ImplCobolFile()
    : mOpenMode(0),
      mSharing(0),
      mAccess(0),
      mRecordSize(0),
      mLastRecordSize(0),
      mLinageCounter(1),
      mLines(0),
      mFooting(0),
      mTop(0),
      mBottom(0),
      mNextPage{0, 0, 0, 0},
      mAdvancingMode(0),
      mAdvancingCount(0),
      mCurrentRecordNumber(0),
      mNextRecordNumber(1),
      mLastWrittenRecord(0) {
  CobolFile::resetStatus();
}

ImplCobolFile::ImplCobolFile(CobolSelect const& select, int mode, int sharing) : ImplCobolFile() {
  mName = select.name.c_str();
  mOpenMode = mode;
  mSharing = sharing;
  mAccess = select.access;
  mRecordSize = select.recordSize;
}

ImplCobolFile::~ImplCobolFile() { ImplCobolFile::close(CobolFile::closeNormal); }

void ImplCobolFile::read(int, void*, int) { lacking('7'); }
void ImplCobolFile::read(int, void*, int, unsigned) { lacking('7'); }
void ImplCobolFile::read(int, void*, int, unsigned, unsigned) { lacking('7'); }
void ImplCobolFile::write(int, void const*, int) { lacking('8'); }
void ImplCobolFile::write(int, void const*, int, unsigned) { lacking('8'); }
void ImplCobolFile::rewrite(int, void const*, int) { lacking('9'); }
void ImplCobolFile::rewrite(int, void const*, int, unsigned) { lacking('9'); }
void ImplCobolFile::rewrite(int, void const*, int, unsigned, unsigned) { lacking('9'); }
void ImplCobolFile::remove() { lacking('9'); }
void ImplCobolFile::remove(unsigned) { lacking('9'); }
void ImplCobolFile::remove(void*, int, unsigned, unsigned) { lacking('9'); }
void ImplCobolFile::start(int, unsigned) { lacking('7'); }
void ImplCobolFile::start(void*, int, int, unsigned, unsigned) { lacking('7'); }
bool ImplCobolFile::close(int) { return false; }

void ImplCobolFile::advance(int mode, int count) {
  mAdvancingMode = mode;
  mAdvancingCount = count;
}

void ImplCobolFile::setLinage(int lines, int footing, int top, int bottom) {
  setNextLinage(lines, footing, top, bottom);
  startPage();
}

void ImplCobolFile::setNextLinage(int lines, int footing, int top, int bottom) {
  mNextPage = {lines, footing, top, bottom};
}

void ImplCobolFile::setPageLayout(PageLayout const& layout) {
  mLines = layout.lines;
  mFooting = layout.footing;
  mTop = layout.top;
  mBottom = layout.bottom;
}

int ImplCobolFile::openRegularFile(bool createIfMissing, bool readWrite, WriterLock* lock) {
  bool input = !(mOpenMode & (CobolFile::openIO | CobolFile::openOutput | CobolFile::openExtend));
  struct stat info;
  if (stat(mName.c_str(), &info) != 0) {
    if (createIfMissing) CobolFile::setStatus(0, '0', '5');
  } else if (S_ISDIR(info.st_mode)) {
    refuseOpen(EISDIR, false, input);
    return -1;
  }

  int flags;
  int create = createIfMissing ? O_CREAT : 0;
  bool extending = false;
  bool truncating = false;
  if (mOpenMode & CobolFile::openIO) {
    flags = O_RDWR | create;
  } else if (mOpenMode & CobolFile::openOutput) {
    // A file that another writer holds must be left as it is: it is cut
    // to nothing only once the lock is taken.
    flags = O_CREAT | (lock ? 0 : O_TRUNC) | (readWrite ? O_RDWR : O_WRONLY);
    truncating = lock;
  } else if (mOpenMode & CobolFile::openExtend) {
    // Positioned at the end below rather than appending: a file kind
    // with fixed-length records puts the first new one where it belongs,
    // over a partial record.
    flags = (readWrite ? O_RDWR : O_WRONLY) | create;
    extending = true;
  } else {
    flags = O_RDONLY;
    lock = nullptr;
  }

  int fd = ::open(mName.c_str(), flags | O_CLOEXEC, 0666);
  if (fd < 0) {
    refuseOpen(errno, flags & O_CREAT, input);
    return -1;
  }
  int error = fstat(fd, &info) != 0 ? errno : S_ISDIR(info.st_mode) ? EISDIR : 0;
  if (error != 0) {
    ::close(fd);
    refuseOpen(error, false, input);
    return -1;
  }
  if (lock && lock->take(fd) == WriterLock::busy) {
    ::close(fd);
    CobolFile::setStatus(8, '6', '1');
    noteOpenFailure(anotherWriter);
    return -1;
  }
  // A FIFO or a device has nothing to cut.
  if (truncating && S_ISREG(info.st_mode) && ftruncate(fd, 0) != 0) {
    error = errno;
    lock->release();
    ::close(fd);
    refuseOpen(error, true, false);
    return -1;
  }
  // EXTEND starts at the end. A FIFO or a device cannot be positioned:
  // it takes the records in order anyway.
  if (extending) lseek(fd, 0, SEEK_END);
  // The records that other handles of the file read are gone.
  if ((flags & O_TRUNC) || truncating) BufferedHandle::noteRecordsGone(fd, 0);
  return fd;
}

int ImplCobolFile::secureRead(int fd, void* buffer, int count) {
  // A descriptor may deliver fewer bytes than asked before the end (a
  // pipe, an interrupted read): go on until the record is complete.
  char* next = static_cast<char*>(buffer);
  int remaining = count;
  while (remaining > 0) {
    ssize_t got = ::read(fd, next, remaining);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      systemError();
      return -1;
    }
    if (got == 0) {
      // The file ends inside the record: it was cut, a damage that the
      // end of the file must not hide.
      if (remaining < count)
        systemError();
      else
        CobolFile::setStatus(CobolFile::atEnd, '1', '0');
      return -1;
    }
    next += got;
    remaining -= static_cast<int>(got);
  }
  return 0;
}

int ImplCobolFile::secureWrite(int fd, void const* buffer, int count) {
  // Only the bytes not yet written are written again, so an interrupted
  // or partial write never duplicates data. A write that makes no
  // progress without an error means the device is full.
  char const* next = static_cast<char const*>(buffer);
  int remaining = count;
  while (remaining > 0) {
    ssize_t put = ::write(fd, next, remaining);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) {
      int error = put < 0 ? errno : ENOSPC;
      undoPartialWrite(fd, count - remaining);
      systemError();
      return error;
    }
    next += put;
    remaining -= static_cast<int>(put);
  }
  return 0;
}

void ImplCobolFile::undoPartialWrite(int fd, int written) {
  // A record cut short at the end of the file is cut off, and the next
  // write starts where this one did: records stay on their grid once
  // there is room again. A part written over older bytes cannot be
  // taken back. A FIFO or a device cannot be positioned.
  if (written <= 0) return;
  off_t end = lseek(fd, 0, SEEK_CUR);
  if (end < written) return;
  off_t start = end - written;
  struct stat info;
  if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == end && ftruncate(fd, start) != 0) {
    // The status reports the failed write already.
  }
  lseek(fd, start, SEEK_SET);
}

bool allocateRecordBuffer(std::vector<unsigned char>& buffer, long long size) {
  // The size may come from the environment's override of the file.
  if (size >= 1 && size <= INT_MAX) {
    try {
      buffer.assign(static_cast<size_t>(size), 0);
      return true;
    } catch (std::bad_alloc const&) {
    } catch (std::length_error const&) {
    }
  }
  std::vector<unsigned char>().swap(buffer);
  CobolFile::setStatus(8, '3', '5');
  return false;
}
