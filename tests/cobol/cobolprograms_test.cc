// Every COBOL program of this folder with an expected output runs end to
// end: zarvoc translates it, g++ builds the translation against the
// runtime, and the program's standard output must equal NAME.out
// exactly, in both PERFORM layouts.
//
// Comment lines at the top of a program steer its run:
//   * PENDING: why      the program needs statements not generated yet;
//                       the case is skipped until the line is removed
//   * ARGS: a b c       command-line arguments, split at blanks
//   * ENV: NAME=VALUE   an environment variable set for the run
//   * STATUS: n         the exit status expected (0 without the line)
//   * ZARVOC-STATUS: n  zarvoc's exit status expected: 1 when it reports
//                       constructs it leaves out, whose program still
//                       builds and runs
//   * OPTIONS: -f x     zarvoc options, split at blanks, for both layouts
//   * RUN: n a b        one run of several, with exit status n expected
//                       and arguments a b; the runs follow each other in
//                       one folder, so that a later run can read the
//                       files an earlier one left, and NAME.out holds
//                       their standard outputs one after the other
//   * FILE-SIZE-LIMIT: n  no file the runs write may grow beyond n bytes
//                       (the shell's ulimit -f), in place of the limit
//                       of every run (limited_run.h)
// NAME.in, when present, is the program's standard input (of each run).
// NAME.err, when present, is what the program writes to standard error
// (all runs), exactly. COPY members are found in the program's own folder. A program of
// several source files is a folder NAME/ with main.cbl (multisource.h).
// Each run has a time limit and a file size limit: a program that loops
// fails its case instead of holding the machine or filling its disk.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cobol_programs.h"
#include "limited_run.h"
#include "multisource.h"
#include "temp_dir.h"

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

// One argument for sh, in single quotes.
std::string shellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'')
      quoted += "'\\''";
    else
      quoted += c;
  }
  return quoted + "'";
}

int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

struct ProgramRun {
  std::vector<std::string> arguments;
  int status = 0;
};

struct RunSettings {
  std::string pending;  // why the program cannot pass yet; empty when it can
  ProgramRun single;              // from ARGS and STATUS
  std::vector<ProgramRun> runs;  // from RUN lines; the single run without them
  std::vector<std::string> environment;
  int zarvocStatus = 0;
  std::vector<std::string> zarvocOptions;
  RunLimits limits;
};

std::vector<std::string> words(const char* text) {
  std::vector<std::string> all;
  std::istringstream in(text);
  for (std::string word; in >> word;) all.push_back(word);
  return all;
}

// The steering comments of the leading comment lines.
RunSettings readSettings(const std::string& sourcePath) {
  RunSettings settings;
  std::ifstream in(sourcePath);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 7 || line[6] != '*') break;
    std::string text = line.substr(7);
    text.erase(0, text.find_first_not_of(' '));
    while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.pop_back();
    auto valueOf = [&text](const char* key) -> const char* {
      const std::string prefix = std::string(key) + ":";
      if (text.compare(0, prefix.size(), prefix) != 0) return nullptr;
      const size_t start = text.find_first_not_of(' ', prefix.size());
      return start == std::string::npos ? "" : text.c_str() + start;
    };
    if (const char* value = valueOf("PENDING")) {
      settings.pending = *value != '\0' ? value : "pending";
    } else if (const char* value = valueOf("ARGS")) {
      settings.single.arguments = words(value);
    } else if (const char* value = valueOf("RUN")) {
      ProgramRun run;
      run.arguments = words(value);
      if (!run.arguments.empty()) {
        run.status = std::atoi(run.arguments.front().c_str());
        run.arguments.erase(run.arguments.begin());
      }
      settings.runs.push_back(run);
    } else if (const char* value = valueOf("ENV")) {
      settings.environment.push_back(value);
    } else if (const char* value = valueOf("STATUS")) {
      settings.single.status = std::atoi(value);
    } else if (const char* value = valueOf("ZARVOC-STATUS")) {
      settings.zarvocStatus = std::atoi(value);
    } else if (const char* value = valueOf("OPTIONS")) {
      settings.zarvocOptions = words(value);
    } else if (const char* value = valueOf("FILE-SIZE-LIMIT")) {
      settings.limits.fileBytes = std::atoll(value);
    }
  }
  if (settings.runs.empty()) settings.runs.push_back(settings.single);
  return settings;
}

