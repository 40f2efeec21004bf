/*
 * Grows, shrinks and frees arrays with srealloc and sfree, which are told the block's size in
 * bytes, so capacity has to match the block held at each call. Appending and the non-const
 * subscript grow an array through resize; clearing a list hands the block back and leaves null, 0
 * and 0, from which it can grow again. A pointer list drops its elements untouched, while a text
 * list deletes them before their slots go.
 */
#include "comp_list.h"

#include "comp_alloc.h"
#include "comp_panic.h"
#include "comp_text.h"

namespace {

const int growthStep = 8;

// The element array of a list, n elements long, keeping the first ones.
template <class T>
T* resizedArray(T* items, int capacity, int n) {
  const int elementSize = static_cast<int>(sizeof(T));
  return static_cast<T*>(srealloc(items, capacity * elementSize, n * elementSize));
}

template <class T>
void freeArray(T*& items, int& capacity) {
  if (items != nullptr) sfree(items, capacity * static_cast<int>(sizeof(T)));
  items = nullptr;
  capacity = 0;
}

[[noreturn]] void invalidSubscript() { PANIC("Invalid subscript in operator []"); }

}  // namespace

// ---------------------------------------------------------------------
// PointerList

PointerList::PointerList() : capacity(0), count(0), items(nullptr) {}

PointerList::~PointerList() { clear(); }

void* PointerList::add(void* p) {
  // A full list at count 8 goes to capacity 16; an empty one gets its first 8 slots.
  if (count >= capacity) resize(count + growthStep);
  items[count++] = p;
  return p;
}

void* PointerList::pop() {
  if (count == 0) return nullptr;
  void* last = items[--count];
  if (count == 0) clear();
  return last;
}

// Index 5 on a list of 2 appends four nulls, making the size 6. The reference points into the
// array, so it must not be kept across a later growth.
void*& PointerList::operator[](int i) {
  if (i < 0) invalidSubscript();
  while (i >= count) add(nullptr);
  return items[i];
}

void* const& PointerList::operator[](int i) const {
  if (i < 0 || i >= count) invalidSubscript();
  return items[i];
}

void PointerList::clear() {
  freeArray(items, capacity);
  count = 0;
}

void PointerList::resize(int n) {
  if (items == nullptr && capacity != 0) PANIC("Invalid pointer list structure");
  if (n == 0) {
    clear();
    return;
  }
  items = resizedArray(items, capacity, n);
  capacity = n;
  if (count > n) count = n;
}

// ---------------------------------------------------------------------
// TextList

TextList::TextList() : capacity(0), count(0), items(nullptr) {}

TextList::~TextList() { clear(); }

void TextList::append(Text* t) {
  if (count >= capacity) resize(count + growthStep);
  items[count++] = t;
}

void TextList::add(const Text& t) { append(new Text(t)); }

void TextList::add(const char* s) { append(new Text(s)); }

Text& TextList::operator[](int i) {
  if (i < 0) invalidSubscript();
  while (i >= count) append(new Text);
  return *items[i];
}

const Text& TextList::operator[](int i) const {
  if (i < 0 || i >= count) invalidSubscript();
  return *items[i];
}

void TextList::clear() { resize(0); }

void TextList::resize(int n) {
  // A negative n reaches srealloc, which panics.
  if (n >= 0 && n < count) {
    // The deletes must come first: once the array has shrunk, the slots from n on can no longer be
    // reached.
    for (int i = n; i < count; ++i) delete items[i];
    count = n;
  }
  if (n == 0) {
    freeArray(items, capacity);
    return;
  }
  items = resizedArray(items, capacity, n);
  capacity = n;
}
