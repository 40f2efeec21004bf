// The outer structure of a source file: a compilation group is a run of
// compilation units, each a program prototype or a program definition;
// a program definition holds its four divisions, then any nested
// programs and an optional END PROGRAM header.
//
// Each program owns a lexical level of the symbol table while it is
// read, so that its names are visible to its nested programs only as
// names of an outer level. Data names written before their declaration
// are bound when the program is complete.
//
// The lexical settings (decimal point, currency sign, default SIGN,
// CURSOR and CRT STATUS...) start afresh with each top-level program; a
// nested program starts from its parent's and gives them back at its end.

#include <cstring>
#include <optional>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "entryrules.h"
#include "generic.h"
#include "operands.h"

using namespace operands;

namespace {

// The divisions before the procedure division, with the recovery points
// of the divisions still to come: a missing element inside one division
// is looked for no further than the next division header.
template <class Unit>
void leadingDivisions(CobolParser& parser, Unit* unit, Cobol::ProgramId* id) {
  std::optional<DivisionRecovery> procedureGuard(std::in_place, &parser, "PROCEDURE");
  // A division whose header is missing resumes at its body.
  std::optional<DivisionBodyRecovery> dataBodyGuard(std::in_place, &parser, "DATA");
  std::optional<DivisionRecovery> dataGuard(std::in_place, &parser, "DATA");
  std::optional<DivisionBodyRecovery> environmentBodyGuard(std::in_place, &parser, "ENVIRONMENT");
  std::optional<DivisionRecovery> environmentGuard(std::in_place, &parser, "ENVIRONMENT");
  Cobol::IdentificationDivision* identification = parser.parseIdentificationDivision();
  unit->setIdDiv(identification);
  identification->setId(id);
  environmentGuard.reset();
  environmentBodyGuard.reset();
  unit->setEnvDiv(parser.parseEnvironmentDivision());
  dataGuard.reset();
  dataBodyGuard.reset();
  unit->setDataDiv(parser.parseDataDivision());
}

// An IDENTIFICATION DIVISION header after its first word, and the
// comment paragraphs that may come before PROGRAM-ID; false when DIVISION
// or the period cannot be found before something else than PROGRAM-ID.
// A header whose DIVISION is misspelt or whose period is missing still
// heads the program that its PROGRAM-ID starts: the mistake is reported
// once, and the program is read.
bool restOfIdentificationHeader(CobolParser& parser) {
  ReservedRecovery programId(&parser, "PROGRAM-ID");
  const bool complete = parser.requiredReserved("DIVISION") != nullptr && parser.requiredDot() != nullptr;
  if (!complete && !parser.reservedFollows({"PROGRAM-ID"})) return false;
  parser.commentParagraphsBeforeProgramId();
  return true;
}

// A header whose first word is misspelt, before a nested program's
// PROGRAM-ID: a word that is not reserved, DIVISION and the PROGRAM-ID
// paragraph. It is reported as a top-level one is, and its word is read
// as IDENTIFICATION.
bool misspeltIdentificationWord(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  bool header = parser.dataName() != nullptr && parser.optionalReserved("DIVISION") != nullptr;
  if (header) {
    parser.dot();
    header = parser.reservedFollows({"PROGRAM-ID"});
  }
  parser.setParserState(start);
  if (!header) return false;
  parser.expected("program definition");
  parser.dataName();
  return true;
}

// ancestor is one of node's ancestors.
bool isBelow(const SyntaxNode* node, const SyntaxNode* ancestor) {
  for (node = node->getParent(); node != nullptr; node = node->getParent()) {
    if (node == ancestor) return true;
  }
  return false;
}

// The next node after node's subtree in pre-order, without leaving root.
SyntaxNode* afterSubtree(SyntaxNode* node, const SyntaxNode* root) {
  for (; node != nullptr && node != root; node = node->getParent()) {
    if (node->getNext() != nullptr) return node->getNext();
  }
  return nullptr;
}

// The procedure division, or an empty one where the program has none:
// such a program does nothing when it runs, and is built and called like
// any other.
Cobol::ProcedureDivision* procedureDivisionOrNone(CobolParser& parser) {
  if (Cobol::ProcedureDivision* division = parser.parseProcedureDivision()) return division;
  const ParserState here = parser.getParserState();
  auto* division = new Cobol::ProcedureDivision;
  parser.resolveProcedureDivision(division);
  return stamped(parser, division, here);
}

}  // namespace

