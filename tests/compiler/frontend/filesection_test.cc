// The file section: FD and SD entries, their clauses, the link to the
// SELECT entry and their records.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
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
using Cobol::FileDescription;

// A file section makes sense only after the SELECT entries it refers to, so fileSection() parses
// two pieces of one text in turn with the same parser: first FILE-CONTROL, kept in control, then
// FILE SECTION, whose tree it returns. description() narrows this to one FD of MASTER with one
// record. selectEntry() then reaches the other end of the link between the two.
class FileSectionTest : public DivisionFixture {
 protected:
  // FILE-CONTROL with the files MASTER and SORT-WORK (or the SELECT
  // entries given), then FILE SECTION with the lines given, up to
  // WORKING-STORAGE.
  Cobol::FileSection* fileSection(const Strings& lines,
                                  const Strings& selects = {"    SELECT MASTER ASSIGN TO DISK.",
                                                            "    SELECT SORT-WORK ASSIGN TO DISK."}) {
    // The heading INPUT-OUTPUT SECTION is left out because parseFileControl() is called directly
    // and starts at this paragraph.
    Strings all = {"FILE-CONTROL."};
    all.insert(all.end(), selects.begin(), selects.end());
    all.push_back("FILE SECTION.");
    all.insert(all.end(), lines.begin(), lines.end());
    all.push_back("WORKING-STORAGE SECTION.");
    CobolParser& p = source(all);
    // Has to be in place before the file section is parsed, as CODE-SET looks its alphabet up by
    // name. There is no SPECIAL-NAMES paragraph in the text to fill it.
    p.alphabets = alphabets;
    // Lives until the function returns, so recovery inside the file section has WORKING-STORAGE to
    // stop at.
    SectionRecovery workingStorage(&p, "WORKING-STORAGE");
    {
      // The inner block limits this stopping place to the parse of FILE-CONTROL. It must be gone
      // before FILE SECTION itself is parsed.
      SectionRecovery file(&p, "FILE");
      // Stored in the fixture because the tests compare its SELECT entries with the descriptions
      // after this function has returned.
      control = kept(p.parseFileControl());
    }
    Cobol::FileSection* section = kept(run([&] { return p.parseFileSection(); }));
    // Checked for every text, the faulty ones included: recovery must leave the next section's
    // heading unread.
    EXPECT_EQ(next(), "WORKING-STORAGE");
    return section;
  }

  // The only description of a file section of MASTER with these clause
  // lines and one record.
  FileDescription* description(const Strings& clauses) {
    // No period yet. The clauses that follow are part of this entry, and the period goes behind
    // the last of them.
    Strings lines = {"FD MASTER"};
    for (const std::string& clause : clauses) lines.push_back("    " + clause);
    // With no clauses the last line is FD MASTER itself, which becomes FD MASTER. and is a
    // complete entry. The case None depends on this.
    lines.back() += ".";
    lines.push_back("01 MASTER-RECORD PIC X(80).");
    Cobol::FileSection* section = fileSection(lines);
    if (section->files.size() != 1) {
      // Recorded by hand, since ASSERT_ macros cannot be used in a function that returns a value.
      ADD_FAILURE() << "one description expected";
      return nullptr;
    }
    // The record after the entry must be found whatever the clauses were, which shows that an
    // error in a clause does not eat the text behind the period.
    EXPECT_EQ(section->files[0]->records.size(), 1u);
    return section->files[0];
  }

  // Counts from 0 in the order of the SELECT entries: with the default text 0 is MASTER and 1 is
  // SORT-WORK. To be called after fileSection(), which sets control.
  Cobol::Select* selectEntry(int n) { return control->selects.at(n); }

  // The FILE-CONTROL paragraph of the latest parse. Null until one has been done, and replaced by
  // each further call of fileSection().
  Cobol::FileControl* control = nullptr;
  // The ALPHABET clauses SPECIAL-NAMES would have declared.
  std::map<std::string, const Cobol::Alphabet*> alphabets;
};

// ---------------------------------------------------------------------
// Clauses

struct ClauseCase {
  // Separate from the type of the same name in the SELECT tests: both stand in unnamed namespaces,
  // so each belongs to its own source file.
  const char* name;
  Strings clauses;
  // Looks at the parsed description. A function and not a set of expected values, as each clause
  // fills different fields.
  std::function<void(FileDescription*)> check;
  Strings messages;
  // Switches on the warnings that are given on request. Clauses that are accepted but not honoured
  // are reported with false as well, as the DEPENDING ON case shows.
  bool warnings = false;
};

