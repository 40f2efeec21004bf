#include "programnames.h"

#include <cctype>
#include <cstring>

char const programSymbolPrefix[] = "cobprog_";

std::string programKey(char const* text, int length) {
  std::string key;
  for (int i = 0; i < length && text[i] != '\0'; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::isalnum(c))
      key += static_cast<char>(std::tolower(c));
    else if (c != ' ')
      key += '_';
  }
  return key;
}

std::string programKey(char const* text) {
  return programKey(text, static_cast<int>(std::strlen(text)));
}

std::string programSymbol(char const* text, int length) {
  return programSymbolPrefix + programKey(text, length);
}

std::string programSymbol(char const* text) {
  return programSymbol(text, static_cast<int>(std::strlen(text)));
}
