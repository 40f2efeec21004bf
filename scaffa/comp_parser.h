#ifndef COMP_PARSER_H
#define COMP_PARSER_H

// The parser framework under the COBOL parser.
//
// Parser reads through a stack of input environments (an input box and
// the source file it reads), so that COPY members, replacement text and
// macro expansions are read by pushing an environment and popping it at
// its end. It reports errors and warnings on standard error with their
// source position and an error limit, keeps the stack of recoverers that
// decide where parsing may resume after an error, saves and restores
// parse positions as ParserStates and owns a symbol table.
//
// AllTokenParser records every token once in its token pipe and makes
// the parse position a token number, so backtracking replays tokens from
// the pipe instead of reading them again. TokenParser does the same with
// only the last 256 tokens.

#include <cstdarg>
#include <cstdint>
#include <iosfwd>
#include <vector>

#include "comp_args.h"
#include "comp_ibox.h"
#include "comp_list.h"
#include "comp_symboltable.h"
#include "comp_syntaxnode.h"
#include "comp_text.h"

class Parser;

// A saved parse position: the input box's position for a character
// parser, the number of the next token for a token parser.
struct ParserState {
  SourceFile* sourceFile;
  int position;
  int line;
  int column;
};

// Decides whether parsing may resume at the parser's current position
// after an error. A recoverer guards one construct: whoever pushes it
// pops it and deletes it as its own class (there is no virtual
// destructor, so deleting through this base does not compile).
class Recoverer {
 public:
  // Non-zero when parsing may resume here; consumes nothing.
  virtual int recover(Parser& parser) = 0;

 protected:
  ~Recoverer() = default;
};

class Parser {
 public:
  // One input source: a box and the file it reads. The environment
  // never deletes its box; it deletes its source file only when it owns
  // it, which no environment of the compiler does, so source files stay
  // valid for the nodes and tokens that refer to them.
  class ParserEnvironment {
   public:
    ParserEnvironment() = default;
    virtual ~ParserEnvironment();
    ParserEnvironment(const ParserEnvironment&) = delete;
    ParserEnvironment& operator=(const ParserEnvironment&) = delete;

    SourceFile* sourceFile = nullptr;  // null for text that names no file
    InputBox* inputBox = nullptr;
    unsigned char ownsSourceFile = 0;
  };

  // Reads box, as a source file named by the box; a null box gives no
  // environment.
  explicit Parser(InputBox* box);
  // No environment yet: a derived parser pushes its own first one.
  Parser();
  virtual ~Parser();
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;

  // The current environment's box; null when there is no environment.
  // Inline: the lexer asks for it at every character.
  InputBox* ibox() const {
    return currentEnvironment != nullptr ? currentEnvironment->inputBox : nullptr;
  }

  // The operations of ibox(); without a box there is no name, the input
  // is at its end and the position is 0.
  // Inline, not virtual: the lexer saves and restores its place around
  // nearly every character it looks at.
  inputState getInputState() {
    InputBox* box = ibox();
    return box != nullptr ? box->getInputState() : inputState{0, 0, 0};
  }
  void setInputState(const inputState& s) {
    if (InputBox* box = ibox()) box->setInputState(s);
  }
  virtual const char* getName();
  virtual int getLineNumber();
  virtual int getColumnNumber();
  virtual int getChar();
  virtual int peekChar();

  virtual ParserState getParserState();
  // Panics "Can not restore state to different source file" for a state
  // saved in another environment.
  virtual void setParserState(const ParserState& s);
  // Appends one character to t and returns 1; 0 at the end of input.
  virtual int getToken(Text& t);
  virtual int any(Text& t);
  // True when the next character is the end of input; consumes nothing.
  virtual bool matchEof();
  virtual int getNumErrors();
  virtual int getNumWarnings();
  // A new, empty environment; a derived parser returns its own class.
  virtual ParserEnvironment* buildEnvironment();

  // Makes a new environment reading box current; the previous one, if
  // any, waits on the stack. With named set the environment gets a new
  // SourceFile named by the box.
  void pushEnvironment(InputBox* box, int named);
  // Returns the current environment, which the caller deletes, and makes
  // the one below it current (none when the stack is empty).
  ParserEnvironment* popEnvironment();
  // The environments, the current one included.
  int getEnvironmentCount() const;

