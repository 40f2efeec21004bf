#ifndef CGENIOSTMNT_H
#define CGENIOSTMNT_H

// The file statements and what they share with SORT and MERGE: the C++
// names of a file's objects, the tail every file statement ends with
// (FILE STATUS copy, AT END / INVALID KEY / END-OF-PAGE phrases, USE
// procedures), the OPEN of one file, the record length of a WRITE, and
// the definitions of the file objects and key tables of a program.

#include "cgen.h"

// The file object "_" + name, every character other than an ASCII letter
// or digit turned into '_', case kept.
Text CFileName(Cobol::FileIdentifier* file);
Text CFileName(Cobol::FileDescription* fd);
// The SELECT entry of a file operand or FD; null when unknown.
Cobol::Select* selectOf(Cobol::FileIdentifier* file);
Cobol::Select* selectOf(Cobol::FileDescription* fd);

// ---- The tail of a file statement (filetail.cc)

// The open-mode word of one mode bit (1, 2, 4, 8); null for any other.
const char* openModeWord(int mode);
// The OR of the modes (1 INPUT, 2 OUTPUT, 4 I-O, 8 EXTEND) of every OPEN
// of the file, and of SORT and MERGE USING (INPUT) and GIVING (OUTPUT),
// in the program that declares it, the programs it contains included: a
// GLOBAL file may be opened by any of them. statement stands for that
// program when the SELECT has none.
int openModesOf(Cobol::Select* select, Cobol::CobolNode* statement);

// CobolFile::getIoStatus (&status) when the file has a FILE STATUS item,
// else an empty group.
Clip* getIoStatus(Cobol::Select* select);
// Appends "if (CobolFile::getException () == 0) {}" to code and returns
// the braced block, into which the caller adds the moves of a success.
Clip* onNoException(Clip* code);
// An AT END, INVALID KEY or END-OF-PAGE phrase pair of a statement (null
// when the statement has none) and its exception class: "atEnd",
// "invalidKey" or "atEop".
struct ExceptionPhrases {
  Cobol::ExceptionHandler* phrases;
  const char* exceptionClass;
};
// The phrases of a statement, then otherwise (null: nothing) for the
// conditions no phrase takes, as one chain of tests of the exception
// class:
//   if (class & atEnd) { ON } else if (class == 0) { NOT ON } else otherwise
// A statement of a phrase may change the class, failing on another
// file: every test is made before any phrase runs, so that the USE
// sections of this statement's file, or the end of the run, answer to
// its own outcome only. An empty group when there is nothing.
Clip* handleExc(const std::vector<ExceptionPhrases>& phrases, Clip* otherwise = nullptr);
// The run of the procedures from first through last (null: first
// alone): the call of its function, or the perform through the
// dispatcher of the layout.
Clip* performRange(Cobol::Procedure* first, Cobol::Procedure* last);
// How the USE procedures that the statement may run serve a failure of
// it on the file: always, or only while the file is open (or being
// opened, or was last open) in one of modes, open mode bits.
struct UseCoverage {
  bool always = false;
  int modes = 0;
};
UseCoverage useCoverage(Cobol::Select* select, Cobol::CobolNode* statement);
// The exception classes a statement's own phrases take: its AT END and
// its INVALID KEY phrase.
constexpr int takesAtEnd = 1;
constexpr int takesInvalidKey = 2;
// The performs of the USE sections that cover the file, each under the
// test of the exception class; exceptionsTaken are the classes a phrase
// of the statement has already handled, which never reach the USE
// section.
Clip* doDeclaratives(Cobol::Select* select, Cobol::CobolNode* statement, int exceptionsTaken = 0);
// The declarative sections with USE GLOBAL on files or open modes, which
// may serve statements of the programs the program contains.
std::vector<Cobol::ProcedureSection*> globalFileUseSections(Cobol::ProgramDefinition* program);
// The same chain of tests alone, null when no USE section applies: the
// otherwise of handleExc.
Clip* useSections(Cobol::Select* select, Cobol::CobolNode* statement, int exceptionsTaken);
// The name of the file's CobolSelect object.
Text selectObjectName(Cobol::Select* select);
// The OR of the open mode words of modes; 0 for none.
Clip* openModesWord(int modes);
// What follows a statement on the file (verb names it in the file error
// report): the status copy into the FILE STATUS item; without one, the
// end of the run when the statement failed and neither the phrases
// (takesAtEnd and takesInvalidKey) nor a USE procedure handle the
// failure; nothing when a USE procedure always serves the file.
Clip* statusOrStop(Cobol::Select* select, Cobol::CobolNode* statement, const char* verb, int phrases = 0);

