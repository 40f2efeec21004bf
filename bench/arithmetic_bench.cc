// ADD A TO B as generated code runs it: the native store that keeps a
// binary item's picture digits, against the decimal store of the same
// sum. B is PIC S9(7)V99 COMP, A PIC S9(5)V99 COMP; the decimal forms
// also add into a PIC S9(7)V99 DISPLAY item.
#include <benchmark/benchmark.h>

#include "binarystore.h"
#include "decimaladd.h"
#include "sidi.h"

namespace {

const int wordB = static_cast<int>(cobFlag(9, 2, cobSigned));
const int wordA = static_cast<int>(cobFlag(7, 2, cobSigned));

// binaryAdd (&B, B, A, word): the native ADD with the digit-keeping
// store, into an item of the given digits.
template <typename Item>
void nativeAdd(benchmark::State& state, long long addend, unsigned digits) {
  Item b, a;
  b = 0;
  a = addend;
  const int word = static_cast<int>(cobFlag(digits, 0, cobSigned));
  for (auto _ : state) {
    binaryAdd(&b, b, a, word);
    benchmark::DoNotOptimize(b);
  }
  cblException = 0;
}

void BM_NativeBinaryAdd(benchmark::State& state) { nativeAdd<CobInt32>(state, 12345, 9); }
BENCHMARK(BM_NativeBinaryAdd);

// The same ADD when the item wraps its picture now and then.
void BM_NativeBinaryAddOverflowing(benchmark::State& state) { nativeAdd<CobInt16>(state, 1234, 4); }
BENCHMARK(BM_NativeBinaryAddOverflowing);

// cblException = 0; (SIDI (B) + SIDI (A)).move (&B, word, 0): the
// decimal ADD of the same binary items.
void BM_DecimalBinaryAdd(benchmark::State& state) {
  CobInt32 b, a;
  b = 0;
  a = 12345;
  for (auto _ : state) {
    cblException = 0;
    (SIDI(&b, wordB) + SIDI(&a, wordA)).move(&b, wordB, 0);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_DecimalBinaryAdd);

// The decimal ADD into a numeric DISPLAY item.
void BM_DecimalDisplayAdd(benchmark::State& state) {
  CobZchar b[9];
  for (CobZchar& digit : b) digit = '0';
  CobInt32 a;
  a = 12345;
  for (auto _ : state) {
    cblException = 0;
    (SIDI(b, wordB) + SIDI(&a, wordA)).move(b, wordB, 0);
    benchmark::DoNotOptimize(b);
  }
}
BENCHMARK(BM_DecimalDisplayAdd);

// ADD A TO B with both items DISPLAY, or both COMP-3, B PIC S9(13)V99
// and A PIC S9(7)V99 as in the decimal loop of the comparison with the
// other compiler: the decimal form against the digit form of the same
// statement, which generated code uses for such pairs.
const int wordLong = static_cast<int>(cobFlag(15, 2, cobSigned));

template <typename Field, int bSize, int aSize>
struct DecimalPair {
  Field b[bSize], a[aSize];
  DecimalPair() {
    SIDI(0).move(b, wordLong, 0);
    SIDI("12345.67", -1).move(a, wordA, 0);
  }
};
using DisplayPair = DecimalPair<CobZchar, 15, 9>;
using PackedPair = DecimalPair<CobPchar, 8, 5>;

template <typename Pair>
void decimalFormAdd(benchmark::State& state) {
  Pair pair;
  for (auto _ : state) {
    cblException = 0;
    (SIDI(pair.b, wordLong) + SIDI(pair.a, wordA)).move(pair.b, wordLong, 0);
    benchmark::DoNotOptimize(pair.b);
  }
  cblException = 0;
}

template <typename Pair>
void digitFormAdd(benchmark::State& state) {
  Pair pair;
  for (auto _ : state) {
    cblException = 0;
    decimalAdd(pair.b, wordLong, pair.a, wordA, 0);
    benchmark::DoNotOptimize(pair.b);
  }
  cblException = 0;
}

// ADD 1 TO N, N PIC 9(8): the counter of a loop.
template <int form>
void addOneToCounter(benchmark::State& state) {
  CobZchar n[8];
  const int word = static_cast<int>(cobFlag(8, 0, 0));
  SIDI(0).move(n, word, 0);
  for (auto _ : state) {
    cblException = 0;
    if (form == 0)
      (SIDI(n, word) + SIDI(1)).move(n, word, 0);
    else
      decimalAdd(n, word, 1, 0);
    benchmark::DoNotOptimize(n);
  }
  cblException = 0;
}

BENCHMARK(decimalFormAdd<DisplayPair>)->Name("BM_DisplayAddDecimalForm");
BENCHMARK(digitFormAdd<DisplayPair>)->Name("BM_DisplayAddDigitForm");
BENCHMARK(decimalFormAdd<PackedPair>)->Name("BM_PackedAddDecimalForm");
BENCHMARK(digitFormAdd<PackedPair>)->Name("BM_PackedAddDigitForm");
BENCHMARK(addOneToCounter<0>)->Name("BM_CounterAddOneDecimalForm");
BENCHMARK(addOneToCounter<1>)->Name("BM_CounterAddOneDigitForm");

}  // namespace
