/*
 * Checks the layout of printed statements: line breaks, indentation, braces, labels and the empty
 * lines between them. The small builders here and in cclip_print.h assemble whole trees, which
 * expectPrints prints, frees and compares byte for byte. A statement starts with its own newline
 * and ends without one, so text printed from a root begins with a newline, whereas a block ends
 * with one after its closing brace. Wrapping a block with headed gives it a text to follow, which
 * shows where the opening brace goes.
 */
#include <string>

#include "cclip_print.h"
#include "comp_cclip.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// A group has no braces and no level of its own; its clips print as if they stood directly in the
// surrounding block.
CDummyBody* group(std::initializer_list<Clip*> clips) {
  auto* g = new CDummyBody;
  for (Clip* c : clips) g->add(c);
  return g;
}

// A null body is allowed and prints as a lone semicolon on an indented line.
CWhile* whileLoop(Clip* condition, Clip* body) {
  auto* w = new CWhile;
  w->setCondition(condition);
  w->setStatement(body);
  return w;
}

// The statements go in through addStatement, which keeps them apart from the value that stands
// before the colon.
CCase* caseOf(const char* value, std::initializer_list<Clip*> statements) {
  auto* c = new CCase(value);
  for (Clip* s : statements) c->addStatement(s);
  return c;
}

}  // namespace

// ---------------------------------------------------------------------
// Simple statements

TEST(CClipStatementTest, StatementsEndWithASemicolonOnALineOfTheirOwn) {
  // The semicolon belongs to the statement, so an empty one is still a newline and a semicolon. A
  // return without a value keeps the blank after the keyword.
  const PrintCase cases[] = {
      {"empty statement", [] { return new CStatement; }, "\n;"},
      {"statement text", [] { return statement("int n"); }, "\nint n;"},
      {"assignment", [] { return new CAssignStatement("=", word("x"), word("y")); }, "\nx = y;"},
      {"assignment with later operands",
       [] {
         // The operands arrive right side first and must still print left to right, as with the
         // plain operators.
         auto* a = new CAssignStatement("|=");
         a->setRightOperand(word("cblException"));
         a->setLeftOperand(word("errorOccurred"));
         return a;
       },
       "\nerrorOccurred |= cblException;"},
      {"call",
       [] {
         auto* c = new CCallStatement("_F.read");
         c->addArgument(word("a"));
         c->addArgument(new CNumericLiteral(2LL));
         return c;
       },
       "\n_F.read (a, 2);"},
      {"call named later",
       [] {
         // A call statement needs neither a name at construction nor arguments; the empty pair of
         // parentheses is printed all the same.
         auto* c = new CCallStatement;
         c->setName("stopRun");
         return c;
       },
       "\nstopRun ();"},
      {"call named by a clip", [] { return new CCallStatement(binary("->", "_SD", "release")); },
       "\n_SD->release ();"},
      {"goto", [] { return new CGoto("_L_12"); }, "\ngoto _L_12;"},
      {"dynamic goto", [] { return new CDynamicGoto(new CUnaryOperator("*", word("_ag_1"))); },
       "\ngoto *_ag_1;"},
      {"return without value", [] { return new CReturn; }, "\nreturn ;"},
      {"return with value", [] { return new CReturn(binary("+", "a", "1")); }, "\nreturn a + 1;"},
      {"throw", [] { return new CThrow(word("e")); }, "\nthrow e;"},
      {"expression statement", [] { return new CExpressionStatement(word("i++")); }, "\ni++;"},
      {"break", [] { return new CBreak; }, "\nbreak;"},
      {"continue", [] { return new CContinue; }, "\ncontinue;"},
  };
  expectPrints(cases);
}

// ---------------------------------------------------------------------
// Blocks and groups

