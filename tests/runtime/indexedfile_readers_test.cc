// Readers of an indexed pair beside a writer of another process. A writer
// alone with its pair holds its changed index pages in memory; a reader's
// OPEN INPUT marks the pair, and the writer, which asks every few
// milliseconds at a statement, then writes what it holds and goes on
// writing each statement's pages, and holds them again once the readers
// have gone. It writes them too before it waits for input. Meanwhile a
// reader may find an index older than the data file: it never reports
// "30" for it, nor hands out a record that is not the one asked for.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "childprocess.h"
#include "cobolfile.h"
#include "console.h"
#include "filelock.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

// One byte at a time from one process to the other.
class Signal {
 public:
  Signal() {
    if (pipe(mEnds) != 0) std::abort();
  }
  ~Signal() {
    ::close(mEnds[0]);
    ::close(mEnds[1]);
  }
  void send(char byte = 's') {
    if (::write(mEnds[1], &byte, 1) != 1) std::abort();
  }
  // The byte sent, or 0 when the other end has gone.
  char wait() {
    char byte = 0;
    return ::read(mEnds[0], &byte, 1) == 1 ? byte : 0;
  }
  int readEnd() const { return mEnds[0]; }

 private:
  int mEnds[2];
};

// The records of the tests: the prime key, a unique alternate key and an
// alternate key with duplicates, and a payload.
struct Record {
  long long prime, unique, group;
  std::string payload;
};

using State = std::map<long long, Record>;

class IndexedReadersTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(allKeyKinds()[1]);  // char10
  }
  void TearDown() override { IndexedFile::mBeforeEachWrite = nullptr; }

  std::string bytesOf(Record const& r) const {
    long long keys[3] = {r.prime, r.unique, r.group};
    return recordBytes(kind_, keys, r.payload, recordSize_);
  }
  long long keyOf(std::string const& area, int k) const {
    return decodeKey(kind_, reinterpret_cast<unsigned char const*>(area.data()) + keyOffset(k));
  }
  // A payload that its record's key values determine: a record pieced
  // together from two records, or from a record and stale bytes, does not
  // carry its own.
  static std::string sealOf(long long prime, long long unique, long long group) {
    unsigned long long mixed = static_cast<unsigned long long>(prime) * 1000003ULL ^
                               static_cast<unsigned long long>(unique) * 7919ULL ^
                               static_cast<unsigned long long>(group) * 104729ULL;
    char seal[9];
    std::snprintf(seal, sizeof seal, "%08llu", mixed % 100000000ULL);
    return seal;
  }
  Record sealed(long long prime, long long unique, long long group) const {
    return Record{prime, unique, group, sealOf(prime, unique, group)};
  }
  // Whether the record read is one that the writer wrote whole.
  bool isSealed(std::string const& area) const {
    return area.substr(keyOffset(2) + static_cast<size_t>(kind_.length), 8) ==
           sealOf(keyOf(area, 0), keyOf(area, 1), keyOf(area, 2));
  }

  void expectExitsWith0(pid_t child, std::string const& what) {
    int waited = 0;
    ASSERT_EQ(waitpid(child, &waited, 0), child);
    EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0)
        << what << ": " << (WIFEXITED(waited) ? "exit " + std::to_string(WEXITSTATUS(waited)) : "killed");
  }

  // A closed pair of these records.
  void makePair(State const& state) {
    CobolFile file;
    openFile(file, F::openOutput);
    ASSERT_EQ(outcome(), "00/0");
    for (auto const& entry : state) {
      std::string bytes = bytesOf(entry.second);
      file.write(F::writeNormal, bytes.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0");
    }
    file.close(F::closeNormal);
  }

  // READ by the value of key k: the status, and the record when found.
  std::string readByKey(CobolFile& file, int k, long long value, std::string& area) {
    long long keys[3] = {0, 0, 0};
    keys[k] = value;
    area = recordBytes(kind_, keys, "", recordSize_);
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind_.length);
    return outcome();
  }

  // The records along key k from its first value (or its last), as READ
  // NEXT (READ PREVIOUS) delivers them; every status but the end's is
  // "00".
  std::vector<std::string> readAlong(CobolFile& file, int k, bool backward) {
    std::vector<std::string> records;
    std::string area(static_cast<size_t>(recordSize_), '\0');
    file.start(area.data(), recordSize_, backward ? F::isLast : F::isFirst, keyOffset(k), kind_.length);
    if (status() == "23") return records;
    EXPECT_EQ(outcome(), "00/0") << "START of key " << k;
    for (;;) {
      file.read(backward ? F::readPrevious : F::readNormal, area.data(), recordSize_);
      if (status() != "00") break;
      records.push_back(area);
    }
    EXPECT_EQ(outcome(), "10/1") << "reading along key " << k;
    return records;
  }

  // The records along key k, by prime key, expected in key order.
  std::vector<std::string> expectedAlong(State const& state, int k, bool backward) const {
    std::multimap<long long, std::string> order;
    for (auto const& entry : state) {
      Record const& r = entry.second;
      order.emplace(k == 0 ? r.prime : k == 1 ? r.unique : r.group, bytesOf(r));
    }
    std::vector<std::string> records;
    for (auto const& entry : order) records.push_back(entry.second);
    if (backward) {
      // Equal values come back last written first.
      std::vector<std::string> reversed;
      for (auto it = order.rbegin(); it != order.rend();) {
        auto range = order.equal_range(it->first);
        std::vector<std::string> run;
        for (auto r = range.first; r != range.second; ++r) run.push_back(r->second);
        reversed.insert(reversed.end(), run.rbegin(), run.rend());
        std::advance(it, static_cast<long>(run.size()));
      }
      return reversed;
    }
    return records;
  }

  // The reader finds exactly the records of state along every key, in
  // both directions, and each by every key.
  void expectReaderSees(CobolFile& reader, State const& state, std::string const& what) {
    for (int k = 0; k < 3; ++k)
      for (bool backward : {false, true})
        EXPECT_EQ(readAlong(reader, k, backward), expectedAlong(state, k, backward))
            << what << ": along key " << k << (backward ? " backward" : "");
    std::string area;
    for (auto const& entry : state) {
      Record const& r = entry.second;
      EXPECT_EQ(readByKey(reader, 0, r.prime, area), "00/0") << what << ": prime " << r.prime;
      EXPECT_EQ(area, bytesOf(r)) << what;
      EXPECT_EQ(readByKey(reader, 1, r.unique, area), "00/0") << what << ": unique " << r.unique;
      EXPECT_EQ(keyOf(area, 0), r.prime) << what;
    }
  }
};