void PrintTo(const ClauseCase& c, std::ostream* out) { *out << c.name; }

// Named because the clause table and the test of several files both expect it. The text does not
// say which file is meant.
const char varyingNotHonoured[] =
    "W:RECORD VARYING DEPENDING ON in a record sequential file is accepted but not honoured: every record is "
    "written and read at the largest size";
const char codeSetNotHonoured[] =
    "W:CODE-SET is accepted but not honoured: records are written and read in the native character set";

class FileClauseTest : public FileSectionTest, public ::testing::WithParamInterface<ClauseCase> {};

TEST_P(FileClauseTest, ReadsTheClause) {
  const ClauseCase& c = GetParam();
  // Must come before description(), which does the parsing.
  wantWarnings = c.warnings;
  FileDescription* file = description(c.clauses);
  ASSERT_NE(file, nullptr);
  // An ASSERT_ that fails inside the check leaves only that function, so the messages below are
  // still compared and shown.
  c.check(file);
  EXPECT_EQ(printed, c.messages);
}

// Reports a missing record or one of another class and returns the base pointer. RECORD CONTAINS
// and RECORD VARYING fill the same field, and the class number tells which of them was read.
Cobol::Record* record(FileDescription* file, int classNumber) {
  EXPECT_NE(file->record, nullptr);
  if (file->record == nullptr) return nullptr;
  EXPECT_EQ(file->record->getClassNumber(), classNumber);
  return file->record;
}

// The state of a description whose clauses left nothing behind. FILE-ID is not looked at here,
// because the cases with obsolete clauses give one and use this check too.
void noClauses(FileDescription* file) {
  EXPECT_EQ(file->recordingMode, 0);
  EXPECT_EQ(file->record, nullptr);
  EXPECT_EQ(file->blockContains, nullptr);
  EXPECT_EQ(file->linage, nullptr);
  EXPECT_EQ(file->codeSet, nullptr);
  EXPECT_EQ(file->global, 0);
}

std::string text(Cobol::IdOrLiteral* operand) {
  if (operand == nullptr) return "<none>";
  // Literals of all kinds pass here, so the number 60 in LINAGE and a quoted file name are both
  // returned as their text.
  if (operand->isKindOf(Cobol::Literal::classNumber)) {
    return static_cast<Cobol::Literal*>(operand)->getName();
  }
  // What is not a literal is taken to be a reference to a data item. An operand of a further kind
  // would need a branch of its own before this cast.
  return static_cast<Cobol::DataReference*>(operand)->getName();
}

// The check that FILE-ID was kept as an operand of this class and text.
std::function<void(FileDescription*)> fileIdIs(int classNumber, const std::string& name) {
  // Captures by value, and has to: the returned function is stored in the table and called when
  // the test runs, long after the string made for the argument is gone.
  return [classNumber, name](FileDescription* f) {
    ASSERT_NE(f->getFileId(), nullptr);
    // Compares the exact class, so a data name must still be a forward reference: W-NAME is not
    // declared before the file section is read.
    EXPECT_EQ(f->getFileId()->getClassNumber(), classNumber);
    EXPECT_EQ(text(f->getFileId()), name);
  };
}

