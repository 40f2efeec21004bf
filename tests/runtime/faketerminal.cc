/*
 * Keeps a terminal in memory: output goes into the grid at the cursor, and reads take keys from
 * the front of a queue. addChar and the partial clears index the grid without a check of their
 * own, so they rely on the cursor standing inside it, as moveCursor sees to.
 */
#include "faketerminal.h"

void FakeTerminal::reset() {
  clear();
  colors = true;
  bells = refreshes = failedMoves = 0;
  cursorLine = cursorColumn = 0;
  inFieldInput = false;
  keys.clear();
  rowsAtRead.clear();
  readOutsideFieldInput = false;
}

void FakeTerminal::type(std::string const& text) {
  // Without the cast a character above 127 would become a negative key where char is signed.
  for (char c : text) keys.push_back(static_cast<unsigned char>(c));
}

std::string FakeTerminal::text(int line, int column, int length) const {
  std::string shown;
  // Cut at the right edge: from column 78 a length of 5 gives two characters.
  for (int i = 0; i < length && column + i < columns; ++i)
    shown += static_cast<char>(grid[line][column + i].c);
  return shown;
}

void FakeTerminal::clear() {
  for (auto& line : grid)
    for (Cell& c : line) c = Cell();
  cursorLine = cursorColumn = 0;
}

bool FakeTerminal::moveCursor(int line, int column) {
  if (line < 0 || line >= lines || column < 0 || column >= columns) {
    // A refused move is counted and leaves the cursor where it was.
    ++failedMoves;
    return false;
  }
  cursorLine = line;
  cursorColumn = column;
  return true;
}

bool FakeTerminal::cursorPosition(int& line, int& column) {
  line = cursorLine;
  column = cursorColumn;
  return true;
}

// As curses: a newline clears the rest of the line and goes to the next
// one; the cursor wraps at the right edge and stops at the last cell.
void FakeTerminal::addChar(unsigned char c, int attribute) {
  if (c == '\n') {
    clearToEndOfLine();
    if (cursorLine < lines - 1) ++cursorLine;
    cursorColumn = 0;
    return;
  }
  grid[cursorLine][cursorColumn] = Cell{c, attribute};
  if (cursorColumn < columns - 1) {
    ++cursorColumn;
  } else if (cursorLine < lines - 1) {
    ++cursorLine;
    cursorColumn = 0;
  }
}

void FakeTerminal::clearToEndOfLine() {
  for (int column = cursorColumn; column < columns; ++column) grid[cursorLine][column] = Cell();
}

void FakeTerminal::clearToBottom() {
  clearToEndOfLine();
  for (int line = cursorLine + 1; line < lines; ++line)
    for (Cell& c : grid[line]) c = Cell();
}

int FakeTerminal::readKey() {
  // Noted before the queue is looked at, so the read that finds it empty has its entry too.
  rowsAtRead.push_back(row(cursorLine));
  if (!inFieldInput) readOutsideFieldInput = true;
  if (keys.empty()) return terminalKey::endOfInput;
  int key = keys.front();
  keys.pop_front();
  return key;
}
