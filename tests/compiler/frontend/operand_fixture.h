#ifndef OPERAND_FIXTURE_H
#define OPERAND_FIXTURE_H

// A parser on a small source, with hand-built declarations entered in
// its symbol table, and the parse results shown as printed trees.
//
// A tree shows one node a line, indented two blanks per depth, as the
// node's print without its position and address. Control bytes show as
// \xNN. A relation that only refers to its left operand (the subject of
// an abbreviated relation) shows it on a line "(shared) ..." before its
// own children.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "parse_fixture.h"

class OperandFixture : public ParseFixture {
 protected:
  ~OperandFixture() override {
    for (TreeNode* root : declarations) TreeNode::deleteTree(root);
  }

  // ---- Declarations: each builder makes the node; the fixture frees
  // every tree handed to keep.

  template <class Node>
  Node* keep(Node* root) {
    declarations.push_back(root);
    return root;
  }

  // Enters node under name at level (0: the innermost).
  template <class Node>
  Node* declare(const char* name, Node* node, int level = 0) {
    parser->addSymbol(name, node, level);
    return node;
  }

  // A data record (or, with parent, a subordinate entry) with an
  // optional OCCURS clause and its INDEXED BY names.
  static Cobol::DataRecord* item(const char* name, Cobol::DataLevel* parent = nullptr,
                                 unsigned occurs = 0,
                                 const std::vector<Cobol::Index*>& indexes = {}) {
    Cobol::DataRecord* entry = new Cobol::DataRecord;
    entry->setName(name);
    if (occurs > 0) {
      Cobol::Occurs* clause = new Cobol::Occurs;
      clause->setCount(occurs);
      for (Cobol::Index* index : indexes) clause->addIndexes(index);
      entry->setOccurs(clause);
    }
    if (parent != nullptr) parent->addSubRecords(entry);
    return entry;
  }

  static Cobol::Index* index(const char* name) {
    Cobol::Index* index = new Cobol::Index;
    index->setName(name);
    return index;
  }

  // ---- Results

  static std::string line(const SyntaxNode* node) {
    std::ostringstream out;
    node->print(out);
    const std::string printed = out.str();
    const std::string::size_type name = printed.find("Cobol::");
    std::string shown;
    for (char c : printed.substr(name == std::string::npos ? 0 : name + 7)) {
      const unsigned char byte = static_cast<unsigned char>(c);
      if (byte < 0x20) {
        char code[8];
        std::snprintf(code, sizeof code, "\\x%02X", byte);
        shown += code;
      } else {
        shown += c;
      }
    }
    return shown;
  }

  static void render(const SyntaxNode* node, int depth, std::string& out) {
    const std::string indent(2 * depth, ' ');
    out += indent + line(node) + "\n";
    const auto* cobol = static_cast<const Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Cobol::BinaryOperation::classNumber)) {
      const Cobol::Expression* left = static_cast<const Cobol::BinaryOperation*>(cobol)->left;
      if (left != nullptr && left->getParent() != node) {
        out += indent + "  (shared) " + line(left) + "\n";
      }
    }
    for (const SyntaxNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
      render(child, depth + 1, out);
    }
  }

  // The printed tree; "<none>" for no node.
  static std::string tree(const SyntaxNode* node) {
    if (node == nullptr) return "<none>";
    std::string out;
    render(node, 0, out);
    return out;
  }

  // The node's place: line:column-endLine:endColumn.
  static std::string span(const SyntaxNode* node) {
    return std::to_string(node->line) + ":" + std::to_string(node->column) + "-" +
           std::to_string(node->endLine) + ":" + std::to_string(node->endColumn);
  }

  struct Outcome {
    std::string tree;      // of the result
    std::string messages;  // printed while it was parsed
    int consumed = 0;      // tokens
  };

  // Runs one parse routine at the current place, captures what it
  // prints, and frees the result after recording its tree.
  template <class Node>
  Outcome run(Node* (CobolParser::*routine)()) {
    return run([this, routine] { return (parser.get()->*routine)(); });
  }

  // The same for a call that returns a node.
  template <class Parse>
  Outcome run(Parse parse) {
    CapturedOutput output;
    const int before = tokenNumber();
    auto* node = parse();
    Outcome outcome;
    outcome.tree = tree(node);
    outcome.messages = output.text();
    outcome.consumed = tokenNumber() - before;
    TreeNode::deleteTree(node);
    return outcome;
  }

  // What a reference's ref points at, by the label given to the
  // declaration; "<none>" for no declaration.
  std::string labelOf(const void* declaration) const {
    if (declaration == nullptr) return "<none>";
    const auto found = labels.find(declaration);
    return found != labels.end() ? found->second : "<unlabelled>";
  }
  template <class Node>
  Node* label(Node* node, const std::string& text) {
    labels[node] = text;
    return node;
  }

  std::vector<TreeNode*> declarations;
  std::map<const void*, std::string> labels;
};

#endif
