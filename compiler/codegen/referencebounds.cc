// Reference modifications whose positions are constants are checked
// against their item once its size is laid out: positions outside the
// item would read and write its neighbours. An item with OCCURS
// DEPENDING ON, and a group holding one, count at their largest size,
// so that nothing that some run could make valid is refused. Positions
// computed at run time are left to the run.

#include <string>

#include "cgen.h"
#include "datacategory.h"

namespace {

// The constant value of a position, or false.
bool constantPosition(Cobol::Expression* position, long long& value) {
  value = 0;
  return position != nullptr && getIntValue(position, value, 0);
}

}  // namespace

bool liesOutside(Cobol::SubString* refmod, long long size) {
  const bool bounded = size >= 0;
  long long start = 0;
  long long length = 0;
  const bool startKnown = constantPosition(refmod->getStart(), start);
  const bool lengthKnown = constantPosition(refmod->getLength(), length);
  return (startKnown && (start < 1 || (bounded && start > size))) ||
         (lengthKnown && (length < 1 || (bounded && length > size))) ||
         (bounded && startKnown && lengthKnown && start + length - 1 > size);
}

namespace {

void checkBounds(Cobol::DataIdentifier* identifier) {
  Cobol::SubString* refmod = identifier->getSubstring();
  const Cobol::DataInfo* info = getDataInfo(identifier);
  // National characters are not bytes; an item of unknown size is not
  // judged.
  if (refmod == nullptr || info == nullptr || info->size == 0 || info->category == categoryNational ||
      info->category == categoryNationalEdited) {
    return;
  }
  const long long size = info->size;
  if (!liesOutside(refmod, size)) return;
  const std::string message = std::string("Reference modification of ") + identifier->getName() +
                              " lies outside its " + std::to_string(size) + " characters";
  generatorError(refmod->line != 0 ? static_cast<Cobol::CobolNode*>(refmod) : identifier, message.c_str());
}

}  // namespace

void checkReferenceModifications(Cobol::ProcedureDivision* division) {
  const int identifierClass = Cobol::DataIdentifier::classNumber;
  for (SyntaxNode* node = division->getNextDeepLimited(division, identifierClass); node != nullptr;
       node = node->getNextDeepLimited(division, identifierClass)) {
    checkBounds(static_cast<Cobol::DataIdentifier*>(node));
  }
}
