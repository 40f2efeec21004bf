// Data declarations inside the program class: a macro per item that
// casts an address in its storage block to the item's type, or, for a
// record in its own storage, nested structure members; index
// declarations; the screen objects; and the definitions of static own
// storage for the source file.

#include <cstring>

#include "cgen.h"
#include "cgenarithmetic.h"
#include "cgenscreen.h"
#include "descriptor.h"
#include "nestedprograms.h"
#include "settings.h"

namespace {

Cobol::DataLevel* enclosingLevel(SyntaxNode* node) {
  SyntaxNode* parent = node->getParent();
  if (parent == nullptr) return nullptr;
  auto* level = static_cast<Cobol::CobolNode*>(parent);
  return level->isKindOf(Cobol::DataLevel::classNumber) ? static_cast<Cobol::DataLevel*>(level)
                                                        : nullptr;
}

bool isInLinkage(SyntaxNode* item) {
  SyntaxNode* node = item;
  while (node->getParent() != nullptr &&
         static_cast<Cobol::CobolNode*>(node->getParent())->isKindOf(Cobol::DataLevel::classNumber)) {
    node = node->getParent();
  }
  SyntaxNode* section = node->getParent();
  return section != nullptr &&
         static_cast<Cobol::CobolNode*>(section)->isKindOf(Cobol::LinkageSection::classNumber);
}

// Whether a native item may lie at an address its type's alignment does
// not allow, so that it needs the type that lies anywhere: a LINKAGE
// item (the caller gives the address); an item in a table whose entries
// are not a multiple of the alignment apart; and, inside a structure,
// an item whose enclosing groups would get padding from the compiler.
bool needsAnyAddress(Cobol::CobolNode* item, Cobol::DataInfo* info, bool inStruct) {
  const unsigned alignment = nativeAlignment(info);
  if (alignment <= 1) return false;
  if (isInLinkage(item)) return true;
  for (Cobol::DataLevel* level = enclosingLevel(item); level != nullptr;
       level = enclosingLevel(level)) {
    Cobol::DataInfo* levelInfo = level->getDataInfo();
    if (levelInfo == nullptr) continue;
    const bool counts = inStruct || level->getOccurs() != nullptr;
    if (counts && levelInfo->size % alignment != 0) return true;
  }
  return false;
}


// The C++ text of an expression, which is freed.
Text expressionText(Clip* expression) {
  Text text;
  TextOutputBox box(text);
  expression->serialize(box);
  TreeNode::deleteTree(expression);
  return text;
}

Text typeText(Cobol::CobolNode* item, Cobol::DataInfo* info, bool inStruct) {
  CName* type = cDataType(info, needsAnyAddress(item, info, inStruct));
  Text text(type->text);
  TreeNode::deleteTree(type);
  return text;
}

}  // namespace

CDummyBody* h(Cobol::CobolNode* item, Cobol::DataInfo* info, const char* base) {
  auto* result = new CDummyBody;
  if (info == nullptr) return result;
  const bool isLevel = item->isKindOf(Cobol::DataLevel::classNumber);
  const unsigned subscripts =
      isLevel ? setSubscriptCount(static_cast<Cobol::DataLevel*>(item)) : info->subscriptCount;

  Clip* name = dataName(item);
  Text line(static_cast<TextClip*>(name)->text);
  TreeNode::deleteTree(name);
  if (subscripts > 0) {
    line.add('(');
    for (unsigned k = 0; k < subscripts; ++k) {
      if (k > 0) line.add(',');
      line.add("p_");
      line.add(k);
    }
    line.add(')');
  }
  line.add(' ');
  if (!info->isPointer) line.add("(*");
  line.add("((");
  line.add(typeText(item, info, false));
  line.add(" *) (");
  line.add(base);
  line.add(" + ");
  line.add(info->offset);
  if (isLevel) {
    int k = static_cast<int>(subscripts) - 1;
    for (auto* level = static_cast<Cobol::DataLevel*>(item); level != nullptr && k >= 0;
         level = enclosingLevel(level)) {
      if (level->getOccurs() == nullptr) continue;
      line.add(" + ((p_");
      line.add(k--);
      line.add(") - 1)");
      Cobol::DataInfo* levelInfo = level->getDataInfo();
      if (levelInfo != nullptr && levelInfo->size > 1) {
        line.add(" * ");
        line.add(levelInfo->size);
      }
    }
  }
  line.add("))");
  if (!info->isPointer) line.add(')');
  result->add(defineLine(line));

  if (isLevel) {
    for (Cobol::DataLevel* sub : static_cast<Cobol::DataLevel*>(item)->getSubRecords()) {
      result->add(h(sub, sub->getDataInfo(), base));
    }
  }
  if (item->isKindOf(Cobol::DataRecord::classNumber)) {
    for (Cobol::RenamesRecord* renames : static_cast<Cobol::DataRecord*>(item)->getRenames()) {
      result->add(h(renames, base));
    }
  }
  return result;
}

