// Prints a small program's worth of clips, builds it with the C++
// compiler that builds this project, runs it and compares what it
// prints: the layout must be valid C++ and the parentheses, escapes and
// control structures must mean what the tree says.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "cclip_print.h"
#include "comp_cclip.h"
#include "gtest/gtest.h"
#include "temp_dir.h"

#ifndef ZARVO_CXX_COMPILER
#error "the tests need the path of the C++ compiler in ZARVO_CXX_COMPILER"
#endif

namespace {

Clip* num(long long v) { return new CNumericLiteral(v); }

// add returns the clip it was given, so the type's text goes into the CType and not into the
// statement. The CStatement supplies the closing semicolon.
Clip* typed(const char* type, Clip* declarator) {
  auto* s = new CStatement;
  s->add(new CType)->add(type);
  s->add(declarator);
  return s;
}

// type name = value;
Clip* declare(const char* type, const char* variable, Clip* value) {
  return typed(type, new CAssignOperator("=", word(variable), value));
}

// The callee is a clip, so a member access such as counter.next can be called as well as a plain
// name.
Clip* callOf(Clip* function, std::initializer_list<Clip*> arguments) {
  auto* c = new CFunctionCall(function);
  for (Clip* a : arguments) c->addArgument(a);
  return c;
}

Clip* call(const char* function, std::initializer_list<Clip*> arguments) {
  return callOf(word(function), arguments);
}

// The format arrives with a real newline in it, which CStringLiteral must turn back into an
// escape, or the printed source would not compile.
Clip* print(const char* format, std::initializer_list<Clip*> arguments = {}) {
  auto* c = new CCallStatement("std::printf");
  c->addArgument(new CStringLiteral(format));
  for (Clip* a : arguments) c->addArgument(a);
  return c;
}

Clip* forLoop(Clip* init, Clip* test, Clip* increment, Clip* statement) {
  auto* f = new CFor;
  f->setInit(init);
  f->setTest(test);
  f->setIncrement(increment);
  f->setStatement(statement);
  return f;
}

// int v = 0, as a for-loop initializer.
Clip* counterFrom(const char* variable, long long start) {
  // A plain Clip and not the CStatement of typed, whose own semicolon would upset the for header.
  Clip* init = new Clip;
  init->add(new CType)->add("int");
  init->add(new CAssignOperator("=", word(variable), num(start)));
  return init;
}

// An expression without a semicolon, as a for header needs it; as a loop body it has to be wrapped
// in a CExpressionStatement.
Clip* increment(const char* variable) { return new CPostfixOperator("++", word(variable)); }

// ---------------------------------------------------------------------
// The program's parts

// int name (int parameter), a member declaration.
CFunction* intMember(const char* name, const char* parameter) {
  // The false makes it a declaration without a body. A null parameter name leaves the parameter
  // list empty.
  auto* f = new CFunction(name, false);
  f->setReturnType(word("int"));
  if (parameter != nullptr) f->addParameter(word("int"), word(parameter));
  return f;
}

Clip* baseClass() {
  auto* base = new CClass("Base");
  // Pure and const together, so Counter has to define get with the same const signature; otherwise
  // it would stay abstract and the variable counter in expressions would not compile.
  base->addPublic(intMember("get", nullptr)->setPure()->setConst());
  return base;
}

Clip* counterClass() {
  auto* counter = new CClass("Counter");
  counter->addInheritance(word("public Base"));
  counter->addPublic(statement("int count"));
  counter->addPublic((new CFunction("Counter", false))->setConstructor());
  counter->addPublic(intMember("next", "step"));
  counter->addPublic(intMember("twice", "v")->setStatic());
  counter->addPublic(intMember("get", nullptr)->setConst()->setVirtual());
  return counter;
}

// Member definitions outside the class.
Clip* counterMembers() {
  // The dummy body prints no braces, so the definitions stay at file level while the caller
  // handles them as one clip.
  Clip* members = new CDummyBody;
  auto* constructor = members->add(new CFunction("Counter", true));
  constructor->setClassName(word("Counter"));
  constructor->setConstructor();
  // An initializer has the form of a call, so count (0) is built as one.
  constructor->addInitializer(call("count", {num(0)}));

  auto* next = members->add(new CFunction("next", true));
  next->setClassName(word("Counter"));
  next->setReturnType(word("int"));
  next->addParameter(word("int"), word("step"));
  next->addToBody(new CAssignStatement("=", word("count"), binary("+", "count", "step")));
  next->addToBody(new CReturn(word("count")));

  auto* twice = members->add(new CFunction("twice", true));
  twice->setClassName(word("Counter"));
  twice->setReturnType(word("int"));
  twice->addParameter(word("int"), word("v"));
  twice->setStatic();  // printed on the declaration only
  twice->addToBody(new CReturn(binary("*", word("v"), num(2))));

  auto* get = members->add(new CFunction("get", true));
  get->setClassName(word("Counter"));
  get->setReturnType(word("int"));
  get->setConst();
  get->addToBody(new CReturn(word("count")));
  return members;
}

// Every byte from 1 to 255 in a string literal, every byte in character
// literals, and a NUL inside a string followed by digits.
Clip* literalTables() {
  Clip* tables = new CDummyBody;
  // Byte i holds i + 1, and the length is passed along with the array because it has no
  // terminator. The printed literal gains one, which makes the 256 bytes that escapeChecks expects
  // from sizeof.
  char all[255];
  for (int i = 0; i < 255; ++i) all[i] = static_cast<char>(i + 1);
  tables->add(typed("static const char",
                    new CAssignOperator("=", word("bytes[]"), new CStringLiteral(all, 255))));
  // The brace list is put together from text and character literals within one statement, so it
  // ends in a single semicolon. Element i is the character with value i, NUL included.
  auto* chars = tables->add(new CStatement);
  chars->add("static const char chars[] = {");
  for (int i = 0; i < 256; ++i) {
    if (i > 0) chars->add(", ");
    chars->add(new CCharLiteral(static_cast<char>(i)));
  }
  chars->add("}");
  // The length 4 counts the embedded NUL. The literal is split here so that \0 and 12 are not read
  // as the octal escape \012; the printed one must avoid the same trap, or the array would have 3
  // bytes in place of 5.
  tables->add(typed("static const char", new CAssignOperator("=", word("withNul[]"),
                                                             new CStringLiteral("a\0"
                                                                                "12",
                                                                                4))));
  return tables;
}

Clip* loops() {
  Clip* code = new CDummyBody;
  code->add(declare("int", "total", num(0)));
  // LIMIT is the macro 10 defined by program, so the sum is 0 + 1 + ... + 9 = 45.
  code->add(forLoop(counterFrom("i", 0), binary("<", "i", "LIMIT"), increment("i"),
                    new CAssignStatement("+=", word("total"), word("i"))));
  code->add(print("sum %d\n", {word("total")}));

  code->add(declare("int", "n", word("total")));
  auto* loop = code->add(new CWhile);
  // n goes 45, 38, 31, 24, 17, 10 and stops there, since 10 > 10 is false.
  loop->setCondition(binary(">", word("n"), num(10)));
  loop->setStatement(new CAssignStatement("=", word("n"), binary("-", word("n"), num(7))));
  code->add(print("while %d\n", {word("n")}));

  code->add(declare("int", "count", num(0)));
  auto* repeat = code->add(new CDo);
  repeat->setStatement(block({new CExpressionStatement(increment("count"))}));
  repeat->setCondition(binary("<", word("count"), num(3)));
  code->add(print("do %d\n", {word("count")}));

  auto* choice = new CSwitch;
  choice->setCondition(word("k"));
  auto* one = new CCase(num(1));
  one->addStatement(print("one\n"));
  one->addStatement(new CBreak);
  choice->addCase(one);
  // The default is added between the two cases and has no break. For k = 3 the expected output has
  // "other" with no "two" after it, so the default must not run on into case 2.
  choice->addDefault(print("other\n"));
  auto* two = new CCase("2");
  two->addStatement(print("two\n"));
  two->addStatement(new CBreak);
  choice->addCase(two);
  code->add(forLoop(counterFrom("k", 1), binary("<=", word("k"), num(3)), increment("k"),
                    block({choice})));

  code->add(declare("int", "g", num(0)));
  code->add(new CLabel("L_again"));
  code->add(new CAssignStatement("+=", word("g"), num(1)));
  // Jumps back while g is 1 to 4, so the loop made of label and goto leaves g at 5.
  code->add(ifStatement(binary("<", word("g"), num(5)), new CGoto("L_again")));
  code->add(print("goto %d\n", {word("g")}));
  return code;
}

Clip* expressions() {
  Clip* code = new CDummyBody;
  code->add(new CCommentLine("operators: the tree decides the grouping"));
  code->add(declare("int", "a", num(10)));
  code->add(declare("int", "b", num(4)));
  code->add(declare("int", "c", num(3)));
  // With a = 10, b = 4, c = 3 the results are 9, 3, 42, 8 and 5. Lost parentheses would show: a -
  // b - c gives 3 for the first, a + b * c gives 22 for the third and 1 << 2 + 1 gives 8 for the
  // last.
  code->add(print(
      "priority %d %d %d %d %d\n",
      {binary("-", word("a"), binary("-", "b", "c")), binary("-", binary("-", "a", "b"), word("c")),
       binary("*", binary("+", "a", "b"), word("c")),
       binary("<<", num(1), binary("+", num(2), num(1))),
       binary("+", binary("<<", num(1), num(2)), num(1))}));
  // The third value depends on parentheses too: !(a == b) is 1, while !a == b would compare 0 with
  // 4 and give 0.
  code->add(print(
      "logic %d %d %d %d\n",
      {new CTernaryOperator("?", binary(">", "a", "b"), word("a"), word("b")),
       binary("||", binary("&&", binary("==", word("a"), num(10)), binary("==", word("b"), num(5))),
              binary("==", word("c"), num(3))),
       new CUnaryOperator("!", binary("==", "a", "b")), new CUnaryOperator("-", word("a"))}));
  code->add(print("cast %d\n", {new CCast("int", new CNumericLiteral("2.9"))}));
  // 255 in base 16 plus 8 in base 8 is 263 if both prefixes are right; an octal 10 read as decimal
  // would give 265. 2147483648 is one more than the largest 32-bit int.
  code->add(print("literals %d %lld\n",
                  {binary("+", new CNumericLiteral(255, 16), new CNumericLiteral(8, 8)),
                   binary("*", num(2147483648LL), num(2))}));

  code->add(typed("Counter", word("counter")));
  code->add(typed("Counter *",
                  new CAssignOperator("=", word("p"), new CUnaryOperator("&", word("counter")))));
  code->add(typed("Base *", new CAssignOperator("=", word("base"), word("p"))));
  // The two calls of next add 5 through the pointer and 2 through the object, so count is 7. They
  // are separate statements, done before the printf below reads count directly and through Base's
  // virtual get.
  auto* step = code->add(new CCallStatement(binary("->", "p", "next")));
  step->addArgument(num(5));
  code->add(new CExpressionStatement(callOf(binary(".", "counter", "next"), {num(2)})));
  code->add(print("member %d %d %d\n",
                  {callOf(binary("->", "base", "get"), {}), call("Counter::twice", {num(21)}),
                   binary(".", "counter", "count")}));

  // The inner if becomes the else part of the outer one. With a = 10 the outer test fails and the
  // inner one holds, so "medium" is printed.
  auto* large = ifStatement(binary("<", word("a"), num(20)), block({print("medium\n")}),
                            block({print("large\n")}));
  code->add(ifStatement(binary("<", word("a"), num(5)), block({print("small\n")}), large));
  // From here on the compiler reports positions in prog.cbl, so an error in later code is not
  // listed under prog.cc.
  code->add(new CDebugLocation("prog.cbl", 100));
  code->add(new CPrepro("if LIMIT > 5"));
  code->add(print("prepro\n"));
  code->add(new CPrepro("endif"));
  return code;
}

// A failed check returns its own exit status.
Clip* escapeChecks() {
  Clip* code = new CDummyBody;
  // The cast is needed because plain char may be signed: byte 200 would read as -56 and never
  // equal j + 1.
  auto* byteMismatch = binary("!=", new CCast("unsigned char", binary("[]", "bytes", "j")),
                              binary("+", word("j"), num(1)));
  code->add(forLoop(counterFrom("j", 0), binary("<", word("j"), num(255)), increment("j"),
                    ifStatement(byteMismatch, new CReturn(num(1)))));
  auto* charMismatch =
      binary("!=", new CCast("unsigned char", binary("[]", "chars", "j")), word("j"));
  // The same check as above, but with blocks around both bodies, where the first loop has bare
  // statements.
  code->add(forLoop(counterFrom("j", 0), binary("<", word("j"), num(256)), increment("j"),
                    block({ifStatement(charMismatch, block({new CReturn(num(2))}))})));
  code->add(
      ifStatement(binary("!=", call("sizeof", {word("bytes")}), num(256)), new CReturn(num(3))));
  code->add(ifStatement(
      binary("||", binary("!=", call("sizeof", {word("withNul")}), num(5)),
             binary("!=", binary("[]", word("withNul"), num(2)), new CCharLiteral('1'))),
      new CReturn(num(4))));
  code->add(print("escapes ok\n"));
  return code;
}

// A jump through a label's address over a statement.
Clip* dynamicGoto() {
  Clip* code = new CDummyBody;
  // && takes the address of a label, a GNU extension. If the jump went wrong, "skipped" would turn
  // up in the output.
  code->add(typed("void *", new CAssignOperator("=", word("target"),
                                                new CUnaryOperator("&&", word("L_skip")))));
  code->add(new CDynamicGoto(new CUnaryOperator("*", word("target"))));
  code->add(print("skipped\n"));
  code->add(new CLabel("L_skip"));
  code->add(print("dynamic goto\n"));
  return code;
}

// The order matters to the compiler: the include comes before the first printf, LIMIT before the
// loops, the classes before their member definitions and the tables before escapeChecks reads
// them.
Clip* program() {
  Clip* root = new CDummyBody;
  root->add(new CCommentLine("printed by the code model's compile test"));
  root->add(new CPrepro("include <cstdio>"));
  auto* banner = root->add(new CCommentBlock);
  banner->addLine("A base class and a counter", nullptr);
  root->add(new CPrepro("define LIMIT 10"));
  root->add(baseClass());
  root->add(counterClass());
  root->add(counterMembers());
  root->add(literalTables());

  auto* mainFunction = root->add(new CFunction("main", true));
  mainFunction->setReturnType(word("int"));
  // The four parts are printed into one function body without braces of their own, so their
  // top-level variables and labels share a scope and must have different names.
  mainFunction->addToBody(loops());
  mainFunction->addToBody(expressions());
  mainFunction->addToBody(escapeChecks());
  mainFunction->addToBody(dynamicGoto());
  mainFunction->addToBody(new CReturn(num(0)));
  return root;
}

std::string readAll(FILE* in) {
  std::string text;
  char buffer[256];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, in)) > 0;) text.append(buffer, n);
  return text;
}

