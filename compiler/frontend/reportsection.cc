// The REPORT SECTION: report descriptions (RD) with their CONTROL, PAGE
// and CODE clauses, and under each RD its report groups, nested by level
// number, with the report writer's clauses besides the ordinary data
// entry clauses. Once an RD is complete its groups get their storage
// attributes.

#include <cstdint>
#include <cstring>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datadiv.h"
#include "generic.h"

namespace {

// A number that must come here; its absence is reported with what.
std::uint32_t requiredNumber(CobolParser& parser, const char* what) {
  // Starting at 0 gives the callers a defined value to store when the number is missing and only
  // the error has been given.
  std::uint32_t value = 0;
  if (!numberOperand(parser, what, value)) parser.expected(what);
  return value;
}

// PLUS or the operator "+", the mark of a relative line or column.
bool plusFollows(CobolParser& parser) {
  // The operator is looked for only when PLUS is absent, so at most one mark is consumed.
  return parser.optionalReserved("PLUS") != nullptr || parser.optionalOp("+") != nullptr;
}

// An optional IS or ARE.
void isOrAre(CobolParser& parser) {
  // At most one of the two words is consumed, and having neither is no error.
  if (parser.optionalReserved("IS") == nullptr) parser.optionalReserved("ARE");
}

// A report group holds printable data only: another usage is reported at
// its clause, clauseAt.
void checkReportUsage(CobolParser& parser, const Cobol::Usage* usage, const ParserState& clauseAt) {
  // Only an error is given here. The usage has already been stored in the group by the caller and
  // stays there, so parsing goes on as if it were valid.
  const char* name = usage->getName();
  if (std::strcmp(name, "DISPLAY") != 0 && std::strcmp(name, "NATIONAL") != 0) {
    parser.printErrorAt(clauseAt, "Invalid usage for report group");
  }
}

}  // namespace

// Null means that no report section starts here. Once the first header word is accepted, even as a
// misspelling, a section is always returned, so the caller must be ready for an empty one.
Cobol::ReportSection* CobolParser::parseReportSection() {
  const ParserState start = getParserState();
  if (optionalReserved("REPORT") == nullptr && misspeltHeaderWord("REPORT", "SECTION") == nullptr) return nullptr;
  auto* section = new Cobol::ReportSection;
  // A header without SECTION or its period ends the section at once: no entries are read and no
  // coordinates are set.
  if (headerSecondWord("SECTION") == nullptr || requiredDot() == nullptr) return section;

  // Each turn reads one whole RD with all its groups, and the result tells the loop whether there
  // was one.
  entryLoop(
      *this, "report description",
      [&] {
        Cobol::ReportDescription* report = parseReportDescription();
        if (report != nullptr) section->addReports(report);
        return report != nullptr;
      },
      true);
  setCoordinates(section, start);
  return section;
}

// Reads one RD in a fixed order: the name, the clauses up to the period, then the group entries
// until none follows. Null means that the next token is not RD, which is how the loop in
// parseReportSection learns that there are no more reports.
Cobol::ReportDescription* CobolParser::parseReportDescription() {
  const ParserState start = getParserState();
  // The next RD ends this one, also when recovery is skipping tokens.
  ReservedRecovery nextReport(this, "RD");
  if (optionalReserved("RD") == nullptr) return nullptr;
  auto* report = new Cobol::ReportDescription;
  // The name is entered before the clauses and groups are read. A report without a name is
  // reported but kept; it just gets no entry among the symbols.
  if (const char* name = dataName()) {
    report->setName(name);
    addSymbol(name, report);
  } else {
    expected("report name");
  }
  reportDescriptionClauses(report);

  // The group read last, whatever its level, from which placeByLevel works out where the next one
  // belongs. It starts as null for every RD, so nesting never carries over from the report before.
  Cobol::ReportGroup* previous = nullptr;
  entryLoop(*this, "report group entry", [&] {
    // An invalid level number also gives null here, after its error, with the number put back. The
    // turn then answers false like one that found no entry at all.
    if (Cobol::ReportGroup* group = parseReportGroup()) {
      placeByLevel(report, previous, group);
      previous = group;
      return true;
    }
    if (Cobol::ConstantRecord* constant = parseConstantRecord()) {
      report->addConstants(constant);
      patchRecord(constant);
      return true;
    }
    return false;
  });

  // This has to wait for the loop to end, because until then a later entry with a higher level
  // number may still be placed under a group already read.
  for (Cobol::ReportGroup* group : report->getRecords()) postPatch(group);
  setCoordinates(report, start);
  return report;
}

