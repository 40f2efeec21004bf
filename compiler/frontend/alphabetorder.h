#ifndef ALPHABETORDER_H
#define ALPHABETORDER_H

// The order of the characters of an ALPHABET clause of SPECIAL-NAMES:
// which native character stands at each ordinal position. SYMBOLIC
// CHARACTERS ... IN alphabet-name counts its ordinals in that order.

#include <array>
#include <string>
#include <vector>

#include "cobolmodule.h"

// The characters a literal of the list stands for: an alphanumeric
// literal its characters, a numeric literal the native character of
// that ordinal (none outside 1 to 256), a figurative constant or
// symbolic character its one character.
std::vector<unsigned char> alphabetCharacters(const Cobol::Literal* literal);

// The native character code at each position, counted from 0. A code
// set: NATIVE, STANDARD-1 and STANDARD-2 are the native order; EBCDIC
// is the order of the EBCDIC codes (code page 037). A literal list:
// the characters in the order written, those joined by ALSO at one
// position, the characters of a THRU range one after the other; the
// characters not written follow in native order. Returns false, with
// the reason in problem, when the alphabet names no known code set.
bool alphabetOrder(const Cobol::Alphabet& alphabet, std::array<unsigned char, 256>& order,
                   std::string& problem);

// Whether the alphabet orders the characters as the native set does.
bool isNativeOrder(const Cobol::Alphabet& alphabet);

#endif
