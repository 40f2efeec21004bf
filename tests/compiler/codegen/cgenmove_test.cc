// The code of MOVE and of VALUE clauses for pairs of operands, and the
// initialize_ws definition: assignments, inline byte moves, constants
// converted now, runtime moves; loops over tables, the -i fill and the
// EXTERNAL binding.

#include "cgenmove.h"

#include "captured_output.h"
#include "descriptor_fixture.h"
#include "settings.h"

namespace {

// Fixture with one program whose items cover the operand kinds MOVE tells apart; the tests compare
// the whole generated text, not fragments. The number in a name such as _X5_v_1 follows the order
// of declaration, so a new item belongs at the end of the list: one put in the middle would
// renumber the names after it in the expected strings.
class MoveTest : public DescriptorTest {
 protected:
  void SetUp() override {
    DescriptorTest::SetUp();
    unit = program("P");
    workingStorage(unit, {{1, "X5", Kind::alphanumeric, 5},
                          {1, "X20", Kind::alphanumeric, 20},
                          {1, "XJ", Kind::alphanumeric, 4},
                          {1, "X1", Kind::alphanumeric, 1},
                          {1, "X6", Kind::alphanumeric, 6},
                          {1, "D", Kind::numeric, 1},
                          {1, "D2", Kind::numeric, 2},
                          {1, "DV", Kind::numeric, 2},
                          {1, "UB", Kind::comp, 2},
                          {1, "SB", Kind::signedComp, 2},
                          {1, "PK", Kind::packed, 3},
                          {1, "N3", Kind::numeric, 3},
                          {1, "FL", Kind::floatLong},
                          {1, "G"},
                          {5, "GA", Kind::alphanumeric, 3},
                          {5, "GN", Kind::numeric, 4},
                          {1, "B9", Kind::signedComp, 4}});
    prepareProgram(unit);
    // XJ is the one item with this flag. The expected texts keep the right end of its source and
    // put the blanks in front.
    info(unit, "XJ")->flags = 0x20;
    info(unit, "D")->digits = 1;
    info(unit, "D2")->digits = 2;
    // One digit before the implied decimal point and one after it, so DV stores 2.0 as the two
    // characters 20.
    info(unit, "DV")->digits = 2, info(unit, "DV")->decimals = 1;
    for (const char* number : {"UB", "SB", "FL", "B9"}) info(unit, number)->category = 7;
    info(unit, "B9")->digits = 9, info(unit, "B9")->flags = 0x2;
    info(unit, "UB")->digits = 4;
    info(unit, "SB")->digits = 4, info(unit, "SB")->flags = 0x2;
    Cobol::DataInfo* packed = info(unit, "PK");
    // Five digits and a sign fill the three packed bytes. With two decimals, three integer digits
    // remain, which is the size of the temporary in the move of PK to X6.
    packed->digits = 5, packed->maxDigits = 5, packed->decimals = 2, packed->flags = 0x2, packed->category = 7;
    info(unit, "N3")->digits = 3;
    info(unit, "N3")->maxDigits = 3;
    info(unit, "GN")->digits = 4;
  }

  // Returns the generated text and leaves the messages of this call in stderrText. Each call
  // overwrites them, so a test that expects a message has to read it before its next move.
  std::string move(Cobol::CobolNode* target, Cobol::CobolNode* source) {
    CapturedOutput errors;
    std::string text = printedAndFreed(
        genMove(Descriptor(target, nullptr, nullptr, 0), Descriptor(source, nullptr, nullptr, 0)));
    stderrText = errors.text();
    return text;
  }
  std::string move(const char* target, Cobol::CobolNode* source) { return move(referenceTo(unit, target), source); }

