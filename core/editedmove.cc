// Numeric-edited and alphanumeric-edited items: values edited through a
// picture program, and numeric-edited items read back as values.
#include "editedmove.h"

#include "bcd128.h"
#include "digitalign.h"
#include "fieldlayout.h"
#include "picture.h"
#include "sidi.h"

using namespace bcd128;

namespace {

bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

bool isTwoPositions(int code) { return code == picCredit || code == picDebit; }

bool isDigitPosition(int code) {
  return code == picFloatingPlus || code == picFloatingMinus || code == picFloatingCurrency ||
         code == picZero || code == picAsterisk || code == picDigit;
}

bool separateSign(unsigned int word) { return (word & cobSignSeparate) != 0; }
bool leadingSign(unsigned int word) { return (word & cobSignLeading) != 0; }

// Every position becomes `fill`; the decimal point keeps its character
// when keepPoint is set.
void fillItem(CobNEchar* target, char const* program, unsigned int word, char fill,
              bool keepPoint) {
  PicProg reader(program);
  int at = 0;
  if (separateSign(word) && leadingSign(word)) target[at++] = fill;
  char argument;
  for (int code; (code = reader.getCode(&argument)) != picEnd;) {
    if (code == picDecimalPoint && keepPoint) {
      target[at++] = argument;
      continue;
    }
    target[at++] = fill;
    if (isTwoPositions(code)) target[at++] = fill;
  }
  if (separateSign(word) && !leadingSign(word)) target[at] = fill;
}

// Writes the positions of an edited item one code at a time. The digits
// come from the top of `digits`, each digit position taking the next.
class Editor {
 public:
  // The first `zeros` digit positions lie in front of the digits.
  Editor(CobNEchar* target, int zeros, u128 digits, bool negative)
      : out_(target), zeros_(zeros), digits_(digits), negative_(negative) {}

  void edit(int code, char argument) {
    switch (code) {
      case picInsertion: flushPending(); put(argument); break;
      case picDecimalPoint:
        if (digits_ != 0) significant_ = true;  // a fraction to show
        flushPending();
        put(argument);
        break;
      case picSuppressedInsertion: put(significant_ ? argument : asteriskSeen_ ? '*' : ' '); break;
      case picFixedPlus: put(negative_ ? '-' : '+'); break;
      case picFixedMinus: put(negative_ ? '-' : ' '); break;
      case picFloatingPlus: floating(negative_ ? '-' : '+'); break;
      case picFloatingMinus: floating(negative_ ? '-' : ' '); break;
      case picFloatingCurrency: floating(argument); break;
      case picDigit: digit(); break;
      case picZero: suppressed(' '); break;
      case picAsterisk:
        suppressed('*');
        asteriskSeen_ = true;
        break;
      case picCredit: sign2("CR"); break;
      case picDebit: sign2("DB"); break;
      default: put(' '); break;  // A, X, 1 and N take no digit
    }
  }

  // A floating character still pending takes its position as a space.
  void finish() {
    if (pending_) put(' ');
    pending_ = false;
  }

  void put(char c) { out_[at_++] = c; }
  int written() const { return at_; }
  int firstDigitAt() const { return firstDigitAt_; }
  int lastDigitAt() const { return lastDigitAt_; }

 private:
  int currentDigit() const { return zeros_ > 0 ? 0 : topDigit(digits_); }
  int takeDigit() {
    if (zeros_ > 0) {
      --zeros_;
      return 0;
    }
    int d = topDigit(digits_);
    digits_ <<= 4;
    return d;
  }
  void flushPending() {
    if (pending_) put(pendingChar_);
    pending_ = false;
  }
  void putDigit(int d) {
    if (firstDigitAt_ < 0) firstDigitAt_ = at_;
    lastDigitAt_ = at_;
    put(static_cast<char>('0' + d));
  }
  void digit() {
    flushPending();
    significant_ = true;
    putDigit(takeDigit());
  }
  // The first floating position only makes its character pending, so the
  // character lands just before the first significant digit.
  void floating(char c) {
    if (!significant_ && !floatingStarted_) {
      floatingStarted_ = true;
      pending_ = true;
      pendingChar_ = c;
    } else if (!significant_ && currentDigit() == 0) {
      takeDigit();
      put(' ');
    } else {
      digit();
    }
  }
  void suppressed(char blank) {
    int d = takeDigit();
    if (d != 0) significant_ = true;
    if (significant_)
      putDigit(d);
    else
      put(blank);
  }
  void sign2(char const* shown) {
    put(negative_ ? shown[0] : ' ');
    put(negative_ ? shown[1] : ' ');
  }

  CobNEchar* out_;
  int zeros_;
  u128 digits_;
  bool negative_;
  int at_ = 0;
  bool significant_ = false;
  bool floatingStarted_ = false;
  bool pending_ = false;
  char pendingChar_ = 0;
  bool asteriskSeen_ = false;
  int firstDigitAt_ = -1;
  int lastDigitAt_ = -1;
};

// Whether any of the first `count` digits of an aligned mantissa is not
// zero; the digits after them are cut off by the picture.
bool showsADigit(u128 aligned, int count) {
  if (count <= 0) return false;
  if (count >= 32) return aligned != 0;
  return (aligned >> (128 - 4 * count)) != 0;
}

bool isOverpunchCode(unsigned char c) {
  return c == '{' || c == '}' || (c >= 'A' && c <= 'R') || (c >= 'p' && c <= 'y');
}

}  // namespace

