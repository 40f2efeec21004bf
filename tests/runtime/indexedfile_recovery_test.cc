// Writers of an indexed pair stopped by SIGKILL between any two of their
// writes, inside page splits too: the next OPEN finds the update mark,
// builds the index anew from the data file, and every record whose
// operation returned "00" is there and reachable along every key, with
// nothing else but the effect of the one operation under way.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"
#include "ordinaryuser.h"

namespace {

using F = CobolFile;

// Long keys: 15 values to a node, so that splits and merges come every
// few operations, at every level.
KeyKind const char255{"char255", keyChar, 255, 0, 0, 399};

struct Operation {
  enum Kind { write, rewrite, remove } kind;
  long long keys[3];  // prime, unique alternate, alternate with duplicates
  std::string payload;
};

// The records by prime key, as bytes.
using State = std::map<long long, std::string>;

// Where a writer stands, in memory that outlives it.
struct Progress {
  int acknowledged;  // operations that returned "00"
};

// The writes made since the hook was set; the process kills itself at
// the one numbered stopAt.
long writesSoFar = 0;
long stopAt = 0;

void countWrite() {
  if (++writesSoFar == stopAt) kill(getpid(), SIGKILL);
}

class IndexedRecoveryTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(char255);
    mProgress = static_cast<Progress*>(
        mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    ASSERT_NE(mProgress, MAP_FAILED);
  }
  void TearDown() override {
    IndexedFile::mBeforeEachWrite = nullptr;
    munmap(mProgress, sizeof(Progress));
  }

  std::string bytesOf(Operation const& op) const { return recordBytes(kind_, op.keys, op.payload, recordSize_); }

  // A pair of 120 records, closed; its bytes are the start of every round.
  void makeBase() {
    std::mt19937 random(11);
    CobolFile file;
    openFile(file, F::openOutput);
    for (int i = 0; i < 120; ++i) {
      Operation op{Operation::write, {nextPrime(random), mNextAlternate++, i % 5}, "BASE " + std::to_string(i)};
      file.write(F::writeNormal, bytesOf(op).data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0");
      mBase[op.keys[0]] = bytesOf(op);
    }
    file.close(F::closeNormal);
    mBaseIndex = indexBytes();
    mBaseData = dataBytes();
  }

  long long nextPrime(std::mt19937& random) {
    for (;;) {
      long long prime = std::uniform_int_distribution<long long>(1, 1000000)(random);
      if (mUsedPrimes.insert(prime).second) return prime;
    }
  }

  // WRITEs of new records, REWRITEs that change both alternate keys and
  // DELETEs, each of which succeeds on the state before it.
  std::vector<Operation> workload(int count, bool writesOnly) {
    std::mt19937 random(29);
    State state = mBase;
    std::vector<Operation> ops;
    for (int i = 0; i < count; ++i) {
      int choice = writesOnly ? 0 : std::uniform_int_distribution<int>(0, 9)(random);
      Operation op;
      if (choice < 6 || state.size() < 50) {
        op = {Operation::write, {nextPrime(random), mNextAlternate++, i % 7}, "NEW " + std::to_string(i)};
      } else {
        auto it = state.begin();
        std::advance(it, std::uniform_int_distribution<size_t>(0, state.size() - 1)(random));
        Operation::Kind kind = choice < 8 ? Operation::rewrite : Operation::remove;
        op = {kind, {it->first, mNextAlternate++, (i + 3) % 7}, "CHANGED " + std::to_string(i)};
      }
      apply(state, op);
      ops.push_back(op);
    }
    return ops;
  }

  void apply(State& state, Operation const& op) const {
    if (op.kind == Operation::remove)
      state.erase(op.keys[0]);
    else
      state[op.keys[0]] = bytesOf(op);
  }

  // The statement of one operation, by prime key.
  void perform(CobolFile& file, Operation const& op) {
    std::string bytes = bytesOf(op);
    if (op.kind == Operation::write)
      file.write(F::writeNormal, bytes.data(), recordSize_);
    else if (op.kind == Operation::rewrite)
      file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind_.length);
    else
      file.remove(bytes.data(), recordSize_, keyOffset(0), kind_.length);
  }

