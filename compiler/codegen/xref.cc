// The cross-reference listing, built as a code-model tree so that the
// printer lays it out: a header per kind of name, then per name a line
// with the name and its enclosing names, the place that defines it and
// the places that use it, each place as "file@line".
#include "xref.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "cgen.h"
#include "comp_obox.h"

namespace {

// One place in the source: file name, "@", line number.
class XLocation : public Clip {
 public:
  XLocation(const char* file, unsigned line) {
    add(file);
    add("@");
    Text number;
    number.add(line);
    add(number);
    spacesBefore = 1;
    spacesAfter = 1;
  }
};

bool isFiller(const char* name) { return name == nullptr || std::strcmp(name, "FILLER") == 0; }

TextClip* line(Clip* parent, const Text& text, int newlinesBefore, int newlinesAfter, int indent) {
  TextClip* clip = parent->add(text);
  clip->newlinesBefore = static_cast<signed char>(newlinesBefore);
  clip->newlinesAfter = static_cast<signed char>(newlinesAfter);
  clip->absoluteIndent = static_cast<signed char>(indent);
  return clip;
}

// The name line, where it is defined and where it is used.
template <class Node, class Reference>
void addEntry(Clip* body, Node* node, const Text& title, const std::vector<Reference*>& uses) {
  line(body, title, 2, 1, 0);
  if (node->sourceFile != nullptr) {
    line(body, Text("Defined :"), 1, 0, 3);
    body->add(new XLocation(node->sourceFile->getName(), node->line));
  }
  if (uses.empty()) return;
  line(body, Text("Used :   "), 1, 0, 3);
  for (Reference* use : uses) {
    if (use->sourceFile == nullptr) continue;
    auto* location = body->add(new XLocation(use->sourceFile->getName(), use->line));
    location->newlinesAfter = 1;
    location->absoluteIndent = 13;
  }
}

template <class Node>
bool nameLess(Node* a, Node* b) {
  return std::strcmp(a->getName(), b->getName()) < 0;
}

// The name with " in " and each named enclosing entry, nearest first.
Text dataTitle(Cobol::DataDescription* item) {
  Text title(item->getName());
  for (SyntaxNode* outer = item->getParent(Cobol::DataLevel::classNumber); outer != nullptr;
       outer = outer->getParent(Cobol::DataLevel::classNumber)) {
    const char* name = static_cast<Cobol::DataLevel*>(outer)->getName();
    if (isFiller(name)) continue;
    title.add(" in ");
    title.add(name);
  }
  return title;
}

Text procedureTitle(Cobol::Procedure* procedure) {
  Text title(procedure->getName());
  SyntaxNode* section = procedure->getParent(Cobol::ProcedureSection::classNumber);
  if (section != nullptr && static_cast<Cobol::ProcedureSection*>(section)->getName() != nullptr) {
    title.add(" in ");
    title.add(static_cast<Cobol::ProcedureSection*>(section)->getName());
  }
  return title;
}

template <class Node>
std::vector<Node*> nodesUnder(SyntaxNode* root) {
  std::vector<Node*> found;
  for (SyntaxNode* node = root; node != nullptr; node = node->getNextDeepLimited(root)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Node::classNumber)) found.push_back(static_cast<Node*>(cobol));
  }
  return found;
}

void addDataItems(Clip* body, Cobol::ProgramDefinition* program) {
  std::vector<Cobol::DataDescription*> items;
  for (Cobol::DataDescription* item : nodesUnder<Cobol::DataDescription>(program->getDataDiv())) {
    if (!isFiller(item->getName())) items.push_back(item);
  }
  std::map<Cobol::CobolNode*, std::vector<Cobol::DataIdentifier*>> uses;
  for (Cobol::DataIdentifier* id : nodesUnder<Cobol::DataIdentifier>(program)) {
    if (id->getRef() != nullptr) uses[id->getRef()].push_back(id);
  }
  std::stable_sort(items.begin(), items.end(), nameLess<Cobol::DataDescription>);
  line(body, Text("Data items"), 0, 1, 0);
  for (Cobol::DataDescription* item : items) addEntry(body, item, dataTitle(item), uses[item]);
}

void addProcedures(Clip* body, Cobol::ProgramDefinition* program) {
  std::vector<Cobol::Procedure*> procedures;
  for (Cobol::Procedure* procedure : nodesUnder<Cobol::Procedure>(program->getProcDiv())) {
    if (procedure->getName() != nullptr) procedures.push_back(procedure);
  }
  std::map<Cobol::CobolNode*, std::vector<Cobol::CodeIdentifier*>> uses;
  for (Cobol::CodeIdentifier* name : nodesUnder<Cobol::CodeIdentifier>(program)) {
    if (name->getRef() != nullptr) uses[name->getRef()].push_back(name);
  }
  std::stable_sort(procedures.begin(), procedures.end(), nameLess<Cobol::Procedure>);
  line(body, Text("Procedures"), 0, 1, 0);
  for (Cobol::Procedure* procedure : procedures) {
    addEntry(body, procedure, procedureTitle(procedure), uses[procedure]);
  }
}

std::string listingPath(const char* sourceName, const char* directory) {
  std::string name(sourceName != nullptr ? sourceName : "");
  const size_t slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  const size_t dot = name.find('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  std::string path(directory != nullptr ? directory : "");
  if (!path.empty()) {
    while (!path.empty() && path.back() == '/') path.pop_back();
    path += '/';
  }
  return path + name + ".xrf";
}

}  // namespace

CDummyBody* x(Cobol::ProgramDefinition* program) {
  auto* body = new CDummyBody;
  if (program->getDataDiv() != nullptr) addDataItems(body, program);
  if (program->getProcDiv() != nullptr) addProcedures(body, program);
  return body;
}

Clip* x(Cobol::CompilationUnit* unit) {
  if (unit->getClassNumber() == Cobol::ProgramDefinition::classNumber) {
    return x(static_cast<Cobol::ProgramDefinition*>(unit));
  }
  return unimplemented(unit, "Clip* x(Cobol::CompilationUnit*)");
}

namespace {

// A unit's listing, then those of the programs it contains, in the order
// their code is generated.
void addListing(Clip* root, Cobol::CompilationUnit* unit) {
  root->add(x(unit));
  if (unit->getClassNumber() != Cobol::ProgramDefinition::classNumber) return;
  for (Cobol::ProgramDefinition* nested : static_cast<Cobol::ProgramDefinition*>(unit)->getPrograms()) {
    addListing(root, nested);
  }
}

}  // namespace

bool generateXref(Cobol::CompilationGroup* group, const char* sourceName, const char* outputDirectory) {
  const std::string path = listingPath(sourceName, outputDirectory);
  BufferedFileOutputBox box(path.c_str());
  if (!box) {
    std::fprintf(stderr, "Unable to open output file '%s'\n", path.c_str());
    return false;
  }
  auto* root = new CDummyBody;
  for (Cobol::CompilationUnit* unit : group->getUnits()) addListing(root, unit);
  root->serialize(box);
  // The printer ends a name without uses on its location: a text file
  // ends with a line feed.
  if (box.getColumnNumber() != 1) box.add('\n');
  TreeNode::deleteTree(root);
  return true;
}
