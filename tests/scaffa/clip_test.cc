/*
 * Builds small clip trees, prints them into a text and compares the result character by character.
 * Clips carry wishes for line breaks and blanks and settings for indentation; wishes between two
 * texts are merged and settled when the next text arrives or the print ends. The fixture owns one
 * heap-allocated root, so clips linked beneath it are freed after the test. Printing also
 * finalizes clips that are not yet finalized, which matters where a test prints the same tree more
 * than once.
 */
#include <string>
#include <utility>

#include "comp_clip.h"
#include "comp_obox.h"
#include "comp_text.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// A text clip with the given wishes.
TextClip* text(const char* s, int newlinesBefore = 0, int newlinesAfter = 0, int spacesBefore = 0,
               int spacesAfter = 0) {
  auto* t = new TextClip(s);
  t->newlinesBefore = static_cast<signed char>(newlinesBefore);
  t->newlinesAfter = static_cast<signed char>(newlinesAfter);
  t->spacesBefore = static_cast<signed char>(spacesBefore);
  t->spacesAfter = static_cast<signed char>(spacesAfter);
  return t;
}

// A container clip with the given indentation fields.
Clip* block(int indentDelta, int absoluteIndent = -1, bool noIndent = false) {
  auto* c = new Clip;
  c->indentDelta = static_cast<signed char>(indentDelta);
  // -1 stands for no absolute column and leaves indentDelta in charge.
  c->absoluteIndent = static_cast<signed char>(absoluteIndent);
  c->noIndent = noIndent;
  return c;
}

std::string printed(Clip* root) {
  Text out;
  TextOutputBox box(out);
  root->serialize(box);
  return std::string(out.getData(), out.size());
}

// A model-like clip that wraps its children in parentheses when it is
// finalized. It logs its name and what had been printed at that moment,
// and may add a further group of its own while it finalizes.
class Group : public Clip {
 public:
  explicit Group(std::string name, std::string* log = nullptr, const Text* output = nullptr)
      : name(std::move(name)), log(log), output(output) {}

  void finalize() override {
    if (log != nullptr) *log += name + "@" + (output != nullptr ? std::string(*output) : "") + " ";
    addFirst("(");
    // The extra group lands behind the existing children and before ")". Its own spawn stays
    // false, so the nesting ends after one level.
    if (spawn) add(new Group(name + "'", log, output));
    add(")");
  }

  std::string name;
  std::string* log;
  // Must be the text the tree is being printed into, or the log says nothing about the progress of
  // the print. With null the log holds names alone.
  const Text* output;
  bool spawn = false;
};

// Frees the printed tree at the end of each test.
class ClipTest : public testing::Test {
 protected:
  // A test that frees the tree itself must set root to null, or it would be freed twice here.
  void TearDown() override { TreeNode::deleteTree(root); }

  Clip* root = new Clip;
};

}  // namespace

// ---------------------------------------------------------------------
// Merging wishes

TEST_F(ClipTest, NeighbouringWishesMergeLargestWinsNegativeBlocks) {
  // a's after-wish, then an empty container's before-wish, then b's
  // before-wish.
  const struct {
    int afterA, container, beforeB, expected;
  } cases[] = {
      {1, 2, 0, 2},  {2, 1, 0, 2}, {1, 0, 1, 1},   {0, 0, 0, 0},  {0, 3, 0, 3},
      {-1, 2, 3, 0}, {1, -1, 0, 0}, {1, 2, -1, 0}, {2, -1, 0, 0}, {-2, 0, 0, 0},
  };
  // The row 1, 2, 0 gives two line breaks, the maximum and not the sum 3, while -1, 2, 3 gives
  // none because one negative wish outweighs the others wherever it stands.
  for (const auto& c : cases) {
    const std::string label = std::to_string(c.afterA) + "," + std::to_string(c.container) + "," +
                              std::to_string(c.beforeB);
    // These roots live on the stack, so just their children may be freed, through deleteOffspring.
    Clip lines;
    lines.add(text("a", 0, c.afterA));
    lines.add(new Clip)->newlinesBefore = static_cast<signed char>(c.container);
    lines.add(text("b", c.beforeB));
    EXPECT_EQ(printed(&lines), "a" + std::string(c.expected, '\n') + "b") << label;
    lines.deleteOffspring();

    Clip blanks;
    blanks.add(text("a", 0, 0, 0, c.afterA));
    blanks.add(new Clip)->spacesBefore = static_cast<signed char>(c.container);
    blanks.add(text("b", 0, 0, c.beforeB));
    EXPECT_EQ(printed(&blanks), "a" + std::string(c.expected, ' ') + "b") << label;
    blanks.deleteOffspring();
  }
}

