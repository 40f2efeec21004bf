#ifndef CORRESPONDING_H
#define CORRESPONDING_H

// MOVE, ADD and SUBTRACT CORRESPONDING: the pairs of same-named items of
// two groups, found level by level below same-named groups.

#include <vector>

#include "cgen.h"

struct CorrespondingPair {
  Cobol::DataLevel* receiving;
  Cobol::DataLevel* sending;
};

// The pairs of the two groups in the order of the sending group's items,
// at every depth.
std::vector<CorrespondingPair> correspondingPairs(Cobol::DataLevel* receiving,
                                                  Cobol::DataLevel* sending);

// The code of every pair: a MOVE for '=', an ADD for '+', a SUBTRACT for
// '-', the last two only for pairs of numeric elementary items. With an error flag (ON SIZE ERROR) the exception bits of each pair
// are gathered after it. The caller owns the result.
CDummyBody* corr(Cobol::DataLevel* receiving, Cobol::Subscripts* receivingSubscripts,
                 Cobol::DataLevel* sending, Cobol::Subscripts* sendingSubscripts, char operation,
                 const char* errorFlag, int rounded);

#endif
