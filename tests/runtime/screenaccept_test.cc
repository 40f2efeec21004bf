// Screen ACCEPT on the fake terminal: the editing keys, moving between
// fields, storing by field type, FULL and REQUIRED, CRT STATUS and
// CURSOR, SECURE fields and the end of the keyboard's input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editbuffer.h"
#include "fieldtypes.h"
#include "screentest.h"

namespace {

namespace key = terminalKey;
using S = CobolScreen;

// Drives ACCEPT with scripted keys and compares the data, result, bells and terminal contents it
// leaves behind. The keys are queued on the fake terminal before the call, because accept reads
// them from there until one ends it. Single items go through acceptOne, which hands back the
// edited copy of the content; several fields go through a CobolScreenGroup over one shared data
// string. The table-driven tests reset the terminal before each case, so that keys and bells of
// one case cannot reach the next.
class ScreenAccept : public ScreenTest {
 protected:
  // ACCEPT of one input item at line 1, column 1 on the given content.
  std::string acceptOne(CobolScreenItem& item, std::string content, int* result = nullptr) {
    // accept edits the storage of content itself, which is a copy, so literals can be passed in.
    // The two null pointers with length 0 stand for no cursor area and no status area.
    int r = item.accept(1, 1, &content[0], nullptr, 0, nullptr, 0);
    if (result != nullptr) *result = r;
    return content;
  }
};

// Without a picture the item gets an empty picture program. word carries the numeric description
// from cobFlag or the cobJustified flag; 0 gives neither.
CobolScreenItem inputItem(unsigned int size, int type = S::ftX, char const* picture = nullptr,
                          int word = 0) {
  CobolScreenItem item = screenItem(size);
  std::string program = picture != nullptr ? pictureProgram(picture) : "";
  item.setPicProg(S::ioInOut, program.c_str(), type, word);
  return item;
}

// One row for both the editing and the numeric test. It has no word member:
// NumericFieldsReadWhatTheyShow derives that from the picture, and EditingKeys leaves it 0.
struct EditCase {
  char const* name;
  int type;
  char const* picture;
  char const* content;
  std::vector<int> keys;
  char const* expected;
  int bells;
};

// Joins key codes and texts into one list in the order given: keys({"AB", enter}) yields 'A', 'B'
// and the newline code.
std::vector<int> keys(std::initializer_list<Stroke> strokes) {
  std::vector<int> all;
  for (Stroke const& stroke : strokes)
    all.insert(all.end(), stroke.keys.begin(), stroke.keys.end());
  return all;
}

// The first key decides how typing starts: "AB" typed at once blanks HELLO and gives "AB   ",
// while Right before "X" keeps the text and gives HXLLO. In insert mode ABC pushes "XYZ  " right
// and Z falls off the end. Typing WXYZ into three positions leaves the cursor on the last one, so
// Z replaces Y. In 99/99 the keys 1A23 ring once for A and step over the slash, giving "12/3 ".
TEST_F(ScreenAccept, EditingKeys) {
  int const enter = key::newline;
  EditCase const cases[] = {
      {"the first key clears", S::ftX, nullptr, "HELLO", keys({"AB", enter}), "AB   ", 0},
      {"a moved cursor overwrites", S::ftX, nullptr, "HELLO", keys({key::right, "X", enter}),
       "HXLLO", 0},
      {"insert mode shifts right", S::ftX, nullptr, "XYZ  ", keys({key::insertChar, "ABC", enter}),
       "ABCXY", 0},
      {"overwrite after moving", S::ftX, nullptr, "ABCDE", keys({key::right, "XY", enter}), "AXYDE",
       0},
      {"backspace deletes before the cursor", S::ftX, nullptr, "ABCDE",
       keys({key::end, key::backspaceKey, enter}), "ABCE ", 0},
      {"backspace at the start does nothing", S::ftX, nullptr, "ABCDE",
       keys({key::backspace, enter}), "ABCDE", 0},
      {"delete at the cursor", S::ftX, nullptr, "ABCDE", keys({key::right, key::deleteChar, enter}),
       "ACDE ", 0},
      {"home", S::ftX, nullptr, "ABCDE", keys({key::end, key::home, "X", enter}), "XBCDE", 0},
      {"end", S::ftX, nullptr, "ABCDE", keys({key::end, "X", enter}), "ABCDX", 0},
      {"left", S::ftX, nullptr, "ABCDE", keys({key::right, key::right, key::left, "X", enter}),
       "AXCDE", 0},
      {"typing stops at the last position", S::ftX, nullptr, "ABC", keys({"WXYZ", enter}), "WXZ",
       0},
      {"an unknown key beeps", S::ftX, nullptr, "ABCDE", keys({400, enter}), "ABCDE", 1},
      {"digit positions take digits", S::ftAE, "99/99", "00/00", keys({"1A23", enter}), "12/3 ", 1},
      {"insertion positions are skipped both ways", S::ftAE, "XX/XX", "AB/CD",
       keys({key::right, key::right, "X", key::left, key::left, "Y", enter}), "AY/XD", 0},
      {"edited fields: no insert, no backspace, no delete", S::ftAE, "XX/XX", "AB/CD",
       keys({key::right, key::insertChar, key::backspaceKey, key::deleteChar, "Z", enter}), "AZ/CD",
       2},
      {"the first key keeps insertion characters", S::ftAE, "XX/XX", "AB/CD", keys({"Z", enter}),
       "Z /  ", 0},
      {"alphabetic positions take letters", S::ftA, "AAA", "   ", keys({"A1B", enter}), "AB ", 1},
      {"alphabetic positions take the space", S::ftA, "A(8)", "ALICE   ", keys({"MARY ANN", enter}),
       "MARY ANN", 0},
      {"end onto an insertion settles left", S::ftAE, "XX/", "XY/", keys({key::end, "Z", enter}),
       "XZ/", 0},
      {"home onto an insertion settles right", S::ftAE, "/XX", "/AB",
       keys({key::right, key::home, "Z", enter}), "/ZB", 0},
      {"the edit starts after a leading insertion", S::ftAE, "/XX", "/AB", keys({"Z", enter}),
       "/Z ", 0},
  };
  for (EditCase const& c : cases) {
    term.reset();
    for (int k : c.keys) term.press(k);
    // The size is taken from the content, so that the item and the data area handed to accept have
    // the same length.
    CobolScreenItem item =
        inputItem(static_cast<unsigned int>(std::string(c.content).size()), c.type, c.picture);
    // Starts at a value no case expects, so the 0 checked below must come from accept.
    int result = -1;
    EXPECT_EQ(acceptOne(item, c.content, &result), c.expected) << c.name;
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_EQ(term.bells, c.bells) << c.name;
    // An empty queue shows that the last key ended the ACCEPT; had an earlier one ended it, keys
    // would be left over.
    EXPECT_TRUE(term.keys.empty()) << c.name;
  }
}

// alteredSize is the width on the terminal where it differs from the stored size, which is the
// length of content; 0 stands for no separate width.
struct StoreCase {
  char const* name;
  int type;
  char const* picture;
  int word;
  unsigned int alteredSize;
  char const* content;
  char const* typed;
  char const* expected;
};

// Text is fitted to the stored size, not to the width shown. UVWXYZ fits a justified field shown
// with 8 positions, but storing it in 5 drops the U on the left; without JUSTIFIED, VWXYZ stored
// in 3 loses its right end instead. With ABCD shown in 2 positions, typing XY also blanks the
// hidden CD, whereas passing over the field keeps all four characters.
TEST_F(ScreenAccept, FieldsAreStoredByTheirType) {
  StoreCase const cases[] = {
      {"numeric edited", S::ftNE, "ZZ9.99", static_cast<int>(cobFlag(5, 2, 0)), 0, "  0.00", "12.5",
       " 12.50"},
      {"zoned", S::ftZ, "999", static_cast<int>(cobFlag(3, 0, 0)), 0, "000", "42", "042"},
      // A justified field keeps the text typed at its right end, not
      // the blanks after it, however wide the field is shown.
      {"justified shown shorter", S::ftX, nullptr, cobJustified, 3, "ABCDE", "XY", "   XY"},
      {"justified shown longer", S::ftX, nullptr, cobJustified, 8, "ABCDE", "XY", "   XY"},
      {"justified", S::ftA, nullptr, cobJustified, 0, "ABCDE", "XY", "   XY"},
      {"justified text too long", S::ftX, nullptr, cobJustified, 8, "ABCDE", "UVWXYZ", "VWXYZ"},
      {"justified kept", S::ftX, nullptr, cobJustified, 0, "  ABC", "", "  ABC"},
      {"shown longer than stored", S::ftX, nullptr, 0, 5, "ABC", "VWXYZ", "VWX"},
      {"shown shorter than stored", S::ftX, nullptr, 0, 2, "ABCD", "XY", "XY  "},
      {"shown shorter, passed over", S::ftX, nullptr, 0, 2, "ABCD", "", "ABCD"},
  };
  for (StoreCase const& c : cases) {
    term.reset();
    // An empty typed text adds no keys, so Enter alone passes over the field.
    script(term, {c.typed, key::newline});
    CobolScreenItem item = inputItem(static_cast<unsigned int>(std::string(c.content).size()),
                                     c.type, c.picture, c.word);
    item.setAlteredSize(c.alteredSize);
    EXPECT_EQ(acceptOne(item, c.content), c.expected) << c.name;
    EXPECT_EQ(term.bells, 0) << c.name;
  }
}

// A numeric field gives back what it shows: passed over, the item keeps
// its value; typed into, the text is read as the field shows values.
TEST_F(ScreenAccept, NumericFieldsReadWhatTheyShow) {
  // In the words below the first argument of cobFlag is the number of digits and the second the
  // number of decimals: 9(5)V99 has 7 digits, 2 of them after the point. For 99PPP the second is
  // -3, as the digits end three places before the point.
  int const enter = key::newline;
  int const amount = static_cast<int>(cobFlag(7, 2, 0));  // 9(5)V99
  int const rate = static_cast<int>(cobFlag(3, 2, 0));    // 9V99
  // The first $ holds no digit, so $$,$$9.99 has four digits before the point and two after it,
  // six in all, the same as **99.99.
  int const money = static_cast<int>(cobFlag(6, 2, 0));   // $$,$$9.99 and **99.99
  int const whole = static_cast<int>(cobFlag(6, 0, 0));   // ZZ9B999
  int const sign = static_cast<int>(cobFlag(5, 2, 0));    // ZZ9.99CR and DB
  EditCase const cases[] = {
      // Passed over: exactly the value shown, whatever its form.
      {"implied point, Tab", S::ftZ, "9(5)V99", "0001250", keys({key::tab}), "0001250", 0},
      {"implied point below one, Enter", S::ftZ, "9V99", "045", keys({enter}), "045", 0},
      {"currency sign after blanks", S::ftNE, "$$,$$9.99", "    $7.50", keys({key::tab}), "    $7.50", 0},
      {"check protection", S::ftNE, "**99.99", "**12.00", keys({enter}), "**12.00", 0},
      {"B insertion", S::ftNE, "ZZ9B999", "  1 234", keys({enter}), "  1 234", 0},
      {"0 insertion", S::ftNE, "ZZZ9000", " 120000", keys({enter}), " 120000", 0},
      {"CR", S::ftNE, "ZZ9.99CR", " 12.00CR", keys({enter}), " 12.00CR", 0},
      {"DB", S::ftNE, "ZZ9.99DB", "  3.50DB", keys({enter}), "  3.50DB", 0},
      {"moved over, not typed", S::ftZ, "9V99", "045", keys({key::right, key::end, enter}), "045", 0},
      // Typed: digits of an item with V count from the right.
      {"digits with an implied point", S::ftZ, "9(5)V99", "0001250", keys({"1375", enter}), "0001375", 0},
      {"the field's own text", S::ftZ, "9V99", "045", keys({"045", enter}), "045", 0},
      {"a decimal point typed", S::ftZ, "9(5)V99", "0001250", keys({"7.5", enter}), "0000750", 0},
      {"P in the picture", S::ftZ, "99PPP", "12", keys({"34", enter}), "34", 0},
      {"too large, refused until shortened", S::ftZ, "9V99", "045",
       keys({"12.", enter, key::backspaceKey, enter}), "100", 1},
      // Typed: numeric-edited text free-form, or over the shown form.
      {"currency and grouping typed", S::ftNE, "$$,$$9.99", "    $7.50", keys({"$1,234.5", enter}),
       "$1,234.50", 0},
      {"check protection typed", S::ftNE, "**99.99", "**12.00", keys({"*3", enter}), "**03.00", 0},
      {"blanks between digits", S::ftNE, "ZZ9B999", "  1 234", keys({"12 345", enter}), " 12 345", 0},
      {"a digit typed over the shown form", S::ftNE, "ZZZ9000", " 120000",
       keys({key::right, key::right, "3", enter}), " 130000", 0},
      {"CR typed", S::ftNE, "ZZ9.99CR", " 12.00CR", keys({"5CR", enter}), "  5.00CR", 0},
      {"a trailing minus typed", S::ftNE, "ZZ9.99DB", "  3.50DB", keys({"7.25-", enter}), "  7.25DB", 0},
      {"not a number", S::ftNE, "ZZ9.99CR", " 12.00CR", keys({"1X", enter, key::backspaceKey, enter}),
       "  1.00  ", 1},
  };
  // Two cases depend on where Backspace deletes. After "12." in three positions the cursor stays
  // on the point, so Backspace removes the 2; "1." is then read as 1.00 and stored as 100. After
  // "1X" in the wider ZZ9.99CR the cursor is past the X, so the X goes and 1 is stored.
  for (EditCase const& c : cases) {
    term.reset();
    for (int k : c.keys) term.press(k);
    std::string const picture = c.picture;
    // Any picture not named here and without CR or DB falls through to money, so a new case with
    // another digit count needs a branch of its own.
    int word = picture == "9(5)V99"   ? amount
               : picture == "9V99"    ? rate
               : picture == "99PPP"   ? static_cast<int>(cobFlag(2, -3, 0))
               : picture == "ZZ9B999" ? whole
               : picture == "ZZZ9000" ? static_cast<int>(cobFlag(4, 0, 0))
               : picture.find("CR") != std::string::npos || picture.find("DB") != std::string::npos
                   ? sign
                   : money;
    CobolScreenItem item =
        inputItem(static_cast<unsigned int>(std::string(c.content).size()), c.type, c.picture, word);
    EXPECT_EQ(acceptOne(item, c.content), c.expected) << c.name;
    EXPECT_EQ(term.bells, c.bells) << c.name;
    EXPECT_TRUE(term.keys.empty()) << c.name;
  }
}

// Three fields on lines 1, 2 and 3, six characters of data each.
class ThreeFields : public ScreenAccept {
 protected:
  // The base SetUp comes first because it resets the terminal and starts the screen. Each field is
  // assigned before its position is set, since the assignment replaces the whole item.
  void SetUp() override {
    ScreenAccept::SetUp();
    for (unsigned short i = 0; i < 3; ++i) {
      fields[i] = inputItem(6);
      fields[i].setLinePosition(S::absolutePosition, static_cast<unsigned short>(i + 1));
      fields[i].setColumnPosition(S::absolutePosition, 1);
      screen.addSubScreen(&fields[i]);
    }
  }
  int accept() { return screen.accept(1, 1, &data[0], nullptr, 0, nullptr, 0); }

