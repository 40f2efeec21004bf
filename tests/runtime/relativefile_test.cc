// Relative and random files, driven through the file handle as generated
// code drives them, with the bytes of the file checked after each
// sequence of operations.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "childprocess.h"
#include "cobolfile.h"
#include "fresh_process.h"
#include "temp_dir.h"

namespace {

using F = CobolFile;

std::string status() { return std::string(CobolFile::mLastStatus, 2); }

// "status/class", so one comparison shows both in a failure.
std::string outcome() { return status() + "/" + std::to_string(CobolFile::getException()); }

constexpr int recordSize = 4;
char scratch[recordSize];

// A relative slot: the little-endian word (length << 1 | in use), then
// the record zero-filled to the record size.
std::string slot(std::string const& record, bool inUse = true) {
  unsigned word = static_cast<unsigned>(record.size()) << 1 | (inUse ? 1 : 0);
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>(word >> 8 * i);
  return bytes + record + std::string(recordSize - record.size(), '\0');
}

std::string emptySlot() { return std::string(4 + recordSize, '\0'); }

class NumberedFileTest : public ::testing::Test {
 protected:
  void SetUp() override { name_ = dir_ / "data"; }

  // EXTEND adds records in sequential access; every other mode is opened
  // for dynamic access.
  void open(CobolFile& file, int organization, int mode, bool optional = false) {
    int access = mode == F::openExtend ? F::accessSequential : F::accessDynamic;
    file.open(CobolSelect(name_.c_str(), organization, access, recordSize, optional), mode, F::sharingAll,
              nullptr);
  }
  std::string bytes() const { return dir_.read("data"); }
  void setBytes(std::string const& content) const { dir_.write("data", content); }

  // A relative file of the given slots, reopened in the given mode.
  void relativeFile(CobolFile& file, std::string const& content, int mode) {
    setBytes(content);
    open(file, F::organizationRelative, mode);
    ASSERT_EQ(status(), "00");
  }

  TempDir dir_;
  std::string name_;
};

// Reads the next record as generated code does and returns "record@n",
// n being the RELATIVE KEY it would store, or the status when it fails.
std::string readNext(CobolFile& file, int mode = F::readNormal) {
  char area[recordSize] = {'.', '.', '.', '.'};
  file.read(mode, area, recordSize);
  if (CobolFile::getException() != 0) return outcome();
  return std::string(area, file.getLastRecordSize()) + "@" + std::to_string(file.getCurrentRecordNumber());
}

// ---------------------------------------------------------------------
// Relative files.

TEST_F(NumberedFileTest, SequentialWritesFillSlotsFromOne) {
  CobolFile file;
  open(file, F::organizationRelative, F::openOutput);
  ASSERT_EQ(status(), "00");
  file.write(F::writeNormal, "abcd", 4);
  EXPECT_EQ(file.getCurrentRecordNumber(), 1);
  file.write(F::writeNormal, "xy", 2);
  EXPECT_EQ(file.getCurrentRecordNumber(), 2);
  // A longer area is cut to the record size.
  file.write(F::writeNormal, "longer", 6);
  EXPECT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), slot("abcd") + slot("xy") + slot("long"));

  open(file, F::organizationRelative, F::openInput);
  EXPECT_EQ(readNext(file), "abcd@1");
  EXPECT_EQ(readNext(file), "xy@2");
  EXPECT_EQ(readNext(file), "long@3");
  EXPECT_EQ(readNext(file), "10/1");
  // After the end no next record is positioned.
  EXPECT_EQ(readNext(file), "46/8");
}

TEST_F(NumberedFileTest, WriteByNumberLeavesEmptySlotsAndRefusesDuplicates) {
  CobolFile file;
  open(file, F::organizationRelative, F::openIO, true);
  EXPECT_EQ(status(), "05");
  file.write(F::writeNormal, "five", 4, 5u);
  EXPECT_EQ(outcome(), "00/0");
  std::string expected = emptySlot() + emptySlot() + emptySlot() + emptySlot() + slot("five");
  EXPECT_EQ(bytes(), expected);

  file.write(F::writeNormal, "dupl", 4, 5u);
  EXPECT_EQ(outcome(), "22/2");
  file.write(F::writeNormal, "zero", 4, 0u);
  EXPECT_EQ(outcome(), "24/2");
  EXPECT_EQ(bytes(), expected);

  file.write(F::writeNormal, "two", 3, 2u);
  EXPECT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), emptySlot() + slot("two") + emptySlot() + emptySlot() + slot("five"));

  open(file, F::organizationRelative, F::openInput);
  EXPECT_EQ(readNext(file), "two@2");
  EXPECT_EQ(readNext(file), "five@5");
  EXPECT_EQ(readNext(file), "10/1");
}

TEST_F(NumberedFileTest, ReadByNumber) {
  CobolFile file;
  relativeFile(file, slot("one") + emptySlot() + slot("thre"), F::openInput);
  struct Case {
    unsigned number;
    std::string expected;
  };
  for (Case const& c : {Case{2, "23/2"}, Case{4, "23/2"}, Case{0, "23/2"}, Case{3, "thre@3"}, Case{1, "one@1"}}) {
    SCOPED_TRACE(c.number);
    char area[recordSize] = {'.', '.', '.', '.'};
    file.read(F::readNormal, area, recordSize, c.number);
    if (CobolFile::getException() != 0) {
      EXPECT_EQ(outcome(), c.expected);
      EXPECT_EQ(file.getCurrentRecordNumber(), 0);
    } else {
      EXPECT_EQ(std::string(area, file.getLastRecordSize()) + "@" + std::to_string(file.getCurrentRecordNumber()),
                c.expected);
      // The rest of the area keeps what it held.
      EXPECT_EQ(area[recordSize - 1], c.number == 1 ? '.' : 'e');
    }
  }
  // READ NEXT goes on after the record read by number.
  EXPECT_EQ(readNext(file), "thre@3");
}

