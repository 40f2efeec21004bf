// The keyboard editor of one screen field.
//
// It edits the field's characters in a buffer that the caller stores
// into the item afterwards: cursor keys move inside the field, printable
// keys are typed in insert or overwrite mode, and the keys that leave the
// field are returned. The first typed key at the field's start replaces
// the old content. In alphanumeric-edited fields the insertion positions
// of the picture (the "/" of XX/XX) are skipped and keep their
// characters; picture positions 9 take only digits, and A letters and
// the space, which COBOL counts as alphabetic.
#ifndef FIELDGETTER_H
#define FIELDGETTER_H

#include <vector>

class CobolScreenItem;
class Terminal;

// The picture code of each of the first length character positions (CR
// and DB take two); 0 past the end of the program.
std::vector<unsigned char> pictureCodes(char const* program, int length);

class FieldGetter {
 public:
  FieldGetter(CobolScreenItem* item, char* buffer, int length, int line, int column, int attribute,
              char const* pictureProgram);

  // Edits until a key leaves the field and returns that key; line and
  // column hold the cursor's last position. An AUTO SKIP field is left
  // with Tab past its end and with back-tab before its start.
  int acceptField(int& line, int& column);
  // Whether a key has changed the field's characters: typed, deleted or
  // cleared them. A field only passed over keeps its item as it was.
  bool typedInto() const { return changed; }

 private:
  // What a key does; true when the editor returns it.
  bool handleKey(int key, int& movement);
  void typeCharacter(char c, int& movement);
  void deleteAt(int position);
  // The cursor after a movement; false when an AUTO SKIP edge was crossed,
  // with the key to return.
  bool moveCursor(int movement, int& leavingKey);
  // On an insertion position without a direction: the next editable
  // position to the right, else the nearest to the left.
  void settleOffInsertion();
  bool isInsertion(int position) const;
  bool isEditedAlphanumeric() const;
  void show() const;

  CobolScreenItem* item;
  char* buffer;
  int length;
  int line;
  int column;
  int attribute;
  int cursor = 0;
  bool insertMode = false;
  bool firstKey = true;
  bool changed = false;
  std::vector<unsigned char> codes;  // the picture code of each position
  Terminal& terminal;
};

#endif
