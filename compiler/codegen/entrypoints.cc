// How a generated program is entered: the main function, the C-linkage
// entry function and ENTRY wrappers of a subprogram, its cancel function
// and the constructor that registers it by name.
#include <vector>

#include "cgen.h"
#include "cgencall.h"
#include "cgenprocedure.h"
#include "nestedprograms.h"
#include "settings.h"

namespace {

Clip* blankLineBefore(Clip* clip) {
  clip->newlinesBefore = 2;
  return clip;
}

// The storage of an item received BY VALUE: the parameter itself when
// it is long enough, else a local copy of the item's size that starts
// with the parameter's bytes, so that the program never reads or writes
// past the value it was given.
Text valueStorage(FunctionText& function, const Text& parameter, Cobol::CobolNode* item) {
  Cobol::DataInfo* info = item->isKindOf(Cobol::DataLevel::classNumber)
                              ? static_cast<Cobol::DataLevel*>(item)->getDataInfo()
                              : nullptr;
  Text address("&");
  address.add(parameter);
  if (info == nullptr || valueParameterHoldsItem(info)) return address;
  Text copy("_value");
  copy.add(parameter);
  Text text("alignas (8) char ");
  text.add(copy);
  text.add('[');
  text.add(static_cast<int>(info->size));
  text.add("] = {}");
  function.body->add(statementOf(text));
  text = "memcpy (";
  text.add(copy);
  text.add(", ");
  text.add(address);
  text.add(", sizeof ");
  text.add(parameter);
  text.add(')');
  function.body->add(statementOf(text));
  return copy;
}

// "<object>.<member> = <member>" for every USING item, then the call of
// procedure with the ENTRY number (0 for the program's own entry).
void passParameters(FunctionText& function, const Text& object,
                    const std::vector<Cobol::FormalParameter*>& groups) {
  for (Cobol::FormalParameter* group : groups) {
    for (Cobol::DataIdentifier* id : group->getId()) {
      auto* ref = static_cast<Cobol::CobolNode*>(id->getRef());
      if (ref == nullptr || !ref->isKindOf(Cobol::DataDescription::classNumber)) continue;
      const char* name = static_cast<Cobol::DataDescription*>(ref)->getName();
      if (name == nullptr) continue;
      Text member(recordPointerName(name));
      // An item passed BY VALUE lives in the entry function for the call.
      const Text storage = group->getByValue() ? valueStorage(function, member, ref) : member;
      Text text(object);
      text.add('.');
      text.add(member);
      text.add(" = ");
      text.add(storage);
      function.body->add(statementOf(text));
    }
  }
}

void callProcedure(FunctionText& function, const Text& object, Cobol::ProcedureDivision* division,
                   unsigned entryNumber) {
  Text text(object);
  text.add(".procedure (");
  if (hasEntryStatement(division)) text.add(static_cast<int>(entryNumber));
  text.add(')');
  function.body->add(statementOf(text));
}

// The RETURNING item of a subprogram: a LINKAGE record whose storage is
// a local variable of the entry function, returned when the procedure
// ends. Gives the variable's name, empty without RETURNING.
Text returnedItem(FunctionText& function, const Text& object, Cobol::DataIdentifier* returning) {
  if (returning == nullptr) return Text();
  auto* ref = static_cast<Cobol::CobolNode*>(returning->getRef());
  auto* record = ref != nullptr && ref->getClassNumber() == Cobol::DataRecord::classNumber
                     ? static_cast<Cobol::DataRecord*>(ref)
                     : nullptr;
  if (record == nullptr || record->getName() == nullptr || record->getDataInfo() == nullptr ||
      record->getParent(Cobol::LinkageSection::classNumber) == nullptr) {
    function.body->add(unimplemented(returning, "Clip* genSubProgram(Cobol::ProgramDefinition*)"));
    return Text();
  }
  const Text variable(recordPointerName(record->getName()));
  CName* type = cReturnDataType(record->getDataInfo());
  // Zero until the program stores a value: never an undefined result.
  Text text(type->text);
  TreeNode::deleteTree(type);
  text.add(' ');
  text.add(variable);
  text.add(" {}");
  function.body->add(statementOf(text));
  text = object;
  text.add('.');
  text.add(variable);
  text.add(" = &");
  text.add(variable);
  function.body->add(statementOf(text));
  return variable;
}

// An INITIAL program is in its initial state on every call: the entry
// resets it as CANCEL does. A recursive program is fresh anyway.
void resetInitialProgram(FunctionText& function, const Text& object, Cobol::ProgramDefinition* program) {
  Cobol::IdentificationDivision* idDiv = program->getIdDiv();
  Cobol::CompilationUnitId* id = idDiv != nullptr ? idDiv->getId() : nullptr;
  if (id == nullptr || !id->isKindOf(Cobol::ProgramId::classNumber) ||
      !static_cast<Cobol::ProgramId*>(id)->getInitial() || isRecursiveProgram(program)) {
    return;
  }
  Text text(object);
  text.add(".cancel ()");
  function.body->add(statementOf(text));
}

// The program's one object. Like "_Cancel", the suffix holds an
// upper-case letter, which no program key does (programnames.h): the
// object of program K never takes the name of the entry of K-PROGRAM.
Text objectName(Cobol::ProgramDefinition* program) {
  Text object(programEntrySymbol(program));
  object.add("_Program");
  return object;
}

Text className(const Text& name) {
  Text text("C_");
  text.add(name);
  return text;
}

// A main program is run, not called: no caller passes it USING items
// or takes its RETURNING item, which would have no storage. Reported
// once, at the first such item.
void checkRunNotCalled(Cobol::ProcedureDivision* division) {
  if (division == nullptr) return;
  const char* format = "The main program cannot take the USING item %s: no program calls it";
  Cobol::DataIdentifier* item = nullptr;
  for (Cobol::FormalParameter* group : division->getUsingParms()) {
    if (item == nullptr && !group->getId().empty()) item = group->getId(0);
  }
  if (item == nullptr && division->getReturning() != nullptr) {
    format = "The main program cannot return the RETURNING item %s: no program calls it";
    item = division->getReturning();
  }
  if (item == nullptr) return;
  Text message;
  message.fset(format, item->getName() != nullptr ? item->getName() : "");
  generatorError(item, message.getData());
}

}  // namespace

