// CALL and CANCEL with the program name held in a data item.
//
// A name is looked up under its lowered form, first among the programs
// that registered themselves, then among the exported entry functions of
// the running program, which bear the program symbol prefix: a name
// taken from data never reaches a C library function.
#include <dlfcn.h>

#include <cstdio>

#include "cobolprogram.h"
#include "programnames.h"
#include "fatal.h"

namespace {

char const notFound[] = "Unable to find subprogram ";

void reportDlError() {
  char const* error = dlerror();
  std::fprintf(stderr, "%s\n", error ? error : "");
}

// The running program's own symbol table, opened at the first lookup
// that misses the registry and kept; a failed open is retried next time.
void* ownSymbols() {
  static void* handle = nullptr;
  if (!handle) {
    handle = dlopen(nullptr, RTLD_LAZY);
    if (!handle) reportDlError();
  }
  return handle;
}

}  // namespace

std::string lowerString(char const* text, int length) { return programKey(text, length); }

CobolProgram::Function CobolProgram::getFunction(void const* name, int length) {
  std::string key = lowerString(static_cast<char const*>(name), length);
  auto registered = functions.find(key);
  // The main program registers without an entry: calling it by name
  // would jump to address 0, so it counts as not found.
  if (registered != functions.end() && registered->second) return registered->second;
  if (void* handle = ownSymbols()) {
    dlerror();
    std::string symbolName = programSymbolPrefix + key;
    if (void* symbol = dlsym(handle, symbolName.c_str())) return reinterpret_cast<Function>(symbol);
    reportDlError();
  }
  abortWith(notFound, key);
}

void CobolProgram::cancelFunction(void const* name, int length) {
  std::string key = lowerString(static_cast<char const*>(name), length);
  auto program = programs.find(key);
  if (functions.find(key) == functions.end() || program == programs.end()) abortWith(notFound, key);
  program->second->cancel();
}
