#ifndef CAPTURED_OUTPUT_H
#define CAPTURED_OUTPUT_H

// Sends standard output and standard error into one scratch file while
// it lives, so a test sees both streams in the order they reached the
// file descriptors. Text left in stdout's buffer arrives only when the
// capture ends, after everything that was flushed.

#include <unistd.h>

#include <cstdio>
#include <string>

class CapturedOutput {
 public:
  CapturedOutput() {
    std::fflush(stdout);
    std::fflush(stderr);
    file = std::tmpfile();
    savedOut = dup(1);
    savedErr = dup(2);
    dup2(fileno(file), 1);
    dup2(fileno(file), 2);
  }
  ~CapturedOutput() {
    restore();
    std::fclose(file);
  }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  // Ends the capture and returns everything written during it.
  std::string text() {
    restore();
    std::string captured;
    std::rewind(file);
    char block[512];
    for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;) {
      captured.append(block, got);
    }
    return captured;
  }

 private:
  void restore() {
    if (savedOut < 0) return;
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    savedOut = savedErr = -1;
  }

  std::FILE* file;
  int savedOut;
  int savedErr;
};

#endif