TEST_F(ClipTest, NegativeWishAfterAContainerKeepsTheSameLine) {
  // cat returns the clip it is called on, so the break wish lands on the container and not on the
  // text a.
  root->add(new Clip)->cat(text("a"))->newlinesAfter = 1;
  root->add(text("b", -1));
  root->add(new Clip)->cat(text("c"))->newlinesAfter = 1;
  root->add(text("d", -1, 0, 1));
  EXPECT_EQ(printed(root), "abc d");
}

TEST_F(ClipTest, LineStartGetsIndentationButNoWishedBlanks) {
  root->add(text("a", 0, 1, 0, 2));
  // The three blanks before b all come from the indentation: a's two wished blanks and b's one are
  // dropped because a line break lies between the texts.
  root->add(block(3))->add(text("b", 0, 0, 1));
  EXPECT_EQ(printed(root), "a\n   b");
}

TEST_F(ClipTest, EmptyTextWritesWhatIsPendingAndPassesItsOwnWishesOn) {
  root->add(text("a", 0, 2));
  // The empty text writes a's two line breaks before its own -1 counts. If it were passed over
  // like an empty container, the -1 would merge with the 2 and suppress both breaks. Its -1 then
  // meets b's wish for one break and cancels that.
  root->add(text("", 0, -1));
  root->add(text("b", 1));
  EXPECT_EQ(printed(root), "a\n\nb");
}

// ---------------------------------------------------------------------
// Indentation

TEST_F(ClipTest, LineFeedInATextIndentsAndCarriageReturnDoesNot) {
  Clip* indented = root->add(block(4));
  // x starts the print and gets no indentation although it sits in the block, whereas y and v
  // follow a line feed and get four blanks. The carriage return comes out as a line feed, and w
  // starts at column 0.
  indented->add("x\ny");
  indented->add(text("v\rw", 1));
  EXPECT_EQ(printed(root), "x\n    y\n    v\nw");
}

TEST_F(ClipTest, NoIndentCountsFromTheLineStartAndAbsoluteIndentOverrides) {
  // Expected columns: n drops the outer 6 and gets 0 + 2 = 2; m would stand at 6 + 4 = 10 but the
  // absolute value sets 8; r gets 6 + 4 - 2 = 8.
  Clip* outer = root->add(block(6));
  Clip* flush = outer->add(block(0, -1, true));
  flush->add(block(2))->add(text("n", 1));
  outer->add(block(4))->add(block(0, 8))->add(text("m", 1));
  outer->add(block(4))->add(block(-2))->add(text("r", 1));
  EXPECT_EQ(printed(root), "\n  n\n        m\n        r");
}

TEST_F(ClipTest, LineTakesTheIndentationOfItsFirstText) {
  root->add(block(2))->add(text("a", 1));
  root->add(block(6))->add("b");
  EXPECT_EQ(printed(root), "\n  ab");
}

// ---------------------------------------------------------------------
// Ends of the print

TEST_F(ClipTest, PendingLineBreaksAreWrittenAtTheEndAndBlanksDropped) {
  root->add(text("end", 0, 1, 0, 3));
  EXPECT_EQ(printed(root), "end\n");
}

