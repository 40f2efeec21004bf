// zarvoc run as a process: its command line, messages, summary lines and
// exit status.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "plugin_files.h"
#include "plugins.h"
#include "run_process.h"
#include "temp_dir.h"

namespace {

// The compiler is run here as a child process, and its standard output, standard error and exit
// status are compared with the expected text. Tests mostly go through DriverTest::run, which names
// a plug-in directory up front so that the outcome does not hang on what is installed on the
// machine. Expected output is put together from banner(), usage() and the clean summary line.
// Status 0 stands for a run that succeeded, 1 for one in which a file, directory, plug-in or
// construct failed, and 255 for a command line that is wrong or names no input file.
const std::string zarvoc = ZARVOC_PATH;

// The version text is taken from Cobol::version, so a new syntax tree version needs no change
// here.
std::string banner() { return std::string("\nzarvoc COBOL compiler version 2004.1.0 (") + Cobol::version + ")\n\n"; }

// The name after "Usage: " is the path the process is started with, not a fixed word. The text is
// compared whole, so a change to the compiler's option list has to be repeated here.
std::string usage() {
  return "Usage: " + zarvoc +
         " [options] inputfiles...\n"
         "Options:\n"
         "  -3     (parse Cobol 3000)\n"
         "  -c <proto_type_file>\n"
         "         (specify the prototype file for called subprograms)\n"
         "  -enn   (show the first nn errors; the rest are counted, not shown)\n"
         "  -f [no-]<feature>\n"
         "         (switch a code generation feature on, or off with no-:\n"
         "          perform-call (on by default; no-perform-call reaches\n"
         "          sections and paragraphs through one dispatcher),\n"
         "          camel-case, optimize-next-sentence, propagate-unary-not,\n"
         "          split-working-storage, omit-unused-labels,\n"
         "          nice-code (the six before), ascii-sign)\n"
         "  -g     (enable debugging (requires debug plugin))\n"
         "  -h, --help\n"
         "         (print this text and exit)\n"
         "  -i     (generate code to move spaces to uninitialised data)\n"
         "  -I <directory>\n"
         "         (specify include directories for the parser)\n"
         "  -D <directory>\n"
         "         (specify output directory for the generator)\n"
         "  -L     (list input lines)\n"
         "  -M     (generate main program)\n"
         "  -N     (suppress code generation)\n"
         "  -p <directory>\n"
         "         (specify the plug-in directory)\n"
         "  -R     (generate non-static working storage)\n"
         "  -RM    (generate non-static working storage for main programs)\n"
         "  -S     (report statistics such as CPU time)\n"
         "  -Vi    (verbosity level i)\n"
         "  -W     (give all warnings)\n"
         "  -x <extension>\n"
         "         (specify extension for copy files)\n"
         "  -X     (generate cross reference (requires debug plugin))\n"
         "  --version\n"
         "         (print the version and exit)\n";
}

// Each part of the summary ends in a semicolon and a blank, which is why a blank stands before the
// line feed.
const char* const clean = "NO ERRORS; NO WARNINGS; \n";

// A clean program: its paragraphs hold no statements, which need parsers
// that are not all there yet.
const char* const program =
    "000100 IDENTIFICATION DIVISION.\n"
    "000200 PROGRAM-ID. HELLO.\n"
    "000300 PROCEDURE DIVISION.\n"
    "000400 MAIN-PARAGRAPH.\n"
    "000500 END-PARAGRAPH.\n";

// Gives each test its own temporary directory holding an empty plug-in folder and good.cbl. The
// directory is also the compiler's working directory, so tests can use relative names for sources
// and look there for generated files.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() : noPlugins(dir.makeDir("no-plugins")), good(dir.write("good.cbl", program)) {}

  // zarvoc with the arguments, always with a plug-in directory.
  ProcessResult run(std::vector<std::string> arguments, const std::string& plugins = "") {
    // The pair goes in front so that a test whose last argument is an option without its value,
    // such as "-D", still ends the command line with it.
    arguments.insert(arguments.begin(), {"-p", plugins.empty() ? noPlugins : plugins});
    return runProcess(zarvoc, arguments, dir.path);
  }

