// What zarvoc accepts builds, and what it refuses is refused at its
// place: each case is a program with either the one error zarvoc must
// give, at its line and column, or the output the built program prints.
// Programs that once passed zarvoc without an error and then failed in
// g++ or the linker are here, as are slips that were silently taken.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filestatement_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// Fixed-format lines: each placed after the sequence area.
std::string source(const Lines& lines) {
  std::string text;
  for (const std::string& l : lines) text += "       " + l + "\n";
  return text;
}

// The lines before the procedure division, then the statements and STOP
// RUN.
std::string withStatements(Lines lines, const Lines& statements) {
  lines.push_back("PROCEDURE DIVISION.");
  for (const std::string& s : statements) lines.push_back("    " + s);
  lines.push_back("    STOP RUN.");
  return source(lines);
}

// A program around its working-storage lines and statements.
std::string withStorage(const Lines& storage, const Lines& statements) {
  Lines lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION."};
  lines.insert(lines.end(), storage.begin(), storage.end());
  return withStatements(lines, statements);
}

// A program with the relative file F, whose RELATIVE KEY item K is
// described by keyEntry in working storage.
std::string relativeFile(const std::string& keyEntry, const Lines& statements) {
  return withStatements({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.",
                         "INPUT-OUTPUT SECTION.", "FILE-CONTROL.",
                         "    SELECT F ASSIGN TO \"f.dat\" ORGANIZATION RELATIVE",
                         "        ACCESS DYNAMIC RELATIVE KEY K.", "DATA DIVISION.", "FILE SECTION.", "FD F.",
                         "01 R PIC X(4).", "WORKING-STORAGE SECTION.", keyEntry},
                        statements);
}

// A program whose file F, which cannot be opened, names status in its
// FILE STATUS clause (line 7, column 31); the lines record follow the
// file's record R in the file section (from line 12) and storage the
// WORKING-STORAGE header.
std::string statusFile(const std::string& status, const Lines& record, const Lines& storage) {
  Lines lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                 "FILE-CONTROL.", "    SELECT F ASSIGN TO \"absent.dat\"", "        FILE STATUS IS " + status + ".",
                 "DATA DIVISION.", "FILE SECTION.", "FD F.", "01 R PIC X(4)."};
  lines.insert(lines.end(), record.begin(), record.end());
  lines.push_back("WORKING-STORAGE SECTION.");
  lines.insert(lines.end(), storage.begin(), storage.end());
  return withStatements(lines, {"OPEN INPUT F"});
}

// A FILE STATUS item that cannot hold the two status characters:
// "7(31):" and the message that names item and fault.
std::string statusFault(const std::string& item, const std::string& fault) {
  return "7(31):The FILE STATUS item " + item + " must be two alphanumeric or numeric characters: " + fault;
}

// A program whose PROCEDURE DIVISION header (line 10) returns item, one
// of W in working storage, and G, its subordinate E, and X in linkage.
std::string returningItem(const std::string& item) {
  return source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                 "01 W PIC S9(9) COMP.", "LINKAGE SECTION.", "01 G.", "   05 E PIC S9(9) COMP.", "01 X PIC X(6).",
                 "PROCEDURE DIVISION RETURNING " + item + ".", "    GOBACK."});
}

// A program with an item of each kind: F-REC in the FILE SECTION, W in
// working storage, and in linkage L, L2 that redefines it, the group G
// with its subordinate E and E's RENAMES R, and the 77 item S. Its
// PROCEDURE DIVISION header (line 20) ends in header, and statement
// (line 21) comes before GOBACK.
std::string formalItems(const std::string& header, const std::string& statement = "CONTINUE") {
  return source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                 "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
                 "01 F-REC PIC X(4).", "WORKING-STORAGE SECTION.", "01 W PIC X(4).", "LINKAGE SECTION.",
                 "01 L PIC X(4).", "01 L2 REDEFINES L PIC 9(4).", "01 G.", "   05 E PIC X(4).", "66 R RENAMES E.",
                 "77 S PIC S9(4) COMP.", "PROCEDURE DIVISION " + header + ".", "    " + statement, "    GOBACK."});
}

// A program whose GLOBAL items are W in working storage and OL and OS in
// linkage, around the program INNER with its own linkage record IL,
// whose PROCEDURE DIVISION header (line 16) ends in header.
std::string nestedFormalItems(const std::string& header) {
  return source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
                 "01 W PIC X(4) GLOBAL.", "LINKAGE SECTION.", "01 OL PIC X(4) GLOBAL.",
                 "01 OS PIC S9(4) COMP GLOBAL.", "PROCEDURE DIVISION.", "    STOP RUN.",
                 "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "DATA DIVISION.", "LINKAGE SECTION.",
                 "01 IL PIC X(4).", "PROCEDURE DIVISION " + header + ".", "    GOBACK.", "END PROGRAM INNER.",
                 "END PROGRAM PROG."});
}

// A program whose file F, which cannot be opened, has a declarative
// section D-ERR, around the paragraphs of that section and of the
// section MAIN after the declaratives. The paragraphs of D-ERR start at
// line 18.
std::string withDeclaratives(const Lines& declarative, const Lines& main) {
  Lines lines = {"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
                 "FILE-CONTROL.", "    SELECT F ASSIGN TO \"absent.dat\" FILE STATUS IS FS.", "DATA DIVISION.",
                 "FILE SECTION.", "FD F.", "01 R PIC X(4).", "WORKING-STORAGE SECTION.", "01 FS PIC XX.",
                 "01 DD PIC 9 VALUE 1.", "PROCEDURE DIVISION.", "DECLARATIVES.", "D-ERR SECTION.",
                 "    USE AFTER ERROR PROCEDURE ON F."};
  lines.insert(lines.end(), declarative.begin(), declarative.end());
  lines.push_back("END DECLARATIVES.");
  lines.push_back("MAIN SECTION.");
  lines.insert(lines.end(), main.begin(), main.end());
  return source(lines);
}

// A program with the files IN-F (IN-NAME, IN-DEPT and IN-AMT in its
// record), OTHER-F (OTHER-KEY) and OUT-F (OUT-REC, 12 characters), the
// sort file WK whose record is sdRecord (line 23) and W-KEY in working
// storage, around its statements, which start on line 27 in column 12.
std::string sortFiles(const std::string& sdRecord, const Lines& statements) {
  return withStatements({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.",
                         "INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "    SELECT IN-F ASSIGN TO \"in.dat\".",
                         "    SELECT OTHER-F ASSIGN TO \"other.dat\".", "    SELECT OUT-F ASSIGN TO \"out.dat\".",
                         "    SELECT WK ASSIGN TO \"wk.tmp\".", "DATA DIVISION.", "FILE SECTION.", "FD IN-F.",
                         "01 IN-REC.", "   05 IN-NAME PIC X(6).", "   05 IN-DEPT PIC X(3).", "   05 IN-AMT PIC 9(3).",
                         "FD OTHER-F.", "01 OTHER-REC.", "   05 OTHER-KEY PIC X(3).", "FD OUT-F.",
                         "01 OUT-REC PIC X(12).", "SD WK.", sdRecord, "WORKING-STORAGE SECTION.",
                         "01 W-KEY PIC X(3)."},
                        statements);
}

struct RefusalCase {
  const char* name;
  std::string source;
  // The one error, "L(C):message"; empty when the program builds and
  // prints output.
  std::string error;
  std::string output;
  Lines options;  // given to zarvoc before the usual ones
  // Files the case needs beside prog.cbl: name, contents.
  std::vector<std::pair<std::string, std::string>> files;
};

