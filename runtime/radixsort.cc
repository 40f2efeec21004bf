// Most significant byte first: each pass distributes a range of entries
// by one key byte into buckets, in order, so equal bytes keep their
// entries' order; each bucket then goes on with the next byte. A byte
// that all entries of a range share costs one counting pass and no move,
// which suits keys with constant parts (fillers, leading zeros). Small
// ranges are finished by insertion.
#include "radixsort.h"

#include <cstring>
#include <vector>

namespace {

// Below this many entries insertion costs less than a pass of 256
// buckets.
constexpr size_t insertionLimit = 24;

class RadixSorter {
 public:
  RadixSorter(int stride, int keySize) : mStride(stride), mKeySize(keySize), mHeld(stride) {}

  void sort(unsigned char* entries, unsigned char* scratch, size_t count, int depth) {
    for (;;) {
      if (count < 2 || depth >= mKeySize) return;
      if (count <= insertionLimit) return insert(entries, count, depth);
      size_t counts[256] = {};
      unsigned char const* byte = entries + depth;
      for (size_t i = 0; i < count; ++i, byte += mStride) ++counts[*byte];
      if (counts[entries[depth]] == count) {
        ++depth;
        continue;
      }
      size_t next[256];
      size_t total = 0;
      for (int b = 0; b < 256; ++b) {
        next[b] = total;
        total += counts[b];
      }
      unsigned char const* entry = entries;
      for (size_t i = 0; i < count; ++i, entry += mStride)
        std::memcpy(scratch + next[entry[depth]]++ * mStride, entry, mStride);
      std::memcpy(entries, scratch, count * mStride);
      size_t begin = 0;
      for (int b = 0; b < 256; ++b) {
        if (counts[b] > 1) sort(entries + begin * mStride, scratch + begin * mStride, counts[b], depth + 1);
        begin += counts[b];
      }
      return;
    }
  }

 private:
  // Stable: an entry moves only past entries whose key is greater.
  void insert(unsigned char* entries, size_t count, int depth) {
    size_t rest = static_cast<size_t>(mKeySize - depth);
    for (size_t i = 1; i < count; ++i) {
      unsigned char* entry = entries + i * mStride;
      size_t j = i;
      while (j > 0 && std::memcmp(entries + (j - 1) * mStride + depth, entry + depth, rest) > 0) --j;
      if (j == i) continue;
      unsigned char* place = entries + j * mStride;
      std::memcpy(mHeld.data(), entry, mStride);
      std::memmove(place + mStride, place, (i - j) * mStride);
      std::memcpy(place, mHeld.data(), mStride);
    }
  }

  size_t mStride;
  int mKeySize;
  std::vector<unsigned char> mHeld;
};

}  // namespace

void stableRadixSort(unsigned char* entries, unsigned char* scratch, size_t count, int stride, int keySize) {
  RadixSorter(stride, keySize).sort(entries, scratch, count, 0);
}
