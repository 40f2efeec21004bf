#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "cobolfile.h"
#include "sidi.h"
#include "sortmergefile.h"
#include "temp_dir.h"

namespace {

std::string status() { return std::string(CobolFile::mLastStatus, 2); }

// The handle of generated code, or the work file behind it.
template <typename File>
void release(File& file, std::string const& record) {
  file.write(CobolFile::writeNormal, record.data(), static_cast<int>(record.size()));
}

// RETURN until the end; every record read into an area of size bytes.
template <typename File>
std::vector<std::string> returnAll(File& file, int size) {
  std::vector<std::string> records;
  for (;;) {
    std::string area(size, '#');
    file.read(CobolFile::readNormal, &area[0], size);
    if (CobolFile::getException() != 0) break;
    records.push_back(area);
  }
  EXPECT_EQ(status(), "10");
  EXPECT_EQ(CobolFile::getException(), CobolFile::atEnd);
  return records;
}

// Sets TMPDIR for the life of the object.
class TemporaryDirectoryVariable {
 public:
  explicit TemporaryDirectoryVariable(std::string const& value) {
    char const* old = getenv("TMPDIR");
    mHadValue = old != nullptr;
    if (old) mOld = old;
    setenv("TMPDIR", value.c_str(), 1);
  }
  ~TemporaryDirectoryVariable() {
    if (mHadValue)
      setenv("TMPDIR", mOld.c_str(), 1);
    else
      unsetenv("TMPDIR");
  }

 private:
  bool mHadValue;
  std::string mOld;
};

// ---------------------------------------------------------------------
// Key types. Each record holds "##", the key at offset 2 and, in its
// last byte, the position of its value in the case's list.

constexpr int keyOffset = 2;
constexpr int recordSize = 16;

struct KeyCase {
  char const* name;
  int type;
  int length;
  unsigned attributes;
  std::vector<long long> values;     // in release order; no two equal
  std::vector<long long> ascending;  // the same values in key order
};

void encodeKey(KeyCase const& c, long long value, char* key) {
  switch (c.type) {
    case keyPacked:
      SIDI(value).move(reinterpret_cast<CobPchar*>(key), static_cast<int>(c.attributes), 0);
      break;
    case keyZoned:
      SIDI(value).move(reinterpret_cast<CobZchar*>(key), static_cast<int>(c.attributes), 0);
      break;
    default:  // the low bytes, little-endian: binary items and single characters
      for (int i = 0; i < c.length; ++i)
        key[i] = static_cast<char>(static_cast<unsigned long long>(value) >> (8 * i));
  }
}

// The key values in the order RETURN delivers them.
std::vector<long long> sortedValues(KeyCase const& c, bool descending) {
  SortMergeFile file("SD", recordSize);
  file.addKey(keyOffset, c.length, c.type, c.attributes, descending);
  for (size_t i = 0; i < c.values.size(); ++i) {
    std::string record(recordSize, '#');
    encodeKey(c, c.values[i], &record[keyOffset]);
    record[recordSize - 1] = static_cast<char>(i);
    release(file, record);
  }
  file.sort();
  std::vector<long long> result;
  for (std::string const& record : returnAll(file, recordSize))
    result.push_back(c.values[record[recordSize - 1]]);
  return result;
}

TEST(SortKeys, EachKeyTypeOrdersByValueBothWays) {
  unsigned const signed3 = cobFlag(3, 0, cobSigned);
  // Unsigned binary values are given as bit patterns: -1 is all ones.
  std::vector<KeyCase> const cases = {
      {"unsigned bytes", keyChar, 1, 0, {0x41, 0x80, 0x20, 0xff, 0x61}, {0x20, 0x41, 0x61, 0x80, 0xff}},
      {"signed 1", keySignedBinary, 1, 0, {5, -3, 127, -128, 0}, {-128, -3, 0, 5, 127}},
      {"signed 2", keySignedBinary, 2, 0, {300, -2, -300, 1}, {-300, -2, 1, 300}},
      {"signed 4", keySignedBinary, 4, 0, {-1, -5, 70000, 0, -70000}, {-70000, -5, -1, 0, 70000}},
      {"signed 8", keySignedBinary, 8, 0, {1LL << 40, -(1LL << 40), -1, 2}, {-(1LL << 40), -1, 2, 1LL << 40}},
      {"unsigned 1", keyUnsignedBinary, 1, 0, {200, 1, 127, 0}, {0, 1, 127, 200}},
      {"unsigned 2", keyUnsignedBinary, 2, 0, {65535, 256, 255}, {255, 256, 65535}},
      {"unsigned 4",
       keyUnsignedBinary,
       4,
       0,
       {0x80000000LL, 1, 0xFFFFFFFFLL, 0x7FFFFFFF},
       {1, 0x7FFFFFFF, 0x80000000LL, 0xFFFFFFFFLL}},
      {"unsigned 8", keyUnsignedBinary, 8, 0, {-1, 1, LLONG_MIN, 0}, {0, 1, LLONG_MIN, -1}},
      {"packed", keyPacked, 2, signed3, {1, -3, 12, -40, 0}, {-40, -3, 0, 1, 12}},
      {"zoned", keyZoned, 3, signed3, {1, -3, 12, -40, 0}, {-40, -3, 0, 1, 12}},
  };
  for (KeyCase const& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(sortedValues(c, false), c.ascending);
    std::vector<long long> descending(c.ascending.rbegin(), c.ascending.rend());
    EXPECT_EQ(sortedValues(c, true), descending);
  }
}

TEST(SortKeys, BinaryKeysOfOtherLengthsTakeNoPart) {
  // Two keys: a 3-byte signed binary one, then one character. Only the
  // character decides.
  SortMergeFile file("SD", 4);
  file.addKey(0, 3, keySignedBinary, 0);
  file.addKey(3, 1, keyChar, 0);
  release(file, std::string("\x01\x00\x00"
                            "C",
                            4));
  release(file, std::string("\x03\x00\x00"
                            "A",
                            4));
  release(file, std::string("\x02\x00\x00"
                            "B",
                            4));
  file.sort();
  std::vector<std::string> records = returnAll(file, 4);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0][3], 'A');
  EXPECT_EQ(records[1][3], 'B');
  EXPECT_EQ(records[2][3], 'C');
}

