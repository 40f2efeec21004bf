// The precompiled runtime header that the build makes: g++ takes it for
// every flag set a generated program is built with here (the README's
// line, -O2 as the benchmark builds, and this build's own test flags),
// and reads the plain header, building all the same, when the flags do
// not fit. g++ says which precompiled header it used in -H's listing,
// with "!" in front; without -Winvalid-pch it gives no warning when it
// passes one over.

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "temp_dir.h"

namespace {

int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

class PrecompiledHeaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(ZARVO_CXX_ID) != "GNU") GTEST_SKIP() << "only g++ gets a precompiled header";
    const std::string translate = std::string(ZARVOC_PATH) + " -M -D " + dir.path + " " + COBOL_PROGRAMS_DIR +
                                  "/hello.cbl >" + (dir / "zarvoc.out") + " 2>&1";
    ASSERT_EQ(exitStatus(std::system(translate.c_str())), 0) << dir.read("zarvoc.out");
  }

  // Compiles the translation with flags added to the README's line; the
  // listing of the headers read is left in headers.
  int compile(const std::string& flags) {
    const std::string command = std::string(ZARVO_CXX_COMPILER) + " -std=c++17 -Wall -fno-strict-aliasing " +
                                flags + " -H -I" + ZARVO_PCH_DIR + " -I" + ZARVO_CORE_DIR + " -I" + dir.path +
                                " -c " + (dir / "hello.cc") + " -o " + (dir / "hello.o") + " 2>" +
                                (dir / "headers");
    const int status = exitStatus(std::system(command.c_str()));
    headers = dir.read("headers");
    return status;
  }

  // The listing names the precompiled forms it passed over ("x") and the
  // one it used ("!") first.
  bool usedPrecompiledHeader() const {
    const std::string used = std::string("! ") + ZARVO_PCH_DIR + "/trandle.h.gch/";
    return headers.rfind(used, 0) == 0 || headers.find("\n" + used) != std::string::npos;
  }

  TempDir dir;
  std::string headers;
};

TEST_F(PrecompiledHeaderTest, EveryFlagSetOfTheBuildUsesIt) {
  for (const std::string flags : {"", "-O2", "-O2 -g", ZARVO_PROGRAM_FLAGS}) {
    ASSERT_EQ(compile(flags), 0) << flags << "\n" << headers;
    EXPECT_TRUE(usedPrecompiledHeader()) << "flags '" << flags << "':\n" << headers.substr(0, 400);
  }
}

// -Os defines a macro none of the precompiled forms was made with.
TEST_F(PrecompiledHeaderTest, OtherFlagsReadThePlainHeader) {
  ASSERT_EQ(compile("-Os"), 0) << headers;
  EXPECT_FALSE(usedPrecompiledHeader()) << headers.substr(0, 400);
  EXPECT_NE(headers.find("/trandle.h\n"), std::string::npos) << headers.substr(0, 400);
}

}  // namespace
