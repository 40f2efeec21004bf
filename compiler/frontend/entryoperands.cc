// The clauses of data description entries whose operands are literals,
// data references or conditions, with the level-88 and level-66 entries.

#include <cstdint>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"

namespace {

// An unsigned integer whose value is level, with any number of leading
// zeros; nothing consumed otherwise.
bool levelNumber(CobolParser& parser, std::uint32_t level) {
  // The position before the number is kept because the literal is read before its value is known.
  // With level 88, both 88 and 088 match and stay consumed; 05 is read, compared and given back,
  // so another parser can try the same token.
  const ParserState start = parser.getParserState();
  const char* digits = parser.unsignedIntegerLiteral();
  std::uint32_t value = 0;
  // A number that unsignedValue cannot convert counts as another level, not as an error.
  if (digits != nullptr && unsignedValue(digits, value) && value == level) return true;
  parser.setParserState(start);
  return false;
}

// The name of a level-88 or level-66 entry, entered as a symbol.
void entryName(CobolParser& parser, Cobol::DataDescription* entry) {
  // Without a name the entry stays in use but gets no symbol, so nothing can refer to it by name.
  if (const char* name = parser.dataName()) {
    entry->setName(name);
    parser.addSymbol(name, entry);
  } else {
    parser.expected("data name");
  }
}

}  // namespace

// Reads at most one clause per call, chosen by its first word. True means that a clause was begun,
// even when its operand was missing and has been reported; the entry then usually holds a null
// operand, which its users must expect. False means that no clause here was recognized.
bool CobolParser::operandClause(Cobol::DataRecord* entry) {
  if (optionalReserved("WITH") != nullptr) {
    requiredReserved("POINTER");
    // The flag records that the phrase was written, apart from the identifier, which may be null.
    entry->setWithPointer(1);
    entry->setPointer(parseForwardDataIdentifier());
    return true;
  }
  if (optionalReserved("SAME") != nullptr) {
    optionalReserved("AS");
    Cobol::DataIdentifier* same = parseDataIdentifier();
    if (same == nullptr) expected("data name");
    entry->setSameAs(same);
    return true;
  }
  if (optionalReserved("TYPE") != nullptr) {
    Cobol::DataIdentifier* type = parseDataIdentifier();
    if (type == nullptr) expected("data name");
    entry->setType(type);
    return true;
  }
  if (optionalReserved("VARYING") != nullptr) {
    Cobol::RecordVarying* varying = parseRecordVarying();
    if (varying == nullptr) expected("varying option");
    // The first null is a missing operand, a later one just the end of the list. As the loop tests
    // before it adds, no null gets into the entry. DESTINATION and INVALID read their lists in the
    // same way.
    for (; varying != nullptr; varying = parseRecordVarying()) entry->addVarying(varying);
    return true;
  }
  // NO ERROR, or else, when ERROR cannot be found after NO, on with the
  // clauses after it.
  if (optionalReserved("NO") != nullptr && requiredReserved("ERROR") != nullptr) {
    optionalReserved("STATUS");
    optionalReserved("IS");
    // NO ERROR and ERROR take the same operands through parseError; only the place where the entry
    // keeps them differs.
    entry->setNoError(parseError());
    return true;
  }
  if (optionalReserved("ERROR") != nullptr) {
    optionalReserved("STATUS");
    optionalReserved("IS");
    entry->setError(parseError());
    return true;
  }
  if (optionalReserved("PRESENT") != nullptr) {
    // Without WHEN no condition is tried and the entry is left as it was, but the clause still
    // counts as read.
    if (requiredReserved("WHEN") != nullptr) {
      Cobol::Expression* condition = conditionalExpression();
      if (condition == nullptr) expected("condition");
      entry->setPresentWhen(condition);
    }
    return true;
  }
  if (optionalReserved("ALLOW") != nullptr) {
    // parseAllow gives a node in every case, so there is no null to test for here.
    entry->addAllows(parseAllow());
    return true;
  }
  if (optionalReserved("DEFAULT") != nullptr) {
    optionalReserved("IS");
    Cobol::IdOrLiteral* value = forwardIdOrLiteral();
    if (value == nullptr) expected("default value");
    entry->setDefaultValue(value);
    return true;
  }
  if (optionalReserved("DESTINATION") != nullptr) {
    optionalReserved("IS");
    Cobol::DataIdentifier* destination = parseForwardDataIdentifier();
    if (destination == nullptr) expected("destination");
    for (; destination != nullptr; destination = parseForwardDataIdentifier()) {
      entry->addDestinations(destination);
    }
    return true;
  }
  if (optionalReserved("INVALID") != nullptr) {
    if (requiredReserved("WHEN") != nullptr) {
      Cobol::Expression* condition = conditionalExpression();
      if (condition == nullptr) expected("condition");
      for (; condition != nullptr; condition = conditionalExpression()) {
        entry->addInvalids(condition);
      }
    }
    return true;
  }
  return false;
}