  // With a limit n above 0, the first n errors are printed, the next one
  // prints "Remainder of errors suppressed!" instead and later ones print
  // nothing. Every error is counted.
  void setMaxErrors(int n) { maxErrors = n; }

  void pushRecoverer(Recoverer* r) { recovererStack.add(r); }
  // The last pushed recoverer, or null.
  Recoverer* popRecoverer() { return static_cast<Recoverer*>(recovererStack.pop()); }
  // True when a recoverer, asked innermost first, accepts the position.
  bool canContinue();
  // One recovery step: null when parsing may resume here or the input
  // has ended; otherwise consumes one token and returns its text, valid
  // until the next call.
  const char* recover();

  // Report a source error or warning at the current position: the file
  // name, line and column, directly followed by the message formatted
  // from format (always a constant of the code) and the arguments. The
  // _f forms take a count and that many FormalParameter addresses.
  void printError_f(const char* format, int n, ...);
  void printWarning_f(const char* format, int n, ...);
  void printError(const char* format);
  void printError(const char* format, const FormalParameter& p1);
  void printError(const char* format, const FormalParameter& p1, const FormalParameter& p2);
  void printWarning(const char* format);
  void printWarning(const char* format, const FormalParameter& p1);
  void printWarning(const char* format, const FormalParameter& p1, const FormalParameter& p2);
  // Whether the last error was reported at the current position.
  bool errorReportedHere();

  // The symbol table (comp_symboltable.h). Level 0 is the innermost.
  void enterLexLevel() { symbolTable->enterLexLevel(); }
  void leaveLexLevel() { symbolTable->leaveLexLevel(); }
  int getLexLevelNumber() const { return symbolTable->getLexLevelNumber(); }
  Symbol* addSymbol(const void* name, int length, TreeNode* node, int level = 0) {
    return symbolTable->addSymbol(name, length, node, level);
  }
  Symbol* addSymbol(const char* name, TreeNode* node, int level = 0);
  Symbol* addSymbol(const Text& name, TreeNode* node, int level = 0) {
    return addSymbol(name.getData(), name.size(), node, level);
  }
  void deleteSymbol(Symbol* s) { symbolTable->deleteSymbol(s); }
  Symbol* findSymbol(const void* name, int length, Symbol* after = nullptr) const {
    return symbolTable->findSymbol(name, length, after);
  }
  Symbol* findSymbol(const Text& name, Symbol* after = nullptr) const {
    return findSymbol(name.getData(), name.size(), after);
  }
  Symbol* findSymbolInLevel(const void* name, int length, Symbol* after, int level) const {
    return symbolTable->findSymbolInLevel(name, length, after, level);
  }
  Symbol* findSymbolInLevel(const Text& name, Symbol* after, int level) const {
    return findSymbolInLevel(name.getData(), name.size(), after, level);
  }
  TreeNode* getNode(Symbol* s) const { return symbolTable->getData(s); }
  // The node of the first declaration found, or null.
  TreeNode* findSymbolNode(const void* name, int length) const;
  TreeNode* findSymbolNode(const Text& name) const {
    return findSymbolNode(name.getData(), name.size());
  }
  TreeNode* findSymbolNodeInLevel(const void* name, int length, int level) const;
  TreeNode* findSymbolNodeInLevel(const Text& name, int level) const {
    return findSymbolNodeInLevel(name.getData(), name.size(), level);
  }

 protected:
  PointerList environmentStack;  // ParserEnvironment*, the innermost last
  PointerList recovererStack;    // Recoverer*, the last pushed last; not owned
  ParserEnvironment* currentEnvironment = nullptr;
  SymbolTable* symbolTable;
  int numErrors = 0;
  int maxErrors = 0;  // 0 or less: no limit
  int numWarnings = 0;
  // Where the last error was reported: file name, line and column.
  Text lastErrorFile;
  int lastErrorLine = -1;
  int lastErrorColumn = -1;

 private:
  // Writes one report line: the header with the position, then the
  // message.
  void report(const char* namedHeader, const char* plainHeader, const char* format, int n,
              va_list args);
};

// ---------------------------------------------------------------------
// Tokens

// One token of the pipe. Its end is the input position right after its
// last character, so endColumn is one past that character.
struct TokenPipeElement {
  SourceFile* sourceFile = nullptr;  // of the environment that produced it
  std::uint16_t column = 0;
  std::uint16_t endColumn = 0;
  std::uint16_t kind = 0;  // the lexer's token kind
  std::uint32_t line = 0;
  std::uint32_t endLine = 0;
  std::uint32_t number = 0;  // its token number: its place in the pipe
  CompactString text;
};

