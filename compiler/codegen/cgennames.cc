// Generated identifiers: the C++ names of programs, data items, indexes,
// files and procedures. Names are given once per program, before its
// declarations, and stored in the syntax tree for every later reader.

#include <algorithm>
#include <cctype>
#include <cstring>

#include "cgen.h"
#include "nestedprograms.h"
#include "programnames.h"
#include "reservednames.h"
#include "settings.h"

// Rewrites the text in place, byte for byte, and returns the same object, so the length never
// changes. With lowerCase, CUST-NO becomes cust_no. Different names can end up equal, since A-B
// and A_B both give A_B; callers that need distinct names add a number or go through uniqueName.
Text& makeCName(Text& text, charCastType mode) {
  for (int i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text.getElement(i));
    // Only ASCII bytes are passed to tolower and toupper. Bytes from 128 up keep their value here
    // and are turned into underscores below, so the result does not depend on the locale.
    if (mode == lowerCase && c < 128) c = static_cast<unsigned char>(std::tolower(c));
    if (mode == upperCase && c < 128) c = static_cast<unsigned char>(std::toupper(c));
    const bool letterOrDigit =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    text.setElement(i, letterOrDigit ? static_cast<char>(c) : '_');
  }
  return text;
}

bool isReservedCName(const char* name) {
  for (const char* prefix : reservedCPrefixes) {
    if (std::strncmp(name, prefix, std::strlen(prefix)) == 0) return true;
  }
  for (const char* prefix : reservedCNumberedPrefixes) {
    const std::size_t length = std::strlen(prefix);
    // The prefix alone does not count as reserved: at least one character must follow it, and the
    // next test demands that everything after it is a digit.
    if (std::strncmp(name, prefix, length) != 0 || name[length] == 0) continue;
    if (std::strspn(name + length, "0123456789") == std::strlen(name + length)) return true;
  }
  const char* const* begin = std::begin(reservedCNames);
  const char* const* end = std::end(reservedCNames);
  auto less = [](const char* a, const char* b) { return std::strcmp(a, b) < 0; };
  // The binary search holds only while reservedCNames stays sorted in strcmp order; an entry added
  // out of order could be missed.
  const char* const* found = std::lower_bound(begin, end, name, less);
  return found != end && std::strcmp(*found, name) == 0;
}

// Joins the words of a COBOL name in camel case: CUST-NO becomes custNo and 1ST-LINE becomes
// _1stLine. The letter after a hyphen keeps the case it has in the source rather than being
// raised, so cust-no gives custno.
Text niceName(const char* cobolName) {
  Text result;
  const char* p = cobolName != nullptr ? cobolName : "";
  // A C++ identifier cannot start with a digit.
  if (*p >= '0' && *p <= '9') result.add('_');
  bool lowerNext = true;
  for (; *p != 0; ++p) {
    const unsigned char c = static_cast<unsigned char>(*p);
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (c == '-') {
      lowerNext = false;
    } else if (letter && lowerNext) {
      result.add(static_cast<char>(std::tolower(c)));
    } else {
      result.add(static_cast<char>(c));
      // Whatever character follows the hyphen uses up the exception, a digit included: A-1B gives
      // a1b.
      lowerNext = true;
    }
  }
  // A name the generated code or the runtime header already uses would
  // become a macro that rewrites that code.
  if (isReservedCName(result.getData())) result.add('_');
  return result;
}

// Tries name, then name_1, name_2 and so on, and records the one it returns in the set. The first
// caller gets the plain name, so the order of the calls decides which names carry a number.
Text uniqueName(Text name, std::set<std::string>& names) {
  for (int i = 0;; ++i) {
    Text candidate(name);
    if (i > 0) {
      candidate.add('_');
      candidate.add(i);
    }
    // insert reports whether the candidate was new, so the test and the reservation are one step.
    // A numbered candidate that equals a name already given is skipped in the same way.
    if (names.insert(candidate.getData()).second) return candidate;
  }
}

Text programLinkageName(const char* name) {
  return Text(programSymbol(name != nullptr ? name : "").c_str());
}

