/*
 * Checks the stack that pairs the end of a performed range with the place to return to. `push`
 * adds a pair, `whence` looks up the return point for a range end without removing it, and `pop`
 * removes the innermost pair and gives its return point. Only the addresses matter, so elements of
 * two char arrays serve as labels.
 */
#include "performstack.h"

#include <gtest/gtest.h>

namespace {

// Labels stand in for the addresses that generated code pushes.
char rangeEnd[3];
char returnPoint[3];

TEST(PerformStack, NestedPerformsReturnInnermostFirst) {
  PerformStack stack;
  EXPECT_EQ(stack.top, 0);
  stack.push(&rangeEnd[0], &returnPoint[0]);
  stack.push(&rangeEnd[1], &returnPoint[1]);
  stack.push(&rangeEnd[2], &returnPoint[2]);
  EXPECT_EQ(stack.capacity, 3);  // grown one entry at a time

  // Only the innermost PERFORM's range end answers.
  EXPECT_EQ(stack.whence(&rangeEnd[1]), nullptr);
  EXPECT_EQ(stack.whence(&rangeEnd[2]), &returnPoint[2]);
  EXPECT_EQ(stack.pop(), &returnPoint[2]);
  EXPECT_EQ(stack.whence(&rangeEnd[1]), &returnPoint[1]);
  EXPECT_EQ(stack.pop(), &returnPoint[1]);
  EXPECT_EQ(stack.pop(), &returnPoint[0]);
  EXPECT_EQ(stack.top, 0);

  stack.push(&rangeEnd[0], &returnPoint[0]);  // reuses the room it has
  EXPECT_EQ(stack.capacity, 3);
  EXPECT_EQ(stack.pop(), &returnPoint[0]);
}

TEST(PerformStack, EmptyStackGivesNullAndStaysUsable) {
  PerformStack stack;
  EXPECT_EQ(stack.whence(&rangeEnd[0]), nullptr);
  EXPECT_EQ(stack.pop(), nullptr);
  EXPECT_EQ(stack.top, 0);
  stack.push(&rangeEnd[0], &returnPoint[0]);
  EXPECT_EQ(stack.pop(), &returnPoint[0]);
  EXPECT_EQ(stack.pop(), nullptr);
  EXPECT_EQ(stack.top, 0);
}

TEST(PerformStack, ResizeKeepsTheEntriesThatFit) {
  PerformStack stack;
  // Room made in advance: three pushes leave the capacity at 8.
  stack.resize(8);
  for (int i = 0; i < 3; ++i) stack.push(&rangeEnd[i], &returnPoint[i]);
  EXPECT_EQ(stack.capacity, 8);
  // Shrinking drops the innermost entry, so `top` falls from 3 to 2 and the second pair is next.
  stack.resize(2);
  EXPECT_EQ(stack.top, 2);
  EXPECT_EQ(stack.pop(), &returnPoint[1]);
  // A negative capacity counts as 0 and empties the stack.
  stack.resize(-1);
  EXPECT_EQ(stack.capacity, 0);
  EXPECT_EQ(stack.pop(), nullptr);
}

}  // namespace
