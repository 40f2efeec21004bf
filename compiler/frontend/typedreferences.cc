// References that name one kind of declaration: mnemonic names, switch
// statuses, files, SELECT entries, CDs, indexes, programs, classes,
// reports and screens; and the forward references whose declarations
// may come later in the source.
//
// A typed reference matches only a declaration of exactly its class, so
// an FD is never taken for a SELECT of the same name. When no such
// declaration is visible the word is given back without a message: the
// caller knows what it expected there.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

// How one typed reference searches the symbol table.
struct TypedLookup {
  int declarationClass;
  // Printed with the word for each further declaration on the level of
  // the first one.
  const char* duplicateMessage;
  // The search ends at the first entry of an enclosing program.
  bool currentProgramOnly;
  // Whether a declaration of an enclosing program may be used, or may
  // be used at all; null: always.
  bool (*visibleFromOuter)(const Cobol::CobolNode*);
  bool (*acceptable)(const Cobol::CobolNode*);
};

// The declaration the word names under the lookup's rules, with the
// duplicates reported at the word's place, at; null when there is none.
Cobol::CobolNode* findTyped(CobolParser& parser, const char* word, const ParserState& at, const TypedLookup& lookup) {
  const int length = static_cast<int>(std::strlen(word));
  const int currentLevel = parser.getLexLevelNumber();
  int floorLevel = 0;
  Cobol::CobolNode* found = nullptr;
  for (Symbol* entry = parser.findSymbol(word, length); entry != nullptr;
       entry = parser.findSymbol(word, length, entry)) {
    const int level = entry->getLexLevelNumber();
    if (level < floorLevel) break;
    const bool outer = level < currentLevel;
    if (outer && lookup.currentProgramOnly) break;
    Cobol::CobolNode* node = declarationOf(parser, entry);
    if (!hasClass(node, lookup.declarationClass)) continue;
    if (outer && lookup.visibleFromOuter != nullptr && !lookup.visibleFromOuter(node)) continue;
    if (lookup.acceptable != nullptr && !lookup.acceptable(node)) continue;
    if (found != nullptr) {
      parser.printErrorAt(at, lookup.duplicateMessage, word);
      continue;
    }
    found = node;
    floorLevel = level;
  }
  return found;
}

// One user-defined word naming a Declaration, as a Reference node with
// the word as its name; null, with nothing consumed, when there is none.
template <class Reference, class Declaration>
Reference* typedReference(CobolParser& parser, const TypedLookup& lookup) {
  const ParserState start = parser.getParserState();
  const char* word = parser.nameWord();
  if (word == nullptr) return nullptr;
  Cobol::CobolNode* declaration = findTyped(parser, word, start, lookup);
  if (declaration == nullptr) return giveBack(parser, start);
  Reference* reference = new Reference;
  reference->setName(word);
  reference->ref = static_cast<Declaration*>(declaration);
  return stamped(parser, reference, start);
}

bool globalFile(const Cobol::CobolNode* node) {
  return static_cast<const Cobol::FileDescription*>(node)->global != 0;
}

bool globalReport(const Cobol::CobolNode* node) {
  return static_cast<const Cobol::ReportDescription*>(node)->global != 0;
}

bool conditionCodeFeature(const Cobol::CobolNode* node) {
  const char* name = static_cast<const Cobol::FeatureName*>(node)->name;
  return name != nullptr && std::strcmp(name, "CONDITION-CODE") == 0;
}

// One user-defined word as a node of class Node holding only the word.
template <class Node>
Node* nameOnly(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  const char* word = parser.dataName();
  if (word == nullptr) return nullptr;
  Node* node = new Node;
  node->setName(word);
  return stamped(parser, node, start);
}

}  // namespace

// ---------------------------------------------------------------------
// Typed references

Cobol::ConditionCodeIdentifier* CobolParser::parseConditionCodeIdentifier() {
  static const TypedLookup lookup = {Cobol::FeatureName::classNumber,
                                     "Feature '%s' not uniquely defined", false, nullptr,
                                     conditionCodeFeature};
  Cobol::ConditionCodeIdentifier* reference =
      typedReference<Cobol::ConditionCodeIdentifier, Cobol::FeatureName>(*this, lookup);
  // The register is known by its feature; the mnemonic name is not kept.
  if (reference != nullptr) reference->setName(nullptr);
  return reference;
}

Cobol::SwitchStatusIdentifier* CobolParser::parseSwitchStatusIdentifier() {
  static const TypedLookup lookup = {Cobol::SwitchStatus::classNumber,
                                     "SwitchStatus '%s' not uniquely defined", false, nullptr,
                                     nullptr};
  return typedReference<Cobol::SwitchStatusIdentifier, Cobol::SwitchStatus>(*this, lookup);
}

