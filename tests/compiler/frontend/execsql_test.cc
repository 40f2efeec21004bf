// EXEC SQL statements after the word EXEC: the token list of a
// statement, host variables (qualified, subscripted, with indicators),
// WHENEVER and the actions it puts in force, CONNECT, and the statement
// without the SQL plug-in.

#include <gtest/gtest.h>

#include <string>

#include "operand_fixture.h"
#include "settings.h"

namespace {

// Runs the parser's EXEC SQL routines over short source lines and compares the dumped tree, the
// messages and what is left unread. A test first calls sql(), which sets the source and declares
// the names its host variables may use, then statement() for the text after the first EXEC and
// next() for each later statement. WHENEVER actions live in the parser between these calls, so the
// order of the statements in a source decides which GO TOs a later tree carries. The settings are
// shared by the whole process, so the fixture resets them before and after each test.
class ExecSqlTest : public OperandFixture {
 protected:
  // The switch is set after the reset, so the reset cannot undo it. A test of the disabled state
  // turns it off again in its own body.
  ExecSqlTest() {
    resetSettings();
    doEmbeddedSql = true;
  }
  // Without this reset the switch would leak into whichever test runs next in the same process.
  ~ExecSqlTest() override { resetSettings(); }

  // The source after EXEC, with these items declared:
  //   01 WS-A.  01 IND.
  //   01 REC. 05 GRP. 10 FLD.
  //   01 TAB. 05 ROW OCCURS 5. 10 CELL.
  //   01 FLAG. 88 OK.
  void sql(const std::vector<std::string>& lines) {
    // The source is set before the names are declared. One test calls sql() twice in a loop, so
    // the whole sequence has to work again on a fixture already in use.
    source(lines);
    for (const char* name : {"WS-A", "IND"}) declare(name, keep(item(name)));
    // Only the level-01 items go through keep(). GRP, FLD, ROW and CELL are given their superior
    // item as parent instead.
    Cobol::DataRecord* record = declare("REC", keep(item("REC")));
    Cobol::DataRecord* group = declare("GRP", item("GRP", record));
    declare("FLD", item("FLD", group));
    Cobol::DataRecord* table = declare("TAB", keep(item("TAB")));
    // The third argument is the OCCURS count, so ROW is the table element and CELL, one level
    // below, needs a subscript through it.
    Cobol::DataRecord* row = declare("ROW", item("ROW", table, 5));
    declare("CELL", item("CELL", row));
    Cobol::DataRecord* flag = declare("FLAG", keep(item("FLAG")));
    // OK is a name that can be found but is not a data item, which ConditionNameIsNoHostVariable
    // depends on. It is attached to FLAG rather than handed to keep().
    auto* ok = new Cobol::ConditionName;
    ok->setName("OK");
    flag->addConditionNames(ok);
    declare("OK", ok);
  }

  // The statement's outcome; simple tokens show without their unused
  // flag.
  Outcome statement() { return readable(run(&CobolParser::parseExecSqlStatement)); }

  // Takes the outcome by value and cuts the text out of that copy until no occurrence is left.
  // Only the zero form is removed: a flag with another value stays in the tree and makes the
  // comparison fail.
  static Outcome readable(Outcome outcome) {
    const std::string flag = ", spaceAfter=\\x00";
    for (size_t at; (at = outcome.tree.find(flag)) != std::string::npos;) {
      outcome.tree.erase(at, flag.size());
    }
    return outcome;
  }

  // The targets of the GO TOs in the statement, each ended by "|".
  static std::string actions(const Outcome& outcome) {
    // For each GoToStatement line this finds the next CodeIdentifier and copies the rest of its
    // line. The 21 is the length of "CodeIdentifier, name=", so a target P1 without a section
    // gives "P1, qualifier=<null>|". Each GoToStatement must have a CodeIdentifier after it.
    std::string shown;
    size_t at = 0;
    while ((at = outcome.tree.find("GoToStatement", at)) != std::string::npos) {
      const size_t target = outcome.tree.find("CodeIdentifier, name=", at);
      shown += outcome.tree.substr(target + 21, outcome.tree.find('\n', target) - target - 21);
      shown += "|";
      // Going on from the target moves past the GoToStatement just handled; otherwise the loop
      // would find the same one for ever.
      at = target;
    }
    return shown;
  }

