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

void TextOutputBox::putC(char ch) {
  text.add(ch);
  count(ch);
}

void TextOutputBox::putChars(const char* s, int n) {
  if (n <= 0) return;
  text.add(s, n);
  countRun(s, n);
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

int cEscape(unsigned char byte, bool escapeSingleQuote, char out[5]) {
  static const char controlLetters[] = "abtnvfr";  // codes 7 to 13
  if (byte >= 7 && byte <= 13) return std::snprintf(out, 5, "\\%c", controlLetters[byte - 7]);
  if (byte == '"' || byte == '\\' || (byte == '\'' && escapeSingleQuote)) {
    return std::snprintf(out, 5, "\\%c", byte);
  }
  if (byte >= ' ' && byte <= '~') return std::snprintf(out, 5, "%c", byte);
  return std::snprintf(out, 5, "\\%03o", byte);
}

void COutputBox::putC(char ch) {
  EasyGenOutputBox::putC(ch);
  lastChar = ch;
}

void COutputBox::addName(const char* s) {
  for (; *s != 0; ++s) putC(isAn(*s) ? *s : '_');
}

void COutputBox::addString(const char* s, int n) {
  char escape[5];
  putC('"');
  for (int i = 0; i < n; ++i) {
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
  undent(0);
  add("\n}");
}
