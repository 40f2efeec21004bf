// Debugging lines under COPY ... REPLACING and REPLACE. Without WITH
// DEBUGGING MODE a debugging line is a comment line, but only once the
// text is replaced: the operands match its words as if the D were not
// there (in the text and between the "==" of a left part alike). So
// while operands are in force the reader reads debugging lines, the
// hook tries the walk at each of their words and leaves out what no
// operand replaced; a run read back keeps what remains of such a line
// apart, as replacement text that is left out in the same way.

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operandlists.h"

bool CobolParser::debuggingLinesMatched() const {
  if (debuggingMode) return false;
  bool operands = false;
  walkLists(currentCobolEnvironment(), [&operands](Cobol::CopyReplace* list) {
    operands = !list->replacing.empty();
    return !operands;
  });
  return operands;
}

bool CobolParser::debuggingWordNext() const {
  if (debuggingMode) return false;
  const CobolParserEnvironment* environment = currentCobolEnvironment();
  if (environment->isReplacement) return environment->debugging;
  const CobolFileInputBox* box = environment->sourceBox;
  return box != nullptr && box->getColumnNumber() > 7 && box->onDebuggingLine();
}

void CobolParser::dropWord() {
  Text word;
  // Something goes, also where no text word starts ("==").
  if (!textWord(word, 0)) getChar();
}