bool CobolParser::reservedFollows(std::initializer_list<const char*> words) {
  const ParserState start = getParserState();
  const char* word = reservedWord();
  setParserState(start);
  if (word == nullptr) return false;
  for (const char* wanted : words) {
    if (std::strcmp(word, wanted) == 0) return true;
  }
  return false;
}

namespace {

// The first words of the data division's section headers.
const std::initializer_list<const char*> dataSectionWords = {
    "FILE", "WORKING-STORAGE", "LOCAL-STORAGE", "LINKAGE", "COMMUNICATION", "SCREEN", "REPORT"};

bool isDataSectionWord(const char* word) {
  for (const char* section : dataSectionWords) {
    if (std::strcmp(word, section) == 0) return true;
  }
  return false;
}

}  // namespace

bool CobolParser::divisionBodyFollows(const char* division) {
  if (std::strcmp(division, "ENVIRONMENT") == 0 || std::strcmp(division, "DATA") == 0) {
    const bool environment = division[0] == 'E';
    const bool section = environment ? reservedFollows({"CONFIGURATION", "INPUT-OUTPUT"})
                                     : reservedFollows(dataSectionWords);
    if (!section) return false;
    const ParserState start = getParserState();
    reservedWord();
    const bool header = optionalReserved("SECTION") != nullptr;
    setParserState(start);
    return header;
  }
  // The procedure division starts after the period of the entry or
  // paragraph before it. EXEC stands in the data division too.
  if (previousIsDot() == nullptr) return false;
  const ParserState start = getParserState();
  bool body = false;
  if (optionalReserved("DECLARATIVES") != nullptr) {
    body = true;
  } else if (const char* word = verb()) {
    body = std::strcmp(word, "EXEC") != 0;
  } else if (getColumnNumber() <= 11) {
    // A data division section whose word the dialect does not reserve
    // (LOCAL-STORAGE) is no procedure section.
    const char* name = dataName();
    if (name == nullptr) name = unsignedIntegerLiteral();
    body = name != nullptr && !isDataSectionWord(name) &&
           (dot() != nullptr || optionalReserved("SECTION") != nullptr);
  }
  setParserState(start);
  return body;
}

void CobolParser::missingHeader(const char* header) { printError("%s header missing", header); }

Cobol::CompilationGroup* CobolParser::parseCompilationGroup() {
  const ParserState start = getParserState();
  auto* group = new Cobol::CompilationGroup;
  // Separators and directives (a COPY, say) before the first token.
  whiteSpace();
  bool reported = false;
  for (;;) {
    if (skipLateEndProgram()) continue;
    if (Cobol::CompilationUnit* unit = parseCompilationUnit()) {
      group->addUnits(unit);
      reported = false;
      continue;
    }
    if (*lastToken() == 0) break;
    if (!reported) {
      expected("program definition");
      reported = true;
    }
    if (recover() == nullptr) break;
  }
  return stamped(*this, group, start);
}

const char* CobolParser::identificationWord() {
  if (const char* word = optionalReserved("IDENTIFICATION")) return word;
  const ParserState start = getParserState();
  if (const char* word = optionalId("ID")) {
    const ParserState afterWord = getParserState();
    if (optionalReserved("DIVISION") != nullptr) {
      setParserState(afterWord);
      return word;
    }
  }
  setParserState(start);
  return nullptr;
}

Cobol::CompilationUnit* CobolParser::parseCompilationUnit() {
  bool header = false;
  if (identificationWord() != nullptr) {
    if (!restOfIdentificationHeader(*this)) return nullptr;
    header = true;
  }
  if (Cobol::ProgramProtoType* prototype = parseProgramProtoType()) return prototype;
  Cobol::ProgramDefinition* program = parseProgramDefinition();
  if (program == nullptr && header) expected("compilation unit");
  return program;
}

