// Screen elements: starting the terminal, positions, attributes and the
// writing of screens.
#include "cobolscreen.h"

#include <algorithm>

#include "console.h"
#include "screenlists.h"
#include "screenroute.h"
#include "terminal.h"

// Draws trees of screen items and groups on the terminal and lists their input fields. A call of
// display starts the terminal if need be, fixes the start point in startY and startX, and lets
// putData walk the tree. Line and column run through the walk by reference, so an element without
// clauses of its own begins where the one before it left them. getInputItems makes the same walk
// without drawing, so that a field's position and data offset agree with what putData showed.
short CobolScreen::startX = 0;
short CobolScreen::startY = 0;
bool CobolScreen::active = false;

namespace {

// Console DISPLAY once the screen has started: the text at the cursor.
void writeAtCursor(char const* text, int length) {
  // Without this, a negative length would turn into a huge unsigned size.
  if (length <= 0) return;
  CobolScreenItem item;
  item.setSize(static_cast<unsigned int>(length));
  item.display(0, 0, text);
}

// Starts the terminal when built, ends it at process exit.
class ScreenInitializer {
 public:
  ScreenInitializer() {
    // Console output written so far must reach the terminal before the
    // screen takes it over, not in its middle.
    routeDisplayToScreen(writeAtCursor);
    setTerminalLineReader(readLineAtCursor);
    setBeforeEndMessage(leaveScreenForMessage);
    Terminal& terminal = screenTerminal();
    terminal.start();
    if (terminal.hasColors()) {
      // The curses colour of each COBOL colour number.
      static int const colors[8] = {0, 4, 2, 6, 1, 5, 3, 7};
      terminal.startColors();
      terminal.resetBackground();
      for (int foreground = 0; foreground < 8; ++foreground) {
        for (int background = 0; background < 8; ++background) {
          // getAttribute picks its pair by the same formula: foreground 1 on background 0 is (7 -
          // 1) * 8 + 0 = 48, defined here with curses colours 4 and 0. A change in one place needs
          // the same change in the other.
          int pair = (7 - foreground) * 8 + background;
          // Pair 0, white on black, is the terminal's own default.
          if (pair != 0) terminal.definePair(pair, colors[foreground], colors[background]);
        }
      }
    }
    terminal.clear();
  }
  ~ScreenInitializer() { screenTerminal().end(); }
  ScreenInitializer(ScreenInitializer const&) = delete;
  ScreenInitializer& operator=(ScreenInitializer const&) = delete;
};

void clearScreen(Terminal& terminal) {
  terminal.moveCursor(0, 0);
  terminal.clearToBottom();
}

}  // namespace

void CobolScreen::initializeScreen() {
  static ScreenInitializer initializer;
  active = true;
}

void leaveScreenForMessage() {
  static bool left = false;
  // Acts at most once, and not before the screen is active. The routes are taken back as well, so
  // that a later DISPLAY goes to standard output and not into the ended screen.
  if (!CobolScreen::isActive() || left) return;
  left = true;
  setTerminalLineReader(nullptr);
  routeDisplayToScreen(nullptr);
  screenTerminal().end();
}

void CobolScreen::showFromStartPoint(unsigned short line, unsigned short column, void const* data,
                                     bool input) {
  initializeScreen();
  int cursorLine = -1;
  int cursorColumn = -1;
  if (!screenTerminal().cursorPosition(cursorLine, cursorColumn)) cursorLine = cursorColumn = -1;
  startY = static_cast<short>(line != 0 ? line - 1 : cursorLine);
  startX = static_cast<short>(column != 0 ? column - 1 : cursorColumn);
  int runningLine = startY;
  int runningColumn = startX;
  putData(runningLine, runningColumn, data, input);
  screenTerminal().refresh();
}

int CobolScreen::display(unsigned short line, unsigned short column, void const* data) {
  showFromStartPoint(line, column, data, false);
  return 0;
}

// Absolute clauses count from the start point. After an item the column
// stands just after its last character, so COLUMN PLUS n leaves n - 1
// blanks, while LINE PLUS n goes n lines down.
void CobolScreen::adjustYX(int& runningLine, int& runningColumn) const {
  switch (lineKind) {
    case absolutePosition: runningLine = startY + line - 1; break;
    case plusPosition: runningLine += line; break;
    case minusPosition: runningLine -= line; break;
    default: break;
  }
  switch (columnKind) {
    case absolutePosition: runningColumn = startX + column - 1; break;
    // With the running column at 10, PLUS 3 gives 12 and skips columns 10 and 11.
    case plusPosition: runningColumn += column - 1; break;
    case minusPosition: runningColumn -= column; break;
    default: break;
  }
}

// ---------------------------------------------------------------------
// Items

