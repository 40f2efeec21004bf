// The screen code around ACCEPT and DISPLAY: data moved into and out of
// the screen's storage, attributes held in data items set before each
// use, the temporary screen objects of items and literals shown with
// attributes, the accept call and its exception phrases.

#include "cgenscreen.h"

#include "cgenmove.h"
#include "cgenstmnt.h"
#include "descriptorhelpers.h"
#include "screenparts.h"

// Generates the statements around a screen ACCEPT or DISPLAY and appends them to the block the
// caller passes. moveFrom fills the storage of screen entries from their sources and sets
// attributes held in data items, while moveTo carries the entered values back out. For plain items
// and literals, buildCrtScreen declares temporary objects, numbered by this counter, and returns
// the name of the outermost. callScreenAccept declares the variable _result, which
// handleScreenException reads, so the accept must come first and both must land in the same
// generated scope.
int screenSequence = 0;

namespace {

// MOVE source TO target, element by element when the screen entry lies
// in a table: the operands' missing subscripts take the loop counters.
void addMove(Cobol::ScreenDescription* entry, Cobol::CobolNode* target, Cobol::CobolNode* source,
             Clip* block) {
  // An entry without subscripts needs no loop, so its move goes straight into the block.
  Clip* where = setSubscriptCount(entry) > 0 ? nestedForLoops(block, entry) : block;
  where->add(screenMove(target, source));
}

// The screen clauses whose values are data items, set on the object
// before every use; the literal ones were set once at initialisation.
void setVariableAttributes(Cobol::ScreenDescription* entry, Clip* block) {
  const Text name = screenObjectName(entry);
  Cobol::ScreenAttributes* attributes = entry->getAttributes();
  const bool item = entry->getSubRecords().empty();
  if (attributes != nullptr) {
    if (isVariable(attributes->getForeground())) {
      block->add(memberCall(name, "setForegroundColor", integerOf(attributes->getForeground())));
    }
    if (isVariable(attributes->getBackground())) {
      block->add(memberCall(name, "setBackgroundColor", integerOf(attributes->getBackground())));
    }
    // A group has no prompt of its own and passes its size to nobody;
    // its fields inherit the PROMPT and carry their own SIZE.
    if (item && isVariable(attributes->getPrompt())) {
      block->add(memberCall(name, "setPrompt", content(attributes->getPrompt())));
    }
    if (item && isVariable(attributes->getSize())) {
      block->add(memberCall(name, "setAlteredSize", integerOf(attributes->getSize())));
    }
  }
  // Positions are set for groups as well as items. A literal position is passed over here, and so
  // is a clause without a value.
  Cobol::ScreenPosition* line = entry->getLine();
  if (line != nullptr && isVariable(line->getValue())) {
    block->add(positionCall(name, "setLinePosition", line));
  }
  Cobol::ScreenPosition* column = entry->getColumn();
  if (column != nullptr && isVariable(column->getValue())) {
    block->add(positionCall(name, "setColumnPosition", column));
  }
}

// The counter is stepped after its value is taken, so the first names are scr_0 and scr_1. A group
// takes its name before its children do: a group with two elementary items becomes scr_0, and the
// items scr_1 and scr_2.
Text temporaryName() {
  Text name("scr_");
  name.add(screenSequence++);
  return name;
}

Clip* declaration(const char* type, const Text& name) {
  Text text(type);
  text.add(' ');
  text.add(name);
  return statementOf(text);
}

// A literal has no picture and no occurrences, so its length and the attributes are the whole
// set-up.
Text buildCrtScreen(Cobol::Literal* literal, Cobol::ScreenAttributes* attributes, Clip* block) {
  const Text name = temporaryName();
  block->add(declaration("CobolScreenItem", name));
  setCrtAttributes(name, attributes, lengthValue(literal), true, block);
  return name;
}

// wholeTable: the reference names the table without subscripts, so every
// occurrence is shown; a subscripted reference shows one.
Text buildCrtScreen(Cobol::DataLevel* record, Cobol::ScreenAttributes* attributes, bool wholeTable,
                    Clip* block) {
  const Text name = temporaryName();
  Cobol::DataInfo* info = record->getDataInfo();
  // A record without layout information gets length 0, and below it also goes without picture and
  // occurrences.
  const int length = info != nullptr ? static_cast<int>(info->size) : 0;
  if (!record->getSubRecords().empty()) {
    block->add(declaration("CobolScreenGroup", name));
    setCrtAttributes(name, attributes, length, false, block);
    for (Cobol::DataLevel* sub : record->getSubRecords()) {
      // Children are built with wholeTable true: a subscript on the reference picks one occurrence
      // of the record itself, while tables inside it are shown whole. The recursive call has
      // already emitted the child's declaration when addSubScreen takes its address; the other
      // order would name an object not yet declared.
      const Text subName = buildCrtScreen(sub, attributes, true, block);
      Text address("&");
      address.add(subName);
      block->add(memberCall(name, "addSubScreen", new TextClip(address)));
    }
  } else {
    block->add(declaration("CobolScreenItem", name));
    setCrtAttributes(name, attributes, length, true, block);
    if (record->getPicture() != nullptr && info != nullptr) {
      block->add(picProgCall(name, "CobolScreen::ioInOut", info));
    }
  }
  // A count of 0 or 1 emits no setOccurs call.
  if (wholeTable && info != nullptr && info->occursCount > 1) {
    block->add(memberCall(name, "setOccurs", new CNumericLiteral(static_cast<long long>(info->occursCount))));
  }
  return name;
}

}  // namespace

