// MOVE of one operand into another, and of a VALUE literal into its item.
// Each pair of operands is decided now: a native assignment, inline
// memcpy/memset of bytes known now, a constant converted now, or the
// runtime's general move.
#include "cgenmove.h"

#include <cstring>
#include <optional>
#include <string>

#include "cblexception.h"
#include "cgenarithmetic.h"
#include "descriptor.h"
#include "fieldtypes.h"
#include "functiondigits.h"
#include "movecode.h"
#include "movefamily.h"
#include "picture.h"
#include "storageoverlap.h"

using namespace moveCode;

namespace {

const char genMoveWhere[] = "Clip* genMove(const Descriptor&, const Descriptor&)";

bool justified(Cobol::DataInfo* info) { return (info->flags & cobJustified) != 0; }

// Whether a binary item can hold a negative value: one with a picture
// when the picture is signed, a native one when its type is (the
// unsigned native usages are the odd ones from 3 to 9).
bool holdsNegatives(Cobol::DataInfo* info) {
  if (info->digits != 0) return (info->pictureMask & picMaskSign) != 0;
  return info->usage < 2 || info->usage > 9 || info->usage % 2 == 0;
}

// A single byte can be assigned to an item of one byte, unless the item
// is generated as a structure of its own.
bool singleByte(Cobol::DataInfo* info) { return info->size == 1 && !info->isStruct; }

// Runtime move with both operands in their argument forms.
Clip* move0(const Descriptor& target, const Descriptor& source) {
  auto* statement = new CCallStatement("move0");
  target.dataPointer(statement);
  source.dataPointer(statement);
  return statement;
}

// The bytes a numeric DISPLAY item of this picture holds for value, as
// the runtime's move stores them: a constant with more integer digits
// than the item has loses its high-order ones, as in any MOVE. That is
// a valid move, for the front end to warn of, never a message here.
std::string convertNow(Cobol::DataInfo* info, long long value) {
  std::string bytes(info->size, '0');
  move(reinterpret_cast<CobZchar*>(&bytes[0]), static_cast<int>(cobFlag(info->digits, info->decimals, info->flags)),
       value);
  cblException = 0;
  return bytes;
}

// An integer constant stored into a binary item as its native value;
// null when the constant has a sign the item cannot hold or too many
// digits.
Clip* binaryConstant(const Descriptor& target, Cobol::DataInfo* info, Cobol::CobolNode* constant) {
  long long value = 0;
  if (!getIntValue(constant, value, info->decimals)) return nullptr;
  if (value < 0 && !holdsNegatives(info)) return nullptr;
  if (info->digits != 0 && digitCount(value) > info->digits) return nullptr;
  return assign(target.content(), new CNumericLiteral(value));
}

// An integer constant stored into a numeric DISPLAY item: its digit
// character, or the bytes the runtime would store; null when the
// constant has more digits than the item, or the item's picture has P
// positions: its value is scaled, and the digits a constant has beyond
// the positions are lost by the runtime's move, as in any valid move,
// not reported as a constant that does not fit.
Clip* displayConstant(const Descriptor& target, Cobol::DataInfo* info, Cobol::CobolNode* constant) {
  long long value = 0;
  if (hasScalingPositions(info) || !getIntValue(constant, value, 0) || digitCount(value) > info->digits) {
    return nullptr;
  }
  if (info->size == 1 && info->decimals == 0 && info->flags == 0 && value >= 0 && value <= 9) {
    return assign(target.content(), character(static_cast<char>('0' + value)));
  }
  return call("memcpy", {target.address(false), text(convertNow(info, value)), number(info->size)});
}

bool fillCharacter(Cobol::CobolNode* node, char& fill) {
  switch (node->getClassNumber()) {
    case Cobol::FigurativeZero::classNumber:
      fill = '0';
      return true;
    case Cobol::FigurativeSpace::classNumber:
      fill = ' ';
      return true;
    case Cobol::FigurativeLowValue::classNumber:
      fill = '\0';
      return true;
    case Cobol::FigurativeHighValue::classNumber:
      fill = '\377';
      return true;
    case Cobol::FigurativeQuote::classNumber:
      fill = '"';
      return true;
    case Cobol::SymbolicLiteral::classNumber: {
      const char* name = static_cast<Cobol::Literal*>(node)->getName();
      fill = name != nullptr ? name[0] : '\0';
      return true;
    }
    case Cobol::AlphanumericLiteral::classNumber: {
      const char* name = static_cast<Cobol::Literal*>(node)->getName();
      fill = ' ';
      return name != nullptr && std::strcmp(name, " ") == 0;
    }
    default:
      return false;
  }
}

Clip* fillItem(const Descriptor& target, Cobol::DataInfo* info, char fill) {
  if (singleByte(info)) return assign(target.content(), character(fill));
  return call("memset", {target.address(false), character(fill), number(info->size)});
}

Clip* leftAlignedText(const Descriptor& target, Cobol::DataInfo* info, const std::string& value) {
  const int size = static_cast<int>(info->size);
  const int length = static_cast<int>(value.size());
  if (singleByte(info)) return assign(target.content(), character(length > 0 ? value[0] : ' '));
  if (size <= length) return call("memcpy", {target.address(false), text(value.substr(0, size)), number(size)});
  if (size < length + 10) {
    return call("memcpy", {target.address(false), text(value + std::string(size - length, ' ')), number(size)});
  }
  auto* group = new CDummyBody;
  group->add(call("memcpy", {target.address(false), text(value), number(length)}));
  group->add(call("memset", {offsetAddress(target, length), character(' '), number(size - length)}));
  return group;
}

std::string literalText(Cobol::Literal* literal) {
  const char* name = literal->getName();
  return name != nullptr ? std::string(name) : std::string();
}

}  // namespace

