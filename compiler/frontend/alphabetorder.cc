/*
 * Turns an ALPHABET clause into a table of 256 native character codes indexed by ordinal position.
 * A named code set fills the table directly. A literal list is walked entry by entry:
 * alphabetCharacters turns each literal into bytes, Positions.add gives them places in the order
 * written, and Positions.fill completes the table with the characters left over. The native-order
 * test builds the same table and compares it with the identity.
 */
#include "alphabetorder.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The native (ISO 8859-1) character of each EBCDIC code of code page 037.
const unsigned char ebcdicToNative[256] = {
    0x00, 0x01, 0x02, 0x03, 0x9C, 0x09, 0x86, 0x7F, 0x97, 0x8D, 0x8E, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
    0x10, 0x11, 0x12, 0x13, 0x9D, 0x85, 0x08, 0x87, 0x18, 0x19, 0x92, 0x8F, 0x1C, 0x1D, 0x1E, 0x1F,
    0x80, 0x81, 0x82, 0x83, 0x84, 0x0A, 0x17, 0x1B, 0x88, 0x89, 0x8A, 0x8B, 0x8C, 0x05, 0x06, 0x07,
    0x90, 0x91, 0x16, 0x93, 0x94, 0x95, 0x96, 0x04, 0x98, 0x99, 0x9A, 0x9B, 0x14, 0x15, 0x9E, 0x1A,
    0x20, 0xA0, 0xE2, 0xE4, 0xE0, 0xE1, 0xE3, 0xE5, 0xE7, 0xF1, 0xA2, 0x2E, 0x3C, 0x28, 0x2B, 0x7C,
    0x26, 0xE9, 0xEA, 0xEB, 0xE8, 0xED, 0xEE, 0xEF, 0xEC, 0xDF, 0x21, 0x24, 0x2A, 0x29, 0x3B, 0xAC,
    0x2D, 0x2F, 0xC2, 0xC4, 0xC0, 0xC1, 0xC3, 0xC5, 0xC7, 0xD1, 0xA6, 0x2C, 0x25, 0x5F, 0x3E, 0x3F,
    0xF8, 0xC9, 0xCA, 0xCB, 0xC8, 0xCD, 0xCE, 0xCF, 0xCC, 0x60, 0x3A, 0x23, 0x40, 0x27, 0x3D, 0x22,
    0xD8, 0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0xAB, 0xBB, 0xF0, 0xFD, 0xFE, 0xB1,
    0xB0, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70, 0x71, 0x72, 0xAA, 0xBA, 0xE6, 0xB8, 0xC6, 0xA4,
    0xB5, 0x7E, 0x73, 0x74, 0x75, 0x76, 0x77, 0x78, 0x79, 0x7A, 0xA1, 0xBF, 0xD0, 0xDD, 0xDE, 0xAE,
    0x5E, 0xA3, 0xA5, 0xB7, 0xA9, 0xA7, 0xB6, 0xBC, 0xBD, 0xBE, 0x5B, 0x5D, 0xAF, 0xA8, 0xB4, 0xD7,
    0x7B, 0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0xAD, 0xF4, 0xF6, 0xF2, 0xF3, 0xF5,
    0x7D, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50, 0x51, 0x52, 0xB9, 0xFB, 0xFC, 0xF9, 0xFA, 0xFF,
    0x5C, 0xF7, 0x53, 0x54, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0xB2, 0xD4, 0xD6, 0xD2, 0xD3, 0xD5,
    0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0x38, 0x39, 0xB3, 0xDB, 0xDC, 0xD9, 0xDA, 0x9F,
};

}  // namespace

std::vector<unsigned char> alphabetCharacters(const Cobol::Literal* literal) {
  const char* text = literal->getName() != nullptr ? literal->getName() : "";
  switch (literal->getClassNumber()) {
    case Cobol::NumericLiteral::classNumber: {
      // Ordinals count from 1 and codes from 0, so 66 gives code 65, the letter A. Text that does
      // not start with a number reads as 0 and falls out with the range check.
      const long ordinal = std::strtol(text, nullptr, 10);
      if (ordinal < 1 || ordinal > 256) return {};
      return {static_cast<unsigned char>(ordinal - 1)};
    }
    case Cobol::FigurativeZero::classNumber: return {'0'};
    case Cobol::FigurativeSpace::classNumber: return {' '};
    case Cobol::FigurativeLowValue::classNumber: return {0x00};
    case Cobol::FigurativeHighValue::classNumber: return {0xFF};
    case Cobol::FigurativeQuote::classNumber: return {'"'};
    case Cobol::SymbolicLiteral::classNumber:
      // Its one character may be the NUL byte: the text's size counts.
      return {static_cast<unsigned char>(literal->name.size() > 0 ? text[0] : 0)};
    // The text is read up to its first NUL byte. The cast keeps codes above 127 positive, as they
    // later index the taken table.
    default: {
      std::vector<unsigned char> characters;
      for (const char* p = text; *p != '\0'; ++p) characters.push_back(static_cast<unsigned char>(*p));
      return characters;
    }
  }
}

