// The phrases that statements share, each parsed alone: the conditional
// phrases with their NOT forms, parameters, RETRY, AT LINE / COLUMN and
// the exception operand.
//
// No verb has a statement parser yet, so the statements of a phrase are
// UnimplementedVerbs, and their recovery runs to the next verb or to a
// word that an enclosing statement waits for. The fixture stands in for
// that statement with guards for NOT, NO and WITH.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "generic.h"
#include "operand_fixture.h"
#include "settings.h"

namespace {

using Routine = Cobol::CobolNode* (*)(CobolParser&);

template <auto parse>
Cobol::CobolNode* call(CobolParser& parser) {
  return (parser.*parse)();
}

struct PhraseCase {
  const char* name;
  Routine routine;
  std::string text;
  std::string tree;
  std::string messages;  // without the file name
  std::string next;      // the token after the phrase
  int dialect = dialectStandard;
  // The verb of a statement being read around the phrase, or null.
  const char* around = nullptr;
};

class PhraseTest : public OperandFixture {
 protected:
  void check(const PhraseCase& c) {
    source({c.text}, c.dialect);
    for (const char* name : {"A", "B"}) declare(name, keep(item(name)));
    ReservedRecovery notGuard(parser.get(), "NOT");
    ReservedRecovery noGuard(parser.get(), "NO");
    ReservedRecovery withGuard(parser.get(), "WITH");
    if (c.around != nullptr) parser->openStatements.push_back(c.around);
    const Outcome outcome = run([&] { return c.routine(*parser); });
    if (c.around != nullptr) parser->openStatements.pop_back();
    EXPECT_EQ(outcome.tree, c.tree) << c.name;
    std::string messages = outcome.messages;
    for (std::string::size_type at; (at = messages.find(path + ": ")) != std::string::npos;) {
      messages.erase(at, path.size() + 2);
    }
    EXPECT_EQ(messages, c.messages) << c.name;
    EXPECT_EQ(next(), c.next) << c.name;
  }
};

const std::string run1 = "    ImperativeStatement\n      UnimplementedVerb, verb=RUN\n";

TEST_F(PhraseTest, ConditionalPhrases) {
  const PhraseCase cases[] = {
      {"BothFormsInOneNode", &call<&CobolParser::parseOnSizeError>,
       "ON SIZE ERROR RUN X NOT ON SIZE ERROR RUN Y.",
       "OnSizeError\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n"
       "  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(22):unknown statement 'RUN'\nError at 1(46):unknown statement 'RUN'\n", "."},
      // The phrase being read ends its own list, though ON is a verb: the
      // second is a duplicate, and replaces the first.
      {"ThePhraseAgainAfterItsListIsADuplicate", &call<&CobolParser::parseOnSizeError>,
       "ON SIZE ERROR RUN ON SIZE ERROR RUN.",
       "OnSizeError\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(22):unknown statement 'RUN'\nError at 1(26):Duplicated ON SIZE ERROR clause\n"
       "Error at 1(40):unknown statement 'RUN'\n",
       "."},
      {"ALaterPhraseReplacesTheEarlierList", &call<&CobolParser::parseOnOverflow>,
       "OVERFLOW RUN NOT OVERFLOW RUN A NOT ON OVERFLOW ON.",
       "OnOverflow\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n"
       "  ImperativeStatement\n    UnimplementedVerb, verb=ON\n",
       "Error at 1(17):unknown statement 'RUN'\nError at 1(34):unknown statement 'RUN'\n"
       "Error at 1(40):Duplicated NOT ON OVERFLOW clause\n"
       "Error at 1(56):unknown statement 'ON'\n",
       "."},
      {"NoStatementAfterThePhrase", &call<&CobolParser::parseOnSizeError>, "ON SIZE ERROR.",
       "OnSizeError\n", "Error at 1(21):Expected imperative statement, found '.'\n", "."},
      {"AnotherPhraseIsGivenBack", &call<&CobolParser::parseOnSizeError>, "ON OVERFLOW RUN.",
       "<none>", "", "ON"},
      // NOT ON of another family is given back after a phrase: it may be
      // a phrase of a statement around (NOT AT END after an ADD's ON SIZE
      // ERROR in a READ's AT END), here a CALL.
      {"NotOnOfAnotherFamilyIsGivenBackAfterAPhrase", &call<&CobolParser::parseOnException>,
       "EXCEPTION CONTINUE NOT ON OVERFLOW CONTINUE.",
       "OnException\n  ImperativeStatement\n    ContinueStatement\n", "", "NOT", dialectStandard, "CALL"},
      // With no statement around that takes it, it stands in the list as
      // a stray phrase, read with its statements.
      {"NotOnOfAnotherFamilyWithoutItsStatementIsStray", &call<&CobolParser::parseOnException>,
       "EXCEPTION CONTINUE NOT ON OVERFLOW CONTINUE.",
       "OnException\n  ImperativeStatement\n    ContinueStatement\n    UnimplementedVerb, verb=NOT\n",
       "Error at 1(27):NOT ON OVERFLOW outside a CALL, STRING or UNSTRING statement\n", "."},
      // An unknown statement takes the phrases of another family with it:
      // it may have been written with them.
      {"AnUnknownStatementTakesThePhraseOfAnotherFamily", &call<&CobolParser::parseOnException>,
       "EXCEPTION RUN NOT ON OVERFLOW RUN.",
       "OnException\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(18):unknown statement 'RUN'\nError at 1(38):unknown statement 'RUN'\n", "."},
      {"AtIsOptionalBeforeEnd", &call<&CobolParser::parseAtEnd>, "END RUN NOT AT END RUN.",
       "AtEnd\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n"
       "  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(12):unknown statement 'RUN'\nError at 1(27):unknown statement 'RUN'\n", "."},
      {"EndOfPageAfterAt", &call<&CobolParser::parseAtEop>, "AT END-OF-PAGE RUN. ",
       "AtEop\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(23):unknown statement 'RUN'\n", "."},
      {"EopAlone", &call<&CobolParser::parseAtEop>, "NOT EOP RUN.",
       "AtEop\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(16):unknown statement 'RUN'\n", "."},
      {"InvalidWithoutKey", &call<&CobolParser::parseInvalidKey>,
       "INVALID RUN NOT INVALID KEY RUN.",
       "InvalidKey\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n"
       "  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(16):unknown statement 'RUN'\nError at 1(36):unknown statement 'RUN'\n", "."},
      {"InputErrorWithOrWithoutOn", &call<&CobolParser::parseOnInputError>,
       "INPUT ERROR RUN NOT ON INPUT ERROR RUN.",
       "OnInputError\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n"
       "  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(20):unknown statement 'RUN'\nError at 1(43):unknown statement 'RUN'\n", "."},
      {"OnInputWithoutErrorGivesNothing", &call<&CobolParser::parseOnInputError>, "ON INPUT RUN.",
       "<none>", "", "ON"},
      {"NoDataAndWithData", &call<&CobolParser::parseWithData>, "NO DATA RUN WITH DATA RUN.",
       "WithData\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n"
       "  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(16):unknown statement 'RUN'\nError at 1(30):unknown statement 'RUN'\n", "."},
      {"DuplicatedDataPhrase", &call<&CobolParser::parseWithData>, "DATA RUN WITH DATA RUN.",
       "WithData\n  ImperativeStatement\n    UnimplementedVerb, verb=RUN\n",
       "Error at 1(13):unknown statement 'RUN'\nError at 1(17):Duplicated WITH DATA clause\n"
       "Error at 1(27):unknown statement 'RUN'\n",
       "."},
  };
  for (const PhraseCase& c : cases) check(c);
}

TEST_F(PhraseTest, ParametersAndPositions) {
  const PhraseCase cases[] = {
      {"ByContentWithoutOperand", &call<&CobolParser::parseActualParameter>, "BY CONTENT.",
       "ActualParameter, omitted=\\x00, kind=\\x03, by3000Value=\\x00\n",
       "Error at 1(18):Expected data identifier, found '.'\n", "."},
      {"ByValueExpression", &call<&CobolParser::parseActualParameter>, "BY VALUE A + 1 B",
       "ActualParameter, omitted=\\x00, kind=\\x02, by3000Value=\\x00\n"
       "  BinaryArithmeticOperation, op=+\n    DataIdentifier, name=A\n"
       "    NumericLiteral, name=1\n",
       "", "B"},
      {"ByWithoutPassingWord", &call<&CobolParser::parseActualParameter>, "BY A",
       "ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x00\n  DataIdentifier, name=A\n",
       "Error at 1(11):Expected REFERENCE, VALUE or CONTENT, found 'A'\n", ""},
      {"OmittedIsNoArgument", &call<&CobolParser::parseActualParameter>, "OMITTED", "<none>", "",
       "OMITTED"},
      {"Hp3000BackslashForm", &call<&CobolParser::parseActualParameter>, "\\A\\ B",
       "ActualParameter, omitted=\\x00, kind=\\x00, by3000Value=\\x01\n"
       "  DataIdentifier, name=A\n",
       "", "B",
       dialectHp3000},
      {"FormalParameterWithoutItemGivesBack", &call<&CobolParser::parseFormalParameter>,
       "BY VALUE.", "<none>", "Error at 1(16):Expected data identifier, found '.'\n", "BY"},
      {"RetryIsNotReservedInTheStandardWords", &call<&CobolParser::parseRetry>, "RETRY 3 TIMES",
       "<none>", "", "RETRY"},
      {"ColumnThenLine", &call<&CobolParser::parseAtLineColumn>, "COLUMN 5 LINE 3 A",
       "AtLineColumn\n  NumericLiteral, name=5\n  NumericLiteral, name=3\n", "", "A"},
      {"RepeatedLineReplacesTheFirst", &call<&CobolParser::parseAtLineColumn>,
       "LINE 1 COL NUMBER 2 LINE A.",
       "AtLineColumn\n  NumericLiteral, name=2\n  DataIdentifier, name=A\n",
       "Error at 1(33):duplicated LINE clause\n", "."},
      {"NumberIsReadOnlyAfterColumn", &call<&CobolParser::parseAtLineColumn>, "LINE NUMBER 3",
       "AtLineColumn\n", "Error at 1(13):Expected line number, found 'NUMBER'\n", "NUMBER"},
      {"LastException", &call<&CobolParser::parseException>, "LAST A", "LastException\n", "", "A"},
      {"NamedException", &call<&CobolParser::parseException>, "EXCEPTION EC-SIZE A",
       "NamedException\n  ExceptionName, name=EC-SIZE\n", "", "A"},
      {"ExceptionWithoutName", &call<&CobolParser::parseException>, "EXCEPTION A",
       "NamedException\n", "Error at 1(18):Expected exception name, found 'A'\n", "A"},
      {"ObjectException", &call<&CobolParser::parseException>, "A B",
       "ObjectException\n  DataIdentifier, name=A\n", "", "B"},
  };
  for (const PhraseCase& c : cases) check(c);
}

}  // namespace
