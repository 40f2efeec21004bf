#include "tostring.h"

std::string toString(char const* text, int length) {
  int end = length > 0 ? length : 0;
  while (end > 0 && text[end - 1] == ' ') --end;
  return std::string(text, end);
}

std::string toString(CobXchar const* text, int length) {
  return toString(reinterpret_cast<char const*>(text), length);
}