CDummyBody* genMainProgram(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  Text name;
  if (!getProgramName(program, name)) return result;
  checkRunNotCalled(program->getProcDiv());
  FunctionText function = newFunction(Text("int main (int argc, char *argv[])"));
  function.body->add(statementOf(Text("CobolProgram::setUp (argc, argv)")));
  Text object(className(name));
  object.add(" _program");
  function.body->add(statementOf(object));
  callProcedure(function, Text("_program"), program->getProcDiv(), 0);
  function.body->add(statementOf(Text("return returnCode")));
  result->add(blankLineBefore(function.clip));
  return result;
}

CDummyBody* genSubProgram(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  Text name;
  if (!getProgramName(program, name)) return result;
  Cobol::ProcedureDivision* division = program->getProcDiv();
  const bool recursive = isRecursiveProgram(program);
  Text object(objectName(program));
  Text declaration(className(name));
  declaration.add(' ');
  declaration.add(object);
  if (!recursive) {
    Text text("static ");
    text.add(declaration);
    result->add(blankLineBefore(statementOf(text)));
  }
  auto* head = new Clip;
  head->add("extern \"C\" ");
  head->add(genWrapperFunctionHeader(programEntrySymbol(program), division));
  FunctionText function = newFunction(head);
  if (recursive) function.body->add(statementOf(declaration));
  resetInitialProgram(function, object, program);
  const Text returned = returnedItem(function, object, division->getReturning());
  passParameters(function, object, division->getUsingParms());
  callProcedure(function, object, division, 0);
  if (returned.size() > 0) {
    Text text("return ");
    text.add(returned);
    function.body->add(statementOf(text));
  }
  result->add(blankLineBefore(function.clip));
  return result;
}

