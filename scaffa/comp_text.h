#ifndef COMP_TEXT_H
#define COMP_TEXT_H

// Text, the compiler's growable NUL-terminated string, CompactString,
// its interned and shared immutable counterpart, and the ASCII character
// helpers that the text, the lexer and the code model use.

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>

#include "comp_alloc.h"
#include "comp_args.h"

// ---------------------------------------------------------------------
// Character helpers (ASCII only: a byte of 128 or more is no letter and
// no digit).

// c in upper case when it is a letter, otherwise 0.
inline char as(char c) {
  if (c >= 'A' && c <= 'Z') return c;
  if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
  return 0;
}
// c in lower case when it is a letter, otherwise 0.
inline char ads(char c) {
  if (c >= 'a' && c <= 'z') return c;
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return 0;
}
inline bool isN(char c) { return c >= '0' && c <= '9'; }
// c in upper case when it is a letter, c when it is a digit, otherwise 0.
inline char ans(char c) { return isN(c) ? c : as(c); }
inline bool isA(char c) { return as(c) != 0; }
inline bool isAU(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isAn(char c) { return isA(c) || isN(c); }
inline bool isAnU(char c) { return isAU(c) || isN(c); }
// c occurs in set; the NUL character occurs in every set.
inline bool isOneOf(char c, const char* set) {
  for (;; ++set) {
    if (*set == c) return true;
    if (*set == 0) return false;
  }
}

// n bytes of src and a NUL after them, in xalloc memory (n + 1 bytes).
char* memdup(const void* src, int n);
// The same in pooled memory; free it with sfree(p, n + 1).
char* smemdup(const void* src, int n);

class CompactString;

// ---------------------------------------------------------------------
// Text: short texts (up to 11 characters) live in the object itself,
// longer ones in a pool block that the text owns. data[length] is
// always NUL. A null const char* argument counts as an empty string.
// A negative position or length is a misuse and panics.

class Text {
 public:
  Text();
  Text(const char* s);
  Text(const char* s, int n);
  Text(const Text& t);
  explicit Text(char c);
  explicit Text(unsigned char c);
  explicit Text(int i);
  explicit Text(unsigned int u);
  explicit Text(long l);
  explicit Text(unsigned long ul);
  explicit Text(long long ll);
  explicit Text(unsigned long long ull);
  explicit Text(double d);
  ~Text();

  Text& operator=(const Text& t);

  // Texts may live in the pool themselves.
  static void* operator new(std::size_t size) { return smalloc(static_cast<int>(size)); }
  static void* operator new(std::size_t, void* where) { return where; }
  static void operator delete(void* p, std::size_t size) { sfree(p, static_cast<int>(size)); }
  static void operator delete(void*, void*) {}

  // Appending; numbers in decimal.
  void add(const char* s);
  // Inline while the characters fit: the lexer and the printer append
  // short runs at nearly every step.
  void add(const char* s, int n) {
    if (n > 0 && length + n < capacity) {
      std::memcpy(data + length, s, static_cast<std::size_t>(n));
      length += n;
      data[length] = 0;
    } else {
      addGrowing(s, n);
    }
  }
  void add(const Text& t);
  void add(char c) {
    if (length < capacity) {
      data[length++] = c;
      data[length] = 0;
    } else {
      addGrowing(c);
    }
  }
  void add(unsigned char c);
  void add(short i) { add(static_cast<int>(i)); }
  void add(unsigned short u) { add(static_cast<unsigned int>(u)); }
  void add(int i) { add(static_cast<long long>(i)); }
  void add(long l) { add(static_cast<long long>(l)); }
  void add(long long ll);
  void add(unsigned int u) { add(static_cast<unsigned long long>(u)); }
  void add(unsigned long ul) { add(static_cast<unsigned long long>(ul)); }
  void add(unsigned long long ull);
  // "%f" without trailing zeros and without a trailing '.': 2.5, 3, 0.1.
  void add(double d);

  Text& operator<<(const Text& t) { add(t); return *this; }
  Text& operator<<(const char* s) { add(s); return *this; }
  Text& operator<<(char* s) { add(s); return *this; }
  Text& operator<<(char c) { add(c); return *this; }
  Text& operator<<(unsigned char c) { add(c); return *this; }
  Text& operator<<(int i) { add(i); return *this; }
  Text& operator<<(unsigned int u) { add(u); return *this; }
  // The string's characters; the null string appends nothing.
  Text& operator<<(const CompactString& s);

  void set(const char* s);
  void set(unsigned int u);
  // Empties the text and keeps its capacity.
  void clear();
  // Exchanges the contents of the two texts; a pool block changes hands
  // without being copied.
  void swap(Text& other);

  // Formatting with the formatter's conversion language (comp_args.cc).
  // The format is always a constant of the code; outside text travels
  // as an argument. The _f forms take a count and that many
  // FormalParameter addresses.
  void vfadd_f(const char* format, int n, va_list args);
  void fadd_f(const char* format, int n, ...);
  void fset_f(const char* format, int n, ...);
  void fadd(const char* format, const FormalParameter& p1);
  void fadd(const char* format, const FormalParameter& p1, const FormalParameter& p2);
  void fadd(const char* format, const FormalParameter& p1, const FormalParameter& p2,
            const FormalParameter& p3);
  void fset(const char* format, const FormalParameter& p1);
  void fset(const char* format, const FormalParameter& p1, const FormalParameter& p2);
  void fset(const char* format, const FormalParameter& p1, const FormalParameter& p2,
            const FormalParameter& p3);

  // Number parsing: blanks around the number and after the sign are
  // skipped; an empty text or a sign alone is 0. Each returns 0 and
  // stores the value, or returns -1 and stores nothing on a bad
  // character. Values wrap in 32-bit unsigned arithmetic.
  int toInt(int* out) const;
  int hexToInt(int* out) const;
  int octToInt(int* out) const;
  int binToInt(int* out) const;
  int toUnsigned(unsigned int* out) const;  // '+' only
  // strtod over the whole text: leading blanks pass, trailing ones fail.
  int toDouble(double* out) const;

  void upcast();
  void downcast();

  // Editing.
  void pad(int n, char c);  // appends c until the length is n
  void truncate(int n);
  void stripTrailing(char c);
  void insert(int pos, char c);
  void insert(int pos, const char* s);
  void insert(int pos, const Text& t);
  void remove(int pos);
  void remove(int pos, int n);
  char getElement(int pos) const;
  // Past the end, blanks fill the gap up to pos.
  void setElement(int pos, char c);

  // Comparing: memcmp of the common length, then the length difference.
  int stringCmp(const char* s) const;
  int stringCmp(const Text& t) const;
  bool operator==(const char* s) const { return stringCmp(s) == 0; }
  bool operator!=(const char* s) const { return stringCmp(s) != 0; }
  bool operator<(const char* s) const { return stringCmp(s) < 0; }
  bool operator<=(const char* s) const { return stringCmp(s) <= 0; }
  bool operator>(const char* s) const { return stringCmp(s) > 0; }
  bool operator>=(const char* s) const { return stringCmp(s) >= 0; }
  bool operator==(const Text& t) const { return stringCmp(t) == 0; }
  bool operator!=(const Text& t) const { return stringCmp(t) != 0; }
  bool operator<(const Text& t) const { return stringCmp(t) < 0; }
  bool operator<=(const Text& t) const { return stringCmp(t) <= 0; }
  bool operator>(const Text& t) const { return stringCmp(t) > 0; }
  bool operator>=(const Text& t) const { return stringCmp(t) >= 0; }
  // 1 when the text equals one of the n const char* arguments (a null
  // argument ends the list early), else 0.
  int isOneOfF(int n, ...) const;
  // 1 when the text equals an entry of the null-terminated list, else 0.
  int isOneOf(const char** list) const;
  // 1 when every character of the text occurs in set, else 0.
  int hasCharsOf(const char* set) const;

  int size() const { return length; }
  // Characters that fit before the text has to grow.
  int getCapacity() const { return capacity; }
  char* getData() const { return data; }
  operator char*() const { return data; }
  operator unsigned char*() const { return reinterpret_cast<unsigned char*>(data); }

 private:
  static const int inlineCapacity = 11;

  bool isInline() const { return data == inlineBuffer; }
  bool pointsIntoSelf(const char* s) const;
  // Grows the capacity to n | 7, so the block fills its pool chunk.
  void resize(int n);
  // add where the text may have to grow.
  void addGrowing(const char* s, int n);
  void addGrowing(char c);
  void initialize(const char* s, int n);
  void addUnsigned(unsigned long long magnitude, bool negative);
  int parseInteger(unsigned radix, bool minusAllowed, unsigned* out) const;
  int parseSigned(unsigned radix, int* out) const;

  int capacity;
  int length;
  char* data;
  char inlineBuffer[inlineCapacity + 1];
};

std::ostream& operator<<(std::ostream& out, const Text& t);

// The pool hands out 8-byte aligned chunks.
static_assert(alignof(Text) <= GRANULARITY, "Text must fit the pool's alignment");

// ---------------------------------------------------------------------
// CompactString: the immutable string that syntax nodes, tokens, source
// files and code-model leaves hold for names and literal texts.
//
// A CompactString is one pointer to an entry of a process-wide hash
// table. Equal texts share one entry, which counts its references and
// returns to the pool with the last one, so a copy costs one increment.
// The string is never a null pointer: the absence of a text is the
// shared null entry, which reads as a null const char*. The 128
// one-byte strings of codes 0 to 127 are built in advance, stay out of
// the table and are never freed.

// 32-bit hash of the n bytes at p. Up to 15 bytes, every byte counts;
// longer texts are sampled (the last byte, one every n / 8 bytes, the
// first two), so hashing a long name stays cheap.
std::uint32_t getHashValue(const void* p, int n);

class CompactString {
 public:
  // One interned text, a pool block.
  struct Entry {
    Entry* next;                  // in its bucket chain
    Entry* previous;              // null at the head of the chain
    std::int32_t length;          // bytes, without the NUL
    std::int32_t referenceCount;  // CompactStrings pointing here
    std::int16_t hashHigh;        // bits 12 to 27 of the hash value
    std::uint16_t bucket;         // the hash value's low 12 bits
    char* data;                   // the bytes and a NUL; null for the null entry
  };

  static const int bucketCount = 4096;
  static const int smallCount = 128;  // one-byte strings of codes 0 to 127

  CompactString() : entry(&null) {}
  CompactString(const char* s);  // a null s gives the null string
  CompactString(const Text& t);  // all of t's bytes, embedded NULs included
  CompactString(const CompactString& o);
  ~CompactString() { release(entry); }

  CompactString& operator=(const char* s) { set(s); return *this; }
  CompactString& operator=(const Text& t);
  CompactString& operator=(const CompactString& o);
  void set(const char* s);

  int size() const { return entry->length; }
  // The bytes, NUL-terminated; null for the null string.
  operator const char*() const { return entry->data; }
  // Panics "Accessing Text element out of bounds" outside 0 to size() - 1.
  char getElement(int pos) const;

  // memcmp of the common length, then the length difference; the null
  // string, like a null s, compares as empty.
  int stringCmp(const char* s) const;
  // Comparisons by contents; without them a comparison with a C string
  // would compare addresses through the conversion above.
  bool operator==(const char* s) const { return stringCmp(s) == 0; }
  bool operator!=(const char* s) const { return stringCmp(s) != 0; }
  // Equal texts share an entry, so equal strings have equal entries.
  bool operator==(const CompactString& o) const { return entry == o.entry; }
  bool operator!=(const CompactString& o) const { return entry != o.entry; }
  // Only the null string equals nullptr (the empty string does not).
  bool operator==(std::nullptr_t) const { return entry == &null; }
  bool operator!=(std::nullptr_t) const { return entry != &null; }
  // 1 when the string equals one of the n const char* arguments (a null
  // argument ends the list early), else 0.
  int isOneOfF(int n, ...) const;
  // 1 when the string equals an entry of the null-terminated list, else 0.
  int isOneOf(const char** list) const;

  // The use of the small strings and the bucket chains; see the .cc.
  static void printStatistics(std::ostream& out);

  // Table internals, open to diagnostics and tests.
  const Entry* getEntry() const { return entry; }
  static Entry null;            // the null entry; its count never changes
  static Entry** hashTable;     // bucketCount chain heads; null before the first interning
  static Entry* smallElements;  // smallCount entries, in no chain

 private:
  // Points the string at the entry of the n bytes at s, creating it
  // when the table has none; the previous entry is not released.
  void initialize(const char* s, int n);
  void decrementReferenceCount() { release(entry); }
  static void release(Entry* e);
  static void allocateHashTable();

  Entry* entry;
};

// The characters, or "<null>" for the null string.
std::ostream& operator<<(std::ostream& out, const CompactString& s);

#endif
