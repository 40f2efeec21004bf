#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "temp_dir.h"
#include "cobolfile.h"
#include "cobolprogram.h"
#include "outputbuffer.h"

namespace {

std::string status() { return std::string(CobolFile::mLastStatus, 2); }

constexpr int sequential = CobolFile::organizationSequential;
constexpr int lineSequential = CobolFile::organizationLineSequential;
constexpr int unstripped = CobolFile::organizationLineSequentialUnstripped;

// Each test works on files in its own directory, through the handle as
// generated code uses it.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cobFlags.clear();
  }
  void TearDown() override {
    cobFlags.clear();
  }
  std::string path(char const* name) const { return dir_ / name; }
  void createFile(char const* name, std::string const& content) const { dir_.write(name, content); }
  std::string contentOf(char const* name) const { return dir_.read(name); }
  // Opens "f.dat" and expects the status.
  void open(CobolFile& file, int organization, int mode, int recordSize, char const* expected,
            bool optional = false) const {
    file.open(CobolSelect(path("f.dat").c_str(), organization, CobolFile::accessSequential, recordSize, optional),
              mode, CobolFile::sharingAll, nullptr);
    ASSERT_EQ(status(), expected);
  }
  // READ into an area of the given size; the status and the area.
  static std::pair<std::string, std::string> read(CobolFile& file, int size, int mode = CobolFile::readNormal) {
    std::string area(size, '#');
    file.read(mode, &area[0], size);
    return {status(), area};
  }
  static void write(CobolFile& file, std::string const& record) {
    file.write(CobolFile::writeNormal, record.data(), static_cast<int>(record.size()));
  }

  TempDir dir_;
};

// ---------------------------------------------------------------------
// Sequential files: raw fixed-length records.

TEST_F(FileTest, SequentialWritePadsWithZeroBytesAndCutsToTheRecordSize) {
  CobolFile file;
  open(file, sequential, CobolFile::openOutput, 10, "00");
  write(file, "ABCDE");
  EXPECT_EQ(status(), "00");
  write(file, "0123456789XY");
  EXPECT_EQ(file.getCurrentRecordNumber(), 2);
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), std::string("ABCDE\0\0\0\0\0" "0123456789", 20));

  // OUTPUT starts the file afresh; EXTEND appends to it.
  open(file, sequential, CobolFile::openOutput, 4, "00");
  write(file, "abcd");
  file.close(CobolFile::closeNormal);
  open(file, sequential, CobolFile::openExtend, 4, "00");
  write(file, "efgh");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "abcdefgh");
}

TEST_F(FileTest, SequentialReadDeliversWholeRecordsOnly) {
  createFile("f.dat", "AAAAAAAAAABBBBBBBBBBCCCCC");
  CobolFile file;
  open(file, sequential, CobolFile::openInput, 10, "00");
  // The part of a larger area beyond the record keeps its bytes.
  EXPECT_EQ(read(file, 12), std::make_pair(std::string("00"), std::string("AAAAAAAAAA##")));
  EXPECT_EQ(file.getLastRecordSize(), 10);
  // READ PREVIOUS reads forward as well.
  EXPECT_EQ(read(file, 4, CobolFile::readPrevious), std::make_pair(std::string("00"), std::string("BBBB")));
  EXPECT_EQ(file.getNextRecordNumber(), 3);

  // The five trailing bytes are never delivered: they are a record cut
  // short, a damage that the READ meeting it reports.
  EXPECT_EQ(read(file, 10), std::make_pair(std::string("30"), std::string(10, '#')));
  EXPECT_EQ(CobolFile::getException(), 8);
  for (int again = 0; again < 2; ++again) {
    // Reading on after the end is a logic error, not the end again.
    EXPECT_EQ(read(file, 10).first, "46");
    EXPECT_EQ(CobolFile::getException(), 8);
  }
}

