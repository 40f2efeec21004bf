// A library of subprograms, as a program may link one: one program
// registers itself, another entry is only exported.
#include "cobolprogram.h"

extern "C" void libregistered(int* value) { *value = 1; }
extern "C" void libexported(int* value) { *value = 2; }

namespace {
CobolProgram registeredInLibrary("libregistered", reinterpret_cast<CobolProgram::Function>(libregistered));
}  // namespace

// Referenced by the test, so that the library stays linked.
CobolProgram* libraryProgram() { return &registeredInLibrary; }
