// Indexed files driven through the file handle as generated code drives
// them: 100-byte records, a 10-byte prime key and a 10-byte alternate key
// with duplicates, in a scratch directory under /tmp.
//
// Mixed: random WRITE, READ, REWRITE (changing the alternate key) and
// DELETE by prime key, a quarter each, over keys drawn from 200,000
// values; the file starts empty. Load: ascending WRITEs. Scan: READ NEXT
// over the loaded file. Random reads: READ by prime key over a loaded
// file, where the index pages stay in memory. Zoned: the mixed operations
// on a file whose one key is an unsigned PIC 9(9), which compares as
// digits.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "cobolfile.h"
#include "fieldtypes.h"

namespace {

constexpr int recordSize = 100;
constexpr int keySpace = 200000;

IndexedKeys const benchKeys = {2, {{0, 10, keyChar, 0, false}, {10, 10, keyChar, 0, true}}};
IndexedKeys const zonedKey = {1, {{0, 9, keyZoned, cobFlag(9, 0, 0), false}}};

class ScratchPair {
 public:
  ScratchPair() {
    char pattern[] = "/tmp/zarvo_bench_XXXXXX";
    mDir = mkdtemp(pattern);
    mName = mDir + "/bench";
  }
  ~ScratchPair() { std::filesystem::remove_all(mDir); }
  void open(CobolFile& file, int mode, int access, IndexedKeys const* keys = &benchKeys) const {
    file.open(CobolSelect(mName.c_str(), CobolFile::organizationIndexed, access, recordSize, false), mode,
              CobolFile::sharingAll, keys);
  }

 private:
  std::string mDir, mName;
};

void fillRecord(char* record, int key, int alternate) {
  char text[24];
  std::snprintf(text, sizeof text, "%010d%010d", key, alternate);
  std::memcpy(record, text, 20);
  std::memset(record + 20, 'D', recordSize - 20);
}

// Random WRITE, READ, REWRITE and DELETE by prime key, a quarter each, on
// a new file; fill makes the record of a key value drawn from keySpace.
// The statuses are counted as ok, duplicate, not found and other.
template <typename Fill>
void runMixed(IndexedKeys const* keys, int keyLength, long operations, Fill fill, long statuses[4]) {
  ScratchPair pair;
  CobolFile file;
  pair.open(file, CobolFile::openOutput, CobolFile::accessDynamic, keys);
  file.close(CobolFile::closeNormal);
  pair.open(file, CobolFile::openIO, CobolFile::accessDynamic, keys);
  std::mt19937 random(42);
  std::uniform_int_distribution<int> values(0, keySpace - 1), kinds(0, 3);
  char record[recordSize];
  for (long i = 0; i < operations; ++i) {
    fill(record, values(random), random);
    switch (kinds(random)) {
      case 0: file.write(CobolFile::writeNormal, record, recordSize); break;
      case 1: file.read(CobolFile::readNormal, record, recordSize, 0, keyLength); break;
      case 2: file.rewrite(CobolFile::writeNormal, record, recordSize, 0, keyLength); break;
      default: file.remove(record, recordSize, 0, keyLength); break;
    }
    char const* s = CobolFile::mLastStatus;
    ++statuses[s[0] == '0' ? 0 : s[1] == '2' ? 1 : s[1] == '3' ? 2 : 3];
  }
  file.close(CobolFile::closeNormal);
}

void BM_IndexedMixed(benchmark::State& state) {
  long operations = state.range(0);
  long statuses[4] = {0, 0, 0, 0};
  std::uniform_int_distribution<int> alternates(0, 999);
  for (auto _ : state) {
    runMixed(&benchKeys, 10, operations,
             [&](char* record, int key, std::mt19937& random) { fillRecord(record, key, alternates(random)); },
             statuses);
  }
  state.SetItemsProcessed(state.iterations() * operations);
  state.counters["ok"] = static_cast<double>(statuses[0]);
  state.counters["s22"] = static_cast<double>(statuses[1]);
  state.counters["s23"] = static_cast<double>(statuses[2]);
  state.counters["other"] = static_cast<double>(statuses[3]);
}
BENCHMARK(BM_IndexedMixed)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IndexedLoadAndScan(benchmark::State& state) {
  long records = state.range(0);
  for (auto _ : state) {
    ScratchPair pair;
    CobolFile file;
    pair.open(file, CobolFile::openOutput, CobolFile::accessSequential);
    char record[recordSize];
    for (long i = 0; i < records; ++i) {
      fillRecord(record, static_cast<int>(i), static_cast<int>(i % 1000));
      file.write(CobolFile::writeNormal, record, recordSize);
    }
    file.close(CobolFile::closeNormal);
    pair.open(file, CobolFile::openInput, CobolFile::accessSequential);
    long read = 0;
    for (;;) {
      file.read(CobolFile::readNormal, record, recordSize);
      if (CobolFile::mLastStatus[0] != '0') break;
      ++read;
    }
    file.close(CobolFile::closeNormal);
    if (read != records) state.SkipWithError("scan lost records");
  }
  state.SetItemsProcessed(state.iterations() * records * 2);
}
BENCHMARK(BM_IndexedLoadAndScan)->Arg(200000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IndexedRandomRead(benchmark::State& state) {
  long reads = state.range(0);
  ScratchPair pair;
  CobolFile file;
  pair.open(file, CobolFile::openOutput, CobolFile::accessSequential);
  char record[recordSize];
  for (int i = 0; i < keySpace; ++i) {
    fillRecord(record, i, i % 1000);
    file.write(CobolFile::writeNormal, record, recordSize);
  }
  file.close(CobolFile::closeNormal);
  long found = 0;
  for (auto _ : state) {
    pair.open(file, CobolFile::openInput, CobolFile::accessRandom);
    std::mt19937 random(7);
    std::uniform_int_distribution<int> keys(0, keySpace - 1);
    for (long i = 0; i < reads; ++i) {
      fillRecord(record, keys(random), 0);
      file.read(CobolFile::readNormal, record, recordSize, 0, 10);
      found += CobolFile::mLastStatus[0] == '0';
    }
    file.close(CobolFile::closeNormal);
  }
  if (found != state.iterations() * reads) state.SkipWithError("a record was not found");
  state.SetItemsProcessed(state.iterations() * reads);
}
BENCHMARK(BM_IndexedRandomRead)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IndexedZonedMixed(benchmark::State& state) {
  long operations = state.range(0);
  long statuses[4] = {0, 0, 0, 0};
  for (auto _ : state) {
    runMixed(&zonedKey, 9, operations,
             [](char* record, int key, std::mt19937&) {
               char text[16];
               std::snprintf(text, sizeof text, "%09d", key);
               std::memcpy(record, text, 9);
               std::memset(record + 9, 'D', recordSize - 9);
             },
             statuses);
  }
  state.SetItemsProcessed(state.iterations() * operations);
  state.counters["ok"] = static_cast<double>(statuses[0]);
}
BENCHMARK(BM_IndexedZonedMixed)->Arg(1000000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
