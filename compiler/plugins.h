#ifndef PLUGINS_H
#define PLUGINS_H

// The optional plug-in libraries and how the compiler tells that one is
// installed. A library counts as present when its file (the name with
// ".a", else with ".so", in the plug-in directory) holds the library's
// marker, terminating NUL included. The file is only searched, never
// loaded.

// The markers. Each library embeds its marker as a NUL-terminated string.
inline constexpr char debugMagic[] = "zarvo plug-in marker: debugging 5d1c";
inline constexpr char hpMagic[] = "zarvo plug-in marker: hp-3000 8a47";
inline constexpr char sqlMagic[] = "zarvo plug-in marker: embedded sql 39e2";

inline constexpr char debugLibrary[] = "libzarvodebug";
inline constexpr char hpLibrary[] = "libzarvo3000";
inline constexpr char sqlLibrary[] = "libzarvosql";

// A read-only descriptor of path + ".a", else of path + ".so"; negative
// when neither opens.
int openLib(const char* path);

// 1 when marker, with its terminating NUL, occurs in the open file fd,
// else 0. Reads from fd's current offset to the end; does not close fd.
int hasMagic(int fd, const char* marker);

// Whether library (a name such as debugLibrary) in directory holds
// marker.
bool hasPlugin(const char* directory, const char* library, const char* marker);

// Tests the plug-ins the settings ask for and switches off what is
// missing, with a notice on standard output: the debugging library for
// wantDebug or wantXref, the HP-3000 library for the HP-3000 dialect.
// The SQL library sets doEmbeddedSql. False when the debugging library
// was asked for and is missing: the run cannot give what -g or -X asked.
bool testPlugins(const char* directory);

#endif
