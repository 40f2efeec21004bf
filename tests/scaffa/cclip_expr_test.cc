/*
 * Checks the text that expression trees print: operators with their parentheses, casts, calls,
 * names and literals. Most tests are tables of PrintCase rows; expectPrints runs each builder,
 * prints the tree, frees it and compares the result byte for byte, so even a changed blank is a
 * failure. A builder hands its operands to the enclosing clip, and deleting the root releases them
 * with it. Tests that keep a clip on the stack, for a failed assertion or a priority, do without
 * printedAndFreed, because that deletes the root.
 */
#include <string>

#include "cclip_print.h"
#include "comp_cclip.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// The operand becomes part of the new node, so a row has to free just the outermost clip.
Clip* unary(const char* op, Clip* operand) { return new CUnaryOperator(op, operand); }

// Returns the same node, so the flag can be set in the middle of a nested builder expression.
CBinaryOperator* forced(CBinaryOperator* op) {
  op->parenthesize = true;
  return op;
}

}  // namespace

// ---------------------------------------------------------------------
// Operators and their parentheses

TEST(CClipOperatorTest, PriorityDecidesParentheses) {
  // An operand goes into parentheses when its priority is not higher than its parent's. With && at
  // 5 and || at 4, a && b || c stays bare while (a || b) && c does not. Equal priorities get them
  // too, on the left as well as on the right, hence (a - b) - c. Chains of &&, of || and of member
  // access are the exceptions and stay bare.
  const PrintCase cases[] = {
      {"product under sum", [] { return binary("+", word("a"), binary("*", "b", "c")); },
       "a + b * c"},
      {"sum under product", [] { return binary("*", binary("+", "a", "b"), word("c")); },
       "(a + b) * c"},
      {"difference as right operand of a difference",
       [] { return binary("-", word("a"), binary("-", "b", "c")); }, "a - (b - c)"},
      {"difference as left operand of a difference",
       [] { return binary("-", binary("-", "a", "b"), word("c")); }, "(a - b) - c"},
      {"sum in a sum", [] { return binary("+", binary("+", "a", "b"), word("c")); }, "(a + b) + c"},
      {"chain of &&", [] { return binary("&&", binary("&&", "a", "b"), word("c")); },
       "a && b && c"},
      {"chain of ||", [] { return binary("||", word("a"), binary("||", "b", "c")); },
       "a || b || c"},
      {"&& under ||", [] { return binary("||", binary("&&", "a", "b"), word("c")); },
       "a && b || c"},
      {"|| under &&", [] { return binary("&&", binary("||", "a", "b"), word("c")); },
       "(a || b) && c"},
      {"shift under sum", [] { return binary("+", binary("<<", "a", "b"), word("c")); },
       "(a << b) + c"},
      {"comparisons under ==", [] { return binary("==", binary("<", "a", "b"), word("c")); },
       "a < b == c"},
      {"bit operators", [] { return binary("|", binary("&", "a", "b"), binary("^", "c", "d")); },
       "a & b | c ^ d"},
      {"member access chain", [] { return binary(".", binary("->", "p", "x"), word("y")); },
       "p->x.y"},
      {"scope", [] { return binary("::", "CobolFile", "readNormal"); }, "CobolFile::readNormal"},
      {"index with a sum", [] { return binary("[]", word("x"), binary("+", "i", "1")); },
       "x[i + 1]"},
      {"index under a sum", [] { return binary("+", binary("[]", "x", "i"), word("1")); },
       "(x[i]) + 1"},
      {"unknown operator binds least", [] { return binary("*", binary(",", "a", "b"), word("c")); },
       "(a , b) * c"},
  };
  expectPrints(cases);
}

