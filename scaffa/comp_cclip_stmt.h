#ifndef COMP_CCLIP_STMT_H
#define COMP_CCLIP_STMT_H

// Code-model clips for statements, labels, blocks and control
// structures. Include comp_cclip.h.
//
// The layout they give the generated code: each statement on a line of
// its own; the opening brace at the end of the line and the closing one
// on a line of its own; defaultIndent columns per level; "} else {" and
// "else if (" on one line; an empty line after an if or a loop that is
// followed by more statements; labels at the start of their line after
// an empty line.
//
// A setter ignores a null clip and returns the clip it placed; placing
// a clip that hangs elsewhere moves it. Each setter is meant to be
// called once; finalize puts the parts in order whatever order they
// were set in.

#include "comp_cclip_expr.h"

// Columns per nesting level.
constexpr int defaultIndent = 2;

// A statement made of its children, on a line of its own, ended by ";".
// An empty one prints a lone ";".
class CStatement : public Clip {
 public:
  CStatement() { newlinesBefore = 1; }
  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CStatement; }
};

// left op right; ("=", "+=", "|=" ...).
class CAssignStatement : public CStatement {
 public:
  CAssignOperator* assignment;

  explicit CAssignStatement(const char* op);
  CAssignStatement(const char* op, Clip* left, Clip* right);

  Clip* setLeftOperand(Clip* c) { return assignment->setLeftOperand(c); }
  Clip* setRightOperand(Clip* c) { return assignment->setRightOperand(c); }

  int getClassNumber() const override { return ClipNumber::CAssignStatement; }
};

// name (a, b);
class CCallStatement : public CStatement {
 public:
  CFunctionCall* call;

  // A call without a name.
  CCallStatement();
  // The name printed unchanged (a CName).
  explicit CCallStatement(const char* name);
  explicit CCallStatement(Clip* name);

  // The call's name, a text clip made of s.
  TextClip* setName(const char* s) { return call->setName(s); }
  Clip* addArgument(Clip* c) { return call->addArgument(c); }

  int getClassNumber() const override { return ClipNumber::CCallStatement; }
};

// "return " value ";" -- without a value, "return ;".
class CReturn : public CStatement {
 public:
  Clip* returnValue = nullptr;

  CReturn() = default;
  explicit CReturn(Clip* value) { setReturnValue(value); }

  // Appended.
  Clip* setReturnValue(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CReturn; }
};

// "throw " value ";".
class CThrow : public CStatement {
 public:
  Clip* returnValue = nullptr;

  CThrow() = default;
  explicit CThrow(Clip* value) { setReturnValue(value); }

  // Appended.
  Clip* setReturnValue(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CThrow; }
};

// expression ";".
class CExpressionStatement : public CStatement {
 public:
  Clip* expression = nullptr;

  CExpressionStatement() = default;
  explicit CExpressionStatement(Clip* e) { setExpression(e); }

  // Appended.
  Clip* setExpression(Clip* c);

  int getClassNumber() const override { return ClipNumber::CExpressionStatement; }
};

// "goto " label ";".
class CGoto : public CStatement {
 public:
  CompactString label;

  explicit CGoto(const char* target) : label(target) {}

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CGoto; }
};

// "goto " target ";", the target computed (a label address through "*").
class CDynamicGoto : public CStatement {
 public:
  Clip* label = nullptr;

  CDynamicGoto() = default;
  explicit CDynamicGoto(Clip* target) { setLabel(target); }

  // Appended.
  Clip* setLabel(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CDynamicGoto; }
};

class CBreak : public TextClip {
 public:
  CBreak() : TextClip("break;") { newlinesBefore = 1; }
  int getClassNumber() const override { return ClipNumber::CBreak; }
};

class CContinue : public TextClip {
 public:
  CContinue() : TextClip("continue;") { newlinesBefore = 1; }
  int getClassNumber() const override { return ClipNumber::CContinue; }
};

// name ":" at the start of its line, after an empty line.
class CLabel : public Clip {
 public:
  CompactString name;

  explicit CLabel(const char* labelName);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CLabel; }
};

// A transparent group of statements: it prints nothing of its own, and
// a CBody splices its statements into the block.
class CDummyBody : public Clip {
 public:
  int getClassNumber() const override { return ClipNumber::CDummyBody; }
};

// A block: " {" at the end of the line, its children defaultIndent
// deeper, "}" on a line of its own, and a line break after it (a
// builder may clear newlinesAfter, as for a statement expression).
class CBody : public Clip {
 public:
  CBody() { newlinesAfter = 1; }

  // Moves the children of every CDummyBody child, groups in groups
  // included, into this block in their place and deletes the groups.
  void removeDummyBodies();

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CBody; }

 private:
  // A block whose only child is a block takes over its children;
  // true when it did.
  bool absorbLoneBlock();
  // A label must be followed by a statement: "{}" after a label that
  // ends the block.
  void closeTrailingLabel();
};

// "if (" condition ") " then-branch, optionally "else" else-branch. The
// condition must be set before the if is printed.
class CIf : public Clip {
 public:
  Clip* condition = nullptr;
  Clip* thenBranch = nullptr;
  Clip* elseBranch = nullptr;

  // Appended.
  Clip* setCondition(Clip* c);
  Clip* setThenBranch(Clip* c);
  Clip* setElseBranch(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CIf; }
};

// "while (" condition ")" statement.
class CWhile : public Clip {
 public:
  Clip* condition = nullptr;
  Clip* statement = nullptr;

  // Placed first.
  Clip* setCondition(Clip* c);
  // Appended.
  Clip* setStatement(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CWhile; }
};

// "do" statement "while (" condition ");".
class CDo : public Clip {
 public:
  Clip* statement = nullptr;
  Clip* condition = nullptr;

  // Placed first.
  Clip* setStatement(Clip* c);
  // Appended.
  Clip* setCondition(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CDo; }
};

// "for (" init "; " test "; " increment ")" statement; a missing part
// prints empty.
class CFor : public Clip {
 public:
  Clip* init = nullptr;
  Clip* test = nullptr;
  Clip* increment = nullptr;
  Clip* statement = nullptr;

  // Appended.
  Clip* setInit(Clip* c);
  Clip* setTest(Clip* c);
  Clip* setIncrement(Clip* c);
  Clip* setStatement(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CFor; }
};

// "switch (" condition ") {", the cases one level in, "default:" one
// level in with its statements two levels in, and "}".
class CSwitch : public Clip {
 public:
  Clip* condition = nullptr;
  // The first clip of the default part, or none.
  Clip* defaultPart = nullptr;

  // Placed first.
  Clip* setCondition(Clip* c);
  // Inserted before the default part; appended when there is none.
  Clip* addCase(Clip* c);
  // Appended to the default part.
  Clip* addDefault(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CSwitch; }
};

// "case " value ":" and the case's statements one level deeper.
class CCase : public Clip {
 public:
  Clip* condition = nullptr;

  CCase();
  // The value as a text clip.
  explicit CCase(const char* value);
  explicit CCase(Clip* value);

  // Placed first.
  Clip* setCondition(Clip* c);
  // Appended.
  Clip* addStatement(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CCase; }
};

#endif