  // The screen is given the addresses of these items. Declared before it, they are destroyed after
  // it.
  CobolScreenItem fields[3];
  CobolScreenGroup screen;
  // Must hold 18 characters, the three fields one after the other: a, b and c mark which field's
  // bytes a test changed.
  std::string data = "aaaaaabbbbbbcccccc";
};

// After B in the second field, Back Tab returns to the first, and two Downs reach the third
// without changing what they pass, so A and B both survive.
TEST_F(ThreeFields, ArrowsAndTabsMoveBetweenFields) {
  // Up in the first field stays there; Down in the last ends the ACCEPT.
  script(term, {key::up, "A", key::tab, "B", key::backTab, key::down, key::down, "C", key::down});
  EXPECT_EQ(accept(), 0);
  EXPECT_EQ(data, "A     B     C     ");
  EXPECT_TRUE(term.keys.empty());
  EXPECT_EQ(term.row(0).substr(0, 6), "A     ");
  EXPECT_EQ(term.row(2).substr(0, 6), "C     ");
}

// Enter in the first field skips the other two, and the B after it stays unread in the queue.
TEST_F(ThreeFields, EnterEndsAtOnce) {
  script(term, {"A", key::carriageReturn, "B"});
  EXPECT_EQ(accept(), 0);
  EXPECT_EQ(data, "A     bbbbbbcccccc");
  EXPECT_EQ(term.keys.size(), 1u);
}

TEST_F(ThreeFields, AutoSkipLeavesAtTheEdges) {
  // Two fields carry the attribute because both are left at an edge: the first by filling it, the
  // second by Left at its start. Coming back, UVWXYZ replaces ABCDEF and again moves on, where G
  // clears the second field.
  fields[0].setAutoSkip();
  fields[1].setAutoSkip();
  // Six characters go on to the next field; Left at its start goes back.
  script(term, {"ABCDEF", key::left, "UVWXYZ", "G", key::newline});
  EXPECT_EQ(accept(), 0);
  EXPECT_EQ(data, "UVWXYZG     cccccc");
}

TEST_F(ThreeFields, TerminalModesAreSetOnlyWhileAFieldIsEdited) {
  script(term, {key::tab, key::tab, key::tab});
  // One Tab for each field, so the modes are checked after two moves between fields and the end.
  accept();
  EXPECT_FALSE(term.readOutsideFieldInput);
  EXPECT_FALSE(term.inFieldInput);
}

struct StatusCase {
  std::vector<int> keys;
  int length;
  char const* expected;
  int result;
};

// Enter and a Tab out of the last field give result 0, a function key gives 1. In three characters
// F12 reads 112, a 1 followed by the key number in two digits; an area of two holds 12, and an
// area of one holds only 0 or 1.
TEST_F(ThreeFields, CrtStatusTellsWhichKeyEndedTheAccept) {
  StatusCase const cases[] = {
      {{key::newline}, 3, "000", 0},
      {{key::tab, key::tab, key::tab}, 3, "000", 0},
      {{functionKey(1)}, 3, "101", 1},
      {{functionKey(3)}, 3, "103", 1},
      {{key::tab, functionKey(12)}, 3, "112", 1},
      {{functionKey(12)}, 2, "12", 1},
      {{functionKey(5)}, 1, "1", 1},
      {{key::newline}, 1, "0", 0},
  };
  for (StatusCase const& c : cases) {
    term.reset();
    for (int k : c.keys) term.press(k);
    // Filled with x so that a character accept leaves unwritten shows up in the comparison.
    std::string status(static_cast<size_t>(c.length), 'x');
    EXPECT_EQ(screen.accept(1, 1, &data[0], nullptr, 0, &status[0], c.length), c.result)
        << c.expected;
    EXPECT_EQ(status, c.expected);
    EXPECT_EQ(term.bells, 0);
  }
}

// The four digits are line and column, two each. The column picks the field, but the first
// character typed clears it and starts at its first position: from 0206 the text XY still fills
// columns 1 and 2, and the cursor comes back as 0203.
TEST_F(ThreeFields, CursorChoosesTheFirstFieldAndIsWrittenBack) {
  struct Case {
    char const* cursor;
    char const* data;
    char const* after;
  } const cases[] = {
      {"0203", "aaaaaaXY    cccccc", "0203"},  // line 2, column 3: the second field
      {"0206", "aaaaaaXY    cccccc", "0203"},  // its last column
      {"0207", "XY    bbbbbbcccccc", "0103"},  // past its end
      {"0000", "XY    bbbbbbcccccc", "0103"},
      {"0903", "XY    bbbbbbcccccc", "0103"},  // no field there
      {"AB03", "XY    bbbbbbcccccc", "0103"},  // not digits
  };
  for (auto const& c : cases) {
    term.reset();
    // Needed for every case, since accept has overwritten the data of the previous one.
    data = "aaaaaabbbbbbcccccc";
    script(term, {"XY", key::newline});
    std::string cursor = c.cursor;
    EXPECT_EQ(screen.accept(1, 1, &data[0], &cursor[0], 4, nullptr, 0), 0);
    EXPECT_EQ(data, c.data) << c.cursor;
    EXPECT_EQ(cursor, c.after) << c.cursor;
  }
}

// Half of the area is the line and half the column, so six characters hold three digits for each
// and two hold one.
TEST_F(ThreeFields, CursorAreasOfOtherLengths) {
  script(term, {key::tab, key::right, key::newline});
  std::string cursor = "002001";  // line 2, column 1
  EXPECT_EQ(screen.accept(1, 1, &data[0], &cursor[0], 6, nullptr, 0), 0);
  EXPECT_EQ(cursor, "003002");  // the third field, one to the right
  term.reset();
  script(term, {key::newline});
  std::string tiny = "11";
  EXPECT_EQ(screen.accept(5, 1, &data[0], &tiny[0], 2, nullptr, 0), 0);
  EXPECT_EQ(tiny, "51");
}

// A refused Enter or Tab rings once and leaves the text and cursor as they were, so typing goes
// on: ABC, Enter, DE gives ABCDE, and in "12X" the 3 replaces the X under the cursor. REQUIRED
// counts a numeric zero as not filled in, while FULL lets a field left wholly blank pass.
TEST_F(ScreenAccept, FullAndRequiredKeepTheOperatorInTheField) {
  struct Case {
    char const* name;
    int type;
    char const* picture;
    int word;
    // The rule to set on the item, as a pointer to member, so that one table covers both clauses.
    void (CobolScreenItem::*rule)();
    char const* content;
    std::vector<int> keys;
    char const* expected;
    int bells;
  } const cases[] = {
      {"required, left blank", S::ftX, nullptr, 0, &CobolScreenItem::setRequired, "     ",
       keys({key::newline, "A", key::newline}), "A    ", 1},
      {"required, filled", S::ftX, nullptr, 0, &CobolScreenItem::setRequired, "     ",
       keys({"A", key::newline}), "A    ", 0},
      {"full, short", S::ftX, nullptr, 0, &CobolScreenItem::setFull, "     ",
       keys({"ABC", key::newline, "DE", key::newline}), "ABCDE", 1},
      {"full, blank is allowed", S::ftX, nullptr, 0, &CobolScreenItem::setFull, "     ",
       keys({key::newline}), "     ", 0},
      {"required zoned, zero", S::ftZ, "999", static_cast<int>(cobFlag(3, 0, 0)),
       &CobolScreenItem::setRequired, "000", keys({key::newline, "5", key::newline}), "005", 1},
      {"required numeric edited, zero", S::ftNE, "ZZ9", static_cast<int>(cobFlag(3, 0, 0)),
       &CobolScreenItem::setRequired, "  0", keys({key::tab, "7", key::tab}), "  7", 1},
      {"full numeric edited, suppressed digit", S::ftNE, "ZZ9", static_cast<int>(cobFlag(3, 0, 0)),
       &CobolScreenItem::setFull, "  0", keys({"12", key::newline, key::home, "123", key::newline}),
       "123", 1},
      {"not a number", S::ftZ, "999", static_cast<int>(cobFlag(3, 0, 0)), &CobolScreenItem::setFull,
       "000", keys({"12X", key::newline, "3", key::newline}), "123", 1},
  };
  for (auto const& c : cases) {
    term.reset();
    for (int k : c.keys) term.press(k);
    CobolScreenItem item = inputItem(static_cast<unsigned int>(std::string(c.content).size()),
                                     c.type, c.picture, c.word);
    (item.*c.rule)();
    int result = -1;
    EXPECT_EQ(acceptOne(item, c.content, &result), c.expected) << c.name;
    EXPECT_EQ(result, 0) << c.name;
    EXPECT_EQ(term.bells, c.bells) << c.name;
    EXPECT_TRUE(term.keys.empty()) << c.name;
  }
}

// The required field is still blank, yet the function key ends the ACCEPT without a bell; Enter in
// its place would be refused.
TEST_F(ScreenAccept, AFunctionKeyLeavesDespiteTheRules) {
  CobolScreenItem item = inputItem(5);
  item.setRequired();
  script(term, {functionKey(2)});
  int result = -1;
  EXPECT_EQ(acceptOne(item, "     ", &result), "     ");
  EXPECT_EQ(result, 1);
  EXPECT_EQ(term.bells, 0);
}

TEST_F(ScreenAccept, SecureFieldsAreEditedAndShowBlanks) {
  CobolScreenItem item = inputItem(6);  // input-output, as ACCEPT ... WITH SECURE builds it
  item.setSecure();
  item.setPrompt('_');
  script(term, {"hunter", key::newline});
  EXPECT_EQ(acceptOne(item, "OLDPWD"), "hunter");
  // One snapshot for each key read: six letters and Enter. Every one must be blank, so neither the
  // letters nor the prompt character, which would betray how many were typed, may appear.
  ASSERT_EQ(term.rowsAtRead.size(), 7u);
  for (std::string const& row : term.rowsAtRead) EXPECT_EQ(row.substr(0, 7), "       ");
  EXPECT_EQ(term.text(0, 0, 7), "       ");
}

// The prompt character exists only on the terminal: the first read sees ____, the one for Enter
// sees AB__, and the data stored holds blanks in those places.
TEST_F(ScreenAccept, PromptFillsBlankPositionsWhileEditing) {
  CobolScreenItem item = inputItem(4);
  item.setPrompt('_');
  script(term, {"AB", key::newline});
  EXPECT_EQ(acceptOne(item, "    "), "AB  ");
  EXPECT_EQ(term.rowsAtRead.front().substr(0, 4), "____");
  EXPECT_EQ(term.rowsAtRead.back().substr(0, 4), "AB__");
  EXPECT_EQ(term.text(0, 0, 4), "AB  ");  // the stored data once the field is left
}

TEST_F(ScreenAccept, TheEditBufferIsClearedAfterEachField) {
  CobolScreenItem item = inputItem(9);
  script(term, {"TOPSECRET", key::newline});
  EXPECT_EQ(acceptOne(item, "         "), "TOPSECRET");
  EditBuffer const& buffer = EditBuffer::shared();
  // Guards the comparison below: with a capacity of 0 both strings would be empty and equal, and
  // the check would prove nothing.
  ASSERT_GE(buffer.capacity(), 9);
  // The length is passed explicitly because a string built from the pointer alone would stop at
  // the first zero byte.
  EXPECT_EQ(std::string(buffer.data(), static_cast<size_t>(buffer.capacity())),
            std::string(static_cast<size_t>(buffer.capacity()), '\0'));
}

TEST_F(ThreeFields, EndOfInputEndsTheAccept) {
  script(term, {key::tab, "AB"});  // then the keyboard is gone
  std::string status = "xxx";
  std::string cursor = "0000";
  // No Enter is scripted, so the read after B finds the queue empty. The result is 1, as for a
  // function key, and only the status 900 tells the two apart.
  EXPECT_EQ(screen.accept(1, 1, &data[0], &cursor[0], 4, &status[0], 3), 1);
  EXPECT_EQ(status, "900");
  EXPECT_EQ(cursor, "0203");
  EXPECT_EQ(data, "aaaaaaAB    cccccc");  // what was typed is kept
  EXPECT_EQ(term.bells, 0);
  EXPECT_FALSE(term.inFieldInput);

  // Later ACCEPTs end the same way.
  size_t reads = term.rowsAtRead.size();
  status = "xxx";
  EXPECT_EQ(screen.accept(1, 1, &data[0], nullptr, 0, &status[0], 3), 1);
  EXPECT_EQ(status, "900");
  // Exactly one more read: the ACCEPT gives up at the first failed one instead of trying again or
  // going on to the next field.
  EXPECT_EQ(term.rowsAtRead.size(), reads + 1);
  EXPECT_EQ(term.bells, 0);
}

TEST_F(ScreenAccept, AFieldOutsideTheTerminalCanBeLeft) {
  CobolScreenItem outside = inputItem(3);
  outside.setLinePosition(S::absolutePosition, 30);
  CobolScreenItem inside = inputItem(3);
  inside.setLinePosition(S::absolutePosition, 2);
  CobolScreenGroup screen;
  screen.addSubScreen(&outside);
  screen.addSubScreen(&inside);
  std::string data = "aaabbb";
  script(term, {"XY", key::tab, "Z", key::newline});
  EXPECT_EQ(screen.accept(1, 1, &data[0], nullptr, 0, nullptr, 0), 0);
  EXPECT_EQ(data, "XY Z  ");
  EXPECT_GT(term.failedMoves, 0);
  EXPECT_EQ(term.bells, 0);
}

TEST_F(ScreenAccept, AScreenWithoutInputFieldsIsShownAndReturns) {
  CobolScreenItem shown = screenItem(5, 3, 4);
  shown.setPicProg(S::ioOut, "", S::ftX, 0);
  // An input item of size 0 has no position to edit, so it does not count as an input field and no
  // key is awaited.
  CobolScreenItem empty = screenItem(0);
  empty.setPicProg(S::ioIn, "", S::ftX, 0);
  CobolScreenGroup screen;
  screen.addSubScreen(&shown);
  screen.addSubScreen(&empty);
  char data[] = "HELLO";
  std::string status = "xxx";
  EXPECT_EQ(screen.accept(1, 1, data, nullptr, 0, &status[0], 3), 0);
  EXPECT_EQ(status, "000");
  EXPECT_EQ(term.text(2, 3, 5), "HELLO");
  EXPECT_GT(term.refreshes, 0);
  EXPECT_TRUE(term.rowsAtRead.empty());
}

}  // namespace
