// The report of a file statement that failed with nothing in the program
// to handle the failure, and the end of the run that follows it.
#ifndef FILEERROR_H
#define FILEERROR_H

#include <string>

#include "cobolfile.h"

// What the report tells beyond the SELECT about a file that failed.
struct FileErrorDetails {
  std::string mappedName;  // the file the environment named instead; empty when none did
  std::string reason;      // why, in words (the system's text); empty when not known
};

// The box: a border, the file name (and the file the environment mapped
// it to), organisation, access and open mode, the statement and its
// status, the reason when known, the message on framed lines, and the
// border again. A text too long for its frame runs over the frame and the
// line end.
std::string fileErrorBox(CobolSelect const& select, int mode, char const* statement, char const status[2],
                         char const* message, FileErrorDetails const& details = FileErrorDetails());

// Why the run ends after the statement (its verb) with the status, that
// no FILE STATUS, USE procedure or phrase of the statement handles.
char const* unhandledFailureMessage(char const* statement, char const status[2]);

// Ends the run as STOP RUN would, but with exit status 1 and the report
// on standard error: what the program displayed and the records every
// file holds in memory are written first, then a screen in use is ended
// so that the report stays on the terminal, and the report comes last.
// Every report of a failed file statement ends the run here.
[[noreturn]] void endRunWithFileError(std::string const& report);

// The box of the statement with the last status and why the run ends,
// "Program terminated!", and the end of the run.
[[noreturn]] void stopOnFileError(CobolSelect const& select, int mode, char const* statement,
                                  FileErrorDetails const& details = FileErrorDetails());

#endif
