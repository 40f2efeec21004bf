#include "fatal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "bufferedhandle.h"
#include "terminal.h"

void abortWith(char const* message, std::string const& name) {
  leaveScreenForMessage();
  // Records that files hold in memory are kept, as at a normal end.
  BufferedHandle::writeAllHeld();
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s%s\n", message, name.c_str());
  std::abort();
}