  // Reads the next EXEC SQL statement after its EXEC.
  Outcome next() {
    // Hides the next() of ParseFixture, which is why that one is called by its full name in the
    // failure text. A period after the previous END-EXEC must be read first, or EXEC is not the
    // next word.
    EXPECT_NE(parser->optionalId("EXEC"), nullptr) << "at " << this->ParseFixture::next();
    return statement();
  }
};

TEST_F(ExecSqlTest, StatementIsItsTokens) {
  sql({"SQL SELECT A INTO :WS-A FROM T END-EXEC."});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree,
            "ExecSqlStatement\n"
            "  SqlId, name=SELECT\n"
            "  SqlId, name=A\n"
            "  SqlId, name=INTO\n"
            "  SqlHostVariable\n"
            "    DataIdentifier, name=WS-A\n"
            "  SqlId, name=FROM\n"
            "  SqlId, name=T\n");
  EXPECT_EQ(outcome.messages, "");
  // The period belongs to COBOL and is left unread by the statement. That inSql is off again shows
  // that the words after END-EXEC are read as COBOL.
  EXPECT_STREQ(parser->dot(), ".");
  EXPECT_FALSE(parser->inSql);
  EXPECT_TRUE(hasEmbeddedSql);
}

TEST_F(ExecSqlTest, HostVariableInATableTakesItsSubscripts) {
  // CELL lies in one table only, yet both subscripts are taken without a message: their number is
  // not checked here. The subscripts are separated by a space alone, and a space before the
  // parenthesis makes no difference.
  sql({"SQL UPDATE T SET C = :CELL (2 3) WHERE K = :ROW(1) END-EXEC"});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree,
            "ExecSqlStatement\n"
            "  SqlId, name=UPDATE\n"
            "  SqlId, name=T\n"
            "  SqlId, name=SET\n"
            "  SqlId, name=C\n"
            "  SqlOperator, name==\n"
            "  SqlHostVariable\n"
            "    DataIdentifier, name=CELL\n"
            "      Subscripts\n"
            "        ExpressionSubscript\n"
            "          NumericLiteral, name=2\n"
            "        ExpressionSubscript\n"
            "          NumericLiteral, name=3\n"
            "  SqlId, name=WHERE\n"
            "  SqlId, name=K\n"
            "  SqlOperator, name==\n"
            "  SqlHostVariable\n"
            "    DataIdentifier, name=ROW\n"
            "      Subscripts\n"
            "        ExpressionSubscript\n"
            "          NumericLiteral, name=1\n");
  EXPECT_EQ(outcome.messages, "");
}

TEST_F(ExecSqlTest, QualifiersAreWrittenOutermostFirst) {
  // In :REC.GRP.FLD the last name is the item, the reverse of COBOL's FLD IN GRP IN REC. The dump
  // shows only FLD, so the empty message list is what tells that the qualified names were found.
  sql({"SQL FETCH C INTO :REC.GRP.FLD, :GRP.FLD END-EXEC"});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree,
            "ExecSqlStatement\n"
            "  SqlId, name=FETCH\n"
            "  SqlId, name=C\n"
            "  SqlId, name=INTO\n"
            "  SqlHostVariable\n"
            "    DataIdentifier, name=FLD\n"
            "  SqlOperator, name=,\n"
            "  SqlHostVariable\n"
            "    DataIdentifier, name=FLD\n");
  EXPECT_EQ(outcome.messages, "");
}

TEST_F(ExecSqlTest, IndicatorFollowsWithOrWithoutTheWord) {
  // Both spellings must give one host variable with two children, the item and then its indicator,
  // and not two host variables side by side.
  for (const char* text : {"SQL SELECT X INTO :WS-A INDICATOR :IND END-EXEC",
                           "SQL SELECT X INTO :WS-A :IND END-EXEC"}) {
    sql({text});
    const Outcome outcome = statement();
    EXPECT_EQ(outcome.tree,
              "ExecSqlStatement\n"
              "  SqlId, name=SELECT\n"
              "  SqlId, name=X\n"
              "  SqlId, name=INTO\n"
              "  SqlHostVariable\n"
              "    DataIdentifier, name=WS-A\n"
              "    DataIdentifier, name=IND\n")
        << text;
  }
}

