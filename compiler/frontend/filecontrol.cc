// The input-output section: FILE-CONTROL with one SELECT entry per file,
// and I-O-CONTROL. Data items named here are declared later in the data
// division, so they are read as forward references and bound when the
// program ends.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datacategory.h"
#include "datadiv.h"
#include "fileid.h"
#include "generic.h"
#include "operands.h"
#include "picture.h"
#include "settings.h"

using namespace Cobol;

namespace {

// A console device is read or written front to back, a line a record:
// a file found by record number or by key cannot be assigned to one.
void checkDeviceOrganization(CobolParser& parser, Select* select) {
  const AssignedDevice device = assignedDevice(select->getAssign());
  const int organization = select->getOrganization();
  if (device == AssignedDevice::none || organization == 0 || organization == 3) return;
  parser.printErrorAt(parser.stateAt(select->getAssign()),
                      "%s is assigned to %s, which takes a sequential or line sequential file only",
                      select->getFileName() != nullptr ? select->getFileName() : "The file",
                      device == AssignedDevice::display ? "DISPLAY" : "KEYBOARD");
}

}  // namespace

InputOutputSection* CobolParser::parseInputOutputSection() {
  const ParserState start = getParserState();
  const Header header = readHeader("INPUT-OUTPUT", "SECTION", "INPUT-OUTPUT SECTION",
                                   [this] { return reservedFollows({"FILE-CONTROL", "I-O-CONTROL"}); });
  if (header == Header::absent) return nullptr;
  auto* node = new InputOutputSection;
  if (header == Header::broken) return node;
  {
    ParagraphHeaderRecovery ioControl(this, "I-O-CONTROL");
    node->setFileControl(parseFileControl());
  }
  node->setIoControl(parseIOControl());
  setCoordinates(node, start);
  return node;
}

FileControl* CobolParser::parseFileControl() {
  const ParserState start = getParserState();
  const Header header =
      readHeader("FILE-CONTROL", nullptr, "FILE-CONTROL", [this] { return reservedFollows({"SELECT"}); });
  if (header == Header::absent) return nullptr;
  auto* node = new FileControl;
  if (header == Header::broken) return node;
  bool reported = false;  // set while a run of unusable tokens is skipped
  readingFileControl = true;
  for (;;) {
    if (Select* select = parseSelect()) {
      node->addSelects(select);
      reported = false;
    } else if (!skipUnusableToken(reported, "file control entry")) {
      break;
    }
  }
  readingFileControl = false;
  setCoordinates(node, start);
  return node;
}

// ORGANISATION, as programs written for other compilers spell the
// ORGANIZATION clause. It is reserved only as the clause's first word:
// followed by IS, INDEXED, RELATIVE, SEQUENTIAL, LINE SEQUENTIAL or
// RECORD SEQUENTIAL. Elsewhere it stays a name, so that a file, key or
// status item of that name keeps working, here and in the other
// divisions.
bool CobolParser::fileControlWord(const char* word) {
  if (std::strcmp(word, "ORGANISATION") != 0 || checkReservedWord("ORGANIZATION") == nullptr) {
    return false;
  }
  const ParserState at = getParserState();
  id();
  const char* next = id();
  const char* after = next != nullptr ? id() : nullptr;
  setParserState(at);
  auto is = [](const char* text, const char* wanted) { return text != nullptr && std::strcmp(text, wanted) == 0; };
  if (is(next, "LINE") || is(next, "RECORD")) return is(after, "SEQUENTIAL");
  return is(next, "IS") || is(next, "INDEXED") || is(next, "RELATIVE") || is(next, "SEQUENTIAL");
}

Select* CobolParser::parseSelect() {
  const ParserState start = getParserState();
  if (optionalReserved("SELECT") == nullptr) return nullptr;
  ReservedRecovery nextSelect(this, "SELECT");
  auto* node = new Select;
  if (optionalReserved("OPTIONAL") != nullptr) node->optional = 1;
  if (const char* name = dataName()) {
    node->setFileName(name);
    addSymbol(name, node);
  } else if (!reservedWordAsFileName(node)) {
    expected("file name");
  }
  bool reported = false;  // only the first unknown clause of an entry is reported
  for (;;) {
    if (selectClause(node)) continue;
    if (dot() != nullptr) break;
    if (!reported) {
      expected("file control clause");
      reported = true;
    }
    if (recover() == nullptr) break;
  }
  checkDeviceOrganization(*this, node);
  setCoordinates(node, start);
  return node;
}