TEST(SortKeys, MajorKeyFirstThenMinorKeyDescending) {
  // ASCENDING on a character, DESCENDING on a signed zoned number.
  unsigned const word = cobFlag(2, 0, cobSigned);
  SortMergeFile file("SD", 3);
  file.addKey(0, 1, keyChar, 0);
  file.addKey(1, 2, keyZoned, word, true);
  std::vector<std::pair<char, int>> const input = {{'B', 5}, {'A', -7}, {'B', -2}, {'A', 30}, {'B', 12}};
  for (auto const& [letter, number] : input) {
    std::string record(3, ' ');
    record[0] = letter;
    SIDI(number).move(reinterpret_cast<CobZchar*>(&record[1]), static_cast<int>(word), 0);
    release(file, record);
  }
  file.sort();
  std::vector<std::pair<char, int>> output;
  for (std::string const& record : returnAll(file, 3))
    output.emplace_back(record[0],
                        integer(SIDI(reinterpret_cast<CobZchar const*>(&record[1]), static_cast<int>(word))));
  std::vector<std::pair<char, int>> const expected = {{'A', 30}, {'A', -7}, {'B', 12}, {'B', 5}, {'B', -2}};
  EXPECT_EQ(output, expected);
}

// ---------------------------------------------------------------------
// Stability.

TEST(SortOrder, EqualKeysComeOutInReleaseOrderWithAndWithoutDuplicatesInOrder) {
  for (bool duplicatesInOrder : {false, true}) {
    for (bool descending : {false, true}) {
      SCOPED_TRACE(std::string(duplicatesInOrder ? "duplicates in order" : "plain") +
                   (descending ? ", descending" : ", ascending"));
      SortMergeFile file("SD", 2);
      file.addKey(0, 1, keyChar, 0, descending);
      for (char const* record : {"Ba", "Ab", "Bc", "Ad", "Be"}) release(file, record);
      file.sort(duplicatesInOrder);
      std::string order;
      for (std::string const& record : returnAll(file, 2)) order += record[1];
      EXPECT_EQ(order, descending ? "acebd" : "bdace");
    }
  }
}

