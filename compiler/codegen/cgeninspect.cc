// INSPECT and EXAMINE.
//
// Both work on a character view of the item: the item itself, or for a
// signed, decimal or non-display numeric item a copy of all its digits
// (_tmp_v_0), whose changes are moved back with the item's sign. One
// counter with one FOR clause is counted inline; more counters or
// clauses, and every REPLACING, go through the Inspecter engine.
#include "cgenarithmetic.h"
#include "cgenstring.h"
#include "descriptor.h"
#include "descriptorhelpers.h"

using namespace stringcode;

namespace {

const char inspectWhere[] = "Clip* c(Cobol::InspectStatement*)";
const char examineWhere[] = "Clip* c(Cobol::ExamineStatement*)";

// Items other than unsigned display integers go through a copy of their
// digits. A function's value (no item, no info) is inspected as it is.
bool takesCopy(Cobol::DataInfo* info) {
  return info != nullptr && info->category == 7 && !(info->flags == 0 && info->decimals == 0 && info->usage == 13);
}

// A floating-point item has no digits to copy: its text is empty, so
// nothing matches and nothing is changed.
bool hasDigitCopy(Cobol::DataInfo* info) { return takesCopy(info) && info->maxDigits > 0; }

// The copy is an unsigned display number of all the item's digits, with
// its decimals, so the fraction survives the way back.
unsigned int copyWord(Cobol::DataInfo* info) {
  return static_cast<unsigned int>(info->maxDigits) << 24 |
         (static_cast<unsigned int>(info->decimals) & 0xff) << 16;
}

// _src and _srcSize: the inspected characters; _src only when the
// statement reads them.
void appendInspectedArea(Clip* body, Cobol::CobolNode* item, Cobol::DataInfo* info,
                         bool readsText = true) {
  if (!hasDigitCopy(info)) {
    if (readsText) body->add(declare("char *", "_src", new CCast("char *", address(item, false))));
    body->add(declareInt("_srcSize", takesCopy(info) ? number(0) : srcLength(item)));
    return;
  }
  auto* copy = new CStatement;
  copy->add("CobZchar _tmp_v_0[");
  copy->add(static_cast<int>(info->maxDigits));
  copy->add("]");
  body->add(copy);
  CCallStatement* fill = callStatement("move0", {name("_tmp_v_0"), new CNumericLiteral(copyWord(info), 16)});
  dataPointer(fill, item);
  body->add(fill);
  if (readsText) body->add(declare("char *", "_src", new CCast("char *", name("_tmp_v_0"))));
  body->add(declareInt("_srcSize", number(info->maxDigits)));
}

// The changed copy back into the item, negative again when the item was.
void appendCopyBack(Clip* body, Cobol::CobolNode* item, Cobol::DataInfo* info) {
  if (!hasDigitCopy(info)) return;
  auto copyValue = [&] {
    return callOf("SIDI", {name("_tmp_v_0"), new CNumericLiteral(copyWord(info), 16)});
  };
  auto* itemSign = new Clip;
  itemSign->add(Descriptor(item, nullptr, nullptr, 0).sidi());
  itemSign->add(".getSign ()");
  Clip* value = new CTernaryOperator("?", binary("<", itemSign, number(0)),
                                     new CUnaryOperator("-", copyValue()), copyValue());
  body->add(storeInto(item, value));
}

// The arguments of an operand: its address and sending length.
void addOperand(CFunctionCall* call, Cobol::CobolNode* operand) { addressNSrcLength(call, operand); }

// afterFirst or beforeFirst of a delimiter within the inspected text.
Clip* boundary(const char* finder, Cobol::IdOrLiteral* delimiter) {
  CFunctionCall* call = callOf(finder, {name("_src"), name("_srcSize")});
  addOperand(call, delimiter);
  return call;
}

// The range of a phrase with both delimiters, searched in the order
// they were written.
Clip* boundsInOrder(Cobol::IdOrLiteral* after, Cobol::IdOrLiteral* before, bool beforeWrittenFirst) {
  CFunctionCall* call = callOf("inspectBounds", {name("_src"), name("_srcSize")});
  addOperand(call, after);
  addOperand(call, before);
  call->addArgument(number(beforeWrittenFirst ? 1 : 0));
  return call;
}

// The start and end of a clause's range for the engine.
void addRange(CFunctionCall* call, Cobol::IdOrLiteral* after, Cobol::IdOrLiteral* before,
              bool beforeWrittenFirst) {
  if (after != nullptr && before != nullptr) {
    call->addArgument(boundsInOrder(after, before, beforeWrittenFirst));
    return;
  }
  call->addArgument(after != nullptr ? boundary("afterFirst", after) : number(0));
  call->addArgument(before != nullptr ? boundary("beforeFirst", before) : number(-1));
}

// _after and _before of an inline range.
void declareRange(Clip* body, Cobol::IdOrLiteral* after, Cobol::IdOrLiteral* before,
                  bool beforeWrittenFirst) {
  if (after != nullptr && before != nullptr) {
    body->add(declare("InspectBounds ", "_bounds", boundsInOrder(after, before, beforeWrittenFirst)));
    body->add(declareInt("_after", name("_bounds.start")));
    body->add(declareInt("_before", name("_bounds.end")));
    return;
  }
  if (after != nullptr) body->add(declareInt("_after", boundary("afterFirst", after)));
  if (before != nullptr) body->add(declareInt("_before", boundary("beforeFirst", before)));
}

// The start and length of an inline range, after declareRange.
void addRangeText(CFunctionCall* call, Cobol::IdOrLiteral* after, Cobol::IdOrLiteral* before) {
  Clip* end = before != nullptr ? name("_before") : name("_srcSize");
  if (after == nullptr) {
    call->addArgument(name("_src"));
    call->addArgument(end);
    return;
  }
  call->addArgument(binary("+", name("_src"), name("_after")));
  call->addArgument(binary("-", end, name("_after")));
}

bool isRegister(Cobol::CobolNode* counter, int classNumber) { return counter->isKindOf(classNumber); }

// The count of one clause added to the counter's value, inline.
void appendInlineTally(Clip* body, Cobol::InspectTallying* tallying) {
  Cobol::DataReference* counter = tallying->getId();
  Cobol::InspectTallyingFor* part = tallying->getParts(0);
  Cobol::IdOrLiteral* after = part->getAfter();
  Cobol::IdOrLiteral* before = part->getBefore();
  Clip* counted = nullptr;
  if (part->getClassNumber() == Cobol::InspectTallyingForCharacters::classNumber) {
    if (after == nullptr && before == nullptr) {
      counted = binary("+", integerOf(counter), name("_srcSize"));
    } else if (after == nullptr) {
      counted = binary("+", integerOf(counter), boundary("beforeFirst", before));
    } else if (before == nullptr) {
      counted = binary("-", binary("+", integerOf(counter), name("_srcSize")), boundary("afterFirst", after));
    } else {
      declareRange(body, after, before, part->getBeforeWrittenFirst() != 0);
      counted = binary("+", integerOf(counter), binary("-", name("_before"), name("_after")));
    }
  } else if (part->getClassNumber() == Cobol::InspectTallyingForData::classNumber) {
    auto* data = static_cast<Cobol::InspectTallyingForData*>(part);
    declareRange(body, after, before, part->getBeforeWrittenFirst() != 0);
    const bool all = data->getKind() != nullptr && data->getKind()[0] == 'A';
    CFunctionCall* count = callOf(all ? "countAll" : "countLeading", {});
    addRangeText(count, after, before);
    addOperand(count, data->getWhat());
    counted = binary("+", integerOf(counter), count);
  } else {
    body->add(unimplemented(part, inspectWhere));
    return;
  }
  body->add(declareInt("_tally", counted));
  if (isRegister(counter, Cobol::TallyIdentifier::classNumber)) {
    body->add(assign("=", name("tally"), name("_tally")));
  } else if (isRegister(counter, Cobol::ReturnCodeIdentifier::classNumber)) {
    body->add(assign("=", name("returnCode"), name("_tally")));
  } else {
    body->add(storeInto(counter, name("_tally")));
  }
}

Clip* declareEngine() { return statementOf(Text("Inspecter _insp (_src, _srcSize)")); }

// Every counter and clause through the engine, each counter then moved
// to its item.
void appendEngineTally(Clip* body, Cobol::InspectStatement* statement) {
  body->add(declareEngine());
  for (int i = 0; i < statement->getTallyingCount(); ++i) {
    for (Cobol::InspectTallyingFor* part : statement->getTallying(i)->getParts()) {
      CCallStatement* clause = callStatement("_insp.addTally", {number(i)});
      if (part->getClassNumber() == Cobol::InspectTallyingForCharacters::classNumber) {
        for (int k = 0; k < 3; ++k) clause->addArgument(number(0));
      } else if (part->getClassNumber() == Cobol::InspectTallyingForData::classNumber) {
        auto* data = static_cast<Cobol::InspectTallyingForData*>(part);
        const bool all = data->getKind() != nullptr && data->getKind()[0] == 'A';
        clause->addArgument(number(all ? 1 : 2));
        addOperand(clause->call, data->getWhat());
      } else {
        clause->addArgument(unimplemented(part, inspectWhere));
      }
      addRange(clause->call, part->getAfter(), part->getBefore(), part->getBeforeWrittenFirst() != 0);
      body->add(clause);
    }
  }
  body->add(callStatement("_insp.doTally", {}));
  for (int i = 0; i < statement->getTallyingCount(); ++i) {
    Cobol::DataReference* counter = statement->getTallying(i)->getId();
    body->add(storeInto(counter, binary("+", integerOf(counter), callOf("_insp.getTally", {number(i)}))));
  }
}

int replacingMode(const char* kind) {
  if (kind == nullptr) return 3;
  switch (kind[0]) {
    case 'A':
      return 1;
    case 'L':
      return 2;
    default:
      return 3;
  }
}

// A replacement takes the place of what it replaces: as many characters
// as the operand before BY (one for a figurative constant there), one
// for CHARACTERS. A figurative constant after BY stands for as many as
// needed. Sizes known here that differ are refused at the operand after
// BY; an item's part of variable length has its size at run time only.
void checkReplacingSizes(Cobol::InspectReplacing* part) {
  Cobol::CobolNode* by = part->getReplacementItem();
  if (by == nullptr || by->isKindOf(Cobol::FigurativeConstant::classNumber)) return;
  const int bySize = srcLengthValue(by);
  if (bySize < 0) return;
  if (part->getClassNumber() == Cobol::InspectReplacingCharacters::classNumber) {
    if (bySize != 1) generatorError(by, "The operand of REPLACING CHARACTERS BY must be one character");
    return;
  }
  if (part->getClassNumber() != Cobol::InspectReplacingItem::classNumber) return;
  auto* item = static_cast<Cobol::InspectReplacingItem*>(part);
  const int replacedSize = item->getReplacedItem() != nullptr ? srcLengthValue(item->getReplacedItem()) : -1;
  if (replacedSize >= 0 && replacedSize != bySize) {
    const char* kind = item->getKind() != nullptr ? item->getKind() : "ALL";
    const std::string message = std::string("The operands of REPLACING ") + kind + " and BY differ in size";
    generatorError(by, message.c_str());
  }
}

void appendReplacing(Clip* body, Cobol::InspectStatement* statement, bool engineDeclared) {
  if (!engineDeclared) body->add(declareEngine());
  for (Cobol::InspectReplacing* part : statement->getReplacing()) {
    checkReplacingSizes(part);
    CCallStatement* clause = callStatement("_insp.addReplacing", {});
    if (part->getClassNumber() == Cobol::InspectReplacingCharacters::classNumber) {
      for (int k = 0; k < 3; ++k) clause->addArgument(number(0));
    } else if (part->getClassNumber() == Cobol::InspectReplacingItem::classNumber) {
      auto* item = static_cast<Cobol::InspectReplacingItem*>(part);
      clause->addArgument(number(replacingMode(item->getKind())));
      addOperand(clause->call, item->getReplacedItem());
    } else {
      clause->addArgument(unimplemented(statement, inspectWhere));
    }
    addOperand(clause->call, part->getReplacementItem());
    addRange(clause->call, part->getAfter(), part->getBefore(), part->getBeforeWrittenFirst() != 0);
    body->add(clause);
  }
  body->add(callStatement("_insp.doReplace", {}));
}

// Each character of the first operand has its replacement at the same
// place in the second; a figurative constant stands for as many. Sizes
// known here that differ leave characters without a replacement.
void checkConvertingSizes(Cobol::InspectConverting* converting) {
  Cobol::CobolNode* to = converting->getTo();
  if (converting->getFrom() == nullptr || to == nullptr ||
      to->isKindOf(Cobol::FigurativeConstant::classNumber)) {
    return;
  }
  const int fromSize = srcLengthValue(converting->getFrom());
  const int toSize = srcLengthValue(to);
  if (fromSize >= 0 && toSize >= 0 && fromSize != toSize) {
    generatorError(converting, "The operands of CONVERTING and TO differ in size");
  }
}

void appendConverting(Clip* body, Cobol::InspectConverting* converting) {
  checkConvertingSizes(converting);
  declareRange(body, converting->getAfter(), converting->getBefore(),
               converting->getBeforeWrittenFirst() != 0);
  CCallStatement* convert = callStatement("convertCharacters", {});
  addRangeText(convert->call, converting->getAfter(), converting->getBefore());
  addOperand(convert->call, converting->getFrom());
  addOperand(convert->call, converting->getTo());
  body->add(convert);
}

// The character an EXAMINE literal stands for: ZERO and numeric
// literals are digits here, not numbers.
Clip* examinedCharacter(Cobol::Literal* literal) {
  if (literal->getClassNumber() == Cobol::FigurativeZero::classNumber) return new CCharLiteral('0');
  if (literal->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    const char* text = literal->getName();
    return new CCharLiteral(text != nullptr && text[0] != '\0' ? text[0] : '0');
  }
  return content(literal);
}

const char* examineRoutine(Cobol::ExamineStatement* statement) {
  const bool replacing = statement->getLiteral2() != nullptr;
  switch (statement->getKind()) {
    case 3:
      return replacing ? "replaceAll" : "countAll";
    case 2:
      return replacing ? "replaceUntilFirst" : "countUntilFirst";
    case 1:
      return replacing ? "replaceFirst" : "countFirst";
    default:
      return replacing ? "replaceLeading" : "countLeading";
  }
}

// Only counting every character of the whole item needs no text.
bool readsText(Cobol::InspectStatement* statement) {
  if (statement->getTallyingCount() != 1 || statement->getReplacingCount() > 0 ||
      statement->getConverting() != nullptr || statement->getTallying(0)->getPartsCount() != 1) {
    return true;
  }
  Cobol::InspectTallyingFor* part = statement->getTallying(0)->getParts(0);
  return part->getClassNumber() != Cobol::InspectTallyingForCharacters::classNumber ||
         part->getAfter() != nullptr || part->getBefore() != nullptr;
}

}  // namespace

