#ifndef CODEGEN_FIXTURE_H
#define CODEGEN_FIXTURE_H

// Hand-built programs for the code generator's tests: a table of data
// entries (level, name, kind, size, OCCURS, REDEFINES ...) becomes nested
// records with filled storage facts, as the data division pass leaves
// them; a program gets its divisions from a few builder calls. The
// fixture prints the generated header text, and can compile it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cclip_print.h"
#include "cgen.h"
#include "cobolmodule.h"
#include "compile_header.h"
#include "settings.h"
#include "temp_dir.h"

// Storage kinds of the entries, with the usage and category they get.
enum class Kind {
  group,         // usage 12, size from the layout
  alphanumeric,  // PIC X(n): usage 12, category 2
  numeric,       // PIC 9(n): usage 13, category 7
  signedNumeric, // PIC S9(n)
  comp,          // PIC 9(n) COMP: usage 11, size given
  signedComp,    // PIC S9(n) COMP
  binary,        // BINARY: usage 1
  binaryShort,   // usage 4
  binaryLong,    // usage 6
  unsignedLong,  // usage 7
  binaryDouble,  // usage 8
  floatLong,     // usage 15
  floatShort,    // usage 16
  index,         // USAGE INDEX: usage 17
  packed,        // usage 22
  numericEdited, // usage 12, category 8
  condition      // a level-88 entry of the entry before it
};

struct Entry {
  int level;
  const char* name;  // null for FILLER
  Kind kind = Kind::group;
  unsigned size = 0;
  unsigned occurs = 0;
  const char* redefines = nullptr;
  bool sync = false;
  bool external = false;
  const char* indexedBy = nullptr;
  short decimals = 0;
};

inline Cobol::DataInfo* storageFacts(const Entry& e) {
  auto* info = new Cobol::DataInfo;
  info->occursCount = e.occurs > 0 ? e.occurs : 1;
  info->size = e.size;
  info->decimals = e.decimals;
  switch (e.kind) {
    case Kind::group:
      info->usage = 12;
      info->size = 0;
      break;
    case Kind::alphanumeric:
      info->usage = 12;
      info->category = 2;
      break;
    case Kind::numericEdited:
      info->usage = 12;
      info->category = 8;
      break;
    case Kind::numeric:
    case Kind::signedNumeric:
      info->usage = 13;
      info->category = 7;
      break;
    case Kind::comp:
    case Kind::signedComp:
      info->usage = 11;
      info->isBinary = 1;
      break;
    case Kind::binary:
      info->usage = 1;
      info->isBinary = 1;
      break;
    case Kind::binaryShort:
      info->usage = 4, info->size = 2, info->isBinary = 1;
      break;
    case Kind::binaryLong:
      info->usage = 6, info->size = 4, info->isBinary = 1;
      break;
    case Kind::unsignedLong:
      info->usage = 7, info->size = 4, info->isBinary = 1;
      break;
    case Kind::binaryDouble:
      info->usage = 8, info->size = 8, info->isBinary = 1;
      break;
    case Kind::floatLong:
      info->usage = 15, info->size = 8, info->isReal = 1;
      break;
    case Kind::floatShort:
      info->usage = 16, info->size = 4, info->isReal = 1;
      break;
    case Kind::index:
      info->usage = 17, info->size = 4, info->isBinary = 1;
      break;
    case Kind::packed:
      info->usage = 22;
      break;
    case Kind::condition:
      break;
  }
  if (e.kind == Kind::signedNumeric || e.kind == Kind::signedComp) info->pictureMask = 0x8000;
  return info;
}

// The level-01 records of a table of entries, nested by level; 77 counts
// as 01. A REDEFINES names an earlier entry of the same parent.
inline std::vector<Cobol::DataRecord*> records(std::initializer_list<Entry> entries) {
  std::vector<Cobol::DataRecord*> top;
  std::vector<Cobol::DataRecord*> open;  // the chain of enclosing entries
  std::vector<Cobol::DataRecord*> all;
  Cobol::DataRecord* last = nullptr;
  for (const Entry& e : entries) {
    if (e.kind == Kind::condition) {
      auto* condition = new Cobol::ConditionName;
      condition->setName(e.name);
      last->addConditionNames(condition);
      continue;
    }
    auto* record = new Cobol::DataRecord;
    const int level = e.level == 77 ? 1 : e.level;
    record->setLevel(static_cast<unsigned char>(level));
    if (e.name != nullptr) record->setName(e.name);
    record->setSynchronized(e.sync);
    record->setExternal(e.external);
    record->setDataInfo(storageFacts(e));
    if (e.occurs > 0) {
      auto* occurs = new Cobol::Occurs;
      occurs->setCount(e.occurs);
      if (e.indexedBy != nullptr) {
        auto* index = new Cobol::Index;
        index->setName(e.indexedBy);
        occurs->addIndexes(index);
      }
      record->setOccurs(occurs);
    }
    while (!open.empty() && open.back()->getLevel() >= level) open.pop_back();
    if (open.empty()) {
      top.push_back(record);
    } else {
      open.back()->addSubRecords(record);
    }
    if (e.redefines != nullptr) {
      record->setRedefines(e.redefines);
      for (Cobol::DataRecord* earlier : all) {
        if (earlier->getName() == nullptr || std::string(earlier->getName()) != e.redefines) continue;
        Cobol::DataRecord* head =
            earlier->getRedefinedRecord() != nullptr ? earlier->getRedefinedRecord() : earlier;
        record->redefinedRecord = head;  // refers: stored directly
        head->getRedefiningRecords().push_back(record);
      }
    }
    open.push_back(record);
    all.push_back(record);
    last = record;
  }
  return top;
}

