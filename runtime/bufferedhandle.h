// The file handles of this process that keep bytes of their file in
// memory: output not yet written, input read ahead, index pages changed
// but not yet written.
//
// Such a handle saves system calls only while it is the one handle of
// its file in the process. When a second handle opens the same file (a
// second SELECT of it, or a CALLed program that opens it), every handle
// of that file writes what it holds and from then on works through to
// the file after each statement, until it is the only one again. At
// abort, and before the program waits for input at ACCEPT, every handle
// writes what it holds; at the normal end of the run the files are
// closed, which writes it too.
//
// The list also tells a handle when another one takes away the record
// it read last: a REWRITE or DELETE of that record then has nothing to
// replace, and must not write where the record was. A handle alone on
// its file pays nothing for it.
//
// The list is a plain chain of handles with no destructor of its own,
// so that it outlives the file handles that static destructors close.
#ifndef BUFFEREDHANDLE_H
#define BUFFEREDHANDLE_H

#include <sys/types.h>

#include <climits>

class BufferedHandle {
 public:
  BufferedHandle() = default;
  virtual ~BufferedHandle();
  BufferedHandle(BufferedHandle const&) = delete;
  BufferedHandle& operator=(BufferedHandle const&) = delete;

  // Enters the list for the file open on fd; the other handles of that
  // file write what they hold and, like this one, work through to the
  // file from now on.
  void joinFile(int fd);
  // Leaves the list; a single remaining handle of the file may hold
  // bytes again.
  void leaveFile();
  // Another handle of the same file is open in this process.
  bool fileShared() const { return mShared; }
  // Whether another handle may have changed the file since this one last
  // asked: always while another handle is open, and once after one
  // closed. The one handle of a file knows where it ends.
  bool fileMayHaveChanged() {
    bool changed = mShared || mChangedBehind;
    mChangedBehind = false;
    return changed;
  }

  // Writes what the handle holds and forgets what it read ahead, as
  // another handle of its file now reads or writes it too. False when
  // held bytes could not be written: they stay held, and the handle's
  // next statement reports the failure.
  virtual bool writeHeld() = 0;

  // The handles of the named file write what they hold: before an OPEN
  // of it, which may empty it or read it.
  static void writeHeldOf(char const* name);
  // Every handle writes what it holds: before the process aborts, and
  // before it waits for input.
  static void writeAllHeld();

  // The record this handle read last lies at bytes [from, to) of its
  // file.
  void noteRecordRead(long long from, long long to) {
    mReadFrom = from;
    mReadTo = to;
    mReadRecordGone = false;
  }
  // Whether a handle of the process has taken that record away since:
  // the bytes there, if any, are no longer the record read, even where
  // they are the same bytes again.
  bool recordReadGone() const { return mReadRecordGone; }
  // Bytes [from, to) of the file open on fd no longer hold the records
  // they held: an OPEN OUTPUT emptied the file, a cut shortened it, a
  // DELETE freed a slot. Every handle of the file that read its last
  // record there loses it.
  static void noteRecordsGone(int fd, long long from, long long to = LLONG_MAX);
  // The same for this handle's own file, known without asking the
  // system: a handle alone on it has only its own record to lose.
  void noteRecordsGone(long long from, long long to = LLONG_MAX);

 private:
  BufferedHandle* mNext = nullptr;
  bool mListed = false;
  bool mShared = false;
  bool mChangedBehind = false;
  dev_t mDevice = 0;
  ino_t mInode = 0;
  long long mReadFrom = 0;
  long long mReadTo = 0;
  bool mReadRecordGone = false;

  void loseRecordRead(long long from, long long to) {
    if (mReadFrom < to && from < mReadTo) mReadRecordGone = true;
  }
  static void loseRecordsRead(dev_t device, ino_t inode, long long from, long long to);
};

#endif
