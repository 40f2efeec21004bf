#include "generic.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace {

// Answers whether the tokens at the parser's position are what looksRight
// accepts, and gives the position back whatever the answer: a recoverer
// never consumes anything.
template <class Look>
int lookAhead(Parser& parser, Look looksRight) {
  auto& cobol = static_cast<CobolParser&>(parser);
  const ParserState start = cobol.getParserState();
  const bool found = looksRight(cobol);
  cobol.setParserState(start);
  return found ? 1 : 0;
}

// A procedure name as it starts a section or paragraph header.
bool procedureName(CobolParser& parser) {
  return parser.dataName() != nullptr || parser.unsignedIntegerLiteral() != nullptr;
}

}  // namespace

int ReservedRecoverer::recover(Parser& parser) {
  return lookAhead(
      parser, [this](CobolParser& p) { return p.optionalReserved(word.getData()) != nullptr; });
}

int ParagraphHeaderRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [this](CobolParser& p) {
    return p.optionalReserved(word.getData()) != nullptr || p.paragraphWordApartFollows(word.getData());
  });
}

int OpRecoverer::recover(Parser& parser) {
  return lookAhead(parser,
                   [this](CobolParser& p) { return p.optionalOp(op.getData()) != nullptr; });
}

int SectionRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [this](CobolParser& p) {
    if (word.size() != 0 && p.misspeltHeaderFollows(word.getData(), "SECTION")) return true;
    const bool header =
        word.size() == 0 ? procedureName(p) : p.optionalReserved(word.getData()) != nullptr;
    return header && p.optionalReserved("SECTION") != nullptr;
  });
}

int DivisionRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [this](CobolParser& p) {
    const bool identification = std::strcmp(word.getData(), "IDENTIFICATION") == 0;
    if (!identification && p.misspeltHeaderFollows(word.getData(), "DIVISION")) return true;
    const char* first =
        identification ? p.identificationWord() : p.optionalReserved(word.getData());
    return first != nullptr && p.optionalReserved("DIVISION") != nullptr;
  });
}

int ProgramEndRecoverer::recover(Parser& parser) {
  return lookAhead(parser,
                   [](CobolParser& p) { return p.optionalReserved("END") != nullptr || p.joinedEndProgramFollows(); });
}

int DotRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) { return p.dot() != nullptr; });
}

int ParagraphRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) {
    if (p.headerAfterMissingPeriod()) return true;
    return p.previousIsDot() != nullptr && procedureName(p) && p.dot() != nullptr;
  });
}

int DivisionBodyRecoverer::recover(Parser& parser) {
  return static_cast<CobolParser&>(parser).divisionBodyFollows(division.getData()) ? 1 : 0;
}

int VerbRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) { return p.verb() != nullptr; });
}

namespace {

// The words that start a clause of a data description entry, or one of
// its phrases, in ascending order for the binary search.
const char* const dataRecordClauseWords[] = {
    "ALLOW",          "ASCENDING",       "BINARY",         "BLANK",           "CLASS",
    "COLUMN",         "COMP",            "COMP-1",         "COMP-2",          "COMP-3",
    "COMP-4",         "COMP-5",          "COMPUTATIONAL",  "COMPUTATIONAL-1", "COMPUTATIONAL-2",
    "COMPUTATIONAL-3", "COMPUTATIONAL-4", "COMPUTATIONAL-5", "DEFAULT",        "DESCENDING",
    "DESTINATION",    "DISPLAY",         "ERROR",          "EXTERNAL",        "FLOAT-EXTENDED",
    "FLOAT-LONG",     "FLOAT-SHORT",     "GLOBAL",         "INDEX",           "INDEXED",
    "INTEGER",        "INVALID",         "IS",             "JUST",            "JUSTIFIED",
    "LEADING",        "LINE",            "LOCAL",          "NATIONAL",        "NUMERIC",
    "OCCURS",         "PACKED-DECIMAL",  "PIC",            "PICTURE",         "POINTER",
    "POSITION",       "PRESENT",         "PROGRAM-POINTER", "PROPERTY",       "REDEFINES",
    "RENAMES",        "ROW",             "SAME",           "SELECT",          "SIGN",
    "SYNC",           "SYNCHRONIZED",    "TRAILING",       "TYPE",            "TYPEDEF",
    "USAGE",          "VALUE",           "VALUES",         "VARYING",         "WITH",
};

// The words that start a clause of a report group entry, in ascending
// order.
const char* const reportGroupClauseWords[] = {
    "BLANK",   "COL",     "COLS",   "COLUMN", "COLUMNS",   "DISPLAY", "ERROR",  "GROUP",
    "JUSTIFIED", "LINE",  "NATIONAL", "NEXT", "OCCURS",    "PICTURE", "PRESENT", "SIGN",
    "SOURCE",  "SUM",     "TYPE",   "USAGE",  "VALUE",     "VALUES",  "VARYING",
};

// Whether word, which may be null, is one of the words of a table in
// ascending order.
template <std::size_t n>
bool inSortedWords(const char* word, const char* const (&words)[n]) {
  return word != nullptr &&
         std::binary_search(std::begin(words), std::end(words), word,
                            [](const char* a, const char* b) { return std::strcmp(a, b) < 0; });
}

}  // namespace

bool dataClauseWord(const char* word) { return inSortedWords(word, dataRecordClauseWords); }

int DataRecordRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) { return dataClauseWord(p.reservedWord()); });
}

int ReportGroupRecoverer::recover(Parser& parser) {
  return lookAhead(parser, [](CobolParser& p) {
    return inSortedWords(p.reservedWord(), reportGroupClauseWords);
  });
}

namespace {

// The words that start a clause of a screen entry, in ascending order
// for the binary search.
const char* const screenClauseWords[] = {
    "AUTO",      "AUTO-SKIP", "BACKGROUND-COLOR", "BACKGROUND-COLOUR", "BEEP",
    "BELL",      "BLANK",     "BLINK",            "COL",               "COLUMN",
    "DISPLAY",   "ERASE",     "FOREGROUND-COLOR", "FOREGROUND-COLOUR", "FROM",
    "FULL",      "GLOBAL",    "HIGH",             "HIGHLIGHT",         "JUST",
    "JUSTIFIED", "LINE",      "LOW",              "LOWLIGHT",          "NATIONAL",
    "OCCURS",    "OFF",       "PIC",              "PICTURE",           "POSITION",
    "REQUIRED",  "REVERSE-VIDEO", "SECURE",       "SIGN",              "TO",
    "UNDERLINE", "USAGE",     "USING",            "VALUE",
};

}  // namespace

bool screenClauseWord(const char* word) { return inSortedWords(word, screenClauseWords); }

int ScreenDescriptionRecoverer::recover(Parser& parser) {
  // Most screen words are not reserved: any word counts.
  return lookAhead(parser, [](CobolParser& p) { return screenClauseWord(p.id()); });
}
