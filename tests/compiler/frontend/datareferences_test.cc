// Data references: the qualified name lookup over lexical levels, data
// identifiers with subscripts and reference modification, table and key
// references, receiving operands, registers and function calls.

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "operand_fixture.h"

namespace {

// The reference classes each have a ref member of their own type, so there is no common way to
// read it. The result is a const void* to let pointers to different declaration classes be
// compared. The cast checks nothing; the caller must know the class of the node.
template <class Reference>
const void* refIn(const Cobol::CobolNode* node) {
  return static_cast<const Reference*>(node)->ref;
}

// The declaration a reference node points at.
const void* refOf(const Cobol::CobolNode* node) {
  // Each case has to name the same class twice, as class number and as template argument, since
  // refIn relies on it. A kind that is not listed gives nullptr, so a new reference class needs a
  // case here before its declaration can be compared.
  switch (node->getClassNumber()) {
    case Cobol::DataIdentifier::classNumber:
      return refIn<Cobol::DataIdentifier>(node);
    case Cobol::ConditionNameIdentifier::classNumber:
      return refIn<Cobol::ConditionNameIdentifier>(node);
    case Cobol::IndexIdentifier::classNumber:
      return refIn<Cobol::IndexIdentifier>(node);
    case Cobol::SwitchStatusIdentifier::classNumber:
      return refIn<Cobol::SwitchStatusIdentifier>(node);
    case Cobol::TypeIdentifier::classNumber:
      return refIn<Cobol::TypeIdentifier>(node);
    case Cobol::ScreenIdentifier::classNumber:
      return refIn<Cobol::ScreenIdentifier>(node);
    case Cobol::ConditionCodeIdentifier::classNumber:
      return refIn<Cobol::ConditionCodeIdentifier>(node);
    case Cobol::DeviceIdentifier::classNumber:
      return refIn<Cobol::DeviceIdentifier>(node);
    case Cobol::FeatureIdentifier::classNumber:
      return refIn<Cobol::FeatureIdentifier>(node);
    case Cobol::SwitchIdentifier::classNumber:
      return refIn<Cobol::SwitchIdentifier>(node);
    case Cobol::FileIdentifier::classNumber:
      return refIn<Cobol::FileIdentifier>(node);
    case Cobol::CdIdentifier::classNumber:
      return refIn<Cobol::CdIdentifier>(node);
    case Cobol::SelectIdentifier::classNumber:
      return refIn<Cobol::SelectIdentifier>(node);
    case Cobol::ProgramIdentifier::classNumber:
      return refIn<Cobol::ProgramIdentifier>(node);
    case Cobol::ClassIdentifier::classNumber:
      return refIn<Cobol::ClassIdentifier>(node);
    case Cobol::ReportIdentifier::classNumber:
      return refIn<Cobol::ReportIdentifier>(node);
    default:
      return nullptr;
  }
}

// Two programs: the outer one at level 1, the one being parsed at
// level 2.
class ProgramsFixture : public OperandFixture {
 protected:
  // A record with the path of entries below it, each declared under its
  // name and labelled by its path.
  Cobol::DataRecord* record(const char* name, const std::vector<std::vector<const char*>>& paths,
                            int level = 0) {
    // Only the top record is passed to keep. The entries below are built with their parent and
    // hang from it.
    Cobol::DataRecord* top = keep(item(name));
    declare(name, label(top, name), level);
    // Each path starts again at the top record and shares entries it has in common with earlier
    // paths. CUSTOMER with {NAME} and {ADDR, CITY} yields the labels CUSTOMER, CUSTOMER.NAME,
    // CUSTOMER.ADDR and CUSTOMER.ADDR.CITY.
    for (const auto& path : paths) {
      Cobol::DataLevel* parent = top;
      std::string where = name;
      for (const char* entryName : path) {
        where += std::string(".") + entryName;
        // Only the direct children of the current parent are searched, so the same name under
        // another group is a different entry.
        Cobol::DataLevel* found = nullptr;
        for (Cobol::DataLevel* sub : parent->subRecords) {
          if (std::strcmp(sub->name, entryName) == 0) found = sub;
        }
        // An entry met again on a later path must not be declared a second time: two declarations
        // of one name would make the lookup call it ambiguous and spoil the expected reports.
        if (found == nullptr) {
          found = item(entryName, parent);
          declare(entryName, label(found, where), level);
        }
        parent = found;
      }
    }
    return top;
  }

  // For classes that have setName. The class is given explicitly at the call and comes back as the
  // result type, so the caller can go on filling the node, as is done for the sales report.
  template <class Node>
  Node* named(const char* name, int level = 0) {
    Node* node = keep(new Node);
    node->setName(name);
    return declare(name, label(node, name), level);
  }

