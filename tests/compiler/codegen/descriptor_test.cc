// The operand descriptor: argument forms per usage and per literal,
// subscripted names and addresses, lengths and sending lengths, content,
// and the not-implemented path.

#include "descriptor_fixture.h"

#include "cgenarithmetic.h"

namespace {

// A program whose items cover the usages of the argument forms.
class UsageFormTest : public DescriptorTest {
 protected:
  // Items are numbered in declaration order, PK 1 to G1 11, and those numbers end the C names
  // expected below. Digits, decimals and flags are set by hand after the layout, so that the
  // attribute words in the expectations follow from values visible here.
  void SetUp() override {
    DescriptorTest::SetUp();
    unit = program("P");
    workingStorage(unit, {{1, "PK", Kind::packed, 4},
                          {1, "BL", Kind::binaryLong},
                          {1, "NE", Kind::numericEdited, 6},
                          {1, "X", Kind::alphanumeric, 10},
                          {1, "Z", Kind::signedNumeric, 5},
                          {1, "C", Kind::comp, 2},
                          {1, "B", Kind::binary, 4},
                          {1, "FL", Kind::floatLong},
                          {1, "IX", Kind::index},
                          {1, "G"},
                          {5, "G1", Kind::alphanumeric, 3}});
    prepareProgram(unit);
    Cobol::DataInfo* packed = info(unit, "PK");
    // Digits fill the top byte of the attribute word and decimals the next: 7 digits, 2 decimals
    // and flag 0x2 print as 0x7020002.
    packed->digits = 7, packed->decimals = 2, packed->flags = 0x2;
    info(unit, "NE")->setPictureProgram("\x01\x02");
    info(unit, "NE")->digits = 4, info(unit, "NE")->decimals = 2;
    Cobol::DataInfo* zoned = info(unit, "Z");
    zoned->digits = 5, zoned->flags = 0x2;
    info(unit, "C")->digits = 4;
    info(unit, "B")->digits = 9;
  }
  Cobol::ProgramDefinition* unit = nullptr;
};

// Character storage is passed with its length, numeric items with an attribute word, and the
// edited item with its edit program as well. Binary, floating and index items are named as values
// and so take an &. Rounding adds 0x80 to the attribute word, as in 0x7020002 and 0x7020082; X has
// no such word, so its form stays the same.
TEST_F(UsageFormTest, EachUsageSelectsItsForm) {
  struct Case {
    const char* item;
    int rounded;
    const char* expected;
  };
  const Case cases[] = {
      {"PK", 0, "f (_PK_v_1, 0x7020002)"},
      {"PK", 1, "f (_PK_v_1, 0x7020082)"},
      {"BL", 0, "f (&_BL_v_2, 0x0)"},
      {"BL", 1, "f (&_BL_v_2, 0x80)"},
      {"NE", 0, "f (_NE_v_3, \"\\001\\002\", 0x4020000)"},
      {"X", 0, "f (_X_v_4, 10)"},
      {"X", 1, "f (_X_v_4, 10)"},
      {"Z", 0, "f (_Z_v_5, 0x5000002)"},
      {"C", 1, "f (&_C_v_6, 0x4000080)"},
      {"B", 0, "f (&_B_v_7, 0x9000000)"},
      {"FL", 1, "f (&_FL_v_8, 0x80)"},
      {"IX", 0, "f (&_IX_v_9, 0x0)"},
      {"G", 0, "f (_G_v_10, 3)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(form(Descriptor(referenceTo(unit, c.item), nullptr, nullptr, c.rounded)), c.expected)
        << c.item << " rounded " << c.rounded;
  }
  EXPECT_EQ(unimplementedCount, 0);
}

TEST_F(UsageFormTest, AResultBringsItsRoundedFlagAndSubscripts) {
  auto* result = node<Cobol::Result>();
  result->setId(reference(unit, "PK"));
  result->setRounded(1);
  // A Result carries a reference together with its rounded flag, and the descriptor unwraps both:
  // the 0 passed here gives way to the 1 set on the result.
  Descriptor operand(result, nullptr, nullptr, 0);
  EXPECT_EQ(operand.node, find(unit, "PK"));
  EXPECT_EQ(operand.rounded, 1);
  EXPECT_EQ(form(operand), "f (_PK_v_1, 0x7020082)");
  // Any other node keeps the flag it is given.
  EXPECT_EQ(Descriptor(referenceTo(unit, "BL"), nullptr, nullptr, 1).rounded, 1);
}

// Once modified, an item is passed as characters whatever its usage: an address and a length, no
// attribute word. Starts count from 1, hence the - 1: X(3:4) begins 2 bytes in. Without a length
// the rest of the item is taken, for Z(2:) (5 - 2) + 1 = 4 bytes.
TEST_F(UsageFormTest, AReferenceModifiedItemPassesItsAddressAndLength) {
  EXPECT_EQ(form(referenceTo(unit, "X", nullptr, 3, 4)), "f (((char *)_X_v_4 + 3) - 1, (int)4)");
  EXPECT_EQ(form(referenceTo(unit, "Z", nullptr, 2)), "f (((char *)_Z_v_5 + 2) - 1, (5 - 2) + 1)");
  EXPECT_EQ(form(referenceTo(unit, "C", nullptr, 1, 1)), "f (((char *)&_C_v_6 + 1) - 1, (int)1)");
}

TEST_F(UsageFormTest, UsagesWithoutAFormAreReportedNeverWritten) {
  for (unsigned short usage : {0, 10, 14, 18, 19, 20, 21}) {
    // The count below has to be 1 in each round, so the generator's state must start afresh for
    // each usage.
    startGeneratorFile();
    info(unit, "X")->usage = usage;
    CapturedOutput errors;
    const std::string text = form(referenceTo(unit, "X"));
    const std::string reported = errors.text();
    EXPECT_EQ(text.find("???"), std::string::npos) << text;
    EXPECT_EQ(unimplementedCount, 1) << usage;
    EXPECT_EQ(reported,
              "Cobol::DataRecord not yet implemented in void "
              "Descriptor::dataPointer(CFunctionCall*) const\n")
        << usage;
  }
}

TEST_F(UsageFormTest, TextValueAndContentFollowTheUsage) {
  auto text = [&](const char* name) {
    return printedAndFreed(Descriptor(referenceTo(unit, name), nullptr, nullptr, 0).stringReference());
  };
  // Z and NE already hold readable characters, so they are cast to char * and passed with a length
  // like X. PK holds packed digits and needs its attribute word to be converted.
  EXPECT_EQ(text("X"), "toString (_X_v_4, 10)");
  EXPECT_EQ(text("Z"), "toString ((char *)_Z_v_5, 5)");
  EXPECT_EQ(text("NE"), "toString ((char *)_NE_v_3, 6)");
  EXPECT_EQ(text("PK"), "toString (_PK_v_1, 0x7020002)");
  auto value = [&](const char* name) {
    return printedAndFreed(Descriptor(referenceTo(unit, name), nullptr, nullptr, 0).sidi());
  };
  // BL and IX convert from their value, so the name stands without the & that the argument form
  // has. Z and X pass their storage, with an attribute word or a length.
  EXPECT_EQ(value("BL"), "SIDI (_BL_v_2)");
  EXPECT_EQ(value("IX"), "SIDI (_IX_v_9)");
  EXPECT_EQ(value("Z"), "SIDI (_Z_v_5, 0x5000002)");
  EXPECT_EQ(value("X"), "SIDI (_X_v_4, 10)");
  EXPECT_EQ(printedAndFreed(content(referenceTo(unit, "X"))), "*_X_v_4");
  EXPECT_EQ(printedAndFreed(content(referenceTo(unit, "BL"))), "_BL_v_2");
  EXPECT_EQ(printedAndFreed(content(referenceTo(unit, "X", nullptr, 2, 3))), "((char *)_X_v_4 + 2) - 1");
}

TEST_F(UsageFormTest, KindTests) {
  struct Case {
    const char* item;
    bool alphanumeric, edited, group, alpha, binary;
  };
  info(unit, "G1")->category = 3;  // alphanumeric-edited
  const Case cases[] = {
      {"X", true, false, false, true, false},   {"G", true, false, true, true, false},
      {"G1", false, true, false, true, false},  {"NE", false, true, false, false, false},
      {"Z", false, false, false, false, false}, {"BL", false, false, false, false, true},
  };
  // The table above holds only names and expected answers. The descriptors are built in the loop,
  // so the categories set here still count.
  info(unit, "Z")->category = 7;
  info(unit, "BL")->category = 7;
  info(unit, "NE")->category = 8;
  for (const Case& c : cases) {
    Descriptor operand(referenceTo(unit, c.item), nullptr, nullptr, 0);
    EXPECT_EQ(operand.isAlphaNumeric(), c.alphanumeric) << c.item;
    EXPECT_EQ(operand.isEdited(), c.edited) << c.item;
    EXPECT_EQ(operand.isGroup(), c.group) << c.item;
    EXPECT_EQ(operand.isAlpha(), c.alpha) << c.item;
    EXPECT_EQ(operand.isBinary(), c.binary) << c.item;
  }
  EXPECT_FALSE(Descriptor(node<Cobol::FigurativeZero>(), nullptr, nullptr, 0).isAlphaNumeric());
  EXPECT_TRUE(Descriptor(node<Cobol::FigurativeZero>(), nullptr, nullptr, 0).isBinary());
  EXPECT_TRUE(Descriptor(node<Cobol::FigurativeQuote>(), nullptr, nullptr, 0).isAlphaNumeric());
}

// ---------------------------------------------------------------------
// Literals, figurative constants and registers

TEST_F(DescriptorTest, LiteralAndFigurativeForms) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "T", Kind::alphanumeric, 2, 3, nullptr, false, false, "I"}});
  prepareProgram(unit);
  auto* index = node<Cobol::IndexIdentifier>();
  index->ref = static_cast<Cobol::DataLevel*>(find(unit, "T"))->getOccurs()->getIndexes(0);
  auto* symbolic = literal<Cobol::SymbolicLiteral>("A");
  struct Case {
    Cobol::CobolNode* operand;
    const char* expected;
  };
  // A small integer is written bare; 12345678901 is past 32 bits and gets LL. A fraction, or 20
  // digits, which is past 64 bits, becomes a digit string with its sign last: -3.25 is "325-" with
  // 3 digits and 2 decimals, 0x3020010. The third argument 1 appears on LOW-VALUE, HIGH-VALUE,
  // QUOTE, the symbolic character and ALL "AB"; SPACE and ALL "7" are written without it.
  const Case cases[] = {
      {literal<Cobol::NumericLiteral>("12"), "f (12)"},
      {literal<Cobol::NumericLiteral>("-12"), "f (-12)"},
      {literal<Cobol::NumericLiteral>("12345678901"), "f (12345678901LL)"},
      {literal<Cobol::NumericLiteral>("-3.25"), "f ((CobZchar *)\"325-\", 0x3020010)"},
      {literal<Cobol::NumericLiteral>("+.5"), "f ((CobZchar *)\"5+\", 0x1010010)"},
      {literal<Cobol::NumericLiteral>("99999999999999999999"),
       "f ((CobZchar *)\"99999999999999999999+\", 0x14000010)"},
      {literal<Cobol::AlphanumericLiteral>("HELLO"), "f (\"HELLO\", 5)"},
      {node<Cobol::FigurativeZero>(), "f (0)"},
      {node<Cobol::FigurativeSpace>(), "f (\" \", 1)"},
      {node<Cobol::FigurativeLowValue>(), "f (\"\\000\", 1, 1)"},
      {node<Cobol::FigurativeHighValue>(), "f (\"\\377\", 1, 1)"},
      {node<Cobol::FigurativeQuote>(), "f (\"\\\"\", 1, 1)"},
      {symbolic, "f (\"A\", 1, 1)"},
      {node<Cobol::FigurativeTrue>(), "f (true)"},
      {node<Cobol::FigurativeFalse>(), "f (false)"},
      {all(literal<Cobol::AlphanumericLiteral>("AB")), "f (\"AB\", 2, 1)"},
      {all(node<Cobol::FigurativeSpace>()), "f (\" \", 1)"},
      {all(literal<Cobol::NumericLiteral>("7")), "f (\"7\", 1)"},
      {literal<Cobol::HexadecimalLiteral>("00FF"), "f (\"\\000\\377\", 2)"},
      {index, "f (&_I_i, 0x9000000)"},
      {node<Cobol::TallyIdentifier>(), "f (&tally, 0x9000000)"},
      {node<Cobol::ReturnCodeIdentifier>(), "f (&returnCode, 0x9000000)"},
  };
  for (const Case& c : cases) EXPECT_EQ(form(c.operand), c.expected);
  EXPECT_EQ(unimplementedCount, 0);
}

