// The statistical intrinsic functions over the values that generated code
// adds to a Statistics object, one per argument.
#include <cstdlib>

#include "functions.h"
#include "statistics.h"

namespace {

// qsort passes addresses of array elements, which are themselves SIDI pointers, hence the double
// dereference.
int compareValues(void const* a, void const* b) {
  SIDI const& left = **static_cast<SIDI* const*>(a);
  SIDI const& right = **static_cast<SIDI* const*>(b);
  return left < right ? -1 : (left > right ? 1 : 0);
}

}  // namespace

void Statistics::addValue(SIDI const& value) {
  if (count == capacity) {
    SIDI** grown = new SIDI*[capacity + 8];
    // Only the pointers move to the larger array; the SIDI objects stay where they are.
    for (int i = 0; i < count; ++i) grown[i] = values[i];
    delete[] values;
    values = grown;
    capacity += 8;
  }
  values[count++] = new SIDI(value);
  sorted = 0;
}

// Reorders the pointers in place, so the order in which values were added is lost. The flag spares
// repeated sorts until addValue clears it.
void Statistics::sort() {
  if (sorted) return;
  if (count >= 2) std::qsort(values, count, sizeof *values, compareValues);
  sorted = 1;
}

SIDI Statistics::SUM() {
  SIDI total;
  for (int i = 0; i < count; ++i) total = total + *values[i];
  return total;
}

SIDI Statistics::MEAN() { return SUM() / SIDI(count); }

SIDI Statistics::MEDIAN() {
  if (count == 0) return SIDI();
  sort();
  if (count % 2 == 1) return *values[count / 2];
  // With four values this averages indexes 1 and 2.
  return (*values[count / 2 - 1] + *values[count / 2]) / SIDI(2);
}

SIDI Statistics::VARIANCE() {
  if (count < 2) return SIDI();
  SIDI mean = MEAN();
  SIDI squares;
  for (int i = 0; i < count; ++i) {
    SIDI deviation = *values[i] - mean;
    squares = squares + deviation * deviation;
  }
  // Divides by the full count, not count - 1: for 1 and 3, squares is 2 and the result 1.
  return squares / SIDI(count);
}

SIDI Statistics::STANDARD_DEVIATION() { return SQRT(VARIANCE()); }

SIDI Statistics::MIN() {
  if (count == 0) return SIDI();
  sort();
  return *values[0];
}

SIDI Statistics::MAX() {
  if (count == 0) return SIDI();
  sort();
  return *values[count - 1];
}

SIDI Statistics::MIDRANGE() { return (MIN() + MAX()) / SIDI(2); }

SIDI Statistics::RANGE() { return MAX() - MIN(); }

// The first value is the rate per period; the rest are discounted in array order: 0.1, 110, 121
// give 110 / 1.1 + 121 / 1.21 = 200.
SIDI Statistics::PRESENT_VALUE() {
  if (count == 0) return SIDI();
  if (count == 1) return *values[0];
  SIDI growth = SIDI(1) + *values[0];
  SIDI discount = growth;
  SIDI sum;
  for (int i = 1; i < count; ++i) {
    sum = sum + *values[i] / discount;
    if (i + 1 < count) discount = discount * growth;
  }
  return sum;
}
