// Intrinsic function calls used as values (a call of the runtime
// function of the same name, a length, or a statement expression over
// the arguments), ORD-MAX, ORD-MIN and the alphanumeric MAX and MIN, the
// temporaries a statement declares for its function calls, and which of
// the calls it evaluates once before its code.

#include "cgenfunction.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "cgencompare.h"
#include "descriptorhelpers.h"
#include "functiondigits.h"
#include "heldvalues.h"
#include "trimfunction.h"

unsigned int tmpSequence = 0;

namespace {

const char functionWhere[] = "Clip* genFunction(const Descriptor&)";

// The numeric functions of the runtime that take decimal arguments, with
// the argument counts each accepts.
struct NumericFunction {
  const char* name;
  int fewest;
  int most;
};

const NumericFunction numericFunctions[] = {
    {"ABS", 1, 1},           {"ACOS", 1, 1},           {"ASIN", 1, 1},
    {"ATAN", 1, 1},          {"COS", 1, 1},            {"SIN", 1, 1},
    {"TAN", 1, 1},           {"EXP", 1, 1},            {"LOG", 1, 1},
    {"LOG10", 1, 1},         {"SQRT", 1, 1},           {"EXP10", 1, 1},
    {"ANNUITY", 2, 2},       {"FACTORIAL", 1, 1},      {"INTEGER", 1, 1},
    {"INTEGER-PART", 1, 1},  {"FRACTION-PART", 1, 1},  {"MOD", 2, 2},
    {"REM", 2, 2},           {"SIGN", 1, 1},           {"PI", 0, 0},
    {"E", 0, 0},             {"RANDOM", 0, 1},         {"INTEGER-OF-DATE", 1, 1},
    {"DATE-OF-INTEGER", 1, 1}, {"INTEGER-OF-DAY", 1, 1}, {"DAY-OF-INTEGER", 1, 1},
};

const NumericFunction* numericFunction(const char* name) {
  for (const NumericFunction& function : numericFunctions) {
    if (std::strcmp(function.name, name) == 0) return &function;
  }
  return nullptr;
}

bool isStatistic(Cobol::FunctionCall* call) {
  return isNamed(call, {"MEAN", "SUM", "MIN", "MAX", "MIDRANGE", "RANGE", "VARIANCE",
                        "STANDARD-DEVIATION", "PRESENT-VALUE", "MEDIAN"});
}

Text cNameOf(Cobol::FunctionCall* call) {
  Text name(call->getName() != nullptr ? call->getName() : "");
  return makeCName(name, keepCase);
}

Clip* nameOf(const Text& text) { return new CName(text.getData()); }

Clip* textStatement(const char* text) { return statementOf(Text(text)); }

Clip* assign(Clip* target, Clip* value) { return new CAssignStatement("=", target, value); }

Clip* assign(const Text& target, Clip* value) { return assign(nameOf(target), value); }

Clip* decimalValue(Cobol::CobolNode* argument) {
  return expression(Descriptor(argument, nullptr, nullptr, 0));
}

// A parenthesised block whose last expression statement is the value:
// "({ ... })".
struct StatementExpression {
  Clip* clip = new Clip;
  CBody* block = new CBody;
  StatementExpression() {
    clip->add("(");
    block->newlinesAfter = 0;
    clip->add(block);
    clip->add(")");
  }
};

// An operand's address as "const char *"; an address computed by an
// operator is put in parentheses, so the cast applies to all of it.
Clip* characters(Clip* address) {
  if (address->getClassNumber() == ClipNumber::CBinaryOperator) {
    static_cast<CBinaryOperator*>(address)->parenthesize = true;
  }
  return new CCast("const char *", address);
}

// The address and length of an argument as a runtime call takes them:
// a group of variable size sends its current size.
void textArgument(CFunctionCall* call, Cobol::CobolNode* argument) {
  Descriptor operand(argument, nullptr, nullptr, 0);
  call->addArgument(characters(operand.address(false)));
  call->addArgument(operand.srcLength());
}

bool hasSubscripts(Cobol::CobolNode* argument) {
  return argument->isKindOf(Cobol::DataIdentifier::classNumber) &&
         static_cast<Cobol::DataIdentifier*>(argument)->getSubscripts() != nullptr &&
         static_cast<Cobol::DataIdentifier*>(argument)->getRef() != nullptr;
}

// The levels of the referenced item that have OCCURS, outermost first:
// subscript position j selects the j-th of them.
std::vector<Cobol::DataLevel*> occurringLevels(Cobol::DataIdentifier* reference) {
  std::vector<Cobol::DataLevel*> levels;
  for (auto* node = static_cast<Cobol::CobolNode*>(reference->getRef());
       node != nullptr && node->isKindOf(Cobol::DataLevel::classNumber);
       node = static_cast<Cobol::CobolNode*>(node->getParent())) {
    auto* level = static_cast<Cobol::DataLevel*>(node);
    if (level->getOccurs() != nullptr) levels.insert(levels.begin(), level);
  }
  return levels;
}

// The entries a table level holds: its DEPENDING ON value, kept within
// the OCCURS maximum, or the maximum.
Clip* entryCount(Cobol::DataLevel* level) {
  Cobol::DataInfo* info = level->getDataInfo();
  const long long maximum = info != nullptr ? info->occursCount : 1;
  Cobol::Occurs* occurs = level->getOccurs();
  if (occurs->getDepending() == nullptr) return new CNumericLiteral(maximum);
  auto* count = new CFunctionCall("occursDepending");
  count->addArgument(integerOf(occurs->getDepending()));
  count->addArgument(new CNumericLiteral(maximum));
  return count;
}

// Compares with "<" unless the function takes the largest value.
const char* comparison(Cobol::FunctionCall* call, const char* largest) {
  return call->getName() != nullptr && std::strcmp(call->getName(), largest) == 0 ? ">" : "<";
}

CFunctionCall* compareCall(Clip* address, Clip* length, Clip* otherAddress, Clip* otherLength) {
  auto* call = new CFunctionCall("compare");
  call->addArgument(address);
  call->addArgument(length);
  call->addArgument(new CNumericLiteral(0LL));
  call->addArgument(otherAddress);
  call->addArgument(otherLength);
  call->addArgument(new CNumericLiteral(0LL));
  return call;
}

Clip* ifThen(Clip* condition, Clip* thenPart, Clip* elsePart = nullptr) {
  auto* test = new CIf;
  test->setCondition(condition);
  test->setThenBranch(thenPart);
  if (elsePart != nullptr) test->setElseBranch(elsePart);
  return test;
}

// Puts each argument's code, made by a function of the argument and its
// position, into the body: an argument with ALL subscripts inside loops
// over the entries, the first visit of the first argument told apart by
// the test that the caller passes.
template <class FirstTest, class TakeFirst, class Compare>
void eachArgument(Clip* body, Cobol::FunctionCall* call, FirstTest firstTest, TakeFirst takeFirst,
                  Compare compareNext, Clip* (*eachVisit)()) {
  for (int i = 0; i < call->getParametersCount(); ++i) {
    Cobol::CobolNode* argument = call->getParameters(i);
    Descriptor d(argument, nullptr, nullptr, 0);
    Clip* place = body;
    if (hasSubscripts(argument)) place = allSubscriptLoops(body, argument);
    if (eachVisit != nullptr) place->add(eachVisit());
    if (i > 0) {
      place->add(compareNext(d));
    } else if (place != body) {
      auto* first = new CBody;
      first->add(takeFirst(d));
      auto* other = new CBody;
      other->add(compareNext(d));
      place->add(ifThen(firstTest(), first, other));
    } else {
      place->add(takeFirst(d));
    }
  }
}

}  // namespace

