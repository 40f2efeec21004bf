// The definitions of a program's files in the generated source: the file
// objects and record areas, the SELECT descriptions, the key tables of
// indexed files and the forced closes of CANCEL.
#include <cstdio>
#include <string>
#include <vector>

#include "cgeniostmnt.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "fileid.h"

namespace {

constexpr unsigned maxKeys = 16;
constexpr unsigned maxKeyBytes = 255;

Text fileMember(const Text& qualifier, Cobol::Select* select, const char* suffix) {
  Text name("_");
  name.add(select->getFileName());
  makeCName(name, keepCase);
  Text text(qualifier);
  text.add(name);
  text.add(suffix);
  return text;
}

const char* organizationWord(Cobol::Select* select, Cobol::FileDescription* fd) {
  int organization = select->getOrganization();
  // A console device takes its records as lines, whatever the file's
  // sequential organization says.
  if (organization == 0 && assignedDevice(select->getAssign()) != AssignedDevice::none) organization = 3;
  switch (organization) {
    case 1: return "CobolFile::organizationRelative";
    case 2: return "CobolFile::organizationIndexed";
    case 3:
      if (fd->getRecord() != nullptr && fd->getRecord()->isKindOf(Cobol::RecordIsVarying::classNumber)) {
        return "CobolFile::organizationLineSequentialUnstripped";
      }
      return "CobolFile::organizationLineSequential";
    case 4: return "CobolFile::organizationRandom";
    default: return isPrintFile(select, fd) ? "CobolFile::organizationPrint" : "CobolFile::organizationSequential";
  }
}

const char* accessWord(Cobol::Select* select) {
  switch (select->getAccessMode()) {
    case 1: return "CobolFile::accessRandom";
    case 2: return "CobolFile::accessDynamic";
    default: return "CobolFile::accessSequential";
  }
}

// The operand of VALUE OF FILE-ID when it names the file, else null.
Cobol::IdOrLiteral* namingFileId(Cobol::Select* select) {
  Cobol::FileDescription* fd = select->getFileDescription();
  if (fd == nullptr || fd->getFileId() == nullptr || fileIdIgnoredBecause(*fd, select->getAssign()) != nullptr) {
    return nullptr;
  }
  return fd->getFileId();
}

// The name a file is opened by: a FILE-ID literal that names the file,
// the name of ASSIGN that names it, else the file's. A data item that
// names the file replaces it at each OPEN.
std::string assignedName(Cobol::Select* select) {
  Cobol::IdOrLiteral* fileId = namingFileId(select);
  if (fileId != nullptr && fileId->isKindOf(Cobol::Literal::classNumber)) {
    const char* text = static_cast<Cobol::Literal*>(fileId)->getName();
    return text != nullptr ? text : "";
  }
  const Cobol::SelectAssignTo* assign = select->getAssign();
  const Cobol::Name* naming = assign != nullptr ? namingAssignName(*assign) : nullptr;
  if (naming != nullptr && naming->getName() != nullptr) return naming->getName();
  return select->getFileName() != nullptr ? select->getFileName() : "";
}

// The highest record number that the RELATIVE KEY item of a file in
// sequential access holds, which a WRITE must not pass; 0 when the item
// holds every record number (more than 9 digits) or there is none.
unsigned long long highestRecordNumber(Cobol::Select* select) {
  const int organization = select->getOrganization();
  if ((organization != 1 && organization != 4) || select->getAccessMode() != 0 ||
      select->getRelativeKey() == nullptr) {
    return 0;
  }
  Cobol::DataInfo* info = Descriptor(select->getRelativeKey(), nullptr, nullptr, 0).getDataInfo();
  if (info == nullptr) return 0;
  if (info->digits == 0) {
    // A native binary item holds what its bits do.
    const unsigned bits = 8 * info->size - ((info->flags & cobSigned) != 0 ? 1 : 0);
    return bits < 32 ? (1ULL << bits) - 1 : 0;
  }
  // Digits after the decimal point hold no part of a record number.
  const int integerDigits = static_cast<int>(info->digits) - (info->decimals > 0 ? info->decimals : 0);
  if (integerDigits > 9) return 0;
  unsigned long long highest = 1;
  for (int i = 0; i < integerDigits; ++i) highest *= 10;
  return highest - 1;
}

Clip* selectDefinition(const Text& qualifier, Cobol::Select* select, Cobol::FileDescription* fd) {
  auto* call = new CFunctionCall(fileMember(qualifier, select, "_select").getData());
  switch (assignedDevice(select->getAssign())) {
    case AssignedDevice::display: call->addArgument(new TextClip("CobolSelect::standardOutput")); break;
    case AssignedDevice::keyboard: call->addArgument(new TextClip("CobolSelect::standardInput")); break;
    case AssignedDevice::none: call->addArgument(new CStringLiteral(assignedName(select).c_str())); break;
  }
  call->addArgument(new TextClip(organizationWord(select, fd)));
  call->addArgument(new TextClip(accessWord(select)));
  call->addArgument(new CNumericLiteral(static_cast<long long>(fd->getSize())));
  call->addArgument(new TextClip(select->getOptional() ? "true" : "false"));
  if (const unsigned long long highest = highestRecordNumber(select)) {
    call->addArgument(new CNumericLiteral(static_cast<long long>(highest)));
  }
  auto* definition = new CStatement;
  definition->add("CobolSelect ");
  definition->add(call);
  return definition;
}

std::vector<Cobol::FileKey*> keysOf(Cobol::Select* select) {
  std::vector<Cobol::FileKey*> keys;
  if (select->getRecordKey() != nullptr) keys.push_back(select->getRecordKey());
  for (Cobol::FileKey* key : select->getAlternateKeys()) keys.push_back(key);
  return keys;
}

const char* keyName(Cobol::FileKey* key) {
  if (key->getId() != nullptr && key->getId()->getName() != nullptr) return key->getId()->getName();
  return key->getKeyName() != nullptr ? key->getKeyName() : "";
}

// The key table; the limits of the index file are reported here.
Clip* keyTable(const Text& qualifier, Cobol::Select* select) {
  const std::vector<Cobol::FileKey*> keys = keysOf(select);
  if (keys.size() > maxKeys) {
    std::string text = std::string("Too many keys for file ") + select->getFileName() + ": at most 16";
    generatorError(select, text.c_str());
  }
  for (Cobol::FileKey* key : keys) {
    Cobol::DataInfo* info = key->getId() != nullptr ? Descriptor(key->getId(), nullptr, nullptr, 0).getDataInfo() : nullptr;
    if (info != nullptr && info->size > maxKeyBytes) {
      std::string text = std::string("Key ") + keyName(key) + " of file " + select->getFileName() +
                         " is longer than 255 bytes";
      generatorError(key, text.c_str());
    }
  }
  auto* definition = new CStatement;
  Text head("IndexedKeys ");
  head.add(fileMember(qualifier, select, "_keys"));
  head.add(" =");
  definition->add(head);
  auto* table = definition->add(new CBody);
  table->newlinesAfter = 0;
  Text count;
  count.add(static_cast<int>(keys.size()));
  count.add(",");
  table->add(count)->newlinesBefore = 1;
  auto* rows = table->add(new CBody);
  rows->newlinesBefore = 1;
  for (size_t i = 0; i < keys.size(); ++i) {
    rows->add(genIndexedKey(keys[i]));
    if (i + 1 < keys.size()) rows->add(",");
  }
  return definition;
}

}  // namespace

