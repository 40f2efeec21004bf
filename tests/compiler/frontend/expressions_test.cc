// Arithmetic expressions and conditions: grouping and precedence,
// relations, class and sign conditions, condition names, switch
// statuses, NOT, AND, OR and the abbreviated combined relations.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "operand_fixture.h"

namespace {

using Routine = Cobol::Expression* (CobolParser::*)();

// Data items A to F and ITEMS (a table with the index IX), the level-88
// GOLD of A, the switch status SW-ON, the class HEXDIGIT and the
// CONDITION-CODE feature named CC.
class ExpressionFixture : public OperandFixture {
 protected:
  // Call it after source(), as the tests here do. It declares the names through the parser and
  // looks A up again, so A has to be declared before GOLD is attached to it.
  void declareOperands() {
    for (const char* name : {"A", "B", "C", "D", "E", "F"}) declare(name, keep(item(name)));
    Cobol::ConditionName* gold = new Cobol::ConditionName;
    gold->setName("GOLD");
    // The cast relies on A having just been declared as a data record by the loop above.
    static_cast<Cobol::DataRecord*>(parser->findSymbolNode("A", 1))->addConditionNames(gold);
    declare("GOLD", gold);
    Cobol::Index* ix = index("IX");
    // ITEMS has 9 occurrences and carries IX as its index. It goes only through keep(), while IX
    // is declared, since the tests refer to the index and not to the table.
    keep(item("ITEMS", nullptr, 9, {ix}));
    declare("IX", ix);
    declare("SW-ON", keep(new Cobol::SwitchStatus));
    hexDigit = declare("HEXDIGIT", keep(new Cobol::DataClass));
    Cobol::FeatureName* conditionCode = keep(new Cobol::FeatureName);
    // The node's own name is the feature, while CC is the name it is declared under, as with a
    // mnemonic name in SPECIAL-NAMES. The row ConditionCode reads CC and expects a
    // ConditionCodeIdentifier.
    conditionCode->setName("CONDITION-CODE");
    declare("CC", conditionCode);
  }