TEST_F(ExecSqlTest, ConditionNameIsNoHostVariable) {
  // After :OK fails as a host variable, the colon and the name are kept as plain tokens. In
  // ":WS-A." the period is first taken for a qualifier's, so a name is expected where END-EXEC
  // stands: offset 23 in the line plus the first text column 8 gives column 31. Those tokens are
  // then kept singly too.
  sql({"SQL SELECT :OK, :WS-A. END-EXEC"});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree,
            "ExecSqlStatement\n"
            "  SqlId, name=SELECT\n"
            "  SqlOperator, name=:\n"
            "  SqlId, name=OK\n"
            "  SqlOperator, name=,\n"
            "  SqlOperator, name=:\n"
            "  SqlId, name=WS-A\n"
            "  SqlOperator, name=.\n");
  EXPECT_EQ(outcome.messages, error(1, 31, "Expected qualified name, found 'END-EXEC'"));
}

TEST_F(ExecSqlTest, CharacterThatStartsNoTokenIsReportedAndSkipped) {
  sql({"SQL SELECT ? FROM T END-EXEC"});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree,
            "ExecSqlStatement\n"
            "  SqlId, name=SELECT\n"
            "  SqlId, name=FROM\n"
            "  SqlId, name=T\n");
  EXPECT_EQ(outcome.messages, error(1, 19, "Expected sql token, found '?'"));
}

TEST_F(ExecSqlTest, OtherWordThanSqlGivesNoStatement) {
  // The word after EXEC is looked at but given back, so consumed is 0, and hasEmbeddedSql must not
  // be set by the attempt.
  sql({"CICS SEND END-EXEC"});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree, "<none>");
  EXPECT_EQ(outcome.consumed, 0);
  EXPECT_FALSE(hasEmbeddedSql);
}

TEST_F(ExecSqlTest, WheneverActionsApplyToTheStatementsAfterThem) {
  sql({"SQL WHENEVER SQLERROR GOTO P1 END-EXEC",
       "EXEC SQL DELETE FROM T END-EXEC",
       "EXEC SQL WHENEVER SQLERROR GO TO P2 IN S1 END-EXEC",
       "EXEC SQL WHENEVER NOT FOUND GO TO 100 END-EXEC",
       "EXEC SQL WHENEVER SQLWARNING GO TO P3 END-EXEC",
       "EXEC SQL DELETE FROM T END-EXEC",
       "EXEC SQL WHENEVER SQLERROR CONTINUE END-EXEC",
       "EXEC SQL DELETE FROM T END-EXEC"});
  // A WHENEVER gives a node of its own kind with the target below it, not an ExecSqlStatement.
  EXPECT_EQ(statement().tree,
            "SqlWheneverGoto, kind=SQLERROR\n"
            "  CodeIdentifier, name=P1, qualifier=<null>\n");
  Outcome outcome = next();
  EXPECT_EQ(actions(outcome), "P1, qualifier=<null>|");
  EXPECT_EQ(next().tree,
            "SqlWheneverGoto, kind=SQLERROR\n"
            "  CodeIdentifier, name=P2, qualifier=S1\n");
  EXPECT_EQ(next().tree,
            "SqlWheneverGoto, kind=NOT FOUND\n"
            "  CodeIdentifier, name=100, qualifier=<null>\n");
  // The SQLWARNING statement is read only for its effect on the statements after it.
  next();
  outcome = next();
  // Error, warning and not found, each its own GO TO.
  EXPECT_EQ(actions(outcome), "P2, qualifier=S1|P3, qualifier=<null>|100, qualifier=<null>|");
  EXPECT_EQ(next().tree, "SqlWheneverContinue, kind=SQLERROR\n");
  outcome = next();
  // CONTINUE takes back the action of its own kind only: the SQLERROR target P2 is gone, while P3
  // and 100 stay.
  EXPECT_EQ(actions(outcome), "P3, qualifier=<null>|100, qualifier=<null>|");
  EXPECT_EQ(outcome.messages, "");
}

TEST_F(ExecSqlTest, DataDivisionWheneverStaysInForceWithoutItsNode) {
  sql({"SQL WHENEVER SQLERROR GO TO FAILED END-EXEC.",
       "EXEC SQL COMMIT END-EXEC.",
       "EXEC SQL COMMIT END-EXEC."});
  // The data division frees the node at once.
  TreeNode::deleteTree(parser->parseExecStatement());
  // The period has to be read here, or next() would not find EXEC.
  EXPECT_STREQ(parser->dot(), ".");
  // The target is still shown after its WHENEVER tree was deleted, so the parser must not depend
  // on that tree for the action.
  EXPECT_EQ(actions(next()), "FAILED, qualifier=<null>|");
  // A new program starts without.
  parser->dot();
  parser->clearSqlWhenever();
  EXPECT_EQ(actions(next()), "");
}

