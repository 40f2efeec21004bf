// The file statements OPEN, CLOSE, READ, WRITE, REWRITE, DELETE, START
// and UNLOCK, the sort-merge statements SORT, MERGE, RELEASE and RETURN,
// and the phrases they share: ADVANCING (also read by SEND) and the sort
// keys. Every statement routine returns its node once called; after a
// report it goes on with the next phrase, except where a missing word
// ends the statement.

#include <cstring>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "operands.h"
#include "settings.h"

using namespace operands;

namespace {

// The organization codes of a SELECT entry.
enum Organization {
  sequentialOrganization = 0,
  relativeOrganization = 1,
  indexedOrganization = 2,
  lineSequentialOrganization = 3,
  randomOrganization = 4,
};

const int dynamicAccess = 2;  // the access mode code of ACCESS DYNAMIC

// The SELECT entry of the file a reference names; null when there is no
// file or its description has no SELECT entry, so that no check that
// needs one is made.
const Cobol::Select* selectOf(const Cobol::FileIdentifier* file) {
  if (file == nullptr || file->ref == nullptr) return nullptr;
  const Cobol::SelectIdentifier* select = file->ref->select;
  return select != nullptr ? select->ref : nullptr;
}

// DELETE and START find a record by its key or its number, which the
// records of a sequential file have not: such a file is reported at its
// name, which starts at nameStart. A file with a key clause is left
// alone whatever its organization says.
void checkKeyedFile(CobolParser& parser, const Cobol::FileIdentifier* file, const ParserState& nameStart,
                    const char* verb) {
  const Cobol::Select* select = selectOf(file);
  if (select == nullptr || select->recordKey != nullptr || select->relativeKey != nullptr ||
      (select->organization != sequentialOrganization && select->organization != lineSequentialOrganization)) {
    return;
  }
  parser.printErrorAt(nameStart, "%s is not allowed for the sequential file %s", verb, file->getName());
}

// A READ without NEXT of a file in dynamic access reads by key, which
// never meets the end of the file. Written with AT END or NOT AT END it
// is meant as a READ NEXT, as other compilers take it: it becomes one,
// with a warning at the statement (verbAt). KEY IS asks for a read by
// key, so it stays one.
void readNextByAtEnd(CobolParser& parser, Cobol::ReadStatement* statement, const ParserState& verbAt) {
  const Cobol::AtEnd* atEnd = statement->getAtEnd();
  if (atEnd == nullptr || statement->getKind() != nullptr || statement->getKey() != nullptr) return;
  const Cobol::Select* select = selectOf(statement->getFile());
  if (select == nullptr || select->accessMode != dynamicAccess) return;
  const bool byKey = (select->organization == indexedOrganization && select->recordKey != nullptr) ||
                     select->relativeKey != nullptr;
  if (!byKey) return;
  statement->setKind("NEXT");
  if (!wantWarnings) return;
  parser.printWarningAt(verbAt, "NEXT is missing: this READ of the dynamic access file %s with %s reads the next record",
                        statement->getFile()->getName(), atEnd->getOn() != nullptr ? "AT END" : "NOT AT END");
}

// The FD or SD entry whose records hold the item; null when none does.
const Cobol::FileDescription* enclosingFile(const Cobol::CobolNode* item) {
  for (const SyntaxNode* up = item->getParent(); up != nullptr; up = up->getParent()) {
    if (up->isKindOf(Cobol::FileDescription::classNumber)) {
      return static_cast<const Cobol::FileDescription*>(up);
    }
  }
  return nullptr;
}

// The checks of the key data-name of READ and START. A key that names
// nothing was reported by its lookup and is not looked at again.
void checkFileKey(CobolParser& parser, const Cobol::FileIdentifier* file,
                  const Cobol::DataIdentifier* key) {
  const ParserState at = parser.stateAt(key);
  if (key->subscripts != nullptr) parser.printErrorAt(at, "data-name can not be subscripted");
  if (key->substring != nullptr) parser.printErrorAt(at, "substring not allowed in data-name");
  const Cobol::Select* select = selectOf(file);
  if (key->ref == nullptr || select == nullptr || select->organization != indexedOrganization)
    return;
  if (enclosingFile(key->ref) != file->ref) {
    parser.printErrorAt(at, "data-name must be within the file record");
  }
}

// [WITH] NO LOCK or LOCK of READ, WRITE and REWRITE; false when NO was
// not followed by LOCK, which ends the statement.
template <class Statement>
bool lockPhrase(CobolParser& parser, Statement* statement) {
  const bool with = parser.optionalReserved("WITH") != nullptr;
  if (parser.optionalReserved("NO") != nullptr) {
    if (parser.requiredReserved("LOCK") == nullptr) return false;
    statement->setNoLock(1);
  } else if (parser.optionalReserved("LOCK") != nullptr) {
    statement->setLock(1);
    parser.notHonoured("WITH LOCK", "records are never locked");
  } else if (with) {
    parser.expected("LOCK or NO LOCK");
  }
  return true;
}

// FILE file, or the record; then FROM, as WRITE and REWRITE begin.
template <class Statement>
void recordAndFrom(CobolParser& parser, Statement* statement) {
  if (parser.optionalReserved("FILE") != nullptr) {
    if (statement->setFile(parser.parseFileIdentifier()) == nullptr && !parser.passOverNonFile()) {
      parser.expected("file name");
    }
  } else if (statement->setRecord(parser.parseDataIdentifier()) == nullptr) {
    parser.expected("record name");
  }
  if (parser.optionalReserved("FROM") != nullptr &&
      statement->setFrom(parser.parseIdOrLiteral()) == nullptr) {
    parser.expected("identifier or literal");
  }
}

// The files of USING or GIVING, added while they come.
template <class Statement, class Add>
void fileList(CobolParser& parser, Statement* statement, Add add) {
  const bool any = parser.readFileList([&parser] { return parser.parseFileIdentifier(); },
                                       [statement, add](Cobol::FileIdentifier* file) { (statement->*add)(file); });
  if (!any) parser.expected("file identifier");
}

// [IS] and a procedure range after INPUT PROCEDURE or OUTPUT PROCEDURE.
Cobol::CodeRange* procedureRange(CobolParser& parser, const char* missing) {
  parser.optionalReserved("IS");
  Cobol::CodeRange* range = parser.parseCodeRange();
  if (range == nullptr) parser.expected(missing);
  return range;
}

// The one of files whose description is fd; null when none is.
const Cobol::FileIdentifier* fileNamed(const std::vector<Cobol::FileIdentifier*>& files,
                                       const Cobol::FileDescription* fd) {
  for (const Cobol::FileIdentifier* file : files) {
    if (file != nullptr && file->ref == fd) return file;
  }
  return nullptr;
}

// A key of SORT or MERGE of a file is an item of the sort file's
// records. Programs written for other compilers also name a field of a
// USING or GIVING file's record, whose records have the sort record's
// layout: such a key stands for the field at its place in the sort
// record (its offset in its own record, its size and usage), with a
// warning under -W; the code generator refuses one that lies outside
// the sort record. An item of any other record is an error. The USING
// and GIVING files follow the keys, so the keys are checked once the
// statement is read.
template <class Statement>
void checkFileSortKeys(CobolParser& parser, Statement* statement) {
  const Cobol::FileIdentifier* sortFile = statement->getFile();
  if (sortFile == nullptr || sortFile->ref == nullptr) return;
  for (const Cobol::SortKey* key : statement->getKeys()) {
    for (const Cobol::DataIdentifier* item : key->getKeys()) {
      const Cobol::CobolNode* declaration = item->ref;
      // A name that names nothing was reported by its lookup.
      if (declaration == nullptr) continue;
      const Cobol::FileDescription* holder =
          declaration->isKindOf(Cobol::DataLevel::classNumber) ? enclosingFile(declaration) : nullptr;
      if (holder != nullptr && holder == sortFile->ref) continue;
      const char* phrase = "USING";
      const Cobol::FileIdentifier* file = holder != nullptr ? fileNamed(statement->getUsingFiles(), holder) : nullptr;
      if (file == nullptr && holder != nullptr) {
        phrase = "GIVING";
        file = fileNamed(statement->getGivingFiles(), holder);
      }
      const ParserState at = parser.stateAt(item);
      if (file == nullptr) {
        parser.printErrorAt(at, "Invalid key reference");
      } else if (wantWarnings) {
        Text message("Key ");
        message << item->getName() << " is an item of the " << phrase << " file " << file->getName()
                << ": it is taken at its place in the record of " << sortFile->getName();
        parser.printWarningAt(at, "%s", message.getData());
      }
    }
  }
}

// The input and output phrases of SORT of a file.
void sortFiles(CobolParser& parser, Cobol::SortFile* sortFile) {
  if (parser.optionalReserved("INPUT") != nullptr) {
    if (parser.requiredReserved("PROCEDURE") == nullptr) return;
    sortFile->setInputProcedure(procedureRange(parser, "procedure name"));
  } else if (parser.optionalReserved("USING") != nullptr) {
    fileList(parser, sortFile, &Cobol::SortFile::addUsingFiles);
  } else {
    parser.expected("INPUT PROCEDURE or USING");
  }
  if (parser.optionalReserved("OUTPUT") != nullptr) {
    if (parser.requiredReserved("PROCEDURE") == nullptr) return;
    sortFile->setOutputProcedure(procedureRange(parser, "procedure name"));
  } else if (parser.optionalReserved("GIVING") != nullptr) {
    fileList(parser, sortFile, &Cobol::SortFile::addGivingFiles);
  } else {
    parser.expected("OUTPUT PROCEDURE or GIVING");
  }
}

// The USING files and the output phrase of MERGE.
void mergeFiles(CobolParser& parser, Cobol::MergeStatement* statement) {
  if (parser.requiredReserved("USING") == nullptr) return;
  fileList(parser, statement, &Cobol::MergeStatement::addUsingFiles);
  if (parser.optionalReserved("GIVING") != nullptr) {
    fileList(parser, statement, &Cobol::MergeStatement::addGivingFiles);
  } else if (parser.optionalReserved("OUTPUT") != nullptr) {
    if (parser.requiredReserved("PROCEDURE") == nullptr) return;
    statement->setOutputProcedure(procedureRange(parser, "output procedure"));
  } else {
    parser.expected("GIVING or OUTPUT PROCEDURE");
  }
}

// The implementor names that a page skip of WRITE ADVANCING may stand
// for: TOP and the channels C01 to C16 (SPECIAL-NAMES takes C13 to C16
// on the HP-3000 only).
bool pageSkipFeature(const char* name) {
  if (name == nullptr) return false;
  if (std::strcmp(name, "TOP") == 0) return true;
  if (name[0] != 'C' || std::strlen(name) != 3 || name[1] < '0' || name[1] > '9' || name[2] < '0' ||
      name[2] > '9') {
    return false;
  }
  const int channel = (name[1] - '0') * 10 + (name[2] - '0');
  return channel >= 1 && channel <= 16;
}

}  // namespace

