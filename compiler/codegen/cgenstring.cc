// The string statement family, the builders its generators share, and
// STRING.
//
// STRING takes one of three shapes: a single concat call when every
// sending operand goes whole and no ON OVERFLOW asks; copies that
// only advance a destination pointer when the whole text surely fits;
// else copies that track the receiving position and the overflow
// condition. None writes past the receiving item.
#include "cgenstring.h"

#include <memory>
#include <string>
#include <vector>

#include "cgenarithmetic.h"
#include "cgenstmnt.h"
#include "descriptor.h"
#include "descriptorhelpers.h"
#include "functiondigits.h"
#include "statementfamilies.h"
#include "storageoverlap.h"

namespace stringcode {

Clip* declare(const char* type, const char* variable, Clip* value) {
  auto* statement = new CStatement;
  statement->add(type);
  if (value == nullptr) {
    statement->add(variable);
  } else {
    statement->add(new CAssignOperator("=", name(variable), value));
  }
  return statement;
}

CFunctionCall* callOf(const char* function, std::initializer_list<Clip*> arguments) {
  auto* call = new CFunctionCall(function);
  for (Clip* argument : arguments) call->addArgument(argument);
  return call;
}

CCallStatement* callStatement(const char* function, std::initializer_list<Clip*> arguments) {
  auto* statement = new CCallStatement(function);
  for (Clip* argument : arguments) statement->addArgument(argument);
  return statement;
}

CCallStatement* storeInto(Cobol::CobolNode* item, Clip* value) {
  CCallStatement* store = callStatement("move0", {});
  dataPointer(store, item);
  store->addArgument(value);
  return store;
}

Clip* ifThen(Clip* condition, Clip* thenBranch, Clip* elseBranch) {
  auto* test = new CIf;
  test->setCondition(condition);
  test->setThenBranch(thenBranch);
  if (elseBranch != nullptr) test->setElseBranch(elseBranch);
  return test;
}

CBody* block(std::initializer_list<Clip*> statements) {
  auto* body = new CBody;
  for (Clip* statement : statements) body->add(statement);
  return body;
}

CBody* standaloneBlock(std::initializer_list<Clip*> statements) {
  CBody* body = block(statements);
  body->newlinesBefore = 1;
  return body;
}

Clip* overflowPhrases(Cobol::OnOverflow* phrases, Clip* overflowed, Clip* notOverflowed) {
  Clip* result = nullptr;
  if (phrases != nullptr && phrases->getOn() != nullptr) {
    Clip* otherwise = phrases->getNotOn() != nullptr ? block({c(phrases->getNotOn())}) : nullptr;
    result = ifThen(overflowed, block({c(phrases->getOn())}), otherwise);
    overflowed = nullptr;
  } else if (phrases != nullptr && phrases->getNotOn() != nullptr) {
    result = ifThen(notOverflowed, block({c(phrases->getNotOn())}));
    notOverflowed = nullptr;
  }
  if (overflowed != nullptr) TreeNode::deleteTree(overflowed);
  if (notOverflowed != nullptr) TreeNode::deleteTree(notOverflowed);
  return result;
}

}  // namespace stringcode

using namespace stringcode;