// parseOccurs calls this for each OCCURS clause, so finding no DEPENDING is the normal case and
// leaves the node untouched.
void CobolParser::occursDepending(Cobol::Occurs* occurs) {
  if (optionalReserved("DEPENDING") == nullptr) return;
  optionalReserved("ON");
  Cobol::DataIdentifier* depending = parseForwardDataIdentifier();
  if (depending == nullptr) expected("DataIdentifier");
  occurs->setDepending(depending);
}

// Reads one key phrase; parseOccurs calls it again for the next. ASCENDING KEY A B DESCENDING C
// takes two calls and adds three keys in the order written: A and B with descending 0, C with 1.
// The result is true once the direction word is read, even with no key after it, since parseOccurs
// takes true as progress and goes on with the next phrase.
bool CobolParser::occursKeys(Cobol::Occurs* occurs) {
  const bool descending = optionalReserved("DESCENDING") != nullptr;
  if (!descending && optionalReserved("ASCENDING") == nullptr) return false;
  optionalReserved("KEY");
  optionalReserved("IS");
  for (bool first = true;; first = false) {
    // Taken anew in each turn, so that every key has the coordinates of its own identifier and not
    // those of the phrase.
    const ParserState at = getParserState();
    Cobol::DataIdentifier* id = parseForwardDataIdentifier();
    if (id == nullptr) {
      if (first) expected("key");
      break;
    }
    auto* key = new Cobol::OccursKey;
    key->setDescending(descending ? 1 : 0);
    key->setId(id);
    setCoordinates(key, at);
    occurs->addKeys(key);
  }
  return true;
}

// A missing literal gives null without a message; levelClause reports it.
Cobol::SimpleValue* CobolParser::parseValue() {
  const ParserState start = getParserState();
  Cobol::Literal* literal = parseLiteral();
  if (literal == nullptr) return nullptr;
  auto* value = new Cobol::SimpleValue;
  value->setValue(literal);
  setCoordinates(value, start);
  return value;
}

Cobol::Allow* CobolParser::parseAllow() {
  const ParserState start = getParserState();
  auto* allow = new Cobol::Allow;
  if (optionalReserved("ONLY") != nullptr) allow->setOnly(1);
  // The first literal is required, and so is one after each OR: ALLOW 1 OR 2 OR 3 adds three. A
  // missing one is reported but does not end the list if another OR follows.
  do {
    if (Cobol::Literal* literal = parseLiteral()) {
      allow->addLiterals(literal);
    } else {
      expected("literal");
    }
  } while (optionalReserved("OR") != nullptr);
  // The condition belongs to the whole list, not to its last literal.
  if (optionalReserved("WHEN") != nullptr) {
    Cobol::Expression* condition = conditionalExpression();
    if (condition == nullptr) expected("condition");
    allow->setCondition(condition);
  }
  setCoordinates(allow, start);
  return allow;
}

Cobol::Error* CobolParser::parseError() {
  const ParserState start = getParserState();
  auto* error = new Cobol::Error;
  Cobol::IdOrLiteral* status = forwardIdOrLiteral();
  if (status == nullptr) expected("status value");
  error->setStatus(status);
  if (optionalReserved("ON") != nullptr) {
    bool any = false;
    // The three words may come in any order, and a repeated one only sets its flag again. ON with
    // none of them is reported after the loop.
    for (;;) {
      if (optionalReserved("FORMAT") != nullptr) {
        error->setOnFormat(1);
      } else if (optionalReserved("CONTENT") != nullptr) {
        error->setOnContent(1);
      } else if (optionalReserved("RELATION") != nullptr) {
        error->setOnRelation(1);
      } else {
        break;
      }
      any = true;
    }
    if (!any) expected("FORMAT or CONTENT or RELATION");
  }
  // The result is not tested: the identifiers are read even where FOR is missing.
  requiredReserved("FOR");
  Cobol::DataIdentifier* id = parseForwardDataIdentifier();
  if (id == nullptr) expected("identifier");
  for (; id != nullptr; id = parseForwardDataIdentifier()) error->addForIds(id);
  setCoordinates(error, start);
  return error;
}

