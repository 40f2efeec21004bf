#include "unstringer.h"

#include <cstring>

#include "heaparray.h"
#include "movefamily.h"

UnStringer::UnStringer(void const* source, int length, int* pointer, int* size)
    : source(static_cast<char const*>(source)),
      length(length < 0 ? 0 : length),
      offset(pointer ? *pointer : 0),
      count(0),
      delimiterIndex(-1),
      pointer(pointer),
      size(size),
      delimiters(nullptr),
      delimiterCount(0) {}

UnStringer::~UnStringer() { delete[] delimiters; }

void UnStringer::addDelimiter(void const* text, int length, int all) {
  appendEntry(delimiters, delimiterCount, Delimiter{static_cast<char const*>(text), length, all});
}

bool UnStringer::delimiterAt(Delimiter const& delimiter, int at) const {
  return delimiter.length > 0 && delimiter.length <= length - at &&
         std::memcmp(source + at, delimiter.text, delimiter.length) == 0;
}

bool UnStringer::next() {
  if (pointer) *pointer = offset;
  if (size) *size = 0;
  if (offset < 0 || offset >= length) return false;
  count = 0;
  for (; offset < length; ++offset, ++count) {
    for (int i = 0; i < delimiterCount; ++i) {
      Delimiter const& delimiter = delimiters[i];
      if (!delimiterAt(delimiter, offset)) continue;
      offset += delimiter.length;
      while (delimiter.all && delimiterAt(delimiter, offset)) offset += delimiter.length;
      if (size) *size = count;
      delimiterIndex = i;
      return true;
    }
  }
  if (size) *size = count;
  delimiterIndex = delimiterCount;
  return true;
}

int UnStringer::getDelimiter(void* target, int targetLength, bool justified) const {
  char* bytes = static_cast<char*>(target);
  if (delimiterIndex < 0 || delimiterIndex >= delimiterCount) {
    move(bytes, targetLength, bytes, 0);
    return 0;
  }
  Delimiter const& delimiter = delimiters[delimiterIndex];
  if (justified)
    moveJustified(bytes, targetLength, delimiter.text, delimiter.length);
  else
    move(bytes, targetLength, delimiter.text, delimiter.length);
  return 1;
}