  // Null until declareOperands() has run. UserClassKeepsItsDeclaration compares it with the
  // declaration a class condition refers to.
  Cobol::DataClass* hexDigit = nullptr;
};

// One row of the tables below: a source line, the parser routine to run on it, and the tree and
// message it must give.
struct ExpressionCase {
  // Becomes the last part of the test's name, so it has to be unique within its table and made of
  // letters, digits or underscores.
  const char* name;
  // Written without the ending period, which the test adds after a space.
  const char* line;
  // A pointer to a member function, so that one test body can run any of the three entry points
  // named below.
  Routine routine;
  const char* tree;
  const char* message;  // "" or the one message, at the period ending the line
};

// GoogleTest finds this function through the argument's type, so it has to stay in the same
// namespace as ExpressionCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ExpressionCase& c, std::ostream* out) { *out << c.name; }

// Adds the parameter to the common fixture. The plain TEST_F cases further down use
// ExpressionFixture directly and so need no row.
class ExpressionTest : public ExpressionFixture,
                       public ::testing::WithParamInterface<ExpressionCase> {};

// Each line ends in a period, which the expression must leave unread.
TEST_P(ExpressionTest, BuildsTheTree) {
  const ExpressionCase& c = GetParam();
  source({std::string(c.line) + " ."});
  declareOperands();
  const Outcome outcome = run(c.routine);
  EXPECT_EQ(outcome.tree, c.tree);
  const std::string message = c.message;
  // The column of the added period: the text starts in column 8, and the line and one space come
  // before the period. For "A +" that is 8 + 3 + 1 = 12. With no message expected the value is not
  // used.
  const int period = 8 + static_cast<int>(message.size() > 0 ? std::string(c.line).size() + 1 : 0);
  EXPECT_EQ(outcome.messages, message.empty() ? "" : error(1, period, message));
  // With a tree, the period must be the next thing to read, so neither too much nor too little was
  // taken. Without one, all that was tried must have been given back, so that a caller can try
  // something else from the same place.
  if (std::string(c.tree) != "<none>") {
    EXPECT_EQ(next(), ".");
  } else {
    EXPECT_EQ(outcome.consumed, 0);
  }
}

// For the rows that must not accept a relation or a logical operator as part of the result.
const Routine arithmetic = &CobolParser::arithmeticExpression;
// Gives no node for text that is no condition, as with "IX + 1 = 5", and then leaves it all
// unread.
const Routine condition = &CobolParser::conditionalExpression;
// Tries a condition first and falls back to arithmetic: "A = 1" gives a relation, while "A + 1"
// has no relation and is read again as a sum.
const Routine expression = &CobolParser::parseExpression;

// The rows fix how operators group. Equal levels group to the left, ** included, so A ** B ** C is
// (A ** B) ** C. A sign binds tighter than **, so - A ** B is (-A) ** B. In "A * B + C / D ** 2 -
// E" the power is built first, then the product and the quotient, then the sum, and the minus ends
// up at the root. When an operand is missing the operator node is kept with what was read, and the
// message stands at the period.
INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ExpressionTest,
    ::testing::Values(
        ExpressionCase{"MinusGroupsToTheLeft", "A - B - C", arithmetic,
                       "BinaryArithmeticOperation, op=-\n"
                       "  BinaryArithmeticOperation, op=-\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  DataIdentifier, name=C\n",
                       ""},
        ExpressionCase{"PowerGroupsToTheLeft", "A ** B ** C", arithmetic,
                       "BinaryArithmeticOperation, op=**\n"
                       "  BinaryArithmeticOperation, op=**\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  DataIdentifier, name=C\n",
                       ""},
        ExpressionCase{"TimesBindsTighterThanPlus", "A + B * C", arithmetic,
                       "BinaryArithmeticOperation, op=+\n"
                       "  DataIdentifier, name=A\n"
                       "  BinaryArithmeticOperation, op=*\n"
                       "    DataIdentifier, name=B\n"
                       "    DataIdentifier, name=C\n",
                       ""},
        ExpressionCase{"MixedLevels", "A * B + C / D ** 2 - E", arithmetic,
                       "BinaryArithmeticOperation, op=-\n"
                       "  BinaryArithmeticOperation, op=+\n"
                       "    BinaryArithmeticOperation, op=*\n"
                       "      DataIdentifier, name=A\n"
                       "      DataIdentifier, name=B\n"
                       "    BinaryArithmeticOperation, op=/\n"
                       "      DataIdentifier, name=C\n"
                       "      BinaryArithmeticOperation, op=**\n"
                       "        DataIdentifier, name=D\n"
                       "        NumericLiteral, name=2\n"
                       "  DataIdentifier, name=E\n",
                       ""},
        ExpressionCase{"UnaryMinusBindsTighterThanPower", "- A ** B", arithmetic,
                       "BinaryArithmeticOperation, op=**\n"
                       "  UnaryArithmeticOperation, op=-\n"
                       "    DataIdentifier, name=A\n"
                       "  DataIdentifier, name=B\n",
                       ""},
        ExpressionCase{"SignedNumberIsALiteral", "A - -1", arithmetic,
                       "BinaryArithmeticOperation, op=-\n"
                       "  DataIdentifier, name=A\n"
                       "  NumericLiteral, name=-1\n",
                       ""},
        ExpressionCase{"ParenthesesMakeNoNode", "(A + B) * -(C)", arithmetic,
                       "BinaryArithmeticOperation, op=*\n"
                       "  BinaryArithmeticOperation, op=+\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  UnaryArithmeticOperation, op=-\n"
                       "    DataIdentifier, name=C\n",
                       ""},
        ExpressionCase{"MissingPrimary", "A +", arithmetic,
                       "BinaryArithmeticOperation, op=+\n  DataIdentifier, name=A\n",
                       "Expected arithmetic primary, found '.'"},
        ExpressionCase{"SignWithoutOperand", "+", arithmetic, "UnaryArithmeticOperation, op=+\n",
                       "Expected expression, found '.'"},
        ExpressionCase{"NoOperand", "TO", arithmetic, "<none>", ""}),
    [](const ::testing::TestParamInfo<ExpressionCase>& info) {
      // Names each test after its row. Without this function GoogleTest would number them, and
      // adding a row would shift the numbers after it.
      return std::string(info.param.name);
    });

