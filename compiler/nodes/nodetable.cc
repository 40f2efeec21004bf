// Reading cobolnodes.def: one row per line, KEYWORD(argument, ...).
#include "nodetable.h"

#include <cctype>
#include <map>
#include <sstream>

namespace nodegen {

// Linear search that returns the first match, so with duplicate names the earlier row of the table
// wins. The pointer leads into the classes vector and is valid only until a class is added or the
// table goes away.
const NodeClass* NodeTable::find(const std::string& name) const {
  for (const NodeClass& c : classes)
    if (c.name == name) return &c;
  return nullptr;
}

// Works on the class number as written in the row, not on the position in classes; the same
// pointer lifetime applies.
const NodeClass* NodeTable::find(int number) const {
  for (const NodeClass& c : classes)
    if (c.number == number) return &c;
  return nullptr;
}

// Changes only the first character: "lineCount" gives "LineCount", and an empty name comes back
// empty. The cast to unsigned char is needed because toupper is undefined for negative char
// values.
std::string capitalised(const std::string& name) {
  std::string result = name;
  if (!result.empty())
    result[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(result[0])));
  return result;
}

namespace {

// One parsed argument. For a String, text holds the content without its quotes and with escapes
// resolved, so kind is the only thing that tells "12" in quotes from the number 12.
struct Argument {
  enum Kind { Word, Number, String } kind;
  std::string text;
};

bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// One row split into its keyword and arguments; false with a message when
// the row is not of the form KEYWORD(arg, ...).
bool splitRow(const std::string& row, std::string& keyword,
              std::vector<Argument>& arguments, std::string& error) {
  // The cursor i only moves forward, and each step below leaves it just past what it consumed.
  // Every access to row[i] needs the bounds test before it.
  size_t i = 0;
  auto skipBlanks = [&] { while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i; };
  skipBlanks();
  size_t start = i;
  while (i < row.size() && isWordChar(row[i])) ++i;
  keyword = row.substr(start, i - start);
  if (keyword.empty()) { error = "expected a row keyword"; return false; }
  skipBlanks();
  if (i >= row.size() || row[i] != '(') { error = "expected '(' after " + keyword; return false; }
  ++i;
  skipBlanks();
  // An empty list is accepted here and yields no arguments; whether the keyword allows that is
  // decided later by RowReader.
  if (i < row.size() && row[i] == ')') {
    ++i;
  } else {
    for (;;) {
      skipBlanks();
      if (i >= row.size()) { error = "unterminated row, expected ')'"; return false; }
      // Word is the default kind, so the name branch below sets no kind.
      Argument argument{Argument::Word, ""};
      if (row[i] == '"') {
        argument.kind = Argument::String;
        ++i;
        bool closed = false;
        while (i < row.size()) {
          char c = row[i++];
          if (c == '"') { closed = true; break; }
          if (c == '\\') {
            // A backslash as the last character of the row leaves closed false, so it is reported
            // as an unterminated string.
            if (i >= row.size()) break;
            c = row[i++];
            if (c != '"' && c != '\\') { error = std::string("unknown escape \\") + c; return false; }
          }
          argument.text += c;
        }
        if (!closed) { error = "unterminated string"; return false; }
      } else if (isDigit(row[i])) {
        // Only digits are taken, so 12ab stops after 12 and the row fails at the separator test
        // below.
        argument.kind = Argument::Number;
        while (i < row.size() && isDigit(row[i])) argument.text += row[i++];
      } else if (isWordStart(row[i])) {
        while (i < row.size() && isWordChar(row[i])) argument.text += row[i++];
      } else {
        error = std::string("unexpected character '") + row[i] + "'";
        return false;
      }
      arguments.push_back(argument);
      skipBlanks();
      // After a comma the loop demands another argument: in X(1,) the ')' is reported as an
      // unexpected character.
      if (i < row.size() && row[i] == ',') { ++i; continue; }
      if (i < row.size() && row[i] == ')') { ++i; break; }
      error = "expected ',' or ')'";
      return false;
    }
  }
  skipBlanks();
  // Only a // comment may follow the closing parenthesis; a single slash is an error.
  if (i < row.size() && row.compare(i, 2, "//") != 0) {
    error = "unexpected text after ')'";
    return false;
  }
  return true;
}

// Single source for the member keywords: read() uses it both to recognise a member row and to get
// its kind. The map is built once, on the first call.
const std::map<std::string, MemberKind>& memberKeywords() {
  static const std::map<std::string, MemberKind> keywords = {
      {"TEXT", MemberKind::Text}, {"FLAG", MemberKind::Flag},
      {"CODE8", MemberKind::Code8}, {"U16", MemberKind::U16},
      {"S16", MemberKind::S16}, {"U32", MemberKind::U32},
      {"NODE", MemberKind::Node}, {"LIST", MemberKind::List}};
  return keywords;
}

// Reads the rows of one table; keeps the state between rows.
class RowReader {
 public:
  RowReader(NodeTable& table, std::vector<Diagnostic>& diagnostics)
      : table(table), diagnostics(diagnostics) {}

