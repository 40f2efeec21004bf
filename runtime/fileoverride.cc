#include "fileoverride.h"

#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// The organisation of a letter, or -1 for a letter that names none.
// "L" followed by "U" is line sequential keeping trailing blanks; the
// "U" is consumed.
int organizationOf(char const*& p) {
  switch (*p++) {
    case 'S': case 's': return CobolFile::organizationSequential;
    case 'R': case 'r': return CobolFile::organizationRelative;
    case 'I': case 'i': return CobolFile::organizationIndexed;
    case 'M': case 'm': return CobolFile::organizationRandom;
    case 'L': case 'l':
      if (*p == 'u' || *p == 'U') {
        ++p;
        return CobolFile::organizationLineSequentialUnstripped;
      }
      return CobolFile::organizationLineSequential;
    default: return -1;
  }
}

void skipComma(char const*& p) {
  if (*p == ',') ++p;
}

}  // namespace

void applyFileOverride(CobolSelect& select) {
  char const* value = std::getenv(select.name.c_str());
  if (value && *value) applyFileOverride(select, value);
}

void applyFileOverride(CobolSelect& select, char const* value) {
  char const* p = value;

  // File name.
  if (*p == ',') {
    ++p;
  } else {
    char const* end = p;
    while (*end && *end != ',') ++end;
    select.name.assign(p, end - p);
    p = end;
    skipComma(p);
  }

  // Organisation letter.
  if (*p == ',') {
    ++p;
  } else if (*p) {
    int organization = organizationOf(p);
    if (organization >= 0) select.organization = organization;
    skipComma(p);
  }

  // Record format letter, F or V: accepted and ignored.
  if (*p == ',') {
    ++p;
  } else if (*p) {
    ++p;
    skipComma(p);
  }

  // Record size.
  if (*p >= '0' && *p <= '9') {
    // A number too large for an int saturates instead of wrapping.
    long long size = 0;
    while (*p >= '0' && *p <= '9') {
      size = size * 10 + (*p++ - '0');
      if (size > INT_MAX) size = INT_MAX;
    }
    select.recordSize = static_cast<int>(size);
  }
}

bool overrideSizeFits(CobolSelect const& declared, CobolSelect const& actual) {
  if (actual.recordSize <= declared.recordSize) return true;
  // The size read saturates at the largest int.
  std::fprintf(stderr,
               "File %s: the record size %d%s that the environment variable %s gives is larger than the "
               "program's record of %d bytes; the OPEN is refused.\n",
               actual.name.c_str(), actual.recordSize, actual.recordSize == INT_MAX ? " or more" : "",
               declared.name.c_str(), declared.recordSize);
  return false;
}
