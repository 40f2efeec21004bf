#ifndef HELDVALUES_H
#define HELDVALUES_H

// Function values evaluated once. A function reference is evaluated once
// where it is written, whatever the code of its statement does with it:
// its value goes into a block-local temporary "_fn_" n before the code
// that reads it, and every use of the call in that code names the
// temporary. So a STRING operand searched for its delimiter and then
// copied, a MOVE to several receivers or an EVALUATE subject compared by
// every WHEN still evaluate the function once, and a value the code never
// reads (INSPECT ... TALLYING ... FOR CHARACTERS counts only its length)
// is still made.
//
// Held are the known numeric functions but LENGTH, whose value is a
// length the compiler knows how to make without evaluating anything, and
// CHAR, REVERSE, LOWER-CASE, UPPER-CASE and CURRENT-DATE; the MAX and MIN
// of texts choose their argument once of their own (genMinMax).

#include <vector>

#include "cgen.h"

// Whether the call is one whose value can be held.
bool isHoldable(Cobol::FunctionCall* call);

// The temporary that holds the call's value while its holder lives, or
// null when the call is evaluated where it is used.
Clip* heldValue(const Cobol::FunctionCall* call);

// The calls held for one piece of code: a statement, or a condition whose
// abbreviated relations share a subject.
class HeldValues {
 public:
  HeldValues() = default;
  // The calls are evaluated where they are used again.
  ~HeldValues();
  HeldValues(const HeldValues&) = delete;
  HeldValues& operator=(const HeldValues&) = delete;

  // Evaluates the call into a temporary, after the steps added so far;
  // from now on its uses name the temporary. A call already held, or one
  // that cannot be, is left alone.
  void hold(Cobol::FunctionCall* call);
  // Every holdable call of node and under it, arguments before the call
  // that takes them (LENGTH's argument, whose value is never made, apart).
  void holdAll(Cobol::CobolNode* node);
  // Another step of the evaluation, in order (the choice of a MAX or MIN
  // of texts among its held arguments).
  void add(Clip* step);

  // The steps in order, null when there are none; the caller owns them.
  // Called after the code that uses the values is made: a temporary
  // that code never read is marked, so that g++ does not warn about it.
  Clip* takeEvaluations();

 private:
  std::vector<const Cobol::FunctionCall*> calls;
  std::vector<Clip*> declarations;
  Clip* evaluations = nullptr;
};

// The number of the last "_fn_" temporary of the file; reset for every
// source file.
extern unsigned int heldSequence;

#endif
