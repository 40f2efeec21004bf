/*
 * Implements two kinds of string. Text is a mutable buffer that uses an inline array while short
 * and a pool block when it outgrows that; CompactString is a counted reference to an interned
 * text. In a Text, data[length] is a NUL that capacity leaves out, so a block has capacity + 1
 * bytes. A CompactString is looked up by hash among the recent entries, then in its bucket chain,
 * and gets a new entry when both miss; release frees an entry with its last reference. The tables
 * behind this are static and shared by all CompactStrings.
 */
#include "comp_text.h"

#include <cfloat>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <ostream>
#include <utility>

#include "comp_panic.h"

char* memdup(const void* src, int n) {
  auto* copy = static_cast<char*>(xalloc(n + 1));
  std::memcpy(copy, src, n);
  copy[n] = 0;
  return copy;
}

// The block has n + 1 bytes, and whoever frees it must hand sfree that same size, as
// CompactString::release does.
char* smemdup(const void* src, int n) {
  auto* copy = static_cast<char*>(smalloc(n + 1));
  std::memcpy(copy, src, n);
  copy[n] = 0;
  return copy;
}

namespace {

int lengthOf(const char* s) { return s == nullptr ? 0 : static_cast<int>(std::strlen(s)); }

void checkPosition(int pos) {
  if (pos < 0) PANIC("Negative position in Text");
}

void checkLength(int n) {
  if (n < 0) PANIC("Negative length in Text");
}

}  // namespace

// ---------------------------------------------------------------------
// Construction and storage

Text::Text() : capacity(inlineCapacity), length(0), data(inlineBuffer) { inlineBuffer[0] = 0; }

Text::Text(const char* s) { initialize(s, lengthOf(s)); }

Text::Text(const char* s, int n) {
  checkLength(n);
  // A null s makes an empty text whatever n says.
  initialize(s, s == nullptr ? 0 : n);
}

Text::Text(const Text& t) { initialize(t.data, t.length); }

Text::Text(char c) : Text() { add(c); }
Text::Text(unsigned char c) : Text() { add(c); }
Text::Text(int i) : Text() { add(i); }
Text::Text(unsigned int u) : Text() { add(u); }
Text::Text(long l) : Text() { add(l); }
Text::Text(unsigned long ul) : Text() { add(ul); }
Text::Text(long long ll) : Text() { add(ll); }
Text::Text(unsigned long long ull) : Text() { add(ull); }
Text::Text(double d) : Text() { add(d); }

Text::~Text() {
  if (!isInline()) sfree(data, capacity + 1);
}

// A copied text gets a block of exactly its length, or the inline buffer.
void Text::initialize(const char* s, int n) {
  // Overwrites data without freeing what it pointed to, so it is for constructors only.
  length = n;
  if (n <= inlineCapacity) {
    capacity = inlineCapacity;
    data = inlineBuffer;
  } else {
    capacity = n;
    data = static_cast<char*>(smalloc(n + 1));
  }
  if (n > 0) std::memcpy(data, s, n);
  data[n] = 0;
}

void Text::resize(int n) {
  // Setting the low three bits makes the block, NUL included, a multiple of 8 bytes: n = 20 gives
  // capacity 23 and 24 bytes. n must not be below length, because the old characters and their NUL
  // are kept.
  const int newCapacity = n | 7;
  if (isInline()) {
    auto* block = static_cast<char*>(smalloc(newCapacity + 1));
    std::memcpy(block, data, length + 1);
    data = block;
  } else {
    data = static_cast<char*>(srealloc(data, capacity + 1, newCapacity + 1));
  }
  capacity = newCapacity;
}

bool Text::pointsIntoSelf(const char* s) const {
  std::less_equal<const char*> notAfter;
  return notAfter(data, s) && notAfter(s, data + capacity);
}

Text& Text::operator=(const Text& t) {
  if (&t == this) return *this;
  if (t.length >= capacity) resize(t.length + 1);
  std::memcpy(data, t.data, t.length + 1);
  length = t.length;
  return *this;
}

