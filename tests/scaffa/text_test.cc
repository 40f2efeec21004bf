/*
 * Pins down Text, a growable string that keeps short contents inside the object and longer ones in
 * a block of its own. Many tests are tables: a row gives a start, an edit or argument and the
 * expected result, and one loop runs them all. Most results pass through contents, which also
 * checks the closing NUL, so an edit that leaves it out fails even when the characters are right.
 * Misuse has its own death tests, since it panics and ends the process. Exact capacities are
 * checked too, so a change in the growth policy shows up here.
 */
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <new>
#include <sstream>
#include <string>

#include "comp_text.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// The text's contents, checked to end in the NUL at data[length].
std::string contents(const Text& t) {
  EXPECT_EQ(t.getData()[t.size()], '\0');
  return std::string(t.getData(), t.size());
}

}  // namespace

// ---------------------------------------------------------------------
// Storage and growth

TEST(TextTest, CopiesStayInlineUpToElevenCharactersThenTakeAnExactBlock) {
  // Construction and copying reserve no slack: 11 characters stay inline with capacity 11, while
  // 12 take a block of exactly 12.
  const struct { const char* s; int capacity; } cases[] = {
      {"", 11}, {"abcdefghijk", 11}, {"abcdefghijkl", 12}, {"0123456789abcdef", 16}};
  for (const auto& c : cases) {
    const Text t(c.s);
    EXPECT_EQ(contents(t), c.s);
    EXPECT_EQ(t.getCapacity(), c.capacity) << c.s;
    const Text copy(t);
    EXPECT_EQ(contents(copy), c.s);
    EXPECT_EQ(copy.getCapacity(), c.capacity) << c.s;
  }
  // An explicit length takes a prefix, and a null pointer counts as empty.
  EXPECT_EQ(contents(Text("abcdef", 3)), "abc");
  EXPECT_EQ(contents(Text(static_cast<const char*>(nullptr))), "");
}

TEST(TextTest, GrowsToOneBelowAMultipleOfEight) {
  const std::string sixteen = "0123456789abcdef";
  // After growth, capacity plus one is a multiple of eight: 15, 23 and 39 give 16, 24 and 40.
  // Appending a string, assigning and padding already leave the inline buffer at a length of 11,
  // as 3 + 8 does, while 3 + 7 stays inside, although construction keeps 11 inline.
  const struct {
    const char* what;
    std::function<void(Text&)> edit;
    const char* start;
    int capacity;
  } cases[] = {
      {"twelfth character", [](Text& t) { t.add('l'); }, "abcdefghijk", 23},
      {"character past an exact block", [](Text& t) { t.add('x'); }, "0123456789abcdef", 39},
      {"string filling the inline buffer", [](Text& t) { t.add("defghijk"); }, "abc", 15},
      {"string that still fits", [](Text& t) { t.add("defghij"); }, "abc", 11},
      {"assignment of eleven", [](Text& t) { t = Text("abcdefghijk"); }, "", 15},
      {"assignment of ten", [](Text& t) { t = Text("abcdefghij"); }, "", 11},
      {"insert of one before the end", [](Text& t) { t.insert(0, 'x'); }, "abcdefghijk", 23},
      {"insert of two before the end", [](Text& t) { t.insert(0, "xy"); }, "abcdefghij", 23},
      {"pad to eleven", [](Text& t) { t.pad(11, '.'); }, "", 15},
      {"pad to ten", [](Text& t) { t.pad(10, '.'); }, "", 11},
  };
  for (const auto& c : cases) {
    Text t(c.start);
    c.edit(t);
    EXPECT_EQ(t.getCapacity(), c.capacity) << c.what;
    EXPECT_EQ(t.getData()[t.size()], '\0') << c.what;
  }
}

