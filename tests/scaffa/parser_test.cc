/*
 * Drives Parser over in-memory text boxes and compares what it prints, reads and restores with
 * exact expectations. The report tests check wording, position and stream order through a
 * CapturedOutput. The reading tests push and pop environments, which form a stack whose top
 * supplies the next character. The recovery tests script recoverers that log their names, and the
 * last test passes symbol calls through to the table. Boxes and recoverers are locals of each
 * test, so the parser only borrows them.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "captured_output.h"
#include "comp_parser.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// A text box with a file name, placed at a line and column.
class NamedText : public TextInputBox {
 public:
  NamedText(const char* text, const char* name, int line = 1, int column = 1)
      : TextInputBox(Text(text)) {
    setName(name);
    setInputState({0, line, column});
  }
};

}  // namespace

// ---------------------------------------------------------------------
// Reports

TEST(ParserReportTest, HeadersCarryTheFileNameWhenTheBoxHasOne) {
  NamedText named("x", "prog.cbl", 12, 8);
  // An empty name counts as no name, so reports on this box drop the file prefix.
  NamedText unnamed("x", "", 3, 4);
  Parser withName(&named);
  Parser withoutName(&unnamed);
  CapturedOutput output;
  withName.printError("Missing '%s'", "FD");
  withoutName.printError("Missing '%s'", "FD");
  withName.printWarning("%s is obsolete", "ALTER");
  withoutName.printWarning("%s is obsolete", "ALTER");
  withName.printError("Expected %s, found '%s'", "a period", "X");
  withName.printError("no arguments");
  withName.printWarning("%d and %d", 1, 2);
  // The prefix also changes the case of the wording: a named report says "warning" and an unnamed
  // one "Warning", while "Error" is capitalised in both.
  EXPECT_EQ(output.text(),
            "prog.cbl: Error at 12(8):Missing 'FD'\n"
            "Error at 3(4):Missing 'FD'\n"
            "prog.cbl: warning at 12(8):ALTER is obsolete\n"
            "Warning at 3(4):ALTER is obsolete\n"
            "prog.cbl: Error at 12(8):Expected a period, found 'X'\n"
            "prog.cbl: Error at 12(8):no arguments\n"
            "prog.cbl: warning at 12(8):1 and 2\n");
  EXPECT_EQ(withName.getNumErrors(), 3);
  EXPECT_EQ(withName.getNumWarnings(), 2);
  EXPECT_EQ(withoutName.getNumErrors(), 1);
}

TEST(ParserReportTest, TheErrorLimitSuppressesTheRest) {
  // The notice comes with the first error past the limit, not on reaching it: with five errors,
  // limit 4 prints four and then the notice, while limit 5 prints all five and no notice. A limit
  // of zero or less means no limit.
  const struct { int limit; int printed; bool suppressed; } cases[] = {
      {3, 3, true}, {1, 1, true}, {4, 4, true}, {5, 5, false}, {6, 5, false}, {0, 5, false}, {-1, 5, false}};
  for (const auto& c : cases) {
    TextInputBox box(Text("x"));
    Parser parser(&box);
    parser.setMaxErrors(c.limit);
    CapturedOutput output;
    for (int i = 1; i <= 5; ++i) parser.printError("error %d", i);
    std::string expected;
    for (int i = 1; i <= c.printed; ++i) {
      expected += "Error at 1(1):error " + std::to_string(i) + "\n";
    }
    if (c.suppressed) expected += "Remainder of errors suppressed!\n";
    EXPECT_EQ(output.text(), expected) << "limit " << c.limit;
    // Suppressed errors still count, so the total is five even when the limit is 1.
    EXPECT_EQ(parser.getNumErrors(), 5) << "limit " << c.limit;
  }
}

TEST(ParserReportTest, WarningsHaveNoLimit) {
  TextInputBox box(Text("x"));
  Parser parser(&box);
  parser.setMaxErrors(1);
  CapturedOutput output;
  parser.printWarning("first");
  parser.printWarning("second");
  EXPECT_EQ(output.text(), "Warning at 1(1):first\nWarning at 1(1):second\n");
  EXPECT_EQ(parser.getNumWarnings(), 2);
}

TEST(ParserReportTest, StandardOutputIsFlushedBeforeEachReport) {
  TextInputBox box(Text("x"));
  Parser parser(&box);
  parser.setMaxErrors(1);
  CapturedOutput output;
  // Without a newline the text stays in stdout's buffer until flushed.
  std::printf("listing 1 ");
  parser.printError("one");
  std::printf("listing 2 ");
  // This second error exceeds the limit, so only the notice is printed, and it must flush stdout
  // too or "listing 2" would land after it.
  parser.printError("two");
  std::printf("listing 3");
  EXPECT_EQ(output.text(),
            "listing 1 Error at 1(1):one\nlisting 2 Remainder of errors suppressed!\nlisting 3");
}

TEST(ParserReportTest, AParserWithoutAnEnvironmentReportsWithoutAPosition) {
  Parser parser;
  CapturedOutput output;
  parser.printError("lost %s", "input");
  parser.printWarning("also lost");
  EXPECT_EQ(output.text(), "Error at 0(0):lost input\nWarning at 0(0):also lost\n");
}

// ---------------------------------------------------------------------
// Characters, states and environments

TEST(ParserTest, WithoutAnEnvironmentTheInputIsAtItsEnd) {
  Parser parser;
  EXPECT_EQ(parser.ibox(), nullptr);
  EXPECT_EQ(parser.getEnvironmentCount(), 0);
  EXPECT_EQ(parser.getName(), nullptr);
  // With no box to ask, both ways of reading answer -1, and recover and popEnvironment answer null
  // instead of panicking.
  EXPECT_EQ(parser.getChar(), -1);
  EXPECT_EQ(parser.peekChar(), -1);
  EXPECT_TRUE(parser.matchEof());
  EXPECT_EQ(parser.recover(), nullptr);
  const ParserState s = parser.getParserState();
  EXPECT_EQ(s.sourceFile, nullptr);
  parser.setParserState(s);
  EXPECT_EQ(parser.popEnvironment(), nullptr);
}

TEST(ParserTest, ReadsItsBoxAsANamedSourceFile) {
  NamedText box("ab", "main.cbl");
  Parser parser(&box);
  EXPECT_EQ(parser.ibox(), &box);
  EXPECT_EQ(parser.getEnvironmentCount(), 1);
  const ParserState start = parser.getParserState();
  ASSERT_NE(start.sourceFile, nullptr);
  EXPECT_STREQ(start.sourceFile->getName(), "main.cbl");
  Text t;
  // Each call takes one character as a token and appends it to t, so two calls build "ab"; the
  // third returns 0 and leaves t alone.
  EXPECT_EQ(parser.getToken(t), 1);
  EXPECT_EQ(parser.any(t), 1);
  EXPECT_EQ(parser.getToken(t), 0);
  EXPECT_EQ(t, "ab");
  // Going back to the saved state rewinds the box itself, so column 1 and 'a' come round again.
  parser.setParserState(start);
  EXPECT_EQ(parser.getColumnNumber(), 1);
  EXPECT_EQ(parser.peekChar(), 'a');
}

TEST(ParserTest, MatchEofConsumesNothing) {
  TextInputBox box(Text("ab"));
  Parser parser(&box);
  parser.getChar();
  EXPECT_FALSE(parser.matchEof());
  EXPECT_EQ(parser.getColumnNumber(), 2);
  parser.getChar();
  EXPECT_TRUE(parser.matchEof());
  EXPECT_EQ(parser.getColumnNumber(), 3);
  // Position counts from 0 and column from 1, so after two characters they differ by one.
  EXPECT_EQ(parser.getInputState().position, 2);
}

TEST(ParserTest, PushedEnvironmentsAreReadUntilPopped) {
  NamedText main("m", "main.cbl");
  NamedText member("c", "member.cpy");
  TextInputBox replacement(Text("r"));
  Parser parser(&main);
  const ParserState inMain = parser.getParserState();

  // The second argument decides whether the box becomes a source file of its own: 1 gives the
  // state a SourceFile named after the box, 0 leaves it null, as for the replacement below.
  parser.pushEnvironment(&member, 1);
  const ParserState inMember = parser.getParserState();
  ASSERT_NE(inMember.sourceFile, nullptr);
  EXPECT_STREQ(inMember.sourceFile->getName(), "member.cpy");
  parser.pushEnvironment(&replacement, 0);
  EXPECT_EQ(parser.getParserState().sourceFile, nullptr);
  EXPECT_EQ(parser.getEnvironmentCount(), 3);
  EXPECT_EQ(parser.getChar(), 'r');

  Parser::ParserEnvironment* popped = parser.popEnvironment();
  EXPECT_EQ(popped->inputBox, &replacement);
  // popEnvironment hands the environment to the caller, who must delete it; the box is not deleted
  // with it.
  delete popped;
  EXPECT_EQ(parser.getChar(), 'c');
  delete parser.popEnvironment();
  EXPECT_EQ(parser.getEnvironmentCount(), 1);
  EXPECT_EQ(parser.getParserState().sourceFile, inMain.sourceFile);
  EXPECT_EQ(parser.getChar(), 'm');
  // The member's source file outlives its environment.
  EXPECT_STREQ(inMember.sourceFile->getName(), "member.cpy");
}

TEST(ParserTest, PoppingTheLastEnvironmentLeavesNone) {
  TextInputBox box(Text("x"));
  Parser parser(&box);
  Parser::ParserEnvironment* last = parser.popEnvironment();
  EXPECT_EQ(last->inputBox, &box);
  EXPECT_EQ(parser.getEnvironmentCount(), 0);
  EXPECT_EQ(parser.ibox(), nullptr);
  delete last;
  // A parser without environments takes a pushed one as its first.
  parser.pushEnvironment(&box, 1);
  EXPECT_EQ(parser.getEnvironmentCount(), 1);
  EXPECT_EQ(parser.getChar(), 'x');
}

namespace {

// An environment class of its own, as the COBOL parser has, that counts
// its instances.
class CountedEnvironment : public Parser::ParserEnvironment {
 public:
  CountedEnvironment() { ++alive; }
  ~CountedEnvironment() override { --alive; }
  static int alive;
};
int CountedEnvironment::alive = 0;

class CountingParser : public Parser {
 public:
  // Parser calls this for each push here, and what it returns is the parser's to delete unless it
  // is popped.
  ParserEnvironment* buildEnvironment() override { return new CountedEnvironment; }
};

}  // namespace

TEST(ParserTest, EnvironmentsComeFromBuildEnvironmentAndDieWithTheParser) {
  TextInputBox first(Text("1"));
  TextInputBox second(Text("2"));
  {
    // This parser starts empty and gets its boxes by pushing: a virtual call made while the Parser
    // base is being built would not reach the override in CountingParser.
    CountingParser parser;
    parser.pushEnvironment(&first, 1);
    parser.pushEnvironment(&second, 1);
    // The same box may sit in two environments at once, so the parser must not delete boxes along
    // with them.
    parser.pushEnvironment(&first, 0);
    EXPECT_EQ(CountedEnvironment::alive, 3);
    EXPECT_EQ(parser.getEnvironmentCount(), 3);
  }
  // Each deleted once; the boxes are untouched.
  EXPECT_EQ(CountedEnvironment::alive, 0);
  EXPECT_EQ(first.getChar(), '1');
}

TEST(ParserTest, AnEnvironmentThatOwnsItsSourceFileDeletesIt) {
  // The sanitizer build reports the source file if it leaks.
  auto* environment = new Parser::ParserEnvironment;
  environment->sourceFile = new SourceFile("owned.cbl");
  environment->ownsSourceFile = 1;
  delete environment;
}

TEST(ParserDeathTest, RestoringAStateOfAnotherSourceFilePanics) {
  NamedText main("m", "main.cbl");
  NamedText member("c", "member.cpy");
  Parser parser(&main);
  const ParserState inMain = parser.getParserState();
  // Now the current source file is member.cpy while the saved state belongs to main.cbl, so
  // restoring it would move the wrong box.
  parser.pushEnvironment(&member, 1);
  EXPECT_DEATH(parser.setParserState(inMain),
               panicMessage("Can not restore state to different source file"));
}

// ---------------------------------------------------------------------
// Recovery

namespace {

// Answers as told and notes that it was asked.
class ScriptedRecoverer : public Recoverer {
 public:
  ScriptedRecoverer(char name, bool accepts, std::string* asked)
      : name(name), accepts(accepts), asked(asked) {}
  int recover(Parser&) override {
    *asked += name;
    return accepts;
  }

 private:
  char name;
  bool accepts;
  std::string* asked;
};

}  // namespace

TEST(ParserRecoveryTest, AsksTheRecoverersInnermostFirst) {
  // The asked string records the order: with only middle accepting, inner refuses and middle
  // accepts, giving "im", and outer is not reached.
  const struct { bool outer; bool middle; bool inner; const char* asked; bool resumes; } cases[] = {
      {false, false, false, "imo", false},
      {true, false, false, "imo", true},
      {false, true, false, "im", true},
      {true, true, true, "i", true},
  };
  for (const auto& c : cases) {
    TextInputBox box(Text("xy"));
    Parser parser(&box);
    std::string asked;
    ScriptedRecoverer outer('o', c.outer, &asked);
    ScriptedRecoverer middle('m', c.middle, &asked);
    ScriptedRecoverer inner('i', c.inner, &asked);
    parser.pushRecoverer(&outer);
    parser.pushRecoverer(&middle);
    parser.pushRecoverer(&inner);
    EXPECT_EQ(parser.canContinue(), c.resumes) << c.asked;
    EXPECT_EQ(asked, c.asked);
    asked.clear();
    // recover returns null when a recoverer accepts; if all refuse, it skips one token and returns
    // its text, which moves the column from 1 to 2.
    const char* skipped = parser.recover();
    EXPECT_EQ(skipped == nullptr, c.resumes) << c.asked;
    // Resuming consumes nothing.
    EXPECT_EQ(parser.getColumnNumber(), c.resumes ? 1 : 2) << c.asked;
    EXPECT_EQ(parser.popRecoverer(), &inner);
    EXPECT_EQ(parser.popRecoverer(), &middle);
    EXPECT_EQ(parser.popRecoverer(), &outer);
    EXPECT_EQ(parser.popRecoverer(), nullptr);
  }
}

TEST(ParserRecoveryTest, WithoutRecoverersSkipsOneTokenPerCallUntilTheEnd) {
  TextInputBox box(Text("ab"));
  Parser parser(&box);
  const char* first = parser.recover();
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "a");
  const char* second = parser.recover();
  ASSERT_NE(second, nullptr);
  EXPECT_STREQ(second, "b");
  // Null here means the end of the input, not that a recoverer accepted, and it stays null on a
  // further call.
  EXPECT_EQ(parser.recover(), nullptr);
  EXPECT_EQ(parser.recover(), nullptr);
}

// ---------------------------------------------------------------------
// Symbols

TEST(ParserSymbolTest, ForwardsToItsSymbolTable) {
  Parser parser;
  // Made-up addresses that are only compared and must not be dereferenced; they just have to
  // differ.
  auto* outerNode = reinterpret_cast<TreeNode*>(8);
  auto* innerNode = reinterpret_cast<TreeNode*>(16);
  parser.addSymbol("ITEM", outerNode);
  parser.enterLexLevel();
  EXPECT_EQ(parser.getLexLevelNumber(), 2);
  Symbol* inner = parser.addSymbol(Text("ITEM"), innerNode);
  EXPECT_EQ(parser.findSymbol(Text("ITEM")), inner);
  // Passing inner resumes the search after it, which leads to the older ITEM in level 1.
  EXPECT_EQ(parser.getNode(parser.findSymbol(Text("ITEM"), inner)), outerNode);
  EXPECT_EQ(parser.findSymbolNode(Text("ITEM")), innerNode);
  // Level 1 counts from the outermost level and -1 below counts outward from the current level 2,
  // so both name the same level.
  EXPECT_EQ(parser.findSymbolNodeInLevel(Text("ITEM"), 1), outerNode);
  EXPECT_EQ(parser.findSymbolNodeInLevel("ITEM", 4, -1), outerNode);
  EXPECT_EQ(parser.findSymbolInLevel(Text("ITEM"), inner, 0), nullptr);
  EXPECT_EQ(parser.findSymbolNode("NONE", 4), nullptr);
  parser.deleteSymbol(inner);
  // Level 2 is still open, but with its ITEM gone the outer one is visible again.
  EXPECT_EQ(parser.findSymbolNode(Text("ITEM")), outerNode);
  parser.leaveLexLevel();
  EXPECT_EQ(parser.getLexLevelNumber(), 1);
}
