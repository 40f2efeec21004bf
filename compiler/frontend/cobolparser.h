#ifndef COBOLPARSER_H
#define COBOLPARSER_H

// The COBOL front end's reading side: the source reader, which turns a
// file into fixed-format lines, and the parser object that reads them.
//
// Source is in fixed reference format: columns 1 to 6 are the sequence
// area, column 7 the indicator, columns 8 to 72 the program text, and
// columns 73 and beyond the identification area, which is ignored.

#include <initializer_list>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "comp_ibox.h"
#include "comp_parser.h"
#include "comp_text.h"
#include "reservedwords.h"

namespace Cobol {
class CobolNode;
class CompilationGroup;
class Copy;
class CopyReplace;
class Replace;
class Replacing;
class Sign;
}  // namespace Cobol

// A COBOL source file (the main file, a COPY member or an included
// file). Every line it delivers is exactly 72 columns and a line feed:
// TABs expanded to the next multiple of 8, carriage returns at the end
// removed, short lines padded with blanks, long ones cut. With the
// listing switch on, each line is listed once on standard output as it
// is first read.
//
// A physical line longer than maxLineLength, or a line that starts past
// maxFileSize bytes, ends the input where it starts (nothing of it is
// read beyond the limit), and takeFault gives the reason once.
class CobolFileInputBox : public BufferedFileInputBox {
 public:
  static const int lineWidth = 72;
  static const int maxLineLength = 65535;
  static const unsigned maxFileSize = 256u << 20;

  explicit CobolFileInputBox(const char* path);

  // The flag that switches the listing, owned by the parser reading the
  // box; null (the default) lists nothing.
  void setListingSwitch(const bool* wantList) { listingSwitch = wantList; }

  // Reads the next physical line into line, TABs expanded; returns the
  // '\n' that ended it (not stored), or -1 at the end of the file. A line
  // longer than maxLineLength stops the reading there and returns -2.
  int readPhysicalLine(Text& line);
  void readLine() override;

  // Why the input ended before the end of the file, the first time it is
  // asked after that end was reached; null otherwise.
  const char* takeFault();

  // Whether the line being read is a debugging line (D in the indicator
  // area).
  bool onDebuggingLine() const {
    return currentLine.size() > 6 && (currentLine.getElement(6) == 'D' || currentLine.getElement(6) == 'd');
  }

  // The limits, lowered by tests.
  void setLimits(int lineLength, unsigned fileSize) {
    lineLimit = lineLength;
    fileSizeLimit = fileSize;
  }

 private:
  // "%5d: %s\n" with the line's trailing blanks removed.
  void writeListing(int lineNumber, const Text& line);

  int lastListedLine = 0;  // a line re-read after backtracking is not listed again
  const bool* listingSwitch = nullptr;
  int lineLimit = maxLineLength;
  unsigned fileSizeLimit = maxFileSize;
  // The refused line: where it starts in the file and why; the input
  // ends there.
  const char* fault = nullptr;
  unsigned faultPosition = 0;
  bool faultReached = false;  // the input has ended at the fault
  bool faultTaken = false;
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
    // For replacement text: the operand list that produced it. The text
    // is matched only by the lists that come after it in the walk, so a
    // replacement never expands again through its own operands.
    Cobol::CopyReplace* producer = nullptr;
    // Replacement text that is what remains of a debugging line's words
    // once the operands matched them: it is left out as the line is.
    bool debugging = false;
    Text expandedMacro;  // for a macro expansion: the macro's name
    // The box when it reads a source file (the program or a member) in
    // reference format; null for replacement text and macro expansions.
    CobolFileInputBox* sourceBox = nullptr;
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
  // it, consumed; at gets the place where it stood.
  int skipBlanks(inputState& at);
  // Reads raw characters to and including the next '\n' and returns it;
  // -1 at the end of the input.
  int skipRestOfLine();
  static int skipRestOfLine(InputBox& box);
  // After a blank read in separator mode: consumes the blanks that
  // follow in the line at once, as many getChar calls would. Only in
  // replacement text or past the indicator column, where getChar reads
  // the box directly.
  void skipBlankRun();
  // Handles an HP-3000 card after its "$" and returns the character to
  // deliver in its place.
  int cobol3000DollarCard();
  // Makes box, a source file or COPY member, the current input.
  void pushSourceEnvironment(CobolFileInputBox* box);
  // At the end of the current environment's input: reports a source file
  // whose reading stopped at a line or size limit.
  void reportReaderFault();

  // Back to the lexical settings a program starts with: the decimal
  // point, grouping character and currency symbol, debugging mode, the
  // default sign and the CURSOR and CRT STATUS items. Each top-level
  // program starts from them; a nested program keeps its parent's.
  void resetLexicalSettings();

  // Reads one source file's programs and returns the tree's root.
  Cobol::CompilationGroup* parseCompilationGroup();

  // ---- Lexer -------------------------------------------------------------
  // There is no tokenising pass: parse routines ask for a token of some
  // kind at the current place. Each token is read from the characters
  // once and recorded in the token pipe; after backtracking it is served
  // from the pipe, and only to recognisers that accept its recorded kind.

  // The kinds recorded in the pipe. An Id becomes a DataName or a
  // ReservedWord, and a NumericLiteral an IntegerLiteral or an
  // UnsignedIntegerLiteral, when a recogniser of those kinds first looks
  // at it.
  enum TokenKind {
    AlphanumericLiteral = 1,
    BooleanLiteral = 2,
    CommentEntry = 3,
    DataName = 4,
    Dot = 5,
    HexadecimalLiteral = 6,
    Id = 7,
    IntegerLiteral = 8,
    NationalLiteral = 9,
    NumericLiteral = 10,
    OctalLiteral = 11,
    Op = 12,
    PictureString = 13,
    ReservedWord = 14,
    UnsignedIntegerLiteral = 15,
    XbooleanLiteral = 16,
  };
  // The kind's name as above; "<unknown>" for any other number.
  static const char* tokenTypeName(int kind);

  // Recognisers: the next token's text, consumed, when it is of the
  // recogniser's kind; otherwise null and nothing consumed. The text
  // stays valid as long as the parser. After a freshly read token the
  // separators and directives that follow it are handled (whiteSpace).
  const char* id();            // any word: Id, DataName or ReservedWord
  const char* dataName();      // a word not reserved in the dialect
  const char* reservedWord();  // a word reserved in the dialect
  const char* verb();          // a reserved word that begins a statement
  const char* functionName();  // a word naming an intrinsic function
  const char* alphanumericLiteral();
  const char* numericLiteral();          // any of the three numeric kinds
  const char* integerLiteral();          // digits with an optional sign
  const char* unsignedIntegerLiteral();  // digits only
  const char* octalLiteral();            // HP-3000: %17 gives 17
  const char* booleanLiteral();
  const char* xbooleanLiteral();
  const char* hexadecimalLiteral();
  const char* nationalLiteral();
  const char* op();
  const char* dot();
  // The free text of an obsolete identification paragraph: the rest of
  // the line and the following lines whose columns 7 to 11 are blank.
  const char* commentEntry();
  // The character-string after PIC or PICTURE, an optional IS skipped.
  const char* pictureString();
  // The next token's text when it is held; otherwise the word characters
  // that stand next, appended to text without making a token of them,
  // so that the scanner that reads them later takes them as its own (a
  // picture string after PIC). Consumes nothing.
  void wordAhead(Text& text);

  // Scanners: read one token's characters and append its text to text.
  // On no match they restore the input position and leave text as it
  // was. With keepForm (pseudo-text) a literal keeps its prefix and
  // delimiters.
  bool id0(Text& text);
  bool alphanumericLiteral0(Text& text, bool keepForm = false);
  bool numericLiteral0(Text& text);
  bool integerLiteral0(Text& text);
  bool unsignedIntegerLiteral0(Text& text);
  bool octalLiteral0(Text& text);
  bool booleanLiteral0(Text& text, bool keepForm = false);
  bool xbooleanLiteral0(Text& text, bool keepForm = false);
  bool hexadecimalLiteral0(Text& text, bool keepForm = false);
  bool nationalLiteral0(Text& text, bool keepForm = false);
  // With pseudo on, any character that starts nothing else is an
  // operator of its own.
  bool op0(Text& text, bool pseudo = false);
  bool dot0(Text& text);
  // Skips separators: blanks, line ends, "," and ";" (tokens inside EXEC
  // SQL) and "*>" comments; non-zero when it skipped any.
  int whiteSpace0();
  // The step between tokens: separators, then the directives (COPY,
  // REPLACE, EXEC SQL INCLUDE, macro calls). Non-zero when separators
  // were skipped.
  int whiteSpace();
  // One word of pseudo-text; 0 at the closing "==" or when nothing is
  // there. With addBlank, a separator after the word adds one blank.
  int textWord(Text& text, int addBlank);

  // The next token's text, whatever its kind, consumed; a character that
  // starts no token is consumed alone. 0 only at the end of the input.
  int getToken(Text& text) override;
  // Token-dump mode: reads the whole input into the pipe, directives
  // left alone; dumpTokens then writes one line per token: file, line,
  // column, kind name and text.
  void getAllTokens();
  void dumpTokens(std::ostream& out);
  // Records a token read from start up to the current position as the
  // next token of the pipe and consumes it; returns its text.
  const char* addPipeElement(int kind, const inputState& start, const Text& text);

  // Operator phrases: the operator's text, or null with nothing
  // consumed. A relational operator is normalised to one of "=", "<",
  // ">", "<=", ">=", "<>": IS NOT GREATER THAN gives "<=".
  const char* unaryLogicalOperator();
  const char* binaryLogicalOperator();
  const char* unaryArithmeticOperator();
  const char* binaryArithmeticOperator();
  const char* binaryRelationalOperator();

  // The reserved-word, function-name and exception-name tables, looked
  // up with this parser's dialect.
  using reservedWordDefinition = ::reservedWordDefinition;
  const reservedWordDefinition* checkReservedWord(const char* word) const {
    return ::checkReservedWord(word, dialect);
  }
  const char* checkFunctionName(const char* word) const { return ::checkFunctionName(word); }
  const char* checkExceptionName(const char* word) const { return ::checkExceptionName(word); }

