// The node table and its generator: the real table is complete and
// matches the list of classes; bad tables are refused with their line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/stat.h>

#include "nodetable.h"
#include "nodewriter.h"

using namespace nodegen;

namespace {

// A file that can't be opened comes back as an empty string, with no error of its own. A wrong
// path therefore shows up later, as a failed check on the empty text.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads and checks a table as gennodes does, without the totals.
std::vector<Diagnostic> diagnose(const std::string& text) {
  // The structural checks run only on a table that was read without complaint, so they never work
  // on a half-read table. A table with a reading fault therefore yields reading diagnostics alone,
  // and a case in RefusedTable can't expect messages from both stages.
  std::vector<Diagnostic> diagnostics;
  NodeTable table = readNodeTable(text, diagnostics);
  if (diagnostics.empty()) checkNodeTable(table, diagnostics);
  return diagnostics;
}

// One line per diagnostic in the form "line: message", in the order reported. Besides explaining
// failures, the text is compared exactly in the totals test, so changing this format changes an
// expected value there.
std::string describe(const std::vector<Diagnostic>& diagnostics) {
  std::string all;
  for (const Diagnostic& d : diagnostics) all += std::to_string(d.line) + ": " + d.message + "\n";
  return all;
}

// Diagnostics are dropped here because RealTablePassesEveryCheckAndTotal reports them. Tests using
// this helper look only at the classes and members that were read.
NodeTable realTable() {
  std::vector<Diagnostic> diagnostics;
  return readNodeTable(readFile(NODE_TABLE_PATH), diagnostics);
}

// A small table that passes every structural check.
const char* const smallTable = R"(// a comment
VERSION(20240101000000)
FAMILY(1, 4, "Test family")
CLASS(1, CobolNode, SyntaxNode, "base", BASE_ONLY)
CLASS(2, Expr, CobolNode, "base of operands", BASE_ONLY)
  TEXT(op, "the \"operator\"")
CLASS(3, Lit, Expr, "literal")
  NODE(left, Expr, OWNS, "left")
  LIST(items, Lit, REFERS, "items")
  TEXT(hidden, "not printed", NOPRINT)
CLASS(4, Leaf, Lit, "leaf")
  FLAG(negate, "flag")
  S16(decimals, "signed")
  U32(count, "a count", FLOOR_AT_ZERO)
)";

}  // namespace

