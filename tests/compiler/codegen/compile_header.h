#ifndef COMPILE_HEADER_H
#define COMPILE_HEADER_H

// Generated header text put through g++ as the generated source file
// would include it, and a substring test for header texts.

#include <cstdlib>
#include <string>

#include "temp_dir.h"

// Empty when g++ accepts the header, included by a one-line source file
// after the runtime header; else g++'s messages and the header.
inline std::string compileErrors(const std::string& headerText) {
  TempDir dir;
  dir.write("gen.h", "#include \"trandle.h\"\n" + headerText);
  dir.write("gen.cc", "#include \"gen.h\"\n");
  const std::string command = std::string(ZARVO_CXX_COMPILER) +
                              " -std=c++17 -Wall -Werror -fsyntax-only -I" + ZARVO_CORE_DIR +
                              " " + (dir / "gen.cc") + " 2>" + (dir / "errors");
  if (std::system(command.c_str()) == 0) return "";
  return dir.read("errors") + "\n---\n" + headerText;
}

inline bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

#endif
