// Heap arrays of plain entries whose owner keeps the count, grown a
// little at a time. Entries come from new[] and go with delete[].
#ifndef HEAPARRAY_H
#define HEAPARRAY_H

// Reallocates array to size entries, keeping the first kept ones;
// entries past them are value-initialised (zero).
template <typename Entry>
void resizeArray(Entry*& array, int kept, int size) {
  Entry* resized = size > 0 ? new Entry[size]() : nullptr;
  for (int i = 0; i < kept && i < size; ++i) resized[i] = array[i];
  delete[] array;
  array = resized;
}

// Appends one entry to an array of count entries.
template <typename Entry>
void appendEntry(Entry*& array, int& count, Entry const& entry) {
  resizeArray(array, count, count + 1);
  array[count++] = entry;
}

#endif
