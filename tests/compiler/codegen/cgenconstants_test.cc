// Compile-time values of literals, numeric constants as C++ text, and
// the generator's two reports: not implemented, and generator errors.

#include "codegen_fixture.h"

namespace {

using ConstantsTest = CodegenTest;

template <class Literal>
Literal* literal(const char* text) {
  auto* node = new Literal;
  node->setName(text);
  return node;
}

TEST_F(ConstantsTest, IntegerValuesOfNumericLiterals) {
  const struct {
    const char* text;
    int scale;
    bool isInteger;
    long long value;
  } cases[] = {
      {"-12", 0, true, -12},
      {"+12", 0, true, 12},
      {"12", 2, true, 1200},
      {"0", 0, true, 0},
      {"1.5", 0, false, 0},
      {"9223372036854775807", 0, true, 9223372036854775807LL},
      {"9223372036854775808", 0, false, 0},   // two to the 63rd
      {"-9223372036854775808", 0, false, 0},  // its last step does not fit either
      {"922337203685477580", 1, true, 9223372036854775800LL},
      {"922337203685477581", 1, false, 0},  // the scale overflows
      // A negative scale: units of an item's P positions after its digits.
      {"1500", -2, true, 15},
      {"-700", -2, true, -7},
      {"1550", -2, false, 0},  // not a whole number of hundreds
      {"0", -3, true, 0},
  };
  for (const auto& c : cases) {
    auto* node = keep(literal<Cobol::NumericLiteral>(c.text));
    long long value = 99;
    EXPECT_EQ(getIntValue(node, value, c.scale), c.isInteger) << c.text;
    if (c.isInteger) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST_F(ConstantsTest, ZeroRealAndOtherOperands) {
  auto* zero = keep(new Cobol::FigurativeZero);
  auto* allZero = keep(new Cobol::All);
  allZero->setLiteral(new Cobol::FigurativeZero);
  auto* allTextZero = keep(new Cobol::All);
  allTextZero->setLiteral(literal<Cobol::AlphanumericLiteral>("0"));
  EXPECT_TRUE(isZero(zero));
  EXPECT_TRUE(isZero(allZero));
  EXPECT_FALSE(isZero(allTextZero));
  EXPECT_TRUE(isZero(keep(literal<Cobol::NumericLiteral>("-0"))));
  EXPECT_FALSE(isZero(keep(literal<Cobol::NumericLiteral>("0.0"))));
  EXPECT_TRUE(isRealValue(keep(literal<Cobol::NumericLiteral>("1.5"))));
  EXPECT_FALSE(isIntValue(keep(literal<Cobol::NumericLiteral>("1.5"))));
  EXPECT_TRUE(isRealValue(keep(literal<Cobol::NumericLiteral>("15"))));
  EXPECT_FALSE(isIntValue(keep(literal<Cobol::AlphanumericLiteral>("15"))));
  EXPECT_EQ(getDataInfo(keep(literal<Cobol::NumericLiteral>("1"))), nullptr);
}

TEST_F(ConstantsTest, OctalLiteralsUpTo32Bits) {
  long long value = 0;
  EXPECT_TRUE(getIntValue(keep(literal<Cobol::OctalLiteral>("37777777777")), value, 0));
  EXPECT_EQ(value, 0xFFFFFFFFLL);
  EXPECT_EQ(generatorErrorCount, 0);
}

// An octal literal of 33 bits is an error of the source, reported like
// a parser error and counted, so that the file gets no output.
TEST_F(ConstantsTest, AnOctalLiteralBeyond32BitsIsAnError) {
  auto* octal = keep(literal<Cobol::OctalLiteral>("40000000000"));
  SourceFile file("prog.cbl");
  octal->sourceFile = &file;
  octal->line = 12;
  octal->column = 30;
  CapturedOutput errors;
  long long value = 0;
  EXPECT_FALSE(getIntValue(octal, value, 0));
  EXPECT_EQ(errors.text(), "prog.cbl: Error at 12(30):Octal literal exceeds 32 bits\n");
  EXPECT_EQ(generatorErrorCount, 1);
  EXPECT_EQ(unimplementedCount, 0);
}

TEST_F(ConstantsTest, NumericConstantsAsCppText) {
  const struct {
    const char* literal;
    const char* text;
  } cases[] = {
      {"0000000000123", "123"}, {"1234567890", "1234567890LL"}, {"-0012", "-12"},
      {"0.5", "0.5"},           {"000", "0"},                   {"12345678.901", "12345678.901"},
      {"+007", "+7"},           {"123456789", "123456789"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(numericConstantValue(c.literal).getData()), c.text) << c.literal;
  }
  EXPECT_EQ(printedAndFreed(numericConstant("-0012")), "-12");
}

TEST_F(ConstantsTest, UnimplementedReportsCountsAndLeavesAComment) {
  auto* node = keep(new Cobol::GenerateStatement);
  CapturedOutput errors;
  Clip* comment = unimplemented(node, "Clip* h(Cobol::CompilationUnit*)");
  EXPECT_EQ(errors.text(),
            "Cobol::GenerateStatement not yet implemented in Clip* h(Cobol::CompilationUnit*)\n");
  // A line of its own.
  EXPECT_EQ(printedAndFreed(comment), "\n//  not implemented Cobol::GenerateStatement");
  EXPECT_EQ(unimplementedCount, 1);
}

}  // namespace