TEST_F(NumberedFileTest, AStoredLengthBeyondTheRecordSizeIsCut) {
  CobolFile file;
  std::string corrupt = slot("abcd");
  corrupt[1] = 1;  // the word now claims 128 bytes more
  relativeFile(file, corrupt, F::openInput);
  char area[16] = {};
  file.read(F::readNormal, area, sizeof area);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(file.getLastRecordSize(), recordSize);
  EXPECT_EQ(std::string(area), "abcd");
}

TEST_F(NumberedFileTest, ReadNextSkipsEmptyAndDeletedSlots) {
  CobolFile file;
  relativeFile(file, emptySlot() + slot("b") + slot("gone", false) + slot("d") + emptySlot(), F::openInput);
  EXPECT_EQ(readNext(file), "b@2");
  EXPECT_EQ(readNext(file), "d@4");
  EXPECT_EQ(readNext(file), "10/1");
  EXPECT_EQ(file.getCurrentRecordNumber(), 0);
}

TEST_F(NumberedFileTest, ReadPreviousDeliversTheFirstSlotThenReportsTheStart) {
  CobolFile file;
  relativeFile(file, slot("a") + emptySlot() + slot("c"), F::openInput);
  EXPECT_EQ(readNext(file, F::readPrevious), "c@3");
  EXPECT_EQ(readNext(file, F::readPrevious), "a@1");
  EXPECT_EQ(readNext(file, F::readPrevious), "10/1");
  EXPECT_EQ(readNext(file, F::readPrevious), "46/8");
  EXPECT_EQ(readNext(file), "46/8");

  // A backward walk that ends on empty slots reports the start at once.
  CobolFile second;
  relativeFile(second, emptySlot() + slot("b"), F::openInput);
  EXPECT_EQ(readNext(second, F::readPrevious), "b@2");
  EXPECT_EQ(readNext(second, F::readPrevious), "10/1");
  EXPECT_EQ(readNext(second, F::readPrevious), "46/8");
}

TEST_F(NumberedFileTest, StartPositionsTheNextReadNext) {
  CobolFile file;
  // Slot 4 was never written, slot 6 was deleted.
  relativeFile(file, slot("a") + slot("b") + slot("c") + emptySlot() + slot("e") + slot("f", false),
               F::openInput);
  struct Case {
    int relation;
    unsigned number;
    std::string status;
    std::string next;  // what READ NEXT (or PREVIOUS) delivers after the START
    int mode = F::readNormal;
  };
  for (Case const& c : {
           Case{F::isGreaterThan, 3, "00", "e@5"},  // slot 4 is empty: skipped
           Case{F::isGreaterThan, 0, "00", "a@1"},
           Case{F::isEqual, 3, "00", "c@3"},
           Case{F::isGreaterEqual, 4, "00", "e@5"},
           Case{F::isLessThan, 3, "00", "b@2"},
           Case{F::isLessEqual, 5, "00", "e@5"},
           // A failed START leaves no next record.
           Case{F::isEqual, 0, "23", "46/8"},
           Case{F::isEqual, 6, "23", "46/8"},
           Case{F::isLessThan, 0, "23", "46/8"},
           // EQUAL finds no record in an empty or a deleted slot.
           Case{F::isEqual, 4, "23", "46/8"},
           Case{F::isEqual, 6, "23", "46/8"},
           Case{F::isGreaterThan, 6, "23", "46/8"},
           // Only empty and deleted slots satisfy the relation: no record.
           Case{F::isGreaterThan, 5, "23", "46/8"},
           Case{F::isGreaterEqual, 6, "23", "46/8"},
           // Backwards from an empty slot, and from beyond the last slot.
           Case{F::isLessEqual, 4, "00", "c@3", F::readPrevious},
           Case{F::isLessEqual, 9, "00", "e@5", F::readPrevious},
           Case{F::isLessThan, 9, "00", "e@5", F::readPrevious},
           Case{F::isLessThan, 1, "23", "46/8"},
       }) {
    SCOPED_TRACE(std::to_string(c.relation) + " " + std::to_string(c.number));
    file.start(F::isEqual, 1u);
    EXPECT_EQ(readNext(file), "a@1");
    file.start(c.relation, c.number);
    EXPECT_EQ(status(), c.status);
    if (c.status == "00") {
      EXPECT_EQ(file.getCurrentRecordNumber(), 0);
    }
    EXPECT_EQ(readNext(file, c.mode), c.next);
  }
}

// START positions the file at the record it finds: a record written
// later between the number asked and that record is not read next.
TEST_F(NumberedFileTest, StartKeepsThePositionAtTheRecordFound) {
  CobolFile file;
  relativeFile(file, emptySlot() + emptySlot() + slot("c") + emptySlot() + slot("e"), F::openIO);
  file.start(F::isGreaterEqual, 1u);
  EXPECT_EQ(outcome(), "00/0");
  file.write(F::writeNormal, "b", 1, 2u);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(readNext(file), "c@3");

  file.start(F::isLessEqual, 4u);
  EXPECT_EQ(outcome(), "00/0");
  file.write(F::writeNormal, "d", 1, 4u);
  EXPECT_EQ(readNext(file, F::readPrevious), "c@3");
}

TEST_F(NumberedFileTest, RewriteReplacesTheRecordInItsSlot) {
  CobolFile file;
  relativeFile(file, slot("a") + emptySlot() + slot("c"), F::openIO);
  file.rewrite(F::writeNormal, "x", 1);
  EXPECT_EQ(outcome(), "43/8");  // nothing read yet

  EXPECT_EQ(readNext(file), "a@1");
  file.rewrite(F::writeNormal, "AAAA", 4);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(readNext(file), "c@3");

  file.rewrite(F::writeNormal, "CC", 2, 3u);
  EXPECT_EQ(outcome(), "00/0");
  file.rewrite(F::writeNormal, "BB", 2, 2u);
  EXPECT_EQ(outcome(), "23/2");
  file.rewrite(F::writeNormal, "BB", 2, 9u);
  EXPECT_EQ(outcome(), "23/2");
  file.rewrite(F::writeNormal, "00", 2, 0u);
  EXPECT_EQ(outcome(), "24/2");
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), slot("AAAA") + emptySlot() + slot("CC"));

  open(file, F::organizationRelative, F::openOutput);
  file.rewrite(F::writeNormal, "x", 1, 1u);
  EXPECT_EQ(outcome(), "49/8");
}

