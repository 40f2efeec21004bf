#ifndef COMMANDLINE_H
#define COMMANDLINE_H

#include <cstdio>

// The command line of zarvoc: options and input files in any order. An
// option's value is the rest of its argument or, when that is empty, the
// next argument, whatever it looks like.

// What the options tell the driver itself; everything else goes into the
// settings (settings.h).
struct DriverOptions {
  bool wantList = false;    // -L: list the source lines
  bool generate = true;     // -N switches code generation off
  bool statistics = false;  // -S: report the CPU time
  const char* outputDirectory = nullptr;  // -D; null: the current directory
  const char* pluginDirectory = "/usr/lib/";  // -p
  int errorLimit = 0;  // -e; 0 or less: report every error
  bool wantHelp = false;     // -h, --help: the usage text on standard output
  bool wantVersion = false;  // --version: the banner alone
};

// Reads every option of argv[1 .. argc - 1], in order, into the settings
// and options, and sets the option's slots (with a separate value's) to
// null; the slots left are the input files. On a usage error it writes
// the message and the usage text to standard error and returns false.
bool readOptions(int argc, char** argv, DriverOptions& options);

// The usage text, on standard error unless another stream is given;
// name is the program as invoked.
void Usage(const char* name, std::FILE* stream = stderr);

#endif
