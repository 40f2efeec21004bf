/*
 * Gathers output in memory and writes it a block at a time, and reads input ahead likewise. An
 * output statement runs from beginStatement through put or write to endStatement; flush passes the
 * held bytes on, and rollBack withdraws a statement after a failure. The offsets in mWritten,
 * mWholeEnd and mStatementEnds must stay in step with mHeld. On the input side, mPosition advances
 * whenever a block is replaced or shifted, which keeps position() right.
 */
#include "outputbuffer.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

OutputBuffer::~OutputBuffer() { close(); }

bool OutputBuffer::open(std::string const& name, bool extending, bool create) {
  // Appending: a statement's bytes cut off again leave no gap before the
  // next ones.
  int flags = O_WRONLY | O_APPEND | O_CLOEXEC | (create ? O_CREAT : 0) | (extending ? 0 : O_TRUNC);
  mFd = ::open(name.c_str(), flags, 0666);
  if (mFd < 0) return false;
  startAtTheEnd();
  return true;
}

void OutputBuffer::attach(int fd) {
  mFd = fd;
  int flags = fcntl(fd, F_GETFL);
  // The flag belongs to the open file description, so duplicates of this descriptor append from
  // now on too.
  if (flags >= 0 && !(flags & O_APPEND)) fcntl(fd, F_SETFL, flags | O_APPEND);
  startAtTheEnd();
}

void OutputBuffer::startAtTheEnd() {
  struct stat info;
  mRegularFile = fstat(mFd, &info) == 0 && S_ISREG(info.st_mode);
  mWritten = mWholeEnd = 0;
  followFileEnd();
  mHeld.reserve(blockSize);
}

void OutputBuffer::followFileEnd() {
  mFollowPending = false;
  struct stat info;
  // For a pipe or a device mWritten stays a plain count of bytes sent. Nothing may be held here,
  // or the offsets in mStatementEnds would no longer match mHeld.
  if (!mRegularFile || fstat(mFd, &info) != 0) return;
  mWritten = mWholeEnd = info.st_size;
}

void OutputBuffer::attachSink(Sink sink) {
  mSink = sink;
  mRegularFile = false;
  mWritten = mWholeEnd = 0;
}

void OutputBuffer::write(char const* bytes, size_t count) {
  if (mFailed) return;
  mHeld.insert(mHeld.end(), bytes, bytes + count);
  if (mHeld.size() >= blockSize) flush();
}

bool OutputBuffer::flush() {
  if (mSink != nullptr) {
    if (!mHeld.empty()) mSink(mHeld.data(), static_cast<int>(mHeld.size()));
    mWritten += static_cast<long long>(mHeld.size());
    mWholeEnd = mWritten;
    mStatementEnds.clear();
    mHeld.clear();
    return true;
  }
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
  long long reached = mWritten + static_cast<long long>(done);
  // With mWritten 100, 50 bytes held and statements ending at 120 and 150, a write that stops
  // after 30 bytes reaches 130: mWholeEnd becomes 120 and only 150 stays listed. The cut at 120
  // then leaves 30 bytes held.
  auto past = std::upper_bound(mStatementEnds.begin(), mStatementEnds.end(), reached);
  if (past != mStatementEnds.begin()) mWholeEnd = *(past - 1);
  mStatementEnds.erase(mStatementEnds.begin(), past);
  // The part of a statement that the failed write left in the file is
  // taken out of it again and stays held with the rest of the statement.
  long long kept = reached;
  // When mWholeEnd lies before mWritten, an earlier flush wrote the start of this statement and
  // dropped it from mHeld. Cutting there would lose bytes that cannot be written again, so that
  // cut is left to rollBack.
  if (!written && mWholeEnd >= mWritten && mWholeEnd < reached && cutFileAt(mWholeEnd)) kept = mWholeEnd;
  mHeld.erase(mHeld.begin(), mHeld.begin() + static_cast<long>(kept - mWritten));
  mWritten = kept;
  mFailed = !written;
  return written;
}

bool OutputBuffer::cutFileAt(long long position) {
  // What went to a device or a pipe cannot be recalled. The descriptor
  // appends: the next bytes follow the cut with no gap.
  return mRegularFile && ftruncate(mFd, position) == 0;
}

// mFailed stays set after a rollback; the flush in the next beginStatement clears it, without a
// system call when nothing is held.
void OutputBuffer::rollBack(long long position) {
  while (!mStatementEnds.empty() && mStatementEnds.back() > position) mStatementEnds.pop_back();
  if (position >= mWritten) {
    if (position < this->position()) mHeld.resize(static_cast<size_t>(position - mWritten));
    return;
  }
  // Part of it reached the file: a regular file is cut back.
  mHeld.clear();
  if (cutFileAt(position)) mWritten = position;
}