// A reserved word followed by ASSIGN was meant as the file's name: it is
// reported as such and names the file, so the clauses read on and the
// statements that name the file find it.
bool CobolParser::reservedWordAsFileName(Select* node) {
  const ParserState at = getParserState();
  const char* word = reservedWord();
  if (word == nullptr) return false;
  const Text name(word);
  const ParserState afterWord = getParserState();
  const bool assign = optionalReserved("ASSIGN") != nullptr;
  setParserState(at);
  if (!assign) return false;
  node->setFileName(name.getData());
  takeReservedWordAsName(name.getData(), "a file", node, at);
  setParserState(afterWord);
  return true;
}

bool CobolParser::selectClause(Select* select) {
  // A forward reference to a data item, or the report that it is missing.
  auto requiredItem = [this](const char* what) -> DataIdentifier* {
    DataIdentifier* item = parseForwardDataIdentifier();
    if (item == nullptr) expected(what);
    return item;
  };
  // The rest of RECORD KEY: [IS] key.
  auto recordKey = [this, select]() {
    optionalReserved("IS");
    if (FileKey* key = parseFileKey()) {
      select->setRecordKey(key);
    } else {
      expected("record key");
    }
    return true;
  };

  if (optionalReserved("ASSIGN") != nullptr) {
    select->setAssign(parseSelectAssignTo());
    return true;
  }
  if (optionalReserved("ACCESS") != nullptr) {
    optionalReserved("MODE");
    optionalReserved("IS");
    if (optionalReserved("DYNAMIC") != nullptr) {
      select->accessMode = 2;
    } else if (optionalReserved("RANDOM") != nullptr) {
      select->accessMode = 1;
    } else if (optionalReserved("SEQUENTIAL") != nullptr) {
      select->accessMode = 0;
    } else {
      expected("access mode");
    }
    return true;
  }
  // ORGANISATION, the British spelling, is a reserved word only here
  // (see fileControlWord), so it still names data elsewhere.
  if (optionalReserved("ORGANIZATION") != nullptr || optionalReserved("ORGANISATION") != nullptr) {
    optionalReserved("IS");
    if (optionalReserved("INDEXED") != nullptr) {
      select->organization = 2;
    } else if (optionalReserved("RELATIVE") != nullptr) {
      select->organization = 1;
    } else if (optionalReserved("SEQUENTIAL") != nullptr) {
      select->organization = 0;
    } else if (optionalReserved("LINE") != nullptr) {
      requiredReserved("SEQUENTIAL");
      select->organization = 3;
    } else if (optionalReserved("RECORD") != nullptr) {
      // RECORD SEQUENTIAL, as other compilers write the plain sequential
      // file of fixed records without line ends.
      requiredReserved("SEQUENTIAL");
      select->organization = 0;
    } else {
      expected("organization");
    }
    return true;
  }
  if (optionalReserved("RESERVE") != nullptr) {
    if (const char* count = unsignedIntegerLiteral()) {
      select->reserve = saturatedValue(count);
    } else {
      expected("unsigned integer");
    }
    if (optionalReserved("AREA") == nullptr) optionalReserved("AREAS");
    return true;
  }
  if (Sharing* sharing = parseSharing()) {
    select->setSharing(sharing);
    return true;
  }
  if (optionalReserved("FILE") != nullptr) {
    if (requiredReserved("STATUS") == nullptr) return true;
    optionalReserved("IS");
    select->setStatus(requiredItem("identifier"));
    return true;
  }
  if (optionalReserved("STATUS") != nullptr) {
    optionalReserved("IS");
    select->setStatus(requiredItem("identifier"));
    return true;
  }
  if (CollatingSequence* sequence = parseCollatingSequence()) {
    select->setCollatingSequence(sequence);
    return true;
  }
  if (optionalReserved("ALTERNATE") != nullptr) {
    // RECORD may be left out, as KEY and IS may: ALTERNATE KEY IS k.
    optionalReserved("RECORD");
    optionalReserved("KEY");
    optionalReserved("IS");
    const size_t before = select->alternateKeys.size();
    while (FileKey* key = parseFileKey()) select->addAlternateKeys(key);
    if (select->alternateKeys.size() == before) expected("record key");
    return true;
  }
  if (optionalReserved("RECORD") != nullptr) {
    if (optionalReserved("SEQUENTIAL") != nullptr) {
      select->organization = 0;  // RECORD SEQUENTIAL, as LINE SEQUENTIAL stands alone
      return true;
    }
    if (optionalReserved("DELIMITER") != nullptr) {
      optionalReserved("IS");
      if (const char* delimiter = id()) {
        select->setRecordDelimiter(delimiter);
      } else {
        expected("feature name");
      }
      return true;
    }
    optionalReserved("KEY");
    return recordKey();
  }
  if (optionalId("RECORD-KEY") != nullptr) {
    if (wantWarnings) printWarning("RECORD-KEY is a miss-spelling of RECORD KEY");
    return recordKey();
  }
  if (optionalReserved("LOCK") != nullptr) {
    notHonoured("LOCK MODE", "files and records are never locked");
    optionalReserved("MODE");
    optionalReserved("IS");
    if (SelectLock* lock = parseSelectLock()) {
      select->setLock(lock);
    } else {
      expected("lock option");
    }
    return true;
  }
  if (optionalReserved("INDEXED") != nullptr) {
    select->organization = 2;
    return true;
  }
  if (optionalReserved("SEQUENTIAL") != nullptr) {
    select->organization = 0;
    return true;
  }
  if (optionalReserved("LINE") != nullptr) {
    requiredReserved("SEQUENTIAL");
    select->organization = 3;
    return true;
  }
  if (optionalReserved("RELATIVE") != nullptr) {
    // RELATIVE KEY names the key and leaves the organization alone;
    // RELATIVE alone is the organization.
    bool keyWritten = optionalReserved("KEY") != nullptr;
    keyWritten = optionalReserved("IS") != nullptr || keyWritten;
    if (DataIdentifier* item = parseForwardDataIdentifier()) {
      select->setRelativeKey(item);
    } else {
      select->organization = 1;
      if (keyWritten) expected("identifier");
    }
    return true;
  }
  if (optionalReserved("ACTUAL") != nullptr) {
    optionalReserved("KEY");
    optionalReserved("IS");
    select->organization = 4;
    select->setRelativeKey(requiredItem("identifier"));
    return true;
  }
  if (optionalReserved("PADDING") != nullptr) {
    optionalReserved("CHARACTER");
    optionalReserved("IS");
    if (IdOrLiteral* padding = forwardIdOrLiteral()) {
      select->setPadding(padding);
    } else {
      expected("padding character");
    }
    return true;
  }
  return false;
}