  // Parse helpers. The optional forms consume the next token and return
  // its text when it is the reserved word, operator or word (reserved or
  // not) given; otherwise they consume nothing and return null.
  const char* optionalReserved(const char* word);
  const char* optionalOp(const char* op);
  const char* optionalId(const char* word);
  // The same, but a missing element is reported as "Missing '%s'", and
  // tokens are skipped until it comes (it is then consumed and returned)
  // or until an open construct's recoverer accepts the position or the
  // input ends (null).
  const char* requiredReserved(const char* word);
  const char* requiredOp(const char* op);
  const char* requiredId(const char* word);
  // "." when the next token is a period, consumed; otherwise reports
  // expected("'.'") and recovers like the required forms.
  const char* requiredDot();
  // "." when the last consumed token is a period, null otherwise.
  const char* previousIsDot();
  // A paragraph header whose period before it is missing: a paragraph
  // name that starts its line in area A, followed by its period, where a
  // token other than a period comes before. Consumes nothing. No valid program has one, so a parse that
  // meets it after a mistake can resume at the paragraph.
  bool headerAfterMissingPeriod();
  // A data description entry whose period before it is missing: a level
  // number that starts its line, followed by a word or a period, where a
  // token other than a period comes before. Consumes nothing. A clause
  // loop that meets it has read its entry's last clause.
  bool entryAfterMissingPeriod();
  // The next token starts its line, and the token before it is no
  // period.
  bool startsLineAfterNoPeriod();
  // Reports "Expected %s, found '%s'" with what and the next token's
  // text, at that token; at the end of the input "Expected %s, found the
  // end of the file", at the last token of the file.
  void expected(const char* what);
  // Whether the input has ended: no token is left at the parse position.
  bool atEndOfInput();
  // Where a report on the next token stands: at that token, and at the
  // end of the input at the last token of the file.
  ParserState reportPlace();
  // At the end of the input: whether a missing element has been reported
  // there already; the first call there answers false. False elsewhere.
  bool endOfInputReported();
  bool endReported = false;
  // A construct that is read and accepted but whose effect the program
  // will not have: a warning, given and counted without -W, "<construct>
  // is accepted but not honoured: <consequence>".
  void notHonoured(const char* construct, const char* consequence);
  // The place of the token where a node read earlier starts, for reports
  // on a construct that is checked once it is complete; the current
  // place when no token read so far starts there.
  ParserState stateAt(const SyntaxNode* node);
  // The place of token k, read already (the verb of the statement being
  // read is tokenNumber - 1); the current place when it is not held.
  ParserState stateOfToken(std::uint32_t k);
  // printError and printWarning at an earlier place: the report points
  // at the token that starts there, and reading goes on where it was.
  template <class... Parameters>
  void printErrorAt(const ParserState& at, const char* format, const Parameters&... parameters) {
    const ParserState after = getParserState();
    setParserState(at);
    printError(format, parameters...);
    setParserState(after);
  }
  template <class... Parameters>
  void printWarningAt(const ParserState& at, const char* format, const Parameters&... parameters) {
    const ParserState after = getParserState();
    setParserState(at);
    printWarning(format, parameters...);
    setParserState(after);
  }
  // Passes over the tokens before the next period, which it leaves, or
  // to the end of the input.
  void skipToPeriod();

  // ---- Nesting depth
  // Statements inside statements, parentheses, unary signs and NOT nest;
  // past maxNesting open levels the parser, the generator or the C++
  // compiler would run out of stack. A level past the limit is reported
  // once at its start ("Nested more than 1000 levels deep"); from then
  // on every level fails at once, "Expected" and "Missing" reports are
  // left out while the open levels unwind, and when the last one closes
  // the rest of the sentence is skipped.
  //
  // A chain of operators nests too: A + B + C is (A + B) + C. So the
  // tokens of an expression count, two for a level, on top of the open
  // levels ("Expression nested more than 1000 levels deep").
  static const int maxNesting = 1000;
  class NestingLevel {
   public:
    // Opens a level for the construct that starts at start.
    NestingLevel(CobolParser& parser, const ParserState& start);
    ~NestingLevel();
    NestingLevel(const NestingLevel&) = delete;
    NestingLevel& operator=(const NestingLevel&) = delete;
    // False past the limit: the construct gives up at once.
    bool ok() const { return !parser.nestingOverflow; }

   private:
    CobolParser& parser;
  };
  // The outermost expression being read, whose tokens count.
  class ExpressionSpan {
   public:
    explicit ExpressionSpan(CobolParser& parser);
    ~ExpressionSpan();
    ExpressionSpan(const ExpressionSpan&) = delete;
    ExpressionSpan& operator=(const ExpressionSpan&) = delete;

   private:
    CobolParser& parser;
    bool outermost;
  };
  // After an operator of an expression: false, reported at start, when
  // the expression has grown past the limit.
  bool expressionDepthFits(const ParserState& start);

  // ---- Operands: literals, data references, expressions, procedure names
  // Each returns its node, or null with nothing consumed unless a message
  // was given; a failed alternative frees what it built. A reference's
  // `ref` points at the declaration in the symbol table and never owns it.

  // Literals, figurative constants and special registers.
  Cobol::Literal* parseLiteral();
  Cobol::AlphanumericLiteral* parseAlphanumericLiteral();
  Cobol::HexadecimalLiteral* parseHexadecimalLiteral();
  Cobol::NumericLiteral* parseNumericLiteral();
  Cobol::BooleanLiteral* parseBooleanLiteral();  // or its HexBooleanLiteral
  Cobol::OctalLiteral* parseOctalLiteral();
  Cobol::NationalLiteral* parseNationalLiteral();
  Cobol::FigurativeConstant* parseFigurativeConstant();  // or a SymbolicLiteral
  Cobol::All* parseAll();
  Cobol::SpecialRegister* parseSpecialRegister();
  Cobol::LiteralRange* parseLiteralRange();
  Cobol::ReportCounter* parseReportCounter();
  Cobol::LinageCounter* parseLinageCounter();

  // Data references: a name and its qualifiers (the name first) resolved
  // through the symbol table, innermost level and newest entry first. A
  // name that is not defined, or not uniquely, is reported at its place,
  // at.
  Cobol::DataReference* lookupDataReference(const TextList& names, const ParserState& at);
  // Whether a name that names nothing, at at, is the next statement's
  // misspelt verb (DISPALY) rather than one more operand of a list: a
  // single word after an operand (a name, a literal, a closing
  // parenthesis or ROUNDED), where a statement is being read, that is
  // like a verb (resemblesAVerb) or, in a MOVE or INITIALIZE, whose
  // operands after the first all receive, has a literal after it. The
  // lookup then gives it back without a message.
  bool misspeltVerbAfterOperand(const TextList& names, const ParserState& at);
  // Where the last lookup that gave a message ended, and its name: an
  // alternative that reads the same reference again after backtracking
  // does not repeat the message.
  std::uint32_t lookupReportedAt = 0;
  Text lookupReportedName;
  // The items that a reference found together with another one, each
  // reported once, at its first such reference.
  std::set<const Cobol::CobolNode*> ambiguousReported;
  // The tokens of the references whose subscripts were reported wrong in
  // number: a reference read ahead and read again (the operands of ADD
  // before GIVING) has its message once.
  std::set<std::uint32_t> subscriptsReported;
  Cobol::DataReference* parseDataReference();
  Cobol::DataIdentifier* parseDataIdentifier();
  // An operand of MOVE, ADD or SUBTRACT CORRESPONDING: a data identifier
  // that must name a group item, without reference modification.
  Cobol::DataIdentifier* parseCorrespondingOperand();
  Cobol::ConditionNameIdentifier* parseConditionNameIdentifier();
  Cobol::Subscripts* parseSubscripts();
  Cobol::SubString* parseSubString();
  Cobol::DataIdentifier* tableIdentifier(bool mustBeIndexed);
  Cobol::DataIdentifier* keyIdentifier(const Cobol::CobolNode* record);  // record null: any item
  Cobol::Result* parseResult();
  Cobol::DataReference* idOrSpecialRegister();
  Cobol::FunctionCall* parseFunctionCall();
  Cobol::IdOrLiteral* parseIdOrLiteral();
  // An identifier that only sends, where a function may stand as well: a
  // function call or a data identifier.
  Cobol::IdOrLiteral* sendingIdentifier();
  Cobol::IdOrLiteral* idOrLiteralNotAll();
  Cobol::DataReference* forwardId();
  Cobol::IdOrLiteral* forwardIdOrLiteral();
  // Typed references: one word naming a declaration of exactly one class.
  Cobol::ConditionCodeIdentifier* parseConditionCodeIdentifier();
  Cobol::SwitchStatusIdentifier* parseSwitchStatusIdentifier();
  Cobol::DeviceIdentifier* parseDeviceIdentifier();
  Cobol::FeatureIdentifier* parseFeatureIdentifier();
  Cobol::SwitchIdentifier* parseSwitchIdentifier();
  Cobol::FileIdentifier* parseFileIdentifier();
  // Where a file statement names its file and parseFileIdentifier found
  // none: a word that names no file (an item, or nothing declared) is
  // reported at its place, "<word> is not a file", and passed over, so
  // that the rest of the statement is read as written. A file without
  // its FD was reported as such and is passed over without a word. After
  // the files of a list (afterFiles), only a word on the line of the
  // token before it counts: one that starts a line may be a misspelt
  // verb. False, with nothing consumed, when no such word is next.
  bool passOverNonFile(bool afterFiles = false);
  // The files of a list (OPEN, CLOSE, USE, SORT USING and GIVING): each
  // one that parse reads goes to add, and a word that names no file is
  // passed over (passOverNonFile). False when the list holds neither.
  template <class Parse, class Add>
  bool readFileList(Parse parse, Add add) {
    bool any = false;
    for (;;) {
      if (auto* file = parse()) {
        add(file);
      } else if (!passOverNonFile(any)) {
        return any;
      }
      any = true;
    }
  }
  Cobol::CdIdentifier* parseCdIdentifier();
  Cobol::SelectIdentifier* parseSelectIdentifier();
  Cobol::IndexIdentifier* parseIndexIdentifier();
  Cobol::ProgramIdentifier* parseProgramIdentifier();
  Cobol::ClassIdentifier* parseClassIdentifier();
  Cobol::ReportIdentifier* parseReportIdentifier();
  Cobol::ScreenIdentifier* parseScreenIdentifier();
  Cobol::InterfaceIdentifier* parseInterfaceIdentifier();  // never finds one
  // Forward references: names only, bound when the program is complete.
  Cobol::ForwardDataIdentifier* parseForwardDataIdentifier();
  Cobol::ForwardClassIdentifier* parseForwardClassIdentifier();
  Cobol::ForwardInterfaceIdentifier* parseForwardInterfaceIdentifier();
  Cobol::ForwardReportIdentifier* parseForwardReportIdentifier();
  Cobol::ParameterIdentifier* parseParameterIdentifier();

