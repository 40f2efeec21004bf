// The storage attributes pass: the usage code, category, digits, flags,
// size and picture mask each entry gets, what passes down the levels,
// REDEFINES groups and RENAMES entries.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "data_fixture.h"
#include "settings.h"

namespace {

// Compares what the storage pass leaves in the DataInfo of parsed COBOL entries with numbers
// worked out by hand. Most tests hand source lines to the fixture's workingStorage, look the
// records up by name with entry, and read the messages from output or messages(). The single-entry
// table folds seven DataInfo fields into one value, so that a row is checked by one comparison and
// a failure prints both sides. The last two tests build their trees by hand and call postPatch
// themselves, after the parent links and attributes it reads are in place.
struct Attributes {
  unsigned usage;
  unsigned category;
  unsigned digits;
  int decimals;
  unsigned flags;
  unsigned size;
  unsigned mask;
};

bool operator==(const Attributes& a, const Attributes& b) {
  return a.usage == b.usage && a.category == b.category && a.digits == b.digits &&
         a.decimals == b.decimals && a.flags == b.flags && a.size == b.size && a.mask == b.mask;
}

// GoogleTest prints a failed comparison through this operator. The base set by std::hex stays on
// the stream, so std::dec has to follow the flags: without it a size of 10 would print as "a".
std::ostream& operator<<(std::ostream& out, const Attributes& a) {
  return out << "usage " << a.usage << ", category " << a.category << ", digits " << a.digits
             << ", decimals " << a.decimals << ", flags 0x" << std::hex << a.flags << std::dec
             << ", size " << a.size << ", mask 0x" << std::hex << a.mask << std::dec;
}

// The values are matched to Attributes by position, so their order must follow the struct. The
// picture mask comes last, after the size.
Attributes attributesOf(const Cobol::DataInfo* info) {
  return {info->usage, info->category, info->digits,     info->decimals,
          info->flags, info->size,     info->pictureMask};
}

struct EntryCase {
  const char* name;
  const char* entry;  // one entry named A
  Attributes expected;
};

// Shows a row by its name in GoogleTest's parameter output instead of a dump of its bytes. The
// test names themselves end in the row's index, so a row inserted in the middle renumbers those
// after it.
void PrintTo(const EntryCase& c, std::ostream* out) { *out << c.name; }

class EntryAttributesTest : public DataFixture, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryAttributesTest, GivesTheItemItsStorageAttributes) {
  const EntryCase& c = GetParam();
  workingStorage({c.entry});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  // The two assertions end the test before a null pointer is read by the lines below.
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->getDataInfo(), nullptr);
  EXPECT_EQ(attributesOf(a->getDataInfo()), c.expected);
  EXPECT_EQ(a->getDataInfo()->occursCount, 1u);
}

const unsigned mask9 = 0x1000, maskX = 0x4000, maskS = 0x8000, maskV = 0x10000;

