#!/bin/sh
# Compiles a COBOL program with zarvoc, builds it against zarvort and runs
# it:
#
#   ./run.sh [ZARVOC-OPTIONS...] MAIN.cbl [SUB.cbl...] [-- ARGS...]
#
# Options before the first source file go to zarvoc (-x cpy, -I DIR, -i,
# -f no-perform-call, ...). MAIN.cbl gets the program's main; the .cbl or
# .cob files after it are subprograms it CALLs, translated without -M and
# linked in. The arguments after "--" go to the program; without "--" the
# first argument after the sources that is no .cbl or .cob file starts
# them, so "./run.sh FILE.cbl ARGS..." works as well.
#
# The program runs in the current directory with run.sh's standard input,
# and run.sh exits with the program's status. The compiler and the
# runtime are built first (the release build of test.sh, in build/release)
# when they are missing or out of date; missing build packages are
# installed only when a build tool is not there. Only the program writes
# to standard output; zarvoc's messages and every build message go to
# standard error. When zarvoc or g++ fails, run.sh exits with their
# status and runs nothing.
#
# Environment: CXXFLAGS, flags added to the g++ line (-O2, -g, ...);
# ZARVO_BUILD, a build folder of this project whose zarvoc and runtime are
# used as they are, without building them (the generated files then go
# to its run/ folder).
usage="usage: ./run.sh [ZARVOC-OPTIONS...] MAIN.cbl [SUB.cbl...] [-- ARGS...]"

# --- The command line --------------------------------------------------------
# zarvoc's options are kept in order in $options, each quoted for eval, so
# that a value with blanks survives; the sources are kept one a line.
quote() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
newline='
'
options=""
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help) echo "$usage"; exit 0 ;;
    --) echo "run.sh: no source file before --" >&2; echo "$usage" >&2; exit 255 ;;
    -D* | -M | -N)
      echo "run.sh: $1 is run.sh's own choice; leave it out" >&2
      exit 255 ;;
    -[Icefpx])
      # The option's value is the next argument, whatever it looks like.
      [ $# -ge 2 ] || { echo "run.sh: $1 needs a value" >&2; exit 255; }
      options="$options $(quote "$1") $(quote "$2")"
      shift 2 ;;
    -*) options="$options $(quote "$1")"; shift ;;
    *) break ;;
  esac
done
if [ $# -lt 1 ]; then
  echo "$usage" >&2
  exit 255
fi
main=$1
shift
subs=""
while [ $# -gt 0 ]; do
  case $1 in
    --) shift; break ;;
    *.cbl | *.CBL | *.cob | *.COB) subs="$subs$1$newline"; shift ;;
    *) break ;;
  esac
done
# What is left in "$@" goes to the program. The loops over the sources
# split at line ends only, and expand no pattern.

root=$(cd "$(dirname "$0")" && pwd)
if [ -n "${ZARVO_BUILD:-}" ]; then
  build=$(cd "$ZARVO_BUILD" && pwd) || exit 1
  work_root="$build/run"
else
  build="$root/build/release"
  work_root="$root/build/run"
fi

# Every source must be there, and no two may have one base name: zarvoc
# names its files after the source file up to its first dot.
bases=" "
set -f
IFS=$newline
for source in "$main" $subs; do
  if [ ! -f "$source" ]; then
    echo "run.sh: no such file: $source" >&2
    exit 1
  fi
  base=$(basename "$source")
  base=${base%%.*}
  case $bases in
    *" $base "*)
      echo "run.sh: two sources are named $base; zarvoc would write both to $base.cc" >&2
      exit 1 ;;
  esac
  bases="$bases$base "
done
unset IFS
set +f

# --- The compiler and the runtime ---------------------------------------------
# The packages are looked at only when a tool is missing, so that a
# machine set up otherwise (or not Debian) is left alone.
have_tools() {
  command -v cmake >/dev/null 2>&1 && command -v ninja >/dev/null 2>&1 && command -v g++ >/dev/null 2>&1 &&
    { [ -f "$build/build.ninja" ] || [ -f /usr/include/curses.h ]; }
}
# Both steps are quiet; when one fails, the end of its log tells why.
build_tools() {
  if ! have_tools; then
    "$root/scripts/install-deps.sh" run >&2 || exit 1
  fi
  mkdir -p "$build" || exit 1
  log="$build/run-build.log"
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 ||
      build_failed "configuring the build"
  fi
  cmake --build "$build" --target zarvoc zarvort core trandle_pch >"$log" 2>&1 ||
    build_failed "building the compiler and the runtime"
}
build_failed() {
  echo "run.sh: $1 failed; the end of $log:" >&2
  tail -n 40 "$log" >&2
  exit 1
}
[ -n "${ZARVO_BUILD:-}" ] || build_tools

# --- The program -----------------------------------------------------------------
# The generated files and the program stay in build/run/NAME for a look
# afterwards.
base=$(basename "$main")
base=${base%%.*}
work="$work_root/$base"
mkdir -p "$work" || exit 1
work=$(cd "$work" && pwd)
rm -f "$work/$base" "$work"/*.cc "$work"/*.h

# zarvoc is quiet too unless it has something to say: its banner and a
# clean summary line are left out, its messages and any other summary
# line are shown.
translate() {
  eval "\"\$build/compiler/zarvoc\" $options $1 -D \"\$work\" \"\$2\"" >"$work/zarvoc.log" 2>&1
  status=$?
  grep -v -e '^$' -e '^zarvoc COBOL compiler version ' -e '^NO ERRORS; NO WARNINGS; $' "$work/zarvoc.log" >&2
  [ $status -eq 0 ] || exit $status
}
translate -M "$main"
set -f
IFS=$newline
for sub in $subs; do
  translate "" "$sub"
done
unset IFS
set +f

# The one build line of generated code, as README.md gives it. The
# precompiled runtime header (build/release/pch) spares g++ most of its
# time on a small program; g++ takes the plain core/trandle.h instead
# when the flags differ from those it was made with. -rdynamic exports
# the program's entry functions, which CALL through a data item looks up
# by name; the core archive is linked as well, since the runtime library
# holds only the core objects its own sources use. The folder holds the
# translations of this run alone.
# binutils' gold links the program in a fraction of ld's time and gives
# the same program; ld does when gold is not installed.
linker=
if ld.gold --version >/dev/null 2>&1; then linker=-fuse-ld=gold; fi
# shellcheck disable=SC2086 # CXXFLAGS holds several flags
g++ -std=c++17 -Wall -fno-strict-aliasing ${CXXFLAGS:-} -I "$build/pch" -I "$root/core" -I "$work" "$work"/*.cc -o "$work/$base" \
  $linker -L"$build/runtime" -lzarvort "$build/core/libcore.a" -Wl,-rpath,"$build/runtime" -rdynamic
status=$?
[ $status -eq 0 ] || exit $status

exec "$work/$base" "$@"