// Many cases put RECORD 80 after the faulty words. That the record is found afterwards shows that
// the parser took up the clauses again. Cases ending in Quietly repeat a text with warnings off
// and expect no message.
INSTANTIATE_TEST_SUITE_P(
    FileSection, FileClauseTest,
    ::testing::Values(
        ClauseCase{"None", {}, noClauses, {}},
        ClauseCase{"RecordContains",
                   {"RECORD CONTAINS 80 CHARACTERS"},
                   [](FileDescription* f) {
                     Cobol::Record* r = record(f, Cobol::RecordContains::classNumber);
                     EXPECT_EQ(r->size, 80u);
                     // 0 stands for no upper bound: RECORD CONTAINS 80 gives 80 and 0, while 20 TO
                     // 80 gives an upper bound of 80.
                     EXPECT_EQ(r->toSize, 0u);
                   },
                   {}},
        ClauseCase{"RecordAlone",
                   {"RECORD 80"},
                   [](FileDescription* f) {
                     EXPECT_EQ(record(f, Cobol::RecordContains::classNumber)->size, 80u);
                   },
                   {}},
        ClauseCase{"RecordRange",
                   {"RECORD CONTAINS 20 TO 80 CHARACTERS"},
                   [](FileDescription* f) {
                     EXPECT_EQ(record(f, Cobol::RecordContains::classNumber)->toSize, 80u);
                   },
                   {}},
        ClauseCase{"RecordIsVarying",
                   {"RECORD IS VARYING IN SIZE FROM 10 TO 200 CHARACTERS",
                    "    DEPENDING ON RECORD-LENGTH"},
                   [](FileDescription* f) {
                     // The cast gives access to depending, which the common base type used by the
                     // other cases does not serve for. record() has compared the class number
                     // before.
                     auto* r = static_cast<Cobol::RecordIsVarying*>(
                         record(f, Cobol::RecordIsVarying::classNumber));
                     EXPECT_EQ(r->size, 10u);
                     EXPECT_EQ(r->toSize, 200u);
                     ASSERT_NE(r->depending, nullptr);
                     EXPECT_STREQ(r->depending->getName(), "RECORD-LENGTH");
                   },
                   {varyingNotHonoured}},
        ClauseCase{"VaryingWithoutFrom",
                   {"RECORD VARYING 10 TO 200"},
                   [](FileDescription* f) {
                     // Without FROM the sizes are read just the same, 10 and 200. The missing word
                     // costs no more than a warning.
                     Cobol::Record* r = record(f, Cobol::RecordIsVarying::classNumber);
                     EXPECT_EQ(r->size, 10u);
                     EXPECT_EQ(r->toSize, 200u);
                   },
                   {"W:The keyword FROM is no longer optional"},
                   true},
        ClauseCase{"VaryingWithoutFromQuietly",
                   {"RECORD VARYING 10 TO 200"},
                   [](FileDescription* f) { record(f, Cobol::RecordIsVarying::classNumber); },
                   {}},
        ClauseCase{"RecordNothing",
                   {"RECORD IS FIXED"},
                   [](FileDescription* f) { EXPECT_EQ(f->record, nullptr); },
                   {"E:Expected VARYING, found 'FIXED'"}},
        ClauseCase{"RecordingModeV",
                   {"RECORDING MODE IS V"},
                   [](FileDescription* f) { EXPECT_EQ(f->recordingMode, 'V'); },
                   {}},
        ClauseCase{"RecordingModeFixed",
                   {"RECORDING FIXED"},
                   [](FileDescription* f) { EXPECT_EQ(f->recordingMode, 'F'); },
                   {}},
        ClauseCase{"RecordingModeU",
                   {"RECORDING MODE U"},
                   [](FileDescription* f) { EXPECT_EQ(f->recordingMode, 0); },
                   {"E:Expected recording mode FIXED, F, VARIABLE or V, found 'U'"}},
        ClauseCase{"BlockContains",
                   {"BLOCK CONTAINS 2 TO 10 RECORDS"},
                   [](FileDescription* f) {
                     ASSERT_NE(f->blockContains, nullptr);
                     EXPECT_EQ(f->blockContains->size, 2u);
                     EXPECT_EQ(f->blockContains->toSize, 10u);
                     // Set by the word RECORDS after the sizes, so 2 and 10 count records here.
                     EXPECT_EQ(f->blockContains->records, 1);
                   },
                   {}},
        ClauseCase{"ObsoleteClauses",
                   {"LABEL RECORDS ARE STANDARD", "DATA RECORDS ARE R1 R2",
                    "VALUE OF FILE-ID IS W-NAME"},
                   noClauses,
                   {"W:The LABEL RECORD clause is obsolete", "W:The DATA RECORD clause is obsolete",
                    "W:The VALUE OF clause is obsolete"},
                   true},
        ClauseCase{"ObsoleteClausesQuietly",
                   {"LABEL RECORDS ARE STANDARD", "DATA RECORDS ARE R1 R2",
                    "VALUE OF FILE-ID IS W-NAME"},
                   noClauses,
                   {}},
        // The data record names stop before LABEL.
        ClauseCase{"DataRecordThenLabel",
                   {"DATA RECORD R1 LABEL RECORD OMITTED"},
                   noClauses,
                   {"W:The DATA RECORD clause is obsolete", "W:The LABEL RECORD clause is obsolete"},
                   true},
        // VALUE OF: FILE-ID keeps its operand; other implementor names
        // are read, whatever their operand, and dropped.
        ClauseCase{"ValueOfLiteral",
                   {"VALUE OF FILE-ID IS \"master.dat\""},
                   fileIdIs(Cobol::AlphanumericLiteral::classNumber, "master.dat"),
                   {}},
        ClauseCase{"ValueOfDataName",
                   {"VALUE OF FILE-ID W-NAME"},
                   fileIdIs(Cobol::ForwardDataIdentifier::classNumber, "W-NAME"),
                   {}},
        ClauseCase{"ValueOfQualifiedDataName",
                   {"VALUE OF FILE-ID IS W-NAME OF W-NAMES"},
                   fileIdIs(Cobol::ForwardDataIdentifier::classNumber, "W-NAME"),
                   {}},
        ClauseCase{"ValueOfOtherNamesOnly",
                   {"VALUE OF RETENTION-CYCLE IS 30 VOLUME-ID W-VOLUME"},
                   [](FileDescription* f) { EXPECT_EQ(f->getFileId(), nullptr); },
                   {}},
        // Pairs run up to the next clause, LABEL included.
        ClauseCase{"ValueOfSeveralPairsAmongOtherClauses",
                   {"LABEL RECORDS STANDARD", "VALUE OF RETENTION-CYCLE 30 FILE-ID \"a.dat\"",
                    "VOLUME-ID IS W-VOLUME LABEL RECORD OMITTED", "DATA RECORD R1 RECORD 80"},
                   [](FileDescription* f) {
                     // fileIdIs() builds a check, and the second pair of brackets runs it at once
                     // on this description.
                     fileIdIs(Cobol::AlphanumericLiteral::classNumber, "a.dat")(f);
                     // RECORD 80 follows directly after DATA RECORD R1, so this also shows that
                     // the list of data record names ends at the word RECORD.
                     EXPECT_NE(f->record, nullptr);
                   },
                   {"W:The LABEL RECORD clause is obsolete", "W:The VALUE OF clause is obsolete",
                    "W:The LABEL RECORD clause is obsolete", "W:The DATA RECORD clause is obsolete"},
                   true},
        ClauseCase{"ValueOfTwice",
                   {"VALUE OF FILE-ID \"a.dat\" VALUE OF FILE-ID W-NAME"},
                   fileIdIs(Cobol::AlphanumericLiteral::classNumber, "a.dat"),
                   {"E:FILE-ID is given twice in VALUE OF"}},
        ClauseCase{"ValueOfFileIdTwiceInOneClause",
                   {"VALUE OF FILE-ID \"a.dat\" FILE-ID \"b.dat\""},
                   fileIdIs(Cobol::AlphanumericLiteral::classNumber, "a.dat"),
                   {"E:FILE-ID is given twice in VALUE OF"}},
        // A literal that is not alphanumeric names no file; it is passed
        // over, and the clauses read on.
        ClauseCase{"ValueOfNumericLiteral",
                   {"VALUE OF FILE-ID IS 12 RECORD 80"},
                   [](FileDescription* f) {
                     // The numeric literal is read and reported but not stored, and the next line
                     // shows that RECORD 80 behind it still counts.
                     EXPECT_EQ(f->getFileId(), nullptr);
                     EXPECT_NE(f->record, nullptr);
                   },
                   {"E:Expected data name or alphanumeric literal, found '12'"}},
        ClauseCase{"ValueOfFigurativeConstant",
                   {"VALUE OF FILE-ID SPACES"},
                   [](FileDescription* f) { EXPECT_EQ(f->getFileId(), nullptr); },
                   {"E:Expected data name or alphanumeric literal, found 'SPACES'"}},
        ClauseCase{"ValueOfWithoutOperand",
                   {"VALUE OF FILE-ID IS"},
                   [](FileDescription* f) { EXPECT_EQ(f->getFileId(), nullptr); },
                   {"E:Expected data name or alphanumeric literal, found '.'"}},
        ClauseCase{"ValueOfOtherNameWithoutOperand",
                   {"VALUE OF VOLUME-ID RECORD 80"},
                   [](FileDescription* f) { EXPECT_NE(f->record, nullptr); },
                   {"E:Expected data name or literal, found 'RECORD'"}},
        ClauseCase{"ValueOfWithoutImplementorName",
                   {"VALUE OF"},
                   [](FileDescription* f) { EXPECT_EQ(f->getFileId(), nullptr); },
                   {"E:Expected implementor name, found '.'"}},
        ClauseCase{"Linage",
                   {"LINAGE IS 60 LINES WITH FOOTING AT 55", "LINES AT TOP 3 LINES AT BOTTOM 3"},
                   [](FileDescription* f) {
                     // Guards the lines below, which read through the pointer. The two lines of
                     // the clause form one LINAGE with all four operands.
                     ASSERT_NE(f->linage, nullptr);
                     EXPECT_EQ(text(f->linage->lines), "60");
                     EXPECT_EQ(text(f->linage->footing), "55");
                     EXPECT_EQ(text(f->linage->top), "3");
                     EXPECT_EQ(text(f->linage->bottom), "3");
                   },
                   {}},
        ClauseCase{"LinageItem",
                   {"LINAGE PAGE-SIZE"},
                   [](FileDescription* f) {
                     ASSERT_NE(f->linage, nullptr);
                     EXPECT_EQ(text(f->linage->lines), "PAGE-SIZE");
                     // AT TOP was not given, so the operand is absent and not a literal zero.
                     EXPECT_EQ(f->linage->top, nullptr);
                   },
                   {}},
        ClauseCase{"LinageAtWithoutTopOrBottom",
                   {"LINAGE 60 AT"},
                   [](FileDescription* f) { ASSERT_NE(f->linage, nullptr); },
                   {"E:Expected TOP or BOTTOM, found '.'"}},
        // Records are not translated: said without -W.
        ClauseCase{"CodeSet",
                   {"CODE-SET IS EBC-ALPHA"},
                   [](FileDescription* f) {
                     ASSERT_NE(f->codeSet, nullptr);
                     EXPECT_STREQ(f->codeSet->getAlphanumericAlphabet(), "EBC-ALPHA");
                     // Without FOR the alphabet applies to alphanumeric data, and the national one
                     // stays unset.
                     EXPECT_EQ(f->codeSet->getNationalAlphabet(), nullptr);
                   },
                   {codeSetNotHonoured}},
        ClauseCase{"CodeSetForAlphanumeric",
                   {"CODE-SET FOR ALPHANUMERIC IS EBC-ALPHA"},
                   [](FileDescription* f) {
                     ASSERT_NE(f->codeSet, nullptr);
                     EXPECT_STREQ(f->codeSet->getAlphanumericAlphabet(), "EBC-ALPHA");
                   },
                   {codeSetNotHonoured}},
        ClauseCase{"GlobalExternal",
                   {"IS GLOBAL IS EXTERNAL AS \"master\""},
                   [](FileDescription* f) {
                     EXPECT_EQ(f->global, 1);
                     EXPECT_EQ(f->external, 1);
                     // The name comes from the literal after AS, in the lower case in which it was
                     // written, and not from the file name MASTER.
                     EXPECT_STREQ(f->getExternalName(), "master");
                   },
                   // Said without -W: the program would do less than it says.
                   {"W:EXTERNAL on a file is accepted but not honoured: each program has a file connector "
                    "of its own"}},
        // The clause after IS is read all the same.
        ClauseCase{"IsWithoutGlobal",
                   {"IS RECORD 80"},
                   [](FileDescription* f) { EXPECT_NE(f->record, nullptr); },
                   {"E:Expected GLOBAL or EXTERNAL, found 'RECORD'"}},
        ClauseCase{"ReportNames",
                   {"REPORTS ARE DAILY WEEKLY"},
                   [](FileDescription* f) { EXPECT_EQ(f->reportNames.size(), 2u); },
                   {}},
        ClauseCase{"TwoUnknownWords",
                   {"BLOCKED TWICE RECORD 80"},
                   [](FileDescription* f) { EXPECT_NE(f->record, nullptr); },
                   {"E:Expected file description clause, found 'BLOCKED'"}}));

