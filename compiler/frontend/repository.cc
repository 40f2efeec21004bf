// The REPOSITORY paragraph of the configuration section: classes,
// interfaces, functions, programs and properties declared for the
// program. REPOSITORY is a word of the 2002 set only, so the paragraph is
// recognised only where that set is reserved.

#include "cobolmodule.h"
#include "cobolparser.h"

using namespace Cobol;

// Entries may come in any order. Each kind goes into its own list, so the order is kept within a
// kind but not between kinds.
Repository* CobolParser::parseRepository() {
  const ParserState start = getParserState();
  if (optionalReserved("REPOSITORY") == nullptr) return nullptr;
  auto* node = new Repository;
  bool reported = false;  // set while a run of unusable tokens is skipped
  for (;;) {
    // The chain works because each of these readers returns null when its own keyword is not next,
    // leaving the token to the following one. A reader that has taken its keyword must return a
    // node, or the rest of its entry would be offered to the others.
    if (ClassSpecifier* entry = parseClassSpecifier()) {
      node->addClassSpecifiers(entry);
    } else if (InterfaceSpecifier* entry = parseInterfaceSpecifier()) {
      node->addInterfaceSpecifiers(entry);
    } else if (FunctionSpecifier* entry = parseFunctionSpecifier()) {
      node->addFunctionSpecifiers(entry);
    } else if (ProgramSpecifier* entry = parseProgramSpecifier()) {
      node->addProgramSpecifiers(entry);
    } else if (PropertySpecifier* entry = parsePropertySpecifier()) {
      node->addPropertySpecifiers(entry);
    } else if (skipUnusableToken(reported, "identification division paragraph")) {
      // Goes round the reset below, so the mark lasts for the whole run.
      continue;
    } else {
      break;
    }
    // An entry that was read ends the run, and the next unusable token is reported afresh.
    reported = false;
  }
  setCoordinates(node, start);
  return node;
}

namespace {

// Enters a specifier under the name of its external name, when it has one.
void enterUnderName(CobolParser& parser, ExternalName* name, TreeNode* specifier) {
  // A specifier without a usable name stays in the tree but cannot be found through the symbols.
  if (name != nullptr && name->getName() != nullptr) parser.addSymbol(name->getName(), specifier);
}

// The body shared by CLASS and INTERFACE entries: the name, then
// EXPANDS target [USING parameter], the target read by readTarget.
template <class Specifier, class Target>
void classLikeSpecifier(CobolParser& parser, Specifier* node, const char* nameWanted,
                        Target* (CobolParser::*readTarget)()) {
  // A missing name is reported, but EXPANDS is still looked for after it.
  if (ExternalName* name = parser.parseExternalName()) {
    node->setName(name);
  } else {
    parser.expected(nameWanted);
  }
  if (parser.optionalReserved("EXPANDS") != nullptr) {
    // The reader is passed in as a member pointer, so CLASS expands a class identifier and
    // INTERFACE an interface identifier through the same code.
    if (Target* expands = (parser.*readTarget)()) {
      node->setExpands(expands);
    } else {
      parser.expected("class identifier");
    }
    // USING belongs to EXPANDS and is not looked for without it.
    if (parser.optionalReserved("USING") != nullptr) {
      if (ParameterIdentifier* parameter = parser.parseParameterIdentifier()) {
        node->setParameter(parameter);
      } else {
        parser.expected("parameter identifier");
      }
    }
  }
  // Entered last, so the specifier's own name is not yet among the symbols while its target and
  // parameter are read.
  enterUnderName(parser, node->name, node);
}

}  // namespace

ClassSpecifier* CobolParser::parseClassSpecifier() {
  const ParserState start = getParserState();
  if (optionalReserved("CLASS") == nullptr) return nullptr;
  auto* node = new ClassSpecifier;
  classLikeSpecifier(*this, node, "class name", &CobolParser::parseClassIdentifier);
  setCoordinates(node, start);
  return node;
}

InterfaceSpecifier* CobolParser::parseInterfaceSpecifier() {
  const ParserState start = getParserState();
  if (optionalReserved("INTERFACE") == nullptr) return nullptr;
  auto* node = new InterfaceSpecifier;
  classLikeSpecifier(*this, node, "interface name", &CobolParser::parseInterfaceIdentifier);
  setCoordinates(node, start);
  return node;
}

// The intrinsic form is tried first, because only the word INTRINSIC after the names tells the two
// apart; it puts the names back when it does not apply.
FunctionSpecifier* CobolParser::parseFunctionSpecifier() {
  if (optionalReserved("FUNCTION") == nullptr) return nullptr;
  if (IntrinsicFunctionSpecifier* intrinsic = parseIntrinsicFunctionSpecifier()) return intrinsic;
  if (ExternalFunctionSpecifier* external = parseExternalFunctionSpecifier()) return external;
  expected("function specifier");
  // FUNCTION has been consumed by now, so an empty specifier is returned instead of null, which
  // would make parseRepository try the other kinds on what follows.
  return new FunctionSpecifier;
}

IntrinsicFunctionSpecifier* CobolParser::parseIntrinsicFunctionSpecifier() {
  const ParserState start = getParserState();
  // ALL without INTRINSIC is reported, and reading goes on with the names after ALL.
  if (optionalReserved("ALL") != nullptr && requiredReserved("INTRINSIC") != nullptr) {
    auto* node = new IntrinsicFunctionSpecifier;
    setCoordinates(node, start);
    return node;
  }
  // Taken after a possible ALL, so going back to it does not bring that word up again.
  const ParserState namesStart = getParserState();
  auto* node = new IntrinsicFunctionSpecifier;
  while (FunctionName* name = parseFunctionName()) node->addNames(name);
  if (optionalReserved("INTRINSIC") != nullptr) {
    setCoordinates(node, namesStart);
    return node;
  }
  // An external function entry has one name, so two or more can only be an intrinsic list that
  // lacks its last word. The list is kept after the error.
  if (node->names.size() >= 2) {
    expected("INTRINSIC");
    setCoordinates(node, namesStart);
    return node;
  }
  // No list, or one name that is an external function's.
  TreeNode::deleteTree(node);
  // Puts a single name back for parseExternalFunctionSpecifier to read as an external name.
  setParserState(namesStart);
  return nullptr;
}

// Takes exactly one name. Null gives no error here; parseFunctionSpecifier reports it.
ExternalFunctionSpecifier* CobolParser::parseExternalFunctionSpecifier() {
  const ParserState start = getParserState();
  ExternalName* name = parseExternalName();
  if (name == nullptr) return nullptr;
  auto* node = new ExternalFunctionSpecifier;
  node->setName(name);
  enterUnderName(*this, name, node);
  setCoordinates(node, start);
  return node;
}

ProgramSpecifier* CobolParser::parseProgramSpecifier() {
  const ParserState start = getParserState();
  if (optionalReserved("PROGRAM") == nullptr) return nullptr;
  auto* node = new ProgramSpecifier;
  if (ExternalName* name = parseExternalName()) {
    node->setName(name);
  } else {
    expected("program name");
  }
  enterUnderName(*this, node->name, node);
  setCoordinates(node, start);
  return node;
}

// Unlike the other named specifiers, a property is not entered among the symbols.
PropertySpecifier* CobolParser::parsePropertySpecifier() {
  const ParserState start = getParserState();
  if (optionalReserved("PROPERTY") == nullptr) return nullptr;
  auto* node = new PropertySpecifier;
  if (ExternalName* name = parseExternalName()) {
    node->setName(name);
  } else {
    expected("property name");
  }
  setCoordinates(node, start);
  return node;
}