// REWRITE and DELETE of the record read follow its READ directly: any
// statement between them, refused or not, leaves them no record ("43").
TEST_F(NumberedFileTest, EveryStatementBetweenAReadAndItsUpdateTakesItsRecord) {
  struct Case {
    char const* statement;
    std::string status;  // of the statement between, "" for none
    std::function<void(CobolFile&)> operation;
  };
  CobolSelect const select(name_.c_str(), F::organizationRelative, F::accessDynamic, recordSize, false);
  Case cases[] = {
      {"none", "", [](CobolFile&) {}},
      {"OPEN of the open file", "41/8", [&select](CobolFile& f) { f.open(select, F::openIO, F::sharingAll); }},
      {"record size refused", "44/8", [](CobolFile& f) { f.refuseRecordSize(); }},
      {"START", "00/0", [](CobolFile& f) { f.start(F::isEqual, 1u); }},
      {"START failed", "23/2", [](CobolFile& f) { f.start(F::isEqual, 3u); }},
      {"WRITE", "00/0", [](CobolFile& f) { f.write(0, "c", 1, 3u); }},
      {"WRITE failed", "22/2", [](CobolFile& f) { f.write(0, "x", 1, 2u); }},
      {"READ failed", "23/2", [](CobolFile& f) { f.read(0, scratch, recordSize, 3u); }},
      {"REWRITE by number", "00/0", [](CobolFile& f) { f.rewrite(0, "B", 1, 2u); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.statement);
    for (bool remove : {false, true}) {
      CobolFile file;
      relativeFile(file, slot("a") + slot("b"), F::openIO);
      EXPECT_EQ(readNext(file), "a@1");
      c.operation(file);
      bool const between = !c.status.empty();
      if (between) {
        EXPECT_EQ(outcome(), c.status);
      }
      if (remove)
        file.remove();
      else
        file.rewrite(0, "A", 1);
      EXPECT_EQ(outcome(), between ? "43/8" : "00/0");
      char area[recordSize] = {};
      file.read(F::readNormal, area, recordSize, 1u);
      std::string const left = between ? "a" : remove ? "" : "A";
      EXPECT_EQ(outcome(), left.empty() ? "23/2" : "00/0");
      EXPECT_EQ(std::string(area, left.size()), left);
    }
  }
}

// DELETE of the record read must follow its READ directly.
TEST_F(NumberedFileTest, DeleteRemovesTheRecordJustRead) {
  CobolFile file;
  relativeFile(file, slot("a") + slot("b") + slot("c"), F::openIO);
  EXPECT_EQ(readNext(file), "a@1");
  EXPECT_EQ(readNext(file), "b@2");
  file.rewrite(F::writeNormal, "B", 1);
  EXPECT_EQ(file.getCurrentRecordNumber(), 2);
  file.remove();
  EXPECT_EQ(outcome(), "43/8");  // the REWRITE stands between
  file.read(F::readNormal, scratch, recordSize, 2u);
  EXPECT_EQ(outcome(), "00/0");
  file.remove();
  EXPECT_EQ(outcome(), "00/0");
  file.remove();
  EXPECT_EQ(outcome(), "43/8");  // no current record any more
  file.close(F::closeNormal);
  std::string content = bytes();
  ASSERT_EQ(content.size(), 3 * slot("").size());
  EXPECT_EQ(content.substr(0, 8), slot("a"));
  EXPECT_EQ(content.substr(8, 4), slot("B", false).substr(0, 4));  // length kept, not in use
  EXPECT_EQ(content.substr(16), slot("c"));
}

// Another handle deletes the record read, by number or as the record it
// read, and writes a record at its number again: REWRITE and DELETE of
// the record read find it gone; a record deleted beside it is not it.
TEST_F(NumberedFileTest, ARecordDeletedByAnotherHandleIsGoneForTheRecordRead) {
  CobolFile file;
  relativeFile(file, slot("a") + slot("b") + slot("c"), F::openIO);
  CobolFile other;
  open(other, F::organizationRelative, F::openIO);
  file.read(F::readNormal, scratch, recordSize, 2u);
  other.remove(2u);
  file.rewrite(F::writeNormal, "B", 1);
  EXPECT_EQ(outcome(), "23/2");

  EXPECT_EQ(readNext(file), "c@3");
  other.read(F::readNormal, scratch, recordSize, 3u);
  other.remove();
  other.write(F::writeNormal, "C", 1, 3u);
  file.remove();
  EXPECT_EQ(outcome(), "23/2");

  file.read(F::readNormal, scratch, recordSize, 3u);
  other.remove(1u);
  file.rewrite(F::writeNormal, "D", 1);
  EXPECT_EQ(outcome(), "00/0");
  other.close(F::closeNormal);
  file.close(F::closeNormal);
  std::string content = bytes();
  ASSERT_EQ(content.size(), 3 * slot("").size());
  EXPECT_EQ(content.substr(0, 4), slot("a", false).substr(0, 4));
  EXPECT_EQ(content.substr(8, 4), slot("b", false).substr(0, 4));
  EXPECT_EQ(content.substr(16), slot("D"));
}

TEST_F(NumberedFileTest, DeleteByNumber) {
  CobolFile file;
  relativeFile(file, slot("a") + slot("bb") + slot("c"), F::openIO);
  file.remove(2u);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(file.getCurrentRecordNumber(), 0);
  // DELETE leaves the position: READ NEXT still starts at the first
  // record, and passes the slot deleted.
  EXPECT_EQ(readNext(file), "a@1");
  EXPECT_EQ(readNext(file), "c@3");
  for (unsigned number : {2u, 0u, 7u}) {
    SCOPED_TRACE(number);
    file.remove(number);
    EXPECT_EQ(outcome(), "23/2");
    char area[recordSize];
    file.read(F::readNormal, area, recordSize, number);
    EXPECT_EQ(outcome(), "23/2");
  }
  file.close(F::closeNormal);
  std::string content = bytes();
  EXPECT_EQ(content.substr(0, 8), slot("a"));
  EXPECT_EQ(content.substr(8, 4), slot("bb", false).substr(0, 4));
  EXPECT_EQ(content.substr(16), slot("c"));

  open(file, F::organizationRelative, F::openInput);
  EXPECT_EQ(readNext(file), "a@1");
  EXPECT_EQ(readNext(file), "c@3");
  file.remove(1u);
  EXPECT_EQ(outcome(), "49/8");
  file.remove();
  EXPECT_EQ(outcome(), "49/8");
}

// EXTEND goes on after the last record: the empty slots after it are
// taken, and the records report their real slot numbers.
TEST_F(NumberedFileTest, ExtendGoesOnAfterTheLastRecordAndReportsTheRealSlotNumbers) {
  CobolFile file;
  relativeFile(file, slot("a") + emptySlot() + slot("b") + emptySlot() + emptySlot(), F::openExtend);
  file.write(F::writeNormal, "c", 1);
  EXPECT_EQ(file.getCurrentRecordNumber(), 4);
  file.write(F::writeNormal, "d", 1);
  EXPECT_EQ(file.getCurrentRecordNumber(), 5);
  file.write(F::writeNormal, "e", 1);
  EXPECT_EQ(file.getCurrentRecordNumber(), 6);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), slot("a") + emptySlot() + slot("b") + slot("c") + slot("d") + slot("e"));
}