// OPEN EXTEND of a file that ends in a record cut short: the first
// record added takes its place, so that every record stays on the grid;
// without a WRITE the file stays as it is.
TEST_F(FileTest, SequentialExtendWritesOverARecordCutShort) {
  createFile("f.dat", "AAAAAAAAAABBBBB");
  CobolFile file;
  open(file, sequential, CobolFile::openExtend, 10, "00");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "AAAAAAAAAABBBBB");
  open(file, sequential, CobolFile::openExtend, 10, "00");
  write(file, "CCCCCCCCCC");
  write(file, "DDDDDDDDDD");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "AAAAAAAAAACCCCCCCCCCDDDDDDDDDD");
}

TEST_F(FileTest, SequentialRewriteNeedsARecordRead) {
  createFile("f.dat", "1111222233");
  CobolFile file;
  open(file, sequential, CobolFile::openIO, 4, "00");
  // No record read: nothing to replace.
  file.rewrite(CobolFile::writeNormal, "none", 4);
  EXPECT_EQ(status(), "43");
  EXPECT_EQ(CobolFile::getException(), 8);

  EXPECT_EQ(read(file, 4).second, "1111");
  // Only a record of the size of the one read takes its place; the
  // REWRITE refused stands between the READ and the next REWRITE.
  file.rewrite(CobolFile::writeNormal, "ab", 2);
  EXPECT_EQ(status(), "44");
  EXPECT_EQ(CobolFile::getException(), 8);
  file.rewrite(CobolFile::writeNormal, "abcd", 4);
  EXPECT_EQ(status(), "43");
  EXPECT_EQ(read(file, 4).second, "2222");
  file.rewrite(CobolFile::writeNormal, "wxyz", 4);
  EXPECT_EQ(status(), "00");
  EXPECT_EQ(read(file, 4).first, "30");  // the cut record "33"
  file.rewrite(CobolFile::writeNormal, "late", 4);
  EXPECT_EQ(status(), "43");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "1111wxyz33");
}

// Operations that the open mode does not allow, and those the
// organisation lacks.
struct ModeCase {
  int mode;
  char const* read;
  char const* write;
  char const* rewrite;
};

class SequentialModes : public FileTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SequentialModes, RefuseWhatTheOpenModeDoesNotAllow) {
  ModeCase const& c = GetParam();
  createFile("f.dat", "abcdefgh");
  CobolFile file;
  open(file, sequential, c.mode, 4, "00");
  EXPECT_EQ(read(file, 4).first, c.read);
  write(file, "wxyz");
  EXPECT_EQ(status(), c.write);
  file.rewrite(CobolFile::writeNormal, "wxyz", 4);
  EXPECT_EQ(status(), c.rewrite);

  // DELETE and START, which the file lacks, fail whatever came before.
  CobolFile::setStatus(0, '9', '9');
  file.remove();
  EXPECT_EQ(status(), "49");
  file.start(CobolFile::isEqual, 1u);
  EXPECT_EQ(status(), "47");
  EXPECT_EQ(CobolFile::getException(), 8);
}

INSTANTIATE_TEST_SUITE_P(Sequential, SequentialModes,
                         ::testing::Values(ModeCase{CobolFile::openInput, "00", "48", "49"},
                                           ModeCase{CobolFile::openOutput, "47", "00", "49"},
                                           ModeCase{CobolFile::openExtend, "47", "00", "49"},
                                           // I-O replaces records; it adds none. The
                                           // refused WRITE stands between the READ
                                           // and the REWRITE, which has no record.
                                           ModeCase{CobolFile::openIO, "00", "48", "43"}));

TEST_F(FileTest, SequentialOpenOfAnAbsentFile) {
  CobolFile file;
  open(file, sequential, CobolFile::openInput, 4, "35");
  open(file, sequential, CobolFile::openExtend, 4, "35");
  // An optional file opens as empty for INPUT and is created otherwise.
  open(file, sequential, CobolFile::openInput, 4, "05", true);
  EXPECT_EQ(read(file, 4).first, "10");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00");
  open(file, sequential, CobolFile::openExtend, 4, "05", true);
  write(file, "abcd");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "abcd");
  ASSERT_EQ(mkdir(path("dir").c_str(), 0777), 0);
  file.open(CobolSelect(path("dir").c_str(), sequential, 0, 4, true), CobolFile::openOutput, 0, nullptr);
  EXPECT_EQ(status(), "37");
}

