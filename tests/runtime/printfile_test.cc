// Print files through the file handle: OPEN EXTEND going on from where
// the file ends, the carriage return of ADVANCING 0 LINES, and reading
// back the records that overprints and page feeds separate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "temp_dir.h"
#include "cobolfile.h"
#include "cobolprogram.h"

namespace {

std::string status() { return std::string(CobolFile::mLastStatus, 2); }

constexpr int print = CobolFile::organizationPrint;
constexpr int lineSequential = CobolFile::organizationLineSequential;
constexpr int before = CobolFile::advanceLinesBefore;
constexpr int after = CobolFile::advanceLinesAfter;
constexpr int pageBefore = CobolFile::advancePageBefore;
constexpr int pageAfter = CobolFile::advancePageAfter;

struct Write {
  int advancing;  // 0: none given
  int count;
  char const* record;
};
using Writes = std::vector<Write>;

// LINAGE values; lines 0: none.
struct Layout {
  int lines, footing, top, bottom;
};
constexpr Layout noLinage{0, 0, 0, 0};
constexpr Layout page5{5, 4, 1, 1};  // five lines of body, footing at 4, one line of each margin

class PrintFileTest : public ::testing::Test {
 protected:
  void SetUp() override { cobFlags.clear(); }

  // Opens the file in mode, writes the records and closes it; the
  // LINAGE-COUNTER after the OPEN and after each WRITE, and the
  // exception class of each WRITE.
  struct Run {
    std::vector<int> counters, classes;
  };
  Run writeAll(int mode, Writes const& writes, Layout layout = noLinage, int organization = print) {
    Run run;
    CobolFile file;
    file.open(CobolSelect((dir_ / "report.txt").c_str(), organization, CobolFile::accessSequential, 10, false), mode,
              CobolFile::sharingAll, nullptr);
    EXPECT_EQ(status(), "00");
    if (layout.lines > 0) file.setLinage(layout.lines, layout.footing, layout.top, layout.bottom);
    run.counters.push_back(file.getLinageCounter());
    for (Write const& w : writes) {
      if (w.advancing != 0) file.advance(w.advancing, w.count);
      file.write(CobolFile::writeNormal, w.record, static_cast<int>(std::string(w.record).size()));
      EXPECT_EQ(status(), "00");
      run.counters.push_back(file.getLinageCounter());
      run.classes.push_back(CobolFile::getException());
    }
    file.close(CobolFile::closeNormal);
    return run;
  }
  std::string content() const { return dir_.read("report.txt"); }

  // The records READ gives until the end, each cut to size.
  std::vector<std::string> readAll(int organization, int size) {
    std::vector<std::string> records;
    CobolFile file;
    file.open(CobolSelect((dir_ / "report.txt").c_str(), organization, CobolFile::accessSequential, size, false),
              CobolFile::openInput, CobolFile::sharingAll, nullptr);
    EXPECT_EQ(status(), "00");
    for (;;) {
      std::string area(static_cast<size_t>(size), '#');
      file.read(CobolFile::readNormal, &area[0], size);
      if (status() != "00") break;
      records.push_back(area);
    }
    EXPECT_EQ(status(), "10");
    file.close(CobolFile::closeNormal);
    return records;
  }

