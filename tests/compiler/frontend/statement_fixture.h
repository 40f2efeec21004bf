#ifndef STATEMENT_FIXTURE_H
#define STATEMENT_FIXTURE_H

// One statement read through the dispatcher from a one-line source, with
// hand-built declarations: data items A to F, X, Y, N and R, the group
// items G1 and G2, the table T indexed by IX, the level-88 OK of A, the
// screen SCR, the communication description CD1, the device mnemonic
// CONSOLE, the feature mnemonics ENVV (ENVIRONMENT-VALUE) and BADF (C01),
// and the switch SW1.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "generic.h"
#include "operand_fixture.h"
#include "settings.h"

struct StatementCase {
  const char* name;
  std::string text;      // the statement from column 8, lines split at "\n"
  std::string tree;      // the statement's printed tree
  std::string messages;  // one a line, as shortMessages shows them
  std::string next = ".";  // the token after the statement
  int dialect = dialectStandard;
  bool console = true;  // CONSOLE declared as a device mnemonic
};

class StatementFixture : public OperandFixture {
 protected:
  void declareAll(bool console = true) {
    for (const char* name : {"A", "B", "C", "D", "E", "F", "X", "Y", "N", "R"}) {
      declare(name, keep(item(name)));
    }
    Cobol::ConditionName* ok = new Cobol::ConditionName;
    ok->setName("OK");
    static_cast<Cobol::DataRecord*>(parser->findSymbolNode("A", 1))->addConditionNames(ok);
    declare("OK", ok);
    // Groups, as the CORRESPONDING statements need, each over one item.
    for (const char* name : {"G1", "G2"}) {
      Cobol::DataRecord* group = keep(item(name));
      item("FIELD", group);
      declare(name, group);
    }
    Cobol::Index* ix = index("IX");
    declare("T", keep(item("T", nullptr, 9, {ix})));
    declare("IX", ix);
    Cobol::ScreenDescription* screen = keep(new Cobol::ScreenDescription);
    screen->setName("SCR");
    declare("SCR", screen);
    Cobol::Cd* cd = keep(new Cobol::Cd);
    cd->setName("CD1");
    declare("CD1", cd);
    if (console) mnemonic<Cobol::DeviceName>("CONSOLE", "CONSOLE");
    mnemonic<Cobol::FeatureName>("ENVV", "ENVIRONMENT-VALUE");
    mnemonic<Cobol::FeatureName>("BADF", "C01");
    mnemonic<Cobol::SwitchName>("SW1", "SWITCH-1");
    declareMore();
  }

  // Declarations a test class adds to those above.
  virtual void declareMore() {}

  template <class Entry>
  void mnemonic(const char* mnemonicName, const char* implementorName) {
    Entry* entry = keep(new Entry);
    entry->setName(implementorName);
    entry->setMnemonicName(mnemonicName);
    declare(mnemonicName, entry);
  }

  // What a test adds to the printed tree: member counts that the tree
  // does not show, one line.
  virtual std::string members(const Cobol::CobolNode*) { return ""; }
  // The printed tree as the test compares it.
  virtual std::string tidy(const std::string& shown) { return shown; }

  // Reads c's statement inside a sentence and compares; the messages
  // lose their file name and line.
  void check(const StatementCase& c) {
    checkWith(c, [this] { return parser->parseProcedureStatement(); });
  }

  // The same with the statement read by parse: the dispatcher, or one
  // statement parser called after its verb.
  template <class Parse>
  void checkWith(const StatementCase& c, Parse parse) {
    std::vector<std::string> lines;
    for (std::string::size_type at = 0, end; at <= c.text.size(); at = end + 1) {
      end = c.text.find('\n', at);
      if (end == std::string::npos) end = c.text.size();
      lines.push_back(c.text.substr(at, end - at));
    }
    lines.back() += " .";
    source(lines, c.dialect);
    declareAll(c.console);
    DotRecovery sentence(parser.get());
    CapturedOutput output;
    Cobol::ProcedureStatement* statement = parse();
    const std::string shown = tidy(tree(statement) + (statement ? members(statement) : ""));
    const std::string messages = shortMessages(output.text());
    TreeNode::deleteTree(statement);
    if (std::getenv("STATEMENT_DUMP") != nullptr) {
      std::printf("DUMP %s\n%s--\n%s--\n%s\n==\n", c.name, shown.c_str(), messages.c_str(),
                  next().c_str());
    }
    EXPECT_EQ(shown, c.tree) << c.name;
    EXPECT_EQ(messages, c.messages) << c.name;
    EXPECT_EQ(next(), c.next) << c.name;
  }

  // "column:text" for a message on line 1, "line(column):text" for one
  // further down; a warning starts with "W".
  std::string shortMessages(const std::string& messages) const {
    std::string out;
    std::string::size_type at = 0;
    while (at < messages.size()) {
      std::string::size_type end = messages.find('\n', at);
      if (end == std::string::npos) end = messages.size();
      std::string line = messages.substr(at, end - at);
      const std::string error = path + ": Error at ";
      const std::string warning = path + ": warning at ";
      std::string mark;
      if (line.compare(0, error.size(), error) == 0) {
        line = line.substr(error.size());
      } else if (line.compare(0, warning.size(), warning) == 0) {
        line = line.substr(warning.size());
        mark = "W";
      }
      if (line.compare(0, 2, "1(") == 0) {
        const std::string::size_type close = line.find("):");
        if (close != std::string::npos) {
          line = line.substr(2, close - 2) + ":" + line.substr(close + 2);
        }
      }
      out += mark + line + "\n";
      at = end + 1;
    }
    return out;
  }
};

#endif
