// The sort work file on a million 100-byte records: RELEASE every record,
// SORT, RETURN every record, as a SORT with INPUT and OUTPUT PROCEDUREs
// (or USING and GIVING without the file reading and writing) does.
// The counters give the time of each phase.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cobolfile.h"
#include "fieldtypes.h"

namespace {

constexpr int recordSize = 100;

// Records of a 10-character name, an 8-digit unsigned zoned number and
// filler; names repeat, so the second key decides often.
std::vector<std::string> makeRecords(long count, bool inOrder) {
  std::mt19937 random(105);
  std::vector<std::string> records;
  records.reserve(count);
  for (long i = 0; i < count; ++i) {
    char text[recordSize + 1];
    unsigned name = inOrder ? static_cast<unsigned>(i) : random() % (count / 4 + 1);
    std::snprintf(text, sizeof text, "N%09u%08u%-82s", name, static_cast<unsigned>(random() % 100000000),
                  "filler of the record");
    records.emplace_back(text, recordSize);
  }
  return records;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void sortRecords(benchmark::State& state, bool twoKeys, bool inOrder) {
  std::vector<std::string> records = makeRecords(state.range(0), inOrder);
  std::string area(recordSize, ' ');
  double releasing = 0, sorting = 0, returning = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    SortMergeFile file("SORTWK", recordSize);
    file.addKey(0, 10, keyChar, 0);
    if (twoKeys) file.addKey(10, 8, keyZoned, cobFlag(8, 0, 0), true);
    for (std::string const& record : records) file.write(CobolFile::writeNormal, record.data(), recordSize);
    releasing += secondsSince(start);

    start = std::chrono::steady_clock::now();
    file.sort();
    sorting += secondsSince(start);

    start = std::chrono::steady_clock::now();
    long returned = 0;
    for (;;) {
      file.read(CobolFile::readNormal, &area[0], recordSize);
      if (CobolFile::getException() != 0) break;
      ++returned;
    }
    returning += secondsSince(start);
    if (returned != state.range(0)) state.SkipWithError("records lost");
  }
  double runs = static_cast<double>(state.iterations());
  state.counters["release_s"] = releasing / runs;
  state.counters["sort_s"] = sorting / runs;
  state.counters["return_s"] = returning / runs;
  state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortOneKey(benchmark::State& state) { sortRecords(state, false, false); }
void BM_SortTwoKeys(benchmark::State& state) { sortRecords(state, true, false); }
void BM_SortAlreadyInOrder(benchmark::State& state) { sortRecords(state, false, true); }

}  // namespace

BENCHMARK(BM_SortOneKey)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortTwoKeys)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SortAlreadyInOrder)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
