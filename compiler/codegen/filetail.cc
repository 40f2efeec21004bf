// The tail every file statement ends with: the FILE STATUS copy, the
// exception phrases and the performs of the USE procedures.
#include "cgeniostmnt.h"
#include "cgenprocedure.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "nestedprograms.h"
#include "performfunctions.h"
#include "settings.h"

namespace {

// The file object of the SELECT; a GLOBAL file of a containing program
// is that program's member.
Text objectName(Cobol::Select* select, const char* name) {
  Text text("_");
  text.add(name != nullptr ? name : "");
  makeCName(text, keepCase);
  Text qualified(memberQualifier(select));
  qualified.add(text);
  return qualified;
}

CFunctionCall* exceptionCall() { return new CFunctionCall("CobolFile::getException"); }

Text exceptionWord(const char* name) {
  Text text("CobolFile::");
  text.add(name);
  return text;
}

// The USE statement of a declarative section: the parser leaves it as
// the first statement of the section's code.
Cobol::UseStatement* useOf(Cobol::ProcedureSection* section) {
  if (section->getUseStatement() != nullptr) return section->getUseStatement();
  for (TreeNode* node = section->getNextDeepLimited(section); node != nullptr;
       node = node->getNextDeepLimited(section)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Cobol::UseStatement::classNumber)) return static_cast<Cobol::UseStatement*>(cobol);
  }
  return nullptr;
}

using FileUses = std::vector<std::pair<Cobol::ProcedureSection*, Cobol::UseFileException*>>;

// The declarative sections of a program whose USE is AFTER ERROR/EXCEPTION
// on files or on an open mode; only the GLOBAL ones when the program
// contains the statement's program.
FileUses fileUses(Cobol::ProgramDefinition* program, bool globalOnly) {
  FileUses uses;
  Cobol::ProcedureDivision* division = program->getProcDiv();
  if (division == nullptr || division->getDeclaratives() == nullptr) return uses;
  for (Cobol::ProcedureSection* section : division->getDeclaratives()->getSections()) {
    Cobol::UseStatement* use = useOf(section);
    if (use == nullptr || !use->isKindOf(Cobol::UseFileException::classNumber)) continue;
    auto* fileUse = static_cast<Cobol::UseFileException*>(use);
    if (globalOnly && !fileUse->getGlobal()) continue;
    uses.emplace_back(section, fileUse);
  }
  return uses;
}

// The USE sections a statement may run, program by program: those of its
// own program first, then the GLOBAL ones of each program that contains
// it, the nearest first.
std::vector<FileUses> fileUseLevels(Cobol::CobolNode* statement) {
  std::vector<FileUses> levels;
  for (Cobol::ProgramDefinition* program = programOf(statement); program != nullptr;
       program = containingProgram(program)) {
    levels.push_back(fileUses(program, !levels.empty()));
  }
  return levels;
}

// The modes the file is opened in by SORT or MERGE: INPUT as a USING
// file, OUTPUT as a GIVING file.
template <class Statement>
int sortOpenModes(Cobol::CobolNode* node, Cobol::Select* select) {
  auto* statement = static_cast<Statement*>(node);
  int modes = 0;
  for (Cobol::FileIdentifier* file : statement->getUsingFiles()) {
    if (selectOf(file) == select) modes |= 1;
  }
  for (Cobol::FileIdentifier* file : statement->getGivingFiles()) {
    if (selectOf(file) == select) modes |= 2;
  }
  return modes;
}

}  // namespace

int openModesOf(Cobol::Select* select, Cobol::CobolNode* statement) {
  if (select->getOpenModes() != 0 || statement == nullptr) return select->getOpenModes();
  SyntaxNode* scope = programOf(select);
  if (scope == nullptr) scope = statement->getParent(Cobol::ProcedureDivision::classNumber);
  if (scope == nullptr) return 0;
  int modes = 0;
  for (TreeNode* node = scope; node != nullptr; node = node->getNextDeepLimited(scope)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Cobol::SortFile::classNumber)) modes |= sortOpenModes<Cobol::SortFile>(cobol, select);
    if (cobol->isKindOf(Cobol::MergeStatement::classNumber)) modes |= sortOpenModes<Cobol::MergeStatement>(cobol, select);
    if (!cobol->isKindOf(Cobol::OpenStatementPart::classNumber)) continue;
    auto* part = static_cast<Cobol::OpenStatementPart*>(cobol);
    for (Cobol::OpenFile* file : part->getFiles()) {
      if (selectOf(file->getFile()) == select) modes |= part->getMode();
    }
  }
  select->setOpenModes(static_cast<unsigned char>(modes));
  return modes;
}

