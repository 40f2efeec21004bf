/*
 * Gives each harness a private temporary directory that lasts until the process exits and can be
 * emptied between inputs while the directory itself stays.
 */
#include "scratchdirectory.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace {

// Made on first use, removed with everything in it when the process exits.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(char const* prefix) {
    // mkdtemp overwrites the X characters in place, so the template is a mutable string that
    // afterwards holds the real path.
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(prefix) + ".XXXXXX")).string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "%s: cannot create a scratch directory\n", prefix);
      std::abort();
    }
    directory = pattern;
  }
  ~ScratchDirectory() {
    // With an error code the removal reports trouble without throwing, and a directory that is
    // already gone is no error.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
  ScratchDirectory(ScratchDirectory const&) = delete;
  ScratchDirectory& operator=(ScratchDirectory const&) = delete;

  std::filesystem::path const& path() const { return directory; }

 private:
  std::filesystem::path directory;
};

}  // namespace

std::filesystem::path const& scratchDirectory(char const* prefix) {
  // Built by the first call only; a later call's prefix has no effect.
  static ScratchDirectory const scratch(prefix);
  return scratch.path();
}

void emptyDirectory(std::filesystem::path const& directory) {
  for (auto const& entry : std::filesystem::directory_iterator(directory)) {
    std::filesystem::remove_all(entry.path());
  }
}
