// Screen output on the fake terminal: the start of the screen, positions,
// repetitions, sizes, attributes and colours, and the clearing clauses.
#include <gtest/gtest.h>

#include <iostream>
#include <sstream>
#include <string>

#include "display.h"
#include "screenlists.h"
#include "screentest.h"

namespace {

namespace attr = terminalAttribute;
using S = CobolScreen;

// Before any screen: console output written so far must be flushed before
// the terminal starts. Only the first screen statement of a process
// starts it, so this holds its own fixture.
class SyncRecorder : public std::stringbuf {
 public:
  // The value -1 means no flush has happened, which the test can tell apart from a flush made
  // while the start count was still 0.
  int startsAtSync = -1;

 protected:
  // Flushing the stream ends up here through pubsync. Each flush overwrites the count, so a flush
  // that comes after the terminal has started would leave 1 behind.
  int sync() override {
    startsAtSync = fakeTerminal().startCount;
    return 0;
  }
};

TEST(ScreenStart, ConsoleOutputIsFlushedBeforeTheTerminalStarts) {
  if (CobolScreen::isActive()) GTEST_SKIP() << "the screen was started by an earlier test";
  FakeTerminal& term = fakeTerminal();
  term.reset();
  useTerminal(&term);
  SyncRecorder recorder;
  std::streambuf* saved = std::cout.rdbuf(&recorder);
  display("early", 5);
  CobolScreen::initializeScreen();
  // Put back before the checks, because recorder is a local and std::cout must not point to it
  // once the test returns.
  std::cout.rdbuf(saved);
  EXPECT_EQ(recorder.str(), "early");
  EXPECT_EQ(recorder.startsAtSync, 0);
  EXPECT_EQ(term.startCount, 1);
  EXPECT_TRUE(CobolScreen::isActive());
}

class ScreenOutput : public ScreenTest {};

TEST_F(ScreenOutput, StartDefinesTheColourPairsOnce) {
  CobolScreen::initializeScreen();
  EXPECT_EQ(term.startCount, 1);
  // Eight foregrounds times eight backgrounds make 64 combinations, and number 0 is not defined.
  EXPECT_EQ(term.pairs.size(), 63u);
  EXPECT_EQ(term.pairs.count(0), 0u);  // white on black stays the default
  // Pair (7 - foreground) * 8 + background, in curses colours.
  EXPECT_EQ(term.pairs[55], std::make_pair(4, 7));  // blue on white
  EXPECT_EQ(term.pairs[1], std::make_pair(7, 4));   // white on blue
  EXPECT_EQ(term.pairs[63], std::make_pair(0, 7));  // black on white
  // The two numberings differ: red is 4 in a COLOR clause but 1 in curses, so red on red is pair
  // (7 - 4) * 8 + 4 = 28, holding (1, 1).
  EXPECT_EQ(term.pairs[28], std::make_pair(1, 1));  // red on red
}

// The fake terminal counts rows and columns from 0. The first DISPLAY leaves the cursor after
// "HI", so the number follows it with no gap.
TEST_F(ScreenOutput, ConsoleDisplayWritesAtTheCursor) {
  term.moveCursor(2, 3);
  display("HI", 2);
  display(SIDI(-5));
  EXPECT_EQ(term.text(2, 3, 4), "HI-5");
  EXPECT_GT(term.refreshes, 0);
}

TEST_F(ScreenOutput, PositionsCountFromTheStartPoint) {
  CobolScreenItem first = screenItem(2, 1, 1);
  CobolScreenItem plusColumn = screenItem(2);
  plusColumn.setColumnPosition(S::plusPosition, 3);
  CobolScreenItem plusLine = screenItem(2);
  plusLine.setLinePosition(S::plusPosition, 1);
  CobolScreenItem minus = screenItem(2);
  minus.setLinePosition(S::minusPosition, 2);
  minus.setColumnPosition(S::minusPosition, 4);
  CobolScreenGroup screen;
  for (CobolScreen* element :
       {static_cast<CobolScreen*>(&first), static_cast<CobolScreen*>(&plusColumn),
        static_cast<CobolScreen*>(&plusLine), static_cast<CobolScreen*>(&minus)})
    screen.addSubScreen(element);

  EXPECT_EQ(screen.display(5, 10, "AABBCCDD"), 0);
  EXPECT_EQ(term.text(4, 9, 6), "AA  BB");  // COLUMN PLUS 3: two blanks
  EXPECT_EQ(term.text(5, 15, 2), "CC");     // LINE PLUS 1: the column stays
  EXPECT_EQ(term.text(3, 13, 2), "DD");     // MINUS 2 lines, MINUS 4 columns
}

TEST_F(ScreenOutput, WithoutLineAndColumnTheStartIsTheCursor) {
  CobolScreenItem item = screenItem(3, 2, 2);
  term.moveCursor(7, 3);
  item.display(0, 0, "ABC");
  EXPECT_EQ(term.text(8, 4, 3), "ABC");
  item.display(0, 20, "XYZ");  // the cursor's line, column 20
  EXPECT_EQ(term.text(8 + 1, 20, 3), "XYZ");
}

TEST_F(ScreenOutput, OccursRepeatsTheItem) {
  CobolScreenItem sideBySide = screenItem(2);
  sideBySide.setOccurs(3);
  sideBySide.display(1, 1, "AABBCC");
  EXPECT_EQ(term.text(0, 0, 6), "AABBCC");

  CobolScreenItem downwards = screenItem(2);
  downwards.setOccurs(3);
  downwards.setLinePosition(S::plusPosition, 1);
  downwards.setColumnPosition(S::absolutePosition, 1);
  // The start point is row 2, column 4. LINE PLUS 1 applies before the first repetition too, so XX
  // appears on row 3 and not on row 2.
  downwards.display(3, 5, "XXYYZZ");
  EXPECT_EQ(term.text(3, 4, 2), "XX");
  EXPECT_EQ(term.text(4, 4, 2), "YY");
  EXPECT_EQ(term.text(5, 4, 2), "ZZ");
}

TEST_F(ScreenOutput, AlteredSizeChangesWhatIsShownNotTheLayout) {
  CobolScreenItem longer = screenItem(3, 1, 1);
  longer.setAlteredSize(5);
  // The field is shown five wide but takes only three characters of data, and the rest is padded
  // with blanks.
  longer.display(1, 1, "ABC");
  EXPECT_EQ(term.text(0, 0, 6), "ABC   ");

  CobolScreenItem shorter = screenItem(4, 1, 1);
  shorter.setAlteredSize(2);
  CobolScreenItem next = screenItem(2);
  CobolScreenGroup screen;
  screen.addSubScreen(&shorter);
  screen.addSubScreen(&next);
  // The shorter item shows AB, yet it still takes up four columns and four characters of data. So
  // XY starts at column 4 and CD is skipped.
  screen.display(3, 1, "ABCDXY");
  EXPECT_EQ(term.text(2, 0, 7), "AB  XY ");
}

// The data of the element after a repeated one starts after all its
// repetitions, on the screen as in the list of input fields.
TEST_F(ScreenOutput, GroupsWalkTheDataOfRepeatedElements) {
  CobolScreenItem repeated = screenItem(2);
  repeated.setOccurs(2);
  CobolScreenItem after = screenItem(3);
  after.setPicProg(S::ioIn, "", S::ftX, 0);
  CobolScreenGroup screen;
  screen.addSubScreen(&repeated);
  screen.addSubScreen(&after);
  screen.display(1, 1, "AABBCCC");
  EXPECT_EQ(term.text(0, 0, 8), "AABBCCC ");

  int line = 0, column = 0, offset = 0;
  CobolScreenInputList fields;
  // The line, column and offset are passed by reference and move on with the walk. The repeated
  // element is no input field but still advances them by 2 * 2 = 4, where the only field begins.
  screen.getInputItems(line, column, offset, fields);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0].getOffset(), 4);
  EXPECT_EQ(fields[0].getX(), 4);
}

