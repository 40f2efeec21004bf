// The moves that generated code calls besides SIDI::move:
//
// - move0, the general MOVE: the receiving operand's runtime arguments,
//   then the sending one's, converted as a COBOL MOVE converts them;
// - the alphanumeric move and moveJustified, which copy bytes;
// - the generic moves of a number, or of a numeric text, into a field.
//
// An operand travels as a typed address followed by its attribute word
// (numeric items) or its length (alphanumeric items and texts); the
// pointer type selects the conversion.
#ifndef MOVEFAMILY_H
#define MOVEFAMILY_H

#include <cstring>
#include <type_traits>

#include "cblexception.h"
#include "editedmove.h"
#include "fieldtypes.h"
#include "sidi.h"

// ---------------------------------------------------------------------
// Alphanumeric moves: bytes as they stand.

// Left-aligned: blank-padded or cut on the right. With repeat 1 the
// source repeats until the target is full.
void move(char* target, int targetLength, void const* source, int sourceLength, int repeat = 0);
inline void move(CobXchar* target, int targetLength, void const* source, int sourceLength,
                 int repeat = 0) {
  move(reinterpret_cast<char*>(target), targetLength, source, sourceLength, repeat);
}

// JUSTIFIED RIGHT: a source at least as long as the target gives its
// last bytes; a shorter one goes to the right end, blanks before it.
void moveJustified(char* target, int targetLength, char const* source, int sourceLength);
// The same of a text the runtime gives, up to its NUL: a date, an
// argument, a value of the environment.
inline void moveJustified(char* target, int targetLength, char const* text) {
  moveJustified(target, targetLength, text, static_cast<int>(std::strlen(text)));
}

// ---------------------------------------------------------------------
// How the family converts; generated code names none of this.
namespace moveDetail {

// Characters of alphanumeric data: targets that receive bytes, and
// texts that a numeric target reads as a number.
template <typename T>
constexpr bool isAlphanumeric = std::is_same<T, char>::value || std::is_same<T, CobXchar>::value;

template <typename T>
constexpr bool isNumber = std::is_arithmetic<T>::value || std::is_enum<T>::value;

template <typename Number>
SIDI toSidi(Number value) {
  if constexpr (std::is_floating_point<Number>::value)
    return SIDI(static_cast<double>(value));
  else if constexpr (std::is_enum<Number>::value || std::is_signed<Number>::value)
    return SIDI(static_cast<long long>(value));
  else
    return SIDI(static_cast<unsigned long long>(value));
}

// What a MOVE sends: a number, or bytes. Repeated bytes (a figurative
// constant or an ALL literal) fill the whole receiving item. A
// numeric-edited item sends both: its bytes to alphanumeric items, its
// value to numeric and edited ones.
struct Sending {
  SIDI number;
  char const* text;  // null for a number
  int length;
  bool repeat;
  bool hasNumber;  // number holds the value of the text
};

inline Sending sendNumber(SIDI const& value) { return Sending{value, nullptr, 0, false, true}; }
inline Sending sendText(void const* text, int length, bool repeat = false) {
  return Sending{SIDI(), static_cast<char const*>(text), length < 0 ? 0 : length, repeat, false};
}

// A sending operand given as typed address and word: numeric items are
// read by their word, alphanumeric items and texts are bytes.
template <typename Field>
Sending sendField(Field const* field, int word) {
  return sendNumber(SIDI(field, word));
}
inline Sending sendField(char const* text, int length) { return sendText(text, length); }
inline Sending sendField(CobXchar const* text, int length) { return sendText(text, length); }
inline Sending sendField(void const* text, int length) { return sendText(text, length); }

// The bytes a numeric item occupies, for a repeated source.
int itemSize(CobZchar const* field, int word);
int itemSize(CobPchar const* field, int word);
template <typename Field>
int itemSize(Field const*, int) {
  return static_cast<int>(sizeof(Field));
}

// Numeric items receive the value; a text is read as a number first.
template <typename Target>
void receive(Target* target, int word, Sending const& sent) {
  if (sent.hasNumber)
    sent.number.move(target, word, 0);
  else if (sent.repeat)
    move(reinterpret_cast<char*>(target), itemSize(target, word), sent.text, sent.length, 1);
  else
    SIDI(sent.text, sent.length).move(target, word, 0);
}

// Alphanumeric items receive bytes, or a number's integer digits.
inline void receive(CobXchar* target, int length, Sending const& sent) {
  if (sent.text == nullptr)
    sent.number.move(target, length, 0);
  else
    move(target, length, sent.text, sent.length, sent.repeat);
}
inline void receive(char* target, int length, Sending const& sent) {
  receive(reinterpret_cast<CobXchar*>(target), length, sent);
}

// A plain MOVE starts with a clear word, so one earlier unchecked error
// never leaves later MOVEs without effect.
template <typename Target>
void generalMove(Target* target, int word, Sending const& sent) {
  cblException = 0;
  receive(target, word, sent);
}

}  // namespace moveDetail

// ---------------------------------------------------------------------
// move0: target arguments, then the source: a number (an int result, a
// counter, TRUE or FALSE), a SIDI, a NUL-terminated text, a typed
// address with its word or length, or a text with its length and an
// all-flag that repeats it over the target. The moves from a std::string
// are in stringmove.h.

template <typename Target, typename Number>
typename std::enable_if<moveDetail::isNumber<Number>>::type move0(Target* target, int word,
                                                                  Number value) {
  moveDetail::generalMove(target, word, moveDetail::sendNumber(moveDetail::toSidi(value)));
}

template <typename Target>
void move0(Target* target, int word, SIDI const& value) {
  moveDetail::generalMove(target, word, moveDetail::sendNumber(value));
}