TEST_F(DescriptorTest, AFileNamePassesItsRecordArea) {
  auto* file = node<Cobol::FileDescription>();
  auto* select = new Cobol::SelectIdentifier;
  select->setName("IN-FILE");
  // The select entry supplies the name and the description the size: IN-FILE becomes _IN_FILE_f,
  // and 80 is passed as the length of its area.
  file->setSelect(select);
  file->setSize(80);
  auto* name = node<Cobol::FileIdentifier>();
  name->ref = file;
  EXPECT_EQ(form(name), "f (_IN_FILE_f, 80)");
  EXPECT_EQ(lengthValue(name), 80);
}

TEST_F(DescriptorTest, ARoundedResultOnASubscriptedReference) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "T"}, {5, "PK", Kind::packed, 2, 4}});
  prepareProgram(unit);
  info(unit, "PK")->digits = 3;
  auto* result = node<Cobol::Result>();
  result->setId(reference(unit, "PK"));
  // The reference sits under the Result, so it is made with reference() and gets its subscripts
  // here. referenceTo() would register it with the fixture as well and give it two owners.
  static_cast<Cobol::DataIdentifier*>(result->getId())->setSubscripts(subscriptsOf({3}));
  result->setRounded(1);
  Descriptor operand(result, nullptr, nullptr, 0);
  EXPECT_EQ(operand.rounded, 1);
  EXPECT_EQ(form(operand), "f (_PK_v_2(3), 0x3000080)");
}

