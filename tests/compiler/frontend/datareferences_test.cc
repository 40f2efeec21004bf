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

// The declaration a reference node points at.
const void* refOf(const Cobol::CobolNode* node) {
  switch (node->getClassNumber()) {
    case Cobol::DataIdentifier::classNumber:
      return static_cast<const Cobol::DataIdentifier*>(node)->ref;
    case Cobol::ConditionNameIdentifier::classNumber:
      return static_cast<const Cobol::ConditionNameIdentifier*>(node)->ref;
    case Cobol::IndexIdentifier::classNumber:
      return static_cast<const Cobol::IndexIdentifier*>(node)->ref;
    case Cobol::SwitchStatusIdentifier::classNumber:
      return static_cast<const Cobol::SwitchStatusIdentifier*>(node)->ref;
    case Cobol::TypeIdentifier::classNumber:
      return static_cast<const Cobol::TypeIdentifier*>(node)->ref;
    case Cobol::ScreenIdentifier::classNumber:
      return static_cast<const Cobol::ScreenIdentifier*>(node)->ref;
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
    Cobol::DataRecord* top = keep(item(name));
    declare(name, label(top, name), level);
    for (const auto& path : paths) {
      Cobol::DataLevel* parent = top;
      std::string where = name;
      for (const char* entryName : path) {
        where += std::string(".") + entryName;
        Cobol::DataLevel* found = nullptr;
        for (Cobol::DataLevel* sub : parent->subRecords) {
          if (std::strcmp(sub->name, entryName) == 0) found = sub;
        }
        if (found == nullptr) {
          found = item(entryName, parent);
          declare(entryName, label(found, where), level);
        }
        parent = found;
      }
    }
    return top;
  }

  template <class Node>
  Node* named(const char* name, int level = 0) {
    Node* node = keep(new Node);
    node->setName(name);
    return declare(name, label(node, name), level);
  }

  void declarePrograms() {
    parser->enterLexLevel();
    const int outer = 1;
    record("OUTER-ITEM", {}, outer);
    record("OUTER-GLOBAL", {}, outer)->global = 1;
    Cobol::Index* outerIndex = label(index("OUTER-IX"), "OUTER-IX");
    keep(item("OUTER-TABLE", nullptr, 3, {outerIndex}));
    declare("OUTER-IX", outerIndex, outer);
    named<Cobol::SwitchStatus>("OUTER-SW", outer);
    named<Cobol::CommunicationEntry>("OUTER-ENTRY", outer);
    record("TOTAL-COUNT", {}, outer)->global = 1;
    labels[record("TOTAL-COUNT", {})] = "own TOTAL-COUNT";

    Cobol::DataRecord* customer = record("CUSTOMER", {{"NAME"}, {"ADDR", "CITY"}});
    Cobol::ConditionName* gold = new Cobol::ConditionName;
    gold->setName("IS-GOLD");
    customer->addConditionNames(gold);
    declare("IS-GOLD", label(gold, "CUSTOMER.IS-GOLD"));
    record("SUPPLIER", {{"NAME"}, {"ADDR", "CITY"}});
    record("EMPLOYEE", {{"NAME"}});

    // A file: its file description and its SELECT entry share the name;
    // the SELECT, entered last, is met first.
    Cobol::FileDescription* file = keep(new Cobol::FileDescription);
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

    Cobol::ReportDescription* report = named<Cobol::ReportDescription>("SALES-REPORT");
    Cobol::ReportGroup* group = new Cobol::ReportGroup;
    group->setName("DETAIL-LINE");
    report->addRecords(group);
    Cobol::ReportGroup* lineTotal = new Cobol::ReportGroup;
    lineTotal->setName("LINE-TOTAL");
    group->addSubRecords(lineTotal);
    declare("DETAIL-LINE", label(group, "DETAIL-LINE"));
    declare("LINE-TOTAL", label(lineTotal, "DETAIL-LINE.LINE-TOTAL"));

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
  std::vector<std::string> errors;
};

void PrintTo(const LookupCase& c, std::ostream* out) { *out << c.name; }

class LookupTest : public ProgramsFixture, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(LookupTest, ResolvesTheReference) {
  const LookupCase& c = GetParam();
  source({std::string(c.reference) + " ."});
  declarePrograms();
  CapturedOutput output;
  Cobol::DataReference* reference = parser->parseDataReference();
  const std::string messages = output.text();
  const std::string expectedTree = c.tree;
  EXPECT_EQ(tree(reference), expectedTree == "<none>" ? expectedTree : expectedTree + "\n");
  if (reference != nullptr) {
    EXPECT_EQ(labelOf(refOf(reference)), c.ref);
    EXPECT_EQ(next(), ".");
  } else {
    EXPECT_EQ(tokenNumber(), 1);
  }
  std::string expectedMessages;
  const int dotColumn = 8 + static_cast<int>(std::strlen(c.reference)) + 1;
  for (const std::string& text : c.errors) expectedMessages += error(1, dotColumn, text);
  EXPECT_EQ(messages, expectedMessages);
  EXPECT_EQ(parser->getNumErrors(), static_cast<int>(c.errors.size()));
  TreeNode::deleteTree(reference);
}

INSTANTIATE_TEST_SUITE_P(
    DataReferences, LookupTest,
    ::testing::Values(
        LookupCase{"QualifiedTwice", "CITY OF ADDR OF CUSTOMER", "DataIdentifier, name=CITY",
                   "CUSTOMER.ADDR.CITY", {}},
        LookupCase{"QualifierPassesOverLevels", "CITY IN SUPPLIER", "DataIdentifier, name=CITY",
                   "SUPPLIER.ADDR.CITY", {}},
        LookupCase{"AmbiguousTakesTheNewest", "CITY", "DataIdentifier, name=CITY",
                   "SUPPLIER.ADDR.CITY", {"Item 'CITY' is not uniquely defined"}},
        LookupCase{"AmbiguousOncePerExtraCandidate", "NAME", "DataIdentifier, name=NAME",
                   "EMPLOYEE.NAME",
                   {"Item 'NAME' is not uniquely defined", "Item 'NAME' is not uniquely defined"}},
        LookupCase{"QualifiersInSourceOrder", "ADDR OF CITY", "DataIdentifier, name=ADDR",
                   "<none>", {"Item 'ADDR' is not defined"}},
        LookupCase{"QualifierAboveNoMatch", "NAME OF ADDR OF CUSTOMER",
                   "DataIdentifier, name=NAME", "<none>", {"Item 'NAME' is not defined"}},
        LookupCase{"OuterItemHidden", "OUTER-ITEM", "DataIdentifier, name=OUTER-ITEM", "<none>",
                   {"Item 'OUTER-ITEM' is not defined"}},
        LookupCase{"OuterGlobalItem", "OUTER-GLOBAL", "DataIdentifier, name=OUTER-GLOBAL",
                   "OUTER-GLOBAL", {}},
        LookupCase{"OuterIndexVisible", "OUTER-IX", "IndexIdentifier, name=OUTER-IX", "OUTER-IX",
                   {}},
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
        LookupCase{"ReportIsNoData", "SALES-REPORT", "<none>", "", {}},
        LookupCase{"Undefined", "NOWHERE", "DataIdentifier, name=NOWHERE", "<none>",
                   {"Item 'NOWHERE' is not defined"}}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramsFixture, AMissingQualifierGivesTheNameBack) {
  source({"NAME OF ."});
  declarePrograms();
  const Outcome outcome = run(&CobolParser::parseDataReference);
  EXPECT_EQ(outcome.tree, "<none>");
  EXPECT_EQ(outcome.consumed, 0);
  EXPECT_EQ(outcome.messages, error(1, 16, "Expected qualifying name, found '.'"));
}

TEST_F(ProgramsFixture, AReferenceIsStampedOverItsQualifiers) {
  source({"MOVE CITY OF SUPPLIER TO X"});
  declarePrograms();
  parser->optionalReserved("MOVE");
  Cobol::DataReference* reference = parser->parseDataReference();
  ASSERT_NE(reference, nullptr);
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
    Cobol::DataRecord* sheet = keep(item("SHEET"));
    Cobol::Index* rowIndex = index("ROW-IX");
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

  Cobol::DataRecord* tableRecord = nullptr;
};

struct SubscriptCase {
  const char* name;
  const char* reference;
  const char* tree;
  const char* error;  // "" or the one error
  int consumed;
  int errorColumn = 0;  // of the error; 0: at the token after the reference
};

void PrintTo(const SubscriptCase& c, std::ostream* out) { *out << c.name; }

class SubscriptTest : public TableFixture, public ::testing::WithParamInterface<SubscriptCase> {};

TEST_P(SubscriptTest, CountsTheTableLevels) {
  const SubscriptCase& c = GetParam();
  source({std::string(c.reference) + " ."});
  declareTables();
  const int after = 8 + static_cast<int>(std::strlen(c.reference)) + 1;
  const Outcome outcome = run(&CobolParser::parseDataIdentifier);
  EXPECT_EQ(outcome.tree, c.tree);
  EXPECT_EQ(outcome.messages,
            *c.error == 0 ? "" : error(1, c.errorColumn != 0 ? c.errorColumn : after, c.error));
  EXPECT_EQ(outcome.consumed, c.consumed);
}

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
                      "Missing subscript", 6, 12},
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

}  // namespace
