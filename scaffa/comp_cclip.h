#ifndef COMP_CCLIP_H
#define COMP_CCLIP_H

// The classes of the C++ code model that the code generator builds its
// output from, on the base and printer of comp_clip.h:
// - comp_cclip_expr.h: operators, casts, calls, names and literals;
// - comp_cclip_stmt.h: statements, labels, blocks, ifs, loops, switches;
// - comp_cclip_decl.h: comment, preprocessor and #line lines, class and
//   function declarations.
// Each class adds its own punctuation and layout when it is printed.

#include "comp_cclip_decl.h"
#include "comp_cclip_expr.h"
#include "comp_cclip_stmt.h"

#endif
