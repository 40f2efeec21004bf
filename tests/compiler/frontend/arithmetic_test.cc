// ADD, SUBTRACT, MULTIPLY, DIVIDE and COMPUTE: one row per format, with
// the node class and the members the arithmetic generator reads.

#include <gtest/gtest.h>

#include "statement_fixture.h"

namespace {

// The tree shows the operands in member order; the counts tell where one
// list ends and the next begins.
class ArithmeticTest : public StatementFixture {
 protected:
  // Builds the counts line that follows the tree for the simple and the GIVING forms of ADD and
  // SUBTRACT. In ADD A TO B C GIVING D the operands A, B and C print as three lines of the same
  // kind, and just src=1 dst=2 shows that TO stands after A.
  std::string members(const Cobol::CobolNode* node) override {
    std::string out;
    // Captures out by reference, so the calls append to one line; the space goes before every
    // count but the first, when out is still empty.
    auto count = [&out](const char* name, size_t n) {
      out += std::string(out.empty() ? "" : " ") + name + "=" + std::to_string(n);
    };
    // The casts are tried in turn. A name declared in a condition hides the one before it, so add
    // is the SimpleAdd here and the AddGiving in the next branch.
    if (const auto* add = dynamic_cast<const Cobol::SimpleAdd*>(node)) {
      count("src", add->src.size());
      count("dst", add->dst.size());
    } else if (const auto* add = dynamic_cast<const Cobol::AddGiving*>(node)) {
      // With GIVING the operands after TO are plain operands, and the Result nodes are those after
      // GIVING. ADD A 1 GIVING D has no TO and so shows dst=0.
      count("src", add->src.size());
      count("dst", add->dst.size());
      count("giving", add->giving.size());
    } else if (const auto* subtract = dynamic_cast<const Cobol::SimpleSubtract*>(node)) {
      count("src", subtract->src.size());
      count("dst", subtract->dst.size());
    } else if (const auto* subtract = dynamic_cast<const Cobol::SubtractGiving*>(node)) {
      count("src", subtract->src.size());
      // Here dst is one pointer and not a list, so it counts as 1 or 0. It is null without FROM,
      // and also when FROM has too many operands: SUBTRACT A FROM B C GIVING D gives a message and
      // dst=0.
      count("dst", subtract->dst != nullptr ? 1 : 0);
      count("giving", subtract->giving.size());
    } else {
      // Other nodes, such as AddCorresponding and ComputeStatement, get no counts line, so their
      // rows end with the last line of the tree.
      return "";
    }
    return out + "\n";
  }
};

// ROUNDED belongs to the operand just before it: TO C ROUNDED D gives \x01 for C and \x00 for D.
// The CORRESPONDING forms have no Result nodes and carry the flag themselves. DIVIDE with GIVING
// uses one class for INTO and BY; the operands stay in statement order, and into tells which way
// round they divide. COMPUTE takes each name before the equals sign as a target.
TEST_F(ArithmeticTest, EachFormatGivesItsNodeClass) {
  // Errors cost different parts of a node. ADD A B finds neither TO nor GIVING and leaves a
  // SimpleAdd with empty lists, though both operands have been read. MULTIPLY A B gets no format
  // at all, so the bare MultiplyStatement remains and B stays unread. DIVIDE A BY B without GIVING
  // keeps both operands in a SimpleDivide, as INTO would, and REMAINDER after two GIVING results
  // is kept as well; there the message is the sole sign of the error.
  const StatementCase cases[] = {
      {"AddToWithRounded", "ADD A B TO C ROUNDED D",
       "SimpleAdd\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n"
       "  Result, rounded=\\x01\n"
       "    DataIdentifier, name=C\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=D\n"
       "src=2 dst=2\n",
       ""},
      {"AddToGiving", "ADD A TO B C GIVING D",
       "AddGiving\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n"
       "  DataIdentifier, name=C\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=D\n"
       "src=1 dst=2 giving=1\n",
       ""},
      {"AddGivingWithoutTo", "ADD A 1 GIVING D ROUNDED",
       "AddGiving\n"
       "  DataIdentifier, name=A\n"
       "  NumericLiteral, name=1\n"
       "  Result, rounded=\\x01\n"
       "    DataIdentifier, name=D\n"
       "src=2 dst=0 giving=1\n",
       ""},
      {"AddCorrespondingRoundedOnSizeError",
       "ADD CORR G1 TO G2 ROUNDED ON SIZE ERROR CONTINUE END-ADD",
       "AddCorresponding, rounded=\\x01\n"
       "  DataIdentifier, name=G1\n"
       "  DataIdentifier, name=G2\n"
       "  OnSizeError\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"AddWithoutToOrGiving", "ADD A B",
       "SimpleAdd\n"
       "src=0 dst=0\n",
       "16:Expected TO or GIVING, found '.'\n"},
      {"AddCorrespondingWithoutTo", "ADD CORRESPONDING G1 G2",
       "AddCorresponding, rounded=\\x00\n"
       "  DataIdentifier, name=G1\n",
       "29:Missing 'TO'\n"},
      {"SubtractFrom", "SUBTRACT A FROM B ROUNDED",
       "SimpleSubtract\n"
       "  DataIdentifier, name=A\n"
       "  Result, rounded=\\x01\n"
       "    DataIdentifier, name=B\n"
       "src=1 dst=1\n",
       ""},
      {"SubtractFromTwoGiving", "SUBTRACT A FROM B C GIVING D",
       "SubtractGiving\n"
       "  DataIdentifier, name=A\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=D\n"
       "src=1 dst=0 giving=1\n",
       "35:only 1 identifier or literal is allowed after after FROM\n"},
      {"SubtractFromGiving", "SUBTRACT A 1 FROM B GIVING D E",
       "SubtractGiving\n"
       "  DataIdentifier, name=A\n"
       "  NumericLiteral, name=1\n"
       "  DataIdentifier, name=B\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=D\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=E\n"
       "src=2 dst=1 giving=2\n",
       ""},
      {"SubtractGivingWithoutFrom", "SUBTRACT A GIVING B",
       "SubtractGiving\n"
       "  DataIdentifier, name=A\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=B\n"
       "src=1 dst=0 giving=1\n",
       ""},
      {"SubtractWithoutFromOrGiving", "SUBTRACT A B",
       "SimpleSubtract\n"
       "src=0 dst=0\n",
       "21:Expected FROM or GIVING, found '.'\n"},
      {"SubtractCorresponding", "SUBTRACT CORRESPONDING G1 FROM G2",
       "SubtractCorresponding, rounded=\\x00\n"
       "  DataIdentifier, name=G1\n"
       "  DataIdentifier, name=G2\n",
       ""},
      {"MultiplyBy", "MULTIPLY A BY B ROUNDED C",
       "SimpleMultiply\n"
       "  DataIdentifier, name=A\n"
       "  Result, rounded=\\x01\n"
       "    DataIdentifier, name=B\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=C\n",
       ""},
      {"MultiplyGiving", "MULTIPLY A BY 3 GIVING B",
       "MultiplyGiving\n"
       "  DataIdentifier, name=A\n"
       "  NumericLiteral, name=3\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=B\n",
       ""},
      {"MultiplyWithoutBy", "MULTIPLY A B",
       "MultiplyStatement\n",
       "19:Expected BY, found 'B'\n", "B"},
      {"MultiplyWithoutOperand", "MULTIPLY BY B",
       "MultiplyStatement\n",
       "17:Expected identifier or literal, found 'BY'\n", "BY"},
      {"DivideInto", "DIVIDE 2 INTO A B",
       "SimpleDivide\n"
       "  NumericLiteral, name=2\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=B\n",
       ""},
      {"DivideByWithoutGiving", "DIVIDE A BY B",
       "SimpleDivide\n"
       "  DataIdentifier, name=A\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=B\n",
       "20:Expected INTO, not BY\n"},
      {"DivideIntoGivingRemainder", "DIVIDE A INTO B GIVING C REMAINDER R",
       "DivideGiving, into=\\x01\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=C\n"
       "  DataIdentifier, name=R\n",
       ""},
      {"DivideRemainderWithTwoGiving", "DIVIDE A BY B GIVING C D REMAINDER R",
       "DivideGiving, into=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=C\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=D\n"
       "  DataIdentifier, name=R\n",
       "33:REMAINDER not allowed when more than 1 GIVING\n"},
      {"DivideWithoutIntoOrBy", "DIVIDE A B",
       "DivideStatement\n",
       "17:Expected BY or INTO, found 'B'\n", "B"},
      {"Compute", "COMPUTE A B ROUNDED = C + 1",
       "ComputeStatement\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  Result, rounded=\\x01\n"
       "    DataIdentifier, name=B\n"
       "  BinaryArithmeticOperation, op=+\n"
       "    DataIdentifier, name=C\n"
       "    NumericLiteral, name=1\n",
       ""},
      // The NOT phrase's list ends where the phrase of its family starts,
      // though ON is a verb: both phrases are the statement's.
      {"OnAfterTheNotPhraseIsThePhraseOfTheStatement",
       "COMPUTE A = B NOT ON SIZE ERROR CONTINUE\n  ON SIZE ERROR CONTINUE END-COMPUTE",
       "ComputeStatement\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n"
       "  OnSizeError\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"ComputeWithoutEquals", "COMPUTE A B",
       "ComputeStatement\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  Result, rounded=\\x00\n"
       "    DataIdentifier, name=B\n",
       "20:Missing '='\n"},
  };
  // The column in a message shows how far the parser had come. Text starts in column 8, so in
  // SUBTRACT A FROM B C GIVING D the 35 is offset 27, the D: the surplus operand is reported once
  // GIVING has been read. In DIVIDE A BY B GIVING C D REMAINDER R the 33 is offset 25, the word
  // REMAINDER itself.
  for (const StatementCase& c : cases) check(c);
}

}  // namespace
