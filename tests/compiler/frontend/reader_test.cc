// The source reader and the reference-format character reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "settings.h"
#include "temp_dir.h"

namespace {

// A source line in reference format: sequence number, indicator and the
// program text, padded to column 72 and followed by an identification
// area that must never be read.
std::string card(char indicator, const std::string& text) {
  std::string line = "000100" + std::string(1, indicator) + text;
  line.resize(72, ' ');
  return line + "PROGID01\n";
}

class ReaderTest : public ::testing::Test {
 protected:
  // A parser on a file holding bytes.
  std::unique_ptr<CobolParser> parserOn(const std::string& bytes) {
    const std::string path = dir.write("source" + std::to_string(++files) + ".cbl", bytes);
    return std::make_unique<CobolParser>(new CobolFileInputBox(path.c_str()));
  }

  // Every character the reader delivers, to the end of the input.
  static std::string readAll(CobolParser& parser) {
    std::string read;
    for (int c; (c = parser.getChar()) >= 0;) {
      read += static_cast<char>(c);
      if (read.size() > 100000) break;  // a reader that never ends
    }
    return read;
  }

  std::string readAll(const std::string& bytes) { return readAll(*parserOn(bytes)); }

  // The logical lines the box itself delivers, without the reference
  // format.
  std::string boxLines(const std::string& bytes) {
    const std::string path = dir.write("box" + std::to_string(++files), bytes);
    CobolFileInputBox box(path.c_str());
    std::string read;
    for (int c; (c = box.getChar()) >= 0;) read += static_cast<char>(c);
    return read;
  }

