// Files assigned to the console's devices: DISPLAY writes its records as
// lines where DISPLAY statements write, KEYBOARD reads the lines of the
// input that ACCEPT reads.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "capturedoutput.h"
#include "cobolfile.h"
#include "console.h"
#include "display.h"
#include "temp_dir.h"

namespace {

std::string status() { return std::string(CobolFile::mLastStatus, 2); }

constexpr int unstripped = CobolFile::organizationLineSequentialUnstripped;

void open(CobolFile& file, CobolSelect::Device device, int mode, int organization = CobolFile::organizationSequential) {
  file.open(CobolSelect(device, organization, CobolFile::accessSequential, 8, false), mode, CobolFile::sharingAll);
}

void write(CobolFile& file, std::string const& record) {
  file.write(CobolFile::writeNormal, record.data(), static_cast<int>(record.size()));
}

// READ into an area of the given size: the status and the area.
std::pair<std::string, std::string> read(CobolFile& file, int size) {
  std::string area(size, '#');
  file.read(CobolFile::readNormal, &area[0], size);
  return {status(), area};
}

// Collects what goes to standard output.
class DisplayDevice : public ::testing::Test {
 protected:
  std::string output() const { return captured_.text(); }

 private:
  CapturedOutput captured_;
};

TEST_F(DisplayDevice, EachWriteIsALineInTurnWithDisplay) {
  CobolFile file;
  open(file, CobolSelect::standardOutput, CobolFile::openOutput);
  ASSERT_EQ(status(), "00");
  display("PROMPT ", 7);
  write(file, "ONE     ");
  // The line is out before the next statement, not at CLOSE.
  EXPECT_EQ(output(), "PROMPT ONE\n");
  display("X\n", 2);
  file.advance(CobolFile::advanceLinesAfter, 2);
  write(file, "  TWO");
  EXPECT_EQ(output(), "PROMPT ONE\nX\n\n\n  TWO");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(status(), "00");
  // CLOSE ends the open line and leaves the output to DISPLAY and to the
  // next OPEN.
  display("Y\n", 2);
  open(file, CobolSelect::standardOutput, CobolFile::openExtend);
  EXPECT_EQ(status(), "00");
  write(file, "THREE");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(output(), "PROMPT ONE\nX\n\n\n  TWO\nY\nTHREE\n");
}

TEST_F(DisplayDevice, AnUnstrippedFileKeepsTrailingBlanks) {
  CobolFile file;
  open(file, CobolSelect::standardOutput, CobolFile::openOutput, unstripped);
  write(file, "AB  ");
  file.close(CobolFile::closeNormal);
  EXPECT_EQ(output(), "AB  \n");
}

TEST_F(DisplayDevice, NoVariableRedirectsIt) {
  TempDir dir;
  std::string const redirected = dir / "redirected.txt";
  char const* before = std::getenv("DISPLAY");
  std::string const kept = before != nullptr ? before : "";
  setenv("DISPLAY", redirected.c_str(), 1);
  CobolFile file;
  open(file, CobolSelect::standardOutput, CobolFile::openOutput);
  write(file, "HERE");
  file.close(CobolFile::closeNormal);
  if (before != nullptr)
    setenv("DISPLAY", kept.c_str(), 1);
  else
    unsetenv("DISPLAY");
  EXPECT_EQ(output(), "HERE\n");
  EXPECT_FALSE(std::filesystem::exists(redirected));
}

// Lines to read as standard input, in a stream of their own.
class KeyboardDevice : public ::testing::Test {
 protected:
  void SetUp() override { input_ = std::tmpfile(); }
  void TearDown() override {
    setAcceptInput(nullptr);
    if (input_ != nullptr) std::fclose(input_);
  }
  void type(std::string const& lines) {
    ASSERT_NE(input_, nullptr);
    std::fwrite(lines.data(), 1, lines.size(), input_);
    std::rewind(input_);
    setAcceptInput(input_);
  }