  // Runs the operations on the pair, open I-O, counting each one that
  // returns "00" in shared memory; false at the first other status.
  bool run(std::vector<Operation> const& ops) {
    CobolFile file;
    openFile(file, F::openIO);
    if (status() != "00") return false;
    for (Operation const& op : ops) {
      perform(file, op);
      if (status() != "00") return false;
      ++mProgress->acknowledged;
    }
    file.close(F::closeNormal);
    return status() == "00";
  }

  void restoreBase() {
    dir_.write("master.index", mBaseIndex);
    dir_.write("master.data", mBaseData);
  }

  // The operations in a child that is killed at its write number stopAt
  // (0: never), or by the parent after delay microseconds (0: never).
  // Returns how many returned "00".
  int runKilled(std::vector<Operation> const& ops, long killAtWrite, useconds_t delay) {
    mProgress->acknowledged = 0;
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      writesSoFar = 0;
      stopAt = killAtWrite;
      IndexedFile::mBeforeEachWrite = countWrite;
      _exit(run(ops) ? 0 : 1);
    }
    EXPECT_GT(child, 0);
    if (delay > 0) {
      usleep(delay);
      kill(child, SIGKILL);
    }
    int waited = 0;
    EXPECT_EQ(waitpid(child, &waited, 0), child);
    EXPECT_TRUE(WIFSIGNALED(waited) && WTERMSIG(waited) == SIGKILL) << "the writer ran to its end";
    return mProgress->acknowledged;
  }

  // The primes along key k from its first value to the end.
  std::vector<long long> readAlong(CobolFile& file, int k, std::vector<std::string>& records) {
    std::vector<long long> primes;
    std::string area(static_cast<size_t>(recordSize_), '\0');
    file.start(area.data(), recordSize_, F::isFirst, keyOffset(k), kind_.length);
    if (status() == "23") return primes;
    EXPECT_EQ(outcome(), "00/0") << "START FIRST of key " << k;
    for (;;) {
      file.read(F::readNormal, area.data(), recordSize_);
      if (status() != "00") break;
      primes.push_back(primeOf(kind_, area));
      records.push_back(area);
    }
    EXPECT_EQ(outcome(), "10/1") << "reading along key " << k << " stopped";
    return primes;
  }

  // The pair holds exactly one of the states, every record reachable
  // along every key in key order; then it takes a WRITE. The OPEN reports
  // a rebuild once when the writer had begun to write (rebuilt 1), not
  // at all when it had not (0), or either way (-1).
  void expectOneOf(std::vector<State> const& states, bool openForInput, int rebuilt, std::string const& what) {
    CobolFile file;
    testing::internal::CaptureStderr();
    openFile(file, openForInput ? F::openInput : F::openIO);
    std::string said = testing::internal::GetCapturedStderr();
    ASSERT_EQ(outcome(), "00/0") << what;
    size_t reports = 0;
    std::string const report = "the index was rebuilt";
    for (size_t at = said.find(report); at != std::string::npos; at = said.find(report, at + 1)) ++reports;
    EXPECT_LE(reports, 1u) << what;
    if (rebuilt >= 0) {
      EXPECT_EQ(reports, static_cast<size_t>(rebuilt)) << what << ": " << said;
    }
    std::vector<State> seen(3);
    for (int k = 0; k < 3; ++k) {
      std::vector<std::string> records;
      std::vector<long long> primes = readAlong(file, k, records);
      for (size_t i = 0; i < primes.size(); ++i) {
        EXPECT_TRUE(seen[k].emplace(primes[i], records[i]).second) << what << ": record twice along key " << k;
        if (i > 0) {
          int order = std::memcmp(records[i - 1].data() + keyOffset(k), records[i].data() + keyOffset(k), 255);
          EXPECT_TRUE(k == 2 ? order <= 0 : order < 0) << what << ": key " << k << " out of order";
        }
      }
    }
    EXPECT_EQ(seen[1], seen[0]) << what;
    EXPECT_EQ(seen[2], seen[0]) << what;
    EXPECT_TRUE(std::find(states.begin(), states.end(), seen[0]) != states.end())
        << what << ": " << seen[0].size() << " records, expected " << states.front().size() << " or "
        << states.back().size();
    file.close(F::closeNormal);
    if (!openForInput) {
      openFile(file, F::openIO);
      Operation op{Operation::write, {2000000, 5000000, 0}, "AFTER"};
      file.write(F::writeNormal, bytesOf(op).data(), recordSize_);
      EXPECT_EQ(outcome(), "00/0") << what << ": WRITE after the recovery";
      file.close(F::closeNormal);
    }
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << what << "\n" << check.report();
    EXPECT_FALSE(check.updateMarkSet) << what;
  }

  // Every write of the operations that write index pages (splits, new
  // tag pages, held pages written together) and of the CLOSE, and writes
  // drawn at random, each in turn the one at which the writer dies.
  void killBetweenWrites(size_t cachePages) {
    size_t savedPages = IndexedFile::mCachePages;
    IndexedFile::mCachePages = cachePages;
    killAtEachPoint();
    IndexedFile::mCachePages = savedPages;
  }

  void killAtEachPoint() {
    makeBase();
    std::vector<Operation> ops = workload(150, false);
    std::vector<State> states{mBase};
    for (Operation const& op : ops) {
      states.push_back(states.back());
      apply(states.back(), op);
    }

    // A run without a kill numbers the writes of each operation and of
    // the CLOSE.
    restoreBase();
    writesSoFar = 0;
    stopAt = 0;
    IndexedFile::mBeforeEachWrite = countWrite;
    std::vector<long> firstWrite;
    long closeFirst = 0;
    {
      CobolFile file;
      openFile(file, F::openIO);
      ASSERT_EQ(outcome(), "00/0");
      for (Operation const& op : ops) {
        firstWrite.push_back(writesSoFar + 1);
        perform(file, op);
        ASSERT_EQ(outcome(), "00/0");
      }
      closeFirst = writesSoFar + 1;
      file.close(F::closeNormal);
    }
    IndexedFile::mBeforeEachWrite = nullptr;
    long totalWrites = writesSoFar;
    firstWrite.push_back(closeFirst);
    ASSERT_EQ(checkIndexedPair(name_, recordSize_).records.size(), states.back().size());

    std::vector<long> killPoints;
    int writingPages = 0;
    for (size_t i = 0; i < ops.size() && writingPages < 3; ++i) {
      if (firstWrite[i + 1] - firstWrite[i] < 4) continue;
      ++writingPages;
      for (long w = firstWrite[i]; w < firstWrite[i + 1]; ++w) killPoints.push_back(w);
    }
    ASSERT_TRUE(writingPages == 3 || totalWrites - closeFirst >= 3) << "the run writes index pages";
    for (long w = closeFirst; w <= totalWrites && w < closeFirst + 40; ++w) killPoints.push_back(w);
    std::mt19937 random(5);
    size_t wanted = killPoints.size() + 40;
    while (killPoints.size() < wanted) killPoints.push_back(std::uniform_int_distribution<long>(1, totalWrites)(random));

    for (size_t round = 0; round < killPoints.size(); ++round) {
      long at = killPoints[round];
      std::string what = "killed at write " + std::to_string(at) + " of " + std::to_string(totalWrites);
      restoreBase();
      int acknowledged = runKilled(ops, at, 0);
      // The operation under way is the one whose writes hold number at;
      // in the CLOSE, every operation returned.
      int underWay = static_cast<int>(std::upper_bound(firstWrite.begin(), firstWrite.end(), at) - firstWrite.begin()) - 1;
      ASSERT_EQ(acknowledged, underWay) << what;
      std::vector<State> possible{states[static_cast<size_t>(acknowledged)]};
      if (static_cast<size_t>(acknowledged) < ops.size()) possible.push_back(states[static_cast<size_t>(acknowledged) + 1]);
      // The first write is the mark's.
      expectOneOf(possible, round % 2 == 0, at > 1 ? 1 : 0, what);
      if (HasFailure()) return;
    }
  }

  Progress* mProgress = nullptr;
  State mBase;
  std::string mBaseIndex, mBaseData;
  std::set<long long> mUsedPrimes;
  long long mNextAlternate = 1;
};

