#ifndef LIMITED_RUN_H
#define LIMITED_RUN_H

// Runs a program that a test built (a translated COBOL program, or one
// built around generated code) under limits, so that a fault in it, such
// as a loop that writes, fails its test instead of filling the disk or
// holding the machine: no file it writes (its redirected output too) may
// grow beyond a size, and once the time is up it is killed with every
// process it started.

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

struct RunLimits {
  // Generous for every program of the tests: the slowest runs for about
  // a second, and none writes a file of 1 MB.
  int seconds = 60;
  long long fileBytes = 64LL << 20;
};

struct LimitedRun {
  int exitStatus = -1;    // -1 when a signal ended it
  int signal = 0;         // the signal that ended it, 0 when it exited
  bool timedOut = false;  // killed at the time limit
  double seconds = 0;     // how long it ran

  // What ended the run, for a test's message.
  std::string describe() const {
    if (timedOut) return "killed after " + std::to_string(static_cast<int>(seconds)) + " s (the time limit)";
    if (signal == SIGXFSZ) return "killed by SIGXFSZ (the file size limit)";
    if (signal != 0) return "killed by signal " + std::to_string(signal);
    return "exit status " + std::to_string(exitStatus);
  }
};

// Runs a child process in a process group of its own, under the limits:
// the child calls exec, which replaces it by the program (or returns
// when that fails).
template <class Exec>
LimitedRun runLimitedChild(Exec exec, const RunLimits& limits) {
  const auto started = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    const rlim_t bytes = static_cast<rlim_t>(limits.fileBytes);
    const struct rlimit size = {bytes, bytes};
    // A backstop should the test itself die: a program that only
    // computes ends at its own limit of processor time.
    const rlim_t cpuSeconds = static_cast<rlim_t>(limits.seconds) + 5;
    const struct rlimit cpu = {cpuSeconds, cpuSeconds};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0 || setrlimit(RLIMIT_CPU, &cpu) != 0) _exit(126);
    signal(SIGXFSZ, SIG_DFL);
    exec();
    _exit(127);
  }
  LimitedRun run;
  if (child < 0) return run;
  setpgid(child, child);
  const auto deadline = started + std::chrono::seconds(limits.seconds);
  auto pause = std::chrono::microseconds(500);
  siginfo_t info{};
  for (;;) {
    // Seen ended but not yet collected: the group's id cannot be reused
    // while processes it started are killed below.
    info.si_pid = 0;
    if (waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOHANG | WNOWAIT) != 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (info.si_pid != 0) break;
    if (std::chrono::steady_clock::now() >= deadline) {
      run.timedOut = true;
      break;
    }
    std::this_thread::sleep_for(pause);
    if (pause < std::chrono::milliseconds(20)) pause *= 2;
  }
  kill(-child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  if (WIFEXITED(status) && !run.timedOut) {
    run.exitStatus = WEXITSTATUS(status);
  } else if (WIFSIGNALED(status)) {
    run.signal = WTERMSIG(status);
  }
  return run;
}

// Runs command with /bin/sh -c.
inline LimitedRun runLimited(const std::string& command, const RunLimits& limits = RunLimits()) {
  return runLimitedChild([&command] { execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr)); },
                         limits);
}

#endif