 private:
  FILE* input_ = nullptr;
};

TEST_F(KeyboardDevice, ReadAndAcceptTakeTurnsOnTheLines) {
  type("one\ntwo\r\nthree and more\n\nfour\nlast");
  CobolFile file;
  open(file, CobolSelect::standardInput, CobolFile::openInput);
  ASSERT_EQ(status(), "00");
  EXPECT_EQ(read(file, 5), std::make_pair(std::string("00"), std::string("one  ")));
  char accepted[5];
  accept(accepted, 5);
  EXPECT_EQ(std::string(accepted, 5), "two  ");
  // The rest of a long line is dropped with it; an empty line is blanks.
  EXPECT_EQ(read(file, 5), std::make_pair(std::string("00"), std::string("three")));
  EXPECT_EQ(file.getLastRecordSize(), 5);
  EXPECT_EQ(read(file, 5), std::make_pair(std::string("00"), std::string("     ")));
  EXPECT_EQ(file.getLastRecordSize(), 0);
  // CLOSE leaves the input where it was.
  file.close(CobolFile::closeNormal);
  accept(accepted, 5);
  EXPECT_EQ(std::string(accepted, 5), "four ");
  open(file, CobolSelect::standardInput, CobolFile::openInput);
  EXPECT_EQ(read(file, 5), std::make_pair(std::string("00"), std::string("last ")));
  EXPECT_EQ(read(file, 5).first, "10");
  EXPECT_EQ(CobolFile::getException(), CobolFile::atEnd);
  EXPECT_EQ(read(file, 5).first, "46");
}

// A carriage return ends the line only right before its line feed or the
// end of the input; inside a line it is data, and so is what follows it.
// ACCEPT, in turn with the READs, keeps its own line end rule.
TEST_F(KeyboardDevice, ACarriageReturnInsideALineIsData) {
  type("AB\rCD\nEF\r\nGH\r\nIJ\r");
  CobolFile file;
  open(file, CobolSelect::standardInput, CobolFile::openInput);
  EXPECT_EQ(read(file, 6), std::make_pair(std::string("00"), std::string("AB\rCD ")));
  EXPECT_EQ(file.getLastRecordSize(), 5);
  EXPECT_EQ(read(file, 6), std::make_pair(std::string("00"), std::string("EF    ")));
  char accepted[3];
  accept(accepted, 3);
  EXPECT_EQ(std::string(accepted, 3), "GH ");
  EXPECT_EQ(read(file, 6), std::make_pair(std::string("00"), std::string("IJ    ")));
  EXPECT_EQ(file.getLastRecordSize(), 2);
  EXPECT_EQ(read(file, 6).first, "10");
}

// The modes each device takes; another is refused as one the file cannot
// take.
struct DeviceMode {
  CobolSelect::Device device;
  int mode;
  char const* status;
};

class DeviceModes : public ::testing::TestWithParam<DeviceMode> {};

TEST_P(DeviceModes, OpenTakesTheDirectionOfTheDevice) {
  CapturedOutput captured;
  CobolFile file;
  open(file, GetParam().device, GetParam().mode);
  EXPECT_EQ(status(), GetParam().status);
  file.close(CobolFile::closeNormal);
}

INSTANTIATE_TEST_SUITE_P(
    Devices, DeviceModes,
    ::testing::Values(DeviceMode{CobolSelect::standardOutput, CobolFile::openOutput, "00"},
                      DeviceMode{CobolSelect::standardOutput, CobolFile::openExtend, "00"},
                      DeviceMode{CobolSelect::standardOutput, CobolFile::openInput, "37"},
                      DeviceMode{CobolSelect::standardOutput, CobolFile::openIO, "37"},
                      DeviceMode{CobolSelect::standardInput, CobolFile::openInput, "00"},
                      DeviceMode{CobolSelect::standardInput, CobolFile::openOutput, "37"},
                      DeviceMode{CobolSelect::standardInput, CobolFile::openExtend, "37"},
                      DeviceMode{CobolSelect::standardInput, CobolFile::openIO, "37"}));

}  // namespace
