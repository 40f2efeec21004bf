/*
 * Sends characters to a text, a descriptor or a block buffer and keeps the line and column. The
 * general helpers break their input into putC calls, so a derived box that changes what putC
 * writes also changes strings and formatted output. The file boxes build on each other: C text
 * passes through the indenting putC, which fills the buffer with writeChar, which calls writeBlock
 * when the buffer is full. The last partial block goes out when the box is destroyed, so the file
 * is complete only after that.
 */
#include "comp_obox.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "comp_panic.h"
#include "comp_text.h"

// ---------------------------------------------------------------------
// OutputBox

void OutputBox::add(const char* s) {
  if (s == nullptr) return;
  for (; *s != 0; ++s) putC(*s);
}

void OutputBox::putChars(const char* s, int n) {
  for (int i = 0; i < n; ++i) putC(s[i]);
}

void OutputBox::fput_f(const char* format, int n, ...) {
  Text text;
  va_list args;
  va_start(args, n);
  text.vfadd_f(format, n, args);
  va_end(args);
  for (int i = 0; i < text.size(); ++i) putC(text.getData()[i]);
}

// In "ab\ncd" the break is at index 2, so lineStart is 3 and the column ends at 1 + 5 - 3 = 3, as
// count would give.
void OutputBox::countRun(const char* s, int n) {
  int lineStart = -1;  // after the last '\n' of the run
  for (int i = 0; i < n; ++i) {
    if (s[i] == '\n') {
      ++lineNumber;
      lineStart = i + 1;
    }
  }
  if (lineStart < 0) {
    columnNumber += n;
  } else {
    columnNumber = 1 + n - lineStart;
  }
}

TextOutputBox::TextOutputBox(Text& text) : text(text), counted(text.size()) {}

void TextOutputBox::putC(char ch) { text.add(ch); }

void TextOutputBox::putChars(const char* s, int n) {
  if (n > 0) text.add(s, n);
}

// What was written since the last count is counted now; the counters
// are the base's, kept as any box keeps them.
outputState TextOutputBox::getOutputState() const {
  auto* self = const_cast<TextOutputBox*>(this);
  if (text.size() > counted) self->countRun(text.getData() + counted, text.size() - counted);
  counted = text.size();
  return {lineNumber, columnNumber};
}

// ---------------------------------------------------------------------
// FileOutputBox

FileOutputBox::FileOutputBox(const char* path)
    : name(strDup(path)), fd(open(path, O_WRONLY | O_CREAT | O_TRUNC, 0666)), owns(1) {}

FileOutputBox::FileOutputBox(int fd) : fd(fd), owns(0) {}

FileOutputBox::~FileOutputBox() {
  if (owns && fd >= 0) close(fd);
  if (name != nullptr) xfree(name);
}

void FileOutputBox::writeBlock(const char* bytes, int n) {
  ssize_t written;
  do {
    // An interrupted call that returns -1 has written nothing, so the whole block can be sent
    // again.
    written = write(fd, bytes, static_cast<size_t>(n));
  } while (written < 0 && errno == EINTR);
  if (written != n) PANIC("Unable to write file");
}

void FileOutputBox::putC(char ch) {
  if (fd < 0) return;
  writeBlock(&ch, 1);
  count(ch);
}

// ---------------------------------------------------------------------
// BufferedFileOutputBox

BufferedFileOutputBox::~BufferedFileOutputBox() {
  // The base destructor closes the descriptor after this body, so the rest has to be written here.
  if (fill > 0) writeBlock(buffer, fill);
}

void BufferedFileOutputBox::writeChar(int ch) {
  buffer[fill++] = static_cast<char>(ch);
  if (fill == bufferSize) {
    writeBlock(buffer, bufferSize);
    fill = 0;
  }
}

void BufferedFileOutputBox::putC(char ch) {
  writeChar(ch);
  count(ch);
}

// ---------------------------------------------------------------------
// EasyGenOutputBox

