// Writer locks as write locks of an open file description on the whole
// file, which die with the process that holds them. Whether one is held
// can be asked without taking anything, so that a reader's question never
// stands in a writer's way. The process keeps one description per locked
// file, a duplicate of the first writer's descriptor, in a table by
// device and inode: closing any handle's own descriptor releases nothing,
// and the last share releases the lock explicitly.
#include "filelock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <list>

namespace {

// From byte for length bytes; a length of 0 runs to the end of the file,
// however long it grows.
struct flock byteRange(short type, off_t byte, off_t length = 1) {
  struct flock range {};
  range.l_type = type;
  range.l_whence = SEEK_SET;
  range.l_start = byte;
  range.l_len = length;
  return range;
}

bool setLock(int fd, int command, short type, off_t byte, off_t length = 1) {
  struct flock range = byteRange(type, byte, length);
  int result;
  while ((result = fcntl(fd, command, &range)) != 0 && errno == EINTR) {
  }
  return result == 0;
}

// Whether another open file description holds a lock on the bytes that
// one of the type given would be refused by.
bool lockedAgainst(int fd, short type, off_t byte, off_t length = 1) {
  struct flock range = byteRange(type, byte, length);
  if (fcntl(fd, F_OFD_GETLK, &range) != 0) return false;
  return range.l_type != F_UNLCK;
}

}  // namespace

struct WriterLock::HeldFile {
  dev_t device;
  ino_t inode;
  pid_t owner;  // a child made by fork alone holds nothing of its parent's
  int fd;       // the description that holds the lock
  int shares;
  unsigned flags;
  unsigned long writes;
};

namespace {

// Entries never move, so that a handle keeps its own; one whose shares
// are all given back stays unused.
std::list<WriterLock::HeldFile> heldFiles;

WriterLock::HeldFile* find(dev_t device, ino_t inode) {
  pid_t self = getpid();
  for (WriterLock::HeldFile& file : heldFiles)
    if (file.shares > 0 && file.owner == self && file.device == device && file.inode == inode) return &file;
  return nullptr;
}

WriterLock::HeldFile* unusedEntry() {
  for (WriterLock::HeldFile& file : heldFiles)
    if (file.shares == 0) return &file;
  heldFiles.emplace_back();
  return &heldFiles.back();
}

// The writer's lock, without waiting; false only when another holder
// stands in the way: a file system without such locks lets every writer
// in.
bool lockFile(int fd) {
  if (setLock(fd, F_OFD_SETLK, F_WRLCK, 0, 0)) return true;
  return errno != EAGAIN && errno != EACCES;
}

// Whether a writer holds the file open on fd: asked without taking any
// lock.
bool exclusivelyLocked(int fd) { return lockedAgainst(fd, F_RDLCK, 0, 0); }

}  // namespace

WriterLock::Outcome WriterLock::take(int fd) {
  release();
  struct stat info;
  if (fstat(fd, &info) != 0) return busy;
  if (HeldFile* file = find(info.st_dev, info.st_ino)) {
    ++file->shares;
    mFile = file;
    return shared;
  }
  int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (own < 0) return busy;
  if (!lockFile(own)) {
    ::close(own);
    return busy;
  }
  mFile = unusedEntry();
  *mFile = HeldFile{info.st_dev, info.st_ino, getpid(), own, 1, 0, 0};
  return taken;
}

bool WriterLock::release() {
  HeldFile* file = mFile;
  if (!file) return false;
  mFile = nullptr;
  // The parent's lock, seen from a child made by fork alone, is not the
  // child's to give back.
  if (file->owner != getpid() || --file->shares > 0) return false;
  setLock(file->fd, F_OFD_SETLK, F_UNLCK, 0, 0);
  ::close(file->fd);
  return true;
}

bool WriterLock::lastShare() const { return mFile && mFile->shares == 1; }

unsigned& WriterLock::sharedFlags() {
  // A handle without a share has flags of its own, 0 whenever asked.
  if (mFile) return mFile->flags;
  mNoFlags = 0;
  return mNoFlags;
}

unsigned long& WriterLock::sharedWrites() {
  if (mFile) return mFile->writes;
  mNoWrites = 0;
  return mNoWrites;
}

bool WriterLock::writerIsActive(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  return find(info.st_dev, info.st_ino) || exclusivelyLocked(fd);
}

bool WriterLock::otherProcessWrites(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  // The question sees this process's own lock too.
  return !find(info.st_dev, info.st_ino) && exclusivelyLocked(fd);
}

// ---------------------------------------------------------------------
// Readers' marks and statements under way: locks of an open file
// description (not of the process, which any close of the file would
// give up), on one byte each.

namespace {

constexpr off_t readersByte = 0;
constexpr off_t statementByte = 1;
constexpr off_t seenByte = 2;

// Statement locks that readers of this process hold now: a writer of the
// same process never waits for them, as they cannot end before it does.
int readersInStatement = 0;

}  // namespace

void markReader(int fd) { setLock(fd, F_OFD_SETLK, F_RDLCK, readersByte); }

// Whether someone holds a lock on the byte: a writer's lock on it would
// be refused.
bool readersMarked(int fd) { return lockedAgainst(fd, F_WRLCK, readersByte); }

void markReadersSeen(int fd, bool seen) { setLock(fd, F_OFD_SETLK, seen ? F_RDLCK : F_UNLCK, seenByte); }

bool readersSeen(int fd) { return lockedAgainst(fd, F_WRLCK, seenByte); }

bool beginStatement(int fd, bool writer) {
  if (writer && readersInStatement > 0) return false;
  if (!setLock(fd, F_OFD_SETLKW, writer ? F_WRLCK : F_RDLCK, statementByte)) return false;
  if (!writer) ++readersInStatement;
  return true;
}

void endStatement(int fd, bool writer) {
  setLock(fd, F_OFD_SETLK, F_UNLCK, statementByte);
  if (!writer) --readersInStatement;
}
