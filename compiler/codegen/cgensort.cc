// The code of SORT, MERGE, RELEASE and RETURN. SORT and MERGE create the
// SD's work file, feed it from the USING files or the INPUT PROCEDURE,
// hand the result to the GIVING files or the OUTPUT PROCEDURE and delete
// it; a table SORT uses a work file of its own block.
#include <vector>

#include "cgenarithmetic.h"
#include "cgeniostmnt.h"
#include "cgenmove.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "fileid.h"
#include "nestedprograms.h"
#include "statementfamilies.h"

namespace {

Text member(const Text& object, const char* name) {
  Text text(object);
  text.add(name);
  return text;
}

CCallStatement* call(const Text& object, const char* operation) {
  return new CCallStatement(member(object, operation).getData());
}

Clip* word(const char* text) { return new TextClip(text); }

// The name of the file whose records hold the item.
const char* holderName(Cobol::DataIdentifier* item) {
  const SyntaxNode* fd = item->getRef() != nullptr ? item->getRef()->getParent(Cobol::FileDescription::classNumber) : nullptr;
  const Cobol::SelectIdentifier* select =
      fd != nullptr ? static_cast<const Cobol::FileDescription*>(fd)->getSelect() : nullptr;
  return select != nullptr && select->getName() != nullptr ? select->getName() : "?";
}

// A key of a USING or GIVING file's record stands for the field at the
// same offset in the sort record; one that reaches past the end of the
// sort record is refused (the front end warned of the key itself).
bool keyInsideRecord(Cobol::DataIdentifier* item, const Cobol::DataInfo* info, const Cobol::FileIdentifier* sortFile) {
  const unsigned recordSize = sortFile->getRef()->getSize();
  if (static_cast<unsigned long long>(info->offset) + info->size <= recordSize) return true;
  const char* sortName = sortFile->getName() != nullptr ? sortFile->getName() : "?";
  Text message("Key ");
  message << (item->getName() != nullptr ? item->getName() : "") << " lies outside the record of " << sortName
          << ": it is characters " << info->offset + 1 << " to " << info->offset + info->size << " of "
          << holderName(item) << "'s record, and " << sortName << "'s record has " << recordSize;
  generatorError(item, message.getData());
  return false;
}

// One key call per key item; offsets count from base. The keys of a
// file's sort (sortFile; null for a table) must lie in its record.
void addSortKeys(Clip* group, const Text& object, const std::vector<Cobol::SortKey*>& keys, unsigned base,
                 const Cobol::FileIdentifier* sortFile) {
  for (Cobol::SortKey* key : keys) {
    for (Cobol::DataIdentifier* item : key->getKeys()) {
      Cobol::DataInfo* info = Descriptor(item, nullptr, nullptr, 0).getDataInfo();
      if (info == nullptr) {
        group->add(unimplemented(item, "void addSortKeys(Clip*, Text const&, std::vector<Cobol::SortKey*>&, unsigned int)"));
        continue;
      }
      if (sortFile != nullptr && !keyInsideRecord(item, info, sortFile)) continue;
      auto* add = call(object, "->addKey");
      add->addArgument(new CNumericLiteral(static_cast<long long>(info->offset) - base));
      add->addArgument(new CNumericLiteral(static_cast<long long>(info->size)));
      add->addArgument(word(keyTypeWord(info)));
      add->addArgument(new CNumericLiteral(cobFlag(info->digits, info->decimals, info->flags), 16));
      if (key->getDescending()) add->addArgument(word("true"));
      group->add(add);
    }
  }
}

// The size and form of a file's records, the arguments that follow the
// file in the calls that create the work file, add a USING file or give
// the result to a GIVING file: records shorter than that size are filled
// with spaces where the file holds fixed-size records.
void addRecordForm(CFunctionCall* call, Cobol::FileDescription* fd) {
  call->addArgument(new CNumericLiteral(static_cast<long long>(fd != nullptr ? fd->getSize() : 0)));
  const bool varying = fd != nullptr && holdsRecordsOfVaryingSize(fd);
  call->addArgument(word(varying ? "SortMergeFile::varyingRecords" : "SortMergeFile::fixedRecords"));
}

// S = new SortMergeFile (name, size, form) and the keys.
Clip* openSortMergeFile(Cobol::FileIdentifier* sd, const std::vector<Cobol::SortKey*>& keys) {
  auto* code = new CDummyBody;
  Cobol::FileDescription* fd = sd->getRef();
  Cobol::Select* select = selectOf(sd);
  const Text object = CFileName(sd);
  auto* create = new CFunctionCall("new SortMergeFile");
  Cobol::SelectAssignTo* assign = select != nullptr ? select->getAssign() : nullptr;
  if (assign != nullptr && assign->getUsingId() != nullptr) {
    // The name that the item holds: its bytes and their count.
    const Descriptor name(assign->getUsingId(), nullptr, nullptr, 0);
    create->addArgument(new CCast("char *", name.address(false)));
    create->addArgument(name.srcLength());
  } else if (const Cobol::Name* naming = assign != nullptr ? namingAssignName(*assign) : nullptr;
             naming != nullptr && naming->getName() != nullptr) {
    create->addArgument(new CStringLiteral(naming->getName()));
  } else {
    // Without ASSIGN the work file goes by the SD's own name.
    create->addArgument(new CStringLiteral(sd->getName() != nullptr ? sd->getName() : ""));
  }
  addRecordForm(create, fd);
  code->add(new CAssignStatement("=", new TextClip(object), create));
  addSortKeys(code, object, keys, 0, sd);
  return code;
}

// The outcome of a SORT or MERGE for its program's SORT-RETURN register:
// 0 when the statement starts, 16 once a USING or GIVING file failed. A
// program without the register (it never names it, or declares an item
// of its own by that name) gets no code.
constexpr const char* sortStarted = "0";
constexpr const char* sortFailed = "16";

Clip* setSortReturn(Cobol::ProcedureStatement* statement, const char* outcome) {
  Cobol::ProgramDefinition* program = programOf(statement);
  Cobol::DataRecord* sortReturn = program != nullptr ? program->getSortReturn() : nullptr;
  if (sortReturn == nullptr) return new CDummyBody;
  auto* value = new Cobol::NumericLiteral;
  value->setName(outcome);
  Clip* move = genMove(Descriptor(sortReturn, nullptr, nullptr, 0), Descriptor(value, nullptr, nullptr, 0));
  TreeNode::deleteTree(value);
  return move;
}

// A USING file is open for input, a GIVING file for output.
constexpr int usingMode = 1;
constexpr int givingMode = 2;

Clip* performProcedure(Cobol::CodeRange* range, Cobol::ProcedureStatement* statement) {
  if (range->getFromRef() == nullptr) return notImplemented(statement);
  return performRange(range->getFromRef(), range->getToRef());
}

// The OPEN of a USING or GIVING file. Its USE procedures run once the
// statement has closed the file, for whichever failure came first: the
// OPEN's or that of a READ or WRITE (failureReport).
Clip* openSortedFile(Cobol::FileIdentifier* file, int mode, Cobol::ProcedureStatement* statement) {
  return genOpenFile(file, mode, nullptr, statement, false);
}

void addFiles(Clip* code, const Text& object, const std::vector<Cobol::FileIdentifier*>& files,
              Cobol::ProcedureStatement* statement) {
  for (Cobol::FileIdentifier* file : files) {
    code->add(openSortedFile(file, usingMode, statement));
    auto* add = call(object, "->addFile");
    add->addArgument(new CUnaryOperator("&", new TextClip(CFileName(file))));
    addRecordForm(add->call, file->getRef());
    code->add(add);
  }
}

// The statement a USING or GIVING file's failure is reported under.
const char* verbOf(Cobol::ProcedureStatement* statement, bool giving) {
  if (statement->isKindOf(Cobol::MergeStatement::classNumber)) return giving ? "MERGE GIVING" : "MERGE USING";
  return giving ? "SORT GIVING" : "SORT USING";
}

void closeFile(Clip* code, Cobol::FileIdentifier* file, Cobol::ProcedureStatement* statement, bool giving) {
  auto* close = call(CFileName(file), ".close");
  close->addArgument(word("CobolFile::closeNormal"));
  code->add(close);
  code->add(statusOrStop(selectOf(file), statement, verbOf(statement, giving)));
}

// After the file's CLOSE, the first failure of the file in the statement
// (query names the work file's test, "->inputFailed" or
// "->outputFailed") as the last status again, for its FILE STATUS or
// the end of the run, and its USE procedures; otherwise the code of
// success, which may be null:
//   if (S->query (&F)) { status; USE } else { success }
Clip* failureReport(const Text& object, const char* query, Cobol::FileIdentifier* file,
                    Cobol::ProcedureStatement* statement, bool giving, Clip* success) {
  Cobol::Select* select = selectOf(file);
  auto* failed = new CFunctionCall(member(object, query).getData());
  failed->addArgument(new CUnaryOperator("&", new TextClip(CFileName(file))));
  auto* report = new CBody;
  report->add(setSortReturn(statement, sortFailed));
  report->add(statusOrStop(select, statement, verbOf(statement, giving)));
  report->add(doDeclaratives(select, statement));
  auto* test = new CIf;
  test->setCondition(failed);
  test->setThenBranch(report);
  if (success != nullptr) {
    auto* otherwise = new CBody;
    otherwise->add(success);
    test->setElseBranch(otherwise);
  }
  return test;
}

// A file with neither FILE STATUS nor a USE procedure that always serves
// it: an error on it may end the program.
bool unhandled(Cobol::Select* select, Cobol::CobolNode* statement) {
  return select != nullptr && select->getStatus() == nullptr && !useCoverage(select, statement).always;
}

// The OUTPUT PROCEDURE, or each GIVING file opened, filled and closed.
Clip* output(const Text& object, Cobol::CodeRange* procedure, const std::vector<Cobol::FileIdentifier*>& giving,
             Cobol::ProcedureStatement* statement) {
  auto* code = new CDummyBody;
  if (procedure != nullptr) {
    code->add(performProcedure(procedure, statement));
    return code;
  }
  for (Cobol::FileIdentifier* file : giving) {
    code->add(openSortedFile(file, givingMode, statement));
    auto* result = call(object, "->getResult");
    result->addArgument(new CUnaryOperator("&", new TextClip(CFileName(file))));
    addRecordForm(result->call, file->getRef());
    Cobol::Select* select = selectOf(file);
    if (unhandled(select, statement)) {
      result->addArgument(new CUnaryOperator("&", new TextClip(selectObjectName(select))));
      result->addArgument(new CStringLiteral(verbOf(statement, true)));
      const int modes = useCoverage(select, statement).modes;
      if (modes != 0) result->addArgument(openModesWord(modes));
    }
    code->add(result);
    closeFile(code, file, statement, true);
    code->add(failureReport(object, "->outputFailed", file, statement, true, nullptr));
  }
  return code;
}

// The output phase, unless opening or reading an input failed: then
// that file's status and USE procedure report it, or without them the
// program ends, and nothing is given. Each input is asked in turn:
//   if (S->inputFailed (&IN)) { status; USE } else { ... output }
void addOutputUnlessInputFailed(Clip* code, const Text& object, const std::vector<Cobol::FileIdentifier*>& inputs,
                                Clip* outputCode, Cobol::ProcedureStatement* statement) {
  Clip* rest = outputCode;
  for (auto input = inputs.rbegin(); input != inputs.rend(); ++input) {
    rest = failureReport(object, "->inputFailed", *input, statement, false, rest);
  }
  code->add(rest);
}

void deleteWorkFile(Clip* code, const Text& object) {
  Text text("delete ");
  text.add(object);
  code->add(statementOf(text));
  code->add(new CAssignStatement("=", new TextClip(object), new CNumericLiteral(0LL)));
}

Clip* sortFile(Cobol::SortFile* statement) {
  auto* code = new CDummyBody;
  const Text object = CFileName(statement->getFile());
  code->add(setSortReturn(statement, sortStarted));
  code->add(openSortMergeFile(statement->getFile(), statement->getKeys()));
  if (statement->getInputProcedure() != nullptr) {
    code->add(performProcedure(statement->getInputProcedure(), statement));
  } else {
    addFiles(code, object, statement->getUsingFiles(), statement);
  }
  auto* sort = call(object, "->sort");
  if (statement->getDuplicatesInOrder()) sort->addArgument(word("true"));
  code->add(sort);
  Clip* outputCode = output(object, statement->getOutputProcedure(), statement->getGivingFiles(), statement);
  if (statement->getInputProcedure() == nullptr) {
    for (Cobol::FileIdentifier* file : statement->getUsingFiles()) closeFile(code, file, statement, false);
    addOutputUnlessInputFailed(code, object, statement->getUsingFiles(), outputCode, statement);
  } else {
    code->add(outputCode);
  }
  deleteWorkFile(code, object);
  return code;
}

Clip* merge(Cobol::MergeStatement* statement) {
  auto* code = new CDummyBody;
  const Text object = CFileName(statement->getFile());
  code->add(setSortReturn(statement, sortStarted));
  code->add(openSortMergeFile(statement->getFile(), statement->getKeys()));
  addFiles(code, object, statement->getUsingFiles(), statement);
  code->add(call(object, "->merge"));
  // The inputs are closed before the output phase begins.
  for (Cobol::FileIdentifier* file : statement->getUsingFiles()) closeFile(code, file, statement, false);
  addOutputUnlessInputFailed(code, object, statement->getUsingFiles(),
                             output(object, statement->getOutputProcedure(), statement->getGivingFiles(), statement),
                             statement);
  deleteWorkFile(code, object);
  return code;
}

// for (unsigned int _s_n = 1; _s_n <= count; _s_n++) with the body.
Clip* elementLoop(const Text& counter, const char* count, Clip* body) {
  auto* loop = new CFor;
  Text init("unsigned int ");
  init.add(counter);
  init.add(" = 1");
  loop->setInit(new TextClip(init));
  Text test(counter);
  test.add(" <= ");
  test.add(count);
  loop->setTest(new TextClip(test));
  Text increment(counter);
  increment.add("++");
  loop->setIncrement(new TextClip(increment));
  auto* block = new CBody;
  block->add(body);
  loop->setStatement(block);
  return loop;
}

const char* sortTableWhere = "Clip* c(Cobol::SortTable*)";

Clip* sortTable(Cobol::SortTable* statement) {
  Cobol::DataIdentifier* id = statement->getId();
  Cobol::CobolNode* item = id != nullptr ? id->getRef() : nullptr;
  Cobol::DataInfo* info = item != nullptr ? Descriptor(item, nullptr, nullptr, 0).getDataInfo() : nullptr;
  if (info == nullptr || !item->isKindOf(Cobol::DataLevel::classNumber) ||
      static_cast<Cobol::DataLevel*>(item)->getOccurs() == nullptr) {
    auto* code = new CDummyBody;
    code->add(unimplemented(statement, sortTableWhere));
    return code;
  }
  // The statement names the entries of the outer tables; the loops run
  // over the innermost one.
  const int given = id->getSubscripts() != nullptr ? id->getSubscripts()->getSubscriptsCount() : 0;
  const int position = static_cast<int>(info->subscriptCount) - 1;
  if (position < 0 || given != position) {
    auto* code = new CDummyBody;
    code->add(unimplemented(statement, sortTableWhere));
    return code;
  }
  Text counter("_s_");
  counter.add(position);
  Cobol::Occurs* occurs = static_cast<Cobol::DataLevel*>(item)->getOccurs();
  const unsigned maximum = occurs->getToCount() != 0 ? occurs->getToCount() : info->occursCount;

  auto* block = new CBody;
  block->newlinesBefore = 1;
  Text create("SortMergeFile *_file = new SortMergeFile (\"_file\", ");
  create.add(static_cast<int>(info->size));
  create.add(')');
  block->add(statementOf(create));
  addSortKeys(block, Text("_file"), statement->getKeys(), info->offset, nullptr);

  // Entries beyond an OCCURS DEPENDING ON value take no part.
  Text count;
  count.add(static_cast<int>(maximum));
  if (occurs->getDepending() != nullptr) {
    auto* limit = new CStatement;
    limit->add("long long _count = ");
    limit->add(integerExpression(Descriptor(occurs->getDepending(), nullptr, nullptr, 0)));
    block->add(limit);
    Text cap("if (_count > ");
    cap.add(count);
    cap.add(") _count = ");
    cap.add(count);
    block->add(statementOf(cap));
    count = Text("(unsigned long long) (_count > 0 ? _count : 0)");
  }
  for (const char* operation : {"->write", "->read"}) {
    auto* transfer = call(Text("_file"), operation);
    transfer->addArgument(word(operation[2] == 'w' ? "CobolFile::writeNormal" : "CobolFile::readNormal"));
    Descriptor element(item, id->getSubscripts(), nullptr, 0);
    transfer->addArgument(element.address(false));
    transfer->addArgument(new CNumericLiteral(static_cast<long long>(info->size)));
    block->add(elementLoop(counter, count.getData(), transfer));
    if (operation[2] == 'w') {
      auto* sort = call(Text("_file"), "->sort");
      if (statement->getDuplicatesInOrder()) sort->addArgument(word("true"));
      block->add(sort);
    }
  }
  block->add(statementOf(Text("delete _file")));
  return block;
}

// The RELEASE or RETURN call when the work file exists, that is while
// its SORT or MERGE runs; otherwise the statement fails:
//   if (S != 0) { operation } else { SortMergeFile::notRunning (); }
Clip* whileRunning(const Text& object, Clip* operation) {
  auto* test = new CIf;
  Text running(object);
  running.add(" != 0");
  test->setCondition(new TextClip(running));
  auto* then = new CBody;
  then->add(operation);
  test->setThenBranch(then);
  auto* otherwise = new CBody;
  otherwise->add(new CCallStatement("SortMergeFile::notRunning"));
  test->setElseBranch(otherwise);
  return test;
}

// After a RELEASE or RETURN (verb), the status copy, the AT END phrase of
// a RETURN, and for a failure the USE procedure of the sort file, or
// without FILE STATUS and USE procedure the end of the program.
void addSortFileTail(Clip* code, Cobol::FileDescription* fd, Cobol::ProcedureStatement* statement, const char* verb,
                     Cobol::ExceptionHandler* atEnd, int exceptionsTaken) {
  Cobol::Select* select = selectOf(fd);
  code->add(getIoStatus(select));
  Clip* failure = nullptr;
  if (unhandled(select, statement)) {
    auto* stop = new CCallStatement("SortMergeFile::stopOnFailure");
    stop->addArgument(new CStringLiteral(select->getFileName() != nullptr ? select->getFileName() : ""));
    stop->addArgument(new CStringLiteral(verb));
    failure = stop;
  } else {
    failure = useSections(select, statement, exceptionsTaken);
  }
  code->add(handleExc({{atEnd, "atEnd"}}, failure));
}

Clip* release(Cobol::ReleaseStatement* statement) {
  auto* code = new CDummyBody;
  Cobol::DataIdentifier* record = statement->getRecord();
  Cobol::CobolNode* item = record != nullptr ? record->getRef() : nullptr;
  auto* fd = static_cast<Cobol::FileDescription*>(
      item != nullptr ? item->getParent(Cobol::FileDescription::classNumber) : nullptr);
  if (fd == nullptr) {
    code->add(unimplemented(statement, "Clip* c(Cobol::ReleaseStatement*)"));
    return code;
  }
  if (statement->getFrom() != nullptr) {
    code->add(fileRecordMove(record, statement->getFrom()));
  }
  const Text object = CFileName(fd);
  auto* write = call(object, "->write");
  write->addArgument(word("CobolFile::writeNormal"));
  write->addArgument(address(record, false));
  write->addArgument(fileRecordSize(record, fd, fd->getRecord()));
  code->add(whileRunning(object, write));
  addSortFileTail(code, fd, statement, "RELEASE", nullptr, 0);
  return code;
}

Clip* returnRecord(Cobol::ReturnStatement* statement) {
  auto* code = new CDummyBody;
  Cobol::FileIdentifier* file = statement->getFile();
  Cobol::FileDescription* fd = file->getRef();
  if (fd == nullptr) return notImplemented(statement);
  const Text object = CFileName(file);
  auto* read = call(object, "->read");
  read->addArgument(word("CobolFile::readNormal"));
  addressNLength(read, file);
  code->add(whileRunning(object, read));
  addReadMoves(code, member(object, "->getLastRecordSize"), fd, statement->getInto());
  // The end of the records is the AT END phrase's, never an error.
  addSortFileTail(code, fd, statement, "RETURN", statement->getAtEnd(), 1);
  return code;
}

}  // namespace

Clip* sortStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::SortFile::classNumber:
      return sortFile(static_cast<Cobol::SortFile*>(statement));
    case Cobol::SortTable::classNumber:
      return sortTable(static_cast<Cobol::SortTable*>(statement));
    case Cobol::MergeStatement::classNumber:
      return merge(static_cast<Cobol::MergeStatement*>(statement));
    case Cobol::ReleaseStatement::classNumber:
      return release(static_cast<Cobol::ReleaseStatement*>(statement));
    case Cobol::ReturnStatement::classNumber:
      return returnRecord(static_cast<Cobol::ReturnStatement*>(statement));
    default:
      return nullptr;
  }
}
