#include "fileerror.h"

#include <cstdio>

#include "terminal.h"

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
    case CobolFile::organizationSequential: return "SEQUENTIAL";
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

std::string fileErrorBox(CobolSelect const& select, int mode, char const* message, FileErrorDetails const& details) {
  std::string box = border;
  box += framed("File name    " + select.name);
  if (!details.mappedName.empty()) box += framed("Mapped to    " + details.mappedName);
  box += framed(std::string("Organization ") + organizationName(select.organization));
  box += framed(std::string("Access       ") + accessName(select.access));
  box += framed("Open         " + openModes(mode));
  if (!details.reason.empty()) box += framed("Reason       " + details.reason);
  box += framed(message);
  box += border;
  return box;
}

void printFileError(CobolSelect const& select, int mode, char const* message, FileErrorDetails const& details) {
  leaveScreenForMessage();
  std::fputs(fileErrorBox(select, mode, message, details).c_str(), stderr);
}
