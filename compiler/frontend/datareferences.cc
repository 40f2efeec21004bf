// References to data: the qualified name lookup, data identifiers with
// their subscripts and reference modification, condition names, table
// and key references, receiving operands, TALLY and RETURN-CODE,
// function calls and the operand forms built from them.
//
// A name is looked up innermost lexical level first and, within a level,
// newest entry first; the first match fixes the level, so a program's
// own item hides a GLOBAL item of a program around it. SORT-RETURN
// that finds no item is the program's special register (sortreturn.cc).

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operands.h"

using namespace operands;

namespace {

bool sameName(const char* declared, const Text& written) {
  return declared != nullptr && std::strcmp(declared, written.getData()) == 0;
}

// One qualifier found among the ancestors, climbing from at: a data
// description by its name, a file description by its SELECT's name.
// Other data and file descriptions are passed over; anything else ends
// the climb. The ancestor that matched, or null.
const Cobol::CobolNode* qualifyingAncestor(const Cobol::CobolNode* at, const Text& qualifier) {
  for (const SyntaxNode* up = at->getParent(); up != nullptr; up = up->getParent()) {
    const auto* ancestor = static_cast<const Cobol::CobolNode*>(up);
    if (ancestor->isKindOf(Cobol::DataDescription::classNumber)) {
      if (sameName(static_cast<const Cobol::DataDescription*>(ancestor)->name, qualifier)) {
        return ancestor;
      }
    } else if (ancestor->isKindOf(Cobol::FileDescription::classNumber)) {
      const Cobol::SelectIdentifier* select =
          static_cast<const Cobol::FileDescription*>(ancestor)->select;
      if (select != nullptr && sameName(select->name, qualifier)) return ancestor;
    } else {
      return nullptr;
    }
  }
  return nullptr;
}

// True when every qualifier (names[1] on) is found climbing from the
// declaration, each above the one before.
bool qualifiersMatch(const Cobol::CobolNode* declaration, const TextList& names) {
  const Cobol::CobolNode* at = declaration;
  for (int i = 1; i < names.size() && at != nullptr; ++i) at = qualifyingAncestor(at, names[i]);
  return at != nullptr;
}

// A reference node of class Reference whose ref is the declaration.
template <class Reference, class Declaration>
Cobol::DataReference* referenceTo(Cobol::CobolNode* declaration) {
  Reference* reference = new Reference;
  reference->ref = static_cast<Declaration*>(declaration);
  return reference;
}

// The reference node for a declaration found by the lookup; null for a
// kind of declaration that is no data operand (a file, a paragraph, a
// mnemonic name, ...).
Cobol::DataReference* referenceByClass(Cobol::CobolNode* declaration) {
  switch (declaration->getClassNumber()) {
    case Cobol::SwitchStatus::classNumber:
      return referenceTo<Cobol::SwitchStatusIdentifier, Cobol::SwitchStatus>(declaration);
    case Cobol::ConditionName::classNumber:
      return referenceTo<Cobol::ConditionNameIdentifier, Cobol::ConditionName>(declaration);
    case Cobol::Index::classNumber:
      return referenceTo<Cobol::IndexIdentifier, Cobol::Index>(declaration);
    case Cobol::DataRecord::classNumber:
      if (static_cast<Cobol::DataRecord*>(declaration)->isTypedef) {
        return referenceTo<Cobol::TypeIdentifier, Cobol::DataRecord>(declaration);
      }
      return referenceTo<Cobol::DataIdentifier, Cobol::CobolNode>(declaration);
    case Cobol::RenamesRecord::classNumber:
    case Cobol::ReportGroup::classNumber:
    case Cobol::CommunicationEntry::classNumber:
      return referenceTo<Cobol::DataIdentifier, Cobol::CobolNode>(declaration);
    case Cobol::ScreenDescription::classNumber:
      return referenceTo<Cobol::ScreenIdentifier, Cobol::ScreenDescription>(declaration);
    default:
      return nullptr;
  }
}

// The OCCURS clause of a table item, null for anything else.
const Cobol::Occurs* occursOf(const Cobol::CobolNode* item) {
  if (!item->isKindOf(Cobol::DataLevel::classNumber)) return nullptr;
  return static_cast<const Cobol::DataLevel*>(item)->occurs;
}

bool isProperAncestor(const Cobol::CobolNode* ancestor, const Cobol::CobolNode* node) {
  for (const SyntaxNode* up = node->getParent(); up != nullptr; up = up->getParent()) {
    if (up == ancestor) return true;
  }
  return false;
}

// A data reference that names a data item, with nothing after it read.
// Anything else is given back as no reference.
Cobol::DataIdentifier* plainDataReference(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  Cobol::DataReference* reference = parser.parseDataReference();
  if (reference == nullptr) return nullptr;
  if (!hasClass(reference, Cobol::DataIdentifier::classNumber)) {
    return giveBack(parser, start, reference);
  }
  return static_cast<Cobol::DataIdentifier*>(reference);
}

// One subscript: ALL, or a subscript expression; null when neither.
Cobol::Subscript* subscript(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  if (parser.optionalReserved("ALL") != nullptr) {
    return stamped(parser, new Cobol::AllSubscript, start);
  }
  Cobol::Expression* expression = parser.subscriptExpression();
  if (expression == nullptr) return nullptr;
  // Under DECIMAL-POINT IS COMMA, A (I,2) reads as A (I ,2): the second
  // subscript is the fraction 0,2, which no table has.
  if (hasClass(expression, Cobol::NumericLiteral::classNumber) &&
      std::strchr(static_cast<Cobol::NumericLiteral*>(expression)->name, '.') != nullptr) {
    const ParserState after = parser.getParserState();
    parser.setParserState(start);  // the report points at the literal
    parser.printError("A subscript must be an integer");
    parser.setParserState(after);
  }
  Cobol::ExpressionSubscript* subscript = new Cobol::ExpressionSubscript;
  subscript->setExpr(expression);
  return stamped(parser, subscript, start);
}

const char* const debugRegisters[] = {
    "DEBUG-LINE",  "DEBUG-NAME",  "DEBUG-ITEM",     "DEBUG-SUB-1",
    "DEBUG-SUB-2", "DEBUG-SUB-3", "DEBUG-CONTENTS",
};

}  // namespace

