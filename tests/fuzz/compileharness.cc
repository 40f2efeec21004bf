#include "compileharness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "commandline.h"
#include "comp_parser.h"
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

// Columns 1 to 6 of the first line, the sequence area the compiler
// ignores, choose the settings beyond the defaults, so that the fuzzer
// reaches what only an option or a plug-in enables: each letter there
// does what its option does (with the plug-in it needs present).
void chooseSettings(const uint8_t* data, size_t size) {
  resetSettings();
  for (size_t i = 0; i < size && i < 6 && data[i] != '\n'; ++i) {
    switch (data[i]) {
      case 'H':  // -3: the HP-3000 dialect ($ cards, macros, octal literals)
        dialect = dialectHp3000;
        wantMainProgram = true;
        break;
      case 'S': doEmbeddedSql = true; break;  // EXEC SQL accepted
      case 'G':  // -g
        wantDebug = true;
        performCall = false;
        break;
      case 'X': wantXref = true; break;
      case 'M': wantMainProgram = true; break;
      case 'R': wantRecursive = wantRecursiveMain = true; break;
      case 'I': wantInitializeWs = true; break;
      case 'C': camelCase = true; break;
      case 'W': splitWorkingStorage = true; break;
      case 'O': optimizeNextSentence = omitUnusedLables = true; break;
      case 'A': asciiSign = true; break;
      default: break;
    }
  }
}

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
    chooseSettings(data, size);
    DriverOptions options;
    compileFile("input.cbl", options);
    // The tree and the parser are gone; so are the source files, and one
    // input's memory use no longer grows the next one's (libFuzzer runs
    // its leak check only after an input that leaves more allocated).
    releaseSourceFiles();
    std::fflush(stdout);
  }
  emptyDirectory(directory);
}
