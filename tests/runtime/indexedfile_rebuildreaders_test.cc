// Readers of an indexed pair while another process builds its index anew.
// A writer killed before CLOSE leaves 30,000 records in the data file and
// an index that lacks most of them (it held its pages). A program that
// opens the pair then builds the index anew: a writer's OPEN, or a
// reader's. Readers that open meanwhile, or that were open before, wait
// for the rebuild and then find every record along every key, by key and
// in both directions; none ever reads a half-built index, also when the
// process that builds it is killed half way. The rebuilding process stops
// for a while at its first write and at a later one, so that the readers
// surely come while the rebuild is under way.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "childprocess.h"
#include "cobolfile.h"
#include "filelock.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

constexpr long long recordCount = 30000;
constexpr long long uniqueBase = 1000000;

// How the rebuilding process ends at the later write below: it goes on,
// it is killed, or it dies slowly, its index file closed first (and the
// statement lock with it), its writer's lock a while later.
enum class HalfWay { goOn, killed, diesSlowly };

// The rebuilding process's writes: at the first it lets the readers go,
// and there and at a later one it stops for a while.
int releaseFd = -1;
int readersToRelease = 0;
long writesSoFar = 0;
HalfWay halfWay = HalfWay::goOn;
constexpr long laterWrite = 60;

void closeTheIndexFile() {
  for (int fd = 3; fd < 1024; ++fd) {
    char link[64], target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    ssize_t length = readlink(link, target, sizeof target - 1);
    if (length <= 0) continue;
    target[length] = '\0';
    std::string path(target);
    if (path.size() >= 13 && path.compare(path.size() - 13, 13, "/master.index") == 0) ::close(fd);
  }
}

void stallTheRebuild() {
  ++writesSoFar;
  if (writesSoFar == 1) {
    for (int i = 0; i < readersToRelease; ++i)
      if (::write(releaseFd, "g", 1) != 1) _exit(90);
  }
  if (writesSoFar == laterWrite && halfWay == HalfWay::killed) kill(getpid(), SIGKILL);
  if (writesSoFar == laterWrite && halfWay == HalfWay::diesSlowly) {
    closeTheIndexFile();
    usleep(150000);
    kill(getpid(), SIGKILL);
  }
  if (writesSoFar == 1 || writesSoFar == laterWrite) usleep(60000);
}

// The update mark in the index file at each write, read through a
// descriptor of its own: whether it was seen saying half built, and how
// often it said otherwise after that.
int markFd = -1;
bool sawHalfBuilt = false;
int otherMarksAfter = 0;