Cobol::ProgramId* CobolParser::programIdHere() {
  Cobol::ProgramId* id = nullptr;
  if (pendingProgramId != nullptr && getParserState().position == pendingStart.position) {
    id = pendingProgramId;
    pendingProgramId = nullptr;
    setParserState(pendingEnd);
    return id;
  }
  TreeNode::deleteTree(pendingProgramId);
  pendingProgramId = nullptr;
  return parseProgramId();
}

Cobol::ProgramProtoType* CobolParser::parseProgramProtoType() {
  const ParserState start = getParserState();
  Cobol::ProgramId* id = programIdHere();
  if (id == nullptr) return nullptr;
  if (!id->prototype) {
    // Read again, from here, as the program definition's PROGRAM-ID.
    pendingProgramId = id;
    pendingStart = start;
    pendingEnd = getParserState();
    setParserState(start);
    return nullptr;
  }
  auto* prototype = new Cobol::ProgramProtoType;
  leadingDivisions(*this, prototype, id);
  prototype->setProcDiv(parseProcedureDivision());
  placeSortReturnRegister(prototype);
  if (programDepth == 0) placeTallyRegister(prototype);
  return stamped(*this, prototype, start);
}

Cobol::ProgramDefinition* CobolParser::parseProgramDefinition() {
  const ParserState start = getParserState();
  clearSqlWhenever();
  Cobol::ProgramId* id = programIdHere();
  if (id == nullptr) return nullptr;
  if (id->prototype) return giveBack(*this, start, id);

  const LexicalSettings enclosingSettings = lexicalSettings();
  if (programDepth == 0) {
    resetLexicalSettings();
    programsEndedEarly.clear();
    reservedWordsAsNames.clear();
    refusedNames.clear();
  }
  enterLexLevel();
  ++programDepth;
  openPrograms.push_back(id);
  // END stays a recovery point for the whole program, nested ones
  // included: END PROGRAM and END DECLARATIVES.
  ProgramEndRecovery endGuard(this);
  auto* program = new Cobol::ProgramDefinition;
  // A nested program's header may follow any division of its container,
  // the PROGRAM-ID paragraph included: every division after it is
  // optional.
  DivisionRecovery identificationGuard(this, "IDENTIFICATION");
  leadingDivisions(*this, program, id);
  // Where a nested program without its header can start.
  ReservedRecovery programIdGuard(this, "PROGRAM-ID");
  program->setProcDiv(procedureDivisionOrNone(*this));
  placeSortReturnRegister(program);

  bool headerWithoutProgram = false;
  for (;;) {
    headerWithoutProgram = false;
    while (skipLateEndProgram()) {
    }
    if (identificationWord() != nullptr || misspeltIdentificationWord(*this)) {
      headerWithoutProgram = true;
      if (!restOfIdentificationHeader(*this)) {
        // The program is dropped. Nothing may point into it afterwards:
        // the lexical settings may hold its CURSOR, CRT STATUS and SIGN
        // nodes, and its symbols are in its level.
        setLexicalSettings(enclosingSettings);
        clearSqlWhenever();
        leaveLexLevel();
        --programDepth;
        openPrograms.pop_back();
        if (programDepth == 0) placeTallyRegister(nullptr);
        TreeNode::deleteTree(program);
        return nullptr;
      }
    }
    Cobol::ProgramDefinition* nested = parseProgramDefinition();
    if (nested == nullptr) break;
    program->addPrograms(nested);
  }
  if (headerWithoutProgram) expected("program definition");

  endProgramHeader(programDepth > 1 || !program->programs.empty(), start);
  resolveReferences(program);
  linkSqlItems(program);
  leaveLexLevel();
  --programDepth;
  openPrograms.pop_back();
  if (programDepth == 0) placeTallyRegister(program);
  if (programDepth > 0) setLexicalSettings(enclosingSettings);
  return stamped(*this, program, start);
}

