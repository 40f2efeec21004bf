#ifndef COMP_TREE_H
#define COMP_TREE_H

// TreeNode: the intrusive ordered tree under the COBOL syntax tree and
// the C++ code model.
//
// A node holds the links to its parent, its siblings and its first and
// last child. A tree is freed once, from its root, with deleteTree:
// children before parents, and each node with the size of its most
// derived class, which the virtual destructor passes to the pool.

#include <cstddef>

#include "comp_alloc.h"

class TreeNode {
 public:
  TreeNode() = default;
  // Appended as parent's last child when parent is not null.
  explicit TreeNode(TreeNode* parent);
  // Unlinks the node; its children are left as they are (deleteTree
  // frees them first).
  virtual ~TreeNode();

  // A copy would duplicate the tree links and be freed twice.
  TreeNode(const TreeNode&) = delete;
  TreeNode& operator=(const TreeNode&) = delete;

  static void* operator new(std::size_t size) { return smalloc(static_cast<int>(size)); }
  static void operator delete(void* p, std::size_t size) { sfree(p, static_cast<int>(size)); }

  TreeNode* getParent() const { return parent; }
  TreeNode* getChild() const { return child; }
  TreeNode* getLastChild() const { return lastChild; }
  TreeNode* getNext() const { return next; }
  TreeNode* getPrevious() const { return previous; }
  // The topmost ancestor, or the node itself.
  TreeNode* getRoot() const;
  // Follows last children down to a node without children.
  TreeNode* getDeepest() const;

  // Pre-order walks: a node comes before its children, children in order.
  TreeNode* getNextDeep() const;
  TreeNode* getPreviousDeep() const;
  // The pre-order successor without leaving limit's subtree. Inline:
  // the generators walk whole divisions with it.
  TreeNode* getNextDeepLimited(const TreeNode* limit) const {
    if (child != nullptr) return child;
    if (this == limit) return nullptr;
    if (next != nullptr) return next;
    return nextDeepLimitedAbove(limit);
  }

  // Makes the node parent's last child, moving it with its subtree from
  // where it hung; with a null parent it is only unlinked. Linking under
  // the node itself or one of its descendants panics "Attempt to link a
  // node beneath itself".
  void link(TreeNode* parent);
  // Inserts the node just before before, a child of parent (parent may
  // be null: before's parent is meant). When before has another parent,
  // or none, it panics "Attempt to link a node in 2 chains". A null
  // before appends as link(parent) does.
  void link(TreeNode* parent, TreeNode* before);
  // Detaches the node with its subtree from its parent and siblings.
  void unlink();
  // link(parent) only when the node has no parent yet, so the first
  // adopter of a fresh node owns it.
  void linkIfOrphan(TreeNode* parent);

  // Deletes every descendant, last child first, each subtree emptied
  // before its root; a child whose parent link is not this node panics
  // "Tree structure corrupt".
  void deleteOffspring();
  // Deletes root and all its descendants; a null root does nothing.
  static void deleteTree(TreeNode* root);
  // For a tree that is done with near the end of the process: deleteTree,
  // unless the driver has said that the process ends after its current
  // work (setProcessEndAhead). The tree is then left to go with the
  // process: the pool gives no memory back to the system anyway, and
  // freeing a large tree node by node only costs time. Where the pool is
  // plain malloc the tree is always deleted, so that leak checkers still
  // account for every node.
  static void deleteTreeUnlessEnding(TreeNode* root);
  static void setProcessEndAhead(bool ahead);

 private:
  // getNextDeepLimited's climb: the next sibling of the nearest ancestor
  // below limit that has one.
  TreeNode* nextDeepLimitedAbove(const TreeNode* limit) const;
  // Panics when the node is parent or one of parent's ancestors.
  void checkNotAbove(const TreeNode* parent) const;
  // Inserts the unlinked node into host's children before before (at
  // the end when before is null).
  void insertUnder(TreeNode* host, TreeNode* before);

  TreeNode* previous = nullptr;
  TreeNode* next = nullptr;
  TreeNode* parent = nullptr;
  TreeNode* child = nullptr;
  TreeNode* lastChild = nullptr;
};

// The pool hands out 8-byte aligned chunks.
static_assert(alignof(TreeNode) <= GRANULARITY, "TreeNode must fit the pool's alignment");

#endif