// A cancelled program sets its screens up again: the group still shows
// each of its elements once.
TEST_F(ScreenOutput, SettingAGroupUpAgainKeepsEachElementOnce) {
  CobolScreenItem first = screenItem(2);
  CobolScreenItem second = screenItem(3);
  CobolScreenGroup screen;
  for (int setUp = 0; setUp < 2; ++setUp) {
    screen.addSubScreen(&first);
    screen.addSubScreen(&second);
  }
  EXPECT_EQ(screen.footprint(), 5u);
  // The data is long enough for doubled elements: had the second set-up added them again, CCDDD
  // would show after AABBB.
  screen.display(1, 1, "AABBBCCDDD");
  EXPECT_EQ(term.text(0, 0, 11), "AABBB      ");
}

TEST_F(ScreenOutput, InputFieldsOfARepeatedGroupComeInScreenOrder) {
  CobolScreenItem first = screenItem(2);
  first.setPicProg(S::ioInOut, "", S::ftX, 0);
  CobolScreenItem second = screenItem(3);
  second.setPicProg(S::ioIn, "", S::ftX, 0);
  CobolScreenItem shownOnly = screenItem(1);
  shownOnly.setPicProg(S::ioOut, "", S::ftX, 0);
  CobolScreenGroup screen;
  screen.setOccurs(2);
  screen.addSubScreen(&first);
  screen.addSubScreen(&shownOnly);
  screen.addSubScreen(&second);

  int line = 0, column = 0, offset = 0;
  CobolScreenInputList fields;
  // One repetition takes 2 + 1 + 3 = 6 characters. The output item yields no field but fills
  // position 2, so the second field is at 3, and the next repetition gives 6 and 9. The offset
  // ends at 2 * 6 = 12.
  screen.getInputItems(line, column, offset, fields);
  ASSERT_EQ(fields.size(), 4u);
  CobolScreenItem* expectedItems[] = {&first, &second, &first, &second};
  int expectedOffsets[] = {0, 3, 6, 9};
  for (size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].getScreenItem(), expectedItems[i]) << i;
    EXPECT_EQ(fields[i].getOffset(), expectedOffsets[i]) << i;
    EXPECT_EQ(fields[i].getX(), expectedOffsets[i]) << i;
  }
  EXPECT_EQ(offset, 12);
}

