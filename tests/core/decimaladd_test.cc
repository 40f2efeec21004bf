// The integer forms of ADD, SUBTRACT and COMPUTE on packed and zoned
// items must store exactly what the decimal form stores: the same bytes,
// the same cblException bits, with and without the keep flag. Random
// cases (fixed seed) over every digit count, decimals, sign form and both
// field kinds, biased to the edges: all nines, zero, negative zero, a
// single digit, carries across every digit, bad digits and sign bytes,
// and sources whose decimals do not line up (those take the decimal
// form).
#include "decimaladd.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

#include "fieldlayout.h"
#include "scaledcompute.h"
#include "sidi.h"

namespace {

using Bytes = std::vector<unsigned char>;

const unsigned int kZonedForms[] = {
    0,
    cobSigned,
    cobSigned | cobSignLeading,
    cobSigned | cobAlternativeSign,
    cobSigned | cobSignSeparate,
    cobSigned | cobSignSeparate | cobSignLeading,
};

// One operand: its kind, word and bytes.
struct Item {
  bool packed;
  unsigned int word;
  Bytes bytes;

  int word32() const { return static_cast<int>(word); }
  CobZchar* zoned() { return reinterpret_cast<CobZchar*>(bytes.data()); }
  CobPchar* packedField() { return reinterpret_cast<CobPchar*>(bytes.data()); }
};

class Generator {
 public:
  explicit Generator(unsigned seed) : random_(seed) {}

  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

  // The digits an item holds: mostly edge patterns.
  std::string digits(int count) {
    std::string text(static_cast<size_t>(count), '0');
    switch (below(6)) {
      case 0:
        text.assign(static_cast<size_t>(count), '9');
        break;
      case 1:
        break;  // zero
      case 2:
        text.back() = static_cast<char>('1' + below(9));
        break;
      case 3:  // nines below a digit: carries run across them
        for (int i = below(count); i < count; ++i) text[static_cast<size_t>(i)] = '9';
        break;
      default:
        for (char& c : text) c = static_cast<char>('0' + below(10));
    }
    return text;
  }

  Item item(int digits, int decimals, bool packed) {
    unsigned int form = packed ? (below(4) == 0 ? 0u : static_cast<unsigned int>(cobSigned))
                               : kZonedForms[below(6)];
    Item result{packed, cobFlag(static_cast<unsigned int>(digits), decimals, form), {}};
    std::string text = this->digits(digits);
    bool negative = below(2) == 0;
    BCD bcd;
    for (int i = digits - 1; i >= 0; --i) bcd.shiftDigitIn(text[static_cast<size_t>(i)] - '0');
    if (packed) {
      result.bytes.assign(static_cast<size_t>(packedSize(digits)), 0);
      storePacked(result.packedField(), result.word, bcd, negative);
      // Now and then a sign nibble or a digit half the stores never write.
      if (below(8) == 0) result.bytes.back() = static_cast<unsigned char>((result.bytes.back() & 0xF0) | below(16));
      if (below(10) == 0) result.bytes[0] |= 0xA0;
    } else {
      ZonedLayout layout = zonedLayout(result.word);
      result.bytes.assign(static_cast<size_t>(digits + (layout.signOffset >= 0 ? 1 : 0)), '0');
      storeZoned(result.zoned(), result.word, bcd, negative);
      // Negative zero written by hand, and bytes that are no digit.
      if (below(10) == 0 && layout.overpunch >= 0 && text == std::string(digits, '0'))
        result.bytes[static_cast<size_t>(layout.overpunch)] = '}';
      if (below(10) == 0) result.bytes[static_cast<size_t>(layout.firstDigit)] = " :A"[below(3)];
    }
    return result;
  }

