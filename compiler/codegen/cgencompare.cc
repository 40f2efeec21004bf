// Conditions and comparisons.

#include "cgencompare.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "cgenarithmetic.h"
#include "cgenfunction.h"
#include "datacategory.h"
#include "descriptor.h"
#include "functiondigits.h"
#include "heldvalues.h"
#include "nestedprograms.h"
#include "sidi.h"
#include "unitscompare.h"

namespace {

const char expressionWhere[] = "Clip* expression(const Descriptor&)";

const char* printedOperator(const char* op) {
  if (std::strcmp(op, "=") == 0) return "==";
  if (std::strcmp(op, "<>") == 0) return "!=";
  return op;
}

bool isEquality(const char* op) { return std::strcmp(op, "==") == 0 || std::strcmp(op, "!=") == 0; }

// The operator of the same relation with its operands swapped.
const char* mirroredOperator(const char* op) {
  if (std::strcmp(op, "<") == 0) return ">";
  if (std::strcmp(op, ">") == 0) return "<";
  if (std::strcmp(op, "<=") == 0) return ">=";
  if (std::strcmp(op, ">=") == 0) return "<=";
  return op;
}

Clip* relation(Clip* left, const char* op, Clip* right) {
  return new CBinaryOperator(op, left, right);
}

Clip* comparedWithZero(Clip* call, const char* op) {
  return relation(call, op, new CNumericLiteral(0LL));
}

bool isFigurative(const Descriptor& operand) {
  return operand.isKindOf(Cobol::FigurativeConstant::classNumber);
}

// Figurative constants and ALL literals repeat over the other operand.
bool repeats(const Descriptor& operand) {
  return isFigurative(operand) || operand.isKindOf(Cobol::All::classNumber);
}

int decimalsOf(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr ? info->decimals : 0;
}

bool isReal(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr && info->isReal;
}

bool isSignedPicture(Cobol::DataInfo* info) { return (info->pictureMask & 0x8000) != 0; }

// Native types that C++ compares as unsigned against a signed operand.
bool isWideUnsigned(Cobol::DataInfo* info) {
  return info != nullptr && (info->usage == 7 || info->usage == 9);
}

// A numeric-edited item holds characters, not a number: compared, it is
// a nonnumeric operand, and a numeric operand it meets compares as its
// digits.
bool isNumericEdited(const Descriptor& operand) {
  return operand.isEdited() && operand.getDataInfo()->category == categoryNumericEdited;
}

// A reference-modified item is text whatever its category.
bool isReferenceModified(const Descriptor& operand) { return operand.refmod != nullptr; }

bool isText(const Descriptor& operand) {
  return operand.isAlpha() || isReferenceModified(operand) || isNumericEdited(operand);
}

// The operands a numeric-edited item meets as text: data items, literals,
// figurative constants and numeric functions (as their digits). An
// arithmetic expression or LINAGE-COUNTER keeps the comparison of
// values.
bool meetsAsText(const Descriptor& other) {
  return other.getDataInfo() != nullptr || other.isKindOf(Cobol::Literal::classNumber) ||
         isNumericFunction(other.node);
}

bool isUnsignedIntegerDisplay(Cobol::DataInfo* info) {
  return info->usage == 13 && info->flags == 0 && info->decimals == 0;
}

// A numeric DISPLAY item compared as a number: one filled with
// HIGH-VALUES, LOW-VALUES or spaces reads through the runtime's
// comparison forms (displaycompare.h), never as the zero that
// arithmetic reads.
bool isDisplayNumber(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr && operand.refmod == nullptr && info->usage == 13 && info->category == categoryNumeric;
}

// The known length of an operand as text, or -1.
int knownLength(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  if (info != nullptr) return info->isVariableSize ? -1 : static_cast<int>(info->size);
  if (operand.isKindOf(Cobol::AlphanumericLiteral::classNumber) ||
      operand.isKindOf(Cobol::NumericLiteral::classNumber)) {
    const char* text = static_cast<Cobol::Literal*>(operand.node)->getName();
    return text != nullptr ? static_cast<int>(std::strlen(text)) : 0;
  }
  return -1;
}

// The one character of a one-character operand. ZERO and a one-digit
// numeric literal stand for their digit when compared as text.
Clip* characterOf(const Descriptor& operand) {
  if (operand.isKindOf(Cobol::FigurativeZero::classNumber)) return new CCharLiteral('0');
  if (operand.isKindOf(Cobol::NumericLiteral::classNumber)) {
    const char* text = static_cast<Cobol::Literal*>(operand.node)->getName();
    return new CCharLiteral(text != nullptr && *text != 0 ? text[0] : '0');
  }
  return operand.content();
}

// A compared operand is a sending one: a group of variable size takes its
// current size.
void addressAndLength(CFunctionCall* call, const Descriptor& operand) {
  call->addArgument(operand.address(false));
  call->addArgument(operand.srcLength());
}

// compare of two byte strings; with a figurative or ALL operand the
// six-argument form that repeats it.
Clip* textCompare(const Descriptor& left, const Descriptor& right, const char* op) {
  auto* call = new CFunctionCall("compare");
  const bool flagged = repeats(left) || repeats(right);
  addressAndLength(call, left);
  if (flagged) call->addArgument(new CNumericLiteral(repeats(left) ? 1LL : 0LL));
  addressAndLength(call, right);
  if (flagged) call->addArgument(new CNumericLiteral(repeats(right) ? 1LL : 0LL));
  return comparedWithZero(call, op);
}

// A numeric item compared with text: its integer digits are first edited
// into a temporary of unsigned digit characters, in a statement
// expression whose value is the comparison. A reference-modified item is
// text already and compares as its characters.
bool editedBeforeTextCompare(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  return info != nullptr && operand.refmod == nullptr && info->category == 7 &&
         !isUnsignedIntegerDisplay(info);
}

// A block whose last expression statement is the value: "({ ... })".
Clip* statementExpression(CBody* block) {
  auto* value = new Clip;
  value->add(new TextClip("("));
  value->add(block);
  value->add(new TextClip(")"));
  return value;
}

// A numeric function compared with text: the digits of its integer value
// are made first, in a statement expression whose value is the
// comparison.
Clip* functionDigitsCompared(const Descriptor& left, const Descriptor& right, const char* op) {
  const Descriptor& function = isNumericFunction(left.node) ? left : right;
  FunctionDigits digits(static_cast<Cobol::FunctionCall*>(function.node));
  if (!digits.ready()) return new CNumericLiteral(0LL);
  Clip* comparison = textCompare(left, right, op);
  if (digits.statements == nullptr) return comparison;
  auto* block = new CBody;
  block->newlinesAfter = 0;
  block->add(digits.statements);
  block->add(new CExpressionStatement(comparison));
  return statementExpression(block);
}

// The item compared with text reads as if moved to an alphanumeric item
// of its own size: its integer digits without the sign (those that scaling
// positions add cut off), then a space where a separate sign stands. The
// other operand, an ALL literal or a figurative constant, repeats over
// that size.
Clip* digitsCompared(const Descriptor& number, const Descriptor& text, bool numberLeft,
                     const char* op) {
  Cobol::DataInfo* info = number.getDataInfo();
  const int n = info->maxDigits - info->decimals > 0 ? info->maxDigits - info->decimals : 1;
  const int textDigits = info->digits > 0 && info->digits < n ? info->digits : n;
  const int length = textDigits + ((info->flags & cobSignSeparate) != 0 ? 1 : 0);
  auto* block = new CBody;
  block->newlinesAfter = 0;
  Text declaration("CobZchar _tmp_v_0[");
  declaration.add(std::max(n, length));
  declaration.add("]");
  block->add(statementOf(declaration));
  auto* edit = new CCallStatement(isDisplayNumber(number) ? "comparedDigits" : "move0");
  edit->addArgument(new CName("_tmp_v_0"));
  edit->addArgument(new CNumericLiteral(cobFlag(static_cast<unsigned>(n), 0, 0), 16));
  number.dataPointer(edit);
  block->add(edit);
  auto* call = new CFunctionCall("compare");
  auto addDigits = [&](bool flagged) {
    call->addArgument(new CName("_tmp_v_0"));
    call->addArgument(new CNumericLiteral(static_cast<long long>(length)));
    if (flagged) call->addArgument(new CNumericLiteral(0LL));
  };
  auto addText = [&](bool flagged) {
    addressAndLength(call, text);
    if (flagged) call->addArgument(new CNumericLiteral(1LL));
  };
  const bool flagged = repeats(text);
  if (numberLeft) {
    addDigits(flagged);
    addText(flagged);
  } else {
    addText(flagged);
    addDigits(flagged);
  }
  block->add(new CExpressionStatement(comparedWithZero(call, op)));
  return statementExpression(block);
}

// A signed numeric literal compared with text moves no sign, as its MOVE
// to an alphanumeric item would not: its digits alone, as a nonnumeric
// literal; null for any other operand.
std::unique_ptr<Descriptor> unsignedDigits(const Descriptor& operand) {
  if (!operand.isKindOf(Cobol::NumericLiteral::classNumber)) return nullptr;
  const char* text = static_cast<Cobol::Literal*>(operand.node)->getName();
  if (text == nullptr || (text[0] != '+' && text[0] != '-')) return nullptr;
  auto* digits = new Cobol::AlphanumericLiteral;
  digits->setName(text + 1);
  auto unsignedOperand = std::make_unique<Descriptor>(digits, nullptr, nullptr, 0);
  unsignedOperand->owned = 1;
  return unsignedOperand;
}

Clip* alphanumericCompare(const Descriptor& left, const Descriptor& right, const char* op) {
  std::unique_ptr<Descriptor> leftDigits = unsignedDigits(left);
  std::unique_ptr<Descriptor> rightDigits = unsignedDigits(right);
  if (leftDigits != nullptr || rightDigits != nullptr) {
    return alphanumericCompare(leftDigits != nullptr ? *leftDigits : left,
                               rightDigits != nullptr ? *rightDigits : right, op);
  }
  if (editedBeforeTextCompare(left) && isText(right)) {
    return digitsCompared(left, right, true, op);
  }
  if (editedBeforeTextCompare(right) && isText(left)) {
    return digitsCompared(right, left, false, op);
  }
  if (left.refmod == nullptr && right.refmod == nullptr) {
    int leftLength = knownLength(left);
    int rightLength = knownLength(right);
    if (leftLength == 1 && isFigurative(right)) rightLength = 1;
    if (rightLength == 1 && isFigurative(left)) leftLength = 1;
    if (leftLength > 0 && leftLength == rightLength) {
      if (leftLength > 1) {
        auto* call = new CFunctionCall("memcmp");
        call->addArgument(left.address(false));
        call->addArgument(right.address(false));
        call->addArgument(new CNumericLiteral(static_cast<long long>(rightLength)));
        return comparedWithZero(call, op);
      }
      Clip* leftCharacter = characterOf(left);
      Clip* rightCharacter = characterOf(right);
      Cobol::DataInfo* l = left.getDataInfo();
      Cobol::DataInfo* r = right.getDataInfo();
      const bool castBoth = l == nullptr || r == nullptr || l->usage != r->usage ||
                            l->category != r->category;
      if (!isEquality(op) && castBoth) {
        leftCharacter = new CCast("unsigned char", leftCharacter);
        rightCharacter = new CCast("unsigned char", rightCharacter);
      }
      return relation(leftCharacter, op, rightCharacter);
    }
  }
  return textCompare(left, right, op);
}

// The constant's digits in the item's DISPLAY form, converted now by
// the runtime's own store; false when the item cannot hold the value:
// the relation is then one of values, never of the digits a store would
// keep.
bool displayDigits(Cobol::DataInfo* info, long long value, std::string& digits) {
  std::string buffer(info->size, '0');
  cblException = 0;
  SIDI(value).move(reinterpret_cast<CobZchar*>(&buffer[0]),
                   static_cast<int>(cobFlag(info->digits, info->decimals, info->flags)), 0);
  const bool fits = cblException == 0;
  cblException = 0;
  if (fits) digits = buffer;
  return fits;
}

// Numeric operands with a native or constant form; null when the
// general decimal comparison must decide.
Clip* nativeCompare(const Descriptor& left, const Descriptor& right, const char* op) {
  Cobol::DataInfo* l = left.getDataInfo();
  Cobol::DataInfo* r = right.getDataInfo();
  if (left.isBinary() && right.isBinary() && decimalsOf(left) == decimalsOf(right)) {
    if (isWideUnsigned(l) == isWideUnsigned(r)) {
      return relation(left.content(), op, right.content());
    }
    // Signed against unsigned: compared as values, never by C++'s
    // unsigned conversion; an unsigned 64-bit item takes the decimals.
    if ((l != nullptr && l->usage == 9) || (r != nullptr && r->usage == 9)) return nullptr;
    return relation(new CCast("long long", left.content()), op,
                    new CCast("long long", right.content()));
  }
  if (isReal(left) && isReal(right)) return relation(left.content(), op, right.content());
  long long value = 0;
  if (isReal(left) && getIntValue(right.node, value, 0)) {
    return relation(left.content(), op, right.content());
  }
  if (l != nullptr && l->isBinary && getIntValue(right.node, value, l->decimals)) {
    const bool signOk = value >= 0 || ((isSignedPicture(l) || l->digits == 0) && !isWideUnsigned(l));
    if (signOk && (l->digits == 0 || digitCount(value) <= l->digits)) {
      return relation(left.content(), op, new CNumericLiteral(value));
    }
    return nullptr;
  }
  if (l != nullptr && l->usage == 13 && !isSignedPicture(l) && getIntValue(right.node, value, 0) &&
      digitCount(value) <= l->digits) {
    if (l->size == 1 && l->decimals == 0 && l->flags == 0 && value <= 9) {
      return relation(left.content(), op, new CCharLiteral(static_cast<char>('0' + value)));
    }
    // Unsigned digits of one length order as their bytes do, and a
    // relation by bytes agrees with the equality by bytes whatever the
    // item holds. Digits cut off by P scaling could never be compared.
    std::string digits;
    if (value >= 0 && !hasScalingPositions(l) &&
        displayDigits(l, value, digits)) {
      auto* call = new CFunctionCall("memcmp");
      call->addArgument(left.address(false));
      call->addArgument(new CStringLiteral(digits.c_str(), static_cast<int>(digits.size())));
      call->addArgument(new CNumericLiteral(static_cast<long long>(l->size)));
      return comparedWithZero(call, op);
    }
  }
  return nullptr;
}

Clip* switchTest(Cobol::SwitchStatus* status) {
  auto* switchName = static_cast<Cobol::CobolNode*>(status->getParent());
  if (switchName == nullptr || !switchName->isKindOf(Cobol::SwitchName::classNumber)) {
    return nullptr;
  }
  auto* owner = static_cast<Cobol::SwitchName*>(switchName);
  Text name(owner->getName() != nullptr ? owner->getName() : "");
  makeCName(name, lowerCase);
  Clip* test = new CName(name.getData());
  if (owner->getOffStatus() == status) return new CUnaryOperator("!", test);
  return test;
}

// One value or range of a condition name, tested on its item.
Clip* valueTest(Cobol::CobolNode* item, Cobol::Subscripts* subscripts, Cobol::LiteralRange* value) {
  Descriptor variable(item, subscripts, nullptr, 0);
  Descriptor from(value->getFrom(), nullptr, nullptr, 0);
  if (value->getTo() == nullptr) return genCompare(variable, from, "=");
  Descriptor to(value->getTo(), nullptr, nullptr, 0);
  auto* range = new CBinaryOperator("&&", genCompare(variable, from, ">="),
                                    genCompare(variable, to, "<="));
  return range;
}

Clip* conditionNameTest(Cobol::ConditionName* name, const Descriptor& operand) {
  if (name->getIsFunction()) {
    Text function(memberQualifier(name));
    function.add(name->getCName() != nullptr ? name->getCName() : "");
    auto* call = new CFunctionCall(function.getData());
    if (operand.subscripts != nullptr) {
      for (Cobol::Subscript* subscript : operand.subscripts->getSubscripts()) {
        if (subscript->isKindOf(Cobol::ExpressionSubscript::classNumber)) {
          Descriptor index(static_cast<Cobol::ExpressionSubscript*>(subscript)->getExpr(), nullptr,
                           nullptr, 0);
          call->addArgument(integerExpression(index));
        } else {
          call->addArgument(unimplemented(subscript, expressionWhere));
        }
      }
    }
    return call;
  }
  auto* item = static_cast<Cobol::CobolNode*>(name->getParent());
  if (item == nullptr || !item->isKindOf(Cobol::DataLevel::classNumber)) return nullptr;
  Clip* test = nullptr;
  for (Cobol::LiteralRange* value : name->getValues()) {
    Clip* one = valueTest(item, operand.subscripts, value);
    test = test == nullptr ? one : logicalOperator("||", test, one);
  }
  return test != nullptr ? test : unimplemented(name, expressionWhere);
}

Clip* compared(const Descriptor& left, const Descriptor& right, const char* cobolOp, bool editedAsText);

// An operand of the decimal comparison.
Clip* comparedValue(const Descriptor& operand) {
  if (!isDisplayNumber(operand)) return expression(operand);
  auto* call = new CFunctionCall("comparedValue");
  operand.dataPointer(call);
  return call;
}

Clip* signTest(Cobol::SignCondition* sign) {
  const char* word = sign->classId;
  const bool negate = sign->negate != 0;
  const char* op = "==";
  switch (word != nullptr ? word[0] : 'Z') {
    case 'P':
      op = negate ? "<=" : ">";
      break;
    case 'N':
      op = negate ? ">=" : "<";
      break;
    default:
      op = negate ? "!=" : "==";
      break;
  }
  Descriptor operand(sign->getOperand(), nullptr, nullptr, 0);
  Descriptor zero(new Cobol::FigurativeZero, nullptr, nullptr, 0);
  zero.owned = 1;
  return compared(operand, zero, op, false);
}

// The runtime constant of a class word; null for one it has none of.
Clip* classConstant(const char* word) {
  struct ClassWord {
    const char* word;
    const char* constant;
  };
  static const ClassWord classes[] = {{"NUMERIC", "cobolClassNumeric"},
                                      {"ALPHABETIC", "cobolClassAlphabetic"},
                                      {"ALPHABETIC-LOWER", "cobolClassAlphabeticLower"},
                                      {"ALPHABETIC-UPPER", "cobolClassAlphabeticUpper"},
                                      {"BOOLEAN", "cobolClassBoolean"}};
  for (const ClassWord& c : classes) {
    if (std::strcmp(word, c.word) == 0) return new CName(c.constant);
  }
  return nullptr;
}

Clip* classTest(Cobol::ClassCondition* test) {
  Descriptor operand(test->getOperand(), nullptr, nullptr, 0);
  auto* call = new CFunctionCall("testClass");
  if (test->getRef() != nullptr) {
    call->addArgument(new CCast("const char *", operand.address(false)));
    call->addArgument(operand.srcLength());
    Text table("cl_");
    table.add(test->getRef()->getName() != nullptr ? test->getRef()->getName() : "");
    // The classes of a containing program's SPECIAL-NAMES are its members.
    call->addArgument(memberName(test->getRef(), table.getData()));
  } else {
    if (operand.isGroup()) {
      // Tested as sent: a group of variable size at its current size.
      call->addArgument(operand.address(false));
      call->addArgument(operand.srcLength());
    } else if (operand.isEdited()) {
      // An edited item is tested by its characters, as text is.
      call->addArgument(new CCast("const char *", operand.address(false)));
      call->addArgument(operand.srcLength());
    } else {
      operand.dataPointer(call);
    }
    Clip* constant = classConstant(test->getClassId() != nullptr ? test->getClassId() : "");
    call->addArgument(constant != nullptr ? constant : unimplemented(test, expressionWhere));
  }
  if (test->getNegate()) return new CUnaryOperator("!", call);
  return call;
}

// editedAsText is false for a sign condition, which asks for the value
// of whatever it tests.
Clip* compareOperands(const Descriptor& left, const Descriptor& right, const char* cobolOp,
                      bool editedAsText) {
  const char* op = printedOperator(cobolOp);
  const bool leftText = left.isAlpha() || isReferenceModified(left) ||
                        (editedAsText && isNumericEdited(left) && meetsAsText(right));
  const bool rightText = right.isAlpha() || isReferenceModified(right) ||
                         (editedAsText && isNumericEdited(right) && meetsAsText(left));
  if (isNativeInteger(left) || isNativeInteger(right)) {
    // A DISPLAY item's integer would read a fill as zero.
    if (isDisplayNumber(left) || isDisplayNumber(right)) {
      return relation(comparedValue(left), op, comparedValue(right));
    }
    return relation(integerExpression(left), op, integerExpression(right));
  }
  if ((left.isGroup() || right.isGroup()) && left.getDataInfo() != nullptr &&
      right.getDataInfo() != nullptr) {
    auto* call = new CFunctionCall("compare");
    call->addArgument(left.address(false));
    call->addArgument(left.srcLength());
    call->addArgument(right.address(false));
    call->addArgument(right.srcLength());
    return comparedWithZero(call, op);
  }
  if ((isNumericFunction(left.node) && rightText) || (isNumericFunction(right.node) && leftText)) {
    return functionDigitsCompared(left, right, op);
  }
  if (leftText || rightText) return alphanumericCompare(left, right, op);
  if (left.refmod == nullptr && right.refmod == nullptr) {
    if (Clip* native = nativeCompare(left, right, op)) return native;
    // A constant on the left compares as it would on the right.
    if (left.getDataInfo() == nullptr && right.getDataInfo() != nullptr) {
      if (Clip* native = nativeCompare(right, left, mirroredOperator(op))) return native;
    }
    if (Clip* units = unitsCompare(left, right, op)) return units;
  }
  if (left.getClassNumber() == Cobol::ConditionCodeIdentifier::classNumber && isZero(right.node)) {
    return comparedWithZero(new CFunctionCall("CCODE"), op);
  }
  return relation(comparedValue(left), op, comparedValue(right));
}

Clip* compared(const Descriptor& left, const Descriptor& right, const char* cobolOp, bool editedAsText) {
  auto* selections = new CDummyBody;
  for (const Descriptor* operand : {&left, &right}) {
    if (Clip* made = remadeTextValues(operand->node)) selections->add(made);
  }
  Clip* comparison = compareOperands(left, right, cobolOp, editedAsText);
  if (selections->getChild() == nullptr) {
    TreeNode::deleteTree(selections);
    return comparison;
  }
  auto* block = new CBody;
  block->newlinesAfter = 0;
  block->add(selections);
  block->add(new CExpressionStatement(comparison));
  return statementExpression(block);
}

}  // namespace

