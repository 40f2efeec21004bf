#include "comp_cclip_stmt.h"

#include "comp_cclip_parts.h"

using cclip::addColumns;
using cclip::appendPart;
using cclip::hasClass;
using cclip::prependPart;
using cclip::spaced;
using cclip::textOf;

namespace {

// A branch or loop body that is a single statement goes on the next
// line one level deeper; a block keeps the statement's indentation,
// its brace following on the same line.
void indentUnlessBlock(Clip* statement) {
  if (!hasClass(statement, ClipNumber::CBody)) statement->indentDelta = defaultIndent;
}

// The rule of the loops: an empty line after one that is followed by
// another statement of the same block. The block's closing brace, the
// last child, does not count.
void blankLineAfterLoop(Clip* loop) {
  const Clip* next = loop->getNext();
  if (hasClass(loop->getParent(), ClipNumber::CBody) && next != nullptr &&
      next->getNext() != nullptr) {
    loop->newlinesAfter = 2;
  }
}

}  // namespace

// ---------------------------------------------------------------------
// Statements

void CStatement::finalize() { add(";"); }

CAssignStatement::CAssignStatement(const char* op) : assignment(add(new CAssignOperator(op))) {}

CAssignStatement::CAssignStatement(const char* op, Clip* left, Clip* right)
    : assignment(add(new CAssignOperator(op, left, right))) {}

CCallStatement::CCallStatement() : call(add(new CFunctionCall)) {}

CCallStatement::CCallStatement(const char* name) : call(add(new CFunctionCall(name))) {}

CCallStatement::CCallStatement(Clip* name) : call(add(new CFunctionCall(name))) {}

Clip* CReturn::setReturnValue(Clip* c) { return appendPart(this, returnValue, c); }

void CReturn::finalize() {
  addFirst("return ");
  add(";");
}

Clip* CThrow::setReturnValue(Clip* c) { return appendPart(this, returnValue, c); }

void CThrow::finalize() {
  addFirst("throw ");
  add(";");
}

Clip* CExpressionStatement::setExpression(Clip* c) { return appendPart(this, expression, c); }

void CGoto::finalize() {
  add("goto ");
  add(textOf(label));
  add(";");
}

Clip* CDynamicGoto::setLabel(Clip* c) { return appendPart(this, label, c); }

void CDynamicGoto::finalize() {
  addFirst("goto ");
  add(";");
}

CLabel::CLabel(const char* labelName) : name(labelName) {
  newlinesBefore = 2;
  newlinesAfter = 1;
  noIndent = 1;
}

void CLabel::finalize() {
  add(textOf(name));
  add(":");
}

// ---------------------------------------------------------------------
// Blocks

// Each group's children take its place, and the walk goes on with the
// first of them, so that groups nested in groups dissolve too.
void CBody::removeDummyBodies() {
  Clip* c = getChild();
  while (c != nullptr) {
    if (!hasClass(c, ClipNumber::CDummyBody)) {
      c = c->getNext();
      continue;
    }
    Clip* group = c;
    Clip* after = group->getNext();
    while (Clip* moved = group->getChild()) addBefore(moved, after);
    c = group->getNext();
    TreeNode::deleteTree(group);
  }
}

bool CBody::absorbLoneBlock() {
  Clip* only = getChild();
  if (only == nullptr || only->getNext() != nullptr || !hasClass(only, ClipNumber::CBody)) {
    return false;
  }
  while (Clip* moved = only->getChild()) add(moved);
  TreeNode::deleteTree(only);
  return true;
}

namespace {

// Clips that are no statement: comments, preprocessor lines, line
// directives, and plain texts or empty clips.
bool isNoStatement(const Clip* c) {
  switch (c->getClassNumber()) {
    case ClipNumber::CCommentLine:
    case ClipNumber::CCommentBlock:
    case ClipNumber::CPrepro:
    case ClipNumber::CDebugLocation:
      return true;
    case ClipNumber::none:
      return c->getChild() == nullptr;
    default:
      return false;
  }
}

}  // namespace

// The "{}" starts its own line, so that a comment line between the
// label and the end of the block cannot swallow it.
void CBody::closeTrailingLabel() {
  Clip* last = getLastChild();
  while (last != nullptr && isNoStatement(last)) last = last->getPrevious();
  if (!hasClass(last, ClipNumber::CLabel)) return;
  TextClip* empty = add("{}");
  empty->newlinesBefore = 1;
  empty->newlinesAfter = 1;
  addColumns(empty, defaultIndent);
}

void CBody::finalize() {
  do {
    removeDummyBodies();
  } while (absorbLoneBlock());
  cclip::indentRun(getChild(), nullptr, defaultIndent);
  addFirst(spaced(new TextClip("{"), 1, 0))->newlinesAfter = 1;
  closeTrailingLabel();
  add("}")->newlinesBefore = 1;
}

// ---------------------------------------------------------------------
// If

Clip* CIf::setCondition(Clip* c) { return appendPart(this, condition, c); }
Clip* CIf::setThenBranch(Clip* c) { return appendPart(this, thenBranch, c); }
Clip* CIf::setElseBranch(Clip* c) { return appendPart(this, elseBranch, c); }

