// Writes the seeds of the file harness: valid files of every
// organisation, each written by the runtime itself, in the harness's
// input layout. Usage: make_fuzz_files_seeds DIR
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "cobolfile.h"
#include "fileharness.h"
#include "scratchdirectory.h"

namespace {

using F = CobolFile;

std::string readBytes(std::filesystem::path const& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Record n of a seed: a prime key that orders like n, an alternate key
// shared by every third record, a packed key and some text.
std::string recordOf(int n) {
  char text[fuzzRecordSize + 1];
  std::snprintf(text, sizeof text, "K%07dA%07d", n, n / 3);
  std::string record(text, 16);
  int value = n % 50;
  record += static_cast<char>(0x00);
  record += static_cast<char>(0x00);
  record += static_cast<char>((value / 10) << 4 | value % 10);
  record += static_cast<char>(n % 2 ? 0x0C : 0x0D);
  record += "record text         ";
  record.resize(fuzzRecordSize, ' ');
  return record;
}

// Writes count records to a new file of the organisation, then deletes
// every fifth one where the organisation can, and returns the bytes (the
// index pair's two files for an indexed file).
void writeFile(std::filesystem::path const& path, int organization, int count, std::string* index = nullptr) {
  CobolSelect select(path.c_str(), organization, F::accessDynamic, fuzzRecordSize, false);
  CobolFile file;
  IndexedKeys const* keys = organization == F::organizationIndexed ? &fuzzIndexedKeys() : nullptr;
  file.open(select, F::openOutput, F::sharingAll, keys);
  for (int n = 1; n <= count; ++n) file.write(F::writeNormal, recordOf(n).data(), fuzzRecordSize);
  file.close(F::closeNormal);
  bool deletes = organization == F::organizationIndexed || organization == F::organizationRelative;
  if (deletes && count >= 5) {
    file.open(select, F::openIO, F::sharingAll, keys);
    for (int n = 5; n <= count; n += 5) {
      std::string record = recordOf(n);
      if (organization == F::organizationIndexed)
        file.remove(record.data(), fuzzRecordSize, 0, 8);
      else
        file.remove(static_cast<unsigned>(n));
    }
    file.close(F::closeNormal);
  }
  if (index) *index = readBytes(path.string() + ".index");
}

// count records in the indexed file, at most twenty in the others.
std::string seed(std::filesystem::path const& directory, int count) {
  FileImages images;
  int few = std::min(count, 20);
  writeFile(directory / "sequential", F::organizationSequential, few);
  writeFile(directory / "linesequential", F::organizationLineSequential, few);
  writeFile(directory / "relative", F::organizationRelative, few);
  writeFile(directory / "random", F::organizationRandom, few);
  writeFile(directory / "indexed", F::organizationIndexed, count, &images.index);
  images.sequential = readBytes(directory / "sequential");
  images.lineSequential = readBytes(directory / "linesequential");
  images.relative = readBytes(directory / "relative");
  images.random = readBytes(directory / "random");
  images.data = readBytes(directory / "indexed.data");
  images.record = recordOf(count / 2 + 1);
  emptyDirectory(directory);
  return fuzzFilesInput(images);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
    return 2;
  }
  std::filesystem::path const& scratch = scratchDirectory("fuzz_files_seeds");
  // Empty files, a few records, and enough records to split the prime
  // key's root (255 keys of 8 bytes fill a page).
  struct {
    char const* name;
    int count;
  } const seeds[] = {{"empty", 0}, {"three", 3}, {"twenty", 20}, {"split", 300}};
  for (auto const& s : seeds) {
    std::ofstream out(std::filesystem::path(argv[1]) / s.name, std::ios::binary);
    std::string bytes = seed(scratch, s.count);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  std::filesystem::remove_all(scratch);
  return 0;
}
