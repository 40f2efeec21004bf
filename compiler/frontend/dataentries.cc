// Data description entries: one entry of level 01 to 49 or 77 with its
// clauses in any order, the level-88 condition names after it, and
// level-66 RENAMES entries. What the clauses mean for storage is decided
// later by the storage attributes pass.

#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "generic.h"

// The range is tested after each digit, so the sum going into the next multiplication fits in 32
// bits and ten times it cannot overflow 64. For 4294967296, nine digits give 429496729, and the
// tenth makes 4294967296, one above UINT32_MAX, so the answer is false and value is left
// untouched. A text that starts with no digit gives 0 and true.
bool unsignedValue(const char* digits, std::uint32_t& value) {
  std::uint64_t sum = 0;
  for (const char* d = digits; *d >= '0' && *d <= '9'; ++d) {
    sum = sum * 10 + static_cast<unsigned>(*d - '0');
    if (sum > UINT32_MAX) return false;
  }
  value = static_cast<std::uint32_t>(sum);
  return true;
}

bool numberOperand(CobolParser& parser, const char* what, std::uint32_t& value) {
  const ParserState start = parser.getParserState();
  const char* digits = parser.unsignedIntegerLiteral();
  if (digits == nullptr) return false;
  if (unsignedValue(digits, value)) return true;
  // Going back puts the report at the number itself. The number is then read a second time, so
  // that the caller goes on after it.
  parser.setParserState(start);
  parser.expected(what);
  parser.unsignedIntegerLiteral();
  value = 0;
  return true;
}

namespace {

// The level number of an unsigned integer text; 0 when it is too large
// to be any level.
std::uint32_t levelValue(const char* digits) {
  std::uint32_t value = 0;
  return unsignedValue(digits, value) ? value : 0;
}

const char* const classNames[] = {"NUMERIC", "ALPHABETIC", "ALPHABETIC-LOWER", "ALPHABETIC-UPPER",
                                  "BOOLEAN"};

}  // namespace

bool CobolParser::entryAfterMissingPeriod() {
  if (!startsLineAfterNoPeriod()) return false;
  const ParserState start = getParserState();
  const char* number = unsignedIntegerLiteral();
  // At most two digits count, so 5 and 05 are both level 5, while 005 becomes 0 and fails every
  // test below.
  const std::uint32_t level = number != nullptr && std::strlen(number) <= 2 ? levelValue(number) : 0;
  const bool levelNumber = (level >= 1 && level <= 49) || level == 66 || level == 77 || level == 88;
  // A name, FILLER or a first clause, or the period of an entry of no
  // more than its level.
  const bool entry = levelNumber && (id() != nullptr || dot() != nullptr);
  // The state is restored whatever the answer, since this only looks ahead: the level number must
  // still be there for the entry loop's next turn.
  setParserState(start);
  return entry;
}

Cobol::DataRecord* CobolParser::parseDataRecord() {
  const ParserState start = getParserState();
  const char* number = unsignedIntegerLiteral();
  if (number == nullptr) return nullptr;
  const std::uint32_t level = levelValue(number);
  // The length is tested apart from the value, because 005 has a valid value but too many digits.
  // The state goes back before the report, so that the parsers dataEntries tries next, for RENAMES
  // and for condition names, find the level number unread.
  if (std::strlen(number) > 2 || level < 1 || (level > 49 && level != 77)) {
    setParserState(start);
    // Level 66 is left to the RENAMES parser.
    if (level != 66) expected("level number between 01 and 49, 66 or 77");
    return nullptr;
  }
  // Both recoverers stay in force until the return, so they also cover the condition names after
  // the period.
  DataRecordRecovery clauseWords(this);
  DotRecovery period(this);

  auto* entry = new Cobol::DataRecord;
  entry->setLevel(static_cast<unsigned char>(level));
  const ParserState nameAt = getParserState();
  bool unnamed = false;
  if (const char* name = dataName()) {
    entry->setName(name);
    // The symbol exists before any clause is read, so whoever frees the entry later has to
    // withdraw it first.
    addSymbol(name, entry);
  } else if (optionalReserved("FILLER") == nullptr) {
    unnamed = !reservedWordAsItemName(entry);
  }

  const bool complete = entryClauses(*this, [this, entry](bool& signAlone) {
    // The word after IS is only checked here and then given back, so that dataRecordClause reads
    // it: in IS GLOBAL, IS is consumed and GLOBAL is still to come. A wrong word is reported, and
    // reading goes on from it all the same.
    if (optionalReserved("IS") != nullptr) {
      const ParserState afterIs = getParserState();
      if (optionalReserved("GLOBAL") == nullptr && optionalReserved("EXTERNAL") == nullptr &&
          optionalReserved("TYPEDEF") == nullptr) {
        expected("GLOBAL or EXTERNAL or TYPEDEF");
      }
      setParserState(afterIs);
    }
    return dataRecordClause(entry, signAlone);
  });
  if (unnamed) clauseWordAsItemName(entry, nameAt);
  // An entry cut short by a resumption point is returned as far as it
  // got.
  if (!complete) return entry;

  // Condition names directly after the period belong to this entry: with 05 A. 88 B. 88 C. both B
  // and C are added to A.
  while (Cobol::ConditionName* condition = parseConditionName()) {
    entry->addConditionNames(condition);
  }
  setCoordinates(entry, start);
  return entry;
}