TEST_F(DescriptorTest, AddressesOfLiterals) {
  struct Case {
    Cobol::CobolNode* operand;
    const char* address;
    int length;
  };
  // The length counts bytes, not digits. Hexadecimal ABC splits into AB and C, the bytes 0xAB and
  // 0x0C. Octal literals are read as numbers and start at their first nonzero byte: 40000101 is
  // 0x800041, three bytes, and 101 is 65, the letter A. The value 0 still yields one byte.
  const Case cases[] = {
      {node<Cobol::FigurativeZero>(), "\"0\"", 1},
      {node<Cobol::FigurativeHighValue>(), "\"\\377\"", 1},
      {all(literal<Cobol::AlphanumericLiteral>("AB")), "\"AB\"", 2},
      {literal<Cobol::NumericLiteral>("-1.5"), "\"-1.5\"", 4},
      // A zero byte is kept; a lone last digit is a byte of its own.
      {literal<Cobol::HexadecimalLiteral>("00FF"), "\"\\000\\377\"", 2},
      {literal<Cobol::HexadecimalLiteral>("ABC"), "\"\\253\\f\"", 2},
      {literal<Cobol::OctalLiteral>("0"), "\"\\000\"", 1},
      {literal<Cobol::OctalLiteral>("101"), "\"A\"", 1},
      {literal<Cobol::OctalLiteral>("40000101"), "\"\\200\\000A\"", 3},
      {literal<Cobol::OctalLiteral>("37777777777"), "\"\\377\\377\\377\\377\"", 4},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(printedAndFreed(address(c.operand, false)), c.address);
    EXPECT_EQ(lengthValue(c.operand), c.length);
  }
  EXPECT_EQ(generatorErrorCount, 0);
}