void CIf::finalize() {
  CCLIP_REQUIRE(condition != nullptr, "condition != 0");
  newlinesBefore = 1;
  if (thenBranch == nullptr) thenBranch = addBefore(new CStatement, elseBranch);
  indentUnlessBlock(thenBranch);
  cclip::orderParts(this, {condition, thenBranch, elseBranch});
  addFirst("if (");
  addBefore(spaced(new TextClip(")"), 0, 1), thenBranch);

  if (elseBranch != nullptr) {
    TextClip* word = addBefore("else", elseBranch);
    // After a block "else" stays on the line of the closing brace.
    if (hasClass(word->getPrevious(), ClipNumber::CBody)) {
      word->newlinesBefore = -1;
      word->spacesBefore = 1;
    } else {
      word->newlinesBefore = 1;
    }
    // A nested if or a block follows on the same line; the -1 overrides
    // the nested if's own line break.
    if (hasClass(elseBranch, ClipNumber::CIf) || hasClass(elseBranch, ClipNumber::CBody)) {
      word->newlinesAfter = -1;
      word->spacesAfter = 1;
    } else {
      word->newlinesAfter = 1;
      elseBranch->indentDelta = defaultIndent;
    }
  }

  // Inside a block the closing brace is the last child, so an if that
  // ends the block gets no empty line after it.
  const Clip* next = getNext();
  if (next != nullptr &&
      (!hasClass(getParent(), ClipNumber::CBody) || next->getNext() != nullptr)) {
    newlinesAfter = 2;
  }
}

// ---------------------------------------------------------------------
// Loops

Clip* CWhile::setCondition(Clip* c) { return prependPart(this, condition, c); }
Clip* CWhile::setStatement(Clip* c) { return appendPart(this, statement, c); }

void CWhile::finalize() {
  newlinesBefore = 1;
  if (statement == nullptr) statement = add(new CStatement);
  indentUnlessBlock(statement);
  addFirst("while (");
  addBefore(")", statement);
  blankLineAfterLoop(this);
}

Clip* CDo::setStatement(Clip* c) { return prependPart(this, statement, c); }
Clip* CDo::setCondition(Clip* c) { return appendPart(this, condition, c); }

// After a block the closing brace ends its line, so "while (" starts
// the next line at the loop's indentation.
void CDo::finalize() {
  newlinesBefore = 1;
  if (statement == nullptr) statement = addFirst(new CStatement);
  indentUnlessBlock(statement);
  addFirst("do");
  addBefore("while (", condition);
  add(");");
  blankLineAfterLoop(this);
}

Clip* CFor::setInit(Clip* c) { return appendPart(this, init, c); }
Clip* CFor::setTest(Clip* c) { return appendPart(this, test, c); }
Clip* CFor::setIncrement(Clip* c) { return appendPart(this, increment, c); }
Clip* CFor::setStatement(Clip* c) { return appendPart(this, statement, c); }

void CFor::finalize() {
  newlinesBefore = 1;
  if (statement == nullptr) statement = add(new CStatement);
  if (increment == nullptr) increment = addBefore(new Clip, statement);
  if (test == nullptr) test = addBefore(new Clip, increment);
  if (init == nullptr) init = addFirst(new Clip);
  cclip::orderParts(this, {init, test, increment, statement});
  indentUnlessBlock(statement);
  addFirst("for (");
  addBefore("; ", test);
  addBefore("; ", increment);
  addBefore(")", statement);
  blankLineAfterLoop(this);
}

// ---------------------------------------------------------------------
// Switch

Clip* CSwitch::setCondition(Clip* c) { return prependPart(this, condition, c); }

Clip* CSwitch::addCase(Clip* c) { return addBefore(c, defaultPart); }

Clip* CSwitch::addDefault(Clip* c) {
  if (c == nullptr) return nullptr;
  add(c);
  if (defaultPart == nullptr) defaultPart = c;
  return c;
}

void CSwitch::finalize() {
  if (condition == nullptr) condition = addFirst(new Clip);
  addBefore("switch (", condition);
  Clip* close = addAfter(")", condition);
  TextClip* brace = addAfter(spaced(new TextClip("{"), 1, 0), close);
  brace->newlinesAfter = 1;
  cclip::indentRun(brace, defaultPart, defaultIndent);
  if (defaultPart != nullptr) {
    TextClip* label = addBefore("default:", defaultPart);
    label->newlinesAfter = 1;
    addColumns(label, defaultIndent);
    cclip::indentRun(defaultPart, nullptr, 2 * defaultIndent);
  }
  add("}")->newlinesBefore = 1;
  newlinesBefore = 1;
  newlinesAfter = 1;
}

CCase::CCase() {
  newlinesBefore = 1;
  newlinesAfter = 1;
}

CCase::CCase(const char* value) : CCase() { setCondition(new TextClip(value)); }

CCase::CCase(Clip* value) : CCase() { setCondition(value); }

Clip* CCase::setCondition(Clip* c) { return prependPart(this, condition, c); }

Clip* CCase::addStatement(Clip* c) { return add(c); }

void CCase::finalize() {
  newlinesBefore = 1;
  if (condition == nullptr) condition = addFirst(new Clip);
  cclip::indentRun(condition->getNext(), nullptr, defaultIndent);
  addFirst(spaced(new TextClip("case"), 0, 1));
  addAfter(":", condition)->newlinesAfter = 1;
}
