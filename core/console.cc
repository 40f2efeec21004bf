#include "console.h"

#include <poll.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "editedmove.h"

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

// Reads one line into the area, blank-filled; what does not fit is read
// and dropped up to and including the line end.
void readLine(char* area, int length) {
  if (length < 0) length = 0;
  std::fflush(stdout);  // a prompt written without a newline shows first
  FILE* input = inputStream();
  if (inputWaitHook && mayWait(input)) inputWaitHook();
  if (terminalLineReader && input == stdin && isatty(fileno(stdin))) {
    int typed = terminalLineReader(area, length);
    if (length > 0) std::memset(area + typed, ' ', length - typed);
    return;
  }
  int stored = 0;
  int c = 0;
  while (stored < length && (c = nextInLine(input)) != EOF) area[stored++] = static_cast<char>(c);
  if (length > 0) std::memset(area + stored, ' ', length - stored);
  if (stored == length)  // the line end is still ahead
    while (nextInLine(input) != EOF) {
    }
}

}  // namespace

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

void accept(char* area, int length) { readLine(area, length); }

void accept(SIDI& value) {
  char text[40];
  readLine(text, sizeof text);
  int length = sizeof text;
  while (length > 0 && text[length - 1] == ' ') --length;
  value = SIDI(text, length);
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
