// The HP-3000 compatibility stand-in: the condition code and the test
// intrinsics.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "intrinsics.h"
#include "plugins.h"

// The marker that the compiler looks for in the library file.
extern const char* const zarvo3000Marker = hpMagic;

namespace {
// The condition code before any intrinsic ran comes from ZARVO_CCODE.
int conditionCode = std::getenv("ZARVO_CCODE") != nullptr ? std::atoi(std::getenv("ZARVO_CCODE")) : 0;
}  // namespace

int CCODE() { return conditionCode; }

short ASCII(int value, short base, char* text) {
  if (base != 10 || text == nullptr) {
    conditionCode = -1;
    return 0;
  }
  char digits[16];
  const int length = std::snprintf(digits, sizeof digits, "%d", value);
  std::memcpy(text, digits, static_cast<size_t>(length));
  conditionCode = 0;
  return static_cast<short>(length);
}

void PRINT(char* text, short length, short) {
  std::fwrite(text, 1, length > 0 ? static_cast<size_t>(length) : 0, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
  conditionCode = 0;
}