// EXTEND adds records in sequential access only: with random or dynamic
// access every WRITE is refused and the file stays as it was.
TEST_F(NumberedFileTest, ExtendRefusesWritesByNumber) {
  for (int organization : {F::organizationRelative, F::organizationRandom}) {
    SCOPED_TRACE(organization);
    std::string content = organization == F::organizationRandom ? "aaaabbbb" : slot("a") + emptySlot();
    CobolFile file;
    setBytes(content);
    file.open(CobolSelect(name_.c_str(), organization, F::accessDynamic, recordSize, false), F::openExtend,
              F::sharingAll, nullptr);
    ASSERT_EQ(status(), "00");
    for (unsigned number : {0u, 1u, 2u, 3u, 5u}) {
      file.write(F::writeNormal, "xxxx", 4, number);
      EXPECT_EQ(outcome(), "48/8") << number;
    }
    file.close(F::closeNormal);
    EXPECT_EQ(bytes(), content);
  }
}

// A WRITE without a number adds its record after the last one in the
// file and reports that record's number, whatever the calls before it:
// a WRITE at a number in sequential access is refused ("48"), and a
// refused or failed statement leaves where the next record goes.
TEST_F(NumberedFileTest, AWriteWithoutNumberGoesWhereItsNumberSays) {
  CobolFile file;
  // Once the first WRITE at a number was taken here, the second failed,
  // and the next WRITE overwrote slot 1 while it reported number 6.
  relativeFile(file, slot("a") + slot("b"), F::openExtend);
  file.write(F::writeNormal, "five", 4, 5u);
  EXPECT_EQ(outcome(), "48/8");
  file.write(F::writeNormal, "one", 3, 1u);
  EXPECT_EQ(outcome(), "48/8");
  file.write(F::writeNormal, "c", 1);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(file.getCurrentRecordNumber(), 3);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), slot("a") + slot("b") + slot("c"));

  // In OUTPUT with dynamic access: after the highest slot, not after the
  // record written last, and not moved by failed or refused statements.
  open(file, F::organizationRelative, F::openOutput);
  file.write(F::writeNormal, "e", 1, 5u);
  file.write(F::writeNormal, "b", 1, 2u);
  file.write(F::writeNormal, "f", 1);
  EXPECT_EQ(file.getCurrentRecordNumber(), 6);
  file.write(F::writeNormal, "x", 1, 6u);
  EXPECT_EQ(outcome(), "22/2");
  file.read(F::readNormal, scratch, recordSize, 2u);
  EXPECT_EQ(outcome(), "47/8");
  file.rewrite(F::writeNormal, "y", 1, 9u);
  EXPECT_EQ(outcome(), "49/8");
  file.write(F::writeNormal, "g", 1);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(file.getCurrentRecordNumber(), 7);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), emptySlot() + slot("b") + emptySlot() + emptySlot() + slot("e") + slot("f") + slot("g"));

  // A random file numbers its records from 0.
  open(file, F::organizationRandom, F::openOutput);
  file.write(F::writeNormal, "dddd", 4, 3u);
  file.write(F::writeNormal, "bbbb", 4, 1u);
  file.write(F::writeNormal, "eeee", 4);
  EXPECT_EQ(file.getCurrentRecordNumber(), 4);
  file.read(F::readNormal, scratch, recordSize, 1u);
  EXPECT_EQ(outcome(), "47/8");
  file.write(F::writeNormal, "ffff", 4);
  EXPECT_EQ(file.getCurrentRecordNumber(), 5);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), std::string(4, '\0') + "bbbb" + std::string(4, '\0') + "ddddeeeeffff");
  open(file, F::organizationRandom, F::openExtend);
  file.write(F::writeNormal, "zzzz", 4, 0u);
  EXPECT_EQ(outcome(), "48/8");
  file.write(F::writeNormal, "gggg", 4);
  EXPECT_EQ(file.getCurrentRecordNumber(), 6);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes().substr(20), "ffffgggg");
}

// A WRITE without a number whose record number the RELATIVE KEY item
// cannot hold is the invalid key condition: "24", nothing written.
TEST_F(NumberedFileTest, AWriteBeyondWhatTheRelativeKeyHoldsIsRefused) {
  for (int organization : {F::organizationRelative, F::organizationRandom}) {
    SCOPED_TRACE(organization);
    // The item holds up to 2: relative slots 1 and 2, random records 0
    // to 2.
    CobolSelect select(name_.c_str(), organization, F::accessSequential, recordSize, false, 2);
    int records = organization == F::organizationRandom ? 3 : 2;
    CobolFile file;
    file.open(select, F::openOutput, F::sharingAll, nullptr);
    for (int i = 0; i < records; ++i) file.write(F::writeNormal, "r", 1);
    EXPECT_EQ(outcome(), "00/0");
    EXPECT_EQ(file.getCurrentRecordNumber(), 2);
    std::string written = bytes();
    for (int mode : {F::openOutput, F::openExtend}) {
      if (mode == F::openExtend) file.open(select, mode, F::sharingAll, nullptr);
      file.write(F::writeNormal, "over", 4);
      EXPECT_EQ(outcome(), "24/2");
      file.close(F::closeNormal);
      EXPECT_EQ(bytes(), written);
    }
  }
}

