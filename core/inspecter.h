// INSPECT TALLYING and REPLACING with several clauses, each clause in its
// own range of positions (BEFORE and AFTER INITIAL).
//
// Generated code builds one Inspecter on the inspected area, adds its
// clauses in the order written, runs doTally or doReplace once and reads
// the counters with getTally.
#ifndef INSPECTER_H
#define INSPECTER_H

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
