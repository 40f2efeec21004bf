// The FILE SECTION: one FD or SD entry per file, tied to the file's
// SELECT entry, with its clauses and its records. The records are placed
// and given their storage attributes as in the other data sections.
// LABEL RECORDS, DATA RECORDS and VALUE OF are obsolete: they are read
// and leave nothing behind, but for VALUE OF FILE-ID, which may name the
// file.

#include <cstring>

#include "alphabetorder.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "fileid.h"
#include "generic.h"
#include "settings.h"

using namespace Cobol;

FileSection* CobolParser::parseFileSection() {
  const ParserState start = getParserState();
  const Header header =
      readHeader("FILE", "SECTION", "FILE SECTION", [this] { return reservedFollows({"FD", "SD"}); });
  if (header == Header::absent) return nullptr;
  auto* node = new FileSection;
  if (header == Header::broken) return node;
  bool reported = false;  // set while a run of unusable tokens is skipped
  for (;;) {
    if (FileDescription* file = parseFileDescription()) {
      node->addFiles(file);
      reported = false;
    } else if (!skipUnusableToken(reported, "file definition")) {
      break;
    }
  }
  setCoordinates(node, start);
  return node;
}

FileDescription* CobolParser::parseFileDescription() {
  const ParserState start = getParserState();
  // Recovery inside a description stops at the next one.
  ReservedRecovery nextFd(this, "FD");
  ReservedRecovery nextSd(this, "SD");
  const bool sd = optionalReserved("SD") != nullptr;
  if (!sd && optionalReserved("FD") == nullptr) return nullptr;
  auto* node = new FileDescription;
  node->isSd = sd ? 1 : 0;

  if (SelectIdentifier* file = parseSelectIdentifier()) {
    node->setSelect(file);
    Select* select = file->ref;
    if (select != nullptr) {
      addSymbol(select->getFileName(), node);
      if (select->fileDescription != nullptr) {
        printErrorAt(stateAt(file), "Duplicate file description for '%s'", select->getFileName());
      } else {
        // A reference: the description belongs to the file section.
        select->fileDescription = node;
      }
    }
  } else {
    expected("file identifier");
    // The name of a file without its SELECT entry: the clauses and the
    // records follow it as written, and the statements that name it are
    // read as with a file.
    if (const char* name = dataName()) refusedNames[name] = FileDescription::classNumber;
  }

  fileDescriptionClauses(node);
  dataEntries(node, false);
  setCoordinates(node, start);
  return node;
}

void CobolParser::fileDescriptionClauses(FileDescription* node) {
  bool reported = false;  // set while unusable tokens are skipped
  for (;;) {
    if (dot() != nullptr) return;
    if (fileDescriptionClause(node)) {
      reported = false;
      continue;
    }
    if (valueOfClause(node) || obsoleteFileClause()) continue;
    // The first record after a missing period.
    if (entryAfterMissingPeriod()) {
      if (!reported) expected("'.'");
      return;
    }
    if (!reported) expected("file description clause");
    reported = true;
    if (recover() == nullptr) return;
  }
}