Cobol::DeviceIdentifier* CobolParser::parseDeviceIdentifier() {
  static const TypedLookup lookup = {Cobol::DeviceName::classNumber,
                                     "Device '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::DeviceIdentifier, Cobol::DeviceName>(*this, lookup);
}

Cobol::FeatureIdentifier* CobolParser::parseFeatureIdentifier() {
  static const TypedLookup lookup = {Cobol::FeatureName::classNumber,
                                     "Feature '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::FeatureIdentifier, Cobol::FeatureName>(*this, lookup);
}

Cobol::SwitchIdentifier* CobolParser::parseSwitchIdentifier() {
  static const TypedLookup lookup = {Cobol::SwitchName::classNumber,
                                     "Switch '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::SwitchIdentifier, Cobol::SwitchName>(*this, lookup);
}

Cobol::FileIdentifier* CobolParser::parseFileIdentifier() {
  static const TypedLookup lookup = {Cobol::FileDescription::classNumber,
                                     "File '%s' not uniquely defined", false, globalFile, nullptr};
  return typedReference<Cobol::FileIdentifier, Cobol::FileDescription>(*this, lookup);
}

bool CobolParser::passOverNonFile(bool afterFiles) {
  // A paragraph header after a missing period is no operand.
  if (headerAfterMissingPeriod()) return false;
  if (afterFiles) {
    const TokenPipeElement* previous = heldToken(tokenNumber - 1);
    if (previous == nullptr || static_cast<int>(previous->endLine) != getLineNumber()) return false;
  }
  const ParserState start = getParserState();
  if (Cobol::SelectIdentifier* select = parseSelectIdentifier()) {
    TreeNode::deleteTree(select);
    return true;
  }
  if (refusedFileName()) return true;
  const char* word = dataName();
  if (word == nullptr) return false;
  printErrorAt(start, "%s is not a file", word);
  return true;
}

bool CobolParser::refusedFileName() {
  const ParserState start = getParserState();
  const char* word = dataName();
  if (word != nullptr && refusedAs(word, Cobol::FileDescription::classNumber)) return true;
  setParserState(start);
  return false;
}

Cobol::CdIdentifier* CobolParser::parseCdIdentifier() {
  static const TypedLookup lookup = {Cobol::Cd::classNumber, "Cd '%s' not uniquely defined",
                                     true, nullptr, nullptr};
  return typedReference<Cobol::CdIdentifier, Cobol::Cd>(*this, lookup);
}

Cobol::SelectIdentifier* CobolParser::parseSelectIdentifier() {
  static const TypedLookup lookup = {Cobol::Select::classNumber,
                                     "Select '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::SelectIdentifier, Cobol::Select>(*this, lookup);
}

Cobol::IndexIdentifier* CobolParser::parseIndexIdentifier() {
  static const TypedLookup lookup = {Cobol::Index::classNumber, "Index '%s' not uniquely defined", false,
                                     seenInContainedPrograms, nullptr};
  return typedReference<Cobol::IndexIdentifier, Cobol::Index>(*this, lookup);
}

Cobol::ProgramIdentifier* CobolParser::parseProgramIdentifier() {
  static const TypedLookup lookup = {Cobol::ProgramSpecifier::classNumber,
                                     "Program '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::ProgramIdentifier, Cobol::ProgramSpecifier>(*this, lookup);
}

Cobol::ClassIdentifier* CobolParser::parseClassIdentifier() {
  static const TypedLookup lookup = {Cobol::Class::classNumber,
                                     "Class '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::ClassIdentifier, Cobol::Class>(*this, lookup);
}

Cobol::ReportIdentifier* CobolParser::parseReportIdentifier() {
  static const TypedLookup lookup = {Cobol::ReportDescription::classNumber,
                                     "Report '%s' not uniquely defined", false, globalReport,
                                     nullptr};
  return typedReference<Cobol::ReportIdentifier, Cobol::ReportDescription>(*this, lookup);
}

Cobol::ScreenIdentifier* CobolParser::parseScreenIdentifier() {
  static const TypedLookup lookup = {Cobol::ScreenDescription::classNumber,
                                     "Screen '%s' not uniquely defined", false, nullptr, nullptr};
  return typedReference<Cobol::ScreenIdentifier, Cobol::ScreenDescription>(*this, lookup);
}

// No interface is ever declared, so the word is only looked at: the
// caller reports what it expected in its place.
Cobol::InterfaceIdentifier* CobolParser::parseInterfaceIdentifier() {
  const ParserState start = getParserState();
  if (dataName() == nullptr) return nullptr;
  return giveBack(*this, start);
}

// ---------------------------------------------------------------------
// Forward references

Cobol::ForwardDataIdentifier* CobolParser::parseForwardDataIdentifier() {
  const ParserState start = getParserState();
  const char* word = nameWord();
  if (word == nullptr) return nullptr;
  Cobol::ForwardDataIdentifier* reference = new Cobol::ForwardDataIdentifier;
  reference->setName(word);
  if (qualifierFollows(*this) && reference->setQualifier(parseForwardDataIdentifier()) == nullptr) {
    expected("data name");
  }
  return stamped(*this, reference, start);
}

Cobol::ForwardClassIdentifier* CobolParser::parseForwardClassIdentifier() {
  return nameOnly<Cobol::ForwardClassIdentifier>(*this);
}

Cobol::ForwardInterfaceIdentifier* CobolParser::parseForwardInterfaceIdentifier() {
  return nameOnly<Cobol::ForwardInterfaceIdentifier>(*this);
}

Cobol::ForwardReportIdentifier* CobolParser::parseForwardReportIdentifier() {
  return nameOnly<Cobol::ForwardReportIdentifier>(*this);
}

Cobol::ParameterIdentifier* CobolParser::parseParameterIdentifier() {
  return nameOnly<Cobol::ParameterIdentifier>(*this);
}
