// Error recovery: each recoverer's rule, the guards that push and pop
// them, and the required helpers resuming at the innermost resumption
// point of the constructs that are open.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolparser.h"
#include "generic.h"
#include "parse_fixture.h"

namespace {

std::string shown(const char* text) { return text != nullptr ? text : "<none>"; }

// ---------------------------------------------------------------------
// The recoverers' rules

const int standard = 1;
// Dialects are passed as bits that can be joined with |, as the ALLOW row does with 1 | 2, which
// gives 3. This value is passed alone, without the standard bit.
const int hp3000 = 4;

// One row of the recoverer table. The dialect stands last and has a default, so a row names it
// only when the answer depends on it.
struct RecovererCase {
  const char* name;
  std::vector<std::string> lines;
  // In the row {"A.", "PARA-1."} a value of 2 passes over A and its period, so the question is
  // asked at PARA-1 with a period just behind it.
  int skipFirst;  // tokens passed over before the question
  std::function<int(Parser&)> ask;
  bool accepts;
  int dialect = standard;
};

// Own is named by the caller and the word types are deduced, so one helper serves recoverers with
// and without a word. The words are captured by value; string literals arrive as const char*
// pointers, which stay valid for the whole run.
template <class Own, class... Word>
std::function<int(Parser&)> asking(Word... word) {
  return [=](Parser& parser) {
    // The recoverer is built anew for each question, so nothing can carry over from the first
    // answer to the second. With no words this still declares an object and not a function,
    // because an empty pack does not change how the line is parsed.
    Own recoverer(word...);
    return recoverer.recover(parser);
  };
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecovererCase. Without it a failure would show the bytes of the struct instead of the row's
// name.
void PrintTo(const RecovererCase& c, std::ostream* out) { *out << c.name; }

class RecovererTest : public ParseFixture, public ::testing::WithParamInterface<RecovererCase> {};

// A recoverer only looks ahead, so the position and the next token must be the same after the
// question as before. It is asked twice because the first look may already have pulled tokens in,
// and the answer must not depend on that.
TEST_P(RecovererTest, AnswersWithoutConsumingAnything) {
  const RecovererCase& c = GetParam();
  CobolParser& p = source(c.lines, c.dialect);
  skip(c.skipFirst);
  const int before = tokenNumber();
  // recover() answers with an int, and any value other than zero counts as acceptance.
  EXPECT_EQ(c.ask(p) != 0, c.accepts);
  EXPECT_EQ(tokenNumber(), before);
  EXPECT_EQ(next(), freshToken(before));
  EXPECT_EQ(c.ask(p) != 0, c.accepts) << "a second question, answered from the pipe";
  EXPECT_EQ(tokenNumber(), before);
}

// Most accepting rows have a near miss beside them that differs in one respect. MAIN-LOGIC and 100
// can head a procedure section, while -100 and the reserved word LINKAGE cannot. FREE is refused
// as a verb in the standard dialect and accepted with hp3000.
INSTANTIATE_TEST_SUITE_P(
    Recovery, RecovererTest,
    ::testing::Values(
        RecovererCase{"ReservedWord", {"END-IF"}, 0, asking<ReservedRecoverer>("END-IF"), true},
        RecovererCase{"ReservedWordInLowerCase", {"end-if"}, 0,
                      asking<ReservedRecoverer>("END-IF"), true},
        RecovererCase{"OtherReservedWord", {"END-ADD"}, 0, asking<ReservedRecoverer>("END-IF"),
                      false},
        RecovererCase{"WordNotReservedInTheDialect", {"REPOSITORY"}, 0,
                      asking<ReservedRecoverer>("REPOSITORY"), false},
        RecovererCase{"Operator", {")"}, 0, asking<OpRecoverer>(")"), true},
        RecovererCase{"OtherOperator", {"("}, 0, asking<OpRecoverer>(")"), false},
        RecovererCase{"NamedSection", {"LINKAGE SECTION."}, 0,
                      asking<SectionRecoverer>("LINKAGE"), true},
        RecovererCase{"OtherNamedSection", {"WORKING-STORAGE SECTION."}, 0,
                      asking<SectionRecoverer>("LINKAGE"), false},
        RecovererCase{"SectionWordWithoutSection", {"LINKAGE DIVISION."}, 0,
                      asking<SectionRecoverer>("LINKAGE"), false},
        RecovererCase{"ProcedureSection", {"MAIN-LOGIC SECTION."}, 0,
                      asking<SectionRecoverer>(""), true},
        RecovererCase{"NumberedSection", {"100 SECTION."}, 0, asking<SectionRecoverer>(""), true},
        RecovererCase{"SectionHeaderOnTwoLines", {"MAIN-LOGIC", "    SECTION."}, 0,
                      asking<SectionRecoverer>(""), true},
        RecovererCase{"SignedNumberSection", {"-100 SECTION."}, 0, asking<SectionRecoverer>(""),
                      false},
        RecovererCase{"ReservedWordSection", {"LINKAGE SECTION."}, 0,
                      asking<SectionRecoverer>(""), false},
        RecovererCase{"ParagraphIsNoSection", {"MAIN-LOGIC."}, 0, asking<SectionRecoverer>(""),
                      false},
        RecovererCase{"Division", {"PROCEDURE DIVISION."}, 0,
                      asking<DivisionRecoverer>("PROCEDURE"), true},
        RecovererCase{"OtherDivision", {"DATA DIVISION."}, 0,
                      asking<DivisionRecoverer>("PROCEDURE"), false},
        RecovererCase{"DivisionWordWithoutDivision", {"PROCEDURE SECTION."}, 0,
                      asking<DivisionRecoverer>("PROCEDURE"), false},
        RecovererCase{"Period", {"."}, 0, asking<DotRecoverer>(), true},
        RecovererCase{"NoPeriod", {"A."}, 0, asking<DotRecoverer>(), false},
        RecovererCase{"ParagraphAfterAPeriod", {"A.", "PARA-1."}, 2,
                      asking<ParagraphRecoverer>(), true},
        RecovererCase{"NumberedParagraphAfterAPeriod", {"A.", "100."}, 2,
                      asking<ParagraphRecoverer>(), true},
        RecovererCase{"ParagraphNotAfterAPeriod", {"A", "PARA-1."}, 1,
                      asking<ParagraphRecoverer>(), false},
        RecovererCase{"ParagraphAtTheFirstToken", {"PARA-1."}, 0, asking<ParagraphRecoverer>(),
                      false},
        RecovererCase{"SectionIsNoParagraph", {"A.", "PARA-1 SECTION."}, 2,
                      asking<ParagraphRecoverer>(), false},
        RecovererCase{"VerbIsNoParagraph", {"A.", "EXIT."}, 2, asking<ParagraphRecoverer>(),
                      false},
        RecovererCase{"Verb", {"MOVE A TO B"}, 0, asking<VerbRecoverer>(), true},
        RecovererCase{"ReservedWordThatIsNoVerb", {"TO B"}, 0, asking<VerbRecoverer>(), false},
        RecovererCase{"PlainWord", {"MOVER"}, 0, asking<VerbRecoverer>(), false},
        RecovererCase{"VerbOfAnotherDialect", {"FREE A"}, 0, asking<VerbRecoverer>(), false},
        RecovererCase{"VerbOfTheDialect", {"FREE A"}, 0, asking<VerbRecoverer>(), true, hp3000},
        RecovererCase{"DataClauseWord", {"PIC X"}, 0, asking<DataRecordRecoverer>(), true},
        RecovererCase{"DataClauseWordValues", {"VALUES 1"}, 0, asking<DataRecordRecoverer>(),
                      true},
        RecovererCase{"LastDataClauseWord", {"WITH POINTER"}, 0, asking<DataRecordRecoverer>(),
                      true},
        RecovererCase{"FirstDataClauseWord", {"ALLOW 1"}, 0, asking<DataRecordRecoverer>(), false},
        RecovererCase{"DataClauseWordOfThe2002Set", {"ALLOW 1"}, 0,
                      asking<DataRecordRecoverer>(), true, standard | 2},
        // Not on the list, although it starts a usage.
        RecovererCase{"BinaryLongIsNoDataClauseWord", {"BINARY-LONG"}, 0,
                      asking<DataRecordRecoverer>(), false},
        RecovererCase{"PlainWordIsNoDataClauseWord", {"PICTURES"}, 0,
                      asking<DataRecordRecoverer>(), false}),
    [](const ::testing::TestParamInfo<RecovererCase>& info) {
      // The name becomes part of the test's name, so it must be unique within the table and made
      // of letters, digits or underscores. That is why the rows are named without blanks or
      // hyphens.
      return std::string(info.param.name);
    });

// ---------------------------------------------------------------------
// Guards

struct GuardCase {
  const char* name;
  std::function<std::shared_ptr<void>(CobolParser*)> open;  // the guard, deleted as its class
  const char* line;  // starts with a token at which the guard's recoverer accepts
  // Two tokens before the line: a period for a paragraph header, but no
  // period before a period, which would be dropped as redundant.
  const char* lead = "X.";
};

// Guards of different classes need one common type to sit in the table, and shared_ptr<void>
// provides it. It remembers how to destroy the Guard that make_shared created, so dropping the
// pointer runs that class's own destructor.
template <class Guard, class... Word>
std::function<std::shared_ptr<void>(CobolParser*)> guarding(Word... word) {
  return [=](CobolParser* parser) { return std::make_shared<Guard>(parser, word...); };
}

void PrintTo(const GuardCase& c, std::ostream* out) { *out << c.name; }

class GuardTest : public ParseFixture, public ::testing::WithParamInterface<GuardCase> {};

// The same token is recovered from three times: with no guard, with the guard open and after it is
// gone. Only the middle call may stop there, which ties the change in behaviour to the guard's
// lifetime.
TEST_P(GuardTest, RecoveryResumesOnlyWhileTheGuardLives) {
  const GuardCase& c = GetParam();
  CobolParser& p = source({c.lead, c.line});
  // Both tokens of the lead are passed over, X and its period or X and Y, so that the question
  // starts at the first token of the case's line.
  skip(2);
  const ParserState start = p.getParserState();
  const std::string first = next();

  // recover() returns the text of a token it skipped, or null when a recoverer accepts and nothing
  // is skipped.
  EXPECT_EQ(shown(p.recover()), first) << "no guard: the token is skipped";
  // The call above consumed the token, so the parser has to be put back before the guard is tried
  // on the same one.
  p.setParserState(start);

  std::shared_ptr<void> guard = c.open(&p);
  EXPECT_EQ(p.recover(), nullptr);
  EXPECT_EQ(tokenNumber(), start.position);

  // This runs the guard's destructor. No rewinding is needed here, as the check above showed that
  // the position had not moved.
  guard.reset();
  EXPECT_EQ(shown(p.recover()), first) << "the guard's recoverer is gone";
}

INSTANTIATE_TEST_SUITE_P(
    Recovery, GuardTest,
    ::testing::Values(
        GuardCase{"Dot", guarding<DotRecovery>(), ". A", "X Y"},
        GuardCase{"DataRecord", guarding<DataRecordRecovery>(), "OCCURS 3"},
        GuardCase{"Verb", guarding<VerbRecovery>(), "DISPLAY A"},
        GuardCase{"Paragraph", guarding<ParagraphRecovery>(), "PARA-2."},
        GuardCase{"AnySection", guarding<SectionRecovery>(), "S-2 SECTION."},
        GuardCase{"NamedSection", guarding<SectionRecovery>("REPORT"), "REPORT SECTION."},
        GuardCase{"Division", guarding<DivisionRecovery>("DATA"), "DATA DIVISION."},
        GuardCase{"ReservedWord", guarding<ReservedRecovery>("END-PERFORM"), "END-PERFORM"}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// The four tokens are visited in turn. The outer guard stops at the first END-IF and the inner one
// at the period. Once the inner scope closes the period is skipped, and the outer guard stops
// again at the second END-IF.
TEST_F(ParseFixture, NestedGuardsArePoppedInReverseOrder) {
  CobolParser& p = source({"END-IF . END-IF ."});
  const ParserState start = p.getParserState();
  {
    ReservedRecovery statement(&p, "END-IF");
    {
      DotRecovery sentence(&p);
      EXPECT_EQ(p.recover(), nullptr) << "the outer guard still answers";
      skip(1);
      EXPECT_EQ(p.recover(), nullptr) << "the inner guard answers";
    }
    EXPECT_EQ(shown(p.recover()), ".") << "the inner guard is gone";
    EXPECT_EQ(p.recover(), nullptr) << "the outer guard stays";
  }
  // Back at the first END-IF with both scopes closed, the token that stopped recovery at the start
  // is now skipped, so no recoverer was left behind.
  p.setParserState(start);
  EXPECT_EQ(shown(p.recover()), "END-IF");
}

// ---------------------------------------------------------------------
// Resuming after a missing element

class ResumeTest : public ParseFixture {
 protected:
  // Reads the words before the missing element.
  void consume(std::initializer_list<const char*> words) {
    // ASSERT_NE leaves only this helper, not the test that called it. After a word that does not
    // match, the test goes on with the parser at the wrong place, and its later failures follow
    // from the first.
    for (const char* word : words) ASSERT_NE(parser->optionalId(word), nullptr) << word;
  }
};

TEST_F(ResumeTest, StopsAtTheFirstResumptionPointOfAnyOpenConstruct) {
  struct Case {
    const char* line;
    const char* after;  // where the recovery stopped
  };
  // In the first row B and C are skipped and the period stops the recovery. In the second
  // PROCEDURE comes before any period, and in the third the verb DISPLAY comes first. In the last
  // no guard ever accepts, so recovery runs to the end of the input.
  const Case cases[] = {
      {"MOVE A B C. PROCEDURE DIVISION.", "."},
      {"MOVE A B C PROCEDURE DIVISION. X.", "PROCEDURE"},
      {"MOVE A B DISPLAY C.", "DISPLAY"},
      {"MOVE A B C", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    CobolParser& p = source({c.line});
    // The guards are opened from the outermost construct inwards. They are locals of the loop
    // body, so they are gone before the next case calls source() again.
    DivisionRecovery program(&p, "PROCEDURE");
    DotRecovery sentence(&p);
    VerbRecovery statement(&p);
    consume({"MOVE", "A"});
    // Capturing starts after the leading words are read. The whole text is compared, so the tokens
    // skipped on the way must not cause messages of their own.
    CapturedOutput out;
    const char* result = p.requiredReserved("TO");
    // The column counts seven places in front of the given text: B is the eighth character of the
    // line, which makes 15.
    EXPECT_EQ(out.text(), error(1, 15, "Missing 'TO'"));
    EXPECT_EQ(result, nullptr);
    EXPECT_EQ(next(), c.after);
  }
}

// B and C are skipped until TO turns up, ahead of the period that would have ended the search. The
// helper then consumes TO and returns it as if it had been in place, although the message has been
// given.
TEST_F(ResumeTest, TheElementBeforeAResumptionPointIsTaken) {
  CobolParser& p = source({"MOVE A B C TO D. E."});
  DotRecovery sentence(&p);
  VerbRecovery statement(&p);
  consume({"MOVE", "A"});
  CapturedOutput out;
  const char* result = p.requiredReserved("TO");
  EXPECT_EQ(out.text(), error(1, 15, "Missing 'TO'"));
  EXPECT_EQ(shown(result), "TO");
  EXPECT_EQ(next(), "D");
}

// The sentence guard accepts the period where TO was expected, so the TO further along the line is
// not reached. The period is the seventh character of the text, hence column 14.
TEST_F(ResumeTest, ARecovererThatAcceptsAtOnceStopsBeforeAnythingIsSkipped) {
  CobolParser& p = source({"MOVE A. B TO C."});
  DotRecovery sentence(&p);
  consume({"MOVE", "A"});
  CapturedOutput out;
  const char* result = p.requiredReserved("TO");
  EXPECT_EQ(out.text(), error(1, 14, "Missing 'TO'"));
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(next(), ".");
}

// Without its period, a sentence runs into the next paragraph header:
// the header's name is taken for a stray token, since a paragraph starts
// only after a period, and the header's period ends the sentence.
TEST_F(ResumeTest, AMissingPeriodBeforeAParagraphHeaderEndsTheSentenceAtTheHeadersPeriod) {
  CobolParser& p = source({"PARA-1.", "    MOVE A TO B", "PARA-2.", "    DISPLAY B."});
  // Both outer guards are open while the sentence is read, yet neither stops at PARA-2, because
  // the token before it is B and not a period.
  SectionRecovery section(&p);
  ParagraphRecovery paragraph(&p);
  consume({"PARA-1"});
  ASSERT_NE(p.requiredDot(), nullptr);
  // The sentence guard is opened only after the header's own period has been read, as it would be
  // for the first sentence of a paragraph.
  DotRecovery sentence(&p);
  consume({"MOVE", "A", "TO", "B"});
  CapturedOutput out;
  const char* result = p.requiredDot();
  EXPECT_EQ(out.text(), error(3, 8, "Expected '.', found 'PARA-2'"));
  // This is the period that follows PARA-2. It is consumed as the end of the sentence, so parsing
  // goes on at DISPLAY and the header is lost as a paragraph.
  EXPECT_EQ(shown(result), ".");
  EXPECT_EQ(next(), "DISPLAY");
  // The lost header must not lead to a second error.
  EXPECT_EQ(p.getNumErrors(), 1);
}

TEST_F(ResumeTest, AParagraphHeaderAfterAPeriodIsAResumptionPoint) {
  CobolParser& p = source({"PARA-1.", "    MOVE A B.", "PARA-2.", "    DISPLAY B."});
  // No sentence guard is open here, so recovery passes over B and the period behind it. It stops
  // at PARA-2, which now does follow a period; with a DotRecovery open it would have stopped at
  // the period instead.
  ParagraphRecovery paragraph(&p);
  consume({"PARA-1"});
  ASSERT_NE(p.requiredDot(), nullptr);
  consume({"MOVE", "A"});
  CapturedOutput out;
  const char* result = p.requiredReserved("TO");
  EXPECT_EQ(out.text(), error(2, 19, "Missing 'TO'"));
  EXPECT_EQ(result, nullptr);
  EXPECT_EQ(next(), "PARA-2");
}

}  // namespace
