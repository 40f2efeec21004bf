#ifndef PARSE_FIXTURE_H
#define PARSE_FIXTURE_H

// A CobolParser on a small source file written for one test, with the
// few looks at the token position that the parse-helper tests need.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cobolparser.h"
#include "temp_dir.h"

class ParseFixture : public ::testing::Test {
 protected:
  // A parser on the program text lines, each put in area A of a
  // reference-format line (column 8 on).
  CobolParser& source(const std::vector<std::string>& lines, int dialect = 1) {
    std::string bytes;
    for (const std::string& line : lines) bytes += "000100 " + line + "\n";
    path = dir.write("source" + std::to_string(++files) + ".cbl", bytes);
    parser = std::make_unique<CobolParser>(new CobolFileInputBox(path.c_str()));
    parser->setDialect(dialect);
    // As before the first token of a compilation group: the blank that
    // stands for the first line's indicator is a separator.
    parser->whiteSpace();
    return *parser;
  }

  // The number of the next token.
  int tokenNumber() { return parser->getParserState().position; }

  // The next token's text, consuming nothing; "" at the end of input.
  std::string next() { return parser->lastToken(); }

  // Passes over n tokens as error recovery would.
  void skip(int n) {
    for (int i = 0; i < n; ++i) {
      Text scratch;
      ASSERT_TRUE(parser->getToken(scratch)) << "the source has fewer tokens";
    }
  }

  // Token number of this test's source as a parser that has done
  // nothing else reads it; "" past the end.
  std::string freshToken(int number) {
    CobolParser fresh(new CobolFileInputBox(path.c_str()));
    fresh.setDialect(parser->dialect);
    fresh.whiteSpace();
    for (int i = 1; i < number; ++i) {
      Text scratch;
      if (!fresh.getToken(scratch)) return "";
    }
    return fresh.lastToken();
  }

  // A parser error as printed for this test's source file.
  std::string error(int line, int column, const std::string& message) const {
    return path + ": Error at " + std::to_string(line) + "(" + std::to_string(column) +
           "):" + message + "\n";
  }

  TempDir dir;
  int files = 0;
  std::string path;
  std::unique_ptr<CobolParser> parser;
};

#endif
