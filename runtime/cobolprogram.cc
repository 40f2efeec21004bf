// The program base class: registration by name, EXTERNAL storage, the
// command line and the environment, and the globals that generated code
// names.
#include "cobolprogram.h"

#include <cstdlib>
#include <cstring>
#include <vector>

#include "fatal.h"
#include "programinitializer.h"
#include "programregistry.h"

int tally;
int returnCode;
int switch_0, switch_1, switch_2, switch_3, switch_4, switch_5, switch_6, switch_7;
int switch_8, switch_9, switch_10, switch_11, switch_12, switch_13, switch_14, switch_15;

// No intrinsic sets the condition code yet: it reads as equal (0).
int CCODE() { return 0; }

ProgramRegistry::~ProgramRegistry() {
  for (auto& external : externals) std::free(external.second.first);
}

ProgramRegistry& programRegistry() {
  static ProgramRegistry registry;
  return registry;
}

// The definitions below are built in this order when the runtime is
// loaded, and the initializer comes last because it fills cobFlags.
std::string CobolProgram::commandLine;
std::string CobolProgram::envName;
std::string cobFlags;

int CobolProgram::argc;
char** CobolProgram::argv;
int CobolProgram::argNumber;
bool CobolProgram::incrementArgNumber;

namespace {

int* const switches[16] = {&switch_0,  &switch_1,  &switch_2,  &switch_3, &switch_4,  &switch_5,
                           &switch_6,  &switch_7,  &switch_8,  &switch_9, &switch_10, &switch_11,
                           &switch_12, &switch_13, &switch_14, &switch_15};

}  // namespace

CobolProgramInitializer::CobolProgramInitializer() {
  if (char const* flags = std::getenv("COBFLAGS")) cobFlags = flags;
  if (char const* text = std::getenv("COBSWITCH")) {
    size_t length = std::strlen(text);
    for (size_t i = 0; i < 16 && i < length; ++i) *switches[i] = text[i] == '1' ? 1 : 0;
  }
}

CobolProgramInitializer cobolProgramInitializer;

// ---------------------------------------------------------------------
// Program objects.

CobolProgram::CobolProgram() : is_initialized(false) {}

CobolProgram::CobolProgram(char const* name, Function entry) : is_initialized(false) {
  ProgramRegistry& registry = programRegistry();
  registry.functions[name] = entry;
  registry.programs[name] = this;
}

CobolProgram::~CobolProgram() {}

void CobolProgram::cancel() {}

// ---------------------------------------------------------------------
// Command line and arguments.

void CobolProgram::setUp(int count, char** arguments) {
  argc = count;
  argv = arguments;
  commandLine.clear();
  for (int i = 0; i < count; ++i) {
    if (i > 0) commandLine += ' ';
    commandLine += arguments[i];
  }
}

char const* CobolProgram::getCommandLine() { return commandLine.c_str(); }

int CobolProgram::getArgNumber() { return argNumber; }

char const* CobolProgram::getArgValue() {
  if (incrementArgNumber) ++argNumber;
  incrementArgNumber = true;
  if (argNumber < 0 || argNumber >= argc) return "";
  return argv[argNumber];
}

void CobolProgram::setArgNumber(int n) {
  argNumber = n;
  incrementArgNumber = false;
}

// ---------------------------------------------------------------------
// Environment.

namespace {

// A name that the environment can hold. putenv reads a name up to its
// first '=' or NUL byte: such a name would set, or unset, another
// variable than the one the program named.
bool isVariableName(std::string const& name) {
  return !name.empty() && name.find('=') == std::string::npos && name.find('\0') == std::string::npos;
}

}  // namespace

char const* CobolProgram::getEnvName() { return envName.c_str(); }

void CobolProgram::setEnvName(void const* text, int length) {
  // The name usually comes from a PIC X(n) item padded with blanks.
  char const* name = static_cast<char const*>(text);
  while (length > 0 && name[length - 1] == ' ') --length;
  envName.assign(name, length > 0 ? length : 0);
}

char const* CobolProgram::getEnvValue() {
  if (!isVariableName(envName)) return "";
  char const* value = std::getenv(envName.c_str());
  return value ? value : "";
}

void CobolProgram::setEnvValue(void const* text, int length) {
  if (!isVariableName(envName)) return;
  // Like the name, the value usually comes padded from a PIC X(n) item.
  while (length > 0 && static_cast<char const*>(text)[length - 1] == ' ') --length;
  // putenv keeps a pointer into the string it is given, so each name
  // keeps one string for the life of the process and reuses it. A value
  // that no longer fits would make the string free the buffer that the
  // environment still points to: it gets a fresh string instead, and the
  // old one is kept alive.
  // Never destroyed: the environment may be read until the very end.
  static auto& assignments = *new std::map<std::string, std::string*>;
  static auto& retired = *new std::vector<std::string*>;
  std::string*& assignment = assignments[envName];
  size_t needed = envName.size() + 1 + (length > 0 ? length : 0);
  if (assignment && needed > assignment->capacity()) {
    retired.push_back(assignment);
    assignment = nullptr;
  }
  if (!assignment) assignment = new std::string;
  assignment->assign(envName);
  *assignment += '=';
  assignment->append(static_cast<char const*>(text), length > 0 ? length : 0);
  putenv(&(*assignment)[0]);
}

// ---------------------------------------------------------------------
// EXTERNAL data.

void* CobolProgram::getExternal(char const* name, int size, bool* created) {
  auto& externals = programRegistry().externals;
  auto found = externals.find(name);
  if (found != externals.end()) {
    if (found->second.second < size) abortWith("Incompatible size for external ", name);
    if (created) *created = false;
    return found->second.first;
  }
  void* block = std::calloc(size > 0 ? size : 1, 1);
  if (!block) abortWith("Unable to get memory for external ", name);
  externals[name] = std::make_pair(block, size);
  if (created) *created = true;
  return block;
}
