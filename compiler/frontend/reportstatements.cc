// The report writer's statements (GENERATE, INITIATE, TERMINATE,
// SUPPRESS) and the communication statements (ENABLE, DISABLE, PURGE,
// RECEIVE, SEND). Each is read after its verb and always gives its node,
// with what it could read; the dispatcher stamps it.

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"

namespace {

// The CD a statement names, reported as missing when it is not there.
Cobol::CdIdentifier* cdName(CobolParser& parser) {
  Cobol::CdIdentifier* cd = parser.parseCdIdentifier();
  if (cd == nullptr) parser.expected("cd name");
  return cd;
}

// ENABLE and DISABLE: the mode, the CD and the key.
template <class Statement>
Statement* terminalSwitch(CobolParser& parser) {
  auto* statement = new Statement;
  if (parser.optionalReserved("INPUT") != nullptr) {
    statement->setKind(parser.optionalReserved("TERMINAL") != nullptr ? "INPUT TERMINAL" : "INPUT");
  } else if (parser.optionalReserved("I-O") != nullptr) {
    // Without its TERMINAL the statement ends here.
    if (parser.requiredReserved("TERMINAL") == nullptr) return statement;
    statement->setKind("I-O TERMINAL");
  } else if (parser.optionalReserved("OUTPUT") != nullptr) {
    statement->setKind("OUTPUT");
  } else {
    parser.expected("INPUT, OUTPUT or I-O");
  }
  statement->setCd(cdName(parser));
  const bool with = parser.optionalReserved("WITH") != nullptr;
  if (parser.optionalReserved("KEY") != nullptr) {
    if (statement->setKey(parser.parseIdOrLiteral()) == nullptr) parser.expected("key");
  } else if (with) {
    parser.expected("KEY");
  }
  return statement;
}

// INITIATE and TERMINATE: report names while they come.
template <class Statement>
Statement* reportList(CobolParser& parser) {
  auto* statement = new Statement;
  Cobol::ReportIdentifier* report = parser.parseReportIdentifier();
  if (report == nullptr) parser.expected("report name");
  for (; report != nullptr; report = parser.parseReportIdentifier()) statement->addReports(report);
  return statement;
}

}  // namespace

Cobol::EnableStatement* CobolParser::parseEnableStatement() {
  return terminalSwitch<Cobol::EnableStatement>(*this);
}

Cobol::DisableStatement* CobolParser::parseDisableStatement() {
  return terminalSwitch<Cobol::DisableStatement>(*this);
}

Cobol::GenerateStatement* CobolParser::parseGenerateStatement() {
  auto* statement = new Cobol::GenerateStatement;
  // A report first; else a report group, read as a data item.
  Cobol::CobolNode* report = parseReportIdentifier();
  if (report == nullptr) report = parseDataIdentifier();
  if (report == nullptr) expected("report name");
  statement->setReport(report);
  return statement;
}

Cobol::InitiateStatement* CobolParser::parseInitiateStatement() {
  return reportList<Cobol::InitiateStatement>(*this);
}

Cobol::TerminateStatement* CobolParser::parseTerminateStatement() {
  return reportList<Cobol::TerminateStatement>(*this);
}

Cobol::SuppressStatement* CobolParser::parseSuppressStatement() {
  optionalReserved("PRINTING");
  return new Cobol::SuppressStatement;
}

Cobol::PurgeStatement* CobolParser::parsePurgeStatement() {
  auto* statement = new Cobol::PurgeStatement;
  statement->setCd(cdName(*this));
  return statement;
}

Cobol::ReceiveStatement* CobolParser::parseReceiveStatement() {
  ReservedRecovery end(this, "END-RECEIVE");
  auto* statement = new Cobol::ReceiveStatement;
  statement->setCd(cdName(*this));
  if (const char* what = optionalReserved("MESSAGE")) {
    statement->setWhat(what);
  } else if (const char* what = optionalReserved("SEGMENT")) {
    statement->setWhat(what);
  } else {
    expected("MESSAGE or SEGMENT");
  }
  if (requiredReserved("INTO") == nullptr) return statement;
  // The message keeps the spelling users of the compiler know.
  if (statement->setInto(parseDataIdentifier()) == nullptr) expected("identifer");
  statement->setWithData(parseWithData());
  optionalEndWord("END-RECEIVE");
  return statement;
}

Cobol::SendStatement* CobolParser::parseSendStatement() {
  auto* statement = new Cobol::SendStatement;
  statement->setCd(cdName(*this));
  if (optionalReserved("FROM") != nullptr &&
      statement->setFrom(parseIdOrLiteral()) == nullptr) {
    expected("identifier or literal");
  }
  const bool with = optionalReserved("WITH") != nullptr;
  const char* code = nullptr;
  for (const char* word : {"ESI", "EMI", "EGI"}) {
    if (code == nullptr) code = optionalReserved(word);
  }
  if (code != nullptr) {
    statement->setWith(code);
  } else if (statement->setWithId(parseDataIdentifier()) == nullptr && with) {
    expected("identifier");
  }
  statement->setAdvancing(parseAdvancing());
  if (optionalReserved("REPLACING") != nullptr) {
    optionalReserved("LINE");
    statement->setReplacing(1);
  }
  return statement;
}