// ---------------------------------------------------------------------
// OPEN and CLOSE

Cobol::OpenStatement* CobolParser::parseOpenStatement() {
  auto* statement = new Cobol::OpenStatement;
  while (Cobol::OpenStatementPart* part = parseOpenStatementPart()) statement->addParts(part);
  if (statement->parts.empty()) expected("open mode");
  return statement;
}

Cobol::OpenStatementPart* CobolParser::parseOpenStatementPart() {
  static const struct {
    const char* word;
    unsigned char mode;
  } modes[] = {{"INPUT", 1}, {"OUTPUT", 2}, {"I-O", 4}, {"EXTEND", 8}};
  const ParserState start = getParserState();
  unsigned char mode = 0;
  for (const auto& m : modes) {
    if (optionalReserved(m.word) == nullptr) continue;
    mode = m.mode;
    break;
  }
  if (mode == 0) return nullptr;
  auto* part = new Cobol::OpenStatementPart;
  part->setMode(mode);
  part->setSharing(parseSharing());
  part->setRetry(parseRetry());
  const bool any = readFileList([this] { return parseOpenFile(); },
                                [part](Cobol::OpenFile* file) { part->addFiles(file); });
  if (!any) expected("file name");
  return stamped(*this, part, start);
}

Cobol::OpenFile* CobolParser::parseOpenFile() {
  const ParserState start = getParserState();
  Cobol::FileIdentifier* file = parseFileIdentifier();
  if (file == nullptr) return nullptr;
  auto* open = new Cobol::OpenFile;
  open->setFile(file);
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("NO") != nullptr) {
    if (requiredReserved("REWIND") == nullptr) return open;
    open->setNoRewind(1);
  } else if (with) {
    expected("NO REWIND");
  } else if (optionalId("REVERSED") != nullptr) {
    notHonoured("OPEN REVERSED", "the file is read from its first record on");
  }
  return stamped(*this, open, start);
}

