// Screen programs in a real terminal. Each NAME.cbl of this folder that
// has a NAME.keys script is translated by zarvoc, built with g++ against
// the runtime (in both PERFORM layouts) and run in a detached 80x24
// terminal of a tmux server of its own. The script types keys by name
// and reads the screen back, characters and attributes, with bounded
// waits; at its end the program must have ended with the status expected
// and left the terminal's normal screen, which the script may read after
// the end: what the program wrote to it as it ended stays there.
// The file the program wrote, screen.result, must equal NAME.expect.
//
// Script lines (the rest of a line after the word is its argument):
//   term NAME            the terminal type the program runs with (before
//                        any other line; tmux-256color by default)
//   wait TEXT            until the screen shows TEXT
//   keys NAME...         tmux key names: Enter Tab BTab F1 BSpace DC ...
//   type TEXT            the characters of TEXT
//   at LINE COLUMN TEXT  until TEXT stands at the 1-based position
//   absent TEXT          the screen does not show TEXT
//   attr TEXT CODE...    the first character of TEXT has each attribute:
//                        1 bold, 4 underline, 5 blink, 7 reverse, 30-37
//                        foreground, 40-47 background, "nocolour" both
//                        colours the terminal's own
//   cursor LINE COLUMN   until the cursor stands at the 1-based position
//   exit [STATUS]        until the program has ended, with STATUS (0
//                        when not given)

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "limited_run.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Runs a shell command; its standard output, and its exit status.
std::string shell(const std::string& command, int* status = nullptr) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
  const int result = pclose(pipe);
  if (status != nullptr) *status = WIFEXITED(result) ? WEXITSTATUS(result) : -1;
  return output;
}

std::string shellQuoted(const std::string& text) {
  std::string result = "'";
  for (char c : text) {
    if (c == '\'') {
      result += "'\\''";
    } else {
      result += c;
    }
  }
  return result + "'";
}

// The attributes of one character on the screen, as tmux reports them.
struct Attributes {
  bool bold = false;
  bool underline = false;
  bool blink = false;
  bool reverse = false;
  int foreground = -1;  // -1: the terminal's own colour
  int background = -1;

  void apply(int code) {
    if (code == 0) {
      *this = Attributes();
    } else if (code == 1) {
      bold = true;
    } else if (code == 22) {
      bold = false;
    } else if (code == 4) {
      underline = true;
    } else if (code == 24) {
      underline = false;
    } else if (code == 5) {
      blink = true;
    } else if (code == 25) {
      blink = false;
    } else if (code == 7) {
      reverse = true;
    } else if (code == 27) {
      reverse = false;
    } else if (code >= 30 && code <= 37) {
      foreground = code - 30;
    } else if (code == 39) {
      foreground = -1;
    } else if (code >= 40 && code <= 47) {
      background = code - 40;
    } else if (code == 49) {
      background = -1;
    }
  }

  // Whether the attributes include the one a script names.
  bool has(const std::string& name) const {
    if (name == "nocolour") return foreground == -1 && background == -1;
    const int code = std::stoi(name);
    if (code == 1) return bold;
    if (code == 4) return underline;
    if (code == 5) return blink;
    if (code == 7) return reverse;
    if (code >= 30 && code <= 37) return foreground == code - 30;
    if (code >= 40 && code <= 47) return background == code - 40;
    return false;
  }
};

struct Screen {
  std::vector<std::string> lines;
  std::vector<std::vector<Attributes>> attributes;

  // Reads tmux's capture with escape sequences: the text of each line and
  // the attributes in force at each character.
  static Screen parse(const std::string& captured) {
    Screen screen;
    Attributes current;
    screen.lines.emplace_back();
    screen.attributes.emplace_back();
    for (size_t i = 0; i < captured.size(); ++i) {
      const char c = captured[i];
      if (c == '\033' && i + 1 < captured.size() && captured[i + 1] == '[') {
        size_t end = i + 2;
        while (end < captured.size() && !std::isalpha(static_cast<unsigned char>(captured[end]))) ++end;
        if (end < captured.size() && captured[end] == 'm') {
          std::stringstream codes(captured.substr(i + 2, end - i - 2));
          std::string code;
          bool any = false;
          while (std::getline(codes, code, ';')) {
            current.apply(code.empty() ? 0 : std::stoi(code));
            any = true;
          }
          if (!any) current.apply(0);
        }
        i = end;
      } else if (c == '\n') {
        screen.lines.emplace_back();
        screen.attributes.emplace_back();
      } else {
        screen.lines.back() += c;
        screen.attributes.back().push_back(current);
      }
    }
    return screen;
  }

