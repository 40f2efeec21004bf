// Compile-time values of literals, the storage attributes of operands,
// and the two ways the generator reports trouble: a construct it cannot
// translate (reported, counted, generation goes on, and the built
// program stops where it would run it) and an error in the source that
// only generation finds (reported like a parser error).

#include <cstdio>
#include <limits>
#include <utility>

#include "cgen.h"

namespace {

// The construct being translated, for reports about parts of it that
// carry no source position of their own.
const Cobol::CobolNode* constructAtHand = nullptr;

// The reports whose stop is not yet in the generated code.
UnplacedReports unplaced;

bool hasPosition(const Cobol::CobolNode* node) {
  return node != nullptr && node->sourceFile != nullptr && node->line != 0;
}

// One report line on standard error: "<file>: <kind> at L(C):text" as
// the parser writes its own, or "<kind> at L(C):text" when the node
// comes from no file, or the text alone when it has no position at all.
void reportAt(const Cobol::CobolNode* node, const char* kind, const char* text) {
  std::fflush(stdout);
  const char* file = node != nullptr && node->sourceFile != nullptr ? node->sourceFile->getName() : nullptr;
  const unsigned line = node != nullptr ? node->line : 0;
  const unsigned column = node != nullptr ? node->column : 0;
  if (file != nullptr && *file != 0) {
    std::fprintf(stderr, "%s: %s at %u(%u):%s\n", file, kind, line, column, text);
  } else if (node != nullptr) {
    std::fprintf(stderr, "%s at %u(%u):%s\n", kind, line, column, text);
  } else {
    std::fprintf(stderr, "%s\n", text);
  }
  std::fflush(stderr);
}

CCommentLine* reportUnimplemented(const Cobol::CobolNode* node, const char* what, const char* where) {
  Text text(what);
  text.add(" not yet implemented in ");
  text.add(where);
  return notTranslated(node, text.getData(), what);
}

}  // namespace

CCommentLine* notTranslated(const Cobol::CobolNode* node, const char* text, const char* what) {
  ++unimplementedCount;
  const Cobol::CobolNode* place = hasPosition(node) ? node : constructAtHand;
  reportAt(place, "Not translated", text);
  Text comment(" not implemented ");
  comment.add(what);
  if (unplaced.line == 0) unplaced.line = place != nullptr && place->line != 0 ? static_cast<int>(place->line) : 1;
  unplaced.comments.emplace_back(comment.getData());
  return new CCommentLine(comment.getData());
}

UnplacedReports takeUnplacedReports() { return std::exchange(unplaced, UnplacedReports()); }

void putBackUnplacedReports(UnplacedReports earlier) {
  if (earlier.line == 0) return;
  earlier.comments.insert(earlier.comments.end(), unplaced.comments.begin(), unplaced.comments.end());
  unplaced = std::move(earlier);
}

CDummyBody* stopAt(int line, const std::vector<std::string>& comments) {
  auto* stop = new CDummyBody;
  for (const std::string& comment : comments) stop->add(new CCommentLine(comment.c_str()));
  Text call("unimplemented (");
  call.add(line);
  call.add(')');
  stop->add(statementOf(call));
  return stop;
}

ConstructAtHand::ConstructAtHand(const Cobol::CobolNode* node) : previous(constructAtHand) {
  if (hasPosition(node)) constructAtHand = node;
}

ConstructAtHand::~ConstructAtHand() { constructAtHand = previous; }

CCommentLine* unimplemented(const char* what, const char* where) {
  return reportUnimplemented(nullptr, what, where);
}

CCommentLine* unimplemented(Cobol::CobolNode* node, const char* where) {
  return reportUnimplemented(node, node != nullptr ? node->getClassName() : "(null)", where);
}

void generatorError(const Cobol::CobolNode* node, const char* text) {
  ++generatorErrorCount;
  reportAt(node, "Error", text);
}