namespace {

// Whether the USE names the file: the file its name stands for where
// the USE is written, which is not the one of the same name that a
// contained program declares for itself.
bool namesFile(Cobol::UseFileException* use, Cobol::Select* select) {
  for (Cobol::FileIdentifier* file : use->getOnFiles()) {
    if (selectOf(file) == select) return true;
  }
  return false;
}

// The run of a declarative section through its last paragraph.
Clip* performSection(Cobol::ProcedureSection* section) {
  Cobol::Procedure* last = section->getParagraphs().empty() ? nullptr : section->getParagraphs().back();
  return performRange(section, last);
}

// The exceptions a USE section runs for: every class except those the
// statement's phrases took and except a page end, which is no error.
Clip* useCondition(int exceptionsTaken) {
  Text mask("~(");
  if (exceptionsTaken & takesAtEnd) mask.add("CobolFile::atEnd | ");
  if (exceptionsTaken & takesInvalidKey) mask.add("CobolFile::invalidKey | ");
  mask.add("CobolFile::atEop)");
  return new CBinaryOperator("&", exceptionCall(), new TextClip(mask));
}

Clip* ifThen(Clip* condition, Clip* statement) {
  auto* test = new CIf;
  test->setCondition(condition);
  auto* block = new CBody;
  block->add(statement);
  test->setThenBranch(block);
  return test;
}

// The run of a USE section. A section of a program that contains the
// statement's program runs on that program's one object (a recursive
// program has none): the call of its function, or of its sections
// dispatcher in the layout that program has.
Clip* performUse(Cobol::ProcedureSection* section, Cobol::CobolNode* statement) {
  Cobol::ProgramDefinition* owner = programOf(section);
  if (owner == programOf(statement)) return performSection(section);
  if (isRecursiveProgram(owner)) {
    return unimplemented(statement, "Clip* doDeclaratives(Cobol::Select*, Cobol::CobolNode*, int)");
  }
  Text object(programObjectPointer(owner));
  object.add("->");
  if (usesPerformFunctions(owner)) {
    object.add(section->getCName());
    return new CCallStatement(object.getData());
  }
  Cobol::Procedure* last = section->getParagraphs().empty() ? static_cast<Cobol::Procedure*>(section)
                                                            : section->getParagraphs().back();
  object.add("sections");
  auto* call = new CCallStatement(object.getData());
  const Text qualifier = memberQualifier(section);
  call->addArgument(new CName((Text(qualifier) << codeCaseName(section)).getData()));
  call->addArgument(new CName((Text(qualifier) << codeCaseName(last)).getData()));
  return call;
}

// Whether the statement lies in the USE section: the section is in
// progress whenever the statement runs, and must not start again for
// the statement's own exception, which would repeat the statement and
// recurse without end when it fails each time.
bool inProgress(Cobol::ProcedureSection* section, Cobol::CobolNode* statement) {
  return statement->getParent(Cobol::ProcedureSection::classNumber) == section;
}

// The test of the mode the file is open in, with == or !=.
Clip* openModeTest(Cobol::Select* select, int mode, const char* comparison) {
  Text openMode(objectName(select, select->getFileName()));
  openMode.add(".getOpenMode");
  return new CBinaryOperator(comparison, new CFunctionCall(openMode.getData()), new TextClip(openModeWord(mode)));
}

// The USE sections of one program for the statement's file: the one
// that names the file, else those for the modes it may be open in, each
// tested against the mode it is open in, even where the program opens
// it in that mode alone: a file never opened is open in no mode, and no
// such section serves it. rest, which may be null, runs when none of
// them applies. A section in progress applies as before, and runs
// nothing.
Clip* programDeclaratives(const FileUses& uses, Cobol::Select* select, Cobol::CobolNode* statement,
                          int exceptionsTaken, int modes, Clip* rest) {
  for (auto& use : uses) {
    if (namesFile(use.second, select)) {
      if (rest != nullptr) TreeNode::deleteTree(rest);
      if (inProgress(use.first, statement)) return nullptr;
      return ifThen(useCondition(exceptionsTaken), performUse(use.first, statement));
    }
  }
  for (auto use = uses.rbegin(); use != uses.rend(); ++use) {
    const int mode = use->second->getOnOpenMode();
    if (!(mode & modes)) continue;
    if (inProgress(use->first, statement)) {
      if (rest != nullptr) rest = ifThen(openModeTest(select, mode, "!="), rest);
      continue;
    }
    Clip* condition =
        new CBinaryOperator("&&", useCondition(exceptionsTaken), openModeTest(select, mode, "=="));
    auto* test = static_cast<CIf*>(ifThen(condition, performUse(use->first, statement)));
    if (rest != nullptr) test->setElseBranch(rest);
    rest = test;
  }
  return rest;
}

}  // namespace

