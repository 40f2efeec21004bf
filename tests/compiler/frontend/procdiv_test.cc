// The procedure division body from source: header, declaratives,
// sections, paragraphs and sentences, the statement dispatcher with its
// path for words that start no statement, and where recovery resumes.
//
// The statements here are mostly verbs of no statement (ON, RUN), each
// an UnimplementedVerb with its "unknown statement" error; the trees
// show where each statement ended.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "generic.h"
#include "operand_fixture.h"
#include "settings.h"

namespace {

// Sections and paragraphs both pass through here. The null check is needed because a std::string
// must not be built from a null pointer, and "-" makes the unnamed procedures visible in an
// outline.
std::string nameOf(const Cobol::Procedure* procedure) {
  return procedure->name != nullptr ? std::string(procedure->name) : "-";
}

// Walks section, paragraphs, sentences and statements in order. A paragraph P2 with the one
// sentence ON. in S1 gives "S1{ P2:[ON] }", an empty paragraph gives "P1:" and a section without
// paragraphs "S1{ }". Brackets mark sentences, so [ON][RUN] is two of them and [ON RUN] would be
// one.
std::string outline(const Cobol::ProcedureSection* section) {
  std::string out = nameOf(section) + "{";
  for (const Cobol::ProcedureParagraph* paragraph : section->paragraphs) {
    out += " " + nameOf(paragraph) + ":";
    for (const Cobol::ProcedureSentence* sentence : paragraph->sentences) {
      out += "[";
      for (const Cobol::ProcedureStatement* statement : sentence->statements) {
        if (statement != sentence->statements.front()) out += " ";
        // The class number is what makes the cast below valid. An unknown statement is shown by
        // the verb it was read with, since its class name would be the same for ON and RUN.
        if (statement->getClassNumber() == Cobol::UnimplementedVerb::classNumber) {
          out += static_cast<const Cobol::UnimplementedVerb*>(statement)->verb;
        } else {
          out += statement->getClassName() + 7;  // without "Cobol::"
        }
      }
      out += "]";
    }
  }
  return out + " }";
}

// The division's sections as name{ paragraph:[verbs of a sentence]... },
// "-" for a procedure without a name; declaratives first in D( ).
std::string outline(const Cobol::ProcedureDivision* division) {
  std::string out;
  // Declaratives are a separate subtree and are not repeated among the division's own sections.
  // With nothing after them the outline is just the D( ) part.
  if (division->declaratives != nullptr) {
    out += "D(";
    for (const Cobol::ProcedureSection* section : division->declaratives->sections) {
      out += " " + outline(section);
    }
    out += " )";
  }
  for (const Cobol::ProcedureSection* section : division->sections) {
    if (!out.empty()) out += " ";
    out += outline(section);
  }
  return out;
}

struct BodyCase {
  const char* name;
  std::vector<std::string> lines;
  // Empty when the division has no sections. The division itself must still exist, since
  // checkDivision does not accept null.
  std::string outline;
  std::string messages;  // "line(column):text", one a line
};

// Supplies the check shared by the body and header tables. A test calls source first, which sets
// up the parser, and then checkDivision, which parses, compares and frees the tree.
class ProcedureBodyTest : public OperandFixture {
 protected:
  // Parses the division of the current source and checks it against c.
  void checkDivision(const BodyCase& c) {
    // Has to exist before the parse starts, so that the messages written during it are caught.
    CapturedOutput output;
    Cobol::ProcedureDivision* division = parser->parseProcedureDivision();
    const std::string messages = output.text();
    // A failed ASSERT leaves only this function, so the caller's loop goes on with its next case.
    // It also protects outline, which reads the division without a null check.
    ASSERT_NE(division, nullptr) << c.name;
    EXPECT_EQ(outline(division), c.outline) << c.name;
    EXPECT_EQ(shortMessages(messages), c.messages) << c.name;
    // The whole source must have been used up, also after an error: recovery may skip tokens but
    // may not leave any behind.
    EXPECT_EQ(next(), "") << c.name;
    TreeNode::deleteTree(division);
  }

