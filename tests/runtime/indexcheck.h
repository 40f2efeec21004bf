// An independent check of an indexed pair (<name>.data and <name>.index):
// every invariant of the two formats, read straight from the bytes.
#ifndef INDEXCHECK_H
#define INDEXCHECK_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct IndexCheck {
  // What is wrong, one line each; empty for a sound pair.
  std::vector<std::string> problems;
  // Per key in use: the record numbers of its chain, in chain order, and
  // the order stamps of its tags.
  std::vector<std::vector<unsigned>> chains;
  std::vector<std::vector<uint64_t>> stamps;
  // The last order stamp given.
  uint64_t stampCounter = 0;
  // The live records by number, each as long as it was written.
  std::map<unsigned, std::string> records;
  // A writer has the pair open, or stopped before its CLOSE.
  bool updateMarkSet = false;

  bool sound() const { return problems.empty(); }
  // The problems on one line each, for a test failure.
  std::string report() const;
};

IndexCheck checkIndexedPair(std::string const& name, int recordSize);

#endif
