// How the records of a sort compare by their keys: the comparison of one
// key by value, and the byte form of all keys, which memcmp orders
// exactly as the keys order the records.
#ifndef SORTKEYFORM_H
#define SORTKEYFORM_H

#include <vector>

// One key of a SORT or MERGE: where it lies in the record, its key type
// (KeyType of cobolfile.h), the attribute word of a packed or zoned key
// item and whether it is DESCENDING.
struct SortKeyField {
  int offset;
  int length;
  int type;
  unsigned attributes;
  bool descending;
};

// -1, 0 or 1 as the key in record a is below, equal to or above the one
// in record b, by value and in ascending sense: bytes as unsigned for
// keyChar, the integers held by binary keys of 1, 2, 4 or 8 bytes (other
// lengths take no part), the decimal values of packed and zoned keys.
int compareSortKey(int type, int length, unsigned attributes, unsigned char const* a, unsigned char const* b);

// The byte form of a record's keys: each key in turn, major key first,
// as bytes that compare with memcmp the way compareSortKey compares the
// key, complemented for a DESCENDING key. Character keys keep their
// bytes; binary keys become big-endian with the sign bit inverted; packed
// and zoned keys of up to 18 digits become the 8-byte form of the integer
// their digits make, read as the decimal core reads them (so invalid
// data and negative zero order as their values do).
class SortKeyForm {
 public:
  // False when some key has no exact byte form (a packed or zoned key of
  // more than 18 digits, or one scaled beyond the decimal exponents), or
  // the form would be longer than maxSize: such records are compared key
  // by key instead.
  bool prepare(std::vector<SortKeyField> const& keys);
  static constexpr int maxSize = 256;

  // Bytes of the form; 0 when no key takes part.
  int size() const { return mSize; }
  // Writes the form of the keys of record into form (size() bytes).
  void write(unsigned char const* record, unsigned char* form) const;

 private:
  struct Part {
    SortKeyField key;
    int size;  // bytes of the form
  };
  std::vector<Part> mParts;
  int mSize = 0;
};

#endif