// Sizes follow from picture and usage. S9(5)V99 takes 7 bytes, since S and V use no storage, while
// a separate sign adds one: 5 + 1 = 6. The point in ZZ9.99 is stored, giving 6 bytes for 5 digits.
// Packed items hold two half bytes per byte, one of them for the sign: 5 digits need 6 halves, or
// 3 bytes, and 6 digits need 7, rounded up to 4 bytes. COMP takes 2 bytes for 4 digits and 8 for
// 10.
INSTANTIATE_TEST_SUITE_P(
    StoragePass, EntryAttributesTest,
    ::testing::Values(
        EntryCase{"Alphanumeric", "01 A PIC X(10).", {12, 2, 0, 0, 0, 10, maskX}},
        EntryCase{"SignedNumericDisplay", "01 A PIC S9(5)V99.",
                  {13, 7, 7, 2, 0x2, 7, maskS | mask9 | maskV}},
        EntryCase{"SignLeadingSeparate", "01 A PIC S9(5) SIGN LEADING SEPARATE.",
                  {13, 7, 5, 0, 0x2 | 0x4 | 0x10, 6, maskS | mask9}},
        EntryCase{"SignTrailingWithoutSign", "01 A PIC S9(3) TRAILING.",
                  {13, 7, 3, 0, 0x2 | 0x8, 3, maskS | mask9}},
        EntryCase{"SignWithoutSignClause", "01 A PIC S9(3).", {13, 7, 3, 0, 0x2, 3, maskS | mask9}},
        EntryCase{"Comp4Digits", "01 A PIC 9(4) COMP.", {11, 7, 4, 0, 0, 2, mask9}},
        EntryCase{"Comp10Digits", "01 A PIC 9(10) COMP.", {11, 7, 10, 0, 0, 8, mask9}},
        EntryCase{"CompWithoutPicture", "01 A COMP.", {11, 7, 0, 0, 0, 4, 0}},
        EntryCase{"BinaryTwoDigits", "01 A PIC 99 BINARY.", {1, 7, 2, 0, 0, 1, mask9}},
        EntryCase{"PackedFiveDigits", "01 A PIC 9(5) COMP-3.", {22, 7, 5, 0, 0, 3, mask9}},
        EntryCase{"PackedSixDigits", "01 A PIC 9(6) PACKED-DECIMAL.", {22, 7, 6, 0, 0, 4, mask9}},
        EntryCase{"Comp5WithoutPicture", "01 A COMP-5.", {7, 0, 0, 0, 0, 4, 0}},
        EntryCase{"Comp5WithPicture", "01 A PIC 9(4) COMP-5.", {11, 7, 4, 0, 0, 2, mask9}},
        EntryCase{"BinaryChar", "01 A BINARY-CHAR.", {2, 7, 0, 0, 0, 1, 0}},
        EntryCase{"BinaryShortUnsigned", "01 A BINARY-SHORT UNSIGNED.", {5, 7, 0, 0, 0, 2, 0}},
        EntryCase{"BinaryLong", "01 A BINARY-LONG.", {6, 7, 0, 0, 0, 4, 0}},
        EntryCase{"BinaryLongSigned", "01 A BINARY-LONG SIGNED.", {6, 7, 0, 0, 0, 4, 0}},
        EntryCase{"BinaryLongUnsigned", "01 A USAGE IS BINARY-LONG UNSIGNED.",
                  {7, 7, 0, 0, 0, 4, 0}},
        EntryCase{"BinaryDouble", "01 A BINARY-DOUBLE.", {8, 7, 0, 0, 0, 8, 0}},
        EntryCase{"FloatShort", "01 A COMP-1.", {16, 7, 0, 0, 0, 4, 0}},
        EntryCase{"FloatLong", "01 A COMP-2.", {15, 7, 0, 0, 0, 8, 0}},
        EntryCase{"Index", "01 A INDEX.", {17, 0, 0, 0, 0, 4, 0}},
        EntryCase{"ZeroSuppressed", "01 A PIC ZZ9.99.", {12, 8, 5, 2, 0, 6, 0x200 | mask9 | 0x10}},
        EntryCase{"FixedInsertion", "01 A PIC +999.", {12, 8, 3, 0, 0x2, 4, 0x20 | mask9}},
        EntryCase{"BlankWhenZero", "01 A PIC 9(3) BLANK WHEN ZERO.", {12, 8, 3, 0, 0x40, 3, mask9}},
        EntryCase{"Justified", "01 A PIC X(5) JUSTIFIED RIGHT.", {12, 2, 0, 0, 0x20, 5, maskX}},
        EntryCase{"AlphanumericEdited", "01 A PIC XXBXX.", {12, 3, 0, 0, 0, 5, maskX | 0x1}},
        EntryCase{"Alphabetic", "01 A PIC A(3).", {12, 1, 0, 0, 0, 3, 0x2000}},
        EntryCase{"DigitsAndLetters", "01 A PIC 9X.", {12, 2, 0, 0, 0, 2, mask9 | maskX}}));

// Every 4-byte binary item is exactly 4 bytes: the generator gives it a
// 32-bit type, never a host type that may be wider.
TEST_F(DataFixture, FourByteBinaryItemsAreFourBytes) {
  // The pictures run from 5 to 9 digits, the counts that fit 4 bytes but not 2. The entries
  // without a picture get the same size from their usage alone.
  workingStorage({"01 R.", "05 L BINARY-LONG.", "05 LU BINARY-LONG UNSIGNED.", "05 C5 COMP-5.",
                  "05 B5 PIC 9(5) BINARY.", "05 B9 PIC S9(9) BINARY.", "05 C7 PIC 9(7) COMP.",
                  "05 C4 PIC 9(9) COMP-4.", "05 CN COMP.", "05 BN BINARY.", "05 BN4 COMP-4.",
                  "05 I INDEX."});
  EXPECT_EQ(output, "");
  for (const char* name : {"L", "LU", "C5", "B5", "B9", "C7", "C4", "CN", "BN", "BN4", "I"}) {
    const Cobol::DataInfo* info = entry(name)->getDataInfo();
    EXPECT_EQ(info->size, 4u) << name;
    EXPECT_EQ(info->isBinary, 1) << name;
  }
  EXPECT_EQ(entry("B9")->getDataInfo()->flags, 0x2);
  EXPECT_EQ(entry("L")->getDataInfo()->maxDigits, 10);
  EXPECT_EQ(entry("C5")->getDataInfo()->maxDigits, 10);
}

