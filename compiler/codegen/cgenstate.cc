// The generator's process-wide state and its reset per source file, and
// the small text pieces every declaration part uses.

#include "cgen.h"
#include "cgenfunction.h"
#include "cgenscreen.h"
#include "heldvalues.h"

unsigned int dataSequence = 0;
std::set<std::string> dataNames;
std::set<std::string> codeNames;
int programCount = 0;
int unimplementedCount = 0;
int generatorErrorCount = 0;
std::map<std::string, std::string> linkageSignatures;

void startGeneratorFile() {
  dataSequence = 0;
  dataNames.clear();
  codeNames.clear();
  programCount = 0;
  unimplementedCount = 0;
  generatorErrorCount = 0;
  linkageSignatures.clear();
  tmpSequence = 0;
  heldSequence = 0;
  screenSequence = 0;
}

CStatement* statementOf(const Text& text) {
  auto* statement = new CStatement;
  statement->add(text);
  return statement;
}

CPrepro* defineLine(const Text& text) {
  Text directive("define ");
  directive.add(text);
  return new CPrepro(directive.getData());
}
