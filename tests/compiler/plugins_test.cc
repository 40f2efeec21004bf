// Telling whether a plug-in library is installed.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "captured_output.h"
#include "plugin_files.h"
#include "plugins.h"
#include "settings.h"
#include "temp_dir.h"

namespace {

// The terminating NUL counts as part of the marker, so the offsets computed from this size place
// the NUL, not the last letter, at a chosen byte.
const size_t markerSize = std::strlen(debugMagic) + 1;

// The name becomes the suffix of the test's name, so it must be unique and made of letters, digits
// or underscores as GoogleTest requires. The expected result is an int to match what hasMagic
// returns.
struct MarkerCase {
  const char* name;
  std::string bytes;
  int found;
};

class HasMagicTest : public ::testing::TestWithParam<MarkerCase> {
 protected:
  TempDir dir;
};

TEST_P(HasMagicTest, FindsTheMarkerWithItsNul) {
  const std::string path = dir.write("lib", GetParam().bytes);
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(hasMagic(fd, debugMagic), GetParam().found);
  // The caller closes the descriptor.
  EXPECT_EQ(close(fd), 0);
}

const std::string marker = markerBytes(debugMagic);
// This relies on marker and markerSize being defined above it: namespace-scope objects in one
// source file are initialized in order of definition.
const std::string withoutNul = marker.substr(0, markerSize - 1);

// The offsets work around byte 1024, where the case names put the end of the first read. At 1024 -
// markerSize the NUL is byte 1023, the last one of that block; one further on it is byte 1024, the
// first of the next, so a match must carry over between reads. The partial match puts ten marker
// bytes before a whole marker, so the search has to restart properly. The cases expecting 0
// replace the NUL by another byte, end the file before it, or hold a different marker.
INSTANTIATE_TEST_SUITE_P(
    Plugins, HasMagicTest,
    ::testing::Values(
        MarkerCase{"AtTheStart", libraryWithMarker(debugMagic, 0), 1},
        MarkerCase{"InTheMiddle", libraryWithMarker(debugMagic, 500), 1},
        MarkerCase{"EndingAtTheFirstReadsEnd", libraryWithMarker(debugMagic, 1024 - markerSize), 1},
        MarkerCase{"AcrossTheFirstReadBoundary", libraryWithMarker(debugMagic, 1010), 1},
        MarkerCase{"NulJustAfterTheBoundary", libraryWithMarker(debugMagic, 1024 - markerSize + 1), 1},
        MarkerCase{"AcrossALaterBoundary", libraryWithMarker(debugMagic, 1024 + 1000 - 5), 1},
        MarkerCase{"FarIntoTheFile", libraryWithMarker(debugMagic, 20000), 1},
        MarkerCase{"AtTheEndOfTheFile", libraryWithMarker(debugMagic, 3000, 0), 1},
        MarkerCase{"AfterAPartialMatch", filler(700) + withoutNul.substr(0, 10) + marker, 1},
        MarkerCase{"WithoutItsNul", filler(300) + withoutNul + "x" + filler(300), 0},
        MarkerCase{"WithoutItsNulAtTheEnd", filler(300) + withoutNul, 0},
        MarkerCase{"FileShorterThanTheMarker", withoutNul.substr(0, 12), 0},
        MarkerCase{"EmptyFile", "", 0},
        MarkerCase{"AnotherPluginsMarker", libraryWithMarker(hpMagic, 400), 0}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return std::string(info.param.name); });

// The case with another plug-in's marker and the separate library checks mean something only while
// these strings differ.
TEST(PluginMarkers, AreDistinct) {
  EXPECT_STRNE(debugMagic, hpMagic);
  EXPECT_STRNE(debugMagic, sqlMagic);
  EXPECT_STRNE(hpMagic, sqlMagic);
}

class PluginDirectoryTest : public ::testing::Test {
 protected:
  // The settings are global variables that testPlugins changes, so they are reset before a test to
  // give it known defaults and afterwards to keep its changes from later tests.
  void SetUp() override { resetSettings(); }
  void TearDown() override { resetSettings(); }

  // Runs the plug-in tests on the directory and returns their notices;
  // debuggingAsAsked keeps what the tests returned.
  std::string test(const std::string& directory) {
    CapturedOutput out;
    // The directory is passed as given, without a trailing slash added, and the notice quotes it
    // in that form.
    debuggingAsAsked = testPlugins(directory.c_str());
    return out.text();
  }

  // The notice for a debugging library missing from directory.
  static std::string debugMissing(const std::string& directory) {
    return "Debug facility is not enabled. No libzarvodebug.a or libzarvodebug.so with its marker in '" + directory +
           "': give the plug-in folder with -p.\n";
  }

