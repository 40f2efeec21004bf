// A text that an object owns: its own copy of the bytes it was given,
// with a NUL after them, copied with the object.
//
// The names that objects of generated programs hold (a file's assigned
// name, the name its last OPEN used) are kept in this rather than in a
// std::string: the runtime header leaves <string> out, which spares every
// generated program the string code it would otherwise compile.
#ifndef OWNEDTEXT_H
#define OWNEDTEXT_H

class OwnedText {
 public:
  OwnedText() = default;
  // length bytes from text; a negative length reads up to the NUL.
  OwnedText(char const* text, int length);
  OwnedText(OwnedText const& other);
  OwnedText& operator=(OwnedText const& other);
  ~OwnedText();

  // The bytes with a NUL after them; "" for an empty text.
  char const* c_str() const { return mText != nullptr ? mText : ""; }
  int size() const { return mLength; }
  bool empty() const { return mLength == 0; }
  void clear() { *this = OwnedText(); }

 private:
  char* mText = nullptr;  // null while empty
  int mLength = 0;
};

#endif
