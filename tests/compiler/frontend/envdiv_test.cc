// The configuration section: SOURCE-COMPUTER, OBJECT-COMPUTER and
// SPECIAL-NAMES, with the lexical settings they change.

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>
#include <vector>

#include "cobolmodule.h"
#include "cobolparser.h"
#include "division_fixture.h"
#include "generic.h"
#include "picture.h"
#include "settings.h"

namespace {

using Strings = std::vector<std::string>;

// These are bits that select word sets, handed to the parser as its dialect. They can be joined
// with |, as the REPOSITORY test does.
const int standard = 1;
// Used on its own below, without the standard bit.
const int hp3000 = 4;

// Runs one paragraph through a parser and lets a test look at the three results: the returned
// node, the printed messages and the next unread word. Both symbol() and the parser settings
// answer for the source read last, so a test that calls specialNames() twice has to check those of
// the first call before making the second.
class ConfigurationTest : public DivisionFixture {
 protected:
  // Parses SPECIAL-NAMES. and the clause lines, with the input-output
  // section after them as the place where recovery stops.
  Cobol::SpecialNames* specialNames(const Strings& clauses, int dialect = standard) {
    // The closing period of the paragraph is up to the caller, since some tests need it in an odd
    // place or not at all. An empty list leaves just the paragraph header.
    Strings lines = {"SPECIAL-NAMES."};
    for (const std::string& clause : clauses) lines.push_back("    " + clause);
    lines.push_back("INPUT-OUTPUT SECTION.");
    CobolParser& p = source(lines, dialect);
    // Must be declared before the parse and stay in scope until it ends. It is what lets an error
    // in a clause skip ahead to INPUT-OUTPUT instead of running off the end of the source.
    SectionRecovery inputOutput(&p, "INPUT-OUTPUT");
    return kept(run([&] { return p.parseSpecialNames(); }));
  }

