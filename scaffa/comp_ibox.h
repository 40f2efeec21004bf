#ifndef COMP_IBOX_H
#define COMP_IBOX_H

// Input boxes: character sources with a name, a line and column count
// and a position that can be saved and restored. The parser reads all
// its input through them.
//
// getChar returns the next character as 0 to 255 and consumes it, or -1
// at the end of the input; peekChar returns the same without consuming
// it. No box reports an error: a file that cannot be opened reads as
// empty, and its box answers true to operator!.

#include "comp_text.h"

// A saved position. What position means depends on the box: the index of
// the next character of a TextInputBox, the file offset of the next byte
// of a FileInputBox, the file offset of the current line's first byte of
// a BufferedFileInputBox. Line and column count from 1; the column is
// that of the next character.
struct inputState {
  int position;
  int line;
  int column;
};

class InputBox {
 public:
  InputBox();
  virtual ~InputBox();
  InputBox(const InputBox&) = delete;
  InputBox& operator=(const InputBox&) = delete;

  virtual inputState& getInputState();
  virtual void setInputState(const inputState& s);
  // Every box counts the same way; the lexer asks at every character.
  int getLineNumber() const { return state.line; }
  int getColumnNumber() const { return state.column; }
  virtual const char* getName() = 0;
  virtual int getChar() = 0;
  virtual int peekChar() = 0;
  // Consumes the blanks that come next, up to the next other character
  // or the end of the input; a box that holds its line overrides it to
  // skip the run at once.
  virtual void skipBlanks();

 protected:
  // Moves the line and column past character c.
  void countCharacter(int c);

  inputState state;
};

// Reads a copy of an in-memory text: replacement text and macro
// expansions. setInputState may place it at any position, line and
// column, so a text can be read as if it stood at some place of a file.
class TextInputBox : public InputBox {
 public:
  explicit TextInputBox(const Text& t);

  void setName(const char* name);
  const char* getName() override;
  int getChar() override;
  int peekChar() override;

 private:
  Text text;
  Text name;
};

// Unbuffered reading of a file, a byte per system call.
class FileInputBox : public InputBox {
 public:
  // Opens path when it names something that is not a directory,
  // otherwise the first such match in the include directories.
  explicit FileInputBox(const char* path);
  // Reads fd, which the box does not own or close; the box has no name.
  explicit FileInputBox(int fd);
  ~FileInputBox() override;

  // True when no file was opened.
  bool operator!() const { return fd < 0; }
  // The path that was opened; null when none was.
  const char* getName() override;
  int getChar() override;
  int peekChar() override;
  inputState& getInputState() override;
  void setInputState(const inputState& s) override;

  // Appends a copy of dir to the directories that FileInputBox(path)
  // searches, process-wide, in the order they were added.
  static void addIncludeDir(const char* dir);
  // The path FileInputBox(path) tries in the n-th include directory,
  // counted from 0; empty when there are no more directories.
  static Text inIncludeDir(const char* path, int n);

 protected:
  // One directory of the process-wide search list.
  struct IncludeDir {
    IncludeDir* next;
    char* name;  // strDup copy
  };
  static IncludeDir* includeDirs;

  char* name;  // xalloc memory, owned; null when no file was found
  unsigned char owns;  // the box closes fd
  int fd;  // -1 when nothing was opened
};

// Reads a file a line at a time through a 2048-byte buffer. The position
// of its state is the file offset of the current line's first byte, so a
// saved state restores by reloading that line.
//
// A derived box that reads lines its own way (the COBOL source reader)
// replaces readLine: it sets the state's position to getPos(), reads
// bytes with readChar() into currentLine and ends the line with '\n'.
class BufferedFileInputBox : public FileInputBox {
 public:
  static const int bufferSize = 2048;

  // Nothing is read before the first getChar or peekChar.
  explicit BufferedFileInputBox(const char* path);

  // Characters of the current line; when a '\n' is returned the next
  // line is loaded at once. A final line without '\n' ends the input
  // after its last character.
  int getChar() override;
  int peekChar() override;
  void skipBlanks() override;
  inputState& getInputState() override;
  // Within the current line only the line and column change; another
  // position reloads the line that starts there.
  void setInputState(const inputState& s) override;

  // The current line from the next character on, to and including its
  // '\n', for a reader that takes a run of characters at once: n gets
  // their number, 0 (with null) when no line is loaded or the column is
  // past it. skipInLine(k) then consumes k of them, the '\n' never.
  const char* lineAhead(int& n) const {
    const int index = state.column - 1;
    if (index < 0 || index >= currentLine.size()) {
      n = 0;
      return nullptr;
    }
    n = currentLine.size() - index;
    return currentLine.getData() + index;
  }
  void skipInLine(int k) { state.column += k; }
  // The byte k places after the current line (0: the first byte of the
  // next line in the file) when the buffer holds it; -1 when it does not.
  int peekPastLine(int k) const {
    const unsigned int index = bufferIndex + static_cast<unsigned int>(k);
    return index < filled ? buffer[index] : -1;
  }

  // Loads the next line into currentLine, '\n' included.
  virtual void readLine();
  // Called after each line is loaded: writes "%5d %s" with the line
  // number and the line to the listing descriptor, when there is one.
  virtual void listLine();

 protected:
  // The next byte of the file (0 to 255), or -1 at the end of the file
  // or on a read error.
  int readChar() {
    if (bufferIndex < filled) return buffer[bufferIndex++];
    return readCharFill();
  }
  // readChar's refill step: reads the block that follows the buffer.
  int readCharFill();
  // The file offset of the byte readChar returns next.
  unsigned int getPos() const { return bufferOffset + bufferIndex; }
  // The next readChar returns the byte at offset p.
  void setPos(unsigned int p);
  // readLine's work; a TAB becomes blanks up to the next multiple of 8
  // characters when expandTabs is set.
  void loadLine(bool expandTabs);

  Text currentLine;
  // Set by a derived box whose readLine makes the same line whenever it
  // reads one again and does nothing else on a second reading: the box
  // then keeps the two lines it left last and goes back to one, or on
  // to it, without reading it again. A scan that looks past a line end
  // and gives the position back crosses the same line end three times.
  bool holdsLines = false;
  unsigned int bufferOffset;  // file offset of buffer[0]
  unsigned int filled;        // bytes in the buffer
  unsigned int bufferIndex;   // next byte of the buffer
  unsigned char buffer[bufferSize];
  int listingFd;  // -1: no listing; the box itself never sets it

 private:
  // The current line's character at the column, or -1 past its end.
  int currentCharacter();
  // A line left, with its file offset (-1: none) and the offset after it.
  struct HeldLine {
    Text text;
    int position = -1;
    unsigned int end = 0;
  };
  // Makes the held line at the file offset current, holding the line
  // left in its place, when one is held (and the box holds lines).
  bool takeHeldLine(int position);
  // Before another line is loaded: holds the current one in place of the
  // older of the two held.
  void holdCurrentLine();

  HeldLine held[2];
  int olderHeld = 0;
};

// A buffered box whose lines have their TABs expanded to blanks up to
// the next multiple of 8 characters.
class FileUntabInputBox : public BufferedFileInputBox {
 public:
  explicit FileUntabInputBox(const char* path);
  void readLine() override;
};

#endif