SelectAssignTo* CobolParser::parseSelectAssignTo() {
  const ParserState start = getParserState();
  auto* node = new SelectAssignTo;
  optionalReserved("TO");
  for (;;) {
    const ParserState nameStart = getParserState();
    const char* device = dataName();
    // The reserved word DISPLAY is the console's output device.
    if (device == nullptr && optionalReserved("DISPLAY") != nullptr) device = "DISPLAY";
    const bool literal = device == nullptr;
    if (literal) device = alphanumericLiteral();
    if (device == nullptr) break;
    auto* name = new Name;
    name->setName(device);
    name->literal = literal ? 1 : 0;
    setCoordinates(name, nameStart);
    node->addDevices(name);
  }
  if (optionalReserved("USING") != nullptr) {
    if (DataIdentifier* item = parseForwardDataIdentifier()) {
      node->setUsingId(item);
    } else {
      expected("data identifier");
    }
  } else if (node->devices.empty()) {
    expected("device name");
  }
  setCoordinates(node, start);
  return node;
}

FileKey* CobolParser::parseFileKey() {
  const ParserState start = getParserState();
  const char* name = dataName();
  if (name == nullptr) return nullptr;
  auto* node = new FileKey;
  if (optionalReserved("SOURCE") != nullptr) {
    // A split key: a name for the key made of the items that follow.
    optionalReserved("IS");
    node->setKeyName(name);
    while (DataIdentifier* item = parseForwardDataIdentifier()) node->addSource(item);
    if (node->source.empty()) expected("record key source");
  } else {
    setParserState(start);
    if (DataIdentifier* item = parseForwardDataIdentifier()) {
      node->setId(item);
    } else {
      expected("data name");
    }
  }
  const bool with = optionalId("WITH") != nullptr;
  if (optionalReserved("DUPLICATES") != nullptr) {
    node->duplicates = 1;
  } else if (with) {
    expected("DUPLICATES");
  }
  setCoordinates(node, start);
  return node;
}

