// The per-file environment override.
//
// The environment variable named after a file's assigned name may
// redirect the file. Its value has up to four parts separated by commas:
// file name, organisation letter, record format letter and record size,
// e.g. "data.tmp,L,,120". An empty part keeps the declared value. A value
// that cannot work for the program's file refuses the OPEN ("39"), with
// a message that says why, rather than let the file do other work than
// the program asks for.
#ifndef FILEOVERRIDE_H
#define FILEOVERRIDE_H

#include <string>

#include "cobolfile.h"

// Reads one override value into the SELECT, part by part. Returns what
// is wrong with the value, or an empty text: an organisation letter
// other than S, L, LU, R, M and I, a format letter other than F and V, a
// record size that is not a positive number, text after the size.
std::string applyFileOverride(CobolSelect& select, char const* value);

// What keeps the file of actual (declared as the override changed it)
// from doing, in the open mode, what the program's SELECT declared
// allows, or an empty text: an organisation that lacks statements of
// the declared one, a record size larger than the program's record, or a
// smaller one where records are written.
std::string overrideConflict(CobolSelect const& declared, CobolSelect const& actual, int mode);

// Applies the variable named declared.name, when it is set and not
// empty and the file is assigned to no device, to actual, a copy of
// declared. False when the value cannot be
// used for the OPEN in mode: it then writes a message that names the
// variable, its value and what is wrong on standard error, and notes
// it as the reason of the failed OPEN.
bool useFileOverride(CobolSelect const& declared, CobolSelect& actual, int mode);

#endif
