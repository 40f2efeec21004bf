#include "plugins.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "comp_text.h"
#include "settings.h"

int openLib(const char* path) {
  Text name(path);
  name.add(".a");
  const int fd = open(name, O_RDONLY);
  if (fd >= 0) return fd;
  name.set(path);
  name.add(".so");
  return open(name, O_RDONLY);
}

int hasMagic(int fd, const char* marker) {
  const int markerSize = static_cast<int>(std::strlen(marker)) + 1;  // with its NUL
  char buffer[1024];
  if (markerSize > static_cast<int>(sizeof buffer)) return 0;
  // Bytes read so far and not yet shifted out; only they are searched.
  int held = 0;
  for (;;) {
    const ssize_t got = read(fd, buffer + held, sizeof buffer - held);
    if (got <= 0) return 0;
    held += static_cast<int>(got);
    if (std::search(buffer, buffer + held, marker, marker + markerSize) != buffer + held) {
      return 1;
    }
    // Keep the tail, so a marker split across two reads is found.
    if (held > markerSize) {
      std::memmove(buffer, buffer + held - markerSize, markerSize);
      held = markerSize;
    }
  }
}

bool hasPlugin(const char* directory, const char* library, const char* marker) {
  Text path(directory);
  if (path.size() > 0 && path.getElement(path.size() - 1) != '/') path.add('/');
  path.add(library);
  const int fd = openLib(path);
  if (fd < 0) return false;
  const bool present = hasMagic(fd, marker) != 0;
  close(fd);
  return present;
}

bool testPlugins(const char* directory) {
  bool debuggingAsAsked = true;
  if ((wantDebug || wantXref) && !hasPlugin(directory, debugLibrary, debugMagic)) {
    // Where it looked and how to look elsewhere: the library is most
    // often installed, only not in the default folder.
    std::printf("Debug facility is not enabled. No %s.a or %s.so with its marker in '%s': give the plug-in folder "
                "with -p.\n",
                debugLibrary, debugLibrary, directory);
    // performCall stays as -g left it.
    wantDebug = false;
    wantXref = false;
    debuggingAsAsked = false;
  }
  if ((dialect & dialectHp3000) && !hasPlugin(directory, hpLibrary, hpMagic)) {
    std::fputs("HP-3000 compatibility is not enabled.\n", stdout);
    // Without any word table no program could compile: fall back to
    // the standard words.
    dialect &= ~dialectHp3000;
    if (dialect == 0) dialect = dialectStandard;
  }
  doEmbeddedSql = hasPlugin(directory, sqlLibrary, sqlMagic);
  return debuggingAsAsked;
}
