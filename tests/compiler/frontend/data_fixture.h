#ifndef DATA_FIXTURE_H
#define DATA_FIXTURE_H

// Data division sources parsed for one test: the tree that came out,
// the messages the parser printed and a look-up of entries by name.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "parse_fixture.h"

class DataFixture : public ParseFixture {
 protected:
  ~DataFixture() override { TreeNode::deleteTree(tree); }

  // Parses the entries as a working-storage section.
  Cobol::WorkingStorageSection* workingStorage(const std::vector<std::string>& entries,
                                               int dialect = 1) {
    std::vector<std::string> lines{"WORKING-STORAGE SECTION."};
    lines.insert(lines.end(), entries.begin(), entries.end());
    return parsed([](CobolParser& p) { return p.parseWorkingStorageSection(); }, lines, dialect);
  }

  // Runs parse on the lines and keeps its tree (freed with the fixture)
  // and everything it printed.
  template <class Parse>
  auto parsed(Parse parse, const std::vector<std::string>& lines, int dialect = 1)
      -> decltype(parse(*parser)) {
    CobolParser& p = source(lines, dialect);
    CapturedOutput out;
    auto* result = parse(p);
    output = out.text();
    TreeNode::deleteTree(tree);
    tree = result;
    return result;
  }

  // The messages printed, without the file name and position.
  std::vector<std::string> messages() const {
    std::vector<std::string> found;
    size_t start = 0;
    while (start < output.size()) {
      size_t end = output.find('\n', start);
      if (end == std::string::npos) end = output.size();
      const std::string line = output.substr(start, end - start);
      const size_t colon = line.find("):");
      found.push_back(colon == std::string::npos ? line : line.substr(colon + 2));
      start = end + 1;
    }
    return found;
  }

  // The first data description of that name in the tree, in source order.
  template <class Entry = Cobol::DataRecord>
  Entry* entry(const char* name) const {
    for (SyntaxNode* node = tree; node != nullptr; node = node->getNextDeepLimited(tree)) {
      if (!node->isKindOf(Entry::classNumber)) continue;
      auto* found = static_cast<Entry*>(node);
      if (found->getName() != nullptr && std::strcmp(found->getName(), name) == 0) return found;
    }
    ADD_FAILURE() << "no entry " << name;
    return nullptr;
  }

  SyntaxNode* tree = nullptr;
  std::string output;
};

#endif
