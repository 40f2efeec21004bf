#ifndef FILEID_H
#define FILEID_H

// When VALUE OF FILE-ID names a file. A word of ASSIGN (DISK, PRINTER,
// ...) names a device and gives way to FILE-ID; a literal or a USING
// item of ASSIGN names the file itself, and a sort or merge file has no
// name a program sees. The front end warns with the reason, the code
// generator names the file by FILE-ID only when there is none.

#include "cobolmodule.h"

// Why the FILE-ID of the description is ignored, as a warning says it;
// null when FILE-ID names the file. assign may be null (no ASSIGN).
inline const char* fileIdIgnoredBecause(const Cobol::FileDescription& file, const Cobol::SelectAssignTo* assign) {
  if (file.isSd != 0) return "FILE-ID of a sort or merge file is ignored";
  if (assign == nullptr) return nullptr;
  if (assign->getUsingId() != nullptr) return "FILE-ID is ignored: ASSIGN USING names the file";
  if (!assign->getDevices().empty() && assign->getDevices().front()->literal != 0) {
    return "FILE-ID is ignored: the literal of ASSIGN names the file";
  }
  return nullptr;
}

#endif
