// The declaration text of a program: the class with its storage, item
// macros, files and members, the C-linkage prototypes around it; and
// that g++ accepts what is printed.

#include "codegen_fixture.h"

namespace {

using ProgramClassTest = CodegenTest;

TEST_F(ProgramClassTest, Smoke) {
  auto* unit = program("HELLO");
  workingStorage(unit, {{1, "R"},
                        {5, "A", Kind::alphanumeric, 3},
                        {5, "B", Kind::signedNumeric, 7},
                        {5, "C", Kind::comp, 2},
                        {1, "S", Kind::alphanumeric, 5},
                        {77, "N", Kind::numeric, 3}});
  procedureDivision(unit);
  const std::string text = header(unit);
  std::cout << text << "\n" << stderrText;
  EXPECT_EQ(compileErrors(text), "");
}

}  // namespace