// "file@line(column) kind 'text'" and a newline.
std::ostream& operator<<(std::ostream& out, const TokenPipeElement& token);

// The parse position of a token parser: tokenNumber, the number of the
// next token to parse, counted from 1. Tokens are read from the input
// once and kept by Store, the derived class, whose heldToken(k) returns
// token k or null when it has not been read yet. Restoring a state only
// sets tokenNumber back, so the tokens after it are served again from
// the store and the input box only ever moves forward.
template <class Store>
class TokenNumberParser : public Parser {
 public:
  TokenNumberParser() = default;
  explicit TokenNumberParser(InputBox* box) : Parser(box) {}

  // The next token's file, line and column when it is held, otherwise
  // those of the current environment and its box. Final and inline: the
  // parse routines save and restore their position at every attempt.
  ParserState getParserState() final {
    const int number = static_cast<int>(tokenNumber);
    if (const TokenPipeElement* next = held(tokenNumber)) {
      return {next->sourceFile, number, static_cast<int>(next->line), next->column};
    }
    return {getSourceFile(), number, Parser::getLineNumber(), Parser::getColumnNumber()};
  }
  // Sets tokenNumber only.
  void setParserState(const ParserState& s) final {
    tokenNumber = static_cast<std::uint32_t>(s.position);
  }
  // The file, line and column of the next token when it is held: a
  // report on a construct checked after its COPY member was left names
  // the member, not the file that is read now.
  const char* getName() override;
  int getLineNumber() override;
  int getColumnNumber() override;

  // The current environment's source file.
  SourceFile* getSourceFile() const;
  // The text of the next token without consuming it, reading ahead when
  // it is not held yet; "" at the end of input.
  const char* lastToken();
  // Stamps node with start as its beginning and the last character of
  // the last consumed token as its end (when a token has been consumed).
  void setCoordinates(SyntaxNode* node, const ParserState& start);

 protected:
  std::uint32_t tokenNumber = 1;

 private:
  const TokenPipeElement* held(std::uint32_t k) const {
    return static_cast<const Store*>(this)->heldToken(k);
  }
};

// A token parser that keeps every token in its pipe, token k in
// pipe[k - 1]. The lexer of a derived parser appends each token it reads
// from the input; its getToken serves token tokenNumber from the pipe
// while the pipe holds it.
class AllTokenParser : public TokenNumberParser<AllTokenParser> {
 public:
  AllTokenParser() = default;
  explicit AllTokenParser(InputBox* box) : TokenNumberParser(box) {}

 protected:
  friend class TokenNumberParser<AllTokenParser>;
  const TokenPipeElement* heldToken(std::uint32_t k) const {
    return k >= 1 && k <= pipe.size() ? &pipe[k - 1] : nullptr;
  }

  std::vector<TokenPipeElement> pipe;
};

// A token parser that keeps only the last 256 tokens, in a ring; token k
// is in slot k mod 256. Going back further panics "Token not in pipe".
// A derived lexer fills the ring and lastTokenRead.
class TokenParser : public TokenNumberParser<TokenParser> {
 public:
  static const int ringSize = 256;

  TokenParser() = default;
  explicit TokenParser(InputBox* box) : TokenNumberParser(box) {}

  // The slot of tokenNumber, or of token k: the slot of the next new
  // token or one that still holds token k.
  unsigned int currentTokenIndex() const { return tokenIndex(tokenNumber); }
  unsigned int tokenIndex(std::uint32_t k) const;

 protected:
  friend class TokenNumberParser<TokenParser>;
  const TokenPipeElement* heldToken(std::uint32_t k) const {
    return k >= 1 && k <= lastTokenRead ? &ring[tokenIndex(k)] : nullptr;
  }

  TokenPipeElement ring[ringSize];
  std::uint32_t lastTokenRead = 0;  // number of the last token read
};

// Frees every source file the parsers have made. Nodes, tokens and
// parsers keep pointers to them, so only a driver that has deleted all
// of those may call it, between two compilations; one that never calls
// it keeps each file until the process ends.
void releaseSourceFiles();

// Both are built once, in comp_parser.cc.
extern template class TokenNumberParser<AllTokenParser>;
extern template class TokenNumberParser<TokenParser>;

#endif
