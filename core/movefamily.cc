#include "movefamily.h"

#include <cstring>
#include <string>

#include "fieldlayout.h"

void move(char* target, int targetLength, void const* source, int sourceLength, int repeat) {
  if (targetLength <= 0) return;
  char const* bytes = static_cast<char const*>(source);
  if (sourceLength < 0) sourceLength = 0;
  if (repeat && sourceLength > 0) {
    for (int done = 0; done < targetLength; done += sourceLength) {
      int chunk = targetLength - done < sourceLength ? targetLength - done : sourceLength;
      std::memmove(target + done, bytes, chunk);
    }
    return;
  }
  int copied = sourceLength < targetLength ? sourceLength : targetLength;
  std::memmove(target, bytes, copied);
  std::memset(target + copied, ' ', targetLength - copied);
}

void moveJustified(char* target, int targetLength, char const* source, int sourceLength) {
  if (targetLength <= 0) return;
  if (sourceLength < 0) sourceLength = 0;
  if (sourceLength >= targetLength) {
    std::memmove(target, source + sourceLength - targetLength, targetLength);
    return;
  }
  int blanks = targetLength - sourceLength;
  std::memmove(target + blanks, source, sourceLength);
  std::memset(target, ' ', blanks);
}

namespace moveDetail {

int itemSize(CobZchar const*, int word) {
  return zonedLayout(static_cast<unsigned int>(word)).digits + ((word & cobSignSeparate) ? 1 : 0);
}

int itemSize(CobPchar const*, int word) {
  return packedSize(digitsFromFlag(static_cast<unsigned int>(word)));
}

void receive(CobAEchar* target, char const* program, int word, Sending const& sent) {
  if (sent.text != nullptr) {
    move(target, program, word, sent.text, sent.length, sent.repeat);
    return;
  }
  SIDI integerPart = sent.number;
  integerPart.truncate(0);
  if (integerPart.sign < 0) integerPart.negate();
  std::string digits = integerPart.toString();
  move(target, program, word, digits.data(), static_cast<int>(digits.size()), 0);
}

}  // namespace moveDetail
