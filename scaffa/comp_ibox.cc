/*
 * Feeds characters to a reader from an in-memory text, a plain descriptor or a buffered file,
 * keeping line and column in step and letting an earlier position be restored. The buffered box
 * works in two stages: readChar draws bytes from a block buffer into currentLine, and getChar,
 * peekChar and skipBlanks serve characters out of that line with the column as index. Crossing a
 * '\n' or restoring another position swaps in one of two held lines or runs the virtual readLine.
 * Until the line being left has been held, state.position and the buffer offsets must still
 * describe it.
 */
#include "comp_ibox.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

// ---------------------------------------------------------------------
// InputBox

InputBox::InputBox() : state{0, 1, 1} {}

InputBox::~InputBox() = default;

inputState& InputBox::getInputState() { return state; }

void InputBox::setInputState(const inputState& s) { state = s; }

void InputBox::skipBlanks() {
  while (peekChar() == ' ') getChar();
}

void InputBox::countCharacter(int c) {
  if (c == '\n') {
    ++state.line;
    state.column = 1;
  } else {
    // A TAB or '\r' counts as one column, like any other character.
    ++state.column;
  }
}

// ---------------------------------------------------------------------
// TextInputBox

TextInputBox::TextInputBox(const Text& t) : text(t) {}

void TextInputBox::setName(const char* newName) { name.set(newName); }

const char* TextInputBox::getName() { return name.getData(); }

int TextInputBox::peekChar() {
  // A restored state may point anywhere; outside the text is its end.
  if (state.position < 0 || state.position >= text.size()) return -1;
  // Without the cast a byte of 255 could come out as -1 where char is signed, and read as the end
  // of the text.
  return static_cast<unsigned char>(text.getData()[state.position]);
}

int TextInputBox::getChar() {
  const int c = peekChar();
  if (c < 0) return -1;
  ++state.position;
  countCharacter(c);
  return c;
}

// ---------------------------------------------------------------------
// FileInputBox

FileInputBox::IncludeDir* FileInputBox::includeDirs = nullptr;

namespace {

// A read-only descriptor of path, or -1 when path does not exist, is a
// directory or cannot be opened.
int openUnlessDirectory(const char* path) {
  struct stat info;
  // Opening a directory read-only can succeed, so it is ruled out first; otherwise a directory of
  // the same name would end the search through the include directories.
  if (stat(path, &info) != 0 || S_ISDIR(info.st_mode)) return -1;
  return open(path, O_RDONLY);
}

}  // namespace

FileInputBox::FileInputBox(const char* path) : name(nullptr), owns(1), fd(-1) {
  if (path == nullptr) return;
  fd = openUnlessDirectory(path);
  if (fd >= 0) {
    name = strDup(path);
    return;
  }
  for (int n = 0;; ++n) {
    const Text candidate = inIncludeDir(path, n);
    // A real candidate holds at least a '/', so an empty one means the list has run out.
    if (candidate.size() == 0) return;
    fd = openUnlessDirectory(candidate);
    if (fd >= 0) {
      name = strDup(candidate);
      return;
    }
  }
}

// With the directories "inc" and "lib/" and the path "a.h", n = 0 gives "inc/a.h", n = 1 gives
// "lib/a.h" and n = 2 gives an empty text.
Text FileInputBox::inIncludeDir(const char* path, int n) {
  const IncludeDir* dir = includeDirs;
  for (; dir != nullptr && n > 0; --n) dir = dir->next;
  if (dir == nullptr) return Text();
  Text candidate(dir->name);
  if (candidate.size() == 0 || candidate.getElement(candidate.size() - 1) != '/') candidate.add('/');
  candidate.add(path);
  return candidate;
}

FileInputBox::FileInputBox(int descriptor) : name(nullptr), owns(0), fd(descriptor) {}

FileInputBox::~FileInputBox() {
  if (owns && fd >= 0) close(fd);
  xfree(name);
}

const char* FileInputBox::getName() { return name; }

int FileInputBox::getChar() {
  unsigned char c;
  if (fd < 0 || read(fd, &c, 1) != 1) return -1;
  countCharacter(c);
  return c;
}

int FileInputBox::peekChar() {
  unsigned char c;
  if (fd < 0 || read(fd, &c, 1) != 1) return -1;
  lseek(fd, -1, SEEK_CUR);
  return c;
}

inputState& FileInputBox::getInputState() {
  if (fd >= 0) {
    const off_t offset = lseek(fd, 0, SEEK_CUR);
    // getChar keeps only line and column current; the position is fetched from the descriptor
    // here, when a caller asks for it.
    if (offset >= 0) state.position = static_cast<int>(offset);
  }
  return state;
}

void FileInputBox::setInputState(const inputState& s) {
  state = s;
  if (fd >= 0) lseek(fd, s.position, SEEK_SET);
}

void FileInputBox::addIncludeDir(const char* dir) {
  auto* added = static_cast<IncludeDir*>(xalloc(sizeof(IncludeDir)));
  added->next = nullptr;
  added->name = strDup(dir);
  // Walking the links rather than the nodes lets an empty list and a filled one be extended by the
  // same assignment.
  IncludeDir** end = &includeDirs;
  while (*end != nullptr) end = &(*end)->next;
  *end = added;
}

// ---------------------------------------------------------------------
// BufferedFileInputBox

BufferedFileInputBox::BufferedFileInputBox(const char* path)
    : FileInputBox(path), bufferOffset(0), filled(0), bufferIndex(0), listingFd(-1) {}