// The writer changes the pair while it holds its pages: new records, and
// deleted and changed ones whose old entries the index file still holds,
// some of whose slots new records take. A reader that comes then finds
// each record as the data file holds it, through the index as last
// written, and no entry older than its record; after the writer's next
// statement it finds every change.
TEST_F(IndexedReadersTest, AReaderThatComesWhileTheWriterHoldsPagesFindsEveryChangeAfterTheWritersNextStatement) {
  State base;
  for (long long p = 1; p <= 60; ++p) base[p * 10] = Record{p * 10, 1000 + p, p % 4, "BASE"};
  makePair(base);

  State written = base;        // the writer's records at its next statement
  State visible;               // what a reader finds before it
  std::set<long long> gone;    // prime keys deleted
  for (long long p = 10; p <= 100; p += 30) gone.insert(p);
  for (long long p : gone) written.erase(p);
  std::vector<long long> changed{200, 300, 400};  // alternate keys changed
  for (long long p : changed) written[p] = Record{p, 5000 + p, 7, "CHANGED"};
  std::vector<Record> added;
  // One value of the key with duplicates of their own, written in the
  // order of their prime keys, as the changed records' values are.
  for (long long p : {15, 35, 595, 2000, 3000}) added.push_back(Record{p, 9000 + p, 5, "ADDED"});
  for (Record const& r : added) written[r.prime] = r;
  // The index as last written knows the base records; the changed ones
  // are found by the prime key alone, along which they keep their entry.
  for (auto const& entry : base)
    if (!gone.count(entry.first)) visible[entry.first] = written[entry.first];

  Signal changedAll, go, stepped, closeNow;
  pid_t writer = inChild([&]() -> int {
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return 1;
    for (long long p : gone) {
      std::string bytes = bytesOf(base[p]);
      file.remove(bytes.data(), recordSize_, keyOffset(0), kind_.length);
      if (status() != "00") return 2;
    }
    for (long long p : changed) {
      std::string bytes = bytesOf(written[p]);
      file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind_.length);
      if (status() != "00") return 3;
    }
    // The first of them take the deleted records' slots.
    for (Record const& r : added) {
      std::string bytes = bytesOf(r);
      file.write(F::writeNormal, bytes.data(), recordSize_);
      if (status() != "00") return 4;
    }
    changedAll.send();
    if (go.wait() == 0) return 5;
    // Longer than the writer waits between two questions for readers.
    usleep(20000);
    std::string area = bytesOf(base[20]);
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
    if (status() != "00") return 6;
    stepped.send();
    if (closeNow.wait() == 0) return 7;
    file.close(F::closeNormal);
    return status() == "00" ? 0 : 8;
  });
  ASSERT_EQ(changedAll.wait(), 's');

  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  // Along the prime key the changed records keep their entries; along the
  // alternate keys their old entries no longer stand for them.
  for (bool backward : {false, true}) {
    EXPECT_EQ(readAlong(reader, 0, backward), expectedAlong(visible, 0, backward));
    State unchanged = visible;
    for (long long p : changed) unchanged.erase(p);
    for (int k : {1, 2}) EXPECT_EQ(readAlong(reader, k, backward), expectedAlong(unchanged, k, backward)) << k;
  }
  std::string area;
  for (long long p : gone) EXPECT_EQ(readByKey(reader, 0, p, area), "23/2") << "deleted " << p;
  for (long long p : changed) {
    EXPECT_EQ(readByKey(reader, 0, p, area), "00/0") << "changed " << p;
    EXPECT_EQ(area, bytesOf(written[p]));
    EXPECT_EQ(readByKey(reader, 1, base[p].unique, area), "23/2") << "old alternate key of " << p;
  }
  for (Record const& r : added) EXPECT_EQ(readByKey(reader, 0, r.prime, area), "23/2") << "added " << r.prime;

  go.send();
  ASSERT_EQ(stepped.wait(), 's');
  expectReaderSees(reader, written, "after the writer's next statement");
  reader.close(F::closeNormal);
  closeNow.send();
  expectExitsWith0(writer, "the writer");
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.records.size(), written.size());
  EXPECT_FALSE(check.updateMarkSet);
}

