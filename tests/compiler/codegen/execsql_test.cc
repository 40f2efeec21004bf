// The SQL text that embedded SQL statements hand to the plug-in: tokens
// joined as SQL writes them, identifiers quoted when they need it,
// string literals with their quotes doubled, host variables as markers.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "cgenexecsql.h"
#include "cobolmodule.h"

namespace {

enum class Token { id, op, string, number, host };

Cobol::ExecSqlStatement* statementOf(std::initializer_list<std::pair<Token, const char*>> tokens) {
  auto* statement = new Cobol::ExecSqlStatement;
  for (const auto& token : tokens) {
    Cobol::SqlSimpleToken* simple = nullptr;
    switch (token.first) {
      case Token::id:
        simple = new Cobol::SqlId;
        break;
      case Token::op:
        simple = new Cobol::SqlOperator;
        break;
      case Token::string:
        simple = new Cobol::SqlStringLiteral;
        break;
      case Token::number:
        simple = new Cobol::SqlNumericLiteral;
        break;
      case Token::host:
        statement->addTokens(new Cobol::SqlHostVariable);
        continue;
    }
    simple->setName(token.second);
    statement->addTokens(simple);
  }
  return statement;
}

std::string sqlText(Cobol::ExecSqlStatement* statement, int first = 0, int last = -1) {
  Text text;
  buildSqlCode(text, statement, first, last);
  TreeNode::deleteTree(statement);
  return text.getData() != nullptr ? text.getData() : "";
}

TEST(SqlText, IdentifiersAndStringsAreQuotedWhereNeeded) {
  EXPECT_STREQ(makeSqlId("ORDERS").getData(), "ORDERS");
  EXPECT_STREQ(makeSqlId("ORDER_2").getData(), "ORDER_2");
  EXPECT_STREQ(makeSqlId("orders").getData(), "\"orders\"");
  EXPECT_STREQ(makeSqlId("2ND").getData(), "\"2ND\"");
  EXPECT_STREQ(makeSqlId("A\"B").getData(), "\"A\"\"B\"");
  EXPECT_STREQ(makeSqlString("O'HARA").getData(), "'O''HARA'");
}

TEST(SqlText, TokensAreJoinedAsSqlWritesThem) {
  EXPECT_EQ(sqlText(statementOf({{Token::id, "SELECT"},
                                 {Token::id, "NAME"},
                                 {Token::op, ","},
                                 {Token::id, "AGE"},
                                 {Token::id, "FROM"},
                                 {Token::id, "DB"},
                                 {Token::op, "."},
                                 {Token::id, "orders"},
                                 {Token::id, "WHERE"},
                                 {Token::id, "ID"},
                                 {Token::op, "="},
                                 {Token::host, ""},
                                 {Token::id, "AND"},
                                 {Token::id, "N"},
                                 {Token::op, "="},
                                 {Token::string, "O'HARA"}})),
            "SELECT NAME, AGE FROM DB.\"orders\" WHERE ID = ? AND N = 'O''HARA'");
  EXPECT_EQ(sqlText(statementOf({{Token::op, "("}, {Token::id, "A"}, {Token::op, ","}, {Token::number, "1.5"},
                                 {Token::op, ")"}})),
            "(A, 1.5)");
  // A range of the tokens: no blank after its last one.
  EXPECT_EQ(sqlText(statementOf({{Token::id, "A"}, {Token::id, "B"}, {Token::id, "C"}}), 0, 1), "A B");
}

TEST(SqlText, TableNameStepsOverQualifiers) {
  Cobol::ExecSqlStatement* statement = statementOf(
      {{Token::id, "DELETE"}, {Token::id, "FROM"}, {Token::id, "DB"}, {Token::op, "."}, {Token::id, "T"}});
  EXPECT_EQ(getKeyword(statement, "FROM"), 1);
  EXPECT_EQ(getKeyword(statement, "WHERE"), -1);
  EXPECT_EQ(getTableName(statement, 2), 4);
  EXPECT_EQ(getTableName(statement, 5), -1);
  TreeNode::deleteTree(statement);
}

}  // namespace
