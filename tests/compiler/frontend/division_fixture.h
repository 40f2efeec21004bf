#ifndef DIVISION_FIXTURE_H
#define DIVISION_FIXTURE_H

// What the division parsers' tests look at: the messages a parse printed
// (without their file and position headers), a parse run with warnings
// on or off, and sources with an indicator in column 7.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolparser.h"
#include "parse_fixture.h"
#include "settings.h"

class DivisionFixture : public ParseFixture {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override {
    cleanUp();
    resetSettings();
  }

  // A tree built by a test, freed at the end of the test.
  template <class Node>
  Node* kept(Node* node) {
    if (node != nullptr) trees.push_back(node);
    return node;
  }

  // Runs parse with the output captured; the messages it printed are
  // left in printed, in order, each as "E:" or "W:" and the message.
  template <class Parse>
  auto run(Parse parse) -> decltype(parse()) {
    CapturedOutput out;
    auto result = parse();
    printed = messagesOf(out.text());
    return result;
  }

  static std::vector<std::string> messagesOf(const std::string& text) {
    std::vector<std::string> messages;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
      const size_t error = line.find("Error at ");
      const size_t warning = line.find("warning at ");
      const size_t at = error != std::string::npos ? error : warning;
      const size_t close = line.find("):", at == std::string::npos ? 0 : at);
      if (at == std::string::npos || close == std::string::npos) {
        messages.push_back(line);
      } else {
        messages.push_back((at == error ? "E:" : "W:") + line.substr(close + 2));
      }
    }
    return messages;
  }

  // A parser on raw program lines: each is "indicator text", the
  // indicator going to column 7.
  CobolParser& rawSource(const std::vector<std::string>& lines, int dialect = 1) {
    std::string bytes;
    for (const std::string& line : lines) bytes += "000100" + line + "\n";
    path = dir.write("raw" + std::to_string(++files) + ".cbl", bytes);
    parser = std::make_unique<CobolParser>(new CobolFileInputBox(path.c_str()));
    parser->setDialect(dialect);
    parser->whiteSpace();
    return *parser;
  }

  std::vector<std::string> printed;

 private:
  void cleanUp() {
    for (SyntaxNode* tree : trees) TreeNode::deleteTree(tree);
    trees.clear();
  }
  std::vector<SyntaxNode*> trees;
};

#endif
