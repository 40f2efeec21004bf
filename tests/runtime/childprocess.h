// Test bodies that run in a child process: a second program on the same
// files, one that may be killed half way.
#ifndef CHILDPROCESS_H
#define CHILDPROCESS_H

#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/types.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <functional>

// Runs body in a child process, whose exit status is body's result; no
// test assertions there. The child dies with the test program, so one
// whose test failed before it waited for it is not left behind.
inline pid_t inChild(std::function<int()> const& body) {
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    _exit(body());
  }
  EXPECT_GT(child, 0);
  return child;
}

#endif