// AND binds tighter than OR, and NOT covers one simple condition only. NOT inside a relation is
// folded into the operator, so NOT GREATER becomes <= and NOT = becomes <>, while NOT before an
// object left on its own makes a UnaryLogicalOperation. In "A = B OR C OR D" the missing subject
// and operator are taken from the relation before, and "(shared)" marks the subject that already
// hangs under the first relation. Class and sign conditions carry NOT in their negate flag.
INSTANTIATE_TEST_SUITE_P(
    Conditions, ExpressionTest,
    ::testing::Values(
        ExpressionCase{"AndBindsTighterThanOr", "A = B AND C > D OR E = F", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  BinaryLogicalOperation, op=AND\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=A\n"
                       "      DataIdentifier, name=B\n"
                       "    BinaryRelationalOperation, op=>\n"
                       "      DataIdentifier, name=C\n"
                       "      DataIdentifier, name=D\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    DataIdentifier, name=E\n"
                       "    DataIdentifier, name=F\n",
                       ""},
        ExpressionCase{"OrThenAnd", "A = B OR C = D AND E = F", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  BinaryLogicalOperation, op=AND\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=C\n"
                       "      DataIdentifier, name=D\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=E\n"
                       "      DataIdentifier, name=F\n",
                       ""},
        ExpressionCase{"ArithmeticOperands", "A + 1 >= B * 2", condition,
                       "BinaryRelationalOperation, op=>=\n"
                       "  BinaryArithmeticOperation, op=+\n"
                       "    DataIdentifier, name=A\n"
                       "    NumericLiteral, name=1\n"
                       "  BinaryArithmeticOperation, op=*\n"
                       "    DataIdentifier, name=B\n"
                       "    NumericLiteral, name=2\n",
                       ""},
        ExpressionCase{"RelationInWords", "A IS NOT GREATER THAN B", condition,
                       "BinaryRelationalOperation, op=<=\n"
                       "  DataIdentifier, name=A\n"
                       "  DataIdentifier, name=B\n",
                       ""},
        ExpressionCase{"ParenthesisedArithmeticSubject", "(A + B) > C", condition,
                       "BinaryRelationalOperation, op=>\n"
                       "  BinaryArithmeticOperation, op=+\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  DataIdentifier, name=C\n",
                       ""},
        ExpressionCase{"ParenthesisedCondition", "(A = B OR C = D) AND E = F", condition,
                       "BinaryLogicalOperation, op=AND\n"
                       "  BinaryLogicalOperation, op=OR\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=A\n"
                       "      DataIdentifier, name=B\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=C\n"
                       "      DataIdentifier, name=D\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    DataIdentifier, name=E\n"
                       "    DataIdentifier, name=F\n",
                       ""},
        ExpressionCase{"SubjectLeftOut", "A > B OR < C", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  BinaryRelationalOperation, op=>\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  BinaryRelationalOperation, op=<\n"
                       "    (shared) DataIdentifier, name=A\n"
                       "    DataIdentifier, name=C\n",
                       ""},
        ExpressionCase{"SubjectAndOperatorLeftOut", "A = B OR C OR D", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  BinaryLogicalOperation, op=OR\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=A\n"
                       "      DataIdentifier, name=B\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      (shared) DataIdentifier, name=A\n"
                       "      DataIdentifier, name=C\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    (shared) DataIdentifier, name=A\n"
                       "    DataIdentifier, name=D\n",
                       ""},
        ExpressionCase{"NegatedObject", "A = B AND NOT C", condition,
                       "BinaryLogicalOperation, op=AND\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  UnaryLogicalOperation, op=NOT\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      (shared) DataIdentifier, name=A\n"
                       "      DataIdentifier, name=C\n",
                       ""},
        // After a negated object the next one takes the relation, not the NOT.
        ExpressionCase{"ObjectAfterANegatedOne", "A NOT = B AND NOT C OR D", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  BinaryLogicalOperation, op=AND\n"
                       "    BinaryRelationalOperation, op=<>\n"
                       "      DataIdentifier, name=A\n"
                       "      DataIdentifier, name=B\n"
                       "    UnaryLogicalOperation, op=NOT\n"
                       "      BinaryRelationalOperation, op=<>\n"
                       "        (shared) DataIdentifier, name=A\n"
                       "        DataIdentifier, name=C\n"
                       "  BinaryRelationalOperation, op=<>\n"
                       "    (shared) DataIdentifier, name=A\n"
                       "    DataIdentifier, name=D\n",
                       ""},
        ExpressionCase{"NotTakesOneSimpleCondition", "NOT A = B AND C = D", condition,
                       "BinaryLogicalOperation, op=AND\n"
                       "  UnaryLogicalOperation, op=NOT\n"
                       "    BinaryRelationalOperation, op==\n"
                       "      DataIdentifier, name=A\n"
                       "      DataIdentifier, name=B\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    DataIdentifier, name=C\n"
                       "    DataIdentifier, name=D\n",
                       ""},
        ExpressionCase{"ClassCondition", "A IS NOT NUMERIC", condition,
                       "ClassCondition, negate=\\x01, classId=NUMERIC\n"
                       "  DataIdentifier, name=A\n",
                       ""},
        ExpressionCase{"UserClass", "A HEXDIGIT", condition,
                       "ClassCondition, negate=\\x00, classId=HEXDIGIT\n"
                       "  DataIdentifier, name=A\n",
                       ""},
        // BOOLEAN is reserved only in a word set no option selects.
        ExpressionCase{"BooleanIsAClassName", "A IS BOOLEAN", condition, "<none>", ""},
        ExpressionCase{"SignCondition", "A - B IS NOT POSITIVE", condition,
                       "SignCondition, classId=POSITIVE, negate=\\x01\n"
                       "  BinaryArithmeticOperation, op=-\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n",
                       ""},
        ExpressionCase{"SignAsWritten", "A ZEROES", condition,
                       "SignCondition, classId=ZEROES, negate=\\x00\n"
                       "  DataIdentifier, name=A\n",
                       ""},
        ExpressionCase{"ConditionName", "NOT GOLD OR SW-ON", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  UnaryLogicalOperation, op=NOT\n"
                       "    ConditionNameIdentifier, name=GOLD\n"
                       "  SwitchStatusIdentifier, name=SW-ON\n",
                       ""},
        ExpressionCase{"IndexComparedWithALiteral", "IX = 3", condition,
                       "BinaryRelationalOperation, op==\n"
                       "  IndexIdentifier, name=IX\n"
                       "  NumericLiteral, name=3\n",
                       ""},
        ExpressionCase{"IndexArithmeticIsNoCondition", "IX + 1 = 5", condition, "<none>", ""},
        ExpressionCase{"ConditionCode", "CC > 0", condition,
                       "BinaryRelationalOperation, op=>\n"
                       "  ConditionCodeIdentifier, name=<null>\n"
                       "  NumericLiteral, name=0\n",
                       ""},
        ExpressionCase{"MissingObject", "A = B OR", condition,
                       "BinaryLogicalOperation, op=OR\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    DataIdentifier, name=A\n"
                       "    DataIdentifier, name=B\n"
                       "  BinaryRelationalOperation, op==\n"
                       "    (shared) DataIdentifier, name=A\n",
                       "Expected arithmetic expression, found '.'"},
        ExpressionCase{"ExpressionIsAConditionFirst", "A = 1", expression,
                       "BinaryRelationalOperation, op==\n"
                       "  DataIdentifier, name=A\n"
                       "  NumericLiteral, name=1\n",
                       ""},
        ExpressionCase{"ExpressionElseArithmetic", "A + 1", expression,
                       "BinaryArithmeticOperation, op=+\n"
                       "  DataIdentifier, name=A\n"
                       "  NumericLiteral, name=1\n",
                       ""}),
    [](const ::testing::TestParamInfo<ExpressionCase>& info) {
      // The same naming as for the arithmetic rows. The two tables are told apart by the prefix
      // given to the macro, so a name may occur in both.
      return std::string(info.param.name);
    });

