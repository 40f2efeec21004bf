// Debugging support: the flattened layout that puts each statement's
// code on the line of its line directive, and displayWs, which shows a
// data item by its COBOL name through the debugging plug-in.
#include "debugsupport.h"

#include <cstring>
#include <vector>

#include "cgen.h"
#include "descriptor.h"
#include "settings.h"

namespace {

bool keepsItsLines(Clip* clip) {
  const int kind = clip->getClassNumber();
  return kind == ClipNumber::CPrepro || kind == ClipNumber::CDebugLocation || kind == ClipNumber::CCommentLine;
}

// Every line break of the code becomes a blank; preprocessor lines, line
// directives and comments keep theirs, so that no comment swallows code.
void flatten(Clip* root) {
  root->finalizeTree();
  TreeNode* node = root->getChild();
  while (node != nullptr) {
    auto* clip = static_cast<Clip*>(node);
    if (keepsItsLines(clip)) {
      // A comment ends its line whatever follows it.
      if (clip->getClassNumber() == ClipNumber::CCommentLine && clip->newlinesAfter < 1) clip->newlinesAfter = 1;
      // Over the subtree: its own layout stays.
      while (node != nullptr && node->getNext() == nullptr && node != root) node = node->getParent();
      node = node == root || node == nullptr ? nullptr : node->getNext();
      continue;
    }
    if (clip->newlinesBefore > 0) {
      clip->newlinesBefore = 0;
      clip->spacesBefore = 1;
    }
    if (clip->newlinesAfter > 0) {
      clip->newlinesAfter = 0;
      clip->spacesAfter = 1;
    }
    node = node->getNextDeepLimited(root);
  }
}

bool isNamed(const char* name) { return name != nullptr && std::strcmp(name, "FILLER") != 0; }

// " in " and each named enclosing entry, nearest first.
Text enclosingNames(Cobol::DataLevel* item) {
  Text text;
  for (SyntaxNode* outer = item->getParent(Cobol::DataLevel::classNumber); outer != nullptr;
       outer = outer->getParent(Cobol::DataLevel::classNumber)) {
    const char* name = static_cast<Cobol::DataLevel*>(outer)->getName();
    if (!isNamed(name)) continue;
    text.add(" in ");
    text.add(name);
  }
  return text;
}

Clip* call(const char* name, Clip* argument) {
  auto* statement = new CCallStatement(name);
  if (argument != nullptr) statement->addArgument(argument);
  return statement;
}

// debugDP (toString (<item>)): the item as the plug-in shows it.
Clip* displayCall(Cobol::DataLevel* item) {
  Descriptor operand(item, nullptr, nullptr, 0);
  return call("debugDP", operand.stringReference());
}

CIf* whenRequested(Clip* displayName) {
  auto* test = new CFunctionCall("debugMN");
  test->addArgument(new CName("name"));
  test->addArgument(displayName);
  auto* choice = new CIf;
  choice->setCondition(test);
  choice->setThenBranch(new CBody);
  return choice;
}

// One for loop per OCCURS level of the item, outermost first, over the
// counters "_s_" 0, 1, ... from 1 to the level's count; the innermost
// loop's body.
Clip* loopsOverTheTable(Clip* body, Cobol::DataLevel* item) {
  std::vector<Cobol::DataLevel*> tables;
  for (SyntaxNode* level = item; level != nullptr; level = level->getParent(Cobol::DataLevel::classNumber)) {
    auto* entry = static_cast<Cobol::DataLevel*>(level);
    if (entry->getOccurs() != nullptr) tables.insert(tables.begin(), entry);
    if (level->getParent() == nullptr) break;
  }
  for (size_t i = 0; i < tables.size(); ++i) {
    Text counter("_s_");
    counter.add(static_cast<unsigned>(i));
    Text init("int ");
    init.add(counter);
    init.add(" = 1");
    Text test(counter);
    test.add(" <= ");
    test.add(tables[i]->getDataInfo()->occursCount);
    Text increment("++");
    increment.add(counter);
    auto* loop = new CFor;
    loop->setInit(new TextClip(init));
    loop->setTest(new TextClip(test));
    loop->setIncrement(new TextClip(increment));
    auto* inner = new CBody;
    loop->setStatement(inner);
    body->add(loop);
    body = inner;
  }
  return body;
}

void addTableItem(Clip* body, Cobol::DataLevel* item, unsigned subscripts) {
  Clip* inner = loopsOverTheTable(body, item);
  Text start("string dName (");
  start.add(CStringLiteral(item->getName()).text);
  start.add(')');
  inner->add(statementOf(start));
  for (unsigned i = 0; i < subscripts; ++i) {
    inner->add(statementOf(Text(i == 0 ? "dName += '('" : "dName += ','")));
    Text subscript("dName += debugMS (_s_");
    subscript.add(i);
    subscript.add(')');
    inner->add(statementOf(subscript));
  }
  inner->add(statementOf(Text("dName += ')'")));
  const Text outer = enclosingNames(item);
  if (outer.size() > 0) {
    Text text("dName += ");
    text.add(CStringLiteral(outer.getData()).text);
    inner->add(statementOf(text));
  }
  CIf* choice = whenRequested(new TextClip("dName.c_str ()"));
  choice->thenBranch->add(statementOf(Text("dName += \":\"")));
  choice->thenBranch->add(call("debugDP", new CName("dName")));
  choice->thenBranch->add(displayCall(item));
  inner->add(choice);
}

}  // namespace

Clip* debugLocation(SyntaxNode* node) {
  if (!wantDebug || node == nullptr || node->sourceFile == nullptr) return nullptr;
  return new CDebugLocation(node->sourceFile->getName(), static_cast<int>(node->line));
}

void addDisplayWs(Clip* body, Cobol::DataLevel* item) {
  bool hasSubordinates = false;
  for (Cobol::DataLevel* sub : item->getSubRecords()) {
    hasSubordinates = true;
    addDisplayWs(body, sub);
  }
  if (hasSubordinates || !isNamed(item->getName()) || item->getDataInfo() == nullptr) return;
  const unsigned subscripts = item->getDataInfo()->subscriptCount;
  if (subscripts > 0) {
    addTableItem(body, item, subscripts);
    return;
  }
  Text displayName(item->getName());
  displayName.add(enclosingNames(item));
  CIf* choice = whenRequested(new CStringLiteral(displayName.getData()));
  Text shown(displayName);
  shown.add(':');
  choice->thenBranch->add(call("debugDP", new CStringLiteral(shown.getData())));
  choice->thenBranch->add(displayCall(item));
  body->add(choice);
}

void addDisplayWs(Clip* body, Cobol::DataSection* section) {
  if (section == nullptr) return;
  for (Cobol::DataRecord* record : section->getRecords()) addDisplayWs(body, record);
}

void addDisplayWs(Clip* body, Cobol::DataDivision* division) {
  if (division == nullptr) return;
  addDisplayWs(body, division->getWorkingStorage());
  addDisplayWs(body, division->getLinkage());
}

void addDebugCode(Clip* program, Cobol::ProgramDefinition* definition) {
  Text name;
  if (!wantDebug || !getProgramName(definition, name)) return;
  flatten(program);
  Text head("void C_");
  head.add(name);
  head.add("::displayWs (const char *name)");
  auto* function = new Clip;
  function->newlinesBefore = 2;
  function->add(head);
  auto* body = function->add(new CBody);
  addDisplayWs(body, definition->getDataDiv());
  body->add(call("debugCL", nullptr));
  program->add(function);
}
