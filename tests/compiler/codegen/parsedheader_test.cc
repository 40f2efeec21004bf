// Headers of programs whose data division the front end parsed: the
// storage facts of the data division pass meet the layout here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cclip_print.h"
#include "cgen.h"
#include "compile_header.h"
#include "parsed_program.h"

namespace {

// Turns COBOL source lines into a parsed data division, prints the class declaration of program P
// from it, and checks the offsets and access types the text gives. header() has the parser and the
// data division pass supply levels, sizes and usages, so a wrong storage fact shows up as a wrong
// macro. The text then goes through compileErrors(). The generator keeps its settings and name
// numbering in globals, so a test that prints a second header calls startGeneratorFile() first.
class ParsedHeaderTest : public ParsedProgramFixture {
 protected:
  // The header of program P with the parsed data division.
  std::string header(const std::vector<std::string>& dataLines) {
    return printedAndFreed(h(static_cast<Cobol::CompilationUnit*>(parsedProgram(dataLines))));
  }
};

TEST_F(ParsedHeaderTest, WorkingStorageItems) {
  const std::string text = header({"WORKING-STORAGE SECTION.", "01 R.", "   05 A PIC X(3).",
                                   "   05 B PIC S9(5)V99.", "   05 C PIC 9(4) COMP.",
                                   "01 S PIC X(5).", "77 N PIC 9(3)."});
  // R takes 3 + 7 + 2 = 12 bytes. Level 01 and 77 items start on multiples of 8, so S lies at 16
  // and N at 24. N ends at 27, which rounds up to 32.
  EXPECT_TRUE(contains(text, "  alignas (8) static char ws_[32];\n")) << text;
  EXPECT_TRUE(contains(text, "#define _B_v_3 ((CobZchar *) (ws_ + 3))\n")) << text;
  EXPECT_TRUE(contains(text, "#define _C_v_4 (*((CobUnt16 *) (ws_ + 10)))\n")) << text;
  EXPECT_TRUE(contains(text, "#define _N_v_6 ((CobZchar *) (ws_ + 24))\n")) << text;
  EXPECT_EQ(compileErrors(text), "");
}

TEST_F(ParsedHeaderTest, SynchronizedBinaryLong) {
  const std::string sync = header({"WORKING-STORAGE SECTION.", "01 R SYNC.", "   05 A PIC X.",
                                   "   05 B BINARY-LONG."});
  EXPECT_TRUE(contains(sync, "#define _B_v_3 (*((int *) (ws_ + 4)))\n")) << sync;
  EXPECT_EQ(compileErrors(sync), "");
  startGeneratorFile();
  const std::string plain =
      header({"WORKING-STORAGE SECTION.", "01 R.", "   05 A PIC X.", "   05 B BINARY-LONG."});
  // Without SYNC, B follows A directly at offset 1, so the macro must use the unaligned type.
  EXPECT_TRUE(contains(plain, "#define _B_v_3 (*((CobUnalignedInt *) (ws_ + 1)))\n")) << plain;
  EXPECT_EQ(compileErrors(plain), "");
}

TEST_F(ParsedHeaderTest, TablesValuesAndConditionsCompileInEachScheme) {
  const std::vector<std::string> lines{
      "WORKING-STORAGE SECTION.",
      "01 TABLE-REC.",
      "   05 ROW OCCURS 4 INDEXED BY RX.",
      "      10 NAME PIC X(10) VALUE SPACES.",
      "      10 AMOUNT PIC S9(7)V99 COMP-3.",
      "      10 FLAG PIC X.",
      "         88 FLAG-ON VALUE 'Y'.",
      "   05 COUNTER PIC 9(4) COMP VALUE 0.",
      "01 WORK-AREA REDEFINES TABLE-REC PIC X(20).",
      "01 RATE COMP-2.",
      "LINKAGE SECTION.",
      "01 LK-PARM.",
      "   05 LK-LEN PIC S9(4) COMP.",
      "   05 LK-DATA PIC X(80)."};
  for (int scheme = 0; scheme < 3; ++scheme) {
    // A setting left from the previous pass would mix two schemes.
    resetSettings();
    startGeneratorFile();
    camelCase = scheme == 1;
    splitWorkingStorage = scheme == 2;
    const std::string text = header(lines);
    EXPECT_EQ(compileErrors(text), "") << "scheme " << scheme;
  }
}

}  // namespace
