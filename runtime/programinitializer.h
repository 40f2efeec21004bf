// The load-time object that reads the runtime's environment variables.
#ifndef PROGRAMINITIALIZER_H
#define PROGRAMINITIALIZER_H

// Reads COBFLAGS into cobFlags and COBSWITCH into the switches: switch i
// is on when character i of COBSWITCH is "1", off for any other
// character; switches past the end of the text keep their value.
struct CobolProgramInitializer {
  CobolProgramInitializer();
};

extern CobolProgramInitializer cobolProgramInitializer;

#endif