  void declarePrograms() {
    // Has to come first: declarations made with level 0 belong to the program now being parsed,
    // those made with outer to the one around it.
    parser->enterLexLevel();
    const int outer = 1;
    record("OUTER-ITEM", {}, outer);
    // The flag is set after the declaration. That is early enough because the symbol table points
    // at this same node and the lookup reads the flag only when the reference is parsed.
    record("OUTER-GLOBAL", {}, outer)->global = 1;
    // An index name has no GLOBAL flag of its own; the flag of the table it belongs to decides.
    // The two tables differ in that flag only, and neither table name is declared, just the index
    // names.
    Cobol::Index* outerIndex = label(index("OUTER-IX"), "OUTER-IX");
    keep(item("OUTER-TABLE", nullptr, 3, {outerIndex}));
    declare("OUTER-IX", outerIndex, outer);
    Cobol::Index* globalIndex = label(index("OUTER-GLOBAL-IX"), "OUTER-GLOBAL-IX");
    keep(item("OUTER-GLOBAL-TABLE", nullptr, 3, {globalIndex}))->global = 1;
    declare("OUTER-GLOBAL-IX", globalIndex, outer);
    // These two kinds carry no GLOBAL flag here, and the rows below expect them to be visible from
    // the inner program all the same.
    named<Cobol::SwitchStatus>("OUTER-SW", outer);
    named<Cobol::CommunicationEntry>("OUTER-ENTRY", outer);
    record("TOTAL-COUNT", {}, outer)->global = 1;
    // record has labelled the inner item TOTAL-COUNT like the outer one. The label is replaced so
    // that a test can tell which of the two was found.
    labels[record("TOTAL-COUNT", {})] = "own TOTAL-COUNT";

    // CUSTOMER and SUPPLIER repeat NAME and ADDR.CITY on purpose, and EMPLOYEE has a third NAME.
    // The order matters too: SUPPLIER comes after CUSTOMER, so its CITY is the newest one, and the
    // newest NAME is that of EMPLOYEE.
    Cobol::DataRecord* customer = record("CUSTOMER", {{"NAME"}, {"ADDR", "CITY"}});
    Cobol::ConditionName* gold = new Cobol::ConditionName;
    gold->setName("IS-GOLD");
    // The condition name hangs under the record itself, so CUSTOMER can qualify it like an entry
    // of the record.
    customer->addConditionNames(gold);
    declare("IS-GOLD", label(gold, "CUSTOMER.IS-GOLD"));
    record("SUPPLIER", {{"NAME"}, {"ADDR", "CITY"}});
    record("EMPLOYEE", {{"NAME"}});

    // A file: its file description and its SELECT entry share the name;
    // the SELECT, entered last, is met first.
    Cobol::FileDescription* file = keep(new Cobol::FileDescription);
    // The file description has no name of its own. When qualifiers are matched, the name CUSTFILE
    // comes from this identifier, which is why AMOUNT IN CUSTFILE resolves.
    Cobol::SelectIdentifier* selectName = new Cobol::SelectIdentifier;
    selectName->setName("CUSTFILE");
    file->setSelect(selectName);
    Cobol::DataRecord* fileRecord = item("CUSTREC");
    file->addRecords(fileRecord);
    declare("CUSTREC", label(fileRecord, "CUSTREC"));
    declare("AMOUNT", label(item("AMOUNT", fileRecord), "CUSTREC.AMOUNT"));
    declare("CUSTFILE", file);
    Cobol::Select* select = keep(new Cobol::Select);
    select->setFileName("CUSTFILE");
    declare("CUSTFILE", select);

    // A file description whose SELECT is missing.
    Cobol::FileDescription* loose = keep(new Cobol::FileDescription);
    Cobol::DataRecord* looseRecord = item("LOOSE-REC");
    loose->addRecords(looseRecord);
    declare("LOOSE-REC", label(looseRecord, "LOOSE-REC"));
    declare("BALANCE", label(item("BALANCE", looseRecord), "LOOSE-REC.BALANCE"));

    // The chain is LINE-TOTAL below DETAIL-LINE below SALES-REPORT. DETAIL-LINE serves as a
    // qualifier, but the climb ends at the report description, so SALES-REPORT does not.
    Cobol::ReportDescription* report = named<Cobol::ReportDescription>("SALES-REPORT");
    Cobol::ReportGroup* group = new Cobol::ReportGroup;
    group->setName("DETAIL-LINE");
    report->addRecords(group);
    Cobol::ReportGroup* lineTotal = new Cobol::ReportGroup;
    lineTotal->setName("LINE-TOTAL");
    group->addSubRecords(lineTotal);
    declare("DETAIL-LINE", label(group, "DETAIL-LINE"));
    declare("LINE-TOTAL", label(lineTotal, "DETAIL-LINE.LINE-TOTAL"));

    // A SELECT entered after a data item of its name hides nothing.
    record("STOCK", {});
    Cobol::Select* stock = keep(new Cobol::Select);
    stock->setFileName("STOCK");
    declare("STOCK", stock);

    // With this flag the same class of record is referred to by a TypeIdentifier instead of a
    // DataIdentifier.
    record("MONEY", {})->isTypedef = 1;
    named<Cobol::ScreenDescription>("ENTRY-SCREEN");
    named<Cobol::RenamesRecord>("WHOLE-NAME");
  }
};

struct LookupCase {
  const char* name;
  const char* reference;
  const char* tree;  // the node's line; "<none>" for no node
  const char* ref;   // label of the declaration
  // Message texts without a position, in the order they are given; the test adds line and column
  // itself.
  std::vector<std::string> errors;
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class LookupTest : public ProgramsFixture, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, ResolvesTheReference) {
  const LookupCase& c = GetParam();
  // The added period marks where the reference has to end. Reading it next proves that the
  // qualifiers were consumed and nothing beyond them.
  source({std::string(c.reference) + " ."});
  declarePrograms();
  // Opened just before the parse and read just after it, so that the text holds the reports of
  // this one call.
  CapturedOutput output;
  Cobol::DataReference* reference = parser->parseDataReference();
  const std::string messages = output.text();
  const std::string expectedTree = c.tree;
  EXPECT_EQ(tree(reference), expectedTree == "<none>" ? expectedTree : expectedTree + "\n");
  if (reference != nullptr) {
    EXPECT_EQ(labelOf(refOf(reference)), c.ref);
    EXPECT_EQ(next(), ".");
  } else {
    // Token 1 is the first one of the source: if no node is built, the parser must stand where it
    // began, so that the caller can try another kind of operand.
    EXPECT_EQ(tokenNumber(), 1);
  }
  // Reported at the reference's first word.
  std::string expectedMessages;
  // The text starts in column 8, which is also the place of the reference's first word, however
  // many qualifiers follow.
  for (const std::string& text : c.errors) expectedMessages += error(1, 8, text);
  EXPECT_EQ(messages, expectedMessages);
  // The count matters for ambiguous names: NAME has three candidates and must still count as one
  // error.
  EXPECT_EQ(parser->getNumErrors(), static_cast<int>(c.errors.size()));
  // The reference was handed to the test by the parser, so the test frees it.
  TreeNode::deleteTree(reference);
}

// Qualifiers may leave out levels but not change their order. CITY IN SUPPLIER passes over ADDR,
// while ADDR OF CITY finds nothing because CITY lies below ADDR. NAME OF ADDR OF CUSTOMER fails as
// well, since NAME hangs directly under CUSTOMER and no ADDR lies between them. The row names
// become part of the test names, so they must be unique and free of blanks and hyphens.
INSTANTIATE_TEST_SUITE_P(
    DataReferences, LookupTest,
    ::testing::Values(
        LookupCase{"QualifiedTwice", "CITY OF ADDR OF CUSTOMER", "DataIdentifier, name=CITY",
                   "CUSTOMER.ADDR.CITY", {}},
        LookupCase{"QualifierPassesOverLevels", "CITY IN SUPPLIER", "DataIdentifier, name=CITY",
                   "SUPPLIER.ADDR.CITY", {}},
        LookupCase{"AmbiguousTakesTheNewest", "CITY", "DataIdentifier, name=CITY",
                   "SUPPLIER.ADDR.CITY", {"Item 'CITY' is not uniquely defined"}},
        LookupCase{"AmbiguousOnceForAllCandidates", "NAME", "DataIdentifier, name=NAME",
                   "EMPLOYEE.NAME", {"Item 'NAME' is not uniquely defined"}},
        LookupCase{"QualifiersInSourceOrder", "ADDR OF CITY", "DataIdentifier, name=ADDR",
                   "<none>", {"Item 'ADDR' is not defined"}},
        LookupCase{"QualifierAboveNoMatch", "NAME OF ADDR OF CUSTOMER",
                   "DataIdentifier, name=NAME", "<none>", {"Item 'NAME' is not defined"}},
        LookupCase{"OuterItemHidden", "OUTER-ITEM", "DataIdentifier, name=OUTER-ITEM", "<none>",
                   {"Item 'OUTER-ITEM' is not defined"}},
        LookupCase{"OuterGlobalItem", "OUTER-GLOBAL", "DataIdentifier, name=OUTER-GLOBAL",
                   "OUTER-GLOBAL", {}},
        LookupCase{"OuterIndexHidden", "OUTER-IX", "DataIdentifier, name=OUTER-IX", "<none>",
                   {"Item 'OUTER-IX' is not defined"}},
        LookupCase{"OuterIndexOfAGlobalTable", "OUTER-GLOBAL-IX", "IndexIdentifier, name=OUTER-GLOBAL-IX",
                   "OUTER-GLOBAL-IX", {}},
        LookupCase{"OuterSwitchStatusVisible", "OUTER-SW", "SwitchStatusIdentifier, name=OUTER-SW",
                   "OUTER-SW", {}},
        LookupCase{"OuterCommunicationEntryVisible", "OUTER-ENTRY",
                   "DataIdentifier, name=OUTER-ENTRY", "OUTER-ENTRY", {}},
        LookupCase{"OwnItemHidesGlobalOne", "TOTAL-COUNT", "DataIdentifier, name=TOTAL-COUNT",
                   "own TOTAL-COUNT", {}},
        LookupCase{"ThroughRecordAndFile", "AMOUNT OF CUSTREC OF CUSTFILE",
                   "DataIdentifier, name=AMOUNT", "CUSTREC.AMOUNT", {}},
        LookupCase{"ThroughFileBySelectName", "AMOUNT IN CUSTFILE", "DataIdentifier, name=AMOUNT",
                   "CUSTREC.AMOUNT", {}},
        LookupCase{"FileWithoutSelectPassedOver", "BALANCE OF LOOSE-REC",
                   "DataIdentifier, name=BALANCE", "LOOSE-REC.BALANCE", {}},
        LookupCase{"FileWithoutSelectNeverMatches", "BALANCE OF CUSTFILE",
                   "DataIdentifier, name=BALANCE", "<none>", {"Item 'BALANCE' is not defined"}},
        LookupCase{"ReportGroup", "LINE-TOTAL OF DETAIL-LINE", "DataIdentifier, name=LINE-TOTAL",
                   "DETAIL-LINE.LINE-TOTAL", {}},
        LookupCase{"StoppedAtTheReportDescription", "LINE-TOTAL OF SALES-REPORT",
                   "DataIdentifier, name=LINE-TOTAL", "<none>",
                   {"Item 'LINE-TOTAL' is not defined"}},
        LookupCase{"ConditionName", "IS-GOLD OF CUSTOMER",
                   "ConditionNameIdentifier, name=IS-GOLD", "CUSTOMER.IS-GOLD", {}},
        LookupCase{"Typedef", "MONEY", "TypeIdentifier, name=MONEY", "MONEY", {}},
        LookupCase{"Screen", "ENTRY-SCREEN", "ScreenIdentifier, name=ENTRY-SCREEN",
                   "ENTRY-SCREEN", {}},
        LookupCase{"Renames", "WHOLE-NAME", "DataIdentifier, name=WHOLE-NAME", "WHOLE-NAME", {}},
        // The SELECT entry is skipped; the file description is no data.
        LookupCase{"FileIsNoData", "CUSTFILE", "<none>", "", {}},
        LookupCase{"SelectEntrySkipped", "STOCK", "DataIdentifier, name=STOCK", "STOCK", {}},
        LookupCase{"ReportIsNoData", "SALES-REPORT", "<none>", "", {}},
        LookupCase{"Undefined", "NOWHERE", "DataIdentifier, name=NOWHERE", "<none>",
                   {"Item 'NOWHERE' is not defined"}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramsFixture, AMissingQualifierGivesTheNameBack) {
  // The words stand in columns 8 and 13 and the period at 16, the position expected in the report.
  source({"NAME OF ."});
  declarePrograms();
  const Outcome outcome = run(&CobolParser::parseDataReference);
  EXPECT_EQ(outcome.tree, "<none>");
  // Both NAME and OF are given back, although the report came only after OF had been read.
  EXPECT_EQ(outcome.consumed, 0);
  // One message: NAME alone would be ambiguous among three records, but with the qualifier missing
  // no lookup report is added.
  EXPECT_EQ(outcome.messages, error(1, 16, "Expected qualifying name, found '.'"));
}

TEST_F(ProgramsFixture, AReferenceIsStampedOverItsQualifiers) {
  source({"MOVE CITY OF SUPPLIER TO X"});
  declarePrograms();
  // MOVE is read first so that the reference does not begin at the start of the line; a span that
  // always began there would be noticed.
  parser->optionalReserved("MOVE");
  Cobol::DataReference* reference = parser->parseDataReference();
  ASSERT_NE(reference, nullptr);
  // The end is the last column of the last qualifier: CITY begins at 13 and SUPPLIER fills 21 to
  // 28.
  EXPECT_EQ(span(reference), "1:13-1:28");
  TreeNode::deleteTree(reference);
}

// ---------------------------------------------------------------------
// Subscripts and reference modification

class TableFixture : public OperandFixture {
 protected:
  // 01 SHEET.
  //    05 ROW OCCURS 10 INDEXED BY ROW-IX.
  //       10 CELL OCCURS 5.
  //       10 MARK.
  //    05 TITLE.
  // 01 OTHER-ITEM.
  void declareTables() {
    // SHEET is passed to keep, and the entries below hang from it. OTHER-ITEM stands outside the
    // record and is kept by itself.
    Cobol::DataRecord* sheet = keep(item("SHEET"));
    Cobol::Index* rowIndex = index("ROW-IX");
    // The number of subscripts a name needs follows from the OCCURS on its path: CELL needs two,
    // for ROW and for itself, MARK needs one, for ROW, and TITLE needs none.
    Cobol::DataRecord* row = item("ROW", sheet, 10, {rowIndex});
    declare("SHEET", sheet);
    declare("ROW", row);
    declare("ROW-IX", rowIndex);
    declare("CELL", item("CELL", row, 5));
    declare("MARK", item("MARK", row));
    declare("TITLE", item("TITLE", sheet));
    declare("OTHER-ITEM", keep(item("OTHER-ITEM")));
    tableRecord = sheet;
  }

  // Null until declareTables has run. It is the record against which key references are checked.
  Cobol::DataRecord* tableRecord = nullptr;
};

struct SubscriptCase {
  const char* name;
  const char* reference;
  // The whole tree with the line break after each node, unlike the single line in LookupCase.
  const char* tree;
  const char* error;  // "" or the one error
  // Tokens read, parentheses included: ROW (3) counts 4. The comma in CELL (3, 4) does not count,
  // which gives 5.
  int consumed;
  // Set only when the report points at a subscript and not at the name.
  int errorColumn = 0;  // of the error; 0: at the reference's name
};

void PrintTo(const SubscriptCase& c, std::ostream* out) { *out << c.name; }

class SubscriptTest : public TableFixture, public ::testing::WithParamInterface<SubscriptCase> {};

TEST_P(SubscriptTest, CountsTheTableLevels) {
  const SubscriptCase& c = GetParam();
  source({std::string(c.reference) + " ."});
  declareTables();
  const Outcome outcome = run(&CobolParser::parseDataIdentifier);
  EXPECT_EQ(outcome.tree, c.tree);
  // An error column of 0 is turned into 8, where the name of the reference stands.
  EXPECT_EQ(outcome.messages, *c.error == 0 ? "" : error(1, c.errorColumn != 0 ? c.errorColumn : 8, c.error));
  EXPECT_EQ(outcome.consumed, c.consumed);
}

// A colon decides what the parentheses mean: ROW (1:2) has one and is therefore a modification,
// which leaves the subscript missing. ALL fills one level like a number, so CELL (ALL 2) is
// complete and ROW (1 ALL) has one too many. Subscripts need no comma: in CELL (OTHER-ITEM + 1
// ROW-IX) the second one starts where the first expression cannot go on. In CELL (1 .5) the
// literal stands in column 16, and the report is placed there.
INSTANTIATE_TEST_SUITE_P(
    DataReferences, SubscriptTest,
    ::testing::Values(
        SubscriptCase{"OneLevel", "ROW (3)",
                      "DataIdentifier, name=ROW\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=3\n",
                      "", 4},
        SubscriptCase{"TwoLevels", "CELL (3, 4)",
                      "DataIdentifier, name=CELL\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=3\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=4\n",
                      "", 5},
        SubscriptCase{"ItemInATable", "MARK (3)",
                      "DataIdentifier, name=MARK\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=3\n",
                      "", 4},
        SubscriptCase{"AllCounts", "CELL (ALL 2)",
                      "DataIdentifier, name=CELL\n"
                      "  Subscripts\n"
                      "    AllSubscript\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=2\n",
                      "", 5},
        SubscriptCase{"AllAlone", "CELL (ALL ALL)",
                      "DataIdentifier, name=CELL\n  Subscripts\n    AllSubscript\n    AllSubscript\n",
                      "", 5},
        SubscriptCase{"Missing", "CELL", "DataIdentifier, name=CELL\n", "Missing subscript", 1},
        SubscriptCase{"NotEnough", "CELL (1)",
                      "DataIdentifier, name=CELL\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=1\n",
                      "Not enough sibscripts", 4},
        SubscriptCase{"TooMany", "ROW (1 ALL)",
                      "DataIdentifier, name=ROW\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=1\n"
                      "    AllSubscript\n",
                      "Too many sub-scripts", 5},
        // Under DECIMAL-POINT IS COMMA, CELL (1,5) would be one such.
        SubscriptCase{"FractionIsNoSubscript", "CELL (1 .5)",
                      "DataIdentifier, name=CELL\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=1\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=.5\n",
                      "A subscript must be an integer", 5, 16},
        SubscriptCase{"IndexWithOffset", "ROW (ROW-IX - 1)",
                      "DataIdentifier, name=ROW\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      IndexExpression, op=-\n"
                      "        IndexIdentifier, name=ROW-IX\n"
                      "        NumericLiteral, name=1\n",
                      "", 6},
        SubscriptCase{"ItemExpression", "CELL (OTHER-ITEM + 1 ROW-IX)",
                      "DataIdentifier, name=CELL\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      BinaryArithmeticOperation, op=+\n"
                      "        DataIdentifier, name=OTHER-ITEM\n"
                      "        NumericLiteral, name=1\n"
                      "    ExpressionSubscript\n"
                      "      IndexExpression, op=<null>\n"
                      "        IndexIdentifier, name=ROW-IX\n",
                      "", 7},
        // A table with only a reference modification: reported, and the
        // modification kept.
        SubscriptCase{"OnlyReferenceModification", "ROW (1:2)",
                      "DataIdentifier, name=ROW\n"
                      "  SubString\n"
                      "    NumericLiteral, name=1\n"
                      "    NumericLiteral, name=2\n",
                      "Missing subscript", 6},
        SubscriptCase{"SubscriptsAndModification", "ROW (2) (1:)",
                      "DataIdentifier, name=ROW\n"
                      "  Subscripts\n"
                      "    ExpressionSubscript\n"
                      "      NumericLiteral, name=2\n"
                      "  SubString\n"
                      "    NumericLiteral, name=1\n",
                      "", 8},
        SubscriptCase{"ModificationOfAPlainItem", "TITLE (1:2)",
                      "DataIdentifier, name=TITLE\n"
                      "  SubString\n"
                      "    NumericLiteral, name=1\n"
                      "    NumericLiteral, name=2\n",
                      "", 6},
        // Without OCCURS a parenthesis without a colon is left alone.
        SubscriptCase{"PlainItemTakesNoSubscript", "TITLE (3)", "DataIdentifier, name=TITLE\n",
                      "", 1}),
    [](const ::testing::TestParamInfo<SubscriptCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(TableFixture, AnUndefinedNameTakesNoSubscripts) {
  // Without a declaration the number of levels is not known, so the parentheses stay unread. This
  // gives one report and not a second one about subscripts.
  source({"NOWHERE (1) ."});
  declareTables();
  const Outcome outcome = run(&CobolParser::parseDataIdentifier);
  EXPECT_EQ(outcome.tree, "DataIdentifier, name=NOWHERE\n");
  EXPECT_EQ(outcome.messages, error(1, 8, "Item 'NOWHERE' is not defined"));
  EXPECT_EQ(outcome.consumed, 1);
}

// Only data items are data identifiers; other references are given back
// without a message.
TEST_F(TableFixture, OtherReferencesAreNoDataIdentifiers) {
  // ROW-IX is declared and the general lookup would find it, as an index. The parser gives it back
  // silently so that the caller can try the next form.
  source({"ROW-IX"});
  declareTables();
  const Outcome outcome = run(&CobolParser::parseDataIdentifier);
  EXPECT_EQ(outcome.tree, "<none>");
  EXPECT_EQ(outcome.consumed, 0);
  EXPECT_EQ(outcome.messages, "");
}

// The row names the table only; the test itself adds the parenthesis that has to stay unread.
struct TableCase {
  const char* name;
  const char* reference;
  bool indexed;  // tableIdentifier only
  const char* error;
};

void PrintTo(const TableCase& c, std::ostream* out) { *out << c.name; }

class TableReferenceTest : public TableFixture, public ::testing::WithParamInterface<TableCase> {};

TEST_P(TableReferenceTest, ChecksTheTable) {
  const TableCase& c = GetParam();
  // The subscript is there to be ignored: tableIdentifier refers to the whole table, as SEARCH
  // does.
  source({std::string(c.reference) + " (1)"});
  declareTables();
  // tableIdentifier takes an argument, so it is wrapped in a lambda; routines without arguments
  // are given to run as member pointers.
  const Outcome outcome = run([&] { return parser->tableIdentifier(c.indexed); });
  EXPECT_EQ(outcome.tree, "DataIdentifier, name=" + std::string(c.reference) + "\n");
  std::string expected;
  // This report comes from the name lookup and not from the check of the table, so it is not kept
  // in the row. It comes first because the lookup runs first.
  if (std::strcmp(c.reference, "NOWHERE") == 0) expected += error(1, 8, "Item 'NOWHERE' is not defined");
  if (*c.error != 0) expected += error(1, 8, c.error);
  EXPECT_EQ(outcome.messages, expected);
  EXPECT_EQ(outcome.consumed, 1) << "no subscripts are read";
}

// What counts is the entry's own OCCURS. CELL has one but no index, ROW has both, MARK merely lies
// inside a table, and SHEET contains one.
INSTANTIATE_TEST_SUITE_P(
    DataReferences, TableReferenceTest,
    ::testing::Values(TableCase{"Table", "CELL", false, ""},
                      TableCase{"IndexedTable", "ROW", true, ""},
                      TableCase{"TableWithoutIndex", "CELL", true, "This table must be indexed"},
                      TableCase{"ItemInATable", "MARK", false, "Invalid table reference"},
                      TableCase{"Record", "SHEET", false, "Invalid table reference"},
                      // The name has no declaration to examine.
                      TableCase{"Undefined", "NOWHERE", true, ""}),
    [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

TEST_F(TableFixture, KeyReferencesLieBelowTheRecord) {
  // Each call of run(key) below takes one name from this line, so names and checks must stay in
  // the same order. The columns follow from it: SHEET is at 19, OTHER-ITEM at 25, NOWHERE at 36.
  source({"CELL TITLE SHEET OTHER-ITEM NOWHERE ROW-IX"});
  declareTables();
  auto key = [this] { return parser->keyIdentifier(tableRecord); };
  // CELL lies two levels below SHEET and is accepted, and no subscript is asked for although it is
  // a table.
  EXPECT_EQ(run(key).messages, "");
  EXPECT_EQ(run(key).messages, "");
  // The record is not a key of itself: an entry has to lie below it.
  EXPECT_EQ(run(key).messages, error(1, 19, "Invalid key reference"));
  EXPECT_EQ(run(key).messages, error(1, 25, "Invalid key reference"));
  // An undefined name gets the report of the lookup only, without a second one about the key.
  EXPECT_EQ(run(key).messages, error(1, 36, "Item 'NOWHERE' is not defined"));
  // An index is no data item, so it is given back without a report, just as parseDataIdentifier
  // does.
  const Outcome index = run(key);
  EXPECT_EQ(index.tree, "<none>");
  EXPECT_EQ(index.consumed, 0);
}

// ---------------------------------------------------------------------
// Receiving operands and registers

struct RegisterCase {
  const char* name;
  const char* line;
  // Dialect bits for source, because some register names are reserved in one dialect only.
  int dialect;
  const char* tree;
  const char* message;  // "" or the whole message line after the position
};

void PrintTo(const RegisterCase& c, std::ostream* out) { *out << c.name; }

class ResultTest : public TableFixture, public ::testing::WithParamInterface<RegisterCase> {};

TEST_P(ResultTest, ReadsTheReceivingOperand) {
  const RegisterCase& c = GetParam();
  source({std::string(c.line) + " ."}, c.dialect);
  declareTables();
  // parseResult reads a receiving operand together with an optional ROUNDED and wraps both in a
  // Result node.
  const Outcome outcome = run(&CobolParser::parseResult);
  EXPECT_EQ(outcome.tree, c.tree);
  const std::string message = c.message;
  EXPECT_EQ(outcome.messages, message.empty() ? "" : error(1, 8, message));
}

// A register that is a reserved word gets an identifier class of its own and needs no name, hence
// name=<null>. TALLY shows both ways with the same text: under dialect 4 a TallyIdentifier, under
// 1 a DataIdentifier with its name. A literal cannot receive a value; it gives no node and no
// message, which leaves the report to the caller.
INSTANTIATE_TEST_SUITE_P(
    DataReferences, ResultTest,
    ::testing::Values(
        RegisterCase{"Item", "TITLE", 1, "Result, rounded=\\x00\n  DataIdentifier, name=TITLE\n",
                     ""},
        RegisterCase{"Rounded", "TITLE ROUNDED", 1,
                     "Result, rounded=\\x01\n  DataIdentifier, name=TITLE\n", ""},
        RegisterCase{"ReturnCode", "RETURN-CODE", 1,
                     "Result, rounded=\\x00\n  ReturnCodeIdentifier, name=<null>\n", ""},
        RegisterCase{"TallyInHp3000", "TALLY", 4,
                     "Result, rounded=\\x00\n  TallyIdentifier, name=<null>\n", ""},
        // Elsewhere TALLY is an ordinary name, which names the
        // program's register while no item of that name is declared.
        RegisterCase{"TallyIsANameElsewhere", "TALLY", 1,
                     "Result, rounded=\\x00\n  DataIdentifier, name=TALLY\n", ""},
        RegisterCase{"Literal", "'A'", 1, "<none>", ""}),
    [](const ::testing::TestParamInfo<RegisterCase>& info) {
      return std::string(info.param.name);
    });

// ---------------------------------------------------------------------
// Function calls

TEST_F(TableFixture, FunctionCalls) {
  // Five calls in a row, read by the five runs below. Arguments are separated by blanks alone, so
  // 3 + 1 must be taken as one expression and 'A' as the next argument. LENGTH works without the
  // word FUNCTION, and its OF may be left out.
  source({"FUNCTION MAX (TITLE 3 + 1 'A') LENGTH OF TITLE LENGTH TITLE",
          "FUNCTION CURRENT-DATE FUNCTION NOSUCH"});
  declareTables();
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).tree,
            "FunctionCall, name=MAX, trimSide=\\x00, sequence=0\n"
            "  DataIdentifier, name=TITLE\n"
            "  BinaryArithmeticOperation, op=+\n"
            "    NumericLiteral, name=3\n"
            "    NumericLiteral, name=1\n"
            "  AlphanumericLiteral, name=A\n");
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).tree,
            "FunctionCall, name=LENGTH, trimSide=\\x00, sequence=0\n  DataIdentifier, name=TITLE\n");
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).tree,
            "FunctionCall, name=LENGTH, trimSide=\\x00, sequence=0\n  DataIdentifier, name=TITLE\n");
  // A function without arguments has to stop after its name: the next word here is the FUNCTION of
  // the following call.
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).tree,
            "FunctionCall, name=CURRENT-DATE, trimSide=\\x00, sequence=0\n");
  const Outcome unknown = run(&CobolParser::parseFunctionCall);
  // The word FUNCTION already settles that this is a call, so a node is built even though its name
  // is unknown and stays null.
  EXPECT_EQ(unknown.tree, "FunctionCall, name=<null>, trimSide=\\x00, sequence=0\n");
  EXPECT_EQ(unknown.messages, error(2, 39, "Expected function name, found 'NOSUCH'"));
  // Only FUNCTION is consumed; NOSUCH, reported at column 39, is left for the caller.
  EXPECT_EQ(unknown.consumed, 1);
}

