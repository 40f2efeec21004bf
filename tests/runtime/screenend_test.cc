// The screen at the end of a run and console lines while it is in use:
// every message that ends the run is written after the screen has given
// the terminal back, whichever part of the runtime writes it; a console
// ACCEPT from the terminal shows its line at the screen's cursor.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "cobolfile.h"
#include "cobolprogram.h"
#include "console.h"
#include "fatal.h"
#include "fileerror.h"
#include "screenroute.h"
#include "screentest.h"
#include "sortmergefile.h"
#include "trandle.h"

namespace {

namespace key = terminalKey;

// A terminal that says on standard error when the screen ends, so that
// the order of that end and of a message can be read there.
class EndTellingTerminal : public FakeTerminal {
 public:
  void end() override { std::fputs("[screen ended]\n", stderr); }
};

class ScreenEnd : public ScreenTest {};

struct EndCase {
  char const* name;
  std::function<void()> endRun;
  bool aborts;  // else the status is 1
  char const* message;  // a pattern: what follows the end of the screen
};

TEST_F(ScreenEnd, MessagesThatEndTheRunFollowTheEndOfTheScreen) {
  EndCase const cases[] = {
      {"a construct not translated", [] { unimplemented(42); }, false,
       "Unimplemented construct at line 42"},
      {"STOP RUN with an error text", [] { stopRun(1, "Bad input", 9); }, false, "Bad input"},
      {"a failed OPEN", [] {
         CobolFile::setStatus(8, '3', '5');
         stopOnFileError(CobolSelect("gone.dat", 0, 0, 10, false), CobolFile::openInput, "OPEN");
       },
       false, "\\+-=-=-"},
      {"sort memory", [] { sortFailure("Out of memory for sort"); }, false, "Out of memory for sort"},
      {"an EXTERNAL item grown", [] { abortWith("Incompatible size for external ", "X"); }, true,
       "Incompatible size for external X"},
      {"a program not found", [] { CobolProgram::getFunction("NO-SUCH-PROGRAM", 15); }, true,
       ".*Unable to find subprogram no_such_program"},
  };
  for (EndCase const& c : cases) {
    auto run = [&] {
      static EndTellingTerminal terminal;
      useTerminal(&terminal);
      c.endRun();
    };
    std::string const expected = std::string("\\[screen ended\\]\n") + c.message;
    if (c.aborts) {
      EXPECT_EXIT(run(), ::testing::KilledBySignal(SIGABRT), expected) << c.name;
    } else {
      EXPECT_EXIT(run(), ::testing::ExitedWithCode(1), expected) << c.name;
    }
  }
}

TEST_F(ScreenEnd, AConsoleLineShowsAsItIsTyped) {
  term.moveCursor(4, 6);
  script(term, {"AB", key::backspaceKey, "CDE", key::backspace, "X", key::newline});
  char area[6];
  EXPECT_EQ(readLineAtCursor(area, 6), 4);
  EXPECT_EQ(std::string(area, 4), "ACDX");
  // Each character showed at the cursor before Enter.
  ASSERT_EQ(term.rowsAtRead.size(), 9u);
  EXPECT_EQ(term.rowsAtRead[1].substr(6, 3), "A  ");
  EXPECT_EQ(term.rowsAtRead[2].substr(6, 3), "AB ");
  EXPECT_EQ(term.rowsAtRead[3].substr(6, 3), "A  ");
  EXPECT_EQ(term.rowsAtRead[7].substr(6, 5), "ACD  ");
  EXPECT_EQ(term.rowsAtRead.back().substr(6, 5), "ACDX ");
  // Enter goes to the next line; the modes of a field were on meanwhile.
  EXPECT_EQ(term.cursorLine, 5);
  EXPECT_EQ(term.cursorColumn, 0);
  EXPECT_FALSE(term.readOutsideFieldInput);
  EXPECT_FALSE(term.inFieldInput);
  EXPECT_EQ(term.bells, 0);
}

TEST_F(ScreenEnd, AConsoleLineLongerThanItsItemRings) {
  script(term, {"ABC", key::newline});
  char area[2];
  EXPECT_EQ(readLineAtCursor(area, 2), 2);
  EXPECT_EQ(std::string(area, 2), "AB");
  EXPECT_EQ(term.text(0, 0, 3), "AB ");
  EXPECT_EQ(term.bells, 1);

  // A line wrapped at the terminal's edge is taken back across it.
  term.reset();
  term.moveCursor(0, FakeTerminal::columns - 1);
  script(term, {"YZ", key::backspace, key::backspace, "Q", key::newline});
  char wide[4];
  EXPECT_EQ(readLineAtCursor(wide, 4), 1);
  EXPECT_EQ(wide[0], 'Q');
  EXPECT_EQ(term.text(0, FakeTerminal::columns - 1, 1), "Q");
  EXPECT_EQ(term.text(1, 0, 1), " ");
}

TEST_F(ScreenEnd, AKeyboardGoneEndsTheLine) {
  script(term, {"OK"});
  char area[4];
  EXPECT_EQ(readLineAtCursor(area, 4), 2);
  EXPECT_EQ(std::string(area, 2), "OK");
}

}  // namespace