// ---------------------------------------------------------------------
// Descriptions, their files and their records

TEST_F(FileSectionTest, OnlyACodeSetOfTheNativeOrderIsHonoured) {
  // The map below holds plain pointers to these two objects, so they have to outlive both calls of
  // description().
  Cobol::Alphabet ascii;
  ascii.setCharacterCodeSet("STANDARD-1");
  Cobol::Alphabet ebcdic;
  ebcdic.setCharacterCodeSet("EBCDIC");
  // Gives the two names something to resolve to. EBC-ALPHA in the clause table has no such entry,
  // and there the warning is expected as well.
  alphabets = {{"ASCII-SET", &ascii}, {"EBC-SET", &ebcdic}};
  description({"CODE-SET IS ASCII-SET"});
  // STANDARD-1 is the order the records have already, so nothing is lost and nothing is said.
  EXPECT_TRUE(printed.empty());
  description({"CODE-SET IS EBC-SET"});
  EXPECT_EQ(printed, Strings{codeSetNotHonoured});
}

// Every other kind of file keeps the length of each record; a record
// sequential file keeps records of one size, so the length that
// DEPENDING ON names is lost there, and there only.
TEST_F(FileSectionTest, VaryingRecordsOfARecordSequentialFileDrawAWarning) {
  // Used by five of the six descriptions. PLAIN has the same sizes without DEPENDING ON, and so
  // has no length item whose value could be lost.
  const std::string varying = "    RECORD VARYING FROM 1 TO 80 DEPENDING ON LEN.";
  fileSection({"FD MASTER", varying, "01 MASTER-RECORD PIC X(80).",                    //
               "FD PLAIN", "    RECORD VARYING FROM 1 TO 80.", "01 PLAIN-RECORD PIC X(80).",  //
               "FD TEXT-LINES", varying, "01 LINE-RECORD PIC X(80).",                      //
               "FD NUMBERED", varying, "01 NUMBERED-RECORD PIC X(80).",               //
               "FD SHOWN", varying, "01 SHOWN-RECORD PIC X(80).",                     //
               "SD SORT-WORK", varying, "01 SORT-RECORD PIC X(80)."},
              {"    SELECT MASTER ASSIGN TO DISK.", "    SELECT PLAIN ASSIGN TO DISK.",
               "    SELECT TEXT-LINES ASSIGN TO DISK ORGANIZATION LINE SEQUENTIAL.",
               "    SELECT NUMBERED ASSIGN TO DISK ORGANIZATION RELATIVE.",
               // A console device takes lines of any length.
               "    SELECT SHOWN ASSIGN TO DISPLAY.",
               "    SELECT SORT-WORK ASSIGN TO DISK."});
  // Six descriptions, one warning. It is the one for MASTER: PLAIN names no length, TEXT-LINES is
  // line sequential, NUMBERED is relative, SHOWN goes to the console and SORT-WORK is an SD.
  EXPECT_EQ(printed, Strings{varyingNotHonoured});
}

