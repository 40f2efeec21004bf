// ACCEPT and DISPLAY: every format, the screen attributes after WITH,
// the HP-3000 forms, and the CURSOR and CRT STATUS items that terminal
// ACCEPT refers to.

#include <gtest/gtest.h>

#include "statement_fixture.h"

namespace {

// A ScreenAttributes line shows only the flags that are set.
class AcceptDisplayTest : public StatementFixture {
 protected:
  // ERR-OUT and PRINTER-OUT serve the rows of ConsoleDevicesNeedNoDeclaration: the first has to
  // set uponStandardError because it stands for SYSERR, the second must leave that flag clear
  // because it stands for SYSOUT.
  void declareMore() override {
    mnemonic<Cobol::DeviceName>("ERR-OUT", "SYSERR");
    mnemonic<Cobol::DeviceName>("PRINTER-OUT", "SYSOUT");
  }

  // Cuts a ScreenAttributes line down to the names of its set flags, so that a row need not spell
  // out the clear ones; other lines pass through unchanged. For example "  ScreenAttributes,
  // bell=\x01, blink=\x00" becomes "  ScreenAttributes: bell".
  std::string tidy(const std::string& shown) override {
    std::string out;
    std::string::size_type at = 0;
    while (at < shown.size()) {
      std::string::size_type end = shown.find('\n', at);
      std::string line = shown.substr(at, end - at);
      const std::string::size_type name = line.find("ScreenAttributes, ");
      if (name != std::string::npos) {
        std::string flags;
        // 18 is the length of the search text "ScreenAttributes, ", which puts from on the first
        // flag name.
        std::string::size_type from = name + 18;
        while (from < line.size()) {
          std::string::size_type comma = line.find(", ", from);
          // The last flag has no comma after it, so the end of the line stands in for one; the
          // step of two past it then ends the inner loop.
          if (comma == std::string::npos) comma = line.size();
          const std::string flag = line.substr(from, comma - from);
          // The escaped backslash makes this a search for the printed text =\x01, not for a byte
          // of value 1. A flag printed as =\x00 does not match and is dropped.
          const std::string::size_type equals = flag.find("=\\x01");
          if (equals != std::string::npos) flags += " " + flag.substr(0, equals);
          from = comma + 2;
        }
        // The text before the name is the indentation, which has to survive because it shows the
        // depth in the tree. With no flag set the line ends at the colon, as the row for FROM CRT
        // expects.
        line = line.substr(0, name) + "ScreenAttributes:" + flags;
      }
      out += line + "\n";
      at = end + 1;
    }
    return out;
  }
};

// The item and the phrase after it pick the node class: CD1 gives AcceptCd, SCR gives
// AcceptScreen, FROM with a date, time, command line or feature name gives AcceptChronological, a
// position or CRT gives AcceptCrt, and the other forms give AcceptHardware. The class survives an
// error in a later phrase, so AT 5 still gives an AcceptCrt, just without a position. Where the
// item itself is missing, the bare AcceptStatement remains.
TEST_F(AcceptDisplayTest, AcceptFormats) {
  // A row gives its name, the statement, the expected tree and the expected messages; a fifth
  // string names the word at which the parser stops. The number before a message is a column. The
  // statement begins in column 8, so READER, at offset 14 of ACCEPT A FROM READER, is reported at
  // 22. The closing period stands one space after the text: behind the 13 characters of ACCEPT SCR
  // AT it is at offset 14, hence 22 again.
  const StatementCase cases[] = {
      {"Console", "ACCEPT A ON EXCEPTION CONTINUE END-ACCEPT",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  OnException\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"FromDevice", "ACCEPT A FROM CONSOLE NOT ON INPUT ERROR CONTINUE",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DeviceIdentifier, name=CONSOLE\n"
       "  OnInputError\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"FromUndeclaredDevice", "ACCEPT A FROM READER",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n",
       "22:Expected mnemonic name, found 'READER'\n", "READER"},
      {"FromDateWithFormat", "ACCEPT D FROM DATE YYYYMMDD",
       "AcceptChronological, name=DATE, format=YYYYMMDD\n"
       "  DataIdentifier, name=D\n",
       ""},
      {"FromDayWithFormat", "ACCEPT D FROM DAY YYYYDDD END-ACCEPT",
       "AcceptChronological, name=DAY, format=YYYYDDD\n"
       "  DataIdentifier, name=D\n",
       ""},
      {"FromDayOfWeek", "ACCEPT D FROM DAY-OF-WEEK",
       "AcceptChronological, name=DAY-OF-WEEK, format=<null>\n"
       "  DataIdentifier, name=D\n",
       ""},
      {"FromTime", "ACCEPT D FROM TIME",
       "AcceptChronological, name=TIME, format=<null>\n"
       "  DataIdentifier, name=D\n",
       ""},
      {"FromCommandLine", "ACCEPT D FROM COMMAND-LINE",
       "AcceptChronological, name=COMMAND-LINE, format=<null>\n"
       "  DataIdentifier, name=D\n",
       ""},
      {"FromFeatureMnemonic", "ACCEPT D FROM ENVV",
       "AcceptChronological, name=ENVIRONMENT-VALUE, format=<null>\n"
       "  DataIdentifier, name=D\n",
       ""},
      {"FromOtherFeature", "ACCEPT D FROM BADF",
       "AcceptChronological, name=C01, format=<null>\n"
       "  DataIdentifier, name=D\n",
       "22:Expected accept feature name\n"},
      {"FromCrt", "ACCEPT A FROM CRT",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       ""},
      {"AtPosition", "ACCEPT A AT LINE 3 COLUMN 5 ON EXCEPTION CONTINUE",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  AtLineColumn\n"
       "    NumericLiteral, name=3\n"
       "    NumericLiteral, name=5\n"
       "  ScreenAttributes:\n"
       "  OnException\n"
       "    ImperativeStatement\n"
       "      ContinueStatement\n",
       ""},
      {"PositionWithoutAt", "ACCEPT RETURN-CODE COL 5",
       "AcceptCrt\n"
       "  ReturnCodeIdentifier, name=<null>\n"
       "  AtLineColumn\n"
       "    NumericLiteral, name=5\n"
       "  ScreenAttributes:\n",
       ""},
      {"AtWithoutPosition", "ACCEPT A AT 5",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       "20:Expected LINE or COLUMN, found '5'\n", "5"},
      {"Screen", "ACCEPT SCR AT LINE 1",
       "AcceptScreen\n"
       "  ScreenIdentifier, name=SCR\n"
       "  AtLineColumn\n"
       "    NumericLiteral, name=1\n",
       ""},
      {"ScreenWithAtAlone", "ACCEPT SCR AT",
       "AcceptScreen\n"
       "  ScreenIdentifier, name=SCR\n",
       "22:Expected LINE or COLUMN, found '.'\n"},
      {"NoReceivingItem", "ACCEPT END-ACCEPT",
       "AcceptStatement\n",
       "15:Expected data reference, found 'END-ACCEPT'\n", "END-ACCEPT"},
      {"MessageCountOfACdReadsNoTerminator", "ACCEPT CD1 MESSAGE COUNT END-ACCEPT",
       "AcceptCd\n"
       "  CdIdentifier, name=CD1\n",
       "", "END-ACCEPT"},
      {"CountOfACd", "ACCEPT CD1 COUNT",
       "AcceptCd\n"
       "  CdIdentifier, name=CD1\n",
       ""},
      {"FreeIsNotReadOutsideTheHp3000Dialect", "ACCEPT A FREE",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n",
       "", "FREE"},
  };
  for (const StatementCase& c : cases) check(c);
}

// Words and flags differ in name: BEEP sets the same bell flag as BELL, AUTO-SKIP sets autoField,
// and OFF sets secure. The flags come out in the order of the tree and not of the statement, so
// HIGH before BEEP still shows bell first.
TEST_F(AcceptDisplayTest, AcceptAttributes) {
  // Attributes with an operand become children of ScreenAttributes and not flags. A colour name is
  // turned into a number, so RED appears as the literal 4, while B stays a reference to the item.
  // An attribute that breaks off, such as ERASE LINE or BLANK without SCREEN or LINE, sets no flag
  // and gives one message; the word that did not fit is left unread.
  const StatementCase cases[] = {
      {"Bell", "ACCEPT A WITH BELL",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes: bell\n",
       ""},
      {"FlagsOnlyAcceptHas", "ACCEPT A WITH FULL AUTO-SKIP OFF REQUIRED BLANK LINE",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes: blankLine full autoField secure required\n",
       ""},
      {"VideoFlags", "ACCEPT A WITH HIGH LOW REVERSE-VIDEO UNDERLINE BLINK BEEP",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes: bell blink highlight lowlight reverseVideo underline\n",
       ""},
      {"EraseEndOfScreen", "ACCEPT A WITH ERASE END OF SCREEN ERASE EOL",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes: eraseEol eraseEos\n",
       ""},
      {"EraseLine", "ACCEPT A WITH ERASE LINE",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       "28:expected 'EOS', 'EOL', 'LINE' or 'SCREEN'\n", "LINE"},
      {"EraseEndOfSomethingElse", "ACCEPT A WITH ERASE END OF B",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       "35:expected 'LINE' or 'SCREEN'\n", "B"},
      {"BlankAlone", "ACCEPT A WITH BLANK",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       "28:Expected SCREEN or LINE, found '.'\n"},
      {"Colours", "ACCEPT A WITH FOREGROUND-COLOR IS RED BACKGROUND-COLOUR B",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n"
       "    NumericLiteral, name=4\n"
       "    DataIdentifier, name=B\n",
       ""},
      {"PromptAndSize", "ACCEPT A WITH PROMPT CHARACTER IS '*' SIZE IS 4",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n"
       "    AlphanumericLiteral, name=*\n"
       "    NumericLiteral, name=4\n",
       ""},
      {"MissingColour", "ACCEPT A WITH FOREGROUND-COLOR",
       "AcceptCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       "39:Expected color option, found '.'\n"},
  };
  for (const StatementCase& c : cases) check(c);
}

// The phrase after the operands decides between a device and the terminal. WITH followed by NO
// ADVANCING stays a DisplayData, while WITH followed by an attribute, or by nothing, makes a
// DisplayCrt. After UPON CONSOLE that choice is already made, so BLINK behind WITH is an error
// there.
TEST_F(AcceptDisplayTest, DisplayFormats) {
  // UPON with a feature mnemonic shows the feature and not the mnemonic: ENVV appears as
  // ENVIRONMENT-VALUE. BADF draws a message, yet still gives a DisplayChronological with the name
  // C01. That class takes a single operand, so of A B just A is kept. FULL is no attribute of
  // DISPLAY: the parser stops in front of it without a message.
  const StatementCase cases[] = {
      {"Operands", "DISPLAY A 'X' 3",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=X\n"
       "  NumericLiteral, name=3\n",
       ""},
      {"NoAdvancing", "DISPLAY A B WITH NO ADVANCING END-DISPLAY",
       "DisplayData, noAdvancing=\\x01, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DataIdentifier, name=B\n",
       ""},
      {"UponDevice", "DISPLAY A UPON CONSOLE NO ADVANCING",
       "DisplayData, noAdvancing=\\x01, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DeviceIdentifier, name=CONSOLE\n",
       ""},
      {"WithAloneMakesATerminalDisplay", "DISPLAY A WITH",
       "DisplayCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       ""},
      {"WithoutNoAdvancingAfterUpon", "DISPLAY A UPON CONSOLE WITH BLINK",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DeviceIdentifier, name=CONSOLE\n",
       "36:Expected NO ADVANCING, found 'BLINK'\n", "BLINK"},
      {"UponEnvironmentValueTakesOneOperand", "DISPLAY A B UPON ENVIRONMENT-VALUE",
       "DisplayChronological, name=ENVIRONMENT-VALUE\n"
       "  DataIdentifier, name=A\n",
       "43:Only one identifier or literal is allowed\n"},
      {"UponFeatureMnemonic", "DISPLAY A UPON ENVV",
       "DisplayChronological, name=ENVIRONMENT-VALUE\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"UponOtherFeature", "DISPLAY A UPON BADF",
       "DisplayChronological, name=C01\n"
       "  DataIdentifier, name=A\n",
       "23:Expected display feature name\n"},
      {"Blink", "DISPLAY A WITH BLINK",
       "DisplayCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes: blink\n",
       ""},
      {"AttributesAcceptAloneHasEndTheLoop", "DISPLAY A WITH BELL FULL",
       "DisplayCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes: bell\n",
       "", "FULL"},
      {"DisplayAtPosition", "DISPLAY A 'X' AT LINE 2 COL 3 WITH ERASE EOS",
       "DisplayCrt\n"
       "  DataIdentifier, name=A\n"
       "  AlphanumericLiteral, name=X\n"
       "  AtLineColumn\n"
       "    NumericLiteral, name=2\n"
       "    NumericLiteral, name=3\n"
       "  ScreenAttributes: eraseEos\n",
       ""},
      {"UponCrt", "DISPLAY A UPON CRT",
       "DisplayCrt\n"
       "  DataIdentifier, name=A\n"
       "  ScreenAttributes:\n",
       ""},
      {"DisplayScreen", "DISPLAY SCR AT COLUMN 2 LINE 4 END-DISPLAY",
       "DisplayScreen\n"
       "  ScreenIdentifier, name=SCR\n"
       "  AtLineColumn\n"
       "    NumericLiteral, name=2\n"
       "    NumericLiteral, name=4\n",
       ""},
      {"NoOperand", "DISPLAY END-DISPLAY",
       "DisplayStatement\n",
       "16:Expected data reference, found 'END-DISPLAY'\n", "END-DISPLAY"},
  };
  for (const StatementCase& c : cases) check(c);
}

// The console's devices need no declaration: CONSOLE and SYSIN are read,
// CONSOLE, SYSOUT and SYSERR written; a mnemonic name of SYSERR writes
// standard error too.
TEST_F(AcceptDisplayTest, ConsoleDevicesNeedNoDeclaration) {
  // A flag marks a device named directly, a DeviceIdentifier child one named through a mnemonic.
  // ERR-OUT gives both: the child for the name, uponStandardError for the device behind it. SYSOUT
  // and SYSIN give neither, so their trees equal those of a statement without UPON or FROM. A
  // device used in the wrong direction draws a message and stays unread.
  const StatementCase cases[] = {
      {"DisplayUponConsole", "DISPLAY 'X' UPON CONSOLE",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x01, uponStandardError=\\x00\n"
       "  AlphanumericLiteral, name=X\n",
       ""},
      {"DisplayUponSysout", "DISPLAY A UPON SYSOUT",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"DisplayUponSyserr", "DISPLAY A UPON SYSERR NO ADVANCING",
       "DisplayData, noAdvancing=\\x01, uponConsole=\\x00, uponStandardError=\\x01\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"DisplayUponAMnemonicOfSyserr", "DISPLAY A UPON ERR-OUT",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x01\n"
       "  DataIdentifier, name=A\n"
       "  DeviceIdentifier, name=ERR-OUT\n",
       ""},
      {"DisplayUponAMnemonicOfSysout", "DISPLAY A UPON PRINTER-OUT",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n"
       "  DeviceIdentifier, name=PRINTER-OUT\n",
       ""},
      {"DisplayUponSysin", "DISPLAY A UPON SYSIN",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n",
       "23:Expected mnemonic name, found 'SYSIN'\n", "SYSIN"},
      {"AcceptFromConsole", "ACCEPT A FROM CONSOLE",
       "AcceptHardware, fromConsole=\\x01, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"AcceptFromSysin", "ACCEPT A FROM SYSIN",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"AcceptFromSyserr", "ACCEPT A FROM SYSERR",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n",
       "22:Expected mnemonic name, found 'SYSERR'\n", "SYSERR"},
  };
  // Each row is copied, since the table is const and console has to change.
  for (StatementCase c : cases) {
    // The same DISPLAY A UPON CONSOLE in DisplayFormats leaves console at its default and gets a
    // DeviceIdentifier with uponConsole clear. With console off the name has to be recognised as
    // the device itself, which sets the flag instead.
    c.console = false;
    check(c);
  }
}

// The HP-3000 dialect reads FREE after the item, and the console's
// devices as every dialect does.
TEST_F(AcceptDisplayTest, Hp3000Forms) {
  // FREE may be followed by FROM, so both flags can be set at once. Under the default dialect the
  // same ACCEPT A FREE stops in front of FREE without a message, as a row of AcceptFormats shows.
  // B is a data item and no device, so FROM B fails: the node keeps A, and B is left unread.
  const StatementCase cases[] = {
      {"AcceptFree", "ACCEPT A FREE",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x01\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"AcceptFreeFromConsole", "ACCEPT A FREE FROM CONSOLE",
       "AcceptHardware, fromConsole=\\x01, freeFormat=\\x01\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"AcceptFromOther", "ACCEPT A FROM B",
       "AcceptHardware, fromConsole=\\x00, freeFormat=\\x00\n"
       "  DataIdentifier, name=A\n",
       "22:Expected mnemonic name, found 'B'\n", "B"},
      {"Hp3000DisplayUponConsole", "DISPLAY A UPON CONSOLE",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x01, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
      {"DisplayUponSysout", "DISPLAY A UPON SYSOUT",
       "DisplayData, noAdvancing=\\x00, uponConsole=\\x00, uponStandardError=\\x00\n"
       "  DataIdentifier, name=A\n",
       ""},
  };
  for (StatementCase c : cases) {
    // Both settings matter: the dialect lets FREE be read, and console off is what makes the rows
    // with CONSOLE set fromConsole or uponConsole.
    c.dialect = dialectHp3000;
    c.console = false;
    check(c);
  }
}

// The items belong to SPECIAL-NAMES: the statements refer to them and
// leave them where they are.
TEST_F(AcceptDisplayTest, CursorAndCrtStatusAreReferredTo) {
  source({"ACCEPT SCR. ACCEPT A WITH BELL. ACCEPT A."});
  declareAll();
  // These two must outlive the statements that refer to them: they are read again after both trees
  // have been deleted.
  Cobol::DataIdentifier* cursor = keep(new Cobol::DataIdentifier);
  Cobol::DataIdentifier* status = keep(new Cobol::DataIdentifier);
  // The items have to be in place before the first ACCEPT is parsed, since its node is expected to
  // hold these very pointers as soon as it is returned.
  parser->cursorItem = cursor;
  parser->crtStatusItem = status;
  auto* screen = dynamic_cast<Cobol::AcceptScreen*>(parser->parseProcedureStatement());
  // The cast gives null for a node of another class as well as for no node; the assertion then
  // ends the test before a member is read through it.
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->cursor, cursor);
  EXPECT_EQ(screen->crtStatus, status);
  TreeNode::deleteTree(screen);
  // The statement parser stops in front of the period, which has to be consumed before the next
  // ACCEPT can be read.
  parser->dot();
  // WITH BELL is what makes this an AcceptCrt; ACCEPT A alone gives an AcceptHardware.
  auto* crt = dynamic_cast<Cobol::AcceptCrt*>(parser->parseProcedureStatement());
  ASSERT_NE(crt, nullptr);
  EXPECT_EQ(crt->cursor, cursor);
  EXPECT_EQ(crt->crtStatus, status);
  TreeNode::deleteTree(crt);
  // A null parent shows that neither ACCEPT took the items as children. A parent set by one of
  // them would by now point to a deleted node.
  EXPECT_EQ(cursor->getParent(), nullptr);
  EXPECT_EQ(status->getParent(), nullptr);
  // Without SPECIAL-NAMES items there is nothing to refer to.
  parser->dot();
  parser->cursorItem = nullptr;
  parser->crtStatusItem = nullptr;
  source({"ACCEPT A AT LINE 1."});
  declareAll();
  auto* plain = dynamic_cast<Cobol::AcceptCrt*>(parser->parseProcedureStatement());
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->cursor, nullptr);
  EXPECT_EQ(plain->crtStatus, nullptr);
  TreeNode::deleteTree(plain);
}

}  // namespace
