// SIDI operators on typical business values: 7 to 18 digits, 2 decimals.
#include <benchmark/benchmark.h>

#include "sidi.h"
#include "sidi_muldiv.h"

namespace {

// The mantissa in hexadecimal shows the digits in order.
SIDI value(int sign, int exponent, uint64_t high, uint64_t low = 0) {
  SIDI v;
  v.sign = sign;
  // The power of ten of the first digit: 0x1234567000000000 with exponent 4 is 1.234567 times
  // 10000, or 12345.67. Digits after the sixteenth continue in low, as the final 32 of
  // 9876543210987654.32 does.
  v.exponent = exponent;
  v.mantissa = BCD(high, low);
  return v;
}

struct Operands {
  SIDI a, b;
};

// The last pair agrees in its first seven digits, so its difference shrinks to 0.01 and its order
// depends on the eighth digit.
const Operands kPairs[] = {
    {value(1, 4, 0x1234567000000000), value(1, 2, 0x4599000000000000)},      // 12345.67, 459.90
    {value(1, 9, 0x1234567890120000), value(-1, 6, 0x9876543210000000)},     // 1234567890.12, -9876543.21
    {value(-1, 15, 0x9876543210987654, 0x3200000000000000),
     value(1, 11, 0x5550001234560700)},                                      // -9876543210987654.32, 555000123456.07
    {value(1, 7, 0x1999999900000000), value(1, 1, 0x1200000000000000)},      // 19999999.00, 12.00
    {value(1, 12, 0x1000000000050000), value(-1, 3, 0x2500050000000000)},    // 1000000000005.00, -2500.05
    {value(1, 5, 0x3141592600000000), value(1, 5, 0x3141592500000000)},      // 314159.26, 314159.25
};
constexpr size_t kPairCount = sizeof kPairs / sizeof kPairs[0];

template <typename Operation>
void runOverPairs(benchmark::State& state, Operation operation) {
  size_t i = 0;
  for (auto _ : state) {
    // Bound by reference, so copying the operands is not timed.
    Operands const& pair = kPairs[i];
    benchmark::DoNotOptimize(operation(pair.a, pair.b));
    // Runs from 0 to 5 and back to 0 by a comparison, which avoids a division in the timed loop.
    i = i + 1 == kPairCount ? 0 : i + 1;
  }
  // Cleared once, after the loop, so nothing raised by these operations carries over to a later
  // benchmark.
  cblException = 0;
}

void SidiAdd(benchmark::State& state) {
  runOverPairs(state, [](SIDI const& a, SIDI const& b) { return a + b; });
}
void SidiSubtract(benchmark::State& state) {
  runOverPairs(state, [](SIDI const& a, SIDI const& b) { return a - b; });
}
void SidiMultiply(benchmark::State& state) {
  runOverPairs(state, [](SIDI const& a, SIDI const& b) { return a * b; });
}
void SidiDivide(benchmark::State& state) {
  runOverPairs(state, [](SIDI const& a, SIDI const& b) { return a / b; });
}
// The digit-at-a-time forms, which the operators keep for operands of
// more than 19 digits.
void SidiLongMultiply(benchmark::State& state) { runOverPairs(state, longProduct); }
// The longest operand in kPairs has 18 digits, below the limit named above, so longQuotient is
// called directly here. That puts it on the same pairs as SidiDivide, and the two times can be
// compared.
void SidiLongDivide(benchmark::State& state) { runOverPairs(state, longQuotient); }
void SidiCompare(benchmark::State& state) {
  runOverPairs(state, [](SIDI const& a, SIDI const& b) { return a > b; });
}

BENCHMARK(SidiAdd);
BENCHMARK(SidiSubtract);
BENCHMARK(SidiMultiply);
BENCHMARK(SidiDivide);
BENCHMARK(SidiLongMultiply);
BENCHMARK(SidiLongDivide);
BENCHMARK(SidiCompare);

}  // namespace
