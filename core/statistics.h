// The accumulator of the statistical intrinsic functions (MEAN, MEDIAN,
// VARIANCE, ...): one fresh object per function call collects the
// argument values, then gives the result.
//
// The core holds the value list and its lifetime; the runtime library
// defines the functions that fill and read it.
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

  // Defined by the runtime library: the compiler never calls them.
  // Appends a copy of one argument, in argument order.
  void addValue(SIDI const& value);
  // Ascending order, done at most once however many results are asked.
  void sort();

  // One result per statistical function; each gives 0 without values.
  SIDI SUM();
  SIDI MEAN();  // no values: division by zero (bit 0x4)
  SIDI MEDIAN();
  SIDI VARIANCE();  // of the population: divided by the count
  SIDI STANDARD_DEVIATION();
  SIDI MIN();
  SIDI MAX();
  SIDI MIDRANGE();
  SIDI RANGE();
  // The first value is the rate r; the k-th further value is discounted
  // by (1 + r) to the k-th power, in argument order.
  SIDI PRESENT_VALUE();
};

#endif