// Takes the clauses in any order until the period, or until recovery finds nowhere to resume. When
// ATTRIBUTE, CODE, CONTROL or PAGE is repeated, the last one written is the one the report keeps.
void CobolParser::reportDescriptionClauses(Cobol::ReportDescription* report) {
  // True while a run of unreadable tokens is being passed, so that the run gives one error instead
  // of one per turn. A clause that is read clears it at the foot of the loop.
  bool errorMark = false;
  for (;;) {
    if (optionalReserved("IS") != nullptr) {
      // IS belongs to GLOBAL, which the next turn reads. Anything else is
      // reported here, and that report stands for the run it starts.
      const ParserState afterIs = getParserState();
      const bool global = optionalReserved("GLOBAL") != nullptr;
      // The state goes back even when GLOBAL was found, since this was only a look ahead and the
      // next turn has to read the word itself.
      setParserState(afterIs);
      if (!global) {
        expected("GLOBAL");
        // Without the mark, IS followed by a stray word would give two errors: this one, and a
        // second from the next turn, which cannot read the word as a clause.
        errorMark = true;
      }
      // Goes round the line that clears the mark, which must survive into the next turn.
      continue;
    }
    if (optionalReserved("GLOBAL") != nullptr) {
      report->setGlobal(1);
    } else if (optionalReserved("ATTRIBUTE") != nullptr) {
      optionalReserved("IS");
      Cobol::FeatureIdentifier* attribute = parseFeatureIdentifier();
      if (attribute == nullptr) expected("mnemonic name");
      // The earlier attribute gives way even when the new clause could not be read, so a faulty
      // repetition leaves the report with none.
      replaceClause(report->getAttribute());
      report->setAttribute(attribute);
    } else if (optionalReserved("CODE") != nullptr) {
      optionalReserved("IS");
      Cobol::IdOrLiteral* code = forwardIdOrLiteral();
      if (code == nullptr) expected("code option");
      replaceClause(report->getCode());
      report->setCode(code);
    } else if (optionalReserved("CONTROL") != nullptr || optionalReserved("CONTROLS") != nullptr) {
      replaceClause(report->getControl());
      report->setControl(parseControl());
    } else if (optionalReserved("PAGE") != nullptr) {
      replaceClause(report->getPage());
      report->setPage(parsePage());
    } else if (dot() != nullptr) {
      return;
    } else {
      if (!errorMark) expected("report description clause");
      errorMark = true;
      // When recovery finds no place to resume, the clauses end without their period. Otherwise
      // the loop goes on with the mark still set.
      if (recover() == nullptr) return;
      continue;
    }
    errorMark = false;
  }
}

// Reads an optional FINAL and then data names for as long as they come. CONTROL FINAL REGION CITY
// sets the final flag and adds two names, in the order written.
Cobol::Control* CobolParser::parseControl() {
  const ParserState start = getParserState();
  auto* control = new Cobol::Control;
  const bool final = optionalReserved("FINAL") != nullptr;
  if (final) control->setFinal(1);
  bool any = false;
  while (Cobol::ForwardDataIdentifier* id = parseForwardDataIdentifier()) {
    control->addIds(id);
    any = true;
  }
  // Either part is enough alone, so only a clause with neither FINAL nor a name is an error.
  if (!final && !any) expected("data name");
  setCoordinates(control, start);
  return control;
}

