// EXAMINE: counting and replacing one character in an area. The
// character compares as an unsigned byte. Each returns the number of
// bytes counted or replaced; an area size of 0 or below gives 0.
#ifndef EXAMINE_H
#define EXAMINE_H

int countAll(void const* area, int size, int c);
int countLeading(void const* area, int size, int c);
// The bytes before the first c: size when c does not occur.
int countUntilFirst(void const* area, int size, int c);

int replaceAll(void* area, int size, char c, char by);
int replaceLeading(void* area, int size, char c, char by);
// 1 when a c was replaced, else 0.
int replaceFirst(void* area, int size, char c, char by);
// Replaces every byte before the first c.
int replaceUntilFirst(void* area, int size, char c, char by);

#endif
