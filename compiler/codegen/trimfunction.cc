// FUNCTION TRIM: the buffer and length its statement declares, and the
// trimming that fills them.

#include "trimfunction.h"

#include "datacategory.h"
#include "descriptorhelpers.h"
#include "functiondigits.h"

namespace {

// A number as an argument: a numeric item that is not reference
// modified, a numeric literal, an arithmetic expression, a numeric
// function, an index or a counter. TRIM takes only text.
bool isNumber(Cobol::CobolNode* argument) {
  if (isNumericFunction(argument)) return true;
  Descriptor operand(argument, nullptr, nullptr, 0);
  if (operand.refmod != nullptr) return false;
  if (Cobol::DataInfo* info = operand.getDataInfo()) return info->category == categoryNumeric;
  for (int number : {Cobol::NumericLiteral::classNumber, Cobol::BinaryArithmeticOperation::classNumber,
                     Cobol::UnaryArithmeticOperation::classNumber, Cobol::Index::classNumber,
                     Cobol::TallyIdentifier::classNumber, Cobol::ReturnCodeIdentifier::classNumber,
                     Cobol::LinageCounter::classNumber}) {
    if (operand.isKindOf(number)) return true;
  }
  return false;
}

// The runtime function that trims the side or sides the call names.
const char* trimmer(const Cobol::FunctionCall* call) {
  switch (call->getTrimSide()) {
    case 1:
      return "TRIM_LEADING";
    case 2:
      return "TRIM_TRAILING";
    default:
      return "TRIM";
  }
}

}  // namespace

Clip* trimDeclarations(Cobol::FunctionCall* call, int size) {
  Cobol::CobolNode* argument = call->getParameters(0);
  if (isNumber(argument)) {
    // Reported once; the value is left empty, so that nothing more is
    // said of the call.
    generatorError(call, "Function TRIM takes an alphanumeric argument: a number cannot be trimmed");
    size = 0;
  }
  if (size < 0) return unimplemented(call, "Clip* trimDeclarations(Cobol::FunctionCall*, int)");
  auto* declarations = new CDummyBody;
  // Set apart from their values: a jump to the end of the sentence may
  // cross these declarations, which an initialiser would forbid.
  declarations->add(textBuffer(call, size));
  // A reference modification with a length of its own never reads it.
  Text length("[[maybe_unused]] int ");
  length.add(numbered("_len_", call->getSequence()));
  declarations->add(statementOf(length));
  return declarations;
}

Clip* trimming(Cobol::FunctionCall* call) {
  if (isNumber(call->getParameters(0))) return nullptr;
  Descriptor argument(call->getParameters(0), nullptr, nullptr, 0);
  auto* trim = new CFunctionCall(trimmer(call));
  trim->addArgument(new CName(numbered("_tmp_", call->getSequence()).getData()));
  trim->addArgument(new CCast("const char *", argument.address(false)));
  trim->addArgument(argument.srcLength());
  return new CAssignStatement("=", new CName(numbered("_len_", call->getSequence()).getData()), trim);
}
