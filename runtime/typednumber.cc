#include "typednumber.h"

#include <string>

#include "cobolenvironment.h"
#include "fieldtypes.h"
#include "functions.h"

SIDI typedDisplayNumber(char const* text, int length, int word) {
  SIDI value(text, length);
  bool pointWritten = false;
  char const point = CobolEnvironment::getPoint();
  for (int i = 0; i < length && !pointWritten; ++i) pointWritten = text[i] == point;
  if (pointWritten || value.getSign() == 0) return value;
  // Negative decimals (P in the picture) scale up.
  value.exponent -= decimalsFromFlag(static_cast<unsigned int>(word));
  value.normalize();
  return value;
}

namespace {

// Whether the text is the picture's own edited form of the value it
// de-edits to: then every character stands where the picture puts it.
bool isEditedImage(char const* text, int length, char const* program, int word, int size,
                   SIDI& value) {
  if (length < size) return false;
  for (int i = size; i < length; ++i)
    if (text[i] != ' ') return false;
  auto field = reinterpret_cast<CobNEchar const*>(text);
  value = SIDI(field, program, word);
  int const exception = cblException;
  cblException = 0;
  std::string edited(static_cast<size_t>(size), ' ');
  value.move(reinterpret_cast<CobNEchar*>(&edited[0]), program, word, 0);
  bool const same = cblException == 0 && edited.compare(0, edited.size(), text, static_cast<size_t>(size)) == 0;
  cblException = exception;
  return same;
}

}  // namespace

SIDI typedEditedNumber(char const* text, int length, char const* program, int word, int size) {
  SIDI value;
  if (isEditedImage(text, length, program, word, size, value)) return value;
  std::string kept;
  for (int i = 0; i < length; ++i) {
    if (text[i] != ' ' && text[i] != '*') kept += text[i];
  }
  // The currency sign and the grouping characters go there.
  return NUMVAL_C(kept.data(), static_cast<int>(kept.size()));
}
