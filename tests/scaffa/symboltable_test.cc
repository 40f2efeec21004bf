/*
 * Checks SymbolTable's scoping rules through lists of the data found. The two collecting helpers
 * start a search with null and pass each hit back in until null comes out, so a test can compare
 * the whole search order and not just the first hit. Symbols carry made-up node addresses that
 * tell declarations apart. Deleting a symbol or leaving a level must take away just its own
 * declarations and keep the others reachable in order.
 */
#include <cstring>
#include <string>
#include <vector>

#include "comp_symboltable.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// Stand-ins for syntax nodes; the table never looks at what they point to.
SymbolData node(int i) { return reinterpret_cast<SymbolData>(static_cast<long>(i) * 8 + 8); }

Symbol* add(SymbolTable& table, const char* name, int i, int level = 0) {
  return table.addSymbol(name, static_cast<int>(std::strlen(name)), node(i), level);
}

// The data of every declaration of name, in search order.
std::vector<SymbolData> allOf(const SymbolTable& table, const char* name) {
  std::vector<SymbolData> found;
  const int length = static_cast<int>(std::strlen(name));
  for (Symbol* s = table.findSymbol(name, length, nullptr); s != nullptr;
       s = table.findSymbol(name, length, s)) {
    found.push_back(s->getData());
  }
  return found;
}

std::vector<SymbolData> allInLevel(const SymbolTable& table, const char* name, int level) {
  std::vector<SymbolData> found;
  const int length = static_cast<int>(std::strlen(name));
  for (Symbol* s = table.findSymbolInLevel(name, length, nullptr, level); s != nullptr;
       s = table.findSymbolInLevel(name, length, s, level)) {
    found.push_back(s->getData());
  }
  return found;
}

using Nodes = std::vector<SymbolData>;

}  // namespace

TEST(SymbolTableTest, CountsLevelsAsTheyAreEnteredAndLeft) {
  SymbolTable table;
  // A new table already answers 1 and enterLexLevel leads to 2, so the outermost level need not be
  // added first.
  EXPECT_EQ(table.getLexLevelNumber(), 1);
  table.enterLexLevel();
  EXPECT_EQ(table.getLexLevelNumber(), 2);
  table.enterLexLevel();
  EXPECT_EQ(table.getLexLevelNumber(), 3);
  table.leaveLexLevel();
  table.leaveLexLevel();
  EXPECT_EQ(table.getLexLevelNumber(), 1);
  table.leaveLexLevel();  // the outermost level goes too
  table.addLexLevel();
  EXPECT_EQ(table.getLexLevelNumber(), 1);
}

TEST(SymbolTableTest, FindsTheNewestDeclarationFirstAndResumesToOlderAndOuterOnes) {
  SymbolTable table;
  add(table, "WS-A", 1);
  table.enterLexLevel();
  add(table, "WS-A", 2);
  add(table, "WS-A", 3);
  // The full search crosses levels: 3 and 2 are in the inner level, newest first, then comes 1
  // from the outer. Level 0 stops after the inner two.
  EXPECT_EQ(allOf(table, "WS-A"), (Nodes{node(3), node(2), node(1)}));
  EXPECT_EQ(allInLevel(table, "WS-A", 0), (Nodes{node(3), node(2)}));
  EXPECT_EQ(allInLevel(table, "WS-A", 1), (Nodes{node(1)}));
  EXPECT_EQ(table.findSymbol("WS-B", 4, nullptr), nullptr);
}

TEST(SymbolTableTest, NamesAreExactByteStrings) {
  SymbolTable table;
  add(table, "Name", 1);
  add(table, "NAME", 2);
  // The length is given by hand because strlen would stop at the NUL after two bytes; the search
  // for "AB" below must not find this name.
  table.addSymbol("AB\0C", 4, node(3), 0);
  EXPECT_EQ(allOf(table, "Name"), (Nodes{node(1)}));
  EXPECT_EQ(allOf(table, "NAME"), (Nodes{node(2)}));
  EXPECT_EQ(allOf(table, "name"), Nodes{});
  EXPECT_EQ(allOf(table, "AB"), Nodes{});
  Symbol* withNul = table.findSymbol("AB\0C", 4, nullptr);
  ASSERT_NE(withNul, nullptr);
  EXPECT_EQ(withNul->getLength(), 4);
  EXPECT_EQ(std::memcmp(withNul->getName(), "AB\0C", 5), 0);
}

