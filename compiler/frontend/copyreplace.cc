// The compiler-directing statements that the between-token hook acts on:
// COPY, REPLACE and EXEC SQL INCLUDE, the lookup of members, and the
// COPY and REPLACE records that each input environment carries.
//
// A member is read by pushing it as a new input environment; the lexer
// simply reads on and the hook pops the environment at its end. Each
// environment's records are chained to those of the environment it was
// opened from, so the replacements of every enclosing level stay in
// force inside a member.

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <cstring>
#include <string>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "settings.h"

namespace {

// Members nested deeper than this are refused; a member that copies
// itself, directly or through others, is refused at once.
const int maximumMemberNesting = 50;

// The name in lower case or in upper case.
Text inCase(const char* name, bool upper) {
  Text changed(name);
  if (upper) {
    changed.upcast();
  } else {
    changed.downcast();
  }
  return changed;
}

// "library/name" without a library, or "name" alone, and ".extension"
// when there is one.
Text memberPath(const Text& library, const Text& name, const char* extension) {
  Text path;
  if (library.size() > 0) {
    path.add(library);
    path.add('/');
  }
  path.add(name);
  if (extension != nullptr) {
    path.add('.');
    path.add(extension);
  }
  return path;
}

// Adds path to the list of paths tried, "A, B, C", once.
void noteTried(Text& tried, const Text& path) {
  const char* start = tried.getData() != nullptr ? tried.getData() : "";
  const size_t length = static_cast<size_t>(path.size());
  for (const char* at = start; *at != 0;) {
    const char* end = std::strstr(at, ", ");
    const size_t size = end != nullptr ? static_cast<size_t>(end - at) : std::strlen(at);
    if (size == length && std::strncmp(at, path.getData(), length) == 0) return;
    if (end == nullptr) break;
    at = end + 2;
  }
  if (tried.size() > 0) tried.add(", ");
  tried.add(path);
}

// path as written, then in each include directory: the order in which
// the input box looks for it.
void noteTriedEverywhere(Text& tried, const Text& path) {
  noteTried(tried, path);
  for (int n = 0;; ++n) {
    const Text inDirectory = FileInputBox::inIncludeDir(path, n);
    if (inDirectory.size() == 0) return;
    noteTried(tried, inDirectory);
  }
}

// A member that was not found is often there under another extension:
// "; FOLDER/FILE has another extension: give -x EXT" for the first file
// in a folder tried whose name is a path tried with another extension
// (or with one, when none was given), letter case aside; empty when none.
Text otherExtensionHint(const Text& tried) {
  const size_t extensionLength = copyExtension != nullptr ? std::strlen(copyExtension) + 1 : 0;
  const char* at = tried.getData() != nullptr ? tried.getData() : "";
  while (*at != 0) {
    const char* end = std::strstr(at, ", ");
    const std::string path(at, end != nullptr ? static_cast<size_t>(end - at) : std::strlen(at));
    at = end != nullptr ? end + 2 : at + path.size();
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    if (file.size() <= extensionLength) continue;
    const std::string stem = file.substr(0, file.size() - extensionLength);
    DIR* directory = opendir(folder.c_str());
    if (directory == nullptr) continue;
    std::string found;
    while (const dirent* entry = readdir(directory)) {
      const std::string name = entry->d_name;
      if (name.size() <= stem.size() + 1 || name[stem.size()] != '.' ||
          strncasecmp(name.c_str(), stem.c_str(), stem.size()) != 0) {
        continue;
      }
      const char* extension = name.c_str() + stem.size() + 1;
      if (copyExtension != nullptr && std::strcmp(extension, copyExtension) == 0) continue;
      found = name;
      break;
    }
    closedir(directory);
    if (found.empty()) continue;
    Text hint("; ");
    if (slash != std::string::npos) hint.add(folder.c_str());
    hint.add(found.c_str());
    hint.add(" has another extension: give -x ");
    hint.add(found.c_str() + stem.size() + 1);
    return hint;
  }
  return Text();
}

void removeLastOperand(Cobol::CopyReplace* list) {
  if (list == nullptr || list->replacing.empty()) return;
  Cobol::Replacing* last = list->replacing.back();
  list->replacing.pop_back();
  last->unlink();
  TreeNode::deleteTree(last);
}

void removeAllOperands(Cobol::CopyReplace* list) {
  while (list != nullptr && !list->replacing.empty()) removeLastOperand(list);
}

}  // namespace

// ---------------------------------------------------------------------
// Small readers of the statements

bool CobolParser::optionalTextWord(const char* word) {
  const inputState start = getInputState();
  if (!wordCanFollow(word)) return false;
  Text read;
  if (textWord(read, 0) && read == word) return true;
  setInputState(start);
  return false;
}

