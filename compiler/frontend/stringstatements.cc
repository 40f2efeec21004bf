// INSPECT, the HP-3000 EXAMINE, STRING and UNSTRING: the statements that
// count, replace, join and split the characters of data items. Every
// statement routine returns its node once called; after a report it goes
// on with the next phrase, so the node holds what could be read.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datacategory.h"
#include "generic.h"
#include "operands.h"
#include "picture.h"

using namespace operands;

namespace {

// The entry of a whole data item that an operand names, or null.
const Cobol::DataLevel* wholeItem(const Cobol::CobolNode* operand) {
  if (wholeItemInfo(operand) == nullptr) return nullptr;
  return static_cast<const Cobol::DataLevel*>(static_cast<const Cobol::DataIdentifier*>(operand)->ref);
}

// What makes a receiving item of UNSTRING unfit, or null: the part
// moved to it is taken as characters, which neither editing nor the
// scaling positions P can hold.
const char* unstringReceiverFault(const Cobol::CobolNode* operand) {
  const Cobol::DataInfo* info = wholeItemInfo(operand);
  if (info == nullptr) return nullptr;
  if (info->category == categoryNumericEdited) return "UNSTRING cannot move into the numeric-edited item %s";
  if (info->category == categoryNumeric && (info->pictureMask & picMaskP) != 0) {
    return "UNSTRING cannot move into %s, whose picture has scaling positions (P)";
  }
  return nullptr;
}

// The AFTER and BEFORE [INITIAL] delimiters of one INSPECT phrase. A
// later delimiter of the same kind replaces the earlier one. The phrase
// remembers which of the two kept delimiters was written first: the
// second is searched only within the bounds the first leaves.
template <class Phrase>
void inspectDelimiters(CobolParser& parser, Phrase* phrase) {
  for (;;) {
    const bool after = parser.optionalReserved("AFTER") != nullptr;
    if (!after && parser.optionalReserved("BEFORE") == nullptr) return;
    parser.optionalId("INITIAL");
    Cobol::IdOrLiteral* delimiter = parser.idOrLiteralNotAll();
    if (delimiter == nullptr) {
      parser.expected("identifier or literal");
      continue;
    }
    if (after) {
      TreeNode::deleteTree(phrase->getAfter());
      phrase->after = nullptr;
      phrase->setAfter(delimiter);
      phrase->setBeforeWrittenFirst(phrase->getBefore() != nullptr ? 1 : 0);
    } else {
      TreeNode::deleteTree(phrase->getBefore());
      phrase->before = nullptr;
      phrase->setBefore(delimiter);
      phrase->setBeforeWrittenFirst(0);
    }
  }
}

// The first of the words that is next, consumed; null when none is.
template <std::size_t n>
const char* firstReserved(CobolParser& parser, const char* const (&words)[n]) {
  for (const char* word : words) {
    if (const char* found = parser.optionalReserved(word)) return found;
  }
  return nullptr;
}

// One item counted by TALLYING ... ALL or LEADING: an identifier, unless
// FOR follows it (then it is the count item of the next group and is
// given back), or else a literal; null when neither comes.
Cobol::IdOrLiteral* tallyingItem(CobolParser& parser) {
  const ParserState start = parser.getParserState();
  if (Cobol::DataIdentifier* identifier = parser.parseDataIdentifier()) {
    if (parser.optionalReserved("FOR") != nullptr) return giveBack(parser, start, identifier);
    return identifier;
  }
  return parser.idOrLiteralNotAll();
}

// The FOR operands of one TALLYING group, added to its parts.
void tallyingParts(CobolParser& parser, Cobol::InspectTallying* group) {
  static const char* const kinds[] = {"ALL", "LEADING"};
  for (;;) {
    const ParserState start = parser.getParserState();
    if (parser.optionalReserved("CHARACTERS") != nullptr) {
      auto* part = new Cobol::InspectTallyingForCharacters;
      inspectDelimiters(parser, part);
      group->addParts(stamped(parser, part, start));
      continue;
    }
    const char* kind = firstReserved(parser, kinds);
    if (kind == nullptr) return;
    for (;;) {
      const ParserState itemStart = parser.getParserState();
      Cobol::IdOrLiteral* item = tallyingItem(parser);
      if (item == nullptr) break;
      auto* part = new Cobol::InspectTallyingForData;
      part->setKind(kind);
      part->setWhat(item);
      inspectDelimiters(parser, part);
      group->addParts(stamped(parser, part, itemStart));
    }
  }
}

// TALLYING: its groups, each a count item, FOR and the operands.
void inspectTallying(CobolParser& parser, Cobol::InspectStatement* statement) {
  for (;;) {
    const ParserState start = parser.getParserState();
    Cobol::DataReference* count = parser.idOrSpecialRegister();
    if (count == nullptr) break;
    auto* group = statement->addTallying(new Cobol::InspectTallying);
    group->setId(count);
    if (parser.requiredReserved("FOR") == nullptr) break;
    tallyingParts(parser, group);
    if (group->parts.empty()) parser.expected("CHARACTERS, ALL or LEADING");
    parser.setCoordinates(group, start);
  }
  if (statement->tallying.empty()) parser.expected("tallying option");
}

// REPLACING: its phrases. A missing BY after CHARACTERS ends the
// statement.
void inspectReplacing(CobolParser& parser, Cobol::InspectStatement* statement) {
  static const char* const kinds[] = {"ALL", "LEADING", "FIRST"};
  for (;;) {
    if (parser.optionalReserved("CHARACTERS") != nullptr) {
      if (parser.requiredReserved("BY") == nullptr) return;
      statement->addReplacing(parser.parseInspectReplacingCharacters());
      continue;
    }
    const char* kind = firstReserved(parser, kinds);
    if (kind == nullptr) break;
    Cobol::InspectReplacingItem* item = parser.parseInspectReplacingItem();
    if (item == nullptr) {
      parser.expected("replacement option");
      break;
    }
    for (; item != nullptr; item = parser.parseInspectReplacingItem()) {
      item->setKind(kind);
      statement->addReplacing(item);
    }
  }
  if (statement->replacing.empty()) parser.expected("replacing option");
}

}  // namespace

