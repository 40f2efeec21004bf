/*
 * Checks how tree nodes are linked, moved, walked, deleted and printed, mostly on one small tree
 * built afresh for each fixture test. After a change, shape() writes the tree out as a string and
 * checks parent, sibling and last-child links on the way, so one comparison covers the whole
 * structure. Destructors append node names to a shared string, which gives the order of deletion.
 * The nodes live on the heap and the fixture deletes two roots at the end, so a test that moves or
 * frees nodes must leave those two pointers right.
 */
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "comp_syntaxnode.h"
#include "comp_tree.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// Kinds of the test nodes: a Statement is also a Node, an If is also a
// Statement.
enum Kind { nodeKind = 1, statementKind = 2, ifKind = 3 };

// Records the names of the nodes it destroys.
std::string deleted;

class Node : public SyntaxNode {
 public:
  explicit Node(const char* name, Kind kind = nodeKind, TreeNode* parent = nullptr)
      : name(name), kind(kind) {
    if (parent != nullptr) link(parent);
  }
  ~Node() override { deleted += name + " "; }

  const char* getClassName() const override { return "Test::Node"; }
  int getClassNumber() const override { return kind; }
  // The kinds are numbered from general to special, so a node is of its own kind and of those
  // below it: an If (3) answers true to 1, 2 and 3, a Statement (2) to 1 and 2. A new kind that
  // does not extend ifKind would not fit this comparison.
  bool isKindOf(int n) const override { return n >= 1 && n <= kind; }
  std::ostream& print(std::ostream& out) const override {
    return SyntaxNode::print(out) << ", name=" << name;
  }

  std::string name;
  Kind kind;
};

// The cast is unchecked, so the node must be a Node; plain TreeNode objects must not be passed
// here or to shape().
std::string nameOf(const TreeNode* node) {
  return node != nullptr ? static_cast<const Node*>(node)->name : "null";
}

// The subtree as "r(a(a1) b)", checking every link on the way.
std::string shape(const TreeNode* node) {
  std::string s = nameOf(node);
  if (node->getChild() == nullptr) {
    EXPECT_EQ(node->getLastChild(), nullptr);
    return s;
  }
  s += "(";
  const TreeNode* previous = nullptr;
  for (const TreeNode* c = node->getChild(); c != nullptr; c = c->getNext()) {
    EXPECT_EQ(c->getParent(), node) << nameOf(c);
    EXPECT_EQ(c->getPrevious(), previous) << nameOf(c);
    s += (previous != nullptr ? " " : "") + shape(c);
    previous = c;
  }
  // previous is now the last child reached, which the parent must also name as its last. The
  // checks are EXPECTs, so a broken link is reported and the string is still returned.
  EXPECT_EQ(node->getLastChild(), previous);
  return s + ")";
}

// r(a(a1 a2(x)) b c(c1)), deleted at the end of each test.
class TreeTest : public testing::Test {
 protected:
  // deleted is shared by the tests, and the TearDown of an earlier one has added names to it.
  void SetUp() override { deleted.clear(); }
  // Frees what still hangs beneath r and loose. A test that links loose into r's tree sets loose
  // to null, or it would be deleted twice; a test that detaches another node deletes it itself.
  void TearDown() override {
    TreeNode::deleteTree(r);
    TreeNode::deleteTree(loose);
  }

  // Initialisers run in declaration order, so a parent must be declared before its children, and
  // siblings end up in the order declared here.
  Node* r = new Node("r");
  Node* a = new Node("a", nodeKind, r);
  Node* a1 = new Node("a1", nodeKind, a);
  Node* a2 = new Node("a2", statementKind, a);
  Node* x = new Node("x", ifKind, a2);
  Node* b = new Node("b", statementKind, r);
  Node* c = new Node("c", ifKind, r);
  Node* c1 = new Node("c1", nodeKind, c);
  Node* loose = new Node("loose");
};

}  // namespace