// textWord reads a word as the upper case of the characters that come,
// and its other pieces (literals, operators, the period) are never
// letters only. So when the characters that come differ from word,
// a word of letters is not there, and textWord's probing at every
// character is spared. The position is back at the start either way;
// no character past the first that differs is read.
bool CobolParser::wordCanFollow(const char* word) {
  for (const char* letter = word; *letter != 0; ++letter) {
    if (*letter < 'A' || *letter > 'Z') return true;
  }
  const inputState start = getInputState();
  bool same = true;
  for (const char* letter = word; same && *letter != 0; ++letter) {
    const int c = getChar();
    same = c >= 0 && as(static_cast<char>(c)) == *letter;
  }
  setInputState(start);
  return same;
}

bool CobolParser::pseudoTextDelimiter() {
  const inputState start = getInputState();
  Text read;
  if (op0(read, true) && read == "==") return true;
  setInputState(start);
  return false;
}

bool CobolParser::memberName(Text& name, Text& written, bool* literal) {
  const inputState start = getInputState();
  if (id0(name)) {
    // The word's characters read again as they stand: id0 reads one
    // character for each it gives.
    const inputState end = getInputState();
    setInputState(start);
    written.clear();
    for (int i = 0; i < name.size(); ++i) written.add(static_cast<char>(getChar()));
    setInputState(end);
    return true;
  }
  if (!alphanumericLiteral0(name)) return false;
  written = name;
  if (literal != nullptr) *literal = true;
  return true;
}

bool CobolParser::requiredMemberName(MemberReference& member) {
  whiteSpace0();
  if (!memberName(member.name, member.writtenName, &member.literal)) {
    printError("Expected file name");
    return false;
  }
  whiteSpace0();
  return true;
}

bool CobolParser::separatorFollows() {
  const int next = peekFormatted();
  return next < 0 || next == ' ' || next == ',' || next == ';' || next == '\n' || next == '\r';
}

// ---------------------------------------------------------------------
// Environments and their records

void CobolParser::newChainedRecords(Cobol::Copy*& copy, Cobol::Replace*& replace) {
  // The links only refer: each record belongs to its own environment,
  // which outlives the environments opened above it.
  copy = new Cobol::Copy;
  copy->previous = getCopy();
  replace = new Cobol::Replace;
  replace->previous = getReplace();
}

bool CobolParser::mayOpenMember(CobolFileInputBox* box) {
  struct stat opened;
  if (box->getName() == nullptr || stat(box->getName(), &opened) != 0) return true;
  int members = 0;
  for (int i = 0; i < getEnvironmentCount(); ++i) {
    const ParserEnvironment* environment =
        i < environmentStack.size() ? static_cast<ParserEnvironment*>(environmentStack[i])
                                    : currentEnvironment;
    // Files have a source file; replacement text and expansions do not.
    if (environment->sourceFile == nullptr) continue;
    if (i > 0) ++members;
    const char* path = environment->inputBox->getName();
    struct stat reading;
    if (path != nullptr && stat(path, &reading) == 0 && reading.st_dev == opened.st_dev &&
        reading.st_ino == opened.st_ino) {
      return false;
    }
  }
  return members < maximumMemberNesting;
}

CobolFileInputBox* CobolParser::openFile(const char* name) { return openCandidatesOf(name, nullptr); }

CobolFileInputBox* CobolParser::openCandidatesOf(const char* name, Text* tried) {
  Text candidates[6] = {Text(name), inCase(name, false), inCase(name, true)};
  int count = 3;
  if (dialect & dialectHp3000) {
    // HP-3000 members are also found without their qualifier.
    const char* point = std::strchr(name, '.');
    if (point != nullptr) {
      const Text stem(name, static_cast<int>(point - name));
      candidates[count++] = stem;
      candidates[count++] = inCase(stem, false);
      candidates[count++] = inCase(stem, true);
    }
  }
  return openFirst(candidates, count, tried);
}

CobolFileInputBox* CobolParser::openFirst(const Text* candidates, int count, Text* tried) {
  memberRefused = false;
  for (int i = 0; i < count; ++i) {
    if (tried != nullptr) noteTriedEverywhere(*tried, candidates[i]);
    auto* box = new CobolFileInputBox(candidates[i]);
    if (!*box) {
      delete box;
      continue;
    }
    if (!mayOpenMember(box)) {
      delete box;
      memberRefused = true;
      return nullptr;
    }
    pushSourceEnvironment(box);
    return box;
  }
  return nullptr;
}

CobolFileInputBox* CobolParser::openMember(const MemberReference& member, const char* extension,
                                           Text& reported, Text& tried) {
  tried.clear();
  // `COPY "user.cpy"` names the file whole, and gets no second extension.
  if (member.literal && extension != nullptr) {
    if (CobolFileInputBox* opened = openMemberWith(member, nullptr, reported, tried)) return opened;
    if (memberRefused) return nullptr;
  }
  return openMemberWith(member, extension, reported, tried);
}