CDummyBody* h(Cobol::DataRecord* record, const char* base) {
  return h(record, record->getDataInfo(), base);
}

CDummyBody* h(Cobol::RenamesRecord* renames, const char* base) {
  return h(renames, renames->getDataInfo(), base);
}

CDummyBody* h(Cobol::ScreenDescription* screen, const char* base) {
  return h(screen, screen->getDataInfo(), base);
}

Clip* h(Cobol::Index* index, const char* prefix, const char* base) {
  Text text;
  if (splitWorkingStorage) {
    text.add(prefix);
    text.add("CobIndex ");
    text.add(index->getCName());
    return statementOf(text);
  }
  text.add(index->getCName());
  text.add(" (*((CobIndex  *) (");
  text.add(base);
  text.add(" + ");
  text.add(index->getOffset());
  text.add(")))");
  return defineLine(text);
}

// ---------------------------------------------------------------------
// Records in their own storage

namespace {

Text occursSuffix(Cobol::DataLevel* level, bool withSize) {
  Text text;
  Cobol::DataInfo* info = level->getDataInfo();
  if (level->getOccurs() != nullptr) {
    text.add('[');
    text.add(info->occursCount);
    text.add(']');
  }
  if (withSize && info->isPointer) {
    text.add('[');
    text.add(info->size);
    text.add(']');
  }
  return text;
}

// The member path of an item: the enclosing records' names, nearest
// last, each with "[0]" where a subscript goes, joined by ".". A data
// record's path starts with its program's class where the programs it
// contains name its GLOBAL items (and RENAMES macros expand anywhere).
void rewriteToMemberPath(Cobol::DataLevel* item) {
  Text path(item->getCName());
  if (item->getOccurs() != nullptr) path.add("[0]");
  for (Cobol::DataLevel* level = enclosingLevel(item); level != nullptr;
       level = enclosingLevel(level)) {
    Text outer(level->getCName());
    if (level->getOccurs() != nullptr) outer.add("[0]");
    outer.add('.');
    outer.add(path);
    path = outer;
  }
  if (item->isKindOf(Cobol::DataRecord::classNumber)) {
    Text qualified(storageQualifier(programOf(item)));
    qualified.add(path);
    path = qualified;
  }
  item->setCName(path.getData());
}

// The declaration of one item and its sub-items, without REDEFINES.
Clip* memberDeclaration(Cobol::DataLevel* item, const char* prefix,
                        CDummyBody* (*subDeclaration)(Cobol::DataLevel*)) {
  Cobol::DataInfo* info = item->getDataInfo();
  item->setHDone(1);
  Text name(item->getCName());
  if (!item->getSubRecords().empty()) {
    auto* statement = new CStatement;
    Text head(prefix);
    head.add("struct");
    if (*prefix != 0) {
      head.add(' ');
      head.add(name);
    }
    statement->add(head);
    auto* body = statement->add(new CBody);
    body->newlinesAfter = 0;
    for (Cobol::DataLevel* sub : item->getSubRecords()) body->add(subDeclaration(sub));
    Text declarator(" ");
    declarator.add(name);
    declarator.add(occursSuffix(item, false));
    statement->add(declarator);
    info->isStruct = 1;
    info->isPointer = 0;
    return statement;
  }
  Text text(prefix);
  text.add(typeText(item, info, true));
  text.add(' ');
  text.add(name);
  text.add(occursSuffix(item, true));
  return statementOf(text);
}

CDummyBody* dataSubDeclaration(Cobol::DataLevel* sub) {
  if (!sub->isKindOf(Cobol::DataRecord::classNumber)) return new CDummyBody;
  return ownWsH(static_cast<Cobol::DataRecord*>(sub), "", false);
}

CDummyBody* screenSubDeclaration(Cobol::DataLevel* sub) {
  if (!sub->isKindOf(Cobol::ScreenDescription::classNumber)) return new CDummyBody;
  return ownWsH(static_cast<Cobol::ScreenDescription*>(sub), "");
}

}  // namespace

