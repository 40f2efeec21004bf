/*
 * Checks the output boxes, which count lines and columns while they pass characters to a text or a
 * file, and the derived boxes that indent lines and escape literals for C. The tests write through
 * the public calls and then compare the text, or the file read back. A buffered box writes its
 * last partial block when it is destroyed, so those tests close an inner scope before they look at
 * the file. A failed write ends the process and is therefore run as a death test.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "comp_obox.h"
#include "comp_text.h"
#include "gtest/gtest.h"
#include "panic_report.h"
#include "temp_dir.h"

namespace {

// Gives an empty string for a missing file as well as for an empty one; fileSize tells them apart
// with -1 and 0.
std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

long fileSize(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 ? static_cast<long>(st.st_size) : -1;
}

// Writes one character at a time, which makes it the reference for calls that write a whole run.
void put(OutputBox& box, const std::string& chars) {
  for (char ch : chars) box << ch;
}

}  // namespace

// ---------------------------------------------------------------------
// Counting

TEST(OutputBoxTest, CountsLinesAndColumnsOfWhatItWrites) {
  Text text;
  TextOutputBox box(text);
  EXPECT_EQ(box.getLineNumber(), 1);
  EXPECT_EQ(box.getColumnNumber(), 1);
  put(box, "ab\ncd");
  EXPECT_EQ(box.getLineNumber(), 2);
  EXPECT_EQ(box.getColumnNumber(), 3);
  box.add("\n\nxyz");
  box.add(static_cast<unsigned char>('!'));
  const outputState state = box.getOutputState();
  EXPECT_EQ(state.line, 4);
  EXPECT_EQ(state.column, 5);
  EXPECT_EQ(std::string(text), "ab\ncd\n\nxyz!");
  EXPECT_STREQ(box.getName(), "");
}

// A run written at once counts and reads as its characters written one
// by one; a box that writes only characters gets them one by one.
TEST(OutputBoxTest, ARunOfCharactersIsWrittenAsItsCharacters) {
  for (const std::string run : {"", "abc", "a\nbc\n", "\n\nx\ry"}) {
    SCOPED_TRACE(run);
    Text byRun("> ");
    Text byChar("> ");
    TextOutputBox runBox(byRun);
    TextOutputBox charBox(byChar);
    runBox.putChars(run.data(), static_cast<int>(run.size()));
    put(charBox, run);
    EXPECT_EQ(std::string(byRun), std::string(byChar));
    EXPECT_EQ(runBox.getLineNumber(), charBox.getLineNumber());
    EXPECT_EQ(runBox.getColumnNumber(), charBox.getColumnNumber());
  }
  // Overrides only putC and getName, so putChars must fall back on putC for each character.
  struct Characters : OutputBox {
    std::string written;
    void putC(char ch) override { written += ch; }
    const char* getName() const override { return ""; }
  } characters;
  characters.putChars("a\nb", 3);
  EXPECT_EQ(characters.written, "a\nb");
}

TEST(OutputBoxTest, FormatsThroughTheTypedFormatter) {
  // The text is not empty, to show that the box appends to it.
  Text text("> ");
  TextOutputBox box(text);
  const FormalParameter number(42), word("file");
  box.fput_f("%d in %s\n", 2, &number, &word);
  EXPECT_EQ(std::string(text), "> 42 in file\n");
  EXPECT_EQ(box.getLineNumber(), 2);
  EXPECT_EQ(box.getColumnNumber(), 1);
}

// ---------------------------------------------------------------------
// Files

TEST(FileOutputBoxTest, CreatesOrTruncatesTheFileAndWritesEachCharacter) {
  TempDir dir;
  // Longer than what is written below, so a file that was overwritten but not truncated would keep
  // a tail.
  const std::string path = dir.write("out.txt", "old contents that must go");
  {
    FileOutputBox box(path.c_str());
    ASSERT_FALSE(!box);
    EXPECT_EQ(box.getName(), path);
    put(box, "ab\nc");
    EXPECT_EQ(fileSize(path), 4);  // unbuffered
    EXPECT_EQ(box.getLineNumber(), 2);
    EXPECT_EQ(box.getColumnNumber(), 2);
  }
  EXPECT_EQ(contents(path), "ab\nc");
}

TEST(FileOutputBoxTest, BoxOverADescriptorLeavesItOpen) {
  TempDir dir;
  const std::string path = dir / "fd.txt";
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT, 0600);
  ASSERT_GE(fd, 0);
  {
    FileOutputBox box(fd);
    EXPECT_STREQ(box.getName(), "");
    put(box, "x");
  }
  {
    // Both boxes write at the offset the descriptor has reached, so the 'y' lands behind the 'x';
    // it is written when this box is destroyed.
    BufferedFileOutputBox box(fd);
    put(box, "y");
  }
  EXPECT_NE(fcntl(fd, F_GETFD), -1) << "the boxes closed a descriptor they do not own";
  close(fd);
  EXPECT_EQ(contents(path), "xy");
}

TEST(FileOutputBoxTest, UnopenedFileIsReportedAndWritesNothing) {
  TempDir dir;
  FileOutputBox box((dir / "missing/out.txt").c_str());
  EXPECT_TRUE(!box);
  put(box, "abc");
  // Characters that went nowhere are not counted. The buffered box differs: it panics at its first
  // block, as FailedWritePanics shows.
  EXPECT_EQ(box.getColumnNumber(), 1);
}

TEST(BufferedFileOutputBoxTest, WritesBlocksOf256BytesAndTheRestAtTheEnd) {
  TempDir dir;
  const std::string path = dir / "gen.cc";
  std::string written;
  for (int i = 0; i < 600; ++i) written += static_cast<char>(i % 60 == 59 ? '\n' : 'a' + i % 26);
  {
    BufferedFileOutputBox box(path.c_str());
    ASSERT_FALSE(!box);
    // One short of a block, so nothing reaches the file until the 256th character. Of all 600, two
    // blocks are written at once and the last 88 at destruction.
    put(box, written.substr(0, 255));
    EXPECT_EQ(fileSize(path), 0);
    put(box, written.substr(255, 1));
    EXPECT_EQ(fileSize(path), 256);
    put(box, written.substr(256));
    EXPECT_EQ(fileSize(path), 512);
    EXPECT_EQ(box.getLineNumber(), 11);
    EXPECT_EQ(box.getColumnNumber(), 1);
  }
  EXPECT_EQ(contents(path), written);
}

TEST(BufferedFileOutputBoxTest, EmptyBoxLeavesAnEmptyTruncatedFile) {
  TempDir dir;
  const std::string path = dir.write("gen.h", "stale");
  { BufferedFileOutputBox box(path.c_str()); }
  EXPECT_EQ(fileSize(path), 0);
}

TEST(BufferedFileOutputBoxTest, FileOpensWithPermissionsForEveryoneLessTheUmask) {
  TempDir dir;
  const std::string path = dir / "mode.cc";
  // A fixed mask makes the result independent of the environment: 0666 without 022 is 0644. It is
  // put back before the assertion below, which could leave the test early.
  const mode_t mask = umask(022);
  { BufferedFileOutputBox box(path.c_str()); }
  umask(mask);
  struct stat st;
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0644u);
}

TEST(BufferedFileOutputBoxTest, FailedWritePanics) {
  const std::string message = panicMessage("Unable to write file");
  // Every write to /dev/full fails for lack of space. The cases differ in when the write happens:
  // at the 256th character, in the destructor, or at once.
  const auto fullBlock = [] {
    BufferedFileOutputBox box("/dev/full");
    put(box, std::string(256, 'x'));
  };
  const auto restAtTheEnd = [] {
    BufferedFileOutputBox box("/dev/full");
    put(box, "x");
  };
  const auto unbuffered = [] {
    FileOutputBox box("/dev/full");
    put(box, "x");
  };
  // The creator did not test operator!: the first block fails.
  const auto unopened = [] {
    BufferedFileOutputBox box("/nonexistent-dir/out.cc");
    put(box, std::string(256, 'x'));
  };
  EXPECT_DEATH(fullBlock(), message);
  EXPECT_DEATH(restAtTheEnd(), message);
  EXPECT_DEATH(unbuffered(), message);
  EXPECT_DEATH(unopened(), message);
}

// ---------------------------------------------------------------------
// Indenting and C boxes

namespace {

// Runs write on a box of type Box over a fresh file and returns what the
// file holds afterwards.
template <class Box, class Write>
std::string written(Write write) {
  // Lives until the contents have been read, while the box is destroyed before that so that its
  // last characters are in the file.
  TempDir dir;
  const std::string path = dir / "out";
  {
    Box box(path.c_str());
    write(box);
  }
  return contents(path);
}

}  // namespace

TEST(EasyGenOutputBoxTest, IndentsNewLinesWithTabsAndBlanks) {
  const std::string out = written<EasyGenOutputBox>([](EasyGenOutputBox& box) {
    // Takes effect at the next newline, so "a" stays at the margin. Ten columns come out as one
    // tab and two blanks, 'b' stands in column 11 and the next column is 12.
    box.indent(10);
    put(box, "a\nb");
    EXPECT_EQ(box.getColumnNumber(), 12);
    // '\r' also starts a new line, but without indentation. The tab comes out as two blanks, so
    // 'd' is in column 4.
    put(box, "\rc\td");
    EXPECT_EQ(box.getLineNumber(), 3);
    EXPECT_EQ(box.getColumnNumber(), 5);
    box.undent(0);  // one step: 8
    put(box, "\ne");
    box.undent(5);
    box.undent(5);  // never below 0
    put(box, "\nf");
    // 0 asks for one step here too, which is two columns.
    box.indent(0);
    put(box, "\ng");
  });
  EXPECT_EQ(out, "a\n\t  b\nc  d\n\te\nf\n  g");
}

TEST(COutputBoxTest, WritesNamesAndEscapedLiterals) {
  const std::string out = written<COutputBox>([](COutputBox& box) {
    box.addName("WS-TOTAL.2");
    box << ' ';
    // The length is given, not found by a terminator. The byte 0xc8 has no printable form and
    // becomes octal 310.
    box.addString("a\"\n\xc8", 4);
    box << ' ';
    box.addCharConstant('\'');
    box.addCharConstant('\\');
    // 200 is written as a hex number, while the printable 65 below becomes 'A'.
    box.addUnsignedCharConstant(200);
    box.addUnsignedCharConstant('A');
    box.addHexConstant(255);
  });
  EXPECT_EQ(out, "WS_TOTAL_2 \"a\\\"\\n\\310\" '\\'''\\\\'0xc8'A'0xff");
}

TEST(COutputBoxTest, EscapesEveryByteByTheTable) {
  // A single quote is escaped only in a character constant, a double quote in both. Octal escapes
  // have three digits even for 0, as C reads at most three and a digit that follows stays
  // separate.
  const struct {
    unsigned char byte;
    const char* inString;
    const char* inChar;
  } cases[] = {
      {7, "\\a", "\\a"},   {8, "\\b", "\\b"},   {9, "\\t", "\\t"},     {10, "\\n", "\\n"},
      {11, "\\v", "\\v"},  {12, "\\f", "\\f"},  {13, "\\r", "\\r"},    {0, "\\000", "\\000"},
      {6, "\\006", "\\006"}, {14, "\\016", "\\016"}, {'"', "\\\"", "\\\""}, {'\\', "\\\\", "\\\\"},
      {'\'', "'", "\\'"},  {' ', " ", " "},     {'~', "~", "~"},       {127, "\\177", "\\177"},
      {255, "\\377", "\\377"},
  };
  for (const auto& c : cases) {
    // Room for the longest escape, a backslash and three digits, with its terminator; the length
    // returned leaves the terminator out.
    char out[5];
    EXPECT_EQ(cEscape(c.byte, false, out), static_cast<int>(std::strlen(c.inString)));
    EXPECT_STREQ(out, c.inString) << int(c.byte);
    cEscape(c.byte, true, out);
    EXPECT_STREQ(out, c.inChar) << int(c.byte);
  }
}

TEST(COutputBoxTest, LaysOutBlocksAndColumns) {
  const std::string out = written<COutputBox>([](COutputBox& box) {
    box.add("f()");
    box.begin();  // indentation 0: the brace on a line of its own
    box.add("\nif (x)");
    box.begin();  // after text at indentation 2: on the same line
    box.add("\ny = 1;");
    box.begin();  // after ';': on a line of its own
    box.end();
    box.end();
    box.add("\nz;");
    // "  z;" ends in column 4, so seven blanks bring the comment to column 12.
    box.tabTo(12);
    box.add("// c");
    // The column is already past 1, so the box cannot go back and writes a single blank, seen
    // after "// c" in the result.
    box.tabTo(1);  // one blank at least
    box.end();
  });
  EXPECT_EQ(out,
            "f()\n{\n  if (x) {\n    y = 1;\n    {\n    }\n  }\n  z;       // c \n}");
}
