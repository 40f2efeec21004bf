// What the screen tests share: the fake terminal put in place of curses,
// a fixture that starts every test on a blank terminal with the screen
// started, and helpers for keys and items.
#ifndef SCREENTEST_H
#define SCREENTEST_H

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cobolscreen.h"
#include "faketerminal.h"

// The one fake terminal of the test process; it outlives the screen.
FakeTerminal& fakeTerminal();

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    term.reset();
    useTerminal(&term);
    CobolScreen::initializeScreen();
  }

  FakeTerminal& term = fakeTerminal();
};

// A piece of a keyboard script: a key code or the characters of a text.
struct Stroke {
  Stroke(int key) : keys{key} {}
  Stroke(char const* text) {
    for (char const* c = text; *c != '\0'; ++c) keys.push_back(static_cast<unsigned char>(*c));
  }
  std::vector<int> keys;
};

inline void script(FakeTerminal& term, std::initializer_list<Stroke> strokes) {
  for (Stroke const& stroke : strokes)
    for (int key : stroke.keys) term.press(key);
}

inline int functionKey(int n) { return terminalKey::f0 + n; }

// An elementary screen item of the given size at a 1-based absolute
// position (0: no clause).
inline CobolScreenItem screenItem(unsigned int size, unsigned short line = 0,
                                  unsigned short column = 0) {
  CobolScreenItem item;
  item.setSize(size);
  if (line != 0) item.setLinePosition(CobolScreen::absolutePosition, line);
  if (column != 0) item.setColumnPosition(CobolScreen::absolutePosition, column);
  return item;
}

// The picture program of a PICTURE string.
std::string pictureProgram(char const* picture);

#endif