Clip* textBuffer(Cobol::FunctionCall* call, int size) {
  call->setSequence(++tmpSequence);
  Text text("char ");
  text.add(numbered("_tmp_", call->getSequence()));
  text.add('[');
  text.add(size > 0 ? size : 1);
  text.add(']');
  return statementOf(text);
}

Clip* allSubscriptLoops(Clip* body, Cobol::CobolNode* reference) {
  if (!hasSubscripts(reference)) return body;
  auto* identifier = static_cast<Cobol::DataIdentifier*>(reference);
  const std::vector<Cobol::DataLevel*> levels = occurringLevels(identifier);
  Cobol::Subscripts* subscripts = identifier->getSubscripts();
  Clip* current = body;
  for (int j = 0; j < subscripts->getSubscriptsCount() && j < static_cast<int>(levels.size()); ++j) {
    if (subscripts->getSubscripts(j)->getClassNumber() != Cobol::AllSubscript::classNumber) continue;
    const Text counter = numbered("_inx_", static_cast<unsigned>(j));
    auto* loop = new CFor;
    Text init("int ");
    init.add(counter);
    init.add(" = 1");
    loop->setInit(new TextClip(init));
    loop->setTest(new CBinaryOperator("<=", nameOf(counter), entryCount(levels[j])));
    loop->setIncrement(new CPostfixOperator("++", nameOf(counter)));
    auto* inner = new CBody;
    loop->setStatement(inner);
    current->add(loop);
    current = inner;
  }
  return current;
}

