// The operator's console: ACCEPT from standard input, and STOP RUN.
//
// ACCEPT reads one line per statement. The line's characters fill the
// item from the left and blanks fill the rest; what does not fit is
// dropped with the rest of the line. A JUSTIFIED RIGHT item takes the
// line as a MOVE of it would. A line ends in LF or in CR LF; a CR
// elsewhere is data. At the end of the input the item becomes all
// blanks.
#ifndef CONSOLE_H
#define CONSOLE_H

#include <cstdio>
#include <string>
#include <type_traits>

#include "cblexception.h"
#include "fieldtypes.h"
#include "sidi.h"

// Where ACCEPT reads: standard input, unless a test or a program that
// embeds the runtime sets another stream. Null goes back to standard
// input. Returns the stream set before.
FILE* setAcceptInput(FILE* input);

// What the runtime does before the program waits for the operator: its
// files write what they hold in memory, so that other programs see it
// while this one waits. ACCEPT runs it when its line has not come yet,
// screen ACCEPT whenever it waits for keys. Null: nothing.
void setBeforeInputWait(void (*)());
void beforeInputWait();

// What the runtime does before it writes a message that ends the run: a
// screen in use gives the terminal back, so that the message stays on
// the terminal's normal screen. Null: nothing.
void setBeforeEndMessage(void (*)());
void beforeEndMessage();

// How ACCEPT reads a line from a terminal while a screen is in use: the
// screen takes it at its cursor, showing what is typed. The reader
// stores at most length characters and returns how many; the rest of
// the line is dropped. Null: the line comes from standard input as
// usual.
using TerminalLineReader = int (*)(char* area, int length);
void setTerminalLineReader(TerminalLineReader);

// One line of the input that ACCEPT reads, for a file assigned to
// KEYBOARD: the two take turns on the same lines, neither reading ahead
// of the other. Before it waits it does what ACCEPT does (a prompt
// shows, the files write what they hold). The line's characters end with
// a line feed when one ended the line; a CR before it stays, for the
// file's READ to take as part of the line end. False at the end of the
// input, when no character is left.
bool readInputLine(std::string& line);

// An alphanumeric item. A length of 0 reads and drops one line, which
// makes STOP literal wait for the operator.
void accept(char* area, int length);
inline void accept(CobXchar* area, int length) { accept(reinterpret_cast<char*>(area), length); }

// A JUSTIFIED RIGHT item: the whole line as typed, trailing blanks
// included, goes to its right end as a MOVE puts it; a line longer than
// the item gives its last characters.
void acceptJustified(char* area, int length);

// A number: up to 40 characters of a line read as a numeric text.
void accept(SIDI& value);

// Edited items take their length from their picture program. A
// numeric-edited one receives the number edited, from a clear exception
// word as a MOVE does.
void accept(CobAEchar* area, char const* program, int word);
void accept(CobNEchar* area, char const* program, int word);

// Numeric items (zoned, packed, binary, native and floating point) given
// with their attribute word receive the number as a MOVE stores it. Like
// a MOVE it starts from a clear exception word; a text that is not a
// number leaves the item unchanged.
template <typename Field>
typename std::enable_if<!std::is_same<Field, char>::value && !std::is_same<Field, CobXchar>::value>::type
accept(Field* field, int word) {
  cblException = 0;
  SIDI value;
  accept(value);
  value.move(field, word, 0);
}

// STOP RUN: ends the process with exit status 0.
[[noreturn]] void stopRun();
// STOP RUN of a program: the status is what RETURN-CODE holds, so a
// failed step is not reported as a success.
[[noreturn]] void stopRun(int status);
// STOP RUN WITH ERROR or NORMAL STATUS and a text: the text goes to
// standard error on a line of its own, after a screen in use has given
// the terminal back, and the status ends the process.
[[noreturn]] void stopRun(int status, const char* text, int length);

#endif