TEST(CClipOperatorTest, UnaryPostfixAndTernaryOperators) {
  // A unary operator puts a binary operand in parentheses, but the empty operator passes its
  // operand through unchanged. A sign gets parentheses after it when the same sign would follow,
  // be it from a literal, as in -(-5), or from behind an empty wrapper. Different signs, as in
  // -+x, and a doubled ! stay bare.
  const PrintCase cases[] = {
      {"negation of a comparison", [] { return unary("!", binary("==", "a", "b")); }, "!(a == b)"},
      {"empty unary is a neutral wrapper", [] { return unary("", binary("+", "a", "b")); },
       "a + b"},
      {"minus", [] { return unary("-", word("x")); }, "-x"},
      // Two signs written together would be a decrement or an increment.
      {"minus of a minus", [] { return unary("-", unary("-", word("x"))); }, "-(-x)"},
      {"minus of a negative number", [] { return unary("-", new CNumericLiteral(-5LL)); }, "-(-5)"},
      {"plus of a plus", [] { return unary("+", unary("+", word("x"))); }, "+(+x)"},
      {"minus of a plus", [] { return unary("-", unary("+", word("x"))); }, "-+x"},
      {"minus of a neutral wrapper of a minus",
       [] { return unary("-", unary("", unary("-", word("x")))); }, "-(-x)"},
      {"not of a not", [] { return unary("!", unary("!", word("x"))); }, "!!x"},
      {"dereference", [] { return unary("*", word("p")); }, "*p"},
      {"label address", [] { return unary("&&", word("_L_1")); }, "&&_L_1"},
      {"unary with flag",
       [] {
         // The parentheses carry meaning here: C++ reads *p.x as *(p.x), while this tree
         // dereferences p first.
         auto* u = new CUnaryOperator("*", word("p"));
         u->parenthesize = true;
         return binary(".", u, word("x"));
       },
       "(*p).x"},
      {"increment", [] { return new CPostfixOperator("++", word("i")); }, "i++"},
      {"binary under postfix", [] { return new CPostfixOperator("++", binary("->", "p", "n")); },
       "(p->n)++"},
      {"conditional", [] { return new CTernaryOperator("?", word("c"), word("a"), word("b")); },
       "c ? a : b"},
      {"operators inside a conditional",
       [] {
         // Operators inside a conditional are parenthesized although C++ would group them the same
         // way without; plain names and numbers stay bare.
         return new CTernaryOperator("?", binary(">", "n", "0"), binary("-", "n", "1"), word("0"));
       },
       "(n > 0) ? (n - 1) : 0"},
      {"conditional under a sum",
       [] {
         // Without the parentheses the 1 would be added to b alone.
         return binary("+", new CTernaryOperator("?", word("c"), word("a"), word("b")), word("1"));
       },
       "(c ? a : b) + 1"},
      {"conditional left of an assignment",
       [] {
         // Left bare, this would read as c ? a : (b = 1), so the conditional is wrapped even
         // though assignments otherwise stay out of the rule.
         return new CAssignOperator("=", new CTernaryOperator("?", word("c"), word("a"), word("b")),
                                    word("1"));
       },
       "(c ? a : b) = 1"},
      {"conditional under ||",
       [] {
         return binary("||", new CTernaryOperator("?", word("c"), word("a"), word("b")), word("d"));
       },
       "(c ? a : b) || d"},
      {"conditional operands set in reverse",
       [] {
         // Each setter has to find its own place among the operands already there. Appending in
         // call order would print b, a, c.
         auto* t = new CTernaryOperator("?");
         t->setRightOperand(word("b"));
         t->setMiddleOperand(word("a"));
         t->setLeftOperand(word("c"));
         return t;
       },
       "c ? a : b"},
  };
  expectPrints(cases);
}

TEST(CClipOperatorTest, AssignmentsStayOutOfTheRule) {
  // An assignment adds no parentheses to a binary operand, whatever its priority, so x += a || b
  // stays bare. The other direction still counts: an assignment used as an operand of a binary
  // operator is wrapped, as in a + (x = 1).
  const PrintCase cases[] = {
      {"sum assigned", [] { return new CAssignOperator("=", word("x"), binary("+", "a", "b")); },
       "x = a + b"},
      {"compound assignment of ||",
       [] { return new CAssignOperator("+=", word("x"), binary("||", "a", "b")); }, "x += a || b"},
      {"assignment inside a sum",
       [] { return binary("+", word("a"), new CAssignOperator("=", word("x"), word("1"))); },
       "a + (x = 1)"},
      {"compound assignment inside a product",
       [] { return binary("*", new CAssignOperator("|=", word("x"), word("1")), word("a")); },
       "(x |= 1) * a"},
  };
  expectPrints(cases);
}

