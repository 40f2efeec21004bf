#include "compileharness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "commandline.h"
#include "compilefile.h"
#include "settings.h"

namespace {

// One scratch directory per process, emptied after every input.
const std::filesystem::path& scratchDirectory() {
  static const std::filesystem::path directory = [] {
    std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_compile.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("fuzz_compile: cannot create a scratch directory");
      std::abort();
    }
    return std::filesystem::path(pattern);
  }();
  return directory;
}

void emptyDirectory(const std::filesystem::path& directory) {
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    std::filesystem::remove_all(entry.path());
  }
}

// Runs the compile with the scratch directory as the current one, so the
// relative names of COPY members and generated files all land there.
class InsideDirectory {
 public:
  explicit InsideDirectory(const std::filesystem::path& directory)
      : previous(std::filesystem::current_path()) {
    std::filesystem::current_path(directory);
  }
  ~InsideDirectory() { std::filesystem::current_path(previous); }
  InsideDirectory(const InsideDirectory&) = delete;
  InsideDirectory& operator=(const InsideDirectory&) = delete;

 private:
  std::filesystem::path previous;
};

}  // namespace

void fuzzCompile(const uint8_t* data, size_t size) {
  const std::filesystem::path& directory = scratchDirectory();
  {
    InsideDirectory inside(directory);
    {
      std::ofstream source("input.cbl", std::ios::binary);
      source.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // A previous input's settings (CONTROL cards, EXEC SQL) must not
    // carry over; the generator's per-file state is reset by compileFile.
    resetSettings();
    DriverOptions options;
    compileFile("input.cbl", options);
    std::fflush(stdout);
  }
  emptyDirectory(directory);
}