const char* keyTypeWord(Cobol::DataInfo* info) {
  switch (info->usage) {
    case 1: case 2: case 4: case 6: case 8:
      return "keySignedBinary";
    case 3: case 5: case 7: case 9:
      return "keyUnsignedBinary";
    case 11:
      return (info->pictureMask & 0x8000) ? "keySignedBinary" : "keyUnsignedBinary";
    case 13:
      return "keyZoned";
    case 22:
      return "keyPacked";
    default:
      return "keyChar";
  }
}

Clip* genIndexedKey(Cobol::FileKey* key) {
  auto* row = new CBody;
  row->newlinesAfter = 0;
  row->newlinesBefore = 1;
  Cobol::DataInfo* info = key->getId() != nullptr ? Descriptor(key->getId(), nullptr, nullptr, 0).getDataInfo() : nullptr;
  Cobol::DataInfo none;
  if (info == nullptr) info = &none;
  Text text;
  text.add(static_cast<int>(info->offset));
  text.add(", ");
  text.add(static_cast<int>(info->size));
  text.add(", ");
  text.add(keyTypeWord(info));
  text.add(", ");
  char word[16];
  std::snprintf(word, sizeof word, "0x%x", cobFlag(info->digits, info->decimals, info->flags));
  text.add(word);
  text.add(", ");
  text.add(key->getDuplicates() ? "true" : "false");
  text.add("  /* ");
  text.add(keyName(key));
  text.add(" */");
  row->add(text)->newlinesBefore = 1;
  return row;
}

Clip* fileDefinitions(Cobol::ProgramDefinition* program, const char* className, bool recursive) {
  auto* code = new CDummyBody;
  Cobol::DataDivision* data = program->getDataDiv();
  Cobol::FileSection* files = data != nullptr ? data->getFile() : nullptr;
  if (files == nullptr) return code;
  Text qualifier(className);
  qualifier.add("::");
  for (Cobol::FileDescription* fd : files->getFiles()) {
    Cobol::Select* select = selectOf(fd);
    if (select == nullptr) continue;
    if (!recursive) {
      Text object(fd->getIsSd() ? "SortMergeFile *" : "CobolFile ");
      object.add(fileMember(qualifier, select, ""));
      if (fd->getIsSd()) object.add(" = 0");
      code->add(statementOf(object));
      if (select->getSameAreaAs() == nullptr) {
        Text area("alignas (8) char ");
        area.add(fileMember(qualifier, select, "_f"));
        area.add('[');
        area.add(static_cast<int>(select->getAreaSize()));
        area.add(']');
        code->add(statementOf(area));
      }
    }
    if (fd->getIsSd()) continue;
    code->add(selectDefinition(qualifier, select, fd));
    if (select->getOrganization() == 2) code->add(keyTable(qualifier, select));
  }
  return code;
}

Clip* closeFilesOnCancel(Cobol::ProgramDefinition* program) {
  auto* code = new CDummyBody;
  Cobol::DataDivision* data = program->getDataDiv();
  Cobol::FileSection* files = data != nullptr ? data->getFile() : nullptr;
  if (files == nullptr) return code;
  for (Cobol::FileDescription* fd : files->getFiles()) {
    Cobol::Select* select = selectOf(fd);
    if (select == nullptr || fd->getIsSd()) continue;
    auto* close = new CCallStatement(fileMember(Text(""), select, ".close").getData());
    close->addArgument(new TextClip("CobolFile::closeForced"));
    code->add(close);
  }
  return code;
}

Cobol::DataIdentifier* fileNameItem(Cobol::Select* select) {
  Cobol::SelectAssignTo* assign = select->getAssign();
  if (assign != nullptr && assign->getUsingId() != nullptr) return assign->getUsingId();
  Cobol::IdOrLiteral* fileId = namingFileId(select);
  if (fileId != nullptr && fileId->isKindOf(Cobol::DataIdentifier::classNumber)) {
    return static_cast<Cobol::DataIdentifier*>(fileId);
  }
  return nullptr;
}
