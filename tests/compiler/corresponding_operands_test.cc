// The operands of MOVE, ADD and SUBTRACT CORRESPONDING are group items:
// any other operand is an error at its place, and group operands build
// and run.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filestatement_fixture.h"

namespace {

// A program whose one paragraph holds the statement, at line 15, column
// 12, after these items.
std::string program(const std::string& statement) {
  const std::vector<std::string> lines = {
      "IDENTIFICATION DIVISION.",
      "PROGRAM-ID. CORRS.",
      "DATA DIVISION.",
      "WORKING-STORAGE SECTION.",
      "01 A PIC 9(3) VALUE 1.",
      "01 G.",
      "   05 N PIC 9(3) VALUE 2.",
      "   05 T PIC X(2) VALUE \"AB\".",
      "66 R RENAMES N THRU T.",
      "01 H.",
      "   05 N PIC 9(3) VALUE 5.",
      "   05 T PIC X(2) VALUE \"CD\".",
      "PROCEDURE DIVISION.",
      "MAIN-PARAGRAPH.",
      "    " + statement,
      "    DISPLAY A \" \" G \" \" H.",
      "    STOP RUN.",
  };
  std::string text;
  for (const std::string& line : lines) text += "       " + line + "\n";
  return text;
}

struct CorrespondingCase {
  const char* name;
  const char* statement;
  // The errors at their places, as "L(C):message"; none when the program
  // builds and prints output.
  std::vector<std::string> errors;
  std::string output;
};

const CorrespondingCase cases[] = {
    {"AddElementaryToItself", "ADD CORRESPONDING A TO A",
     {"15(30):'A' is not a group item", "15(35):'A' is not a group item"}, ""},
    {"SubtractFromElementary", "SUBTRACT CORR G FROM A", {"15(33):'A' is not a group item"}, ""},
    {"MoveElementaryIntoGroup", "MOVE CORR A TO H", {"15(22):'A' is not a group item"}, ""},
    {"ReferenceModifiedGroup", "MOVE CORRESPONDING G (1:3) TO H", {"15(31):'G' is not a group item"}, ""},
    {"RenamesRange", "ADD CORR R TO H ROUNDED", {"15(21):'R' is not a group item"}, ""},
    // An undefined name has its own message only (where the lookup
    // reports it: at the next word).
    {"UndefinedName", "MOVE CORR G TO NOWHERE", {"15(27):Item 'NOWHERE' is not defined"}, ""},
    {"AddGroups", "ADD CORR G TO H", {}, "001 002AB 007CD\n"},
    {"SubtractGroups", "SUBTRACT CORRESPONDING G FROM H", {}, "001 002AB 003CD\n"},
    {"MoveGroups", "MOVE CORRESPONDING G TO H", {}, "001 002AB 002AB\n"},
};

class CorrespondingOperandTest : public FileStatementTest,
                                 public ::testing::WithParamInterface<CorrespondingCase> {};

TEST_P(CorrespondingOperandTest, IsAGroupOrAnErrorAtIt) {
  const CorrespondingCase& c = GetParam();
  const Translation translation = translate(program(c.statement));
  if (!c.errors.empty()) {
    EXPECT_EQ(translation.status, 1) << translation.messages;
    for (const std::string& error : c.errors) {
      EXPECT_NE(translation.messages.find("prog.cbl: Error at " + error + "\n"), std::string::npos)
          << translation.messages;
    }
    const std::string count = c.errors.size() == 1 ? "1 ERROR" : std::to_string(c.errors.size()) + " ERRORS";
    EXPECT_NE(translation.messages.find("\n" + count + "; NO WARNINGS; \n"), std::string::npos)
        << translation.messages;
    return;
  }
  ASSERT_EQ(translation.status, 0) << translation.messages;
  const RunOutcome run = buildAndRun();
  ASSERT_EQ(run.build, "");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, c.output);
}

INSTANTIATE_TEST_SUITE_P(Corresponding, CorrespondingOperandTest, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<CorrespondingCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
