// Console DISPLAY: DISPLAY statements and STOP with a literal show their
// operands through this family, one call per operand; the newline that
// ends a DISPLAY line is a call of its own. Operands whose addresses are
// fixed when the program is linked go in one call with a static table of
// pieces, which costs the C++ compiler far less than a call each.
//
// Text goes to standard output as it is, unflushed, until the first
// screen statement starts the terminal screen; from then on it goes to
// the screen at the cursor, so console and screen output never mix,
// until a message that ends the run has the screen give the terminal
// back.
#ifndef DISPLAY_H
#define DISPLAY_H

#include <type_traits>

#include "editedmove.h"
#include "fieldtypes.h"
#include "sidi.h"

// DISPLAY ... UPON SYSERR: while one lives, the display calls write to
// standard error, never to the screen. What standard output holds is
// flushed first, so that the lines of both keep their order on a
// terminal.
class DisplayToStandardError {
 public:
  DisplayToStandardError();
  ~DisplayToStandardError();
  DisplayToStandardError(const DisplayToStandardError&) = delete;
  DisplayToStandardError& operator=(const DisplayToStandardError&) = delete;
};

// Defined by the runtime library.
void display(char c);
void display(char const* text, int length);  // exactly length bytes
void display(CobXchar const* field, int length);
// "0"; else an optional "-", the integer digits, and the fraction up to
// its last non-zero digit after a "." (no "0" before the point):
// 12.5, -.5, .05, 1200; the point is "," under DECIMAL-POINT IS COMMA.
void display(SIDI const& value);

// An index: the occurrence number it holds as a sign and nine digits,
// +000000004 or -000000002 (the last nine digits of a larger one).
void displayIndex(int value);

// One piece of a DISPLAY line: length bytes at text.
struct DisplayPiece {
  char const* text;
  int length;
};
// Each piece in turn, as display (text, length) shows it.
void displayPieces(DisplayPiece const* pieces, int count);

// A figurative constant or ALL literal: its text, once.
inline void display(char const* text, int length, int repeat) {
  (void)repeat;
  display(text, length);
}
// Edited items: their characters as they stand.
inline void display(CobNEchar const* field, char const* program, int word) {
  display(reinterpret_cast<char const*>(field), editedSize(program, word));
}
inline void display(CobAEchar const* field, char const* program, int word) {
  display(reinterpret_cast<char const*>(field), editedSize(program, word));
}

// Numeric operands in the argument forms of generated code, shown as
// their decimal value. A plain value: integer literals, ZERO, counters.
// A char is a character, not a number.
template <typename T>
inline typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, char>::value>::type
display(T value) {
  if (std::is_signed<T>::value)
    display(SIDI(static_cast<long long>(value)));
  else
    display(SIDI(static_cast<unsigned long long>(value)));
}
inline void display(double value) { display(SIDI(value)); }

// A field with its attribute word: zoned, packed and binary items,
// native integer, floating-point and index items, and numeric literals
// written as a digit string with a separate sign. Alphanumeric fields
// (char, CobXchar) take a length instead and are shown as text.
template <typename Field>
inline typename std::enable_if<!std::is_same<Field, char>::value &&
                               !std::is_same<Field, CobXchar>::value &&
                               std::is_constructible<SIDI, Field const*, int>::value>::type
display(Field const* field, int word) {
  display(SIDI(field, word));
}

#endif