// Reading back from the first record of a value along the key with
// duplicates, while the writer holds its pages: the entry before it, of
// the value below, names a record that the writer has since given the
// value read. That entry is older than its record and is passed over,
// though the record has the value of the place and was given its old
// value first; after the writer's next statement the record comes
// after the place.
TEST_F(IndexedReadersTest, ReadingBackFromTheFirstOfAValuePassesAnEntryOlderThanItsRecord) {
  makePair({{5, Record{5, 105, 1, "Y"}}, {10, Record{10, 110, 1, "X"}}, {20, Record{20, 120, 2, "R"}},
            {30, Record{30, 130, 2, "S"}}});
  Record moved{10, 110, 2, "X MOVED"};
  Signal rewritten, go, stepped, closeNow;
  pid_t writer = inChild([&]() -> int {
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return 1;
    std::string bytes = bytesOf(moved);
    file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind_.length);
    if (status() != "00") return 2;
    rewritten.send();
    if (go.wait() == 0) return 3;
    usleep(20000);
    std::string area = bytesOf(moved);
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
    if (status() != "00") return 4;
    stepped.send();
    if (closeNow.wait() == 0) return 5;
    file.close(F::closeNormal);
    return status() == "00" ? 0 : 6;
  });
  ASSERT_EQ(rewritten.wait(), 's');
  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  std::string area;
  ASSERT_EQ(readByKey(reader, 2, 2, area), "00/0");
  EXPECT_EQ(keyOf(area, 0), 20);
  area.assign(static_cast<size_t>(recordSize_), '\0');
  reader.read(F::readPrevious, area.data(), recordSize_);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(keyOf(area, 0), 5) << "the entry of 10 under value 1 is older than its record";
  go.send();
  ASSERT_EQ(stepped.wait(), 's');
  std::vector<long long> after;
  for (int i = 0; i < 4; ++i) {
    reader.read(F::readNormal, area.data(), recordSize_);
    if (status() != "00") break;
    after.push_back(keyOf(area, 0));
  }
  EXPECT_EQ(after, (std::vector<long long>{20, 30, 10}));
  reader.close(F::closeNormal);
  closeNow.send();
  expectExitsWith0(writer, "the writer");
}

