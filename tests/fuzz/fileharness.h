#ifndef FILEHARNESS_H
#define FILEHARNESS_H

#include <cstddef>
#include <cstdint>
#include <string>

// The file harness. The input becomes the bytes of a sequential, a line
// sequential, a relative, a random and an indexed file (its .index and
// .data pair) in an empty scratch directory. Each file is opened INPUT
// and read to its end forwards and backwards, by number or by key, and
// started; then opened for update (I-O, EXTEND for line sequential) and
// written, rewritten and deleted once; then read once more. Every loop is
// bounded by the most records the file can hold, every record area is
// exactly one record long, and every outcome must be a documented FILE
// STATUS with its exception class: anything else aborts.
//
// Input layout (integers little-endian; a section cut short by the end
// of the input is as long as what is left):
//   u16 n, n bytes   the sequential file
//   u16 n, n bytes   the line sequential file
//   u16 n, n bytes   the relative file
//   u16 n, n bytes   the random file
//   40 bytes         the record that WRITE and REWRITE store, whose keys
//                    READ and START look for; its last 4 bytes are also
//                    the record number of by-number operations
//   u8 p             the number of index pages that follow
//   p times: u16 n, n bytes (at most 4096 count), the page's leading
//                    bytes; the rest of a page is zero
//   the rest         the .data file
void fuzzFiles(uint8_t const* data, size_t size);

// The layout's record size and the parts of an input, so that seeds can
// be made from files the runtime wrote.
constexpr int fuzzRecordSize = 40;

struct FileImages {
  std::string sequential, lineSequential, relative, random;
  std::string record;  // fuzzRecordSize bytes
  std::string index, data;
};

// The input that stands for these files: the index is cut into its
// pages, each without its trailing zero bytes.
std::string fuzzFilesInput(FileImages const& images);

// The keys of the indexed file: a prime key, an alternate key with
// duplicates and a packed alternate key with duplicates.
struct IndexedKeys;
IndexedKeys const& fuzzIndexedKeys();

#endif
