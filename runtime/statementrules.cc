#include "statementrules.h"

#include "cobolfile.h"

namespace {

bool addressedByNumberOrKey(int organization) {
  return organization == CobolFile::organizationRelative || organization == CobolFile::organizationIndexed ||
         organization == CobolFile::organizationRandom;
}

// WRITE adds records: at the end in OUTPUT and EXTEND, and anywhere in
// I-O when records are placed by their number or key. Sequential access
// in I-O only replaces records, through REWRITE.
int modesThatWrite(int organization, int access) {
  if (addressedByNumberOrKey(organization) && access != CobolFile::accessSequential)
    return CobolFile::openOutput | CobolFile::openIO;
  return CobolFile::openOutput | CobolFile::openExtend;
}

}  // namespace

bool organizationHas(FileStatement statement, int organization) {
  bool positioned = statement == FileStatement::remove || statement == FileStatement::start ||
                    statement == FileStatement::writeAt;
  return !positioned || addressedByNumberOrKey(organization);
}

char refusalOf(FileStatement statement, int organization, int access, int openMode) {
  switch (statement) {
    case FileStatement::read:
    case FileStatement::start:
      return openMode & (CobolFile::openInput | CobolFile::openIO) ? 0 : '7';
    case FileStatement::write:
      return openMode & modesThatWrite(organization, access) ? 0 : '8';
    case FileStatement::writeAt:
      return access != CobolFile::accessSequential && openMode & modesThatWrite(organization, access) ? 0 : '8';
    case FileStatement::rewrite:
    case FileStatement::remove:
      return openMode & CobolFile::openIO ? 0 : '9';
  }
  return 0;
}