Clip* genCompare(const Descriptor& left, const Descriptor& right, const char* cobolOp) {
  return compared(left, right, cobolOp, true);
}

Clip* conditionTest(const Descriptor& operand) {
  Cobol::CobolNode* node = operand.node;
  if (node->isKindOf(Cobol::SwitchStatusIdentifier::classNumber)) {
    Cobol::SwitchStatus* status = static_cast<Cobol::SwitchStatusIdentifier*>(node)->getRef();
    Clip* test = status != nullptr ? switchTest(status) : nullptr;
    return test != nullptr ? test : unimplemented(node, expressionWhere);
  }
  if (node->isKindOf(Cobol::ConditionNameIdentifier::classNumber)) {
    auto* reference = static_cast<Cobol::ConditionNameIdentifier*>(node);
    if (reference->getRef() == nullptr) return unimplemented(node, expressionWhere);
    return expression(Descriptor(reference->getRef(), reference->getSubscripts(), nullptr, 0));
  }
  if (node->isKindOf(Cobol::ConditionName::classNumber)) {
    return conditionNameTest(static_cast<Cobol::ConditionName*>(node), operand);
  }
  if (node->isKindOf(Cobol::SignCondition::classNumber)) {
    return signTest(static_cast<Cobol::SignCondition*>(node));
  }
  if (node->isKindOf(Cobol::ClassCondition::classNumber)) {
    return classTest(static_cast<Cobol::ClassCondition*>(node));
  }
  return nullptr;
}

