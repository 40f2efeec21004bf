// The file statements from source to run: zarvoc translates whole
// programs with files, the generated code is checked for the calls and
// tests each statement needs, g++ builds it without warnings, and the
// built programs take their AT END, INVALID KEY and USE paths.

#include "filestatement_fixture.h"

namespace {

// Files of every organisation and the statements on them.
const std::vector<std::string> allControl = {
    "SELECT IDX ASSIGN TO \"idx.dat\"",
    "    ORGANIZATION IS INDEXED ACCESS DYNAMIC",
    "    RECORD KEY IS K1",
    "    ALTERNATE RECORD KEY IS K2 WITH DUPLICATES",
    "    ALTERNATE RECORD KEY IS K3",
    "    FILE STATUS IS FS.",
    "SELECT REL ASSIGN TO \"rel.dat\"",
    "    ORGANIZATION IS RELATIVE ACCESS RANDOM",
    "    RELATIVE KEY IS RK FILE STATUS IS FS.",
    "SELECT RSEQ ASSIGN TO \"rel.dat\"",
    "    ORGANIZATION IS RELATIVE RELATIVE KEY IS RK2.",
    "SELECT PRT-FILE ASSIGN USING PRT-NAME",
    "    ORGANIZATION IS LINE SEQUENTIAL.",
    "SELECT VAR ASSIGN TO \"var.dat\".",
};
const std::vector<std::string> allFiles = {
    "FD IDX.",
    "01 IDX-REC.",
    "   05 K1 PIC X(10).",
    "   05 K2 PIC S9(5) COMP-3.",
    "   05 K3 PIC 9(4) COMP.",
    "FD REL.",
    "01 REL-REC PIC X(8).",
    "FD RSEQ.",
    "01 RSEQ-REC PIC X(8).",
    "FD PRT-FILE LINAGE IS 60 LINES WITH FOOTING AT 55.",
    "01 PRT-REC PIC X(20).",
    "FD VAR RECORD IS VARYING IN SIZE FROM 1 TO 30",
    "        DEPENDING ON LEN.",
    "01 VAR-REC PIC X(30).",
};
const std::vector<std::string> allStorage = {
    "01 FS PIC XX.", "01 RK PIC 9(4).", "01 RK2 PIC 99.", "01 LEN PIC 9(4) COMP.", "01 PRT-NAME PIC X(20).",
};

TEST_F(FileStatementTest, StatementsCallTheFileObjectsWithTheirArguments) {
  const Translation t = translate(program(allControl, allFiles, allStorage,
                                          {"P1.",
                                           "    OPEN I-O IDX REL INPUT RSEQ OUTPUT PRT-FILE.",
                                           "    OPEN EXTEND VAR.",
                                           "    READ IDX NEXT.",
                                           "    READ IDX PREVIOUS WITH LOCK.",
                                           "    READ IDX.",
                                           "    READ IDX KEY IS K2.",
                                           "    WRITE IDX-REC.",
                                           "    REWRITE IDX-REC.",
                                           "    DELETE IDX.",
                                           "    START IDX KEY >= K2 WITH LENGTH 3.",
                                           "    START IDX.",
                                           "    START IDX FIRST = K1.",
                                           "    START IDX LAST = K2.",
                                           "    READ REL.",
                                           "    WRITE REL-REC.",
                                           "    DELETE REL.",
                                           "    START REL KEY > RK.",
                                           "    READ RSEQ.",
                                           "    DELETE RSEQ.",
                                           "    WRITE PRT-REC AFTER ADVANCING 2 LINES.",
                                           "    WRITE PRT-REC BEFORE ADVANCING PAGE.",
                                           "    WRITE VAR-REC.",
                                           "    READ VAR.",
                                           "    CLOSE IDX WITH LOCK REL WITH NO REWIND RSEQ REEL.",
                                           "    CLOSE PRT-FILE VAR.",
                                           "    STOP RUN."}));
  ASSERT_EQ(t.status, 0) << t.messages;
  expectInOrder(t.code, {
                            // OPEN: the key table for an indexed file, no abort bit with FILE STATUS.
                            "_IDX.open (_IDX_select, CobolFile::openIO, CobolFile::sharingAll, &_IDX_keys);",
                            "CobolFile::getIoStatus (_FS_v_",
                            "_REL.open (_REL_select, CobolFile::openIO, CobolFile::sharingAll);",
                            "_RSEQ.open (_RSEQ_select, CobolFile::openInput | CobolFile::openAbortOnError, "
                            "CobolFile::sharingAll);",
                            "_PRT_FILE_select.setName (_PRT_NAME_v_",
                            "_PRT_FILE.open (_PRT_FILE_select, CobolFile::openOutput | CobolFile::openAbortOnError",
                            "_PRT_FILE.setLinage (60, 55, 0, 0);",
                            "_VAR.open (_VAR_select, CobolFile::openExtend | CobolFile::openAbortOnError",
                            // READ: by argument count.
                            "_IDX.read (CobolFile::readNormal, _IDX_f, 15);",
                            "_IDX.read (CobolFile::readPrevious | CobolFile::readLock, _IDX_f, 15);",
                            "_IDX.read (CobolFile::readNormal, _IDX_f, 15, 0, 10);",
                            "_IDX.read (CobolFile::readNormal, _IDX_f, 15, 10, 3);",
                            "_IDX.write (CobolFile::writeNormal, _IDX_REC_v_1, 15);",
                            "_IDX.rewrite (CobolFile::writeNormal, _IDX_REC_v_1, 15, 0, 10);",
                            "_IDX.remove (_IDX_f, 15, 0, 10);",
                            "_IDX.start (_IDX_f, 15, CobolFile::isGreaterEqual, 10, 3);",
                            "_IDX.start (_IDX_f, 15, CobolFile::isEqual, 0, 10);",
                            "_IDX.start (_IDX_f, 15, CobolFile::isFirst, 0, 10);",
                            "_IDX.start (_IDX_f, 15, CobolFile::isLast, 10, 3);",
                            // Relative, random: the key is an argument, no update follows.
                            "_REL.read (CobolFile::readNormal, _REL_f, 8, integer (SIDI (_RK_v_",
                            "CobolFile::getIoStatus",
                            "_REL.write (CobolFile::writeNormal, _REL_REC_v_",
                            "_REL.remove (integer (SIDI (_RK_v_",
                            "_REL.start (CobolFile::isGreaterThan, integer (SIDI (_RK_v_",
                            // Relative, sequential: the key is set after a success.
                            "_RSEQ.read (CobolFile::readNormal, _RSEQ_f, 8);",
                            "if (CobolFile::getException () == 0) {",
                            "cblException = 0;",
                            "_RSEQ.getCurrentRecordNumber ());",
                            "if (cblException && overflowError)",
                            "_RSEQ.recordNumberBeyondKey ();",
                            "_RSEQ.remove ();",
                            // ADVANCING before the write it belongs to.
                            "_PRT_FILE.advance (CobolFile::advanceLinesAfter, 2);",
                            "_PRT_FILE.write (CobolFile::writeNormal, _PRT_REC_v_",
                            "_PRT_FILE.advance (CobolFile::advancePageBefore);",
                            "_PRT_FILE.write (",
                            // A variable record: written by its DEPENDING ON length, which a READ sets,
                            // when that lies within the sizes of the FD.
                            "int _len_0 = _LEN_v_",
                            "if (_len_0 < 1 || _len_0 > 30) {",
                            "_VAR.refuseRecordSize ();",
                            "} else {",
                            "_VAR.write (CobolFile::writeNormal, _VAR_REC_v_",
                            "_len_0);",
                            "_VAR.read (CobolFile::readNormal, _VAR_f, 30);",
                            "if (CobolFile::getException () == 0) {",
                            "move0 (&_LEN_v_",
                            "_VAR.getLastRecordSize ());",
                            // CLOSE: lock wins, REEL gives nothing.
                            "_IDX.close (CobolFile::closeWithLock);",
                            "_REL.close (CobolFile::closeNoRewind);",
                            "_PRT_FILE.close (CobolFile::closeNormal);",
                            "_VAR.close (CobolFile::closeNormal);",
                        });
  const std::string procedure = t.code.substr(t.code.find("::procedure ()"));
  EXPECT_EQ(procedure.find("_RSEQ.close"), std::string::npos);
  // Files without FILE STATUS get no status copy.
  EXPECT_EQ(procedure.find("getIoStatus", procedure.find("_RSEQ.read")),
            procedure.find("getIoStatus", procedure.find("_IDX.close")));
  // The definitions: objects, areas, SELECT descriptions and the key table.
  expectInOrder(t.code, {
                            "CobolFile C_prog::_IDX;",
                            "alignas (8) char C_prog::_IDX_f[15];",
                            "CobolSelect C_prog::_IDX_select (\"idx.dat\", CobolFile::organizationIndexed, "
                            "CobolFile::accessDynamic, 15, false);",
                            "IndexedKeys C_prog::_IDX_keys = {\n  3,\n  {\n    {\n"
                            "      0, 10, keyChar, 0x0, false  /* K1 */\n    },\n    {\n"
                            "      10, 3, keyPacked, 0x5000002, true  /* K2 */\n    },\n    {\n"
                            "      13, 2, keyUnsignedBinary, 0x4000000, false  /* K3 */\n    }\n  }\n};",
                            "CobolSelect C_prog::_VAR_select (\"var.dat\", CobolFile::organizationSequential, "
                            "CobolFile::accessSequential, 30, false);",
                            "_IDX.close (CobolFile::closeForced);",
                        });
  RunOutcome run = buildAndRun();
  EXPECT_EQ(run.build, "");
}

// A sequential file is a print file, written as lines, when a WRITE
// ADVANCING writes it or its FD has LINAGE, unless it is opened I-O;
// other organisations keep theirs.
TEST_F(FileStatementTest, SequentialFilesWrittenWithAdvancingOrLinageArePrintFiles) {
  const Translation t = translate(program({"SELECT ADV ASSIGN TO \"adv.txt\".",
                                           "SELECT LIN ASSIGN TO \"lin.txt\"", "    ORGANIZATION IS SEQUENTIAL.",
                                           "SELECT RAW ASSIGN TO \"raw.txt\"", "    ORGANIZATION IS SEQUENTIAL.",
                                           "SELECT UPD ASSIGN TO \"upd.txt\".",
                                           "SELECT LSQ ASSIGN TO \"lsq.txt\"", "    ORGANIZATION IS LINE SEQUENTIAL."},
                                          {"FD ADV.", "01 ADV-REC PIC X(8).", "FD LIN LINAGE IS 20 LINES.",
                                           "01 LIN-REC PIC X(8).", "FD RAW.", "01 RAW-REC PIC X(8).", "FD UPD.",
                                           "01 UPD-REC PIC X(8).", "FD LSQ.", "01 LSQ-REC PIC X(8)."},
                                          {},
                                          {"P1.", "    OPEN OUTPUT ADV LIN RAW UPD LSQ.",
                                           "    WRITE ADV-REC BEFORE ADVANCING 1 LINE.", "    WRITE LIN-REC.",
                                           "    WRITE RAW-REC.", "    WRITE UPD-REC AFTER ADVANCING PAGE.",
                                           "    WRITE LSQ-REC AFTER ADVANCING 2 LINES.",
                                           "    CLOSE ADV LIN RAW UPD LSQ.", "    OPEN I-O UPD.", "    STOP RUN."}));
  ASSERT_EQ(t.status, 0) << t.messages;
  expectInOrder(t.code, {"C_prog::_ADV_select (\"adv.txt\", CobolFile::organizationPrint,",
                         "C_prog::_LIN_select (\"lin.txt\", CobolFile::organizationPrint,",
                         "C_prog::_RAW_select (\"raw.txt\", CobolFile::organizationSequential,",
                         "C_prog::_UPD_select (\"upd.txt\", CobolFile::organizationSequential,",
                         "C_prog::_LSQ_select (\"lsq.txt\", CobolFile::organizationLineSequential,"});
  RunOutcome run = buildAndRun();
  EXPECT_EQ(run.build, "");
}

TEST_F(FileStatementTest, PhrasesTestTheExceptionClass) {
  const Translation t =
      translate(program({"SELECT F ASSIGN TO \"f.dat\" FILE STATUS IS FS."}, {"FD F.", "01 R PIC X(4)."},
                        {"01 FS PIC XX."},
                        {"P1.", "    READ F AT END STOP 'A' NOT AT END STOP 'B'.", "    READ F NOT AT END STOP 'C'.",
                         "    WRITE R END-OF-PAGE STOP 'D'.", "    STOP RUN."}));
  ASSERT_EQ(t.status, 0) << t.messages;
  expectInOrder(t.code, {"_F.read (CobolFile::readNormal, _F_f, 4);", "CobolFile::getIoStatus",
                         "if (CobolFile::getException () & CobolFile::atEnd) {", "\"A\"",
                         // The NOT phrase takes successes only, not other errors.
                         "} else if (CobolFile::getException () == 0) {", "\"B\"", "_F.read (",
                         "if (CobolFile::getException () == 0) {", "\"C\"",
                         "_F.write (", "if (CobolFile::getException () & CobolFile::atEop) {", "\"D\""});
  EXPECT_EQ(t.code.find("_start_proc_div"), std::string::npos);
}

// USE sections: a section naming the file wins whatever the case; an
// open-mode section tests the mode when the file is opened in several.
TEST_F(FileStatementTest, UseSectionsArePerformedForTheConditionsNoPhraseTakes) {
  const std::string source =
      program({"SELECT IN-FILE ASSIGN TO \"in.dat\".", "SELECT OTHER-FILE ASSIGN TO \"o.dat\"."},
              {"FD IN-FILE.", "01 IN-REC PIC X(4).", "FD OTHER-FILE.", "01 O-REC PIC X(4)."}, {},
              {"DECLARATIVES.", "BY-NAME SECTION.", "    USE AFTER ERROR PROCEDURE ON in-file.", "BN.",
               "    STOP 'BY NAME'.", "BY-MODE SECTION.", "    USE AFTER ERROR PROCEDURE ON INPUT.", "BM.",
               "    STOP 'BY MODE'.", "END DECLARATIVES.", "MAIN SECTION.", "P1.", "    OPEN INPUT IN-FILE.",
               "    OPEN INPUT OTHER-FILE.", "    READ OTHER-FILE AT END STOP 'END'.",
               "    READ OTHER-FILE INVALID KEY STOP 'IK'.", "    CLOSE OTHER-FILE.",
               "    OPEN OUTPUT OTHER-FILE.", "    STOP RUN."});
  const Translation t = translate(source, false);
  ASSERT_EQ(t.status, 0) << t.messages;
  expectInOrder(t.code,
                {"goto _start_proc_div;", "_start_proc_div:",
                 // Covered files open without the abort bit.
                 "_IN_FILE.open (_IN_FILE_select, CobolFile::openInput, CobolFile::sharingAll);",
                 "if (CobolFile::getException () & ~(CobolFile::atEop)) {", "sections (_l_s_BY_NAME, _l_p_BN_in_BY_NAME);",
                 // Without FILE STATUS a failure ends the run unless
                 // the statement's phrase or the INPUT section takes it:
                 // the file is open, or opened, in other modes too.
                 "_OTHER_FILE.open (_OTHER_FILE_select, CobolFile::openInput, CobolFile::sharingAll);",
                 "_OTHER_FILE.stopUnlessHandled (_OTHER_FILE_select, \"OPEN\", 0, CobolFile::openInput);",
                 "if (CobolFile::getException () & ~(CobolFile::atEop) && _OTHER_FILE.getOpenMode () == "
                 "CobolFile::openInput) {",
                 "sections (_l_s_BY_MODE, _l_p_BM_in_BY_MODE);", "_OTHER_FILE.read (",
                 "_OTHER_FILE.stopUnlessHandled (_OTHER_FILE_select, \"READ\", CobolFile::atEnd, "
                 "CobolFile::openInput);",
                 "if (CobolFile::getException () & CobolFile::atEnd) {",
                 "if (CobolFile::getException () & ~(CobolFile::atEnd | CobolFile::atEop) && ", "_OTHER_FILE.read (",
                 "_OTHER_FILE.stopUnlessHandled (_OTHER_FILE_select, \"READ\", CobolFile::invalidKey, "
                 "CobolFile::openInput);",
                 "if (CobolFile::getException () & CobolFile::invalidKey) {",
                 "if (CobolFile::getException () & ~(CobolFile::invalidKey | CobolFile::atEop) && ",
                 "_OTHER_FILE.close (CobolFile::closeNormal);",
                 "_OTHER_FILE.stopUnlessHandled (_OTHER_FILE_select, \"CLOSE\", 0, CobolFile::openInput);",
                 "_OTHER_FILE.open (_OTHER_FILE_select, CobolFile::openOutput, CobolFile::sharingAll);",
                 "_OTHER_FILE.stopUnlessHandled (_OTHER_FILE_select, \"OPEN\", 0, CobolFile::openInput);"});
  // A file that a USE procedure names is never stopped.
  EXPECT_EQ(t.code.find("_IN_FILE.stopUnlessHandled"), std::string::npos);
  // The by-name section never serves the other file.
  EXPECT_EQ(t.code.find("sections (_l_s_BY_NAME", t.code.find("_OTHER_FILE.open")), std::string::npos);
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  // The missing input file runs the section naming it; the missing
  // other file the INPUT section; reading it then gives "47" to the
  // INPUT section, while OUTPUT creates it without a report.
  EXPECT_EQ(run.out, "BY NAME\nBY MODE\nBY MODE\nBY MODE\nBY MODE\n");
  EXPECT_EQ(run.status, 0);
}

TEST_F(FileStatementTest, MissingFileWithoutStatusOrUseStopsTheRun) {
  const Translation t = translate(program({"SELECT F ASSIGN TO \"missing.dat\"."}, {"FD F.", "01 R PIC X(4)."}, {},
                                          {"P1.", "    OPEN INPUT F.", "    STOP 'NOT REACHED'.", "    STOP RUN."}));
  ASSERT_EQ(t.status, 0) << t.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("missing.dat"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Program terminated!"), std::string::npos) << run.err;
  EXPECT_EQ(run.status, 1);
}

// Never lose a record: every record written comes back before AT END.
TEST_F(FileStatementTest, RecordsWrittenAreReadBackBeforeTheEnd) {
  for (bool performCalls : {true, false}) {
    SCOPED_TRACE(performCalls ? "perform calls" : "sections");
    const Translation t = translate(
        program({"SELECT F ASSIGN TO \"f.dat\" ORGANIZATION LINE SEQUENTIAL."}, {"FD F.", "01 R PIC X(4)."}, {},
                {"P1.", "    OPEN OUTPUT F.", "    WRITE R.", "    WRITE R.", "    CLOSE F.", "    OPEN INPUT F.",
                 "    READ F AT END STOP 'EARLY'.", "    READ F AT END STOP 'EARLY' NOT AT END STOP 'SECOND'.",
                 "    READ F AT END STOP 'END'.", "    CLOSE F.", "    STOP RUN."}),
        performCalls);
    ASSERT_EQ(t.status, 0) << t.messages;
    const RunOutcome run = buildAndRun();
    ASSERT_EQ(run.build, "");
    EXPECT_EQ(run.out, "SECOND\nEND\n");
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.status, 0);
  }
}

TEST_F(FileStatementTest, KeyLimitsAreCompileErrors) {
  std::vector<std::string> control = {"SELECT F ASSIGN TO \"k.dat\" ORGANIZATION INDEXED", "    RECORD KEY IS K0"};
  std::vector<std::string> fd = {"FD F.", "01 R.", "   05 K0 PIC X."};
  for (int i = 1; i <= 16; ++i) {
    control.push_back("    ALTERNATE RECORD KEY IS K" + std::to_string(i));
    fd.push_back("   05 K" + std::to_string(i) + " PIC X.");
  }
  control.back() += ".";
  Translation t = translate(program(control, fd, {}, {"P1.", "    OPEN INPUT F.", "    STOP RUN."}));
  EXPECT_EQ(t.status, 1);
  EXPECT_NE(t.messages.find("Too many keys for file F: at most 16"), std::string::npos) << t.messages;

  t = translate(program({"SELECT G ASSIGN TO \"k.dat\" ORGANIZATION INDEXED", "    RECORD KEY IS LONG-KEY."},
                        {"FD G.", "01 R.", "   05 LONG-KEY PIC X(256)."}, {}, {"P1.", "    STOP RUN."}));
  EXPECT_EQ(t.status, 1);
  EXPECT_NE(t.messages.find("Key LONG-KEY of file G is longer than 255 bytes"), std::string::npos) << t.messages;
}

}  // namespace
