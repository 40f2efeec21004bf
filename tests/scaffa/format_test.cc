/*
 * Covers the wrapper that records an argument's type and value, and the printf-like formatter of
 * Text that reads such wrappers. The first tests fix the recorded type numbers and the conversions
 * allowed from them. The formatter tests build on those, since a conversion in the format asks its
 * argument for a fitting value and panics if it cannot have one. Tables drive many of the cases,
 * through a helper that turns an argument list into a call.
 */
#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "comp_args.h"
#include "comp_text.h"
#include "gtest/gtest.h"
#include "panic_report.h"

namespace {

// Formats with fadd_f, passing the addresses of args.
std::string formatted(const char* format, const std::vector<FormalParameter>& args) {
  Text t;
  // Three slots, so a row may hold three arguments at most; a fourth would be written past the
  // array. The addresses stay valid because args outlives the call.
  const FormalParameter* p[3] = {};
  for (size_t i = 0; i < args.size(); ++i) p[i] = &args[i];
  switch (args.size()) {
    case 0: t.fadd_f(format, 0); break;
    case 1: t.fadd_f(format, 1, p[0]); break;
    case 2: t.fadd_f(format, 2, p[0], p[1]); break;
    default: t.fadd_f(format, 3, p[0], p[1], p[2]); break;
  }
  return t.getData();
}

}  // namespace

// ---------------------------------------------------------------------
// FormalParameter

TEST(FormalParameterTest, RecordsTheTypeOfItsValue) {
  char buffer[] = "x";
  const Text text("t");
  const struct { FormalParameter p; int type; } cases[] = {
      {FormalParameter(), -1},
      {FormalParameter(1), 5},
      {FormalParameter('c'), 5},  // promoted like any small integer
      {FormalParameter(1U), 6},
      {FormalParameter(1L), 7},
      {FormalParameter(1UL), 8},
      {FormalParameter(1LL), 9},
      {FormalParameter(1ULL), 10},
      {FormalParameter(1.5), 12},
      {FormalParameter(1.5f), 12},
      {FormalParameter(buffer), 14},
      {FormalParameter("s"), 27},
      {FormalParameter(text), 27},
  };
  for (const auto& c : cases) EXPECT_EQ(c.p.getType(), c.type);
  // A Text is recorded as a pointer to its own characters, not as a copy, so it must stay alive
  // and unchanged while the parameter is in use.
  EXPECT_EQ(FormalParameter(text).operator const char*(), text.getData());
}

TEST(FormalParameterTest, ConvertsArithmeticValuesAsTheLanguageDoes) {
  EXPECT_EQ(FormalParameter(3.7).operator int(), 3);
  EXPECT_EQ(FormalParameter(-3.7).operator int(), -3);
  // 300 is reduced modulo 256, which leaves 44; likewise 0x100000005 below keeps its low 32 bits,
  // 5.
  EXPECT_EQ(FormalParameter(300).operator unsigned char(), 44);
  EXPECT_EQ(FormalParameter(-1).operator unsigned int(), UINT_MAX);
  EXPECT_EQ(FormalParameter(-1).operator unsigned long long(), ULLONG_MAX);
  EXPECT_EQ(FormalParameter(0x100000005LL).operator int(), 5);
  // The value stays positive because it was recorded as unsigned; read as a signed int it would
  // become -1.
  EXPECT_EQ(FormalParameter(UINT_MAX).operator long long(), 4294967295LL);
  EXPECT_EQ(FormalParameter(7).operator double(), 7.0);
  EXPECT_EQ(FormalParameter(2.5).operator float(), 2.5f);
  EXPECT_EQ(FormalParameter(-2).operator short(), -2);
}

TEST(FormalParameterTest, ConstPointersAcceptAnyPointer) {
  char buffer[] = "x";
  const char* constant = "y";
  EXPECT_EQ(FormalParameter(buffer).operator char*(), buffer);
  EXPECT_EQ(FormalParameter(buffer).operator const char*(), buffer);
  EXPECT_EQ(FormalParameter(buffer).operator void*(), buffer);
  EXPECT_EQ(FormalParameter(constant).operator const char*(), constant);
  EXPECT_EQ(FormalParameter(constant).operator const void*(), constant);
}