// TRIM takes LEADING or TRAILING after its argument, and then the
// closing parenthesis; other functions take neither.
TEST_F(TableFixture, TrimTakesTheSideItTrims) {
  // The first three calls are well formed and take the three sides in the order of the loop below;
  // the last two each have a word too many.
  source({"FUNCTION TRIM (TITLE) FUNCTION TRIM (TITLE LEADING)", "FUNCTION TRIM (TITLE TRAILING)",
          "FUNCTION TRIM (TITLE LEADING TRAILING)", "FUNCTION UPPER-CASE (TITLE LEADING)"});
  declareTables();
  // One call per round: no side gives 0, LEADING gives 1 and TRAILING gives 2. The side is stored
  // in the call and does not appear as an argument.
  for (const char* side : {"\\x00", "\\x01", "\\x02"}) {
    const Outcome trim = run(&CobolParser::parseFunctionCall);
    EXPECT_EQ(trim.tree, std::string("FunctionCall, name=TRIM, trimSide=") + side +
                             ", sequence=0\n  DataIdentifier, name=TITLE\n");
    EXPECT_EQ(trim.messages, "");
  }
  // One side is the limit. After LEADING the closing parenthesis is due, and TRAILING stands in
  // its place at column 37.
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).messages, error(3, 37, "Missing ')'"));
  // UPPER-CASE does not know LEADING, so the parenthesis is due right after TITLE.
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).messages, error(4, 35, "Missing ')'"));
}

