// The definitions of a program's static members in the generated
// source: working storage, records and screens with storage of their
// own, indexes, screen objects, files with their SELECT descriptions and
// key tables, and the tables of the CLASS conditions. They match the
// declarations of the program class in the generated header.
#include <cstdlib>
#include <string>

#include "cgen.h"
#include "cgeniostmnt.h"
#include "cgenprocedure.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "settings.h"

namespace {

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

// The byte a literal of a CLASS clause stands for, -1 for none: a
// numeric literal is an ordinal position in the native character set (1
// is the first character), an alphanumeric or hexadecimal literal gives
// its first character.
int classByte(Cobol::Literal* literal) {
  const char* text = literal->getName() != nullptr ? literal->getName() : "";
  if (literal->isKindOf(Cobol::NumericLiteral::classNumber)) {
    const int ordinal = std::atoi(text);
    return ordinal >= 1 && ordinal <= 256 ? ordinal - 1 : -1;
  }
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
    if (low < 0 || high < 0) return;
    if (low > high) std::swap(low, high);
    for (int c = low; c <= high; ++c) flags[c] = true;
    return;
  }
  if (from->isKindOf(Cobol::NumericLiteral::classNumber)) {
    const int c = classByte(from);
    if (c >= 0) flags[c] = true;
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

CDummyBody* genStorageDefinitions(Cobol::ProgramDefinition* program, const Text& className, bool recursive) {
  auto* result = new CDummyBody;
  Text qualifier(className);
  qualifier.add("::");
  Cobol::DataDivision* data = program->getDataDiv();
  if (data != nullptr && !recursive) {
    addWorkingStorage(result, data, qualifier);
    addScreenStorage(result, data, qualifier);
    Cobol::ScreenSection* screens = data->getScreen();
    if (screens != nullptr) {
      for (Cobol::ScreenDescription* screen : screens->getRecords()) {
        result->add(screenDefC(screen, qualifier.getData()));
      }
    }
  }
  if (data != nullptr) result->add(fileDefinitions(program, className.getData(), recursive));
  addClassTables(result, program, qualifier);
  if (result->getChild() != nullptr) result->getChild()->newlinesBefore = 2;
  return result;
}
