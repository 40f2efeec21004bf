/*
 * Builds small trees of clips and compares their printed text, down to blanks and newlines, with
 * the expected layout of comments, preprocessor lines, functions and classes. The layout cases sit
 * in tables of a name, a function that builds the tree and the expected text, which expectPrints
 * works through. Misuse, such as setting a name twice, is checked by the message of the assertion
 * that stops the process. Clips that live on the stack release their children through
 * deleteOffspring at the end of the test.
 */
#include <string>

#include "cclip_print.h"
#include "comp_cclip.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// A clip indented by a few levels, to show which lines ignore it.
Clip* indented(std::initializer_list<Clip*> clips) {
  // The outer clip prints nothing itself; it moves the statements in it to column 6, which is
  // where the six blanks in the expected texts come from.
  Clip* outer = new Clip;
  outer->indentDelta = 6;
  for (Clip* c : clips) outer->add(c);
  return outer;
}

// The closing line of a comment block starts with a blank where the opening one has its slash, so
// the 71 stars stand exactly under each other.
const std::string stars(71, '*');

}  // namespace

// ---------------------------------------------------------------------
// Lines outside the statement structure

TEST(CClipLineTest, CommentsPreprocessorLinesAndLineDirectives) {
  const PrintCase cases[] = {
      {"comment line at column 0",
       [] {
         return indented({statement("a"), new CCommentLine("note")});
       },
       "\n      a;\n// note"},
      {"comment line built with cat",
       [] {
         // cat returns the clip, so text, numbers and single characters can be chained onto one
         // line.
         auto* c = new CCommentLine;
         c->cat("item ")->cat(12);
         return c;
       },
       "\n// item 12"},
      {"empty comment text adds nothing", [] { return new CCommentLine(""); }, "\n// "},
      {"preprocessor lines",
       [] {
         // A preprocessor line has a newline before and after it, yet there is one newline between
         // these two and not two: adjoining line breaks merge.
         return indented({new CPrepro("ifndef PROG_H"), new CPrepro("define PROG_H")});
       },
       "\n#ifndef PROG_H\n#define PROG_H\n"},
      {"preprocessor line built with cat",
       [] {
         auto* p = new CPrepro;
         p->cat("include \"")->cat("trandle.h")->cat('"');
         return p;
       },
       "\n#include \"trandle.h\"\n"},
      {"line directive with a file",
       [] {
         // The directive starts at column 0 and leaves the indentation as it was, so b is back at
         // column 6.
         return indented({statement("a"), new CDebugLocation("p.cbl", 12), statement("b")});
       },
       "\n      a;\n#line 12 \"p.cbl\"\n      b;"},
      {"line directive escapes the file name",
       [] { return new CDebugLocation("dir\\a\"b\nc.cbl", 3); },
       "\n#line 3 \"dir\\\\a\\\"b\\nc.cbl\"\n"},
      {"line directive without a file", [] { return new CDebugLocation(nullptr, 7); },
       "\n#line 7\n"},
      {"comment block",
       [] {
         auto* b = new CCommentBlock;
         b->addLine("First line", nullptr);
         b->addLine("Second", nullptr);
         // addLine starts a new line with its star, while add goes on with the current one, so
         // "Second" and " continued" end up together.
         b->add(" continued");
         return indented({b});
       },
       "\n/" + stars + "\n * First line\n * Second continued\n " + stars + "/\n"},
      {"empty comment block", [] { return new CCommentBlock; },
       "\n/" + stars + "\n " + stars + "/\n"},
  };
  expectPrints(cases);
}

// ---------------------------------------------------------------------
// Functions