// A colon after the first expression in parentheses makes them the
// reference modification of the value: of a function without arguments,
// or after the arguments.
TEST_F(TableFixture, FunctionCallsReferenceModified) {
  // The first call has a modification and no arguments, the second has both, and (2:) leaves the
  // length out, so its SubString has one child only.
  source({"FUNCTION CURRENT-DATE (1:8) FUNCTION UPPER-CASE (TITLE) (2:)", "FUNCTION MAX (TITLE 'A')"});
  declareTables();
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).tree,
            "FunctionCall, name=CURRENT-DATE, trimSide=\\x00, sequence=0\n"
            "  SubString\n"
            "    NumericLiteral, name=1\n"
            "    NumericLiteral, name=8\n");
  EXPECT_EQ(run(&CobolParser::parseFunctionCall).tree,
            "FunctionCall, name=UPPER-CASE, trimSide=\\x00, sequence=0\n"
            "  DataIdentifier, name=TITLE\n"
            "  SubString\n"
            "    NumericLiteral, name=2\n");
  // The counterpart: the first expression is read before it is known whether a colon follows. As
  // there is none, TITLE must become the first argument, neither lost nor taken twice.
  const Outcome plain = run(&CobolParser::parseFunctionCall);
  EXPECT_EQ(plain.tree,
            "FunctionCall, name=MAX, trimSide=\\x00, sequence=0\n"
            "  DataIdentifier, name=TITLE\n"
            "  AlphanumericLiteral, name=A\n");
  EXPECT_EQ(plain.messages, "");
}