  TempDir dir;
  int files = 0;
};

std::string padded(const std::string& text) {
  std::string line = text;
  line.resize(CobolFileInputBox::lineWidth, ' ');
  return line + "\n";
}

// ---------------------------------------------------------------------
// Logical lines

struct LineCase {
  const char* name;
  std::string bytes;
  std::string lines;
};

class LogicalLineTest : public ReaderTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LogicalLineTest, DeliversSeventyTwoColumnsAndALineFeed) {
  EXPECT_EQ(boxLines(GetParam().bytes), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    SourceReader, LogicalLineTest,
    ::testing::Values(
        LineCase{"TabAfterTwoLetters", "ab\tc\n", padded("ab      c")},
        LineCase{"TabAsNinthCharacter", "12345678\tx\n", padded("12345678        x")},
        LineCase{"TabAtStart", "\tA\n", padded("        A")},
        LineCase{"CrLf", "abc\r\ndef\r\n", padded("abc") + padded("def")},
        LineCase{"SeveralCarriageReturns", "abc\r\r\r\n", padded("abc")},
        LineCase{"LongLineIsCut", std::string(100, 'x') + "\n", padded(std::string(72, 'x'))},
        LineCase{"LastLineWithoutLineFeed", "a\nb", padded("a") + padded("b")},
        LineCase{"EmptyFile", "", ""},
        LineCase{"BlankLine", "\n", padded("")},
        LineCase{"ByteFFIsOrdinary", "a\xff" "b\n", padded("a\xff" "b")}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return std::string(info.param.name); });

// The logical line the box makes of one physical line: TABs expanded to
// the next multiple of 8, carriage returns at the end dropped, cut or
// padded to 72 columns.
std::string logicalLine(const std::string& physical) {
  std::string line;
  for (char c : physical) {
    if (c == '\t') {
      do line += ' '; while (line.size() % 8 != 0);
    } else {
      line += c;
    }
  }
  while (!line.empty() && line.back() == '\r') line.pop_back();
  return padded(line.substr(0, std::min<size_t>(line.size(), CobolFileInputBox::lineWidth)));
}

// A line past the line limit, or one that starts past the size limit,
// ends the input where it starts, for good: reading again from an earlier
// line stops there too. The reason is given once.
TEST_F(ReaderTest, ReadingEndsAtALineOrSizeLimit) {
  const struct {
    const char* name;
    std::string bytes;
    std::string lines;  // what the box delivers
    int line;           // where it stops
    const char* fault;
  } cases[] = {
      {"LongLine", "a\nbb\n" + std::string(11, 'x') + "\nc\n", padded("a") + padded("bb"), 3,
       "Source line longer than 65535 characters"},
      {"LongestLine", "a\n" + std::string(10, 'x') + "\nc\n",
       padded("a") + padded(std::string(10, 'x')) + padded("c"), 4, nullptr},
      {"LongLineOfTabs", "a\n\t\t\n", padded("a"), 2, "Source line longer than 65535 characters"},
      {"LargeFile", "0123456\n0123456\n0123456\n0123456\n", padded("0123456") + padded("0123456"),
       3, "Source file larger than 268435456 bytes"},
  };
  for (const auto& c : cases) {
    const std::string path = dir.write(std::string(c.name) + ".cbl", c.bytes);
    CobolFileInputBox box(path.c_str());
    box.setLimits(10, 16);
    const inputState start = box.getInputState();
    for (int round = 0; round < 2; ++round) {
      std::string read;
      for (int ch; (ch = box.getChar()) >= 0;) read += static_cast<char>(ch);
      EXPECT_EQ(read, c.lines) << c.name;
      EXPECT_EQ(box.getLineNumber(), c.line) << c.name;
      box.setInputState(start);
    }
    const char* fault = box.takeFault();
    EXPECT_STREQ(fault, c.fault) << c.name;
    EXPECT_EQ(box.takeFault(), nullptr) << c.name;
  }
}

// A file that has no line ends at all is read no further than a block
// past the line limit.
TEST_F(ReaderTest, EndlessLineIsRefused) {
  CobolFileInputBox box("/dev/zero");
  ASSERT_FALSE(!box);
  EXPECT_EQ(box.getChar(), -1);
  EXPECT_STREQ(box.takeFault(), "Source line longer than 65535 characters");
}

// The box reads the file in blocks; whatever falls on a block's edge (a
// line feed, a TAB, a carriage return before its line feed, a line
// longer than a block) reads as it does anywhere else.
TEST_F(ReaderTest, LinesOnTheEdgeOfAReadBlockReadAsAnyOther) {
  const size_t block = BufferedFileInputBox::bufferSize;
  struct EdgeCase {
    const char* name;
    char atEdge;  // the byte at the last offset of the first block
    size_t longLine;  // when not 0: the length of a line that spans the edge
  };
  const EdgeCase cases[] = {
      {"LineFeed", '\n', 0},
      {"Tab", '\t', 0},
      {"CarriageReturn", '\r', 0},
      {"Letter", 'x', 0},
      {"LineLongerThanABlock", 'x', block + 100},
  };
  for (const EdgeCase& each : cases) {
    SCOPED_TRACE(each.name);
    std::vector<std::string> physical;
    size_t size = 0;
    // Short lines of varied lengths up to a little before the edge.
    for (int i = 0; size + 80 < block - 1; ++i) {
      physical.push_back(std::string(10 + i % 60, static_cast<char>('A' + i % 26)));
      size += physical.back().size() + 1;
    }
    // A line whose byte at the block's last offset is atEdge; a
    // carriage return there has its line feed in the next block.
    std::string edge(block - size, 'e');
    if (each.atEdge == '\n') {
      edge.pop_back();
    } else {
      edge.back() = each.atEdge;
      if (each.atEdge == '\t') edge += "after";
    }
    physical.push_back(edge);
    if (each.longLine != 0) physical.push_back(std::string(each.longLine, 'L') + "\tT");
    for (int i = 0; i < 5; ++i) physical.push_back("\tnext" + std::to_string(i));
    std::string bytes;
    std::string expected;
    for (const std::string& line : physical) {
      bytes += line + "\n";
      expected += logicalLine(line);
    }
    ASSERT_EQ(bytes[block - 1], each.atEdge);
    EXPECT_EQ(boxLines(bytes), expected);
  }
}

TEST_F(ReaderTest, BacktrackingAcrossAReadBlockReadsTheSameCharactersAgain) {
  std::string source;
  while (source.size() < 3 * BufferedFileInputBox::bufferSize) {
    source += card(' ', " MOVE A" + std::to_string(source.size()) + " TO\tB.");
  }
  auto parser = parserOn(source);
  const inputState start = parser->getInputState();
  const std::string first = readAll(*parser);
  parser->setInputState(start);
  EXPECT_EQ(readAll(*parser), first);
}

TEST_F(ReaderTest, ListingShowsEachPhysicalLineOnceWithoutTrailingBlanks) {
  const std::string longLine = std::string(90, 'L');
  auto parser = parserOn("ab\tc   \r\n\n" + longLine + "\n");
  parser->setWantList(1);
  CapturedOutput out;
  readAll(*parser);
  EXPECT_EQ(out.text(),
            "    1: ab      c\n"
            "    2: \n"
            "    3: " + longLine + "\n");
}

TEST_F(ReaderTest, LineReadAgainAfterBacktrackingIsNotListedAgain) {
  auto parser = parserOn(card(' ', " MOVE A TO B.") + card(' ', " STOP RUN."));
  parser->setWantList(1);
  CapturedOutput out;
  const inputState start = parser->getInputState();
  const std::string first = readAll(*parser);
  parser->setInputState(start);
  EXPECT_EQ(readAll(*parser), first);
  const std::string listing = out.text();
  EXPECT_EQ(listing.find("    1: "), 0u);
  EXPECT_EQ(listing.rfind("    1: "), 0u) << listing;
  EXPECT_NE(listing.find("    2: "), std::string::npos);
}

TEST_F(ReaderTest, NothingIsListedWithoutTheListingSwitch) {
  auto parser = parserOn(card(' ', " A."));
  CapturedOutput out;
  readAll(*parser);
  EXPECT_EQ(out.text(), "");
}

// ---------------------------------------------------------------------
// Reference format

struct FormatCase {
  const char* name;
  std::string source;
  std::string delivered;
};

class ReferenceFormatTest : public ReaderTest, public ::testing::WithParamInterface<FormatCase> {
};

TEST_P(ReferenceFormatTest, DeliversTheProgramText) {
  EXPECT_EQ(readAll(GetParam().source), GetParam().delivered);
}

INSTANTIATE_TEST_SUITE_P(
    CharacterReader, ReferenceFormatTest,
    ::testing::Values(
        FormatCase{"SequenceAndIdentificationAreasDropped",
                   card(' ', "IDENTIFICATION DIVISION."), " IDENTIFICATION DIVISION.\n"},
        FormatCase{"BlankRunsCompressed", card(' ', "   MOVE   A    TO B."),
                   " MOVE A TO B.\n"},
        FormatCase{"LineOfBlanksGivesOnlyItsLineFeed",
                   card(' ', "A.") + "\n" + card(' ', "B."), " A.\n\n B.\n"},
        FormatCase{"CommentLinesSkipped", card('*', "MOVE X") + card(' ', "A.") + card('/', "B."),
                   "\n A.\n\n"},
        FormatCase{"WordContinued", card(' ', "    MOVE ALPHA") + card('-', "    BET TO X."),
                   " MOVE ALPHABET TO X.\n"},
        FormatCase{"CommentBetweenLineAndContinuation",
                   card(' ', "MOVE ALPHA") + card('*', "note") + card('-', "BET."),
                   " MOVE ALPHABET.\n"},
        FormatCase{"ContinuationWithoutALineBeforeIt", card('-', "  A."), " A.\n"},
        FormatCase{"DebuggingLineSkipped", card('D', "DISPLAY X.") + card('d', "DISPLAY Y.") +
                                               card(' ', "STOP RUN."),
                   "\n\n STOP RUN.\n"},
        FormatCase{"DollarCardIgnoredInTheStandardDialect",
                   card('$', "CONTROL SUBPROGRAM") + card(' ', "A."), "\n A.\n"},
        FormatCase{"OtherIndicatorReadsAsBlank", card('X', "A  B."), " A B.\n"},
        FormatCase{"TextInIdentificationAreaDoesNotContinue",
                   card(' ', "MOVE A") + card(' ', "TO B."), " MOVE A\n TO B.\n"},
        FormatCase{"CommentAtEndOfFile", card(' ', "A.") + card('*', "end"), " A.\n\n"},
        FormatCase{"TabsAndCarriageReturns", "\tMOVE\tA.\r\n", " MOVE A.\n"},
        FormatCase{"LastLineWithoutLineFeed", "       A.", " A.\n"},
        FormatCase{"ShortSequenceOnlyLine", "0001\n" + card(' ', "A."), "\n A.\n"},
        FormatCase{"EmptyFile", "", ""}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------
// Lines between a continued line and its continuation line

struct BetweenCase {
  const char* name;
  std::string between;  // the lines between "MOVE ALPHA" and "-    BET TO X."
  std::string delivered;
};

class BetweenTest : public ReaderTest, public ::testing::WithParamInterface<BetweenCase> {};

TEST_P(BetweenTest, ContinuationJoinsPastCommentAndBlankLinesOnly) {
  EXPECT_EQ(readAll(card(' ', "    MOVE ALPHA") + GetParam().between + card('-', "    BET TO X.")),
            GetParam().delivered);
}

const std::string joined = " MOVE ALPHABET TO X.\n";

INSTANTIATE_TEST_SUITE_P(
    CharacterReader, BetweenTest,
    ::testing::Values(
        BetweenCase{"Nothing", "", joined},
        BetweenCase{"EmptyLine", "\n", joined},
        BetweenCase{"Blanks", std::string(30, ' ') + "\n", joined},
        BetweenCase{"TextOnlyInTheIdentificationArea", card(' ', ""), joined},
        BetweenCase{"SequenceNumberOnly", "001234\n", joined},
        BetweenCase{"ShortSequenceArea", "0012\n", joined},
        BetweenCase{"CarriageReturnOnly", "\r\n", joined},
        BetweenCase{"TabsOnly", "\t\t\r\n", joined},
        BetweenCase{"TabAfterTheSequenceArea", "001234\t \n", joined},
        BetweenCase{"Comment", card('*', "note"), joined},
        BetweenCase{"PageEject", card('/', "page"), joined},
        BetweenCase{"DebuggingLine", card('D', "DISPLAY Y"), joined},
        BetweenCase{"LowerCaseDebuggingLine", card('d', "DISPLAY Y"), joined},
        BetweenCase{"SeveralOfThem",
                    "\n" + card('/', "") + card('*', "") + std::string(80, ' ') + "\n" + card('D', "Y"), joined},
        // The continuation runs on from the last line with program text.
        BetweenCase{"OrdinaryLine", card(' ', "  Y"), " MOVE ALPHA\n YBET TO X.\n"},
        BetweenCase{"OrdinaryLineAfterABlankLine", "\n" + card(' ', "  Y"), " MOVE ALPHA\n\n YBET TO X.\n"},
        BetweenCase{"CharacterInColumn72", card(' ', std::string(64, ' ') + "Y"),
                    " MOVE ALPHA\n YBET TO X.\n"},
        // TABs that bring a character to column 72, or past it.
        BetweenCase{"TabsBeforeACharacterInColumn72", std::string(8, '\t') + std::string(7, ' ') + "Y\n",
                    " MOVE ALPHA\n YBET TO X.\n"},
        BetweenCase{"TabsBeforeTheIdentificationArea", std::string(9, '\t') + "Y\n", joined},
        // An indicator that reads as a blank does not make a blank line.
        BetweenCase{"OtherIndicator", card('X', ""), " MOVE ALPHA\nBET TO X.\n"},
        // A card outside the HP-3000 dialect is passed over where it
        // stands, its line end kept.
        BetweenCase{"DollarLine", card('$', "PAGE"), " MOVE ALPHA\nBET TO X.\n"}),
    [](const ::testing::TestParamInfo<BetweenCase>& info) { return std::string(info.param.name); });

TEST_F(ReaderTest, DebuggingLineInDebuggingModeIsContinued) {
  auto parser = parserOn(card(' ', "MOVE ALPHA") + card('D', "  Y") + card('-', "BET."));
  parser->debuggingMode = true;
  EXPECT_EQ(readAll(*parser), " MOVE ALPHA\n YBET.\n");
}

TEST_F(ReaderTest, LinesPassedOverAreReadAgainWhenNoContinuationFollows) {
  // A debugging line read for COPY ... REPLACING is not lost to the
  // look-ahead at the line end.
  auto parser = parserOn(card(' ', "A") + "\n" + card('D', "  B") + card(' ', "C."));
  parser->seeDebuggingLines = true;
  EXPECT_EQ(readAll(*parser), " A\n\n B\n C.\n");
}

TEST_F(ReaderTest, DebuggingLinesAreCompiledInDebuggingMode) {
  auto parser = parserOn(card('D', "DISPLAY X.") + card('d', "DISPLAY Y."));
  parser->debuggingMode = true;
  EXPECT_EQ(readAll(*parser), " DISPLAY X.\n DISPLAY Y.\n");
}

TEST_F(ReaderTest, DollarCardIsHandledInTheHp3000Dialect) {
  // The card is consumed and a line end stands in its place.
  auto parser = parserOn(card('$', "CONTROL SUBPROGRAM") + card(' ', "A."));
  parser->setDialect(dialectHp3000);
  EXPECT_EQ(readAll(*parser), "\n A.\n");
}

// Reads up to an opening quote with inLiteral off, then the literal's
// characters with inLiteral on, up to the closing quote.
std::string literalText(CobolParser& parser, char quote) {
  for (int c; (c = parser.getChar()) != quote;) {
    if (c < 0) return "<no literal>";
  }
  parser.inLiteral = true;
  std::string text;
  for (int c; (c = parser.getChar()) != quote;) {
    if (c < 0) return text + "<unterminated>";
    text += static_cast<char>(c);
  }
  parser.inLiteral = false;
  return text;
}

TEST_F(ReaderTest, LiteralKeepsItsBlanksAndContinuesAfterTheReopeningQuote) {
  const std::string firstPart = "DISPLAY \"ABC  ";
  auto parser = parserOn(card(' ', firstPart) + card('-', "    \"DEF  G\"."));
  // The first part runs from after the quote to column 72.
  const int quoteColumn = 16;
  const std::string expected = "ABC" + std::string(72 - quoteColumn - 3, ' ') + "DEF  G";
  EXPECT_EQ(literalText(*parser, '"'), expected);
  EXPECT_EQ(readAll(*parser), ".\n");
}

TEST_F(ReaderTest, ApostropheLiteralContinues) {
  auto parser = parserOn(card(' ', "MOVE 'AB") + card('*', "") + card('-', "'CD' TO X."));
  const int quoteColumn = 13;
  EXPECT_EQ(literalText(*parser, '\''), "AB" + std::string(72 - quoteColumn - 2, ' ') + "CD");
}

TEST_F(ReaderTest, LiteralContinuesAcrossBlankAndCommentLines) {
  auto parser = parserOn(card(' ', "MOVE 'AB") + "\n" + card('/', "") + card(' ', "") + card('-', "'CD' TO X."));
  const int quoteColumn = 13;
  EXPECT_EQ(literalText(*parser, '\''), "AB" + std::string(72 - quoteColumn - 2, ' ') + "CD");
  EXPECT_EQ(parser->getNumErrors(), 0);
}

TEST_F(ReaderTest, WhiteSpaceModeReturnsCharactersWithoutCompression) {
  auto parser = parserOn(card(' ', "A  B") + card('-', "C"));
  parser->inWhiteSpace = true;
  std::string read;
  for (int i = 0; i < 67; ++i) read += static_cast<char>(parser->getChar());
  // No look-ahead at the line end either: the continuation is not joined.
  EXPECT_EQ(read, " A  B" + std::string(61, ' ') + "\n");
  EXPECT_EQ(parser->getChar(), ' ');
  EXPECT_EQ(parser->getChar(), 'C');
}

TEST_F(ReaderTest, SkippingEnvironmentDropsOrdinaryLines) {
  auto parser = parserOn(card(' ', "A.") + card('*', "B.") + card(' ', "C."));
  parser->currentCobolEnvironment()->skipping = true;
  EXPECT_EQ(readAll(*parser), "\n\n\n");
}

TEST_F(ReaderTest, SkippingEnvironmentStillReadsAContinuationLine) {
  // The indicator "-" is decided before skipping is looked at.
  auto parser = parserOn(card('-', "B.") + card('D', "X."));
  parser->currentCobolEnvironment()->skipping = true;
  parser->debuggingMode = true;
  EXPECT_EQ(readAll(*parser), " B.\n\n");
}

TEST_F(ReaderTest, ReplacementTextIsReadAsItIs) {
  auto parser = parserOn(card(' ', "A."));
  parser->pushEnvironment(new TextInputBox(Text("  X   Y\n-*")), 0);
  parser->currentCobolEnvironment()->isReplacement = true;
  EXPECT_TRUE(parser->getIsReplacement());
  EXPECT_EQ(readAll(*parser), "  X   Y\n-*");
  // The parser frees both environments and their boxes.
}

TEST_F(ReaderTest, MacroTextLinesMayBeShortOrLong) {
  // A macro's expansion is read in reference format, but its lines are
  // neither padded nor cut: a line that ends before its indicator, or
  // holds text only past column 72, is blank too.
  auto parser = parserOn(card(' ', "A."));
  const std::string pastColumn72 = std::string(72, ' ') + "IDENTIFY\n";
  parser->pushEnvironment(
      new TextInputBox(Text(("       MOVE ALPHA\n0012\n001300\n" + pastColumn72 + "      -    BET.\n").c_str())), 0);
  EXPECT_EQ(readAll(*parser), " MOVE ALPHABET.\n");
}

TEST_F(ReaderTest, EnvironmentFreesItsCopyAndReplaceRecords) {
  auto parser = parserOn(card(' ', "A."));
  parser->pushEnvironment(new TextInputBox(Text("X")), 0);
  parser->setCopy(new Cobol::Copy);
  parser->setReplace(new Cobol::Replace);
  EXPECT_NE(parser->getCopy(), nullptr);
  EXPECT_NE(parser->getReplace(), nullptr);
  delete parser->popEnvironment();
  EXPECT_EQ(parser->getCopy(), nullptr);
}

// ---------------------------------------------------------------------
// Parser object

TEST_F(ReaderTest, ParserStartsWithTheDefaultSettings) {
  auto parser = parserOn("");
  EXPECT_EQ(parser->decimalPoint, '.');
  EXPECT_EQ(parser->groupingCharacter, ',');
  EXPECT_EQ(parser->currencySymbol, '$');
  EXPECT_EQ(parser->macroKeyChar, '%');
  EXPECT_EQ(parser->macroParmChar, '!');
  EXPECT_EQ(parser->macroDelimiterChar, '#');
  EXPECT_EQ(parser->dialect, dialectStandard);
  EXPECT_FALSE(parser->wantList || parser->debuggingMode || parser->inLiteral ||
               parser->inWhiteSpace || parser->inSql || parser->allTokens);
  for (bool x : parser->xSwitches) EXPECT_FALSE(x);
  EXPECT_EQ(parser->defaultSign, nullptr);
  EXPECT_EQ(parser->getEnvironmentCount(), 1);
  EXPECT_FALSE(parser->skipping());
  EXPECT_FALSE(parser->getIsReplacement());
}

TEST_F(ReaderTest, LexicalSettingsResetForANewProgram) {
  auto parser = parserOn("");
  Cobol::Sign sign;
  Cobol::Name cursor;
  parser->decimalPoint = ',';
  parser->groupingCharacter = '.';
  parser->currencySymbol = 'E';
  parser->debuggingMode = true;
  parser->defaultSign = &sign;
  parser->cursorItem = &cursor;
  parser->crtStatusItem = &cursor;
  parser->macroKeyChar = '@';
  parser->resetLexicalSettings();
  EXPECT_EQ(parser->decimalPoint, '.');
  EXPECT_EQ(parser->groupingCharacter, ',');
  EXPECT_EQ(parser->currencySymbol, '$');
  EXPECT_FALSE(parser->debuggingMode);
  EXPECT_EQ(parser->defaultSign, nullptr);
  EXPECT_EQ(parser->cursorItem, nullptr);
  EXPECT_EQ(parser->crtStatusItem, nullptr);
  // Not a lexical setting of the program: the HP-3000 macro characters.
  EXPECT_EQ(parser->macroKeyChar, '@');
}

TEST_F(ReaderTest, ParserFreesItsMacroDefinitions) {
  auto parser = parserOn("");
  auto* define = new CobolParser::Define;
  define->body.set("MOVE !1 TO X");
  parser->defines[Text("ADD-ONE")] = define;
  // Leak checking of the sanitizer build sees a Define left behind.
}

TEST_F(ReaderTest, CompilationGroupReadsTheWholeSource) {
  auto parser = parserOn(card(' ', "IDENTIFICATION DIVISION.") + card(' ', "PROGRAM-ID. X."));
  parser->setWantList(1);
  CapturedOutput out;
  Cobol::CompilationGroup* group = parser->parseCompilationGroup();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->getUnitsCount(), 1);
  EXPECT_EQ(parser->getChar(), -1);
  EXPECT_EQ(parser->getNumErrors(), 0);
  TreeNode::deleteTree(group);
  const std::string listing = out.text();
  EXPECT_NE(listing.find("    2: 000100 PROGRAM-ID. X."), std::string::npos) << listing;
}

}  // namespace
