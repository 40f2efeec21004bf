// The digits of numeric intrinsic functions where text is expected:
// which functions have them, how many, the temporaries that hold them
// while a FunctionDigits lives, and the reports without them.

#include "functiondigits.h"

#include "descriptor_fixture.h"

namespace {

// Builds intrinsic function calls by hand, without parsing any COBOL, and checks which of them
// count as numeric or integer and what text is generated for their digits. SetUp declares the
// three items the calls refer to, and the helpers below build the argument trees. A FunctionDigits
// must be alive while address, length and lengthValue are asked about its call.
class FunctionDigitsTest : public DescriptorTest {
 protected:
  void SetUp() override {
    DescriptorTest::SetUp();
    unit = program("P");
    // The order of the items matters: N comes second, and the expected code names it _N_v_2. The
    // final 2 gives D two decimals, so D is numeric without being an integer.
    workingStorage(unit, {{1, "X", Kind::alphanumeric, 12},
                          {1, "N", Kind::numeric, 3},
                          {1, "D", Kind::numeric, 5, 0, nullptr, false, false, nullptr, 2}});
    prepareProgram(unit);
    // The digit counts are set here from the sizes, 3 for N and 5 for D. The 3 of N appears again
    // as the fewest digits in the MAX tests.
    for (const char* name : {"N", "D"}) {
      Cobol::DataInfo* facts = info(unit, name);
      facts->digits = facts->maxDigits = static_cast<unsigned short>(facts->size);
    }
  }

  Cobol::FunctionCall* call(const char* name, std::initializer_list<Cobol::Expression*> arguments) {
    auto* function = literal<Cobol::FunctionCall>(name);
    for (Cobol::Expression* argument : arguments) function->addParameters(argument);
    return function;
  }
  // For a call used as an argument. It takes the entry that call() has just added off the end of
  // trees, so that the tree is not freed both there and with the outer call. This works because an
  // argument is built completely before the outer call adds its own entry.
  Cobol::FunctionCall* nested(const char* name, std::initializer_list<Cobol::Expression*> arguments) {
    Cobol::FunctionCall* function = call(name, arguments);
    trees.pop_back();  // owned by the call it is an argument of
    return function;
  }
  Cobol::Expression* item(const char* name) { return reference(unit, name); }
  // Returns a bare node that is not entered in trees, so it has to be handed to a call or an
  // operation that takes it over.
  static Cobol::Expression* text(const char* value) {
    auto* literal = new Cobol::AlphanumericLiteral;
    literal->setName(value);
    return literal;
  }
  static Cobol::Expression* decimal(const char* value) {
    auto* literal = new Cobol::NumericLiteral;
    literal->setName(value);
    return literal;
  }
  static Cobol::Expression* operation(const char* op, Cobol::Expression* left, Cobol::Expression* right) {
    auto* node = new Cobol::BinaryArithmeticOperation;
    node->setOp(op);
    node->setLeft(left);
    node->setRight(right);
    return node;
  }