TEST_F(TableFixture, LengthOfNothingIsReported) {
  // The literal stands in column 18. It is not taken as the argument, and the call is still built,
  // without children.
  source({"LENGTH OF 'A'"});
  declareTables();
  const Outcome outcome = run(&CobolParser::parseFunctionCall);
  EXPECT_EQ(outcome.tree, "FunctionCall, name=LENGTH, trimSide=\\x00, sequence=0\n");
  EXPECT_EQ(outcome.messages, error(1, 18, "Expected identifier, found 'A'"));
}

// The DEBUG registers are obsolete: a warning printed and counted even
// without -W, and the register still read as a call.
TEST_F(TableFixture, DebugRegistersWarnWithoutTheWarningSwitch) {
  source({"DEBUG-LINE DEBUG-CONTENTS"});
  declareTables();
  // Read through the general operand routine, which shows that a register can stand wherever an
  // identifier or literal can.
  const Outcome line = run(&CobolParser::parseIdOrLiteral);
  EXPECT_EQ(line.tree, "FunctionCall, name=DEBUG-LINE, trimSide=\\x00, sequence=0\n");
  // Written out in full because the helper error() builds the lines of errors, and this one is a
  // warning.
  EXPECT_EQ(line.messages,
            path + ": warning at 1(8):DEBUG-LINE is obsolete and not implemented\n");
  EXPECT_EQ(run(&CobolParser::parseIdOrLiteral).tree,
            "FunctionCall, name=DEBUG-CONTENTS, trimSide=\\x00, sequence=0\n");
  // One warning for each of the two registers. The zero errors below show that a warning does not
  // count as an error.
  EXPECT_EQ(parser->getNumWarnings(), 2);
  EXPECT_EQ(parser->getNumErrors(), 0);
}

