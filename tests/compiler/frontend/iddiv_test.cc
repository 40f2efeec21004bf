// The identification division: PROGRAM-ID and the paragraphs after it,
// and the lexical settings as one value.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "division_fixture.h"
#include "generic.h"
#include "settings.h"

namespace {

using Strings = std::vector<std::string>;

// ---------------------------------------------------------------------
// PROGRAM-ID

struct ProgramIdCase {
  // Shown by PrintTo when a case fails, since the table gives no name generator and the tests are
  // only numbered.
  const char* name;
  const char* line;
  Strings names;
  const char* attribute;  // "common", "initial", "common initial" or ""
  // Messages in the order printed, with E: before an error and W: before a warning.
  Strings messages;
  const char* next;  // the token after the paragraph
};

// GoogleTest finds this overload through the namespace of the type, so it must stay beside
// ProgramIdCase. Without it a failing case would be shown as a dump of bytes.
void PrintTo(const ProgramIdCase& c, std::ostream* out) { *out << c.name; }

class ProgramIdTest : public DivisionFixture,
                      public ::testing::WithParamInterface<ProgramIdCase> {};

TEST_P(ProgramIdTest, ReadsNamesAndAttribute) {
  const ProgramIdCase& c = GetParam();
  // The AUTHOR line gives the parser something to stop at, so the token left over shows whether
  // the paragraph was consumed exactly.
  CobolParser& p = source({c.line, "AUTHOR."});
  Cobol::ProgramId* id = kept(run([&] { return p.parseProgramId(); }));
  // A node is expected even from a paragraph with errors. The assertion ends the test here, before
  // the pointer is used.
  ASSERT_NE(id, nullptr);
  Strings names;
  for (Cobol::ExternalName* name : id->names) names.push_back(name->getName());
  EXPECT_EQ(names, c.names);
  // The attribute text is searched for each word, so "common initial" expects both flags and an
  // empty text expects neither.
  EXPECT_EQ(id->common, std::string(c.attribute).find("common") != std::string::npos);
  EXPECT_EQ(id->initial, std::string(c.attribute).find("initial") != std::string::npos);
  // No case sets this flag, not even IS RECURSIVE, which is answered with a message instead.
  EXPECT_EQ(id->recursive, 0);
  EXPECT_EQ(id->prototype, 0);
  EXPECT_EQ(printed, c.messages);
  EXPECT_EQ(next(), c.next);
}

// After an error the rest of the paragraph is passed over, so AUTHOR is the next token in the
// faulty cases too. What was read before the error is kept: COMMON COMMON still sets the flag once
// and reports the second word where a period was due, and PAYROLL TAXES keeps both names beside
// its message. Only a missing or empty name leaves the list empty.
INSTANTIATE_TEST_SUITE_P(
    IdentificationDivision, ProgramIdTest,
    ::testing::Values(
        ProgramIdCase{"OneName", "PROGRAM-ID. PAYROLL.", {"PAYROLL"}, "", {}, "AUTHOR"},
        ProgramIdCase{"Common", "PROGRAM-ID. PAYROLL IS COMMON.", {"PAYROLL"}, "common", {},
                      "AUTHOR"},
        ProgramIdCase{"CommonWithoutIs", "PROGRAM-ID. PAYROLL COMMON PROGRAM.", {"PAYROLL"},
                      "common", {}, "AUTHOR"},
        ProgramIdCase{"InitialProgram", "PROGRAM-ID. PAYROLL IS INITIAL PROGRAM.", {"PAYROLL"},
                      "initial", {}, "AUTHOR"},
        ProgramIdCase{"CommonInitial", "PROGRAM-ID. PAYROLL IS COMMON INITIAL PROGRAM.", {"PAYROLL"},
                      "common initial", {}, "AUTHOR"},
        ProgramIdCase{"InitialCommon", "PROGRAM-ID. PAYROLL IS INITIAL COMMON PROGRAM.", {"PAYROLL"},
                      "common initial", {}, "AUTHOR"},
        ProgramIdCase{"InitialCommonWithoutIs", "PROGRAM-ID. PAYROLL INITIAL COMMON.", {"PAYROLL"},
                      "common initial", {}, "AUTHOR"},
        ProgramIdCase{"CommonTwice",
                      "PROGRAM-ID. PAYROLL IS COMMON COMMON PROGRAM.",
                      {"PAYROLL"},
                      "common",
                      {"E:Expected '.', found 'COMMON'"},
                      "AUTHOR"},
        ProgramIdCase{"TwoNames",
                      "PROGRAM-ID. PAYROLL TAXES.",
                      {"PAYROLL", "TAXES"},
                      "",
                      {"E:Only one program name is allowed"},
                      "AUTHOR"},
        // RECURSIVE is no reserved word: without IS it is a second name,
        // after IS it is no attribute.
        ProgramIdCase{"RecursiveIsAName",
                      "PROGRAM-ID. PAYROLL RECURSIVE.",
                      {"PAYROLL", "RECURSIVE"},
                      "",
                      {"E:Only one program name is allowed"},
                      "AUTHOR"},
        ProgramIdCase{"IsRecursive",
                      "PROGRAM-ID. PAYROLL IS RECURSIVE.",
                      {"PAYROLL"},
                      "",
                      // One message at the word: the period it stands for is missing too.
                      {"E:Expected COMMON, INITIAL, RECURSIVE or PROTOTYPE, found 'RECURSIVE'"},
                      "AUTHOR"},
        // The name only names the program: a reserved word serves, and
        // so does a literal; the words after it are attributes again.
        ProgramIdCase{"ReservedWordAsName", "PROGRAM-ID. MOVE.", {"MOVE"}, "", {}, "AUTHOR"},
        ProgramIdCase{"ReportWriterWordAsName", "PROGRAM-ID. PF.", {"PF"}, "", {}, "AUTHOR"},
        ProgramIdCase{"ReservedWordAsCommonName", "PROGRAM-ID. SEARCH IS COMMON.", {"SEARCH"},
                      "common", {}, "AUTHOR"},
        ProgramIdCase{"ReservedWordAsInitialName", "PROGRAM-ID. DUPLICATES INITIAL PROGRAM.",
                      {"DUPLICATES"}, "initial", {}, "AUTHOR"},
        ProgramIdCase{"LiteralAsName", "PROGRAM-ID. \"SEARCH\" IS INITIAL.", {"SEARCH"}, "initial",
                      {}, "AUTHOR"},
        ProgramIdCase{"ReservedWordAfterTheName",
                      "PROGRAM-ID. PAYROLL MOVE.",
                      {"PAYROLL"},
                      "",
                      {"E:Expected '.', found 'MOVE'"},
                      "AUTHOR"},
        // A header where the name should be: the name is missing.
        ProgramIdCase{"DivisionHeaderForTheName",
                      "PROGRAM-ID. DATA DIVISION.",
                      {},
                      "",
                      {"E:Expected program name, found 'DATA'"},
                      "AUTHOR"},
        ProgramIdCase{"EmptyLiteralForTheName",
                      "PROGRAM-ID. \"\".",
                      {},
                      "",
                      {"E:Expected program name, found ''"},
                      "AUTHOR"}));

TEST_F(DivisionFixture, ProgramIdKeepsTheAsLiteral) {
  CobolParser& p = source({"PROGRAM-ID. PAYROLL AS \"pay-roll\"."});
  Cobol::ProgramId* id = kept(run([&] { return p.parseProgramId(); }));
  // Checked with an assertion because the lines below index the first name.
  ASSERT_EQ(id->names.size(), 1u);
  EXPECT_STREQ(id->names[0]->getName(), "PAYROLL");
  // The AS literal is kept apart from the name and in its own case, lower-case letters and hyphen
  // included.
  EXPECT_STREQ(id->names[0]->getAs(), "pay-roll");
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(id->line, 1u);
  EXPECT_NE(id->sourceFile, nullptr) << "stamped";
}

TEST_F(DivisionFixture, ProgramIdIsNotRecognisedWithoutItsWord) {
  CobolParser& p = source({"AUTHOR. ME."});
  // Without the word PROGRAM-ID the result is null and no token is consumed, so AUTHOR is still
  // there for another rule to read.
  EXPECT_EQ(run([&] { return p.parseProgramId(); }), nullptr);
  EXPECT_EQ(next(), "AUTHOR");
}

// ---------------------------------------------------------------------
// The paragraphs after PROGRAM-ID, read up to the environment division

class ParagraphsTest : public DivisionFixture {
 protected:
  Cobol::IdentificationDivision* paragraphs(const Strings& lines, bool warnings) {
    CobolParser& p = source(lines);
    wantWarnings = warnings;
    // Stays in force during the whole parse, because the return expression is evaluated before
    // this local object is destroyed.
    DivisionRecovery environment(&p, "ENVIRONMENT");
    return kept(run([&] { return p.parseIdentificationDivision(); }));
  }
};

TEST_F(ParagraphsTest, CommentParagraphsInAnyOrderLeaveNothing) {
  Cobol::IdentificationDivision* division =
      paragraphs({"DATE-WRITTEN. TODAY.", "AUTHOR. A. PROGRAMMER", "    AND FRIENDS.",
                  "INSTALLATION. HQ.", "REMARKS. MOVE THIS. TO THAT.", "SECURITY.",
                  "DATE-COMPILED.", "AUTHOR. AGAIN.", "ENVIRONMENT DIVISION."},
                 false);
  // The streamed text is evaluated only when the check fails, and then printed has a first
  // element, so the index is valid.
  EXPECT_TRUE(printed.empty()) << printed[0];
  EXPECT_EQ(division->options, nullptr);
  EXPECT_EQ(next(), "ENVIRONMENT");
}

TEST_F(ParagraphsTest, ObsoleteParagraphsWarnOnlyWithWarningsOn) {
  const Strings lines = {"AUTHOR. ME.", "AUTHOR. YOU.", "REMARKS. NONE.", "ENVIRONMENT DIVISION."};
  paragraphs(lines, false);
  EXPECT_TRUE(printed.empty());
  // The first run printed nothing, so the list compared below holds the messages of this run
  // alone.
  paragraphs(lines, true);
  // The warning is given for each paragraph and not once per name, hence AUTHOR twice.
  EXPECT_EQ(printed, (Strings{"W:The AUTHOR paragraph is obsolete",
                              "W:The AUTHOR paragraph is obsolete",
                              "W:The REMARKS paragraph is obsolete"}));
  EXPECT_EQ(next(), "ENVIRONMENT");
}

TEST_F(ParagraphsTest, ARunOfJunkIsReportedOnce) {
  paragraphs({"AUTHOR. ME.", "THIS IS NOT. A PARAGRAPH", "AUTHOR. YOU.", "MORE JUNK",
              "ENVIRONMENT DIVISION."},
             false);
  // THIS opens a run of junk that goes on over the period after NOT, so one message covers the
  // line. The AUTHOR paragraph ends the run, and MORE starts a new one with its own message.
  EXPECT_EQ(printed, (Strings{"E:Expected identification division paragraph, found 'THIS'",
                              "E:Expected identification division paragraph, found 'MORE'"}));
  EXPECT_EQ(next(), "ENVIRONMENT");
}

// Old programs leave out the period after the paragraph name, or put the
// entry's period alone on the next line, in area A. The entry runs up to
// the next line that starts in area A, whatever words it holds.
const Strings looseEntries = {"AUTHOR KRISHNA.",
                              "INSTALLATION",
                              "    HEAD OFFICE, \"SECOND FLOOR\".",
                              "DATE-WRITTEN. 12 MARCH 1987",
                              ".",
                              "SECURITY IT'S \"OPEN",
                              "REMARKS. THIS PROGRAM READS THE DATA DIVISION ITEMS.",
                              "    PROCEDURE DIVISION. STOP RUN.",
                              "DATE-COMPILED",
                              "ENVIRONMENT DIVISION."};

// The entries hold an unmatched quote and apostrophe as well as the words DATA DIVISION and
// PROCEDURE DIVISION. None of these may print a message or end the division, since they are text
// outside area A.
TEST_F(ParagraphsTest, LooseEntriesAreTakenSilently) {
  paragraphs(looseEntries, false);
  EXPECT_TRUE(printed.empty()) << printed[0];
  EXPECT_EQ(next(), "ENVIRONMENT");
}

TEST_F(ParagraphsTest, LooseEntriesWarnWithWarningsOn) {
  paragraphs(looseEntries, true);
  // The warning that a paragraph is obsolete comes before the one about its missing period. Four
  // of the six names lack the period: AUTHOR, INSTALLATION, SECURITY and DATE-COMPILED. The period
  // alone in area A after DATE-WRITTEN gets a warning of its own, which makes eleven in all.
  EXPECT_EQ(printed, (Strings{"W:The AUTHOR paragraph is obsolete",
                              "W:Period missing after the AUTHOR paragraph name",
                              "W:The INSTALLATION paragraph is obsolete",
                              "W:Period missing after the INSTALLATION paragraph name",
                              "W:The DATE-WRITTEN paragraph is obsolete",
                              "W:A period standing alone is ignored",
                              "W:The SECURITY paragraph is obsolete",
                              "W:Period missing after the SECURITY paragraph name",
                              "W:The REMARKS paragraph is obsolete",
                              "W:The DATE-COMPILED paragraph is obsolete",
                              "W:Period missing after the DATE-COMPILED paragraph name"}));
  EXPECT_EQ(next(), "ENVIRONMENT");
}

// An entry is text: a COPY or REPLACE in it is no directive, with or
// without the period after the paragraph name.
TEST_F(ParagraphsTest, DirectivesInAnEntryWithoutPeriodAreText) {
  // Both directives would show if they were obeyed: the COPY names a member that the test does not
  // supply, and the REPLACE would turn the ENVIRONMENT of the next line into X.
  paragraphs({"REMARKS COPY NOSUCHMEMBER.", "AUTHOR REPLACE ==ENVIRONMENT== BY ==X==.",
              "ENVIRONMENT DIVISION."},
             false);
  EXPECT_TRUE(printed.empty()) << printed[0];
  EXPECT_EQ(next(), "ENVIRONMENT");
}

// A word in area A ends the entry; one that starts no paragraph is
// reported, as is a period in a run of such words.
TEST_F(ParagraphsTest, AWordInAreaAEndsTheEntry) {
  paragraphs({"AUTHOR.", "KRISHNA. AND", ".", "ENVIRONMENT DIVISION."}, false);
  // One message at KRISHNA covers the run, including AND and the period alone on the next line.
  EXPECT_EQ(printed, (Strings{"E:Expected identification division paragraph, found 'KRISHNA'"}));
  EXPECT_EQ(next(), "ENVIRONMENT");
}

// A period after the paragraph's period, in area B, starts its entry: it
// is no redundant period.
TEST_F(ParagraphsTest, APeriodStartingAnEntryIsItsText) {
  // Warnings are on so that a period taken as redundant would show up as a second message.
  paragraphs({"AUTHOR.", "    . SOMEONE", "ENVIRONMENT DIVISION."}, true);
  EXPECT_EQ(printed, (Strings{"W:The AUTHOR paragraph is obsolete"}));
  EXPECT_EQ(next(), "ENVIRONMENT");
}

// ---------------------------------------------------------------------
// The comment paragraphs before PROGRAM-ID, as programs written for
// other compilers have them: taken after every IDENTIFICATION DIVISION
// header, with a warning under -W. An entry runs to the next line in
// area A, so a PROGRAM-ID inside it is text, and a COPY no directive.

TEST_F(DivisionFixture, CommentParagraphsBeforeProgramIdAreTaken) {
  // Three programs, each with comment paragraphs between its header and its PROGRAM-ID: OUTER,
  // INNER nested in it, and SECOND after both. The indented PROGRAM-ID. NOT-THIS lies in area B
  // and so belongs to the AUTHOR entry.
  const Strings lines = {"IDENTIFICATION DIVISION.", "AUTHOR. ME", "    PROGRAM-ID. NOT-THIS.",
                         "DATE-WRITTEN TODAY", ".", "REMARKS COPY NOSUCHMEMBER.",
                         "PROGRAM-ID. OUTER.", "REMARKS. AFTER.",
                         "PROCEDURE DIVISION.", "ID DIVISION.", "SECURITY.", "PROGRAM-ID. INNER.",
                         "END PROGRAM INNER.", "END PROGRAM OUTER.", "IDENTIFICATION DIVISION.",
                         "INSTALLATION. HERE.", "PROGRAM-ID. SECOND."};
  // The same source is parsed with warnings off and on, which shows that the option changes the
  // messages but not the programs found.
  for (bool warnings : {false, true}) {
    CobolParser& p = source(lines);
    wantWarnings = warnings;
    Cobol::CompilationGroup* group = kept(run([&] { return p.parseCompilationGroup(); }));
    Strings names;
    for (Cobol::CompilationUnit* unit : group->units) {
      // The cast is unchecked and relies on the source holding nothing but programs, each with a
      // name to index.
      names.push_back(static_cast<Cobol::ProgramId*>(unit->idDiv->id)->names[0]->getName());
      // Goes one level down, which is enough here because INNER contains no program of its own.
      for (Cobol::ProgramDefinition* nested : static_cast<Cobol::ProgramDefinition*>(unit)->programs) {
        names.push_back(static_cast<Cobol::ProgramId*>(nested->idDiv->id)->names[0]->getName());
      }
    }
    // NOT-THIS would appear in this list if the entry had ended before the indented line.
    EXPECT_EQ(names, (Strings{"OUTER", "INNER", "SECOND"}));
    if (!warnings) {
      EXPECT_TRUE(printed.empty()) << printed[0];
      continue;
    }
    EXPECT_EQ(printed, (Strings{"W:The AUTHOR paragraph is obsolete",
                                "W:The AUTHOR paragraph comes before PROGRAM-ID",
                                "W:The DATE-WRITTEN paragraph is obsolete",
                                "W:Period missing after the DATE-WRITTEN paragraph name",
                                "W:The DATE-WRITTEN paragraph comes before PROGRAM-ID",
                                "W:A period standing alone is ignored",
                                "W:The REMARKS paragraph is obsolete",
                                "W:Period missing after the REMARKS paragraph name",
                                "W:The REMARKS paragraph comes before PROGRAM-ID",
                                "W:The REMARKS paragraph is obsolete",
                                "W:The SECURITY paragraph is obsolete",
                                "W:The SECURITY paragraph comes before PROGRAM-ID",
                                "W:The INSTALLATION paragraph is obsolete",
                                "W:The INSTALLATION paragraph comes before PROGRAM-ID"}));
  }
}

// OPTIONS belongs to a word set no option selects.
TEST_F(ParagraphsTest, OptionsIsNotRecognised) {
  Cobol::IdentificationDivision* division =
      paragraphs({"OPTIONS. ARITHMETIC IS NATIVE.", "ENVIRONMENT DIVISION."}, false);
  EXPECT_EQ(division->options, nullptr);
  // The word is reported like any other junk, and the rest of its line adds no second message.
  EXPECT_EQ(printed, (Strings{"E:Expected identification division paragraph, found 'OPTIONS'"}));
}

TEST_F(ParagraphsTest, EndsAtTheEndOfTheInput) {
  paragraphs({"AUTHOR. ME."}, false);
  EXPECT_TRUE(printed.empty());
  // An empty token marks the end of the input. A missing environment division is no error for this
  // rule.
  EXPECT_EQ(next(), "");
}

// ---------------------------------------------------------------------
// Lexical settings

TEST_F(DivisionFixture, LexicalSettingsAreSavedResetAndRestoredAsOneValue) {
  CobolParser& p = source({"X"});
  // These three objects only lend their addresses, which lets the checks below tell a restored
  // pointer from a null one.
  Cobol::Sign sign;
  Cobol::ForwardDataIdentifier cursor;
  Cobol::ForwardDataIdentifier crtStatus;
  // Each setting gets a value different from the one a reset gives, so a member left out of the
  // reset shows up in the first group of checks.
  p.decimalPoint = ',';
  p.groupingCharacter = '.';
  p.currencySymbol = 'E';
  p.debuggingMode = true;
  p.defaultSign = &sign;
  p.cursorItem = &cursor;
  p.crtStatusItem = &crtStatus;

  // A copy taken before the reset, which neither the reset nor the later change of the currency
  // symbol may alter.
  const CobolParser::LexicalSettings outer = p.lexicalSettings();
  p.resetLexicalSettings();
  // The reset swaps the two characters back: period for the decimal point and comma for grouping.
  EXPECT_EQ(p.decimalPoint, '.');
  EXPECT_EQ(p.groupingCharacter, ',');
  EXPECT_EQ(p.currencySymbol, '$');
  EXPECT_FALSE(p.debuggingMode);
  EXPECT_EQ(p.defaultSign, nullptr);
  EXPECT_EQ(p.cursorItem, nullptr);
  EXPECT_EQ(p.crtStatusItem, nullptr);

  // A value that is neither the default $ nor the saved E, standing for a change made after the
  // reset. The restore must overwrite it.
  p.currencySymbol = '#';
  p.setLexicalSettings(outer);
  EXPECT_EQ(p.decimalPoint, ',');
  EXPECT_EQ(p.groupingCharacter, '.');
  EXPECT_EQ(p.currencySymbol, 'E');
  EXPECT_TRUE(p.debuggingMode);
  // The pointers must come back as the same addresses, not as pointers to copies of the objects.
  EXPECT_EQ(p.defaultSign, &sign);
  EXPECT_EQ(p.cursorItem, &cursor);
  EXPECT_EQ(p.crtStatusItem, &crtStatus);
}

}  // namespace
