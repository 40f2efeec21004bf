// Screens of the SCREEN SECTION, and the temporary screens of ACCEPT and
// DISPLAY with screen attributes.
//
// Every screen description entry becomes a screen object of the program:
// a group of sub-screens or an elementary item. Generated code sets the
// clauses through the setters below, then calls display or accept with
// the screen's storage, laid out as the elements' data one after another.
// The terminal is started on the first screen statement and ended when
// the process exits; from then on console DISPLAY writes into the screen
// too.
//
// Only the setters live here; the runtime library defines the rest.
#ifndef COBOLSCREEN_H
#define COBOLSCREEN_H

#include "ownedtext.h"

class CobolScreenItem;

// One repetition of an input item as placed on the terminal: 0-based
// line and column, and the offset of its data in the screen's storage.
class CobolScreenItemInstance {
 public:
  CobolScreenItemInstance(short line, short column, int offset, CobolScreenItem* item)
      : line(line), column(column), offset(offset), item(item) {}
  short getY() const { return line; }
  short getX() const { return column; }
  int getOffset() const { return offset; }
  CobolScreenItem* getScreenItem() const { return item; }

 private:
  short line;
  short column;
  int offset;
  CobolScreenItem* item;
};

// The input fields of a screen in the order they are placed: the
// runtime's own list (screenlists.h).
struct CobolScreenInputList;

class CobolScreen {
 public:
  // The kind of a LINE or COLUMN clause; 0 when there is none.
  enum Position { noPosition = 0, absolutePosition = 1, plusPosition = 2, minusPosition = 3 };
  // How an input item is edited and stored.
  enum FieldType { ftX = 0, ftNE = 1, ftAE = 2, ftZ = 3, ftA = 4 };
  // Usage bits: shown from a FROM item, edited by the operator.
  enum Usage { ioOut = 1, ioIn = 2, ioInOut = 3 };

  CobolScreen() = default;

  void setLinePosition(Position kind, unsigned short value) {
    lineKind = kind;
    line = value;
  }
  void setColumnPosition(Position kind, unsigned short value) {
    columnKind = kind;
    column = value;
  }
  void setOccurs(unsigned int count) { occurs = count; }
  void setSize(unsigned int characters) { size = characters; }
  unsigned int getSize() const { return size; }
  // Characters shown of one repetition; 0 shows the size.
  void setAlteredSize(unsigned int characters) { alteredSize = characters; }
  unsigned int getAlteredSize() const { return alteredSize; }
  void setBlankScreen() { blankScreen = true; }
  // COBOL colour numbers 0 to 7.
  void setForegroundColor(unsigned short colour) { foreground = colour; }
  void setBackgroundColor(unsigned short colour) { background = colour; }

  // Line and column are 1-based from the terminal's corner; 0 keeps the
  // cursor's line or column as the start point, from which absolute
  // LINE and COLUMN clauses count. Returns 0.
  int display(unsigned short line, unsigned short column, void const* data);
  // Shows the screen and lets the operator edit its input fields. CURSOR
  // and CRT STATUS areas may be null with length 0. Returns 1 when a
  // function key or the end of the keyboard's input ended it, else 0.
  int accept(unsigned short line, unsigned short column, void* data, void* cursor, int cursorLength,
             void* crtStatus, int crtStatusLength);

  // The bytes the element occupies in the screen's storage, all
  // repetitions included.
  virtual unsigned int footprint() const { return size * occurs; }

  // Applies the LINE and COLUMN clauses to a running 0-based position.
  void adjustYX(int& line, int& column) const;

  // Writes the element at the running position and advances it; input
  // is true on the display that starts an ACCEPT (nothing is cleared).
  virtual void putData(int& line, int& column, void const* data, bool input) = 0;
  // Appends the element's input fields, advancing the running position
  // and the data offset as putData does.
  virtual void getInputItems(int& line, int& column, int& offset, CobolScreenInputList& items) = 0;

  // Starts the terminal on the first call.
  static void initializeScreen();
  static bool isActive() { return active; }

