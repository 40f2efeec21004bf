// The SCREEN SECTION: entries, their clauses and checks, shown as short
// printed trees, and what the storage attributes pass gives screen
// entries.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "generic.h"
#include "short_tree_fixture.h"

namespace {

using Texts = std::vector<std::string>;

// Puts the section header in front of the entries a test gives and runs the section parser on them
// in one of two ways. screen() gives the short tree as text with its messages, and the nodes are
// gone when it returns. kept() hands out the live nodes, for what the printed text cannot show:
// whether two pointers lead to one node, or what dataInfo holds.
class ScreenSectionTest : public ShortTreeFixture {
 protected:
  // The section holding the entries given, parsed in the dialect given.
  Parsed screen(const std::vector<std::string>& entries, int dialect = 1) {
    std::vector<std::string> lines{"SCREEN SECTION."};
    lines.insert(lines.end(), entries.begin(), entries.end());
    source(lines, dialect);
    // The parse is handed over as a call, not as a result, because parsed() has to print the tree
    // while the nodes still exist.
    return parsed([this] { return parser->parseScreenSection(); });
  }

  // The section as a tree kept until the end of the test.
  Cobol::ScreenSection* kept(const std::vector<std::string>& entries) {
    std::vector<std::string> lines{"SCREEN SECTION."};
    lines.insert(lines.end(), entries.begin(), entries.end());
    source(lines);
    // The messages caught here are never read, so a test using kept() does not notice an
    // unexpected one. Where they matter the same kind of source also goes through screen(), as for
    // the duplicate clauses.
    CapturedOutput quiet;
    return keep(parser->parseScreenSection());
  }
};

// The root line of a printed section. shortTree indents children by two blanks a level, so
// top-level entries start with two blanks and their clauses with four. On its own this is the
// whole tree of a section without entries.
const char* const section = "ScreenSection\n";

// A literal with no VALUE word before it still becomes a SimpleValue. LINE and COL both print as
// ScreenPosition, so only their order tells them apart: 1 is the line, 10 the column. The empty
// message list matters too: an entry with neither PICTURE nor FROM, TO or USING is accepted.
TEST_F(ScreenSectionTest, PositionAndLiteralMakeAnEntryWithoutPicture) {
  const Parsed out = screen({"01 S.", "05 LINE 1 COL 10 'Name:'."});
  EXPECT_EQ(out.tree, std::string(section) +
                          "  ScreenDescription, name=S, level=\\x01\n"
                          "    ScreenAttributes\n"
                          "    ScreenDescription, level=\\x05\n"
                          "      ScreenAttributes\n"
                          "      ScreenPosition\n"
                          "        NumericLiteral, name=1\n"
                          "      ScreenPosition\n"
                          "        NumericLiteral, name=10\n"
                          "      SimpleValue\n"
                          "        AlphanumericLiteral, name=Name:\n");
  EXPECT_EQ(out.messages, Texts{});
}

TEST_F(ScreenSectionTest, UsingGivesFromAndToOneNode) {
  Cobol::ScreenSection* screen = kept({"01 S.", "05 LINE 3 COL 20 PIC X(10) USING NAME."});
  ASSERT_NE(screen, nullptr);
  // The at() calls throw when the parser built fewer records than expected, which fails this test
  // instead of reading past the end.
  const auto* field = screen->records.at(0)->subRecords.at(0);
  // subRecords is typed for a more general record, and from and to belong to screen entries, hence
  // the cast. It is unchecked and relies on the children of a screen entry being screen entries
  // too.
  const auto* entry = static_cast<const Cobol::ScreenDescription*>(field);
  ASSERT_NE(entry->to, nullptr);
  // This compares addresses: two separate nodes both named NAME would fail here, though they would
  // look alike by name.
  EXPECT_EQ(entry->from, entry->to);
  EXPECT_EQ(entry->to->getParent(), entry);
  EXPECT_STREQ(entry->to->getName(), "NAME");
}

// A later TO, FROM or USING replaces what USING set; the node that both
// shared is freed once (the sanitizer build checks it).
TEST_F(ScreenSectionTest, DuplicateDataClausesAfterUsing) {
  // USING A fills both places. TO B is then a duplicate and clears both before setting its own, so
  // FROM C finds its place empty and is no duplicate; its only message is that C is unknown. USING
  // D finds places taken again. A, B and D are just as undeclared, but TO and USING do not
  // complain about that.
  EXPECT_EQ(screen({"05 PIC X USING A TO B FROM C USING D."}).messages,
            (Texts{"Duplicate TO clause", "Item 'C' is not defined", "Duplicate USING clause"}));
  Cobol::ScreenSection* screen = kept({"05 PIC X USING A TO B."});
  const auto* entry = screen->records.at(0);
  // FROM is left empty rather than still pointing at A: the replaced node was shared, so a pointer
  // left here would lead to a freed node.
  EXPECT_EQ(entry->from, nullptr);
  EXPECT_STREQ(entry->to->getName(), "B");
}

// One row of the table below: source lines in, printed entry and messages out. The messages are
// compared as a whole list, so their order and number count as well as their text.
struct ScreenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // letters, digits and underscores only, as GoogleTest requires.
  const char* name;
  std::vector<std::string> entries;
  std::string entry;  // the first entry's short tree without its attributes line
  Texts messages;
};

