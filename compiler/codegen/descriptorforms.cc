// The runtime argument forms of operands: the typed address and the word,
// picture program or length that select the runtime overload; the text
// of an operand through toString; its value as a SIDI.

#include <string>

#include "cgeniostmnt.h"
#include "descriptorhelpers.h"
#include "fieldtypes.h"
#include "nestedprograms.h"

namespace {

const char dataPointerWhere[] = "void Descriptor::dataPointer(CFunctionCall*) const";

const unsigned roundedFlag = 0x80;
const unsigned signSeparateFlag = 0x10;

Clip* number(long long value) { return new CNumericLiteral(value); }

// A one-byte text repeated over its receiver: figurative constants.
void repeatedByte(CFunctionCall* call, char byte) {
  call->addArgument(new CStringLiteral(&byte, 1));
  call->addArgument(number(1));
  call->addArgument(number(1));
}

// A numeric literal that is no integer, as the digit string of a
// numeric display item with a trailing separate sign.
void digitString(CFunctionCall* call, const char* text) {
  std::string digits;
  int decimals = 0;
  bool afterPoint = false;
  bool negative = false;
  for (const char* p = text != nullptr ? text : ""; *p != 0; ++p) {
    if (*p >= '0' && *p <= '9') {
      digits += *p;
      if (afterPoint) ++decimals;
    } else if (*p == '.') {
      afterPoint = true;
    } else if (*p == '-') {
      negative = true;
    }
  }
  const unsigned count = static_cast<unsigned>(digits.size());
  digits += negative ? '-' : '+';
  call->addArgument(new CCast("CobZchar *", new CStringLiteral(digits.c_str())));
  call->addArgument(new CNumericLiteral(cobFlag(count, decimals, signSeparateFlag), 16));
}

// The FD that LINAGE-COUNTER without a file name stands for: the first
// one with a LINAGE clause in the program's file section, else in the
// nearest containing program that has a GLOBAL one.
Cobol::FileDescription* firstLinageFile(Cobol::CobolNode* reference) {
  bool own = true;
  for (Cobol::ProgramDefinition* program = programOf(reference); program != nullptr;
       program = containingProgram(program), own = false) {
    Cobol::DataDivision* data = program->getDataDiv();
    Cobol::FileSection* files = data != nullptr ? data->getFile() : nullptr;
    if (files == nullptr) continue;
    for (Cobol::FileDescription* fd : files->getFiles()) {
      if (fd->getLinage() != nullptr && (own || fd->getGlobal())) return fd;
    }
  }
  return nullptr;
}

// The file's counter as the file object keeps it.
Clip* linageCounter(Cobol::LinageCounter* counter) {
  Text name;
  if (counter->getFile() != nullptr) {
    name = CFileName(counter->getFile());
  } else if (Cobol::FileDescription* fd = firstLinageFile(counter)) {
    name = CFileName(fd);
  } else {
    return unimplemented(counter, dataPointerWhere);
  }
  name.add(".getLinageCounter");
  return new CFunctionCall(name.getData());
}

bool isNativeUsage(unsigned usage) {
  return (usage >= 2 && usage <= 9) || (usage >= 15 && usage <= 17);
}

}  // namespace

void Descriptor::usageForm(CFunctionCall* call, Cobol::DataInfo* info) const {
  const unsigned roundedBits = rounded ? roundedFlag : 0;
  const unsigned word = cobFlag(info->digits, info->decimals, info->flags | roundedBits);
  switch (info->usage) {
    case 1:
    case 11:
    case 13:
    case 22:
      call->addArgument(hexWord(word));
      return;
    case 12:
      if (info->category == 3 || info->category == 8) {
        const char* program = info->getPictureProgram();
        call->addArgument(new CStringLiteral(program != nullptr ? program : ""));
        call->addArgument(hexWord(word));
      } else {
        // A group of variable size: the size its table's count gives.
        call->addArgument(length());
      }
      return;
    default:
      if (isNativeUsage(info->usage)) {
        call->addArgument(hexWord(cobFlag(0, 0, roundedBits)));
        return;
      }
      // No runtime form exists for the usage: a report, never a name
      // that makes the generated file fail to compile unannounced.
      call->addArgument(unimplemented(node, dataPointerWhere));
      return;
  }
}

