// The limits under which tests run the programs they build: a program
// that loops, or writes without end, fails its test within its limits.

#include "limited_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "temp_dir.h"

namespace {

RunLimits smallLimits() {
  RunLimits limits;
  limits.seconds = 1;
  limits.fileBytes = 1 << 20;
  return limits;
}

TEST(LimitedRun, GivesTheExitStatusOfAProgramThatEnds) {
  const LimitedRun run = runLimited("exit 3", smallLimits());
  EXPECT_EQ(run.exitStatus, 3) << run.describe();
  EXPECT_FALSE(run.timedOut);
  EXPECT_LT(run.seconds, 1);
}

TEST(LimitedRun, KillsALoopAtTheTimeLimit) {
  const LimitedRun run = runLimited("while :; do :; done", smallLimits());
  EXPECT_TRUE(run.timedOut) << run.describe();
  EXPECT_EQ(run.exitStatus, -1);
  EXPECT_LT(run.seconds, 5);
}

// A process the program started, which a kill of the program alone
// would leave running, dies with it.
TEST(LimitedRun, KillsWhatTheProgramStartedToo) {
  TempDir dir;
  const LimitedRun run = runLimited("(sleep 2; touch " + (dir / "woke") + ") & wait", smallLimits());
  EXPECT_TRUE(run.timedOut) << run.describe();
  EXPECT_LT(run.seconds, 2);
  std::this_thread::sleep_for(std::chrono::milliseconds(2500));
  EXPECT_FALSE(std::filesystem::exists(dir / "woke"));
}

// A program that writes without end stops at the file size limit, its
// redirected output included, whether the signal kills it or its writes
// fail and it loops on until the time limit.
TEST(LimitedRun, StopsAFileAtTheSizeLimit) {
  TempDir dir;
  const LimitedRun killed = runLimited("exec yes >" + (dir / "out"), smallLimits());
  EXPECT_EQ(killed.signal, SIGXFSZ) << killed.describe();
  EXPECT_LE(std::filesystem::file_size(dir / "out"), 1u << 20);

  const LimitedRun looping =
      runLimited("trap '' XFSZ; while :; do yes >>" + (dir / "more") + " 2>/dev/null; done", smallLimits());
  EXPECT_TRUE(looping.timedOut) << looping.describe();
  EXPECT_LT(looping.seconds, 5);
  EXPECT_LE(std::filesystem::file_size(dir / "more"), 1u << 20);
}

}  // namespace