// The sequential file counts its pages by the LINAGE values given last:
// LINAGE 3 from OPEN, and LINAGE 2 for the pages after the first when
// given before the second WRITE.
TEST_F(FileTest, SequentialLinageCountsRecords) {
  struct Case {
    int nextLines;  // 0: none given
    std::vector<int> counters, classes;
  };
  for (Case const& c : {Case{0, {2, 3, 1, 2, 3, 1}, {0, 0, 4, 0, 0, 4}},
                        Case{2, {2, 3, 1, 2, 1, 2}, {0, 0, 4, 0, 4, 0}}}) {
    SCOPED_TRACE("next lines " + std::to_string(c.nextLines));
    CobolFile file;
    open(file, sequential, CobolFile::openOutput, 2, "00");
    file.setLinage(3, 0, 0, 0);
    std::vector<int> counters, classes;
    for (int i = 0; i < 6; ++i) {
      if (i == 1 && c.nextLines != 0) file.setNextLinage(c.nextLines, 0, 0, 0);
      write(file, "ab");
      classes.push_back(CobolFile::getException());
      counters.push_back(file.getLinageCounter());
    }
    EXPECT_EQ(counters, c.counters);
    EXPECT_EQ(classes, c.classes);
    file.close(CobolFile::closeNormal);
    EXPECT_EQ(contentOf("f.dat"), "abababababab");
  }
}

// The counter follows the lines advanced, the same in both organisations;
// the sequential file holds only its records.
TEST_F(FileTest, LinageFollowsTheLinesAdvanced) {
  struct Step {
    int advancing;  // 0: none given
    int count;
    int counter;
    int exception;
  };
  constexpr int after = CobolFile::advanceLinesAfter, before = CobolFile::advanceLinesBefore;
  constexpr int eop = CobolFile::atEop;
  std::vector<Step> const steps = {
      {after, 2, 3, 0},
      {after, 2, 5, eop},  // the footing
      {after, 2, 1, eop},  // beyond the page body: a new page
      {after, 2, 3, 0},
      {before, 0, 3, 0},
      {before, -4, 3, 0},
      {0, 0, 4, 0},
      {before, 3, 1, eop},
      {after, INT_MAX, 1, eop},
      {after, 1, 2, 0},
      {CobolFile::advancePageAfter, 0, 1, 0},
      {after, 1, 2, 0},
      {CobolFile::advancePageBefore, 0, 1, 0},
  };
  for (int organization : {sequential, lineSequential}) {
    CobolFile file;
    open(file, organization, CobolFile::openOutput, 2, "00");
    file.setLinage(6, 5, 1, 2);
    for (size_t i = 0; i < steps.size(); ++i) {
      SCOPED_TRACE("organization " + std::to_string(organization) + " step " + std::to_string(i));
      if (steps[i].advancing != 0) file.advance(steps[i].advancing, steps[i].count);
      write(file, "ab");
      EXPECT_EQ(file.getLinageCounter(), steps[i].counter);
      EXPECT_EQ(CobolFile::getException(), steps[i].exception);
    }
    file.close(CobolFile::closeNormal);
    std::string records;
    for (size_t i = 0; i < steps.size(); ++i) records += "ab";
    if (organization == sequential) {
      EXPECT_EQ(contentOf("f.dat"), records);
    }
  }
}

// ---------------------------------------------------------------------
// Line sequential files: writing. CLOSE ends a last line written after
// its advancing; the rest of the layout is ADVANCING's.

struct Write {
  int advancing;  // 0: none given
  int count;
  char const* record;
};