std::ostream& operator<<(std::ostream& out, const Text& t) {
  return out.write(t.getData(), t.size());
}

// ---------------------------------------------------------------------
// Appending

void Text::add(const char* s) { add(s, lengthOf(s)); }

void Text::add(const Text& t) { add(t.data, t.length); }

void Text::addGrowing(const char* s, int n) {
  checkLength(n);
  if (n == 0) return;
  if (length + n >= capacity) {
    // Growing may move the block that s points into.
    if (pointsIntoSelf(s)) {
      // The copy lies outside this text, so the nested call takes the resize path and appends from
      // characters that stay put.
      const Text copy(s, n);
      add(copy.data, n);
      return;
    }
    resize(length + n + 1);
  }
  std::memcpy(data + length, s, n);
  length += n;
  data[length] = 0;
}

void Text::addGrowing(char c) {
  // Roughly doubling the capacity keeps repeated appends of one character cheap: a full text of 23
  // grows to 2 * 23 + 1 = 47.
  if (length >= capacity) resize(2 * length + 1);
  data[length++] = c;
  data[length] = 0;
}

void Text::add(unsigned char c) { add(static_cast<char>(c)); }

void Text::add(long long ll) {
  // The magnitude in unsigned arithmetic keeps the most negative value.
  const bool negative = ll < 0;
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(ll) : static_cast<unsigned long long>(ll);
  addUnsigned(magnitude, negative);
}

void Text::add(unsigned long long ull) { addUnsigned(ull, false); }

void Text::addUnsigned(unsigned long long magnitude, bool negative) {
  // The largest 64-bit value has 20 digits, so with a sign at most 21 bytes are used. Digits are
  // produced from last to first, and the do-while makes 0 print as one digit.
  char digits[24];
  char* start = digits + sizeof digits;
  do {
    *--start = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) *--start = '-';
  add(start, static_cast<int>(digits + sizeof digits - start));
}

void Text::add(double d) {
  char printed[DBL_MAX_10_EXP + 32];
  int n = std::snprintf(printed, sizeof printed, "%f", d);
  // Infinity and NaN are printed without a point and stay as they are. Otherwise trailing zeros
  // go, then a bare point: 2.500000 becomes 2.5 and 3.000000 becomes 3.
  if (std::memchr(printed, '.', n) != nullptr) {
    while (printed[n - 1] == '0') --n;
    if (printed[n - 1] == '.') --n;
  }
  add(printed, n);
}

void Text::set(const char* s) {
  clear();
  add(s);
}

void Text::set(unsigned int u) {
  clear();
  add(u);
}

void Text::clear() {
  length = 0;
  data[0] = 0;
}

void Text::swap(Text& other) {
  if (&other == this) return;
  // Both answers are taken before anything is exchanged. A text in its inline buffer must point
  // into its own object, so data cannot simply be swapped: each side takes the other's block, or
  // its own buffer with the bytes just copied in.
  const bool inlineHere = isInline();
  const bool inlineThere = other.isInline();
  char* const blockHere = data;
  char* const blockThere = other.data;
  char buffer[inlineCapacity + 1];
  std::memcpy(buffer, inlineBuffer, sizeof buffer);
  std::memcpy(inlineBuffer, other.inlineBuffer, sizeof buffer);
  std::memcpy(other.inlineBuffer, buffer, sizeof buffer);
  std::swap(capacity, other.capacity);
  std::swap(length, other.length);
  data = inlineThere ? inlineBuffer : blockThere;
  other.data = inlineHere ? other.inlineBuffer : blockHere;
}

// ---------------------------------------------------------------------
// Number parsing