TEST_F(DescriptorTest, AnOctalLiteralBeyond32BitsIsAnErrorNotCut) {
  CapturedOutput errors;
  // Octal 40000000000 is 2 to the 32nd, one more than 37777777777, the largest value that fits. A
  // tree is returned in spite of the error and has to be freed.
  Clip* clip = address(literal<Cobol::OctalLiteral>("40000000000"), false);
  TreeNode::deleteTree(clip);
  EXPECT_GE(generatorErrorCount, 1);
  EXPECT_NE(errors.text().find("Octal literal exceeds 32 bits"), std::string::npos);
}

TEST_F(DescriptorTest, AHexadecimalValueBeyond32BitsIsAnErrorNotCut) {
  CapturedOutput errors;
  // FFFFFFFF is the largest value that fits and must raise no error; 100000000 is the next one and
  // must raise exactly one.
  EXPECT_EQ(printedAndFreed(content(literal<Cobol::HexadecimalLiteral>("FFFFFFFF"))), "0xffffffff");
  EXPECT_EQ(generatorErrorCount, 0);
  TreeNode::deleteTree(content(literal<Cobol::HexadecimalLiteral>("100000000")));
  EXPECT_EQ(generatorErrorCount, 1);
  EXPECT_NE(errors.text().find("Hexadecimal literal exceeds 32 bits"), std::string::npos);
}