struct LineCase {
  char const* title;
  int organization;
  char const* flags;  // COBFLAGS
  std::vector<Write> writes;
  char const* content;
};

class LineWrite : public FileTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineWrite, WritesTheLinesByAdvancing) {
  LineCase const& c = GetParam();
  cobFlags = c.flags;
  CobolFile file;
  open(file, c.organization, CobolFile::openOutput, 10, "00");
  for (Write const& w : c.writes) {
    if (w.advancing) file.advance(w.advancing, w.count);
    write(file, w.record);
    EXPECT_EQ(status(), "00");
  }
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), c.content);
}

constexpr int before = CobolFile::advanceLinesBefore;
constexpr int after = CobolFile::advanceLinesAfter;
constexpr int pageBefore = CobolFile::advancePageBefore;
constexpr int pageAfter = CobolFile::advancePageAfter;

INSTANTIATE_TEST_SUITE_P(
    LineSequential, LineWrite,
    ::testing::Values(
        LineCase{"strips", lineSequential, "", {{0, 0, "ABC  "}, {0, 0, "   "}, {0, 0, " D"}}, "ABC\n\n D\n"},
        LineCase{"keeps", unstripped, "", {{0, 0, "ABC  "}, {0, 0, ""}}, "ABC  \n\n"},
        LineCase{"feedFirst", lineSequential, "a", {{0, 0, "ABC  "}, {0, 0, "D"}}, "\nABC\nD\n"},
        LineCase{"feedFirstUpper", lineSequential, "Ax", {{0, 0, "ABC"}}, "\nABC\n"},
        LineCase{"otherFlags", lineSequential, "b", {{0, 0, "ABC"}}, "ABC\n"},
        // No line returns the carriage: C prints over B.
        LineCase{"lines", lineSequential, "", {{before, 2, "A"}, {after, 3, "B"}, {after, 0, "C"}}, "A\n\n\n\n\nB\rC\n"},
        // ADVANCING holds for one WRITE only.
        LineCase{"once", lineSequential, "", {{after, 2, "A"}, {0, 0, "B"}}, "\n\nAB\n"},
        // Without LINAGE a page is a form feed on a line of its own.
        LineCase{"page", lineSequential, "a", {{0, 0, "X"}, {pageAfter, 0, "Y"}, {pageBefore, 0, "Z"}},
                 "\nX\n\fYZ\n\f"}),
    [](::testing::TestParamInfo<LineCase> const& info) { return info.param.title; });

// ---------------------------------------------------------------------
// Line sequential files: LINAGE.

class Linage : public FileTest {
 protected:
  void SetUp() override {
    FileTest::SetUp();
    open(file_, lineSequential, CobolFile::openOutput, 10, "00");
  }
  // Writes and notes the exception class and the linage counter.
  void put(int advancing, int count, char const* record) {
    if (advancing) file_.advance(advancing, count);
    write(file_, record);
    classes_.push_back(CobolFile::getException());
    counters_.push_back(file_.getLinageCounter());
  }
  std::string finish() {
    file_.close(CobolFile::closeNormal);
    return contentOf("f.dat");
  }

  CobolFile file_;
  std::vector<int> classes_, counters_;
};

TEST_F(Linage, AFullPageStartsTheNextAfterItsMargins) {
  file_.setLinage(5, 0, 1, 2);
  for (char const* record : {"A", "B", "C", "D"}) put(0, 0, record);
  put(after, 2, "E");  // the two lines do not fit: a new page instead
  EXPECT_EQ(classes_, (std::vector<int>{0, 0, 0, 0, 4}));
  EXPECT_EQ(counters_, (std::vector<int>{2, 3, 4, 5, 1}));
  // The top margin, the body with its empty fifth line, the bottom and
  // the next top margin.
  EXPECT_EQ(finish(), "\nA\nB\nC\nD\n\n\n\n\nE\n");
}

