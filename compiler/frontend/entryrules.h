#ifndef ENTRYRULES_H
#define ENTRYRULES_H

// The rules of COBOL 85 that only a complete data description entry
// shows, once the storage attributes pass has given it its category and
// picture: each broken rule is an error at the clause or entry that
// breaks it.

#include "cobolmodule.h"
#include "cobolparser.h"

// The VALUE literal of a numeric item and the values of the condition
// names under one: a numeric literal or ZERO, and a signed literal only
// where the picture has an S.
void checkNumericValues(CobolParser& parser, const Cobol::DataRecord* record);

// A SIGN clause describes the sign of an item whose picture has an S; on
// a group it applies to the signed items below.
void checkSignClause(CobolParser& parser, const Cobol::DataLevel* entry);

// An elementary entry of display, national or packed-decimal usage takes
// its size from its PICTURE; without one (and without a VALUE literal to
// size it) it would describe nothing.
void checkPicturePresent(CobolParser& parser, const Cobol::DataRecord* record);

// A table is an item of a group in COBOL 85: OCCURS at level 01 or 77,
// which other compilers take, is translated and warned of under -W.
void warnOfTableRecord(CobolParser& parser, const Cobol::DataRecord* record);

// A table with OCCURS DEPENDING ON ends its record: no item but its own
// subordinates may follow it there, as none could keep its place when
// the count changes.
void checkDependingTableEndsRecord(CobolParser& parser, const Cobol::DataRecord* record);

// The object of OCCURS DEPENDING ON, once bound, is an integer item that
// the table neither is nor holds: the count must stand still while the
// table's size follows it.
void checkDependingObject(CobolParser& parser, const Cobol::Occurs* occurs);

// A record that redefines an EXTERNAL record shares its storage, which
// the run unit allocates at the size of the EXTERNAL record: it must not
// be longer.
void checkExternalRedefinition(CobolParser& parser, const Cobol::DataRecord* record);

// The item of a FILE STATUS clause, once bound, receives the two status
// characters: a two-character alphanumeric or numeric integer item of
// USAGE DISPLAY, outside tables, in working storage or linkage.
void checkFileStatusItem(CobolParser& parser, const Cobol::Select* select);

#endif