SelectLock* CobolParser::parseSelectLock() {
  const ParserState start = getParserState();
  const char* mode = optionalId("MANUAL");
  if (mode == nullptr) mode = optionalId("AUTOMATIC");
  if (mode == nullptr) return nullptr;
  auto* node = new SelectLock;
  node->setMode(mode);
  const bool with = optionalId("WITH") != nullptr;
  if (optionalId("LOCK") != nullptr) {
    requiredReserved("ON");
    node->withLock = 1;
    // MULTIPLE is no reserved word, so this form is not recognised and
    // the RECORD that follows is reported missing.
    if (optionalReserved("MULTIPLE") != nullptr) node->multiple = 1;
    if (optionalReserved("RECORDS") == nullptr) requiredReserved("RECORD");
  } else if (with) {
    expected("LOCK");
  }
  setCoordinates(node, start);
  return node;
}

IOControl* CobolParser::parseIOControl() {
  const ParserState start = getParserState();
  if (paragraphHeaderWord("I-O-CONTROL") == nullptr) return nullptr;
  auto* node = new IOControl;
  if (requiredDot() == nullptr) return node;
  bool any = false;
  for (;;) {
    if (SameArea* same = parseSameArea()) {
      node->addSameArea(same);
    } else if (!multipleFileClause()) {
      break;
    }
    any = true;
  }
  // An empty paragraph has no clauses to close.
  if (!any || requiredDot() != nullptr) setCoordinates(node, start);
  return node;
}

bool CobolParser::multipleFileClause() {
  if (optionalId("MULTIPLE") == nullptr) return false;
  if (wantWarnings) printWarning("The MULTIPLE FILE clause is obsolete and ignored");
  requiredReserved("FILE");
  optionalId("TAPE");
  optionalId("CONTAINS");
  for (;;) {
    const ParserState entryStart = getParserState();
    const char* file = dataName();
    if (file == nullptr) break;
    if (std::strcmp(file, "MULTIPLE") == 0) {
      setParserState(entryStart);  // the next clause
      break;
    }
    if (optionalReserved("POSITION") != nullptr && integerLiteral() == nullptr) {
      expected("integer");
    }
  }
  return true;
}

SameArea* CobolParser::parseSameArea() {
  const ParserState start = getParserState();
  if (optionalReserved("SAME") == nullptr) return nullptr;
  auto* node = new SameArea;
  const char* kind = optionalReserved("RECORD");
  if (kind == nullptr) kind = optionalReserved("SORT");
  if (kind == nullptr) kind = optionalReserved("SORT-MERGE");
  if (kind != nullptr) node->setKind(kind);
  optionalId("AREA");
  optionalId("FOR");
  while (SelectIdentifier* file = parseSelectIdentifier()) node->addFiles(file);
  if (node->files.empty()) expected("file name");
  setCoordinates(node, start);
  return node;
}

namespace {

// What keeps an item from holding a relative record number, or null: the
// number is a positive integer without a sign.
const char* relativeKeyFault(const DataInfo* info) {
  if (info->category != categoryNumeric) return "it is not numeric";
  if (info->decimals > 0) return "it has decimal places";
  if ((info->pictureMask & picMaskSign) != 0) return "it is signed";
  return nullptr;
}

}  // namespace

void CobolParser::checkRelativeKey(const Select* select) {
  // ACTUAL KEY is kept in the same place and follows other rules.
  const DataIdentifier* key = select->relativeKey;
  if (key == nullptr || select->organization == 4) return;
  const DataInfo* info = operands::wholeItemInfo(key);
  const bool group = key->ref != nullptr && key->ref->isKindOf(DataLevel::classNumber) &&
                     static_cast<const DataLevel*>(key->ref)->getSubRecordsCount() > 0;
  const char* fault = group ? "it is a group item" : info != nullptr ? relativeKeyFault(info) : nullptr;
  if (fault == nullptr) return;
  printErrorAt(stateAt(key), "The RELATIVE KEY item %s must be an unsigned integer: %s", key->getName(), fault);
}