// A non-numeric figurative constant, or ALL of one, has no value a
// numeric item can hold: an error now rather than a silent zero.
const char* nonNumericFigurative(Cobol::CobolNode* node) {
  if (node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(node)->getLiteral();
    if (literal == nullptr) return nullptr;
    node = literal;
  }
  switch (node->getClassNumber()) {
    case Cobol::FigurativeSpace::classNumber:
      return "SPACE";
    case Cobol::FigurativeLowValue::classNumber:
      return "LOW-VALUE";
    case Cobol::FigurativeHighValue::classNumber:
      return "HIGH-VALUE";
    case Cobol::FigurativeQuote::classNumber:
      return "QUOTE";
    case Cobol::SymbolicLiteral::classNumber:
      return static_cast<Cobol::Literal*>(node)->getName();
    default:
      return nullptr;
  }
}

namespace {

bool rejectedFigurative(const Descriptor& target, const Descriptor& source) {
  Cobol::DataInfo* info = target.getDataInfo();
  if (info == nullptr || target.refmod != nullptr || target.isAlpha() || info->usage == 17) return false;
  const char* word = nonNumericFigurative(source.node);
  if (word == nullptr) return false;
  const char* name = static_cast<Cobol::DataDescription*>(target.node)->getName();
  std::string message = std::string("Figurative constant ") + word + " moved to numeric item '" +
                        (name != nullptr ? name : "FILLER") + "'";
  generatorError(source.node, message.c_str());
  return true;
}

// ALL with an alphanumeric literal into an alphanumeric item.
Clip* allText(const Descriptor& target, Cobol::DataInfo* info, const std::string& value) {
  const int size = static_cast<int>(info->size);
  const int length = static_cast<int>(value.size());
  if (singleByte(info)) return assign(target.content(), character(length > 0 ? value[0] : ' '));
  if (length == 1) return call("memset", {target.address(false), character(value[0]), number(size)});
  if (length < size) {
    return call("move", {cast("CobXchar *", target.address(false)), number(size), text(value), number(length),
                         number(1)});
  }
  return call("memcpy", {target.address(false), text(value), number(size)});
}

// A text literal into an alphanumeric item, aligned as the item says.
Clip* literalIntoText(const Descriptor& target, Cobol::DataInfo* info, const std::string& value) {
  const int size = static_cast<int>(info->size);
  const int length = static_cast<int>(value.size());
  if (singleByte(info)) {
    // A right-justified item keeps the rightmost character.
    if (length == 0) return assign(target.content(), character(' '));
    return assign(target.content(), character(justified(info) ? value[length - 1] : value[0]));
  }
  if (size == length) return call("memcpy", {target.address(false), text(value), number(length)});
  if (justified(info) && size < length) {
    return call("memcpy", {target.address(false), text(value.substr(length - size)), number(size)});
  }
  if (justified(info)) {
    auto* group = new CDummyBody;
    group->add(call("memset", {target.address(false), character(' '), number(size - length)}));
    group->add(call("memcpy", {offsetAddress(target, size - length), text(value), number(length)}));
    return group;
  }
  return leftAlignedText(target, info, value);
}

// A numeric literal sends its unsigned integer digits to an alphanumeric
// item, as a numeric item does.
std::string integerDigits(const std::string& literal) {
  std::string digits;
  for (char c : literal) {
    if (c == '.') break;
    if (c >= '0' && c <= '9') digits += c;
  }
  return digits;
}

Clip* fourBytes(const char* name, const Descriptor& target, const Descriptor& source) {
  return call(name, {cast("char *", target.address(false)), target.length(),
                     cast("const char *", source.address(false)), source.srcLength()});
}

Clip* groupMove(const Descriptor& target, Cobol::DataInfo* targetInfo, const Descriptor& source,
                Cobol::DataInfo* sourceInfo) {
  // A group of the size the run tells is justified as any other sender.
  if (justified(targetInfo)) return fourBytes("moveJustified", target, source);
  if (sourceInfo->isVariableSize) return fourBytes("move", target, source);
  const unsigned shorter = targetInfo->size < sourceInfo->size ? targetInfo->size : sourceInfo->size;
  Clip* copy = copyBytes(target, source, number(shorter));
  if (targetInfo->size <= shorter) return copy;
  auto* group = new CDummyBody;
  group->add(copy);
  group->add(call("memset", {offsetAddress(target, static_cast<int>(shorter)), character(' '),
                             number(targetInfo->size - shorter)}));
  return group;
}

// The bytes of a sending item into an alphanumeric item, padded or cut.
void addTextCopy(Clip* result, const Descriptor& target, Cobol::DataInfo* targetInfo, const Descriptor& sending,
                 Cobol::DataInfo* sendingInfo) {
  if (justified(targetInfo)) {
    result->add(fourBytes("moveJustified", target, sending));
  } else if (sendingInfo->isVariableSize) {
    result->add(fourBytes("move", target, sending));
  } else if (singleByte(targetInfo)) {
    result->add(assign(target.content(), sending.content()));
  } else if (targetInfo->size == sendingInfo->size) {
    result->add(copyBytes(target, sending, sending.length()));
  } else if (targetInfo->size < sendingInfo->size) {
    result->add(copyBytes(target, sending, number(targetInfo->size)));
  } else {
    result->add(copyBytes(target, sending, number(sendingInfo->size)));
    result->add(call("memset", {offsetAddress(target, static_cast<int>(sendingInfo->size)), character(' '),
                                number(targetInfo->size - sendingInfo->size)}));
  }
}

// A block that holds a number's unsigned integer digits in a temporary
// "_tmp_v_0" of that many digits; the caller adds their use.
CBody* digitsTemporary(const Descriptor& source, int digits) {
  Text declaration("CobZchar _tmp_v_0[");
  declaration.add(digits);
  declaration.add(']');
  auto* result = new CBody;
  result->newlinesBefore = 1;  // a block of its own, not after a statement
  result->add(statementOf(declaration));
  auto* conversion = new CCallStatement("move0");
  conversion->addArgument(new CName("_tmp_v_0"));
  conversion->addArgument(new CNumericLiteral(cobFlag(digits, 0, 0), 16));
  source.dataPointer(conversion);
  result->add(conversion);
  return result;
}

// A number into an alphanumeric item: its unsigned integer digits in a
// temporary first, then their bytes.
Clip* digitsIntoText(const Descriptor& target, Cobol::DataInfo* targetInfo, const Descriptor& source, int digits) {
  CBody* result = digitsTemporary(source, digits);
  Descriptor temporary("_tmp_v_0", digits);
  addTextCopy(result, target, targetInfo, temporary, temporary.getDataInfo());
  return result;
}

// The integer digits a numeric item sends to an alphanumeric or
// alphanumeric-edited item, P positions included: none for an item
// without integer positions (V99, PP9), which sends no character at all.
// No value when its stored bytes are sent as they are: they are its
// digits already (an unsigned integer DISPLAY item), or it is no number.
std::optional<int> sentDigits(Cobol::DataInfo* sourceInfo) {
  const bool unsignedDisplayInteger = sourceInfo->flags == 0 && sourceInfo->decimals == 0 && sourceInfo->usage == 13;
  if (sourceInfo->category != 7 || unsignedDisplayInteger) return std::nullopt;
  const int digits = sourceInfo->maxDigits - sourceInfo->decimals;
  return digits > 0 ? digits : 0;
}

// A data item into an alphanumeric item; a number other than an
// unsigned integer DISPLAY item goes through its integer digits, and
// one without any fills the item with spaces.
Clip* itemIntoText(const Descriptor& target, Cobol::DataInfo* targetInfo, const Descriptor& source,
                   Cobol::DataInfo* sourceInfo) {
  const std::optional<int> digits = targetInfo->category != 0 ? sentDigits(sourceInfo) : std::nullopt;
  if (digits == 0) return fillItem(target, targetInfo, ' ');
  if (digits) return digitsIntoText(target, targetInfo, source, *digits);
  auto* result = new CDummyBody;
  addTextCopy(result, target, targetInfo, source, sourceInfo);
  return result;
}

// An index, TALLY or RETURN-CODE: a native int, whose bytes are no text.
bool holdsNativeInt(Cobol::CobolNode* node) {
  return node->isKindOf(Cobol::Index::classNumber) || node->isKindOf(Cobol::TallyIdentifier::classNumber) ||
         node->isKindOf(Cobol::ReturnCodeIdentifier::classNumber);
}

// The characters ALL repeats: a literal's text as written, the bytes of
// a hexadecimal literal; false for a figurative constant or none.
bool repeatedText(Cobol::Literal* literal, std::string& repeated) {
  if (literal == nullptr || literal->isKindOf(Cobol::FigurativeConstant::classNumber)) return false;
  if (literal->isKindOf(Cobol::HexadecimalLiteral::classNumber)) {
    repeated = hexBytes(literal->getName() != nullptr ? literal->getName() : "");
  } else {
    repeated = literalText(literal);
  }
  return true;
}

// ALL literal into a numeric or numeric-edited item: the literal
// repeated over the item's digit positions is sent as a text, which the
// item reads as an unsigned integer. Filling the item's bytes with the
// characters, as figurative constants do, would leave a packed or binary
// item holding no valid value. Hexadecimal literals keep filling bytes.
Clip* allLiteralIntoNumber(const Descriptor& target, Cobol::DataInfo* info, const Descriptor& source) {
  const bool numeric = info->category == 7 || info->category == 8 || info->isBinary;
  if (!numeric || info->isReal || !source.isKindOf(Cobol::All::classNumber)) return nullptr;
  Cobol::Literal* literal = static_cast<Cobol::All*>(source.node)->getLiteral();
  std::string value;
  if (literal == nullptr || literal->isKindOf(Cobol::HexadecimalLiteral::classNumber) ||
      !repeatedText(literal, value) || value.empty()) {
    return nullptr;
  }
  const int count = info->digits > 0 ? static_cast<int>(info->digits) : static_cast<int>(info->size);
  std::string repeated;
  while (static_cast<int>(repeated.size()) < count) repeated += value;
  repeated.resize(count);
  auto* statement = new CCallStatement("move0");
  target.dataPointer(statement);
  statement->addArgument(cast("const char *", text(repeated)));
  statement->addArgument(number(count));
  statement->addArgument(number(0));
  return statement;
}

Clip* intoAlphanumeric(const Descriptor& target, Cobol::DataInfo* info, const Descriptor& source) {
  Cobol::CobolNode* node = source.node;
  if (node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(node)->getLiteral();
    std::string repeated;
    if (repeatedText(literal, repeated)) return allText(target, info, repeated);
    if (literal != nullptr) node = literal;
  }
  char fill = 0;
  if (fillCharacter(node, fill)) return fillItem(target, info, fill);
  if (Cobol::DataInfo* sourceInfo = source.getDataInfo()) return itemIntoText(target, info, source, sourceInfo);
  const bool textLiteral = node->isKindOf(Cobol::Literal::classNumber) &&
                           !node->isKindOf(Cobol::SpecialRegister::classNumber) &&
                           !node->isKindOf(Cobol::HexadecimalLiteral::classNumber) &&
                           !node->isKindOf(Cobol::OctalLiteral::classNumber) &&
                           !node->isKindOf(Cobol::All::classNumber);
  if (textLiteral) {
    std::string value = literalText(static_cast<Cobol::Literal*>(node));
    if (node->getClassNumber() == Cobol::NumericLiteral::classNumber) value = integerDigits(value);
    return literalIntoText(target, info, value);
  }
  // It sends the nine digits of its value.
  if (holdsNativeInt(node)) return digitsIntoText(target, info, source, 9);
  if (justified(info)) return fourBytes("moveJustified", target, source);
  return call("move", {target.address(false), target.length(), source.address(false), source.srcLength()});
}

// The edit of a text into an alphanumeric-edited item.
CCallStatement* editText(const Descriptor& target, Clip* text, Clip* length) {
  auto* statement = new CCallStatement("move0");
  target.dataPointer(statement);
  statement->addArgument(cast("const char *", text));
  statement->addArgument(length);
  statement->addArgument(number(0));
  return statement;
}

// A number sent to characters as its unsigned integer digits, a sign
// and a decimal point left out: store takes the text of those digits and
// its length, an empty text for an item without integer positions. Null
// when the source is no number or its bytes are those digits already.
template <typename Store>
Clip* throughIntegerDigits(const Descriptor& source, Store store) {
  Cobol::CobolNode* node = source.node;
  std::optional<int> digits;
  if (Cobol::DataInfo* sourceInfo = source.getDataInfo()) {
    // The characters a reference modification selects are no number.
    if (source.refmod == nullptr) digits = sentDigits(sourceInfo);
  } else if (node->getClassNumber() == Cobol::NumericLiteral::classNumber) {
    const std::string text = integerDigits(literalText(static_cast<Cobol::Literal*>(node)));
    return store(new CStringLiteral(text.c_str()), number(static_cast<long long>(text.size())));
  } else if (holdsNativeInt(node)) {
    digits = 9;
  }
  if (!digits) return nullptr;
  if (*digits == 0) return store(new CStringLiteral(""), number(0));
  CBody* result = digitsTemporary(source, *digits);
  result->add(store(new CName("_tmp_v_0"), number(*digits)));
  return result;
}

// A number into an alphanumeric-edited item edits its unsigned integer
// digits, as a move into an alphanumeric item sends them.
Clip* numberIntoEdited(const Descriptor& target, const Descriptor& source) {
  return throughIntegerDigits(source, [&](Clip* digits, Clip* length) { return editText(target, digits, length); });
}

// A number into the characters a reference modification selects: an
// alphanumeric item of their own, which takes the number's digits as
// any alphanumeric item does, never its stored bytes or its sign.
Clip* numberIntoPart(const Descriptor& target, const Descriptor& source) {
  return throughIntegerDigits(source, [&](Clip* digits, Clip* length) {
    return call("move", {cast("char *", target.address(false)), target.length(), digits, length});
  });
}

// Whether the target takes characters: an alphanumeric, alphanumeric-
// edited or group item, or characters a reference modification selects.
bool receivesText(const Descriptor& target, Cobol::DataInfo* info) {
  return target.refmod != nullptr || (info != nullptr && (target.isAlpha() || target.lengthValue() < 0));
}

// A numeric function into characters: the digits of its integer value,
// as a numeric item sends its integer digits.
Clip* functionIntoText(const Descriptor& target, Cobol::DataInfo* info, const Descriptor& source) {
  FunctionDigits digits(static_cast<Cobol::FunctionCall*>(source.node));
  if (!digits.ready()) return new CDummyBody;
  Clip* copy;
  if (target.refmod != nullptr || target.lengthValue() < 0) {
    copy = fourBytes("move", target, source);
  } else if (!target.isAlphaNumeric()) {
    copy = editText(target, source.address(false), source.length());
  } else if (!digits.constant.empty()) {
    copy = literalIntoText(target, info, digits.constant);
  } else if (justified(info)) {
    copy = fourBytes("moveJustified", target, source);
  } else {
    copy = fourBytes("move", target, source);
  }
  if (digits.statements == nullptr) return copy;
  auto* block = new CBody;
  block->newlinesBefore = 1;  // a block of its own, not after a statement
  block->add(digits.statements);
  block->add(copy);
  return block;
}

// The native forms of numeric targets; null when the runtime must move.
Clip* nativeNumericMove(const Descriptor& target, Cobol::DataInfo* info, const Descriptor& source) {
  Cobol::DataInfo* sourceInfo = source.getDataInfo();
  if (info->isReal) {
    if (isIntValue(source.node)) return assign(target.content(), source.content());
    // A COMP-2 value may lie beyond what a COMP-1 item holds.
    if (sourceInfo != nullptr && sourceInfo->isReal && sourceInfo->size > info->size) {
      return call("storeReal", {new CUnaryOperator("&", target.content()), source.content()});
    }
    if (sourceInfo != nullptr && (sourceInfo->isReal || (sourceInfo->isBinary && sourceInfo->decimals == 0))) {
      return assign(target.content(), source.content());
    }
  }
  if (info->isBinary && sourceInfo != nullptr && sourceInfo->isBinary && info->decimals == sourceInfo->decimals) {
    // A target with fewer picture digits keeps only its low-order
    // digits; a plain assignment would keep every bit its storage holds.
    const bool keepsAllDigits = info->digits == 0 || (sourceInfo->digits != 0 && sourceInfo->digits <= info->digits);
    // An unsigned target takes the magnitude of a signed sender: the
    // storage of an unsigned picture is signed, and an unsigned native
    // type would wrap round.
    const bool keepsSign = holdsNegatives(info) || !holdsNegatives(sourceInfo);
    if (keepsAllDigits && keepsSign) return assign(target.content(), source.content());
    return call("storeBinary", {new CUnaryOperator("&", target.content()), source.content(),
                                new CNumericLiteral(cobFlag(info->digits, info->decimals, info->flags), 16)});
  }
  if (info->category == 7 && sourceInfo != nullptr && sourceInfo->category == info->category &&
      sourceInfo->usage == info->usage && sourceInfo->decimals == info->decimals && sourceInfo->flags == info->flags) {
    if (info->isBinary) return assign(target.content(), source.content());
    if (sourceInfo->digits == info->digits && sourceInfo->size == info->size) {
      if (info->size == 1) return assign(target.content(), source.content());
      return copyBytes(target, source, source.length());
    }
  }
  if (info->isBinary) {
    if (Clip* code = binaryConstant(target, info, source.node)) return code;
  }
  if (!info->isBinary && info->usage == 13) return displayConstant(target, info, source.node);
  return nullptr;
}

}  // namespace