// A writer that opens beside a reader writes each statement's pages; once
// the reader has gone it holds them again: one write, the slot's, per
// WRITE.
TEST_F(IndexedReadersTest, AWriterBesideAReaderWritesEachStatementAndAloneHoldsItsPagesAgain) {
  makePair({{1, Record{1, 101, 0, "ONE"}}});
  Signal readerOpen, wrote, readerGone;
  // Made before the reader opens, the writer has no part in its open file.
  pid_t writer = inChild([&]() -> int {
    if (readerOpen.wait() == 0) return 7;
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return 1;
    std::string bytes = bytesOf(Record{2, 102, 0, "TWO"});
    file.write(F::writeNormal, bytes.data(), recordSize_);
    if (status() != "00") return 2;
    wrote.send();
    if (readerGone.wait() == 0) return 3;
    usleep(20000);
    static long writes;
    writes = 0;
    IndexedFile::mBeforeEachWrite = [] { ++writes; };
    for (long long p = 3; p < 23; ++p) {
      bytes = bytesOf(Record{p, 100 + p, 0, "MORE"});
      file.write(F::writeNormal, bytes.data(), recordSize_);
      if (status() != "00") return 4;
    }
    if (writes != 20) return 5;
    file.close(F::closeNormal);
    return status() == "00" ? 0 : 6;
  });
  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  readerOpen.send();
  ASSERT_EQ(wrote.wait(), 's');
  std::string area;
  EXPECT_EQ(readByKey(reader, 0, 2, area), "00/0") << "at once";
  EXPECT_EQ(area, bytesOf(Record{2, 102, 0, "TWO"}));
  reader.close(F::closeNormal);
  readerGone.send();
  expectExitsWith0(writer, "the writer");
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.records.size(), 22u);
}

// A second writer is refused at once: it does not wait for a statement
// of a reader of the first writer, however long that lasts (readers in a
// row can hold the statement lock between them for long).
TEST_F(IndexedReadersTest, ASecondWriterIsRefusedWithoutWaitingForAReadersStatement) {
  makePair({{1, Record{1, 101, 0, "ONE"}}});
  Signal writerOpen, readerInStatement, readerEnds, done;
  pid_t writer = inChild([&]() -> int {
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return 1;
    writerOpen.send();
    if (done.wait() == 0) return 2;
    file.close(F::closeNormal);
    return status() == "00" ? 0 : 3;
  });
  ASSERT_EQ(writerOpen.wait(), 's');
  // A reader's statement that lasts until the test is done, half a
  // minute at most: far longer than any refusal may take on a loaded
  // machine, so that waiting for it cannot pass unseen.
  pid_t reader = inChild([&]() -> int {
    int index = ::open((name_ + ".index").c_str(), O_RDONLY | O_CLOEXEC);
    if (index < 0 || !beginStatement(index, false)) return 1;
    readerInStatement.send();
    pollfd ends{readerEnds.readEnd(), POLLIN, 0};
    poll(&ends, 1, 30000);
    endStatement(index, false);
    return 0;
  });
  ASSERT_EQ(readerInStatement.wait(), 's');
  auto start = std::chrono::steady_clock::now();
  for (int mode : {F::openIO, F::openExtend, F::openOutput}) {
    CobolFile second;
    openFile(second, mode);
    EXPECT_EQ(outcome(), "61/8") << "mode " << mode;
  }
  auto waited = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_LT(waited.count(), 10000) << "milliseconds for three refused OPENs";
  readerEnds.send();
  done.send();
  expectExitsWith0(writer, "the writer");
  expectExitsWith0(reader, "the reader");
}

