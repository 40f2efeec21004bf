#include "unstringer.h"

#include <cstring>

#include "heaparray.h"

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

int UnStringer::getDelimiter(void* target, int targetLength) const {
  char* bytes = static_cast<char*>(target);
  if (targetLength < 0) targetLength = 0;
  if (delimiterIndex < 0 || delimiterIndex >= delimiterCount) {
    std::memset(bytes, ' ', targetLength);
    return 0;
  }
  Delimiter const& delimiter = delimiters[delimiterIndex];
  int copied = delimiter.length < targetLength ? delimiter.length : targetLength;
  std::memmove(bytes, delimiter.text, copied);
  std::memset(bytes + copied, ' ', targetLength - copied);
  return 1;
}
