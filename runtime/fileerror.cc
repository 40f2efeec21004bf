#include "fileerror.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fatal.h"

namespace {

char const border[] = "+-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-+\n";

// "|", 77 blanks, "|" and the line end, with text written over it from
// the third character on.
std::string framed(std::string const& text) {
  std::string line = "|" + std::string(77, ' ') + "|\n";
  line.replace(2, text.size() < line.size() - 2 ? text.size() : line.size() - 2, text);
  return line;
}

char const* organizationName(int organization) {
  switch (organization) {
    // A print file is the sequential file the program declares.
    case CobolFile::organizationSequential:
    case CobolFile::organizationPrint: return "SEQUENTIAL";
    case CobolFile::organizationRelative: return "RELATIVE";
    case CobolFile::organizationIndexed: return "INDEXED";
    case CobolFile::organizationLineSequential:
    case CobolFile::organizationLineSequentialUnstripped: return "LINE SEQUENTIAL";
    case CobolFile::organizationRandom: return "RANDOM";
    default: return "<unknown>";
  }
}

char const* accessName(int access) {
  switch (access) {
    case CobolFile::accessSequential: return "SEQUENTIAL";
    case CobolFile::accessRandom: return "RANDOM";
    case CobolFile::accessDynamic: return "DYNAMIC";
    default: return "<unknown>";
  }
}

std::string openModes(int mode) {
  std::string modes;
  if (mode & CobolFile::openInput) modes += "INPUT ";
  if (mode & CobolFile::openIO) modes += "IO ";
  if (mode & CobolFile::openOutput) modes += "OUTPUT ";
  if (mode & CobolFile::openExtend) modes += "EXTEND ";
  return modes;
}

}  // namespace

std::string fileErrorBox(CobolSelect const& select, int mode, char const* statement, char const status[2],
                         char const* message, FileErrorDetails const& details) {
  std::string box = border;
  box += framed(std::string("File name    ") + select.name.c_str());
  if (!details.mappedName.empty()) box += framed("Mapped to    " + details.mappedName);
  box += framed(std::string("Organization ") + organizationName(select.organization));
  box += framed(std::string("Access       ") + accessName(select.access));
  box += framed("Open         " + openModes(mode));
  box += framed(std::string("Statement    ") + statement);
  box += framed(std::string("Status       ") + status[0] + status[1]);
  if (!details.reason.empty()) box += framed("Reason       " + details.reason);
  box += framed(message);
  box += border;
  return box;
}

char const* unhandledFailureMessage(char const* statement, char const status[2]) {
  if (std::strcmp(statement, "OPEN") == 0)
    return "Unable to open the file and no FILE STATUS or DECLARATIVES for the file.";
  switch (status[0]) {
    case '1': return "At end condition and no AT END, FILE STATUS or DECLARATIVES for the file.";
    case '2': return "Invalid key and no INVALID KEY, FILE STATUS or DECLARATIVES for the file.";
    case '3': return "Permanent error on the file and no FILE STATUS or DECLARATIVES for the file.";
    case '4': return "Logic error on the file and no FILE STATUS or DECLARATIVES for the file.";
    default: return "Error on the file and no FILE STATUS or DECLARATIVES for the file.";
  }
}

void endRunWithFileError(std::string const& report) {
  settleBeforeEndMessage();
  std::fputs(report.c_str(), stderr);
  // The files are closed as at the normal end of the run.
  std::exit(1);
}

void stopOnFileError(CobolSelect const& select, int mode, char const* statement, FileErrorDetails const& details) {
  char const* status = CobolFile::mLastStatus;
  std::string box = fileErrorBox(select, mode, statement, status, unhandledFailureMessage(statement, status), details);
  endRunWithFileError(box + "Program terminated!\n");
}

