// The END PROGRAM header, which closes a program definition. It names
// the program it ends, and a contained program ends before its
// container: the name of an enclosing program there means that the
// programs between were left without their headers. That is one
// mistake, reported once at the name; the header then ends each of
// those programs and is read as the one of the program it names.

#include <string>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "programnames.h"

namespace {

const char* programName(const Cobol::ProgramId* id) {
  if (id == nullptr || id->getNamesCount() == 0) return nullptr;
  return id->getNames(0)->getName();
}

// Names that differ only in the case of their letters or in their
// leading and trailing blanks name one program, as for CALL.
bool names(const char* written, const Cobol::ProgramId* id) {
  const char* name = programName(id);
  return name != nullptr && programKey(written) == programKey(name);
}

}  // namespace

void CobolParser::endProgramHeader(bool mustEnd, const ParserState& start) {
  const Cobol::ProgramId* id = openPrograms.back();
  const ParserState endAt = getParserState();
  if (!endProgramWords()) {
    // Without its end a program would take in every program after it.
    if (mustEnd) {
      printErrorAt(start, "END PROGRAM is missing: a program that contains or is contained in another ends with it");
    }
    return;
  }
  const ParserState nameAt = getParserState();
  const char* name = programNameWord();
  const char* own = programName(id);
  // A program without a name was reported at its PROGRAM-ID.
  if (name == nullptr || own == nullptr || names(name, id)) {
    if (name == nullptr) expected("program name");
    requiredDot();
    return;
  }
  for (auto enclosing = openPrograms.rbegin() + 1; enclosing != openPrograms.rend(); ++enclosing) {
    if (!names(name, *enclosing)) continue;
    if (nameAt.position != earlyEndReportedAt) {
      printErrorAt(nameAt, "END PROGRAM %s comes before END PROGRAM %s: a contained program ends before its container",
                   name, own);
      earlyEndReportedAt = nameAt.position;
    }
    programsEndedEarly.insert(programKey(own));
    setParserState(endAt);
    return;
  }
  printErrorAt(nameAt, "END PROGRAM %s does not name the program it ends, %s", name, own);
  requiredDot();
}

bool CobolParser::namesAnOpenProgram(const char* word) {
  for (const Cobol::ProgramId* id : openPrograms) {
    if (names(word, id)) return true;
  }
  return false;
}

bool CobolParser::resemblesAnOpenProgram(const char* word) {
  const std::string written = programKey(word);
  for (const Cobol::ProgramId* id : openPrograms) {
    const char* name = programName(id);
    if (name != nullptr && resembles(written.c_str(), programKey(name).c_str())) return true;
  }
  return false;
}

bool CobolParser::skipLateEndProgram() {
  if (programsEndedEarly.empty()) return false;
  const ParserState start = getParserState();
  if (optionalReserved("END") != nullptr && optionalReserved("PROGRAM") != nullptr) {
    if (const char* name = programNameWord()) {
      const auto found = programsEndedEarly.find(programKey(name));
      if (found != programsEndedEarly.end()) {
        programsEndedEarly.erase(found);
        requiredDot();
        return true;
      }
    }
  }
  setParserState(start);
  return false;
}