 private:
  std::mt19937 random_;
};

SIDI valueOf(Item& item) {
  return item.packed ? SIDI(item.packedField(), item.word32()) : SIDI(item.zoned(), item.word32());
}

void storeDecimal(SIDI const& value, Item& target, int keep) {
  if (target.packed)
    value.move(target.packedField(), target.word32(), keep);
  else
    value.move(target.zoned(), target.word32(), keep);
}

template <typename Source>
void addBySource(Item& target, Source const* source, int sourceWord, bool subtract, int keep) {
  if (target.packed) {
    subtract ? decimalSubtract(target.packedField(), target.word32(), source, sourceWord, keep)
             : decimalAdd(target.packedField(), target.word32(), source, sourceWord, keep);
  } else {
    subtract ? decimalSubtract(target.zoned(), target.word32(), source, sourceWord, keep)
             : decimalAdd(target.zoned(), target.word32(), source, sourceWord, keep);
  }
}

void addByDigits(Item& target, Item& source, bool subtract, int keep) {
  if (source.packed)
    addBySource(target, source.packedField(), source.word32(), subtract, keep);
  else
    addBySource(target, source.zoned(), source.word32(), subtract, keep);
}

// The literal in the target's units as the decimal text the decimal
// form would read: "-123.45" for -12345 and two decimals.
SIDI literalValue(long long units, int decimals) {
  std::string text = std::to_string(units);
  bool negative = text[0] == '-';
  std::string digits = negative ? text.substr(1) : text;
  if (decimals > 0) {
    if (static_cast<int>(digits.size()) <= decimals)
      digits = std::string(static_cast<size_t>(decimals) - digits.size() + 1, '0') + digits;
    digits.insert(digits.size() - static_cast<size_t>(decimals), ".");
  }
  text = (negative ? "-" : "") + digits;
  return SIDI(text.c_str(), static_cast<int>(text.size()));
}

struct Outcome {
  Bytes bytes;
  int exception;
};

void expectSame(Outcome const& digitForm, Outcome const& decimalForm, std::string const& what) {
  ASSERT_EQ(digitForm.bytes, decimalForm.bytes) << what;
  ASSERT_EQ(digitForm.exception, decimalForm.exception) << what;
}

std::string itemText(Item const& item) {
  return std::string(item.packed ? "packed" : "zoned") + " d=" + std::to_string(digitsFromFlag(item.word)) +
         " c=" + std::to_string(decimalsFromFlag(item.word)) + " flags=" + std::to_string(item.word & 0xFF);
}

std::string describe(Item const& target, Item const* source, bool subtract, int keep) {
  return (subtract ? "subtract " : "add ") + (source ? itemText(*source) : std::string("literal")) +
         " into " + itemText(target) + " keep=" + std::to_string(keep);
}

TEST(DecimalAdd, ItemsStoreWhatTheDecimalFormStores) {
  Generator generate(35);
  int digitForms = 0;
  for (int trial = 0; trial < 60000; ++trial) {
    int targetDigits = 1 + generate.below(31);
    int targetDecimals = generate.below(targetDigits + 1);
    int sourceDigits = 1 + generate.below(31);
    // Sometimes more decimals than the target: the decimal form.
    int sourceDecimals = generate.below(sourceDigits + 1 < targetDecimals + 3 ? sourceDigits + 1
                                                                            : targetDecimals + 3);
    Item target = generate.item(targetDigits, targetDecimals, generate.below(2) == 0);
    Item source = generate.item(sourceDigits, sourceDecimals, generate.below(2) == 0);
    bool subtract = generate.below(2) == 0;
    int keep = generate.below(2);
    int shift = targetDecimals - sourceDecimals;
    if (shift >= 0 && sourceDigits + shift <= 31) ++digitForms;

    Item decimal = target;
    cblException = 0;
    SIDI current = valueOf(decimal);
    SIDI operand = valueOf(source);
    storeDecimal(subtract ? current - operand : current + operand, decimal, keep);
    Outcome expected{decimal.bytes, cblException};

    cblException = 0;
    addByDigits(target, source, subtract, keep);
    expectSame(Outcome{target.bytes, cblException}, expected, describe(target, &source, subtract, keep));
  }
  // Most pairs line up: the digit form is what is under test.
  EXPECT_GT(digitForms, 30000);
  cblException = 0;
}

TEST(DecimalAdd, LiteralsStoreWhatTheDecimalFormStores) {
  Generator generate(36);
  const long long edges[] = {0, 1, -1, 9, 10, 99999999, 100000000, 9999999999999999LL,
                             10000000000000000LL, LLONG_MAX, LLONG_MIN + 1, LLONG_MIN};
  for (int trial = 0; trial < 30000; ++trial) {
    int targetDigits = 1 + generate.below(31);
    int targetDecimals = generate.below(targetDigits + 1);
    Item target = generate.item(targetDigits, targetDecimals, generate.below(2) == 0);
    long long units = generate.below(2) == 0 ? edges[generate.below(12)]
                                             : static_cast<long long>(generate.below(2000000)) - 1000000;
    int keep = generate.below(2);

    Item decimal = target;
    cblException = 0;
    storeDecimal(valueOf(decimal) + literalValue(units, targetDecimals), decimal, keep);
    Outcome expected{decimal.bytes, cblException};

    cblException = 0;
    if (target.packed)
      decimalAdd(target.packedField(), target.word32(), units, keep);
    else
      decimalAdd(target.zoned(), target.word32(), units, keep);
    expectSame(Outcome{target.bytes, cblException}, expected,
               describe(target, nullptr, false, keep) + " units=" + std::to_string(units));
  }
  cblException = 0;
}

// A table of the cases that matter most, with the bytes spelled out.
TEST(DecimalAdd, OverflowNegativeZeroAndASetExceptionWord) {
  const unsigned int s3 = cobFlag(3, 0, cobSigned);
  struct Case {
    const char* target;
    long long units;
    int keep;
    int exceptionBefore;
    const char* stored;
    int exceptionAfter;
  } cases[] = {
      {"99I", 1, 0, 0, "00{", cblValueTooLarge},   // 999 + 1 wraps to +0
      {"99I", 1, 1, 0, "99I", cblValueTooLarge},   // kept with ON SIZE ERROR
      {"00J", 1, 0, 0, "00{", 0},                  // -1 + 1: a positive zero
      {"00}", -1, 0, 0, "00J", 0},                 // negative zero reads as zero
      {"99R", -1, 0, 0, "00{", cblValueTooLarge},  // -999 - 1: -1000 keeps +000
      {"12C", 5, 0, cblDivisionByZero, "12C", cblDivisionByZero},  // nothing stored
  };
  for (auto const& c : cases) {
    std::string field = c.target;
    cblException = c.exceptionBefore;
    decimalAdd(reinterpret_cast<CobZchar*>(&field[0]), static_cast<int>(s3), c.units, c.keep);
    EXPECT_EQ(field, c.stored) << c.target << " + " << c.units;
    EXPECT_EQ(cblException, c.exceptionAfter) << c.target << " + " << c.units;
  }
  cblException = 0;
}

// ---- COMPUTE in 128-bit integers.

// "-123.45" for -12345 with scale 2.
std::string wideText(CobWide value, int scale) {
  bool negative = value < 0;
  unsigned __int128 magnitude = negative ? 0 - static_cast<unsigned __int128>(value)
                                         : static_cast<unsigned __int128>(value);
  std::string digits;
  do {
    digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(magnitude % 10)));
    magnitude /= 10;
  } while (magnitude != 0);
  if (scale > 0) {
    if (static_cast<int>(digits.size()) <= scale)
      digits = std::string(static_cast<size_t>(scale) - digits.size() + 1, '0') + digits;
    digits.insert(digits.size() - static_cast<size_t>(scale), ".");
  }
  return (negative ? "-" : "") + digits;
}