  Cobol::ProgramDefinition* unit = nullptr;
};

TEST_F(MoveTest, LiteralsIntoAlphanumericItems) {
  struct Case {
    const char* target;
    Cobol::CobolNode* source;
    const char* expected;
  };
  // Three blanks are padded into the constant itself, while the 18 that X20 needs become a memset.
  // XJ loses the left end of a long literal, ABCDEF giving CDEF, where X5 loses the right end. One
  // repeated character is a memset, but ALL "AB" needs the runtime move to repeat the pair over
  // five bytes.
  const Case cases[] = {
      {"X5", literal<Cobol::AlphanumericLiteral>("AB"), "\nmemcpy (_X5_v_1, \"AB   \", 5);"},
      {"X20", literal<Cobol::AlphanumericLiteral>("AB"),
       "\nmemcpy (_X20_v_2, \"AB\", 2);\nmemset ((char *)_X20_v_2 + 2, ' ', 18);"},
      {"XJ", literal<Cobol::AlphanumericLiteral>("ABCDEF"), "\nmemcpy (_XJ_v_3, \"CDEF\", 4);"},
      {"XJ", literal<Cobol::AlphanumericLiteral>("AB"),
       "\nmemset (_XJ_v_3, ' ', 2);\nmemcpy ((char *)_XJ_v_3 + 2, \"AB\", 2);"},
      {"X5", literal<Cobol::AlphanumericLiteral>("ABCDEFG"), "\nmemcpy (_X5_v_1, \"ABCDE\", 5);"},
      {"X1", node<Cobol::FigurativeSpace>(), "\n_X1_v_4 = ' ';"},
      {"X5", all(literal<Cobol::AlphanumericLiteral>("*")), "\nmemset (_X5_v_1, '*', 5);"},
      {"X5", all(literal<Cobol::AlphanumericLiteral>("AB")), "\nmove ((CobXchar *)_X5_v_1, 5, \"AB\", 2, 1);"},
      {"X5", node<Cobol::FigurativeHighValue>(), "\nmemset (_X5_v_1, '\\377', 5);"},
      // A numeric literal sends its unsigned integer digits.
      {"X5", literal<Cobol::NumericLiteral>("-12"), "\nmemcpy (_X5_v_1, \"12   \", 5);"},
  };
  for (const Case& c : cases) EXPECT_EQ(move(c.target, c.source), c.expected) << c.expected;
}

TEST_F(MoveTest, IntegerConstantsIntoNumericItems) {
  // A DISPLAY item of one digit is a single character, so the constant is stored as the character
  // '7', not as the number 7.
  EXPECT_EQ(move("D", literal<Cobol::NumericLiteral>("7")), "\n_D_v_6 = '7';");
  // Three digits do not fit two: the runtime move cuts them.
  EXPECT_EQ(move("D2", literal<Cobol::NumericLiteral>("123")), "\nmove0 (_D2_v_7, 0x2000000, 123);");
  // The same -5 is assigned directly to SB, whose flags have 0x2 set; UB lacks that flag and
  // leaves the value to the runtime move.
  EXPECT_EQ(move("UB", literal<Cobol::NumericLiteral>("-5")), "\nmove0 (&_UB_v_9, 0x4000000, -5);");
  EXPECT_EQ(move("SB", literal<Cobol::NumericLiteral>("-5")), "\n_SB_v_10 = -5;");
  EXPECT_EQ(move("FL", literal<Cobol::NumericLiteral>("3")), "\n_FL_v_13 = 3;");
  EXPECT_EQ(stderrText, "");
}

// A binary item keeps its picture's digits: 1234 into PIC 99 COMP is 34,
// never what the two bytes would hold.
TEST_F(MoveTest, BinaryIntoBinaryKeepsTheTargetsDigits) {
  // Nine digits can exceed the four of UB, so the store has to cut: 123456789 must leave 6789. The
  // other way round, at most 9999 goes into nine digits and a plain assignment is enough.
  EXPECT_EQ(move("UB", referenceTo(unit, "B9")), "\nstoreBinary (&_UB_v_9, _B9_v_17, 0x4000000);");
  EXPECT_EQ(move("B9", referenceTo(unit, "UB")), "\n_B9_v_17 = _UB_v_9;");
}

// A MOVE that cuts a constant is valid: the digits kept, no message.
TEST_F(MoveTest, ConstantThatDoesNotFitIsStoredCutWithoutAMessage) {
  auto* twelve = literal<Cobol::NumericLiteral>("12");
  // A position is set so that a message, if one were printed, would have a line to name; the test
  // expects none.
  twelve->line = 41;
  // The digits are aligned at the decimal point before they are cut: 12 is 12.0, and DV has room
  // for one digit on each side of the point, which leaves 2 and 0.
  EXPECT_EQ(move("DV", twelve), "\nmemcpy (_DV_v_8, \"20\", 2);");
  EXPECT_EQ(stderrText, "");
  EXPECT_EQ(generatorErrorCount, 0);
}

TEST_F(MoveTest, NumberIntoAlphanumericGoesThroughItsIntegerDigits) {
  // The decimals must not reach the text, so the packed value is first moved into a DISPLAY
  // temporary of its three integer digits: 123.45 becomes "123", then three blanks fill X6. The
  // braces keep the temporary local to this statement.
  EXPECT_EQ(move("X6", referenceTo(unit, "PK")),
            "\n{\n"
            "  CobZchar _tmp_v_0[3];\n"
            "  move0 (_tmp_v_0, 0x3000000, _PK_v_11, 0x5020002);\n"
            "  memcpy (_X6_v_5, _tmp_v_0, 3);\n"
            "  memset ((char *)_X6_v_5 + 3, ' ', 3);\n"
            "}\n");
  // An unsigned integer DISPLAY item is copied as it stands.
  EXPECT_EQ(move("X6", referenceTo(unit, "N3")),
            "\nmemcpy (_X6_v_5, _N3_v_12, 3);\nmemset ((char *)_X6_v_5 + 3, ' ', 3);");
}

TEST_F(MoveTest, IntegerFunctionIntoAlphanumericSendsItsDigitsMadeFirst) {
  auto* integer = literal<Cobol::FunctionCall>("INTEGER");
  // The reference now belongs to the call, so its entry in trees must go or it would have two
  // owners. The pop below takes the last entry, so no other node may be made between these two
  // lines.
  integer->addParameters(referenceTo(unit, "N3"));
  trees.pop_back();  // owned by the call
  // The number of digits is known only at run time, so no fixed memcpy and memset can be
  // generated; the length goes to the runtime move, which gets the target's size as well.
  EXPECT_EQ(move("X6", integer),
            "\n{\n"
            "  char _tmp_1[100];\n"
            "  const int _len_1 = integerDigits (_tmp_1, INTEGER (SIDI (_N3_v_12, 0x3000000)), 9);\n"
            "  move ((char *)_X6_v_5, 6, (const char *)_tmp_1, _len_1);\n"
            "}\n");
  // The temporaries are numbered on from the move before, so the order of these two checks is part
  // of the expected text.
  EXPECT_EQ(move("XJ", integer),
            "\n{\n"
            "  char _tmp_2[100];\n"
            "  const int _len_2 = integerDigits (_tmp_2, INTEGER (SIDI (_N3_v_12, 0x3000000)), 9);\n"
            "  moveJustified ((char *)_XJ_v_3, 4, (const char *)_tmp_2, _len_2);\n"
            "}\n");
  // Into a number the value goes as it is.
  EXPECT_EQ(move("PK", integer), "\nmove0 (_PK_v_11, 0x5020002, INTEGER (SIDI (_N3_v_12, 0x3000000)));");
  EXPECT_EQ(stderrText, "");
}

TEST_F(MoveTest, GroupMovesCopyBytes) {
  // G is seven bytes, three of GA and four of GN. The blanks run over GN too, because a group move
  // converts nothing.
  EXPECT_EQ(move("G", literal<Cobol::AlphanumericLiteral>("XY")), "\nmemcpy (_G_v_14, \"XY     \", 7);");
  EXPECT_EQ(move("X20", referenceTo(unit, "G")),
            "\nmemcpy (_X20_v_2, _G_v_14, 7);\nmemset ((char *)_X20_v_2 + 7, ' ', 13);");
}

TEST_F(MoveTest, NonNumericFigurativeIntoNumberIsAnError) {
  auto* space = node<Cobol::FigurativeSpace>();
  // The message quotes this position as 12(16), so both fields have to be set before the move.
  space->line = 12, space->column = 16;
  EXPECT_EQ(move("N3", space), "");
  EXPECT_EQ(stderrText, "Error at 12(16):Figurative constant SPACE moved to numeric item 'N3'\n");
  EXPECT_EQ(generatorErrorCount, 1);
  // ALL in front of a figurative constant does not make it a number. The error count adds up over
  // the test, hence 2 after this second refusal.
  EXPECT_EQ(move("N3", all(node<Cobol::FigurativeQuote>())), "");
  EXPECT_EQ(generatorErrorCount, 2);
  // ZERO is a number.
  EXPECT_EQ(move("N3", node<Cobol::FigurativeZero>()), "\nmemcpy (_N3_v_12, \"000\", 3);");
}

// ---------------------------------------------------------------------
// VALUE clauses and initialize_ws

class InitializeTest : public DescriptorTest {
 protected:
  // Gives an item its VALUE clause after the tree is built. The cast is unchecked, so the item
  // must really be a DataLevel.
  static void give(Cobol::DataDescription* item, Cobol::Literal* literal) {
    auto* value = new Cobol::SimpleValue;
    value->setValue(literal);
    static_cast<Cobol::DataLevel*>(item)->setValue(value);
  }
  static Cobol::Literal* text(const char* value) {
    auto* literal = new Cobol::AlphanumericLiteral;
    literal->setName(value);
    return literal;
  }
  // The counterpart of move for a whole program: returns the text of its initialize_ws definition
  // and keeps the messages in stderrText.
  std::string initializeWs(Cobol::ProgramDefinition* unit) {
    CapturedOutput errors;
    std::string code = printedAndFreed(genInitialize(unit));
    stderrText = errors.text();
    return code;
  }
};

TEST_F(InitializeTest, ValueInsideTwoTablesLoopsOverEveryOccurrence) {
  Cobol::ProgramDefinition* unit = program("P");
  workingStorage(unit, {{1, "R"}, {5, "G", Kind::group, 0, 2}, {10, "T", Kind::numeric, 1, 3}});
  prepareProgram(unit);
  info(unit, "T")->digits = 1;
  // The clause stands once in the source but counts for 2 times 3 occurrences. The loops nest as
  // the tables do, G outside and T inside, with subscripts from 1 as in COBOL.
  give(find(unit, "T"), number(0));
  EXPECT_EQ(initializeWs(unit),
            "\n\nvoid C_p::initialize_ws () {\n"
            "  for (int _s_0 = 1; _s_0 <= 2; _s_0++) {\n"
            "    for (int _s_1 = 1; _s_1 <= 3; _s_1++) {\n"
            "      _T_v_3(_s_0, _s_1) = '0';\n"
            "    }\n"
            "  }\n"
            "}\n");
}

TEST_F(InitializeTest, SpaceFillTakesOnlyRecordsWithoutValueOrRedefines) {
  Cobol::ProgramDefinition* unit = program("P");
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 5},
                        {1, "B", Kind::alphanumeric, 5},
                        {1, "C", Kind::alphanumeric, 5, 0, "B"}});
  prepareProgram(unit);
  give(find(unit, "A"), text("AB"));
  // Must be set before the code is generated. A is left out of the fill because its VALUE already
  // sets all five bytes, and C because it lies over the bytes of B.
  wantInitializeWs = true;
  EXPECT_EQ(initializeWs(unit),
            "\n\nvoid C_p::initialize_ws () {\n"
            "  memcpy (_A_v_1, \"AB   \", 5);\n"
            "  memset (_B_v_2, ' ', 5);\n"
            "}\n");
}