// Pages held until CLOSE, and written every few operations through a
// cache of a few pages.
TEST_F(IndexedRecoveryTest, AWriterKilledBetweenAnyTwoWritesLosesNoAcknowledgedRecord) {
  killBetweenWrites(IndexedFile::mCachePages);
}

TEST_F(IndexedRecoveryTest, AWriterThroughATinyCacheKilledBetweenAnyTwoWritesLosesNoAcknowledgedRecord) {
  killBetweenWrites(6);
}

// The kill comes from outside at any moment, as an operator's would,
// during a long run of WRITEs.
TEST_F(IndexedRecoveryTest, AWriterKilledFromOutsideLosesNoAcknowledgedRecord) {
  makeBase();
  // Far more than the writer reaches before the kill.
  std::vector<Operation> ops = workload(20000, true);
  std::mt19937 random(17);
  for (int round = 0; round < 8; ++round) {
    restoreBase();
    useconds_t delay = std::uniform_int_distribution<useconds_t>(2000, 40000)(random);
    int acknowledged = runKilled(ops, 0, delay);
    ASSERT_LT(acknowledged, static_cast<int>(ops.size())) << "the writer ran to its end";
    State before = mBase;
    for (int i = 0; i < acknowledged; ++i) apply(before, ops[static_cast<size_t>(i)]);
    State after = before;
    apply(after, ops[static_cast<size_t>(acknowledged)]);
    expectOneOf({before, after}, round % 2 == 1, -1, "killed after " + std::to_string(delay) + " us");
    if (HasFailure()) return;
  }
}