  // The 0-based start point of the current screen statement.
  static short startX;
  static short startY;

 protected:
  // Elements are members of the program or locals of a statement, never
  // deleted through this class.
  ~CobolScreen() = default;

  // Starts the statement: the start point from the line and column, or
  // the cursor, then the whole screen written from there and refreshed.
  void showFromStartPoint(unsigned short line, unsigned short column, void const* data,
                          bool input);

  Position lineKind = noPosition;
  Position columnKind = noPosition;
  unsigned short line = 0;
  unsigned short column = 0;
  unsigned int occurs = 1;
  unsigned int size = 0;
  unsigned int alteredSize = 0;
  bool blankScreen = false;
  unsigned short foreground = 7;
  unsigned short background = 0;

 private:
  static bool active;
};

class CobolScreenItem : public CobolScreen {
 public:
  CobolScreenItem() = default;

  void setPicProg(int usageBits, char const* pictureProgram, int type, int word) {
    usage = usageBits;
    program = OwnedText(pictureProgram != nullptr ? pictureProgram : "", -1);
    fieldType = type;
    attributeWord = word;
  }
  void setPrompt(char c) { prompt = c; }
  void setBell() { bell = true; }
  void setBlink() { blink = true; }
  void setHighlight() { highlight = true; }
  void setLowlight() { lowlight = true; }
  void setReverseVideo() { reverseVideo = true; }
  void setUnderline() { underline = true; }
  void setFull() { full = true; }
  void setAutoSkip() { autoSkip = true; }
  void setSecure() { secure = true; }
  void setRequired() { required = true; }
  void setEraseEol() { eraseEol = true; }
  void setEraseEos() { eraseEos = true; }
  void setBlankLine() { blankLine = true; }

  int getFieldType() const { return fieldType; }
  char getPrompt() const { return prompt; }
  bool isSecure() const { return secure; }
  bool isAutoSkip() const { return autoSkip; }
  char const* getPictureProgram() const { return program.c_str(); }

  // The terminal attribute of the item: its video flags and colour pair.
  int getAttribute() const;

  void putData(int& line, int& column, void const* data, bool input) override;
  void getInputItems(int& line, int& column, int& offset, CobolScreenInputList& items) override;
  // Edits one field at the given position on the item's data; returns
  // the key that ended the edit and leaves the cursor's last position in
  // line and column.
  virtual int getData(int& line, int& column, void* data);

 private:
  void storeField(char* data, char const* buffer) const;
  // Sets cblException when a FULL or REQUIRED rule is not met.
  void checkFullAndRequired(char const* data) const;
  void showField(int line, int column, char const* data) const;

  bool bell = false;
  bool blink = false;
  bool highlight = false;
  bool lowlight = false;
  bool reverseVideo = false;
  bool underline = false;
  bool full = false;
  bool autoSkip = false;
  bool secure = false;
  bool required = false;
  bool eraseEol = false;
  bool eraseEos = false;
  bool blankLine = false;
  int fieldType = ftX;
  char prompt = ' ';
  int attributeWord = 0;
  int usage = 0;
  OwnedText program;
};

class CobolScreenGroup : public CobolScreen {
 public:
  CobolScreenGroup();
  ~CobolScreenGroup();
  CobolScreenGroup(CobolScreenGroup const&) = delete;
  CobolScreenGroup& operator=(CobolScreenGroup const&) = delete;

  // The group does not own its sub-screens. Storage initialisation adds
  // them again when a program is cancelled and called anew: each one is
  // kept once.
  void addSubScreen(CobolScreen* screen);

  // What the sub-screens' data takes, as their input fields count it.
  unsigned int footprint() const override;

  void putData(int& line, int& column, void const* data, bool input) override;
  void getInputItems(int& line, int& column, int& offset, CobolScreenInputList& items) override;

 private:
  // The sub-screens in the order added: the runtime's own list
  // (screenlists.h).
  struct SubScreens;
  SubScreens* subScreens;
};

#endif
