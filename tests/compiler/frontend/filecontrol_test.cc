// The input-output section: SELECT entries and their clauses, and
// I-O-CONTROL.

#include <gtest/gtest.h>

#include <cstring>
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

// Dialect numbers passed through select() and section() to source(). ACTUAL KEY is the clause in
// the tables that tells the two apart: under hp3000 it names the key and gives organization 4,
// under standard it is reported as an unknown clause.
const int standard = 1;
const int hp3000 = 4;

// Each helper wraps the lines of a test in the headings the parser needs, parses them and hands
// back the tree, while the messages of the parse collect in printed. Tests of clauses within one
// entry go through select(), which adds an ASSIGN of its own; tests that care about ASSIGN, about
// several entries or about I-O-CONTROL call section() with the full text.
class InputOutputTest : public DivisionFixture {
 protected:
  // Parses the input-output section made of lines, up to the data
  // division after them.
  Cobol::InputOutputSection* section(const Strings& lines, int dialect = standard) {
    // The heading and the closing DATA DIVISION are added here, so callers pass only what stands
    // between them and end their own entries with a period.
    Strings all = {"INPUT-OUTPUT SECTION."};
    all.insert(all.end(), lines.begin(), lines.end());
    all.push_back("DATA DIVISION.");
    CobolParser& p = source(all, dialect);
    // Has to be alive while the section is parsed: it makes DATA the place where recovery gives
    // up. Cases that lose their way rely on it, with a last message that says found 'DATA'.
    DivisionRecovery data(&p, "DATA");
    return kept(run([&] { return p.parseInputOutputSection(); }));
  }

  // The only SELECT entry of FILE-CONTROL with the clause lines given
  // and ASSIGN last (its names would take the words after it).
  Cobol::Select* select(const Strings& clauses, int dialect = standard) {
    // Without a period after MASTER the clauses that follow belong to this one entry. The period
    // comes with the ASSIGN line below.
    Strings lines = {"FILE-CONTROL.", "    SELECT MASTER"};
    for (const std::string& clause : clauses) lines.push_back("        " + clause);
    // For the clause RELATIVE the entry reads SELECT MASTER RELATIVE ASSIGN TO DISK. with the
    // words spread over three lines.
    lines.push_back("        ASSIGN TO DISK.");
    Cobol::InputOutputSection* io = section(lines, dialect);
    // Checked for every clause list, the faulty ones too: however the entry went wrong, the parser
    // must stand at the next division and not have run past its heading.
    EXPECT_EQ(next(), "DATA");
    // The null test comes first because the size is read through the same pointer.
    if (io->fileControl == nullptr || io->fileControl->selects.size() != 1) {
      // ASSERT_ macros return without a value and do not compile in a function that returns a
      // pointer. The failure is therefore recorded by hand, and the null result lets the caller
      // stop with an ASSERT_NE of its own.
      ADD_FAILURE() << "one SELECT entry expected";
      return nullptr;
    }
    return io->fileControl->selects[0];
  }
};

// Turns a missing item into text, so that a table can state "no key" as an ordinary expected value
// and a failure prints a name instead of an address.
std::string nameOf(Cobol::DataIdentifier* item) {
  return item != nullptr ? item->getName() : "<none>";
}

// ---------------------------------------------------------------------
// The clauses against the entry's codes

struct ClauseCase {
  // Shown by PrintTo when a case fails. The test's own name carries the index of the case, as the
  // suite is instantiated without a name generator, so a case put in the middle renumbers those
  // after it.
  const char* name;
  Strings clauses;
  int dialect;
  // The codes the table expects: 0 for sequential, which is also the value without the clause, 1
  // for random and 2 for dynamic.
  int accessMode;
  // The codes the table expects: 0 for sequential and for no clause at all, 1 for relative, 2 for
  // indexed, 3 for line sequential and 4 for a file with ACTUAL KEY.
  int organization;
  const char* relativeKey;  // "<none>" when there is none
  Strings messages;
  // Goes into wantWarnings. RECORD-KEY is listed with both values: with true its misspelling is
  // reported, with false the same text must give no message.
  bool warnings = false;
};