// A file whose length is not a whole number of slots or records: the
// records added start on the grid after the last whole one, and the
// partial bytes are never read as a record.
TEST_F(NumberedFileTest, ExtendAfterAPartialLastRecordKeepsTheGrid) {
  CobolFile file;
  relativeFile(file, slot("a") + "\x03\0\0", F::openExtend);
  file.write(F::writeNormal, "b", 1);
  EXPECT_EQ(file.getCurrentRecordNumber(), 2);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), slot("a") + slot("b"));
  open(file, F::organizationRelative, F::openInput);
  EXPECT_EQ(readNext(file), "a@1");
  EXPECT_EQ(readNext(file), "b@2");
  EXPECT_EQ(readNext(file), "10/1");
  file.close(F::closeNormal);

  setBytes("aaaabb");
  open(file, F::organizationRandom, F::openExtend);
  file.write(F::writeNormal, "cccc", 4);
  EXPECT_EQ(file.getCurrentRecordNumber(), 1);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), "aaaacccc");

  setBytes("aaaabb");
  open(file, F::organizationSequential, F::openExtend);
  file.write(F::writeNormal, "cccc", 4);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), "aaaacccc");
}

// A cut last slot or record is damage: the READ that meets it, going
// on or by its number, reports "30" rather than taking the cut bytes for
// the end of the file or for a record that is not there.
TEST_F(NumberedFileTest, AReadThatMeetsACutLastRecordReportsThirty) {
  struct Case {
    int organization;
    std::string content;
    char const* first;
    unsigned cutNumber;
  };
  Case cases[] = {
      {F::organizationRelative, slot("a") + "\x03\0\0", "a@1", 2},
      {F::organizationRelative, slot("a") + slot("bb").substr(0, 6), "a@1", 2},
      {F::organizationRandom, "aaaabb", "aaaa@0", 1},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.content);
    CobolFile file;
    setBytes(c.content);
    open(file, c.organization, F::openInput);
    ASSERT_EQ(status(), "00");
    EXPECT_EQ(readNext(file), c.first);
    EXPECT_EQ(readNext(file), "30/8");
    char area[recordSize];
    file.read(F::readNormal, area, recordSize, c.cutNumber);
    EXPECT_EQ(outcome(), "30/8");
    // A number beyond the cut record is not there at all.
    file.read(F::readNormal, area, recordSize, c.cutNumber + 1);
    EXPECT_EQ(outcome(), "23/2");
    file.close(F::closeNormal);
    EXPECT_EQ(bytes(), c.content);
  }
}

TEST_F(NumberedFileTest, OperationsOutsideTheOpenModeChangeNothing) {
  struct Case {
    int organization;
    int mode;
    std::string expected;
    void (*operation)(CobolFile&);
  };
  Case cases[] = {
      {F::organizationRelative, F::openOutput, "47/8", [](CobolFile& f) { f.read(0, scratch, recordSize); }},
      {F::organizationRelative, F::openExtend, "47/8", [](CobolFile& f) { f.start(F::isEqual, 1u); }},
      {F::organizationRelative, F::openInput, "48/8", [](CobolFile& f) { f.write(0, "z", 1, 3u); }},
      {F::organizationRelative, F::openInput, "49/8", [](CobolFile& f) { f.rewrite(0, "z", 1, 1u); }},
      {F::organizationRandom, F::openOutput, "47/8", [](CobolFile& f) { f.read(0, scratch, recordSize, 0u); }},
      {F::organizationRandom, F::openInput, "48/8", [](CobolFile& f) { f.write(0, "z", 1); }},
      {F::organizationRandom, F::openInput, "49/8", [](CobolFile& f) { f.rewrite(0, "z", 1); }},
      {F::organizationRandom, F::openInput, "49/8", [](CobolFile& f) { f.remove(0u); }},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(std::to_string(c.organization) + " " + std::to_string(c.mode) + " " + c.expected);
    std::string content = c.organization == F::organizationRelative ? slot("a") + slot("b") : "abcdefgh";
    setBytes(content);
    CobolFile file;
    open(file, c.organization, c.mode);
    ASSERT_EQ(status(), "00");
    c.operation(file);
    EXPECT_EQ(outcome(), c.expected);
    file.close(F::closeNormal);
    if (c.mode != F::openOutput) {
      EXPECT_EQ(bytes(), content);
    }
  }
}

// A file that cannot be positioned (a FIFO or a device named by the
// override): READ NEXT reports an error of the system, so that a read
// loop stops instead of reading the old record for ever. A device that
// stays at offset 0 gives its first record once. Runs in a child
// process, which a blocked FIFO cannot hang.
void readNextWithoutPositioning(std::string const& fifo) {
  alarm(20);
  REQUIRE(mkfifo(fifo.c_str(), 0600) == 0);
  // Held open for reading and writing, so that OPEN finds a writer.
  int writer = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  REQUIRE(writer >= 0);
  std::string records = slot("a") + slot("b");
  REQUIRE(::write(writer, records.data(), records.size()) == static_cast<ssize_t>(records.size()));
  struct Case {
    std::string override;
    int delivered;  // records read before the error
  };
  Case const cases[] = {{fifo + ",R", 0}, {fifo + ",M", 0}, {"/dev/zero,R", 0}, {"/dev/zero,M", 1}};
  for (Case const& c : cases) {
    setenv("ZARVO_UNSEEKABLE", c.override.c_str(), 1);
    CobolFile file;
    file.open(CobolSelect("ZARVO_UNSEEKABLE", F::organizationSequential, F::accessSequential, recordSize, false),
              F::openInput, F::sharingAll, nullptr);
    REQUIRE(status() == "00");
    for (int i = 0; i < c.delivered + 2; ++i) {
      char area[recordSize];
      file.read(F::readNormal, area, recordSize);
      // After the error no next record is positioned.
      std::string expected = i < c.delivered ? "00/0" : i == c.delivered ? "30/8" : "46/8";
      if (outcome() != expected)
        std::fprintf(stderr, "%s: READ %d gives %s\n", c.override.c_str(), i, outcome().c_str());
      REQUIRE(outcome() == expected);
    }
    file.close(F::closeNormal);
  }
  std::exit(0);
}