  // Expressions and conditions. The tails take the operand or condition
  // read last and leave the new last one there; 1 when they read more.
  static int precedence(const char* op);
  static int precedence(const Cobol::CobolNode* node);
  Cobol::Expression* arithmeticExpression();
  Cobol::Expression* arithmeticPrimary();
  int arithmeticExpressionTail(Cobol::Expression** last);
  Cobol::Expression* subscriptExpression();
  Cobol::IndexExpression* parseIndexExpression();
  Cobol::Expression* simpleCondition();
  Cobol::Expression* conditionalExpression();
  int conditionalExpressionTail(Cobol::Expression** last);
  Cobol::ClassCondition* parseClassCondition();
  Cobol::SignCondition* parseSignCondition();
  Cobol::Expression* parseExpression();

  // Procedure names and other shared phrases.
  Cobol::CodeIdentifier* parseCodeIdentifier();
  Cobol::CodeRange* parseCodeRange();
  Cobol::FunctionName* parseFunctionName();
  Cobol::ExceptionName* parseExceptionName();
  Cobol::Sharing* parseSharing();
  Cobol::NumericLiteral* namedColor();
  // ---- End of operands ---------------------------------------------------

  // Lexical settings and reading state, used by the lexer and the parse
  // routines.
  char decimalPoint;       // of numeric literals; ',' after DECIMAL-POINT IS COMMA
  char groupingCharacter;  // the other of '.' and ','
  char currencySymbol;     // of picture strings
  bool inLiteral;      // a literal is being scanned: no blank compression
  bool inWhiteSpace;   // separators are being scanned: no compression, no look-ahead
  bool wantList;       // the source listing; the boxes of this parser point here
  bool debuggingMode;  // WITH DEBUGGING MODE: debugging lines are compiled
  // Debugging lines are read as other lines, for matching by the operands
  // of COPY ... REPLACING and REPLACE, which see their words as if the D
  // were not there; otherwise the reader passes over them.
  bool seeDebuggingLines = false;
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
  // The ALPHABET clauses of SPECIAL-NAMES by alphabet name; not owned.
  std::map<std::string, const Cobol::Alphabet*> alphabets;
  std::map<Text, Define*> defines;  // owned

 private:
  using Recogniser = const char* (CobolParser::*)();
  using OptionalForm = const char* (CobolParser::*)(const char*);

  // Where id() last found no word, with what the scan depends on: the
  // parse asks for a word at one place many times over (every optional
  // reserved word it tries), and the answer cannot change until the
  // input, the pipe or a lexical setting does.
  struct NoWordPlace {
    const InputBox* box = nullptr;
    int environments = 0;
    inputState state{-1, 0, 0};
    size_t tokens = 0;
    int dialect = 0;
    bool inLiteral = false;
    bool inWhiteSpace = false;
    bool inSql = false;
    bool debuggingMode = false;
    bool seeDebuggingLines = false;
    bool operator==(const NoWordPlace& o) const {
      return box == o.box && environments == o.environments &&
             state.position == o.state.position && state.line == o.state.line &&
             state.column == o.state.column && tokens == o.tokens && dialect == o.dialect &&
             inLiteral == o.inLiteral && inWhiteSpace == o.inWhiteSpace && inSql == o.inSql &&
             debuggingMode == o.debuggingMode && seeDebuggingLines == o.seeDebuggingLines;
    }
  };
  NoWordPlace currentPlace();
  NoWordPlace noWordAt;
  // The parse helpers' common steps.
  const char* optionalToken(Recogniser recognise, const char* wanted);
  // The held token's text, consumed, when it is wanted; otherwise null.
  const char* takenWhenSame(const TokenPipeElement& token, const char* wanted);
  const char* requiredToken(OptionalForm optional, const char* wanted);
  // Reports a level past the limit at start, once; later levels fail.
  void nestingTooDeep(const ParserState& start, const char* message);
  // When the last level has closed after an overflow: skips the rest of
  // the sentence and ends the unwinding.
  void nestingClosed();
  int nesting = 0;  // open NestingLevels
  bool nestingOverflow = false;  // a level passed maxNesting; unwinding
  std::uint32_t expressionStart = 0;  // first token of the outermost expression; 0 outside

  // The current box's next character, without the reference format.
  int rawChar() { return ibox()->getChar(); }
  // Makes box, a source file, the current environment's box.
  void pushSourceFile(CobolFileInputBox* box);
  // The rest of the current line (n characters, its '\n' included) when
  // the reader stands in the program text of a source file, column 8 or
  // later: there getChar delivers each character as it stands, except
  // that it compresses blanks and joins a continuation line at the line
  // end. Null otherwise. The scanners take runs of characters from it at
  // once, then the source box's skipInLine consumes them.
  const char* programTextAhead(int& n) const {
    const CobolParserEnvironment* environment = currentCobolEnvironment();
    CobolFileInputBox* box = environment != nullptr ? environment->sourceBox : nullptr;
    if (box == nullptr || box->getColumnNumber() < 8) return nullptr;
    return box->lineAhead(n);
  }
  CobolFileInputBox* sourceBox() const { return currentCobolEnvironment()->sourceBox; }
  // Where a message was last given, so that a message on characters read
  // again (the hook comes back to a place; COPY ... REPLACING and REPLACE
  // read text more than once) is given once.
  struct ReportedPlace {
    const InputBox* box = nullptr;
    inputState at{-1, 0, 0};
    // False when the message was last given at this place; the place is
    // recorded either way.
    bool firstAt(const InputBox* inBox, const inputState& place) {
      const bool same =
          box == inBox && at.position == place.position && at.line == place.line && at.column == place.column;
      box = inBox;
      at = place;
      return !same;
    }
  };
  // False when the source line after the current one, as the file holds
  // it, is neither a continuation line nor a comment or blank line that
  // may stand before one: at the line end nothing then runs on. True when
  // it may be, or cannot be told from the buffer.
  bool continuationMayFollow() const;
  // getChar's handling of a line end: joins a continuation line, passing
  // over the comment lines and blank lines before it.
  int lineEnd();
  // From the start of a line of box: passes over comment lines and blank
  // lines and returns the indicator of the next line that is neither,
  // consumed (indicatorAt, when given, gets its place), or -1 at the end
  // of the input.
  int indicatorPastCommentLines(InputBox& box, inputState* indicatorAt);
  // Whether a line with this indicator is left out as a comment line.
  bool commentLineIndicator(int indicator) const;
  // After the indicator of a continuation line: the first character that
  // runs on, the reopening delimiter of a literal passed over.
  int continuationStart();
  // The continuation line that continuationStart last joined inside a
  // literal: where its first non-blank character stood, and that
  // character, which must be the literal's delimiter, and the place
  // after it when it is a delimiter.
  struct LiteralContinuation {
    bool joined = false;
    inputState at{-1, 0, 0};
    int first = 0;
    inputState afterFirst{-1, 0, 0};
    ReportedPlace reported;
  };
  LiteralContinuation literalContinuation;
  // The next character of a literal delimited by quote, as getChar reads
  // it; reports a continuation line that does not reopen the literal
  // with that delimiter.
  int literalChar(int quote);
  // After a delimiter inside a literal: whether a second delimiter
  // follows, in the line or opening a continuation line, so that the two
  // stand for one delimiter character and the literal goes on; the reader
  // is then after that second delimiter.
  bool delimiterDoubled(int quote);

  // The lexer's common steps.
  // The replay rule: the next token from the pipe when it holds it (and
  // its kind is accepted), otherwise scanned fresh and recorded.
  template <typename Scan>
  const char* replayOrScan(unsigned acceptedKinds, TokenKind kind, Scan scan);
  const char* acceptHeld(const TokenPipeElement& token, unsigned acceptedKinds);
  // The next token in the pipe, read there by the recogniser given when
  // needed; null when it is not there. Used to retype it.
  TokenPipeElement* nextInPipe(Recogniser read);
  // A word read as a DataName or ReservedWord; other kinds as they are.
  TokenPipeElement* classifiedWord();
  // The literals made of a prefix, a quote and text up to the same quote.
  bool quotedLiteral0(Text& text, const char* prefix, bool keepForm, bool hexadecimal);
  // True when a hexadecimal, boolean or xboolean literal (or, with
  // national, a national literal) starts here; consumes nothing.
  bool prefixedLiteralFollows(bool national);
  // The next character of the reference-format reader, not consumed.
  int peekFormatted();
  // A word read from start on that holds a byte outside the character
  // set (a Latin-1 or UTF-8 letter): reported at its first such
  // character, named, once for each word however often it is written.
  void foreignCharacterInWord(const inputState& start, const Text& word);
  std::set<std::string> wordsWithForeignCharacters;
  // Reports a lexical error at the place where, showing the character c
  // (none when c is -1).
  void lexicalError(const inputState& where, const char* format, int c = -1);
  // True, after reporting it at where, when c is a NUL byte inside a
  // literal, which the literal then leaves out.
  bool nulInLiteral(const inputState& where, int c);
  // The characters of a picture string and of a comment entry.
  bool pictureString0(Text& text);
  bool commentEntry0(Text& text);
  // Appends one picture character (c in upper case) and checks it;
  // where is its place for the reports.
  void addPictureCharacter(Text& picture, int c, const inputState& where, bool& inParentheses);
  // COPY, REPLACE, EXEC SQL INCLUDE and macro calls between tokens, and
  // the replacements in force at the start of the next token.
  void handleDirectivesBetweenTokens();
  // Without WITH DEBUGGING MODE, while operands are in force: debugging
  // lines are read for matching, and the hook leaves out each of their
  // words that no operand replaced.
  bool debuggingLinesMatched() const;
  // The word next is a debugging line's, to be left out when no operand
  // replaces it: in a debugging line of a source file, or in what
  // remains of one in replacement text.
  bool debuggingWordNext() const;
  // Passes over the word next, which is left out.
  void dropWord();

