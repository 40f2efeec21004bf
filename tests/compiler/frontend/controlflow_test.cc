// The control-flow statements: PERFORM in its inline and out-of-line
// forms, GO TO, EVALUATE, IF, EXIT, STOP, ALTER, CALL, CANCEL, ENTRY,
// NEXT SENTENCE and USE.

#include <gtest/gtest.h>

#include "statement_fixture.h"

namespace {

// For PERFORM and IF the tree alone does not tell which member holds a
// child; a last line names the members that are set.
class ControlFlowTest : public StatementFixture {
 protected:
  // Builds the extra last line of the expected trees. It looks at the node it is handed and not at
  // the nodes below, so an IF inside an IF adds no line of its own. The line is needed where a
  // child is missing: IF CONTINUE leaves one ImperativeStatement in the tree, and "set:
  // thenStatement" is what shows that it was not stored as the ELSE part. Names appear in the
  // order of the calls below, not in source order.
  std::string members(const Cobol::CobolNode* node) override {
    std::string out;
    // Appends a name if the member is there. The "set:" goes in with the first name only: for
    // times and inlineStatement the text becomes "set: times" and then "set: times
    // inlineStatement".
    auto set = [&out](const char* name, const void* member) {
      if (member != nullptr) out += std::string(out.empty() ? "set:" : "") + " " + name;
    };
    // The casts select by the node's real class, and a null node matches neither of them.
    if (const auto* perform = dynamic_cast<const Cobol::PerformStatement*>(node)) {
      set("procedure", perform->procedure);
      set("times", perform->times);
      set("until", perform->until);
      set("varying", perform->varying.empty() ? nullptr : perform);
      set("inlineStatement", perform->inlineStatement);
    } else if (const auto* statement = dynamic_cast<const Cobol::IfStatement*>(node)) {
      set("expression", statement->expression);
      set("thenStatement", statement->thenStatement);
      set("elseStatement", statement->elseStatement);
    } else {
      // Other statements get no line at all, so their expected trees end with the last node.
      return "";
    }
    // A PERFORM or IF with no member set still gets a line, "set: none", which keeps it apart from
    // the statements that have none.
    return (out.empty() ? "set: none" : out) + "\n";
  }
};

// The difficulty in PERFORM is what its first word means. A name followed by nothing special is a
// procedure, as in PERFORM P N, but a subscript makes it a data item, so T (1) becomes the count
// of an inline loop. The table pairs the well-formed variants with ones lacking a word, and there
// the tree shows how much of the statement is kept after the message.
TEST_F(ControlFlowTest, Perform) {
  // Message columns count from 8, where the statement starts, and the closing period stands one
  // blank after the text. PERFORM P N fills columns 8 to 18, so the missing TIMES is reported at
  // 20, on the period, and N is kept as the count all the same. An AFTER phrase becomes a second
  // Varying beside the first, not one inside it. Without BEFORE or AFTER the parser goes on with
  // UNTIL, whereas a VARYING without FROM keeps just the variable and loses the rest.
  const StatementCase cases[] = {
      {"InlineTimes", "PERFORM 3 TIMES CONTINUE END-PERFORM",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  NumericLiteral, name=3\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: times inlineStatement\n",
       ""},
      {"SubscriptedCountIsNoProcedure", "PERFORM T (1) TIMES CONTINUE END-PERFORM",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  DataIdentifier, name=T\n"
       "    Subscripts\n"
       "      ExpressionSubscript\n"
       "        NumericLiteral, name=1\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: times inlineStatement\n",
       ""},
      {"RangeTimes", "PERFORM P THRU Q 3 TIMES",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n"
       "    CodeIdentifier, name=Q, qualifier=<null>\n"
       "  NumericLiteral, name=3\n"
       "set: procedure times\n",
       ""},
      {"CountWithoutTimes", "PERFORM P N",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n"
       "  DataIdentifier, name=N\n"
       "set: procedure times\n",
       "20:Missing 'TIMES'\n"},
      {"VaryingWithAfter",
       "PERFORM VARYING A FROM 1 BY 1 UNTIL A > 10\n"
       "    AFTER IX FROM IX BY 2 UNTIL B > 5\n"
       "  CONTINUE\nEND-PERFORM",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  Varying\n"
       "    DataIdentifier, name=A\n"
       "    NumericLiteral, name=1\n"
       "    NumericLiteral, name=1\n"
       "    BinaryRelationalOperation, op=>\n"
       "      DataIdentifier, name=A\n"
       "      NumericLiteral, name=10\n"
       "  Varying\n"
       "    IndexIdentifier, name=IX\n"
       "    IndexIdentifier, name=IX\n"
       "    NumericLiteral, name=2\n"
       "    BinaryRelationalOperation, op=>\n"
       "      DataIdentifier, name=B\n"
       "      NumericLiteral, name=5\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: varying inlineStatement\n",
       ""},
      {"UntilWithoutEndPerform", "PERFORM UNTIL A > 1 CONTINUE",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  BinaryRelationalOperation, op=>\n"
       "    DataIdentifier, name=A\n"
       "    NumericLiteral, name=1\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: until inlineStatement\n",
       "37:Missing 'END-PERFORM'\n"},
      {"TestAfterAlone", "PERFORM WITH TEST AFTER CONTINUE END-PERFORM",
       "PerformStatement, testAfter=\\x01, sequence=0\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: inlineStatement\n",
       "32:Expected VARYING or UNTIL, found 'CONTINUE'\n"},
      {"TestBeforeUntil", "PERFORM TEST BEFORE UNTIL OK EXIT PERFORM CYCLE END-PERFORM",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  ConditionNameIdentifier, name=OK\n"
       "  ImperativeStatement\n"
       "    ExitPerformStatement, cycle=\\x01\n"
       "set: until inlineStatement\n",
       ""},
      {"TestWithoutBeforeOrAfter", "PERFORM P WITH TEST UNTIL OK",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n"
       "  ConditionNameIdentifier, name=OK\n"
       "set: procedure until\n",
       "28:Expected AFTER or BEFORE, found 'UNTIL'\n"},
      {"ProcedureUntil", "PERFORM P IN S UNTIL OK",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P, qualifier=S\n"
       "  ConditionNameIdentifier, name=OK\n"
       "set: procedure until\n",
       ""},
      {"InlineWithoutStatements", "PERFORM UNTIL OK END-PERFORM",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  ConditionNameIdentifier, name=OK\n"
       "set: until\n",
       "25:Expected Statement to be performed, found 'END-PERFORM'\n"},
      {"VaryingWithoutFrom", "PERFORM P VARYING A BY 1 UNTIL OK",
       "PerformStatement, testAfter=\\x00, sequence=0\n"
       "  CodeRange\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n"
       "  Varying\n"
       "    DataIdentifier, name=A\n"
       "set: procedure varying\n",
       "28:Missing 'FROM'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// The number of targets and the word DEPENDING decide the class of the node. A single target or
// none gives a GoToStatement; DEPENDING, or a second target, gives a GoToDependingStatement. The
// target list ends where DEPENDING or the period comes.
TEST_F(ControlFlowTest, GoTo) {
  // GO TO P Q has two targets and so counts as the DEPENDING form: the word is reported missing at
  // column 18, where the period stands, and both targets are kept without a selector. GO P
  // DEPENDING A shows that TO and ON may be left out, and that one target with DEPENDING is still
  // the depending form.
  const StatementCase cases[] = {
      {"OneTarget", "GO TO P",
       "GoToStatement, altered=\\x00, sequence=0\n"
       "  CodeIdentifier, name=P, qualifier=<null>\n",
       ""},
      {"ThreeTargetsDependingOn", "GO TO P1 P2 P3 DEPENDING ON RETURN-CODE",
       "GoToDependingStatement\n"
       "  CodeIdentifier, name=P1, qualifier=<null>\n"
       "  CodeIdentifier, name=P2, qualifier=<null>\n"
       "  CodeIdentifier, name=P3, qualifier=<null>\n"
       "  ReturnCodeIdentifier, name=<null>\n",
       ""},
      {"OneTargetDepending", "GO P DEPENDING A",
       "GoToDependingStatement\n"
       "  CodeIdentifier, name=P, qualifier=<null>\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"NoTargetIsAlterable", "GO TO",
       "GoToStatement, altered=\\x00, sequence=0\n",
       ""},
      {"TwoTargetsWithoutDepending", "GO TO P Q",
       "GoToDependingStatement\n"
       "  CodeIdentifier, name=P, qualifier=<null>\n"
       "  CodeIdentifier, name=Q, qualifier=<null>\n",
       "18:Missing 'DEPENDING'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// Each WHEN holds one object for every subject, separated by ALSO, and the class of the object
// tells what was written: an expression, a THRU range, a partial expression that starts with an
// operator, or ANY. WHEN OTHER makes no EvaluateWhen; its statements hang directly below the
// EvaluateStatement, after the WHENs.
TEST_F(ControlFlowTest, Evaluate) {
  // A WHEN without statements, like the one with > 3, gets no statement node; in COBOL it shares
  // those of the next WHEN. The row with the AND shows why the place of NOT matters: for A = 2,
  // NOT A > 3 is true and A = 5 is false, so the whole is false, while a NOT over the entire
  // condition would make it true. In the trees "op==" is the label "op=" followed by the operator
  // "=".
  const StatementCase cases[] = {
      {"AlsoThruPartialAndOther",
       "EVALUATE A ALSO B\n"
       "  WHEN 1 ALSO 2 THRU 5 CONTINUE\n"
       "  WHEN > 3 ALSO ANY\n"
       "  WHEN NOT 4 ALSO NOT 1 THROUGH 2 EXIT\n"
       "  WHEN OTHER GOBACK\n"
       "END-EVALUATE",
       "EvaluateStatement\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n"
       "  EvaluateWhen\n"
       "    EvaluateObjectExpression, negate=\\x00\n"
       "      NumericLiteral, name=1\n"
       "    EvaluateObjectRange, negate=\\x00\n"
       "      NumericLiteral, name=2\n"
       "      NumericLiteral, name=5\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n"
       "  EvaluateWhen\n"
       "    EvaluateObjectPartialExpression, op=>\n"
       "      NumericLiteral, name=3\n"
       "    EvaluateObjectAny\n"
       "  EvaluateWhen\n"
       "    EvaluateObjectExpression, negate=\\x01\n"
       "      NumericLiteral, name=4\n"
       "    EvaluateObjectRange, negate=\\x01\n"
       "      NumericLiteral, name=1\n"
       "      NumericLiteral, name=2\n"
       "    ImperativeStatement\n"
       "      ExitStatement\n"
       "  ImperativeStatement\n"
       "    GobackStatement\n",
       ""},
      // NOT negates the simple condition after it; before a value it
      // negates the object.
      {"NotBeforeAConditionNegatesItsFirstSimpleCondition",
       "EVALUATE TRUE ALSO B\n"
       "  WHEN NOT A > 3 AND A = 5 ALSO NOT A + 1 CONTINUE\n"
       "END-EVALUATE",
       "EvaluateStatement\n"
       "  FigurativeTrue, name=TRUE\n"
       "  DataIdentifier, name=B\n"
       "  EvaluateWhen\n"
       "    EvaluateObjectExpression, negate=\\x00\n"
       "      BinaryLogicalOperation, op=AND\n"
       "        UnaryLogicalOperation, op=NOT\n"
       "          BinaryRelationalOperation, op=>\n"
       "            DataIdentifier, name=A\n"
       "            NumericLiteral, name=3\n"
       "        BinaryRelationalOperation, op==\n"
       "          DataIdentifier, name=A\n"
       "          NumericLiteral, name=5\n"
       "    EvaluateObjectExpression, negate=\\x01\n"
       "      BinaryArithmeticOperation, op=+\n"
       "        DataIdentifier, name=A\n"
       "        NumericLiteral, name=1\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"WhenOtherOnly", "EVALUATE TRUE WHEN OTHER CONTINUE END-EVALUATE",
       "EvaluateStatement\n"
       "  FigurativeTrue, name=TRUE\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n",
       ""},
      {"NoWhen", "EVALUATE A END-EVALUATE",
       "EvaluateStatement\n"
       "  DataIdentifier, name=A\n",
       "19:Expected WHEN, found 'END-EVALUATE'\n"},
      {"OtherWithoutStatements", "EVALUATE OK WHEN OTHER END-EVALUATE",
       "EvaluateStatement\n"
       "  ConditionNameIdentifier, name=OK\n",
       "31:Expected imperative statement, found 'END-EVALUATE'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// Covers how an IF finds its parts and where it ends. END-IF closes it in the middle of a
// sentence, and an ELSE belongs to the nearest IF that has none yet, so in the nested row the
// first ELSE goes to the inner IF and the second to the outer one.
TEST_F(ControlFlowTest, IfAndNextSentence) {
  // Where a row has a fifth string, it is the word at which the statement has ended: GOBACK after
  // END-IF is not part of the IF and does not appear in its tree. With the condition or the THEN
  // statements missing, the rest is still kept, and the last line of the tree names what was
  // found.
  const StatementCase cases[] = {
      {"ElseAndEndIfInsideASentence", "IF A > 1 CONTINUE ELSE EXIT END-IF GOBACK",
       "IfStatement\n"
       "  BinaryRelationalOperation, op=>\n"
       "    DataIdentifier, name=A\n"
       "    NumericLiteral, name=1\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "  ImperativeStatement\n"
       "    ExitStatement\n"
       "set: expression thenStatement elseStatement\n",
       "", "GOBACK"},
      {"NextSentenceInTheThenList", "IF OK NEXT SENTENCE ELSE CONTINUE",
       "IfStatement\n"
       "  ConditionNameIdentifier, name=OK\n"
       "  ImperativeStatement\n"
       "    NextSentenceStatement, redundant=\\x00\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: expression thenStatement elseStatement\n",
       ""},
      {"InnerIfTakesTheFirstElse", "IF OK IF A = 1 CONTINUE ELSE EXIT ELSE GOBACK",
       "IfStatement\n"
       "  ConditionNameIdentifier, name=OK\n"
       "  ImperativeStatement\n"
       "    IfStatement\n"
       "      BinaryRelationalOperation, op==\n"
       "        DataIdentifier, name=A\n"
       "        NumericLiteral, name=1\n"
       "      ImperativeStatement\n"
       "        ContinueStatement\n"
       "      ImperativeStatement\n"
       "        ExitStatement\n"
       "  ImperativeStatement\n"
       "    GobackStatement\n"
       "set: expression thenStatement elseStatement\n",
       ""},
      {"ThenWithoutStatements", "IF A = 1 THEN END-IF",
       "IfStatement\n"
       "  BinaryRelationalOperation, op==\n"
       "    DataIdentifier, name=A\n"
       "    NumericLiteral, name=1\n"
       "set: expression\n",
       "22:Expected statement or NEXT SENTENCE, found 'END-IF'\n"},
      {"NoCondition", "IF CONTINUE",
       "IfStatement\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "set: thenStatement\n",
       "11:Expected conditional expression, found 'CONTINUE'\n"},
      {"NextWithoutSentence", "NEXT A",
       "NextSentenceStatement, redundant=\\x00\n",
       "13:Expected SENTENCE, found 'A'\n", "A"},
  };
  for (const StatementCase& c : cases) check(c);
}

// These statements have few or no children, so their flags carry the meaning. The STOP RUN rows
// work through the optional words: WITH may be left out, STATUS may stand without an operand, but
// NORMAL or ERROR alone needs one of the two after it.
TEST_F(ControlFlowTest, ExitStopContinueGoback) {
  // STOP RUN WITH NORMAL reaches column 27 and its period stands at 29, where STATUS or an operand
  // is expected; normalStatus is already set by then and stays so. With WITH alone neither flag is
  // set. EXIT METHOD ends after EXIT, because METHOD is an ordinary word here and is left for
  // whatever reads next.
  const StatementCase cases[] = {
      {"Exit", "EXIT",
       "ExitStatement\n",
       ""},
      {"ExitParagraph", "EXIT PARAGRAPH",
       "ExitParagraphStatement\n",
       ""},
      {"ExitSection", "EXIT SECTION",
       "ExitSectionStatement\n",
       ""},
      {"ExitProgram", "EXIT PROGRAM",
       "ExitProgramStatement\n",
       ""},
      {"ExitPerform", "EXIT PERFORM",
       "ExitPerformStatement, cycle=\\x00\n",
       ""},
      {"ExitPerformCycle", "EXIT PERFORM CYCLE",
       "ExitPerformStatement, cycle=\\x01\n",
       ""},
      {"MethodIsNoReservedWord", "EXIT METHOD",
       "ExitStatement\n",
       "", "METHOD"},
      {"StopRun", "STOP RUN",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x00\n",
       ""},
      {"StopLiteral", "STOP 'DONE'",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x00\n"
       "  AlphanumericLiteral, name=DONE\n",
       ""},
      {"StopRunWithError", "STOP RUN WITH ERROR 4",
       "StopStatement, errorStatus=\\x01, normalStatus=\\x00\n"
       "  NumericLiteral, name=4\n",
       ""},
      {"StopRunNormal", "STOP RUN NORMAL A",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x01\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"StopRunWithNormalStatus", "STOP RUN WITH NORMAL STATUS",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x01\n",
       ""},
      {"StopRunWithErrorStatusOperand", "STOP RUN WITH ERROR STATUS A",
       "StopStatement, errorStatus=\\x01, normalStatus=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"StopRunErrorStatusWithoutOperand", "STOP RUN ERROR STATUS",
       "StopStatement, errorStatus=\\x01, normalStatus=\\x00\n",
       ""},
      {"StopRunNormalAlone", "STOP RUN WITH NORMAL",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x01\n",
       "29:Expected STATUS, identifier or literal, found '.'\n"},
      {"StopRunWithAlone", "STOP RUN WITH",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x00\n",
       "22:Expected NORMAL or ERROR, found '.'\n"},
      {"StopWithoutRun", "STOP A",
       "StopStatement, errorStatus=\\x00, normalStatus=\\x00\n",
       "13:Missing 'RUN'\n"},
      {"Continue", "CONTINUE",
       "ContinueStatement\n",
       ""},
      {"Goback", "GOBACK",
       "GobackStatement\n",
       ""},
  };
  for (const StatementCase& c : cases) check(c);
}

// Statements that pass control by name or take lists. The rows with a part missing show that
// parsing goes on where it can: CALL USING A reports the absent program name and still reads the
// parameter, and ALTER P TO keeps a pair with just its first half.
TEST_F(ControlFlowTest, AlterCallCancelEntry) {
  // With both RETURNING B and GIVING C, only C remains in the tree. The statements for OVERFLOW
  // and NOT OVERFLOW share one OnOverflow node, in that order. In the unknown ON row the message
  // is at column 41, the second ON, and the GOBACK behind it leaves no node. ENTRY writes the same
  // first line with and without a name, since the name is not part of the dump, so there it is the
  // message that tells the two apart.
  const StatementCase cases[] = {
      {"Alter", "ALTER P TO PROCEED TO Q R TO S",
       "AlterStatement\n"
       "  AlterProcedure\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n"
       "    CodeIdentifier, name=Q, qualifier=<null>\n"
       "  AlterProcedure\n"
       "    CodeIdentifier, name=R, qualifier=<null>\n"
       "    CodeIdentifier, name=S, qualifier=<null>\n",
       ""},
      {"AlterWithoutProcedure", "ALTER",
       "AlterStatement\n",
       "14:Expected procedure name, found '.'\n"},
      {"AlterWithoutTarget", "ALTER P TO",
       "AlterStatement\n"
       "  AlterProcedure\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n",
       "19:Expected procedure name, found '.'\n"},
      {"Call", "CALL 'SUB' USING A BY CONTENT B RETURNING C\n  ON EXCEPTION EXIT END-CALL",
       "CallStatement, intrinsic3000=\\x00, protoType=<null>\n"
       "  AlphanumericLiteral, name=SUB\n"
       "  ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  ActualParameter, omitted=\\x00, kind=\\x03, by3000Value=\\x00\n"
       "    DataIdentifier, name=B\n"
       "  DataIdentifier, name=C\n"
       "  OnException\n"
       "    ImperativeStatement\n"
       "      ExitStatement\n",
       ""},
      {"CallGivingReplacesReturning", "CALL A AS 'int f(void)' RETURNING B GIVING C",
       "CallStatement, intrinsic3000=\\x00, protoType=int f(void)\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=C\n",
       ""},
      {"CallOnOverflow", "CALL 'SUB' ON OVERFLOW CONTINUE NOT ON OVERFLOW EXIT",
       "CallStatement, intrinsic3000=\\x00, protoType=<null>\n"
       "  AlphanumericLiteral, name=SUB\n"
       "  OnOverflow\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n"
       "    ImperativeStatement\n"
       "      ExitStatement\n",
       ""},
      // ON of another phrase is no statement: reported, the phrase passed
      // over with its statements.
      {"OnOverflowAfterOnExceptionIsAnUnknownStatement",
       "CALL 'SUB' ON EXCEPTION CONTINUE ON OVERFLOW GOBACK",
       "CallStatement, intrinsic3000=\\x00, protoType=<null>\n"
       "  AlphanumericLiteral, name=SUB\n"
       "  OnException\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n"
       "      UnimplementedVerb, verb=ON\n",
       "41:unknown statement 'ON'\n"},
      {"CallUsingNothing", "CALL 'SUB' USING",
       "CallStatement, intrinsic3000=\\x00, protoType=<null>\n"
       "  AlphanumericLiteral, name=SUB\n",
       "25:Expected call parameter, found '.'\n"},
      {"CallWithoutProgram", "CALL USING A",
       "CallStatement, intrinsic3000=\\x00, protoType=<null>\n"
       "  ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x00\n"
       "    DataIdentifier, name=A\n",
       "13:Expected program name, found 'USING'\n"},
      {"Cancel", "CANCEL 'SUB' A",
       "CancelStatement\n"
       "  AlphanumericLiteral, name=SUB\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"CancelNothing", "CANCEL",
       "CancelStatement\n",
       "15:Expected program name, found '.'\n"},
      {"Entry", "ENTRY 'E1' USING A BY VALUE B",
       "EntryStatement, sequence=0\n"
       "  FormalParameter, byReference=\\x00, byValue=\\x00, optional=\\x00\n"
       "    DataIdentifier, name=A\n"
       "  FormalParameter, byReference=\\x00, byValue=\\x01, optional=\\x00\n"
       "    DataIdentifier, name=B\n",
       ""},
      {"EntryWithoutName", "ENTRY A",
       "EntryStatement, sequence=0\n",
       "14:Expected entry point name, found 'A'\n", "A"},
  };
  for (const StatementCase& c : cases) check(c);
}

// In this dialect the way a parameter is marked decides how it is passed, so the test looks at
// by3000Value: it is set for the operand between backslashes and clear for the one with the @
// sign.
TEST_F(ControlFlowTest, CallIntrinsicInTheHp3000Dialect) {
  StatementCase c{"CallIntrinsic", "CALL INTRINSIC 'READX' USING \\A\\ @B",
       "CallStatement, intrinsic3000=\\x01, protoType=<null>\n"
       "  AlphanumericLiteral, name=READX\n"
       "  ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x01\n"
       "    DataIdentifier, name=A\n"
       "  ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x00\n"
       "    DataIdentifier, name=B\n",
       ""};
  // Must be set before check() parses the case, since the parser has to know the dialect when it
  // reads the operands.
  c.dialect = dialectHp3000;
  check(c);
}

// The words after USE choose between unrelated nodes: AFTER with PROCEDURE gives a file exception,
// AFTER EXCEPTION with exception names a UseException, BEFORE REPORTING a UseReporting and FOR
// DEBUGGING a UseDebugging. If the choice cannot be made, as in USE FOR A, a plain UseStatement is
// left.
TEST_F(ControlFlowTest, Use) {
  // The rows show onOpenMode as 1 for INPUT, 4 for I-O and 8 for EXTEND, and 0 when no mode was
  // read. A missing ERROR or EXCEPTION leaves useType null, but the mode after PROCEDURE is still
  // taken. A leading W marks a warning; the one for DEBUGGING is placed at column 26, on the word
  // that follows it.
  const StatementCase cases[] = {
      {"OpenMode", "USE AFTER STANDARD ERROR PROCEDURE ON INPUT",
       "UseFileException, global=\\x00, onOpenMode=\\x01, useType=ERROR\n",
       ""},
      {"GlobalExtend", "USE GLOBAL AFTER EXCEPTION PROCEDURE EXTEND",
       "UseFileException, global=\\x01, onOpenMode=\\x08, useType=EXCEPTION\n",
       ""},
      {"WithoutFilesOrMode", "USE AFTER ERROR PROCEDURE",
       "UseFileException, global=\\x00, onOpenMode=\\x00, useType=ERROR\n",
       "34:Expected file name or open mode, found '.'\n"},
      {"WithoutErrorOrException", "USE AFTER PROCEDURE I-O",
       "UseFileException, global=\\x00, onOpenMode=\\x04, useType=<null>\n",
       "18:Expected EXCEPTION or ERROR, found 'PROCEDURE'\n"},
      {"ExceptionNames", "USE AFTER EXCEPTION EC-ALL",
       "UseException\n"
       "  ExceptionName, name=EC-ALL\n",
       ""},
      {"BeforeReporting", "USE BEFORE REPORTING A",
       "UseReporting, global=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"ForDebuggingWarnsAndSkipsToThePeriod", "USE FOR DEBUGGING ON ALL PROCEDURES",
       "UseDebugging\n",
       "W26:USE FOR DEBUGGING is obsolete and ignored\n"},
      {"ForWithoutDebugging", "USE FOR A",
       "UseStatement\n",
       "16:Expected DEBUGGING, found 'A'\n", "A"},
  };
  for (const StatementCase& c : cases) check(c);
}

// The obsolete ALTER and GO TO without a target are reported only under
// -W; USE FOR DEBUGGING always is (see the Use table).
TEST_F(ControlFlowTest, ObsoleteFormsWarnUnderWarnings) {
  // Remembered so that the setting can be put back: the GoTo and AlterCallCancelEntry tables parse
  // the same obsolete forms and expect no message for them.
  const bool saved = wantWarnings;
  // Has to come before the cases are checked, as the warnings arise while the statement is parsed.
  wantWarnings = true;
  // Both warnings sit at column 14, on the token after the keywords: P in the first row, the
  // closing period in the second. The trees are no different from those without warnings.
  const StatementCase cases[] = {
      {"AlterWarns", "ALTER P TO Q",
       "AlterStatement\n"
       "  AlterProcedure\n"
       "    CodeIdentifier, name=P, qualifier=<null>\n"
       "    CodeIdentifier, name=Q, qualifier=<null>\n",
       "W14:The ALTER statement is obsolete\n"},
      {"GoToWithoutTargetWarns", "GO TO",
       "GoToStatement, altered=\\x00, sequence=0\n",
       "W14:GO TO without a code label is obsolete\n"},
  };
  for (const StatementCase& c : cases) check(c);
  // Reached after failed comparisons too, provided check() returns normally.
  wantWarnings = saved;
}

}  // namespace
