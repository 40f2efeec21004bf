// Programs contained in other programs: which program holds a node,
// which nested programs a program may call, the names of their classes
// and entry functions, and how the code of one program names the
// members of a program that contains it.
#include "nestedprograms.h"

#include "cgen.h"
#include "cgenprocedure.h"
#include "programnames.h"
#include "settings.h"

// Answers questions about program nesting by walking the syntax tree afresh on each call, and
// builds from the answers the C++ names used by generated code. Parent links give the containing
// programs, and from these follow the programs a CALL may reach and the class qualifiers. A
// literal program name is resolved by comparing keys, nested programs first and then the units of
// the compilation group. generatedProgram is the one piece of state kept here: memberQualifier
// compares a node's owner with it, so it must be set before member names are built, and while it
// is null no member is qualified.
Cobol::ProgramDefinition* generatedProgram = nullptr;

// A compilation unit can carry an id of another kind, so the kind is tested before the cast. A
// null program, a missing division and a missing id all end in null, which lets callers pass any
// program unchecked.
Cobol::ProgramId* programIdOf(const Cobol::ProgramDefinition* program) {
  Cobol::IdentificationDivision* idDiv = program != nullptr ? program->getIdDiv() : nullptr;
  Cobol::CompilationUnitId* id = idDiv != nullptr ? idDiv->getId() : nullptr;
  if (id == nullptr || !id->isKindOf(Cobol::ProgramId::classNumber)) return nullptr;
  return static_cast<Cobol::ProgramId*>(id);
}

bool isMainProgram(const Cobol::ProgramDefinition* program) {
  if (!wantMainProgram || program == nullptr || containingProgram(program) != nullptr) return false;
  auto* group = static_cast<Cobol::CompilationGroup*>(program->getParent(Cobol::CompilationGroup::classNumber));
  // The empty test must come before front(), which is undefined on an empty list.
  return group != nullptr && !group->getUnits().empty() && group->getUnits().front() == program;
}

namespace {

// Whether the division names a program to call or cancel by a data item.
bool callsByDataItem(Cobol::ProcedureDivision* division) {
  // The walk starts at the division itself and stays inside it. A null division runs no iteration,
  // so a program without one gives false.
  for (TreeNode* node = division; node != nullptr; node = node->getNextDeepLimited(division)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->getClassNumber() == Cobol::CallStatement::classNumber) {
      Cobol::CobolNode* callee = static_cast<Cobol::CallStatement*>(cobol)->getCallee();
      if (callee != nullptr && callee->isKindOf(Cobol::DataIdentifier::classNumber)) return true;
    } else if (cobol->getClassNumber() == Cobol::CancelStatement::classNumber) {
      for (Cobol::CobolNode* target : static_cast<Cobol::CancelStatement*>(cobol)->getTarget()) {
        if (target != nullptr && target->isKindOf(Cobol::DataIdentifier::classNumber)) return true;
      }
    }
  }
  return false;
}

}  // namespace

Cobol::ProgramDefinition* programOf(const SyntaxNode* node) {
  if (node == nullptr) return nullptr;
  // A program definition counts as its own owner. The parent search below starts above the node
  // and would give the containing program instead.
  if (static_cast<const Cobol::CobolNode*>(node)->getClassNumber() == Cobol::ProgramDefinition::classNumber) {
    return const_cast<Cobol::ProgramDefinition*>(static_cast<const Cobol::ProgramDefinition*>(node));
  }
  return static_cast<Cobol::ProgramDefinition*>(node->getParent(Cobol::ProgramDefinition::classNumber));
}

Cobol::ProgramDefinition* containingProgram(const Cobol::ProgramDefinition* program) {
  return program != nullptr
             ? static_cast<Cobol::ProgramDefinition*>(program->getParent(Cobol::ProgramDefinition::classNumber))
             : nullptr;
}

bool hasNestedPrograms(const Cobol::ProgramDefinition* program) {
  return program != nullptr && !program->getPrograms().empty();
}

bool isCommonProgram(const Cobol::ProgramDefinition* program) {
  Cobol::ProgramId* id = programIdOf(program);
  return id != nullptr && id->getCommon();
}

Cobol::SpecialNames* specialNamesOf(Cobol::ProgramDefinition* program) {
  // Climbs from the innermost program outwards. A configuration section without SPECIAL-NAMES does
  // not stop the climb.
  for (; program != nullptr; program = containingProgram(program)) {
    Cobol::EnvironmentDivision* env = program->getEnvDiv();
    Cobol::ConfigurationSection* config = env != nullptr ? env->getConfiguration() : nullptr;
    if (config != nullptr && config->getSpecialNames() != nullptr) return config->getSpecialNames();
  }
  return nullptr;
}