TEST(CClipOperatorTest, FlagForcesParenthesesAndTheRuleNeverDoublesThem) {
  // The flag and the priority rule each ask for the same single pair. A flagged sum under a
  // product prints (a + b) * c, not ((a + b)) * c, and the flag also works where the rule is
  // silent: at the root and under an assignment.
  const PrintCase cases[] = {
      {"flag at the root", [] { return forced(binary("+", "a", "b")); }, "(a + b)"},
      {"flag where the rule adds none",
       [] { return binary("+", word("a"), forced(binary("*", "b", "c"))); }, "a + (b * c)"},
      {"flag where the rule adds them too",
       [] { return binary("*", forced(binary("+", "a", "b")), word("c")); }, "(a + b) * c"},
      {"flag under an assignment",
       [] { return new CAssignOperator("=", word("x"), forced(binary("+", "a", "b"))); },
       "x = (a + b)"},
  };
  expectPrints(cases);
}

TEST(CClipOperatorTest, OperandsSetInEitherOrderKeepTheirSides) {
  // Subtraction shows a swap at once: if the operand set first were printed first, the text would
  // be b - a.
  auto* op = new CBinaryOperator("-");
  op->setRightOperand(word("b"));
  op->setLeftOperand(word("a"));
  EXPECT_EQ(printedAndFreed(op), "a - b");

  auto* later = new CBinaryOperator("/");
  // Setting a null operand returns null and leaves the side free, so the real left operand can
  // still be set afterwards.
  EXPECT_EQ(later->setLeftOperand(nullptr), nullptr);
  later->setLeftOperand(word("a"));
  later->setRightOperand(word("b"));
  // The priority comes from the operator text given to the constructor and does not depend on when
  // the operands arrive.
  EXPECT_EQ(later->priority(), 14);
  EXPECT_EQ(printedAndFreed(later), "a / b");
}

TEST(CClipOperatorTest, PriorityTable) {
  // A higher number binds tighter. Operators without a rank of their own, such as the index, a
  // compound assignment or the comma, share 0 and are therefore wrapped under a ranked operator:
  // (x[i]) + 1. As a parent, 0 wraps none of the ranked operands, which is why x[i + 1] stays
  // bare.
  const struct {
    const char* op;
    int priority;
  } cases[] = {{".", 15},  {"->", 15}, {"::", 15}, {"%", 14}, {"-", 13}, {">>", 11},
               {">=", 10}, {"!=", 9},  {"&", 8},   {"^", 7},  {"|", 6},  {"&&", 5},
               {"||", 4},  {"=", 2},   {"[]", 0},  {"+=", 0}, {",", 0}};
  for (const auto& c : cases) {
    // Built without operands, so the stack object has no offspring to release.
    CBinaryOperator op(c.op);
    EXPECT_EQ(op.priority(), c.priority) << c.op;
  }
}

// ---------------------------------------------------------------------
// Casts and calls

TEST(CClipCallTest, CastsAndCalls) {
  // A cast writes its type in parentheses directly before the operand, and a call writes its name,
  // a blank and the arguments separated by a comma and a blank. Both stay bare as operands, as in
  // f (x) * 2, and an argument such as b + 1 needs no parentheses because the commas already
  // separate it.
  const PrintCase cases[] = {
      {"cast", [] { return new CCast("char *", word("ws_")); }, "(char *)ws_"},
      {"cast of a type clip", [] { return new CCast(word("long long"), word("n")); },
       "(long long)n"},
      {"cast operand set later",
       [] {
         auto* c = new CCast("int");
         c->setOperand(word("x"));
         return c;
       },
       "(int)x"},
      {"cast as a sum operand",
       [] { return binary("+", new CCast("char *", word("p")), binary("-", "n", "1")); },
       "(char *)p + (n - 1)"},
      {"cast in parentheses",
       [] {
         // The flag wraps the whole cast, type included, in addition to the parentheses that
         // belong to the type.
         auto* c = new CCast("SIDI", word("x"));
         c->parenthesize = true;
         return c;
       },
       "((SIDI)x)"},
      {"call without arguments", [] { return new CFunctionCall("CobolFile::getException"); },
       "CobolFile::getException ()"},
      {"call with three arguments",
       [] {
         auto* f = new CFunctionCall("move");
         f->addArgument(word("a"));
         f->addArgument(binary("+", "b", "1"));
         f->addArgument(word("c"));
         return f;
       },
       "move (a, b + 1, c)"},
      {"call of a member",
       [] {
         // The name may be a clip of its own, here a member access, and is printed in front of the
         // arguments without parentheses.
         auto* f = new CFunctionCall(binary(".", "_F", "read"));
         f->addArgument(word("k"));
         return f;
       },
       "_F.read (k)"},
      {"name set after the arguments",
       [] {
         // The name must end up before the arguments even when they were added first.
         auto* f = new CFunctionCall;
         f->addArgument(word("a"));
         f->setName("scr_3.accept");
         return f;
       },
       "scr_3.accept (a)"},
      {"call without a name",
       [] {
         // A missing name prints as nothing, but the blank before the argument list remains, so
         // the expected text starts with a blank.
         auto* f = new CFunctionCall;
         f->addArgument(word("a"));
         f->addArgument(word("b"));
         return f;
       },
       " (a, b)"},
      {"call in a product",
       [] {
         auto* f = new CFunctionCall("f");
         f->addArgument(word("x"));
         return binary("*", f, word("2"));
       },
       "f (x) * 2"},
  };
  expectPrints(cases);
}

