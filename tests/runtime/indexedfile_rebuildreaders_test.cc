// Readers of an indexed pair while another process builds its index anew.
// A writer killed before CLOSE leaves 30,000 records in the data file and
// an index that lacks most of them (it held its pages). A program that
// opens the pair then builds the index anew: a writer's OPEN, or a
// reader's. Readers that open meanwhile, or that were open before, wait
// for the rebuild and then find every record along every key, by key and
// in both directions; none ever reads a half-built index. The rebuilding
// process stops for a while at its first write and at a later one, so
// that the readers surely come while the rebuild is under way.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

constexpr long long recordCount = 30000;
constexpr long long uniqueBase = 1000000;

// The rebuilding process's writes: at the first it lets the readers go,
// and there and at a later one it stops for a while, or is killed at
// that later one (killHalfWay).
int releaseFd = -1;
int readersToRelease = 0;
long writesSoFar = 0;
bool killHalfWay = false;
constexpr long laterWrite = 60;

void stallTheRebuild() {
  ++writesSoFar;
  if (writesSoFar == 1) {
    for (int i = 0; i < readersToRelease; ++i)
      if (::write(releaseFd, "g", 1) != 1) _exit(90);
  }
  if (writesSoFar == laterWrite && killHalfWay) kill(getpid(), SIGKILL);
  if (writesSoFar == 1 || writesSoFar == laterWrite) usleep(60000);
}

// Exit codes of a reader: what went wrong first.
enum ReaderOutcome {
  readerSound = 0,
  openFailed = 10,
  endTooSoon = 11,
  outOfOrder = 12,
  wrongCount = 13,
  notFoundByKey = 20,
  startFailed = 30,
  alternateWrong = 31,
  previousWrong = 40,
  closeFailed = 50
};

class IndexedRebuildReadersTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(allKeyKinds()[1]);  // char10
  }
  void TearDown() override { IndexedFile::mBeforeEachWrite = nullptr; }

  std::string record(long long i) const {
    long long keys[3] = {i, uniqueBase + i, i % 7};
    return recordBytes(kind_, keys, "P" + std::to_string(i), recordSize_);
  }
  long long keyOf(std::string const& area, int k) const {
    return decodeKey(kind_, reinterpret_cast<unsigned char const*>(area.data()) + keyOffset(k));
  }

  // In a child: no test assertions there, the exit status tells.
  pid_t inChild(std::function<int()> const& body) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      _exit(body());
    }
    EXPECT_GT(child, 0);
    return child;
  }
  int exitOf(pid_t child) {
    int waited = 0;
    if (waitpid(child, &waited, 0) != child) return -1;
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 100 + (WIFSIGNALED(waited) ? WTERMSIG(waited) : 0);
  }

  // A writer that writes every record, holding its index pages, then
  // says so on ready and waits to be killed.
  pid_t liveWriter(int ready) {
    return inChild([&, ready]() -> int {
      CobolFile file;
      openFile(file, F::openOutput);
      if (status() != "00") return 1;
      for (long long i = 0; i < recordCount; ++i) {
        std::string bytes = record(i);
        file.write(F::writeNormal, bytes.data(), recordSize_);
        if (status() != "00") return 2;
      }
      if (::write(ready, "w", 1) != 1) return 3;
      for (;;) pause();
    });
  }

  // The pair as that writer leaves it when it is killed before CLOSE.
  void makeKilledPair() {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t writer = liveWriter(ends[1]);
    char byte = 0;
    ASSERT_EQ(::read(ends[0], &byte, 1), 1);
    kill(writer, SIGKILL);
    EXPECT_EQ(exitOf(writer), 100 + SIGKILL);
    ::close(ends[0]);
    ::close(ends[1]);
    mKilledIndex = dir_.read("master.index");
    mKilledData = dir_.read("master.data");
    ASSERT_EQ(updateMarkInFile(), markWriting);
  }
  void restoreKilledPair() {
    dir_.write("master.index", mKilledIndex);
    dir_.write("master.data", mKilledData);
  }

  // Everything a reader of the open file checks; 0 when it finds every
  // record where it belongs.
  int readEverything(CobolFile& file) {
    std::string area(static_cast<size_t>(recordSize_), '\0');
    // Along the prime key from OPEN: every record, the end only after
    // the last.
    long long count = 0;
    for (;;) {
      file.read(F::readNormal, area.data(), recordSize_);
      if (status() == "10") break;
      if (status() != "00") return endTooSoon;
      if (keyOf(area, 0) != count || area != record(count)) return outOfOrder;
      ++count;
    }
    if (count != recordCount) return wrongCount;
    // By key.
    for (long long i = 0; i < recordCount; i += 101) {
      area = record(i);
      file.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
      if (status() != "00" || area != record(i)) return notFoundByKey;
    }
    // From the middle of the unique alternate key.
    area = record(recordCount / 2);
    file.start(area.data(), recordSize_, F::isGreaterEqual, keyOffset(1), kind_.length);
    if (status() != "00") return startFailed;
    for (long long i = recordCount / 2; i < recordCount / 2 + 300; ++i) {
      file.read(F::readNormal, area.data(), recordSize_);
      if (status() != "00" || keyOf(area, 1) != uniqueBase + i) return alternateWrong;
    }
    // Backward from the last record.
    file.start(area.data(), recordSize_, F::isLast, keyOffset(0), kind_.length);
    if (status() != "00") return startFailed;
    for (long long i = recordCount - 1; i >= recordCount - 300; --i) {
      file.read(F::readPrevious, area.data(), recordSize_);
      if (status() != "00" || keyOf(area, 0) != i) return previousWrong;
    }
    return readerSound;
  }

  // A reader in a child: it waits for the byte on release (when given),
  // opens the pair INPUT and reads everything.
  pid_t reader(int release) {
    return inChild([&, release]() -> int {
      char byte;
      if (release >= 0 && ::read(release, &byte, 1) != 1) return 60;
      CobolFile file;
      openFile(file, F::openInput);
      if (status() != "00") return openFailed;
      int found = readEverything(file);
      file.close(F::closeNormal);
      if (found == readerSound && status() != "00") return closeFailed;
      return found;
    });
  }

  // A child that builds the index anew, stopping on the way: OPEN I-O
  // and CLOSE, or OPEN INPUT, which then reads everything too. Its first
  // write lets readers go through release. Among readers that open
  // together only one rebuilds (mustRebuild false).
  pid_t rebuilder(bool writer, int release, int readers, bool mustRebuild = true, bool killed = false) {
    return inChild([&, writer, release, readers, mustRebuild, killed]() -> int {
      releaseFd = release;
      readersToRelease = readers;
      writesSoFar = 0;
      killHalfWay = killed;
      IndexedFile::mBeforeEachWrite = stallTheRebuild;
      CobolFile file;
      openFile(file, writer ? F::openIO : F::openInput);
      if (status() != "00") return openFailed;
      int found = writer ? readerSound : readEverything(file);
      file.close(F::closeNormal);
      if (mustRebuild && writesSoFar == 0) return 70;
      return found;
    });
  }

  // The update mark as the index file holds it.
  uint32_t updateMarkInFile() const {
    std::string first = dir_.read("master.index").substr(0, updateMarkOffset + 4);
    return first.size() == updateMarkOffset + 4u
               ? load32(reinterpret_cast<unsigned char const*>(first.data()) + updateMarkOffset)
               : 99;
  }

  void expectSoundPair(std::string const& what) {
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << what << "\n" << check.report();
    EXPECT_FALSE(check.updateMarkSet) << what;
    EXPECT_EQ(check.records.size(), static_cast<size_t>(recordCount)) << what;
  }

  std::string mKilledIndex, mKilledData;
};

// A writer's OPEN or a reader's rebuilds while readers open; or readers
// open together and one of them rebuilds.
TEST_F(IndexedRebuildReadersTest, ReadersThatOpenDuringARebuildReadEveryRecord) {
  makeKilledPair();
  struct Case {
    char const* what;
    int rebuilderKind;  // 0: OPEN I-O, 1: OPEN INPUT, 2: none, the readers open together
    int readers;
  };
  Case const cases[] = {
      {"an OPEN I-O rebuilds, two readers open meanwhile", 0, 2},
      {"an OPEN INPUT rebuilds, two readers open meanwhile", 1, 2},
      {"three readers open together, one of them rebuilds", 2, 3},
  };
  for (Case const& c : cases) {
    restoreKilledPair();
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::vector<std::pair<std::string, pid_t>> children;
    if (c.rebuilderKind < 2) {
      for (int i = 0; i < c.readers; ++i) children.emplace_back("reader " + std::to_string(i), reader(ends[0]));
      children.emplace_back("the rebuilder", rebuilder(c.rebuilderKind == 0, ends[1], c.readers));
    } else {
      // Each one stops at its first write, should it be the one that
      // rebuilds; they all go at once.
      for (int i = 0; i < c.readers; ++i)
        children.emplace_back("reader " + std::to_string(i), rebuilder(false, ends[1], 0, false));
    }
    for (auto const& child : children) EXPECT_EQ(exitOf(child.second), 0) << c.what << ": " << child.first;
    ::close(ends[0]);
    ::close(ends[1]);
    // The readers have checked the records; the whole pair is checked
    // once, at the end.
    EXPECT_EQ(updateMarkInFile(), markClosed) << c.what;
    if (HasFailure()) return;
  }
  expectSoundPair("after the last rebuild");
}