TEST(TextTest, KeepsEveryCharacterThroughManyGrowths) {
  Text t;
  std::string expected;
  for (int i = 0; i < 5000; ++i) {
    const char c = static_cast<char>('a' + i % 26);
    t.add(c);
    expected += c;
    // Every seventh step appends a string as well, so both ways of growing are mixed; the text
    // ends at 5000 + 3 * 715 = 7145 characters.
    if (i % 7 == 0) {
      t.add("xyz");
      expected += "xyz";
    }
  }
  EXPECT_EQ(contents(t), expected);
  t.clear();
  EXPECT_EQ(contents(t), "");
  // Clearing drops the characters but keeps the block for reuse.
  EXPECT_GT(t.getCapacity(), 5000);
}

TEST(TextTest, AssignmentCopiesAndSurvivesSelfAssignment) {
  Text t("a longer text than eleven");
  Text other("short");
  other = t;
  EXPECT_EQ(contents(other), "a longer text than eleven");
  // Source and target are one object, so releasing the old block before copying would lose the
  // text.
  t = *&t;
  EXPECT_EQ(contents(t), "a longer text than eleven");
  t.set("x");
  EXPECT_EQ(contents(t), "x");
  // The unsigned overload must be taken; as an int this value would print as -1.
  t.set(4294967295U);
  EXPECT_EQ(contents(t), "4294967295");
}

// Inline and pooled contents, each way round: a block changes hands, an
// inline text is copied, and both texts stay usable.
TEST(TextTest, SwapExchangesContentsAndBlocks) {
  const char* const texts[] = {"", "short", "a longer text than eleven", "another long text here"};
  for (const char* first : texts) {
    for (const char* second : texts) {
      Text a(first);
      Text b(second);
      const char* blockOfA = a.getData();
      a.swap(b);
      EXPECT_EQ(contents(a), second);
      EXPECT_EQ(contents(b), first);
      // A capacity above 11 means b now holds a block, and only then can the pointer have come
      // over from a.
      if (b.getCapacity() > 11) {
        EXPECT_EQ(b.getData(), blockOfA);
      }
      a.add('!');
      b.add('?');
      EXPECT_EQ(contents(a), std::string(second) + "!");
      EXPECT_EQ(contents(b), std::string(first) + "?");
    }
  }
  Text self("itself");
  self.swap(self);
  EXPECT_EQ(contents(self), "itself");
}

TEST(TextTest, AppendingFromItselfSurvivesGrowth) {
  Text t("0123456789");
  // The source is the buffer being grown, so it must remain readable until its 10 characters are
  // copied.
  t.add(t);
  EXPECT_EQ(contents(t), "01234567890123456789");
  // This pointer leads into the text's own 20 characters; the tail from index 15 is "56789", which
  // makes 25.
  t.add(t.getData() + 15);
  EXPECT_EQ(contents(t), "0123456789012345678956789");
  Text u("abcdefghijklmnop");
  // Opening the gap at 2 splits the source itself: "ab" stays in front and the other 14 characters
  // move behind the gap, yet the inserted copy must be whole.
  u.insert(2, u);
  EXPECT_EQ(contents(u), "ababcdefghijklmnopcdefghijklmnop");
}

TEST(TextTest, LivesInThePoolOrInPlace) {
  Text* pooled = new Text("a pooled text of some length");
  EXPECT_EQ(contents(*pooled), "a pooled text of some length");
  delete pooled;
  alignas(Text) unsigned char storage[sizeof(Text)];
  Text* placed = new (storage) Text("in place");
  EXPECT_EQ(static_cast<void*>(placed), static_cast<void*>(storage));
  EXPECT_EQ(contents(*placed), "in place");
  // Destroyed by hand, since delete would try to free stack memory.
  placed->~Text();
}

// ---------------------------------------------------------------------
// Appending numbers

