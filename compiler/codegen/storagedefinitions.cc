// The definitions of a program's static members in the generated
// source: working storage, records and screens with storage of their
// own, indexes, screen objects, files with their SELECT descriptions and
// key tables, and the tables of the CLASS conditions. They match the
// declarations of the program class in the generated header.
#include <cstdlib>
#include <string>

#include "cgen.h"
#include "cgenprocedure.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "settings.h"

namespace {

Text fileMember(const Text& qualifier, const char* fileName, const char* suffix) {
  Text name("_");
  name.add(fileName);
  name.add(suffix);
  makeCName(name, keepCase);
  Text text(qualifier);
  text.add(name);
  return text;
}

// A storage area: aligned as its declaration is, so that items placed at
// aligned offsets in it stay aligned.
Clip* area(const Text& qualifier, const char* member, unsigned size) {
  Text text("alignas (8) char ");
  text.add(qualifier);
  text.add(member);
  text.add('[');
  text.add(size);
  text.add(']');
  return statementOf(text);
}

void addWorkingStorage(Clip* body, Cobol::DataDivision* data, const Text& qualifier) {
  Cobol::WorkingStorageSection* ws = data->getWorkingStorage();
  if (ws != nullptr && ws->getSize() != 0) body->add(area(qualifier, "ws_", ws->getSize()));
  if (!splitWorkingStorage) return;
  if (ws != nullptr) {
    for (Cobol::DataRecord* record : ws->getRecords()) {
      // A record that shares its storage with those redefining it lies in
      // an anonymous union of the object, which needs no definition.
      if (record->getDataInfo() != nullptr && record->getDataInfo()->hasOwnWs && !record->getExternal() &&
          record->getRedefinedRecord() == nullptr && record->getRedefiningRecords().empty()) {
        body->add(ownWsC(record, qualifier.getData()));
      }
    }
  }
  for (TreeNode* node = data; node != nullptr; node = node->getNextDeepLimited(data)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (!cobol->isKindOf(Cobol::Index::classNumber)) continue;
    Text text("CobIndex ");
    text.add(qualifier);
    text.add(static_cast<Cobol::Index*>(cobol)->getCName());
    body->add(statementOf(text));
  }
}

void addScreenStorage(Clip* body, Cobol::DataDivision* data, const Text& qualifier) {
  Cobol::ScreenSection* screens = data->getScreen();
  if (screens == nullptr || screens->getRecords().empty()) return;
  if (screens->getSize() != 0) body->add(area(qualifier, "scr_", screens->getSize()));
  for (Cobol::ScreenDescription* screen : screens->getRecords()) {
    if (screen->getDataInfo() != nullptr && screen->getDataInfo()->hasOwnWs) {
      body->add(ownWsC(screen, qualifier.getData()));
    }
  }
}

std::vector<Cobol::FileDescription*> knownFiles(Cobol::DataDivision* data) {
  std::vector<Cobol::FileDescription*> files;
  Cobol::FileSection* section = data != nullptr ? data->getFile() : nullptr;
  if (section == nullptr) return files;
  for (Cobol::FileDescription* fd : section->getFiles()) {
    if (fd->getSelect() != nullptr && fd->getSelect()->getRef() != nullptr) files.push_back(fd);
  }
  return files;
}

Cobol::Select* selectOf(Cobol::FileDescription* fd) { return fd->getSelect()->getRef(); }

void addFileStorage(Clip* body, Cobol::DataDivision* data, const Text& qualifier) {
  for (Cobol::FileDescription* fd : knownFiles(data)) {
    Cobol::Select* select = selectOf(fd);
    const char* file = select->getFileName();
    Text object(fd->getIsSd() ? "SortMergeFile *" : "CobolFile ");
    object.add(fileMember(qualifier, file, ""));
    if (fd->getIsSd()) object.add(" = 0");
    body->add(statementOf(object));
    if (select->getSameAreaAs() == nullptr) {
      body->add(area(Text(), fileMember(qualifier, file, "_f").getData(), select->getAreaSize()));
    }
  }
}

const char* organizationName(Cobol::FileDescription* fd) {
  switch (selectOf(fd)->getOrganization()) {
    case 1:
      return "Relative";
    case 2:
      return "Indexed";
    case 3:
      return fd->getRecord() != nullptr && fd->getRecord()->isKindOf(Cobol::RecordIsVarying::classNumber)
                 ? "LineSequentialUnstripped"
                 : "LineSequential";
    case 4:
      return "Random";
    default:
      return "Sequential";
  }
}

const char* accessName(Cobol::Select* select) {
  switch (select->getAccessMode()) {
    case 1:
      return "Random";
    case 2:
      return "Dynamic";
    default:
      return "Sequential";
  }
}

// The file name a SELECT assigns, else its own name, as a C string.
Text assignedName(Cobol::Select* select) {
  const char* name = select->getFileName();
  Cobol::SelectAssignTo* assign = select->getAssign();
  if (assign != nullptr && !assign->getDevices().empty() && assign->getDevices().front()->getName() != nullptr) {
    name = assign->getDevices().front()->getName();
  }
  Text text("\"");
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p == '"' || *p == '\\') text.add('\\');
    text.add(*p);
  }
  text.add('"');
  return text;
}

