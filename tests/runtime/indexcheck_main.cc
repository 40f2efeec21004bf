// indexcheck NAME RECORD-SIZE: checks the indexed pair NAME.data and
// NAME.index; prints each problem found, exits 1 when there is one.
#include <cstdio>
#include <cstdlib>

#include "indexcheck.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: indexcheck NAME RECORD-SIZE\n");
    return 2;
  }
  int recordSize = std::atoi(argv[2]);
  if (recordSize <= 0) {
    std::fprintf(stderr, "indexcheck: record size must be positive\n");
    return 2;
  }
  IndexCheck check = checkIndexedPair(argv[1], recordSize);
  for (auto const& line : check.problems) std::printf("%s\n", line.c_str());
  if (!check.sound()) return 1;
  std::printf("sound: %zu records, %zu keys\n", check.records.size(), check.chains.size());
  return 0;
}
