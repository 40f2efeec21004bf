// The header side of one program: the C-linkage prototypes of its entry
// functions, the class derived from CobolProgram with its storage, data
// names, files, tables and member functions, and after the class the
// C-linkage declarations of the programs it calls or cancels by name.

#include <cstdio>
#include <cstring>
#include <vector>

#include "alteredgoto.h"
#include "cgen.h"
#include "cgencall.h"
#include "cgenprocedure.h"
#include "nestedprograms.h"
#include "settings.h"

namespace {

// recordPointerName puts this prefix before both the void * member of a record and the parameter
// of an entry function, so the two get the same spelling for the same COBOL name.
const char recordPointerPrefix[] = "_r_";



// The class head and the constructor both pass through here, so whatever spelling a CId gives a
// name, the two agree.
Text idText(const Text& text) {
  CId id(text.getData());
  return Text(id.text);
}

// The nodes of one class in the subtree, in document order.
template <class Node>
std::vector<Node*> nodesOf(SyntaxNode* root) {
  // The walk starts below the root, so the root itself is not in the result. A null root gives an
  // empty list, which lets procedureHeader ask about a division without testing it first. Callers
  // that number nodes rely on the order.
  std::vector<Node*> nodes;
  if (root == nullptr) return nodes;
  for (SyntaxNode* node = root->getNextDeepLimited(root); node != nullptr;
       node = node->getNextDeepLimited(root)) {
    if (static_cast<Cobol::CobolNode*>(node)->isKindOf(Node::classNumber)) {
      nodes.push_back(static_cast<Node*>(node));
    }
  }
  return nodes;
}

// The data item a USING entry names, or null.
Cobol::DataDescription* parameterItem(Cobol::DataIdentifier* id) {
  // A name that resolved to nothing, or to something other than a data description, gives null;
  // each caller then leaves the parameter out.
  auto* ref = id != nullptr ? static_cast<Cobol::CobolNode*>(id->getRef()) : nullptr;
  if (ref == nullptr || !ref->isKindOf(Cobol::DataDescription::classNumber)) return nullptr;
  return static_cast<Cobol::DataDescription*>(ref);
}

// An item passed BY VALUE arrives as a value of its own type, any other
// as an address.
Text parameterType(Cobol::FormalParameter* group, Cobol::DataDescription* item) {
  if (!group->getByValue()) return Text("void *");
  return valueType(item->isKindOf(Cobol::DataLevel::classNumber) ? static_cast<Cobol::DataLevel*>(item)->getDataInfo()
                                                                 : nullptr);
}

// Appends to what the list already holds, so the comma depends on the whole list and not on the
// group. Entries without an item or a name are skipped. parameterTypes and entryValueParameters
// apply the same test, and it must stay the same in all three, or names, types and by-value flags
// would no longer match by position.
void addParameters(Text& list, Cobol::FormalParameter* group) {
  for (Cobol::DataIdentifier* id : group->getId()) {
    Cobol::DataDescription* item = parameterItem(id);
    if (item == nullptr || item->getName() == nullptr) continue;
    if (list.size() > 0) list.add(", ");
    list.add(parameterType(group, item));
    // "void *" already ends in its star, so the name follows it directly; a value type needs the
    // space to stay apart from the name.
    if (group->getByValue()) list.add(' ');
    list.add(recordPointerName(item->getName()));
  }
}

Text parameterList(const std::vector<Cobol::FormalParameter*>& groups) {
  Text list;
  for (Cobol::FormalParameter* group : groups) addParameters(list, group);
  return list;
}

// The parameter types as a CALL's declaration lists them, separated by
// ",".
Text parameterTypes(const std::vector<Cobol::FormalParameter*>& groups) {
  Text types;
  for (Cobol::FormalParameter* group : groups) {
    for (Cobol::DataIdentifier* id : group->getId()) {
      Cobol::DataDescription* item = parameterItem(id);
      if (item == nullptr || item->getName() == nullptr) continue;
      if (types.size() > 0) types.add(',');
      types.add(parameterType(group, item));
    }
  }
  return types;
}

// The C type of the entry function's value, "void" without RETURNING.
Text returnType(Cobol::ProcedureDivision* division) {
  // A RETURNING item that is unresolved, is not a data level or has no data info counts as no
  // RETURNING at all: the function becomes void.
  Cobol::DataIdentifier* returning = division != nullptr ? division->getReturning() : nullptr;
  auto* item = returning != nullptr ? static_cast<Cobol::CobolNode*>(returning->getRef()) : nullptr;
  if (item == nullptr || !item->isKindOf(Cobol::DataLevel::classNumber) ||
      static_cast<Cobol::DataLevel*>(item)->getDataInfo() == nullptr) {
    return Text("void");
  }
  // The CName node belongs to this function, which copies its text and then deletes it.
  CName* type = cReturnDataType(static_cast<Cobol::DataLevel*>(item)->getDataInfo());
  Text text(type->text);
  TreeNode::deleteTree(type);
  return text;
}

// Signatures are compared as plain text, so each caller must join the types in the same way, with
// a comma and no space. Two addresses and no result give "void(void *,void *)".
Text signature(const Text& result, const Text& parameters) {
  Text text(result);
  text.add('(');
  text.add(parameters);
  text.add(')');
  return text;
}

// Records the declaration a symbol gets; false when the file declared
// it differently before, which C++ would reject.
bool agreesWithEarlierDeclaration(const Text& symbol, const Text& declaration) {
  // emplace keeps the first declaration of a symbol. A second one with the same text is accepted,
  // one with another text returns false and leaves the first in place, so each later use is still
  // measured against the first.
  auto inserted = linkageSignatures.emplace(symbol.getData(), declaration.getData());
  return inserted.second || inserted.first->second == declaration.getData();
}

// An ENTRY has no result of its own here: the type is void, as in entryHead, which has to say the
// same.
Text entrySignatureText(Cobol::EntryStatement* entry) {
  return signature(Text("void"), parameterTypes(entry->getUsingParms()));
}

Text entryHead(Cobol::EntryStatement* entry) {
  Text head("void ");
  head.add(programLinkageName(entry->getName()));
  head.add('(');
  head.add(parameterList(entry->getUsingParms()));
  head.add(')');
  return head;
}

// Takes the clip over: its text is copied out before the tree is deleted, so the caller must not
// use the clip again. The first child must be a TextClip that holds the whole text, as
// genWrapperFunctionHeader and procedureHeader build it; further children would be lost.
Text clipText(Clip* clip) {
  Text text(static_cast<TextClip*>(clip->getChild())->text);
  TreeNode::deleteTree(clip);
  return text;
}

// ---------------------------------------------------------------------
// Members

void sameRecordAreas(Cobol::CompilationUnit* program) {
  // Runs before addFiles, which reads what is set here. The first file of a SAME RECORD AREA
  // clause owns the storage and the others refer to it. The area takes the largest record size:
  // with files of 80, 132 and 100 bytes the first gets 132.
  Cobol::EnvironmentDivision* env = program->getEnvDiv();
  Cobol::InputOutputSection* io = env != nullptr ? env->getInputOutput() : nullptr;
  Cobol::IOControl* control = io != nullptr ? io->getIoControl() : nullptr;
  if (control == nullptr) return;
  for (Cobol::SameArea* same : control->getSameArea()) {
    // Other kinds of SAME clause do not make the files share their record storage, so they leave
    // no trace in the class.
    if (same->getKind() == nullptr || std::strcmp(same->getKind(), "RECORD") != 0) continue;
    if (same->getFilesCount() < 2) continue;
    Cobol::Select* first = same->getFiles(0)->getRef();
    if (first == nullptr) continue;
    unsigned size = 0;
    for (Cobol::SelectIdentifier* file : same->getFiles()) {
      Cobol::Select* select = file->getRef();
      if (select == nullptr) continue;
      // The owner must not refer to itself: addFiles would then define its area name as itself and
      // declare no array.
      if (select != first) select->setSameAreaAs(first);
      Cobol::FileDescription* fd = select->getFileDescription();
      if (fd != nullptr && fd->getSize() > size) size = fd->getSize();
    }
    first->setAreaSize(size);
  }
}

// The storage of an EXTERNAL or LINKAGE record: the block its pointer
// member points to, through the program's one object where the programs
// it contains may name the record.
Text recordBase(Cobol::ProgramDefinition* program, const char* cobolName) {
  Text base("(const char *) ");
  // A contained program has its own class and can reach the pointer member only through an object,
  // giving "(const char *) object->_r_..." in place of "(const char *) _r_...". A recursive
  // program has no single object to point to, so its records use the plain member.
  if (hasNestedPrograms(program) && !isRecursiveProgram(program)) {
    base.add(programObjectPointer(program));
    base.add("->");
  }
  base.add(recordPointerName(cobolName));
  return base;
}

// The pointer is an ordinary member even in a program whose storage is static, which is why
// recordBase may have to go through an object.
Clip* pointerMember(const char* cobolName) {
  Text text("void *");
  text.add(recordPointerName(cobolName));
  return statementOf(text);
}

// Declares the common block ws_ and then gives each record the base it lies on: its own pointer if
// EXTERNAL, the pointer of the EXTERNAL record it redefines, a member of its own if hasOwnWs is
// set, and otherwise the common base handed in by h.
void addWorkingStorage(Clip* body, Cobol::ProgramDefinition* program, Cobol::DataDivision* data, const char* prefix,
                       const char* base) {
  Cobol::WorkingStorageSection* ws = data->getWorkingStorage();
  if (ws == nullptr) return;
  // With no bytes to hold, the block is left out, since C++ has no arrays of size zero. Records
  // that live elsewhere are still declared below.
  if (ws->getSize() != 0) {
    // Items are placed at offsets aligned for their types from here.
    Text text("alignas (8) ");
    text.add(prefix);
    text.add("char ws_[");
    text.add(ws->getSize());
    text.add(']');
    body->add(statementOf(text));
  }
  for (Cobol::DataRecord* record : ws->getRecords()) {
    // A redefinition of an EXTERNAL record must use that record's pointer; with the common base it
    // would overlay unrelated bytes of ws_.
    Cobol::DataRecord* redefined = record->getRedefinedRecord();
    if (record->getExternal()) {
      body->add(pointerMember(record->getName()));
      body->add(h(record, recordBase(program, record->getName()).getData()));
    } else if (redefined != nullptr && redefined->getExternal()) {
      body->add(h(record, recordBase(program, redefined->getName()).getData()));
    } else if (record->getDataInfo() != nullptr && record->getDataInfo()->hasOwnWs) {
      // Such a record has no place in ws_, so it is declared as a member with the storage prefix
      // and its condition names are added separately.
      body->add(ownWsH(record, prefix, false));
      body->add(ownConditionNames(record));
    } else {
      body->add(h(record, base));
    }
  }
}

void addScreens(Clip* body, Cobol::DataDivision* data, const char* prefix) {
  Cobol::ScreenSection* screens = data->getScreen();
  if (screens == nullptr || screens->getRecords().empty()) return;
  if (screens->getSize() != 0) {
    Text text("alignas (8) ");
    text.add(prefix);
    text.add("char scr_[");
    text.add(screens->getSize());
    text.add(']');
    body->add(statementOf(text));
  }
  for (Cobol::ScreenDescription* screen : screens->getRecords()) {
    if (screen->getDataInfo() != nullptr && screen->getDataInfo()->hasOwnWs) {
      body->add(ownWsH(screen, prefix));
    } else {
      body->add(h(screen, "scr_"));
    }
    body->add(screenDefH(screen, prefix));
  }
}

// The underscore and the suffix are joined to the file name before makeCName sees it, so the
// conversion works on the complete name. The members and the alias of one file differ in the
// suffix alone.
Text fileMemberName(const char* fileName, const char* suffix) {
  Text name("_");
  name.add(fileName);
  name.add(suffix);
  return makeCName(name, keepCase);
}

void addFiles(Clip* body, Cobol::ProgramDefinition* program, Cobol::DataDivision* data, const char* prefix) {
  Cobol::FileSection* files = data->getFile();
  if (files == nullptr) return;
  for (Cobol::FileDescription* fd : files->getFiles()) {
    // A file description whose SELECT is absent or unresolved gets no members.
    Cobol::Select* select = fd->getSelect() != nullptr ? fd->getSelect()->getRef() : nullptr;
    if (select == nullptr) continue;
    const char* file = select->getFileName();
    if (!fd->getIsSd()) {
      // These descriptions are static even in a recursive program, so its objects share them,
      // while the file object and the record area below follow the prefix and may belong to each
      // object.
      Text text("static CobolSelect ");
      text.add(fileMemberName(file, "_select"));
      body->add(statementOf(text));
      if (select->getOrganization() == 2) {
        Text keys("static IndexedKeys ");
        keys.add(fileMemberName(file, "_keys"));
        body->add(statementOf(keys));
      }
    }
    Text object(prefix);
    // A sort file is held through a pointer, any other file as an object inside the class.
    object.add(fd->getIsSd() ? "SortMergeFile *" : "CobolFile ");
    object.add(fileMemberName(file, ""));
    body->add(statementOf(object));
    // Gives a file outside a SAME RECORD AREA clause its size. For the owner of a shared area the
    // size is already the largest of the group, so this does not change it.
    if (fd->getSize() > select->getAreaSize()) select->setAreaSize(fd->getSize());
    const Text area = fileMemberName(file, "_f");
    // A sharing file gets no array: its area name is defined as the owner's, so the records of
    // both files overlay the same bytes.
    if (Cobol::Select* other = select->getSameAreaAs()) {
      Text text(area);
      text.add(' ');
      text.add(fileMemberName(other->getFileName(), "_f"));
      body->add(defineLine(text));
    } else {
      Text text("alignas (8) ");
      text.add(prefix);
      text.add("char ");
      text.add(area);
      text.add('[');
      text.add(select->getAreaSize());
      text.add(']');
      body->add(statementOf(text));
    }
    const Text base = storageBase(program, area.getData());
    for (Cobol::DataRecord* record : fd->getRecords()) body->add(h(record, base.getData()));
  }
}

void addLinkage(Clip* body, Cobol::ProgramDefinition* program, Cobol::DataDivision* data) {
  Cobol::LinkageSection* linkage = data->getLinkage();
  if (linkage == nullptr) return;
  for (Cobol::DataRecord* record : linkage->getRecords()) {
    // A redefining record needs no pointer of its own: it is seen through the pointer of the
    // record it redefines, which is the one that receives the address.
    if (Cobol::DataRecord* redefined = record->getRedefinedRecord()) {
      body->add(h(record, recordBase(program, redefined->getName()).getData()));
      continue;
    }
    body->add(pointerMember(record->getName()));
    body->add(h(record, recordBase(program, record->getName()).getData()));
  }
}

// The programs a program contains name its GLOBAL items, files and
// declaratives: its members are open to them, and its one object is
// known to them through a pointer.
void addContainedPrograms(Clip* body, Cobol::ProgramDefinition* program, bool recursive) {
  if (!hasNestedPrograms(program)) return;
  if (!recursive) {
    // One static pointer can stand for the program only while it has one object; a recursive
    // program may have several at once, so it gets none.
    Text self("static ");
    self.add(programClassName(program));
    self.add(" *_this");
    body->add(statementOf(self));
  }
  // Friendship does not pass on in C++, so programs at every depth are named. The list grows while
  // it is read: if A contains B and C, and B contains D, it starts as B, C and ends as B, C, D.
  // The loop goes by index because push_back may move the elements and end the life of an
  // iterator.
  std::vector<Cobol::ProgramDefinition*> pending(program->getPrograms().begin(), program->getPrograms().end());
  for (size_t i = 0; i < pending.size(); ++i) {
    Text text("friend class ");
    text.add(programClassName(pending[i]));
    body->add(statementOf(text));
    for (Cobol::ProgramDefinition* nested : pending[i]->getPrograms()) pending.push_back(nested);
  }
}

void addClassTables(Clip* body, Cobol::CompilationUnit* program) {
  Cobol::EnvironmentDivision* env = program->getEnvDiv();
  Cobol::ConfigurationSection* config = env != nullptr ? env->getConfiguration() : nullptr;
  Cobol::SpecialNames* names = config != nullptr ? config->getSpecialNames() : nullptr;
  if (names == nullptr) return;
  for (Cobol::DataClass* dataClass : names->getDataClasses()) {
    Text name("cl_");
    name.add(dataClass->getName());
    Text text("static const char ");
    text.add(idText(name));
    text.add("[256]");
    body->add(statementOf(text));
  }
}

void addCaseLabels(std::vector<Text>& labels, const std::vector<Cobol::ProcedureSection*>& sections) {
  for (Cobol::ProcedureSection* section : sections) {
    if (section->getName() != nullptr) labels.push_back(codeCaseName(section));
    for (Cobol::ProcedureParagraph* paragraph : section->getParagraphs()) {
      if (paragraph->getName() != nullptr) labels.push_back(codeCaseName(paragraph));
    }
  }
}

// The labels of the sections dispatcher, which PERFORM uses when
// procedures are not functions.
Clip* dispatcherLabels(Cobol::ProcedureDivision* division) {
  std::vector<Text> labels;
  // This label must come first. An enum counts from 0, so it takes the value that sections has as
  // its default startLabel, and the real procedures get 1, 2 and so on. That leaves 0 free as an
  // endLabel that means no end was given.
  labels.push_back(Text("_s_s0"));
  if (division->getDeclaratives() != nullptr) {
    addCaseLabels(labels, division->getDeclaratives()->getSections());
  }
  addCaseLabels(labels, division->getSections());
  auto* statement = new CStatement;
  statement->add("enum");
  auto* body = statement->add(new CBody);
  body->newlinesAfter = 0;
  for (size_t i = 0; i < labels.size(); ++i) {
    Text label(labels[i]);
    if (i + 1 < labels.size()) label.add(',');
    body->add(label)->newlinesBefore = 1;
  }
  return statement;
}

void addProcedureMembers(Clip* body, Cobol::ProcedureDivision* division) {
  prepare(division);
  unsigned altered = 0;
  for (Cobol::GoToStatement* go : nodesOf<Cobol::GoToStatement>(division)) {
    if (!go->getAltered()) continue;
    // Only altered GO TOs are counted, from 1. If the second and third of three are altered, they
    // get 1 and 2. The number is set before the member is built.
    go->setSequence(++altered);
    body->add(alteredGoToMember(go));
  }
  unsigned entries = 0;
  for (Cobol::EntryStatement* entry : nodesOf<Cobol::EntryStatement>(division)) {
    // The entry switch in the procedure makes its cases and its jumps to _E_1, _E_2 and so on from
    // these numbers, so they must be set before the procedure is generated. Counting from 1 leaves
    // 0 for a call at the normal start, which takes the default branch of the switch.
    entry->setSequence(++entries);
  }
  if (!performCall) body->add(dispatcherLabels(division));
}

void addPublicMembers(Clip* body, Cobol::ProgramDefinition* program, const Text& name,
                      bool recursive) {
  TextClip* label = body->add("public:");
  label->newlinesBefore = 2;
  label->newlinesAfter = 1;
  label->absoluteIndent = 0;

  Text constructor(idText(Text("C_") << name));
  constructor.add(" ()");
  body->add(statementOf(constructor));

  Cobol::ProcedureDivision* division = program->getProcDiv();
  if (division != nullptr) {
    CStatement* procedure = statementOf(clipText(procedureHeader(division, "")));
    procedure->newlinesBefore = 2;
    body->add(procedure);
    if (!performCall) {
      // The entry number reaches the ENTRY switch, which lies here.
      body->add(statementOf(Text("void sections (int startLabel = 0, int endLabel = 0, int entryCount = 0)")));
      // Set by GOBACK: every sections call in progress returns.
      body->add(statementOf(Text("bool _goback = false")));
    }
    // A recursive program has no cancel member. genProcedure defines it under the same condition,
    // and the two must change together.
    if (!recursive) body->add(statementOf(Text("void cancel ()")));
    if (performCall) {
      for (Cobol::CodeRange* range : division->getPotentialFunctions()) {
        Cobol::Procedure* first = range->getFromRef();
        if (first == nullptr || !first->getCanBeFunction() || first->getCName() == nullptr) continue;
        Text text("void ");
        text.add(first->getCName());
        text.add(" ()");
        body->add(statementOf(text));
      }
    }
    // The entry functions are not members, yet they need what the class declares before "public:".
    // Their extern "C" prototypes must already stand before the class: a function first declared
    // by a friend line would get C++ linkage, and a later extern "C" declaration would clash with
    // it.
    if (isSubprogram()) {
      Text head("friend ");
      head.add(clipText(genWrapperFunctionHeader(programEntrySymbol(program), division)));
      body->add(statementOf(head));
      for (Cobol::EntryStatement* entry : nodesOf<Cobol::EntryStatement>(division)) {
        Text text("friend ");
        text.add(entryHead(entry));
        body->add(statementOf(text));
      }
    }
  }
  if (wantDebug) body->add(statementOf(Text("void displayWs (const char *name)")));
}

// ---------------------------------------------------------------------
// Prototypes

void addEntryPrototypes(CDummyBody* result, Cobol::ProgramDefinition* program) {
  // The caller makes sure that the program has a procedure division, as it is used below without a
  // test.
  Cobol::ProcedureDivision* division = program->getProcDiv();
  const Text symbol = programEntrySymbol(program);
  Text head("extern \"C\" ");
  head.add(clipText(genWrapperFunctionHeader(symbol, division)));
  CStatement* first = statementOf(head);
  first->newlinesBefore = 2;
  result->add(first);
  // The program's own signature is recorded even though the prototype is already written, so that
  // a later declaration of the same symbol with other types is noticed.
  const Text ownSignature = signature(returnType(division), parameterTypes(division->getUsingParms()));
  if (!agreesWithEarlierDeclaration(symbol, ownSignature)) {
    result->add(unimplemented(division, "Clip* h(Cobol::ProgramDefinition*)"));
  }
  for (Cobol::EntryStatement* entry : nodesOf<Cobol::EntryStatement>(division)) {
    Text text("extern \"C\" ");
    text.add(entryHead(entry));
    result->add(statementOf(text));
    if (!agreesWithEarlierDeclaration(programLinkageName(entry->getName()), entrySignatureText(entry))) {
      result->add(unimplemented(entry, "Clip* h(Cobol::ProgramDefinition*)"));
    }
  }
  // The programs that contain a nested program cancel it with themselves.
  if (containingProgram(program) != nullptr && !isRecursiveProgram(program)) {
    Text cancel("extern \"C\" void ");
    cancel.add(symbol);
    cancel.add("_Cancel ()");
    result->add(statementOf(cancel));
  }
}

void readProtoTypeTables() {
  // The tables serve every program of the run. The flag is set whatever the reads gave, so a table
  // that could not be read is not tried again; users test the table pointers for null.
  if (protoTypesRead) return;
  readProtoTypeFile(protoTypeFile, protoTypes);
  readProtoTypeFile(intrinsicFile, intrinsics);
  protoTypesRead = true;
}

bool isAlphanumericLiteral(Cobol::CobolNode* node) {
  // A callee given by a data item is known only when the program runs, so nothing can be declared
  // for it.
  return node != nullptr && node->getClassNumber() == Cobol::AlphanumericLiteral::classNumber;
}

// Attaches the prototype of an intrinsic to its CALL and adds no declaration to the output. The
// flag belongs to the caller, so a missing table is reported once for a program, while each
// unknown intrinsic gets its own message.
void checkIntrinsic(Cobol::CallStatement* call, bool& reportedMissingTable) {
  Text upper(static_cast<Cobol::Literal*>(call->getCallee())->getName());
  upper.upcast();
  if (upper == ".LEN." || upper == ".LOC.") return;
  Text name(static_cast<Cobol::Literal*>(call->getCallee())->getName());
  makeCName(name, lowerCase);
  // A prototype the CALL already has is kept; the table is asked only when there is none.
  if (call->getProtoType() == nullptr && intrinsics != nullptr) {
    if (ProtoTypeDefinition* entry = findProtoType(intrinsics, name.getData())) {
      call->setProtoType(entry->text.getData());
    }
  }
  if (call->getProtoType() != nullptr) return;
  // Standard output is buffered apart from standard error; flushing it first keeps the messages in
  // their place when both go to one stream.
  std::fflush(stdout);
  if (intrinsics == nullptr && !reportedMissingTable) {
    std::fputs("File COBINTR was not read\n", stderr);
    reportedMissingTable = true;
  }
  std::fprintf(stderr, "Intrinsic '%s' not in intrinsic table\n", name.getData());
  std::fflush(stderr);
}

// The parameter types of a CALL: BY VALUE (or the HP-3000 by-value form)
// passes a value, anything else an address; a BY phrase holds until the
// next one. separator joins them.
Text callParameterTypes(Cobol::CallStatement* call, const char* separator) {
  // No parameter is skipped here, unlike in parameterTypes, so the index alone decides on the
  // separator. The comma alone is for the signature to compare, the comma with a space for the
  // declaration to print.
  Text types;
  const std::vector<PassingMode> modes = passingModes(call);
  for (size_t i = 0; i < modes.size(); ++i) {
    if (i > 0) types.add(separator);
    Cobol::ActualParameter* parameter = call->getUsingParms(static_cast<int>(i));
    types.add(passesInteger(parameter, modes[i]) ? valueType(parameter) : Text("void *"));
  }
  return types;
}

// Writes at most one declaration for each called function. A prototype from the table is taken as
// it stands; otherwise the types come from the CALL's own parameters, and the first CALL decides
// them for the whole generated file.
void declareCall(CDummyBody* result, Cobol::CallStatement* call, std::set<std::string>& declared) {
  const char* literal = static_cast<Cobol::Literal*>(call->getCallee())->getName();
  // A program of this file declares its entry function itself, and the
  // CALL passes what that declaration takes.
  if (call->getProtoType() == nullptr && calledProgramOfFile(call, literal) != nullptr) return;
  Text key(literal);
  makeCName(key, lowerCase);
  if (call->getProtoType() == nullptr && protoTypes != nullptr) {
    if (ProtoTypeDefinition* entry = findProtoType(protoTypes, key.getData())) {
      call->setProtoType(entry->text.getData());
    }
  }
  // A program looked up when the CALL runs needs no declaration.
  if (call->getProtoType() == nullptr && handlesMissingProgram(call)) return;
  if (call->getProtoType() != nullptr) {
    // A prototype of the -c file names its function itself.
    if (!declared.insert(std::string("-c ") + key.getData()).second) return;
    Text text("extern \"C\" ");
    text.add(call->getProtoType());
    result->add(statementOf(text));
    return;
  }
  const Text symbol = programLinkageName(literal);
  const char* resultType = call->getReturning() != nullptr ? "int" : "void";
  Text callSignature(resultType);
  callSignature.add('(');
  callSignature.add(callParameterTypes(call, ","));
  callSignature.add(')');
  // Tested before the set, so that each CALL is compared and not just the first. A CALL with one
  // address records "void(void *)"; a later one with two gives "void(void *,void *)" and is
  // reported in place of a second declaration.
  if (!agreesWithEarlierDeclaration(symbol, callSignature)) {
    // Two declarations of one C function that differ would not compile.
    if (declared.insert(std::string("!") + symbol.getData()).second) {
      result->add(unimplemented(call, "Clip* h(Cobol::ProgramDefinition*)"));
    }
    return;
  }
  // This set lives for one program, the recorded signatures for longer. A second program may
  // therefore repeat the same declaration, which C++ allows.
  if (!declared.insert(symbol.getData()).second) return;
  Text text("extern \"C\" ");
  text.add(resultType);
  text.add(' ');
  text.add(symbol);
  text.add('(');
  text.add(callParameterTypes(call, ", "));
  text.add(')');
  result->add(statementOf(text));
}

void addCallPrototypes(CDummyBody* result, Cobol::ProcedureDivision* division) {
  readProtoTypeTables();
  std::set<std::string> declared;
  bool reportedMissingTable = false;
  for (Cobol::CallStatement* call : nodesOf<Cobol::CallStatement>(division)) {
    if (!isAlphanumericLiteral(call->getCallee())) continue;
    if (call->getIntrinsic3000()) {
      checkIntrinsic(call, reportedMissingTable);
    } else {
      declareCall(result, call, declared);
    }
  }
  std::set<std::string> cancelled;
  for (Cobol::CancelStatement* cancel : nodesOf<Cobol::CancelStatement>(division)) {
    for (Cobol::CobolNode* target : cancel->getTarget()) {
      if (!isAlphanumericLiteral(target)) continue;
      const CancelCallee callee = cancelCallee(cancel, static_cast<Cobol::Literal*>(target)->getName());
      // A nested program's cancel function is declared with the program.
      if (callee.nested || callee.function.size() == 0) continue;
      if (!cancelled.insert(callee.function.getData()).second) continue;
      Text text("extern \"C\" void ");
      text.add(callee.function);
      text.add(" ()");
      // With a weak reference the generated program links even when no object supplies the cancel
      // function; its address is then null.
      if (!callee.ofFile) text.add(" __attribute__ ((weak))");
      result->add(statementOf(text));
    }
  }
}

}  // namespace

