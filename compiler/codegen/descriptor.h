#ifndef DESCRIPTOR_H
#define DESCRIPTOR_H

// The one way every generator prints an operand. A Descriptor wraps the
// syntax node that stands for an operand (a data item, an index, a file
// record area, a literal, a figurative constant, a special register, an
// intrinsic function call, an SQL literal token), first brings it to the
// thing that is addressed, then answers the generators' questions with
// new code-model nodes that belong to the caller:
// - its kind (alphanumeric, edited, group, binary ...);
// - its address and its subscripted name (descriptoraddress.cc), and
//   whether that address is fixed (descriptorfixed.cc);
// - its length, its sending length, its native content
//   (descriptorlength.cc);
// - the argument form that selects the runtime overload, its text
//   through toString and its value as a SIDI (descriptorforms.cc).
//
// Constructs the generator cannot translate take the not-implemented
// path: reported, counted, and a comment in place of the expression.

#include <string>

#include "cgen.h"

class Descriptor {
 public:
  Cobol::CobolNode* node;          // the operand after normalisation
  Cobol::Subscripts* subscripts;   // subscripts of the reference, or null
  Cobol::SubString* refmod;        // reference modification, or null
  int rounded;                     // a receiving field with ROUNDED
  int owned;                       // node is a synthetic item freed here

  // For a data reference its own subscripts and reference modification
  // replace the arguments; a receiving field brings its ROUNDED flag.
  Descriptor(Cobol::CobolNode* node, Cobol::Subscripts* subscripts, Cobol::SubString* refmod,
             int rounded);
  // A character array the caller declared in the generated code, such
  // as a temporary of MOVE: its address is its bare name.
  Descriptor(const char* name, int size);
  ~Descriptor();
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  // The storage facts of a data item or RENAMES item, else null.
  Cobol::DataInfo* getDataInfo() const;
  int getClassNumber() const { return node->getClassNumber(); }
  bool isKindOf(int number) const { return node->isKindOf(number); }

  bool isAlphaNumeric() const;
  bool isEdited() const;
  bool isGroup() const;
  bool isAlpha() const;
  bool isBinary() const;
  // A JUSTIFIED RIGHT item as a whole: what moves into it goes to its
  // right end. The characters a reference modification selects are an
  // item of their own, never justified.
  bool isJustified() const;

  // The item reference with its subscripts: bracket indexes inside the C
  // name of split working storage, macro arguments after it. Missing
  // subscripts name the first element, or the loop counters "_s_" i.
  Clip* subscriptedName(bool firstElement) const;
  Clip* address(bool firstElement) const;
  // Whether the address and the sending length are the same on every
  // run and known when the program is linked (descriptorfixed.cc): a
  // literal, or an item of the program's static storage named with
  // literal subscripts and reference modification positions, if any.
  bool isFixed() const;

  // The length in bytes when known at compile time, else -1. A group
  // whose last table has OCCURS DEPENDING ON has its current size, the
  // entries the count gives; as a receiving item that holds the count
  // itself it keeps its maximum, since the move may change the count.
  int lengthValue() const;
  Clip* length() const;
  // The length as a sending item: the current size of such a group,
  // wherever its count lies.
  int srcLengthValue() const;
  Clip* srcLength() const;
  // The bytes the operand occupies: such a group at its maximum size.
  Clip* wholeLength() const;
  // The native value, for native comparisons, assignments and integers.
  Clip* content() const;

  // Appends the operand's runtime argument form.
  void dataPointer(CFunctionCall* call) const;
  void dataPointer(CCallStatement* statement) const;
  // A call of toString on the operand.
  CFunctionCall* stringReference() const;
  void stringReference(CFunctionCall* call) const;
  // The operand's value as a decimal-number expression.
  Clip* sidi() const;

