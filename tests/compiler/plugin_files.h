#ifndef PLUGIN_FILES_H
#define PLUGIN_FILES_H

// Fake plug-in library files for the tests: padding bytes with a marker
// somewhere inside.

#include <cstring>
#include <string>

// The marker with its terminating NUL.
inline std::string markerBytes(const char* marker) {
  return std::string(marker, std::strlen(marker) + 1);
}

// size bytes of filler that hold no marker; the pattern has NULs, as
// object files do.
inline std::string filler(size_t size) {
  std::string bytes;
  for (size_t i = 0; i < size; ++i) bytes += static_cast<char>("\x7f" "ELF\0zarvo "[i % 10]);
  return bytes;
}

// filler(offset), the marker with its NUL, then filler(after).
inline std::string libraryWithMarker(const char* marker, size_t offset, size_t after = 100) {
  return filler(offset) + markerBytes(marker) + filler(after);
}

#endif
