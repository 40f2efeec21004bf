// The reserved-word, function-name and exception-name tables and their
// lookups.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "panic_report.h"
#include "reservedwords.h"
#include "settings.h"

namespace {

const int hp3000WithoutPlugIn = 0;  // -3 when the HP-3000 plug-in is missing

std::vector<std::string> wordsOf(const reservedWordDefinition* table) {
  std::vector<std::string> words;
  for (int row = 0; table[row].word[0] != 'z'; ++row) words.push_back(table[row].word);
  return words;
}

std::vector<std::string> wordsOf(const char* const* table) {
  std::vector<std::string> words;
  for (int row = 0; table[row][0] != 'z'; ++row) words.push_back(table[row]);
  return words;
}

// ---- The tables ------------------------------------------------------------

struct TableShape {
  const char* name;
  std::vector<std::string> words;
  size_t count;
  const char* first;
  const char* last;
};

TEST(NameTables, HaveTheirSizeAndStrictByteOrder) {
  const TableShape tables[] = {
      {"reservedWords", wordsOf(reservedWords), 433, "ABSENT", "ZEROS"},
      {"functionNames", wordsOf(functionNames), 75, "ABS", "YEAR-TO-YYYY"},
      {"exceptionNames", wordsOf(exceptionNames), 119, "EC-ALL", "EC-VALIDATE-RELATION"},
  };
  for (const TableShape& table : tables) {
    SCOPED_TRACE(table.name);
    ASSERT_EQ(table.words.size(), table.count);
    EXPECT_EQ(table.words.front(), table.first);
    EXPECT_EQ(table.words.back(), table.last);
    for (size_t i = 1; i < table.words.size(); ++i) {
      EXPECT_LT(std::strcmp(table.words[i - 1].c_str(), table.words[i].c_str()), 0)
          << table.words[i - 1] << " before " << table.words[i];
    }
  }
  EXPECT_STREQ(functionNames[75], "z");
  EXPECT_STREQ(exceptionNames[119], "z");
  const reservedWordDefinition& sentinel = reservedWords[433];
  EXPECT_STREQ(sentinel.word, "z");
  EXPECT_EQ(sentinel.isVerb, 0);
  EXPECT_EQ(sentinel.mask, 0);
}

TEST(NameTables, ReservedWordsHaveTheirMasksAndVerbFlags) {
  std::map<int, int> rowsPerMask;
  std::map<int, int> verbsPerMask;
  std::vector<std::string> narrowVerbs;
  for (int row = 0; row < 433; ++row) {
    const reservedWordDefinition& r = reservedWords[row];
    ASSERT_TRUE(r.isVerb == 0 || r.isVerb == 1) << r.word;
    ++rowsPerMask[r.mask];
    if (r.isVerb == 1) {
      ++verbsPerMask[r.mask];
      if (r.mask != -1) narrowVerbs.push_back(r.word);
    }
  }
  const std::map<int, int> expectedRows{{-1, 354}, {2, 59}, {3, 1}, {4, 17}, {5, 1}, {6, 1}};
  const std::map<int, int> expectedVerbs{{-1, 53}, {2, 3}, {4, 1}, {6, 1}};
  EXPECT_EQ(rowsPerMask, expectedRows);
  EXPECT_EQ(verbsPerMask, expectedVerbs);
  EXPECT_EQ(narrowVerbs, (std::vector<std::string>{"ALLOW", "EXAMINE", "FREE", "RESET", "UNLOCK"}));
}

// ---- Reserved words by dialect -----------------------------------------------

struct DialectCase {
  const char* word;
  int mask;  // the word's row mask
  bool inStandard;
  bool inHp3000;
  bool in2002;
};

// A word of each mask class, with where the dialect makes it reserved.
const DialectCase dialectCases[] = {
    {"ACCEPT", -1, true, true, true},    {"ZERO", -1, true, true, true},
    {"ZEROES", -1, true, true, true},    {"ZEROS", -1, true, true, true},
    {"CLASS-ID", 2, false, false, true}, {"METHOD", 2, false, false, true},
    {"ABSENT", 2, false, false, true},   {"TALLY", 4, false, true, false},
    {"CURRENT-DATE", 4, false, true, false}, {"FREE", 6, false, true, true},
    {"LABEL", 5, true, true, false},     {"SCREEN", 3, true, false, true},
};

TEST(CheckReservedWord, ReservesAWordOnlyInTheDialectsOfItsMask) {
  for (const DialectCase& c : dialectCases) {
    SCOPED_TRACE(c.word);
    const reservedWordDefinition* row = checkReservedWord(c.word, dialectStandard);
    EXPECT_EQ(row != nullptr, c.inStandard);
    EXPECT_EQ(checkReservedWord(c.word, dialectHp3000) != nullptr, c.inHp3000);
    // Nothing selects this dialect; it shows that the mask, not the word, decides.
    EXPECT_EQ(checkReservedWord(c.word, dialect2002) != nullptr, c.in2002);
    EXPECT_EQ(checkReservedWord(c.word, hp3000WithoutPlugIn), nullptr);

    const reservedWordDefinition* anyDialect = checkReservedWord(c.word, -1);
    ASSERT_NE(anyDialect, nullptr);
    EXPECT_STREQ(anyDialect->word, c.word);
    EXPECT_EQ(anyDialect->mask, c.mask);
  }
}

TEST(CheckReservedWord, FindsEveryRowByItsText) {
  for (int row = 0; row < 433; ++row) {
    // A copy, so that the search compares texts and not pointers.
    const std::string word = reservedWords[row].word;
    EXPECT_EQ(checkReservedWord(word.c_str(), -1), &reservedWords[row]) << word;
  }
}

TEST(CheckReservedWord, DoesNotFindWordsOutsideTheTable) {
  const char* const notReserved[] = {
      // Lower and mixed case never match; the lexer upper-cases words.
      "accept", "Accept", "zero",
      // The sentinel, and texts around the first and last rows.
      "z", "", "A", "ABSEN", "ACCEPTS", "ZEROSS", "ZZZ",
      // Words that some phrases test but that the table leaves out.
      "ATTRIBUTE", "CENTER", "EXPANDS", "FOREVER", "IGNORING", "LOCAL", "MINUS", "MULTIPLE",
      "NULLS", "NUMBERS", "ONLY", "RECURSIVE", "RELATION", "ROW", "SECONDS", "STATEMENT",
      "SYMBOL", "TIMEOUT"};
  for (const char* word : notReserved) {
    EXPECT_EQ(checkReservedWord(word, -1), nullptr) << word;
  }
}

struct VerbCase {
  const char* word;
  int dialectMask;
  int isVerb;
};

TEST(CheckReservedWord, MarksTheWordsThatBeginAStatement) {
  const VerbCase cases[] = {
      {"ACCEPT", dialectStandard, 1},  {"CONTROL", dialectStandard, 1},
      {"ON", dialectStandard, 1},      {"NEXT", dialectStandard, 1},
      {"LOCK", dialectStandard, 1},    {"RUN", dialectStandard, 1},
      {"WRITE", dialectStandard, 1},   {"EXAMINE", dialectHp3000, 1},
      {"FREE", dialectHp3000, 1},      {"ACCESS", dialectStandard, 0},
      {"END-IF", dialectStandard, 0},  {"TALLY", dialectHp3000, 0},
      {"LABEL", dialectHp3000, 0},     {"SCREEN", dialectStandard, 0},
  };
  for (const VerbCase& c : cases) {
    const reservedWordDefinition* row = checkReservedWord(c.word, c.dialectMask);
    ASSERT_NE(row, nullptr) << c.word;
    EXPECT_EQ(row->isVerb, c.isVerb) << c.word;
  }
  // A verb of another dialect is not even reserved.
  for (const char* word : {"ALLOW", "RESET", "UNLOCK", "EXAMINE", "FREE"}) {
    EXPECT_EQ(checkReservedWord(word, dialectStandard), nullptr) << word;
  }
}

// ---- Function and exception names --------------------------------------------

struct NameCase {
  const char* word;
  bool found;
};

struct NameLookup {
  const char* name;
  const char* (*check)(const char*);
  const char* const* table;
  std::vector<NameCase> cases;
};

TEST(CheckNames, FindNamesOfTheirOwnTableOnly) {
  const NameLookup lookups[] = {
      {"checkFunctionName",
       checkFunctionName,
       functionNames,
       {{"E", true},
        {"PI", true},
        {"ABS", true},
        {"YEAR-TO-YYYY", true},
        {"CURRENT-DATE", true},
        {"ABSOLUTE", false},
        {"AB", false},
        {"pi", false},
        {"EC-ALL", false},
        {"ZZZ", false},
        {"z", false},
        {"", false}}},
      {"checkExceptionName",
       checkExceptionName,
       exceptionNames,
       {{"EC-ALL", true},
        {"EC-I-O", true},
        {"EC-VALIDATE-RELATION", true},
        {"EC-NONE", false},
        {"EC", false},
        {"ec-all", false},
        {"EC-VALIDATE-RELATIONS", false},
        {"ABS", false},
        {"z", false}}},
  };
  for (const NameLookup& lookup : lookups) {
    SCOPED_TRACE(lookup.name);
    for (const NameCase& c : lookup.cases) {
      // The lookup hands back the caller's own text, not the table's.
      const std::string word = c.word;
      EXPECT_EQ(lookup.check(word.c_str()), c.found ? word.c_str() : nullptr) << word;
    }
    for (const std::string& word : wordsOf(lookup.table)) {
      EXPECT_EQ(lookup.check(word.c_str()), word.c_str()) << word;
    }
  }
}

// ---- Order check -------------------------------------------------------------

TEST(LastRowBeforeSentinel, IsTheIndexOfTheLastWord) {
  const reservedWordDefinition rows[] = {{"ADD", 1, -1}, {"ZERO", 0, -1}, {"z", 0, 0}};
  const char* const names[] = {"A", "B", "C", "z"};
  const char* const empty[] = {"z"};
  EXPECT_EQ(lastRowBeforeSentinel(rows), 1);
  EXPECT_EQ(lastRowBeforeSentinel(names), 2);
  EXPECT_EQ(lastRowBeforeSentinel(empty), -1);
  EXPECT_EQ(lastRowBeforeSentinel(reservedWords), 432);
  EXPECT_EQ(lastRowBeforeSentinel(functionNames), 74);
  EXPECT_EQ(lastRowBeforeSentinel(exceptionNames), 118);
}

TEST(LastRowBeforeSentinelDeathTest, PanicsAtTheFirstRowOutOfOrder) {
  const reservedWordDefinition swapped[] = {
      {"ACCEPT", 1, -1}, {"ADD", 1, -1}, {"ACCESS", 0, -1}, {"ALTER", 1, -1}, {"z", 0, 0}};
  const char* const repeated[] = {"ABS", "ACOS", "ACOS", "ASIN", "z"};
  // Byte order: "EC-I-O" sorts before "EC-IMP" because '-' is below 'M'.
  const char* const byteOrder[] = {"EC-IMP", "EC-I-O", "z"};
  EXPECT_DEATH(lastRowBeforeSentinel(swapped),
               panicMessage("Keyword table inconsistent at ACCESS\n"));
  EXPECT_DEATH(lastRowBeforeSentinel(repeated),
               panicMessage("Keyword table inconsistent at ACOS\n"));
  EXPECT_DEATH(lastRowBeforeSentinel(byteOrder),
               panicMessage("Keyword table inconsistent at EC-I-O\n"));
}

}  // namespace