int editedSize(char const* program, int word) {
  return pictureLength(program) + (separateSign(static_cast<unsigned int>(word)) ? 1 : 0);
}

void SIDI::move(CobNEchar* target, char const* program, int word, int sizeErrorFlag) const {
  if (cblException != 0) return;
  unsigned int w = static_cast<unsigned int>(word);
  // Only a value that is zero before rounding or truncation is blanked.
  if (sign == 0 && (w & cobBlankWhenZero)) {
    fillItem(target, program, w, ' ', false);
    return;
  }
  if (sign == 0 && (w & cobAsteriskWhenZero)) {
    fillItem(target, program, w, '*', true);
    return;
  }

  // A mantissa fills 32 positions. On a longer item they start at the
  // value's first digit (one before it, for a rounding carry); the
  // positions in front of them are zeros.
  bool rounded = (w & cobRounded) != 0;
  int digits = digitsFromFlag(w);
  int zeros = 0;
  if (digits > 32) {
    zeros = digits - decimalsFromFlag(w) - (exponent + 1) - (rounded ? 1 : 0);
    if (zeros < 0) zeros = 0;
  }
  u128 aligned = 0;
  int written = 0;
  if (sign != 0) {
    digitAlign::Positions positions{digits - zeros, decimalsFromFlag(w), false};
    if (!digitAlign::alignDigits(*this, positions, rounded, sizeErrorFlag, aligned, written))
      return;
  }

  // The item receives the value as cut or rounded to its picture: when
  // every digit it shows is zero it holds a zero, which is never negative.
  bool negative = sign < 0 && showsADigit(aligned, written);
  Editor editor(target, zeros, aligned, negative);
  char signChar = negative ? '-' : '+';
  if (separateSign(w) && leadingSign(w)) editor.put(signChar);
  PicProg reader(program);
  char argument;
  for (int code; (code = reader.getCode(&argument)) != picEnd;) editor.edit(code, argument);
  editor.finish();
  if (separateSign(w) && !leadingSign(w)) editor.put(signChar);

  // An embedded sign overpunches the first or the last digit shown.
  if ((w & cobSigned) && !separateSign(w) && (w & (cobSignLeading | cobSignTrailing))) {
    int at = leadingSign(w) ? editor.firstDigitAt() : editor.lastDigitAt();
    if (at >= 0)
      target[at] = overpunchChar(target[at] - '0', negative, (w & cobAlternativeSign) != 0);
  }
}

// The digits of the digit positions only: an insertion '0' of the picture
// is no digit of the value, nor is a floating currency symbol, which
// shows once among its floating positions. An overpunched digit is read
// only under an embedded SIGN, the one form whose move writes it: else
// a currency letter such as K would read as the digit 2 with a minus.
SIDI::SIDI(CobNEchar const* field, char const* program, int word) : SIDI() {
  unsigned int w = static_cast<unsigned int>(word);
  bool embeddedSign =
      (w & cobSigned) && !separateSign(w) && (w & (cobSignLeading | cobSignTrailing));
  bool currencyShown = false;
  bool negative = false;
  u128 digits = 0;
  long long held = 0;  // digits from the first significant one on
  int at = 0;
  if (separateSign(w) && leadingSign(w)) negative = field[at++] == '-';

  PicProg reader(program);
  char symbol;
  for (int code; (code = reader.getCode(&symbol)) != picEnd;) {
    if (isTwoPositions(code)) {
      negative = negative || field[at] == (code == picCredit ? 'C' : 'D');
      at += 2;
      continue;
    }
    unsigned char c = field[at++];
    if (c == '-') {
      negative = true;
      continue;
    }
    if (!isDigitPosition(code)) continue;
    if (code == picFloatingCurrency && c == static_cast<unsigned char>(symbol) && !currencyShown) {
      currencyShown = true;
      continue;
    }
    int digit = -1;
    if (isDigit(c)) {
      digit = c - '0';
    } else if (embeddedSign && isOverpunchCode(c)) {
      bool overpunchNegative = false;
      digit = overpunchDigit(c, overpunchNegative);
      negative = negative || overpunchNegative;
    }
    if (digit < 0 || (held == 0 && digit == 0)) continue;  // leading zeros take no place
    if (held < 32) digits |= u128(digit) << (kTopShift - 4 * held);
    ++held;
  }
  if (separateSign(w) && !leadingSign(w)) negative = negative || field[at] == '-';

  if (held == 0) return;
  // The digits end at the last position, decimals of them after the point.
  long long power = held - 1 - decimalsFromFlag(w);
  sign = negative ? -1 : 1;
  exponent = static_cast<int32_t>(power > 9999 ? 9999 : power);
  mantissa = split(digits);
  normalize();
}

void move(CobNEchar* target, char const* program, int word, char const* text, int length, int) {
  SIDI(text, length).move(target, program, word, 0);
}

void move(CobAEchar* target, char const* program, int, char const* source, int length, int all) {
  if (source == nullptr || length < 0) length = 0;
  PicProg reader(program);
  int at = 0;
  int used = 0;
  char argument;
  for (int code; (code = reader.getCode(&argument)) != picEnd;) {
    switch (code) {
      case picInsertion:
      case picDecimalPoint: target[at++] = argument; break;
      case picDigit:
      case picAlphabetic:
      case picAnyCharacter:
        if (used == length && all) used = 0;
        target[at++] = used < length ? source[used++] : ' ';
        break;
      default:
        target[at++] = ' ';
        if (isTwoPositions(code)) target[at++] = ' ';
        break;
    }
  }
}
