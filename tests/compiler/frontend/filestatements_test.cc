// The file and sort-merge statements read through the dispatcher, with
// hand-built files: SEQ (sequential) with record SEQ-REC and its item
// SEQ-KEY, IDX (indexed) with IDX-REC and IDX-KEY, the sort file SRT
// (an SD) with SRT-REC, SK1 and SK2, NOSEL (an FD without SELECT entry)
// with NOSEL-REC, and the table TT with its element TE.

#include <gtest/gtest.h>

#include <cstring>

#include "settings.h"
#include "statement_fixture.h"

namespace {

// Each test lists StatementCase rows and passes them one by one to check: a case name, the
// statement's source, the expected tree and the expected messages. The names in the sources
// resolve because declareMore builds their nodes directly, through file and dynamicFile, and
// enters them as symbols. The files differ in what the statements look at: SD or FD, presence of a
// SELECT entry, organization, access mode and key. Changing one declaration can therefore shift
// the expected text of cases in several tests.
class FileStatementsTest : public StatementFixture {
 protected:
  // The tests never call this themselves: it overrides a hook of StatementFixture. It adds to
  // names such as A, P1 and ALPHA, which the cases also use but which are not declared in this
  // class.
  void declareMore() override {
    // The third argument is the organization: 0 is sequential, 1 relative, 2 indexed, and -1 means
    // no SELECT entry at all. SEQ and IDX are given no access mode, and the case SequentialAccess
    // relies on IDX then counting as a file in sequential access.
    file("SEQ", false, 0, "SEQ-REC", "SEQ-KEY");
    file("IDX", false, 2, "IDX-REC", "IDX-KEY");
    // The record is kept at hand because file builds just one item per record, and SK2 has to hang
    // under the same record as SK1. The SORT case with two keys needs both inside SRT; a key from
    // elsewhere, such as A, is answered with "Invalid key reference".
    Cobol::DataRecord* sortRecord = file("SRT", true, 0, "SRT-REC", "SK1");
    declare("SK2", item("SK2", sortRecord));
    // Without a SELECT entry the organization is unknown. READ NOSEL PREVIOUS therefore passes
    // without a message, where the same phrase on the sequential SEQ is reported.
    file("NOSEL", false, -1, "NOSEL-REC", "NOSEL-KEY");
    // In dynamic access: DYN indexed with its RECORD KEY, REL relative
    // with a RELATIVE KEY, RELNK relative without one; RAN is relative
    // with its key in random access.
    dynamicFile("DYN", "DYN-REC", "DYN-KEY", 2, 2, false);
    // The two numbers are organization and access mode, where 1 is random and 2 is dynamic access.
    // REL is thus a relative file in dynamic access, and the final true gives it its RELATIVE KEY.
    dynamicFile("REL", "REL-REC", "REL-KEY", 1, 2, true);
    // This differs from REL in the missing RELATIVE KEY alone. A READ of it has no key to go by
    // and is sequential already, so AT END must leave its kind at null.
    dynamicFile("RELNK", "RELNK-REC", "RELNK-KEY", 1, 2, false);
    // This differs from REL in the access mode alone, which shows that having a key is not enough:
    // just dynamic access turns a READ with AT END into READ NEXT.
    dynamicFile("RAN", "RAN-REC", "RAN-KEY", 1, 1, true);
    // The table belongs to no file's record. That is why READ IDX KEY TE(1) draws two messages at
    // the same column, one for the subscript and one for lying outside the record.
    Cobol::DataRecord* table = keep(item("TT", nullptr, 5));
    declare("TT", table);
    declare("TE", item("TE", table));
  }

