#include "reservedwords.h"

#include <cstring>
#include <vector>

#include "comp_panic.h"
#include "settings.h"

namespace {

// Masks of the reserved-word rows, named after the dialects they reserve
// a word in.
const int everyDialect = -1;
const int standard = dialectStandard;
const int cobol2002 = dialect2002;
const int hp3000 = dialectHp3000;

const char* wordOf(const reservedWordDefinition& row) { return row.word; }
const char* wordOf(const char* word) { return word; }

// Walks to the sentinel, checking that each word is greater than the one
// before it; a table out of order would make the binary search miss words.
template <typename Row>
int lastRowOf(const Row* table) {
  int row = 0;
  for (; wordOf(table[row])[0] != 'z'; ++row) {
    const char* next = wordOf(table[row + 1]);
    if (std::strcmp(next, wordOf(table[row])) <= 0) {
      PANIC("Keyword table inconsistent at %s\n", next);
    }
  }
  return row - 1;
}

// The index of word among the rows 0 to last of table, or -1.
template <typename Row>
int findRow(const Row* table, int last, const char* word) {
  int low = 0;
  int high = last;
  while (low <= high) {
    const int middle = (low + high) / 2;
    const int order = std::strcmp(word, wordOf(table[middle]));
    if (order == 0) return middle;
    if (order < 0) {
      high = middle - 1;
    } else {
      low = middle + 1;
    }
  }
  return -1;
}

// The rows of a table by a hash of their words: every word that the
// parser reads is looked up, and a lookup here hashes the word once and
// compares it with the rows of its probe sequence only.
class WordIndex {
 public:
  template <typename Row>
  WordIndex(const Row* table, int last) : slots(slotCount, -1) {
    for (int row = 0; row <= last; ++row) {
      unsigned slot = hashOf(wordOf(table[row]));
      while (slots[slot] >= 0) slot = (slot + 1) & (slotCount - 1);
      slots[slot] = row;
    }
  }

  // The row of word, or -1.
  template <typename Row>
  int find(const Row* table, const char* word) const {
    for (unsigned slot = hashOf(word);; slot = (slot + 1) & (slotCount - 1)) {
      const int row = slots[slot];
      if (row < 0 || std::strcmp(word, wordOf(table[row])) == 0) return row;
    }
  }

 private:
  static const unsigned slotCount = 2048;  // above four times the rows of any table

  static unsigned hashOf(const char* word) {
    unsigned h = 2166136261u;
    for (; *word != 0; ++word) h = (h ^ static_cast<unsigned char>(*word)) * 16777619u;
    return h & (slotCount - 1);
  }

  std::vector<int> slots;
};

}  // namespace

