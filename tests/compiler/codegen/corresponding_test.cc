// CORRESPONDING pairing: which items pair, in which order, and the code
// slots each pair gets.

#include "corresponding.h"

#include "codegen_fixture.h"

namespace {

// Builds small COBOL programs in memory and checks which same-named items of two groups are
// paired, and what code each pair yields. pairsOf() resolves both group names, runs
// correspondingPairs() and joins the C names into one string, so one comparison covers membership,
// direction and order. The number that ends a C name is the item's place in the declaration list,
// which tells items of the same name apart. header() has to run first, because later questions
// rely on the layout it makes. The last two tests call corr() and search the printed statements
// instead.
class CorrespondingTest : public CodegenTest {
 protected:
  Cobol::DataLevel* group(Cobol::ProgramDefinition* unit, const char* name) {
    return static_cast<Cobol::DataLevel*>(find(unit, name));
  }

  // The pairs as "receiving<-sending" names with their parents.
  std::string pairsOf(Cobol::ProgramDefinition* unit, const char* receiving, const char* sending) {
    std::string text;
    for (const CorrespondingPair& pair : correspondingPairs(group(unit, receiving), group(unit, sending))) {
      if (!text.empty()) text += ' ';
      text += pair.receiving->getCName();
      text += "<-";
      text += pair.sending->getCName();
    }
    return text;
  }
};

TEST_F(CorrespondingTest, PairsFollowTheSendingOrderAndSkipTablesFillerAndRedefines) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "IN"},
                        {5, "C", Kind::alphanumeric, 1},
                        {5, nullptr, Kind::alphanumeric, 1},  // FILLER
                        {5, "A", Kind::alphanumeric, 1},
                        {5, "T", Kind::alphanumeric, 1, 3},  // OCCURS
                        {5, "R", Kind::alphanumeric, 1, 0, "A"},
                        {5, "B", Kind::alphanumeric, 1},
                        {5, "ONLY-IN", Kind::alphanumeric, 1},
                        {1, "OUT"},
                        {5, "A", Kind::numeric, 1},
                        {5, nullptr, Kind::alphanumeric, 1},
                        {5, "T", Kind::alphanumeric, 1},
                        {5, "R", Kind::alphanumeric, 1},
                        {5, "B", Kind::alphanumeric, 1, 2},  // first B is a table
                        {5, "B", Kind::alphanumeric, 1},     // so no partner for B
                        {5, "C", Kind::alphanumeric, 1}});
  header(unit);
  // FILLER takes a number too, so the sending C is 2 and A is 4, and OUT's own items run from A at
  // 10 to C at 16. C leads although OUT declares it last, because IN declares it first.
  EXPECT_EQ(pairsOf(unit, "OUT", "IN"), "_C_v_16<-_C_v_2 _A_v_10<-_A_v_4");
}

TEST_F(CorrespondingTest, SameNamedGroupsAreSearchedLevelByLevel) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "IN"},
                        {5, "G"},
                        {10, "X", Kind::alphanumeric, 1},
                        {10, "H"},
                        {15, "Y", Kind::alphanumeric, 1},
                        {5, "E"},
                        {10, "Z", Kind::alphanumeric, 1},
                        {1, "OUT"},
                        {5, "E", Kind::alphanumeric, 4},  // group to elementary: one pair
                        {5, "G"},
                        {10, "H"},
                        {15, "Y", Kind::alphanumeric, 1},
                        {10, "X", Kind::alphanumeric, 1}});
  header(unit);
  // IN is walked depth first: X (3), then Y (5) inside H, then E (6), although OUT puts H before X
  // and E before G. E is elementary on the receiving side, so the pairing stops there and Z gets
  // no partner.
  EXPECT_EQ(pairsOf(unit, "OUT", "IN"), "_X_v_13<-_X_v_3 _Y_v_12<-_Y_v_5 _E_v_9<-_E_v_6");
  // A group without subordinate items pairs nothing.
  EXPECT_EQ(pairsOf(unit, "OUT", "X"), "");
}

TEST_F(CorrespondingTest, EachPairGetsItsStatementAndTheErrorGathering) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "IN"},
                        {5, "A", Kind::numeric, 1},
                        {5, "G"},
                        {10, "B", Kind::numeric, 1},
                        {1, "OUT"},
                        {5, "A", Kind::numeric, 1},
                        {5, "G"},
                        {10, "B", Kind::numeric, 1}});
  header(unit);
  CapturedOutput errors;
  const std::string code =
      printedAndFreed(corr(group(unit, "OUT"), nullptr, group(unit, "IN"), nullptr, '+', "err", 1));
  EXPECT_EQ(errors.text(), "");
  EXPECT_EQ(unimplementedCount, 0);
  // The search resumes one character after each hit, so n is the number of places where the text
  // starts.
  auto count = [&code](const std::string& part) {
    int n = 0;
    for (size_t at = code.find(part); at != std::string::npos; at = code.find(part, at + 1)) ++n;
    return n;
  };
  // Two decimal stores that keep a receiving item too small for its sum,
  // each followed by the gathering, and one more after the group.
  EXPECT_EQ(count("cblException = 0;"), 2) << code;
  EXPECT_EQ(count(", 1);"), 2) << code;
  EXPECT_EQ(count("errorOccurred |= cblException;"), 3) << code;
  // find() gives the first occurrence, so this holds only if the pair at the upper level is
  // written before the pair inside G.
  EXPECT_LT(code.find("_A_v_"), code.find("_B_v_")) << code;
}

// MOVE takes a pair with one elementary item whatever its category; ADD
// and SUBTRACT only pairs of two numeric elementary items.
TEST_F(CorrespondingTest, ArithmeticTakesOnlyNumericElementaryPairs) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "IN"},
                        {5, "A", Kind::numeric, 1},
                        {5, "B", Kind::alphanumeric, 1},
                        {5, "C", Kind::numeric, 1},
                        {5, "E"},
                        {10, "E1", Kind::numeric, 1},
                        {1, "OUT"},
                        {5, "A", Kind::numeric, 1},
                        {5, "B", Kind::numeric, 1},
                        {5, "C", Kind::alphanumeric, 1},
                        {5, "E", Kind::numeric, 1}});
  header(unit);
  CapturedOutput errors;
  const std::string add =
      printedAndFreed(corr(group(unit, "OUT"), nullptr, group(unit, "IN"), nullptr, '+', nullptr, 0));
  // Same operands, other operator: a name present here and absent from the ADD text is due to the
  // category rule alone.
  const std::string move =
      printedAndFreed(corr(group(unit, "OUT"), nullptr, group(unit, "IN"), nullptr, '=', nullptr, 0));
  EXPECT_EQ(errors.text(), "");
  for (const char* name : {"_A_v_", "_B_v_", "_C_v_", "_E_v_"}) {
    EXPECT_NE(move.find(name), std::string::npos) << name << "\n" << move;
  }
  EXPECT_NE(add.find("_A_v_"), std::string::npos) << add;
  // B has an alphanumeric sender, C an alphanumeric receiver and E a group as sender, so each
  // breaks the rule in a different way. E1 has the C name prefix _E1_v_ and can't be mistaken for
  // E.
  for (const char* name : {"_B_v_", "_C_v_", "_E_v_"}) {
    EXPECT_EQ(add.find(name), std::string::npos) << name << "\n" << add;
  }
}

}  // namespace