  // A file with access mode access whose key is its item key: the
  // RECORD KEY of an indexed file, the RELATIVE KEY when relative.
  void dynamicFile(const char* name, const char* record, const char* key, int organization, int access,
                   bool relative) {
    // This must come first, since the lookup below finds the description that file has just
    // declared under the same name.
    file(name, false, organization, record, key);
    // The cast is unchecked and holds because file declares a FileDescription under this name. A
    // later declaration reusing the name could break it.
    auto* description = static_cast<Cobol::FileDescription*>(parser->findSymbolNode(name, std::strlen(name)));
    // The reference exists only when file was given an organization of 0 or more. Calling
    // dynamicFile with -1 would leave no Select to reach here.
    Cobol::Select* select = description->select->ref;
    select->setAccessMode(static_cast<unsigned char>(access));
    // The relative flag is tested before the organization, so it decides alone when true. With
    // organization 1 and false, as for RELNK, neither branch runs and the Select stays without a
    // key.
    if (relative) {
      // The setter answers the identifier it was given, which lets the name be filled in
      // afterwards; setSelect is used in the same way in file.
      Cobol::DataIdentifier* item = select->setRelativeKey(new Cobol::DataIdentifier);
      item->setName(key);
    } else if (organization == 2) {
      // Unlike the relative key above, this key object gets no name.
      select->setRecordKey(new Cobol::FileKey);
    }
  }