const reservedWordDefinition reservedWords[] = {
    {"ABSENT", 0, cobol2002},
    {"ACCEPT", 1, everyDialect},
    {"ACCESS", 0, everyDialect},
    {"ACTIVE-CLASS", 0, cobol2002},
    {"ACTUAL", 0, hp3000},
    {"ADD", 1, everyDialect},
    {"ADDRESS", 0, cobol2002},
    {"ADVANCING", 0, everyDialect},
    {"AFTER", 0, everyDialect},
    {"ALL", 0, everyDialect},
    {"ALLOCATE", 0, cobol2002},
    {"ALLOW", 1, cobol2002},
    {"ALPHABET", 0, everyDialect},
    {"ALPHABETIC", 0, everyDialect},
    {"ALPHABETIC-LOWER", 0, everyDialect},
    {"ALPHABETIC-UPPER", 0, everyDialect},
    {"ALPHANUMERIC", 0, everyDialect},
    {"ALPHANUMERIC-EDITED", 0, everyDialect},
    {"ALSO", 0, everyDialect},
    {"ALTER", 1, everyDialect},
    {"ALTERNATE", 0, everyDialect},
    {"AND", 0, everyDialect},
    {"ANY", 0, everyDialect},
    {"ARE", 0, everyDialect},
    {"AREA", 0, everyDialect},
    {"AREAS", 0, everyDialect},
    {"AS", 0, everyDialect},
    {"ASCENDING", 0, everyDialect},
    {"ASSIGN", 0, everyDialect},
    {"AT", 0, everyDialect},
    {"B-AND", 0, cobol2002},
    {"B-NOT", 0, cobol2002},
    {"B-OR", 0, cobol2002},
    {"B-XOR", 0, cobol2002},
    {"BEFORE", 0, everyDialect},
    {"BEGINNING", 0, hp3000},
    {"BINARY", 0, everyDialect},
    {"BINARY-CHAR", 0, everyDialect},
    {"BINARY-DOUBLE", 0, everyDialect},
    {"BINARY-LONG", 0, everyDialect},
    {"BINARY-SHORT", 0, everyDialect},
    {"BIT", 0, cobol2002},
    {"BLANK", 0, everyDialect},
    {"BLOCK", 0, everyDialect},
    {"BOOLEAN", 0, cobol2002},
    {"BOTTOM", 0, everyDialect},
    {"BY", 0, everyDialect},
    {"CALL", 1, everyDialect},
    {"CALL-CONVENTION", 0, cobol2002},
    {"CANCEL", 1, everyDialect},
    {"CD", 0, everyDialect},
    {"CF", 0, everyDialect},
    {"CH", 0, everyDialect},
    {"CHARACTER", 0, everyDialect},
    {"CHARACTERS", 0, everyDialect},
    {"CLASS", 0, everyDialect},
    {"CLASS-ID", 0, cobol2002},
    {"CLOSE", 1, everyDialect},
    {"CODE", 0, everyDialect},
    {"CODE-SET", 0, everyDialect},
    {"COL", 0, everyDialect},
    {"COLLATING", 0, everyDialect},
    {"COLS", 0, cobol2002},
    {"COLUMN", 0, everyDialect},
    {"COLUMNS", 0, cobol2002},
    {"COMMA", 0, everyDialect},
    {"COMMON", 0, everyDialect},
    {"COMMUNICATION", 0, everyDialect},
    {"COMP", 0, everyDialect},
    {"COMP-1", 0, everyDialect},
    {"COMP-2", 0, everyDialect},
    {"COMP-3", 0, everyDialect},
    {"COMP-4", 0, everyDialect},
    {"COMP-5", 0, everyDialect},
    {"COMPUTATIONAL", 0, everyDialect},
    {"COMPUTATIONAL-1", 0, everyDialect},
    {"COMPUTATIONAL-2", 0, everyDialect},
    {"COMPUTATIONAL-3", 0, everyDialect},
    {"COMPUTATIONAL-4", 0, everyDialect},
    {"COMPUTATIONAL-5", 0, everyDialect},
    {"COMPUTE", 1, everyDialect},
    {"CONFIGURATION", 0, everyDialect},
    {"CONSTANT", 0, cobol2002},
    {"CONTAINS", 0, everyDialect},
    {"CONTENT", 0, everyDialect},
    {"CONTINUE", 1, everyDialect},
    {"CONTROL", 1, everyDialect},
    {"CONTROLS", 0, everyDialect},
    {"CONVERTING", 0, everyDialect},
    {"COPY", 0, everyDialect},
    {"CORR", 0, everyDialect},
    {"CORRESPONDING", 0, everyDialect},
    {"COUNT", 0, everyDialect},
    {"CRT", 0, everyDialect},
    {"CURRENCY", 0, everyDialect},
    {"CURRENT-DATE", 0, hp3000},
    {"CURSOR", 0, everyDialect},
    {"DATA", 0, everyDialect},
    {"DATE", 0, everyDialect},
    {"DAY", 0, everyDialect},
    {"DAY-OF-WEEK", 0, everyDialect},
    {"DE", 0, everyDialect},
    {"DEBUGGING", 0, everyDialect},
    {"DECIMAL-POINT", 0, everyDialect},
    {"DECLARATIVES", 0, everyDialect},
    {"DEFAULT", 0, cobol2002},
    {"DELETE", 1, everyDialect},
    {"DELIMITED", 0, everyDialect},
    {"DELIMITER", 0, everyDialect},
    {"DEPENDING", 0, everyDialect},
    {"DESCENDING", 0, everyDialect},
    {"DESTINATION", 0, everyDialect},
    {"DETAIL", 0, everyDialect},
    {"DISABLE", 1, everyDialect},
    {"DISPLAY", 1, everyDialect},
    {"DIVIDE", 1, everyDialect},
    {"DIVISION", 0, everyDialect},
    {"DOWN", 0, everyDialect},
    {"DUPLICATES", 0, everyDialect},
    {"DYNAMIC", 0, everyDialect},
    {"EGI", 0, everyDialect},
    {"ELSE", 0, everyDialect},
    {"EMI", 0, everyDialect},
    {"ENABLE", 1, everyDialect},
    {"END", 0, everyDialect},
    {"END-ACCEPT", 0, everyDialect},
    {"END-ADD", 0, everyDialect},
    {"END-CALL", 0, everyDialect},
    {"END-COMPUTE", 0, everyDialect},
    {"END-DELETE", 0, everyDialect},
    {"END-DISPLAY", 0, everyDialect},
    {"END-DIVIDE", 0, everyDialect},
    {"END-EVALUATE", 0, everyDialect},
    {"END-EXEC", 0, everyDialect},
    {"END-IF", 0, everyDialect},
    {"END-MULTIPLY", 0, everyDialect},
    {"END-OF-PAGE", 0, everyDialect},
    {"END-PERFORM", 0, everyDialect},
    {"END-READ", 0, everyDialect},
    {"END-RECEIVE", 0, everyDialect},
    {"END-RETURN", 0, everyDialect},
    {"END-REWRITE", 0, everyDialect},
    {"END-SEARCH", 0, everyDialect},
    {"END-START", 0, everyDialect},
    {"END-STRING", 0, everyDialect},
    {"END-SUBTRACT", 0, everyDialect},
    {"END-UNSTRING", 0, everyDialect},
    {"END-WRITE", 0, everyDialect},
    {"ENDING", 0, hp3000},
    {"ENTRY", 1, everyDialect},
    {"ENVIRONMENT", 0, everyDialect},
    {"EOP", 0, everyDialect},
    {"EQUAL", 0, everyDialect},
    {"ERROR", 0, everyDialect},
    {"ESI", 0, everyDialect},
    {"EVALUATE", 1, everyDialect},
    {"EXAMINE", 1, hp3000},
    {"EXCEPTION", 0, everyDialect},
    {"EXCEPTION-OBJECT", 0, cobol2002},
    {"EXCLUSIVE", 0, hp3000},
    {"EXEC", 1, everyDialect},
    {"EXIT", 1, everyDialect},
    {"EXTEND", 0, everyDialect},
    {"EXTERNAL", 0, everyDialect},
    {"FACTORY", 0, everyDialect},
    {"FALSE", 0, everyDialect},
    {"FD", 0, everyDialect},
    {"FILE", 0, everyDialect},
    {"FILE-CONTROL", 0, everyDialect},
    {"FILE-LIMIT", 0, hp3000},
    {"FILE-LIMITS", 0, hp3000},
    {"FILLER", 0, everyDialect},
    {"FINAL", 0, everyDialect},
    {"FIRST", 0, everyDialect},
    {"FLOAT-EXTENDED", 0, cobol2002},
    {"FLOAT-LONG", 0, everyDialect},
    {"FLOAT-SHORT", 0, everyDialect},
    {"FOOTING", 0, everyDialect},
    {"FOR", 0, everyDialect},
    {"FORMAT", 0, everyDialect},
    {"FREE", 1, cobol2002 | hp3000},
    {"FROM", 0, everyDialect},
    {"FUNCTION", 0, everyDialect},
    {"FUNCTION-ID", 0, cobol2002},
    {"GENERATE", 1, everyDialect},
    {"GET", 0, cobol2002},
    {"GIVING", 0, everyDialect},
    {"GLOBAL", 0, everyDialect},
    {"GO", 1, everyDialect},
    {"GOBACK", 1, everyDialect},
    {"GREATER", 0, everyDialect},
    {"GROUP", 0, everyDialect},
    {"HEADING", 0, everyDialect},
    {"HIGH-VALUE", 0, everyDialect},
    {"HIGH-VALUES", 0, everyDialect},
    {"I-O", 0, everyDialect},
    {"I-O-CONTROL", 0, everyDialect},
    {"IDENTIFICATION", 0, everyDialect},
    {"IF", 1, everyDialect},
    {"IN", 0, everyDialect},
    {"INDEX", 0, everyDialect},
    {"INDEXED", 0, everyDialect},
    {"INDICATE", 0, everyDialect},
    {"INHERITS", 0, cobol2002},
    {"INITIAL", 0, everyDialect},
    {"INITIALIZE", 1, everyDialect},
    {"INITIATE", 1, everyDialect},
    {"INPUT", 0, everyDialect},
    {"INPUT-OUTPUT", 0, everyDialect},
    {"INSPECT", 1, everyDialect},
    {"INTEGER", 0, cobol2002},
    {"INTERFACE", 0, cobol2002},
    {"INTERFACE-ID", 0, cobol2002},
    {"INTO", 0, everyDialect},
    {"INTRINSIC", 0, hp3000},
    {"INVALID", 0, everyDialect},
    {"INVOKE", 0, cobol2002},
    {"IS", 0, everyDialect},
    {"JUST", 0, everyDialect},
    {"JUSTIFIED", 0, everyDialect},
    {"KEY", 0, everyDialect},
    {"LABEL", 0, standard | hp3000},
    {"LAST", 0, everyDialect},
    {"LEADING", 0, everyDialect},
    {"LEFT", 0, everyDialect},
    {"LENGTH", 0, everyDialect},
    {"LESS", 0, everyDialect},
    {"LIMIT", 0, everyDialect},
    {"LIMITS", 0, everyDialect},
    {"LINAGE", 0, everyDialect},
    {"LINAGE-COUNTER", 0, everyDialect},
    {"LINE", 0, everyDialect},
    {"LINE-COUNTER", 0, everyDialect},
    {"LINES", 0, everyDialect},
    {"LINKAGE", 0, everyDialect},
    {"LOCAL-STORAGE", 0, cobol2002},
    {"LOCK", 1, everyDialect},
    {"LOW-VALUE", 0, everyDialect},
    {"LOW-VALUES", 0, everyDialect},
    {"MERGE", 1, everyDialect},
    {"MESSAGE", 0, everyDialect},
    {"METHOD", 0, cobol2002},
    {"METHOD-ID", 0, cobol2002},
    {"MODE", 0, everyDialect},
    {"MORE-LABELS", 0, hp3000},
    {"MOVE", 1, everyDialect},
    {"MULTIPLY", 1, everyDialect},
    {"NATIONAL", 0, cobol2002},
    {"NATIONAL-EDITED", 0, cobol2002},
    {"NATIVE", 0, everyDialect},
    {"NEGATIVE", 0, everyDialect},
    {"NESTED", 0, cobol2002},
    {"NEXT", 1, everyDialect},
    {"NO", 0, everyDialect},
    {"NOLIST", 0, hp3000},
    {"NOT", 0, everyDialect},
    {"NULL", 0, cobol2002},
    {"NUMBER", 0, everyDialect},
    {"NUMERIC", 0, everyDialect},
    {"NUMERIC-EDITED", 0, everyDialect},
    {"OBJECT", 0, cobol2002},
    {"OBJECT-COMPUTER", 0, everyDialect},
    {"OCCURS", 0, everyDialect},
    {"OF", 0, everyDialect},
    {"OFF", 0, everyDialect},
    {"OMITTED", 0, everyDialect},
    {"ON", 1, everyDialect},
    {"OPEN", 1, everyDialect},
    {"OPTIONAL", 0, everyDialect},
    {"OPTIONS", 0, cobol2002},
    {"OR", 0, everyDialect},
    {"ORDER", 0, everyDialect},
    {"ORGANIZATION", 0, everyDialect},
    {"OTHER", 0, everyDialect},
    {"OUTPUT", 0, everyDialect},
    {"OVERFLOW", 0, everyDialect},
    {"OVERRIDE", 0, cobol2002},
    {"PACKED-DECIMAL", 0, everyDialect},
    {"PADDING", 0, everyDialect},
    {"PAGE", 0, everyDialect},
    {"PAGE-COUNTER", 0, everyDialect},
    {"PERFORM", 1, everyDialect},
    {"PF", 0, everyDialect},
    {"PH", 0, everyDialect},
    {"PIC", 0, everyDialect},
    {"PICTURE", 0, everyDialect},
    {"PLUS", 0, everyDialect},
    {"POINTER", 0, everyDialect},
    {"POSITION", 0, everyDialect},
    {"POSITIVE", 0, everyDialect},
    {"PRESENT", 0, cobol2002},
    {"PREVIOUS", 0, everyDialect},
    {"PRINTING", 0, everyDialect},
    {"PROCEDURE", 0, everyDialect},
    {"PROCEDURES", 0, everyDialect},
    {"PROCESSING", 0, hp3000},
    {"PROGRAM", 0, everyDialect},
    {"PROGRAM-ID", 0, everyDialect},
    {"PROGRAM-POINTER", 0, cobol2002},
    {"PROPERTY", 0, cobol2002},
    {"PROTOTYPE", 0, cobol2002},
    {"PURGE", 1, everyDialect},
    {"QUEUE", 0, everyDialect},
    {"QUOTE", 0, everyDialect},
    {"QUOTES", 0, everyDialect},
    {"RAISE", 0, cobol2002},
    {"RAISING", 0, cobol2002},
    {"RANDOM", 0, everyDialect},
    {"RD", 0, everyDialect},
    {"READ", 1, everyDialect},
    {"RECEIVE", 1, everyDialect},
    {"RECORD", 0, everyDialect},
    {"RECORDING", 0, everyDialect},
    {"RECORDS", 0, everyDialect},
    {"REDEFINES", 0, everyDialect},
    {"REEL", 0, everyDialect},
    {"REFERENCE", 0, everyDialect},
    {"REFERENCES", 0, everyDialect},
    {"RELATIVE", 0, everyDialect},
    {"RELEASE", 1, everyDialect},
    {"REMAINDER", 0, everyDialect},
    {"REMOVAL", 0, everyDialect},
    {"RENAMES", 0, everyDialect},
    {"REPLACE", 0, everyDialect},
    {"REPLACING", 0, everyDialect},
    {"REPORT", 0, everyDialect},
    {"REPORTING", 0, everyDialect},
    {"REPORTS", 0, everyDialect},
    {"REPOSITORY", 0, cobol2002},
    {"RESERVE", 0, everyDialect},
    {"RESET", 1, cobol2002},
    {"RESUME", 0, cobol2002},
    {"RETRY", 0, cobol2002},
    {"RETURN", 1, everyDialect},
    {"RETURN-CODE", 0, everyDialect},
    {"RETURNING", 0, everyDialect},
    {"REWIND", 0, everyDialect},
    {"REWRITE", 1, everyDialect},
    {"RF", 0, everyDialect},
    {"RH", 0, everyDialect},
    {"RIGHT", 0, everyDialect},
    {"ROUNDED", 0, everyDialect},
    {"RUN", 1, everyDialect},
    {"SAME", 0, everyDialect},
    {"SCREEN", 0, standard | cobol2002},
    {"SD", 0, everyDialect},
    {"SEARCH", 1, everyDialect},
    {"SECTION", 0, everyDialect},
    {"SEEK", 0, hp3000},
    {"SEGMENT", 0, everyDialect},
    {"SELECT", 0, everyDialect},
    {"SELF", 0, cobol2002},
    {"SEND", 1, everyDialect},
    {"SENTENCE", 0, everyDialect},
    {"SEPARATE", 0, everyDialect},
    {"SEQUENCE", 0, everyDialect},
    {"SEQUENTIAL", 0, everyDialect},
    {"SET", 1, everyDialect},
    {"SHARING", 0, cobol2002},
    {"SIGN", 0, everyDialect},
    {"SIZE", 0, everyDialect},
    {"SORT", 1, everyDialect},
    {"SORT-MERGE", 0, everyDialect},
    {"SOURCE", 0, everyDialect},
    {"SOURCE-COMPUTER", 0, everyDialect},
    {"SOURCES", 0, cobol2002},
    {"SPACE", 0, everyDialect},
    {"SPACES", 0, everyDialect},
    {"SPECIAL-NAMES", 0, everyDialect},
    {"STANDARD", 0, everyDialect},
    {"STANDARD-1", 0, everyDialect},
    {"STANDARD-2", 0, everyDialect},
    {"STANDARD-3", 0, cobol2002},
    {"START", 1, everyDialect},
    {"STATUS", 0, everyDialect},
    {"STOP", 1, everyDialect},
    {"STRING", 1, everyDialect},
    {"SUB-QUEUE-1", 0, everyDialect},
    {"SUB-QUEUE-2", 0, everyDialect},
    {"SUB-QUEUE-3", 0, everyDialect},
    {"SUBTRACT", 1, everyDialect},
    {"SUM", 0, everyDialect},
    {"SUPER", 0, cobol2002},
    {"SUPPRESS", 1, everyDialect},
    {"SYMBOLIC", 0, everyDialect},
    {"SYNC", 0, everyDialect},
    {"SYNCHRONIZED", 0, everyDialect},
    {"SYSTEM-DEFAULT", 0, cobol2002},
    {"TABLE", 0, cobol2002},
    {"TALLY", 0, hp3000},
    {"TALLYING", 0, everyDialect},
    {"TERMINAL", 0, everyDialect},
    {"TERMINATE", 1, everyDialect},
    {"TEST", 0, everyDialect},
    {"TEXT", 0, everyDialect},
    {"THAN", 0, everyDialect},
    {"THEN", 0, everyDialect},
    {"THROUGH", 0, everyDialect},
    {"THRU", 0, everyDialect},
    {"TIME", 0, everyDialect},
    {"TIME-OF-DAY", 0, hp3000},
    {"TIMES", 0, everyDialect},
    {"TO", 0, everyDialect},
    {"TOP", 0, everyDialect},
    {"TRAILING", 0, everyDialect},
    {"TRUE", 0, everyDialect},
    {"TYPE", 0, everyDialect},
    {"TYPEDEF", 0, cobol2002},
    {"UN-EXCLUSIVE", 0, hp3000},
    {"UNIT", 0, everyDialect},
    {"UNIVERSAL", 0, cobol2002},
    {"UNLOCK", 1, cobol2002},
    {"UNSTRING", 1, everyDialect},
    {"UNTIL", 0, everyDialect},
    {"UP", 0, everyDialect},
    {"UPON", 0, everyDialect},
    {"USAGE", 0, everyDialect},
    {"USE", 1, everyDialect},
    {"USER-DEFAULT", 0, cobol2002},
    {"USING", 0, everyDialect},
    {"VALID", 0, cobol2002},
    {"VALIDATE", 0, cobol2002},
    {"VALUE", 0, everyDialect},
    {"VALUES", 0, everyDialect},
    {"VARYING", 0, everyDialect},
    {"WHEN", 0, everyDialect},
    {"WHEN-COMPILED", 0, hp3000},
    {"WITH", 0, everyDialect},
    {"WORKING-STORAGE", 0, everyDialect},
    {"WRITE", 1, everyDialect},
    {"ZERO", 0, everyDialect},
    {"ZEROES", 0, everyDialect},
    {"ZEROS", 0, everyDialect},
    {"z", 0, 0},
};