int Text::parseInteger(unsigned radix, bool minusAllowed, unsigned* out) const {
  // Blanks are skipped at both ends and after the sign, so " - 12 " gives -12, and a blank text
  // gives 0. Digits accumulate in unsigned arithmetic, where a value too large wraps instead of
  // failing. out is written only on success.
  int end = length;
  while (end > 0 && data[end - 1] == ' ') --end;
  int i = 0;
  while (i < end && data[i] == ' ') ++i;
  bool negative = false;
  if (i < end && (data[i] == '+' || (minusAllowed && data[i] == '-'))) {
    negative = data[i] == '-';
    ++i;
    while (i < end && data[i] == ' ') ++i;
  }
  unsigned value = 0;
  for (; i < end; ++i) {
    const char c = data[i];
    unsigned digit;
    if (isN(c)) {
      digit = static_cast<unsigned>(c - '0');
    } else if (as(c) != 0) {
      // The letter F counts as 15, so 1F in radix 16 is 1 * 16 + 15 = 31; the test below turns
      // away digits too big for the radix, such as 8 in radix 8.
      digit = static_cast<unsigned>(as(c) - 'A' + 10);
    } else {
      return -1;
    }
    if (digit >= radix) return -1;
    value = value * radix + digit;
  }
  *out = negative ? 0U - value : value;
  return 0;
}

int Text::parseSigned(unsigned radix, int* out) const {
  unsigned value;
  if (parseInteger(radix, true, &value) != 0) return -1;
  *out = static_cast<int>(value);
  return 0;
}

int Text::toInt(int* out) const { return parseSigned(10, out); }
int Text::hexToInt(int* out) const { return parseSigned(16, out); }
int Text::octToInt(int* out) const { return parseSigned(8, out); }
int Text::binToInt(int* out) const { return parseSigned(2, out); }
int Text::toUnsigned(unsigned int* out) const { return parseInteger(10, false, out); }

int Text::toDouble(double* out) const {
  char* end;
  const double value = std::strtod(data, &end);
  // strtod must have used up the whole text: blanks before the number pass, but a blank after it
  // or a NUL inside makes the call fail.
  if (end != data + length) return -1;
  *out = value;
  return 0;
}

// ---------------------------------------------------------------------
// Case and editing

void Text::upcast() {
  for (int i = 0; i < length; ++i) {
    if (const char upper = as(data[i])) data[i] = upper;
  }
}

void Text::downcast() {
  for (int i = 0; i < length; ++i) {
    if (const char lower = ads(data[i])) data[i] = lower;
  }
}

// n is the length to reach, not the number of characters to add: pad(5, ' ') on abc appends two
// blanks.
void Text::pad(int n, char c) {
  if (n <= length) return;
  if (n >= capacity) resize(n + 1);
  std::memset(data + length, c, n - length);
  length = n;
  data[length] = 0;
}

void Text::truncate(int n) {
  checkLength(n);
  if (n < length) {
    length = n;
    data[length] = 0;
  }
}

void Text::stripTrailing(char c) {
  while (length > 0 && data[length - 1] == c) --length;
  data[length] = 0;
}

void Text::insert(int pos, char c) {
  checkPosition(pos);
  // At or past the end this is a write through setElement, which fills the gap with blanks: x at
  // position 5 of abc gives abc, two blanks and x.
  if (pos >= length) {
    setElement(pos, c);
    return;
  }
  if (length >= capacity) resize(length + 8);
  std::memmove(data + pos + 1, data + pos, length - pos + 1);
  data[pos] = c;
  ++length;
}

void Text::insert(int pos, const char* s) {
  checkPosition(pos);
  const int n = lengthOf(s);
  if (n == 0) return;
  if (n == 1) {
    insert(pos, s[0]);
    return;
  }
  // Moving the characters would overwrite s when it lies in this text.
  if (pointsIntoSelf(s)) {
    const Text copy(s, n);
    insert(pos, copy.data);
    return;
  }
  if (pos >= length) {
    setElement(pos, s[0]);
    add(s + 1);
    return;
  }
  if (length + n >= capacity) resize(length + n + 8);
  // The count includes the NUL, so the shifted text stays terminated.
  std::memmove(data + pos + n, data + pos, length - pos + 1);
  std::memcpy(data + pos, s, n);
  length += n;
}

