// Arithmetic statements: the shape each statement takes, and the native
// and decimal stores compiled and run on known values.

#include "cgenarithmetic.h"
#include "condition_fixture.h"
#include "statementfamilies.h"

namespace {

class ArithmeticTest : public ConditionTest {
 protected:
  Cobol::Result* result(const char* item, bool rounded = false) {
    auto* node = new Cobol::Result;
    node->setId(reference(unit, item));
    node->rounded = rounded ? 1 : 0;
    return node;
  }

  // A phrase whose ON branch holds an EXIT, which generates nothing.
  static Cobol::OnSizeError* onSizeError() {
    auto* phrase = new Cobol::OnSizeError;
    phrase->setOn(new Cobol::ImperativeStatement)->addStatements(new Cobol::ExitStatement);
    return phrase;
  }

  std::string generated(Cobol::ProcedureStatement* statement) {
    keep(statement);
    return text(arithmeticStatement(statement));
  }

  static int count(const std::string& code, const std::string& part) {
    int n = 0;
    for (size_t at = code.find(part); at != std::string::npos; at = code.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(ArithmeticTest, AddOfAConstantToAScaledBinaryItemIsNative) {
  auto* add = new Cobol::SimpleAdd;
  add->addSrc(DescriptorTest::number(1));
  add->addDst(result("B"));
  const std::string b = contentOf("B");
  EXPECT_EQ(generated(add), "\nbinaryAdd (&" + b + ", " + b + ", 100, 0x6000002);");
}

TEST_F(ArithmeticTest, AddToSeveralItemsWithSizeErrorCollectsEachStore) {
  auto* add = new Cobol::SimpleAdd;
  add->addSrc(reference(unit, "A"));
  add->addDst(result("B"));
  add->addDst(result("C32"));
  add->setOnSizeError(onSizeError());
  const std::string code = generated(add);
  EXPECT_TRUE(contains(code, "int errorOccurred = 0;")) << code;
  EXPECT_TRUE(contains(code, "SIDI sidi_initial (SIDI (&" + contentOf("A") + ", 0x6010002));")) << code;
  EXPECT_EQ(count(code, "cblException = 0;"), 2) << code;
  EXPECT_LT(code.find("cblException = 0;"), code.find("SIDI sidi_0 (sidi_initial + ")) << code;
  EXPECT_TRUE(contains(code, "sidi_1.move (&" + contentOf("C32") + ", 0x5020000, 1);")) << code;
  EXPECT_EQ(count(code, "errorOccurred |= cblException;"), 2) << code;
  EXPECT_TRUE(contains(code, "if (errorOccurred & sizeError) {")) << code;
}

TEST_F(ArithmeticTest, RoundedComputeIsADecimalStoreWithTheRoundedBit) {
  auto* compute = new Cobol::ComputeStatement;
  compute->addResults(result("B", true));
  auto* quotient = new Cobol::BinaryArithmeticOperation;
  quotient->setOp("/");
  quotient->setLeft(reference(unit, "A"));
  quotient->setRight(reference(unit, "C3"));
  compute->setExpression(quotient);
  const std::string b = contentOf("B");
  EXPECT_EQ(generated(compute), "\ncblException = 0;\n(SIDI (SIDI (&" + contentOf("A") +
                                    ", 0x6010002) / SIDI (&" + contentOf("C3") +
                                    ", 0x3000000))).move (&" + b + ", 0x6020082, 0);");
}

TEST_F(ArithmeticTest, ComputeOfIntegerItemsIsNativeAndPowerIsNot) {
  auto make = [&](const char* op) {
    auto* compute = new Cobol::ComputeStatement;
    compute->addResults(result("C3"));
    auto* operation = new Cobol::BinaryArithmeticOperation;
    operation->setOp(op);
    operation->setLeft(reference(unit, "C3"));
    operation->setRight(reference(unit, "BL"));
    compute->setExpression(operation);
    return compute;
  };
  const std::string c3 = contentOf("C3");
  EXPECT_EQ(generated(make("*")),
            "\nbinaryMultiply (&" + c3 + ", " + c3 + ", " + contentOf("BL") + ", 0x3000000);");
  EXPECT_TRUE(contains(generated(make("**")), "power (")) << generated(make("**"));
}

TEST_F(ArithmeticTest, SubtractFromZeroGivingNegatesNatively) {
  auto* subtract = new Cobol::SubtractGiving;
  subtract->addSrc(reference(unit, "B"));
  subtract->setDst(node<Cobol::FigurativeZero>());
  trees.pop_back();
  subtract->addGiving(result("B"));
  const std::string b = contentOf("B");
  EXPECT_EQ(generated(subtract), "\nbinarySubtract (&" + b + ", 0, " + b + ", 0x6000002);");
}

TEST_F(ArithmeticTest, DivideWithRemainderTruncatesTheQuotientFirst) {
  auto* divide = new Cobol::DivideGiving;
  divide->setSrc(DescriptorTest::number(3));
  divide->into = 1;
  divide->setDst(reference(unit, "A"));
  divide->addGiving(result("A"));
  divide->setRemainder(reference(unit, "C32"));
  const std::string code = generated(divide);
  EXPECT_TRUE(contains(code, "SIDI _quotient (_dividend / _divisor);")) << code;
  EXPECT_LT(code.find("_quotient.move ("), code.find("_quotient.truncate (1);")) << code;
  EXPECT_LT(code.find("_quotient.truncate (1);"),
            code.find("SIDI _remainder (_dividend - (_quotient * _divisor));"))
      << code;
}

// Packed and zoned items: ADD and SUBTRACT whose decimals line up add
// digits, COMPUTE with sums, products and one division at the top runs
// in 128-bit integers; ROUNDED, a division inside the expression and
// powers keep the decimal form.
TEST_F(ArithmeticTest, PackedAndZonedItemsTakeTheIntegerFormsWhereTheyStoreTheSame) {
  auto operation = [&](const char* op, Cobol::Expression* left, Cobol::Expression* right) {
    auto* node = new Cobol::BinaryArithmeticOperation;
    node->setOp(op);
    node->setLeft(left);
    node->setRight(right);
    return node;
  };
  auto compute = [&](const char* target, Cobol::Expression* value, bool rounded = false) {
    auto* statement = new Cobol::ComputeStatement;
    statement->addResults(result(target, rounded));
    statement->setExpression(value);
    return generated(statement);
  };
  const std::string sd = nameOf("SD"), d3 = nameOf("D3"), pk = nameOf("PK");

  auto* add = new Cobol::SimpleAdd;
  add->addSrc(reference(unit, "D3"));
  add->addDst(result("SD"));
  EXPECT_EQ(generated(add), "\ncblException = 0;\ndecimalAdd (" + sd + ", 0x4000002, " + d3 + ", 0x3000000, 0);");
  auto* subtract = new Cobol::SimpleSubtract;
  subtract->addSrc(DescriptorTest::number(7));
  subtract->addDst(result("PK"));
  EXPECT_EQ(generated(subtract), "\ncblException = 0;\ndecimalAdd (" + pk + ", 0x5000000, -7, 0);");

  EXPECT_EQ(compute("SD", operation("+", operation("*", reference(unit, "D3"), DescriptorTest::number(2)),
                                      reference(unit, "PK"))),
            "\ncblException = 0;\nstoreScaled (" + sd + ", 0x4000002, scaledValue (" + d3 +
                ", 0x3000000) * (CobWide)2 + scaledValue (" + pk + ", 0x5000000), 0, 0);");
  EXPECT_EQ(compute("PK", operation("/", reference(unit, "SD"), reference(unit, "D3"))),
            "\ncblException = 0;\nstoreQuotient (" + pk + ", 0x5000000, scaledValue (" + sd +
                ", 0x4000002), scaledValue (" + d3 + ", 0x3000000), 0);");

  for (const std::string& code :
       {compute("SD", operation("+", reference(unit, "D3"), DescriptorTest::number(1)), true),
        compute("SD", operation("*", operation("/", reference(unit, "D3"), reference(unit, "PK")),
                                DescriptorTest::number(2))),
        compute("SD", operation("**", reference(unit, "D3"), DescriptorTest::number(2)))}) {
    EXPECT_TRUE(contains(code, "SIDI (")) << code;
    EXPECT_FALSE(contains(code, "scaledValue")) << code;
  }
}

// The stores run: digits kept, items left as they are on a size error,
// and a zero divisor never traps.
TEST_F(ArithmeticTest, GeneratedStoresCompileAndRun) {
  auto statement = [&](Cobol::ProcedureStatement* node) { return generated(node) + "\n"; };
  std::string code;
  // ADD 75 TO P99 holding 50: 25, as a PIC 99 COMP keeps its two digits.
  code += contentOf("P99") + " = 50;\n";
  auto* add = new Cobol::SimpleAdd;
  add->addSrc(DescriptorTest::number(75));
  add->addDst(result("P99"));
  code += statement(add);
  code += "if (" + contentOf("P99") + " != 25) { printf (\"add %lld\\n\", (long long)" +
          contentOf("P99") + "); ++failures; }\n";
  // COMPUTE P99 BL = 1000 with the phrase: only the item that is too
  // small keeps its value.
  auto* compute = new Cobol::ComputeStatement;
  compute->addResults(result("P99"));
  compute->addResults(result("BL"));
  compute->setExpression(DescriptorTest::number(1000));
  compute->setOnSizeError(onSizeError());
  code += statement(compute);
  code += "if (" + contentOf("P99") + " != 25 || " + contentOf("BL") +
          " != 1000) { printf (\"compute\\n\"); ++failures; }\n";
  // DIVIDE 0 INTO BL: unchanged, the division-by-zero bit set.
  auto* divide = new Cobol::SimpleDivide;
  divide->setSrc(node<Cobol::FigurativeZero>());
  trees.pop_back();
  divide->addResult(result("BL"));
  code += statement(divide);
  code += "if (" + contentOf("BL") +
          " != 1000 || !(cblException & cblDivisionByZero)) { printf (\"divide\\n\"); ++failures; }\n";
  // SUBTRACT 3 FROM IX: native index arithmetic.
  code += contentOf("IX") + " = 5;\n";
  auto* subtract = new Cobol::SimpleSubtract;
  subtract->addSrc(DescriptorTest::number(3));
  subtract->addDst(result("IX"));
  code += statement(subtract);
  code += "if (" + contentOf("IX") + " != 2) { printf (\"index\\n\"); ++failures; }\n";
  EXPECT_EQ(unimplementedCount, 0);
  std::string errors;
  EXPECT_EQ(compileAndRun(code, errors), 0) << errors << code;
}

}  // namespace