// False means there is no name to use: no identification division, or a prototype. A program whose
// identification lacks a usable PROGRAM-ID still yields true, with UNKNOWN. After false the result
// may already have been overwritten, so callers must go by the return value.
bool getProgramName(Cobol::ProgramDefinition* program, Text& result) {
  Cobol::IdentificationDivision* idDiv = program != nullptr ? program->getIdDiv() : nullptr;
  if (idDiv == nullptr) return false;
  result = "UNKNOWN";
  Cobol::CompilationUnitId* id = idDiv->getId();
  if (id == nullptr || !id->isKindOf(Cobol::ProgramId::classNumber)) return true;
  auto* programId = static_cast<Cobol::ProgramId*>(id);
  if (programId->getPrototype()) return false;
  if (programId->getNamesCount() == 0) return true;
  Cobol::ExternalName* name = programId->getNames(0);
  // The AS literal, like the name, is known to CALL by its lower-case key.
  const char* text = name->getAs() != nullptr ? name->getAs() : name->getName();
  if (text == nullptr) return true;
  result = programKey(text).c_str();
  // A nested program's class and entry are named after the programs
  // that contain it; the upper-case joint is no part of any key.
  auto* outer = static_cast<Cobol::ProgramDefinition*>(program->getParent(Cobol::ProgramDefinition::classNumber));
  Text outerName;
  // The recursion collects the whole chain of containing programs: c inside b inside a becomes
  // c_IN_b_IN_a.
  if (outer != nullptr && getProgramName(outer, outerName)) {
    result.add("_IN_");
    result.add(outerName);
  }
  return true;
}

// ---------------------------------------------------------------------
// Data names

namespace {

// Empty when the paragraph lies in no section or the section has no name; procedureName then
// leaves out the _in_ part.
Text sectionName(Cobol::ProcedureParagraph* paragraph) {
  auto* section = static_cast<Cobol::ProcedureSection*>(
      paragraph->getParent(Cobol::ProcedureSection::classNumber));
  if (section == nullptr || section->getName() == nullptr) return Text();
  return Text(section->getName());
}

Text procedureName(Cobol::Procedure* procedure) {
  if (camelCase) {
    // In camel case a procedure has no prefix to set it apart from a data item, so its name is
    // drawn from the same set as the data names.
    Text name = uniqueName(niceName(procedure->getName()), dataNames);
    codeNames.insert(name.getData());
    return name;
  }
  Text name(procedure->isKindOf(Cobol::ProcedureSection::classNumber) ? "_s_" : "_p_");
  name.add(procedure->getName());
  // Paragraphs of the same name in different sections stay recognisable: READ-NEXT in MAIN becomes
  // _p_READ_NEXT_in_MAIN.
  if (procedure->isKindOf(Cobol::ProcedureParagraph::classNumber)) {
    Text section = sectionName(static_cast<Cobol::ProcedureParagraph*>(procedure));
    if (section.size() > 0) {
      name.add("_in_");
      name.add(section);
    }
  }
  // Characters are replaced before the name is checked for uniqueness, because the replacement
  // itself can make two names equal.
  return uniqueName(makeCName(name, keepCase), codeNames);
}

void nameProcedure(Cobol::Procedure* procedure) {
  // An unnamed procedure gets no C name; codeName relies on this to fall back from such a
  // paragraph to its section.
  if (procedure->getName() == nullptr) return;
  procedure->setCName(procedureName(procedure).getData());
}

void nameSections(const std::vector<Cobol::ProcedureSection*>& sections) {
  for (Cobol::ProcedureSection* section : sections) {
    nameProcedure(section);
    for (Cobol::ProcedureParagraph* paragraph : section->getParagraphs()) nameProcedure(paragraph);
  }
}

Text indexName(Cobol::Index* index) {
  if (camelCase) return uniqueName(niceName(index->getName()), dataNames);
  Text name("_");
  name.add(index->getName());
  name.add("_i");
  // Two programs of one file may both have an index I.
  return uniqueName(makeCName(name, keepCase), dataNames);
}

Text dataEntryName(Cobol::DataDescription* entry) {
  if (entry->getName() == nullptr) {
    // The running number keeps unnamed entries apart without a look at the name set, in both
    // naming styles.
    Text name("FILLER_");
    name.add(++dataSequence);
    return name;
  }
  if (camelCase) return uniqueName(niceName(entry->getName()), dataNames);
  Text name("_");
  name.add(entry->getName());
  name.add("_v_");
  // The number makes the name distinct, so uniqueName is not needed: CUST-NO as entry 7 becomes
  // _CUST_NO_v_7.
  name.add(++dataSequence);
  return makeCName(name, keepCase);
}

}  // namespace

void prepare(Cobol::ProcedureDivision* division) {
  // Procedure names start afresh for each division, even a missing one, while dataNames is left as
  // it is.
  codeNames.clear();
  if (division == nullptr) return;
  if (division->getDeclaratives() != nullptr) nameSections(division->getDeclaratives()->getSections());
  nameSections(division->getSections());
}

