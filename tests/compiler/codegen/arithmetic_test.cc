// Arithmetic statements: the shape each statement takes, and the native
// and decimal stores compiled and run on known values.

#include <functional>

#include "cgenarithmetic.h"
#include "condition_fixture.h"
#include "statementfamilies.h"

namespace {

// Builds statement trees by hand, turns each into generated code and checks the text, or compiles
// and runs it. A test creates a statement, fills it with references and result nodes, and passes
// it to generated, which hands the tree to keep before translating it. Expected strings take the
// items' spelling from contentOf and nameOf, so they follow the fixture's item numbering. The last
// test joins several generated statements and their checks into one program for compileAndRun.
class ArithmeticTest : public ConditionTest {
 protected:
  Cobol::Result* result(const char* item, bool rounded = false) {
    auto* node = new Cobol::Result;
    node->setId(reference(unit, item));
    // The flag reaches the generated code as a bit in the target's attribute word: SD is 0x4000002
    // when plain and 0x4000082 when rounded.
    node->rounded = rounded ? 1 : 0;
    return node;
  }

  // A phrase whose ON branch holds an EXIT, which generates nothing.
  static Cobol::OnSizeError* onSizeError() {
    auto* phrase = new Cobol::OnSizeError;
    // setOn returns the branch it was given, so the EXIT lands inside the ON branch and not in the
    // phrase itself.
    phrase->setOn(new Cobol::ImperativeStatement)->addStatements(new Cobol::ExitStatement);
    return phrase;
  }

  // Pass a newly built statement on each call, since the tree is given to keep here; the tests
  // that translate in a loop or twice build a tree each time.
  std::string generated(Cobol::ProcedureStatement* statement) {
    keep(statement);
    return text(arithmeticStatement(statement));
  }

  // Nesting alone sets the order of evaluation: operation("+", operation("*", a, b), c) is a * b +
  // c, with no precedence worked out from the operators.
  static Cobol::BinaryArithmeticOperation* operation(const char* op, Cobol::Expression* left,
                                                     Cobol::Expression* right) {
    auto* node = new Cobol::BinaryArithmeticOperation;
    node->setOp(op);
    node->setLeft(left);
    node->setRight(right);
    return node;
  }

