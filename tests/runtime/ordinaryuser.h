// Checks of what a program may not do to a file it may not write: the
// superuser may write any file, so as the superuser they run in a child
// process that has given up its rights (as the user nobody). The files
// must be reachable by that user.
#ifndef ORDINARYUSER_H
#define ORDINARYUSER_H

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <optional>
#include <string>

// Runs body in a child process without the superuser's rights and gives
// its text; nothing when the rights could not be given up, or the child
// did not end well. No test assertions in body.
inline std::optional<std::string> asOrdinaryUser(std::function<std::string()> const& body) {
  int report[2];
  if (pipe(report) != 0) return std::nullopt;
  std::fflush(nullptr);
  pid_t child = fork();
  if (child == 0) {
    ::close(report[0]);
    constexpr id_t nobody = 65534;
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(nobody) != 0 || setuid(nobody) != 0)) _exit(2);
    std::string text = body();
    ssize_t written = ::write(report[1], text.data(), text.size());
    _exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
  }
  ::close(report[1]);
  std::string text;
  char buffer[512];
  for (ssize_t got; (got = ::read(report[0], buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<size_t>(got));
  ::close(report[0]);
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return std::nullopt;
  return text;
}

#endif