// A work file that counts its comparisons.
class CountingSortFile : public SortWorkFile {
 public:
  using SortWorkFile::SortWorkFile;
  bool lt(unsigned a, unsigned b) override {
    ++comparisons;
    return SortWorkFile::lt(a, b);
  }
  long comparisons = 0;
};

std::string numberedRecord(unsigned key, unsigned serial) {
  char text[32];
  std::snprintf(text, sizeof text, "%08u%08u", key, serial);
  return text;
}

TEST(SortOrder, RecordsAlreadyInOrderCostAboutOneComparisonEach) {
  constexpr unsigned count = 100000;
  CountingSortFile file("SD", 16);
  file.addKey(0, 8, keyChar, 0);
  for (unsigned i = 0; i < count; ++i) release(file, numberedRecord(i, i));
  file.sort();
  EXPECT_LT(file.comparisons, static_cast<long>(count));
  std::vector<std::string> records = returnAll(file, 16);
  ASSERT_EQ(records.size(), count);
  for (unsigned i = 0; i < count; i += 9973) EXPECT_EQ(records[i], numberedRecord(i, i));
}

TEST(SortOrder, ManyRecordsWithManyDuplicatesMatchAStableSort) {
  // Records of a minor key, a major key and a serial number; the keys
  // repeat often, so stability shows in the serial numbers.
  constexpr unsigned count = 50000;
  std::mt19937 random(31);
  std::vector<std::string> records;
  SortMergeFile file("SD", 16);
  file.addKey(4, 4, keyChar, 0, true);
  file.addKey(0, 4, keyChar, 0);
  for (unsigned i = 0; i < count; ++i) {
    char text[17];
    std::snprintf(text, sizeof text, "%04u%04u%08u", static_cast<unsigned>(random() % 100),
                  static_cast<unsigned>(random() % 10), i);
    records.push_back(text);
    release(file, records.back());
  }
  file.sort();
  std::stable_sort(records.begin(), records.end(), [](std::string const& a, std::string const& b) {
    int major = a.compare(4, 4, b, 4, 4);
    if (major != 0) return major > 0;
    return a.compare(0, 4, b, 0, 4) < 0;
  });
  EXPECT_EQ(returnAll(file, 16), records);
}

// ---------------------------------------------------------------------
// RELEASE and RETURN.

TEST(ReleaseAndReturn, ReturnGivesTheReleasedLength) {
  SortWorkFile file("SD", 20);
  file.addKey(0, 1, keyChar, 0);
  release(file, "BBBBBBBBBB");
  release(file, "AAAAAAAAAAAAAAAAAAAAAAAAA");  // cut to the record size
  file.sort();
  EXPECT_EQ(status(), "00");

  std::string area(24, '#');
  file.read(CobolFile::readNormal, &area[0], 24);
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(area, std::string(20, 'A') + "####");
  EXPECT_EQ(file.getLastRecordSize(), 20);
  area.assign(24, '#');
  file.read(CobolFile::readNormal, &area[0], 24);
  EXPECT_EQ(area, std::string(10, 'B') + std::string(14, '#'));
  EXPECT_EQ(file.getLastRecordSize(), 10);

  // An area shorter than the record takes what fits; rewind starts over.
  file.rewind();
  std::string shortArea(5, '#');
  file.read(CobolFile::readNormal, &shortArea[0], 5);
  EXPECT_EQ(shortArea, "AAAAA");
  EXPECT_EQ(file.getLastRecordSize(), 20);
}

TEST(ReleaseAndReturn, NoRecordsReturnAtEndAtOnce) {
  SortMergeFile file("SD", 10);
  file.addKey(0, 1, keyChar, 0);
  file.sort();
  std::string area(10, '#');
  file.read(CobolFile::readNormal, &area[0], 10);
  EXPECT_EQ(status(), "10");
  EXPECT_EQ(CobolFile::getException(), CobolFile::atEnd);
  EXPECT_EQ(area, std::string(10, '#'));
}

