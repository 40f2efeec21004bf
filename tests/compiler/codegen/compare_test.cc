// Comparisons and conditions: the form each pair of operands gets, and
// generated conditions compiled with g++ -Wall -Werror and run.

#include "cgenarithmetic.h"
#include "cgencompare.h"
#include "condition_fixture.h"
#include "fieldtypes.h"

namespace {

// Builds operand nodes on the items of the fixture's program, has the generator turn them into C++
// conditions, and checks the outcome in two ways. The text tests match the printed code with
// expected strings, built around nameOf and contentOf so that they do not depend on where an item
// is stored. The last test puts such comparisons into a program that is compiled and run on known
// values. Nodes in the trees list are deleted as roots at tear-down, so a node that gains a parent
// has to leave that list first.
class CompareTest : public ConditionTest {
 protected:
  // Printing frees the clip, not the operand nodes, so the same node can be compared again, as the
  // ALL test does with its literal.
  std::string compare(Cobol::CobolNode* left, Cobol::CobolNode* right, const char* op) {
    return text(genCompare(Descriptor(left, nullptr, nullptr, 0), Descriptor(right, nullptr, nullptr, 0), op));
  }
  std::string compare(const char* left, Cobol::CobolNode* right, const char* op) {
    return compare(referenceTo(unit, left), right, op);
  }