// ---------------------------------------------------------------------
// Typed references

using TypedRoutine = Cobol::CobolNode* (*)(CobolParser&);

// The parse routines return different node classes, so their member pointers have different types
// and cannot share a table. Each instance of this template is a plain function of type
// TypedRoutine that calls one routine and converts the result to the base class.
template <class Node, Node* (CobolParser::*routine)()>
Cobol::CobolNode* call(CobolParser& parser) {
  return (parser.*routine)();
}

// Gives a table row the means to build its declaration. The node is new on every call and belongs
// to the caller; the tests pass it to keep.
template <class Declaration>
Cobol::CobolNode* make() {
  return new Declaration;
}

// One row for each kind of typed reference. The declarations are functions and not nodes because a
// test needs several fresh ones.
struct TypedCase {
  const char* name;
  TypedRoutine routine;
  Cobol::CobolNode* (*declaration)();
  Cobol::CobolNode* (*otherKind)();  // a near kind the routine must not take
  const char* node;                  // the class of the reference built
  const char* duplicate;             // its message for a further declaration
};

void PrintTo(const TypedCase& c, std::ostream* out) { *out << c.name; }

class TypedTest : public OperandFixture, public ::testing::WithParamInterface<TypedCase> {
 protected:
  // The node gets no name itself; it is found under the name in the symbol table. The name in the
  // reference must therefore come from the source text.
  Cobol::CobolNode* declaration(int level = 0) {
    return declare("NAMED", keep(GetParam().declaration()), level);
  }
  // Reads one reference and sums it up as text. A test that has to look at the node calls the
  // routine itself.
  Outcome parse() {
    const TypedCase& c = GetParam();
    return run([&] { return c.routine(*parser); });
  }
};