TEST(CClipBlockTest, BlocksGroupsAndLabels) {
  // Each level adds two blanks. The newline that ends an inner block and the one that starts the
  // next line count once, so closing braces follow each other without an empty line between them.
  const PrintCase cases[] = {
      {"empty block", [] { return headed(block({})); }, "f () {\n}\n"},
      {"statements one level in",
       [] {
         return headed(block({statement("a"), statement("b")}));
       },
       "f () {\n  a;\n  b;\n}\n"},
      {"nested block",
       [] {
         return headed(block({statement("a"), ifStatement(word("x"), block({statement("b")}))}));
       },
       "f () {\n  a;\n  if (x) {\n    b;\n  }\n}\n"},
      {"lone inner block",
       [] {
         // A block that holds nothing but another block prints one pair of braces and one level.
         // The next row shows the same with a group in between.
         return headed(block({block({statement("a"), statement("b")})}));
       },
       "f () {\n  a;\n  b;\n}\n"},
      {"group holding only a block",
       [] { return headed(block({group({block({block({statement("a")})})})})); },
       "f () {\n  a;\n}\n"},
      {"groups nested three deep",
       [] {
         // Groups inside groups flatten completely: a, b, c and d come out in order at one level.
         return headed(block({group(
             {statement("a"), group({statement("b"), group({statement("c")})}), statement("d")})}));
       },
       "f () {\n  a;\n  b;\n  c;\n  d;\n}\n"},
      {"empty group",
       [] {
         // An empty group leaves no trace, not even an empty line.
         return headed(block({statement("a"), group({}), statement("b")}));
       },
       "f () {\n  a;\n  b;\n}\n"},
      {"label at column 0 after an empty line",
       [] {
         // The label ignores the level of its block, and the statement after it returns to that
         // level.
         return headed(block({statement("a"), new CLabel("_L_1"), statement("b")}));
       },
       "f () {\n  a;\n\n_L_1:\n  b;\n}\n"},
      {"label ending the block",
       [] {
         // Before C++23 a label must be followed by a statement, so an empty block is printed when
         // the enclosing block ends right after it.
         return headed(block({statement("a"), new CLabel("_L_2")}));
       },
       "f () {\n  a;\n\n_L_2:\n  {}\n}\n"},
      {"label followed by a comment and a preprocessor line",
       [] {
         // Comment and preprocessor lines are not statements. They do not satisfy the label, and
         // the empty block comes after them.
         return headed(block({new CLabel("_L_3"), new CCommentLine("end"), new CPrepro("endif")}));
       },
       "f () {\n\n_L_3:\n// end\n#endif\n  {}\n}\n"},
      {"label followed by a line directive",
       [] {
         // A null file name leaves just the number in the directive, which likewise does not count
         // as a statement.
         return headed(block({new CLabel("_L_4"), new CDebugLocation(nullptr, 9)}));
       },
       "f () {\n\n_L_4:\n#line 9\n  {}\n}\n"},
      {"label from a group ending the block",
       [] {
         // The label is the last clip of the group, not of the block, so the end must be
         // recognized through the group.
         return headed(block({statement("a"), group({new CLabel("_L_5")})}));
       },
       "f () {\n  a;\n\n_L_5:\n  {}\n}\n"},
      {"statement after a label is no end",
       [] {
         // A break is a real statement, so no empty block is added.
         return headed(block({new CLabel("_L_6"), new CBreak}));
       },
       "f () {\n\n_L_6:\n  break;\n}\n"},
      {"group outside a block prints its statements",
       [] {
         return group({statement("a"), statement("b")});
       },
       "\na;\nb;"},
  };
  expectPrints(cases);
}

TEST(CClipBlockTest, RemoveDummyBodiesKeepsTheOrder) {
  CBody body;
  body.add(statement("a"));
  body.add(group({statement("b"), group({statement("c")}), statement("d")}));
  body.add(statement("e"));
  // Puts the contents of each group in its place, including the group inside the group, so that
  // all five statements become direct children of the body.
  body.removeDummyBodies();
  std::string order;
  for (Clip* c = body.getChild(); c != nullptr; c = c->getNext()) {
    // An ASSERT and not an EXPECT, because the cast below relies on each child being a plain
    // statement whose first child is its text.
    ASSERT_EQ(c->getClassNumber(), ClipNumber::CStatement);
    order += static_cast<const char*>(static_cast<TextClip*>(c->getChild())->text);
  }
  EXPECT_EQ(order, "abcde");
  body.deleteOffspring();
}

// ---------------------------------------------------------------------
// If

