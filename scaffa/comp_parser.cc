/*
 * Keeps a stack of inputs, each with its box and, when named, a new source file, and reads
 * characters, saves and restores positions and reports messages from the current one. With no
 * current environment the character and position readers answer -1, 0 or null rather than failing.
 * Errors and warnings are counted and written with the current position, and the recoverers decide
 * whether parsing can go on from there. The token parsers at the end work on numbered tokens in a
 * store: tokenNumber is the next one to read, and positions come from that token when it is held,
 * otherwise from the input.
 */
#include "comp_parser.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "comp_panic.h"

// ---------------------------------------------------------------------
// Environments

namespace {

// Every source file made since the last release, reachable until then.
PointerList& everySourceFile() {
  // Allocated once and not destroyed at exit, so destructors that run then can still reach it.
  static PointerList* const files = new PointerList;
  return *files;
}

// A source file named after what box reads. Nodes and tokens refer to
// it after its environment is gone, so it lives until the driver
// releases every source file.
SourceFile* newSourceFile(InputBox* box) {
  auto* file = new SourceFile(box != nullptr ? box->getName() : nullptr);
  everySourceFile().add(file);
  return file;
}

}  // namespace

// To be called when no node or token will be asked for its source file again. The list frees its
// array with the last pop and can be filled anew.
void releaseSourceFiles() {
  PointerList& files = everySourceFile();
  while (files.size() > 0) delete static_cast<SourceFile*>(files.pop());
}

Parser::ParserEnvironment::~ParserEnvironment() {
  // Files from newSourceFile belong to the list above; an environment that owned one would delete
  // it a second time.
  if (ownsSourceFile) delete sourceFile;
}

Parser::Parser(InputBox* box) : symbolTable(new SymbolTable) {
  if (box == nullptr) return;
  // Not buildEnvironment: a derived class is not constructed yet.
  currentEnvironment = new ParserEnvironment;
  currentEnvironment->inputBox = box;
  currentEnvironment->sourceFile = newSourceFile(box);
}

Parser::Parser() : symbolTable(new SymbolTable) {}

Parser::~Parser() {
  delete symbolTable;
  // The current environment is not on the stack, so it is deleted apart from the others.
  delete currentEnvironment;
  while (environmentStack.size() > 0) {
    delete static_cast<ParserEnvironment*>(environmentStack.pop());
  }
}

Parser::ParserEnvironment* Parser::buildEnvironment() { return new ParserEnvironment; }

void Parser::pushEnvironment(InputBox* box, int named) {
  // Null is not pushed: popping the first environment then finds an empty stack and leaves no
  // current one.
  if (currentEnvironment != nullptr) environmentStack.add(currentEnvironment);
  currentEnvironment = buildEnvironment();
  currentEnvironment->inputBox = box;
  if (named) currentEnvironment->sourceFile = newSourceFile(box);
}

Parser::ParserEnvironment* Parser::popEnvironment() {
  ParserEnvironment* popped = currentEnvironment;
  currentEnvironment = static_cast<ParserEnvironment*>(environmentStack.pop());
  return popped;
}

int Parser::getEnvironmentCount() const {
  return environmentStack.size() + (currentEnvironment != nullptr ? 1 : 0);
}

// ---------------------------------------------------------------------
// Characters and states

const char* Parser::getName() {
  InputBox* box = ibox();
  return box != nullptr ? box->getName() : nullptr;
}

int Parser::getLineNumber() {
  InputBox* box = ibox();
  return box != nullptr ? box->getLineNumber() : 0;
}

int Parser::getColumnNumber() {
  InputBox* box = ibox();
  return box != nullptr ? box->getColumnNumber() : 0;
}

int Parser::getChar() {
  InputBox* box = ibox();
  return box != nullptr ? box->getChar() : -1;
}

int Parser::peekChar() {
  InputBox* box = ibox();
  return box != nullptr ? box->peekChar() : -1;
}

ParserState Parser::getParserState() {
  const inputState s = getInputState();
  SourceFile* file = currentEnvironment != nullptr ? currentEnvironment->sourceFile : nullptr;
  return {file, s.position, s.line, s.column};
}