namespace {

// value * 10 + digit within 64 signed bits; false when it would not fit.
bool shiftDecimal(long long& value, int digit) {
  const long long limit = std::numeric_limits<long long>::max();
  if (value > (limit - digit) / 10) return false;
  value = value * 10 + digit;
  return true;
}

bool numericLiteralValue(const char* text, long long& value, int scale) {
  bool negative = false;
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    if (*p == '+') continue;
    if (*p == '-') {
      negative = true;
    } else if (*p < '0' || *p > '9') {
      return false;
    } else if (!shiftDecimal(value, *p - '0')) {
      return false;
    }
  }
  for (int i = 0; i < scale; ++i) {
    if (!shiftDecimal(value, 0)) return false;
  }
  // A negative scale counts the item's P positions after its digits: the
  // literal is a whole number of them, or it has no integer form there.
  for (int i = 0; i > scale; --i) {
    if (value % 10 != 0) return false;
    value /= 10;
  }
  if (negative) value = -value;
  return true;
}

// Octal literals are stored in at most four bytes.
bool octalLiteralValue(Cobol::OctalLiteral* literal, long long& value) {
  const char* text = literal->getName();
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    value = value * 8 + (*p - '0');
    if (value > 0xFFFFFFFFLL) {
      generatorError(literal, "Octal literal exceeds 32 bits");
      return false;
    }
  }
  return true;
}

}  // namespace

bool getIntValue(Cobol::CobolNode* node, long long& value, int scale) {
  value = 0;
  if (node == nullptr) return false;
  switch (node->getClassNumber()) {
    case Cobol::FigurativeZero::classNumber:
      return true;
    case Cobol::NumericLiteral::classNumber:
      return numericLiteralValue(static_cast<Cobol::NumericLiteral*>(node)->getName(), value,
                                 scale);
    case Cobol::OctalLiteral::classNumber:
      return octalLiteralValue(static_cast<Cobol::OctalLiteral*>(node), value);
    default:
      return false;
  }
}

bool isIntValue(Cobol::CobolNode* node) {
  long long value;
  return getIntValue(node, value, 0);
}

bool isRealValue(Cobol::CobolNode* node) {
  if (isIntValue(node)) return true;
  if (node == nullptr || node->getClassNumber() != Cobol::NumericLiteral::classNumber) return false;
  const char* text = static_cast<Cobol::NumericLiteral*>(node)->getName();
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    if (*p == '.') return true;
  }
  return false;
}

bool isZero(Cobol::CobolNode* node) {
  if (node != nullptr && node->getClassNumber() == Cobol::All::classNumber) {
    node = static_cast<Cobol::All*>(node)->getLiteral();
  }
  long long value;
  return getIntValue(node, value, 0) && value == 0;
}

Cobol::DataInfo* getDataInfo(Cobol::CobolNode* node) {
  if (node == nullptr) return nullptr;
  if (node->isKindOf(Cobol::DataIdentifier::classNumber)) {
    node = static_cast<Cobol::DataIdentifier*>(node)->getRef();
    if (node == nullptr) return nullptr;
  }
  if (node->isKindOf(Cobol::DataLevel::classNumber)) {
    return static_cast<Cobol::DataLevel*>(node)->getDataInfo();
  }
  if (node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return static_cast<Cobol::RenamesRecord*>(node)->getDataInfo();
  }
  return nullptr;
}

Text numericConstantValue(const char* literalText) {
  const char* p = literalText != nullptr ? literalText : "";
  Text result;
  if (*p == '+' || *p == '-') result.add(*p++);
  while (*p == '0' && p[1] >= '0' && p[1] <= '9') ++p;
  bool hasPoint = false;
  int restLength = 0;
  for (const char* q = p; *q != 0; ++q, ++restLength) {
    if (*q == '.') hasPoint = true;
  }
  result.add(p);
  if (restLength > 9 && !hasPoint) result.add("LL");
  return result;
}

TextClip* numericConstant(const char* literalText) {
  return new TextClip(numericConstantValue(literalText).getData());
}