// ---------------------------------------------------------------------
// INSPECT

Cobol::InspectStatement* CobolParser::parseInspectStatement() {
  auto* statement = new Cobol::InspectStatement;
  if (statement->setId(sendingIdentifier()) == nullptr) {
    expected("identifier");
    // A literal where the item should be: the phrases after it are read.
    const ParserState at = getParserState();
    Text skipped;
    if (getToken(skipped) == 0 || !reservedFollows({"TALLYING", "REPLACING", "CONVERTING"})) setParserState(at);
  }
  // A function's value can be counted in, never changed.
  const bool function = statement->getId() != nullptr &&
                        statement->getId()->isKindOf(Cobol::FunctionCall::classNumber);
  auto refuseFunction = [&](const char* phrase) {
    if (function) {
      printError("INSPECT %s changes the inspected item: it must be a data item, not a function", phrase);
    }
  };
  // The word is consumed whatever it is.
  const char* word = reservedWord();
  if (word == nullptr) {
    expected("TALLYING, REPLACING or CONVERTING");
    return statement;
  }
  if (std::strcmp(word, "TALLYING") == 0) {
    inspectTallying(*this, statement);
    const ParserState afterTallying = getParserState();
    if (optionalReserved("REPLACING") == nullptr) {
      setParserState(afterTallying);
      return statement;
    }
    refuseFunction("REPLACING");
    inspectReplacing(*this, statement);
  } else if (std::strcmp(word, "REPLACING") == 0) {
    refuseFunction("REPLACING");
    inspectReplacing(*this, statement);
  } else if (std::strcmp(word, "CONVERTING") == 0) {
    refuseFunction("CONVERTING");
    if (statement->setConverting(parseInspectConverting()) == nullptr) {
      expected("converting option");
    }
  } else {
    expected("TALLYING, REPLACING or CONVERTING");
  }
  return statement;
}