// GoogleTest finds this overload through the namespace of its argument, so it has to stay in the
// same namespace as ClauseCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const ClauseCase& c, std::ostream* out) { *out << c.name; }

class SelectClauseTest : public InputOutputTest, public ::testing::WithParamInterface<ClauseCase> {};

TEST_P(SelectClauseTest, SetsTheEntrysCodes) {
  const ClauseCase& c = GetParam();
  // Has to be set before select(), because the parse, and with it the decision to print a warning,
  // happens inside that call.
  wantWarnings = c.warnings;
  Cobol::Select* entry = select(c.clauses, c.dialect);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->accessMode, c.accessMode);
  // Several cases start with INDEXED or RELATIVE before asking for a sequential file. As 0 is also
  // the default, only a code that was something else first shows that the clause set it: INDEXED
  // RECORD SEQUENTIAL goes from 2 back to 0.
  EXPECT_EQ(entry->organization, c.organization);
  EXPECT_EQ(nameOf(entry->relativeKey), c.relativeKey);
  // Compares the whole list, so an extra message, a missing one or a different order fails the
  // case.
  EXPECT_EQ(printed, c.messages);
}

// An error in a clause must not cost the rest of the entry where the parser can go on. BLOCKED
// TWICE ACCESS RANDOM gives one message for the two unknown words and still access mode 1.
// ORGANIZATION RECORD without SEQUENTIAL is the opposite: the search for the word passes over
// ACCESS RANDOM, so the mode stays 0.
INSTANTIATE_TEST_SUITE_P(
    FileControl, SelectClauseTest,
    ::testing::Values(
        ClauseCase{"Defaults", {}, standard, 0, 0, "<none>", {}},
        ClauseCase{"AccessDynamic", {"ACCESS MODE IS DYNAMIC"}, standard, 2, 0, "<none>", {}},
        ClauseCase{"AccessRandom", {"ACCESS RANDOM"}, standard, 1, 0, "<none>", {}},
        ClauseCase{"AccessSequential", {"ACCESS IS SEQUENTIAL"}, standard, 0, 0, "<none>", {}},
        // The word after ACCESS is read as the next clause.
        ClauseCase{"AccessOther",
                   {"ACCESS MODE IS INDEXED"},
                   standard, 0, 2, "<none>",
                   {"E:Expected access mode, found 'INDEXED'"}},
        ClauseCase{"OrganizationIndexed", {"ORGANIZATION IS INDEXED"}, standard, 0, 2, "<none>",
                   {}},
        ClauseCase{"OrganizationRelative", {"ORGANIZATION RELATIVE"}, standard, 0, 1, "<none>",
                   {}},
        ClauseCase{"OrganizationLineSequential", {"ORGANIZATION IS LINE SEQUENTIAL"}, standard,
                   0, 3, "<none>", {}},
        ClauseCase{"LineSequentialAlone", {"LINE SEQUENTIAL"}, standard, 0, 3, "<none>", {}},
        ClauseCase{"IndexedAlone", {"INDEXED ACCESS DYNAMIC"}, standard, 2, 2, "<none>", {}},
        ClauseCase{"RelativeAlone", {"RELATIVE"}, standard, 0, 1, "<none>", {}},
        // RELATIVE KEY names the key only; the organization stays.
        ClauseCase{"RelativeKeyAlone", {"RELATIVE KEY IS REL-KEY"}, standard, 0, 0, "REL-KEY",
                   {}},
        ClauseCase{"RelativeKeyAfterIndexed", {"INDEXED RELATIVE KEY REL-KEY"}, standard, 0, 2,
                   "REL-KEY", {}},
        ClauseCase{"RelativeKeyWithoutItem",
                   {"RELATIVE KEY IS 5"},
                   standard, 0, 1, "<none>",
                   {"E:Expected identifier, found '5'"}},
        ClauseCase{"ActualKeyHp3000", {"ACTUAL KEY IS REC-NO"}, hp3000, 0, 4, "REC-NO", {}},
        ClauseCase{"ActualKeyStandard",
                   {"ACTUAL KEY IS REC-NO"},
                   standard, 0, 0, "<none>",
                   {"E:Expected file control clause, found 'ACTUAL'"}},
        ClauseCase{"LastOrganizationCounts", {"ORGANIZATION INDEXED SEQUENTIAL"}, standard, 0, 0,
                   "<none>", {}},
        ClauseCase{"RecordKeyMisspelt", {"RECORD-KEY IS MASTER-KEY"}, standard, 0, 0, "<none>",
                   {"W:RECORD-KEY is a miss-spelling of RECORD KEY"}, true},
        ClauseCase{"RecordKeyMisspeltQuietly", {"RECORD-KEY IS MASTER-KEY"}, standard, 0, 0,
                   "<none>", {}},
        ClauseCase{"TwoUnknownClauses",
                   {"BLOCKED TWICE ACCESS RANDOM"},
                   standard, 1, 0, "<none>",
                   {"E:Expected file control clause, found 'BLOCKED'"}},
        // RECORD SEQUENTIAL, as other compilers take it: the plain
        // sequential file, after ORGANIZATION [IS] and alone.
        ClauseCase{"OrganizationIsRecordSequential", {"INDEXED ORGANIZATION IS RECORD SEQUENTIAL"},
                   standard, 0, 0, "<none>", {}},
        ClauseCase{"OrganizationRecordSequential", {"RELATIVE ORGANIZATION RECORD SEQUENTIAL ACCESS RANDOM"},
                   standard, 1, 0, "<none>", {}},
        ClauseCase{"RecordSequentialAlone", {"INDEXED RECORD SEQUENTIAL ACCESS DYNAMIC"}, standard, 2, 0,
                   "<none>", {}},
        // As LINE without SEQUENTIAL: recovery looks for the word up to
        // the next division.
        ClauseCase{"OrganizationRecordWithoutSequential",
                   {"INDEXED ORGANIZATION RECORD ACCESS RANDOM"},
                   standard, 0, 0, "<none>",
                   {"E:Missing 'SEQUENTIAL'", "E:Expected file control clause, found 'DATA'"}},
        // ORGANISATION, the British spelling, is the same clause.
        ClauseCase{"OrganisationIsLineSequential", {"ORGANISATION IS LINE SEQUENTIAL"}, standard, 0, 3,
                   "<none>", {}},
        ClauseCase{"OrganisationIndexed", {"ORGANISATION INDEXED ACCESS DYNAMIC"}, standard, 2, 2, "<none>",
                   {}},
        ClauseCase{"OrganisationRelative", {"ORGANISATION RELATIVE"}, standard, 0, 1, "<none>", {}},
        ClauseCase{"OrganisationRecordSequential", {"INDEXED ORGANISATION RECORD SEQUENTIAL"}, standard, 0,
                   0, "<none>", {}},
        ClauseCase{"OrganisationIsRecordSequential", {"INDEXED ORGANISATION IS RECORD SEQUENTIAL"}, standard,
                   0, 0, "<none>", {}},
        ClauseCase{"OrganisationSequential", {"RELATIVE ORGANISATION SEQUENTIAL"}, standard, 0, 0, "<none>",
                   {}},
        ClauseCase{"OrganisationOther",
                   {"ORGANISATION IS HASHED"},
                   standard, 0, 0, "<none>",
                   {"E:Expected organization, found 'HASHED'"}},
        ClauseCase{"OrganizationOther",
                   {"ORGANIZATION IS HASHED"},
                   standard, 0, 0, "<none>",
                   {"E:Expected organization, found 'HASHED'"}}));