// ---------------------------------------------------------------------
// Name lookup

Cobol::DataReference* CobolParser::lookupDataReference(const TextList& names, const ParserState& at) {
  const Text& name = names[0];
  // Alternatives read a reference again at the same place after
  // backtracking; the same lookup would only repeat its messages.
  const bool reportedHere = lookupReportedAt == tokenNumber && lookupReportedName == name;
  auto report = [&](const char* message) {
    if (!reportedHere) printErrorAt(at, message, name);
    lookupReportedAt = tokenNumber;
    lookupReportedName = name;
  };
  const int currentLevel = getLexLevelNumber();
  int floorLevel = 0;
  Cobol::CobolNode* candidate = nullptr;
  for (Symbol* entry = findSymbol(name); entry != nullptr; entry = findSymbol(name, entry)) {
    const int level = entry->getLexLevelNumber();
    if (level < floorLevel) break;
    Cobol::CobolNode* node = declarationOf(*this, entry);
    // A file's SELECT entry carries the name of its file description.
    if (node == nullptr || hasClass(node, Cobol::Select::classNumber)) continue;
    if (level < currentLevel && !seenInContainedPrograms(node)) continue;
    if (!qualifiersMatch(node, names)) continue;
    if (candidate != nullptr) {
      // Once for each item that a reference finds among others: the
      // later references to it would only repeat the message.
      if (ambiguousReported.insert(candidate).second) report("Item '%s' is not uniquely defined");
    } else {
      candidate = node;
      floorLevel = level;
    }
  }
  // SORT-RETURN that names no item is the program's special register.
  if (candidate == nullptr && namesSortReturn(names)) candidate = sortReturnRegister();
  if (candidate == nullptr) {
    // A paragraph header after a sentence whose period is missing is no
    // operand: it is given back, for the sentence to end before it.
    const ParserState after = getParserState();
    setParserState(at);
    const bool header = names.size() == 1 && headerAfterMissingPeriod();
    setParserState(after);
    if (header) return nullptr;
  }
  // So is TALLY, shared with the programs the outermost one contains.
  if (candidate == nullptr && namesTally(names)) candidate = tallyRegister();
  // So is the next statement's misspelt verb after a list of operands,
  // for that statement to be read as one.
  if (candidate == nullptr && misspeltVerbAfterOperand(names, at)) return nullptr;
  if (candidate == nullptr) {
    // A condition name whose entry was refused is read as one.
    if (refusedAs(name.getData(), Cobol::ConditionName::classNumber)) {
      Cobol::ConditionNameIdentifier* condition = new Cobol::ConditionNameIdentifier;
      condition->setName(name.getData());
      return condition;
    }
    if (refusedNames.count(name.getData()) == 0) report("Item '%s' is not defined");
    Cobol::DataIdentifier* undefined = new Cobol::DataIdentifier;
    undefined->setName(name.getData());
    return undefined;
  }
  Cobol::DataReference* reference = referenceByClass(candidate);
  if (reference != nullptr) reference->setName(name.getData());
  return reference;
}