static_assert(!std::is_copy_constructible_v<TreeNode> && !std::is_copy_assignable_v<TreeNode>,
              "a copied node would share the original's links");

// ---------------------------------------------------------------------
// Linking

TEST(TreeNodeTest, ConstructorWithParentAppendsTheNode) {
  auto* root = new TreeNode;
  auto* first = new TreeNode(root);
  auto* second = new TreeNode(root);
  // A null parent is allowed and gives a separate root, which needs its own deleteTree().
  auto* none = new TreeNode(nullptr);
  EXPECT_EQ(root->getChild(), first);
  EXPECT_EQ(root->getLastChild(), second);
  EXPECT_EQ(first->getNext(), second);
  EXPECT_EQ(second->getPrevious(), first);
  EXPECT_EQ(none->getParent(), nullptr);
  TreeNode::deleteTree(root);
  TreeNode::deleteTree(none);
}

TEST_F(TreeTest, LinkAppendsAndMovesTheWholeSubtree) {
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) b c(c1))");
  a2->link(b);  // under its parent's sibling
  EXPECT_EQ(shape(r), "r(a(a1) b(a2(x)) c(c1))");
  loose->link(x);
  EXPECT_EQ(shape(r), "r(a(a1) b(a2(x(loose))) c(c1))");
  loose = nullptr;
}

// c is already the last child, so nothing moves; a is the first and goes behind c with its
// subtree.
TEST_F(TreeTest, LinkingToTheOwnParentMovesToTheEndUnlessAlreadyLast) {
  c->link(r);
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) b c(c1))");
  a->link(r);
  EXPECT_EQ(shape(r), "r(b c(c1) a(a1 a2(x)))");
}

TEST_F(TreeTest, LinkToNullOnlyUnlinks) {
  b->link(nullptr);
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) c(c1))");
  EXPECT_EQ(b->getParent(), nullptr);
  // b can no longer be reached from r, so TearDown would miss it.
  TreeNode::deleteTree(b);
}

// The second argument is the child to insert in front of, and null there means append. Each call
// that moves loose also takes it out of its former place, so it appears once in every shape.
TEST_F(TreeTest, LinkBeforeInsertsAmongTheChildren) {
  loose->link(r, a);
  EXPECT_EQ(shape(r), "r(loose a(a1 a2(x)) b c(c1))");
  loose->link(r, c);
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) b loose c(c1))");
  loose->link(r, nullptr);
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) b c(c1) loose)");
  loose->link(nullptr, a2);  // a null parent means before's parent
  EXPECT_EQ(shape(r), "r(a(a1 loose a2(x)) b c(c1))");
  b->link(r, c);  // already just before c
  EXPECT_EQ(shape(r), "r(a(a1 loose a2(x)) b c(c1))");
  loose = nullptr;
}

TEST_F(TreeTest, UnlinkDetachesTheSubtreeAndHealsTheSiblings) {
  b->unlink();
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) c(c1))");
  EXPECT_EQ(b->getParent(), nullptr);
  EXPECT_EQ(b->getNext(), nullptr);
  EXPECT_EQ(b->getPrevious(), nullptr);
  a->unlink();
  c->unlink();
  EXPECT_EQ(shape(r), "r");
  EXPECT_EQ(shape(a), "a(a1 a2(x))");
  b->unlink();  // already alone
  for (Node* n : {a, b, c}) TreeNode::deleteTree(n);
}

TEST_F(TreeTest, LinkIfOrphanLeavesAnAdoptedNodeWhereItIs) {
  // x already hangs beneath a2, so this changes nothing; of the three nodes, loose alone has no
  // parent and is moved.
  x->linkIfOrphan(r);
  a->linkIfOrphan(x);  // would be beneath itself, but a has a parent
  loose->linkIfOrphan(b);
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) b(loose) c(c1))");
  loose = nullptr;
}

