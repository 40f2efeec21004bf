// One writer at a time: a relative or indexed file that one process has
// open OUTPUT, I-O or EXTEND cannot be opened so by another ("61", the
// file untouched); OPEN INPUT takes no lock; the handles of one process
// share the lock.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "childprocess.h"
#include "cobolfile.h"
#include "filelock.h"
#include "temp_dir.h"

namespace {

using F = CobolFile;

std::string status() { return std::string(F::mLastStatus, 2); }
std::string outcome() { return status() + "/" + std::to_string(F::getException()); }

// A file organisation that locks, with the records the tests write.
struct Locking {
  char const* name;
  int organization;
};

void PrintTo(Locking const& kind, std::ostream* out) { *out << kind.name; }

constexpr int recordSize = 16;

class FileLockTest : public ::testing::TestWithParam<Locking> {
 protected:
  void SetUp() override {
    name_ = dir_ / "shared";
    keys_.count = 1;
    keys_.keys[0] = IndexedKey{0, 6, keyChar, 0, false};
  }

  // Dynamic access, except that EXTEND, which only adds records at the
  // end, takes sequential access.
  void open(CobolFile& file, int mode) {
    int access = mode == F::openExtend ? F::accessSequential : F::accessDynamic;
    file.open(CobolSelect(name_.c_str(), GetParam().organization, access, recordSize, false), mode,
              F::sharingAll, &keys_);
  }

  static std::string record(int n) {
    std::string text = std::to_string(1000000 + n).substr(1) + " record";
    text.resize(recordSize, ' ');
    return text;
  }

  // Record n: by its key, or at relative record number n; after the
  // last record in sequential access (OPEN EXTEND), where no record
  // number is given.
  void write(CobolFile& file, int n, bool sequential = false) {
    std::string bytes = record(n);
    if (GetParam().organization == F::organizationRelative && !sequential)
      file.write(F::writeNormal, bytes.data(), recordSize, static_cast<unsigned>(n));
    else
      file.write(F::writeNormal, bytes.data(), recordSize);
  }

  // The numbers of the records, read from the first to the end.
  std::vector<int> readAll(CobolFile& file) {
    std::vector<int> numbers;
    std::string area(recordSize, ' ');
    for (;;) {
      file.read(F::readNormal, area.data(), recordSize);
      if (status() != "00") break;
      numbers.push_back(std::stoi(area.substr(0, 6)));
    }
    EXPECT_EQ(outcome(), "10/1");
    return numbers;
  }

  std::vector<int> contents() {
    CobolFile file;
    open(file, F::openInput);
    EXPECT_EQ(outcome(), "00/0");
    std::vector<int> numbers = readAll(file);
    file.close(F::closeNormal);
    return numbers;
  }

  // Both files of a pair, or the one file.
  std::string bytes() const {
    if (GetParam().organization == F::organizationIndexed) return dir_.read("shared.data") + dir_.read("shared.index");
    return dir_.read("shared");
  }

  // A writer in a child process, which writes records 1 to 3, says so
  // through ready, waits for a byte on go, writes 4 to 6 and closes. Its
  // exit status is 0 when every statement succeeded.
  pid_t startWriter(int mode, int ready[2], int go[2]) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child != 0) return child;
    // Only the parent writes go and reads ready: a parent that stops
    // early ends the child's wait.
    ::close(go[1]);
    ::close(ready[0]);
    bool fine = true;
    {
      CobolFile file;
      open(file, mode);
      fine = status() == "00";
      for (int n = 1; n <= 3 && fine; ++n) {
        write(file, n, mode == F::openExtend);
        fine = status() == "00";
      }
      char byte = fine ? 'y' : 'n';
      if (::write(ready[1], &byte, 1) != 1 || ::read(go[0], &byte, 1) != 1) fine = false;
      for (int n = 4; n <= 6 && fine; ++n) {
        write(file, n, mode == F::openExtend);
        fine = status() == "00";
      }
      file.close(F::closeNormal);
      fine = fine && status() == "00";
    }
    _exit(fine ? 0 : 1);
  }

  TempDir dir_;
  std::string name_;
  IndexedKeys keys_{};
};