TEST_F(Linage, PagesArePaddedWithLineFeeds) {
  file_.setLinage(5, 0, 0, 1);
  put(pageBefore, 0, "A");
  put(before, 1, "B");
  put(pageAfter, 0, "C");
  EXPECT_EQ(classes_, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(counters_, (std::vector<int>{1, 2, 1}));
  // Six lines a page: five of body, one of bottom margin.
  EXPECT_EQ(finish(), "A\n\n\n\n\n\nB\n\n\n\n\n\nC\n");
}

TEST_F(Linage, TheFootingReportsEndOfPage) {
  file_.setLinage(4, 3, 0, 0);
  for (char const* record : {"A", "B", "C"}) put(0, 0, record);
  EXPECT_EQ(classes_, (std::vector<int>{0, 4, 4}));
  EXPECT_EQ(status(), "00");
}

// LINAGE values given during a page set the pages that start after it,
// by overflow or by PAGE: the ending page keeps its body, footing and
// bottom margin, the new one starts with its own top margin.
TEST_F(Linage, NextLinageSetsTheNextPage) {
  file_.setLinage(3, 0, 1, 1);
  put(0, 0, "A");
  file_.setNextLinage(2, 2, 2, 0);
  for (char const* record : {"B", "C", "D", "E"}) put(0, 0, record);
  file_.setNextLinage(1, 0, 0, 0);
  put(pageBefore, 0, "F");
  put(0, 0, "G");
  EXPECT_EQ(classes_, (std::vector<int>{0, 0, 4, 4, 4, 0, 4}));
  EXPECT_EQ(counters_, (std::vector<int>{2, 3, 1, 2, 1, 1, 1}));
  EXPECT_EQ(finish(), "\nA\nB\nC\n\n\n\nD\nE\n\n\nF\n\nG\n");
}

// A record that fills the page keeps its own line: the next page must
// not continue it.
TEST_F(Linage, TheLastLineOfAPageIsEnded) {
  file_.setLinage(2, 0, 0, 0);
  for (char const* record : {"A", "B", "C", "D"}) put(0, 0, record);
  EXPECT_EQ(classes_, (std::vector<int>{0, 4, 0, 4}));
  EXPECT_EQ(finish(), "A\nB\nC\nD\n");

  cobFlags = "a";
  open(file_, lineSequential, CobolFile::openOutput, 10, "00");
  file_.setLinage(2, 0, 0, 0);
  for (char const* record : {"A", "B", "C"}) put(0, 0, record);
  EXPECT_EQ(finish(), "\nA\nB\nC\n");
}

// A line count past the page starts a new page, however large it is.
TEST_F(Linage, AHugeLineCountStartsANewPage) {
  file_.setLinage(5, 0, 0, 0);
  put(0, 0, "A");
  put(after, INT_MAX, "B");
  put(before, INT_MAX, "C");
  put(0, 0, "D");
  EXPECT_EQ(classes_, (std::vector<int>{0, 4, 4, 0}));
  EXPECT_EQ(counters_, (std::vector<int>{2, 1, 1, 2}));
  EXPECT_EQ(finish(), "A\n\n\n\n\nBC\n\n\n\n\nD\n");
}

// Margins too large for an int together: on a full device the writing
// stops at the first failure instead of going on for ever.
TEST_F(FileTest, HugeLinageMarginsOnAFullDevice) {
  CobolFile file;
  file.open(CobolSelect("/dev/full", lineSequential, 0, 16, false), CobolFile::openOutput, 0, nullptr);
  if (status() != "00") GTEST_SKIP() << "no /dev/full";
  file.setLinage(5, 0, INT_MAX, INT_MAX);
  file.advance(CobolFile::advancePageAfter);
  write(file, "A");
  EXPECT_NE(status(), "00");
  file.close(CobolFile::closeNormal);
}

// ---------------------------------------------------------------------
// Line sequential files: reading and opening.

// Reading to the end leaves the stream failed; that is no error of the
// CLOSE, whether the last line has its line feed or not.
TEST_F(FileTest, LineSequentialCloseAfterReadingToTheEnd) {
  for (char const* content : {"one\ntwo\n", "one\ntwo"}) {
    SCOPED_TRACE(content);
    createFile("f.dat", content);
    CobolFile file;
    open(file, lineSequential, CobolFile::openInput, 4, "00");
    EXPECT_EQ(read(file, 4), std::make_pair(std::string("00"), std::string("one ")));
    EXPECT_EQ(read(file, 4), std::make_pair(std::string("00"), std::string("two ")));
    file.close(CobolFile::closeNormal);
    EXPECT_EQ(status(), "00");

    open(file, lineSequential, CobolFile::openInput, 4, "00");
    for (int i = 0; i < 2; ++i) read(file, 4);
    EXPECT_EQ(read(file, 4).first, "10");
    file.close(CobolFile::closeNormal);
    EXPECT_EQ(status(), "00");
  }
}

TEST_F(FileTest, LineSequentialReadFitsEachLineToTheArea) {
  createFile("f.dat", "short\nexactly\nmuch too long\n\nwith cr\r\nlast");
  CobolFile file;
  open(file, lineSequential, CobolFile::openInput, 7, "00");
  struct Expected {
    char const* area;
    int size;
  };
  for (Expected e : {Expected{"short  ", 5}, Expected{"exactly", 7}, Expected{"much to", 7}, Expected{"       ", 0},
                     Expected{"with cr", 7}}) {
    EXPECT_EQ(read(file, 7), std::make_pair(std::string("00"), std::string(e.area)));
    EXPECT_EQ(file.getLastRecordSize(), e.size) << e.area;
  }
  // The carriage return before the line feed is no data; the area of 8
  // shows none.
  file.close(CobolFile::closeNormal);
  open(file, unstripped, CobolFile::openInput, 8, "00");
  for (int skip = 0; skip < 4; ++skip) read(file, 8);
  EXPECT_EQ(read(file, 8).second, "with cr ");
  EXPECT_EQ(file.getLastRecordSize(), 7);
  // A last line without a line feed is read as it is.
  EXPECT_EQ(read(file, 8), std::make_pair(std::string("00"), std::string("last    ")));
  EXPECT_EQ(file.getNextRecordNumber(), 7);
  EXPECT_EQ(read(file, 8), std::make_pair(std::string("10"), std::string(8, '#')));
  EXPECT_EQ(CobolFile::getException(), CobolFile::atEnd);
  EXPECT_EQ(read(file, 8).first, "46");
  EXPECT_EQ(read(file, 8).first, "46");
  EXPECT_EQ(CobolFile::getException(), 8);
}

// Lines ended with CR LF, as another system writes them: a carriage
// return right before the line feed, or right before the end of the
// file, ends the line with it and is no data; one elsewhere in a line is
// data. Each case is also read with the carriage return as the last byte
// of the stream's first block, where what follows it is not read yet.
TEST_F(FileTest, LineSequentialCarriageReturnsBeforeTheLineFeedEndTheLine) {
  struct Case {
    std::string content;
    int area;
    std::vector<std::string> records;  // each area as READ leaves it
    std::vector<int> sizes;
  };
  for (Case const& c : {
           Case{"ABCD\r\n12\r\nXY", 6, {"ABCD  ", "12    ", "XY    "}, {4, 2, 2}},
           Case{"ABCD\r\nXY\r", 6, {"ABCD  ", "XY    "}, {4, 2}},
           Case{"AB\rCD\nEF\r", 6, {"AB\rCD ", "EF    "}, {5, 2}},
           // A carriage return alone after the last line end ends an
           // empty last line, which is no record.
           Case{"AB\r\r\n\r\n\r", 4, {"AB\r ", "    "}, {3, 0}},
           Case{"\r\r", 4, {"\r   "}, {1}},
           Case{"\rAB\n", 4, {"\rAB "}, {3}},
           // The carriage return right after a full area, or in its last
           // place, never reaches the area.
           Case{"ABCD\r\nXY\n", 4, {"ABCD", "XY  "}, {4, 2}},
           Case{"ABC\r\nXY\n", 3, {"ABC", "XY "}, {3, 2}},
           Case{"ABCD\rEF\nXY\n", 4, {"ABCD", "XY  "}, {4, 2}},
           Case{"ABC\r", 3, {"ABC"}, {3}},
       }) {
    for (size_t lead : {size_t{0}, InputBuffer::blockSize - 1 - c.content.find('\r')}) {
      SCOPED_TRACE(testing::PrintToString(c.content) + " after " + std::to_string(lead));
      // The lead lines put the first carriage return at the block's end.
      std::string leadLines;
      while (leadLines.size() < lead) {
        std::string line(std::min<size_t>(lead - leadLines.size(), 100) - 1, 'L');
        leadLines += line + "\n";
      }
      createFile("f.dat", leadLines + c.content);
      CobolFile file;
      open(file, lineSequential, CobolFile::openInput, c.area, "00");
      for (size_t skip = std::count(leadLines.begin(), leadLines.end(), '\n'); skip > 0; --skip) read(file, c.area);
      for (size_t i = 0; i < c.records.size(); ++i) {
        EXPECT_EQ(read(file, c.area), std::make_pair(std::string("00"), c.records[i])) << "record " << i;
        EXPECT_EQ(file.getLastRecordSize(), c.sizes[i]) << "record " << i;
      }
      EXPECT_EQ(read(file, c.area).first, "10");
      file.close(CobolFile::closeNormal);
    }
  }
}

// Many lines of every length around the area's size, enough that line
// ends, cut lines and their skipped rests fall on the edges of the
// stream's buffer; the last line has no line feed.
TEST_F(FileTest, LineSequentialReadAcrossTheStreamBuffer) {
  constexpr int area = 10;
  std::string content;
  std::vector<std::string> expected;
  for (int i = 0; content.size() < 70000; ++i) {
    std::string line(i % 23, static_cast<char>('a' + i % 26));
    if (!line.empty()) line[0] = 'S';
    content += line + "\n";
    std::string fitted = line.substr(0, area);
    fitted.resize(area, ' ');
    expected.push_back(fitted);
  }
  content += "tail";
  expected.push_back("tail      ");
  createFile("f.dat", content);
  CobolFile file;
  open(file, lineSequential, CobolFile::openInput, area, "00");
  for (size_t i = 0; i < expected.size(); ++i) {
    ASSERT_EQ(read(file, area), std::make_pair(std::string("00"), expected[i])) << "line " << i;
  }
  EXPECT_EQ(read(file, area).first, "10");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00");
}

TEST_F(FileTest, LineSequentialReadsBackWhatItWrote) {
  CobolFile file;
  open(file, lineSequential, CobolFile::openOutput, 6, "00");
  write(file, "one   ");
  write(file, "two");
  file.close(CobolFile::closeNormal);
  open(file, lineSequential, CobolFile::openExtend, 6, "00");
  write(file, "three ");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "one\ntwo\nthree\n");

  open(file, lineSequential, CobolFile::openInput, 6, "00");
  for (char const* line : {"one   ", "two   ", "three "}) EXPECT_EQ(read(file, 6).second, line);
  EXPECT_EQ(read(file, 6).first, "10");
}

