#ifndef PARSED_PROGRAM_H
#define PARSED_PROGRAM_H

// Program P with a data division the front end parsed, for the tests of
// what the generator makes of parsed data: the storage facts of the
// data division pass meet the layout and the names here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cgen.h"
#include "data_fixture.h"
#include "generic.h"
#include "settings.h"

class ParsedProgramFixture : public DataFixture {
 protected:
  void SetUp() override {
    resetSettings();
    startGeneratorFile();
  }
  void TearDown() override { resetSettings(); }

  // Program P with the data division of the lines (after DATA DIVISION),
  // freed with the fixture.
  Cobol::ProgramDefinition* parsedProgram(const std::vector<std::string>& dataLines) {
    std::vector<std::string> lines{"DATA DIVISION."};
    lines.insert(lines.end(), dataLines.begin(), dataLines.end());
    lines.push_back("PROCEDURE DIVISION.");
    Cobol::DataDivision* division = parsed(
        [](CobolParser& p) {
          DivisionRecovery procedure(&p, "PROCEDURE");
          return p.parseDataDivision();
        },
        lines);
    EXPECT_EQ(output, "");
    auto* unit = new Cobol::ProgramDefinition;
    auto* id = static_cast<Cobol::ProgramId*>(
        unit->setIdDiv(new Cobol::IdentificationDivision)->setId(new Cobol::ProgramId));
    id->addNames(new Cobol::ExternalName)->setName("P");
    unit->setDataDiv(division);
    tree = unit;
    return unit;
  }
};

#endif
