// COPY, REPLACE and EXEC SQL INCLUDE between tokens: finding members,
// nesting, the REPLACING and REPLACE operands and how they rewrite the
// text, where the tokens of members and replacement text are placed,
// the diagnostics of the statements, and zarvoc -L on a program with
// COPY.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "captured_output.h"
#include "cobolmodule.h"
#include "cobolparser.h"
#include "lex_whole_source.h"
#include "run_process.h"
#include "settings.h"
#include "temp_dir.h"

namespace {

const std::string zarvoc = ZARVOC_PATH;
const std::string copyData = COPY_DATA_DIR;

// A parser that shows its token pipe.
class PipeParser : public CobolParser {
 public:
  using CobolParser::CobolParser;
  const std::vector<TokenPipeElement>& tokens() const { return pipe; }
};

// Reference-format lines: each text starts in column 8, except that a
// text beginning with "*" is a comment line, one beginning with "D " a
// debugging line and one beginning with "- " a continuation line (the
// "*", "D" or "-" in the indicator column 7).
std::string lines(const std::vector<std::string>& texts) {
  std::string bytes;
  for (const std::string& text : texts) {
    if (text[0] == '*') {
      bytes += "000100" + text + "\n";
    } else if (text.compare(0, 2, "D ") == 0 || text.compare(0, 2, "- ") == 0) {
      bytes += "000100" + text.substr(0, 1) + text.substr(2) + "\n";
    } else {
      bytes += "000100 " + text + "\n";
    }
  }
  return bytes;
}

class CopyTest : public ::testing::Test {
 protected:
  // Members written by the tests lie in a directory that is searched as
  // an include directory, as is the fixture library.
  static void SetUpTestSuite() {
    members = new TempDir;
    FileInputBox::addIncludeDir(members->path.c_str());
    FileInputBox::addIncludeDir((copyData + "/lib").c_str());
  }
  static void TearDownTestSuite() {
    delete members;
    members = nullptr;
  }
  void TearDown() override { copyExtension = nullptr; }

  // The paths a missing member's message lists for each name formed:
  // the name as it stands, then in each include directory.
  static std::string tried(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names) {
      for (const std::string& prefix : {std::string(), members->path + "/", copyData + "/lib/"}) {
        if (!list.empty()) list += ", ";
        list += prefix + name;
      }
    }
    return "(tried " + list + ")";
  }

  // Writes a member (in reference format) into the include directory;
  // returns its full path.
  static std::string member(const std::string& name, const std::vector<std::string>& texts) {
    return members->write(name, lines(texts));
  }

  // Reads the whole source as the stand-in compilation-group reader
  // does, token by token; the diagnostics are left in errors. Returns
  // the token texts separated by blanks.
  std::string lex(const std::vector<std::string>& texts, int dialect = dialectStandard,
                  bool debuggingMode = false) {
    path = dir.write("main" + std::to_string(++files) + ".cbl", lines(texts));
    CapturedOutput output;
    parser = std::make_unique<PipeParser>(new CobolFileInputBox(path.c_str()));
    parser->setDialect(dialect);
    parser->debuggingMode = debuggingMode;
    parser->whiteSpace();
    for (Text scratch; parser->getToken(scratch);) scratch.clear();
    errors = output.text();
    std::string all;
    for (const TokenPipeElement& token : parser->tokens()) {
      if (!all.empty()) all += ' ';
      all += static_cast<const char*>(token.text);
    }
    return all;
  }

  const TokenPipeElement& token(size_t index) const { return parser->tokens().at(index); }

  // The first token with the text.
  const TokenPipeElement& tokenNamed(const char* text) const {
    for (const TokenPipeElement& each : parser->tokens()) {
      if (std::string(each.text) == text) return each;
    }
    ADD_FAILURE() << "no token " << text;
    return parser->tokens().at(0);
  }

  // "file line:column" of a token; "<no_file>" for replacement text.
  static std::string place(const TokenPipeElement& token) {
    const char* file = token.sourceFile != nullptr ? token.sourceFile->getName() : "<no_file>";
    return std::string(file) + " " + std::to_string(token.line) + ":" +
           std::to_string(token.column);
  }

  std::string error(const std::string& file, int line, int column, const std::string& message) {
    return file + ": Error at " + std::to_string(line) + "(" + std::to_string(column) +
           "):" + message + "\n";
  }

  static TempDir* members;
  TempDir dir;
  int files = 0;
  std::string path;
  std::string errors;
  std::unique_ptr<PipeParser> parser;
};

TempDir* CopyTest::members = nullptr;

// ---------------------------------------------------------------------
// Finding members

struct LookupCase {
  const char* name;
  const char* file;       // the member's file in the include directory
  const char* statement;  // the COPY statement
  const char* extension;  // the copy extension, or null
};