const RefusalCase cases[] = {
    // A PROGRAM-ID written twice: the second once read as a nested
    // program of the same name, which the caller never found at link.
    {"ProgramIdTwiceInANestedProgram",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"INNER\"",
             "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROGRAM-ID. INNER.",
             "PROCEDURE DIVISION.", "    DISPLAY \"IN\"", "    EXIT PROGRAM.", "END PROGRAM INNER.",
             "END PROGRAM OUTER."}),
     "8(8):PROGRAM-ID is written twice in one identification division", "", {}, {}},
    {"ProgramIdTwice",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.",
             "    STOP RUN."}),
     "3(8):PROGRAM-ID is written twice in one identification division", "", {}, {}},
    // The procedure division is optional: the program does nothing.
    {"NoProcedureDivision",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 X PIC X VALUE \"A\"."}),
     "", "", {}, {}},
    {"NestedProgramWithoutProcedureDivisionIsCalled",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"INNER\"",
             "    DISPLAY \"BACK\"", "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.",
             "END PROGRAM INNER.", "END PROGRAM OUTER."}),
     "", "BACK\n", {}, {}},
    // Without its END PROGRAM the nested program meets its container's,
    // which comes too early.
    {"NestedProgramWithoutEndProgram",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. OUTER.", "PROCEDURE DIVISION.", "    CALL \"INNER\"",
             "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.",
             "    EXIT PROGRAM.", "END PROGRAM OUTER."}),
     "10(20):END PROGRAM OUTER comes before END PROGRAM INNER: a contained program ends before its container", "",
     {}, {}},
    // Declaratives are sections: a USE with no header before it.
    {"UseWithoutSectionHeader",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD F.",
             "01 R PIC X.", "PROCEDURE DIVISION.", "DECLARATIVES.", "    USE AFTER ERROR PROCEDURE ON F.",
             "    DISPLAY \"ERROR\".", "END DECLARATIVES.", "MAIN SECTION.", "    STOP RUN."}),
     "13(12):Expected section header, found 'USE'", "", {}, {}},
    // A reserved word as a file name is named at its SELECT; the file's
    // description and other uses then find the file by it.
    {"ReservedWordAsFileName",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT RD ASSIGN TO \"f.dat\".", "DATA DIVISION.", "FILE SECTION.", "FD RD.",
             "01 R PIC X.", "PROCEDURE DIVISION.", "    OPEN INPUT RD", "    CLOSE RD", "    STOP RUN."}),
     "6(19):RD is a reserved word and cannot name a file", "", {}, {}},
    {"NextWithoutSentence", withStorage({}, {"NEXT"}), "7(12):Expected SENTENCE, found 'STOP'", "", {}, {}},
    // A missing COPY member: every path tried, in the include folders
    // too, and the file that is there under another extension.
    {"CopyMemberUnderAnotherExtension",
     withStorage({"COPY MEMBER."}, {}),
     "5(20):Unable to open copy member 'MEMBER' (tried MEMBER, inc/MEMBER, member, inc/member; "
     "inc/member.cpy has another extension: give -x cpy)",
     "", {"-I", "inc"}, {{"inc/member.cpy", "       01 X PIC X.\n"}}},
    {"CopyMemberWithTheWrongExtension",
     withStorage({"COPY MEMBER."}, {}),
     "5(20):Unable to open copy member 'MEMBER' (tried MEMBER.cob, inc/MEMBER.cob, member.cob, inc/member.cob, "
     "MEMBER.COB, inc/MEMBER.COB; inc/member.cpy has another extension: give -x cpy)",
     "", {"-I", "inc", "-x", "cob"}, {{"inc/member.cpy", "       01 X PIC X.\n"}}},
    {"CopyMemberNowhere",
     withStorage({"COPY MEMBER."}, {}),
     "5(20):Unable to open copy member 'MEMBER' (tried MEMBER, inc/MEMBER, member, inc/member)", "",
     {"-I", "inc"}, {{"inc/other.cpy", "       01 X PIC X.\n"}}},
    // A VALUE literal that does not fit its item.
    {"ValueLongerThanItsItem", withStorage({"01 X PIC X(3) VALUE \"ABCD\"."}, {}),
     "5(28):VALUE literal does not fit in X", "", {}, {}},
    {"HexadecimalValueLongerThanItsItem", withStorage({"01 X PIC X(2) VALUE X\"414243\"."}, {}),
     "5(28):VALUE literal does not fit in X", "", {}, {}},
    {"ValueWithMoreIntegerDigits", withStorage({"01 X PIC S9(3) COMP VALUE -1234."}, {}),
     "5(34):VALUE literal does not fit in X", "", {}, {}},
    {"ValueWithMoreDecimalPlaces", withStorage({"01 X PIC 9V9 VALUE 1.25."}, {}),
     "5(27):VALUE literal does not fit in X", "", {}, {}},
    {"EditedValueLongerThanItsItem", withStorage({"01 X PIC ZZ9 VALUE \"ABCD\"."}, {}),
     "5(27):VALUE literal does not fit in X", "", {}, {}},
    // A number in an edited item is stored edited: its digits must
    // fit the digit positions, floating symbols but the first included.
    {"EditedValueWithMoreIntegerDigits", withStorage({"01 X PIC $$,$$9.99 VALUE 12345."}, {}),
     "5(33):VALUE literal does not fit in X", "", {}, {}},
    {"EditedValueWithMoreDecimalPlaces", withStorage({"01 X PIC ZZ9.99 VALUE 1.255."}, {}),
     "5(30):VALUE literal does not fit in X", "", {}, {}},
    // Zeros before the integer digits and after the decimal ones lose
    // nothing; figurative constants and ALL literals fill any size; a
    // condition value is not the item's content.
    {"ValuesThatFit",
     withStorage({"01 A PIC 9V9 VALUE 001.50.", "01 B PIC X(3) VALUE ALL \"ABCD\".", "01 C PIC X(2) VALUE SPACES.",
                  "01 D PIC 99 VALUE ZERO.", "01 E PIC X(3) VALUE \"ABC\".", "01 F PIC S99 VALUE -99.",
                  "01 G PIC X VALUE \"Y\".", "   88 YES VALUE \"YES\".", "01 H PIC 9(3)PP VALUE 12300."},
                 {"DISPLAY A \" \" B \" \" C \"|\" D \" \" E \" \" F"}),
     "", "15 ABC   |00 ABC 9R\n", {}, {}},
    // A numeric item holds a number: its VALUE is a numeric literal or
    // ZERO, signed only where its picture has an S, and so are the
    // values of its condition names. Reported at the literal.
    {"NonnumericValueOfANumericItem", withStorage({"01 N PIC 9(2) VALUE \"AB\"."}, {}),
     "5(28):The VALUE of the numeric item N must be a numeric literal or ZERO", "", {}, {}},
    {"SpaceValueOfANumericItem", withStorage({"01 N PIC 9(2) VALUE SPACES."}, {}),
     "5(28):The VALUE of the numeric item N must be a numeric literal or ZERO", "", {}, {}},
    {"AllLiteralValueOfABinaryItem", withStorage({"01 N PIC 9(4) COMP VALUE ALL \"1\"."}, {}),
     "5(33):The VALUE of the numeric item N must be a numeric literal or ZERO", "", {}, {}},
    {"NonnumericConditionValue", withStorage({"01 N PIC 99.", "   88 N-AB VALUE 1 \"AB\"."}, {}),
     "6(27):The values of condition name N-AB must be numeric literals or ZERO: N is numeric", "", {}, {}},
    {"SignedValueOfAnUnsignedBinaryItem", withStorage({"01 N PIC 9(4) BINARY VALUE -5."}, {}),
     "5(35):The signed value -5 needs an S in the picture of N", "", {}, {}},
    {"PlusSignedValueOfAnUnsignedItem", withStorage({"01 N PIC 9(4) VALUE +5."}, {}),
     "5(28):The signed value +5 needs an S in the picture of N", "", {}, {}},
    {"SignedConditionValueUnderAnUnsignedItem", withStorage({"01 N PIC 99.", "   88 N-LOW VALUE -1 THRU 5."}, {}),
     "6(26):The signed value -1 needs an S in the picture of N", "", {}, {}},
    {"SignedConditionValueAfterThru", withStorage({"01 N PIC 99.", "   88 N-LOW VALUE 1 THRU +9."}, {}),
     "6(33):The signed value +9 needs an S in the picture of N", "", {}, {}},
    {"NumericValuesThatCobol85Allows",
     withStorage({"01 A PIC S9(4) BINARY VALUE -5.", "01 B PIC S99 VALUE +7.", "01 C PIC 99 VALUE ZERO.",
                  "01 D PIC 9(3) VALUE ALL ZERO.", "01 E PIC 99.", "   88 E-SET VALUE 1 THRU 5 ZERO.",
                  "01 F PIC S99 VALUE -1.", "   88 F-NEG VALUE -99 THRU -1.", "01 G PIC X(2).",
                  "   88 G-AB VALUE \"AB\" SPACES.", "01 H COMP-2 VALUE -1.5.", "01 I PIC 99 VALUE 12."},
                 {"MOVE 3 TO E", "IF E-SET AND F-NEG AND H < 0 AND A = -5 AND B = 7",
                  "    DISPLAY C \"|\" D \"|\" I", "END-IF"}),
     "", "00|000|12\n", {}, {}},
    // A SIGN clause describes the sign an S gives an item; written for a
    // group, it serves the signed items below.
    {"SignClauseWithoutS", withStorage({"01 N PIC 9(3) SIGN LEADING."}, {}),
     "5(27):The SIGN clause of N needs an S in its picture", "", {}, {}},
    {"SeparateSignOfAnAlphanumericItem", withStorage({"01 X PIC X(3) LEADING SEPARATE."}, {}),
     "5(22):The SIGN clause of X needs an S in its picture", "", {}, {}},
    {"SignClausesThatCobol85Allows",
     withStorage({"01 G SIGN LEADING SEPARATE.", "   05 G1 PIC S9(3) VALUE -5.", "   05 G2 PIC 9(3) VALUE 5.",
                  "01 T PIC S9 SIGN TRAILING SEPARATE VALUE -1."},
                 {"DISPLAY G \"|\" T"}),
     "", "-005005|1-\n", {}, {}},
    // An elementary item of display, national or packed-decimal usage is
    // as long as its PICTURE (or VALUE literal) says: without either it
    // describes nothing. Reported at the entry.
    {"EntryWithoutPictureOrSubordinates", withStorage({"01 G.", "   05 W-E.", "   05 W-F PIC X."}, {}),
     "6(11):W-E has neither a PICTURE nor subordinate entries", "", {}, {}},
    {"LevelOneWithoutPicture", withStorage({"01 E.", "01 F PIC X."}, {}),
     "5(8):E has neither a PICTURE nor subordinate entries", "", {}, {}},
    {"PackedDecimalWithoutPicture", withStorage({"01 G.", "   05 P PACKED-DECIMAL."}, {}),
     "6(11):P has neither a PICTURE nor subordinate entries", "", {}, {}},
    {"EntriesThatNeedNoPicture",
     withStorage({"01 G.", "   05 G-IX USAGE INDEX.", "   05 G-F1 COMP-1.", "   05 G-F2 COMP-2.",
                  "   05 G-L BINARY-LONG.", "01 V VALUE \"ABC\".", "01 R.", "   05 R-N PIC 9(2) VALUE 12.",
                  "   88 R-12 VALUE 12.", "66 R-NN RENAMES R-N."},
                 {"SET G-IX TO 3", "MOVE 5 TO G-L", "IF R-12 DISPLAY V \"|\" R-NN \"|\" G-L END-IF"}),
     "", "ABC|12|5\n", {}, {}},
    // DELETE and START find records by key or number, which a sequential
    // file has not; relative and indexed files take both.
    {"DeleteOfALineSequentialFile",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\" ORGANIZATION LINE SEQUENTIAL.", "DATA DIVISION.",
             "FILE SECTION.", "FD F.", "01 R PIC X(4).", "PROCEDURE DIVISION.", "    OPEN I-O F",
             "    DELETE F RECORD", "    STOP RUN."}),
     "13(19):DELETE is not allowed for the sequential file F", "", {}, {}},
    {"StartOfASequentialFile",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.dat\" ORGANIZATION SEQUENTIAL.", "DATA DIVISION.",
             "FILE SECTION.", "FD F.", "01 R PIC X(4).", "PROCEDURE DIVISION.", "    OPEN INPUT F",
             "    START F KEY = R", "    STOP RUN."}),
     "13(18):START is not allowed for the sequential file F", "", {}, {}},
    // A relative record number is a positive integer: its RELATIVE KEY
    // item is an unsigned integer item, reported where SELECT names it.
    {"RelativeKeyWithDecimalPlaces", relativeFile("01 K PIC 9(3)V9.", {}),
     "7(44):The RELATIVE KEY item K must be an unsigned integer: it has decimal places", "", {}, {}},
    {"SignedRelativeKey", relativeFile("01 K PIC S9(4).", {}),
     "7(44):The RELATIVE KEY item K must be an unsigned integer: it is signed", "", {}, {}},
    {"AlphanumericRelativeKey", relativeFile("01 K PIC X(4).", {}),
     "7(44):The RELATIVE KEY item K must be an unsigned integer: it is not numeric", "", {}, {}},
    {"UnsignedBinaryRelativeKey",
     relativeFile("01 K PIC 9(4) COMP.", {"OPEN OUTPUT F", "MOVE 2 TO K", "WRITE R FROM \"ABCD\"", "CLOSE F",
                                         "OPEN INPUT F", "READ F", "DISPLAY R \"|\" K", "CLOSE F"}),
     "", "ABCD|2\n", {}, {}},
    // A FILE STATUS item receives two characters: it is a two-character
    // item of USAGE DISPLAY, alphanumeric or a numeric integer, outside
    // tables and outside the file section, reported where SELECT names
    // it.
    {"StatusItemOfThreeDigits", statusFile("FS", {}, {"01 FS PIC 9(3)."}), statusFault("FS", "it is 3 characters long"),
     "", {}, {}},
    {"StatusItemOfOneCharacter", statusFile("FS", {}, {"01 FS PIC X."}), statusFault("FS", "it is 1 character long"),
     "", {}, {}},
    {"StatusGroupOfThreeCharacters", statusFile("FS", {}, {"01 FS.", "   05 FS-1 PIC X.", "   05 FS-2 PIC XX."}),
     statusFault("FS", "it is 3 characters long"), "", {}, {}},
    {"StatusGroupWidenedByARedefinition",
     statusFile("FS", {}, {"01 FS.", "   05 FS-1 PIC X.", "   05 FS-2 PIC X.", "   05 FS-2X REDEFINES FS-2 PIC XX."}),
     statusFault("FS", "it is 3 characters long"), "", {}, {}},
    {"StatusItemWithSeparateSign", statusFile("FS", {}, {"01 FS PIC S99 SIGN LEADING SEPARATE."}),
     statusFault("FS", "it is 3 characters long"), "", {}, {}},
    {"StatusItemInTheFileSection", statusFile("FS", {"01 FS PIC XX."}, {}),
     "7(31):The FILE STATUS item FS must be in working storage or linkage: it is in the file section",
     "", {}, {}},
    {"StatusItemInTheFilesOwnRecord", statusFile("R-FS", {"01 R2.", "   05 R-FS PIC XX.", "   05 FILLER PIC XX."}, {}),
     "7(31):The FILE STATUS item R-FS must be in working storage or linkage: it is in the file section",
     "", {}, {}},
    {"StatusItemOnTheScreen",
     statusFile("S-FS", {}, {"01 W PIC XX.", "SCREEN SECTION.", "01 S-MAIN.", "   05 S-FS PIC XX FROM W LINE 1 COL 1."}),
     "7(31):The FILE STATUS item S-FS must be in working storage or linkage: it is in the screen section", "", {}, {}},
    {"BinaryStatusItem", statusFile("FS", {}, {"01 FS PIC 9(4) COMP."}), statusFault("FS", "it is not of USAGE DISPLAY"),
     "", {}, {}},
    {"IndexStatusItem", statusFile("FS", {}, {"01 FS USAGE INDEX."}), statusFault("FS", "it is not of USAGE DISPLAY"),
     "", {}, {}},
    {"StatusItemWithDecimalPlaces", statusFile("FS", {}, {"01 FS PIC 9V9."}), statusFault("FS", "it has decimal places"),
     "", {}, {}},
    {"ScaledStatusItem", statusFile("FS", {}, {"01 FS PIC 99P."}), statusFault("FS", "its picture has P"), "", {}, {}},
    {"EditedStatusItem", statusFile("FS", {}, {"01 FS PIC Z9."}), statusFault("FS", "it is edited"), "", {}, {}},
    {"AlphabeticStatusItem", statusFile("FS", {}, {"01 FS PIC AA."}), statusFault("FS", "it is alphabetic"), "", {}, {}},
    {"NationalStatusItem", statusFile("FS", {}, {"01 FS PIC N."}), statusFault("FS", "it is national"), "", {}, {}},
    {"StatusTable", statusFile("FS", {}, {"01 FS PIC XX OCCURS 2."}), statusFault("FS", "it is a table"), "", {}, {}},
    {"StatusItemInATable", statusFile("FS", {}, {"01 T.", "   05 T-ROW OCCURS 2.", "      10 FS PIC XX."}),
     statusFault("FS", "it is in a table"), "", {}, {}},
    {"ConditionNameAsStatus", statusFile("FS-OK", {}, {"01 FS PIC XX.", "   88 FS-OK VALUE \"00\"."}),
     statusFault("FS-OK", "it is a condition name"), "", {}, {}},
    // An index data item holds what SET gives it: no PICTURE, no VALUE,
    // also where it takes USAGE INDEX from its group.
    {"IndexItemWithPicture", withStorage({"01 I USAGE INDEX PIC 9(4)."}, {}),
     "5(29):a USAGE INDEX item can not have a PICTURE", "", {}, {}},
    {"IndexItemOfAGroupWithPicture", withStorage({"01 G USAGE INDEX.", "   05 A PIC 9(4)."}, {}),
     "6(20):a USAGE INDEX item can not have a PICTURE", "", {}, {}},
    {"IndexItemWithValue", withStorage({"01 I INDEX VALUE 3."}, {}), "5(25):a USAGE INDEX item can not have a VALUE",
     "", {}, {}},
    {"IndexItemOfAGroupWithValue", withStorage({"01 G USAGE INDEX.", "   05 A VALUE 1."}, {}),
     "6(22):a USAGE INDEX item can not have a VALUE", "", {}, {}},
    {"IndexGroupWithValue", withStorage({"01 G USAGE INDEX VALUE ZERO.", "   05 A.", "   05 B."}, {}),
     "5(31):a USAGE INDEX item can not have a VALUE", "", {}, {}},
    {"GroupWithValueUnderAnIndexGroup",
     withStorage({"01 G USAGE INDEX.", "   05 H VALUE ZERO.", "      10 A.", "      10 B."}, {}),
     "6(22):a USAGE INDEX item can not have a VALUE", "", {}, {}},
    // The run unit allocates an EXTERNAL record at its own size: what
    // redefines it must not reach past it, at its largest size.
    {"ExternalRecordRedefinedByALongerGroup",
     withStorage({"01 SHARED EXTERNAL.", "   05 S-A PIC X(4).", "01 LONGER REDEFINES SHARED.", "   05 L-A PIC X(4).",
                  "   05 L-B PIC X(6)."},
                 {}),
     "7(8):LONGER must not be longer than the EXTERNAL record SHARED that it redefines", "", {}, {}},
    {"ExternalRecordRedefinedLongerTheSecondTime",
     withStorage({"01 SHARED PIC X(4) EXTERNAL.", "01 R1 REDEFINES SHARED PIC X(2).", "01 R2 REDEFINES SHARED PIC X(5)."},
                 {}),
     "7(8):R2 must not be longer than the EXTERNAL record SHARED that it redefines", "", {}, {}},
    {"ExternalRecordRedefinedByATable",
     withStorage({"01 SHARED PIC X(4) EXTERNAL.", "01 R1 REDEFINES SHARED.", "   05 E PIC X OCCURS 5."}, {}),
     "6(8):R1 must not be longer than the EXTERNAL record SHARED that it redefines", "", {}, {}},
    {"ExternalRecordRedefinedByAVariableTable",
     withStorage({"01 SHARED PIC X(4) EXTERNAL.", "01 R1 REDEFINES SHARED.", "   05 N PIC 9.",
                  "   05 E PIC X OCCURS 1 TO 4 DEPENDING ON N."},
                 {}),
     "6(8):R1 must not be longer than the EXTERNAL record SHARED that it redefines", "", {}, {}},
    {"ExternalRecordRedefinitionsThatFit",
     withStorage({"01 SHARED EXTERNAL.", "   05 S-A PIC X(2).", "   05 S-B REDEFINES S-A PIC X(4).",
                  "01 SAME-SIZE REDEFINES SHARED PIC X(4).", "01 SHORTER REDEFINES SHARED PIC X(3).",
                  "01 VARIABLE REDEFINES SHARED.", "   05 N PIC 9.", "   05 E PIC X OCCURS 1 TO 3 DEPENDING ON N."},
                 {"MOVE \"2BCD\" TO SAME-SIZE", "DISPLAY SHORTER \"|\" S-B \"|\" E (2)"}),
     "", "2BC|2BCD|C\n", {}, {}},
    // EQUALS, read as EQUAL in a relation, is no reserved word: where
    // the program names an item EQUALS, the word is that item, in every
    // place a relation could take it (cobc reserves the word).
    {"EqualsNamingAnItem",
     withStorage({"01 EQUALS PIC 9 VALUE 3.", "01 A PIC 9 VALUE 3."},
                 {"IF EQUALS = A AND A = EQUALS DISPLAY \"1\" END-IF", "IF A = 1 OR EQUALS DISPLAY \"2\" END-IF",
                  "IF A = 1 OR EQUALS = 3 DISPLAY \"3\" END-IF",
                  "EVALUATE A WHEN EQUALS DISPLAY \"4\" END-EVALUATE"}),
     "", "1\n2\n3\n4\n", {}, {}},
    // A READ takes INVALID KEY or AT END, never both, also where AT END
    // makes a READ without NEXT read the next record.
    {"ReadWithAtEndThenInvalidKey",
     relativeFile("01 K PIC 9(4).", {"OPEN INPUT F", "READ F AT END CONTINUE INVALID KEY CONTINUE.",
                                     "CLOSE F"}),
     "16(35):Expected a statement, found 'INVALID'", "", {}, {}},
    // ORGANISATION starts the ORGANIZATION clause and names data
    // elsewhere, in FILE-CONTROL too.
    {"OrganisationStillNamesData",
     withStatements({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.",
                     "INPUT-OUTPUT SECTION.", "FILE-CONTROL.", "    SELECT F ASSIGN TO \"f.txt\"",
                     "        ORGANISATION IS LINE SEQUENTIAL", "        FILE STATUS IS ORGANISATION.",
                     "DATA DIVISION.", "FILE SECTION.", "FD F.", "01 R PIC X(4).", "WORKING-STORAGE SECTION.",
                     "01 ORGANISATION PIC XX."},
                    {"OPEN OUTPUT F", "WRITE R FROM \"ABCD\"", "CLOSE F", "OPEN INPUT F", "READ F",
                     "DISPLAY R \"|\" ORGANISATION", "READ F AT END MOVE \"EF\" TO ORGANISATION END-READ",
                     "DISPLAY ORGANISATION", "CLOSE F"}),
     "", "ABCD|00\nEF\n", {}, {}},
    // VALUE OF FILE-ID names a file by characters, not by a number.
    {"FileIdOfANumericLiteral",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
             "FILE-CONTROL.", "    SELECT F ASSIGN TO DISK.", "DATA DIVISION.", "FILE SECTION.",
             "FD F VALUE OF FILE-ID IS 12.", "01 R PIC X(4).", "PROCEDURE DIVISION.", "    OPEN OUTPUT F",
             "    STOP RUN."}),
     "9(33):Expected data name or alphanumeric literal, found '12'", "", {}, {}},
    // Arithmetic reads numbers: an alphanumeric item holds characters.
    {"AlphanumericAddend", withStorage({"01 X PIC X(3) VALUE \"12A\".", "01 N PIC 9(3)."}, {"ADD X TO N"}),
     "8(16):ADD operands must be numeric: X is alphanumeric", "", {}, {}},
    {"AlphanumericMinuend", withStorage({"01 X PIC X(3) VALUE \"12A\".", "01 N PIC 9(3)."}, {"SUBTRACT N FROM X"}),
     "8(28):SUBTRACT operands must be numeric: X is alphanumeric", "", {}, {}},
    {"AlphanumericItemInACompute",
     withStorage({"01 X PIC X(3) VALUE \"12A\".", "01 N PIC 9(3)."}, {"COMPUTE N = (N + X) * 2"}),
     "8(29):COMPUTE operands must be numeric: X is alphanumeric", "", {}, {}},
    // A numeric-edited item holds a picture of a number, not a number:
    // it may receive a result (GIVING, COMPUTE) but is never read.
    {"NumericEditedAddend", withStorage({"01 E PIC ZZ9.", "01 N PIC 9(3)."}, {"ADD E TO N"}),
     "8(16):ADD operands must be numeric: E is numeric-edited", "", {}, {}},
    {"NumericEditedReceiverOfAddTo", withStorage({"01 E PIC ZZ9.", "01 N PIC 9(3)."}, {"ADD N TO E"}),
     "8(21):ADD operands must be numeric: E is numeric-edited", "", {}, {}},
    {"NumericEditedMultiplier", withStorage({"01 E PIC ZZ9.", "01 N PIC 9(3)."}, {"MULTIPLY E BY N GIVING N"}),
     "8(21):MULTIPLY operands must be numeric: E is numeric-edited", "", {}, {}},
    {"NumericEditedDivisorOfCompute", withStorage({"01 E PIC ZZ9.", "01 N PIC 9(3)."}, {"COMPUTE N = N / E"}),
     "8(28):COMPUTE operands must be numeric: E is numeric-edited", "", {}, {}},
    {"NumericEditedSignCondition", withStorage({"01 E PIC ZZ9.", "01 N PIC 9(3)."}, {"IF E IS POSITIVE", "    DISPLAY \"P\"", "END-IF"}),
     "8(15):The operand of a sign condition must be numeric: E is numeric-edited", "", {}, {}},
    {"NumericEditedItemsReceiveResults",
     withStorage({"01 E PIC ZZ9.", "01 F PIC -9.99.", "01 N PIC 9(3) VALUE 7.", "01 R PIC Z9."},
                 {"ADD N 5 GIVING E", "DISPLAY \"[\" E \"]\"", "COMPUTE F = N / 4", "DISPLAY \"[\" F \"]\"",
                  "DIVIDE N BY 4 GIVING N REMAINDER R", "DISPLAY \"[\" R \"]\"",
                  "IF N IS POSITIVE", "    DISPLAY \"POSITIVE\"", "END-IF"}),
     "", "[ 12]\n[ 1.75]\n[ 3]\nPOSITIVE\n", {}, {}},
    // A program is named by a data item or a literal.
    {"CancelOfAFunction", withStorage({}, {"CANCEL FUNCTION UPPER-CASE(\"sub\")"}),
     "6(19):CANCEL names a program by a data item or a literal, not by a function", "", {}, {}},
    // Storage that redefines another's has its initial content there;
    // condition names keep their values.
    {"ValueInARedefiningEntry",
     withStorage({"01 A PIC X(4) VALUE \"ABCD\".", "01 B REDEFINES A PIC X(4) VALUE \"WXYZ\"."}, {"DISPLAY A"}),
     "6(40):VALUE is not allowed in an entry with REDEFINES or subordinate to one", "", {}, {}},
    {"ValueBelowARedefiningEntry",
     withStorage({"01 A PIC X(4) VALUE \"ABCD\".", "01 B REDEFINES A.", "   02 B1 PIC XX VALUE \"QQ\".",
                  "   02 B2 PIC XX."},
                 {"DISPLAY A"}),
     "7(30):VALUE is not allowed in an entry with REDEFINES or subordinate to one", "", {}, {}},
    {"ConditionValuesBelowARedefiningEntry",
     withStorage({"01 A PIC X(4) VALUE \"ABOK\".", "01 B REDEFINES A.", "   02 B1 PIC XX.", "   02 B2 PIC XX.",
                  "      88 B2-OK VALUE \"OK\"."},
                 {"IF B2-OK", "    DISPLAY B1", "END-IF"}),
     "", "AB\n", {}, {}},
    // STRING fills from the left and never aligns to the right.
    {"StringIntoAJustifiedItem", withStorage({"01 J PIC X(5) JUST RIGHT."}, {"STRING \"A\" DELIMITED SIZE INTO J"}),
     "7(43):STRING cannot move into the justified item J", "", {}, {}},
    {"AlphanumericEditedMovedToANumericItem",
     withStorage({"01 AE PIC XBX VALUE \"1 2\".", "01 N PIC 9(3)."}, {"MOVE AE TO N"}),
     "8(23):An alphanumeric-edited item cannot be moved to a numeric or numeric-edited item", "", {}, {}},
    {"AlphanumericEditedMovedToANumericEditedItem",
     withStorage({"01 AE PIC XBX VALUE \"1 2\".", "01 E PIC ZZ9."}, {"MOVE AE TO E"}),
     "8(23):An alphanumeric-edited item cannot be moved to a numeric or numeric-edited item", "", {}, {}},
    // COBOL 85 lets no number into an alphabetic item, and no letters
    // into a numeric or numeric-edited one; MOVE CORRESPONDING pairs
    // follow the same rules, reported at the sending group.
    {"NumericItemMovedToAnAlphabeticItem", withStorage({"01 AL PIC A(3).", "01 N PIC 9(3)."}, {"MOVE N TO AL"}),
     "8(17):Numeric item 'N' moved to alphabetic item 'AL'", "", {}, {}},
    {"ZeroMovedToAnAlphabeticItem", withStorage({"01 AL PIC A(3)."}, {"MOVE ZEROS TO AL"}),
     "7(17):Figurative constant ZERO moved to alphabetic item 'AL'", "", {}, {}},
    {"AllZeroMovedToAnAlphabeticItem", withStorage({"01 AL PIC A(3)."}, {"MOVE ALL ZERO TO AL"}),
     "7(17):Figurative constant ZERO moved to alphabetic item 'AL'", "", {}, {}},
    {"NumericLiteralMovedToAnAlphabeticItem", withStorage({"01 AL PIC A(3)."}, {"MOVE 1.5 TO AL"}),
     "7(17):Numeric literal 1.5 moved to alphabetic item 'AL'", "", {}, {}},
    {"NumericEditedItemMovedToAnAlphabeticItem",
     withStorage({"01 AL PIC A(3).", "01 E PIC ZZ9."}, {"MOVE E TO AL"}),
     "8(17):Numeric-edited item 'E' moved to alphabetic item 'AL'", "", {}, {}},
    {"AlphabeticItemMovedToANumericItem", withStorage({"01 AL PIC A(3).", "01 N PIC 9(3)."}, {"MOVE AL TO N"}),
     "8(17):Alphabetic item 'AL' moved to numeric item 'N'", "", {}, {}},
    {"AlphabeticItemMovedToANumericEditedItem",
     withStorage({"01 AL PIC A(3).", "01 X PIC X(3).", "01 E PIC ZZ9."}, {"MOVE AL TO X E"}),
     "9(17):Alphabetic item 'AL' moved to numeric-edited item 'E'", "", {}, {}},
    {"MoveCorrespondingOfANumberToAnAlphabeticItem",
     withStorage({"01 G1.", "   05 F PIC 9(3).", "   05 K PIC X.", "01 G2.", "   05 K PIC X.", "   05 F PIC A(3)."},
                 {"MOVE CORRESPONDING G1 TO G2"}),
     "12(31):Numeric item 'F' moved to alphabetic item 'F'", "", {}, {}},
    // What the rules allow: de-editing, text and ALL literals into an
    // alphabetic item, parts of items and groups, which are text.
    {"MovesOfAlphabeticAndEditedItemsThatCobol85Allows",
     withStorage({"01 AL PIC A(4).", "01 N PIC 9(3).", "01 NE PIC ZZ9.99 VALUE \" 12.50\".",
                  "01 AE PIC XBX VALUE \"A B\".", "01 G.", "   05 GA PIC A(2) VALUE \"GA\"."},
                 {"MOVE NE TO N", "MOVE AE TO AL", "DISPLAY N \"|\" AL \"|\"", "MOVE ALL \"AB\" TO AL",
                  "DISPLAY AL", "MOVE N(2:2) TO AL", "DISPLAY AL \"|\"", "MOVE G TO AL", "MOVE N TO G",
                  "DISPLAY AL \"|\" G \"|\"", "MOVE AL TO N(1:2)", "DISPLAY N"}),
     "", "012|A B |\nABAB\n12  |\nGA  |01|\nGA2\n", {}, {}},
    {"MoveCorrespondingOfAlphanumericEditedToANumericItem",
     withStorage({"01 G1.", "   05 F PIC XBX.", "01 G2.", "   05 F PIC 9(3)."}, {"MOVE CORRESPONDING G1 TO G2"}),
     "10(31):Alphanumeric-edited item 'F' moved to numeric item 'F'", "", {}, {}},
    // A REPLACING phrase moves its operand into items of its category:
    // what MOVE forbids is refused at the operand, also when no item of
    // the category is reached.
    {"InitializeReplacingAlphabeticByANumber",
     withStorage({"01 G.", "   05 GA PIC A(3).", "   05 GN PIC 9(3)."}, {"INITIALIZE G REPLACING ALPHABETIC BY 5"}),
     "9(49):Numeric literal 5 cannot replace alphabetic data: COBOL 85 forbids that move", "", {}, {}},
    {"InitializeReplacingNumericBySpace",
     withStorage({"01 G.", "   05 GX PIC X(3)."}, {"INITIALIZE G REPLACING NUMERIC DATA BY SPACE"}),
     "8(51):Figurative constant SPACE cannot replace numeric data: COBOL 85 forbids that move", "", {}, {}},
    {"InitializeReplacingNumericEditedByAnAlphabeticItem",
     withStorage({"01 G.", "   05 GE PIC ZZ9.", "01 AL PIC A(3)."}, {"INITIALIZE G REPLACING NUMERIC-EDITED BY AL"}),
     "9(53):Alphabetic item 'AL' cannot replace numeric-edited data: COBOL 85 forbids that move", "", {}, {}},
    {"InitializeReplacingNumericByAnAlphanumericEditedItem",
     withStorage({"01 G.", "   05 GN PIC 9(3).", "01 AE PIC XBX."}, {"INITIALIZE G REPLACING NUMERIC BY AE"}),
     "9(46):Alphanumeric-edited item 'AE' cannot replace numeric data: COBOL 85 forbids that move", "", {}, {}},
    {"InitializeReplacingThatCobol85Allows",
     withStorage({"01 G.", "   05 GA PIC A(2).", "   05 GN PIC 9(2).", "   05 GE PIC Z9.", "   05 GX PIC X(2)."},
                 {"INITIALIZE G REPLACING ALPHABETIC BY \"AB\" NUMERIC BY \"07\"",
                  "    NUMERIC-EDITED BY 5 ALPHANUMERIC BY 42", "DISPLAY \"[\" G \"]\""}),
     "", "[AB07 542]\n", {}, {}},
    // COBOL 85 lets INITIALIZE name neither a RENAMES entry nor an index
    // data item; an index inside a group is left alone.
    {"InitializeOfALevel66Item",
     withStorage({"01 R.", "   05 N PIC 9(4).", "   05 X PIC X(3).", "66 RN RENAMES N."}, {"INITIALIZE RN"}),
     "10(23):INITIALIZE cannot name the level-66 item RN", "", {}, {}},
    {"InitializeOfARenamedRangeWithReplacing",
     withStorage({"01 R.", "   05 N PIC 9(4).", "   05 X PIC X(3).", "66 RNX RENAMES N THRU X."},
                 {"INITIALIZE R RNX REPLACING NUMERIC DATA BY 4"}),
     "10(25):INITIALIZE cannot name the level-66 item RNX", "", {}, {}},
    {"InitializeOfAnIndexDataItem", withStorage({"01 IX USAGE INDEX."}, {"INITIALIZE IX"}),
     "7(23):INITIALIZE cannot name the index data item IX", "", {}, {}},
    // A number is compared with characters through its digits, as if
    // moved to an alphanumeric item: only an integer can be. Reported at
    // the number, or in EVALUATE at the object.
    {"FractionComparedWithAnAlphanumericItem",
     withStorage({"01 W-99V99 PIC 99V99 VALUE 12.34.", "01 W-X4 PIC X(4) VALUE \"1234\"."},
                 {"IF W-99V99 = W-X4 DISPLAY \"EQ\" END-IF"}),
     "8(15):A number compared with a nonnumeric operand must be an integer: W-99V99 has decimal places", "", {}, {}},
    {"DecimalLiteralComparedWithAnAlphanumericItem",
     withStorage({"01 W-X4 PIC X(4)."}, {"IF W-X4 NOT < 1.5 DISPLAY \"GE\" END-IF"}),
     "7(26):A number compared with a nonnumeric operand must be an integer: 1.5 has decimal places", "", {}, {}},
    {"FractionComparedWithSpacesInPerformUntil",
     withStorage({"01 W-99V99 PIC 99V99."}, {"PERFORM UNTIL SPACES = W-99V99 CONTINUE END-PERFORM"}),
     "7(35):A number compared with a nonnumeric operand must be an integer: W-99V99 has decimal places", "", {}, {}},
    {"FractionalSubjectWithANonnumericObject",
     withStorage({"01 W-99V99 PIC 99V99."},
                 {"EVALUATE W-99V99 WHEN ZERO CONTINUE", "    WHEN \"1234\" CONTINUE", "END-EVALUATE"}),
     "8(21):A number compared with a nonnumeric operand must be an integer: W-99V99 has decimal places", "", {}, {}},
    {"NonnumericSubjectWithADecimalRange",
     withStorage({"01 W-X4 PIC X(4)."}, {"EVALUATE W-X4 WHEN 1 THRU 2.5 CONTINUE END-EVALUATE"}),
     "7(38):A number compared with a nonnumeric operand must be an integer: 2.5 has decimal places", "", {}, {}},
    {"ComparisonsOfNumbersWithCharactersThatCobol85Allows",
     withStorage({"01 W-99V99 PIC 99V99 VALUE 12.34.", "01 W-99 PIC 99 VALUE 12.", "01 W-X2 PIC X(2) VALUE \"12\".",
                  "01 W-X4 PIC X(4) VALUE \"1234\"."},
                 {"IF W-99 = W-X2 DISPLAY \"A\" END-IF", "IF W-99V99 > ZERO AND W-99V99 = 12.34 DISPLAY \"B\" END-IF",
                  "IF W-X4 = 1234 AND W-X4(1:2) = W-99 DISPLAY \"C\" END-IF",
                  "EVALUATE W-X2 WHEN 12 DISPLAY \"D\" END-EVALUATE"}),
     "", "A\nB\nC\nD\n", {}, {}},
    // A replacement takes the place of what it replaces, character for
    // character: sizes known at compile time must agree, one character
    // for CHARACTERS; reported at the operand after BY.
    {"InspectReplacingAllByAShorterLiteral",
     withStorage({"01 X PIC X(6)."}, {"INSPECT X REPLACING ALL \"AB\" BY \"X\""}),
     "7(44):The operands of REPLACING ALL and BY differ in size", "", {}, {}},
    {"InspectReplacingLeadingByALongerItem",
     withStorage({"01 X PIC X(6).", "01 Z3 PIC X(3)."}, {"INSPECT X REPLACING LEADING \"AB\" BY Z3"}),
     "8(48):The operands of REPLACING LEADING and BY differ in size", "", {}, {}},
    {"InspectReplacingFirstSpaceByTwoCharacters",
     withStorage({"01 X PIC X(6)."}, {"INSPECT X REPLACING FIRST \"A\" BY \"B\" SPACE BY \"AB\""}),
     "7(58):The operands of REPLACING FIRST and BY differ in size", "", {}, {}},
    {"InspectReplacingCharactersByTwoCharacters",
     withStorage({"01 X PIC X(6)."}, {"INSPECT X REPLACING CHARACTERS BY \"XY\""}),
     "7(46):The operand of REPLACING CHARACTERS BY must be one character", "", {}, {}},
    // The items that count characters: a numeric counter for INSPECT
    // TALLYING, numeric integers for POINTER, COUNT IN and TALLYING IN.
    {"InspectTallyingIntoAnAlphanumericItem",
     withStorage({"01 X PIC X(6).", "01 Y PIC X."}, {"INSPECT X TALLYING Y FOR ALL \"A\""}),
     "8(31):The INSPECT TALLYING item must be a numeric item: Y is alphanumeric", "", {}, {}},
    {"UnstringPointerThatIsAlphanumeric",
     withStorage({"01 S PIC X(5).", "01 A PIC X(5).", "01 D PIC X."},
                 {"UNSTRING S DELIMITED \",\" INTO A WITH POINTER D"}),
     "9(57):The POINTER item of UNSTRING must be a numeric integer item: D is alphanumeric", "", {}, {}},
    {"UnstringCountThatIsNoInteger",
     withStorage({"01 S PIC X(5).", "01 A PIC X(5).", "01 C PIC 9V9."},
                 {"UNSTRING S DELIMITED \",\" INTO A COUNT IN C"}),
     "9(53):The COUNT item of UNSTRING must be a numeric integer item: C is not an integer", "", {}, {}},
    {"UnstringTallyingInAGroup",
     withStorage({"01 S PIC X(5).", "01 A PIC X(5).", "01 G.", "   05 GN PIC 99."},
                 {"UNSTRING S DELIMITED \",\" INTO A TALLYING IN G"}),
     "10(56):The TALLYING item of UNSTRING must be a numeric integer item: G is a group item", "", {}, {}},
    {"StringPointerScaledByP",
     withStorage({"01 A PIC X(5).", "01 P PIC 9P."}, {"STRING \"AB\" DELIMITED SIZE INTO A WITH POINTER P"}),
     "8(59):The POINTER item of STRING must be a numeric integer item: P is scaled by P", "", {}, {}},
    // The count of PERFORM ... TIMES is an integer, inline and out of
    // line: an item or a literal with decimal places is refused at the
    // count; an item scaled by P, a packed and a binary item count.
    {"TimesCountWithDecimalPlaces",
     withStorage({"01 N PIC 9V9 VALUE 1.5."}, {"PERFORM N TIMES", "    DISPLAY \"X\"", "END-PERFORM"}),
     "7(20):The count of PERFORM ... TIMES must be an integer: N has decimal places", "", {}, {}},
    {"OutOfLineTimesCountWithDecimalPlaces",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 N PIC S9(3)V9 COMP-3 VALUE 1.5.", "PROCEDURE DIVISION.", "MAIN-P.", "    PERFORM SHOW N TIMES",
             "    STOP RUN.", "SHOW.", "    DISPLAY \"X\"."}),
     "8(25):The count of PERFORM ... TIMES must be an integer: N has decimal places", "", {}, {}},
    {"TimesCountLiteralWithDecimalPlaces",
     withStorage({"01 N PIC 9."}, {"PERFORM 2.5 TIMES", "    DISPLAY \"X\"", "END-PERFORM"}),
     "7(20):The count of PERFORM ... TIMES must be an integer: 2.5 has decimal places", "", {}, {}},
    {"IntegerTimesCounts",
     withStorage({"01 H PIC 9P VALUE 20.", "01 C PIC S9(3) COMP-3 VALUE 2.", "01 B PIC 9(4) COMP VALUE 1.",
                  "01 K PIC 99 VALUE 0."},
                 {"PERFORM H TIMES ADD 1 TO K END-PERFORM", "PERFORM C TIMES ADD 1 TO K END-PERFORM",
                  "PERFORM B TIMES ADD 1 TO K END-PERFORM", "DISPLAY K"}),
     "", "23\n", {}, {}},
    // Sizes known only at run time and figurative constants after BY
    // are not judged; integer counters of every kind count.
    {"InspectAndUnstringOperandsThatAreAllowed",
     withStorage({"01 X PIC X(6) VALUE \"ABCDAB\".", "01 N PIC 9 VALUE 1.", "01 T PIC 99 VALUE 0.",
                  "01 P PIC 99 VALUE 2.", "01 C PIC 9.", "01 S PIC X(5) VALUE \"AB,CD\"."},
                 {"INSPECT X REPLACING ALL X(1:N) BY \"Z\"", "INSPECT X REPLACING FIRST \"ZB\" BY SPACE",
                  "INSPECT X TALLYING T FOR ALL \"Z\"", "    REPLACING CHARACTERS BY \"*\" AFTER \"D\"",
                  "DISPLAY X \"|\" T",
                  "UNSTRING S DELIMITED \",\" INTO X COUNT IN C WITH POINTER P", "    TALLYING IN T",
                  "DISPLAY X \"|\" P \"|\" C \"|\" T"}),
     "", "  CD**|01\nB     |04|1|02\n", {}, {}},
    {"UnstringIntoANumericEditedItem",
     withStorage({"01 S PIC X(5) VALUE \"12,34\".", "01 A PIC 99.", "01 E PIC ZZ9."},
                 {"UNSTRING S DELIMITED \",\" INTO A E"}),
     "9(44):UNSTRING cannot move into the numeric-edited item E", "", {}, {}},
    {"UnstringIntoAScaledItem",
     withStorage({"01 S PIC X(5) VALUE \"12,34\".", "01 A PIC 99.", "01 P PIC 9PP."},
                 {"UNSTRING S DELIMITED \",\" INTO A P"}),
     "9(44):UNSTRING cannot move into P, whose picture has scaling positions (P)", "", {}, {}},
    // The currency symbol must not be read as a picture character.
    {"CurrencySignZ",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    CURRENCY SIGN IS \"Z\".", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 E PIC ZZ9.", "PROCEDURE DIVISION.", "    MOVE 5 TO E", "    DISPLAY E", "    STOP RUN."}),
     "6(29):CURRENCY SIGN 'Z' is not allowed: it is a digit, a space, a picture character or punctuation", "", {},
     {}},
    // Ordinal positions run from 1 to 256.
    {"SymbolicCharacterAtPositionZero",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    SYMBOLIC CHARACTERS NUL-C IS 0.", "PROCEDURE DIVISION.", "    STOP RUN."}),
     "6(41):The ordinal position 0 is outside the character set (1 to 256)", "", {}, {}},
    {"SymbolicCharacterPastTheCharacterSet",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    SYMBOLIC CHARACTERS BIG-C IS 300.", "PROCEDURE DIVISION.", "    STOP RUN."}),
     "6(41):The ordinal position 300 is outside the character set (1 to 256)", "", {}, {}},
    {"ClassRangeFromTwoCharacters",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    CLASS CL IS \"AB\" THRU \"C\".", "PROCEDURE DIVISION.", "    STOP RUN."}),
     "6(24):The literals joined by THRU must be one character each", "", {}, {}},
    // A character named twice would stand at two positions. ALSO and
    // THRU keep their meaning: the characters a range passes over are
    // not named by it.
    {"CharacterNamedTwiceInAnAlphabet",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    ALPHABET A2 IS \"B\" \"A\" \"B\" \"C\".", "PROCEDURE DIVISION.", "    STOP RUN."}),
     "6(35):A character is named more than once in alphabet A2", "", {}, {}},
    {"CharacterNamedTwiceThroughAlso",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    ALPHABET A2 IS \"A\" THRU \"E\" \"Q\" ALSO \"E\".", "PROCEDURE DIVISION.",
             "    STOP RUN."}),
     "6(49):A character is named more than once in alphabet A2", "", {}, {}},
    {"AlphabetRangesAndAlsoGroups",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
             "SPECIAL-NAMES.", "    ALPHABET A2 IS \"A\" THRU \"E\" \"C\" THRU \"G\"",
             "        \"X\" ALSO \"Y\" \"Q\" THRU \"Q\"",
             "    SYMBOLIC CHARACTERS THIRD IS 3 IN A2.", "PROCEDURE DIVISION.", "    DISPLAY THIRD",
             "    STOP RUN."}),
     "", "C\n", {}, {}},
    // Constant positions outside the item would read its neighbours; a
    // table that OCCURS DEPENDING ON counts at its largest.
    {"ReferenceModificationPastTheItem",
     withStorage({"01 LIT-3 PIC X(91) VALUE ALL \"A\"."}, {"DISPLAY LIT-3(25:70)"}),
     "7(25):Reference modification of LIT-3 lies outside its 91 characters", "", {}, {}},
    {"ReferenceModificationStartingPastTheItem",
     withStorage({"01 LIT-3 PIC X(91) VALUE ALL \"A\"."}, {"MOVE \"B\" TO LIT-3(92:1)"}),
     "7(29):Reference modification of LIT-3 lies outside its 91 characters", "", {}, {}},
    {"ReferenceModificationsAtTheEdges",
     withStorage({"01 LIT-3 PIC X(91) VALUE ALL \"A\".", "01 NB PIC 9 VALUE 2.", "01 G.", "   02 GN PIC 9 VALUE 0.",
                  "   02 GT PIC X OCCURS 1 TO 5 DEPENDING ON NB."},
                 {"MOVE \"Z\" TO LIT-3(91:1)", "MOVE \"12345\" TO G(2:5)", "DISPLAY LIT-3(90:) \" \" LIT-3(NB:2)",
                  "DISPLAY G(1:3)"}),
     "", "AZ AA\n012\n", {}, {}},
    // Reference modification selects characters of a function's text:
    // a number has none, and constant positions stay within a text whose
    // length is known; variable ones are not checked.
    {"NumericFunctionReferenceModified", withStorage({"01 W PIC X(5)."}, {"DISPLAY FUNCTION RANDOM (1) (1:2)"}),
     "7(20):Function RANDOM has a numeric value: it cannot be reference modified", "", {}, {}},
    {"FunctionReferenceModifiedPastItsEnd", withStorage({"01 W PIC X(5)."}, {"MOVE FUNCTION UPPER-CASE (W) (3:4) TO W"}),
     "7(41):Reference modification outside the value of function UPPER-CASE (5 characters)", "", {}, {}},
    {"FunctionReferenceModifiedBeforeItsStart",
     withStorage({"01 W PIC X(5)."}, {"DISPLAY FUNCTION CURRENT-DATE (0:1)"}),
     "7(42):Reference modification outside the value of function CURRENT-DATE (21 characters)", "", {}, {}},
    {"FunctionReferenceModifiedAtVariablePositions",
     withStorage({"01 W PIC X(5) VALUE \"abcde\".", "01 P PIC 9 VALUE 4."},
                 {"DISPLAY FUNCTION UPPER-CASE (W) (P:)", "DISPLAY FUNCTION REVERSE (W) (P - 2:P - 1)"}),
     "", "DE\ndcb\n", {}, {}},
    // TRIM takes text: a number, as an item, a literal, an expression or
    // a function, is refused at the argument. A numeric item reference
    // modified, an edited item and ZERO are text.
    {"TrimOfANumericItem", withStorage({"01 N PIC 9(4) VALUE 12."}, {"DISPLAY FUNCTION TRIM (N)"}),
     "7(20):Function TRIM takes an alphanumeric argument: a number cannot be trimmed", "", {}, {}},
    {"TrimOfANumericLiteral", withStorage({"01 W PIC X(4)."}, {"MOVE FUNCTION TRIM (12) TO W"}),
     "7(17):Function TRIM takes an alphanumeric argument: a number cannot be trimmed", "", {}, {}},
    {"TrimOfAnArithmeticExpression",
     withStorage({"01 N PIC 9(4) VALUE 12.", "01 W PIC X(4)."}, {"IF FUNCTION TRIM (N + 1) = W DISPLAY W END-IF"}),
     "8(15):Function TRIM takes an alphanumeric argument: a number cannot be trimmed", "", {}, {}},
    {"TrimOfANumericFunctionInsideLength",
     withStorage({"01 W PIC X(4)."}, {"DISPLAY FUNCTION LENGTH (FUNCTION TRIM (FUNCTION LENGTH (W)))"}),
     "7(37):Function TRIM takes an alphanumeric argument: a number cannot be trimmed", "", {}, {}},
    {"TrimOfTexts",
     withStorage({"01 N PIC 9(4) VALUE 12.", "01 E PIC ZZZ9 VALUE 12."},
                 {"DISPLAY \"[\" FUNCTION TRIM (N (3:2)) \"][\" FUNCTION TRIM (E)",
                  "    \"][\" FUNCTION TRIM (ZERO) \"]\""}),
     "", "[12][12][0]\n", {}, {}},
    // ID DIVISION starts a program; ID before another word does not.
    {"IdBeforeAWordOtherThanDivision",
     source({"ID SECTION.", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.", "    STOP RUN."}),
     "1(8):Expected program definition, found 'ID'", "", {}, {}},
    {"IdDivision",
     source({"ID DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 ID PIC X(3) VALUE \"ONE\".", "PROCEDURE DIVISION.", "    DISPLAY ID", "    STOP RUN."}),
     "", "ONE\n", {}, {}},
    // TRUE, FALSE and conditions are selection objects of conditions,
    // TRUE and FALSE only.
    {"TruthObjectOfAValueSubject", withStorage({"01 W PIC X(5)."}, {"EVALUATE W WHEN TRUE CONTINUE END-EVALUATE"}),
     "7(28):A selection object TRUE, FALSE or a condition needs a condition, TRUE or FALSE as its subject", "", {},
     {}},
    {"ValueObjectOfATruthSubject", withStorage({"01 W PIC X(5)."}, {"EVALUATE TRUE WHEN 1 CONTINUE END-EVALUATE"}),
     "7(31):The selection object of a condition, TRUE or FALSE must be a condition, TRUE, FALSE or ANY", "", {}, {}},
    {"RangeObjectOfAConditionSubject",
     withStorage({"01 W PIC X(5)."}, {"EVALUATE W = \"A\" WHEN 1 THRU 2 CONTINUE END-EVALUATE"}),
     "7(34):The selection object of a condition, TRUE or FALSE must be a condition, TRUE, FALSE or ANY", "", {}, {}},
    // Control enters a declarative section from a file statement or a
    // PERFORM and leaves it at its end: no GO TO or ALTER crosses its
    // edge. Inside the section GO TO DEPENDING goes where it says.
    {"GoToDependingOutOfTheDeclaratives",
     withDeclaratives({"D-1.", "    GO TO D-2 M-2 DEPENDING ON DD.", "D-2.", "    DISPLAY \"D-2\"."},
                      {"M-1.", "    OPEN INPUT F.", "M-2.", "    STOP RUN."}),
     "19(22):Procedure M-2 lies outside the declaratives: a declarative procedure may not name it", "", {}, {}},
    {"GoToIntoTheDeclaratives",
     withDeclaratives({"D-1.", "    DISPLAY \"D-1\"."}, {"M-1.", "    GO TO M-2 D-1 DEPENDING ON DD.", "M-2.",
                                                         "    STOP RUN."}),
     "23(22):Procedure D-1 lies in a declarative section: outside it only PERFORM may name it", "", {}, {}},
    {"AlterOfADeclarativeParagraph",
     withDeclaratives({"D-1.", "    GO TO D-2.", "D-2.", "    DISPLAY \"D-2\"."},
                      {"M-1.", "    ALTER D-1 TO PROCEED TO M-2.", "    STOP RUN.", "M-2.", "    STOP RUN."}),
     "25(18):Procedure D-1 lies in a declarative section: outside it only PERFORM may name it", "", {}, {}},
    {"GoToDependingWithinADeclarativeSection",
     withDeclaratives({"D-1.", "    GO TO D-3 D-2 DEPENDING ON DD.", "D-2.", "    DISPLAY \"D-2 \" FS.", "D-3.",
                       "    DISPLAY \"D-3 \" FS."},
                      {"M-1.", "    OPEN INPUT F.", "    MOVE 2 TO DD.", "    PERFORM D-ERR.", "    STOP RUN."}),
     "", "D-3 35\nD-2 35\nD-3 35\n", {}, {}},
    // The ON EXCEPTION phrase of a CALL of a program of the file never
    // runs and is left out, with the label only its ALTER names.
    {"AlterInAPhraseThatNeverRuns",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.", "P0.",
             "    CALL \"INNER\" ON EXCEPTION", "        ALTER GATE TO PROCEED TO NEVER END-CALL.",
             "    ALTER GATE TO PROCEED TO LATER.", "GATE.", "    GO TO FIRST-P.", "FIRST-P.", "    DISPLAY \"FIRST\".",
             "    STOP RUN.", "LATER.", "    DISPLAY \"LATER\".", "    STOP RUN.", "NEVER.", "    DISPLAY \"NEVER\".",
             "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "PROCEDURE DIVISION.",
             "    EXIT PROGRAM.", "END PROGRAM INNER.", "END PROGRAM PROG."}),
     "", "LATER\n", {}, {}},
    // A program's result is a number, the value of its entry function:
    // its RETURNING item is a binary, COMP-1, COMP-2 or index record of
    // its LINKAGE SECTION, and CALL ... RETURNING stores it into a
    // numeric item. Each other item is an error at the item.
    {"ProgramReturningAnAlphanumericItem", returningItem("X"),
     "10(37):The RETURNING item X must be a binary, COMP-1, COMP-2 or index item: the program returns it as a number",
     "", {}, {}},
    {"ProgramReturningAGroup", returningItem("G"),
     "10(37):The RETURNING item G must be a binary, COMP-1, COMP-2 or index item: the program returns it as a number",
     "", {}, {}},
    {"ProgramReturningAWorkingStorageItem", returningItem("W"),
     "10(37):The RETURNING item W must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"ProgramReturningASubordinateItem", returningItem("E"),
     "10(37):The RETURNING item E must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"ProgramReturningARedefiningRecord", formalItems("RETURNING L2"),
     "20(37):The RETURNING item L2 must not redefine another record: it has no storage of its own", "", {}, {}},
    {"ProgramReturningCharactersOfARecord", formalItems("RETURNING S (1:2)"),
     "20(37):The RETURNING item S must be the whole record, not reference-modified", "", {}, {}},
    {"ProgramReturningAUsingItem", formalItems("USING S RETURNING S"),
     "20(45):The RETURNING item S must not be a USING item too: the program returns it as its own value", "", {},
     {}},
    {"NestedProgramReturningARecordOfItsContainer", nestedFormalItems("RETURNING OS"),
     "16(37):The RETURNING item OS must be an entry of the program's own LINKAGE SECTION, not of a program that "
     "contains it",
     "", {}, {}},
    {"CallReturningAnAlphanumericItem", withStorage({"01 T PIC X(6)."}, {"CALL \"SUB\" RETURNING T"}),
     "7(33):The RETURNING item T of CALL must be a numeric item: the called program returns a number", "", {}, {}},
    {"CallReturningANumericEditedItem", withStorage({"01 T PIC ZZ9."}, {"CALL \"SUB\" RETURNING T"}),
     "7(33):The RETURNING item T of CALL must be a numeric item: the called program returns a number", "", {}, {}},
    {"CallReturningCharactersOfANumber", withStorage({"01 N PIC 9(4)."}, {"CALL \"SUB\" GIVING N (1:2)"}),
     "7(30):The RETURNING item N of CALL must be a numeric item: the called program returns a number", "", {}, {}},
    // A program receives the items of its USING phrases, and of those of
    // its ENTRY statements, as parameters of its entry functions: each
    // is a level 01 or 77 record of its own LINKAGE SECTION, whole,
    // with storage of its own and named once. A main program is called
    // by no program.
    {"UsingAWorkingStorageItem", formalItems("USING W"),
     "20(33):The USING item W must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"UsingAFileRecord", formalItems("USING BY REFERENCE F-REC"),
     "20(46):The USING item F-REC must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"UsingASubordinateItem", formalItems("USING E"),
     "20(33):The USING item E must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"UsingARenamesItem", formalItems("USING R"),
     "20(33):The USING item R must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"UsingARedefiningRecord", formalItems("USING L L2"),
     "20(35):The USING item L2 must not redefine another record: it has no storage of its own", "", {}, {}},
    {"UsingCharactersOfARecord", formalItems("USING L (1:2)"),
     "20(33):The USING item L must be the whole record, not reference-modified", "", {}, {}},
    {"UsingARecordTwice", formalItems("USING L BY VALUE S BY REFERENCE L"),
     "20(59):The USING item L is named more than once", "", {}, {}},
    // An item of any kind arrives BY VALUE: the called program works on
    // a copy of the item's size, and the caller's item keeps its value.
    {"UsingByValueAnAlphanumericRecord",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 W PIC X(6) VALUE \"ABCDEF\".", "PROCEDURE DIVISION.", "    CALL \"INNER\" USING BY VALUE W",
             "    DISPLAY W", "    STOP RUN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. INNER.", "DATA DIVISION.",
             "LINKAGE SECTION.", "01 L PIC X(6).", "PROCEDURE DIVISION USING BY VALUE L.",
             "    MOVE \"UVWXYZ\" TO L", "    DISPLAY L", "    GOBACK.", "END PROGRAM INNER.", "END PROGRAM PROG."}),
     "", "UVWXYZ\nABCDEF\n", {}, {}},
    {"EntryUsingASubordinateItem", formalItems("USING L", "ENTRY \"PROG-ENTRY\" USING E"),
     "21(37):The USING item E must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"EntryUsingARecordTwice", formalItems("USING L", "ENTRY \"PROG-ENTRY\" USING S S"),
     "21(39):The USING item S is named more than once", "", {}, {}},
    {"NestedProgramUsingARecordOfItsContainer", nestedFormalItems("USING IL OL"),
     "16(36):The USING item OL must be an entry of the program's own LINKAGE SECTION, not of a program that "
     "contains it",
     "", {}, {}},
    {"NestedProgramUsingAnItemOfItsContainer", nestedFormalItems("USING W"),
     "16(33):The USING item W must be a level 01 or 77 entry of the LINKAGE SECTION", "", {}, {}},
    {"MainProgramUsingItems", formalItems("USING L G BY VALUE S", "ENTRY \"PROG-ENTRY\" USING L"),
     "20(33):The main program cannot take the USING item L: no program calls it", "", {}, {}},
    {"MainProgramReturningAnItem", formalItems("RETURNING S"),
     "20(37):The main program cannot return the RETURNING item S: no program calls it", "", {}, {}},
    // A key of a USING or GIVING file's record stands for the field at
    // its place in the sort record, which must hold it whole. A key of
    // any other record is no key of the statement.
    {"SortKeyOutsideTheSortRecord",
     sortFiles("01 WK-REC PIC X(10).", {"SORT WK ON ASCENDING KEY IN-AMT USING IN-F GIVING OUT-F"}),
     "27(37):Key IN-AMT lies outside the record of WK: it is characters 10 to 12 of IN-F's record, and WK's "
     "record has 10",
     "", {}, {}},
    {"MergeKeyPartlyOutsideTheSortRecord",
     sortFiles("01 WK-REC PIC X(11).", {"MERGE WK ON DESCENDING KEY IN-AMT", "    USING IN-F OTHER-F GIVING OUT-F"}),
     "27(39):Key IN-AMT lies outside the record of WK: it is characters 10 to 12 of IN-F's record, and WK's "
     "record has 11",
     "", {}, {}},
    {"SortKeyOfAFileTheSortDoesNotName",
     sortFiles("01 WK-REC PIC X(12).", {"SORT WK ON ASCENDING KEY OTHER-KEY USING IN-F GIVING OUT-F"}),
     "27(37):Invalid key reference", "", {}, {}},
    {"MergeKeyOfWorkingStorage",
     sortFiles("01 WK-REC PIC X(12).", {"MERGE WK ON ASCENDING KEY IN-NAME W-KEY", "    USING IN-F OTHER-F GIVING OUT-F"}),
     "27(46):Invalid key reference", "", {}, {}},
    // An index name is shown by a DISPLAY on the console only.
    {"IndexNameOnTheTerminal",
     withStorage({"01 T VALUE \"AABBCC\".", "   05 TE PIC XX OCCURS 3 INDEXED BY I."},
                 {"DISPLAY TE (1) I AT LINE 1 COLUMN 1"}),
     "8(27):Index name I is shown only by a DISPLAY on the console", "", {}, {}},
    {"IndexNameUponAFeature",
     withStorage({"01 T VALUE \"AABBCC\".", "   05 TE PIC XX OCCURS 3 INDEXED BY I."},
                 {"DISPLAY I UPON ARGUMENT-NUMBER"}),
     "8(20):Index name I is shown only by a DISPLAY on the console", "", {}, {}},
    // TALLY is no reserved word: a program's own item of that name is an
    // item like any other, and hides the register of the program that
    // contains it, which its other contained programs share, also where
    // only they name it.
    {"TallyItemOfTheProgram",
     withStorage({"01 TALLY PIC X(4) VALUE \"ABCD\"."},
                 {"DISPLAY TALLY", "MOVE \"WXYZ\" TO TALLY", "DISPLAY TALLY (2:2)"}),
     "", "ABCD\nXY\n", {}, {}},
    {"TallyItemOfAContainedProgram",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.", "    MOVE 7 TO TALLY",
             "    CALL \"OWN\"", "    CALL \"SHARED\"", "    DISPLAY TALLY", "    STOP RUN.",
             "IDENTIFICATION DIVISION.", "PROGRAM-ID. OWN.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 TALLY PIC X(3) VALUE \"OWN\".", "PROCEDURE DIVISION.", "    DISPLAY TALLY", "    EXIT PROGRAM.",
             "END PROGRAM OWN.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. SHARED.", "PROCEDURE DIVISION.",
             "    ADD 1 TO TALLY", "    EXIT PROGRAM.", "END PROGRAM SHARED.", "END PROGRAM PROG."}),
     "", "OWN\n00008\n", {}, {}},
    {"TallyNamedOnlyInContainedPrograms",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "PROCEDURE DIVISION.", "    CALL \"COUNTER\"",
             "    CALL \"SHOWER\"", "    CALL \"COUNTER\"", "    CALL \"SHOWER\"", "    STOP RUN.",
             "IDENTIFICATION DIVISION.", "PROGRAM-ID. COUNTER.", "PROCEDURE DIVISION.", "    ADD 2 TO TALLY",
             "    EXIT PROGRAM.", "END PROGRAM COUNTER.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. SHOWER.",
             "PROCEDURE DIVISION.", "    DISPLAY TALLY", "    EXIT PROGRAM.", "END PROGRAM SHOWER.",
             "END PROGRAM PROG."}),
     "", "00002\n00004\n", {}, {}},
    // OCCURS DEPENDING ON counts the table with an integer item outside
    // it, and a table that varies runs from its count to a greater one.
    // A binary, packed or signed integer, an INDEX item and an object in
    // the table's record before it count it; so does a table of 0 TO n.
    {"DependingObjectInsideItsTable",
     withStorage({"01 G.", "   05 T OCCURS 1 TO 5 DEPENDING ON C.", "      10 C PIC 9."}, {"DISPLAY G"}),
     "6(43):The OCCURS DEPENDING object C stands in the table T that it counts", "", {}, {}},
    {"DependingObjectIsItsTable",
     withStorage({"01 G.", "   05 T PIC 9 OCCURS 1 TO 5 DEPENDING ON T."}, {"DISPLAY G"}),
     "6(49):The OCCURS DEPENDING object T stands in the table T that it counts", "", {}, {}},
    {"DependingObjectAlphanumeric",
     withStorage({"01 N PIC X VALUE \"2\".", "01 G.", "   05 T PIC X OCCURS 1 TO 5 DEPENDING ON N."}, {"DISPLAY G"}),
     "7(49):The OCCURS DEPENDING object N must be an integer item: it is not numeric", "", {}, {}},
    {"DependingObjectWithDecimalPlaces",
     withStorage({"01 N PIC 9V9 VALUE 2.", "01 G.", "   05 T PIC X OCCURS 1 TO 5 DEPENDING ON N."}, {"DISPLAY G"}),
     "7(49):The OCCURS DEPENDING object N must be an integer item: it has decimal places", "", {}, {}},
    {"DependingObjectGroup",
     withStorage({"01 N.", "   05 N1 PIC 9 VALUE 2.", "01 G.", "   05 T PIC X OCCURS 1 TO 5 DEPENDING ON N."},
                 {"DISPLAY G"}),
     "8(49):The OCCURS DEPENDING object N must be an integer item: it is a group item", "", {}, {}},
    {"DependingObjectFloatingPoint",
     withStorage({"01 N COMP-2.", "01 G.", "   05 T PIC X OCCURS 1 TO 5 DEPENDING ON N."}, {"DISPLAY G"}),
     "7(49):The OCCURS DEPENDING object N must be an integer item: it is a floating-point item", "", {}, {}},
    {"DependingObjectDefinedAfterTheTable",
     withStorage({"01 G.", "   05 T PIC X OCCURS 1 TO 5 DEPENDING ON N.", "01 N PIC X."}, {"DISPLAY G"}),
     "6(49):The OCCURS DEPENDING object N must be an integer item: it is not numeric", "", {}, {}},
    {"OccursToCountBelowTheCount",
     withStorage({"01 N PIC 9 VALUE 2.", "01 G.", "   05 T PIC X OCCURS 3 TO 1 DEPENDING ON N."}, {"DISPLAY G"}),
     "7(34):The OCCURS TO count 1 must be greater than the count 3 before it", "", {}, {}},
    {"OccursToCountEqualToTheCount",
     withStorage({"01 N PIC 9 VALUE 2.", "01 G.", "   05 T PIC X OCCURS 3 TO 3 DEPENDING ON N."}, {"DISPLAY G"}),
     "7(34):The OCCURS TO count 3 must be greater than the count 3 before it", "", {}, {}},
    {"OccursToCountZero",
     withStorage({"01 N PIC 9 VALUE 2.", "01 G.", "   05 T PIC X OCCURS 2 TO 0 DEPENDING ON N."}, {"DISPLAY G"}),
     "7(34):The OCCURS TO count 0 must be greater than the count 2 before it", "", {}, {}},
    {"OccursDependingObjectsThatCount",
     withStorage({"01 NB PIC S9(4) COMP VALUE 2.", "01 NP PIC 9(3) COMP-3 VALUE 1.", "01 NX USAGE INDEX.",
                  "01 G1.", "   05 T1 PIC X OCCURS 0 TO 3 DEPENDING ON NB.", "01 G2.",
                  "   05 T2 PIC X OCCURS 1 TO 4 DEPENDING ON NP.", "01 G3.", "   05 NS PIC S99 VALUE 3.",
                  "   05 T3 PIC X OCCURS 1 TO 5 DEPENDING ON NS.", "01 G4.",
                  "   05 T4 PIC X OCCURS 4 TO 6 DEPENDING ON NX.", "01 L PIC 9."},
                 {"MOVE ALL \"x\" TO G1 G2", "SET NX TO 5", "MOVE ALL \"y\" TO G4",
                  "MOVE FUNCTION LENGTH (G3) TO L", "DISPLAY G1 \"|\" G2 \"|\" G4 \"|\" L", "MOVE 0 TO NB",
                  "DISPLAY \"[\" G1 \"]\""}),
     "", "xx|x|yyyyy|5\n[]\n", {}, {}},
};

