#ifndef ZARVODEBUG_H
#define ZARVODEBUG_H

// Test stand-in of the debugging plug-in: what programs built with -g
// call. Shown texts go to standard error, one line per display, the
// pieces separated by one blank.

#include <string>

// The text of an item that debugDP shows.
#include "tostring.h"

// Generated code names the standard string type unqualified.
using std::string;

// Non-zero when the item's display name is the one asked for (case
// ignored).
int debugMN(const char* requested, const char* displayName);
// A subscript's text, for building a table element's display name.
string debugMS(int subscript);
// Shows one piece of the display.
void debugDP(const char* text);
void debugDP(const string& text);
// Ends a display: the line is written when it holds anything.
void debugCL();

#endif