namespace {

// Whether a literal comes next. Consumes nothing.
bool literalFollows(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  const bool literal = parser.alphanumericLiteral() != nullptr || parser.numericLiteral() != nullptr ||
                       parser.nationalLiteral() != nullptr || parser.hexadecimalLiteral() != nullptr;
  parser.setParserState(start);
  return literal;
}

// Whether every operand after the first that the statement reads is a
// receiving item, which a literal never follows.
bool receivesOnly(const char* statement) {
  return std::strcmp(statement, "MOVE") == 0 || std::strcmp(statement, "INITIALIZE") == 0;
}

}  // namespace

bool CobolParser::misspeltVerbAfterOperand(const TextList& names, const ParserState& at) {
  if (names.size() != 1 || openStatements.empty()) return false;
  if (!resemblesAVerb(names[0].getData()) && !(receivesOnly(openStatements.back()) && literalFollows(*this))) {
    return false;
  }
  const ParserState after = getParserState();
  setParserState(at);
  const TokenPipeElement* previous = tokenNumber > 1 ? heldToken(tokenNumber - 1) : nullptr;
  setParserState(after);
  if (previous == nullptr) return false;
  switch (previous->kind) {
    case DataName:
    case AlphanumericLiteral:
    case BooleanLiteral:
    case HexadecimalLiteral:
    case IntegerLiteral:
    case NationalLiteral:
    case NumericLiteral:
    case OctalLiteral:
    case UnsignedIntegerLiteral:
    case XbooleanLiteral:
      return true;
    case Op:
      return std::strcmp(previous->text, ")") == 0;
    case ReservedWord:
      return std::strcmp(previous->text, "ROUNDED") == 0;
    default:
      return false;
  }
}

Cobol::DataReference* CobolParser::parseDataReference() {
  const ParserState start = getParserState();
  const char* word = nameWord();
  if (word == nullptr) return nullptr;
  TextList names;
  names.add(word);
  while (qualifierFollows(*this)) {
    const char* qualifier = nameWord();
    if (qualifier == nullptr) {
      expected("qualifying name");
      return giveBack(*this, start);
    }
    names.add(qualifier);
  }
  Cobol::DataReference* reference = lookupDataReference(names, start);
  if (reference == nullptr) return giveBack(*this, start);
  return stamped(*this, reference, start);
}

// ---------------------------------------------------------------------
// Data identifiers, subscripts and reference modification

Cobol::DataIdentifier* CobolParser::parseDataIdentifier() {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* identifier = plainDataReference(*this);
  if (identifier == nullptr) return nullptr;
  // An undefined name has no declaration and so no table levels: it
  // never takes subscripts.
  const int required = identifier->ref != nullptr ? occursLevels(identifier->ref) : 0;
  if (required > 0) {
    Cobol::Subscripts* subscripts = identifier->setSubscripts(parseSubscripts());
    const int count = subscripts != nullptr ? subscripts->getSubscriptsCount() : 0;
    if (count != required && subscriptsReported.insert(static_cast<std::uint32_t>(start.position)).second) {
      if (subscripts == nullptr) {
        printErrorAt(start, "Missing subscript");
      } else if (count < required) {
        printErrorAt(start, "Not enough sibscripts");
      } else {
        printErrorAt(start, "Too many sub-scripts");
      }
    }
  }
  identifier->setSubstring(parseSubString());
  return stamped(*this, identifier, start);
}

Cobol::DataIdentifier* CobolParser::parseCorrespondingOperand() {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* identifier = parseDataIdentifier();
  // An undefined name has had its message already.
  if (identifier == nullptr || identifier->ref == nullptr) return identifier;
  const bool group = identifier->ref->isKindOf(Cobol::DataLevel::classNumber) &&
                     static_cast<Cobol::DataLevel*>(identifier->ref)->getSubRecordsCount() > 0;
  if (!group || identifier->getSubstring() != nullptr) {
    printErrorAt(start, "'%s' is not a group item", identifier->getName());
  }
  return identifier;
}

