// Moves between field types through SIDI, on typical business values:
// 7 to 15 digits, 2 decimals.
#include <benchmark/benchmark.h>

#include <cstring>

#include "trandle.h"

namespace {

// Times conversions among zoned, packed, binary and text forms and SIDI, one direction per
// benchmark. Fields prepares the same six amounts as zoned, packed and SIDI before any timing, and
// the field benchmarks read them from there and write to local targets. overValues drives the
// loops. The two Move0 benchmarks go from field to field in one call, with no SIDI built in the
// loop.
const int kZonedWord = static_cast<int>(cobFlag(15, 2, cobSigned));
const int kPackedWord = static_cast<int>(cobFlag(15, 2, cobSigned));
// Also asks for rounding, though the amounts and the item both have two decimals, so there is no
// extra digit to round away.
const int kBinaryWord = static_cast<int>(cobFlag(15, 2, cobSigned | cobRounded));

// Zoned images of S9(13)V99, the sign overpunched on the last digit.
const char* const kZonedImages[] = {
    "00000001234567{", "00001234567890L", "98765432109876B",
    "00000000000001E", "00000019999999I", "00100000000050}",
};
// Also bounds the index into kTexts, so both lists must keep the same length, now six.
constexpr int kValueCount = sizeof kZonedImages / sizeof kZonedImages[0];

const char* const kTexts[] = {
    "12345.67", "-1234567890.12", "9,876,543,210.98", "  42  ", "-0.05", "19999999.00",
};

struct Fields {
  CobZchar zoned[kValueCount][15];
  // 15 digits and a sign take 16 half bytes, hence 8 bytes.
  CobPchar packed[kValueCount][8];
  SIDI values[kValueCount];

  Fields() {
    for (int i = 0; i < kValueCount; ++i) {
      // Leaves out the string's closing null, which has no place in a 15-digit field.
      std::memcpy(zoned[i], kZonedImages[i], 15);
      values[i] = SIDI(zoned[i], kZonedWord);
      // The packed image is made from the SIDI just read, so values[i] must be set first;
      // "00001234567890L" gives -123456789.03.
      values[i].move(packed[i], kPackedWord, 0);
    }
  }
};

Fields& fields() {
  // Built on the first call and shared afterwards; callers fetch it before their loop, so its
  // setup is not timed.
  static Fields instance;
  return instance;
}

// Runs one move per iteration over the values in turn.
template <typename Move>
void overValues(benchmark::State& state, Move moveOne) {
  cblException = 0;
  int i = 0;
  for (auto _ : state) {
    moveOne(i);
    i = i + 1 == kValueCount ? 0 : i + 1;
  }
  // Keeps an exception raised by these moves from reaching the next benchmark.
  cblException = 0;
}

void ZonedToSidi(benchmark::State& state) {
  Fields& f = fields();
  overValues(state, [&](int i) { benchmark::DoNotOptimize(SIDI(f.zoned[i], kZonedWord)); });
}

void SidiToPacked(benchmark::State& state) {
  Fields& f = fields();
  CobPchar target[8];
  overValues(state, [&](int i) {
    f.values[i].move(target, kPackedWord, 0);
    benchmark::DoNotOptimize(target);
  });
}

void PackedToSidi(benchmark::State& state) {
  Fields& f = fields();
  overValues(state, [&](int i) { benchmark::DoNotOptimize(SIDI(f.packed[i], kPackedWord)); });
}

void SidiToZoned(benchmark::State& state) {
  Fields& f = fields();
  CobZchar target[15];
  overValues(state, [&](int i) {
    f.values[i].move(target, kZonedWord, 0);
    benchmark::DoNotOptimize(target);
  });
}

void ZonedToPackedMove0(benchmark::State& state) {
  Fields& f = fields();
  CobPchar target[8];
  overValues(state, [&](int i) {
    move0(target, kPackedWord, f.zoned[i], kZonedWord);
    benchmark::DoNotOptimize(target);
  });
}

void PackedToZonedMove0(benchmark::State& state) {
  Fields& f = fields();
  CobZchar target[15];
  overValues(state, [&](int i) {
    move0(target, kZonedWord, f.packed[i], kPackedWord);
    benchmark::DoNotOptimize(target);
  });
}

void SidiToBinary(benchmark::State& state) {
  Fields& f = fields();
  CobInt64 target;
  overValues(state, [&](int i) {
    f.values[i].move(&target, kBinaryWord, 0);
    benchmark::DoNotOptimize(target);
  });
}

void SidiToNativeLong(benchmark::State& state) {
  Fields& f = fields();
  long target;
  overValues(state, [&](int i) {
    f.values[i].move(&target, 0, 0);
    benchmark::DoNotOptimize(target);
  });
}

void TextToSidi(benchmark::State& state) {
  int lengths[kValueCount];
  // Measured ahead, so strlen stays out of the timing.
  for (int i = 0; i < kValueCount; ++i) lengths[i] = static_cast<int>(std::strlen(kTexts[i]));
  overValues(state, [&](int i) {
    benchmark::DoNotOptimize(SIDI(kTexts[i], lengths[i]));
    // Each text starts with no exception left by the one before; this store is part of the
    // measured time.
    cblException = 0;
  });
}

BENCHMARK(ZonedToSidi);
BENCHMARK(SidiToPacked);
BENCHMARK(PackedToSidi);
BENCHMARK(SidiToZoned);
BENCHMARK(ZonedToPackedMove0);
BENCHMARK(PackedToZonedMove0);
BENCHMARK(SidiToBinary);
BENCHMARK(SidiToNativeLong);
BENCHMARK(TextToSidi);

}  // namespace