Text programClassName(Cobol::ProgramDefinition* program) {
  Text name;
  getProgramName(program, name);
  Text text("C_");
  text.add(name);
  return text;
}

Text programEntrySymbol(Cobol::ProgramDefinition* program) {
  // The generated name is the program's key already, followed for a
  // nested program by the names of the programs that contain it; a
  // second spelling would lose what keeps it apart from other names.
  Text name;
  getProgramName(program, name);
  Text symbol(programSymbolPrefix);
  symbol.add(name);
  return symbol;
}

Text programCallKey(Cobol::ProgramDefinition* program) {
  Cobol::ProgramId* id = programIdOf(program);
  if (id == nullptr || id->getNamesCount() == 0) return Text();
  Cobol::ExternalName* name = id->getNames(0);
  // The AS name takes precedence over the declared one. A program without an id or names gets an
  // empty key, which the lookups below never match because they turn away an empty name first.
  const char* text = name->getAs() != nullptr ? name->getAs() : name->getName();
  return Text(programKey(text != nullptr ? text : "").c_str());
}

// The order of the result matters: directly contained programs come first, then COMMON programs
// level by level outwards. calledNestedProgram takes the first match, so the nearest program wins
// when two share a key.
std::vector<Cobol::ProgramDefinition*> callablePrograms(Cobol::ProgramDefinition* caller) {
  std::vector<Cobol::ProgramDefinition*> programs;
  if (caller == nullptr) return programs;
  // Only a program with a procedure division has an entry function.
  for (Cobol::ProgramDefinition* nested : caller->getPrograms()) {
    if (nested->getProcDiv() != nullptr) programs.push_back(nested);
  }
  // With A containing B and a COMMON C, and B containing D, a call from D looks first at the
  // COMMON siblings of D in B, then at those of B in A, and finds C. B is passed over there, being
  // the level itself. The climb ends at a program that nothing contains.
  for (Cobol::ProgramDefinition* level = caller; containingProgram(level) != nullptr;
       level = containingProgram(level)) {
    for (Cobol::ProgramDefinition* sibling : containingProgram(level)->getPrograms()) {
      // A program never calls itself.
      if (sibling != level && isCommonProgram(sibling) && sibling->getProcDiv() != nullptr) {
        programs.push_back(sibling);
      }
    }
  }
  return programs;
}

Cobol::ProgramDefinition* calledNestedProgram(Cobol::CobolNode* statement, const char* name) {
  const Text key(programKey(name != nullptr ? name : "").c_str());
  if (key.size() == 0) return nullptr;
  for (Cobol::ProgramDefinition* program : callablePrograms(programOf(statement))) {
    if (programCallKey(program) == key) return program;
  }
  return nullptr;
}

Cobol::ProgramDefinition* calledProgramOfFile(Cobol::CobolNode* statement, const char* name) {
  // Nested programs are tried first, so one hides a unit of the file with the same key.
  if (Cobol::ProgramDefinition* nested = calledNestedProgram(statement, name)) return nested;
  auto* group = static_cast<Cobol::CompilationGroup*>(
      statement != nullptr ? statement->getParent(Cobol::CompilationGroup::classNumber) : nullptr);
  const Text key(programKey(name != nullptr ? name : "").c_str());
  if (group == nullptr || key.size() == 0) return nullptr;
  for (Cobol::CompilationUnit* unit : group->getUnits()) {
    // A group may hold units that are not programs; they are skipped before the cast.
    if (unit->getClassNumber() != Cobol::ProgramDefinition::classNumber) continue;
    auto* program = static_cast<Cobol::ProgramDefinition*>(unit);
    // The main program has no entry function.
    if (isMainProgram(program)) continue;
    // A unit without a procedure division does not end the search, so a later unit with the same
    // key can still match.
    if (program->getProcDiv() != nullptr && programCallKey(program) == key) return program;
  }
  return nullptr;
}

Text callableTableName(Cobol::ProgramDefinition* caller) {
  // The null test must stay first, since the last condition reads the caller's procedure division.
  // A table is named only when there is something to list and a CALL or CANCEL that picks its
  // program at run time.
  if (caller == nullptr || callablePrograms(caller).empty() || !callsByDataItem(caller->getProcDiv())) {
    return Text();
  }
  // No program key holds an upper-case letter: this is never the entry
  // of another program (K-CALLABLE beside K).
  Text name(programEntrySymbol(caller));
  name.add("_Callable");
  return name;
}