void Parser::setParserState(const ParserState& s) {
  SourceFile* file = currentEnvironment != nullptr ? currentEnvironment->sourceFile : nullptr;
  // A position means something only within its own input, so the file pointers have to be
  // identical; equal names are not enough.
  if (s.sourceFile != file) PANIC("Can not restore state to different source file");
  setInputState({s.position, s.line, s.column});
}

int Parser::getToken(Text& t) { return any(t); }

int Parser::any(Text& t) {
  const int c = getChar();
  if (c < 0) return 0;
  t.add(static_cast<char>(c));
  return 1;
}

bool Parser::matchEof() {
  const inputState saved = getInputState();
  const int c = getChar();
  setInputState(saved);
  return c == -1;
}

int Parser::getNumErrors() { return numErrors; }

int Parser::getNumWarnings() { return numWarnings; }

// ---------------------------------------------------------------------
// Recovery

bool Parser::canContinue() {
  // The const reference selects the subscript that only reads. The search runs from the newest
  // recoverer to the oldest and stops at the first that accepts.
  const PointerList& recoverers = recovererStack;
  for (int i = recoverers.size() - 1; i >= 0; --i) {
    if (static_cast<Recoverer*>(recoverers[i])->recover(*this)) return true;
  }
  return false;
}

// Null has two meanings here: a recoverer accepted the current place, or no token was left to
// skip. Otherwise one token is consumed and its text returned, so a caller can repeat the call to
// move ahead token by token.
const char* Parser::recover() {
  if (canContinue()) return nullptr;
  // The skipped token's text lives until the next call.
  static Text token;
  token.clear();
  if (!getToken(token)) return nullptr;
  return token.getData();
}

// ---------------------------------------------------------------------
// Reports