  // A plug-in directory holding every plug-in.
  std::string allPlugins() {
    // The debugging and SQL libraries are .a files and the HP-3000 one is a .so, so a single run
    // meets both kinds.
    dir.write("plugins/libzarvodebug.a", libraryWithMarker(debugMagic, 4000));
    dir.write("plugins/libzarvo3000.so", libraryWithMarker(hpMagic, 1000));
    dir.write("plugins/libzarvosql.a", libraryWithMarker(sqlMagic, 0));
    return dir / "plugins";
  }

  // Must stay declared before noPlugins and good: members are initialised in order of declaration,
  // and both are made by calls on dir.
  TempDir dir;
  std::string noPlugins;
  std::string good;
};

TEST_F(DriverTest, BannerNamesTheSyntaxTreeVersion) {
  const std::string version = Cobol::version;
  // Six characters for "cobol " and fourteen digits make 20. The assertion stops the test early,
  // so the substr calls below have a text of known length.
  ASSERT_EQ(version.size(), 20u) << version;
  EXPECT_EQ(version.substr(0, 6), "cobol ");
  // isdigit is undefined for negative values, which a plain char may have, hence the cast.
  for (char c : version.substr(6)) EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(c))) << version;
}

TEST_F(DriverTest, NoArgumentsGiveTheBannerAWarningAndTheUsage) {
  // Calls runProcess directly because run() would add -p and its value, and the command line would
  // no longer be empty.
  const ProcessResult r = runProcess(zarvoc, {});
  EXPECT_EQ(r.out, banner());
  EXPECT_EQ(r.err, "Warning: no input files specified!\n" + usage());
  EXPECT_EQ(r.status, 255);
}

TEST_F(DriverTest, OptionsWithoutAFileGiveTheWarning) {
  // -p, its value and -L are all used up as options, which leaves no input file.
  const ProcessResult r = run({"-L"});
  EXPECT_EQ(r.out, banner());
  EXPECT_EQ(r.err, "Warning: no input files specified!\n" + usage());
  EXPECT_EQ(r.status, 255);
}

// Holds a command line and the one line expected ahead of the usage text.
struct UsageErrorCase {
  std::vector<std::string> arguments;
  std::string message;
};

TEST_F(DriverTest, UsageErrorsStopBeforeAnyFile) {
  // Options that lack their value stand last, since one followed by good.cbl would take that as
  // its value. The unknown ones are quoted without their first dash, so a lone "-" gives an empty
  // name.
  const UsageErrorCase cases[] = {
      {{"good.cbl", "-D"}, "Missing parameter for option -D\n"},
      {{"good.cbl", "-I"}, "Missing parameter for option -I\n"},
      {{"good.cbl", "-c"}, "Missing parameter for option -c\n"},
      {{"good.cbl", "-e"}, "Missing parameter for option -e\n"},
      {{"good.cbl", "-f"}, "Missing parameter for option -f\n"},
      {{"good.cbl", "-x"}, "Missing parameter for option -x\n"},
      {{"-q", "good.cbl"}, "Unknown option 'q'\n"},
      {{"good.cbl", "-Zebra"}, "Unknown option 'Zebra'\n"},
      {{"-", "good.cbl"}, "Unknown option ''\n"},
      {{"-rm", "good.cbl"}, "Unknown option 'rm'\n"},
  };
  for (const UsageErrorCase& c : cases) {
    const ProcessResult r = run(c.arguments);
    // Only the banner: a summary line here would mean that good.cbl had been compiled in spite of
    // the error.
    EXPECT_EQ(r.out, banner()) << c.message;
    EXPECT_EQ(r.err, c.message + usage());
    EXPECT_EQ(r.status, 255) << c.message;
  }
}

// Asked for, the usage text and the version are the output, on standard
// output, and no file is compiled.
TEST_F(DriverTest, HelpAndVersionAreAnswersNotErrors) {
  for (const char* option : {"-h", "--help"}) {
    const ProcessResult r = run({option, "good.cbl"});
    EXPECT_EQ(r.out, banner() + usage()) << option;
    EXPECT_EQ(r.err, "") << option;
    EXPECT_EQ(r.status, 0) << option;
  }
  // No input file is given, yet the warning about missing files must not appear.
  const ProcessResult r = run({"--version"});
  EXPECT_EQ(r.out, banner());
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
  // Only the first dash is dropped from the quoted name, so a long option that is not known keeps
  // its second one.
  EXPECT_EQ(run({"--verbose", "good.cbl"}).err, "Unknown option '-verbose'\n" + usage());
}

