// The hand-over of console DISPLAY and ACCEPT to the terminal screen.
//
// The screen code calls routeDisplayToScreen when it starts curses, with
// a writer that shows a text at the cursor and refreshes the screen.
// From then on every console display goes through that writer instead of
// standard output, until the screen is left before a message that ends
// the run (null: standard output again).
#ifndef SCREENROUTE_H
#define SCREENROUTE_H

using ScreenTextWriter = void (*)(char const* text, int length);

// Flushes what standard output still holds, so that it appears before
// the screen takes over the terminal.
void routeDisplayToScreen(ScreenTextWriter writer);

// A console ACCEPT from the terminal while the screen is in use: the
// characters typed show at the cursor, Backspace takes the last one
// back, and Enter ends the line, whose next line the cursor goes to.
// Stores at most length characters (more sound the bell) and returns how
// many; with a keyboard gone the line ends as it stands.
int readLineAtCursor(char* area, int length);

#endif