TEST(CClipFunctionTest, DeclarationsAndDefinitions) {
  const PrintCase cases[] = {
      {"plain declaration", [] { return new CFunction("f", false); }, "\nvoid f ();\n"},
      {"declaration with parameters",
       [] {
         // The third parameter has no name, but the blank after its type is still printed, hence
         // "long )". The setters return the function, which lets const and virtual be chained.
         auto* f = new CFunction("get", false);
         f->setReturnType(word("int"));
         f->addParameter(word("int"), word("a"));
         f->addParameter(word("char *"), word("b"));
         f->addParameter(word("long"), nullptr);
         f->setConst()->setVirtual();
         return f;
       },
       "\nvirtual int get (int a, char * b, long ) const;\n"},
      {"pure function", [] { return (new CFunction(word("run"), false))->setPure()->setConst(); },
       "\nvirtual void run () const = 0;\n"},
      {"specifiers in order",
       [] { return (new CFunction("f", false))->setVirtual()->setStatic()->setInline(); },
       "\ninline static virtual void f ();\n"},
      {"definition",
       [] {
         // Unlike a declaration, a definition is set off by a blank line before and after it.
         auto* f = new CFunction("main", true);
         f->setReturnType(word("int"));
         f->addParameter(word("int"), word("argc"));
         f->addToBody(new CReturn(new CNumericLiteral(0LL)));
         return f;
       },
       "\n\nint main (int argc)\n{\n  return 0;\n}\n\n"},
      {"definition keeps only inline",
       [] {
         // C++ allows static and virtual on the declaration inside the class but not on a member
         // definition outside it, so both are dropped here and inline stays.
         auto* f = new CFunction("g", true);
         f->setClassName(word("K"));
         f->setInline()->setStatic()->setVirtual();
         return f;
       },
       "\n\ninline void K::g ()\n{\n}\n\n"},
      {"constructor with initializers",
       [] {
         // A constructor prints no return type, not even the default void. The initializers follow
         // on a line of their own after the colon, separated by commas in the order they were
         // added.
         auto* f = new CFunction("C_prog", true);
         f->setClassName(word("C_prog"));
         f->setConstructor();
         auto* base = new CFunctionCall("CobolProgram");
         base->addArgument(new CStringLiteral("PROG"));
         f->addInitializer(base);
         auto* member = new CFunctionCall("n");
         member->addArgument(new CNumericLiteral(1LL));
         f->addInitializer(member);
         f->addToBody(statement("a"));
         return f;
       },
       "\n\nC_prog::C_prog ()\n : CobolProgram (\"PROG\"), n (1)\n{\n  a;\n}\n\n"},
      {"template function",
       [] {
         // Built without a name, which may be set at any time before printing. The template line
         // ends in a newline here, while a class goes on in the same line.
         auto* f = new CFunction(true);
         f->setTemplate(word("class T"));
         f->setName(word("same"));
         f->setReturnType(word("T"));
         f->addParameter(word("T"), word("v"));
         f->addToBody(new CReturn(word("v")));
         return f;
       },
       "\n\ntemplate<class T >\nT same (T v)\n{\n  return v;\n}\n\n"},
      {"function in an indented block", [] { return indented({new CFunction("f", false)}); },
       "\n      void f ();\n"},
  };
  expectPrints(cases);
}

TEST(CClipFunctionTest, DefinitionFromADeclarationRepeatsIt) {
  // Both orders are tried because the second function is made from the first: the text of either
  // must not depend on which one is printed earlier.
  for (const bool definitionFirst : {false, true}) {
    auto* declaration = new CFunction("f", false);
    declaration->setReturnType(word("int"));
    declaration->setClassName(word("K"));
    declaration->addParameter(word("int"), word("n"));
    declaration->setConst()->setInline();
    // Return type, class, parameters and const are repeated, inline is not. No body comes along
    // either, so this one also ends in a semicolon.
    auto* definition = new CFunction(declaration);
    Clip* root = new Clip;
    root->add(definitionFirst ? static_cast<Clip*>(definition) : declaration);
    root->add(definitionFirst ? static_cast<Clip*>(declaration) : definition);
    const std::string declared = "\ninline int K::f (int n) const;";
    const std::string defined = "\nint K::f (int n) const;";
    EXPECT_EQ(printedAndFreed(root),
              (definitionFirst ? defined + declared : declared + defined) + "\n")
        << definitionFirst;
  }
}

TEST(CClipFunctionTest, DefinitionFromADeclarationTakesItsDefaultReturnType) {
  // A constructor has no return type to pass on and g has the default void; the functions made
  // from them must print the same in both cases.
  auto* declaration = new CFunction("C", false);
  declaration->setConstructor();
  Clip* root = new Clip;
  root->add(declaration);
  root->add(new CFunction(declaration));
  auto* plain = root->add(new CFunction("g", false));
  root->add(new CFunction(plain));
  EXPECT_EQ(printedAndFreed(root), "\nC ();\nC ();\nvoid g ();\nvoid g ();\n");
}