// A last line without its line feed gets one before the first record
// added, unless each record starts with its own line feed. CLOSE ends
// the last line; when each record starts with its line feed, EXTEND takes
// the file's last line feed for that of the first record added.
TEST_F(FileTest, LineSequentialExtendEndsAnOpenLastLine) {
  struct Case {
    std::string before;
    char const* flags;
    std::vector<std::string> records;
    std::string after;
  };
  for (Case const& c : {
           Case{"old", "", {"new"}, "old\nnew\n"},
           Case{"old", "", {}, "old"},  // nothing written, nothing changed
           Case{"old\n", "", {"new"}, "old\nnew\n"},
           Case{"", "", {"new"}, "new\n"},
           Case{"a\n\nold", "", {"new", "two"}, "a\n\nold\nnew\ntwo\n"},
           Case{"\nold", "a", {"new"}, "\nold\nnew\n"},
           Case{"\nold\n", "a", {"new", "two"}, "\nold\nnew\ntwo\n"},
           Case{"\nold\n", "a", {""}, "\nold\n\n"},
           Case{"\nold\n", "a", {}, "\nold\n"},
           Case{"", "a", {"new"}, "\nnew\n"},
       }) {
    SCOPED_TRACE(c.before + "|" + c.flags);
    createFile("f.dat", c.before);
    cobFlags = c.flags;
    CobolFile file;
    open(file, lineSequential, CobolFile::openExtend, 6, "00");
    for (std::string const& record : c.records) write(file, record);
    file.close(CobolFile::closeNormal);
    EXPECT_EQ(contentOf("f.dat"), c.after);
  }
}