void Text::insert(int pos, const Text& t) { insert(pos, t.data); }

void Text::remove(int pos) { remove(pos, 1); }

void Text::remove(int pos, int n) {
  checkLength(n);
  if (pos < 0 || pos >= length) return;
  // Comparing n with length - pos avoids the sum pos + n, which could overflow. Removing past the
  // end just cuts the text at pos.
  if (n > length - pos) n = length - pos;
  std::memmove(data + pos, data + pos + n, length - pos - n + 1);
  length -= n;
}

char Text::getElement(int pos) const {
  if (pos < 0 || pos >= length) PANIC("Accessing Text element out of bounds");
  return data[pos];
}

void Text::setElement(int pos, char c) {
  checkPosition(pos);
  if (pos >= length) pad(pos + 1, ' ');
  data[pos] = c;
}

// ---------------------------------------------------------------------
// Comparing

namespace {

int compareChars(const char* a, int aLength, const char* b, int bLength) {
  // The common part decides by unsigned bytes, then the shorter text comes first: AB against ABC
  // gives -1. A null string has length 0 and must not reach memcmp, so it compares equal to an
  // empty one.
  const int common = aLength < bLength ? aLength : bLength;
  if (common > 0) {
    if (const int byBytes = std::memcmp(a, b, common)) return byBytes;
  }
  return aLength - bLength;
}

}  // namespace

int Text::stringCmp(const char* s) const {
  return compareChars(data, length, s, lengthOf(s));
}

int Text::stringCmp(const Text& t) const { return compareChars(data, length, t.data, t.length); }

namespace {

// The list forms of isOneOf, shared by Text and CompactString.
template <class String>
int equalsOneOfArguments(const String& string, int n, va_list args) {
  for (int i = 0; i < n; ++i) {
    const char* s = va_arg(args, const char*);
    if (s == nullptr) break;
    if (string.stringCmp(s) == 0) return 1;
  }
  return 0;
}

template <class String>
int equalsOneOfList(const String& string, const char** list) {
  for (; *list != nullptr; ++list) {
    if (string.stringCmp(*list) == 0) return 1;
  }
  return 0;
}

}  // namespace

int Text::isOneOfF(int n, ...) const {
  va_list args;
  va_start(args, n);
  const int found = equalsOneOfArguments(*this, n, args);
  va_end(args);
  return found;
}

int Text::isOneOf(const char** list) const { return equalsOneOfList(*this, list); }

int Text::hasCharsOf(const char* set) const {
  for (int i = 0; i < length; ++i) {
    // The global isOneOf needs the qualifier, since the member of the same name hides it. An empty
    // text passes.
    if (!::isOneOf(data[i], set)) return 0;
  }
  return 1;
}

// ---------------------------------------------------------------------
// CompactString

Text& Text::operator<<(const CompactString& s) {
  add(static_cast<const char*>(s), s.size());
  return *this;
}

std::uint32_t getHashValue(const void* p, int n) {
  const auto* bytes = static_cast<const unsigned char*>(p);
  if (n <= 0) return 0;
  std::uint32_t h;
  if (n <= 8) {
    // Short texts hash every byte, last to first, seeded with the length: AB gives 2 * 33 + 66 =
    // 132, then 132 * 33 + 65 = 4421.
    h = static_cast<std::uint32_t>(n);
    for (int i = n - 1; i >= 0; --i) h = h * 33 + bytes[i];
    return h;
  }
  // Longer texts are sampled, so the cost stays bounded. For n = 20 the step is 2: byte 19, then
  // 18, 16 and so on down to 2, then 1 and 0. Texts that differ only in byte 17 get the same hash,
  // so a match must be confirmed by comparing bytes.
  const int step = n / 8;
  h = static_cast<std::uint32_t>(n) * 33 + bytes[n - 1];
  for (int i = n - 2; i > 1; i -= step) h = h * 33 + bytes[i];
  h = h * 33 + bytes[1];
  return h * 33 + bytes[0];
}

