#include "inspecter.h"

#include <cstring>
#include <vector>

#include "heaparray.h"
#include "textscan.h"

namespace {

// How a clause stands at a position of the scan.
template <typename Clause>
struct ClauseState {
  Clause clause;
  int leadingEnd;  // LEADING: the end of the run of its text verified so far
};

bool textAt(char const* scanned, int position, int limit, char const* text, int textLength) {
  return textLength > 0 && position + textLength <= limit &&
         std::memcmp(scanned + position, text, textLength) == 0;
}

// The bytes a clause takes at a position, or 0 when it does not apply
// there. A LEADING clause applies only while every text-sized step from
// its start up to the position holds its text; once that fails it stops.
template <typename Clause>
int bytesTaken(ClauseState<Clause>& state, char const* scanned, int position) {
  Clause& clause = state.clause;
  if (clause.mode < Inspecter::modeCharacters || clause.mode > Inspecter::modeFirst ||
      position < clause.start || position >= clause.end)
    return 0;
  if (clause.mode == Inspecter::modeCharacters) return 1;
  if (!textAt(scanned, position, clause.end, clause.text, clause.textLength)) return 0;
  if (clause.mode == Inspecter::modeLeading) {
    while (state.leadingEnd < position &&
           textAt(scanned, state.leadingEnd, clause.end, clause.text, clause.textLength))
      state.leadingEnd += clause.textLength;
    if (state.leadingEnd != position) {
      clause.mode = Inspecter::modeStopped;
      return 0;
    }
    state.leadingEnd += clause.textLength;
  }
  return clause.textLength;
}

// Walks the positions of the scanned area. At each one the clauses are
// tried in order; the first that applies is handed to apply with the
// position and the bytes it takes, and the walk goes on past them.
template <typename Clause, typename Apply>
void walkClauses(std::vector<ClauseState<Clause>>& states, char const* scanned, int length,
                 Apply apply) {
  for (int position = 0; position < length;) {
    int taken = 0;
    for (ClauseState<Clause>& state : states) {
      taken = bytesTaken(state, scanned, position);
      if (taken > 0) {
        apply(state.clause, position, taken);
        break;
      }
    }
    position += taken > 0 ? taken : 1;
  }
}

template <typename Clause>
std::vector<ClauseState<Clause>> startStates(Clause const* clauses, int count) {
  std::vector<ClauseState<Clause>> states;
  for (int i = 0; i < count; ++i) states.push_back({clauses[i], clauses[i].start});
  return states;
}

}  // namespace

InspectBounds inspectBounds(void const* area, int size, void const* after, int afterLength,
                            void const* before, int beforeLength, int beforeWrittenFirst) {
  if (size < 0) size = 0;
  char const* scanned = static_cast<char const*>(area);
  if (beforeWrittenFirst) {
    const int end = beforeFirst(scanned, size, before, beforeLength);
    return {afterFirst(scanned, end, after, afterLength), end};
  }
  const int start = afterFirst(scanned, size, after, afterLength);
  return {start, start + beforeFirst(scanned + start, size - start, before, beforeLength)};
}

Inspecter::Inspecter(char* data, int length)
    : data(data),
      length(length < 0 ? 0 : length),
      tallies(nullptr),
      tallyCount(0),
      tallyClauses(nullptr),
      tallyClauseCount(0),
      replaceClauses(nullptr),
      replaceClauseCount(0) {}

Inspecter::~Inspecter() {
  delete[] tallies;
  delete[] tallyClauses;
  delete[] replaceClauses;
}

void Inspecter::clampRange(int& start, int& end) const {
  if (end == -1 || end > length) end = length;
  if (end < 0) end = 0;
  if (start < 0) start = 0;
}

void Inspecter::addTally(int counter, int mode, void const* text, int textLength, int start,
                         int end) {
  if (counter < 0) return;  // no counter to count into
  if (counter >= tallyCount) {
    resizeArray(tallies, tallyCount, counter + 1);
    tallyCount = counter + 1;
  }
  clampRange(start, end);
  appendEntry(tallyClauses, tallyClauseCount,
              TallyClause{mode, start, end, counter, static_cast<char const*>(text), textLength});
}

void Inspecter::addReplacing(int mode, void const* text, int textLength, void const* replacement,
                             int replacementLength, int start, int end) {
  clampRange(start, end);
  appendEntry(replaceClauses, replaceClauseCount,
              ReplaceClause{mode, start, end, static_cast<char const*>(text),
                            static_cast<char const*>(replacement), textLength,
                            replacementLength});
}

void Inspecter::doTally() {
  if (tallyCount == 0 || tallyClauseCount == 0) return;
  for (int i = 0; i < tallyCount; ++i) tallies[i] = 0;
  auto states = startStates(tallyClauses, tallyClauseCount);
  walkClauses(states, data, length,
              [this](TallyClause const& clause, int, int) { ++tallies[clause.counter]; });
}

void Inspecter::doReplace() {
  if (replaceClauseCount == 0 || length == 0) return;
  // The area and every operand as they stand before the first change: a
  // LEADING run is judged on the original data, and an operand that lies
  // in the area must not change under its own replacement.
  std::vector<char> original(data, data + length);
  auto states = startStates(replaceClauses, replaceClauseCount);
  std::vector<std::vector<char>> operands;
  operands.reserve(2 * states.size());
  for (auto& state : states) {
    ReplaceClause& clause = state.clause;
    if (clause.replacementLength <= 0) clause.mode = modeStopped;  // nothing to write
    if (clause.mode == modeStopped) continue;
    if (clause.mode != modeCharacters && clause.textLength > 0) {
      operands.emplace_back(clause.text, clause.text + clause.textLength);
      clause.text = operands.back().data();
    }
    operands.emplace_back(clause.replacement, clause.replacement + clause.replacementLength);
    clause.replacement = operands.back().data();
  }
  walkClauses(states, original.data(), length,
              [this](ReplaceClause& clause, int position, int taken) {
                for (int i = 0; i < taken; ++i)
                  data[position + i] = clause.replacement[i % clause.replacementLength];
                if (clause.mode == modeFirst) clause.mode = modeStopped;
              });
}
