// The accumulator of the statistical intrinsic functions (MEAN, MEDIAN,
// VARIANCE, ...): one fresh object per function call collects the
// argument values, then gives the result.
//
// Here are the value list and its lifetime; the runtime library adds the
// functions that fill and read it.
#ifndef STATISTICS_H
#define STATISTICS_H

#include "sidi.h"

class Statistics {
 public:
  SIDI** values;  // new[] array of pointers to values made with new
  int count;
  int capacity;
  int sorted;  // 1 when the values are in ascending order

  Statistics() : values(nullptr), count(0), capacity(0), sorted(1) {}
  ~Statistics();
  Statistics(Statistics const&) = delete;
  Statistics& operator=(Statistics const&) = delete;
};

#endif
