// zarvoc, the COBOL compiler: reads the command line into the settings,
// tests the plug-ins, then compiles each input file in the order given
// and prints a summary line for it.
//
// Exit status: 255 for a usage error; 1 when the output directory is
// missing, -g or -X lacks the debugging plug-in, or a file could not be
// opened, had errors or could not be translated; 0 otherwise, and after
// -h, --help or --version.

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "cobolmodule.h"
#include "commandline.h"
#include "comp_tree.h"
#include "compilefile.h"
#include "plugins.h"
#include "settings.h"

namespace {

void printBanner() {
  std::printf("\nzarvoc COBOL compiler version %d.%d.%d (%s)\n\n", 2004, 1, 0, Cobol::version);
  std::fflush(stdout);
}

// A -D folder that is not there is said once, before any file is
// compiled, rather than as a failed write after each.
bool outputDirectoryExists(const char* directory) {
  if (directory == nullptr || *directory == 0) return true;
  struct stat status;
  if (stat(directory, &status) != 0) {
    std::fprintf(stderr, "Output directory '%s' cannot be used: %s\n", directory, std::strerror(errno));
    return false;
  }
  if (!S_ISDIR(status.st_mode)) {
    std::fprintf(stderr, "Output directory '%s' is not a directory\n", directory);
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  printBanner();

  DriverOptions options;
  if (!readOptions(argc, argv, options)) return 255;
  // The banner above is the version.
  if (options.wantVersion) return 0;
  if (options.wantHelp) {
    Usage(argv[0], stdout);
    return 0;
  }
  if (!outputDirectoryExists(options.outputDirectory)) return 1;
  const char* intrinsics = std::getenv("COBINTR");
  intrinsicFile = intrinsics != nullptr ? intrinsics : "COBINTR";
  // Without the debugging library the files are still translated, but
  // the run fails: the listing or the debugging code asked for is not
  // there.
  bool failed = !testPlugins(options.pluginDirectory);

  int lastInput = 0;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] != nullptr) lastInput = i;  // null: an option or its value
  }
  int inputFiles = 0;
  for (int i = 1; i < argc; ++i) {
    if (argv[i] == nullptr) continue;
    ++inputFiles;
    // Nothing is compiled after the last file: its trees go with the
    // process instead of being freed node by node.
    if (i == lastInput) TreeNode::setProcessEndAhead(true);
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