// ---- Statements (cgeniostmnt.cc)

// The FD of a record that WRITE or REWRITE names, or of the file of the
// WRITE FILE form (record null); null when unknown.
Cobol::FileDescription* recordFile(Cobol::DataIdentifier* record, Cobol::FileIdentifier* file);

// The OPEN code of one file: mode is one of 1 (INPUT), 2 (OUTPUT), 4
// (I-O), 8 (EXTEND); sharing may be null. Without withUse the USE
// procedures are left to the caller, which reports a failed OPEN later.
Clip* genOpenFile(Cobol::FileIdentifier* file, int mode, Cobol::Sharing* sharing,
                  Cobol::CobolNode* statement, bool withUse = true);
// A move into a record or out of it: READ INTO, WRITE FROM, RELEASE
// FROM, RETURN INTO.
Clip* fileRecordMove(Cobol::CobolNode* target, Cobol::CobolNode* source);
// The moves after a successful READ or RETURN, each under its own
// guard: the record length into the DEPENDING ON item (lastRecordSize
// names the file's query), the record into the INTO item (null: none).
void addReadMoves(Clip* code, const Text& lastRecordSize, Cobol::FileDescription* fd, Cobol::DataIdentifier* into);
// The record length of a WRITE, REWRITE or RELEASE; record may be null,
// then the FD stands for the record.
Clip* fileRecordSize(Cobol::DataIdentifier* record, Cobol::FileDescription* fd,
                     Cobol::Record* clause);
// That length when it is known at compile time, else -1.
int fileRecordSizeValue(Cobol::DataIdentifier* record, Cobol::FileDescription* fd, Cobol::Record* clause);
// Whether the file's records each have a size of their own: RECORD
// VARYING, RECORD CONTAINS n TO m, or, without a RECORD clause, record
// descriptions of different sizes.
bool holdsRecordsOfVaryingSize(Cobol::FileDescription* fd);

// ---- Print files (printfiles.cc)

// Whether the sequential file of fd is a print file, written as lines:
// the program writes it with an ADVANCING phrase, or its FD has a
// LINAGE clause, and it is never opened I-O.
bool isPrintFile(Cobol::Select* select, Cobol::FileDescription* fd);
// Whether the file's records are written as lines: a line sequential
// file, a sequential file assigned to a console device, a print file.
bool writtenAsLines(Cobol::Select* select, Cobol::FileDescription* fd);

// ---- Definitions of the program class (filedefinitions.cc)

// The static file objects, record areas, SELECT descriptions and key
// tables of the program's files. Definitions of storage are left out for
// a recursive program, whose files are members of each object.
Clip* fileDefinitions(Cobol::ProgramDefinition* program, const char* className,
                      bool recursive);
// The forced closes of the cancel member.
Clip* closeFilesOnCancel(Cobol::ProgramDefinition* program);
// The data item whose value at OPEN names the file, trailing blanks cut:
// the item of ASSIGN USING, or that of VALUE OF FILE-ID in place of a
// word of ASSIGN; null when the name is fixed.
Cobol::DataIdentifier* fileNameItem(Cobol::Select* select);
// The word of the key type of a key item: how the runtime compares its
// bytes, for file keys and sort keys alike.
const char* keyTypeWord(Cobol::DataInfo* info);
// One row of a key table: offset, length, key type, attribute word and
// duplicates flag, then the key's name in a comment.
Clip* genIndexedKey(Cobol::FileKey* key);

#endif