  // ---- COPY, REPLACE and text replacement ---------------------------------
 public:
  // Opens a COPY or INCLUDE member: the name as given, then wholly in
  // lower case and wholly in upper case, each also searched in the
  // include directories; in the HP-3000 dialect also the part before the
  // name's first ".". The first that opens becomes the current input
  // environment, with a source file of its own, and is returned; null
  // when none opens.
  CobolFileInputBox* openFile(const char* name);
  // A COPY or INCLUDE member as the lookup forms it (a word upper-cased,
  // a literal's content) and as the statement wrote it, with its library
  // (empty without IN or OF).
  struct MemberReference {
    Text library;
    Text name;
    Text writtenLibrary;
    Text writtenName;
    bool literal = false;  // the name is a literal's content
  };
  // One operand of COPY ... REPLACING or REPLACE: LEADING or TRAILING
  // ==word== BY ==word==, or an identifier, a literal or pseudo-text BY
  // another. Null, with the input left as it was, when none starts here.
  Cobol::Replacing* parseReplacing();
  // An identifier operand, as text words appended to list: a word, IN or
  // OF and a word any number of times, then an optional parenthesised
  // part. With addBlank a word followed by a separator ends with a blank.
  // False when no word starts here.
  bool replacingId(std::vector<Cobol::CobolNode*>& list, int addBlank);
  // A literal as its literal node, or else one text word; null when
  // neither is here (at the "==" that closes pseudo-text, for one).
  Cobol::CobolNode* replaceWord(int addBlank);
  // What applying an operand list did at the current position.
  enum class Replaced {
    nothing,    // the text there stays as it is
    text,       // text was replaced (or a run read back)
    walkAgain,  // the match ran over an edge of the text, a COPY
                // statement in its way was processed first, or text was
                // taken away with nothing in its place: the text now at
                // the position needs the whole walk
  };
  // Applies one operand list at the current position. When text was
  // matched, or a run of words has to be read back as a whole, the
  // replacement is pushed as replacement text and read next.
  Replaced doReplace(Cobol::CopyReplace* list);

 private:
  // The statements, each after its first word. copyStatement and
  // execSqlInclude answer false when the hook has to stop.
  bool copyStatement();
  bool execSqlInclude();
  void replaceStatement();
  // Reads the text word when it is word; otherwise consumes nothing.
  bool optionalTextWord(const char* word);
  // False when the characters that come cannot make the word; the
  // position is unchanged.
  bool wordCanFollow(const char* word);
  // The "==" around pseudo-text.
  bool pseudoTextDelimiter();
  // A COPY or INCLUDE name: a word (upper-cased in name, as written in
  // written), or an alphanumeric literal's content (in both; literal is
  // then set, when given).
  bool memberName(Text& name, Text& written, bool* literal = nullptr);
  // The statement's member name with the separators around it; reports
  // "Expected file name" when there is none.
  bool requiredMemberName(MemberReference& member);
  // A member by the COPY path rules, as COPY and INCLUDE open it, then
  // by the name as written and that in lower case; a literal is first
  // looked for so without the extension, as it may name the file whole.
  // The name reported when none opens is left in reported, the paths
  // tried in tried.
  CobolFileInputBox* openMember(const MemberReference& member, const char* extension,
                                Text& reported, Text& tried);
  // openMember's search with the extension given, adding to tried.
  CobolFileInputBox* openMemberWith(const MemberReference& member, const char* extension,
                                    Text& reported, Text& tried);
  // Gives the environment just opened its records when opened, or frees
  // them and reports the member as missing, with the paths tried.
  void adoptRecordsOrReport(CobolFileInputBox* opened, Cobol::Copy* copy,
                            Cobol::Replace* replace, const Text& reported, const Text& tried);
  // openFile, adding each name tried to tried when it is given.
  CobolFileInputBox* openCandidatesOf(const char* name, Text* tried);
  // The first of candidates that opens, pushed as the current input
  // environment; each tried is added to tried, when given.
  CobolFileInputBox* openFirst(const Text* candidates, int count, Text* tried);
  // New, empty records chained to the current environment's.
  void newChainedRecords(Cobol::Copy*& copy, Cobol::Replace*& replace);
  // The hook's walk over the operand lists in force. True when it only
  // took text away, so the text now at the token start still needs the
  // walk.
  bool applyReplacements();
  // The parts of an operand. operandPart answers 0 when none is here,
  // 1 for a complete part and 2 when it ended in an error.
  Cobol::Replacing* partialReplacing(bool trailing);
  // In a left part (matched), debugging lines between the "==" count.
  int operandPart(std::vector<Cobol::CobolNode*>& list, int addBlank, bool matched);
  // Reads the rest of a word's operand after it (IN or OF and words, and
  // a parenthesised part).
  void replacingIdQualifiers(std::vector<Cobol::CobolNode*>& list, int addBlank);
  void replacingIdParentheses(std::vector<Cobol::CobolNode*>& list, int addBlank);
  // Matching the operand of list here. When it matches, its replacement
  // is appended to out, the input is past it and the separators after
  // it, and separated tells whether there were any.
  enum class Match {
    no,
    yes,
    acrossEdges,  // yes, and the text matched ran over an edge
    copyFirst,    // a COPY statement stood in the way: it was processed
                  // and the words before it were put back (copyInTheWay)
  };
  Match matchOperand(Cobol::Replacing* operand, Cobol::CopyReplace* list, Text& out, bool& separated);
  // True when the element is next, then read; written gets it as it
  // stands in the text, to be read again.
  bool matchElement(Cobol::CobolNode* element, Text& written);
  // A separator or the end of the input is next.
  bool separatorFollows();
  void pushReplacementText(const Text& text, const inputState& at,
                           Cobol::CopyReplace* producer);
  // Text read next in place of the current place, with the records of
  // recordsOf chained to its own and matched only by the lists that
  // follow producer in the walk (all with a null producer).
  void pushText(const Text& text, const inputState& at, const CobolParserEnvironment* recordsOf,
                Cobol::CopyReplace* producer);

  // ---- REPLACE over the edges of the text (replaceedges.cc) ---------------
  // REPLACE applies to the text as it stands once every COPY statement
  // is processed, so a REPLACE operand being matched reads, past its
  // first word, the text that the lists before it in the walk give
  // (COPY ... REPLACING), and runs on where the text it began in ends:
  // out of a member or replacement text at its end into the environment
  // below, when the list is in force there too, and into a member when a
  // COPY statement stands in its way. The operands of COPY ... REPLACING
  // stay within their member.
 public:
  // A match's way through the text, to be taken back when it fails.
  struct TextEdges {
    // One change of the environments: one passed out of at its end
    // (left), or the replacement texts that the lists before this one
    // pushed (pushed of them) or the text they took away.
    struct Step {
      ParserEnvironment* left = nullptr;
      int pushed = 0;
      inputState below;  // the place under the change, as it was before it
    };
    Cobol::CopyReplace* list = nullptr;  // null: the match stays where it began
    Cobol::CopyReplace* producer = nullptr;  // of the environment where it began
    std::vector<Step> steps;
    Text read;  // the words matched so far, as they stood
    bool readDebugging = false;  // some were a debugging line's
  };
  // True when list is applied in the text of environment (by the walk
  // over its lists, after its producer).
  bool listInForce(const CobolParserEnvironment* environment, const Cobol::CopyReplace* list) const;

 private:
  // Before the next word of a match that began at start: passes out of
  // the environments that end and applies the lists before the match's
  // own, until neither changes anything (yes). A COPY statement that then
  // stands next ends the match: copyFirst when copyInTheWay processed it,
  // no when it gave up.
  Match nextWordOfMatch(TextEdges& edges, const inputState& start);
  // At the end of the current environment: passes on into those below in
  // which the list is in force, and over the separators there.
  void passEnds(TextEdges& edges);
  // The lists before the match's own in the walk, applied here; true
  // when they changed the text.
  bool applyListsBefore(TextEdges& edges);
  // Takes the steps back, the last first.
  void undoEdges(TextEdges& edges);
  // The match took the rest of the environments passed out of: they end.
  void dropEdges(TextEdges& edges);
  // At a COPY statement in a match that began at "at": the statement is
  // processed, and the words matched before it are put back in front of
  // the member, to be walked over again with the member's text after
  // them. Where lists before the match's own changed those words, the
  // match is given up instead and the statement left to be read (false).
  bool copyInTheWay(TextEdges& edges, const inputState& at);
  // Set while the lists before a match's own are applied inside it: they
  // match within their text.
  bool insideMatch = false;

