#ifndef COBOLPARSER_H
#define COBOLPARSER_H

// The COBOL front end's reading side: the source reader, which turns a
// file into fixed-format lines, and the parser object that reads them.
//
// Source is in fixed reference format: columns 1 to 6 are the sequence
// area, column 7 the indicator, columns 8 to 72 the program text, and
// columns 73 and beyond the identification area, which is ignored.

#include <map>

#include "comp_ibox.h"
#include "comp_parser.h"
#include "comp_text.h"

namespace Cobol {
class CompilationGroup;
class Copy;
class Replace;
class Sign;
}  // namespace Cobol

// A COBOL source file (the main file, a COPY member or an included
// file). Every line it delivers is exactly 72 columns and a line feed:
// TABs expanded to the next multiple of 8, carriage returns at the end
// removed, short lines padded with blanks, long ones cut. With the
// listing switch on, each line is listed once on standard output as it
// is first read.
class CobolFileInputBox : public BufferedFileInputBox {
 public:
  static const int lineWidth = 72;

  explicit CobolFileInputBox(const char* path);

  // The flag that switches the listing, owned by the parser reading the
  // box; null (the default) lists nothing.
  void setListingSwitch(const bool* wantList) { listingSwitch = wantList; }

  // Reads the next physical line into line, TABs expanded; returns the
  // '\n' that ended it (not stored), or -1 at the end of the file.
  int readPhysicalLine(Text& line);
  void readLine() override;

 private:
  // "%5d: %s\n" with the line's trailing blanks removed.
  void writeListing(int lineNumber, const Text& line);

  int lastListedLine = 0;  // a line re-read after backtracking is not listed again
  const bool* listingSwitch = nullptr;
};

// The one parser of a source file. Its parse routines read characters
// through getChar, which applies the reference format: the sequence area
// is dropped, the indicator column decides about comment, debugging,
// continuation and card lines, runs of blanks outside literals arrive as
// one blank.
class CobolParser : public AllTokenParser {
 public:
  // An HP-3000 macro defined by a DEFINE card.
  struct Define {
    int line = 0;  // where the body starts, to place the expansion's tokens
    int column = 0;
    char parameterChar = '!';  // the parameter character when it was defined
    Text body;  // as read, line ends and sequence areas included
  };

  // One input source. It owns its box and its COPY and REPLACE records;
  // its SourceFile stays alive for the nodes and tokens that refer to it.
  class CobolParserEnvironment : public Parser::ParserEnvironment {
   public:
    CobolParserEnvironment() = default;
    ~CobolParserEnvironment() override;

    Cobol::Copy* copy = nullptr;  // the COPY whose member this reads, with its REPLACING
    Cobol::Replace* replace = nullptr;  // the REPLACE in force for this text
    bool isReplacement = false;  // replacement text: read without the reference format
    bool skipping = false;  // source lines skipped by a false HP-3000 IF card
  };

  // Reads box, which it owns from now on.
  explicit CobolParser(CobolFileInputBox* box);
  ~CobolParser() override;

  ParserEnvironment* buildEnvironment() override;
  CobolParserEnvironment* currentCobolEnvironment() const {
    return static_cast<CobolParserEnvironment*>(currentEnvironment);
  }

  void setDialect(int d) { dialect = d; }
  void setWantList(int on) { wantList = on != 0; }

  // The current environment's records and flags. The setters store the
  // pointer; the environment owns it from then on.
  Cobol::Copy* getCopy() const { return currentCobolEnvironment()->copy; }
  void setCopy(Cobol::Copy* c) { currentCobolEnvironment()->copy = c; }
  Cobol::Replace* getReplace() const { return currentCobolEnvironment()->replace; }
  void setReplace(Cobol::Replace* r) { currentCobolEnvironment()->replace = r; }
  bool getIsReplacement() const { return currentCobolEnvironment()->isReplacement; }
  bool skipping() const { return currentCobolEnvironment()->skipping; }

  // The next character of the current environment in reference format,
  // 0 to 255, or -1 at its end. It never leaves the environment.
  int getChar() override;
  // Reads the indicator column and returns the character that stands for
  // it: a blank for an ordinary line, the result of skipping the line for
  // comment, debugging and ignored lines.
  int fixedPreprocess();
  // Reads raw characters up to the first that is not a blank and returns
  // it, consumed.
  int skipBlanks();
  // Reads raw characters to and including the next '\n' and returns it;
  // -1 at the end of the input.
  int skipRestOfLine();
  // Handles an HP-3000 card after its "$" and returns the character to
  // deliver in its place.
  int cobol3000DollarCard();

  // Back to the lexical settings a program starts with: the decimal
  // point, grouping character and currency symbol, debugging mode, the
  // default sign and the CURSOR and CRT STATUS items. Each top-level
  // program starts from them; a nested program keeps its parent's.
  void resetLexicalSettings();

  // Reads one source file's programs and returns the tree's root.
  Cobol::CompilationGroup* parseCompilationGroup();

  // Lexical settings and reading state, used by the lexer and the parse
  // routines.
  char decimalPoint;       // of numeric literals; ',' after DECIMAL-POINT IS COMMA
  char groupingCharacter;  // the other of '.' and ','
  char currencySymbol;     // of picture strings
  bool inLiteral;      // a literal is being scanned: no blank compression
  bool inWhiteSpace;   // separators are being scanned: no compression, no look-ahead
  bool wantList;       // the source listing; the boxes of this parser point here
  bool debuggingMode;  // WITH DEBUGGING MODE: debugging lines are compiled
  bool inSql;          // inside EXEC SQL
  bool allTokens;      // token-dump mode: directives are not acted on
  int dialect;         // this file's copy of the dialect setting
  char macroKeyChar;
  char macroParmChar;
  char macroDelimiterChar;
  bool xSwitches[10];  // HP-3000 compile switches X0 to X9
  Cobol::Sign* defaultSign;  // SPECIAL-NAMES NUMERIC SIGN; not owned
  SyntaxNode* cursorItem;     // SPECIAL-NAMES CURSOR; not owned
  SyntaxNode* crtStatusItem;  // SPECIAL-NAMES CRT STATUS; not owned
  std::map<Text, Define*> defines;  // owned

 private:
  // The current box's next character, without the reference format.
  int rawChar() { return ibox()->getChar(); }
  // getChar's handling of a line end: looks at the next line's
  // indicator to join a continuation line and pass over comment lines.
  int lineEnd();
};

#endif
