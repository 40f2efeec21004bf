#!/bin/sh
# The SORT rows of bench/compare.sh alone: SORT USING/GIVING of 100-byte
# line sequential records by one key and by two keys, the same program
# built by zarvoc and by cobc -x -O2, against LC_ALL=C sort -s.
#
#   bench/sort/sortbench.sh [RECORDS] [RUNS]     (1000000 records, 3 runs)
records=${1:-1000000}
runs=${2:-3}
case $records$runs in
  *[!0-9]*) echo "usage: bench/sort/sortbench.sh [RECORDS] [RUNS]" >&2; exit 255 ;;
esac
root=$(cd "$(dirname "$0")/../.." && pwd)
# shellcheck source=bench/compare/lib.sh
. "$root/bench/compare/lib.sh"
bench_start
rows_sort "$records"
