// The code of MOVE, MOVE CORRESPONDING, SET and INITIALIZE: each reduces
// to moves of one operand into one item, to the CORRESPONDING pairs, or
// to switch assignments.
#include <cstring>
#include <string>
#include <vector>

#include "cgenarithmetic.h"
#include "cgenmove.h"
#include "cgenstmnt.h"
#include "corresponding.h"
#include "datacategory.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "movecode.h"
#include "statementfamilies.h"

using namespace moveCode;

namespace {

// ---------------------------------------------------------------------
// The moves COBOL 85 forbids by the categories of their operands: a
// number (an item, a numeric literal, ZERO) or numeric-edited text into
// an alphabetic item; letters, alphanumeric-edited text or a figurative
// constant that stands for characters (SPACE and the like) into a
// numeric or numeric-edited item. Numeric-edited into numeric is
// allowed: it is de-edited.

// The category of an operand that is a whole elementary item; none for
// literals, groups, reference-modified items and the like.
unsigned elementaryCategory(const Descriptor& operand) {
  Cobol::DataInfo* info = operand.getDataInfo();
  if (info == nullptr || operand.refmod != nullptr || operand.isGroup()) return categoryNone;
  return info->category;
}

std::string itemName(const Descriptor& item) {
  const char* name = static_cast<Cobol::DataLevel*>(item.node)->getName();
  return std::string("'") + (name != nullptr ? name : "FILLER") + "'";
}

// The sending operand as the error names it, when COBOL 85 forbids it
// to move into an item of that category; empty when it may.
std::string forbiddenSending(const Descriptor& source, unsigned receiving) {
  const unsigned sending = elementaryCategory(source);
  if (receiving == categoryAlphabetic) {
    Cobol::CobolNode* node = source.node;
    if (node->isKindOf(Cobol::All::classNumber) && static_cast<Cobol::All*>(node)->getLiteral() != nullptr) {
      node = static_cast<Cobol::All*>(node)->getLiteral();
    }
    if (node->getClassNumber() == Cobol::NumericLiteral::classNumber) {
      const char* text = static_cast<Cobol::Literal*>(node)->getName();
      return std::string("Numeric literal ") + (text != nullptr ? text : "");
    }
    if (node->getClassNumber() == Cobol::FigurativeZero::classNumber) return "Figurative constant ZERO";
    if (sending == categoryNumeric) return "Numeric item " + itemName(source);
    if (sending == categoryNumericEdited) return "Numeric-edited item " + itemName(source);
  } else if (receiving == categoryNumeric || receiving == categoryNumericEdited) {
    if (sending == categoryAlphabetic) return "Alphabetic item " + itemName(source);
    if (sending == categoryAlphanumericEdited) return "Alphanumeric-edited item " + itemName(source);
    if (const char* figurative = nonNumericFigurative(source.node)) {
      return std::string("Figurative constant ") + figurative;
    }
  }
  return std::string();
}

// A receiving category as the errors name it: one of those above.
const char* categoryName(unsigned category) {
  return category == categoryAlphabetic ? "alphabetic" : category == categoryNumeric ? "numeric" : "numeric-edited";
}

// Reports a forbidden pair at place, the sending operand as written in
// the statement; true when it does.
bool refusedMove(const Descriptor& target, const Descriptor& source, Cobol::CobolNode* place) {
  const unsigned receiving = elementaryCategory(target);
  const std::string sending = forbiddenSending(source, receiving);
  if (sending.empty()) return false;
  const std::string message = sending + " moved to " + categoryName(receiving) + " item " + itemName(target);
  generatorError(place, message.c_str());
  return true;
}

// MOVE: each receiving item in order, a forbidden one refused.
Clip* simpleMove(Cobol::SimpleMove* statement) {
  auto* body = new CDummyBody;
  for (Cobol::DataReference* receiving : statement->getDst()) {
    Descriptor target(receiving, nullptr, nullptr, 0);
    Descriptor source(statement->getSrc(), nullptr, nullptr, 0);
    if (!refusedMove(target, source, statement->getSrc())) body->add(genMove(target, source));
  }
  return body;
}

// One move of the sending operand into each receiving item in order.
Clip* movesInto(const std::vector<Cobol::DataReference*>& receivingItems, Cobol::CobolNode* sending) {
  auto* body = new CDummyBody;
  for (Cobol::DataReference* receiving : receivingItems) {
    Descriptor source(sending, nullptr, nullptr, 0);
    body->add(genMove(Descriptor(receiving, nullptr, nullptr, 0), source));
  }
  return body;
}

Clip* moveCorresponding(Cobol::MoveCorresponding* statement) {
  Cobol::DataIdentifier* sending = statement->getSrc();
  Cobol::DataIdentifier* receiving = statement->getDst();
  auto* body = new CDummyBody;
  if (sending == nullptr || receiving == nullptr || sending->getRef() == nullptr || receiving->getRef() == nullptr ||
      !sending->getRef()->isKindOf(Cobol::DataLevel::classNumber) ||
      !receiving->getRef()->isKindOf(Cobol::DataLevel::classNumber)) {
    return body;
  }
  auto* receivingGroup = static_cast<Cobol::DataLevel*>(receiving->getRef());
  auto* sendingGroup = static_cast<Cobol::DataLevel*>(sending->getRef());
  bool refused = false;
  for (const CorrespondingPair& pair : correspondingPairs(receivingGroup, sendingGroup)) {
    const Descriptor target(pair.receiving, nullptr, nullptr, 0);
    refused |= refusedMove(target, Descriptor(pair.sending, nullptr, nullptr, 0), sending);
  }
  if (refused) return body;
  body->add(corr(receivingGroup, receiving->getSubscripts(), sendingGroup, sending->getSubscripts(), '=', nullptr, 0));
  return body;
}

// SET UP BY and DOWN BY add to and subtract from each item, with no
// size-error test; SET TO moves.
Clip* setAssign(Cobol::SetAssign* statement) {
  if (!statement->getUpBy() && !statement->getDownBy()) return movesInto(statement->getDsts(), statement->getSrc());
  auto* body = new CDummyBody;
  for (Cobol::DataReference* receiving : statement->getDsts()) {
    Descriptor target(receiving, nullptr, nullptr, 0);
    Descriptor step(statement->getSrc(), nullptr, nullptr, 0);
    body->add(statement->getUpBy() ? genAdd(target, step, 0) : genSubtract(target, step, 0));
  }
  return body;
}

Clip* setMnemonic(Cobol::SetMnemonic* statement) {
  auto* body = new CDummyBody;
  for (Cobol::SetMnemonicPart* part : statement->getParts()) {
    for (Cobol::SwitchIdentifier* name : part->getMnemonics()) {
      body->add(assign(dataName(name->getRef()), number(part->getOn() ? 1 : 0)));
    }
  }
  return body;
}

// SET condition TO TRUE moves the condition's first value (the lower end
// of a range) into its conditional variable; TO FALSE moves its FALSE
// value, which the front end has made sure of.
Clip* setCondition(Cobol::SetCondition* statement) {
  auto* body = new CDummyBody;
  for (Cobol::ConditionNameIdentifier* identifier : statement->getCondition()) {
    Cobol::ConditionName* condition = identifier->getRef();
    if (condition == nullptr || condition->getValuesCount() == 0) continue;
    auto* variable = static_cast<Cobol::CobolNode*>(condition->getParent());
    if (variable == nullptr || !variable->isKindOf(Cobol::DataRecord::classNumber)) continue;
    Cobol::Literal* first =
        statement->getToTrue() ? condition->getValues(0)->getFrom() : condition->getFalseValue();
    if (first == nullptr) continue;
    Descriptor target(variable, identifier->getSubscripts(), nullptr, 0);
    // The value goes in as a VALUE clause puts it: into an edited item as
    // its characters, into a JUSTIFIED item from the left, so that the
    // condition holds afterwards.
    const bool asValue = target.isEdited() || target.isJustified();
    body->add(asValue ? genMoveValue(target, first) : genMove(target, Descriptor(first, nullptr, nullptr, 0)));
  }
  return body;
}

// ---------------------------------------------------------------------
// INITIALIZE

bool isFiller(Cobol::DataLevel* item) {
  const char* name = item->getName();
  return name == nullptr || std::strcmp(name, "FILLER") == 0;
}

Cobol::Literal* valueOf(Cobol::DataLevel* item) {
  Cobol::Value* value = item->getValue();
  if (value == nullptr || !value->isKindOf(Cobol::SimpleValue::classNumber)) return nullptr;
  return static_cast<Cobol::SimpleValue*>(value)->getValue();
}

// The value INITIALIZE gives an elementary item, or null for none; a
// figurative constant made here is set in made, for the caller to free.
// A reference-modified item is an alphanumeric item of its own, without
// the VALUE of the item it is part of.
Cobol::CobolNode* initialValue(Cobol::InitializeStatement* statement, Cobol::DataLevel* item,
                               const Descriptor& operand, Cobol::CobolNode*& made) {
  Cobol::DataInfo* info = item->getDataInfo();
  const bool partOfItem = operand.refmod != nullptr;
  const unsigned category = partOfItem ? categoryAlphanumeric : info != nullptr ? info->category : 0;
  Cobol::Literal* value = partOfItem ? nullptr : valueOf(item);
  auto standardValue = [&]() -> Cobol::CobolNode* {
    if (partOfItem || operand.isAlpha()) {
      made = new Cobol::FigurativeSpace;
    } else {
      made = new Cobol::FigurativeZero;
    }
    return made;
  };
  if (statement->getAllToValue()) return value;
  if (statement->getToValueCount() > 0) {
    for (Cobol::InitializeToValue* phrase : statement->getToValue()) {
      if (phrase->getCategory() == category) return value;
    }
  }
  for (Cobol::InitializeReplacing* phrase : statement->getReplacings()) {
    if (phrase->getCategory() == category) return phrase->getBy();
  }
  if (statement->getToDefault()) return standardValue();
  if (statement->getAllToValue() || statement->getToValueCount() > 0 || statement->getReplacingsCount() > 0) {
    return nullptr;
  }
  if (value != nullptr) return value;
  return standardValue();
}

// Loops over the subscripts the reference leaves out: the innermost
// table's loop is the outermost one. A table with OCCURS DEPENDING ON
// has the entries its count gives now, unless the count lies within the
// item INITIALIZE names, which then receives at its maximum size.
Clip* missingSubscriptLoops(Clip* into, Cobol::DataLevel* item, Cobol::Subscripts* subscripts,
                            Cobol::CobolNode* named) {
  const int given = subscripts != nullptr ? static_cast<int>(subscripts->getSubscriptsCount()) : 0;
  int position = static_cast<int>(occursCounts(item).size()) - 1;
  Clip* place = into;
  for (Cobol::CobolNode* level = item; position >= given && level != nullptr &&
                                       level->isKindOf(Cobol::DataLevel::classNumber);
       level = static_cast<Cobol::CobolNode*>(level->getParent())) {
    auto* entry = static_cast<Cobol::DataLevel*>(level);
    Cobol::Occurs* occurs = entry->getOccurs();
    if (occurs == nullptr) continue;
    const unsigned most = entry->getDataInfo() != nullptr ? entry->getDataInfo()->occursCount : 1;
    if (occurs->getDepending() != nullptr && occurs->getToCount() != 0 && !countWithin(named, occurs)) {
      place = countingLoop(place, position, currentOccurs(occurs));
    } else {
      place = countingLoop(place, position, most);
    }
    --position;
  }
  return place;
}

void initialize(Clip* into, Cobol::InitializeStatement* statement, const Descriptor& item,
                Cobol::CobolNode* named) {
  // A level-66 item cannot be named (the front end refuses it) and is
  // never subordinate to one.
  if (!item.isKindOf(Cobol::DataLevel::classNumber)) return;
  auto* entry = static_cast<Cobol::DataLevel*>(item.node);
  if (entry->getSubRecordsCount() > 0 && item.refmod == nullptr) {
    for (Cobol::DataLevel* sub : entry->getSubRecords()) {
      if (sub->isKindOf(Cobol::DataRecord::classNumber) &&
          static_cast<Cobol::DataRecord*>(sub)->getRedefines() != nullptr) {
        continue;
      }
      initialize(into, statement, Descriptor(sub, item.subscripts, nullptr, 0), named);
    }
    return;
  }
  // Index data items, like FILLER, are left alone: they hold no value
  // of a category.
  if (isFiller(entry) && !statement->getWithFiller()) return;
  if (entry->getDataInfo() != nullptr && entry->getDataInfo()->usage == 17) return;
  Cobol::CobolNode* made = nullptr;
  Cobol::CobolNode* value = initialValue(statement, entry, item, made);
  if (value == nullptr) return;
  Clip* place = missingSubscriptLoops(into, entry, item.subscripts, named);
  if ((item.isEdited() || item.isJustified()) && value == valueOf(entry)) {
    // An edited or justified item's VALUE is its characters, stored as
    // at the start of the run, never edited or justified as a MOVE
    // would.
    place->add(genMoveValue(item, static_cast<Cobol::Literal*>(value)));
  } else {
    place->add(genMove(item, Descriptor(value, nullptr, nullptr, 0)));
  }
  if (made != nullptr) TreeNode::deleteTree(made);
}

// A REPLACING phrase stands for a MOVE of its operand into an item of
// its category: one that COBOL 85 forbids is refused at the operand,
// whether or not the statement reaches an item of that category.
bool refusedReplacing(Cobol::InitializeReplacing* phrase) {
  if (phrase->getBy() == nullptr) return false;
  const std::string sending = forbiddenSending(Descriptor(phrase->getBy(), nullptr, nullptr, 0), phrase->getCategory());
  if (sending.empty()) return false;
  const std::string message =
      sending + " cannot replace " + categoryName(phrase->getCategory()) + " data: COBOL 85 forbids that move";
  generatorError(phrase->getBy(), message.c_str());
  return true;
}

Clip* initializeStatement(Cobol::InitializeStatement* statement) {
  auto* body = new CDummyBody;
  bool refused = false;
  for (Cobol::InitializeReplacing* phrase : statement->getReplacings()) refused |= refusedReplacing(phrase);
  if (refused) return body;
  for (Cobol::DataIdentifier* receiving : statement->getDst()) {
    Descriptor item(receiving, nullptr, nullptr, 0);
    initialize(body, statement, item, item.node);
  }
  return body;
}

}  // namespace

Clip* moveStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::SimpleMove::classNumber:
      return simpleMove(static_cast<Cobol::SimpleMove*>(statement));
    case Cobol::MoveCorresponding::classNumber:
      return moveCorresponding(static_cast<Cobol::MoveCorresponding*>(statement));
    case Cobol::SetAssign::classNumber:
      return setAssign(static_cast<Cobol::SetAssign*>(statement));
    case Cobol::SetMnemonic::classNumber:
      return setMnemonic(static_cast<Cobol::SetMnemonic*>(statement));
    case Cobol::SetCondition::classNumber:
      return setCondition(static_cast<Cobol::SetCondition*>(statement));
    case Cobol::InitializeStatement::classNumber:
      return initializeStatement(static_cast<Cobol::InitializeStatement*>(statement));
    default:
      return nullptr;
  }
}
