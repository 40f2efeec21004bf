// The one buffer in which screen fields are edited, shared by every
// field of the process. It grows to the largest field edited so far.
#ifndef EDITBUFFER_H
#define EDITBUFFER_H

#include <vector>

class EditBuffer {
 public:
  static EditBuffer& shared();

  // At least length bytes; their content is not kept.
  char* reserve(int length);
  // Zeroes every byte, so that no typed field (a password) stays in
  // memory once its edit is over.
  void wipe();

  char const* data() const { return bytes.data(); }
  int capacity() const { return static_cast<int>(bytes.size()); }

 private:
  std::vector<char> bytes;
};

#endif