class RefusalTest : public FileStatementTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, IsAnErrorAtItsPlaceOrBuildsAndRuns) {
  const RefusalCase& c = GetParam();
  for (const auto& file : c.files) dir.write(file.first, file.second);
  const Translation translation = translate(c.source, true, c.options);
  if (!c.error.empty()) {
    EXPECT_EQ(translation.status, 1) << translation.messages;
    EXPECT_NE(translation.messages.find("prog.cbl: Error at " + c.error + "\n"), std::string::npos)
        << translation.messages;
    EXPECT_NE(translation.messages.find("\n1 ERROR; NO WARNINGS; \n"), std::string::npos) << translation.messages;
    return;
  }
  ASSERT_EQ(translation.status, 0) << translation.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, c.output);
}

struct WarningCase {
  const char* name;
  std::string source;
  // Each warning "L(C):message"; the summary counts exactly these.
  Lines warnings;
  std::string output;
};

const WarningCase warningCases[] = {
    // A numeric item with decimal places moved to an alphanumeric item
    // loses its fraction: a warning at the receiving item; integers and
    // numeric receivers draw none. The move itself still happens.
    {"FractionMovedToAlphanumeric",
     withStorage({"01 N PIC 9(3)V99 VALUE 1.5.", "01 I PIC 9(3) VALUE 7.", "01 T PIC X(6).", "01 M PIC 9(3)."},
                 {"MOVE I TO T", "MOVE N TO M T", "DISPLAY T \"|\" M"}),
     {"11(24):A numeric item with decimal places moved to an alphanumeric item loses its fractional digits"},
     "001   |001\n"},
    // The characters a reference modification selects are an
    // alphanumeric item: the same warning, and the same integer digits.
    {"FractionMovedToReferenceModification",
     withStorage({"01 N PIC S9(3)V99 VALUE -1.5.", "01 I PIC S9(3) VALUE -7.", "01 T PIC X(6)."},
                 {"MOVE ALL \"x\" TO T", "MOVE N TO T (2:3)", "MOVE I TO T (5:2)", "DISPLAY T"}),
     {"10(22):A numeric item with decimal places moved to an alphanumeric item loses its fractional digits"},
     "x00100\n"},
    // A numeric literal that a MOVE cuts, at either end, is warned of at
    // the receiving item; one whose nonzero digits all have places, P
    // positions included, draws none.
    {"LiteralCutByMove",
     withStorage({"01 A PIC 9V99.", "01 E PIC ZZ9.99.", "01 H PIC 9PP.", "01 T PIC VPP99."},
                 {"MOVE 123 TO A", "MOVE 1.239 TO E", "MOVE 150 TO H", "MOVE 0.0012 TO T", "MOVE 100 TO H",
                  "MOVE 012.500 TO E", "DISPLAY A \"|\" E \"|\" H \"|\" T"}),
     {"10(24):Numeric literal 123 is cut to the digit positions of A",
      "11(26):Numeric literal 1.239 is cut to the digit positions of E",
      "12(24):Numeric literal 150 is cut to the digit positions of H"},
     "300| 12.50|1|12\n"},
    // NEXT SENTENCE inside IF ... END-IF or SEARCH ... END-SEARCH goes on
    // after the next period, as before, and is warned of once each, also
    // inside nested IF ... END-IF.
    {"NextSentenceBeforeAnEndTerminator",
     withStorage({"01 N PIC 9 VALUE 1.", "01 T VALUE \"102\".", "   02 TE PIC 9 OCCURS 3 INDEXED BY I."},
                 {"IF N = 1", "    IF N = 1 NEXT SENTENCE", "    ELSE DISPLAY \"A\"", "    END-IF",
                  "    DISPLAY \"B\"", "END-IF", "DISPLAY \"C\".", "IF N = 1 NEXT SENTENCE.", "SET I TO 1",
                  "SEARCH TE WHEN TE(I) = 0 NEXT SENTENCE END-SEARCH", "DISPLAY \"D\".", "DISPLAY \"E\""}),
     {"10(25):NEXT SENTENCE before END-IF is not COBOL 85: it goes on after the next period, past END-IF",
      "18(37):NEXT SENTENCE before END-SEARCH is not COBOL 85: it goes on after the next period, past END-SEARCH"},
     "E\n"},
    // A numeric literal as the VALUE of a numeric-edited item, or of one
    // with BLANK WHEN ZERO, is stored edited and warned of at the
    // literal. Nonnumeric literals and figurative constants draw none.
    {"NumericValueOfAnEditedItem",
     withStorage({"01 E PIC ZZ9.99 VALUE 1.5.", "01 B PIC 9(3) BLANK WHEN ZERO VALUE 0.",
                  "01 C PIC ZZ9.99 VALUE \"  1.50\".", "01 Z PIC ZZ9 BLANK WHEN ZERO VALUE ZERO."},
                 {"DISPLAY E \"|\" B \"|\" C \"|\" Z"}),
     {"5(30):COBOL 85 wants a nonnumeric literal as the VALUE of a numeric-edited item",
      "6(44):COBOL 85 wants a nonnumeric literal as the VALUE of an item with BLANK WHEN ZERO"},
     "  1.50|   |  1.50|000\n"},
    // A table at level 01 or 77 is warned of at its entry; one under a
    // group draws none. Each occurrence takes the VALUE.
    {"TableAtLevel01Or77",
     withStorage({"01 T OCCURS 2.", "   05 TA PIC X VALUE \"a\".", "77 U PIC XX OCCURS 2 VALUE \"uu\".", "01 G.",
                  "   05 GE PIC X OCCURS 2 VALUE \"g\"."},
                 {"DISPLAY T(1) T(2) U(1) U(2) G"}),
     {"5(8):The OCCURS clause of T at level 01 is not COBOL 85",
      "7(8):The OCCURS clause of U at level 77 is not COBOL 85"},
     "aauuuugg\n"},
    // A literal passed BY REFERENCE, written or carried over, also a
    // figurative constant, is warned of at the literal; one BY CONTENT
    // is not. The called program gets a copy it may change: the
    // literal passes its value again.
    {"LiteralPassedByReference",
     source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "DATA DIVISION.", "WORKING-STORAGE SECTION.",
             "01 W PIC 9 VALUE 5.", "PROCEDURE DIVISION.", "    PERFORM 2 TIMES",
             "        CALL \"SUB\" USING 3 BY CONTENT \"AB\"", "    END-PERFORM",
             "    CALL \"SUB\" USING BY CONTENT W BY REFERENCE SPACE", "    DISPLAY W", "    STOP RUN.",
             "END PROGRAM PROG.", "IDENTIFICATION DIVISION.", "PROGRAM-ID. SUB.", "DATA DIVISION.", "LINKAGE SECTION.", "01 L-N PIC 9.",
             "01 L-X PIC X.", "PROCEDURE DIVISION USING L-N L-X.", "    DISPLAY L-N L-X", "    ADD 1 TO L-N",
             "    MOVE \"Q\" TO L-X", "    GOBACK."}),
     {"8(33):A literal passed BY REFERENCE is not COBOL 85: the called program gets a copy of it",
      "10(55):A literal passed BY REFERENCE is not COBOL 85: the called program gets a copy of it"},
     "3A\n3A\n5 \n5\n"},
    // A READ without NEXT of a file in dynamic access, with AT END or
    // NOT AT END, reads the next record; without them it reads by key.
    {"ReadWithoutNextWithAtEnd",
     relativeFile("01 K PIC 9(4).",
                  {"OPEN OUTPUT F", "MOVE 1 TO K", "WRITE R FROM \"AA\"", "MOVE 2 TO K", "WRITE R FROM \"BB\"",
                   "CLOSE F", "OPEN INPUT F", "PERFORM 3 TIMES", "  READ F AT END DISPLAY \"END\" END-READ",
                   "  DISPLAY R \"|\" K", "END-PERFORM", "MOVE 1 TO K", "READ F", "DISPLAY R \"|\" K",
                   "READ F NOT AT END DISPLAY R \"|\" K END-READ", "CLOSE F"}),
     {"23(14):NEXT is missing: this READ of the dynamic access file F with AT END reads the next record",
      "29(12):NEXT is missing: this READ of the dynamic access file F with NOT AT END reads the next record"},
     "AA  |0001\nBB  |0002\nEND\nBB  |0002\nAA  |0001\nBB  |0002\n"},
    // A SORT key named in a USING or GIVING file's record, also
    // qualified, stands for the field at its place in the sort record.
    {"SortKeysOfTheUsingAndGivingFiles",
     sortFiles("01 WK-REC PIC X(12).",
               {"OPEN OUTPUT IN-F", "WRITE IN-REC FROM \"BOB   D02300\"", "WRITE IN-REC FROM \"ANN   D01100\"",
                "WRITE IN-REC FROM \"CY    D02900\"", "CLOSE IN-F",
                "SORT WK ON ASCENDING KEY IN-DEPT OF IN-REC DESCENDING OUT-REC", "    USING IN-F GIVING OUT-F",
                "OPEN INPUT OUT-F", "PERFORM 3 TIMES", "    READ OUT-F END-READ", "    DISPLAY OUT-REC", "END-PERFORM",
                "CLOSE OUT-F"}),
     {"32(37):Key IN-DEPT is an item of the USING file IN-F: it is taken at its place in the record of WK",
      "32(66):Key OUT-REC is an item of the GIVING file OUT-F: it is taken at its place in the record of WK"},
     "ANN   D01100\nCY    D02900\nBOB   D02300\n"},
    // DISPLAY of an index name shows the occurrence number it stands
    // for, on standard output and on standard error.
    {"DisplayOfAnIndexName",
     withStorage({"01 T VALUE \"AABBCC\".", "   05 TE PIC XX OCCURS 3 INDEXED BY I."},
                 {"SET I TO 2", "DISPLAY I \" \" TE (I)", "DISPLAY \"AT \" I UPON SYSERR"}),
     {"9(20):DISPLAY of the index name I is an extension: it shows the occurrence number I stands for",
      "10(26):DISPLAY of the index name I is an extension: it shows the occurrence number I stands for"},
     "+000000002 BB\n"},
};