Text memberQualifier(const SyntaxNode* node) {
  Cobol::ProgramDefinition* owner = programOf(node);
  // Empty in three cases: the node lies in no program, no program is being generated, or the owner
  // is the one being generated.
  if (owner == nullptr || generatedProgram == nullptr || owner == generatedProgram) return Text();
  Text qualifier(programClassName(owner));
  qualifier.add("::");
  return qualifier;
}

Clip* memberName(const SyntaxNode* node, const char* name) {
  const Text qualifier = memberQualifier(node);
  if (qualifier.size() == 0) return new CId(name);
  // The member's own name is the identifier it would be unqualified.
  CId member(name);
  Text qualified(qualifier);
  qualified.add(member.text);
  return new CName(qualified.getData());
}

Cobol::DataRecord* recordOf(Cobol::CobolNode* item) {
  Cobol::DataRecord* record = nullptr;
  // The climb goes on to the root and overwrites the result at each record, so the outermost one
  // wins. The item itself counts, and a null item gives null.
  for (SyntaxNode* node = item; node != nullptr; node = node->getParent()) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->getClassNumber() == Cobol::DataRecord::classNumber) record = static_cast<Cobol::DataRecord*>(cobol);
  }
  return record;
}

namespace {

// The declaration a reference names, for the kinds of reference that
// reach storage or a file.
Cobol::CobolNode* referenced(Cobol::CobolNode* node) {
  // Null stands both for a reference without a declaration and for a node of any other kind;
  // checkContainerReferences skips both.
  if (node->isKindOf(Cobol::DataIdentifier::classNumber)) return static_cast<Cobol::DataIdentifier*>(node)->getRef();
  if (node->isKindOf(Cobol::ConditionNameIdentifier::classNumber)) {
    return static_cast<Cobol::ConditionNameIdentifier*>(node)->getRef();
  }
  if (node->isKindOf(Cobol::IndexIdentifier::classNumber)) return static_cast<Cobol::IndexIdentifier*>(node)->getRef();
  if (node->isKindOf(Cobol::FileIdentifier::classNumber)) return static_cast<Cobol::FileIdentifier*>(node)->getRef();
  return nullptr;
}

// The result doubles as the verdict: null means reachable, otherwise it is a message format with
// one place for the name.
const char* unreachable(Cobol::ProgramDefinition* owner) {
  if (isRecursiveProgram(owner)) return "Item or file of a recursive containing program: '%s'";
  return nullptr;
}

}  // namespace

void checkContainerReferences(Cobol::ProgramDefinition* program) {
  // Starts below the program, because the program node itself would be taken for a nested one and
  // skipped. The loop header has no step, so each path through the body must advance node.
  for (SyntaxNode* node = program->getNextDeepLimited(program); node != nullptr;) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->getClassNumber() == Cobol::ProgramDefinition::classNumber) {
      // A nested program is checked when its own code is generated.
      while (node != nullptr && node != program && node->getNext() == nullptr) node = node->getParent();
      node = node == nullptr || node == program ? nullptr : node->getNext();
      continue;
    }
    Cobol::CobolNode* declaration = referenced(cobol);
    Cobol::ProgramDefinition* owner = declaration != nullptr ? programOf(declaration) : nullptr;
    if (owner != nullptr && owner != program) {
      if (const char* format = unreachable(owner)) {
        // File identifiers are cast apart from the rest; the other kinds that referenced accepts
        // are read as DataReference. A kind added there must fit one of these two casts.
        const char* name = cobol->isKindOf(Cobol::FileIdentifier::classNumber)
                               ? static_cast<Cobol::FileIdentifier*>(cobol)->getName()
                               : static_cast<Cobol::DataReference*>(cobol)->getName();
        Text message;
        message.fset(format, name != nullptr ? name : "");
        generatorError(cobol, message.getData());
      }
    }
    node = node->getNextDeepLimited(program);
  }
}

// Depends on the program alone, not on generatedProgram as memberQualifier does, so the program's
// own code and that of its nested programs get the same spelling.
Text storageQualifier(Cobol::ProgramDefinition* program) {
  if (!hasNestedPrograms(program) || isRecursiveProgram(program)) return Text();
  Text qualifier(programClassName(program));
  qualifier.add("::");
  return qualifier;
}

// For a program class C_abc and member x this gives C_abc::x, or plain x when the qualifier is
// empty.
Text storageBase(Cobol::ProgramDefinition* program, const char* member) {
  Text base(storageQualifier(program));
  base.add(member);
  return base;
}

// Qualified in every case, even for a program that contains no others, unlike storageBase.
Text programObjectPointer(Cobol::ProgramDefinition* program) {
  Text pointer(programClassName(program));
  pointer.add("::_this");
  return pointer;
}
