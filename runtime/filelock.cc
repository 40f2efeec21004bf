// Writer locks as flock() locks, which belong to an open file
// description and so die with the process that holds them. The process
// keeps one description per locked file, a duplicate of the first
// writer's descriptor, in a table by device and inode: closing any
// handle's own descriptor releases nothing, and the last share releases
// the lock explicitly.
#include "filelock.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

struct HeldFile {
  dev_t device;
  ino_t inode;
  int fd;       // the description that holds the lock
  int shares;
  unsigned flags;
};

// The table belongs to the process that made it: a child made by fork
// alone is another process, whose copies of the entries hold nothing.
std::vector<HeldFile> heldFiles;
pid_t tableOwner = 0;

std::vector<HeldFile>& table() {
  pid_t self = getpid();
  if (tableOwner != self) {
    // Closing the inherited duplicates leaves the parent's locks alone.
    for (HeldFile const& file : heldFiles) ::close(file.fd);
    heldFiles.clear();
    tableOwner = self;
  }
  return heldFiles;
}

HeldFile* find(dev_t device, ino_t inode) {
  for (HeldFile& file : table())
    if (file.device == device && file.inode == inode) return &file;
  return nullptr;
}

// Without waiting, repeated when a signal interrupts it; false only when
// another holder stands in the way.
bool lockFile(int fd, int operation) {
  for (;;) {
    if (flock(fd, operation | LOCK_NB) == 0) return true;
    if (errno == EINTR) continue;
    return errno != EWOULDBLOCK;
  }
}

}  // namespace

WriterLock::Outcome WriterLock::take(int fd) {
  release();
  struct stat info;
  if (fstat(fd, &info) != 0) return busy;
  if (HeldFile* file = find(info.st_dev, info.st_ino)) {
    ++file->shares;
  } else {
    int own = fcntl(fd, F_DUPFD_CLOEXEC, 0);
    if (own < 0) return busy;
    if (!lockFile(own, LOCK_EX)) {
      ::close(own);
      return busy;
    }
    table().push_back(HeldFile{info.st_dev, info.st_ino, own, 1, 0});
  }
  mDevice = info.st_dev;
  mInode = info.st_ino;
  mHeld = true;
  return find(mDevice, mInode)->shares == 1 ? taken : shared;
}

bool WriterLock::release() {
  if (!mHeld) return false;
  mHeld = false;
  HeldFile* file = find(mDevice, mInode);
  if (!file) return false;
  if (--file->shares > 0) return false;
  flock(file->fd, LOCK_UN);
  ::close(file->fd);
  std::vector<HeldFile>& files = table();
  files.erase(files.begin() + (file - files.data()));
  return true;
}

bool WriterLock::lastShare() const {
  HeldFile const* file = mHeld ? find(mDevice, mInode) : nullptr;
  return file && file->shares == 1;
}

unsigned& WriterLock::sharedFlags() {
  // A handle without a share has flags of its own, always 0 when asked.
  static unsigned none;
  none = 0;
  HeldFile* file = mHeld ? find(mDevice, mInode) : nullptr;
  return file ? file->flags : none;
}

bool WriterLock::writerIsActive(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  if (find(info.st_dev, info.st_ino)) return true;
  // A shared lock is refused only while someone holds the exclusive one;
  // it is given back at once, so it keeps no writer out for longer than
  // the two calls.
  if (!lockFile(fd, LOCK_SH)) return true;
  flock(fd, LOCK_UN);
  return false;
}