bool CobolParser::fileDescriptionClause(FileDescription* node) {
  // IS only looks ahead: GLOBAL or EXTERNAL must follow it, and the turn
  // goes on after it.
  if (optionalReserved("IS") != nullptr) {
    const ParserState afterIs = getParserState();
    if (optionalReserved("GLOBAL") == nullptr && optionalReserved("EXTERNAL") == nullptr) {
      expected("GLOBAL or EXTERNAL");
    }
    setParserState(afterIs);
  }
  if (optionalReserved("GLOBAL") != nullptr) {
    node->global = 1;
    return true;
  }
  if (optionalReserved("EXTERNAL") != nullptr) {
    node->external = 1;
    notHonoured("EXTERNAL on a file", "each program has a file connector of its own");
    if (optionalReserved("AS") != nullptr) {
      if (const char* name = alphanumericLiteral()) {
        node->setExternalName(name);
      } else {
        expected("external name");
      }
    }
    return true;
  }
  if (optionalReserved("FORMAT") != nullptr) {
    bool any = false;
    for (;;) {
      if (optionalReserved("CHARACTER") != nullptr) {
        node->formatCharacterData = 1;
      } else if (optionalReserved("BIT") != nullptr) {
        node->formatBitData = 1;
      } else if (optionalReserved("NUMERIC") != nullptr) {
        node->formatNumericData = 1;
      } else {
        break;
      }
      any = true;
    }
    if (!any) expected("CHARACTER, BIT or NUMERIC");
    optionalReserved("DATA");
    return true;
  }
  if (optionalReserved("BLOCK") != nullptr) {
    optionalReserved("CONTAINS");
    node->setBlockContains(parseBlockContains());
    return true;
  }
  if (optionalReserved("RECORD") != nullptr) {
    if (Record* record = parseRecord()) {
      node->setRecord(record);
      // The slots of a record sequential file are all of one size; a
      // console device takes lines.
      const Select* select = node->getSelect() != nullptr ? node->getSelect()->ref : nullptr;
      if (node->isSd == 0 && select != nullptr && select->getOrganization() == 0 &&
          assignedDevice(select->getAssign()) == AssignedDevice::none &&
          record->isKindOf(RecordIsVarying::classNumber) &&
          static_cast<RecordIsVarying*>(record)->getDepending() != nullptr) {
        notHonoured("RECORD VARYING DEPENDING ON in a record sequential file",
                    "every record is written and read at the largest size");
      }
    } else {
      expected("record contains option");
    }
    return true;
  }
  if (optionalReserved("RECORDING") != nullptr) {
    optionalReserved("MODE");
    optionalReserved("IS");
    if (optionalId("FIXED") != nullptr || optionalId("F") != nullptr) {
      node->recordingMode = 'F';
    } else if (optionalId("VARIABLE") != nullptr || optionalId("V") != nullptr) {
      node->recordingMode = 'V';
    } else {
      expected("recording mode FIXED, F, VARIABLE or V");
    }
    return true;
  }
  if (optionalReserved("LINAGE") != nullptr) {
    optionalReserved("IS");
    node->setLinage(parseLinage());
    return true;
  }
  if (optionalReserved("CODE-SET") != nullptr) {
    node->setCodeSet(parseCodeSet());
    // Records keep the native characters: only a code set of the native
    // order is honoured.
    const char* name = node->getCodeSet()->getAlphanumericAlphabet();
    const auto alphabet = name != nullptr ? alphabets.find(name) : alphabets.end();
    if (alphabet == alphabets.end() || !isNativeOrder(*alphabet->second)) {
      notHonoured("CODE-SET", "records are written and read in the native character set");
    }
    return true;
  }
  if (optionalReserved("REPORT") != nullptr || optionalReserved("REPORTS") != nullptr) {
    if (optionalReserved("IS") == nullptr) optionalReserved("ARE");
    const size_t before = node->reportNames.size();
    while (ReportIdentifier* report = parseForwardReportIdentifier()) node->addReportNames(report);
    if (node->reportNames.size() == before) expected("report name");
    return true;
  }
  return false;
}

