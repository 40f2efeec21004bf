// Whole procedure divisions written with the statements: where a sentence
// without its period ends, and what the passes after the division make
// of PERFORM ranges, GO TO, ALTER and EXIT PERFORM read from source.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "generic.h"
#include "statement_fixture.h"

namespace {

class ProcedureFromSourceTest : public StatementFixture {
 protected:
  // Parses the division of lines with the fixture's declarations; the
  // messages as shortMessages shows them. The passes after the division
  // report at its end.
  Cobol::ProcedureDivision* division(const std::vector<std::string>& lines, std::string& messages) {
    source(lines);
    declareAll();
    CapturedOutput output;
    Cobol::ProcedureDivision* parsed = parser->parseProcedureDivision();
    messages = shortMessages(output.text());
    return parsed;
  }

  ~ProcedureFromSourceTest() override { TreeNode::deleteTree(parsed); }

  // The named paragraph of the division's sections.
  Cobol::ProcedureParagraph* paragraph(const char* name) {
    for (Cobol::ProcedureSection* section : parsed->sections) {
      for (Cobol::ProcedureParagraph* candidate : section->paragraphs) {
        if (candidate->name != nullptr && std::string(candidate->name) == name) return candidate;
      }
    }
    return nullptr;
  }

  Cobol::ProcedureDivision* parsed = nullptr;
};

TEST_F(ProcedureFromSourceTest, StopRunWithoutItsPeriodBeforeAParagraph) {
  std::string messages;
  parsed = division({"PROCEDURE DIVISION.", "P1.", "    DISPLAY A", "    STOP RUN", "P2.",
                     "    MOVE 1 TO A."},
                    messages);
  EXPECT_EQ(messages, "5(8):Expected '.', found 'P2'\n");
  ASSERT_NE(paragraph("P1"), nullptr);
  // A header in area A is one although the period before it is missing:
  // the sentence ends there, and P2 holds the statements after it, so
  // that a PERFORM P2 finds it.
  ASSERT_EQ(paragraph("P1")->sentences.size(), 1u);
  EXPECT_EQ(paragraph("P1")->sentences[0]->statements.size(), 2u);
  ASSERT_NE(paragraph("P2"), nullptr);
  EXPECT_EQ(paragraph("P2")->sentences.size(), 1u);
}

TEST_F(ProcedureFromSourceTest, ExitPerformOutsideAnInlinePerform) {
  std::string messages;
  parsed = division({"PROCEDURE DIVISION.", "P1.",
                     "    PERFORM UNTIL OK EXIT PERFORM END-PERFORM.", "    EXIT PERFORM CYCLE."},
                    messages);
  EXPECT_EQ(messages, "4(12):EXIT PERFORM is only allowed inside an inline PERFORM\n");
}

TEST_F(ProcedureFromSourceTest, PerformRangeWrittenBackwardsIsNoFunction) {
  std::string messages;
  parsed = division({"PROCEDURE DIVISION.", "MAIN.", "    PERFORM PA THRU PB.",
                     "    PERFORM PC.", "    STOP RUN.", "PB.", "    EXIT.", "PA.",
                     "    EXIT.", "PC.", "    DISPLAY 'C'."},
                    messages);
  EXPECT_EQ(messages, "");
  EXPECT_EQ(paragraph("PA")->performHead, 1);
  EXPECT_EQ(paragraph("PA")->canBeFunction, 0);
  EXPECT_EQ(paragraph("PC")->canBeFunction, 1);
  ASSERT_EQ(parsed->potentialFunctions.size(), 1u);
}

TEST_F(ProcedureFromSourceTest, GoToWithoutTargetKeepsEveryRangeFromBecomingAFunction) {
  std::string messages;
  parsed = division({"PROCEDURE DIVISION.", "MAIN.", "    PERFORM PC.", "    STOP RUN.", "PX.",
                     "    GO TO.", "PC.", "    DISPLAY 'C'."},
                    messages);
  EXPECT_EQ(messages, "");
  EXPECT_EQ(paragraph("PC")->canBeFunction, 0);
  EXPECT_TRUE(parsed->potentialFunctions.empty());
}

TEST_F(ProcedureFromSourceTest, AlterOfAParagraphHoldingAMove) {
  std::string messages;
  parsed = division({"PROCEDURE DIVISION.", "MAIN.", "    ALTER P TO PROCEED TO Q.", "P.",
                     "    MOVE 1 TO A.", "Q.", "    STOP RUN."},
                    messages);
  EXPECT_EQ(messages, "3(18):Altered paraghraph 'P' shoule contain only a GOTO\n");
}

TEST_F(ProcedureFromSourceTest, AlterOfAParagraphHoldingAGoTo) {
  std::string messages;
  parsed = division({"PROCEDURE DIVISION.", "MAIN.", "    ALTER P TO PROCEED TO Q.", "P.",
                     "    GO TO R.", "Q.", "    STOP RUN.", "R.", "    STOP RUN."},
                    messages);
  EXPECT_EQ(messages, "");
  const auto* go = dynamic_cast<const Cobol::GoToStatement*>(
      paragraph("P")->sentences[0]->statements[0]);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->altered, 1);
  EXPECT_EQ(paragraph("Q")->goneToCount, 1u);
  EXPECT_EQ(paragraph("R")->goneToCount, 1u);
}

}  // namespace

namespace {

// The data and procedure divisions of the programs of the zarvoc -N
// corpus, read here by the division parsers themselves; the division
// headers before DATA are passed over, and CONSOLE is declared by hand
// as the device mnemonic its SPECIAL-NAMES makes it.
TEST(CorpusDivisionsTest, ParseWithoutMessages) {
  for (const char* file : {"controlflow.cbl", "arithmetic.cbl", "datamoves.cbl",
                           "acceptdisplay.cbl", "subprogram.cbl"}) {
    const std::string path = std::string(STATEMENTS_DATA_DIR) + "/" + file;
    CobolParser parser(new CobolFileInputBox(path.c_str()));
    parser.whiteSpace();
    Cobol::DeviceName console;
    console.setName("CONSOLE");
    console.setMnemonicName("CONSOLE");
    parser.addSymbol("CONSOLE", &console, 0);
    while (std::string(parser.lastToken()) != "DATA") {
      Text skipped;
      ASSERT_TRUE(parser.getToken(skipped)) << file;
    }
    CapturedOutput output;
    Cobol::DataDivision* data = nullptr;
    {
      // As the program around it: the data division ends at the next
      // division header.
      DivisionRecovery procedureHeader(&parser, "PROCEDURE");
      data = parser.parseDataDivision();
    }
    Cobol::ProcedureDivision* procedure = parser.parseProcedureDivision();
    EXPECT_NE(data, nullptr) << file;
    EXPECT_NE(procedure, nullptr) << file;
    EXPECT_EQ(output.text(), "") << file;
    EXPECT_EQ(std::string(parser.lastToken()), "") << file;
    TreeNode::deleteTree(procedure);
    TreeNode::deleteTree(data);
  }
}

}  // namespace
