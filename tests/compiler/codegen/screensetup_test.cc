// The set-up of the SCREEN SECTION's screen objects when storage is
// initialised, on screen sections the front end parsed: sizes,
// repetitions, the positions and attributes given by literals, the
// picture and usage of fields, and the order of a group's sub-screens.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cclip_print.h"
#include "cgen.h"
#include "cgenmove.h"
#include "compile_header.h"
#include "parsed_program.h"

namespace {

bool startsWith(const std::string& text, const std::string& start) { return text.compare(0, start.size(), start) == 0; }

class ParsedScreenSetUp : public ParsedProgramFixture {
 protected:
  // Parses the data division of program P and generates its header,
  // which names the screen objects.
  Cobol::ProgramDefinition* program(const std::vector<std::string>& dataLines) {
    Cobol::ProgramDefinition* unit = parsedProgram(dataLines);
    headerText = printedAndFreed(h(static_cast<Cobol::CompilationUnit*>(unit)));
    return unit;
  }

  // The set-up of the first screen entry.
  std::string setUp(const std::vector<std::string>& screenLines) {
    std::vector<std::string> lines{"WORKING-STORAGE SECTION.", "01 W-A PIC X(5).", "01 W-N PIC 99.",
                                   "SCREEN SECTION."};
    lines.insert(lines.end(), screenLines.begin(), screenLines.end());
    Cobol::ProgramDefinition* unit = program(lines);
    Cobol::ScreenDescription* first = unit->getDataDiv()->getScreen()->getRecords(0);
    return asLines(printedAndFreed(initializeRecord(first)));
  }

  // Printed statements start with a line break; as lines instead.
  static std::string asLines(const std::string& printed) {
    return (printed.empty() || printed[0] != '\n' ? printed : printed.substr(1)) + "\n";
  }

  std::string headerText;
};

TEST_F(ParsedScreenSetUp, LineWithoutColumnStartsAtTheFirstColumn) {
  EXPECT_EQ(setUp({"01 S LINE 3 VALUE 'AB'."}),
            "scr__S_v_3.setSize (2);\n"
            "scr__S_v_3.setLinePosition (CobolScreen::absolutePosition, 3);\n"
            "scr__S_v_3.setColumnPosition (CobolScreen::absolutePosition, 1);\n"
            "memcpy (_S_v_3, \"AB\", 2);\n");
}

TEST_F(ParsedScreenSetUp, PositionKinds) {
  EXPECT_PRED2(startsWith, setUp({"01 S LINE PLUS 2 COLUMN 10 VALUE 'A'."}),
               "scr__S_v_3.setSize (1);\n"
               "scr__S_v_3.setLinePosition (CobolScreen::plusPosition, 2);\n"
               "scr__S_v_3.setColumnPosition (CobolScreen::absolutePosition, 10);\n");
}

// A position held in an item is set before each use, not here; a line
// without a column still starts at the first column.
TEST_F(ParsedScreenSetUp, PositionsHeldInItems) {
  EXPECT_PRED2(startsWith, setUp({"01 S LINE W-N VALUE 'A'."}),
               "scr__S_v_3.setSize (1);\n"
               "scr__S_v_3.setColumnPosition (CobolScreen::absolutePosition, 1);\n");
}

// FROM shows a field, TO enters it, USING does both; the attribute
// flags follow in their fixed order after PROMPT and SIZE.
TEST_F(ParsedScreenSetUp, FieldsGetTheirUsageAndAttributes) {
  const std::string text =
      setUp({"01 S.", "   05 S-OUT PIC X(5) FROM W-A HIGHLIGHT BELL.",
             "   05 S-IN PIC 99 TO W-N FULL REQUIRED SECURE AUTO",
             "      PROMPT '.' SIZE 3.",
             "   05 S-BOTH PIC X(5) USING W-A OCCURS 2",
             "      FOREGROUND-COLOR 4 BACKGROUND-COLOR 7."});
  EXPECT_EQ(text,
            "scr__S_v_3.setSize (17);\n"
            "scr__S_v_3.addSubScreen (&scr__S_OUT_v_4);\n"
            "scr__S_OUT_v_4.setSize (5);\n"
            "scr__S_OUT_v_4.setBell ();\n"
            "scr__S_OUT_v_4.setHighlight ();\n"
            "scr__S_OUT_v_4.setPicProg (CobolScreen::ioOut, \"\\205\\017\", CobolScreen::ftX, 0x0);\n"
            "scr__S_v_3.addSubScreen (&scr__S_IN_v_5);\n"
            "scr__S_IN_v_5.setSize (2);\n"
            "scr__S_IN_v_5.setPrompt ('.');\n"
            "scr__S_IN_v_5.setAlteredSize (3);\n"
            "scr__S_IN_v_5.setFull ();\n"
            "scr__S_IN_v_5.setAutoSkip ();\n"
            "scr__S_IN_v_5.setSecure ();\n"
            "scr__S_IN_v_5.setRequired ();\n"
            "scr__S_IN_v_5.setPicProg (CobolScreen::ioIn, \"\\202\\r\", CobolScreen::ftZ, 0x2000000);\n"
            "scr__S_v_3.addSubScreen (&scr__S_BOTH_v_6);\n"
            "scr__S_BOTH_v_6.setSize (5);\n"
            "scr__S_BOTH_v_6.setOccurs (2);\n"
            "scr__S_BOTH_v_6.setForegroundColor (4);\n"
            "scr__S_BOTH_v_6.setBackgroundColor (7);\n"
            "scr__S_BOTH_v_6.setPicProg (CobolScreen::ioInOut, \"\\205\\017\", CobolScreen::ftX, 0x0);\n");
}

TEST_F(ParsedScreenSetUp, BlankScreenAndColoursHeldInItems) {
  EXPECT_PRED2(startsWith, setUp({"01 S BLANK SCREEN FOREGROUND-COLOR W-N.", "   05 LINE 1 COLUMN 1 VALUE 'X'."}),
               "scr__S_v_3.setSize (1);\n"
               "scr__S_v_3.setBlankScreen ();\n"
               "scr__S_v_3.addSubScreen");
}

// With split working storage a screen record is a structure; the screen
// objects of its entries still take the entries' own names.
TEST_F(ParsedScreenSetUp, SplitStorageKeepsTheObjectNames) {
  splitWorkingStorage = true;
  const std::string text =
      setUp({"01 S.", "   05 S-A LINE 1 PIC X(2) TO W-A OCCURS 3.", "   05 S-B LINE 2 VALUE 'XY'."});
  EXPECT_TRUE(contains(headerText, "    CobXchar _S_A_v_4[3][2];\n    CobXchar _S_B_v_5[2];\n  } _S_v_3;\n")) << headerText;
  EXPECT_TRUE(contains(headerText, "  static CobolScreenItem scr__S_A_v_4;\n")) << headerText;
  EXPECT_EQ(compileErrors(headerText), "");
  EXPECT_PRED2(startsWith, text, "scr__S_v_3.setSize (8);\nscr__S_v_3.addSubScreen (&scr__S_A_v_4);\n");
  // The value of an entry inside the group is stored through its member.
  EXPECT_TRUE(contains(text, "scr__S_B_v_5.setSize (2);\n")) << text;
  EXPECT_TRUE(contains(text, "memcpy (_S_v_3._S_B_v_5, \"XY\", 2);\n")) << text;
}

}  // namespace
