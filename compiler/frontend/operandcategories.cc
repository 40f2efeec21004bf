// The categories of the operands of arithmetic, of the items that count
// characters, of the count of PERFORM ... TIMES and of comparisons of
// numbers with characters: checked once the procedure division is read,
// each statement and condition whole, so that operands read ahead and
// read again are looked at once. What the arithmetic reads must be
// numeric; a numeric-edited item may only receive a result, after
// GIVING or before the "=" of COMPUTE.

#include <algorithm>
#include <cstring>
#include <string>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "datacategory.h"
#include "operands.h"
#include "picture.h"

namespace {

// The category of a whole item named by operand that arithmetic cannot
// read: "alphanumeric", "numeric-edited", "a group item" and so on.
// Null for a numeric item and for whatever is not judged here: literals,
// special registers, functions, reference modification, items of no
// category (INDEX, POINTER).
const char* unreadableCategory(const Cobol::CobolNode* operand) {
  if (operand == nullptr || !operand->isKindOf(Cobol::DataIdentifier::classNumber)) return nullptr;
  const auto* identifier = static_cast<const Cobol::DataIdentifier*>(operand);
  if (identifier->getSubstring() != nullptr || identifier->ref == nullptr ||
      !identifier->ref->isKindOf(Cobol::DataLevel::classNumber)) {
    return nullptr;
  }
  const auto* item = static_cast<const Cobol::DataLevel*>(identifier->ref);
  // Subscripts wrong in number were reported at the reference: one
  // message for the word.
  const Cobol::Subscripts* subscripts = identifier->getSubscripts();
  if ((subscripts != nullptr ? subscripts->getSubscriptsCount() : 0) != operands::occursLevels(item)) return nullptr;
  if (item->getSubRecordsCount() > 0) return "a group item";
  if (item->dataInfo == nullptr) return nullptr;
  switch (item->dataInfo->category) {
    case categoryAlphabetic:
      return "alphabetic";
    case categoryAlphanumeric:
      return "alphanumeric";
    case categoryAlphanumericEdited:
      return "alphanumeric-edited";
    case categoryBoolean:
      return "boolean";
    case categoryNational:
      return "national";
    case categoryNationalEdited:
      return "national-edited";
    case categoryNumericEdited:
      return "numeric-edited";
    default:
      return nullptr;
  }
}

bool isNumericEdited(const Cobol::CobolNode* operand) {
  const Cobol::DataInfo* info = operands::wholeItemInfo(operand);
  return info != nullptr && info->category == categoryNumericEdited;
}

class ArithmeticOperands {
 public:
  ArithmeticOperands(CobolParser& parser, const char* verb) : parser(parser), verb(verb) {}

  // An operand the statement reads.
  void read(const Cobol::CobolNode* operand) {
    if (const char* category = unreadableCategory(operand)) refuse(operand, category);
  }

  // A receiving item only: numeric or numeric-edited.
  void receive(const Cobol::CobolNode* item) {
    const char* category = unreadableCategory(item);
    if (category != nullptr && !isNumericEdited(item)) refuse(item, category);
  }

  // The data items of an arithmetic expression, outside subscripts,
  // reference modifications and function arguments.
  void readExpression(const SyntaxNode* node) {
    if (node == nullptr) return;
    const auto* cobol = static_cast<const Cobol::CobolNode*>(node);
    if (cobol->isKindOf(Cobol::DataIdentifier::classNumber)) {
      read(cobol);
      return;
    }
    if (cobol->isKindOf(Cobol::FunctionCall::classNumber)) return;
    for (const SyntaxNode* child = node->getChild(); child != nullptr; child = child->getNext()) {
      readExpression(child);
    }
  }

 private:
  void refuse(const Cobol::CobolNode* operand, const char* category) {
    const std::string message = std::string(verb) + " operands must be numeric: " +
                                static_cast<const Cobol::DataIdentifier*>(operand)->getName() + " is " + category;
    parser.printErrorAt(parser.stateAt(operand), "%s", message.c_str());
  }

