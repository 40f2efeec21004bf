#include "openfailure.h"

#include <errno.h>

#include <cstring>

#include "cobolfile.h"

namespace {

std::string& noted() {
  static std::string reason;
  return reason;
}

char refusalStatus(int error, bool creating, bool input) {
  switch (error) {
    case EISDIR: return input ? '5' : '7';
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return '7';
    // A file that OPEN would have created is missing for want of its
    // folder: the path is wrong, not the file absent.
    case ENOENT:
    case ENOTDIR: return creating ? '0' : '5';
    default: return '0';
  }
}

}  // namespace

void refuseOpen(int error, bool creating, bool input, std::string const& about) {
  CobolFile::setStatus(8, '3', refusalStatus(error, creating, input));
  noteOpenFailure(about.empty() ? std::strerror(error) : about + ": " + std::strerror(error));
}

void noteOpenFailure(std::string const& reason) { noted() = reason; }

std::string takeOpenFailure() {
  std::string reason;
  reason.swap(noted());
  return reason;
}