void CobolParser::linkSqlItems(Cobol::CompilationUnit* unit) {
  struct SqlItem {
    const char* name;
    Cobol::DataDescription* Cobol::CompilationUnit::*link;
  };
  static const SqlItem items[] = {{"SQLCA", &Cobol::CompilationUnit::sqlca},
                                  {"SQLCODE", &Cobol::CompilationUnit::sqlcode},
                                  {"SQLSTATE", &Cobol::CompilationUnit::sqlstate}};
  for (const SqlItem& item : items) {
    const int length = static_cast<int>(std::strlen(item.name));
    for (Symbol* entry = findSymbol(item.name, length); entry != nullptr;
         entry = findSymbol(item.name, length, entry)) {
      Cobol::CobolNode* declaration = declarationOf(*this, entry);
      if (declaration != nullptr && declaration->isKindOf(Cobol::DataDescription::classNumber)) {
        unit->*item.link = static_cast<Cobol::DataDescription*>(declaration);
        break;
      }
    }
  }
}

void CobolParser::resolveReferences(Cobol::ProgramDefinition* program) {
  SyntaxNode* node = program->getNextDeepLimited(program);
  while (node != nullptr) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Cobol::ProgramDefinition::classNumber)) {
      // A nested program bound its own references at its end.
      node = afterSubtree(node, program);
      continue;
    }
    if (cobol->isKindOf(Cobol::ForwardDataIdentifier::classNumber)) {
      resolveReference(static_cast<Cobol::ForwardDataIdentifier*>(cobol));
      const auto* owner = static_cast<const Cobol::CobolNode*>(node->getParent());
      if (owner != nullptr && owner->isKindOf(Cobol::Select::classNumber) &&
          static_cast<const Cobol::Select*>(owner)->relativeKey == cobol) {
        checkRelativeKey(static_cast<const Cobol::Select*>(owner));
      } else if (owner != nullptr && owner->isKindOf(Cobol::Select::classNumber) &&
                 static_cast<const Cobol::Select*>(owner)->status == cobol) {
        checkFileStatusItem(*this, static_cast<const Cobol::Select*>(owner));
      } else if (owner != nullptr && owner->isKindOf(Cobol::Occurs::classNumber) &&
                 static_cast<const Cobol::Occurs*>(owner)->depending == cobol) {
        checkDependingObject(*this, static_cast<const Cobol::Occurs*>(owner));
      }
    } else if (cobol->isKindOf(Cobol::Select::classNumber)) {
      auto* select = static_cast<Cobol::Select*>(cobol);
      // Without a name the SELECT entry has been reported already.
      if (select->fileDescription == nullptr && select->fileName != nullptr) {
        printErrorAt(stateAt(select), "Missing file description for '%s'", static_cast<const char*>(select->fileName));
      }
    }
    node = node->getNextDeepLimited(program);
  }
}

void CobolParser::resolveReference(Cobol::ForwardDataIdentifier* identifier) {
  if (identifier->ref != nullptr) return;
  const SyntaxNode* ancestor = nullptr;
  if (identifier->qualifier != nullptr) {
    resolveReference(identifier->qualifier);
    ancestor = identifier->qualifier->ref;
  }
  const char* name = identifier->name != nullptr ? identifier->name : "";
  const int length = static_cast<int>(std::strlen(name));
  const int ownLevel = getLexLevelNumber();
  for (Symbol* entry = findSymbol(name, length); entry != nullptr;
       entry = findSymbol(name, length, entry)) {
    Cobol::CobolNode* declaration = declarationOf(*this, entry);
    if (declaration == nullptr || !declaration->isKindOf(Cobol::DataDescription::classNumber)) {
      continue;
    }
    // A containing program's item is visible only when GLOBAL.
    if (entry->getLexLevelNumber() != ownLevel &&
        !static_cast<Cobol::DataDescription*>(declaration)->global) {
      continue;
    }
    if (ancestor != nullptr && !isBelow(declaration, ancestor)) continue;
    if (identifier->ref == nullptr) {
      identifier->ref = declaration;
    } else {
      printErrorAt(stateAt(identifier), "Data record (%s) not uniquely defined", name);
    }
  }
  if (identifier->ref == nullptr) printErrorAt(stateAt(identifier), "Data record (%s) is not defined", name);
}

void CobolParser::checkAllSourceProcessed() {
  if (getChar() >= 0) printError("Not all source was processed");
}

void CobolParser::clearSqlWhenever() {
  for (Cobol::CodeIdentifier** target : {&sqlWheneverError, &sqlWheneverWarning,
                                         &sqlWheneverNotFound}) {
    TreeNode::deleteTree(*target);
    *target = nullptr;
  }
}