  // ---- Procedure division -------------------------------------------------
  // The division header and its post passes (procpasses.cc), declaratives,
  // sections, paragraphs, sentences and the statement dispatcher
  // (procdiv.cc), and the phrases many statements share
  // (statementphrases.cc). Each returns its node, or null with nothing
  // consumed unless said otherwise.
 public:
  // Null when PROCEDURE is not next; after it always the division, whose
  // procedure names are then resolved and whose PERFORM ranges are
  // marked (resolveProcedureDivision).
  Cobol::ProcedureDivision* parseProcedureDivision();
  // The declaratives and sections after the header (which may be
  // missing), then the passes; the division stamped from start.
  Cobol::ProcedureDivision* procedureBody(Cobol::ProcedureDivision* division, const ParserState& start);
  // The passes over a complete division: procedure names bound and GO TO
  // targets counted; when every name resolved, the ranges' ends, the
  // head and tail marks, the ALTERed GO TOs and the ranges that may
  // become functions, in order, in potentialFunctions.
  void resolveProcedureDivision(Cobol::ProcedureDivision* division);
  // The operands of the arithmetic statements and sign conditions are
  // numeric, a numeric-edited item only receiving (operandcategories.cc).
  void checkOperandCategories(Cobol::ProcedureDivision* division);
  // The sections numbered 50 to 99: independent segments, whose ALTERed
  // GO TO statements would be reset each time the segment is entered.
  std::set<const Cobol::ProcedureSection*> independentSegments;
  Cobol::Declaratives* parseDeclaratives();  // always a node after DECLARATIVES
  Cobol::ProcedureSection* parseProcedureSection();
  Cobol::ProcedureParagraph* parseProcedureParagraph();
  Cobol::ProcedureSentence* parseProcedureSentence();
  // A statement list that ends at the first token that is no verb.
  Cobol::ImperativeStatement* parseImperativeStatement();
  // One statement by its verb. A word that starts no statement (a
  // misspelt verb, or a verb of no statement such as RUN), or a verb whose
  // parser finds nothing, is reported as an unknown statement and becomes
  // an UnimplementedVerb, the rest of the statement passed over. Null
  // when neither a verb nor such a word is next.
  Cobol::ProcedureStatement* parseProcedureStatement();
  // After an unknown statement's first word: passes over the rest of the
  // statement, up to the next statement or sentence or where an open
  // construct resumes. The conditional phrases it meets are read with
  // their statements, unless a statement around it reads that phrase;
  // an END- word that no open construct waits for is its own terminator
  // and is passed over too.
  void passOverUnknownStatement();
  // Whether a statement starts at the next token: a verb that has a
  // statement of its own. Consumes nothing.
  bool statementFollows();
  // Whether a word that is not reserved differs from the verb of a
  // statement by a letter or two (resembles): a misspelt verb.
  static bool resemblesAVerb(const char* word);
  // A misspelt IF or EVALUATE leaves its ELSE, WHEN and END- words
  // behind, after the statements of its branches: where a statement is
  // read, those that no open construct waits for are passed over with
  // the words after them, up to the next statement, once the sentence
  // has had an unknown statement.
  void passOverBranchWordsLeft();
  bool unknownStatementInSentence = false;
  // At a conditional phrase (ON SIZE ERROR, AT END, INVALID KEY, ON
  // OVERFLOW, ON EXCEPTION, AT END-OF-PAGE, their NOT forms) met by an
  // unknown statement: the phrase and its statements are read and
  // dropped (PhraseAhead::passedOver), or it is left for the statement
  // around whose phrase of that kind is being read (PhraseAhead::
  // enclosing). PhraseAhead::none, with nothing consumed, elsewhere.
  enum class PhraseAhead { none, passedOver, enclosing };
  PhraseAhead passOverConditionalPhrase();
  // A conditional phrase where a statement is read, which no statement
  // being read takes (NOT AT END after ADD, ON OVERFLOW after MOVE), or
  // which the statement just read takes but not there: one message at
  // it; its statements are read and dropped with it, and it stands in
  // the list as an unknown statement. Null, with nothing consumed,
  // elsewhere.
  Cobol::ProcedureStatement* strayConditionalPhrase();
  // END- words written as two words, END IF for END-IF (splitendwords.cc).
  // The END- word given, or END and its statement's verb (or a
  // misspelling of it) written apart, or END alone right after the
  // statements of one of the statement's lists (loneEndFollows): reported
  // once at END, consumed and returned as the one word. Null, with
  // nothing consumed, otherwise.
  const char* optionalEndWord(const char* endWord);
  // The same, but the END- word is required (requiredReserved).
  const char* requiredEndWord(const char* endWord);
  // Whether an END- word written apart follows. Consumes nothing.
  bool endWordApartFollows();
  // Whether END, where a statement's AT END phrase may start, is an END-
  // word written apart instead; afterPhrase: the statement has read one
  // of its AT END phrases. Consumes nothing.
  bool endWordApartInsteadOfAtEnd(bool afterPhrase);
  // Whether one follows whose statement is not being read, so that no
  // statement will take it. Consumes nothing.
  bool endWordApartOfNoStatementRead();
  // Where a statement is read: such an END- word, which no statement
  // takes, or END alone (loneEndFollows) where no statement is being
  // read, reported once and passed over; it stands in the list as an
  // unknown statement. Null, with nothing consumed, elsewhere.
  Cobol::ProcedureStatement* strayEndWord();
  // Consumes the two words.
  void passOverEndWordApart();
  // END alone where a statement is read, written for the END- word of
  // the statement whose statements it follows (END-IF): END with an
  // END- word after it, on its line or a later one, or a period on its
  // line, which no AT END, statement or header starts with; or END with
  // a statement's verb after it, where no READ, RETURN or SEARCH around
  // the innermost statement, which has read its phrases, is being read
  // (their AT END may be written without AT), and not before PROGRAM,
  // DECLARATIVES or an open program's name. Consumes nothing.
  bool loneEndFollows();
  // Whether a word written after END names an open program, for END
  // PROGRAM written without PROGRAM (endprogram.cc).
  bool namesAnOpenProgram(const char* word);
  // Whether it resembles one's name, a letter or two wrong (resembles).
  bool resemblesAnOpenProgram(const char* word);
  // The verbs of the statements being read, the innermost last.
  std::vector<const char*> openStatements;
  // While a stray phrase is read: the number of open phrases around it,
  // at which its own are read. -1 otherwise.
  int strayPhraseLevel = -1;
  // The verb of the statement read last, and the token number where it
  // ended.
  const char* lastStatementVerb = nullptr;
  int lastStatementEnd = 0;
  // Whether a conditional phrase of a kind whose statements are being
  // read starts here: it ends that list, also when it starts with ON,
  // which is a verb of no statement. Consumes nothing.
  bool enclosingPhraseFollows();
  // The kinds of conditional phrase whose statements are being read, by
  // the address of their description (statementphrases.cc), the
  // innermost last.
  std::vector<const void*> openPhrases;

  // Conditional phrases with their NOT forms; null when none is next.
  Cobol::OnException* parseOnException();
  Cobol::OnOverflow* parseOnOverflow();
  Cobol::OnSizeError* parseOnSizeError();
  Cobol::InvalidKey* parseInvalidKey();
  Cobol::OnInputError* parseOnInputError();
  Cobol::AtEnd* parseAtEnd();
  Cobol::AtEop* parseAtEop();
  Cobol::WithData* parseWithData();
  // Parameters of USING (formal: procedure division header and ENTRY;
  // actual: CALL and INVOKE), RETRY, AT LINE/COLUMN and the exception of
  // RAISE and EXIT ... RAISING.
  Cobol::FormalParameter* parseFormalParameter();
  Cobol::ActualParameter* parseActualParameter();
  Cobol::Retry* parseRetry();
  Cobol::AtLineColumn* parseAtLineColumn();
  Cobol::Exception* parseException();

  // ---- HP-3000 cards and macros, embedded SQL -----------------------------
  // Cards and macro calls (hp3000cards.cc), the SQL token recognisers
  // (sqllexer.cc) and the EXEC SQL statements (execsql.cc).
 public:
  // A macro call after its key character: the name is stored in name and
  // the expansion appended to text. False, with the input where the
  // failure left it, when there is no call or no such macro.
  bool expandDefine(Text& name, Text& text);
  // The call at a token start, key character included, read as a new
  // input environment; false (the input at the key character) when no
  // call was expanded.
  bool expandDefine();

  // SQL recognisers: the next token's text when it is of the kind, as
  // the COBOL recognisers work (the token pipe, then the step between
  // tokens); otherwise null.
  const char* sqlId();  // upper-cased unless delimited; also END-EXEC
  const char* sqlOp();
  const char* sqlStringLiteral();       // without its apostrophes
  const char* sqlHexadecimalLiteral();  // the digits only
  const char* sqlNumericLiteral();      // as written, the exponent letter as "E"
  bool sqlId0(Text& text);
  bool sqlOp0(Text& text);
  bool sqlStringLiteral0(Text& text);
  bool sqlHexadecimalLiteral0(Text& text);
  bool sqlNumericLiteral0(Text& text);
  const char* optionalSqlId(const char* word);
  const char* optionalSqlOp(const char* op);
  const char* requiredSqlId(const char* word);
  const char* requiredSqlOp(const char* op);
  // The next SQL token in a printable form appended to text; 0 only at
  // the end of the input.
  int getSqlToken(Text& text);

  // EXEC SQL statements, after the word EXEC; null, with nothing
  // consumed, when SQL does not follow. Without the SQL plug-in a
  // statement is reported and skipped to its END-EXEC, and an empty one
  // returned.
  Cobol::ExecSqlStatement* parseExecSqlStatement();
  // In a data section: the same, with recovery stopping at END-EXEC.
  Cobol::ExecSqlStatement* parseExecStatement();
  Cobol::ProcedureExecSqlStatement* parseProcedureExecSqlStatement();
  // The statement forms and tokens: null, with nothing consumed, when
  // they do not start here.
  Cobol::SqlWheneverStatement* parseSqlWheneverStatement();
  Cobol::SqlConnectStatement* parseSqlConnectStatement();
  Cobol::SqlToken* parseSqlToken();
  Cobol::SqlHostVariable* parseSqlHostVariable();
  Cobol::SqlId* parseSqlId();
  Cobol::SqlOperator* parseSqlOperator();
  Cobol::SqlStringLiteral* parseSqlStringLiteral();
  Cobol::SqlHexLiteral* parseSqlHexLiteral();
  Cobol::SqlNumericLiteral* parseSqlNumericLiteral();
  // ":" and a data name with its qualifiers, each after "."; the
  // identifier form takes subscripts for an item in a table.
  Cobol::DataReference* sqlHostDataReference();
  Cobol::DataIdentifier* sqlHostDataIdentifier();
  // A paragraph name or number, with an optional IN or OF section.
  Cobol::CodeIdentifier* sqlHostCodeIdentifier();

 private:
  // The lexer's replay-or-scan step for a scanner named by its member.
  const char* recordScanned(unsigned acceptedKinds, TokenKind kind, bool (CobolParser::*scan)(Text&));
  // The cards, each after its word, with the card's box; each returns
  // the character the reader delivers in the card's place.
  int includeCard(InputBox* card);
  int defineCard(InputBox* card);
  int ifCard(InputBox* card);
  int setCard(InputBox* card);
  int preprocessorCard(InputBox* card);
  int controlCard(InputBox* card);
  // After a card, which is acted on where it stands: no line runs on
  // across it, so a continuation line after it (comment lines and blank
  // lines aside) is read as an ordinary line, with a warning at its
  // indicator, as the hyphen asked for more.
  void warnContinuationAfterCard(InputBox& card);
  // A macro message once per place: the hook may come back to the same
  // key character.
  void macroError(const char* format, const Text& name, const inputState& where);
  ReportedPlace macroReported;
  // A picture string follows the word just read (PIC or PICTURE): the
  // hook treats it as one word. True when it handled the place.
  bool pictureWordFollows();
  void replacePictureWord();
  // The next character of a picture string, blanks inside parentheses
  // dropped; -1, with the character left unread, where the string ends.
  int nextPictureCharacter(bool inParentheses);
  // A "." or "," ends a picture string when next follows it.
  static bool pictureEndsAfter(int next);
  // Consumes the next character (of the reference-format reader) when it
  // is wanted.
  bool nextIs(int wanted);
  // Set by openFile when it found the member but refused it because it
  // is read already or members nest too deeply.
  bool memberRefused = false;
  bool mayOpenMember(CobolFileInputBox* box);
  // The text after a comment paragraph's name or period is read raw: no
  // directive and no replacement acts there.
  bool commentEntryFollows();
  // AUTHOR, INSTALLATION and the other paragraphs of comment entries.
  static bool isCommentParagraph(const char* word);
  // After a period freshly read: passes over the periods that follow it,
  // which end nothing, with a warning under -W for each.
  void skipRedundantPeriods();
  // Any other SQL statement: its tokens up to END-EXEC.
  Cobol::ExecSqlStatement* genericSqlStatement();
  // GOTO, or GO and the required TO.
  bool sqlGoToFollows();

