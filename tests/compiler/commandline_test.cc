// Reading the command line into the settings and the driver's options.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "captured_output.h"
#include "commandline.h"
#include "settings.h"

namespace {

// Argument lists are fed to readOptions inside the test process, and its results are checked in
// the two places where they land: the DriverOptions object and the global settings. Tests of the
// command line go through read(), which builds an argv, captures the messages and collects the
// input files from the slots that are left. The settings are globals, so they are reset around
// each test, while options starts fresh with each fixture object but carries over between read()
// calls within one test. The last tests call startFileSettings directly to see what it changes
// before a source file.
class CommandLineTest : public ::testing::Test {
 protected:
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }

  // Reads arguments (after the program name); returns whether they were
  // accepted and keeps the slots left for input files.
  bool read(std::vector<std::string> arguments) {
    // Kept in the fixture so that the characters argv points at outlive this call: tests compare C
    // strings such as options.outputDirectory after read() has returned.
    held = std::move(arguments);
    std::vector<char*> argv{const_cast<char*>("zarvoc")};
    for (std::string& a : held) argv.push_back(a.data());
    CapturedOutput err;
    const bool accepted = readOptions(static_cast<int>(argv.size()), argv.data(), options);
    messages = err.text();
    files.clear();
    // Slot 0 is the program name. An accepted option and its value must have been set to null, so
    // "-D", "out", "a.cbl" leaves only a.cbl.
    for (size_t i = 1; i < argv.size(); ++i) {
      if (argv[i] != nullptr) files.push_back(argv[i]);
    }
    return accepted;
  }

  std::vector<std::string> held;
  DriverOptions options;
  std::vector<std::string> files;
  std::string messages;
};

TEST_F(CommandLineTest, OptionsAreRemovedAndFilesKeptInOrder) {
  ASSERT_TRUE(read({"a.cbl", "-D", "out", "-L", "b.cbl", "-xcpy", "c.cbl"}));
  EXPECT_EQ(files, (std::vector<std::string>{"a.cbl", "b.cbl", "c.cbl"}));
  EXPECT_STREQ(options.outputDirectory, "out");
  EXPECT_STREQ(copyExtension, "cpy");
  EXPECT_TRUE(options.wantList);
  EXPECT_EQ(messages, "");
}

TEST_F(CommandLineTest, DefaultsWithoutOptions) {
  ASSERT_TRUE(read({"a.cbl"}));
  EXPECT_FALSE(options.wantList);
  EXPECT_TRUE(options.generate);
  EXPECT_FALSE(options.statistics);
  EXPECT_EQ(options.outputDirectory, nullptr);
  EXPECT_STREQ(options.pluginDirectory, "/usr/lib/");
  EXPECT_EQ(options.errorLimit, 0);
  EXPECT_EQ(dialect, dialectStandard);
  EXPECT_TRUE(performCall);
  EXPECT_EQ(syncBits, 32);
  EXPECT_STREQ(intrinsicFile, "COBINTR");
}

// The "-N" after "-p" is taken as its value, so generate must stay true.
TEST_F(CommandLineTest, ValueIsGluedOrTheNextArgumentWhateverItLooksLike) {
  ASSERT_TRUE(read({"-p", "-N", "-cprotos", "-e", "12"}));
  EXPECT_STREQ(options.pluginDirectory, "-N");
  EXPECT_TRUE(options.generate);
  EXPECT_STREQ(protoTypeFile, "protos");
  EXPECT_EQ(options.errorLimit, 12);
  EXPECT_TRUE(files.empty());
}

TEST_F(CommandLineTest, ErrorLimitThatIsNoNumberIsZero) {
  ASSERT_TRUE(read({"-ex"}));
  EXPECT_EQ(options.errorLimit, 0);
}

TEST_F(CommandLineTest, DriverSwitches) {
  ASSERT_TRUE(read({"-Lanything", "-N", "-S"}));
  EXPECT_TRUE(options.wantList);
  EXPECT_FALSE(options.generate);
  EXPECT_TRUE(options.statistics);
}

TEST_F(CommandLineTest, Hp3000DialectReplacesTheStandardOneAndWantsAMain) {
  ASSERT_TRUE(read({"-3"}));
  EXPECT_EQ(dialect, dialectHp3000);
  EXPECT_TRUE(wantMainProgram);
}

struct RecursionCase {
  const char* option;
  bool recursive;
  bool recursiveMain;
};

TEST_F(CommandLineTest, RecursionOptions) {
  for (const RecursionCase& c : {RecursionCase{"-R", true, true}, RecursionCase{"-RM", false, true},
                                 RecursionCase{"-Rx", true, true}}) {
    // Without this, the flags set by "-R" would still be on when "-RM" is expected to leave
    // wantRecursive false.
    resetSettings();
    ASSERT_TRUE(read({c.option}));
    EXPECT_EQ(wantRecursive, c.recursive) << c.option;
    EXPECT_EQ(wantRecursiveMain, c.recursiveMain) << c.option;
  }
}