CDummyBody* genSubProgram(Cobol::ProgramDefinition* program, Cobol::EntryStatement* entry) {
  auto* result = new CDummyBody;
  Text name;
  if (!getProgramName(program, name)) return result;
  Text object(objectName(program));
  Text head("extern \"C\" void ");
  head.add(programLinkageName(entry->getName()));
  head.add(" (");
  head.add(entryParameterList(entry->getUsingParms()));
  head.add(')');
  FunctionText function = newFunction(head);
  if (isRecursiveProgram(program)) {
    Text declaration(className(name));
    declaration.add(' ');
    declaration.add(object);
    function.body->add(statementOf(declaration));
  }
  resetInitialProgram(function, object, program);
  passParameters(function, object, entry->getUsingParms());
  callProcedure(function, object, program->getProcDiv(), entry->getSequence());
  result->add(blankLineBefore(function.clip));
  return result;
}

CDummyBody* genCancel(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  Text name;
  if (wantRecursive || isRecursiveProgram(program) || !getProgramName(program, name)) return result;
  Text head("extern \"C\" void ");
  head.add(programEntrySymbol(program));
  head.add("_Cancel ()");
  FunctionText function = newFunction(head);
  Text text(objectName(program));
  text.add(".cancel ()");
  function.body->add(statementOf(text));
  result->add(blankLineBefore(function.clip));
  return result;
}

CDummyBody* genProgramConstructor(Cobol::ProgramDefinition* program, bool subprogram) {
  auto* result = new CDummyBody;
  Text name;
  if (!getProgramName(program, name)) return result;
  // A program that contains others keeps its one object where they find
  // it; a nested program is known by name only to the programs that may
  // call it, through their tables.
  const bool keepsObject = hasNestedPrograms(program) && !isRecursiveProgram(program);
  if (keepsObject) {
    Text pointer(className(name));
    pointer.add(" *");
    pointer.add(className(name));
    pointer.add("::_this");
    result->add(blankLineBefore(statementOf(pointer)));
  }
  Text text(className(name));
  text.add("::");
  text.add(className(name));
  text.add(" () : CobolProgram (");
  if (!isRecursiveProgram(program) && containingProgram(program) == nullptr) {
    text.add('"');
    text.add(name);
    text.add("\", ");
    if (subprogram) {
      text.add("(CobolProgram::Function) ");
      text.add(programEntrySymbol(program));
    } else {
      text.add('0');
    }
  }
  text.add(keepsObject ? ") { _this = this; }" : ") {}");
  result->add(blankLineBefore(new TextClip(text)));
  return result;
}

CDummyBody* genCancelContained(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  for (Cobol::ProgramDefinition* nested : program->getPrograms()) {
    // A recursive program starts afresh on every call anyway.
    if (nested->getProcDiv() == nullptr || isRecursiveProgram(nested)) continue;
    Text function(programEntrySymbol(nested));
    function.add("_Cancel");
    result->add(new CCallStatement(function.getData()));
  }
  return result;
}

CDummyBody* genCallableTable(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  const Text name = callableTableName(program);
  if (name.size() == 0) return result;
  std::vector<Text> entries;
  for (Cobol::ProgramDefinition* callable : callablePrograms(program)) {
    const Text symbol = programEntrySymbol(callable);
    Text entry("{\"");
    entry.add(programCallKey(callable));
    entry.add("\", (CobolProgram::Function) ");
    entry.add(symbol);
    entry.add(", ");
    if (isRecursiveProgram(callable)) {
      entry.add('0');
    } else {
      entry.add(symbol);
      entry.add("_Cancel");
    }
    entry.add("},");
    entries.push_back(entry);
  }
  entries.push_back(Text("{0, 0, 0}"));
  auto* table = new CStatement;
  table->add("static const CobolProgram::CallableProgram ");
  table->add(name);
  table->add("[] =");
  auto* body = table->add(new CBody);
  body->newlinesAfter = 0;
  for (const Text& entry : entries) body->add(entry)->newlinesBefore = 1;
  result->add(blankLineBefore(table));
  return result;
}