class MemberLookupTest : public CopyTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(MemberLookupTest, MemberTextStandsInPlaceOfTheStatement) {
  const LookupCase& c = GetParam();
  member(c.file, {"01  FROM-" + std::string(c.name) + " PIC X."});
  copyExtension = c.extension;
  EXPECT_EQ(lex({"WORKING-STORAGE SECTION.", c.statement, "01  AFTER PIC 9."}),
            "WORKING-STORAGE SECTION . 01 FROM-" + std::string(c.name) +
                " PIC X . 01 AFTER PIC 9 .");
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Copy, MemberLookupTest,
    ::testing::Values(
        LookupCase{"UPPER", "UPPERM", "COPY upperm.", nullptr},
        LookupCase{"LOWER", "lowerm", "COPY LOWERM.", nullptr},
        LookupCase{"LITERAL", "LitM", "COPY \"LitM\".", nullptr},
        LookupCase{"LITERALUPPER", "LITUP", "COPY 'litup'.", nullptr},
        LookupCase{"LIBRARY", "SUBLIB/LIBM", "COPY libm OF sublib.", nullptr},
        LookupCase{"LIBRARYIN", "sublib/LIBIN", "COPY LIBIN IN \"sublib\".", nullptr},
        LookupCase{"EXTENSION", "EXTM.cpy", "COPY EXTM.", "cpy"},
        LookupCase{"EXTENSIONLOWER", "extlow.cpy", "COPY EXTLOW.", "cpy"},
        LookupCase{"EXTENSIONUPPER", "EXTUP.CPY", "COPY extup.", "cpy"},
        LookupCase{"NOPERIOD", "NOPER", "COPY NOPER", nullptr},
        // A member named as the statement writes it, in mixed case, as
        // files are on a system that tells cases apart.
        LookupCase{"ASWRITTEN", "SampleDataRow.cpy", "COPY SampleDataRow.", "cpy"},
        LookupCase{"ASWRITTENHYPHEN", "Sample-Row", "COPY Sample-Row.", nullptr},
        LookupCase{"ASWRITTENLIBRARY", "MixedLib/MixRow.cpy", "COPY MixRow OF MixedLib.", "cpy"},
        LookupCase{"LOWERKEEPSEXTENSION", "lowrow.CBL", "COPY LowRow.", "CBL"},
        // A literal may name the file whole: it is tried as it stands
        // (as formed, in lower and in upper case) before the extension
        // is added.
        LookupCase{"LITERALWITHEXTENSION", "userm.cpy", "COPY \"userm.cpy\".", "cpy"},
        LookupCase{"LITERALWITHEXTENSIONUPPER", "USEREXT.CPY", "COPY \"userext.cpy\".", "cpy"},
        LookupCase{"LITERALOTHEREXTENSION", "textm.txt", "COPY \"textm.txt\".", "cpy"},
        LookupCase{"LITERALLIBRARY", "litlib/libext.cpy", "COPY \"libext.cpy\" OF litlib.", "cpy"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

// Words that begin as COPY, REPLACE or EXEC do, or stop short of them,
// stay words; the statements are found in any case of letters.
TEST_F(CopyTest, OnlyTheWholeWordStartsAStatement) {
  member("WORDM", {"X1 Y1."});
  EXPECT_EQ(lex({"COPYING COP REPLACED EXECUTE EXEC-X COPY-A", "copy WORDM.", "CoPy WORDM.",
                 "MOVE C TO RE E."}),
            "COPYING COP REPLACED EXECUTE EXEC-X COPY-A X1 Y1 . X1 Y1 . MOVE C TO RE E .");
  EXPECT_EQ(errors, "");
  // A word that ends the source.
  EXPECT_EQ(lex({"DISPLAY COP"}), "DISPLAY COP");
  EXPECT_EQ(lex({"DISPLAY REPLAC"}), "DISPLAY REPLAC");
}

TEST_F(CopyTest, MemberNamedByItsPathIsOpenedAsWritten) {
  const std::string file = dir.write("elsewhere/ABS", lines({"DISPLAY 1."}));
  EXPECT_EQ(lex({"COPY \"" + file + "\".", "STOP RUN."}), "DISPLAY 1 . STOP RUN .");
  EXPECT_EQ(errors, "");
}

TEST_F(CopyTest, ExtensionIsNotTriedAwayWhenItIsSet) {
  member("NOEXT", {"DISPLAY 1."});
  copyExtension = "cpy";
  EXPECT_EQ(lex({"COPY NOEXT.", "STOP RUN."}), "STOP RUN .");
  EXPECT_EQ(errors, error(path, 1, 19,
                          "Unable to open copy member 'NOEXT' " + tried({"NOEXT.cpy", "noext.cpy", "NOEXT.CPY"})));
}

// A literal naming a file as written takes it before the file of its
// name and the extension; a word takes the latter, as before. A literal
// naming no file is looked for with the extension too.
TEST_F(CopyTest, ALiteralNamingAFileTakesItBeforeTheExtensionIsAdded) {
  member("bothm", {"DISPLAY 1."});
  member("bothm.cpy", {"DISPLAY 2."});
  member("onlyext.cpy", {"DISPLAY 3."});
  copyExtension = "cpy";
  EXPECT_EQ(lex({"COPY \"bothm\".", "COPY bothm.", "COPY \"onlyext\"."}), "DISPLAY 1 . DISPLAY 2 . DISPLAY 3 .");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(lex({"COPY \"nosuchm.cpy\"."}), "");
  EXPECT_EQ(errors, error(path, 1, 27,
                          "Unable to open copy member 'nosuchm.cpy' " +
                              tried({"nosuchm.cpy", "NOSUCHM.CPY", "nosuchm.cpy.cpy", "NOSUCHM.CPY.CPY"})));
}

TEST_F(CopyTest, FixtureLibraryIsFoundThroughIncludeDirectory) {
  EXPECT_EQ(lex({"COPY DATEWS."}), "01 TODAY PIC 9 ( 8 ) .");
  EXPECT_EQ(place(tokenNamed("TODAY")), copyData + "/lib/DATEWS 1:12");
}

TEST_F(CopyTest, NestedMembersAreReadInsideOneAnother) {
  copyExtension = "cpy";
  EXPECT_EQ(lex({"COPY CUSTREC.", "01 LAST-ONE PIC X."}),
            "01 CR-CUSTOMER . 05 CR-NAME PIC X ( 30 ) . 05 CR-ADDRESS . 10 CR-CITY PIC X ( 20 ) "
            ". 01 LAST-ONE PIC X .");
  EXPECT_EQ(errors, "");
  // Each token names the file it was read from.
  EXPECT_EQ(place(tokenNamed("CR-CUSTOMER")), copyData + "/lib/custrec.cpy 2:12");
  EXPECT_EQ(place(tokenNamed("CR-ADDRESS")), copyData + "/lib/CUSTADDR.cpy 1:16");
  EXPECT_EQ(place(tokenNamed("LAST-ONE")), path + " 2:11");
}

TEST_F(CopyTest, TokensOfMemberCarryItsFileAndCoordinates) {
  const std::string file = member("PLACED", {"*  a comment line", "MOVE A", "    TO B."});
  EXPECT_EQ(lex({"DISPLAY X", "  COPY PLACED.", "STOP RUN."}),
            "DISPLAY X MOVE A TO B . STOP RUN .");
  EXPECT_EQ(place(token(1)), path + " 1:16");
  EXPECT_EQ(place(token(2)), file + " 2:8");
  EXPECT_EQ(place(token(3)), file + " 2:13");
  EXPECT_EQ(place(token(4)), file + " 3:12");
  EXPECT_EQ(token(4).endLine, 3u);
  EXPECT_EQ(token(4).endColumn, 14);
  EXPECT_EQ(place(tokenNamed("STOP")), path + " 3:8");
}

TEST_F(CopyTest, MemberAtTheStartOfTheSourceIsRead) {
  member("FIRSTM", {"IDENTIFICATION DIVISION."});
  EXPECT_EQ(lex({"COPY FIRSTM.", "PROGRAM-ID. P."}), "IDENTIFICATION DIVISION . PROGRAM-ID . P .");
}

TEST_F(CopyTest, EmptyMemberAddsNothing) {
  members->write("EMPTYM", "");
  EXPECT_EQ(lex({"MOVE A", "COPY EMPTYM.", "TO B."}), "MOVE A TO B .");
  EXPECT_EQ(errors, "");
}

TEST_F(CopyTest, MissingMemberIsReportedAndReadingGoesOn) {
  EXPECT_EQ(lex({"MOVE A TO B.", "    COPY NOSUCH REPLACING ==A== BY ==C==.", "MOVE A TO B."}),
            "MOVE A TO B . MOVE A TO B .");
  EXPECT_EQ(errors, error(path, 2, 49, "Unable to open copy member 'NOSUCH' " + tried({"NOSUCH", "nosuch"})));
  EXPECT_EQ(parser->getNumErrors(), 1);
}

TEST_F(CopyTest, MissingMemberInsideMemberIsReportedAtItsPlace) {
  const std::string file = member("HASBAD", {"DISPLAY 1.", "COPY BADINNER.", "DISPLAY 2."});
  EXPECT_EQ(lex({"COPY HASBAD.", "DISPLAY 3."}), "DISPLAY 1 . DISPLAY 2 . DISPLAY 3 .");
  EXPECT_EQ(errors, error(file, 2, 22, "Unable to open copy member 'BADINNER' " + tried({"BADINNER", "badinner"})));
}

// The HP-3000 dialect tries a long name cut to 8 characters, without
// the extension, and a name without what follows its first ".".
TEST_F(CopyTest, Hp3000NamesAreShortenedWhenNotFound) {
  member("LONGMEMB", {"DISPLAY 8."});
  member("QUAL", {"DISPLAY 9."});
  copyExtension = "cpy";
  EXPECT_EQ(lex({"COPY LONGMEMBERNAME NOLIST.", "COPY \"QUAL.X\"."}, dialectHp3000),
            "DISPLAY 8 . DISPLAY 9 .");
  EXPECT_EQ(errors, "");
  EXPECT_EQ(lex({"COPY LONGMEMBERNAME NOLIST."}, dialectStandard), "NOLIST .");
  EXPECT_EQ(errors, error(path, 1, 28,
                         "Unable to open copy member 'LONGMEMBERNAME' " +
                             tried({"LONGMEMBERNAME.cpy", "longmembername.cpy", "LONGMEMBERNAME.CPY"})));
}

TEST_F(CopyTest, Hp3000ReportsTheCutName) {
  EXPECT_EQ(lex({"COPY ABSENTLONGNAME."}, dialectHp3000), "");
  EXPECT_EQ(errors, error(path, 1, 28,
                         "Unable to open copy member 'ABSENTLO' " +
                             tried({"ABSENTLONGNAME", "absentlongname", "ABSENTLO", "absentlo"})));
}

TEST_F(CopyTest, ExecSqlIncludeOpensItsMember) {
  member("SQLCA", {"01  SQLCODE PIC S9(9) COMP."});
  copyExtension = "cpy";  // not used by INCLUDE
  EXPECT_EQ(lex({"EXEC SQL", "   INCLUDE SQLCA END-EXEC.", "01 X PIC X."}),
            "01 SQLCODE PIC S9 ( 9 ) COMP . 01 X PIC X .");
  EXPECT_EQ(errors, "");
}

TEST_F(CopyTest, ExecSqlIncludeWithoutEndExecStillOpensTheMember) {
  member("SQLDA", {"01  SQLDA PIC X."});
  EXPECT_EQ(lex({"EXEC SQL INCLUDE SQLDA", "01 X PIC X."}), "01 SQLDA PIC X . 01 X PIC X .");
  EXPECT_EQ(errors, error(path, 2, 8, "Expected END-EXEC"));
}

TEST_F(CopyTest, OtherExecSqlStatementsAreLeftToTheParser) {
  EXPECT_EQ(lex({"EXEC SQL SELECT 1 END-EXEC."}), "EXEC SQL SELECT 1 END-EXEC .");
  EXPECT_EQ(lex({"EXECSQL INCLUDE X END-EXEC."}), "EXECSQL INCLUDE X END-EXEC .");
}

// ---------------------------------------------------------------------
// Statement errors

// One diagnostic: line, column and message.
struct Diagnostic {
  int line;
  int column;
  std::string message;
};

struct ErrorCase {
  const char* name;
  std::vector<std::string> source;
  std::string tokens;
  std::vector<Diagnostic> errors;
};

class StatementErrorTest : public CopyTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(StatementErrorTest, ReportsAndGoesOn) {
  const ErrorCase& c = GetParam();
  member("GOOD", {"DISPLAY 1."});
  EXPECT_EQ(lex(c.source), c.tokens);
  std::string expected;
  for (const Diagnostic& d : c.errors) expected += error(path, d.line, d.column, d.message);
  EXPECT_EQ(errors, expected);
  EXPECT_EQ(parser->getNumErrors(), static_cast<int>(c.errors.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Copy, StatementErrorTest,
    ::testing::Values(
        ErrorCase{"CopyWithoutName", {"COPY . MOVE A TO B."}, ". MOVE A TO B .",
                  {{1, 13, "Expected file name"}}},
        ErrorCase{"CopyWithoutLibrary", {"COPY GOOD OF . MOVE A TO B."}, ". MOVE A TO B .",
                  {{1, 21, "Expected library name"}}},
        // The member is opened all the same.
        ErrorCase{"ReplacingWithoutOperand", {"COPY GOOD REPLACING.", "STOP RUN."},
                  "DISPLAY 1 . STOP RUN .", {{1, 27, "Expected copy replace .. by .."}}},
        ErrorCase{"IncludeWithoutName", {"EXEC SQL INCLUDE . STOP RUN."}, ". STOP RUN .",
                  {{1, 25, "Expected file name"}}},
        ErrorCase{"ReplaceWithoutOperand", {"REPLACE .", "MOVE A TO B."}, "MOVE A TO B .",
                  {{1, 16, "Expected replace .. by .."}}},
        // Operands are read up to the period, so only the end of the
        // input can stand in for it.
        ErrorCase{"ReplaceWithoutPeriod", {"MOVE A.", "REPLACE ==A== BY ==B=="}, "MOVE A .",
                  {{3, 1, "Expected '.'"}}},
        // The last operand goes all the same.
        ErrorCase{"LastWithoutOff",
                  {"REPLACE ==A== BY ==B==.", "REPLACE LAST .", "MOVE A TO B."}, "MOVE A TO B .",
                  {{2, 21, "Expected 'OFF'"}}},
        // An operand without its right part is kept: it removes what it
        // matches.
        ErrorCase{"OperandWithoutBy", {"REPLACE ==A== .", "MOVE A TO B."}, "MOVE TO B .",
                  {{1, 22, "Expected 'BY'"}}},
        ErrorCase{"OperandWithoutRightPart", {"REPLACE ==A== BY .", "MOVE A TO B."},
                  "MOVE TO B .", {{1, 25, "Expected replacing text"}}},
        // Pseudo-text runs on to the end of the input.
        ErrorCase{"PseudoTextNotClosed", {"REPLACE ==A B. MOVE A TO B."}, "",
                  {{2, 1, "Expected '=='"}, {2, 1, "Expected '.'"}}},
        ErrorCase{"PartialWithoutDelimiter", {"REPLACE LEADING WS BY ==X==.", "MOVE WS-A WS."},
                  "MOVE WS-A X .", {{1, 24, "Expected '=='"}}},
        ErrorCase{"PartialWithoutWord", {"REPLACE TRAILING ==== BY ==X==.", "MOVE A-IN."},
                  "MOVE A-IN .", {{1, 27, "Expected partial word to replace"}}},
        ErrorCase{"QualifierWithoutWord", {"REPLACE A IN.", "MOVE A TO C."}, "MOVE A TO C .",
                  {{1, 20, "missing identifier"}, {1, 20, "Expected 'BY'"}}},
        // An operand that would match everywhere never matches.
        ErrorCase{"EmptyLeftPart", {"REPLACE ==== BY ==X==.", "MOVE A TO C."}, "MOVE A TO C .",
                  {{1, 20, "Expected text word"}}},
        ErrorCase{"UnsupportedLeftLiteral", {"REPLACE X\"41\" BY ==B==.", "MOVE X\"41\" TO C."},
                  "MOVE 41 TO C .",
                  {{1, 21, "Unimplemented 'Cobol::HexadecimalLiteral' in replacing (left part)"}}},
        ErrorCase{"UnsupportedRightLiteral", {"REPLACE ==A== BY B\"1\".", "MOVE A TO C."},
                  "MOVE TO C .",
                  {{1, 29, "Unimplemented 'Cobol::BooleanLiteral' in replacing (right part)"}}}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

// A partial text is one text word: in ==WS-== the "-" is no "==".
TEST_F(CopyTest, PartialTextIsOneWord) {
  lex({"REPLACE LEADING ==WS-== BY ==X==."});
  EXPECT_EQ(errors.substr(0, errors.find('\n') + 1), error(path, 1, 28, "Expected '=='"));
}

// ---------------------------------------------------------------------
// Replacing

struct ReplaceCase {
  const char* name;
  std::vector<std::string> source;
  std::string tokens;
};

std::string replaceCaseName(const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; }

class ReplaceTest : public CopyTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTest, RewritesTheText) {
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(lex(c.source), c.tokens);
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Replace, ReplaceTest,
    ::testing::Values(
        ReplaceCase{"PseudoText", {"REPLACE ==A== BY ==B==.", "MOVE A TO C."}, "MOVE B TO C ."},
        ReplaceCase{"LetterCaseOfWordsDoesNotMatter",
                    {"replace ==a== by ==b==.", "move A to c."}, "MOVE B TO C ."},
        ReplaceCase{"OtherWordsStay", {"REPLACE ==A== BY ==B==.", "MOVE AB TO A-1."},
                    "MOVE AB TO A-1 ."},
        ReplaceCase{"WordBeforePeriod", {"REPLACE ==A== BY ==B==.", "MOVE C TO A."},
                    "MOVE C TO B ."},
        ReplaceCase{"InsideARun", {"REPLACE ==A== BY ==B==.", "MOVE A(1) TO T(A)."},
                    "MOVE B ( 1 ) TO T ( B ) ."},
        ReplaceCase{"SeveralWords", {"REPLACE ==MOVE A TO== BY ==ADD 1 TO==.", "MOVE", "  A TO C."},
                    "ADD 1 TO C ."},
        ReplaceCase{"Leading",
                    {"REPLACE LEADING ==WS== BY ==LS==.", "MOVE WS-NAME TO WS OWS-X."},
                    "MOVE LS-NAME TO LS OWS-X ."},
        ReplaceCase{"Trailing", {"REPLACE TRAILING ==IN== BY ==OUT==.", "MOVE REC-IN TO IN I."},
                    "MOVE REC-OUT TO OUT I ."},
        ReplaceCase{"LeadingWithoutReplacement", {"REPLACE LEADING ==OLD== BY ====.", "MOVE OLDNAME."},
                    "MOVE NAME ."},
        ReplaceCase{"Words", {"REPLACE A BY B C BY D.", "MOVE A TO C."}, "MOVE B TO D ."},
        ReplaceCase{"Qualified", {"REPLACE A OF B BY C.", "MOVE A OF B TO A."}, "MOVE C TO A ."},
        ReplaceCase{"Subscripted", {"REPLACE T(1) BY T(2).", "MOVE T(1) TO T(3)."},
                    "MOVE T ( 2 ) TO T ( 3 ) ."},
        ReplaceCase{"Literals", {"REPLACE \"X\" BY 'Y\"Z'.", "DISPLAY \"X\" 'X' \"XX\"."},
                    "DISPLAY Y\"Z Y\"Z XX ."},
        ReplaceCase{"NumericLiteral", {"REPLACE 1.5 BY 2.", "MOVE 1.5 TO A."}, "MOVE 2 TO A ."},
        ReplaceCase{"LiteralByWords", {"REPLACE \"X\" BY ==SPACE==.", "MOVE \"X\" TO A."},
                    "MOVE SPACE TO A ."},
        ReplaceCase{"RemovesText", {"REPLACE ==ROUNDED== BY ====.", "ADD 1 TO A ROUNDED", "ROUNDED."},
                    "ADD 1 TO A ."},
        ReplaceCase{"ReplacementIsNotReplacedAgain",
                    {"REPLACE ==X== BY ==MOVE X TO Y==.", "X. X"}, "MOVE X TO Y . MOVE X TO Y"},
        ReplaceCase{"SwapsDoNotChain", {"REPLACE ==A== BY ==B== ==B== BY ==A==.", "MOVE A TO B."},
                    "MOVE B TO A ."},
        ReplaceCase{"AcrossLines", {"REPLACE", "   ==A==", "   BY", "   ==B==", "   .", "MOVE A."},
                    "MOVE B ."},
        ReplaceCase{"OffEndsEveryOperand",
                    {"REPLACE ==A== BY ==B== ==C== BY ==D==.", "A C.", "REPLACE OFF.", "A C."},
                    "B D . A C ."},
        ReplaceCase{"OffEndsTheOperandsOfAlso",
                    {"REPLACE ==A== BY ==B==.", "REPLACE ALSO ==C== BY ==D==.", "REPLACE OFF.",
                     "A C."},
                    "A C ."},
        ReplaceCase{"LastOffEndsTheLastOperand",
                    {"REPLACE ==A== BY ==B== ==C== BY ==D==.", "REPLACE LAST OFF.", "A C.",
                     "REPLACE LAST OFF.", "A C."},
                    "B C . A C ."},
        ReplaceCase{"AlsoAddsOperands",
                    {"REPLACE ==A== BY ==B==.", "REPLACE ALSO ==C== BY ==D==.", "A C."},
                    "B D ."},
        ReplaceCase{"NewStatementEndsTheOldOne",
                    {"REPLACE ==A== BY ==B==.", "REPLACE ==C== BY ==D==.", "A C."}, "A D ."},
        ReplaceCase{"StatementsAreNotReplaced",
                    {"REPLACE ==OFF== BY ==ON==.", "REPLACE OFF.", "OFF."}, "OFF ."}),
    replaceCaseName);

// How a replacement joins the text around it, by COPY ... REPLACING (the
// text is a member) and by REPLACE (the text follows the statement): as
// the replaced text joined it in the source, so that a tag is replaced
// inside a name; apart where a space or a line end stood, and after a
// period, which ended the word before it.
struct JoinCase {
  const char* name;
  const char* operands;
  std::vector<std::string> text;
  std::string tokens;
};

class ReplacementJoinTest : public CopyTest, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(ReplacementJoinTest, ByCopyReplacing) {
  const JoinCase& c = GetParam();
  member(std::string("JOIN") + c.name, c.text);
  EXPECT_EQ(lex({std::string("COPY JOIN") + c.name, std::string("REPLACING ") + c.operands + "."}), c.tokens);
  EXPECT_EQ(errors, "");
}

TEST_P(ReplacementJoinTest, ByReplace) {
  const JoinCase& c = GetParam();
  std::vector<std::string> source = {std::string("REPLACE ") + c.operands + "."};
  source.insert(source.end(), c.text.begin(), c.text.end());
  EXPECT_EQ(lex(source), c.tokens);
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Replace, ReplacementJoinTest,
    ::testing::Values(
        JoinCase{"TagInTheMiddle", "==:TAG:== BY ==SHOP-FILE==", {"01 WS-:TAG:-STATUS PIC XX."},
                 "01 WS-SHOP-FILE-STATUS PIC XX ."},
        JoinCase{"TagAtTheStart", "==:TAG:== BY ==SHOP-FILE==", {"01 :TAG:-STATUS PIC XX."},
                 "01 SHOP-FILE-STATUS PIC XX ."},
        JoinCase{"TagAtTheEnd", "==:TAG:== BY ==SHOP-FILE==", {"MOVE WS-:TAG: TO WS-:TAG:."},
                 "MOVE WS-SHOP-FILE TO WS-SHOP-FILE ."},
        JoinCase{"TagBetweenLetters", "==:TAG:== BY ==SHOP==", {"MOVE WS:TAG:X TO Y."},
                 "MOVE WSSHOPX TO Y ."},
        JoinCase{"SeveralTagsInOneWord", "==:A:== BY ==P== ==:B:== BY ==Q-R==",
                 {"MOVE :A:-:B:-:A: TO :B:(1:2)."}, "MOVE P-Q-R-P TO Q-R ( 1 : 2 ) ."},
        JoinCase{"TagInParentheses", "==(TAG)== BY ==SHOP==", {"MOVE WS-(TAG)-STATUS TO X."},
                 "MOVE WS-SHOP-STATUS TO X ."},
        JoinCase{"TagRemoved", "==:TAG:== BY ====", {"MOVE WS:TAG:-X TO Y."}, "MOVE WS-X TO Y ."},
        JoinCase{"TaggedWordsBeginAndEndLines", "==:TAG:== BY ==SHOP==",
                 {"MOVE WS-:TAG:", ":TAG:-X TO", "Y-:TAG:-Z"}, "MOVE WS-SHOP SHOP-X TO Y-SHOP-Z"},
        JoinCase{"TaggedWordContinued", "==:TAG:== BY ==SHOP==",
                 {"MOVE WS-:TAG:-ST", "-     ATUS TO WS-:T", "-     AG:."}, "MOVE WS-SHOP-STATUS TO WS-SHOP ."},
        JoinCase{"LiteralAfterASpace", "==KX== BY =='B'==", {"DISPLAY 'A' KX 'A'", "KX."},
                 "DISPLAY A B A B ."},
        JoinCase{"LiteralBeforeTheReplacedPeriod", "==.== BY =='B' .==", {"DISPLAY 'A'."},
                 "DISPLAY A B ."},
        JoinCase{"NameBeforeTheReplacedPeriod", "==.== BY ==KY .==", {"DISPLAY KX."}, "DISPLAY KX KY ."},
        JoinCase{"XBeforeAReplacingLiteral", "==.== BY =='41' .==", {"DISPLAY KAX X."},
                 "DISPLAY KAX X 41 ."},
        JoinCase{"LiteralInsideARun", "==A== BY =='Q'==", {"DISPLAY T(A)."}, "DISPLAY T ( Q ) ."},
        // The hyphens of a tagged name belong to the words beside the
        // tag: WS- and -STATUS are text words, so neither WS nor STATUS
        // alone is matched in it, but a partial word or a whole -STATUS is.
        JoinCase{"PiecesOfATaggedNameAreNoWords", "==:T:== BY ==S== ==(T)== BY ==S== ==WS== BY ==L==",
                 {"MOVE WS-:T:-WS TO WS-(T)-WS."}, "MOVE WS-S-WS TO WS-S-WS ."},
        JoinCase{"LeadingPartOfATaggedName", "LEADING ==WS== BY ==L== ==:T:== BY ==S==",
                 {"MOVE WS-:T:-WS TO :T:-X."}, "MOVE L-S-WS TO S-X ."},
        JoinCase{"TrailingPartOfATaggedName", "TRAILING ==WS== BY ==M== ==:T:== BY ==S==",
                 {"MOVE WS-:T:-WS TO :T:-X."}, "MOVE WS-S-M TO S-X ."},
        JoinCase{"HyphenedWordAfterATag", "==:T:== BY ==S== ==-STATUS== BY ==-ST==",
                 {"MOVE WS-:T:-STATUS TO Y."}, "MOVE WS-S-ST TO Y ."}),
    [](const ::testing::TestParamInfo<JoinCase>& info) { return info.param.name; });

TEST_F(CopyTest, ReplacementTextStandsWhereTheReplacedTextWas) {
  EXPECT_EQ(lex({"REPLACE ==A B== BY ==X Y==.", "MOVE  A", "  B TO C."}), "MOVE X Y TO C .");
  EXPECT_EQ(place(token(0)), path + " 2:8");
  EXPECT_EQ(place(token(1)), "<no_file> 2:14");
  EXPECT_EQ(place(token(2)), "<no_file> 2:16");
  EXPECT_EQ(place(token(3)), path + " 3:12");
}

// With operands in force, a run of words without separators is read back
// as a whole even when nothing in it matched; a single word before a
// separator stays in the source.
TEST_F(CopyTest, RunsAreReadBackFromReplacementText) {
  EXPECT_EQ(lex({"REPLACE ==A== BY ==B==.", "MOVE abc TO ws-x."}), "MOVE ABC TO WS-X .");
  EXPECT_EQ(place(tokenNamed("ABC")), path + " 2:13");
  EXPECT_EQ(place(tokenNamed("WS-X")), "<no_file> 2:20");
  EXPECT_EQ(place(tokenNamed(".")), "<no_file> 2:24");
}

// The replacement's lexical errors come once from reading the statement
// and again, without a file name, where the replacement is read.
TEST_F(CopyTest, ErrorsInReplacementTextNameNoFile) {
  EXPECT_EQ(lex({"REPLACE ==A== BY ==X\"4G\"==.", "MOVE A TO C."}), "MOVE 4G TO C .");
  EXPECT_EQ(errors, error(path, 1, 30, "Invalid character in hexadecmal literal (G)") +
                        "Error at 2(16):Invalid character in hexadecmal literal (G)\n");
}

TEST_F(CopyTest, CopyReplacingAppliesInsideTheMemberAndItsMembers) {
  member("PFXREC", {"01 PFX-REC.", "   COPY PFXSUB."});
  member("PFXSUB", {"   05 PFX-FIELD PIC X."});
  EXPECT_EQ(lex({"COPY PFXREC REPLACING LEADING ==PFX== BY ==WS==.", "01 PFX-OUT PIC X."}),
            "01 WS-REC . 05 WS-FIELD PIC X . 01 PFX-OUT PIC X .");
  EXPECT_EQ(errors, "");
}

TEST_F(CopyTest, ReplaceOfTheSourceAppliesToWhatCopyReplacingProduced) {
  member("ABMEM", {"MOVE A TO D."});
  EXPECT_EQ(lex({"REPLACE ==B== BY ==C==.", "COPY ABMEM REPLACING ==A== BY ==B==.", "MOVE B."}),
            "MOVE C TO D . MOVE C .");
}

TEST_F(CopyTest, ReplaceOffEndsTheReplacingOfWhatCopyReplacingProduced) {
  member("ABMEM", {"MOVE A TO D."});
  EXPECT_EQ(lex({"REPLACE ==B== BY ==C== ==E== BY ==F==.", "COPY ABMEM REPLACING ==A== BY ==B==.",
                 "REPLACE OFF.", "COPY ABMEM REPLACING ==A== BY ==B==."}),
            "MOVE C TO D . MOVE B TO D .");
}

TEST_F(CopyTest, ReplaceInAMemberEndsWithTheMember) {
  member("REPMEM", {"REPLACE ==X== BY ==Y==.", "DISPLAY X."});
  EXPECT_EQ(lex({"REPLACE ==Z== BY ==W==.", "COPY REPMEM.", "DISPLAY X Z."}),
            "DISPLAY Y . DISPLAY X W .");
}

TEST_F(CopyTest, ReplaceOfTheSourceStaysInForceAfterMemberTurnsItsOwnOff) {
  member("OFFMEM", {"REPLACE ==X== BY ==Y==.", "REPLACE LAST OFF.", "DISPLAY X Z."});
  EXPECT_EQ(lex({"REPLACE ==Z== BY ==W==.", "COPY OFFMEM."}), "DISPLAY X W .");
  member("ALLOFFMEM", {"REPLACE ==X== BY ==Y== ==V== BY ==U==.", "REPLACE OFF.", "DISPLAY V X Z."});
  EXPECT_EQ(lex({"REPLACE ==Z== BY ==W==.", "COPY ALLOFFMEM."}), "DISPLAY V X W .");
}

// REPLACE applies to the text as it stands once COPY statements are
// processed: a match runs from the source into a member, out of a
// member into the source and from one member into the next, and reads
// what COPY ... REPLACING made of the member.
class ReplaceEdgeTest : public CopyTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceEdgeTest, MatchesOverTheEdgesOfMembers) {
  member("KAM", {"    KA"});
  member("KBM", {"    KB"});
  member("DXM", {"DISPLAY 'X'"});
  member("AAKBM", {"DISPLAY AA KB"});
  const ReplaceCase& c = GetParam();
  std::vector<std::string> source = {"REPLACE =='X' KA== BY =='Y'== ==AA KA== BY ==Z==."};
  source.insert(source.end(), c.source.begin(), c.source.end());
  EXPECT_EQ(lex(source), c.tokens);
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Replace, ReplaceEdgeTest,
    ::testing::Values(ReplaceCase{"FromTheSourceIntoAMember", {"DISPLAY 'X'", "COPY KAM."}, "DISPLAY Y"},
                      ReplaceCase{"FromAMemberIntoTheSource", {"COPY DXM.", "KA."}, "DISPLAY Y ."},
                      ReplaceCase{"FromAMemberIntoTheNext", {"COPY DXM.", "COPY KAM.", "STOP."}, "DISPLAY Y STOP ."},
                      ReplaceCase{"NoMatchLeavesBothAsTheyAre", {"DISPLAY 'X'", "COPY KBM.", "COPY DXM.", "KB."},
                               "DISPLAY X KB DISPLAY X KB ."},
                      ReplaceCase{"InsideWhatCopyReplacingMade", {"COPY AAKBM REPLACING ==KB== BY ==KA==."},
                               "DISPLAY Z"},
                      ReplaceCase{"IntoWhatCopyReplacingMade", {"DISPLAY 'X'", "COPY KBM REPLACING ==KB== BY ==KA==."},
                               "DISPLAY Y"},
                      ReplaceCase{"OutOfWhatCopyReplacingMade", {"COPY KBM REPLACING ==KB== BY ==AA==.", "KA."},
                               "Z ."},
                      ReplaceCase{"NotIntoTheTextAfterOff", {"COPY DXM.", "REPLACE OFF.", "KA."}, "DISPLAY X KA ."}),
    replaceCaseName);

// Text taken away with nothing in its place leaves the text after it to
// every list in force, the COPY operands first: the member's period
// becomes 'A' . and then REPLACE's 'B' ., and the KC after a removed word
// is the COPY's C, not the REPLACE's R.
class EmptyReplacementTest : public CopyTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(EmptyReplacementTest, TextAfterItMeetsEveryList) {
  member("EKB", {"DISPLAY KB ."});
  member("EKBKC", {"DISPLAY KB KC ."});
  member("EKBKDKC", {"DISPLAY KB KD KC ."});
  member("EPARTS", {"DISPLAY KBX XKB KB KC ."});
  member("EOUTER", {"COPY EKBKC REPLACING ==KB== BY ==== ==KC== BY ==I==."});
  member("EREPLACE", {"REPLACE ==KB== BY ====.", "DISPLAY KB KC ."});
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(lex(c.source), c.tokens);
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Replace, EmptyReplacementTest,
    ::testing::Values(
        ReplaceCase{"BeforeAReplacedPeriod",
                    {"REPLACE ==.== BY =='B' .==.", "COPY EKB REPLACING ==KB== BY ==== ==.== BY =='A' .==."},
                    "DISPLAY A B ."},
        ReplaceCase{"BeforeAReplacementHoldingAPeriod",
                    {"REPLACE ==.== BY =='B' .== ==KC== BY ==R==.",
                     "COPY EKBKC REPLACING ==KB== BY ==== ==KC== BY ==C . STOP==."},
                    "DISPLAY C B . STOP B ."},
        ReplaceCase{"InTheMiddleOfAMember",
                    {"REPLACE ==KC== BY ==R==.", "COPY EKBKC REPLACING ==KB== BY ==== ==KC== BY ==C==."},
                    "DISPLAY C ."},
        ReplaceCase{"SeveralInARow",
                    {"REPLACE ==KC== BY ==R==.",
                     "COPY EKBKDKC REPLACING ==KB== BY ==== ==KD== BY ====", "   ==KC== BY ==C==."},
                    "DISPLAY C ."},
        ReplaceCase{"LeftPartOverALineEnd",
                    {"REPLACE ==KC== BY ==R==.", "COPY EKBKDKC REPLACING ==KB", "   KD== BY ==", "   ==",
                     "   ==KC== BY ==C==."},
                    "DISPLAY C ."},
        ReplaceCase{"Leading",
                    {"REPLACE ==KC== BY ==R==.", "COPY EPARTS REPLACING LEADING ==KB== BY ==== ==KC== BY ==C==."},
                    "DISPLAY X XKB C ."},
        ReplaceCase{"Trailing",
                    {"REPLACE ==KC== BY ==R==.", "COPY EPARTS REPLACING TRAILING ==KB== BY ==== ==KC== BY ==C==."},
                    "DISPLAY KBX X C ."},
        ReplaceCase{"InAMemberOfAMember", {"COPY EOUTER REPLACING ==KC== BY ==O==."}, "DISPLAY I ."},
        ReplaceCase{"ByReplaceInAMember",
                    {"REPLACE ==KC== BY ==R==.", "COPY EREPLACE REPLACING ==KC== BY ==C==."}, "DISPLAY C ."}),
    replaceCaseName);

// Without WITH DEBUGGING MODE a debugging line is a comment line once the
// text is replaced: the operands match its words as if the D were not
// there, in the member and between the "==" of a left part, and what no
// operand replaced of it is left out.
class DebuggingLineTest : public CopyTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(DebuggingLineTest, WordsAreMatchedAndWhatRemainsIsLeftOut) {
  member("DBGM", {"DISPLAY \"A\"", "D    \"B\".\"C\"", "    \"E\"."});
  member("ACM", {"DISPLAY \"A\" \"C\"."});
  const ReplaceCase& c = GetParam();
  EXPECT_EQ(lex(c.source), c.tokens);
  EXPECT_EQ(errors, "");
}

INSTANTIATE_TEST_SUITE_P(
    Copy, DebuggingLineTest,
    ::testing::Values(
        ReplaceCase{"NoOperandsInForce", {"COPY DBGM."}, "DISPLAY A E ."},
        ReplaceCase{"MatchRunsIntoTheLine", {"COPY DBGM REPLACING ==\"A\" \"B\"== BY ==\"Q\"==."},
                      "DISPLAY Q E ."},
        ReplaceCase{"ItsWordsKeepOtherTextFromMatching", {"COPY DBGM REPLACING ==\"A\" \"E\"== BY ==\"Q\"==."},
                      "DISPLAY A E ."},
        ReplaceCase{"ReplacementInARunOfTheLineStays", {"COPY DBGM REPLACING ==\"C\"== BY ==\"G\"==."},
                      "DISPLAY A G E ."},
        ReplaceCase{"LineInsideTheLeftPart",
                      {"COPY ACM REPLACING ==\"A\"", "D    \"B\"", "    == BY ==\"S\"==."},
                      "DISPLAY A C ."},
        ReplaceCase{"LineInsideTheLeftPartMatches",
                      {"COPY DBGM REPLACING ==\"A\"", "D    \"B\"", "    == BY ==\"S\"==."},
                      "DISPLAY S E ."},
        ReplaceCase{"ReplaceMatchesItToo",
                      {"REPLACE ==\"A\" \"B\"== BY ==\"L\"==.", "DISPLAY \"A\"", "D    \"B\" \"M\"", "    \"N\"."},
                      "DISPLAY L N ."},
        ReplaceCase{"StatementsInItAreLeftOut",
                      {"REPLACE ==\"A\"== BY ==\"L\"==.", "D    REPLACE OFF.", "D    COPY ACM.", "DISPLAY \"A\"."},
                      "DISPLAY L ."}),
    replaceCaseName);

TEST_F(CopyTest, DebuggingLinesAreTextInDebuggingMode) {
  member("DBGM", {"DISPLAY \"A\"", "D    \"B\".\"C\"", "    \"E\"."});
  EXPECT_EQ(lex({"COPY DBGM REPLACING ==\"C\"== BY ==\"G\"==."}, dialectStandard, true), "DISPLAY A B . G E .");
  EXPECT_EQ(errors, "");
}

// A REPLACE statement of a member ends with the member's text.
TEST_F(CopyTest, ReplaceOfAMemberDoesNotRunOnPastIt) {
  member("REPXM", {"REPLACE =='X' KA== BY =='Y'==.", "DISPLAY 'X'"});
  EXPECT_EQ(lex({"COPY REPXM.", "KA."}), "DISPLAY X KA .");
}

TEST_F(CopyTest, CopyStatementCanBeProducedByReplacement) {
  member("MADEM", {"DISPLAY 7."});
  EXPECT_EQ(lex({"REPLACE ==INSERT-IT== BY ==COPY MADEM==.", "INSERT-IT.", "STOP RUN."}),
            "DISPLAY 7 . STOP RUN .");
}

// ---------------------------------------------------------------------
// zarvoc on a program with COPY

std::string banner() { return std::string("\nzarvoc COBOL compiler version 2004.1.0 (") + Cobol::version + ")\n\n"; }

TEST(CopyDriverTest, ListsCopiedLinesWhereTheyAreRead) {
  TempDir work;
  const ProcessResult result =
      runProcess(zarvoc, {"-p", work.makeDir("no-plugins"), "-L", "-N", "-I", copyData + "/lib",
                          "-x", "cpy", copyData + "/copyprog.cbl"},
                 work.path);
  // Until every statement has its parser, the verbs without one are the
  // only errors.
  EXPECT_EQ(withoutUnparsedVerbs(result.err), "");
  const std::string listing =
            banner() +
                "    1: 000100 IDENTIFICATION DIVISION.\n"
                "    2: 000200 PROGRAM-ID. COPYPROG.\n"
                "    3: 000300 DATA DIVISION.\n"
                "    4: 000400 WORKING-STORAGE SECTION.\n"
                "    5: 000500     COPY CUSTREC REPLACING LEADING ==CR== BY ==WS==.\n"
                "    1:       * Customer record, shared by the customer programs.\n"
                "    2:        01  CR-CUSTOMER.\n"
                "    3:            05  CR-NAME          PIC X(30).\n"
                "    4:            COPY CUSTADDR.\n"
                "    1:            05  CR-ADDRESS.\n"
                "    2:                10  CR-CITY      PIC X(20).\n"
                "    6: 000600 01  WS-TOTAL             PIC 9(7)V99 VALUE ZERO.\n"
                "    7: 000700 PROCEDURE DIVISION.\n"
                "    8: 000800     MOVE \"ACME\" TO WS-NAME.\n"
                "    9: 000900     DISPLAY WS-NAME \" \" WS-CITY.\n"
                "   10: 001000     STOP RUN.\n";
  EXPECT_EQ(result.out.substr(0, listing.size()), listing);
}

TEST(CopyDriverTest, MissingMemberFailsTheFile) {
  TempDir work;
  work.write("prog.cbl", lines({"IDENTIFICATION DIVISION.", "PROGRAM-ID. P.",
                                "DATA DIVISION.", "WORKING-STORAGE SECTION.", "COPY CUSTREC."}));
  // Without -x the member's file name does not match: the message lists
  // the paths tried and names the option that finds it.
  const ProcessResult result =
      runProcess(zarvoc, {"-p", work.makeDir("no-plugins"), "-N", "-I", copyData + "/lib", "prog.cbl"},
                 work.path);
  const std::string lib = copyData + "/lib/";
  EXPECT_EQ(result.err, "prog.cbl: Error at 5(21):Unable to open copy member 'CUSTREC' (tried CUSTREC, " + lib +
                            "CUSTREC, custrec, " + lib + "custrec; " + lib +
                            "custrec.cpy has another extension: give -x cpy)\n");
  EXPECT_EQ(result.out, banner() + "1 ERROR; NO WARNINGS; \n");
  EXPECT_EQ(result.status, 1);
}

}  // namespace
