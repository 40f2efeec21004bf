// The per-file environment override.
//
// The environment variable named after a file's assigned name may
// redirect the file. Its value has up to four parts separated by commas:
// file name, organisation letter, record format letter and record size,
// e.g. "data.tmp,L,,120". An empty part keeps the declared value.
#ifndef FILEOVERRIDE_H
#define FILEOVERRIDE_H

#include "cobolfile.h"

// Applies the variable named select.name, if it is set and not empty.
void applyFileOverride(CobolSelect& select);

// Applies one override value to the SELECT.
void applyFileOverride(CobolSelect& select, char const* value);

// Whether the program can use the record size that the override gave:
// one larger than the program's record holds bytes the program never
// reads or writes, and can ask for buffers far beyond any need. False,
// with a message on standard error, for such a size.
bool overrideSizeFits(CobolSelect const& declared, CobolSelect const& actual);

#endif
