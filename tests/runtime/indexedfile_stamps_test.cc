// The order stamps of the entries of a key with duplicates, and pairs
// written before stamps were kept: such a pair reads as before, the first
// OPEN that writes it stamps every entry with its rank among those of its
// value, and a reader that was reading it meanwhile keeps its place.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

class IndexedStampsTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(allKeyKinds()[1]);  // char10
  }

  // The record of prime key p: unique key 1000 + p, the value of the key
  // with duplicates given.
  std::string record(long long prime, long long value) const {
    long long keys[3] = {prime, 1000 + prime, value};
    return recordBytes(kind_, keys, "P" + std::to_string(prime), recordSize_);
  }

  // Records 1 to count, record p with value p % values, written in that
  // order.
  void makePair(long long count, long long values) {
    CobolFile file;
    openFile(file, F::openOutput);
    ASSERT_EQ(outcome(), "00/0");
    for (long long p = 1; p <= count; ++p) {
      std::string bytes = record(p, p % values);
      file.write(F::writeNormal, bytes.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0") << p;
    }
    file.close(F::closeNormal);
  }

  // The pair as a runtime that kept no stamps would have left it: each
  // stamp page a free page, no tag page naming one, the counter 0.
  void stripStamps() {
    std::string index = indexBytes();
    auto at = [&](size_t offset) { return reinterpret_cast<unsigned char*>(&index[offset]); };
    // A stamp page is zero between its stamps and its last word; a tag
    // page holds tags there.
    auto isStampPage = [&](size_t page) {
      for (size_t i = tagsPerPage * stampSize; i < static_cast<size_t>(stampPageLinkOffset); ++i)
        if (index[page + i] != 0) return false;
      return true;
    };
    for (size_t page = indexPageSize; page < index.size(); page += indexPageSize) {
      uint32_t link = load32(at(page + stampPageLinkOffset));
      if (link == 0 || link % indexPageSize != 0 || link >= index.size() ||
          load32(at(link + stampPageLinkOffset)) != page || isStampPage(page))
        continue;
      store32(at(page + stampPageLinkOffset), 0);
      std::memset(at(link), 0, indexPageSize);
      store32(at(link), load32(at(offsetof(IndexHeader, freePageHead))));
      store32(at(offsetof(IndexHeader, freePageHead)), link);
    }
    std::memset(at(stampCounterOffset), 0, stampSize);
    dir_.write("master.index", index);
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    ASSERT_TRUE(check.sound()) << check.report();
    ASSERT_EQ(check.stampCounter, 0u);
  }

  // A pair of makePair without stamps, opened I-O and closed: check is
  // what the checker then finds.
  void stampAPairWithoutStamps(long long count, long long values, IndexCheck& check) {
    makePair(count, values);
    stripStamps();
    if (HasFatalFailure()) return;
    CobolFile file;
    openFile(file, F::openIO);
    ASSERT_EQ(outcome(), "00/0");
    file.close(F::closeNormal);
    check = checkIndexedPair(name_, recordSize_);
    ASSERT_TRUE(check.sound()) << check.report();
  }

  std::string readKey(CobolFile& file, int k, long long value) {
    long long keys[3] = {0, 0, 0};
    keys[k] = value;
    std::string area = recordBytes(kind_, keys, "", recordSize_);
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(k), kind_.length);
    return status() + (status() == "00" ? "=" + std::to_string(primeOf(kind_, area)) : "");
  }
  std::string start(CobolFile& file, int relation, long long value) {
    long long keys[3] = {0, 0, value};
    std::string area = recordBytes(kind_, keys, "", recordSize_);
    file.start(area.data(), recordSize_, relation, keyOffset(2), kind_.length);
    return status();
  }
  // Sequential READs, N for NEXT and P for PREVIOUS: the prime key of
  // each record read, or the status.
  std::string reads(CobolFile& file, std::string const& directions) {
    std::string seen;
    for (char direction : directions) {
      std::string area(static_cast<size_t>(recordSize_), '\0');
      file.read(direction == 'P' ? F::readPrevious : F::readNormal, area.data(), recordSize_);
      seen += (seen.empty() ? "" : " ") + (status() == "00" ? std::to_string(primeOf(kind_, area)) : status());
    }
    return seen;
  }
  void change(CobolFile& file, char op, long long prime, long long value) {
    std::string bytes = record(prime, value);
    if (op == 'W') file.write(F::writeNormal, bytes.data(), recordSize_);
    if (op == 'U') file.rewrite(F::writeNormal, bytes.data(), recordSize_, keyOffset(0), kind_.length);
    if (op == 'D') file.remove(bytes.data(), recordSize_, keyOffset(0), kind_.length);
    ASSERT_EQ(outcome(), "00/0") << op << prime;
  }
};