  // An FD (or SD) with one record holding one item; organization -1
  // leaves it without SELECT entry. Answers the record.
  Cobol::DataRecord* file(const char* name, bool sd, int organization, const char* record,
                          const char* field) {
    // keep is applied to nodes that are handed to no parent: this description, the Select below
    // and the table TT. Nodes passed to setSelect or addRecords, or created under a parent item,
    // go without it. Follow the same split when adding declarations.
    Cobol::FileDescription* description = keep(new Cobol::FileDescription);
    description->setIsSd(sd ? 1 : 0);
    // For -1 the description keeps no select reference at all, rather than a reference that leads
    // nowhere. Code that follows description->select has to expect both situations.
    if (organization >= 0) {
      Cobol::Select* select = keep(new Cobol::Select);
      select->setOrganization(static_cast<unsigned char>(organization));
      select->setFileName(name);
      Cobol::SelectIdentifier* reference = description->setSelect(new Cobol::SelectIdentifier);
      reference->setName(name);
      // The link from the reference to the SELECT entry is set by hand, as no lookup by name takes
      // place here. Statement checks on organization and access, and dynamicFile itself, depend on
      // it.
      reference->ref = select;
    }
    // File, record and item are each declared under their own name, because statements address all
    // three: READ SEQ, WRITE SEQ-REC and KEY IS IDX-KEY. The names must therefore differ from
    // those of the other files.
    declare(name, description);
    Cobol::DataRecord* entry = item(record);
    description->addRecords(entry);
    declare(record, entry);
    // Creating the item under the record is what places it "within the file record". IDX-KEY
    // passes as a key of IDX for this reason, while SEQ-KEY is refused there.
    declare(field, item(field, entry));
    return entry;
  }
};

// The open modes are one bit each: INPUT 1, OUTPUT 2, I-O 4 and EXTEND 8. Each mode word opens a
// new OpenStatementPart that takes the files up to the next mode word, so INPUT SEQ IDX OUTPUT SRT
// gives two parts with two files and one.
TEST_F(FileStatementsTest, OpenAndClose) {
  // A message starts with its column, or with line(column) past the first line, and a W marks a
  // warning. Statements begin at column 8, so in OPEN SEQ the word SEQ stands at 13. A fifth entry
  // names the word at which the statement stops when that is not the closing period.
  const StatementCase cases[] = {
      {"OpenTwoModes", "OPEN INPUT SEQ IDX OUTPUT SRT",
       "OpenStatement\n"
       "  OpenStatementPart, mode=\\x01\n"
       "    OpenFile, noRewind=\\x00\n"
       "      FileIdentifier, name=SEQ\n"
       "    OpenFile, noRewind=\\x00\n"
       "      FileIdentifier, name=IDX\n"
       "  OpenStatementPart, mode=\\x02\n"
       "    OpenFile, noRewind=\\x00\n"
       "      FileIdentifier, name=SRT\n",
       ""},
      {"OpenWithoutFile", "OPEN INPUT",
       "OpenStatement\n"
       "  OpenStatementPart, mode=\\x01\n",
       "19:Expected file name, found '.'\n"},
      {"OpenWithoutMode", "OPEN SEQ", "OpenStatement\n", "13:Expected open mode, found 'SEQ'\n",
       "SEQ"},
      {"OpenNoRewind", "OPEN I-O SEQ WITH NO REWIND EXTEND IDX REVERSED",
       "OpenStatement\n"
       "  OpenStatementPart, mode=\\x04\n"
       "    OpenFile, noRewind=\\x01\n"
       "      FileIdentifier, name=SEQ\n"
       "  OpenStatementPart, mode=\\x08\n"
       "    OpenFile, noRewind=\\x00\n"
       "      FileIdentifier, name=IDX\n",
       "W56:OPEN REVERSED is accepted but not honoured: the file is read from its first record on\n"},
      {"OpenWithoutNo", "OPEN INPUT SEQ WITH LOCK",
       "OpenStatement\n"
       "  OpenStatementPart, mode=\\x01\n"
       "    OpenFile, noRewind=\\x00\n"
       "      FileIdentifier, name=SEQ\n",
       "28:Expected NO REWIND, found 'LOCK'\n", "LOCK"},
      {"CloseForms", "CLOSE SEQ REEL FOR REMOVAL IDX WITH LOCK\n  SRT NO REWIND NOSEL UNIT",
       "CloseStatement\n"
       "  CloseFile, what=REEL, removal=\\x01, noRewind=\\x00, lock=\\x00\n"
       "    FileIdentifier, name=SEQ\n"
       "  CloseFile, what=<null>, removal=\\x00, noRewind=\\x00, lock=\\x01\n"
       "    FileIdentifier, name=IDX\n"
       "  CloseFile, what=<null>, removal=\\x00, noRewind=\\x01, lock=\\x00\n"
       "    FileIdentifier, name=SRT\n"
       "  CloseFile, what=UNIT, removal=\\x00, noRewind=\\x00, lock=\\x00\n"
       "    FileIdentifier, name=NOSEL\n",
       "W23:CLOSE REEL or UNIT is accepted but not honoured: the file stays open where it is\n"
       "W2(10):CLOSE WITH LOCK is accepted but not honoured: the file may be opened again in this run\n"
       "W2(35):CLOSE REEL or UNIT is accepted but not honoured: the file stays open where it is\n"},
      {"CloseWithAlone", "CLOSE SEQ WITH",
       "CloseStatement\n"
       "  CloseFile, what=<null>, removal=\\x00, noRewind=\\x00, lock=\\x00\n"
       "    FileIdentifier, name=SEQ\n",
       "23:Expected LOCK or NO REWIND, found '.'\n"},
      {"CloseForWithoutRemoval", "CLOSE SEQ UNIT FOR",
       "CloseStatement\n"
       "  CloseFile, what=UNIT, removal=\\x00, noRewind=\\x00, lock=\\x00\n"
       "    FileIdentifier, name=SEQ\n",
       "W23:CLOSE REEL or UNIT is accepted but not honoured: the file stays open where it is\n"
       "27:Expected REMOVAL, found '.'\n"},
      // A word that names no file is reported as such and passed over.
      {"CloseAnItem", "CLOSE A", "CloseStatement\n", "14:A is not a file\n"},
      {"CloseNothing", "CLOSE 5", "CloseStatement\n", "14:Expected file name, found '5'\n", "5"},
  };
  // The "not honoured" warnings stand at the word after the phrase, not at the phrase itself. In
  // CloseForms REEL ends at column 21 and its warning is at 23, on FOR; LOCK ends the first line,
  // so its warning is at 2(10), on SRT.
  for (const StatementCase& c : cases) check(c);
}

// The file is not read backwards: said without -W.
TEST_F(FileStatementsTest, ReversedIsNotHonoured) {
  // The test leaves wantWarnings alone and still expects the warning. Its column is that of the
  // closing period: OPEN takes 8 to 11, INPUT 13 to 17, SEQ 19 to 21 and REVERSED 23 to 30, which
  // puts the period at 32.
  check({"Reversed", "OPEN INPUT SEQ REVERSED",
         "OpenStatement\n"
         "  OpenStatementPart, mode=\\x01\n"
         "    OpenFile, noRewind=\\x00\n"
         "      FileIdentifier, name=SEQ\n",
         "W32:OPEN REVERSED is accepted but not honoured: the file is read from its first record on\n"});
}

// A phrase that is refused still stays in the tree: PREVIOUS on SEQ is reported and yet kept as
// the kind, and a wrong key keeps its identifier. Just a name that is no file leaves its place
// empty, and the phrases after it are read all the same.
TEST_F(FileStatementsTest, Read) {
  // The KEY checks apply to the indexed IDX; on the sequential SEQ the foreign item A passes in
  // silence. An undefined key gets one message alone, without the further complaint that it lies
  // outside the record.
  const StatementCase cases[] = {
      {"ReadAllPhrases",
       "READ IDX NEXT RECORD INTO A WITH NO LOCK\n"
       "  KEY IS IDX-KEY INVALID KEY CONTINUE END-READ",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x01, lock=\\x00, "
       "kind=NEXT\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=IDX-KEY\n"
       "  InvalidKey\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"PreviousOnSequential", "READ SEQ PREVIOUS",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=PREVIOUS\n"
       "  FileIdentifier, name=SEQ\n",
       "17:The PREVIOUS clause is not allowed for this file\n"},
      {"PreviousOnIndexed", "READ IDX PREVIOUS AT END CONTINUE",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=PREVIOUS\n"
       "  FileIdentifier, name=IDX\n"
       "  AtEnd\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"PreviousWithoutSelect", "READ NOSEL PREVIOUS",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=PREVIOUS\n"
       "  FileIdentifier, name=NOSEL\n",
       ""},
      {"KeyOfAnotherFile", "READ IDX KEY SEQ-KEY",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=SEQ-KEY\n",
       "21:data-name must be within the file record\n"},
      {"KeySubscripted", "READ IDX KEY TE(1)",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=TE\n"
       "    Subscripts\n"
       "      ExpressionSubscript\n"
       "        NumericLiteral, name=1\n",
       "21:data-name can not be subscripted\n"
       "21:data-name must be within the file record\n"},
      {"KeyReferenceModified", "READ IDX KEY IDX-KEY(1:2)",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=IDX-KEY\n"
       "    SubString\n"
       "      NumericLiteral, name=1\n"
       "      NumericLiteral, name=2\n",
       "21:substring not allowed in data-name\n"},
      {"KeyUndefined", "READ IDX KEY NOPE",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=NOPE\n",
       "21:Item 'NOPE' is not defined\n"},
      {"KeyOnSequentialNotChecked", "READ SEQ KEY A",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=SEQ\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"InvalidKeyThenAtEnd", "READ SEQ INVALID KEY CONTINUE AT END CONTINUE",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=SEQ\n"
       "  InvalidKey\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       "", "AT"},
      {"WithAlone", "READ SEQ WITH",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=SEQ\n",
       "22:Expected LOCK or NO LOCK, found '.'\n"},
      {"AdvancingOnLock", "READ SEQ ADVANCING ON LOCK",
       "ReadStatement, advancingOnLock=\\x01, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  FileIdentifier, name=SEQ\n",
       ""},
      {"NoFile", "READ A",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n",
       "13:A is not a file\n"},
      // The rest of the statement is read as written.
      {"UndefinedFileWithAtEnd", "READ NOPE AT END CONTINUE END-READ",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, "
       "kind=<null>\n"
       "  AtEnd\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       "13:NOPE is not a file\n"},
  };
  // In InvalidKeyThenAtEnd the READ is complete after its INVALID KEY phrase. The AT that follows
  // is left unread as the next word, and the statement itself reports nothing.
  for (const StatementCase& c : cases) check(c);
}

// A READ without NEXT of a file in dynamic access that would read by
// key, written with AT END or NOT AT END, is a READ NEXT, and under -W
// it is warned of at READ. Without those phrases, with KEY IS or
// another direction, or where the READ reads the next record anyway,
// nothing changes.
TEST_F(FileStatementsTest, ReadWithAtEndInDynamicAccessReadsNext) {
  // This prefix ends before the kind, the one attribute these cases are about. IntoWithNoLock
  // writes its line out in full because its noLock flag is set.
  const std::string head = "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x00, lock=\\x00, ";
  // AT END and NOT AT END written alone print the same tree, an AtEnd with one
  // ImperativeStatement. In RelativeNotAtEnd the wording of the warning is therefore what tells
  // the two apart.
  const std::string atEnd =
      "  AtEnd\n"
      "    ImperativeStatement\n"
      "      ContinueStatement\n";
  // The shared tail of the warning; each case supplies the file name and the phrase that was
  // written, AT END or NOT AT END.
  const std::string warning = " reads the next record\n";
  // The first row is used again after the loop and must remain one that expects a warning. The
  // rows expecting kind=NEXT and a warning come first; the later ones each change one condition,
  // and NextWritten shows that a NEXT the program wrote itself draws no warning.
  const StatementCase cases[] = {
      {"IndexedAtEnd", "READ DYN AT END CONTINUE",
       head + "kind=NEXT\n  FileIdentifier, name=DYN\n" + atEnd,
       "W8:NEXT is missing: this READ of the dynamic access file DYN with AT END" + warning},
      {"RelativeNotAtEnd", "READ REL RECORD NOT AT END CONTINUE END-READ",
       head + "kind=NEXT\n  FileIdentifier, name=REL\n  AtEnd\n    ImperativeStatement\n"
              "      ContinueStatement\n",
       "W8:NEXT is missing: this READ of the dynamic access file REL with NOT AT END" + warning},
      {"IntoWithNoLock", "READ DYN INTO A WITH NO LOCK AT END CONTINUE",
       "ReadStatement, advancingOnLock=\\x00, ignoringLock=\\x00, noLock=\\x01, lock=\\x00, "
       "kind=NEXT\n  FileIdentifier, name=DYN\n  DataIdentifier, name=A\n" + atEnd,
       "W8:NEXT is missing: this READ of the dynamic access file DYN with AT END" + warning},
      {"WithoutAtEndByKey", "READ DYN", head + "kind=<null>\n  FileIdentifier, name=DYN\n", ""},
      {"InvalidKeyByKey", "READ DYN INVALID KEY CONTINUE",
       head + "kind=<null>\n  FileIdentifier, name=DYN\n  InvalidKey\n    ImperativeStatement\n"
              "      ContinueStatement\n",
       ""},
      {"KeyIsByKey", "READ DYN KEY IS DYN-KEY AT END CONTINUE",
       head + "kind=<null>\n  FileIdentifier, name=DYN\n  DataIdentifier, name=DYN-KEY\n" + atEnd, ""},
      {"NextWritten", "READ DYN NEXT AT END CONTINUE", head + "kind=NEXT\n  FileIdentifier, name=DYN\n" + atEnd,
       ""},
      {"PreviousWritten", "READ DYN PREVIOUS AT END CONTINUE",
       head + "kind=PREVIOUS\n  FileIdentifier, name=DYN\n" + atEnd, ""},
      // Read sequentially already: relative without RELATIVE KEY, and a
      // file in sequential access.
      {"RelativeWithoutKey", "READ RELNK AT END CONTINUE",
       head + "kind=<null>\n  FileIdentifier, name=RELNK\n" + atEnd, ""},
      {"SequentialAccess", "READ IDX AT END CONTINUE", head + "kind=<null>\n  FileIdentifier, name=IDX\n" + atEnd,
       ""},
      // Random access knows no next record: the READ stays by key.
      {"RandomAccess", "READ RAN AT END CONTINUE", head + "kind=<null>\n  FileIdentifier, name=RAN\n" + atEnd,
       ""},
      // INVALID KEY and AT END cannot be written together.
      {"InvalidKeyThenAtEnd", "READ DYN INVALID KEY CONTINUE AT END CONTINUE",
       head + "kind=<null>\n  FileIdentifier, name=DYN\n  InvalidKey\n    ImperativeStatement\n"
              "      ContinueStatement\n",
       "", "AT"},
  };
  // The flag outlives a single check, so its value is saved here and put back at the end.
  // Otherwise the tests that run afterwards would see a changed setting.
  const bool saved = wantWarnings;
  wantWarnings = true;
  for (const StatementCase& c : cases) check(c);
  // With the flag off, the first case is run once more. The copy keeps the expected tree with
  // kind=NEXT and clears the messages alone, which shows that the flag governs the warning and not
  // how the READ is understood.
  wantWarnings = false;
  StatementCase quiet = cases[0];
  quiet.messages = "";
  check(quiet);
  wantWarnings = saved;
}

// The tree tells the two ways of naming the output apart: WRITE SEQ-REC starts with a
// DataIdentifier, WRITE FILE SEQ with a FileIdentifier. The FROM operand follows as a sibling
// without a label, so its position alone identifies it.
TEST_F(FileStatementsTest, WriteAndRewrite) {
  // After AFTER or BEFORE a feature name is accepted only if it stands for a page skip. BADF
  // passes, while ENVV is reported at its own column 28 and still stays under Advancing.
  const StatementCase cases[] = {
      {"AfterAdvancingLines", "WRITE SEQ-REC AFTER ADVANCING 2 LINES",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=SEQ-REC\n"
       "  Advancing, after=\\x01, page=\\x00\n"
       "    NumericLiteral, name=2\n",
       ""},
      {"BeforePage", "WRITE SEQ-REC BEFORE PAGE",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=SEQ-REC\n"
       "  Advancing, after=\\x00, page=\\x01\n",
       ""},
      {"ChannelFeature", "WRITE SEQ-REC AFTER BADF",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=SEQ-REC\n"
       "  Advancing, after=\\x01, page=\\x00\n"
       "    FeatureIdentifier, name=BADF\n",
       ""},
      {"OtherFeature", "WRITE SEQ-REC AFTER ENVV",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=SEQ-REC\n"
       "  Advancing, after=\\x01, page=\\x00\n"
       "    FeatureIdentifier, name=ENVV\n",
       "28:Expected page skip feature name\n"},
      {"NoAdvancingOption", "WRITE SEQ-REC AFTER",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=SEQ-REC\n"
       "  Advancing, after=\\x01, page=\\x00\n",
       "28:Expected advancing option, found '.'\n"},
      {"FileFromLiteral", "WRITE FILE SEQ FROM 'X' AT EOP CONTINUE",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  FileIdentifier, name=SEQ\n"
       "  AlphanumericLiteral, name=X\n"
       "  AtEop\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"InvalidKey",
       "WRITE IDX-REC FROM A INVALID KEY CONTINUE\n  NOT INVALID KEY CONTINUE END-WRITE",
       "WriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=IDX-REC\n"
       "  DataIdentifier, name=A\n"
       "  InvalidKey\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"NoRecord", "WRITE", "WriteStatement, noLock=\\x00, lock=\\x00\n",
       "14:Expected record name, found '.'\n"},
      {"Rewrite", "REWRITE IDX-REC FROM A WITH LOCK INVALID KEY CONTINUE\n  END-REWRITE",
       "RewriteStatement, noLock=\\x00, lock=\\x01\n"
       "  DataIdentifier, name=IDX-REC\n"
       "  DataIdentifier, name=A\n"
       "  InvalidKey\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       "W41:WITH LOCK is accepted but not honoured: records are never locked\n"},
      {"RewriteNoLockWithoutLock", "REWRITE IDX-REC NO",
       "RewriteStatement, noLock=\\x00, lock=\\x00\n"
       "  DataIdentifier, name=IDX-REC\n",
       "27:Missing 'LOCK'\n"},
  };
  // INVALID KEY and NOT INVALID KEY share one InvalidKey node, with the two imperative statements
  // in that order. In REWRITE a NO without LOCK leaves noLock at 0, so the flag is set by the
  // complete phrase alone.
  for (const StatementCase& c : cases) check(c);
}

// START stores the operator after NOT has been applied: NOT < becomes >= and is valid, whereas NOT
// = becomes <> and is refused. The message for the latter stands at column 22, on NOT, where the
// operator begins.
TEST_F(FileStatementsTest, DeleteStartUnlock) {
  // A missing operator does not end the START: op stays null and IDX-KEY is still read as the key.
  // The key must lie in the file's record just as for READ, so SEQ-KEY is refused for IDX.
  const StatementCase cases[] = {
      {"Delete", "DELETE IDX RECORD INVALID KEY CONTINUE END-DELETE",
       "DeleteStatement\n"
       "  FileIdentifier, name=IDX\n"
       "  InvalidKey\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"DeleteNoFile", "DELETE A", "DeleteStatement\n", "15:A is not a file\n"},
      {"StartKey", "START IDX KEY IS >= IDX-KEY WITH LENGTH 2\n  INVALID KEY CONTINUE END-START",
       "StartStatement, where=KEY, op=>=\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=IDX-KEY\n"
       "  NumericLiteral, name=2\n"
       "  InvalidKey\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"StartNotEqual", "START IDX KEY NOT = IDX-KEY",
       "StartStatement, where=KEY, op=<>\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=IDX-KEY\n",
       "22:Invalid relational operator for START statement\n"},
      {"StartNotLess", "START IDX KEY NOT < IDX-KEY",
       "StartStatement, where=KEY, op=>=\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=IDX-KEY\n",
       ""},
      {"StartWithoutLength", "START IDX FIRST = IDX-KEY WITH",
       "StartStatement, where=FIRST, op==\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=IDX-KEY\n",
       "39:Expected LENGTH, found '.'\n"},
      {"StartKeyOfAnotherFile", "START IDX KEY = SEQ-KEY",
       "StartStatement, where=KEY, op==\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=SEQ-KEY\n",
       "24:data-name must be within the file record\n"},
      {"StartNoOperator", "START IDX KEY IDX-KEY",
       "StartStatement, where=KEY, op=<null>\n"
       "  FileIdentifier, name=IDX\n"
       "  DataIdentifier, name=IDX-KEY\n",
       "22:Expected relational operator, found 'IDX-KEY'\n"},
      {"UnlockIsNoVerb", "UNLOCK SEQ", "UnimplementedVerb, verb=UNLOCK\n", "8:unknown statement 'UNLOCK'\n"},
      {"Unlock", "UNLOCK SEQ RECORDS",
       "UnlockStatement\n"
       "  FileIdentifier, name=SEQ\n",
       "", ".", dialect2002},
  };
  // UNLOCK is a verb in dialect2002 alone. Its case has to spell out the default stop word "." to
  // reach the dialect entry behind it; without that dialect the same verb becomes an
  // UnimplementedVerb.
  for (const StatementCase& c : cases) check(c);
}

// What follows SORT selects the node: a file gives SortFile, a data item or an undefined name
// gives SortTable, and anything else, such as 5, a plain SortStatement. An FD in place of an SD is
// reported but is still read in full as a SortFile.
TEST_F(FileStatementsTest, Sort) {
  // USING and GIVING files are printed as siblings without labels, so order alone separates them:
  // SEQ, IDX, SEQ stands for two inputs and one output. The input and output procedures likewise
  // appear as two CodeRange nodes in that order.
  const StatementCase cases[] = {
      {"FileWithUsingAndGiving",
       "SORT SRT ON ASCENDING KEY SK1 DESCENDING SK2\n"
       "  WITH DUPLICATES IN ORDER COLLATING SEQUENCE IS ALPHA\n"
       "  USING SEQ IDX GIVING SEQ",
       "SortFile, duplicatesInOrder=\\x01\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n"
       "  SortKey, descending=\\x01\n"
       "    DataIdentifier, name=SK2\n"
       "  CollatingSequence, alphanumericAlphabet=ALPHA, nationalAlphabet=<null>\n"
       "  FileIdentifier, name=SEQ\n"
       "  FileIdentifier, name=IDX\n"
       "  FileIdentifier, name=SEQ\n",
       "W3(10):COLLATING SEQUENCE is accepted but not honoured: records are ordered by the native character order\n"},
      {"Procedures",
       "SORT SRT ASCENDING SK1 INPUT PROCEDURE IS P1 THRU P2\n"
       "  OUTPUT PROCEDURE P3",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P1, qualifier=<null>\n"
       "    CodeIdentifier, name=P2, qualifier=<null>\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P3, qualifier=<null>\n",
       ""},
      {"OnAnFd", "SORT SEQ ASCENDING SEQ-KEY USING IDX GIVING IDX",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SEQ\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SEQ-KEY\n"
       "  FileIdentifier, name=IDX\n"
       "  FileIdentifier, name=IDX\n",
       "13:SORT statement is only allowed on a Sort-Merge file\n"},
      // A table SORT ends after its collating sequence.
      {"Table", "SORT TT ON DESCENDING KEY TE USING SEQ",
       "SortTable, duplicatesInOrder=\\x00\n"
       "  DataIdentifier, name=TT\n"
       "  SortKey, descending=\\x01\n"
       "    DataIdentifier, name=TE\n",
       "", "USING"},
      {"KeyOutsideTheFile", "SORT SRT ASCENDING A USING SEQ GIVING SEQ",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  FileIdentifier, name=SEQ\n"
       "  FileIdentifier, name=SEQ\n",
       "27:Invalid key reference\n"},
      {"UndefinedName", "SORT NOPE ASCENDING A",
       "SortTable, duplicatesInOrder=\\x00\n"
       "  DataIdentifier, name=NOPE\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=A\n",
       "13:Item 'NOPE' is not defined\n"},
      {"NothingToSort", "SORT 5", "SortStatement, duplicatesInOrder=\\x00\n",
       "13:Expected table or file name, found '5'\n", "5"},
      {"OnWithoutDirection", "SORT SRT ON USING SEQ GIVING SEQ",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SRT\n"
       "  FileIdentifier, name=SEQ\n"
       "  FileIdentifier, name=SEQ\n",
       "20:Expected ASCENDING or DESCENDING, found 'USING'\n"},
      {"WithoutDuplicates", "SORT SRT ASCENDING SK1 WITH USING SEQ GIVING SEQ",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n"
       "  FileIdentifier, name=SEQ\n"
       "  FileIdentifier, name=SEQ\n",
       "36:Expected DUPLICATES, found 'USING'\n"},
      {"NeitherInputNorOutput", "SORT SRT ASCENDING SK1",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n",
       "31:Expected INPUT PROCEDURE or USING, found '.'\n"},
      {"InputWithoutProcedure", "SORT SRT ASCENDING SK1 INPUT P1",
       "SortFile, duplicatesInOrder=\\x00\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n",
       "37:Missing 'PROCEDURE'\n"},
  };
  // A mistake in one phrase does not spoil the rest: after ON without a direction, or WITH without
  // DUPLICATES, USING and GIVING are still read. When the input phrase itself is missing, that is
  // the one message, and the missing output is not reported as well.
  for (const StatementCase& c : cases) check(c);
}

// MERGE shares the shape of the SORT trees, with keys, then inputs, then outputs, but has no input
// procedure: its message for a missing output follows directly after the USING files. Like SORT it
// insists on an SD and keeps the complete tree when given an FD.
TEST_F(FileStatementsTest, MergeReleaseReturn) {
  const StatementCase cases[] = {
      {"MergeGiving", "MERGE SRT ASCENDING SK1 USING SEQ IDX GIVING SEQ",
       "MergeStatement\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n"
       "  FileIdentifier, name=SEQ\n"
       "  FileIdentifier, name=IDX\n"
       "  FileIdentifier, name=SEQ\n",
       ""},
      {"MergeOnAnFd", "MERGE SEQ ASCENDING SEQ-KEY USING IDX\n  OUTPUT PROCEDURE P1",
       "MergeStatement\n"
       "  FileIdentifier, name=SEQ\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SEQ-KEY\n"
       "  FileIdentifier, name=IDX\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P1, qualifier=<null>\n",
       "14:MERGE statement is only allowed on a Sort-Merge file\n"},
      {"MergeNoFile", "MERGE 5", "MergeStatement\n", "14:Expected file ientifier, found '5'\n",
       "5"},
      {"MergeNoOutput", "MERGE SRT ASCENDING SK1 USING SEQ",
       "MergeStatement\n"
       "  FileIdentifier, name=SRT\n"
       "  SortKey, descending=\\x00\n"
       "    DataIdentifier, name=SK1\n"
       "  FileIdentifier, name=SEQ\n",
       "42:Expected GIVING or OUTPUT PROCEDURE, found '.'\n"},
      {"Release", "RELEASE SRT-REC FROM A",
       "ReleaseStatement\n"
       "  DataIdentifier, name=SRT-REC\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"ReleaseNothing", "RELEASE", "ReleaseStatement\n", "16:Expected record name, found '.'\n"},
      {"Return", "RETURN SRT RECORD INTO A AT END CONTINUE END-RETURN",
       "ReturnStatement\n"
       "  FileIdentifier, name=SRT\n"
       "  DataIdentifier, name=A\n"
       "  AtEnd\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"ReturnNotAtEndAlone", "RETURN SRT NOT AT END CONTINUE",
       "ReturnStatement\n"
       "  FileIdentifier, name=SRT\n"
       "  AtEnd\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       "39:Expected AT END, found '.'\n"},
      {"ReturnWithoutAtEnd", "RETURN SRT",
       "ReturnStatement\n"
       "  FileIdentifier, name=SRT\n",
       "19:Expected AT END, found '.'\n"},
  };
  // RETURN requires AT END, and NOT AT END does not stand in for it. ReturnNotAtEndAlone reports
  // the lack at column 39, after the whole NOT AT END phrase has been read, and the AtEnd node
  // remains in the tree.
  for (const StatementCase& c : cases) check(c);
}

}  // namespace
