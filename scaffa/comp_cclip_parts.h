#ifndef COMP_CCLIP_PARTS_H
#define COMP_CCLIP_PARTS_H

// Helpers that the code-model classes share while they add their
// decoration. Only the model's own sources include this file; users of
// the model include comp_cclip.h.

#include <initializer_list>

#include "comp_clip.h"
#include "comp_panic.h"

// An internal invariant of the model (a once-only setter called twice,
// a missing part that cannot be made up): stops the compiler, quoting
// the invariant.
#define CCLIP_REQUIRE(condition, invariant)                     \
  do {                                                          \
    if (!(condition)) PANIC("Assertion failed: %s", invariant); \
  } while (0)

namespace cclip {

// True when c is a clip of the model class with that number.
inline bool hasClass(const Clip* c, int classNumber) {
  return c != nullptr && c->getClassNumber() == classNumber;
}

// A text clip that shares the interned s; the null string prints nothing.
TextClip* textOf(const CompactString& s);

// t with the blank wishes set; gives t.
TextClip* spaced(TextClip* t, int spacesBefore, int spacesAfter);

// Appends c to host and records it in part; a null c changes nothing
// and gives null, otherwise c.
Clip* appendPart(Clip* host, Clip*& part, Clip* c);
// The same with c placed first.
Clip* prependPart(Clip* host, Clip*& part, Clip* c);

// Moves the non-null parts to the front of host, in the order given.
void orderParts(Clip* host, std::initializer_list<Clip*> parts);

// Adds columns to c's indentDelta.
void addColumns(Clip* c, int columns);

// Adds columns to the indentDelta of from and of each sibling after it,
// up to end (excluded; null runs to the last child).
void indentRun(Clip* from, const Clip* end, int columns);

}  // namespace cclip

#endif
