/*
 * Small tree edits that clip setters and finalize methods share: hanging a part under its host,
 * ordering parts, and adjusting blanks and indentation.
 */
#include "comp_cclip_parts.h"

namespace cclip {

TextClip* textOf(const CompactString& s) {
  auto* t = new TextClip("");
  t->text = s;  // shares the entry instead of interning the bytes again
  return t;
}

TextClip* spaced(TextClip* t, int spacesBefore, int spacesAfter) {
  t->spacesBefore = static_cast<signed char>(spacesBefore);
  t->spacesAfter = static_cast<signed char>(spacesAfter);
  return t;
}

Clip* appendPart(Clip* host, Clip*& part, Clip* c) {
  if (c == nullptr) return nullptr;
  part = host->add(c);
  return c;
}

Clip* prependPart(Clip* host, Clip*& part, Clip* c) {
  if (c == nullptr) return nullptr;
  part = host->addFirst(c);
  return c;
}

void orderParts(Clip* host, std::initializer_list<Clip*> parts) {
  Clip* previous = nullptr;
  for (Clip* part : parts) {
    if (part == nullptr) continue;
    // A null previous puts the part first; {init, null, increment} thus gives init, increment,
    // then the host's other children.
    host->addAfter(part, previous);
    previous = part;
  }
}

void addColumns(Clip* c, int columns) {
  // Adds to the present value, so a clip already at 2 goes to 4; the sum must fit a signed char.
  c->indentDelta = static_cast<signed char>(c->indentDelta + columns);
}

void indentRun(Clip* from, const Clip* end, int columns) {
  for (Clip* c = from; c != nullptr && c != end; c = c->getNext()) addColumns(c, columns);
}

}  // namespace cclip
