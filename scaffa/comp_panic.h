#ifndef COMP_PANIC_H
#define COMP_PANIC_H

// Fatal-error report of the support library. The compiler has no
// exceptions: a broken invariant, an exhausted allocator or a failed
// write ends the process here.

// Prints a framed report (where it happened and the message, formatted
// by printf rules) on standard error and aborts. The format is always a
// constant of the code; outside text travels as a "%s" argument.
[[noreturn]] void panicFunction(int line, const char* file, const char* function,
                                const char* format, ...)
    __attribute__((format(printf, 4, 5)));

#ifdef __FILE_NAME__
#define COMP_PANIC_FILE __FILE_NAME__
#else
#define COMP_PANIC_FILE __FILE__
#endif

// PANIC ("format", args...) reports the caller's own line, file and
// full function signature.
#define PANIC(...) panicFunction(__LINE__, COMP_PANIC_FILE, __PRETTY_FUNCTION__, __VA_ARGS__)

#endif
