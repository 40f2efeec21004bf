// The debugging plug-in stand-in: it shows what displayWs asks for on
// standard error.
#include "zarvodebug.h"

#include <strings.h>

#include <cstdio>

#include "plugins.h"

// The marker that the compiler looks for in the library file.
extern const char* const zarvoDebugMarker = debugMagic;

namespace {
std::string pending;
}

int debugMN(const char* requested, const char* displayName) {
  return requested != nullptr && displayName != nullptr && strcasecmp(requested, displayName) == 0;
}

string debugMS(int subscript) { return std::to_string(subscript); }

void debugDP(const char* text) {
  if (!pending.empty()) pending += ' ';
  pending += text != nullptr ? text : "";
}

void debugDP(const string& text) { debugDP(text.c_str()); }

void debugCL() {
  if (pending.empty()) return;
  std::fprintf(stderr, "%s\n", pending.c_str());
  std::fflush(stderr);
  pending.clear();
}
