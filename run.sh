#!/bin/sh
# Compiles a COBOL program with zarvoc, builds it against zarvort and runs
# it: ./run.sh FILE.cbl [ARGS...]. The compiler and the runtime are built
# first (a release build in build/release) when they are missing or out
# of date.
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
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
fi
cmake --build "$build" --target zarvoc zarvort core >/dev/null || {
  echo "run.sh: building the compiler and the runtime failed" >&2
  exit 1
}

# The generated files and the program go to a scratch directory of their
# own, removed at the end.
work=$(mktemp -d "${TMPDIR:-/tmp}/zarvo-run.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
"$build/compiler/zarvoc" -M -D "$work" "$source" >"$work/zarvoc.out" || {
  cat "$work/zarvoc.out"
  exit 1
}
base=$(basename "$source")
base=${base%%.*}
# The core archive is linked as well: the runtime library holds only the
# core objects its own sources use.
g++ -std=c++17 -O2 -I"$root/core" -I"$work" "$work/$base.cc" -o "$work/$base" \
  -L"$build/runtime" -lzarvort "$build/core/libcore.a" -Wl,-rpath,"$build/runtime" -rdynamic || {
  echo "run.sh: the generated program did not build" >&2
  exit 1
}
"$work/$base" "$@"