namespace {

const char stringWhere[] = "Clip* c(Cobol::StringStatement*)";

// The code of the statement, once its operands are at hand.
Clip* stringCode(Cobol::StringStatement* statement, const Descriptor& into);

// The pointer into the receiving item: its address as chars, plus the
// offset.
Clip* receivingAt(const Descriptor& into, Clip* offset) {
  return binary("+", new CCast("char *", into.address(false)), offset);
}

bool everyGroupBySize(Cobol::StringStatement* statement) {
  for (Cobol::StringStatementSrc* group : statement->getSrc()) {
    if (!group->getBySize()) return false;
  }
  return true;
}

// The single concat call: room and destination, then each operand's
// address and length, ended by a null address.
CFunctionCall* concatCall(Cobol::StringStatement* statement, Clip* destination, Clip* room) {
  CFunctionCall* call = callOf("concat", {destination, room});
  for (Cobol::StringStatementSrc* group : statement->getSrc()) {
    for (Cobol::IdOrLiteral* operand : group->getSrc()) addressNSrcLength(call, operand);
  }
  call->addArgument(new CCast("void *", number(0)));
  return call;
}

Clip* concatForm(Cobol::StringStatement* statement, const Descriptor& into) {
  Cobol::DataReference* pointer = statement->getPointer();
  if (pointer == nullptr) {
    return new CExpressionStatement(concatCall(statement, into.address(false), into.length()));
  }
  Cobol::DataInfo* pointerInfo = getDataInfo(pointer);
  if (pointerInfo != nullptr && pointerInfo->isBinary) {
    // A native pointer advances in place by what was copied.
    auto position = [&] { return binary("-", content(pointer), number(1)); };
    Clip* inRange = binary("&&", binary(">", content(pointer), number(0)),
                           binary("<=", content(pointer), into.length()));
    CFunctionCall* call =
        concatCall(statement, receivingAt(into, position()), binary("-", into.length(), position()));
    return ifThen(inRange, block({assign("+=", content(pointer), call)}));
  }
  CBody* body = standaloneBlock({declareInt("_pointer", binary("-", integerOf(pointer), number(1)))});
  Clip* inRange = binary("&&", binary(">=", name("_pointer"), number(0)),
                         binary("<", name("_pointer"), into.length()));
  CFunctionCall* call = concatCall(statement, receivingAt(into, name("_pointer")),
                                   binary("-", into.length(), name("_pointer")));
  body->add(ifThen(inRange, block({assign("+=", name("_pointer"), call)})));
  body->add(storeInto(pointer, binary("+", name("_pointer"), number(1))));
  return body;
}

// The characters of an alphanumeric literal or a figurative constant,
// as its address gives them to the run; false for any other operand.
bool constantText(Cobol::CobolNode* operand, std::string& text) {
  switch (operand->getClassNumber()) {
    case Cobol::AlphanumericLiteral::classNumber: {
      const char* name = static_cast<Cobol::Literal*>(operand)->getName();
      text = name != nullptr ? name : "";
      break;
    }
    case Cobol::FigurativeSpace::classNumber: text = " "; break;
    case Cobol::FigurativeZero::classNumber: text = "0"; break;
    case Cobol::FigurativeQuote::classNumber: text = "\""; break;
    case Cobol::FigurativeLowValue::classNumber: text = std::string(1, '\0'); break;
    case Cobol::FigurativeHighValue::classNumber: text = "\377"; break;
    default: return false;
  }
  return static_cast<int>(text.size()) == srcLengthValue(operand);
}

// The length of the piece of a constant operand up to a constant
// delimiter, found now; -1 when either is not constant. A literal piece
// of fixed length is also one the compiler of the program can see stay
// within the literal.
int constantPieceLength(Cobol::StringStatementSrc* group, Cobol::IdOrLiteral* operand) {
  std::string text, delimiter;
  if (group->getDelimiter() == nullptr || !constantText(operand, text) ||
      !constantText(group->getDelimiter(), delimiter) || delimiter.empty()) {
    return -1;
  }
  const size_t at = text.find(delimiter);
  return static_cast<int>(at == std::string::npos ? text.size() : at);
}

// The length of the piece of an operand that goes: up to its group's
// delimiter, or all of it.
Clip* pieceLength(Cobol::StringStatementSrc* group, Cobol::IdOrLiteral* operand) {
  if (group->getDelimiter() == nullptr) return srcLength(operand);
  const int constant = constantPieceLength(group, operand);
  if (constant >= 0) return number(constant);
  CFunctionCall* call = callOf("beforeFirst", {});
  addressNSrcLength(call, operand);
  addressNSrcLength(call, group->getDelimiter());
  return call;
}

// True when no POINTER is given and the sending operands are together
// no longer than the receiving item, so nothing can overflow.
bool surelyFits(Cobol::StringStatement* statement, const Descriptor& into) {
  if (statement->getPointer() != nullptr) return false;
  const int room = into.lengthValue();
  if (room < 0) return false;
  long long total = 0;
  for (Cobol::StringStatementSrc* group : statement->getSrc()) {
    for (Cobol::IdOrLiteral* operand : group->getSrc()) {
      const int size = srcLengthValue(operand);
      if (size < 0) return false;
      total += size;
    }
  }
  return total <= room;
}

// The known length of a sending operand's piece, or -1 when only the run
// finds it (up to a delimiter).
int knownLength(Cobol::StringStatementSrc* group, Cobol::IdOrLiteral* operand) {
  return group->getDelimiter() != nullptr ? constantPieceLength(group, operand) : srcLengthValue(operand);
}

// The routine that copies a piece into the receiving item: a sending
// item may lie within it.
const char* pieceCopy(const Descriptor& into, Cobol::IdOrLiteral* operand) {
  return copyRoutine(into, Descriptor(operand, nullptr, nullptr, 0));
}

// The whole text fits: each piece is copied where the last one ended.
Clip* plainCopies(Cobol::StringStatement* statement, const Descriptor& into) {
  CBody* body = standaloneBlock({declare("char *", "_dst", new CCast("char *", into.address(false)))});
  bool sizeDeclared = false;
  for (Cobol::StringStatementSrc* group : statement->getSrc()) {
    for (Cobol::IdOrLiteral* operand : group->getSrc()) {
      const int size = knownLength(group, operand);
      if (size == 0) continue;
      if (size > 0) {
        body->add(callStatement(pieceCopy(into, operand), {name("_dst"), address(operand, false), number(size)}));
        body->add(assign("+=", name("_dst"), number(size)));
        continue;
      }
      Clip* found = pieceLength(group, operand);
      body->add(sizeDeclared ? assign("=", name("_mvSize"), found) : declareInt("_mvSize", found));
      sizeDeclared = true;
      body->add(callStatement(pieceCopy(into, operand), {name("_dst"), address(operand, false), name("_mvSize")}));
      body->add(assign("+=", name("_dst"), name("_mvSize")));
    }
  }
  return body;
}

// The receiving position and the overflow condition are tracked: a
// piece that crosses the end is cut to the room left, and later pieces
// are skipped.
Clip* trackingCopies(Cobol::StringStatement* statement, const Descriptor& into) {
  Cobol::DataReference* pointer = statement->getPointer();
  CBody* body = standaloneBlock({declare("char *", "_dst", new CCast("char *", into.address(false))),
                       declareInt("_dstSize", into.length()), declareInt("_overflow", number(0)),
                       declareInt("_mvSize")});
  body->add(declareInt("_pointer", pointer != nullptr
                                       ? binary("-", integerOf(pointer), number(1))
                                       : number(0)));
  if (pointer != nullptr) {
    Clip* outside = binary("||", binary("<", name("_pointer"), number(0)),
                           binary(">=", name("_pointer"), name("_dstSize")));
    body->add(ifThen(outside, assign("=", name("_overflow"), number(1))));
  }
  for (Cobol::StringStatementSrc* group : statement->getSrc()) {
    for (Cobol::IdOrLiteral* operand : group->getSrc()) {
      // An empty piece (a delimiter at its start) neither moves nor overflows.
      if (knownLength(group, operand) == 0) continue;
      auto room = [] { return binary("-", name("_dstSize"), name("_pointer")); };
      CBody* copy = block({assign("=", name("_mvSize"), pieceLength(group, operand))});
      copy->add(ifThen(binary(">", name("_mvSize"), room()),
                       block({assign("=", name("_overflow"), number(1)),
                              assign("=", name("_mvSize"), room())})));
      copy->add(callStatement(pieceCopy(into, operand), {binary("+", name("_dst"), name("_pointer")),
                                         address(operand, false), name("_mvSize")}));
      copy->add(assign("+=", name("_pointer"), name("_mvSize")));
      body->add(ifThen(new CUnaryOperator("!", name("_overflow")), copy));
    }
  }
  if (pointer != nullptr) {
    body->add(ifThen(binary(">=", name("_pointer"), number(0)),
                     block({storeInto(pointer, binary("+", name("_pointer"), number(1)))})));
  }
  Clip* phrases = overflowPhrases(statement->getOnOverflow(), name("_overflow"),
                                  new CUnaryOperator("!", name("_overflow")));
  if (phrases != nullptr) body->add(phrases);
  return body;
}

}  // namespace