  // The new node becomes the root that tear-down deletes, and both operands hang below it.
  Cobol::BinaryOperation* operation(const char* op, Cobol::Expression* left, Cobol::Expression* right) {
    auto* node = keep(new Cobol::BinaryOperation);
    node->setOp(op);
    // An operand still listed as a root would be deleted a second time through its parent.
    // Operands made by reference were not listed, and for them the erase removes nothing.
    trees.erase(std::remove(trees.begin(), trees.end(), left), trees.end());
    trees.erase(std::remove(trees.begin(), trees.end(), right), trees.end());
    node->setLeft(left);
    node->setRight(right);
    return node;
  }
};

TEST_F(CompareTest, EachPairOfOperandsTakesItsCheapestForm) {
  const std::string x3 = nameOf("X3"), x5 = nameOf("X5"), d3 = nameOf("D3");
  // Three characters against three allow a plain memcmp. The two-character "AB" further down needs
  // the compare call, which gets both lengths.
  EXPECT_EQ(compare("X3", literal<Cobol::AlphanumericLiteral>("ABC"), "="),
            "memcmp (" + x3 + ", \"ABC\", 3) == 0");
  // The third argument of each operand tells whether it repeats: 0 for the item, 1 for the single
  // space that stands for all five.
  EXPECT_EQ(compare("X5", node<Cobol::FigurativeSpace>(), "="),
            "compare (" + x5 + ", 5, 0, \" \", 1, 1) == 0");
  EXPECT_EQ(compare("X3", literal<Cobol::AlphanumericLiteral>("AB"), "<"),
            "compare (" + x3 + ", 3, \"AB\", 2) < 0");
  EXPECT_EQ(compare("X1", node<Cobol::FigurativeSpace>(), "<>"), contentOf("X1") + " != ' '");
  // A PIC X less than a PIC 9: the two characters as unsigned chars.
  EXPECT_EQ(compare("X1", referenceTo(unit, "D1"), "<"),
            "(unsigned char)" + contentOf("X1") + " < (unsigned char)" + contentOf("D1"));
  // The literal is padded to the item's three digits, 42 becoming "042", so that equal values have
  // equal bytes.
  EXPECT_EQ(compare("D3", literal<Cobol::NumericLiteral>("42"), "="),
            "memcmp (" + d3 + ", \"042\", 3) == 0");
  EXPECT_EQ(compare("D1", literal<Cobol::NumericLiteral>("5"), "="), contentOf("D1") + " == '5'");
  // Unsigned digits against a literal: bytes order them as values.
  EXPECT_EQ(compare("D3", literal<Cobol::NumericLiteral>("42"), "<"),
            "memcmp (" + d3 + ", \"042\", 3) < 0");
  // The item stays first in memcmp although it is the right operand, so the operator is mirrored:
  // 42 < D3 is tested as D3 > 42.
  EXPECT_EQ(compare(literal<Cobol::NumericLiteral>("42"), referenceTo(unit, "D3"), "<"),
            "memcmp (" + d3 + ", \"042\", 3) > 0");
  // C3 has three digits, so 100 fits its picture and the stored value is compared directly.
  EXPECT_EQ(compare("C3", literal<Cobol::NumericLiteral>("100"), ">"), contentOf("C3") + " > 100");
  // A literal beyond the picture: the stored value, a whole number.
  EXPECT_EQ(compare("C3", literal<Cobol::NumericLiteral>("1000"), ">"), "(long long)" + contentOf("C3") + " > 1000");
  // C32 has two decimals and stores its value times 100, so the literal 1 is scaled to 100 instead
  // of the item being divided.
  EXPECT_EQ(compare("C32", literal<Cobol::NumericLiteral>("1"), "="), contentOf("C32") + " == 100");
  EXPECT_EQ(compare("IX", literal<Cobol::NumericLiteral>("3"), "<"), contentOf("IX") + " < 3");
  EXPECT_EQ(compare("B", referenceTo(unit, "B"), ">="), contentOf("B") + " >= " + contentOf("B"));
  // Signed against unsigned: values, not C++'s unsigned conversion.
  EXPECT_EQ(compare("BL", referenceTo(unit, "UL"), "<"),
            "(long long)" + contentOf("BL") + " < (long long)" + contentOf("UL"));
  // Without the cast, -1 would convert to 4294967295 in a 32-bit unsigned comparison, and the test
  // would fail for an item holding 5.
  EXPECT_EQ(compare("UL", literal<Cobol::NumericLiteral>("-1"), ">"), "(long long)" + contentOf("UL") + " > -1");
  // Groups compare as byte strings of their sending lengths.
  EXPECT_EQ(compare(node<Cobol::ConditionCodeIdentifier>(), node<Cobol::FigurativeZero>(), "<>"),
            "CCODE () != 0");
  // The group's length is the sum of its parts, 2 for GA and 2 for GN.
  EXPECT_EQ(compare("G", referenceTo(unit, "X5"), "="),
            "compare (" + nameOf("G") + ", 4, " + x5 + ", 5) == 0");
  EXPECT_EQ(unimplementedCount, 0);
}

// The digits come through comparedDigits, which keeps a fill of
// HIGH-VALUES, LOW-VALUES or spaces instead of reading it as zero.
TEST_F(CompareTest, SignedDisplayAgainstTextIsEditedIntoDigitsFirst) {
  // The result holds a declaration and a call ahead of the comparison itself, so the parts are
  // looked for one by one.
  const std::string code = compare("SD", referenceTo(unit, "X5"), "=");
  EXPECT_TRUE(contains(code, "CobZchar _tmp_v_0[4];")) << code;
  EXPECT_TRUE(contains(code, "comparedDigits (_tmp_v_0, 0x4000000, " + nameOf("SD") + ", 0x4000002);"))
      << code;
  EXPECT_TRUE(contains(code, "compare (_tmp_v_0, 4, " + nameOf("X5") + ", 5) == 0;")) << code;
}

// An ALL literal repeats over the item's own size, which a separate sign
// makes one character longer than its digits.
TEST_F(CompareTest, AnAllLiteralRepeatsOverTheSignedItemsSize) {
  // The literal is the left operand here and stays there: the repeat mark 1 goes with it, and the
  // operator is not mirrored.
  Cobol::All* ones = all(literal<Cobol::AlphanumericLiteral>("1"));
  std::string code = compare(ones, referenceTo(unit, "SD"), "<");
  EXPECT_TRUE(contains(code, "compare (\"1\", 1, 1, _tmp_v_0, 4, 0) < 0;")) << code;
  // Changes only this test's program, since SetUp builds a new one each time. The sign's own
  // character raises the buffer from 4 to 5.
  info(unit, "SD")->flags |= cobSignSeparate;
  code = compare("SD", ones, "=");
  EXPECT_TRUE(contains(code, "CobZchar _tmp_v_0[5];")) << code;
  EXPECT_TRUE(contains(code, "compare (_tmp_v_0, 5, 0, \"1\", 1, 1) == 0;")) << code;
}

TEST_F(CompareTest, ConditionsJoinAndNegateTheirTests) {
  // The fixture adds GN-LOW without values. This test gives it the range 1 to 5 and the single
  // value 9.
  auto* low = static_cast<Cobol::ConditionName*>(find(unit, "GN-LOW"));
  auto* one = new Cobol::LiteralRange;
  one->setFrom(DescriptorTest::number(1));
  one->setTo(DescriptorTest::number(5));
  low->addValues(one);
  // With no upper end set, the range becomes one equality test instead of a pair of bounds.
  auto* nine = new Cobol::LiteralRange;
  nine->setFrom(DescriptorTest::number(9));
  low->addValues(nine);
  auto* lowTest = keep(new Cobol::ConditionNameIdentifier);
  lowTest->ref = low;
  const std::string gn = "memcmp (" + nameOf("GN") + ", ";
  EXPECT_EQ(text(condition(lowTest)),
            "(" + gn + "\"01\", 2) >= 0 && " + gn + "\"05\", 2) <= 0) || " + gn + "\"09\", 2) == 0");

  // The negation goes into the operator, NOT POSITIVE giving <= 0. The class test below is a
  // function call and gets a leading ! instead.
  auto* sign = keep(new Cobol::SignCondition);
  sign->setOperand(reference(unit, "B"));
  sign->classId = "POSITIVE";
  sign->negate = 1;
  EXPECT_EQ(text(condition(sign)), contentOf("B") + " <= 0");

  auto* test = keep(new Cobol::ClassCondition);
  test->setOperand(reference(unit, "X5"));
  test->classId = "ALPHABETIC-UPPER";
  test->negate = 1;
  EXPECT_EQ(text(condition(test)),
            "!testClass (" + nameOf("X5") + ", 5, cobolClassAlphabeticUpper)");

  auto* both = operation("AND", operation("=", reference(unit, "X1"), node<Cobol::FigurativeSpace>()),
                         operation(">", reference(unit, "IX"), DescriptorTest::number(2)));
  auto* notBoth = keep(new Cobol::UnaryOperation);
  // Same step as in operation: the AND node passes to the NOT node and may no longer be a root.
  trees.erase(std::remove(trees.begin(), trees.end(), both), trees.end());
  notBoth->setOp("NOT");
  notBoth->setOperand(both);
  // The parentheses are needed because ! binds tighter than && in C++ and would otherwise negate
  // only the first test.
  EXPECT_EQ(text(condition(notBoth)),
            "!(" + contentOf("X1") + " == ' ' && " + contentOf("IX") + " > 2)");
  EXPECT_EQ(unimplementedCount, 0);
}

TEST_F(CompareTest, SwitchStatusTestsTheRuntimeSwitch) {
  // Only the switch has a name, so the code for a status has to find its variable through the
  // switch: SWITCH-3 gives switch_3, negated for the off status.
  auto* switchName = keep(new Cobol::SwitchName);
  switchName->setName("SWITCH-3");
  auto* on = switchName->setOnStatus(new Cobol::SwitchStatus);
  auto* off = switchName->setOffStatus(new Cobol::SwitchStatus);
  auto* onTest = keep(new Cobol::SwitchStatusIdentifier);
  onTest->ref = on;
  auto* offTest = keep(new Cobol::SwitchStatusIdentifier);
  offTest->ref = off;
  EXPECT_EQ(text(condition(onTest)), "switch_3");
  EXPECT_EQ(text(condition(offTest)), "!switch_3");
}

TEST_F(CompareTest, ArithmeticExpressionsAreDecimalValues) {
  // C++ has no power operator, so ** becomes a call. The second argument of SIDI follows the facts
  // the fixture sets, so changing A's digits or decimals there changes this text.
  auto* power = operation("**", reference(unit, "A"), DescriptorTest::number(2));
  EXPECT_EQ(text(condition(power)), "power (SIDI (&" + contentOf("A") + ", 0x6010002), SIDI (2))");
  auto* plus = keep(new Cobol::UnaryOperation);
  plus->setOp("+");
  plus->setOperand(reference(unit, "D3"));
  auto* minus = keep(new Cobol::UnaryOperation);
  minus->setOp("-");
  minus->setOperand(reference(unit, "D3"));
  // A unary plus leaves no trace in the code, while a minus is written in front of the converted
  // value.
  EXPECT_EQ(text(condition(plus)), "SIDI (" + nameOf("D3") + ", 0x3000000)");
  EXPECT_EQ(text(condition(minus)), "-SIDI (" + nameOf("D3") + ", 0x3000000)");
  auto* sum = operation("+", reference(unit, "D3"), DescriptorTest::number(1));
  EXPECT_EQ(text(condition(sum)), "SIDI (" + nameOf("D3") + ", 0x3000000) + SIDI (1)");
}

// Every comparison form and condition compiled without warnings and run
// on known values: each condition must be true.
TEST_F(CompareTest, GeneratedConditionsCompileAndHold) {
  // One comparison that has to be true for the values stored by setup.
  struct Case {
    Cobol::CobolNode* left;
    Cobol::CobolNode* right;
    const char* op;
  };
  // The value is pasted in as C++ argument text, so "\"ABC\", 3" supplies two arguments and "7"
  // one.
  auto move = [&](const char* item, const char* value) {
    auto* call = new CCallStatement("move0");
    Descriptor(referenceTo(unit, item), nullptr, nullptr, 0).dataPointer(call);
    call->addArgument(new TextClip(value));
    return text(call) + "\n";
  };
  std::string setup;
  setup += move("X3", "\"ABC\", 3");
  setup += "memcpy (" + nameOf("X5") + ", \"     \", 5);\n";
  setup += contentOf("X1") + " = 'Q';\n";
  setup += contentOf("D1") + " = '5';\n";
  setup += "memcpy (" + nameOf("D3") + ", \"042\", 3);\n";
  setup += contentOf("BL") + " = -1;\n";
  setup += contentOf("UL") + " = 5;\n";
  setup += contentOf("C3") + " = 100;\n";
  // B has two decimals, so the stored -250 is the -2.5 that its case compares with.
  setup += contentOf("B") + " = -250;\n";
  setup += contentOf("IX") + " = 3;\n";
  setup += move("SD", "7");
  // G and BD get no value in setup and keep the zero bytes of static storage: G therefore differs
  // from the spaces in X5, and BD is greater than the -1 in BL.
  const Case cases[] = {
      {referenceTo(unit, "X3"), literal<Cobol::AlphanumericLiteral>("ABC"), "="},
      {referenceTo(unit, "X5"), node<Cobol::FigurativeSpace>(), "="},
      {referenceTo(unit, "X3"), literal<Cobol::AlphanumericLiteral>("ABD"), "<"},
      {referenceTo(unit, "X1"), referenceTo(unit, "D1"), ">"},
      {referenceTo(unit, "X1"), literal<Cobol::AlphanumericLiteral>("Q"), "="},
      {referenceTo(unit, "D3"), literal<Cobol::NumericLiteral>("42"), "="},
      {referenceTo(unit, "D3"), literal<Cobol::NumericLiteral>("43"), "<"},
      {referenceTo(unit, "D1"), literal<Cobol::NumericLiteral>("5"), "="},
      {referenceTo(unit, "BL"), referenceTo(unit, "UL"), "<"},
      {referenceTo(unit, "UL"), literal<Cobol::NumericLiteral>("-1"), ">"},
      {referenceTo(unit, "C3"), literal<Cobol::NumericLiteral>("100"), "="},
      {referenceTo(unit, "C3"), literal<Cobol::NumericLiteral>("1000"), "<"},
      {referenceTo(unit, "B"), literal<Cobol::NumericLiteral>("-2.5"), "="},
      {referenceTo(unit, "IX"), literal<Cobol::NumericLiteral>("3"), "="},
      {referenceTo(unit, "SD"), referenceTo(unit, "X5"), ">"},
      {referenceTo(unit, "D3"), referenceTo(unit, "X3"), "<"},
      {referenceTo(unit, "G"), referenceTo(unit, "X5"), "<>"},
      {referenceTo(unit, "BD"), referenceTo(unit, "BL"), ">"},
      {node<Cobol::ConditionCodeIdentifier>(), node<Cobol::FigurativeZero>(), "="},
  };
  std::string checks;
  int number = 0;
  for (const Case& c : cases) {
    // Numbers start at 1 and follow the order of the table, so a printed "case 4" is the fourth
    // entry, X1 against D1.
    ++number;
    checks += "if (!(" + compare(c.left, c.right, c.op) + ")) { printf (\"case " +
              std::to_string(number) + "\\n\"); ++failures; }\n";
  }
  // Runs after the table's checks, which use SD as 7. The edited digits of -12 are "0012": leading
  // zeros stay and the sign is dropped.
  checks += move("SD", "-12");
  checks += "if (!(" + compare(referenceTo(unit, "SD"), literal<Cobol::AlphanumericLiteral>("0012"), "=") +
            ")) { printf (\"edited\\n\"); ++failures; }\n";
  EXPECT_EQ(unimplementedCount, 0);
  std::string errors;
  // The result is the number of failed checks, or -1 when the build is refused, so 0 means that
  // everything compiled and held.
  EXPECT_EQ(compileAndRun(setup, errors, checks), 0) << errors << checks;
}

}  // namespace