// FILE-ID stands in for a word of ASSIGN only; where it names nothing,
// -W says so.
TEST_F(FileSectionTest, AFileIdThatNamesNoFileDrawsAWarning) {
  // The entry's ASSIGN and the kind of description decide together whether FILE-ID counts, so a
  // case varies these two and keeps the VALUE OF clause fixed.
  struct Case {
    const char* select;
    const char* fd;
    Strings warnings;
  };
  // Comes first in every case, since the clause is obsolete whether or not its operand is used. A
  // case with nothing else in its list is one where FILE-ID does name the file.
  const std::string obsolete = "W:The VALUE OF clause is obsolete";
  // The first two cases are the ones where FILE-ID takes effect: ASSIGN with just a device word,
  // and no ASSIGN at all. In the others something else has named the file already, or there is no
  // file to name.
  const Case cases[] = {
      {"SELECT MASTER ASSIGN TO DISK.", "FD MASTER", {obsolete}},
      {"SELECT MASTER.", "FD MASTER", {obsolete}},
      {"SELECT MASTER ASSIGN TO \"m.dat\".", "FD MASTER",
       {obsolete, "W:FILE-ID is ignored: the literal of ASSIGN names the file"}},
      // A literal after the device word names the file as well.
      {"SELECT MASTER ASSIGN TO DISK \"m.dat\".", "FD MASTER",
       {obsolete, "W:FILE-ID is ignored: the literal of ASSIGN names the file"}},
      {"SELECT MASTER ASSIGN TO PRINTER \"m.lst\".", "FD MASTER",
       {obsolete, "W:FILE-ID is ignored: the literal of ASSIGN names the file"}},
      {"SELECT MASTER ASSIGN USING W-PATH.", "FD MASTER",
       {obsolete, "W:FILE-ID is ignored: ASSIGN USING names the file"}},
      // The console's devices are no files.
      {"SELECT MASTER ASSIGN TO DISPLAY.", "FD MASTER",
       {obsolete, "W:FILE-ID is ignored: the file is assigned to DISPLAY"}},
      {"SELECT MASTER ASSIGN TO KEYBOARD.", "FD MASTER",
       {obsolete, "W:FILE-ID is ignored: the file is assigned to KEYBOARD"}},
      {"SELECT MASTER ASSIGN TO DISK.", "SD MASTER",
       {obsolete, "W:FILE-ID of a sort or merge file is ignored"}},
  };
  for (const Case& c : cases) {
    wantWarnings = true;
    // Each case compares the whole list, so messages of the case before must not be left in it.
    printed.clear();
    // For the last case this reads SD MASTER VALUE OF FILE-ID W-NAME. and is followed by the
    // record, so the entry is complete and draws no other message.
    fileSection({std::string(c.fd) + " VALUE OF FILE-ID W-NAME.", "01 MASTER-RECORD PIC X(80)."},
                {std::string("    ") + c.select});
    EXPECT_EQ(printed, c.warnings) << c.select << " " << c.fd;
  }
}