  void read(int line, const std::string& keyword, const std::vector<Argument>& arguments) {
    this->line = line;
    // Borrowed from the caller and replaced with each row, so the read methods may use it only
    // while this call runs.
    this->arguments = &arguments;
    if (keyword == "VERSION") readVersion();
    else if (keyword == "FAMILY") readFamily();
    else if (keyword == "CLASS") readClass();
    else if (memberKeywords().count(keyword)) readMember(memberKeywords().at(keyword));
    else error("unknown row keyword " + keyword);
  }

  void error(const std::string& message) { diagnostics.push_back({line, message}); }

 private:
  // The argument at position index, which must be of the given kind.
  bool want(size_t index, Argument::Kind kind, const char* what, std::string& out) {
    // Position is tested before kind, and out is written only on success. Callers chain these
    // calls with ||, so the first failure ends the row with a single message.
    const std::vector<Argument>& args = *arguments;
    if (index >= args.size()) { error(std::string("missing ") + what); return false; }
    if (args[index].kind != kind) { error(std::string("expected ") + what + ", got '" + args[index].text + "'"); return false; }
    out = args[index].text;
    return true;
  }

  bool wantCount(size_t low, size_t high) {
    size_t n = arguments->size();
    if (n < low || n > high) {
      std::ostringstream message;
      message << "expected " << low;
      if (high != low) message << " to " << high;
      message << " arguments, got " << n;
      error(message.str());
      return false;
    }
    return true;
  }

  // Expects digits only, as a Number argument guarantees. The limit of six digits, leading zeros
  // included, keeps std::stoi from overflowing or throwing.
  static bool toNumber(const std::string& digits, int& value) {
    if (digits.empty() || digits.size() > 6) return false;
    value = std::stoi(digits);
    return true;
  }

  void readVersion() {
    std::string stamp;
    if (!wantCount(1, 1) || !want(0, Argument::Number, "a version stamp", stamp)) return;
    // Rows are counted from 1, so versionLine 0 means that no stamp has been accepted yet.
    if (table.versionLine != 0) { error("second VERSION row"); return; }
    // The stamp stays text, since 14 digits do not fit a 32-bit int. Only its length is tested,
    // not whether it is a real date.
    if (stamp.size() != 14) { error("the version stamp must have 14 digits (YYYYMMDDhhmmss)"); return; }
    table.version = stamp;
    table.versionLine = line;
  }

  void readFamily() {
    Family family;
    family.line = line;
    std::string first, last;
    if (!wantCount(3, 3) || !want(0, Argument::Number, "the first class number", first) ||
        !want(1, Argument::Number, "the last class number", last) ||
        !want(2, Argument::String, "a title string", family.title))
      return;
    if (!toNumber(first, family.first) || !toNumber(last, family.last)) { error("class number out of range"); return; }
    // Equal bounds are allowed and describe a family of one number.
    if (family.first > family.last) { error("family range runs backwards"); return; }
    table.families.push_back(family);
  }

