#include "unstringer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Delimiter {
  std::string text;
  int all;
};

// One field as the generated code sees it after next().
struct Field {
  std::string text;
  std::string delimiter;  // DELIMITER IN, three bytes
  int count;              // COUNT IN
};

bool operator==(Field const& a, Field const& b) {
  return a.text == b.text && a.delimiter == b.delimiter && a.count == b.count;
}

std::ostream& operator<<(std::ostream& out, Field const& f) {
  return out << "{'" << f.text << "', '" << f.delimiter << "', " << f.count << "}";
}

// Runs the loop that generated code writes for up to `receivers` items,
// from the 0-based start position; gives the fields and the final position.
std::vector<Field> unstring(std::string const& source, std::vector<Delimiter> const& delimiters,
                            int receivers, int& position) {
  int size = -7;
  UnStringer u(source.data(), static_cast<int>(source.size()), &position, &size);
  for (Delimiter const& d : delimiters) u.addDelimiter(d.text.data(), static_cast<int>(d.text.size()), d.all);
  std::vector<Field> fields;
  for (int i = 0; i < receivers; ++i) {
    if (!u.next()) {
      EXPECT_EQ(size, 0);
      continue;
    }
    EXPECT_EQ(size, u.getCount());
    Field field{source.substr(position, size), std::string(3, '?'), u.getCount()};
    u.getDelimiter(&field.delimiter[0], 3);
    fields.push_back(field);
    position = u.getOffset();
  }
  return fields;
}

struct UnstringCase {
  char const* name;
  std::string source;
  std::vector<Delimiter> delimiters;
  int start;
  std::vector<Field> fields;
  int end;
};

class Unstring : public ::testing::TestWithParam<UnstringCase> {};

TEST_P(Unstring, FindsTheFieldsAndTheirDelimiters) {
  UnstringCase const& c = GetParam();
  int position = c.start;
  EXPECT_EQ(unstring(c.source, c.delimiters, 4, position), c.fields);
  EXPECT_EQ(position, c.end);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Unstring,
    ::testing::Values(
        UnstringCase{"EmptyFieldBetweenTwoDelimiters", "A,,B", {{",", 0}}, 0,
                     {{"A", ",  ", 1}, {"", ",  ", 0}, {"B", "   ", 1}}, 4},
        UnstringCase{"AllDelimiterEndsOneFieldPerRun", "A,,B", {{",", 1}}, 0,
                     {{"A", ",  ", 1}, {"B", "   ", 1}}, 4},
        UnstringCase{"SeveralDelimitersInTheOrderAdded", "A,,B;;C,", {{",", 0}, {";", 1}}, 0,
                     {{"A", ",  ", 1}, {"", ",  ", 0}, {"B", ";  ", 1}, {"C", ",  ", 1}}, 8},
        // The first delimiter added wins where two match at one offset.
        UnstringCase{"FirstMatchingDelimiterWins", "AB**CD*E", {{"*", 0}, {"**", 0}}, 0,
                     {{"AB", "*  ", 2}, {"", "*  ", 0}, {"CD", "*  ", 2}, {"E", "   ", 1}}, 8},
        UnstringCase{"LongerDelimiterFirst", "AB**CD*E", {{"**", 0}, {"*", 0}}, 0,
                     {{"AB", "** ", 2}, {"CD", "*  ", 2}, {"E", "   ", 1}}, 8},
        // A delimiter only matches where it fits entirely.
        UnstringCase{"DelimiterMustFit", "AB*", {{"**", 0}}, 0, {{"AB*", "   ", 3}}, 3},
        UnstringCase{"DelimiterAtTheEndLeavesNoField", "A,B,", {{",", 0}}, 0,
                     {{"A", ",  ", 1}, {"B", ",  ", 1}}, 4},
        UnstringCase{"StartsAtThePointer", "AB CD EF", {{" ", 0}}, 3,
                     {{"CD", "   ", 2}, {"EF", "   ", 2}}, 8},
        UnstringCase{"DelimiterLongerThanTheTarget", "A-->B", {{"-->", 0}, {"-", 0}}, 0,
                     {{"A", "-->", 1}, {"B", "   ", 1}}, 5},
        // A zero-length delimiter (a reference-modified item) matches
        // nothing, and never holds the scan.
        UnstringCase{"ZeroLengthDelimiterMatchesNothing", "A,B", {{"", 1}, {",", 0}}, 0,
                     {{"A", ",  ", 1}, {"B", "   ", 1}}, 3},
        UnstringCase{"OnlyAZeroLengthDelimiter", "ABC", {{"", 0}}, 0, {{"ABC", "   ", 3}}, 3}),
    [](::testing::TestParamInfo<UnstringCase> const& info) { return info.param.name; });

TEST(UnstringPointer, OutOfRangeTakesNoFieldAndLeavesTheTargetsAlone) {
  for (int start : {-1, 4, 99}) {
    int position = start;
    int size = 5;
    UnStringer u("ABCD", 4, &position, &size);
    u.addDelimiter(",", 1);
    EXPECT_FALSE(u.next()) << start;
    EXPECT_EQ(size, 0);
    EXPECT_EQ(position, start);
    char delimiter[2] = {'?', '?'};
    EXPECT_EQ(u.getDelimiter(delimiter, 2), 0);  // no delimiter found
    EXPECT_EQ(std::string(delimiter, 2), "  ");
  }
}

TEST(UnstringDelimiter, AJustifiedTargetTakesTheDelimiterAtItsRightEnd) {
  int position = 0;
  UnStringer u("AB,;CD", 6, &position, nullptr);
  u.addDelimiter(",;", 2);
  ASSERT_TRUE(u.next());
  char wide[4];
  EXPECT_EQ(u.getDelimiter(wide, 4, true), 1);
  EXPECT_EQ(std::string(wide, 4), "  ,;");
  char narrow[1];
  u.getDelimiter(narrow, 1, true);
  EXPECT_EQ(std::string(narrow, 1), ";");  // the last character, as MOVE keeps it
  u.getDelimiter(narrow, 1);
  EXPECT_EQ(std::string(narrow, 1), ",");
  ASSERT_TRUE(u.next());  // the field runs to the end: no delimiter
  EXPECT_EQ(u.getDelimiter(wide, 4, true), 0);
  EXPECT_EQ(std::string(wide, 4), "    ");
}

TEST(UnstringPointer, TallyingCountsTheFieldsTaken) {
  // UNSTRING "A,B" INTO X Y Z TALLYING IN T: two receivers get a field.
  int position = 0;
  std::vector<Field> fields = unstring("A,B", {{",", 0}}, 3, position);
  EXPECT_EQ(fields.size(), 2u);
  EXPECT_EQ(position, 3);  // nothing left: no overflow
}

TEST(UnstringPointer, OverflowLeavesCharactersUnexamined) {
  int position = 0;
  unstring("A,B,C", {{",", 0}}, 2, position);
  EXPECT_EQ(position, 4);  // C remains: ON OVERFLOW
}

}  // namespace
