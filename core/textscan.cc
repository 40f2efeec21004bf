/*
 * Searches, counts and converts bytes in raw memory areas. One left-to-right search serves both
 * range bounds and the full count, while the leading count compares in place and the conversion
 * looks each byte up in a table. No state is kept between calls.
 */
#include "textscan.h"

#include <cstring>

namespace {

// The first offset from start at which the text occurs, or -1.
int findText(char const* area, int size, int start, void const* text, int textLength) {
  // An empty text would match at every offset, and countAll() would then never advance.
  if (textLength <= 0) return -1;
  // The bound goes negative when the text is longer than the area, so nothing past the end is
  // compared.
  for (int at = start; at <= size - textLength; ++at)
    if (std::memcmp(area + at, text, textLength) == 0) return at;
  return -1;
}

}  // namespace

int beforeFirst(void const* area, int size, void const* text, int textLength) {
  if (size < 0) size = 0;
  int at = findText(static_cast<char const*>(area), size, 0, text, textLength);
  return at < 0 ? size : at;
}

int afterFirst(void const* area, int size, void const* text, int textLength) {
  if (size < 0) size = 0;
  int at = findText(static_cast<char const*>(area), size, 0, text, textLength);
  return at < 0 ? size : at + textLength;
}

int countAll(void const* area, int size, void const* text, int textLength) {
  int count = 0;
  for (int at = 0; (at = findText(static_cast<char const*>(area), size, at, text, textLength)) >= 0;
       at += textLength)
    ++count;
  return count;
}

int countLeading(void const* area, int size, void const* text, int textLength) {
  if (textLength <= 0) return 0;
  char const* bytes = static_cast<char const*>(area);
  int count = 0;
  for (int at = 0; at <= size - textLength && std::memcmp(bytes + at, text, textLength) == 0;
       at += textLength)
    ++count;
  return count;
}

int convertCharacters(void* data, int length, void const* from, int fromLength, void const* to,
                      int toLength) {
  // This also keeps the remainder by toLength below from dividing by zero.
  if (length <= 0 || fromLength <= 0 || toLength <= 0) return length;
  auto const* fromBytes = static_cast<unsigned char const*>(from);
  auto const* toBytes = static_cast<unsigned char const*>(to);
  unsigned char table[256];
  // Starting from the identity leaves bytes outside the from-table unchanged.
  for (int c = 0; c < 256; ++c) table[c] = static_cast<unsigned char>(c);
  // Backwards, so that the first position of a repeated byte is the one
  // that stays.
  for (int j = fromLength - 1; j >= 0; --j) table[fromBytes[j]] = toBytes[j % toLength];
  auto* bytes = static_cast<unsigned char*>(data);
  // Each byte is looked up once, so with AB to BA the two letters swap.
  for (int i = 0; i < length; ++i) bytes[i] = table[bytes[i]];
  return length;
}