// The settings and generator state each test starts from.
class CodegenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetSettings();
    startGeneratorFile();
  }
  void TearDown() override {
    for (TreeNode* root : trees) TreeNode::deleteTree(root);
    resetSettings();
    freeProtoTypes(protoTypes);
    freeProtoTypes(intrinsics);
    protoTypesRead = false;
  }

  template <class Node>
  Node* keep(Node* root) {
    trees.push_back(root);
    return root;
  }

  // A program with the identification division; other parts are added
  // by the builders below.
  Cobol::ProgramDefinition* program(const char* name) {
    auto* unit = keep(new Cobol::ProgramDefinition);
    auto* idDiv = unit->setIdDiv(new Cobol::IdentificationDivision);
    auto* id = static_cast<Cobol::ProgramId*>(idDiv->setId(new Cobol::ProgramId));
    auto* external = new Cobol::ExternalName;
    external->setName(name);
    id->addNames(external);
    return unit;
  }

  static Cobol::DataDivision* dataDivision(Cobol::ProgramDefinition* unit) {
    if (unit->getDataDiv() == nullptr) unit->setDataDiv(new Cobol::DataDivision);
    return unit->getDataDiv();
  }

  static void workingStorage(Cobol::ProgramDefinition* unit, std::initializer_list<Entry> entries) {
    auto* section = dataDivision(unit)->setWorkingStorage(new Cobol::WorkingStorageSection);
    for (Cobol::DataRecord* record : records(entries)) section->addRecords(record);
  }

  static void linkage(Cobol::ProgramDefinition* unit, std::initializer_list<Entry> entries) {
    auto* section = dataDivision(unit)->setLinkage(new Cobol::LinkageSection);
    for (Cobol::DataRecord* record : records(entries)) section->addRecords(record);
  }

  static Cobol::ProcedureDivision* procedureDivision(Cobol::ProgramDefinition* unit) {
    if (unit->getProcDiv() == nullptr) unit->setProcDiv(new Cobol::ProcedureDivision);
    return unit->getProcDiv();
  }

  // The named item of the program's data division.
  static Cobol::DataDescription* find(Cobol::ProgramDefinition* unit, const char* name) {
    for (SyntaxNode* node = unit->getNextDeepLimited(unit); node != nullptr;
         node = node->getNextDeepLimited(unit)) {
      auto* entry = static_cast<Cobol::CobolNode*>(node);
      if (!entry->isKindOf(Cobol::DataDescription::classNumber)) continue;
      const char* entryName = static_cast<Cobol::DataDescription*>(entry)->getName();
      if (entryName != nullptr && std::string(entryName) == name) {
        return static_cast<Cobol::DataDescription*>(entry);
      }
    }
    ADD_FAILURE() << "no item " << name;
    return nullptr;
  }

  static Cobol::DataInfo* info(Cobol::ProgramDefinition* unit, const char* name) {
    return getDataInfo(find(unit, name));
  }

  // A data identifier that refers to the named item.
  static Cobol::DataIdentifier* reference(Cobol::ProgramDefinition* unit, const char* name) {
    auto* id = new Cobol::DataIdentifier;
    id->setName(name);
    id->ref = find(unit, name);
    return id;
  }

  // The header text of the unit, and what the generator wrote on
  // standard error meanwhile.
  std::string header(Cobol::CompilationUnit* unit) {
    CapturedOutput errors;
    Clip* clip = h(unit);
    const std::string text = printedAndFreed(clip);
    stderrText = errors.text();
    return text;
  }

  std::vector<TreeNode*> trees;
  std::string stderrText;
};

#endif