// The first source found wins: FROM, then the VALUE literal, then an empty value for an entry that
// has just TO. An entry with none of them moves nothing but still gets its variable attributes. A
// group's attributes follow those of its children, because the recursion runs first.
void moveFrom(Cobol::ScreenDescription* entry, Clip* block) {
  if (!entry->getSubRecords().empty()) {
    for (Cobol::DataLevel* sub : entry->getSubRecords()) {
      // The list holds general data levels, so the class is tested before the cast.
      if (sub->isKindOf(Cobol::ScreenDescription::classNumber)) {
        moveFrom(static_cast<Cobol::ScreenDescription*>(sub), block);
      }
    }
  } else if (entry->getFrom() != nullptr) {
    addMove(entry, entry, entry->getFrom(), block);
  } else if (Cobol::Literal* value = valueLiteral(entry)) {
    addMove(entry, entry, value, block);
  } else if (entry->getTo() != nullptr) {
    // An input-only field starts empty.
    Cobol::FigurativeConstant* empty = Descriptor(entry, nullptr, nullptr, 0).isAlpha()
                                           ? static_cast<Cobol::FigurativeConstant*>(new Cobol::FigurativeSpace)
                                           : new Cobol::FigurativeZero;
    addMove(entry, entry, empty, block);
    // The constant was made for this move and belongs to no syntax tree, so it is freed here,
    // after the move has been generated.
    TreeNode::deleteTree(empty);
  }
  setVariableAttributes(entry, block);
}

// The counterpart of moveFrom, with the entry now as the source. A group just passes the call
// down, so a TO on the group itself produces no move; an elementary entry without TO produces none
// either.
void moveTo(Cobol::ScreenDescription* entry, Clip* block) {
  if (!entry->getSubRecords().empty()) {
    for (Cobol::DataLevel* sub : entry->getSubRecords()) {
      if (sub->isKindOf(Cobol::ScreenDescription::classNumber)) {
        moveTo(static_cast<Cobol::ScreenDescription*>(sub), block);
      }
    }
    return;
  }
  if (entry->getTo() != nullptr) addMove(entry, entry->getTo(), entry, block);
}

// Unlike setVariableAttributes, this emits literal and variable values alike, because a temporary
// object has no earlier initialisation that could have set the literal ones. The size is set even
// when there are no attributes.
void setCrtAttributes(const Text& name, Cobol::ScreenAttributes* attributes, int length, bool item,
                      Clip* block) {
  block->add(memberCall(name, "setSize", new CNumericLiteral(static_cast<long long>(length))));
  if (attributes == nullptr) return;
  if (attributes->getBlankScreen()) block->add(memberCall(name, "setBlankScreen"));
  if (attributes->getForeground() != nullptr) {
    block->add(memberCall(name, "setForegroundColor", integerOf(attributes->getForeground())));
  }
  if (attributes->getBackground() != nullptr) {
    block->add(memberCall(name, "setBackgroundColor", integerOf(attributes->getBackground())));
  }
  // A group stops here. Its children receive the same attributes through buildCrtScreen, and
  // prompt, altered size and flags are set on them.
  if (!item) return;
  if (attributes->getPrompt() != nullptr) {
    block->add(memberCall(name, "setPrompt", content(attributes->getPrompt())));
  }
  if (attributes->getSize() != nullptr) {
    block->add(memberCall(name, "setAlteredSize", integerOf(attributes->getSize())));
  }
  addFlagCalls(name, attributes, block);
}

