#include "fatal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "bufferedhandle.h"
#include "terminal.h"

void settleBeforeEndMessage() {
  BufferedHandle::writeAllHeld();
  std::cout.flush();
  std::fflush(stdout);
  leaveScreenForMessage();
}

void abortWith(char const* message, std::string const& name) {
  settleBeforeEndMessage();
  std::fprintf(stderr, "%s%s\n", message, name.c_str());
  std::abort();
}