 private:
  // The data item or RENAMES item as an addressable expression.
  Clip* itemAddress(bool firstElement) const;
  // The text put in place of the subscript at position i (0-based).
  Clip* subscriptText(int i, bool inBrackets, bool firstElement) const;
  // Start of a reference modification as an integer expression.
  Clip* refmodStart() const;
  // The word or length that follows a data item's address.
  void usageForm(CFunctionCall* call, Cobol::DataInfo* info) const;
  int lengthValueAs(bool receiving) const;
  Clip* lengthAs(bool receiving) const;
  // The last table of the item whose DEPENDING ON count sets the item's
  // current size; null when the item has a fixed size in that role.
  Cobol::DataLevel* varyingTable(bool receiving) const;
  bool hasCurrentSize(bool receiving) const;
  // The item's current size as an expression; null for a fixed size.
  Clip* currentSize(bool receiving) const;
};

// The address of the characters of an alphanumeric function's value,
// made where it stands (its reference modification apart).
Clip* functionText(Cobol::FunctionCall* call);

// The entries a table with OCCURS DEPENDING ON holds now: its count,
// kept within 0 and the maximum.
Clip* currentOccurs(Cobol::Occurs* occurs);
// Whether the DEPENDING ON item of the table lies within item: a move
// into item may change the count, so item receives at its maximum size.
bool countWithin(Cobol::CobolNode* item, Cobol::Occurs* occurs);

// The bytes of hexadecimal text: two digits a byte, a lone last digit a
// byte of its own value.
std::string hexBytes(const char* text);
int fromHex(char c);
// The bytes of an octal literal's value, the most significant non-zero
// byte first, at least one; false (after the generator error) when the
// value needs more than 32 bits.
bool octalBytes(Cobol::OctalLiteral* literal, std::string& bytes);

// A temporary Descriptor on a bare node: a data reference brings its own
// subscripts and reference modification.
inline Clip* address(Cobol::CobolNode* node, bool firstElement) {
  return Descriptor(node, nullptr, nullptr, 0).address(firstElement);
}
inline Clip* length(Cobol::CobolNode* node) { return Descriptor(node, nullptr, nullptr, 0).length(); }
inline int lengthValue(Cobol::CobolNode* node) {
  return Descriptor(node, nullptr, nullptr, 0).lengthValue();
}
inline Clip* srcLength(Cobol::CobolNode* node) {
  return Descriptor(node, nullptr, nullptr, 0).srcLength();
}
inline Clip* wholeLength(Cobol::CobolNode* node) {
  return Descriptor(node, nullptr, nullptr, 0).wholeLength();
}
inline int srcLengthValue(Cobol::CobolNode* node) {
  return Descriptor(node, nullptr, nullptr, 0).srcLengthValue();
}
inline Clip* content(Cobol::CobolNode* node) { return Descriptor(node, nullptr, nullptr, 0).content(); }
inline void dataPointer(CFunctionCall* call, Cobol::CobolNode* node) {
  Descriptor(node, nullptr, nullptr, 0).dataPointer(call);
}
inline void dataPointer(CCallStatement* statement, Cobol::CobolNode* node) {
  Descriptor(node, nullptr, nullptr, 0).dataPointer(statement);
}
inline void addressNLength(CFunctionCall* call, Cobol::CobolNode* node) {
  Descriptor operand(node, nullptr, nullptr, 0);
  call->addArgument(operand.address(false));
  call->addArgument(operand.length());
}
inline void addressNLength(CCallStatement* statement, Cobol::CobolNode* node) {
  addressNLength(statement->call, node);
}
inline void addressNSrcLength(CFunctionCall* call, Cobol::CobolNode* node) {
  Descriptor operand(node, nullptr, nullptr, 0);
  call->addArgument(operand.address(false));
  call->addArgument(operand.srcLength());
}
inline void addressNSrcLength(CCallStatement* statement, Cobol::CobolNode* node) {
  addressNSrcLength(statement->call, node);
}

#endif