Cobol::CloseStatement* CobolParser::parseCloseStatement() {
  auto* statement = new Cobol::CloseStatement;
  const bool any = readFileList([this] { return parseCloseFile(); },
                                [statement](Cobol::CloseFile* file) { statement->addFiles(file); });
  if (!any) expected("file name");
  return statement;
}

Cobol::CloseFile* CobolParser::parseCloseFile() {
  const ParserState start = getParserState();
  Cobol::FileIdentifier* file = parseFileIdentifier();
  if (file == nullptr) return nullptr;
  auto* close = new Cobol::CloseFile;
  close->setFile(file);
  const char* what = optionalReserved("REEL");
  if (what == nullptr) what = optionalReserved("UNIT");
  if (what != nullptr) {
    close->setWhat(what);
    notHonoured("CLOSE REEL or UNIT", "the file stays open where it is");
    const bool forWord = optionalReserved("FOR") != nullptr;
    if (optionalReserved("REMOVAL") != nullptr) {
      close->setRemoval(1);
    } else if (forWord) {
      expected("REMOVAL");
    }
    return stamped(*this, close, start);
  }
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("LOCK") != nullptr) {
    close->setLock(1);
    notHonoured("CLOSE WITH LOCK", "the file may be opened again in this run");
  } else if (optionalReserved("NO") != nullptr && requiredReserved("REWIND") != nullptr) {
    close->setNoRewind(1);
  } else if (with) {
    expected("LOCK or NO REWIND");
  }
  return stamped(*this, close, start);
}