bool isCondition(Cobol::CobolNode* node) {
  if (node == nullptr) return false;
  for (int kind : {Cobol::BinaryRelationalOperation::classNumber, Cobol::BinaryLogicalOperation::classNumber,
                   Cobol::UnaryLogicalOperation::classNumber, Cobol::ClassCondition::classNumber,
                   Cobol::SignCondition::classNumber, Cobol::ConditionNameIdentifier::classNumber,
                   Cobol::ConditionName::classNumber, Cobol::SwitchStatusIdentifier::classNumber}) {
    if (node->isKindOf(kind)) return true;
  }
  return false;
}

namespace {

// The subjects that abbreviated relations (A > B OR < C) share with the
// relation they abbreviate, which alone owns its subject.
void sharedSubjects(Cobol::CobolNode* node, std::vector<Cobol::CobolNode*>& subjects) {
  if (node->isKindOf(Cobol::BinaryRelationalOperation::classNumber)) {
    Cobol::CobolNode* subject = static_cast<Cobol::BinaryOperation*>(node)->getLeft();
    if (subject != nullptr && subject->getParent() != node &&
        std::find(subjects.begin(), subjects.end(), subject) == subjects.end()) {
      subjects.push_back(subject);
    }
  }
  for (TreeNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
    sharedSubjects(static_cast<Cobol::CobolNode*>(child), subjects);
  }
}

}  // namespace

Clip* condition(Cobol::CobolNode* node) {
  // A subject written once for several relations has its functions
  // evaluated once, before the condition is tested.
  HeldValues held;
  std::vector<Cobol::CobolNode*> subjects;
  sharedSubjects(node, subjects);
  for (Cobol::CobolNode* subject : subjects) held.holdAll(subject);
  Clip* test = expression(Descriptor(node, nullptr, nullptr, 0));
  Clip* evaluations = held.takeEvaluations();
  if (evaluations == nullptr) return test;
  auto* block = new CBody;
  block->newlinesAfter = 0;
  block->add(evaluations);
  block->add(new CExpressionStatement(test));
  return statementExpression(block);
}
