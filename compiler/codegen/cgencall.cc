// The code of CALL and CANCEL.
//
// A program named by a literal is called through its C-linkage entry
// function, declared in the generated header; one named by a data item
// is looked up by the runtime at the time of the call. A prototype (the
// AS phrase of CALL, or the -c table) names the called function and the
// C types of its parameters.

#include "cgencall.h"

#include <memory>
#include <string>

#include "descriptorhelpers.h"
#include "statementfamilies.h"

namespace {

const char callWhere[] = "Clip* c(Cobol::CallStatement*)";
const char cancelWhere[] = "Clip* c(Cobol::CancelStatement*)";
const char parameterCountWord[] = "long num_actual_parms";

bool isIdentifierChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads a C prototype: the name of its function, then the type of each
// parameter in turn. Once the list has ended every further parameter
// has an empty, non-pointer type.
class PrototypeReader {
 public:
  explicit PrototypeReader(const char* text) {
    const char* open = text;
    while (*open != '\0' && *open != '(') ++open;
    const char* end = open;
    while (end > text && end[-1] == ' ') --end;
    const char* start = end;
    while (start > text && isIdentifierChar(start[-1])) --start;
    functionName = std::string(start, end);
    rest = open;
    if (*rest == '(') ++rest;
    skipBlanks();
  }

  const std::string& name() const { return functionName; }

  // Skips the leading "long num_actual_parms"; true when it was there.
  bool takesParameterCount() {
    const size_t length = sizeof parameterCountWord - 1;
    if (std::string(rest).compare(0, length, parameterCountWord) != 0) return false;
    rest += length;
    skipSeparator();
    return true;
  }

  // The next parameter's type, without a parameter name after its "*".
  std::string nextType() {
    if (ended()) return std::string();
    const char* start = rest;
    while (!ended() && *rest != ',') ++rest;
    std::string type(start, rest);
    const size_t star = type.rfind('*');
    if (star != std::string::npos) type.erase(star + 1);
    while (!type.empty() && type.back() == ' ') type.pop_back();
    skipSeparator();
    return type;
  }

 private:
  bool ended() const { return *rest == '\0' || *rest == ')' || *rest == '.'; }
  void skipBlanks() {
    while (*rest == ' ' || *rest == '\t') ++rest;
  }
  void skipSeparator() {
    if (*rest == ',') ++rest;
    skipBlanks();
  }

  const char* rest;
  std::string functionName;
};

Clip* name(const char* text) { return new CName(text); }

// A cast of an address; an address computed by an operator is put in
// parentheses first, so the cast applies to the whole of it.
Clip* castTo(const char* type, Clip* operand) {
  auto* cast = new CCast(type, operand);
  if (operand->getClassNumber() == ClipNumber::CBinaryOperator) {
    static_cast<CBinaryOperator*>(operand)->parenthesize = true;
  }
  return cast;
}

bool isAlphanumericLiteral(Cobol::CobolNode* node) {
  return node != nullptr && node->getClassNumber() == Cobol::AlphanumericLiteral::classNumber;
}

const char* literalText(Cobol::CobolNode* node) {
  const char* text = static_cast<Cobol::Literal*>(node)->getName();
  return text != nullptr ? text : "";
}

// A receiver that takes an int by plain assignment: native integers,
// floating-point items, indexes and the integer special registers.
bool takesNativeValue(const Descriptor& item) {
  if (item.refmod != nullptr) return false;
  if (item.isKindOf(Cobol::Index::classNumber) || item.isKindOf(Cobol::TallyIdentifier::classNumber) ||
      item.isKindOf(Cobol::ReturnCodeIdentifier::classNumber)) {
    return true;
  }
  Cobol::DataInfo* info = item.getDataInfo();
  if (info == nullptr) return false;
  return (info->usage >= 2 && info->usage <= 9) || (info->usage >= 15 && info->usage <= 17);
}

// Stores an int-valued expression into the RETURNING item. An item with
// a picture goes through the runtime move, which keeps its digits.
Clip* storeResult(Cobol::CobolNode* returning, Clip* value) {
  Descriptor item(returning, nullptr, nullptr, 0);
  if (takesNativeValue(item)) return new CAssignStatement("=", item.content(), value);
  auto* move = new CCallStatement("move0");
  item.dataPointer(move);
  move->addArgument(value);
  return move;
}

// .LEN. and .LOC. of the HP-3000 dialect: the length or the address of
// the single parameter, computed in place.
Clip* lengthOrLocation(Cobol::CallStatement* call, bool location) {
  Cobol::CobolNode* operand = call->getUsingParms(0)->getValue();
  if (operand == nullptr) return unimplemented(call, callWhere);
  Clip* value;
  if (location) {
    // An address needs 64 bits: an 8-byte item holds it whole.
    value = castTo("long long", castTo("intptr_t", address(operand, true)));
  } else {
    value = srcLength(operand);
  }
  return storeResult(call->getReturning(), value);
}

bool isLengthOrLocation(Cobol::CallStatement* call, bool& location) {
  if (call->getReturning() == nullptr || call->getUsingParmsCount() != 1 ||
      !isAlphanumericLiteral(call->getCallee())) {
    return false;
  }
  Text upper(literalText(call->getCallee()));
  upper.upcast();
  location = upper == ".LOC.";
  return location || upper == ".LEN.";
}

// The function that the CALL calls.
Clip* callee(Cobol::CallStatement* call) {
  Cobol::CobolNode* target = call->getCallee();
  if (isAlphanumericLiteral(target)) {
    if (call->getProtoType() != nullptr) {
      Text cName(PrototypeReader(call->getProtoType()).name().c_str());
      return name(makeCName(cName, keepCase).getData());
    }
    return name(programLinkageName(literalText(target)).getData());
  }
  if (target != nullptr && target->isKindOf(Cobol::DataIdentifier::classNumber)) {
    auto* lookup = new CFunctionCall("CobolProgram::getFunction");
    lookup->addArgument(address(target, true));
    lookup->addArgument(length(target));
    // The registry's entries are untyped; a result is read as an int,
    // the type a callee named by a literal is declared with.
    if (call->getReturning() != nullptr) {
      auto* function = new Clip;
      function->add("(");
      function->add(new CCast("int (*)(...)", lookup));
      function->add(")");
      return function;
    }
    auto* function = new Clip;
    function->add("(*");
    function->add(lookup);
    function->add(")");
    return function;
  }
  return unimplemented(target != nullptr ? target : call, callWhere);
}

}  // namespace