void Parser::report(const char* namedHeader, const char* plainHeader, const char* format, int n,
                    va_list args) {
  // Listing lines on standard output come before the report.
  std::fflush(stdout);
  const char* name = getName();
  Text line;
  if (name != nullptr && *name != 0) {
    line.fset(namedHeader, name, getLineNumber(), getColumnNumber());
  } else {
    line.fset(plainHeader, getLineNumber(), getColumnNumber());
  }
  line.vfadd_f(format, n, args);
  line.add('\n');
  std::fwrite(line.getData(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Parser::printError_f(const char* format, int n, ...) {
  ++numErrors;
  const char* name = getName();
  lastErrorFile.set(name != nullptr ? name : "");
  lastErrorLine = getLineNumber();
  lastErrorColumn = getColumnNumber();
  // With maxErrors 3, errors 1 to 3 are printed, the fourth prints the notice and later ones print
  // nothing; 0 or less sets no limit. Suppressed errors are still counted and recorded above.
  if (maxErrors <= 0 || numErrors <= maxErrors) {
    va_list args;
    va_start(args, n);
    report("%s: Error at %d(%d):", "Error at %d(%d):", format, n, args);
    va_end(args);
  } else if (numErrors - 1 == maxErrors) {
    std::fflush(stdout);
    std::fputs("Remainder of errors suppressed!\n", stderr);
    std::fflush(stderr);
  }
}

void Parser::printWarning_f(const char* format, int n, ...) {
  ++numWarnings;
  va_list args;
  va_start(args, n);
  report("%s: warning at %d(%d):", "Warning at %d(%d):", format, n, args);
  va_end(args);
}

// Compares the current position with that of the last error, suppressed ones included; warnings do
// not change it. A null name is compared as "", the form in which printError_f stores it.
bool Parser::errorReportedHere() {
  const char* name = getName();
  return getLineNumber() == lastErrorLine && getColumnNumber() == lastErrorColumn &&
         std::strcmp(lastErrorFile.getData(), name != nullptr ? name : "") == 0;
}

void Parser::printError(const char* format) { printError_f(format, 0); }

void Parser::printError(const char* format, const FormalParameter& p1) {
  printError_f(format, 1, &p1);
}

void Parser::printError(const char* format, const FormalParameter& p1, const FormalParameter& p2) {
  printError_f(format, 2, &p1, &p2);
}

void Parser::printWarning(const char* format) { printWarning_f(format, 0); }

void Parser::printWarning(const char* format, const FormalParameter& p1) {
  printWarning_f(format, 1, &p1);
}

void Parser::printWarning(const char* format, const FormalParameter& p1,
                          const FormalParameter& p2) {
  printWarning_f(format, 2, &p1, &p2);
}

// ---------------------------------------------------------------------
// Symbols

Symbol* Parser::addSymbol(const char* name, TreeNode* node, int level) {
  return addSymbol(name, static_cast<int>(std::strlen(name)), node, level);
}

TreeNode* Parser::findSymbolNode(const void* name, int length) const {
  Symbol* s = findSymbol(name, length);
  return s != nullptr ? getNode(s) : nullptr;
}

TreeNode* Parser::findSymbolNodeInLevel(const void* name, int length, int level) const {
  Symbol* s = findSymbolInLevel(name, length, nullptr, level);
  return s != nullptr ? getNode(s) : nullptr;
}

// ---------------------------------------------------------------------
// Token parsers

std::ostream& operator<<(std::ostream& out, const TokenPipeElement& token) {
  const char* file = token.sourceFile != nullptr ? token.sourceFile->getName() : nullptr;
  return out << (file != nullptr ? file : "?") << '@' << token.line << '(' << token.column
             << ") " << token.kind << " '" << token.text << "'\n";
}

template <class Store>
const char* TokenNumberParser<Store>::getName() {
  const TokenPipeElement* next = held(tokenNumber);
  return next != nullptr && next->sourceFile != nullptr ? next->sourceFile->getName() : Parser::getName();
}

template <class Store>
int TokenNumberParser<Store>::getLineNumber() {
  const TokenPipeElement* next = held(tokenNumber);
  return next != nullptr ? static_cast<int>(next->line) : Parser::getLineNumber();
}

template <class Store>
int TokenNumberParser<Store>::getColumnNumber() {
  const TokenPipeElement* next = held(tokenNumber);
  return next != nullptr ? next->column : Parser::getColumnNumber();
}

template <class Store>
SourceFile* TokenNumberParser<Store>::getSourceFile() const {
  return currentEnvironment != nullptr ? currentEnvironment->sourceFile : nullptr;
}

template <class Store>
const char* TokenNumberParser<Store>::lastToken() {
  // The result is the text of the token at tokenNumber, the next to be read, or null while that
  // number is 0.
  if (tokenNumber == 0) return nullptr;
  while (held(tokenNumber) == nullptr) {
    // getToken reads the token into the store; the position goes back.
    const ParserState saved = getParserState();
    Text scratch;
    if (!getToken(scratch)) return "";
    setParserState(saved);
  }
  return held(tokenNumber)->text;
}

template <class Store>
void TokenNumberParser<Store>::setCoordinates(SyntaxNode* node, const ParserState& start) {
  if (node == nullptr) return;
  node->sourceFile = start.sourceFile;
  node->line = static_cast<std::uint32_t>(start.line);
  node->column = static_cast<std::uint16_t>(start.column);
  // A routine that consumed nothing keeps the end it had: the token
  // before start belongs to whatever came before the node.
  if (tokenNumber <= static_cast<std::uint32_t>(start.position)) return;
  // If start is token 4 and tokenNumber is 7, tokens 4 to 6 were consumed and token 6 gives the
  // end. If the store no longer holds it, the node's end stays as it was. The end column is stored
  // one less than the token's: 12 becomes 11.
  const TokenPipeElement* last = held(tokenNumber - 1);
  if (last != nullptr) {
    node->endLine = last->endLine;
    node->endColumn = static_cast<std::uint16_t>(last->endColumn - 1);
  }
}

// The member templates are defined in this source file, so a further store type needs its own line
// here to link.
template class TokenNumberParser<AllTokenParser>;
template class TokenNumberParser<TokenParser>;

unsigned int TokenParser::tokenIndex(std::uint32_t k) const {
  // Tokens k and k + ringSize share a slot, so the stored number shows which of them is there. The
  // token after lastTokenRead is exempt: its slot may still hold an older number.
  const unsigned int slot = k % ringSize;
  if (k != lastTokenRead + 1 && ring[slot].number != k) PANIC("Token not in pipe");
  return slot;
}