// ---------------------------------------------------------------------
// READ, WRITE, REWRITE, DELETE, START, UNLOCK

Cobol::ReadStatement* CobolParser::parseReadStatement() {
  const ParserState verbAt = stateOfToken(tokenNumber - 1);
  ReservedRecovery terminator(this, "END-READ");
  auto* statement = new Cobol::ReadStatement;
  Cobol::FileIdentifier* file = statement->setFile(parseFileIdentifier());
  if (file == nullptr && !passOverNonFile()) expected("file identifier");
  const char* kind = optionalReserved("NEXT");
  const ParserState previousAt = getParserState();
  if (kind == nullptr && (kind = optionalReserved("PREVIOUS")) != nullptr) {
    const Cobol::Select* select = selectOf(file);
    if (select != nullptr && select->organization != relativeOrganization &&
        select->organization != indexedOrganization && select->organization != randomOrganization) {
      printErrorAt(previousAt, "The PREVIOUS clause is not allowed for this file");
    }
  }
  if (kind != nullptr) statement->setKind(kind);
  optionalId("RECORD");
  if (optionalId("INTO") != nullptr && statement->setInto(parseDataIdentifier()) == nullptr) {
    expected("identifier");
  }
  if (optionalReserved("ADVANCING") != nullptr) {
    optionalReserved("ON");
    if (requiredReserved("LOCK") == nullptr) return statement;
    statement->setAdvancingOnLock(1);
  }
  if (!lockPhrase(*this, statement)) return statement;
  if (optionalReserved("KEY") != nullptr) {
    optionalReserved("IS");
    if (Cobol::DataIdentifier* key = statement->setKey(parseDataIdentifier())) {
      checkFileKey(*this, file, key);
    } else {
      expected("key name");
    }
  }
  // INVALID KEY or AT END, never both.
  if (statement->setInvalidKey(parseInvalidKey()) == nullptr) statement->setAtEnd(parseAtEnd());
  readNextByAtEnd(*this, statement, verbAt);
  optionalEndWord("END-READ");
  return statement;
}

Cobol::WriteStatement* CobolParser::parseWriteStatement() {
  ReservedRecovery terminator(this, "END-WRITE");
  auto* statement = new Cobol::WriteStatement;
  recordAndFrom(*this, statement);
  statement->setAdvancing(parseAdvancing());
  statement->setRetry(parseRetry());
  if (!lockPhrase(*this, statement)) return statement;
  if (statement->setInvalidKey(parseInvalidKey()) == nullptr) statement->setAtEop(parseAtEop());
  optionalEndWord("END-WRITE");
  return statement;
}

