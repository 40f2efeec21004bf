#ifndef CAPTUREDOUTPUT_H
#define CAPTUREDOUTPUT_H

// What the runtime writes to standard output (std::cout), collected for
// as long as the object lives.

#include <iostream>
#include <sstream>
#include <string>

class CapturedOutput {
 public:
  CapturedOutput() : saved_(std::cout.rdbuf(captured_.rdbuf())) {}
  ~CapturedOutput() { std::cout.rdbuf(saved_); }
  CapturedOutput(const CapturedOutput&) = delete;
  CapturedOutput& operator=(const CapturedOutput&) = delete;

  std::string text() const { return captured_.str(); }

 private:
  std::ostringstream captured_;
  std::streambuf* saved_;
};

#endif