Cobol::ConditionNameIdentifier* CobolParser::parseConditionNameIdentifier() {
  const ParserState start = getParserState();
  Cobol::DataReference* reference = parseDataReference();
  if (reference == nullptr) return nullptr;
  if (!hasClass(reference, Cobol::ConditionNameIdentifier::classNumber)) {
    return giveBack(*this, start, reference);
  }
  auto* condition = static_cast<Cobol::ConditionNameIdentifier*>(reference);
  condition->setSubscripts(parseSubscripts());
  return stamped(*this, condition, start);
}

Cobol::Subscripts* CobolParser::parseSubscripts() {
  const ParserState start = getParserState();
  if (optionalOp("(") == nullptr) return nullptr;
  Cobol::Subscripts* subscripts = new Cobol::Subscripts;
  Cobol::Subscript* first = subscript(*this);
  if (first == nullptr) return giveBack(*this, start, subscripts);
  subscripts->addSubscripts(first);
  // A colon after the first expression makes the parenthesis a
  // reference modification.
  if (!hasClass(first, Cobol::AllSubscript::classNumber) && optionalOp(":") != nullptr) {
    return giveBack(*this, start, subscripts);
  }
  while (Cobol::Subscript* next = subscript(*this)) subscripts->addSubscripts(next);
  if (requiredOp(")") == nullptr) return subscripts;
  return stamped(*this, subscripts, start);
}

namespace {

// The rest of a reference modification whose leftmost position and colon
// were read from start on: the optional length and the parenthesis.
Cobol::SubString* substringFrom(CobolParser& parser, Cobol::Expression* from, const ParserState& start) {
  Cobol::SubString* substring = new Cobol::SubString;
  substring->setStart(from);
  substring->setLength(parser.arithmeticExpression());
  if (parser.requiredOp(")") == nullptr) return substring;
  return stamped(parser, substring, start);
}

}  // namespace

Cobol::SubString* CobolParser::parseSubString() {
  const ParserState start = getParserState();
  if (optionalOp("(") == nullptr) return nullptr;
  Cobol::Expression* from = arithmeticExpression();
  if (from == nullptr) return giveBack(*this, start);
  if (optionalOp(":") == nullptr) return giveBack(*this, start, from);
  return substringFrom(*this, from, start);
}

// ---------------------------------------------------------------------
// Table and key references, receiving operands, registers

Cobol::DataIdentifier* CobolParser::tableIdentifier(bool mustBeIndexed) {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* identifier = plainDataReference(*this);
  if (identifier == nullptr) return nullptr;
  // An undefined name was reported as such; there is nothing to examine.
  if (identifier->ref != nullptr) {
    const Cobol::Occurs* occurs = occursOf(identifier->ref);
    if (occurs == nullptr) {
      printErrorAt(start, "Invalid table reference");
    } else if (mustBeIndexed && occurs->indexes.empty()) {
      printErrorAt(start, "This table must be indexed");
    }
  }
  return stamped(*this, identifier, start);
}

Cobol::DataIdentifier* CobolParser::keyIdentifier(const Cobol::CobolNode* record) {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* identifier = plainDataReference(*this);
  if (identifier == nullptr) return nullptr;
  // Without a record (the owner of the keys is not known) there is
  // nothing to test against.
  const Cobol::CobolNode* item = identifier->ref;
  if (record != nullptr && item != nullptr &&
      (!item->isKindOf(Cobol::DataLevel::classNumber) || !isProperAncestor(record, item))) {
    printErrorAt(start, "Invalid key reference");
  }
  return stamped(*this, identifier, start);
}

Cobol::Result* CobolParser::parseResult() {
  const ParserState start = getParserState();
  Cobol::DataReference* receiving = idOrSpecialRegister();
  if (receiving == nullptr) return nullptr;
  Cobol::Result* result = new Cobol::Result;
  result->setId(receiving);
  if (optionalReserved("ROUNDED") != nullptr) result->rounded = 1;
  return stamped(*this, result, start);
}

Cobol::DataReference* CobolParser::idOrSpecialRegister() {
  if (optionalReserved("TALLY") != nullptr) return new Cobol::TallyIdentifier;
  if (optionalReserved("RETURN-CODE") != nullptr) return new Cobol::ReturnCodeIdentifier;
  return parseDataIdentifier();
}

// ---------------------------------------------------------------------
// Function calls

