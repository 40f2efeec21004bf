// A terminal for the screen tests: a grid of cells with the attribute
// (colour pair included) of each, a cursor, a bell counter, a scripted
// keyboard and a switch for colours. When the script runs out the
// keyboard reports the end of its input.
#ifndef FAKETERMINAL_H
#define FAKETERMINAL_H

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "terminal.h"

class FakeTerminal : public Terminal {
 public:
  static constexpr int lines = 24;
  static constexpr int columns = 80;

  struct Cell {
    unsigned char c = ' ';
    int attribute = 0;
  };

  // A blank grid, the cursor at the corner, no keys, colours on. The
  // colour pairs defined when the screen started stay.
  void reset();

  // The keyboard script.
  void type(std::string const& text);
  void press(int key) { keys.push_back(key); }

  std::string text(int line, int column, int length) const;
  std::string row(int line) const { return text(line, 0, columns); }
  Cell const& cell(int line, int column) const { return grid[line][column]; }

  bool colors = true;
  int bells = 0;
  int refreshes = 0;
  int failedMoves = 0;
  int cursorLine = 0;
  int cursorColumn = 0;
  bool inFieldInput = false;
  int startCount = 0;
  std::map<int, std::pair<int, int>> pairs;  // pair: curses foreground, background
  std::deque<int> keys;
  // The cursor's row as it was shown at each key read.
  std::vector<std::string> rowsAtRead;
  bool readOutsideFieldInput = false;

  void start() override { ++startCount; }
  void end() override {}
  bool hasColors() override { return colors; }
  void startColors() override {}
  void resetBackground() override {}
  void definePair(int pair, int foreground, int background) override {
    pairs[pair] = {foreground, background};
  }
  void clear() override;
  bool moveCursor(int line, int column) override;
  bool cursorPosition(int& line, int& column) override;
  void addChar(unsigned char c, int attribute) override;
  void clearToEndOfLine() override;
  void clearToBottom() override;
  void refresh() override { ++refreshes; }
  void beep() override { ++bells; }
  void setCursorShape(int) override {}
  void beginFieldInput() override { inFieldInput = true; }
  void endFieldInput() override { inFieldInput = false; }
  int readKey() override;

 private:
  Cell grid[lines][columns];
};

#endif