TEST_F(NumberedFileTest, ReadNextOnAFileThatCannotBePositionedFails) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::string fifo = dir_ / "fifo";
  EXPECT_SCENARIO_PASSES([&] { readNextWithoutPositioning(fifo); });
}

// ---------------------------------------------------------------------
// Random files.

TEST_F(NumberedFileTest, RandomFileIsAHeaderlessArrayFromRecordZero) {
  CobolFile file;
  open(file, F::organizationRandom, F::openOutput);
  ASSERT_EQ(status(), "00");
  file.write(F::writeNormal, "abcd", 4);
  EXPECT_EQ(file.getCurrentRecordNumber(), 0);
  file.write(F::writeNormal, "ef", 2);
  EXPECT_EQ(file.getCurrentRecordNumber(), 1);
  // Beyond the end: the gap reads as a zero record.
  file.write(F::writeNormal, "last", 4, 3u);
  EXPECT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  std::string expected = std::string("abcdef\0\0", 8) + std::string(4, '\0') + "last";
  EXPECT_EQ(bytes(), expected);

  open(file, F::organizationRandom, F::openInput);
  EXPECT_EQ(readNext(file), "abcd@0");
  EXPECT_EQ(readNext(file), std::string("ef\0\0@1", 6));
  EXPECT_EQ(readNext(file), std::string(4, '\0') + "@2");
  EXPECT_EQ(readNext(file), "last@3");
  EXPECT_EQ(readNext(file), "10/1");
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), expected);
}

TEST_F(NumberedFileTest, RandomByNumberStartAndReadPrevious) {
  CobolFile file;
  setBytes("aaaabbbbcccc");
  open(file, F::organizationRandom, F::openIO);
  char area[recordSize];
  file.read(F::readNormal, area, recordSize, 0u);
  EXPECT_EQ(std::string(area, 4), "aaaa");
  EXPECT_EQ(readNext(file), "bbbb@1");  // READ NEXT goes on after it
  file.read(F::readNormal, area, recordSize, 3u);
  EXPECT_EQ(outcome(), "23/2");
  // A failed READ leaves no next record.
  EXPECT_EQ(readNext(file), "46/8");

  file.start(F::isGreaterThan, 0u);
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(readNext(file), "bbbb@1");
  file.start(F::isEqual, 3u);
  EXPECT_EQ(outcome(), "23/2");
  file.start(F::isLessThan, 0u);
  EXPECT_EQ(outcome(), "23/2");
  file.start(F::isLessEqual, 7u);  // beyond the end: the last record
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(readNext(file, F::readPrevious), "cccc@2");
  EXPECT_EQ(readNext(file, F::readPrevious), "bbbb@1");
  EXPECT_EQ(readNext(file, F::readPrevious), "aaaa@0");
  // The lowest record is still the current one.
  file.rewrite(F::writeNormal, "AA", 2);
  EXPECT_EQ(outcome(), "00/0");
  EXPECT_EQ(readNext(file, F::readPrevious), "10/1");
  EXPECT_EQ(readNext(file, F::readPrevious), "46/8");
  file.rewrite(F::writeNormal, "xx", 2);
  EXPECT_EQ(outcome(), "43/8");
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), std::string("AA\0\0bbbbcccc", 12));

  CobolFile fresh;
  open(fresh, F::organizationRandom, F::openInput);
  EXPECT_EQ(readNext(fresh, F::readPrevious), std::string("cccc@2"));
}

// One step of a walk through a file and what it gives: "N" READ NEXT,
// "P" READ PREVIOUS ("record@n" or "status/class"), "K3" READ by number
// 3 (the same), "S>3" START (its status) with = > < G (NOT LESS) or L
// (NOT GREATER).
std::string walkStep(CobolFile& file, std::string const& step) {
  if (step == "N") return readNext(file);
  if (step == "P") return readNext(file, F::readPrevious);
  if (step[0] == 'K') {
    unsigned number = static_cast<unsigned>(std::stoul(step.substr(1)));
    char area[recordSize] = {'.', '.', '.', '.'};
    file.read(F::readNormal, area, recordSize, number);
    if (CobolFile::getException() != 0) return outcome();
    return std::string(area, recordSize) + "@" + std::to_string(file.getCurrentRecordNumber());
  }
  int relation = F::isEqual;
  if (step[1] == '>') relation = F::isGreaterThan;
  if (step[1] == '<') relation = F::isLessThan;
  if (step[1] == 'G') relation = F::isGreaterEqual;
  if (step[1] == 'L') relation = F::isLessEqual;
  file.start(relation, static_cast<unsigned>(std::stoul(step.substr(2))));
  return status();
}

