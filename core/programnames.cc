/*
 * Turns the text of a program name into its registry key and its linkage symbol. The symbol is the
 * prefix plus the key, so both come from one encoding and cannot drift apart. The overloads
 * without a length measure the text with strlen and pass it on.
 */
#include "programnames.h"

#include <cstring>

// A const at namespace scope is local to its file by default; the extern declaration in the header
// gives this one external linkage.
char const programSymbolPrefix[] = "cobprog_";

namespace {

// The tests are ASCII's own, not the C library's, which follow the
// locale: the compiler and a running program must spell every name alike.
bool isLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string programKey(char const* text, int length) {
  // The length is tested before the byte is read, so a fixed-length field needs no NUL. A length
  // of zero or less gives an empty key.
  int end = 0;
  while (end < length && text[end] != '\0') ++end;
  // Only the space character is trimmed. In an all-blank name start meets end, and the key is
  // empty.
  int start = 0;
  while (start < end && text[start] == ' ') ++start;
  while (end > start && text[end - 1] == ' ') --end;
  static char const hexDigits[] = "0123456789ABCDEF";
  std::string key;
  for (int i = start; i < end; ++i) {
    // Unsigned, so that a byte above 0x7F shifts to an index from 8 to 15 below and not to a
    // negative one.
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (isLetter(c)) {
      // Setting bit 0x20 lowers an ASCII capital, 'M' 0x4D to 'm' 0x6D, and leaves a small letter
      // as it is.
      key += static_cast<char>(c | 0x20);
    } else if (isDigit(c)) {
      key += static_cast<char>(c);
    } else if (c == '-') {
      key += '_';
    } else {
      // An upper-case X cannot be mistaken for a letter of the name, since those are lowered. "_"
      // must come here too, as X5F, or A_B and A-B would share a key.
      key += 'X';
      key += hexDigits[c >> 4];
      key += hexDigits[c & 0xf];
    }
  }
  return key;
}

std::string programKey(char const* text) {
  return programKey(text, static_cast<int>(std::strlen(text)));
}

std::string programSymbol(char const* text, int length) {
  // The prefix also makes an identifier of a key that starts with a digit: 1A gives cobprog_1a.
  return programSymbolPrefix + programKey(text, length);
}

std::string programSymbol(char const* text) {
  return programSymbol(text, static_cast<int>(std::strlen(text)));
}