// The alternatives of a condition read the same name again after
// backtracking; its lookup messages are given once all the same.
TEST_F(ExpressionFixture, LookupMessagesAreNotRepeatedByAlternatives) {
  // Each line ends in a period, so the two expressions can be read one after the other from the
  // same source.
  source({"NOWHERE .", "TWICE IS NUMERIC ."});
  declareOperands();
  // Two items under one name make each lookup of TWICE ambiguous; the tree still gets its
  // identifier.
  declare("TWICE", keep(item("TWICE")));
  declare("TWICE", keep(item("TWICE")));
  // NOWHERE is looked up while a condition is tried and again as arithmetic, yet one message is
  // expected. The identifier node is built although the name is undefined.
  const Outcome undefined = run(&CobolParser::parseExpression);
  EXPECT_EQ(undefined.tree, "DataIdentifier, name=NOWHERE\n");
  EXPECT_EQ(undefined.messages, error(1, 8, "Item 'NOWHERE' is not defined"));
  // Passes the period that the first expression left unread.
  skip(1);
  const Outcome ambiguous = run(&CobolParser::parseExpression);
  EXPECT_EQ(ambiguous.tree,
            "ClassCondition, negate=\\x00, classId=NUMERIC\n  DataIdentifier, name=TWICE\n");
  EXPECT_EQ(ambiguous.messages, error(2, 8, "Item 'TWICE' is not uniquely defined"));
  // Counts the errors as well as comparing their texts: one for each of the two names, however
  // many alternatives looked it up.
  EXPECT_EQ(parser->getNumErrors(), 2);
}