TEST(TextTest, AppendsNumbersInDecimal) {
  // Whole doubles print without point or exponent, so 1e20 gives 21 digits. The minimum integers
  // matter because their magnitude does not fit the same signed type.
  const struct { Text text; const char* expected; } cases[] = {
      {Text(0), "0"},
      {Text(INT_MIN), "-2147483648"},
      {Text(INT_MAX), "2147483647"},
      {Text(UINT_MAX), "4294967295"},
      {Text(LONG_MIN), "-9223372036854775808"},
      {Text(ULONG_MAX), "18446744073709551615"},
      {Text(LLONG_MIN), "-9223372036854775808"},
      {Text(ULLONG_MAX), "18446744073709551615"},
      {Text(100.0), "100"},
      {Text(-0.25), "-0.25"},
      {Text(0.0), "0"},
      {Text(2.5), "2.5"},
      {Text(3.0), "3"},
      {Text(0.1), "0.1"},
      {Text(1e20), "100000000000000000000"},
      {Text(HUGE_VAL), "inf"},
      {Text(-HUGE_VAL), "-inf"},
  };
  for (const auto& c : cases) EXPECT_EQ(contents(c.text), c.expected);
  EXPECT_EQ(Text(DBL_MAX).size(), 309);  // every digit, no fraction

  Text t;
  t.add(static_cast<short>(-5));
  t.add(static_cast<unsigned short>(65535));
  t << ' ' << 'x' << static_cast<unsigned char>('y') << -7 << 7U << Text("!") << "?";
  char mutableText[] = "m";
  t << mutableText;
  EXPECT_EQ(contents(t), "-565535 xy-77!?m");
  EXPECT_EQ(contents(Text('c')), "c");
  EXPECT_EQ(contents(Text(static_cast<unsigned char>('d'))), "d");
}

TEST(TextTest, WritesItsCharactersToAStream) {
  std::ostringstream out;
  out << Text("a b") << '|';
  EXPECT_EQ(out.str(), "a b|");
}

// ---------------------------------------------------------------------
// Parsing numbers

TEST(TextTest, ParsesIntegersInFourRadixes) {
  enum Parser { decimal, hex, octal, binary, unsignedDecimal };
  // Spaces are allowed before, after and next to the sign, but not between digits. Blank text or a
  // lone sign parses as 0. Hex "-1a" is -(16 + 10) = -26, and "ffffffff" wraps to -1 as an int.
  const struct {
    const char* text;
    Parser parser;
    int result;
    long long value;  // stored on success
  } cases[] = {
      {" - 12 ", decimal, 0, -12},
      {"+7", decimal, 0, 7},
      {"12a", decimal, -1, 0},
      {"1 2", decimal, -1, 0},
      {"--1", decimal, -1, 0},
      {"", decimal, 0, 0},
      {"   ", decimal, 0, 0},
      {"-", decimal, 0, 0},
      {"2147483647", decimal, 0, 2147483647},
      {"2147483648", decimal, 0, INT_MIN},  // wraps without notice
      {"4294967296", decimal, 0, 0},
      {"fF", hex, 0, 255},
      {"-1a", hex, 0, -26},
      {"g", hex, -1, 0},
      {"ffffffff", hex, 0, -1},
      {"17", octal, 0, 15},
      {"8", octal, -1, 0},
      {"101", binary, 0, 5},
      {"2", binary, -1, 0},
      {"-1", unsignedDecimal, -1, 0},
      {" +42 ", unsignedDecimal, 0, 42},
      {"4294967295", unsignedDecimal, 0, 4294967295LL},
  };
  for (const auto& c : cases) {
    const Text t(c.text);
    // A marker that shows whether a failed parse left the target alone.
    int i = 12345;
    unsigned u = 12345;
    int result = 0;
    switch (c.parser) {
      case decimal: result = t.toInt(&i); break;
      case hex: result = t.hexToInt(&i); break;
      case octal: result = t.octToInt(&i); break;
      case binary: result = t.binToInt(&i); break;
      case unsignedDecimal: result = t.toUnsigned(&u); break;
    }
    EXPECT_EQ(result, c.result) << '"' << c.text << '"';
    // Widened to long long so that 4294967295 keeps its value beside the negative int results.
    const long long stored = c.parser == unsignedDecimal ? static_cast<long long>(u) : i;
    EXPECT_EQ(stored, c.result == 0 ? c.value : 12345) << '"' << c.text << '"';
  }
}

