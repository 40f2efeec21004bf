// INSPECT TALLYING and REPLACING with several clauses, each clause in its
// own range of positions (BEFORE and AFTER INITIAL).
//
// Generated code builds one Inspecter on the inspected area, adds its
// clauses in the order written, runs doTally or doReplace once and reads
// the counters with getTally.
#ifndef INSPECTER_H
#define INSPECTER_H

// The positions of the inspected area a phrase with both an AFTER and a
// BEFORE delimiter covers, from start up to, not including, end; never
// start > end.
struct InspectBounds {
  int start;
  int end;
};

// The two delimiters are searched in the order written, the second only
// within the bounds the first left: AFTER "O" BEFORE "L" on HELLO WORLD
// covers " WOR" (the L after the O ends it), BEFORE "L" AFTER "O" covers
// nothing (no O before the first L). A delimiter that does not occur
// leaves the rest of the range for BEFORE and nothing for AFTER.
InspectBounds inspectBounds(void const* area, int size, void const* after, int afterLength,
                            void const* before, int beforeLength, int beforeWrittenFirst);

class Inspecter {
 public:
  // The modes of the clauses; TALLYING has no FIRST.
  enum Mode { modeStopped = -1, modeCharacters = 0, modeAll = 1, modeLeading = 2, modeFirst = 3 };

  // A clause applies to the positions from start up to, not including,
  // end. The texts are not copied: they are the statement's operands.
  struct TallyClause {
    int mode;
    int start;
    int end;
    int counter;
    char const* text;
    int textLength;
  };
  struct ReplaceClause {
    int mode;
    int start;
    int end;
    char const* text;
    char const* replacement;
    int textLength;
    int replacementLength;
  };

  char* data;  // REPLACING changes it in place
  int length;
  int* tallies;
  int tallyCount;  // counters allocated: the highest index + 1
  TallyClause* tallyClauses;
  int tallyClauseCount;
  ReplaceClause* replaceClauses;
  int replaceClauseCount;

  Inspecter(char* data, int length);
  ~Inspecter();
  Inspecter(Inspecter const&) = delete;
  Inspecter& operator=(Inspecter const&) = delete;

  // An end of -1 means the whole length. CHARACTERS takes no text.
  void addTally(int counter, int mode, void const* text, int textLength, int start, int end);
  void addReplacing(int mode, void const* text, int textLength, void const* replacement,
                    int replacementLength, int start, int end);
  // The same with the range of a phrase that has both delimiters.
  void addTally(int counter, int mode, void const* text, int textLength, InspectBounds bounds) {
    addTally(counter, mode, text, textLength, bounds.start, bounds.end);
  }
  void addReplacing(int mode, void const* text, int textLength, void const* replacement,
                    int replacementLength, InspectBounds bounds) {
    addReplacing(mode, text, textLength, replacement, replacementLength, bounds.start, bounds.end);
  }

  // Sets the counters to 0 and counts. At each position the first clause
  // that applies counts and the scan moves past what it matched.
  void doTally();
  // The same walk over the replacing clauses; a match is overwritten with
  // as many bytes of the replacement (repeated when shorter, as a
  // figurative constant is). Operands are read as they were before the
  // statement, also where they overlap the inspected area.
  void doReplace();

  int getTally(int counter) const {
    return counter >= 0 && counter < tallyCount ? tallies[counter] : 0;
  }

 private:
  // The range of a clause, within the area.
  void clampRange(int& start, int& end) const;
};

#endif