namespace {

// Positions given to characters in the order of the list.
class Positions {
 public:
  // One position for all the characters.
  void add(const std::vector<unsigned char>& characters) {
    // Only the first character not yet taken enters the order; the others are just marked. Adding
    // A and a together stores A alone, and the mark on a keeps fill from appending it later. If A
    // was already taken, a stands for the new position instead. A list with nothing new uses up no
    // position.
    bool placed = false;
    for (unsigned char c : characters) {
      // A character written twice keeps its first position.
      if (taken[c]) continue;
      taken[c] = true;
      if (!placed) order.push_back(c);
      placed = true;
    }
  }

  // The characters in the order of their positions: the first of each
  // position, then the ones never written in native order.
  void fill(std::array<unsigned char, 256>& result) {
    // The characters appended here are not marked as taken, so fill is to be called once, after
    // the last add. The order cannot be empty afterwards: either some character was added before,
    // or all 256 are appended now. That keeps size() - 1 below from wrapping.
    for (int c = 0; c < 256; ++c) {
      if (!taken[c]) order.push_back(static_cast<unsigned char>(c));
    }
    // ALSO puts several characters at one position, so the order holds
    // fewer than 256 entries then; the last positions stay the last
    // character.
    for (size_t i = 0; i < result.size(); ++i) result[i] = order[i < order.size() ? i : order.size() - 1];
  }

 private:
  // Set for every character that was written, including those that share a position and so are
  // missing from order.
  bool taken[256] = {};
  std::vector<unsigned char> order;
};

}  // namespace

bool alphabetOrder(const Cobol::Alphabet& alphabet, std::array<unsigned char, 256>& order,
                   std::string& problem) {
  if (const char* codeSet = alphabet.getCharacterCodeSet()) {
    const bool native = std::strcmp(codeSet, "NATIVE") == 0 || std::strcmp(codeSet, "STANDARD-1") == 0 ||
                        std::strcmp(codeSet, "STANDARD-2") == 0;
    // On this failure the order array is left untouched.
    if (!native && std::strcmp(codeSet, "EBCDIC") != 0) {
      problem = std::string("the code set ") + codeSet + " is not known";
      return false;
    }
    for (int i = 0; i < 256; ++i) order[i] = native ? static_cast<unsigned char>(i) : ebcdicToNative[i];
    return true;
  }
  Positions positions;
  for (const Cobol::AlphabetLiteral* entry : alphabet.literals) {
    if (entry->getClassNumber() == Cobol::SimpleAlphabetLiteral::classNumber) {
      const auto* simple = static_cast<const Cobol::SimpleAlphabetLiteral*>(entry);
      if (simple->getLiteral() == nullptr) continue;
      // Each character of a literal of several has a position of its own.
      for (unsigned char c : alphabetCharacters(simple->getLiteral())) positions.add({c});
    } else if (entry->getClassNumber() == Cobol::AlphabetLiteralRange::classNumber) {
      const auto* range = static_cast<const Cobol::AlphabetLiteralRange*>(entry);
      if (range->getFrom() == nullptr || range->getTo() == nullptr) continue;
      const std::vector<unsigned char> from = alphabetCharacters(range->getFrom());
      const std::vector<unsigned char> to = alphabetCharacters(range->getTo());
      // An ordinal outside 1 to 256 gives no characters, and the whole range is then skipped
      // without a report.
      if (from.empty() || to.empty()) continue;
      // A range may run downwards.
      const int step = from[0] <= to[0] ? 1 : -1;
      // The end is tested after adding, so both ends are included and a range of one character
      // works. C THRU A adds C, B, A. Only the first character of each literal counts. The counter
      // is an int, so a range ending at 255 or 0 does not wrap.
      for (int c = from[0];; c += step) {
        positions.add({static_cast<unsigned char>(c)});
        if (c == to[0]) break;
      }
    } else if (entry->getClassNumber() == Cobol::AlphabetLiteralList::classNumber) {
      // The characters of all the joined literals are gathered first, because each call of add
      // opens a position of its own.
      std::vector<unsigned char> same;
      for (const Cobol::Literal* literal : static_cast<const Cobol::AlphabetLiteralList*>(entry)->literals) {
        if (literal == nullptr) continue;
        for (unsigned char c : alphabetCharacters(literal)) same.push_back(c);
      }
      positions.add(same);
    }
  }
  positions.fill(order);
  return true;
}

bool isNativeOrder(const Cobol::Alphabet& alphabet) {
  std::array<unsigned char, 256> order;
  std::string problem;
  // An unknown code set counts as not native, and its reason is dropped. The order is unset then
  // and must not be compared.
  if (!alphabetOrder(alphabet, order, problem)) return false;
  for (int i = 0; i < 256; ++i) {
    // Characters sharing a position always fail here, since the table then repeats a character. A
    // literal list that writes characters in native order from code 0 passes.
    if (order[i] != i) return false;
  }
  return true;
}
