#ifndef COMP_CCLIP_DECL_H
#define COMP_CCLIP_DECL_H

// Code-model clips for the lines outside the statement structure
// (comments, preprocessor lines, line directives), which start at the
// beginning of their line whatever the indentation, and for class and
// function declarations. Include comp_cclip.h.

#include "comp_cclip_stmt.h"

// "// " and the text appended to it, on a line of its own.
class CCommentLine : public Clip {
 public:
  CCommentLine();
  // The text is added when it is not empty.
  explicit CCommentLine(const char* comment);
  int getClassNumber() const override { return ClipNumber::CCommentLine; }
};

// A framed comment: "/" and 71 asterisks, then each child that wishes a
// line break on a line of its own after " * ", then a blank, 71
// asterisks and "/". Children without a line-break wish continue the
// line before them.
class CCommentBlock : public Clip {
 public:
  CCommentBlock();
  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CCommentBlock; }
};

// "#" directly followed by the directive text and what is appended, on
// a line of its own.
class CPrepro : public Clip {
 public:
  CPrepro();
  // The text is added when it is not empty.
  explicit CPrepro(const char* directive);
  int getClassNumber() const override { return ClipNumber::CPrepro; }
};

// "#line " and the line number, then a blank and the file name in
// double quotes when file is not null, on a line of its own.
class CDebugLocation : public Clip {
 public:
  CDebugLocation(const char* file, int line);
  int getClassNumber() const override { return ClipNumber::CDebugLocation; }
};

// A class declaration:
//   template< args >class name
//     : base, base
//   {
//
//     public:
//       members
//     ...
//   };
// with an empty line before and after it. Sections without members
// print nothing; the friend section has no label.
class CClass : public Clip {
 public:
  Clip* template_ = nullptr;
  Clip* name = nullptr;
  Clip* inheritance = nullptr;
  Clip* publicPart;
  Clip* protectedPart;
  Clip* privatePart;
  Clip* friendPart;

  CClass();
  // The name as a text clip.
  explicit CClass(const char* className);

  // Each may be called once.
  Clip* setTemplate(Clip* args);
  Clip* setName(Clip* c);
  Clip* addInheritance(Clip* base);
  Clip* addPublic(Clip* c) { return publicPart->add(c); }
  Clip* addProtected(Clip* c) { return protectedPart->add(c); }
  Clip* addPrivate(Clip* c) { return privatePart->add(c); }
  Clip* addFriend(Clip* c) { return friendPart->add(c); }

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CClass; }

 private:
  void addSections();
};

// A function declaration or definition:
//   template< args >
//   inline static virtual type Class::name (type p, type q) const = 0;
// or, with a body, after an empty line,
//   type Class::name (type p)
//    : initializer, initializer
//   {
//     statements
//   }
// The return type defaults to "void", and to nothing for a constructor.
// "static" and "virtual" are printed only on a declaration without
// body.
class CFunction : public Clip {
 public:
  Clip* template_ = nullptr;
  Clip* returnType = nullptr;
  Clip* className = nullptr;
  Clip* name = nullptr;
  Clip* parameters = nullptr;
  CBody* body = nullptr;
  Clip* initializers = nullptr;
  // The declaration this function repeats; not owned.
  CFunction* declaration = nullptr;
  bool isConst = false;
  bool isInline = false;
  bool isStatic = false;
  bool isPure = false;
  bool isVirtual = false;
  bool isConstructor = false;

  explicit CFunction(bool withBody);
  // The name as a text clip.
  CFunction(const char* functionName, bool withBody);
  CFunction(Clip* functionName, bool withBody);
  // Prints the declaration's return type, class name, name and
  // parameters a second time, with its const, static, virtual and
  // constructor flags. It has neither parameters nor a body of its own.
  explicit CFunction(CFunction* declared);

  // Each of these four may be called once.
  Clip* setTemplate(Clip* args);
  Clip* setName(Clip* c);
  Clip* setReturnType(Clip* c);
  Clip* setClassName(Clip* c);
  // ", " when there are parameters already, the type and a blank, then
  // the name when there is one; gives the last clip written.
  Clip* addParameter(Clip* type, Clip* parameterName);
  // These two need a body.
  Clip* addToBody(Clip* c);
  Clip* addInitializer(Clip* c);

  CFunction* setConst();
  CFunction* setInline();
  CFunction* setStatic();
  // Also virtual.
  CFunction* setPure();
  CFunction* setVirtual();
  CFunction* setConstructor();

  void finalize() override;
  int getClassNumber() const override { return ClipNumber::CFunction; }

 private:
  void createParts(bool withBody);
  void repeatDeclaration();
  void placeSpecifiers();
};

#endif
