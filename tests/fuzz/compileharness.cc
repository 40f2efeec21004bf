#include "compileharness.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "commandline.h"
#include "compilefile.h"
#include "scratchdirectory.h"
#include "settings.h"

namespace {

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
  const std::filesystem::path& directory = scratchDirectory("fuzz_compile");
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
