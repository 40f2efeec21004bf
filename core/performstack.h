// The return points of the PERFORM statements in progress.
//
// The PERFORM macros of generated code push the address of the label
// that ends the performed range with the address to return to; the code
// at the end of each range asks whence whether the innermost PERFORM
// ends there, and pops it when it does.
#ifndef PERFORMSTACK_H
#define PERFORMSTACK_H

struct PerformEntry {
  void* key;  // the end of the performed range
  void* returnPoint;
};

class PerformStack {
 public:
  int capacity;
  int top;  // entries in use
  PerformEntry* entries;

  PerformStack() : capacity(0), top(0), entries(nullptr) {}
  ~PerformStack();
  PerformStack(PerformStack const&) = delete;
  PerformStack& operator=(PerformStack const&) = delete;

  // Room for the given number of entries; entries beyond it are dropped.
  void resize(int newCapacity);

  // Grows by exactly one entry when full.
  void push(void* key, void* returnPoint) {
    if (top == capacity) resize(capacity + 1);
    entries[top++] = PerformEntry{key, returnPoint};
  }

  // The return point of the innermost PERFORM when it ends at key, else
  // null.
  void* whence(void* key) const {
    return top > 0 && entries[top - 1].key == key ? entries[top - 1].returnPoint : nullptr;
  }

  // Removes the innermost PERFORM and gives its return point; on an empty
  // stack nothing happens and the result is null.
  void* pop() { return top > 0 ? entries[--top].returnPoint : nullptr; }
};

#endif