// Stamps rise along each run, the counter is the last one given, and
// OPEN OUTPUT keeps the counter.
TEST_F(IndexedStampsTest, EntriesOfAValueAreStampedInTheOrderGiven) {
  makePair(9, 3);
  CobolFile file;
  openFile(file, F::openIO);
  change(file, 'U', 3, 1);  // 3 leaves value 0 for the end of value 1
  change(file, 'D', 4, 1);
  change(file, 'W', 4, 1);
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  ASSERT_TRUE(check.sound()) << check.report();
  std::vector<unsigned> chain = check.chains[2];
  std::vector<long long> primes;
  for (unsigned n : chain) primes.push_back(primeOf(kind_, check.records.at(n)));
  EXPECT_EQ(primes, (std::vector<long long>{6, 9, 1, 7, 3, 4, 2, 5, 8}));
  // The nine WRITEs, the REWRITE and the WRITE after the DELETE, above
  // the counter of a new pair.
  EXPECT_EQ(check.stampCounter, 12u);
  EXPECT_EQ(check.stamps[2], (std::vector<uint64_t>{7, 10, 2, 8, 11, 12, 3, 6, 9}));
  EXPECT_EQ(check.stamps[0], std::vector<uint64_t>(9, 0)) << "a key without duplicates has no stamps";

  openFile(file, F::openOutput);
  change(file, 'W', 1, 0);
  file.close(F::closeNormal);
  check = checkIndexedPair(name_, recordSize_);
  EXPECT_EQ(check.stamps[2], (std::vector<uint64_t>{13}));
}

// Without stamps, entries are read in the order of the chain, in both
// directions and across turns, and a reader's OPEN leaves the index as
// it is.
TEST_F(IndexedStampsTest, APairWithoutStampsReadsAsBefore) {
  makePair(12, 3);
  stripStamps();
  if (HasFatalFailure()) return;
  std::string before = indexBytes();
  CobolFile file;
  openFile(file, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readKey(file, 2, 1), "00=1");
  EXPECT_EQ(reads(file, "NNNNPPPNNNNN"), "4 7 10 2 10 7 4 7 10 2 5 8");
  EXPECT_EQ(start(file, F::isLessEqual, 1), "00");
  EXPECT_EQ(reads(file, "PPPPPNN"), "10 7 4 1 12 1 4");
  EXPECT_EQ(start(file, F::isGreaterThan, 0), "00");
  EXPECT_EQ(reads(file, "PPN"), "1 12 1");
  file.close(F::closeNormal);
  EXPECT_EQ(indexBytes(), before);
}

// The first writer's OPEN stamps each entry with its rank in its run, and
// the counter starts above every rank; the order stays.
TEST_F(IndexedStampsTest, AWritersOpenStampsAPairWithoutStampsByRank) {
  IndexCheck check;
  stampAPairWithoutStamps(10, 3, check);
  if (HasFatalFailure()) return;
  EXPECT_EQ(check.stampCounter, 10u);
  EXPECT_EQ(check.stamps[2], (std::vector<uint64_t>{1, 2, 3, 1, 2, 3, 4, 1, 2, 3}));
  CobolFile file;
  openFile(file, F::openIO);
  change(file, 'W', 11, 2);
  file.close(F::closeNormal);
  check = checkIndexedPair(name_, recordSize_);
  ASSERT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.stamps[2].back(), 11u);
}

// A reader of a pair without stamps takes the rank of the entry read for
// its stamp: once a writer has opened the pair, stamped it and changed
// the entries around the place, the reader goes on from there, forward
// and backward.
TEST_F(IndexedStampsTest, AReaderKeepsItsPlaceWhenAWriterStampsThePair) {
  struct Case {
    char const* name;
    int relation;     // the START before the reads, or -1 for READ by key
    char const* before;  // READs before the writer comes
    char const* seenBefore;
    std::vector<long long> deleted;
    char const* after;
    char const* seenAfter;
  };
  // Value 1 holds 1 4 7 10 13 16 19, value 2 holds 2 5 8 ... 20.
  std::vector<Case> cases{
      {"forward", -1, "NN", "4 7", {7, 4, 10}, "NNNN", "13 16 19 21"},
      {"forward after a turn", -1, "NNNP", "4 7 10 7", {7, 4, 10}, "NP", "13 1"},
      {"backward", F::isLessEqual, "PPP", "19 16 13", {13, 16, 10}, "PPP", "7 4 1"},
      {"backward after a turn", F::isLessEqual, "PPPPN", "19 16 13 10 13", {13, 16, 10}, "PN", "7 19"},
  };
  for (Case const& c : cases) {
    makePair(20, 3);
    stripStamps();
    if (HasFatalFailure()) return;
    CobolFile reader;
    openFile(reader, F::openInput);
    if (c.relation < 0)
      EXPECT_EQ(readKey(reader, 2, 1), "00=1") << c.name;
    else
      EXPECT_EQ(start(reader, c.relation, 1), "00") << c.name;
    EXPECT_EQ(reads(reader, c.before), c.seenBefore) << c.name;
    CobolFile writer;
    openFile(writer, F::openIO);
    ASSERT_EQ(outcome(), "00/0");
    for (long long prime : c.deleted) change(writer, 'D', prime, 1);
    change(writer, 'W', 21, 1);
    EXPECT_EQ(reads(reader, c.after), c.seenAfter) << c.name;
    reader.close(F::closeNormal);
    writer.close(F::closeNormal);
    IndexCheck check = checkIndexedPair(name_, recordSize_);
    EXPECT_TRUE(check.sound()) << c.name << "\n" << check.report();
  }
}

