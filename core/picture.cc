#include "picture.h"

#include <climits>
#include <cstring>

namespace {

// One character of a PICTURE string with its repeat count: 1, or the
// number in a following "(n)". Counts beyond an int are held at INT_MAX
// and read as countTooLarge.
struct PictureSymbol {
  char character;
  long long count;
};

enum class SymbolRead { ok, end, missingParenthesis, missingCount, countTooLarge };

// Reads the symbol at p and moves p past it.
SymbolRead readSymbol(char const*& p, PictureSymbol& symbol) {
  if (*p == '\0') return SymbolRead::end;
  symbol.character = *p++;
  symbol.count = 1;
  if (*p != '(') return SymbolRead::ok;
  ++p;
  long long count = 0;
  bool tooLarge = false;
  for (; *p >= '0' && *p <= '9'; ++p) {
    count = count * 10 + (*p - '0');
    if (count > INT_MAX) {
      count = INT_MAX;
      tooLarge = true;
    }
  }
  if (*p != ')') return SymbolRead::missingParenthesis;
  ++p;
  if (count == 0) return SymbolRead::missingCount;
  symbol.count = count;
  return tooLarge ? SymbolRead::countTooLarge : SymbolRead::ok;
}

// The mask bit of a character that only shows in the mask; 0 for a
// character no picture holds.
uint32_t plainSymbolBit(char c) {
  switch (c) {
    case '/': return picMaskSlash;
    case '0': return picMaskZeroInsertion;
    case 'B': return picMaskB;
    case 'A': return picMaskA;
    case 'X': return picMaskX;
    case '1': return picMask1;
    case 'N': return picMaskN;
    case 'E': return picMaskE;
    default: return 0;
  }
}

int clampToInt(long long value) {
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

bool hasArgument(int code) {
  return code == picInsertion || code == picSuppressedInsertion || code == picDecimalPoint ||
         code == picFloatingCurrency;
}

// One run of a program at `position`: count, code and argument byte.
// At the end (or at a malformed end) position stays on the final 0.
void readRun(unsigned char const* program, int& position, long long& count, int& code,
             char& argument) {
  count = 0;
  code = picEnd;
  argument = 0;
  if (program == nullptr) return;
  int at = position;
  unsigned char byte = program[at];
  for (; byte & 0x80; byte = program[++at]) {
    count = count * 128 + (byte & 0x7F);
    if (count > INT_MAX) count = INT_MAX;
  }
  if (byte == picEnd) {
    position = at;
    return;
  }
  code = byte;
  ++at;
  if (hasArgument(code) && program[at] != 0) argument = static_cast<char>(program[at++]);
  position = at;
  if (count < 1) count = 1;
}

// The growing program buffer: 32 bytes, and 16 more whenever a run is
// about to be written with fewer than 8 left.
class ProgramWriter {
 public:
  ProgramWriter() : buffer_(new char[32]), capacity_(32), used_(0) {}
  ~ProgramWriter() { delete[] buffer_; }
  ProgramWriter(ProgramWriter const&) = delete;
  ProgramWriter& operator=(ProgramWriter const&) = delete;

  // A run of count positions; runs longer than an int are split.
  void run(int code, char argument, long long count) {
    while (count > 0) {
      long long part = count < INT_MAX ? count : INT_MAX;
      makeRoom();
      if (part > 1) writeCount(part);
      put(static_cast<char>(code));
      if (hasArgument(code)) put(argument);
      count -= part;
    }
  }

  // Ends the program and hands over the buffer.
  char* finish(int& size) {
    makeRoom();
    put(picEnd);
    size = used_;
    char* program = buffer_;
    buffer_ = nullptr;
    return program;
  }

 private:
  void makeRoom() {
    if (used_ < capacity_ - 8) return;
    char* grown = new char[capacity_ + 16];
    std::memcpy(grown, buffer_, used_);
    delete[] buffer_;
    buffer_ = grown;
    capacity_ += 16;
  }
  void put(char byte) { buffer_[used_++] = byte; }
  // Groups of 7 bits, most significant first, each with the bit 0x80.
  void writeCount(long long count) {
    int groups = 1;
    while (groups < 5 && (count >> (7 * groups)) != 0) ++groups;
    for (int g = groups - 1; g >= 0; --g)
      put(static_cast<char>(0x80 | ((count >> (7 * g)) & 0x7F)));
  }

  char* buffer_;
  int capacity_;
  int used_;
};

}  // namespace

Pic::Pic(char const* pictureString)
    : picture(pictureString),
      program(nullptr),
      programSize(0),
      position(0),
      repeat(0),
      current(0),
      digits(0),
      decimals(0),
      point(0),
      floatingChar(0),
      scalingPositions(0),
      blankWhenZero(0),
      asteriskWhenZero(0),
      size(0),
      pictureMask(0) {}

Pic::~Pic() { delete[] program; }

int Pic::compile(int decimalPointIsComma, int currencySign) {
  if (program != nullptr) return 1;
  char pointChar = decimalPointIsComma ? ',' : '.';
  char groupingChar = decimalPointIsComma ? '.' : ',';
  char currency = static_cast<char>(currencySign);
  if (!measure(pointChar, groupingChar, currency)) return 0;
  generate(pointChar, groupingChar, currency);
  return 1;
}

// The first point character is the point. P after V makes it P, so that
// the item scales; V after P and P after P change nothing.
bool Pic::recordPoint(char c) {
  if (point == 0) {
    point = static_cast<unsigned char>(c);
    return true;
  }
  if (c == 'P' && (point == 'V' || point == 'P')) {
    point = 'P';
    return true;
  }
  return c == 'V' && point == 'P';
}

bool Pic::fail(std::string const& message) {
  errorMessage = message;
  return false;
}

// First pass: checks the string and counts digits, decimals and size.
bool Pic::measure(char pointChar, char groupingChar, char currency) {
  if (picture == nullptr) return fail("no picture string");
  char const* p = picture;
  if (*p == 'S') {
    pictureMask |= picMaskSign;
    ++p;
  }
  long long digitCount = 0, decimalCount = 0, sizeCount = 0, scalingCount = 0;
  // Occurrences so far of the characters that float when repeated.
  bool seenCurrency = false, seenPlus = false, seenMinus = false;
  bool seenCreditDebit = false, seenV = false, seenPointChar = false;
  // A second floating character is an error.
  auto floatOn = [this](char c) {
    if (floatingChar != 0 && floatingChar != c) return false;
    floatingChar = static_cast<unsigned char>(c);
    return true;
  };

  PictureSymbol symbol;
  for (;;) {
    SymbolRead read = readSymbol(p, symbol);
    if (read == SymbolRead::end) break;
    if (read == SymbolRead::missingParenthesis) return fail("missing ')'");
    if (read == SymbolRead::missingCount) return fail("missing repeat count");
    if (read == SymbolRead::countTooLarge) return fail("repeat count too large");
    char c = symbol.character;
    long long n = symbol.count;
    bool pointSet = point != 0;

    bool* seenSign = c == currency ? &seenCurrency
                     : c == '+'    ? &seenPlus
                     : c == '-'    ? &seenMinus
                                   : nullptr;
    if (seenSign != nullptr) {
      // A run, or a second occurrence, floats; the first occurrence of the
      // sign is no digit position.
      if (n > 1 || *seenSign) {
        if (!floatOn(c)) return fail("invalid floating characters");
        digitCount += *seenSign ? n : n - 1;
        if (pointSet) decimalCount += n;
      }
      *seenSign = true;
      pictureMask |= c == currency ? picMaskCurrency : c == '+' ? picMaskPlus : picMaskMinus;
    } else if (c == 'Z' || c == '*') {
      if (!floatOn(c)) return fail("invalid floating characters");
      digitCount += n;
      if (pointSet) decimalCount += n;
      pictureMask |= c == 'Z' ? picMaskZ : picMaskAsterisk;
    } else if (c == '9') {
      digitCount += n;
      if (pointSet) decimalCount += n;
      pictureMask |= picMask9;
    } else if (c == pointChar) {
      if (n > 1 || seenPointChar) return fail("duplicate decimal point");
      seenPointChar = true;
      pictureMask |= picMaskDecimalPoint;
    } else if (c == groupingChar) {
      pictureMask |= picMaskGrouping;
    } else if (c == 'C' || c == 'D') {
      char second = c == 'C' ? 'R' : 'B';
      if (*p != second)
        return fail(c == 'C' ? "invalid picture character 'C'" : "invalid picture character 'D'");
      ++p;
      if (n > 1 || seenCreditDebit) return fail("duplicate 'CR' or 'DB");
      seenCreditDebit = true;
      pictureMask |= c == 'C' ? picMaskCR : picMaskDB;
      ++sizeCount;  // two positions
    } else if (c == 'P') {
      decimalCount += digitCount == 0 ? n : -n;
      scalingCount += n;
      pictureMask |= picMaskP;
    } else if (c == 'V') {
      if (n > 1 || seenV) return fail("duplicate decimal point");
      seenV = true;
      pictureMask |= picMaskV;
    } else {
      uint32_t bit = plainSymbolBit(c);
      if (bit == 0) return fail(std::string("invalid picture character '") + c + "'");
      pictureMask |= bit;
    }

    if (c != 'V' && c != 'P') sizeCount += n;
    if ((c == pointChar || c == 'V' || c == 'P') && !recordPoint(c))
      return fail("duplicate decimal point");
  }

  if ((pictureMask & picMaskV) && (pictureMask & picMaskDecimalPoint))
    return fail("duplicate decimal point");
  uint32_t const positions =
      picMaskZ | picMaskAsterisk | picMask9 | picMaskA | picMaskX | picMaskP | picMask1 | picMaskN;
  if ((pictureMask & positions) == 0 && floatingChar == 0) return fail("Incomplete picture");
  if ((pictureMask & picMaskSign) &&
      (pictureMask & ~(picMaskSign | picMask9 | picMaskV | picMaskP)) != 0)
    return fail("'S' is only allowed on numeric items");

  if (sizeCount > INT_MAX) return fail("picture too large");

  // A zero edited where every digit position suppresses or floats shows
  // no digit at all: the whole item is spaces, or with '*' asterisks but
  // for the decimal point, whatever signs and insertions the picture has.
  if (floatingChar != 0 && (pictureMask & picMask9) == 0) {
    if (floatingChar == '*')
      asteriskWhenZero = 1;
    else
      blankWhenZero = 1;
  }

  digits = clampToInt(digitCount);
  scalingPositions = clampToInt(scalingCount);
  decimals = clampToInt(decimalCount);
  size = clampToInt(sizeCount);
  return true;
}

// Second pass: one run of a code for each run of one character.
void Pic::generate(char pointChar, char groupingChar, char currency) {
  char const* p = picture;
  if (*p == 'S') ++p;
  char suppression = static_cast<char>(floatingChar);
  bool pointSeen = false;
  ProgramWriter writer;

  PictureSymbol symbol;
  bool more = readSymbol(p, symbol) == SymbolRead::ok;
  while (more) {
    char c = symbol.character;
    long long n = symbol.count;
    if (c == 'C' || c == 'D') ++p;  // the R of CR, the B of DB
    // ZZZ, Z(3) and Z(2)Z are each one run of three.
    while ((more = readSymbol(p, symbol) == SymbolRead::ok) && symbol.character == c)
      n += symbol.count;

    int code = picEnd;
    char argument = 0;
    if (c == pointChar) {
      code = picDecimalPoint;
      argument = c;
      pointSeen = true;
    } else if (suppression != 0 && c == suppression) {
      if (pointSeen && c != '*') {
        code = picDigit;
      } else if (c == currency) {
        code = picFloatingCurrency;
        argument = c;
      } else {
        code = c == '*'   ? picAsterisk
               : c == '+' ? picFloatingPlus
               : c == '-' ? picFloatingMinus
                          : picZero;
      }
    } else if (c == currency) {
      code = picInsertion;
      argument = c;
    } else if (c == groupingChar || c == '/' || c == '0' || c == 'B') {
      code = suppression != 0 ? picSuppressedInsertion : picInsertion;
      argument = c == 'B' ? ' ' : c;
    } else {
      switch (c) {
        case '*': code = picAsterisk; break;
        case '+': code = picFixedPlus; break;
        case '-': code = picFixedMinus; break;
        case 'Z': code = picZero; break;
        case 'A': code = picAlphabetic; break;
        case 'X': code = picAnyCharacter; break;
        case 'N': code = picNational; break;
        case 'C': code = picCredit; break;
        case 'D': code = picDebit; break;
        case '9': code = picDigit; suppression = 0; break;
        case '1': code = picBoolean; suppression = 0; break;
        default: break;  // S, V, P and E take no position
      }
    }
    if (code != picEnd) writer.run(code, argument, n);
  }
  program = writer.finish(programSize);
}

int Pic::getChar() {
  for (;;) {
    if (repeat > 0) {
      --repeat;
      return current;
    }
    if (picture == nullptr || picture[position] == '\0') return 0;
    char const* p = picture + position;
    PictureSymbol symbol;
    SymbolRead read = readSymbol(p, symbol);
    if (read == SymbolRead::missingCount) {
      symbol.count = 0;  // "(0)": no position at all
    } else if (read != SymbolRead::ok && read != SymbolRead::countTooLarge) {
      // An unclosed count: the character once, the rest read as it stands.
      symbol = PictureSymbol{picture[position], 1};
      p = picture + position + 1;
    }
    position = static_cast<int32_t>(p - picture);
    current = static_cast<unsigned char>(symbol.character);
    repeat = clampToInt(symbol.count);
  }
}

PicProg::PicProg(char const* programBytes)
    : program(reinterpret_cast<unsigned char const*>(programBytes)),
      repeat(0),
      code(picEnd),
      argument(0),
      position(0) {}

int PicProg::getCode(char* argumentOut) {
  if (repeat > 0) {
    --repeat;
  } else {
    long long count;
    int runCode;
    readRun(program, position, count, runCode, argument);
    code = runCode;
    repeat = clampToInt(count - 1);
  }
  if (argumentOut != nullptr) *argumentOut = argument;
  return code;
}

int pictureLength(char const* program) {
  auto bytes = reinterpret_cast<unsigned char const*>(program);
  long long length = 0;
  int position = 0;
  for (;;) {
    long long count;
    int code;
    char argument;
    readRun(bytes, position, count, code, argument);
    if (code == picEnd) break;
    length += (code == picCredit || code == picDebit ? 2 : 1) * count;
  }
  return clampToInt(length);
}
