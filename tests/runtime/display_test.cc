/*
 * Checks the characters that the display overloads send to standard output, and the switch that
 * sends them to a screen writer instead. The ConsoleDisplay tests run in the test process, where
 * the captured text grows with the calls of one test body. The ScreenDisplay tests change the
 * route for the rest of the process and swap the buffer of std::cout, so each plays its scenario
 * in a child and reports by exit code, one of them also by what it prints on standard error.
 */
#include "display.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

#include "capturedoutput.h"
#include "screenroute.h"

namespace {

// Collects what the display family writes to standard output.
class ConsoleDisplay : public ::testing::Test {
 protected:
  std::string output() const { return captured_.text(); }

 private:
  CapturedOutput captured_;
};

TEST_F(ConsoleDisplay, TextsGoOutExactlyAsGiven) {
  // The length decides what goes out, not the terminator: 4 takes the newline in, 0 shows nothing
  // and 2 cuts DEF to DE.
  display("ABC\n", 4);
  display("XYZ", 0);
  display("DEF", 2);
  display('\n');
  char const field[5] = {'A', '\0', ' ', 'B', ' '};
  display(reinterpret_cast<CobXchar const*>(field), 5);
  display(field, 5);
  EXPECT_EQ(output(), std::string("ABC\nDE\n") + std::string(field, 5) + std::string(field, 5));
}

struct ValueCase {
  char const* value;
  std::string shown;
};

TEST_F(ConsoleDisplay, DecimalValuesShowWithoutPaddingZeros) {
  ValueCase const cases[] = {
      {"12.50", "12.5"},
      {"-0.5", "-.5"},
      {"0.05", ".05"},
      {"-0.007", "-.007"},
      {"1200", "1200"},
      {"30000000000000000000000000000000000000000", "3" + std::string(40, '0')},
      {"0", "0"},
      {"-0", "0"},
      {"123456.78901234567890123456789012", "123456.78901234567890123456789012"},
      {"123456.7890000", "123456.789"},
  };
  // The bar marks where a value ends, so a blank or zero too many cannot hide in the next one.
  for (ValueCase const& c : cases) display(SIDI(c.value, -1)), display('|');
  std::string expected;
  for (ValueCase const& c : cases) expected += c.shown + "|";
  EXPECT_EQ(output(), expected);
}

// The numeric argument forms of generated code show their decimal value.
TEST_F(ConsoleDisplay, NumericOperandsShowTheirValue) {
  CobInt32 binary;
  binary.value = -12345;
  CobIndex index = 7;
  double floating = 0.25;
  long long native = 1234567890123LL;
  unsigned char byte = 200;
  CobPchar packed[3];
  packed[0] = 0x01;
  packed[1] = 0x23;
  packed[2] = 0x4D;

  display(42);
  display(' ');
  display(0);
  display(' ');
  display(-7LL);
  display(' ');
  display(2.5);
  display(' ');
  // The sign stands after the digits: 12345- with two decimals shows as -123.45.
  display(reinterpret_cast<CobZchar const*>("12345-"), int(cobFlag(5, 2, 0x10)));
  display(' ');
  display(&binary, int(cobFlag(9, 2, 0x2)));
  display(' ');
  display(&index, int(cobFlag(9, 0, 0)));
  display(' ');
  display(&floating, 0);
  display(' ');
  display(&native, 0);
  display(' ');
  display(&byte, 0);
  display(' ');
  // The half bytes are the digits 0 1 2 3 4 and the sign D; with one decimal they show as -123.4,
  // the leading zero dropped.
  display(packed, int(cobFlag(5, 1, 0x2)));
  EXPECT_EQ(output(), "42 0 -7 2.5 -123.45 -123.45 7 .25 1234567890123 200 -123.4");
}

TEST_F(ConsoleDisplay, OperandsOfOneLineFollowEachOtherInCallOrder) {
  display("TOTAL ", 6);
  display(SIDI(-5));
  display(reinterpret_cast<CobXchar const*>(" EUR"), 4);
  display('\n');
  EXPECT_EQ(output(), "TOTAL -5 EUR\n");
}

// Stands in for the screen: shows each text between brackets.
void bracketWriter(char const* text, int length) { std::fprintf(stderr, "[%.*s]", length, text); }

// Once the screen is active, displays go to it and never again to
// standard output. That lasts for the rest of the process, so it runs in
// a child process.
TEST(ScreenDisplay, OnceTheScreenIsActiveTextGoesToTheScreen) {
  EXPECT_EXIT(
      {
        std::ostringstream console;
        std::cout.rdbuf(console.rdbuf());
        display("before", 6);
        routeDisplayToScreen(bracketWriter);
        display("ab", 2);
        display(SIDI("-0.5", -1));
        display('\n');
        std::fflush(stderr);
        std::_Exit(console.str() == "before" ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "^\\[ab\\]\\[-\\.5\\]\\[\n\\]$");
}

// Counts the flushes it receives.
class FlushCounter : public std::stringbuf {
 public:
  int flushes = 0;

 protected:
  // A flush of std::cout ends up here. The 0 reports success, so the stream stays usable.
  int sync() override {
    ++flushes;
    return 0;
  }
};

TEST(ScreenDisplay, PendingConsoleOutputIsFlushedBeforeTheScreenTakesOver) {
  // No flush may come with the display and exactly one with the switch. Text still held back at
  // that point would otherwise come out after the screen has taken over.
  EXPECT_EXIT(
      {
        FlushCounter console;
        std::cout.rdbuf(&console);
        display("pending", 7);
        bool flushedBefore = console.flushes > 0;
        routeDisplayToScreen(bracketWriter);
        std::_Exit(!flushedBefore && console.flushes == 1 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