TEST(ReleaseAndReturn, NothingIsReturnedBeforeTheSort) {
  SortMergeFile file("SD", 4);
  release(file, "ABCD");
  std::string area(4, '#');
  file.read(CobolFile::readNormal, &area[0], 4);
  EXPECT_EQ(status(), "10");
  // A record released after the sort has no place in the order.
  file.sort();
  release(file, "EFGH");
  EXPECT_EQ(returnAll(file, 4), std::vector<std::string>{"ABCD"});
}

TEST(ReleaseAndReturn, ReleaseAfterTheSortOrWithoutOneFailsWithStatus30) {
  SortMergeFile file("SD", 4);
  release(file, "ABCD");
  EXPECT_EQ(status(), "00");
  file.sort();
  release(file, "EFGH");
  EXPECT_EQ(status(), "30");
  EXPECT_EQ(CobolFile::getException(), 8);
  // No work file at all: what generated code reports for a RELEASE or
  // RETURN outside its SORT or MERGE.
  CobolFile::setStatus(0, '0', '0');
  SortMergeFile::notRunning();
  EXPECT_EQ(status(), "30");
  EXPECT_EQ(CobolFile::getException(), 8);
}

TEST(ReleaseAndReturn, CloseFreesEverything) {
  SortWorkFile file("SD", 4);
  release(file, "ABCD");
  file.sort();
  EXPECT_TRUE(file.close(CobolFile::closeNormal));
  std::string area(4, '#');
  file.read(CobolFile::readNormal, &area[0], 4);
  EXPECT_EQ(status(), "10");
  release(file, "EFGH");
  EXPECT_EQ(status(), "48");
  EXPECT_EQ(CobolFile::getException(), 8);
}

// ---------------------------------------------------------------------
// USING, GIVING and MERGE through real files.

class SortFiles : public ::testing::Test {
 protected:
  // A sequential file of fixed-size records, opened for input.
  CobolFile* input(char const* name, std::vector<std::string> const& records) {
    std::string content;
    for (std::string const& record : records) content += record;
    dir_.write(name, content);
    return open(name, CobolFile::organizationSequential, CobolFile::openInput,
                records.empty() ? 1 : records[0].size());
  }
  CobolFile* open(char const* name, int organization, int mode, size_t size) {
    files_.emplace_back(new CobolFile);
    files_.back()->open(CobolSelect((dir_ / name).c_str(), organization, CobolFile::accessSequential,
                                    static_cast<int>(size), false),
                        mode, CobolFile::sharingAll, nullptr);
    EXPECT_EQ(status(), "00");
    return files_.back().get();
  }
  void closeAll() {
    for (auto& file : files_) file->close(CobolFile::closeNormal);
  }

  TempDir dir_;
  std::vector<std::unique_ptr<CobolFile>> files_;
};

TEST_F(SortFiles, UsingFilesFollowTheReleasedRecordsAndGivingWritesTheReleasedLengths) {
  struct SortCase {
    char const* name;
    std::vector<std::string> released, using_;
    char const* given;  // the GIVING file, one record a line
  };
  std::vector<SortCase> const cases = {
      {"released and using",
       {"30rel", "10"},
       {"20use1", "10use2", "40use3"},
       "10\n10use2\n20use1\n30rel\n40use3\n"},
      {"no records", {}, {}, ""},
  };
  for (SortCase const& c : cases) {
    SCOPED_TRACE(c.name);
    SortMergeFile file("SD", 6);
    file.addKey(0, 2, keyChar, 0);
    for (std::string const& record : c.released) release(file, record);
    file.addFile(input((std::string(c.name) + ".in").c_str(), c.using_));
    file.sort();
    std::string out = std::string(c.name) + ".out";
    file.getResult(
        open(out.c_str(), CobolFile::organizationLineSequentialUnstripped, CobolFile::openOutput, 6));
    closeAll();
    EXPECT_EQ(dir_.read(out), c.given);
  }
}