TEST(FormalParameterDeathTest, RejectsConversionsThatDoNotFit) {
  // Wrapping each misuse in a lambda delays the panic until EXPECT_DEATH runs it in a child
  // process; evaluated here, it would end the test program.
  const std::function<void()> misuses[] = {
      [] { FormalParameter("const").operator char*(); },
      [] { FormalParameter("const").operator int(); },
      [] { FormalParameter(1).operator const char*(); },
      [] { FormalParameter(1.5).operator void*(); },
      [] { FormalParameter().operator int(); },
      [] { FormalParameter().operator const void*(); },
  };
  for (const auto& misuse : misuses) EXPECT_DEATH(misuse(), panicMessage("Invalid conversion"));
}

// ---------------------------------------------------------------------
// The formatter

TEST(FormatTest, ConvertsEachKindOfArgument) {
  // A char array is recorded as type 14 and a literal as 27, so %s has to be tried with both.
  char mutableText[] = "mutable";
  // Widths include the sign or the $: -42 under %05d gives -0042, and 255 under %6a gives $000ff.
  // The '-' flag overrides '0', so %-05d pads -42 with blanks on the right. Stars take their
  // arguments before the value: %*.*s with 5, 2 and abcdef cuts to ab, then pads to five.
  const struct {
    const char* format;
    std::vector<FormalParameter> args;
    const char* expected;
  } cases[] = {
      {"plain text", {}, "plain text"},
      {"%%|100%%", {}, "%|100%"},
      // Signed decimal: width, '-' and '0' and '+' flags.
      {"%5d|", {42}, "   42|"},
      {"%-5d|", {42}, "42   |"},
      {"%05d", {42}, "00042"},
      {"%05d", {-42}, "-0042"},
      {"%-05d|", {-42}, "-42  |"},
      {"%+d", {7}, "+7"},
      {"%+d", {0}, "+0"},
      {"%+5d", {-7}, "   -7"},
      {"%d", {INT_MIN}, "-2147483648"},
      {"%2d", {12345}, "12345"},
      {"%.3d", {5}, "5"},  // the precision is ignored for numbers
      {"%d", {3.9}, "3"},
      // Unsigned, hexadecimal, binary and address.
      {"%u", {-1}, "4294967295"},
      {"%+u", {5}, "5"},
      {"%x", {255}, "ff"},
      {"%x", {-1}, "ffffffff"},
      {"%04x", {10}, "000a"},
      {"%b", {5}, "101"},
      {"%b", {0}, "0"},
      {"%8b", {5}, "     101"},
      {"%a", {4660}, "$00001234"},
      {"%6a", {255}, "$000ff"},
      {"%-6a|", {255}, "$ff   |"},
      // Strings and characters.
      {"%s", {"abc"}, "abc"},
      {"%s", {mutableText}, "mutable"},
      {"%s", {static_cast<const char*>(nullptr)}, "(null)"},
      {"%s", {"100%d"}, "100%d"},  // outside text is never a format
      {"%.2s", {"abcdef"}, "ab"},
      {"%.10s", {"abc"}, "abc"},
      {"%-4s|", {"ab"}, "ab  |"},
      {"%4s|", {"ab"}, "  ab|"},
      {"%04s", {"ab"}, "  ab"},
      {"%6.2s|", {"abcdef"}, "    ab|"},
      {"%c", {'A'}, "A"},
      {"%c", {321}, "A"},  // the low byte
      {"%3c|", {0}, "   |"},
      {"%-3c|", {'x'}, "x  |"},
      {"%C", {7}, "."},
      {"%C", {200}, "."},
      {"%C", {0}, "."},
      {"%C", {65}, "A"},
      {"%C", {126}, "~"},
      // Widths and precisions taken from arguments.
      {"%*d", {6, 42}, "    42"},
      {"%-*d|", {4, 1}, "1   |"},
      {"%.*s", {3, "abcdef"}, "abc"},
      {"%*.*s|", {5, 2, "abcdef"}, "   ab|"},
      // Fixed-point numbers: the C library's rules, flags ignored.
      {"%f", {3.7}, "4"},
      {"%.2f", {2.5}, "2.50"},
      {"%8.3f", {3.14159}, "   3.142"},
      {"%-08.1f", {1.5}, "     1.5"},
      {"%f", {3}, "3"},
      // Characters that are no conversion are copied with their '%'.
      {"%k", {}, "%k"},
      {"%-5k|", {}, "%k|"},
      {"a%", {}, "a%"},
      {"a%5", {}, "a%"},
      // Several arguments, and omitted ones after the last.
      {"%s=%d;", {"x", 10}, "x=10;"},
      {"%d", {1, FormalParameter(), 3}, "1"},
  };
  // In the last row the omitted parameter ends the list, so the 3 behind it is not counted as
  // surplus, whereas a real second argument to a lone %d panics.
  for (const auto& c : cases) {
    EXPECT_EQ(formatted(c.format, c.args), c.expected) << '"' << c.format << '"';
  }
}