  TempDir dir_;
};

// ---------------------------------------------------------------------
// OPEN EXTEND: the records added go on as they would have under the
// OPEN that wrote the file.

struct ExtendCase {
  char const* title;
  Writes written, added;
  Layout layout;
};

void PrintTo(ExtendCase const& c, std::ostream* out) { *out << c.title; }

class ExtendGoesOn : public PrintFileTest, public ::testing::WithParamInterface<ExtendCase> {};

TEST_P(ExtendGoesOn, AsIfTheFileHadStayedOpen) {
  ExtendCase const& c = GetParam();
  Writes all = c.written;
  all.insert(all.end(), c.added.begin(), c.added.end());
  Run whole = writeAll(CobolFile::openOutput, all, c.layout);
  std::string const expected = content();

  writeAll(CobolFile::openOutput, c.written, c.layout);
  Run extended = writeAll(CobolFile::openExtend, c.added, c.layout);
  EXPECT_EQ(content(), expected);
  // The WRITEs added see the same page.
  if (c.layout.lines > 0) {
    std::vector<int> counters(whole.counters.begin() + static_cast<long>(c.written.size()) + 1, whole.counters.end());
    EXPECT_EQ(std::vector<int>(extended.counters.begin() + 1, extended.counters.end()), counters);
  }
  std::vector<int> classes(whole.classes.begin() + static_cast<long>(c.written.size()), whole.classes.end());
  EXPECT_EQ(extended.classes, classes);
}

INSTANTIATE_TEST_SUITE_P(
    PrintFile, ExtendGoesOn,
    ::testing::Values(
        // The file ends with the form feed of BEFORE ADVANCING PAGE.
        ExtendCase{"PageBeforeThenPlain", {{pageBefore, 0, "AAAA"}}, {{0, 0, "BBBB"}}, noLinage},
        ExtendCase{"PageBeforeThenAfter", {{pageBefore, 0, "AAAA"}}, {{after, 2, "BBBB"}}, noLinage},
        ExtendCase{"PageBeforeThenPageAfter", {{pageBefore, 0, "AAAA"}}, {{pageAfter, 0, "BBBB"}}, noLinage},
        // CLOSE ended a line that a record written AFTER ADVANCING left
        // open.
        ExtendCase{"AfterThenAfter", {{after, 2, "AAAA"}}, {{after, 2, "BBBB"}, {after, 1, "CCCC"}}, noLinage},
        ExtendCase{"PageAfterThenAfter", {{pageAfter, 0, "AAAA"}}, {{after, 1, "BBBB"}}, noLinage},
        ExtendCase{"AfterThenPageAfter", {{after, 1, "AAAA"}}, {{pageAfter, 0, "BBBB"}}, noLinage},
        // The lines of BEFORE ADVANCING are in the file.
        ExtendCase{"BeforeThenAfter", {{before, 2, "AAAA"}}, {{after, 2, "BBBB"}}, noLinage},
        ExtendCase{"BeforeThenBefore", {{before, 3, "AAAA"}}, {{before, 1, "BBBB"}}, noLinage},
        ExtendCase{"PlainThenPlain", {{0, 0, "AAAA"}}, {{0, 0, "BBBB"}, {before, 0, "CCCC"}}, noLinage},
        ExtendCase{"PlainThenPageAfter", {{0, 0, "AAAA"}}, {{pageAfter, 0, "BBBB"}}, noLinage},
        ExtendCase{"PlainThenPageBefore", {{0, 0, "AAAA"}}, {{pageBefore, 0, "BBBB"}}, noLinage},
        ExtendCase{"EmptyFile", {}, {{after, 1, "AAAA"}}, noLinage},
        ExtendCase{"NothingAdded", {{after, 1, "AAAA"}}, {}, noLinage},
        // LINAGE: the page goes on from the line the file ends on, with
        // its footing and its overflow.
        ExtendCase{"LinageEmptyFile", {}, {{0, 0, "AAAA"}}, page5},
        ExtendCase{"LinagePlain", {{0, 0, "AAAA"}, {0, 0, "BBBB"}},
                   {{0, 0, "CCCC"}, {0, 0, "DDDD"}, {0, 0, "EEEE"}, {0, 0, "FFFF"}}, page5},
        ExtendCase{"LinageAfter", {{after, 2, "AAAA"}}, {{after, 1, "BBBB"}, {after, 2, "CCCC"}}, page5},
        ExtendCase{"LinageAtTheFooting", {{after, 1, "AAAA"}, {after, 3, "BBBB"}}, {{after, 1, "CCCC"}}, page5},
        ExtendCase{"LinageFullPage", {{0, 0, "A"}, {0, 0, "B"}, {0, 0, "C"}, {0, 0, "D"}, {0, 0, "E"}},
                   {{0, 0, "F"}}, page5},
        ExtendCase{"LinageSecondPage", {{after, 1, "A"}, {pageAfter, 0, "B"}, {after, 2, "C"}},
                   {{after, 2, "D"}, {after, 1, "E"}}, page5},
        ExtendCase{"LinagePageBefore", {{pageBefore, 0, "A"}}, {{after, 1, "B"}}, page5}),
    [](::testing::TestParamInfo<ExtendCase> const& info) { return info.param.title; });

// Where the bytes of the file cannot tell how its last line was ended,
// EXTEND takes a line feed after a line holding bytes for the one CLOSE
// added to a line left open: a record added AFTER ADVANCING goes that
// many lines below the last line, and a record is never written onto a
// line of the file.
TEST_F(PrintFileTest, ExtendTakesTheLastLineFeedForTheOneCloseAdded) {
  struct Case {
    Writes written, added;
    char const* extended;
    char const* open;  // the same WRITEs under one OPEN
  };
  for (Case const& c : {
           Case{{{0, 0, "AAAA"}}, {{after, 2, "BBBB"}}, "AAAA\n\nBBBB\n", "AAAA\n\n\nBBBB\n"},
           Case{{{after, 1, "AAAA"}}, {{0, 0, "BBBB"}}, "\nAAAA\nBBBB\n", "\nAAAABBBB\n"},
           Case{{{after, 1, "AAAA"}}, {{after, 0, "____"}}, "\nAAAA\n\r____\n", "\nAAAA\r____\n"},
       }) {
    Writes all = c.written;
    all.insert(all.end(), c.added.begin(), c.added.end());
    writeAll(CobolFile::openOutput, all);
    EXPECT_EQ(content(), c.open);
    writeAll(CobolFile::openOutput, c.written);
    writeAll(CobolFile::openExtend, c.added);
    EXPECT_EQ(content(), c.extended);
  }
}

// LINAGE-COUNTER after OPEN EXTEND names the line of the file's last
// record, on the page the file ends on.
TEST_F(PrintFileTest, ExtendPlacesTheLinageCounterOnTheLastLine) {
  struct Case {
    Writes written;
    int counter;
  };
  for (Case const& c : {
           Case{{{after, 1, "A"}, {after, 2, "B"}}, 4},
           Case{{{after, 1, "A"}, {pageAfter, 0, "B"}, {after, 1, "C"}}, 2},
           Case{{{0, 0, "A"}, {0, 0, "B"}}, 2},
           Case{{{before, 2, "A"}}, 3},
           Case{{{pageBefore, 0, "A"}}, 1},
       }) {
    writeAll(CobolFile::openOutput, c.written, page5);
    EXPECT_EQ(writeAll(CobolFile::openExtend, {}, page5).counters, std::vector<int>{c.counter});
  }
}

// A last line without its line feed (written by an editor, or by a run
// that was stopped) is open: an advance ends it, and a record placed
// without one starts a line of its own. Nothing written, nothing changes.
TEST_F(PrintFileTest, ExtendEndsALastLineWithoutItsLineFeed) {
  struct Case {
    int organization;
    Writes added;
    char const* extended;
  };
  for (Case const& c : {
           Case{print, {{after, 2, "new"}}, "old\n\nnew\n"},
           Case{print, {{pageAfter, 0, "new"}}, "old\n\fnew\n"},
           Case{print, {{0, 0, "new"}}, "old\nnew\n"},
           Case{print, {{before, 0, "new"}}, "old\nnew\r\n"},
           Case{print, {}, "old"},
           Case{lineSequential, {{after, 1, "new"}}, "old\nnew\n"},
           Case{lineSequential, {{0, 0, "new"}}, "old\nnew\n"},
       }) {
    dir_.write("report.txt", "old");
    writeAll(CobolFile::openExtend, c.added, noLinage, c.organization);
    EXPECT_EQ(content(), c.extended);
  }
}

// A line sequential file's records are mostly written without ADVANCING:
// its last line feed stays the end of a line, and only the form feed of
// a page is taken as a print file's is.
TEST_F(PrintFileTest, ExtendOfALineSequentialFile) {
  writeAll(CobolFile::openOutput, {{0, 0, "AAAA"}}, noLinage, lineSequential);
  writeAll(CobolFile::openExtend, {{after, 2, "BBBB"}}, noLinage, lineSequential);
  EXPECT_EQ(content(), "AAAA\n\n\nBBBB\n");
  writeAll(CobolFile::openOutput, {{pageBefore, 0, "AAAA"}}, noLinage, lineSequential);
  writeAll(CobolFile::openExtend, {{0, 0, "BBBB"}}, noLinage, lineSequential);
  EXPECT_EQ(content(), "AAAA\n\fBBBB\n");
}

// ---------------------------------------------------------------------
// ADVANCING 0 LINES: a carriage return, so that the record and the one
// after it share a line on paper.

TEST_F(PrintFileTest, ZeroLinesReturnTheCarriage) {
  writeAll(CobolFile::openOutput, {{after, 1, "TOTAL "},
                                   {after, 0, "_____ "},
                                   {0, 0, ""},
                                   {before, 0, "OVER"},
                                   {0, 0, "____"},
                                   {after, -1, "NEG"},
                                   {after, 0, "LAST"}});
  // A negative count moves nothing.
  EXPECT_EQ(content(), "\nTOTAL \r_____ \nOVER\r____\nNEG\rLAST\n");
  // With LINAGE the counter stays on the line.
  Run run = writeAll(CobolFile::openOutput, {{after, 1, "A"}, {after, 0, "B"}, {before, 0, "C"}},
                     Layout{5, 0, 0, 0});
  EXPECT_EQ(run.counters, (std::vector<int>{1, 2, 2, 2}));
  EXPECT_EQ(content(), "\nA\rBC\r\n");
}

// ---------------------------------------------------------------------
// Reading a print file back: each record as it was written. A carriage
// return ends a record as a line feed does (with a line feed after it,
// both end one line); carriage returns and form feeds that start a
// record belong to no record.

TEST_F(PrintFileTest, ReadGivesTheRecordsThatOverprint) {
  dir_.write("report.txt", "\nTOTAL \r_____ \nNEXT\r\n\f\rPAGE\r\r\fX\n\rY\r");
  EXPECT_EQ(readAll(print, 6),
            (std::vector<std::string>{"      ", "TOTAL ", "_____ ", "NEXT  ", "PAGE  ", "X     ", "Y     "}));
  // A record longer than the area is cut at its end, not at the line's.
  EXPECT_EQ(readAll(print, 3), (std::vector<std::string>{"   ", "TOT", "___", "NEX", "PAG", "X  ", "Y  "}));
  // A line sequential file keeps them in its lines, but for one right
  // before the line feed, which is part of the line end.
  dir_.write("report.txt", "TOTAL\r___\nNEXT\r\n");
  EXPECT_EQ(readAll(lineSequential, 10), (std::vector<std::string>{"TOTAL\r___ ", "NEXT      "}));
}

// What the writer puts in the file, the reader gives back.
TEST_F(PrintFileTest, ReadGivesBackWhatWasWritten) {
  writeAll(CobolFile::openOutput,
           {{pageAfter, 0, "HEAD"}, {after, 2, "TOTAL"}, {after, 0, "_____"}, {after, 1, "LAST"}});
  EXPECT_EQ(readAll(print, 5), (std::vector<std::string>{"HEAD ", "     ", "TOTAL", "_____", "LAST "}));
  writeAll(CobolFile::openOutput, {{before, 0, "OVER"}, {0, 0, "UNDER"}, {pageBefore, 0, "FOOT"}, {0, 0, "NEXT"}});
  EXPECT_EQ(readAll(print, 5), (std::vector<std::string>{"OVER ", "UNDER", "FOOT ", "NEXT "}));
}

}  // namespace