// ---------------------------------------------------------------------
// An index closed with another state of the data file.

// An index file put back from a copy beside its data file, with both
// closed cleanly: an older index beside a data file that grew, or that
// kept its length as deleted slots were given to new records, and a
// newer index beside an older data file. OPEN I-O and OPEN INPUT build
// the index anew from the data file, once; no record is lost, none is
// there twice, and a WRITE then adds its record.
TEST_F(IndexedRecoveryTest, AnIndexClosedWithAnotherStateOfTheDataFileIsBuiltAnew) {
  makeBase();
  std::vector<Operation> grow = workload(60, true);
  State grown = mBase;
  for (Operation const& op : grow) apply(grown, op);
  // Deleted slots are given to the records written after them.
  std::vector<Operation> reuse;
  State reused = mBase;
  for (auto it = mBase.begin(); reuse.size() < 10; ++it) reuse.push_back({Operation::remove, {it->first, 0, 0}, ""});
  for (int i = 0; i < 10; ++i) reuse.push_back({Operation::write, {3000000 + i, 4000000 + i, i % 7}, "REUSED"});
  for (Operation const& op : reuse) apply(reused, op);

  struct Case {
    char const* what;
    std::vector<Operation> const& ops;
    bool olderIndex;  // else the data file is put back
    State const& expected;
  };
  Case cases[] = {{"older index, the data file grew", grow, true, grown},
                  {"older index, the data file kept its length", reuse, true, reused},
                  {"newer index, older data file", grow, false, mBase}};
  for (Case const& c : cases) {
    for (bool input : {false, true}) {
      std::string what = std::string(c.what) + (input ? ", OPEN INPUT" : ", OPEN I-O");
      restoreBase();
      ASSERT_TRUE(run(c.ops)) << what;
      if (c.olderIndex) {
        if (&c.ops == &reuse) {
          ASSERT_EQ(dataBytes().size(), mBaseData.size()) << what;
        }
        dir_.write("master.index", mBaseIndex);
      } else {
        dir_.write("master.data", mBaseData);
      }
      expectOneOf({c.expected}, input, 1, what);
      if (HasFailure()) return;
    }
  }
}