TEST_F(FileSectionTest, DescriptionsAreTiedToTheirSelectEntries) {
  Cobol::FileSection* section =
      fileSection({"FD MASTER.", "01 MASTER-RECORD PIC X(80).", "SD SORT-WORK.",
                   "01 SORT-RECORD PIC X(20)."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_EQ(section->files.size(), 2u);
  FileDescription* master = section->files[0];
  FileDescription* sortWork = section->files[1];
  EXPECT_EQ(master->isSd, 0);
  EXPECT_EQ(sortWork->isSd, 1);
  ASSERT_NE(master->select, nullptr);
  // The link runs both ways: the description refers to the SELECT entry here, and the entry points
  // back to the description in the next two checks.
  EXPECT_EQ(master->select->ref, selectEntry(0));
  EXPECT_EQ(selectEntry(0)->fileDescription, master);
  EXPECT_EQ(selectEntry(1)->fileDescription, sortWork);
  // The node's parent in the tree must stay the file section, even though a second node now points
  // at it.
  EXPECT_EQ(master->getParent(), section) << "the SELECT entry only refers to it";
  // The file name now names the description.
  EXPECT_EQ(parser->findSymbolNode("MASTER", 6), master);
  // FILE-CONTROL alone binds the name to the SELECT entry; once the description is read, looking
  // up the same name must yield the description.
  EXPECT_EQ(parser->findSymbolNode("SORT-WORK", 9), sortWork);
}

TEST_F(FileSectionTest, ASecondDescriptionOfAFileKeepsTheFirstLink) {
  Cobol::FileSection* section = fileSection({"FD MASTER.", "01 FIRST-RECORD PIC X.",
                                             "FD MASTER.", "01 SECOND-RECORD PIC X."});
  // The message is an error, yet both descriptions stay in the section, so later parts still find
  // the records of the second.
  EXPECT_EQ(printed, Strings{"E:Duplicate file description for 'MASTER'"});
  ASSERT_EQ(section->files.size(), 2u);
  // The first description wins. Letting the second overwrite the link would leave the first
  // referring to an entry that no longer points back.
  EXPECT_EQ(selectEntry(0)->fileDescription, section->files[0]);
  EXPECT_EQ(section->files[1]->records.size(), 1u);
}

TEST_F(FileSectionTest, RecordsNestAndTakeGlobalFromTheDescription) {
  Cobol::FileSection* section =
      fileSection({"FD MASTER IS GLOBAL.", "01 HEADER-RECORD.", "    05 HEADER-KEY PIC X(4).",
                   "    05 HEADER-DATE.", "        10 HEADER-YEAR PIC 9(4).",
                   "    05 HEADER-TEXT PIC X(20).", "01 DETAIL-RECORD PIC X(28)."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  FileDescription* file = section->files.at(0);
  ASSERT_EQ(file->records.size(), 2u);
  Cobol::DataRecord* header = file->records[0];
  EXPECT_STREQ(header->getName(), "HEADER-RECORD");
  ASSERT_EQ(header->subRecords.size(), 3u);
  // HEADER-DATE is the second of the three level 05 items, index 1, and holds HEADER-YEAR.
  // HEADER-TEXT, back at level 05, must close that group and join HEADER-RECORD again.
  EXPECT_EQ(header->subRecords[1]->subRecords.size(), 1u);
  EXPECT_STREQ(file->records[1]->getName(), "DETAIL-RECORD");
  // GLOBAL is written once, on the FD, and has to reach each of its records, the second as well as
  // the first.
  EXPECT_EQ(header->global, 1);
  EXPECT_EQ(file->records[1]->global, 1);
}

TEST_F(FileSectionTest, JunkIsReportedOncePerRun) {
  Cobol::FileSection* section =
      fileSection({"NOT A DESCRIPTION.", "FD MASTER.", "01 MASTER-RECORD PIC X.",
                   "NOT A RECORD EITHER.", "01 OTHER-RECORD PIC X."});
  // The same junk gets a different message depending on where it stands: before the first FD a
  // file definition is expected, after a record a data definition.
  EXPECT_EQ(printed, (Strings{"E:Expected file definition, found 'NOT'",
                              "E:Expected data definition, found 'NOT'"}));
  ASSERT_EQ(section->files.size(), 1u);
  // OTHER-RECORD comes after the junk and still belongs to MASTER, so recovery did not close the
  // description.
  EXPECT_EQ(section->files[0]->records.size(), 2u);
}

TEST_F(FileSectionTest, AnUnknownFile) {
  Cobol::FileSection* section = fileSection({"FD NOWHERE.", "01 SOME-RECORD PIC X."});
  ASSERT_FALSE(printed.empty());
  // Just the first message is fixed; others may follow from the unknown file.
  EXPECT_EQ(printed[0], "E:Expected file identifier, found 'NOWHERE'");
  ASSERT_EQ(section->files.size(), 1u);
  // The description is kept without its link, so code that walks the files of a section has to
  // allow for a null select.
  EXPECT_EQ(section->files[0]->select, nullptr);
}

// In the data division, the file section ends at the next section, and
// its records get their storage attributes.
TEST_F(FileSectionTest, TheFirstSectionOfTheDataDivision) {
  // Written out because fileSection() leaves out the DATA DIVISION heading, which
  // parseDataDivision() starts from.
  CobolParser& p =
      source({"FILE-CONTROL.", "    SELECT MASTER ASSIGN TO DISK.", "DATA DIVISION.",
              "FILE SECTION.", "FD MASTER RECORD CONTAINS 12 CHARACTERS.", "01 MASTER-RECORD.",
              "    05 MASTER-KEY PIC 9(4).", "    05 MASTER-NAME PIC X(8).",
              "WORKING-STORAGE SECTION.", "01 COUNTER PIC 9(4).", "PROCEDURE DIVISION."});
  {
    // FILE-CONTROL needs DATA as its stopping place, and the block drops it again before the
    // division of that name is parsed.
    DivisionRecovery data(&p, "DATA");
    control = kept(p.parseFileControl());
  }
  // Takes over as the stopping place for the data division, which is the next piece of the text.
  DivisionRecovery procedure(&p, "PROCEDURE");
  Cobol::DataDivision* division = kept(run([&] { return p.parseDataDivision(); }));
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_NE(division->file, nullptr);
  ASSERT_EQ(division->file->files.size(), 1u);
  Cobol::DataRecord* record = division->file->files[0]->records.at(0);
  // The group item has storage attributes too, not just the items with a PICTURE.
  EXPECT_NE(record->dataInfo, nullptr);
  ASSERT_EQ(record->subRecords.size(), 2u);
  ASSERT_NE(record->subRecords[1]->dataInfo, nullptr);
  // From PIC X(8). Together with the four digits of MASTER-KEY this makes the 12 characters that
  // RECORD CONTAINS states, so no message on the size is due.
  EXPECT_EQ(record->subRecords[1]->dataInfo->size, 8u);
  ASSERT_NE(division->workingStorage, nullptr);
  // COUNTER alone. MASTER-RECORD must have stayed with its file, although both are level 01 items.
  EXPECT_EQ(division->workingStorage->records.size(), 1u);
  EXPECT_EQ(next(), "PROCEDURE");
}

}  // namespace
