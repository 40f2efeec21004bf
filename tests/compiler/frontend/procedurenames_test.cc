// Procedure names and ranges, function and exception names, SHARING and
// the colour words.

#include <gtest/gtest.h>

#include <string>

#include "operand_fixture.h"

namespace {

// Each run goes on where the one before it stopped, so the calls must follow the order of the
// names in the line. A name may be all digits, and so may its qualifier.
TEST_F(OperandFixture, ProcedureNamesAreWordsOrDigits) {
  source({"MAIN-LOOP 100-START OF 2000 1200 IN INIT-SECTION X OF ."});
  EXPECT_EQ(run(&CobolParser::parseCodeIdentifier).tree,
            "CodeIdentifier, name=MAIN-LOOP, qualifier=<null>\n");
  EXPECT_EQ(run(&CobolParser::parseCodeIdentifier).tree,
            "CodeIdentifier, name=100-START, qualifier=2000\n");
  EXPECT_EQ(run(&CobolParser::parseCodeIdentifier).tree,
            "CodeIdentifier, name=1200, qualifier=INIT-SECTION\n");
  const Outcome missing = run(&CobolParser::parseCodeIdentifier);
  EXPECT_EQ(missing.tree, "CodeIdentifier, name=X, qualifier=<null>\n");
  // A missing section name does not cost the paragraph name: X is kept without a qualifier, and
  // the message points at the period in column 62.
  EXPECT_EQ(missing.messages, error(1, 62, "Expected section name, found '.'"));
}

TEST_F(OperandFixture, DigitNamesQualifiedByDigits) {
  source({"0100 OF 0020"});
  Cobol::CodeIdentifier* name = parser->parseCodeIdentifier();
  ASSERT_NE(name, nullptr);
  // The digits are kept as text, so the leading zeros survive.
  EXPECT_STREQ(name->name, "0100");
  EXPECT_STREQ(name->qualifier, "0020");
  // The span covers the qualifier and includes its last character: twelve characters from column 8
  // end in column 19.
  EXPECT_EQ(span(name), "1:8-1:19");
  TreeNode::deleteTree(name);
}

TEST_F(OperandFixture, ReservedWordsAndLiteralsAreNoProcedureNames) {
  source({"DISPLAY 'A' 1.5"});
  // A refusal consumes nothing, so the test has to step over each token itself before trying the
  // next one.
  EXPECT_EQ(run(&CobolParser::parseCodeIdentifier).consumed, 0);
  skip(1);
  EXPECT_EQ(run(&CobolParser::parseCodeIdentifier).consumed, 0);
  skip(1);
  EXPECT_EQ(run(&CobolParser::parseCodeRange).tree, "<none>");
}

TEST_F(OperandFixture, ProcedureRanges) {
  source({"P1 THRU P9 P2 THROUGH 20 IN S1 P3 P4 THRU ."});
  EXPECT_EQ(run(&CobolParser::parseCodeRange).tree,
            "CodeRange\n"
            "  CodeIdentifier, name=P1, qualifier=<null>\n"
            "  CodeIdentifier, name=P9, qualifier=<null>\n");
  EXPECT_EQ(run(&CobolParser::parseCodeRange).tree,
            "CodeRange\n"
            "  CodeIdentifier, name=P2, qualifier=<null>\n"
            "  CodeIdentifier, name=20, qualifier=S1\n");
  // Without THRU the range has a single name, and P4 is left for the next call.
  EXPECT_EQ(run(&CobolParser::parseCodeRange).tree,
            "CodeRange\n  CodeIdentifier, name=P3, qualifier=<null>\n");
  const Outcome missing = run(&CobolParser::parseCodeRange);
  // The start of the range survives the missing end, which is reported at the period in column 50.
  EXPECT_EQ(missing.tree, "CodeRange\n  CodeIdentifier, name=P4, qualifier=<null>\n");
  EXPECT_EQ(missing.messages, error(1, 50, "Expected code identifier, found '.'"));
}

// Any word is read, reserved or not, and kept only when its table has it.
TEST_F(OperandFixture, FunctionAndExceptionNames) {
  source({"LENGTH RANDOM UPPER-CASE NOSUCH EC-SIZE"});
  EXPECT_EQ(run(&CobolParser::parseFunctionName).tree, "FunctionName, name=LENGTH\n");
  EXPECT_EQ(run(&CobolParser::parseFunctionName).tree, "FunctionName, name=RANDOM\n");
  EXPECT_EQ(run(&CobolParser::parseFunctionName).tree, "FunctionName, name=UPPER-CASE\n");
  // NOSUCH is offered to both tables and refused by both without being consumed, so one skip
  // reaches EC-SIZE. That word is then no function name, but it is an exception name.
  EXPECT_EQ(run(&CobolParser::parseFunctionName).consumed, 0);
  EXPECT_EQ(run(&CobolParser::parseExceptionName).consumed, 0);
  skip(1);
  EXPECT_EQ(run(&CobolParser::parseFunctionName).consumed, 0);
  EXPECT_EQ(run(&CobolParser::parseExceptionName).tree, "ExceptionName, name=EC-SIZE\n");
}

// SHARING is reserved in no selectable word set, so the phrase never
// starts.
TEST_F(OperandFixture, SharingIsNeverRecognised) {
  for (int dialect : {1, 4}) {
    source({"SHARING ALL OTHER"}, dialect);
    const Outcome outcome = run(&CobolParser::parseSharing);
    EXPECT_EQ(outcome.tree, "<none>");
    // Nothing is consumed, so the three words stay available to the caller.
    EXPECT_EQ(outcome.consumed, 0);
  }
}

TEST_F(OperandFixture, ColourWordsBecomeTheirNumbers) {
  const char* const words[] = {"BLACK", "BLUE",  "GREEN",  "CYAN",  "RED",
                               "MAGENTA", "BROWN", "YELLOW", "WHITE"};
  // Runs parallel to words, so the order of both lists matters. BROWN and YELLOW share the number
  // 6.
  const char* const numbers[] = {"0", "1", "2", "3", "4", "5", "6", "6", "7"};
  std::string line;
  for (const char* word : words) line += std::string(word) + " ";
  // The blank after each word keeps PINK apart from WHITE. The line has 57 characters and ends in
  // column 64, before the source area ends at column 72.
  source({line + "PINK"});
  for (const char* number : numbers) {
    EXPECT_EQ(run(&CobolParser::namedColor).tree,
              "NumericLiteral, name=" + std::string(number) + "\n");
  }
  // PINK is no colour word and stays unread.
  EXPECT_EQ(run(&CobolParser::namedColor).consumed, 0);
}

}  // namespace
