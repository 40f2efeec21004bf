#ifndef COMP_SYNTAXNODE_H
#define COMP_SYNTAXNODE_H

// SyntaxNode: a tree node with the source coordinates that the parser
// stamps on it and navigation filtered by class number; the base of the
// COBOL syntax tree. SourceFile: the shared record of a source file's
// name.

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "comp_text.h"
#include "comp_tree.h"

// Syntax nodes, tokens and input environments share one record per file
// by address; none is freed while the compiler runs.
class SourceFile {
 public:
  explicit SourceFile(const char* name) : name(name) {}

  static void* operator new(std::size_t size) { return smalloc(static_cast<int>(size)); }
  static void operator delete(void* p, std::size_t size) { sfree(p, static_cast<int>(size)); }

  const char* getName() const { return name; }

 private:
  CompactString name;
};

class SyntaxNode : public TreeNode {
 public:
  SourceFile* sourceFile = nullptr;  // not owned; null until stamped
  std::uint32_t line = 0;            // of the construct's first token
  std::uint32_t endLine = 0;         // at the end of its last token
  std::uint16_t column = 0;          // of its first token
  std::uint16_t endColumn = 0;       // of the last character of its last token

  SyntaxNode() = default;

  // The class name, e.g. "Cobol::Name"; a static text.
  virtual const char* getClassName() const = 0;
  virtual int getClassNumber() const = 0;
  // True when the node's class is classNumber's class or derives from it.
  virtual bool isKindOf(int classNumber) const = 0;
  // One debug line without a newline: file@line:column, the node's
  // address and its class name ("?" stands for a missing file). Classes
  // append their members after their base's line.
  virtual std::ostream& print(std::ostream& out) const;
  std::ostream& print() const;
  // The subtree, one node a line, each indented by its depth.
  void printDeep(std::ostream& out, int depth) const;
  void printDeep() const;

  // The tree links, typed as syntax nodes: every node of a syntax tree
  // is one.
  SyntaxNode* getParent() const { return syntax(TreeNode::getParent()); }
  SyntaxNode* getChild() const { return syntax(TreeNode::getChild()); }
  SyntaxNode* getLastChild() const { return syntax(TreeNode::getLastChild()); }
  SyntaxNode* getNext() const { return syntax(TreeNode::getNext()); }
  SyntaxNode* getPrevious() const { return syntax(TreeNode::getPrevious()); }
  SyntaxNode* getNextDeep() const { return syntax(TreeNode::getNextDeep()); }
  SyntaxNode* getPreviousDeep() const { return syntax(TreeNode::getPreviousDeep()); }
  SyntaxNode* getNextDeepLimited(const SyntaxNode* limit) const {
    return syntax(TreeNode::getNextDeepLimited(limit));
  }

  // The first node of kind classNumber met by stepping with the
  // unfiltered walk of the same name; the starting node itself is never
  // tested. Null when the walk ends first.
  SyntaxNode* getParent(int classNumber) const;
  SyntaxNode* getPrevious(int classNumber) const;
  SyntaxNode* getNextDeep(int classNumber) const;
  SyntaxNode* getPreviousDeep(int classNumber) const;
  SyntaxNode* getNextDeepLimited(const SyntaxNode* limit, int classNumber) const;

 private:
  static SyntaxNode* syntax(TreeNode* node) { return static_cast<SyntaxNode*>(node); }
};

#endif
