#ifndef COMP_CLIP_H
#define COMP_CLIP_H

// The base of the C++ code model and its printer.
//
// The code generator never writes C++ text directly: it builds a tree of
// clips and prints the finished tree once into an output box. A clip is
// a tree node that carries layout wishes (line breaks and blanks before
// and after it, indentation); its children, in order, are what it
// prints. Text clips are the leaves that hold the characters. The
// model's statement and expression classes are clips that add their own
// punctuation and layout in finalize, just before they are printed.
//
// Writing a model class:
// - derive from Clip (or TextClip for a fixed leaf), give the class its
//   number from ClipNumber and return it from getClassNumber;
// - put the decoration into finalize, which the printer calls once, on a
//   parent before its children, when the print reaches the clip; a clip
//   whose decoration needs another clip finalized first (a definition
//   that repeats its declaration) calls finalizeOnce on it;
// - a class that overrides serialize(OutputBox&, int, int&, int&) adds
//   `using Clip::serialize;` to keep serialize(OutputBox&) visible.
//
// A clip owns its children. The whole tree is freed once from its root
// with TreeNode::deleteTree; a clip's destructor releases only its own
// interned texts.

#include <type_traits>

#include "comp_obox.h"
#include "comp_text.h"
#include "comp_tree.h"

// Class numbers of the model's classes, in the alphabetical order of
// their names. Clip, TextClip, ReferenceClip and clips defined outside
// the model have 0. The model's rules and the generator's debugging
// support tell clips apart by these numbers.
namespace ClipNumber {
constexpr int none = 0;
constexpr int CAssignOperator = 1;
constexpr int CAssignStatement = 2;
constexpr int CBinaryOperator = 3;
constexpr int CBody = 4;
constexpr int CBreak = 5;
constexpr int CCallStatement = 6;
constexpr int CCase = 7;
constexpr int CCast = 8;
constexpr int CCharLiteral = 9;
constexpr int CClass = 10;
constexpr int CCommentBlock = 11;
constexpr int CCommentLine = 12;
constexpr int CContinue = 13;
constexpr int CDebugLocation = 14;
constexpr int CDo = 15;
constexpr int CDummyBody = 16;
constexpr int CDynamicGoto = 17;
constexpr int CExpressionStatement = 18;
constexpr int CFor = 19;
constexpr int CFunction = 20;
constexpr int CFunctionCall = 21;
constexpr int CGoto = 22;
constexpr int CId = 23;
constexpr int CIf = 24;
constexpr int CLabel = 25;
constexpr int CName = 26;
constexpr int CNumericLiteral = 27;
constexpr int CPostfixOperator = 28;
constexpr int CPrepro = 29;
constexpr int CReturn = 30;
constexpr int CStatement = 31;
constexpr int CStringLiteral = 32;
constexpr int CSwitch = 33;
constexpr int CTernaryOperator = 34;
constexpr int CThrow = 35;
constexpr int CType = 36;
constexpr int CUnaryOperator = 37;
constexpr int CWhile = 38;
}  // namespace ClipNumber

class TextClip;

class Clip : public TreeNode {
 public:
  // Layout wishes. A positive line-break or blank wish asks for at least
  // that many; a negative one forces the pending count to itself (nothing
  // is written, and positive wishes that follow are ignored until a text
  // is printed); 0 is no wish.
  signed char newlinesBefore = 0;
  signed char newlinesAfter = 0;
  signed char spacesBefore = 0;
  signed char spacesAfter = 0;
  // Columns added to the enclosing indentation.
  signed char indentDelta = 0;
  // When 0 or more, the clip's indentation whatever encloses it.
  signed char absoluteIndent = -1;
  // The clip and everything in it are indented from the start of the
  // line instead of from the enclosing indentation.
  signed char noIndent = 0;
  // finalize has run.
  signed char finalized = 0;

  Clip() = default;
  ~Clip() override = default;

  // Adds the clip's own decoration; nothing in Clip, TextClip and
  // ReferenceClip.
  virtual void finalize() {}
  virtual int getClassNumber() const { return ClipNumber::none; }
  // Prints the clip within a running print: indent is the enclosing
  // indentation; pendingNewlines and pendingSpaces are the print's two
  // counters, which only text clips turn into characters.
  virtual void serialize(OutputBox& box, int indent, int& pendingNewlines, int& pendingSpaces);
  // Prints the tree rooted here; only box's operator<<(char) is used.
  virtual void serialize(OutputBox& box);

  // finalize, unless it has run already; inline, as the printer asks at
  // every clip.
  void finalizeOnce() {
    if (finalized) return;
    finalize();
    finalized = 1;
  }
  // finalizeOnce on every clip of the subtree, in print order, ahead of
  // printing, so that the finalized tree can be adjusted before it is
  // printed. Clips that finalizing adds are visited too.
  void finalizeTree();

  // ---- Child editing ----
  // A null clip is ignored and gives null. A clip that hangs elsewhere
  // is moved. The text forms place a new TextClip. The before and after
  // clips must be children of this clip; a clip of another parent is the
  // panic "Attempt to link a node in 2 chains".

