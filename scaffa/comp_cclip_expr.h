#ifndef COMP_CCLIP_EXPR_H
#define COMP_CCLIP_EXPR_H

// Code-model clips for expressions: operators that put themselves in
// parentheses where C++ priorities need them, casts, calls, names,
// types and literals with their C escapes. Include comp_cclip.h.
//
// A setter ignores a null clip and returns the clip it placed; placing
// a clip that hangs elsewhere moves it.

#include "comp_clip.h"

// left op right, with one blank on each side of the operator (none for
// ".", "->" and "::"); "[]" prints as left[right].
//
// Parentheses come from the parent clip when the print reaches the
// operator: under another CBinaryOperator of higher priority, or of the
// same priority unless that is the one of "&&", "||" or member access;
// always under a postfix or ternary operator and under a unary operator
// that prints an operator. Setting parenthesize forces them.
class CBinaryOperator : public Clip {
 public:
  CompactString operatorText;
  Clip* leftOperand = nullptr;
  Clip* rightOperand = nullptr;
  bool parenthesize = false;

  explicit CBinaryOperator(const char* op);
  CBinaryOperator(const char* op, Clip* left, Clip* right);

  // Inserted before the right operand; appended when there is none.
  Clip* setLeftOperand(Clip* c);
  // Inserted after the left operand; first when there is none.
  Clip* setRightOperand(Clip* c);
  // C++ binding strength of operatorText: 15 for member access down to
  // 2 for "=", 0 for any other text ("[]", compound assignments, ",").
  int priority() const;

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CBinaryOperator; }

 private:
  // Whether the parent needs this operator in parentheses.
  bool parentNeedsParentheses() const;
};

// An assignment expression. Its own class number keeps it out of the
// parenthesis rule: the operands of an assignment never get parentheses
// from it, while an assignment inside another operator does.
class CAssignOperator : public CBinaryOperator {
 public:
  using CBinaryOperator::CBinaryOperator;
  int getClassNumber() const override { return ClipNumber::CAssignOperator; }
};

// op operand, with nothing between them ("!x", "-x", "*p", "&&label").
// An empty operator text prints nothing: a neutral wrapper.
class CUnaryOperator : public Clip {
 public:
  CompactString operatorText;
  Clip* operand = nullptr;
  bool parenthesize = false;

  explicit CUnaryOperator(const char* op);
  CUnaryOperator(const char* op, Clip* operand);

  // Appended.
  Clip* setOperand(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CUnaryOperator; }
};

// operand op, as in "i++".
class CPostfixOperator : public Clip {
 public:
  CompactString operatorText;
  Clip* operand = nullptr;
  bool parenthesize = false;

  explicit CPostfixOperator(const char* op);
  CPostfixOperator(const char* op, Clip* operand);

  // Appended.
  Clip* setOperand(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CPostfixOperator; }
};

// left ? middle : right. operatorText is kept but not printed.
class CTernaryOperator : public Clip {
 public:
  CompactString operatorText;
  Clip* leftOperand = nullptr;
  Clip* middleOperand = nullptr;
  Clip* rightOperand = nullptr;
  bool parenthesize = false;

  explicit CTernaryOperator(const char* op);
  CTernaryOperator(const char* op, Clip* left, Clip* middle, Clip* right);

  // Each inserted by its neighbour; finalize restores the order.
  Clip* setLeftOperand(Clip* c);
  Clip* setMiddleOperand(Clip* c);
  Clip* setRightOperand(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CTernaryOperator; }
};

// (type)operand, with no blank.
class CCast : public Clip {
 public:
  Clip* type;
  Clip* operand = nullptr;
  bool parenthesize = false;

  // A type text becomes a text clip.
  explicit CCast(const char* type);
  CCast(const char* type, Clip* operand);
  explicit CCast(Clip* type);
  CCast(Clip* type, Clip* operand);

  // Appended; a second operand is an internal fault.
  Clip* setOperand(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CCast; }
};

// name (a, b): the name, a blank and the arguments in parentheses
// separated by a comma and a blank; "name ()" without arguments; the
// parenthesized arguments alone without a name.
class CFunctionCall : public Clip {
 public:
  Clip* name = nullptr;

  CFunctionCall() = default;
  // The name is printed unchanged (a CName): it may be qualified or a
  // member access ("CobolFile::readNormal", "_F.read").
  explicit CFunctionCall(const char* name);
  explicit CFunctionCall(Clip* name);

  // Placed first.
  Clip* setName(Clip* c);
  TextClip* setName(const char* s);
  // Appended after the arguments so far.
  Clip* addArgument(Clip* c);

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CFunctionCall; }
};

// An identifier: every character that is not an ASCII letter, digit or
// '_' becomes '_' (COBOL names with hyphens).
class CId : public TextClip {
 public:
  explicit CId(const char* s);
  int getClassNumber() const override { return ClipNumber::CId; }
};

// A name printed unchanged.
class CName : public TextClip {
 public:
  explicit CName(const char* s);
  int getClassNumber() const override { return ClipNumber::CName; }
};

// A type whose text is made of its children, followed by a blank.
class CType : public Clip {
 public:
  CType() { spacesAfter = 1; }
  int getClassNumber() const override { return ClipNumber::CType; }
};

// A number as C++ source text.
class CNumericLiteral : public TextClip {
 public:
  // The text unchanged.
  explicit CNumericLiteral(const char* s);
  // Decimal, with "LL" outside the range of a 32-bit int.
  explicit CNumericLiteral(long long v);
  // Radix 16: "0x" and lower-case digits of the 32-bit value; radix 8:
  // "0" and the octal digits ("0" for zero); otherwise decimal.
  CNumericLiteral(int v, int radix);
  CNumericLiteral(unsigned int v, int radix);
  int getClassNumber() const override { return ClipNumber::CNumericLiteral; }
};

// A character constant in single quotes, with C escapes.
class CCharLiteral : public TextClip {
 public:
  explicit CCharLiteral(char c);
  int getClassNumber() const override { return ClipNumber::CCharLiteral; }
};

// A string constant in double quotes, with C escapes; a single quote is
// left as it is. A negative length takes s up to its NUL, so bytes past
// an embedded NUL need their length given.
class CStringLiteral : public TextClip {
 public:
  explicit CStringLiteral(const char* s, int length = -1);
  int getClassNumber() const override { return ClipNumber::CStringLiteral; }
};

#endif
