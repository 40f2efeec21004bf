/*
 * Prints a framed report on standard error, then aborts the process; destructors do not run, so
 * output still held in a buffered box is lost.
 */
#include "comp_panic.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace {
const char rule[] =
    "--------------------------------------------------------------------------------";
// The 81st byte is the terminating NUL.
static_assert(sizeof(rule) == 81, "the frame of the report is 80 dashes wide");
}

void panicFunction(int line, const char* file, const char* function, const char* format, ...) {
  std::fprintf(stderr, "%s\n", rule);
  std::fprintf(stderr, "A fatal error occurred in:\n %s (%s@%d)\n\n", function, file, line);
  std::fputs("The error is:\n ", stderr);
  va_list args;
  va_start(args, format);
  std::vfprintf(stderr, format, args);
  va_end(args);
  std::fprintf(stderr, "\n%s\n", rule);
  std::fputs("\nProgram aborted.\n", stderr);
  std::fflush(stderr);
  std::abort();
}
