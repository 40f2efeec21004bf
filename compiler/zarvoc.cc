// zarvoc, the COBOL compiler: reads the command line into the settings,
// tests the plug-ins, then compiles each input file in the order given
// and prints a summary line for it.
//
// Exit status: 255 for a usage error; 1 when a file could not be opened,
// had errors or could not be translated; 0 otherwise.

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "cobolmodule.h"
#include "commandline.h"
#include "compilefile.h"
#include "plugins.h"
#include "settings.h"

namespace {

void printBanner() {
  std::printf("\nTrandle version %d.%d.%d (%s)\n\n", 2004, 1, 0, Cobol::version);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  printBanner();

  DriverOptions options;
  if (!readOptions(argc, argv, options)) return 255;
  const char* intrinsics = std::getenv("COBINTR");
  intrinsicFile = intrinsics != nullptr ? intrinsics : "COBINTR";
  testPlugins(options.pluginDirectory);

  int inputFiles = 0;
  bool failed = false;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;  // an option or its value
    ++inputFiles;
    if (!compileFile(argv[i], options)) failed = true;
  }

  if (inputFiles == 0) {
    std::fputs("Warning: no input files specified!\n", stderr);
    Usage(argv[0]);
    return 255;
  }
  if (options.statistics) {
    std::printf("CPU time = %g\n", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
  }
  return failed ? 1 : 0;
}