TEST_F(DataFixture, AlternativeSignOnlyUnderAsciiSign) {
  // The setting is on only while the source is parsed. The flags are stored in the entries by
  // then, so they can be read after it is switched off. Only A gets 0x200: B has no sign, and the
  // sign of C is part of a binary value.
  asciiSign = true;
  workingStorage({"01 A PIC S9(3).", "01 B PIC 9(3).", "01 C PIC S9(3) COMP."});
  asciiSign = false;
  EXPECT_EQ(entry("A")->getDataInfo()->flags, 0x2 | 0x200);
  EXPECT_EQ(entry("B")->getDataInfo()->flags, 0);
  EXPECT_EQ(entry("C")->getDataInfo()->flags, 0x2);
}

TEST_F(DataFixture, GroupsPassUsageAndSignToTheirElementaryItems) {
  // H has no usage of its own, yet N below it shares the usage object of G, so the search for a
  // usage goes past H. D overrides the usage with DISPLAY and therefore takes the sign of G:
  // trailing and separate, 4 digits + 1 = 5 bytes. E has its own sign clause, which replaces the
  // whole inherited one: neither TRAILING nor SEPARATE reaches its flags.
  workingStorage({"01 G USAGE COMP SIGN TRAILING SEPARATE.", "05 H.", "10 N PIC S9(4).",
                  "10 D PIC S9(4) DISPLAY.", "05 E PIC S9(3) USAGE DISPLAY LEADING."});
  EXPECT_EQ(output, "");
  const Cobol::DataInfo* g = entry("G")->getDataInfo();
  EXPECT_EQ(g->usage, 12);
  EXPECT_EQ(g->size, 0u);
  // A group keeps its own clauses: it inherits nothing.
  EXPECT_EQ(entry("H")->getUsage(), nullptr);
  // The usage is inherited; the sign is not, since the usage is binary.
  EXPECT_EQ(entry("N")->getUsage(), entry("G")->getUsage());
  EXPECT_EQ(attributesOf(entry("N")->getDataInfo()),
            (Attributes{11, 7, 4, 0, 0x2, 2, maskS | mask9}));
  EXPECT_EQ(entry("D")->getSign(), entry("G")->getSign());
  EXPECT_EQ(attributesOf(entry("D")->getDataInfo()),
            (Attributes{13, 7, 4, 0, 0x2 | 0x8 | 0x10, 5, maskS | mask9}));
  EXPECT_EQ(entry("E")->getDataInfo()->flags, 0x2 | 0x4);
}

TEST_F(DataFixture, DefaultSignAppliesWhereNoGroupHasOne) {
  Cobol::Sign defaultLeading;
  defaultLeading.setLeading(1);
  CobolParser& p = source({"WORKING-STORAGE SECTION.", "01 A PIC S9(3).", "01 B PIC 9(3)."});
  // The default must be set between creating the parser and parsing, which is why this test does
  // both steps itself. A then points at this very object, while the unsigned B gets no sign at
  // all.
  p.defaultSign = &defaultLeading;
  CapturedOutput out;
  tree = p.parseWorkingStorageSection();
  EXPECT_EQ(out.text(), "");
  EXPECT_EQ(entry("A")->getSign(), &defaultLeading);
  EXPECT_EQ(entry("A")->getDataInfo()->flags, 0x2 | 0x4);
  EXPECT_EQ(entry("B")->getSign(), nullptr);
}

