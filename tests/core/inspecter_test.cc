/*
 * Runs INSPECT clauses from tables through Inspecter, both counting and replacing. A test hands
 * over the area, adds its clauses in written order with the range each may work in, and then calls
 * doTally or doReplace once to do the scan. Clauses compete for positions, so their order decides
 * the results. Ranges come from two helpers that search the whole area for each delimiter, or from
 * inspectBounds, which searches for the second delimiter within what the first left. Inspecter
 * works on the caller's bytes, so replacing changes the test's string itself.
 */
#include "inspecter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textscan.h"

namespace {

// A clause as written in the statement: the range comes from AFTER and
// BEFORE INITIAL texts (empty when absent), resolved as generated code
// resolves them.
struct Clause {
  int mode;
  // Empty for CHARACTERS, which matches any single position. With the other modes an empty text
  // matches nothing.
  std::string text;
  std::string replacement;  // REPLACING only
  std::string after;
  std::string before;
  int counter;  // TALLYING only
};

// The range starts right behind the AFTER text: "=" in "AB=CD" gives 3. If the text does not
// occur, the range must come out empty, as the table expects a count of 0.
int rangeStart(std::string const& data, Clause const& c) {
  return c.after.empty() ? 0
                         : afterFirst(data.data(), static_cast<int>(data.size()), c.after.data(),
                                      static_cast<int>(c.after.size()));
}
// An end of -1 means no limit. A BEFORE text that is not found leaves the whole area, so "ABC"
// before "Z" counts 3. The search ignores the AFTER text and may end in front of the start:
// "ABCDE" after "D" before "B" gives 4 and 1, an empty range.
int rangeEnd(std::string const& data, Clause const& c) {
  return c.before.empty() ? -1
                          : beforeFirst(data.data(), static_cast<int>(data.size()),
                                        c.before.data(), static_cast<int>(c.before.size()));
}

struct TallyCase {
  char const* name;
  std::string data;
  std::vector<Clause> clauses;
  // One entry per counter, from 0 up; its size sets how many counters the test reads.
  std::vector<int> tallies;
};

class InspectTallying : public ::testing::TestWithParam<TallyCase> {};

TEST_P(InspectTallying, CountsPerCounter) {
  TallyCase const& c = GetParam();
  std::string data = c.data;
  Inspecter inspecter(&data[0], static_cast<int>(data.size()));
  // The clauses are added in table order, and an earlier one gets the first try at a position.
  for (Clause const& clause : c.clauses)
    inspecter.addTally(clause.counter, clause.mode, clause.text.data(),
                       static_cast<int>(clause.text.size()), rangeStart(data, clause),
                       rangeEnd(data, clause));
  inspecter.doTally();
  std::vector<int> tallies;
  for (int i = 0; i < static_cast<int>(c.tallies.size()); ++i) tallies.push_back(inspecter.getTally(i));
  EXPECT_EQ(tallies, c.tallies);
  // The area is passed as writable memory, so this makes sure that counting left it alone.
  EXPECT_EQ(data, c.data);
}

const int kChars = Inspecter::modeCharacters;
const int kAll = Inspecter::modeAll;
const int kLeading = Inspecter::modeLeading;
const int kFirst = Inspecter::modeFirst;

// In "AAXAAA", LEADING before ALL takes the first two and leaves 3 for ALL. With ALL first, it
// takes all 5 and LEADING gets none. Matched text is used up: "AA" occurs once in "AAA". The
// lambda makes the case names part of the test names, so they must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, InspectTallying,
    ::testing::Values(
        TallyCase{"LeadingZeros", "0012", {{kLeading, "0", "", "", "", 0}}, {2}},
        TallyCase{"AllIsNotOverlapping", "0000", {{kAll, "00", "", "", "", 0}}, {2}},
        TallyCase{"AllOfOddRun", "AAA", {{kAll, "AA", "", "", "", 0}}, {1}},
        TallyCase{"LeadingStopsAtFirstOtherText", "0A00", {{kLeading, "0", "", "", "", 0}}, {1}},
        TallyCase{"CharactersBeforeInitial", "AB=CD", {{kChars, "", "", "", "=", 0}}, {2}},
        TallyCase{"CharactersAfterInitial", "AB=CD", {{kChars, "", "", "=", "", 0}}, {2}},
        TallyCase{"BeforeTextThatDoesNotOccur", "ABC", {{kChars, "", "", "", "Z", 0}}, {3}},
        TallyCase{"AfterTextThatDoesNotOccur", "ABC", {{kChars, "", "", "Z", "", 0}}, {0}},
        TallyCase{"AfterBeyondBeforeIsEmpty", "ABCDE", {{kChars, "", "", "D", "B", 0}}, {0}},
        // A match must fit in its range, not only in the area.
        TallyCase{"MatchMustEndBeforeTheBeforeText", "ABAB", {{kAll, "AB", "", "", "B", 0}}, {0}},
        TallyCase{"LeadingCountsFromTheRangeStart", "X00A0", {{kLeading, "0", "", "X", "", 0}},
                  {2}},
        // The first clause that applies takes the position.
        TallyCase{"LeadingBeforeAll", "AAXAAA",
                  {{kLeading, "A", "", "", "", 0}, {kAll, "A", "", "", "", 1}}, {2, 3}},
        TallyCase{"AllBeforeLeading", "AAXAAA",
                  {{kAll, "A", "", "", "", 0}, {kLeading, "A", "", "", "", 1}}, {5, 0}},
        TallyCase{"PartsOfOneCounterAddUp", "A1B2",
                  {{kAll, "A", "", "", "", 0}, {kAll, "2", "", "", "", 0}}, {2}},
        TallyCase{"CharactersTakesWhatOthersLeave", "AB,C",
                  {{kAll, ",", "", "", "", 1}, {kChars, "", "", "", "", 0}}, {3, 1}},
        // Zero-length texts match nothing and never hold the scan.
        TallyCase{"ZeroLengthTextMatchesNothing", "AAA",
                  {{kAll, "", "", "", "", 0}, {kLeading, "", "", "", "", 1}}, {0, 0}},
        TallyCase{"EmptyArea", "", {{kChars, "", "", "", "", 0}}, {0}}),
    [](::testing::TestParamInfo<TallyCase> const& info) { return info.param.name; });

