#ifndef RESERVEDWORDS_H
#define RESERVEDWORDS_H

// The front end's vocabulary: the reserved words of COBOL, the names of
// the intrinsic functions and the names of the exception conditions.
//
// Each table is in strictly ascending byte order, so a lookup is a binary
// search, and ends with a sentinel row whose word is the lower-case "z".
// The lexer upper-cases every word it scans, so the sentinel can never be
// confused with a word and ZERO, ZEROS and ZEROES stay ordinary rows.
// Lookups are exact and case-sensitive.

// One row of the reserved-word table.
struct reservedWordDefinition {
  const char* word;  // upper case
  int isVerb;        // 1: the word begins a statement
  int mask;          // the dialect bits in which the word is reserved; -1: every dialect
};

extern const reservedWordDefinition reservedWords[];
extern const char* const functionNames[];
extern const char* const exceptionNames[];

// The row of word when it is in the reserved-word table and its mask
// shares a bit with dialectMask (the parser's dialect); null otherwise.
// A word of another dialect is therefore an ordinary word, not a verb.
const reservedWordDefinition* checkReservedWord(const char* word, int dialectMask);

// word itself when it names an intrinsic function, null otherwise.
const char* checkFunctionName(const char* word);

// word itself when it names an exception condition, null otherwise.
const char* checkExceptionName(const char* word);

// The index of the last row before the sentinel of table. A table whose
// rows are not strictly ascending is a fault of the compiler itself: it
// panics with "Keyword table inconsistent at " and the first row out of
// order. Each lookup runs this once, on its first call.
int lastRowBeforeSentinel(const reservedWordDefinition* table);
int lastRowBeforeSentinel(const char* const* table);

#endif
