// Storage layout and data types: offsets, group sizes, SYNC alignment,
// working-storage, screen and file sizes, and the C++ type of an item.

#include "codegen_fixture.h"

namespace {

using LayoutTest = CodegenTest;

// The C++ type chosen for info, as text a test can compare. With anyAddress set, the offset no
// longer counts as proof of alignment, so even an int at offset 0 gets the unaligned type.
std::string typeOf(Cobol::DataInfo* info, bool anyAddress = false) {
  return printedAndFreed(cDataType(info, anyAddress));
}

// The inputs of one table row. facts() fills the fields by position, so their order here must
// match the braces there.
struct Facts {
  unsigned short usage;
  unsigned size;
  unsigned offset;
  unsigned short category;
  unsigned mask;
};

Facts facts(unsigned short usage, unsigned size, unsigned offset, unsigned short category = 0,
            unsigned mask = 0) {
  return Facts{usage, size, offset, category, mask};
}

// Sets these five fields and leaves the rest as the DataInfo constructor made them, so the loops
// below use a fresh object for each row.
void fill(Cobol::DataInfo& info, const Facts& f) {
  info.usage = f.usage;
  info.size = f.size;
  info.offset = f.offset;
  info.category = f.category;
  info.pictureMask = f.mask;
}

// Among the native types an item is aligned when its offset is a multiple of its size. Usage 6
// with four bytes is int at offset 4 but CobUnalignedInt at 2; usage 8 with eight bytes needs a
// multiple of 8, so offset 4 is not enough.
TEST_F(LayoutTest, TypesByUsageAndAlignment) {
  const struct {
    Facts info;
    const char* type;
  } cases[] = {
      {facts(1, 4, 0), "CobInt32"},
      {facts(1, 2, 1, 0, 0x8000), "CobInt16"},
      {facts(2, 1, 3), "signed char"},
      {facts(3, 1, 3), "unsigned char"},
      {facts(4, 2, 2), "short"},
      {facts(4, 2, 1), "CobUnalignedShort"},
      {facts(5, 2, 3), "CobUnalignedUShort"},
      // Four bytes are int here: long has eight.
      {facts(6, 4, 4), "int"},
      {facts(6, 4, 2), "CobUnalignedInt"},
      {facts(7, 4, 8), "unsigned int"},
      {facts(7, 4, 6), "CobUnalignedUInt"},
      {facts(8, 8, 8), "long long"},
      {facts(8, 8, 4), "CobUnalignedLongLong"},
      {facts(9, 8, 16), "unsigned long long"},
      {facts(11, 2, 0, 7, 0x8000), "CobInt16"},
      {facts(11, 8, 0, 7), "CobUnt64"},
      {facts(12, 5, 0, 2), "CobXchar"},
      {facts(12, 5, 0, 3), "CobAEchar"},
      {facts(12, 5, 0, 8), "CobNEchar"},
      {facts(13, 5, 0, 7), "CobZchar"},
      {facts(15, 8, 8), "double"},
      {facts(15, 8, 4), "CobUnalignedDouble"},
      {facts(16, 4, 4), "float"},
      {facts(16, 4, 2), "CobUnalignedFloat"},
      {facts(17, 4, 4), "CobIndex"},
      {facts(22, 3, 0), "CobPchar"},
      {facts(19, 0, 0), "CobXchar"},
  };
  for (const auto& c : cases) {
    Cobol::DataInfo info;
    fill(info, c.info);
    EXPECT_EQ(typeOf(&info), c.type) << "usage " << info.usage << " at " << info.offset;
  }
  // Offset 0 is a multiple of four, so only the anyAddress argument can account for the unaligned
  // type here.
  Cobol::DataInfo linkageInt;
  fill(linkageInt, facts(6, 4, 0));
  EXPECT_EQ(typeOf(&linkageInt, true), "CobUnalignedInt");
}

// A returned value is not read from its place in storage, so offset 1 brings in no unaligned type.
// Usage 1 becomes a plain type of the same size: four bytes are CobInt32 in storage but int when
// returned.
TEST_F(LayoutTest, ReturnTypes) {
  const struct {
    Facts info;
    const char* type;
  } cases[] = {
      {facts(6, 4, 1), "int"},
      {facts(7, 4, 1), "unsigned int"},
      {facts(8, 8, 1), "long long"},
      {facts(1, 4, 0), "int"},
      {facts(1, 1, 0), "char"},
      {facts(11, 4, 0, 7), "unsigned int"},
      {facts(11, 2, 0, 7, 0x8000), "short"},
      {facts(15, 8, 0), "double"},
      {facts(16, 4, 0), "float"},
      {facts(17, 4, 0), "CobIndex"},
  };
  for (const auto& c : cases) {
    Cobol::DataInfo info;
    fill(info, c.info);
    EXPECT_EQ(printedAndFreed(cReturnDataType(&info)), c.type) << "usage " << info.usage;
  }
  Cobol::DataInfo display;
  fill(display, facts(13, 3, 0));
  // Has to exist before the call on the next line, so that the message for the unsupported usage
  // 13 is caught and can be compared.
  CapturedOutput errors;
  EXPECT_EQ(printedAndFreed(cReturnDataType(&display)), "");
  EXPECT_EQ(errors.text(),
            "Cobol::DataInfo not yet implemented in Clip* cReturnDataType(Cobol::DataInfo*)\n");
}

// A ends at 3, so B starts at 8; B ends at 13, so T starts at 16. T holds two tables of two
// one-byte entries, 4 bytes in all, and ends at 20. The indexes follow all records from the next
// multiple of eight, four bytes each: 24 and 28, which makes 32 in total.
TEST_F(LayoutTest, RecordsAtMultiplesOfEightThenIndexes) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 3},
                        {1, "B", Kind::alphanumeric, 5, 0},
                        {1, "T"},
                        {5, "E", Kind::alphanumeric, 1, 2, nullptr, false, false, "I"},
                        {5, "F", Kind::alphanumeric, 1, 2, nullptr, false, false, "J"}});
  prepare(unit->getDataDiv(), false);
  EXPECT_EQ(info(unit, "A")->offset, 0u);
  EXPECT_EQ(info(unit, "B")->offset, 8u);
  EXPECT_EQ(info(unit, "T")->offset, 16u);
  EXPECT_EQ(info(unit, "T")->size, 4u);
  auto* e = static_cast<Cobol::DataLevel*>(find(unit, "E"));
  auto* f = static_cast<Cobol::DataLevel*>(find(unit, "F"));
  EXPECT_EQ(e->getOccurs()->getIndexes(0)->getOffset(), 24u);
  EXPECT_EQ(f->getOccurs()->getIndexes(0)->getOffset(), 28u);
  EXPECT_EQ(unit->getDataDiv()->getWorkingStorage()->getSize(), 32u);
}

