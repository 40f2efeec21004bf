// The VALUE clauses of working storage whose bytes the compiler knows:
// initialize_ws stores a run of them through one call over a constant
// table, rather than one copy each. Dozens of small inline copies in one
// function made g++ spend more on them than on the statements of the
// procedure; a table costs it next to nothing.
#ifndef VALUEBYTES_H
#define VALUEBYTES_H

// One item's initial contents: length bytes to copy to target.
struct ValueBytes {
  void* target;
  char const* bytes;
  int length;
};

// Copies every entry in order, so that a later entry over the same bytes
// (a subordinate item's VALUE after its group's) wins, as a run of
// separate stores would.
void storeValues(ValueBytes const* values, int count);

#endif