Clip* genStatistic(Cobol::FunctionCall* call) {
  StatementExpression value;
  value.block->add(textStatement("Statistics _stat"));
  for (Cobol::Expression* argument : call->getParameters()) {
    Clip* place = allSubscriptLoops(value.block, argument);
    auto* add = new CCallStatement("_stat.addValue");
    add->addArgument(decimalValue(argument));
    place->add(add);
  }
  Text result("_stat.");
  result.add(cNameOf(call));
  value.block->add(new CCallStatement(result.getData()));
  return value.clip;
}

namespace {

// Whether an ALL subscript makes the argument a series of values.
bool hasAllSubscript(Cobol::CobolNode* argument) {
  if (!hasSubscripts(argument)) return false;
  Cobol::Subscripts* subscripts = static_cast<Cobol::DataIdentifier*>(argument)->getSubscripts();
  for (int j = 0; j < subscripts->getSubscriptsCount(); ++j) {
    if (subscripts->getSubscripts(j)->getClassNumber() == Cobol::AllSubscript::classNumber) return true;
  }
  return false;
}

}  // namespace

Clip* genOrdMinMax(Cobol::FunctionCall* call) {
  if (call->getParametersCount() == 0) return new CNumericLiteral(0LL);
  const Text ord = numbered("_ord_", call->getSequence());
  const bool alphanumeric = Descriptor(call->getParameters(0), nullptr, nullptr, 0).isAlpha();
  // A single value is compared with nothing: its position is 1. A text is
  // then not kept, which g++ would report as set and never read; a
  // number is still worked out, for the size error its expression may
  // raise.
  const bool keepsText =
      alphanumeric && (call->getParametersCount() > 1 || hasAllSubscript(call->getParameters(0)));
  const char* op = comparison(call, "ORD-MAX");
  StatementExpression value;
  value.block->add(textStatement("int _seq = 0"));
  value.block->add(assign(ord, new CNumericLiteral(0LL)));
  if (keepsText) {
    // Set with the first argument; the initial values keep g++ from
    // suspecting a read before it.
    value.block->add(textStatement("const char *_ordValue = 0"));
    value.block->add(textStatement("int _ordValueSize = 0"));
  } else if (!alphanumeric) {
    value.block->add(textStatement("SIDI _ordValue"));
  }
  auto takeValue = [alphanumeric, keepsText](const Descriptor& d, Clip* body) {
    if (keepsText) {
      body->add(assign(Text("_ordValue"), characters(d.address(false))));
      body->add(assign(Text("_ordValueSize"), d.length()));
    } else if (!alphanumeric) {
      body->add(assign(Text("_ordValue"), expression(d)));
    }
  };
  auto takeFirst = [&](const Descriptor& d) {
    auto* body = new CDummyBody;
    takeValue(d, body);
    body->add(assign(ord, new CNumericLiteral(1LL)));
    return body;
  };
  auto compareNext = [&](const Descriptor& d) {
    Clip* condition;
    if (alphanumeric) {
      condition = new CBinaryOperator(
          op, compareCall(characters(d.address(false)), d.length(), new CName("_ordValue"),
                          new CName("_ordValueSize")),
          new CNumericLiteral(0LL));
    } else {
      condition = new CBinaryOperator(op, expression(d), new CName("_ordValue"));
    }
    auto* branch = new CBody;
    takeValue(d, branch);
    branch->add(assign(ord, new CName("_seq")));
    return ifThen(condition, branch);
  };
  auto firstTest = [&]() { return new CBinaryOperator("==", nameOf(ord), new CNumericLiteral(0LL)); };
  Clip* (*countVisit)() = []() -> Clip* {
    return new CExpressionStatement(new CPostfixOperator("++", new CName("_seq")));
  };
  eachArgument(value.block, call, firstTest, takeFirst, compareNext, countVisit);
  value.block->add(statementOf(ord));
  return value.clip;
}

