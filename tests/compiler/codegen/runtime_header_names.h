#ifndef RUNTIME_HEADER_NAMES_H
#define RUNTIME_HEADER_NAMES_H

// The identifiers of the runtime header trandle.h and of the headers of
// its own directory that it includes, directly or not: comments, string
// and character literals and the names of included files left out.

#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

inline std::string headerCode(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream all;
  all << in.rdbuf();
  static const std::regex noise(R"(//[^\n]*|/\*[\s\S]*?\*/|"(\\.|[^"\\])*"|'(\\.|[^'\\])*'|#include[^\n]*)");
  return std::regex_replace(all.str(), noise, " ");
}

inline std::set<std::string> runtimeHeaderNames(const std::string& coreDirectory) {
  std::set<std::string> names;
  std::set<std::string> seen;
  std::vector<std::string> pending = {"trandle.h"};
  static const std::regex include(R"(#include "([^"]+)\")");
  // Not the x1F of a number 0x1F.
  static const std::regex identifier("\\b[A-Za-z_][A-Za-z0-9_]*");
  while (!pending.empty()) {
    const std::string header = pending.back();
    pending.pop_back();
    if (!seen.insert(header).second) continue;
    const std::string path = coreDirectory + "/" + header;
    std::ifstream in(path);
    if (!in) continue;  // a header of another directory
    std::ostringstream all;
    all << in.rdbuf();
    const std::string text = all.str();
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it) {
      pending.push_back((*it)[1]);
    }
    const std::string code = headerCode(path);
    for (std::sregex_iterator it(code.begin(), code.end(), identifier), end; it != end; ++it) {
      names.insert(it->str());
    }
  }
  return names;
}

#endif