TEST(SymbolTableTest, LeavingALevelForgetsItsNames) {
  SymbolTable table;
  table.enterLexLevel();
  // Declared in level 1 while level 2 is open, so this name and the first SHARED must outlive the
  // first leave.
  add(table, "OUTER", 1, 1);
  add(table, "SHARED", 2, 1);
  add(table, "SHARED", 3);
  add(table, "INNER", 4);
  table.leaveLexLevel();
  EXPECT_EQ(allOf(table, "INNER"), Nodes{});
  EXPECT_EQ(allOf(table, "SHARED"), (Nodes{node(2)}));
  EXPECT_EQ(allOf(table, "OUTER"), (Nodes{node(1)}));
  table.leaveLexLevel();
  // No level is left now, yet both searches answer null instead of panicking, even for level 0.
  EXPECT_EQ(table.findSymbol("OUTER", 5, nullptr), nullptr);
  EXPECT_EQ(table.findSymbolInLevel("OUTER", 5, nullptr, 0), nullptr);
}

TEST(SymbolTableTest, LevelArgumentsCountOutwardFromZeroAndInwardFromOne) {
  SymbolTable table;
  table.enterLexLevel();
  table.enterLexLevel();  // levels 1, 2, 3
  const struct { int level; int number; } cases[] = {
      {0, 3}, {-1, 2}, {-2, 1}, {1, 1}, {2, 2}, {3, 3}};
  for (const auto& c : cases) {
    const std::string name = "L" + std::to_string(c.level);
    Symbol* s = add(table, name.c_str(), c.number, c.level);
    EXPECT_EQ(s->getLexLevelNumber(), c.number) << c.level;
    EXPECT_EQ(allInLevel(table, name.c_str(), c.number), (Nodes{node(c.number)})) << c.level;
    // With three levels, subtracting 3 names the same level from the inside: level 3 is 0, level 2
    // is -1 and level 1 is -2.
    EXPECT_EQ(allInLevel(table, name.c_str(), c.number - 3), (Nodes{node(c.number)})) << c.level;
  }
}

TEST(SymbolTableTest, AddingToATableWithoutLevelsMakesTheFirst) {
  SymbolTable table;
  EXPECT_EQ(table.findSymbol("X", 1, nullptr), nullptr);
  Symbol* s = add(table, "X", 1);
  EXPECT_EQ(s->getLexLevelNumber(), 1);
  EXPECT_EQ(table.getLexLevelNumber(), 1);
  EXPECT_EQ(table.getData(table.findSymbol("X", 1, nullptr)), node(1));
}

TEST(SymbolTableTest, DeletingASymbolKeepsTheRestOfItsChain) {
  SymbolTable table;
  Symbol* first = add(table, "DUP", 1);
  Symbol* second = add(table, "DUP", 2);
  Symbol* third = add(table, "DUP", 3);
  // The search order is 3, 2, 1, so this removes the middle link and 3 must be joined to 1.
  table.deleteSymbol(second);  // middle of the chain
  EXPECT_EQ(allOf(table, "DUP"), (Nodes{node(3), node(1)}));
  table.deleteSymbol(third);  // head of the chain
  EXPECT_EQ(allOf(table, "DUP"), (Nodes{node(1)}));
  table.deleteSymbol(first);
  EXPECT_EQ(allOf(table, "DUP"), Nodes{});
  table.deleteSymbol(nullptr);
}

TEST(SymbolTableTest, KeepsManyNamesApartInSharedBuckets) {
  // 3000 names in 512 buckets share chains.
  SymbolTable table;
  table.enterLexLevel();
  // Even numbers go to level 1 and odd ones to level 2; with about six names to a bucket on
  // average, each search must still return its own node only.
  for (int i = 0; i < 3000; ++i) add(table, ("NAME-" + std::to_string(i)).c_str(), i, i % 2 + 1);
  for (int i = 0; i < 3000; ++i) {
    const std::string name = "NAME-" + std::to_string(i);
    ASSERT_EQ(allOf(table, name.c_str()), (Nodes{node(i)})) << name;
  }
}

TEST(SymbolTableDeathTest, MisusedLevelsPanic) {
  EXPECT_DEATH(SymbolTable().leaveLexLevel(), panicMessage("Trying to leave lex level 0"));
  SymbolTable one;
  one.addLexLevel();
  // One level accepts 0 and 1, so the nearest wrong values are -1 and 2; with two levels the range
  // is -1 to 2, and 3 and -2 fall outside.
  for (int level : {-1, 2}) {
    EXPECT_DEATH(add(one, "X", 1, level), panicMessage("Trying to add Symbol at wrong lex level"));
  }
  SymbolTable two;
  two.enterLexLevel();
  for (int level : {3, -2}) {
    EXPECT_DEATH(two.findSymbolInLevel("X", 1, nullptr, level),
                 panicMessage("Trying to find Symbol in wrong lex level"));
  }
}