  std::string text() const {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
  }

  // The attributes at the first character of text; false when absent.
  bool find(const std::string& text, Attributes& found) const {
    for (size_t row = 0; row < lines.size(); ++row) {
      const size_t column = lines[row].find(text);
      if (column == std::string::npos) continue;
      found = attributes[row][column];
      return true;
    }
    return false;
  }
};

class Terminal {
 public:
  Terminal(const std::string& name, const std::string& directory)
      : socket("zarvo-screen-" + std::to_string(getpid()) + "-" + name), directory(directory) {}
  ~Terminal() {
    if (started) shell(tmux("kill-server") + " 2>/dev/null");
  }

  bool start(const std::string& program, const std::string& term) {
    std::ofstream(directory + "/tmux.conf") << "set -g remain-on-exit on\nset -g history-limit 0\n";
    // The shell keeps the program's exit status for the test.
    const std::string command = "cd " + shellQuoted(directory) + " && env TERM=" + term +
                                " ESCDELAY=25 ASAN_OPTIONS=detect_leaks=0 ./" + program + "; echo $? >exit.status";
    // The server that this first command of the socket starts, and the
    // program in its terminal, keep the limits of every program a test
    // runs; the end of the test ends the terminal.
    const LimitedRun run = runLimited("tmux -L " + socket + " -f " + shellQuoted(directory + "/tmux.conf") +
                                      " new-session -d -s t -x 80 -y 24 " + shellQuoted(command) + " >/dev/null 2>&1");
    started = true;
    return run.exitStatus == 0;
  }

  Screen screen() const { return Screen::parse(shell(tmux("capture-pane -p -e -t t"))); }

  std::string format(const std::string& variables) const {
    std::string text = shell(tmux("display-message -p -t t " + shellQuoted(variables)));
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
  }

  void sendKeys(const std::string& keys, bool literal) const {
    shell(tmux(std::string("send-keys -t t ") + (literal ? "-l " + shellQuoted(keys) : keys)));
  }

  // Polls until the test holds, for at most five seconds.
  template <class Test>
  bool waitFor(Test test) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!test()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return true;
  }

 private:
  std::string tmux(const std::string& command) const { return "tmux -L " + socket + " " + command; }

  std::string socket;
  std::string directory;
  bool started = false;
};

