#ifndef COMP_OBOX_H
#define COMP_OBOX_H

// Output boxes: character sinks that count the lines and columns they
// have written.
//
// The compiler writes its generated files and its cross-reference
// listing through a BufferedFileOutputBox, which hands the characters
// to the system in blocks of bufferSize bytes. A failed or short write
// ends the compiler with the panic "Unable to write file": there is no
// soft failure. A box whose file did not open (operator! true) must not
// be written to; its creator tests that and reports the path.

#include <cstdint>

#include "comp_args.h"

class Text;

// Where a box stands: the line and column of the next character.
struct outputState {
  int line;
  int column;
};

class OutputBox {
 public:
  OutputBox() = default;
  OutputBox(const OutputBox&) = delete;
  OutputBox& operator=(const OutputBox&) = delete;

  // Writes one character and counts it; every write goes through here,
  // unless a box writes runs of characters its own way (putChars).
  virtual void putC(char ch) = 0;
  // Writes the n characters of s as n putC calls would.
  virtual void putChars(const char* s, int n);
  virtual ~OutputBox() = default;
  virtual outputState getOutputState() const { return {lineNumber, columnNumber}; }
  virtual int getLineNumber() const { return lineNumber; }
  virtual int getColumnNumber() const { return columnNumber; }
  virtual const char* getName() const = 0;

  void add(char ch) { putC(ch); }
  void add(unsigned char ch) { putC(static_cast<char>(ch)); }
  void add(const char* s);  // a null s writes nothing
  void add(char* s) { add(static_cast<const char*>(s)); }
  OutputBox& operator<<(char ch) {
    add(ch);
    return *this;
  }
  // Formats the n FormalParameter addresses that follow with
  // Text::vfadd_f and writes the result.
  void fput_f(const char* format, int n, ...);

 protected:
  // The shared counting rule: a '\n' starts the next line at column 1,
  // any other character moves one column on.
  void count(char ch) {
    if (ch == '\n') {
      ++lineNumber;
      columnNumber = 1;
    } else {
      ++columnNumber;
    }
  }
  // count for each of the n characters of s.
  void countRun(const char* s, int n);

  int lineNumber = 1;
  int columnNumber = 1;
};

// Writes into a Text that the caller owns. The lines and columns are
// counted only when asked for: the generated code is printed here and
// nobody asks while it is.
class TextOutputBox : public OutputBox {
 public:
  explicit TextOutputBox(Text& text);
  void putC(char ch) override;
  // The generated code is built here a run at a time.
  void putChars(const char* s, int n) override;
  outputState getOutputState() const override;
  int getLineNumber() const override { return getOutputState().line; }
  int getColumnNumber() const override { return getOutputState().column; }
  const char* getName() const override { return ""; }

 private:
  Text& text;
  // The length of the text when its characters were last counted.
  mutable int counted;
};

// Writes each character with its own system call.
class FileOutputBox : public OutputBox {
 public:
  // Opens path write-only, created or truncated, with permission bits
  // 0666 (less the umask); the box owns the descriptor.
  explicit FileOutputBox(const char* path);
  // Writes to fd, which the box does not close.
  explicit FileOutputBox(int fd);
  ~FileOutputBox() override;

  // True when the file was not opened.
  bool operator!() const { return fd < 0; }
  // The path; "" for a box over a descriptor.
  const char* getName() const override { return name != nullptr ? name : ""; }
  // Nothing happens, and nothing is counted, when the file did not open.
  void putC(char ch) override;

 protected:
  // Writes the n bytes in one call; anything short of n panics.
  void writeBlock(const char* bytes, int n);

  char* name = nullptr;  // xalloc copy of the path; null for a descriptor
  int fd;
  std::uint8_t owns;  // the box closes fd
};

class BufferedFileOutputBox : public FileOutputBox {
 public:
  static const int bufferSize = 256;

  explicit BufferedFileOutputBox(const char* path) : FileOutputBox(path) {}
  explicit BufferedFileOutputBox(int fd) : FileOutputBox(fd) {}
  // Writes what is still buffered, in one call, then closes.
  ~BufferedFileOutputBox() override;

  // Buffers ch and writes the buffer once it is full. The descriptor is
  // not tested: a box whose file did not open panics at the first block.
  void writeChar(int ch);
  void putC(char ch) override;

 private:
  int fill = 0;
  char buffer[bufferSize];
};

// A buffered file box that indents each new line and expands TABs.
class EasyGenOutputBox : public BufferedFileOutputBox {
 public:
  explicit EasyGenOutputBox(const char* path) : BufferedFileOutputBox(path) {}
  explicit EasyGenOutputBox(int fd) : BufferedFileOutputBox(fd) {}

  // '\n' starts a line indented by the indentation (TABs for each full 8
  // columns, blanks for the rest); '\r' starts one without indentation;
  // TAB writes the indentation step in blanks.
  void putC(char ch) override;
  // Changes the indentation by n, or by the step when n is 0; it never
  // goes below 0.
  void indent(int n);
  void undent(int n);

 protected:
  int indentation = 0;
  int indentationStep = 2;
};

// Writes pieces of C text: names, literals and braced blocks.
class COutputBox : public EasyGenOutputBox {
 public:
  explicit COutputBox(const char* path) : EasyGenOutputBox(path) {}
  explicit COutputBox(int fd) : EasyGenOutputBox(fd) {}

  void putC(char ch) override;
  // Letters and digits unchanged, every other character as '_'.
  void addName(const char* s);
  // The n bytes as a C string literal, escaped as cEscape says.
  void addString(const char* s, int n);
  void addCharConstant(char ch);
  // Hexadecimal above 126, else a character constant.
  void addUnsignedCharConstant(unsigned char ch);
  void addHexConstant(int v);
  // One blank, then blanks up to the column.
  void tabTo(int column);
  // '{' at the end of the line after a blank, or on a line of its own
  // after ":;{}" or at indentation 0; then one step deeper.
  void begin();
  // One step back, then '}' on a line of its own.
  void end();

 private:
  char lastChar = 0;  // 0 until something is written
};

// Writes the C escape of one byte of a character or string literal into
// out (NUL-terminated, at most 4 characters) and returns its length:
// \a \b \t \n \v \f \r for the codes 7 to 13; a backslash before '"',
// '\\' and, when escapeSingleQuote, '\''; printable ASCII (blank to '~')
// unchanged; any other byte as a backslash and three octal digits.
int cEscape(unsigned char byte, bool escapeSingleQuote, char out[5]);

#endif