int CobolScreenItem::getAttribute() const {
  namespace attr = terminalAttribute;
  int attribute = 0;
  if (blink) attribute |= attr::blink;
  if (highlight) attribute |= attr::bold;
  if (lowlight) attribute |= attr::dim;
  if (underline) attribute |= attr::underline;
  if (!screenTerminal().hasColors()) {
    // Only a terminal without colours gets the reverse bit; with colours the swap below does the
    // work, and both together would cancel out.
    if (reverseVideo) attribute |= attr::reverse;
    return attribute;
  }
  // Reverse video swaps the two colours.
  int shownForeground = (reverseVideo ? background : foreground) & 7;
  int shownBackground = (reverseVideo ? foreground : background) & 7;
  return attribute | attr::colorPair((7 - shownForeground) * 8 + shownBackground);
}

void CobolScreenItem::putData(int& runningLine, int& runningColumn, void const* data, bool input) {
  Terminal& terminal = screenTerminal();
  // The width drawn may differ from the bytes held: size 5 with alteredSize 8 shows five bytes and
  // three blanks. Data and column still advance by size.
  if (alteredSize == 0) alteredSize = size;
  int const attribute = getAttribute();
  auto bytes = static_cast<unsigned char const*>(data);
  for (unsigned int repetition = 0; repetition < occurs; ++repetition) {
    adjustYX(runningLine, runningColumn);
    if (!input) {
      if (blankScreen) clearScreen(terminal);
      if (blankLine) {
        terminal.moveCursor(runningLine, 0);
        terminal.clearToEndOfLine();
      }
      if (eraseEos) {
        terminal.moveCursor(runningLine, runningColumn);
        terminal.clearToBottom();
      }
      if (eraseEol) {
        terminal.moveCursor(runningLine, runningColumn);
        terminal.clearToEndOfLine();
      }
    }
    if (bell) terminal.beep();
    // The clearing steps may have left the cursor at column 0 or at the top of the screen.
    terminal.moveCursor(runningLine, runningColumn);
    for (unsigned int position = 0; position < alteredSize; ++position) {
      bool shown = position < size && !secure;
      terminal.addChar(shown ? bytes[position] : ' ', attribute);
    }
    runningColumn += static_cast<int>(size);
    bytes += size;
  }
}

void CobolScreenItem::getInputItems(int& runningLine, int& runningColumn, int& offset,
                                    CobolScreenInputList& items) {
  for (unsigned int repetition = 0; repetition < occurs; ++repetition) {
    adjustYX(runningLine, runningColumn);
    if (usage & ioIn) {
      items.emplace_back(static_cast<short>(runningLine), static_cast<short>(runningColumn), offset,
                         this);
    }
    // Counted for output-only items too, since offset is a place in the whole data record: a field
    // after a 10-byte item starts at 10.
    offset += static_cast<int>(size);
    runningColumn += static_cast<int>(size);
  }
}

// ---------------------------------------------------------------------
// Groups: their own colours and flags are not passed on.

CobolScreenGroup::CobolScreenGroup() : subScreens(new SubScreens) {}

CobolScreenGroup::~CobolScreenGroup() { delete subScreens; }

void CobolScreenGroup::addSubScreen(CobolScreen* screen) {
  // A second entry would show the screen twice and shift the data of those that follow it.
  if (std::find(subScreens->begin(), subScreens->end(), screen) == subScreens->end()) subScreens->push_back(screen);
}

void CobolScreenGroup::putData(int& runningLine, int& runningColumn, void const* data, bool input) {
  // Cleared once, before the first repetition; inside the loop it would wipe the repetitions
  // already drawn.
  if (!input && blankScreen) clearScreen(screenTerminal());
  auto bytes = static_cast<unsigned char const*>(data);
  for (unsigned int repetition = 0; repetition < occurs; ++repetition) {
    adjustYX(runningLine, runningColumn);
    for (CobolScreen* screen : *subScreens) {
      screen->putData(runningLine, runningColumn, bytes, input);
      // Past every repetition of the sub-screen, as its input fields
      // count their offsets.
      bytes += screen->footprint();
    }
  }
}

unsigned int CobolScreenGroup::footprint() const {
  unsigned int oneRepetition = 0;
  // Sub-screens of 3 and 4 bytes in a group that occurs twice take (3 + 4) * 2 = 14 bytes.
  for (CobolScreen const* screen : *subScreens) oneRepetition += screen->footprint();
  return oneRepetition * occurs;
}

void CobolScreenGroup::getInputItems(int& runningLine, int& runningColumn, int& offset,
                                     CobolScreenInputList& items) {
  // The items move the offset on themselves, through the reference, so the group adds nothing of
  // its own.
  for (unsigned int repetition = 0; repetition < occurs; ++repetition) {
    adjustYX(runningLine, runningColumn);
    for (CobolScreen* screen : *subScreens)
      screen->getInputItems(runningLine, runningColumn, offset, items);
  }
}
