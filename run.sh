#!/bin/sh
# Compiles a COBOL program with zarvoc, builds it against zarvort and runs
# it: ./run.sh FILE.cbl [ARGS...]. The arguments and standard input go to
# the program, and run.sh exits with the program's status. The compiler
# and the runtime are built first (the release build of test.sh, in
# build/release) when they are missing or out of date. Only the program
# writes to standard output; zarvoc's banner and summary and every build
# message go to standard error. When zarvoc or g++ fails, run.sh exits
# with their status and runs nothing.
if [ $# -lt 1 ]; then
  echo "usage: ./run.sh FILE.cbl [ARGS...]" >&2
  exit 255
fi
source=$1
shift
if [ ! -f "$source" ]; then
  echo "run.sh: no such file: $source" >&2
  exit 1
fi

root=$(cd "$(dirname "$0")" && pwd)
build="$root/build/release"
"$root/scripts/install-deps.sh" >&2 || exit 1
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2 || exit 1
fi
cmake --build "$build" --target zarvoc zarvort core >/dev/null || {
  echo "run.sh: building the compiler and the runtime failed" >&2
  exit 1
}

# zarvoc names its files after the source file up to its first dot. They
# and the program stay in build/run/NAME for a look afterwards.
base=$(basename "$source")
base=${base%%.*}
work="$build/../run/$base"
mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)
rm -f "$work/$base" "$work/$base.cc" "$work/$base.h"

"$build/compiler/zarvoc" -M -D "$work" "$source" >&2
status=$?
[ $status -eq 0 ] || exit $status

# The one build line of generated code. -rdynamic exports the program's
# entry functions, which CALL through a data item looks up by name; the
# core archive is linked as well, since the runtime library holds only
# the core objects its own sources use.
g++ -std=c++17 -Wall -fno-strict-aliasing -I "$root/core" -I "$work" "$work/$base.cc" -o "$work/$base" \
  -L"$build/runtime" -lzarvort "$build/core/libcore.a" -Wl,-rpath,"$build/runtime" -rdynamic
status=$?
[ $status -eq 0 ] || exit $status

exec "$work/$base" "$@"
