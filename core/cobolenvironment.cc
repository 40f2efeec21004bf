/*
 * Keeps a process-wide stack of pointers to the live environments, pushed by the constructor and
 * removed by the destructor. The setters change only their own object, while the static getters
 * read the top entry, so a setting is seen only while its environment is innermost. An empty stack
 * yields the defaults.
 */
#include "cobolenvironment.h"

#include <cstring>

CobolEnvironment** CobolEnvironment::environmentStack = nullptr;
int CobolEnvironment::tos = 0;
int CobolEnvironment::allocated = 0;

CobolEnvironment::CobolEnvironment()
    : point('.'), comma(','), currencySymbol('$'), currencyString(nullptr) {
  if (tos == allocated) {
    CobolEnvironment** grown = new CobolEnvironment*[allocated + 8];
    if (tos > 0) std::memcpy(grown, environmentStack, tos * sizeof *grown);
    delete[] environmentStack;
    environmentStack = grown;
    allocated += 8;
  }
  environmentStack[tos++] = this;
}

// Environments end in the reverse order of their start; should one end
// out of turn, it still leaves the stack and the others keep their order.
CobolEnvironment::~CobolEnvironment() {
  for (int i = tos - 1; i >= 0; --i) {
    if (environmentStack[i] != this) continue;
    // For the innermost entry the count is zero and nothing moves; removing entry 0 of 3 shifts
    // two pointers down.
    std::memmove(environmentStack + i, environmentStack + i + 1,
                 (tos - i - 1) * sizeof *environmentStack);
    --tos;
    break;
  }
  delete[] currencyString;
}

void CobolEnvironment::setDecimalPointIsComma() {
  // Assigns fixed values instead of swapping, so a second call changes nothing.
  point = ',';
  comma = '.';
}

void CobolEnvironment::setCurrencySign(char sign, char const* text) {
  currencySymbol = sign;
  delete[] currencyString;
  currencyString = nullptr;
  if (text == nullptr) return;
  size_t length = std::strlen(text);
  currencyString = new char[length + 1];
  std::memcpy(currencyString, text, length + 1);
}

char CobolEnvironment::getPoint() { return innermost() ? innermost()->point : '.'; }

char CobolEnvironment::getComma() { return innermost() ? innermost()->comma : ','; }

char CobolEnvironment::getCurrencySymbol() {
  return innermost() ? innermost()->currencySymbol : '$';
}

// The text stays owned by the environment: the pointer is valid until that environment ends or its
// sign is set again.
char const* CobolEnvironment::getCurrencyString() {
  return innermost() ? innermost()->currencyString : nullptr;
}
