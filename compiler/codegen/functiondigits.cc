// The digits that a numeric intrinsic function sends where an
// alphanumeric operand is expected: which functions have them, how many,
// and the statements that make them next to their use.

#include "functiondigits.h"

#include <cstring>
#include <map>
#include <vector>

#include "descriptorhelpers.h"
#include "functions.h"

namespace {

// Whether a function's value is an integer.
enum class Kind {
  integer,    // always
  arguments,  // when every argument is an integer
  numeric,    // not necessarily
};

struct NumericFunction {
  const char* name;
  Kind kind;
  int digits;  // the fewest digits sent; 0 for those the argument sends
};

const NumericFunction numericFunctions[] = {
    {"ABS", Kind::arguments, 0},      {"ACOS", Kind::numeric, 9},
    {"ANNUITY", Kind::numeric, 9},    {"ASIN", Kind::numeric, 9},
    {"ATAN", Kind::numeric, 9},       {"COS", Kind::numeric, 9},
    {"DATE-OF-INTEGER", Kind::integer, 8}, {"DAY-OF-INTEGER", Kind::integer, 7},
    {"E", Kind::numeric, 9},          {"EXP", Kind::numeric, 9},
    {"EXP10", Kind::numeric, 9},      {"FACTORIAL", Kind::integer, 9},
    {"FRACTION-PART", Kind::numeric, 9}, {"INTEGER", Kind::integer, 9},
    {"INTEGER-OF-DATE", Kind::integer, 9}, {"INTEGER-OF-DAY", Kind::integer, 9},
    {"INTEGER-PART", Kind::integer, 9}, {"LENGTH", Kind::integer, 9},
    {"LOG", Kind::numeric, 9},        {"LOG10", Kind::numeric, 9},
    {"MAX", Kind::arguments, 0},      {"MEAN", Kind::numeric, 9},
    {"MEDIAN", Kind::numeric, 9},     {"MIDRANGE", Kind::numeric, 9},
    {"MIN", Kind::arguments, 0},      {"MOD", Kind::integer, 9},
    {"NUMVAL", Kind::numeric, 9},     {"NUMVAL-C", Kind::numeric, 9},
    {"ORD", Kind::integer, 9},        {"ORD-MAX", Kind::integer, 9},
    {"ORD-MIN", Kind::integer, 9},    {"PI", Kind::numeric, 9},
    {"PRESENT-VALUE", Kind::numeric, 9}, {"RANDOM", Kind::numeric, 9},
    {"RANGE", Kind::arguments, 9},    {"REM", Kind::numeric, 9},
    {"SIGN", Kind::integer, 9},       {"SIN", Kind::numeric, 9},
    {"SQRT", Kind::numeric, 9},       {"STANDARD-DEVIATION", Kind::numeric, 9},
    {"SUM", Kind::arguments, 9},      {"TAN", Kind::numeric, 9},
    {"VARIANCE", Kind::numeric, 9},
};

// The digits an integer value sends when nothing fixes their number.
const int generalDigits = 9;

const NumericFunction* numericFunction(Cobol::FunctionCall* call) {
  if (call->getName() == nullptr) return nullptr;
  for (const NumericFunction& function : numericFunctions) {
    if (std::strcmp(function.name, call->getName()) == 0) return &function;
  }
  return nullptr;
}

std::string nameOf(Cobol::FunctionCall* call) {
  return call->getName() != nullptr ? call->getName() : "";
}

// The FunctionDigits that holds each call's digits now.
std::map<const Cobol::FunctionCall*, FunctionDigits*> digitsAtHand;

// The last call reported as no alphanumeric operand, so that its address
// and its length give one report.
const Cobol::FunctionCall* lastReported = nullptr;

bool isAllSubscripted(Cobol::CobolNode* node) {
  if (!node->isKindOf(Cobol::DataIdentifier::classNumber)) return false;
  Cobol::Subscripts* subscripts = static_cast<Cobol::DataIdentifier*>(node)->getSubscripts();
  if (subscripts == nullptr) return false;
  for (Cobol::Subscript* subscript : subscripts->getSubscripts()) {
    if (subscript->getClassNumber() == Cobol::AllSubscript::classNumber) return true;
  }
  return false;
}

bool isIntegerLiteral(Cobol::CobolNode* node) {
  const char* text = static_cast<Cobol::Literal*>(node)->getName();
  return text == nullptr || std::strchr(text, '.') == nullptr;
}

// Whether an argument's value is an integer.
bool isIntegerValued(Cobol::CobolNode* argument) {
  Descriptor operand(argument, nullptr, nullptr, 0);
  Cobol::CobolNode* node = operand.node;
  if (node->isKindOf(Cobol::FunctionCall::classNumber)) {
    auto* call = static_cast<Cobol::FunctionCall*>(node);
    return isNumericFunction(call) && isIntegerFunction(call);
  }
  if (node->isKindOf(Cobol::BinaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::BinaryOperation*>(node);
    const char* op = operation->getOp() != nullptr ? operation->getOp() : "";
    const bool closed = std::strcmp(op, "+") == 0 || std::strcmp(op, "-") == 0 || std::strcmp(op, "*") == 0;
    return closed && operation->getLeft() != nullptr && operation->getRight() != nullptr &&
           isIntegerValued(operation->getLeft()) && isIntegerValued(operation->getRight());
  }
  if (node->isKindOf(Cobol::UnaryArithmeticOperation::classNumber)) {
    auto* operation = static_cast<Cobol::UnaryOperation*>(node);
    return operation->getOperand() != nullptr && isIntegerValued(operation->getOperand());
  }
  if (node->getClassNumber() == Cobol::NumericLiteral::classNumber) return isIntegerLiteral(node);
  if (node->getClassNumber() == Cobol::FigurativeZero::classNumber ||
      node->isKindOf(Cobol::Index::classNumber) || node->isKindOf(Cobol::TallyIdentifier::classNumber) ||
      node->isKindOf(Cobol::ReturnCodeIdentifier::classNumber)) {
    return true;
  }
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr && operand.refmod == nullptr && info->category == 7 && info->decimals <= 0 &&
         !info->isReal;
}

// The digits an integer argument sends as the value of MAX, MIN or ABS:
// those a MOVE of it to an alphanumeric item sends.
int sentDigits(Cobol::CobolNode* argument) {
  Descriptor operand(argument, nullptr, nullptr, 0);
  Cobol::CobolNode* node = operand.node;
  if (Cobol::DataInfo* info = operand.getDataInfo()) {
    const int digits = info->maxDigits - info->decimals;
    return digits > 0 ? digits : 1;
  }
  if (node->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    int digits = 0;
    for (const char* p = static_cast<Cobol::Literal*>(node)->getName(); p != nullptr && *p != 0; ++p) {
      if (*p >= '0' && *p <= '9') ++digits;
    }
    return digits > 0 ? digits : 1;
  }
  if (node->getClassNumber() == Cobol::FigurativeZero::classNumber) return 1;
  return generalDigits;
}

// LENGTH of an item of fixed size: its digits, known now; else empty.
std::string constantLength(Cobol::FunctionCall* call) {
  if (!isNamed(call, {"LENGTH"}) || call->getParametersCount() != 1) return std::string();
  const int length = Descriptor(call->getParameters(0), nullptr, nullptr, 0).srcLengthValue();
  return length >= 0 ? std::to_string(length) : std::string();
}

Clip* declaration(const char* type, const Text& name, Clip* value) {
  auto* statement = new CStatement;
  statement->add(type);
  statement->add(new CAssignOperator("=", new CName(name.getData()), value));
  return statement;
}

CFunctionCall* digitsCall(const Text& buffer, Clip* value, Clip* fewest) {
  auto* call = new CFunctionCall("integerDigits");
  call->addArgument(new CName(buffer.getData()));
  call->addArgument(value);
  call->addArgument(fewest);
  return call;
}

Clip* number(long long value) { return new CNumericLiteral(value); }

// MAX or MIN of integers that send different numbers of digits: the
// chosen argument is found here, the leftmost of the extreme ones, so
// that its own digits go into the buffer. Each argument is evaluated once:
// ({ SIDI _value = a; int _fewest = n; SIDI _next;
//    _next = b; if (_next > _value) { _value = _next; _fewest = m; } ...
//    integerDigits (buffer, _value, _fewest); })
Clip* chosenArgumentDigits(Cobol::FunctionCall* call, const Text& buffer) {
  const char* op = isNamed(call, {"MAX"}) ? ">" : "<";
  auto* block = new CBody;
  block->newlinesAfter = 0;
  const Text value("_value");
  const Text fewest("_fewest");
  const Text next("_next");
  auto name = [](const Text& text) { return new CName(text.getData()); };
  for (int i = 0; i < call->getParametersCount(); ++i) {
    Cobol::CobolNode* argument = call->getParameters(i);
    Clip* argumentValue = expression(Descriptor(argument, nullptr, nullptr, 0));
    Clip* digits = number(sentDigits(argument));
    if (i == 0) {
      block->add(declaration("SIDI ", value, argumentValue));
      block->add(declaration("int ", fewest, digits));
      Text declared("SIDI ");
      declared.add(next);
      block->add(statementOf(declared));
      continue;
    }
    block->add(new CAssignStatement("=", name(next), argumentValue));
    auto* taken = new CBody;
    taken->add(new CAssignStatement("=", name(value), name(next)));
    taken->add(new CAssignStatement("=", name(fewest), digits));
    auto* test = new CIf;
    test->setCondition(new CBinaryOperator(op, name(next), name(value)));
    test->setThenBranch(taken);
    block->add(test);
  }
  block->add(new CExpressionStatement(digitsCall(buffer, name(value), name(fewest))));
  auto* result = new Clip;
  result->add("(");
  result->add(block);
  result->add(")");
  return result;
}

// The number of digits of the value, or the expression that finds it
// with the digits: integerDigits (buffer, value, fewest).
Clip* digitsOfValue(Cobol::FunctionCall* call, const NumericFunction& function, const Text& buffer) {
  if (function.digits != 0) return digitsCall(buffer, functionValue(call), number(function.digits));
  std::vector<int> sent;
  bool allSubscripts = false;
  for (Cobol::Expression* argument : call->getParameters()) {
    sent.push_back(sentDigits(argument));
    allSubscripts = allSubscripts || isAllSubscripted(argument);
  }
  int widest = 1;
  bool same = true;
  for (int digits : sent) {
    same = same && digits == sent.front();
    if (digits > widest) widest = digits;
  }
  // Every entry of an ALL argument sends as many digits: without a test
  // per entry, the widest argument decides.
  if (same || allSubscripts) {
    return digitsCall(buffer, functionValue(call), number(widest));
  }
  return chosenArgumentDigits(call, buffer);
}

void reportNoOperand(Cobol::FunctionCall* call) {
  // A report of an earlier file is no report of this one.
  if (call == lastReported && generatorErrorCount > 0) return;
  lastReported = call;
  const std::string message =
      "Function " + nameOf(call) + " has a numeric value: it cannot be an alphanumeric operand here";
  generatorError(call, message.c_str());
}

}  // namespace

bool isNumericFunction(Cobol::CobolNode* node) {
  if (!node->isKindOf(Cobol::FunctionCall::classNumber)) return false;
  auto* call = static_cast<Cobol::FunctionCall*>(node);
  if (numericFunction(call) == nullptr) return false;
  // MAX and MIN of texts give a text.
  if (!isNamed(call, {"MAX", "MIN"})) return true;
  return call->getParametersCount() > 0 &&
         !Descriptor(call->getParameters(0), nullptr, nullptr, 0).isAlphaNumeric();
}

bool isIntegerFunction(Cobol::FunctionCall* call) {
  const NumericFunction* function = numericFunction(call);
  if (function == nullptr || function->kind == Kind::numeric) return false;
  if (function->kind == Kind::integer) return true;
  for (Cobol::Expression* argument : call->getParameters()) {
    if (!isIntegerValued(argument)) return false;
  }
  return call->getParametersCount() > 0;
}

FunctionDigits::FunctionDigits(Cobol::FunctionCall* call) : call(call) {
  auto known = digitsAtHand.find(call);
  previousHolder = known != digitsAtHand.end() ? known->second : nullptr;
  digitsAtHand[call] = this;
  if (!isIntegerFunction(call)) {
    const std::string message =
        "Function " + nameOf(call) + " has no integer value: it cannot be an alphanumeric operand";
    generatorError(call, message.c_str());
    return;
  }
  constant = constantLength(call);
  if (!constant.empty()) return;
  number = ++tmpSequence;
  const Text buffer = numbered("_tmp_", number);
  auto* code = new CDummyBody;
  Text array("char ");
  array.add(buffer);
  array.add('[');
  array.add(integerDigitsMost);
  array.add(']');
  code->add(statementOf(array));
  code->add(declaration("const int ", numbered("_len_", number),
                        digitsOfValue(call, *numericFunction(call), buffer)));
  statements = code;
}

FunctionDigits::~FunctionDigits() {
  if (previousHolder != nullptr) {
    digitsAtHand[call] = previousHolder;
  } else {
    digitsAtHand.erase(call);
  }
}

Clip* digitsAddress(Cobol::FunctionCall* call) {
  auto known = digitsAtHand.find(call);
  if (known == digitsAtHand.end()) {
    reportNoOperand(call);
    return new CStringLiteral("");
  }
  const FunctionDigits& digits = *known->second;
  if (!digits.constant.empty()) return new CStringLiteral(digits.constant.c_str());
  if (digits.temporaries() == 0) return new CStringLiteral("");
  return new CName(numbered("_tmp_", digits.temporaries()).getData());
}

Clip* digitsLength(Cobol::FunctionCall* call) {
  auto known = digitsAtHand.find(call);
  if (known == digitsAtHand.end()) {
    reportNoOperand(call);
    return number(0);
  }
  const FunctionDigits& digits = *known->second;
  if (digits.temporaries() == 0) return number(static_cast<long long>(digits.constant.size()));
  return new CName(numbered("_len_", digits.temporaries()).getData());
}

int digitsLengthValue(Cobol::FunctionCall* call) {
  auto known = digitsAtHand.find(call);
  if (known == digitsAtHand.end() || known->second->temporaries() != 0) return -1;
  return static_cast<int>(known->second->constant.size());
}