Cobol::InspectReplacingCharacters* CobolParser::parseInspectReplacingCharacters() {
  const ParserState start = getParserState();
  auto* phrase = new Cobol::InspectReplacingCharacters;
  if (phrase->setReplacementItem(idOrLiteralNotAll()) == nullptr) expected("replacement item");
  inspectDelimiters(*this, phrase);
  return stamped(*this, phrase, start);
}

Cobol::InspectReplacingItem* CobolParser::parseInspectReplacingItem() {
  const ParserState start = getParserState();
  Cobol::IdOrLiteral* replaced = idOrLiteralNotAll();
  if (replaced == nullptr) return nullptr;
  auto* phrase = new Cobol::InspectReplacingItem;
  phrase->setReplacedItem(replaced);
  if (requiredReserved("BY") == nullptr) return stamped(*this, phrase, start);
  if (phrase->setReplacementItem(idOrLiteralNotAll()) == nullptr) expected("replacement item");
  inspectDelimiters(*this, phrase);
  return stamped(*this, phrase, start);
}

Cobol::InspectConverting* CobolParser::parseInspectConverting() {
  const ParserState start = getParserState();
  auto* phrase = new Cobol::InspectConverting;
  if (phrase->setFrom(idOrLiteralNotAll()) == nullptr) expected("identifier or literal");
  if (requiredReserved("TO") == nullptr) return stamped(*this, phrase, start);
  if (phrase->setTo(idOrLiteralNotAll()) == nullptr) expected("identifier or literal");
  inspectDelimiters(*this, phrase);
  return stamped(*this, phrase, start);
}

// ---------------------------------------------------------------------
// EXAMINE

Cobol::ExamineStatement* CobolParser::parseExamineStatement() {
  auto* statement = new Cobol::ExamineStatement;
  if (statement->setId(parseDataIdentifier()) == nullptr) expected("identifier");
  const char* word = reservedWord();
  const bool tallying = word != nullptr && std::strcmp(word, "TALLYING") == 0;
  if (!tallying && (word == nullptr || std::strcmp(word, "REPLACING") != 0)) {
    expected("TALLYING or REPLACING");
    return statement;
  }
  statement->setTallying(tallying ? 1 : 0);

  // UNTIL FIRST, ALL, LEADING and, when replacing, FIRST alone. A missing
  // FIRST after UNTIL is reported and the other kinds are tried.
  unsigned char kind = 0;
  if (optionalReserved("UNTIL") != nullptr && requiredReserved("FIRST") != nullptr) {
    kind = 2;
  } else if (optionalReserved("ALL") != nullptr) {
    kind = 3;
  } else if (optionalReserved("LEADING") != nullptr) {
    kind = 4;
  } else if (!tallying && optionalReserved("FIRST") != nullptr) {
    kind = 1;
  } else {
    expected(tallying ? "ALL, LEADING or UNTIL FIRST" : "ALL, LEADING, FIRST or UNTIL FIRST");
    return statement;
  }
  statement->setKind(kind);
  if (statement->setLiteral1(parseLiteral()) == nullptr) {
    expected("literal");
    return statement;
  }
  if (tallying && optionalReserved("REPLACING") == nullptr) return statement;
  if (requiredReserved("BY") == nullptr) return statement;
  if (statement->setLiteral2(parseLiteral()) == nullptr) expected("literal");
  return statement;
}

// ---------------------------------------------------------------------
// STRING

