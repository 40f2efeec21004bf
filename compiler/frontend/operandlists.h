#ifndef OPERANDLISTS_H
#define OPERANDLISTS_H

// The walk over the operand lists of COPY ... REPLACING and REPLACE in
// force in an input environment.

#include "cobolmodule.h"
#include "cobolparser.h"

// Calls visit(list) for the lists applied in the text of environment, in
// the order of the walk: at every level the COPY operands, then the
// REPLACE operands, from the environment's own out to the source's; in
// replacement text only the lists after the one that produced it. visit
// answers false to end the walk.
template <class Visit>
void walkLists(const CobolParser::CobolParserEnvironment* environment, Visit visit) {
  Cobol::CopyReplace* passOver = environment->producer;
  Cobol::CopyReplace* copyList = environment->copy;
  Cobol::CopyReplace* replaceList = environment->replace;
  auto apply = [&passOver, &visit](Cobol::CopyReplace* list) {
    if (list == nullptr) return true;
    if (passOver != nullptr) {
      if (list == passOver) passOver = nullptr;
      return true;
    }
    return visit(list);
  };
  while (copyList != nullptr || replaceList != nullptr) {
    if (!apply(copyList) || !apply(replaceList)) return;
    if (copyList != nullptr) copyList = copyList->previous;
    if (replaceList != nullptr) replaceList = replaceList->previous;
  }
}

#endif
