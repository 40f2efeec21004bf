// Metadata of every syntax-tree class: numbers, names, bases and kinds,
// checked against a golden list taken from the language's class tables.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <type_traits>

#include "cobolmodule.h"

namespace {

struct GoldenClass {
  std::string name;
  std::string base;
};

// number -> name and base, from the golden file.
std::map<int, GoldenClass> readGolden() {
  std::ifstream in(CLASS_GOLDEN_PATH);
  std::map<int, GoldenClass> golden;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int number;
    GoldenClass c;
    if (fields >> number >> c.name >> c.base) golden[number] = c;
  }
  return golden;
}

// The numbers of a class and all its ancestors, from the golden bases.
std::set<int> goldenKinds(const std::map<int, GoldenClass>& golden, int number) {
  std::map<std::string, int> numberOf;
  for (const auto& [n, c] : golden) numberOf[c.name] = n;
  std::set<int> kinds;
  for (int n = number; n != 0;) {
    kinds.insert(n);
    const std::string& base = golden.at(n).base;
    n = numberOf.count(base) ? numberOf.at(base) : 0;
  }
  return kinds;
}

}  // namespace

TEST(NodeClasses, TableMatchesGoldenNumbersNamesAndBases) {
  std::map<int, GoldenClass> golden = readGolden();
  ASSERT_EQ(golden.size(), 377u);
  ASSERT_EQ(Cobol::classCount, 377);
  for (const auto& [number, expected] : golden) {
    const Cobol::ClassInfo& info = Cobol::classTable[number - 1];
    EXPECT_EQ(info.number, number);
    EXPECT_STREQ(info.name, expected.name.c_str()) << number;
    std::string base = info.baseNumber == 0 ? "SyntaxNode" : Cobol::classTable[info.baseNumber - 1].name;
    EXPECT_EQ(base, expected.base) << number;
  }
}

// Every class, built through its table entry, reports its own metadata, and
// isKindOf is true exactly for the class and its ancestors.
TEST(NodeClasses, EveryClassAnswersItsNumberNameAndKinds) {
  std::map<int, GoldenClass> golden = readGolden();
  for (const auto& [number, expected] : golden) {
    Cobol::CobolNode* node = Cobol::classTable[number - 1].create();
    EXPECT_EQ(node->getClassNumber(), number);
    EXPECT_STREQ(node->getClassName(), expected.name.c_str());
    std::set<int> kinds = goldenKinds(golden, number);
    for (int n = -1; n <= 378; ++n)
      EXPECT_EQ(node->isKindOf(n), kinds.count(n) == 1) << expected.name << " isKindOf(" << n << ")";
    Cobol::CobolNode::deleteTree(node);
  }
}

TEST(NodeClasses, KindsOfSampleClasses) {
  struct Sample {
    Cobol::CobolNode* node;
    std::set<int> kinds;
  };
  Sample samples[] = {
      {new Cobol::BinaryArithmeticOperation, {1, 6, 7, 9}},
      {new Cobol::UnaryLogicalOperation, {1, 6, 8, 16}},
      {new Cobol::ForwardReportIdentifier, {1, 21, 23}},
      {new Cobol::FigurativeZero, {1, 6, 38, 52, 60, 61}},
      {new Cobol::ForwardDataIdentifier, {1, 6, 38, 39, 40, 41}},
      {new Cobol::ProcedureSection, {1, 344, 346}},
      {new Cobol::SqlWheneverGoto, {1, 364, 373, 375, 377}},
  };
  for (Sample& s : samples) {
    for (int n : {-1, 0, 1, 6, 7, 8, 9, 14, 15, 16, 21, 23, 38, 39, 40, 41, 52, 60, 61, 188, 344, 346, 364, 373,
                  375, 377, 378})
      EXPECT_EQ(s.node->isKindOf(n), s.kinds.count(n) == 1) << s.node->getClassName() << " " << n;
    Cobol::CobolNode::deleteTree(s.node);
  }
}

TEST(NodeClasses, CobolNodeNumberIsOneAndOnlyItsOwnKind) {
  // CobolNode is abstract in use but concrete in code: its table entry
  // builds one for the metadata checks.
  Cobol::CobolNode* node = Cobol::classTable[0].create();
  EXPECT_STREQ(node->getClassName(), "Cobol::CobolNode");
  EXPECT_TRUE(node->isKindOf(1));
  for (int n : {0, -1, 2, 6, 378}) EXPECT_FALSE(node->isKindOf(n));
  Cobol::CobolNode::deleteTree(node);
}

TEST(NodeClasses, ClassNumberConstantsMatchTheVirtualNumbers) {
  Cobol::ProcedureDivision division;
  Cobol::NextSentenceStatement nextSentence;
  EXPECT_EQ(division.getClassNumber(), Cobol::ProcedureDivision::classNumber);
  EXPECT_EQ(nextSentence.getClassNumber(), Cobol::NextSentenceStatement::classNumber);
  // The procedure division structure is declared before the statements
  // 283-342 but keeps its own numbers.
  static_assert(Cobol::ProcedureDivision::classNumber == 348);
  static_assert(Cobol::NextSentenceStatement::classNumber == 283);
}

TEST(NodeClasses, VersionIsCobolAndAFourteenDigitStamp) {
  std::string version = Cobol::version;
  ASSERT_EQ(version.size(), 20u);
  EXPECT_EQ(version.substr(0, 6), "cobol ");
  EXPECT_EQ(version.find_first_not_of("0123456789", 6), std::string::npos) << version;
}

// A copy would duplicate the tree links; nodes can be neither copied nor moved.
static_assert(!std::is_copy_constructible_v<Cobol::CobolNode>);
static_assert(!std::is_copy_assignable_v<Cobol::Name>);
static_assert(!std::is_copy_constructible_v<Cobol::DataRecord>);
static_assert(!std::is_move_constructible_v<Cobol::DataRecord>);
static_assert(!std::is_move_assignable_v<Cobol::ProgramDefinition>);