// Picks the builder by the operand's class and returns the name of the object that the later calls
// must use. An identifier is followed to what it refers to; the absence of subscripts on it is
// what makes a table appear whole.
Text buildCrtScreen(Cobol::CobolNode* operand, Cobol::ScreenAttributes* attributes, Clip* block) {
  if (operand->isKindOf(Cobol::Literal::classNumber)) {
    return buildCrtScreen(static_cast<Cobol::Literal*>(operand), attributes, block);
  }
  if (operand->isKindOf(Cobol::DataRecord::classNumber)) {
    return buildCrtScreen(static_cast<Cobol::DataLevel*>(operand), attributes, true, block);
  }
  if (operand->isKindOf(Cobol::DataIdentifier::classNumber)) {
    auto* id = static_cast<Cobol::DataIdentifier*>(operand);
    auto* item = static_cast<Cobol::CobolNode*>(id->getRef());
    if (item != nullptr && item->isKindOf(Cobol::DataRecord::classNumber)) {
      return buildCrtScreen(static_cast<Cobol::DataLevel*>(item), attributes, id->getSubscripts() == nullptr,
                            block);
    }
    // A referent that is not a data record goes through the same choice again, without the
    // subscripts.
    if (item != nullptr) return buildCrtScreen(item, attributes, block);
  }
  // Reached by an operand of another class and by an identifier that refers to nothing; the
  // returned name is then empty.
  block->add(unimplemented(operand, "Text buildCrtScreen(Cobol::CobolNode*, Cobol::ScreenAttributes*, Clip*)"));
  return Text();
}

// The generated call has seven arguments: line, column, address of the data, then address and
// length of the cursor item and of the status item. Without AT, cursor and status the call for
// scr_0 reads accept (1, 1, address, 0, 0, 0, 0).
void callScreenAccept(const Text& name, Cobol::AtLineColumn* at, Cobol::CobolNode* data,
                      Cobol::DataReference* cursor, Cobol::DataReference* crtStatus, Clip* block) {
  Text function(name);
  function.add(".accept");
  auto* call = new CFunctionCall(function.getData());
  addPosition(call, at);
  call->addArgument(address(data, true));
  for (Cobol::DataReference* area : {cursor, crtStatus}) {
    if (area == nullptr) {
      // Two zeros stand in for a missing area, so that the arguments behind it keep their places.
      call->addArgument(new CNumericLiteral(0LL));
      call->addArgument(new CNumericLiteral(0LL));
    } else {
      call->addArgument(address(area, false));
      call->addArgument(length(area));
    }
  }
  auto* statement = new CStatement;
  statement->add("bool _result = ");
  statement->add(call);
  block->add(statement);
}

// A nonzero _result selects the ON phrase and zero the NOT ON phrase.
void handleScreenException(Cobol::ExceptionHandler* handler, Clip* block) {
  if (handler == nullptr || (handler->getOn() == nullptr && handler->getNotOn() == nullptr)) {
    // Without a test the result is not read; g++ would warn of it.
    block->add(statementOf(Text("(void) _result")));
    return;
  }
  auto* test = new CIf;
  auto* then = new CBody;
  if (handler->getOn() != nullptr) {
    test->setCondition(new TextClip("_result != 0"));
    then->add(c(handler->getOn()));
    test->setThenBranch(then);
    if (handler->getNotOn() != nullptr) {
      auto* otherwise = new CBody;
      otherwise->add(c(handler->getNotOn()));
      test->setElseBranch(otherwise);
    }
  } else {
    // With just the NOT phrase present the condition is turned round, which spares an empty then
    // branch.
    test->setCondition(new TextClip("_result == 0"));
    then->add(c(handler->getNotOn()));
    test->setThenBranch(then);
  }
  block->add(test);
}
