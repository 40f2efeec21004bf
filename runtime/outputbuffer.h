// Output written front to back in blocks, so that a record costs no
// system call of its own.
//
// The bytes of one statement either all stay or all go: a statement that
// meets a failed write takes its own bytes back (rollBack), while the
// bytes of earlier statements stay held and are written by the next
// flush that succeeds. Bytes reach the file when a block is full and at
// close; until then they live only in the process.
#ifndef OUTPUTBUFFER_H
#define OUTPUTBUFFER_H

#include <string>
#include <vector>

class OutputBuffer {
 public:
  // A full block is written at once.
  static constexpr size_t blockSize = 64 * 1024;

  OutputBuffer() = default;
  ~OutputBuffer();
  OutputBuffer(OutputBuffer const&) = delete;
  OutputBuffer& operator=(OutputBuffer const&) = delete;

  // Opens name for writing at its end, created when absent; emptied
  // first unless extending. False when it cannot be opened.
  bool open(std::string const& name, bool extending);
  bool isOpen() const { return mFd >= 0; }

  // Adds bytes; a block that fills up is written. After a failed write
  // nothing more is added until a flush succeeds.
  void put(char c) {
    if (mFailed) return;
    mHeld.push_back(c);
    if (mHeld.size() >= blockSize) flush();
  }
  void write(char const* bytes, size_t count);
  // No write has failed since the last flush that succeeded.
  bool good() const { return !mFailed; }

  // Where the next byte goes, counted from the start of the file.
  long long position() const { return mWritten + static_cast<long long>(mHeld.size()); }
  // Forgets the bytes from position on, also those that reached the file
  // already when it can be cut.
  void rollBack(long long position);
  // Writes every byte held; false when some could not be written (they
  // are still held).
  bool flush();
  // Flushes and closes; false when a byte could not be written or the
  // close failed.
  bool close();

 private:
  int mFd = -1;
  std::vector<char> mHeld;  // bytes not written yet, from mWritten on
  long long mWritten = 0;   // the file offset of the first byte held
  bool mFailed = false;
};

#endif
