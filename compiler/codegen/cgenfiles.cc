// The two files generated per source file, and the source text of each
// compilation unit.
#include <cctype>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "cgen.h"
#include "cgenfunction.h"
#include "cgenprocedure.h"
#include "cgenstmnt.h"
#include "debugsupport.h"
#include "nestedprograms.h"
#include "performfunctions.h"
#include "settings.h"

namespace {

// The source name after its last '/', up to the first '.' after it.
std::string baseName(const char* source) {
  std::string name(source != nullptr ? source : "");
  size_t slash = name.rfind('/');
  if (slash != std::string::npos) name = name.substr(slash + 1);
  size_t dot = name.find('.');
  if (dot != std::string::npos) name = name.substr(0, dot);
  return name;
}

std::string directoryPrefix(const char* directory) {
  std::string dir(directory != nullptr ? directory : "");
  if (dir.empty()) return dir;
  while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
  if (dir.back() != '/') dir += '/';
  return dir;
}

// Gathers a whole generated file. A Text grows by exactly what each
// write adds, so where the allocator cannot extend a block in place (as
// under the sanitizers) every write would copy all the file so far: a
// deeply nested program, whose lines are mostly indentation written in
// short runs, took minutes. A string grows geometrically.
class FileTextBox : public OutputBox {
 public:
  explicit FileTextBox(std::string& text) : text(text) {}
  void putC(char ch) override {
    text += ch;
    count(ch);
  }
  void putChars(const char* s, int n) override {
    if (n <= 0) return;
    text.append(s, static_cast<size_t>(n));
    countRun(s, n);
  }
  const char* getName() const override { return ""; }

 private:
  std::string& text;
};

std::string printed(Clip* root) {
  std::string text;
  FileTextBox box(text);
  root->serialize(box);
  TreeNode::deleteTreeUnlessEnding(root);
  return text;
}

bool writeFile(const std::string& path, const std::string& content) {
  FILE* file = std::fopen(path.c_str(), "w");
  if (file == nullptr) return false;
  bool written = std::fwrite(content.data(), 1, content.size(), file) == content.size();
  return std::fclose(file) == 0 && written;
}

// Whether the group calls an HP-3000 intrinsic other than .LEN. and
// .LOC., which the compiler itself translates.
bool callsAnIntrinsic(Cobol::CompilationGroup* group) {
  for (TreeNode* node = group; node != nullptr; node = node->getNextDeepLimited(group)) {
    auto* cobol = static_cast<Cobol::CobolNode*>(node);
    if (cobol->getClassNumber() != Cobol::CallStatement::classNumber) continue;
    auto* call = static_cast<Cobol::CallStatement*>(cobol);
    if (!call->getIntrinsic3000()) continue;
    Cobol::CobolNode* callee = call->getCallee();
    if (callee == nullptr || callee->getClassNumber() != Cobol::AlphanumericLiteral::classNumber) return true;
    Text name(static_cast<Cobol::Literal*>(callee)->getName());
    name.upcast();
    if (!(name == ".LEN.") && !(name == ".LOC.")) return true;
  }
  return false;
}

// The base name upper-cased, as a C++ identifier, and "_INCLUDED". A
// macro name cannot begin with a digit, which a file name can.
Text includeGuard(const std::string& base) {
  Text guard;
  if (!base.empty() && std::isdigit(static_cast<unsigned char>(base[0]))) guard.add("H_");
  guard.add(base.c_str());
  guard.add("_INCLUDED");
  for (char* p = guard.getData(); p != nullptr && *p != '\0'; ++p) *p = static_cast<char>(std::toupper(*p));
  return makeCName(guard, keepCase);
}

void resetFileState() {
  startGeneratorFile();
  labelCount = 0;
  nextSentenceLabel = 0;
  exitParagraphLabel = 0;
  exitSectionLabel = 0;
  tmpSequence = 0;
  lastSentenceJumped = false;
}

// The declaration and the definition text of a unit, then those of the
// programs it contains, each a program of the file in its own right.
void generateUnit(Cobol::CompilationUnit* unit, Clip* header, Clip* source) {
  auto* program = unit->getClassNumber() == Cobol::ProgramDefinition::classNumber
                      ? static_cast<Cobol::ProgramDefinition*>(unit)
                      : nullptr;
  generatedProgram = program;
  // Each program stops for the reports made for it alone.
  takeUnplacedReports();
  {
    const ConstructAtHand atHand(unit);
    const ProgramPerformLayout layout(program);
    header->add(h(unit));
    source->add(c(unit));
  }
  generatedProgram = nullptr;
  ++programCount;
  if (program == nullptr) return;
  for (Cobol::ProgramDefinition* nested : program->getPrograms()) generateUnit(nested, header, source);
}

}  // namespace

Clip* c(Cobol::CompilationUnit* unit) {
  if (unit != nullptr && unit->getClassNumber() == Cobol::ProgramDefinition::classNumber) {
    return c(static_cast<Cobol::ProgramDefinition*>(unit));
  }
  return unimplemented(unit, "Clip* c(Cobol::CompilationUnit*)");
}

