// The SQL plug-in stand-in: a log of every call and outcomes read from a
// script, so that tests can check what a program hands to the plug-in
// and how it reacts to each outcome.
#include "zarvosql.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "plugins.h"

// The marker that the compiler looks for in the library file.
extern const char* const zarvoSqlMarker = sqlMagic;

namespace {

// The outcome of the latest CONNECT or execute, shared by all statements; nextOutcome sets it
// together with lastState.
int lastCode = 0;
char lastState[6] = "00000";

// The log is opened for appending and closed again for each line, so earlier lines are kept.
// Without ZARVO_SQL_LOG lines go to standard error; if the file cannot be opened the line is
// dropped.
void log(const std::string& line) {
  const char* path = std::getenv("ZARVO_SQL_LOG");
  FILE* file = path != nullptr ? std::fopen(path, "a") : stderr;
  if (file == nullptr) return;
  std::fprintf(file, "%s\n", line.c_str());
  if (file != stderr) std::fclose(file);
}

// The script's lines that have not been used yet.
std::vector<std::string>& script() {
  static std::vector<std::string> lines;
  static bool read = false;
  if (!read) {
    read = true;
    const char* path = std::getenv("ZARVO_SQL_SCRIPT");
    std::ifstream file(path != nullptr ? path : "");
    std::string line;
    std::vector<std::string> all;
    while (std::getline(file, line)) {
      if (!line.empty() && line[0] != '#') all.push_back(line);
    }
    // Stored in reverse, so that the script's next line is at the back, where pop_back takes it.
    lines.assign(all.rbegin(), all.rend());
  }
  return lines;
}

// Takes the next outcome: sets the status and gives the columns' text.
std::string nextOutcome() {
  std::vector<std::string>& lines = script();
  // With no script, or once it is used up, every call succeeds without a row.
  std::string line = lines.empty() ? "0 00000" : lines.back();
  if (!lines.empty()) lines.pop_back();
  lastCode = std::atoi(line.c_str());
  const size_t state = line.find(' ');
  std::string rest = state == std::string::npos ? "" : line.substr(state + 1);
  std::snprintf(lastState, sizeof lastState, "%.5s", rest.c_str());
  log("  -> " + std::to_string(lastCode) + " " + lastState);
  // The columns start after the five-character state and one blank: "0 00000 A|B" leaves "00000
  // A|B" in rest and returns "A|B", while "100 02000" returns nothing.
  return rest.size() > 6 ? rest.substr(6) : "";
}

std::string text(const void* address, int length) {
  if (address == nullptr) return "";
  std::string value(static_cast<const char*>(address), static_cast<size_t>(length));
  // Cuts at the first zero byte; without one, find gives npos and the whole value stays.
  value = value.substr(0, value.find('\0'));
  while (!value.empty() && value.back() == ' ') value.pop_back();
  return value;
}

}  // namespace

ZarvoSqlBase::ZarvoSqlBase(const char* kind, const char* table, const char* sql)
    : kind(kind), table(table != nullptr ? table : ""), sql(sql != nullptr ? sql : "") {}

ZarvoSqlBase::~ZarvoSqlBase() = default;

void ZarvoSqlBase::bind(int indicator, const std::string& value) {
  // A negative indicator means null, and the value is then ignored.
  parameters.push_back(indicator < 0 ? std::string("NULL") : "'" + value + "'");
}

void ZarvoSqlBase::execute() {
  std::string line = kind;
  if (!table.empty()) line += " [" + table + "]";
  line += " " + sql;
  for (const std::string& parameter : parameters) line += " | " + parameter;
  log(line);
  std::string row = nextOutcome();
  // The previous row goes even when this outcome brings none, so old columns cannot be read again.
  columns.clear();
  nulls.clear();
  column = 0;
  if (row.empty()) return;
  size_t start = 0;
  // Empty pieces count as columns: "A||B" gives three, the middle one empty but not null.
  for (;;) {
    const size_t bar = row.find('|', start);
    std::string value = row.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
    nulls.push_back(value == "\\N");
    columns.push_back(value == "\\N" ? "" : value);
    if (bar == std::string::npos) break;
    start = bar + 1;
  }
}

// Looks at the current column without moving on, so it has to be asked before nextColumn takes
// that column.
int ZarvoSqlBase::getColumn() { return column < columns.size() && nulls[column] ? -1 : 0; }

bool ZarvoSqlBase::nextColumn(std::string& value) {
  // False means either no column left, with value untouched, or a null column, which empties value
  // and is still passed over.
  if (column >= columns.size()) return false;
  const bool isNull = nulls[column];
  value = columns[column++];
  return !isNull;
}

void sqlCONNECT(const void* user, int userLength, const void* password, int passwordLength, const void* database,
                int databaseLength, const void* type, int typeLength) {
  // The password is never written anywhere.
  log("CONNECT user '" + text(user, userLength) + "'" + (password != nullptr && passwordLength > 0 ? " (password)" : "") +
      " TO " + text(database, databaseLength) + " TYPE " + text(type, typeLength));
  // A connect uses up one script line too; any columns on it are discarded.
  nextOutcome();
}

void sqlSQLCA(void* area, int length) {
  auto* bytes = static_cast<char*>(area);
  if (length >= 16) {
    std::memcpy(bytes, "SQLCA   ", 8);
    const int32_t size = length;
    const int32_t code = lastCode;
    std::memcpy(bytes + 8, &size, 4);
    std::memcpy(bytes + 12, &code, 4);
  }
  // The state fills bytes 131 to 135 without a terminator, hence the minimum of 136; a shorter
  // area goes without it.
  if (length >= 136) std::memcpy(bytes + 131, lastState, 5);
}

int sqlSQLCODE() { return lastCode; }

// Points into the shared buffer, whose text changes with the next outcome.
const char* sqlSQLSTATE() { return lastState; }