TEST(CClipIfTest, BranchesAndElseChains) {
  // After a block, else continues on the line of the closing brace; after a single statement it
  // starts a line of its own. A missing then branch prints as a lone semicolon, so an else after
  // it also starts a new line.
  const PrintCase cases[] = {
      {"blocks on both sides",
       [] { return ifStatement(word("x"), block({statement("a")}), block({statement("b")})); },
       "\nif (x) {\n  a;\n} else {\n  b;\n}\n"},
      {"else if chain",
       [] {
         // An if given as the else branch joins the else on one line and stays at the same level,
         // so a chain does not drift to the right.
         return ifStatement(word("c1"), block({statement("a")}),
                            ifStatement(word("c2"), block({statement("b")}),
                                        ifStatement(word("c3"), block({statement("c")}),
                                                    block({statement("d")}))));
       },
       "\nif (c1) {\n  a;\n} else if (c2) {\n  b;\n} else if (c3) {\n  c;\n} else {\n  d;\n}\n"},
      {"single statements", [] { return ifStatement(word("x"), statement("a"), statement("b")); },
       "\nif (x)\n  a;\nelse\n  b;"},
      {"else if after a single statement",
       [] {
         return ifStatement(word("x"), statement("a"), ifStatement(word("y"), statement("b")));
       },
       "\nif (x)\n  a;\nelse if (y)\n  b;"},
      {"block then single statement",
       [] { return ifStatement(word("x"), block({statement("a")}), statement("b")); },
       "\nif (x) {\n  a;\n} else\n  b;"},
      {"missing then branch", [] { return ifStatement(word("x"), nullptr); }, "\nif (x)\n  ;"},
      {"missing then branch with else",
       [] { return ifStatement(word("x"), nullptr, block({statement("b")})); },
       "\nif (x)\n  ;\nelse {\n  b;\n}\n"},
      {"condition with operators",
       [] {
         // The comparisons bind tighter than &&, so the condition has only the parentheses that
         // belong to the if.
         return ifStatement(binary("&&", binary(">", "p", "0"), binary("<=", "p", "n")), block({}));
       },
       "\nif (p > 0 && p <= n) {\n}\n"},
      {"parts set in reverse order",
       [] {
         // The setters place the parts by role: the branches come first here, yet the condition is
         // printed at the front.
         auto* c = new CIf;
         c->setElseBranch(statement("b"));
         c->setThenBranch(statement("a"));
         c->setCondition(word("x"));
         return c;
       },
       "\nif (x)\n  a;\nelse\n  b;"},
  };
  expectPrints(cases);
}

TEST(CClipIfTest, EmptyLineAfterAnIfThatIsFollowed) {
  // The empty line depends on what comes after the if, not on the if itself, so the same clip
  // prints differently as the last one.
  const PrintCase cases[] = {
      {"followed in a block",
       [] {
         // The first if is followed by b and gets the empty line; the second ends the block and
         // gets none.
         return headed(block({ifStatement(word("x"), block({statement("a")})), statement("b"),
                              ifStatement(word("y"), block({statement("c")}))}));
       },
       "f () {\n  if (x) {\n    a;\n  }\n\n  b;\n  if (y) {\n    c;\n  }\n}\n"},
      {"if and loop followed in a group",
       [] {
         // In a group outside a block an if still gets its empty line, but the loop before d does
         // not.
         return group({ifStatement(word("x"), statement("a")), statement("b"),
                       whileLoop(word("y"), statement("c")), statement("d")});
       },
       "\nif (x)\n  a;\n\nb;\nwhile (y)\n  c;\nd;"},
      {"if followed in a case",
       [] {
         auto* s = new CSwitch;
         s->setCondition(word("k"));
         s->addCase(caseOf("1", {ifStatement(word("y"), statement("a")), new CBreak}));
         return s;
       },
       "\nswitch (k) {\n  case 1:\n    if (y)\n      a;\n\n    break;\n}\n"},
  };
  expectPrints(cases);
}

TEST(CClipIfTest, ConditionIsRequired) {
  CIf noCondition;
  noCondition.setThenBranch(statement("a"));
  // The missing condition is noticed while printing, not while the parts are set. The abort
  // happens in the child process of the death test, so the then branch still has to be freed here.
  EXPECT_DEATH(printed(&noCondition), panicMessage("Assertion failed: condition != 0"));
  noCondition.deleteOffspring();
}

// ---------------------------------------------------------------------
// Loops

TEST(CClipLoopTest, WhileDoAndFor) {
  // Parts may be set in any order, and a missing body prints as a lone semicolon. Only the for
  // header tolerates missing parts here, keeping both of its semicolons.
  const PrintCase cases[] = {
      {"while with a block", [] { return whileLoop(word("c"), block({statement("a")})); },
       "\nwhile (c) {\n  a;\n}\n"},
      {"while without statement", [] { return whileLoop(word("c"), nullptr); }, "\nwhile (c)\n  ;"},
      {"while with parts set in reverse",
       [] {
         auto* w = new CWhile;
         w->setStatement(statement("a"));
         w->setCondition(word("c"));
         return w;
       },
       "\nwhile (c)\n  a;"},
      {"do with a block",
       [] {
         // The while stands on its own line because the block ends with a newline after its brace.
         auto* d = new CDo;
         d->setCondition(binary("<", "n", "3"));
         d->setStatement(block({statement("n++")}));
         return d;
       },
       "\ndo {\n  n++;\n}\nwhile (n < 3);"},
      {"do with a single statement",
       [] {
         auto* d = new CDo;
         d->setStatement(statement("n++"));
         d->setCondition(word("c"));
         return d;
       },
       "\ndo\n  n++;while (c);"},
      {"for with every part",
       [] {
         // The header parts are plain expressions: a statement would bring its own newline and
         // semicolon into the parentheses.
         auto* f = new CFor;
         f->setInit(new CAssignOperator("=", word("i"), word("0")));
         f->setTest(binary("<", "i", "n"));
         f->setIncrement(new CPostfixOperator("++", word("i")));
         f->setStatement(block({statement("a")}));
         return f;
       },
       "\nfor (i = 0; i < n; i++) {\n  a;\n}\n"},
      {"for with only a statement",
       [] {
         auto* f = new CFor;
         f->setStatement(statement("a"));
         return f;
       },
       "\nfor (; ; )\n  a;"},
      {"for with nothing", [] { return new CFor; }, "\nfor (; ; )\n  ;"},
      {"for with parts set in reverse",
       [] {
         auto* f = new CFor;
         f->setStatement(statement("a"));
         f->setIncrement(word("i++"));
         f->setTest(word("i < n"));
         f->setInit(word("i = 0"));
         return f;
       },
       "\nfor (i = 0; i < n; i++)\n  a;"},
      {"for with only a test",
       [] {
         // A test without its neighbours must stay between the two semicolons, since the position
         // alone tells the parts apart.
         auto* f = new CFor;
         f->setTest(word("more"));
         return f;
       },
       "\nfor (; more; )\n  ;"},
  };
  expectPrints(cases);
}

