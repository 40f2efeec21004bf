// ADD A TO B as generated code runs it: the native store that keeps a
// binary item's picture digits, against the decimal store of the same
// sum. B is PIC S9(7)V99 COMP, A PIC S9(5)V99 COMP; the decimal forms
// also add into a PIC S9(7)V99 DISPLAY item.
#include <benchmark/benchmark.h>

#include "binarystore.h"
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

}  // namespace
