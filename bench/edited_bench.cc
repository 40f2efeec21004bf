// Edited moves and picture compiles on report-style pictures: the edited
// move runs for every value a report line shows.
#include <benchmark/benchmark.h>

#include "picture.h"
#include "trandle.h"

namespace {

// Times the edited move, its reverse and the picture compile they depend on. EditedPicture
// compiles a picture once and keeps what the moves need from it; editValues then cycles six
// amounts through it, and ReadEditedBack turns one edited item back into a SIDI. Only
// CompilePicture has the compile inside its timed loop.
const char* const kValues[] = {"1234567.89", "-42.5", "0", "0.07", "-9876543.21", "100"};
constexpr int kValueCount = sizeof kValues / sizeof kValues[0];

struct EditedPicture {
  Pic pic;
  int word;

  explicit EditedPicture(char const* picture) : pic(picture) {
    pic.compile(0, '$');
    // Takes its counts from the compiled picture, so it must stay after compile.
    word = static_cast<int>(cobFlag(pic.getDigits(), pic.getDecimals(), 0));
  }
};

void editValues(benchmark::State& state, char const* picture) {
  EditedPicture edited(picture);
  SIDI values[kValueCount];
  for (int i = 0; i < kValueCount; ++i) values[i] = SIDI(kValues[i], -1);
  // The longest picture used here fills 16 positions; one longer than 32 needs a larger item.
  CobNEchar item[32];
  cblException = 0;
  int i = 0;
  for (auto _ : state) {
    values[i].move(item, edited.pic.getProgram(), edited.word, 0);
    benchmark::DoNotOptimize(item);
    i = i + 1 == kValueCount ? 0 : i + 1;
  }
}

void EditZeroSuppressed(benchmark::State& state) { editValues(state, "ZZ,ZZZ,ZZ9.99-"); }
void EditFloatingCurrency(benchmark::State& state) { editValues(state, "$$$,$$$,$$9.99CR"); }

void ReadEditedBack(benchmark::State& state) {
  EditedPicture edited("ZZ,ZZZ,ZZ9.99-");
  CobNEchar item[32];
  SIDI(kValues[0], -1).move(item, edited.pic.getProgram(), edited.word, 0);
  for (auto _ : state)
    benchmark::DoNotOptimize(SIDI(item, edited.pic.getProgram(), edited.word));
}

void CompilePicture(benchmark::State& state) {
  for (auto _ : state) {
    // Built inside the loop, so constructing the Pic is timed too.
    Pic pic("$$$,$$$,$$9.99CR");
    benchmark::DoNotOptimize(pic.compile(0, '$'));
  }
}

BENCHMARK(EditZeroSuppressed);
BENCHMARK(EditFloatingCurrency);
BENCHMARK(ReadEditedBack);
BENCHMARK(CompilePicture);

}  // namespace
