#ifndef CGENSTMNT_H
#define CGENSTMNT_H

// The statement generators: the dispatcher that turns each statement of
// the procedure division into code, and the statements that branch or
// end the program.

#include "cobolmodule.h"
#include "comp_cclip.h"

// Pending jump labels ("_L_" + number) that the paragraph layout places
// after the sentence, the paragraph or the section; 0 when none is due.
extern int labelCount;
extern int nextSentenceLabel;
extern int exitParagraphLabel;
extern int exitSectionLabel;
// Whether the statement just generated stands in its sentence itself and
// never lets control pass on (GO TO, GOBACK, STOP RUN).
extern bool lastSentenceJumped;

// The code of one statement; a statement that holds a construct the
// generator reports as not translated becomes the stop at its line.
Clip* c(Cobol::ProcedureStatement* statement);
// The code of the statements of a phrase or branch, in order; an empty
// body for null.
Clip* c(Cobol::ImperativeStatement* statements);

// The report of a statement without a generator, which c() turns into
// the stop at its line.
Clip* notImplemented(Cobol::ProcedureStatement* statement);

// The name of a new jump label "_L_" + number.
Text newLabelName(int& slot);

#endif
