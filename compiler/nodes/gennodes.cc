// gennodes: reads cobolnodes.def, checks it and writes the syntax-tree
// classes.  Any problem in the table fails the build with its line.
//
//   gennodes <cobolnodes.def> <output directory>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>

#include "nodetable.h"
#include "nodewriter.h"

namespace {

bool readFile(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  text = buffer.str();
  return true;
}

// Writes only when the text changed, so an unchanged table rebuilds nothing;
// a new text goes to a temporary file first, so no half-written file stays.
bool writeFile(const std::string& path, const std::string& text) {
  std::string old;
  if (readFile(path, old) && old == text) return true;
  std::string temporary = path + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return false;
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: gennodes <cobolnodes.def> <output directory>\n";
    return 2;
  }
  std::string tablePath = argv[1], outputDirectory = argv[2];
  std::string text;
  if (!readFile(tablePath, text)) {
    std::cerr << tablePath << ": error: cannot read the node table\n";
    return 1;
  }

  std::vector<nodegen::Diagnostic> diagnostics;
  nodegen::NodeTable table = nodegen::readNodeTable(text, diagnostics);
  if (diagnostics.empty()) nodegen::checkNodeTable(table, diagnostics);
  if (diagnostics.empty()) nodegen::checkNodeTotals(table, nodegen::cobolNodeTotals(), diagnostics);
  for (const nodegen::Diagnostic& d : diagnostics) {
    std::cerr << tablePath;
    if (d.line > 0) std::cerr << ":" << d.line;
    std::cerr << ": error: " << d.message << "\n";
  }
  if (!diagnostics.empty()) return 1;

  nodegen::GeneratedFiles files = nodegen::writeNodeClasses(table);
  const std::pair<const char*, const std::string*> outputs[] = {
      {"cobolmodule.h", &files.moduleHeader},
      {"cobolmodule.cc", &files.moduleSource},
      {"cobolmeta.cc", &files.metaSource}};
  for (const auto& [name, content] : outputs) {
    std::string path = outputDirectory + "/" + name;
    if (!writeFile(path, *content)) {
      std::cerr << path << ": error: cannot write the generated file\n";
      return 1;
    }
  }
  return 0;
}
