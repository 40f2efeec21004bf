// Indexed files on a full device and on damaged pairs: a failed write
// leaves the files as they were, and a damaged pair gives a status, never
// a crash, a read outside a buffer or an endless loop.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstring>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

KeyKind const char10{"char10", keyChar, 10, 0, 0, 1999};

uint32_t wordAt(std::string const& bytes, size_t offset) {
  return load32(reinterpret_cast<unsigned char const*>(bytes.data()) + offset);
}
void setWord(std::string& bytes, size_t offset, uint32_t value) {
  store32(reinterpret_cast<unsigned char*>(bytes.data()) + offset, value);
}

// The 4 KB page at offset set to zeros.
void zeroPage(std::string& bytes, uint32_t offset) {
  std::fill(bytes.begin() + offset, bytes.begin() + offset + 4096, '\0');
}

// Lowers the largest file size the process may write; writing beyond it
// fails with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &mSaved);
    rlimit lowered = mSaved;
    lowered.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &mSaved); }

 private:
  rlimit mSaved;
};

class IndexedFaultTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(char10);
  }

  std::string record(long long prime, long long alternate, long long duplicate) {
    long long keys[3] = {prime, alternate, duplicate};
    return recordBytes(kind_, keys, "PAYLOAD", recordSize_);
  }

  // 400 records (two-level trees), then every fifth one deleted, so that
  // free slots, free tags and merged pages exist.
  void buildPair() {
    CobolFile file;
    openFile(file, F::openOutput);
    for (int n = 1; n <= 400; ++n) {
      std::string r = record(n, 1000 + n, n % 7);
      file.write(F::writeNormal, r.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0");
    }
    file.close(F::closeNormal);
    openFile(file, F::openIO);
    for (int n = 5; n <= 400; n += 5) {
      std::string key = encodeKey(kind_, n);
      file.remove(key.data(), 10, 0, 10);
      ASSERT_EQ(outcome(), "00/0");
    }
    file.close(F::closeNormal);
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    ASSERT_TRUE(check.sound()) << check.report();
  }

  // The tags of key k's chain, first to last.
  std::vector<uint32_t> chainTags(std::string const& index, int k) {
    std::vector<uint32_t> tags;
    uint32_t anchor = wordAt(index, 92 + 4 * k);
    for (uint32_t tag = wordAt(index, anchor + 4); tag != 0 && tags.size() < 1000; tag = wordAt(index, tag + 4))
      tags.insert(tags.begin(), tag);
    return tags;
  }

  // Runs every kind of operation on the pair and returns each status.
  std::vector<std::string> exercise() {
    std::vector<std::string> statuses;
    auto note = [&] { statuses.push_back(status()); };
    CobolFile file;
    openFile(file, F::openIO);
    note();
    if (status()[0] != '0') return statuses;
    std::string area(recordSize_, ' ');
    for (int i = 0; i < 500; ++i) {
      file.read(F::readNormal, area.data(), recordSize_);
      note();
      if (status() != "00") break;
    }
    for (int i = 0; i < 3; ++i) {
      file.read(F::readPrevious, area.data(), recordSize_);
      note();
    }
    for (int n : {1, 2, 3, 199, 200, 398, 399}) {
      std::string key = encodeKey(kind_, n);
      file.read(F::readNormal, key.data(), 10, 0, 10);
      note();
      std::string alternate = record(0, 1000 + n, 0);
      file.start(alternate.data(), recordSize_, F::isGreaterEqual, 10, 10);
      note();
      file.read(F::readPrevious, area.data(), recordSize_);
      note();
      std::string duplicate = record(0, 0, n % 7);
      file.start(duplicate.data(), recordSize_, F::isLessThan, 20, 10);
      note();
    }
    for (int n = 5001; n <= 5060; ++n) {
      std::string r = record(n, 1000 + n, n % 7);
      file.write(F::writeNormal, r.data(), recordSize_);
      note();
    }
    for (int n : {1, 2, 3, 7, 11, 199, 398, 399}) {
      std::string r = record(n, 3000 + n, (n + 1) % 7);
      file.rewrite(F::writeNormal, r.data(), recordSize_, 0, 10);
      note();
    }
    for (int n : {4, 6, 8, 9, 12, 13, 14, 150, 151, 152, 153, 154, 156, 397}) {
      std::string key = encodeKey(kind_, n);
      file.remove(key.data(), 10, 0, 10);
      note();
    }
    file.close(F::closeNormal);
    return statuses;
  }
};