Clip* c(Cobol::StringStatement* statement) {
  if (getDataInfo(statement->getInto()) == nullptr) return unimplemented(statement, stringWhere);
  Descriptor into(statement->getInto(), nullptr, nullptr, 0);
  // A numeric function sends the digits of its value, made first.
  std::vector<std::unique_ptr<FunctionDigits>> digits;
  auto* made = new CDummyBody;
  for (Cobol::StringStatementSrc* group : statement->getSrc()) {
    std::vector<Cobol::CobolNode*> operands(group->getSrc().begin(), group->getSrc().end());
    if (group->getDelimiter() != nullptr) operands.push_back(group->getDelimiter());
    for (Cobol::CobolNode* operand : operands) {
      if (!isNumericFunction(operand)) continue;
      digits.push_back(std::make_unique<FunctionDigits>(static_cast<Cobol::FunctionCall*>(operand)));
      if (digits.back()->statements != nullptr) made->add(digits.back()->statements);
    }
  }
  if (made->getChild() != nullptr) {
    CBody* body = standaloneBlock({made});
    body->add(stringCode(statement, into));
    return body;
  }
  TreeNode::deleteTree(made);
  return stringCode(statement, into);
}

namespace {

Clip* stringCode(Cobol::StringStatement* statement, const Descriptor& into) {
  auto* result = new CDummyBody;
  if (statement->getOnOverflow() == nullptr && everyGroupBySize(statement)) {
    result->add(concatForm(statement, into));
    return result;
  }
  if (statement->getOnOverflow() == nullptr && surelyFits(statement, into)) {
    result->add(plainCopies(statement, into));
  } else {
    result->add(trackingCopies(statement, into));
  }
  return result;
}

}  // namespace

Clip* stringStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::InspectStatement::classNumber:
      return c(static_cast<Cobol::InspectStatement*>(statement));
    case Cobol::ExamineStatement::classNumber:
      return c(static_cast<Cobol::ExamineStatement*>(statement));
    case Cobol::StringStatement::classNumber:
      return c(static_cast<Cobol::StringStatement*>(statement));
    case Cobol::UnstringStatement::classNumber:
      return c(static_cast<Cobol::UnstringStatement*>(statement));
    default:
      return nullptr;
  }
}
