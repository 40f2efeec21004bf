// Sequential and line sequential files hold output and read input ahead
// in blocks. What they hold must reach the file before anything else
// looks at it: another handle of the same file in the process, REWRITE,
// the end of the run and an abort.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "bufferedhandle.h"
#include "cobolfile.h"
#include "fatal.h"
#include "temp_dir.h"

namespace {

using F = CobolFile;

std::string status() { return std::string(F::mLastStatus, 2); }

constexpr int recordSize = 8;

// A record of recordSize bytes that names its number.
std::string record(int n) {
  std::string text = "R" + std::to_string(n);
  text.resize(recordSize, '.');
  return text;
}

struct Kind {
  char const* name;
  int organization;
  // The bytes of records 1 to n on disk.
  std::string bytes(int n) const {
    std::string all;
    for (int i = 1; i <= n; ++i) all += bytesOf({i});
    return all;
  }
  // The bytes of the records numbered on disk.
  std::string bytesOf(std::initializer_list<int> numbers) const {
    std::string all;
    for (int n : numbers) all += record(n) + (organization == F::organizationSequential ? "" : "\n");
    return all;
  }
};

class BufferedFileTest : public ::testing::TestWithParam<Kind> {
 protected:
  std::string path() const { return dir_ / "f.dat"; }
  void open(CobolFile& file, int mode) const {
    file.open(CobolSelect(path().c_str(), GetParam().organization, F::accessSequential, recordSize, false), mode,
              F::sharingAll, nullptr);
    ASSERT_EQ(status(), "00");
  }
  static void write(CobolFile& file, int n) {
    std::string text = record(n);
    file.write(F::writeNormal, text.data(), recordSize);
    ASSERT_EQ(status(), "00");
  }
  static std::string read(CobolFile& file) {
    std::string area(recordSize, '#');
    file.read(F::readNormal, area.data(), recordSize);
    return status() == "00" ? area : status();
  }