template <typename Target>
void move0(Target* target, int word, char const* text) {
  int length = text ? static_cast<int>(std::strlen(text)) : 0;
  moveDetail::generalMove(target, word, moveDetail::sendText(text, length));
}

template <typename Target, typename Field>
void move0(Target* target, int word, Field const* source, int sourceWord) {
  moveDetail::generalMove(target, word, moveDetail::sendField(source, sourceWord));
}

template <typename Target>
void move0(Target* target, int word, char const* text, int length, int repeat) {
  moveDetail::generalMove(target, word, moveDetail::sendText(text, length, repeat != 0));
}

// ---------------------------------------------------------------------
// Generic moves of a number or a numeric text into a field, with
// size-error flag 0. They clear nothing: callers clear cblException
// before and test it after, and while it is set nothing is stored.

template <typename Target, typename Number>
typename std::enable_if<moveDetail::isNumber<Number>>::type move(Target* target, int word,
                                                                 Number value) {
  moveDetail::receive(target, word, moveDetail::sendNumber(moveDetail::toSidi(value)));
}

template <typename Target, typename Char>
typename std::enable_if<moveDetail::isAlphanumeric<Char> &&
                        !moveDetail::isAlphanumeric<Target>>::type
move(Target* target, int word, Char const* text, int length) {
  SIDI(reinterpret_cast<char const*>(text), length).move(target, word, 0);
}

// ---------------------------------------------------------------------
// Edited items travel as typed address, picture program and word.

namespace moveDetail {

template <typename T>
constexpr bool isEdited = std::is_same<T, CobNEchar>::value || std::is_same<T, CobAEchar>::value;

// A numeric-edited item is de-edited for numeric and edited targets;
// alphanumeric targets take its characters as they stand.
inline Sending sendEdited(CobNEchar const* field, char const* program, int word) {
  Sending sent = sendText(field, editedSize(program, word));
  sent.number = SIDI(field, program, word);
  sent.hasNumber = true;
  return sent;
}
inline Sending sendEdited(CobAEchar const* field, char const* program, int word) {
  return sendText(field, editedSize(program, word));
}

inline void receive(CobNEchar* target, char const* program, int word, Sending const& sent) {
  if (sent.hasNumber)
    sent.number.move(target, program, word, 0);
  else if (sent.repeat)
    move(reinterpret_cast<char*>(target), editedSize(program, word), sent.text, sent.length, 1);
  else
    move(target, program, word, sent.text, sent.length, 0);
}

// A number gives an alphanumeric-edited item its integer digits.
void receive(CobAEchar* target, char const* program, int word, Sending const& sent);

template <typename Edited>
void generalMove(Edited* target, char const* program, int word, Sending const& sent) {
  cblException = 0;
  receive(target, program, word, sent);
}

}  // namespace moveDetail

// move0 into an edited item, from each source form of the move0 above.
template <typename Edited, typename Number>
typename std::enable_if<moveDetail::isEdited<Edited> && moveDetail::isNumber<Number>>::type move0(
    Edited* target, char const* program, int word, Number value) {
  moveDetail::generalMove(target, program, word, moveDetail::sendNumber(moveDetail::toSidi(value)));
}

template <typename Edited>
typename std::enable_if<moveDetail::isEdited<Edited>>::type move0(Edited* target,
                                                                  char const* program, int word,
                                                                  SIDI const& value) {
  moveDetail::generalMove(target, program, word, moveDetail::sendNumber(value));
}

template <typename Edited>
typename std::enable_if<moveDetail::isEdited<Edited>>::type move0(Edited* target,
                                                                  char const* program, int word,
                                                                  char const* text) {
  int length = text ? static_cast<int>(std::strlen(text)) : 0;
  moveDetail::generalMove(target, program, word, moveDetail::sendText(text, length));
}

template <typename Edited, typename Field>
typename std::enable_if<moveDetail::isEdited<Edited> && !moveDetail::isEdited<Field>>::type move0(
    Edited* target, char const* program, int word, Field const* source, int sourceWord) {
  moveDetail::generalMove(target, program, word, moveDetail::sendField(source, sourceWord));
}

template <typename Edited>
typename std::enable_if<moveDetail::isEdited<Edited>>::type move0(Edited* target,
                                                                  char const* program, int word,
                                                                  char const* text, int length,
                                                                  int repeat) {
  moveDetail::generalMove(target, program, word, moveDetail::sendText(text, length, repeat != 0));
}

// Edited to edited: a numeric-edited source is de-edited and edited again.
template <typename Edited, typename SourceEdited>
typename std::enable_if<moveDetail::isEdited<Edited> && moveDetail::isEdited<SourceEdited>>::type
move0(Edited* target, char const* program, int word, SourceEdited const* source,
      char const* sourceProgram, int sourceWord) {
  moveDetail::generalMove(target, program, word,
                          moveDetail::sendEdited(source, sourceProgram, sourceWord));
}

// An edited source into any other item.
template <typename Target, typename SourceEdited>
typename std::enable_if<!moveDetail::isEdited<Target> && moveDetail::isEdited<SourceEdited>>::type
move0(Target* target, int word, SourceEdited const* source, char const* sourceProgram,
      int sourceWord) {
  moveDetail::generalMove(target, word, moveDetail::sendEdited(source, sourceProgram, sourceWord));
}

// The generic move of a number into a numeric-edited item, size-error
// flag 0; like the ones above it clears nothing.
template <typename Number>
typename std::enable_if<moveDetail::isNumber<Number>>::type move(CobNEchar* target,
                                                                 char const* program, int word,
                                                                 Number value) {
  moveDetail::toSidi(value).move(target, program, word, 0);
}

#endif