// The answer depends on programCount at the moment of the call, not on a program handed in, so it
// holds for the program being generated. With a main program wanted, it is false only while the
// count is 0.
bool isSubprogram() { return !wantMainProgram || programCount != 0; }

Text recordPointerName(const char* cobolName) {
  Text name(cobolName);
  Text result(recordPointerPrefix);
  result.add(makeCName(name, keepCase));
  return result;
}

Text entryParameterList(const std::vector<Cobol::FormalParameter*>& groups) { return parameterList(groups); }

// One flag for each parameter that parameterList writes, in the same order: two items by reference
// and then one by value give false, false, true.
std::vector<bool> entryValueParameters(Cobol::ProcedureDivision* division) {
  std::vector<bool> byValue;
  if (division == nullptr) return byValue;
  for (Cobol::FormalParameter* group : division->getUsingParms()) {
    for (Cobol::DataIdentifier* id : group->getId()) {
      Cobol::DataDescription* item = parameterItem(id);
      if (item != nullptr && item->getName() != nullptr) byValue.push_back(group->getByValue());
    }
  }
  return byValue;
}

bool entryReturnsValue(Cobol::ProcedureDivision* division) { return returnType(division) != "void"; }

Clip* formalParameters(Cobol::FormalParameter* parameter) {
  Text list;
  if (parameter != nullptr) addParameters(list, parameter);
  auto* clip = new Clip;
  clip->add(list);
  return clip;
}