TEST(CClipCallTest, SecondCastOperandIsAnInternalFault) {
  CCast cast("int", word("x"));
  // Null is accepted although x is already set: it returns null and does not reach the assertion.
  EXPECT_EQ(cast.setOperand(nullptr), nullptr);
  // The death test runs its statement in a child process, so neither the second operand nor the
  // abort touches the cast in this process.
  EXPECT_DEATH(cast.setOperand(word("y")), panicMessage("Assertion failed: operand == 0"));
  // Only the operand is on the heap; the cast itself lives on the stack and must not be deleted
  // with it.
  cast.deleteOffspring();
}

// ---------------------------------------------------------------------
// Names and literals

TEST(CClipLiteralTest, NamesAndNumbers) {
  // In an identifier each byte other than a letter, digit or underscore becomes one underscore.
  // Decimal values from -2147483647 to 2147483647 print bare and anything beyond gets LL;
  // -2147483648 is included there because C++ reads it as a minus applied to 2147483648, which
  // does not fit an int. Hexadecimal and octal show the 32-bit pattern, so -1 gives 0xffffffff,
  // and octal zero is a single 0, not 00.
  const PrintCase cases[] = {
      {"identifier from a COBOL name", [] { return new CId("WS-ITEM-1"); }, "WS_ITEM_1"},
      {"identifier keeps letters, digits and _", [] { return new CId("_a.b$c\310z9"); },
       "_a_b_c_z9"},
      {"name unchanged", [] { return new CName("CobolFile::readNormal"); },
       "CobolFile::readNormal"},
      {"numeric text", [] { return new CNumericLiteral("1.5e3"); }, "1.5e3"},
      {"zero", [] { return new CNumericLiteral(0LL); }, "0"},
      {"largest int", [] { return new CNumericLiteral(2147483647LL); }, "2147483647"},
      {"above int", [] { return new CNumericLiteral(2147483648LL); }, "2147483648LL"},
      {"negative in range", [] { return new CNumericLiteral(-2147483647LL); }, "-2147483647"},
      {"smallest int", [] { return new CNumericLiteral(-2147483647LL - 1); }, "-2147483648LL"},
      {"large", [] { return new CNumericLiteral(999999999999999999LL); }, "999999999999999999LL"},
      {"hexadecimal", [] { return new CNumericLiteral(255, 16); }, "0xff"},
      {"hexadecimal of a negative int", [] { return new CNumericLiteral(-1, 16); }, "0xffffffff"},
      {"hexadecimal zero", [] { return new CNumericLiteral(0, 16); }, "0x0"},
      {"hexadecimal attribute word", [] { return new CNumericLiteral(0x05020002u, 16); },
       "0x5020002"},
      {"octal", [] { return new CNumericLiteral(8, 8); }, "010"},
      {"octal zero", [] { return new CNumericLiteral(0u, 8); }, "0"},
      {"octal of a negative int", [] { return new CNumericLiteral(-1, 8); }, "037777777777"},
      {"decimal int", [] { return new CNumericLiteral(-5, 10); }, "-5"},
      {"decimal unsigned", [] { return new CNumericLiteral(4294967295u, 10); }, "4294967295"},
      {"other radix is decimal", [] { return new CNumericLiteral(7, 2); }, "7"},
  };
  expectPrints(cases);
}