const char* const functionNames[] = {
    "ABS", "ACOS", "ANNUITY", "ASIN", "ATAN", "BOOLEAN-OF-INTEGER", "BYTE-LENGTH", "CHAR",
    "CHAR-NATIONAL", "COS", "CURRENT-DATE", "DATE-OF-INTEGER", "DATE-TO-YYYYMMDD",
    "DAY-OF-INTEGER", "DAY-TO-YYYYDDD", "DISPLAY-OF", "E", "EXCEPTION-FILE", "EXCEPTION-LOCATION",
    "EXCEPTION-STATEMENT", "EXCEPTION-STATUS", "EXP", "EXP10", "FACTORIAL", "FRACTION-PART",
    "HIGHEST-ALGEBRAIC", "INTEGER", "INTEGER-OF-BOOLEAN", "INTEGER-OF-DATE", "INTEGER-OF-DAY",
    "INTEGER-PART", "LENGTH", "LOCALE-COMPARE", "LOCALE-DATE", "LOCALE-TIME", "LOG", "LOG10",
    "LOWER-CASE", "LOWEST-ALGEBRAIC", "MAX", "MEAN", "MEDIAN", "MIDRANGE", "MIN", "MOD",
    "NATIONAL-OF", "NUMVAL", "NUMVAL-C", "NUMVAL-F", "ORD", "ORD-MAX", "ORD-MIN", "PI",
    "PRESENT-VALUE", "RANDOM", "RANGE", "REM", "REVERSE", "SIGN", "SIN", "SQRT",
    "STANDARD-COMPARE", "STANDARD-DEVIATION", "SUM", "TAN", "TEST-DATE-YYYYMMDD",
    "TEST-DAY-YYYYDDD", "TEST-NUMVAL", "TEST-NUMVAL-C", "TEST-NUMVAL-F", "TRIM", "UPPER-CASE", "VARIANCE",
    "WHEN-COMPILED", "YEAR-TO-YYYY",
    "z",
};

