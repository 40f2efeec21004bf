/*
 * Keeps ordered trees through pointers held in the nodes themselves: parent, both neighbours,
 * first and last child. Linking and unlinking change these pointers together, and both the walks
 * and the deletion rely on them agreeing. Deletion runs from the leaves upward and depends on the
 * destructor to take each node out of its parent's chain.
 */
#include "comp_tree.h"

#include "comp_panic.h"

TreeNode::TreeNode(TreeNode* parent) {
  if (parent != nullptr) link(parent);
}

// Children are not touched here: delete or move them first, or their parent pointers dangle.
TreeNode::~TreeNode() { unlink(); }

// ---------------------------------------------------------------------
// Navigation

TreeNode* TreeNode::getRoot() const {
  const TreeNode* node = this;
  while (node->parent != nullptr) node = node->parent;
  return const_cast<TreeNode*>(node);
}

TreeNode* TreeNode::getDeepest() const {
  const TreeNode* node = this;
  while (node->lastChild != nullptr) node = node->lastChild;
  return const_cast<TreeNode*>(node);
}

// Preorder step. The climb starts at the node itself, so its own next sibling comes before any
// ancestor's. For R with children A and B, and a1 under A, the order is R, A, a1, B, then null.
TreeNode* TreeNode::getNextDeep() const {
  if (child != nullptr) return child;
  for (const TreeNode* node = this; node != nullptr; node = node->parent) {
    if (node->next != nullptr) return node->next;
  }
  return nullptr;
}

// Reverses getNextDeep: in that example B leads back to a1, and A to R.
TreeNode* TreeNode::getPreviousDeep() const {
  if (previous != nullptr) return previous->getDeepest();
  return parent;
}

// Starts at the parent, so the node's own children and next sibling are passed over; limit's
// sibling is not considered either.
TreeNode* TreeNode::nextDeepLimitedAbove(const TreeNode* limit) const {
  for (const TreeNode* node = parent; node != nullptr && node != limit; node = node->parent) {
    if (node->next != nullptr) return node->next;
  }
  return nullptr;
}

// ---------------------------------------------------------------------
// Linking

void TreeNode::checkNotAbove(const TreeNode* node) const {
  // A node without children is above nothing but itself: most nodes are
  // linked fresh, and their parent's ancestors need no walk.
  if (child == nullptr) {
    if (node == this) PANIC("Attempt to link a node beneath itself");
    return;
  }
  for (; node != nullptr; node = node->parent) {
    if (node == this) PANIC("Attempt to link a node beneath itself");
  }
}

void TreeNode::insertUnder(TreeNode* host, TreeNode* before) {
  parent = host;
  next = before;
  previous = before != nullptr ? before->previous : host->lastChild;
  if (previous != nullptr) {
    previous->next = this;
  } else {
    host->child = this;
  }
  if (before != nullptr) {
    before->previous = this;
  } else {
    host->lastChild = this;
  }
}

void TreeNode::link(TreeNode* newParent) {
  if (newParent != nullptr && newParent == parent && newParent->lastChild == this) return;
  if (parent != nullptr) unlink();
  if (newParent == nullptr) return;
  checkNotAbove(newParent);
  insertUnder(newParent, nullptr);
}

void TreeNode::link(TreeNode* newParent, TreeNode* before) {
  if (before == nullptr) {
    link(newParent);
    return;
  }
  if (newParent == parent && before == next && parent != nullptr) return;
  // Unlinking first also covers before being this node: its parent is then null, and the host test
  // panics.
  if (parent != nullptr) unlink();
  if (newParent != nullptr) checkNotAbove(newParent);
  TreeNode* host = before->parent;
  // A parentless before has no chain to join: the node would end up
  // beside a root, outside any tree.
  if (host == nullptr || (newParent != nullptr && newParent != host)) {
    PANIC("Attempt to link a node in 2 chains");
  }
  // A given newParent equals host here and was checked above.
  if (newParent == nullptr) checkNotAbove(host);
  insertUnder(host, before);
}

void TreeNode::unlink() {
  if (parent != nullptr) {
    if (parent->child == this) parent->child = next;
    if (parent->lastChild == this) parent->lastChild = previous;
    if (previous != nullptr) previous->next = next;
    if (next != nullptr) next->previous = previous;
    parent = nullptr;
  }
  next = nullptr;
  previous = nullptr;
}

void TreeNode::linkIfOrphan(TreeNode* newParent) {
  if (parent == nullptr) link(newParent);
}

// ---------------------------------------------------------------------
// Deleting

// Iterative, so that a deep tree (a long chain of nested expressions)
// cannot exhaust the stack: go down last children to a leaf, delete it,
// and go on from its parent.
void TreeNode::deleteOffspring() {
  TreeNode* node = this;
  for (;;) {
    while (node->lastChild != nullptr) {
      TreeNode* last = node->lastChild;
      if (last->parent != node) PANIC("Tree structure corrupt");
      node = last;
    }
    if (node == this) return;
    // Read before the delete, which clears the node's links.
    TreeNode* up = node->parent;
    // The destructor's unlink moves up->lastChild to the previous sibling; without that the next
    // descent would enter freed memory.
    delete node;
    node = up;
  }
}

void TreeNode::deleteTree(TreeNode* root) {
  if (root == nullptr) return;
  root->deleteOffspring();
  delete root;
}

namespace {

bool processEndAhead = false;

}  // namespace

void TreeNode::setProcessEndAhead(bool ahead) { processEndAhead = ahead; }

// With the flag set, the tree stays allocated and no node destructors run, except in
// ZARVO_POOL_USES_MALLOC builds, which delete it regardless.
void TreeNode::deleteTreeUnlessEnding(TreeNode* root) {
#ifndef ZARVO_POOL_USES_MALLOC
  if (processEndAhead) return;
#endif
  deleteTree(root);
}
