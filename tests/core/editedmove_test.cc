#include "editedmove.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "cobolenvironment.h"
#include "decimal_text.h"
#include "movefamily.h"
#include "picture.h"
#include "stringmove.h"

namespace {

// A compiled picture and the attribute word the compiler gives its item:
// 0x40 for a blank-when-zero picture, 0x100 for an asterisk-when-zero one.
class EditedItem {
 public:
  EditedItem(char const* picture, unsigned int flags = 0, int decimalPointIsComma = 0,
             char currency = '$')
      : pic_(picture) {
    compiled_ = pic_.compile(decimalPointIsComma, currency) == 1;
    if (pic_.getBlankWhenZero()) flags |= cobBlankWhenZero;
    if (pic_.getAsteriskWhenZero()) flags |= cobAsteriskWhenZero;
    word_ = static_cast<int>(cobFlag(pic_.getDigits(), pic_.getDecimals(), flags));
  }

  bool compiled() const { return compiled_; }
  char const* program() const { return pic_.getProgram(); }
  int word() const { return word_; }
  int size() const { return editedSize(program(), word_); }

 private:
  Pic pic_;
  bool compiled_;
  int word_;
};

// The item lies at offset 1 of a record of '?', so that a write before or
// after it shows.
class EditedMove : public ::testing::Test {
 protected:
  void SetUp() override {
    cblException = 0;
    std::memset(record_, '?', sizeof record_);
  }

  template <typename Field>
  Field* at() {
    return reinterpret_cast<Field*>(record_ + 1);
  }
  std::string text(int length) const { return std::string(record_ + 1, record_ + 1 + length); }
  // The item's characters; the record around it must be untouched.
  std::string item(EditedItem const& e) const {
    EXPECT_EQ(record_[0], '?');
    EXPECT_EQ(record_[1 + e.size()], '?') << "written past the item";
    return text(e.size());
  }
  void place(char const* content) { std::memcpy(record_ + 1, content, std::strlen(content)); }

  // Marks the bytes after the item afresh for item().
  void guard(EditedItem const& e) {
    std::memset(record_ + 1 + e.size(), '?', sizeof record_ - 1 - e.size());
  }

  std::string edit(EditedItem const& e, SIDI const& value, int sizeErrorFlag = 0) {
    EXPECT_TRUE(e.compiled());
    guard(e);
    value.move(at<CobNEchar>(), e.program(), e.word(), sizeErrorFlag);
    return item(e);
  }

  // Edits the value and reads it back, which gives what a zoned item of
  // the same digits and decimals keeps of it: the value cut (or, with
  // 0x80, rounded) to the decimals, and without a sign position in the
  // picture, without its sign.
  void expectReadBack(EditedItem const& e, std::string const& picture, char const* value,
                      bool showsSign) {
    unsigned int zonedWord = cobFlag(digitsFromFlag(e.word()), decimalsFromFlag(e.word()),
                                     cobSigned | (e.word() & cobRounded));
    CobZchar zoned[16];
    dec(value).move(zoned, static_cast<int>(zonedWord), 0);
    SIDI expected(zoned, static_cast<int>(zonedWord));
    if (!showsSign && expected.sign < 0) expected.negate();
    std::string shown = edit(e, dec(value));
    EXPECT_EQ(SIDI(at<CobNEchar>(), e.program(), e.word()), expected)
        << picture << " with " << value << " shown as '" << shown << "'";
  }