struct ReplaceCase {
  char const* name;
  std::string data;
  std::vector<Clause> clauses;
  // The whole area afterwards. Replacing works in place, so it is as long as data.
  std::string expected;
};

class InspectReplacing : public ::testing::TestWithParam<ReplaceCase> {};

// The ranges are worked out while the clauses are added, before doReplace changes a byte, so a
// delimiter is found in the data as they were.
TEST_P(InspectReplacing, ChangesTheAreaInPlace) {
  ReplaceCase const& c = GetParam();
  std::string data = c.data;
  Inspecter inspecter(&data[0], static_cast<int>(data.size()));
  for (Clause const& clause : c.clauses)
    inspecter.addReplacing(clause.mode, clause.text.data(), static_cast<int>(clause.text.size()),
                           clause.replacement.data(), static_cast<int>(clause.replacement.size()),
                           rangeStart(data, clause), rangeEnd(data, clause));
  inspecter.doReplace();
  EXPECT_EQ(data, c.expected);
}

// A clause takes a position even if it writes nothing new: in "AAB", LEADING "A" by "A" keeps both
// from the ALL clause behind it. Each FIRST clause has its own single use, so two of them turn
// "ABAB" into "12AB". In "AAXAAA", ALL "AA" leaves the last A, which has no partner.
INSTANTIATE_TEST_SUITE_P(
    Cases, InspectReplacing,
    ::testing::Values(
        ReplaceCase{"LeadingZerosBySpaces", "0012", {{kLeading, "0", " ", "", "", 0}}, "  12"},
        ReplaceCase{"FirstOnly", "1111", {{kFirst, "1", "9", "", "", 0}}, "9111"},
        ReplaceCase{"CharactersAfterInitial", "a=bc", {{kChars, "", "X", "=", "", 0}}, "a=XX"},
        ReplaceCase{"CharactersBeforeInitial", "ab=c", {{kChars, "", "X", "", "=", 0}}, "XX=c"},
        ReplaceCase{"AllTexts", "ABXABAB", {{kAll, "AB", "12", "", "", 0}}, "12X1212"},
        // The whole leading run goes, judged on the data as they were.
        ReplaceCase{"LeadingRunThenAll", "0012 000",
                    {{kLeading, "0", "*", "", "", 0}, {kAll, "0", "+", "", "", 0}}, "**12 +++"},
        ReplaceCase{"LeadingWhoseReplacementIsItsText", "AAB",
                    {{kLeading, "A", "A", "", "", 0}, {kAll, "A", "x", "", "", 0}}, "AAB"},
        ReplaceCase{"FirstPerClause", "ABAB",
                    {{kFirst, "A", "1", "", "", 0}, {kFirst, "B", "2", "", "", 0}}, "12AB"},
        ReplaceCase{"RangeBetweenAfterAndBefore", "AA.AAA,AA",
                    {{kAll, "A", "z", ".", ",", 0}}, "AA.zzz,AA"},
        ReplaceCase{"EmptyRangeChangesNothing", "AAXAAA", {{kAll, "A", "B", "X", "AA", 0}},
                    "AAXAAA"},
        // A figurative constant replacement repeats over the matched text.
        ReplaceCase{"ShortReplacementRepeats", "AAXAAA", {{kAll, "AA", " ", "", "", 0}}, "  X  A"},
        ReplaceCase{"ZeroLengthTextMatchesNothing", "ABC", {{kAll, "", "Z", "", "", 0}}, "ABC"},
        ReplaceCase{"ZeroLengthReplacementWritesNothing", "ABC",
                    {{kAll, "B", "", "", "", 0}, {kChars, "", "", "", "", 0}}, "ABC"}),
    [](::testing::TestParamInfo<ReplaceCase> const& info) { return info.param.name; });

