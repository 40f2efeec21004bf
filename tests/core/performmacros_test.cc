// The PERFORM macros of the runtime header, driven as generated code
// uses them: paragraphs are labels of one function, each ending with
// EXIT of its own label.
#include "trandle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class Paragraphs {
 public:
  PerformStack performStack;
  std::string trace;

  // A performs B, and the outer range A THRU B ends at B too: both
  // PERFORMs end at one label and each returns to its own caller.
  void twoRangesEndingAtOneLabel() {
    PERFORM_THRU(a, b);
    trace += "|";
    goto done;
  a:
    trace += "A";
    PERFORM(b);
    trace += "a";
    EXIT(a);
  b:
    trace += "B";
    EXIT(b);
  done:;
  }

  // A range nested in another, a single paragraph performed alone, and
  // the paragraphs reached by falling through (no PERFORM pending).
  void nestedRangesAndFallThrough() {
    PERFORM_THRU(a, c);
    trace += "|";
    PERFORM(c);
    trace += "|";
    goto a;  // falls through every EXIT: nothing is pending
  a:
    trace += "A";
    PERFORM_THRU(b, c);
    trace += "a";
    EXIT(a);
  b:
    trace += "B";
    EXIT(b);
  c:
    trace += "C";
    EXIT(c);
    trace += "end";
  }

  // The same range performed in a loop: every expansion has its own
  // return point and nothing is left on the stack.
  void performInLoop() {
    for (int i = 0; i < 3; ++i) PERFORM(a);
    goto done;
  a:
    trace += "A";
    EXIT(a);
  done:;
  }
};

TEST(PerformMacros, TwoRangesEndingAtOneLabelReturnInnermostFirst) {
  Paragraphs p;
  p.twoRangesEndingAtOneLabel();
  EXPECT_EQ(p.trace, "ABaB|");
  EXPECT_EQ(p.performStack.top, 0);
}

TEST(PerformMacros, NestedRangesAndFallThrough) {
  Paragraphs p;
  p.nestedRangesAndFallThrough();
  EXPECT_EQ(p.trace, "ABCaBC|C|ABCaBCend");
  EXPECT_EQ(p.performStack.top, 0);
}

TEST(PerformMacros, RepeatedPerformLeavesStackEmpty) {
  Paragraphs p;
  p.performInLoop();
  EXPECT_EQ(p.trace, "AAA");
  EXPECT_EQ(p.performStack.top, 0);
}

TEST(PerformMacros, UnimplementedReportsLineAndFails) {
  EXPECT_EXIT(unimplemented(42), ::testing::ExitedWithCode(1), "^Unimplemented construct at line 42\n$");
}

TEST(StopRun, ExitsWithTheGivenStatus) {
  EXPECT_EXIT(stopRun(4), ::testing::ExitedWithCode(4), "");
}

}  // namespace