  char record_[64];
};

struct EditCase {
  char const* picture;
  char const* value;
  unsigned int flags;  // besides the ones the picture brings
  char const* shown;
};

const EditCase kEdits[] = {
    // Zero suppression and insertion inside it.
    {"ZZ,ZZ9.99", "1234.5", 0, " 1,234.50"},
    {"ZZ,ZZ9.99", "5", 0, "     5.00"},
    {"ZZ,ZZ9.99", "0", 0, "     0.00"},
    {"ZZ,ZZ9.99", "-1234.5", 0, " 1,234.50"},
    {"ZZZ", "0", 0, "   "},
    {"ZZBZZ9", "12345", 0, "12 345"},
    {"ZZBZZ9", "45", 0, "    45"},
    // Floating currency, plus and minus.
    {"$$$,$$9.99", "12.3", 0, "    $12.30"},
    {"$$$,$$9.99", "12345.67", 0, "$12,345.67"},
    {"$$$,$$9.99", "0", 0, "     $0.00"},
    {"$$$$", "0", 0, "    "},
    {"$$$$", "123", 0, "$123"},
    {"$$$.99", "0", 0, "  $.00"},
    {"$$,$$$", "1234", 0, "$1,234"},
    {"+++9", "-5", 0, "  -5"},
    {"+++9", "5", 0, "  +5"},
    {"+++9", "0", 0, "  +0"},
    {"+++9", "123", 0, "+123"},
    {"+++9.99", "-0.5", 0, "  -0.50"},
    {"---9", "-5", 0, "  -5"},
    {"---9", "0", 0, "   0"},
    {"---", "0", 0, "   "},
    {"-$$$9.99", "-12.3", 0, "- $12.30"},
    // Fixed signs, CR and DB.
    {"+ZZ9", "-7", 0, "-  7"},
    {"ZZ9.99-", "-1.5", 0, "  1.50-"},
    // A value cut to zero is stored as a positive zero.
    {"ZZ9.99-", "-0.001", 0, "  0.00 "},
    {"ZZ9.99-", "1.5", 0, "  1.50 "},
    {"9999CR", "-12", 0, "0012CR"},
    {"9999CR", "12", 0, "0012  "},
    {"999DB", "-7", 0, "007DB"},
    // Blank when zero, from the picture or from the clause.
    {"ZZZ.ZZ", "0.05", 0, "   .05"},
    {"ZZZ.ZZ", "0.5", 0, "   .50"},
    {"ZZZ.ZZ", "0", 0, "      "},
    {"$$$.$$", "0", 0, "      "},
    {"$$$.$$", "0.05", 0, "  $.05"},
    {"ZZ9.99", "0", cobBlankWhenZero, "      "},
    {"ZZ9.99", "0.004", cobBlankWhenZero, "  0.00"},
    {"9999CR", "0", cobBlankWhenZero, "      "},
    // Every digit position Z or floating: zero blanks signs and insertions
    // too; a value that only the picture cuts to zero keeps them.
    {"ZZZ+", "0", 0, "    "},
    {"+ZZZ", "0", 0, "    "},
    {"$ZZZ", "0", 0, "    "},
    {"ZZZ.00", "0", 0, "      "},
    {"0ZZ/ZZCR", "0", 0, "        "},
    {"+$$$", "0", 0, "    "},
    {"ZZZ+", "0.001", 0, "   +"},
    {"ZZZ.99", "0", 0, "   .00"},
    // Asterisk protection and asterisk fill of zero.
    {"**,***.**", "0", 0, "******.**"},
    {"**,***.**", "12.5", 0, "****12.50"},
    {"**,***.**", "0.05", 0, "******.05"},
    {"***.**", "0.01", 0, "***.01"},
    {"***.99", "0", 0, "***.00"},
    {"***9.99", "0", 0, "***0.00"},
    {"**.**CR", "0", 0, "**.****"},
    {"**.**CR", "-1.5", 0, "*1.50CR"},
    {"$**,***.**", "0", 0, "*******.**"},
    {"***+", "0", 0, "****"},
    {"$***", "0", 0, "****"},
    {"***+", "0.4", 0, "***+"},
    // A ROUNDED store of zero fills only pictures of '*' digit positions.
    {"ZZ9.99", "0", cobRounded, "  0.00"},
    {"***9.99", "0", cobRounded, "***0.00"},
    {"ZZ9.99", "1.235", cobRounded, "  1.24"},
    {"ZZ9.99", "1.235", 0, "  1.23"},
    // Asterisk fill of zero is no ROUNDED: a plain store truncates.
    {"**,***.**", "1.235", 0, "*****1.23"},
    {"**,***.**", "1.235", cobRounded, "*****1.24"},
    // B, 0 and / always shown outside zero suppression.
    {"99/99/99", "240305", 0, "24/03/05"},
    {"99B99", "1234", 0, "12 34"},
    {"9(3)0", "123", 0, "1230"},
    // P scaling: positions of the point that the item does not store.
    {"ZZ9PP", "12345", 0, "123"},
    {"PPP99", "0.00012", 0, "12"},
    // More digit positions than a mantissa holds.
    {"Z(35)9.99", "1234.5", 0, "                                1234.50"},
    {"Z(35)9.99", "-1E35", 0, "100000000000000000000000000000000000.00"},
    {"Z(35)9.99", "0.995", cobRounded, "                                   1.00"},
    {"Z(35)9.99", "1E36", 0, "                                   0.00"},
    // High digits that do not fit are dropped.
    {"ZZ9.99", "1234.567", 0, "234.56"},
    {"$$,$$$", "12345", 0, "$2,345"},
};

class EditCaseTest : public EditedMove, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditCaseTest, ShowsTheValue) {
  EditCase const& c = GetParam();
  EditedItem e(c.picture, c.flags);
  EXPECT_EQ(edit(e, dec(c.value)), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pictures, EditCaseTest, ::testing::ValuesIn(kEdits));

TEST_F(EditedMove, DecimalPointIsCommaAndOtherCurrencySigns) {
  EditedItem grouped("ZZ.ZZ9,99", 0, 1);
  EXPECT_EQ(edit(grouped, dec("1234.5")), " 1.234,50");
  EditedItem euro("EEE9,99", 0, 1, 'E');
  EXPECT_EQ(edit(euro, dec("5.5")), "  E5,50");
  EditedItem fixed("ZZ9,99E", 0, 1, 'E');
  EXPECT_EQ(edit(fixed, dec("-5.5")), "  5,50E");
}

TEST_F(EditedMove, SizeErrorLeavesTheItemWithTheFlag) {
  EditedItem e("ZZ9.99");
  place("  1.00");
  EXPECT_EQ(edit(e, dec("1234.5"), 1), "  1.00");
  EXPECT_EQ(cblException, cblValueTooLarge);
  cblException = 0;
  EXPECT_EQ(edit(e, dec("1234.5"), 0), "234.50");
  EXPECT_EQ(cblException, cblValueTooLarge);
}

TEST_F(EditedMove, StoresNothingWhileAnExceptionIsPending) {
  EditedItem e("ZZ9.99");
  place("  1.00");
  cblException = cblDivisionByZero;
  EXPECT_EQ(edit(e, dec("5")), "  1.00");
  EXPECT_EQ(edit(e, SIDI()), "  1.00");
}

TEST_F(EditedMove, SeparateSignTakesOneMorePosition) {
  EditedItem leading("ZZ9", cobSigned | cobSignSeparate | cobSignLeading);
  EXPECT_EQ(edit(leading, dec("-5")), "-  5");
  EXPECT_EQ(edit(leading, dec("5")), "+  5");
  EditedItem trailing("ZZ9", cobSigned | cobSignSeparate | cobSignTrailing);
  EXPECT_EQ(edit(trailing, dec("-5")), "  5-");
  EditedItem blank("ZZ9", cobSigned | cobSignSeparate | cobSignTrailing | cobBlankWhenZero);
  EXPECT_EQ(edit(blank, SIDI()), "    ");
  EditedItem filled("**.**", cobSigned | cobSignSeparate | cobSignLeading);
  EXPECT_EQ(edit(filled, SIDI()), "***.**");
}

TEST_F(EditedMove, EmbeddedSignOverpunchesTheFirstOrLastDigitShown) {
  EditedItem trailing("ZZ9.99", cobSigned | cobSignTrailing);
  EXPECT_EQ(edit(trailing, dec("-1.5")), "  1.5}");
  EXPECT_EQ(SIDI(at<CobNEchar>(), trailing.program(), trailing.word()), dec("-1.5"));
  EditedItem leading("ZZ9.99", cobSigned | cobSignLeading);
  EXPECT_EQ(edit(leading, dec("-1.5")), "  J.50");
  EXPECT_EQ(SIDI(at<CobNEchar>(), leading.program(), leading.word()), dec("-1.5"));
}

// The sign positions show the value the item receives: a negative value
// cut (or rounded) to zero digits shows as a positive zero, whatever the
// sign form. cobc prints a trailing '-' (and a fixed sign after lost
// integer digits) for some of these; we keep one rule for every form.
TEST_F(EditedMove, AValueCutToZeroShowsAsPositive) {
  unsigned int const separateLeading = cobSigned | cobSignSeparate | cobSignLeading;
  unsigned int const separateTrailing = cobSigned | cobSignSeparate | cobSignTrailing;
  unsigned int const embeddedTrailing = cobSigned | cobSignTrailing;
  unsigned int const embeddedLeading = cobSigned | cobSignLeading;
  EditCase const cases[] = {
      {"+9", "-0.9", 0, "+0"},
      {"-9", "-0.9", 0, " 0"},
      {"9-", "-0.9", 0, "0 "},
      {"9+", "-0.9", 0, "0+"},
      {"ZZ9.99-", "-0.001", 0, "  0.00 "},
      {"9.99+", "-0.001", 0, "0.00+"},
      {"**9-", "-0.9", 0, "**0 "},
      {"9CR", "-0.9", 0, "0  "},
      {"9DB", "-0.9", 0, "0  "},
      {"++9", "-0.9", 0, " +0"},
      {"--9", "-0.9", 0, "  0"},
      {"$$9.99CR", "-0.001", 0, " $0.00  "},
      // Lost integer digits.
      {"+99", "-100", 0, "+00"},
      {"ZZ9", "-0.4", separateLeading, "+  0"},
      {"ZZ9", "-0.4", separateTrailing, "  0+"},
      {"ZZ9", "-0.4", embeddedTrailing, "  {"},
      {"999", "-0.4", embeddedLeading, "{00"},
      // ROUNDED: only a value rounded to zero loses its sign.
      {"9.99-", "-0.004", cobRounded, "0.00 "},
      {"9.99-", "-0.005", cobRounded, "0.01-"},
      // A value that keeps digits keeps its sign.
      {"9.99-", "-0.01", 0, "0.01-"},
  };
  for (EditCase const& c : cases) {
    cblException = 0;  // the lost digits of -100 set it
    EditedItem e(c.picture, c.flags);
    EXPECT_EQ(edit(e, dec(c.value)), c.shown) << c.picture << " with " << c.value;
  }
}

struct ReadCase {
  char const* picture;
  char const* field;
  char const* value;
};

const ReadCase kReads[] = {
    {"ZZ,ZZ9.99", " 1,234.50", "1234.5"},
    {"ZZ,ZZ9.99", "     0.00", "0"},
    {"9999CR", "0012CR", "-12"},
    {"9999CR", "0012  ", "12"},
    {"999DB", "007DB", "-7"},
    {"+++9", "  -5", "-5"},
    {"+++9", "  +5", "5"},
    {"ZZ9.99-", "  1.50-", "-1.5"},
    {"-$$$9.99", "- $12.30", "-12.3"},
    {"**,***.**", "******.**", "0"},
    {"ZZZ.ZZ", "      ", "0"},
    {"ZZZ.ZZ", "   .05", "0.05"},
    {"9(3)0", "1230", "123"},  // the inserted 0 is no digit of the value
    {"990099", "120034", "1234"},
    {"PPP99", "12", "0.00012"},
    {"ZZ9PP", "123", "12300"},
    {"99/99/99", "24/03/05", "240305"},
};

class ReadCaseTest : public EditedMove, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadCaseTest, ReadsTheValueBack) {
  ReadCase const& c = GetParam();
  EditedItem e(c.picture);
  place(c.field);
  EXPECT_EQ(SIDI(at<CobNEchar>(), e.program(), e.word()), dec(c.value));
}