  // ---- Identification and environment divisions ---------------------------
 public:
  // On while the paragraphs after PROGRAM-ID are read: only there are
  // AUTHOR, REMARKS and the others paragraph names that comment entries
  // follow (elsewhere they may name data items).
  bool readingIdParagraphs = false;
  // On while FILE-CONTROL is read: only there is ORGANISATION a reserved
  // word, and only where it starts the clause (fileControlWord).
  bool readingFileControl = false;
  // The lexical settings as one value. SPECIAL-NAMES and SOURCE-COMPUTER
  // write them for the program being read and its nested programs, so
  // the program parser saves them before a nested program and restores
  // them after it (resetLexicalSettings starts a top-level program). The
  // node pointers are references into that program's tree.
  struct LexicalSettings {
    char decimalPoint = '.';
    char groupingCharacter = ',';
    char currencySymbol = '$';
    bool debuggingMode = false;
    Cobol::Sign* defaultSign = nullptr;
    SyntaxNode* cursorItem = nullptr;
    SyntaxNode* crtStatusItem = nullptr;
    std::map<std::string, const Cobol::Alphabet*> alphabets;
  };
  LexicalSettings lexicalSettings() const;
  void setLexicalSettings(const LexicalSettings& settings);

  // Each routine returns its node, or null with nothing consumed when
  // its first word is not next. Identification division:
  Cobol::ExternalName* parseExternalName();
  // The rest of an external name (its AS phrase) after its name, read
  // from start.
  Cobol::ExternalName* externalNameAfter(const char* name, const ParserState& start);
  // A name where a file or data item is referred to: a data name, or a
  // reserved word that a declaration was reported to use as its name.
  const char* nameWord();
  // The name after PROGRAM-ID or END PROGRAM: a word, reserved or not,
  // or a non-empty alphanumeric literal; null with nothing consumed.
  const char* programNameWord();
  Cobol::ProgramId* parseProgramId();
  Cobol::IdentificationDivision* parseIdentificationDivision();  // never null
  // 1 when the obsolete comment paragraph name was read, its text dropped.
  int idDivCommentEntry(const char* name);
  // The name of the comment paragraph read, its text dropped; null, with
  // nothing consumed, when none is next.
  const char* commentParagraph();
  // After an IDENTIFICATION DIVISION header: the comment paragraphs and
  // lone periods written before PROGRAM-ID, each paragraph with a
  // warning under -W.
  void commentParagraphsBeforeProgramId();
  Cobol::Options* parseOptions();
  Cobol::ArithmeticOption* parseArithmeticOption();
  Cobol::CallConvention* parseCallConvention();
  Cobol::LocalizeOption* parseLocalizeOption();

  // Environment division and its configuration section.
  Cobol::EnvironmentDivision* parseEnvironmentDivision();
  Cobol::ConfigurationSection* parseConfigurationSection();
  Cobol::SourceComputer* parseSourceComputer();
  Cobol::ObjectComputer* parseObjectComputer();
  Cobol::CollatingSequence* parseCollatingSequence();
  Cobol::SpecialNames* parseSpecialNames();
  Cobol::SwitchName* parseSwitchName();
  Cobol::FeatureName* parseFeatureName();
  Cobol::DeviceName* parseDeviceName();
  Cobol::ReportAttributeName* parseReportAttributeName();  // recognises none
  Cobol::Alphabet* parseAlphabet();
  Cobol::Symbolic* parseSymbolic();
  void countInAlphabet(Cobol::Symbolic* symbolic);
  void warnOfClassOrdinals(const Cobol::DataClass* dataClass);
  void checkRangeEnds(const Cobol::LiteralRange& range);
  Cobol::DataClass* parseDataClass();
  Cobol::CurrencySign* parseCurrencySign();
  Cobol::Repository* parseRepository();
  Cobol::ClassSpecifier* parseClassSpecifier();
  Cobol::InterfaceSpecifier* parseInterfaceSpecifier();
  Cobol::FunctionSpecifier* parseFunctionSpecifier();
  Cobol::IntrinsicFunctionSpecifier* parseIntrinsicFunctionSpecifier();
  Cobol::ExternalFunctionSpecifier* parseExternalFunctionSpecifier();
  Cobol::ProgramSpecifier* parseProgramSpecifier();
  Cobol::PropertySpecifier* parsePropertySpecifier();

  // Input-output section. parseSelectAssignTo is called after ASSIGN and
  // never answers null.
  Cobol::InputOutputSection* parseInputOutputSection();
  Cobol::FileControl* parseFileControl();
  Cobol::Select* parseSelect();
  Cobol::SelectAssignTo* parseSelectAssignTo();
  Cobol::FileKey* parseFileKey();
  Cobol::SelectLock* parseSelectLock();
  Cobol::IOControl* parseIOControl();
  Cobol::SameArea* parseSameArea();

  // The file section. The clause bodies are read after the clause word;
  // parseBlockContains, parseLinage and parseCodeSet always answer a node.
  Cobol::FileSection* parseFileSection();
  Cobol::FileDescription* parseFileDescription();
  Cobol::BlockContains* parseBlockContains();
  Cobol::Record* parseRecord();  // RECORD CONTAINS, else RECORD IS VARYING
  Cobol::RecordContains* parseRecordContains();
  Cobol::RecordIsVarying* parseRecordIsVarying();
  Cobol::Linage* parseLinage();
  Cobol::CodeSet* parseCodeSet();

 private:
  // A turn of a loop over repeated entries that found none here: error
  // recovery skips one token, and the first token of each run of them is
  // reported as expected(what). False when recovery stops at this token
  // (the loop ends there); reported is the loop's mark of a run.
  bool skipUnusableToken(bool& reported, const char* what);
  bool skipSecondProgramId();
  bool skipLonePeriod();
  // The rest of a paragraph read as commentary: a comment entry, or, when
  // its first words have been read already, the tokens up to its period
  // or to a token in area A.
  void restOfParagraph();
  // One clause of a SELECT entry at the current position; false when
  // none starts here.
  bool selectClause(Cobol::Select* select);
  bool reservedWordAsFileName(Cobol::Select* node);
  // A reserved word written as a data item's name (01 RD PIC X), followed
  // by the entry's clauses or its period: reported, and the entry named by
  // it (reservednames.cc). False, with nothing consumed, otherwise.
  bool reservedWordAsItemName(Cobol::DataRecord* entry);
  // The reserved word next, consumed, when it names the data entry (or,
  // with screen, the screen entry) it begins: the entry's period or
  // next clause follows it, and a clause it would begin itself could
  // not go on there. Null, with nothing consumed, otherwise.
  const char* reservedWordNamingEntry(bool screen);
  // After the clauses of an entry without a name, which begin at at: a
  // clause word there that is the whole of its clause (INDEX, GLOBAL,
  // LEADING) and that the rest of the entry contradicts (a PICTURE, no
  // name) was meant as the entry's name. It is reported, its clause
  // dropped, and the entry named by it.
  void clauseWordAsItemName(Cobol::DataRecord* entry, const ParserState& at);
  // Reports a reserved word at at as the entry's name and names the
  // entry by it.
  void nameEntryByReservedWord(Cobol::DataRecord* entry, const char* word, const ParserState& at);
  // A reserved word followed by one of the words of the clause that
  // follows a name in a level-88 or level-66 entry (88 ON VALUE 1, 66
  // NEXT RENAMES A): reported as the name of what, and the entry named by
  // it. False, with nothing consumed, otherwise.
  bool reservedWordNamesEntry(Cobol::DataDescription* entry, std::initializer_list<const char*> clauses,
                              const char* what);
  // A reserved word where an index name of INDEXED BY stands, followed
  // by the entry's period or next clause or by another name: reported,
  // and an index named by it. A clause word is such a name only in the
  // first place, before the period or a clause. Null, with nothing
  // consumed, otherwise.
  Cobol::Index* reservedWordAsIndexName(bool first);
  // An index name of INDEXED BY, the first or a later one: a data name
  // or such a reserved word.
  Cobol::Index* indexName(bool first);
  // The reserved words reported as the names of files, data items,
  // conditions, indexes or screen items of the program being read, taken
  // as those names from there on.
  std::set<std::string> reservedWordsAsNames;
  // Reports word, read at at, as a reserved word that cannot name what
  // ("a file", "a data item"), and takes it as the name of node from
  // there on.
  void takeReservedWordAsName(const char* word, const char* what, TreeNode* node, const ParserState& at);
  bool takenAsName(const char* word) const { return reservedWordsAsNames.count(word) != 0; }
  // The names of declarations refused where they stand in the program
  // being read, with the class of the declaration (a level-88 entry with
  // no item before it, a file description without its SELECT entry): a
  // reference that finds nothing by one of them is read as it would be
  // with the declaration and draws no message of its own, the mistake
  // having been reported once.
  std::map<std::string, int> refusedNames;
  bool refusedAs(const char* name, int declarationClass) const {
    const auto found = refusedNames.find(name);
    return found != refusedNames.end() && found->second == declarationClass;
  }
  // A word that names a file whose description was refused, consumed;
  // false, with nothing consumed, when none is next.
  bool refusedFileName();
  // True when word, read in FILE-CONTROL, is reserved there though the
  // reserved-word table lacks it. Looks at the words after it.
  bool fileControlWord(const char* word);
  bool valueFitsPicture(const Cobol::Literal* literal, const Cobol::Picture* picture);
  // The MULTIPLE FILE clause of I-O-CONTROL, read and dropped.
  bool multipleFileClause();
  // The mnemonic-name clauses' common tail: [IS] mnemonic-name, entered
  // in the symbol table; with required set a missing name is reported
  // even without IS.
  void mnemonicName(Cobol::MnemonicName* entry, bool required);
  // A file description's clauses up to and including its period; one
  // clause (false when none starts here); the obsolete clauses.
  void fileDescriptionClauses(Cobol::FileDescription* file);
  bool fileDescriptionClause(Cobol::FileDescription* file);
  bool valueOfClause(Cobol::FileDescription* file);
  void warnWhenFileIdIsIgnored(Cobol::FileDescription* file, const ParserState& at);
  bool obsoleteFileClause();
  // The alphabet names of COLLATING SEQUENCE and CODE-SET: the typed
  // form [FOR] ALPHANUMERIC [IS] name and [FOR] NATIONAL [IS] name, or
  // else the short form [IS] name [name].
  void alphabetNames(CompactString& alphanumeric, CompactString& national);
  // "ALPHANUMERIC" or "NATIONAL" after an optional FOR; null, with
  // expected-message when FOR was written, when neither follows.
  const char* alphabetKind();

