#include "comp_args.h"

#include <cstdio>
#include <cstring>
#include <functional>

#include "comp_panic.h"
#include "comp_text.h"

FormalParameter::FormalParameter(const Text& t) : type(typeConstCharPointer) {
  value.pointer = t.getData();
}

void FormalParameter::invalidConversion() { PANIC("Invalid conversion"); }

// ---------------------------------------------------------------------
// The formatter. A conversion is '%', flags ('0', '-', '+'), a width
// (digits or '*'), a precision ('.' and digits or '*') and one of the
// conversion characters % d u x b a c C s f. Every argument is checked
// against what its conversion needs.

namespace {

// The arguments of one formatting call, taken in order.
class Arguments {
 public:
  Arguments(int count, va_list list) : remaining(count) { va_copy(addresses, list); }
  ~Arguments() { va_end(addresses); }
  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  const FormalParameter& next() {
    if (remaining <= 0) PANIC("Missing parameter");
    --remaining;
    return *va_arg(addresses, const FormalParameter*);
  }

  // Trailing omitted arguments are allowed; only the first surplus one
  // is examined.
  void checkNoneLeft() {
    if (remaining > 0 && next().getType() != FormalParameter::typeNone) {
      PANIC("Too many parameters");
    }
  }

 private:
  int remaining;
  va_list addresses;
};

struct Conversion {
  bool zeroPad = false;
  bool leftJustify = false;
  bool plusSign = false;
  int width = 0;
  int precision = 0;
};

// Reads digits or a '*' (the next argument) at *format.
int readCount(const char*& format, Arguments& arguments) {
  if (*format == '*') {
    ++format;
    return arguments.next().operator int();
  }
  int count = 0;
  while (isN(*format)) count = count * 10 + (*format++ - '0');
  return count;
}

// Printable characters stand for themselves, every other byte for '.'.
struct NiceChars {
  char table[256];
  constexpr NiceChars() : table() {
    for (int b = 0; b < 256; ++b) table[b] = b >= 32 && b <= 126 ? static_cast<char>(b) : '.';
  }
};
constexpr NiceChars niceChar;

char* digitsOf(unsigned value, unsigned radix, char* end) {
  char* start = end;
  do {
    *--start = "0123456789abcdef"[value % radix];
    value /= radix;
  } while (value != 0);
  return start;
}

// Lays out sign, marker and digits within the width.
void addNumber(Text& out, const Conversion& conversion, const char* sign, const char* marker,
               unsigned value, unsigned radix) {
  char buffer[40];
  char* end = buffer + sizeof buffer;
  const char* digits = digitsOf(value, radix, end);
  const int digitCount = static_cast<int>(end - digits);
  const int fill = conversion.width -
                   static_cast<int>(std::strlen(sign) + std::strlen(marker)) - digitCount;
  if (conversion.leftJustify) {
    out.add(sign);
    out.add(marker);
    out.add(digits, digitCount);
    out.pad(out.size() + fill, ' ');
  } else if (conversion.zeroPad) {
    out.add(sign);
    out.add(marker);
    out.pad(out.size() + fill, '0');
    out.add(digits, digitCount);
  } else {
    out.pad(out.size() + fill, ' ');
    out.add(sign);
    out.add(marker);
    out.add(digits, digitCount);
  }
}

void addString(Text& out, const Conversion& conversion, const char* s) {
  if (s == nullptr) s = "(null)";
  // A precision bounds the characters read, as well as those written.
  const int n = static_cast<int>(conversion.precision > 0 ? strnlen(s, conversion.precision)
                                                          : std::strlen(s));
  if (conversion.leftJustify) {
    out.add(s, n);
    out.pad(out.size() + conversion.width - n, ' ');
  } else {
    out.pad(out.size() + conversion.width - n, ' ');
    out.add(s, n);
  }
}

void addFixed(Text& out, const Conversion& conversion, double value) {
  const int n = std::snprintf(nullptr, 0, "%*.*f", conversion.width, conversion.precision, value);
  char* printed = static_cast<char*>(xalloc(n + 1));
  std::snprintf(printed, n + 1, "%*.*f", conversion.width, conversion.precision, value);
  out.add(printed, n);
  xfree(printed);
}

// Appends one conversion; a character that names none is copied with
// its '%' and takes no argument.
void addConversion(Text& out, char kind, Conversion conversion, Arguments& arguments) {
  switch (kind) {
    case 'd': {
      const int value = arguments.next().operator int();
      const char* sign = value < 0 ? "-" : conversion.plusSign ? "+" : "";
      const unsigned magnitude =
          value < 0 ? 0U - static_cast<unsigned>(value) : static_cast<unsigned>(value);
      addNumber(out, conversion, sign, "", magnitude, 10);
      break;
    }
    case 'u':
    case 'x':
    case 'b':
    case 'a': {
      const auto value = static_cast<unsigned>(arguments.next().operator int());
      const char* marker = "";
      if (kind == 'a') {
        // An address: '$' and zero-padded hexadecimal, 8 digits by default.
        marker = "$";
        conversion.zeroPad = true;
        if (conversion.width == 0) conversion.width = 9;
      }
      addNumber(out, conversion, "", marker, value, kind == 'u' ? 10 : kind == 'b' ? 2 : 16);
      break;
    }
    case 'c':
    case 'C': {
      const auto byte = static_cast<unsigned char>(arguments.next().operator int());
      const char one[2] = {kind == 'C' ? niceChar.table[byte] : static_cast<char>(byte), 0};
      addString(out, conversion, one);
      break;
    }
    case 's':
      addString(out, conversion, arguments.next().operator const char*());
      break;
    case 'f':
      addFixed(out, conversion, arguments.next().operator double());
      break;
    case '%':
      out.add('%');
      break;
    default:
      out.add('%');
      out.add(kind);
      break;
  }
}

// Whether an argument points into [begin, end]: formatting into a text
// that an argument points into would move or overwrite its characters.
bool anyArgumentPointsInto(const char* begin, const char* end, int n, va_list list) {
  va_list addresses;
  va_copy(addresses, list);
  bool found = false;
  const std::less_equal<const void*> notAfter;
  for (int i = 0; i < n && !found; ++i) {
    const FormalParameter& p = *va_arg(addresses, const FormalParameter*);
    if (p.getType() >= FormalParameter::typeVoidPointer &&
        p.getType() <= FormalParameter::typeConstDoublePointer) {
      const void* pointer = p.operator const void*();
      found = notAfter(begin, pointer) && notAfter(pointer, end);
    }
  }
  va_end(addresses);
  return found;
}

}  // namespace