  static int count(const std::string& code, const std::string& part) {
    int n = 0;
    // The search resumes one character after the last hit, so overlapping matches count too: "aa"
    // occurs twice in "aaa". An empty part would give the length of the code plus one.
    for (size_t at = code.find(part); at != std::string::npos; at = code.find(part, at + 1)) ++n;
    return n;
  }
};

TEST_F(ArithmeticTest, AddOfAConstantToAScaledBinaryItemIsNative) {
  auto* add = new Cobol::SimpleAdd;
  add->addSrc(DescriptorTest::number(1));
  add->addDst(result("B"));
  const std::string b = contentOf("B");
  // The constant 1 arrives as 100 because it is lined up with the two decimals of B, whose stored
  // integer counts hundredths. No cblException reset precedes this native store.
  EXPECT_EQ(generated(add), "\nbinaryAdd64 (&" + b + ", " + b + ", 100, 0x6000002);");
}

// A sum or difference of two operands of at most 18 digits, binary items
// of up to four bytes and literals below 10^18, is a 64-bit store; an
// eight-byte item or a longer literal keeps the 128-bit one.
TEST_F(ArithmeticTest, NativeSumsOfEighteenDigitOperandsAreSixtyFourBit) {
  struct Case {
    const char* target;
    // A factory rather than a node, so the table holds no trees and each case builds its operand
    // only when its turn comes.
    std::function<Cobol::IdOrLiteral*()> source;
    bool subtract;
    const char* store;
  };
  auto item = [this](const char* name) {
    // The name is captured by value because the parameter is gone by the time the factory runs.
    return [this, name]() -> Cobol::IdOrLiteral* { return reference(unit, name); };
  };
  auto literal = [](long long value) {
    return [value]() -> Cobol::IdOrLiteral* { return DescriptorTest::number(value); };
  };
  // Two operands below 10^18 give a result below 2 * 10^18 in size, which a long long holds with
  // room to spare. The literals sit on both sides of the limit: 999999999999999999 has 18 digits,
  // 1000000000000000000 has 19. BD appears as source and as target, since either place alone must
  // widen the store.
  const Case cases[] = {
      {"BL", item("C3"), false, "binaryAdd64 ("},
      {"BL", item("IX"), true, "binarySubtract64 ("},
      {"C3", literal(999999999999999999), false, "binaryAdd64 ("},
      {"C3", literal(1000000000000000000), false, "binaryAdd ("},
      {"C3", literal(999999999999999999), true, "binarySubtract64 ("},
      {"BL", item("BD"), false, "binaryAdd ("},
      {"BD", literal(1), false, "binaryAdd ("},
      {"BD", item("BL"), true, "binarySubtract ("},
      {"UL", item("BL"), true, "binarySubtract64 ("},
  };
  for (const Case& c : cases) {
    Cobol::ProcedureStatement* statement = nullptr;
    if (c.subtract) {
      auto* subtract = new Cobol::SimpleSubtract;
      subtract->addSrc(c.source());
      subtract->addDst(result(c.target));
      statement = subtract;
    } else {
      auto* add = new Cobol::SimpleAdd;
      add->addSrc(c.source());
      add->addDst(result(c.target));
      statement = add;
    }
    const std::string code = generated(statement);
    // The store has to start at position 1, straight after the leading newline, so nothing may
    // come before it. The blank and parenthesis in the expected name keep "binaryAdd (" from
    // matching binaryAdd64.
    EXPECT_EQ(code.find(c.store), 1u) << c.target << code;
  }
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
  // Each of the two stores clears cblException first, so its outcome must be merged into
  // errorOccurred before the next one starts. Otherwise an error on B would be lost when the store
  // to C32 begins.
  EXPECT_EQ(count(code, "cblException = 0;"), 2) << code;
  EXPECT_LT(code.find("cblException = 0;"), code.find("SIDI sidi_0 (sidi_initial + ")) << code;
  // The last argument is 1 under a size error phrase; the rounded COMPUTE without one passes 0.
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
  // The division stays inside SIDI and is moved as a whole, so the digits beyond B's decimals are
  // still there when the move rounds.
  EXPECT_EQ(generated(compute), "\ncblException = 0;\n(SIDI (SIDI (&" + contentOf("A") +
                                    ", 0x6010002) / SIDI (&" + contentOf("C3") +
                                    ", 0x3000000))).move (&" + b + ", 0x6020082, 0);");
}

TEST_F(ArithmeticTest, ComputeOfIntegerItemsIsNativeAndPowerIsNot) {
  // Returns a new tree per call, which the power check relies on: its failure message translates a
  // second one.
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
  // The zero now belongs to the subtract tree, so its separate entry in trees is removed. This
  // must directly follow node, because pop_back drops whatever was added last.
  trees.pop_back();
  subtract->addGiving(result("B"));
  const std::string b = contentOf("B");
  // B is both operand and target: holding 1.25, stored as 125, it becomes 0 - 125 = -125. Zero
  // needs no scaling and is written as a plain 0.
  EXPECT_EQ(generated(subtract), "\nbinarySubtract64 (&" + b + ", 0, " + b + ", 0x6000002);");
}

TEST_F(ArithmeticTest, DivideWithRemainderTruncatesTheQuotientFirst) {
  auto* divide = new Cobol::DivideGiving;
  divide->setSrc(DescriptorTest::number(3));
  // With into set, the source 3 is the divisor and A the dividend, as in DIVIDE 3 INTO A.
  divide->into = 1;
  divide->setDst(reference(unit, "A"));
  divide->addGiving(result("A"));
  divide->setRemainder(reference(unit, "C32"));
  const std::string code = generated(divide);
  EXPECT_TRUE(contains(code, "SIDI _quotient (_dividend / _divisor);")) << code;
  // The quotient is stored before it is cut, so the move still sees its full fraction. The
  // remainder needs the cut one: for 10 by 3, 3.33... times 3 gives back practically all of 10,
  // and only a shortened quotient leaves something over.
  EXPECT_LT(code.find("_quotient.move ("), code.find("_quotient.truncate (1);")) << code;
  EXPECT_LT(code.find("_quotient.truncate (1);"),
            code.find("SIDI _remainder (_dividend - (_quotient * _divisor));"))
      << code;
}

// Packed and zoned items: ADD and SUBTRACT whose decimals line up add
// digits, COMPUTE with sums, products and one division at the top runs
// in 128-bit integers, binary items among its operands; a rounded
// quotient, a division inside the expression and powers keep the
// decimal form.
TEST_F(ArithmeticTest, PackedAndZonedItemsTakeTheIntegerFormsWhereTheyStoreTheSame) {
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
  // There is no separate subtract store here: SUBTRACT 7 becomes an addition of -7.
  EXPECT_EQ(generated(subtract), "\ncblException = 0;\ndecimalAdd (" + pk + ", 0x5000000, -7, 0);");

  EXPECT_EQ(compute("SD", operation("+", operation("*", reference(unit, "D3"), DescriptorTest::number(2)),
                                      reference(unit, "PK"))),
            "\ncblException = 0;\nstoreScaled (" + sd + ", 0x4000002, scaledValue64 (" + d3 +
                ", 0x3000000) * (long long)2 + scaledValue64 (" + pk + ", 0x5000000), 0, 0);");
  // Dividend and divisor are passed undivided. A plain integer division in the expression would
  // drop the fraction and trap on a zero divisor before the store could act.
  EXPECT_EQ(compute("PK", operation("/", reference(unit, "SD"), reference(unit, "D3"))),
            "\ncblException = 0;\nstoreQuotient (" + pk + ", 0x5000000, scaledValue64 (" + sd +
                ", 0x4000002), scaledValue64 (" + d3 + ", 0x3000000), 0);");

  // D3 is multiplied by 100 to match the two decimals of C32, and the 2 after the value gives that
  // scale. With D3 = 5 and C32 = 1.25 the sum is 500 + 125 = 625, meaning 6.25.
  EXPECT_TRUE(contains(compute("SD", operation("+", reference(unit, "D3"), reference(unit, "C32")), true),
                       "storeScaled (" + sd + ", 0x4000082, scaledValue64 (" + d3 +
                           ", 0x3000000) * (long long)100 + (long long)" + contentOf("C32") + ", 2, 0);"));
  for (const std::string& code :
       {compute("SD", operation("/", reference(unit, "D3"), DescriptorTest::number(3)), true),
        compute("SD", operation("*", operation("/", reference(unit, "D3"), reference(unit, "PK")),
                                DescriptorTest::number(2))),
        compute("SD", operation("**", reference(unit, "D3"), DescriptorTest::number(2)))}) {
    EXPECT_TRUE(contains(code, "SIDI (")) << code;
    // The bare prefix also rules out scaledValue64, so no operand may be left in integer form.
    EXPECT_FALSE(contains(code, "scaledValue")) << code;
  }
}

// The integer form computes in long long where every value on the way,
// and the value lined up with the target's decimals, has at most 18
// digits, and in CobWide from 19: sums, products, items lined up with
// the target, binary items at the digits of their storage, literals,
// and a quotient's lined-up operands.
TEST_F(ArithmeticTest, ScaledFormIsSixtyFourBitUpToEighteenDigits) {
  struct Case {
    const char* what;
    // Digits count the decimals as well: 17 and 2 means 15 digits before the point.
    int sdDigits, sdDecimals, d3Digits, d3Decimals, pkDigits, pkDecimals;
    std::function<Cobol::Expression*()> value;
    bool narrow;
  };
  auto item = [this](const char* name) { return reference(unit, name); };
  auto sdPlusPk = [&] { return operation("+", item("SD"), item("PK")); };
  auto d3TimesPk = [&] { return operation("*", item("D3"), item("PK")); };
  auto c32TimesPk = [&] { return operation("*", item("C32"), item("PK")); };
  auto pk = [&]() -> Cobol::Expression* { return item("PK"); };
  auto pkByD3 = [&] { return operation("/", item("PK"), item("D3")); };
  auto d3ByPk = [&] { return operation("/", item("D3"), item("PK")); };
  auto literalMinusPk = [&](long long literal) {
    // The literal is copied because it is a parameter, while item is captured by reference and
    // outlives the loop that calls the factory.
    return [&, literal] { return operation("-", DescriptorTest::number(literal), item("PK")); };
  };
  // The cases come in pairs around the limit. A sum takes one digit more than its longer operand,
  // 17 + 1 = 18; a product adds the digits, 9 + 9 = 18. Lining up adds decimals: 16 digits for a
  // target with two make 18. A four-byte binary counts as 10 digits, so 8 more reach 18. A divisor
  // of 14 digits gains the dividend's four decimals, again 18.
  const Case cases[] = {
      {"sum of 18", 17, 2, 3, 0, 17, 2, sdPlusPk, true},
      {"sum of 19", 18, 2, 3, 0, 17, 2, sdPlusPk, false},
      {"product of 18", 4, 0, 9, 0, 9, 0, d3TimesPk, true},
      {"product of 19", 4, 0, 9, 0, 10, 0, d3TimesPk, false},
      {"lined up to 18", 4, 2, 3, 0, 16, 0, pk, true},
      {"lined up to 19", 4, 2, 3, 0, 17, 0, pk, false},
      {"binary of 4 bytes times 8 digits", 4, 2, 3, 0, 8, 0, c32TimesPk, true},
      {"binary of 4 bytes times 9 digits", 4, 2, 3, 0, 9, 0, c32TimesPk, false},
      {"literal of 17 digits", 18, 0, 3, 0, 1, 0, literalMinusPk(99999999999999999), true},
      {"literal of 18 digits", 18, 0, 3, 0, 1, 0, literalMinusPk(999999999999999999), false},
      {"dividend lined up to 18", 4, 2, 3, 0, 16, 0, pkByD3, true},
      {"dividend lined up to 19", 4, 2, 3, 0, 17, 0, pkByD3, false},
      {"divisor lined up to 18", 4, 0, 5, 4, 14, 0, d3ByPk, true},
      {"divisor lined up to 19", 4, 0, 5, 4, 15, 0, d3ByPk, false},
  };
  for (const Case& c : cases) {
    // All three items are set in every case, as sizes would otherwise carry over from the case
    // before. The expression is built afterwards, over the resized items.
    setNumeric("SD", c.sdDigits, c.sdDecimals);
    setNumeric("D3", c.d3Digits, c.d3Decimals);
    setNumeric("PK", c.pkDigits, c.pkDecimals);
    auto* statement = new Cobol::ComputeStatement;
    statement->addResults(result("SD"));
    statement->setExpression(c.value());
    const std::string code = generated(statement);
    EXPECT_TRUE(contains(code, "store")) << c.what << code;
    EXPECT_EQ(contains(code, "long long") || contains(code, "scaledValue64"), c.narrow) << c.what << code;
    // Together with the check above, this demands exactly one width throughout: no 64-bit piece in
    // a wide case and no wide piece in a narrow one. The blank after scaledValue keeps
    // scaledValue64 out of the match.
    EXPECT_EQ(contains(code, "CobWide") || contains(code, "scaledValue ("), !c.narrow) << c.what << code;
  }
}

// The stores run: digits kept, items left as they are on a size error,
// and a zero divisor never traps.
TEST_F(ArithmeticTest, GeneratedStoresCompileAndRun) {
  auto statement = [&](Cobol::ProcedureStatement* node) { return generated(node) + "\n"; };
  // The pieces run in order within one program and share its items, so each check starts from the
  // values left before it. They count mismatches in failures, which the surrounding program must
  // declare.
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
  // The phrase changes what overflow does: without it the ADD kept the low digits of 125, whereas
  // here P99 must stay 25 instead of taking the 00 of 1000.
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
  // The bit is tested right after the divide, since a later store may clear cblException. The 1000
  // in BL comes from the COMPUTE before.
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
  // The failure message is put together after the call, so it shows the errors that the call
  // filled in.
  EXPECT_EQ(compileAndRun(code, errors), 0) << errors << code;
}

}  // namespace