const char* const exceptionNames[] = {
    "EC-ALL", "EC-ARGUMENT", "EC-ARGUMENT-FUNCTION", "EC-ARGUMENT-IMP", "EC-BOUND", "EC-BOUND-IMP",
    "EC-BOUND-ODO", "EC-BOUND-PTR", "EC-BOUND-REF-MOD", "EC-BOUND-SUBSCRIPT", "EC-DATA",
    "EC-DATA-CONVERSION", "EC-DATA-CURRENCY", "EC-DATA-IMP", "EC-DATA-INCOMPATIBLE",
    "EC-DATA-PTR-NULL", "EC-FLOW", "EC-FLOW-GLOBAL-EXIT", "EC-FLOW-GLOBAL-GOBACK", "EC-FLOW-IMP",
    "EC-FLOW-RELEASE", "EC-FLOW-REPORT", "EC-FLOW-RETURN", "EC-FLOW-USE", "EC-I-O",
    "EC-I-O-AT-END", "EC-I-O-EOP", "EC-I-O-EOP-OVERFLOW", "EC-I-O-FILE-SHARING", "EC-I-O-IMP",
    "EC-I-O-INVALID-KEY", "EC-I-O-LINAGE", "EC-I-O-LOGIC-ERROR", "EC-I-O-PERMANENT-ERROR",
    "EC-I-O-RECORD-OPERATION", "EC-IMP", "EC-LOCALE", "EC-LOCALE-IMP", "EC-LOCALE-INCOMPATIBLE",
    "EC-LOCALE-MISSING", "EC-LOCALE-SIZE", "EC-OO", "EC-OO-CONFORMANCE", "EC-OO-EXCEPTION",
    "EC-OO-IMP", "EC-OO-METHOD", "EC-OO-NULL", "EC-OO-RESOURCE", "EC-OO-UNIVERSAL", "EC-ORDER",
    "EC-ORDER-IMP", "EC-ORDER-NOT-SUPPORTED", "EC-OVERFLOW", "EC-OVERFLOW-IMP",
    "EC-OVERFLOW-STRING", "EC-OVERFLOW-UNSTRING", "EC-PROGRAM", "EC-PROGRAM-ARG-MISMATCH",
    "EC-PROGRAM-ARG-OMITTED", "EC-PROGRAM-CANCEL-ACTIVE", "EC-PROGRAM-IMP", "EC-PROGRAM-NOT-FOUND",
    "EC-PROGRAM-PTR-NULL", "EC-PROGRAM-RECURSIVE-CALL", "EC-PROGRAM-RESOURCES", "EC-RAISING",
    "EC-RAISING-IMP", "EC-RAISING-NOT-SPECIFIED", "EC-RANGE", "EC-RANGE-IMP", "EC-RANGE-INDEX",
    "EC-RANGE-INSPECT-SIZE", "EC-RANGE-INVALID", "EC-RANGE-PERFORM-VARYING", "EC-RANGE-PTR",
    "EC-RANGE-SEARCH-INDEX", "EC-RANGE-SEARCH-NO-MATCH", "EC-REPORT", "EC-REPORT-ACTIVE",
    "EC-REPORT-COLUMN-OVERLAP", "EC-REPORT-FILE-MODE", "EC-REPORT-IMP", "EC-REPORT-INACTIVE",
    "EC-REPORT-LINE-OVERLAP", "EC-REPORT-LINE-WIDTH", "EC-REPORT-NOT-TERMINATED",
    "EC-REPORT-PAGE-LIMIT", "EC-REPORT-SUM-SIZE", "EC-SCREEN", "EC-SCREEN-FIELD-OVERLAP",
    "EC-SCREEN-IMP", "EC-SCREEN-ITEM-TRUNCATED", "EC-SCREEN-LINE-NUMBER",
    "EC-SCREEN-STARTING-COLUMN", "EC-SIZE", "EC-SIZE-ADDRESS", "EC-SIZE-EXPONENTIATION",
    "EC-SIZE-IMP", "EC-SIZE-OVERFLOW", "EC-SIZE-TRUNCATION", "EC-SIZE-UNDERFLOW",
    "EC-SIZE-ZERO-DIVIDE", "EC-SORT-MERGE", "EC-SORT-MERGE-ACTIVE", "EC-SORT-MERGE-FILE-OPEN",
    "EC-SORT-MERGE-IMP", "EC-SORT-MERGE-RELEASE", "EC-SORT-MERGE-RETURN", "EC-SORT-MERGE-SEQUENCE",
    "EC-STORAGE", "EC-STORAGE-IMP", "EC-STORAGE-NOT-ALLOC", "EC-STORAGE-NOT-AVAIL", "EC-USER",
    "EC-VALIDATE", "EC-VALIDATE-CONTENT", "EC-VALIDATE-FORMAT", "EC-VALIDATE-IMP",
    "EC-VALIDATE-RELATION",
    "z",
};

int lastRowBeforeSentinel(const reservedWordDefinition* table) { return lastRowOf(table); }
int lastRowBeforeSentinel(const char* const* table) { return lastRowOf(table); }

// Each lookup checks its table's order once; max stays 0 until then.

const reservedWordDefinition* checkReservedWord(const char* word, int dialectMask) {
  static const WordIndex index(reservedWords, lastRowBeforeSentinel(reservedWords));
  const int row = index.find(reservedWords, word);
  if (row < 0 || (reservedWords[row].mask & dialectMask) == 0) return nullptr;
  return &reservedWords[row];
}

const char* checkFunctionName(const char* word) {
  static int max = 0;
  if (max == 0) max = lastRowBeforeSentinel(functionNames);
  return findRow(functionNames, max, word) < 0 ? nullptr : word;
}

const char* checkExceptionName(const char* word) {
  static int max = 0;
  if (max == 0) max = lastRowBeforeSentinel(exceptionNames);
  return findRow(exceptionNames, max, word) < 0 ? nullptr : word;
}