// Tries the node itself, a descendant, a descendant with a before node, and a parent implied by
// before. The links are attempted in child processes, so the tree here stays whole for TearDown.
TEST_F(TreeTest, LinkingBeneathItselfPanics) {
  const std::string message = panicMessage("Attempt to link a node beneath itself");
  EXPECT_DEATH(a->link(a), message);
  EXPECT_DEATH(a->link(x), message);
  EXPECT_DEATH(a->link(a2, x), message);
  EXPECT_DEATH(a->link(nullptr, x), message);  // x's parent a2 is below a
}

// The before node must be a child of the given parent: a1 is under a, not r, and loose has no
// parent.
TEST_F(TreeTest, LinkingBeforeAChildOfAnotherNodePanics) {
  const std::string message = panicMessage("Attempt to link a node in 2 chains");
  EXPECT_DEATH(loose->link(r, a1), message);
  EXPECT_DEATH(c1->link(r, loose), message);  // loose hangs nowhere
}

// ---------------------------------------------------------------------
// Walks

namespace {

// step is a plain function pointer, so a lambda passed here cannot capture. The start node is
// included, and a null from step ends the walk.
std::string walk(const TreeNode* from, TreeNode* (*step)(const TreeNode*)) {
  std::string names;
  for (const TreeNode* n = from; n != nullptr; n = step(n)) names += nameOf(n) + " ";
  return names;
}

}  // namespace

TEST_F(TreeTest, DeepWalksFollowPreOrder) {
  EXPECT_EQ(walk(r, [](const TreeNode* n) { return n->getNextDeep(); }), "r a a1 a2 x b c c1 ");
  EXPECT_EQ(walk(c1, [](const TreeNode* n) { return n->getPreviousDeep(); }),
            "c1 c b x a2 a1 a r ");
  EXPECT_EQ(x->getNextDeep(), b);        // climbs to the nearest ancestor's next
  EXPECT_EQ(a1->getPreviousDeep(), a);   // a first child: its parent
  EXPECT_EQ(b->getPreviousDeep(), x);    // the last node of the previous subtree
  EXPECT_EQ(r->getDeepest(), c1);
  EXPECT_EQ(b->getDeepest(), b);
  EXPECT_EQ(x->getRoot(), r);
  EXPECT_EQ(r->getRoot(), r);
}

TEST_F(TreeTest, LimitedWalkStaysInsideTheLimit) {
  std::string names;
  // After x, pre-order would go on to b; that lies outside a, so the walk ends.
  for (const TreeNode* n = a; n != nullptr; n = n->getNextDeepLimited(a)) names += nameOf(n) + " ";
  EXPECT_EQ(names, "a a1 a2 x ");
  EXPECT_EQ(b->getNextDeepLimited(b), nullptr);  // childless limit, although c follows
  EXPECT_EQ(c->getNextDeepLimited(c), c1);
  EXPECT_EQ(x->getNextDeepLimited(r), b);
  EXPECT_EQ(c1->getNextDeepLimited(r), nullptr);
}

TEST_F(TreeTest, FilteredWalksReturnTheFirstNodeOfTheKindAfterTheStart) {
  // The searches skip their start: x is an If, yet its nearest If ancestor is null. An If also
  // counts as a Statement, so the backward search from c1 finds c. getPrevious() looks at siblings
  // alone and finds no If before c, while getPreviousDeep() goes down into a and finds x.
  const struct {
    const char* what;
    SyntaxNode* found;
    Node* expected;
  } cases[] = {
      {"parent statement of x", x->getParent(statementKind), a2},
      {"parent if of x", x->getParent(ifKind), nullptr},
      {"parent node of a", a->getParent(nodeKind), r},
      {"previous statement of c", c->getPrevious(statementKind), b},
      {"previous if of c", c->getPrevious(ifKind), nullptr},
      {"next if after r", r->getNextDeep(ifKind), x},
      {"next if after x", x->getNextDeep(ifKind), c},
      {"next if after c", c->getNextDeep(ifKind), nullptr},
      {"previous statement before c1", c1->getPreviousDeep(statementKind), c},
      {"previous if before c", c->getPreviousDeep(ifKind), x},
      {"previous if before x", x->getPreviousDeep(ifKind), nullptr},
      {"next statement inside a", a->getNextDeepLimited(a, statementKind), a2},
      {"next statement inside a after a2", a2->getNextDeepLimited(a, statementKind), x},
      {"next statement inside a after x", x->getNextDeepLimited(a, statementKind), nullptr},
  };
  for (const auto& row : cases) EXPECT_EQ(row.found, row.expected) << row.what;
}