// Pairs put back from copies whose generations a count of sessions would
// not tell apart: a data file copied during a session, put back beside
// the index that session closed (the session then went on with DELETEs
// and WRITEs that reused the slots, so that the data file kept its
// length, or with WRITEs that made it grow); and a pair put back and
// written again by as many sessions as before, beside the index of the
// session written before it was put back. Each index is built anew from
// the data file: READ finds what the data file holds, and a WRITE of a
// key it holds gives "22", never a second record of it.
TEST_F(IndexedRecoveryTest, AnIndexIsTrustedOnlyBesideTheDataFileItWasClosedWith) {
  makeBase();
  // The records of the base whose slots the DELETEs free, and WRITEs of
  // as many new records, which take those slots again.
  std::vector<Operation> reuse;
  for (auto it = mBase.begin(); reuse.size() < 10; ++it) reuse.push_back({Operation::remove, {it->first, 0, 0}, ""});
  for (int i = 0; i < 10; ++i) reuse.push_back({Operation::write, {3000000 + i, 4000000 + i, i % 7}, "REUSED"});
  std::vector<Operation> before = workload(20, true);
  std::vector<Operation> grow = workload(30, true);

  struct Case {
    char const* what;
    std::vector<Operation> const& after;  // what the session does once the copy is taken
  };
  Case const copies[] = {{"the data file copied during a session, which then kept its length", reuse},
                         {"the data file copied during a session, which then made it grow", grow}};
  for (Case const& c : copies) {
    for (bool input : {false, true}) {
      std::string what = std::string(c.what) + (input ? ", OPEN INPUT" : ", OPEN I-O");
      restoreBase();
      State copied = mBase;
      std::string dataCopy;
      {
        CobolFile file;
        openFile(file, F::openIO);
        ASSERT_EQ(outcome(), "00/0") << what;
        for (Operation const& op : before) {
          perform(file, op);
          ASSERT_EQ(outcome(), "00/0") << what;
          apply(copied, op);
        }
        dataCopy = dir_.read("master.data");
        for (Operation const& op : c.after) {
          perform(file, op);
          ASSERT_EQ(outcome(), "00/0") << what;
        }
        file.close(F::closeNormal);
      }
      if (&c.after == &reuse) {
        ASSERT_EQ(dir_.read("master.data").size(), dataCopy.size()) << what;
      }
      dir_.write("master.data", dataCopy);
      expectOneOf({copied}, input, 1, what);
      // A WRITE of a record that only the copy holds.
      if (!input) {
        CobolFile file;
        openFile(file, F::openIO);
        Operation again = reuse.front();
        again.kind = Operation::write;
        again.keys[1] = 8000000;
        perform(file, again);
        EXPECT_EQ(outcome(), "22/2") << what;
        file.close(F::closeNormal);
      }
      if (HasFailure()) return;
    }
  }

  // A pair put back and written again by the same number of sessions.
  for (bool input : {false, true}) {
    std::string what = std::string("a pair put back and written again") + (input ? ", OPEN INPUT" : ", OPEN I-O");
    restoreBase();
    ASSERT_TRUE(run(before)) << what;
    std::string earlierIndex = dir_.read("master.index");
    restoreBase();
    ASSERT_TRUE(run(reuse)) << what;
    State written = mBase;
    for (Operation const& op : reuse) apply(written, op);
    dir_.write("master.index", earlierIndex);
    expectOneOf({written}, input, 1, what);
    if (HasFailure()) return;
  }
}