// A null division gives "void name ()". The whole head goes into one text child, which clipText
// depends on.
Clip* genWrapperFunctionHeader(const Text& name, Cobol::ProcedureDivision* division) {
  Text head(returnType(division));
  head.add(' ');
  head.add(name);
  head.add(" (");
  if (division != nullptr) head.add(parameterList(division->getUsingParms()));
  head.add(')');
  auto* clip = new Clip;
  clip->add(head);
  return clip;
}

Clip* procedureHeader(Cobol::ProcedureDivision* division, const char* qualifier) {
  // The entry functions pass the ENTRY number only to a procedure whose
  // own division holds ENTRY statements.
  const bool hasEntries = !nodesOf<Cobol::EntryStatement>(division).empty();
  // The qualifier is empty for the declaration inside the class. The head must match the one
  // procedureHead builds for the definition, including noexcept, or the generated source does not
  // compile.
  Text head("void ");
  head.add(qualifier);
  head.add(hasEntries ? "procedure (int entryCount)" : "procedure ()");
  // No exception leaves the procedure: the runtime throws none to
  // generated code, and one that got out would find no handler anyway.
  // Said so, g++ builds no cleanup of the procedure's environment object
  // for each of its calls, which took a tenth of its time on a program.
  head.add(" noexcept");
  auto* clip = new Clip;
  clip->newlinesBefore = 2;
  clip->add(head);
  return clip;
}