// VALUE OF implementor-name [IS] operand, one pair or more. FILE-ID
// keeps its operand, an alphanumeric literal or a data item whose value
// at OPEN names the file; the operands of other names are dropped.
bool CobolParser::valueOfClause(FileDescription* node) {
  if (optionalId("VALUE") == nullptr) return false;
  if (wantWarnings) printWarning("The VALUE OF clause is obsolete");
  requiredReserved("OF");
  for (bool first = true;; first = false) {
    // A later pair begins with a word that starts no other clause.
    const ParserState beforeName = getParserState();
    if (!first && (optionalId("LABEL") != nullptr || optionalId("VALUE") != nullptr)) {
      setParserState(beforeName);
      return true;
    }
    const char* implementorName = first ? id() : dataName();
    if (implementorName == nullptr) {
      if (first) expected("implementor name");
      return true;
    }
    const bool fileId = std::strcmp(implementorName, "FILE-ID") == 0;
    optionalReserved("IS");
    if (!fileId) {
      IdOrLiteral* operand = parseForwardDataIdentifier();
      if (operand == nullptr) operand = parseLiteral();
      if (operand == nullptr) expected("data name or literal");
      TreeNode::deleteTree(operand);
      continue;
    }
    IdOrLiteral* name = parseForwardDataIdentifier();
    if (name == nullptr) name = parseAlphanumericLiteral();
    if (name == nullptr) {
      // A literal of another kind names no file: reported and passed over.
      expected("data name or alphanumeric literal");
      TreeNode::deleteTree(parseLiteral());
    } else if (node->getFileId() != nullptr) {
      printErrorAt(beforeName, "FILE-ID is given twice in VALUE OF");
      TreeNode::deleteTree(name);
    } else {
      node->setFileId(name);
      warnWhenFileIdIsIgnored(node, beforeName);
    }
  }
}

// Under -W, FILE-ID that names no file says so.
void CobolParser::warnWhenFileIdIsIgnored(FileDescription* node, const ParserState& at) {
  if (!wantWarnings) return;
  const Select* select = node->getSelect() != nullptr ? node->getSelect()->ref : nullptr;
  const char* reason = fileIdIgnoredBecause(*node, select != nullptr ? select->getAssign() : nullptr);
  if (reason != nullptr) printWarningAt(at, "%s", reason);
}

// LABEL RECORDS and DATA RECORDS: read, warned about under -W, and
// dropped.
bool CobolParser::obsoleteFileClause() {
  // RECORD or RECORDS after LABEL and DATA.
  auto recordWord = [this]() {
    if (optionalReserved("RECORD") == nullptr && optionalReserved("RECORDS") == nullptr) {
      expected("RECORD or RECORDS");
    }
  };
  // Data names up to the word LABEL, which starts the next clause; the
  // first is required.
  auto droppedNames = [this]() {
    bool first = true;
    for (;;) {
      const ParserState beforeName = getParserState();
      if (optionalId("LABEL") != nullptr) {
        setParserState(beforeName);
        break;
      }
      ForwardDataIdentifier* item = parseForwardDataIdentifier();
      if (item == nullptr) {
        if (first) expected("data name");
        break;
      }
      TreeNode::deleteTree(item);
      first = false;
    }
  };

  if (optionalId("LABEL") != nullptr) {
    recordWord();
    if (wantWarnings) printWarning("The LABEL RECORD clause is obsolete");
    if (optionalReserved("IS") == nullptr) optionalReserved("ARE");
    if (optionalReserved("STANDARD") == nullptr && optionalReserved("OMITTED") == nullptr) {
      if (ForwardDataIdentifier* item = parseForwardDataIdentifier()) {
        TreeNode::deleteTree(item);
      } else {
        expected("STANDARD or OMITTED or data name");
      }
    }
    return true;
  }
  if (optionalReserved("DATA") != nullptr) {
    recordWord();
    if (wantWarnings) printWarning("The DATA RECORD clause is obsolete");
    if (optionalReserved("IS") == nullptr) optionalReserved("ARE");
    droppedNames();
    return true;
  }
  return false;
}

BlockContains* CobolParser::parseBlockContains() {
  const ParserState start = getParserState();
  auto* node = new BlockContains;
  if (const char* size = unsignedIntegerLiteral()) {
    node->size = saturatedValue(size);
  } else {
    expected("block size");
  }
  if (optionalReserved("TO") != nullptr) {
    if (const char* size = unsignedIntegerLiteral()) {
      node->toSize = saturatedValue(size);
    } else {
      expected("block size");
    }
  }
  if (optionalReserved("RECORDS") != nullptr) {
    node->records = 1;
  } else {
    optionalReserved("CHARACTERS");
  }
  setCoordinates(node, start);
  return node;
}

