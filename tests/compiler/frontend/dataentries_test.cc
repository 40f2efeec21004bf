// Data description entries: level numbers, the clause loop with its
// reports, and the USAGE, SIGN, PICTURE and OCCURS parsers.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "data_fixture.h"
#include "settings.h"

namespace {

using Messages = std::vector<std::string>;

// Children of one class under a node, to check that a replaced clause
// leaves nothing behind.
int childrenOfClass(const SyntaxNode* node, int classNumber) {
  // Only direct children are counted: the walk goes from the first child along getNext and never
  // down into a child, so a node of the class that sits deeper is left out. A node without
  // children gives 0.
  int n = 0;
  for (SyntaxNode* c = node->getChild(); c != nullptr; c = c->getNext()) {
    if (c->getClassNumber() == classNumber) ++n;
  }
  return n;
}

// ---------------------------------------------------------------------
// Reports of one entry. A bad level number is reported by the entry
// parser each time it meets it: once before the section loop reports
// the run of unusable tokens, once more when the loop passes over it.

struct ReportCase {
  // The suite below has no name generator, so test names carry only the index of the row. This
  // text is what tells a reader which row failed.
  const char* name;
  // Handed unchanged to workingStorage, in this order. Rows that try OCCURS put an 01 group first,
  // because COBOL does not allow OCCURS on an 01 entry and the clause has to stand at a lower
  // level such as 05.
  std::vector<std::string> entries;
  // Compared whole, so number, order and wording must all match. An empty list asks that the
  // entries give no report whatever.
  Messages expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReportCase. Without it a failing row would be shown as raw bytes.
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

// TEST_F uses DataFixture directly, so it is already a GoogleTest fixture. WithParamInterface
// therefore adds just GetParam; TestWithParam would bring in a second Test base.
class EntryReportTest : public DataFixture, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(EntryReportTest, ReportsExactly) {
  workingStorage(GetParam().entries);
  // Read after the parse of the line above, which produces the reports. Comparing the complete
  // vectors also catches a follow-up report that a clause parser gives after the expected one.
  EXPECT_EQ(messages(), GetParam().expected);
}

// The rows are numbered from 0, so ThreeDigitLevel runs as
// Entries/EntryReportTest.ReportsExactly/0, and a row put in the middle renumbers those after it.
// Rows with several bad words show where recovery picks up: FOO BAR 'Z' VALUE-OF gives one report,
// naming FOO, and the entry 01 B after the period gives none.
INSTANTIATE_TEST_SUITE_P(
    Entries, EntryReportTest,
    ::testing::Values(
        ReportCase{"ThreeDigitLevel",
                   {"001 A PIC X."},
                   {"Expected level number between 01 and 49, 66 or 77, found '001'"}},
        ReportCase{"Level50",
                   {"50 A PIC X."},
                   {"Expected level number between 01 and 49, 66 or 77, found '50'"}},
        ReportCase{"ConditionNameFirst",
                   {"88 A VALUE 1."},
                   // Passed over whole: the 1 after VALUE starts no
                   // entry of its own.
                   {"Expected level number between 01 and 49, 66 or 77, found '88'"}},
        ReportCase{"DuplicatePicture", {"01 A PIC X(5) PIC 9."}, {"Duplicate PICTURE clause"}},
        ReportCase{"DuplicateUsage", {"01 A COMP USAGE DISPLAY PIC X."}, {"Duplicate USAGE clause"}},
        ReportCase{"DuplicateSign",
                   {"01 A PIC S9 SIGN LEADING SIGN TRAILING."},
                   {"Duplicate SIGN clause"}},
        ReportCase{"DuplicateOccurs",
                   {"01 T.", "05 A PIC X OCCURS 2 OCCURS 3."},
                   {"Duplicate OCCURS clause"}},
        ReportCase{"DuplicateRedefines",
                   {"01 B PIC X.", "01 C PIC X.", "01 A REDEFINES B REDEFINES C PIC X."},
                   {"Duplicate REDEFINES clause"}},
        ReportCase{"IsWithoutGlobal",
                   {"01 A IS PIC X."},
                   {"Expected GLOBAL or EXTERNAL or TYPEDEF, found 'PIC'"}},
        ReportCase{"UnknownClauseOncePerRun",
                   {"01 A PIC X FOO BAR 'Z' VALUE-OF.", "01 B PIC X."},
                   {"Expected data record clause, found 'FOO'"}},
        ReportCase{"BlankWithoutZero", {"01 A PIC 9 BLANK WHEN."}, {"Missing 'ZERO'"}},
        ReportCase{"UsageWordMissing", {"01 A USAGE PIC X."}, {"Expected usage, found 'PIC'"}},
        ReportCase{"RedefinesWithoutName",
                   {"01 A REDEFINES PIC X."},
                   {"Expected data name, found 'PIC'"}},
        ReportCase{"SignWithoutPhrase",
                   {"01 A PIC S9 SIGN SEPARATE."},
                   {"Expected sign clause, found 'SEPARATE'"}},
        ReportCase{"PictureMissing", {"01 A PIC."}, {"Expected picture_string, found '.'"}},
        ReportCase{"ExternalAsWithoutName",
                   {"01 A PIC X EXTERNAL AS B."},
                   {"Expected external name, found 'B'"}},
        ReportCase{"ClassWord", {"01 A PIC X CLASS NUMERIC."}, {}},
        ReportCase{"ClassNotAClassWord",
                   {"01 A PIC X CLASS ZERO."},
                   {"Expected class name, found 'ZERO'"}},
        ReportCase{"IndexOverNonIndex",
                   {"01 I PIC X.", "01 T.", "05 E PIC X OCCURS 3 INDEXED BY I."},
                   {"Index name already defined as non-index"}},
        ReportCase{"IndexOverIndex",
                   {"01 T.", "05 E PIC X OCCURS 3 INDEXED BY I.", "05 F PIC X OCCURS 3 INDEXED I."},
                   {}},
        // The replaced clause takes its index names with it: the same
        // name is free again afterwards, and no lookup meets the freed
        // index.
        ReportCase{"ReplacedOccursWithdrawsItsIndexes",
                   {"01 T.", "05 E PIC X OCCURS 2 INDEXED BY I OCCURS 3.",
                    "05 F PIC X OCCURS 3 INDEXED BY I.", "01 I PIC X."},
                   {"Duplicate OCCURS clause"}},
        // Not on the list of clause words: reported and skipped.
        ReportCase{"OccursBeforeBinaryLong",
                   {"01 T.", "05 E OCCURS 3 BINARY-LONG."},
                   {"Expected index or occurs key, found 'BINARY-LONG'",
                    "E has neither a PICTURE nor subordinate entries"}},
        ReportCase{"OccursCountBeyond32Bits",
                   {"01 T.", "05 E PIC X OCCURS 4294967296."},
                   {"Expected occurs count, found '4294967296'"}},
        ReportCase{"OccursToCountBeyond32Bits",
                   {"01 T.", "05 E PIC X OCCURS 1 TO 99999999999."},
                   {"Expected occurs to count, found '99999999999'"}},
        ReportCase{"OccursCountMissing",
                   {"01 T.", "05 E PIC X OCCURS TIMES."},
                   {"Expected occurs count, found 'TIMES'"}}));

// ---------------------------------------------------------------------
// What the clauses set

TEST_F(DataFixture, LaterPictureWinsAndTheEarlierIsFreed) {
  // Two PICTURE clauses in one entry. The report they cause has its own row in the table above;
  // here the question is which of them the entry keeps.
  workingStorage({"01 A PIC X(5) PIC 9."});
  Cobol::DataRecord* a = entry("A");
  EXPECT_STREQ(a->getPicture()->getPicture(), "9");
  // getPicture alone could not show this: it would answer 9 even if the node for X(5) still hung
  // below the entry. A count of one proves that the replaced clause left the tree.
  EXPECT_EQ(childrenOfClass(a, Cobol::Picture::classNumber), 1);
  // The category has to follow the surviving 9 and not X(5). The INITIALIZE tests print 7 for
  // NUMERIC and 2 for ALPHANUMERIC.
  EXPECT_EQ(a->getDataInfo()->category, 7);
}

TEST_F(DataFixture, InvalidPictureIsReportedWithTheCompilersText) {
  // The picture has two V, and a picture string may hold one decimal point at most. The entry
  // stays in the tree in spite of the error, so its data info can still be read below.
  workingStorage({"01 A PIC 9V9V9."});
  // An ASSERT, because the next checks index element 0, which an empty list does not have.
  ASSERT_EQ(messages().size(), 1u);
  // rfind with start position 0 can match at index 0 only, so this asks whether the message begins
  // with the text. The reason inside the parentheses is not compared; only the closing one is
  // checked after it.
  EXPECT_EQ(messages()[0].rfind("Invalid picture string (", 0), 0u) << output;
  EXPECT_EQ(messages()[0].back(), ')');
  // The pass leaves what a bad picture would give at zero.
  EXPECT_EQ(entry("A")->getDataInfo()->pictureMask, 0u);
  EXPECT_EQ(entry("A")->getDataInfo()->size, 0u);
}

TEST_F(DataFixture, UsageSpellings) {
  // A, B, F, G and H have no PICTURE and C, D and E have one, yet the output stays empty: floating
  // and native binary usages fix their own size. COMPUTATIONAL-4 in full and the short COMP forms
  // go through the same parser.
  workingStorage({"01 A COMP-1.", "01 B COMP-2.", "01 C COMP-3 PIC 9.", "01 D COMP PIC 9.",
                  "01 E COMPUTATIONAL-4 PIC 9.", "01 F COMP-5.", "01 G BINARY-LONG UNSIGNED.",
                  "01 H BINARY-CHAR."});
  EXPECT_EQ(output, "") << "warnings only with -W";
  // The second text is the name the usage node holds, not the spelling in the source. COMP-1,
  // COMP-2 and COMP-3 turn into the names of the newer usages, while COMP, COMP-4 and COMP-5
  // become the long COMPUTATIONAL forms.
  const std::vector<std::pair<const char*, const char*>> expected{
      {"A", "FLOAT-SHORT"},     {"B", "FLOAT-LONG"},      {"C", "PACKED-DECIMAL"},
      {"D", "COMPUTATIONAL"},   {"E", "COMPUTATIONAL-4"}, {"F", "COMPUTATIONAL-5"},
      {"G", "BINARY-LONG"},     {"H", "BINARY-CHAR"}};
  for (const auto& e : expected) EXPECT_STREQ(entry(e.first)->getUsage()->getName(), e.second);
  auto* g = static_cast<Cobol::BinaryUsage*>(entry("G")->getUsage());
  auto* h = static_cast<Cobol::BinaryUsage*>(entry("H")->getUsage());
  // static_cast checks nothing at run time, so the kind of g is asserted before g is read as a
  // BinaryUsage.
  ASSERT_TRUE(g->isKindOf(Cobol::BinaryUsage::classNumber));
  EXPECT_EQ(g->getIsSigned(), 0);
  // H is written with neither SIGNED nor UNSIGNED, so this is the default: a binary usage is
  // signed until the word UNSIGNED takes the sign away, as it does for G.
  EXPECT_EQ(h->getIsSigned(), 1);
}

TEST_F(DataFixture, ObsoleteUsageWarningsUnderW) {
  // Has to be on before workingStorage runs the parse. With the switch off, UsageSpellings parses
  // the same COMP forms and expects empty output.
  wantWarnings = true;
  workingStorage({"01 A COMP-2.", "01 B COMP-3 PIC 9.", "01 C COMP-4 PIC 9.", "01 D COMP-5.",
                  "01 E COMP-1."});
  wantWarnings = false;
  EXPECT_EQ(messages(),
            (Messages{"COMPUTATIONAL-1 is obsolete,replaced by FLOAT-LONG",
                      "COMPUTATIONAL-3 is obsolete,replaced by PACKED-DECIMAL",
                      "COMPUTATIONAL-4 is obsolete,replaced by BINARY or COMPUTATIONAL",
                      "COMPUTATIONAL-5 is obsolete,replaced by BINARY-SHORT, BINARY-LONG or "
                      "BINARY-DOUBLE",
                      "COMPUTATIONAL-1 is obsolete,replaced by FLOAT-SHORT"}));
  // messages() holds the bare texts, which do not tell a warning from an error. The raw output is
  // searched for that reason.
  EXPECT_NE(output.find("warning at"), std::string::npos);
}

TEST_F(DataFixture, OccursPhrasesEndAtTheNextClause) {
  // Each entry ends the OCCURS phrases in another way: A at PIC after TIMES, B at a usage word
  // straight after the count, C at SYNC after a list of index names, and D at the period. If the
  // index list of C did not stop at clause words, SYNC would become a third index and the entry
  // would not be synchronized.
  workingStorage({"01 T.", "05 A OCCURS 10 TIMES PIC X.", "05 B OCCURS 5 PACKED-DECIMAL PIC 9.",
                  "05 C PIC X OCCURS 4 INDEXED BY I J SYNC.", "05 D PIC X OCCURS 2 TO 7."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(entry("A")->getOccurs()->getCount(), 10u);
  EXPECT_STREQ(entry("A")->getPicture()->getPicture(), "X");
  EXPECT_STREQ(entry("B")->getUsage()->getName(), "PACKED-DECIMAL");
  const Cobol::Occurs* c = entry("C")->getOccurs();
  // An ASSERT, since getIndexes(0) and getIndexes(1) below need both nodes to exist.
  ASSERT_EQ(c->getIndexesCount(), 2);
  EXPECT_STREQ(c->getIndexes(0)->getName(), "I");
  EXPECT_STREQ(c->getIndexes(1)->getName(), "J");
  // The pointers are compared, so the symbol table must hold the very node that OCCURS owns and
  // not a second one of the same name. The 1 is the length of the name, as the 6 is for FILLER
  // further down.
  EXPECT_EQ(parser->findSymbolNode("J", 1), c->getIndexes(1));
  EXPECT_EQ(entry("C")->getSynchronized(), 1);
  // With a range the first number lands in getCount and the second in getToCount, so 2 TO 7 gives
  // 2 and 7. The fixed table A has its 10 in getCount.
  EXPECT_EQ(entry("D")->getOccurs()->getCount(), 2u);
  EXPECT_EQ(entry("D")->getOccurs()->getToCount(), 7u);
}

TEST_F(DataFixture, OccursCountAtThe32BitLimit) {
  // 4294967295 is 2^32 - 1, the largest value an unsigned 32-bit count can hold; B is one more.
  workingStorage({"01 T.", "05 A PIC X OCCURS 4294967295.", "05 B PIC X OCCURS 4294967296."});
  EXPECT_EQ(entry("A")->getOccurs()->getCount(), 4294967295u);
  // Cutting 2^32 to 32 bits would give 0 as well, so this value alone proves little. The row
  // OccursCountBeyond32Bits shows that the number is rejected with a report, and the count then
  // stays at 0.
  EXPECT_EQ(entry("B")->getOccurs()->getCount(), 0u);
}

TEST_F(DataFixture, EntryClauses) {
  // Entry A runs over two of the strings and ends at the period after RIGHT. IS may stand before
  // both GLOBAL and EXTERNAL.
  workingStorage({"01 A PIC X(4) IS GLOBAL IS EXTERNAL AS \"EXT-A\"", "SYNCHRONIZED RIGHT.",
                  "01 B PIC X JUST CLASS ALPHABETIC.", "01 C PIC X CLASS MYCLASS.",
                  "01 D PIC X SELECT WHEN OTHER.", "01 E PIC X SELECT WHEN COND-1."});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  EXPECT_EQ(a->getGlobal(), 1);
  EXPECT_EQ(a->getExternal(), 1);
  // Stored without the quotes of the literal. The word B without quotes is refused as an external
  // name in the row ExternalAsWithoutName.
  EXPECT_STREQ(a->getExternalName(), "EXT-A");
  EXPECT_EQ(a->getSynchronized(), 1);
  EXPECT_STREQ(a->getSynchronizedWhere(), "RIGHT");
  EXPECT_EQ(entry("B")->getJustified(), 1);
  EXPECT_STREQ(entry("B")->getClassIs(), "ALPHABETIC");
  // MYCLASS is declared nowhere, yet the output is empty: a user-defined word after CLASS is
  // stored as written and not looked up here.
  EXPECT_STREQ(entry("C")->getClassIs(), "MYCLASS");
  // OTHER is stored as no condition at all, so null stands for it, while E keeps the name COND-1.
  EXPECT_EQ(entry("D")->getSelectWhen(), nullptr);
  EXPECT_STREQ(entry("E")->getSelectWhen(), "COND-1");
}

TEST_F(DataFixture, ClassWordThatIsNoClassStaysStored) {
  // The report for CLASS ZERO has its row in the table above. This test shows that the report does
  // not stop the word from being stored.
  workingStorage({"01 A PIC X CLASS ZERO.", "01 B PIC X CLASS NUMERIC."});
  EXPECT_STREQ(entry("A")->getClassIs(), "ZERO");
  EXPECT_STREQ(entry("B")->getClassIs(), "NUMERIC");
}

// TYPEDEF and PROPERTY are words of the 2002 set: known only when that
// set is part of the dialect.
TEST_F(DataFixture, ClausesOfThe2002Set) {
  // The argument after the entries is a set of dialect bits joined with |. The next test leaves it
  // out, and TYPEDEF is then no clause word.
  workingStorage({"01 A TYPEDEF STRONG PIC X.", "01 B PIC X PROPERTY WITH NO GET.",
                  "01 C PIC X PROPERTY NO SET.", "01 D PIC X PROPERTY."},
                 1 | 2);
  EXPECT_EQ(output, "");
  EXPECT_EQ(entry("A")->getIsTypedef(), 1);
  EXPECT_EQ(entry("A")->getStrong(), 1);
  EXPECT_EQ(entry("B")->getPropertyNoGet(), 1);
  EXPECT_EQ(entry("C")->getPropertyNoSet(), 1);
  EXPECT_EQ(entry("D")->getProperty(), 1);
  // Adding the two flags checks in one line that both are off: plain PROPERTY restricts neither
  // GET nor SET.
  EXPECT_EQ(entry("D")->getPropertyNoGet() + entry("D")->getPropertyNoSet(), 0);
}

TEST_F(DataFixture, ClausesOfThe2002SetAreUnknownInTheStandardDialect) {
  workingStorage({"01 A TYPEDEF PIC X."});
  // One report, so the skip stops at PIC. Had it run over PIC X too, the entry would be without a
  // picture and could draw a second message, as E does in the row OccursBeforeBinaryLong.
  EXPECT_EQ(messages(), Messages{"Expected data record clause, found 'TYPEDEF'"});
  EXPECT_EQ(entry("A")->getIsTypedef(), 0);
}

TEST_F(DataFixture, EntryNamesAreSymbols) {
  workingStorage({"01 A.", "05 B PIC X.", "05 FILLER PIC X."});
  // Identity is checked, not just the name: the symbol table points at the entry in the tree.
  EXPECT_EQ(parser->findSymbolNode("A", 1), entry("A"));
  EXPECT_EQ(parser->findSymbolNode("B", 1), entry("B"));
  // FILLER marks an item that cannot be referred to, so it must not enter the symbol table.
  // Otherwise two FILLER entries would look like one name defined twice.
  EXPECT_EQ(parser->findSymbolNode("FILLER", 6), nullptr);
}

TEST_F(DataFixture, SignPhraseWithoutSignWord) {
  // LEADING opens the clause by itself, and CHARACTER after SEPARATE is an optional word. The
  // other way round, SIGN followed directly by SEPARATE is reported in the table above because the
  // position is missing.
  workingStorage({"01 A PIC S9(3) LEADING SEPARATE CHARACTER."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(entry("A")->getSign()->getLeading(), 1);
  EXPECT_EQ(entry("A")->getSign()->getSeparate(), 1);
}

}  // namespace
