// The data division and its plain sections: the order of the sections,
// their recovery guards, the placeholders of the sections still to come
// and the nesting of entries by level number.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "data_fixture.h"
#include "settings.h"
#include "generic.h"

namespace {

// Feeds short COBOL sources to the data division parser and checks the tree, the printed text and,
// in some cases, the token it stopped at. DataDivisionTest cases parse a whole division through
// division(); the DataFixture cases further down mostly parse one section through
// workingStorage(). Both routes end in parsed(), which replaces output and deletes the previous
// tree, so output, messages() and entry() describe the latest parse only, and pointers from an
// earlier one are dead. namesOf() turns a list of entries into their names, so one comparison
// checks membership, order and count together.
std::vector<std::string> namesOf(const std::vector<Cobol::DataLevel*>& entries) {
  std::vector<std::string> names;
  // An entry without a name becomes "", because a std::string must not be built from a null
  // pointer.
  for (const Cobol::DataLevel* e : entries) names.push_back(e->getName() ? e->getName() : "");
  return names;
}

// A vector of DataRecord pointers does not convert to a vector of DataLevel pointers, so the
// pointers are copied one by one into a new vector.
std::vector<std::string> namesOf(const std::vector<Cobol::DataRecord*>& entries) {
  return namesOf(std::vector<Cobol::DataLevel*>(entries.begin(), entries.end()));
}

class DataDivisionTest : public DataFixture {
 protected:
  // The division as the compilation group parses it: with the recovery
  // point of the procedure division in force.
  Cobol::DataDivision* division(const std::vector<std::string>& lines) {
    return parsed(
        [](CobolParser& p) {
          // The guard must be a named local: it then lives until parseDataDivision has returned
          // and is gone when the lambda ends.
          DivisionRecovery procedure(&p, "PROCEDURE");
          return p.parseDataDivision();
        },
        lines);
  }
};

TEST_F(DataDivisionTest, HeaderAloneGivesNoSections) {
  Cobol::DataDivision* d = division({"DATA DIVISION.", "PROCEDURE DIVISION."});
  // ASSERT rather than EXPECT, since the lines below dereference d.
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(output, "");
  EXPECT_EQ(d->getFile(), nullptr);
  EXPECT_EQ(d->getWorkingStorage(), nullptr);
  EXPECT_EQ(d->getLocalStorage(), nullptr);
  EXPECT_EQ(d->getLinkage(), nullptr);
  EXPECT_EQ(d->getCommunication(), nullptr);
  EXPECT_EQ(d->getScreen(), nullptr);
  EXPECT_EQ(d->getReport(), nullptr);
  // The header of the next division has to be left unread for whoever parses that division.
  EXPECT_EQ(next(), "PROCEDURE");
}

TEST_F(DataDivisionTest, NothingConsumedWithoutData) {
  EXPECT_EQ(division({"PROCEDURE DIVISION."}), nullptr);
  // Still at the first token: a null result means that the division is absent and that nothing was
  // used up.
  EXPECT_EQ(tokenNumber(), 1);
}

TEST_F(DataDivisionTest, EmptyWorkingStorageBeforeTheProcedureDivision) {
  Cobol::DataDivision* d =
      division({"DATA DIVISION.", "WORKING-STORAGE SECTION.", "PROCEDURE DIVISION."});
  EXPECT_EQ(output, "");
  // A section with a header but no entries is an object with zero records, unlike an absent
  // section, which is null.
  ASSERT_NE(d->getWorkingStorage(), nullptr);
  EXPECT_EQ(d->getWorkingStorage()->getRecordsCount(), 0);
}

TEST_F(DataDivisionTest, WorkingStorageAndLinkage) {
  Cobol::DataDivision* d = division({"DATA DIVISION.", "WORKING-STORAGE SECTION.",
                                     "01 A PIC X.", "LINKAGE SECTION.", "01 B PIC X.",
                                     "PROCEDURE DIVISION."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(namesOf(d->getWorkingStorage()->getRecords()), std::vector<std::string>{"A"});
  EXPECT_EQ(namesOf(d->getLinkage()->getRecords()), std::vector<std::string>{"B"});
  EXPECT_NE(entry("A")->getDataInfo(), nullptr);
  EXPECT_NE(entry("B")->getDataInfo(), nullptr);
}

TEST_F(DataDivisionTest, SectionOutOfOrderIsReportedOnceAndJoinsTheSectionInProgress) {
  Cobol::DataDivision* d =
      division({"DATA DIVISION.", "LINKAGE SECTION.", "01 A PIC X.", "WORKING-STORAGE SECTION.",
                "01 B PIC X.", "PROCEDURE DIVISION."});
  EXPECT_EQ(output, error(4, 8, "Expected data definition, found 'WORKING-STORAGE'"));
  EXPECT_EQ(d->getWorkingStorage(), nullptr);
  // B is added to the linkage section because the rejected header did not end that section.
  EXPECT_EQ(namesOf(d->getLinkage()->getRecords()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DataDivisionTest, LocalStorageIsNotASectionWord) {
  Cobol::DataDivision* d =
      division({"DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC X.",
                "LOCAL-STORAGE SECTION.", "01 B PIC X.", "PROCEDURE DIVISION."});
  // The word is handled like any unusable token: one message, then parsing goes on at 01 B within
  // working storage.
  EXPECT_EQ(messages(),
            std::vector<std::string>{"Expected data definition, found 'LOCAL-STORAGE'"});
  EXPECT_EQ(d->getLocalStorage(), nullptr);
  EXPECT_EQ(namesOf(d->getWorkingStorage()->getRecords()), (std::vector<std::string>{"A", "B"}));
}

// The guards of the later sections stay in force while a section is
// parsed: an error in working storage does not swallow the headers that
// follow it.
TEST_F(DataDivisionTest, ErrorsInASectionStopAtEveryLaterSectionHeader) {
  // Each round puts a different header straight after the garbage, which has no period of its own
  // to stop at.
  for (const char* later : {"LINKAGE", "COMMUNICATION", "SCREEN", "REPORT"}) {
    Cobol::DataDivision* d =
        division({"DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC X.", "GARBAGE MORE",
                  std::string(later) + " SECTION.", "PROCEDURE DIVISION."});
    const std::string header = std::string(later) + " SECTION";
    // One message only: MORE is skipped silently, and the header after it is not reported as
    // garbage.
    EXPECT_EQ(messages(), std::vector<std::string>{"Expected data definition, found 'GARBAGE'"})
        << later;
    EXPECT_EQ(next(), "PROCEDURE") << later;
    // Only the getter that matches this round's header is checked.
    if (header == "LINKAGE SECTION") {
      EXPECT_NE(d->getLinkage(), nullptr);
    }
    if (header == "COMMUNICATION SECTION") {
      EXPECT_NE(d->getCommunication(), nullptr);
    }
    if (header == "REPORT SECTION") {
      EXPECT_NE(d->getReport(), nullptr);
    }
    if (header == "SCREEN SECTION") {
      EXPECT_NE(d->getScreen(), nullptr);
    }
  }
}

TEST_F(DataDivisionTest, ReportSectionAfterWorkingStorage) {
  Cobol::DataDivision* d =
      division({"DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC X.", "REPORT SECTION.",
                "RD S.", "PROCEDURE DIVISION."});
  EXPECT_EQ(output, "");
  ASSERT_NE(d->getReport(), nullptr);
  EXPECT_EQ(d->getReport()->getReportsCount(), 1);
  EXPECT_EQ(namesOf(d->getWorkingStorage()->getRecords()), std::vector<std::string>{"A"});
  EXPECT_EQ(next(), "PROCEDURE");
}

TEST_F(DataDivisionTest, ScreenSectionEndsAtTheProcedureDivision) {
  Cobol::DataDivision* d =
      division({"DATA DIVISION.", "WORKING-STORAGE SECTION.", "01 A PIC X.", "SCREEN SECTION.",
                "01 S.", "05 LINE 1 COL 1 PIC X USING A.", "PROCEDURE DIVISION."});
  EXPECT_EQ(output, "");
  ASSERT_NE(d->getScreen(), nullptr);
  // Only S is at the top level; the unnamed 05 entry belongs below it.
  EXPECT_EQ(namesOf(std::vector<Cobol::DataLevel*>(d->getScreen()->getRecords().begin(),
                                                   d->getScreen()->getRecords().end())),
            std::vector<std::string>{"S"});
  EXPECT_EQ(next(), "PROCEDURE");
}

TEST_F(DataDivisionTest, MissingDivisionWord) {
  division({"DATA.", "PROCEDURE DIVISION."});
  EXPECT_EQ(messages(), std::vector<std::string>{"Missing 'DIVISION'"});
}

// ---------------------------------------------------------------------
// The entry loop

TEST_F(DataFixture, LevelsNestUnderTheNearestLowerLevel) {
  // 10 D closes C and becomes its sibling under B; 05 E closes B as well and goes under A.
  workingStorage({"01 A.", "05 B.", "10 C PIC X.", "10 D PIC X.", "05 E PIC X."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(namesOf(entry("A")->getSubRecords()), (std::vector<std::string>{"B", "E"}));
  EXPECT_EQ(namesOf(entry("B")->getSubRecords()), (std::vector<std::string>{"C", "D"}));
}

// A level below the previous one must be that of an earlier entry of the
// record: 07 after 10 under 05 names none. It is reported at its entry,
// and placed under the nearest lower level all the same.
TEST_F(DataFixture, ALevelThatNoEarlierEntryHasIsReported) {
  workingStorage({"01 A.", "05 B.", "10 C PIC X.", "07 D PIC X.", "05 E PIC X."});
  EXPECT_EQ(output, error(5, 8, "no earlier item of level 07 in this record"));
  EXPECT_EQ(namesOf(entry("A")->getSubRecords()), (std::vector<std::string>{"B", "E"}));
  // The nearest level below 07 is 05 B, so D lands beside C although their levels differ.
  EXPECT_EQ(namesOf(entry("B")->getSubRecords()), (std::vector<std::string>{"C", "D"}));
}

TEST_F(DataFixture, Level77IsNeverNestedAndEndsTheRecordBeforeIt) {
  Cobol::WorkingStorageSection* ws =
      workingStorage({"01 A.", "05 X PIC X.", "77 S PIC X.", "05 B PIC X."});
  // After the 77 entry no record is open, so 05 B becomes a record of its own instead of going
  // under A or S.
  EXPECT_EQ(namesOf(ws->getRecords()), (std::vector<std::string>{"A", "S", "B"}));
  EXPECT_EQ(entry("S")->getSubRecordsCount(), 0);
}

TEST_F(DataFixture, FirstEntryOfTheSectionIsTopLevelWhateverItsLevel) {
  Cobol::WorkingStorageSection* ws = workingStorage({"05 B PIC X.", "10 C PIC X.", "01 D."});
  // 05 B opens a record since nothing precedes it; 10 C nests below it as usual, and 01 D starts
  // the next record.
  EXPECT_EQ(namesOf(ws->getRecords()), (std::vector<std::string>{"B", "D"}));
  EXPECT_EQ(namesOf(entry("B")->getSubRecords()), std::vector<std::string>{"C"});
}

TEST_F(DataFixture, UnnamedAndFillerEntries) {
  Cobol::WorkingStorageSection* ws = workingStorage({"01 PIC X.", "01 FILLER PIC X(2)."});
  EXPECT_EQ(output, "");
  // The count must hold before the records are fetched by index; entry() cannot find them, as it
  // skips entries with a null name.
  ASSERT_EQ(ws->getRecordsCount(), 2);
  EXPECT_EQ(ws->getRecords(0)->getName(), nullptr);
  EXPECT_EQ(ws->getRecords(1)->getName(), nullptr);
  // PIC X(2) takes two characters, hence size 2.
  EXPECT_EQ(ws->getRecords(1)->getDataInfo()->size, 2u);
}

TEST_F(DataFixture, RunOfUnusableTokensGivesOneReport) {
  Cobol::WorkingStorageSection* ws =
      workingStorage({"01 A PIC X.", "GARBAGE MORE 'TEXT' +", "01 B PIC X."});
  // Four unusable tokens give one message, which names the first; the loop resumes at the next
  // level number, so B is kept.
  EXPECT_EQ(output, error(3, 8, "Expected data definition, found 'GARBAGE'"));
  EXPECT_EQ(namesOf(ws->getRecords()), (std::vector<std::string>{"A", "B"}));
}

TEST_F(DataFixture, EmbeddedSqlLeavesNothingBehind) {
  Cobol::WorkingStorageSection* ws = workingStorage(
      {"01 A.", "05 B PIC X.", "EXEC SQL BEGIN DECLARE SECTION END-EXEC.", "05 C PIC X."});
  EXPECT_EQ(messages(), std::vector<std::string>{"Embedded SQL not enabled."});
  EXPECT_EQ(namesOf(ws->getRecords()), std::vector<std::string>{"A"});
  // C still nests under A, so the skipped statement does not disturb the levels that are open.
  EXPECT_EQ(namesOf(entry("A")->getSubRecords()), (std::vector<std::string>{"B", "C"}));
}

TEST_F(DataFixture, EmbeddedSqlWithThePluginIsReadQuietly) {
  // Must be set before the parse; without it the parser prints the message expected in the
  // previous test. The two statements also show that a period after END-EXEC is optional.
  doEmbeddedSql = true;
  Cobol::WorkingStorageSection* ws = workingStorage(
      {"01 A.", "05 B PIC X.", "EXEC SQL BEGIN DECLARE SECTION END-EXEC.",
       "EXEC SQL WHENEVER SQLERROR GO TO FAILED END-EXEC", "05 C PIC X."});
  doEmbeddedSql = false;
  EXPECT_EQ(output, "");
  EXPECT_EQ(namesOf(ws->getRecords()), std::vector<std::string>{"A"});
  EXPECT_EQ(namesOf(entry("A")->getSubRecords()), (std::vector<std::string>{"B", "C"}));
  EXPECT_TRUE(hasEmbeddedSql);
  // The parse turned this flag on, so the test puts it back to false.
  hasEmbeddedSql = false;
}

TEST_F(DataFixture, MissingSectionWordLeavesTheSectionEmpty) {
  // Calls parsed() directly, because workingStorage() would add a complete section header.
  Cobol::WorkingStorageSection* ws = parsed(
      [](CobolParser& p) { return p.parseWorkingStorageSection(); },
      {"WORKING-STORAGE.", "01 A PIC X."});
  ASSERT_NE(ws, nullptr);
  // Only the first message is pinned down; others may follow, since 01 A is not taken into the
  // section.
  EXPECT_EQ(messages().front(), "Missing 'SECTION'");
  EXPECT_EQ(ws->getRecordsCount(), 0);
}

}  // namespace
