// The hook's walk over the operand lists in force, and REPLACE over the
// edges of the text: a REPLACE operand being matched reads, past its
// first word, what the lists before it give there, and reads on out of
// a member or replacement text at its end into the text below it, and
// into a member whose COPY statement stands in its way.
//
// Passing out of an environment pops it and keeps it, so that a match
// that fails can put it back as it was; a match that succeeds took the
// rest of its text, and it ends. A COPY statement cannot be taken back:
// it is processed, and the words the match read before it are read
// again from replacement text in front of the member, where the walk
// over the lists starts afresh (and the match may now run on into the
// member over the edge of that text).

#include "cobolmodule.h"
#include "cobolparser.h"
#include "operandlists.h"

bool CobolParser::listInForce(const CobolParserEnvironment* environment, const Cobol::CopyReplace* list) const {
  bool found = false;
  walkLists(environment, [list, &found](Cobol::CopyReplace* each) {
    found = each == list;
    return !found;
  });
  return found;
}

bool CobolParser::applyReplacements() {
  CobolParserEnvironment* environment = currentCobolEnvironment();
  const inputState start = getInputState();
  bool walkAgain = false;
  walkLists(environment, [this, &walkAgain](Cobol::CopyReplace* list) {
    walkAgain = doReplace(list) == Replaced::walkAgain;
    return !walkAgain;
  });
  if (walkAgain) return true;
  const inputState end = getInputState();
  return currentCobolEnvironment() == environment &&
         (end.position != start.position || end.line != start.line || end.column != start.column);
}

CobolParser::Match CobolParser::nextWordOfMatch(TextEdges& edges, const inputState& start) {
  for (;;) {
    passEnds(edges);
    if (optionalTextWord("COPY")) return copyInTheWay(edges, start) ? Match::copyFirst : Match::no;
    if (!applyListsBefore(edges)) return Match::yes;
  }
}

void CobolParser::passEnds(TextEdges& edges) {
  while (environmentStack.size() > 0 && matchEof()) {
    auto* below = static_cast<CobolParserEnvironment*>(environmentStack[environmentStack.size() - 1]);
    if (!listInForce(below, edges.list)) return;
    reportReaderFault();
    TextEdges::Step step;
    step.left = popEnvironment();
    step.below = getInputState();
    edges.steps.push_back(step);
    // The end of a text separates its last word from what follows.
    if (edges.read.size() > 0 && edges.read.getElement(edges.read.size() - 1) != ' ') edges.read.add(' ');
    whiteSpace0();
  }
}

bool CobolParser::applyListsBefore(TextEdges& edges) {
  std::vector<Cobol::CopyReplace*> before;
  bool found = false;
  walkLists(currentCobolEnvironment(), [&edges, &before, &found](Cobol::CopyReplace* list) {
    found = list == edges.list;
    if (!found) before.push_back(list);
    return !found;
  });
  if (!found || before.empty()) return false;
  TextEdges::Step step;
  step.below = getInputState();
  const int environments = getEnvironmentCount();
  insideMatch = true;
  for (Cobol::CopyReplace* list : before) doReplace(list);
  insideMatch = false;
  step.pushed = getEnvironmentCount() - environments;
  const inputState after = getInputState();
  if (step.pushed == 0 && after.position == step.below.position && after.line == step.below.line &&
      after.column == step.below.column) {
    return false;
  }
  edges.steps.push_back(step);
  return true;
}

void CobolParser::undoEdges(TextEdges& edges) {
  while (!edges.steps.empty()) {
    const TextEdges::Step step = edges.steps.back();
    edges.steps.pop_back();
    if (step.left != nullptr) {
      setInputState(step.below);
      environmentStack.add(currentEnvironment);
      currentEnvironment = step.left;
      continue;
    }
    for (int k = 0; k < step.pushed; ++k) delete popEnvironment();
    setInputState(step.below);
  }
}

void CobolParser::dropEdges(TextEdges& edges) {
  for (const TextEdges::Step& step : edges.steps) delete step.left;
  edges.steps.clear();
}

bool CobolParser::copyInTheWay(TextEdges& edges, const inputState& at) {
  bool asTheyStand = !edges.readDebugging;
  for (const TextEdges::Step& step : edges.steps) asTheyStand = asTheyStand && step.left != nullptr;
  if (!asTheyStand) {
    // Words that lists before this one made, or a debugging line's, are
    // not read again as they were.
    undoEdges(edges);
    return false;
  }
  dropEdges(edges);
  const CobolParserEnvironment* place = currentCobolEnvironment();
  // The words are walked over by the lists here after the one that
  // produced them; the producer of a text that ended belongs to a level
  // inside this one, before all of them.
  Cobol::CopyReplace* producer = listInForce(place, edges.producer) ? edges.producer : place->producer;
  // The statement reads no debugging line.
  const bool seeing = seeDebuggingLines;
  seeDebuggingLines = false;
  copyStatement();
  seeDebuggingLines = seeing;
  pushText(edges.read, at, place, producer);
  return true;
}