TEST(InspectReplacingOperands, AnOperandInsideTheAreaIsReadAsItWas) {
  // INSPECT X REPLACING ALL X(1:1) BY X(4:1): both operands lie in X.
  std::string data = "ABAB";
  Inspecter inspecter(&data[0], 4);
  // Replacing position 0 also overwrites the operand text, X(1:1), with 'B'. If the text were read
  // again during the scan, the 'A' at position 2 would no longer match and the result would be
  // "BBAB".
  inspecter.addReplacing(kAll, &data[0], 1, &data[3], 1, 0, -1);
  inspecter.doReplace();
  EXPECT_EQ(data, "BBBB");
}

// A phrase with both delimiters: the second is searched only within the
// bounds the first left.
struct BoundsCase {
  char const* name;
  std::string data;
  std::string after;
  std::string before;
  // Nonzero searches for BEFORE first, and then for AFTER only in front of it. Zero does it the
  // other way round.
  int beforeWrittenFirst;
  int start;
  // The first position behind the range; an empty range has start equal to end.
  int end;
};

class InspectBoundsInOrder : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(InspectBoundsInOrder, SearchesTheSecondWithinTheFirst) {
  BoundsCase const& c = GetParam();
  // Here an empty text is a delimiter that matches nowhere, not a missing one as in Clause: an
  // empty AFTER text leaves nothing, with start and end both at the size.
  InspectBounds bounds =
      inspectBounds(c.data.data(), static_cast<int>(c.data.size()), c.after.data(),
                    static_cast<int>(c.after.size()), c.before.data(),
                    static_cast<int>(c.before.size()), c.beforeWrittenFirst);
  EXPECT_EQ(bounds.start, c.start);
  EXPECT_EQ(bounds.end, c.end);
}