TEST_F(DescriptorTest, ContentOfLiterals) {
  struct Case {
    Cobol::CobolNode* operand;
    const char* expected;
  };
  // Content is a C++ expression for a single value, so XY yields its first character. Leading
  // zeros are dropped from 007, since C++ would read them as octal, and the octal literal gets one
  // for the same reason: 0101 is 65. HIGH-VALUE is cast to unsigned char because a plain '\377' is
  // negative where char is signed.
  const Case cases[] = {
      {literal<Cobol::AlphanumericLiteral>("XY"), "'X'"},
      {literal<Cobol::HexadecimalLiteral>("1F"), "0x1f"},
      {literal<Cobol::NumericLiteral>("007"), "7"},
      {literal<Cobol::OctalLiteral>("101"), "0101"},
      {node<Cobol::FigurativeZero>(), "0"},
      {node<Cobol::FigurativeSpace>(), "' '"},
      {node<Cobol::FigurativeLowValue>(), "'\\000'"},
      {node<Cobol::FigurativeHighValue>(), "(unsigned char)'\\377'"},
      {node<Cobol::FigurativeQuote>(), "'\\\"'"},
      {node<Cobol::TallyIdentifier>(), "tally"},
  };
  for (const Case& c : cases) EXPECT_EQ(printedAndFreed(content(c.operand)), c.expected);
}

TEST_F(DescriptorTest, SpecialRegistersFollowTheDialect) {
  auto* currentDate = literal<Cobol::SpecialRegister>("CURRENT-DATE");
  auto* timeOfDay = literal<Cobol::SpecialRegister>("TIME-OF-DAY");
  auto* whenCompiled = literal<Cobol::SpecialRegister>("WHEN-COMPILED");
  EXPECT_EQ(lengthValue(currentDate), 21);
  EXPECT_EQ(lengthValue(whenCompiled), 21);
  EXPECT_EQ(printedAndFreed(address(currentDate, false)), "CURRENT_DATE ()");
  EXPECT_EQ(printedAndFreed(address(timeOfDay, false)), "cobolTime ()");
  EXPECT_EQ(form(timeOfDay), "f (cobolTime (), 8)");
  // WHEN-COMPILED is fixed during generation, so its address is a string constant rather than a
  // call. The text depends on the clock, so only its size can be compared.
  const std::string frozen = printedAndFreed(address(whenCompiled, false));
  EXPECT_EQ(frozen.size(), 23u) << frozen;  // 21 characters in quotes
  // The dialect is consulted at each question, so the nodes made above answer differently from
  // here on: CURRENT-DATE shrinks from 21 to 8 characters and WHEN-COMPILED from 21 to 17.
  dialect = dialectHp3000;
  EXPECT_EQ(lengthValue(currentDate), 8);
  EXPECT_EQ(lengthValue(whenCompiled), 17);
  EXPECT_EQ(printedAndFreed(address(currentDate, false)), "CURRENT_DATE3000 ()");
  EXPECT_EQ(printedAndFreed(address(timeOfDay, false)), "TIME_OF_DAY3000 ()");
  // The function is not the register of the same name: it keeps its 21 characters in this dialect.
  auto* function = literal<Cobol::FunctionCall>("CURRENT-DATE");
  EXPECT_EQ(lengthValue(function), 21);
}

TEST_F(DescriptorTest, UntranslatableOperandsAreReported) {
  CapturedOutput errors;
  TreeNode::deleteTree(address(node<Cobol::FigurativeNull>(), false));
  // A function the runtime does not have.
  auto* yearToYyyy = literal<Cobol::FunctionCall>("YEAR-TO-YYYY");
  // lengthValue() answers -1 for a length it can't give and reports nothing; length(), which has
  // to produce a tree, adds the message. That is why four calls leave a count of 3.
  EXPECT_EQ(lengthValue(yearToYyyy), -1);
  TreeNode::deleteTree(length(yearToYyyy));
  // A reference left unbound is reported, never followed.
  TreeNode::deleteTree(address(node<Cobol::DataIdentifier>(), false));
  EXPECT_EQ(errors.text(),
            "Cobol::FigurativeNull not yet implemented in Clip* Descriptor::address(bool) const\n"
            "Cobol::FunctionCall not yet implemented in Clip* Descriptor::length() const\n"
            "Cobol::DataIdentifier not yet implemented in Clip* Descriptor::address(bool) const\n");
  EXPECT_EQ(unimplementedCount, 3);
}