  // x becomes the last child.
  template <class C, class = std::enable_if_t<std::is_base_of_v<Clip, C>>>
  C* add(C* x) {
    if (x != nullptr) x->link(this);
    return x;
  }
  TextClip* add(const char* s);
  TextClip* add(const Text& t);
  TextClip* add(char c);
  TextClip* add(int n);

  // add, returning this clip so that calls chain.
  template <class X>
  Clip* cat(const X& x) {
    add(x);
    return this;
  }

  // x becomes the first child.
  template <class C, class = std::enable_if_t<std::is_base_of_v<Clip, C>>>
  C* addFirst(C* x) {
    if (x != nullptr) placeBefore(x, getChild());
    return x;
  }
  TextClip* addFirst(const char* s);
  TextClip* addFirst(const Text& t);
  TextClip* addFirst(char c);
  TextClip* addFirst(int n);

  // x goes just before the child before; at the end when before is null.
  template <class C, class = std::enable_if_t<std::is_base_of_v<Clip, C>>>
  C* addBefore(C* x, Clip* before) {
    if (x != nullptr) placeBefore(x, before);
    return x;
  }
  TextClip* addBefore(const char* s, Clip* before);
  TextClip* addBefore(const Text& t, Clip* before);
  TextClip* addBefore(char c, Clip* before);
  TextClip* addBefore(int n, Clip* before);

  // x goes just after the child after; first when after is null.
  template <class C, class = std::enable_if_t<std::is_base_of_v<Clip, C>>>
  C* addAfter(C* x, Clip* after) {
    if (x != nullptr) placeAfter(x, after);
    return x;
  }
  TextClip* addAfter(const char* s, Clip* after);
  TextClip* addAfter(const Text& t, Clip* after);
  TextClip* addAfter(char c, Clip* after);
  TextClip* addAfter(int n, Clip* after);

  // addBefore of a new text clip that starts a new line.
  TextClip* addLine(const char* s, Clip* before);
  TextClip* addLine(const Text& t, Clip* before);
  TextClip* addLine(char c, Clip* before);
  TextClip* addLine(int n, Clip* before);

  // This clip moves to just before or after c, under c's parent, or takes
  // c's place with c as its last child. c must have a parent. Each gives c.
  Clip* linkBefore(Clip* c);
  Clip* linkAfter(Clip* c);
  Clip* linkAbove(Clip* c);

  Clip* getParent() const { return clip(TreeNode::getParent()); }
  Clip* getChild() const { return clip(TreeNode::getChild()); }
  Clip* getLastChild() const { return clip(TreeNode::getLastChild()); }
  Clip* getNext() const { return clip(TreeNode::getNext()); }
  Clip* getPrevious() const { return clip(TreeNode::getPrevious()); }

 protected:
  // The indentation of this clip inside one of indentation indent.
  int indentation(int indent) const {
    if (noIndent) return 0;
    if (absoluteIndent >= 0) return absoluteIndent;
    return indent + indentDelta;
  }
  // Merges the before wishes into the print's counters, or the after ones.
  void mergeBefore(int& pendingNewlines, int& pendingSpaces) const {
    merge(pendingNewlines, newlinesBefore);
    merge(pendingSpaces, spacesBefore);
  }
  void mergeAfter(int& pendingNewlines, int& pendingSpaces) const {
    merge(pendingNewlines, newlinesAfter);
    merge(pendingSpaces, spacesAfter);
  }
  // Positive wishes of neighbours do not add up: the larger one wins. A
  // negative wish replaces what is pending and blocks positive wishes
  // until a text is printed.
  static void merge(int& pending, int wish) {
    if (wish < 0) {
      pending = wish;
    } else if (wish > 0 && pending >= 0 && pending < wish) {
      pending = wish;
    }
  }

 private:
  static Clip* clip(TreeNode* node) { return static_cast<Clip*>(node); }
  void placeBefore(Clip* x, Clip* before);
  void placeAfter(Clip* x, Clip* after);
};

// A leaf that writes its text; the only clip that writes characters.
class TextClip : public Clip {
 public:
  CompactString text;

  // s must not be null: a null text is an internal fault and panics.
  explicit TextClip(const char* s);
  explicit TextClip(const Text& t) : text(t) {}
  explicit TextClip(char c);
  // The decimal form of n.
  explicit TextClip(int n);

  using Clip::serialize;
  // Writes the pending line breaks and blanks, then the text: a '\n' in
  // it starts a line at the clip's indentation, a '\r' one without
  // indentation.
  void serialize(OutputBox& box, int indent, int& pendingNewlines, int& pendingSpaces) override;
};

// Prints another clip of the tree a second time, in its own place; the
// referenced clip is not owned, and the reference's own layout wishes
// play no part.
class ReferenceClip : public Clip {
 public:
  Clip* referenced;

  explicit ReferenceClip(Clip* c) : referenced(c) {}

  using Clip::serialize;
  void serialize(OutputBox& box, int indent, int& pendingNewlines, int& pendingSpaces) override;
};

#endif