// A file that cannot be opened yields an empty string, so a failure message can still be put
// together.
std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TEST(CClipCompileTest, PrintedProgramBuildsAndRunsAsBuilt) {
  TempDir dir;
  const std::string source = printedAndFreed(program());
  dir.write("prog.cc", source);

  // The compiler's messages go to a file, because std::system returns just a status; the assertion
  // below prints them along with the source.
  const std::string build = std::string(ZARVO_CXX_COMPILER) + " -std=gnu++17 -o " + (dir / "prog") +
                            " " + (dir / "prog.cc") + " 2>" + (dir / "errors");
  ASSERT_EQ(std::system(build.c_str()), 0) << fileText(dir / "errors") << "\n" << source;

  FILE* run = popen((dir / "prog").c_str(), "r");
  ASSERT_NE(run, nullptr);
  // Read to the end before pclose, which waits for the program to exit; a program blocked on a
  // full pipe would never do so.
  const std::string output = readAll(run);
  // This is a wait status, not the bare exit code: on Linux an exit with 3 from escapeChecks shows
  // up as 768.
  const int status = pclose(run);
  EXPECT_EQ(status, 0) << source;
  EXPECT_EQ(output,
            "sum 45\n"
            "while 10\n"
            "do 3\n"
            "one\n"
            "two\n"
            "other\n"
            "goto 5\n"
            "priority 9 3 42 8 5\n"
            "logic 10 1 1 -10\n"
            "cast 2\n"
            "literals 263 4294967296\n"
            "member 7 42 7\n"
            "medium\n"
            "prepro\n"
            "escapes ok\n"
            "dynamic goto\n")
      << source;
}
