// Searches of a text in an area, for INSPECT (the BEFORE and AFTER
// INITIAL range bounds, the inline TALLYING of one counter and
// CONVERTING) and for STRING's DELIMITED BY.
//
// A text matches only where it fits in the area entirely. A text of
// length 0 (a reference-modified item, say) matches nowhere, so no scan
// can stand still on it. A negative area size counts as 0.
#ifndef TEXTSCAN_H
#define TEXTSCAN_H

// The offset of the first occurrence of the text; size when there is
// none.
int beforeFirst(void const* area, int size, void const* text, int textLength);
// The offset just past the first occurrence; size when there is none.
int afterFirst(void const* area, int size, void const* text, int textLength);

// Occurrences from left to right, each search going on after the last
// match (AA occurs once in AAA).
int countAll(void const* area, int size, void const* text, int textLength);
// Adjacent occurrences from offset 0.
int countLeading(void const* area, int size, void const* text, int textLength);

// Each byte that occurs in the from-table becomes the byte at the same
// position of the to-table (the first position where the from-table
// repeats a byte). A to-table shorter than the from-table repeats itself,
// as a figurative constant there must; an empty one converts nothing.
// Returns length.
int convertCharacters(void* data, int length, void const* from, int fromLength, void const* to,
                      int toLength);

#endif