CDummyBody* ownWsH(Cobol::DataRecord* record, const char* prefix, bool inUnion) {
  auto* result = new CDummyBody;
  if (record->getDataInfo() == nullptr) return result;
  if (!inUnion) {
    if (record->getHDone() && record->getRedefinedRecord() != nullptr) return result;
    record->setHDone(1);
    if (!record->getRedefiningRecords().empty()) {
      // The record and those that redefine it share their storage.
      auto* statement = result->add(new CStatement);
      statement->add("union");
      auto* body = statement->add(new CBody);
      body->newlinesAfter = 0;
      body->add(ownWsH(record, "", true));
      for (Cobol::DataRecord* redefining : record->getRedefiningRecords()) {
        body->add(ownWsH(redefining, "", true));
      }
      return result;
    }
  }
  result->add(memberDeclaration(record, prefix, dataSubDeclaration));
  rewriteToMemberPath(record);

  for (Cobol::RenamesRecord* renames : record->getRenames()) {
    Cobol::DataIdentifier* from = renames->getFrom();
    auto* first = from != nullptr ? static_cast<Cobol::CobolNode*>(from->getRef()) : nullptr;
    if (first == nullptr || !first->isKindOf(Cobol::DataDescription::classNumber)) continue;
    Text text(renames->getCName());
    text.add(' ');
    if (renames->getThru() != nullptr) {
      // A range is the characters from its first item's address on, of
      // the type the range has.
      text.add("((");
      text.add(typeText(renames, renames->getDataInfo(), false));
      text.add(" *) (");
      text.add(expressionText(Descriptor(from, nullptr, nullptr, 0).address(true)));
      text.add("))");
    } else {
      text.add(static_cast<Cobol::DataDescription*>(first)->getCName());
    }
    result->add(defineLine(text));
  }
  return result;
}

CDummyBody* ownWsH(Cobol::ScreenDescription* screen, const char* prefix) {
  auto* result = new CDummyBody;
  if (screen->getDataInfo() == nullptr) return result;
  result->add(memberDeclaration(screen, prefix, screenSubDeclaration));
  rewriteToMemberPath(screen);
  return result;
}

