/*
 * Checks two growing arrays, PointerList and TextList, by their size, capacity and elements after
 * adding, popping, resizing and indexing. Indexing a list that may change extends it up to that
 * index, while a const list panics outside its range, so several tests read through a const
 * reference on purpose. The pointer tests only compare made-up addresses and never follow them;
 * the text tests also check that the list keeps copies of its own.
 */
#include <string>

#include "comp_list.h"
#include "comp_text.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// Distinct and never null for the indexes used, from 8 for index 0, so an element cannot be
// mistaken for the null that pop returns on an empty list or that fills a gap.
void* address(int i) { return reinterpret_cast<void*>(static_cast<long>(i) * 8 + 8); }

}  // namespace

// ---------------------------------------------------------------------
// PointerList

TEST(PointerListTest, GrowsEightElementsAtATime) {
  PointerList list;
  EXPECT_EQ(list.getCapacity(), 0);
  // adds is the total so far, not a step: the loop below adds only what is missing, and the ninth
  // element is the first to need 16.
  const struct { int adds; int capacity; } steps[] = {{1, 8}, {8, 8}, {9, 16}, {16, 16}, {17, 24}};
  int added = 0;
  for (const auto& step : steps) {
    while (added < step.adds) {
      EXPECT_EQ(list.add(address(added)), address(added));
      ++added;
    }
    EXPECT_EQ(list.size(), step.adds);
    EXPECT_EQ(list.getCapacity(), step.capacity) << step.adds << " adds";
  }
}

TEST(PointerListTest, KeepsEveryElementThroughGrowthPastThePoolBlocks) {
  // 300 pointers need more than the pool's largest block.
  PointerList list;
  for (int i = 0; i < 300; ++i) list.add(address(i));
  // Reading through a const reference cannot extend the list, so a lost element would show instead
  // of being filled in.
  const PointerList& readOnly = list;
  for (int i = 0; i < 300; ++i) ASSERT_EQ(readOnly[i], address(i)) << i;
}

TEST(PointerListTest, PopReturnsTheLastAndFreesTheArrayWhenEmptied) {
  PointerList list;
  EXPECT_EQ(list.pop(), nullptr);
  list.add(address(1));
  list.add(address(2));
  EXPECT_EQ(list.pop(), address(2));
  // One element is left, so the array stays as it is; only the pop that empties the list frees it.
  EXPECT_EQ(list.getCapacity(), 8);
  EXPECT_EQ(list.pop(), address(1));
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.getCapacity(), 0);
  EXPECT_EQ(list.pop(), nullptr);
  // An emptied list grows again from nothing.
  list.add(address(3));
  EXPECT_EQ(list.getCapacity(), 8);
  EXPECT_EQ(list.pop(), address(3));
}

TEST(PointerListTest, WritingPastTheEndAppendsNullsFirst) {
  PointerList list;
  // The index works on an empty list: elements 0 to 4 are appended as nulls, then the sixth is
  // written through the reference returned.
  list[5] = address(5);
  ASSERT_EQ(list.size(), 6);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(list[i], nullptr) << i;
  EXPECT_EQ(list[5], address(5));
  // An index inside the list only reads.
  list[2] = address(2);
  EXPECT_EQ(list.size(), 6);
  EXPECT_EQ(list[2], address(2));
}

TEST(PointerListTest, ResizeKeepsTheElementsThatStillFit) {
  PointerList list;
  for (int i = 0; i < 10; ++i) list.add(address(i));
  list.resize(4);
  EXPECT_EQ(list.size(), 4);
  EXPECT_EQ(list.getCapacity(), 4);
  EXPECT_EQ(list[3], address(3));
  list.add(address(4));
  // Growth adds eight to the present capacity, here 4 + 8, and does not round up to a multiple of
  // eight.
  EXPECT_EQ(list.getCapacity(), 12);
  list.resize(0);
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.getCapacity(), 0);
}

TEST(PointerListDeathTest, ReadingOutsideAConstListPanics) {
  PointerList list;
  list.add(address(0));
  const PointerList& readOnly = list;
  EXPECT_DEATH(readOnly[1], panicMessage("Invalid subscript in operator []"));
  EXPECT_DEATH(readOnly[-1], panicMessage("Invalid subscript in operator []"));
  // A negative index panics on a changeable list too, as only an index past the end can be met by
  // appending.
  EXPECT_DEATH(list[-1], panicMessage("Invalid subscript in operator []"));
}

// ---------------------------------------------------------------------
// TextList

TEST(TextListTest, OwnsCopiesOfWhatIsAdded) {
  TextList list;
  Text source("first");
  list.add(source);
  source.set("changed");
  list.add("second");
  // The cast selects the overload for C strings; a null one is stored as an empty text.
  list.add(static_cast<const char*>(nullptr));
  ASSERT_EQ(list.size(), 3);
  EXPECT_EQ(list[0], "first");
  EXPECT_EQ(list[1], "second");
  EXPECT_EQ(list[2], "");
}

TEST(TextListTest, KeepsEveryElementThroughGrowth) {
  TextList list;
  for (int i = 0; i < 300; ++i) list.add(Text(i));
  // 304 is 38 steps of eight, the first capacity that holds 300.
  EXPECT_EQ(list.getCapacity(), 304);
  const TextList& readOnly = list;
  for (int i = 0; i < 300; ++i) ASSERT_EQ(readOnly[i], Text(i)) << i;
}

TEST(TextListTest, ReadingPastTheEndAppendsEmptyTexts) {
  TextList list;
  // The mere read appends three empty texts, as the size shows.
  EXPECT_EQ(list[2], "");
  EXPECT_EQ(list.size(), 3);
  list[1].add("middle");
  EXPECT_EQ(list[0], "");
  EXPECT_EQ(list[1], "middle");
}

TEST(TextListTest, ResizeAndClearDestroyTheDroppedTexts) {
  // Under the sanitizer build a text that is not destroyed shows as a leak.
  TextList list;
  for (int i = 0; i < 10; ++i) list.add("a text too long to stay inline");
  list.resize(3);
  EXPECT_EQ(list.size(), 3);
  // As with pointers, resize leaves exactly the capacity asked for.
  EXPECT_EQ(list.getCapacity(), 3);
  EXPECT_EQ(list[2], "a text too long to stay inline");
  list.clear();
  EXPECT_EQ(list.size(), 0);
  EXPECT_EQ(list.getCapacity(), 0);
  list.add("again");
  EXPECT_EQ(list[0], "again");
}

TEST(TextListDeathTest, ReadingOutsideAConstListPanics) {
  TextList list;
  list.add("only");
  const TextList& readOnly = list;
  EXPECT_DEATH(readOnly[1], panicMessage("Invalid subscript in operator []"));
  EXPECT_DEATH(list[-1], panicMessage("Invalid subscript in operator []"));
}
