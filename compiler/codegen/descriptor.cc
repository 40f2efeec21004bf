// Operand descriptors: normalisation of the operand node and the kind
// tests that generators ask before choosing a form.

#include "descriptor.h"

#include "descriptorhelpers.h"
#include "fieldtypes.h"

namespace {

bool hasSubRecords(Cobol::CobolNode* node) {
  return node->isKindOf(Cobol::DataLevel::classNumber) &&
         static_cast<Cobol::DataLevel*>(node)->getSubRecordsCount() > 0;
}

bool isPlainCategory(unsigned category) {
  return category == 0 || category == 1 || category == 2 || category == 9;
}

}  // namespace

Descriptor::Descriptor(Cobol::CobolNode* node, Cobol::Subscripts* subscripts,
                       Cobol::SubString* refmod, int rounded)
    : node(node), subscripts(subscripts), refmod(refmod), rounded(rounded), owned(0) {
  // Each step runs once, on what the steps before it left. A reference
  // the front end left unbound stays as it is, and is reported as not
  // implemented by whatever is asked of it.
  auto step = [this](Cobol::CobolNode* next) {
    if (next != nullptr) this->node = next;
  };
  if (this->node->isKindOf(Cobol::IndexIdentifier::classNumber)) {
    step(static_cast<Cobol::IndexIdentifier*>(this->node)->getRef());
  }
  if (this->node->isKindOf(Cobol::SimpleValue::classNumber)) {
    step(static_cast<Cobol::SimpleValue*>(this->node)->getValue());
  }
  if (this->node->isKindOf(Cobol::Result::classNumber)) {
    auto* result = static_cast<Cobol::Result*>(this->node);
    this->rounded = result->getRounded();
    step(result->getId());
  }
  if (this->node->isKindOf(Cobol::SqlHostVariable::classNumber)) {
    step(static_cast<Cobol::SqlHostVariable*>(this->node)->getVariable());
  }
  if (this->node->isKindOf(Cobol::DataIdentifier::classNumber)) {
    auto* identifier = static_cast<Cobol::DataIdentifier*>(this->node);
    this->subscripts = identifier->getSubscripts();
    this->refmod = identifier->getSubstring();
    step(identifier->getRef());
  }
  if (this->node->isKindOf(Cobol::FunctionCall::classNumber) && this->refmod == nullptr) {
    this->refmod = static_cast<Cobol::FunctionCall*>(this->node)->getSubstring();
  }
  if (this->node->isKindOf(Cobol::FileIdentifier::classNumber)) {
    step(static_cast<Cobol::FileIdentifier*>(this->node)->getRef());
  }
  if (this->node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(this->node)->getLiteral();
    if (literal != nullptr && literal->isKindOf(Cobol::FigurativeConstant::classNumber)) {
      step(literal);
    }
  }
}

Descriptor::Descriptor(const char* name, int size)
    : node(nullptr), subscripts(nullptr), refmod(nullptr), rounded(0), owned(1) {
  auto* item = new Cobol::DataLevel;
  item->setName(name);
  item->setCName(name);
  auto* info = new Cobol::DataInfo;
  info->isPointer = 1;
  info->size = static_cast<unsigned>(size);
  item->setDataInfo(info);
  node = item;
}

Descriptor::~Descriptor() {
  if (owned) TreeNode::deleteTree(node);
}

Cobol::DataInfo* Descriptor::getDataInfo() const {
  if (node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return static_cast<Cobol::RenamesRecord*>(node)->getDataInfo();
  }
  if (node->isKindOf(Cobol::DataLevel::classNumber)) {
    return static_cast<Cobol::DataLevel*>(node)->getDataInfo();
  }
  return nullptr;
}

bool Descriptor::isGroup() const { return hasSubRecords(node); }

bool Descriptor::isJustified() const {
  Cobol::DataInfo* info = getDataInfo();
  return refmod == nullptr && info != nullptr && (info->flags & cobJustified) != 0;
}

bool Descriptor::isEdited() const {
  const bool item = node->isKindOf(Cobol::RenamesRecord::classNumber) ||
                    (node->isKindOf(Cobol::DataLevel::classNumber) && !hasSubRecords(node));
  Cobol::DataInfo* info = getDataInfo();
  return item && info != nullptr && (info->category == 3 || info->category == 8);
}

bool Descriptor::isAlphaNumeric() const {
  Cobol::DataInfo* info = getDataInfo();
  if (node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return info != nullptr && isPlainCategory(info->category);
  }
  if (node->isKindOf(Cobol::DataLevel::classNumber)) {
    if (hasSubRecords(node)) return true;
    return info != nullptr && (info->pictureMask == 0x4000 || isPlainCategory(info->category));
  }
  switch (node->getClassNumber()) {
    case Cobol::FigurativeSpace::classNumber:
    case Cobol::FigurativeLowValue::classNumber:
    case Cobol::FigurativeHighValue::classNumber:
    case Cobol::FigurativeQuote::classNumber:
    case Cobol::SymbolicLiteral::classNumber:
      return true;
    default:
      break;
  }
  if (node->isKindOf(Cobol::AlphanumericLiteral::classNumber)) return true;
  if (node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(node)->getLiteral();
    return literal != nullptr && literal->isKindOf(Cobol::AlphanumericLiteral::classNumber);
  }
  if (node->isKindOf(Cobol::FunctionCall::classNumber)) {
    auto* call = static_cast<Cobol::FunctionCall*>(node);
    if (isNamed(call, {"CHAR", "CURRENT-DATE", "WHEN-COMPILED", "UPPER-CASE", "LOWER-CASE",
                       "REVERSE", "TRIM"})) {
      return true;
    }
    if (isNamed(call, {"MAX", "MIN"}) && call->getParametersCount() > 0) {
      return Descriptor(call->getParameters(0), nullptr, nullptr, 0).isAlphaNumeric();
    }
    return false;
  }
  if (node->isKindOf(Cobol::SpecialRegister::classNumber)) {
    return isNamed(static_cast<Cobol::SpecialRegister*>(node),
                   {"CURRENT-DATE", "WHEN-COMPILED", "TIME-OF-DAY"});
  }
  return false;
}

bool Descriptor::isAlpha() const {
  if (isAlphaNumeric()) return true;
  if (!node->isKindOf(Cobol::DataLevel::classNumber)) return false;
  if (hasSubRecords(node)) return true;
  Cobol::DataInfo* info = getDataInfo();
  return info != nullptr && (isPlainCategory(info->category) || info->category == 3);
}

bool Descriptor::isBinary() const {
  if (Cobol::DataInfo* info = getDataInfo()) return info->isBinary != 0;
  if (node->getClassNumber() == Cobol::FigurativeZero::classNumber) return true;
  return node->isKindOf(Cobol::FunctionCall::classNumber) &&
         isNamed(static_cast<Cobol::FunctionCall*>(node), {"LENGTH"});
}
