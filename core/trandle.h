// The runtime header: the one header that generated programs include.
//
// It gathers what generated code names of the core: the decimal
// arithmetic and its conversions, the field types, the move family, the
// picture programs and edited moves, the class tests, the date and time
// texts, the SPECIAL-NAMES environment and the helpers of statements
// (comparisons, STRING, UNSTRING, INSPECT, EXAMINE, ACCEPT, STOP RUN, the
// PERFORM stack), and the file, program and screen classes.
//
// It holds declarations and the few inline functions that must inline
// for speed; the runtime library defines the rest. It includes no
// standard header that brings code of its own (<string>, <vector>,
// <memory>): g++ compiles the templates such a header uses again for
// every program that includes it, which was most of the time a small
// program took to build. std::string appears in declarations only,
// through <iosfwd>; the forms that take or give one are in tostring.h and
// stringmove.h, for the runtime and the plug-ins.
// It says `using std::string` only, never `using namespace std`: its free
// functions (move, compare, real, ...) would clash with the standard ones.
#ifndef TRANDLE_H
#define TRANDLE_H

#include <cstring>
#include <iosfwd>
#include <type_traits>

#include "alphacompare.h"
#include "binarystore.h"
#include "cblexception.h"
#include "cobolenvironment.h"
#include "cobolprogram.h"
#include "cobolscreen.h"
#include "concat.h"
#include "console.h"
#include "dates.h"
#include "decimaladd.h"
#include "decimalunits.h"
#include "displaycompare.h"
#include "display.h"
#include "editedmove.h"
#include "examine.h"
#include "fieldtypes.h"
#include "filehandle.h"
#include "functions.h"
#include "inspecter.h"
#include "movefamily.h"
#include "performstack.h"
#include "sidi.h"
#include "scaledcompute.h"
#include "statistics.h"
#include "textscan.h"
#include "unstringer.h"
#include "valuebytes.h"

using std::string;

static_assert(sizeError == 0x6F && overflowError == 0x8, "exception masks");

// The HP-3000 condition code that the last intrinsic left: 0 until one
// sets it.
int CCODE();

// ---------------------------------------------------------------------
// Class tests: IF x IS NUMERIC, ALPHABETIC, ... and the classes of
// SPECIAL-NAMES. Each gives 1 when the operand passes, else 0.

enum CobolClass {
  cobolClassNumeric = 1,
  cobolClassAlphabetic = 2,         // letters and space
  cobolClassAlphabeticUpper = 3,    // upper-case letters and space
  cobolClassAlphabeticLower = 4,    // lower-case letters and space
  cobolClassBoolean = 5             // any kind but 1 to 4: no byte passes
};

// Alphanumeric data: every byte must pass (an empty field passes).
int testClass(char const* data, int length, int kind);
inline int testClass(CobXchar const* data, int length, int kind) {
  return testClass(reinterpret_cast<char const*>(data), length, kind);
}
// A class of SPECIAL-NAMES: the 256-entry table must be non-zero for
// every byte.
int testClass(char const* data, int length, char const* table);

// Numeric items take their attribute word; only NUMERIC can pass.
int testClass(CobZchar const* field, int word, int kind);
int testClass(CobPchar const* field, int word, int kind);

// A binary value passes when its magnitude has at most the word's
// digits; a word without digits (native items) passes every value.
int testClass(long long value, int word, int kind);
int testClass(unsigned long long value, int word, int kind);

template <typename T, bool isSigned>
inline int testClass(CobInt<T, isSigned> const* field, int word, int kind) {
  long long value = *field;
  if (isSigned) return testClass(value, word, kind);
  return testClass(static_cast<unsigned long long>(value), word, kind);
}

// Native integer items, which may lie unaligned in their record.
template <typename T>
inline typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, char>::value &&
                                   !std::is_same<T, bool>::value,
                               int>::type
testClass(T const* field, int word, int kind) {
  T value;
  std::memcpy(&value, field, sizeof value);
  if (std::is_signed<T>::value) return testClass(static_cast<long long>(value), word, kind);
  return testClass(static_cast<unsigned long long>(value), word, kind);
}

inline int testClass(float const*, int, int kind) { return kind == cobolClassNumeric; }
inline int testClass(double const*, int, int kind) { return kind == cobolClassNumeric; }

// ---------------------------------------------------------------------
// The entries a table with OCCURS DEPENDING ON counts in the length of
// its sending group, held within 0 to the maximum: a count read from a
// file never makes a length negative or beyond the group.
inline int occursDepending(int count, int maximum) {
  if (count < 0) return 0;
  return count > maximum ? maximum : count;
}

// PERFORM of a range that is not a function of its own (gcc's labels as
// values). The program's performStack keeps, for every PERFORM in
// progress, the address of the label that ends its range and the point
// to come back to; every procedure that ends some range closes with
// EXIT of its label. Each expansion gets a return label of its own.

#define ZARVO_JOIN_(a, b) a##b
#define ZARVO_JOIN(a, b) ZARVO_JOIN_(a, b)

#define PERFORM_THRU(first, last) ZARVO_PERFORM_AT(first, last, ZARVO_JOIN(_pr_, __COUNTER__))
#define PERFORM(label) ZARVO_PERFORM_AT(label, label, ZARVO_JOIN(_pr_, __COUNTER__))
#define ZARVO_PERFORM_AT(first, last, back) \
  do {                                      \
    performStack.push(&&last, &&back);      \
    goto first;                             \
    back:;                                  \
  } while (0)

// When the innermost PERFORM ends at this label, return to it; otherwise
// fall through into the next procedure.
#define EXIT(label)                                              \
  do {                                                           \
    if (performStack.whence(&&label)) goto *performStack.pop();  \
  } while (0)

// A construct the compiler could not translate was reached: flushes
// standard output, reports the source line on standard error and ends
// the run with status 1.
[[noreturn]] void unimplemented(int line);

// The HP-3000 condition code that the last intrinsic left (CONDITION-CODE):
// below 0 for less, 0 for equal, above 0 for greater. The HP-3000
// compatibility library defines it.
int CCODE();

#endif
