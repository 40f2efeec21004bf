// The report section: RD entries with CONTROL, PAGE and CODE, report
// groups nested by level with the report writer's clauses, the words the
// reserved-word table does not know, and recovery between groups and
// reports.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "data_fixture.h"
#include "generic.h"

namespace {

// The groups as an indented outline: "level name TYPE kind", one line per
// group, subordinates two blanks further in.
void outline(const Cobol::DataLevel* group, int depth, std::string& out) {
  // The level is printed as a number, so 01 appears as 1. A group without a name holds a null
  // pointer, which must not be added to a string, so FILLER is written in its place.
  out += std::string(2 * depth, ' ') + std::to_string(group->getLevel()) + " " +
         (group->getName() != nullptr ? group->getName() : "FILLER");
  // Subordinate entries are handed out as plain DataLevel pointers. The cast is unchecked and
  // holds only because this outline is used on the entries of a report section.
  const auto* report = static_cast<const Cobol::ReportGroup*>(group);
  // Two nulls have to be told apart: a group without a TYPE clause has no type object, while a
  // TYPE clause whose type word was not understood has an object with a null kind.
  if (report->getType() != nullptr && report->getType()->getKind() != nullptr) {
    out += std::string(" TYPE ") + report->getType()->getKind();
  }
  out += "\n";
  // The group's own line is finished before its subordinates are added, so the outline follows
  // source order.
  for (const Cobol::DataLevel* sub : group->getSubRecords()) outline(sub, depth + 1, out);
}

// Top-level groups start at depth 0 and are kept in the order of their entries.
std::string outline(const Cobol::ReportDescription* report) {
  std::string out;
  for (const Cobol::ReportGroup* group : report->getRecords()) outline(group, 0, out);
  return out;
}

// The helpers build on one another: group() puts an RD in front of the entries and calls report(),
// which calls section(), which adds the header and the following division. A test can therefore
// give only the lines it is about.
class ReportSectionTest : public DataFixture {
 protected:
  // The lines as the body of a report section that the procedure
  // division follows, parsed with its recovery point in force.
  Cobol::ReportSection* section(const std::vector<std::string>& body) {
    std::vector<std::string> lines{"REPORT SECTION."};
    lines.insert(lines.end(), body.begin(), body.end());
    lines.push_back("PROCEDURE DIVISION.");
    return parsed(
        [](CobolParser& p) {
          // The guard has to be open for the whole parse, so it lives inside the callback. It lets
          // recovery stop at PROCEDURE instead of running on to the end of the input, and it is
          // destroyed only after the result has been computed.
          DivisionRecovery procedure(&p, "PROCEDURE");
          return p.parseReportSection();
        },
        lines);
  }

  // The first RD of such a section.
  Cobol::ReportDescription* report(const std::vector<std::string>& body) {
    Cobol::ReportSection* s = section(body);
    if (s == nullptr || s->getReportsCount() == 0) {
      // The ASSERT macros cannot be used in a function that returns a value, so the failure is
      // recorded by hand and null is returned. Callers that use the result without a check would
      // then crash, but the cause has already been recorded.
      ADD_FAILURE() << "no report";
      return nullptr;
    }
    return s->getReports(0);
  }

  // The first group of an RD named R whose entries are given.
  Cobol::ReportGroup* group(const std::vector<std::string>& entries) {
    std::vector<std::string> body{"RD R."};
    body.insert(body.end(), entries.begin(), entries.end());
    Cobol::ReportDescription* rd = report(body);
    if (rd == nullptr || rd->getRecordsCount() == 0) {
      ADD_FAILURE() << "no group";
      return nullptr;
    }
    // Only the first group is returned. Entries with higher level numbers after it are reached
    // through getSubRecords().
    return rd->getRecords(0);
  }

