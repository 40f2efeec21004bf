// A stable sort of fixed-size entries by their leading bytes.
#ifndef RADIXSORT_H
#define RADIXSORT_H

#include <cstddef>

// Orders count entries of stride bytes each by their first keySize bytes
// as memcmp orders them; entries whose key bytes are equal keep their
// order. scratch has room for count entries. Entries move as wholes, so
// whatever follows the key (a record number) travels with it.
void stableRadixSort(unsigned char* entries, unsigned char* scratch, size_t count, int stride, int keySize);

#endif
