#ifndef COMPILEHARNESS_H
#define COMPILEHARNESS_H

#include <cstddef>
#include <cstdint>

// Compiles data as one COBOL source file, alone in an empty scratch
// directory (so COPY finds nothing else), with the settings at their
// defaults (but see chooseSettings in compileharness.cc): the reader, lexer and parser run, and the generator when the
// parse has no errors. Whatever is generated is thrown away.
void fuzzCompile(const uint8_t* data, size_t size);

#endif