namespace {

// The temporaries of a MAX or MIN of texts, numbered anew.
Clip* minMaxDeclarations(Cobol::FunctionCall* call) {
  const unsigned int n = ++tmpSequence;
  call->setSequence(n);
  auto* result = new CDummyBody;
  // Declared first and set apart: a jump to the end of the sentence may
  // cross these declarations, which an initialiser would forbid.
  Text declaration("const char *");
  declaration.add(numbered("_tmp_", n));
  result->add(statementOf(declaration));
  declaration = "int ";
  declaration.add(numbered("_len_", n));
  result->add(statementOf(declaration));
  return result;
}

}  // namespace

Clip* genMinMax(Cobol::FunctionCall* call) {
  Clip* result = minMaxDeclarations(call);
  result->add(minMaxSelection(call));
  return result;
}

Clip* minMaxSelection(Cobol::FunctionCall* call) {
  const unsigned int n = call->getSequence();
  const Text pointer = numbered("_tmp_", n);
  const Text size = numbered("_len_", n);
  auto* result = new CDummyBody;
  result->add(assign(pointer, new CNumericLiteral(0LL)));
  result->add(assign(size, new CNumericLiteral(0LL)));
  if (call->getParametersCount() == 0) return result;
  const char* op = comparison(call, "MAX");
  auto takeFirst = [&](const Descriptor& d) {
    auto* body = new CDummyBody;
    body->add(assign(pointer, characters(d.address(false))));
    body->add(assign(size, d.srcLength()));
    return body;
  };
  auto compareNext = [&](const Descriptor& d) {
    auto* branch = new CBody;
    branch->add(takeFirst(d));
    Clip* condition = new CBinaryOperator(
        op, compareCall(d.address(false), d.srcLength(), nameOf(pointer), nameOf(size)),
        new CNumericLiteral(0LL));
    return ifThen(condition, branch);
  };
  auto firstTest = [&]() { return new CBinaryOperator("==", nameOf(pointer), new CNumericLiteral(0LL)); };
  eachArgument(result, call, firstTest, takeFirst, compareNext, nullptr);
  return result;
}

