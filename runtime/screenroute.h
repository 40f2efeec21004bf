// The hand-over of console DISPLAY to the terminal screen.
//
// The screen code calls routeDisplayToScreen once, when it starts curses,
// with a writer that shows a text at the cursor and refreshes the screen.
// From then on every console display goes through that writer instead of
// standard output.
#ifndef SCREENROUTE_H
#define SCREENROUTE_H

using ScreenTextWriter = void (*)(char const* text, int length);

// Flushes what standard output still holds, so that it appears before
// the screen takes over the terminal.
void routeDisplayToScreen(ScreenTextWriter writer);

#endif
