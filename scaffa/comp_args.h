#ifndef COMP_ARGS_H
#define COMP_ARGS_H

// Typed arguments of the compiler's formatter (Text::vfadd_f).
//
// Each argument travels wrapped in a FormalParameter that records its
// type, so the formatter knows how many arguments it was given and can
// reject one whose type does not fit its conversion.

class Text;

class FormalParameter {
 public:
  // Type codes: -1 for an omitted argument; 1-12 the arithmetic types;
  // 13-25 a pointer to void and to each arithmetic type; 26-38 the same
  // pointers to const.
  enum TypeCode {
    typeNone = -1,
    typeChar = 1,
    typeUnsignedChar,
    typeShort,
    typeUnsignedShort,
    typeInt,
    typeUnsignedInt,
    typeLong,
    typeUnsignedLong,
    typeLongLong,
    typeUnsignedLongLong,
    typeFloat,
    typeDouble,
    typeVoidPointer = 13,
    typeCharPointer = 14,
    typeDoublePointer = 25,
    typeConstVoidPointer = 26,
    typeConstCharPointer = 27,
    typeConstDoublePointer = 38,
  };

  FormalParameter() : type(typeNone) { value.pointer = nullptr; }
  FormalParameter(int i) : type(typeInt) { value.i = i; }
  FormalParameter(unsigned int u) : type(typeUnsignedInt) { value.u = u; }
  FormalParameter(long l) : type(typeLong) { value.l = l; }
  FormalParameter(unsigned long ul) : type(typeUnsignedLong) { value.ul = ul; }
  FormalParameter(long long ll) : type(typeLongLong) { value.ll = ll; }
  FormalParameter(unsigned long long ull) : type(typeUnsignedLongLong) { value.ull = ull; }
  FormalParameter(double d) : type(typeDouble) { value.d = d; }
  FormalParameter(char* s) : type(typeCharPointer) { value.pointer = s; }
  FormalParameter(const char* s) : type(typeConstCharPointer) { value.pointer = s; }
  // Holds t's data pointer: t must outlive the formatting call.
  FormalParameter(const Text& t);

  int getType() const { return type; }

  // Conversions; each panics "Invalid conversion" on an argument of a
  // type it does not accept. Arithmetic targets accept any arithmetic
  // argument and convert it as the language does.
  operator char() const { return arithmetic<char>(); }
  operator unsigned char() const { return arithmetic<unsigned char>(); }
  operator short() const { return arithmetic<short>(); }
  operator unsigned short() const { return arithmetic<unsigned short>(); }
  operator int() const { return arithmetic<int>(); }
  operator unsigned int() const { return arithmetic<unsigned int>(); }
  operator long() const { return arithmetic<long>(); }
  operator unsigned long() const { return arithmetic<unsigned long>(); }
  operator long long() const { return arithmetic<long long>(); }
  operator unsigned long long() const { return arithmetic<unsigned long long>(); }
  operator float() const { return arithmetic<float>(); }
  operator double() const { return arithmetic<double>(); }

  // Pointer targets accept any non-const pointer argument.
  operator void*() const { return pointer<void>(); }
  operator char*() const { return pointer<char>(); }
  operator unsigned char*() const { return pointer<unsigned char>(); }
  operator short*() const { return pointer<short>(); }
  operator unsigned short*() const { return pointer<unsigned short>(); }
  operator int*() const { return pointer<int>(); }
  operator unsigned int*() const { return pointer<unsigned int>(); }
  operator long*() const { return pointer<long>(); }
  operator unsigned long*() const { return pointer<unsigned long>(); }
  operator long long*() const { return pointer<long long>(); }
  operator unsigned long long*() const { return pointer<unsigned long long>(); }
  operator float*() const { return pointer<float>(); }
  operator double*() const { return pointer<double>(); }

  // Const pointer targets accept any pointer argument.
  operator const void*() const { return constPointer<void>(); }
  operator const char*() const { return constPointer<char>(); }
  operator const unsigned char*() const { return constPointer<unsigned char>(); }
  operator const short*() const { return constPointer<short>(); }
  operator const unsigned short*() const { return constPointer<unsigned short>(); }
  operator const int*() const { return constPointer<int>(); }
  operator const unsigned int*() const { return constPointer<unsigned int>(); }
  operator const long*() const { return constPointer<long>(); }
  operator const unsigned long*() const { return constPointer<unsigned long>(); }
  operator const long long*() const { return constPointer<long long>(); }
  operator const unsigned long long*() const { return constPointer<unsigned long long>(); }
  operator const float*() const { return constPointer<float>(); }
  operator const double*() const { return constPointer<double>(); }

 private:
  template <class T>
  T arithmetic() const {
    switch (type) {
      case typeChar: return static_cast<T>(value.c);
      case typeUnsignedChar: return static_cast<T>(value.uc);
      case typeShort: return static_cast<T>(value.s);
      case typeUnsignedShort: return static_cast<T>(value.us);
      case typeInt: return static_cast<T>(value.i);
      case typeUnsignedInt: return static_cast<T>(value.u);
      case typeLong: return static_cast<T>(value.l);
      case typeUnsignedLong: return static_cast<T>(value.ul);
      case typeLongLong: return static_cast<T>(value.ll);
      case typeUnsignedLongLong: return static_cast<T>(value.ull);
      case typeFloat: return static_cast<T>(value.f);
      case typeDouble: return static_cast<T>(value.d);
      default: invalidConversion();
    }
  }

  template <class T>
  T* pointer() const {
    if (type < typeVoidPointer || type > typeDoublePointer) invalidConversion();
    return static_cast<T*>(const_cast<void*>(value.pointer));
  }

  template <class T>
  const T* constPointer() const {
    if (type < typeVoidPointer || type > typeConstDoublePointer) invalidConversion();
    return static_cast<const T*>(value.pointer);
  }

  [[noreturn]] static void invalidConversion();

  int type;
  union {
    char c;
    unsigned char uc;
    short s;
    unsigned short us;
    int i;
    unsigned int u;
    long l;
    unsigned long ul;
    long long ll;
    unsigned long long ull;
    float f;
    double d;
    const void* pointer;
  } value;
};

#endif
