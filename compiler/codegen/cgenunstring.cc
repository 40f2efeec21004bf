// UNSTRING.
//
// The sending item is scanned with a 0-based offset, _pointer. With
// DELIMITED BY the UnStringer _u finds each field; without, each
// receiver takes as many characters as it holds. Every field is cut to
// what is left of the sending item and stored with the runtime's moves,
// which never write past the receiver.
#include "cgenarithmetic.h"
#include "cgenstmnt.h"
#include "cgenstring.h"
#include "descriptor.h"
#include "descriptorhelpers.h"

using namespace stringcode;

namespace {

const char unstringWhere[] = "Clip* c(Cobol::UnstringStatement*)";

// The field at _pointer, _mvSize long, into the receiver.
Clip* storeField(Cobol::DataIdentifier* receiver, Cobol::DataInfo* info) {
  if (info->category == 7) {
    CCallStatement* store =
        storeInto(receiver, binary("+", new CCast("const CobXchar *", name("_src")), name("_pointer")));
    store->addArgument(name("_mvSize"));
    return store;
  }
  return callStatement(Descriptor(receiver, nullptr, nullptr, 0).isJustified() ? "moveJustified" : "move",
                       {new CCast("char *", address(receiver, false)), length(receiver),
                        binary("+", new CCast("const char *", name("_src")), name("_pointer")),
                        name("_mvSize")});
}

// How many characters a receiver takes when no delimiter ends its field.
Clip* fixedWidth(Cobol::DataIdentifier* receiver, Cobol::DataInfo* info) {
  if (info->category == 7 && (info->flags & 0x10) != 0) return number(static_cast<long long>(info->size) - 1);
  return length(receiver);
}

// The code of one receiver, run when it gets a field.
CBody* receiverCode(Cobol::UnstringStatement* statement, Cobol::UnstringStatementInto* into,
                    Cobol::DataInfo* info, bool delimited) {
  Cobol::DataIdentifier* receiver = into->getId();
  CBody* field = block({});
  if (!delimited) field->add(assign("=", name("_mvSize"), fixedWidth(receiver, info)));
  auto left = [] { return binary("-", name("_srcSize"), name("_pointer")); };
  field->add(ifThen(binary(">", name("_mvSize"), left()), assign("=", name("_mvSize"), left())));
  field->add(storeField(receiver, info));
  if (delimited) {
    field->add(assign("=", name("_pointer"), callOf("_u.getOffset", {})));
  } else {
    field->add(assign("+=", name("_pointer"), name("_mvSize")));
  }
  if (statement->getTallying() != nullptr) {
    field->add(new CExpressionStatement(new CPostfixOperator("++", name("_tally"))));
  }
  if (into->getDelimiter() != nullptr) {
    CCallStatement* delimiter = nullptr;
    if (delimited) {
      delimiter = callStatement("_u.getDelimiter", {});
      addressNLength(delimiter, into->getDelimiter());
      if (Descriptor(into->getDelimiter(), nullptr, nullptr, 0).isJustified()) delimiter->addArgument(name("true"));
    } else {
      // No delimiter ended the field.
      delimiter = storeInto(into->getDelimiter(), new CStringLiteral(" "));
      delimiter->addArgument(number(1));
      delimiter->addArgument(number(1));
    }
    field->add(delimiter);
  }
  if (into->getCount() != nullptr) {
    // Without delimiters the count is what the receiver took.
    field->add(storeInto(into->getCount(),
                         delimited ? static_cast<Clip*>(callOf("_u.getCount", {})) : name("_mvSize")));
  }
  return field;
}

Clip* fieldTest(Cobol::UnstringStatement* statement, bool delimited) {
  if (delimited) return callOf("_u.next", {});
  Clip* before = binary("<", name("_pointer"), name("_srcSize"));
  if (statement->getPointer() == nullptr) return before;
  return binary("&&", binary(">=", name("_pointer"), number(0)), before);
}

}  // namespace

Clip* c(Cobol::UnstringStatement* statement) {
  // The sending item may be a function: its value is at hand for the
  // whole statement.
  Cobol::IdOrLiteral* source = statement->getSrc();
  if (source == nullptr ||
      (getDataInfo(source) == nullptr && !source->isKindOf(Cobol::FunctionCall::classNumber))) {
    return unimplemented(statement, unstringWhere);
  }
  Cobol::DataIdentifier* pointer = statement->getPointer();
  Cobol::DataIdentifier* tallying = statement->getTallying();
  CBody* body = standaloneBlock({declare("char *", "_src", new CCast("char *", address(source, false))),
                       declareInt("_srcSize", srcLength(source)), declareInt("_mvSize")});
  body->add(declareInt("_pointer",
                       pointer != nullptr ? binary("-", integerOf(pointer), number(1)) : number(0)));
  if (pointer != nullptr) {
    body->add(ifThen(binary(">=", name("_pointer"), name("_srcSize")), assign("=", name("_pointer"), number(-1))));
  }
  if (tallying != nullptr) body->add(declareInt("_tally", integerOf(tallying)));
  const bool delimited = statement->getDelimitersCount() > 0;
  Clip* fields = body;
  if (delimited) {
    // The engine starts at _pointer, so it is declared after it.
    fields = body->add(standaloneBlock({statementOf(Text("UnStringer _u (_src, _srcSize, &_pointer, &_mvSize)"))}));
    for (Cobol::UnstringStatementDelimiter* delimiter : statement->getDelimiters()) {
      CCallStatement* add = callStatement("_u.addDelimiter", {});
      addressNSrcLength(add, delimiter->getDelimiter());
      if (delimiter->getAll()) add->addArgument(number(1));
      fields->add(add);
    }
  }
  for (Cobol::UnstringStatementInto* into : statement->getInto()) {
    Cobol::DataInfo* info = into->getId() != nullptr ? getDataInfo(into->getId()) : nullptr;
    if (info == nullptr) {
      fields->add(unimplemented(statement, unstringWhere));
      continue;
    }
    fields->add(ifThen(fieldTest(statement, delimited), receiverCode(statement, into, info, delimited)));
  }
  if (pointer != nullptr) {
    body->add(ifThen(binary(">=", name("_pointer"), number(0)),
                     block({storeInto(pointer, binary("+", name("_pointer"), number(1)))})));
  }
  if (tallying != nullptr) {
    body->add(storeInto(tallying, name("_tally")));
  }
  Clip* phrases = overflowPhrases(statement->getOnOverflow(), binary("<", name("_pointer"), name("_srcSize")),
                                  binary(">=", name("_pointer"), name("_srcSize")));
  if (phrases != nullptr) body->add(phrases);
  return body;
}
