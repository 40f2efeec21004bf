// Arithmetic to the last digit: every subprogram of tests/cobol/arith
// gets a record that carries its inputs, leaves its results there, and
// the record must then read as it does when a main program built by the
// reference compiler calls the same subprogram and displays the record.
//
// The leading comment lines of each subprogram hold the record passed
// in ("* RECORD: |text|") and the record expected back ("* EXPECT:
// |text|", trailing blanks dropped). A C++ driver stands in for the
// main program: it passes 200 bytes, the record text padded with blanks.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "limited_run.h"
#include "temp_dir.h"

namespace {

const char arithDirectory[] = ZARVO_SOURCE_DIR "/tests/cobol/arith";

std::string quotedBetweenBars(const std::string& line) {
  const size_t first = line.find('|');
  const size_t last = line.rfind('|');
  if (first == std::string::npos || last == first) return "";
  return line.substr(first + 1, last - first - 1);
}

struct ArithProgram {
  std::string path;
  std::string programId;
  std::string record;
  std::string expected;
};

ArithProgram readProgram(const std::string& path) {
  ArithProgram program{path, "", "", ""};
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);) {
    if (line.find("* RECORD:") != std::string::npos) program.record = quotedBetweenBars(line);
    if (line.find("* EXPECT:") != std::string::npos) program.expected = quotedBetweenBars(line);
    const size_t id = line.find("PROGRAM-ID.");
    if (id != std::string::npos && program.programId.empty()) {
      std::string name = line.substr(id + 11);
      name.erase(0, name.find_first_not_of(' '));
      name = name.substr(0, name.find_first_of(" ."));
      program.programId = name;
    }
  }
  return program;
}

std::vector<std::string> programPaths() {
  std::vector<std::string> paths;
  for (const auto& entry : std::filesystem::directory_iterator(arithDirectory)) {
    if (entry.path().extension() == ".cbl") paths.push_back(entry.path().string());
  }
  std::sort(paths.begin(), paths.end());
  return paths;
}

// The C string literal of a text.
std::string cString(const std::string& text) {
  std::string literal = "\"";
  for (char c : text) {
    if (c == '"' || c == '\\') literal += '\\';
    literal += c;
  }
  return literal + "\"";
}

std::string linkageName(std::string programId) {
  std::string name = "cobprog_";
  for (char c : programId) {
    name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
  }
  return name;
}

std::string withoutTrailingBlanks(std::string text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
  return text;
}

class ArithProgramTest : public ::testing::TestWithParam<std::string> {};

TEST_P(ArithProgramTest, LeavesTheRecordAsTheReferenceCompilerDoes) {
  const ArithProgram program = readProgram(GetParam());
  ASSERT_FALSE(program.record.empty()) << "no RECORD line";
  ASSERT_FALSE(program.expected.empty()) << "no EXPECT line";
  TempDir dir;
  const std::string translate = std::string(ZARVOC_PATH) + " -D " + dir.path + " " + program.path +
                                " >" + (dir / "zarvoc.out") + " 2>&1";
  ASSERT_EQ(std::system(translate.c_str()), 0) << dir.read("zarvoc.out");
  const std::string base = std::filesystem::path(program.path).stem().string();
  const std::string entry = linkageName(program.programId);
  dir.write("driver.cc",
            "#include <cstdio>\n"
            "#include <cstring>\n"
            "extern \"C\" void " + entry + " (void *);\n"
            "int main () {\n"
            "  static char record[201];\n"
            "  std::memset (record, ' ', 200);\n"
            "  const char text[] = " + cString(program.record) + ";\n"
            "  std::memcpy (record, text, sizeof text - 1);\n"
            "  " + entry + " (record);\n"
            "  std::printf (\"%s\\n\", record);\n"
            "  return 0;\n"
            "}\n");
  const std::string runtime = ZARVO_RUNTIME_LIBRARY;
  const std::string build = std::string(ZARVO_CXX_COMPILER) +
                            " -std=c++17 -Wall -Werror -fno-strict-aliasing " + ZARVO_SANITIZE_FLAGS +
                            " -I" + ZARVO_CORE_DIR + " -I" + dir.path + " " + (dir / (base + ".cc")) +
                            " " + (dir / "driver.cc") + " -o " + (dir / "prog") + " " + runtime + " " +
                            ZARVO_CORE_LIBRARY + " -Wl,-rpath," + runtime.substr(0, runtime.rfind('/')) +
                            " -rdynamic 2>" + (dir / "errors");
  ASSERT_EQ(std::system(build.c_str()), 0) << dir.read("errors").substr(0, 6000);
  const std::string run = "ASAN_OPTIONS=detect_leaks=0 " + (dir / "prog") + " >" + (dir / "run.out");
  const LimitedRun ran = runLimited(run);
  ASSERT_EQ(ran.exitStatus, 0) << ran.describe();
  EXPECT_EQ(withoutTrailingBlanks(dir.read("run.out")), program.expected)
      << dir.read(base + ".cc").substr(0, 12000);
}

std::string caseName(const ::testing::TestParamInfo<std::string>& info) {
  return std::filesystem::path(info.param).stem().string();
}

INSTANTIATE_TEST_SUITE_P(Arith, ArithProgramTest, ::testing::ValuesIn(programPaths()), caseName);

}  // namespace