TEST_F(DescriptorTest, FunctionLengths) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "X", Kind::alphanumeric, 12}});
  prepareProgram(unit);
  auto* reverse = literal<Cobol::FunctionCall>("REVERSE");
  // REVERSE is as long as its argument, 12 for X, and its address is the call itself, which is
  // given a temporary numbered with the sequence.
  reverse->addParameters(reference(unit, "X"));
  reverse->setSequence(4);
  EXPECT_EQ(lengthValue(reverse), 12);
  EXPECT_EQ(printedAndFreed(address(reverse, false)),
            "REVERSE (_tmp_4, (const char *)_X_v_1, 12)");
  auto* max = literal<Cobol::FunctionCall>("MAX");
  max->setSequence(2);
  EXPECT_EQ(printedAndFreed(address(max, false)), "_tmp_2");
  EXPECT_EQ(printedAndFreed(length(max)), "_len_2");
}

// ---------------------------------------------------------------------
// Subscripted names

TEST_F(DescriptorTest, MissingSubscriptsNameTheFirstElementOrTheLoopCounters) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "T"},
                        {5, "ROW", Kind::group, 0, 3},
                        {10, "D", Kind::numeric, 1, 5},
                        {10, "E", Kind::alphanumeric, 4, 2}});
  prepareProgram(unit);
  // D has two dimensions, ROW's and its own, and only one subscript is given, so the second is
  // filled in: 1 for the first element, otherwise the counter _s_1, whose number is the dimension
  // counted from 0.
  Descriptor d(referenceTo(unit, "D", subscriptsOf({2})), nullptr, nullptr, 0);
  EXPECT_EQ(printedAndFreed(d.subscriptedName(true)), "_D_v_3(2, 1)");
  EXPECT_EQ(printedAndFreed(d.subscriptedName(false)), "_D_v_3(2, _s_1)");
  EXPECT_EQ(printedAndFreed(d.address(false)), "&_D_v_3(2, _s_1)");
  // The 0 stands for ALL, whose counter has a name of its own, _inx_0, so it can't collide with
  // the _s_ counters of missing subscripts.
  Descriptor e(referenceTo(unit, "E", subscriptsOf({0, 2})), nullptr, nullptr, 0);
  EXPECT_EQ(printedAndFreed(e.address(false)), "_E_v_4(_inx_0, 2)");
  Descriptor row(referenceTo(unit, "ROW"), nullptr, nullptr, 0);
  EXPECT_EQ(printedAndFreed(row.address(true)), "_ROW_v_2(1)");
}

TEST_F(DescriptorTest, SplitWorkingStorageSubscriptsGoInBrackets) {
  // Has to be set before prepareProgram() writes the header, so that the layout and the names
  // asked for later agree.
  splitWorkingStorage = true;
  auto* unit = program("P");
  workingStorage(unit, {{1, "R"},
                        {5, "A", Kind::group, 0, 5},
                        {10, "B", Kind::alphanumeric, 3},
                        {10, "N", Kind::binaryLong}});
  prepareProgram(unit);
  auto name = [&](Cobol::Subscripts* subscripts, bool firstElement) {
    return printedAndFreed(
        Descriptor(referenceTo(unit, "B", subscripts), nullptr, nullptr, 0).address(firstElement));
  };
  // The subscript goes to A, the level that has the OCCURS, and not to the end of the name. C++
  // arrays count from 0, so a subscript is lowered by 1, while the first element is written
  // directly as [0].
  EXPECT_EQ(name(nullptr, false), "_R_v_1._A_v_2[_s_0 - 1]._B_v_3");
  EXPECT_EQ(name(nullptr, true), "_R_v_1._A_v_2[0]._B_v_3");
  EXPECT_EQ(name(subscriptsOf({4}), false), "_R_v_1._A_v_2[4 - 1]._B_v_3");
  EXPECT_EQ(name(subscriptsOf({0}), false), "_R_v_1._A_v_2[_inx_0 - 1]._B_v_3");
  EXPECT_EQ(printedAndFreed(address(referenceTo(unit, "N", subscriptsOf({2})), false)),
            "&_R_v_1._A_v_2[2 - 1]._N_v_4");
  // A group generated as a structure is passed by its bytes.
  EXPECT_EQ(printedAndFreed(address(referenceTo(unit, "R"), false)), "(char *)&_R_v_1");
}

