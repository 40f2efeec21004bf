// The boxed report of a file that could not be opened.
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
// it to), organisation, access, open mode, the reason when known and the
// message on framed lines, and the border again. A text too long for its
// frame runs over the frame and the line end.
std::string fileErrorBox(CobolSelect const& select, int mode, char const* message,
                         FileErrorDetails const& details = FileErrorDetails());

// Writes the box to standard error.
void printFileError(CobolSelect const& select, int mode, char const* message,
                    FileErrorDetails const& details = FileErrorDetails());

#endif