void Descriptor::dataPointer(CFunctionCall* call) const {
  if (node->isKindOf(Cobol::FunctionCall::classNumber)) {
    if (isAlphaNumeric()) {
      // A text, which a numeric receiver reads as a number.
      call->addArgument(new CCast("const char *", address(false)));
      call->addArgument(srcLength());
    } else {
      call->addArgument(functionValue(node));
    }
    return;
  }
  if (node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(node)->getLiteral();
    if (literal != nullptr && literal->getClassNumber() == Cobol::AlphanumericLiteral::classNumber) {
      const char* text = literal->getName() != nullptr ? literal->getName() : "";
      call->addArgument(new CStringLiteral(text));
      call->addArgument(number(static_cast<long long>(std::strlen(text))));
      call->addArgument(number(1));
      return;
    }
  }
  const char* name = node->isKindOf(Cobol::Literal::classNumber)
                         ? static_cast<Cobol::Literal*>(node)->getName()
                         : nullptr;
  switch (node->getClassNumber()) {
    case Cobol::TallyIdentifier::classNumber:
    case Cobol::ReturnCodeIdentifier::classNumber:
    case Cobol::Index::classNumber:
      call->addArgument(address(false));
      call->addArgument(hexWord(cobFlag(9, 0, 0)));
      return;
    case Cobol::FigurativeZero::classNumber:
      call->addArgument(number(0));
      return;
    case Cobol::FigurativeSpace::classNumber:
      call->addArgument(new CStringLiteral(" "));
      call->addArgument(number(1));
      return;
    case Cobol::FigurativeLowValue::classNumber:
      repeatedByte(call, '\0');
      return;
    case Cobol::FigurativeHighValue::classNumber:
      repeatedByte(call, '\377');
      return;
    case Cobol::FigurativeQuote::classNumber:
      repeatedByte(call, '"');
      return;
    case Cobol::SymbolicLiteral::classNumber:
      repeatedByte(call, name != nullptr ? name[0] : '\0');
      return;
    case Cobol::FigurativeTrue::classNumber:
      call->addArgument(new CName("true"));
      return;
    case Cobol::FigurativeFalse::classNumber:
      call->addArgument(new CName("false"));
      return;
    case Cobol::LinageCounter::classNumber:
      call->addArgument(linageCounter(static_cast<Cobol::LinageCounter*>(node)));
      return;
    case Cobol::AlphanumericLiteral::classNumber:
      call->addArgument(new CStringLiteral(name != nullptr ? name : ""));
      call->addArgument(number(static_cast<long long>(name != nullptr ? std::strlen(name) : 0)));
      return;
    case Cobol::NumericLiteral::classNumber: {
      long long value = 0;
      if (getIntValue(node, value, 0)) {
        call->addArgument(number(value));
      } else {
        digitString(call, name);
      }
      return;
    }
    default:
      break;
  }
  Cobol::DataInfo* info = getDataInfo();
  if (info != nullptr && refmod == nullptr) {
    call->addArgument(address(false));
    usageForm(call, info);
    return;
  }
  call->addArgument(address(false));
  call->addArgument(length());
}

void Descriptor::dataPointer(CCallStatement* statement) const { dataPointer(statement->call); }

CFunctionCall* Descriptor::stringReference() const {
  auto* call = new CFunctionCall("toString");
  Cobol::DataInfo* info = getDataInfo();
  if (isEdited() || (info != nullptr && info->usage == 13)) {
    call->addArgument(new CCast("char *", address(false)));
    call->addArgument(srcLength());
  } else {
    dataPointer(call);
  }
  return call;
}

void Descriptor::stringReference(CFunctionCall* call) const { call->addArgument(stringReference()); }

Clip* Descriptor::sidi() const {
  Cobol::DataInfo* info = getDataInfo();
  const bool native = (info != nullptr && refmod == nullptr && isNativeUsage(info->usage)) ||
                      node->getClassNumber() == Cobol::Index::classNumber;
  if (native) {
    auto* call = new CFunctionCall("SIDI");
    call->addArgument(content());
    return call;
  }
  if (node->getClassNumber() == Cobol::FunctionCall::classNumber) return functionValue(node);
  auto* call = new CFunctionCall("SIDI");
  switch (node->getClassNumber()) {
    case Cobol::TallyIdentifier::classNumber:
      call->addArgument(new CName("tally"));
      return call;
    case Cobol::ReturnCodeIdentifier::classNumber:
      call->addArgument(new CName("returnCode"));
      return call;
    case Cobol::ConditionCodeIdentifier::classNumber:
      call->addArgument(new CFunctionCall("CCODE"));
      return call;
    default:
      dataPointer(call);
      return call;
  }
}