Cobol::Advancing* CobolParser::parseAdvancing() {
  const ParserState start = getParserState();
  const bool before = optionalReserved("BEFORE") != nullptr;
  if (!before && optionalReserved("AFTER") == nullptr) return nullptr;
  auto* advancing = new Cobol::Advancing;
  advancing->setAfter(before ? 0 : 1);
  optionalReserved("ADVANCING");
  if (optionalReserved("PAGE") != nullptr) {
    advancing->setPage(1);
  } else if (Cobol::FeatureIdentifier* feature = parseFeatureIdentifier()) {
    advancing->setMnemonic(feature);
    if (feature->ref == nullptr || !pageSkipFeature(feature->ref->name)) {
      printErrorAt(stateAt(feature), "Expected page skip feature name");
    }
  } else if (advancing->setLines(parseIdOrLiteral()) != nullptr) {
    if (optionalReserved("LINES") == nullptr) optionalReserved("LINE");
  } else {
    expected("advancing option");
  }
  return stamped(*this, advancing, start);
}

Cobol::RewriteStatement* CobolParser::parseRewriteStatement() {
  ReservedRecovery terminator(this, "END-REWRITE");
  auto* statement = new Cobol::RewriteStatement;
  recordAndFrom(*this, statement);
  statement->setRetry(parseRetry());
  if (!lockPhrase(*this, statement)) return statement;
  statement->setInvalidKey(parseInvalidKey());
  optionalEndWord("END-REWRITE");
  return statement;
}

Cobol::DeleteStatement* CobolParser::parseDeleteStatement() {
  ReservedRecovery terminator(this, "END-DELETE");
  auto* statement = new Cobol::DeleteStatement;
  const ParserState nameStart = getParserState();
  if (Cobol::FileIdentifier* file = statement->setFile(parseFileIdentifier())) {
    checkKeyedFile(*this, file, nameStart, "DELETE");
  } else if (!passOverNonFile()) {
    expected("file identifier");
  }
  optionalReserved("RECORD");
  statement->setRetry(parseRetry());
  statement->setInvalidKey(parseInvalidKey());
  optionalEndWord("END-DELETE");
  return statement;
}

Cobol::StartStatement* CobolParser::parseStartStatement() {
  ReservedRecovery terminator(this, "END-START");
  auto* statement = new Cobol::StartStatement;
  const ParserState nameStart = getParserState();
  Cobol::FileIdentifier* file = statement->setFile(parseFileIdentifier());
  if (file != nullptr) {
    checkKeyedFile(*this, file, nameStart, "START");
  } else if (!passOverNonFile()) {
    expected("file identifier");
  }
  const char* where = optionalReserved("FIRST");
  if (where == nullptr) where = optionalReserved("KEY");
  if (where == nullptr) where = optionalReserved("LAST");
  if (where != nullptr) {
    statement->setWhere(where);
    const ParserState opAt = getParserState();
    if (const char* op = binaryRelationalOperator()) {
      statement->setOp(op);
      static const char* const allowed[] = {"=", "<", "<=", ">", ">="};
      bool valid = false;
      for (const char* a : allowed) valid = valid || std::strcmp(op, a) == 0;
      if (!valid) printErrorAt(opAt, "Invalid relational operator for START statement");
    } else {
      expected("relational operator");
    }
    if (Cobol::DataIdentifier* key = statement->setOperand(parseDataIdentifier())) {
      checkFileKey(*this, file, key);
    } else {
      expected("key name");
    }
    const bool with = optionalReserved("WITH") != nullptr;
    if (optionalReserved("LENGTH") != nullptr) {
      if (statement->setLength(arithmeticExpression()) == nullptr) expected("length");
    } else if (with) {
      expected("LENGTH");
    }
  }
  statement->setInvalidKey(parseInvalidKey());
  optionalEndWord("END-START");
  return statement;
}

Cobol::UnlockStatement* CobolParser::parseUnlockStatement() {
  auto* statement = new Cobol::UnlockStatement;
  if (statement->setFile(parseFileIdentifier()) == nullptr && !passOverNonFile()) expected("file identifier");
  if (optionalReserved("RECORD") == nullptr) optionalReserved("RECORDS");
  return statement;
}

// ---------------------------------------------------------------------
// SORT, MERGE, RELEASE, RETURN