TEST_F(ClipTest, TreeWithoutTextsPrintsOnlyItsPendingLineBreaks) {
  root->add(block(4))->spacesAfter = 3;
  root->add(new Clip)->spacesBefore = 1;
  EXPECT_EQ(printed(root), "");
  // Pending breaks merge as they do between texts: 2 and 3 leave three line feeds, not five.
  root->newlinesBefore = 2;
  root->getChild()->newlinesAfter = 3;
  EXPECT_EQ(printed(root), "\n\n\n");
}

// ---------------------------------------------------------------------
// Finalizing

TEST_F(ClipTest, PrintFinalizesParentsFirstAndEachChildWhenReached) {
  std::string log;
  Text output;
  // R is finalized before anything is printed, A once R's "(" is out, and B once A is complete.
  // Finalizing the whole tree up front would log an empty output for all three.
  auto* outer = root->add(new Group("R", &log, &output));
  outer->add(new Group("A", &log, &output))->add("a");
  outer->add(new Group("B", &log, &output))->add("b");
  TextOutputBox box(output);
  root->serialize(box);
  EXPECT_EQ(std::string(output), "((a)(b))");
  EXPECT_EQ(log, "R@ A@( B@((a) ");

  // A second print writes the same text and finalizes nothing again.
  EXPECT_EQ(printed(root), "((a)(b))");
  EXPECT_EQ(log, "R@ A@( B@((a) ");
}

TEST_F(ClipTest, FinalizeTreeWalksInPrintOrderAndPrintingLeavesTheResult) {
  std::string log;
  auto* outer = root->add(new Group("R", &log));
  outer->spawn = true;  // its decoration includes the group R'
  auto* inner = outer->add(new Group("A", &log));
  inner->add("a");
  root->finalizeTree();
  // R' is created while R is being finalized, yet the walk still reaches it, after A because it
  // was added behind A.
  EXPECT_EQ(log, "R@ A@ R'@ ");
  EXPECT_TRUE(root->finalized && outer->finalized && inner->finalized);

  inner->newlinesBefore = 1;  // an adjustment after finalizing
  // Clips already marked must be skipped, or this call would add a second pair of parentheses.
  root->finalizeTree();
  EXPECT_EQ(printed(root), "(\n(a)())");
  EXPECT_EQ(log, "R@ A@ R'@ ");
}

// ---------------------------------------------------------------------
// Child editing

TEST_F(ClipTest, TextFormsPlaceNewTextClips) {
  TextClip* placed = root->add("a");
  EXPECT_EQ(placed->getParent(), root);
  root->add(Text("bc"));
  root->add('d');
  root->add(42);
  root->add(-7);
  // cat hands back root rather than the new clip, so the chain keeps appending to root. The final
  // 0 is taken as a number and not as a null text.
  EXPECT_EQ(root->cat("x")->cat('y')->cat(Text("z"))->cat(0), root);
  EXPECT_EQ(printed(root), "abcd42-7xyz0");
}

TEST_F(ClipTest, PlacementsAmongTheChildren) {
  TextClip* c = root->add("c");
  root->addFirst("a");
  root->addBefore("b", c);
  root->addBefore('e', nullptr);  // appended
  root->addAfter(4, c);
  root->addAfter("0", nullptr);  // first
  root->addFirst(Text("<"));
  // addLine puts L before c with a line break in front, so the children end up as <, 0, a, b, L,
  // c, 4, e.
  root->addLine(Text("L"), c);
  EXPECT_EQ(printed(root), "<0ab\nLc4e");
}

TEST_F(ClipTest, NullClipIsIgnored) {
  Clip* none = nullptr;
  EXPECT_EQ(root->add(none), nullptr);
  EXPECT_EQ(root->addFirst(none), nullptr);
  EXPECT_EQ(root->addBefore(none, nullptr), nullptr);
  EXPECT_EQ(root->addAfter(none, nullptr), nullptr);
  EXPECT_EQ(root->linkBefore(nullptr), nullptr);
  EXPECT_EQ(root->linkAfter(nullptr), nullptr);
  EXPECT_EQ(root->linkAbove(nullptr), nullptr);
  EXPECT_EQ(root->getChild(), nullptr);
}

