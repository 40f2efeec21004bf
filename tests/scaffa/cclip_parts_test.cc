/*
 * Checks the helpers that move and indent the children of a clip, reading the result back from the
 * tree instead of printing it. The roots live on the stack, so each test ends by freeing the
 * children alone.
 */
#include <string>

#include "cclip_print.h"
#include "comp_cclip_parts.h"
#include "gtest/gtest.h"

namespace {

// The texts of root's children, in order, separated by blanks.
std::string childTexts(Clip* root) {
  std::string texts;
  for (Clip* c = root->getChild(); c != nullptr; c = c->getNext()) {
    if (!texts.empty()) texts += ' ';
    // The cast is unchecked, so root may hold nothing but TextClips.
    texts += static_cast<const char*>(static_cast<TextClip*>(c)->text);
  }
  return texts;
}

}  // namespace

// The model reorders parts that often stand where they belong already.
TEST(CClipPartsTest, PlacingAClipWhereItStandsLeavesItThere) {
  Clip root;
  TextClip* a = root.add("a");
  TextClip* b = root.add("b");
  EXPECT_EQ(root.addFirst(a), a);
  EXPECT_EQ(root.addAfter(b, a), b);
  EXPECT_EQ(root.addBefore(a, b), a);
  EXPECT_EQ(root.addBefore(b, b), b);
  EXPECT_EQ(childTexts(&root), "a b");
  root.deleteOffspring();
}

TEST(CClipPartsTest, OrderPartsPutsTheGivenPartsFirstAndSkipsMissingOnes) {
  Clip root;
  TextClip* x = root.add("x");
  TextClip* c = root.add("c");
  TextClip* b = root.add("b");
  TextClip* a = root.add("a");
  cclip::orderParts(&root, {a, nullptr, b, c});
  EXPECT_EQ(childTexts(&root), "a b c x");
  cclip::orderParts(&root, {a, b, c});
  EXPECT_EQ(childTexts(&root), "a b c x");
  cclip::orderParts(&root, {x});
  EXPECT_EQ(childTexts(&root), "x a b c");
  root.deleteOffspring();
}

TEST(CClipPartsTest, IndentRunStopsBeforeItsEnd) {
  Clip root;
  TextClip* a = root.add("a");
  TextClip* b = root.add("b");
  TextClip* c = root.add("c");
  b->indentDelta = 1;
  // Deltas add up: b starts at 1 and gains 2 here and 4 from the next run, giving 7, while c, the
  // excluded end, gets only the 4.
  cclip::indentRun(a, c, 2);
  cclip::indentRun(b, nullptr, 4);
  EXPECT_EQ(a->indentDelta, 2);
  EXPECT_EQ(b->indentDelta, 7);
  EXPECT_EQ(c->indentDelta, 4);
  root.deleteOffspring();
}