// Said once, before any file; nothing is compiled.
TEST_F(DriverTest, OutputDirectoryThatIsNotThere) {
  ProcessResult r = run({"-D", "absent", "good.cbl"});
  EXPECT_EQ(r.out, banner());
  EXPECT_EQ(r.err, "Output directory 'absent' cannot be used: No such file or directory\n");
  EXPECT_EQ(r.status, 1);
  // This path exists but is a regular file, which has its own message without a system error text.
  r = run({"-D", "good.cbl", "good.cbl"});
  EXPECT_EQ(r.err, "Output directory 'good.cbl' is not a directory\n");
  EXPECT_EQ(r.status, 1);
}

// A construct the generator cannot translate is reported at its place,
// and the summary line counts it: the run fails although no error was
// found.
TEST_F(DriverTest, ConstructsNotTranslatedAreCountedInTheSummary) {
  dir.write("random.cbl",
            "       PROGRAM-ID. RANDOM3.\n"
            "       DATA DIVISION.\n"
            "       WORKING-STORAGE SECTION.\n"
            "       01 N PIC 9.\n"
            "       PROCEDURE DIVISION.\n"
            "           COMPUTE N = FUNCTION RANDOM (1 2 3).\n"
            "           COMPUTE N = FUNCTION RANDOM (1 2 3 4).\n");
  const ProcessResult r = run({"random.cbl"});
  const std::string report = ":Cobol::FunctionCall not yet implemented in Clip* genFunction(const Descriptor&)\n";
  EXPECT_EQ(r.err, "random.cbl: Not translated at 6(24)" + report + "random.cbl: Not translated at 7(24)" + report);
  EXPECT_EQ(r.out, banner() + "NO ERRORS; NO WARNINGS; 2 CONSTRUCTS NOT TRANSLATED; \n");
  EXPECT_EQ(r.status, 1);
}

// What a program accepts but will not do is said without -W, at the
// construct, and counted; the program is still generated.
TEST_F(DriverTest, ConstructsNotHonouredAreWarnedAbout) {
  // Both sections have a paragraph whose GO TO is altered, but only the one numbered 60 is an
  // independent segment, as COBOL gives that role to numbers 50 to 99. The section numbered 40
  // must therefore cause no second warning.
  dir.write("segments.cbl",
            "       PROGRAM-ID. SEGMENTS.\n"
            "       PROCEDURE DIVISION.\n"
            "       FIXED-PART SECTION.\n"
            "       START-UP.\n"
            "           ALTER SWITCH TO PROCEED TO SECOND-WAY.\n"
            "           PERFORM OVERLAY-PART.\n"
            "           STOP RUN.\n"
            "       OVERLAY-PART SECTION 60.\n"
            "       SWITCH.\n"
            "           GO TO FIRST-WAY.\n"
            "       FIRST-WAY.\n"
            "           EXIT.\n"
            "       SECOND-WAY.\n"
            "           EXIT.\n"
            "       PLAIN-PART SECTION 40.\n"
            "       OTHER-SWITCH.\n"
            "           GO TO FIRST-WAY.\n"
            "       LAST-ONE.\n"
            "           ALTER OTHER-SWITCH TO SECOND-WAY.\n");
  const ProcessResult r = run({"-D", dir.makeDir("out"), "segments.cbl"});
  // Known once the whole division is read: it names the section and the
  // paragraph, the place is the division's end.
  EXPECT_EQ(r.err,
            "segments.cbl: warning at 20(1):Independent segment OVERLAY-PART is accepted but not honoured: "
            "the ALTER of SWITCH is not undone when the segment is entered again\n");
  EXPECT_EQ(r.out, banner() + "NO ERRORS; 1 WARNING; \n");
  // A warning is counted but does not fail the run, unlike a construct that is not translated.
  EXPECT_EQ(r.status, 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "out/segments.cc"));
}

