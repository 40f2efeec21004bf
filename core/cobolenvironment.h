// The SPECIAL-NAMES settings of the running program that change how
// numbers are read and edited: decimal point, grouping character and
// currency sign.
//
// Each call of a generated procedure declares one environment, which
// pushes itself on a process-wide stack; the innermost one belongs to the
// running program. Without any (as in the compiler) the defaults hold.
#ifndef COBOLENVIRONMENT_H
#define COBOLENVIRONMENT_H

class CobolEnvironment {
 public:
  char point;            // decimal point, '.' by default
  char comma;            // grouping character, ',' by default
  char currencySymbol;   // '$' by default
  char* currencyString;  // owned; the CURRENCY SIGN text or null

  CobolEnvironment();
  ~CobolEnvironment();
  CobolEnvironment(CobolEnvironment const&) = delete;
  CobolEnvironment& operator=(CobolEnvironment const&) = delete;

  // DECIMAL-POINT IS COMMA: point and grouping character exchange.
  void setDecimalPointIsComma();
  // Keeps a copy of text (null for none).
  void setCurrencySign(char sign, char const* text);

  static char getPoint();
  static char getComma();
  static char getCurrencySymbol();
  static char const* getCurrencyString();

  // The live environments, innermost last. The array grows by 8 entries
  // and is never freed.
  static CobolEnvironment** environmentStack;
  static int tos;
  static int allocated;

 private:
  static CobolEnvironment const* innermost() {
    return tos > 0 ? environmentStack[tos - 1] : nullptr;
  }
};

#endif
