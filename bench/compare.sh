#!/bin/sh
# Compares zarvo with cobc and with standard tools on this machine and
# prints one table:
#
#   bench/compare.sh [--quick] [RUNS]
#
# Rows: building and translating tests/cobol programs and a generated
# source of 50,000 lines; a decimal loop and a loop of numeric
# comparisons of 10,000,000 passes each; copying 1,000,000 lines through
# line sequential and sequential files (against cat); SORT of 1,000,000
# records (against sort -s); 1,000,000 random indexed operations. Every
# pair does the same work in the same scratch directory: the same COBOL
# source through both compilers at -O2, the same input files, one
# untimed warm-up run, then the best of RUNS runs (3) of the whole
# program. Both sides' outputs (standard output and files) must
# be equal before a speed-up is shown. Goals are reported, not enforced.
# --quick: one run and a tenth of every size, to check the script works.
# Needs the release build's tools (built here when missing), g++, awk and
# coreutils; the rows against cobc say "skipped" without it.
usage="usage: bench/compare.sh [--quick] [RUNS]"
scale=1
runs=3
for argument in "$@"; do
  case $argument in
    --quick) scale=10 runs=1 ;;
    '' | *[!0-9]* | 0) echo "$usage" >&2; exit 255 ;;
    *) runs=$argument ;;
  esac
done

root=$(cd "$(dirname "$0")/.." && pwd)
# shellcheck source=bench/compare/lib.sh
. "$root/bench/compare/lib.sh"
bench_start

started=$(date +%s)
rows_build $((50000 / scale))
rows_decimal $((10000000 / scale))
rows_copy $((1000000 / scale))
rows_sort $((1000000 / scale))
rows_indexed $((250000 / scale))
echo "Measured in $(($(date +%s) - started)) s on $(nproc) cores; cobc: ${cobc:-not found}."