TEST_F(SortFiles, MergeTakesKeyOrderAndAmongEqualKeysTheOrderOfTheInputs) {
  struct MergeCase {
    char const* name;
    std::vector<std::vector<std::string>> inputs;
    std::vector<std::string> expected;
  };
  std::vector<MergeCase> const cases = {
      {"two files", {{"1a", "3a", "5a"}, {"2b", "4b"}}, {"1a", "2b", "3a", "4b", "5a"}},
      {"equal keys", {{"1a", "3a"}, {"3b", "4b"}, {"3c"}}, {"1a", "3a", "3b", "3c", "4b"}},
      // The second merge fills the eight cache entries with the first
      // file's records; the third input, read next, lies between the two
      // files and must be compared with what those records really hold.
      {"third input inside",
       {{"0a", "1a", "2a", "3a", "4a", "5a", "6a"}, {"9b", ":b"}, {"7c", "8c"}},
       {"0a", "1a", "2a", "3a", "4a", "5a", "6a", "7c", "8c", "9b", ":b"}},
      {"an empty input", {{"2a", "4a"}, {}, {"1c", "3c"}}, {"1c", "2a", "3c", "4a"}},
  };
  for (MergeCase const& c : cases) {
    SCOPED_TRACE(c.name);
    SortMergeFile file("SD", 2);
    file.addKey(0, 1, keyChar, 0);
    for (size_t i = 0; i < c.inputs.size(); ++i)
      file.addFile(input((std::string(c.name) + std::to_string(i)).c_str(), c.inputs[i]));
    file.merge();
    EXPECT_EQ(returnAll(file, 2), c.expected);
  }
}

TEST_F(SortFiles, MergeOfFourInterleavedFilesIsFullyOrdered) {
  // File k holds the keys (4i + k) / 2: every key twice, in two files,
  // and consecutive keys spread over all four. The records are long so
  // that the comparisons of the later inputs go through the cache.
  constexpr int perFile = 300;
  constexpr int size = 64;
  std::vector<std::string> expected;
  SortMergeFile file("SD", size);
  file.addKey(0, 6, keyChar, 0);
  std::vector<std::vector<std::string>> contents(4);
  for (int k = 0; k < 4; ++k) {
    for (int i = 0; i < perFile; ++i) {
      char text[size + 1];
      std::snprintf(text, sizeof text, "%06d file %d record %03d%*s", (4 * i + k) / 2, k, i, size - 25, "");
      contents[k].emplace_back(text, size);
      expected.push_back(contents[k].back());
    }
  }
  for (int k = 0; k < 4; ++k) file.addFile(input(("in" + std::to_string(k)).c_str(), contents[k]));
  file.merge();
  // Key order, and among equal keys the order of the inputs.
  std::stable_sort(expected.begin(), expected.end(),
                   [](std::string const& a, std::string const& b) { return a.compare(0, 6, b, 0, 6) < 0; });
  EXPECT_EQ(returnAll(file, size), expected);
}

// A read that fails (a file that opens but cannot be read) stops the
// input: nothing is given, and the failure is reported for that file.
TEST_F(SortFiles, AFailedReadOfAnInputFailsTheStatementAndNamesTheFile) {
  CobolSelect const memory("/proc/self/mem", CobolFile::organizationSequential, CobolFile::accessSequential, 2,
                           false);
  for (bool merging : {false, true}) {
    SCOPED_TRACE(merging ? "MERGE" : "SORT");
    SortMergeFile file("SD", 2);
    file.addKey(0, 2, keyChar, 0);
    CobolFile* good = input(merging ? "good-merge" : "good-sort", {"b1", "a1"});
    files_.emplace_back(new CobolFile);
    CobolFile* bad = files_.back().get();
    bad->open(memory, CobolFile::openInput, CobolFile::sharingAll, nullptr);
    ASSERT_EQ(status(), "00");
    file.addFile(good);
    file.addFile(bad);
    if (merging)
      file.merge();
    else
      file.sort();
    CobolFile::setStatus(0, '0', '0');
    EXPECT_FALSE(file.inputFailed(good));
    EXPECT_EQ(status(), "00");
    EXPECT_TRUE(file.inputFailed(bad));
    EXPECT_EQ(status(), "30");
    EXPECT_EQ(CobolFile::getException(), 8);
    EXPECT_EQ(returnAll(file, 2), std::vector<std::string>{});
  }
  closeAll();
}

