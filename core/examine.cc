/*
 * Counts or overwrites one character in an area of given size, scanning from the left. The leading
 * and until-first replacements first measure their stretch with the matching count function, then
 * fill that many bytes, so the number returned is the number written.
 */
#include "examine.h"

namespace {

unsigned char const* bytesOf(void const* area) { return static_cast<unsigned char const*>(area); }

// The length of the leading run of c.
int leadingRun(unsigned char const* bytes, int size, unsigned char c) {
  int run = 0;
  while (run < size && bytes[run] == c) ++run;
  return run;
}

// The offset of the first c, or size.
int firstOffset(unsigned char const* bytes, int size, unsigned char c) {
  int at = 0;
  while (at < size && bytes[at] != c) ++at;
  return at;
}

// Sets the first count bytes to by.
int fill(void* area, int count, char by) {
  char* bytes = static_cast<char*>(area);
  for (int i = 0; i < count; ++i) bytes[i] = by;
  return count;
}

}  // namespace

// Narrowing c to a byte lets a negative char match: -23 finds 0xE9.
int countAll(void const* area, int size, int c) {
  int count = 0;
  for (int i = 0; i < size; ++i)
    if (bytesOf(area)[i] == static_cast<unsigned char>(c)) ++count;
  return count;
}

int countLeading(void const* area, int size, int c) {
  return leadingRun(bytesOf(area), size, static_cast<unsigned char>(c));
}

int countUntilFirst(void const* area, int size, int c) {
  return size <= 0 ? 0 : firstOffset(bytesOf(area), size, static_cast<unsigned char>(c));
}

int replaceAll(void* area, int size, char c, char by) {
  char* bytes = static_cast<char*>(area);
  int count = 0;
  // Both sides are plain char, so bytes above 0x7F still match.
  for (int i = 0; i < size; ++i)
    if (bytes[i] == c) {
      bytes[i] = by;
      ++count;
    }
  return count;
}

// With '0' replaced by a space, "0070" becomes "  70" and gives 2; the later zero stays.
int replaceLeading(void* area, int size, char c, char by) {
  return fill(area, countLeading(area, size, static_cast<unsigned char>(c)), by);
}

int replaceFirst(void* area, int size, char c, char by) {
  int at = countUntilFirst(area, size, static_cast<unsigned char>(c));
  // Covers both a missing c and an empty area, so nothing is written past the end.
  if (at >= size) return 0;
  static_cast<char*>(area)[at] = by;
  return 1;
}

// Without a c, the whole area is overwritten.
int replaceUntilFirst(void* area, int size, char c, char by) {
  return fill(area, countUntilFirst(area, size, static_cast<unsigned char>(c)), by);
}
