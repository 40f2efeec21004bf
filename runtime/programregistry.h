// The registries through which a program is found by its name, and the
// EXTERNAL blocks. They are the runtime's own business: generated code
// reaches them only through CobolProgram, so the header it includes
// needs no map.
#ifndef PROGRAMREGISTRY_H
#define PROGRAMREGISTRY_H

#include <map>
#include <string>
#include <utility>

#include "cobolprogram.h"

struct ProgramRegistry {
  // Entry functions and program objects by program name; entries live
  // until the process ends.
  std::map<std::string, CobolProgram::Function> functions;
  std::map<std::string, CobolProgram*> programs;
  // EXTERNAL blocks by name, with the size of their first allocation.
  std::map<std::string, std::pair<void*, int>> externals;

  // The EXTERNAL blocks live as long as the process: they are given back
  // only here, at exit.
  ~ProgramRegistry();
};

// Made on first use, so that it is there for the first program object
// that registers, whatever the order in which the executable's and the
// library's objects are built.
ProgramRegistry& programRegistry();

#endif