// Keys without a byte form (a zoned key of 20 digits) are compared key by
// key through lt; SORT and MERGE give the same order as with a form.
TEST_F(SortFiles, KeysWithoutAByteFormOrderAlike) {
  unsigned const wide = cobFlag(20, 0, cobSigned);
  auto record = [&](long long value, char tag) {
    std::string text(21, ' ');
    SIDI(value).move(reinterpret_cast<CobZchar*>(&text[0]), static_cast<int>(wide), 0);
    text[20] = tag;
    return text;
  };
  auto valueOf = [&](std::string const& text) {
    return integer(SIDI(reinterpret_cast<CobZchar const*>(text.data()), static_cast<int>(wide)) / SIDI(1000));
  };
  std::vector<long long> const values = {5000, -3000, 5000, 0, -3000, 7000, 1000};
  std::vector<std::string> released;
  CountingSortFile file("SD", 21);
  file.addKey(0, 20, keyZoned, wide, true);
  for (size_t i = 0; i < values.size(); ++i) {
    released.push_back(record(values[i], static_cast<char>('a' + i)));
    release(file, released.back());
  }
  file.sort();
  EXPECT_GT(file.comparisons, 0);
  std::vector<std::string> expected = released;
  std::stable_sort(expected.begin(), expected.end(),
                   [&](std::string const& a, std::string const& b) { return valueOf(a) > valueOf(b); });
  EXPECT_EQ(returnAll(file, 21), expected);

  // MERGE of two inputs in that key order: equal keys, first input first.
  CountingSortFile merged("SD", 21);
  merged.addKey(0, 20, keyZoned, wide, true);
  merged.addFile(input("wide1", {record(9000, 'p'), record(1000, 'q'), record(-5000, 'r')}));
  merged.addFile(input("wide2", {record(9000, 's'), record(2000, 't')}));
  merged.merge();
  EXPECT_GT(merged.comparisons, 0);
  std::string tags;
  for (std::string const& text : returnAll(merged, 21)) tags += text[20];
  EXPECT_EQ(tags, "pstqr");
}

// ---------------------------------------------------------------------
// The work file itself.

std::vector<int> openDescriptors() {
  std::vector<int> descriptors;
  DIR* directory = opendir("/proc/self/fd");
  while (dirent* entry = readdir(directory)) {
    if (entry->d_name[0] != '.') descriptors.push_back(atoi(entry->d_name));
  }
  closedir(directory);
  return descriptors;
}

TEST(WorkFile, IsPrivateAndAnonymousInTheTemporaryDirectory) {
  TempDir dir;
  TemporaryDirectoryVariable tmpdir(dir.path);
  SortMergeFile file("SD", 10);
  int workFile = -1;
  for (int fd : openDescriptors()) {
    char target[4096] = {};
    std::string link = "/proc/self/fd/" + std::to_string(fd);
    if (readlink(link.c_str(), target, sizeof target - 1) > 0 && std::string(target).find(dir.path) == 0)
      workFile = fd;
  }
  ASSERT_GE(workFile, 0) << "no work file in " << dir.path;
  struct stat info;
  ASSERT_EQ(fstat(workFile, &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(info.st_nlink, 0u);  // unlinked: gone with the descriptor
  EXPECT_EQ(fcntl(workFile, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
}

TEST(WorkFile, MissingTemporaryDirectoryEndsTheProgram) {
  TempDir dir;
  TemporaryDirectoryVariable tmpdir(dir / "missing");
  EXPECT_EXIT(SortMergeFile("SD", 10), testing::ExitedWithCode(1),
              "^Could not open temp file for sort: No such file or directory\n$");
}

TEST(WorkFile, FailedWriteEndsTheProgramRatherThanDropARecord) {
  // The work file may grow to 1 MB: the 1045th slot of 1004 bytes fails.
  auto releaseTooMuch = [] {
    struct rlimit limit = {1 << 20, 1 << 20};
    setrlimit(RLIMIT_FSIZE, &limit);
    signal(SIGXFSZ, SIG_IGN);
    SortMergeFile file("SD", 1000);
    for (int i = 0; i < 2000; ++i) release(file, std::string(1000, 'x'));
    std::exit(0);
  };
  EXPECT_EXIT(releaseTooMuch(), testing::ExitedWithCode(1), "^Error writing sort-file at 1044\n$");
}

}  // namespace