INSTANTIATE_TEST_SUITE_P(Pictures, ReadCaseTest, ::testing::ValuesIn(kReads));

// Every value that fits comes back from its edited form.
TEST_F(EditedMove, EditedValuesReadBack) {
  char const* const pictures[] = {"ZZ,ZZ9.99", "$$$,$$9.99", "+++9.99", "---9.99",  "9999CR",
                                  "**,***.**", "ZZ9.99-",    "-$$$9.99", "99/99/99", "Z(3)9.9DB"};
  char const* const values[] = {"0", "1", "-1", "0.5", "-12.34", "999.99", "-0.07", "120.456"};
  for (char const* picture : pictures) {
    EditedItem e(picture);
    for (char const* text : values)
      expectReadBack(e, picture, text, std::strpbrk(picture, "+-CD") != nullptr);
  }
}

// A currency letter is an editing character, wherever it stands: it is
// no digit and, though the letters E to R are overpunch codes, no sign.
// The compiler marks an item signed when its picture has + or -.
TEST_F(EditedMove, CurrencyLettersReadBackAsNoDigit) {
  char const* const pictures[] = {"KKK99+", "KKK99-", "+KKK99", "-KKK99", "KKK99CR", "KKK99DB",
                                  "KKK,KK9.99-", "K999+", "+K999", "KZZ9.99-", "K**9.99CR",
                                  "ZZ9.99K", "KKKK.KK-", "KKK99PP-"};
  char const* const values[] = {"123", "-12", "-1", "0", "-0.5", "-987"};
  for (char currency : {'K', 'E', 'G', 'J', 'Q'}) {
    for (char const* picture : pictures) {
      std::string withCurrency(picture);
      for (char& c : withCurrency)
        if (c == 'K') c = currency;
      bool plusOrMinus = std::strpbrk(picture, "+-") != nullptr;
      EditedItem e(withCurrency.c_str(), plusOrMinus ? cobSigned : 0, 0, currency);
      ASSERT_TRUE(e.compiled()) << withCurrency;
      for (char const* text : values) {
        cblException = 0;
        expectReadBack(e, withCurrency, text, std::strpbrk(picture, "+-CD") != nullptr);
      }
    }
  }
}

