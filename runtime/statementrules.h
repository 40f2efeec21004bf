// Which record statements a file's open mode allows, by organisation and
// access mode. The file handle asks before it hands a statement on, so a
// refused statement changes neither the file nor its position.
#ifndef STATEMENTRULES_H
#define STATEMENTRULES_H

// writeAt: WRITE at a record number, which sequential access never
// gives: there every record goes after the last one.
enum class FileStatement { read, write, writeAt, rewrite, remove, start };

// False for DELETE, START and WRITE at a number of a file read front to
// back: the file kind lacks them, and its default answers them.
bool organizationHas(FileStatement statement, int organization);

// The second character of the status that refuses the statement in the
// open and access mode ('7' for READ and START, '8' for WRITE, '9' for
// REWRITE and DELETE), or 0 when they allow it.
char refusalOf(FileStatement statement, int organization, int access, int openMode);

#endif
