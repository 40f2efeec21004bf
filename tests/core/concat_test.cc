#include "concat.h"

#include <gtest/gtest.h>

#include <string>

#include "fieldtypes.h"

namespace {

class Concat : public ::testing::Test {
 protected:
  void SetUp() override { target_.assign(8, '.'); }
  char* at(int offset) { return &target_[offset]; }

  std::string target_;
};

TEST_F(Concat, CopiesThePairsOneAfterTheOther) {
  EXPECT_EQ(concat(at(0), 8, "AB", 2, "CDE", 3, 0), 5);
  EXPECT_EQ(target_, "ABCDE...");  // the rest keeps its content
}

TEST_F(Concat, CutsAtTheRoomLeftAndSkipsTheRest) {
  // Three texts of 3 into 5 bytes: 3 and 2 copied, the third skipped.
  EXPECT_EQ(concat(at(1), 5, "abc", 3, "def", 3, "ghi", 3, 0), 5);
  EXPECT_EQ(target_, ".abcde..");
}

TEST_F(Concat, StopsAtTheFirstNullAddress) {
  char const* none = nullptr;
  EXPECT_EQ(concat(at(0), 8, "AB", 2, none, 0, "CD", 2, nullptr), 2);
  EXPECT_EQ(target_, "AB......");
  EXPECT_EQ(concat(at(0), 8, "XY", 2, static_cast<void*>(nullptr)), 2);
}

TEST_F(Concat, TakesTypedAddressesAndLengthsOfAnyIntegerType) {
  CobXchar field[3];
  field[0] = 'x', field[1] = 'y', field[2] = 'z';
  unsigned short shortLength = 2;
  EXPECT_EQ(concat(reinterpret_cast<CobXchar*>(at(0)), 8, field, 3L, "12", shortLength, 0), 5);
  EXPECT_EQ(target_, "xyz12...");
}

TEST_F(Concat, NoRoomOrEmptyTextsCopyNothing) {
  EXPECT_EQ(concat(at(0), 0, "AB", 2, 0), 0);
  EXPECT_EQ(concat(at(0), -3, "AB", 2, 0), 0);
  EXPECT_EQ(concat(at(0), 8, "AB", 0, "CD", -1, 0), 0);
  EXPECT_EQ(target_, "........");
}

TEST_F(Concat, OverlappingSourceIsCopiedAsItStood) {
  target_ = "ABCD....";
  EXPECT_EQ(concat(at(2), 6, at(0), 4, 0), 4);
  EXPECT_EQ(target_, "ABABCD..");
}

}  // namespace