void Text::vfadd_f(const char* format, int n, va_list args) {
  if (anyArgumentPointsInto(data, data + capacity, n, args)) {
    Text result;
    result.vfadd_f(format, n, args);
    add(result);
    return;
  }
  Arguments arguments(n, args);
  while (*format != 0) {
    if (*format != '%') {
      const char* percent = std::strchr(format, '%');
      const int plain = static_cast<int>(percent != nullptr ? percent - format : std::strlen(format));
      add(format, plain);
      format += plain;
      continue;
    }
    ++format;
    Conversion conversion;
    for (;; ++format) {
      if (*format == '0') {
        conversion.zeroPad = true;
      } else if (*format == '-') {
        conversion.leftJustify = true;
      } else if (*format == '+') {
        conversion.plusSign = true;
      } else {
        break;
      }
    }
    conversion.width = readCount(format, arguments);
    if (*format == '.') {
      ++format;
      conversion.precision = readCount(format, arguments);
    }
    const char kind = *format;
    if (kind == 0) {
      // An unfinished conversion at the end of the format.
      add('%');
      break;
    }
    ++format;
    addConversion(*this, kind, conversion, arguments);
  }
  arguments.checkNoneLeft();
}

void Text::fadd_f(const char* format, int n, ...) {
  va_list args;
  va_start(args, n);
  vfadd_f(format, n, args);
  va_end(args);
}

void Text::fset_f(const char* format, int n, ...) {
  va_list args;
  va_start(args, n);
  if (anyArgumentPointsInto(data, data + capacity, n, args)) {
    // An argument may be this text's old contents: format them first.
    Text result;
    result.vfadd_f(format, n, args);
    *this = result;
  } else {
    clear();
    vfadd_f(format, n, args);
  }
  va_end(args);
}

void Text::fadd(const char* format, const FormalParameter& p1) { fadd_f(format, 1, &p1); }

void Text::fadd(const char* format, const FormalParameter& p1, const FormalParameter& p2) {
  fadd_f(format, 2, &p1, &p2);
}

void Text::fadd(const char* format, const FormalParameter& p1, const FormalParameter& p2,
                const FormalParameter& p3) {
  fadd_f(format, 3, &p1, &p2, &p3);
}

void Text::fset(const char* format, const FormalParameter& p1) { fset_f(format, 1, &p1); }

void Text::fset(const char* format, const FormalParameter& p1, const FormalParameter& p2) {
  fset_f(format, 2, &p1, &p2);
}

void Text::fset(const char* format, const FormalParameter& p1, const FormalParameter& p2,
                const FormalParameter& p3) {
  fset_f(format, 3, &p1, &p2, &p3);
}