Clip* genMove(const Descriptor& target, const Descriptor& source) {
  Cobol::DataInfo* info = target.getDataInfo();
  if (target.isKindOf(Cobol::Index::classNumber) || target.isKindOf(Cobol::TallyIdentifier::classNumber) ||
      target.isKindOf(Cobol::ReturnCodeIdentifier::classNumber) || (info != nullptr && info->usage == 17)) {
    return assign(target.content(), integerExpression(source));
  }
  if (rejectedFigurative(target, source)) return new CDummyBody;
  // An item moved to itself keeps its bytes.
  if (storageOverlap(target, source) == StorageOverlap::same) return new CDummyBody;
  if (isNumericFunction(source.node) && receivesText(target, info)) return functionIntoText(target, info, source);
  const bool repeated = source.isKindOf(Cobol::All::classNumber) || source.isKindOf(Cobol::FigurativeConstant::classNumber);
  // A reference-modified target, or a group whose size the run tells:
  // the runtime fills the length it has now, a figurative constant or
  // ALL literal repeated over all of it.
  if (target.refmod != nullptr || (info != nullptr && target.lengthValue() < 0)) {
    if (target.refmod != nullptr) {
      if (Clip* code = numberIntoPart(target, source)) return code;
    }
    auto* statement = call("move", {cast("char *", target.address(false)), target.length(),
                                    cast("const char *", source.address(false)), source.srcLength()});
    if (repeated) static_cast<CCallStatement*>(statement)->addArgument(number(1));
    return statement;
  }
  if (source.refmod != nullptr) {
    // The characters a reference modification selects are justified as
    // those of any other sender.
    if (info != nullptr && justified(info) && target.isAlphaNumeric()) {
      return fourBytes("moveJustified", target, source);
    }
    return move0(target, source);
  }
  if (info == nullptr) return unimplemented(target.node, genMoveWhere);
  Cobol::DataInfo* sourceInfo = source.getDataInfo();
  if ((target.isGroup() || source.isGroup()) && sourceInfo != nullptr) {
    return groupMove(target, info, source, sourceInfo);
  }
  if (target.isAlphaNumeric()) return intoAlphanumeric(target, info, source);
  if (Clip* code = allLiteralIntoNumber(target, info, source)) return code;
  if (!target.rounded) {
    if (Clip* code = nativeNumericMove(target, info, source)) return code;
  }
  if (target.isAlpha()) {
    if (Clip* code = numberIntoEdited(target, source)) return code;
    auto* statement = new CCallStatement("move0");
    target.dataPointer(statement);
    statement->addArgument(cast("const char *", source.address(false)));
    statement->addArgument(source.length());
    statement->addArgument(number(repeated ? 1 : 0));
    return statement;
  }
  return move0(target, source);
}

