#!/bin/sh
# Builds the libFuzzer harnesses with clang (build/fuzz), replays every
# saved regression input of each and then fuzzes each for a bounded time
# from a scratch corpus filled with its seeds.
#
#   scripts/fuzz-briefly.sh [SECONDS] [HARNESS...]
#
# SECONDS is the fuzzing time per harness (default 60); the harnesses
# default to all of them; one whose target does not exist is skipped.
# A finding fails the script and says where its input was saved; once
# fixed, that input goes, minimised, into tests/fuzz/regressions/HARNESS/.
set -e
cd "$(dirname "$0")/.."

seconds=${1:-60}
[ $# -gt 0 ] && shift
harnesses=${*:-"fuzz_compile fuzz_files"}
jobs=$(nproc 2>/dev/null || echo 2)
# The longest one input may run before libFuzzer calls it a hang. The
# instrumented compiler is slow on the largest seeds (a long program of
# generated COMPUTE statements takes seconds on a quiet machine, several
# times that on a loaded one), so the limit leaves ample room over them
# rather than dropping a seed: a real hang still ends the run.
input_timeout=60
build=build/fuzz
root=$(pwd)

# A build dir configured with another compiler cannot link the fuzz targets.
if [ -f "$build/CMakeCache.txt" ] && ! grep -q '^CMAKE_CXX_COMPILER:.*clang' "$build/CMakeCache.txt"; then
  rm -rf "$build"
fi
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZARVO_FUZZ=ON -DZARVO_BENCH=OFF -DZARVO_WERROR=OFF -DZARVO_POOL_USES_MALLOC=ON >/dev/null

# Only the harnesses this tree defines.
present=""
for harness in $harnesses; do
  if ninja -C "$build" -t targets all | grep -q "^$harness:"; then
    present="$present $harness"
  else
    echo "fuzz: no target $harness, skipped"
  fi
done
[ -n "$present" ] || exit 0
cmake --build "$build" -j "$jobs" --target $present

# The seeds of a harness: its own folder, and for the compiler every
# COBOL source and COPY member of the tests and benchmarks.
copy_seeds() {
  harness=$1 corpus=$2
  {
    if [ -d "tests/fuzz/seeds/$harness" ]; then find "tests/fuzz/seeds/$harness" -type f ! -name '.*'; fi
    if [ "$harness" = fuzz_compile ]; then
      find tests bench -type f \( -name '*.cbl' -o -name '*.cpy' \) ! -path 'tests/fuzz/*'
    fi
  } | while read -r seed; do
    # The path, flattened, keeps seeds of the same name apart.
    cp "$seed" "$corpus/$(echo "$seed" | tr / _)"
  done
}

# Replays the saved inputs of one harness, then fuzzes it; the exit
# status says whether it found nothing.
replay_and_fuzz() {
  harness=$1
  binary=$root/$build/tests/fuzz/$harness
  regressions=tests/fuzz/regressions/$harness
  findings=$root/$build/findings/$harness
  mkdir -p "$findings"

  # Every saved input once: libFuzzer runs each file named on its
  # command line and stops at the first fault.
  saved=$(find "$regressions" -type f ! -name '.*' 2>/dev/null | sort)
  if [ -n "$saved" ]; then
    echo "fuzz: replaying $(echo "$saved" | wc -l) regression inputs of $harness"
    # shellcheck disable=SC2086
    if ! "$binary" -timeout="$input_timeout" -rss_limit_mb=2048 -detect_leaks=1 -close_fd_mask=3 $saved \
         >"$findings/replay.log" 2>&1; then
      tail -n 60 "$findings/replay.log"
      echo "fuzz: $harness fails on a regression input (log: $findings/replay.log)"
      return 1
    fi
  fi
  [ "$seconds" -gt 0 ] || return 0

  corpus=$(mktemp -d "$root/$build/corpus-$harness.XXXXXX")
  copy_seeds "$harness" "$corpus"
  options=""
  if [ -f "tests/fuzz/$harness.dict" ]; then options="-dict=tests/fuzz/$harness.dict"; fi
  # The compiler's coverage is so wide that libFuzzer's default input
  # scheduling costs more than the compiles: plain scheduling runs about
  # three times as many inputs in the same time.
  if [ "$harness" = fuzz_compile ]; then options="$options -entropic=0"; fi
  echo "fuzz: $harness for $seconds s from $(ls "$corpus" | wc -l) seeds"
  result=0
  # shellcheck disable=SC2086
  if "$binary" "$corpus" $options -max_total_time="$seconds" -timeout="$input_timeout" -rss_limit_mb=2048 \
       -detect_leaks=1 -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$findings/" \
       >"$findings/fuzz.log" 2>&1; then
    echo "fuzz: $harness: $(grep '^Done' "$findings/fuzz.log"), nothing found"
  else
    tail -n 60 "$findings/fuzz.log"
    echo "fuzz: $harness found a fault; its input: $(grep -o "$findings/[^ ]*" "$findings/fuzz.log" | tail -n 1)"
    result=1
  fi
  rm -rf "$corpus"
  return $result
}

# The harnesses run side by side, each on one core.
pids=""
for harness in $present; do
  replay_and_fuzz "$harness" &
  pids="$pids $!"
done
status=0
for pid in $pids; do
  wait "$pid" || status=1
done
exit $status