// True means that a clause was started, even if the rest of it was wrong and reported. On false,
// entryClauses looks for the period instead.
bool CobolParser::dataRecordClause(Cobol::DataRecord* entry, bool& signAlone) {
  if (optionalReserved("GLOBAL") != nullptr) {
    entry->setGlobal(1);
    return true;
  }
  if (levelClause(entry)) return true;
  if (entry->getUsage() == nullptr) {
    if (Cobol::Usage* usage = parseUsage()) {
      entry->setUsage(usage);
      return true;
    }
  }
  if (optionalReserved("BLANK") != nullptr) {
    optionalReserved("WHEN");
    // The plural spellings are tried silently first, so that a missing word gives a single report,
    // for ZERO. The flag is set either way.
    if (optionalReserved("ZEROS") == nullptr && optionalReserved("ZEROES") == nullptr) {
      requiredReserved("ZERO");
    }
    entry->setBlankWhenZero(1);
    return true;
  }
  const ParserState redefinesAt = getParserState();
  if (optionalReserved("REDEFINES") != nullptr) {
    if (const char* name = dataName()) {
      // A second REDEFINES is reported at its own first word, and its name then takes the place of
      // the earlier one.
      if (entry->getRedefines() != nullptr) printErrorAt(redefinesAt, "Duplicate REDEFINES clause");
      entry->setRedefines(name);
    } else {
      expected("data name");
    }
    return true;
  }
  if (entry->getSign() == nullptr) {
    if (Cobol::Sign* sign = parseSign()) {
      entry->setSign(sign);
      signAlone = true;
      return true;
    }
  }
  if (optionalReserved("TYPEDEF") != nullptr) {
    entry->setIsTypedef(1);
    if (optionalId("STRONG") != nullptr) entry->setStrong(1);
    return true;
  }
  if (optionalReserved("EXTERNAL") != nullptr) {
    entry->setExternal(1);
    if (optionalReserved("AS") != nullptr) {
      if (const char* name = alphanumericLiteral()) {
        entry->setExternalName(name);
      } else {
        expected("external name");
      }
    }
    return true;
  }
  if (optionalReserved("SYNC") != nullptr || optionalReserved("SYNCHRONIZED") != nullptr) {
    entry->setSynchronized(1);
    if (const char* where = optionalReserved("LEFT")) {
      entry->setSynchronizedWhere(where);
    } else if (const char* where = optionalReserved("RIGHT")) {
      entry->setSynchronizedWhere(where);
    }
    return true;
  }
  if (optionalReserved("PROPERTY") != nullptr) {
    entry->setProperty(1);
    // WITH is remembered because it demands NO after it, whereas PROPERTY alone is complete and
    // leaves both the GET and SET exclusions unset.
    const bool with = optionalReserved("WITH") != nullptr;
    if (optionalReserved("NO") != nullptr) {
      if (optionalReserved("GET") != nullptr) {
        entry->setPropertyNoGet(1);
      } else if (optionalReserved("SET") != nullptr) {
        entry->setPropertyNoSet(1);
      } else {
        expected("SET or GET");
      }
    } else if (with) {
      expected("NO");
    }
    return true;
  }
  if (optionalReserved("SELECT") != nullptr) {
    if (requiredReserved("WHEN") != nullptr && optionalReserved("OTHER") == nullptr) {
      if (const char* condition = dataName()) {
        entry->setSelectWhen(condition);
      } else {
        expected("condition name");
      }
    }
    return true;
  }
  if (optionalReserved("CLASS") != nullptr) {
    const ParserState atClass = getParserState();
    if (const char* word = reservedWord()) {
      if (!among(word, classNames)) {
        // Stepping back places the report at the unknown word, which is then read again to get
        // past it. The word is still recorded as the entry's class.
        setParserState(atClass);
        expected("class name");
        reservedWord();
      }
      entry->setClassIs(word);
    } else if (const char* name = id()) {
      entry->setClassIs(name);
    }
    return true;
  }
  return operandClause(entry);
}