  CobolParser& parser;
  const char* verb;
};

struct ArithmeticStatement {
  int classNumber;
  const char* verb;
  bool givesOnly;  // its Result items only receive
};

const ArithmeticStatement arithmeticStatements[] = {
    {Cobol::SimpleAdd::classNumber, "ADD", false},
    {Cobol::AddGiving::classNumber, "ADD", true},
    {Cobol::SimpleSubtract::classNumber, "SUBTRACT", false},
    {Cobol::SubtractGiving::classNumber, "SUBTRACT", true},
    {Cobol::SimpleMultiply::classNumber, "MULTIPLY", false},
    {Cobol::MultiplyGiving::classNumber, "MULTIPLY", true},
    {Cobol::SimpleDivide::classNumber, "DIVIDE", false},
    {Cobol::DivideGiving::classNumber, "DIVIDE", true},
    {Cobol::ComputeStatement::classNumber, "COMPUTE", true},
};

void checkArithmetic(CobolParser& parser, const Cobol::ProcedureStatement* statement,
                     const ArithmeticStatement& kind) {
  ArithmeticOperands operands(parser, kind.verb);
  const Cobol::CobolNode* remainder =
      kind.classNumber == Cobol::DivideGiving::classNumber
          ? static_cast<const Cobol::DivideGiving*>(statement)->getRemainder()
          : nullptr;
  for (const SyntaxNode* child = statement->getChild(); child != nullptr; child = child->getNext()) {
    const auto* part = static_cast<const Cobol::CobolNode*>(child);
    // The statements of ON SIZE ERROR are statements of their own.
    if (part->isKindOf(Cobol::OnSizeError::classNumber)) continue;
    if (part->isKindOf(Cobol::Result::classNumber)) {
      const Cobol::CobolNode* item = static_cast<const Cobol::Result*>(part)->getId();
      if (kind.givesOnly) {
        operands.receive(item);
      } else {
        operands.read(item);
      }
    } else if (part == remainder) {
      operands.receive(part);
    } else {
      operands.readExpression(part);
    }
  }
}

// ---------------------------------------------------------------------
// The items INSPECT, STRING and UNSTRING count characters in: the
// counter of INSPECT TALLYING is a numeric item; a POINTER, TALLYING IN
// or COUNT IN item holds a position or a count, a whole number, with
// neither decimal places nor scaling positions.

// What keeps an item from counting, or null.
const char* counterFault(const Cobol::CobolNode* operand, bool integer) {
  if (const char* category = unreadableCategory(operand)) return category;
  const Cobol::DataInfo* info = operands::wholeItemInfo(operand);
  if (!integer || info == nullptr || info->category != categoryNumeric) return nullptr;
  if ((info->pictureMask & picMaskP) != 0) return "scaled by P";
  if (info->decimals > 0) return "not an integer";
  return nullptr;
}

void checkCounter(CobolParser& parser, const Cobol::CobolNode* operand, const char* role, bool integer) {
  const char* fault = operand != nullptr ? counterFault(operand, integer) : nullptr;
  if (fault == nullptr) return;
  const std::string message = std::string(role) + " must be a numeric " + (integer ? "integer " : "") +
                              "item: " + static_cast<const Cobol::DataIdentifier*>(operand)->getName() + " is " + fault;
  parser.printErrorAt(parser.stateAt(operand), "%s", message.c_str());
}

// The counters of one node of the procedure division, when it has any.
void checkCounters(CobolParser& parser, const Cobol::CobolNode* node) {
  switch (node->getClassNumber()) {
    case Cobol::InspectTallying::classNumber:
      checkCounter(parser, static_cast<const Cobol::InspectTallying*>(node)->getId(), "The INSPECT TALLYING item",
                   false);
      break;
    case Cobol::StringStatement::classNumber:
      checkCounter(parser, static_cast<const Cobol::StringStatement*>(node)->getPointer(),
                   "The POINTER item of STRING", true);
      break;
    case Cobol::UnstringStatement::classNumber: {
      const auto* unstring = static_cast<const Cobol::UnstringStatement*>(node);
      for (const Cobol::UnstringStatementInto* into : unstring->getInto()) {
        checkCounter(parser, into->getCount(), "The COUNT item of UNSTRING", true);
      }
      checkCounter(parser, unstring->getPointer(), "The POINTER item of UNSTRING", true);
      checkCounter(parser, unstring->getTallying(), "The TALLYING item of UNSTRING", true);
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------------
// A number compared with characters: COBOL 85 compares its digits as if
// the number were moved to an alphanumeric item of its size, which only
// an integer can be. An operand with decimal places compared so is
// refused; ZERO compares with either kind.

// The storage facts of the whole item an operand names, a level-66
// entry's included; null for anything else.
const Cobol::DataInfo* namedItemInfo(const Cobol::CobolNode* operand) {
  if (operand == nullptr || !operand->isKindOf(Cobol::DataIdentifier::classNumber)) return nullptr;
  const auto* identifier = static_cast<const Cobol::DataIdentifier*>(operand);
  return identifier->getSubstring() == nullptr ? operands::declaredItemInfo(identifier) : nullptr;
}

// Whether an operand stands for characters: a nonnumeric literal, a
// figurative constant other than ZERO, an ALL literal, a group, a
// reference-modified item or an item of a category other than numeric.
bool comparedAsCharacters(const Cobol::CobolNode* operand) {
  if (operand == nullptr) return false;
  if (operand->isKindOf(Cobol::All::classNumber)) {
    const Cobol::Literal* literal = static_cast<const Cobol::All*>(operand)->getLiteral();
    return literal != nullptr && literal->getClassNumber() != Cobol::FigurativeZero::classNumber;
  }
  if (operand->isKindOf(Cobol::FigurativeConstant::classNumber)) {
    return operand->getClassNumber() == Cobol::FigurativeSpace::classNumber ||
           operand->getClassNumber() == Cobol::FigurativeHighValue::classNumber ||
           operand->getClassNumber() == Cobol::FigurativeLowValue::classNumber ||
           operand->getClassNumber() == Cobol::FigurativeQuote::classNumber ||
           operand->getClassNumber() == Cobol::SymbolicLiteral::classNumber;
  }
  if (operand->getClassNumber() == Cobol::AlphanumericLiteral::classNumber ||
      operand->getClassNumber() == Cobol::HexadecimalLiteral::classNumber ||
      operand->getClassNumber() == Cobol::NationalLiteral::classNumber) {
    return true;
  }
  if (!operand->isKindOf(Cobol::DataIdentifier::classNumber)) return false;
  const auto* identifier = static_cast<const Cobol::DataIdentifier*>(operand);
  if (identifier->getSubstring() != nullptr) return true;
  if (identifier->ref != nullptr && identifier->ref->isKindOf(Cobol::DataLevel::classNumber) &&
      static_cast<const Cobol::DataLevel*>(identifier->ref)->getSubRecordsCount() > 0) {
    return true;
  }
  const Cobol::DataInfo* info = namedItemInfo(operand);
  return info != nullptr && info->category != categoryNone && info->category != categoryNumeric &&
         info->category != categoryUnknown;
}

// The name or text of a numeric operand with decimal places: a numeric
// literal written with a decimal point, or a numeric item whose picture
// has digits after its assumed point. Null for anything else.
const char* fractionalNumber(const Cobol::CobolNode* operand) {
  if (operand == nullptr) return nullptr;
  if (operand->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    const char* text = static_cast<const Cobol::Literal*>(operand)->getName();
    return text != nullptr && std::strchr(text, '.') != nullptr ? text : nullptr;
  }
  const Cobol::DataInfo* info = namedItemInfo(operand);
  if (info == nullptr || info->category != categoryNumeric || info->decimals <= 0) return nullptr;
  return static_cast<const Cobol::DataIdentifier*>(operand)->getName();
}

// One comparison of two operands, refused at place when it sets a
// number with decimal places against characters.
void checkComparison(CobolParser& parser, const Cobol::CobolNode* one, const Cobol::CobolNode* other,
                     const Cobol::CobolNode* place) {
  const char* fractional = nullptr;
  if (comparedAsCharacters(other)) fractional = fractionalNumber(one);
  if (fractional == nullptr && comparedAsCharacters(one)) fractional = fractionalNumber(other);
  if (fractional == nullptr) return;
  parser.printErrorAt(parser.stateAt(place), "A number compared with a nonnumeric operand must be an integer: %s has decimal places",
                      fractional);
}

// The count of PERFORM ... TIMES is an integer: an item or a literal
// with decimal places is refused at the count.
void checkTimesCount(CobolParser& parser, const Cobol::PerformStatement* perform) {
  const Cobol::CobolNode* count = perform->getTimes();
  const char* fractional = fractionalNumber(count);
  if (fractional == nullptr) return;
  parser.printErrorAt(parser.stateAt(count), "The count of PERFORM ... TIMES must be an integer: %s has decimal places",
                      fractional);
}

// Reported at the number, unless it is the left operand that an
// abbreviated relation (A = B OR = C) shares with the one before: then at
// its own right operand.
void checkRelation(CobolParser& parser, const Cobol::BinaryRelationalOperation* relation) {
  const Cobol::CobolNode* left = relation->getLeft();
  const Cobol::CobolNode* right = relation->getRight();
  const bool ownLeft = left != nullptr && left->getParent() == relation;
  checkComparison(parser, left, right, ownLeft && fractionalNumber(left) != nullptr ? left : right);
}

// Each selection subject of EVALUATE is compared with the object at its
// place in every WHEN; a refused pair is reported at the object.
void checkSelections(CobolParser& parser, const Cobol::EvaluateStatement* evaluate) {
  for (const Cobol::EvaluateWhen* when : evaluate->getWhens()) {
    const int count = std::min(evaluate->getSubjectsCount(), when->getObjectsCount());
    for (int i = 0; i < count; ++i) {
      const Cobol::CobolNode* subject = evaluate->getSubjects(i);
      const Cobol::EvaluateObject* object = when->getObjects(i);
      if (object->isKindOf(Cobol::EvaluateObjectExpression::classNumber)) {
        const Cobol::CobolNode* value = static_cast<const Cobol::EvaluateObjectExpression*>(object)->getExpression();
        checkComparison(parser, subject, value, value);
      } else if (object->isKindOf(Cobol::EvaluateObjectRange::classNumber)) {
        const auto* range = static_cast<const Cobol::EvaluateObjectRange*>(object);
        checkComparison(parser, subject, range->getFrom(), range->getFrom());
        checkComparison(parser, subject, range->getTo(), range->getTo());
      } else if (object->isKindOf(Cobol::EvaluateObjectPartialExpression::classNumber)) {
        const Cobol::CobolNode* value = static_cast<const Cobol::EvaluateObjectPartialExpression*>(object)->getRight();
        checkComparison(parser, subject, value, value);
      }
    }
  }
}

}  // namespace

void CobolParser::checkOperandCategories(Cobol::ProcedureDivision* division) {
  for (SyntaxNode* node = division->getNextDeepLimited(division); node != nullptr;
       node = node->getNextDeepLimited(division)) {
    const auto* cobol = static_cast<const Cobol::CobolNode*>(node);
    checkCounters(*this, cobol);
    if (cobol->getClassNumber() == Cobol::PerformStatement::classNumber) {
      checkTimesCount(*this, static_cast<const Cobol::PerformStatement*>(cobol));
    }
    if (cobol->isKindOf(Cobol::BinaryRelationalOperation::classNumber)) {
      checkRelation(*this, static_cast<const Cobol::BinaryRelationalOperation*>(cobol));
    } else if (cobol->isKindOf(Cobol::EvaluateStatement::classNumber)) {
      checkSelections(*this, static_cast<const Cobol::EvaluateStatement*>(cobol));
    }
    if (cobol->isKindOf(Cobol::SignCondition::classNumber)) {
      // POSITIVE, NEGATIVE and ZERO are tested on a number.
      const Cobol::CobolNode* operand = static_cast<const Cobol::SignCondition*>(cobol)->getOperand();
      if (isNumericEdited(operand)) {
        printErrorAt(stateAt(operand), "The operand of a sign condition must be numeric: %s is numeric-edited",
                     static_cast<const Cobol::DataIdentifier*>(operand)->getName());
      }
      continue;
    }
    for (const ArithmeticStatement& kind : arithmeticStatements) {
      if (cobol->getClassNumber() == kind.classNumber) {
        checkArithmetic(*this, static_cast<const Cobol::ProcedureStatement*>(cobol), kind);
      }
    }
  }
}