const char* openModeWord(int mode) {
  switch (mode) {
    case 1: return "CobolFile::openInput";
    case 2: return "CobolFile::openOutput";
    case 4: return "CobolFile::openIO";
    case 8: return "CobolFile::openExtend";
    default: return nullptr;
  }
}

Clip* performRange(Cobol::Procedure* first, Cobol::Procedure* last) {
  if (performCall && first->getCanBeFunction() && first->getCName() != nullptr) {
    return new CCallStatement(first->getCName());
  }
  return genPerform(first, last == first ? nullptr : last);
}

Cobol::Select* selectOf(Cobol::FileDescription* fd) {
  if (fd == nullptr || fd->getSelect() == nullptr) return nullptr;
  return fd->getSelect()->getRef();
}

Cobol::Select* selectOf(Cobol::FileIdentifier* file) {
  return file != nullptr ? selectOf(file->getRef()) : nullptr;
}

Text CFileName(Cobol::FileIdentifier* file) { return objectName(selectOf(file), file->getName()); }

Text CFileName(Cobol::FileDescription* fd) {
  Cobol::Select* select = selectOf(fd);
  return objectName(select, select != nullptr ? select->getFileName() : "");
}

Clip* getIoStatus(Cobol::Select* select) {
  if (select == nullptr || select->getStatus() == nullptr) return new CDummyBody;
  auto* call = new CCallStatement("CobolFile::getIoStatus");
  call->addArgument(address(select->getStatus(), false));
  return call;
}

Clip* onNoException(Clip* code) {
  auto* test = new CIf;
  test->setCondition(new CBinaryOperator("==", exceptionCall(), new CNumericLiteral(0LL)));
  auto* block = new CBody;
  test->setThenBranch(block);
  code->add(test);
  return block;
}

namespace {

// The else of a test: a nested if as it is, anything else in a block.
void setOtherwise(CIf* test, Clip* otherwise) {
  if (otherwise == nullptr) return;
  if (otherwise->getClassNumber() == ClipNumber::CIf) {
    test->setElseBranch(otherwise);
    return;
  }
  auto* block = new CBody;
  block->add(otherwise);
  test->setElseBranch(block);
}

}  // namespace

Clip* handleExc(const std::vector<ExceptionPhrases>& phrases, Clip* otherwise) {
  // The code of the phrases in source order, each ON phrase with its
  // class; the NOT phrases all run after a success, and only then: an
  // error of another class is no reason to process a record.
  std::vector<std::pair<const char*, Clip*>> onPhrases;
  CBody* success = nullptr;
  for (const ExceptionPhrases& pair : phrases) {
    if (pair.phrases == nullptr) continue;
    if (pair.phrases->getOn() != nullptr) {
      auto* block = new CBody;
      block->add(c(pair.phrases->getOn()));
      onPhrases.emplace_back(pair.exceptionClass, block);
    }
    if (pair.phrases->getNotOn() != nullptr) {
      if (success == nullptr) success = new CBody;
      success->add(c(pair.phrases->getNotOn()));
    }
  }
  // Built from the end: each test is the else of the one before.
  Clip* chain = otherwise;
  if (success != nullptr) {
    auto* test = new CIf;
    test->setCondition(new CBinaryOperator("==", exceptionCall(), new CNumericLiteral(0LL)));
    test->setThenBranch(success);
    setOtherwise(test, chain);
    chain = test;
  }
  for (auto phrase = onPhrases.rbegin(); phrase != onPhrases.rend(); ++phrase) {
    auto* test = new CIf;
    test->setCondition(new CBinaryOperator("&", exceptionCall(), new TextClip(exceptionWord(phrase->first))));
    test->setThenBranch(phrase->second);
    setOtherwise(test, chain);
    chain = test;
  }
  return chain != nullptr ? chain : new CDummyBody;
}