// ---------------------------------------------------------------------
// VALUE literals: stored from the left, in edited form as written.

namespace {

Clip* valueIntoText(const Descriptor& target, Cobol::DataInfo* info, Cobol::Literal* value) {
  Cobol::CobolNode* node = value;
  if (node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(node)->getLiteral();
    std::string repeated;
    if (repeatedText(literal, repeated)) return allText(target, info, repeated);
    if (literal != nullptr) node = literal;
  }
  char fill = 0;
  if (fillCharacter(node, fill)) return fillItem(target, info, fill);
  if (node->isKindOf(Cobol::HexadecimalLiteral::classNumber)) {
    Descriptor literal(node, nullptr, nullptr, 0);
    return call("move", {target.address(false), target.length(), literal.address(false), literal.length()});
  }
  std::string bytes = literalText(static_cast<Cobol::Literal*>(node));
  if (node->isKindOf(Cobol::OctalLiteral::classNumber) &&
      !octalBytes(static_cast<Cobol::OctalLiteral*>(node), bytes)) {
    return new CDummyBody;
  }
  return leftAlignedText(target, info, bytes);
}

}  // namespace

Clip* genMoveValue(const Descriptor& target, Cobol::Literal* value) {
  Cobol::DataInfo* info = target.getDataInfo();
  if (info == nullptr) return unimplemented(target.node, "Clip* genMoveValue(const Descriptor&, Cobol::Literal*)");
  // A numeric-edited item takes any VALUE but a number as the characters
  // it holds: SPACES leaves a print line's fields blank, ZERO fills them
  // with zeros.
  const bool editedText = info->category == 8 && !value->isKindOf(Cobol::NumericLiteral::classNumber);
  if (target.isAlpha() || editedText) return valueIntoText(target, info, value);
  long long constant = 0;
  if (info->isReal && getIntValue(value, constant, 0)) return assign(target.content(), new CNumericLiteral(constant));
  if (info->isBinary) {
    if (Clip* code = binaryConstant(target, info, value)) return code;
  }
  if (!info->isBinary && info->usage == 13) {
    if (Clip* code = displayConstant(target, info, value)) return code;
  }
  return move0(target, Descriptor(value, nullptr, nullptr, 0));
}

bool valueBytes(const Descriptor& target, Cobol::Literal* value, std::string& bytes) {
  Cobol::DataInfo* info = target.getDataInfo();
  if (info == nullptr || info->size == 0) return false;
  const int size = static_cast<int>(info->size);
  const bool editedText = info->category == 8 && !value->isKindOf(Cobol::NumericLiteral::classNumber);
  if (target.isAlpha() || editedText) {
    // As valueIntoText stores them; ALL, hexadecimal and the other forms
    // keep their code.
    char fill = 0;
    if (fillCharacter(value, fill)) {
      bytes.assign(size, fill);
      return true;
    }
    if (value->getClassNumber() != Cobol::AlphanumericLiteral::classNumber) return false;
    bytes = literalText(value).substr(0, size);
    bytes.resize(size, ' ');
    return true;
  }
  // As displayConstant stores them.
  long long constant = 0;
  if (info->isReal || info->isBinary || info->usage != 13 || hasScalingPositions(info) ||
      !getIntValue(value, constant, 0) || digitCount(constant) > info->digits) {
    return false;
  }
  bytes = convertNow(info, constant);
  return static_cast<int>(bytes.size()) == size;
}