// SYNC stands on the group R and reaches B through it. A takes one byte, so B would start at 1 and
// moves up to its boundary. A two-byte COMP goes to the boundary syncBits gives, 4 for 32 bits and
// 2 for 16, while a binaryShort stays at 2 even with 32.
TEST_F(LayoutTest, SynchronizedItems) {
  const struct {
    const char* label;
    bool sync;
    int syncBits;
    Kind kind;
    unsigned size;
    unsigned offset;
  } cases[] = {
      {"BINARY-LONG in SYNC", true, 32, Kind::binaryLong, 4, 4},
      {"BINARY-LONG without SYNC", false, 32, Kind::binaryLong, 4, 1},
      {"COMP of 2 bytes", true, 32, Kind::comp, 2, 4},
      {"COMP of 2 bytes, SYNC16", true, 16, Kind::comp, 2, 2},
      {"COMP of 8 bytes", true, 32, Kind::comp, 8, 8},
      {"long float", true, 32, Kind::floatLong, 8, 8},
      {"short float", true, 32, Kind::floatShort, 4, 4},
      {"short", true, 32, Kind::binaryShort, 2, 2},
      {"display", true, 32, Kind::numeric, 3, 1},
  };
  for (const auto& c : cases) {
    startGeneratorFile();
    syncBits = c.syncBits;
    auto* unit = program("P");
    workingStorage(unit, {{1, "R", Kind::group, 0, 0, nullptr, c.sync},
                          {5, "A", Kind::alphanumeric, 1},
                          {5, "B", c.kind, c.size}});
    prepare(unit->getDataDiv(), false);
    EXPECT_EQ(info(unit, "B")->offset, c.offset) << c.label;
    // The gap before B counts in the group, but nothing is added after B: a two-byte COMP at
    // offset 4 makes R six bytes long.
    EXPECT_EQ(info(unit, "R")->size, c.offset + c.size) << c.label;
  }
}