// Translates the sources of a program with zarvoc and builds the
// translations into dir/BASE, BASE being the main source's name; a
// failure is a failed assertion.
void buildProgram(const std::vector<ProgramSource>& sources, const std::vector<std::string>& zarvocOptions,
                  const RunSettings& settings, const TempDir& dir) {
  std::string translations;
  for (const ProgramSource& source : sources) {
    std::string translate = std::string(ZARVOC_PATH) + (source.isMain ? " -M" : "") + " -D " +
                            shellQuoted(dir.path);
    for (const std::string& option : zarvocOptions) translate += " " + option;
    for (const std::string& option : settings.zarvocOptions) translate += " " + shellQuoted(option);
    // COPY members stand beside the program.
    translate += " -I " + shellQuoted(std::filesystem::path(source.path).parent_path().string());
    translate += " " + shellQuoted(source.path) + " >" + (dir / "zarvoc.out") + " 2>" + (dir / "zarvoc.err");
    ASSERT_EQ(exitStatus(std::system(translate.c_str())), settings.zarvocStatus)
        << "zarvoc on " << source.path << ":\n" << dir.read("zarvoc.out") << dir.read("zarvoc.err");
    translations += " " + (dir / (source.base + ".cc"));
  }

  const std::string base = sources.front().base;
  // Generated code builds without a warning (the program flags hold
  // -O2, which lets g++ see the flow that its warnings of unset
  // variables and of accesses out of bounds need). Only the casts to
  // and from the registry's one untyped entry type, which is how a
  // program is called by name, are let be.
  const std::string build = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS +
                            " -std=c++17 -Wall -Wextra -Wno-cast-function-type -Werror"
                            " -fno-strict-aliasing -I" + ZARVO_PCH_DIR + " -I" + ZARVO_CORE_DIR +
                            " -I" + dir.path + translations + " -o " + (dir / base) + " " +
                            ZARVO_RUNTIME_LIB + " -Wl,-rpath," + ZARVO_RUNTIME_DIR + " -rdynamic 2>" +
                            (dir / "build.err");
  ASSERT_EQ(exitStatus(std::system(build.c_str())), 0)
      << "g++ failed:\n" << dir.read("build.err") << "\n---\n" << dir.read(base + ".cc");
}

// Runs the built program once in dir, under the run's limits: its
// standard output goes to dir/run.out, its standard error to dir/run.err.
LimitedRun runProgram(const std::string& program, const ProgramRun& run, const RunSettings& settings,
                      const std::string& input, const TempDir& dir) {
  // Leaks of the built program at its exit are not what these tests are about.
  std::string command = "cd " + shellQuoted(dir.path) + " && env ASAN_OPTIONS=detect_leaks=0";
  for (const std::string& setting : settings.environment) command += " " + shellQuoted(setting);
  command += " " + shellQuoted(program);
  for (const std::string& argument : run.arguments) command += " " + shellQuoted(argument);
  command += " <" + shellQuoted(input) + " >" + (dir / "run.out") + " 2>" + (dir / "run.err");
  return runLimited(command, settings.limits);
}

class CobolProgramTest : public ::testing::TestWithParam<const char*> {
 protected:
  // Translates, builds and runs the program in one layout, with the
  // zarvoc options that choose the layout.
  void runInLayout(const std::vector<std::string>& zarvocOptions) {
    const std::string name = GetParam();
    const std::vector<ProgramSource> sources = programSources(COBOL_PROGRAMS_DIR, name);
    const RunSettings settings = readSettings(sources.front().path);
    if (!settings.pending.empty()) GTEST_SKIP() << settings.pending;

    TempDir dir;
    buildProgram(sources, zarvocOptions, settings, dir);
    if (HasFatalFailure()) return;

    const std::string expectedPath = std::string(COBOL_PROGRAMS_DIR) + "/" + name + ".out";
    const std::string errorsPath = std::string(COBOL_PROGRAMS_DIR) + "/" + name + ".err";
    const std::string inputPath = std::string(COBOL_PROGRAMS_DIR) + "/" + name + ".in";
    const std::string input = std::filesystem::exists(inputPath) ? inputPath : "/dev/null";
    std::string output, errors;
    for (const ProgramRun& each : settings.runs) {
      const LimitedRun run = runProgram(dir / sources.front().base, each, settings, input, dir);
      output += dir.read("run.out");
      errors += dir.read("run.err");
      EXPECT_EQ(run.exitStatus, each.status) << "run " << (&each - settings.runs.data() + 1) << ": "
                                             << run.describe() << ", standard error:\n"
                                             << dir.read("run.err");
    }
    EXPECT_EQ(output, readFile(expectedPath)) << "standard error:\n" << errors;
    if (std::filesystem::exists(errorsPath)) {
      EXPECT_EQ(errors, readFile(errorsPath));
    }
  }
};

TEST_P(CobolProgramTest, PrintsItsExpectedOutput) { runInLayout({}); }

TEST_P(CobolProgramTest, PrintsItsExpectedOutputWithoutPerformCalls) {
  runInLayout({"-f", "no-perform-call"});
}

std::vector<const char*> programList() {
  std::vector<const char*> names;
  for (const char* const* name = cobolPrograms; *name != nullptr; ++name) names.push_back(*name);
  return names;
}

// "area/name" becomes "area_name": test names allow letters, digits and "_".
std::string caseName(const ::testing::TestParamInfo<const char*>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(Programs, CobolProgramTest, ::testing::ValuesIn(programList()), caseName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(CobolProgramTest);

// A program that loops, writing a file and its standard output, fails
// its run within the limits and leaves no file beyond the size limit.
TEST(CobolProgramRunner, StopsALoopingProgramWithinItsLimits) {
  const std::vector<ProgramSource> sources = programSources(COBOL_PROGRAMS_DIR, "runner/loopwrite");
  RunSettings settings = readSettings(sources.front().path);
  settings.limits.seconds = 2;
  settings.limits.fileBytes = 1 << 20;
  TempDir dir;
  buildProgram(sources, {}, settings, dir);
  if (HasFatalFailure()) return;
  const LimitedRun run = runProgram(dir / sources.front().base, settings.single, settings, "/dev/null", dir);
  EXPECT_TRUE(run.timedOut) << run.describe();
  EXPECT_LT(run.seconds, 10);
  for (const char* written : {"loopwrite.dat", "run.out"}) {
    EXPECT_GT(std::filesystem::file_size(dir / written), 0u) << written;
    EXPECT_LE(std::filesystem::file_size(dir / written), 1u << 20) << written;
  }
}

}  // namespace
