#include "comp_clip.h"

#include "comp_panic.h"

// ---------------------------------------------------------------------
// Finalizing

// The successor is taken after each clip is finalized, so the
// decoration a clip adds to itself is walked as well.
void Clip::finalizeTree() {
  for (TreeNode* node = this; node != nullptr; node = node->getNextDeepLimited(this)) {
    static_cast<Clip*>(node)->finalizeOnce();
  }
}

// ---------------------------------------------------------------------
// Child editing

TextClip* Clip::add(const char* s) { return add(new TextClip(s)); }
TextClip* Clip::add(const Text& t) { return add(new TextClip(t)); }
TextClip* Clip::add(char c) { return add(new TextClip(c)); }
TextClip* Clip::add(int n) { return add(new TextClip(n)); }

TextClip* Clip::addFirst(const char* s) { return addFirst(new TextClip(s)); }
TextClip* Clip::addFirst(const Text& t) { return addFirst(new TextClip(t)); }
TextClip* Clip::addFirst(char c) { return addFirst(new TextClip(c)); }
TextClip* Clip::addFirst(int n) { return addFirst(new TextClip(n)); }

TextClip* Clip::addBefore(const char* s, Clip* before) { return addBefore(new TextClip(s), before); }
TextClip* Clip::addBefore(const Text& t, Clip* before) { return addBefore(new TextClip(t), before); }
TextClip* Clip::addBefore(char c, Clip* before) { return addBefore(new TextClip(c), before); }
TextClip* Clip::addBefore(int n, Clip* before) { return addBefore(new TextClip(n), before); }

TextClip* Clip::addAfter(const char* s, Clip* after) { return addAfter(new TextClip(s), after); }
TextClip* Clip::addAfter(const Text& t, Clip* after) { return addAfter(new TextClip(t), after); }
TextClip* Clip::addAfter(char c, Clip* after) { return addAfter(new TextClip(c), after); }
TextClip* Clip::addAfter(int n, Clip* after) { return addAfter(new TextClip(n), after); }

namespace {

TextClip* startingALine(TextClip* text) {
  text->newlinesBefore = 1;
  return text;
}

}  // namespace

TextClip* Clip::addLine(const char* s, Clip* before) {
  return addBefore(startingALine(new TextClip(s)), before);
}
TextClip* Clip::addLine(const Text& t, Clip* before) {
  return addBefore(startingALine(new TextClip(t)), before);
}
TextClip* Clip::addLine(char c, Clip* before) {
  return addBefore(startingALine(new TextClip(c)), before);
}
TextClip* Clip::addLine(int n, Clip* before) {
  return addBefore(startingALine(new TextClip(n)), before);
}

namespace {

// The placements relative to a clip need it to hang somewhere: beside
// a root there is no chain to join.
void requireParent(const Clip* c) {
  if (c->getParent() == nullptr) PANIC("Attempt to link a node in 2 chains");
}

}  // namespace

// A clip placed just before itself is already where it belongs: linking
// it relative to itself would unlink the very clip it is to stand by.
void Clip::placeBefore(Clip* x, Clip* before) {
  if (x == before) {
    if (x->getParent() != this) PANIC("Attempt to link a node in 2 chains");
    return;
  }
  x->link(this, before);
}

void Clip::placeAfter(Clip* x, Clip* after) {
  if (after == nullptr) {
    placeBefore(x, getChild());
    return;
  }
  if (after->getParent() != this) PANIC("Attempt to link a node in 2 chains");
  placeBefore(x, after->getNext());
}

Clip* Clip::linkBefore(Clip* c) {
  if (c == nullptr) return nullptr;
  requireParent(c);
  link(c->getParent(), c);
  return c;
}

Clip* Clip::linkAfter(Clip* c) {
  if (c == nullptr) return nullptr;
  requireParent(c);
  c->getParent()->placeAfter(this, c);
  return c;
}

Clip* Clip::linkAbove(Clip* c) {
  if (c == nullptr) return nullptr;
  if (c == this) PANIC("Attempt to link a node beneath itself");
  requireParent(c);
  link(c->getParent(), c);
  c->link(this);
  return c;
}

// ---------------------------------------------------------------------
// Printing

namespace {

// As n writes of a blank; a run goes out at once.
void writeBlanks(OutputBox& box, int n) {
  static const char blanks[] = "                                ";
  const int run = static_cast<int>(sizeof blanks) - 1;
  if (n == 1) {
    box << ' ';
    return;
  }
  for (; n > run; n -= run) box.putChars(blanks, run);
  if (n > 0) box.putChars(blanks, n);
}

}  // namespace


// A parent is finalized before its children, and each child only when
// the print reaches it, after its earlier siblings have been printed.
void Clip::serialize(OutputBox& box, int indent, int& pendingNewlines, int& pendingSpaces) {
  finalizeOnce();
  const int own = indentation(indent);
  mergeBefore(pendingNewlines, pendingSpaces);
  for (Clip* c = getChild(); c != nullptr; c = c->getNext()) {
    c->serialize(box, own, pendingNewlines, pendingSpaces);
  }
  mergeAfter(pendingNewlines, pendingSpaces);
}

// Pending blanks at the end are dropped; pending line breaks are written.
void Clip::serialize(OutputBox& box) {
  int pendingNewlines = 0;
  int pendingSpaces = 0;
  serialize(box, 0, pendingNewlines, pendingSpaces);
  for (; pendingNewlines > 0; --pendingNewlines) box << '\n';
}

// ---------------------------------------------------------------------
// TextClip and ReferenceClip

TextClip::TextClip(const char* s) : text(s) {
  if (s == nullptr) PANIC("TextClip built from a null text");
}

TextClip::TextClip(char c) : text(Text(c)) {}

TextClip::TextClip(int n) : text(Text(n)) {}

// The indentation of a line is that of the first text printed on it.
void TextClip::serialize(OutputBox& box, int indent, int& pendingNewlines, int& pendingSpaces) {
  const int own = indentation(indent);
  mergeBefore(pendingNewlines, pendingSpaces);
  if (pendingNewlines > 0) {
    pendingSpaces = 0;  // blanks are never written at the start of a line
    for (; pendingNewlines > 0; --pendingNewlines) box << '\n';
    writeBlanks(box, own);
  }
  writeBlanks(box, pendingSpaces);
  const char* chars = text;
  const int size = text.size();
  for (int i = 0; i < size;) {
    // The characters up to the next line break go out as one run.
    int end = i;
    while (end < size && chars[end] != '\n' && chars[end] != '\r') ++end;
    box.putChars(chars + i, end - i);
    if (end == size) break;
    box << '\n';
    if (chars[end] == '\n') writeBlanks(box, own);
    i = end + 1;
  }
  // Set, not merged: a negative wish passes on to the next clip.
  pendingNewlines = newlinesAfter;
  pendingSpaces = spacesAfter;
}

void ReferenceClip::serialize(OutputBox& box, int indent, int& pendingNewlines,
                              int& pendingSpaces) {
  if (referenced != nullptr) referenced->serialize(box, indent, pendingNewlines, pendingSpaces);
}