  Cobol::ProgramDefinition* unit = nullptr;
};

TEST_F(FunctionDigitsTest, IntegerFunctionsByDefinitionOrByTheirArguments) {
  struct Case {
    const char* label;
    Cobol::FunctionCall* function;
    bool integer;
  };
  // The answer follows from the function and the form of its arguments, not from the value: SQRT
  // of 16 is 4 and still counts as no integer. A sum of integers stays one, while N / 2 may leave
  // a fraction.
  const Case cases[] = {
      {"LENGTH", call("LENGTH", {item("X")}), true},
      {"INTEGER of a fraction", call("INTEGER", {item("D")}), true},
      {"DATE-OF-INTEGER", call("DATE-OF-INTEGER", {number(1)}), true},
      {"SQRT of a square", call("SQRT", {number(16)}), false},
      {"REM", call("REM", {number(7), number(2)}), false},
      {"MAX of integers", call("MAX", {item("N"), number(7)}), true},
      {"MAX with an item of decimals", call("MAX", {item("D"), number(7)}), false},
      {"SUM with a decimal literal", call("SUM", {item("N"), decimal("1.5")}), false},
      {"MIN of a sum", call("MIN", {operation("+", item("N"), number(1)), number(2)}), true},
      {"MIN of a quotient", call("MIN", {operation("/", item("N"), number(2)), number(2)}), false},
      {"ABS of an integer function",
       call("ABS", {nested("ORD-MAX", {number(1), number(3)})}), true},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(isNumericFunction(c.function)) << c.label;
    EXPECT_EQ(isIntegerFunction(c.function), c.integer) << c.label;
  }
  // Texts, and MAX of texts, have no digits to make.
  EXPECT_FALSE(isNumericFunction(call("UPPER-CASE", {item("X")})));
  EXPECT_FALSE(isNumericFunction(call("MAX", {item("X"), text("A")})));
  // A data item alone is no function call. No call takes this node over, hence keep.
  EXPECT_FALSE(isNumericFunction(keep(item("N"))));
}

TEST_F(FunctionDigitsTest, ALengthKnownNowSendsItsDigitsAsALiteralHasThem) {
  Cobol::FunctionCall* length = call("LENGTH", {item("X")});
  FunctionDigits digits(length);
  EXPECT_TRUE(digits.ready());
  EXPECT_EQ(digits.constant, "12");
  EXPECT_EQ(digits.statements, nullptr);
  EXPECT_EQ(printedAndFreed(address(length, false)), "\"12\"");
  // The 2 counts the characters of "12"; it is not the 12 that LENGTH returns.
  EXPECT_EQ(printedAndFreed(Descriptor(length, nullptr, nullptr, 0).srcLength()), "2");
  EXPECT_EQ(lengthValue(length), 2);
}

TEST_F(FunctionDigitsTest, OtherIntegersAreMadeInTemporariesNamedWhileTheyLive) {
  struct Case {
    const char* label;
    Cobol::FunctionCall* function;
    const char* statements;
  };
  // The order of the cases is part of the expected text, since the temporaries are numbered on
  // from case to case. The last argument of integerDigits is the fewest digits to make: 9 for
  // INTEGER, 8 for a date, and 3 for MAX because N and 100 both have three.
  const Case cases[] = {
      {"nine digits at least", call("INTEGER", {item("N")}),
       "\nchar _tmp_1[100];\nconst int _len_1 = integerDigits (_tmp_1, INTEGER (SIDI (_N_v_2, 0x3000000)), 9);"},
      {"YYYYMMDD", call("DATE-OF-INTEGER", {item("N")}),
       "\nchar _tmp_2[100];\n"
       "const int _len_2 = integerDigits (_tmp_2, DATE_OF_INTEGER (SIDI (_N_v_2, 0x3000000)), 8);"},
      {"MAX of arguments that send as many digits", call("MAX", {item("N"), number(100)}),
       "\nchar _tmp_3[100];\n"
       "const int _len_3 = integerDigits (_tmp_3, ( {\n"
       "  Statistics _stat;\n"
       "  _stat.addValue (SIDI (_N_v_2, 0x3000000));\n"
       "  _stat.addValue (SIDI (100));\n"
       "  _stat.MAX ();\n"
       "}), 3);"},
  };
  for (const Case& c : cases) {
    // Lives for one pass only, so each case asks for its address and length while its own
    // temporaries are current.
    FunctionDigits digits(c.function);
    ASSERT_TRUE(digits.ready()) << c.label;
    EXPECT_EQ(printedAndFreed(digits.statements), c.statements) << c.label;
    const std::string number = std::to_string(digits.temporaries());
    EXPECT_EQ(printedAndFreed(address(c.function, false)), "_tmp_" + number) << c.label;
    EXPECT_EQ(printedAndFreed(length(c.function)), "_len_" + number) << c.label;
    // -1 stands for a length that only the running program knows, in contrast to the constant case
    // above.
    EXPECT_EQ(lengthValue(c.function), -1) << c.label;
  }
}

// N sends three digits and the literal 7 only one, so the fewest digits must be chosen together
// with the value at run time. With N = 5 the 7 is greater and _fewest becomes 1; with N = 12 it
// stays 3. With N = 7 the comparison is false, so the first argument wins the tie and keeps its 3.
TEST_F(FunctionDigitsTest, MaxOfArgumentsThatSendDifferentDigitsSendsThoseOfTheChosenOne) {
  FunctionDigits digits(call("MAX", {item("N"), number(7)}));
  EXPECT_EQ(printedAndFreed(digits.statements),
            "\nchar _tmp_1[100];\n"
            "const int _len_1 = ( {\n"
            "  SIDI _value = SIDI (_N_v_2, 0x3000000);\n"
            "  int _fewest = 3;\n"
            "  SIDI _next;\n"
            "  _next = SIDI (7);\n"
            "  if (_next > _value) {\n"
            "    _value = _next;\n"
            "    _fewest = 1;\n"
            "  }\n"
            "\n"
            "  integerDigits (_tmp_1, _value, _fewest);\n"
            "});");
}

TEST_F(FunctionDigitsTest, AFunctionWithoutDigitsIsAnErrorOnce) {
  Cobol::FunctionCall* root = call("SQRT", {number(2)});
  Cobol::FunctionCall* integer = call("INTEGER", {item("N")});
  // Declared outside the inner block so that it collects the reports of both parts of the test.
  CapturedOutput errors;
  {
    // Making the digits is what reports SQRT; the object then exists without being ready, and the
    // uses below must stay silent.
    FunctionDigits digits(root);
    EXPECT_FALSE(digits.ready());
    EXPECT_EQ(digits.statements, nullptr);
    // Its uses give no second report.
    TreeNode::deleteTree(address(root, false));
    TreeNode::deleteTree(length(root));
  }
  // An integer function whose digits nobody made, as in INSPECT.
  TreeNode::deleteTree(address(integer, false));
  // The second use of the same call adds no message: the expected text has a single line for
  // INTEGER. The position 0(0) comes from trees that were built without a source file.
  TreeNode::deleteTree(length(integer));
  EXPECT_EQ(errors.text(),
            "Error at 0(0):Function SQRT has no integer value: it cannot be an alphanumeric operand\n"
            "Error at 0(0):Function INTEGER has a numeric value: it cannot be an alphanumeric operand here\n");
  // The error count has to agree with the two messages, one for each function.
  EXPECT_EQ(generatorErrorCount, 2);
}

}  // namespace
