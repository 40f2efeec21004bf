// Division, section and END PROGRAM headers with one word misspelt
// (DATTA DIVISION, DATA DIVSION, FILES SECTION, END PROGRAMM, END-PROGRAM),
// with their two words joined by a hyphen (FILE-SECTION, DATA-DIVISION),
// or with the hyphen of a header word written as a blank (WORKING
// STORAGE SECTION, FILE CONTROL). Such a header is reported once, at the
// misspelt word, and read as the header it was meant to be: a division
// or section left unread would drop every entry in it, and each
// reference to them would be reported again. The constructs before a
// header stop at it as they stop at the header written right
// (generic.cc).
//
// A word resembles another when one or two letters are wrong, missing,
// added or swapped (one for words of up to five letters); a reserved
// word never stands for another.

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cobolparser.h"

bool CobolParser::resembles(const char* written, const char* word) {
  const std::size_t n = std::strlen(written);
  const std::size_t m = std::strlen(word);
  const std::size_t allowed = m <= 5 ? 1 : 2;
  if (n < 3 || (n > m ? n - m : m - n) > allowed || std::strcmp(written, word) == 0) return false;
  // The edit distance with swaps of neighbours, row by row.
  std::vector<std::size_t> before(m + 1), previous(m + 1), current(m + 1);
  for (std::size_t j = 0; j <= m; ++j) previous[j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    current[0] = i;
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t change = written[i - 1] == word[j - 1] ? 0 : 1;
      current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
      if (i > 1 && j > 1 && written[i - 1] == word[j - 2] && written[i - 2] == word[j - 1]) {
        current[j] = std::min(current[j], before[j - 2] + 1);
      }
    }
    before.swap(previous);
    previous.swap(current);
  }
  return previous[m] <= allowed;
}

namespace {

// What ends a header: its period, or the USING or RETURNING phrase of
// the procedure division.
bool headerEnds(CobolParser& parser, const char* second) {
  if (parser.dot() != nullptr) return true;
  return std::strcmp(second, "DIVISION") == 0 && parser.reservedFollows({"USING", "RETURNING", "GIVING", "CHAINING"});
}

// A header word written as words apart where it has hyphens (WORKING
// STORAGE for WORKING-STORAGE): two or more words that, joined by
// hyphens, make it. Consumes the tokens looked at.
bool wordWrittenApart(CobolParser& parser, const char* word) {
  const std::size_t length = std::strlen(word);
  std::string joined;
  int parts = 0;
  while (joined.size() < length) {
    const char* part = parser.id();
    if (part == nullptr) return false;
    if (parts++ > 0) joined += '-';
    joined += part;
    if (joined.size() > length || joined.compare(0, joined.size(), word, joined.size()) != 0) return false;
  }
  return parts > 1;
}

// The first word misspelt or written apart. Consumes the tokens looked
// at.
bool misspeltWord(CobolParser& parser, const char* first) {
  const ParserState start = parser.getParserState();
  const char* word = parser.dataName();
  if (word != nullptr && CobolParser::resembles(word, first)) return true;
  parser.setParserState(start);
  return wordWrittenApart(parser, first);
}

// The first word misspelt, then second and the header's end. Consumes
// the tokens looked at.
bool misspeltFirstWord(CobolParser& parser, const char* first, const char* second) {
  return misspeltWord(parser, first) && parser.optionalReserved(second) != nullptr && headerEnds(parser, second);
}

// The two words joined by a hyphen into one, as written or misspelt,
// then the header's end. Consumes the tokens looked at.
bool joinedWords(CobolParser& parser, const char* first, const char* second) {
  const char* word = parser.dataName();
  const std::string joined = std::string(first) + "-" + second;
  return word != nullptr && (joined == word || CobolParser::resembles(word, joined.c_str())) &&
         headerEnds(parser, second);
}

// The second word misspelt, after the first: a word resembling second,
// then the header's end. Consumes the tokens looked at.
bool misspeltSecondWord(CobolParser& parser, const char* second) {
  const char* word = parser.dataName();
  return word != nullptr && CobolParser::resembles(word, second) && headerEnds(parser, second);
}

}  // namespace

