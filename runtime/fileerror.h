// The boxed report of a file that could not be opened.
#ifndef FILEERROR_H
#define FILEERROR_H

#include <string>

#include "cobolfile.h"

// The box: a border, the file name, organisation, access, open mode and
// the message on framed lines, and the border again. A text too long for
// its frame runs over the frame and the line end.
std::string fileErrorBox(CobolSelect const& select, int mode, char const* message);

// Writes the box to standard error.
void printFileError(CobolSelect const& select, int mode, char const* message);

#endif