namespace {

bool isTextMinMax(Cobol::CobolNode* node) {
  if (node->getClassNumber() != Cobol::FunctionCall::classNumber) return false;
  auto* call = static_cast<Cobol::FunctionCall*>(node);
  return isNamed(call, {"MAX", "MIN"}) && call->getSequence() != 0 && call->getParametersCount() > 0 &&
         Descriptor(call->getParameters(0), nullptr, nullptr, 0).isAlphaNumeric();
}

bool isDeclaredTrim(Cobol::CobolNode* node) {
  return node->getClassNumber() == Cobol::FunctionCall::classNumber &&
         isNamed(static_cast<Cobol::FunctionCall*>(node), {"TRIM"}) &&
         static_cast<Cobol::FunctionCall*>(node)->getSequence() != 0;
}

// The selections of the MAX and MIN of texts and the trimmings within the
// node, the innermost first, since an outer one reads the inner one's
// value.
void addSelections(Clip* selections, Cobol::CobolNode* node) {
  for (TreeNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
    addSelections(selections, static_cast<Cobol::CobolNode*>(child));
  }
  if (isTextMinMax(node)) selections->add(minMaxSelection(static_cast<Cobol::FunctionCall*>(node)));
  if (isDeclaredTrim(node)) selections->add(trimming(static_cast<Cobol::FunctionCall*>(node)));
}

}  // namespace

Clip* remadeTextValues(Cobol::CobolNode* operand) {
  if (!operand->isKindOf(Cobol::FunctionCall::classNumber)) return nullptr;
  auto* selections = new CDummyBody;
  addSelections(selections, operand);
  if (selections->getChild() != nullptr) return selections;
  TreeNode::deleteTree(selections);
  return nullptr;
}

bool hasValueCode(Cobol::FunctionCall* call) {
  if (call->getName() == nullptr) return false;
  const int count = call->getParametersCount();
  if (isNamed(call, {"LENGTH", "NUMVAL", "ORD"})) return count == 1;
  if (isNamed(call, {"NUMVAL-C"})) return count == 1 || count == 2;
  if (isStatistic(call) || isNamed(call, {"ORD-MAX", "ORD-MIN"})) return true;
  const NumericFunction* known = numericFunction(call->getName());
  return known != nullptr && count >= known->fewest && count <= known->most;
}

Clip* genFunction(const Descriptor& operand) {
  auto* call = static_cast<Cobol::FunctionCall*>(operand.node);
  if (call->getName() == nullptr) return unimplemented(call, functionWhere);
  if (operand.isAlphaNumeric()) {
    const std::string message =
        std::string("Function ") + call->getName() + " has an alphanumeric value: it cannot be a numeric operand";
    generatorError(call, message.c_str());
    return new CFunctionCall("SIDI");
  }
  if (Clip* held = heldValue(call)) return held;
  if (!hasValueCode(call)) return unimplemented(call, functionWhere);
  if (isNamed(call, {"LENGTH"})) return Descriptor(call->getParameters(0), nullptr, nullptr, 0).srcLength();
  if (isStatistic(call)) return genStatistic(call);
  if (isNamed(call, {"ORD-MAX", "ORD-MIN"})) return genOrdMinMax(call);
  if (isNamed(call, {"NUMVAL", "ORD", "NUMVAL-C"})) {
    auto* result = new CFunctionCall(cNameOf(call).getData());
    for (Cobol::Expression* argument : call->getParameters()) textArgument(result, argument);
    return result;
  }
  auto* result = new CFunctionCall(cNameOf(call).getData());
  for (Cobol::Expression* argument : call->getParameters()) result->addArgument(decimalValue(argument));
  return result;
}

