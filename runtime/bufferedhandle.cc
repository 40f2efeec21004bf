#include "bufferedhandle.h"

#include <sys/stat.h>
#include <unistd.h>

#include "console.h"

namespace {

// Constant-initialised: valid before the first static constructor and
// after the last static destructor.
BufferedHandle* firstHandle = nullptr;

// Before the program waits for the operator, whatever the files hold is
// written: a program that waits for ever must not hide its records.
struct WriteBeforeInputWait {
  WriteBeforeInputWait() { setBeforeInputWait(BufferedHandle::writeAllHeld); }
} const writeBeforeInputWait;

}  // namespace

BufferedHandle::~BufferedHandle() { leaveFile(); }

void BufferedHandle::joinFile(int fd) {
  leaveFile();
  struct stat info;
  if (fd < 0 || fstat(fd, &info) != 0) return;
  mDevice = info.st_dev;
  mInode = info.st_ino;
  for (BufferedHandle* other = firstHandle; other; other = other->mNext) {
    if (other->mDevice != mDevice || other->mInode != mInode) continue;
    if (!other->mShared) other->writeHeld();
    other->mShared = true;
    mShared = true;
  }
  mNext = firstHandle;
  firstHandle = this;
  mListed = true;
}

void BufferedHandle::leaveFile() {
  if (!mListed) return;
  BufferedHandle* alone = nullptr;
  int others = 0;
  for (BufferedHandle** link = &firstHandle; *link;) {
    BufferedHandle* handle = *link;
    if (handle == this) {
      *link = mNext;
      continue;
    }
    if (handle->mDevice == mDevice && handle->mInode == mInode) {
      alone = handle;
      ++others;
      handle->mChangedBehind = true;
    }
    link = &handle->mNext;
  }
  if (others == 1) alone->mShared = false;
  mNext = nullptr;
  mListed = false;
  mShared = false;
}

void BufferedHandle::writeHeldOf(char const* name) {
  struct stat info;
  if (!firstHandle || stat(name, &info) != 0) return;
  for (BufferedHandle* handle = firstHandle; handle; handle = handle->mNext)
    if (handle->mDevice == info.st_dev && handle->mInode == info.st_ino) handle->writeHeld();
}

void BufferedHandle::writeAllHeld() {
  for (BufferedHandle* handle = firstHandle; handle; handle = handle->mNext) handle->writeHeld();
}

void BufferedHandle::noteRecordsGone(int fd, long long from, long long to) {
  struct stat info;
  if (!firstHandle || fstat(fd, &info) != 0) return;
  loseRecordsRead(info.st_dev, info.st_ino, from, to);
}

void BufferedHandle::noteRecordsGone(long long from, long long to) {
  if (!mShared) {
    loseRecordRead(from, to);
    return;
  }
  loseRecordsRead(mDevice, mInode, from, to);
}

void BufferedHandle::loseRecordsRead(dev_t device, ino_t inode, long long from, long long to) {
  for (BufferedHandle* handle = firstHandle; handle; handle = handle->mNext)
    if (handle->mDevice == device && handle->mInode == inode) handle->loseRecordRead(from, to);
}