TEST_F(ClipTest, PlacingAClipThatHangsElsewhereMovesIt) {
  Clip* left = root->add(new Group("L"));
  Clip* right = root->add(new Group("R"));
  TextClip* x = left->add("x");
  left->add("y");
  EXPECT_EQ(right->add(x), x);
  EXPECT_EQ(printed(root), "(y)(x)");
}

TEST_F(ClipTest, LinkOperationsMoveThisClipRelativeToAnother) {
  TextClip* a = root->add("a");
  TextClip* b = root->add("b");
  TextClip* c = root->add("c");
  auto* d = new TextClip("d");
  EXPECT_EQ(d->linkBefore(b), b);
  EXPECT_EQ(printed(root), "adbc");
  EXPECT_EQ(d->linkAfter(c), c);
  EXPECT_EQ(printed(root), "abcd");
  EXPECT_EQ(d->linkAfter(a), a);
  EXPECT_EQ(printed(root), "adbc");
  auto* wrapper = new Group("W");
  // The wrapper takes b's place among root's children and b becomes its child, so b is now printed
  // inside the wrapper's parentheses.
  EXPECT_EQ(wrapper->linkAbove(b), b);
  EXPECT_EQ(b->getParent(), wrapper);
  EXPECT_EQ(printed(root), "ad(b)c");
}

TEST_F(ClipTest, PlacingRelativeToAClipOfAnotherParentPanics) {
  const std::string twoChains = panicMessage("Attempt to link a node in 2 chains");
  Clip* other = root->add(new Clip);
  TextClip* stranger = other->add("s");
  TextClip* own = root->add("o");
  // Death tests run their statement in a child process, so the tree here stays unchanged from one
  // check to the next. stranger hangs under other, not root, so it cannot mark a position among
  // root's children.
  EXPECT_DEATH(root->addBefore("x", stranger), twoChains);
  EXPECT_DEATH(root->addAfter("x", stranger), twoChains);
  EXPECT_DEATH(own->linkBefore(root), twoChains);  // root has no parent
  EXPECT_DEATH(own->linkAfter(root), twoChains);
  EXPECT_DEATH(own->linkAbove(root), twoChains);
  // stranger is a child of other, so putting other above it would make the tree circular.
  EXPECT_DEATH(other->linkAbove(stranger), panicMessage("Attempt to link a node beneath itself"));
  EXPECT_DEATH(other->linkAbove(other), panicMessage("Attempt to link a node beneath itself"));
}

TEST(TextClipTest, NullTextIsAnInternalFault) {
  EXPECT_DEATH(TextClip(static_cast<const char*>(nullptr)),
               panicMessage("TextClip built from a null text"));
}

// ---------------------------------------------------------------------
// References, class numbers and freeing

TEST_F(ClipTest, ReferencePrintsItsClipAgainWithoutLayoutOfItsOwn) {
  Clip* shared = root->add(new Group("S"));
  shared->add("s");
  root->add("-");
  auto* reference = root->add(new ReferenceClip(shared));
  // Neither this break wish nor the indentation may show in the expected text: the reference
  // contributes just the output of shared, and the one to null contributes nothing.
  reference->newlinesBefore = 3;
  reference->indentDelta = 4;
  root->add(new ReferenceClip(nullptr));
  EXPECT_EQ(printed(root), "(s)-(s)");
  EXPECT_EQ(reference->getClassNumber(), ClipNumber::none);
  EXPECT_EQ(shared->getClassNumber(), 0);
  EXPECT_EQ(TextClip("t").getClassNumber(), 0);
}

TEST_F(ClipTest, FreeingTheTreeReleasesTheInternedTexts) {
  const CompactString probe("clipProbeWord");
  root->add("clipProbeWord");
  root->add(new Group("G"))->add(Text("clipProbeWord"));
  // One reference belongs to probe and one to each of the two text clips. Once the tree is gone
  // probe's remains, which also keeps the entry valid for the last check.
  EXPECT_EQ(probe.getEntry()->referenceCount, 3);
  TreeNode::deleteTree(root);
  root = nullptr;
  EXPECT_EQ(probe.getEntry()->referenceCount, 1);
}