  // ---- Compilation groups --------------------------------------------------
  // The units of a source file, program definitions with their nested
  // programs and END PROGRAM, and the forward data references bound when
  // each program is complete (compgroup.cc).
 public:
  // A program prototype or definition after an optional IDENTIFICATION
  // DIVISION header; null when none starts here.
  Cobol::CompilationUnit* parseCompilationUnit();
  // The first word of an identification division header, consumed:
  // IDENTIFICATION, or its short form ID when DIVISION follows. Null,
  // with nothing consumed, otherwise: ID is a user-defined word anywhere
  // but at the start of a program.
  const char* identificationWord();
  // Whether the body of the division named by its first word
  // (ENVIRONMENT, DATA or PROCEDURE) starts at the next token, its header
  // missing: one of its section headers; for the procedure division,
  // after a period, DECLARATIVES, a statement's verb, or a paragraph or
  // section header in area A. Consumes nothing.
  bool divisionBodyFollows(const char* division);
  // Whether one of the reserved words starts the next token. Consumes
  // nothing.
  bool reservedFollows(std::initializer_list<const char*> words);
  // A division, section or paragraph whose header is missing while its
  // content follows is read as if the header were there: this reports
  // it once, "<header> header missing", at the content's first word.
  void missingHeader(const char* header);
  // Headers with one word misspelt (misspeltheaders.cc). Whether a word
  // written for another differs from it by one or two letters (one for
  // words of up to five), wrong, missing, added or swapped.
  static bool resembles(const char* written, const char* word);
  // Whether the header "first second" follows with one of its two words
  // misspelt, the first written apart where it has hyphens (WORKING
  // STORAGE), or the two joined by a hyphen (FILE-SECTION), then its
  // period (or USING or RETURNING, for a division). Consumes nothing.
  bool misspeltHeaderFollows(const char* first, const char* second);
  // The header's first word misspelt or written apart, second and its end
  // following, or the two words joined: it is reported and consumed (the
  // joined word whole), and first returned. Null, with nothing consumed,
  // otherwise.
  const char* misspeltHeaderWord(const char* first, const char* second);
  // The second word of a header, after its first: the reserved word, or
  // a misspelling of it before the header's end, reported and consumed
  // as "Missing 'second'"; otherwise as requiredReserved. After the two
  // joined, second, with nothing consumed.
  const char* headerSecondWord(const char* second);
  // Where the word that joined a header's two words ended.
  int joinedHeaderEnd = -1;
  // The first word of a paragraph header (FILE-CONTROL, SOURCE-COMPUTER),
  // consumed: the reserved word, or its words written apart where it has
  // hyphens (FILE CONTROL), reported once. Null, with nothing consumed,
  // otherwise.
  const char* paragraphHeaderWord(const char* word);
  // Whether the words written apart follow. Consumes nothing.
  bool paragraphWordApartFollows(const char* word);
  // The period of a header. Missing before the next line, it is reported
  // and what follows is read as written; otherwise as requiredDot.
  bool headerDot();
  // END-PROGRAM or ENDPROGRAM as one word, then a name and a period.
  // Consumes nothing.
  bool joinedEndProgramFollows();
  // The words END PROGRAM before the name, consumed; false, with nothing
  // consumed, when neither END nor the joined word is next. A misspelt
  // or missing PROGRAM before a name and a period, and the joined word,
  // are reported once.
  bool endProgramWords();
  // How the header of a division, section or paragraph was read: absent
  // (nothing consumed), read, missing while its content follows (reported
  // by missingHeader), or broken (its second word or its period missing,
  // reported by the required helpers).
  enum class Header { absent, read, missing, broken };
  // The header "first second." (second null for a paragraph's "first."),
  // named name when it is missing and contentFollows() answers yes.
  template <class ContentFollows>
  Header readHeader(const char* first, const char* second, const char* name, ContentFollows contentFollows) {
    const bool written = second == nullptr
                             ? paragraphHeaderWord(first) != nullptr
                             : optionalReserved(first) != nullptr || misspeltHeaderWord(first, second) != nullptr;
    if (!written) {
      if (!contentFollows()) return Header::absent;
      missingHeader(name);
      return Header::missing;
    }
    if (second != nullptr && headerSecondWord(second) == nullptr) return Header::broken;
    return headerDot() ? Header::read : Header::broken;
  }
  // Null, with nothing consumed, unless the PROGRAM-ID says PROTOTYPE.
  Cobol::ProgramProtoType* parseProgramProtoType();
  Cobol::ProgramDefinition* parseProgramDefinition();
  // Binds the program's forward data references and reports its SELECT
  // entries without FD or SD; nested programs did theirs at their end.
  void resolveReferences(Cobol::ProgramDefinition* program);
  void resolveReference(Cobol::ForwardDataIdentifier* identifier);
  // The RELATIVE KEY item of a SELECT entry, once bound: an unsigned
  // integer (filecontrol.cc).
  void checkRelativeKey(const Cobol::Select* select);
  // The EXEC SQL WHENEVER targets in force for SQLERROR, SQLWARNING and
  // NOT FOUND: owned copies of the procedure names, null when none is in
  // force. Every program starts without any.
  Cobol::CodeIdentifier* sqlWheneverError = nullptr;
  Cobol::CodeIdentifier* sqlWheneverWarning = nullptr;
  Cobol::CodeIdentifier* sqlWheneverNotFound = nullptr;
  void clearSqlWhenever();
  // After the group: reports "Not all source was processed" when input
  // is left that no parser read.
  void checkAllSourceProcessed();

 private:
  // The program definitions open around the current position.
  int programDepth = 0;
  // The END PROGRAM header of the innermost open program (endprogram.cc),
  // or, when it has none, the report that it must have one (mustEnd: it
  // contains or is contained in another; start: its PROGRAM-ID). The name
  // must be the program's; an enclosing program's name there ends that
  // program, reported once, and is left to it.
  void endProgramHeader(bool mustEnd, const ParserState& start);
  // Passes over an END PROGRAM header of a program that an enclosing
  // program's header ended before it (reported there); false, with
  // nothing consumed, for anything else.
  bool skipLateEndProgram();
  // The PROGRAM-IDs of the open program definitions, outermost first.
  std::vector<const Cobol::ProgramId*> openPrograms;
  // The keys of the programs ended by an enclosing program's header,
  // whose own header may still come, late.
  std::set<std::string> programsEndedEarly;
  // Where that enclosing program's header was reported: the programs
  // between it and the one whose header it is are not reported again.
  int earlyEndReportedAt = -1;
  // A PROGRAM-ID that parseProgramProtoType read and found to be no
  // prototype, kept for the program definition that starts at the same
  // token, so that the paragraph is read, and reported, once.
  Cobol::ProgramId* pendingProgramId = nullptr;
  ParserState pendingStart{};
  ParserState pendingEnd{};
  // The PROGRAM-ID paragraph at the current position: the pending one
  // when it was read here, otherwise freshly parsed.
  Cobol::ProgramId* programIdHere();
  // The SQLCA, SQLCODE and SQLSTATE items visible to the program.
  void linkSqlItems(Cobol::CompilationUnit* unit);
  // The special registers (specialregisters.cc). A register's record:
  // level 01, the picture and usage given (null: DISPLAY), VALUE 0,
  // with its DataInfo.
  Cobol::DataRecord* registerRecord(const char* name, const char* picture, const char* usage);
  // The SORT-RETURN special register of the program being read: whether
  // a data reference is the bare name, the register that such a
  // reference takes when no item of the name is visible (made and
  // declared by the first), and its placing in the unit's working
  // storage once the procedure division is read.
  bool namesSortReturn(const TextList& names);
  Cobol::DataRecord* sortReturnRegister();
  void placeSortReturnRegister(Cobol::CompilationUnit* unit);
  Cobol::DataRecord* pendingSortReturn = nullptr;
  // The TALLY special register of the outermost program being read and
  // the programs it contains: the same three steps, the register placed
  // once the outermost program ends (dropped with a null program).
  bool namesTally(const TextList& names);
  Cobol::DataRecord* tallyRegister();
  void placeTallyRegister(Cobol::CompilationUnit* outermost);
  Cobol::DataRecord* pendingTally = nullptr;

  // ---- Data division ------------------------------------------------------
  // Sections and their entry loop (datadiv.cc), data description entries
  // and their clauses (dataentries.cc, entryclauses.cc, entryoperands.cc)
  // and the storage attributes pass that gives every item its DataInfo
  // (storagepass.cc).
 public:
  // Null when DATA is not next. The sections come in a fixed order, each
  // once; a member stays null when its section is absent.
  Cobol::DataDivision* parseDataDivision();
  // Null when the section's first word is not next.
  Cobol::WorkingStorageSection* parseWorkingStorageSection();
  Cobol::LocalStorageSection* parseLocalStorageSection();
  Cobol::LinkageSection* parseLinkageSection();
  // The rest of a plain section's header and its entries, nested by
  // level; then the storage attributes pass over its records.
  void dataSection(Cobol::DataSection* section);
  // The entries of a data section (EXEC allowed among them) or of a file
  // description, nested by level, then the storage attributes pass.
  void dataEntries(Cobol::CobolNode* owner, bool withExec);

  // One entry of level 01 to 49 or 77 with its clauses and the level-88
  // entries after it; null when no such level number is next.
  Cobol::DataRecord* parseDataRecord();
  // Clause parsers, shared with the other sections and SPECIAL-NAMES.
  Cobol::Usage* parseUsage();  // null, nothing consumed, when no usage word is next
  Cobol::Sign* parseSign();    // null when neither LEADING nor TRAILING is next
  Cobol::SimpleValue* parseValue();  // null when no literal is next
  Cobol::Picture* parsePicture();  // after PIC; an empty node after an error
  Cobol::Occurs* parseOccurs();    // after OCCURS; never null
  Cobol::Index* parseIndex();      // null when no data name is next
  Cobol::Allow* parseAllow();      // after ALLOW; never null
  Cobol::ConditionName* parseConditionName();  // null unless a level 88 is next
  bool falseValueFollows();                     // WHEN or FALSE, nothing consumed
  void parseFalseValue(Cobol::ConditionName* condition);
  Cobol::RenamesRecord* parseRenamesRecord();  // null unless a level 66 is next
  Cobol::Error* parseError();                  // after ERROR; never null
  Cobol::RecordVarying* parseRecordVarying();  // null when no data identifier is next

