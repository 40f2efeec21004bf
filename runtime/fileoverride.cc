#include "fileoverride.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "openfailure.h"

namespace {

// The organisation a letter names, or -1. "LU" is line sequential
// keeping trailing blanks.
int organizationOf(std::string const& letter) {
  if (letter.size() == 2 && (letter[0] == 'L' || letter[0] == 'l') && (letter[1] == 'U' || letter[1] == 'u'))
    return CobolFile::organizationLineSequentialUnstripped;
  if (letter.size() != 1) return -1;
  switch (letter[0]) {
    case 'S': case 's': return CobolFile::organizationSequential;
    case 'R': case 'r': return CobolFile::organizationRelative;
    case 'I': case 'i': return CobolFile::organizationIndexed;
    case 'M': case 'm': return CobolFile::organizationRandom;
    case 'L': case 'l': return CobolFile::organizationLineSequential;
    default: return -1;
  }
}

char const* organizationWord(int organization) {
  switch (organization) {
    case CobolFile::organizationSequential:
    case CobolFile::organizationPrint: return "sequential";
    case CobolFile::organizationRelative: return "relative";
    case CobolFile::organizationIndexed: return "indexed";
    case CobolFile::organizationRandom: return "random";
    default: return "line sequential";
  }
}

// The families of organisations by how statements find a record: front
// to back only, by record number, by key. A file serves a SELECT of its
// own family, and one read front to back serves by number too (READ,
// WRITE and REWRITE of the record read work alike there); a file with
// keys needs the program's key table.
enum class Family { frontToBack, byNumber, byKey };

Family familyOf(int organization) {
  switch (organization) {
    case CobolFile::organizationRelative:
    case CobolFile::organizationRandom: return Family::byNumber;
    case CobolFile::organizationIndexed: return Family::byKey;
    default: return Family::frontToBack;
  }
}

bool serves(int actual, int declared) {
  Family wanted = familyOf(declared);
  Family offered = familyOf(actual);
  return offered == wanted || (wanted == Family::frontToBack && offered == Family::byNumber);
}

std::string quoted(std::string const& text) { return "\"" + text + "\""; }

bool isDecimal(std::string const& text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The parts of the value between its commas.
std::vector<std::string> partsOf(char const* value) {
  std::vector<std::string> parts(1);
  for (char const* p = value; *p; ++p) {
    if (*p == ',')
      parts.emplace_back();
    else
      parts.back() += *p;
  }
  return parts;
}

}  // namespace

std::string applyFileOverride(CobolSelect& select, char const* value) {
  std::vector<std::string> parts = partsOf(value);
  if (parts.size() > 4) return "text follows the record size";
  parts.resize(4);
  std::string const& name = parts[0];
  std::string const& organization = parts[1];
  std::string const& format = parts[2];
  std::string const& size = parts[3];

  if (!name.empty()) select.name = OwnedText(name.data(), static_cast<int>(name.size()));
  if (!organization.empty()) {
    int code = organizationOf(organization);
    if (code < 0) return "the organisation " + quoted(organization) + " is none of S, L, LU, R, M and I";
    select.organization = code;
  }
  if (!format.empty() && format != "F" && format != "f" && format != "V" && format != "v")
    return "the record format " + quoted(format) + " is neither F nor V";
  if (!size.empty()) {
    if (!isDecimal(size)) return "the record size " + quoted(size) + " is not a positive number";
    // A number too large for an int saturates instead of wrapping.
    long long bytes = 0;
    for (char c : size) bytes = std::min<long long>(bytes * 10 + (c - '0'), INT_MAX);
    if (bytes == 0) return "the record size " + quoted(size) + " is not a positive number";
    select.recordSize = static_cast<int>(bytes);
  }
  return "";
}

std::string overrideConflict(CobolSelect const& declared, CobolSelect const& actual, int mode) {
  if (!serves(actual.organization, declared.organization))
    return std::string(actual.organization == CobolFile::organizationIndexed ? "an " : "a ") +
           organizationWord(actual.organization) + " file cannot do all that the program's " +
           organizationWord(declared.organization) + " file may do";
  std::string size = "the record size " + std::to_string(actual.recordSize);
  std::string record = " the program's record of " + std::to_string(declared.recordSize) + " bytes";
  if (actual.recordSize > declared.recordSize)
    return size + (actual.recordSize == INT_MAX ? " or more" : "") + " is larger than" + record;
  if (actual.recordSize < declared.recordSize &&
      (mode & (CobolFile::openOutput | CobolFile::openExtend | CobolFile::openIO)))
    return size + " is smaller than" + record + ": records written would be cut";
  return "";
}

bool useFileOverride(CobolSelect const& declared, CobolSelect& actual, int mode) {
  // A device has no name to redirect: DISPLAY is an X11 setting in most
  // environments, and names no file.
  if (declared.device != CobolSelect::noDevice) return true;
  char const* value = std::getenv(declared.name.c_str());
  if (!value || !*value) return true;
  std::string problem = applyFileOverride(actual, value);
  if (problem.empty()) problem = overrideConflict(declared, actual, mode);
  if (problem.empty()) return true;
  std::fprintf(stderr, "Environment variable %s=%s: %s; the OPEN is refused.\n", declared.name.c_str(), value,
               problem.c_str());
  noteOpenFailure(std::string("Environment variable ") + declared.name.c_str() + ": " + problem);
  return false;
}