UseCoverage useCoverage(Cobol::Select* select, Cobol::CobolNode* statement) {
  UseCoverage coverage;
  if (select == nullptr) return coverage;
  const int modes = openModesOf(select, statement);
  // As doDeclaratives chooses: a section that names the file always
  // applies; one for a mode the file may be open in applies while the
  // file is open in its mode, or was last, and not before the file's
  // first OPEN.
  for (const FileUses& uses : fileUseLevels(statement)) {
    for (auto& use : uses) {
      const int mode = use.second->getOnOpenMode();
      if (namesFile(use.second, select)) {
        coverage.always = true;
      } else if (mode & modes) {
        coverage.modes |= mode;
      }
    }
  }
  return coverage;
}

Text selectObjectName(Cobol::Select* select) {
  Text name("_");
  name.add(select->getFileName());
  makeCName(name, keepCase);
  name.add("_select");
  return Text(memberQualifier(select)) << name;
}

Clip* openModesWord(int modes) {
  Clip* word = nullptr;
  for (int mode : {1, 2, 4, 8}) {
    if (!(modes & mode)) continue;
    Clip* one = new TextClip(openModeWord(mode));
    word = word == nullptr ? one : new CBinaryOperator("|", word, one);
  }
  return word != nullptr ? word : new CNumericLiteral(0LL);
}

Clip* statusOrStop(Cobol::Select* select, Cobol::CobolNode* statement, const char* verb, int phrases) {
  if (select == nullptr || select->getStatus() != nullptr) return getIoStatus(select);
  const UseCoverage coverage = useCoverage(select, statement);
  if (coverage.always) return new CDummyBody;
  Text member(objectName(select, select->getFileName()));
  member.add(".stopUnlessHandled");
  auto* stop = new CCallStatement(member.getData());
  stop->addArgument(new TextClip(selectObjectName(select)));
  stop->addArgument(new CStringLiteral(verb));
  if (phrases == 0 && coverage.modes == 0) return stop;
  Text phraseWords;
  if (phrases & takesAtEnd) phraseWords.add("CobolFile::atEnd");
  if (phrases == (takesAtEnd | takesInvalidKey)) phraseWords.add(" | ");
  if (phrases & takesInvalidKey) phraseWords.add("CobolFile::invalidKey");
  stop->addArgument(phrases != 0 ? static_cast<Clip*>(new TextClip(phraseWords)) : new CNumericLiteral(0LL));
  if (coverage.modes != 0) stop->addArgument(openModesWord(coverage.modes));
  return stop;
}

std::vector<Cobol::ProcedureSection*> globalFileUseSections(Cobol::ProgramDefinition* program) {
  std::vector<Cobol::ProcedureSection*> sections;
  for (auto& use : fileUses(program, true)) sections.push_back(use.first);
  return sections;
}

Clip* useSections(Cobol::Select* select, Cobol::CobolNode* statement, int exceptionsTaken) {
  if (select == nullptr) return nullptr;
  const std::vector<FileUses> levels = fileUseLevels(statement);
  const int modes = openModesOf(select, statement);
  // From the outermost program in: a program's sections take the
  // condition first, and leave it to those of the programs around it
  // only when none of them applies.
  Clip* rest = nullptr;
  for (auto level = levels.rbegin(); level != levels.rend(); ++level) {
    rest = programDeclaratives(*level, select, statement, exceptionsTaken, modes, rest);
  }
  return rest;
}

Clip* doDeclaratives(Cobol::Select* select, Cobol::CobolNode* statement, int exceptionsTaken) {
  auto* group = new CDummyBody;
  group->add(useSections(select, statement, exceptionsTaken));
  return group;
}
