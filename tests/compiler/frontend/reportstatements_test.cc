// The report writer's and communication statements read through the
// dispatcher, FREE in the HP-3000 dialect, and the parsers of ALLOCATE,
// INVOKE, RAISE, RESUME and VALIDATE called directly, since their words
// are no verbs.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reservedwords.h"
#include "statement_fixture.h"

namespace {

class ReportStatementsTest : public StatementFixture {
 protected:
  // Besides the fixture's items: the reports R1 and R2.
  void declareMore() override {
    for (const char* name : {"R1", "R2"}) {
      auto* report = keep(new Cobol::ReportDescription);
      report->setName(name);
      declare(name, report);
    }
  }

  // Which member holds which operand, where the tree alone does not
  // tell: one line "role=name ..." for the statements with such members.
  std::string members(const Cobol::CobolNode* node) override {
    const auto* statement = static_cast<const Cobol::ProcedureStatement*>(node);
    auto name = [](const SyntaxNode* node) -> std::string {
      if (node == nullptr) return "-";
      if (node->isKindOf(Cobol::DataIdentifier::classNumber)) {
        return static_cast<const Cobol::DataIdentifier*>(node)->getName();
      }
      return node->getClassName();
    };
    switch (statement->getClassNumber()) {
      case Cobol::SendStatement::classNumber: {
        auto* send = static_cast<const Cobol::SendStatement*>(statement);
        return "from=" + name(send->getFrom()) + " withId=" + name(send->getWithId()) + "\n";
      }
      case Cobol::EnableStatement::classNumber:
        return "key=" + name(static_cast<const Cobol::EnableStatement*>(statement)->getKey()) +
               "\n";
      case Cobol::DisableStatement::classNumber:
        return "key=" + name(static_cast<const Cobol::DisableStatement*>(statement)->getKey()) +
               "\n";
      case Cobol::AllocateStatement::classNumber: {
        auto* allocate = static_cast<const Cobol::AllocateStatement*>(statement);
        return "characters=" + name(allocate->getCharacters()) +
               " dataName=" + name(allocate->getDataName()) +
               " returning=" + name(allocate->getReturning()) + "\n";
      }
      case Cobol::InvokeStatement::classNumber: {
        auto* invoke = static_cast<const Cobol::InvokeStatement*>(statement);
        return "obj=" + name(invoke->getObj()) + " callee=" + name(invoke->getCallee()) +
               " returning=" + name(invoke->getReturning()) + "\n";
      }
      case Cobol::ReceiveStatement::classNumber: {
        auto* data = static_cast<const Cobol::ReceiveStatement*>(statement)->getWithData();
        if (data == nullptr) return "";
        auto count = [](const Cobol::ImperativeStatement* list) {
          return std::to_string(list != nullptr ? list->getStatementsCount() : 0);
        };
        return "on=" + count(data->getOn()) + " notOn=" + count(data->getNotOn()) + "\n";
      }
      default:
        return "";
    }
  }

};

TEST_F(ReportStatementsTest, EnableAndDisable) {
  const StatementCase cases[] = {
      {"InputTerminalWithKey", "ENABLE INPUT TERMINAL CD1 WITH KEY 'K'",
       "EnableStatement, kind=INPUT TERMINAL\n"
       "  CdIdentifier, name=CD1\n"
       "  AlphanumericLiteral, name=K\n"
       "key=Cobol::AlphanumericLiteral\n",
       ""},
      {"InputWithKeyItem", "ENABLE INPUT CD1 KEY A",
       "EnableStatement, kind=INPUT\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=A\n"
       "key=A\n",
       ""},
      {"Output", "DISABLE OUTPUT CD1",
       "DisableStatement, kind=OUTPUT\n"
       "  CdIdentifier, name=CD1\n"
       "key=-\n",
       ""},
      {"IoTerminal", "DISABLE I-O TERMINAL CD1 KEY 'K'",
       "DisableStatement, kind=I-O TERMINAL\n"
       "  CdIdentifier, name=CD1\n"
       "  AlphanumericLiteral, name=K\n"
       "key=Cobol::AlphanumericLiteral\n",
       ""},
      {"IoWithoutTerminal", "DISABLE I-O CD1",
       "DisableStatement, kind=<null>\n"
       "key=-\n",
       "20:Missing 'TERMINAL'\n"},
      {"NoMode", "ENABLE CD1",
       "EnableStatement, kind=<null>\n"
       "  CdIdentifier, name=CD1\n"
       "key=-\n",
       "15:Expected INPUT, OUTPUT or I-O, found 'CD1'\n"},
      {"NoCd", "ENABLE OUTPUT",
       "EnableStatement, kind=OUTPUT\n"
       "key=-\n",
       "22:Expected cd name, found '.'\n"},
      {"KeyWithoutOperand", "ENABLE OUTPUT CD1 KEY",
       "EnableStatement, kind=OUTPUT\n"
       "  CdIdentifier, name=CD1\n"
       "key=-\n",
       "30:Expected key, found '.'\n"},
      {"WithWithoutKey", "DISABLE INPUT CD1 WITH",
       "DisableStatement, kind=INPUT\n"
       "  CdIdentifier, name=CD1\n"
       "key=-\n",
       "31:Expected KEY, found '.'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(ReportStatementsTest, ReportWriterStatements) {
  const StatementCase cases[] = {
      {"GenerateReport", "GENERATE R1",
       "GenerateStatement\n"
       "  ReportIdentifier, name=R1\n",
       ""},
      {"GenerateGroup", "GENERATE A",
       "GenerateStatement\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"GenerateNothing", "GENERATE",
       "GenerateStatement\n",
       "17:Expected report name, found '.'\n"},
      {"InitiateTwo", "INITIATE R1 R2",
       "InitiateStatement\n"
       "  ReportIdentifier, name=R1\n"
       "  ReportIdentifier, name=R2\n",
       ""},
      {"InitiateNone", "INITIATE",
       "InitiateStatement\n",
       "17:Expected report name, found '.'\n"},
      {"TerminateStopsAtANonReport", "TERMINATE R2 A",
       "TerminateStatement\n"
       "  ReportIdentifier, name=R2\n",
       "", "A"},
      {"SuppressPrinting", "SUPPRESS PRINTING",
       "SuppressStatement\n",
       ""},
      {"SuppressAlone", "SUPPRESS",
       "SuppressStatement\n",
       ""},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(ReportStatementsTest, PurgeAndReceive) {
  const StatementCase cases[] = {
      {"Purge", "PURGE CD1",
       "PurgeStatement\n"
       "  CdIdentifier, name=CD1\n",
       ""},
      {"PurgeNothing", "PURGE A",
       "PurgeStatement\n",
       "14:Expected cd name, found 'A'\n", "A"},
      {"ReceiveWithBothDataPhrases",
       "RECEIVE CD1 MESSAGE INTO A NO DATA MOVE B TO C\nWITH DATA MOVE C TO B MOVE A TO B END-RECEIVE",
       "ReceiveStatement, what=MESSAGE\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=A\n"
       "  WithData\n"
       "    ImperativeStatement\n"
       "      SimpleMove\n"
       "        DataIdentifier, name=B\n"
       "        DataIdentifier, name=C\n"
       "    ImperativeStatement\n"
       "      SimpleMove\n"
       "        DataIdentifier, name=C\n"
       "        DataIdentifier, name=B\n"
       "      SimpleMove\n"
       "        DataIdentifier, name=A\n"
       "        DataIdentifier, name=B\n"
       "on=2 notOn=1\n",
       ""},
      {"ReceiveSegment", "RECEIVE CD1 SEGMENT INTO A",
       "ReceiveStatement, what=SEGMENT\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"ReceiveIntoNothing", "RECEIVE CD1 MESSAGE INTO",
       "ReceiveStatement, what=MESSAGE\n"
       "  CdIdentifier, name=CD1\n",
       "33:Expected identifer, found '.'\n"},
      {"ReceiveWithoutInto", "RECEIVE CD1 MESSAGE A",
       "ReceiveStatement, what=MESSAGE\n"
       "  CdIdentifier, name=CD1\n",
       "28:Missing 'INTO'\n"},
      {"ReceiveWithoutWhat", "RECEIVE CD1 INTO A",
       "ReceiveStatement, what=<null>\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=A\n",
       "20:Expected MESSAGE or SEGMENT, found 'INTO'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(ReportStatementsTest, Send) {
  const StatementCase cases[] = {
      {"FromWithEgi", "SEND CD1 FROM A WITH EGI",
       "SendStatement, replacing=\\x00, with=EGI\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=A\n"
       "from=A withId=-\n",
       ""},
      {"EgiWithAdvancing", "SEND CD1 FROM A WITH EGI AFTER ADVANCING 2 LINES",
       "SendStatement, replacing=\\x00, with=EGI\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=A\n"
       "  Advancing, after=\\x01, page=\\x00\n"
       "    NumericLiteral, name=2\n"
       "from=A withId=-\n",
       ""},
      {"WithItem", "SEND CD1 WITH X",
       "SendStatement, replacing=\\x00, with=<null>\n"
       "  CdIdentifier, name=CD1\n"
       "  DataIdentifier, name=X\n"
       "from=- withId=X\n",
       ""},
      {"EmiWithoutWith", "SEND CD1 FROM 'MSG' EMI REPLACING LINE",
       "SendStatement, replacing=\\x01, with=EMI\n"
       "  CdIdentifier, name=CD1\n"
       "  AlphanumericLiteral, name=MSG\n"
       "from=Cobol::AlphanumericLiteral withId=-\n",
       ""},
      {"FromNothing", "SEND CD1 FROM",
       "SendStatement, replacing=\\x00, with=<null>\n"
       "  CdIdentifier, name=CD1\n"
       "from=- withId=-\n",
       "22:Expected identifier or literal, found '.'\n"},
      {"WithNothing", "SEND CD1 WITH",
       "SendStatement, replacing=\\x00, with=<null>\n"
       "  CdIdentifier, name=CD1\n"
       "from=- withId=-\n",
       "22:Expected identifier, found '.'\n"},
      {"SendNoCd", "SEND FROM A",
       "SendStatement, replacing=\\x00, with=<null>\n"
       "  DataIdentifier, name=A\n"
       "from=A withId=-\n",
       "13:Expected cd name, found 'FROM'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(ReportStatementsTest, Free) {
  const StatementCase cases[] = {
      {"TwoPointers", "FREE A B",
       "FreeStatement\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n",
       "", ".", dialectHp3000},
      {"NoPointer", "FREE",
       "FreeStatement\n",
       "13:Expected pointer name, found '.'\n", ".", dialectHp3000},
      // FREE is no reserved word of the standard dialect.
      // A statement of another dialect's: an unknown statement here.
      {"NotAVerbInTheStandardDialect", "FREE A", "UnimplementedVerb, verb=FREE\n", "8:unknown statement 'FREE'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

TEST_F(ReportStatementsTest, NewerStatementsAreNoVerbs) {
  for (const char* verb : {"ALLOCATE", "INVOKE", "RAISE", "RESUME", "VALIDATE"}) {
    for (int dialect : {dialectStandard, dialect2002, dialectHp3000}) {
      // A word the dialect reserves starts no statement; any other is a
      // misspelt verb.
      if (checkReservedWord(verb, dialect) != nullptr) {
        check({"NoVerb", std::string(verb) + " A", "<none>", "", verb, dialect});
      } else {
        check({"NoVerb", std::string(verb) + " A", "UnimplementedVerb, verb=" + std::string(verb) + "\n",
               "8:unknown statement '" + std::string(verb) + "'\n", ".", dialect});
      }
    }
  }
}


TEST_F(ReportStatementsTest, NewerStatementsReadDirectly) {
  struct DirectCase {
    StatementCase c;
    Cobol::ProcedureStatement* (*parse)(CobolParser&);
  };
  auto allocate = [](CobolParser& p) -> Cobol::ProcedureStatement* {
    return p.parseAllocateStatement();
  };
  auto invoke = [](CobolParser& p) -> Cobol::ProcedureStatement* {
    return p.parseInvokeStatement();
  };
  auto raise = [](CobolParser& p) -> Cobol::ProcedureStatement* {
    return p.parseRaiseStatement();
  };
  auto resume = [](CobolParser& p) -> Cobol::ProcedureStatement* {
    return p.parseResumeStatement();
  };
  auto validate = [](CobolParser& p) -> Cobol::ProcedureStatement* {
    return p.parseValidateStatement();
  };
  const DirectCase cases[] = {
      {{"AllocateCharacters", "N * 2 CHARACTERS RETURNING X",
       "AllocateStatement, initialized=\\x00\n"
       "  BinaryArithmeticOperation, op=*\n"
       "    DataIdentifier, name=N\n"
       "    NumericLiteral, name=2\n"
       "  DataIdentifier, name=X\n"
       "characters=Cobol::BinaryArithmeticOperation dataName=- returning=X\n",
       ""}, allocate},
      {{"AllocateItem", "A RETURNING X",
       "AllocateStatement, initialized=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=X\n"
       "characters=- dataName=A returning=X\n",
       ""}, allocate},
      {{"AllocateNothing", "RETURNING X",
       "AllocateStatement, initialized=\\x00\n"
       "  DataIdentifier, name=X\n"
       "characters=- dataName=- returning=X\n",
       "8:Expected data name, found 'RETURNING'\n"}, allocate},
      {{"AllocateNoPointer", "A RETURNING",
       "AllocateStatement, initialized=\\x00\n"
       "  DataIdentifier, name=A\n"
       "characters=- dataName=A returning=-\n",
       "20:Expected pointer name, found '.'\n"}, allocate},
      {{"AllocateNoReturning", "A",
       "AllocateStatement, initialized=\\x00\n"
       "  DataIdentifier, name=A\n"
       "characters=- dataName=A returning=-\n",
       "10:Missing 'RETURNING'\n"}, allocate},
      {{"Invoke", "A 'M' USING B BY CONTENT C RETURNING D",
       "InvokeStatement\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=M\n"
       "  ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x00\n"
       "    DataIdentifier, name=B\n"
       "  ActualParameter, omitted=\\x00, kind=\\x03, by3000Value=\\x00\n"
       "    DataIdentifier, name=C\n"
       "  DataIdentifier, name=D\n"
       "obj=A callee=Cobol::AlphanumericLiteral returning=D\n",
       ""}, invoke},
      {{"InvokeNoObject", "'M'",
       "InvokeStatement\n"
       "  AlphanumericLiteral, name=M\n"
       "obj=- callee=Cobol::AlphanumericLiteral returning=-\n",
       "8:Expected object name, found 'M'\n"}, invoke},
      {{"InvokeUsingNothing", "A 'M' USING",
       "InvokeStatement\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=M\n"
       "obj=A callee=Cobol::AlphanumericLiteral returning=-\n",
       "20:Expected call parameter, found '.'\n"}, invoke},
      {{"InvokeReturningNothing", "A 'M' RETURNING",
       "InvokeStatement\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=M\n"
       "obj=A callee=Cobol::AlphanumericLiteral returning=-\n",
       "24:Expected data identifier, found '.'\n"}, invoke},
      {{"RaiseObject", "A",
       "RaiseStatement\n"
       "  ObjectException\n"
       "    DataIdentifier, name=A\n",
       ""}, raise},
      {{"RaiseNothing", "",
       "RaiseStatement\n",
       "9:Expected exception, found '.'\n"}, raise},
      {{"ResumeAtProcedure", "P1 IN S1",
       "ResumeStatement\n"
       "  CodeIdentifier, name=P1, qualifier=S1\n",
       ""}, resume},
      {{"ResumeNextStatement", "NEXT STATEMENT",
       "ResumeStatement\n",
       "13:Missing 'STATEMENT'\n"}, resume},
      {{"ResumeNothing", "",
       "ResumeStatement\n",
       "9:Expected procedure name, found '.'\n"}, resume},
      {{"ValidateTwo", "A B",
       "ValidateStatement\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n",
       ""}, validate},
      {{"ValidateNothing", "",
       "ValidateStatement\n",
       "9:Expected identifier, found '.'\n"}, validate},
  };
  for (const DirectCase& d : cases) {
    checkWith(d.c, [this, &d] { return d.parse(*parser); });
  }
}

}  // namespace
