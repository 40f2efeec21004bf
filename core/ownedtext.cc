#include "ownedtext.h"

#include <cstring>
#include <utility>

OwnedText::OwnedText(char const* text, int length) {
  if (length < 0) length = static_cast<int>(std::strlen(text));
  if (length == 0) return;
  mText = new char[length + 1];
  std::memcpy(mText, text, length);
  mText[length] = '\0';
  mLength = length;
}

OwnedText::OwnedText(OwnedText const& other) : OwnedText(other.mText, other.mLength) {}

OwnedText& OwnedText::operator=(OwnedText const& other) {
  if (this != &other) {
    OwnedText copy(other);
    std::swap(mText, copy.mText);
    std::swap(mLength, copy.mLength);
  }
  return *this;
}

OwnedText::~OwnedText() { delete[] mText; }