// Unlike diagnose, this runs all three stages even when an earlier one complains, so one failing
// run lists the problems of each stage together.
TEST(NodeTable, RealTablePassesEveryCheckAndTotal) {
  std::vector<Diagnostic> diagnostics;
  NodeTable table = readNodeTable(readFile(NODE_TABLE_PATH), diagnostics);
  checkNodeTable(table, diagnostics);
  checkNodeTotals(table, cobolNodeTotals(), diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << describe(diagnostics);
  EXPECT_EQ(table.version.size(), 14u);
}

// The golden list is taken from the language's class tables, independent
// of the generator's table.
TEST(NodeTable, RealTableMatchesGoldenClassList) {
  NodeTable table = realTable();
  std::istringstream golden(readFile(CLASS_GOLDEN_PATH));
  std::string line;
  int rows = 0;
  // Blank lines and lines starting with # are skipped. Every other line must hold a number, a
  // class name and a base name separated by white space, or the test stops and prints that line.
  while (std::getline(golden, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int number;
    std::string name, base;
    ASSERT_TRUE(fields >> number >> name >> base) << line;
    const NodeClass* c = table.find(number);
    ASSERT_NE(c, nullptr) << "no class " << number;
    // The golden names carry the Cobol:: prefix while the table holds bare names, so the prefix is
    // added before comparing.
    EXPECT_EQ("Cobol::" + c->name, name) << number;
    // Class 1 is the exception: its base lies outside the Cobol namespace, so it is compared
    // without the prefix.
    EXPECT_EQ(c->number == 1 ? c->base : "Cobol::" + c->base, base) << number;
    ++rows;
  }
  EXPECT_EQ(rows, 377);
  // The loop only proves that each golden class is in the table. Equal counts catch the opposite
  // case, a class in the table that the golden list lacks.
  EXPECT_EQ(static_cast<int>(table.classes.size()), rows);
}

// The lists are compared whole and in table order, classes first and then members within a class.
// Giving NOPRINT, HIDES or FLOOR_AT_ZERO to another member of the real table, or removing one,
// fails here until the expected list is changed too.
TEST(NodeTable, RealTableMarksTheThreeMemberExceptions) {
  NodeTable table = realTable();
  std::vector<std::string> noPrint, hiding, floor;
  for (const NodeClass& c : table.classes)
    for (const Member& m : c.members) {
      if (m.noPrint) noPrint.push_back(c.name + "." + m.name);
      if (m.hides) hiding.push_back(c.name + "." + m.name);
      if (m.floorAtZero) floor.push_back(c.name + "." + m.name);
    }
  EXPECT_EQ(noPrint, (std::vector<std::string>{"Picture.picture", "EntryStatement.name"}));
  EXPECT_EQ(hiding, std::vector<std::string>{"ReportCounter.name"});
  EXPECT_EQ(floor, std::vector<std::string>{"Procedure.goneToCount"});
}

TEST(NodeTable, SmallTableReadsAsWritten) {
  std::vector<Diagnostic> diagnostics = diagnose(smallTable);
  ASSERT_TRUE(diagnostics.empty()) << describe(diagnostics);
  // diagnose returns only the messages, so the text is read a second time to get the table itself.
  NodeTable table = readNodeTable(smallTable, diagnostics);
  const NodeClass* lit = table.find("Lit");
  ASSERT_NE(lit, nullptr);
  EXPECT_EQ(lit->number, 3);
  EXPECT_EQ(lit->base, "Expr");
  // This has to be an ASSERT, because the lines below index the members and would run past the end
  // of a shorter list.
  ASSERT_EQ(lit->members.size(), 3u);
  EXPECT_EQ(lit->members[0].kind, MemberKind::Node);
  EXPECT_EQ(lit->members[0].target, "Expr");
  EXPECT_EQ(lit->members[0].ownership, Ownership::Owns);
  EXPECT_EQ(lit->members[1].kind, MemberKind::List);
  EXPECT_EQ(lit->members[1].ownership, Ownership::Refers);
  EXPECT_TRUE(lit->members[2].noPrint);
  // The table source writes the quotes as \" inside the string; the meaning that is read holds
  // plain quotes without the backslashes.
  EXPECT_EQ(table.find("Expr")->members[0].meaning, "the \"operator\"");
  EXPECT_EQ(table.find(2)->tag, ClassTag::BaseOnly);
}

// One faulty table and the diagnostic it must cause. The fault text also becomes the name of the
// test case, so it must stay different from the others even after punctuation and spaces turn into
// underscores.
struct BadTable {
  const char* fault;
  std::string text;
  int line;             // line of the diagnostic, 0 for the whole table
  const char* message;  // part of the diagnostic
};

// Builds a table: the VERSION row, then the rows given.
std::string table(const std::string& rows) { return "VERSION(20240101000000)\n" + rows; }

const std::string head = "FAMILY(1, 3, \"f\")\nCLASS(1, CobolNode, SyntaxNode, \"b\")\n";

// GoogleTest finds this overload by the type's namespace and uses it to show the parameter.
// Without it, the struct would be printed as raw bytes.
void PrintTo(const BadTable& bad, std::ostream* out) { *out << bad.fault; }

class RefusedTable : public ::testing::TestWithParam<BadTable> {};

TEST_P(RefusedTable, IsReportedWithItsLine) {
  const BadTable& bad = GetParam();
  std::vector<Diagnostic> diagnostics = diagnose(bad.text);
  bool found = false;
  // One diagnostic must match in both line and message part; a right message on the wrong line
  // doesn't count. Additional diagnostics are allowed, since one fault can cause several.
  for (const Diagnostic& d : diagnostics)
    found |= d.line == bad.line && d.message.find(bad.message) != std::string::npos;
  EXPECT_TRUE(found) << bad.fault << ": expected line " << bad.line << " \"" << bad.message << "\", got\n"
                     << describe(diagnostics);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RefusedTable,
    ::testing::Values(
        BadTable{"gap in the numbers",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\nCLASS(4, B, CobolNode, \"b\")\n"), 0,
                 "no class has the number 3"},
        BadTable{"number used twice",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\nCLASS(2, B, CobolNode, \"b\")\n"), 5,
                 "class number 2 is already taken by A"},
        BadTable{"base numbered above its subclass",
                 table(head + "CLASS(2, A, B, \"a\")\nCLASS(3, B, CobolNode, \"b\")\n"), 4,
                 "must have a lower number"},
        BadTable{"unknown base", table(head + "CLASS(2, A, Nowhere, \"a\")\nCLASS(3, B, A, \"b\")\n"), 4,
                 "base Nowhere of A is not a class of the table"},
        BadTable{"class name declared twice",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\nCLASS(3, A, CobolNode, \"b\")\n"), 5,
                 "class A is already declared at line 4"},
        BadTable{"class 1 is not the root",
                 table("FAMILY(1, 1, \"f\")\nCLASS(1, Root, SyntaxNode, \"b\")\n"), 3,
                 "class 1 must be CobolNode"},
        BadTable{"class outside its family",
                 table("FAMILY(1, 1, \"one\")\nCLASS(1, CobolNode, SyntaxNode, \"b\")\nCLASS(2, A, CobolNode, "
                       "\"a\")\nFAMILY(2, 2, \"two\")\n"),
                 4, "lies outside its family \"one\""},
        BadTable{"families short of the classes",
                 table("FAMILY(1, 1, \"one\")\nCLASS(1, CobolNode, SyntaxNode, \"b\")\nCLASS(2, A, CobolNode, "
                       "\"a\")\n"),
                 2, "the families end at 1, but there are 2 classes"},
        BadTable{"families overlap",
                 table("FAMILY(1, 2, \"one\")\nCLASS(1, CobolNode, SyntaxNode, \"b\")\nFAMILY(2, 2, \"two\")\n"
                       "CLASS(2, A, CobolNode, \"a\")\n"),
                 4, "family \"two\" starts at 2, expected 3"},
        BadTable{"unknown node target",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  NODE(x, Nowhere, OWNS, \"x\")\n"
                              "CLASS(3, B, CobolNode, \"b\")\n"),
                 5, "names the unknown class Nowhere"},
        BadTable{"unknown row keyword", table(head + "  WIDGET(x, \"x\")\n"), 4, "unknown row keyword WIDGET"},
        BadTable{"unknown ownership",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  LIST(x, A, OWNED, \"x\")\n"), 5,
                 "expected OWNS, REFERS or MIXED, got OWNED"},
        BadTable{"member repeats a base member",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  TEXT(name, \"n\")\nCLASS(3, B, A, \"b\")\n"
                              "  TEXT(name, \"n\")\n"),
                 7, "mark it HIDES"},
        BadTable{"HIDES without a base member",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  TEXT(name, \"n\", HIDES)\n"), 5,
                 "is marked HIDES but hides nothing"},
        BadTable{"member declared twice",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  FLAG(x, \"x\")\n  U16(x, \"x\")\n"), 6,
                 "A.x is declared twice"},
        BadTable{"accessors of two members clash",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  LIST(item, A, OWNS, \"x\")\n"
                              "  U32(itemCount, \"n\")\n"),
                 6, "accessor getItemCount of A.itemCount clashes with member item"},
        BadTable{"member named by a keyword",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  FLAG(delete, \"x\")\n"), 5,
                 "A.delete is a C++ keyword"},
        BadTable{"NOPRINT on a node member",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  NODE(x, A, OWNS, \"x\", NOPRINT)\n"), 5,
                 "option NOPRINT does not apply"},
        BadTable{"FLOOR_AT_ZERO on a text",
                 table(head + "CLASS(2, A, CobolNode, \"a\")\n  TEXT(x, \"x\", FLOOR_AT_ZERO)\n"), 5,
                 "option FLOOR_AT_ZERO does not apply"},
        BadTable{"BASE_ONLY class without subclasses",
                 table("FAMILY(1, 2, \"f\")\nCLASS(1, CobolNode, SyntaxNode, \"b\")\n"
                       "CLASS(2, A, CobolNode, \"a\", BASE_ONLY)\n"),
                 4, "A is marked BASE_ONLY but no class derives from it"},
        BadTable{"member before any class", table("  TEXT(x, \"x\")\n"), 2, "member row before any CLASS row"},
        BadTable{"class before any family", table("CLASS(1, CobolNode, SyntaxNode, \"b\")\n"), 2,
                 "CLASS row before any FAMILY row"},
        BadTable{"no VERSION row", "FAMILY(1, 1, \"f\")\nCLASS(1, CobolNode, SyntaxNode, \"b\")\n", 0,
                 "no VERSION row"},
        BadTable{"short version stamp", "VERSION(2024)\n", 1, "14 digits"},
        BadTable{"unterminated string", table(head + "CLASS(2, A, CobolNode, \"a)\n"), 4, "unterminated string"},
        BadTable{"text after the row", table(head + "CLASS(2, A, CobolNode, \"a\") extra\n"), 4,
                 "unexpected text after ')'"},
        BadTable{"missing argument", table(head + "CLASS(2, A, CobolNode)\n"), 4, "expected 4 to 5 arguments"}),
    [](const ::testing::TestParamInfo<BadTable>& info) {
      // GoogleTest accepts only letters, digits and underscores in a parameter name, so "class 1
      // is not the root" becomes "class_1_is_not_the_root". The cast is needed because isalnum is
      // undefined for negative char values.
      std::string name = info.param.fault;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

TEST(NodeTotals, SmallTableFailsTheRealTotalsAndPassesItsOwn) {
  std::vector<Diagnostic> diagnostics;
  NodeTable small = readNodeTable(smallTable, diagnostics);
  checkNodeTotals(small, cobolNodeTotals(), diagnostics);
  EXPECT_NE(describe(diagnostics).find("the table has 4 classes, expected 377"), std::string::npos)
      << describe(diagnostics);

  // Counted by hand from smallTable: the members are op, left, items, hidden, negate, decimals and
  // count. Only Expr derives directly from CobolNode, those two classes are the BASE_ONLY ones,
  // and hidden is the one member not printed. Any edit to smallTable has to be carried over here.
  NodeTotals own = {/*classes*/ 4, /*members*/ 7, /*nodes*/ 1, /*lists*/ 1, /*texts*/ 2, /*eightBit*/ 1,
                    /*u32*/ 1, /*u16*/ 0, /*s16*/ 1, /*directlyFromCobolNode*/ 1, /*baseOnly*/ 2,
                    /*neverBuilt*/ 0, /*notPrinted*/ 1, /*hiding*/ 0};
  // The messages from the comparison with the real totals must go first, or the check for an empty
  // list below would fail.
  diagnostics.clear();
  checkNodeTotals(small, own, diagnostics);
  EXPECT_TRUE(diagnostics.empty()) << describe(diagnostics);

  own.nodes = 2;
  checkNodeTotals(small, own, diagnostics);
  EXPECT_EQ(describe(diagnostics), "0: the table has 1 node members, expected 2\n");
}

// isKindOf answers from a fixed list: the class and every ancestor.
TEST(NodeWriter, KindListHoldsTheClassAndItsAncestors) {
  std::vector<Diagnostic> diagnostics;
  GeneratedFiles files = writeNodeClasses(readNodeTable(smallTable, diagnostics));
  // The numbers follow the base chain upwards from the class itself: Leaf 4, Lit 3, Expr 2,
  // CobolNode 1.
  EXPECT_NE(files.metaSource.find("bool Leaf::isKindOf(int number) const {\n"
                                  "  return number == 4 || number == 3 || number == 2 || number == 1;\n}"),
            std::string::npos);
  EXPECT_NE(files.metaSource.find("const char version[] = \"cobol 20240101000000\";"), std::string::npos);
}

// Base print first, then the own texts and scalars in declared order;
// node, list and NOPRINT members are left out.
TEST(NodeWriter, PrintWritesBaseFirstAndSkipsNodesListsAndNoPrint) {
  std::vector<Diagnostic> diagnostics;
  GeneratedFiles files = writeNodeClasses(readNodeTable(smallTable, diagnostics));
  size_t start = files.metaSource.find("std::ostream& Lit::print");
  ASSERT_NE(start, std::string::npos);
  // The body is cut just before the first closing brace that ends a line, so the expected texts
  // have no final brace. A nested block in the generated print would cut it short.
  std::string body = files.metaSource.substr(start, files.metaSource.find("}\n", start) - start);
  // The three members of Lit are a node, a list and a NOPRINT text, so nothing but the call to the
  // base is left.
  EXPECT_EQ(body, "std::ostream& Lit::print(std::ostream& out) const {\n  Expr::print(out);\n  return out;\n");
  start = files.metaSource.find("std::ostream& Leaf::print");
  body = files.metaSource.substr(start, files.metaSource.find("}\n", start) - start);
  // Each kind of scalar is written its own way: the flag through printByte, the signed 16-bit
  // value directly and the 32-bit count through a cast. FLOOR_AT_ZERO on count leaves no trace in
  // the printing.
  EXPECT_EQ(body,
            "std::ostream& Leaf::print(std::ostream& out) const {\n  Lit::print(out);\n"
            "  out << \", negate=\";\n  printByte(out, negate);\n"
            "  out << \", decimals=\";\n  out << decimals;\n"
            "  out << \", count=\";\n  out << static_cast<unsigned int>(count);\n  return out;\n");
}

// gennodes itself: a bad table fails with file and line, and leaves no
// generated file behind.
TEST(Gennodes, RefusesABadTableWithoutWritingFiles) {
  std::string directory = ::testing::TempDir() + "gennodes_bad";
  // The directory is emptied first, since a header left by an earlier run would make the last
  // check fail. The quotes keep a path with spaces as one shell argument.
  ASSERT_EQ(std::system(("rm -rf '" + directory + "' && mkdir -p '" + directory + "'").c_str()), 0);
  std::string tablePath = directory + "/bad.def";
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before gennodes reads it.
  std::ofstream(tablePath) << table(head + "CLASS(2, A, Nowhere, \"a\")\nCLASS(3, B, A, \"b\")\n");
  std::string errors = directory + "/errors.txt";
  int status = std::system(
      (std::string("'") + GENNODES_PATH + "' '" + tablePath + "' '" + directory + "' 2>'" + errors + "'").c_str());
  EXPECT_NE(status, 0);
  EXPECT_NE(readFile(errors).find(tablePath + ":4: error: base Nowhere of A is not a class of the table"),
            std::string::npos)
      << readFile(errors);
  struct stat info;
  // stat returns 0 when the file exists, so a non-zero result means the header wasn't written.
  // This one header stands for the generated output.
  EXPECT_NE(stat((directory + "/cobolmodule.h").c_str(), &info), 0);
}