// What COBOL 85 forbids and programs written for other compilers use is
// translated, with a warning at its place under -W only; the program
// runs the same either way.
class WarningTest : public FileStatementTest, public ::testing::WithParamInterface<WarningCase> {};

TEST_P(WarningTest, IsWarnedOfUnderWOnlyAndRuns) {
  const WarningCase& c = GetParam();
  const Translation warned = translate(c.source, true, {"-W"});
  ASSERT_EQ(warned.status, 0) << warned.messages;
  for (const std::string& warning : c.warnings) {
    EXPECT_NE(warned.messages.find("prog.cbl: warning at " + warning + "\n"), std::string::npos) << warned.messages;
  }
  const std::string count =
      c.warnings.size() == 1 ? "1 WARNING; " : std::to_string(c.warnings.size()) + " WARNINGS; ";
  EXPECT_NE(warned.messages.find("NO ERRORS; " + count), std::string::npos) << warned.messages;

  const Translation quiet = translate(c.source, true);
  ASSERT_EQ(quiet.status, 0) << quiet.messages;
  EXPECT_EQ(quiet.messages.find("warning"), std::string::npos) << quiet.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.out, c.output);
}

INSTANTIATE_TEST_SUITE_P(Warnings, WarningTest, ::testing::ValuesIn(warningCases),
                         [](const ::testing::TestParamInfo<WarningCase>& info) { return std::string(info.param.name); });

