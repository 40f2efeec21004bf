#ifndef CCLIP_PRINT_H
#define CCLIP_PRINT_H

// Helpers for the code-model tests: printing a tree into a string and
// short builders for the names and operators most cases need.

#include <functional>
#include <string>

#include "comp_cclip.h"
#include "comp_obox.h"
#include "comp_text.h"
#include "gtest/gtest.h"

// The text that a print of root writes; the tree stays as it is.
inline std::string printed(Clip* root) {
  Text out;
  TextOutputBox box(out);
  root->serialize(box);
  return std::string(out.getData(), out.size());
}

// Prints the tree and frees it.
inline std::string printedAndFreed(Clip* root) {
  std::string text = printed(root);
  TreeNode::deleteTree(root);
  return text;
}

// One row of a printing table: a tree and the text it must print.
struct PrintCase {
  const char* label;
  std::function<Clip*()> build;
  std::string expected;
};

// Prints and frees the tree of every case, comparing byte for byte.
template <std::size_t N>
void expectPrints(const PrintCase (&cases)[N]) {
  for (const PrintCase& c : cases) {
    EXPECT_EQ(printedAndFreed(c.build()), c.expected) << c.label;
  }
}

inline Clip* word(const char* s) { return new CName(s); }

inline CBinaryOperator* binary(const char* op, Clip* left, Clip* right) {
  return new CBinaryOperator(op, left, right);
}

inline CBinaryOperator* binary(const char* op, const char* left, const char* right) {
  return binary(op, word(left), word(right));
}

// A statement made of one text.
inline CStatement* statement(const char* text) {
  auto* s = new CStatement;
  s->add(text);
  return s;
}

// A block of the given statements.
inline CBody* block(std::initializer_list<Clip*> statements) {
  auto* b = new CBody;
  for (Clip* s : statements) b->add(s);
  return b;
}

inline CIf* ifStatement(Clip* condition, Clip* thenBranch, Clip* elseBranch = nullptr) {
  auto* c = new CIf;
  c->setCondition(condition);
  c->setThenBranch(thenBranch);
  c->setElseBranch(elseBranch);
  return c;
}

// "f ()" followed by the block, as a function head would be.
inline Clip* headed(CBody* body) {
  Clip* root = new Clip;
  root->add("f ()");
  root->add(body);
  return root;
}

#endif