// A reader opened while the writer was alive; the writer is killed, and
// another program rebuilds while the reader reads.
TEST_F(IndexedRebuildReadersTest, AReaderOpenBeforeTheWriterWasKilledReadsEveryRecordAfterTheRebuild) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  pid_t writer = liveWriter(ends[1]);
  char byte = 0;
  ASSERT_EQ(::read(ends[0], &byte, 1), 1);
  CobolFile file;
  openFile(file, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  kill(writer, SIGKILL);
  ASSERT_EQ(exitOf(writer), 100 + SIGKILL);
  pid_t rebuilding = rebuilder(true, ends[1], 1);
  ASSERT_EQ(::read(ends[0], &byte, 1), 1);
  EXPECT_EQ(readEverything(file), readerSound);
  file.close(F::closeNormal);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(exitOf(rebuilding), 0) << "the rebuilder";
  ::close(ends[0]);
  ::close(ends[1]);
  expectSoundPair("a reader open before the kill");
}

// The process that rebuilds is killed half way, while readers wait for
// it: none waits for good, none reads the index it left half built; one
// of them builds it anew, and then they all read every record. So does a
// reader that was open before.
TEST_F(IndexedRebuildReadersTest, ARebuildKilledHalfWayKeepsNoReaderWaitingAndIsDoneAgain) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  pid_t writer = liveWriter(ends[1]);
  char byte = 0;
  ASSERT_EQ(::read(ends[0], &byte, 1), 1);
  CobolFile file;
  openFile(file, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  kill(writer, SIGKILL);
  ASSERT_EQ(exitOf(writer), 100 + SIGKILL);
  std::vector<pid_t> readers{reader(ends[0]), reader(ends[0])};
  pid_t rebuilding = rebuilder(true, ends[1], 3, true, true);
  ASSERT_EQ(::read(ends[0], &byte, 1), 1);
  EXPECT_EQ(exitOf(rebuilding), 100 + SIGKILL) << "the rebuilder";
  EXPECT_EQ(readEverything(file), readerSound);
  file.close(F::closeNormal);
  for (pid_t child : readers) EXPECT_EQ(exitOf(child), 0) << "a reader that came during the rebuild";
  ::close(ends[0]);
  ::close(ends[1]);
  EXPECT_EQ(updateMarkInFile(), markClosed);
  expectSoundPair("after a rebuild killed half way");
}

// An index that its mark says is half built is never read, even while
// a process still holds the writer's lock: so it is as the process that
// was building it dies, once the statement lock has gone with it and the
// writer's lock not yet. The reader waits for that lock to go too, and
// builds the index itself.
TEST_F(IndexedRebuildReadersTest, AnIndexMarkedHalfBuiltIsNotReadWhileAWriterStillHoldsThePair) {
  makeKilledPair();
  std::string index = mKilledIndex;
  store32(reinterpret_cast<unsigned char*>(index.data()) + updateMarkOffset, markRebuilding);
  dir_.write("master.index", index);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  pid_t holder = inChild([&]() -> int {
    int fd = ::open((name_ + ".data").c_str(), O_RDWR);
    if (fd < 0 || flock(fd, LOCK_EX) != 0) return 1;
    if (::write(ends[1], "h", 1) != 1) return 2;
    usleep(150000);
    return 0;
  });
  char byte = 0;
  ASSERT_EQ(::read(ends[0], &byte, 1), 1);
  CobolFile file;
  openFile(file, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readEverything(file), readerSound);
  file.close(F::closeNormal);
  EXPECT_EQ(exitOf(holder), 0);
  ::close(ends[0]);
  ::close(ends[1]);
  expectSoundPair("an index marked half built");
}

}  // namespace
