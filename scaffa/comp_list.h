#ifndef COMP_LIST_H
#define COMP_LIST_H

// Small growable arrays kept in the pool: PointerList holds untyped
// pointers it does not own (the parser's stacks of environments and
// recoverers), TextList holds texts it owns. Both grow 8 elements at a
// time.
//
// The non-const operator[] extends the list up to the index it is given,
// so a caller can fill a list out of order; the const one only reads and
// panics on an index past the end.

class Text;

class PointerList {
 public:
  PointerList();
  ~PointerList();
  PointerList(const PointerList&) = delete;
  PointerList& operator=(const PointerList&) = delete;

  // Appends p and returns it.
  void* add(void* p);
  // Removes and returns the last element; null when the list is empty.
  // The array is freed once the list is empty again.
  void* pop();

  // Element i; null elements are appended first while i >= size().
  void*& operator[](int i);
  void* const& operator[](int i) const;

  int size() const { return count; }
  // Elements the array holds before it has to grow.
  int getCapacity() const { return capacity; }
  void clear();
  // The array becomes n elements long; elements past n are dropped.
  void resize(int n);

 private:
  int capacity;
  int count;
  void** items;  // null while capacity is 0
};

class TextList {
 public:
  TextList();
  ~TextList();
  TextList(const TextList&) = delete;
  TextList& operator=(const TextList&) = delete;

  // Appends a copy of t, or a text made of s.
  void add(const Text& t);
  void add(const char* s);

  // Element i; empty texts are appended first while i >= size().
  Text& operator[](int i);
  const Text& operator[](int i) const;

  int size() const { return count; }
  // Elements the array holds before it has to grow.
  int getCapacity() const { return capacity; }
  // Destroys every element and frees the array.
  void clear();
  // The array becomes n elements long; elements past n are destroyed.
  void resize(int n);

 private:
  void append(Text* t);

  int capacity;
  int count;
  Text** items;  // null while capacity is 0
};

#endif
