// The code of ACCEPT and DISPLAY on the console: operands shown on
// standard output (standard error UPON SYSERR), lines read from standard
// input, and the date, time, argument and environment features of the
// process.
#include <cstring>

#include "cgen.h"
#include "cgenarithmetic.h"
#include "descriptor.h"
#include "statementfamilies.h"

namespace {

// Usage code of a numeric DISPLAY item: shown as its stored characters.
constexpr int numericDisplayUsage = 13;

CCallStatement* displayCall() { return new CCallStatement("display"); }

// DISPLAY of one operand that is not a folded alphanumeric literal.
Clip* displayOperand(Cobol::CobolNode* node) {
  Descriptor operand(node, nullptr, nullptr, 0);
  CCallStatement* call = displayCall();
  Cobol::DataInfo* info = operand.getDataInfo();
  if (operand.getClassNumber() == Cobol::OctalLiteral::classNumber || operand.isAlphaNumeric()) {
    call->addArgument(operand.address(false));
    call->addArgument(operand.srcLength());
  } else if (operand.isEdited() || (info != nullptr && info->usage == numericDisplayUsage)) {
    // The stored characters as they are, an overpunched sign included.
    call->addArgument(new CCast("char *", operand.address(false)));
    call->addArgument(operand.srcLength());
  } else {
    operand.dataPointer(call);
  }
  return call;
}

Clip* displayData(Cobol::DisplayData* statement) {
  auto* body = new CDummyBody;
  bool newlineOwed = !statement->getNoAdvancing();
  const auto& operands = statement->getSrc();
  for (size_t i = 0; i < operands.size(); ++i) {
    Cobol::CobolNode* node = operands[i];
    const bool last = i + 1 == operands.size();
    if (node->getClassNumber() == Cobol::AlphanumericLiteral::classNumber && newlineOwed && last) {
      // The line end folds into the last literal: one write for both.
      std::string text = static_cast<Cobol::Literal*>(node)->getName();
      text += '\n';
      CCallStatement* call = displayCall();
      call->addArgument(new CStringLiteral(text.c_str(), static_cast<int>(text.size())));
      call->addArgument(new CNumericLiteral(static_cast<long long>(text.size())));
      body->add(call);
      newlineOwed = false;
      continue;
    }
    body->add(displayOperand(node));
  }
  if (newlineOwed) {
    CCallStatement* call = displayCall();
    call->addArgument(new CCharLiteral('\n'));
    body->add(call);
  }
  if (!statement->getUponStandardError()) return body;
  // The display calls write to standard error while the guard lives.
  auto* block = new CBody;
  block->add(statementOf(Text("DisplayToStandardError _uponError")));
  block->add(body);
  return block;
}

Clip* displayChronological(Cobol::DisplayChronological* statement) {
  Cobol::CobolNode* source = statement->getSrc();
  const char* name = statement->getName();
  const std::string feature = name != nullptr ? name : "";
  if (feature == "ARGUMENT-NUMBER") {
    auto* call = new CCallStatement("CobolProgram::setArgNumber");
    call->addArgument(integerExpression(Descriptor(source, nullptr, nullptr, 0)));
    return call;
  }
  if (feature == "ENVIRONMENT-NAME" || feature == "ENVIRONMENT-VALUE") {
    auto* call = new CCallStatement(feature == "ENVIRONMENT-NAME" ? "CobolProgram::setEnvName"
                                                                  : "CobolProgram::setEnvValue");
    call->addArgument(address(source, false));
    call->addArgument(length(source));
    return call;
  }
  return unimplemented(statement, "Clip* c(Cobol::DisplayChronological*)");
}

// name ((char *) address, length, ...): the form the runtime's
// justifying calls take. What ACCEPT transfers goes to the right end of
// a JUSTIFIED RIGHT item, as a MOVE of the same text would put it.
CCallStatement* justifiedCall(const char* name, const Descriptor& item) {
  auto* call = new CCallStatement(name);
  call->addArgument(new CCast("char *", item.address(false)));
  call->addArgument(item.length());
  return call;
}

Clip* acceptHardware(Cobol::AcceptHardware* statement) {
  const Descriptor item(statement->getDst(), nullptr, nullptr, 0);
  if (item.isJustified()) return justifiedCall("acceptJustified", item);
  auto* call = new CCallStatement("accept");
  item.dataPointer(call);
  return call;
}

// The runtime function that gives an ACCEPT feature's text, or null.
const char* featureSource(const std::string& feature, const std::string& format) {
  struct Feature {
    const char* name;
    const char* format;  // null: any format word, or none
    const char* source;
  };
  static const Feature features[] = {
      {"DATE", "YYYYMMDD", "cobolYYYYMMDD"},
      {"DATE", nullptr, "cobolYYMMDD"},
      {"DAY", "YYYYDDD", "cobolYYYYDDD"},
      {"DAY", nullptr, "cobolYYDDD"},
      {"TIME", nullptr, "cobolTime"},
      {"DAY-OF-WEEK", nullptr, "cobolDayOfWeek"},
      {"COMMAND-LINE", nullptr, "CobolProgram::getCommandLine"},
      {"ARGUMENT-NUMBER", nullptr, "CobolProgram::getArgNumber"},
      {"ARGUMENT-VALUE", nullptr, "CobolProgram::getArgValue"},
      {"ENVIRONMENT-NAME", nullptr, "CobolProgram::getEnvName"},
      {"ENVIRONMENT-VALUE", nullptr, "CobolProgram::getEnvValue"},
  };
  for (const Feature& f : features) {
    if (feature == f.name && (f.format == nullptr || format == f.format)) return f.source;
  }
  return nullptr;
}

Clip* acceptChronological(Cobol::AcceptChronological* statement) {
  const Descriptor item(statement->getDst(), nullptr, nullptr, 0);
  CCallStatement* call = nullptr;
  if (item.isJustified()) {
    call = justifiedCall("moveJustified", item);
  } else {
    call = new CCallStatement("move0");
    item.dataPointer(call);
  }
  const char* name = statement->getName();
  const char* format = statement->getFormat();
  if (const char* source = featureSource(name != nullptr ? name : "", format != nullptr ? format : "")) {
    call->addArgument(new CFunctionCall(source));
  } else {
    call->addArgument(unimplemented(statement, "Clip* c(Cobol::AcceptChronological*)"));
  }
  return call;
}

}  // namespace

Clip* consoleStatement(Cobol::ProcedureStatement* statement) {
  switch (statement->getClassNumber()) {
    case Cobol::DisplayData::classNumber:
      return displayData(static_cast<Cobol::DisplayData*>(statement));
    case Cobol::DisplayChronological::classNumber:
      return displayChronological(static_cast<Cobol::DisplayChronological*>(statement));
    case Cobol::AcceptHardware::classNumber:
      return acceptHardware(static_cast<Cobol::AcceptHardware*>(statement));
    case Cobol::AcceptChronological::classNumber:
      return acceptChronological(static_cast<Cobol::AcceptChronological*>(statement));
    default:
      return nullptr;
  }
}
