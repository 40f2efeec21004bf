// Writing the C++ of the syntax tree from a checked node table.
#ifndef NODEWRITER_H
#define NODEWRITER_H

#include <string>

#include "nodetable.h"

namespace nodegen {

struct GeneratedFiles {
  std::string moduleHeader;  // cobolmodule.h: the classes and inline accessors
  std::string moduleSource;  // cobolmodule.cc: node setters and list adders
  std::string metaSource;    // cobolmeta.cc: names, numbers, kinds, print, class table
};

// The table must have passed checkNodeTable without diagnostics.
GeneratedFiles writeNodeClasses(const NodeTable& table);

}  // namespace nodegen

#endif