TEST_P(TypedTest, FindsItsKindOnly) {
  const TypedCase& c = GetParam();
  source({"NAMED X"});
  // First round: the name is known, but only as the near kind. The routine has to refuse it
  // silently and leave the token, which the second round reads again.
  declare("NAMED", keep(c.otherKind()));
  const Outcome none = parse();
  EXPECT_EQ(none.tree, "<none>");
  EXPECT_EQ(none.consumed, 0);
  EXPECT_EQ(none.messages, "");

  const Cobol::CobolNode* declared = declaration();
  // The near kind is now the newest declaration of the name. The search must pass over it and go
  // on to the older one that fits, without calling the name ambiguous.
  declare("NAMED", keep(c.otherKind()));
  CapturedOutput output;
  // Called directly because refOf and span need the node itself, which Outcome does not offer.
  Cobol::CobolNode* reference = c.routine(*parser);
  ASSERT_NE(reference, nullptr);
  // The class name comes with its namespace; adding 7 steps over the characters of Cobol:: and
  // leaves, for example, FileIdentifier.
  EXPECT_STREQ(reference->getClassName() + 7, c.node);
  // The printed line starts with the class name, so the name field must begin exactly at that
  // length.
  EXPECT_EQ(line(reference).find(", name=NAMED"), std::string(c.node).size());
  EXPECT_EQ(refOf(reference), declared);
  // The five letters of NAMED fill columns 8 to 12; the X after it is not part of the span.
  EXPECT_EQ(span(reference), "1:8-1:12");
  EXPECT_EQ(output.text(), "");
  TreeNode::deleteTree(reference);
}

TEST_P(TypedTest, ReportsEachFurtherDeclarationOfTheLevel) {
  source({"NAMED X"});
  parser->enterLexLevel();
  declaration(1);  // below the level of the first one found: not met
  // Three declarations on the inner level: one is taken, and the two others give a report each. If
  // the search went on to the outer level, there would be three reports.
  declaration();
  declaration();
  declaration();
  const Outcome outcome = parse();
  EXPECT_EQ(outcome.messages, error(1, 8, GetParam().duplicate) + error(1, 8, GetParam().duplicate));
}

}  // namespace