// An abbreviation needs a relation before it; the operators read stay
// read.
TEST_F(ExpressionFixture, AbbreviationAfterAClassOrSignCondition) {
  // The three lines have no periods, so what a failed abbreviation leaves unread has to be skipped
  // by hand before the next one.
  source({"A IS NUMERIC OR > B", "A IS ZERO AND B", "A POSITIVE AND = B"});
  declareOperands();
  const Outcome afterClass = run(&CobolParser::conditionalExpression);
  EXPECT_EQ(afterClass.tree,
            "ClassCondition, negate=\\x00, classId=NUMERIC\n  DataIdentifier, name=A\n");
  EXPECT_EQ(afterClass.messages, error(1, 24, "Invalid abbreviated expression"));
  // A, IS, NUMERIC, OR and > are read and B is left. The tree holds just the class condition, so
  // neither the OR nor the > shows up in it.
  EXPECT_EQ(afterClass.consumed, 5);
  // Skips the B that the first condition left.
  skip(1);
  const Outcome afterSign = run(&CobolParser::conditionalExpression);
  EXPECT_EQ(afterSign.tree,
            "SignCondition, classId=ZERO, negate=\\x00\n  DataIdentifier, name=A\n");
  // With no operator before it, B is not taken for an abbreviation at all, so the message differs
  // from the one for "OR > B" and stands at B.
  EXPECT_EQ(afterSign.messages, error(2, 22, "Expected simple condition, found 'B'"));
  // A, IS, ZERO and AND are read; B is again left and skipped below.
  EXPECT_EQ(afterSign.consumed, 4);
  skip(1);
  const Outcome signThenOperator = run(&CobolParser::conditionalExpression);
  // A sign condition gives no relation to abbreviate either. With the operator = present the
  // message is the same as after a class condition, and it stands at the operator in column 23.
  EXPECT_EQ(signThenOperator.messages, error(3, 23, "Invalid abbreviated expression"));
  EXPECT_EQ(signThenOperator.consumed, 4);
}

TEST_F(ExpressionFixture, UserClassKeepsItsDeclaration) {
  source({"A IS HEXDIGIT"});
  declareOperands();
  // The parser is called directly and not through run(), because the node itself is examined. The
  // test therefore has to delete the tree.
  Cobol::Expression* condition = parser->conditionalExpression();
  ASSERT_NE(condition, nullptr);
  // The class number is checked with ASSERT so that the cast in the next check is reached only for
  // a ClassCondition.
  ASSERT_EQ(condition->getClassNumber(), Cobol::ClassCondition::classNumber);
  // Compares addresses: the condition must refer to the very declaration made by the fixture, not
  // merely to a class of the same name.
  EXPECT_EQ(static_cast<Cobol::ClassCondition*>(condition)->ref, hexDigit);
  TreeNode::deleteTree(condition);
}

// Every relation made from an abbreviation points at the one subject
// node, which only the first relation owns.
TEST_F(ExpressionFixture, AbbreviatedRelationsShareTheSubject) {
  // The subject is a whole sum and not a single name, so sharing has to work for a subtree. The
  // relations are A + 1 = B, then = C with subject and operator taken over, then > D with only the
  // subject taken over.
  source({"A + 1 = B OR C OR > D"});
  declareOperands();
  Cobol::Expression* condition = parser->conditionalExpression();
  ASSERT_NE(condition, nullptr);
  std::vector<const Cobol::BinaryOperation*> relations;
  // Walks the tree from the root and collects the relations in the order met. The two OR nodes and
  // the operands are passed over by their class number.
  for (const SyntaxNode* node = condition; node != nullptr; node = node->getNextDeep()) {
    if (static_cast<const Cobol::CobolNode*>(node)->getClassNumber() ==
        Cobol::BinaryRelationalOperation::classNumber) {
      relations.push_back(static_cast<const Cobol::BinaryOperation*>(node));
    }
  }
  // Stops the test unless there are exactly three, since the checks below index the vector
  // directly.
  ASSERT_EQ(relations.size(), 3u);
  // The subject has one parent, the first relation. The other two only point at it, which is why
  // the checks below compare addresses and not contents.
  EXPECT_EQ(relations[0]->left->getParent(), relations[0]);
  EXPECT_EQ(relations[1]->left, relations[0]->left);
  EXPECT_EQ(relations[2]->left, relations[0]->left);
  // An operator that is written replaces the one carried over, here > in place of =.
  EXPECT_STREQ(relations[2]->op, ">");
  // One call frees everything, the shared subject included. It must be freed once only, although
  // three relations point at it.
  TreeNode::deleteTree(condition);
}

