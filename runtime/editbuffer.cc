#include "editbuffer.h"

#include <algorithm>

EditBuffer& EditBuffer::shared() {
  static EditBuffer buffer;
  return buffer;
}

char* EditBuffer::reserve(int length) {
  if (length > capacity()) {
    wipe();
    bytes.resize(static_cast<size_t>(length));
  }
  return bytes.data();
}

void EditBuffer::wipe() { std::fill(bytes.begin(), bytes.end(), '\0'); }