TEST_F(CommandLineTest, VerbosityLevel) {
  for (const auto& [option, level] :
       std::vector<std::pair<const char*, int>>{{"-V", 1}, {"-V0", 0}, {"-V3", 3}}) {
    // No case expects 99, so an option that left the level untouched would show.
    verbose = 99;
    ASSERT_TRUE(read({option}));
    EXPECT_EQ(verbose, level) << option;
  }
}

TEST_F(CommandLineTest, FlagSettings) {
  ASSERT_TRUE(read({"-i", "-M", "-W", "-X", "-g"}));
  EXPECT_TRUE(wantInitializeWs);
  EXPECT_TRUE(wantMainProgram);
  EXPECT_TRUE(wantWarnings);
  EXPECT_TRUE(wantXref);
  EXPECT_TRUE(wantDebug);
  // performCall is on after a reset, so false here is the effect of -g.
  EXPECT_FALSE(performCall);
}

TEST_F(CommandLineTest, LaterOptionOverridesAnEarlierOne) {
  ASSERT_TRUE(read({"-g", "-fperform-call"}));
  EXPECT_TRUE(performCall);
  resetSettings();
  ASSERT_TRUE(read({"-fperform-call", "-g"}));
  EXPECT_FALSE(performCall);
}

TEST_F(CommandLineTest, EachFeatureSwitchesItsSettingBothWays) {
  const std::pair<const char*, bool*> features[] = {
      {"camel-case", &camelCase},
      {"optimize-next-sentence", &optimizeNextSentence},
      {"propagate-unary-not", &propagateUnaryNot},
      {"perform-call", &performCall},
      {"split-working-storage", &splitWorkingStorage},
      {"omit-unused-labels", &omitUnusedLables},
      {"ascii-sign", &asciiSign},
  };
  for (const auto& [word, setting] : features) {
    // Off is tried with the value as a separate argument, on with it glued to -f, so both
    // spellings are covered for each word.
    ASSERT_TRUE(read({"-f", std::string("no-") + word}));
    EXPECT_FALSE(*setting) << word;
    ASSERT_TRUE(read({std::string("-f") + word}));
    EXPECT_TRUE(*setting) << word;
  }
  EXPECT_EQ(messages, "");
}

TEST_F(CommandLineTest, NiceCodeSwitchesSixFeaturesButNotAsciiSign) {
  bool* const six[] = {&camelCase,   &optimizeNextSentence, &propagateUnaryNot,
                       &performCall, &splitWorkingStorage,  &omitUnusedLables};
  ASSERT_TRUE(read({"-fnice-code"}));
  for (bool* s : six) EXPECT_TRUE(*s);
  EXPECT_FALSE(asciiSign);
  ASSERT_TRUE(read({"-fno-nice-code"}));
  for (bool* s : six) EXPECT_FALSE(*s);
}

TEST_F(CommandLineTest, UnknownFeatureIsReportedAndReadingGoesOn) {
  // One word is shorter and one longer than "camel-case", so a feature must match as a whole. The
  // message quotes the argument holding -f, hence just 'f' when the word stands apart.
  ASSERT_TRUE(read({"-fcamel", "-f", "no-such", "-fno-camel-cases", "-M", "a.cbl"}));
  EXPECT_EQ(messages, "Unknown option 'fcamel'\nUnknown option 'f'\nUnknown option 'fno-camel-cases'\n");
  EXPECT_FALSE(camelCase);
  EXPECT_TRUE(wantMainProgram);
  EXPECT_EQ(files, std::vector<std::string>{"a.cbl"});
}

TEST_F(CommandLineTest, UsageErrorsStopReading) {
  EXPECT_FALSE(read({"-q", "-M"}));
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(messages.rfind("Unknown option 'q'\nUsage: zarvoc [options] inputfiles...\n", 0), 0u);
  // Still false because -M comes after the unknown option.
  EXPECT_FALSE(wantMainProgram);
  EXPECT_FALSE(read({"-M", "-x"}));
  EXPECT_EQ(messages.rfind("Missing parameter for option -x\nUsage: zarvoc", 0), 0u);
}

TEST_F(CommandLineTest, StartOfFileSettingsInTheHp3000Dialect) {
  dialect = dialectHp3000;
  wantMainProgram = false;
  wantRecursive = true;
  wantRecursiveMain = true;
  startFileSettings();
  EXPECT_TRUE(wantMainProgram);
  EXPECT_FALSE(wantRecursive);
  EXPECT_TRUE(wantRecursiveMain);
}

TEST_F(CommandLineTest, EachFileStartsWithoutThePreviousFilesCardsAndSql) {
  for (int fileDialect : {dialectStandard, dialectHp3000}) {
    dialect = fileDialect;
    // Any value other than the default 32 serves to show the reset.
    syncBits = 16;
    hasEmbeddedSql = true;
    startFileSettings();
    EXPECT_EQ(syncBits, 32);
    EXPECT_FALSE(hasEmbeddedSql);
  }
}

TEST_F(CommandLineTest, StartOfFileSettingsInTheStandardDialectKeepTheOptions) {
  wantRecursive = true;
  startFileSettings();
  EXPECT_FALSE(wantMainProgram);
  EXPECT_TRUE(wantRecursive);
}

}  // namespace