TEST(TextTest, ParsesADoubleOverTheWholeText) {
  // Unlike the integer parsers, this one rejects a trailing space; a leading one and empty text
  // are accepted.
  const struct { const char* text; int result; double value; } cases[] = {
      {" 1.5", 0, 1.5}, {"1.5 ", -1, 0}, {"", 0, 0.0}, {"-2e3", 0, -2000.0}, {"abc", -1, 0},
  };
  for (const auto& c : cases) {
    double d = 99.0;
    EXPECT_EQ(Text(c.text).toDouble(&d), c.result) << c.text;
    EXPECT_EQ(d, c.result == 0 ? c.value : 99.0) << c.text;
  }
}

// ---------------------------------------------------------------------
// Case and editing

TEST(TextTest, ChangesTheCaseOfLettersOnly) {
  // The byte 0xE9 lies outside ASCII and must pass through unchanged, like the digit and the
  // hyphen.
  Text t("aBc-1z\xE9");
  t.upcast();
  EXPECT_EQ(contents(t), "ABC-1Z\xE9");
  t.downcast();
  EXPECT_EQ(contents(t), "abc-1z\xE9");
}

TEST(TextTest, EditsInPlace) {
  // Positions past the end are reached by filling with spaces: 'x' at 5 in "abc" needs two. remove
  // stops at the end of the text, takes one character by default and ignores a position outside
  // the text. pad does not shorten, and truncate does not lengthen.
  const struct {
    const char* start;
    std::function<void(Text&)> edit;
    const char* expected;
  } cases[] = {
      {"abc", [](Text& t) { t.insert(1, 'x'); }, "axbc"},
      {"abc", [](Text& t) { t.insert(3, 'x'); }, "abcx"},
      {"abc", [](Text& t) { t.insert(5, 'x'); }, "abc  x"},
      {"abc", [](Text& t) { t.insert(0, "xy"); }, "xyabc"},
      {"abc", [](Text& t) { t.insert(3, "xy"); }, "abcxy"},
      {"abc", [](Text& t) { t.insert(5, "xy"); }, "abc  xy"},
      {"abc", [](Text& t) { t.insert(1, ""); }, "abc"},
      {"abc", [](Text& t) { t.insert(1, Text("Q")); }, "aQbc"},
      {"abcdef", [](Text& t) { t.remove(1, 10); }, "a"},
      {"abcdef", [](Text& t) { t.remove(2, 2); }, "abef"},
      {"abcdef", [](Text& t) { t.remove(6); }, "abcdef"},
      {"abcdef", [](Text& t) { t.remove(-1); }, "abcdef"},
      {"abcdef", [](Text& t) { t.remove(0); }, "bcdef"},
      {"abcdef", [](Text& t) { t.truncate(2); }, "ab"},
      {"abcdef", [](Text& t) { t.truncate(10); }, "abcdef"},
      {"abxxx", [](Text& t) { t.stripTrailing('x'); }, "ab"},
      {"xxx", [](Text& t) { t.stripTrailing('x'); }, ""},
      {"abc", [](Text& t) { t.pad(6, '.'); }, "abc..."},
      {"abc", [](Text& t) { t.pad(2, '.'); }, "abc"},
      {"abc", [](Text& t) { t.pad(-1, '.'); }, "abc"},
      {"abc", [](Text& t) { t.setElement(1, 'Z'); }, "aZc"},
      {"abc", [](Text& t) { t.setElement(5, 'Z'); }, "abc  Z"},
  };
  for (const auto& c : cases) {
    Text t(c.start);
    c.edit(t);
    EXPECT_EQ(contents(t), c.expected);
  }
  EXPECT_EQ(Text("abc").getElement(2), 'c');
}