// ---------------------------------------------------------------------
// Clause contents

TEST_F(InputOutputTest, KeysStatusAndAssign) {
  // Written out in full because ASSIGN comes first here, with a USING name after it. ORGANIZATION
  // on the next line has to end the names of ASSIGN.
  Cobol::InputOutputSection* io = section(
      {"FILE-CONTROL.", "    SELECT MASTER ASSIGN TO \"master.dat\" USING FILE-NAME",
       "        ORGANIZATION IS INDEXED", "        RECORD KEY IS MASTER-KEY IN MASTER-REC",
       "        ALTERNATE RECORD KEY IS ALT-1 WITH DUPLICATES ALT-2",
       "        FILE STATUS IS MASTER-STATUS RESERVE 3 AREAS",
       "        PADDING CHARACTER IS \"*\" RECORD DELIMITER IS STANDARD-1."});
  Cobol::Select* entry = io->fileControl->selects.at(0);
  ASSERT_NE(entry, nullptr);
  // The streamed part is evaluated only when the expectation fails, that is when printed has an
  // element, so printed[0] is not touched on an empty list.
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_NE(entry->assign, nullptr);
  ASSERT_EQ(entry->assign->devices.size(), 1u);
  // The name of a literal comes without its quotation marks.
  EXPECT_STREQ(entry->assign->devices[0]->getName(), "master.dat");
  EXPECT_EQ(nameOf(entry->assign->usingId), "FILE-NAME");
  ASSERT_NE(entry->recordKey, nullptr);
  EXPECT_EQ(nameOf(entry->recordKey->id), "MASTER-KEY");
  // One ALTERNATE clause yields both keys: ALT-2 follows directly after the first key's WITH
  // DUPLICATES, with no second ALTERNATE.
  ASSERT_EQ(entry->alternateKeys.size(), 2u);
  EXPECT_EQ(nameOf(entry->alternateKeys[0]->id), "ALT-1");
  // WITH DUPLICATES marks the key just before it and does not carry over: ALT-1 gets 1, ALT-2
  // after it stays at 0.
  EXPECT_EQ(entry->alternateKeys[0]->duplicates, 1);
  EXPECT_EQ(nameOf(entry->alternateKeys[1]->id), "ALT-2");
  EXPECT_EQ(entry->alternateKeys[1]->duplicates, 0);
  EXPECT_EQ(nameOf(entry->status), "MASTER-STATUS");
  EXPECT_EQ(entry->reserve, 3u);
  // Only the presence of the padding character is checked here, not its value.
  ASSERT_NE(entry->padding, nullptr);
  EXPECT_STREQ(entry->getRecordDelimiter(), "STANDARD-1");
}