bool CobolParser::misspeltHeaderFollows(const char* first, const char* second) {
  const ParserState start = getParserState();
  bool misspelt = misspeltFirstWord(*this, first, second);
  if (!misspelt) {
    setParserState(start);
    misspelt = optionalReserved(first) != nullptr && misspeltSecondWord(*this, second);
  }
  if (!misspelt) {
    setParserState(start);
    misspelt = joinedWords(*this, first, second);
  }
  setParserState(start);
  return misspelt;
}

const char* CobolParser::misspeltHeaderWord(const char* first, const char* second) {
  const ParserState start = getParserState();
  const bool misspelt = misspeltFirstWord(*this, first, second);
  setParserState(start);
  if (misspelt) {
    expected(first);
    misspeltWord(*this, first);
    return first;
  }
  const bool joined = joinedWords(*this, first, second);
  setParserState(start);
  if (!joined) return nullptr;
  expected((std::string(first) + " " + second).c_str());
  dataName();
  // The second word is read with the first.
  joinedHeaderEnd = getParserState().position;
  return first;
}

bool CobolParser::paragraphWordApartFollows(const char* word) {
  const ParserState start = getParserState();
  const bool apart = wordWrittenApart(*this, word);
  setParserState(start);
  return apart;
}

const char* CobolParser::paragraphHeaderWord(const char* word) {
  if (const char* written = optionalReserved(word)) return written;
  if (!paragraphWordApartFollows(word)) return nullptr;
  expected(word);
  wordWrittenApart(*this, word);
  return word;
}

const char* CobolParser::headerSecondWord(const char* second) {
  if (getParserState().position == joinedHeaderEnd) return second;
  if (const char* word = optionalReserved(second)) return word;
  const ParserState start = getParserState();
  const bool misspelt = misspeltSecondWord(*this, second);
  setParserState(start);
  if (!misspelt) return requiredReserved(second);
  printError("Missing '%s'", second);
  dataName();
  return second;
}

bool CobolParser::headerDot() {
  if (dot() != nullptr) return true;
  lastToken();
  if (!atEndOfInput() && startsLineAfterNoPeriod()) {
    expected("'.'");
    return true;
  }
  return requiredDot() != nullptr;
}

// ---------------------------------------------------------------------
// END PROGRAM

namespace {

// END-PROGRAM or ENDPROGRAM, as one word.
bool joinedEndProgramWord(const char* word) {
  return word != nullptr && std::strncmp(word, "END", 3) == 0 &&
         (std::strcmp(word, "END-PROGRAM") == 0 || CobolParser::resembles(word, "END-PROGRAM"));
}

// A program's name and the period after it. Consumes the tokens looked
// at.
bool nameAndPeriod(CobolParser& parser) {
  return parser.programNameWord() != nullptr && (parser.dot() != nullptr || parser.atEndOfInput());
}

}  // namespace

bool CobolParser::joinedEndProgramFollows() {
  const ParserState start = getParserState();
  const bool joined = joinedEndProgramWord(dataName()) && nameAndPeriod(*this);
  setParserState(start);
  return joined;
}

bool CobolParser::endProgramWords() {
  if (optionalReserved("END") == nullptr) {
    if (!joinedEndProgramFollows()) return false;
    expected("END PROGRAM");
    dataName();
    return true;
  }
  if (optionalReserved("PROGRAM") != nullptr) return true;
  // A misspelt PROGRAM before the name, or none.
  const ParserState afterEnd = getParserState();
  const bool misspelt = dataName() != nullptr && nameAndPeriod(*this);
  setParserState(afterEnd);
  const bool without = !misspelt && nameAndPeriod(*this);
  setParserState(afterEnd);
  if (!misspelt && !without) {
    requiredReserved("PROGRAM");
    return true;
  }
  printError("Missing 'PROGRAM'");
  if (misspelt) dataName();
  return true;
}