TEST_F(DataFixture, PictureAndUsageMismatchesAreReportedAndSizedAnyway) {
  workingStorage({"01 A PIC X COMP.", "01 B BINARY-LONG PIC 9(4).", "01 C PIC X(2)V9."});
  EXPECT_EQ(messages(),
            (std::vector<std::string>{"Invalid picture/usage combination for 'A'",
                                      "a BINARY-LONG item can not have a PICTURE"}));
  // A keeps the COMP usage and, having no digits, gets the 4 bytes of a COMP item without a
  // picture. B is sized by BINARY-LONG: its 9(4) would give 2 bytes under COMP.
  EXPECT_EQ(entry("A")->getDataInfo()->usage, 11);
  EXPECT_EQ(entry("A")->getDataInfo()->size, 4u);
  EXPECT_EQ(entry("B")->getDataInfo()->size, 4u);
}

TEST_F(DataFixture, UnknownPictureCategory) {
  // Letters and national characters together fit no category.
  workingStorage({"01 A PIC AN.", "01 B PIC N(3)."});
  EXPECT_EQ(messages(), std::vector<std::string>{"Unknown category for picture 'AN'"});
  EXPECT_EQ(entry("A")->getDataInfo()->category, 9);
  // The mask is the union of the letters seen: 0x2000 for A, as in the table above, and 0x80000
  // for N.
  EXPECT_EQ(entry("A")->getDataInfo()->pictureMask, 0x82000u);
  EXPECT_EQ(entry("B")->getDataInfo()->category, 5);
  EXPECT_EQ(entry("B")->getDataInfo()->usage, 12);
}

TEST_F(DataFixture, OccursCountsAndVariableTables) {
  workingStorage({"01 T.", "05 ROW OCCURS 3.", "10 CELL PIC X OCCURS 1 TO 5.",
                  "01 F.", "05 G PIC X OCCURS 7 TIMES."});
  EXPECT_EQ(messages(), (std::vector<std::string>{
                            "The OCCURS DEPENDING table CELL can not be subordinate to the table ROW"}));
  // The count is the upper bound of 1 TO 5. Variable size passes up from CELL through ROW to T
  // although the nesting was reported, and the fixed count 3 of ROW is left as it is.
  EXPECT_EQ(entry("CELL")->getDataInfo()->occursCount, 5u);
  EXPECT_EQ(entry("CELL")->getDataInfo()->isVariableSize, 1);
  EXPECT_EQ(entry("ROW")->getDataInfo()->isVariableSize, 1);
  EXPECT_EQ(entry("ROW")->getDataInfo()->occursCount, 3u);
  EXPECT_EQ(entry("T")->getDataInfo()->isVariableSize, 1);
  EXPECT_EQ(entry("G")->getDataInfo()->occursCount, 7u);
  EXPECT_EQ(entry("F")->getDataInfo()->isVariableSize, 0);
}

TEST_F(DataFixture, GlobalPassesDownFromTheRecord) {
  workingStorage({"01 R IS GLOBAL.", "05 S PIC X.", "01 Q.", "05 U PIC X GLOBAL."});
  EXPECT_EQ(output, "");
  EXPECT_EQ(entry("S")->getGlobal(), 1);
  // GLOBAL travels downwards only: the clause on U leaves its record Q local.
  EXPECT_EQ(entry("Q")->getGlobal(), 0);
  EXPECT_EQ(entry("U")->getGlobal(), 1);
}

// ---------------------------------------------------------------------
// REDEFINES

TEST_F(DataFixture, ChainedRedefinitionsPointAtTheFirstRecord) {
  workingStorage({"01 A PIC X(4).", "01 B REDEFINES A PIC 9(4).", "01 C REDEFINES B PIC X(2)."});
  EXPECT_EQ(output, "");
  Cobol::DataRecord* a = entry("A");
  EXPECT_EQ(entry("B")->getRedefinedRecord(), a);
  // C names B but is tied to A, the head of the chain. The head alone lists the redefining
  // records, in source order, so B has none.
  EXPECT_EQ(entry("C")->getRedefinedRecord(), a);
  EXPECT_EQ(a->getRedefiningRecords(), (std::vector<Cobol::DataRecord*>{entry("B"), entry("C")}));
  EXPECT_EQ(entry("B")->getRedefiningRecordsCount(), 0);
}

TEST_F(DataFixture, RedefinitionOfAFailedRedefinitionHasThatRecordAsHead) {
  workingStorage({"01 B PIC X REDEFINES ZZ.", "01 C REDEFINES B PIC X(3)."});
  EXPECT_EQ(messages(), std::vector<std::string>{"Redefined item not found"});
  EXPECT_EQ(entry("B")->getRedefinedRecord(), nullptr);
  // B found no record to redefine, so it has no head to pass on and becomes the head for C.
  EXPECT_EQ(entry("C")->getRedefinedRecord(), entry("B"));
  EXPECT_EQ(entry("B")->getRedefiningRecords(), std::vector<Cobol::DataRecord*>{entry("C")});
}