  TempDir dir_;
};

TEST_P(BufferedFileTest, TheFileHoldsWholeBlocksBeforeCloseAndEverythingAfter) {
  CobolFile file;
  open(file, F::openOutput);
  // Far more than a block.
  int const count = 20000;
  for (int i = 1; i <= count; ++i) write(file, i);
  std::string early = dir_.read("f.dat");
  EXPECT_GE(early.size(), 64u * 1024);
  EXPECT_LT(early.size(), GetParam().bytes(count).size());
  EXPECT_EQ(early, GetParam().bytes(count).substr(0, early.size()));
  file.close(F::closeNormal);
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(dir_.read("f.dat"), GetParam().bytes(count));
}

// A second handle of the file in the process (another SELECT, or a
// CALLed program's) sees every record the first one wrote, also those
// written after it opened; and the first sees what the second writes.
TEST_P(BufferedFileTest, ASecondHandleSeesEveryRecordWritten) {
  CobolFile writer, reader;
  open(writer, F::openOutput);
  for (int i = 1; i <= 3; ++i) write(writer, i);
  open(reader, F::openInput);
  EXPECT_EQ(read(reader), record(1));
  write(writer, 4);
  EXPECT_EQ(read(reader), record(2));
  EXPECT_EQ(read(reader), record(3));
  EXPECT_EQ(read(reader), record(4));
  EXPECT_EQ(read(reader), "10");
  reader.close(F::closeNormal);

  // Alone again, the writer holds records; a new OPEN still finds them.
  for (int i = 5; i <= 7; ++i) write(writer, i);
  open(reader, F::openInput);
  for (int i = 1; i <= 7; ++i) EXPECT_EQ(read(reader), record(i)) << i;
  reader.close(F::closeNormal);
  writer.close(F::closeNormal);
  EXPECT_EQ(dir_.read("f.dat"), GetParam().bytes(7));
}

// OPEN OUTPUT of a file that another handle holds records of empties it
// after they were written, as without blocks.
TEST_P(BufferedFileTest, OpenOutputOfAHeldFileEmptiesItAfterItsRecords) {
  CobolFile first, second;
  open(first, F::openOutput);
  write(first, 1);
  open(second, F::openOutput);
  write(second, 2);
  second.close(F::closeNormal);
  write(first, 3);
  first.close(F::closeNormal);
  // The first record went before the file was emptied; the first handle
  // goes on at the end of the file as it stands.
  std::string one = GetParam().bytes(1);
  EXPECT_EQ(dir_.read("f.dat"), GetParam().bytes(3).substr(one.size()));
}

// Two handles that write the file in turn add each record at the end of
// the file as it stands, never over a record, also once a handle works
// alone again and holds its records. After another handle's OPEN OUTPUT
// emptied the file, a handle's next record follows those written since,
// with no gap where its own earlier records were.
TEST_P(BufferedFileTest, TwoWritersAddAtTheEndOfTheFileAsItStands) {
  CobolFile first, second;
  open(first, F::openOutput);
  write(first, 1);
  write(first, 2);
  open(second, F::openExtend);
  write(second, 3);
  write(first, 4);
  write(second, 5);
  second.close(F::closeNormal);
  EXPECT_EQ(dir_.read("f.dat"), GetParam().bytes(5));
  write(first, 6);
  open(second, F::openOutput);
  write(second, 7);
  write(first, 8);
  second.close(F::closeNormal);
  write(first, 9);
  first.close(F::closeNormal);
  EXPECT_EQ(dir_.read("f.dat"), GetParam().bytesOf({7, 8, 9}));
}

// Held records are written when the run ends without CLOSE, and when it
// aborts.
TEST_P(BufferedFileTest, TheEndOfTheRunAndAnAbortWriteHeldRecords) {
  for (bool aborting : {false, true}) {
    std::fflush(nullptr);
    pid_t child = fork();
    if (child == 0) {
      // Static, as generated programs declare their files.
      static CobolFile file;
      open(file, F::openOutput);
      for (int i = 1; i <= 5; ++i) write(file, i);
      if (aborting) abortWith("test abort ", "");
      std::exit(0);
    }
    int waited = 0;
    ASSERT_EQ(waitpid(child, &waited, 0), child);
    EXPECT_EQ(WIFSIGNALED(waited), aborting);
    EXPECT_EQ(dir_.read("f.dat"), GetParam().bytes(5)) << (aborting ? "abort" : "exit");
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, BufferedFileTest,
                         ::testing::Values(Kind{"sequential", F::organizationSequential},
                                           Kind{"lineSequential", F::organizationLineSequential}),
                         [](::testing::TestParamInfo<Kind> const& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------
// Sequential I-O: REWRITE goes to the file at once and into what was
// read ahead.

class SequentialUpdateTest : public BufferedFileTest {};

TEST_F(SequentialUpdateTest, RewriteReachesTheFileAndTheRecordsReadAhead) {
  std::string bytes;
  for (int i = 1; i <= 10000; ++i) bytes += record(i);
  dir_.write("f.dat", bytes);
  CobolFile file;
  file.open(CobolSelect(path().c_str(), F::organizationSequential, F::accessSequential, recordSize, false), F::openIO,
            F::sharingAll, nullptr);
  ASSERT_EQ(status(), "00");
  std::string area(recordSize, ' ');
  for (int i = 1; i <= 10000; ++i) {
    file.read(F::readNormal, area.data(), recordSize);
    ASSERT_EQ(status(), "00");
    ASSERT_EQ(area, record(i));
    if (i % 3 != 0) continue;
    std::string changed = "X" + std::to_string(i);
    changed.resize(recordSize, '-');
    file.rewrite(F::writeNormal, changed.data(), recordSize);
    ASSERT_EQ(status(), "00");
    bytes.replace(static_cast<size_t>(i - 1) * recordSize, recordSize, changed);
    // On disk before the next READ.
    if (i == 3) {
      ASSERT_EQ(dir_.read("f.dat").substr(16, 8), changed);
    }
  }
  file.read(F::readNormal, area.data(), recordSize);
  EXPECT_EQ(status(), "10");
  file.close(F::closeNormal);
  EXPECT_EQ(dir_.read("f.dat"), bytes);
}

}  // namespace