TEST_F(DescriptorTest, IntegerExpressionsOfSubscripts) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "T", Kind::alphanumeric, 1, 9, nullptr, false, false, "I"},
                        {1, "K", Kind::comp, 2},
                        {1, "KD", Kind::comp, 2},
                        {1, "Z", Kind::numeric, 2}});
  prepareProgram(unit);
  info(unit, "Z")->digits = 2;
  info(unit, "KD")->decimals = 1;
  auto integer = [&](Cobol::CobolNode* node) {
    return printedAndFreed(integerExpression(Descriptor(node, nullptr, nullptr, 0)));
  };
  EXPECT_EQ(integer(keep(number(3))), "3");
  // K is binary without decimals and can be used as it stands. KD has the same usage but one
  // decimal, 0x10000, and Z is stored as characters with 2 digits, 0x2000000, so both are
  // converted through SIDI and integer ().
  EXPECT_EQ(integer(referenceTo(unit, "K")), "_K_v_2");
  EXPECT_EQ(integer(referenceTo(unit, "KD")), "integer (SIDI (&_KD_v_3, 0x10000))");
  EXPECT_EQ(integer(referenceTo(unit, "Z")), "integer (SIDI (_Z_v_4, 0x2000000))");
  auto* index = new Cobol::IndexIdentifier;
  index->ref = static_cast<Cobol::DataLevel*>(find(unit, "T"))->getOccurs()->getIndexes(0);
  auto* plusOne = node<Cobol::IndexExpression>();
  plusOne->setIndex(index);
  plusOne->setOp("+");
  plusOne->setLiteral(number(1));
  EXPECT_EQ(integer(plusOne), "_I_i + 1");
  EXPECT_EQ(integer(node<Cobol::TallyIdentifier>()), "tally");
  EXPECT_EQ(integer(node<Cobol::ConditionCodeIdentifier>()), "CCODE ()");
  // Operators wait for the expression generator.
  CapturedOutput errors;
  auto* sum = node<Cobol::BinaryArithmeticOperation>();
  EXPECT_EQ(integer(sum).find("integer ("), 0u);
  EXPECT_EQ(unimplementedCount, 1);
}

// ---------------------------------------------------------------------
// Lengths and sending lengths

TEST_F(DescriptorTest, ReferenceModificationLengths) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "X", Kind::alphanumeric, 10}});
  prepareProgram(unit);
  struct Case {
    int start, length, expected;
  };
  // A modification must lie inside the 10 bytes. From 3 to the end is (10 - 3) + 1 = 8, while 8:4
  // would end at 11, 11 starts past the end and 2:11 would end at 12, so these three give -1. A
  // length of 0 stands for one left out.
  const Case cases[] = {{3, 4, 4}, {3, 0, 8}, {1, 10, 10}, {8, 4, -1}, {11, 0, -1}, {2, 11, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(lengthValue(referenceTo(unit, "X", nullptr, c.start, c.length)), c.expected)
        << c.start << ":" << c.length;
  }
  EXPECT_EQ(printedAndFreed(length(referenceTo(unit, "X", nullptr, 3))), "(10 - 3) + 1");
}

// Shared by tests whose count lies inside the record and outside it. The table has to be changed
// after working storage is built and before header() runs, so each test calls dependOn() at that
// point.
class VariableTableTest : public DescriptorTest {
 protected:
  // The table becomes OCCURS 1 TO 10 DEPENDING ON the two-digit count,
  // and the program is laid out.
  void dependOn(Cobol::ProgramDefinition* unit, const char* table, const char* count) {
    Cobol::Occurs* occurs = static_cast<Cobol::DataLevel*>(find(unit, table))->getOccurs();
    occurs->setCount(1);
    occurs->setToCount(10);
    occurs->setDepending(reference(unit, count));
    prepareProgram(unit);
    info(unit, count)->digits = 2;
  }
};