TEST(TextDeathTest, PositionsOutsideTheTextPanic) {
  // Index 3 holds the closing NUL but is not an element, so the valid range of "abc" is 0 to 2.
  // Each misuse is wrapped in a callable so that it runs only in the child process of its death
  // test.
  const std::function<void()> misuses[] = {
      [] { Text("abc").getElement(3); },
      [] { Text("abc").getElement(-1); },
      [] { Text().getElement(0); },
  };
  for (const auto& misuse : misuses) {
    EXPECT_DEATH(misuse(), panicMessage("Accessing Text element out of bounds"));
  }
}

TEST(TextDeathTest, NegativePositionsAndLengthsPanic) {
  // Not all negative arguments panic: remove at position -1 and pad to -1 are ignored, as the
  // editing table shows.
  const struct { std::function<void()> misuse; const char* message; } cases[] = {
      {[] { Text("abc").setElement(-1, 'x'); }, "Negative position in Text"},
      {[] { Text("abc").insert(-1, 'x'); }, "Negative position in Text"},
      {[] { Text("abc").insert(-1, "xy"); }, "Negative position in Text"},
      {[] { Text("abc").truncate(-1); }, "Negative length in Text"},
      {[] { Text("abc").remove(0, -1); }, "Negative length in Text"},
      {[] { Text("abc", -1); }, "Negative length in Text"},
      {[] { Text("abc").add("xyz", -2); }, "Negative length in Text"},
  };
  for (const auto& c : cases) EXPECT_DEATH(c.misuse(), panicMessage(c.message));
}

// ---------------------------------------------------------------------
// Comparing

TEST(TextTest, ComparesBytesThenLengths) {
  EXPECT_EQ(Text("ab").stringCmp("abc"), -1);
  EXPECT_EQ(Text("abcd").stringCmp("abc"), 1);
  EXPECT_EQ(Text("abc").stringCmp("abc"), 0);
  EXPECT_EQ(Text("abc").stringCmp(Text("abc")), 0);
  EXPECT_EQ(Text("").stringCmp(static_cast<const char*>(nullptr)), 0);
  // 0xE9 is 233 unsigned and sorts after 'b', which is 98; as a signed char it would be -23 and
  // sort before.
  EXPECT_GT(Text("a\xE9").stringCmp("ab"), 0);  // bytes compare unsigned

  const Text b("b");
  EXPECT_TRUE(b == "b" && b != "a" && b > "a" && b >= "b" && b < "ba" && b <= "c");
  EXPECT_FALSE(b == "ba" || b != "b" || b > "b" || b >= "c" || b < "b" || b <= "a");
  EXPECT_TRUE(b == Text("b") && b != Text("a") && b > Text("a") && b >= Text("b") &&
              b < Text("ba") && b <= Text("c"));
  EXPECT_FALSE(b == Text("ba") || b != Text("b") || b > Text("b") || b >= Text("c") ||
               b < Text("b") || b <= Text("a"));
}

TEST(TextTest, MatchesListsAndCharacterSets) {
  const Text b("B");
  // The null ends the list early, so "B" in third place is not reached.
  EXPECT_EQ(b.isOneOfF(3, "A", static_cast<const char*>(nullptr), "B"), 0);
  EXPECT_EQ(b.isOneOfF(2, "A", "B"), 1);
  EXPECT_EQ(b.isOneOfF(1, "A", "B"), 0);  // only n arguments count
  // The array form takes no count and relies on the closing null.
  const char* list[] = {"X", "B", nullptr};
  EXPECT_EQ(b.isOneOf(list), 1);
  EXPECT_EQ(Text("Y").isOneOf(list), 0);

  // Empty text has no character outside the set, so the answer is yes.
  EXPECT_EQ(Text("").hasCharsOf("0123456789"), 1);
  EXPECT_EQ(Text("1209").hasCharsOf("0123456789"), 1);
  EXPECT_EQ(Text("12a").hasCharsOf("0123456789"), 0);
}
