#include "fieldgetter.h"

#include <cctype>
#include <cstring>

#include "cobolscreen.h"
#include "picture.h"
#include "terminal.h"

std::vector<unsigned char> pictureCodes(char const* program, int length) {
  std::vector<unsigned char> codes(length > 0 ? static_cast<size_t>(length) : 0, picEnd);
  PicProg reader(program != nullptr ? program : "");
  for (size_t position = 0; position < codes.size();) {
    int code = reader.getCode(nullptr);
    if (code == picEnd) break;
    int width = code == picCredit || code == picDebit ? 2 : 1;
    for (; width > 0 && position < codes.size(); --width)
      codes[position++] = static_cast<unsigned char>(code);
  }
  return codes;
}

FieldGetter::FieldGetter(CobolScreenItem* item, char* buffer, int length, int line, int column,
                         int attribute, char const* pictureProgram)
    : item(item),
      buffer(buffer),
      length(length),
      line(line),
      column(column),
      attribute(attribute),
      codes(pictureCodes(pictureProgram, length)),
      terminal(screenTerminal()) {
  settleOffInsertion();
}

bool FieldGetter::isEditedAlphanumeric() const { return item->getFieldType() == CobolScreen::ftAE; }

bool FieldGetter::isInsertion(int position) const {
  return isEditedAlphanumeric() && Pic::isInsertionCode(codes[static_cast<size_t>(position)]);
}

void FieldGetter::show() const {
  terminal.moveCursor(line, column);
  for (int position = 0; position < length; ++position) {
    unsigned char c = static_cast<unsigned char>(buffer[position]);
    if (item->isSecure())
      terminal.addChar(' ', 0);
    else if (c == ' ')
      terminal.addChar(static_cast<unsigned char>(item->getPrompt()), attribute);
    else
      terminal.addChar(c, attribute);
  }
}

int FieldGetter::acceptField(int& cursorLine, int& cursorColumn) {
  show();
  for (;;) {
    terminal.refresh();
    terminal.setCursorShape(insertMode ? 2 : 1);
    cursorLine = line;
    cursorColumn = column + cursor;
    // A field beyond the terminal's edge cannot take the cursor; its keys
    // still count, or the operator could never leave it.
    terminal.moveCursor(cursorLine, cursorColumn);
    int key = terminal.readKey();
    if (key == terminalKey::endOfInput) return key;
    int movement = 0;
    if (handleKey(key, movement)) return key;
    int leavingKey = 0;
    if (!moveCursor(movement, leavingKey)) return leavingKey;
    show();
    firstKey = false;
  }
}

bool FieldGetter::handleKey(int key, int& movement) {
  namespace k = terminalKey;
  if (k::isFunctionKey(key)) return true;
  switch (key) {
    case k::tab:
    case k::newline:
    case k::carriageReturn:
    case k::down:
    case k::up:
    case k::backTab: return true;
    case k::left: movement = -1; return false;
    case k::right: movement = 1; return false;
    case k::home: cursor = 0; return false;
    case k::end: cursor = length > 0 ? length - 1 : 0; return false;
    case k::insertChar:
      // Shifting would move the insertion characters of an edited field.
      if (isEditedAlphanumeric())
        terminal.beep();
      else
        insertMode = !insertMode;
      return false;
    case k::backspace:
    case k::backspaceKey:
      if (isEditedAlphanumeric()) {
        terminal.beep();
      } else if (cursor > 0) {
        --cursor;
        deleteAt(cursor);
      }
      return false;
    case k::deleteChar:
      if (!isEditedAlphanumeric()) deleteAt(cursor);
      return false;
    default: break;
  }
  if (key >= 0 && key < 255 && std::isprint(key))
    typeCharacter(static_cast<char>(key), movement);
  else
    terminal.beep();
  return false;
}

void FieldGetter::typeCharacter(char c, int& movement) {
  int firstEditable = 0;
  while (firstEditable < length - 1 && isInsertion(firstEditable)) ++firstEditable;
  // The first key typed at the start replaces the old content.
  if (firstKey && cursor == firstEditable && length > 1) {
    for (int position = 0; position < length; ++position) {
      if (!isInsertion(position)) buffer[position] = ' ';
    }
    changed = true;
  }
  int fieldType = item->getFieldType();
  if (fieldType == CobolScreen::ftAE || fieldType == CobolScreen::ftA) {
    int code = codes[static_cast<size_t>(cursor)];
    unsigned char u = static_cast<unsigned char>(c);
    bool alphabetic = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || u == ' ';
    bool refused = (code == picDigit && !(u >= '0' && u <= '9')) || (code == picAlphabetic && !alphabetic);
    if (refused) {
      terminal.beep();
      return;
    }
  }
  if (insertMode && cursor < length - 1) {
    std::memmove(buffer + cursor + 1, buffer + cursor, static_cast<size_t>(length - cursor - 1));
  }
  buffer[cursor] = c;
  changed = true;
  movement = 1;
}

void FieldGetter::deleteAt(int position) {
  if (position < 0 || position >= length) return;
  std::memmove(buffer + position, buffer + position + 1,
               static_cast<size_t>(length - position - 1));
  buffer[length - 1] = ' ';
  changed = true;
}

bool FieldGetter::moveCursor(int movement, int& leavingKey) {
  cursor += movement;
  if (movement != 0) {
    while (cursor >= 0 && cursor < length && isInsertion(cursor)) cursor += movement;
  }
  if (cursor < 0) {
    cursor = 0;
    if (item->isAutoSkip()) {
      leavingKey = terminalKey::backTab;
      return false;
    }
  } else if (cursor >= length) {
    cursor = length > 0 ? length - 1 : 0;
    if (item->isAutoSkip()) {
      leavingKey = terminalKey::tab;
      return false;
    }
  }
  settleOffInsertion();
  return true;
}

void FieldGetter::settleOffInsertion() {
  if (length <= 0 || !isInsertion(cursor)) return;
  for (int position = cursor + 1; position < length; ++position) {
    if (!isInsertion(position)) {
      cursor = position;
      return;
    }
  }
  for (int position = cursor - 1; position >= 0; --position) {
    if (!isInsertion(position)) {
      cursor = position;
      return;
    }
  }
}
