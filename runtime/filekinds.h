// Which class implements which file organisation.
//
// Each organisation's source registers a maker for its code(s) when the
// runtime is loaded, so OPEN can create a file of any organisation
// without knowing the classes.
#ifndef FILEKINDS_H
#define FILEKINDS_H

#include "cobolfile.h"

// Creates and opens the file of a SELECT; the object reports the outcome
// of the open through the status. keys is the indexed key table.
typedef ImplCobolFile* (*FileMaker)(CobolSelect const& select, int mode, int sharing, void const* keys);

// Installs the maker of an organisation code and returns the one it
// replaces (null when there was none).
FileMaker setFileMaker(int organization, FileMaker maker);

// The file for the SELECT's organisation; null for a code that no class
// implements.
ImplCobolFile* makeFile(CobolSelect const& select, int mode, int sharing, void const* keys);

// Registers a maker at load time: one file-scope object per organisation.
struct FileKind {
  FileKind(int organization, FileMaker maker) { setFileMaker(organization, maker); }
};

#endif
