#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "cobolprogram.h"
#include "programinitializer.h"
#include "programregistry.h"

extern char** environ;

// Found only through the running program's own symbols: this binary is
// linked with its symbols exported, as generated programs must be.
extern "C" void cobprog_dyncall_target(int* value) { *value = 42; }

// Defined in the library of subprograms linked to this test.
CobolProgram* libraryProgram();

namespace {

// ---------------------------------------------------------------------
// COBFLAGS and COBSWITCH.

int* const switches[16] = {&switch_0,  &switch_1,  &switch_2,  &switch_3, &switch_4,  &switch_5,
                           &switch_6,  &switch_7,  &switch_8,  &switch_9, &switch_10, &switch_11,
                           &switch_12, &switch_13, &switch_14, &switch_15};

std::string switchText() {
  std::string text;
  for (int* s : switches) text += static_cast<char>('0' + *s);
  return text;
}

struct SwitchCase {
  char const* label;
  char const* cobswitch;  // null: unset
  char const* expected;   // the 16 switches after reading, from all 0
};

class ReadsCobswitch : public ::testing::TestWithParam<SwitchCase> {
 protected:
  void TearDown() override {
    unsetenv("COBSWITCH");
    for (int* s : switches) *s = 0;
  }
};

TEST_P(ReadsCobswitch, SetsOneSwitchPerCharacter) {
  SwitchCase const& c = GetParam();
  for (int* s : switches) *s = 0;
  if (c.cobswitch)
    setenv("COBSWITCH", c.cobswitch, 1);
  else
    unsetenv("COBSWITCH");
  CobolProgramInitializer reread;
  EXPECT_EQ(switchText(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReadsCobswitch,
                         ::testing::Values(SwitchCase{"FirstOn", "10", "1000000000000000"},
                                           SwitchCase{"OnlyOneCounts", "Y1y01", "0100100000000000"},
                                           SwitchCase{"LongText", "11111111111111111111", "1111111111111111"},
                                           SwitchCase{"Empty", "", "0000000000000000"},
                                           SwitchCase{"Unset", nullptr, "0000000000000000"}),
                         [](::testing::TestParamInfo<SwitchCase> const& info) { return info.param.label; });

TEST(ReadsCobswitchAgain, LeavesSwitchesPastTheTextAlone) {
  switch_0 = switch_5 = 1;
  setenv("COBSWITCH", "0", 1);
  CobolProgramInitializer reread;
  unsetenv("COBSWITCH");
  EXPECT_EQ(switch_0, 0);
  EXPECT_EQ(switch_5, 1);
  switch_5 = 0;
}

TEST(ReadsCobflags, TakesTheTextOnlyWhenSet) {
  cobFlags.clear();
  unsetenv("COBFLAGS");
  CobolProgramInitializer unset;
  EXPECT_EQ(cobFlags, "");
  setenv("COBFLAGS", "a,x", 1);
  CobolProgramInitializer set;
  unsetenv("COBFLAGS");
  EXPECT_EQ(cobFlags, "a,x");
  cobFlags.clear();
}

// The runtime reads the environment when it is loaded, before main: a
// copy of this test binary started with the variables set checks them.
char const childMarker[] = "ZARVO_LOADTIME_CHILD";

TEST(LoadTimeChild, SeesTheEnvironmentReadAtLoad) {
  if (!std::getenv(childMarker)) GTEST_SKIP() << "runs in the child of LoadTime";
  EXPECT_EQ(cobFlags, "A");
  EXPECT_EQ(switchText(), "0100000000000001");
}

TEST(LoadTime, ReadsCobflagsAndCobswitchBeforeMain) {
  std::vector<std::string> env = {std::string(childMarker) + "=1", "COBFLAGS=A",
                                  "COBSWITCH=0100000000000001xyz"};
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(&e[0]);
  envp.push_back(nullptr);
  std::string self = "/proc/self/exe";
  std::string filter = "--gtest_filter=LoadTimeChild.*";
  char* argv[] = {&self[0], &filter[0], nullptr};
  pid_t child;
  ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, envp.data()), 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// ---------------------------------------------------------------------
// The name key of CALL and CANCEL.

struct LowerCase {
  char const* label;
  char const* text;
  int length;
  char const* key;
};

class LowersNames : public ::testing::TestWithParam<LowerCase> {};

TEST_P(LowersNames, ByTheCallRules) {
  LowerCase const& c = GetParam();
  EXPECT_EQ(lowerString(c.text, c.length), c.key);
}

// A name of letters, digits and hyphens keeps the key programs built
// before agree on; every other character is spelt by its code, so that
// names that differ in it never share a key.
INSTANTIATE_TEST_SUITE_P(Cases, LowersNames,
                         ::testing::Values(LowerCase{"TrailingBlanks", "MY-PROG  ", 9, "my_prog"},
                                           LowerCase{"LeadingBlanks", "  MY-PROG", 9, "my_prog"},
                                           LowerCase{"MixedCase", "My-Prog", 7, "my_prog"},
                                           LowerCase{"Hyphen", "PROG-1", 6, "prog_1"},
                                           LowerCase{"Hyphens", "-A--B-", 6, "_a__b_"},
                                           LowerCase{"InnerBlank", "Sub Prog", 8, "subX20prog"},
                                           LowerCase{"Underscore", "A_B", 3, "aX5Fb"},
                                           LowerCase{"Hash", "A#B", 3, "aX23b"},
                                           LowerCase{"LetterX", "AX23B", 5, "ax23b"},
                                           LowerCase{"NulEndsKey", "AB\0CD", 5, "ab"},
                                           LowerCase{"BlanksBeforeNul", "AB \0CD", 6, "ab"},
                                           LowerCase{"LengthLimits", "ABCDEF", 3, "abc"},
                                           LowerCase{"Punctuation", "A.B$9", 5, "aX2EbX249"},
                                           LowerCase{"HighBytes", "\xe9t\xe9", 3, "XE9tXE9"},
                                           LowerCase{"BlanksOnly", "   ", 3, ""},
                                           LowerCase{"Empty", "X", 0, ""}),
                         [](::testing::TestParamInfo<LowerCase> const& info) { return info.param.label; });

// Names that differ in anything but the case of their letters and their
// outer blanks are distinct programs: no two share a key.
TEST(ProgramKeys, DistinctNamesGetDistinctKeys) {
  std::vector<std::string> const names = {"A-B",  "A_B", "A#B",   "A B",   "AB",    "A--B",  "A-_B",
                                          "A_-B", "A__B", "AX2DB", "AX5FB", "A%B",   "SUB",   "S U B",
                                          "S  U B", "SUB-", "-SUB", "SUBX20", "SUB_", "SUB\xe9", "X"};
  std::set<std::string> keys;
  for (std::string const& name : names) {
    EXPECT_TRUE(keys.insert(lowerString(name.data(), static_cast<int>(name.size()))).second) << name;
  }
}

TEST(ProgramKeys, OneNameWrittenInOtherCaseOrBlanksGetsOneKey) {
  for (char const* name : {"sub", "SUB ", "  Sub", " sUb  "}) {
    EXPECT_EQ(lowerString(name, static_cast<int>(std::strlen(name))), "sub") << name;
  }
}

// ---------------------------------------------------------------------
// Registries and CALL and CANCEL by name.

int entryCalls;
void countingEntry() { ++entryCalls; }
void otherEntry() {}

class CountingProgram : public CobolProgram {
 public:
  CountingProgram(char const* name, Function entry) : CobolProgram(name, entry) {}
  void cancel() override { ++cancels; }
  int cancels = 0;
};

CountingProgram registered("regprog", reinterpret_cast<CobolProgram::Function>(countingEntry));

TEST(Registry, RecordsEntryAndObjectUnderTheNameAsGiven) {
  EXPECT_EQ(programRegistry().functions["regprog"], reinterpret_cast<CobolProgram::Function>(countingEntry));
  EXPECT_EQ(programRegistry().programs["regprog"], &registered);
  EXPECT_FALSE(registered.is_initialized);
}

TEST(Registry, CallsAndCancelsARegisteredProgramByItsItemName) {
  entryCalls = 0;
  char const item[] = "RegProg   ";
  (*CobolProgram::getFunction(item, 10))();
  EXPECT_EQ(entryCalls, 1);
  int before = registered.cancels;
  CobolProgram::cancelFunction(item, 10);
  EXPECT_EQ(registered.cancels, before + 1);
}

TEST(Registry, ALaterRegistrationReplacesTheEarlier) {
  CountingProgram first("twice", reinterpret_cast<CobolProgram::Function>(countingEntry));
  CountingProgram second("twice", reinterpret_cast<CobolProgram::Function>(otherEntry));
  EXPECT_EQ(CobolProgram::getFunction("TWICE", 5), reinterpret_cast<CobolProgram::Function>(otherEntry));
  CobolProgram::cancelFunction("TWICE", 5);
  EXPECT_EQ(first.cancels, 0);
  EXPECT_EQ(second.cancels, 1);
}

TEST(Registry, ARecursiveProgramRegistersNothing) {
  size_t before = programRegistry().functions.size();
  CobolProgram recursive;
  EXPECT_FALSE(recursive.is_initialized);
  EXPECT_EQ(programRegistry().functions.size(), before);
}

TEST(CallByName, FallsBackToTheProgramsOwnSymbols) {
  int value = 0;
  CobolProgram::Function entry = CobolProgram::getFunction("DYNCALL-TARGET", 14);
  ASSERT_NE(entry, nullptr);
  (*entry)(&value);
  EXPECT_EQ(value, 42);
  EXPECT_EQ(programRegistry().functions.count("dyncall_target"), 0u);
}

// Entries of a library that holds a registered program are the
// program's own code.
TEST(CallByName, FindsTheExportedEntriesOfALibraryOfPrograms) {
  ASSERT_NE(libraryProgram(), nullptr);
  int value = 0;
  CobolProgram::Function entry = CobolProgram::getFunction("LIBEXPORTED", 11);
  ASSERT_NE(entry, nullptr);
  (*entry)(&value);
  EXPECT_EQ(value, 2);
}

// The nested programs a caller may name come first, and only for that
// caller: the registry never sees them.
int nestedCancels;
void nestedCancel() { ++nestedCancels; }

TEST(CallByName, TheCallersTableComesBeforeTheRegistry) {
  CobolProgram::CallableProgram const table[] = {
      {"regprog", reinterpret_cast<CobolProgram::Function>(otherEntry), nestedCancel},
      {"norestart", reinterpret_cast<CobolProgram::Function>(countingEntry), nullptr},
      {nullptr, nullptr, nullptr}};
  EXPECT_EQ(CobolProgram::getFunction("RegProg", 7, table), reinterpret_cast<CobolProgram::Function>(otherEntry));
  EXPECT_EQ(CobolProgram::getFunction("RegProg", 7), reinterpret_cast<CobolProgram::Function>(countingEntry));
  nestedCancels = 0;
  const int before = registered.cancels;
  CobolProgram::cancelFunction("REGPROG", 7, table);
  EXPECT_EQ(nestedCancels, 1);
  EXPECT_EQ(registered.cancels, before);
  // A program without state to reset cancels as nothing.
  CobolProgram::cancelFunction("NORESTART", 9, table);
  EXPECT_EQ(nestedCancels, 1);
  EXPECT_EQ(programRegistry().functions.count("norestart"), 0u);
}

// A CALL with ON EXCEPTION handles the missing program itself: nothing
// is said, nothing ends.
TEST(CallByName, FindingGivesNullForAMissingNameQuietly) {
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(CobolProgram::findFunction("NO-SUCH-PROG", 12), nullptr);
  CobolProgram mainProgram("quietmain", nullptr);
  EXPECT_EQ(CobolProgram::findFunction("QUIETMAIN", 9), nullptr);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  EXPECT_NE(CobolProgram::findFunction("DYNCALL-TARGET", 14), nullptr);
}

// CANCEL goes by the registry only: a name that no CALL could find was
// never called, and an entry found among the program's own symbols has
// no program object to set back. Either cancels as nothing, quietly.
TEST(CallByName, CancelOfANameOutsideTheRegistryDoesNothing) {
  ::testing::internal::CaptureStderr();
  CobolProgram::cancelFunction("NO-SUCH-PROG", 12);
  CobolProgram::cancelFunction("DYNCALL-TARGET", 14);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
}

using CallByNameDeathTest = ::testing::Test;

TEST_F(CallByNameDeathTest, AbortsWhenTheNameIsNowhere) {
  EXPECT_DEATH(CobolProgram::getFunction("NO-SUCH-PROG", 12),
               "undefined symbol: cobprog_no_such_prog\nUnable to find subprogram no_such_prog\n$");
}

TEST_F(CallByNameDeathTest, AMixedCaseRegistrationIsNotFoundByItsLoweredName) {
  CobolProgram mixed("MixedCase", reinterpret_cast<CobolProgram::Function>(otherEntry));
  EXPECT_DEATH(CobolProgram::getFunction("MixedCase", 9), "Unable to find subprogram mixedcase\n$");
}

// The main program registers without an entry; calling it by name must
// not jump to address 0.
// Entry functions carry the program symbol prefix, so a name taken from
// data never reaches a C library function of the same name.
TEST_F(CallByNameDeathTest, ACLibraryFunctionIsNoProgram) {
  EXPECT_DEATH(CobolProgram::getFunction("PUTS", 4), "Unable to find subprogram puts\n$");
}

TEST_F(CallByNameDeathTest, TheMainProgramsNullEntryCountsAsNotFound) {
  CobolProgram mainProgram("mainprog", nullptr);
  EXPECT_DEATH(CobolProgram::getFunction("MAINPROG", 8), "Unable to find subprogram mainprog\n$");
}

// A name held in a data item may come from outside the program. Names
// of the C library are no programs: calling them with COBOL arguments
// would run a shell or end the process.
TEST_F(CallByNameDeathTest, FunctionsOfTheCLibraryAreNotFound) {
  std::string marker = ::testing::TempDir() + "zarvo_system_ran_" + std::to_string(getpid());
  std::string command = "touch " + marker;
  EXPECT_EXIT(
      {
        char const item[] = "SYSTEM    ";
        CobolProgram::Function entry = CobolProgram::getFunction(item, 10);
        (*entry)(command.c_str());
        std::exit(0);
      },
      ::testing::KilledBySignal(SIGABRT), "Unable to find subprogram system\n$");
  EXPECT_NE(access(marker.c_str(), F_OK), 0) << "a shell ran";
  std::remove(marker.c_str());

  EXPECT_EXIT(
      {
        CobolProgram::Function entry = CobolProgram::getFunction("EXIT", 4);
        (*entry)(0);
      },
      ::testing::KilledBySignal(SIGABRT), "Unable to find subprogram exit\n$");
  EXPECT_EXIT(CobolProgram::getFunction("abort", 5), ::testing::KilledBySignal(SIGABRT),
              "Unable to find subprogram abort\n$");
}

// ---------------------------------------------------------------------
// EXTERNAL data.

TEST(External, ASmallerLaterRequestSharesTheBlock) {
  void* first = CobolProgram::getExternal("EXT-A", 100);
  ASSERT_NE(first, nullptr);
  std::memset(first, 'x', 100);
  EXPECT_EQ(CobolProgram::getExternal("EXT-A", 50), first);
  EXPECT_EQ(CobolProgram::getExternal("EXT-A", 100), first);
  EXPECT_NE(CobolProgram::getExternal("EXT-B", 100), first);
}

// The first request creates a zeroed block and says so; the program
// that gets it stores the VALUE clauses. A second request shares the
// block and must not reset it.
TEST(External, OnlyTheFirstRequestCreatesAZeroedBlock) {
  bool created = false;
  auto* first = static_cast<unsigned char*>(CobolProgram::getExternal("EXT-NEW", 64, &created));
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(created);
  for (int i = 0; i < 64; ++i) EXPECT_EQ(first[i], 0) << "byte " << i;
  first[0] = 'v';
  EXPECT_EQ(CobolProgram::getExternal("EXT-NEW", 64, &created), first);
  EXPECT_FALSE(created);
  EXPECT_EQ(first[0], 'v');
}

using ExternalDeathTest = ::testing::Test;

TEST_F(ExternalDeathTest, ALargerLaterRequestAborts) {
  CobolProgram::getExternal("EXT-SMALL", 50);
  EXPECT_DEATH(CobolProgram::getExternal("EXT-SMALL", 100), "^Incompatible size for external EXT-SMALL\n$");
}

// ---------------------------------------------------------------------
// Command line and arguments.

class CommandLine : public ::testing::Test {
 protected:
  void SetUp() override {
    CobolProgram::setUp(static_cast<int>(args.size()), args.data());
    CobolProgram::argNumber = 0;
    CobolProgram::incrementArgNumber = false;
  }
  std::string a0 = "prog", a1 = "one", a2 = "two words", a3 = "three", a4 = "four";
  std::vector<char*> args = {&a0[0], &a1[0], &a2[0], &a3[0], &a4[0]};
};

TEST_F(CommandLine, JoinsTheArgumentsWithBlanks) {
  EXPECT_STREQ(CobolProgram::getCommandLine(), "prog one two words three four");
  CobolProgram::setUp(0, nullptr);
  EXPECT_STREQ(CobolProgram::getCommandLine(), "");
}

TEST_F(CommandLine, ArgumentValuesStartWithTheProgramAndRunPastTheEnd) {
  std::vector<std::string> values;
  for (int i = 0; i < 7; ++i) values.push_back(CobolProgram::getArgValue());
  EXPECT_EQ(values, (std::vector<std::string>{"prog", "one", "two words", "three", "four", "", ""}));
  EXPECT_EQ(CobolProgram::getArgNumber(), 6);
}

TEST_F(CommandLine, SetArgNumberNamesTheNextValue) {
  CobolProgram::getArgValue();
  CobolProgram::setArgNumber(3);
  EXPECT_STREQ(CobolProgram::getArgValue(), "three");
  EXPECT_STREQ(CobolProgram::getArgValue(), "four");
  CobolProgram::setArgNumber(-1);
  EXPECT_STREQ(CobolProgram::getArgValue(), "");
}

// ---------------------------------------------------------------------
// Environment.

TEST(Environment, NamesLoseTheirTrailingBlanks) {
  setenv("ZARVO_ENV_TEST", "value", 1);
  CobolProgram::setEnvName("ZARVO_ENV_TEST", 14);
  EXPECT_STREQ(CobolProgram::getEnvName(), "ZARVO_ENV_TEST");
  EXPECT_STREQ(CobolProgram::getEnvValue(), "value");
  // A name from a PIC X(n) item.
  CobolProgram::setEnvName("ZARVO_ENV_TEST  ", 16);
  EXPECT_STREQ(CobolProgram::getEnvName(), "ZARVO_ENV_TEST");
  EXPECT_STREQ(CobolProgram::getEnvValue(), "value");
  unsetenv("ZARVO_ENV_TEST");
}

// A name that putenv would read as another name (up to the '=' or the
// NUL byte), or as no name at all, sets and reads nothing.
TEST(Environment, NamesThatWouldReachAnotherVariableAreRefused) {
  struct Case {
    char const* label;
    std::string name;
  };
  Case const cases[] = {
      {"equals sign", std::string("ZARVO_ENV_KEEP=X")},
      {"equals sign first", std::string("=ZARVO_ENV_KEEP")},
      {"NUL byte", std::string("ZARVO_ENV_KEEP\0X", 16)},
      {"blanks only", std::string("   ")},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.label);
    setenv("ZARVO_ENV_KEEP", "=kept", 1);
    CobolProgram::setEnvName(c.name.data(), static_cast<int>(c.name.size()));
    EXPECT_STREQ(CobolProgram::getEnvValue(), "");
    CobolProgram::setEnvValue("changed", 7);
    char const* kept = std::getenv("ZARVO_ENV_KEEP");
    ASSERT_NE(kept, nullptr);
    EXPECT_STREQ(kept, "=kept");
    EXPECT_EQ(std::getenv("ZARVO_ENV_KEEP=X"), nullptr);
  }
  // A good name afterwards works again.
  CobolProgram::setEnvName("ZARVO_ENV_KEEP ", 15);
  CobolProgram::setEnvValue("changed", 7);
  EXPECT_STREQ(std::getenv("ZARVO_ENV_KEEP"), "changed");
  unsetenv("ZARVO_ENV_KEEP");
}

TEST(Environment, SetEnvValueKeepsOneStringPerName) {
  CobolProgram::setEnvName("ZARVO_ENV_SET", 13);
  CobolProgram::setEnvValue("first", 5);
  char const* first = std::getenv("ZARVO_ENV_SET");
  ASSERT_NE(first, nullptr);
  EXPECT_STREQ(first, "first");
  CobolProgram::setEnvValue("other", 5);
  EXPECT_EQ(std::getenv("ZARVO_ENV_SET"), first);
  EXPECT_STREQ(first, "other");
  EXPECT_STREQ(CobolProgram::getEnvValue(), "other");
}

TEST(Environment, AValueThatGrowsStaysReadable) {
  CobolProgram::setEnvName("ZARVO_ENV_GROW", 14);
  CobolProgram::setEnvValue("x", 1);
  std::string longValue(300, 'v');
  CobolProgram::setEnvValue(longValue.data(), 300);
  EXPECT_EQ(CobolProgram::getEnvValue(), longValue);
  CobolProgram::setEnvValue("y  ", 3);
  EXPECT_STREQ(CobolProgram::getEnvValue(), "y");
}

// A value from a PIC X(n) item loses its padding, as the name does;
// blanks inside the value stay.
TEST(Environment, ValuesLoseTheirTrailingBlanks) {
  CobolProgram::setEnvName("ZARVO_ENV_PADDED   ", 19);
  CobolProgram::setEnvValue("a b   ", 6);
  EXPECT_STREQ(std::getenv("ZARVO_ENV_PADDED"), "a b");
  CobolProgram::setEnvValue("    ", 4);
  EXPECT_STREQ(std::getenv("ZARVO_ENV_PADDED"), "");
  unsetenv("ZARVO_ENV_PADDED");
}

}  // namespace
