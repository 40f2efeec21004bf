#ifndef FILEID_H
#define FILEID_H

// Which name of ASSIGN names a file, and when VALUE OF FILE-ID does. A
// word of ASSIGN (DISK, PRINTER, ...) names a device and gives way to a
// literal after it (ASSIGN TO DISK "IN.DAT") and to FILE-ID, except the
// console's DISPLAY and KEYBOARD, which keep the file; a literal or
// a USING item of ASSIGN names the file itself, and a sort or merge file
// has no name a program sees. The front end warns with the reason, the
// code generator names the file by FILE-ID only when there is none.

#include <cstring>

#include "cobolmodule.h"

// The name of ASSIGN that names the file: its first literal, else its
// first name; null without names.
inline const Cobol::Name* namingAssignName(const Cobol::SelectAssignTo& assign) {
  for (const Cobol::Name* name : assign.getDevices()) {
    if (name->literal != 0) return name;
  }
  return assign.getDevices().empty() ? nullptr : assign.getDevices().front();
}

// The console devices a file may be assigned to in place of a name, as
// other compilers take them: the word DISPLAY writes each record on
// standard output as a line, the word KEYBOARD reads the lines of
// standard input. Written as literals they name files like any other.
enum class AssignedDevice { none, display, keyboard };

// The device the file is assigned to: its naming name is one of the
// words, and no USING item replaces it. assign may be null.
inline AssignedDevice assignedDevice(const Cobol::SelectAssignTo* assign) {
  if (assign == nullptr || assign->getUsingId() != nullptr) return AssignedDevice::none;
  const Cobol::Name* naming = namingAssignName(*assign);
  if (naming == nullptr || naming->literal != 0 || naming->getName() == nullptr) return AssignedDevice::none;
  if (std::strcmp(naming->getName(), "DISPLAY") == 0) return AssignedDevice::display;
  if (std::strcmp(naming->getName(), "KEYBOARD") == 0) return AssignedDevice::keyboard;
  return AssignedDevice::none;
}

// Why the FILE-ID of the description is ignored, as a warning says it;
// null when FILE-ID names the file. assign may be null (no ASSIGN).
inline const char* fileIdIgnoredBecause(const Cobol::FileDescription& file, const Cobol::SelectAssignTo* assign) {
  if (file.isSd != 0) return "FILE-ID of a sort or merge file is ignored";
  if (assign == nullptr) return nullptr;
  if (assign->getUsingId() != nullptr) return "FILE-ID is ignored: ASSIGN USING names the file";
  const Cobol::Name* naming = namingAssignName(*assign);
  if (naming != nullptr && naming->literal != 0) return "FILE-ID is ignored: the literal of ASSIGN names the file";
  switch (assignedDevice(assign)) {
    case AssignedDevice::display: return "FILE-ID is ignored: the file is assigned to DISPLAY";
    case AssignedDevice::keyboard: return "FILE-ID is ignored: the file is assigned to KEYBOARD";
    case AssignedDevice::none: break;
  }
  return nullptr;
}

#endif
