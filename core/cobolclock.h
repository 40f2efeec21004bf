// Where the date and time texts read the moment from.
//
// Not part of the runtime header: tests replace the clock to fix the
// moment and restore it afterwards.
#ifndef COBOLCLOCK_H
#define COBOLCLOCK_H

#include <sys/time.h>

// Fills the current time with microseconds, as gettimeofday does.
typedef void (*CobolClock)(struct timeval* now);

void systemClock(struct timeval* now);

extern CobolClock cobolClock;

#endif