// ---------------------------------------------------------------------
// A device that is full.

// A writer that works through to the file, as another handle of the pair
// is open in the process, writes its pages before each statement returns.
TEST_F(IndexedFaultTest, APageThatCannotBeWrittenGivesThirtyAndChangesNothing) {
  CobolFile file;
  openFile(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  std::string last = "00/0";
  std::string indexBefore, dataBefore, r;
  {
    FileSizeLimit limit(73728);
    for (int n = 1; n <= 200 && last == "00/0"; ++n) {
      indexBefore = indexBytes();
      dataBefore = dataBytes();
      r = record(n, 1000 + n, 0);
      file.write(F::writeNormal, r.data(), recordSize_);
      last = outcome();
    }
  }
  EXPECT_EQ(last, "30/8") << "a new tag page lies beyond the limit";
  EXPECT_TRUE(indexBytes() == indexBefore);
  EXPECT_TRUE(dataBytes() == dataBefore);
  file.write(F::writeNormal, r.data(), recordSize_);
  EXPECT_EQ(outcome(), "00/0") << "the same WRITE once there is room";
  reader.close(F::closeNormal);
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
}

// A writer alone with the pair holds its pages: the CLOSE that cannot
// write them reports 30 and leaves the mark set, and the next OPEN builds
// the index of every record from the data file.
TEST_F(IndexedFaultTest, HeldPagesThatCannotBeWrittenGiveThirtyAtCloseAndLoseNoRecord) {
  CobolFile file;
  openFile(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  int const count = 400;
  {
    FileSizeLimit limit(73728);
    for (int n = 1; n <= count; ++n) {
      std::string r = record(n, 1000 + n, 0);
      file.write(F::writeNormal, r.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0") << n;
    }
    file.close(F::closeNormal);
    EXPECT_EQ(outcome(), "30/8");
  }
  EXPECT_TRUE(checkIndexedPair(name_, recordSize_).updateMarkSet);
  testing::internal::CaptureStderr();
  openFile(file, F::openInput);
  std::string said = testing::internal::GetCapturedStderr();
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_NE(said.find("the index was rebuilt"), std::string::npos) << said;
  for (int n = 1; n <= count; ++n) {
    std::string area = record(n, 0, 0);
    file.read(F::readNormal, area.data(), recordSize_, 0, static_cast<unsigned>(kind_.length));
    ASSERT_EQ(outcome(), "00/0") << n;
    EXPECT_EQ(area, record(n, 1000 + n, 0)) << n;
  }
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_FALSE(check.updateMarkSet);
}

TEST_F(IndexedFaultTest, ADataSlotThatCannotBeWrittenUndoesTheWrite) {
  keys_.count = 1;
  recordSize_ = 8000;
  CobolFile file;
  openFile(file, F::openOutput);
  for (int n = 1; n <= 10; ++n) {
    std::string r = encodeKey(kind_, n) + std::string(7990, 'r');
    file.write(F::writeNormal, r.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0");
  }
  std::string indexBefore = indexBytes();
  std::string dataBefore = dataBytes();
  ASSERT_GT(dataBefore.size(), indexBefore.size());
  std::string r = encodeKey(kind_, 11) + std::string(7990, 'r');
  for (rlim_t extra : {0, 100}) {
    {
      FileSizeLimit limit(dataBefore.size() + extra);
      file.write(F::writeNormal, r.data(), recordSize_);
    }
    EXPECT_EQ(outcome(), "30/8") << "limit " << extra << " bytes beyond the data";
    EXPECT_TRUE(indexBytes() == indexBefore);
    EXPECT_TRUE(dataBytes() == dataBefore) << "a partly written slot is cut off again";
  }
  file.write(F::writeNormal, r.data(), recordSize_);
  EXPECT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.records.size(), 11u);
}

// The first write of an empty data file gives it its generation before
// the first slot: when either cannot be written, the data file is empty
// again, and the next WRITE gives it a generation, which CLOSE notes in
// the index.
TEST_F(IndexedFaultTest, AFailedFirstWriteLeavesTheDataFileEmpty) {
  rlim_t slot = static_cast<rlim_t>(recordSize_) + 4;
  for (rlim_t limit : {slot - 1, slot, slot + 10}) {
    CobolFile file;
    openFile(file, F::openOutput);
    ASSERT_EQ(outcome(), "00/0");
    std::string r = record(1, 1001, 0);
    {
      FileSizeLimit lowered(limit);
      file.write(F::writeNormal, r.data(), recordSize_);
    }
    EXPECT_EQ(outcome(), "30/8") << "limit " << limit;
    EXPECT_EQ(dataBytes().size(), 0u) << "limit " << limit;
    file.write(F::writeNormal, r.data(), recordSize_);
    EXPECT_EQ(outcome(), "00/0") << "limit " << limit;
    file.close(F::closeNormal);
    std::string data = dataBytes();
    ASSERT_EQ(data.size(), 2 * slot);
    EXPECT_NE(wordAt(data, 0), 0u) << "limit " << limit;
    EXPECT_EQ(wordAt(indexBytes(), dataGenerationOffset), wordAt(data, 0)) << "limit " << limit;
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << check.report();
  }
}

TEST_F(IndexedFaultTest, AFailedDataWriteUndoesPageSplitsAndNewTagPages) {
  keys_.count = 1;
  recordSize_ = 500;
  CobolFile file;
  openFile(file, F::openOutput);
  uint32_t grownAt = 0;
  for (int n = 1; n <= 360; ++n) {
    std::string r = encodeKey(kind_, n) + std::string(490, 'r');
    if (n > 150) {
      std::string indexBefore = indexBytes();
      std::string dataBefore = dataBytes();
      {
        FileSizeLimit limit(dataBefore.size());
        file.write(F::writeNormal, r.data(), recordSize_);
      }
      ASSERT_EQ(outcome(), "30/8") << n;
      ASSERT_TRUE(indexBytes() == indexBefore) << n;
      ASSERT_TRUE(dataBytes() == dataBefore) << n;
    }
    uint32_t before = static_cast<uint32_t>(indexBytes().size());
    file.write(F::writeNormal, r.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0") << n;
    if (n > 150 && indexBytes().size() > before) ++grownAt;
  }
  EXPECT_GE(grownAt, 2u) << "a split and a new tag page happened under the limit";
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
}

TEST_F(IndexedFaultTest, AShortSlotReadIsAnErrorAndChangesNothing) {
  CobolFile file;
  openFile(file, F::openOutput);
  for (int n = 1; n <= 5; ++n) {
    std::string r = record(n, 1000 + n, n % 2);
    file.write(F::writeNormal, r.data(), recordSize_);
  }
  file.close(F::closeNormal);
  openFile(file, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  // The data file loses its last slot while the file is open.
  std::string data = dataBytes();
  dir_.write("master.data", data.substr(0, data.size() - 10));
  std::string indexBefore = indexBytes();
  std::string area(recordSize_, '#');
  std::string key = encodeKey(kind_, 5);
  std::memcpy(area.data(), key.data(), key.size());
  file.read(F::readNormal, area.data(), recordSize_, 0, 10);
  EXPECT_EQ(outcome(), "30/8");
  EXPECT_EQ(area.substr(10), std::string(recordSize_ - 10, '#')) << "no stale record delivered";
  file.remove(key.data(), 10, 0, 10);
  EXPECT_EQ(outcome(), "30/8");
  std::string r = record(5, 2005, 0);
  file.rewrite(F::writeNormal, r.data(), recordSize_, 0, 10);
  EXPECT_EQ(outcome(), "30/8");
  EXPECT_TRUE(indexBytes() == indexBefore);
  EXPECT_TRUE(dataBytes() == data.substr(0, data.size() - 10));
  file.close(F::closeNormal);
}

// ---------------------------------------------------------------------
// Damaged pairs.

TEST_F(IndexedFaultTest, DamagedPairsGiveStatusesOnly) {
  buildPair();
  std::string index = indexBytes();
  std::string data = dataBytes();
  uint32_t root0 = wordAt(index, 28);
  uint32_t root1 = wordAt(index, 32);
  ASSERT_EQ(index[root0], 1) << "two-level prime key tree";
  uint32_t leaf = wordAt(index, root0 + 4);
  std::vector<uint32_t> primeTags = chainTags(index, 0);
  std::vector<uint32_t> dupTags = chainTags(index, 2);
  ASSERT_EQ(primeTags.size(), 320u);
  uint32_t freeTag = wordAt(index, 24);
  uint32_t freeRecord = wordAt(index, 12);
  ASSERT_NE(freeTag, 0u);
  ASSERT_NE(freeRecord, 0u);
  int slot = recordSize_ + 4;

  struct Case {
    char const* what;
    std::function<void(std::string& index, std::string& data)> damage;
  };
  std::vector<Case> cases = {
      {"key count 17", [](std::string& i, std::string&) { setWord(i, 156, 17); }},
      {"key length 0", [](std::string& i, std::string&) { setWord(i, 164, 0); }},
      {"key row beyond the record", [](std::string& i, std::string&) { setWord(i, 180, 100); }},
      {"unknown key type", [](std::string& i, std::string&) { setWord(i, 168, 9); }},
      {"duplicates byte 2", [](std::string& i, std::string&) { i[176] = 2; }},
      {"next page offset off the grid", [](std::string& i, std::string&) { setWord(i, 20, wordAt(i, 20) + 1); }},
      {"next page offset too small", [](std::string& i, std::string&) { setWord(i, 20, 4096); }},
      {"root at the header", [](std::string& i, std::string&) { setWord(i, 28, 0); }},
      {"root beyond the end", [](std::string& i, std::string&) { setWord(i, 32, wordAt(i, 20)); }},
      {"free page head off the grid", [](std::string& i, std::string&) { setWord(i, 16, 4097); }},
      {"free page head at a node", [=](std::string& i, std::string&) { setWord(i, 16, root1); }},
      {"free tag head off the grid", [=](std::string& i, std::string&) { setWord(i, 24, freeTag + 1); }},
      {"free tag list loops", [=](std::string& i, std::string&) { setWord(i, freeTag, freeTag); }},
      {"free tag list reaches a live tag", [=](std::string& i, std::string&) { setWord(i, freeTag, primeTags[3]); }},
      {"free tag head at an anchor", [](std::string& i, std::string&) { setWord(i, 24, wordAt(i, 92 + 8)); }},
      {"free record head beyond the counter", [](std::string& i, std::string&) { setWord(i, 12, wordAt(i, 8) + 1); }},
      {"free record head at a live slot", [](std::string& i, std::string&) { setWord(i, 12, 3); }},
      {"free record list loops", [=](std::string&, std::string& d) { setWord(d, freeRecord * slot, freeRecord << 1); }},
      {"record counter negative", [](std::string& i, std::string&) { setWord(i, 8, 0xFFFFFFFF); }},
      {"node count huge", [=](std::string& i, std::string&) { setWord(i, leaf, 0xFFFF0000); }},
      {"node level wrong", [=](std::string& i, std::string&) { i[leaf] = 5; }},
      {"root level huge", [=](std::string& i, std::string&) { i[root0 + 1] = 1; }},
      {"child off the grid", [=](std::string& i, std::string&) { setWord(i, root0 + 8, wordAt(i, root0 + 8) + 4); }},
      {"child is its parent", [=](std::string& i, std::string&) { setWord(i, root0 + 4, root0); }},
      {"slot tag off the grid", [=](std::string& i, std::string&) { setWord(i, leaf + 12, 4100); }},
      {"chain next loops", [=](std::string& i, std::string&) { setWord(i, primeTags[10], primeTags[10]); }},
      {"chain previous loops", [=](std::string& i, std::string&) { setWord(i, primeTags[10] + 4, primeTags[10]); }},
      {"chain goes back", [=](std::string& i, std::string&) { setWord(i, primeTags[200], primeTags[2]); }},
      {"tag record number huge", [=](std::string& i, std::string&) { setWord(i, primeTags[5] + 8, 0x7FFFFFFF); }},
      {"tag names a free slot", [=](std::string& i, std::string&) { setWord(i, primeTags[5] + 8, freeRecord); }},
      {"duplicate run loops",
       [=](std::string& i, std::string&) {
         for (size_t t = 1; t < dupTags.size(); ++t) setWord(i, dupTags[t], dupTags[t - 1]);
       }},
      {"slot length huge", [=](std::string&, std::string& d) { setWord(d, 2 * slot, 0xFFFFFFFF); }},
      {"slot freed under its tags", [=](std::string&, std::string& d) { setWord(d, 3 * slot, 0); }},
      {"data cut inside a slot", [=](std::string&, std::string& d) { d.resize(d.size() - 7); }},
      {"data cut to fewer slots", [=](std::string&, std::string& d) { d.resize(d.size() - 3 * slot); }},
      {"index cut to 17 pages", [](std::string& i, std::string&) { i.resize(17 * 4096); }},
      {"index cut to 2 pages", [](std::string& i, std::string&) { i.resize(2 * 4096); }},
      {"leaf page zeroed", [=](std::string& i, std::string&) { zeroPage(i, leaf); }},
      {"root page zeroed", [=](std::string& i, std::string&) { zeroPage(i, root0); }},
      {"tag page zeroed",
       [=](std::string& i, std::string&) { zeroPage(i, primeTags[100] - primeTags[100] % 4096); }},
  };
  std::set<std::string> allowed = {"00", "10", "23", "30", "35", "39", "46"};
  for (Case const& c : cases) {
    std::string damagedIndex = index, damagedData = data;
    c.damage(damagedIndex, damagedData);
    dir_.write("master.index", damagedIndex);
    dir_.write("master.data", damagedData);
    std::vector<std::string> statuses = exercise();
    bool reported = false;
    for (std::string const& s : statuses) {
      EXPECT_TRUE(allowed.count(s)) << c.what << ": status " << s;
      if (s == "30" || s == "39") reported = true;
    }
    EXPECT_TRUE(reported) << c.what << ": the damage went unnoticed";
  }
}

// A node page set to zeros reads as an empty leaf, which only a root of
// an empty tree can be: every statement that meets it reports "30".
// READ by key never answers "23" for a record that READ NEXT returns,
// and WRITE never adds a key of a record that is there.
TEST_F(IndexedFaultTest, AZeroedNodePageIsDamageAndNeverLetsAKeyInTwice) {
  buildPair();
  std::string index = indexBytes();
  std::string data = dataBytes();
  uint32_t root0 = wordAt(index, 28);
  uint32_t root1 = wordAt(index, 32);
  ASSERT_EQ(index[root0], 1) << "two-level prime key tree";
  ASSERT_EQ(index[root1], 1) << "two-level alternate key tree";
  struct Case {
    char const* what;
    uint32_t page;
  };
  Case cases[] = {{"prime key leaf", wordAt(index, root0 + 4)},
                  {"prime key root", root0},
                  {"alternate key leaf", wordAt(index, root1 + 4)}};
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damagedIndex = index;
    zeroPage(damagedIndex, c.page);
    dir_.write("master.index", damagedIndex);
    dir_.write("master.data", data);

    CobolFile file;
    openFile(file, F::openIO);
    ASSERT_EQ(outcome(), "00/0");
    std::string area(recordSize_, ' ');
    int reported = 0;
    for (int n = 1; n <= 400; ++n) {
      if (n % 5 == 0) continue;
      std::string key = encodeKey(kind_, n);
      file.read(F::readNormal, key.data(), 10, 0, 10);
      EXPECT_TRUE(status() == "00" || status() == "30") << n << ": " << status();
      if (status() == "30") ++reported;
      std::string alternate = record(0, 1000 + n, 0);
      file.read(F::readNormal, alternate.data(), recordSize_, 10, 10);
      EXPECT_TRUE(status() == "00" || status() == "30") << n << ": " << status();
      if (status() == "30") ++reported;
      // The same prime key, and a new prime key with the same alternate
      // value (a key without duplicates).
      std::string again = record(n, 2000 + n, 1);
      file.write(F::writeNormal, again.data(), recordSize_);
      EXPECT_TRUE(status() == "22" || status() == "30") << n << ": " << status();
      std::string alternateAgain = record(3000 + n, 1000 + n, 1);
      file.write(F::writeNormal, alternateAgain.data(), recordSize_);
      EXPECT_TRUE(status() == "22" || status() == "30") << n << ": " << status();
    }
    EXPECT_GT(reported, 0) << "the damage went unnoticed";
    file.close(F::closeNormal);

    // No record was added. Read back in prime key order, the file holds
    // each record once, or the READ that meets the damage says so.
    EXPECT_EQ(dataBytes(), data);
    openFile(file, F::openInput);
    ASSERT_EQ(outcome(), "00/0");
    std::set<long long> primes;
    for (;;) {
      file.read(F::readNormal, area.data(), recordSize_);
      if (status() != "00") break;
      long long prime = decodeKey(kind_, reinterpret_cast<unsigned char const*>(area.data()));
      EXPECT_TRUE(primes.insert(prime).second) << "prime key " << prime << " twice";
      EXPECT_NE(prime % 5, 0) << prime;
    }
    if (status() == "10")
      EXPECT_EQ(primes.size(), 320u);
    else
      EXPECT_EQ(status(), "30");
    file.close(F::closeNormal);
  }
}

// Two tags of a chain that name each other both ways pass every check of
// a single step; only the length of the run shows the circle.
TEST_F(IndexedFaultTest, AChainThatRunsInACircleEndsReadingWithThirty) {
  buildPair();
  std::string index = indexBytes();
  std::vector<uint32_t> primeTags = chainTags(index, 0);
  uint32_t first = primeTags[10], second = primeTags[11];
  setWord(index, second, first);
  setWord(index, first + 4, second);
  dir_.write("master.index", index);
  std::string area(recordSize_, ' ');
  std::string secondKey = encodeKey(kind_, wordAt(index, second + 8));

  for (bool previous : {false, true}) {
    CobolFile file;
    openFile(file, F::openInput);
    ASSERT_EQ(status(), "00");
    // Backwards the circle is entered from its second tag.
    if (previous) file.start(secondKey.data(), 10, F::isEqual, 0, 10);
    int reads = 0;
    do {
      file.read(previous ? F::readPrevious : F::readNormal, area.data(), recordSize_);
    } while (status() == "00" && ++reads <= 401);
    EXPECT_EQ(outcome(), "30/8") << (previous ? "READ PREVIOUS" : "READ NEXT");
    EXPECT_LE(reads, 400);
    file.close(F::closeNormal);
  }
}

// The same within a run of equal values of a key with duplicates, where
// the order of the values cannot show the circle, read forward with a
// REWRITE of the record read between the READs: the statements between
// them that add no entry to the key followed do not start a new run.
TEST_F(IndexedFaultTest, ACircleAmongDuplicatesEndsReadingWithThirtyAlsoWithUpdatesBetween) {
  buildPair();
  std::string index = indexBytes();
  std::vector<uint32_t> dupTags = chainTags(index, 2);
  // The run of value 3: records 3, 10, 17, ...; its second entry leads
  // back to its first.
  std::vector<uint32_t> run;
  for (uint32_t tag : dupTags)
    if (wordAt(index, tag + 8) % 7 == 3 && wordAt(index, tag + 8) % 5 != 0) run.push_back(tag);
  ASSERT_GE(run.size(), 3u);
  setWord(index, run[1], run[0]);
  setWord(index, run[0] + 4, run[1]);
  dir_.write("master.index", index);

  for (bool rewrites : {false, true}) {
    CobolFile file;
    openFile(file, F::openIO);
    ASSERT_EQ(status(), "00");
    std::string duplicate = record(0, 0, 3);
    file.start(duplicate.data(), recordSize_, F::isEqual, 20, 10);
    ASSERT_EQ(outcome(), "00/0");
    std::string area(recordSize_, ' ');
    int reads = 0;
    for (;;) {
      file.read(F::readNormal, area.data(), recordSize_);
      if (status() != "00" || ++reads > 401) break;
      if (rewrites) {
        area.replace(30, 7, "CHANGED");
        file.rewrite(F::writeNormal, area.data(), recordSize_);
        ASSERT_EQ(outcome(), "00/0") << "REWRITE after READ " << reads;
      }
    }
    EXPECT_EQ(outcome(), "30/8") << (rewrites ? "with REWRITE between" : "READ NEXT alone");
    EXPECT_LE(reads, 400);
    file.close(F::closeNormal);
  }
}

// The bound on a run must not stop sound reading: turning back and forth
// reads records again (the second and first, turn after turn), and a
// record deleted and another written during a run start a new one.
TEST_F(IndexedFaultTest, ReadingBackAndForthOrUpdatingBetweenReadsIsNotACircle) {
  buildPair();
  std::string area(recordSize_, ' ');
  CobolFile file;
  openFile(file, F::openIO);
  file.read(F::readNormal, area.data(), recordSize_);
  ASSERT_EQ(outcome(), "00/0");
  for (int i = 0; i < 1000; ++i) {
    file.read(i % 2 ? F::readPrevious : F::readNormal, area.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0") << "READ " << i;
  }
  std::string key = encodeKey(kind_, 1);
  file.start(key.data(), 10, F::isEqual, 0, 10);
  int reads = 0;
  for (long long n = 2; n <= 400; ++n) {
    file.read(F::readNormal, area.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0") << "READ " << reads;
    ++reads;
    // Each record read is deleted and one with a key beyond the end
    // written in its place, so the run outlives the record counter.
    file.remove();
    ASSERT_EQ(outcome(), "00/0");
    std::string r = record(1000 + n, 5000 + n, n % 7);
    file.write(F::writeNormal, r.data(), recordSize_);
    ASSERT_EQ(outcome(), "00/0");
  }
  while (reads < 500) {
    file.read(F::readNormal, area.data(), recordSize_);
    if (status() != "00") break;
    ++reads;
  }
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(reads, 500);
  // A READ by key and a START each begin a new run: reading on to the
  // end after each, again and again, passes more entries than there are
  // records, and is no circle.
  std::string written = encodeKey(kind_, 1081);
  for (int round = 0; round < 4; ++round) {
    if (round % 2 == 0)
      file.read(F::readNormal, written.data(), 10, 0, 10);
    else
      file.start(written.data(), 10, F::isEqual, 0, 10);
    ASSERT_EQ(outcome(), "00/0") << "round " << round;
    int count = 0;
    do {
      file.read(F::readNormal, area.data(), recordSize_);
    } while (status() == "00" && ++count < 1000);
    EXPECT_EQ(outcome(), "10/1") << "round " << round << " after " << count << " records";
  }
  file.close(F::closeNormal);
}

// A data slot changed on disk while the index stayed as it was, in a
// pair closed cleanly: the record lacks the value of the key whose entry
// leads to it. Every READ that reaches it through that key gives "30";
// through a key whose value it still carries it is delivered. No record
// comes with "00" along a key whose value it lacks, nor out of order.
TEST_F(IndexedFaultTest, ARecordWhoseKeyChangedOnDiskIsDamage) {
  // Prime keys 10 to 200, unique alternate keys 1010 to 1200, and values
  // 0 to 2 of the key with duplicates; record 20, the first of value 2,
  // is the one changed.
  constexpr int count = 20;
  auto original = [&](int n) { return record(10 * n, 1000 + 10 * n, n % 3); };
  {
    CobolFile file;
    openFile(file, F::openOutput);
    for (int n = 1; n <= count; ++n) file.write(F::writeNormal, original(n).data(), recordSize_);
    file.close(F::closeNormal);
    ASSERT_EQ(outcome(), "00/0");
  }
  std::string index = indexBytes();
  std::string data = dataBytes();
  constexpr int changed = 2;  // in slot 2
  struct Case {
    char const* what;
    int key;
    long long value;
  };
  Case const cases[] = {
      {"prime key to a value between its neighbours", 0, 25},
      {"prime key to another record's value", 0, 30},
      {"prime key beyond the last", 0, 500},
      {"alternate key between its neighbours", 1, 1025},
      {"alternate key to another record's value", 1, 1030},
      {"alternate key below the first", 1, 5},
      {"duplicate key to another value there", 2, 0},
      {"duplicate key to a value not there", 2, 9},
  };
  std::string area(recordSize_, ' ');
  auto keyOf = [&](std::string const& r, int k) { return r.substr(keyOffset(k), 10); };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.what);
    std::string damaged = original(changed);
    damaged.replace(keyOffset(c.key), 10, encodeKey(kind_, c.value));
    std::string damagedData = data;
    damagedData.replace(static_cast<size_t>(changed) * (recordSize_ + 4) + 4, recordSize_, damaged);
    dir_.write("master.index", index);
    dir_.write("master.data", damagedData);
    CobolFile file;
    openFile(file, F::openInput);
    ASSERT_EQ(outcome(), "00/0");

    // READ by every key of the record as the index knows it.
    for (int k = 0; k < 3; ++k) {
      area = original(changed);
      file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), 10);
      if (k == c.key) {
        EXPECT_EQ(outcome(), "30/8") << "READ by key " << k;
      } else {
        EXPECT_EQ(outcome(), "00/0") << "READ by key " << k;
        EXPECT_EQ(area, damaged) << "READ by key " << k;
      }
    }
    // READ by the value the slot now holds finds the record that the
    // index has for it, if any.
    area = damaged;
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(c.key), 10);
    EXPECT_TRUE(status() == "00" || status() == "23") << status();
    if (status() == "00") {
      EXPECT_EQ(keyOf(area, c.key), keyOf(damaged, c.key));
      EXPECT_NE(area, damaged);
    }

    // READ NEXT and PREVIOUS along every key, from either end and from
    // the changed record's entry.
    for (int k = 0; k < 3; ++k) {
      for (int from : {F::isFirst, F::isLast, F::isEqual}) {
        bool previous = from == F::isLast;
        std::string start = original(changed);
        file.start(start.data(), recordSize_, from, keyOffset(k), 10);
        ASSERT_EQ(outcome(), "00/0");
        int delivered = 0;
        std::string last;
        for (;;) {
          file.read(previous ? F::readPrevious : F::readNormal, area.data(), recordSize_);
          if (status() != "00") break;
          ++delivered;
          if (k == c.key) {
            EXPECT_NE(area, damaged) << "along key " << k << " with " << from;
          }
          std::string value = keyOf(area, k);
          if (!last.empty()) {
            int order = compare(keys_.keys[k], last.data(), value.data());
            if (previous) order = -order;
            EXPECT_TRUE(order < 0 || (order == 0 && k == 2)) << "along key " << k << ": out of order";
          }
          last = value;
        }
        if (k == c.key) {
          EXPECT_EQ(outcome(), "30/8") << "along key " << k << " with " << from;
        } else {
          EXPECT_EQ(outcome(), "10/1") << "along key " << k << " with " << from;
          if (from != F::isEqual) {
            EXPECT_EQ(delivered, count) << "along key " << k;
          }
        }
      }
    }
    file.close(F::closeNormal);
  }
}

TEST_F(IndexedFaultTest, RandomlyDamagedPairsNeitherCrashNorHang) {
  buildPair();
  std::string index = indexBytes();
  std::string data = dataBytes();
  std::mt19937 random(7);
  alarm(600);  // an endless loop fails the test instead of hanging it
  std::set<std::string> allowed = {"00", "10", "21", "22", "23", "30", "35", "39", "43", "46"};
  for (int round = 0; round < 150; ++round) {
    std::string damagedIndex = index, damagedData = data;
    int flips = std::uniform_int_distribution<int>(1, 4)(random);
    for (int f = 0; f < flips; ++f) {
      // Mostly the words that steer: header fields, node and tag words.
      bool inData = std::uniform_int_distribution<int>(0, 5)(random) == 0;
      std::string& target = inData ? damagedData : damagedIndex;
      size_t at = std::uniform_int_distribution<size_t>(0, target.size() - 1)(random);
      if (!inData && std::uniform_int_distribution<int>(0, 2)(random) == 0) at %= 480;
      target[at] = static_cast<char>(std::uniform_int_distribution<int>(0, 255)(random));
    }
    dir_.write("master.index", damagedIndex);
    dir_.write("master.data", damagedData);
    for (std::string const& s : exercise()) EXPECT_TRUE(allowed.count(s)) << "round " << round << ": status " << s;
  }
  alarm(0);
}

}  // namespace