// The writer waits at ACCEPT for a line that does not come: before it
// waits it has written what it held, and a reader that opens meanwhile
// finds every record.
TEST_F(IndexedReadersTest, AWriterWaitingAtAcceptHasWrittenItsPages) {
  State state;
  for (long long p = 1; p <= 10; ++p) state[p] = Record{p, 100 + p, p % 2, "BASE"};
  makePair(state);
  for (long long p = 11; p <= 150; ++p) state[p] = Record{p, 100 + p, p % 2, "NEW"};
  Signal accepting, line;
  pid_t writer = inChild([&]() -> int {
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return 1;
    for (long long p = 11; p <= 150; ++p) {
      std::string bytes = bytesOf(state[p]);
      file.write(F::writeNormal, bytes.data(), recordSize_);
      if (status() != "00") return 2;
    }
    FILE* input = fdopen(dup(line.readEnd()), "r");
    if (!input) return 3;
    setAcceptInput(input);
    accepting.send();
    char answer[4];
    accept(answer, sizeof answer);
    file.close(F::closeNormal);
    return status() == "00" && answer[0] == 'y' ? 0 : 4;
  });
  ASSERT_EQ(accepting.wait(), 's');
  // The writer reaches its ACCEPT soon after it says so.
  bool seen = false;
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!seen && std::chrono::steady_clock::now() < until) {
    CobolFile reader;
    openFile(reader, F::openInput);
    ASSERT_EQ(outcome(), "00/0");
    seen = readAlong(reader, 0, false).size() == state.size();
    if (seen) expectReaderSees(reader, state, "while the writer waits");
    reader.close(F::closeNormal);
    if (!seen) usleep(5000);
  }
  EXPECT_TRUE(seen) << "the writer's records while it waits at ACCEPT";
  line.send('y');
  line.send('\n');
  expectExitsWith0(writer, "the writer");
}

