#ifndef PANIC_REPORT_H
#define PANIC_REPORT_H

// Regular expressions for death tests that match panic reports exactly.

#include <string>

// text with every regular-expression metacharacter escaped.
inline std::string literally(const std::string& text) {
  std::string escaped;
  for (char c : text) {
    if (std::string("\\^$.|?*+()[]{}").find(c) != std::string::npos) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

inline std::string panicRule() { return std::string(80, '-'); }

// Matches a whole report, from its first rule to "Program aborted.".
inline std::string wholePanicReport(const std::string& function, const std::string& file, int line,
                                    const std::string& message) {
  return "^" +
         literally(panicRule() + "\nA fatal error occurred in:\n " + function + " (" + file + "@" +
                   std::to_string(line) + ")\n\nThe error is:\n " + message + "\n" + panicRule() +
                   "\n\nProgram aborted.\n") +
         "$";
}

// Matches the end of a report whose message is exactly message.
inline std::string panicMessage(const std::string& message) {
  return literally("\nThe error is:\n " + message + "\n" + panicRule() + "\n\nProgram aborted.\n") +
         "$";
}

#endif
