#ifndef PERFORMFUNCTIONS_H
#define PERFORMFUNCTIONS_H

// The procedure ranges that PERFORM runs: perform functions (ranges
// generated as member functions of their own, called directly), the
// range calls of the two PERFORM layouts, and the loop variables the
// PERFORM and SEARCH statements of a sentence declare.

#include "cobolmodule.h"
#include "comp_cclip.h"
#include "comp_text.h"

// The PERFORM layout of a program: perform functions where the option
// performCall chose them, except in a program that contains others and
// has a USE GLOBAL section that is no function. The programs it
// contains run that section from their own code, which reaches a range
// of another program only as a function or through that program's
// sections dispatcher: such a program takes the sections layout.
bool usesPerformFunctions(Cobol::ProgramDefinition* program);

// While one program is generated, performCall holds that program's
// layout; the option comes back at the end.
class ProgramPerformLayout {
 public:
  explicit ProgramPerformLayout(Cobol::ProgramDefinition* program);
  ~ProgramPerformLayout();
  ProgramPerformLayout(const ProgramPerformLayout&) = delete;
  ProgramPerformLayout& operator=(const ProgramPerformLayout&) = delete;
};

// Numbers loop variables afresh; called once per program.
void startLoopNumbers();

// The place, at the head of a function about to be generated, for the
// loop variables of the sentences generated next. The function's jumps
// (GO TO, the cases of the sections dispatcher, the return points of
// the PERFORM macros) never cross a declaration there, so each starts
// at 0 and no path reads it unset.
Clip* openLoopVariables();

// Whether the count of PERFORM ... TIMES is a numeric literal whose
// value a long long holds, and that value: such a count is the loop's
// limit itself, any other is read into a limit variable.
bool constantTimesCount(Cobol::PerformStatement* perform, long long& count);

// Declares, in the place opened last, the loop variables of the
// sentence's PERFORM ... TIMES statements, nested ones included. Each
// statement gets its number. (A SEARCH declares its limit in a block of
// its own.)
void declareLoopVariables(Cobol::ProcedureSentence* sentence);

// The call that performs first through last (last null: first alone)
// by the PERFORM macros, or through the sections dispatcher, which
// leaves at once after a GOBACK inside the range.
Clip* genPerform(Cobol::Procedure* first, Cobol::Procedure* last);

// The definitions of every perform function of the division, inner
// ranges first; marks their procedures as emitted. prefix qualifies the
// member names ("C_name::").
CDummyBody* genProcedureFunctions(const Text& prefix, Cobol::ProcedureDivision* division);

// Control falling through procedures whose code lies in perform
// functions, in the order of the source: falling into the head of a
// function calls it, and the procedures up to the function's end, which
// that call ran, are passed over.
class FallThrough {
 public:
  // The call for an emitted procedure, or null when it heads no
  // function, the code before it jumped away, or the function called
  // last covers it.
  Clip* into(Cobol::Procedure* procedure);

 private:
  Cobol::Procedure* coveredThrough = nullptr;  // end of the function called last
};

#endif