Record* CobolParser::parseRecord() {
  if (RecordContains* contains = parseRecordContains()) return contains;
  return parseRecordIsVarying();
}

RecordContains* CobolParser::parseRecordContains() {
  const ParserState start = getParserState();
  const bool contains = optionalReserved("CONTAINS") != nullptr;
  const char* size = unsignedIntegerLiteral();
  if (size == nullptr) {
    if (contains) expected("record size");
    return nullptr;
  }
  auto* node = new RecordContains;
  node->size = saturatedValue(size);
  if (optionalReserved("TO") != nullptr) {
    if (const char* toSize = unsignedIntegerLiteral()) {
      node->toSize = saturatedValue(toSize);
    } else {
      expected("record size");
    }
  }
  optionalReserved("CHARACTERS");
  setCoordinates(node, start);
  return node;
}

RecordIsVarying* CobolParser::parseRecordIsVarying() {
  const ParserState start = getParserState();
  const bool is = optionalReserved("IS") != nullptr;
  if (optionalReserved("VARYING") == nullptr) {
    if (is) expected("VARYING");
    return nullptr;
  }
  auto* node = new RecordIsVarying;
  optionalReserved("IN");
  optionalReserved("SIZE");
  // CHARACTERS may follow a size given with FROM or TO.
  bool sized = false;
  if (optionalReserved("FROM") != nullptr) {
    if (const char* size = unsignedIntegerLiteral()) {
      node->size = saturatedValue(size);
    } else {
      expected("record size");
    }
    sized = true;
  } else if (const char* size = unsignedIntegerLiteral()) {
    if (wantWarnings) printWarning("The keyword FROM is no longer optional");
    node->size = saturatedValue(size);
  }
  if (optionalReserved("TO") != nullptr) {
    if (const char* toSize = unsignedIntegerLiteral()) {
      node->toSize = saturatedValue(toSize);
    } else {
      expected("record size");
    }
    sized = true;
  }
  if (sized) optionalReserved("CHARACTERS");
  if (optionalReserved("DEPENDING") != nullptr) {
    optionalReserved("ON");
    if (ForwardDataIdentifier* item = parseForwardDataIdentifier()) {
      node->setDepending(item);
    } else {
      expected("identifier");
    }
  }
  setCoordinates(node, start);
  return node;
}

Linage* CobolParser::parseLinage() {
  const ParserState start = getParserState();
  auto* node = new Linage;
  // An identifier or literal after a phrase's words, else the report.
  auto operand = [this](const char* what) {
    IdOrLiteral* value = forwardIdOrLiteral();
    if (value == nullptr) expected(what);
    return value;
  };
  node->setLines(operand("number of lines"));
  optionalReserved("LINES");

  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("FOOTING") != nullptr) {
    optionalReserved("AT");
    node->setFooting(operand("footing position"));
  } else if (with) {
    expected("FOOTING");
  }

  // LINES and AT may stand before TOP and BOTTOM; written, they require
  // one of them.
  bool phraseWords = optionalReserved("LINES") != nullptr;
  phraseWords = optionalReserved("AT") != nullptr || phraseWords;
  if (optionalReserved("TOP") != nullptr) {
    node->setTop(operand("lines at top"));
    phraseWords = optionalReserved("LINES") != nullptr;
    phraseWords = optionalReserved("AT") != nullptr || phraseWords;
  }
  if (optionalReserved("BOTTOM") != nullptr) {
    node->setBottom(operand("lines at bottom"));
  } else if (phraseWords) {
    expected("TOP or BOTTOM");
  }
  setCoordinates(node, start);
  return node;
}

CodeSet* CobolParser::parseCodeSet() {
  const ParserState start = getParserState();
  auto* node = new CodeSet;
  alphabetNames(node->alphanumericAlphabet, node->nationalAlphabet);
  setCoordinates(node, start);
  return node;
}
