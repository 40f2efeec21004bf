// INSPECT, EXAMINE, STRING and UNSTRING read through the dispatcher: one
// row per form and the reports of missing phrases.

#include <gtest/gtest.h>

#include <string>

#include "statement_fixture.h"

namespace {

// Feeds one statement at a time to the parser and compares the dumped tree and the messages with
// the text in a table row. A row gives a name, the source, the expected dump and the expected
// messages; some add the word at which reading stops and the dialect. In the dump, indentation
// shows which node owns which, and a node's operands appear without their role, so their order is
// what tells them apart. Rows with errors matter as much as the valid ones: they fix how much of
// the tree survives a missing phrase and where the message points.
class StringStatementsTest : public StatementFixture {};

TEST_F(StringStatementsTest, InspectTallying) {
  // A kind word holds until another replaces it: in ALL C D, the second item D is ALL too, unless
  // FOR follows it and makes it the count of a new group. BeforeWrittenFirst is 1 only when both
  // delimiters are kept and BEFORE precedes AFTER. With AFTER 'X' BEFORE 'Y' AFTER 'Z', X is
  // dropped, Y and Z remain in that order, and the value is 1. Message columns are the position in
  // the statement plus 7: M is character 22 of its row, hence 29. The group for N stays in the
  // tree without operands.
  const StatementCase cases[] = {
      // The identifier B followed by FOR starts the second group.
      {"IdentifierBeforeForStartsTheNextGroup",
       "INSPECT A TALLYING N FOR ALL 'X'\n  B FOR LEADING 'Y'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x00, kind=ALL\n"
       "      AlphanumericLiteral, name=X\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=B\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x00, kind=LEADING\n"
       "      AlphanumericLiteral, name=Y\n",
       ""},
      {"IdentifiersAsItems", "INSPECT A TALLYING N FOR ALL C\n  D AFTER INITIAL 'Q' BEFORE E",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x00, kind=ALL\n"
       "      DataIdentifier, name=C\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x00, kind=ALL\n"
       "      DataIdentifier, name=D\n"
       "      AlphanumericLiteral, name=Q\n"
       "      DataIdentifier, name=E\n",
       ""},
      {"CharactersThenReplacing",
       "INSPECT A TALLYING N FOR CHARACTERS\n  REPLACING ALL 'P' BY 'Q' C BY D",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForCharacters, beforeWrittenFirst=\\x00\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=ALL\n"
       "    AlphanumericLiteral, name=P\n"
       "    AlphanumericLiteral, name=Q\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=ALL\n"
       "    DataIdentifier, name=C\n"
       "    DataIdentifier, name=D\n",
       ""},
      {"CountItemsWithoutFor", "INSPECT A TALLYING N M",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n",
       "29:Missing 'FOR'\n"},
      {"GroupWithoutOperands", "INSPECT A TALLYING N FOR",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n",
       "33:Expected CHARACTERS, ALL or LEADING, found '.'\n"},
      {"NoGroup", "INSPECT A TALLYING",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n",
       "27:Expected tallying option, found '.'\n"},
      {"LaterDelimiterReplacesEarlier",
       "INSPECT A TALLYING N FOR CHARACTERS\n  AFTER 'X' AFTER 'Y'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForCharacters, beforeWrittenFirst=\\x00\n"
       "      AlphanumericLiteral, name=Y\n",
       ""},
      // The delimiters are searched in the order written.
      {"BeforeWrittenFirst", "INSPECT A TALLYING N FOR CHARACTERS\n  BEFORE 'X' AFTER 'Y'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForCharacters, beforeWrittenFirst=\\x01\n"
       "      AlphanumericLiteral, name=X\n"
       "      AlphanumericLiteral, name=Y\n",
       ""},
      // The order is that of the delimiters kept: the later AFTER replaces
      // the one written before BEFORE.
      {"LaterAfterComesAfterBefore",
       "INSPECT A TALLYING N FOR ALL 'Q'\n  AFTER 'X' BEFORE 'Y' AFTER 'Z'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x01, kind=ALL\n"
       "      AlphanumericLiteral, name=Q\n"
       "      AlphanumericLiteral, name=Y\n"
       "      AlphanumericLiteral, name=Z\n",
       ""},
  };
  // The rows run in order on one fixture object within a single test, so check has to start each
  // row afresh: messages or tree nodes left from one row would show up in the next.
  for (const StatementCase& c : cases) check(c);
}

TEST_F(StringStatementsTest, InspectReplacingAndConverting) {
  // The pair 'R' BY 'S' has no kind word and takes LEADING from the pair before it, until FIRST
  // changes the kind. A kind without an item adds no node, and reading stops at BY. The word after
  // the inspected item is consumed before it is judged: for INSPECT A MOVE B the message names B,
  // character 16, at column 23. A lone BEFORE, as in the first CONVERTING row, leaves
  // beforeWrittenFirst at 0, so that value does not mean that BEFORE is absent.
  const StatementCase cases[] = {
      {"ItemsShareTheirKind", "INSPECT A REPLACING LEADING 'P' BY 'Q'\n  'R' BY 'S' FIRST C BY D",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=LEADING\n"
       "    AlphanumericLiteral, name=P\n"
       "    AlphanumericLiteral, name=Q\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=LEADING\n"
       "    AlphanumericLiteral, name=R\n"
       "    AlphanumericLiteral, name=S\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=FIRST\n"
       "    DataIdentifier, name=C\n"
       "    DataIdentifier, name=D\n",
       ""},
      {"Characters", "INSPECT A REPLACING CHARACTERS BY '0' AFTER INITIAL SPACE",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectReplacingCharacters, beforeWrittenFirst=\\x00\n"
       "    AlphanumericLiteral, name=0\n"
       "    FigurativeSpace, name=SPACE\n",
       ""},
      {"KindWithoutItem", "INSPECT A REPLACING ALL BY 'Q'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n",
       "32:Expected replacement option, found 'BY'\n",
       "BY"},
      {"NoPhrase", "INSPECT A REPLACING",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n",
       "28:Expected replacing option, found '.'\n"},
      {"Converting", "INSPECT A CONVERTING 'abc' TO 'ABC' BEFORE '.'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectConverting, beforeWrittenFirst=\\x00\n"
       "    AlphanumericLiteral, name=abc\n"
       "    AlphanumericLiteral, name=ABC\n"
       "    AlphanumericLiteral, name=.\n",
       ""},
      {"ConvertingBeforeThenAfter", "INSPECT A CONVERTING 'a' TO 'A' BEFORE '.' AFTER ','",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectConverting, beforeWrittenFirst=\\x01\n"
       "    AlphanumericLiteral, name=a\n"
       "    AlphanumericLiteral, name=A\n"
       "    AlphanumericLiteral, name=.\n"
       "    AlphanumericLiteral, name=,\n",
       ""},
      {"ReplacingAfterThenBefore", "INSPECT A REPLACING ALL 'a' BY 'A' AFTER ',' BEFORE '.'",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=ALL\n"
       "    AlphanumericLiteral, name=a\n"
       "    AlphanumericLiteral, name=A\n"
       "    AlphanumericLiteral, name=,\n"
       "    AlphanumericLiteral, name=.\n",
       ""},
      {"OtherReservedWord", "INSPECT A MOVE B",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n",
       "23:Expected TALLYING, REPLACING or CONVERTING, found 'B'\n", "B"},
      {"NoWord", "INSPECT A",
       "InspectStatement\n"
       "  DataIdentifier, name=A\n",
       "18:Expected TALLYING, REPLACING or CONVERTING, found '.'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(StringStatementsTest, Examine) {
  const int hp = dialectHp3000;
  // The rows spell out "." because the dialect comes after it in the row. The kinds are 1 for
  // FIRST, 2 for UNTIL FIRST, 3 for ALL and 4 for LEADING, with 0 when none was read. FIRST alone
  // is a kind only after REPLACING: after TALLYING it is reported, the kind stays 0 and 'X' is not
  // read. When REPLACING BY follows TALLYING, the searched item is not written again, so only 'Y'
  // is added and tallying remains 1. A missing BY keeps the operand already read.
  const StatementCase cases[] = {
      {"TallyingAll", "EXAMINE A TALLYING ALL 'X'",
       "ExamineStatement, tallying=\\x01, kind=\\x03\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=X\n",
       "", ".", hp},
      {"TallyingUntilFirstReplacing", "EXAMINE A TALLYING UNTIL FIRST 'X'\n  REPLACING BY 'Y'",
       "ExamineStatement, tallying=\\x01, kind=\\x02\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=X\n"
       "  AlphanumericLiteral, name=Y\n",
       "", ".", hp},
      {"TallyingLeading", "EXAMINE A TALLYING LEADING SPACE",
       "ExamineStatement, tallying=\\x01, kind=\\x04\n"
       "  DataIdentifier, name=A\n"
       "  FigurativeSpace, name=SPACE\n",
       "", ".", hp},
      {"TallyingFirstIsNoKind", "EXAMINE A TALLYING FIRST 'X'",
       "ExamineStatement, tallying=\\x01, kind=\\x00\n"
       "  DataIdentifier, name=A\n",
       "27:Expected ALL, LEADING or UNTIL FIRST, found 'FIRST'\n", "FIRST", hp},
      {"ReplacingFirst", "EXAMINE A REPLACING FIRST 'X' BY 'Y'",
       "ExamineStatement, tallying=\\x00, kind=\\x01\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=X\n"
       "  AlphanumericLiteral, name=Y\n",
       "", ".", hp},
      {"ReplacingWithoutBy", "EXAMINE A REPLACING ALL 'X'",
       "ExamineStatement, tallying=\\x00, kind=\\x03\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=X\n",
       "36:Missing 'BY'\n", ".", hp},
      {"NeitherWord", "EXAMINE A COUNTING",
       "ExamineStatement, tallying=\\x00, kind=\\x00\n"
       "  DataIdentifier, name=A\n",
       "18:Expected TALLYING or REPLACING, found 'COUNTING'\n", "COUNTING", hp},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(StringStatementsTest, String) {
  // DELIMITED closes a group of sending items, so A and B share one node and C starts the next.
  // BySize is 1 for SIZE only; a written delimiter is dumped as the last child of its group, as
  // the comma after C. The 'X' just before INTO has no DELIMITED phrase and still forms a group,
  // with bySize 0 and no delimiter. D then receives and E is the pointer. An error does not end
  // the statement at once: with no source the message points at INTO, yet INTO B is still read.
  const StatementCase cases[] = {
      {"Groups",
       "STRING A B DELIMITED BY SIZE C DELIMITED ','\n"
       "  'X' INTO D WITH POINTER E\n"
       "  ON OVERFLOW CONTINUE END-STRING",
       "StringStatement\n"
       "  StringStatementSrc, bySize=\\x01\n"
       "    DataIdentifier, name=A\n"
       "    DataIdentifier, name=B\n"
       "  StringStatementSrc, bySize=\\x00\n"
       "    DataIdentifier, name=C\n"
       "    AlphanumericLiteral, name=,\n"
       "  StringStatementSrc, bySize=\\x00\n"
       "    AlphanumericLiteral, name=X\n"
       "  DataIdentifier, name=D\n"
       "  DataIdentifier, name=E\n"
       "  OnOverflow\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"WithWithoutPointer", "STRING A DELIMITED BY SIZE INTO B WITH",
       "StringStatement\n"
       "  StringStatementSrc, bySize=\\x01\n"
       "    DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n",
       "47:Expected POINTER, found '.'\n"},
      {"NoInto", "STRING A B",
       "StringStatement\n"
       "  StringStatementSrc, bySize=\\x00\n"
       "    DataIdentifier, name=A\n"
       "    DataIdentifier, name=B\n",
       "19:Missing 'INTO'\n"},
      {"NoSource", "STRING INTO B",
       "StringStatement\n"
       "  DataIdentifier, name=B\n",
       "15:Expected literal or identifier, found 'INTO'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// A function only sends: it may be counted in, and split, never changed.
TEST_F(StringStatementsTest, FunctionAsSendingItem) {
  // The common tail of two messages; the rows put the position in front. It is that of the word
  // after REPLACING: ALL is character 42 of its one-line statement, 42 + 7 = 49. On a second line
  // the position also names the line, as in 2(20). The CONVERTING message names its own phrase and
  // is therefore written out in full.
  const std::string refused =
      ":INSPECT REPLACING changes the inspected item: it must be a data item, not a function\n";
  // A refused statement still yields its complete tree, with the function and the replacing or
  // converting nodes in it. In the row with both phrases a single message appears, for REPLACING,
  // so the tallying part before it is accepted. UNSTRING only reads its source and takes the
  // function without a message.
  const StatementCase cases[] = {
      {"InspectTallying", "INSPECT FUNCTION UPPER-CASE(A) TALLYING N FOR ALL 'X'",
       "InspectStatement\n"
       "  FunctionCall, name=UPPER-CASE, trimSide=\\x00, sequence=0\n"
       "    DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x00, kind=ALL\n"
       "      AlphanumericLiteral, name=X\n",
       ""},
      {"InspectReplacing", "INSPECT FUNCTION UPPER-CASE(A) REPLACING ALL 'X' BY 'Y'",
       "InspectStatement\n"
       "  FunctionCall, name=UPPER-CASE, trimSide=\\x00, sequence=0\n"
       "    DataIdentifier, name=A\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=ALL\n"
       "    AlphanumericLiteral, name=X\n"
       "    AlphanumericLiteral, name=Y\n",
       "49" + refused},
      {"InspectTallyingReplacing",
       "INSPECT FUNCTION UPPER-CASE(A) TALLYING N FOR ALL 'X'\n  REPLACING ALL 'X' BY 'Y'",
       "InspectStatement\n"
       "  FunctionCall, name=UPPER-CASE, trimSide=\\x00, sequence=0\n"
       "    DataIdentifier, name=A\n"
       "  InspectTallying\n"
       "    DataIdentifier, name=N\n"
       "    InspectTallyingForData, beforeWrittenFirst=\\x00, kind=ALL\n"
       "      AlphanumericLiteral, name=X\n"
       "  InspectReplacingItem, beforeWrittenFirst=\\x00, kind=ALL\n"
       "    AlphanumericLiteral, name=X\n"
       "    AlphanumericLiteral, name=Y\n",
       "2(20)" + refused},
      {"InspectConverting", "INSPECT FUNCTION LOWER-CASE(A) CONVERTING 'X' TO 'Y'",
       "InspectStatement\n"
       "  FunctionCall, name=LOWER-CASE, trimSide=\\x00, sequence=0\n"
       "    DataIdentifier, name=A\n"
       "  InspectConverting, beforeWrittenFirst=\\x00\n"
       "    AlphanumericLiteral, name=X\n"
       "    AlphanumericLiteral, name=Y\n",
       "50:INSPECT CONVERTING changes the inspected item: it must be a data item, not a function\n"},
      {"Unstring", "UNSTRING FUNCTION REVERSE(A) INTO B",
       "UnstringStatement\n"
       "  FunctionCall, name=REVERSE, trimSide=\\x00, sequence=0\n"
       "    DataIdentifier, name=A\n"
       "  UnstringStatementInto\n"
       "    DataIdentifier, name=B\n",
       ""},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(StringStatementsTest, Unstring) {
  // ALL belongs to the one delimiter it precedes: after OR the comma is back to all 0. DELIMITER
  // IN and COUNT attach C and D to the receiving item B, and the bare E opens a new node. N and X
  // follow as the pointer and the tally, told apart by order alone. NOT ON OVERFLOW is dumped
  // under OnOverflow, just as ON OVERFLOW is for STRING. A DELIMITED BY without an operand leaves
  // an empty delimiter node, and INTO is still read after the message; a missing INTO leaves the
  // delimiters in place.
  const StatementCase cases[] = {
      {"AllPhrases",
       "UNSTRING A DELIMITED BY ALL ' ' OR ','\n"
       "  INTO B DELIMITER IN C COUNT D E\n"
       "  WITH POINTER N TALLYING IN X\n"
       "  NOT ON OVERFLOW CONTINUE END-UNSTRING",
       "UnstringStatement\n"
       "  DataIdentifier, name=A\n"
       "  UnstringStatementDelimiter, all=\\x01\n"
       "    AlphanumericLiteral, name= \n"
       "  UnstringStatementDelimiter, all=\\x00\n"
       "    AlphanumericLiteral, name=,\n"
       "  UnstringStatementInto\n"
       "    DataIdentifier, name=B\n"
       "    DataIdentifier, name=C\n"
       "    DataIdentifier, name=D\n"
       "  UnstringStatementInto\n"
       "    DataIdentifier, name=E\n"
       "  DataIdentifier, name=N\n"
       "  DataIdentifier, name=X\n"
       "  OnOverflow\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"UnstringWithWithoutPointer", "UNSTRING A INTO B WITH",
       "UnstringStatement\n"
       "  DataIdentifier, name=A\n"
       "  UnstringStatementInto\n"
       "    DataIdentifier, name=B\n",
       "31:Expected POINTER, found '.'\n"},
      {"UnstringNoInto", "UNSTRING A DELIMITED BY ','",
       "UnstringStatement\n"
       "  DataIdentifier, name=A\n"
       "  UnstringStatementDelimiter, all=\\x00\n"
       "    AlphanumericLiteral, name=,\n",
       "36:Missing 'INTO'\n"},
      {"DelimiterWithoutOperand", "UNSTRING A DELIMITED BY INTO B",
       "UnstringStatement\n"
       "  DataIdentifier, name=A\n"
       "  UnstringStatementDelimiter, all=\\x00\n"
       "  UnstringStatementInto\n"
       "    DataIdentifier, name=B\n",
       "32:Expected identifier or literal, found 'INTO'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

}  // namespace
