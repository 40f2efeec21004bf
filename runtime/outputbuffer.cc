#include "outputbuffer.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

OutputBuffer::~OutputBuffer() { close(); }

bool OutputBuffer::open(std::string const& name, bool extending) {
  // Appending: a statement's bytes cut off again leave no gap before the
  // next ones.
  int flags = O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC | (extending ? 0 : O_TRUNC);
  mFd = ::open(name.c_str(), flags, 0666);
  if (mFd < 0) return false;
  struct stat info;
  if (fstat(mFd, &info) == 0 && S_ISREG(info.st_mode)) mWritten = info.st_size;
  mHeld.reserve(blockSize);
  return true;
}

void OutputBuffer::write(char const* bytes, size_t count) {
  if (mFailed) return;
  mHeld.insert(mHeld.end(), bytes, bytes + count);
  if (mHeld.size() >= blockSize) flush();
}

bool OutputBuffer::flush() {
  size_t done = 0;
  bool written = true;
  while (done < mHeld.size()) {
    ssize_t put = ::write(mFd, mHeld.data() + done, mHeld.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // No progress without an error: the device is full.
    if (put <= 0) {
      written = false;
      break;
    }
    done += static_cast<size_t>(put);
  }
  mHeld.erase(mHeld.begin(), mHeld.begin() + static_cast<long>(done));
  mWritten += static_cast<long long>(done);
  mFailed = !written;
  return written;
}

void OutputBuffer::rollBack(long long position) {
  if (position >= mWritten) {
    if (position < this->position()) mHeld.resize(static_cast<size_t>(position - mWritten));
    return;
  }
  // Part of it reached the file: a regular file is cut back; what went to
  // a device or a pipe cannot be recalled.
  mHeld.clear();
  struct stat info;
  if (fstat(mFd, &info) == 0 && S_ISREG(info.st_mode) && ftruncate(mFd, position) == 0) mWritten = position;
}

bool OutputBuffer::close() {
  if (mFd < 0) return true;
  bool written = flush();
  if (::close(mFd) != 0) written = false;
  mFd = -1;
  std::vector<char>().swap(mHeld);
  mFailed = false;
  return written;
}