const char* keyType(Cobol::DataInfo* info) {
  switch (info->usage) {
    case 1:
    case 2:
    case 4:
    case 6:
    case 8:
      return "keySignedBinary";
    case 3:
    case 5:
    case 7:
    case 9:
      return "keyUnsignedBinary";
    case 11:
      return info->pictureMask & 0x8000 ? "keySignedBinary" : "keyUnsignedBinary";
    case 13:
      return "keyZoned";
    case 22:
      return "keyPacked";
    default:
      return "keyChar";
  }
}

void addFileDescriptions(Clip* body, Cobol::DataDivision* data, const Text& qualifier) {
  for (Cobol::FileDescription* fd : knownFiles(data)) {
    if (fd->getIsSd()) continue;
    Cobol::Select* select = selectOf(fd);
    Text text("CobolSelect ");
    text.add(fileMember(qualifier, select->getFileName(), "_select"));
    text.add(" (");
    text.add(assignedName(select));
    text.add(", CobolFile::organization");
    text.add(organizationName(fd));
    text.add(", CobolFile::access");
    text.add(accessName(select));
    text.add(", ");
    text.add(fd->getSize());
    text.add(select->getOptional() ? ", true)" : ", false)");
    body->add(statementOf(text));
    if (select->getOrganization() != 2) continue;
    Text keys("IndexedKeys ");
    keys.add(fileMember(qualifier, select->getFileName(), "_keys"));
    keys.add(" = {");
    keys.add(static_cast<unsigned>(select->getAlternateKeys().size() + 1));
    keys.add(", {");
    std::vector<Cobol::FileKey*> all;
    if (select->getRecordKey() != nullptr) all.push_back(select->getRecordKey());
    for (Cobol::FileKey* key : select->getAlternateKeys()) all.push_back(key);
    for (size_t i = 0; i < all.size(); ++i) {
      if (i > 0) keys.add(", ");
      keys.add(genIndexedKey(all[i]));
    }
    keys.add("}}");
    body->add(statementOf(keys));
  }
}

// The byte a literal of a CLASS clause stands for: a numeric literal its
// value, an alphanumeric or hexadecimal literal its first character.
int classByte(Cobol::Literal* literal) {
  const char* text = literal->getName() != nullptr ? literal->getName() : "";
  if (literal->isKindOf(Cobol::NumericLiteral::classNumber)) return std::atoi(text);
  if (literal->isKindOf(Cobol::HexadecimalLiteral::classNumber)) {
    std::string bytes = hexBytes(text);
    return bytes.empty() ? -1 : static_cast<unsigned char>(bytes[0]);
  }
  return *text != '\0' ? static_cast<unsigned char>(*text) : -1;
}

