#!/bin/sh
# The indexed row of bench/compare.sh alone: 1,000,000 random indexed
# operations (WRITE, READ, REWRITE, DELETE) by indexedops.cbl, built by
# zarvoc and by cobc -x -O2; both must print the same counts.
#
#   bench/indexed/indexedbench.sh [RUNS]     (3 runs)
runs=${1:-3}
case $runs in
  '' | *[!0-9]*) echo "usage: bench/indexed/indexedbench.sh [RUNS]" >&2; exit 255 ;;
esac
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/compare/lib.sh
. "$root/bench/compare/lib.sh"
bench_start
rows_indexed 250000
