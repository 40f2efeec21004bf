// A console ACCEPT while the screen is in use: the line is typed at the
// screen's cursor and shows as it is typed, as it would on the terminal
// without a screen, whose own echo the screen has switched off.
#include <cctype>
#include <utility>
#include <vector>

#include "screenroute.h"
#include "terminal.h"

int readLineAtCursor(char* area, int length) {
  namespace k = terminalKey;
  Terminal& terminal = screenTerminal();
  terminal.beginFieldInput();
  terminal.setCursorShape(1);
  // Where each character went, so that Backspace finds it also after the
  // line has wrapped at the terminal's edge.
  std::vector<std::pair<int, int>> places;
  int stored = 0;
  for (;;) {
    terminal.refresh();
    int key = terminal.readKey();
    if (key == k::endOfInput || key == k::newline || key == k::carriageReturn) break;
    if (key == k::backspace || key == k::backspaceKey) {
      if (stored == 0) {
        terminal.beep();
        continue;
      }
      --stored;
      auto const place = places.back();
      places.pop_back();
      terminal.moveCursor(place.first, place.second);
      terminal.addChar(' ', 0);
      terminal.moveCursor(place.first, place.second);
      continue;
    }
    if (key < 0 || key >= 255 || !std::isprint(key) || stored >= length) {
      terminal.beep();
      continue;
    }
    int line = 0;
    int column = 0;
    terminal.cursorPosition(line, column);
    places.emplace_back(line, column);
    area[stored++] = static_cast<char>(key);
    terminal.addChar(static_cast<unsigned char>(key), 0);
  }
  terminal.endFieldInput();
  // Enter ends the line as on a terminal: later output starts on the next.
  terminal.addChar('\n', 0);
  terminal.refresh();
  return stored;
}