TEST(FormatTest, FixedArityFormsAddOrReplace) {
  Text t("start:");
  t.fadd("%d", 1);
  t.fadd("%s%d", "/", 2);
  t.fadd("%c%s%c", '[', Text("x"), ']');
  EXPECT_STREQ(t.getData(), "start:1/2[x]");
  t.fset("%s", "new");
  EXPECT_STREQ(t.getData(), "new");
  t.fset("%s-%s", "a", Text("b"));
  EXPECT_STREQ(t.getData(), "a-b");
  // %d takes the int, the unsigned and the long alike, because the value is converted and the
  // types need not match exactly.
  t.fset("%d%d%d", 1, 2U, 3L);
  EXPECT_STREQ(t.getData(), "123");
  const FormalParameter one(1);
  const FormalParameter two(2);
  t.fset_f("%d+%d", 2, &one, &two);
  EXPECT_STREQ(t.getData(), "1+2");
}

TEST(FormatTest, FormatsATextIntoItself) {
  Text t("abc");
  // t is both target and argument, so its old characters must survive while the result grows. Each
  // %s has to see abc and not the partly built text; %20s pads it with 17 blanks.
  t.fadd("%s%20s|%s", t, t, t);
  EXPECT_STREQ(t.getData(), "abcabc                 abc|abc");
  // Replacing must not clear t before its old text has been read as the argument.
  t.fset("(%s)", t);
  EXPECT_STREQ(t.getData(), "(abcabc                 abc|abc)");
}

TEST(FormatDeathTest, ArgumentsMustMatchTheFormat) {
  const struct {
    const char* format;
    std::vector<FormalParameter> args;
    const char* message;
  } cases[] = {
      {"%s", {}, "Missing parameter"},
      {"%d %d", {1}, "Missing parameter"},
      {"%*d", {5}, "Missing parameter"},
      {"%k", {1}, "Too many parameters"},
      {"%d", {1, 2}, "Too many parameters"},
      {"plain", {"x"}, "Too many parameters"},
      {"%d", {"x"}, "Invalid conversion"},
      {"%s", {1}, "Invalid conversion"},
      {"%d", {FormalParameter()}, "Invalid conversion"},
      {"%f", {"x"}, "Invalid conversion"},
  };
  // With %*d the 5 is used up as the width and no value is left. %k consumes nothing, so its
  // argument is surplus. An omitted parameter where a value is needed reports an invalid
  // conversion, not a missing parameter.
  for (const auto& c : cases) {
    EXPECT_DEATH(formatted(c.format, c.args), panicMessage(c.message)) << '"' << c.format << '"';
  }
}