  // The node entered last under name, or null.
  TreeNode* symbol(const char* name) { return parser->findSymbolNode(name, std::strlen(name)); }
};

// ---------------------------------------------------------------------
// The division, its section and paragraphs in order

TEST_F(ConfigurationTest, ReadsTheParagraphsOfTheSection) {
  CobolParser& p = source({"ENVIRONMENT DIVISION.", "CONFIGURATION SECTION.",
                           "SOURCE-COMPUTER. LINUX-BOX.", "OBJECT-COMPUTER. LINUX-BOX",
                           "    PROGRAM COLLATING SEQUENCE IS EBCDIC-SET.",
                           "SPECIAL-NAMES. CONSOLE IS OPERATOR.", "DATA DIVISION."});
  Cobol::EnvironmentDivision* division = kept(run([&] { return p.parseEnvironmentDivision(); }));
  // This warning is printed although the test does not set wantWarnings.
  EXPECT_EQ(printed, Strings{"W:PROGRAM COLLATING SEQUENCE is accepted but not honoured: comparisons, SORT and "
                             "MERGE use the native character order"});
  ASSERT_NE(division->configuration, nullptr);
  Cobol::ConfigurationSection* section = division->configuration;
  ASSERT_NE(section->sourceComputer, nullptr);
  EXPECT_STREQ(section->sourceComputer->getName(), "LINUX-BOX");
  EXPECT_EQ(section->sourceComputer->debuggingMode, 0);
  ASSERT_NE(section->objectComputer, nullptr);
  ASSERT_NE(section->objectComputer->collatingSequence, nullptr);
  EXPECT_STREQ(section->objectComputer->collatingSequence->getAlphanumericAlphabet(),
               "EBCDIC-SET");
  ASSERT_NE(section->specialNames, nullptr);
  ASSERT_EQ(section->specialNames->deviceNames.size(), 1u);
  EXPECT_EQ(section->repository, nullptr);
  EXPECT_EQ(division->inputOutput, nullptr);
  EXPECT_FALSE(p.debuggingMode);
  // The header of the next division is left unread, for whoever parses that division.
  EXPECT_EQ(next(), "DATA");
}

// REPOSITORY belongs to a word set no option selects.
TEST_F(ConfigurationTest, RepositoryIsNotRecognised) {
  CobolParser& p = source({"CONFIGURATION SECTION.", "SOURCE-COMPUTER. LINUX-BOX.",
                           "REPOSITORY. FUNCTION ALL INTRINSIC."});
  Cobol::ConfigurationSection* section = kept(run([&] { return p.parseConfigurationSection(); }));
  // The section ends without a message at a word it does not know and leaves that word to its
  // caller.
  EXPECT_TRUE(printed.empty()) << printed[0];
  EXPECT_EQ(section->repository, nullptr);
  EXPECT_EQ(next(), "REPOSITORY");
}

// With the 2002 word set reserved as well, the paragraph is read; its
// periods are not its own and count as junk.
TEST_F(ConfigurationTest, RepositoryWithThe2002Words) {
  // Adds the second word set to the standard one; the parser is otherwise set up as in the other
  // tests.
  const int with2002 = standard | 2;
  CobolParser& p = source({"REPOSITORY", "    PROGRAM PAYROLL AS \"pay-roll\"",
                           "    FUNCTION TAX-RATE PROPERTY BALANCE.", "INPUT-OUTPUT SECTION."},
                          with2002);
  SectionRecovery inputOutput(&p, "INPUT-OUTPUT");
  Cobol::Repository* repository = kept(run([&] { return p.parseRepository(); }));
  ASSERT_NE(repository, nullptr);
  // The period after BALANCE is the one reported. REPOSITORY itself is written without a period
  // here, so there is just one message.
  EXPECT_EQ(printed, Strings{"E:Expected identification division paragraph, found '.'"});
  ASSERT_EQ(repository->programSpecifiers.size(), 1u);
  Cobol::ProgramSpecifier* program = repository->programSpecifiers[0];
  // The AS literal is kept without its quotes, beside the name. Lookup goes by the word in the
  // program, PAYROLL, and not by "pay-roll".
  EXPECT_STREQ(program->name->getAs(), "pay-roll");
  EXPECT_EQ(symbol("PAYROLL"), program);
  ASSERT_EQ(repository->functionSpecifiers.size(), 1u);
  EXPECT_EQ(repository->functionSpecifiers[0]->getClassNumber(),
            Cobol::ExternalFunctionSpecifier::classNumber);
  EXPECT_EQ(symbol("TAX-RATE"), repository->functionSpecifiers[0]);
  EXPECT_EQ(repository->propertySpecifiers.size(), 1u);
  EXPECT_EQ(symbol("BALANCE"), nullptr) << "properties are not declared";
  EXPECT_EQ(next(), "INPUT-OUTPUT");
}

TEST_F(ConfigurationTest, DebuggingModeCompilesTheDebuggingLinesAfterIt) {
  // Raw lines are needed because their first character matters: a D there marks a debugging line.
  // That line follows directly after the paragraph's period, so the mode has to be in force before
  // the parser reads on, or DEBUG-WORD would be skipped.
  CobolParser& on = rawSource({" SOURCE-COMPUTER. LINUX-BOX WITH DEBUGGING MODE.",
                               "D    DEBUG-WORD", "     PLAIN-WORD"});
  Cobol::SourceComputer* computer = kept(run([&] { return on.parseSourceComputer(); }));
  EXPECT_EQ(computer->debuggingMode, 1);
  EXPECT_TRUE(on.debuggingMode);
  EXPECT_EQ(next(), "DEBUG-WORD");

  // The same lines without the clause: the debugging line is passed over, and the next word comes
  // from the line after it.
  CobolParser& off = rawSource({" SOURCE-COMPUTER. LINUX-BOX.", "D    DEBUG-WORD",
                                "     PLAIN-WORD"});
  kept(run([&] { return off.parseSourceComputer(); }));
  EXPECT_FALSE(off.debuggingMode);
  EXPECT_EQ(next(), "PLAIN-WORD");
}

TEST_F(ConfigurationTest, SourceComputerReadsAnythingElseAsComment) {
  // BIG is taken as the computer's name, and the words after it are skipped to the period without
  // a message.
  CobolParser& p = source({"SOURCE-COMPUTER. BIG IRON MODEL 9.", "OBJECT-COMPUTER."});
  Cobol::SourceComputer* computer = kept(run([&] { return p.parseSourceComputer(); }));
  EXPECT_STREQ(computer->getName(), "BIG");
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(next(), "OBJECT-COMPUTER");

  // WITH is the exception to that skipping: it has to introduce DEBUGGING MODE, and anything else
  // is an error. Recovery still ends at the next paragraph.
  CobolParser& q = source({"SOURCE-COMPUTER. BIG WITH TESTING.", "OBJECT-COMPUTER."});
  kept(run([&] { return q.parseSourceComputer(); }));
  EXPECT_EQ(printed, Strings{"E:Expected DEBUGGING MODE, found 'TESTING'"});
  EXPECT_EQ(next(), "OBJECT-COMPUTER");
}

TEST_F(ConfigurationTest, ACommentWithoutPeriodEndsAtTheNextParagraph) {
  // The skipping must stop at a paragraph header as well as at a period. Otherwise a forgotten
  // period would swallow OBJECT-COMPUTER and its clauses.
  CobolParser& p = source({"SOURCE-COMPUTER. BIG IRON", "OBJECT-COMPUTER."});
  kept(run([&] { return p.parseSourceComputer(); }));
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(next(), "OBJECT-COMPUTER");
}

TEST_F(ConfigurationTest, ObjectComputerClauses) {
  CobolParser& p = source({"OBJECT-COMPUTER. LINUX-BOX MEMORY SIZE 64 WORDS",
                           "    SEGMENT-LIMIT IS 40.", "SPECIAL-NAMES."});
  // Set before the parse, because the messages are printed while the clauses are being read.
  wantWarnings = true;
  Cobol::ObjectComputer* computer = kept(run([&] { return p.parseObjectComputer(); }));
  EXPECT_STREQ(computer->getName(), "LINUX-BOX");
  EXPECT_EQ(printed, (Strings{"W:MEMORY SIZE clause is obsolete and ignored",
                              "W:SEGMENT-LIMIT clause is obsolete and ignored"}));
  EXPECT_EQ(next(), "SPECIAL-NAMES");
}

TEST_F(ConfigurationTest, ObjectComputerIsACommentInTheHp3000Dialect) {
  CobolParser& p = source({"OBJECT-COMPUTER. HP-3000 WHATEVER (IT) SAYS", "    AND MORE",
                           "SPECIAL-NAMES."},
                          hp3000);
  Cobol::ObjectComputer* computer = kept(run([&] { return p.parseObjectComputer(); }));
  // The whole text counts as comment here, with its parentheses and its second line, so no name is
  // kept. Code that uses the computer's name has to allow for null.
  EXPECT_EQ(computer->getName(), nullptr);
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(next(), "SPECIAL-NAMES");
}

TEST_F(ConfigurationTest, AnEmptyObjectComputerInTheHp3000Dialect) {
  // There is no comment text to skip, so the skipping must not take SPECIAL-NAMES for the start of
  // it.
  CobolParser& p = source({"OBJECT-COMPUTER.", "SPECIAL-NAMES."}, hp3000);
  kept(run([&] { return p.parseObjectComputer(); }));
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(next(), "SPECIAL-NAMES");
}

// ---------------------------------------------------------------------
// Mnemonic names

struct MnemonicCase {
  // One row: a label, a clause written without its period, the dialect, the number of entries
  // expected in each of the three lists, and the exact messages in order.
  const char* name;
  const char* clause;
  int dialect;
  int switches, features, devices;
  Strings messages;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MnemonicCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const MnemonicCase& c, std::ostream* out) { *out << c.name; }

// Joins the parameter to the fixture, so the test body can use specialNames(), printed and next()
// along with GetParam().
class MnemonicTest : public ConfigurationTest, public ::testing::WithParamInterface<MnemonicCase> {};

TEST_P(MnemonicTest, RecognisesTheImplementorNamesOfTheDialect) {
  const MnemonicCase& c = GetParam();
  Cobol::SpecialNames* names = specialNames({std::string(c.clause) + "."}, c.dialect);
  EXPECT_EQ(names->switchNames.size(), static_cast<size_t>(c.switches));
  EXPECT_EQ(names->featureNames.size(), static_cast<size_t>(c.features));
  EXPECT_EQ(names->deviceNames.size(), static_cast<size_t>(c.devices));
  EXPECT_EQ(printed, c.messages);
  // Holds for the failing rows as well: whatever was wrong in the clause, parsing ends at the
  // section that follows.
  EXPECT_EQ(next(), "INPUT-OUTPUT");
}

// Numbered names are tried at the ends of their range and just outside it, such as C12 and C13. A
// name the dialect lacks gives two messages: the word itself, then the IS found where the period
// was due. An entry whose mnemonic name is missing is reported but still counted, as in
// FeatureWithoutName. CRT is a name only after CONSOLE; after SYSOUT it is refused and left
// unread, so CRT STATUS is then read as a clause and there is only one message.
INSTANTIATE_TEST_SUITE_P(
    SpecialNames, MnemonicTest,
    ::testing::Values(
        MnemonicCase{"Switch0", "SWITCH-0 IS FIRST-SWITCH", standard, 1, 0, 0, {}},
        MnemonicCase{"Switch8", "SWITCH-8 IS LAST-SWITCH", standard, 1, 0, 0, {}},
        MnemonicCase{"Switch9", "SWITCH-9 IS NO-SWITCH", standard, 0, 0, 0,
                     {"E:Expected special-names clause, found 'SWITCH-9'",
                      "E:Expected '.', found 'IS'"}},
        MnemonicCase{"Sw3Standard", "SW3 IS THIRD", standard, 0, 0, 0,
                     {"E:Expected special-names clause, found 'SW3'",
                      "E:Expected '.', found 'IS'"}},
        MnemonicCase{"Sw3Hp3000", "SW3 IS THIRD", hp3000, 1, 0, 0, {}},
        MnemonicCase{"Sw15Hp3000", "SW15 IS FINAL-SWITCH", hp3000, 1, 0, 0, {}},
        MnemonicCase{"Sw16Hp3000", "SW16 IS NONE", hp3000, 0, 0, 0,
                     {"E:Expected special-names clause, found 'SW16'",
                      "E:Expected '.', found 'IS'"}},
        // The printer's channels: C01 to C12, and to C16 on the HP-3000.
        MnemonicCase{"C01Standard", "C01 IS TOP-OF-FORM", standard, 0, 1, 0, {}},
        MnemonicCase{"C12Standard", "C12 IS LAST-CHANNEL", standard, 0, 1, 0, {}},
        MnemonicCase{"C13Standard", "C13 IS NO-CHANNEL", standard, 0, 0, 0,
                     {"E:Expected special-names clause, found 'C13'",
                      "E:Expected '.', found 'IS'"}},
        MnemonicCase{"C00Standard", "C00 IS NO-CHANNEL", standard, 0, 0, 0,
                     {"E:Expected special-names clause, found 'C00'",
                      "E:Expected '.', found 'IS'"}},
        MnemonicCase{"C01Hp3000", "C01 IS TOP-OF-FORM", hp3000, 0, 1, 0, {}},
        MnemonicCase{"C16Hp3000", "C16 IS LAST-CHANNEL", hp3000, 0, 1, 0, {}},
        MnemonicCase{"C17Hp3000", "C17 IS NO-CHANNEL", hp3000, 0, 0, 0,
                     {"E:Expected special-names clause, found 'C17'",
                      "E:Expected '.', found 'IS'"}},
        MnemonicCase{"ChannelsAmongOtherClauses",
                     "SYSOUT IS PRT C01 IS TOP-OF-FORM CONSOLE IS CRT C02 CH-2",
                     standard, 0, 2, 2, {}},
        MnemonicCase{"ConditionCodeHp3000", "CONDITION-CODE IS CC", hp3000, 0, 1, 0, {}},
        // The condition code is the HP-3000's own: elsewhere it names nothing.
        MnemonicCase{"ConditionCodeStandard", "CONDITION-CODE IS CC", standard, 0, 0, 0,
                     {"E:Expected special-names clause, found 'CONDITION-CODE'",
                      "E:Expected '.', found 'IS'"}},
        MnemonicCase{"Top", "TOP IS NEW-PAGE", standard, 0, 1, 0, {}},
        MnemonicCase{"ArgumentValue", "ARGUMENT-VALUE ARG-VAL", standard, 0, 1, 0, {}},
        MnemonicCase{"Console", "CONSOLE IS OPERATOR", standard, 0, 0, 1, {}},
        MnemonicCase{"Sysin", "SYSIN IS CARD-READER", standard, 0, 0, 1, {}},
        MnemonicCase{"Sysout", "SYSOUT IS PRINTER-OUT", standard, 0, 0, 1, {}},
        MnemonicCase{"Syserr", "SYSERR IS ERR-OUT", standard, 0, 0, 1, {}},
        // CRT, reserved, names the console as programs for other
        // compilers write it.
        MnemonicCase{"ConsoleIsCrt", "CONSOLE IS CRT", standard, 0, 0, 1, {}},
        MnemonicCase{"ConsoleIsCrtBeforeCrtStatus", "CONSOLE IS CRT CRT STATUS IS A", standard, 0, 0, 1, {}},
        MnemonicCase{"SysoutIsCrtStatus", "SYSOUT IS CRT STATUS IS A", standard, 0, 0, 1,
                     {"E:Expected mnemonic name, found 'CRT'"}},
        MnemonicCase{"FeatureWithoutName", "COMMAND-LINE", standard, 0, 1, 0,
                     {"E:Expected mnemonic name, found '.'"}},
        MnemonicCase{"SwitchIsWithoutName", "SWITCH-1 IS", standard, 1, 0, 0,
                     {"E:Expected mnemonic name, found '.'"}},
        MnemonicCase{"ManyInAnyOrder", "CONSOLE IS OPERATOR SWITCH-1 IS S1 TOP IS NEW-PAGE",
                     standard, 1, 1, 1, {}}));

// A switch can put up to three names in the symbol table: the mnemonic name leads to the switch
// itself, while each status name leads to a node of its own.
TEST_F(ConfigurationTest, SwitchStatusesAreDeclared) {
  Cobol::SpecialNames* names = specialNames(
      {"SWITCH-1 IS DEBUG-SWITCH ON STATUS IS DEBUG-ON", "    OFF STATUS IS DEBUG-OFF",
       "SWITCH-2 ON STATUS IS TRACE-ON."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_EQ(names->switchNames.size(), 2u);
  Cobol::SwitchName* debug = names->switchNames[0];
  // The implementor's word and the programmer's word are kept apart: getName() gives SWITCH-1,
  // getMnemonicName() the name chosen for it.
  EXPECT_STREQ(debug->getName(), "SWITCH-1");
  EXPECT_STREQ(debug->getMnemonicName(), "DEBUG-SWITCH");
  ASSERT_NE(debug->onStatus, nullptr);
  ASSERT_NE(debug->offStatus, nullptr);
  EXPECT_EQ(symbol("DEBUG-SWITCH"), debug);
  EXPECT_EQ(symbol("DEBUG-ON"), debug->onStatus);
  EXPECT_EQ(symbol("DEBUG-OFF"), debug->offStatus);
  // Without a mnemonic name only the status is declared.
  Cobol::SwitchName* trace = names->switchNames[1];
  EXPECT_EQ(trace->getMnemonicName(), nullptr);
  EXPECT_EQ(symbol("TRACE-ON"), trace->onStatus);
}

TEST_F(ConfigurationTest, ADuplicateStatusLeavesNothingBehind) {
  Cobol::SpecialNames* names =
      specialNames({"SWITCH-1 ON FIRST-ON ON SECOND-ON", "OFF FIRST-OFF OFF SECOND-OFF."});
  // The first status is kept and the second dropped, unlike CURRENCY, where the last clause
  // counts. The name of a dropped status must not remain in the symbol table, or a lookup would
  // lead to a node the switch does not hold.
  EXPECT_EQ(printed, (Strings{"E:duplicate ON clause", "E:duplicate OFF clause"}));
  Cobol::SwitchName* entry = names->switchNames.at(0);
  EXPECT_STREQ(entry->onStatus->getName(), "FIRST-ON");
  EXPECT_STREQ(entry->offStatus->getName(), "FIRST-OFF");
  EXPECT_EQ(symbol("SECOND-ON"), nullptr);
  EXPECT_EQ(symbol("SECOND-OFF"), nullptr);
  EXPECT_EQ(symbol("FIRST-ON"), entry->onStatus);
  EXPECT_EQ(next(), "INPUT-OUTPUT");
}

// ---------------------------------------------------------------------
// ALPHABET, SYMBOLIC CHARACTERS, CLASS

TEST_F(ConfigurationTest, AlphabetCodeSetOrLiterals) {
  Cobol::SpecialNames* names = specialNames(
      {"ALPHABET STD IS STANDARD-1", "ALPHABET MINE IS \"A\" THRU \"Z\" \"0\" ALSO \"1\" \"*\"."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_EQ(names->alphabets.size(), 2u);
  EXPECT_STREQ(names->alphabets[0]->getAlphabetName(), "STD");
  EXPECT_STREQ(names->alphabets[0]->getCharacterCodeSet(), "STANDARD-1");
  const auto& literals = names->alphabets[1]->literals;
  // Three entries, each of another class: "A" THRU "Z" is a range, "0" ALSO "1" a list of two
  // literals sharing one position, and "*" a single literal. The class number tells which cast is
  // right.
  ASSERT_EQ(literals.size(), 3u);
  EXPECT_EQ(literals[0]->getClassNumber(), Cobol::AlphabetLiteralRange::classNumber);
  EXPECT_EQ(literals[1]->getClassNumber(), Cobol::AlphabetLiteralList::classNumber);
  EXPECT_EQ(static_cast<Cobol::AlphabetLiteralList*>(literals[1])->literals.size(), 2u);
  EXPECT_EQ(literals[2]->getClassNumber(), Cobol::SimpleAlphabetLiteral::classNumber);
}

// Strings the values of all the clauses together in source order, so the borders between clauses
// are lost. Characters that were given no value are included, with what they hold.
std::vector<unsigned> values(Cobol::SpecialNames* names) {
  std::vector<unsigned> found;
  for (Cobol::Symbolic* symbolic : names->symbolics) {
    for (Cobol::SymbolicCharacter* character : symbolic->characters) {
      found.push_back(character->value);
    }
  }
  return found;
}

TEST_F(ConfigurationTest, SymbolicValuesGoInOrderAcrossGroups) {
  // One clause lists the names and then the values, the other pairs each name with its value. Both
  // have to come to 8 and 10. The first result is still read after the second parse, so it must
  // outlive the parser call that made it.
  Cobol::SpecialNames* grouped = specialNames({"SYMBOLIC CHARACTERS BELL TAB ARE 8 10."});
  EXPECT_TRUE(printed.empty());
  Cobol::SpecialNames* paired =
      specialNames({"ALPHABET ASCII-SET IS STANDARD-1",
                    "SYMBOLIC CHARACTERS BELL IS 8 TAB IS 10 IN ASCII-SET."});
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(values(grouped), (std::vector<unsigned>{8, 10}));
  EXPECT_EQ(values(paired), values(grouped));
  EXPECT_STREQ(paired->symbolics[0]->getAlphabetName(), "ASCII-SET");
  // The name is looked up in the second source, the last one read, and leads to the second
  // character of that clause.
  EXPECT_EQ(symbol("TAB"), paired->symbolics[0]->characters[1]);
}

// IN alphabet-name counts the ordinals in that alphabet; the values
// kept are the native ordinals.
TEST_F(ConfigurationTest, SymbolicOrdinalsCountInTheirAlphabet) {
  // Ordinals count from 1, so an ordinal is the character code plus one. In EBCDIC, ordinal 194 is
  // code 193, the letter A, and 65 is code 64, the space. In BACK, "Z" is first, "Y" and "y" share
  // the second place, and the number 66 is the native ordinal of A in the third.
  Cobol::SpecialNames* names = specialNames(
      {"ALPHABET EBC IS EBCDIC", "ALPHABET BACK IS \"Z\" \"Y\" ALSO \"y\" 66",
       "SYMBOLIC CHARACTERS E-A E-SPACE IS 194 65 IN EBC",
       "SYMBOLIC CHARACTERS B-Z B-Y B-A B-NEXT IS 1 2 3 4 IN BACK."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  // A position shared through ALSO stands for its first literal, so 2 gives Y and not y. Position
  // 4 lies past the characters BACK lists and goes to the lowest native character not named there,
  // code 0, so its ordinal is 1.
  EXPECT_EQ(values(names), (std::vector<unsigned>{'A' + 1, ' ' + 1, 'Z' + 1, 'Y' + 1, 'A' + 1, 1}));
}

TEST_F(ConfigurationTest, SymbolicAlphabetMustBeKnown) {
  Cobol::SpecialNames* undefined = specialNames({"SYMBOLIC CHARACTERS BELL IS 8 IN NOWHERE."});
  EXPECT_EQ(printed, Strings{"E:Alphabet 'NOWHERE' is not defined"});
  // With no alphabet to count in, the value stays as written.
  EXPECT_EQ(values(undefined), (std::vector<unsigned>{8}));
  // Here the alphabet is declared, but its code set is not one the parser can translate, which is
  // a different message from that for an undeclared name.
  specialNames({"ALPHABET ODD IS KOI8", "SYMBOLIC CHARACTERS BELL IS 8 IN ODD."});
  EXPECT_EQ(printed, Strings{"E:Alphabet 'ODD': the code set KOI8 is not known"});
}

TEST_F(ConfigurationTest, SymbolicValueCountsMustMatch) {
  Cobol::SpecialNames* many = specialNames({"SYMBOLIC CHARACTERS BELL IS 8 10 12."});
  // One message for each surplus value, here 10 and 12; the name keeps the first value, 8.
  EXPECT_EQ(printed, (Strings{"E:Too many values", "E:Too many values"}));
  EXPECT_EQ(values(many), (std::vector<unsigned>{8}));
  Cobol::SpecialNames* few = specialNames({"SYMBOLIC CHARACTERS BELL TAB CR IS 8."});
  // A shortage is reported once, however many names go without. Those names stay in the list with
  // 0, which is no real ordinal because ordinals start at 1.
  EXPECT_EQ(printed, Strings{"E:Not enough values"});
  EXPECT_EQ(values(few), (std::vector<unsigned>{8, 0, 0}));
}

TEST_F(ConfigurationTest, DataClassIsDeclared) {
  Cobol::SpecialNames* names =
      specialNames({"CLASS HEX-DIGIT IS \"0\" THRU \"9\" \"A\" THRU \"F\"."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_EQ(names->dataClasses.size(), 1u);
  // Each THRU pair is one value of the class, so "0" to "9" and "A" to "F" make two, not sixteen.
  EXPECT_EQ(names->dataClasses[0]->values.size(), 2u);
  EXPECT_EQ(symbol("HEX-DIGIT"), names->dataClasses[0]);
}

// ---------------------------------------------------------------------
// CURRENCY, DECIMAL-POINT and the clauses after them

TEST_F(ConfigurationTest, CurrencySignSetsTheSymbol) {
  Cobol::SpecialNames* names = specialNames({"CURRENCY SIGN IS \"E\"."});
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(parser->currencySymbol, 'E');
  // The node keeps the literal as text, while the parser keeps the single character that pictures
  // are compiled with.
  EXPECT_STREQ(names->currencySigns.at(0)->getCurrency(), "E");

  // A literal that is too long is reported, but its first character still becomes the symbol.
  specialNames({"CURRENCY SIGN IS \"EU\"."});
  EXPECT_EQ(printed, Strings{"E:Currency symbol must be 1 character long"});
  EXPECT_EQ(parser->currencySymbol, 'E') << "the first character is taken all the same";

  specialNames({"CURRENCY \"E\" CURRENCY \"F\"."});
  EXPECT_EQ(parser->currencySymbol, 'F') << "the last clause counts";
}

// SYMBOL is no reserved word: the PICTURE SYMBOL phrase always reports it
// missing, and recovery passes over the rest.
TEST_F(ConfigurationTest, PictureSymbolIsNotRecognised) {
  Cobol::SpecialNames* names = specialNames({"CURRENCY SIGN IS \"EUR\" WITH PICTURE SYMBOL \"E\"."});
  ASSERT_FALSE(printed.empty());
  EXPECT_EQ(printed[0], "E:Missing 'SYMBOL'");
  // The clause is given up before the symbol is set, so the parser keeps '$'. The node is in the
  // list all the same: an entry in currencySigns does not prove that the symbol was changed.
  EXPECT_EQ(parser->currencySymbol, '$');
  EXPECT_EQ(names->currencySigns.size(), 1u);
  EXPECT_EQ(next(), "INPUT-OUTPUT");
}

TEST_F(ConfigurationTest, DecimalPointIsComma) {
  // The second line lies outside the paragraph. It is there for the literals read below, after the
  // new settings have taken effect.
  Cobol::SpecialNames* names = specialNames({"DECIMAL-POINT IS COMMA.", "1,5 2,"});
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(names->decimalPointIsComma, 1);
  EXPECT_EQ(parser->decimalPoint, ',');
  EXPECT_EQ(parser->groupingCharacter, '.');
  // After the paragraph the comma is the point of numeric literals.
  CobolParser& p = *parser;
  // The literal is handed on with a point, whatever character the source uses, so later code needs
  // to know only one form. These calls read on through the source, so their order matters.
  EXPECT_STREQ(p.numericLiteral(), "1.5");
  // The comma after the 2 has no digit behind it, so it is a separator and not a decimal point.
  EXPECT_STREQ(p.numericLiteral(), "2");
  // And of pictures, which are compiled with the parser's settings.
  Pic picture("9,99");
  // The first argument says that the comma is the decimal point, which is the case when the point
  // has become the grouping character. "9,99" then has three digits, two of them decimals; with
  // the comma as grouping it would have none.
  ASSERT_EQ(picture.compile(p.groupingCharacter == '.', p.currencySymbol), 1);
  EXPECT_EQ(picture.getDigits(), 3);
  EXPECT_EQ(picture.getDecimals(), 2);
}

TEST_F(ConfigurationTest, DecimalPointIsCommaInPictures) {
  // A data entry read after the paragraph.
  specialNames({"DECIMAL-POINT IS COMMA.", "01 AMOUNT PIC 9,99."});
  CobolParser& p = *parser;
  // Goes on with the parser that specialNames() left behind, which now stands at the data entry. A
  // new parser would have the default settings again.
  Cobol::DataRecord* amount = kept(run([&] {
    // Has to exist while the entry is parsed, so that an error in it would stop at the entry's
    // period.
    DotRecovery period(&p);
    Cobol::DataRecord* entry = p.parseDataRecord();
    // The attributes checked below are worked out in this step and not while the entry is read, so
    // it must come before them. There is nothing to patch when no entry was recognised.
    if (entry != nullptr) p.postPatch(entry);
    return entry;
  }));
  ASSERT_NE(amount, nullptr);
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_NE(amount->dataInfo, nullptr);
  EXPECT_EQ(amount->dataInfo->digits, 3);
  EXPECT_EQ(amount->dataInfo->decimals, 2);
  // The comma of an edited picture takes a place of its own in storage: three digits and one comma
  // make 4.
  EXPECT_EQ(amount->dataInfo->size, 4u);
}

// The clauses have a fixed order; one out of it is not recognised, and
// the paragraph's period is missing there.
TEST_F(ConfigurationTest, ClausesOutOfOrderAreNotRecognised) {
  Cobol::SpecialNames* names = specialNames({"DECIMAL-POINT IS COMMA CURRENCY SIGN IS \"E\"."});
  EXPECT_EQ(printed, Strings{"E:Expected '.', found 'CURRENCY'"});
  EXPECT_EQ(names->currencySigns.size(), 0u);
  EXPECT_EQ(parser->currencySymbol, '$');
  // The clause before the error keeps its effect: the decimal point has changed, while CURRENCY
  // was passed over and the symbol is still '$'.
  EXPECT_EQ(parser->decimalPoint, ',');
  EXPECT_EQ(next(), "INPUT-OUTPUT");
}

TEST_F(ConfigurationTest, NumericSignCursorAndCrtStatus) {
  Cobol::SpecialNames* names = specialNames(
      {"NUMERIC SIGN IS LEADING SEPARATE", "CURSOR IS CURSOR-POS IN SCREEN-DATA",
       "CRT STATUS IS KEY-STATUS."});
  EXPECT_TRUE(printed.empty()) << printed[0];
  ASSERT_NE(names->sign, nullptr);
  EXPECT_EQ(names->sign->leading, 1);
  EXPECT_EQ(names->sign->separate, 1);
  // The parser refers to the very nodes of the paragraph and not to copies, so they have to live
  // as long as the parser may use them. The same goes for the cursor and the CRT status item
  // below.
  EXPECT_EQ(parser->defaultSign, names->sign);
  ASSERT_NE(names->cursor, nullptr);
  // The name is that of the item itself; the qualifier SCREEN-DATA is not part of it. Neither item
  // is declared in this source, and that is not reported when the clause is read.
  EXPECT_STREQ(names->cursor->getName(), "CURSOR-POS");
  EXPECT_EQ(parser->cursorItem, names->cursor);
  ASSERT_NE(names->crtStatus, nullptr);
  EXPECT_STREQ(names->crtStatus->getName(), "KEY-STATUS");
  EXPECT_EQ(parser->crtStatusItem, names->crtStatus);
}

TEST_F(ConfigurationTest, AParagraphWithoutClauses) {
  specialNames({"NOTHING-KNOWN."});
  // One message here, not the two of the mnemonic cases, because the period follows directly on
  // the unknown word.
  EXPECT_EQ(printed, Strings{"E:Expected special-names clause, found 'NOTHING-KNOWN'"});
  EXPECT_EQ(next(), "INPUT-OUTPUT");

  // With no clause there is no period to miss either: the paragraph is empty and nothing is
  // reported.
  specialNames({});
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(next(), "INPUT-OUTPUT");
}

}  // namespace