TEST(CClipLoopTest, EmptyLineAfterALoopFollowedInABlock) {
  auto* d = new CDo;
  d->setStatement(block({statement("a")}));
  d->setCondition(word("c"));
  auto* f = new CFor;
  f->setStatement(statement("d"));
  // Inside a block the while, the do and the for are each set off by an empty line when something
  // follows. The last while ends the block and gets none.
  EXPECT_EQ(
      printedAndFreed(headed(block({whileLoop(word("x"), statement("a")), statement("b"), d, f,
                                    statement("e"), whileLoop(word("y"), statement("z"))}))),
      "f () {\n"
      "  while (x)\n"
      "    a;\n"
      "\n"
      "  b;\n"
      "  do {\n"
      "    a;\n"
      "  }\n"
      "  while (c);\n"
      "\n"
      "  for (; ; )\n"
      "    d;\n"
      "\n"
      "  e;\n"
      "  while (y)\n"
      "    z;\n"
      "}\n");
}

// ---------------------------------------------------------------------
// Switch

TEST(CClipSwitchTest, CasesAndDefault) {
  // Case labels stand one level inside the switch and their statements one level further. A switch
  // prints without a condition, as empty parentheses, where an if would stop with an assertion.
  const PrintCase cases[] = {
      {"cases without default",
       [] {
         auto* s = new CSwitch;
         s->setCondition(word("x"));
         s->addCase(caseOf("1", {statement("a"), new CBreak}));
         s->addCase(caseOf("2", {statement("b")}));
         return s;
       },
       "\nswitch (x) {\n  case 1:\n    a;\n    break;\n  case 2:\n    b;\n}\n"},
      {"default added before a case",
       [] {
         // The default is printed after the cases no matter when it was added. The second
         // addDefault extends the same default, so c and break appear under one label.
         auto* s = new CSwitch;
         s->addDefault(statement("c"));
         s->addCase(caseOf("1", {statement("a")}));
         s->addDefault(new CBreak);
         s->setCondition(word("x"));
         return s;
       },
       "\nswitch (x) {\n  case 1:\n    a;\n  default:\n    c;\n    break;\n}\n"},
      {"case values as clips",
       [] {
         // The case for A has no statements and prints only its label, so in the generated code it
         // falls through to 7. The later case gets its statement before its value, and the value
         // is still printed in the label.
         auto* s = new CSwitch;
         s->setCondition(word("x"));
         s->addCase(new CCase(new CCharLiteral('A')));
         auto* later = new CCase;
         later->addStatement(new CBreak);
         later->setCondition(new CNumericLiteral(7LL));
         s->addCase(later);
         return s;
       },
       "\nswitch (x) {\n  case 'A':\n  case 7:\n    break;\n}\n"},
      {"empty switch", [] { return new CSwitch; }, "\nswitch () {\n}\n"},
      {"case without value", [] { return new CCase; }, "\ncase :\n"},
  };
  expectPrints(cases);
}

TEST(CClipSwitchTest, SwitchInsideABlockKeepsItsLevels) {
  auto* s = new CSwitch;
  s->setCondition(word("_s_0"));
  s->addCase(caseOf("0", {new CGoto("_l1")}));
  s->addDefault(new CReturn);
  // The levels add up from the block: the switch at two blanks, its labels at four and their
  // statements at six. Unlike an if or a loop, a switch that is followed by a statement gets no
  // empty line.
  EXPECT_EQ(printedAndFreed(headed(block({s, statement("a")}))),
            "f () {\n"
            "  switch (_s_0) {\n"
            "    case 0:\n"
            "      goto _l1;\n"
            "    default:\n"
            "      return ;\n"
            "  }\n"
            "  a;\n"
            "}\n");
}
