#include "scratchdirectory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

std::filesystem::path const& scratchDirectory(char const* prefix) {
  static std::filesystem::path const directory = [prefix] {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "%s: cannot create a scratch directory\n", prefix);
      std::abort();
    }
    return std::filesystem::path(pattern);
  }();
  return directory;
}

void emptyDirectory(std::filesystem::path const& directory) {
  for (auto const& entry : std::filesystem::directory_iterator(directory)) {
    std::filesystem::remove_all(entry.path());
  }
}
