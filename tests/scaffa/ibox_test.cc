/*
 * Checks that the input boxes deliver the same characters, lines and columns whether the input is
 * a text, a file read byte by byte or a file read in blocks. The helpers drive a box through its
 * public calls, and one script of steps runs against all three kinds. Many tests save a state with
 * getInputState, read on, restore it with setInputState and compare what follows. Small derived
 * classes reach the buffer and the line loading of BufferedFileInputBox. Tests that need files
 * write them to a scratch directory of their own.
 */
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "comp_ibox.h"
#include "gtest/gtest.h"
#include "temp_dir.h"

namespace {

// Every character up to the end of the input.
std::string readAll(InputBox& box) {
  std::string read;
  // c stays an int until it is known to be a character: the byte 255 arrives as 255 and the end as
  // -1, which a char could not keep apart.
  for (int c = box.getChar(); c >= 0; c = box.getChar()) read += static_cast<char>(c);
  return read;
}

// Reads n characters.
std::string readSome(InputBox& box, int n) {
  // The end is not checked: past it each -1 would be added as the byte 0xff, so callers ask for no
  // more characters than the input still has.
  std::string read;
  while (n-- > 0) read += static_cast<char>(box.getChar());
  return read;
}

struct Where {
  int line;
  int column;
};

Where where(InputBox& box) { return {box.getLineNumber(), box.getColumnNumber()}; }

bool operator==(const Where& a, const Where& b) { return a.line == b.line && a.column == b.column; }

// gtest finds this operator beside the type and prints a failed comparison as, for example, 2(3)
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Where& w) {
  return out << w.line << "(" << w.column << ")";
}

// Makes a directory the working directory for its lifetime.
class WorkingDirectory {
 public:
  // With a null buffer getcwd allocates the path itself. The member is initialised before the body
  // runs, so the old directory is known before chdir leaves it.
  explicit WorkingDirectory(const std::string& path) : previous(getcwd(nullptr, 0)) {
    EXPECT_EQ(chdir(path.c_str()), 0);
  }
  ~WorkingDirectory() {
    EXPECT_EQ(chdir(previous), 0);
    std::free(previous);
  }
  // A copy would change back and free the same path a second time.
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  // Owned: allocated by getcwd, so it is released with free, not delete.
  char* previous;
};

// A line of n characters: a letter repeated, then '\n'.
std::string line(int number, int n) {
  // The result has n + 1 bytes, and its letter tells which line it is: line(3, 60) is 60 times 'd'
  // and a newline, 61 bytes. Letters repeat after 26 lines.
  return std::string(n, static_cast<char>('a' + number % 26)) + "\n";
}

// The steps of reading "ab\nc" from any box: the character and where the
// box stands after it.
void expectReadsABNewlineC(InputBox& box) {
  // The newline itself moves the box to column 1 of the next line. The end is read twice to show
  // that it repeats and leaves line and column alone.
  const struct { int c; Where after; } steps[] = {
      {'a', {1, 2}}, {'b', {1, 3}}, {'\n', {2, 1}}, {'c', {2, 2}}, {-1, {2, 2}}, {-1, {2, 2}}};
  for (const auto& step : steps) {
    // Peeking first shows that a look at the next character does not consume it.
    EXPECT_EQ(box.peekChar(), step.c);
    EXPECT_EQ(box.getChar(), step.c);
    EXPECT_EQ(where(box), step.after) << "after " << step.c;
  }
}

}  // namespace

// ---------------------------------------------------------------------
// TextInputBox

TEST(TextInputBoxTest, CountsLinesAndColumnsAndEndsForEver) {
  TextInputBox box(Text("ab\nc"));
  EXPECT_EQ(where(box), (Where{1, 1}));
  expectReadsABNewlineC(box);
  // Four characters were read; the two reads at the end did not move the position further.
  EXPECT_EQ(box.getInputState().position, 4);
}