  TempDir dir;
  bool debuggingAsAsked = false;
};

TEST_F(PluginDirectoryTest, ArchiveComesBeforeSharedLibrary) {
  const std::string base = dir / "libzarvodebug";
  // The base name carries no extension; openLib tries the library's possible endings itself and
  // gives a negative value when none exists.
  EXPECT_LT(openLib(base.c_str()), 0);
  dir.write("libzarvodebug.so", libraryWithMarker(debugMagic, 10));
  EXPECT_TRUE(hasPlugin(dir.path.c_str(), debugLibrary, debugMagic));
  // Only the archive is searched once it exists.
  dir.write("libzarvodebug.a", filler(2000));
  EXPECT_FALSE(hasPlugin(dir.path.c_str(), debugLibrary, debugMagic));
}

TEST_F(PluginDirectoryTest, DirectoryWithOrWithoutTrailingSlash) {
  dir.write("libzarvosql.a", libraryWithMarker(sqlMagic, 10));
  EXPECT_TRUE(hasPlugin(dir.path.c_str(), sqlLibrary, sqlMagic));
  EXPECT_TRUE(hasPlugin((dir.path + "/").c_str(), sqlLibrary, sqlMagic));
  // A directory that does not exist counts as a plug-in that is not installed, not as a separate
  // error.
  EXPECT_FALSE(hasPlugin((dir.path + "/none").c_str(), sqlLibrary, sqlMagic));
}

TEST_F(PluginDirectoryTest, NothingIsTestedOrSaidWhenNothingAsksForIt) {
  EXPECT_EQ(test(dir.path), "");
  EXPECT_TRUE(debuggingAsAsked);
  EXPECT_EQ(dialect, dialectStandard);
  EXPECT_FALSE(doEmbeddedSql);
}

TEST_F(PluginDirectoryTest, MissingDebugPluginSwitchesDebugAndXrefOff) {
  wantDebug = true;
  wantXref = true;
  performCall = false;
  EXPECT_EQ(test(dir.path), debugMissing(dir.path));
  EXPECT_FALSE(debuggingAsAsked);
  EXPECT_FALSE(wantDebug);
  EXPECT_FALSE(wantXref);
  // The code layout -g chose stays.
  EXPECT_FALSE(performCall);
}

TEST_F(PluginDirectoryTest, PresentDebugPluginKeepsThem) {
  dir.write("libzarvodebug.a", libraryWithMarker(debugMagic, 1500));
  wantXref = true;
  EXPECT_EQ(test(dir.path), "");
  EXPECT_TRUE(debuggingAsAsked);
  EXPECT_TRUE(wantXref);
}

TEST_F(PluginDirectoryTest, MissingHp3000PluginFallsBackToTheStandardWords) {
  dialect = dialectHp3000;
  // The whole output is compared, so an additional notice, for instance about debugging that was
  // not requested, would fail the test as well.
  EXPECT_EQ(test(dir.path), "HP-3000 compatibility is not enabled.\n");
  EXPECT_EQ(dialect, dialectStandard);
  // Only the debugging library fails the run.
  EXPECT_TRUE(debuggingAsAsked);
}

TEST_F(PluginDirectoryTest, PresentHp3000PluginKeepsTheDialect) {
  // With no archive present the shared library is used, here with the marker at its very first
  // byte.
  dir.write("libzarvo3000.so", libraryWithMarker(hpMagic, 0));
  dialect = dialectHp3000;
  EXPECT_EQ(test(dir.path), "");
  EXPECT_EQ(dialect, dialectHp3000);
}

TEST_F(PluginDirectoryTest, NoticesComeInOrder) {
  dialect = dialectHp3000;
  wantDebug = true;
  // The debugging notice comes first although the dialect was set first, and a missing debugging
  // library does not end the checks.
  EXPECT_EQ(test(dir.path), debugMissing(dir.path) + "HP-3000 compatibility is not enabled.\n");
}

TEST_F(PluginDirectoryTest, SqlPluginSwitchesEmbeddedSqlOn) {
  // No setting asks for SQL: finding the library with its marker is enough to switch it on, and
  // its absence is silent, as the test without any plug-in shows. The marker starts 5 bytes before
  // byte 1024.
  dir.write("libzarvosql.a", libraryWithMarker(sqlMagic, 1019));
  EXPECT_EQ(test(dir.path), "");
  EXPECT_TRUE(doEmbeddedSql);
}

}  // namespace
