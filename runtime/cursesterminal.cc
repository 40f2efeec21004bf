// The terminal of a running program: the curses standard screen.
#include <curses.h>

#include <cerrno>

#include "terminal.h"

// Drives the terminal through the curses standard screen, behind the Terminal interface that
// screen code reaches by way of screenTerminal. start must come first, as it creates the window
// that the drawing and reading calls work on; end gives the terminal back. useTerminal can put
// another Terminal in its place. The key codes are checked at compile time, because readKey hands
// on curses codes untranslated.
static_assert(terminalKey::down == KEY_DOWN && terminalKey::up == KEY_UP &&
                  terminalKey::left == KEY_LEFT && terminalKey::right == KEY_RIGHT &&
                  terminalKey::home == KEY_HOME && terminalKey::backspaceKey == KEY_BACKSPACE &&
                  terminalKey::f0 == KEY_F0 && terminalKey::f48 == KEY_F(48) &&
                  terminalKey::deleteChar == KEY_DC && terminalKey::insertChar == KEY_IC &&
                  terminalKey::backTab == KEY_BTAB && terminalKey::end == KEY_END &&
                  terminalKey::endOfInput == ERR,
              "key codes of curses");
// addChar puts these bits into the curses character unchanged.
static_assert(terminalAttribute::underline == static_cast<int>(A_UNDERLINE) &&
                  terminalAttribute::reverse == static_cast<int>(A_REVERSE) &&
                  terminalAttribute::blink == static_cast<int>(A_BLINK) &&
                  terminalAttribute::dim == static_cast<int>(A_DIM) &&
                  terminalAttribute::bold == static_cast<int>(A_BOLD) &&
                  terminalAttribute::colorPairMask == static_cast<int>(A_COLOR),
              "attribute bits of curses");

namespace {

class CursesTerminal : public Terminal {
 public:
  void start() override {
    initscr();
    started_ = true;
  }
  void end() override {
    // leaveScreenForMessage and the exit of the process may both end the terminal; the second call
    // does nothing.
    if (started_) endwin();
    started_ = false;
  }

  bool hasColors() override { return started_ && has_colors(); }
  void startColors() override { start_color(); }
  void resetBackground() override { wbkgdset(stdscr, 0); }
  void definePair(int pair, int foreground, int background) override {
    init_pair(static_cast<short>(pair), static_cast<short>(foreground),
              static_cast<short>(background));
  }

  void clear() override { wclear(stdscr); }
  bool moveCursor(int line, int column) override { return wmove(stdscr, line, column) != ERR; }
  bool cursorPosition(int& line, int& column) override {
    // Before initscr there is no window for getyx to read.
    if (stdscr == nullptr) return false;
    getyx(stdscr, line, column);
    return true;
  }
  void addChar(unsigned char c, int attribute) override {
    // c is unsigned, so a byte above 127 cannot spread its sign into the attribute bits.
    waddch(stdscr, static_cast<chtype>(c) | static_cast<chtype>(attribute));
  }
  void clearToEndOfLine() override { wclrtoeol(stdscr); }
  void clearToBottom() override { wclrtobot(stdscr); }
  void refresh() override { wrefresh(stdscr); }
  void beep() override { ::beep(); }
  void setCursorShape(int shape) override { curs_set(shape); }

  void beginFieldInput() override {
    cbreak();
    noecho();
    // Keeps Return from being turned into a newline on input.
    nonl();
    keypad(stdscr, TRUE);
  }
  void endFieldInput() override {
    nocbreak();
    echo();
    nl();
  }

  // A read interrupted by a signal is tried again; any other failure
  // means the terminal is gone, and is not asked again.
  int readKey() override {
    while (!inputGone_) {
      // Cleared first, or an EINTR left by an earlier call could make a lasting failure look like
      // an interruption and be retried.
      errno = 0;
      int key = wgetch(stdscr);
      if (key != ERR) return key;
      if (errno != EINTR) inputGone_ = true;
    }
    return terminalKey::endOfInput;
  }

 private:
  bool started_ = false;
  bool inputGone_ = false;
};

CursesTerminal cursesTerminal;
Terminal* current = &cursesTerminal;

}  // namespace

Terminal& screenTerminal() { return *current; }

// Null brings the curses terminal back, so current is never null. Nothing here deletes the
// terminal passed in, which must outlive its use.
void useTerminal(Terminal* terminal) { current = terminal != nullptr ? terminal : &cursesTerminal; }