void setClassPositions(bool (&flags)[256], Cobol::LiteralRange* range) {
  Cobol::Literal* from = range->getFrom();
  if (from == nullptr) return;
  if (Cobol::Literal* to = range->getTo()) {
    int low = classByte(from);
    int high = classByte(to);
    if (low > high) std::swap(low, high);
    for (int c = low < 0 ? 0 : low; c <= high && c <= 255; ++c) flags[c] = true;
    return;
  }
  if (from->isKindOf(Cobol::NumericLiteral::classNumber)) {
    const int c = classByte(from);
    if (c >= 0 && c <= 255) flags[c] = true;
    return;
  }
  std::string bytes = from->isKindOf(Cobol::HexadecimalLiteral::classNumber)
                          ? hexBytes(from->getName() != nullptr ? from->getName() : "")
                          : std::string(from->getName() != nullptr ? from->getName() : "");
  for (char c : bytes) flags[static_cast<unsigned char>(c)] = true;
}

void addClassTables(Clip* body, Cobol::ProgramDefinition* program, const Text& qualifier) {
  Cobol::EnvironmentDivision* env = program->getEnvDiv();
  Cobol::ConfigurationSection* config = env != nullptr ? env->getConfiguration() : nullptr;
  Cobol::SpecialNames* names = config != nullptr ? config->getSpecialNames() : nullptr;
  if (names == nullptr) return;
  for (Cobol::DataClass* dataClass : names->getDataClasses()) {
    bool flags[256] = {};
    for (Cobol::LiteralRange* range : dataClass->getValues()) setClassPositions(flags, range);
    Text name("cl_");
    name.add(dataClass->getName());
    Text text("const char ");
    text.add(qualifier);
    text.add(CId(name.getData()).text);
    text.add("[256] = {");
    for (int c = 0; c < 256; ++c) {
      if (c > 0) text.add(", ");
      text.add(flags[c] ? '1' : '0');
    }
    text.add('}');
    body->add(statementOf(text));
  }
}

}  // namespace

Text genIndexedKey(Cobol::FileKey* key) {
  Text row("{");
  Cobol::DataIdentifier* id = key->getId();
  Descriptor operand(id, nullptr, nullptr, 0);
  Cobol::DataInfo* info = id != nullptr ? operand.getDataInfo() : nullptr;
  if (info == nullptr) {
    // A split key (SOURCE IS) has no item of its own.
    TreeNode::deleteTree(unimplemented(key, "Text genIndexedKey(Cobol::FileKey*)"));
    row.add("0, 0, keyChar, 0x0, false}");
    return row;
  }
  row.add(info->offset);
  row.add(", ");
  row.add(info->size);
  row.add(", ");
  row.add(keyType(info));
  row.add(", ");
  CNumericLiteral word(static_cast<int>(cobFlag(info->digits, info->decimals, info->flags)), 16);
  row.add(word.text);
  row.add(key->getDuplicates() ? ", true" : ", false");
  row.add("  /* ");
  row.add(id->getName());
  row.add(" */}");
  return row;
}

CDummyBody* genStorageDefinitions(Cobol::ProgramDefinition* program, const Text& className, bool recursive) {
  auto* result = new CDummyBody;
  Text qualifier(className);
  qualifier.add("::");
  Cobol::DataDivision* data = program->getDataDiv();
  if (data != nullptr && !recursive) {
    addWorkingStorage(result, data, qualifier);
    addScreenStorage(result, data, qualifier);
    addFileStorage(result, data, qualifier);
    Cobol::ScreenSection* screens = data->getScreen();
    if (screens != nullptr) {
      for (Cobol::ScreenDescription* screen : screens->getRecords()) {
        result->add(screenDefC(screen, qualifier.getData()));
      }
    }
  }
  if (data != nullptr) addFileDescriptions(result, data, qualifier);
  addClassTables(result, program, qualifier);
  if (result->getChild() != nullptr) result->getChild()->newlinesBefore = 2;
  return result;
}

CDummyBody* genCloseFiles(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  for (Cobol::FileDescription* fd : knownFiles(program->getDataDiv())) {
    if (fd->getIsSd()) continue;
    Text text(fileMember(Text(), selectOf(fd)->getFileName(), ""));
    text.add(".close (CobolFile::closeForced)");
    result->add(statementOf(text));
  }
  return result;
}