class ScreenCaseTest : public ScreenSectionTest,
                       public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenCaseTest, ParsesTheEntry) {
  const Parsed out = screen(GetParam().entries);
  const std::string first = out.tree.substr(out.tree.find('\n') + 1);
  EXPECT_EQ(first, GetParam().entry);
  EXPECT_EQ(out.messages, GetParam().messages);
}

// Rows that expect a message mostly expect a tree as well: after an error the parser keeps what it
// could read. LevelOutOfRange is the exception, where the entry with level 66 is dropped and the
// next one is kept. Flags print in the order of the node's fields, not of the source: in FlagWords
// BLANK SCREEN is written last and printed first. The same row shows words that set a field of
// another name, OFF giving secure and BEEP giving bell. For repeated LINE or colour clauses the
// later value wins.
INSTANTIATE_TEST_SUITE_P(
    Entries, ScreenCaseTest,
    ::testing::Values(
        ScreenCase{"PictureWithFrom",
                   {"05 PIC 9(5) FROM 12."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    Picture\n"
                   "    NumericLiteral, name=12\n",
                   {}},
        ScreenCase{"FromWithoutPicture",
                   {"05 FROM 12."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    NumericLiteral, name=12\n",
                   {"Screen description with 'FROM', 'TO' or 'USING' must also have 'PICTURE'"}},
        ScreenCase{"PictureAlone",
                   {"05 PIC X(3)."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    Picture\n",
                   {"Screen description with 'PICTURE' must also have 'FROM', 'TO', 'USING' or "
                    "'VALUE'"}},
        ScreenCase{"LinePlus",
                   {"05 LINE PLUS 2."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    ScreenPosition, plus=\\x01\n"
                   "      NumericLiteral, name=2\n",
                   {}},
        ScreenCase{"LinePlusOperator",
                   {"05 LINE + 2."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    ScreenPosition, plus=\\x01\n"
                   "      NumericLiteral, name=2\n",
                   {}},
        ScreenCase{"LineMinusOperator",
                   {"05 LINE - 2."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    ScreenPosition, minus=\\x01\n"
                   "      NumericLiteral, name=2\n",
                   {}},
        // MINUS is no reserved word: it is the position, and 2 the VALUE.
        ScreenCase{"LineMinusWordIsAName",
                   {"05 LINE MINUS 2."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    ScreenPosition\n"
                   "      ForwardDataIdentifier, name=MINUS\n"
                   "    SimpleValue\n"
                   "      NumericLiteral, name=2\n",
                   {}},
        ScreenCase{"NamedColourIsANumber",
                   {"05 VALUE 'X' FOREGROUND-COLOR RED BACKGROUND-COLOUR IS 1."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "      NumericLiteral, name=4\n"
                   "      NumericLiteral, name=1\n"
                   "    SimpleValue\n"
                   "      AlphanumericLiteral, name=X\n",
                   {}},
        ScreenCase{"EraseEndOfLine",
                   {"05 F ERASE END OF LINE."},
                   "  ScreenDescription, name=F, level=\\x05\n"
                   "    ScreenAttributes, eraseEol=\\x01\n",
                   {}},
        ScreenCase{"EraseEos",
                   {"05 F ERASE EOS BLANK LINE."},
                   "  ScreenDescription, name=F, level=\\x05\n"
                   "    ScreenAttributes, blankLine=\\x01, eraseEos=\\x01\n",
                   {}},
        ScreenCase{"EraseTo",
                   {"05 F ERASE TO X PIC X."},
                   "  ScreenDescription, name=F, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    ForwardDataIdentifier, name=X\n"
                   "    Picture\n",
                   {"Expected 'EOS', 'EOL', 'LINE' or 'SCREEN', found 'TO'"}},
        ScreenCase{"EraseEndWithoutLine",
                   {"05 F ERASE END BELL."},
                   "  ScreenDescription, name=F, level=\\x05\n"
                   "    ScreenAttributes, bell=\\x01\n",
                   {"Expected 'LINE' or 'SCREEN', found 'BELL'"}},
        ScreenCase{"UsageComp",
                   {"05 USAGE COMP VALUE 1."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    Usage, name=COMPUTATIONAL\n"
                   "    SimpleValue\n"
                   "      NumericLiteral, name=1\n",
                   {"Invalid usage for screen item"}},
        ScreenCase{"OccursAtLevel01",
                   {"01 S OCCURS 3."},
                   "  ScreenDescription, name=S, level=\\x01\n"
                   "    ScreenAttributes\n"
                   "    Occurs, count=3\n",
                   {"OCCURS clause is not allowed at level 01 or level 77 item"}},
        ScreenCase{"FlagWords",
                   {"05 VALUE 'X' FULL AUTO-SKIP OFF REQUIRED BEEP BLINK HIGH LOW",
                    "   REVERSE-VIDEO UNDERLINE BLANK SCREEN."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes, blankScreen=\\x01, full=\\x01, autoField=\\x01, "
                   "secure=\\x01, required=\\x01, bell=\\x01, blink=\\x01, highlight=\\x01, "
                   "lowlight=\\x01, reverseVideo=\\x01, underline=\\x01\n"
                   "    SimpleValue\n"
                   "      AlphanumericLiteral, name=X\n",
                   {}},
        ScreenCase{"DuplicateLineAndColour",
                   {"05 LINE 1 LINE 2 FOREGROUND-COLOR 1 FOREGROUND-COLOR 2 VALUE 'X'."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "      NumericLiteral, name=2\n"
                   "    ScreenPosition\n"
                   "      NumericLiteral, name=2\n"
                   "    SimpleValue\n"
                   "      AlphanumericLiteral, name=X\n",
                   {"Duplicate LINE clause", "Duplicate FOREGROUND-COLOR clause"}},
        // An unusable token is reported once; the entry resumes at the
        // next screen word, reserved or not.
        ScreenCase{"RecoveryAtAPlainWord",
                   {"05 VALUE 'X' = = HIGHLIGHT."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes, highlight=\\x01\n"
                   "    SimpleValue\n"
                   "      AlphanumericLiteral, name=X\n",
                   {"Expected data record clause, found '='"}},
        ScreenCase{"LevelOutOfRange",
                   {"66 X.", "05 VALUE 'X'."},
                   "  ScreenDescription, level=\\x05\n"
                   "    ScreenAttributes\n"
                   "    SimpleValue\n"
                   "      AlphanumericLiteral, name=X\n",
                   {"Expected level number between 01 and 49, found '66'"}}),
    [](const ::testing::TestParamInfo<ScreenCase>& info) { return std::string(info.param.name); });

TEST_F(ScreenSectionTest, EntriesNestByLevel) {
  // A has level 05 but nothing above it, so it stands at the top. 01 B starts a new record, 05 C
  // goes below B and 10 D below C. 05 E has the level of C, so it closes C and becomes the second
  // child of B.
  Cobol::ScreenSection* screen =
      kept({"05 A VALUE 'A'.", "01 B.", "05 C.", "10 D VALUE 'D'.", "05 E VALUE 'E'."});
  // The size checks in this test are ASSERTs because the lines after them index with [], which
  // does not check its range.
  ASSERT_EQ(screen->records.size(), 2u);
  // An entry before the first level 01 is a top-level entry.
  EXPECT_STREQ(screen->records[0]->getName(), "A");
  const Cobol::ScreenDescription* b = screen->records[1];
  ASSERT_EQ(b->subRecords.size(), 2u);
  EXPECT_STREQ(b->subRecords[0]->getName(), "C");
  EXPECT_STREQ(b->subRecords[0]->subRecords.at(0)->getName(), "D");
  EXPECT_STREQ(b->subRecords[1]->getName(), "E");
}

TEST_F(ScreenSectionTest, AttributesPassDownButBlankScreenStays) {
  // C has no display clause of its own, so a highlight found on it can only come from B. No
  // separate call starts the attributes pass: its results are in the nodes once parseScreenSection
  // has returned.
  Cobol::ScreenSection* screen = kept({"01 A BLANK SCREEN.", "05 B HIGHLIGHT.", "10 C VALUE 'C'."});
  const Cobol::ScreenDescription* b =
      static_cast<const Cobol::ScreenDescription*>(screen->records.at(0)->subRecords.at(0));
  const Cobol::ScreenDescription* c =
      static_cast<const Cobol::ScreenDescription*>(b->subRecords.at(0));
  EXPECT_EQ(c->attributes->highlight, 1);
  // BLANK SCREEN is set on A alone. Checking B as well as C shows that it stops at the first step
  // down and does not merely get lost further below.
  EXPECT_EQ(c->attributes->blankScreen, 0);
  EXPECT_EQ(b->attributes->blankScreen, 0);
  // Short trees leave out DataInfo nodes, so storage facts have to be checked on the live node.
  EXPECT_NE(c->dataInfo, nullptr);
}

// Plain screen words are names where a name may stand: the entry is
// named ERASE, and END is no clause.
TEST_F(ScreenSectionTest, PlainWordAfterTheLevelIsTheName) {
  const Parsed out = screen({"05 ERASE END OF LINE."});
  // The 39 characters are the length of the expected text, which ends just before the level's
  // value; the rest of the tree is left open. With a name in front, as in the row EraseEndOfLine,
  // the same words are read as the clause.
  EXPECT_EQ(out.tree.substr(out.tree.find('\n') + 1, 39),
            "  ScreenDescription, name=ERASE, level=");
  // Only the first message is fixed here; what recovery may report after it is not part of the
  // test.
  EXPECT_EQ(out.messages.at(0), "Expected data record clause, found 'END'");
}

TEST_F(ScreenSectionTest, NamedEntriesAreDeclared) {
  Cobol::ScreenSection* screen = kept({"01 S.", "05 F PIC X TO X."});
  // The entry must be reachable by name through the parser's symbols, and the symbol must lead to
  // the very node in the tree, not to a copy.
  Symbol* s = parser->findSymbol("S", 1);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(parser->getNode(s), screen->records.at(0));
}

// SCREEN is no reserved word in the HP-3000 dialect.
TEST_F(ScreenSectionTest, NoScreenSectionInDialect4) {
  const Parsed out = screen({"01 S."}, 4);
  EXPECT_EQ(out.tree, "<none>");
  EXPECT_EQ(tokenNumber(), 1);
}

TEST_F(ScreenSectionTest, MissingSectionWordLeavesAnEmptySection) {
  // Written without screen(), which would put a correct header in front. The word SCREEN alone is
  // enough to commit the parser to a section: it returns a node, and the entry that follows is not
  // in it.
  source({"SCREEN 01 S."});
  const Parsed out = parsed([this] { return parser->parseScreenSection(); });
  EXPECT_EQ(out.tree, section);
  EXPECT_EQ(out.messages.at(0), "Missing 'SECTION'");
}

// The recoverer of screen entries stops at every screen word, reserved
// or not, and at no other word; it consumes nothing.
TEST_F(ScreenSectionTest, RecovererStopsAtEveryScreenWord) {
  // A clause word added to the screen entry parser belongs in this list too, or recovery could
  // skip over it unnoticed.
  const char* const words[] = {"AUTO",
                               "AUTO-SKIP",
                               "BACKGROUND-COLOR",
                               "BACKGROUND-COLOUR",
                               "BEEP",
                               "BELL",
                               "BLANK",
                               "BLINK",
                               "COL",
                               "COLUMN",
                               "DISPLAY",
                               "ERASE",
                               "FOREGROUND-COLOR",
                               "FOREGROUND-COLOUR",
                               "FROM",
                               "FULL",
                               "GLOBAL",
                               "HIGH",
                               "HIGHLIGHT",
                               "JUST",
                               "JUSTIFIED",
                               "LINE",
                               "LOW",
                               "LOWLIGHT",
                               "NATIONAL",
                               "OCCURS",
                               "OFF",
                               "PIC",
                               "PICTURE",
                               "POSITION",
                               "REQUIRED",
                               "REVERSE-VIDEO",
                               "SECURE",
                               "SIGN",
                               "TO",
                               "UNDERLINE",
                               "USAGE",
                               "USING",
                               "VALUE"};
  for (const char* word : words) {
    // Each word gets a source of its own, so the expected token number is 1 every time and no word
    // depends on the one before.
    source({word});
    ScreenDescriptionRecoverer recoverer;
    EXPECT_EQ(recoverer.recover(*parser), 1) << word;
    EXPECT_EQ(tokenNumber(), 1) << word;
  }
  // EOL is a screen word only inside an ERASE clause and starts no clause itself, so recovery must
  // not stop at it.
  for (const char* word : {"MOVE", "NAME", "EOL", "PROMPT"}) {
    source({word});
    ScreenDescriptionRecoverer recoverer;
    EXPECT_EQ(recoverer.recover(*parser), 0) << word;
  }
}

}  // namespace