// Every phrase is optional, but the order is fixed: size, HEADING, FIRST DETAIL, LAST CONTROL
// HEADING, LAST DETAIL, FOOTING. PAGE LIMIT 60 LINES HEADING 2 FIRST DETAIL 5 LAST DETAIL 50
// FOOTING 55 fills five fields and leaves the columns and the last control heading unset. A phrase
// out of order is not read here and stays for the caller.
Cobol::Page* CobolParser::parsePage() {
  const ParserState start = getParserState();
  auto* page = new Cobol::Page;
  std::uint32_t value = 0;

  // The page size: n LINES [m COLUMNS], or n COLUMNS alone.
  const bool limit = optionalReserved("LIMIT") != nullptr || optionalReserved("LIMITS") != nullptr;
  const bool verb = optionalReserved("IS") != nullptr || optionalReserved("ARE") != nullptr;
  // The word after the number decides its meaning: 132 COLUMNS sets only the columns, while 60
  // LINES or a bare 60 sets the lines.
  if (numberOperand(*this, "page size", value)) {
    if (optionalReserved("COLS") != nullptr || optionalReserved("COLUMNS") != nullptr) {
      page->setColumns(value);
    } else {
      page->setLines(value);
      if ((optionalReserved("LINE") != nullptr || optionalReserved("LINES") != nullptr) &&
          numberOperand(*this, "page size", value)) {
        page->setColumns(value);
        if (optionalReserved("COLS") == nullptr) optionalReserved("COLUMNS");
      }
    }
  } else if (limit || verb) {
    // The size may be left out only when nothing announced it; after LIMIT, IS or ARE it has to
    // come.
    expected("page size");
  }

  if (optionalReserved("HEADING") != nullptr) {
    optionalReserved("IS");
    page->setHeading(requiredNumber(*this, "heading line"));
  }
  if (optionalReserved("FIRST") != nullptr) {
    if (optionalReserved("DE") == nullptr) requiredReserved("DETAIL");
    optionalReserved("IS");
    page->setFirstDetail(requiredNumber(*this, "first detail line"));
  }
  // LAST opens two different phrases, and only the word after it tells them apart, so the place
  // before it is kept.
  const ParserState atLast = getParserState();
  if (optionalReserved("LAST") != nullptr) {
    if (optionalReserved("CH") != nullptr ||
        (optionalReserved("CONTROL") != nullptr && requiredReserved("HEADING") != nullptr)) {
      optionalReserved("IS");
      page->setLastControlHeading(requiredNumber(*this, "last control heading line"));
    } else {
      // Puts LAST back for the next test. In LAST DETAIL 50 the word is read here first, given up,
      // and then read again as the start of the last detail phrase.
      setParserState(atLast);
    }
  }
  // Tested separately and not as an alternative, because a page may have both LAST phrases.
  if (optionalReserved("LAST") != nullptr) {
    if (optionalReserved("DE") == nullptr) requiredReserved("DETAIL");
    optionalReserved("IS");
    page->setLastDetail(requiredNumber(*this, "last detail line"));
  }
  if (optionalReserved("FOOTING") != nullptr) {
    optionalReserved("IS");
    page->setFooting(requiredNumber(*this, "footing line"));
  }
  setCoordinates(page, start);
  return page;
}

// ---------------------------------------------------------------------
// Report groups

Cobol::ConstantRecord* CobolParser::parseConstantRecord() {
  // CONSTANT is not a reserved word of any dialect the compiler selects,
  // so a constant entry never starts here.
  return nullptr;
}

// Reads one entry: level number, optional name or FILLER, clauses. Null comes back in two cases:
// when there is no number, and when the level is invalid, which is also reported. Placing the
// group in the tree is left to parseReportDescription.
Cobol::ReportGroup* CobolParser::parseReportGroup() {
  const ParserState start = getParserState();
  const char* number = unsignedIntegerLiteral();
  if (number == nullptr) return nullptr;
  ReportGroupRecovery clauseWords(this);
  // An OCCURS clause ends only where recovery may resume; the period
  // must be such a place, or it would run on into the next entries.
  DotRecovery period(this);
  std::uint32_t level = 0;
  // The length is tested apart from the value: 5 and 05 are both level 5, but 001 is refused
  // although its value is 1. 00 fails the lower bound, and 66, 77 and 88 fail the upper one.
  if (std::strlen(number) > 2 || !unsignedValue(number, level) || level < 1 || level > 49) {
    // The number is put back before the error is given, so the error is raised with the parser
    // standing at the number and not after it.
    setParserState(start);
    expected("level number between 01 and 49");
    return nullptr;
  }

  auto* group = new Cobol::ReportGroup;
  // The test above leaves only 1 to 49, so the cast loses nothing.
  group->setLevel(static_cast<unsigned char>(level));
  // FILLER is looked for only when there is no name. A group without a name is valid and is not
  // entered among the symbols.
  if (const char* name = dataName()) {
    group->setName(name);
    addSymbol(name, group);
  } else {
    optionalReserved("FILLER");
  }

  // A group cut short by a resumption point is kept as far as it got.
  if (entryClauses(*this, [this, group](bool&) { return reportGroupClause(group); })) {
    // A group whose clauses were cut short is returned without coordinates.
    setCoordinates(group, start);
  }
  return group;
}

