// Writes that the system refuses, here beyond a file size limit: the
// first statement that fails reports "30" with class 8 in every file
// organisation, never "10" or "00", and no record whose WRITE returned
// "00" is lost.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "temp_dir.h"

namespace {

using F = CobolFile;

std::string status() { return std::string(F::mLastStatus, 2); }

constexpr int recordSize = 100;
// Far enough into every organisation's files that OPEN and the first
// records fit, near enough that a few thousand records do not; within a
// record, so that the last one is cut short.
constexpr rlim_t sizeLimit = 100050;

struct Organisation {
  char const* name;
  int code;
  int slotSize;  // the bytes of a record in the file; 0 for lines
};

void PrintTo(Organisation const& organisation, std::ostream* out) { *out << organisation.name; }

// What the writer saw.
struct Outcome {
  int acknowledged;
  char failed[2];
  int failedClass;
  char closed[2];
  int closedClass;
};

class FileFailureTest : public ::testing::TestWithParam<std::tuple<Organisation, bool>> {
 protected:
  Organisation const& organisation() const { return std::get<0>(GetParam()); }
  // Whether the limit is lifted before CLOSE.
  bool roomAtClose() const { return std::get<1>(GetParam()); }

  void SetUp() override {
    name_ = dir_ / "full";
    keys_.count = 1;
    keys_.keys[0] = IndexedKey{0, 6, keyChar, 0, false};
  }

  void open(CobolFile& file, int mode) {
    file.open(CobolSelect(name_.c_str(), organisation().code, F::accessSequential, recordSize, false), mode,
              F::sharingAll, &keys_);
  }

  static std::string record(int n) {
    std::string text = std::to_string(1000000 + n).substr(1) + " record";
    text.resize(recordSize, 'r');
    return text;
  }

  // In a child: OPEN in mode, then under the limit WRITEs of the records
  // from first on until one fails, then CLOSE, with or without room
  // again.
  Outcome writeUntilFull(int mode = F::openOutput, rlim_t limit = sizeLimit, int first = 1) {
    int report[2];
    EXPECT_EQ(pipe(report), 0);
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      // The runtime ignores SIGXFSZ itself, so that the write fails.
      Outcome outcome{};
      CobolFile file;
      open(file, mode);
      rlimit saved;
      getrlimit(RLIMIT_FSIZE, &saved);
      rlimit lowered = saved;
      lowered.rlim_cur = limit;
      setrlimit(RLIMIT_FSIZE, &lowered);
      for (int n = first; status() == "00" && n < first + 10000; ++n) {
        std::string bytes = record(n);
        file.write(F::writeNormal, bytes.data(), recordSize);
        if (status() == "00") ++outcome.acknowledged;
      }
      outcome.failed[0] = F::mLastStatus[0];
      outcome.failed[1] = F::mLastStatus[1];
      outcome.failedClass = F::getException();
      if (roomAtClose()) setrlimit(RLIMIT_FSIZE, &saved);
      file.close(F::closeNormal);
      outcome.closed[0] = F::mLastStatus[0];
      outcome.closed[1] = F::mLastStatus[1];
      outcome.closedClass = F::getException();
      _exit(::write(report[1], &outcome, sizeof outcome) == sizeof outcome ? 0 : 1);
    }
    ::close(report[1]);
    Outcome outcome{};
    EXPECT_EQ(::read(report[0], &outcome, sizeof outcome), static_cast<ssize_t>(sizeof outcome));
    ::close(report[0]);
    int waited = 0;
    EXPECT_EQ(waitpid(child, &waited, 0), child);
    EXPECT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0);
    return outcome;
  }

  // The records of the file, read from the first to the end.
  std::vector<std::string> readAll() {
    CobolFile file;
    open(file, F::openInput);
    EXPECT_EQ(status(), "00");
    std::vector<std::string> records;
    std::string area(recordSize, ' ');
    for (;;) {
      file.read(F::readNormal, area.data(), recordSize);
      if (status() != "00") break;
      records.push_back(area);
    }
    EXPECT_EQ(status(), "10");
    file.close(F::closeNormal);
    return records;
  }

  // The file that holds the records: the data file of an indexed pair.
  std::string recordFile() const {
    return organisation().code == F::organizationIndexed ? name_ + ".data" : name_;
  }
  // The bytes of a record in the file.
  int recordBytes() const { return organisation().slotSize > 0 ? organisation().slotSize : recordSize + 1; }
  // Whether WRITE holds records in memory, to write them in blocks.
  bool buffered() const {
    return organisation().code == F::organizationSequential || organisation().slotSize == 0;
  }

  TempDir dir_;
  std::string name_;
  IndexedKeys keys_{};
};

off_t sizeOf(std::string const& file) {
  struct stat info;
  return stat(file.c_str(), &info) == 0 ? info.st_size : -1;
}

