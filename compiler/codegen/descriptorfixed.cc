// Fixed operands: those whose characters lie at the same address, with
// the same length, on every run of a statement, both known when the
// program is linked. Generated code may hold their addresses in a static
// table that g++ builds into the object file: a table built at the
// statement's first run would keep that run's addresses for all later
// runs.

#include "cgenprocedure.h"
#include "descriptor.h"
#include "nestedprograms.h"

namespace {

bool isNumberLiteral(Cobol::CobolNode* node) {
  return node != nullptr && node->getClassNumber() == Cobol::NumericLiteral::classNumber;
}

// A literal or a figurative constant: its address is a string literal.
bool isLiteralText(Cobol::CobolNode* node) {
  if (node->isKindOf(Cobol::All::classNumber)) {
    Cobol::Literal* literal = static_cast<Cobol::All*>(node)->getLiteral();
    return literal != nullptr && literal != node && isLiteralText(literal);
  }
  switch (node->getClassNumber()) {
    case Cobol::AlphanumericLiteral::classNumber:
    case Cobol::NumericLiteral::classNumber:
    case Cobol::HexadecimalLiteral::classNumber:
    case Cobol::OctalLiteral::classNumber:
    case Cobol::FigurativeZero::classNumber:
    case Cobol::FigurativeSpace::classNumber:
    case Cobol::FigurativeLowValue::classNumber:
    case Cobol::FigurativeHighValue::classNumber:
    case Cobol::FigurativeQuote::classNumber:
    case Cobol::SymbolicLiteral::classNumber:
      return true;
    default:
      return false;
  }
}

// Every subscript the item needs is given, each a literal: a missing one
// would be a loop counter of the generated code.
bool literalSubscripts(Cobol::Subscripts* subscripts, unsigned needed) {
  const int given = subscripts != nullptr ? subscripts->getSubscriptsCount() : 0;
  if (given != static_cast<int>(needed)) return false;
  for (int i = 0; i < given; ++i) {
    Cobol::Subscript* subscript = subscripts->getSubscripts(i);
    if (subscript->getClassNumber() != Cobol::ExpressionSubscript::classNumber ||
        !isNumberLiteral(static_cast<Cobol::ExpressionSubscript*>(subscript)->getExpr())) {
      return false;
    }
  }
  return true;
}

// Whether the item lies in a storage array that its program's class
// holds as a static member: the working-storage area, or a file's record
// area. A recursive program holds them in its object, of which each call
// has its own; EXTERNAL storage and LINKAGE records are reached through
// a pointer; a record in storage of its own may lie in the object.
bool inStaticArea(Cobol::DataDescription* item) {
  Cobol::DataRecord* record = recordOf(item);
  if (record == nullptr || record->getDataInfo() == nullptr || record->getDataInfo()->hasOwnWs) return false;
  Cobol::ProgramDefinition* owner = programOf(record);
  if (owner == nullptr || isRecursiveProgram(owner)) return false;
  auto* holder = static_cast<Cobol::CobolNode*>(record->getParent());
  if (holder == nullptr) return false;
  if (holder->getClassNumber() == Cobol::WorkingStorageSection::classNumber) {
    Cobol::DataRecord* redefined = record->getRedefinedRecord();
    return !record->getExternal() && (redefined == nullptr || !redefined->getExternal());
  }
  if (holder->getClassNumber() == Cobol::FileDescription::classNumber) {
    return !static_cast<Cobol::FileDescription*>(holder)->getExternal();
  }
  return false;
}

}  // namespace

bool Descriptor::isFixed() const {
  if (owned) return false;
  if (isLiteralText(node)) return true;
  if (!node->isKindOf(Cobol::DataLevel::classNumber) && !node->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return false;
  }
  // A sending length known now is a literal or a sum of literals; that
  // of a reference modification is known only from literals.
  Cobol::DataInfo* info = getDataInfo();
  return info != nullptr && literalSubscripts(subscripts, info->subscriptCount) &&
         (refmod == nullptr || isNumberLiteral(refmod->getStart())) && srcLengthValue() >= 0 &&
         inStaticArea(static_cast<Cobol::DataDescription*>(node));
}