TEST(CClipLiteralTest, CharacterEscapes) {
  // Bytes without a named escape, from controls to those above 0176, print as exactly three octal
  // digits, so 6 becomes \006. The byte 0377 must give \377 even where char is signed and holds it
  // as -1.
  const struct {
    char c;
    const char* expected;
  } cases[] = {
      {'a', "'a'"},        {' ', "' '"},        {'~', "'~'"},        {'\'', "'\\''"},
      {'"', "'\\\"'"},     {'\\', "'\\\\'"},    {'\a', "'\\a'"},     {'\b', "'\\b'"},
      {'\t', "'\\t'"},     {'\n', "'\\n'"},     {'\v', "'\\v'"},     {'\f', "'\\f'"},
      {'\r', "'\\r'"},     {'\0', "'\\000'"},   {'\033', "'\\033'"}, {'\177', "'\\177'"},
      {'\310', "'\\310'"}, {'\377', "'\\377'"}, {'\006', "'\\006'"}, {'\016', "'\\016'"},
  };
  for (const auto& c : cases) {
    // The message shows the code as a number, since many of these characters would be unreadable
    // in the output.
    EXPECT_EQ(printedAndFreed(new CCharLiteral(c.c)), c.expected) << static_cast<int>(c.c);
  }
}

TEST(CClipLiteralTest, StringEscapesAndLengths) {
  // Unlike a character literal, a string leaves the single quote alone. An explicit length decides
  // how much is taken, so it can carry a NUL along or cut the text short, while -1 means up to the
  // first NUL. A null pointer with -1 prints as an empty string.
  const PrintCase cases[] = {
      {"single quote unchanged", [] { return new CStringLiteral("it's"); }, "\"it's\""},
      {"double quote and backslash", [] { return new CStringLiteral("a\"b\\c"); },
       "\"a\\\"b\\\\c\""},
      {"controls", [] { return new CStringLiteral("\t\n\r\a\b\v\f"); },
       "\"\\t\\n\\r\\a\\b\\v\\f\""},
      {"byte 200", [] { return new CStringLiteral("x\310"); }, "\"x\\310\""},
      {"embedded NUL with its length", [] { return new CStringLiteral("a\0b", 3); }, "\"a\\000b\""},
      {"digits after a NUL stay apart",
       [] {
         // The source literal is split because "\012" would be one newline character. The three
         // bytes are a NUL, 1 and 2; an octal escape takes at most three digits, so the printed
         // \00012 reads back as the same three bytes.
         return new CStringLiteral(
             "\0"
             "12",
             3);
       },
       "\"\\00012\""},
      {"negative length stops at the NUL", [] { return new CStringLiteral("a\0b", -1); }, "\"a\""},
      {"shorter length", [] { return new CStringLiteral("abc", 2); }, "\"ab\""},
      {"empty", [] { return new CStringLiteral(""); }, "\"\""},
      {"null text", [] { return new CStringLiteral(nullptr, -1); }, "\"\""},
  };
  expectPrints(cases);
}

TEST(CClipLiteralTest, LiteralsKeepTheirClassNumbers) {
  // The two rows with "=" show that the number follows the class and not the operator text.
  const struct {
    Clip* clip;
    int number;
  } cases[] = {
      {new CId("x"), ClipNumber::CId},
      {new CName("x"), ClipNumber::CName},
      {new CNumericLiteral(1LL), ClipNumber::CNumericLiteral},
      {new CCharLiteral('x'), ClipNumber::CCharLiteral},
      {new CStringLiteral("x"), ClipNumber::CStringLiteral},
      {new CType, ClipNumber::CType},
      {new CAssignOperator("="), ClipNumber::CAssignOperator},
      {new CBinaryOperator("="), ClipNumber::CBinaryOperator},
  };
  for (const auto& c : cases) {
    // EXPECT_EQ lets the loop go on after a mismatch, so the clip is still freed.
    EXPECT_EQ(c.clip->getClassNumber(), c.number);
    TreeNode::deleteTree(c.clip);
  }
}

TEST(CClipLiteralTest, TypeIsFollowedByABlank) {
  Clip* root = new Clip;
  CType* type = root->add(new CType);
  type->add("unsigned");
  // This text brings its own leading blank, because the parts of a type are written back to back.
  // The type adds one blank after its last part, which separates int from n.
  type->add(new TextClip(" int"));
  root->add("n");
  EXPECT_EQ(printedAndFreed(root), "unsigned int n");
}
