#!/bin/sh
# 1,000,000 random indexed operations (WRITE, READ, REWRITE, DELETE) by
# one COBOL program, built by zarvoc and by cobc -x -O2, run in the same
# directory; both must print the same counts, then the times are shown
# (best of the runs).
#
#   bench/indexed/indexedbench.sh [RUNS]
#
# The release build (build/release) supplies zarvoc and the runtime.
runs=${1:-3}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build/release"
cmake --build "$build" --target zarvoc zarvort core >/dev/null || exit 1
command -v cobc >/dev/null || { echo "indexedbench: cobc is needed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/indexedbench.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

"$build/compiler/zarvoc" -M -D . "$here/indexedops.cbl" >/dev/null 2>&1 || exit 1
g++ -std=c++17 -O2 -fno-strict-aliasing -I "$root/core" -I . indexedops.cc -o ops_zarvo \
  -L"$build/runtime" -lzarvort "$build/core/libcore.a" -Wl,-rpath,"$build/runtime" -rdynamic || exit 1
cobc -x -O2 -o ops_cobc "$here/indexedops.cbl" || exit 1

best() {
  # Runs the program RUNS times on a fresh file; prints the best time.
  program=$1
  bestTime=
  i=0
  while [ $i -lt "$runs" ]; do
    rm -f bench-master*
    start=$(date +%s.%N)
    ./"$program" >"$program.out" || { echo "indexedbench: $program failed" >&2; exit 1; }
    end=$(date +%s.%N)
    t=$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')
    if [ -z "$bestTime" ] || awk -v t="$t" -v b="$bestTime" 'BEGIN { exit !(t < b) }'; then bestTime=$t; fi
    i=$((i + 1))
  done
  echo "$bestTime"
}

ours=$(best ops_zarvo)
theirs=$(best ops_cobc)
cmp -s ops_zarvo.out ops_cobc.out || { echo "indexedbench: the outputs differ" >&2; exit 1; }
awk -v o="$ours" -v t="$theirs" 'BEGIN { printf "indexed ops  zarvo %.2f s  cobc %.2f s  ratio %.2f\n", o, t, o / t }'
