#ifndef FILEID_H
#define FILEID_H

// Which name of ASSIGN names a file, and when VALUE OF FILE-ID does. A
// word of ASSIGN (DISK, PRINTER, ...) names a device and gives way to a
// literal after it (ASSIGN TO DISK "IN.DAT") and to FILE-ID; a literal or
// a USING item of ASSIGN names the file itself, and a sort or merge file
// has no name a program sees. The front end warns with the reason, the
// code generator names the file by FILE-ID only when there is none.

#include "cobolmodule.h"

// The name of ASSIGN that names the file: its first literal, else its
// first name; null without names.
inline const Cobol::Name* namingAssignName(const Cobol::SelectAssignTo& assign) {
  for (const Cobol::Name* name : assign.getDevices()) {
    if (name->literal != 0) return name;
  }
  return assign.getDevices().empty() ? nullptr : assign.getDevices().front();
}

// Why the FILE-ID of the description is ignored, as a warning says it;
// null when FILE-ID names the file. assign may be null (no ASSIGN).
inline const char* fileIdIgnoredBecause(const Cobol::FileDescription& file, const Cobol::SelectAssignTo* assign) {
  if (file.isSd != 0) return "FILE-ID of a sort or merge file is ignored";
  if (assign == nullptr) return nullptr;
  if (assign->getUsingId() != nullptr) return "FILE-ID is ignored: ASSIGN USING names the file";
  const Cobol::Name* naming = namingAssignName(*assign);
  if (naming != nullptr && naming->literal != 0) return "FILE-ID is ignored: the literal of ASSIGN names the file";
  return nullptr;
}

#endif