TEST(TextInputBoxTest, ReadsACopyAndReturnsBytesAsUnsigned) {
  Text source("x\xff");
  TextInputBox box(source);
  source.set("changed");
  EXPECT_EQ(box.getChar(), 'x');
  // As a signed char this byte would be -1 and look like the end of the input.
  EXPECT_EQ(box.getChar(), 255);
  EXPECT_EQ(box.getChar(), -1);
}

TEST(TextInputBoxTest, RestoresAnyPositionLineAndColumn) {
  // Replaced text is read as if it stood where the replaced words were.
  TextInputBox box(Text("one\ntwo"));
  box.setInputState({4, 40, 17});
  EXPECT_EQ(box.getChar(), 't');
  EXPECT_EQ(where(box), (Where{40, 18}));
  const inputState saved = box.getInputState();
  EXPECT_EQ(readAll(box), "wo");
  box.setInputState(saved);
  EXPECT_EQ(where(box), (Where{40, 18}));
  EXPECT_EQ(readAll(box), "wo");
  // A position outside the text reads as its end.
  for (int position : {-1, 7, 100}) {
    // 7 is the length of the text, so it is the first position without a character.
    box.setInputState({position, 1, 1});
    EXPECT_EQ(box.peekChar(), -1) << position;
    EXPECT_EQ(box.getChar(), -1) << position;
  }
}

TEST(TextInputBoxTest, HasAnEmptyNameUntilOneIsSet) {
  TextInputBox box(Text("x"));
  EXPECT_STREQ(box.getName(), "");
  box.setName("REPLACING");
  EXPECT_STREQ(box.getName(), "REPLACING");
}

// ---------------------------------------------------------------------
// FileInputBox

TEST(FileInputBoxTest, ReadsAFileByteByByteWithPositions) {
  TempDir dir;
  const std::string path = dir.write("plain.txt", "ab\nc");
  FileInputBox box(path.c_str());
  ASSERT_FALSE(!box);
  EXPECT_EQ(box.getName(), path);
  expectReadsABNewlineC(box);
}

TEST(FileInputBoxTest, RestoresASavedOffset) {
  TempDir dir;
  const std::string path = dir.write("plain.txt", "first\nsecond\n");
  FileInputBox box(path.c_str());
  EXPECT_EQ(readSome(box, 8), "first\nse");
  const inputState saved = box.getInputState();
  // Here the position is the offset of the next character: 6 for "first\n" and 2 for "se". A
  // BufferedFileInputBox gives the start of the line instead.
  EXPECT_EQ(saved.position, 8);
  EXPECT_EQ(readAll(box), "cond\n");
  box.setInputState(saved);
  EXPECT_EQ(where(box), (Where{2, 3}));
  EXPECT_EQ(readAll(box), "cond\n");
}

TEST(FileInputBoxTest, AMissingFileReadsAsEmpty) {
  FileInputBox box("/nonexistent/zarvo/no-such-file.cbl");
  EXPECT_TRUE(!box);
  EXPECT_EQ(box.getName(), nullptr);
  EXPECT_EQ(box.getChar(), -1);
  EXPECT_EQ(box.peekChar(), -1);
}