// Stands for the null string. It is recognised by its address, is not reference counted and is in
// no chain. Its data is null, unlike that of an interned empty text.
CompactString::Entry CompactString::null = {nullptr, nullptr, 0, 0, 0, 0, nullptr};
CompactString::Entry** CompactString::hashTable = nullptr;
CompactString::Entry* CompactString::smallElements = nullptr;

namespace {

// The bytes of the small entries, each with its NUL.
char smallTexts[CompactString::smallCount][2];

// The entries interned or found last, by bits of their hash value: a
// text that comes again (a keyword, a name, the punctuation of the
// generated code) is found here without walking its chain, which grows
// long with the many texts a large program holds at once. A slot is
// emptied when its entry goes.
const int recentCount = 1 << 14;
CompactString::Entry* recentEntries[recentCount];

int recentSlot(std::uint16_t bucket, std::int16_t hashHigh) {
  // Works from the fields an entry stores, so release finds the slot that initialize used. The
  // cast to 16 unsigned bits stops a negative hashHigh from spreading its sign upward; the shift
  // then folds the upper bits onto the 14 slot bits.
  const std::uint32_t bits = bucket | static_cast<std::uint32_t>(static_cast<std::uint16_t>(hashHigh)) << 12;
  return static_cast<int>((bits ^ (bits >> 14)) & (recentCount - 1));
}

}  // namespace

void CompactString::allocateHashTable() {
  hashTable = static_cast<Entry**>(xcalloc(bucketCount * static_cast<int>(sizeof(Entry*))));
  smallElements = static_cast<Entry*>(xcalloc(smallCount * static_cast<int>(sizeof(Entry))));
  for (int code = 0; code < smallCount; ++code) {
    smallTexts[code][0] = static_cast<char>(code);
    Entry& small = smallElements[code];
    small.length = 1;
    small.referenceCount = 1;  // the table's own reference keeps it alive
    small.data = smallTexts[code];
  }
}

void CompactString::initialize(const char* s, int n) {
  if (hashTable == nullptr) allocateHashTable();
  const auto* bytes = reinterpret_cast<const unsigned char*>(s);
  if (n == 1 && bytes[0] < smallCount) {
    entry = &smallElements[bytes[0]];
    ++entry->referenceCount;
    return;
  }
  const std::uint32_t h = getHashValue(s, n);
  const auto bucket = static_cast<std::uint16_t>(h & (bucketCount - 1));
  const auto hashHigh = static_cast<std::int16_t>(h >> 12);
  // A text has one entry at most, so the recent one is the chain's.
  Entry*& recent = recentEntries[recentSlot(bucket, hashHigh)];
  // Different texts can share a slot, so bucket, hashHigh and length are compared first and then
  // the bytes decide.
  Entry* const seen = recent;
  if (seen != nullptr && seen->bucket == bucket && seen->hashHigh == hashHigh &&
      seen->length == n && std::memcmp(seen->data, s, n) == 0) {
    entry = seen;
    ++entry->referenceCount;
    return;
  }
  Entry*& head = hashTable[bucket];
  for (Entry* e = head; e != nullptr; e = e->next) {
    if (e->hashHigh == hashHigh && e->length == n && std::memcmp(e->data, s, n) == 0) {
      entry = e;
      ++entry->referenceCount;
      recent = e;
      return;
    }
  }
  entry = static_cast<Entry*>(smalloc(static_cast<int>(sizeof(Entry))));
  *entry = Entry{head, nullptr, n, 1, hashHigh, bucket, smemdup(s, n)};
  if (head != nullptr) head->previous = entry;
  head = entry;
  recent = entry;
}

