// Fatal conditions of the runtime that end the process with abort.
#ifndef FATAL_H
#define FATAL_H

#include <string>

// Before a message that ends the run: the records that files hold in
// memory are written, as at a normal end, what the program has displayed
// is flushed, and a screen in use gives the terminal back so that the
// message stays on it.
void settleBeforeEndMessage();

// Writes message and name and a line end to standard error and aborts.
// What the program has displayed so far is flushed first: abort would
// drop it from a buffered standard output.
[[noreturn]] void abortWith(char const* message, std::string const& name);

#endif