struct AttributeCase {
  char const* name;
  bool colors;
  unsigned short foreground, background;
  // The clause to set on the item, or null for colours alone.
  void (CobolScreenItem::*flag)();
  int expected;
};

// With colours, reverse video swaps the two numbers instead of setting an attribute: 1 on 7
// becomes 7 on 1, pair (7 - 7) * 8 + 1 = 1. Lowlight on foreground 2 combines dim with pair (7 -
// 2) * 8 + 0 = 40. Colours 9 and 15 wrap to 1 and 7, which is pair 55 again.
TEST_F(ScreenOutput, AttributesAndColourPairs) {
  AttributeCase const cases[] = {
      {"defaults", true, 7, 0, nullptr, attr::colorPair(0)},
      {"blue on white", true, 1, 7, nullptr, attr::colorPair(55)},
      {"reverse swaps the colours", true, 1, 7, &CobolScreenItem::setReverseVideo,
       attr::colorPair(1)},
      {"no colours: reverse video", false, 1, 7, &CobolScreenItem::setReverseVideo, attr::reverse},
      {"no colours: no pair", false, 1, 7, nullptr, 0},
      {"highlight", true, 7, 0, &CobolScreenItem::setHighlight, attr::bold},
      {"lowlight", true, 2, 0, &CobolScreenItem::setLowlight, attr::dim | attr::colorPair(40)},
      {"blink", false, 7, 0, &CobolScreenItem::setBlink, attr::blink},
      {"underline", false, 7, 0, &CobolScreenItem::setUnderline, attr::underline},
      {"colours above 7 wrap", true, 9, 15, nullptr, attr::colorPair((7 - 1) * 8 + 7)},
  };
  for (AttributeCase const& c : cases) {
    term.colors = c.colors;
    // A new item for each case, so that no clause carries over from the one before. The attribute
    // is checked both as computed and as it arrives in the cell.
    CobolScreenItem item = screenItem(1);
    item.setForegroundColor(c.foreground);
    item.setBackgroundColor(c.background);
    if (c.flag != nullptr) (item.*c.flag)();
    EXPECT_EQ(item.getAttribute(), c.expected) << c.name;
    item.display(1, 1, "A");
    EXPECT_EQ(term.cell(0, 0).attribute, c.expected) << c.name;
  }
}