TEST_F(DataFixture, RedefinitionAcrossAnotherRecordIsReportedAndKept) {
  workingStorage({"01 A PIC X.", "01 X PIC X.", "01 B REDEFINES A PIC X."});
  EXPECT_EQ(messages(), std::vector<std::string>{
                            "Rdefined record does not immediately precede redefinedrecord"});
  EXPECT_EQ(entry("B")->getRedefinedRecord(), entry("A"));
}

TEST_F(DataFixture, RedefinesLooksOnlyAtSiblings) {
  workingStorage({"01 A PIC X.", "01 G.", "05 B REDEFINES A PIC X.", "05 C PIC X.",
                  "05 D REDEFINES C PIC 9."});
  // A does exist, but one level up, outside the group G. D finds C because both are direct
  // children of G.
  EXPECT_EQ(messages(), std::vector<std::string>{"Redefined item not found"});
  EXPECT_EQ(entry("D")->getRedefinedRecord(), entry("C"));
}

}  // namespace

namespace {

// ---------------------------------------------------------------------
// Screen entries and report groups, built by hand

TEST_F(DataFixture, ScreenEntriesInheritTheirParentsAttributes) {
  CobolParser& p = source({"."});
  auto* top = new Cobol::ScreenDescription;
  tree = top;
  top->setLevel(1);
  top->setName("TOP");
  Cobol::ScreenAttributes* topAttributes = top->setAttributes(new Cobol::ScreenAttributes);
  auto* colour = new Cobol::NumericLiteral;
  colour->setName("4");
  topAttributes->setForeground(colour);
  topAttributes->setBlink(1);
  topAttributes->setHighlight(1);
  topAttributes->setBlankScreen(1);
  topAttributes->setEraseEol(1);
  auto* field = new Cobol::ScreenDescription;
  field->setLevel(5);
  field->setName("FIELD");
  Cobol::ScreenAttributes* own = field->setAttributes(new Cobol::ScreenAttributes);
  // Lowlight is set to 0 here, which does not keep the parent's highlight from being inherited
  // below.
  own->setLowlight(0);
  auto* picture = new Cobol::Picture;
  picture->setPicture("X(3)");
  field->setPicture(picture);
  top->addSubRecords(field);

  CapturedOutput out;
  p.postPatch(top);
  EXPECT_EQ(out.text(), "");
  // The colour literal is reached from both entries but keeps the parent's attributes as its
  // parent node. Blink and highlight pass down as well, while blank screen and erase are not
  // handed on.
  EXPECT_EQ(own->getForeground(), colour) << "shared, not copied";
  EXPECT_EQ(colour->getParent(), topAttributes);
  EXPECT_EQ(own->getBlink(), 1);
  EXPECT_EQ(own->getHighlight(), 1);
  EXPECT_EQ(own->getBlankScreen(), 0);
  EXPECT_EQ(own->getEraseEol(), 0);
  EXPECT_EQ(field->getDataInfo()->size, 3u);
  EXPECT_EQ(top->getDataInfo()->usage, 12);
}

TEST_F(DataFixture, ReportGroupsTakeGlobalFromTheirReport) {
  CobolParser& p = source({"."});
  auto* report = new Cobol::ReportDescription;
  tree = report;
  report->setGlobal(1);
  auto* group = new Cobol::ReportGroup;
  group->setLevel(1);
  report->addRecords(group);
  auto* line = new Cobol::ReportGroup;
  line->setLevel(5);
  auto* picture = new Cobol::Picture;
  picture->setPicture("9(4)");
  line->setPicture(picture);
  group->addSubRecords(line);
  // The call starts at the group, not at the report, so GLOBAL can only come through the link made
  // by addRecords. From the group it goes on to the line, whose 9(4) picture gets 13, the usage
  // code of numeric display items.
  p.postPatch(group);
  EXPECT_EQ(group->getGlobal(), 1);
  EXPECT_EQ(line->getGlobal(), 1);
  EXPECT_EQ(line->getDataInfo()->usage, 13);
}

}  // namespace