int BufferedFileInputBox::readCharFill() {
  // Steps over the block just used up. After setPos has emptied the buffer, filled is 0 and the
  // read starts exactly at the offset asked for.
  bufferOffset += filled;
  filled = 0;
  bufferIndex = 0;
  if (fd < 0 || lseek(fd, bufferOffset, SEEK_SET) < 0) return -1;
  // A failed read ends the input just as the end of the file does.
  const ssize_t got = read(fd, buffer, bufferSize);
  if (got <= 0) return -1;
  filled = static_cast<unsigned int>(got);
  bufferIndex = 1;
  return buffer[0];
}

// With bufferOffset 2048 and filled 2048, p = 3000 only sets bufferIndex to 952; p = 4096 lies
// just past the block, so the buffer is emptied and the next readChar refills it from there.
void BufferedFileInputBox::setPos(unsigned int p) {
  if (p >= bufferOffset && p - bufferOffset < filled) {
    bufferIndex = p - bufferOffset;
    return;
  }
  bufferOffset = p;
  filled = 0;
  bufferIndex = 0;
}

void BufferedFileInputBox::loadLine(bool expandTabs) {
  currentLine.clear();
  if (fd < 0) return;
  // Taken before the first byte is read, while getPos() is still the start of the line.
  state.position = static_cast<int>(getPos());
  for (;;) {
    const int c = readChar();
    if (c < 0) break;
    if (c == '\t' && expandTabs) {
      // At least one blank is added: after 2 characters a TAB adds 6, after 8 it adds 8 more.
      do {
        currentLine.add(' ');
      } while (currentLine.size() % 8 != 0);
      continue;
    }
    currentLine.add(static_cast<char>(c));
    if (c == '\n') break;
  }
  // At the end of the file there is no line to list.
  if (currentLine.size() > 0) listLine();
}

void BufferedFileInputBox::readLine() { loadLine(false); }

void BufferedFileInputBox::listLine() {
  if (listingFd < 0) return;
  Text listed;
  listed.fset("%5d %s", getLineNumber(), currentLine);
  // A failed write loses the listing line and nothing else.
  const ssize_t written = write(listingFd, listed.getData(), listed.size());
  (void)written;
}

// The first line is loaded here on demand. Column 1 is index 0, and a restored column outside the
// line gives -1.
int BufferedFileInputBox::currentCharacter() {
  if (currentLine.size() == 0) readLine();
  // Past the end of a final line that has no '\n' there is nothing more.
  const int index = state.column - 1;
  if (index < 0 || index >= currentLine.size()) return -1;
  return static_cast<unsigned char>(currentLine.getData()[index]);
}

int BufferedFileInputBox::peekChar() { return currentCharacter(); }

void BufferedFileInputBox::skipBlanks() {
  // A blank is never the line feed, so the run ends in the current line.
  if (currentCharacter() != ' ') return;
  const char* const line = currentLine.getData();
  int index = state.column - 1;
  while (index < currentLine.size() && line[index] == ' ') ++index;
  state.column = index + 1;
}

int BufferedFileInputBox::getChar() {
  const int c = currentCharacter();
  if (c == '\n') {
    // Raised before the load, because listLine prints this number beside the new line.
    ++state.line;
    // loadLine stops right after the '\n', so getPos() is the offset at which the following line
    // starts.
    if (!takeHeldLine(static_cast<int>(getPos()))) {
      holdCurrentLine();
      readLine();
    }
    state.column = 1;
  } else if (c >= 0) {
    ++state.column;
  }
  return c;
}

inputState& BufferedFileInputBox::getInputState() { return state; }

void BufferedFileInputBox::setInputState(const inputState& s) {
  if (s.position == state.position) {
    state.line = s.line;
    state.column = s.column;
    return;
  }
  // Tried before state is overwritten, since the swap files the line being left under the old
  // state.position.
  if (takeHeldLine(s.position)) {
    state = s;
    return;
  }
  holdCurrentLine();
  state = s;
  setPos(static_cast<unsigned int>(s.position));
  readLine();
}

// The line being left goes into the slot the wanted one came from, and setPos resumes the file
// after the line taken. Line number and column are left to the caller.
bool BufferedFileInputBox::takeHeldLine(int position) {
  if (!holdsLines || currentLine.size() == 0) return false;
  for (int i = 0; i < 2; ++i) {
    HeldLine& line = held[i];
    if (line.position != position) continue;
    const unsigned int end = line.end;
    line.text.swap(currentLine);
    line.position = state.position;
    line.end = getPos();
    state.position = position;
    setPos(end);
    // Slot i now has the line just left, so the other slot is the older.
    olderHeld = 1 - i;
    return true;
  }
  return false;
}

// The swap leaves the evicted text in currentLine, so both callers go on to readLine, which
// replaces it.
void BufferedFileInputBox::holdCurrentLine() {
  if (!holdsLines || currentLine.size() == 0) return;
  HeldLine& line = held[olderHeld];
  line.text.swap(currentLine);
  line.position = state.position;
  line.end = getPos();
  olderHeld = 1 - olderHeld;
}

// ---------------------------------------------------------------------
// FileUntabInputBox

FileUntabInputBox::FileUntabInputBox(const char* path) : BufferedFileInputBox(path) {}

// Columns count the expanded blanks, and reloading a line expands it the same way, so a saved
// column finds the same character again.
void FileUntabInputBox::readLine() { loadLine(true); }