// ---------------------------------------------------------------------
// Deleting

TEST_F(TreeTest, DeleteTreeFreesChildrenBeforeParentsLastChildFirst) {
  TreeNode::deleteTree(r);
  // Keeps TearDown from deleting the tree again; it relies on deleteTree() accepting null, as
  // tried below.
  r = nullptr;
  EXPECT_EQ(deleted, "c1 c b x a2 a1 a r ");
  TreeNode::deleteTree(nullptr);
}

TEST_F(TreeTest, DeleteOffspringEmptiesTheNodeAndKeepsIt) {
  a->deleteOffspring();
  EXPECT_EQ(deleted, "x a2 a1 ");
  EXPECT_EQ(shape(r), "r(a b c(c1))");
}

namespace {

// A node of another size: the pool is told each node's own size.
class BigNode : public Node {
 public:
  using Node::Node;
  char payload[300] = {};
};

}  // namespace

// The two nodes are freed in TearDown, big through r and big2 through loose, so the body has just
// the links to check.
TEST_F(TreeTest, NodesOfEverySizeReturnToThePool) {
  new BigNode("big", nodeKind, b);
  new BigNode("big2", nodeKind, loose);
  EXPECT_EQ(shape(r), "r(a(a1 a2(x)) b(big) c(c1))");
}

// ---------------------------------------------------------------------
// SyntaxNode print

namespace {

// The printed form of a pointer depends on the library, so expected strings are built with the
// same operator.
std::string address(const void* p) {
  std::ostringstream out;
  out << p;
  return out.str();
}

}  // namespace

TEST_F(TreeTest, PrintWritesPositionAddressAndClassName) {
  std::ostringstream unstamped;
  // The qualified call runs the base version, so Node's name suffix is missing. It returns the
  // stream it was given, which lets Node::print() chain onto it.
  EXPECT_EQ(&a->SyntaxNode::print(unstamped), &unstamped);
  EXPECT_EQ(unstamped.str(), "?@0:0 " + address(a) + " Test::Node");

  auto* file = new SourceFile("prog.cbl");
  a->sourceFile = file;
  a->line = 12;
  a->column = 8;
  std::ostringstream stamped;
  a->SyntaxNode::print(stamped);
  EXPECT_EQ(stamped.str(), "prog.cbl@12:8 " + address(a) + " Test::Node");
  EXPECT_STREQ(file->getName(), "prog.cbl");
  delete file;

  // A file without a name prints as ?, like a missing file, but the position stays 12:8.
  auto* nameless = new SourceFile(nullptr);
  a->sourceFile = nameless;
  std::ostringstream withoutName;
  a->SyntaxNode::print(withoutName);
  EXPECT_EQ(withoutName.str(), "?@12:8 " + address(a) + " Test::Node");
  delete nameless;
}

TEST_F(TreeTest, PrintDeepIndentsEachNodeByItsDepth) {
  std::ostringstream out;
  // The second argument is the start node's indent, and each level adds one: a gets 1 blank, a1
  // and a2 get 2, x gets 3. Node's own print() is used, so the names appear; a's siblings b and c
  // are left out.
  a->printDeep(out, 1);
  const std::string prefix = "?@0:0 ";
  EXPECT_EQ(out.str(), " " + prefix + address(a) + " Test::Node, name=a\n" +
                           "  " + prefix + address(a1) + " Test::Node, name=a1\n" +
                           "  " + prefix + address(a2) + " Test::Node, name=a2\n" +
                           "   " + prefix + address(x) + " Test::Node, name=x\n");
}