// OPEN OUTPUT by a second handle while the first one, which has written,
// stays open: the data file emptied gets a new generation with its first
// record, and an index put back from before the OUTPUT is built anew.
TEST_F(IndexedRecoveryTest, AnOutputBesideAWriterGivesTheDataFileANewGeneration) {
  makeBase();
  CobolFile first, second;
  openFile(first, F::openIO);
  Operation op{Operation::write, {3000000, 4000000, 1}, "FIRST"};
  perform(first, op);
  ASSERT_EQ(outcome(), "00/0");
  openFile(second, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  State written;
  for (int i = 0; i < 3; ++i) {
    Operation again{Operation::write, {5000000 + i, 6000000 + i, i}, "SECOND"};
    perform(second, again);
    ASSERT_EQ(outcome(), "00/0");
    apply(written, again);
  }
  second.close(F::closeNormal);
  first.close(F::closeNormal);
  std::string data = dataBytes();
  uint32_t generation = load32(reinterpret_cast<unsigned char const*>(data.data()));
  EXPECT_NE(generation, 0u);
  EXPECT_EQ(load32(reinterpret_cast<unsigned char const*>(indexBytes().data()) + dataGenerationOffset), generation);
  dir_.write("master.index", mBaseIndex);
  expectOneOf({written}, false, 1, "the index from before the OUTPUT");
}

// A pair from before the data file's generation was kept (0 in the
// index, no generation in the data file), or with only one of the two
// known, opens as before, without a rebuild; its next CLOSE after a
// write notes the generation on both sides.
TEST_F(IndexedRecoveryTest, APairWithoutTheGenerationOpensAsBefore) {
  makeBase();
  std::string oldIndex = mBaseIndex;
  std::string oldData = mBaseData;
  store32(reinterpret_cast<unsigned char*>(oldIndex.data()) + dataGenerationOffset, 0);
  store32(reinterpret_cast<unsigned char*>(oldData.data()), 0);
  struct Case {
    char const* what;
    std::string const& index;
    std::string const& data;
  };
  Case cases[] = {{"neither known", oldIndex, oldData},
                  {"the index's not known", oldIndex, mBaseData},
                  {"the data file's not known", mBaseIndex, oldData}};
  for (Case const& c : cases) {
    dir_.write("master.index", c.index);
    dir_.write("master.data", c.data);
    expectOneOf({mBase}, true, 0, c.what);
    dir_.write("master.index", c.index);
    dir_.write("master.data", c.data);
    expectOneOf({mBase}, false, 0, c.what);
    std::string index = dir_.read("master.index"), data = dir_.read("master.data");
    uint32_t described = load32(reinterpret_cast<unsigned char const*>(index.data()) + dataGenerationOffset);
    EXPECT_NE(described, 0u) << c.what;
    EXPECT_EQ(described, load32(reinterpret_cast<unsigned char const*>(data.data()))) << c.what;
    if (HasFailure()) return;
  }
}

// ---------------------------------------------------------------------
// When the index is not built anew.

// A pair left with its mark set, as a killed writer leaves it, whose
// data file is then changed by test.
class MarkedPairTest : public IndexedRecoveryTest {
 protected:
  void SetUp() override {
    IndexedRecoveryTest::SetUp();
    makeBase();
    std::string index = indexBytes();
    store32(reinterpret_cast<unsigned char*>(index.data()) + updateMarkOffset, 1);
    dir_.write("master.index", index);
  }

  uint32_t slotWord(std::string const& data, unsigned n) const {
    return load32(reinterpret_cast<unsigned char const*>(data.data()) + n * (recordSize_ + 4));
  }
  void setSlotWord(std::string& data, unsigned n, uint32_t word) const {
    store32(reinterpret_cast<unsigned char*>(data.data()) + n * (recordSize_ + 4), word);
  }

  // OPEN in every mode but OUTPUT gives the outcome and changes no byte.
  void expectRefused(std::string const& expected, std::string const& what) {
    std::string index = indexBytes(), data = dataBytes();
    for (int mode : {F::openInput, F::openIO, F::openExtend}) {
      CobolFile file;
      testing::internal::CaptureStderr();
      openFile(file, mode);
      std::string said = testing::internal::GetCapturedStderr();
      EXPECT_EQ(outcome(), expected) << what << ", mode " << mode;
      EXPECT_EQ(said.find("rebuilt"), std::string::npos) << what;
      EXPECT_TRUE(indexBytes() == index && dataBytes() == data) << what << ", mode " << mode;
    }
  }
};

TEST_F(MarkedPairTest, ADataFileNoWriterCanHaveLeftGivesThirtyAndStaysAsItIs) {
  std::string data = dataBytes();
  struct Case {
    char const* what;
    std::function<void(std::string&)> damage;
  };
  std::vector<Case> cases = {
      {"a slot longer than the record", [&](std::string& d) { setSlotWord(d, 7, (recordSize_ + 1) << 1 | 1); }},
      {"a unique key's value twice",
       [&](std::string& d) {
         size_t slot = static_cast<size_t>(recordSize_) + 4;
         std::copy_n(d.begin() + 3 * slot + 4, 2 * 255, d.begin() + 9 * slot + 4);
       }},
      {"fewer slots than the header has handed out", [&](std::string& d) { d.resize(d.size() - 2 * (recordSize_ + 4)); }},
  };
  for (Case const& c : cases) {
    std::string damaged = data;
    c.damage(damaged);
    dir_.write("master.data", damaged);
    expectRefused("30/8", c.what);
  }
}

TEST_F(MarkedPairTest, AProgramOfAnotherRecordSizeGetsThirtyNineAndChangesNothing) {
  recordSize_ += 4;
  expectRefused("39/8", "record size " + std::to_string(recordSize_));
}

// A writer at work has the mark set: readers, of this process or of
// another, come in without a rebuild and read what it wrote.
TEST_F(MarkedPairTest, AWriterAtWorkKeepsItsMarkAndReadersComeIn) {
  std::string index = indexBytes();
  store32(reinterpret_cast<unsigned char*>(index.data()) + updateMarkOffset, 0);
  dir_.write("master.index", index);
  CobolFile writer;
  openFile(writer, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  Operation op{Operation::write, {3000000, 6000000, 1}, "WHILE OPEN"};
  perform(writer, op);
  ASSERT_EQ(outcome(), "00/0");
  ASSERT_TRUE(checkIndexedPair(name_, recordSize_).updateMarkSet);
  State expected = mBase;
  apply(expected, op);

  // True when a reader opens without a rebuild and finds the record.
  auto readerComesIn = [&] {
    testing::internal::CaptureStderr();
    CobolFile reader;
    openFile(reader, F::openInput);
    bool fine = status() == "00";
    std::vector<std::string> records;
    std::vector<long long> primes = readAlong(reader, 0, records);
    reader.close(F::closeNormal);
    std::string said = testing::internal::GetCapturedStderr();
    return fine && said.empty() && primes.size() == expected.size() &&
           std::count(primes.begin(), primes.end(), op.keys[0]) == 1;
  };
  EXPECT_TRUE(readerComesIn()) << "a reader of the same process";
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) _exit(readerComesIn() ? 0 : 1);
  int waited = 0;
  ASSERT_EQ(waitpid(child, &waited, 0), child);
  EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0) << "a reader of another process";
  EXPECT_TRUE(checkIndexedPair(name_, recordSize_).updateMarkSet);
  writer.close(F::closeNormal);
  EXPECT_FALSE(checkIndexedPair(name_, recordSize_).updateMarkSet);
}