std::vector<std::string> screenPrograms() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(SCREEN_PROGRAM_DIR)) {
    const fs::path path = entry.path();
    if (path.extension() != ".cbl") continue;
    if (!fs::exists(fs::path(path).replace_extension(".keys"))) continue;
    names.push_back(path.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string sourcePath(const std::string& name, const char* extension) {
  return std::string(SCREEN_PROGRAM_DIR) + "/" + name + extension;
}

// A program and the zarvoc options of the PERFORM layout it is built in.
using ProgramLayout = std::tuple<std::string, std::string>;

class ScreenProgram : public ::testing::TestWithParam<ProgramLayout> {
 protected:
  // Translates and builds the program into the work directory; g++'s
  // or zarvoc's complaints, empty when it built.
  std::string build(const std::string& name, const std::string& layout) {
    int status = 0;
    const std::string translated = shell(std::string(ZARVOC_PATH) + " " + layout + " -M -I " + SCREEN_PROGRAM_DIR + " -D " + shellQuoted(work.path) + " " +
                                             shellQuoted(sourcePath(name, ".cbl")) + " 2>&1",
                                         &status);
    if (status != 0) return "zarvoc:\n" + translated;
    const std::string compile = std::string(ZARVO_CXX_COMPILER) + " " + ZARVO_PROGRAM_FLAGS +
                                " -std=c++17 -Wall -Werror -fno-strict-aliasing -I" + ZARVO_CORE_DIR + " -I" +
                                shellQuoted(work.path) + " " + shellQuoted(work / (name + ".cc")) + " -o " +
                                shellQuoted(work / name) + " " + ZARVO_RUNTIME_LIB + " -Wl,-rpath," +
                                ZARVO_RUNTIME_DIR + " -rdynamic 2>&1";
    const std::string messages = shell(compile, &status);
    return status == 0 ? "" : "g++:\n" + messages;
  }

  TempDir work;
};

TEST_P(ScreenProgram, RunsInATerminal) {
  const std::string name = std::get<0>(GetParam());
  ASSERT_EQ(shell("tmux -V >/dev/null 2>&1 && echo yes"), "yes\n") << "tmux is needed: scripts/install-deps.sh";
  const std::string complaints = build(name, std::get<1>(GetParam()));
  ASSERT_EQ(complaints, "");

  std::ifstream script(sourcePath(name, ".keys"));
  Terminal terminal(name, work.path);
  std::string term = "tmux-256color";
  bool running = false;
  bool ended = false;
  std::string line;
  int lineNumber = 0;
  while (std::getline(script, line)) {
    ++lineNumber;
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    std::string argument;
    std::getline(words >> std::ws, argument);
    SCOPED_TRACE(name + ".keys:" + std::to_string(lineNumber) + ": " + line);
    if (word == "term") {
      term = argument;
      continue;
    }
    if (!running) {
      ASSERT_TRUE(terminal.start(name, term));
      running = true;
    }
    if (word == "wait") {
      EXPECT_TRUE(terminal.waitFor([&] { return terminal.screen().text().find(argument) != std::string::npos; }))
          << terminal.screen().text();
    } else if (word == "keys") {
      terminal.sendKeys(argument, false);
    } else if (word == "type") {
      terminal.sendKeys(argument, true);
    } else if (word == "at") {
      std::istringstream at(argument);
      size_t row = 0;
      size_t column = 0;
      at >> row >> column;
      std::string text;
      std::getline(at >> std::ws, text);
      EXPECT_TRUE(terminal.waitFor([&] {
        const Screen screen = terminal.screen();
        return row >= 1 && row <= screen.lines.size() && screen.lines[row - 1].size() >= column - 1 &&
               screen.lines[row - 1].compare(column - 1, text.size(), text) == 0;
      })) << terminal.screen().text();
    } else if (word == "absent") {
      EXPECT_EQ(terminal.screen().text().find(argument), std::string::npos) << terminal.screen().text();
    } else if (word == "attr") {
      std::istringstream parts(argument);
      std::string text;
      parts >> text;
      Attributes found;
      ASSERT_TRUE(terminal.screen().find(text, found)) << terminal.screen().text();
      std::string code;
      while (parts >> code) EXPECT_TRUE(found.has(code)) << text << " lacks attribute " << code;
    } else if (word == "cursor") {
      std::istringstream at(argument);
      int row = 0;
      int column = 0;
      at >> row >> column;
      const std::string wanted = std::to_string(row - 1) + " " + std::to_string(column - 1);
      EXPECT_TRUE(terminal.waitFor([&] { return terminal.format("#{cursor_y} #{cursor_x}") == wanted; }))
          << "cursor at " << terminal.format("#{cursor_y} #{cursor_x}") << " (0-based), wanted " << wanted;
    } else if (word == "exit") {
      ASSERT_TRUE(terminal.waitFor([&] { return terminal.format("#{pane_dead}") == "1"; }))
          << "the program did not end\n"
          << terminal.screen().text();
      ended = true;
      const std::string status = argument.empty() ? "0" : argument;
      EXPECT_EQ(readFile(work / "exit.status"), status + "\n") << terminal.screen().text();
      // endwin left the full-screen mode: the terminal is as it was.
      EXPECT_EQ(terminal.format("#{alternate_on}"), "0");
    } else {
      FAIL() << "unknown script word " << word;
    }
  }
  ASSERT_TRUE(ended) << "the script must end with exit";
  EXPECT_EQ(readFile(work / "screen.result"), readFile(sourcePath(name, ".expect")));
}

// Each program in both PERFORM layouts.
INSTANTIATE_TEST_SUITE_P(Programs, ScreenProgram,
                         ::testing::Combine(::testing::ValuesIn(screenPrograms()),
                                            ::testing::Values("", "-f no-perform-call")),
                         [](const ::testing::TestParamInfo<ProgramLayout>& info) {
                           return std::get<0>(info.param) + (std::get<1>(info.param).empty() ? "" : "_sections");
                         });

}  // namespace
