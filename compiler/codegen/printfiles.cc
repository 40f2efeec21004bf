// Print files: the sequential files that a program prints a report on.
//
// COBOL 85 has no line sequential organisation; a report is a sequential
// file written with WRITE ... ADVANCING or described with LINAGE. Such a
// file is written as lines (line feeds and form feeds where ADVANCING and
// the page layout put them), which the runtime does for the organisation
// code organizationPrint. A file that the program also opens I-O stays a
// file of raw records, which REWRITE can change in place.
#include "cgeniostmnt.h"
#include "fileid.h"
#include "nestedprograms.h"

namespace {

constexpr int organizationSequential = 0;
constexpr int organizationLineSequential = 3;
constexpr int openIO = 4;

// Whether a WRITE with an ADVANCING phrase writes a record of fd, in the
// program that declares the file or in one it contains (a GLOBAL file).
bool writtenWithAdvancing(Cobol::Select* select, Cobol::FileDescription* fd) {
  SyntaxNode* scope = programOf(select);
  if (scope == nullptr) scope = programOf(fd);
  if (scope == nullptr) return false;
  const int writeClass = Cobol::WriteStatement::classNumber;
  for (SyntaxNode* node = scope->getNextDeepLimited(scope, writeClass); node != nullptr;
       node = node->getNextDeepLimited(scope, writeClass)) {
    auto* write = static_cast<Cobol::WriteStatement*>(node);
    if (write->getAdvancing() != nullptr && recordFile(write->getRecord(), write->getFile()) == fd) return true;
  }
  return false;
}

}  // namespace

bool isPrintFile(Cobol::Select* select, Cobol::FileDescription* fd) {
  if (select == nullptr || fd == nullptr || fd->getIsSd() || select->getOrganization() != organizationSequential) {
    return false;
  }
  if ((openModesOf(select, fd) & openIO) != 0) return false;
  return fd->getLinage() != nullptr || writtenWithAdvancing(select, fd);
}

bool writtenAsLines(Cobol::Select* select, Cobol::FileDescription* fd) {
  if (select == nullptr || fd == nullptr || fd->getIsSd()) return false;
  if (select->getOrganization() == organizationLineSequential) return true;
  if (select->getOrganization() != organizationSequential) return false;
  return assignedDevice(select->getAssign()) != AssignedDevice::none || isPrintFile(select, fd);
}