Cobol::RecordVarying* CobolParser::parseRecordVarying() {
  const ParserState start = getParserState();
  Cobol::DataIdentifier* id = parseDataIdentifier();
  // Null only where no identifier starts the phrase, which is how the loop in operandClause finds
  // the end of its list.
  if (id == nullptr) return nullptr;
  auto* varying = new Cobol::RecordVarying;
  varying->setId(id);
  // Without FROM, or BY further down, the phrase ends early, but the caller still gets a node with
  // the parts read so far.
  if (requiredReserved("FROM") == nullptr) return varying;
  Cobol::Expression* from = arithmeticExpression();
  if (from == nullptr) expected("Expression");
  varying->setFrom(from);
  if (requiredReserved("BY") == nullptr) return varying;
  Cobol::Expression* by = arithmeticExpression();
  if (by == nullptr) expected("Expression");
  varying->setBy(by);
  setCoordinates(varying, start);
  return varying;
}

// Null means that the level is not 88 and nothing was consumed. After the level number a node is
// returned whatever else is missing.
Cobol::ConditionName* CobolParser::parseConditionName() {
  const ParserState start = getParserState();
  if (!levelNumber(*this, 88)) return nullptr;
  auto* condition = new Cobol::ConditionName;
  // entryName reads the name only if reservedWordNamesEntry has not dealt with it; the words in
  // braces are those that follow the name in this entry.
  if (!reservedWordNamesEntry(condition, {"VALUE", "VALUES"}, "a condition")) entryName(*this, condition);
  // VALUES is tried first as optional, so that a report of a missing word names VALUE alone.
  if (optionalReserved("VALUES") == nullptr && requiredReserved("VALUE") == nullptr) {
    return condition;
  }
  if (optionalReserved("IS") == nullptr) optionalReserved("ARE");
  Cobol::LiteralRange* range = parseLiteralRange();
  if (range == nullptr) expected("literal");
  // For VALUES 1 2 FALSE 0 the loop adds 1 and 2, then stops at FALSE, and parseFalseValue takes
  // the 0.
  while (range != nullptr) {
    condition->addValues(range);
    // FALSE ends the values; read as a literal it would be one more.
    range = falseValueFollows() ? nullptr : parseLiteralRange();
  }
  parseFalseValue(condition);
  requiredDot();
  setCoordinates(condition, start);
  return condition;
}

// Only looks ahead: the position is restored in either case, because parseFalseValue must read the
// same words itself.
bool CobolParser::falseValueFollows() {
  const ParserState here = getParserState();
  const bool follows = optionalReserved("WHEN") != nullptr || optionalReserved("FALSE") != nullptr;
  setParserState(here);
  return follows;
}

// WHEN SET TO FALSE IS literal, or FALSE IS literal: the value SET
// condition-name TO FALSE gives the conditional variable.
void CobolParser::parseFalseValue(Cobol::ConditionName* condition) {
  if (optionalReserved("WHEN") != nullptr) {
    // The tests stop at the first word that is missing, so one mistake is not reported three
    // times, and the condition is left without a false value.
    if (requiredReserved("SET") == nullptr || requiredReserved("TO") == nullptr ||
        requiredReserved("FALSE") == nullptr) {
      return;
    }
  } else if (optionalReserved("FALSE") == nullptr) {
    return;
  }
  optionalReserved("IS");
  // The test relies on setFalseValue handing back the literal it was given.
  if (condition->setFalseValue(parseLiteral()) == nullptr) expected("literal");
}

// Works like parseConditionName, for level 66: null with nothing consumed at another level,
// otherwise a node, possibly incomplete.
Cobol::RenamesRecord* CobolParser::parseRenamesRecord() {
  const ParserState start = getParserState();
  if (!levelNumber(*this, 66)) return nullptr;
  auto* renames = new Cobol::RenamesRecord;
  if (!reservedWordNamesEntry(renames, {"RENAMES"}, "a data item")) entryName(*this, renames);
  if (requiredReserved("RENAMES") == nullptr) return renames;
  Cobol::DataIdentifier* from = parseDataIdentifier();
  if (from == nullptr) expected("DataIdentifier");
  renames->setFrom(from);
  // Without THRU or THROUGH the second identifier is left unset, which tells the renaming of one
  // item from that of a range.
  if (optionalReserved("THRU") != nullptr || optionalReserved("THROUGH") != nullptr) {
    Cobol::DataIdentifier* thru = parseDataIdentifier();
    if (thru == nullptr) expected("identifier");
    renames->setThru(thru);
  }
  // This entry takes its own period, as level 88 does, whereas operandClause leaves the period to
  // its caller.
  requiredDot();
  setCoordinates(renames, start);
  return renames;
}