TEST_F(DriverTest, MissingPluginDirectoryValue) {
  // Bypasses run() so that the only -p on the command line is the one without a value.
  const ProcessResult r = runProcess(zarvoc, {"good.cbl", "-p"}, dir.path);
  EXPECT_EQ(r.err, "Missing parameter for option -p\n" + usage());
  EXPECT_EQ(r.status, 255);
}

TEST_F(DriverTest, CleanFileGetsItsSummaryLine) {
  const ProcessResult r = run({good});
  EXPECT_EQ(r.out, banner() + clean);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

// The plug-ins must all be present, as -3, -g and -X would otherwise add notices to the output.
// Neither "protos" nor "copy" exists in the directory, and naming them must not cause a message.
TEST_F(DriverTest, EveryOptionIsAccepted) {
  dir.makeDir("out");
  const ProcessResult r = run({"-3", "-c", "protos", "-D", "out", "-e5", "-g", "-I", "copy", "-i",
                               "-M", "-N", "-R", "-RM", "-W", "-xcpy", "-X", "-V0",
                               "-fnice-code", "-fno-ascii-sign", "good.cbl"},
                              allPlugins());
  EXPECT_EQ(r.out, banner() + clean);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.status, 0);
}

TEST_F(DriverTest, UnknownFeatureIsReportedAndCompilationGoesOn) {
  // An unknown feature word, unlike an unknown option, leaves the status at 0 and prints no usage
  // text. The second one follows the file name and is still reported.
  const ProcessResult r = run({"-fbogus", "good.cbl", "-f", "no-bogus"});
  EXPECT_EQ(r.out, banner() + clean);
  EXPECT_EQ(r.err, "Unknown option 'fbogus'\nUnknown option 'f'\n");
  EXPECT_EQ(r.status, 0);
}

