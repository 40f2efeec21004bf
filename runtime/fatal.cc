#include "fatal.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

void abortWith(char const* message, std::string const& name) {
  std::cout.flush();
  std::fflush(stdout);
  std::fprintf(stderr, "%s%s\n", message, name.c_str());
  std::abort();
}