TEST(FileInputBoxTest, ReadsAGivenDescriptorWithoutClosingIt) {
  TempDir dir;
  const std::string path = dir.write("plain.txt", "xy");
  const int fd = open(path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  {
    FileInputBox box(fd);
    EXPECT_FALSE(!box);
    EXPECT_EQ(box.getName(), nullptr);
    EXPECT_EQ(box.getChar(), 'x');
  }
  char rest;
  // Getting 'y' shows two things: the box left the descriptor open, and it took no more from it
  // than the one character asked for.
  EXPECT_EQ(read(fd, &rest, 1), 1);
  EXPECT_EQ(rest, 'y');
  close(fd);
}

TEST(FileInputBoxTest, SearchesTheIncludeDirectoriesInOrder) {
  // The include directories are process-wide; each test adds its own
  // scratch directories, which are gone once it ends.
  TempDir dir;
  dir.write("root.cpy", "from the working directory");
  dir.write("inc/x.cpy", "from inc");
  dir.write("second/x.cpy", "from second");
  dir.write("second/y.cpy", "from second");
  dir.makeDir("inc/sub.cpy");
  dir.write("second/sub.cpy", "a file behind a directory");
  dir.makeDir("here.cpy");
  dir.write("second/here.cpy", "found past a directory");
  // The same directory is added twice, with and without a final slash. The first entry that has
  // the file gives the name, so x.cpy must come back as inc/x.cpy although second holds one too.
  FileInputBox::addIncludeDir((dir / "inc").c_str());
  FileInputBox::addIncludeDir((dir / "inc/").c_str());
  FileInputBox::addIncludeDir((dir / "second").c_str());
  // Declared after dir, so it is destroyed first: the process leaves the scratch directory before
  // that goes away.
  WorkingDirectory inDir(dir.path);

  // A file found as written keeps the name it was asked by; one found through an include directory
  // gets that directory put in front.
  const struct { const char* path; std::string name; const char* contents; } cases[] = {
      {"root.cpy", "root.cpy", "from the working directory"},
      {"x.cpy", dir / "inc/x.cpy", "from inc"},
      {"y.cpy", dir / "second/y.cpy", "from second"},
      // A directory counts as not found, as written and in the include
      // directories.
      {"here.cpy", dir / "second/here.cpy", "found past a directory"},
      {"sub.cpy", dir / "second/sub.cpy", "a file behind a directory"},
  };
  for (const auto& c : cases) {
    FileInputBox box(c.path);
    ASSERT_FALSE(!box) << c.path;
    EXPECT_EQ(box.getName(), c.name);
    EXPECT_EQ(readAll(box), c.contents);
  }
  FileInputBox none("none.cpy");
  EXPECT_TRUE(!none);
  EXPECT_EQ(none.getName(), nullptr);
}

TEST(FileInputBoxTest, JoinsADirectoryEndingInSlashWithoutASecondOne) {
  TempDir dir;
  dir.write("only/z.cpy", "z");
  FileInputBox::addIncludeDir((dir / "only/").c_str());
  FileInputBox box("z.cpy");
  ASSERT_FALSE(!box);
  // The names are compared as strings, so a doubled slash would fail here even though it opens the
  // same file.
  EXPECT_EQ(box.getName(), dir / "only/z.cpy");
}

TEST(FileInputBoxTest, AReadErrorEndsTheInput) {
  // Reading a directory's descriptor fails.
  TempDir dir;
  // Opening a directory for reading succeeds; it is the later read that fails.
  const int fd = open(dir.path.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  FileInputBox box(fd);
  EXPECT_EQ(box.peekChar(), -1);
  EXPECT_EQ(box.getChar(), -1);
  close(fd);
}

TEST(FileInputBoxTest, ADirectoryNamedDirectlyIsNotOpened) {
  TempDir dir;
  FileInputBox box(dir.makeDir("a-directory").c_str());
  EXPECT_TRUE(!box);
  EXPECT_EQ(box.getName(), nullptr);
}

// ---------------------------------------------------------------------
// BufferedFileInputBox

namespace {

// Opens the buffer's internals to the tests, as the COBOL source reader
// does for its own line handling.
class ProbedBox : public BufferedFileInputBox {
 public:
  using BufferedFileInputBox::BufferedFileInputBox;
  using BufferedFileInputBox::getPos;
  using BufferedFileInputBox::listingFd;
  using BufferedFileInputBox::readChar;
  using BufferedFileInputBox::setPos;
  int descriptor() const { return fd; }

  // The sizes of the blocks read while the whole file goes through readChar.
  std::vector<unsigned> blockSizes() {
    // The first character taken from a fresh block leaves bufferIndex at 1, so each block is noted
    // once, with filled as its size. The box must not have been read before, or the block already
    // begun would be missed.
    std::vector<unsigned> sizes;
    while (readChar() >= 0) {
      if (bufferIndex == 1) sizes.push_back(filled);
    }
    return sizes;
  }
};

// A reader of its own kind of line: upper case, as a derived reader
// builds its lines from the members a derived class can reach.
class UpperCaseBox : public BufferedFileInputBox {
 public:
  using BufferedFileInputBox::BufferedFileInputBox;
  void readLine() override {
    currentLine.clear();
    // Taken before the first readChar, because a state names a line by the offset where it starts;
    // setInputState needs it to find the line again.
    state.position = static_cast<int>(getPos());
    for (int c = readChar(); c >= 0; c = readChar()) {
      if (c == '\n') break;
      currentLine.add(static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c));
    }
    // An empty line and the end of the file both leave currentLine empty, but only the empty line
    // has moved the position, by its newline. At the end nothing is added, and the empty
    // currentLine means there are no more characters. A last line without a newline gets one.
    if (currentLine.size() > 0 || getPos() > static_cast<unsigned>(state.position)) {
      currentLine.add('\n');
    }
  }
};

// A box that holds the lines it left and counts the lines it reads.
class HoldingBox : public BufferedFileInputBox {
 public:
  explicit HoldingBox(const char* path) : BufferedFileInputBox(path) { holdsLines = true; }
  void readLine() override {
    // Counts every load, repeated ones too, so tests compare the count before and after a step.
    ++linesRead;
    BufferedFileInputBox::readLine();
  }
  int linesRead = 0;
};

}  // namespace

TEST(BufferedFileInputBoxTest, ReadsLinesWithPositionsAtLineStarts) {
  TempDir dir;
  const std::string path = dir.write("lines.txt", "ab\nc\n");
  BufferedFileInputBox box(path.c_str());
  EXPECT_EQ(box.getName(), path);
  // The position stays at the start of the current line while the column moves: 0 through "ab",
  // then 3 once the newline has been delivered, and 5 after the second one.
  const struct { int c; Where after; int position; } steps[] = {
      {'a', {1, 2}, 0}, {'b', {1, 3}, 0}, {'\n', {2, 1}, 3}, {'c', {2, 2}, 3},
      {'\n', {3, 1}, 5}, {-1, {3, 1}, 5}, {-1, {3, 1}, 5}};
  for (const auto& step : steps) {
    EXPECT_EQ(box.peekChar(), step.c);
    EXPECT_EQ(box.getChar(), step.c);
    EXPECT_EQ(where(box), step.after) << "after " << step.c;
    EXPECT_EQ(box.getInputState().position, step.position) << "after " << step.c;
  }
}

TEST(BufferedFileInputBoxTest, EndsAfterAFinalLineWithoutNewline) {
  TempDir dir;
  const std::string path = dir.write("open-end.txt", "ab\nc");
  BufferedFileInputBox box(path.c_str());
  // The script expects the end right after 'c', so the box adds no newline of its own.
  expectReadsABNewlineC(box);
}

TEST(BufferedFileInputBoxTest, DeliversEveryByteValue) {
  TempDir dir;
  // The zero byte is added as a char, since a string built from a literal would stop at it.
  // Neither the zero nor the two bytes 255 may be taken for the end.
  const std::string contents = std::string("a\xff") + '\0' + "b\n\xff";
  const std::string path = dir.write("bytes.bin", contents);
  BufferedFileInputBox box(path.c_str());
  std::vector<int> read;
  for (int c = box.getChar(); c >= 0; c = box.getChar()) read.push_back(c);
  EXPECT_EQ(read, (std::vector<int>{'a', 255, 0, 'b', '\n', 255}));
}

TEST(BufferedFileInputBoxTest, EmptyAndMissingFilesHaveNoCharacter) {
  TempDir dir;
  BufferedFileInputBox empty(dir.write("empty.txt", "").c_str());
  EXPECT_EQ(empty.peekChar(), -1);
  EXPECT_EQ(empty.getChar(), -1);
  BufferedFileInputBox missing((dir / "missing.txt").c_str());
  EXPECT_TRUE(!missing);
  EXPECT_EQ(missing.getChar(), -1);
}

TEST(BufferedFileInputBoxTest, AReadErrorEndsTheInput) {
  TempDir dir;
  ProbedBox box(dir.write("lost.txt", "never read\n").c_str());
  // The box's descriptor now names a directory, which cannot be read.
  const int directory = open(dir.path.c_str(), O_RDONLY);
  // dup2 puts the directory under the number the box already holds. Nothing has been read so far,
  // so the first fill of the buffer is the one that fails.
  ASSERT_EQ(dup2(directory, box.descriptor()), box.descriptor());
  close(directory);
  EXPECT_EQ(box.peekChar(), -1);
  EXPECT_EQ(box.getChar(), -1);
  EXPECT_EQ(box.getPos(), 0u);
}

TEST(BufferedFileInputBoxTest, ReadsThroughTheBufferInBlocks) {
  TempDir dir;
  ProbedBox box(dir.write("5000.bin", std::string(5000, 'x')).c_str());
  // 2048 + 2048 + 904 = 5000: full blocks, then what is left.
  EXPECT_EQ(box.blockSizes(), (std::vector<unsigned>{2048, 2048, 904}));
  EXPECT_EQ(box.getPos(), 5000u);
}

TEST(BufferedFileInputBoxTest, SetPosMovesInsideAndOutsideTheBuffer) {
  TempDir dir;
  std::string contents;
  for (int i = 0; i < 5000; ++i) contents += static_cast<char>('0' + i % 10);
  ProbedBox box(dir.write("digits.txt", contents).c_str());
  EXPECT_EQ(box.readChar(), '0');
  // In turn: inside the first block, its last byte, the first byte of the next block, the last
  // byte of the file, and back to the first block. The digit read tells the offset: 2048 must give
  // '8'.
  for (unsigned p : {7u, 2047u, 2048u, 4999u, 13u}) {
    box.setPos(p);
    EXPECT_EQ(box.getPos(), p);
    EXPECT_EQ(box.readChar(), '0' + static_cast<int>(p % 10)) << p;
  }
  // The position just after the last byte can be set, and it reads as the end.
  box.setPos(5000);
  EXPECT_EQ(box.readChar(), -1);
}

TEST(BufferedFileInputBoxTest, RestoresAStateAcrossLinesAndBufferBlocks) {
  TempDir dir;
  std::string contents;
  for (int i = 0; i < 100; ++i) contents += line(i, 60);  // 6100 bytes, three blocks
  BufferedFileInputBox box(dir.write("long.txt", contents).c_str());

  // 193 characters are three whole lines of 61 and 10 of the fourth, so the next column is 11 and
  // the line starts at offset 183.
  for (int i = 0; i < 3 * 61 + 10; ++i) box.getChar();  // into line 4
  const inputState saved = box.getInputState();
  EXPECT_EQ(saved.position, 3 * 61);
  EXPECT_EQ(saved.line, 4);
  EXPECT_EQ(saved.column, 11);

  // Whole lines only, so the column stays 11 while the line goes from 4 to 54.
  for (int i = 0; i < 50 * 61; ++i) box.getChar();  // two blocks on
  EXPECT_EQ(where(box), (Where{54, 11}));
  box.setInputState(saved);
  EXPECT_EQ(where(box), (Where{4, 11}));
  EXPECT_EQ(box.getInputState().position, 3 * 61);
  EXPECT_EQ(readSome(box, 51), std::string(50, 'd') + "\n");
  EXPECT_EQ(where(box), (Where{5, 1}));
  EXPECT_EQ(readAll(box), contents.substr(4 * 61));
}

TEST(BufferedFileInputBoxTest, RestoringWithinTheCurrentLineOnlyMovesTheColumn) {
  TempDir dir;
  BufferedFileInputBox box(dir.write("two.txt", "abcdef\nxyz\n").c_str());
  box.getChar();
  const inputState saved = box.getInputState();
  EXPECT_EQ(readSome(box, 4), "bcde");
  // Both states have position 0, the start of the line; they differ in the column, 2 against 6.
  box.setInputState(saved);
  EXPECT_EQ(readAll(box), "bcdef\nxyz\n");
}

// A buffered box skips a run of blanks inside its line at once; it ends
// where reading them one by one ends, whatever follows the run.
TEST(BufferedFileInputBoxTest, SkipsBlanksAsReadingThemOneByOneDoes) {
  TempDir dir;
  const char* const texts[] = {"   x", "x", "  \n  y", "   ", "", "\n", "a  \tb", "  \xff"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    const std::string path = dir.write("blanks.txt", text);
    // Starts at every character and also at the very end, where there is nothing to skip.
    for (int start = 0; start <= static_cast<int>(std::string(text).size()); ++start) {
      BufferedFileInputBox buffered(path.c_str());
      // The braces matter: with parentheses this would declare a function that takes a Text.
      TextInputBox plain{Text(text)};
      readSome(buffered, start);
      readSome(plain, start);
      buffered.skipBlanks();
      // The qualified name calls the base version whatever the box overrides, which makes it the
      // reference for the buffered one.
      plain.InputBox::skipBlanks();
      ASSERT_EQ(where(buffered), where(plain)) << "from " << start;
      EXPECT_EQ(readAll(buffered), readAll(plain)) << "from " << start;
    }
  }
}

TEST(BufferedFileInputBoxTest, ListsEachLoadedLineWhenItHasAListing) {
  TempDir dir;
  ProbedBox box(dir.write("listed.txt", "one\ntwo\n").c_str());
  std::FILE* listing = std::tmpfile();
  ASSERT_NE(listing, nullptr);
  box.listingFd = fileno(listing);
  const inputState start = box.getInputState();
  readAll(box);
  box.setInputState(start);  // reloading a line lists it again
  std::rewind(listing);
  char text[100] = {};
  const size_t got = std::fread(text, 1, sizeof text - 1, listing);
  std::fclose(listing);
  EXPECT_EQ(std::string(text, got), "    1 one\n    2 two\n    1 one\n");
}

// Back over a line end and on again, as a scan that looks past the end
// of a line does, the box reads no line a second time; a line it no
// longer holds is read again.
TEST(BufferedFileInputBoxTest, AHoldingBoxGoesBackAndOnWithoutReadingAgain) {
  TempDir dir;
  std::string contents;
  for (int i = 0; i < 60; ++i) contents += line(i, 40);  // 2460 bytes, two blocks
  HoldingBox box(dir.write("held.txt", contents).c_str());
  readSome(box, 49 * 41 + 39);  // to the end of line 50, in the second block
  const int before = box.linesRead;
  const inputState lineEnd = box.getInputState();
  EXPECT_EQ(readSome(box, 3), "x\ny");
  box.setInputState(lineEnd);
  EXPECT_EQ(where(box), (Where{50, 40}));
  EXPECT_EQ(box.getInputState().position, 49 * 41);
  EXPECT_EQ(readSome(box, 3), "x\ny");
  EXPECT_EQ(box.getInputState().position, 50 * 41);
  EXPECT_EQ(box.linesRead, before + 1);  // line 51, once

  box.setInputState({0, 1, 1});  // not held
  EXPECT_EQ(box.linesRead, before + 2);
  EXPECT_EQ(readAll(box), contents);
}

TEST(BufferedFileInputBoxTest, ADerivedReaderBuildsItsOwnLines) {
  TempDir dir;
  UpperCaseBox box(dir.write("words.txt", "ab\ncd").c_str());
  EXPECT_EQ(readSome(box, 4), "AB\nC");
  const inputState saved = box.getInputState();
  // The position is an offset in the file, taken from getPos, not a count of the characters built.
  EXPECT_EQ(saved.position, 3);
  EXPECT_EQ(readAll(box), "D\n");
  // The column applies to the line as readLine built it: column 2 of "AB\n" is the 'B'.
  box.setInputState({0, 1, 2});
  EXPECT_EQ(readAll(box), "B\nCD\n");
}

TEST(FileUntabInputBoxTest, ExpandsTabsToMultiplesOfEight) {
  TempDir dir;
  const std::string path = dir.write("tabs.txt", "ab\tc\n12345678\td\n\t\te\n");
  FileUntabInputBox box(path.c_str());
  // After "ab" a tab gives 6 blanks; after eight characters it gives a full 8, not none; two tabs
  // at the start give 16.
  EXPECT_EQ(readAll(box), "ab      c\n12345678        d\n                e\n");
}