  // The storage attributes pass over one top-level entry: parents before
  // their subordinates, RENAMES entries after the whole record.
  void postPatch(Cobol::DataRecord* record);
  void postPatch(Cobol::ScreenDescription* entry);
  void postPatch(Cobol::ReportGroup* group);
  void patchRecord(Cobol::DataRecord* record);
  void checkValue(const Cobol::DataRecord* record, const Cobol::Value* value);
  void patchRecord(Cobol::ScreenDescription* entry);
  void patchRecord(Cobol::ReportGroup* group);
  void patchRecord(Cobol::DataLevel* entry);
  void patchRecord(Cobol::RenamesRecord* entry);
  void patchRecord(Cobol::DataDescription* entry);

 private:
  // One clause of a data description entry at the current position;
  // false when none starts here. signAlone tells that it was a sign
  // phrase without the word SIGN.
  bool dataRecordClause(Cobol::DataRecord* entry, bool& signAlone);
  // The clauses that data and screen entries write alike, each after its
  // word: USAGE, VALUE, PICTURE, JUSTIFIED, OCCURS and SIGN; false when
  // none starts here.
  bool levelClause(Cobol::DataLevel* entry);
  // The clauses and phrases whose operands are literals, data references
  // or conditions (entryoperands.cc); false when none starts here.
  bool operandClause(Cobol::DataRecord* entry);
  void occursDepending(Cobol::Occurs* occurs);
  bool occursKeys(Cobol::Occurs* occurs);
  // The REDEFINES link of one record.
  void resolveRedefines(Cobol::DataRecord* record);

  // ---- Screen section (screensection.cc) ----------------------------------
 public:
  // Null when SCREEN is not next; the entries nested by level, each with
  // its storage attributes filled.
  Cobol::ScreenSection* parseScreenSection();
  // One entry of level 01 to 49; null when no such level number is next.
  Cobol::ScreenDescription* parseScreenDescription();
  // The position after LINE or COLUMN: [PLUS, + or -] item or literal.
  Cobol::ScreenPosition* parseScreenPosition();

 private:
  // One clause of a screen entry; false when none starts here.
  bool screenClause(Cobol::ScreenDescription* entry, bool& signAlone);
  bool screenAttributeClause(Cobol::ScreenDescription* entry, bool& signAlone);
  bool screenDataClause(Cobol::ScreenDescription* entry);  // FROM, TO, USING
  Cobol::IdOrLiteral* screenSource();                       // after FROM
  // A reserved word written as a screen entry's name (05 NEXT PIC X FROM
  // A): reported, and the entry named by it, as for a data item
  // (reservednames.cc). False, with nothing consumed, otherwise.
  bool reservedWordAsScreenName(Cobol::ScreenDescription* entry);
  // A table named after FROM without subscripts needs as many OCCURS
  // levels around the entry, now that its superiors are known.
  void checkScreenSource(Cobol::ScreenDescription* entry);
  void eraseClause(Cobol::ScreenAttributes* attributes);  // after ERASE

  // ---- Statements: control flow, arithmetic, data moves, ACCEPT, DISPLAY --
  // Called by the statement dispatcher after it has read the verb; each
  // returns its node, also after syntax errors (the dispatcher stamps it).
  // The phrase routines return their node or null with nothing consumed.
 public:
  // Control flow (controlflow.cc).
  Cobol::AlterStatement* parseAlterStatement();
  Cobol::AlterProcedure* parseAlterProcedure();
  Cobol::CallStatement* parseCallStatement();
  Cobol::CancelStatement* parseCancelStatement();
  Cobol::ContinueStatement* parseContinueStatement();
  Cobol::EntryStatement* parseEntryStatement();
  Cobol::EvaluateStatement* parseEvaluateStatement();
  Cobol::EvaluateWhen* parseEvaluateWhen();  // null before WHEN OTHER
  Cobol::EvaluateObject* parseEvaluateObject();
  Cobol::ExitStatement* parseExitStatement();
  Cobol::GoStatement* parseGoStatement();
  Cobol::GobackStatement* parseGobackStatement();
  Cobol::IfStatement* parseIfStatement();
  // NEXT SENTENCE inside an IF closed by END-IF or a SEARCH closed by
  // END-SEARCH is taken, as other compilers do, with a warning under -W;
  // each once, when the innermost such statement closes.
  void warnOfNextSentence(const Cobol::ProcedureStatement* statement, const char* terminator);
  std::set<const SyntaxNode*> nextSentencesWarned;
  Cobol::NextSentenceStatement* parseNextSentenceStatement();  // null without SENTENCE
  Cobol::PerformStatement* parsePerformStatement();
  Cobol::Varying* parseVarying();
  Cobol::StopStatement* parseStopStatement();
  Cobol::UseStatement* parseUseStatement();
  // Arithmetic (arithmetic.cc): the node class tells the format.
  Cobol::AddStatement* parseAddStatement();
  Cobol::SubtractStatement* parseSubtractStatement();
  Cobol::MultiplyStatement* parseMultiplyStatement();
  Cobol::DivideStatement* parseDivideStatement();
  Cobol::ComputeStatement* parseComputeStatement();
  // Data moves (datamoves.cc).
  Cobol::MoveStatement* parseMoveStatement();
  Cobol::InitializeStatement* parseInitializeStatement();
  Cobol::InitializeToValue* parseInitializeToValue();
  Cobol::InitializeReplacing* parseInitializeReplacing();
  // The category code of an INITIALIZE category word (the codes of a
  // data item's category), 0 for a word that names none.
  static unsigned short getCategory(const char* word);
  Cobol::SetStatement* parseSetStatement();
  Cobol::SearchStatement* parseSearchStatement();
  Cobol::SearchWhen* parseSearchWhen();
  // ACCEPT and DISPLAY in all their formats (acceptdisplay.cc).
  Cobol::AcceptStatement* parseAcceptStatement();
  Cobol::DisplayStatement* parseDisplayStatement();

  // ---- Report and communication sections, their statements, and the
  // statements of the newer standard (communicationsection.cc,
  // reportsection.cc, reportstatements.cc, otherstatements.cc) ----------
 public:
  // Null when COMMUNICATION, CD or RD is not next (nothing consumed).
  Cobol::CommunicationSection* parseCommunicationSection();
  Cobol::Cd* parseCd();
  // One field clause of a CD, or the DESTINATION TABLE clause; null when
  // none starts here.
  Cobol::CommunicationEntry* parseCommunicationEntry();
  Cobol::CommunicationDestinationTable* parseCommunicationDestinationTable();
  Cobol::ReportSection* parseReportSection();
  Cobol::ReportDescription* parseReportDescription();
  // One report group entry with its clauses; null when no level number of
  // 01 to 49 is next.
  Cobol::ReportGroup* parseReportGroup();
  // Always null: CONSTANT is reserved in no dialect the compiler selects.
  Cobol::ConstantRecord* parseConstantRecord();
  // The clause operands after their first words; always a node, except
  // that a LINE or COLUMN entry is null when no number or PLUS is next.
  Cobol::Control* parseControl();
  Cobol::Page* parsePage();
  Cobol::ReportGroupType* parseReportGroupType();
  Cobol::NextGroup* parseNextGroup();
  Cobol::ReportLine* parseReportLine();
  Cobol::ReportColumn* parseReportColumn();
  Cobol::Source* parseSource();
  Cobol::Sum* parseSum();

 private:
  // The body of a CD: false when it ended without its period.
  bool positionalCdEntries(Cobol::Cd* cd);
  bool cdClauses(Cobol::Cd* cd);
  // The clauses of an RD up to its period.
  void reportDescriptionClauses(Cobol::ReportDescription* report);
  // One clause of a report group; false when none starts here.
  bool reportGroupClause(Cobol::ReportGroup* group);

 public:
  // Statements, read after their verb; each always answers its node.
  Cobol::DisableStatement* parseDisableStatement();
  Cobol::EnableStatement* parseEnableStatement();
  Cobol::GenerateStatement* parseGenerateStatement();
  Cobol::InitiateStatement* parseInitiateStatement();
  Cobol::PurgeStatement* parsePurgeStatement();
  Cobol::ReceiveStatement* parseReceiveStatement();
  Cobol::SendStatement* parseSendStatement();
  Cobol::SuppressStatement* parseSuppressStatement();
  Cobol::TerminateStatement* parseTerminateStatement();
  Cobol::FreeStatement* parseFreeStatement();
  Cobol::AllocateStatement* parseAllocateStatement();
  Cobol::InvokeStatement* parseInvokeStatement();
  Cobol::RaiseStatement* parseRaiseStatement();
  Cobol::ResumeStatement* parseResumeStatement();
  Cobol::ValidateStatement* parseValidateStatement();

  // ---- Statements: files, sort-merge, INSPECT, EXAMINE, STRING, UNSTRING --
  // Called by the dispatcher after the verb, like the statements above.
  // The phrase routines return null with nothing consumed when nothing
  // of theirs follows. File statements (filestatements.cc):
  Cobol::OpenStatement* parseOpenStatement();
  Cobol::OpenStatementPart* parseOpenStatementPart();
  Cobol::OpenFile* parseOpenFile();
  Cobol::CloseStatement* parseCloseStatement();
  Cobol::CloseFile* parseCloseFile();
  Cobol::ReadStatement* parseReadStatement();
  Cobol::WriteStatement* parseWriteStatement();
  Cobol::Advancing* parseAdvancing();  // BEFORE or AFTER [ADVANCING] ...; also SEND
  Cobol::RewriteStatement* parseRewriteStatement();
  Cobol::DeleteStatement* parseDeleteStatement();
  Cobol::StartStatement* parseStartStatement();
  Cobol::UnlockStatement* parseUnlockStatement();
  // Sort-merge statements; sortKey reads one ASCENDING or DESCENDING
  // phrase whose keys must lie under owner (null: not checked).
  Cobol::SortStatement* parseSortStatement();
  Cobol::SortKey* sortKey(const Cobol::CobolNode* owner);
  Cobol::MergeStatement* parseMergeStatement();
  Cobol::ReleaseStatement* parseReleaseStatement();
  Cobol::ReturnStatement* parseReturnStatement();
  // Inspection and string statements (stringstatements.cc).
  Cobol::InspectStatement* parseInspectStatement();
  Cobol::InspectReplacingCharacters* parseInspectReplacingCharacters();
  Cobol::InspectReplacingItem* parseInspectReplacingItem();
  Cobol::InspectConverting* parseInspectConverting();
  Cobol::ExamineStatement* parseExamineStatement();
  Cobol::StringStatement* parseStringStatement();
  Cobol::StringStatementSrc* parseStringStatementSrc();
  Cobol::UnstringStatement* parseUnstringStatement();
  Cobol::UnstringStatementDelimiter* parseUnstringStatementDelimiter();  // never null
  Cobol::UnstringStatementInto* parseUnstringStatementInto();
};

#endif