TEST_P(FileFailureTest, TheFirstFailingStatementReportsThirtyAndNoAcknowledgedRecordIsLost) {
  Outcome outcome = writeUntilFull();
  ASSERT_GT(outcome.acknowledged, 10);
  EXPECT_EQ(std::string(outcome.failed, 2), "30");
  EXPECT_EQ(outcome.failedClass, 8);

  std::vector<std::string> records = readAll();
  if (buffered() && !roomAtClose()) {
    // Records that were held when the device refused them are lost: the
    // CLOSE says so. The file ends at the last record that the device
    // took whole, never in a cut record or line that a READ would
    // deliver with "00".
    EXPECT_EQ(std::string(outcome.closed, 2), "30");
    EXPECT_EQ(outcome.closedClass, 8);
    ASSERT_LT(records.size(), static_cast<size_t>(outcome.acknowledged));
    ASSERT_FALSE(records.empty());
  } else {
    // Every record acknowledged, in order, and nothing of the one that
    // failed. An indexed writer that cannot write the index pages it held
    // says so at CLOSE; the next OPEN builds the index from the data file.
    bool pagesHeld = organisation().code == F::organizationIndexed && !roomAtClose();
    EXPECT_EQ(std::string(outcome.closed, 2), pagesHeld ? "30" : "00");
    ASSERT_EQ(records.size(), static_cast<size_t>(outcome.acknowledged));
  }
  for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i], record(static_cast<int>(i) + 1)) << i;

  // A record cut short is cut off, so the next one would start on the
  // grid.
  EXPECT_EQ(sizeOf(recordFile()) % recordBytes(), 0);
}

// OPEN EXTEND of a file that holds records, under a size limit that
// falls inside the first record added: the file is cut back to its last
// whole record, the one it ended with at OPEN, and every record in it
// reads back.
TEST_P(FileFailureTest, ExtendCutsBackToTheLastWholeRecord) {
  constexpr int before = 10;
  {
    CobolFile file;
    open(file, F::openOutput);
    for (int n = 1; n <= before; ++n) file.write(F::writeNormal, record(n).data(), recordSize);
    file.close(F::closeNormal);
    ASSERT_EQ(status(), "00");
  }
  off_t size = sizeOf(recordFile());
  Outcome outcome = writeUntilFull(F::openExtend, static_cast<rlim_t>(size) + recordSize / 2, before + 1);
  EXPECT_EQ(std::string(outcome.failed, 2), "30");
  EXPECT_EQ(outcome.failedClass, 8);

  std::vector<std::string> records = readAll();
  // Records held when the device refused them are lost; the others are
  // all there.
  size_t kept = buffered() && !roomAtClose() ? before : before + outcome.acknowledged;
  ASSERT_EQ(records.size(), kept);
  for (size_t i = 0; i < records.size(); ++i) ASSERT_EQ(records[i], record(static_cast<int>(i) + 1)) << i;
  EXPECT_EQ(sizeOf(recordFile()) % recordBytes(), 0);
}

// A write refused beside another handle of the file takes back its own
// bytes only: the records the other handle wrote since this one's last
// write stay, and so does every record acknowledged, whether the other
// handle is still open or has closed since.
class FailureBesideAnotherHandle : public ::testing::TestWithParam<Organisation> {
 protected:
  void open(CobolFile& file, int mode) const {
    file.open(CobolSelect(name_.c_str(), GetParam().code, F::accessSequential, recordSize, false), mode,
              F::sharingAll, nullptr);
  }
  static std::string record(int n) {
    std::string bytes = std::to_string(n);
    bytes.resize(recordSize, 'r');
    return bytes;
  }
  void note() { statuses_ += std::string(F::mLastStatus, 2) + " "; }
  void write(CobolFile& file, int n) {
    file.write(F::writeNormal, record(n).data(), recordSize);
    note();
  }
  // Leaves room for half a record more.
  void limitToHalfARecord() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit lowered = saved_;
    lowered.rlim_cur = static_cast<rlim_t>(sizeOf(name_)) + recordSize / 2;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  void liftLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

  TempDir dir_;
  std::string name_ = dir_ / "shared";
  std::string statuses_;
  rlimit saved_{};
};

TEST_P(FailureBesideAnotherHandle, TakesBackItsOwnBytesOnly) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    CobolFile first, second;
    open(first, F::openOutput);
    open(second, F::openExtend);
    write(first, 1);
    write(second, 2);
    limitToHalfARecord();
    write(first, 3);
    liftLimit();
    write(second, 4);
    second.close(F::closeNormal);
    // Alone again, the first handle holds its record until CLOSE.
    write(first, 5);
    limitToHalfARecord();
    first.close(F::closeNormal);
    note();
    liftLimit();
    dir_.write("statuses", statuses_);
    _exit(0);
  }
  int waited = 0;
  ASSERT_EQ(waitpid(child, &waited, 0), child);
  ASSERT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0);
  EXPECT_EQ(dir_.read("statuses"), "00 00 30 00 00 30 ");
  std::string expected;
  for (int n : {1, 2, 4}) expected += record(n) + (GetParam().slotSize == 0 ? "\n" : "");
  EXPECT_EQ(dir_.read("shared"), expected);
}

INSTANTIATE_TEST_SUITE_P(HeldOutput, FailureBesideAnotherHandle,
                         ::testing::Values(Organisation{"sequential", F::organizationSequential, recordSize},
                                           Organisation{"lineSequential", F::organizationLineSequential, 0}),
                         [](::testing::TestParamInfo<Organisation> const& info) { return std::string(info.param.name); });

INSTANTIATE_TEST_SUITE_P(
    EveryOrganisation, FileFailureTest,
    ::testing::Combine(::testing::Values(Organisation{"sequential", F::organizationSequential, recordSize},
                                         Organisation{"lineSequential", F::organizationLineSequential, 0},
                                         Organisation{"relative", F::organizationRelative, recordSize + 4},
                                         Organisation{"random", F::organizationRandom, recordSize},
                                         Organisation{"indexed", F::organizationIndexed, recordSize + 4}),
                       ::testing::Bool()),
    [](::testing::TestParamInfo<std::tuple<Organisation, bool>> const& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_roomAtClose" : "_fullAtClose");
    });

}  // namespace