// "HELLO WORLD" after "O" before "L" shows the effect of order. With AFTER first, the start is 5
// and the next L is at 9. With BEFORE first, the end is 2, and "HE" holds no O, so the range is
// empty at 2. When a delimiter written second is a missing AFTER, the start moves to the end
// already found.
INSTANTIATE_TEST_SUITE_P(
    Cases, InspectBoundsInOrder,
    ::testing::Values(
        // The L before the O does not end the range: the search starts after the O.
        BoundsCase{"AfterThenBeforeFindsTheLaterBefore", "HELLO WORLD", "O", "L", 0, 5, 9},
        BoundsCase{"BeforeThenAfterFindsNoAfterInFront", "HELLO WORLD", "O", "L", 1, 2, 2},
        BoundsCase{"BeforeThenAfterCrossingIsEmpty", "ABCDE", "D", "B", 1, 1, 1},
        BoundsCase{"BeforeThenAfterInside", "ABCDE", "B", "D", 1, 2, 3},
        BoundsCase{"AfterMissingLeavesNothing", "ABCDE", "Z", "B", 0, 5, 5},
        BoundsCase{"BeforeMissingLeavesTheRest", "ABCDE", "B", "Z", 0, 2, 5},
        // The same text as both: the BEFORE one must follow the AFTER one.
        BoundsCase{"SameTextTwiceAfterFirst", "A,B,C", ",", ",", 0, 2, 3},
        // An AFTER text must lie wholly in front of the BEFORE text.
        BoundsCase{"AfterTextMustEndBeforeTheBefore", "ABCDE", "BC", "C", 1, 2, 2},
        BoundsCase{"ZeroLengthAfterMatchesNowhere", "ABC", "", "B", 0, 3, 3},
        BoundsCase{"EmptyArea", "", "A", "B", 0, 0, 0}),
    [](::testing::TestParamInfo<BoundsCase> const& info) { return info.param.name; });

TEST(InspectBoundsInOrder, ReplacingTakesTheBoundsOfBothDelimiters) {
  // INSPECT W REPLACING CHARACTERS BY "#" AFTER "O" BEFORE "L".
  std::string data = "HELLO WORLD";
  Inspecter inspecter(&data[0], static_cast<int>(data.size()));
  // The bounds go in as one value instead of two numbers. They are 5 and 9, so four characters
  // change. CHARACTERS has no text, hence the null pointer with length 0.
  inspecter.addReplacing(kChars, nullptr, 0, "#", 1, inspectBounds(data.data(), 11, "O", 1, "L", 1, 0));
  inspecter.doReplace();
  EXPECT_EQ(data, "HELLO####LD");
  Inspecter counter(&data[0], static_cast<int>(data.size()));
  // Works on the area as already replaced. It holds no "B", and its "D" is the last character, so
  // nothing is left behind it to count.
  counter.addTally(0, kChars, nullptr, 0, inspectBounds(data.data(), 11, "D", 1, "B", 1, 1));
  counter.doTally();
  EXPECT_EQ(counter.getTally(0), 0);
}

TEST(InspectTallyingCounters, DoTallyResetsAndNeedsCountersAndClauses) {
  std::string data = "AA";
  Inspecter inspecter(&data[0], 2);
  // With neither counters nor clauses this must return quietly, and getTally gives 0 for a counter
  // that does not exist.
  inspecter.doTally();  // nothing to do
  EXPECT_EQ(inspecter.getTally(0), 0);
  // Naming counter 2 also creates 0 and 1, which no clause counts into and which stay 0.
  inspecter.addTally(2, kAll, "A", 1, 0, -1);  // counters 0 to 2
  EXPECT_EQ(inspecter.tallyCount, 3);
  inspecter.doTally();
  // Without the reset, the second run would leave 4 in counter 2 instead of 2.
  inspecter.doTally();  // counts again from 0
  EXPECT_EQ(inspecter.getTally(2), 2);
  EXPECT_EQ(inspecter.getTally(0), 0);
  EXPECT_EQ(inspecter.getTally(3), 0);  // no such counter
  inspecter.addTally(-1, kAll, "A", 1, 0, -1);  // no counter: ignored
  // The clause with counter -1 was not stored, so only the earlier one is held.
  EXPECT_EQ(inspecter.tallyClauseCount, 1);
}

}  // namespace