void watchTheMark() {
  unsigned char word[4];
  if (pread(markFd, word, sizeof word, updateMarkOffset) != static_cast<ssize_t>(sizeof word)) return;
  if (load32(word) == markRebuilding)
    sawHalfBuilt = true;
  else if (sawHalfBuilt)
    ++otherMarksAfter;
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

// The files of the killed writer, made once for all the tests.
std::string killedIndex, killedData;

class IndexedRebuildReadersTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(allKeyKinds()[1]);  // char10
    if (killedData.empty()) makeKilledPair();
    dir_.write("master.index", killedIndex);
    dir_.write("master.data", killedData);
  }
  void TearDown() override { IndexedFile::mBeforeEachWrite = nullptr; }

  std::string record(long long i) const {
    long long keys[3] = {i, uniqueBase + i, i % 7};
    return recordBytes(kind_, keys, "P" + std::to_string(i), recordSize_);
  }
  long long keyOf(std::string const& area, int k) const {
    return decodeKey(kind_, reinterpret_cast<unsigned char const*>(area.data()) + keyOffset(k));
  }

  int exitOf(pid_t child) {
    int waited = 0;
    if (waitpid(child, &waited, 0) != child) return -1;
    return WIFEXITED(waited) ? WEXITSTATUS(waited) : 100 + (WIFSIGNALED(waited) ? WTERMSIG(waited) : 0);
  }

  // A writer writes every record, holding its index pages, and is killed
  // before CLOSE.
  void makeKilledPair() {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    pid_t writer = inChild([&]() -> int {
      CobolFile file;
      openFile(file, F::openOutput);
      if (status() != "00") return 1;
      for (long long i = 0; i < recordCount; ++i) {
        std::string bytes = record(i);
        file.write(F::writeNormal, bytes.data(), recordSize_);
        if (status() != "00") return 2;
      }
      if (::write(ends[1], "w", 1) != 1) return 3;
      for (;;) pause();
    });
    char byte = 0;
    ASSERT_EQ(::read(ends[0], &byte, 1), 1);
    kill(writer, SIGKILL);
    EXPECT_EQ(exitOf(writer), 100 + SIGKILL);
    ::close(ends[0]);
    ::close(ends[1]);
    killedIndex = dir_.read("master.index");
    killedData = dir_.read("master.data");
    ASSERT_EQ(updateMarkInFile(), markWriting);
  }

  // The update mark as the index file holds it.
  uint32_t updateMarkInFile() const {
    std::string first = dir_.read("master.index").substr(0, updateMarkOffset + 4);
    return first.size() == updateMarkOffset + 4u
               ? load32(reinterpret_cast<unsigned char const*>(first.data()) + updateMarkOffset)
               : 99;
  }

  // A child that holds the writer's lock of the pair, as a writer at work
  // does, from when it says so on ready until it reads a byte on release
  // (or for the time given when release is -1).
  pid_t lockHolder(int ready, int release, useconds_t hold = 0) {
    return inChild([&, ready, release, hold]() -> int {
      int fd = ::open((name_ + ".data").c_str(), O_RDWR);
      WriterLock lock;
      if (fd < 0 || lock.take(fd) != WriterLock::taken) return 1;
      if (::write(ready, "h", 1) != 1) return 2;
      char byte;
      if (release >= 0 && ::read(release, &byte, 1) != 1) return 3;
      if (release < 0) usleep(hold);
      return 0;
    });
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
    for (long long i = 0; i < recordCount; i += 307) {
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
  pid_t rebuilder(bool writer, int release, int readers, bool mustRebuild = true, HalfWay end = HalfWay::goOn) {
    return inChild([&, writer, release, readers, mustRebuild, end]() -> int {
      releaseFd = release;
      readersToRelease = readers;
      writesSoFar = 0;
      halfWay = end;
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

  void expectSoundPair(std::string const& what) {
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << what << "\n" << check.report();
    EXPECT_FALSE(check.updateMarkSet) << what;
    EXPECT_EQ(check.records.size(), static_cast<size_t>(recordCount)) << what;
  }
};

// A writer's OPEN or a reader's rebuilds while readers open; or readers
// open together and one of them rebuilds.
TEST_F(IndexedRebuildReadersTest, ReadersThatOpenDuringARebuildReadEveryRecord) {
  struct Case {
    char const* what;
    int rebuilderKind;  // 0: OPEN I-O, 1: OPEN INPUT, 2: none, the readers open together
    int readers;
  };
  Case const cases[] = {
      {"an OPEN I-O rebuilds, two readers open meanwhile", 0, 2},
      {"an OPEN INPUT rebuilds, a reader opens meanwhile", 1, 1},
      {"three readers open together, one of them rebuilds", 2, 3},
  };
  for (Case const& c : cases) {
    dir_.write("master.index", killedIndex);
    dir_.write("master.data", killedData);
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

// A reader that builds the index holds the writer's lock meanwhile, but
// is no writer: a writer that opens then waits for the rebuild, and
// opens ("00"), rather than being refused ("61").
TEST_F(IndexedRebuildReadersTest, AWriterThatOpensDuringAReadersRebuildWaitsForIt) {
  dir_.write("master.index", killedIndex);
  dir_.write("master.data", killedData);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  pid_t writer = inChild([&]() -> int {
    char byte;
    if (::read(ends[0], &byte, 1) != 1) return 1;
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return status() == "61" ? 61 : 2;
    file.close(F::closeNormal);
    return status() == "00" ? 0 : 3;
  });
  pid_t reader = rebuilder(false, ends[1], 1);
  EXPECT_EQ(exitOf(writer), 0) << "the writer";
  EXPECT_EQ(exitOf(reader), 0) << "the reader that rebuilt";
  ::close(ends[0]);
  ::close(ends[1]);
  expectSoundPair("after the rebuild and the writer");
}

// A reader that opened while the writer was at work (here: while a
// process held the writer's lock) is still open when the writer is gone
// and another program rebuilds, or when that program is killed half way,
// at once or slowly (its statement lock gone before its writer's lock).
// It reads every record once the index is whole, whoever builds it; so
// do readers that open during a rebuild that is killed.
TEST_F(IndexedRebuildReadersTest, AReaderOpenBeforeTheWriterWasKilledReadsEveryRecordAfterTheRebuild) {
  struct Case {
    char const* what;
    HalfWay end;
    int readers;  // that open during the rebuild
  };
  Case const cases[] = {{"the rebuild goes on", HalfWay::goOn, 0},
                        {"the rebuild is killed half way", HalfWay::killed, 2},
                        {"the rebuild dies slowly", HalfWay::diesSlowly, 0}};
  for (Case const& c : cases) {
    dir_.write("master.index", killedIndex);
    dir_.write("master.data", killedData);
    int ready[2], release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t holder = lockHolder(ready[1], release[0]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    CobolFile file;
    openFile(file, F::openInput);
    ASSERT_EQ(outcome(), "00/0") << c.what;
    ASSERT_EQ(::write(release[1], "k", 1), 1);
    EXPECT_EQ(exitOf(holder), 0) << c.what;
    std::vector<pid_t> readers;
    for (int i = 0; i < c.readers; ++i) readers.push_back(reader(ready[0]));
    pid_t rebuilding = rebuilder(true, ready[1], c.readers + 1, true, c.end);
    ASSERT_EQ(::read(ready[0], &byte, 1), 1);
    EXPECT_EQ(readEverything(file), readerSound) << c.what;
    file.close(F::closeNormal);
    EXPECT_EQ(outcome(), "00/0") << c.what;
    EXPECT_EQ(exitOf(rebuilding), c.end == HalfWay::goOn ? 0 : 100 + SIGKILL) << c.what << ": the rebuilder";
    for (pid_t child : readers) EXPECT_EQ(exitOf(child), 0) << c.what << ": a reader that came during the rebuild";
    for (int fd : {ready[0], ready[1], release[0], release[1]}) ::close(fd);
    EXPECT_EQ(updateMarkInFile(), markClosed) << c.what;
    if (HasFailure()) return;
  }
  expectSoundPair("after the last rebuild");
}

// An index that its mark says is half built is never read, even while a
// process still holds the writer's lock: so it is as the process that
// was building it dies, should the statement lock go before the writer's
// lock. The reader waits for that lock to go too, and builds the index
// itself.
TEST_F(IndexedRebuildReadersTest, AnIndexMarkedHalfBuiltIsNotReadWhileAWriterStillHoldsThePair) {
  std::string index = killedIndex;
  store32(reinterpret_cast<unsigned char*>(index.data()) + updateMarkOffset, markRebuilding);
  dir_.write("master.index", index);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  pid_t holder = lockHolder(ends[1], -1, 150000);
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
  EXPECT_EQ(updateMarkInFile(), markClosed);
}

// From the rebuild's first write until its last, the index file says
// that the index is half built, whatever the rebuild writes (the header
// page among its pages too); then that a writer is at work, until CLOSE.
TEST_F(IndexedRebuildReadersTest, TheIndexIsMarkedHalfBuiltUntilTheRebuildHasEnded) {
  markFd = ::open((name_ + ".index").c_str(), O_RDONLY);
  ASSERT_GE(markFd, 0);
  sawHalfBuilt = false;
  otherMarksAfter = 0;
  IndexedFile::mBeforeEachWrite = watchTheMark;
  CobolFile file;
  testing::internal::CaptureStderr();
  openFile(file, F::openIO);
  std::string said = testing::internal::GetCapturedStderr();
  IndexedFile::mBeforeEachWrite = nullptr;
  ::close(markFd);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_NE(said.find("rebuilt"), std::string::npos);
  EXPECT_TRUE(sawHalfBuilt);
  EXPECT_EQ(otherMarksAfter, 0) << "writes of the rebuild that found the index marked whole";
  EXPECT_EQ(updateMarkInFile(), markWriting);
  file.close(F::closeNormal);
  EXPECT_EQ(updateMarkInFile(), markClosed);
}

// A reader that builds the index itself at a statement (the writer it
// opened beside was killed) is still a reader for the writers that come
// after: a writer that opens then writes each statement's pages, and the
// reader finds the record it wrote.
TEST_F(IndexedRebuildReadersTest, AReaderThatRebuiltAtAStatementIsStillSeenByTheNextWriter) {
  int go[2], written[2];
  ASSERT_EQ(pipe(go), 0);
  ASSERT_EQ(pipe(written), 0);
  // Made before the reader opens, so that its process has no other
  // handle of the pair, and would hold its pages.
  pid_t writer = inChild([&]() -> int {
    char byte;
    if (::read(go[0], &byte, 1) != 1) return 1;
    CobolFile other;
    openFile(other, F::openIO);
    if (status() != "00") return 2;
    std::string bytes = record(recordCount);
    other.write(F::writeNormal, bytes.data(), recordSize_);
    if (status() != "00") return 3;
    if (::write(written[1], "w", 1) != 1) return 4;
    for (;;) pause();
  });
  ::close(written[1]);
  int ready[2], release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  pid_t holder = lockHolder(ready[1], release[0]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  CobolFile file;
  openFile(file, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  ASSERT_EQ(::write(release[1], "k", 1), 1);
  EXPECT_EQ(exitOf(holder), 0);
  std::string area = record(5);
  testing::internal::CaptureStderr();
  file.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
  std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_NE(said.find("rebuilt"), std::string::npos) << "the reader built the index";
  ASSERT_EQ(::write(go[1], "g", 1), 1);
  ASSERT_EQ(::read(written[0], &byte, 1), 1) << "the writer failed";
  area = record(recordCount);
  file.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
  EXPECT_EQ(outcome(), "00/0") << "the record the writer wrote";
  file.close(F::closeNormal);
  kill(writer, SIGKILL);
  exitOf(writer);
  for (int fd : {go[0], go[1], written[0], ready[0], ready[1], release[0], release[1]}) ::close(fd);
}

}  // namespace