SIDI wideValue(CobWide value, int scale) {
  std::string text = wideText(value, scale);
  return SIDI(text.c_str(), static_cast<int>(text.size()));
}

CobWide powerOfTen(int n) {
  CobWide power = 1;
  while (n-- > 0) power *= 10;
  return power;
}

// A value of up to `span` digits, mostly at the edges.
CobWide randomWide(Generator& generate, int span) {
  std::string digits = generate.digits(span);
  CobWide value = 0;
  for (char c : digits) value = value * 10 + (c - '0');
  return generate.below(2) == 0 ? -value : value;
}

void storeScaledInto(Item& target, CobWide value, int scale, int keep) {
  if (target.packed)
    storeScaled(target.packedField(), target.word32(), value, scale, keep);
  else
    storeScaled(target.zoned(), target.word32(), value, scale, keep);
}

TEST(ScaledCompute, ItemsReadAsTheDecimalFormReadsThem) {
  Generator generate(37);
  for (int trial = 0; trial < 20000; ++trial) {
    int digits = 1 + generate.below(31);
    Item item = generate.item(digits, generate.below(digits + 1), generate.below(2) == 0);
    CobWide value = item.packed ? scaledValue(item.packedField(), item.word32())
                                : scaledValue(item.zoned(), item.word32());
    ASSERT_EQ(wideValue(value, decimalsFromFlag(item.word)), valueOf(item)) << itemText(item);
    // The 64-bit read of up to 18 digits.
    if (digits > 18) continue;
    long long narrow = item.packed ? scaledValue64(item.packedField(), item.word32())
                                   : scaledValue64(item.zoned(), item.word32());
    ASSERT_EQ(static_cast<CobWide>(narrow), value) << itemText(item);
  }
}

// Truncated, or rounded with the word's ROUNDED bit.
TEST(ScaledCompute, StoresWhatTheDecimalFormStores) {
  Generator generate(38);
  for (int trial = 0; trial < 40000; ++trial) {
    int digits = 1 + generate.below(31);
    int decimals = generate.below(digits + 1);
    Item target = generate.item(digits, decimals, generate.below(2) == 0);
    if (generate.below(2) == 0) target.word |= cobRounded;
    int span = 1 + generate.below(31);
    int scale = generate.below(span + 1);
    // More decimals than the target's are dropped; fewer are made up
    // within 38 digits.
    if (span + decimals - scale > 38) continue;
    CobWide value = randomWide(generate, span);
    int keep = generate.below(2);

    Item decimal = target;
    cblException = 0;
    storeDecimal(wideValue(value, scale), decimal, keep);
    Outcome expected{decimal.bytes, cblException};

    cblException = 0;
    storeScaledInto(target, value, scale, keep);
    expectSame(Outcome{target.bytes, cblException}, expected,
               itemText(target) + " keep=" + std::to_string(keep) + " value " + wideText(value, scale));
  }
  cblException = 0;
}

