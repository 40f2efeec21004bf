// The code of CALL and CANCEL.
//
// A program named by a literal is called through its C-linkage entry
// function, declared in the generated header: a program of the same
// source file (a nested one the caller may call first) by its own
// declaration, any other by one made from the CALL. A program named by
// a data item is looked up by the runtime at the time of the call, the
// nested programs the caller may call first; so is a literal name when
// the CALL handles a missing program with ON EXCEPTION or ON OVERFLOW.
// A prototype (the AS phrase of CALL, or the -c table) names the called
// function and the C types of its parameters.

#include "cgencall.h"

#include <cstring>
#include <string>

#include "cgenprocedure.h"
#include "cgenstmnt.h"
#include "descriptorhelpers.h"
#include "nestedprograms.h"
#include "statementfamilies.h"

namespace {

const char callWhere[] = "Clip* c(Cobol::CallStatement*)";
const char cancelWhere[] = "Clip* c(Cobol::CancelStatement*)";
const char parameterCountWord[] = "long num_actual_parms";

// Binary storage, native or with a picture, and indexes: the items whose
// bytes are an integer of their own size.
bool isBinaryUsage(Cobol::DataInfo* info) {
  return info != nullptr && ((info->usage >= 1 && info->usage <= 9) || info->usage == 11 || info->usage == 17);
}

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

// The ON EXCEPTION or ON OVERFLOW phrases of the CALL, null when it has
// neither.
Cobol::ExceptionHandler* exceptionPhrases(Cobol::CallStatement* call) {
  Cobol::ExceptionHandler* phrases = call->getOnException();
  if (phrases == nullptr) phrases = call->getOnOverflow();
  if (phrases != nullptr && phrases->getOn() == nullptr && phrases->getNotOn() == nullptr) return nullptr;
  return phrases;
}

// A literal that names a program surely linked in: the function of its
// prototype, or a program of this source file. Its CALL never finds the
// program missing.
bool namesLinkedProgram(Cobol::CallStatement* call) {
  return isAlphanumericLiteral(call->getCallee()) &&
         (call->getProtoType() != nullptr || calledProgramOfFile(call, literalText(call->getCallee())) != nullptr);
}

// The phrases of the CALL that its code leaves out, as they can never
// run: the ON phrase when the program is surely there, and both phrases
// of .LEN. and .LOC., which call nothing.
std::vector<Cobol::ImperativeStatement*> phrasesNeverRun(Cobol::CallStatement* call) {
  Cobol::ExceptionHandler* phrases = exceptionPhrases(call);
  if (phrases == nullptr) return {};
  bool location = false;
  if (isLengthOrLocation(call, location)) return {phrases->getOn(), phrases->getNotOn()};
  if (namesLinkedProgram(call)) return {phrases->getOn()};
  return {};
}

// Whether the name is counted as a jump to its procedure: the target of
// GO TO or GO TO DEPENDING, or the new target of an ALTER.
bool isJump(Cobol::CodeIdentifier* name) {
  if (name->getParent(Cobol::GoStatement::classNumber) != nullptr) return true;
  auto* alter = static_cast<Cobol::AlterProcedure*>(name->getParent(Cobol::AlterProcedure::classNumber));
  return alter != nullptr && alter->getProc2() == name;
}

// The storage attributes of a binary item that BY VALUE passes in its
// own type; null for anything else, a part of an item included.
Cobol::DataInfo* valueItem(Cobol::ActualParameter* parameter) {
  Cobol::CobolNode* operand = parameter->getValue();
  if (operand == nullptr || !operand->isKindOf(Cobol::DataIdentifier::classNumber)) return nullptr;
  Descriptor item(operand, nullptr, nullptr, 0);
  if (item.refmod != nullptr) return nullptr;
  Cobol::DataInfo* info = item.getDataInfo();
  return isBinaryUsage(info) ? info : nullptr;
}

// The function that the CALL calls, and how.
struct Callee {
  Clip* function = nullptr;
  // Called through the runtime's untyped entry type: every argument and
  // the result take the types the CALL gives them.
  bool untyped = false;
  // Looked up when the CALL runs; null when no program has the name.
  bool lookedUp = false;
};

// The table of the nested programs that the statement's program may
// name, which a lookup by name searches first; null when it has none.
Clip* callableTable(Cobol::CobolNode* statement) {
  const Text table = callableTableName(programOf(statement));
  return table.size() > 0 ? new CName(table.getData()) : nullptr;
}

// The runtime lookup of the program named by the operand: its address
// and length, and the caller's table.
Clip* lookup(Cobol::CallStatement* call, const char* function, Clip* name, Clip* nameLength) {
  auto* result = new CFunctionCall(function);
  result->addArgument(name);
  result->addArgument(nameLength);
  if (Clip* table = callableTable(call)) result->addArgument(table);
  return result;
}

// A CALL that handles a missing program finds out when it runs whether
// the program exists, a literal name as well as a data item.
Callee callee(Cobol::CallStatement* call, bool handlesMissing) {
  Cobol::CobolNode* target = call->getCallee();
  Callee result;
  if (isAlphanumericLiteral(target)) {
    if (call->getProtoType() != nullptr) {
      Text cName(PrototypeReader(call->getProtoType()).name().c_str());
      result.function = name(makeCName(cName, keepCase).getData());
    } else if (Cobol::ProgramDefinition* program = calledProgramOfFile(call, literalText(target))) {
      result.function = name(programEntrySymbol(program).getData());
    } else if (handlesMissing) {
      const char* text = literalText(target);
      result.function = lookup(call, "CobolProgram::findFunction", new CStringLiteral(text),
                               new CNumericLiteral(static_cast<long long>(std::strlen(text))));
      result.untyped = result.lookedUp = true;
    } else {
      result.function = name(programLinkageName(literalText(target)).getData());
    }
    return result;
  }
  if (target != nullptr && target->isKindOf(Cobol::DataIdentifier::classNumber)) {
    result.function = lookup(call, handlesMissing ? "CobolProgram::findFunction" : "CobolProgram::getFunction",
                             address(target, true), length(target));
    result.untyped = true;
    result.lookedUp = handlesMissing;
    return result;
  }
  result.function = unimplemented(target != nullptr ? target : call, callWhere);
  return result;
}

// The function as the call expression names it. The registry's entries
// are untyped; a result is read as an int, the type a callee named by a
// literal is declared with.
Clip* callable(Cobol::CallStatement* call, Clip* function, bool untyped) {
  if (!untyped) return function;
  auto* typed = new Clip;
  if (call->getReturning() != nullptr) {
    typed->add("(");
    typed->add(new CCast("int (*)(...)", function));
    typed->add(")");
  } else {
    typed->add("(*");
    typed->add(function);
    typed->add(")");
  }
  return typed;
}

// A CALL of a program of this file passes what its entry function takes:
// as many parameters, each by value or by address as it is received,
// and a result only when the program returns one.
void checkAgainstProgram(Cobol::CallStatement* call, Cobol::ProgramDefinition* program,
                         const std::vector<PassingMode>& modes) {
  const std::vector<bool> byValue = entryValueParameters(program->getProcDiv());
  bool agrees = byValue.size() == modes.size();
  for (size_t i = 0; agrees && i < modes.size(); ++i) {
    agrees = byValue[i] == passesInteger(call->getUsingParms(static_cast<int>(i)), modes[i]);
  }
  if (call->getReturning() != nullptr && !entryReturnsValue(program->getProcDiv())) agrees = false;
  if (agrees) return;
  const Text key = programCallKey(program);
  Text message("CALL does not match the PROCEDURE DIVISION header of program ");
  message.add(key);
  generatorError(call, message.getData());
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

void forgetJumpsNeverMade(Cobol::ProcedureDivision* division) {
  for (TreeNode* node = division; node != nullptr; node = node->getNextDeepLimited(division)) {
    if (static_cast<Cobol::CobolNode*>(node)->getClassNumber() != Cobol::CallStatement::classNumber) continue;
    for (Cobol::ImperativeStatement* phrase : phrasesNeverRun(static_cast<Cobol::CallStatement*>(node))) {
      if (phrase == nullptr) continue;
      for (TreeNode* inner = phrase; inner != nullptr; inner = inner->getNextDeepLimited(phrase)) {
        auto* name = static_cast<Cobol::CobolNode*>(inner);
        if (name->getClassNumber() != Cobol::CodeIdentifier::classNumber) continue;
        auto* jump = static_cast<Cobol::CodeIdentifier*>(name);
        Cobol::Procedure* target = jump->getRef();
        if (target != nullptr && target->getGoneToCount() > 0 && isJump(jump)) {
          target->setGoneToCount(target->getGoneToCount() - 1);
        }
      }
    }
  }
}

CancelCallee cancelCallee(Cobol::CobolNode* statement, const char* name) {
  CancelCallee callee;
  Cobol::ProgramDefinition* program = calledProgramOfFile(statement, name);
  if (program != nullptr) {
    callee.ofFile = true;
    callee.nested = containingProgram(program) != nullptr;
    // A recursive program keeps no state between calls.
    if (isRecursiveProgram(program)) return callee;
    callee.function = programEntrySymbol(program);
  } else {
    callee.function = programLinkageName(name);
  }
  callee.function.add("_Cancel");
  return callee;
}

bool handlesMissingProgram(Cobol::CallStatement* call) {
  Cobol::ExceptionHandler* phrases = exceptionPhrases(call);
  return phrases != nullptr && phrases->getOn() != nullptr;
}

bool passesInteger(Cobol::ActualParameter* parameter, PassingMode mode) {
  return mode == byValue || parameter->getBy3000Value();
}

Text valueType(Cobol::DataInfo* info) {
  if (!isBinaryUsage(info)) return Text("int");
  CName* type = cReturnDataType(info);
  Text text(type->text);
  TreeNode::deleteTree(type);
  return text.size() > 0 ? text : Text("int");
}

bool valueParameterHoldsItem(Cobol::DataInfo* info) {
  return isBinaryUsage(info) || (info != nullptr && info->size <= sizeof(int));
}

Text valueType(Cobol::ActualParameter* parameter) {
  Cobol::DataInfo* info = valueItem(parameter);
  return info != nullptr ? valueType(info) : Text("int");
}

namespace {

// The value BY VALUE passes: a binary item's stored integer whole, in
// the item's own type, anything else as an int. Through the untyped
// entry type the value carries its type itself.
Clip* valueArgument(Cobol::ActualParameter* parameter, bool untyped) {
  Cobol::CobolNode* operand = parameter->getValue();
  if (operand == nullptr) return new CNumericLiteral(0LL);
  Cobol::DataInfo* info = valueItem(parameter);
  if (info == nullptr) return integerOf(operand);
  Clip* value = content(operand);
  // An int or index item is an int already.
  if (!untyped || info->usage == 6 || info->usage == 17) return value;
  return castTo(valueType(info).getData(), value);
}

// A literal of the program's text: its address is a C string constant,
// which ends in a NUL byte.
bool isTextConstant(Cobol::CobolNode* operand) {
  return operand->isKindOf(Cobol::Literal::classNumber) && !operand->isKindOf(Cobol::SpecialRegister::classNumber);
}

// Storage the called program must not write: a literal of any kind
// (figurative constants, ALL literals and special registers included)
// and a function's value, which may be the caller's argument itself.
bool isConstantStorage(Cobol::CobolNode* operand) {
  return operand->isKindOf(Cobol::Literal::classNumber) || operand->isKindOf(Cobol::FunctionCall::classNumber);
}

// The copy of an operand that the called program gets in its place:
// "char name[length]; memcpy (name, operand, length);". A literal's
// copy keeps the NUL byte after it, as a C function may read it.
void declareCopy(Clip* code, const Text& copy, Cobol::CobolNode* operand) {
  const int textLength = isTextConstant(operand) ? Descriptor(operand, nullptr, nullptr, 0).lengthValue() : -1;
  // Each use needs a node of its own.
  auto length = [&]() -> Clip* {
    return textLength >= 0 ? new CNumericLiteral(textLength + 1LL) : wholeLength(operand);
  };
  auto* declaration = new CStatement;
  declaration->add("char ");
  declaration->add(copy);
  declaration->add("[");
  declaration->add(length());
  declaration->add("]");
  code->add(declaration);
  auto* fill = new CCallStatement("memcpy");
  fill->addArgument(name(copy.getData()));
  fill->addArgument(address(operand, true));
  fill->addArgument(length());
  code->add(fill);
}

Clip* callCode(Cobol::CallStatement* call) {
  auto* result = new CDummyBody;
  bool location = false;
  if (isLengthOrLocation(call, location)) {
    result->add(lengthOrLocation(call, location));
    return result;
  }
  Clip* code = result;
  const std::vector<PassingMode> modes = passingModes(call);

  // The C type of each parameter that the prototype names; empty where
  // there is none.
  const bool prototyped = call->getProtoType() != nullptr && isAlphanumericLiteral(call->getCallee());
  std::vector<std::string> types(modes.size());
  bool passesCount = false;
  if (prototyped) {
    PrototypeReader prototype(call->getProtoType());
    passesCount = prototype.takesParameterCount();
    for (std::string& type : types) type = prototype.nextType();
  }

  // The parameters passed by address whose storage the called program
  // gets a copy of: BY CONTENT, and constant storage passed BY
  // REFERENCE, which the called program may change as its own item. A
  // fresh copy each time, so every CALL passes the constant's value.
  std::vector<int> copies(modes.size(), 0);
  int copyCount = 0;
  for (size_t i = 0; i < modes.size(); ++i) {
    Cobol::ActualParameter* parameter = call->getUsingParms(static_cast<int>(i));
    Cobol::CobolNode* operand = parameter->getValue();
    if (operand == nullptr || passesInteger(parameter, modes[i])) continue;
    if (prototyped && types[i].find('*') == std::string::npos) continue;
    if (modes[i] != byContent && !isConstantStorage(operand)) continue;
    if (copyCount == 0) {
      code = result->add(new CBody);
      code->newlinesBefore = 1;
    }
    copies[i] = ++copyCount;
    declareCopy(code, numbered("_content_", copyCount), operand);
  }

  Cobol::ExceptionHandler* phrases = exceptionPhrases(call);
  Callee target = callee(call, handlesMissingProgram(call));
  if (isAlphanumericLiteral(call->getCallee()) && call->getProtoType() == nullptr) {
    if (Cobol::ProgramDefinition* program = calledProgramOfFile(call, literalText(call->getCallee()))) {
      checkAgainstProgram(call, program, modes);
    }
  }
  const Text found("_callee");
  if (target.lookedUp) {
    // The program is looked up once, and called only when it was found.
    if (code == result) {
      code = result->add(new CBody);
      code->newlinesBefore = 1;
    }
    auto* declaration = new CStatement;
    declaration->add("CobolProgram::Function ");
    declaration->add(found);
    declaration->add(" = ");
    declaration->add(target.function);
    code->add(declaration);
    target.function = name(found.getData());
  }
  auto* invocation = new CFunctionCall(callable(call, target.function, target.untyped));
  if (passesCount) invocation->addArgument(new CNumericLiteral(static_cast<long long>(modes.size())));
  for (size_t i = 0; i < modes.size(); ++i) {
    Cobol::ActualParameter* parameter = call->getUsingParms(static_cast<int>(i));
    Cobol::CobolNode* operand = parameter->getValue();
    const std::string& type = types[i];
    if (prototyped && type.find('*') == std::string::npos) {
      invocation->addArgument(operand != nullptr ? integerOf(operand) : new CNumericLiteral(0LL));
    } else if (passesInteger(parameter, modes[i])) {
      invocation->addArgument(valueArgument(parameter, target.untyped));
    } else if (operand == nullptr) {
      invocation->addArgument(unimplemented(parameter, callWhere));
    } else if (copies[i] != 0) {
      Clip* copy = name(numbered("_content_", copies[i]).getData());
      invocation->addArgument(type.empty() ? copy : castTo(type.c_str(), copy));
    } else if (!type.empty()) {
      invocation->addArgument(castTo(type.c_str(), address(operand, true)));
    } else {
      invocation->addArgument(address(operand, true));
    }
  }

  Clip* invoked = call->getReturning() == nullptr ? new CExpressionStatement(invocation)
                                                  : storeResult(call->getReturning(), invocation);
  if (phrases == nullptr) {
    code->add(invoked);
    return result;
  }
  if (!target.lookedUp) {
    // A program linked in, or one whose absence ends the run, has been
    // called when control comes back.
    code->add(invoked);
    code->add(c(phrases->getNotOn()));
    return result;
  }
  auto* test = new CIf;
  test->setCondition(new TextClip(Text(found) << " == 0"));
  auto* missing = new CBody;
  missing->add(c(phrases->getOn()));
  test->setThenBranch(missing);
  auto* called = new CBody;
  called->add(invoked);
  called->add(c(phrases->getNotOn()));
  test->setElseBranch(called);
  code->add(test);
  return result;
}

Clip* cancelCode(Cobol::CancelStatement* cancel) {
  auto* result = new CDummyBody;
  for (Cobol::CobolNode* target : cancel->getTarget()) {
    if (isAlphanumericLiteral(target)) {
      const CancelCallee callee = cancelCallee(cancel, literalText(target));
      if (callee.function.size() == 0) continue;
      auto* call = new CCallStatement(callee.function.getData());
      if (callee.ofFile) {
        result->add(call);
        continue;
      }
      auto* linked = new CIf;
      linked->setCondition(new TextClip(callee.function));
      auto* body = new CBody;
      body->add(call);
      linked->setThenBranch(body);
      result->add(linked);
    } else if (target != nullptr && target->isKindOf(Cobol::DataIdentifier::classNumber)) {
      auto* statement = new CCallStatement("CobolProgram::cancelFunction");
      statement->addArgument(address(target, true));
      statement->addArgument(length(target));
      if (Clip* table = callableTable(cancel)) statement->addArgument(table);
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