TEST(CClipFunctionTest, OnceOnlySettersAndMissingPartsAreInternalFaults) {
  // f is made without a body, which is what the last two checks rely on. The failing calls run in
  // child processes, so in the parent f keeps the values set first and the test can go on with it.
  CFunction f("f", false);
  EXPECT_DEATH(f.setName(word("g")), panicMessage("Assertion failed: name == 0"));
  f.setReturnType(word("int"));
  EXPECT_DEATH(f.setReturnType(word("long")), panicMessage("Assertion failed: returnType == 0"));
  f.setClassName(word("K"));
  EXPECT_DEATH(f.setClassName(word("L")), panicMessage("Assertion failed: className == 0"));
  f.setTemplate(word("class T"));
  EXPECT_DEATH(f.setTemplate(word("class U")), panicMessage("Assertion failed: template_ == 0"));
  EXPECT_DEATH(f.addToBody(statement("a")), panicMessage("Assertion failed: body != 0"));
  EXPECT_DEATH(f.addInitializer(word("a (1)")), panicMessage("Assertion failed: body != 0"));
  f.deleteOffspring();

  // Building a function without a name is allowed; the assertion fails when it is printed.
  CFunction anonymous(true);
  EXPECT_DEATH(printed(&anonymous), panicMessage("Assertion failed: name != 0"));
  anonymous.deleteOffspring();
}

TEST(CClipFunctionTest, NullClipsAreIgnored) {
  CFunction f("f", true);
  // A null argument makes the setter return null and leave its field alone, so a real value could
  // still be set later. The function then prints with void and an empty parameter list.
  EXPECT_EQ(f.setReturnType(nullptr), nullptr);
  EXPECT_EQ(f.setClassName(nullptr), nullptr);
  EXPECT_EQ(f.setTemplate(nullptr), nullptr);
  EXPECT_EQ(f.addParameter(nullptr, nullptr), nullptr);
  EXPECT_EQ(f.addInitializer(nullptr), nullptr);
  EXPECT_EQ(f.returnType, nullptr);
  EXPECT_EQ(printed(&f), "\n\nvoid f ()\n{\n}\n\n");
  f.deleteOffspring();
}

// ---------------------------------------------------------------------
// Classes

TEST(CClipClassTest, SectionsInheritanceAndTemplate) {
  const PrintCase cases[] = {
      {"full class",
       [] {
         // The private member is added before the public one, yet the public section is printed
         // first: the sections have a fixed order that does not follow the calls. Friends come
         // last, without a heading and one level further left.
         auto* c = new CClass("Counter");
         c->addInheritance(word("public Base"));
         c->addInheritance(word("private Other"));
         c->addPrivate(statement("int count"));
         c->addPublic(new CFunction("next", false));
         c->addFriend(statement("friend class Test"));
         return c;
       },
       "\n\nclass Counter\n  : public Base, private Other\n{\n\n  public:\n    void next ();\n"
       "\n  private:\n    int count;\n\n  friend class Test;\n};\n\n"},
      {"empty class", [] { return new CClass("E"); }, "\n\nclass E\n{\n};\n\n"},
      {"protected section and a name set later",
       [] {
         // The name is set after a member was added, which works because the text is put together
         // at printing. Sections without members print no heading.
         auto* c = new CClass;
         c->addProtected(statement("int p"));
         c->setName(word("P"));
         return c;
       },
       "\n\nclass P\n{\n\n  protected:\n    int p;\n};\n\n"},
      {"template class",
       [] {
         auto* c = new CClass("Box");
         c->setTemplate(word("class T"));
         c->addPublic(statement("T value"));
         return c;
       },
       "\n\ntemplate<class T >class Box\n{\n\n  public:\n    T value;\n};\n\n"},
  };
  expectPrints(cases);
}

TEST(CClipClassTest, OnceOnlySettersAreInternalFaults) {
  // The name given to the constructor counts as the one allowed setting, so the first setName
  // already fails. The template is still open and has to be set once before its second setting can
  // fail.
  CClass c("C");
  EXPECT_DEATH(c.setName(word("D")), panicMessage("Assertion failed: name == 0"));
  c.setTemplate(word("class T"));
  EXPECT_DEATH(c.setTemplate(word("class U")), panicMessage("Assertion failed: template_ == 0"));
  c.deleteOffspring();
}