// OPEN OUTPUT of a pair without stamps starts the counter above the ranks
// that its readers hold: a reader reads every record given its value
// since.
TEST_F(IndexedStampsTest, OpenOutputOverAPairWithoutStampsStartsAboveItsRanks) {
  makePair(9, 3);
  stripStamps();
  if (HasFatalFailure()) return;
  CobolFile reader, writer;
  openFile(reader, F::openInput);
  EXPECT_EQ(readKey(reader, 2, 1), "00=1");
  EXPECT_EQ(reads(reader, "NN"), "4 7");
  openFile(writer, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  for (long long prime : {30, 31, 32}) change(writer, 'W', prime, 1);
  EXPECT_EQ(reads(reader, "NNNN"), "30 31 32 10");
  reader.close(F::closeNormal);
  writer.close(F::closeNormal);
}

// A pair without stamps whose records have all gone has nothing to stamp
// at a writer's OPEN: the first stamp it gives is still above the rank a
// reader took while the records were there, so the reader reads every
// record given the value since.
TEST_F(IndexedStampsTest, TheFirstStampOfAnEmptiedPairWithoutStampsIsAboveItsRanks) {
  makePair(9, 3);
  stripStamps();
  if (HasFatalFailure()) return;
  CobolFile reader, writer;
  openFile(reader, F::openInput);
  EXPECT_EQ(readKey(reader, 2, 1), "00=1");
  EXPECT_EQ(reads(reader, "NN"), "4 7");
  openFile(writer, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  for (long long prime = 1; prime <= 9; ++prime) change(writer, 'D', prime, prime % 3);
  writer.close(F::closeNormal);
  // As a runtime that kept no stamps would have left it once empty.
  stripStamps();
  if (HasFatalFailure()) return;
  openFile(writer, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  for (long long prime : {30, 31, 32}) change(writer, 'W', prime, 1);
  EXPECT_EQ(reads(reader, "NNNN"), "30 31 32 10");
  reader.close(F::closeNormal);
  writer.close(F::closeNormal);
}

// A pair large enough that its stamping is written in parts: every tag
// of the key with duplicates gets its rank.
TEST_F(IndexedStampsTest, ALargePairWithoutStampsIsStampedWhole) {
  long long const count = 70000;
  IndexCheck check;
  stampAPairWithoutStamps(count, 7, check);
  if (HasFatalFailure()) return;
  std::vector<uint64_t> expected;
  for (long long value = 0; value < 7; ++value)
    for (long long rank = 1; rank <= count / 7; ++rank) expected.push_back(static_cast<uint64_t>(rank));
  EXPECT_EQ(check.stamps[2], expected);
  EXPECT_EQ(check.stampCounter, static_cast<uint64_t>(count));
}

// A tag page whose stamp page does not name it back is damage: a READ
// along the key with duplicates gives "30", other keys read on.
TEST_F(IndexedStampsTest, AStampPageThatDoesNotNameItsTagPageIsDamage) {
  makePair(6, 2);
  std::string index = indexBytes();
  size_t tagPage = 17 * indexPageSize;
  uint32_t stamps = load32(reinterpret_cast<unsigned char const*>(index.data()) + tagPage + stampPageLinkOffset);
  ASSERT_NE(stamps, 0u);
  store32(reinterpret_cast<unsigned char*>(&index[stamps + stampPageLinkOffset]), 0);
  dir_.write("master.index", index);
  CobolFile file;
  openFile(file, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(readKey(file, 2, 1), "30");
  EXPECT_EQ(readKey(file, 0, 3), "00=3");
  EXPECT_EQ(reads(file, "NN"), "4 5");
  file.close(F::closeNormal);
}

}  // namespace