// The naming steps of the data division: indexes first, then every data
// entry, each in document order.
void nameDataDivision(Cobol::DataDivision* division) {
  // Indexes and data entries share dataNames in camel case, so this separate first pass gives
  // indexes the first claim to a plain name. Merging the two loops could change the generated
  // names.
  for (SyntaxNode* node = division->getNextDeepLimited(division); node != nullptr;
       node = node->getNextDeepLimited(division)) {
    auto* cobolNode = static_cast<Cobol::CobolNode*>(node);
    if (cobolNode->isKindOf(Cobol::Index::classNumber)) {
      auto* index = static_cast<Cobol::Index*>(cobolNode);
      index->setCName(indexName(index).getData());
    }
  }
  for (SyntaxNode* node = division->getNextDeepLimited(division); node != nullptr;
       node = node->getNextDeepLimited(division)) {
    auto* cobolNode = static_cast<Cobol::CobolNode*>(node);
    if (cobolNode->isKindOf(Cobol::DataDescription::classNumber)) {
      auto* entry = static_cast<Cobol::DataDescription*>(cobolNode);
      entry->setCName(dataEntryName(entry).getData());
    }
  }
}

namespace {

// The record area of a file: a GLOBAL file of a containing program is
// that program's member.
Clip* fileAreaName(Cobol::FileDescription* fd, const char* fileName) {
  Text name("_");
  name.add(fileName);
  name.add("_f");
  return memberName(fd, name.getData());
}

}  // namespace

// Reads the names nameDataDivision stored, so that must have run before. References are resolved
// to the item they refer to first; a null or unsupported node ends at the report below.
Clip* dataName(Cobol::CobolNode* node) {
  if (node != nullptr) {
    if (node->isKindOf(Cobol::DataIdentifier::classNumber)) {
      return dataName(static_cast<Cobol::DataIdentifier*>(node)->getRef());
    }
    if (node->isKindOf(Cobol::DataLevel::classNumber) ||
        node->isKindOf(Cobol::RenamesRecord::classNumber)) {
      return new CName(static_cast<Cobol::DataDescription*>(node)->getCName());
    }
    if (node->isKindOf(Cobol::FileIdentifier::classNumber)) {
      auto* file = static_cast<Cobol::FileIdentifier*>(node);
      return fileAreaName(file->getRef(), file->getName());
    }
    if (node->isKindOf(Cobol::FileDescription::classNumber)) {
      Cobol::SelectIdentifier* select = static_cast<Cobol::FileDescription*>(node)->getSelect();
      // A file description without a SELECT has no file name to build on and falls through to the
      // report at the end.
      if (select != nullptr) return fileAreaName(static_cast<Cobol::FileDescription*>(node), select->getName());
    }
    if (node->isKindOf(Cobol::Index::classNumber)) {
      // An index in storage of its own is a member of its program's
      // class; otherwise its name is a macro, the same everywhere.
      Text name(splitWorkingStorage ? memberQualifier(node) : Text());
      name.add(static_cast<Cobol::Index*>(node)->getCName());
      return new CName(name.getData());
    }
    if (node->isKindOf(Cobol::SwitchName::classNumber)) {
      // A switch name is converted at each use instead of being stored in the tree.
      Text name(static_cast<Cobol::SwitchName*>(node)->getName());
      return new CName(makeCName(name, lowerCase).getData());
    }
  }
  // Only the report matters here, so the clip it returns is deleted; the caller receives an empty
  // name rather than null.
  TreeNode::deleteTree(unimplemented(node, "Clip* dataName(Cobol::CobolNode*)"));
  return new CName("");
}

Text codeName(Cobol::CobolNode* node) {
  if (node == nullptr) return Text();
  if (node->isKindOf(Cobol::ProcedureSection::classNumber)) {
    return Text(static_cast<Cobol::Procedure*>(node)->getCName());
  }
  if (node->isKindOf(Cobol::ProcedureParagraph::classNumber)) {
    auto* paragraph = static_cast<Cobol::ProcedureParagraph*>(node);
    if (paragraph->getCName() != nullptr) return Text(paragraph->getCName());
    // A paragraph outside any section passes null on, which gives an empty name.
    return codeName(static_cast<Cobol::CobolNode*>(
        paragraph->getParent(Cobol::ProcedureSection::classNumber)));
  }
  if (node->isKindOf(Cobol::CodeIdentifier::classNumber)) {
    return codeName(static_cast<Cobol::CodeIdentifier*>(node)->getRef());
  }
  TreeNode::deleteTree(unimplemented(node, "Text codeName(Cobol::CobolNode*)"));
  return Text();
}

// Puts _l before the procedure's own name, as in _l_p_INIT_in_MAIN; a node without a code name
// leaves just _l.
Text codeCaseName(Cobol::CobolNode* node) {
  Text name("_l");
  name.add(codeName(node));
  return name;
}

Text numbered(const char* prefix, unsigned number) {
  Text text(prefix);
  text.add(static_cast<int>(number));
  return text;
}