// Reads a single clause and is called again for each one. True means that a clause word was
// recognised, even if the rest of the clause was faulty and has been reported; false means that no
// clause starts here.
bool CobolParser::reportGroupClause(Cobol::ReportGroup* group) {
  const ParserState clauseAt = getParserState();  // where a duplicate is reported
  if (optionalReserved("USAGE") != nullptr) {
    optionalReserved("IS");
    if (Cobol::Usage* usage = parseUsage()) {
      // The earlier usage is replaced only once a new one has been read, so a faulty second USAGE
      // clause leaves the first in place.
      replaceClause(*this, group->getUsage(), "Duplicate USAGE clause", clauseAt);
      group->setUsage(usage);
      checkReportUsage(*this, usage, clauseAt);
    } else {
      expected("usage");
    }
    return true;
  }
  // A usage written without the word USAGE is accepted only while the group has none. After USAGE
  // DISPLAY, a bare second usage is therefore not taken as a duplicate here but falls through to
  // the tests below.
  if (group->getUsage() == nullptr) {
    if (Cobol::Usage* usage = parseUsage()) {
      group->setUsage(usage);
      checkReportUsage(*this, usage, clauseAt);
      return true;
    }
  }
  if (optionalReserved("VALUE") != nullptr || optionalReserved("VALUES") != nullptr) {
    isOrAre(*this);
    if (Cobol::SimpleValue* value = parseValue()) {
      replaceClause(*this, group->getValue(), "Duplicate VALUE clause", clauseAt);
      group->setValue(value);
    } else {
      expected("value");
    }
    return true;
  }
  if (optionalReserved("PIC") != nullptr || optionalReserved("PICTURE") != nullptr) {
    Cobol::Picture* picture = parsePicture();
    replaceClause(*this, group->getPicture(), "Duplicate PICTURE clause", clauseAt);
    group->setPicture(picture);
    return true;
  }
  if (optionalReserved("BLANK") != nullptr) {
    optionalReserved("WHEN");
    // All three spellings are accepted. The error for a missing word names ZERO, and the flag is
    // set even then.
    if (optionalReserved("ZEROS") == nullptr && optionalReserved("ZEROES") == nullptr) {
      requiredReserved("ZERO");
    }
    group->setBlankWhenZero(1);
    return true;
  }
  if (optionalReserved("JUST") != nullptr || optionalReserved("JUSTIFIED") != nullptr) {
    optionalReserved("RIGHT");
    group->setJustified(1);
    return true;
  }
  if (optionalReserved("OCCURS") != nullptr) {
    // The clause is still read and stored after this error, so that its words do not come up again
    // as unknown clauses.
    if (group->getLevel() == 1) {
      printErrorAt(clauseAt, "OCCURS clause is not allowed at level 01 or level 77 item");
    }
    Cobol::Occurs* occurs = parseOccurs();
    // The index names of the earlier OCCURS are withdrawn while its node is still the group's,
    // since the list of them is reached through that node. This must stay ahead of replaceClause.
    if (group->getOccurs() != nullptr) withdrawIndexNames(*this, group->getOccurs()->getIndexes());
    replaceClause(*this, group->getOccurs(), "Duplicate OCCURS clause", clauseAt);
    group->setOccurs(occurs);
    return true;
  }
  if (optionalReserved("TYPE") != nullptr) {
    optionalReserved("IS");
    Cobol::ReportGroupType* type = parseReportGroupType();
    replaceClause(*this, group->getType(), "Duplicate TYPE clause", clauseAt);
    group->setType(type);
    return true;
  }
  if (optionalReserved("NEXT") != nullptr) {
    // Without GROUP the error is enough: nothing is stored, an earlier NEXT GROUP is kept, and the
    // entry goes on with its next clause.
    if (requiredReserved("GROUP") != nullptr) {
      optionalReserved("IS");
      Cobol::NextGroup* next = parseNextGroup();
      replaceClause(*this, group->getNextGroup(), "Duplicate NEXT GROUP clause", clauseAt);
      group->setNextGroup(next);
    }
    return true;
  }
  if (optionalReserved("LINE") != nullptr || optionalReserved("LINES") != nullptr) {
    if (optionalReserved("NUMBER") == nullptr) optionalReserved("NUMBERS");
    isOrAre(*this);
    Cobol::ReportLine* line = parseReportLine();
    if (line == nullptr) expected("line clause");
    // Several lines may follow one LINE word, and a second LINE clause adds to the same list
    // instead of counting as a duplicate. A null result is an error only on the first try; later
    // it just ends the list.
    for (; line != nullptr; line = parseReportLine()) group->addLines(line);
    return true;
  }
  if (optionalReserved("COLUMN") != nullptr || optionalReserved("COLUMNS") != nullptr ||
      optionalReserved("COL") != nullptr || optionalReserved("COLS") != nullptr) {
    if (optionalReserved("NUMBER") == nullptr) optionalReserved("NUMBERS");
    // At most one of these words is taken; a second one would be left for the column list, which
    // does not know it.
    for (const char* just : {"CENTER", "LEFT", "RIGHT"}) {
      if (const char* written = optionalReserved(just)) {
        group->setColumnJust(written);
        break;
      }
    }
    isOrAre(*this);
    Cobol::ReportColumn* column = parseReportColumn();
    if (column == nullptr) expected("column clause");
    // As with lines, columns accumulate: COLUMN 5 20 adds two, and a further COLUMN clause adds
    // more.
    for (; column != nullptr; column = parseReportColumn()) group->addColumns(column);
    return true;
  }
  if (optionalReserved("SOURCE") != nullptr || optionalReserved("SOURCES") != nullptr) {
    isOrAre(*this);
    replaceClause(group->getSource());
    group->setSource(parseSource());
    return true;
  }
  if (optionalReserved("SUM") != nullptr) {
    optionalReserved("OF");
    replaceClause(group->getSum());
    group->setSum(parseSum());
    return true;
  }
  // NO ERROR, or else, when ERROR cannot be found after NO, on with the
  // clauses after it.
  if (optionalReserved("NO") != nullptr) {
    if (requiredReserved("ERROR") != nullptr) {
      optionalReserved("STATUS");
      optionalReserved("IS");
      replaceClause(group->getNoError());
      group->setNoError(parseError());
    }
    return true;
  }
  // Reached only when no NO came first. The result has its own field, so a group can hold both an
  // ERROR and a NO ERROR clause.
  if (optionalReserved("ERROR") != nullptr) {
    optionalReserved("STATUS");
    optionalReserved("IS");
    replaceClause(group->getError());
    group->setError(parseError());
    return true;
  }
  const bool present = optionalReserved("PRESENT") != nullptr;
  // ABSENT is tried only when PRESENT was not there, so the flag alone decides below which of the
  // two conditions is replaced. If WHEN is missing, both stay as they were.
  if (present || optionalReserved("ABSENT") != nullptr) {
    if (requiredReserved("WHEN") != nullptr) {
      Cobol::Expression* condition = conditionalExpression();
      if (condition == nullptr) expected("condition");
      if (present) {
        replaceClause(group->getPresentWhen());
        group->setPresentWhen(condition);
      } else {
        replaceClause(group->getAbsentWhen());
        group->setAbsentWhen(condition);
      }
    }
    return true;
  }
  // The GROUP of NEXT GROUP never gets this far, because the NEXT branch above consumes it.
  // INDICATE may be left out.
  if (optionalReserved("GROUP") != nullptr) {
    optionalReserved("INDICATE");
    group->setGroupIndicate(1);
    return true;
  }
  if (optionalReserved("VARYING") != nullptr) {
    Cobol::RecordVarying* varying = parseRecordVarying();
    if (varying == nullptr) expected("varying option");
    for (; varying != nullptr; varying = parseRecordVarying()) group->addVarying(varying);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------------
// The report writer's clauses

Cobol::ReportGroupType* CobolParser::parseReportGroupType() {
  // The node is returned in every case. After an error its kind is not set, so users of the type
  // must allow for that.
  const ParserState start = getParserState();
  auto* type = new Cobol::ReportGroupType;
  // The type words in the order they are tried: a word that is followed
  // by HEADING or FOOTING, or one that names the kind alone (no footing
  // kind).
  struct TypeWord {
    const char* word;
    // Also holds the kind of a word that stands alone, even a footing: the row for RF has RF here.
    const char* headingKind;
    // Null marks a word after which neither HEADING nor FOOTING is looked for.
    const char* footingKind;
  };
  static const TypeWord typeWords[] = {
      {"REPORT", "RH", "RF"}, {"RH", "RH", nullptr},     {"RF", "RF", nullptr},
      {"PAGE", "PH", "PF"},   {"PH", "PH", nullptr},     {"PF", "PF", nullptr},
      {"DETAIL", "DE", nullptr}, {"DE", "DE", nullptr},  {"CONTROL", "CH", "CF"},
      {"CH", "CH", nullptr},  {"CF", "CF", nullptr},
  };

  const char* kind = nullptr;
  // The first word found decides. CONTROL FOOTING matches the CONTROL row, finds no HEADING, finds
  // FOOTING and gives CF; DE gives its kind at once.
  for (const TypeWord& typeWord : typeWords) {
    if (optionalReserved(typeWord.word) == nullptr) continue;
    if (typeWord.footingKind == nullptr || optionalReserved("HEADING") != nullptr) {
      kind = typeWord.headingKind;
    } else if (optionalReserved("FOOTING") != nullptr) {
      kind = typeWord.footingKind;
    } else {
      expected("HEADING or FOOTING");
      setCoordinates(type, start);
      return type;
    }
    break;
  }
  if (kind == nullptr) {
    expected("report type");
    setCoordinates(type, start);
    return type;
  }
  type->setKind(kind);

  // Only CH and CF start with C, and they are the two kinds that belong to a control. The control
  // may be left out, but once ON or FOR is written, FINAL or a name must follow.
  if (kind[0] == 'C') {
    const bool onOrFor = optionalReserved("ON") != nullptr || optionalReserved("FOR") != nullptr;
    if (optionalReserved("FINAL") != nullptr) {
      type->setFinal(1);
    } else if (Cobol::ForwardDataIdentifier* id = parseForwardDataIdentifier()) {
      type->setId(id);
    } else if (onOrFor) {
      expected("FINAL or data name");
    }
    // OR PAGE is read for a control heading only; after CF the word OR is left unread.
    if (kind[1] == 'H' && optionalReserved("OR") != nullptr && requiredReserved("PAGE") != nullptr) {
      type->setPage(1);
    }
  }
  setCoordinates(type, start);
  return type;
}

Cobol::NextGroup* CobolParser::parseNextGroup() {
  const ParserState start = getParserState();
  auto* next = new Cobol::NextGroup;
  if (plusFollows(*this)) {
    next->setPlus(1);
    next->setLine(requiredNumber(*this, "line count"));
  } else if (optionalReserved("NEXT") != nullptr) {
    if (requiredReserved("PAGE") != nullptr) next->setNextPage(1);
    // RESET may come without WITH, but WITH makes it required.
    const bool with = optionalReserved("WITH") != nullptr;
    if (optionalReserved("RESET") != nullptr) {
      next->setReset(1);
    } else if (with) {
      expected("RESET");
    }
  } else {
    next->setLine(requiredNumber(*this, "next group option"));
  }
  setCoordinates(next, start);
  return next;
}

// Reads one item of a LINE clause. Null without an error means that no item starts here, which is
// what ends the list in reportGroupClause.
Cobol::ReportLine* CobolParser::parseReportLine() {
  const ParserState start = getParserState();
  auto* line = new Cobol::ReportLine;
  std::uint32_t value = 0;
  if (plusFollows(*this)) {
    line->setPlus(1);
    line->setLine(requiredNumber(*this, "line count"));
  } else if (optionalReserved("ON") != nullptr) {
    // The words are required one after the other, so a missing NEXT is reported alone and PAGE is
    // not asked for.
    if (requiredReserved("NEXT") != nullptr && requiredReserved("PAGE") != nullptr) {
      line->setNextPage(1);
    }
  } else if (optionalReserved("NEXT") != nullptr) {
    if (requiredReserved("PAGE") != nullptr) line->setNextPage(1);
  } else if (numberOperand(*this, "line count", value)) {
    line->setLine(value);
    const bool on = optionalReserved("ON") != nullptr;
    if (optionalReserved("NEXT") != nullptr) {
      if (requiredReserved("PAGE") != nullptr) line->setNextPage(1);
    } else if (on) {
      expected("NEXT PAGE");
    }
  } else {
    // The node has not been handed to anyone yet, so it has to be freed here.
    TreeNode::deleteTree(line);
    return nullptr;
  }
  setCoordinates(line, start);
  return line;
}

// Reads one item of a COLUMN clause: PLUS 3 gives the plus flag and 3, a bare 3 only the number.
// As with lines, null ends the caller's list quietly.
Cobol::ReportColumn* CobolParser::parseReportColumn() {
  const ParserState start = getParserState();
  std::uint32_t value = 0;
  auto* column = new Cobol::ReportColumn;
  if (plusFollows(*this)) {
    column->setPlus(1);
    column->setColumn(requiredNumber(*this, "column count"));
  } else if (numberOperand(*this, "column count", value)) {
    column->setColumn(value);
  } else {
    TreeNode::deleteTree(column);
    return nullptr;
  }
  setCoordinates(column, start);
  return column;
}

// Collects identifiers and literals until none follows. ROUNDED is read once, after the last item,
// and so is stored for the whole clause and not for one item.
Cobol::Source* CobolParser::parseSource() {
  const ParserState start = getParserState();
  auto* source = new Cobol::Source;
  Cobol::IdOrLiteral* item = forwardIdOrLiteral();
  if (item == nullptr) expected("source option");
  for (; item != nullptr; item = forwardIdOrLiteral()) source->addSources(item);
  if (optionalReserved("ROUNDED") != nullptr) source->setRounded(1);
  setCoordinates(source, start);
  return source;
}

// The parts come in a fixed order: items, UPON, RESET, ROUNDED. The node is returned even when the
// items are missing, and the later parts are still looked for.
Cobol::Sum* CobolParser::parseSum() {
  const ParserState start = getParserState();
  auto* sum = new Cobol::Sum;
  Cobol::Expression* item = arithmeticExpression();
  if (item == nullptr) expected("sum item");
  for (; item != nullptr; item = arithmeticExpression()) sum->addItems(item);
  if (optionalReserved("UPON") != nullptr) {
    Cobol::DataIdentifier* upon = parseDataIdentifier();
    if (upon == nullptr) expected("upon item");
    for (; upon != nullptr; upon = parseDataIdentifier()) sum->addUpon(upon);
  }
  if (optionalReserved("RESET") != nullptr) {
    optionalReserved("ON");
    // FINAL is tried before a data name, and only one of the two is stored.
    if (optionalReserved("FINAL") != nullptr) {
      sum->setResetOnFinal(1);
    } else if (Cobol::DataIdentifier* id = parseDataIdentifier()) {
      sum->setResetOn(id);
    } else {
      expected("FINAL or data name");
    }
  }
  if (optionalReserved("ROUNDED") != nullptr) sum->setRounded(1);
  setCoordinates(sum, start);
  return sum;
}