// Here the count N lies outside G, so a move into G leaves it alone. G holds the 10 bytes of H and
// up to 10 entries of 5, 60 bytes at most.
class DependingTest : public VariableTableTest {
 protected:
  void SetUp() override {
    VariableTableTest::SetUp();
    unit = program("P");
    workingStorage(unit, {{1, "G"},
                          {5, "H", Kind::alphanumeric, 10},
                          {5, "E", Kind::alphanumeric, 5, 10},
                          {1, "N", Kind::numeric, 2}});
    dependOn(unit, "E", "N");
  }
  Cobol::ProgramDefinition* unit = nullptr;
};

TEST_F(DependingTest, TheGroupsSendingLengthCountsTheEntriesInUse) {
  ASSERT_EQ(info(unit, "G")->size, 60u);
  // The -1 says that the length is no constant and the printed expression is needed. With 4
  // entries in use that gives 60 - (10 - 4) * 5 = 30.
  EXPECT_EQ(srcLengthValue(referenceTo(unit, "G")), -1);
  EXPECT_EQ(printedAndFreed(srcLength(referenceTo(unit, "G"))),
            "60 - (10 - occursDepending (integer (SIDI (_N_v_4, 0x2000000)), 10)) * 5");
}

TEST_F(DependingTest, ACountOutsideTheGroupGivesItsReceivingLengthToo) {
  const std::string current = "60 - (10 - occursDepending (integer (SIDI (_N_v_4, 0x2000000)), 10)) * 5";
  EXPECT_EQ(lengthValue(referenceTo(unit, "G")), -1);
  EXPECT_EQ(printedAndFreed(length(referenceTo(unit, "G"))), current);
  // The modification works on the current length, not the maximum: with 4 entries in use G has 30
  // bytes and G(3:) has (30 - 3) + 1 = 28.
  EXPECT_EQ(printedAndFreed(length(referenceTo(unit, "G", nullptr, 3))), "((" + current + ") - 3) + 1");
  EXPECT_EQ(lengthValue(referenceTo(unit, "G", nullptr, 3)), -1);
  // The storage the group occupies stays its maximum.
  EXPECT_EQ(printedAndFreed(Descriptor(referenceTo(unit, "G"), nullptr, nullptr, 0).wholeLength()), "60");
}

// A record that holds its own count receives at its maximum size, since
// the move may change the count, and sends what the count gives.
TEST_F(VariableTableTest, ARecordHoldingItsCountReceivesWhole) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "R"}, {5, "RN", Kind::numeric, 2}, {5, "RE", Kind::alphanumeric, 1, 10}});
  dependOn(unit, "RE", "RN");
  EXPECT_EQ(lengthValue(referenceTo(unit, "R")), 12);
  EXPECT_EQ(printedAndFreed(length(referenceTo(unit, "R"))), "12");
  // Sending reads the count as it stands: with 4 entries in use the length is 12 - (10 - 4) * 1 =
  // 6, against the constant 12 for receiving.
  EXPECT_EQ(srcLengthValue(referenceTo(unit, "R")), -1);
  EXPECT_EQ(printedAndFreed(srcLength(referenceTo(unit, "R"))).find("12 - (10 - occursDepending"), 0u);
}

TEST_F(DependingTest, TheTableItselfAndQualifiedReferencesSendTheirFullLength) {
  EXPECT_EQ(srcLengthValue(referenceTo(unit, "E")), 5);
  EXPECT_EQ(printedAndFreed(srcLength(referenceTo(unit, "E"))), "5");
  // An explicit length settles the matter: 20 is taken as a constant, whatever the count says.
  EXPECT_EQ(srcLengthValue(referenceTo(unit, "G", nullptr, 1, 20)), 20);
  EXPECT_EQ(printedAndFreed(srcLength(referenceTo(unit, "E", subscriptsOf({2})))), "5");
  // LENGTH follows the current count as well, so its value is an expression; only the start of it
  // is compared.
  auto* call = literal<Cobol::FunctionCall>("LENGTH");
  call->addParameters(reference(unit, "G"));
  EXPECT_EQ(printedAndFreed(content(call)).find("60 - (10 - "), 0u);
}

TEST_F(DependingTest, DisplayAndTextOfANumericDisplayItemUseTheSendingLength) {
  // N is stored as characters, so its text is taken straight from its 2 bytes, with no attribute
  // word.
  const std::string text =
      printedAndFreed(Descriptor(referenceTo(unit, "N"), nullptr, nullptr, 0).stringReference());
  EXPECT_EQ(text, "toString ((char *)_N_v_4, 2)");
}

}  // namespace
