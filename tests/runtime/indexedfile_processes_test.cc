// Indexed files shared between processes, and the change counter that
// tells a process its cached index pages are stale: a DELETE and a WRITE
// that reuse the freed slot and tags leave the header as it was, so only
// the counter shows the change.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolfile.h"
#include "indexcheck.h"
#include "indexedfile.h"
#include "indexfixture.h"

namespace {

using F = CobolFile;

class IndexedProcessesTest : public IndexFixture {
 protected:
  void SetUp() override {
    IndexFixture::SetUp();
    useThreeKeys(allKeyKinds()[1]);  // char10
  }

  std::string record(long long prime, std::string const& payload) const {
    long long keys[3] = {prime, prime + 100, prime % 2};
    return recordBytes(kind_, keys, payload, recordSize_);
  }

  // A pair of the records with these prime keys, payload "P<key>".
  void makePair(std::vector<long long> const& primes) {
    CobolFile file;
    openFile(file, F::openOutput);
    ASSERT_EQ(outcome(), "00/0");
    for (long long prime : primes) {
      std::string bytes = record(prime, "P" + std::to_string(prime));
      file.write(F::writeNormal, bytes.data(), recordSize_);
      ASSERT_EQ(outcome(), "00/0") << prime;
    }
    file.close(F::closeNormal);
  }

  // READ by prime key: the status, and the record in area when found.
  std::string readByKey(CobolFile& file, long long prime, std::string& area) {
    area = record(prime, "");
    file.read(F::readNormal, area.data(), recordSize_, keyOffset(0), kind_.length);
    return outcome();
  }

  uint32_t changeCounter() const {
    std::string index = indexBytes();
    return load32(reinterpret_cast<unsigned char const*>(index.data()) + changeCounterOffset);
  }

  void setChangeCounter(uint32_t value) {
    int fd = ::open((name_ + ".index").c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    unsigned char bytes[4];
    store32(bytes, value);
    ASSERT_EQ(pwrite(fd, bytes, sizeof bytes, changeCounterOffset), 4);
    ::close(fd);
  }
};

// Exit codes of the child below.
enum ChildOutcome { childDone = 0, childOpenFailed, childDeleteFailed, childWriteFailed, childHeaderChanged };

TEST_F(IndexedProcessesTest, AReaderSeesADeleteAndAWriteOfAnotherProcessThatLeaveTheHeaderAsItWas) {
  makePair({1, 2, 3});
  CobolFile reader;
  openFile(reader, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  // Reading by key brings the tree and tag pages into the reader's cache.
  std::string area;
  for (long long prime : {1, 2, 3}) ASSERT_EQ(readByKey(reader, prime, area), "00/0") << prime;

  std::fflush(nullptr);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No test assertions here: the exit code tells the parent.
    std::string headerBefore = indexBytes().substr(0, sizeof(IndexHeader));
    CobolFile writer;
    openFile(writer, F::openIO);
    if (status() != "00") _exit(childOpenFailed);
    std::string deleted = record(2, "");
    writer.remove(deleted.data(), recordSize_, keyOffset(0), kind_.length);
    if (status() != "00") _exit(childDeleteFailed);
    std::string added = record(4, "P4 new");
    writer.write(F::writeNormal, added.data(), recordSize_);
    if (status() != "00") _exit(childWriteFailed);
    writer.close(F::closeNormal);
    _exit(indexBytes().substr(0, sizeof(IndexHeader)) == headerBefore ? childDone : childHeaderChanged);
  }
  int waited = 0;
  ASSERT_EQ(waitpid(child, &waited, 0), child);
  ASSERT_TRUE(WIFEXITED(waited));
  // The header alone must not show the change, or this test proves nothing.
  ASSERT_EQ(WEXITSTATUS(waited), childDone);

  EXPECT_EQ(readByKey(reader, 2, area), "23/2");
  ASSERT_EQ(readByKey(reader, 4, area), "00/0");
  EXPECT_EQ(area, record(4, "P4 new"));
  ASSERT_EQ(readByKey(reader, 3, area), "00/0");
  EXPECT_EQ(area, record(3, "P3"));

  // Sequential reading from the start sees the new state too.
  std::string start = record(0, "");
  reader.start(start.data(), recordSize_, F::isFirst, keyOffset(0), kind_.length);
  ASSERT_EQ(outcome(), "00/0");
  std::vector<long long> seen;
  for (;;) {
    area.assign(static_cast<size_t>(recordSize_), '\0');
    reader.read(F::readNormal, area.data(), recordSize_);
    if (status() != "00") break;
    seen.push_back(primeOf(kind_, area));
  }
  EXPECT_EQ(outcome(), "10/1");
  EXPECT_EQ(seen, (std::vector<long long>{1, 3, 4}));
  reader.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
}

// A pair written before the counter existed holds zeros after the header;
// it opens and works, and the counter counts on from 0.
TEST_F(IndexedProcessesTest, AnIndexWithZerosAfterTheHeaderOpensAndCountsChangesFromZero) {
  makePair({1, 2, 3});
  setChangeCounter(0);
  CobolFile file;
  openFile(file, F::openIO);
  ASSERT_EQ(outcome(), "00/0");
  std::string area;
  ASSERT_EQ(readByKey(file, 2, area), "00/0");
  EXPECT_EQ(area, record(2, "P2"));
  EXPECT_EQ(changeCounter(), 0u) << "OPEN and READ change nothing";

  std::string added = record(5, "P5");
  file.write(F::writeNormal, added.data(), recordSize_);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(changeCounter(), 1u);
  std::string samekeys = record(5, "P5 again");
  file.rewrite(F::writeNormal, samekeys.data(), recordSize_, keyOffset(0), kind_.length);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(changeCounter(), 1u) << "a REWRITE of the same keys leaves the index alone";
  long long newKeys[3] = {5, 205, 0};
  std::string rekeyed = recordBytes(kind_, newKeys, "P5 rekeyed", recordSize_);
  file.rewrite(F::writeNormal, rekeyed.data(), recordSize_, keyOffset(0), kind_.length);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(changeCounter(), 2u);
  file.remove(added.data(), recordSize_, keyOffset(0), kind_.length);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(changeCounter(), 3u);
  file.remove(added.data(), recordSize_, keyOffset(0), kind_.length);
  ASSERT_EQ(outcome(), "23/2");
  EXPECT_EQ(changeCounter(), 3u) << "a failed DELETE writes nothing";
  ASSERT_EQ(readByKey(file, 3, area), "00/0");
  EXPECT_EQ(area, record(3, "P3"));
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
}

// OPEN OUTPUT over a pair counts on from the old counter, so a process
// still holding pages of the old index cannot take the new one for it,
// and the counter wraps.
TEST_F(IndexedProcessesTest, OpenOutputCountsOnFromTheOldCounterAndTheCounterWraps) {
  makePair({1});
  setChangeCounter(0xFFFFFFFEu);
  CobolFile file;
  openFile(file, F::openOutput);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(changeCounter(), 0xFFFFFFFFu);
  std::string added = record(7, "P7");
  file.write(F::writeNormal, added.data(), recordSize_);
  ASSERT_EQ(outcome(), "00/0");
  EXPECT_EQ(changeCounter(), 0u);
  file.close(F::closeNormal);
  IndexCheck check = checkIndexedPair(name_, recordSize_);
  EXPECT_TRUE(check.sound()) << check.report();
  EXPECT_EQ(check.records.size(), 1u);
}

}  // namespace