Cobol::SortStatement* CobolParser::parseSortStatement() {
  Cobol::SortStatement* statement = nullptr;
  Cobol::SortFile* sortFile = nullptr;
  // Where the keys must lie: a table's keys are checked as they are
  // read, a file's once its USING and GIVING files are known.
  const Cobol::CobolNode* owner = nullptr;
  if (Cobol::FileIdentifier* file = parseFileIdentifier()) {
    statement = sortFile = new Cobol::SortFile;
    sortFile->setFile(file);
    if (file->ref->isSd == 0) printErrorAt(stateAt(file), "SORT statement is only allowed on a Sort-Merge file");
  } else if (refusedFileName()) {
    // Its phrases are read as those of the file it was meant to be.
    statement = sortFile = new Cobol::SortFile;
  } else if (Cobol::DataIdentifier* table = tableIdentifier(false)) {
    auto* sortTable = new Cobol::SortTable;
    sortTable->setId(table);
    statement = sortTable;
    owner = table->ref;
  } else {
    expected("table or file name");
    return new Cobol::SortStatement;
  }

  while (Cobol::SortKey* key = sortKey(owner)) statement->addKeys(key);
  if (statement->keys.empty()) expected("key");
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("DUPLICATES") != nullptr) {
    optionalReserved("IN");
    optionalReserved("ORDER");
    statement->setDuplicatesInOrder(1);
  } else if (with) {
    expected("DUPLICATES");
  }
  if (statement->setCollatingSequence(parseCollatingSequence()) != nullptr) {
    notHonoured("COLLATING SEQUENCE", "records are ordered by the native character order");
  }
  if (sortFile == nullptr) return statement;
  sortFiles(*this, sortFile);
  checkFileSortKeys(*this, sortFile);
  return statement;
}

Cobol::SortKey* CobolParser::sortKey(const Cobol::CobolNode* owner) {
  const ParserState start = getParserState();
  const bool on = optionalId("ON") != nullptr;
  const bool descending = optionalId("DESCENDING") != nullptr;
  if (!descending && optionalId("ASCENDING") == nullptr) {
    if (on) expected("ASCENDING or DESCENDING");
    return nullptr;
  }
  auto* key = new Cobol::SortKey;
  key->setDescending(descending ? 1 : 0);
  optionalReserved("KEY");
  while (Cobol::DataIdentifier* item = keyIdentifier(owner)) key->addKeys(item);
  if (key->keys.empty()) expected("key name");
  return stamped(*this, key, start);
}

Cobol::MergeStatement* CobolParser::parseMergeStatement() {
  auto* statement = new Cobol::MergeStatement;
  Cobol::FileIdentifier* file = statement->setFile(parseFileIdentifier());
  if (file == nullptr) {
    if (!passOverNonFile()) {
      expected("file ientifier");
      return statement;
    }
  } else if (file->ref->isSd == 0) {
    printErrorAt(stateAt(file), "MERGE statement is only allowed on a Sort-Merge file");
  }
  // The keys are checked once the USING and GIVING files are known.
  while (Cobol::SortKey* key = sortKey(nullptr)) statement->addKeys(key);
  if (statement->keys.empty()) expected("key");
  if (statement->setCollatingSequence(parseCollatingSequence()) != nullptr) {
    notHonoured("COLLATING SEQUENCE", "records are ordered by the native character order");
  }
  mergeFiles(*this, statement);
  checkFileSortKeys(*this, statement);
  return statement;
}

Cobol::ReleaseStatement* CobolParser::parseReleaseStatement() {
  auto* statement = new Cobol::ReleaseStatement;
  if (statement->setRecord(parseDataIdentifier()) == nullptr) expected("record name");
  if (optionalReserved("FROM") != nullptr && statement->setFrom(sendingIdentifier()) == nullptr) {
    expected("identifier");
  }
  return statement;
}

Cobol::ReturnStatement* CobolParser::parseReturnStatement() {
  ReservedRecovery terminator(this, "END-RETURN");
  auto* statement = new Cobol::ReturnStatement;
  if (statement->setFile(parseFileIdentifier()) == nullptr && !passOverNonFile()) expected("file identifier");
  optionalId("RECORD");
  if (optionalId("INTO") != nullptr && statement->setInto(parseDataIdentifier()) == nullptr) {
    expected("identifier");
  }
  // The AT END phrase is required; NOT AT END alone does not do.
  Cobol::AtEnd* atEnd = statement->setAtEnd(parseAtEnd());
  if (atEnd == nullptr || atEnd->on == nullptr) expected("AT END");
  optionalEndWord("END-RETURN");
  return statement;
}
