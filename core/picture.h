// PICTURE strings and the picture programs compiled from them.
//
// The compiler validates and measures each PICTURE once with Pic and keeps
// its picture program: one code per character position of the item, runs
// of a code written once behind a repeat count. Generated code passes the
// program as a string literal to the edited moves, which read it back with
// PicProg. Neither class reports anything but through its results.
#ifndef PICTURE_H
#define PICTURE_H

#include <cstdint>
#include <string>

// The codes of a picture program. Codes 1, 2, 3 and 8 carry one argument
// byte. A run of n > 1 equal positions is preceded by n in groups of 7
// bits, most significant first, each byte with the bit 0x80 set; so no
// byte of a program is 0 but its end.
enum PictureCode {
  picEnd = 0,
  picInsertion = 1,            // always shown
  picSuppressedInsertion = 2,  // shown once significance started
  picDecimalPoint = 3,
  picFixedPlus = 4,
  picFloatingPlus = 5,
  picFixedMinus = 6,
  picFloatingMinus = 7,
  picFloatingCurrency = 8,
  picCredit = 9,  // CR, two positions
  picDebit = 10,  // DB, two positions
  picZero = 11,   // Z
  picAsterisk = 12,
  picDigit = 13,  // 9, and Z or floating positions after the point
  picAlphabetic = 14,
  picAnyCharacter = 15,
  picBoolean = 16,
  picNational = 17
};

// The characters a PICTURE holds, one bit each.
enum PictureMaskBit : uint32_t {
  picMaskB = 0x1,
  picMaskZeroInsertion = 0x2,
  picMaskSlash = 0x4,
  picMaskGrouping = 0x8,
  picMaskDecimalPoint = 0x10,
  picMaskPlus = 0x20,
  picMaskMinus = 0x40,
  picMaskCR = 0x80,
  picMaskDB = 0x100,
  picMaskZ = 0x200,
  picMaskAsterisk = 0x400,
  picMaskCurrency = 0x800,
  picMask9 = 0x1000,
  picMaskA = 0x2000,
  picMaskX = 0x4000,
  picMaskSign = 0x8000,  // a leading S
  picMaskV = 0x10000,
  picMaskP = 0x20000,
  picMask1 = 0x40000,
  picMaskN = 0x80000,
  picMaskE = 0x100000
};

class Pic {
 public:
  // The most digit positions a numeric or numeric-edited item may have:
  // the digits of the decimal type. The scaling positions (P) count.
  static int const maxDigitPositions = 32;

  // Keeps the pointer: the string must outlive the Pic.
  explicit Pic(char const* picture);
  ~Pic();
  Pic(Pic const&) = delete;
  Pic& operator=(Pic const&) = delete;

  // 1 on success (or when compiled already); 0 with the error text set.
  // With decimalPointIsComma ',' is the decimal point and '.' groups.
  int compile(int decimalPointIsComma, int currencySign);

  char const* getProgram() const { return program; }
  int getProgramSize() const { return programSize; }  // with the final 0
  char const* getErrorMessage() const { return errorMessage.c_str(); }
  int getDigits() const { return digits; }
  int getDecimals() const { return decimals; }  // negative for P scaling
  int getPoint() const { return point; }        // '.', ',', 'V', 'P' or 0
  int getFloatingChar() const { return floatingChar; }
  int getScalingPositions() const { return scalingPositions; }  // the Ps
  uint32_t getPictureMask() const { return pictureMask; }
  // 1 when every digit position is Z or a floating character (blank), or
  // every one is '*' (asterisk): a zero then fills the whole item.
  int getBlankWhenZero() const { return blankWhenZero; }
  int getAsteriskWhenZero() const { return asteriskWhenZero; }
  int getSize() const { return size; }

  // The next character position of the string: a character followed by
  // "(n)" comes n times; 0 at the end.
  int getChar();

  // Insertion characters and the decimal point.
  static int isInsertionCode(int code) { return code >= picInsertion && code <= picDecimalPoint; }

 private:
  char const* picture;
  char* program;
  int32_t programSize;
  int32_t position, repeat, current;  // state of getChar
  int32_t digits;
  int32_t decimals;
  int32_t point;
  int32_t floatingChar;
  int32_t scalingPositions;
  int32_t blankWhenZero;
  int32_t asteriskWhenZero;
  int32_t size;
  uint32_t pictureMask;
  std::string errorMessage;

  bool measure(char pointChar, char groupingChar, char currency);
  void generate(char pointChar, char groupingChar, char currency);
  bool recordPoint(char c);
  bool fail(std::string const& message);
};

// Reads a picture program one character position at a time.
class PicProg {
 public:
  explicit PicProg(char const* program);

  // The next position's code, 0 again and again at the end. Stores the
  // argument byte (0 for codes without one) when argument is not null.
  int getCode(char* argument);

 private:
  unsigned char const* program;
  int32_t repeat;  // positions left of the current run
  int32_t code;
  char argument;
  int32_t position;
};

// The characters an item with this picture program occupies: a position
// each, CR and DB two.
int pictureLength(char const* program);

#endif