CobolFileInputBox* CobolParser::openMemberWith(const MemberReference& member, const char* extension,
                                               Text& reported, Text& tried) {
  reported = member.name;
  if (CobolFileInputBox* opened = openCandidatesOf(memberPath(member.library, member.name, extension), &tried)) {
    return opened;
  }
  if (memberRefused) return nullptr;
  // HP-3000 member names have at most 8 characters.
  if ((dialect & dialectHp3000) != 0 && member.name.size() > 8) {
    reported = Text(member.name, 8);
    if (CobolFileInputBox* opened = openCandidatesOf(memberPath(member.library, reported, nullptr), &tried)) {
      return opened;
    }
    if (memberRefused) return nullptr;
  }
  // On a file system that tells cases apart, a member is often named
  // as the statement writes it, or in lower case.
  const Text asWritten[] = {memberPath(member.writtenLibrary, member.writtenName, extension),
                            memberPath(member.writtenLibrary, inCase(member.writtenName, false), extension)};
  return openFirst(asWritten, 2, &tried);
}

void CobolParser::adoptRecordsOrReport(CobolFileInputBox* opened, Cobol::Copy* copy,
                                       Cobol::Replace* replace, const Text& reported, const Text& tried) {
  if (opened == nullptr) {
    if (memberRefused) {
      printError("Copy member '%s' nested too deeply", reported.getData());
    } else {
      Text triedAndHint(tried);
      triedAndHint.add(otherExtensionHint(tried));
      printError("Unable to open copy member '%s' (tried %s)", reported.getData(), triedAndHint.getData());
    }
    TreeNode::deleteTree(copy);
    TreeNode::deleteTree(replace);
    return;
  }
  setCopy(copy);
  setReplace(replace);
}

// ---------------------------------------------------------------------
// COPY name [IN|OF library] [NOLIST] [REPLACING operands] [.]

bool CobolParser::copyStatement() {
  MemberReference member;
  if (!requiredMemberName(member)) return false;
  if (optionalTextWord("IN") || optionalTextWord("OF")) {
    whiteSpace0();
    if (!memberName(member.library, member.writtenLibrary)) {
      printError("Expected library name");
      return false;
    }
    whiteSpace0();
  }
  if (dialect & dialectHp3000) {
    // Accepted for HP-3000 sources; members are listed anyway.
    if (optionalTextWord("NOLIST")) whiteSpace0();
  }
  Cobol::Copy* copy;
  Cobol::Replace* replace;
  newChainedRecords(copy, replace);
  if (optionalTextWord("REPLACING")) {
    while (Cobol::Replacing* operand = parseReplacing()) copy->addReplacing(operand);
    if (copy->replacing.empty()) printError("Expected copy replace .. by ..");
    whiteSpace0();
  }
  Text period;
  dot0(period);
  Text reported;
  Text tried;
  CobolFileInputBox* opened = openMember(member, copyExtension, reported, tried);
  adoptRecordsOrReport(opened, copy, replace, reported, tried);
  return true;
}

// ---------------------------------------------------------------------
// EXEC SQL INCLUDE name END-EXEC [.], read whether or not embedded SQL
// is enabled.

bool CobolParser::execSqlInclude() {
  MemberReference member;
  if (!requiredMemberName(member)) return false;
  Cobol::Copy* copy;
  Cobol::Replace* replace;
  newChainedRecords(copy, replace);
  const inputState afterName = getInputState();
  Text end;
  if (!(id0(end) && end == "END-EXEC")) {
    setInputState(afterName);
    printError("Expected END-EXEC");
  }
  Text period;
  dot0(period);
  Text reported;
  Text tried;
  CobolFileInputBox* opened = openMember(member, nullptr, reported, tried);
  adoptRecordsOrReport(opened, copy, replace, reported, tried);
  return true;
}

// ---------------------------------------------------------------------
// REPLACE [ALSO] operands . | REPLACE [LAST] OFF .
//
// A REPLACE statement changes only the current environment's record, so
// the REPLACE statements of a member end with the member. REPLACE OFF
// ends every operand in force there; REPLACE LAST OFF only the last.

void CobolParser::replaceStatement() {
  CobolParserEnvironment* environment = currentCobolEnvironment();
  whiteSpace0();
  if (optionalTextWord("LAST")) {
    whiteSpace0();
    if (!optionalTextWord("OFF")) printError("Expected 'OFF'");
    whiteSpace0();
    // The record stays, emptied, when its last operand goes: through its
    // link the REPLACE statements of the enclosing sources stay in force.
    removeLastOperand(environment->replace);
  } else if (optionalTextWord("OFF")) {
    whiteSpace0();
    removeAllOperands(environment->replace);
  } else {
    if (optionalTextWord("ALSO")) {
      whiteSpace0();
    } else {
      TreeNode::deleteTree(environment->replace);
      environment->replace = nullptr;
    }
    if (environment->replace == nullptr) {
      auto* record = new Cobol::Replace;
      const int below = environmentStack.size() - 1;
      if (below >= 0) {
        record->previous = static_cast<CobolParserEnvironment*>(environmentStack[below])->replace;
      }
      environment->replace = record;
    }
    Cobol::Replace* record = environment->replace;
    const int before = record->getReplacingCount();
    while (Cobol::Replacing* operand = parseReplacing()) record->addReplacing(operand);
    if (record->getReplacingCount() == before) printError("Expected replace .. by ..");
    whiteSpace0();
  }
  Text period;
  if (!dot0(period)) printError("Expected '.'");
}
