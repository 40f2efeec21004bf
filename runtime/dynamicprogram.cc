// CALL and CANCEL with the program name held in a data item.
//
// A name is looked up under its lowered form, first among the programs
// that registered themselves, then among the exported entry functions of
// the running program, which bear the program symbol prefix. The symbol
// lookup sees every loaded library, the C library included; a symbol
// counts only when it lies in the executable or in a library that holds
// a registered program, so that a name such as SYSTEM never reaches a
// function that is no program.
#include <dlfcn.h>
#include <link.h>

#include <cstdio>

#include "cobolprogram.h"
#include "programregistry.h"
#include "programnames.h"
#include "fatal.h"
#include "terminal.h"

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

// The loaded object (executable or library) that holds address; null
// when no object does.
void const* objectHolding(void const* address) {
  Dl_info info;
  struct link_map* object = nullptr;
  if (!dladdr1(address, &info, reinterpret_cast<void**>(&object), RTLD_DL_LINKMAP)) return nullptr;
  return object;
}

bool isProgramCode(void* own, void const* symbol) {
  void const* object = objectHolding(symbol);
  if (!object) return false;
  struct link_map* executable = nullptr;
  if (dlinfo(own, RTLD_DI_LINKMAP, &executable) == 0 && object == executable) return true;
  for (auto const& registered : programRegistry().functions)
    if (registered.second && objectHolding(reinterpret_cast<void const*>(registered.second)) == object)
      return true;
  return false;
}

// The entry of the caller's table named key, or null.
CobolProgram::CallableProgram const* callableNamed(CobolProgram::CallableProgram const* table,
                                                   std::string const& key) {
  for (; table && table->name; ++table)
    if (key == table->name) return table;
  return nullptr;
}

}  // namespace

std::string lowerString(char const* text, int length) { return programKey(text, length); }

namespace {

// The entry of the program named key, or null. A failed symbol lookup
// says why on standard error when reportFailure is set.
CobolProgram::Function lookUp(std::string const& key, CobolProgram::CallableProgram const* callable,
                              bool reportFailure) {
  if (CobolProgram::CallableProgram const* program = callableNamed(callable, key)) return program->entry;
  auto const& functions = programRegistry().functions;
  auto registered = functions.find(key);
  // The main program registers without an entry: calling it by name
  // would jump to address 0, so it counts as not found.
  if (registered != functions.end() && registered->second) return registered->second;
  if (void* handle = ownSymbols()) {
    dlerror();
    std::string symbolName = programSymbolPrefix + key;
    void* symbol = dlsym(handle, symbolName.c_str());
    if (!symbol) {
      if (reportFailure) {
        // The run ends: the reason must stay on the terminal.
        leaveScreenForMessage();
        reportDlError();
      }
    } else if (isProgramCode(handle, symbol)) {
      return reinterpret_cast<CobolProgram::Function>(symbol);
    }
  }
  return nullptr;
}

}  // namespace

// A CALL that handles a missing program itself: nothing is reported.
CobolProgram::Function CobolProgram::findFunction(void const* name, int length, CallableProgram const* callable) {
  return lookUp(lowerString(static_cast<char const*>(name), length), callable, false);
}

CobolProgram::Function CobolProgram::getFunction(void const* name, int length, CallableProgram const* callable) {
  std::string key = lowerString(static_cast<char const*>(name), length);
  if (Function function = lookUp(key, callable, true)) return function;
  abortWith(notFound, key);
}

void CobolProgram::cancelFunction(void const* name, int length, CallableProgram const* callable) {
  std::string key = lowerString(static_cast<char const*>(name), length);
  if (CallableProgram const* nested = callableNamed(callable, key)) {
    if (nested->cancel) nested->cancel();
    return;
  }
  // A name no program registered under was never called: its program,
  // if there is one at all, has no state to set back.
  ProgramRegistry& registry = programRegistry();
  auto program = registry.programs.find(key);
  if (registry.functions.find(key) == registry.functions.end() || program == registry.programs.end()) return;
  program->second->cancel();
}