// ALTERNATE takes RECORD, KEY and IS as noise words, each of which may
// be left out, as other compilers take them.
TEST_F(InputOutputTest, AlternateKeyForms) {
  // The two lists run in parallel: duplicates[i] is the mark expected for keys[i].
  struct Form {
    const char* clauses;
    Strings keys;                 // the alternate keys' names
    std::vector<int> duplicates;  // and their WITH DUPLICATES marks
  };
  // The last two forms show how marks are shared out. Two ALTERNATE clauses with DUPLICATES in the
  // first give 1 and 0; one clause with two names and the words at the end gives 0 and 1.
  const Form forms[] = {
      {"ALTERNATE RECORD KEY IS ALT-1", {"ALT-1"}, {0}},
      {"ALTERNATE KEY IS ALT-1 WITH DUPLICATES", {"ALT-1"}, {1}},
      {"ALTERNATE KEY ALT-1 DUPLICATES", {"ALT-1"}, {1}},
      {"ALTERNATE IS ALT-1", {"ALT-1"}, {0}},
      {"ALTERNATE ALT-1", {"ALT-1"}, {0}},
      {"ALTERNATE RECORD ALT-1", {"ALT-1"}, {0}},
      {"ALTERNATE RECORD IS ALT-1 WITH DUPLICATES", {"ALT-1"}, {1}},
      {"ALTERNATE KEY ALT-1 DUPLICATES ALTERNATE KEY ALT-2", {"ALT-1", "ALT-2"}, {1, 0}},
      {"ALTERNATE KEY IS ALT-1 ALT-2 WITH DUPLICATES", {"ALT-1", "ALT-2"}, {0, 1}},
  };
  for (const Form& form : forms) {
    // RECORD KEY stands in front of each form, so the checks below also show that an ALTERNATE
    // RECORD after it does not replace or disturb the main key.
    Cobol::Select* entry = select({"RECORD KEY IS MASTER-KEY", form.clauses});
    ASSERT_NE(entry, nullptr) << form.clauses;
    EXPECT_TRUE(printed.empty()) << form.clauses << ": " << printed[0];
    ASSERT_NE(entry->recordKey, nullptr) << form.clauses;
    EXPECT_EQ(nameOf(entry->recordKey->id), "MASTER-KEY") << form.clauses;
    Strings keys;
    std::vector<int> duplicates;
    // Collecting names and marks first lets one comparison cover number, order and content, with
    // the form's text in the message.
    for (Cobol::FileKey* key : entry->alternateKeys) {
      keys.push_back(nameOf(key->id));
      duplicates.push_back(key->duplicates);
    }
    EXPECT_EQ(keys, form.keys) << form.clauses;
    EXPECT_EQ(duplicates, form.duplicates) << form.clauses;
  }

  // ACCESS starts a clause and is refused as a key name. The result is not needed: select() itself
  // still checks that the entry survives and that the parse ends at DATA.
  select({"ALTERNATE KEY IS ACCESS DYNAMIC"});
  EXPECT_EQ(printed, Strings{"E:Expected record key, found 'ACCESS'"});
}