Cobol::FunctionCall* CobolParser::parseFunctionCall() {
  const ParserState start = getParserState();
  if (optionalReserved("LENGTH") != nullptr) {
    // LENGTH declared as a data item's name names that item, unless OF
    // makes it the register.
    if (optionalReserved("OF") == nullptr && takenAsName("LENGTH")) return giveBack(*this, start);
    Cobol::FunctionCall* length = new Cobol::FunctionCall;
    length->setName("LENGTH");
    if (length->addParameters(parseDataIdentifier()) == nullptr) expected("identifier");
    return length;
  }
  const char* name = nullptr;
  if (optionalReserved("FUNCTION") != nullptr) {
    name = functionName();
    // So does FUNCTION without a function's name after it.
    if (name == nullptr && takenAsName("FUNCTION")) return giveBack(*this, start);
    if (name == nullptr) {
      expected("function name");
      return new Cobol::FunctionCall;
    }
  } else {
    for (const char* word : debugRegisters) {
      name = optionalId(word);
      if (name == nullptr) continue;
      // Printed whatever -W says.
      printWarningAt(start, "%s is obsolete and not implemented", name);
      break;
    }
    if (name == nullptr) return nullptr;
  }
  Cobol::FunctionCall* call = new Cobol::FunctionCall;
  call->setName(name);
  const ParserState parenthesis = getParserState();
  if (optionalOp("(") != nullptr) {
    Cobol::Expression* first = arithmeticExpression();
    if (first != nullptr && optionalOp(":") != nullptr) {
      // The value of a function without arguments, reference modified:
      // CURRENT-DATE (1:8).
      call->setSubstring(substringFrom(*this, first, parenthesis));
      return stamped(*this, call, start);
    }
    if (first != nullptr) call->addParameters(first);
    while (Cobol::Expression* argument = arithmeticExpression()) call->addParameters(argument);
    // TRIM (argument LEADING) and TRIM (argument TRAILING) trim one side.
    if (std::strcmp(name, "TRIM") == 0) {
      if (optionalReserved("LEADING") != nullptr) {
        call->trimSide = 1;
      } else if (optionalReserved("TRAILING") != nullptr) {
        call->trimSide = 2;
      }
    }
    requiredOp(")");
    call->setSubstring(parseSubString());
  }
  return stamped(*this, call, start);
}

// ---------------------------------------------------------------------
// Operand forms

Cobol::IdOrLiteral* CobolParser::parseIdOrLiteral() {
  if (Cobol::IdOrLiteral* operand = parseFunctionCall()) return operand;
  if (Cobol::IdOrLiteral* operand = idOrSpecialRegister()) return operand;
  if (Cobol::IdOrLiteral* operand = parseLinageCounter()) return operand;
  if (Cobol::IdOrLiteral* operand = parseReportCounter()) return operand;
  return parseLiteral();
}

Cobol::IdOrLiteral* CobolParser::sendingIdentifier() {
  if (Cobol::IdOrLiteral* operand = parseFunctionCall()) return operand;
  return parseDataIdentifier();
}

Cobol::IdOrLiteral* CobolParser::idOrLiteralNotAll() {
  if (Cobol::IdOrLiteral* operand = parseFunctionCall()) return operand;
  if (Cobol::IdOrLiteral* operand = idOrSpecialRegister()) return operand;
  if (Cobol::IdOrLiteral* operand = parseLinageCounter()) return operand;
  if (Cobol::IdOrLiteral* operand = parseReportCounter()) return operand;
  if (Cobol::IdOrLiteral* operand = parseAlphanumericLiteral()) return operand;
  if (Cobol::IdOrLiteral* operand = parseHexadecimalLiteral()) return operand;
  if (Cobol::IdOrLiteral* operand = parseNumericLiteral()) return operand;
  if (Cobol::IdOrLiteral* operand = parseOctalLiteral()) return operand;
  if (Cobol::IdOrLiteral* operand = parseBooleanLiteral()) return operand;
  return parseFigurativeConstant();
}

Cobol::DataReference* CobolParser::forwardId() {
  if (Cobol::DataReference* operand = parseForwardDataIdentifier()) return operand;
  if (Cobol::DataReference* operand = parseLinageCounter()) return operand;
  return parseReportCounter();
}

Cobol::IdOrLiteral* CobolParser::forwardIdOrLiteral() {
  if (Cobol::IdOrLiteral* operand = forwardId()) return operand;
  return parseLiteral();
}
