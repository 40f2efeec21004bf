// A library of subprograms, as a program may link one: one program
// registers itself, another entry is only exported. Entry functions bear
// the program symbol prefix, as generated ones do.
#include "cobolprogram.h"

extern "C" void cobprog_libregistered(int* value) { *value = 1; }
extern "C" void cobprog_libexported(int* value) { *value = 2; }

namespace {
CobolProgram registeredInLibrary("libregistered", reinterpret_cast<CobolProgram::Function>(cobprog_libregistered));
}  // namespace

// Referenced by the test, so that the library stays linked.
CobolProgram* libraryProgram() { return &registeredInLibrary; }
