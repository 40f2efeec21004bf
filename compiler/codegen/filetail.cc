// The tail every file statement ends with: the FILE STATUS copy, the
// exception phrases and the performs of the USE procedures.
#include <strings.h>

#include "cgeniostmnt.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "performfunctions.h"
#include "settings.h"

namespace {

Text objectName(const char* name) {
  Text text("_");
  text.add(name != nullptr ? name : "");
  return makeCName(text, keepCase);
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

// The declarative sections whose USE is AFTER ERROR/EXCEPTION on files
// or on an open mode.
std::vector<std::pair<Cobol::ProcedureSection*, Cobol::UseFileException*>> fileUses(
    Cobol::CobolNode* statement) {
  std::vector<std::pair<Cobol::ProcedureSection*, Cobol::UseFileException*>> uses;
  auto* division = static_cast<Cobol::ProcedureDivision*>(
      statement != nullptr ? statement->getParent(Cobol::ProcedureDivision::classNumber) : nullptr);
  if (division == nullptr || division->getDeclaratives() == nullptr) return uses;
  for (Cobol::ProcedureSection* section : division->getDeclaratives()->getSections()) {
    Cobol::UseStatement* use = useOf(section);
    if (use == nullptr || !use->isKindOf(Cobol::UseFileException::classNumber)) continue;
    uses.emplace_back(section, static_cast<Cobol::UseFileException*>(use));
  }
  return uses;
}

// The OR of the modes of every OPEN of the file in the division.
int openModesOf(Cobol::Select* select, Cobol::CobolNode* statement) {
  if (select->getOpenModes() != 0 || statement == nullptr) return select->getOpenModes();
  auto* division = statement->getParent(Cobol::ProcedureDivision::classNumber);
  if (division == nullptr) return 0;
  int modes = 0;
  for (TreeNode* node = division; node != nullptr; node = node->getNextDeepLimited(division)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (!cobol->isKindOf(Cobol::OpenStatementPart::classNumber)) continue;
    auto* part = static_cast<Cobol::OpenStatementPart*>(cobol);
    for (Cobol::OpenFile* file : part->getFiles()) {
      if (selectOf(file->getFile()) == select) modes |= part->getMode();
    }
  }
  select->setOpenModes(static_cast<unsigned char>(modes));
  return modes;
}

// File names in USE compare as COBOL words do, without regard to case.
bool namesFile(Cobol::UseFileException* use, Cobol::Select* select) {
  for (Cobol::FileIdentifier* file : use->getOnFiles()) {
    if (file->getName() != nullptr && select->getFileName() != nullptr &&
        strcasecmp(file->getName(), select->getFileName()) == 0) {
      return true;
    }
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
  if (exceptionsTaken & 1) mask.add("CobolFile::atEnd | ");
  if (exceptionsTaken & 2) mask.add("CobolFile::invalidKey | ");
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

Text CFileName(Cobol::FileIdentifier* file) { return objectName(file->getName()); }

Text CFileName(Cobol::FileDescription* fd) {
  Cobol::Select* select = selectOf(fd);
  return objectName(select != nullptr ? select->getFileName() : "");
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

Clip* handleExc(Cobol::ExceptionHandler* phrases, const char* exceptionClass) {
  if (phrases == nullptr || (phrases->getOn() == nullptr && phrases->getNotOn() == nullptr)) {
    return new CDummyBody;
  }
  // The NOT phrase runs only after a success: an error of another class
  // is no reason to process a record.
  Clip* notPhrase = nullptr;
  if (phrases->getNotOn() != nullptr) {
    auto* success = new CIf;
    success->setCondition(new CBinaryOperator("==", exceptionCall(), new CNumericLiteral(0LL)));
    auto* block = new CBody;
    block->add(c(phrases->getNotOn()));
    success->setThenBranch(block);
    notPhrase = success;
  }
  if (phrases->getOn() == nullptr) return notPhrase;
  auto* test = new CIf;
  test->setCondition(new CBinaryOperator("&", exceptionCall(), new TextClip(exceptionWord(exceptionClass))));
  auto* onBlock = new CBody;
  onBlock->add(c(phrases->getOn()));
  test->setThenBranch(onBlock);
  if (notPhrase != nullptr) test->setElseBranch(notPhrase);
  return test;
}

bool hasDeclaratives(Cobol::Select* select, Cobol::CobolNode* statement) {
  if (select == nullptr) return false;
  for (auto& use : fileUses(statement)) {
    if (namesFile(use.second, select)) return true;
    if (use.second->getOnOpenMode() & openModesOf(select, statement)) return true;
  }
  return false;
}

Clip* doDeclaratives(Cobol::Select* select, Cobol::CobolNode* statement, int exceptionsTaken) {
  auto* group = new CDummyBody;
  if (select == nullptr) return group;
  const auto uses = fileUses(statement);
  // A section that names the file wins over those for open modes.
  for (auto& use : uses) {
    if (namesFile(use.second, select)) {
      group->add(ifThen(useCondition(exceptionsTaken), performSection(use.first)));
      return group;
    }
  }
  const int modes = openModesOf(select, statement);
  for (auto& use : uses) {
    const int mode = use.second->getOnOpenMode();
    if (!(mode & modes)) continue;
    Clip* condition = useCondition(exceptionsTaken);
    if (mode != modes && openModeWord(mode) != nullptr) {
      Text openMode(objectName(select->getFileName()));
      openMode.add(".getOpenMode");
      Clip* sameMode = new CBinaryOperator("==", new CFunctionCall(openMode.getData()),
                                           new TextClip(openModeWord(mode)));
      condition = new CBinaryOperator("&&", condition, sameMode);
    }
    group->add(ifThen(condition, performSection(use.first)));
  }
  return group;
}
