// Console DISPLAY: standard output, or the screen once it is active;
// standard error UPON SYSERR.
#include "display.h"

#include <iostream>
#include <string>

#include "cobolenvironment.h"
#include "screenroute.h"

namespace {

// Null while the screen is not active.
ScreenTextWriter screenWriter = nullptr;

// Set while a DISPLAY UPON SYSERR writes its operands.
bool toStandardError = false;

}  // namespace

DisplayToStandardError::DisplayToStandardError() {
  std::cout.flush();
  toStandardError = true;
}

DisplayToStandardError::~DisplayToStandardError() { toStandardError = false; }

void routeDisplayToScreen(ScreenTextWriter writer) {
  std::cout.flush();
  screenWriter = writer;
}

void display(char const* text, int length) {
  if (toStandardError) {
    if (length > 0) std::cerr.write(text, length);
    return;
  }
  if (screenWriter != nullptr) {
    screenWriter(text, length);
    return;
  }
  if (length > 0) std::cout.write(text, length);
}

void displayPieces(DisplayPiece const* pieces, int count) {
  if (toStandardError || screenWriter != nullptr) {
    for (int i = 0; i < count; ++i) display(pieces[i].text, pieces[i].length);
    return;
  }
  // Standard output takes the pieces under one sentry, as one write of
  // all of them would: a line costs one check of the stream, not one a
  // piece.
  const std::ostream::sentry ready(std::cout);
  if (!ready) return;
  std::streambuf* buffer = std::cout.rdbuf();
  for (int i = 0; i < count; ++i) {
    const int length = pieces[i].length;
    if (length > 0 && buffer->sputn(pieces[i].text, length) != length) {
      std::cout.setstate(std::ios::badbit);
      return;
    }
  }
}

void display(char c) { display(&c, 1); }

void display(CobXchar const* field, int length) {
  display(reinterpret_cast<char const*>(field), length);
}

void displayIndex(int value) {
  constexpr int digits = 9;
  char text[digits + 1];
  long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
  text[0] = value < 0 ? '-' : '+';
  for (int i = digits; i >= 1; --i) {
    text[i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  display(text, digits + 1);
}

// One call for the whole text, so that the sign and the digits go to the
// same place.
void display(SIDI const& value) {
  std::string text = value.toString();
  // Under DECIMAL-POINT IS COMMA the value shows the program's own point.
  const std::string::size_type point = text.find('.');
  if (point != std::string::npos) text[point] = CobolEnvironment::getPoint();
  display(text.data(), static_cast<int>(text.size()));
}
