// The curses terminal itself, on a pseudo-terminal: a child process runs
// screen statements with the keyboard at end of file, and the parent
// reads what reached the terminal. Waits are bounded, so a child that
// never ends fails the test instead of hanging it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <regex>
#include <string>

#include "cobolscreen.h"
#include "display.h"

namespace {

struct ChildRun {
  bool finished = false;
  std::string terminal;  // every byte the child wrote on its terminal
  std::string report;    // what the child wrote on its report pipe
};

// Runs body in a child whose terminal is a new 80x24 pseudo-terminal of
// the given type and whose standard input is empty.
ChildRun runOnTerminal(std::string (*body)(), char const* type = "vt100") {
  ChildRun run;
  int reportPipe[2];
  if (pipe(reportPipe) != 0) return run;
  winsize size{};
  size.ws_row = 24;
  size.ws_col = 80;
  int master = -1;
  pid_t child = forkpty(&master, nullptr, nullptr, &size);
  if (child < 0) return run;
  if (child == 0) {
    close(reportPipe[0]);
    setenv("TERM", type, 1);
    int empty = open("/dev/null", O_RDONLY);
    dup2(empty, 0);
    std::string report = body();
    ssize_t written = write(reportPipe[1], report.data(), report.size());
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  close(reportPipe[1]);
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  char chunk[4096];
  for (;;) {
    pollfd ready{master, POLLIN, 0};
    if (poll(&ready, 1, 100) > 0) {
      ssize_t got = read(master, chunk, sizeof chunk);
      if (got > 0 && run.terminal.size() < (1u << 20))
        run.terminal.append(chunk, static_cast<size_t>(got));
    }
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      // What the child wrote last is still to be read.
      while (poll(&ready, 1, 0) > 0) {
        ssize_t got = read(master, chunk, sizeof chunk);
        if (got <= 0) break;
        run.terminal.append(chunk, static_cast<size_t>(got));
      }
      run.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, &status, 0);
      break;
    }
  }
  ssize_t got;
  while ((got = read(reportPipe[0], chunk, sizeof chunk)) > 0)
    run.report.append(chunk, static_cast<size_t>(got));
  close(reportPipe[0]);
  close(master);
  return run;
}

// Console output, then two ACCEPTs of a field with CRT STATUS.
std::string acceptAtEndOfInput() {
  display("early", 5);
  CobolScreenItem field;
  field.setSize(4);
  field.setPicProg(CobolScreen::ioInOut, "", CobolScreen::ftX, 0);
  char data[] = "ABCD";
  char status[4] = "xxx";
  std::string report;
  for (int i = 0; i < 2; ++i) {
    int result = field.accept(3, 5, data, nullptr, 0, status, 3);
    report += std::to_string(result) + std::string(status, 3) + " ";
  }
  return report + data;
}

TEST(CursesTerminal, EndOfInputEndsEveryAccept) {
  ChildRun run = runOnTerminal(acceptAtEndOfInput);
  ASSERT_TRUE(run.finished) << "the child did not end: " << run.terminal.substr(0, 200);
  EXPECT_EQ(run.report, "1900 1900 ABCD");
  // The field was drawn, after the console text that came before it.
  size_t early = run.terminal.find("early");
  size_t field = run.terminal.find("ABCD");
  ASSERT_NE(early, std::string::npos);
  ASSERT_NE(field, std::string::npos);
  EXPECT_LT(early, field);
}

// Blue on white in reverse video: white on blue where the terminal has
// colours, plain reverse video where it has none.
std::string displayReverseVideo() {
  CobolScreenItem item;
  item.setSize(3);
  item.setForegroundColor(1);
  item.setBackgroundColor(7);
  item.setReverseVideo();
  item.display(2, 2, "REV");
  return "";
}

// Reverse video as terminals write it: alone, or after a reset.
bool isReverseVideo(std::string const& sequence) {
  return sequence == "\x1b[7m" || sequence == "\x1b[0;7m";
}

// The last attribute sequence written before text.
std::string sequenceBefore(std::string const& output, std::string const& text) {
  size_t at = output.find(text);
  size_t start = at == std::string::npos ? at : output.rfind("\x1b[", at);
  if (start == std::string::npos) return "";
  return output.substr(start, output.find('m', start) + 1 - start);
}

TEST(CursesTerminal, ReverseVideoWithAndWithoutColours) {
  ChildRun plain = runOnTerminal(displayReverseVideo, "vt100");
  ASSERT_TRUE(plain.finished);
  EXPECT_TRUE(isReverseVideo(sequenceBefore(plain.terminal, "REV"))) << plain.terminal;

  ChildRun coloured = runOnTerminal(displayReverseVideo, "xterm-256color");
  ASSERT_TRUE(coloured.finished);
  EXPECT_EQ(coloured.terminal.find("\x1b[7m"), std::string::npos);
  EXPECT_EQ(coloured.terminal.find(";7m"), std::string::npos);
  size_t foreground = coloured.terminal.find("\x1b[37m");  // white
  size_t background = coloured.terminal.find("\x1b[44m");  // on blue
  ASSERT_NE(foreground, std::string::npos) << coloured.terminal;
  ASSERT_NE(background, std::string::npos) << coloured.terminal;
  EXPECT_LT(foreground, coloured.terminal.find("REV"));
  EXPECT_LT(background, coloured.terminal.find("REV"));
}

}  // namespace