void CompactString::release(Entry* e) {
  // The table's own reference keeps the count of a small entry above 0, so its static bytes are
  // not passed to sfree.
  if (e == &null || --e->referenceCount > 0) return;
  Entry*& recent = recentEntries[recentSlot(e->bucket, e->hashHigh)];
  // A slot left pointing at the freed entry would be read by the next lookup that lands there.
  if (recent == e) recent = nullptr;
  if (e->next != nullptr) e->next->previous = e->previous;
  if (e->previous != nullptr) {
    e->previous->next = e->next;
  } else {
    hashTable[e->bucket] = e->next;
  }
  sfree(e->data, e->length + 1);
  sfree(e, static_cast<int>(sizeof(Entry)));
}

CompactString::CompactString(const char* s) : entry(&null) {
  if (s != nullptr) initialize(s, static_cast<int>(std::strlen(s)));
}

CompactString::CompactString(const Text& t) { initialize(t.getData(), t.size()); }

CompactString::CompactString(const CompactString& o) : entry(o.entry) {
  if (entry != &null) ++entry->referenceCount;
}

// The new text is interned before the old entry goes, so assigning a
// string its own characters cannot read freed bytes.
void CompactString::set(const char* s) {
  Entry* old = entry;
  entry = &null;
  if (s != nullptr) initialize(s, static_cast<int>(std::strlen(s)));
  release(old);
}

CompactString& CompactString::operator=(const Text& t) {
  // initialize replaces entry without releasing it, so the old one is kept aside.
  Entry* old = entry;
  initialize(t.getData(), t.size());
  release(old);
  return *this;
}

CompactString& CompactString::operator=(const CompactString& o) {
  // Equal interned texts share one entry, so this also skips assigning an equal string. Releasing
  // first cannot free the entry of o, which holds its own reference.
  if (o.entry != entry) {
    release(entry);
    entry = o.entry;
    if (entry != &null) ++entry->referenceCount;
  }
  return *this;
}

char CompactString::getElement(int pos) const {
  if (pos < 0 || pos >= entry->length) PANIC("Accessing Text element out of bounds");
  return entry->data[pos];
}

int CompactString::stringCmp(const char* s) const {
  return compareChars(entry->data, entry->length, s, lengthOf(s));
}

int CompactString::isOneOfF(int n, ...) const {
  va_list args;
  va_start(args, n);
  const int found = equalsOneOfArguments(*this, n, args);
  va_end(args);
  return found;
}

int CompactString::isOneOf(const char** list) const { return equalsOneOfList(*this, list); }

std::ostream& operator<<(std::ostream& out, const CompactString& s) {
  const char* data = s;
  if (data == nullptr) return out << "<null>";
  return out.write(data, s.size());
}

// Lists the small strings in use beyond the table's own reference, then
// the length of every non-empty bucket chain, the number of entries in
// the chains and the number of empty buckets.
void CompactString::printStatistics(std::ostream& out) {
  out << "ComapctString small Strings:\n";
  // Small entries are in no chain and so are missing from the total below. Before the first text
  // is interned there is no table, and each bucket counts as empty.
  for (int code = 0; smallElements != nullptr && code < smallCount; ++code) {
    const int count = smallElements[code].referenceCount;
    if (count <= 1) continue;
    if (code <= 31) {
      out << code;
    } else {
      out << static_cast<char>(code);
    }
    out << ": " << count << "\n";
  }
  out << "ComapctString buckets:\n";
  int total = 0;
  int empty = 0;
  for (int bucket = 0; bucket < bucketCount; ++bucket) {
    int chainLength = 0;
    for (Entry* e = hashTable != nullptr ? hashTable[bucket] : nullptr; e != nullptr; e = e->next) {
      ++chainLength;
    }
    if (chainLength == 0) {
      ++empty;
      continue;
    }
    out << "  " << bucket << ": " << chainLength << "\n";
    total += chainLength;
  }
  out << " total: " << total << "\n";
  out << " zero count: " << empty << "\n";
}