CDummyBody* c(Cobol::ProgramDefinition* program) {
  auto* result = new CDummyBody;
  Cobol::ProcedureDivision* division = program->getProcDiv();
  if (division == nullptr) return result;
  codeNames.clear();
  if (containingProgram(program) != nullptr) checkContainerReferences(program);
  checkReferenceModifications(division);
  if (wantMainProgram && programCount == 0) {
    result->add(genMainProgram(program));
    result->add(genProgramConstructor(program, false));
  } else {
    result->add(genSubProgram(program));
    for (TreeNode* node = division; node != nullptr; node = node->getNextDeepLimited(division)) {
      auto* cobol = static_cast<Cobol::CobolNode*>(node);
      if (cobol->isKindOf(Cobol::EntryStatement::classNumber)) {
        result->add(genSubProgram(program, static_cast<Cobol::EntryStatement*>(cobol)));
      }
    }
    result->add(genCancel(program));
    result->add(genProgramConstructor(program, true));
  }
  result->add(genCallableTable(program));
  result->add(genProcedure(program));
  addDebugCode(result, program);
  return result;
}

// The paths of the two files generated for a source: the .cc, the .h.
std::pair<std::string, std::string> generatedPaths(const char* sourceName, const char* directory) {
  const std::string stem = directoryPrefix(directory) + baseName(sourceName);
  return {stem + ".cc", stem + ".h"};
}

void removeGeneratedFiles(const char* sourceName, const char* directory) {
  const auto paths = generatedPaths(sourceName, directory);
  std::remove(paths.first.c_str());
  std::remove(paths.second.c_str());
}

bool generateC(Cobol::CompilationGroup* group, const char* sourceName, const char* directory) {
  const std::string base = baseName(sourceName);
  const auto paths = generatedPaths(sourceName, directory);
  const std::string& sourcePath = paths.first;
  const std::string& headerPath = paths.second;
  const Text guard = includeGuard(base);

  auto* source = new CDummyBody;
  source->newlinesAfter = 1;
  source->add(new CCommentLine((sourcePath + " generated from COBOL.").c_str()))->newlinesBefore = 0;
  // The runtime header first: only a header that the source file itself
  // includes before anything else can come from a precompiled header.
  source->add(new CPrepro("include \"trandle.h\""));
  source->add(new CPrepro(("include \"" + base + ".h\"").c_str()));
  if (wantDebug) source->add(new CDebugLocation(sourceName, 1));
  if ((dialect & dialectHp3000) != 0 && callsAnIntrinsic(group)) source->add(new CPrepro("include \"intrinsics.h\""));
  auto* untranslatedNote = new CDummyBody;
  source->add(untranslatedNote);
  auto* header = new CDummyBody;
  header->newlinesAfter = 1;
  header->add(new CCommentLine((headerPath + " generated from COBOL.").c_str()))->newlinesBefore = 0;
  header->add(new CPrepro((std::string("ifndef ") + guard.getData()).c_str()));
  header->add(new CPrepro((std::string("define ") + guard.getData()).c_str()));
  header->add(new CPrepro("include \"trandle.h\""));
  if (wantDebug) header->add(new CPrepro("include \"zarvodebug.h\""));
  if (hasEmbeddedSql) header->add(new CPrepro("include \"zarvosql.h\""));

  resetFileState();
  const int untranslatedBefore = unimplementedCount;
  for (Cobol::CompilationUnit* unit : group->getUnits()) generateUnit(unit, header, source);
  if (unimplementedCount > untranslatedBefore) {
    // A statement that was not translated took its jumps with it; the
    // labels they went to stay, now without a use.
    untranslatedNote->add(new CPrepro("pragma GCC diagnostic ignored \"-Wunused-label\""));
  }
  header->add(new CPrepro("endif"));
  const std::string sourceText = printed(source);
  const std::string headerText = printed(header);
  if (generatorErrorCount > 0) {
    removeGeneratedFiles(sourceName, directory);
    return false;
  }

  // Both files are written under temporary names and put in place only
  // when both are complete: a failure never leaves one old and one new,
  // nor an emptied file.
  const std::string sourceTemporary = sourcePath + ".tmp";
  const std::string headerTemporary = headerPath + ".tmp";
  const std::string* failed = nullptr;
  if (!writeFile(sourceTemporary, sourceText)) {
    failed = &sourcePath;
  } else if (!writeFile(headerTemporary, headerText)) {
    failed = &headerPath;
  } else if (std::rename(headerTemporary.c_str(), headerPath.c_str()) != 0) {
    failed = &headerPath;
  } else if (std::rename(sourceTemporary.c_str(), sourcePath.c_str()) != 0) {
    failed = &sourcePath;
  }
  if (failed == nullptr) return true;
  std::remove(sourceTemporary.c_str());
  std::remove(headerTemporary.c_str());
  std::fprintf(stderr, "Unable to open output file '%s'\n", failed->c_str());
  return false;
}
