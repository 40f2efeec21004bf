// SORT and MERGE from source to run: the work file's creation, keys,
// inputs and outputs in the generated code, and sorted files that keep
// every record.

#include "filestatement_fixture.h"

namespace {

using SortStatementTest = FileStatementTest;

// The first six entries are three files of two lines each, then come the two work files. A later
// test picks entries 0 to 6 by index, so their order must stay. WORK-FILE is named by a literal
// and WORK-2 by an item, which gives two forms of the constructor call.
const std::vector<std::string> sortControl = {
    "SELECT IN-FILE ASSIGN TO \"in.txt\"", "    ORGANIZATION LINE SEQUENTIAL.",
    "SELECT IN-2 ASSIGN TO \"in2.txt\"",    "    ORGANIZATION LINE SEQUENTIAL.",
    "SELECT OUT-FILE ASSIGN TO \"out.txt\"", "    ORGANIZATION LINE SEQUENTIAL.",
    "SELECT WORK-FILE ASSIGN TO \"work\".",  "SELECT WORK-2 ASSIGN USING WORK-NAME.",
};
// The first twelve lines end with the record of WORK-FILE, and a later test copies just those.
// NAME-KEY is at offset 0, and NUMBER-KEY at 5 after four characters and a filler. In WORK-2-REC
// the packed key takes 3 bytes, as five digits and a sign are six half bytes, so the binary keys
// of 2 bytes each start at 3 and 5. Both records are 12 bytes long.
const std::vector<std::string> sortFiles = {
    "FD IN-FILE.",
    "01 IN-REC PIC X(12).",
    "FD IN-2.",
    "01 IN-2-REC PIC X(12).",
    "FD OUT-FILE.",
    "01 OUT-REC PIC X(12).",
    "SD WORK-FILE.",
    "01 WORK-REC.",
    "   05 NAME-KEY PIC X(4).",
    "   05 FILLER PIC X.",
    "   05 NUMBER-KEY PIC 9(3).",
    "   05 FILLER PIC X(4).",
    "SD WORK-2 RECORD IS VARYING IN SIZE FROM 1 TO 12",
    "        DEPENDING ON LEN.",
    "01 WORK-2-REC.",
    "   05 PACKED-KEY PIC S9(5) COMP-3.",
    "   05 BINARY-KEY PIC S9(4) COMP.",
    "   05 UNSIGNED-KEY PIC 9(4) COMP.",
    "   05 FILLER PIC X(5).",
};
// An entry of the table is 3 + 2 = 5 bytes, the record size of the table sort. N says how many
// entries are in use and LEN holds the record length of WORK-2.
const std::vector<std::string> sortStorage = {
    "01 WORK-NAME PIC X(10).",
    "01 LEN PIC 99.",
    "01 N PIC 99.",
    "01 TBL.",
    "   05 ENTRY-ITEM OCCURS 1 TO 10 DEPENDING ON N.",
    "      10 ENTRY-KEY PIC X(3).",
    "      10 ENTRY-VALUE PIC 9(2).",
};

TEST_F(SortStatementTest, SortAndMergeFeedAndEmptyTheWorkFile) {
  // Four statements cover a file sort with USING and GIVING, one with input and output procedures,
  // a merge and a table sort. The paragraphs after STOP RUN are reached only through the
  // procedures of the second SORT. The last argument, false, selects the sections dispatcher for
  // performing them.
  const Translation t = translate(
      program(sortControl, sortFiles, sortStorage,
              {"P1.", "    SORT WORK-FILE ON ASCENDING KEY NAME-KEY",
               "        DESCENDING KEY NUMBER-KEY WITH DUPLICATES IN ORDER",
               "        USING IN-FILE GIVING OUT-FILE.",
               "    SORT WORK-2 ON DESCENDING KEY PACKED-KEY",
               "        ASCENDING BINARY-KEY UNSIGNED-KEY",
               "        INPUT PROCEDURE IS P-IN",
               "        OUTPUT PROCEDURE IS P-OUT THRU P-END.",
               "    MERGE WORK-FILE ON ASCENDING KEY NAME-KEY",
               "        USING IN-FILE IN-2 GIVING OUT-FILE.",
               "    SORT ENTRY-ITEM ON ASCENDING KEY ENTRY-KEY",
               "        DESCENDING ENTRY-VALUE.", "    STOP RUN.", "P-IN.",
               "    RELEASE WORK-2-REC.", "P-OUT.", "    RETURN WORK-2 AT END STOP 'END'.", "P-END.", "    EXIT."}),
      false);
  // Without a translation the search for fragments below would only add noise, so the test ends
  // here.
  ASSERT_EQ(t.status, 0) << t.messages;
  // The arguments of addKey begin with offset and length, and descending keys end with true. A
  // direction holds for the keys after it, so BINARY-KEY and UNSIGNED-KEY both ascend. DUPLICATES
  // IN ORDER shows as sort (true), where the second SORT has plain sort (). A procedure without
  // THRU is a range from a paragraph to itself. The table's count is limited to 10, the maximum of
  // its OCCURS clause, so a larger N cannot lead past its end.
  expectInOrder(t.code, {"_WORK_FILE = new SortMergeFile (\"work\", 12, SortMergeFile::fixedRecords);",
                         "_WORK_FILE->addKey (0, 4, keyChar, 0x0);",
                         "_WORK_FILE->addKey (5, 3, keyZoned, 0x3000000, true);",
                         "_IN_FILE.open (_IN_FILE_select, CobolFile::openInput",
                         // Each file with the size and form of its records.
                         "_WORK_FILE->addFile (&_IN_FILE, 12, SortMergeFile::fixedRecords);",
                         "_WORK_FILE->sort (true);",
                         "_IN_FILE.close (CobolFile::closeNormal);",
                         "_IN_FILE.stopUnlessHandled (_IN_FILE_select, \"SORT USING\");",
                         "if (_WORK_FILE->inputFailed (&_IN_FILE)) {",
                         "_IN_FILE.stopUnlessHandled (_IN_FILE_select, \"SORT USING\");",
                         "_OUT_FILE.open (_OUT_FILE_select, CobolFile::openOutput",
                         // Without FILE STATUS or USE procedure a failed
                         // WRITE of a record ends the run.
                         "_WORK_FILE->getResult (&_OUT_FILE, 12, SortMergeFile::fixedRecords, &_OUT_FILE_select, \"SORT GIVING\");",
                         "_OUT_FILE.close (CobolFile::closeNormal);",
                         "_OUT_FILE.stopUnlessHandled (_OUT_FILE_select, \"SORT GIVING\");",
                         // The first failure of the GIVING file again, where the
                         // CLOSE would hide it.
                         "if (_WORK_FILE->outputFailed (&_OUT_FILE)) {",
                         "_OUT_FILE.stopUnlessHandled (_OUT_FILE_select, \"SORT GIVING\");",
                         "delete _WORK_FILE;",
                         "_WORK_FILE = 0;",
                         // ASSIGN USING names the work file by the item's text.
                         "_WORK_2 = new SortMergeFile ((char *)_WORK_NAME_v_",
                         ", 10, 12, SortMergeFile::varyingRecords);",
                         "_WORK_2->addKey (0, 3, keyPacked, 0x5000002, true);",
                         "_WORK_2->addKey (3, 2, keySignedBinary, 0x4000002);",
                         "_WORK_2->addKey (5, 2, keyUnsignedBinary, 0x4000000);",
                         "sections (_l_p_P_IN, _l_p_P_IN);",
                         "_WORK_2->sort ();",
                         "sections (_l_p_P_OUT, _l_p_P_END);",
                         "delete _WORK_2;",
                         // MERGE closes its inputs before the output.
                         "_WORK_FILE->addFile (&_IN_FILE, 12, SortMergeFile::fixedRecords);",
                         "_WORK_FILE->addFile (&_IN_2, 12, SortMergeFile::fixedRecords);",
                         "_WORK_FILE->merge ();",
                         "_IN_FILE.close (CobolFile::closeNormal);",
                         "_IN_2.close (CobolFile::closeNormal);",
                         "_WORK_FILE->getResult (&_OUT_FILE, 12, SortMergeFile::fixedRecords, &_OUT_FILE_select, \"MERGE GIVING\");",
                         // A table sort of the entries in use only.
                         "SortMergeFile *_file = new SortMergeFile (\"_file\", 5);",
                         "_file->addKey (0, 3, keyChar, 0x0);",
                         "_file->addKey (3, 2, keyZoned, 0x2000000, true);",
                         "long long _count = ",
                         "if (_count > 10) _count = 10;",
                         "_file->write (CobolFile::writeNormal, _ENTRY_ITEM_v_",
                         "(_s_0), 5);",
                         "_file->sort ();",
                         "_file->read (CobolFile::readNormal, _ENTRY_ITEM_v_",
                         "delete _file;",
                         // RELEASE by the record's length; RETURN sets it.
                         "_WORK_2->write (CobolFile::writeNormal, _WORK_2_REC_v_",
                         "_WORK_2->read (CobolFile::readNormal, _WORK_2_f, 12);",
                         "if (CobolFile::getException () == 0) {",
                         "_WORK_2->getLastRecordSize ());",
                         "if (CobolFile::getException () & CobolFile::atEnd) {"});
  const RunOutcome built = buildAndRun();
  // Only the build is checked, as this test writes no input files. The records themselves are
  // checked by the next test.
  EXPECT_EQ(built.build, "");
}

// Equal keys keep their input order; every record comes out.
TEST_F(SortStatementTest, SortAndMergeGiveEveryRecordInKeyOrder) {
  // The same program runs with both ways of performing paragraphs, and the files must come out
  // alike.
  for (bool performCalls : {true, false}) {
    SCOPED_TRACE(performCalls ? "perform calls" : "sections");
    // The lines are 12 characters long like IN-REC. Two records share the key AAAA 100 and differ
    // only in their last word, which shows whether equal keys keep their order.
    dir.write("in.txt", "BBBB 200 one\nAAAA 100 two\nBBBB 300 thr\nAAAA 100 fou\nCCCC 050 fiv\n");
    // MERGE expects inputs that are already in key order, so these lines ascend by name. Their
    // numbers do not matter, as the merge has NAME-KEY as its only key.
    dir.write("in2.txt", "AAAA 900 six\nBBBB 001 sev\nDDDD 000 eig\n");
    // Leaves out WORK-2, which has no SELECT in this program and depends on LEN, an item missing
    // from the empty storage.
    std::vector<std::string> files(sortFiles.begin(), sortFiles.begin() + 12);
    files.insert(files.end(), {"FD MERGED.", "01 MERGED-REC PIC X(12)."});
    // OUT-FILE is the output of the sort and then an input of the merge, so the merge also reads
    // back what the sort wrote.
    const Translation t = translate(
        program({sortControl[0], sortControl[1], sortControl[2], sortControl[3], sortControl[4], sortControl[5],
                 sortControl[6], "SELECT MERGED ASSIGN TO \"merged.txt\"", "    ORGANIZATION LINE SEQUENTIAL."},
                files, {},
                {"P1.", "    SORT WORK-FILE ON ASCENDING KEY NAME-KEY",
                 "        DESCENDING KEY NUMBER-KEY", "        USING IN-FILE GIVING OUT-FILE.",
                 "    MERGE WORK-FILE ON ASCENDING KEY NAME-KEY",
                 "        USING OUT-FILE IN-2 GIVING MERGED.", "    STOP RUN."})
        ,
        performCalls);
    ASSERT_EQ(t.status, 0) << t.messages;
    const RunOutcome run = buildAndRun();
    // Without a program that builds there are no output files to compare.
    ASSERT_EQ(run.build, "");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
    // BBBB 300 comes before BBBB 200 because NUMBER-KEY descends, and "two" stays before "fou"
    // although the SORT has no DUPLICATES phrase. The merged file below holds all eight records,
    // five from here and three from in2.txt.
    EXPECT_EQ(dir.read("out.txt"), "AAAA 100 two\nAAAA 100 fou\nBBBB 300 thr\nBBBB 200 one\nCCCC 050 fiv\n");
    // The merge takes equal keys from the first input first.
    EXPECT_EQ(dir.read("merged.txt"),
              "AAAA 100 two\nAAAA 100 fou\nAAAA 900 six\nBBBB 300 thr\nBBBB 200 one\nBBBB 001 sev\n"
              "CCCC 050 fiv\nDDDD 000 eig\n");
  }
}

}  // namespace