// Builds the parts in the order C++ needs: entry prototypes, the class, then the declarations for
// its CALLs and CANCELs. The preparation of the data division and the shared record areas come
// first, because the storage members take their sizes from them. A program without a usable name
// gives an empty result.
CDummyBody* h(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  const bool recursive = isRecursiveProgram(program);
  prepare(program->getDataDiv(), recursive);
  sameRecordAreas(program);

  Text name;
  if (!getProgramName(program, name)) return result;
  // A recursive program keeps its storage in each object, so that one activation does not
  // overwrite another's; otherwise the class has one static copy that lasts from call to call.
  const char* prefix = recursive ? "" : "static ";
  Cobol::ProcedureDivision* division = program->getProcDiv();
  if (division != nullptr && isSubprogram()) addEntryPrototypes(result, program);

  auto* classStatement = result->add(new CStatement);
  classStatement->newlinesBefore = 2;
  Text head(idText(Text("C_") << name));
  head.add(" : public CobolProgram");
  classStatement->add("class ");
  classStatement->add(head);
  auto* body = classStatement->add(new CBody);
  body->newlinesAfter = 0;

  if (Cobol::DataDivision* data = program->getDataDiv()) {
    const Text base = storageBase(program, "ws_");
    addWorkingStorage(body, program, data, prefix, base.getData());
    for (Cobol::Index* index : nodesOf<Cobol::Index>(data)) body->add(h(index, prefix, base.getData()));
    addScreens(body, data, prefix);
    addFiles(body, program, data, prefix);
    addLinkage(body, program, data);
  }
  addClassTables(body, program);
  body->add(statementOf(Text("void initialize_ws ()")));
  body->add(statementOf(Text("PerformStack performStack")));
  addContainedPrograms(body, program, recursive);
  if (division != nullptr) addProcedureMembers(body, division);
  addPublicMembers(body, program, name, recursive);

  if (division != nullptr) addCallPrototypes(result, division);
  return result;
}

Clip* h(Cobol::CompilationUnit* unit) {
  // The test is for the exact class, not for a kind of it. Anything else, null included, goes to
  // the unimplemented report.
  if (unit != nullptr && unit->getClassNumber() == Cobol::ProgramDefinition::classNumber) {
    return h(static_cast<Cobol::ProgramDefinition*>(unit));
  }
  return unimplemented(unit, "Clip* h(Cobol::CompilationUnit*)");
}
