#ifndef COMPILEFILE_H
#define COMPILEFILE_H

#include "commandline.h"

// Compiles one input file under the current settings: the reader, lexer
// and parser run, then the generator (and the cross-reference listing
// when it is wanted) when the parse found no errors. Prints the file's
// summary line. Returns false when the run is to fail because of it: the
// file could not be opened, had errors or could not be translated.
bool compileFile(const char* name, const DriverOptions& options);

#endif