  using Messages = std::vector<std::string>;
};

// The unnamed 05 takes the 10 beneath it, and the next 05 closes both and becomes its sibling. A
// new 01 closes the whole tree. FINAL is part of the type but not of its kind, so the outline
// shows only CF.
TEST_F(ReportSectionTest, DetailGroupsNestByLevel) {
  Cobol::ReportDescription* rd =
      report({"RD SALES.", "01 DETAIL-LINE TYPE DE.", "05 LINE 3.", "10 A COLUMN 1 PIC X(4) SOURCE X.",
              "05 B COLUMN 10 PIC 9(3) SOURCE Y.", "01 TOTALS TYPE CF FINAL.",
              "05 C COLUMN 1 PIC 9(5) SUM B."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(outline(rd),
            "1 DETAIL-LINE TYPE DE\n"
            "  5 FILLER\n"
            "    10 A\n"
            "  5 B\n"
            "1 TOTALS TYPE CF\n"
            "  5 C\n");
  // The groups have their storage attributes once the RD is complete.
  EXPECT_NE(entry<Cobol::ReportGroup>("A")->getDataInfo(), nullptr);
  EXPECT_NE(entry<Cobol::ReportGroup>("DETAIL-LINE")->getDataInfo(), nullptr);
  // The section ends in front of the next division header and leaves it unread for the caller.
  EXPECT_EQ(next(), "PROCEDURE");
}

// The lookup must give the very node that stands in the tree, so pointers are compared. In the
// last entry TYPE directly follows the level number and is read as a clause, which leaves the
// group without a name.
TEST_F(ReportSectionTest, NamesOfReportsAndGroupsAreSymbols) {
  Cobol::ReportDescription* rd = report({"RD SALES.", "01 HEAD TYPE PH.", "01 TYPE DE."});
  EXPECT_EQ(parser->findSymbolNode(Text("SALES")), rd);
  EXPECT_EQ(parser->findSymbolNode(Text("HEAD")), rd->getRecords(0));
  EXPECT_EQ(rd->getRecords(1)->getName(), nullptr);
}

// The value alone does not decide: 001 equals 1 but is refused like 50. Neither entry leaves a
// group behind.
TEST_F(ReportSectionTest, LevelNumbersOutsideOneToFortyNineAreNoGroups) {
  for (const char* level : {"50", "001"}) {
    Cobol::ReportDescription* rd = report({"RD R.", std::string(level) + " X PIC X."});
    const std::string found = std::string("found '") + level + "'";
    // Once at the word, though the entry loop passes over it too.
    EXPECT_EQ(messages(), (Messages{"Expected level number between 01 and 49, " + found})) << level;
    EXPECT_EQ(rd->getRecordsCount(), 0) << level;
  }
}

// An unsuitable usage is reported whether it comes with the word USAGE, as COMP does, or stands
// alone, as BINARY does.
TEST_F(ReportSectionTest, OnlyDisplayAndNationalUsagesFitAReportGroup) {
  group({"01 A USAGE COMP PIC 9."});
  EXPECT_EQ(messages(), Messages{"Invalid usage for report group"});
  group({"01 A BINARY PIC 9."});
  EXPECT_EQ(messages(), Messages{"Invalid usage for report group"});
  Cobol::ReportGroup* g = group({"01 A USAGE IS DISPLAY PIC X."});
  EXPECT_EQ(output, "");
  EXPECT_STREQ(g->getUsage()->getName(), "DISPLAY");
}

// The type object is created even though ON is no type word, so code that reads the kind must be
// ready for null. The ON X that follows does not become a control item either.
TEST_F(ReportSectionTest, TypeWithoutATypeWordKeepsAnEmptyKind) {
  Cobol::ReportGroup* g = group({"01 A TYPE IS ON X."});
  EXPECT_EQ(messages(), (Messages{"Expected report type, found 'ON'"}));
  ASSERT_NE(g->getType(), nullptr);
  EXPECT_EQ(g->getType()->getKind(), nullptr);
  EXPECT_EQ(g->getType()->getId(), nullptr);
}

// Each row gives a TYPE clause without its period, the values the type object must then hold and
// the messages expected on the way.
struct TypeCase {
  const char* name;
  const char* clause;
  const char* kind;
  bool final;
  const char* control;  // the control item's name, "" for none
  bool orPage;
  std::vector<std::string> messages;
};

class ReportGroupTypeTest : public ReportSectionTest,
                            public ::testing::WithParamInterface<TypeCase> {};

TEST_P(ReportGroupTypeTest, GivesItsKindAndControl) {
  const TypeCase& c = GetParam();
  // The period added here ends the entry, and it is the '.' that the rows with an incomplete
  // clause report as found.
  Cobol::ReportGroup* g = group({std::string("01 G ") + c.clause + "."});
  EXPECT_EQ(messages(), c.messages);
  ASSERT_NE(g->getType(), nullptr);
  const Cobol::ReportGroupType* type = g->getType();
  // A kind that was not recognised is null and is compared as empty text, which is how the rows
  // with an incomplete REPORT or CONTROL write it.
  EXPECT_STREQ(type->getKind() != nullptr ? type->getKind() : "", c.kind);
  EXPECT_EQ(type->getFinal(), c.final ? 1 : 0);
  EXPECT_EQ(type->getPage(), c.orPage ? 1 : 0);
  EXPECT_EQ(std::string(type->getId() != nullptr ? type->getId()->getName() : ""), c.control);
}

// Long and short spellings must end in the same kind, so REPORT HEADING and RH both give RH. In
// the last row CONTROL lacks its second word: no kind is set, and the FINAL behind it is not taken
// as a control.
INSTANTIATE_TEST_SUITE_P(
    Types, ReportGroupTypeTest,
    ::testing::Values(
        TypeCase{"ReportHeading", "TYPE REPORT HEADING", "RH", false, "", false, {}},
        TypeCase{"ReportFooting", "TYPE IS REPORT FOOTING", "RF", false, "", false, {}},
        TypeCase{"Rh", "TYPE RH", "RH", false, "", false, {}},
        TypeCase{"Rf", "TYPE RF", "RF", false, "", false, {}},
        TypeCase{"PageHeading", "TYPE PAGE HEADING", "PH", false, "", false, {}},
        TypeCase{"PageFooting", "TYPE PAGE FOOTING", "PF", false, "", false, {}},
        TypeCase{"Ph", "TYPE PH", "PH", false, "", false, {}},
        TypeCase{"Pf", "TYPE PF", "PF", false, "", false, {}},
        TypeCase{"Detail", "TYPE DETAIL", "DE", false, "", false, {}},
        TypeCase{"De", "TYPE DE", "DE", false, "", false, {}},
        TypeCase{"ControlHeadingOnItem", "TYPE CONTROL HEADING ON BRANCH", "CH", false, "BRANCH",
                 false, {}},
        TypeCase{"ChOrPage", "TYPE CH FOR BRANCH OR PAGE", "CH", false, "BRANCH", true, {}},
        TypeCase{"ControlFootingFinal", "TYPE CONTROL FOOTING FINAL", "CF", true, "", false, {}},
        TypeCase{"CfItem", "TYPE CF BRANCH", "CF", false, "BRANCH", false, {}},
        TypeCase{"ChAlone", "TYPE CH", "CH", false, "", false, {}},
        TypeCase{"OnWithoutControl", "TYPE CF ON", "CF", false, "", false,
                 {"Expected FINAL or data name, found '.'"}},
        TypeCase{"ReportAlone", "TYPE REPORT", "", false, "", false,
                 {"Expected HEADING or FOOTING, found '.'"}},
        TypeCase{"ControlAlone", "TYPE CONTROL FINAL", "", false, "", false,
                 {"Expected HEADING or FOOTING, found 'FINAL'"}}),
    [](const ::testing::TestParamInfo<TypeCase>& info) { return std::string(info.param.name); });

// FINAL is kept as a flag and is not counted among the items. In the second report the list
// therefore holds BRANCH at index 0 and CLERK at index 1, although FINAL was written first.
TEST_F(ReportSectionTest, ControlFinalAndControlItems) {
  Cobol::ReportDescription* rd = report({"RD R CONTROL FINAL."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(rd->getControl()->getFinal(), 1);
  EXPECT_EQ(rd->getControl()->getIdsCount(), 0);

  rd = report({"RD R CONTROLS FINAL BRANCH CLERK."});
  EXPECT_EQ(output, "");
  ASSERT_EQ(rd->getControl()->getIdsCount(), 2);
  EXPECT_STREQ(rd->getControl()->getIds(1)->getName(), "CLERK");
}

// CONTROL reads no IS, and the RD's own test of IS wants GLOBAL after it.
TEST_F(ReportSectionTest, ControlIsFinalReportsDataNameThenGlobal) {
  Cobol::ReportDescription* rd = report({"RD R CONTROL IS FINAL.", "01 G TYPE DE."});
  EXPECT_EQ(messages(), (Messages{"Expected data name, found 'IS'", "Expected GLOBAL, found 'FINAL'"}));
  // FINAL was reported by the search for GLOBAL and did not reach the CONTROL clause. The RD still
  // finishes at its period, and the group after it is read.
  EXPECT_EQ(rd->getControl()->getFinal(), 0);
  EXPECT_EQ(rd->getRecordsCount(), 1);
}

TEST_F(ReportSectionTest, GlobalAndCode) {
  // The two uses of IS belong to different clauses: the first, after the report name, leads to
  // GLOBAL, and the second is part of CODE.
  Cobol::ReportDescription* rd = report({"RD R IS GLOBAL CODE IS 'A'."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(rd->getGlobal(), 1);
  EXPECT_NE(rd->getCode(), nullptr);
}

// One PAGE clause with the seven numbers it must leave behind. A zero stands for a part that was
// not given or could not be read.
struct PageCase {
  const char* clause;
  std::vector<unsigned> expected;  // lines, columns, heading, first, last CH, last DE, footing
  std::vector<std::string> messages;
};

class PageClauseTest : public ReportSectionTest, public ::testing::WithParamInterface<PageCase> {};

// The numbers are checked in the rows with messages as well, because one bad part must not spoil
// the parts after it.
TEST_P(PageClauseTest, FillsItsLineCounts) {
  const PageCase& c = GetParam();
  // A "|" in the clause starts a new source line.
  std::vector<std::string> lines{"RD R"};
  std::string clause = std::string(c.clause) + ".";
  // Each pass cuts off the text before the first bar and then removes that text together with the
  // bar. "A|B." gives the lines "A" and "B.", so the period added above lands on the last line. RD
  // R itself has none, since the clause continues its entry.
  for (size_t bar; (bar = clause.find('|')) != std::string::npos; clause.erase(0, bar + 1)) {
    lines.push_back(clause.substr(0, bar));
  }
  lines.push_back(clause);
  Cobol::ReportDescription* rd = report(lines);
  EXPECT_EQ(messages(), c.messages);
  const Cobol::Page* page = rd->getPage();
  ASSERT_NE(page, nullptr);
  // The getters are listed in the same order as the numbers of a row, and the comparison goes by
  // position. A change to one list needs the same change in the other.
  EXPECT_EQ((std::vector<unsigned>{page->getLines(), page->getColumns(), page->getHeading(),
                                   page->getFirstDetail(), page->getLastControlHeading(),
                                   page->getLastDetail(), page->getFooting()}),
            c.expected);
}

// A missing number is reported at the word found in its place, and that word is then read as the
// next part: after PAGE LIMIT HEADING 1 the page size is 0 and the heading is 1. 99999999999 is
// above 4294967295, the largest 32-bit unsigned value, so it is reported and the size stays 0.
INSTANTIATE_TEST_SUITE_P(
    Pages, PageClauseTest,
    ::testing::Values(
        // The columns of LINES m are optional; without them nothing is
        // reported.
        PageCase{"PAGE LIMIT 60 LINES HEADING 1 FIRST DETAIL 3|LAST DETAIL 55 FOOTING 58",
                 {60, 0, 1, 3, 0, 55, 58}, {}},
        PageCase{"PAGE LIMITS ARE 66 LINES 132", {66, 132, 0, 0, 0, 0, 0}, {}},
        PageCase{"PAGE 50 HEADING IS 2 FIRST DE 4 LAST CH 40 LAST DE 45",
                 {50, 0, 2, 4, 40, 45, 0}, {}},
        PageCase{"PAGE 50 LAST CONTROL HEADING 40|LAST DETAIL 45 FOOTING IS 48",
                 {50, 0, 0, 0, 40, 45, 48}, {}},
        PageCase{"PAGE LIMIT HEADING 1", {0, 0, 1, 0, 0, 0, 0},
                 {"Expected page size, found 'HEADING'"}},
        PageCase{"PAGE 60 HEADING FIRST DETAIL 3", {60, 0, 0, 3, 0, 0, 0},
                 {"Expected heading line, found 'FIRST'"}},
        PageCase{"PAGE 99999999999 LINES", {0, 0, 0, 0, 0, 0, 0},
                 {"Expected page size, found '99999999999'"}}));

TEST_F(ReportSectionTest, LinePlusAndLineWithTheOperatorAreTheSame) {
  for (const char* clause : {"LINE PLUS 2", "LINE + 2", "LINE IS PLUS 2"}) {
    Cobol::ReportGroup* g = group({std::string("01 G TYPE DE ") + clause + "."});
    EXPECT_EQ(output, "") << clause;
    ASSERT_EQ(g->getLinesCount(), 1) << clause;
    EXPECT_EQ(g->getLines(0)->getPlus(), 1) << clause;
    EXPECT_EQ(g->getLines(0)->getLine(), 2u) << clause;
    EXPECT_EQ(g->getLines(0)->getNextPage(), 0) << clause;
  }
}

TEST_F(ReportSectionTest, LineEntries) {
  Cobol::ReportGroup* g = group({"01 G TYPE DE LINE NUMBERS 5."});
  // NUMBERS is no reserved word: it ends the clause.
  EXPECT_EQ(messages(), (Messages{"Expected line clause, found 'NUMBERS'"}));
  // The clause makes four entries: 5 ON NEXT PAGE, 7, 9 NEXT PAGE and ON NEXT PAGE. The third is
  // split over two source lines, so the end of a line must not end an entry.
  g = group({"01 G TYPE DE LINE NUMBER IS 5 ON NEXT PAGE 7 9", "NEXT PAGE ON NEXT PAGE."});
  EXPECT_EQ(output, "");
  ASSERT_EQ(g->getLinesCount(), 4);
  EXPECT_EQ(g->getLines(0)->getLine(), 5u);
  EXPECT_EQ(g->getLines(0)->getNextPage(), 1);
  EXPECT_EQ(g->getLines(1)->getLine(), 7u);
  EXPECT_EQ(g->getLines(1)->getNextPage(), 0);
  // A number followed by NEXT PAGE is one entry.
  EXPECT_EQ(g->getLines(2)->getLine(), 9u);
  EXPECT_EQ(g->getLines(2)->getNextPage(), 1);
  // An entry may consist of NEXT PAGE alone; its line number is then 0.
  EXPECT_EQ(g->getLines(3)->getLine(), 0u);
  EXPECT_EQ(g->getLines(3)->getNextPage(), 1);

  g = group({"01 G TYPE DE LINE NEXT PAGE."});
  EXPECT_EQ(output, "");
  ASSERT_EQ(g->getLinesCount(), 1);
  EXPECT_EQ(g->getLines(0)->getNextPage(), 1);

  // Once ON has been read, only NEXT PAGE can follow, so the 6 is an error and not a further line
  // number.
  group({"01 G LINE 5 ON 6."});
  EXPECT_EQ(messages(), Messages{"Expected NEXT PAGE, found '6'"});
}

TEST_F(ReportSectionTest, ColumnEntries) {
  // LEFT applies to the whole clause and is stored on the group, while the numbers become separate
  // entries: 1 is absolute, and + 4 and PLUS 2 are relative.
  Cobol::ReportGroup* g = group({"01 G TYPE DE.", "05 C COLUMN LEFT 1 + 4 PLUS 2 PIC X."});
  EXPECT_EQ(output, "");
  // getSubRecords() gives the general entry type, so the cast is needed to reach the report
  // writer's clauses.
  auto* c = static_cast<Cobol::ReportGroup*>(g->getSubRecords(0));
  EXPECT_STREQ(c->getColumnJust(), "LEFT");
  ASSERT_EQ(c->getColumnsCount(), 3);
  EXPECT_EQ(c->getColumns(0)->getColumn(), 1u);
  EXPECT_EQ(c->getColumns(0)->getPlus(), 0);
  EXPECT_EQ(c->getColumns(1)->getColumn(), 4u);
  EXPECT_EQ(c->getColumns(1)->getPlus(), 1);
  EXPECT_EQ(c->getColumns(2)->getPlus(), 1);

  // The short form COL also allows IS, but at least one column has to follow.
  group({"01 G COL IS X."});
  EXPECT_EQ(messages(), (Messages{"Expected column clause, found 'X'"}));
}

// The three forms fill different members of the same object: a relative line sets plus and the
// number, an absolute one only the number, and NEXT PAGE its own flag.
TEST_F(ReportSectionTest, NextGroup) {
  Cobol::ReportGroup* g = group({"01 G TYPE DE NEXT GROUP IS PLUS 2."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(g->getNextGroup()->getPlus(), 1);
  EXPECT_EQ(g->getNextGroup()->getLine(), 2u);

  g = group({"01 G TYPE DE NEXT GROUP 10."});
  EXPECT_EQ(g->getNextGroup()->getLine(), 10u);
  EXPECT_EQ(g->getNextGroup()->getPlus(), 0);

  g = group({"01 G TYPE DE NEXT GROUP NEXT PAGE."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(g->getNextGroup()->getNextPage(), 1);

  // RESET is no reserved word of the standard dialect.
  g = group({"01 G TYPE DE NEXT GROUP NEXT PAGE WITH RESET."});
  // The message names the same word twice because RESET is expected as a reserved word but was
  // read as an ordinary one. The flag therefore stays 0.
  EXPECT_EQ(messages(), (Messages{"Expected RESET, found 'RESET'"}));
  EXPECT_EQ(g->getNextGroup()->getReset(), 0);

  group({"01 G NEXT GROUP."});
  EXPECT_EQ(messages(), Messages{"Expected next group option, found '.'"});
}

TEST_F(ReportSectionTest, SourceSumAndIndicate) {
  // All three clauses end in optional words, and each must be kept by the right group: ROUNDED by
  // the SOURCE of S and the SUM of T, and GROUP INDICATE by U.
  Cobol::ReportGroup* g = group({"01 G TYPE DE.", "05 S COLUMN 1 PIC 9(5) SOURCE IS AMOUNT ROUNDED.",
                                 "05 T COLUMN 9 PIC 9(7) SUM OF S S * 2 UPON G ROUNDED.",
                                 "05 U COLUMN 20 PIC X(3) SOURCE BRANCH GROUP INDICATE."});
  EXPECT_EQ(output, "");
  auto* s = static_cast<Cobol::ReportGroup*>(g->getSubRecords(0));
  EXPECT_EQ(s->getSource()->getSourcesCount(), 1);
  EXPECT_EQ(s->getSource()->getRounded(), 1);
  auto* t = static_cast<Cobol::ReportGroup*>(g->getSubRecords(1));
  // The items are S and S * 2. The multiplication belongs to the second item, so it does not add a
  // third.
  EXPECT_EQ(t->getSum()->getItemsCount(), 2);
  EXPECT_EQ(t->getSum()->getUponCount(), 1);
  EXPECT_EQ(t->getSum()->getRounded(), 1);
  EXPECT_EQ(static_cast<Cobol::ReportGroup*>(g->getSubRecords(2))->getGroupIndicate(), 1);

  // The operand of SOURCE, like that of SUM below, is required. The period found in its place is
  // named in the message.
  group({"01 G SOURCE . "});
  EXPECT_EQ(messages(), Messages{"Expected source option, found '.'"});
  group({"01 G SUM ."});
  EXPECT_EQ(messages(), Messages{"Expected sum item, found '.'"});
}

// Each repeated clause is reported, but the later one is kept: the type ends as PH and the next
// group line as 2.
TEST_F(ReportSectionTest, DuplicateClausesReplaceTheEarlierOne) {
  Cobol::ReportGroup* g = group({"01 G TYPE DE TYPE PH PIC X PIC 9 NEXT GROUP 1 NEXT GROUP 2."});
  EXPECT_EQ(messages(), (Messages{"Duplicate TYPE clause", "Duplicate PICTURE clause",
                                  "Duplicate NEXT GROUP clause"}));
  EXPECT_STREQ(g->getType()->getKind(), "PH");
  EXPECT_EQ(g->getNextGroup()->getLine(), 2u);
}

// The check on the level is made for report groups too, and its message covers levels 01 and 77
// together.
TEST_F(ReportSectionTest, OccursIsNoClauseOfLevelOne) {
  group({"01 G TYPE DE OCCURS 2."});
  EXPECT_EQ(messages(), Messages{"OCCURS clause is not allowed at level 01 or level 77 item"});
}

// The phrases of OCCURS end only where recovery may resume; the period
// of the group is such a place, so the next entries stay groups of
// their own.
TEST_F(ReportSectionTest, OccursEndsAtThePeriod) {
  Cobol::ReportDescription* rd = report(
      {"RD R.", "01 G TYPE DE.", "05 A OCCURS 3 TIMES.", "10 B COLUMN 1 PIC X.", "05 C PIC X."});
  EXPECT_EQ(output, "");
  // A has OCCURS and a subordinate group but still ends at the next 05: B lies below A, and C is a
  // sibling of A.
  EXPECT_EQ(outline(rd), "1 G TYPE DE\n  5 A\n    10 B\n  5 C\n");
  EXPECT_EQ(entry<Cobol::ReportGroup>("A")->getOccurs()->getCount(), 3u);
}

// Only the first JUNK is reported. MORE and the second JUNK are skipped silently, and LINE, a word
// the group's recoverer accepts, ends the skipping, so both clauses behind it are kept.
TEST_F(ReportSectionTest, RecoveryInsideAGroupStopsAtAClauseWord) {
  Cobol::ReportGroup* g = group({"01 G JUNK MORE JUNK LINE 3 TYPE DE."});
  EXPECT_EQ(messages(), Messages{"Expected data record clause, found 'JUNK'"});
  EXPECT_EQ(g->getLinesCount(), 1);
  EXPECT_STREQ(g->getType()->getKind(), "DE");
}

// ERROR and NO ERROR are stored separately, so the second does not count as a duplicate of the
// first.
TEST_F(ReportSectionTest, ErrorAndPresentClauses) {
  Cobol::ReportGroup* g = group({"01 G TYPE DE ERROR IS 'E' FOR X NO ERROR 'F' FOR Y."});
  EXPECT_EQ(output, "");
  EXPECT_NE(g->getError(), nullptr);
  EXPECT_NE(g->getNoError(), nullptr);
}

// A new RD closes the groups of the report before it, so B and C belong to the second report. The
// 05 without a name is shown as FILLER.
TEST_F(ReportSectionTest, EveryReportOfTheSectionIsKept) {
  Cobol::ReportSection* s =
      section({"RD FIRST-REPORT PAGE 60.", "01 A TYPE DE.", "05 COLUMN 1 PIC X SOURCE X.",
               "RD SECOND-REPORT.", "01 B TYPE PH.", "01 C TYPE DE."});
  EXPECT_EQ(output, "");
  ASSERT_EQ(s->getReportsCount(), 2);
  EXPECT_EQ(outline(s->getReports(0)), "1 A TYPE DE\n  5 FILLER\n");
  EXPECT_EQ(outline(s->getReports(1)), "1 B TYPE PH\n1 C TYPE DE\n");
}

// Stray text is tried in three places: before the first RD, between two groups and between the
// last group and the next RD. Each run gives one message, for its first word, and its period gives
// none.
TEST_F(ReportSectionTest, UnusableTokensAreReportedOncePerRun) {
  Cobol::ReportSection* s =
      section({"STRAY WORDS.", "RD R.", "01 A TYPE DE.", "JUNK MORE JUNK.", "01 B TYPE DE.",
               "EVEN MORE.", "RD S."});
  EXPECT_EQ(messages(), (Messages{"Expected report description, found 'STRAY'",
                                  "Expected report group entry, found 'JUNK'",
                                  "Expected report group entry, found 'EVEN'"}));
  ASSERT_EQ(s->getReportsCount(), 2);
  // B comes after a stray run and still joins the report that was open before it.
  EXPECT_EQ(outline(s->getReports(0)), "1 A TYPE DE\n1 B TYPE DE\n");
}

TEST_F(ReportSectionTest, RdClauseErrors) {
  // JUNK is reported and MORE is skipped with it, but PAGE is a clause the RD knows, so reading
  // resumes there and the page size is kept.
  Cobol::ReportDescription* rd = report({"RD R JUNK MORE PAGE 10.", "01 A TYPE DE."});
  EXPECT_EQ(messages(), Messages{"Expected report description clause, found 'JUNK'"});
  EXPECT_EQ(rd->getPage()->getLines(), 10u);

  // A missing name does not discard the report: the entry ends at its period, and the group below
  // it is still attached.
  rd = report({"RD.", "01 A TYPE DE."});
  EXPECT_EQ(messages(), Messages{"Expected report name, found '.'"});
  EXPECT_EQ(rd->getRecordsCount(), 1);
}

TEST_F(ReportSectionTest, HeaderErrors) {
  // section() would add a correct header, so the parser is called directly here. The guard is
  // again needed, as it gives recovery the place to resume after the missing word.
  Cobol::ReportSection* s = parsed(
      [](CobolParser& p) {
        DivisionRecovery procedure(&p, "PROCEDURE");
        return p.parseReportSection();
      },
      {"REPORT.", "RD R.", "PROCEDURE DIVISION."});
  EXPECT_EQ(messages(), Messages{"Missing 'SECTION'"});
  // A section object is returned, but it is empty, because the search for SECTION passed over the
  // RD on its way to PROCEDURE.
  EXPECT_EQ(s->getReportsCount(), 0);
  EXPECT_EQ(next(), "PROCEDURE");

  // Without the word REPORT there is no section at all: the result is null and the parser stays at
  // token 1, so the caller can try something else.
  EXPECT_EQ(parsed([](CobolParser& p) { return p.parseReportSection(); }, {"RD R."}), nullptr);
  EXPECT_EQ(tokenNumber(), 1);
}

// The recoverer is asked directly, without a guard or a parse around it, so the result shows its
// own word list only.
TEST_F(ReportSectionTest, GroupRecovererAcceptsOnlyItsClauseWords) {
  for (const char* word : {"TYPE", "LINE", "COLUMN", "COL", "SOURCE", "SUM", "NEXT", "GROUP",
                           "PICTURE", "VALUE", "USAGE", "OCCURS", "BLANK", "JUSTIFIED", "SIGN",
                           "DISPLAY", "ERROR", "VARYING", "VALUES"}) {
    CobolParser& p = source({std::string(word) + " X"});
    ReportGroupRecoverer recoverer;
    EXPECT_EQ(recoverer.recover(p), 1) << word;
    // Accepting must not consume the word, because the clause that starts there is still to be
    // read.
    EXPECT_EQ(tokenNumber(), 1) << word;
  }
  // PIC is refused although PICTURE is accepted, so the list goes by spelling. Level numbers and
  // periods are refused as well; stopping at those is left to other recoverers.
  for (const char* word : {"PIC", "FOOTING", "X", "01", "."}) {
    CobolParser& p = source({std::string(word) + " X"});
    ReportGroupRecoverer recoverer;
    EXPECT_EQ(recoverer.recover(p), 0) << word;
  }
}

}  // namespace