// A READ against the direction of the READ before it turns at the
// record read and gives its neighbour in its own direction; after START
// READ NEXT and READ PREVIOUS both give the record found.
TEST_F(NumberedFileTest, RandomReadThatTurnsGivesTheNeighbourOfTheRecordRead) {
  struct Step {
    char const* step;
    char const* expected;
  };
  struct Walk {
    char const* name;
    std::vector<Step> steps;
  };
  for (Walk const& walk : {
           Walk{"along the file",
                {{"N", "aaaa@0"},
                 {"N", "bbbb@1"},
                 {"N", "cccc@2"},
                 {"P", "bbbb@1"},
                 {"P", "aaaa@0"},
                 {"N", "bbbb@1"},
                 {"N", "cccc@2"},
                 {"P", "bbbb@1"}}},
           Walk{"backward from OPEN",
                {{"P", "eeee@4"}, {"P", "dddd@3"}, {"N", "eeee@4"}, {"N", "10/1"}, {"P", "46/8"}}},
           Walk{"at record 0",
                {{"P", "eeee@4"},
                 {"K1", "bbbb@1"},
                 {"P", "aaaa@0"},
                 {"N", "bbbb@1"},
                 {"K0", "aaaa@0"},
                 {"N", "bbbb@1"},
                 {"K0", "aaaa@0"},
                 {"P", "10/1"},
                 {"N", "46/8"}}},
           Walk{"after READ by number",
                {{"K3", "dddd@3"},
                 {"P", "cccc@2"},
                 {"N", "dddd@3"},
                 {"K4", "eeee@4"},
                 {"P", "dddd@3"},
                 {"K4", "eeee@4"},
                 {"N", "10/1"},
                 {"K2", "cccc@2"},
                 {"N", "dddd@3"},
                 {"P", "cccc@2"}}},
           Walk{"after START",
                {{"S=2", "00"},
                 {"P", "cccc@2"},
                 {"N", "dddd@3"},
                 {"S=2", "00"},
                 {"N", "cccc@2"},
                 {"P", "bbbb@1"},
                 {"S>2", "00"},
                 {"P", "dddd@3"},
                 {"P", "cccc@2"},
                 {"N", "dddd@3"},
                 {"S<2", "00"},
                 {"N", "bbbb@1"},
                 {"P", "aaaa@0"},
                 {"SG0", "00"},
                 {"P", "aaaa@0"},
                 {"N", "bbbb@1"},
                 {"SL9", "00"},
                 {"P", "eeee@4"},
                 {"N", "10/1"}}},
           Walk{"after a READ or START that failed",
                {{"N", "aaaa@0"}, {"K5", "23/2"}, {"P", "46/8"}, {"S>4", "23"}, {"N", "46/8"}}},
       }) {
    SCOPED_TRACE(walk.name);
    setBytes("aaaabbbbccccddddeeee");
    CobolFile file;
    open(file, F::organizationRandom, F::openInput);
    for (Step const& s : walk.steps) EXPECT_EQ(walkStep(file, s.step), s.expected) << "at " << s.step;
    file.close(F::closeNormal);
  }
}

TEST_F(NumberedFileTest, RandomRecordsAreNeverDeletedNorAddedByRewrite) {
  CobolFile file;
  setBytes("aaaabbbb");
  open(file, F::organizationRandom, F::openIO);
  file.remove(1u);
  EXPECT_EQ(outcome(), "23/2");
  file.read(F::readNormal, scratch, recordSize, 1u);
  file.remove();
  EXPECT_EQ(outcome(), "23/2");
  file.rewrite(F::writeNormal, "new", 3, 2u);
  EXPECT_EQ(outcome(), "23/2");
  file.rewrite(F::writeNormal, "BB", 2, 1u);
  EXPECT_EQ(outcome(), "00/0");
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), std::string("aaaaBB\0\0", 8));
}

// Another handle of the file changes it between a READ and the REWRITE
// of the record read: a record taken away, even where the same bytes
// are written at its number again, is not replaced, and nothing is
// written; a record changed or added beside it is no record gone.
struct RandomChange {
  char const* name;
  // Opens the other handle with the select and changes the file.
  std::function<void(CobolFile& other, CobolSelect const& select)> change;
  char const* rewrite;
  std::string bytes;
};

void PrintTo(RandomChange const& c, std::ostream* out) { *out << c.name; }

class RandomRewriteAfterAnotherHandle : public NumberedFileTest,
                                        public ::testing::WithParamInterface<RandomChange> {};

TEST_P(RandomRewriteAfterAnotherHandle, ReplacesOnlyTheRecordRead) {
  RandomChange const& c = GetParam();
  setBytes("aaaabbbbcccc");
  CobolFile file;
  open(file, F::organizationRandom, F::openIO);
  file.read(F::readNormal, scratch, recordSize, 1u);
  ASSERT_EQ(outcome(), "00/0");
  CobolFile other;
  c.change(other, CobolSelect(name_.c_str(), F::organizationRandom, F::accessDynamic, recordSize, false));
  file.rewrite(F::writeNormal, "BBBB", 4);
  EXPECT_EQ(outcome(), c.rewrite);
  other.close(F::closeNormal);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Random, RandomRewriteAfterAnotherHandle,
    ::testing::Values(
        RandomChange{"Emptied",
                     [](CobolFile& other, CobolSelect const& select) {
                       other.open(select, F::openOutput, F::sharingAll, nullptr);
                     },
                     "23/2", ""},
        RandomChange{"WrittenAgainAndClosed",
                     [](CobolFile& other, CobolSelect const& select) {
                       other.open(select, F::openOutput, F::sharingAll, nullptr);
                       other.write(F::writeNormal, "aaaa", 4);
                       other.write(F::writeNormal, "bbbb", 4);
                       other.close(F::closeNormal);
                     },
                     "23/2", "aaaabbbb"},
        RandomChange{"RewrittenAndAddedBeside",
                     [](CobolFile& other, CobolSelect const& select) {
                       other.open(select, F::openIO, F::sharingAll, nullptr);
                       other.rewrite(F::writeNormal, "1111", 4, 1u);
                       other.write(F::writeNormal, "dddd", 4, 3u);
                     },
                     "00/0", "aaaaBBBBccccdddd"}),
    [](::testing::TestParamInfo<RandomChange> const& info) { return std::string(info.param.name); });

// Another handle, of this process or of another one, empties the file
// (OPEN OUTPUT) and writes other records between two READs of a reader:
// READ NEXT and READ PREVIOUS give the nearest record that way from the
// number of the record read, in the file as it now stands, also when the
// file has become shorter or longer than that number.
struct WrittenAgain {
  char const* name;
  int organization;
  std::vector<std::string> before;  // the reader's steps (walkStep)
  std::vector<unsigned> written;    // the numbers that the other handle writes
  std::vector<std::string> after;   // the reader's steps and what they give
};

void PrintTo(WrittenAgain const& c, std::ostream* out) { *out << c.name; }

// The other handle in this process, or in another one.
class WrittenAgainByAnotherHandle : public NumberedFileTest,
                                    public ::testing::WithParamInterface<std::tuple<WrittenAgain, bool>> {
 protected:
  // "new" and the number, by number after OPEN OUTPUT; 0 when every
  // statement succeeded.
  int writeAgain(WrittenAgain const& c) {
    CobolFile other;
    open(other, c.organization, F::openOutput);
    int failures = status() != "00";
    for (unsigned number : c.written) {
      std::string record = "new" + std::to_string(number);
      other.write(F::writeNormal, record.data(), recordSize, number);
      failures += status() != "00";
    }
    other.close(F::closeNormal);
    return failures;
  }
};