// Under an embedded SIGN the overpunched first digit may be the currency
// letter itself: the letter that floats in front is the symbol.
TEST_F(EditedMove, OverpunchedDigitAfterAFloatingCurrencyLetter) {
  EditedItem leading("JJJ99", cobSigned | cobSignLeading, 0, 'J');
  EXPECT_EQ(edit(leading, dec("-12")), "  JJ2");
  EXPECT_EQ(SIDI(at<CobNEchar>(), leading.program(), leading.word()), dec("-12"));
  EditedItem trailing("KKK99", cobSigned | cobSignTrailing, 0, 'K');
  EXPECT_EQ(edit(trailing, dec("-12")), "  K1K");
  EXPECT_EQ(SIDI(at<CobNEchar>(), trailing.program(), trailing.word()), dec("-12"));
}

TEST_F(EditedMove, TextIsReadAsANumberAndEdited) {
  EditedItem e("ZZ,ZZ9.99-");
  move(at<CobNEchar>(), e.program(), e.word(), " -1,234.5 ", 10, 1);
  EXPECT_EQ(item(e), " 1,234.50-");
  CobolEnvironment environment;
  environment.setDecimalPointIsComma();
  EditedItem comma("ZZ.ZZ9,99", 0, 1);
  guard(comma);
  move(at<CobNEchar>(), comma.program(), comma.word(), "1.234,5", 7, 0);
  EXPECT_EQ(item(comma), " 1.234,50");
}

