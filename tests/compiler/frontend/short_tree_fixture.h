#ifndef SHORT_TREE_FIXTURE_H
#define SHORT_TREE_FIXTURE_H

// Operand fixture with short printed trees: fields that hold zero or
// nothing are left out of each line, and the storage facts (DataInfo)
// are not shown. Messages come without the file name and position.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "operand_fixture.h"

class ShortTreeFixture : public OperandFixture {
 protected:
  // One printed node line without its empty fields.
  static std::string shortLine(const std::string& full) {
    std::string out;
    std::string::size_type at = 0;
    while (at <= full.size()) {
      std::string::size_type comma = full.find(", ", at);
      if (comma == std::string::npos) comma = full.size();
      const std::string field = full.substr(at, comma - at);
      const bool empty = ends(field, "=\\x00") || ends(field, "=<null>") ||
                         (ends(field, "=0") && field.compare(0, 5, "name=") != 0);
      if (!empty) out += (out.empty() ? "" : ", ") + field;
      at = comma + 2;
    }
    return out;
  }

  static bool ends(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  }

  static void renderShort(const SyntaxNode* node, int depth, std::string& out) {
    const std::string printed = line(node);
    if (printed.compare(0, 8, "DataInfo") == 0) return;
    out += std::string(2 * depth, ' ') + shortLine(printed) + "\n";
    for (const SyntaxNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
      renderShort(child, depth + 1, out);
    }
  }

  static std::string shortTree(const SyntaxNode* node) {
    if (node == nullptr) return "<none>";
    std::string out;
    renderShort(node, 0, out);
    return out;
  }

  // The messages of an output, one a line, each without the file name
  // and position.
  static std::vector<std::string> texts(const std::string& output) {
    std::vector<std::string> found;
    std::string::size_type start = 0;
    while (start < output.size()) {
      std::string::size_type end = output.find('\n', start);
      if (end == std::string::npos) end = output.size();
      const std::string text = output.substr(start, end - start);
      const std::string::size_type colon = text.find("):");
      found.push_back(colon == std::string::npos ? text : text.substr(colon + 2));
      start = end + 1;
    }
    return found;
  }

  struct Parsed {
    std::string tree;                   // short form
    std::vector<std::string> messages;  // texts only
  };

  // Runs parse (a call returning a node) at the current place and frees
  // its result after recording it.
  template <class Parse>
  Parsed parsed(Parse parse) {
    const Outcome outcome = run([&] {
      auto* node = parse();
      shortForm = shortTree(node);
      return node;
    });
    return Parsed{shortForm, texts(outcome.messages)};
  }

  std::string shortForm;
};

#endif