// The shared block gets its contents only from the program that creates
// it, so a second program or a CANCEL keeps what was stored there.
TEST_F(InitializeTest, ExternalRecordIsBoundAndInitialisedOnlyWhenNew) {
  Cobol::ProgramDefinition* unit = program("P");
  workingStorage(unit, {{1, "W-EXT", Kind::group, 0, 0, nullptr, false, true}, {5, "E1", Kind::alphanumeric, 4}});
  prepareProgram(unit);
  give(find(unit, "E1"), text("INIT"));
  const std::string code = initializeWs(unit);
  // The external name has its hyphen replaced, and the size 4 is that of E1, the only item in the
  // record.
  EXPECT_NE(code.find("CobolProgram::getExternal (\"W_EXT\", 4, &_created);"), std::string::npos) << code;
  EXPECT_NE(code.find("if (_created) {\n    memcpy ("), std::string::npos) << code;
  EXPECT_EQ(stderrText, "");
}

TEST_F(InitializeTest, ValuesOfEveryKindCompile) {
  Cobol::ProgramDefinition* unit = program("P");
  workingStorage(unit, {{1, "X", Kind::alphanumeric, 3},
                        {1, "X1", Kind::alphanumeric, 1},
                        {1, "N", Kind::numeric, 4},
                        {1, "B", Kind::signedComp, 4},
                        {1, "F", Kind::floatLong},
                        {1, "PK", Kind::packed, 3},
                        {1, "T"},
                        {5, "TE", Kind::alphanumeric, 2, 4}});
  // Goes in front of the generated code in the last check, since a member function can be defined
  // only after its class is declared.
  const std::string declarations = header(unit);
  for (const char* number : {"N", "B", "F", "PK"}) info(unit, number)->category = 7;
  info(unit, "N")->digits = 4;
  info(unit, "B")->digits = 9;
  info(unit, "PK")->digits = 5;
  // Longer than the item, so the table entry holds just ABC.
  give(find(unit, "X"), text("ABCDEF"));
  auto* spaces = new Cobol::FigurativeSpace;
  give(find(unit, "X1"), spaces);
  // N takes the digits without the sign and fills its four places from the left with zeros: -12 is
  // stored as 0012.
  give(find(unit, "N"), number(-12));
  give(find(unit, "B"), number(-123456));
  give(find(unit, "F"), number(7));
  give(find(unit, "PK"), number(421));
  give(find(unit, "TE"), text("Q"));
  const std::string code = initializeWs(unit);
  EXPECT_EQ(stderrText, "");
  // Bytes known now go through one table, up to the first value that
  // needs code of its own.
  EXPECT_NE(code.find("__constinit static const ValueBytes _values[] = {\n"
                      "      {_X_v_1, \"ABC\", 3},\n"
                      "      {&_X1_v_2, \" \", 1},\n"
                      "      {_N_v_3, \"0012\", 4},\n"
                      "    };\n"
                      "    storeValues (_values, 3);"),
            std::string::npos)
      << code;
  EXPECT_NE(code.find("_B_v_4 = -123456;"), std::string::npos) << code;
  // The table is stored before the values that follow it, as separate
  // stores would be: a later value over the same bytes must win.
  EXPECT_LT(code.find("storeValues (_values, 3);"), code.find("_B_v_4 = -123456;")) << code;
  EXPECT_NE(code.find("move0 (_PK_v_6, 0x5000000, 421);"), std::string::npos) << code;
  // F and TE have no check of their own text, so this compilation is what covers them, including
  // the four occurrences of TE.
  EXPECT_EQ(compileErrors(declarations + "\n" + code), "");
}

}  // namespace