bool OutputBuffer::close() {
  if (!isOpen()) return true;
  bool written = flush();
  if (mFd >= 0 && ::close(mFd) != 0) written = false;
  mFd = -1;
  mSink = nullptr;
  std::vector<char>().swap(mHeld);
  mStatementEnds.clear();
  mFailed = false;
  return written;
}

// ---------------------------------------------------------------------
// Input.

void InputBuffer::attach(int fd) {
  mFd = fd;
  off_t at = lseek(fd, 0, SEEK_CUR);
  mPosition = at > 0 ? at : 0;
  mNext = mEnd = 0;
}

void InputBuffer::attachSource(LineSource source) {
  mSource = source;
  mPosition = 0;
  mNext = mEnd = 0;
}

void InputBuffer::release() {
  mFd = -1;
  mSource = nullptr;
  std::vector<char>().swap(mBytes);
  mNext = mEnd = 0;
}

bool InputBuffer::fill() {
  if (mNext < mEnd) return true;
  mPosition += static_cast<long long>(mEnd);
  mNext = mEnd = 0;
  if (mSource != nullptr) {
    std::string line;
    if (mSource(line)) {
      mBytes.assign(line.begin(), line.end());
      mEnd = line.size();
    }
    // An exhausted source leaves the range empty and still returns true, as a read of 0 bytes does
    // below; callers know the end by begin() equal to end().
    return true;
  }
  if (mBytes.size() < blockSize) mBytes.resize(blockSize);
  for (;;) {
    ssize_t got = ::read(mFd, mBytes.data(), mBytes.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    mEnd = static_cast<size_t>(got);
    return true;
  }
}

bool InputBuffer::fillMore() {
  if (mSource != nullptr || mFd < 0) return false;
  // With mPosition 1000, mNext 40 and mEnd 100, the 60 unread bytes move to the front and
  // mPosition becomes 1040, so position() does not change. Pointers from begin() or take() are
  // stale afterwards.
  size_t kept = mEnd - mNext;
  std::memmove(mBytes.data(), mBytes.data() + mNext, kept);
  mPosition += static_cast<long long>(mNext);
  mNext = 0;
  mEnd = kept;
  if (mBytes.size() < kept + blockSize) mBytes.resize(kept + blockSize);
  for (;;) {
    ssize_t got = ::read(mFd, mBytes.data() + kept, mBytes.size() - kept);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return false;
    mEnd += static_cast<size_t>(got);
    return true;
  }
}

long InputBuffer::read(void* buffer, size_t count) {
  char* next = static_cast<char*>(buffer);
  size_t done = 0;
  while (done < count) {
    // A request as large as a block goes straight to the caller's buffer.
    if (mNext == mEnd && count - done >= blockSize) {
      ssize_t got = ::read(mFd, next + done, count - done);
      if (got < 0 && errno == EINTR) continue;
      if (got < 0) return -1;
      if (got == 0) break;
      mPosition += static_cast<long long>(mEnd) + got;
      mNext = mEnd = 0;
      done += static_cast<size_t>(got);
      continue;
    }
    if (!fill()) return -1;
    if (mNext == mEnd) break;
    size_t taken = std::min(count - done, mEnd - mNext);
    std::memcpy(next + done, mBytes.data() + mNext, taken);
    mNext += taken;
    done += taken;
  }
  return static_cast<long>(done);
}

bool InputBuffer::forget() {
  if (mNext == mEnd && mEnd == 0) return true;
  // Taken before the fields are reset, because the descriptor stands at the end of the block, not
  // at the next byte to deliver.
  long long at = position();
  if (lseek(mFd, at, SEEK_SET) != at) return false;
  mPosition = at;
  mNext = mEnd = 0;
  return true;
}

bool InputBuffer::writeAt(void const* bytes, size_t count, long long offset) {
  char const* from = static_cast<char const*>(bytes);
  size_t done = 0;
  while (done < count) {
    // pwrite leaves the descriptor's offset alone, so the next fill carries on after the block
    // read ahead.
    ssize_t put = pwrite(mFd, from + done, count - done, offset + static_cast<long long>(done));
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    done += static_cast<size_t>(put);
  }
  // The bytes read ahead that the write covers.
  long long first = std::max(offset, mPosition);
  // With mPosition 1000, mEnd 200 and 100 bytes written at 950, the overlap is 1000 to 1050: the
  // last 50 bytes go to the start of mBytes.
  long long last = std::min(offset + static_cast<long long>(count), mPosition + static_cast<long long>(mEnd));
  if (first < last)
    std::memcpy(mBytes.data() + (first - mPosition), from + (first - offset), static_cast<size_t>(last - first));
  return true;
}