TEST_F(LayoutTest, RedefinesAndExternalRecords) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "A", Kind::alphanumeric, 10},
                        {1, "SHORTER", Kind::alphanumeric, 4, 0, "A"},
                        {1, "B", Kind::alphanumeric, 3},
                        {1, "LONGER", Kind::alphanumeric, 20, 0, "B"},
                        {1, "X", Kind::alphanumeric, 100, 0, nullptr, false, true},
                        {1, "OVER-X", Kind::alphanumeric, 200, 0, "X"},
                        {1, "G"},
                        {5, "G1", Kind::alphanumeric, 5},
                        {5, "G2", Kind::alphanumeric, 2, 0, "G1"},
                        {5, "G3", Kind::alphanumeric, 8, 0, "G1"},
                        {5, "G4", Kind::numeric, 1}});
  prepare(unit->getDataDiv(), false);
  EXPECT_EQ(info(unit, "SHORTER")->offset, 0u);
  EXPECT_EQ(info(unit, "B")->offset, 16u);
  EXPECT_EQ(info(unit, "LONGER")->offset, 16u);
  // An EXTERNAL record takes no room in working storage: neither the 100 bytes of X nor the 200 of
  // OVER-X move G further on.
  EXPECT_EQ(info(unit, "X")->offset, 0u);
  EXPECT_TRUE(info(unit, "X")->isPointer);
  EXPECT_EQ(info(unit, "G")->offset, 40u);  // LONGER grew ws_ to 36, rounded to 40
  EXPECT_EQ(info(unit, "G2")->offset, 40u);
  // The next item starts after the longest redefinition, not after the redefined item: G3 runs
  // from 40 to 48, while G1 ends at 45.
  EXPECT_EQ(info(unit, "G4")->offset, 48u);
  EXPECT_EQ(info(unit, "G")->size, 9u);
  // G ends at 49, and the total is rounded up to a multiple of eight as well.
  EXPECT_EQ(unit->getDataDiv()->getWorkingStorage()->getSize(), 56u);
}

TEST_F(LayoutTest, TablesAndSubscripts) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "R"},
                        {5, "ROW", Kind::group, 0, 10},
                        {10, "C1", Kind::alphanumeric, 2},
                        {10, "CELL", Kind::numeric, 1, 5},
                        {5, "TAIL", Kind::alphanumeric, 1}});
  prepare(unit->getDataDiv(), false);
  // The size of a table is that of one occurrence: 2 for C1 and 5 times 1 for CELL. The ten
  // occurrences show only in what follows, with TAIL at 70.
  EXPECT_EQ(info(unit, "ROW")->size, 7u);
  EXPECT_EQ(info(unit, "TAIL")->offset, 70u);
  EXPECT_EQ(info(unit, "R")->size, 71u);
  // An item needs a subscript for each OCCURS on its way up to the record: CELL has its own and
  // that of ROW.
  EXPECT_EQ(setSubscriptCount(static_cast<Cobol::DataLevel*>(find(unit, "CELL"))), 2u);
  EXPECT_EQ(setSubscriptCount(static_cast<Cobol::DataLevel*>(find(unit, "TAIL"))), 0u);
}

