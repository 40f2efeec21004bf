// The base class of every generated program, and the process-wide state
// that all programs of an executable share: the special registers and
// switches, the registries through which a program is found by name,
// EXTERNAL data, the command line and the environment.
//
// Only declarations live here: the runtime library defines them.
#ifndef COBOLPROGRAM_H
#define COBOLPROGRAM_H

// std::string appears in declarations only; <iosfwd> declares it.
#include <iosfwd>

// TALLY and RETURN-CODE; the generated main returns returnCode.
extern int tally;
extern int returnCode;

// The program switches SWITCH-0 to SWITCH-15: 1 on, 0 off. They come
// from COBSWITCH when the runtime is loaded.
extern int switch_0, switch_1, switch_2, switch_3, switch_4, switch_5, switch_6, switch_7;
extern int switch_8, switch_9, switch_10, switch_11, switch_12, switch_13, switch_14, switch_15;

// The text of COBFLAGS, empty when it is unset.
extern std::string cobFlags;

class CobolProgram {
 public:
  // An entry function; generated code casts its entry functions to it.
  typedef void (*Function)(...);

  // False until the generated procedure has initialised working storage.
  bool is_initialized;

  // A recursive program: registers nothing.
  CobolProgram();
  // A program that can be called by name. The name is recorded exactly
  // as given; a later registration of the same name replaces this one.
  CobolProgram(char const* name, Function entry);
  virtual ~CobolProgram();

  // CANCEL: the generated class re-initialises its storage and closes
  // its files. The base has nothing to reset.
  virtual void cancel();

  // The registries by program name and of EXTERNAL blocks are the
  // runtime's own (programregistry.h).

  static std::string commandLine;
  static int argc;
  static char** argv;
  static int argNumber;            // the argument last returned
  static bool incrementArgNumber;  // whether getArgValue advances first
  static std::string envName;      // the variable named last

  // Called first by the generated main.
  static void setUp(int argc, char** argv);

  // ACCEPT FROM COMMAND-LINE, ARGUMENT-NUMBER, ARGUMENT-VALUE. The
  // texts end with a NUL and stay until the next call of their kind.
  static char const* getCommandLine();
  static int getArgNumber();
  static char const* getArgValue();
  // DISPLAY UPON ARGUMENT-NUMBER: the next ARGUMENT-VALUE is argument n.
  static void setArgNumber(int n);

  // ENVIRONMENT-NAME and ENVIRONMENT-VALUE. Names and values lose their
  // trailing blanks; a name holding '=' or a NUL byte names no variable:
  // it reads as empty and a value for it sets nothing. The texts read
  // end with a NUL (a name is read up to its first NUL byte) and stay
  // until the next call that sets or reads them.
  static char const* getEnvName();
  static void setEnvName(void const* text, int length);
  static char const* getEnvValue();
  static void setEnvValue(void const* text, int length);

  // The storage of an EXTERNAL record, shared by every program that
  // declares it. Aborts when a later request is larger than the first.
  // The first request gets a zeroed block and, through created, true:
  // only that program stores the VALUE clauses, so a later program or a
  // CANCEL never resets data another program has changed.
  static void* getExternal(char const* name, int size, bool* created = nullptr);

  // A program that only some callers may name: a nested program, which
  // the programs that may call it list in a table of their own, ended by
  // an entry whose name is null. cancel is null for a program that has
  // nothing to reset.
  struct CallableProgram {
    char const* name;  // the key, as lowerString gives it
    Function entry;
    void (*cancel)();
  };

  // CALL and CANCEL with the program name held in a data item, or with a
  // literal name that a CALL with an exception phrase looks up when it
  // runs. The caller's table, when it has one, is searched before the
  // programs known by name. findFunction gives null for a name that
  // cannot be found; getFunction and cancelFunction abort.
  static Function findFunction(void const* name, int length, CallableProgram const* callable = nullptr);
  static Function getFunction(void const* name, int length, CallableProgram const* callable = nullptr);
  static void cancelFunction(void const* name, int length, CallableProgram const* callable = nullptr);
};

// The key under which CALL and CANCEL look a name up: letters and digits
// lowered, blanks dropped, every other character "_"; a NUL byte ends it.
std::string lowerString(char const* text, int length);

#endif