namespace {

// RELEASE keeps each record's length; RETURN gives it to the DEPENDING
// ON item and leaves the INTO item alone at the end. The procedures run
// through the sections dispatcher.
TEST_F(SortStatementTest, ReturnGivesEachRecordItsLength) {
  // The records are released in the order CC, AA with the lengths 3 and 8, so sorting swaps them
  // and LEN has to change with each RETURN. Only the first three characters of the short record
  // are displayed, since what follows them is not part of it.
  const Translation t = translate(
      program({"SELECT WORK-2 ASSIGN TO \"work2\"."},
              {"SD WORK-2 RECORD IS VARYING IN SIZE FROM 1 TO 8", "        DEPENDING ON LEN.", "01 WORK-2-REC.",
               "   05 W-KEY PIC X(2).", "   05 FILLER PIC X(6)."},
              {"01 LEN PIC 9.", "01 WS PIC X(8)."},
              {"P1.", "    SORT WORK-2 ON ASCENDING KEY W-KEY", "        INPUT PROCEDURE IS P-IN",
               "        OUTPUT PROCEDURE IS P-OUT.", "    STOP RUN.", "P-IN.", "    MOVE 'CCxxxxxx' TO WORK-2-REC.",
               "    MOVE 3 TO LEN.", "    RELEASE WORK-2-REC.", "    MOVE 'AAyyyyyy' TO WORK-2-REC.",
               "    MOVE 8 TO LEN.", "    RELEASE WORK-2-REC.", "P-OUT.", "    MOVE 'UNTOUCHD' TO WS.",
               "    RETURN WORK-2 INTO WS AT END DISPLAY 'EARLY'.", "    DISPLAY LEN ' ' WS.",
               "    RETURN WORK-2 AT END DISPLAY 'EARLY'.", "    DISPLAY LEN ' ' WORK-2-REC(1:3).",
               "    MOVE 'KEPT' TO WS.", "    RETURN WORK-2 INTO WS AT END DISPLAY 'AT END'.",
               "    DISPLAY LEN ' ' WS."}),
      false);
  ASSERT_EQ(t.status, 0) << t.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  // The first RETURN gives AA with LEN 8 and replaces UNTOUCHD, the second gives CC with LEN 3.
  // The third finds no record: LEN is still 3, and WS still holds KEPT, padded to eight
  // characters. EARLY must not appear, as it would mean a record was lost.
  EXPECT_EQ(run.out, "8 AAyyyyyy\n3 CCx\nAT END\n3 KEPT    \n");
  EXPECT_EQ(run.status, 0);
}

}  // namespace
