// The terminal that screen statements draw on and read keys from.
//
// The screen code never calls curses itself: it goes through this thin
// facade, one operation per curses call it needs, on the standard screen
// only. The library puts a curses terminal behind it; the tests put a
// cell grid with a scripted keyboard in its place.
//
// Key codes and attribute bits are those of curses (the curses terminal
// checks that they match), so the screen code can name them without
// including curses, whose macros (move, clear, refresh) would clash with
// the runtime's own names.
#ifndef TERMINAL_H
#define TERMINAL_H

namespace terminalKey {
enum : int {
  endOfInput = -1,  // the keyboard is gone for good (end of file, hang-up)
  backspace = 8,
  tab = 9,
  newline = 10,
  carriageReturn = 13,
  down = 258,
  up = 259,
  left = 260,
  right = 261,
  home = 262,
  backspaceKey = 263,
  f0 = 264,  // function key n is f0 + n
  f48 = 312,
  deleteChar = 330,
  insertChar = 331,
  backTab = 353,
  end = 360
};

inline bool isFunctionKey(int key) { return key >= f0 && key <= f48; }
}  // namespace terminalKey

namespace terminalAttribute {
constexpr int underline = 1 << 17;
constexpr int reverse = 1 << 18;
constexpr int blink = 1 << 19;
constexpr int dim = 1 << 20;
constexpr int bold = 1 << 21;
constexpr int colorPairShift = 8;
constexpr int colorPairMask = 0xff << colorPairShift;

constexpr int colorPair(int pair) { return pair << colorPairShift & colorPairMask; }
constexpr int pairNumber(int attribute) { return (attribute & colorPairMask) >> colorPairShift; }
}  // namespace terminalAttribute

class Terminal {
 public:
  virtual ~Terminal() = default;

  virtual void start() = 0;  // initscr
  virtual void end() = 0;    // endwin

  virtual bool hasColors() = 0;
  virtual void startColors() = 0;                                         // start_color
  virtual void resetBackground() = 0;                                     // wbkgdset(stdscr, 0)
  virtual void definePair(int pair, int foreground, int background) = 0;  // init_pair

  virtual void clear() = 0;
  // False when the position lies outside the terminal; the cursor stays.
  virtual bool moveCursor(int line, int column) = 0;
  // False when there is no screen yet.
  virtual bool cursorPosition(int& line, int& column) = 0;
  // The character at the cursor, which then moves right.
  virtual void addChar(unsigned char c, int attribute) = 0;
  virtual void clearToEndOfLine() = 0;
  virtual void clearToBottom() = 0;
  virtual void refresh() = 0;
  virtual void beep() = 0;
  virtual void setCursorShape(int shape) = 0;  // curs_set: 1 normal, 2 very visible

  // Raw, silent key reads with keypad codes (cbreak, noecho, nonl,
  // keypad) while a field is edited; the line-buffered, echoing defaults
  // again afterwards.
  virtual void beginFieldInput() = 0;
  virtual void endFieldInput() = 0;
  // The next key; terminalKey::endOfInput when the keyboard is gone, then
  // and on every later read.
  virtual int readKey() = 0;
};

// The terminal in use: the curses one unless another was put in place.
Terminal& screenTerminal();
// Puts a terminal in place of curses; it must outlive every screen
// statement and the end of the process.
void useTerminal(Terminal* terminal);

// Ends the screen when one is in use, before the runtime writes a message
// that ends the run: the terminal's normal screen comes back, so the
// message stays on it instead of vanishing with the screen. Console
// DISPLAY and ACCEPT go back to standard output and input. Every such
// message, and the generated program's through the core's end-message
// hook, comes after this call; it does nothing without a screen.
void leaveScreenForMessage();

#endif