CDummyBody* ownConditionNames(Cobol::DataRecord* record) {
  auto* result = new CDummyBody;
  for (SyntaxNode* node = record->getNextDeepLimited(record); node != nullptr;
       node = node->getNextDeepLimited(record)) {
    auto* entry = static_cast<Cobol::CobolNode*>(node);
    if (!entry->isKindOf(Cobol::ConditionName::classNumber)) continue;
    auto* condition = static_cast<Cobol::ConditionName*>(entry);
    // One subscript per enclosing table, the outermost first.
    int tables = 0;
    for (TreeNode* level = condition->getParent(); level != nullptr; level = level->getParent()) {
      auto* item = static_cast<Cobol::CobolNode*>(level);
      if (item->isKindOf(Cobol::DataLevel::classNumber) &&
          static_cast<Cobol::DataLevel*>(item)->getOccurs() != nullptr) {
        ++tables;
      }
      if (level == record) break;
    }
    auto* function = new CFunction(condition->getCName() != nullptr ? condition->getCName() : "", true);
    // Static where the items are, so that a contained program calls it.
    const bool shared = storageQualifier(programOf(record)).size() > 0;
    function->setReturnType(new CName(shared ? "static bool" : "bool"));
    for (int i = 0; i < tables; ++i) {
      Text parameter("_s_");
      parameter.add(i);
      function->addParameter(new CName("int"), new CName(parameter.getData()));
    }
    // The range test on the item, made before references call the
    // function instead.
    function->addToBody(new CReturn(expression(Descriptor(condition, nullptr, nullptr, 0))));
    condition->setIsFunction(1);
    result->add(function);
  }
  return result;
}

namespace {

void addScreenObjects(CDummyBody* result, Cobol::ScreenDescription* screen, const char* prefix,
                      const char* qualifier) {
  const bool group = !screen->getSubRecords().empty();
  Text text(prefix);
  text.add(group ? "CobolScreenGroup " : "CobolScreenItem ");
  text.add(qualifier);
  text.add(screenObjectName(screen));
  result->add(statementOf(text));
  for (Cobol::DataLevel* sub : screen->getSubRecords()) {
    if (sub->isKindOf(Cobol::ScreenDescription::classNumber)) {
      addScreenObjects(result, static_cast<Cobol::ScreenDescription*>(sub), prefix, qualifier);
    }
  }
}

}  // namespace

Text screenObjectName(Cobol::DataDescription* entry) {
  const char* path = entry->getCName();
  const char* last = path;
  for (const char* p = path; *p != '\0'; ++p) {
    if (*p == '.') last = p + 1;
  }
  Text name("scr_");
  for (const char* p = last; *p != '\0' && *p != '['; ++p) name.add(*p);
  return name;
}

CDummyBody* screenDefH(Cobol::ScreenDescription* screen, const char* prefix) {
  auto* result = new CDummyBody;
  addScreenObjects(result, screen, prefix, "");
  return result;
}

CDummyBody* screenDefC(Cobol::ScreenDescription* screen, const char* qualifier) {
  auto* result = new CDummyBody;
  addScreenObjects(result, screen, "", qualifier);
  return result;
}

namespace {

Clip* ownStorageDefinition(Cobol::DataLevel* record, const char* qualifier) {
  Cobol::DataInfo* info = record->getDataInfo();
  // A table's name has been given its first element's subscript for
  // references, and a record's its class; the definition names the
  // whole table, qualified as the definition is.
  Text name(record->getCName());
  if (char* bracket = std::strchr(name.getData(), '[')) name = Text(name.getData(), static_cast<int>(bracket - name.getData()));
  const size_t qualifierLength = std::strlen(qualifier);
  if (std::strncmp(name.getData(), qualifier, qualifierLength) == 0) name = Text(name.getData() + qualifierLength);
  Text text;
  if (info->isStruct) {
    text.add("struct ");
    text.add(qualifier);
    text.add(name);
    text.add(' ');
  } else {
    text.add(typeText(record, info, true));
    text.add(' ');
  }
  text.add(qualifier);
  text.add(name);
  text.add(occursSuffix(record, !info->isStruct));
  return statementOf(text);
}

}  // namespace

Clip* ownWsC(Cobol::DataRecord* record, const char* qualifier) {
  return ownStorageDefinition(record, qualifier);
}

Clip* ownWsC(Cobol::ScreenDescription* screen, const char* qualifier) {
  return ownStorageDefinition(screen, qualifier);
}