Cobol::StringStatement* CobolParser::parseStringStatement() {
  ReservedRecovery terminator(this, "END-STRING");
  auto* statement = new Cobol::StringStatement;
  while (Cobol::StringStatementSrc* group = parseStringStatementSrc()) statement->addSrc(group);
  if (statement->src.empty()) expected("literal or identifier");
  if (requiredReserved("INTO") == nullptr) return statement;
  const ParserState intoStart = getParserState();
  if (Cobol::DataIdentifier* into = statement->setInto(parseDataIdentifier())) {
    // STRING leaves the characters after the last one it moves as they
    // were: it never aligns them to the right.
    const Cobol::DataLevel* item = wholeItem(into);
    if (item != nullptr && item->getJustified()) {
      printErrorAt(intoStart, "STRING cannot move into the justified item %s", into->getName());
    }
  } else {
    expected("identifier");
  }
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("POINTER") != nullptr) {
    if (statement->setPointer(idOrSpecialRegister()) == nullptr) expected("identifier");
  } else if (with) {
    expected("POINTER");
  }
  statement->setOnOverflow(parseOnOverflow());
  optionalEndWord("END-STRING");
  return statement;
}

Cobol::StringStatementSrc* CobolParser::parseStringStatementSrc() {
  const ParserState start = getParserState();
  Cobol::IdOrLiteral* first = parseIdOrLiteral();
  if (first == nullptr) return nullptr;
  auto* group = new Cobol::StringStatementSrc;
  for (Cobol::IdOrLiteral* operand = first; operand != nullptr; operand = parseIdOrLiteral()) {
    group->addSrc(operand);
  }
  if (optionalReserved("DELIMITED") != nullptr) {
    optionalReserved("BY");
    if (optionalReserved("SIZE") != nullptr) {
      group->setBySize(1);
    } else if (group->setDelimiter(parseIdOrLiteral()) == nullptr) {
      expected("identifier or literal");
    }
  }
  return stamped(*this, group, start);
}

// ---------------------------------------------------------------------
// UNSTRING

Cobol::UnstringStatement* CobolParser::parseUnstringStatement() {
  ReservedRecovery terminator(this, "END-UNSTRING");
  auto* statement = new Cobol::UnstringStatement;
  if (statement->setSrc(sendingIdentifier()) == nullptr) expected("data identifier");
  if (optionalReserved("DELIMITED") != nullptr) {
    optionalReserved("BY");
    do {
      statement->addDelimiters(parseUnstringStatementDelimiter());
    } while (optionalReserved("OR") != nullptr);
  }
  requiredReserved("INTO");
  while (Cobol::UnstringStatementInto* into = parseUnstringStatementInto()) {
    statement->addInto(into);
  }
  if (statement->into.empty()) expected("identifier");
  const bool with = optionalReserved("WITH") != nullptr;
  if (optionalReserved("POINTER") != nullptr) {
    if (statement->setPointer(parseDataIdentifier()) == nullptr) expected("identifier");
  } else if (with) {
    expected("POINTER");
  }
  if (optionalReserved("TALLYING") != nullptr) {
    optionalReserved("IN");
    if (statement->setTallying(parseDataIdentifier()) == nullptr) expected("identifier");
  }
  statement->setOnOverflow(parseOnOverflow());
  optionalEndWord("END-UNSTRING");
  return statement;
}

Cobol::UnstringStatementDelimiter* CobolParser::parseUnstringStatementDelimiter() {
  auto* delimiter = new Cobol::UnstringStatementDelimiter;
  if (optionalReserved("ALL") != nullptr) delimiter->setAll(1);
  if (delimiter->setDelimiter(parseIdOrLiteral()) == nullptr) expected("identifier or literal");
  return delimiter;
}

Cobol::UnstringStatementInto* CobolParser::parseUnstringStatementInto() {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* id = parseDataIdentifier();
  if (id == nullptr) return nullptr;
  if (const char* fault = unstringReceiverFault(id)) printErrorAt(start, fault, id->getName());
  auto* into = new Cobol::UnstringStatementInto;
  into->setId(id);
  if (optionalReserved("DELIMITER") != nullptr) {
    optionalReserved("IN");
    if (into->setDelimiter(parseDataIdentifier()) == nullptr) expected("identifier");
  }
  if (optionalReserved("COUNT") != nullptr) {
    optionalReserved("IN");
    if (into->setCount(parseDataIdentifier()) == nullptr) expected("identifier");
  }
  return into;
}
