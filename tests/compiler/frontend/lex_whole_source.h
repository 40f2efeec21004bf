#ifndef LEX_WHOLE_SOURCE_H
#define LEX_WHOLE_SOURCE_H

// Reads a whole source as tokens without parsing it, for lexer tests on
// real programs whose statements the parsers do not read yet. Picture
// strings and comment entries are read where the parsers read them, so
// that their text is not taken for words and literals.

#include <cstring>
#include <initializer_list>
#include <string>

#include "cobolparser.h"

inline bool isOneOfWords(const char* word, std::initializer_list<const char*> words) {
  for (const char* each : words) {
    if (std::strcmp(word, each) == 0) return true;
  }
  return false;
}

inline void lexWholeSource(CobolParser& parser) {
  parser.whiteSpace();
  Text skipped;
  for (;;) {
    if (const char* word = parser.id()) {
      if (isOneOfWords(word, {"PIC", "PICTURE"})) {
        parser.pictureString();
      } else if (isOneOfWords(word, {"AUTHOR", "INSTALLATION", "DATE-WRITTEN", "DATE-COMPILED",
                                     "SECURITY", "REMARKS"}) &&
                 parser.dot() != nullptr) {
        parser.commentEntry();
      }
      continue;
    }
    skipped.clear();
    if (!parser.getToken(skipped)) return;
  }
}

// The lines of messages other than those that report a verb without a
// statement parser: what a valid program gives until every statement is
// parsed.
inline std::string withoutUnparsedVerbs(const std::string& messages) {
  static const std::string tail = " not yet implemented";
  std::string rest;
  std::string::size_type at = 0;
  while (at < messages.size()) {
    std::string::size_type end = messages.find('\n', at);
    if (end == std::string::npos) end = messages.size();
    const std::string line = messages.substr(at, end - at);
    const bool unparsed =
        line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
    if (!unparsed) rest += line + "\n";
    at = end + 1;
  }
  return rest;
}

#endif