// An operand checked once its statement is complete may stand in a COPY
// member that was left before the check: the report names the member
// and the line in it.
TEST_F(FileStatementTest, AnErrorFoundAfterItsCopyMemberNamesTheMember) {
  dir.write("MEM", source({"    DISPLAY \"IN MEMBER\"", "    ADD A TO N."}));
  const Translation translation =
      translate(withStorage({"01 A PIC X(3).", "01 N PIC 9(3)."}, {"DISPLAY \"MAIN\"", "COPY MEM."}), true);
  EXPECT_EQ(translation.status, 1) << translation.messages;
  EXPECT_NE(translation.messages.find("MEM: Error at 2(16):ADD operands must be numeric: A is alphanumeric\n"),
            std::string::npos)
      << translation.messages;
  EXPECT_EQ(translation.messages.find("prog.cbl: Error"), std::string::npos) << translation.messages;
}

// What zarvoc reads but does not translate is reported, zarvoc exits 1
// and still writes the program; built anyway, the program runs up to the
// statement that holds such a construct and stops there, also when it
// is nested in another statement.
TEST_F(FileStatementTest, NotTranslatedConstructStopsTheRunWhereItIsReached) {
  const std::string program =
      source({"IDENTIFICATION DIVISION.", "PROGRAM-ID. PROG.", "ENVIRONMENT DIVISION.", "INPUT-OUTPUT SECTION.",
              "FILE-CONTROL.", "    SELECT PRINT-FILE ASSIGN TO \"out.lst\".", "DATA DIVISION.", "FILE SECTION.",
              "FD PRINT-FILE REPORT IS LISTING.", "WORKING-STORAGE SECTION.", "01 N PIC 9 VALUE 1.",
              "REPORT SECTION.", "RD LISTING.", "01 TYPE IS REPORT HEADING.", "   05 LINE 1.",
              "      10 COLUMN 1 PIC X(5) VALUE \"TITLE\".", "PROCEDURE DIVISION.", "    DISPLAY \"BEFORE\"",
              "    IF N = 1", "        DISPLAY \"IN IF\"", "        INITIATE LISTING", "        DISPLAY \"AFTER\"",
              "    END-IF", "    DISPLAY \"NOT REACHED\"", "    STOP RUN."});
  const Translation translation = translate(program, true);
  EXPECT_EQ(translation.status, 1) << translation.messages;
  EXPECT_NE(translation.messages.find("prog.cbl: Not translated at 21(16):Cobol::InitiateStatement"),
            std::string::npos)
      << translation.messages;
  EXPECT_NE(translation.messages.find("1 CONSTRUCT NOT TRANSLATED"), std::string::npos) << translation.messages;
  for (const bool performCalls : {true, false}) {
    translate(program, performCalls);
    const RunOutcome run = buildAndRun();
    ASSERT_EQ(run.build, "");
    EXPECT_EQ(run.out, "BEFORE\nIN IF\n");
    EXPECT_EQ(run.err, "Unimplemented construct at line 21\n");
    EXPECT_EQ(run.status, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusalTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
