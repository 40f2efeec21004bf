#ifndef ZARVOSQL_H
#define ZARVOSQL_H

// Test stand-in of the SQL plug-in: it runs no SQL. Every call is written
// to the log named by ZARVO_SQL_LOG (appended; standard error when the
// variable is not set), and every CONNECT and execute takes its outcome
// from the next line of the script named by ZARVO_SQL_SCRIPT:
//
//   <SQLCODE> <SQLSTATE> [<column>|<column>|...]
//
// "\N" stands for a NULL column; lines starting with "#" are skipped.
// When the script has no line left the outcome is 0, "00000" and no
// columns.
//
// Result columns: getColumn () gives the indicator of the next column
// (-1 for NULL, else 0) without moving on; getColumn (<form>) stores that
// column into the host variable (a NULL leaves it unchanged) and moves
// on.
//
// sqlSQLCA fills an SQLCA record laid out as usual: SQLCAID X(8),
// SQLCABC S9(9) COMP-5, SQLCODE S9(9) COMP-5 at offset 12, and SQLSTATE
// X(5) at offset 131 when the record is long enough.

#include <string>
#include <vector>

#include "stringmove.h"
#include "tostring.h"
#include "trandle.h"

class ZarvoSqlBase {
 public:
  explicit ZarvoSqlBase(const char* kind, const char* table, const char* sql);
  virtual ~ZarvoSqlBase();

  // Binds the next "?" marker: its indicator (negative for NULL) and the
  // host variable in any runtime argument form.
  template <class T, class... Form>
  void addParameter(int indicator, T* variable, Form... form) {
    bind(indicator, toString(variable, form...));
  }
  void execute();
  int getColumn();
  template <class T, class... Form>
  void getColumn(T* variable, Form... form) {
    std::string text;
    if (nextColumn(text)) move0(variable, form..., text);
  }

 private:
  void bind(int indicator, const std::string& value);
  bool nextColumn(std::string& text);

  std::string kind;
  std::string table;
  std::string sql;
  std::vector<std::string> parameters;
  std::vector<std::string> columns;
  std::vector<bool> nulls;
  size_t column = 0;
};

class ZarvoSqlDelete : public ZarvoSqlBase {
 public:
  ZarvoSqlDelete(const char* table, const char* sql) : ZarvoSqlBase("DELETE", table, sql) {}
};
class ZarvoSqlInsert : public ZarvoSqlBase {
 public:
  ZarvoSqlInsert(const char* table, const char* sql) : ZarvoSqlBase("INSERT", table, sql) {}
};
class ZarvoSqlUpdate : public ZarvoSqlBase {
 public:
  ZarvoSqlUpdate(const char* table, const char* sql) : ZarvoSqlBase("UPDATE", table, sql) {}
};
class ZarvoSqlSelect : public ZarvoSqlBase {
 public:
  explicit ZarvoSqlSelect(const char* sql) : ZarvoSqlBase("SELECT", nullptr, sql) {}
};
class ZarvoSqlStatement : public ZarvoSqlBase {
 public:
  explicit ZarvoSqlStatement(const char* sql) : ZarvoSqlBase("STATEMENT", nullptr, sql) {}
};

// CONNECT: user, password, database and database type, each an address
// and a length (a null address for one not given).
void sqlCONNECT(const void* user, int userLength, const void* password, int passwordLength, const void* database,
                int databaseLength, const void* type, int typeLength);
void sqlSQLCA(void* area, int length);
int sqlSQLCODE();
// Five characters, NUL-terminated.
const char* sqlSQLSTATE();

#endif