TEST_F(DriverTest, FilesAreCompiledInOrderAndAMissingOneFailsTheRun) {
  // The two names that cannot be read stand between good files, which shows that the run carries
  // on after them. They get neither a "Compiling" line nor a summary, and a directory is reported
  // just like a missing file.
  dir.write("second.cbl", "       PROGRAM-ID. SECOND.\n");
  dir.makeDir("adirectory");
  const ProcessResult r = run({"-V", "good.cbl", "missing.cbl", "adirectory", "second.cbl"});
  EXPECT_EQ(r.out, banner() + "Compiling 'good.cbl'\n" + clean + "Compiling 'second.cbl'\n" + clean);
  EXPECT_EQ(r.err, "Unable to open 'missing.cbl'\nUnable to open 'adirectory'\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, InputFileIsFoundInAnIncludeDirectory) {
  // Written only below sources, so the name given on the command line can be found only through
  // -I.
  dir.write("sources/other.cbl", program);
  const ProcessResult r = run({"-I", "sources", "-V", "other.cbl"});
  EXPECT_EQ(r.out, banner() + "Compiling 'other.cbl'\n" + clean);
  EXPECT_EQ(r.status, 0);
}

TEST_F(DriverTest, VerboseLevelZeroIsQuiet) {
  EXPECT_EQ(run({"-V0", "good.cbl"}).out, banner() + clean);
  EXPECT_EQ(run({"-V2", "good.cbl"}).out, banner() + "Compiling 'good.cbl'\n" + clean);
}

TEST_F(DriverTest, ListingShowsEveryLineOfEachFile) {
  // The tab follows six characters and is shown as two blanks, which brings the text to column 9.
  // Trailing blanks and the carriage return are dropped. The last line is exactly 80 characters
  // long, seven and then 73, and has no line feed of its own.
  dir.write("tabs.cbl", "000100\tPROGRAM-ID. TABS.   \r\n\n000300*" + std::string(73, 'Y'));
  // -L stands between the two files and still applies to the first, so the options are all read
  // before any file is compiled.
  const ProcessResult r = run({"good.cbl", "-L", "tabs.cbl"});
  EXPECT_EQ(r.out, banner() +
                       "    1: 000100 IDENTIFICATION DIVISION.\n"
                       "    2: 000200 PROGRAM-ID. HELLO.\n"
                       "    3: 000300 PROCEDURE DIVISION.\n"
                       "    4: 000400 MAIN-PARAGRAPH.\n"
                       "    5: 000500 END-PARAGRAPH.\n" +
                       clean +
                       "    1: 000100  PROGRAM-ID. TABS.\n"
                       "    2: \n"
                       "    3: 000300*" + std::string(73, 'Y') + "\n" +
                       clean);
  EXPECT_EQ(r.status, 0);
}

TEST_F(DriverTest, StatisticsReportTheCpuTimeInSeconds) {
  const ProcessResult r = run({"-S", "good.cbl"});
  const std::string prefix = banner() + clean + "CPU time = ";
  // Has to be an assertion: if the output were shorter than the prefix, the substr below would
  // throw.
  ASSERT_EQ(r.out.compare(0, prefix.size(), prefix), 0) << r.out;
  const std::string seconds = r.out.substr(prefix.size());
  char* end = nullptr;
  const double value = std::strtod(seconds.c_str(), &end);
  // strtod leaves end at the first character it could not use, so this checks that a number is
  // there and that only the line feed follows it.
  EXPECT_STREQ(end, "\n") << seconds;
  // Seconds, not clock ticks: a quick run takes well under a second.
  EXPECT_GE(value, 0.0);
  EXPECT_LT(value, 5.0);
}

// One plug-in directory with at most one library in it, the options to run with, and which of the
// two notices must come out. The input file is added by the loop.
struct PluginCase {
  const char* name;
  std::vector<std::string> arguments;
  std::string library;  // file in the plug-in directory; empty: none
  std::string bytes;
  bool debugMissing;  // the notice that fails the run
  bool hpMissing;
};

// A missing debugging library fails the run, since the listing or the
// debugging code asked for is not there; the file is translated all the
// same. A missing HP-3000 library only switches its dialect off.
TEST_F(DriverTest, PluginNotices) {
  const std::string hpMissing = "HP-3000 compatibility is not enabled.\n";
  // The debugging marker counts only when it is complete and followed by a NUL: one ending in "!",
  // a file with just its first five bytes, and a file holding another plug-in's marker are all
  // treated as missing. The SQL library causes no notice either way.
  const PluginCase cases[] = {
      {"DebugMissing", {"-g"}, "", "", true, false},
      {"XrefMissing", {"-X"}, "", "", true, false},
      {"DebugPresent", {"-g", "-X"}, "libzarvodebug.a", libraryWithMarker(debugMagic, 0), false, false},
      {"DebugAsSharedLibrary", {"-g"}, "libzarvodebug.so", libraryWithMarker(debugMagic, 700), false, false},
      {"DebugMarkerAcrossReads", {"-g"}, "libzarvodebug.a", libraryWithMarker(debugMagic, 1020), false, false},
      {"DebugMarkerWithoutNul", {"-g"}, "libzarvodebug.a",
       filler(50) + std::string(debugMagic) + "!" + filler(50), true, false},
      {"DebugFileShorterThanMarker", {"-g"}, "libzarvodebug.a", std::string(debugMagic, 5), true, false},
      {"DebugFileHoldsAnotherMarker", {"-g"}, "libzarvodebug.a", libraryWithMarker(sqlMagic, 9), true, false},
      {"Hp3000Missing", {"-3"}, "", "", false, true},
      {"Hp3000Present", {"-3"}, "libzarvo3000.a", libraryWithMarker(hpMagic, 2048), false, false},
      {"BothMissing", {"-3", "-g"}, "", "", true, true},
      {"SqlIsSilent", {}, "libzarvosql.a", libraryWithMarker(sqlMagic, 0), false, false},
  };
  for (const PluginCase& c : cases) {
    // A new directory for each case, so that no library is left over from the one before.
    TempDir plugins;
    if (!c.library.empty()) plugins.write(c.library, c.bytes);
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("good.cbl");
    const ProcessResult r = run(arguments, plugins.path + "/");
    std::string notices;
    if (c.debugMissing) {
      notices += "Debug facility is not enabled. No libzarvodebug.a or libzarvodebug.so with its marker in '" +
                 plugins.path + "/': give the plug-in folder with -p.\n";
    }
    // Added second because the debugging notice comes first when both libraries are missing.
    if (c.hpMissing) notices += hpMissing;
    EXPECT_EQ(r.out, banner() + notices + clean) << c.name;
    EXPECT_EQ(r.err, "") << c.name;
    // A missing HP-3000 library prints its notice but leaves the status at 0.
    EXPECT_EQ(r.status, c.debugMissing ? 1 : 0) << c.name;
    EXPECT_TRUE(std::filesystem::exists(dir / "good.cc")) << c.name;
    // The source directory is shared by all cases, so a file left behind would satisfy the next
    // case's check even if nothing had been generated.
    std::filesystem::remove(dir / "good.cc");
  }
}

// A source without a program would give files without one.
TEST_F(DriverTest, EmptyFileHasNoProgram) {
  dir.write("empty.cbl", "");
  const ProcessResult r = run({"-N", "empty.cbl"});
  EXPECT_EQ(r.out, banner() + "1 ERROR; NO WARNINGS; \n");
  EXPECT_EQ(r.err, "empty.cbl: Error at 1(1):no program in the source\n");
  EXPECT_EQ(r.status, 1);
}

TEST_F(DriverTest, TextBeforeTheFirstProgramIsOneError) {
  // The error is placed at the first word, in column 8 after seven blanks. The second line of
  // stray text adds no error of its own, and reading picks up again at PROGRAM-ID.
  dir.write("garbage.cbl",
            "       NOT A PROGRAM.\n"
            "       STILL NOTHING.\n"
            "       PROGRAM-ID. LATE-START.\n"
            "       PROCEDURE DIVISION.\n"
            "       MAIN-PARAGRAPH.\n");
  const ProcessResult r = run({"-N", "garbage.cbl"});
  EXPECT_EQ(r.err, "garbage.cbl: Error at 1(8):Expected program definition, found 'NOT'\n");
  EXPECT_EQ(r.out, banner() + "1 ERROR; NO WARNINGS; \n");
  EXPECT_EQ(r.status, 1);
}

// -eN shows the first N errors; the next one only says that the rest
// are suppressed, and none does when there are no more. Every error is
// counted.
TEST_F(DriverTest, ErrorLimitShowsTheFirstErrors) {
  dir.write("five.cbl",
            "       PROGRAM-ID. FIVE.\n"
            "       PROCEDURE DIVISION.\n"
            "           ON. ON. ON.\n"
            "           ON. ON.\n");
  // After eleven blanks the first ON stands in column 12, and each "ON. " takes four columns,
  // which gives 12, 16 and 20.
  const std::string errors[] = {
      "five.cbl: Error at 3(12):unknown statement 'ON'\n", "five.cbl: Error at 3(16):unknown statement 'ON'\n",
      "five.cbl: Error at 3(20):unknown statement 'ON'\n", "five.cbl: Error at 4(12):unknown statement 'ON'\n",
      "five.cbl: Error at 4(16):unknown statement 'ON'\n"};
  // With -e4 the fifth error is replaced by the notice, while -e5 equals the number of errors and
  // so prints none. A limit of 0 means that there is no limit.
  const struct {
    const char* option;
    int shown;
    bool suppressed;
  } cases[] = {{"-e1", 1, true}, {"-e2", 2, true}, {"-e4", 4, true}, {"-e5", 5, false}, {"-e0", 5, false}};
  for (const auto& c : cases) {
    const ProcessResult r = run({"-N", c.option, "five.cbl"});
    std::string expected;
    for (int i = 0; i < c.shown; ++i) expected += errors[i];
    if (c.suppressed) expected += "Remainder of errors suppressed!\n";
    EXPECT_EQ(r.err, expected) << c.option;
    // The count stays at five whatever the limit, since it includes the errors that are not shown.
    EXPECT_EQ(r.out, banner() + "5 ERRORS; NO WARNINGS; \n") << c.option;
    EXPECT_EQ(r.status, 1) << c.option;
  }
}

TEST_F(DriverTest, PluginDirectoryValueMayBeGlued) {
  const std::string plugins = allPlugins();
  // With -g, a plug-in directory that was not picked up would add the debugging notice, so a plain
  // summary shows that the glued value was used.
  const ProcessResult r = runProcess(zarvoc, {"-g", "-p" + plugins, "good.cbl"}, dir.path);
  EXPECT_EQ(r.out, banner() + clean);
}

}  // namespace