// A device that refuses the bytes is a permanent error, never the end
// of the file.
TEST_F(FileTest, LineSequentialWriteFailureIsAPermanentError) {
  CobolFile file;
  file.open(CobolSelect("/dev/full", lineSequential, 0, 1 << 16, false), CobolFile::openOutput, 0, nullptr);
  if (status() != "00") GTEST_SKIP() << "no /dev/full";
  // A whole block, so the device is written at once.
  write(file, std::string(1 << 16, 'x'));
  EXPECT_EQ(status(), "30");
  EXPECT_EQ(CobolFile::getException(), 8);
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00") << "the failed WRITE left nothing to write";
}

TEST_F(FileTest, LineSequentialWriteFailingOnTheFinalFlushFailsTheClose) {
  CobolFile file;
  file.open(CobolSelect("/dev/full", lineSequential, 0, 16, false), CobolFile::openOutput, 0, nullptr);
  if (status() != "00") GTEST_SKIP() << "no /dev/full";
  write(file, "short");  // stays in the stream's buffer
  EXPECT_EQ(status(), "00");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "30");
}

TEST_F(FileTest, LineSequentialOpenAndModes) {
  CobolFile file;
  open(file, lineSequential, CobolFile::openInput, 4, "35");
  open(file, lineSequential, CobolFile::openInput, 4, "05", true);
  EXPECT_EQ(read(file, 4).first, "10");
  // The absent file counts as open until its CLOSE, which succeeds.
  open(file, lineSequential, CobolFile::openInput, 4, "41", true);
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00");
  createFile("f.dat", "text\n");
  open(file, lineSequential, CobolFile::openIO, 4, "37");
  EXPECT_EQ(CobolFile::getException(), 8);
  ASSERT_EQ(mkdir(path("dir").c_str(), 0777), 0);
  file.open(CobolSelect(path("dir").c_str(), lineSequential, 0, 4, false), CobolFile::openOutput, 0, nullptr);
  EXPECT_EQ(status(), "37");
  // EXTEND creates only an optional file, as the other organisations do.
  std::remove(path("f.dat").c_str());
  open(file, lineSequential, CobolFile::openExtend, 4, "35");
  EXPECT_FALSE(std::filesystem::exists(path("f.dat")));
  open(file, lineSequential, CobolFile::openExtend, 4, "05", true);
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(contentOf("f.dat"), "");
  createFile("f.dat", "text\n");

  open(file, lineSequential, CobolFile::openInput, 4, "00");
  write(file, "abcd");
  EXPECT_EQ(status(), "48");
  file.rewrite(CobolFile::writeNormal, "abcd", 4);
  EXPECT_EQ(status(), "49");
  file.close(CobolFile::closeNormal);
  open(file, lineSequential, CobolFile::openOutput, 4, "00");
  EXPECT_EQ(read(file, 4).first, "47");
  file.close(CobolFile::closeNormal);
}

}  // namespace
