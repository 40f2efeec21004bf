// The ordering behind SortMergeFile when the keys have no byte form: a
// stable merge sort over arrays of record numbers, comparing records
// through the work file's lt.
#ifndef SORTMERGEFILE_H
#define SORTMERGEFILE_H

#include "cobolfile.h"

class SortMerger {
 public:
  explicit SortMerger(SortMergeFile* file) : mFile(file) {}

  // Orders count record numbers. A run that is already in order costs one
  // comparison per merge step and no copying.
  void sort(unsigned* order, unsigned count);
  // Top-down merge sort of count entries; scratch has as many.
  void sort1(unsigned* order, unsigned* scratch, unsigned count);
  // Merges two ordered runs into destination, the left run first among
  // equals.
  void merge1(unsigned* destination, unsigned const* left, unsigned leftCount, unsigned const* right,
              unsigned rightCount);

 private:
  SortMergeFile* mFile;
};

// Ends the program: message and a line end on standard error, exit
// status 1, as a file error ends it: what the program has displayed and
// the records its files hold are written first.
[[noreturn]] void sortFailure(char const* message);

#endif