Clip* c(Cobol::InspectStatement* statement) {
  // A function is inspected only by TALLYING, which changes nothing.
  Cobol::IdOrLiteral* item = statement->getId();
  Cobol::DataInfo* info = item != nullptr ? getDataInfo(item) : nullptr;
  const bool function = item != nullptr && item->isKindOf(Cobol::FunctionCall::classNumber);
  if (info == nullptr && !function) return unimplemented(statement, inspectWhere);
  CBody* body = standaloneBlock({});
  appendInspectedArea(body, item, info, readsText(statement));
  bool engineDeclared = false;
  if (statement->getTallyingCount() > 0) {
    if (statement->getTallyingCount() == 1 && statement->getTallying(0)->getPartsCount() == 1) {
      appendInlineTally(body, statement->getTallying(0));
    } else {
      appendEngineTally(body, statement);
      engineDeclared = true;
    }
  }
  if (statement->getReplacingCount() > 0) appendReplacing(body, statement, engineDeclared);
  if (statement->getConverting() != nullptr) appendConverting(body, statement->getConverting());
  if (statement->getReplacingCount() > 0 || statement->getConverting() != nullptr) {
    appendCopyBack(body, item, info);
  }
  return body;
}

Clip* c(Cobol::ExamineStatement* statement) {
  Cobol::DataIdentifier* item = statement->getId();
  Cobol::DataInfo* info = item != nullptr ? getDataInfo(item) : nullptr;
  auto* result = new CDummyBody;
  if (info == nullptr || statement->getLiteral1() == nullptr) {
    result->add(unimplemented(statement, examineWhere));
    return result;
  }
  Clip* body = result;
  CFunctionCall* call = callOf(examineRoutine(statement), {});
  if (takesCopy(info)) {
    body = result->add(standaloneBlock({}));
    appendInspectedArea(body, item, info);
    call->addArgument(name("_src"));
    call->addArgument(name("_srcSize"));
  } else {
    addressNLength(call, item);
  }
  call->addArgument(examinedCharacter(statement->getLiteral1()));
  if (statement->getLiteral2() != nullptr) call->addArgument(examinedCharacter(statement->getLiteral2()));
  if (statement->getTallying()) {
    body->add(assign("=", name("tally"), call));
  } else {
    body->add(new CExpressionStatement(call));
  }
  if (statement->getLiteral2() != nullptr) appendCopyBack(body, item, info);
  return result;
}