// The hook that ACCEPT runs when it would wait leaves the index file as
// CLOSE does, but for the update mark; a line already there is read
// without it.
TEST_F(IndexedReadersTest, TheHookBeforeInputWaitWritesTheHeldPages) {
  makePair({{1, Record{1, 101, 0, "ONE"}}});
  CobolFile file;
  openFile(file, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  for (long long p = 2; p <= 200; ++p) {
    std::string bytes = bytesOf(Record{p, 100 + p, p % 5, "MORE"});
    file.write(F::writeNormal, bytes.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0");
  }
  std::string held = dir_.read("master.index");

  Signal line;
  line.send('y');
  line.send('\n');
  FILE* input = fdopen(dup(line.readEnd()), "r");
  ASSERT_NE(input, nullptr);
  FILE* saved = setAcceptInput(input);
  char answer[4];
  accept(answer, sizeof answer);
  EXPECT_EQ(answer[0], 'y');
  setAcceptInput(saved == stdin ? nullptr : saved);
  std::fclose(input);
  EXPECT_EQ(dir_.read("master.index"), held) << "a line that was there: nothing written";

  beforeInputWait();
  std::string written = dir_.read("master.index");
  EXPECT_NE(written, held);
  file.close(F::closeNormal);
  std::string closed = dir_.read("master.index");
  ASSERT_EQ(closed.size(), written.size());
  EXPECT_EQ(load32(reinterpret_cast<unsigned char const*>(written.data()) + updateMarkOffset), 1u);
  store32(reinterpret_cast<unsigned char*>(written.data()) + updateMarkOffset, 0);
  // With the mark, the generation of the data file that the index now
  // describes.
  std::string data = dir_.read("master.data");
  uint32_t generation = load32(reinterpret_cast<unsigned char const*>(data.data()));
  EXPECT_NE(generation, 0u);
  store32(reinterpret_cast<unsigned char*>(written.data()) + dataGenerationOffset, generation);
  EXPECT_TRUE(closed == written) << "CLOSE wrote more than the mark and the data file's generation";
  EXPECT_TRUE(checkIndexedPair(name_, recordSize_).sound());
}

// A busy writer inserts, changes the alternate keys of and deletes random
// records, holding its pages while no reader is there; a reader opens and
// closes again and again and meanwhile reads by every key and along every
// key in both directions. It never gets "30", a record of another key
// value than the one asked for, a record that the writer did not write
// whole, or records out of key order.
TEST_F(IndexedReadersTest, AReaderBesideABusyWriterNeverFailsNorGetsAnotherRecord) {
  constexpr long long primes = 400;
  State base;
  for (long long p = 0; p < primes; p += 2) base[p] = sealed(p, 1000000 + p, p % 9);
  makePair(base);

  auto* stop = static_cast<std::atomic<int>*>(
      mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  ASSERT_NE(stop, MAP_FAILED);
  new (stop) std::atomic<int>(0);
  // A failed assertion returns early: the writer stops all the same.
  struct StopsWriter {
    std::atomic<int>* stop;
    ~StopsWriter() {
      stop->store(1);
      munmap(stop, sizeof(std::atomic<int>));
    }
  } stopsWriter{stop};
  Signal started;
  pid_t writer = inChild([&]() -> int {
    std::mt19937 random(7);
    State state = base;
    long long nextUnique = 2000000;
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return 1;
    started.send();
    long operations = 0;
    while (stop->load() == 0) {
      long long p = std::uniform_int_distribution<long long>(0, primes - 1)(random);
      auto found = state.find(p);
      Record r = sealed(p, nextUnique++, std::uniform_int_distribution<long long>(0, 8)(random));
      std::string bytes = bytesOf(r);
      if (found == state.end()) {
        file.write(F::writeNormal, bytes.data(), recordSize_);
        state[p] = r;
      } else if (random() % 2) {
        file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind_.length);
        state[p] = r;
      } else {
        file.remove(bytes.data(), recordSize_, keyOffset(0), kind_.length);
        state.erase(found);
      }
      if (status() != "00") return 2;
      ++operations;
    }
    file.close(F::closeNormal);
    if (status() != "00") return 3;
    return operations > 200 ? 0 : 4;
  });
  ASSERT_EQ(started.wait(), 's');

  std::mt19937 random(3);
  auto pick = [&](long long lo, long long hi) { return std::uniform_int_distribution<long long>(lo, hi)(random); };
  long reads = 0;
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1500);
  while (std::chrono::steady_clock::now() < until && !HasFailure()) {
    CobolFile reader;
    openFile(reader, F::openInput);
    ASSERT_EQ(outcome(), "00/0");
    for (int round = 0; round < 40 && !HasFailure(); ++round) {
      int k = static_cast<int>(pick(0, 2));
      long long value = k == 0 ? pick(0, primes - 1) : k == 1 ? pick(1000000, 2000000 + 20000) : pick(0, 8);
      if (k == 1 && pick(0, 1)) value = pick(2000000, 2000000 + 20000);
      std::string area;
      std::string got = readByKey(reader, k, value, area);
      ++reads;
      ASSERT_TRUE(got == "00/0" || got == "23/2") << "READ by key " << k << ": " << got;
      if (got == "00/0") {
        ASSERT_EQ(keyOf(area, k), value) << "READ by key " << k;
        ASSERT_TRUE(isSealed(area)) << "READ by key " << k << ": a record the writer did not write";
      }
      // Along the key from there, in either direction; without a record
      // of the value, from a START at it.
      bool backward = pick(0, 1);
      bool found = got == "00/0";
      if (!found) {
        reader.start(area.data(), recordSize_, backward ? F::isLessEqual : F::isGreaterEqual, keyOffset(k),
                     kind_.length);
        ++reads;
        ASSERT_TRUE(outcome() == "00/0" || outcome() == "23/2") << "START on key " << k << ": " << outcome();
        if (status() != "00") continue;
      }
      long long last = value;
      for (int step = 0; step < 30; ++step) {
        area.assign(static_cast<size_t>(recordSize_), '\0');
        reader.read(backward ? F::readPrevious : F::readNormal, area.data(), recordSize_);
        ++reads;
        std::string next = outcome();
        if (next == "10/1") break;
        ASSERT_EQ(next, "00/0") << "READ " << (backward ? "PREVIOUS" : "NEXT") << " along key " << k;
        ASSERT_TRUE(isSealed(area)) << "READ along key " << k << ": a record the writer did not write: "
                                    << keyOf(area, 0) << " " << keyOf(area, 1) << " " << keyOf(area, 2) << " "
                                    << area.substr(keyOffset(2) + static_cast<size_t>(kind_.length));
        long long at = keyOf(area, k);
        // After a READ by key, READ PREVIOUS starts with the record after
        // the one read; after a START the first record may have the value.
        bool turn = found && backward && step == 0;
        bool equalAllowed = k == 2 || (!found && step == 0);
        if (!turn) {
          ASSERT_TRUE(backward ? at <= last : at >= last) << "key " << k << " out of order";
          if (!equalAllowed) {
            ASSERT_NE(at, last) << "key " << k << " twice";
          }
        }
        last = at;
      }
    }
    reader.close(F::closeNormal);
    usleep(static_cast<useconds_t>(pick(0, 5000)));
  }
  stop->store(1);
  expectExitsWith0(writer, "the writer");
  EXPECT_GT(reads, 1000);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_FALSE(check.updateMarkSet);
}

}  // namespace