// ORGANISATION ends the lists of names before it (ASSIGN's names,
// alternate keys, the items of a split key) where it starts the clause,
// and names a file, key or status item anywhere else.
TEST_F(InputOutputTest, OrganisationStartsTheClauseOnly) {
  // The first three entries put ORGANISATION after an open list of names, where it must end the
  // list. The fourth uses it as file name, status item and record key, and sets its organization
  // with the spelling ORGANIZATION, so that each use can be told apart.
  Cobol::InputOutputSection* io = section(
      {"FILE-CONTROL.", "    SELECT LINES-FILE ASSIGN TO \"lines.txt\"",
       "        ORGANISATION IS LINE SEQUENTIAL.", "    SELECT MASTER ASSIGN TO DISK",
       "        ORGANISATION INDEXED RECORD KEY IS MASTER-KEY",
       "        ALTERNATE KEY IS ALT-1 ORGANISATION IS INDEXED.",
       "    SELECT SPLIT ASSIGN TO DISK",
       "        RECORD KEY IS FULL-KEY SOURCE IS PART-A PART-B",
       "        ORGANISATION RELATIVE.", "    SELECT ORGANISATION ASSIGN TO DISK",
       "        FILE STATUS IS ORGANISATION ORGANIZATION INDEXED",
       "        RECORD KEY IS ORGANISATION."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_EQ(io->fileControl->selects.size(), 4u);
  Cobol::Select* lines = io->fileControl->selects[0];
  EXPECT_EQ(lines->organization, 3);
  // A second device here would mean that ORGANISATION had been swallowed as another name of
  // ASSIGN.
  ASSERT_EQ(lines->assign->devices.size(), 1u);
  Cobol::Select* master = io->fileControl->selects[1];
  EXPECT_EQ(master->organization, 2);
  ASSERT_EQ(master->assign->devices.size(), 1u);
  EXPECT_STREQ(master->assign->devices[0]->getName(), "DISK");
  ASSERT_EQ(master->alternateKeys.size(), 1u);
  EXPECT_EQ(nameOf(master->alternateKeys[0]->id), "ALT-1");
  Cobol::Select* split = io->fileControl->selects[2];
  EXPECT_EQ(split->organization, 1);
  // PART-A and PART-B only. The organization 1 above shows that the word after them was read as
  // the clause.
  EXPECT_EQ(split->recordKey->source.size(), 2u);
  Cobol::Select* named = io->fileControl->selects[3];
  EXPECT_STREQ(named->getFileName(), "ORGANISATION");
  EXPECT_EQ(nameOf(named->status), "ORGANISATION");
  EXPECT_EQ(named->organization, 2);
  // The word stands last in the entry, followed by the period, and so starts no clause.
  EXPECT_EQ(nameOf(named->recordKey->id), "ORGANISATION");
}

TEST_F(InputOutputTest, ASplitKey) {
  Cobol::Select* entry = select({"RECORD KEY IS FULL-KEY SOURCE IS PART-A PART-B"});
  ASSERT_NE(entry, nullptr);
  EXPECT_TRUE(printed.empty()) << printed[0];
  Cobol::FileKey* key = entry->recordKey;
  ASSERT_NE(key, nullptr);
  // With SOURCE the name belongs to the key itself and not to a data item, which is why it is read
  // from getKeyName() and id stays null. A plain RECORD KEY is the other way round and is checked
  // through id.
  EXPECT_STREQ(key->getKeyName(), "FULL-KEY");
  EXPECT_EQ(key->id, nullptr);
  ASSERT_EQ(key->source.size(), 2u);
  EXPECT_EQ(nameOf(key->source[0]), "PART-A");
  EXPECT_EQ(nameOf(key->source[1]), "PART-B");
}

TEST_F(InputOutputTest, LockModes) {
  // Expected although wantWarnings is not set in this test: a program that counts on locks has to
  // hear of it in any case.
  const std::string notHonoured = "W:LOCK MODE is accepted but not honoured: files and records are never locked";
  Cobol::Select* entry = select({"LOCK MODE IS MANUAL WITH LOCK ON RECORDS"});
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(printed, Strings{notHonoured});
  ASSERT_NE(entry->lock, nullptr);
  EXPECT_STREQ(entry->lock->getMode(), "MANUAL");
  EXPECT_EQ(entry->lock->withLock, 1);
  EXPECT_EQ(entry->lock->multiple, 0);

  // MULTIPLE is no reserved word, so this form is not known.
  // MULTIPLE is no reserved word, so this form is not known: recovery
  // looks for RECORD up to the next division, and the entry's period is
  // passed over on the way.
  select({"LOCK MODE IS AUTOMATIC WITH LOCK ON MULTIPLE RECORDS"});
  // The first message appears once, though the parse above gave it too, so this expectation relies
  // on printed starting afresh with each parse.
  EXPECT_EQ(printed,
            (Strings{notHonoured, "E:Missing 'RECORD'", "E:Expected file control clause, found 'DATA'"}));

  select({"LOCK MODE IS SOMETIMES"});
  // The warning about LOCK MODE comes before the mode is judged, so even an unknown mode draws
  // both messages.
  EXPECT_EQ(printed, (Strings{notHonoured, "E:Expected lock option, found 'SOMETIMES'"}));
}

TEST_F(InputOutputTest, TheFileNameIsDeclared) {
  Cobol::InputOutputSection* io =
      section({"FILE-CONTROL.", "    SELECT OPTIONAL MASTER ASSIGN TO DISK.",
               "    SELECT REPORT-FILE ASSIGN TO PRINTER."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_EQ(io->fileControl->selects.size(), 2u);
  Cobol::Select* master = io->fileControl->selects[0];
  EXPECT_EQ(master->optional, 1);
  EXPECT_STREQ(master->getFileName(), "MASTER");
  // The second argument is the length of the name. The symbol must be the very SELECT node in the
  // tree, not a copy of it.
  EXPECT_EQ(parser->findSymbolNode("MASTER", 6), master);
  EXPECT_EQ(parser->findSymbolNode("REPORT-FILE", 11), io->fileControl->selects[1]);
}

TEST_F(InputOutputTest, AnEntryWithoutPeriodEndsAtTheNextSelect) {
  Cobol::InputOutputSection* io =
      section({"FILE-CONTROL.", "    SELECT MASTER ASSIGN TO DISK ACCESS RANDOM 42",
               "    SELECT OUT-FILE ASSIGN TO DISK."});
  // The stray 42 is the one thing reported. The missing period draws no message, since the next
  // SELECT ends the entry.
  EXPECT_EQ(printed, Strings{"E:Expected file control clause, found '42'"});
  EXPECT_EQ(io->fileControl->selects.size(), 2u);
}

TEST_F(InputOutputTest, JunkBetweenEntriesIsReportedOnce) {
  Cobol::InputOutputSection* io = section(
      {"FILE-CONTROL.", "    NOT AN ENTRY.", "    SELECT MASTER ASSIGN TO DISK.", "    MORE."});
  // One message per run of junk, naming its first word: AN and ENTRY after NOT go unreported, and
  // the entry that follows is read normally.
  EXPECT_EQ(printed, (Strings{"E:Expected file control entry, found 'NOT'",
                              "E:Expected file control entry, found 'MORE'"}));
  EXPECT_EQ(io->fileControl->selects.size(), 1u);
  EXPECT_EQ(next(), "DATA");
}

// ---------------------------------------------------------------------
// I-O-CONTROL

TEST_F(InputOutputTest, SameAndMultipleFileClauses) {
  // The messages on MULTIPLE FILE are expected with warnings switched on, and this must happen
  // before section() parses the text.
  wantWarnings = true;
  Cobol::InputOutputSection* io = section(
      {"FILE-CONTROL.", "    SELECT IN-FILE ASSIGN TO DISK.", "    SELECT OUT-FILE ASSIGN TO DISK.",
       "I-O-CONTROL.", "    SAME RECORD AREA FOR IN-FILE OUT-FILE",
       "    MULTIPLE FILE TAPE CONTAINS IN-FILE POSITION 1 OUT-FILE",
       "    MULTIPLE FILE OUT-FILE", "    SAME AREA IN-FILE."});
  // Two clauses, two warnings. Their contents leave no other trace in the checks, but they must be
  // passed over correctly for the SAME AREA after them to be found.
  EXPECT_EQ(printed, (Strings{"W:The MULTIPLE FILE clause is obsolete and ignored",
                              "W:The MULTIPLE FILE clause is obsolete and ignored"}));
  ASSERT_NE(io->ioControl, nullptr);
  ASSERT_EQ(io->ioControl->sameArea.size(), 2u);
  Cobol::SameArea* record = io->ioControl->sameArea[0];
  EXPECT_STREQ(record->getKind(), "RECORD");
  ASSERT_EQ(record->files.size(), 2u);
  // File names in SAME are resolved to the SELECT entries of the same section, so ref has to be
  // the identical node.
  EXPECT_EQ(record->files[0]->ref, io->fileControl->selects[0]);
  EXPECT_EQ(record->files[1]->ref, io->fileControl->selects[1]);
  // SAME AREA with no word between has no kind, which is a null pointer and not an empty text.
  EXPECT_EQ(io->ioControl->sameArea[1]->getKind(), nullptr);
  EXPECT_EQ(next(), "DATA");
}

TEST_F(InputOutputTest, AnEmptyIoControlNeedsNoSecondPeriod) {
  // The period after the heading is the only one. DATA follows at once, and the parser must not
  // ask for the period that would close a list of clauses.
  Cobol::InputOutputSection* io = section({"I-O-CONTROL."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_NE(io->ioControl, nullptr);
  EXPECT_NE(io->ioControl->sourceFile, nullptr) << "stamped";
  EXPECT_EQ(next(), "DATA");
}

TEST_F(InputOutputTest, SameWithoutFiles) {
  section({"I-O-CONTROL.", "    SAME SORT AREA."});
  // SORT AREA is accepted as the kind; the complaint is about the period standing where the first
  // file name belongs.
  EXPECT_EQ(printed, Strings{"E:Expected file name, found '.'"});
}

// ---------------------------------------------------------------------
// The whole division

TEST_F(InputOutputTest, TheDivisionWithBothSections) {
  CobolParser& p = source({"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
                           "SPECIAL-NAMES. DECIMAL-POINT IS COMMA.", "INPUT-OUTPUT SECTION.",
                           "FILE-CONTROL.", "    SELECT MASTER ASSIGN TO DISK.", "I-O-CONTROL.",
                           "DATA DIVISION."});
  // Set up before the parse, as in section(), because this test starts at the division heading and
  // cannot use that helper.
  DivisionRecovery data(&p, "DATA");
  Cobol::EnvironmentDivision* division = kept(run([&] { return p.parseEnvironmentDivision(); }));
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_NE(division->configuration, nullptr);
  ASSERT_NE(division->inputOutput, nullptr);
  ASSERT_NE(division->inputOutput->fileControl, nullptr);
  EXPECT_EQ(division->inputOutput->fileControl->selects.size(), 1u);
  EXPECT_NE(division->inputOutput->ioControl, nullptr);
  EXPECT_NE(division->sourceFile, nullptr) << "stamped";
  EXPECT_EQ(next(), "DATA");
}

TEST_F(InputOutputTest, JunkInTheConfigurationSectionStopsAtInputOutput) {
  CobolParser& p = source({"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
                           "SPECIAL-NAMES. CURRENCY IS \"E\" WITH PICTURE SYMBOL \"E\".",
                           "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
                           "    SELECT MASTER ASSIGN TO DISK.", "DATA DIVISION."});
  DivisionRecovery data(&p, "DATA");
  Cobol::EnvironmentDivision* division = kept(run([&] { return p.parseEnvironmentDivision(); }));
  // Only the first message is pinned down, as the number of follow-up messages is not the point.
  // What counts is below: the search for SYMBOL must halt at INPUT-OUTPUT, so that the SELECT
  // entry is still read.
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "E:Missing 'SYMBOL'");
  ASSERT_NE(division->inputOutput, nullptr);
  EXPECT_EQ(division->inputOutput->fileControl->selects.size(), 1u);
}

// ---------------------------------------------------------------------
// ASSIGN TO the console's devices

struct DeviceCase {
  const char* name;
  Strings clauses;        // of the entry SELECT MASTER, each on a line
  const char* firstName;  // the first name of ASSIGN
  // 1 when the name was written as a literal. It separates "DISPLAY" in quotation marks from the
  // device word, as both have the same name text.
  int literal;
  Strings messages;
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

class AssignDeviceTest : public InputOutputTest, public ::testing::WithParamInterface<DeviceCase> {};

TEST_P(AssignDeviceTest, NamesTheDeviceAndChecksTheOrganization) {
  const DeviceCase& c = GetParam();
  // select() is of no use here, since it would add an ASSIGN TO DISK after the one under test.
  Strings lines = {"FILE-CONTROL.", "    SELECT MASTER"};
  for (const std::string& clause : c.clauses) lines.push_back("        " + clause);
  // Closes the entry on its last clause, whichever that is: the line FILE STATUS IS FS becomes
  // FILE STATUS IS FS. and ends the entry.
  lines.back() += ".";
  Cobol::InputOutputSection* io = section(lines);
  EXPECT_EQ(next(), "DATA");
  ASSERT_NE(io->fileControl, nullptr);
  ASSERT_EQ(io->fileControl->selects.size(), 1u);
  Cobol::SelectAssignTo* assign = io->fileControl->selects[0]->assign;
  ASSERT_NE(assign, nullptr);
  ASSERT_FALSE(assign->devices.empty());
  EXPECT_STREQ(assign->devices[0]->getName(), c.firstName);
  EXPECT_EQ(assign->devices[0]->literal, c.literal);
  EXPECT_EQ(printed, c.messages);
}

// The shared tail of the messages in the table. There the first half is wrapped in std::string,
// because two character pointers cannot be joined with a plus sign.
const char* const onlySequential = "which takes a sequential or line sequential file only";

// DisplayRelative gives ASSIGN before ORGANIZATION and KeyboardIndexed after it. Both must be
// refused, so the check cannot depend on the order of the clauses.
INSTANTIATE_TEST_SUITE_P(
    Devices, AssignDeviceTest,
    ::testing::Values(
        DeviceCase{"Display", {"ASSIGN TO DISPLAY", "FILE STATUS IS FS"}, "DISPLAY", 0, {}},
        DeviceCase{"DisplayWithoutTo", {"ASSIGN DISPLAY", "ORGANIZATION LINE SEQUENTIAL"}, "DISPLAY", 0, {}},
        DeviceCase{"Keyboard", {"ORGANIZATION SEQUENTIAL", "ASSIGN TO KEYBOARD"}, "KEYBOARD", 0, {}},
        DeviceCase{"DisplayRelative",
                   {"ASSIGN TO DISPLAY", "ORGANIZATION IS RELATIVE"},
                   "DISPLAY",
                   0,
                   {std::string("E:MASTER is assigned to DISPLAY, ") + onlySequential}},
        DeviceCase{"KeyboardIndexed",
                   {"ORGANIZATION INDEXED", "RECORD KEY IS MASTER-KEY", "ASSIGN TO KEYBOARD"},
                   "KEYBOARD",
                   0,
                   {std::string("E:MASTER is assigned to KEYBOARD, ") + onlySequential}},
        // A literal names a file like any other, and so does USING.
        DeviceCase{"LiteralNamesAFile", {"ASSIGN TO \"DISPLAY\"", "ORGANIZATION RELATIVE"}, "DISPLAY", 1, {}},
        DeviceCase{"UsingNamesAFile",
                   {"ASSIGN TO KEYBOARD USING WS-NAME", "ORGANIZATION RELATIVE"},
                   "KEYBOARD",
                   0,
                   {}}));

}  // namespace
