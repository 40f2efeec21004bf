# shellcheck shell=sh disable=SC2154
# (root comes from the sourcing script.)
# Shared pieces of the benchmark scripts, sourced by bench/compare.sh,
# bench/sort/sortbench.sh and bench/indexed/indexedbench.sh: building one
# COBOL source with both compilers, timing runs, printing table rows.
#
# The caller sets root (the repository) and sources this file, which
# sources the workloads (rows.sh) in turn. bench_init sets build (the
# release build), work (a scratch directory removed at exit, where every
# program runs and every file is read and written), runs (RUNS, 3 unless
# set before), cobc (the other compiler's path, empty without one) and
# linker (the g++ flag that picks the linker, empty for ld).

bench_init() {
  build="$root/build/release"
  runs=${runs:-3}
  cobc=$(command -v cobc || true)
  # The linker of run.sh's build line: gold when installed.
  linker=
  if ld.gold --version >/dev/null 2>&1; then linker=-fuse-ld=gold; fi
  work=$(mktemp -d "${TMPDIR:-/tmp}/zarvobench.XXXXXX") || exit 1
  trap 'rm -rf "$work"' EXIT
  trap 'exit 130' INT TERM
  cd "$work" || exit 1
}

# The start of every benchmark script: the scratch directory, the tools,
# the table's head.
bench_start() {
  bench_init
  bench_build_tools
  table_header
}

# Builds zarvoc, the runtime, the core library and the precompiled
# runtime header (the release build, as run.sh makes it) unless they are
# up to date.
bench_build_tools() {
  if [ ! -f "$build/build.ninja" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null || exit 1
  fi
  cmake --build "$build" --target zarvoc zarvort core trandle_pch >/dev/null || {
    echo "bench: building zarvoc and the runtime failed" >&2
    exit 1
  }
}

# --- Building a program with either compiler ------------------------------
# Compiler messages go to standard error only when a step fails.

# zarvo_translate SOURCE DIR: zarvoc writes DIR/NAME.cc and DIR/NAME.h,
# NAME being the source file's name up to its first dot.
zarvo_translate() {
  "$build/compiler/zarvoc" -M -D "$2" "$1" >"$2/zarvoc.log" 2>&1 || {
    cat "$2/zarvoc.log" >&2
    return 1
  }
}

# zarvo_build SOURCE DIR: translates and compiles; the program is DIR/NAME.
# The build line is the README's, at -O2, with the precompiled runtime
# header as run.sh and a user's build take it.
zarvo_build() {
  name=$(basename "$1")
  name=${name%%.*}
  zarvo_translate "$1" "$2" || return 1
  # shellcheck disable=SC2086 # linker is empty or one flag
  g++ -std=c++17 -O2 -fno-strict-aliasing -I "$build/pch" -I "$root/core" -I "$2" "$2/$name.cc" -o "$2/$name" \
    $linker -L"$build/runtime" -lzarvort "$build/core/libcore.a" -Wl,-rpath,"$build/runtime" -rdynamic
}

# cobc_translate SOURCE DIR: the C text only, into DIR/NAME.c.
cobc_translate() {
  name=$(basename "$1")
  cobc -C -O2 -o "$2/${name%%.*}.c" "$1"
}

# cobc_build SOURCE DIR: the program is DIR/NAME.
cobc_build() {
  name=$(basename "$1")
  cobc -x -O2 -o "$2/${name%%.*}" "$1"
}

# each STEP DIR SOURCE...: runs "STEP SOURCE DIR" for every source.
each() {
  step=$1
  dir=$2
  shift 2
  for source in "$@"; do
    "$step" "$source" "$dir" || return 1
  done
}

# --- Timing -----------------------------------------------------------------

# best_time COMMAND...: runs the command once untimed, to warm the caches,
# then RUNS times, and prints the shortest wall time in seconds. The whole
# command is timed (a program's CLOSE and exit included). Before every run
# the function named in bench_reset, when set, removes what the last run
# left. The command must not write on standard output (see run_into).
best_time() {
  best=
  round=0
  while [ "$round" -le "$runs" ]; do
    if [ -n "${bench_reset:-}" ]; then "$bench_reset"; fi
    start=$(date +%s%N)
    "$@" </dev/null || { echo "bench: failed: $*" >&2; return 1; }
    end=$(date +%s%N)
    if [ "$round" -gt 0 ] && { [ -z "$best" ] || [ $((end - start)) -lt "$best" ]; }; then
      best=$((end - start))
    fi
    round=$((round + 1))
  done
  awk -v ns="$best" 'BEGIN { printf "%.3f\n", ns / 1e9 }'
}

# run_into FILE COMMAND...: the command with its standard output in FILE.
run_into() {
  file=$1
  shift
  "$@" >"$file"
}

# --- The table --------------------------------------------------------------

table_header() {
  echo "Wall seconds, best of $runs runs after one warm-up; speed-up = other's time / zarvo's"
  echo "(above 1: zarvo is faster). Build = zarvoc + g++ -O2, against cobc -x -O2."
  printf '%-54s %9s %9s %9s  %s\n' "workload (other side)" "zarvo" "other" "speed-up" "goal"
}

# row NAME OURS OTHER [GOAL]: GOAL is the speed-up aimed at; it is only
# reported.
row() {
  awk -v name="$1" -v ours="$2" -v other="$3" -v goal="${4:-}" 'BEGIN {
    speedup = ours > 0 ? sprintf("%8.2fx", other / ours) : "        -"
    aim = "-"
    if (goal != "")
      aim = sprintf("%gx: %s", goal, ours > 0 && other / ours >= goal ? "met" : "not met")
    printf "%-54s %9.3f %9.3f %9s  %s\n", name, ours, other, speedup, aim
  }'
}

# row_note NAME TEXT: a row without figures (skipped, failed, outputs differ).
row_note() {
  printf '%-54s %s\n' "$1" "$2"
}

# compare_row NAME OURS OTHER GOAL FILE... : the row with its figures when
# every pair of files (ours, other's) is equal and both times are known;
# "outputs differ" (the first lines of the difference on standard error)
# or "failed" otherwise.
compare_row() {
  name=$1
  ours=$2
  other=$3
  goal=$4
  shift 4
  if [ -z "$ours" ] || [ -z "$other" ]; then
    row_note "$name" "failed (see the messages above)"
    return
  fi
  while [ $# -ge 2 ]; do
    if [ ! -f "$1" ] || [ ! -f "$2" ]; then
      row_note "$name" "failed (no $(basename "$1") or $(basename "$2") to compare)"
      return
    fi
    if ! cmp -s "$1" "$2"; then
      row_note "$name" "outputs differ ($(basename "$1") / $(basename "$2"))"
      diff "$1" "$2" | head -n 6 >&2
      return
    fi
    shift 2
  done
  row "$name" "$ours" "$other" "$goal"
}

# without_cobc NAME: prints the skipped row and succeeds when cobc is
# missing, so that a caller writes: without_cobc NAME || measure...
without_cobc() {
  [ -n "$cobc" ] && return 1
  row_note "$1" "skipped (cobc not found)"
}

# shellcheck source=bench/compare/rows.sh
. "$root/bench/compare/rows.sh"