  // The messages without the file name, one a line: "L(C):text".
  std::string shortMessages(const std::string& messages) const {
    std::string out;
    const std::string prefix = path + ": Error at ";
    std::string::size_type at = 0;
    while (at < messages.size()) {
      std::string::size_type end = messages.find('\n', at);
      // The last line may lack its newline. It then ends with the text, and at moves past the end,
      // which stops the loop.
      if (end == std::string::npos) end = messages.size();
      std::string line = messages.substr(at, end - at);
      // Cuts the path and "Error at", leaving for example "2(12):unknown statement 'ON'". A line
      // with another beginning, such as a warning, is kept whole and so still shows up as a
      // difference.
      if (line.compare(0, prefix.size(), prefix) == 0) line = line.substr(prefix.size());
      out += line + "\n";
      at = end + 1;
    }
    return out;
  }
};

TEST_F(ProcedureBodyTest, SectionsParagraphsAndSentences) {
  const BodyCase cases[] = {
      {"SentencesWithoutHeadersFormAnUnnamedSectionAndParagraph",
       {"PROCEDURE DIVISION.", "    ON A. RUN."},
       "-{ -:[ON][RUN] }",
       "2(12):unknown statement 'ON'\n2(18):unknown statement 'RUN'\n"},
      {"AParagraphBeforeTheFirstSectionStaysEmptyInAnUnnamedSection",
       {"PROCEDURE DIVISION.", "P1.", "S1 SECTION.", "P2.", "    ON."},
       "-{ P1: } S1{ P2:[ON] }",
       "5(12):unknown statement 'ON'\n"},
      {"SectionsWithSentencesBeforeTheirFirstParagraph",
       {"PROCEDURE DIVISION.", "S1 SECTION.", "    ON.", "P1.", "    RUN.", "S2 SECTION.",
        "100.", "    ON. ON."},
       "S1{ -:[ON] P1:[RUN] } S2{ 100:[ON][ON] }",
       "3(12):unknown statement 'ON'\n5(12):unknown statement 'RUN'\n"
       "8(12):unknown statement 'ON'\n8(16):unknown statement 'ON'\n"},
      {"ASegmentNumberIsDroppedWithoutWarnings",
       {"PROCEDURE DIVISION.", "S1 SECTION 30.", "P1."},
       "S1{ P1: }",
       ""},
      {"RecoveryFromAVerbWithoutParserStopsAtTheNextVerb",
       {"PROCEDURE DIVISION.", "    ON X Y STOP RUN", "    ON."},
       "-{ -:[ON StopStatement ON] }",
       "2(12):unknown statement 'ON'\n3(12):unknown statement 'ON'\n"},
      // A verb that starts no statement (RUN, LOCK...), and NEXT without
      // SENTENCE, are words of the unknown statement.
      {"RecoveryPassesOverVerbsOfNoStatement",
       {"PROCEDURE DIVISION.", "    ON X Y RUN Z NEXT LOCK", "    STOP RUN."},
       "-{ -:[ON StopStatement] }",
       "2(12):unknown statement 'ON'\n"},
      {"AStatementCutShortAtASectionHeaderEndsItsSentence",
       {"PROCEDURE DIVISION.", "    ON X", "S2 SECTION.", "    RUN."},
       "-{ -:[ON] } S2{ -:[RUN] }",
       "2(12):unknown statement 'ON'\n3(8):Expected a statement, found 'S2'\n"
       "4(12):unknown statement 'RUN'\n"},
      // A word where a statement starts is a misspelt verb: one message
      // for it and the words after it.
      {"StrayWordsBetweenSentencesGiveOneMessage",
       {"PROCEDURE DIVISION.", "P1.", "    ON.", "    X Y.", "    RUN."},
       "-{ P1:[ON][X][RUN] }",
       "3(12):unknown statement 'ON'\n4(12):unknown statement 'X'\n"
       "5(12):unknown statement 'RUN'\n"},
      {"StrayWordsBeforeTheFirstSection",
       {"PROCEDURE DIVISION.", "X Y.", "P1.", "    ON."},
       "-{ -:[X] P1:[ON] }",
       "2(8):unknown statement 'X'\n"
       "4(12):unknown statement 'ON'\n"},
      {"StrayTokensBeforeTheFirstSection",
       {"PROCEDURE DIVISION.", "'X' Y.", "P1.", "    ON."},
       "-{ Y: P1:[ON] }",
       "2(8):Expected a procedure division section, found 'X'\n"
       "4(12):unknown statement 'ON'\n"},
      {"Declaratives",
       {"PROCEDURE DIVISION.", "DECLARATIVES.", "D1 SECTION.", "    USE AFTER ERROR ON INPUT.",
        "D2 SECTION.", "P1.", "    USE AFTER ERROR ON OUTPUT.", "END DECLARATIVES.",
        "MAIN SECTION.", "    RUN."},
       "D( D1{ -:[UseFileException] } D2{ P1:[UseFileException] } ) MAIN{ -:[RUN] }",
       "10(12):unknown statement 'RUN'\n"},
      {"EndDeclarativesEndsAStatementWithoutItsPeriod",
       {"PROCEDURE DIVISION.", "DECLARATIVES.", "D1 SECTION.", "    ON A", "END DECLARATIVES.",
        "P1."},
       "D( D1{ -:[ON] } ) -{ P1: }",
       "4(12):unknown statement 'ON'\n5(8):Expected a statement, found 'END'\n"},
      {"DeclarativesWithoutTheirEnd",
       {"PROCEDURE DIVISION.", "DECLARATIVES.", "D1 SECTION.", "    ON A."},
       "D( D1{ -:[ON] } )",
       "4(12):unknown statement 'ON'\n4(16):Missing 'END'\n"},
  };
  for (const BodyCase& c : cases) {
    source(c.lines);
    checkDivision(c);
  }
}

// The names of a formal parameter's items, blank-separated.
std::string namesOf(const Cobol::FormalParameter* parameter) {
  std::string out;
  for (const Cobol::DataIdentifier* id : parameter->id) {
    // The blank goes before each name but the first, so the items A and B give "A B".
    out += (out.empty() ? "" : " ") + std::string(id->name);
  }
  return out;
}

// Adds the data items that USING and RETURNING refer to, so that a message in these tests comes
// from the form of the header and not from an undeclared name.
class DivisionHeaderTest : public ProcedureBodyTest {
 protected:
  CobolParser& header(const std::vector<std::string>& lines) {
    source(lines);
    // Comes after source, so that the names are declared for the parser that will read these
    // lines.
    for (const char* name : {"A", "B", "C", "D"}) declare(name, keep(item(name)));
    return *parser;
  }
  // The warnings switch outlives a single test. Resetting it in the destructor works even when a
  // failed ASSERT leaves the test early.
  ~DivisionHeaderTest() override { wantWarnings = false; }
};

TEST_F(DivisionHeaderTest, UsingGroupsItemsByTheirByPhraseAndReturning) {
  header({"PROCEDURE DIVISION USING A B BY VALUE C BY REFERENCE OPTIONAL D", "    RETURNING A."});
  CapturedOutput output;
  Cobol::ProcedureDivision* division = parser->parseProcedureDivision();
  EXPECT_EQ(output.text(), "");
  // Must be an ASSERT, because the lines below index three entries. A and B share one parameter,
  // since a new one starts with each BY phrase.
  ASSERT_EQ(division->usingParms.size(), 3u);
  EXPECT_EQ(namesOf(division->usingParms[0]), "A B");
  EXPECT_EQ(namesOf(division->usingParms[1]), "C");
  EXPECT_EQ(namesOf(division->usingParms[2]), "D");
  // BY VALUE is kept for the entry function; the other words are not.
  for (size_t i = 0; i < division->usingParms.size(); ++i) {
    const Cobol::FormalParameter* parameter = division->usingParms[i];
    // Only the second parameter, C, was written with BY VALUE. D has BY REFERENCE OPTIONAL, yet
    // both of its flags are expected to stay 0.
    EXPECT_EQ(parameter->byValue, i == 1 ? 1 : 0);
    EXPECT_EQ(parameter->byReference + parameter->optional, 0);
  }
  ASSERT_NE(division->returning, nullptr);
  EXPECT_STREQ(division->returning->name, "A");
  // A header with nothing after it gives no sections at all, not an unnamed empty one.
  EXPECT_TRUE(division->sections.empty());
  TreeNode::deleteTree(division);
}

TEST_F(DivisionHeaderTest, HeaderErrorsAndWarnings) {
  // The faults fall into two groups. After a bad USING or RETURNING phrase the body is still read,
  // so P1 appears in the outline. After a missing DIVISION or a missing period it is not: the
  // outline is empty, though a division is returned and the source is used up.
  const BodyCase cases[] = {
      {"UsingWithoutParameters", {"PROCEDURE DIVISION USING.", "P1."}, "-{ P1: }",
       "1(32):Expected formal parameter, found '.'\n"},
      {"ByWithoutReferenceOrValue", {"PROCEDURE DIVISION USING BY A.", "P1."}, "-{ P1: }",
       "1(36):Expected REFERENCE or VALUE, found 'A'\n"},
      {"ValueWithoutItem", {"PROCEDURE DIVISION USING VALUE.", "P1."}, "-{ P1: }",
       // The failed parameter gives VALUE back; the missing period there
       // is the same mistake.
       "1(38):Expected data identifier, found '.'\n1(33):Expected formal parameter, found 'VALUE'\n"},
      {"ReturningWithoutItem", {"PROCEDURE DIVISION RETURNING.", "P1."}, "-{ P1: }",
       "1(36):Expected data identifier, found '.'\n"},
      {"GivingIsTheOlderReturning", {"PROCEDURE DIVISION GIVING B.", "P1."}, "-{ P1: }", ""},
      {"MissingDivision", {"PROCEDURE X.", "P1."}, "", "1(18):Missing 'DIVISION'\n"},
      {"MissingPeriod", {"PROCEDURE DIVISION A", "P1."}, "", "1(27):Expected '.', found 'A'\n"},
  };
  for (const BodyCase& c : cases) {
    header(c.lines);
    checkDivision(c);
  }
}

TEST_F(DivisionHeaderTest, ObsoleteFormsAreReportedUnderWarnings) {
  // Set before the parse, as the warnings are given during it. With the switch off, the table
  // above expects no message for GIVING.
  wantWarnings = true;
  header({"PROCEDURE DIVISION GIVING B.", "S1 SECTION 30."});
  CapturedOutput output;
  Cobol::ProcedureDivision* division = parser->parseProcedureDivision();
  // Compared whole, because shortMessages shortens errors and not warnings. The positions are
  // those of the token after the obsolete one: B in column 34 and the period in column 21.
  EXPECT_EQ(output.text(), path + ": warning at 1(34):GIVING is obsolete, changed to RETURNING\n" +
                               path + ": warning at 2(21):Section segment number is obsolete\n");
  EXPECT_EQ(outline(division), "S1{ }");
  EXPECT_EQ(parser->getNumErrors(), 0);
  TreeNode::deleteTree(division);
}

TEST_F(ProcedureBodyTest, NoProcedureDivisionConsumesNothing) {
  source({"DATA DIVISION."});
  EXPECT_EQ(parser->parseProcedureDivision(), nullptr);
  // Still at the first token, so a caller can go on to try something else at the same place.
  EXPECT_EQ(tokenNumber(), 1);
}

}  // namespace