namespace {

// The most bytes an operand's text can have: its length when known, else
// that of the whole item, or of the longest text a function may give
// back; -1 when not known.
int mostBytes(Cobol::CobolNode* operand) {
  Descriptor text(operand, nullptr, nullptr, 0);
  const int known = text.lengthValue();
  if (known >= 0) return known;
  if (text.getDataInfo() != nullptr) return static_cast<int>(text.getDataInfo()->size);
  if (!text.isKindOf(Cobol::FunctionCall::classNumber)) return -1;
  // A reference modification selects some of the value's characters.
  text.refmod = nullptr;
  const int whole = text.lengthValue();
  if (whole >= 0) return whole;
  auto* call = static_cast<Cobol::FunctionCall*>(text.node);
  if (isNamed(call, {"REVERSE", "LOWER-CASE", "UPPER-CASE", "TRIM"}) && call->getParametersCount() > 0) {
    return mostBytes(call->getParameters(0));
  }
  if (!isNamed(call, {"MAX", "MIN"}) || call->getParametersCount() == 0) return -1;
  int most = 0;
  for (Cobol::Expression* argument : call->getParameters()) {
    const int bytes = mostBytes(argument);
    if (bytes < 0) return -1;
    most = std::max(most, bytes);
  }
  return most;
}

// Where the visit puts what it makes: the declarations that come before
// the statement, and the evaluations of the calls it holds.
struct Visit {
  Clip* declarations;
  HeldValues& held;
};

// The temporaries of one function call, appended to the declarations; a
// held MAX or MIN of texts chooses its argument among the held values.
void declareTemporaries(const Visit& visit, Cobol::FunctionCall* call, bool held) {
  Clip* declarations = visit.declarations;
  if (isNamed(call, {"CHAR"})) {
    call->setSequence(++tmpSequence);
    Text text("char ");
    text.add(numbered("_tmp_", call->getSequence()));
    text.add("[1]");
    declarations->add(statementOf(text));
  } else if (isNamed(call, {"REVERSE", "LOWER-CASE", "UPPER-CASE"})) {
    if (call->getParametersCount() == 0) return;
    // The argument's most bytes: a fixed size, so that no jump crosses
    // an array sized at run time.
    const int size = mostBytes(call->getParameters(0));
    if (size < 0) {
      // A number as argument is reported where the text is read.
      if (!isNumericFunction(call->getParameters(0))) declarations->add(unimplemented(call, functionWhere));
      return;
    }
    declarations->add(textBuffer(call, size));
  } else if (isNamed(call, {"MAX", "MIN"})) {
    if (call->getParametersCount() > 0 &&
        Descriptor(call->getParameters(0), nullptr, nullptr, 0).isAlphaNumeric()) {
      if (held) {
        declarations->add(minMaxDeclarations(call));
        visit.held.add(minMaxSelection(call));
      } else {
        declarations->add(genMinMax(call));
      }
    }
  } else if (isNamed(call, {"TRIM"})) {
    if (call->getParametersCount() == 0) return;
    Clip* declared = trimDeclarations(call, mostBytes(call->getParameters(0)));
    if (declared == nullptr) return;
    declarations->add(declared);
    // A held TRIM is made among the held values, after its argument's.
    if (held) {
      visit.held.add(trimming(call));
    } else {
      declarations->add(trimming(call));
    }
  } else if (isNamed(call, {"ORD-MAX", "ORD-MIN"})) {
    call->setSequence(++tmpSequence);
    Text text("int ");
    text.add(numbered("_ord_", call->getSequence()));
    declarations->add(statementOf(text));
  }
}

// A reference modification stands only after a function whose value is
// a text, and a constant one within the text's length when that is known.
void checkReferenceModification(Cobol::FunctionCall* call) {
  Cobol::SubString* refmod = call->getSubstring();
  if (refmod == nullptr || call->getName() == nullptr) return;
  Descriptor whole(call, nullptr, nullptr, 0);
  whole.refmod = nullptr;
  if (!whole.isAlphaNumeric()) {
    const std::string message =
        std::string("Function ") + call->getName() + " has a numeric value: it cannot be reference modified";
    generatorError(call, message.c_str());
    return;
  }
  const long long size = whole.srcLengthValue();
  if (!liesOutside(refmod, size)) return;
  std::string message = "Reference modification outside the value of function ";
  message += call->getName();
  if (size >= 0) message += " (" + std::to_string(size) + " characters)";
  generatorError(refmod, message.c_str());
}

// Whether the calls within child, a child of node, are held. Conditions
// are evaluated where they are tested, maybe again and again (PERFORM
// UNTIL, SEARCH WHEN) or not at all (a WHEN after the one that holds, a
// relation after an AND or OR that has already decided); an arithmetic
// statement evaluates its operands once itself, after it has cleared the
// exception bits whose size error its ON SIZE ERROR tests.
bool heldWithin(Cobol::CobolNode* node, Cobol::CobolNode* child) {
  switch (node->getClassNumber()) {
    case Cobol::IfStatement::classNumber:
      return child != static_cast<Cobol::IfStatement*>(node)->getExpression();
    case Cobol::EvaluateStatement::classNumber:
      return !child->isKindOf(Cobol::EvaluateWhen::classNumber) && !isCondition(child);
    case Cobol::PerformStatement::classNumber:
      return child != static_cast<Cobol::PerformStatement*>(node)->getUntil() &&
             !child->isKindOf(Cobol::Varying::classNumber);
    default:
      break;
  }
  if (child->isKindOf(Cobol::SearchWhen::classNumber)) return false;
  const bool arithmetic = node->isKindOf(Cobol::AddStatement::classNumber) ||
                          node->isKindOf(Cobol::SubtractStatement::classNumber) ||
                          node->isKindOf(Cobol::MultiplyStatement::classNumber) ||
                          node->isKindOf(Cobol::DivideStatement::classNumber) ||
                          node->isKindOf(Cobol::ComputeStatement::classNumber);
  return !arithmetic || child->isKindOf(Cobol::Result::classNumber);
}

void visitCalls(const Visit& visit, Cobol::CobolNode* node, bool held);
void visitOperand(const Visit& visit, Cobol::CobolNode* operand, bool held);

// The argument of LENGTH, whose characters are never made: a function
// that gives back as many characters as its argument has (or CHAR, one)
// needs no temporary there, only its argument's length.
void visitMeasured(const Visit& visit, Cobol::CobolNode* operand) {
  if (operand->getClassNumber() == Cobol::FunctionCall::classNumber) {
    auto* call = static_cast<Cobol::FunctionCall*>(operand);
    if (isNamed(call, {"CHAR"})) return;
    if (isNamed(call, {"REVERSE", "LOWER-CASE", "UPPER-CASE"}) && call->getParametersCount() > 0) {
      return visitMeasured(visit, call->getParameters(0));
    }
  }
  visitOperand(visit, operand, false);
}

void visitOperand(const Visit& visit, Cobol::CobolNode* operand, bool held) {
  if (operand->isKindOf(Cobol::ProcedureStatement::classNumber)) return;
  if (operand->getClassNumber() != Cobol::FunctionCall::classNumber) return visitCalls(visit, operand, held);
  auto* call = static_cast<Cobol::FunctionCall*>(operand);
  checkReferenceModification(call);
  if (isNamed(call, {"LENGTH"}) && call->getParametersCount() == 1) {
    return visitMeasured(visit, call->getParameters(0));
  }
  // MAX and MIN of texts choose among their arguments, and TRIM trims
  // its argument, where they are declared: the temporaries of argument
  // functions come first.
  if ((isNamed(call, {"MAX", "MIN"}) && !isNumericFunction(call)) || isNamed(call, {"TRIM"})) {
    visitCalls(visit, operand, held);
    return declareTemporaries(visit, call, held);
  }
  declareTemporaries(visit, call, held);
  // The arguments' values first, then the call's, which reads them.
  visitCalls(visit, operand, held);
  if (held) visit.held.hold(call);
}

// Pre-order over the node's children for the declarations, leaving out
// nested statements: each is dispatched on its own and declares its own
// temporaries where its code lies, so no declaration stands unused.
void visitCalls(const Visit& visit, Cobol::CobolNode* node, bool held) {
  for (TreeNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
    auto* operand = static_cast<Cobol::CobolNode*>(child);
    visitOperand(visit, operand, held && heldWithin(node, operand));
  }
}

}  // namespace

Clip* functionTemporaries(Cobol::ProcedureStatement* statement, HeldValues& held) {
  auto* declarations = new CDummyBody;
  visitCalls(Visit{declarations, held}, statement, true);
  if (declarations->getChild() != nullptr) return declarations;
  TreeNode::deleteTree(declarations);
  return nullptr;
}
