// The communication section: CDs in their clause and positional forms,
// the field kinds and their symbols, the destination table the
// reserved-word table cannot reach, and the record entries of a CD.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "data_fixture.h"
#include "generic.h"

namespace {

using Messages = std::vector<std::string>;

// Tests that expect no message compare output with the empty string; the others compare the list
// that messages gives, whose texts carry no column.
class CommunicationSectionTest : public DataFixture {
 protected:
  // The lines as the body of a communication section that the
  // procedure division follows.
  Cobol::CommunicationSection* section(const std::vector<std::string>& body) {
    std::vector<std::string> lines{"COMMUNICATION SECTION."};
    lines.insert(lines.end(), body.begin(), body.end());
    // Gives the section an end, so that a test can check through next that the parser stops in
    // front of it.
    lines.push_back("PROCEDURE DIVISION.");
    return parsed(
        [](CobolParser& p) {
          // A named local, so that it lives until parseCommunicationSection has returned; a
          // temporary would be destroyed before the parser starts.
          DivisionRecovery procedure(&p, "PROCEDURE");
          return p.parseCommunicationSection();
        },
        lines);
  }

  // The first CD of such a section.
  Cobol::Cd* cd(const std::vector<std::string>& body) {
    Cobol::CommunicationSection* s = section(body);
    // The null test comes first because lines without the section header give no section at all.
    // ADD_FAILURE is used since the ASSERT macros cannot return from a function that has a result.
    if (s == nullptr || s->getCdsCount() == 0) {
      ADD_FAILURE() << "no CD";
      return nullptr;
    }
    return s->getCds(0);
  }

  // "kind name" for each entry; "- name" in the positional form.
  static std::vector<std::string> entries(const Cobol::Cd* cd) {
    std::vector<std::string> out;
    for (const Cobol::CommunicationEntry* e : cd->getEntries()) {
      // A positional field has a null kind. The std::string around the choice is needed because
      // two C strings cannot be joined with +.
      out.push_back(std::string(e->getKind() != nullptr ? e->getKind() : "-") + " " +
                    (e->getName() != nullptr ? e->getName() : ""));
    }
    return out;
  }

