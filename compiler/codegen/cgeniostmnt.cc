// The code of the file statements: OPEN, CLOSE, READ, WRITE, REWRITE,
// DELETE and START. Each calls the file object of the program class and
// ends with the tail of filetail.cc.
#include <cstring>

#include "cgenarithmetic.h"
#include "cgeniostmnt.h"
#include "cgenmove.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "nestedprograms.h"
#include "statementfamilies.h"

namespace {

constexpr int organizationRelative = 1;
constexpr int organizationIndexed = 2;
constexpr int organizationRandom = 4;
constexpr int accessSequential = 0;

bool sameText(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

Text member(const Text& object, const char* name) {
  Text text(object);
  text.add(name);
  return text;
}

CCallStatement* fileCall(const Text& object, const char* operation) {
  return new CCallStatement(member(object, operation).getData());
}

Clip* word(const char* text) { return new TextClip(text); }

// Joins a mode word with the lock words that are set.
Clip* withFlags(Clip* mode, std::initializer_list<std::pair<bool, const char*>> flags) {
  for (auto& flag : flags) {
    if (flag.first) mode = new CBinaryOperator("|", mode, word(flag.second));
  }
  return mode;
}

// The offset and length of a key item within its record.
void addKeyPosition(CCallStatement* call, Cobol::CobolNode* key) {
  Cobol::DataInfo* info = Descriptor(key, nullptr, nullptr, 0).getDataInfo();
  call->addArgument(new CNumericLiteral(static_cast<long long>(info != nullptr ? info->offset : 0)));
  call->addArgument(new CNumericLiteral(static_cast<long long>(info != nullptr ? info->size : 0)));
}

Cobol::DataIdentifier* primeKey(Cobol::Select* select) {
  return select->getRecordKey() != nullptr ? select->getRecordKey()->getId() : nullptr;
}

bool byKey(Cobol::Select* select) {
  return select->getOrganization() == organizationIndexed && select->getAccessMode() != accessSequential &&
         primeKey(select) != nullptr;
}

bool byRelativeKey(Cobol::Select* select) {
  return select->getAccessMode() != accessSequential && select->getRelativeKey() != nullptr;
}

Clip* integerOf(Cobol::CobolNode* node) { return integerExpression(Descriptor(node, nullptr, nullptr, 0)); }

// After a sequential READ or WRITE of a relative file: the record number
// into the RELATIVE KEY item. A number the item cannot hold fails a
// READ: the file handle makes it the at end condition "14". A WRITE
// never gets there: the runtime refuses to write a record whose number
// the item cannot hold ("24").
void updateRelativeKey(Clip* code, const Text& file, Cobol::Select* select, bool afterRead) {
  Clip* block = onNoException(code);
  block->add(statementOf(Text("cblException = 0")));
  auto* move = new CCallStatement("move");
  dataPointer(move, select->getRelativeKey());
  move->addArgument(new CFunctionCall(member(file, ".getCurrentRecordNumber").getData()));
  block->add(move);
  if (!afterRead) return;
  auto* tooLarge = new CIf;
  tooLarge->setCondition(new CBinaryOperator("&&", word("cblException"), word("overflowError")));
  tooLarge->setThenBranch(fileCall(file, ".recordNumberBeyondKey"));
  block->add(tooLarge);
}

// The end of a statement (verb): the status copy or the end of the run
// for a failure nothing handles, the phrases, the USE sections for the
// conditions no phrase took.
void addTail(Clip* code, Cobol::Select* select, Cobol::CobolNode* statement, const char* verb,
             Cobol::ExceptionHandler* atEnd, const char* atEndClass, Cobol::ExceptionHandler* invalidKey) {
  int taken = 0;
  if (atEnd != nullptr && atEnd->getOn() != nullptr && std::strcmp(atEndClass, "atEnd") == 0) taken |= takesAtEnd;
  if (invalidKey != nullptr && invalidKey->getOn() != nullptr) taken |= takesInvalidKey;
  code->add(statusOrStop(select, statement, verb, taken));
  Clip* use = useSections(select, statement, taken);
  code->add(handleExc({{atEnd, atEndClass}, {invalidKey, "invalidKey"}}, use));
}

// ---- OPEN and CLOSE

const char* sharingWord(Cobol::Sharing* sharing) {
  if (sharing == nullptr || sharing->getMode() == nullptr) return "CobolFile::sharingAll";
  if (sameText(sharing->getMode(), "NO")) return "CobolFile::sharingNone";
  if (sameText(sharing->getMode(), "READ")) return "CobolFile::readOnly";
  return "CobolFile::sharingAll";
}

Clip* linageOperand(Cobol::CobolNode* operand) {
  return operand != nullptr ? integerOf(operand) : new CNumericLiteral(0LL);
}

// The call that passes the file's LINAGE values: lines, footing, top,
// bottom.
Clip* linageCall(const Text& object, const char* member, Cobol::Linage* linage) {
  auto* set = fileCall(object, member);
  set->addArgument(linageOperand(linage->getLines()));
  set->addArgument(linageOperand(linage->getFooting()));
  set->addArgument(linageOperand(linage->getTop()));
  set->addArgument(linageOperand(linage->getBottom()));
  return set;
}

// LINAGE given by data items is read again for every new page: each
// WRITE passes their values, for a page change it may make.
bool linageOfDataItems(Cobol::Linage* linage) {
  for (Cobol::IdOrLiteral* operand :
       {linage->getLines(), linage->getFooting(), linage->getTop(), linage->getBottom()}) {
    if (operand != nullptr && !operand->isKindOf(Cobol::Literal::classNumber)) return true;
  }
  return false;
}

Clip* openStatement(Cobol::OpenStatement* statement) {
  auto* code = new CDummyBody;
  for (Cobol::OpenStatementPart* part : statement->getParts()) {
    for (Cobol::OpenFile* file : part->getFiles()) {
      code->add(genOpenFile(file->getFile(), part->getMode(), part->getSharing(), statement));
    }
  }
  return code;
}

Clip* closeStatement(Cobol::CloseStatement* statement) {
  auto* code = new CDummyBody;
  for (Cobol::CloseFile* file : statement->getFiles()) {
    // REEL and UNIT concern tapes: nothing to do.
    if (file->getWhat() != nullptr) continue;
    Cobol::Select* select = selectOf(file->getFile());
    auto* close = fileCall(CFileName(file->getFile()), ".close");
    close->addArgument(word(file->getLock()       ? "CobolFile::closeWithLock"
                            : file->getNoRewind() ? "CobolFile::closeNoRewind"
                                                  : "CobolFile::closeNormal"));
    code->add(close);
    code->add(statusOrStop(select, statement, "CLOSE"));
    code->add(doDeclaratives(select, statement));
  }
  return code;
}

// ---- READ

Clip* readStatement(Cobol::ReadStatement* statement) {
  auto* code = new CDummyBody;
  Cobol::FileIdentifier* file = statement->getFile();
  Cobol::Select* select = selectOf(file);
  Cobol::FileDescription* fd = file->getRef();
  if (select == nullptr || fd == nullptr) return notImplemented(statement);
  const Text object = CFileName(file);
  const bool directed = statement->getKind() != nullptr;

  auto* read = fileCall(object, ".read");
  read->addArgument(withFlags(word(sameText(statement->getKind(), "PREVIOUS") ? "CobolFile::readPrevious"
                                                                               : "CobolFile::readNormal"),
                              {{statement->getAdvancingOnLock() != 0, "CobolFile::readAdvancingOnLock"},
                               {statement->getIgnoringLock() != 0, "CobolFile::readIgnoringLock"},
                               {statement->getNoLock() != 0, "CobolFile::readNoLock"},
                               {statement->getLock() != 0, "CobolFile::readLock"}}));
  addressNLength(read, file);
  bool keyPassed = false;
  if (!directed) {
    if (statement->getKey() != nullptr) {
      addKeyPosition(read, statement->getKey());
    } else if (byKey(select)) {
      addKeyPosition(read, primeKey(select));
    } else if (byRelativeKey(select)) {
      read->addArgument(integerOf(select->getRelativeKey()));
      keyPassed = true;
    }
  }
  code->add(read);
  if (select->getRelativeKey() != nullptr && !keyPassed) updateRelativeKey(code, object, select, true);
  addReadMoves(code, member(object, ".getLastRecordSize"), fd, statement->getInto());
  addTail(code, select, statement, "READ", statement->getAtEnd(), "atEnd", statement->getInvalidKey());
  return code;
}

// ---- WRITE, REWRITE, DELETE and START

Cobol::CobolNode* recordOperand(Cobol::DataIdentifier* record, Cobol::FileDescription* fd) {
  if (record != nullptr) return record;
  return fd;
}

const char* advanceWord(bool after, bool page) {
  if (page) return after ? "CobolFile::advancePageAfter" : "CobolFile::advancePageBefore";
  return after ? "CobolFile::advanceLinesAfter" : "CobolFile::advanceLinesBefore";
}

Clip* advance(const Text& object, Cobol::Advancing* advancing) {
  auto* call = fileCall(object, ".advance");
  if (Cobol::FeatureIdentifier* mnemonic = advancing->getMnemonic()) {
    // The parser takes only the page skips: TOP and the channels (C01 to
    // C12, to C16 on the HP-3000). Without a carriage control tape each
    // channel is the top of the next page.
    if (mnemonic->getRef() != nullptr) {
      call->addArgument(word(advanceWord(advancing->getAfter(), true)));
    } else {
      call->addArgument(unimplemented(mnemonic, "Clip* c(Cobol::WriteStatement*)"));
    }
  } else if (advancing->getPage()) {
    call->addArgument(word(advanceWord(advancing->getAfter(), true)));
  } else {
    call->addArgument(word(advanceWord(advancing->getAfter(), false)));
    if (advancing->getLines() != nullptr) call->addArgument(integerOf(advancing->getLines()));
  }
  return call;
}

// What WRITE and REWRITE share: the record's file, the FROM move and the
// call with the mode word, the record and its length.
struct RecordWrite {
  Cobol::FileDescription* fd = nullptr;
  Cobol::Select* select = nullptr;
  Text object;
  CCallStatement* call = nullptr;  // null when the record has no file
  Clip* body = nullptr;            // where the call and its companions go
};

// The record lengths a file of varying records takes; max 0 for a file
// of fixed records, whose record always fits.
struct RecordLimits {
  unsigned min = 0;
  unsigned max = 0;
};

RecordLimits recordLimits(Cobol::FileDescription* fd) {
  RecordLimits limits;
  Cobol::Record* clause = fd->getRecord();
  if (clause == nullptr) return limits;
  if (!clause->isKindOf(Cobol::RecordIsVarying::classNumber) && clause->getToSize() == 0) return limits;
  limits.min = clause->getSize();
  limits.max = clause->getToSize() != 0 ? clause->getToSize() : fd->getSize();
  return limits;
}

// "_len_0" compared with a limit.
Clip* lengthBeyond(const char* relation, unsigned limit) {
  return new CBinaryOperator(relation, new CName("_len_0"), new CNumericLiteral(static_cast<long long>(limit)));
}

// The length of a record outside its file's limits is a boundary
// violation: the file object refuses the statement with status 44, and
// nothing is written. Returns where the write goes: the code itself when
// the length surely fits, else the branch taken when it does.
Clip* checkRecordLength(Clip* code, const Text& object, Cobol::FileDescription* fd, Cobol::DataIdentifier* record,
                        Clip*& length) {
  const RecordLimits limits = recordLimits(fd);
  const int known = fileRecordSizeValue(record, fd, fd->getRecord());
  const bool fits = known >= 0 && static_cast<unsigned>(known) >= limits.min &&
                    static_cast<unsigned>(known) <= limits.max;
  if (limits.max == 0 || fits) return code;
  auto* block = new CBody;
  block->newlinesBefore = 1;  // a block of its own, not after a statement
  block->add(new CAssignStatement("=", new TextClip("int _len_0"), length));
  length = new CName("_len_0");
  Clip* outside = lengthBeyond(">", limits.max);
  if (limits.min > 0) outside = new CBinaryOperator("||", lengthBeyond("<", limits.min), outside);
  auto* test = new CIf;
  test->setCondition(outside);
  auto* violation = new CBody;
  violation->add(fileCall(object, ".refuseRecordSize"));
  test->setThenBranch(violation);
  auto* writeBranch = new CBody;
  test->setElseBranch(writeBranch);
  block->add(test);
  code->add(block);
  return writeBranch;
}

template <class Statement>
RecordWrite recordWrite(Clip* code, Statement* statement, const char* operation, const char* where) {
  RecordWrite write;
  write.fd = recordFile(statement->getRecord(), statement->getFile());
  write.select = selectOf(write.fd);
  if (write.fd == nullptr || write.select == nullptr) {
    code->add(unimplemented(statement, where));
    return write;
  }
  write.object = CFileName(write.fd);
  Cobol::CobolNode* record = recordOperand(statement->getRecord(), write.fd);
  if (statement->getFrom() != nullptr) code->add(fileRecordMove(record, statement->getFrom()));
  write.call = fileCall(write.object, operation);
  write.call->addArgument(withFlags(word("CobolFile::writeNormal"), {{statement->getNoLock() != 0, "CobolFile::writeNoLock"},
                                                                     {statement->getLock() != 0, "CobolFile::writeLock"}}));
  write.call->addArgument(address(record, false));
  Clip* length = fileRecordSize(statement->getRecord(), write.fd, write.fd->getRecord());
  write.body = checkRecordLength(code, write.object, write.fd, statement->getRecord(), length);
  write.call->addArgument(length);
  return write;
}

Clip* writeStatement(Cobol::WriteStatement* statement) {
  auto* code = new CDummyBody;
  RecordWrite write = recordWrite(code, statement, ".write", "Clip* c(Cobol::WriteStatement*)");
  if (write.call == nullptr) return code;
  Cobol::Select* select = write.select;
  Cobol::Linage* linage = write.fd->getLinage();
  if (linage != nullptr && linageOfDataItems(linage)) {
    write.body->add(linageCall(write.object, ".setNextLinage", linage));
  }
  // The page or lines are due before the record or after it: the runtime
  // keeps the request for the write that follows.
  if (statement->getAdvancing() != nullptr) write.body->add(advance(write.object, statement->getAdvancing()));
  const bool keyPassed = byRelativeKey(select);
  if (keyPassed) write.call->addArgument(integerOf(select->getRelativeKey()));
  write.body->add(write.call);
  if (select->getRelativeKey() != nullptr && !keyPassed) updateRelativeKey(write.body, write.object, select, false);
  addTail(code, select, statement, "WRITE", statement->getAtEop(), "atEop", statement->getInvalidKey());
  return code;
}

Clip* rewriteStatement(Cobol::RewriteStatement* statement) {
  auto* code = new CDummyBody;
  RecordWrite write = recordWrite(code, statement, ".rewrite", "Clip* c(Cobol::RewriteStatement*)");
  if (write.call == nullptr) return code;
  if (byKey(write.select)) {
    addKeyPosition(write.call, primeKey(write.select));
  } else if (byRelativeKey(write.select)) {
    write.call->addArgument(integerOf(write.select->getRelativeKey()));
  }
  write.body->add(write.call);
  addTail(code, write.select, statement, "REWRITE", nullptr, nullptr, statement->getInvalidKey());
  return code;
}

Clip* deleteStatement(Cobol::DeleteStatement* statement) {
  Cobol::FileIdentifier* file = statement->getFile();
  Cobol::Select* select = selectOf(file);
  if (select == nullptr) return notImplemented(statement);
  auto* code = new CDummyBody;
  auto* remove = fileCall(CFileName(file), ".remove");
  if (byKey(select)) {
    addressNLength(remove, file);
    addKeyPosition(remove, primeKey(select));
  } else if (byRelativeKey(select)) {
    remove->addArgument(integerOf(select->getRelativeKey()));
  }
  code->add(remove);
  addTail(code, select, statement, "DELETE", nullptr, nullptr, statement->getInvalidKey());
  return code;
}

const char* relationWord(const char* op) {
  if (sameText(op, ">")) return "CobolFile::isGreaterThan";
  if (sameText(op, "<")) return "CobolFile::isLessThan";
  if (sameText(op, ">=")) return "CobolFile::isGreaterEqual";
  if (sameText(op, "<=")) return "CobolFile::isLessEqual";
  return "CobolFile::isEqual";
}

Clip* startStatement(Cobol::StartStatement* statement) {
  Cobol::FileIdentifier* file = statement->getFile();
  Cobol::Select* select = selectOf(file);
  if (select == nullptr) return notImplemented(statement);
  auto* code = new CDummyBody;
  const char* where = statement->getWhere() != nullptr ? statement->getWhere() : "KEY";
  const bool first = sameText(where, "FIRST");
  const bool last = sameText(where, "LAST");
  auto* start = fileCall(CFileName(file), ".start");
  const int organization = select->getOrganization();
  if (organization == organizationIndexed && (primeKey(select) != nullptr || statement->getOperand() != nullptr)) {
    Cobol::CobolNode* key = statement->getOperand() != nullptr ? statement->getOperand() : primeKey(select);
    addressNLength(start, file);
    // FIRST and LAST place the file at either end of the key.
    start->addArgument(word(first ? "CobolFile::isFirst" : last ? "CobolFile::isLast" : relationWord(statement->getOp())));
    Cobol::DataInfo* info = Descriptor(key, nullptr, nullptr, 0).getDataInfo();
    start->addArgument(new CNumericLiteral(static_cast<long long>(info != nullptr ? info->offset : 0)));
    if (statement->getLength() != nullptr && !first && !last) {
      start->addArgument(integerOf(statement->getLength()));
    } else {
      start->addArgument(new CNumericLiteral(static_cast<long long>(info != nullptr ? info->size : 0)));
    }
    code->add(start);
  } else if ((organization == organizationRelative || organization == organizationRandom) &&
             select->getRelativeKey() != nullptr && !first && !last) {
    start->addArgument(word(relationWord(statement->getOp())));
    start->addArgument(integerOf(select->getRelativeKey()));
    code->add(start);
  } else {
    TreeNode::deleteTree(start);
    code->add(unimplemented(statement, "Clip* c(Cobol::StartStatement*)"));
  }
  addTail(code, select, statement, "START", nullptr, nullptr, statement->getInvalidKey());
  return code;
}

}  // namespace

// The FD of a record written by name, or of the WRITE FILE form.
Cobol::FileDescription* recordFile(Cobol::DataIdentifier* record, Cobol::FileIdentifier* file) {
  if (record == nullptr) return file != nullptr ? file->getRef() : nullptr;
  Cobol::CobolNode* item = record->getRef();
  if (item == nullptr) return nullptr;
  return static_cast<Cobol::FileDescription*>(item->getParent(Cobol::FileDescription::classNumber));
}

Clip* genOpenFile(Cobol::FileIdentifier* file, int mode, Cobol::Sharing* sharing, Cobol::CobolNode* statement,
                  bool withUse) {
  auto* code = new CDummyBody;
  Cobol::Select* select = selectOf(file);
  if (select == nullptr) {
    code->add(unimplemented(file, "Clip* genOpenFile(Cobol::FileIdentifier*, int, Cobol::Sharing*, Cobol::CobolNode*)"));
    return code;
  }
  const Text selectName = selectObjectName(select);
  if (Cobol::DataIdentifier* name = fileNameItem(select)) {
    auto* setName = new CCallStatement(member(selectName, ".setName").getData());
    setName->addArgument(address(name, false));
    setName->addArgument(length(name));
    code->add(setName);
  }
  const Text object = CFileName(file);
  auto* open = fileCall(object, ".open");
  open->addArgument(new TextClip(selectName));
  // Without FILE STATUS and a USE procedure that may serve the file,
  // the OPEN itself ends the run when it fails; a USE procedure for
  // some open modes is asked after it.
  const UseCoverage coverage = useCoverage(select, statement);
  const bool abortOnError = select->getStatus() == nullptr && !coverage.always && coverage.modes == 0;
  if (const char* modeWord = openModeWord(mode)) {
    Clip* modeClip = word(modeWord);
    if (abortOnError) modeClip = new CBinaryOperator("|", modeClip, word("CobolFile::openAbortOnError"));
    open->addArgument(modeClip);
  } else {
    open->addArgument(
        unimplemented(file, "Clip* genOpenFile(Cobol::FileIdentifier*, int, Cobol::Sharing*, Cobol::CobolNode*)"));
  }
  open->addArgument(word(sharingWord(sharing)));
  if (select->getOrganization() == organizationIndexed) {
    open->addArgument(new CUnaryOperator("&", new TextClip(member(object, "_keys"))));
  }
  code->add(open);
  if (!abortOnError) code->add(statusOrStop(select, statement, "OPEN"));
  Cobol::FileDescription* fd = file->getRef();
  if (fd != nullptr && fd->getLinage() != nullptr) {
    // Only an open file takes the page layout: the status of an OPEN that
    // failed stays the last, for SORT and MERGE to report.
    auto* opened = new CIf;
    opened->setCondition(new CFunctionCall(member(object, ".isOpen").getData()));
    auto* block = new CBody;
    block->add(linageCall(object, ".setLinage", fd->getLinage()));
    opened->setThenBranch(block);
    code->add(opened);
  }
  if (withUse) code->add(doDeclaratives(select, statement));
  return code;
}

void addReadMoves(Clip* code, const Text& lastRecordSize, Cobol::FileDescription* fd, Cobol::DataIdentifier* into) {
  Cobol::Record* clause = fd->getRecord();
  if (clause != nullptr && clause->isKindOf(Cobol::RecordIsVarying::classNumber)) {
    if (Cobol::DataIdentifier* depending = static_cast<Cobol::RecordIsVarying*>(clause)->getDepending()) {
      auto* length = new CCallStatement("move0");
      dataPointer(length, depending);
      length->addArgument(new CFunctionCall(lastRecordSize.getData()));
      onNoException(code)->add(length);
    }
  }
  // The INTO item keeps its value when no record came.
  if (into != nullptr) onNoException(code)->add(fileRecordMove(into, fd));
}

Clip* fileRecordMove(Cobol::CobolNode* target, Cobol::CobolNode* source) {
  return genMove(Descriptor(target, nullptr, nullptr, 0), Descriptor(source, nullptr, nullptr, 0));
}

namespace {

Cobol::DataIdentifier* dependingItem(Cobol::Record* clause) {
  if (clause == nullptr || !clause->isKindOf(Cobol::RecordIsVarying::classNumber)) return nullptr;
  return static_cast<Cobol::RecordIsVarying*>(clause)->getDepending();
}

// A record of varying length sends its current length.
bool sendsCurrentLength(Cobol::Record* clause) {
  return clause != nullptr && (clause->isKindOf(Cobol::RecordIsVarying::classNumber) || clause->getToSize() != 0);
}

// A record that ends in a table with OCCURS DEPENDING ON has a current
// size. A line holds the record as it stands, so a file of lines gets
// that size; a file of fixed records gets the whole record area.
bool sendsCurrentLength(Cobol::Record* clause, Cobol::FileDescription* fd) {
  return sendsCurrentLength(clause) || writtenAsLines(selectOf(fd), fd);
}

}  // namespace

bool holdsRecordsOfVaryingSize(Cobol::FileDescription* fd) {
  if (Cobol::Record* clause = fd->getRecord()) return sendsCurrentLength(clause);
  // Without a RECORD clause each record description gives a size of its
  // own: the records vary when two sizes differ.
  long long first = -1;
  for (Cobol::DataRecord* record : fd->getRecords()) {
    Cobol::DataInfo* info = record->getDataInfo();
    if (info == nullptr) continue;
    if (first < 0) first = info->size;
    if (info->size != first) return true;
  }
  return false;
}

Clip* fileRecordSize(Cobol::DataIdentifier* record, Cobol::FileDescription* fd, Cobol::Record* clause) {
  Cobol::CobolNode* operand = recordOperand(record, fd);
  if (Cobol::DataIdentifier* depending = dependingItem(clause)) return integerOf(depending);
  if (sendsCurrentLength(clause, fd)) return srcLength(operand);
  return wholeLength(operand);
}

int fileRecordSizeValue(Cobol::DataIdentifier* record, Cobol::FileDescription* fd, Cobol::Record* clause) {
  Cobol::CobolNode* operand = recordOperand(record, fd);
  if (dependingItem(clause) != nullptr) return -1;
  if (sendsCurrentLength(clause, fd)) return srcLengthValue(operand);
  return lengthValue(operand);
}

Clip* fileStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::OpenStatement::classNumber:
      return openStatement(static_cast<Cobol::OpenStatement*>(statement));
    case Cobol::CloseStatement::classNumber:
      return closeStatement(static_cast<Cobol::CloseStatement*>(statement));
    case Cobol::ReadStatement::classNumber:
      return readStatement(static_cast<Cobol::ReadStatement*>(statement));
    case Cobol::WriteStatement::classNumber:
      return writeStatement(static_cast<Cobol::WriteStatement*>(statement));
    case Cobol::RewriteStatement::classNumber:
      return rewriteStatement(static_cast<Cobol::RewriteStatement*>(statement));
    case Cobol::DeleteStatement::classNumber:
      return deleteStatement(static_cast<Cobol::DeleteStatement*>(statement));
    case Cobol::StartStatement::classNumber:
      return startStatement(static_cast<Cobol::StartStatement*>(statement));
    case Cobol::UseFileException::classNumber:
      return new CDummyBody;  // the file statements perform the section
    default:
      return nullptr;
  }
}
