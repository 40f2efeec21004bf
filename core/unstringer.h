// UNSTRING ... DELIMITED BY: finds the fields of a sending area one after
// the other.
//
// Generated code keeps a 0-based scan position, builds one UnStringer
// with the addresses of that position and of a field size, adds the
// delimiters in the order written, and for each receiving item calls
// next, moves the field that starts at the position, takes the position
// back from getOffset, and asks getDelimiter and getCount for DELIMITER
// IN and COUNT IN.
#ifndef UNSTRINGER_H
#define UNSTRINGER_H

class UnStringer {
 public:
  struct Delimiter {
    char const* text;  // the statement's operand, not copied
    int length;
    int all;  // ALL: a run of adjacent occurrences ends one field only
  };

  char const* source;
  int length;
  int offset;          // where the scan goes on, 0-based
  int count;           // length of the last field found
  int delimiterIndex;  // the delimiter that ended it; delimiterCount at the end of the source
  int* pointer;        // receives the start of each field
  int* size;           // receives the length of each field
  Delimiter* delimiters;
  int delimiterCount;

  // The scan starts at the offset that *pointer holds now.
  UnStringer(void const* source, int length, int* pointer, int* size);
  ~UnStringer();
  UnStringer(UnStringer const&) = delete;
  UnStringer& operator=(UnStringer const&) = delete;

  // A delimiter of length 0 matches nothing.
  void addDelimiter(void const* text, int length, int all = 0);

  // Finds the next field. False, with the size 0, when the offset lies
  // outside the source (a POINTER out of range, or nothing left).
  bool next();

  // The text of the delimiter that ended the last field, moved into the
  // target as MOVE does (from the left, or to the right end of a
  // JUSTIFIED RIGHT target), and 1; all blanks and 0 when the field ran
  // to the end of the source.
  int getDelimiter(void* target, int targetLength, bool justified = false) const;

  int getOffset() const { return offset; }
  int getCount() const { return count; }

 private:
  bool delimiterAt(Delimiter const& delimiter, int at) const;
};

#endif
