#ifndef SCRATCHDIRECTORY_H
#define SCRATCHDIRECTORY_H

#include <filesystem>

// One scratch directory per process and harness, made on first use under
// the system's temporary directory; prefix names it ("fuzz_files").
std::filesystem::path const& scratchDirectory(char const* prefix);

// Removes everything inside directory, so one input's files never meet
// the next input.
void emptyDirectory(std::filesystem::path const& directory);

#endif
