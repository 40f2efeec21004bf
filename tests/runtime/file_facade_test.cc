/*
 * Checks the CobolFile handle from the outside: the status and exception an operation leaves, the
 * file kind an OPEN reaches, and the failures that end the run. FileTest installs RecordFile, a
 * small file kind, for the sequential organisation and takes it out again afterwards; OverrideSize
 * works with the kinds that are installed without it. Status and exception are static state shared
 * by all handles, so a test must look at them before the next operation. Scenarios that end the
 * process run in a child, which is judged by its exit code and its standard error.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "fresh_process.h"
#include "temp_dir.h"
#include "fileerror.h"
#include "filekinds.h"
#include "fileoverride.h"

namespace {

// The length is given, so nothing depends on a terminator after the two characters.
std::string status() { return std::string(CobolFile::mLastStatus, 2); }

// ---------------------------------------------------------------------
// The values that generated code names.

TEST(Enumerators, HaveTheValuesGeneratedCodeRelieson) {
  EXPECT_EQ(CobolFile::organizationSequential, 0);
  EXPECT_EQ(CobolFile::organizationRelative, 1);
  EXPECT_EQ(CobolFile::organizationIndexed, 2);
  EXPECT_EQ(CobolFile::organizationLineSequential, 3);
  EXPECT_EQ(CobolFile::organizationRandom, 4);
  EXPECT_EQ(CobolFile::organizationLineSequentialUnstripped, 5);
  EXPECT_EQ(CobolFile::accessSequential, 0);
  EXPECT_EQ(CobolFile::accessRandom, 1);
  EXPECT_EQ(CobolFile::accessDynamic, 2);
  // The open modes are separate bits, with the abort mark at 0x10 above them. One int can
  // therefore carry a mode together with the mark, and a mask such as openInput | openIO, which is
  // 5, can name several modes.
  EXPECT_EQ(CobolFile::openInput, 1);
  EXPECT_EQ(CobolFile::openOutput, 2);
  EXPECT_EQ(CobolFile::openIO, 4);
  EXPECT_EQ(CobolFile::openExtend, 8);
  EXPECT_EQ(CobolFile::openAbortOnError, 0x10);
  EXPECT_EQ(CobolFile::readNormal, 0);
  EXPECT_EQ(CobolFile::readPrevious, 16);
  EXPECT_EQ(CobolFile::writeNormal, 0);
  EXPECT_EQ(CobolFile::isEqual, 0);
  EXPECT_EQ(CobolFile::isGreaterThan, 1);
  EXPECT_EQ(CobolFile::isGreaterEqual, 2);
  EXPECT_EQ(CobolFile::isLessThan, 3);
  EXPECT_EQ(CobolFile::isLessEqual, 4);
  EXPECT_EQ(CobolFile::advanceLinesBefore, 1);
  EXPECT_EQ(CobolFile::advanceLinesAfter, 2);
  EXPECT_EQ(CobolFile::advancePageBefore, 3);
  EXPECT_EQ(CobolFile::advancePageAfter, 4);
  // These are bits as well, so that the phrases of a statement fit in one mask. The failures that
  // the tests below report as 8 share no bit with atEnd or invalidKey.
  EXPECT_EQ(CobolFile::atEnd, 1);
  EXPECT_EQ(CobolFile::invalidKey, 2);
  EXPECT_EQ(CobolFile::atEop, 4);
}

// The OR leaves readPrevious as it is only if a lock word brings no bit that 16 lacks. A lock word
// with another bit would turn a backward read into a different value.
TEST(Enumerators, LockWordsKeepReadPreviousAReadBackwards) {
  for (int lock : {CobolFile::readLock, CobolFile::readNoLock, CobolFile::readIgnoringLock,
                   CobolFile::readAdvancingOnLock})
    EXPECT_EQ(CobolFile::readPrevious | lock, CobolFile::readPrevious);
}

// ---------------------------------------------------------------------
// Status bookkeeping.

TEST(Status, CopiesAndReportsTheTwoCharacters) {
  CobolFile::setStatus(2, '2', '3');
  EXPECT_EQ(CobolFile::getException(), 2);
  // The third byte is the NUL of the initialiser. The comparison below would fail if getIoStatus
  // put any other character there.
  char item[3] = "??";
  CobolFile::getIoStatus(item);
  EXPECT_STREQ(item, "23");
  // This replaces the two characters alone: the exception is still the 2 of the setStatus above.
  // resetStatus then clears both.
  CobolFile::setIoStatus("14");
  EXPECT_EQ(status(), "14");
  EXPECT_EQ(CobolFile::getException(), 2);
  CobolFile::resetStatus();
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(CobolFile::getException(), 0);
}

TEST(Select, CutsTrailingBlanksOfTheName) {
  CobolSelect select("data.dat   ", 2, 1, 80, true);
  EXPECT_STREQ(select.name.c_str(), "data.dat");
  EXPECT_EQ(select.organization, 2);
  EXPECT_EQ(select.access, 1);
  EXPECT_EQ(select.recordSize, 80);
  EXPECT_TRUE(select.optional);
  // The length takes in "other name" and the two blanks after it, not xyz. The blanks at the end
  // are cut and the one inside the name stays.
  select.setName("other name  xyz", 12);
  EXPECT_STREQ(select.name.c_str(), "other name");
  // A name of nothing but blanks becomes empty, not a name of one blank.
  select.setName("    ", 4);
  EXPECT_STREQ(select.name.c_str(), "");
  EXPECT_STREQ(CobolSelect("   ", 0, 0, 1, false).name.c_str(), "");
}

// ---------------------------------------------------------------------
// A file that is not open.

struct NotOpenCase {
  // Also the last part of the test's name, so it must be unique among the cases and hold no blanks
  // or punctuation.
  char const* operation;
  // A plain function pointer: the lambdas in the table convert to it because they capture nothing.
  void (*call)(CobolFile&);
  char const* status;
};

class NotOpen : public ::testing::TestWithParam<NotOpenCase> {};

// A record area for the calls in the table. It has static storage because a lambda without
// captures could not name a local one.
char area[16];

TEST_P(NotOpen, ReportsTheStatusOfTheOperation) {
  CobolFile file;
  // Starts from "00", so that the status of the case before cannot pass for the result of this
  // one.
  CobolFile::resetStatus();
  GetParam().call(file);
  EXPECT_EQ(status(), GetParam().status);
  EXPECT_EQ(CobolFile::getException(), 8);
}

// The status goes by the kind of statement: reads, STARTs, queries and page control give 47,
// writes 48, rewrites and deletes 49, and CLOSE 42. The unsigned arguments choose the overload:
// one of them means the form by record number, two the form by key.
INSTANTIATE_TEST_SUITE_P(
    Operations, NotOpen,
    ::testing::Values(
        NotOpenCase{"read", [](CobolFile& f) { f.read(0, area, 16); }, "47"},
        NotOpenCase{"readByNumber", [](CobolFile& f) { f.read(0, area, 16, 1u); }, "47"},
        NotOpenCase{"readByKey", [](CobolFile& f) { f.read(0, area, 16, 0u, 4u); }, "47"},
        NotOpenCase{"startByNumber", [](CobolFile& f) { f.start(0, 1u); }, "47"},
        NotOpenCase{"startByKey", [](CobolFile& f) { f.start(area, 16, 0, 0u, 4u); }, "47"},
        NotOpenCase{"currentRecord", [](CobolFile& f) { EXPECT_EQ(f.getCurrentRecordNumber(), 0); }, "47"},
        NotOpenCase{"nextRecord", [](CobolFile& f) { EXPECT_EQ(f.getNextRecordNumber(), 0); }, "47"},
        NotOpenCase{"lastSize", [](CobolFile& f) { EXPECT_EQ(f.getLastRecordSize(), 0); }, "47"},
        NotOpenCase{"linageCounter", [](CobolFile& f) { EXPECT_EQ(f.getLinageCounter(), 0); }, "47"},
        NotOpenCase{"setLinage", [](CobolFile& f) { f.setLinage(60, 55, 2, 2); }, "47"},
        NotOpenCase{"advance", [](CobolFile& f) { f.advance(CobolFile::advancePageAfter); }, "47"},
        NotOpenCase{"write", [](CobolFile& f) { f.write(0, area, 16); }, "48"},
        NotOpenCase{"writeByNumber", [](CobolFile& f) { f.write(0, area, 16, 1u); }, "48"},
        NotOpenCase{"rewrite", [](CobolFile& f) { f.rewrite(0, area, 16); }, "49"},
        NotOpenCase{"rewriteByNumber", [](CobolFile& f) { f.rewrite(0, area, 16, 1u); }, "49"},
        NotOpenCase{"rewriteByKey", [](CobolFile& f) { f.rewrite(0, area, 16, 0u, 4u); }, "49"},
        NotOpenCase{"remove", [](CobolFile& f) { f.remove(); }, "49"},
        NotOpenCase{"removeByNumber", [](CobolFile& f) { f.remove(1u); }, "49"},
        NotOpenCase{"removeByKey", [](CobolFile& f) { f.remove(area, 16, 0u, 4u); }, "49"},
        NotOpenCase{"close", [](CobolFile& f) { f.close(CobolFile::closeNormal); }, "42"}),
    [](::testing::TestParamInfo<NotOpenCase> const& info) { return info.param.operation; });

// ---------------------------------------------------------------------
// OPEN and CLOSE through a small file kind: raw fixed records on a
// descriptor, with READ NEXT and WRITE only.

struct Opened {
  // Stays empty until a RecordFile is constructed, which lets a test show that an OPEN was refused
  // before it reached the file kind.
  std::string name;
  int organization = -1;
  int recordSize = 0;
  int mode = 0;
};
// Written by the constructor of RecordFile and read by the tests after the OPEN. SetUp clears it,
// so nothing of an earlier test shows through.
Opened lastOpened;

// One object serves one OPEN: the constructor opens the descriptor and close gives it back. The
// destructor closes as well, for a handle dropped while open; after an explicit CLOSE it finds fd_
// at -1 and closes nothing a second time.
class RecordFile : public ImplCobolFile {
 public:
  RecordFile(CobolSelect const& select, int mode, int sharing) : ImplCobolFile(select, mode, sharing) {
    // Noted before the file itself is opened, so the values are there even when that fails. They
    // are the select as it reached the file kind, with any override already applied.
    lastOpened = Opened{select.name.c_str(), select.organization, select.recordSize, mode};
    fd_ = openRegularFile(select.optional, false);
  }
  ~RecordFile() override { close(CobolFile::closeNormal); }

  using ImplCobolFile::read;
  using ImplCobolFile::write;
  // Declaring this form would hide the other forms of read in this class; the using-declaration
  // above keeps them visible. Those forms are not implemented here, and the tests of lacking
  // operations count on that.
  void read(int, void* area, int length) override {
    CobolFile::resetStatus();
    // The smaller of area and record size is read. An area of 4 with a record size of 2 gets two
    // bytes and keeps its last two as they were.
    secureRead(fd_, area, length < mRecordSize ? length : mRecordSize);
  }
  void write(int, void const* area, int length) override {
    CobolFile::resetStatus();
    // A longer area is cut to the record size, so no write puts more than one record into the
    // file.
    secureWrite(fd_, area, length < mRecordSize ? length : mRecordSize);
  }
  // Resets the status, as CLOSE does: a failed OPEN must still report
  // why after the handle discards the object.
  bool close(int) override {
    CobolFile::resetStatus();
    // The leading colons reach the system's close; without them the name would find this member
    // function.
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    return true;
  }

  // The function that setFileMaker stores. The object is made with new, and whoever calls the
  // maker has to release it.
  static ImplCobolFile* make(CobolSelect const& select, int mode, int sharing, void const*) {
    return new RecordFile(select, mode, sharing);
  }

 private:
  int fd_;
};

// Each test works in its own directory with the record kind installed
// for the sequential organisation.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // setFileMaker hands back the maker it replaces. It is kept for TearDown, which also undoes a
    // further replacement made inside a test.
    previous_ = setFileMaker(CobolFile::organizationSequential, RecordFile::make);
    lastOpened = Opened();
  }
  void TearDown() override {
    // The table of makers outlives the test. Left in place, RecordFile would also serve the
    // sequential files of OverrideSize, which are meant to run on the real kinds.
    setFileMaker(CobolFile::organizationSequential, previous_);
  }
  std::string path(char const* name) const { return dir_ / name; }
  void createFile(char const* name, std::string const& content) const { dir_.write(name, content); }
  std::string contentOf(char const* name) const { return dir_.read(name); }

  TempDir dir_;
  FileMaker previous_ = nullptr;
};

TEST_F(FileTest, OpensReadsAndClosesAnExistingFile) {
  createFile("in.dat", "abcdwxyz");
  CobolSelect select(path("in.dat").c_str(), 0, 0, 4, false);
  CobolFile file;
  file.open(select, CobolFile::openInput, CobolFile::sharingAll, nullptr);
  EXPECT_EQ(status(), "00");
  char record[4];
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(std::string(record, 4), "abcd");
  EXPECT_EQ(file.getNextRecordNumber(), 1);

  // An OPEN for output would empty the file if it got through. It is refused with 41 first: the
  // mode is still input, and the next read goes on with the second record, wxyz.
  file.open(select, CobolFile::openOutput, CobolFile::sharingAll, nullptr);
  EXPECT_EQ(status(), "41");
  EXPECT_EQ(CobolFile::getException(), 8);
  EXPECT_EQ(file.getOpenMode(), CobolFile::openInput);
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(std::string(record, 4), "wxyz");

  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00");
  // CLOSE does not clear the mode. It stays readable as the mode the file was last open in, which
  // the choice of a USE procedure relies on.
  EXPECT_EQ(file.getOpenMode(), CobolFile::openInput);
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "42");
}

// The mark of an OPEN that nothing serves is no part of the open mode:
// a USE procedure of another program compares the mode with its own.
TEST_F(FileTest, TheOpenModeLeavesTheAbortMarkOut) {
  CobolSelect select(path("out.dat").c_str(), 0, 0, 4, false);
  CobolFile file;
  file.open(select, CobolFile::openOutput | CobolFile::openAbortOnError, CobolFile::sharingAll, nullptr);
  // The file did not exist. OUTPUT creates it, and since the SELECT is not optional the status is
  // 00; an optional one gives 05 in the same situation.
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(file.getOpenMode(), CobolFile::openOutput);
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(file.getOpenMode(), CobolFile::openOutput);
}

// Never the status of the statement before: an operation the file kind
// lacks fails as one its open mode refuses, and the file stays where it
// was.
TEST_F(FileTest, AnOperationTheOrganisationLacksFails) {
  createFile("in.dat", "abcdwxyz");
  CobolFile file;
  file.open(CobolSelect(path("in.dat").c_str(), 0, 0, 4, false), CobolFile::openInput, 0, nullptr);
  char record[4];
  file.read(CobolFile::readNormal, record, 4);
  ASSERT_EQ(status(), "00");
  // RecordFile has no read by key or number and no START. None of these calls may move the
  // descriptor, so the plain read after them still finds the second record.
  file.read(CobolFile::readNormal, record, 4, 0u, 2u);
  EXPECT_EQ(status(), "47");
  EXPECT_EQ(CobolFile::getException(), 8);
  file.read(CobolFile::readNormal, record, 4, 2u);
  EXPECT_EQ(status(), "47");
  file.start(CobolFile::isEqual, 1u);
  EXPECT_EQ(status(), "47");
  file.start(record, 4, CobolFile::isEqual, 0u, 2u);
  EXPECT_EQ(status(), "47");
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(std::string(record, 4), "wxyz");
  file.close(CobolFile::closeNormal);

  file.open(CobolSelect(path("in.dat").c_str(), 0, 0, 4, false), CobolFile::openIO, 0, nullptr);
  // The number selects a form of write that RecordFile does not have, so its own write is not
  // reached. The status is 48 for a write, and 49 for the rewrites and removes that follow.
  file.write(CobolFile::writeNormal, "ijkl", 4, 1u);
  EXPECT_EQ(status(), "48");
  file.read(CobolFile::readNormal, record, 4);
  file.rewrite(CobolFile::writeNormal, "ijkl", 4, 1u);
  EXPECT_EQ(status(), "49");
  file.rewrite(CobolFile::writeNormal, "ijkl", 4, 0u, 2u);
  EXPECT_EQ(status(), "49");
  file.remove();
  EXPECT_EQ(status(), "49");
  file.remove(1u);
  EXPECT_EQ(status(), "49");
  file.remove(record, 4, 0u, 2u);
  EXPECT_EQ(status(), "49");
  EXPECT_EQ(CobolFile::getException(), 8);
  file.close(CobolFile::closeNormal);
  // The bytes are those the file was created with, so none of the refused statements wrote before
  // it failed.
  EXPECT_EQ(contentOf("in.dat"), "abcdwxyz");
}

TEST_F(FileTest, AMissingFileFailsAndStaysClosed) {
  CobolFile file;
  file.open(CobolSelect(path("none.dat").c_str(), 0, 0, 4, false), CobolFile::openInput, 0, nullptr);
  EXPECT_EQ(status(), "35");
  EXPECT_EQ(CobolFile::getException(), 8);
  // The mode is remembered although the OPEN failed. It therefore says nothing about whether the
  // file is open; the 47 of the read below does.
  EXPECT_EQ(file.getOpenMode(), CobolFile::openInput);
  char record[4];
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(status(), "47");
}

TEST_F(FileTest, AnAbsentOptionalInputFileReadsAsEmpty) {
  CobolFile file;
  CobolSelect select(path("none.dat").c_str(), 0, 0, 4, true);
  // The abort mark is set, yet the run goes on: 05 comes with exception 0 and counts as a success
  // that carries information.
  file.open(select, CobolFile::openInput | CobolFile::openAbortOnError, 0, nullptr);
  EXPECT_EQ(status(), "05");
  EXPECT_EQ(CobolFile::getException(), 0);
  // The LINAGE set-up that follows the OPEN leaves its outcome.
  file.setLinage(10, 0, 0, 0);
  EXPECT_EQ(status(), "05");
  EXPECT_EQ(CobolFile::getException(), 0);
  char record[4];
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(status(), "10");
  EXPECT_EQ(CobolFile::getException(), CobolFile::atEnd);
  // Past its end it has no next record.
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(status(), "46");
  EXPECT_EQ(CobolFile::getException(), 8);
  // No key or number finds a record.
  file.read(CobolFile::readNormal, record, 4, 1u);
  EXPECT_EQ(status(), "23");
  EXPECT_EQ(CobolFile::getException(), CobolFile::invalidKey);
  file.read(CobolFile::readNormal, record, 4, 0u, 2u);
  EXPECT_EQ(status(), "23");
  file.start(CobolFile::isEqual, 1u);
  EXPECT_EQ(status(), "23");
  file.start(record, 4, CobolFile::isGreaterEqual, 0u, 2u);
  EXPECT_EQ(status(), "23");
  EXPECT_EQ(CobolFile::getException(), CobolFile::invalidKey);
  // It counts as open: a second OPEN fails, CLOSE succeeds once.
  file.open(select, CobolFile::openInput, 0, nullptr);
  EXPECT_EQ(status(), "41");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "42");
  // Neither the OPEN nor the reads and STARTs created the file. The tested value is the -1 with
  // which access reports that it is not there.
  EXPECT_EQ(access(path("none.dat").c_str(), F_OK), -1);

  // The next OPEN forgets that the file was absent.
  file.open(select, CobolFile::openOutput, 0, nullptr);
  file.close(CobolFile::closeNormal);
  // Another name and a SELECT that is not optional, so this OPEN fails. If the handle still took
  // its file for absent but open, the read would give 10 or 46 and the START 23 instead of 47.
  file.open(CobolSelect(path("gone.dat").c_str(), 0, 0, 4, false), CobolFile::openInput, 0, nullptr);
  file.read(CobolFile::readNormal, record, 4);
  EXPECT_EQ(status(), "47");
  file.start(CobolFile::isEqual, 1u);
  EXPECT_EQ(status(), "47");
}

TEST_F(FileTest, AReopenedAbsentOptionalFileFindsItsEndAgain) {
  CobolFile file;
  CobolSelect select(path("none.dat").c_str(), 0, 0, 4, true);
  char record[4];
  for (int round = 0; round < 2; ++round) {
    file.open(select, CobolFile::openInput, 0, nullptr);
    EXPECT_EQ(status(), "05");
    file.read(CobolFile::readNormal, record, 4);
    // The second round would give 46 here if the end reached in the first one were still
    // remembered.
    EXPECT_EQ(status(), "10") << round;
    file.close(CobolFile::closeNormal);
  }
}

TEST_F(FileTest, AnOptionalInputFileThatExistsButCannotBeOpenedIsNotAbsent) {
  // A directory of that name exists, so the OPEN fails for another reason than a missing file. The
  // optional SELECT must not turn that into 05.
  ASSERT_EQ(mkdir(path("adir").c_str(), 0777), 0);
  CobolFile file;
  file.open(CobolSelect(path("adir").c_str(), 0, 0, 4, true), CobolFile::openInput, 0, nullptr);
  EXPECT_EQ(status(), "35");
  EXPECT_EQ(CobolFile::getException(), 8);
}

TEST_F(FileTest, AnAbsentOptionalFileIsCreatedForOtherModes) {
  for (int mode : {CobolFile::openIO, CobolFile::openExtend, CobolFile::openOutput}) {
    SCOPED_TRACE(mode);
    std::string name = path("new.dat");
    // The round before created the file. Without its removal the next mode would find it there and
    // the 05 would have no cause.
    unlink(name.c_str());
    CobolFile file;
    file.open(CobolSelect(name.c_str(), 0, 0, 4, true), mode, 0, nullptr);
    EXPECT_EQ(status(), "05");
    // I-O replaces the records of a sequential file; it adds none.
    bool adds = mode != CobolFile::openIO;
    file.write(CobolFile::writeNormal, "rec1", 4);
    EXPECT_EQ(status(), adds ? "00" : "48");
    file.close(CobolFile::closeNormal);
    EXPECT_EQ(contentOf("new.dat"), adds ? "rec1" : "");
  }
}

// The file starts with two records of 4 bytes. EXTEND puts a third behind them, and OUTPUT then
// drops all three before it writes its own.
TEST_F(FileTest, OutputTruncatesAndExtendAppends) {
  createFile("out.dat", "old!old!");
  CobolSelect select(path("out.dat").c_str(), 0, 0, 4, false);
  CobolFile file;
  file.open(select, CobolFile::openExtend, 0, nullptr);
  EXPECT_EQ(status(), "00");
  file.write(0, "more", 4);
  file.close(0);
  EXPECT_EQ(contentOf("out.dat"), "old!old!more");
  file.open(select, CobolFile::openOutput, 0, nullptr);
  file.write(0, "new!", 4);
  file.close(0);
  EXPECT_EQ(contentOf("out.dat"), "new!");
}

TEST_F(FileTest, AnOrganisationWithoutImplementationFails) {
  createFile("in.dat", "abcd");
  CobolFile file;
  // No organisation has the value 9, so there is nothing to make the file with. The file itself
  // exists, which leaves the organisation as the cause of the 35.
  file.open(CobolSelect(path("in.dat").c_str(), 9, 0, 4, false), CobolFile::openInput, 0, nullptr);
  EXPECT_EQ(status(), "35");
  EXPECT_EQ(file.getOpenMode(), CobolFile::openInput);
}

// ---------------------------------------------------------------------
// Reading and writing descriptors.

struct Descriptors : ImplCobolFile {
  using ImplCobolFile::secureRead;
  using ImplCobolFile::secureWrite;
};

TEST_F(FileTest, SecureReadReportsTheEndAndErrors) {
  createFile("three.dat", "abc");
  int fd = ::open(path("three.dat").c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  char buffer[4];
  CobolFile::resetStatus();
  // The file holds three bytes and two are asked for at a time: the first call gets ab, the second
  // finds just the c, and the third finds nothing.
  EXPECT_EQ(Descriptors::secureRead(fd, buffer, 2), 0);
  EXPECT_EQ(status(), "00");
  // The file ends inside the bytes asked for: it was cut.
  EXPECT_EQ(Descriptors::secureRead(fd, buffer, 2), -1);
  EXPECT_EQ(status(), "30");
  EXPECT_EQ(CobolFile::getException(), 8);
  // Nothing left at all: the end of the file.
  EXPECT_EQ(Descriptors::secureRead(fd, buffer, 2), -1);
  EXPECT_EQ(status(), "10");
  EXPECT_EQ(CobolFile::getException(), CobolFile::atEnd);
  ::close(fd);

  // An error of the system must not read as a successful status, nor
  // as the end of the file.
  CobolFile::resetStatus();
  // The descriptor has been closed, so the system's read itself fails.
  EXPECT_EQ(Descriptors::secureRead(fd, buffer, 2), -1);
  EXPECT_EQ(status(), "30");
  EXPECT_EQ(CobolFile::getException(), 8);
}

TEST(SecureWrite, ReportsAFullDeviceAndErrors) {
  int fd = ::open("/dev/full", O_WRONLY);
  // The device belongs to Linux; where it is missing the test is skipped, not failed.
  if (fd < 0) GTEST_SKIP() << "no /dev/full";
  CobolFile::resetStatus();
  // The result is the system's error number, not -1 as from secureRead. Both return 0 on success.
  EXPECT_EQ(Descriptors::secureWrite(fd, "data", 4), ENOSPC);
  EXPECT_EQ(status(), "30");
  EXPECT_EQ(CobolFile::getException(), 8);
  ::close(fd);
  CobolFile::resetStatus();
  // The descriptor is closed by now, which gives a second kind of error. The status is 30 again,
  // so it does not tell the two apart, while the result does.
  EXPECT_EQ(Descriptors::secureWrite(fd, "data", 4), EBADF);
  EXPECT_EQ(status(), "30");
}

TEST(SecureWrite, WritesEveryByteThroughAPipe) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  // The amount fits in the buffer of a Linux pipe. The write can therefore finish although nothing
  // reads from the other end until afterwards.
  std::string data(4000, 'x');
  CobolFile::resetStatus();
  EXPECT_EQ(Descriptors::secureWrite(ends[1], data.data(), 4000), 0);
  ::close(ends[1]);
  std::string back(5000, '?');
  // Asks for 1000 bytes more than were written. As the write end is closed, the read meets the end
  // instead of waiting, and -1 reports the short record. The 4000 bytes that did arrive are in the
  // buffer, and the question mark behind them is untouched.
  EXPECT_EQ(Descriptors::secureRead(ends[0], &back[0], 5000), -1);
  EXPECT_EQ(back.substr(0, 4001), data + "?");
  ::close(ends[0]);
}

// ---------------------------------------------------------------------
// The per-file environment override.

struct OverrideCase {
  // Becomes part of the test's name, so it has to be unique and free of punctuation.
  char const* label;
  char const* value;
  // The name, organisation and size expected afterwards. They are compared only for a value
  // without a problem, so the refused cases leave them empty or zero.
  char const* name;
  int organization;
  int recordSize;
  char const* problem;  // what is wrong with the value; empty when nothing is
};

class Override : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(Override, ReadsItsPartsLeftToRight) {
  OverrideCase const& c = GetParam();
  // The starting point for all cases: where the table expects DECLARED, organisation 2 or size 80,
  // the override must have left that part alone.
  CobolSelect select("DECLARED", CobolFile::organizationIndexed, 0, 80, false);
  EXPECT_EQ(applyFileOverride(select, c.value), c.problem);
  // Nothing is asked about the select after a refused value, so a caller should not go on with it.
  if (*c.problem) return;
  EXPECT_STREQ(select.name.c_str(), c.name);
  EXPECT_EQ(select.organization, c.organization);
  EXPECT_EQ(select.recordSize, c.recordSize);
}

// The parts are name, organisation, record format and record size, and an empty one keeps what was
// declared. Thus "x.dat,,,90" changes the name and the size but stays organisation 2. Letters may
// be in lower case, as in "lu" for 5, and a size beyond an int is held at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Values, Override,
    ::testing::Values(
        OverrideCase{"EmptyFormat", "data.tmp,L,,120", "data.tmp", 3, 120, ""},
        OverrideCase{"KeepsName", ",R", "DECLARED", 1, 80, ""},
        OverrideCase{"EmptyParts", "x.dat,,,90", "x.dat", 2, 90, ""},
        OverrideCase{"Unstripped", "x.dat,lu,F,7", "x.dat", 5, 7, ""},
        OverrideCase{"Random", "x.dat,m", "x.dat", 4, 80, ""},
        OverrideCase{"FormatOnly", "x.dat,s,v", "x.dat", 0, 80, ""},
        OverrideCase{"NameOnly", "only", "only", 2, 80, ""},
        OverrideCase{"HugeSize", ",,,99999999999", "DECLARED", 2, 2147483647, ""},
        // A size in the place of the format letter is no longer read as a
        // letter and a shorter size.
        OverrideCase{"SizeForFormat", "x.dat,S,120", "", 0, 0, "the record format \"120\" is neither F nor V"},
        OverrideCase{"UnknownLetter", "x.dat,Q", "", 0, 0, "the organisation \"Q\" is none of S, L, LU, R, M and I"},
        OverrideCase{"TwoLetters", "x.dat,SR", "", 0, 0, "the organisation \"SR\" is none of S, L, LU, R, M and I"},
        OverrideCase{"FormatWord", "x.dat,S,FIXED,80", "", 0, 0, "the record format \"FIXED\" is neither F nor V"},
        OverrideCase{"Letters", "x.dat,S,F,abc", "", 0, 0, "the record size \"abc\" is not a positive number"},
        OverrideCase{"Negative", "x.dat,S,F,-5", "", 0, 0, "the record size \"-5\" is not a positive number"},
        OverrideCase{"Zero", "x.dat,S,F,00", "", 0, 0, "the record size \"00\" is not a positive number"},
        OverrideCase{"DigitsThenText", "x.dat,S,F,12k", "", 0, 0, "the record size \"12k\" is not a positive number"},
        OverrideCase{"FieldAfterSize", "x.dat,S,F,80,extra", "", 0, 0, "text follows the record size"},
        OverrideCase{"CommaAfterSize", "x.dat,S,F,80,", "", 0, 0, "text follows the record size"}),
    [](::testing::TestParamInfo<OverrideCase> const& info) { return info.param.label; });

// Which organisation may stand for which: a file read front to back for
// one read front to back or by number, a file of record numbers for one
// of record numbers, an indexed file only for an indexed one. The record
// size may be smaller than the program's only where no record is
// written.
TEST(OverrideConflict, RefusesAFileThatCannotDoTheProgramsWork) {
  int const s = CobolFile::organizationSequential, l = CobolFile::organizationLineSequential,
            lu = CobolFile::organizationLineSequentialUnstripped, r = CobolFile::organizationRelative,
            m = CobolFile::organizationRandom, i = CobolFile::organizationIndexed;
  struct Pair {
    int declared;
    // The organisations that may stand in for the declared one; those not listed must give a
    // conflict.
    std::vector<int> served;
  };
  for (Pair const& pair : {Pair{s, {s, l, lu, r, m}}, Pair{l, {s, l, lu, r, m}}, Pair{lu, {s, l, lu, r, m}},
                           Pair{r, {r, m}}, Pair{m, {r, m}}, Pair{i, {i}}}) {
    for (int actual : {s, l, lu, r, m, i}) {
      SCOPED_TRACE(std::to_string(pair.declared) + " as " + std::to_string(actual));
      // Both sides have the size 10, so a conflict can come from the organisations alone.
      CobolSelect declared("F", pair.declared, 0, 10, false);
      CobolSelect changed("F", actual, 0, 10, false);
      bool served = std::find(pair.served.begin(), pair.served.end(), actual) != pair.served.end();
      std::string problem = overrideConflict(declared, changed, CobolFile::openInput);
      EXPECT_EQ(problem.empty(), served) << problem;
    }
  }
  CobolSelect declared("F", i, 0, 10, false);
  EXPECT_EQ(overrideConflict(declared, CobolSelect("F", s, 0, 10, false), CobolFile::openInput),
            "a sequential file cannot do all that the program's indexed file may do");
  EXPECT_EQ(overrideConflict(CobolSelect("F", s, 0, 10, false), declared, CobolFile::openInput),
            "an indexed file cannot do all that the program's sequential file may do");

  CobolSelect smaller("F", i, 0, 5, false);
  // For input a record of 5 bytes is merely read into part of the program's 10, so there is no
  // conflict. The writing modes below would lose the other 5, and I-O counts among them.
  EXPECT_EQ(overrideConflict(declared, smaller, CobolFile::openInput), "");
  for (int mode : {CobolFile::openOutput, CobolFile::openExtend, CobolFile::openIO})
    EXPECT_EQ(overrideConflict(declared, smaller, mode | CobolFile::openAbortOnError),
              "the record size 5 is smaller than the program's record of 10 bytes: records written would be cut");
  EXPECT_EQ(overrideConflict(declared, CobolSelect("F", i, 0, 11, false), CobolFile::openInput),
            "the record size 11 is larger than the program's record of 10 bytes");
  // The largest int is also what a size too large for an int is held at, as the HugeSize case
  // shows. The true number may have been higher, hence the "or more" in the message.
  EXPECT_EQ(overrideConflict(declared, CobolSelect("F", i, 0, INT_MAX, false), CobolFile::openInput),
            "the record size 2147483647 or more is larger than the program's record of 10 bytes");
}

TEST_F(FileTest, OpenUsesTheOverrideOfTheAssignedName) {
  createFile("real.dat", "abcd");
  // Changes the name, the organisation to sequential and the size to 2; the empty third part
  // leaves the record format out.
  std::string value = path("real.dat") + ",S,,2";
  setenv("ZARVO_ASSIGNED", value.c_str(), 1);
  CobolFile file;
  // A sequential file has no keys to do an indexed file's work with.
  ::testing::internal::CaptureStderr();
  // The assigned name has two blanks at its end. They are cut before the variable is looked up,
  // and the message shows the name without them.
  file.open(CobolSelect("ZARVO_ASSIGNED  ", CobolFile::organizationIndexed, 0, 4, false), CobolFile::openInput,
            0, nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(),
            "Environment variable ZARVO_ASSIGNED=" + value +
                ": a sequential file cannot do all that the program's indexed file may do; the OPEN is refused.\n");
  EXPECT_EQ(status(), "39");
  // Still empty, so the conflict was found before a file kind was made.
  EXPECT_EQ(lastOpened.name, "");
  // The same value serves a line sequential file, as both are read front to back. The OPEN refused
  // before has not left the handle open, or this one would give 41.
  file.open(CobolSelect("ZARVO_ASSIGNED  ", CobolFile::organizationLineSequential, 0, 4, false),
            CobolFile::openInput, 0, nullptr);
  unsetenv("ZARVO_ASSIGNED");
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(lastOpened.name, path("real.dat"));
  // The variable is gone by now; the handle has kept the name that the OPEN resolved.
  EXPECT_EQ(file.getNameInUse(), path("real.dat"));
  EXPECT_EQ(lastOpened.organization, CobolFile::organizationSequential);
  EXPECT_EQ(lastOpened.recordSize, 2);
  char record[4] = {'-', '-', '-', '-'};
  file.read(0, record, 4);
  // The size 2 of the override counts, not the declared 4: the read fills ab and leaves the two
  // dashes.
  EXPECT_EQ(std::string(record, 4), "ab--");
}

TEST_F(FileTest, AnEmptyOverrideChangesNothing) {
  setenv("ZARVO_EMPTY", "", 1);
  CobolSelect declared("ZARVO_EMPTY", 1, 0, 4, false);
  // The declared select is passed beside the one to change, because the conflicts are judged by
  // comparing the two.
  CobolSelect select(declared);
  // True lets the OPEN go on. A variable that is set but empty counts as no override, not as one
  // with an empty name.
  EXPECT_TRUE(useFileOverride(declared, select, CobolFile::openOutput));
  unsetenv("ZARVO_EMPTY");
  EXPECT_STREQ(select.name.c_str(), "ZARVO_EMPTY");
  EXPECT_EQ(select.organization, 1);
}

// ---------------------------------------------------------------------
// Record sizes from the override, through the real file kinds: a size
// that cannot hold a record or whose buffers cannot be had fails the
// OPEN, and nothing is written or read through such a file.

class OverrideSize : public ::testing::Test {
 public:
  // Opens the file named ZARVO_SIZED, which the override redirects, with
  // records of recordSize bytes declared.
  void open(CobolFile& file, std::string const& override, int mode, int recordSize = 8, bool optional = false) {
    // The directory goes in front of the whole value, which starts with the file name: "in.dat,R"
    // becomes the path of in.dat followed by ",R". The variable is set for the length of the OPEN
    // only, so the tests do not see each other's.
    setenv("ZARVO_SIZED", (dir_ / override).c_str(), 1);
    file.open(CobolSelect("ZARVO_SIZED", CobolFile::organizationSequential, 0, recordSize, optional), mode, 0,
              nullptr);
    unsetenv("ZARVO_SIZED");
  }
  // Status and exception in one text, so that "39/8" checks both and a mismatch shows both.
  std::string outcome() const { return status() + "/" + std::to_string(CobolFile::getException()); }

  TempDir dir_;
};

// A value that cannot work is refused before any file is touched, with
// "39" and a message that names the variable, its value and the fault.
TEST_F(OverrideSize, AValueThatCannotWorkIsRefused) {
  dir_.write("in.dat", "records");
  struct Refused {
    char const* value;
    char const* fault;
  };
  // The last value is well formed but conflicts with the program's sequential file, while the
  // others cannot be read as an override. Both kinds must end with the same status and the same
  // form of message.
  for (Refused const& refused :
       {Refused{"in.dat,S,F,0", "the record size \"0\" is not a positive number"},
        Refused{"in.dat,R,F,0", "the record size \"0\" is not a positive number"},
        Refused{"in.dat,L,,-3", "the record size \"-3\" is not a positive number"},
        Refused{"in.dat,S,F,abc", "the record size \"abc\" is not a positive number"},
        Refused{"in.dat,Q", "the organisation \"Q\" is none of S, L, LU, R, M and I"},
        Refused{"in.dat,S,F,8,more", "text follows the record size"},
        Refused{"in.dat,I", "an indexed file cannot do all that the program's sequential file may do"}}) {
    SCOPED_TRACE(refused.value);
    // The writing modes matter most here: an OPEN for output that was refused too late would
    // already have emptied in.dat, which the check after the loop would show.
    for (int mode : {CobolFile::openInput, CobolFile::openOutput, CobolFile::openExtend, CobolFile::openIO}) {
      CobolFile file;
      ::testing::internal::CaptureStderr();
      open(file, refused.value, mode);
      std::string message = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(outcome(), "39/8");
      EXPECT_EQ(message, "Environment variable ZARVO_SIZED=" + (dir_ / refused.value) + ": " + refused.fault +
                             "; the OPEN is refused.\n");
      // The text kept in the handle leaves out the value of the variable, which the message on
      // standard error includes.
      EXPECT_EQ(file.getOpenFailure(), std::string("Environment variable ZARVO_SIZED: ") + refused.fault);
      char record[8];
      file.read(CobolFile::readNormal, record, 8);
      // The refused handle must behave as one that is not open: 47 for the read and 48 for the
      // write, not a further 39.
      EXPECT_EQ(status(), "47");
      file.write(CobolFile::writeNormal, "abcdefgh", 8);
      EXPECT_EQ(status(), "48");
    }
    EXPECT_EQ(dir_.read("in.dat"), "records");
  }
}

// A smaller size reads records of that size; where records are written
// it would cut each one, and is refused.
TEST_F(OverrideSize, ASmallerSizeOnlyReads) {
  dir_.write("in.dat", "recordsX");
  for (int mode : {CobolFile::openOutput, CobolFile::openExtend, CobolFile::openIO}) {
    CobolFile file;
    ::testing::internal::CaptureStderr();
    open(file, "in.dat,S,F,4", mode);
    std::string message = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(outcome(), "39/8");
    EXPECT_NE(message.find("smaller than the program's record of 8 bytes"), std::string::npos) << message;
  }
  EXPECT_EQ(dir_.read("in.dat"), "recordsX");
  CobolFile file;
  // With records of 4 bytes the 8 bytes of the file make two, reco and rdsX. Each read fills the
  // first half of the area and leaves the dashes in the second.
  open(file, "in.dat,S,F,4", CobolFile::openInput);
  EXPECT_EQ(outcome(), "00/0");
  char record[8] = {'-', '-', '-', '-', '-', '-', '-', '-'};
  file.read(CobolFile::readNormal, record, 8);
  EXPECT_EQ(std::string(record, 8), "reco----");
  file.read(CobolFile::readNormal, record, 8);
  EXPECT_EQ(std::string(record, 8), "rdsX----");
}

// The record size and the 4 bytes of a relative slot's word do not fit
// in an int together.
TEST_F(OverrideSize, ASlotLargerThanAnIntFailsTheOpen) {
  CobolFile file;
  // The override names no size, so the declared one counts: 2147483647 and 4 more bytes exceed an
  // int. The status is 35 and not 39, as the file does not conflict with what the program
  // declared.
  open(file, "rel.dat,R", CobolFile::openOutput, INT_MAX);
  ASSERT_EQ(outcome(), "35/8");
  file.write(CobolFile::writeNormal, "abcdefgh", 8);
  EXPECT_EQ(status(), "48");
}

// A size larger than the program's record holds bytes the program can
// never use (and could ask for gigabytes): OPEN refuses it with "39", the
// conflict of the file's attributes with the program's, and says why on
// standard error. A smaller size stays usable.
TEST_F(OverrideSize, ASizeLargerThanTheRecordIsRefused) {
  dir_.write("in.dat", "records!");
  for (char const* override :
       {"in.dat,S,F,2147483648", "in.dat,S,F,9", "in.dat,R,F,9", "in.dat,M,F,9", "in.dat,L,,9"}) {
    // The sizes try both ends of the refusal: 2147483648 is one more than an int holds, and 9 is
    // the first size above the declared 8.
    SCOPED_TRACE(override);
    for (int mode : {CobolFile::openInput, CobolFile::openOutput, CobolFile::openExtend, CobolFile::openIO}) {
      CobolFile file;
      ::testing::internal::CaptureStderr();
      open(file, override, mode);
      std::string message = ::testing::internal::GetCapturedStderr();
      EXPECT_EQ(outcome(), "39/8");
      EXPECT_NE(message.find("larger than the program's record of 8 bytes"), std::string::npos) << message;
      file.write(CobolFile::writeNormal, "abcdefgh", 8);
      EXPECT_EQ(status(), "48");
    }
    // Also after the OPENs for output the file has its old content, so the size is judged before
    // the file is opened.
    EXPECT_EQ(dir_.read("in.dat"), "records!");
  }
  // Not "05": the file being absent is not what went wrong.
  CobolFile absent;
  ::testing::internal::CaptureStderr();
  // The SELECT is optional and the file is missing, which alone would give 05. The size of the
  // override is judged first.
  open(absent, "none.dat,S,F,9", CobolFile::openInput, 8, true);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(outcome(), "39/8");

  CobolFile file;
  // A size equal to the program's record is the largest one accepted. The smaller one after it
  // opens too, because the mode is input.
  open(file, "in.dat,S,F,8", CobolFile::openInput);
  EXPECT_EQ(outcome(), "00/0");
  file.close(CobolFile::closeNormal);
  open(file, "in.dat,S,F,4", CobolFile::openInput);
  EXPECT_EQ(outcome(), "00/0");
  char record[8] = {};
  file.read(CobolFile::readNormal, record, 8);
  EXPECT_EQ(std::string(record, 4), "reco");
  file.close(CobolFile::closeNormal);
}

// Buffers that the process cannot have: OPEN fails instead of throwing.
// Runs in a child process under a memory limit.
void openBeyondTheMemoryLimit(OverrideSize& test) {
  // A limit of 1 GiB on the address space, about half of the 2000000000 bytes that one record
  // needs. The hard limit is lowered as well and cannot be raised again without privilege, another
  // reason to do this in a child.
  struct rlimit limit = {1ul << 30, 1ul << 30};
  REQUIRE(setrlimit(RLIMIT_AS, &limit) == 0);
  char const* const overrides[] = {"big.dat,S", "big.dat,M", "big.dat,R"};
  for (char const* override : overrides) {
    CobolFile file;
    // The override leaves the size out, so it agrees with the declared one and cannot be refused
    // with 39. What fails is the memory for the buffers, which gives 35.
    test.open(file, override, CobolFile::openOutput, 2000000000);
    // Names the override and what it gave, since the check that follows is the same for all three.
    if (test.outcome() != "35/8") std::fprintf(stderr, "%s: %s\n", override, test.outcome().c_str());
    REQUIRE(test.outcome() == "35/8");
  }
  std::exit(0);
}

TEST_F(OverrideSize, BuffersBeyondTheMemoryLimitFailTheOpen) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the process on a failed allocation";
#endif
  // In this style the child starts the test program afresh and runs just this test, instead of
  // going on from a copy of the current process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_SCENARIO_PASSES([this] { openBeyondTheMemoryLimit(*this); });
}

// ---------------------------------------------------------------------
// The report of a failed OPEN.

std::string const border =
    "+-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-+\n";

// The text is padded to 76 characters, so that with "| " before and the bar and newline after it
// the line has 80, as the border has. A text longer than 76 must not be passed: the subtraction is
// unsigned and would ask for an enormous padding.
std::string framed(std::string const& text) {
  return "| " + text + std::string(76 - text.size(), ' ') + "|\n";
}

TEST(FileErrorBox, FramesTheDeclaredSelectAndTheStatement) {
  EXPECT_EQ(border.size(), 80u);
  CobolSelect select("master.dat", CobolFile::organizationLineSequentialUnstripped, CobolFile::accessDynamic,
                     80, false);
  // The modes are joined in a different order from the one expected below: the box lists them in
  // its own fixed order, with a blank after each. The unstripped organisation is shown as plain
  // LINE SEQUENTIAL.
  int mode = CobolFile::openExtend | CobolFile::openOutput | CobolFile::openIO | CobolFile::openInput;
  EXPECT_EQ(fileErrorBox(select, mode, "REWRITE", "43", "The message."),
            border + framed("File name    master.dat") + framed("Organization LINE SEQUENTIAL") +
                framed("Access       DYNAMIC") + framed("Open         INPUT IO OUTPUT EXTEND ") +
                framed("Statement    REWRITE") + framed("Status       43") + framed("The message.") + border);
}

TEST(FileErrorBox, AddsTheMappedNameAndTheReasonWhenKnown) {
  CobolSelect select("OUTDD", CobolFile::organizationSequential, CobolFile::accessSequential, 80, false);
  // The two details go to different places: the mapped name right below the declared one, the
  // reason below the status.
  EXPECT_EQ(fileErrorBox(select, CobolFile::openOutput, "OPEN", "37", "m",
                         FileErrorDetails{"/tmp/out.dat", "Permission denied"}),
            border + framed("File name    OUTDD") + framed("Mapped to    /tmp/out.dat") +
                framed("Organization SEQUENTIAL") + framed("Access       SEQUENTIAL") +
                framed("Open         OUTPUT ") + framed("Statement    OPEN") + framed("Status       37") +
                framed("Reason       Permission denied") + framed("m") + border);
  // An empty mapped name drops its line altogether, while the reason still gets one.
  EXPECT_EQ(fileErrorBox(select, CobolFile::openOutput, "OPEN", "37", "m", FileErrorDetails{"", "Is a directory"}),
            border + framed("File name    OUTDD") + framed("Organization SEQUENTIAL") +
                framed("Access       SEQUENTIAL") + framed("Open         OUTPUT ") + framed("Statement    OPEN") +
                framed("Status       37") + framed("Reason       Is a directory") + framed("m") + border);
}

TEST(FileErrorBox, NamesUnknownCodes) {
  // Neither 7 nor 5 is a code with a name. The box must still be made, as it is shown when
  // something has gone wrong already.
  CobolSelect select("f", 7, 5, 80, false);
  std::string box = fileErrorBox(select, CobolFile::openOutput, "WRITE", "48", "m");
  EXPECT_NE(box.find(framed("Organization <unknown>")), std::string::npos);
  EXPECT_NE(box.find(framed("Access       <unknown>")), std::string::npos);
  EXPECT_NE(box.find(framed("Open         OUTPUT ")), std::string::npos);
}

TEST(FileErrorBox, ALongTextRunsOverTheFrame) {
  // The label takes 13 of the 76 characters, so 63 is the longest name that leaves the frame
  // whole. One of 64 takes the place of the bar and still gets its newline; one of 80 pushes out
  // the newline too.
  std::string name63(63, 'n'), name64(64, 'n'), name80(80, 'n');
  auto nameLine = [](std::string const& name) {
    std::string box = fileErrorBox(CobolSelect(name.c_str(), 0, 0, 1, false), 0, "READ", "10", "m");
    // Cuts out what lies between the top border and the Organization line, whether or not a
    // newline separates them.
    return box.substr(border.size(), box.find("| Organization") - border.size());
  };
  EXPECT_EQ(nameLine(name63), "| File name    " + name63 + "|\n");
  EXPECT_EQ(nameLine(name64), "| File name    " + name64 + "\n");
  EXPECT_EQ(nameLine(name80), "| File name    " + name80);
}

// Every message fits its frame; an OPEN keeps its own.
TEST(FileErrorBox, SaysWhyTheRunEndsByTheStatusClass) {
  for (char const* statement : {"OPEN", "READ"}) {
    for (char const* status : {"10", "14", "21", "23", "30", "35", "41", "46", "61", "91"}) {
      std::string message = unhandledFailureMessage(statement, status);
      // The same 76 that framed pads to; a longer message would push out the bar of its line.
      EXPECT_LE(message.size(), 76u) << status;
    }
  }
  auto message = [](char const* status) { return std::string(unhandledFailureMessage("READ", status)); };
  EXPECT_NE(message("10").find("AT END"), std::string::npos);
  EXPECT_NE(message("23").find("INVALID KEY"), std::string::npos);
  // No phrase handles a 30, so its message must not suggest AT END. A 46 gets a text of its own.
  EXPECT_EQ(message("30").find("AT END"), std::string::npos);
  EXPECT_NE(message("46"), message("30"));
  EXPECT_EQ(std::string(unhandledFailureMessage("OPEN", "41")),
            "Unable to open the file and no FILE STATUS or DECLARATIVES for the file.");
}

// The regular expression that finds text as it is, for the output of a
// death test.
std::string literally(std::string const& text) {
  std::string pattern;
  for (char c : text) {
    // Puts a special character in brackets, where it stands for itself: "| Status" becomes "[|]
    // Status". Unbracketed, the bar would mean a choice between two patterns and could match
    // almost any output.
    if (std::string("|+.*?()[]{}$").find(c) != std::string::npos)
      pattern += std::string("[") + c + "]";
    else
      pattern += c;
  }
  return pattern;
}

using FileAbortDeathTest = FileTest;

// The box shows the SELECT as declared, the file the environment mapped
// it to and the system's reason.
TEST_F(FileAbortDeathTest, AFailedOpenWithoutStatusEndsTheProgram) {
  // The value also makes the file relative, which may stand in for a sequential one. The box must
  // still say SEQUENTIAL, as it shows what the program declared.
  setenv("ZARVO_ABORT_FILE", (path("missing.dat") + ",R").c_str(), 1);
  CobolSelect select("ZARVO_ABORT_FILE", 0, 0, 4, false);
  int mode = CobolFile::openInput | CobolFile::openAbortOnError;
  // Compared as a whole and not searched for, so nothing else may appear on standard error.
  std::string expected = border + framed("File name    ZARVO_ABORT_FILE") +
                         framed("Mapped to    " + path("missing.dat")) + framed("Organization SEQUENTIAL") +
                         framed("Access       SEQUENTIAL") + framed("Open         INPUT ") +
                         framed("Statement    OPEN") + framed("Status       35") +
                         framed("Reason       No such file or directory") +
                         framed("Unable to open the file and no FILE STATUS or DECLARATIVES for the file.") +
                         border + "Program terminated!\n";
  EXPECT_EXIT(
      {
        CobolFile file;
        file.open(select, mode, 0, nullptr);
      },
      ::testing::ExitedWithCode(1), ::testing::Eq(expected));
  unsetenv("ZARVO_ABORT_FILE");
}

TEST_F(FileAbortDeathTest, ASecondOpenWithoutStatusEndsTheProgram) {
  createFile("in.dat", "abcd");
  CobolSelect select(path("in.dat").c_str(), 0, 0, 4, false);
  // The first OPEN succeeds in spite of its abort mark. The second finds the handle open, and its
  // 41 ends the run because it carries the mark too.
  EXPECT_EXIT(
      {
        CobolFile file;
        file.open(select, CobolFile::openInput | CobolFile::openAbortOnError, 0, nullptr);
        file.open(select, CobolFile::openInput | CobolFile::openAbortOnError, 0, nullptr);
      },
      ::testing::ExitedWithCode(1), literally(framed("Status       41")));
  // With FILE STATUS the program goes on.
  CobolFile file;
  file.open(select, CobolFile::openInput, 0, nullptr);
  // The same failure without the mark: the call returns and the status is there for the program to
  // look at.
  file.open(select, CobolFile::openInput, 0, nullptr);
  EXPECT_EQ(status(), "41");
}

TEST_F(FileTest, AFailedOpenWithStatusLeavesItToTheProgram) {
  CobolFile file;
  // The file is missing but optional, so OUTPUT creates it. The 05 is no failure, and the abort
  // mark has no effect.
  file.open(CobolSelect(path("missing.dat").c_str(), 0, 0, 4, true),
            CobolFile::openOutput | CobolFile::openAbortOnError, 0, nullptr);
  EXPECT_EQ(status(), "05");
  file.close(0);
  ASSERT_EQ(mkdir(path("adir").c_str(), 0777), 0);
  // A directory cannot be opened for output, which gives 37; for input the same obstacle gave 35
  // above. There is no abort mark here, so the test lives to see the status.
  file.open(CobolSelect(path("adir").c_str(), 0, 0, 4, false), CobolFile::openOutput, 0, nullptr);
  EXPECT_EQ(status(), "37");
}

}  // namespace

namespace {

// A file kind whose every READ fails as a broken device does.
class FailingDevice : public ImplCobolFile {
 public:
  FailingDevice(CobolSelect const& select, int mode, int sharing) : ImplCobolFile(select, mode, sharing) {
    // Reports a successful OPEN without touching any file, so that the first failure comes from
    // the READ.
    CobolFile::resetStatus();
  }
  using ImplCobolFile::read;
  // The 8 has no bit in common with atEnd, so a loop that waits for the end of the file never gets
  // its signal from this device.
  void read(int, void*, int) override { CobolFile::setStatus(8, '3', '0'); }
  bool close(int) override { return true; }
  static ImplCobolFile* make(CobolSelect const& select, int mode, int sharing, void const*) {
    return new FailingDevice(select, mode, sharing);
  }
};

using PermanentErrorDeathTest = FileTest;

// A loop waiting for AT END must not spin on a failing device.
TEST_F(PermanentErrorDeathTest, EndsTheProgramWithoutStatusOrUseProcedure) {
  // Takes the place of the RecordFile that SetUp installed. The maker it returns can be dropped,
  // as TearDown goes back to the one saved in previous_.
  setFileMaker(CobolFile::organizationSequential, FailingDevice::make);
  createFile("in.dat", "abcd");
  CobolSelect select(path("in.dat").c_str(), 0, 0, 4, false);
  char record[4];
  {
    CobolFile file;
    file.open(select, CobolFile::openInput, 0, nullptr);
    // A failing READ alone returns to its caller. The run ends in stopUnlessHandled, which the
    // child below calls after the same failure.
    file.read(CobolFile::readNormal, record, 4);
    EXPECT_EQ(status(), "30");
    EXPECT_EQ(CobolFile::getException() & CobolFile::atEnd, 0);
  }
  // Both phrases together make the mask 3, which does not take in the 8 of the failure. The
  // handler therefore finds nothing that covers it and ends the run with exit code 1.
  EXPECT_EXIT(
      {
        CobolFile file;
        file.open(select, CobolFile::openInput | CobolFile::openAbortOnError, 0, nullptr);
        file.read(CobolFile::readNormal, record, 4);
        // An AT END phrase takes no permanent error.
        file.stopUnlessHandled(select, "READ", CobolFile::atEnd | CobolFile::invalidKey);
      },
      ::testing::ExitedWithCode(1), literally("Program terminated!\n"));
}

// ---------------------------------------------------------------------
// The end of the run after a statement whose failure nothing handles.

struct FailureCase {
  char const* name;
  char const* status;  // of the statement
  // What getException would give: 0 for success, atEnd, invalidKey, or 8 for the other failures.
  int exceptionClass;
  // A mask of the phrases written on the statement, from atEnd and invalidKey.
  int phrases;
  // A mask of the open modes that a USE procedure serves; 0 stands for no such procedure.
  int useModes;
  bool ends;
};

// FileTest already brings the base class Test. Only the parameter interface is added, since
// TestWithParam would bring that base in a second time.
class UnhandledFailure : public FileTest, public ::testing::WithParamInterface<FailureCase> {};

// The file is open for input when the statement fails.
TEST_P(UnhandledFailure, EndsTheRunUnlessAPhraseOrUseProcedureHandlesIt) {
  FailureCase const& c = GetParam();
  createFile("in.dat", "abcd");
  CobolSelect select(path("in.dat").c_str(), 0, 0, 4, false);
  // Run either in this process or in a child, depending on whether the case is expected to end the
  // run.
  auto statement = [&] {
    CobolFile file;
    file.open(select, CobolFile::openInput, 0, nullptr);
    // The failure is set by hand and not provoked, which allows any pair of status and class. It
    // has to come after the OPEN, which sets its own status.
    CobolFile::setStatus(c.exceptionClass, c.status[0], c.status[1]);
    file.stopUnlessHandled(select, "READ", c.phrases, c.useModes);
    // The program goes on with the status as the statement left it.
    EXPECT_EQ(status(), c.status);
  };
  if (c.ends) {
    std::string line = framed(std::string("Status       ") + c.status);
    // The two lines are joined to check that the box names the statement and, right below it, the
    // status of this case.
    EXPECT_EXIT(statement(), ::testing::ExitedWithCode(1), literally(framed("Statement    READ") + line));
  } else {
    // Runs in the test process itself. If the run ended here by mistake, the whole test program
    // would end with it.
    statement();
  }
}

// A phrase helps against its own class alone: a 10 with just INVALID KEY ends the run, and so does
// a 46 with both phrases. A USE procedure helps when its mask has the mode of the file. For a file
// open for input, which is 1, the mask 5 of input and I-O goes on and the mask 10 of output and
// extend ends.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnhandledFailure,
    ::testing::Values(
        FailureCase{"success", "00", 0, 0, 0, false}, FailureCase{"successWithInformation", "05", 0, 0, 0, false},
        FailureCase{"atEndWithoutPhrase", "10", CobolFile::atEnd, 0, 0, true},
        FailureCase{"atEndWithPhrase", "10", CobolFile::atEnd, CobolFile::atEnd, 0, false},
        FailureCase{"atEndWithInvalidKeyPhrase", "10", CobolFile::atEnd, CobolFile::invalidKey, 0, true},
        FailureCase{"invalidKeyWithoutPhrase", "23", CobolFile::invalidKey, 0, 0, true},
        FailureCase{"invalidKeyWithPhrase", "23", CobolFile::invalidKey, CobolFile::invalidKey, 0, false},
        FailureCase{"invalidKeyWithAtEndPhrase", "22", CobolFile::invalidKey, CobolFile::atEnd, 0, true},
        FailureCase{"logicErrorWithBothPhrases", "46", 8, CobolFile::atEnd | CobolFile::invalidKey, 0, true},
        FailureCase{"logicErrorWithUseForTheMode", "46", 8, 0, CobolFile::openInput | CobolFile::openIO, false},
        FailureCase{"logicErrorWithUseForOtherModes", "46", 8, 0, CobolFile::openOutput | CobolFile::openExtend,
                    true},
        FailureCase{"implementorDefined", "91", 8, CobolFile::atEnd, 0, true}),
    [](::testing::TestParamInfo<FailureCase> const& info) { return info.param.name; });

// A USE procedure for an open mode serves a file that is not open by
// the mode it was last open in.
TEST_F(PermanentErrorDeathTest, AUseForAModeServesTheModeTheFileWasLastOpenIn) {
  createFile("in.dat", "abcd");
  CobolSelect select(path("in.dat").c_str(), 0, 0, 4, false);
  CobolFile file;
  file.open(select, CobolFile::openInput, 0, nullptr);
  file.close(CobolFile::closeNormal);
  // The second CLOSE is the failing statement: the file is no longer open, but the handle still
  // knows input as its last mode.
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "42");
  // Returns, because the mask names that last mode. Otherwise the test process would end here.
  file.stopUnlessHandled(select, "CLOSE", 0, CobolFile::openInput);
  // A handle that was never open has no last mode, so the same mask does not match and the Open
  // line of the box stays empty.
  EXPECT_EXIT(
      {
        CobolFile never;
        never.close(CobolFile::closeNormal);
        never.stopUnlessHandled(select, "CLOSE", 0, CobolFile::openInput);
      },
      ::testing::ExitedWithCode(1), literally(framed("Open         ") + framed("Statement    CLOSE")));
}

}  // namespace