TEST_P(WrittenAgainByAnotherHandle, ReadsTheNearestRecordThatWay) {
  WrittenAgain const& c = std::get<0>(GetParam());
  bool otherProcess = std::get<1>(GetParam());
  // Records old1 to old6: relative numbers 1 to 6, random 0 to 5.
  std::string content;
  for (int i = 1; i <= 6; ++i) {
    std::string record = "old" + std::to_string(c.organization == F::organizationRelative ? i : i - 1);
    content += c.organization == F::organizationRelative ? slot(record) : record;
  }
  setBytes(content);
  CobolFile file;
  open(file, c.organization, F::openInput);
  ASSERT_EQ(outcome(), "00/0");
  for (std::string const& step : c.before) ASSERT_EQ(walkStep(file, step).substr(0, 3), "old") << step;
  if (otherProcess) {
    pid_t child = inChild([&] { return writeAgain(c); });
    int waited = 0;
    ASSERT_EQ(waitpid(child, &waited, 0), child);
    ASSERT_TRUE(WIFEXITED(waited) && WEXITSTATUS(waited) == 0);
  } else {
    ASSERT_EQ(writeAgain(c), 0);
  }
  for (size_t i = 0; i + 1 < c.after.size(); i += 2)
    EXPECT_EQ(walkStep(file, c.after[i]), c.after[i + 1]) << "step " << i / 2 + 1 << ", " << c.after[i];
  file.close(F::closeNormal);
}

INSTANTIATE_TEST_SUITE_P(
    BothOrganisations, WrittenAgainByAnotherHandle,
    ::testing::Combine(
        ::testing::Values(
            WrittenAgain{"RelativePreviousAfterNextTheFileShorter", F::organizationRelative,
                         {"N", "N", "N", "N", "N"}, {1, 2},
                         {"P", "new2@2", "P", "new1@1", "P", "10/1", "N", "46/8"}},
            WrittenAgain{"RelativePreviousAfterPrevious", F::organizationRelative, {"P", "P"}, {1, 2},
                         {"P", "new2@2", "N", "10/1"}},
            WrittenAgain{"RelativePreviousFromTheLastRecord", F::organizationRelative, {"P"}, {1, 2},
                         {"P", "new2@2"}},
            WrittenAgain{"RelativePreviousAfterReadByNumberOverAGap", F::organizationRelative, {"K5"}, {1, 3},
                         {"P", "new3@3", "P", "new1@1"}},
            WrittenAgain{"RelativeNextTheFileShorter", F::organizationRelative, {"K2"}, {1}, {"N", "10/1"}},
            WrittenAgain{"RelativeTheFileLonger", F::organizationRelative, {"N", "N", "N", "N", "N"}, {1, 2, 7, 8},
                         {"N", "new7@7", "P", "new2@2", "N", "new7@7", "N", "new8@8", "N", "10/1"}},
            WrittenAgain{"RelativeNoRecordBelow", F::organizationRelative, {"N", "N", "N", "N", "N"}, {7},
                         {"P", "10/1", "N", "46/8"}},
            WrittenAgain{"RelativeEmptied", F::organizationRelative, {"P", "P"}, {}, {"P", "10/1"}},
            WrittenAgain{"RandomPreviousAfterNextTheFileShorter", F::organizationRandom, {"N", "N", "N", "N", "N"},
                         {0, 1}, {"P", "new1@1", "P", "new0@0", "P", "10/1"}},
            WrittenAgain{"RandomPreviousAfterPrevious", F::organizationRandom, {"P", "P"}, {0, 1},
                         {"P", "new1@1", "N", "10/1"}},
            WrittenAgain{"RandomPreviousAfterReadByNumber", F::organizationRandom, {"K4"}, {0},
                         {"P", "new0@0", "P", "10/1"}},
            WrittenAgain{"RandomNextTheFileShorter", F::organizationRandom, {"K1"}, {0}, {"N", "10/1"}},
            WrittenAgain{"RandomTheFileLonger", F::organizationRandom, {"N", "N", "N", "N", "N"},
                         {0, 1, 2, 3, 4, 5, 6}, {"N", "new5@5", "N", "new6@6", "P", "new5@5"}},
            WrittenAgain{"RandomEmptied", F::organizationRandom, {"P", "P"}, {}, {"P", "10/1"}}),
        ::testing::Bool()),
    [](::testing::TestParamInfo<std::tuple<WrittenAgain, bool>> const& info) {
      return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "ByAnotherProcess" : "");
    });

TEST_F(NumberedFileTest, RecordsBeyondFourGibibytesDoNotWrapOntoLowOnes) {
  CobolFile file;
  open(file, F::organizationRandom, F::openIO, true);
  unsigned far = 1u << 30;  // far * record size is 4 GiB: 0 in 32 bits
  file.write(F::writeNormal, "low!", 4, 0u);
  file.write(F::writeNormal, "far!", 4, far);
  ASSERT_EQ(outcome(), "00/0");
  char area[recordSize];
  file.read(F::readNormal, area, recordSize, 0u);
  EXPECT_EQ(std::string(area, 4), "low!");
  file.read(F::readNormal, area, recordSize, far);
  EXPECT_EQ(std::string(area, 4), "far!");
  struct stat info;
  ASSERT_EQ(stat(name_.c_str(), &info), 0);
  EXPECT_EQ(info.st_size, (static_cast<off_t>(far) + 1) * recordSize);
}

TEST_F(NumberedFileTest, RandomExtendAppends) {
  CobolFile file;
  setBytes("aaaa");
  open(file, F::organizationRandom, F::openExtend);
  EXPECT_EQ(file.getNextRecordNumber(), 1);
  file.write(F::writeNormal, "bbbb", 4);
  file.close(F::closeNormal);
  EXPECT_EQ(bytes(), "aaaabbbb");
}

}  // namespace