TEST_F(EditedMove, GenericMoveOfANumber) {
  EditedItem e("ZZ9");
  move(at<CobNEchar>(), e.program(), e.word(), 42);
  EXPECT_EQ(item(e), " 42");
  move(at<CobNEchar>(), e.program(), e.word(), 1234LL);
  EXPECT_EQ(item(e), "234");
  EXPECT_EQ(cblException, cblValueTooLarge);
}

struct AlphanumericCase {
  char const* picture;
  char const* source;
  int all;
  char const* shown;
};

const AlphanumericCase kAlphanumeric[] = {
    {"XXBXX", "ABCD", 0, "AB CD"},
    {"XX/XX", "A", 0, "A /  "},
    {"XXXX", "AB", 1, "ABAB"},
    {"XXBXXX", "ABC", 1, "AB CAB"},
    {"XX0XX", "ABCD", 0, "AB0CD"},
    {"XX9X", "ABCDE", 0, "ABCD"},
    {"AABAA", "WXYZ", 0, "WX YZ"},
    {"XXBXX", "", 1, "     "},
    {"XX.XX", "ABCD", 0, "AB.CD"},
};

class AlphanumericCaseTest : public EditedMove,
                             public ::testing::WithParamInterface<AlphanumericCase> {};

TEST_P(AlphanumericCaseTest, FillsTheDataPositions) {
  AlphanumericCase const& c = GetParam();
  EditedItem e(c.picture);
  ASSERT_TRUE(e.compiled());
  move(at<CobAEchar>(), e.program(), e.word(), c.source, static_cast<int>(std::strlen(c.source)),
       c.all);
  EXPECT_EQ(item(e), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Pictures, AlphanumericCaseTest, ::testing::ValuesIn(kAlphanumeric));

// move0 with an edited receiving or sending item, as generated code calls
// it: the picture program and the word follow the address.
TEST_F(EditedMove, Move0IntoANumericEditedItem) {
  EditedItem e("-$$,$$9.99");
  CobNEchar* target = at<CobNEchar>();
  CobZchar zoned[5];
  std::memcpy(zoned, "1234N", 5);  // -123.45 in S9(3)V99
  move0(target, e.program(), e.word(), zoned, static_cast<int>(cobFlag(5, 2, cobSigned)));
  EXPECT_EQ(item(e), "-  $123.45");
  move0(target, e.program(), e.word(), 7);
  EXPECT_EQ(item(e), "     $7.00");
  move0(target, e.program(), e.word(), SIDI(1) / SIDI(8));
  EXPECT_EQ(item(e), "     $0.12");
  move0(target, e.program(), e.word(), "12.5");
  EXPECT_EQ(item(e), "    $12.50");
  move0(target, e.program(), e.word(), std::string("-3"));
  EXPECT_EQ(item(e), "-    $3.00");
  CobZchar literal[4];  // -3.25 as generated code passes a numeric literal
  std::memcpy(literal, "325-", 4);
  move0(target, e.program(), e.word(), literal, static_cast<int>(cobFlag(3, 2, cobSignSeparate)));
  EXPECT_EQ(item(e), "-    $3.25");
  move0(target, e.program(), e.word(), "\377", 1, 1);  // HIGH-VALUE
  EXPECT_EQ(item(e), std::string(10, '\377'));
}

TEST_F(EditedMove, Move0StartsWithAClearExceptionWord) {
  EditedItem e("ZZ9");
  cblException = cblDivisionByZero;
  move0(at<CobNEchar>(), e.program(), e.word(), 5);
  EXPECT_EQ(item(e), "  5");
  EXPECT_EQ(cblException, 0);
}

TEST_F(EditedMove, Move0FromANumericEditedItemDeEditsIt) {
  EditedItem source("ZZ,ZZ9.99CR");
  CobNEchar sent[11];
  std::memcpy(sent, " 1,234.50CR", 11);

  EditedItem target("$$$,$$9.99-");
  move0(at<CobNEchar>(), target.program(), target.word(), sent, source.program(), source.word());
  EXPECT_EQ(item(target), " $1,234.50-");

  move0(at<CobZchar>(), static_cast<int>(cobFlag(7, 2, cobSigned)), sent, source.program(),
        source.word());
  EXPECT_EQ(text(7), "012345}");

  move0(at<CobXchar>(), 13, sent, source.program(), source.word());  // the characters
  EXPECT_EQ(text(13), " 1,234.50CR  ");

  EditedItem alphanumeric("XXXBXXX");
  guard(alphanumeric);
  move0(at<CobAEchar>(), alphanumeric.program(), alphanumeric.word(), sent, source.program(),
        source.word());
  EXPECT_EQ(item(alphanumeric), " 1, 234");
}

TEST_F(EditedMove, Move0IntoAnAlphanumericEditedItem) {
  EditedItem e("XXBXX");
  CobAEchar* target = at<CobAEchar>();
  move0(target, e.program(), e.word(), "ABCD", 4, 0);
  EXPECT_EQ(item(e), "AB CD");
  move0(target, e.program(), e.word(), "*", 1, 1);  // ALL '*'
  EXPECT_EQ(item(e), "** **");
  move0(target, e.program(), e.word(), -1234.5);  // the integer digits
  EXPECT_EQ(item(e), "12 34");
  CobXchar name[3];
  std::memcpy(name, "XYZ", 3);
  move0(target, e.program(), e.word(), name, 3);
  EXPECT_EQ(item(e), "XY Z ");
}

}  // namespace
