// Indexed files driven through the file handle as generated code drives
// them: 100-byte records, a 10-byte prime key and a 10-byte alternate key
// with duplicates, in a scratch directory under /tmp.
//
// Mixed: random WRITE, READ, REWRITE (changing the alternate key) and
// DELETE by prime key, a quarter each, over keys drawn from 200,000
// values; the file starts empty. Load: ascending WRITEs. Scan: READ NEXT
// over the loaded file.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>

#include "cobolfile.h"

namespace {

constexpr int recordSize = 100;
constexpr int keySpace = 200000;

IndexedKeys const benchKeys = {2, {{0, 10, keyChar, 0, false}, {10, 10, keyChar, 0, true}}};

class ScratchPair {
 public:
  ScratchPair() {
    char pattern[] = "/tmp/zarvo_bench_XXXXXX";
    mDir = mkdtemp(pattern);
    mName = mDir + "/bench";
  }
  ~ScratchPair() { std::filesystem::remove_all(mDir); }
  void open(CobolFile& file, int mode, int access) const {
    file.open(CobolSelect(mName.c_str(), CobolFile::organizationIndexed, access, recordSize, false), mode,
              CobolFile::sharingAll, &benchKeys);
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

void BM_IndexedMixed(benchmark::State& state) {
  long operations = state.range(0);
  long statuses[4] = {0, 0, 0, 0};  // ok, duplicate, not found, other
  for (auto _ : state) {
    ScratchPair pair;
    CobolFile file;
    pair.open(file, CobolFile::openOutput, CobolFile::accessDynamic);
    file.close(CobolFile::closeNormal);
    pair.open(file, CobolFile::openIO, CobolFile::accessDynamic);
    std::mt19937 random(42);
    std::uniform_int_distribution<int> keys(0, keySpace - 1), kinds(0, 3), alternates(0, 999);
    char record[recordSize];
    for (long i = 0; i < operations; ++i) {
      int key = keys(random);
      fillRecord(record, key, alternates(random));
      switch (kinds(random)) {
        case 0: file.write(CobolFile::writeNormal, record, recordSize); break;
        case 1: file.read(CobolFile::readNormal, record, recordSize, 0, 10); break;
        case 2: file.rewrite(CobolFile::writeNormal, record, recordSize, 0, 10); break;
        default: file.remove(record, recordSize, 0, 10); break;
      }
      char const* s = CobolFile::mLastStatus;
      ++statuses[s[0] == '0' ? 0 : s[1] == '2' ? 1 : s[1] == '3' ? 2 : 3];
    }
    file.close(CobolFile::closeNormal);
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

}  // namespace
