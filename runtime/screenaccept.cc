// Screen ACCEPT: the field-by-field edit of a screen's input fields, the
// storing of each field into its item, FULL and REQUIRED, and the
// CURSOR and CRT STATUS areas.
#include <algorithm>
#include <cstring>

#include "cblexception.h"
#include "cobolscreen.h"
#include "console.h"
#include "editbuffer.h"
#include "fieldgetter.h"
#include "movefamily.h"
#include "picture.h"
#include "screenlists.h"
#include "sidi.h"
#include "terminal.h"
#include "typednumber.h"

namespace {

// Right-aligned decimal digits with leading zeros; digits that do not fit
// are dropped.
void writeDigits(char* area, int count, long long value) {
  if (value < 0) value = 0;
  for (int position = count - 1; position >= 0; --position) {
    area[position] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
}

// Each character counts as its code minus that of "0"; the value is held
// within a range that no terminal position reaches, so no text overflows.
long long readDigits(char const* area, int count) {
  long long const limit = 1000000000LL;
  long long value = 0;
  for (int position = 0; position < count; ++position) {
    value = value * 10 + (area[position] - '0');
    value = std::max(-limit, std::min(limit, value));
  }
  return value;
}

// The field that covers the CURSOR area's 1-based line and column, or the
// first field.
size_t fieldAtCursor(CobolScreenInputList const& fields, char const* cursor, int cursorLength) {
  int half = cursorLength / 2;
  long long line = readDigits(cursor, half);
  long long column = readDigits(cursor + half, cursorLength - half);
  if (line < 1 || column < 1) return 0;
  for (size_t index = 0; index < fields.size(); ++index) {
    CobolScreenItemInstance const& field = fields[index];
    long long first = field.getX();
    long long end = first + field.getScreenItem()->getSize();
    if (field.getY() == line - 1 && column - 1 >= first && column - 1 < end) return index;
  }
  return 0;
}

void copyPadded(char* target, int targetLength, char const* source, int sourceLength) {
  int copied = std::min(targetLength, sourceLength);
  std::memcpy(target, source, static_cast<size_t>(copied));
  std::memset(target + copied, ' ', static_cast<size_t>(targetLength - copied));
}

// The picture's fixed insertion characters in their positions of an
// edited field: the operator types around them, whatever the item held
// there before (VALUE ZERO or SPACES leaves zeros or spaces).
void placeInsertions(char* field, int length, char const* program) {
  PicProg reader(program);
  char argument = ' ';
  int at = 0;
  for (int code; at < length && (code = reader.getCode(&argument)) != picEnd;) {
    if (code == picInsertion || code == picDecimalPoint) field[at] = argument;
    at += code == picCredit || code == picDebit ? 2 : 1;
  }
}

}  // namespace

int CobolScreen::accept(unsigned short line, unsigned short column, void* data, void* cursor,
                        int cursorLength, void* crtStatus, int crtStatusLength) {
  namespace k = terminalKey;
  int result = 0;
  // Refreshed here too, so a screen without input fields shows.
  showFromStartPoint(line, column, data, true);
  beforeInputWait();

  int runningLine = startY;
  int runningColumn = startX;
  int offset = 0;
  CobolScreenInputList fields;
  getInputItems(runningLine, runningColumn, offset, fields);

  char* status = static_cast<char*>(crtStatus);
  if (status == nullptr) crtStatusLength = 0;
  std::fill(status, status + std::max(crtStatusLength, 0), '0');
  char* cursorArea = static_cast<char*>(cursor);
  if (cursorArea == nullptr) cursorLength = 0;

  size_t current = cursorLength > 0 ? fieldAtCursor(fields, cursorArea, cursorLength) : 0;
  int lastLine = startY;
  int lastColumn = startX;
  char* bytes = static_cast<char*>(data);
  while (current < fields.size()) {
    CobolScreenItemInstance const& field = fields[current];
    lastLine = field.getY();
    lastColumn = field.getX();
    int key = field.getScreenItem()->getData(lastLine, lastColumn, bytes + field.getOffset());
    if (key == k::newline || key == k::carriageReturn) break;
    if (k::isFunctionKey(key)) {
      if (crtStatusLength > 0) {
        status[0] = '1';
        writeDigits(status + 1, crtStatusLength - 1, key - k::f0);
      }
      result = 1;
      break;
    }
    // The keyboard is gone: no later key can end this ACCEPT.
    if (key == k::endOfInput) {
      if (crtStatusLength > 0) status[0] = '9';
      result = 1;
      break;
    }
    if (key == k::up || key == k::backTab) {
      if (current > 0) --current;
      continue;
    }
    ++current;
  }

  if (cursorLength > 0) {
    int half = cursorLength / 2;
    writeDigits(cursorArea, half, lastLine + 1);
    writeDigits(cursorArea + half, cursorLength - half, lastColumn + 1);
  }
  return result;
}

// ---------------------------------------------------------------------
// One field

int CobolScreenItem::getData(int& fieldLine, int& fieldColumn, void* data) {
  namespace k = terminalKey;
  if (!(usage & ioIn) || size == 0) return k::tab;
  int const attribute = getAttribute();
  if (alteredSize == 0) alteredSize = size;
  int const shown = static_cast<int>(alteredSize);
  int const startLine = fieldLine;
  int const startColumn = fieldColumn;
  char* bytes = static_cast<char*>(data);

  EditBuffer& editBuffer = EditBuffer::shared();
  char* buffer = editBuffer.reserve(shown);
  copyPadded(buffer, shown, bytes, static_cast<int>(size));
  if (fieldType == ftAE) placeInsertions(buffer, std::min(shown, static_cast<int>(size)), program.c_str());

  Terminal& terminal = screenTerminal();
  terminal.beginFieldInput();
  FieldGetter getter(this, buffer, shown, startLine, startColumn, attribute, program.c_str());
  int key;
  for (;;) {
    key = getter.acceptField(fieldLine, fieldColumn);
    cblException = 0;
    // A field only passed over gives back exactly the value it showed.
    if (getter.typedInto()) storeField(bytes, buffer);
    // A function key leaves at once, whatever the rules say.
    if (k::isFunctionKey(key) || key == k::endOfInput) break;
    checkFullAndRequired(bytes);
    if (cblException == 0) break;
    terminal.beep();
  }
  terminal.endFieldInput();
  showField(startLine, startColumn, bytes);
  editBuffer.wipe();
  return key;
}

void CobolScreenItem::storeField(char* data, char const* buffer) const {
  int const shown = static_cast<int>(alteredSize);
  int const length = static_cast<int>(size);
  switch (fieldType) {
    // A value too large for the item leaves it as it was: the operator
    // stays in the field and is told with the bell.
    case ftNE:
      typedEditedNumber(buffer, shown, program.c_str(), attributeWord, length)
          .move(reinterpret_cast<CobNEchar*>(data), program.c_str(), attributeWord, 1);
      return;
    case ftZ:
      typedDisplayNumber(buffer, shown, attributeWord).move(reinterpret_cast<CobZchar*>(data), attributeWord, 1);
      return;
    case ftX:
    case ftA:
      if (attributeWord & cobJustified) {
        // The blanks after the text typed are the rest of the field as
        // shown, wider or narrower than the item: the text itself goes
        // to the item's right end.
        int typed = shown;
        while (typed > 0 && buffer[typed - 1] == ' ') --typed;
        moveJustified(data, length, buffer, typed);
        return;
      }
      break;
    default: break;
  }
  copyPadded(data, length, buffer, shown);
}

void CobolScreenItem::checkFullAndRequired(char const* data) const {
  if (!full && !required) return;
  bool violated = false;
  if (fieldType == ftNE) {
    SIDI value(reinterpret_cast<CobNEchar const*>(data), program.c_str(), attributeWord);
    if (required && value.getSign() == 0) violated = true;
    if (full && value.getSign() != 0) {
      // A suppressed leading digit means fewer digits than the field holds.
      std::vector<unsigned char> codes = pictureCodes(program.c_str(), static_cast<int>(size));
      for (unsigned int position = 0; position < size; ++position) {
        if (codes[position] == picZero && data[position] == ' ') violated = true;
      }
    }
  } else if (fieldType == ftZ) {
    if (required && SIDI(reinterpret_cast<CobZchar const*>(data), attributeWord).getSign() == 0)
      violated = true;
  } else {
    bool blank = std::all_of(data, data + size, [](char c) { return c == ' '; });
    if (required && blank) violated = true;
    if (full && !blank && (data[0] == ' ' || data[size - 1] == ' ')) violated = true;
  }
  if (violated) cblException = 1;
}

void CobolScreenItem::showField(int fieldLine, int fieldColumn, char const* data) const {
  Terminal& terminal = screenTerminal();
  int const attribute = getAttribute();
  terminal.moveCursor(fieldLine, fieldColumn);
  for (unsigned int position = 0; position < alteredSize; ++position) {
    bool blank = secure || position >= size;
    terminal.addChar(blank ? ' ' : static_cast<unsigned char>(data[position]), attribute);
  }
}