TEST_F(ExpressionFixture, NodesAreStamped) {
  source({"IF A + B = C"});
  declareOperands();
  // Reads the IF, so that the condition starts at A.
  parser->optionalReserved("IF");
  Cobol::Expression* relation = parser->conditionalExpression();
  ASSERT_NE(relation, nullptr);
  // The relation reaches from its first operand to its last: A stands at 8 + 3 = 11 and C at 8 +
  // 11 = 19.
  EXPECT_EQ(span(relation), "1:11-1:19");
  // The first child is the left operand, here the sum A + B. Its stamp is the column of the +
  // alone, in contrast to the relation above it.
  const SyntaxNode* plus = relation->getChild();
  EXPECT_EQ(span(plus), "1:13-1:13") << "an arithmetic operation covers its operator";
  TreeNode::deleteTree(relation);
}

// ---------------------------------------------------------------------
// Index expressions and precedence

TEST_F(ExpressionFixture, IndexExpressions) {
  // Three index expressions on one line, read one after another. Each call has to stop exactly
  // where the next one begins.
  source({"IX + 2 IX * 2 IX - ."});
  declareOperands();
  EXPECT_EQ(run(&CobolParser::parseIndexExpression).tree,
            "IndexExpression, op=+\n  IndexIdentifier, name=IX\n  NumericLiteral, name=2\n");
  // IX is a complete index expression by itself, so the * ends it without a message and op stays
  // null.
  const Outcome other = run(&CobolParser::parseIndexExpression);
  EXPECT_EQ(other.tree, "IndexExpression, op=<null>\n  IndexIdentifier, name=IX\n");
  EXPECT_EQ(other.consumed, 1) << "another operator is left unread";
  // Passes the * and the 2 that the second expression left, so that the third starts at its IX.
  skip(2);
  // After a + or - a number is required. The node is kept with its operator but without a second
  // operand, and the message stands at the period: offset 19 plus 8 is column 27.
  const Outcome missing = run(&CobolParser::parseIndexExpression);
  EXPECT_EQ(missing.tree, "IndexExpression, op=-\n  IndexIdentifier, name=IX\n");
  EXPECT_EQ(missing.messages, error(1, 27, "Expected numeric literal, found '.'"));
}

TEST(Precedence, OfOperatorTextsAndNodes) {
  // A larger number binds tighter. The levels run from ** at 6 down to OR at 1, and the grouping
  // in the trees above follows the same order.
  EXPECT_EQ(CobolParser::precedence("**"), 6);
  EXPECT_EQ(CobolParser::precedence("*"), 5);
  EXPECT_EQ(CobolParser::precedence("/"), 5);
  EXPECT_EQ(CobolParser::precedence("+"), 4);
  EXPECT_EQ(CobolParser::precedence("-"), 4);
  // All six relations share one level, below arithmetic and above AND, so that A + 1 >= B * 2
  // compares two finished results.
  for (const char* relation : {"=", "<", ">", "<=", ">=", "<>"}) {
    EXPECT_EQ(CobolParser::precedence(relation), 3) << relation;
  }
  EXPECT_EQ(CobolParser::precedence("AND"), 2);
  EXPECT_EQ(CobolParser::precedence("OR"), 1);
  // NOT gets 0, below each binary operator, and so does a null text.
  EXPECT_EQ(CobolParser::precedence("NOT"), 0);
  // The cast picks the overload that takes an operator's text; a bare nullptr would fit the one
  // for nodes as well.
  EXPECT_EQ(CobolParser::precedence(static_cast<const char*>(nullptr)), 0);
  // The overload for nodes goes by the operator stored in the node, so a node with AND has the
  // same level as the text "AND".
  Cobol::BinaryLogicalOperation logical;
  logical.setOp("AND");
  EXPECT_EQ(CobolParser::precedence(&logical), 2);
  // A unary node has no level among the binary operators and gives 0, the same as the text "NOT".
  Cobol::UnaryLogicalOperation negation;
  negation.setOp("NOT");
  EXPECT_EQ(CobolParser::precedence(&negation), 0);
}

}  // namespace
