#ifndef RUNTIME_HEADER_NAMES_H
#define RUNTIME_HEADER_NAMES_H

// The identifiers of the runtime header trandle.h and of the headers of
// its own directory that it includes, directly or not: comments, string
// and character literals and the names of included files left out.

#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

inline bool isIdentifierCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// A name a camel-case name could be: a lower-case letter, then letters,
// digits and underscores; at least minLength characters.
inline bool isCamelForm(const std::string& name, size_t minLength = 1) {
  if (name.size() < minLength || name[0] < 'a' || name[0] > 'z') return false;
  for (char c : name) {
    if (!isIdentifierCharacter(c)) return false;
  }
  return true;
}

// The identifiers of code, which holds no comments and no literals; a
// name that follows a digit (the x1F of 0x1F) is none.
inline void addIdentifiers(const std::string& code, std::set<std::string>& names) {
  for (size_t at = 0; at < code.size();) {
    if (!isIdentifierCharacter(code[at])) {
      ++at;
      continue;
    }
    size_t end = at;
    while (end < code.size() && isIdentifierCharacter(code[end])) ++end;
    if (!std::isdigit(static_cast<unsigned char>(code[at]))) names.insert(code.substr(at, end - at));
    at = end;
  }
}

// The text with comments, string and character literals and #include
// lines made blank; the included names go to includes.
inline std::string headerCode(const std::string& text, std::vector<std::string>& includes) {
  std::string code;
  for (size_t at = 0; at < text.size();) {
    if (text.compare(at, 2, "//") == 0) {
      at = text.find('\n', at);
      if (at == std::string::npos) break;
    } else if (text.compare(at, 2, "/*") == 0) {
      at = text.find("*/", at);
      if (at == std::string::npos) break;
      at += 2;
      code += ' ';
    } else if (text[at] == '"' || text[at] == '\'') {
      const char quote = text[at++];
      while (at < text.size() && text[at] != quote) at += text[at] == '\\' ? 2 : 1;
      ++at;
      code += ' ';
    } else if (text.compare(at, 8, "#include") == 0) {
      const size_t end = text.find('\n', at);
      const std::string line = text.substr(at, end - at);
      const size_t open = line.find('"');
      if (open != std::string::npos) includes.push_back(line.substr(open + 1, line.find('"', open + 1) - open - 1));
      at = end;
    } else {
      code += text[at++];
    }
  }
  return code;
}

inline std::set<std::string> runtimeHeaderNames(const std::string& coreDirectory) {
  std::set<std::string> names;
  std::set<std::string> seen;
  std::vector<std::string> pending = {"trandle.h"};
  while (!pending.empty()) {
    const std::string header = pending.back();
    pending.pop_back();
    if (!seen.insert(header).second) continue;
    std::ifstream in(coreDirectory + "/" + header);
    if (!in) continue;  // a header of another directory
    std::ostringstream all;
    all << in.rdbuf();
    addIdentifiers(headerCode(all.str(), pending), names);
  }
  return names;
}

#endif