TEST_F(ScreenOutput, GroupColoursAreNotPassedOn) {
  CobolScreenItem item = screenItem(1);
  CobolScreenGroup screen;
  screen.setForegroundColor(1);
  screen.setBackgroundColor(7);
  screen.addSubScreen(&item);
  screen.display(1, 1, "A");
  // The item keeps its default of white on black, pair 0; taking over the group's colours would
  // give pair 55.
  EXPECT_EQ(term.cell(0, 0).attribute, attr::colorPair(0));
}

// A terminal with text on rows 0 to 3.
void fillRows() {
  CobolScreenItem row = screenItem(10);
  // One item serves all four rows, because the start line moves it.
  for (unsigned short line = 1; line <= 4; ++line) row.display(line, 1, "XXXXXXXXXX");
}

TEST_F(ScreenOutput, ClearingClausesOnDisplay) {
  struct Case {
    char const* name;
    // A pointer to a member of the base class converts to this type, which lets setBlankScreen of
    // CobolScreen stand beside the item's own clauses.
    void (CobolScreenItem::*flag)();
    char const* rows[4];
  } const cases[] = {
      {"blank line",
       &CobolScreenItem::setBlankLine,
       {"XXXXXXXXXX", "   AB     ", "XXXXXXXXXX", "XXXXXXXXXX"}},
      {"erase eol",
       &CobolScreenItem::setEraseEol,
       {"XXXXXXXXXX", "XXXAB     ", "XXXXXXXXXX", "XXXXXXXXXX"}},
      {"erase eos",
       &CobolScreenItem::setEraseEos,
       {"XXXXXXXXXX", "XXXAB     ", "          ", "          "}},
      {"blank screen",
       &CobolScreen::setBlankScreen,
       {"          ", "   AB     ", "          ", "          "}},
  };
  for (auto const& c : cases) {
    // Filled again for each case, since blanks left by the previous clause could hide one that
    // clears too little.
    fillRows();
    CobolScreenItem item = screenItem(2, 2, 4);
    (item.*c.flag)();
    item.display(1, 1, "AB");
    for (int line = 0; line < 4; ++line) EXPECT_EQ(term.text(line, 0, 10), c.rows[line]) << c.name;
  }
}

TEST_F(ScreenOutput, BlankScreenOfAGroupClearsOnDisplayOnly) {
  fillRows();
  CobolScreenItem item = screenItem(2, 2, 4);
  CobolScreenGroup screen;
  screen.setBlankScreen();
  screen.addSubScreen(&item);
  char data[] = "AB";
  EXPECT_EQ(screen.accept(1, 1, data, nullptr, 0, nullptr, 0), 0);  // no input fields
  EXPECT_EQ(term.text(0, 0, 10), "XXXXXXXXXX");
  screen.display(1, 1, data);
  EXPECT_EQ(term.text(0, 0, 10), "          ");
  EXPECT_EQ(term.text(1, 3, 2), "AB");
}

TEST_F(ScreenOutput, BellSoundsOncePerRepetition) {
  CobolScreenItem item = screenItem(1);
  item.setOccurs(2);
  item.setBell();
  item.display(1, 1, "AB");
  EXPECT_EQ(term.bells, 2);
}

TEST_F(ScreenOutput, SecureItemsShowBlanks) {
  CobolScreenItem item = screenItem(6, 1, 1);
  item.setSecure();
  // The row is filled first so that blanks written by the item differ from cells it never touched:
  // six X are overwritten and the two after them stay.
  fillRows();
  item.display(1, 1, "SECRET");
  EXPECT_EQ(term.text(0, 0, 8), "      XX");
}

}  // namespace