  void readClass() {
    NodeClass nodeClass;
    nodeClass.line = line;
    std::string number, tag;
    if (!wantCount(4, 5) || !want(0, Argument::Number, "the class number", number) ||
        !want(1, Argument::Word, "the class name", nodeClass.name) ||
        !want(2, Argument::Word, "the base class name", nodeClass.base) ||
        !want(3, Argument::String, "a meaning string", nodeClass.meaning))
      return;
    if (!toNumber(number, nodeClass.number)) { error("class number out of range"); return; }
    if (arguments->size() == 5) {
      if (!want(4, Argument::Word, "a class tag", tag)) return;
      if (tag == "BASE_ONLY") nodeClass.tag = ClassTag::BaseOnly;
      else if (tag == "NEVER_BUILT") nodeClass.tag = ClassTag::NeverBuilt;
      else { error("unknown class tag " + tag); return; }
    }
    if (table.families.empty()) { error("CLASS row before any FAMILY row"); return; }
    // A class belongs to the last accepted FAMILY row, so the order of rows matters: after two
    // families the index is 1. The number is not compared with the family's range here.
    nodeClass.family = static_cast<int>(table.families.size()) - 1;
    table.classes.push_back(nodeClass);
  }

  void readMember(MemberKind kind) {
    Member member;
    member.line = line;
    member.kind = kind;
    // next walks the positions because the layout depends on the kind: the meaning string is
    // argument 1 for TEXT but argument 3 for NODE and LIST, which put target and ownership before
    // it.
    size_t next = 0;
    if (!want(next++, Argument::Word, "the member name", member.name)) return;
    bool pointer = kind == MemberKind::Node || kind == MemberKind::List;
    if (pointer) {
      std::string ownership;
      if (!want(next++, Argument::Word, "the target class", member.target) ||
          !want(next++, Argument::Word, "OWNS, REFERS or MIXED", ownership))
        return;
      if (ownership == "OWNS") member.ownership = Ownership::Owns;
      else if (ownership == "REFERS") member.ownership = Ownership::Refers;
      else if (ownership == "MIXED") member.ownership = Ownership::Mixed;
      else { error("expected OWNS, REFERS or MIXED, got " + ownership); return; }
    }
    if (!want(next++, Argument::String, "a meaning string", member.meaning)) return;
    // Whatever follows the meaning is an option, in any order. An option that is known but wrong
    // for the kind, such as NOPRINT on a NODE, ends in the same error as an unknown one.
    for (; next < arguments->size(); ++next) {
      std::string option;
      if (!want(next, Argument::Word, "a member option", option)) return;
      if (option == "NOPRINT" && !pointer) member.noPrint = true;
      else if (option == "HIDES") member.hides = true;
      else if (option == "FLOOR_AT_ZERO" && (kind == MemberKind::U32 || kind == MemberKind::U16)) member.floorAtZero = true;
      else { error("option " + option + " does not apply to this member"); return; }
    }
    if (table.classes.empty()) { error("member row before any CLASS row"); return; }
    // Reached only when the whole row is valid, so a rejected row leaves no half-filled member.
    // The member joins the last accepted class.
    table.classes.back().members.push_back(member);
  }

  NodeTable& table;
  std::vector<Diagnostic>& diagnostics;
  int line = 0;
  const std::vector<Argument>* arguments = nullptr;
};

}  // namespace

NodeTable readNodeTable(const std::string& text, std::vector<Diagnostic>& diagnostics) {
  NodeTable table;
  RowReader reader(table, diagnostics);
  std::istringstream in(text);
  std::string row;
  // The increment sits in the loop header so that skipped and faulty rows still count and
  // diagnostics keep the true line number.
  for (int line = 1; std::getline(in, row); ++line) {
    size_t first = row.find_first_not_of(" \t\r");
    if (first == std::string::npos || row.compare(first, 2, "//") == 0) continue;
    // splitRow does not treat a carriage return as blank, so one left by a CRLF line end would be
    // reported as text after ')'. The row is not empty here, which back() requires.
    if (row.back() == '\r') row.pop_back();
    // Fresh for each row, because splitRow appends to arguments without clearing it.
    std::string keyword, error;
    std::vector<Argument> arguments;
    if (!splitRow(row, keyword, arguments, error)) {
      diagnostics.push_back({line, error});
      // Reading goes on after a bad row, so one run can report several errors.
      continue;
    }
    reader.read(line, keyword, arguments);
  }
  // Can be known only after the last row, and belongs to no line, hence 0. A VERSION row that was
  // rejected also leads here, in addition to its own message.
  if (table.versionLine == 0) diagnostics.push_back({0, "the table has no VERSION row"});
  return table;
}

}  // namespace nodegen
