#ifndef FILESTATEMENT_FIXTURE_H
#define FILESTATEMENT_FIXTURE_H

// Whole programs with files through zarvoc, g++ and a run in the test's
// own directory, where the programs find and leave their files.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "run_process.h"
#include "temp_dir.h"

struct Translation {
  std::string code;      // the generated .cc
  std::string messages;  // zarvoc's standard output and error
  int status = -1;
};

struct RunOutcome {
  std::string out;
  std::string err;
  int status = -1;
  std::string build;  // g++'s messages when the code did not build
};

// Fixed-format lines: each placed after the sequence area.
inline std::string fixedFormat(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += "       " + l + "\n";
  return text;
}

// A program in fixed format: each line of the parts is placed after the
// sequence area, so "FD F." starts in area A.
inline std::string program(const std::vector<std::string>& fileControl, const std::vector<std::string>& fileSection,
                    const std::vector<std::string>& workingStorage, const std::vector<std::string>& procedure) {
  std::string text;
  auto line = [&text](const std::string& l) { text += "       " + l + "\n"; };
  line("IDENTIFICATION DIVISION.");
  line("PROGRAM-ID. PROG.");
  line("ENVIRONMENT DIVISION.");
  line("INPUT-OUTPUT SECTION.");
  line("FILE-CONTROL.");
  for (const std::string& l : fileControl) line("    " + l);
  line("DATA DIVISION.");
  line("FILE SECTION.");
  for (const std::string& l : fileSection) line(l);
  line("WORKING-STORAGE SECTION.");
  for (const std::string& l : workingStorage) line(l);
  line("PROCEDURE DIVISION.");
  for (const std::string& l : procedure) line(l);
  return text;
}

class FileStatementTest : public ::testing::Test {
 protected:
  // With the options given before the usual ones.
  Translation translate(const std::string& source, bool performCalls = true,
                        const std::vector<std::string>& options = {}) {
    const std::string path = dir.write("prog.cbl", source);
    std::vector<std::string> args = options;
    args.insert(args.end(), {"-M", "-D", dir.path});
    if (!performCalls) args.insert(args.end(), {"-f", "no-perform-call"});
    args.push_back(path);
    const ProcessResult result = runProcess(ZARVOC_PATH, args, dir.path);
    Translation translation;
    translation.messages = result.out + result.err;
    translation.status = result.status;
    if (result.status == 0) translation.code = dir.read("prog.cc");
    return translation;
  }

  // Builds the translated program with the warnings of generated code
  // and runs it in the test's directory.
  RunOutcome buildAndRun() {
    RunOutcome run;
    const std::string exe = dir / "prog.run";
    const std::string compile = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS +
                                " -std=c++17 -Wall -Werror -fno-strict-aliasing -I" + ZARVO_CORE_DIR + " -I" + dir.path +
                                " " + (dir / "prog.cc") + " -o " + exe + " " + ZARVO_RUNTIME_LIB + " -Wl,-rpath," +
                                ZARVO_RUNTIME_DIR + " 2>" + (dir / "build.err");
    if (std::system(compile.c_str()) != 0) {
      run.build = dir.read("build.err");
      return run;
    }
    const std::string command = "cd " + dir.path + " && ASAN_OPTIONS=detect_leaks=0 " + exe + " </dev/null >" +
                                (dir / "run.out") + " 2>" + (dir / "run.err");
    run.status = runLimited(command).exitStatus;
    run.out = dir.read("run.out");
    run.err = dir.read("run.err");
    return run;
  }

  TempDir dir;
};

// Each fragment in order, each after the one before.
inline void expectInOrder(const std::string& code, const std::vector<std::string>& fragments) {
  size_t at = 0;
  for (const std::string& fragment : fragments) {
    const size_t found = code.find(fragment, at);
    ASSERT_NE(found, std::string::npos) << "missing after offset " << at << ": " << fragment << "\n" << code;
    at = found + fragment.size();
  }
}

#endif