TEST_F(ExecSqlTest, IncompleteWheneverChangesNothing) {
  sql({"SQL WHENEVER SQLERROR GOTO P1 END-EXEC",
       "EXEC SQL WHENEVER OTHER GOTO P2 END-EXEC",
       "EXEC SQL WHENEVER SQLERROR STOP END-EXEC",
       "EXEC SQL COMMIT END-EXEC"});
  // Puts P1 in force, the action that the two incomplete statements after it must leave alone.
  statement();
  Outcome outcome = next();
  EXPECT_EQ(outcome.tree, "SqlWheneverStatement, kind=<null>\n");
  // One message at the word: END-EXEC is looked for after it.
  EXPECT_EQ(outcome.messages, error(2, 26, "Expected SQLERROR or NOT FOUND, found 'OTHER'"));
  outcome = next();
  // Compares the first message only, up to and including its newline, since more may follow it.
  // With no message at all, npos + 1 wraps to 0 and the empty text fails the comparison.
  EXPECT_EQ(outcome.messages.substr(0, outcome.messages.find('\n') + 1),
            error(3, 35, "Expected CONTINUE or GO TO, found 'STOP'"));
  EXPECT_EQ(actions(next()), "P1, qualifier=<null>|");
}

TEST_F(ExecSqlTest, ConnectHasItsParts) {
  // The parts may run over a line end. IDENTIFIED BY, TO and TYPE leave no nodes, so the order of
  // the children alone tells the parts apart, and the literal is shown without its quotes.
  sql({"SQL CONNECT :WS-A IDENTIFIED BY 'secret'", "  TO SALES TYPE ORA END-EXEC"});
  const Outcome outcome = statement();
  EXPECT_EQ(outcome.tree,
            "SqlConnectStatement\n"
            "  SqlHostVariable\n"
            "    DataIdentifier, name=WS-A\n"
            "  SqlStringLiteral, name=secret\n"
            "  SqlId, name=SALES\n"
            "  SqlId, name=ORA\n");
  EXPECT_EQ(outcome.messages, "");
}

TEST_F(ExecSqlTest, IncompleteConnectEndsAtTheMissingPart) {
  // The password is accepted without BY. The parts already read stay in the tree when the data
  // base is missing.
  sql({"SQL CONNECT U IDENTIFIED P TO END-EXEC"});
  const Outcome outcome = readable(run(&CobolParser::parseExecStatement));
  EXPECT_EQ(outcome.tree,
            "SqlConnectStatement\n"
            "  SqlId, name=U\n"
            "  SqlId, name=P\n");
  EXPECT_EQ(outcome.messages, error(1, 38, "Expected data base, found 'END-EXEC'"));
}

TEST_F(ExecSqlTest, WithoutThePluginEachStatementIsReportedOnce) {
  // The switch goes off before any statement is read. The tree then has no tokens, and the message
  // stands at the word after SQL: offset 4 plus column 8 gives 12 for SELECT, and offset 9 gives
  // 17 for COMMIT.
  doEmbeddedSql = false;
  sql({"SQL SELECT 'x' FROM T", "  WHERE A = :WS-A END-EXEC.",
       "EXEC SQL COMMIT END-EXEC. MOVE"});
  Outcome outcome = statement();
  EXPECT_EQ(outcome.tree, "ExecSqlStatement\n");
  EXPECT_EQ(outcome.messages, error(1, 12, "Embedded SQL not enabled."));
  EXPECT_FALSE(parser->inSql);
  EXPECT_STREQ(parser->dot(), ".");
  outcome = next();
  EXPECT_EQ(outcome.messages, error(3, 17, "Embedded SQL not enabled."));
  EXPECT_STREQ(parser->dot(), ".");
  // MOVE comes back as an ordinary COBOL word, so skipping the second statement stopped exactly at
  // its END-EXEC.
  EXPECT_STREQ(parser->id(), "MOVE");
  EXPECT_FALSE(hasEmbeddedSql);
}

}  // namespace