// Only a program that may write the files builds the index anew.
TEST_F(MarkedPairTest, OpenInputThatMayNotWriteTheFilesGivesThirtySeven) {
  chmod((name_ + ".index").c_str(), 0444);
  chmod((name_ + ".data").c_str(), 0444);
  chmod(dir_.path.c_str(), 0755);
  std::string index = indexBytes(), data = dataBytes();
  std::optional<std::string> seen = asOrdinaryUser([&] {
    std::string outcomes;
    for (int mode : {F::openInput, F::openIO, F::openExtend}) {
      CobolFile file;
      testing::internal::CaptureStderr();
      openFile(file, mode);
      std::string said = testing::internal::GetCapturedStderr();
      outcomes += outcome() + (said.find("rebuilt") != std::string::npos ? " rebuilt" : "") + "\n";
    }
    return outcomes;
  });
  ASSERT_TRUE(seen) << "the child without the superuser's rights did not report";
  EXPECT_EQ(*seen, "37/8\n37/8\n37/8\n") << "OPEN INPUT, I-O and EXTEND";
  EXPECT_TRUE(indexBytes() == index && dataBytes() == data);
}

// ---------------------------------------------------------------------
// What a writer writes when.

// A writer alone with the pair writes one slot per statement and holds
// the index pages; with another handle of the pair open in the process
// each statement writes its pages too, and the other handle sees them.
TEST_F(IndexedRecoveryTest, AWriterAloneWritesItsSlotPerStatementAndItsPagesAtClose) {
  makeBase();
  std::vector<Operation> ops = workload(200, false);
  writesSoFar = 0;
  stopAt = 0;
  IndexedFile::mBeforeEachWrite = countWrite;
  CobolFile file;
  openFile(file, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  long before = writesSoFar;
  for (size_t i = 0; i < 100; ++i) {
    perform(file, ops[i]);
    ASSERT_EQ(outcome(), "00/0");
  }
  // The mark, the data file's new generation, then one slot each.
  EXPECT_EQ(writesSoFar - before, 102);
  std::string indexBefore = dir_.read("master.index");

  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_NE(dir_.read("master.index"), indexBefore) << "the held pages were written at the OPEN";
  State state = mBase;
  for (size_t i = 0; i < 200; ++i) {
    apply(state, ops[i]);
    if (i < 100) continue;
    long start = writesSoFar;
    perform(file, ops[i]);
    ASSERT_EQ(outcome(), "00/0");
    EXPECT_GE(writesSoFar - start, 2) << "slot and pages";
    // The reader finds the record as it now is.
    std::string area = bytesOf(ops[i]);
    reader.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
    if (ops[i].kind == Operation::remove) {
      EXPECT_EQ(outcome(), "23/2");
    } else {
      EXPECT_EQ(outcome(), "00/0");
      EXPECT_EQ(area, state.at(ops[i].keys[0]));
    }
  }
  reader.close(F::closeNormal);
  file.close(F::closeNormal);
  IndexedFile::mBeforeEachWrite = nullptr;
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.records.size(), state.size());
  EXPECT_FALSE(check.updateMarkSet);
}

}  // namespace