TEST_P(FileLockTest, ASecondProcessCannotOpenForWritingAndTheFileHoldsTheFirstWritersRecords) {
  CobolFile file;
  open(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);

  for (int mode : {F::openIO, F::openExtend, F::openOutput}) {
    SCOPED_TRACE("first writer's mode " + std::to_string(mode));
    open(file, F::openOutput);
    file.close(F::closeNormal);
    int ready[2], go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    pid_t writer = startWriter(mode, ready, go);
    ASSERT_GT(writer, 0);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 'y') << "the first writer opened and wrote";

    // Every writing mode of a second process is refused, and leaves the
    // file as it is: OUTPUT empties nothing.
    std::string before = bytes();
    for (int second : {F::openIO, F::openExtend, F::openOutput}) {
      CobolFile other;
      open(other, second);
      EXPECT_EQ(outcome(), "61/8") << "mode " << second;
      other.close(F::closeNormal);
      EXPECT_EQ(status(), "42") << "the refused file is not open";
    }
    EXPECT_TRUE(bytes() == before);
    // A reader comes in. It sees every record that a relative writer has
    // written; an indexed writer alone with its pair holds the index pages
    // until its CLOSE, so the reader sees the index as the writer's OPEN
    // left it.
    if (GetParam().organization == F::organizationRelative) {
      EXPECT_EQ(contents(), (std::vector<int>{1, 2, 3}));
    } else {
      EXPECT_EQ(contents(), (std::vector<int>{}));
    }

    ASSERT_EQ(::write(go[1], "g", 1), 1);
    int waited = 0;
    ASSERT_EQ(waitpid(writer, &waited, 0), writer);
    EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0);
    for (int end : {ready[0], ready[1], go[0], go[1]}) ::close(end);
    EXPECT_EQ(contents(), (std::vector<int>{1, 2, 3, 4, 5, 6}));

    // The writer has gone: writing opens succeed again.
    open(file, F::openIO);
    EXPECT_EQ(outcome(), "00/0");
    file.close(F::closeNormal);
  }
}

// Two handles of one process take turns; the lock lasts until the last
// of them closes, whichever closes first.
TEST_P(FileLockTest, HandlesOfOneProcessShareTheLock) {
  CobolFile first, second;
  open(first, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  write(first, 1);
  open(second, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  write(second, 2);
  ASSERT_EQ(outcome(), "00/0");
  write(first, 3);
  ASSERT_EQ(outcome(), "00/0");

  auto otherProcessOpens = [&] {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      CobolFile file;
      open(file, F::openIO);
      _exit(status() == "00" ? 0 : status() == "61" ? 61 : 1);
    }
    int waited = 0;
    EXPECT_EQ(waitpid(child, &waited, 0), child);
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : -1;
  };
  first.close(F::closeNormal);
  EXPECT_EQ(otherProcessOpens(), 61) << "the second handle still writes";
  second.close(F::closeNormal);
  EXPECT_EQ(otherProcessOpens(), 0);
  EXPECT_EQ(contents(), (std::vector<int>{1, 2, 3}));
}

// Without FILE STATUS or a USE procedure a refused OPEN ends the run with
// the file error report.
TEST_P(FileLockTest, ARefusedOpenWithoutFileStatusEndsTheRun) {
  CobolFile file;
  open(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  int report[2];
  ASSERT_EQ(pipe(report), 0);
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    dup2(report[1], 2);
    CobolFile other;
    open(other, F::openIO | F::openAbortOnError);
    _exit(0);
  }
  ::close(report[1]);
  std::string said;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<size_t>(got));
  ::close(report[0]);
  int waited = 0;
  ASSERT_EQ(waitpid(child, &waited, 0), child);
  EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 1);
  EXPECT_NE(said.find("Unable to open the file"), std::string::npos) << said;
  EXPECT_NE(said.find("Program terminated!"), std::string::npos) << said;
  file.close(F::closeNormal);
}

