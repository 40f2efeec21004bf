// Output written front to back in blocks, so that a record costs no
// system call of its own, and input read ahead in blocks likewise.
//
// A file is written at its end as it stands at each write (the
// descriptor appends), never at an offset this buffer remembers: another
// handle of the file may have added to it, or emptied it, since. A
// statement that the owner says may follow such a change takes the end
// of the file as it stands for where its bytes start.
//
// The bytes of one statement either all stay or all go: a statement that
// meets a failed write takes its own bytes back (rollBack), while the
// bytes of earlier statements stay held and are written by the next
// flush that succeeds. A failed write that left part of a statement in
// a regular file cuts the file back to the end of the last whole
// statement, and those bytes stay held: the file never ends inside a
// record or a line that a later READ would take as whole. Bytes reach
// the file when a block is full and at close; until then they live only
// in the process.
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

  // Opens name for writing at its end, created when absent if create;
  // emptied first unless extending. False when it cannot be opened, with
  // errno telling why.
  bool open(std::string const& name, bool extending, bool create);
  // Takes over a descriptor open for writing, which from now on appends.
  void attach(int fd);
  // Hands the bytes to a stream of the process instead, those of each
  // statement at its end, so that they take their turn with what else
  // the process writes there; the stream never fails a write, and close
  // leaves it open.
  using Sink = void (*)(char const* bytes, int count);
  void attachSink(Sink sink);
  bool isOpen() const { return mFd >= 0 || mSink != nullptr; }
  int descriptor() const { return mFd; }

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

  long long heldBytes() const { return static_cast<long long>(mHeld.size()); }
  // Where the next byte goes, counted from the start of the file.
  long long position() const { return mWritten + static_cast<long long>(mHeld.size()); }
  // Forgets the bytes from position on, also those that reached the file
  // already when it can be cut.
  void rollBack(long long position);

  // The bytes of one statement. begin writes what an earlier failed
  // write left held and returns where the statement's bytes start, -1
  // when that still fails (the statement then adds nothing); after
  // another writer may have changed the file, at its end as it stands.
  // end keeps the statement's bytes, or takes them back and returns false
  // when a write failed; written through, they are written at once.
  long long beginStatement(bool fileMayHaveChanged) {
    mFollowPending = mFollowPending || fileMayHaveChanged;
    if (mFailed && !flush()) return -1;
    if (mFollowPending && mHeld.empty()) followFileEnd();
    return position();
  }
  bool endStatement(long long start, bool writeThrough) {
    if (mFailed || ((writeThrough || mSink != nullptr) && !flush())) {
      rollBack(start);
      return false;
    }
    if (mHeld.empty())
      mWholeEnd = position();
    else
      mStatementEnds.push_back(position());
    return true;
  }
  // Writes every byte held; false when some could not be written (they
  // are still held).
  bool flush();
  // Flushes and closes; false when a byte could not be written or the
  // close failed.
  bool close();

 private:
  int mFd = -1;
  Sink mSink = nullptr;
  std::vector<char> mHeld;  // bytes not written yet, from mWritten on
  long long mWritten = 0;   // the file offset of the first byte held
  // Where the statements that reached the file whole end, and where
  // those still held end, in the order of the file.
  long long mWholeEnd = 0;
  std::vector<long long> mStatementEnds;
  bool mFailed = false;
  bool mRegularFile = false;  // a file that has an end to follow and can be cut
  bool mFollowPending = false;  // the end of the file is to be taken again once nothing is held
  // After open and attach: a regular file's end is where the first byte
  // goes.
  void startAtTheEnd();
  // Takes the end of a regular file as it stands for where the next
  // byte goes: the file may have changed since this buffer last wrote.
  void followFileEnd();
  // Cuts a regular file at position, where the next byte goes; false
  // for a device or a pipe, or when the system refuses.
  bool cutFileAt(long long position);
};

// Bytes read ahead from a descriptor. A read that meets an error of the
// system returns -1; one at the end of the file returns what it got.
class InputBuffer {
 public:
  static constexpr size_t blockSize = 64 * 1024;

  InputBuffer() = default;
  InputBuffer(InputBuffer const&) = delete;
  InputBuffer& operator=(InputBuffer const&) = delete;

  // Reads from fd, which the caller keeps, from where it stands.
  void attach(int fd);
  // Reads the lines of a stream of the process instead, one at a time
  // as fill asks, so that nothing is taken from the stream beyond the
  // line being read: the source gives a line with its line feed, and
  // false at the end of the stream.
  using LineSource = bool (*)(std::string& line);
  void attachSource(LineSource source);
  void release();

  // The bytes read ahead, read when none are; empty at the end of the
  // file, and false after an error of the system.
  bool fill();
  // Reads more bytes after those not consumed yet, which stay; false
  // when none came: at the end of the file, after an error of the system
  // (the next fill meets it again), and for a line source, whose line
  // ends where the source ended it.
  bool fillMore();
  char const* begin() const { return mBytes.data() + mNext; }
  char const* end() const { return mBytes.data() + mEnd; }
  void consume(size_t count) { mNext += count; }
  // The next count bytes when they were read ahead already, consumed;
  // null otherwise.
  char const* take(size_t count) {
    if (mEnd - mNext < count) return nullptr;
    char const* bytes = mBytes.data() + mNext;
    mNext += count;
    return bytes;
  }
  // Up to count bytes into buffer, fewer at the end, -1 after an error.
  long read(void* buffer, size_t count);
  // The offset of the next byte to deliver.
  long long position() const { return mPosition + static_cast<long long>(mNext); }
  // Forgets what was read ahead: the next read takes the bytes from the
  // file, where another handle may have changed them. False when the
  // descriptor cannot be put back (a pipe, which nothing else changes).
  bool forget();
  // Puts bytes at an offset both into the file and into what was read
  // ahead; false when the system refuses the write.
  bool writeAt(void const* bytes, size_t count, long long offset);

 private:
  int mFd = -1;
  LineSource mSource = nullptr;
  std::vector<char> mBytes;
  size_t mNext = 0;         // the next byte to deliver
  size_t mEnd = 0;          // the end of the bytes read
  long long mPosition = 0;  // the file offset of mBytes[0]
};

#endif
