#ifndef RUN_PROCESS_H
#define RUN_PROCESS_H

// Runs a program as a child process and collects its standard output,
// standard error and exit status. It runs under the limits of every
// program a test starts (limited_run.h).

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "limited_run.h"
#include "temp_dir.h"

struct ProcessResult {
  std::string out;
  std::string err;
  int status;  // the exit status; -1 when the child did not exit normally
  LimitedRun run;  // how it ended
};

// Runs program with arguments (program itself is the first argument) in
// directory, or in the current directory when it is empty.
inline ProcessResult runProcess(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& directory = "") {
  TempDir streams;
  const std::string outPath = streams / "stdout";
  const std::string errPath = streams / "stderr";
  const LimitedRun run = runLimitedChild(
      [&] {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0 || err < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(126);
        if (!directory.empty() && chdir(directory.c_str()) != 0) _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
      },
      RunLimits());
  auto slurp = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
  };
  return {slurp(outPath), slurp(errPath), run.exitStatus, run};
}

#endif
