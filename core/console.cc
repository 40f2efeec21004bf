#include "console.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "editedmove.h"
#include "movefamily.h"

namespace {

FILE* acceptInput = nullptr;  // null: standard input
void (*inputWaitHook)() = nullptr;
void (*endMessageHook)() = nullptr;
TerminalLineReader terminalLineReader = nullptr;

FILE* inputStream() { return acceptInput ? acceptInput : stdin; }

// Whether reading from input may wait: nothing is ready on its
// descriptor. A stream in memory never waits; a line that the stream has
// buffered already is not seen, which costs no more than a needless
// write of what the files hold.
bool mayWait(FILE* input) {
  int fd = fileno(input);
  if (fd < 0) return false;
  struct pollfd ready {};
  ready.fd = fd;
  ready.events = POLLIN;
  return poll(&ready, 1, 0) == 0;
}

// The next character of the line from input, or EOF at its end: the
// newline, or the end of the input. A carriage return right before the
// newline is part of the line end, as input saved with CR LF line ends
// has it; anywhere else it is data.
int nextInLine(FILE* input) {
  int c = std::getc(input);
  if (c == '\n') return EOF;
  if (c == '\r') {
    int next = std::getc(input);
    if (next == '\n') return EOF;
    if (next != EOF) std::ungetc(next, input);
  }
  return c;
}

// The input, once what the operator should see before typing is out.
FILE* inputForLine() {
  std::fflush(stdout);  // a prompt written without a newline shows first
  FILE* input = inputStream();
  if (inputWaitHook && mayWait(input)) inputWaitHook();
  return input;
}

// Reads one line and gives its characters: the first length of them, or
// with wholeLine all of them; the rest is read and dropped up to and
// including the line end. A line typed on a screen holds at most length.
std::string readLine(int length, bool wholeLine) {
  const std::size_t kept = length > 0 ? static_cast<std::size_t>(length) : 0;
  FILE* input = inputForLine();
  if (terminalLineReader && input == stdin && isatty(fileno(stdin))) {
    std::string typed(kept, ' ');
    typed.resize(static_cast<std::size_t>(terminalLineReader(&typed[0], length)));
    return typed;
  }
  std::string line;
  for (int c = 0; (c = nextInLine(input)) != EOF;) {
    if (wholeLine || line.size() < kept) line += static_cast<char>(c);
  }
  return line;
}

}  // namespace

bool readInputLine(std::string& line) {
  FILE* input = inputForLine();
  line.clear();
  for (int c = 0; (c = std::getc(input)) != EOF;) {
    line += static_cast<char>(c);
    if (c == '\n') break;
  }
  return !line.empty();
}

FILE* setAcceptInput(FILE* input) {
  FILE* previous = inputStream();
  acceptInput = input;
  return previous;
}

void setBeforeInputWait(void (*hook)()) { inputWaitHook = hook; }

void beforeInputWait() {
  if (inputWaitHook) inputWaitHook();
}

void setBeforeEndMessage(void (*hook)()) { endMessageHook = hook; }

void beforeEndMessage() {
  if (endMessageHook) endMessageHook();
}

void setTerminalLineReader(TerminalLineReader reader) { terminalLineReader = reader; }

void accept(char* area, int length) {
  std::string const line = readLine(length, false);
  move(area, length, line.data(), static_cast<int>(line.size()));
}

void acceptJustified(char* area, int length) { moveJustified(area, length, readLine(length, true)); }

void accept(SIDI& value) {
  std::string const line = readLine(40, false);
  int length = static_cast<int>(line.size());
  while (length > 0 && line[length - 1] == ' ') --length;
  value = SIDI(line.data(), length);
}

void accept(CobAEchar* area, char const* program, int word) {
  accept(reinterpret_cast<char*>(area), editedSize(program, word));
}

void accept(CobNEchar* area, char const* program, int word) {
  cblException = 0;
  SIDI value;
  accept(value);
  value.move(area, program, word, 0);
}

void stopRun() { std::exit(0); }

void stopRun(int status) { std::exit(status); }

void stopRun(int status, const char* text, int length) {
  beforeEndMessage();
  std::fwrite(text, 1, static_cast<size_t>(length), stderr);
  std::fputc('\n', stderr);
  std::exit(status);
}