  // The declaration a name stands for in the symbol table.
  TreeNode* symbol(const char* name) { return parser->findSymbolNode(Text(name)); }
};

TEST_F(CommunicationSectionTest, InputFieldsBecomeEntriesAndSymbols) {
  Cobol::Cd* c = cd({"CD CIN FOR INPUT QUEUE IS Q1 MESSAGE DATE IS D1",
                     "TEXT LENGTH IS L1 END KEY IS K1 STATUS KEY IS S1."});
  EXPECT_EQ(output, "");
  EXPECT_STREQ(c->getName(), "CIN");
  EXPECT_STREQ(c->getKind(), "INPUT");
  EXPECT_EQ(c->getInitial(), 0);
  // The outer parentheses keep the commas between the braces from splitting the macro's arguments.
  EXPECT_EQ(entries(c), (std::vector<std::string>{"QUEUE Q1", "MESSAGE DATE D1", "TEXT LENGTH L1",
                                                  "END KEY K1", "STATUS KEY S1"}));
  // The name of the CD stands for the Cd node itself, the name of a field for its entry.
  EXPECT_EQ(symbol("CIN"), c);
  EXPECT_EQ(symbol("Q1"), c->getEntries(0));
  EXPECT_EQ(symbol("S1"), c->getEntries(4));
  EXPECT_EQ(next(), "PROCEDURE");
}

TEST_F(CommunicationSectionTest, OutputFields) {
  // DESTINATION COUNT is a kind of two words, unlike DESTINATION TABLE below, where the second
  // word becomes the name.
  Cobol::Cd* c = cd({"CD COUT FOR OUTPUT DESTINATION COUNT IS DC", "TEXT LENGTH IS TL ERROR KEY IS EK."});
  EXPECT_EQ(output, "");
  EXPECT_STREQ(c->getKind(), "OUTPUT");
  EXPECT_EQ(entries(c),
            (std::vector<std::string>{"DESTINATION COUNT DC", "TEXT LENGTH TL", "ERROR KEY EK"}));
}

TEST_F(CommunicationSectionTest, EveryFieldKind) {
  // IS may be left out: SUB-QUEUE-1 A and MESSAGE TIME IS T both give a kind and a name. The
  // entries keep the order of the clauses across line ends.
  Cobol::Cd* c = cd({"CD C FOR I-O SUB-QUEUE-1 A SUB-QUEUE-2 B SUB-QUEUE-3 C3",
                     "MESSAGE TIME IS T SOURCE S COUNT N TERMINAL TT", "DESTINATION IS DD."});
  EXPECT_EQ(output, "");
  EXPECT_STREQ(c->getKind(), "I-O");
  EXPECT_EQ(entries(c),
            (std::vector<std::string>{"SUB-QUEUE-1 A", "SUB-QUEUE-2 B", "SUB-QUEUE-3 C3",
                                      "MESSAGE TIME T", "SOURCE S", "COUNT N", "TERMINAL TT",
                                      "DESTINATION DD"}));
}

TEST_F(CommunicationSectionTest, MessageCountIsTheCountField) {
  // MESSAGE is dropped from the kind, so the two clauses give two entries of the same kind; the
  // second neither replaces the first nor draws a message.
  Cobol::Cd* c = cd({"CD C INPUT MESSAGE COUNT IS MC COUNT IS N."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(entries(c), (std::vector<std::string>{"COUNT MC", "COUNT N"}));
}

TEST_F(CommunicationSectionTest, PositionalFormWithFiller) {
  Cobol::Cd* c = cd({"CD CIN FOR INITIAL INPUT Q1 FILLER D1."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(c->getInitial(), 1);
  EXPECT_EQ(entries(c), (std::vector<std::string>{"- Q1", "- FILLER", "- D1"}));
  EXPECT_EQ(symbol("Q1"), c->getEntries(0));
  // FILLER takes up a position without becoming a symbol, so D1 is entry 2 and not entry 1.
  EXPECT_EQ(symbol("D1"), c->getEntries(2));
  EXPECT_EQ(symbol("FILLER"), nullptr);
}

TEST_F(CommunicationSectionTest, SymbolicFields) {
  // SYMBOLIC leaves no trace in the kind: the entries equal those of plain QUEUE and SOURCE
  // clauses.
  Cobol::Cd* c = cd({"CD C INPUT SYMBOLIC QUEUE IS Q1 SYMBOLIC SOURCE IS S1."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(entries(c), (std::vector<std::string>{"QUEUE Q1", "SOURCE S1"}));

  // The wrong word stays consumed with SYMBOLIC; LENGTH then starts
  // nothing.
  c = cd({"CD C INPUT SYMBOLIC TEXT LENGTH IS L1."});
  // One wrong word leads to three messages, while L1 draws none of its own.
  EXPECT_EQ(messages(), (Messages{"Expected cd sub-clause, found 'TEXT'",
                                  "Expected communication description clause, found 'LENGTH'",
                                  "Expected cd sub-clause, found 'IS'"}));
  EXPECT_EQ(c->getEntriesCount(), 0);
}

// TABLE is no reserved word, so DESTINATION TABLE is a DESTINATION field
// named TABLE, and the rest of the clause is skipped.
TEST_F(CommunicationSectionTest, DestinationTableIsNeverRecognised) {
  Cobol::Cd* c = cd({"CD C OUTPUT DESTINATION TABLE OCCURS 5 TIMES."});
  EXPECT_EQ(messages(), (Messages{"Expected cd sub-clause, found 'OCCURS'", "Expected cd sub-clause, found 'TIMES'"}));
  EXPECT_EQ(entries(c), (std::vector<std::string>{"DESTINATION TABLE"}));
  EXPECT_EQ(c->getTable(), nullptr);
}

TEST_F(CommunicationSectionTest, RecordsOfACdNestAndGetStorageAttributes) {
  Cobol::CommunicationSection* s =
      section({"CD CIN INPUT QUEUE Q1.", "01 MSG.", "05 MSG-A PIC X(10).", "05 MSG-B PIC 9(3).",
               "01 OTHER-REC PIC X.", "CD COUT OUTPUT TEXT LENGTH TL.", "01 OUT-MSG PIC X(80)."});
  EXPECT_EQ(output, "");
  ASSERT_EQ(s->getCdsCount(), 2);
  Cobol::Cd* in = s->getCds(0);
  // The two 01 entries are the records; the 05 entries sit below MSG and do not count here. The
  // next CD ends the list and takes OUT-MSG for itself.
  ASSERT_EQ(in->getRecordsCount(), 2);
  EXPECT_EQ(in->getRecords(0)->getSubRecordsCount(), 2);
  // The storage attributes are there as soon as the section is parsed: X(10) gives MSG-A its size
  // of 10.
  EXPECT_NE(entry("MSG-B")->getDataInfo(), nullptr);
  EXPECT_EQ(entry("MSG-A")->getDataInfo()->getSize(), 10u);
  EXPECT_EQ(s->getCds(1)->getRecordsCount(), 1);
}

TEST_F(CommunicationSectionTest, ErrorsInAHeader) {
  Cobol::Cd* c = cd({"CD FOR QUEUE Q1."});
  // A word reported as wrong is not lost. QUEUE is named where the direction should stand and then
  // still starts the field Q1.
  EXPECT_EQ(messages(), (Messages{"Expected cd name, found 'FOR'",
                                  "Expected INPUT, OUTPUT or I-O, found 'QUEUE'"}));
  EXPECT_EQ(entries(c), (std::vector<std::string>{"QUEUE Q1"}));

  c = cd({"CD C INPUT QUEUE IS.", "01 R PIC X."});
  EXPECT_EQ(messages(), Messages{"Expected data name, found '.'"});
  // The broken field does not cost the CD its records: R after the period is still read.
  EXPECT_EQ(c->getRecordsCount(), 1);
}

// Recovery inside a CD stops at the next CD; a level-66 entry is no
// record of a CD.
TEST_F(CommunicationSectionTest, RecoveryStopsAtTheNextCd) {
  Cobol::CommunicationSection* s =
      section({"CD C1 INPUT 12 STRAY.", "01 R PIC X.", "CD C2 OUTPUT.", "01 S PIC X.",
               "66 T RENAMES S.", "CD C3 I-O Q9."});
  // Each stray part gives one message: STRAY adds none after 12, nor does the rest of the entry
  // after 66. R and C3, which follow them, are still read.
  EXPECT_EQ(messages(), (Messages{"Expected communication description clause, found '12'",
                                  "Expected data definition, found '66'"}));
  ASSERT_EQ(s->getCdsCount(), 3);
  EXPECT_EQ(s->getCds(0)->getRecordsCount(), 1);
  EXPECT_EQ(s->getCds(1)->getRecordsCount(), 1);
  EXPECT_EQ(entries(s->getCds(2)), std::vector<std::string>{"- Q9"});
}

TEST_F(CommunicationSectionTest, WhatFollowsTheLastCdIsLeftToTheNextParser) {
  Cobol::CommunicationSection* s = parsed(
      [](CobolParser& p) {
        // A section follows here and not a division, so the recovery object is the one for
        // sections.
        SectionRecovery screen(&p, "SCREEN");
        return p.parseCommunicationSection();
      },
      {"COMMUNICATION SECTION.", "CD C INPUT.", "SCREEN SECTION."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(s->getCdsCount(), 1);
  EXPECT_EQ(next(), "SCREEN");

  // Without the COMMUNICATION SECTION header the parser returns null and consumes nothing: the
  // token number is still 1, and the CD is not read.
  EXPECT_EQ(parsed([](CobolParser& p) { return p.parseCommunicationSection(); }, {"CD C INPUT."}),
            nullptr);
  EXPECT_EQ(tokenNumber(), 1);
}

}  // namespace
