/*
 * Checks what a SIDI leaves in a COBOL or native target when move() stores it, and which bits the
 * store sets in cblException. Small helpers fill a target with a known old content, call move()
 * once and return what the target holds afterwards, so a refused store shows up as the old
 * content. Most tests run tables of decimal text, descriptor word and expected image through these
 * helpers. cblException is shared by the whole program and affects later stores, so a test that
 * provokes an error has to clear it before the next independent check.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "decimal_text.h"
#include "sidi.h"

namespace {

using Bytes = std::vector<unsigned char>;

class SidiStore : public ::testing::Test {
 protected:
  // A bit left over from an earlier test would stop most stores here, so each test begins with
  // none set.
  void SetUp() override { cblException = 0; }
};

constexpr unsigned int kRounded = cobRounded;

// What a store leaves in a zoned field that held '?'s.
std::string zoned(SIDI const& value, unsigned int word, int sizeErrorFlag = 0) {
  int d = digitsFromFlag(word);
  // A separate sign takes a byte of its own: three digits need three bytes, or four with
  // cobSignSeparate.
  std::string field(d + ((word & cobSignSeparate) ? 1 : 0), '?');
  value.move(reinterpret_cast<CobZchar*>(&field[0]), static_cast<int>(word), sizeErrorFlag);
  return field;
}

Bytes packed(SIDI const& value, unsigned int word, int sizeErrorFlag = 0) {
  // Each digit takes half a byte and the sign another half, rounded up to whole bytes: 3 digits
  // give 5 / 2 = 2 bytes, 4 digits give 6 / 2 = 3.
  Bytes field((digitsFromFlag(word) + 2) / 2, 0xEE);
  value.move(reinterpret_cast<CobPchar*>(field.data()), static_cast<int>(word), sizeErrorFlag);
  return field;
}

// A binary item that held 7777 before the store.
template <typename Item>
long long binary(SIDI const& value, unsigned int word, int sizeErrorFlag = 0) {
  Item item;
  item = 7777;
  value.move(&item, static_cast<int>(word), sizeErrorFlag);
  return item;
}

// One value and word with the result expected from both representations. The binary result is the
// scaled integer, so 123.45 with two decimals is 12345, and bits is the exact content of
// cblException after either store.
struct StoreCase {
  const char* value;
  unsigned int word;
  long long binaryResult;  // in a CobInt64
  const char* zonedImage;
  int bits;
};

// These stores leave the size error untested, so a value that is too large is still stored without
// its high digits: 123456 in three digits becomes 456 and sets cblValueTooLarge. Rounding comes
// before the size check: 99.96 with one decimal becomes 1000 in units of a tenth, which no longer
// fits three digits. A negative sign is punched into the last digit, so -12346 ends in 'O' for 6.
TEST_F(SidiStore, BinaryAndZonedAgreeOnTruncationRoundingAndSizeErrors) {
  const unsigned int s = cobSigned;
  StoreCase cases[] = {
      {"123.456", cobFlag(5, 2, 0), 12345, "12345", 0},
      {"123.456", cobFlag(5, 2, s), 12345, "1234E", 0},
      {"123.456", cobFlag(5, 2, s | kRounded), 12346, "1234F", 0},
      {"-123.456", cobFlag(5, 2, s | kRounded), -12346, "1234O", 0},
      {"-0.005", cobFlag(4, 2, s | kRounded), -1, "000J", 0},
      // Cut to zero: the stored zero is positive.
      {"-0.005", cobFlag(4, 2, s), 0, "000{", 0},
      {"0", cobFlag(3, 0, s), 0, "00{", 0},
      {"123456", cobFlag(3, 0, 0), 456, "456", cblValueTooLarge},
      // Rounded to 100.0, which needs three integer digits.
      {"99.96", cobFlag(3, 1, kRounded), 0, "000", cblValueTooLarge},
      {"9.96", cobFlag(3, 1, kRounded), 100, "100", 0},
      {"0.006", cobFlag(3, 2, kRounded), 1, "001", 0},
      {"0.0049", cobFlag(3, 2, kRounded), 0, "000", 0},
      {"1234567", cobFlag(3, -2, 0), 345, "345", cblValueTooLarge},  // P scaling
      {"12345", cobFlag(3, -2, 0), 123, "123", 0},
      {"0.5", cobFlag(2, 0, 0), 0, "00", 0},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.value);
    cblException = 0;
    EXPECT_EQ(binary<CobInt64>(dec(c.value), c.word), c.binaryResult);
    EXPECT_EQ(cblException, c.bits);
    // The binary store may have set a bit, which would keep the zoned store from happening at all.
    cblException = 0;
    EXPECT_EQ(zoned(dec(c.value), c.word), c.zonedImage);
    EXPECT_EQ(cblException, c.bits);
  }
}

// With the size-error flag set to 1, a value that is too large leaves the old content in place and
// still sets the bit.
TEST_F(SidiStore, SizeErrorFlagKeepsTheTarget) {
  SIDI large = dec("123456");
  unsigned int word = cobFlag(3, 0, cobSigned);
  EXPECT_EQ(binary<CobInt32>(large, word, 1), 7777);
  EXPECT_EQ(cblException, cblValueTooLarge);
  // Without this reset the next target would stay unchanged because of the pending error, and the
  // check would say nothing about the flag.
  cblException = 0;
  EXPECT_EQ(zoned(large, word, 1), "???");
  cblException = 0;
  EXPECT_EQ(packed(large, word, 1), Bytes(2, 0xEE));
  cblException = 0;
  CobXchar text[2];
  std::memcpy(text, "ab", 2);
  large.move(text, 2, 1);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text), 2), "ab");
  EXPECT_EQ(cblException, cblValueTooLarge);
}

// Nothing but float and double is stored while the word holds an error,
// whatever the size-error flag.
TEST_F(SidiStore, StoresNothingWhileAnErrorIsPending) {
  // The division sets the bit that the rest of the test depends on, hence the ASSERT. The value 5
  // would fit its targets, so only the pending error can explain why they keep their content.
  SIDI value = SIDI(7) / SIDI(0);
  ASSERT_EQ(cblException, cblDivisionByZero);
  EXPECT_EQ(binary<CobInt16>(dec("5"), cobFlag(4, 0, 0)), 7777);
  EXPECT_EQ(zoned(value, cobFlag(3, 0, 0)), "???");
  EXPECT_EQ(packed(dec("5"), cobFlag(3, 0, 0)), Bytes(2, 0xEE));
  long native = 3;
  dec("5").move(&native, 0, 0);
  EXPECT_EQ(native, 3);
  std::string text = "old";
  dec("5").move(text);
  EXPECT_EQ(text, "old");
  EXPECT_EQ(cblException, cblDivisionByZero);
}

// With flag 0 the value is stored in spite of the pending division error. With flag 1 that error
// blocks the store, so 9 never replaces 2.25. An invalid numeric text does not count as a size
// error, and -0.5 is stored even with the flag set.
TEST_F(SidiStore, FloatingTargetsKeepTheirValueOnlyForATestedSizeError) {
  double d = 1.5;
  float f = 1.5f;
  cblException = cblDivisionByZero;
  dec("2.25").move(&d, 0, 0);
  dec("2.25").move(&f, 0, 0);
  EXPECT_EQ(d, 2.25);
  EXPECT_EQ(f, 2.25f);
  dec("9").move(&d, 0, 1);
  dec("9").move(&f, 0, 1);
  EXPECT_EQ(d, 2.25);
  EXPECT_EQ(f, 2.25f);
  cblException = cblInvalidNumericText;  // no size error
  dec("-0.5").move(&d, 0, 1);
  EXPECT_EQ(d, -0.5);
}

// A value beyond the type never becomes an infinity: the item keeps its
// value, tested or not, and the store sets a size-error bit.
TEST_F(SidiStore, FloatingTargetsRefuseValuesBeyondTheirType) {
  for (int flag : {0, 1}) {
    float f = 1.5f;
    cblException = 0;
    // The largest float is about 3.4028E38, so 3.5E38 lies just beyond it and 3.4E38, tried after
    // the loop, still fits.
    dec("3.5E38").move(&f, 0, flag);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(cblException, cblValueTooLarge);
    cblException = 0;
    dec("-3.5E38").move(&f, 0, flag);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(cblException, cblValueTooLarge);
  }
  float f = 1.5f;
  cblException = 0;
  dec("3.4E38").move(&f, 0, 1);
  EXPECT_EQ(f, 3.4E38f);
  EXPECT_EQ(cblException, 0);
  double d = 1.5;
  dec("9.99E99").move(&d, 0, 1);
  EXPECT_EQ(d, 9.99E99);
  EXPECT_EQ(cblException, 0);
}

// The digit count in the word and the width of the item are separate limits. 99999 fits five
// digits, so no error is set, but 16 bits keep 99999 - 2 * 65536 = -31073... that is, the low 16
// bits read as a signed number. An unsigned item takes the magnitude, so -5 arrives as 5.
TEST_F(SidiStore, CobIntInstancesWrapOrTakeTheMagnitude) {
  EXPECT_EQ(binary<CobUnt16>(dec("-5"), cobFlag(4, 0, 0)), 5);
  EXPECT_EQ(binary<CobInt16>(dec("-5"), cobFlag(4, 0, cobSigned)), -5);
  EXPECT_EQ(binary<CobInt8>(dec("-128"), cobFlag(3, 0, cobSigned)), -128);
  EXPECT_EQ(binary<CobUnt8>(dec("255"), cobFlag(3, 0, 0)), 255);
  EXPECT_EQ(binary<CobInt16>(dec("99999"), cobFlag(5, 0, cobSigned)), -31073);  // wraps in 16 bits
  EXPECT_EQ(binary<CobUnt32>(dec("4294967295"), cobFlag(10, 0, 0)), 4294967295LL);
  EXPECT_EQ(binary<CobInt64>(dec("-9223372036854775808"), cobFlag(19, 0, cobSigned)), LLONG_MIN);
  EXPECT_EQ(binary<CobUnt64>(dec("12.5"), cobFlag(18, 2, 0)), 1250);
  EXPECT_EQ(cblException, 0);
}

template <typename T>
T storeNative(SIDI const& value, unsigned int word) {
  unsigned char storage[sizeof(T) + 1];
  T old = 99;
  std::memcpy(storage + 1, &old, sizeof old);  // unaligned, as in a record
  value.move(reinterpret_cast<T*>(storage + 1), static_cast<int>(word), 0);
  T result;
  // Copied out bytewise because reading a T directly at an odd address is undefined.
  std::memcpy(&result, storage + 1, sizeof result);
  return result;
}

// A word without a digit count sets no decimal limit: only the width of the type cuts the value,
// and no error bit is set. Thus 300 in an unsigned char leaves 300 - 256 = 44. Without rounding
// the fraction is dropped toward zero, and with it a half moves away from zero, so -9.5 gives -10.
TEST_F(SidiStore, NativeTargetsKeepEveryIntegerDigit) {
  EXPECT_EQ(storeNative<long>(dec("9.7"), kRounded), 10);
  EXPECT_EQ(storeNative<long>(dec("0.7"), kRounded), 1);
  EXPECT_EQ(storeNative<long>(dec("0.7"), 0), 0);
  EXPECT_EQ(storeNative<long>(dec("-9.5"), kRounded), -10);
  EXPECT_EQ(storeNative<unsigned short>(dec("-5"), 0), 5);
  EXPECT_EQ(storeNative<signed char>(dec("-100"), 0), -100);
  EXPECT_EQ(storeNative<unsigned char>(dec("300"), 0), 44);  // wraps in 8 bits
  EXPECT_EQ(storeNative<short>(dec("-1234.9"), 0), -1234);
  EXPECT_EQ(storeNative<int>(dec("123456789"), cobFlag(9, 0, 0)), 123456789);  // an index item
  EXPECT_EQ(storeNative<unsigned int>(dec("4294967296"), 0), 0u);
  // long keeps its real 64-bit range.
  EXPECT_EQ(storeNative<long>(dec("-9223372036854775808"), 0), LONG_MIN);
  EXPECT_EQ(storeNative<unsigned long>(dec("18446744073709551615"), 0), ULONG_MAX);
  EXPECT_EQ(storeNative<long long>(dec("1E20"), 0), 7766279631452241920LL);  // 10^20 mod 2^64
  EXPECT_EQ(storeNative<unsigned long long>(dec("1E40"), 0), 13399722918938673152ULL);  // mod 2^64
  EXPECT_EQ(storeNative<double>(dec("-2.5"), 0), -2.5);
  EXPECT_EQ(storeNative<float>(dec("0.25"), 0), 0.25f);
  EXPECT_EQ(cblException, 0);
}

// Dropping the last 70 of 100 integer digits leaves 30 nines, and rounding them up carries into a
// new leading digit, which needs exponent 100. The 30 digits do not fit the five of the word
// either, so both bits are expected.
TEST_F(SidiStore, RoundingCarryAtTheLargestExponentOverflows) {
  SIDI huge = raw(1, 99, std::string(32, '9'));
  long long target = 0;
  huge.move(&target, static_cast<int>(cobFlag(5, -70, kRounded)), 0);  // rounds at digit 30
  EXPECT_EQ(cblException, cblExponentOverflow | cblValueTooLarge);
}

// The sign half is C for plus, D for minus and F for an unsigned item. An even digit count leaves
// a zero half in front: -12 in four digits is 0, 0012 and D, hence 00 01 2D.
TEST_F(SidiStore, PackedImages) {
  struct Case {
    const char* value;
    unsigned int word;
    Bytes image;
  } cases[] = {
      {"-12", cobFlag(4, 0, cobSigned), {0x00, 0x01, 0x2D}},
      {"-12", cobFlag(4, 0, 0), {0x00, 0x01, 0x2F}},
      {"123.45", cobFlag(5, 2, cobSigned), {0x12, 0x34, 0x5C}},
      {"0", cobFlag(3, 0, cobSigned), {0x00, 0x0C}},
      {"-0.004", cobFlag(3, 2, cobSigned), {0x00, 0x0C}},  // cut to a positive zero
      {"-0.005", cobFlag(3, 2, cobSigned | kRounded), {0x00, 0x1D}},
      {"98765", cobFlag(3, 0, cobSigned), {0x76, 0x5C}},
  };
  // cblException is not cleared between cases. The last one sets cblValueTooLarge, so a case added
  // after it would find an error pending and store nothing.
  for (auto const& c : cases) EXPECT_EQ(packed(dec(c.value), c.word), c.image) << c.value;
}

// The alternative sign punches a negative digit as 'p' for 0 and 'q' for 1, where the default form
// has 'J' for 1. An unsigned item simply loses the minus.
TEST_F(SidiStore, ZonedSignForms) {
  const unsigned int s = cobSigned;
  struct Case {
    const char* value;
    unsigned int word;
    const char* image;
  } cases[] = {
      {"0", cobFlag(3, 0, s | cobSignLeading | cobSignSeparate), "+000"},
      {"-12", cobFlag(3, 0, s | cobSignLeading | cobSignSeparate), "-012"},
      {"-12", cobFlag(3, 0, s | cobSignTrailing | cobSignSeparate), "012-"},
      {"-1", cobFlag(2, 0, s), "0J"},
      {"-1", cobFlag(2, 0, s | cobAlternativeSign), "0q"},
      {"-10", cobFlag(2, 0, s | cobAlternativeSign), "1p"},
      {"-123", cobFlag(3, 0, s | cobSignLeading), "J23"},
      {"-123", cobFlag(3, 0, 0), "123"},
  };
  for (auto const& c : cases) EXPECT_EQ(zoned(dec(c.value), c.word), c.image) << c.value;
}

std::string alphanumeric(SIDI const& value, int length) {
  std::string field(length, '?');
  // For a CobXchar target the second argument is the length in bytes and not a descriptor word.
  value.move(reinterpret_cast<CobXchar*>(&field[0]), length, 0);
  return field;
}

// A mantissa's 32 digits fill a field of 32 digits, the first included.
TEST_F(SidiStore, FieldsOf32DigitsHoldEveryDigit) {
  const std::string nines(32, '9');
  EXPECT_EQ(zoned(dec(std::string(31, '9') + "8"), cobFlag(32, 0, 0)), std::string(31, '9') + "8");
  EXPECT_EQ(zoned(dec("-3.1415926535897932384626433832795"), cobFlag(32, 31, cobSigned)),
            "3141592653589793238462643383279N");
  Bytes image = packed(dec(nines), cobFlag(32, 0, cobSigned));
  // 32 digits and a sign make 33 halves, so 17 bytes begin with an unused zero half: 09, fifteen
  // times 99, then 9C.
  Bytes expected(17, 0x99);
  expected[0] = 0x09;
  expected[16] = 0x9C;
  EXPECT_EQ(image, expected);
  EXPECT_EQ(alphanumeric(dec(nines), 32), nines);
  EXPECT_EQ(cblException, 0);
}

TEST_F(SidiStore, FieldsOfMoreThan32DigitsGetLeadingZeros) {
  // Two decimals turn -12.5 into 1250, and the final negative 0 is punched as '}'. The 30 zeros in
  // front fill the 34 places.
  EXPECT_EQ(zoned(dec("-12.5"), cobFlag(34, 2, cobSigned)), std::string(30, '0') + "125}");
  Bytes image = packed(dec("12"), cobFlag(33, 0, cobSigned));
  Bytes expected(17, 0);
  expected[15] = 0x01;
  expected[16] = 0x2C;
  EXPECT_EQ(image, expected);
}

TEST_F(SidiStore, AlphanumericTargetsGetUnsignedIntegerDigits) {
  EXPECT_EQ(alphanumeric(dec("-12.75"), 5), "00012");
  EXPECT_EQ(alphanumeric(dec("0"), 3), "000");
  EXPECT_EQ(alphanumeric(dec("123456"), 4), "3456");
  EXPECT_EQ(cblException, cblValueTooLarge);
  // The size error from the previous store would otherwise block the next one.
  cblException = 0;
  // A field longer than 32 keeps no old bytes after the digits.
  EXPECT_EQ(alphanumeric(dec("42"), 35), std::string(30, '0') + "42   ");
}

TEST_F(SidiStore, StringTargetsGetTheText) {
  std::string text;
  dec("-2.5").move(text);
  EXPECT_EQ(text, "-2.5");
}

}  // namespace