std::vector<PassingMode> passingModes(Cobol::CallStatement* call) {
  std::vector<PassingMode> modes;
  PassingMode mode = byReference;
  for (Cobol::ActualParameter* parameter : call->getUsingParms()) {
    if (parameter->getKind() >= byReference && parameter->getKind() <= byContent) {
      mode = static_cast<PassingMode>(parameter->getKind());
    }
    modes.push_back(mode);
  }
  return modes;
}

bool passesInteger(Cobol::ActualParameter* parameter, PassingMode mode) {
  return mode == byValue || parameter->getBy3000Value();
}

namespace {

Clip* callCode(Cobol::CallStatement* call) {
  auto* result = new CDummyBody;
  Clip* code = result;
  const std::vector<PassingMode> modes = passingModes(call);

  // BY CONTENT passes a copy that the callee may change freely.
  std::vector<int> copies(modes.size(), 0);
  int copyCount = 0;
  for (size_t i = 0; i < modes.size(); ++i) {
    Cobol::CobolNode* operand = call->getUsingParms(static_cast<int>(i))->getValue();
    if (modes[i] != byContent || operand == nullptr) continue;
    if (copyCount == 0) {
      code = result->add(new CBody);
      code->newlinesBefore = 1;
    }
    copies[i] = ++copyCount;
    const Text copy = numbered("_content_", copyCount);
    auto* declaration = new CStatement;
    declaration->add("char ");
    declaration->add(copy);
    declaration->add("[");
    declaration->add(wholeLength(operand));
    declaration->add("]");
    code->add(declaration);
    auto* fill = new CCallStatement("memcpy");
    fill->addArgument(name(copy.getData()));
    fill->addArgument(address(operand, true));
    fill->addArgument(wholeLength(operand));
    code->add(fill);
  }

  bool location = false;
  if (isLengthOrLocation(call, location)) {
    code->add(lengthOrLocation(call, location));
    return result;
  }

  auto* invocation = new CFunctionCall(callee(call));
  std::unique_ptr<PrototypeReader> prototype;
  if (call->getProtoType() != nullptr && isAlphanumericLiteral(call->getCallee())) {
    prototype = std::make_unique<PrototypeReader>(call->getProtoType());
    if (prototype->takesParameterCount()) {
      invocation->addArgument(new CNumericLiteral(static_cast<long long>(modes.size())));
    }
  }
  for (size_t i = 0; i < modes.size(); ++i) {
    Cobol::ActualParameter* parameter = call->getUsingParms(static_cast<int>(i));
    Cobol::CobolNode* operand = parameter->getValue();
    std::string type;
    if (prototype != nullptr) type = prototype->nextType();
    const bool pointerType = type.find('*') != std::string::npos;
    if ((prototype != nullptr && !pointerType) || passesInteger(parameter, modes[i])) {
      invocation->addArgument(operand != nullptr ? integerOf(operand) : new CNumericLiteral(0LL));
    } else if (operand == nullptr) {
      invocation->addArgument(unimplemented(parameter, callWhere));
    } else if (modes[i] == byContent) {
      invocation->addArgument(name(numbered("_content_", copies[i]).getData()));
    } else if (!type.empty()) {
      invocation->addArgument(castTo(type.c_str(), address(operand, true)));
    } else if (operand->isKindOf(Cobol::Literal::classNumber) ||
               operand->isKindOf(Cobol::FunctionCall::classNumber)) {
      // A constant's address, or a function's value, is read-only.
      invocation->addArgument(castTo("void *", address(operand, true)));
    } else {
      invocation->addArgument(address(operand, true));
    }
  }

  if (call->getReturning() == nullptr) {
    code->add(new CExpressionStatement(invocation));
  } else {
    code->add(storeResult(call->getReturning(), invocation));
  }
  return result;
}

Clip* cancelCode(Cobol::CancelStatement* cancel) {
  auto* result = new CDummyBody;
  for (Cobol::CobolNode* target : cancel->getTarget()) {
    if (isAlphanumericLiteral(target)) {
      Text function(programLinkageName(literalText(target)));
      function.add("_Cancel");
      result->add(new CCallStatement(function.getData()));
    } else if (target != nullptr && target->isKindOf(Cobol::DataIdentifier::classNumber)) {
      auto* statement = new CCallStatement("CobolProgram::cancelFunction");
      statement->addArgument(address(target, true));
      statement->addArgument(length(target));
      result->add(statement);
    } else {
      result->add(unimplemented(target != nullptr ? target : cancel, cancelWhere));
    }
  }
  return result;
}

}  // namespace

Clip* callStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::CallStatement::classNumber:
      return callCode(static_cast<Cobol::CallStatement*>(statement));
    case Cobol::CancelStatement::classNumber:
      return cancelCode(static_cast<Cobol::CancelStatement*>(statement));
    default:
      return nullptr;
  }
}
