/*
 * Holds the process-wide fake terminal and compiles PICTURE strings, reporting one that fails as a
 * test failure.
 */
#include "screentest.h"

#include "picture.h"

namespace {
FakeTerminal theTerminal;
}

FakeTerminal& fakeTerminal() { return theTerminal; }

std::string pictureProgram(char const* picture) {
  Pic pic(picture);
  EXPECT_EQ(pic.compile(0, '$'), 1) << picture << ": " << pic.getErrorMessage();
  return pic.getProgram() != nullptr ? pic.getProgram() : "";
}
