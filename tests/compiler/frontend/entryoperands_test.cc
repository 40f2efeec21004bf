// The entry clauses with operands: VALUE, level-88 condition names,
// level-66 RENAMES entries, OCCURS DEPENDING and KEY, and the clauses
// that name other items or hold conditions.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "data_fixture.h"

namespace {

using Messages = std::vector<std::string>;

std::string literalText(const Cobol::Literal* literal) {
  return literal != nullptr && literal->getName() != nullptr ? literal->getName() : "<none>";
}

std::string valueText(const Cobol::DataLevel* entry) {
  const auto* value = static_cast<const Cobol::SimpleValue*>(entry->getValue());
  return value != nullptr ? literalText(value->getValue()) : "<none>";
}

TEST_F(DataFixture, LaterValueWinsAndTheEarlierIsFreed) {
  workingStorage({"01 A PIC X VALUE 'A' VALUE IS 'B'.", "01 B PIC 9(3) VALUES ARE 12."});
  EXPECT_EQ(messages(), Messages{"Duplicate VALUE clause"});
  EXPECT_EQ(valueText(entry("A")), "B");
  int values = 0;
  // Comparing the text alone would pass even if the replaced clause still hung in the tree beside
  // the new one. Counting the Value nodes among the children shows that the first was taken out
  // when the second was attached.
  for (SyntaxNode* c = entry("A")->getChild(); c != nullptr; c = c->getNext()) {
    values += c->isKindOf(Cobol::Value::classNumber) ? 1 : 0;
  }
  EXPECT_EQ(values, 1);
  EXPECT_EQ(valueText(entry("B")), "12");
}

TEST_F(DataFixture, ValueWithoutLiteral) {
  workingStorage({"01 A PIC X VALUE PIC X."});
  // VALUE finds no literal and leaves PIC unread. PIC then starts a clause of its own, the second
  // PICTURE of the entry, which explains the second message and the order of the two.
  EXPECT_EQ(messages(), (Messages{"Expected value, found 'PIC'", "Duplicate PICTURE clause"}));
}

TEST_F(DataFixture, IsBeforeAnotherClauseIsReportedAndTheClauseRead) {
  workingStorage({"01 A PIC X IS VALUE 'Q'."});
  // IS is used up by the failed clause but VALUE is not, so the next clause begins at VALUE and
  // 'Q' is kept.
  EXPECT_EQ(messages(), Messages{"Expected GLOBAL or EXTERNAL or TYPEDEF, found 'VALUE'"});
  EXPECT_EQ(valueText(entry("A")), "Q");
}

// Without a picture an item is as long as its VALUE literal.
TEST_F(DataFixture, SizeFromTheValueLiteral) {
  // The lengths follow from the literals: 'ABC' is 3, eight hexadecimal digits at two a byte are
  // 4, a figurative constant is 1, and -12.5 counts its sign and point, giving 5. G is a group
  // whose only entry takes one byte, yet it gets 2, the length of 'XY'.
  workingStorage({"01 A VALUE 'ABC'.", "01 H VALUE X'41424344'.", "01 S VALUE SPACE.",
                  "01 N VALUE -12.5.", "01 G VALUE 'XY'.", "05 B PIC X."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(entry("A")->getDataInfo()->size, 3u);
  EXPECT_EQ(entry("A")->getDataInfo()->usage, 12);
  EXPECT_EQ(entry("H")->getDataInfo()->size, 4u);
  EXPECT_EQ(entry("S")->getDataInfo()->size, 1u);
  EXPECT_EQ(entry("N")->getDataInfo()->size, 5u);
  EXPECT_EQ(entry("G")->getDataInfo()->size, 2u);
}

// With neither a picture nor a VALUE literal an elementary item has no
// size: an error, and the item is still there, of no size.
TEST_F(DataFixture, NeitherPictureNorValueLiteral) {
  // F has the same level as E, so it closes E without becoming its subordinate. At level 05 it
  // would make E a group, and the error would not arise.
  workingStorage({"01 E.", "01 F PIC X."});
  EXPECT_EQ(messages(), Messages{"E has neither a PICTURE nor subordinate entries"});
  EXPECT_EQ(entry("E")->getDataInfo()->size, 0u);
}

TEST_F(DataFixture, ConditionNamesBelongToTheEntryBeforeThem) {
  // The level is read as a number, so 088 counts as 88. Both condition names go to B, the entry
  // just before them, and not to the group A.
  workingStorage({"01 A.", "05 B PIC 9.", "88 SMALL VALUES 1 THRU 3 5.", "088 BIG VALUE 9.",
                  "05 C PIC X."});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* b = entry("B");
  ASSERT_EQ(b->getConditionNamesCount(), 2);
  const Cobol::ConditionName* small = b->getConditionNames(0);
  EXPECT_STREQ(small->getName(), "SMALL");
  // "1 THRU 3 5" is two values: the range from 1 to 3, then a lone 5, whose upper end is null.
  // Code that walks the values has to expect that null.
  ASSERT_EQ(small->getValuesCount(), 2);
  EXPECT_EQ(literalText(small->getValues(0)->getFrom()), "1");
  EXPECT_EQ(literalText(small->getValues(0)->getTo()), "3");
  EXPECT_EQ(small->getValues(1)->getTo(), nullptr);
  EXPECT_STREQ(b->getConditionNames(1)->getName(), "BIG");
  EXPECT_EQ(parser->findSymbolNode("BIG", 3), b->getConditionNames(1));
  // Only B and C count as subordinate entries; the two condition names between them are held by B
  // in a list of their own.
  EXPECT_EQ(entry("A")->getSubRecordsCount(), 2);
}

TEST_F(DataFixture, ConditionNamesKeepTheirFalseValue) {
  // FALSE after the values is the false value, never one more value.
  workingStorage({"01 A PIC X.", "88 ON-A VALUE 'Y' WHEN SET TO FALSE IS 'N'.",
                  "88 ON-B VALUES 'B' 'C' FALSE 'D'.", "88 ON-C VALUE 'E' THRU 'G' FALSE IS ZERO.",
                  "88 ON-D VALUE 'H'.", "88 ON-E VALUE 'I' WHEN SET FALSE 'J'.",
                  "88 ON-F VALUE 'K' FALSE.", "01 B PIC X."});
  // The first message comes from ON-E, where SET is not followed by TO, the second from ON-F,
  // where FALSE has no literal. ON-B shows that FALSE alone, without WHEN SET TO, is accepted.
  EXPECT_EQ(messages(), (Messages{"Missing 'TO'", "Expected literal, found '.'"}));
  Cobol::DataRecord* a = entry("A");
  ASSERT_EQ(a->getConditionNamesCount(), 6);
  struct Case {
    int values;
    const char* falseValue;  // null: none
  };
  // One row for each condition name, in source order. ON-C has one value because 'E' THRU 'G' is a
  // single range. The last three rows have no false value for different reasons: ON-D writes none,
  // while ON-E and ON-F lose theirs to the errors above.
  const Case cases[] = {{1, "N"}, {2, "D"}, {1, "ZERO"}, {1, nullptr}, {1, nullptr}, {1, nullptr}};
  for (int i = 0; i < 6; ++i) {
    const Cobol::ConditionName* condition = a->getConditionNames(i);
    EXPECT_EQ(condition->getValuesCount(), cases[i].values) << condition->getName();
    if (cases[i].falseValue == nullptr) {
      EXPECT_EQ(condition->getFalseValue(), nullptr) << condition->getName();
    } else {
      ASSERT_NE(condition->getFalseValue(), nullptr) << condition->getName();
      EXPECT_EQ(literalText(condition->getFalseValue()), cases[i].falseValue) << condition->getName();
    }
  }
  // B is read as a record of its own, so the errors in the entries before it did not run past
  // their periods.
  EXPECT_EQ(entry("B")->getLevel(), 1);
}

TEST_F(DataFixture, ConditionNameReports) {
  // Without VALUE the entry is left at the period, which the section
  // then reports.
  workingStorage({"01 A PIC 9.", "88 VALUE 1.", "88 D VALUE.", "88 C 2.", "01 B PIC X."});
  EXPECT_EQ(messages(), (Messages{"Expected data name, found 'VALUE'",
                                  "Expected literal, found '.'", "Missing 'VALUE'",
                                  "Expected data definition, found '.'"}));
  // An entry with an error is still attached: the one without a name, the one without a literal
  // and the one without VALUE all count.
  EXPECT_EQ(entry("A")->getConditionNamesCount(), 3);
  EXPECT_EQ(entry("B")->getLevel(), 1);
}

TEST_F(DataFixture, RenamesSharesTheAttributesOfTheItemItRenames) {
  workingStorage({"01 A.", "05 B PIC X(2).", "05 C PIC 9(3).", "66 R RENAMES B.",
                  "066 S RENAMES B THRU C.", "01 D PIC X."});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  ASSERT_EQ(a->getRenamesCount(), 2);
  Cobol::RenamesRecord* r = a->getRenames(0);
  // Renaming a single item shares that item's attributes by pointer. B stays their parent, so they
  // must not be attached to R as well, or two nodes would claim them.
  EXPECT_EQ(r->getDataInfo(), entry("B")->getDataInfo());
  EXPECT_EQ(r->getDataInfo()->getParent(), entry("B")) << "referred to, never adopted";
  Cobol::RenamesRecord* s = a->getRenames(1);
  ASSERT_NE(s->getDataInfo(), nullptr);
  // A THRU range has no single item to share with, so S gets attributes of its own, with itself as
  // parent. Their size stays 0 and is not the 5 characters that B and C add up to.
  EXPECT_EQ(s->getDataInfo()->getParent(), s);
  EXPECT_EQ(s->getDataInfo()->usage, 12);
  EXPECT_EQ(s->getDataInfo()->size, 0u);
  EXPECT_EQ(entry<Cobol::RenamesRecord>("S"), s);
}

// A RENAMES entry whose item cannot be found still gets attributes.
TEST_F(DataFixture, RenamesOfAnUnknownItemGetsItsOwnAttributes) {
  workingStorage({"01 A PIC X.", "66 R RENAMES NOPE."});
  ASSERT_FALSE(messages().empty());
  Cobol::RenamesRecord* r = entry("A")->getRenames(0);
  ASSERT_NE(r->getDataInfo(), nullptr);
  EXPECT_EQ(r->getDataInfo()->getParent(), r);
  EXPECT_EQ(r->getDataInfo()->usage, 12);
  EXPECT_EQ(r->getDataInfo()->size, 0u);
}

// The item is known but not patched yet: its record comes after the
// record the RENAMES entry belongs to.
TEST_F(DataFixture, RenamesOfAnItemWithoutAttributesYetGetsItsOwn) {
  // R is attached to A although the level-77 item C was read last. C takes 4 characters, so the
  // size of 0 checked below shows that nothing was taken over from it.
  workingStorage({"01 A PIC X.", "77 C PIC X(4).", "66 R RENAMES C."});
  EXPECT_EQ(output, "");
  Cobol::RenamesRecord* r = entry("A")->getRenames(0);
  ASSERT_NE(r->getDataInfo(), nullptr);
  EXPECT_NE(r->getDataInfo(), entry("C")->getDataInfo());
  EXPECT_EQ(r->getDataInfo()->getParent(), r);
  EXPECT_EQ(r->getDataInfo()->usage, 12);
  EXPECT_EQ(r->getDataInfo()->size, 0u);
}

// A level-66 entry before any record is attached nowhere: it is freed
// and its name withdrawn, so that no lookup meets it.
TEST_F(DataFixture, UnexpectedRenamesLeavesNothingBehind) {
  Cobol::WorkingStorageSection* ws =
      workingStorage({"66 R RENAMES X.", "01 X PIC X.", "66 S RENAMES X."});
  // The operand is looked up while the entry is read, before X is declared, so its message comes
  // first; the misplaced entry is reported after that. S, read after X, causes neither message.
  EXPECT_EQ(messages(), (Messages{"Item 'X' is not defined", "Unexpected RENAMES"}));
  EXPECT_EQ(parser->findSymbolNode("R", 1), nullptr);
  EXPECT_EQ(ws->getRecordsCount(), 1);
  EXPECT_EQ(entry("X")->getRenamesCount(), 1);
}

TEST_F(DataFixture, OccursDependingKeysAndIndexes) {
  // The KEY phrase names K1 to K3 before their entries are read, and this is no error. Both
  // optional words, IS after KEY and KEY after DESCENDING, are left out once.
  workingStorage({"01 N PIC 9(2).", "01 T.", "05 E OCCURS 1 TO 10 DEPENDING ON N",
                  "ASCENDING KEY IS K1 K2 DESCENDING K3 INDEXED BY I J.", "10 K1 PIC X.",
                  "10 K2 PIC X.", "10 K3 PIC X.", "01 T2.", "05 F PIC X OCCURS 5 DEPENDING N."});
  EXPECT_EQ(output, "");
  const Cobol::Occurs* e = entry("E")->getOccurs();
  EXPECT_EQ(e->getCount(), 1u);
  EXPECT_EQ(e->getToCount(), 10u);
  ASSERT_NE(e->getDepending(), nullptr);
  EXPECT_STREQ(e->getDepending()->getName(), "N");
  ASSERT_EQ(e->getKeysCount(), 3);
  EXPECT_STREQ(e->getKeys(0)->getId()->getName(), "K1");
  // A direction holds for the keys after it until the next one is written, so K2 is ascending like
  // K1, and DESCENDING applies to K3 alone.
  EXPECT_EQ(e->getKeys(1)->getDescending(), 0);
  EXPECT_EQ(e->getKeys(2)->getDescending(), 1);
  EXPECT_EQ(e->getIndexesCount(), 2);
  EXPECT_EQ(entry("E")->getDataInfo()->isVariableSize, 1);
  // The attributes carry the upper bound, 10 for "1 TO 10", while the Occurs node keeps both ends.
  EXPECT_EQ(entry("E")->getDataInfo()->occursCount, 10u);
  // DEPENDING ON without TO is a fixed table.
  EXPECT_EQ(entry("F")->getDataInfo()->isVariableSize, 0);
  EXPECT_EQ(entry("F")->getDataInfo()->occursCount, 5u);
  // A table of variable size makes the group that holds it variable too.
  EXPECT_EQ(entry("T")->getDataInfo()->isVariableSize, 1);
}

TEST_F(DataFixture, OccursPhraseReports) {
  workingStorage({"01 T.", "05 E PIC X OCCURS 3 DEPENDING ON.", "05 F PIC X OCCURS 3 KEY K.",
                  "05 G PIC X OCCURS 3 ASCENDING KEY.", "05 H PIC X OCCURS 3 INDEXED BY."});
  // One message for each entry, in order: every mistake is passed over up to its own period, and
  // the next entry is read afresh. KEY must follow ASCENDING or DESCENDING, so on its own it
  // starts no phrase.
  EXPECT_EQ(messages(), (Messages{"Expected DataIdentifier, found '.'",
                                  "Expected index or occurs key, found 'KEY'",
                                  "Expected key, found '.'", "Expected index name, found '.'"}));
}

TEST_F(DataFixture, ClausesNamingOtherItems) {
  workingStorage({"01 B PIC X(3).", "01 P PIC X.", "01 A PIC X WITH POINTER P",
                  "SAME AS B TYPE B DESTINATION IS B P.", "01 C PIC X WITH POINTER."});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  EXPECT_EQ(a->getWithPointer(), 1);
  ASSERT_NE(a->getPointer(), nullptr);
  EXPECT_STREQ(a->getPointer()->getName(), "P");
  ASSERT_NE(a->getSameAs(), nullptr);
  // The reference leads to the record node itself, not just to a matching name.
  EXPECT_EQ(a->getSameAs()->getRef(), entry("B"));
  ASSERT_NE(a->getType(), nullptr);
  EXPECT_EQ(a->getDestinationsCount(), 2);
  EXPECT_EQ(entry("C")->getWithPointer(), 1);
  // The operand of WITH POINTER is optional, so the flag can be set while the pointer is null.
  // Test the flag for the clause and the pointer for its operand.
  EXPECT_EQ(entry("C")->getPointer(), nullptr);
}

TEST_F(DataFixture, WithoutPointer) {
  workingStorage({"01 A PIC X WITH.", "01 B PIC X."});
  // Only the first message is fixed here; what recovery reports after it is left open.
  EXPECT_EQ(messages().front(), "Missing 'POINTER'");
}

TEST_F(DataFixture, ErrorVaryingAndInvalidClauses) {
  workingStorage({"01 B PIC 9.", "01 A PIC 9 ERROR STATUS IS 5 ON FORMAT CONTENT FOR B A",
                  "NO ERROR 'X' FOR B", "VARYING B FROM 1 BY 2 A FROM B BY 3",
                  "INVALID WHEN A > 5 B = 1."});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  ASSERT_NE(a->getError(), nullptr);
  EXPECT_EQ(a->getError()->getOnFormat(), 1);
  EXPECT_EQ(a->getError()->getOnContent(), 1);
  EXPECT_EQ(a->getError()->getForIdsCount(), 2);
  ASSERT_NE(a->getNoError(), nullptr);
  EXPECT_EQ(a->getNoError()->getForIdsCount(), 1);
  // Both loops belong to one VARYING clause, which goes on as long as another name follows: B FROM
  // 1 BY 2, then A FROM B BY 3. INVALID likewise takes two conditions after a single WHEN, each
  // ending where the next begins.
  ASSERT_EQ(a->getVaryingCount(), 2);
  EXPECT_NE(a->getVarying(1)->getBy(), nullptr);
  EXPECT_EQ(a->getInvalidsCount(), 2);
}

TEST_F(DataFixture, ErrorAndVaryingReports) {
  workingStorage({"01 A PIC 9 ERROR ON FOR A.", "01 B PIC 9 VARYING.",
                  "01 C PIC 9 VARYING A 1 BY 2."});
  // A gives the first two messages: ERROR finds no status value, then reading goes on from ON,
  // which finds no condition it knows.
  EXPECT_EQ(messages(),
            (Messages{"Expected status value, found 'ON'",
                      "Expected FORMAT or CONTENT or RELATION, found 'FOR'",
                      "Expected varying option, found '.'", "Missing 'FROM'"}));
}

// PRESENT, ALLOW and DEFAULT are words of the 2002 set.
TEST_F(DataFixture, OperandClausesOfThe2002Set) {
  workingStorage({"01 B PIC 9.", "01 A PIC 9 PRESENT WHEN B = 1 ALLOW 1 OR 2 WHEN B > 0",
                  "DEFAULT IS 7."},
                 1 | 2);
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  EXPECT_NE(a->getPresentWhen(), nullptr);
  // "1 OR 2 WHEN B > 0" is one ALLOW clause holding two literals and a condition, not one clause
  // for each literal.
  ASSERT_EQ(a->getAllowsCount(), 1);
  EXPECT_EQ(a->getAllows(0)->getLiteralsCount(), 2);
  EXPECT_NE(a->getAllows(0)->getCondition(), nullptr);
  EXPECT_NE(a->getDefaultValue(), nullptr);
}

}  // namespace