// The bounds generated code checks before it divides in integers: the
// quotient's digits down to the target's decimals within 32, the scaled
// operands within 38.
TEST(ScaledCompute, QuotientsStoreWhatTheDecimalFormStores) {
  Generator generate(39);
  int zeroDivisors = 0, taken = 0;
  for (int trial = 0; trial < 60000; ++trial) {
    int digits = 1 + generate.below(31);
    int decimals = generate.below(digits + 1);
    int spanA = 1 + generate.below(31), spanB = 1 + generate.below(31);
    int scaleA = generate.below(spanA + 1), scaleB = generate.below(spanB + 1);
    int places = decimals + scaleB - scaleA;
    if (spanA - scaleA + scaleB + decimals > 32 || spanA + (places > 0 ? places : 0) > 38 ||
        spanB + (places < 0 ? -places : 0) > 38)
      continue;
    ++taken;
    Item target = generate.item(digits, decimals, generate.below(2) == 0);
    CobWide a = randomWide(generate, spanA), b = randomWide(generate, spanB);
    if (b == 0) ++zeroDivisors;
    int keep = generate.below(2);

    Item decimal = target;
    cblException = 0;
    storeDecimal(wideValue(a, scaleA) / wideValue(b, scaleB), decimal, keep);
    Outcome expected{decimal.bytes, cblException};

    cblException = 0;
    CobWide dividend = places >= 0 ? a * powerOfTen(places) : a;
    CobWide divisor = places < 0 ? b * powerOfTen(-places) : b;
    if (target.packed)
      storeQuotient(target.packedField(), target.word32(), dividend, divisor, keep);
    else
      storeQuotient(target.zoned(), target.word32(), dividend, divisor, keep);
    expectSame(Outcome{target.bytes, cblException}, expected,
               itemText(target) + " keep=" + std::to_string(keep) + " " + wideText(a, scaleA) + " / " +
                   wideText(b, scaleB));
  }
  EXPECT_GT(taken, 20000);
  EXPECT_GT(zeroDivisors, 100);
  cblException = 0;
}

// The 64-bit forms, for values of at most 18 digits lined up with the
// target's decimals, store what the 128-bit forms store for the same
// values: bytes and cblException bits, into targets of 1 to 31 digits,
// also when the exception word is already set.
TEST(ScaledCompute, NarrowFormsStoreWhatTheWideFormsStore) {
  Generator generate(40);
  int quotients = 0;
  for (int trial = 0; trial < 60000; ++trial) {
    int digits = 1 + generate.below(31);
    int decimals = generate.below(digits + 1);
    Item target = generate.item(digits, decimals, generate.below(2) == 0);
    int keep = generate.below(2);
    int preset = generate.below(20) == 0 ? cblValueTooLarge : 0;
    Item wide = target;
    auto store = [&](Item& item, auto&& into) {
      cblException = preset;
      if (item.packed)
        into(item.packedField());
      else
        into(item.zoned());
      return Outcome{item.bytes, cblException};
    };
    std::string what = itemText(target) + " keep=" + std::to_string(keep) + " preset=" + std::to_string(preset);
    int spanA = 1 + generate.below(18), scaleA = generate.below(spanA + 1);
    CobWide a = randomWide(generate, spanA);
    if (generate.below(2) == 0) {
      if (generate.below(2) == 0) {
        target.word |= cobRounded;
        wide.word |= cobRounded;
      }
      if (spanA + decimals - scaleA > 18) continue;
      Outcome expected = store(wide, [&](auto* field) { storeScaled(field, wide.word32(), a, scaleA, keep); });
      Outcome narrow = store(target, [&](auto* field) {
        storeScaled(field, target.word32(), static_cast<long long>(a), scaleA, keep);
      });
      expectSame(narrow, expected, what + " value " + wideText(a, scaleA));
    } else {
      CobWide b = randomWide(generate, 1 + generate.below(18));
      if (generate.below(8) == 0) b = 0;
      ++quotients;
      Outcome expected = store(wide, [&](auto* field) { storeQuotient(field, wide.word32(), a, b, keep); });
      Outcome narrow = store(target, [&](auto* field) {
        storeQuotient(field, target.word32(), static_cast<long long>(a), static_cast<long long>(b), keep);
      });
      expectSame(narrow, expected, what + " " + wideText(a, 0) + " / " + wideText(b, 0));
    }
  }
  EXPECT_GT(quotients, 20000);
  cblException = 0;
}

}  // namespace
