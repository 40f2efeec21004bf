/*
 * Prints syntax nodes for debugging and finds the nearest node of a given kind along the tree's
 * links. printDeep goes through the virtual print, so derived classes show their own members in a
 * dump. The filtered walks differ in the unfiltered step they hand to firstOfKind, which does the
 * looping and testing.
 */
#include "comp_syntaxnode.h"

#include <iostream>

std::ostream& SyntaxNode::print(std::ostream& out) const {
  const char* file = sourceFile != nullptr ? sourceFile->getName() : nullptr;
  out << (file != nullptr ? file : "?") << '@' << line << ':' << column
      << ' ' << static_cast<const void*>(this) << ' ' << getClassName();
  return out;
}

std::ostream& SyntaxNode::print() const { return print(std::cout); }

// Prints a node before its children and recurses once per tree level, while the loop handles
// siblings. Started with depth 0, a grandchild is indented by two blanks.
void SyntaxNode::printDeep(std::ostream& out, int depth) const {
  for (int i = 0; i < depth; ++i) out << ' ';
  print(out) << '\n';
  for (const SyntaxNode* node = getChild(); node != nullptr; node = node->getNext()) {
    node->printDeep(out, depth + 1);
  }
}

void SyntaxNode::printDeep() const { printDeep(std::cout, 0); }

// ---------------------------------------------------------------------
// Filtered navigation

namespace {

// Steps from start with step until a node of kind classNumber turns up.
template <class Step>
SyntaxNode* firstOfKind(const SyntaxNode* start, int classNumber, Step step) {
  // Passing a result back as the start moves on to the next match, because step runs before the
  // first test.
  for (SyntaxNode* node = step(start); node != nullptr; node = step(node)) {
    if (node->isKindOf(classNumber)) return node;
  }
  return nullptr;
}

}  // namespace

SyntaxNode* SyntaxNode::getParent(int classNumber) const {
  return firstOfKind(this, classNumber, [](const SyntaxNode* n) { return n->getParent(); });
}

SyntaxNode* SyntaxNode::getPrevious(int classNumber) const {
  return firstOfKind(this, classNumber, [](const SyntaxNode* n) { return n->getPrevious(); });
}

SyntaxNode* SyntaxNode::getNextDeep(int classNumber) const {
  return firstOfKind(this, classNumber, [](const SyntaxNode* n) { return n->getNextDeep(); });
}

SyntaxNode* SyntaxNode::getPreviousDeep(int classNumber) const {
  return firstOfKind(this, classNumber, [](const SyntaxNode* n) { return n->getPreviousDeep(); });
}

SyntaxNode* SyntaxNode::getNextDeepLimited(const SyntaxNode* limit, int classNumber) const {
  return firstOfKind(this, classNumber,
                     [limit](const SyntaxNode* n) { return n->getNextDeepLimited(limit); });
}