// Readers ask whether a writer holds the file (a reader of an indexed
// pair does so at its statements); asking never stands in a writer's
// way. Beside readers that ask all the time, and readers that open, read
// and close in a loop, a writer's OPEN is never refused; a second writer
// of another process still is, every time.
TEST_P(FileLockTest, ReadersThatAskForTheWriterNeverKeepOneOut) {
  // Records above those that the second writer below writes.
  CobolFile file;
  open(file, F::openOutput);
  for (int n = 10; n <= 12; ++n) write(file, n);
  ASSERT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);

  auto* stop = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(stop, MAP_FAILED);
  new (stop) std::atomic<int>(0);
  // A failed assertion returns early: the readers stop all the same.
  std::vector<pid_t> readers;
  struct StopsReaders {
    std::atomic<int>* stop;
    std::vector<pid_t>& readers;
    ~StopsReaders() {
      stop->store(1);
      for (pid_t reader : readers) waitpid(reader, nullptr, 0);
      munmap(stop, sizeof(std::atomic<int>));
    }
  } stopsReaders{stop, readers};
  // Readers that ask again and again, on a descriptor of their own of
  // the file that the lock is on.
  std::string locked = GetParam().organization == F::organizationIndexed ? name_ + ".data" : name_;
  for (int i = 0; i < 4; ++i)
    readers.push_back(inChild([&] {
      int fd = ::open(locked.c_str(), O_RDONLY | O_CLOEXEC);
      if (fd < 0) return 1;
      while (stop->load() == 0) {
        WriterLock::otherProcessWrites(fd);
        WriterLock::writerIsActive(fd);
      }
      ::close(fd);
      return 0;
    }));
  // Readers that open, read and close, whose exit status is 0 when each
  // statement succeeded.
  for (int i = 0; i < 3; ++i)
    readers.push_back(inChild([&] {
      std::string area(recordSize, ' ');
      while (stop->load() == 0) {
        CobolFile reader;
        open(reader, F::openInput);
        if (status() != "00") return 1;
        reader.read(F::readNormal, area.data(), recordSize);
        if (status() != "00") return 2;
        reader.close(F::closeNormal);
      }
      return 0;
    }));

  using Clock = std::chrono::steady_clock;
  int refused = 0, opens = 0;
  for (auto end = Clock::now() + std::chrono::milliseconds(1500); Clock::now() < end; ++opens) {
    CobolFile writer;
    open(writer, F::openIO);
    refused += status() != "00";
    writer.close(F::closeNormal);
  }
  EXPECT_EQ(refused, 0) << "of " << opens << " OPEN I-O";

  // A second writer is refused, whatever the readers do.
  int ready[2], go[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(go), 0);
  pid_t holder = startWriter(F::openIO, ready, go);
  ASSERT_GT(holder, 0);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  int admitted = 0;
  for (int i = 0; i < 200; ++i) {
    for (int mode : {F::openIO, F::openExtend, F::openOutput}) {
      CobolFile second;
      open(second, mode);
      admitted += outcome() != "61/8";
      second.close(F::closeNormal);
    }
  }
  EXPECT_EQ(admitted, 0) << "of 600 OPENs beside the first writer";
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  int waited = 0;
  ASSERT_EQ(waitpid(holder, &waited, 0), holder);
  EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0);
  for (int end : {ready[0], ready[1], go[0], go[1]}) ::close(end);

  stop->store(1);
  for (pid_t reader : readers) {
    int status = 0;
    EXPECT_EQ(waitpid(reader, &status, 0), reader);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "reader " << reader;
  }
  readers.clear();
}

INSTANTIATE_TEST_SUITE_P(Writers, FileLockTest,
                         ::testing::Values(Locking{"indexed", F::organizationIndexed},
                                           Locking{"relative", F::organizationRelative}),
                         [](::testing::TestParamInfo<Locking> const& info) { return std::string(info.param.name); });

}  // namespace