namespace {

// The near kinds are chosen for being easy to confuse: a file description and its SELECT share a
// name in real programs, and a switch and its status are declared together. Each duplicate message
// starts with the word for the kind, so a routine that borrowed the text of another would fail its
// row.
INSTANTIATE_TEST_SUITE_P(
    DataReferences, TypedTest,
    ::testing::Values(
        TypedCase{"SwitchStatus",
                  call<Cobol::SwitchStatusIdentifier, &CobolParser::parseSwitchStatusIdentifier>,
                  make<Cobol::SwitchStatus>, make<Cobol::SwitchName>, "SwitchStatusIdentifier",
                  "SwitchStatus 'NAMED' not uniquely defined"},
        TypedCase{"Device", call<Cobol::DeviceIdentifier, &CobolParser::parseDeviceIdentifier>,
                  make<Cobol::DeviceName>, make<Cobol::FeatureName>, "DeviceIdentifier",
                  "Device 'NAMED' not uniquely defined"},
        TypedCase{"Feature", call<Cobol::FeatureIdentifier, &CobolParser::parseFeatureIdentifier>,
                  make<Cobol::FeatureName>, make<Cobol::DeviceName>, "FeatureIdentifier",
                  "Feature 'NAMED' not uniquely defined"},
        TypedCase{"Switch", call<Cobol::SwitchIdentifier, &CobolParser::parseSwitchIdentifier>,
                  make<Cobol::SwitchName>, make<Cobol::SwitchStatus>, "SwitchIdentifier",
                  "Switch 'NAMED' not uniquely defined"},
        TypedCase{"File", call<Cobol::FileIdentifier, &CobolParser::parseFileIdentifier>,
                  make<Cobol::FileDescription>, make<Cobol::Select>, "FileIdentifier",
                  "File 'NAMED' not uniquely defined"},
        TypedCase{"Cd", call<Cobol::CdIdentifier, &CobolParser::parseCdIdentifier>,
                  make<Cobol::Cd>, make<Cobol::CommunicationEntry>, "CdIdentifier",
                  "Cd 'NAMED' not uniquely defined"},
        TypedCase{"Select", call<Cobol::SelectIdentifier, &CobolParser::parseSelectIdentifier>,
                  make<Cobol::Select>, make<Cobol::FileDescription>, "SelectIdentifier",
                  "Select 'NAMED' not uniquely defined"},
        TypedCase{"Index", call<Cobol::IndexIdentifier, &CobolParser::parseIndexIdentifier>,
                  make<Cobol::Index>, make<Cobol::DataRecord>, "IndexIdentifier",
                  "Index 'NAMED' not uniquely defined"},
        TypedCase{"Program", call<Cobol::ProgramIdentifier, &CobolParser::parseProgramIdentifier>,
                  make<Cobol::ProgramSpecifier>, make<Cobol::DataRecord>, "ProgramIdentifier",
                  "Program 'NAMED' not uniquely defined"},
        TypedCase{"Class", call<Cobol::ClassIdentifier, &CobolParser::parseClassIdentifier>,
                  make<Cobol::Class>, make<Cobol::DataClass>, "ClassIdentifier",
                  "Class 'NAMED' not uniquely defined"},
        TypedCase{"Report", call<Cobol::ReportIdentifier, &CobolParser::parseReportIdentifier>,
                  make<Cobol::ReportDescription>, make<Cobol::ReportGroup>, "ReportIdentifier",
                  "Report 'NAMED' not uniquely defined"},
        TypedCase{"Screen", call<Cobol::ScreenIdentifier, &CobolParser::parseScreenIdentifier>,
                  make<Cobol::ScreenDescription>, make<Cobol::DataRecord>, "ScreenIdentifier",
                  "Screen 'NAMED' not uniquely defined"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) { return std::string(info.param.name); });

// Files, reports and index names of an enclosing program only when
// GLOBAL; CDs of the program itself only; the rest from anywhere.
TEST_F(OperandFixture, TypedReferencesOfAnEnclosingProgram) {
  // A name that is not found is given back, so one word serves two runs: PAYFILE is tried hidden
  // first and then again as GLOBAL.
  source({"PAYFILE SALES FAR-CD OWN-CD INPUT-IX"});
  parser->enterLexLevel();
  Cobol::FileDescription* hiddenFile = declare("PAYFILE", keep(new Cobol::FileDescription), 1);
  EXPECT_EQ(run(&CobolParser::parseFileIdentifier).tree, "<none>");
  // The declaration itself does not change; setting the flag on the same node is enough to make
  // the second search succeed.
  hiddenFile->global = 1;
  EXPECT_EQ(run(&CobolParser::parseFileIdentifier).tree, "FileIdentifier, name=PAYFILE\n");
  Cobol::ReportDescription* report = declare("SALES", keep(new Cobol::ReportDescription), 1);
  EXPECT_EQ(run(&CobolParser::parseReportIdentifier).tree, "<none>");
  report->global = 1;
  EXPECT_EQ(run(&CobolParser::parseReportIdentifier).tree, "ReportIdentifier, name=SALES\n");
  // An outer entry of any kind ends the CD search.
  declare("FAR-CD", keep(new Cobol::Cd), 1);
  EXPECT_EQ(run(&CobolParser::parseCdIdentifier).tree, "<none>");
  // The failed search left FAR-CD unread, so it has to be stepped over by hand.
  skip(1);
  // From the newest back, the search meets the program's own CD, then a data item of another kind,
  // then the two outer CDs. It takes the first, passes over the item and stops at the outer level,
  // so the two CDs there cause no report of a duplicate.
  declare("OWN-CD", keep(new Cobol::Cd), 1);
  declare("OWN-CD", keep(new Cobol::Cd), 1);
  declare("OWN-CD", keep(item("OWN-CD")));
  declare("OWN-CD", keep(new Cobol::Cd));
  const Outcome ownCd = run(&CobolParser::parseCdIdentifier);
  EXPECT_EQ(ownCd.tree, "CdIdentifier, name=OWN-CD\n");
  EXPECT_EQ(ownCd.messages, "");
  // An index name as the table it indexes: seen when that is GLOBAL.
  Cobol::Index* inputIndex = declare("INPUT-IX", index("INPUT-IX"), 1);
  Cobol::DataRecord* table = keep(item("INPUT-TABLE", nullptr, 3, {inputIndex}));
  EXPECT_EQ(run(&CobolParser::parseIndexIdentifier).tree, "<none>");
  // The flag of the table changes the answer; the index node stays as it was.
  table->global = 1;
  EXPECT_EQ(run(&CobolParser::parseIndexIdentifier).tree, "IndexIdentifier, name=INPUT-IX\n");
}

// The CONDITION-CODE feature only, and its mnemonic name is not kept.
TEST_F(OperandFixture, ConditionCodeIsTheFeatureOfThatName) {
  // The first CC is parsed, the second is stepped over, and PRINTER-CHANNEL is tried last.
  source({"CC CC PRINTER-CHANNEL"});
  Cobol::FeatureName* conditionCode = keep(new Cobol::FeatureName);
  conditionCode->setName("CONDITION-CODE");
  conditionCode->setMnemonicName("CC");
  Cobol::FeatureName* channel = keep(new Cobol::FeatureName);
  channel->setName("C01");
  declare("CC", conditionCode);
  // The same mnemonic name a second time, for a feature with another name. Being newer it is met
  // first and has to be passed over without a report.
  declare("CC", channel);
  declare("PRINTER-CHANNEL", channel);
  CapturedOutput output;
  Cobol::ConditionCodeIdentifier* reference = parser->parseConditionCodeIdentifier();
  ASSERT_NE(reference, nullptr);
  EXPECT_EQ(tree(reference), "ConditionCodeIdentifier, name=<null>\n");
  // The feature is chosen by its own name, CONDITION-CODE, and not by the mnemonic name or by age.
  EXPECT_EQ(reference->ref, conditionCode);
  TreeNode::deleteTree(reference);
  skip(1);
  // PRINTER-CHANNEL is a declared feature, but not that one, so the answer is null and no message.
  EXPECT_EQ(parser->parseConditionCodeIdentifier(), nullptr);
  EXPECT_EQ(output.text(), "");
}

TEST_F(OperandFixture, InterfacesAreNeverFound) {
  source({"SHAPE"});
  // Nothing is consumed, so the word stays for other routines. A forward interface reference,
  // tested below, does take the same word, because it looks nothing up.
  EXPECT_EQ(run(&CobolParser::parseInterfaceIdentifier).consumed, 0);
}

// ---------------------------------------------------------------------
// Forward references

TEST_F(OperandFixture, ForwardReferencesKeepTheirNames) {
  source({"CITY OF ADDR IN CUSTOMER NAME OF . SALES SHAPE BASE PARM"});
  // Each qualifier becomes the child of the name it qualifies, so the chain nests to the right and
  // keeps the source order. OF and IN are equal and leave no trace in the tree.
  const Outcome chain = run(&CobolParser::parseForwardDataIdentifier);
  EXPECT_EQ(chain.tree,
            "ForwardDataIdentifier, name=CITY\n"
            "  ForwardDataIdentifier, name=ADDR\n"
            "    ForwardDataIdentifier, name=CUSTOMER\n");
  EXPECT_EQ(chain.messages, "") << "nothing is looked up";
  // Unlike parseDataReference, which gives the name back when the qualifier is missing, the
  // forward form keeps NAME and reports the period at column 41.
  const Outcome missing = run(&CobolParser::parseForwardDataIdentifier);
  EXPECT_EQ(missing.tree, "ForwardDataIdentifier, name=NAME\n");
  EXPECT_EQ(missing.messages, error(1, 41, "Expected data name, found '.'"));
  // The period was reported but not consumed.
  skip(1);
  EXPECT_EQ(run(&CobolParser::parseForwardReportIdentifier).tree,
            "ForwardReportIdentifier, name=SALES\n");
  EXPECT_EQ(run(&CobolParser::parseForwardInterfaceIdentifier).tree,
            "ForwardInterfaceIdentifier, name=SHAPE\n");
  EXPECT_EQ(run(&CobolParser::parseForwardClassIdentifier).tree,
            "ForwardClassIdentifier, name=BASE\n");
  EXPECT_EQ(run(&CobolParser::parseParameterIdentifier).tree, "ParameterIdentifier, name=PARM\n");
}

TEST_F(OperandFixture, ForwardOperandForms) {
  source({"LATER LINAGE-COUNTER PAGE-COUNTER 'TEXT' ALL 'X'"});
  // LATER is declared nowhere, and no report is expected: a forward reference records the name for
  // later use.
  EXPECT_EQ(run(&CobolParser::forwardId).tree, "ForwardDataIdentifier, name=LATER\n");
  EXPECT_EQ(run(&CobolParser::forwardId).tree, "LinageCounter, name=LINAGE-COUNTER\n");
  EXPECT_EQ(run(&CobolParser::forwardIdOrLiteral).tree,
            "ReportCounter, name=<null>, name=PAGE-COUNTER\n");
  EXPECT_EQ(run(&CobolParser::forwardIdOrLiteral).tree, "AlphanumericLiteral, name=TEXT\n");
  // ALL 'X' is refused and left unread; the run after it reads the same two words as an All node.
  EXPECT_EQ(run(&CobolParser::idOrLiteralNotAll).tree, "<none>");
  EXPECT_EQ(run(&CobolParser::forwardIdOrLiteral).tree,
            "All, name=<null>\n  AlphanumericLiteral, name=X\n");
}

// The operand forms try data before literals: a data item named like a
// symbolic character is the item.
TEST_F(OperandFixture, DataComesBeforeSymbolicCharacters) {
  source({"BELL BELL"});
  Cobol::SymbolicCharacter* bell = keep(new Cobol::SymbolicCharacter);
  // COBOL counts the positions of symbolic characters from 1, so position 8 is the character with
  // code 7, shown as \x07.
  bell->setValue(8);
  declare("BELL", bell);
  EXPECT_EQ(run(&CobolParser::parseIdOrLiteral).tree, "SymbolicLiteral, name=\\x07\n");
  // The symbolic character stays declared. The second BELL in the source now has two meanings, and
  // the data item has to win.
  declare("BELL", keep(item("BELL")));
  EXPECT_EQ(run(&CobolParser::parseIdOrLiteral).tree, "DataIdentifier, name=BELL\n");
}

}  // namespace