TEST_F(LayoutTest, SplitWorkingStorage) {
  for (bool recursive : {false, true}) {
    startGeneratorFile();
    splitWorkingStorage = true;
    auto* unit = program("P");
    workingStorage(unit, {{1, "A", Kind::alphanumeric, 10},
                          {1, "B", Kind::alphanumeric, 4, 0, "A"},
                          {1, "C", Kind::alphanumeric, 3},
                          {1, "EXT", Kind::alphanumeric, 8, 0, nullptr, false, true}});
    prepare(unit->getDataDiv(), recursive);
    // EXTERNAL storage belongs to the runtime, in either program kind.
    EXPECT_FALSE(info(unit, "EXT")->hasOwnWs) << recursive;
    // A and B share storage through REDEFINES, so in a program that is not recursive they stay in
    // the common area. C shares with nothing and gets storage of its own in both kinds, starting
    // at 0.
    EXPECT_EQ(info(unit, "A")->hasOwnWs, recursive) << recursive;
    EXPECT_EQ(info(unit, "B")->hasOwnWs, recursive) << recursive;
    EXPECT_TRUE(info(unit, "C")->hasOwnWs);
    EXPECT_EQ(info(unit, "C")->offset, 0u);
    // Only A and B are left in the common area, and their 10 bytes round up to 16; a recursive
    // program leaves nothing there.
    EXPECT_EQ(unit->getDataDiv()->getWorkingStorage()->getSize(), recursive ? 0u : 16u);
  }
}

TEST_F(LayoutTest, FileRecordAreas) {
  auto* unit = program("P");
  auto* files = dataDivision(unit)->setFile(new Cobol::FileSection);
  auto* fd = files->addFiles(new Cobol::FileDescription);
  for (Cobol::DataRecord* record :
       records({{1, "R80", Kind::alphanumeric, 80}, {1, "R120", Kind::alphanumeric, 120}})) {
    fd->addRecords(record);
  }
  auto* clause = fd->setRecord(new Cobol::RecordContains);
  clause->setSize(200);
  prepare(unit->getDataDiv(), false);
  // The RECORD CONTAINS size of 200 is larger than both records and decides the area. The records
  // overlap, so R120 starts at 0 although it was added second.
  EXPECT_EQ(fd->getSize(), 200u);
  EXPECT_EQ(info(unit, "R120")->offset, 0u);
}

TEST_F(LayoutTest, RenamesThruSpansItsItems) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "R"},
                        {5, "A", Kind::alphanumeric, 2},
                        {5, "B", Kind::alphanumeric, 3},
                        {5, "C", Kind::comp, 4}});
  auto* renames = new Cobol::RenamesRecord;
  renames->setName("BC");
  renames->setFrom(reference(unit, "B"));
  renames->setThru(reference(unit, "C"));
  static_cast<Cobol::DataRecord*>(find(unit, "R"))->addRenames(renames);
  prepare(unit->getDataDiv(), false);
  Cobol::DataInfo* range = renames->getDataInfo();
  // Stops the test here, since the checks below dereference the pointer.
  ASSERT_NE(range, nullptr);
  EXPECT_EQ(range->offset, 2u);
  // From the start of B at 2 to the end of C at 9, so 3 and 4 bytes. The range has category 2 even
  // though C is a COMP item.
  EXPECT_EQ(range->size, 7u);
  EXPECT_EQ(range->category, 2u);
  EXPECT_TRUE(range->isPointer);
}

// Zero still takes one digit, and a minus sign is not counted.
TEST_F(LayoutTest, DigitCounts) {
  EXPECT_EQ(digitCount(0), 1);
  EXPECT_EQ(digitCount(-999), 3);
  EXPECT_EQ(digitCount(10), 2);
  // The smallest long long has no positive counterpart, so negating it to count its digits would
  // overflow. It is written as a subtraction because 9223372036854775808 does not fit the type as
  // a literal.
  EXPECT_EQ(digitCount(static_cast<long long>(-9223372036854775807LL - 1)), 19);
}

TEST_F(LayoutTest, DecimalCounts) {
  auto* unit = program("P");
  workingStorage(unit, {{1, "AMOUNT", Kind::signedNumeric, 7, 0, nullptr, false, false, nullptr, 2}});
  auto* result = keep(new Cobol::Result);
  result->setId(reference(unit, "AMOUNT"));
  EXPECT_EQ(getDecimalCount(find(unit, "AMOUNT")), 2);
  // A Result gives the decimals of the item it refers to.
  EXPECT_EQ(getDecimalCount(result), 2);
}

}  // namespace