void EasyGenOutputBox::putC(char ch) {
  switch (ch) {
    case '\r':
      writeChar('\n');
      ++lineNumber;
      columnNumber = 1;
      break;
    case '\n':
      writeChar('\n');
      ++lineNumber;
      // Indentation 10 gives one TAB and two blanks, and the next character stands in column 11.
      for (int i = 0; i < indentation / 8; ++i) writeChar('\t');
      for (int i = 0; i < indentation % 8; ++i) writeChar(' ');
      columnNumber = indentation + 1;
      break;
    case '\t':
      for (int i = 0; i < indentationStep; ++i) writeChar(' ');
      columnNumber += indentationStep;
      break;
    default:
      writeChar(ch);
      ++columnNumber;
  }
}

void EasyGenOutputBox::indent(int n) { indentation += n != 0 ? n : indentationStep; }

void EasyGenOutputBox::undent(int n) {
  indentation -= n != 0 ? n : indentationStep;
  if (indentation < 0) indentation = 0;
}

// ---------------------------------------------------------------------
// COutputBox

// Written by hand: the generator escapes every byte of every literal, and
// a formatted print per byte costs more than the rest of the escape.
int cEscape(unsigned char byte, bool escapeSingleQuote, char out[5]) {
  static const char controlLetters[] = "abtnvfr";  // codes 7 to 13
  int n = 0;
  if (byte >= 7 && byte <= 13) {
    out[n++] = '\\';
    out[n++] = controlLetters[byte - 7];
  } else if (byte == '"' || byte == '\\' || (byte == '\'' && escapeSingleQuote)) {
    out[n++] = '\\';
    out[n++] = static_cast<char>(byte);
  } else if (byte >= ' ' && byte <= '~') {
    out[n++] = static_cast<char>(byte);
  } else {
    // Three digits are written even for small codes, so a digit that follows in the literal is not
    // taken into the escape; byte 233 gives \351.
    out[n++] = '\\';
    out[n++] = static_cast<char>('0' + (byte >> 6));
    out[n++] = static_cast<char>('0' + ((byte >> 3) & 7));
    out[n++] = static_cast<char>('0' + (byte & 7));
  }
  out[n] = 0;
  return n;
}

void COutputBox::putC(char ch) {
  EasyGenOutputBox::putC(ch);
  // Keeps the character passed in, not the blanks that indentation may have added after it.
  lastChar = ch;
}

void COutputBox::addName(const char* s) {
  for (; *s != 0; ++s) putC(isAn(*s) ? *s : '_');
}

void COutputBox::addString(const char* s, int n) {
  char escape[5];
  putC('"');
  for (int i = 0; i < n; ++i) {
    // Line breaks and TABs arrive at putC as escapes, so no indentation gets into the literal.
    cEscape(static_cast<unsigned char>(s[i]), true, escape);
    add(escape);
  }
  putC('"');
}

void COutputBox::addCharConstant(char ch) {
  char escape[5];
  cEscape(static_cast<unsigned char>(ch), true, escape);
  putC('\'');
  add(escape);
  putC('\'');
}

void COutputBox::addUnsignedCharConstant(unsigned char ch) {
  // Where char is signed, '\377' would be -1; 0xff keeps the value 255.
  if (ch > 126) {
    addHexConstant(ch);
  } else {
    addCharConstant(static_cast<char>(ch));
  }
}

void COutputBox::addHexConstant(int v) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "0x%x", static_cast<unsigned int>(v));
  add(digits);
}

void COutputBox::tabTo(int column) {
  putC(' ');
  while (getColumnNumber() < column) putC(' ');
}

void COutputBox::begin() {
  const bool afterStatementEnd = lastChar != 0 && isOneOf(lastChar, ":;{}");
  putC(afterStatementEnd || indentation == 0 ? '\n' : ' ');
  putC('{');
  indent(0);
}

void COutputBox::end() {
  // The step back comes before the line break, which writes the indentation the brace stands at.
  undent(0);
  add("\n}");
}
