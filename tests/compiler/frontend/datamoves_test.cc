// MOVE, INITIALIZE, SET and SEARCH: one row per format and the reports
// of the phrases that are missing.

#include <gtest/gtest.h>

#include "statement_fixture.h"

namespace {

// Adds nothing to StatementFixture; it gives the tests of these four statements a suite name of
// their own.
class DataMovesTest : public StatementFixture {};

TEST_F(DataMovesTest, Move) {
  // A row holds its name, the statement, the expected tree, the expected messages and, where
  // given, the word at which the statement parser stopped. The number before a message is its
  // column, and the statement starts in column 8. MOVE A TO fills columns 8 to 16, so the period
  // after one blank is reported at 18. The tree keeps what could be read: without a source the
  // receiver A remains, and without TO the source A remains while B is not taken as a receiver.
  const StatementCase cases[] = {
      {"ToSeveralItems", "MOVE 'X' TO A RETURN-CODE B",
       "SimpleMove\n"
       "  AlphanumericLiteral, name=X\n"
       "  DataIdentifier, name=A\n"
       "  ReturnCodeIdentifier, name=<null>\n"
       "  DataIdentifier, name=B\n",
       ""},
      {"CorrespondingTakesOneReceiver", "MOVE CORR G1 TO G2 C",
       "MoveCorresponding\n"
       "  DataIdentifier, name=G1\n"
       "  DataIdentifier, name=G2\n",
       "", "C"},
      {"NoReceiver", "MOVE A TO",
       "SimpleMove\n"
       "  DataIdentifier, name=A\n",
       "18:Expected data identifier, found '.'\n"},
      {"NoSource", "MOVE TO A",
       "SimpleMove\n"
       "  DataIdentifier, name=A\n",
       "13:Expected reference, found 'TO'\n"},
      {"NoTo", "MOVE A B",
       "SimpleMove\n"
       "  DataIdentifier, name=A\n",
       "15:Missing 'TO'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// WITH and THEN each promise a word after them. If it is missing, the flag stays \x00 and the
// report names the token found: INITIALIZE A WITH ends in column 24, so the period is at 26. THEN
// directly before REPLACING is a mere filler word and passes silently, but after the REPLACING
// phrase it has to lead to DEFAULT.
TEST_F(DataMovesTest, Initialize) {
  // Several categories before one TO VALUE give a node each, so NUMERIC ALPHABETIC TO VALUE builds
  // two InitializeToValue children. ALL sets the flag allToValue and builds none. In
  // ReplacingWithoutCategory no InitializeReplacing node is made, and BY is left unread.
  const StatementCase cases[] = {
      {"Items", "INITIALIZE A B",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n",
       ""},
      {"WithFiller", "INITIALIZE A WITH FILLER",
       "InitializeStatement, withFiller=\\x01, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"WithWithoutFiller", "INITIALIZE A WITH",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n",
       "26:Expected FILLER, found '.'\n"},
      {"CategoriesToValue", "INITIALIZE A NUMERIC ALPHABETIC TO VALUE",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  InitializeToValue, kind=NUMERIC, category=7\n"
       "  InitializeToValue, kind=ALPHABETIC, category=1\n",
       ""},
      {"AllToValue", "INITIALIZE A ALL VALUE",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x01\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"ThenWithoutDefault", "INITIALIZE A THEN",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n",
       "26:Expected DEFAULT, found '.'\n"},
      {"ThenBeforeReplacingDoesNotCount", "INITIALIZE A THEN REPLACING NUMERIC BY 0",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  InitializeReplacing, kind=NUMERIC, category=7\n"
       "    NumericLiteral, name=0\n",
       ""},
      {"ThenAfterReplacingCounts",
       "INITIALIZE A REPLACING ALPHANUMERIC DATA BY SPACE THEN",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  InitializeReplacing, kind=ALPHANUMERIC, category=2\n"
       "    FigurativeSpace, name=SPACE\n",
       "63:Expected DEFAULT, found '.'\n"},
      {"ReplacingWithoutCategory", "INITIALIZE A REPLACING BY 0",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n",
       "31:Expected replacing option, found 'BY'\n", "BY"},
      {"DefaultIsNoReservedWord", "INITIALIZE A TO DEFAULT",
       "InitializeStatement, withFiller=\\x00, toDefault=\\x00, allToValue=\\x00\n"
       "  DataIdentifier, name=A\n",
       "24:Expected DEFAULT, found 'DEFAULT'\n", "DEFAULT"},
  };
  for (const StatementCase& c : cases) check(c);
}

// The kind of the first operand selects the format: a condition name leads to SetCondition, a
// screen to SetScreenAttribute, a switch to SetMnemonic, and data items or indexes to SetAssign.
// That is why TO TRUE sets a flag for OK but becomes the operand FigurativeTrue for the data item
// A. SORT, PROGRAM and OCCURS are recognized by the word itself.
TEST_F(DataMovesTest, Set) {
  // ON or OFF applies to the attributes named since the last one, so BLINK BELL ON UNDERLINE OFF
  // switches the first two on and the third off. The row WithoutTo reports the missing word at
  // column 14 and still reads the 1 as its operand. The collating message stands at column 45, the
  // period after ASCII, so it is given when the whole statement has been read. ADDRESS OF A is
  // read as a qualified data name, which explains why ADDRESS is the item reported as not defined.
  const StatementCase cases[] = {
      {"ConditionNameToTrue", "SET OK TO TRUE",
       "SetCondition, toTrue=\\x01\n"
       "  ConditionNameIdentifier, name=OK\n",
       ""},
      {"DataItemToTrueAssignsTheFigurative", "SET A TO TRUE",
       "SetAssign, upBy=\\x00, downBy=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  FigurativeTrue, name=TRUE\n",
       ""},
      // OK has no FALSE value to move.
      {"ConditionNameToFalseWithoutFalseValue", "SET OK TO FALSE",
       "SetCondition, toTrue=\\x00\n"
       "  ConditionNameIdentifier, name=OK\n",
       "12:Condition name OK has no FALSE value\n"},
      {"ConditionNameWithoutTrueOrFalse", "SET OK TO 1",
       "SetCondition, toTrue=\\x00\n"
       "  ConditionNameIdentifier, name=OK\n",
       "18:Expected TRUE or FALSE, found '1'\n", "1"},
      {"ScreenAttributes", "SET SCR ATTRIBUTE BLINK BELL ON UNDERLINE OFF",
       "SetScreenAttribute\n"
       "  ScreenIdentifier, name=SCR\n"
       "  ScreenAttribute, name=BLINK, on=\\x01\n"
       "  ScreenAttribute, name=BELL, on=\\x01\n"
       "  ScreenAttribute, name=UNDERLINE, on=\\x00\n",
       ""},
      {"ScreenAttributeWithoutOnOrOff", "SET SCR ATTRIBUTE BLINK",
       "SetScreenAttribute\n"
       "  ScreenIdentifier, name=SCR\n"
       "  ScreenAttribute, name=BLINK, on=\\x00\n",
       "32:Expected ON or OFF, found '.'\n"},
      {"ScreenAttributeWithoutAttribute", "SET SCR ATTRIBUTE ON",
       "SetScreenAttribute\n"
       "  ScreenIdentifier, name=SCR\n",
       "26:Expected screen attribute, found 'ON'\n", "ON"},
      {"IndexUpBy", "SET IX UP BY 2",
       "SetAssign, upBy=\\x01, downBy=\\x00\n"
       "  IndexIdentifier, name=IX\n"
       "  NumericLiteral, name=2\n",
       ""},
      {"SeveralItemsDownBy", "SET IX A DOWN BY B",
       "SetAssign, upBy=\\x00, downBy=\\x01\n"
       "  IndexIdentifier, name=IX\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n",
       ""},
      {"IndexToIndex", "SET IX TO IX",
       "SetAssign, upBy=\\x00, downBy=\\x00\n"
       "  IndexIdentifier, name=IX\n"
       "  IndexIdentifier, name=IX\n",
       ""},
      {"WithoutTo", "SET A 1",
       "SetAssign, upBy=\\x00, downBy=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  NumericLiteral, name=1\n",
       "14:Expected TO, UP or DOWN, found '1'\n"},
      {"Switches", "SET SW1 TO ON SW1 TO OFF",
       "SetMnemonic\n"
       "  SetMnemonicPart, on=\\x01\n"
       "    SwitchIdentifier, name=SW1\n"
       "  SetMnemonicPart, on=\\x00\n"
       "    SwitchIdentifier, name=SW1\n",
       ""},
      {"SortCollatingSequence", "SET SORT COLLATING SEQUENCE IS ASCII",
       "SetCollating, kind=SORT\n"
       "  CollatingSequence, alphanumericAlphabet=ASCII, nationalAlphabet=<null>\n",
       "W45:SET COLLATING SEQUENCE is accepted but not honoured: the native character order stays in force\n"},
      {"ProgramWithoutCollatingSequence", "SET PROGRAM A",
       "SetCollating, kind=PROGRAM\n",
       "20:Expected COLLATING SEQUENCE, found 'A'\n", "A"},
      {"OccursEndsTheStatement", "SET OCCURS FOR G1 TO N + 1",
       "SetOccurs\n"
       "  DataIdentifier, name=G1\n"
       "  BinaryArithmeticOperation, op=+\n"
       "    DataIdentifier, name=N\n"
       "    NumericLiteral, name=1\n",
       ""},
      {"AddressIsNoReservedWord", "SET ADDRESS OF A TO B",
       "SetAssign, upBy=\\x00, downBy=\\x00\n"
       "  DataIdentifier, name=ADDRESS\n"
       "  DataIdentifier, name=B\n",
       "12:Item 'ADDRESS' is not defined\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// SEARCH ALL is complete after one WHEN, so the second WHEN is left as the next word. The serial
// form collects WHEN phrases until there is no further one, and each becomes a SearchWhen with its
// condition first and its statements second.
TEST_F(DataMovesTest, Search) {
  // In the expected trees op== is the label op= followed by the operator =. END is accepted
  // without AT, but AT without END is reported at the word found instead, and parsing goes on with
  // that WHEN. SEARCH T without a WHEN is reported at column 17, where the period stands.
  // END-SEARCH leaves no node of its own in the tree.
  const StatementCase cases[] = {
      {"AllTakesOneWhen", "SEARCH ALL T WHEN A = 1 CONTINUE WHEN A = 2 CONTINUE",
       "SearchAll, sequence=0\n"
       "  DataIdentifier, name=T\n"
       "  SearchWhen\n"
       "    BinaryRelationalOperation, op==\n"
       "      DataIdentifier, name=A\n"
       "      NumericLiteral, name=1\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       "", "WHEN"},
      {"VaryingAtEndAndWhens",
       "SEARCH T VARYING IX END CONTINUE WHEN OK GOBACK WHEN B = 1 EXIT",
       "SimpleSearch, sequence=0\n"
       "  DataIdentifier, name=T\n"
       "  IndexIdentifier, name=IX\n"
       "  ImperativeStatement\n"
       "    ContinueStatement\n"
       "  SearchWhen\n"
       "    ConditionNameIdentifier, name=OK\n"
       "    ImperativeStatement\n"
       "      GobackStatement\n"
       "  SearchWhen\n"
       "    BinaryRelationalOperation, op==\n"
       "      DataIdentifier, name=B\n"
       "      NumericLiteral, name=1\n"
       "    ImperativeStatement\n"
       "      ExitStatement\n",
       ""},
      {"AtWithoutEnd", "SEARCH T AT WHEN A = 1 CONTINUE",
       "SimpleSearch, sequence=0\n"
       "  DataIdentifier, name=T\n"
       "  SearchWhen\n"
       "    BinaryRelationalOperation, op==\n"
       "      DataIdentifier, name=A\n"
       "      NumericLiteral, name=1\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       "20:Expected END, found 'WHEN'\n"},
      {"WithoutWhen", "SEARCH T",
       "SimpleSearch, sequence=0\n"
       "  DataIdentifier, name=T\n",
       "17:Expected WHEN, found '.'\n"},
      {"WhenSharesNextSentenceAndEndsAtItsTerminator",
       "SEARCH T WHEN OK NEXT SENTENCE END-SEARCH",
       "SimpleSearch, sequence=0\n"
       "  DataIdentifier, name=T\n"
       "  SearchWhen\n"
       "    ConditionNameIdentifier, name=OK\n"
       "    ImperativeStatement\n"
       "      NextSentenceStatement, redundant=\\x00\n",
       ""},
  };
  for (const StatementCase& c : cases) check(c);
}

}  // namespace
