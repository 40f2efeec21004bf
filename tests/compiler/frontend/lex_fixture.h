#ifndef LEX_FIXTURE_H
#define LEX_FIXTURE_H

// A parser on a small reference-format source that is read token by
// token to its end, as the division parsers read it: a picture string
// after PIC or PICTURE and a comment entry after a comment paragraph's
// period. The tokens, the messages and where the tokens stand are left
// for the test to look at.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolparser.h"
#include "settings.h"
#include "temp_dir.h"

class LexFixture : public ::testing::Test {
 protected:
  // A parser that shows its token pipe.
  class PipeParser : public CobolParser {
   public:
    using CobolParser::CobolParser;
    const std::vector<TokenPipeElement>& tokens() const { return pipe; }
  };

  LexFixture() { resetSettings(); }
  ~LexFixture() override { resetSettings(); }

  // Members and included files lie in a directory that is searched as
  // an include directory.
  static void SetUpTestSuite() {
    includes = new TempDir;
    FileInputBox::addIncludeDir(includes->path.c_str());
  }
  static void TearDownTestSuite() {
    delete includes;
    includes = nullptr;
  }
  // Writes reference-format lines into the include directory; returns
  // the file's path.
  static std::string include(const std::string& name, const std::vector<std::string>& texts) {
    return includes->write(name, lines(texts));
  }

  // Reference-format lines: a text starting with "$", "*" or "-" has its
  // first character in the indicator column, any other starts in column
  // 8.
  static std::string lines(const std::vector<std::string>& texts) {
    std::string bytes;
    for (const std::string& text : texts) {
      const bool indicator = !text.empty() && (text[0] == '$' || text[0] == '*' || text[0] == '-');
      bytes += (indicator ? "000100" : "000100 ") + text + "\n";
    }
    return bytes;
  }

  // Writes a file of reference-format lines into the test's directory;
  // returns its path.
  std::string file(const std::string& name, const std::vector<std::string>& texts) {
    return dir.write(name, lines(texts));
  }

  // Reads the source to its end; returns the token texts separated by
  // blanks and leaves the messages in output.
  std::string lex(const std::vector<std::string>& texts, int dialect = dialectStandard) {
    path = file("main" + std::to_string(++files) + ".cbl", texts);
    CapturedOutput captured;
    parser = std::make_unique<PipeParser>(new CobolFileInputBox(path.c_str()));
    parser->setDialect(dialect);
    parser->readingIdParagraphs = idParagraphs;
    parser->whiteSpace();
    readAll(*parser);
    output = captured.text();
    std::string all;
    for (const TokenPipeElement& token : parser->tokens()) {
      if (!all.empty()) all += ' ';
      all += static_cast<const char*>(token.text);
    }
    return all;
  }

  std::string error(int line, int column, const std::string& message) const {
    return error(path, line, column, message);
  }
  static std::string error(const std::string& file, int line, int column,
                           const std::string& message) {
    return file + ": Error at " + std::to_string(line) + "(" + std::to_string(column) +
           "):" + message + "\n";
  }

  std::string warning(int line, int column, const std::string& message) const {
    return path + ": warning at " + std::to_string(line) + "(" + std::to_string(column) + "):" + message + "\n";
  }

  // The first token with the text.
  const TokenPipeElement& tokenNamed(const char* text) const {
    for (const TokenPipeElement& each : parser->tokens()) {
      if (std::strcmp(each.text, text) == 0) return each;
    }
    ADD_FAILURE() << "no token " << text;
    return parser->tokens().at(0);
  }

  static std::string place(const TokenPipeElement& token) {
    const char* name = token.sourceFile != nullptr ? token.sourceFile->getName() : "<no_file>";
    return std::string(name) + " " + std::to_string(token.line) + ":" +
           std::to_string(token.column);
  }

  static inline TempDir* includes = nullptr;
  // The source is read as the identification division's paragraphs are,
  // where AUTHOR and the others start comment entries.
  bool idParagraphs = true;
  TempDir dir;
  int files = 0;
  std::string path;
  std::string output;
  std::unique_ptr<PipeParser> parser;

 private:
  static bool isOneOf(const char* word, std::initializer_list<const char*> words) {
    for (const char* each : words) {
      if (std::strcmp(word, each) == 0) return true;
    }
    return false;
  }

  static void readAll(CobolParser& parser) {
    for (;;) {
      if (const char* word = parser.id()) {
        if (isOneOf(word, {"PIC", "PICTURE"})) {
          parser.pictureString();
        } else if (isOneOf(word, {"AUTHOR", "INSTALLATION", "DATE-WRITTEN", "DATE-COMPILED",
                                  "SECURITY", "REMARKS"}) &&
                   parser.dot() != nullptr) {
          parser.commentEntry();
        }
        continue;
      }
      Text skipped;
      if (!parser.getToken(skipped)) return;
    }
  }
};

#endif
