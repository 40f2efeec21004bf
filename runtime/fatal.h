// Fatal conditions of the runtime that end the process with abort.
#ifndef FATAL_H
#define FATAL_H

#include <string>

// Writes message and name and a line end to standard error and aborts.
// What the program has displayed so far is flushed first: abort would
// drop it from a buffered standard output.
[[noreturn]] void abortWith(char const* message, std::string const& name);

#endif
