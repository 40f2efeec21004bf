#ifndef OPERANDS_H
#define OPERANDS_H

// Steps shared by the operand routines (literals, data references,
// expressions, procedure names): stamping a finished node, and giving
// the position back with whatever a failed alternative built.

#include "cobolmodule.h"
#include "cobolparser.h"

namespace operands {

// The node, stamped from start to the last token consumed.
template <class Node>
Node* stamped(CobolParser& parser, Node* node, const ParserState& start) {
  parser.setCoordinates(node, start);
  return node;
}

// A failed alternative: the parser back at start, built (a whole subtree
// or null) freed; always null, so that callers can return it.
inline std::nullptr_t giveBack(CobolParser& parser, const ParserState& start,
                               TreeNode* built = nullptr) {
  TreeNode::deleteTree(built);
  parser.setParserState(start);
  return nullptr;
}

// The declaration stored with a symbol table entry.
inline Cobol::CobolNode* declarationOf(const CobolParser& parser, Symbol* entry) {
  return static_cast<Cobol::CobolNode*>(parser.getNode(entry));
}

// True when node is of exactly that class, not of a class derived from it.
inline bool hasClass(const Cobol::CobolNode* node, int classNumber) {
  return node != nullptr && node->getClassNumber() == classNumber;
}

// The storage facts of an operand that names a whole data item (no
// reference modification), or null.
inline const Cobol::DataInfo* wholeItemInfo(const Cobol::CobolNode* operand) {
  if (operand == nullptr || !operand->isKindOf(Cobol::DataIdentifier::classNumber)) return nullptr;
  const auto* identifier = static_cast<const Cobol::DataIdentifier*>(operand);
  if (identifier->getSubstring() != nullptr || identifier->ref == nullptr) return nullptr;
  if (!identifier->ref->isKindOf(Cobol::DataLevel::classNumber)) return nullptr;
  return static_cast<const Cobol::DataLevel*>(identifier->ref)->dataInfo;
}

// The storage facts of the data item an identifier names, a level-66
// entry's included, reference-modified or not; null when it names none.
inline const Cobol::DataInfo* declaredItemInfo(const Cobol::DataIdentifier* identifier) {
  const Cobol::CobolNode* entry = identifier->ref;
  if (entry == nullptr) return nullptr;
  if (entry->isKindOf(Cobol::DataLevel::classNumber)) return static_cast<const Cobol::DataLevel*>(entry)->dataInfo;
  if (entry->isKindOf(Cobol::RenamesRecord::classNumber)) {
    return static_cast<const Cobol::RenamesRecord*>(entry)->dataInfo;
  }
  return nullptr;
}

// The OCCURS clauses from the item up through its enclosing entries.
inline int occursLevels(const Cobol::CobolNode* item) {
  int levels = 0;
  for (const SyntaxNode* node = item;
       node != nullptr && static_cast<const Cobol::CobolNode*>(node)->isKindOf(Cobol::DataLevel::classNumber);
       node = node->getParent()) {
    if (static_cast<const Cobol::DataLevel*>(node)->occurs != nullptr) ++levels;
  }
  return levels;
}

// Whether a data declaration of a containing program is seen in the
// programs it contains: a data item when it is GLOBAL, an index name
// when the table it indexes is. Other names (switch conditions, screens)
// are seen everywhere.
inline bool seenInContainedPrograms(const Cobol::CobolNode* declaration) {
  const SyntaxNode* item = declaration;
  if (declaration->isKindOf(Cobol::Index::classNumber)) {
    item = declaration->getParent(Cobol::DataDescription::classNumber);
    if (item == nullptr) return false;
  }
  if (!static_cast<const Cobol::CobolNode*>(item)->isKindOf(Cobol::DataDescription::classNumber)) return true;
  return static_cast<const Cobol::DataDescription*>(item)->global != 0;
}

// IN or OF before a qualifier.
inline bool qualifierFollows(CobolParser& parser) {
  return parser.optionalReserved("IN") != nullptr || parser.optionalReserved("OF") != nullptr;
}

// THRU or THROUGH in a range.
inline bool thruFollows(CobolParser& parser) {
  return parser.optionalReserved("THRU") != nullptr ||
         parser.optionalReserved("THROUGH") != nullptr;
}

}  // namespace operands

#endif
