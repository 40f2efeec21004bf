#!/bin/sh
# Builds and runs every test, once in a release build and once under
# AddressSanitizer and UndefinedBehaviorSanitizer; after the release build's
# tests, checks the public programs of ../shared/programs and the run tests
# of ../shared/peer-tests; then replays every saved fuzz finding with the
# libFuzzer harnesses and fuzzes each of them briefly (FUZZ_SECONDS each, 60
# by default; 0 skips the fuzzing).
set -e
cd "$(dirname "$0")"
./scripts/install-deps.sh

jobs=$(nproc 2>/dev/null || echo 2)

run_build() {
  dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_build build/release -DCMAKE_BUILD_TYPE=Release
# Public programs that users wrote, beside the project in ../shared/programs
# where that folder exists: each one listed must still give cobc's output and
# files. A fresh clone alone has no such folder.
if [ -x ../shared/programs/check.sh ]; then
  ../shared/programs/check.sh build/release tests/public-programs-matching.txt
else
  echo "../shared/programs is absent: the public programs are not checked."
fi
# Run tests of another COBOL compiler's suite, beside the project in
# ../shared/peer-tests: each one listed must still give its expected output.
if [ -x ../shared/peer-tests/check.sh ]; then
  ../shared/peer-tests/check.sh build/release tests/peer-tests-passing.txt
else
  echo "../shared/peer-tests is absent: the peer tests are not checked."
fi
ASAN_OPTIONS=detect_leaks=1:abort_on_error=0 \
UBSAN_OPTIONS=print_stacktrace=1 \
run_build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZARVO_SANITIZE=ON -DZARVO_POOL_USES_MALLOC=ON -DZARVO_BENCH=OFF
./scripts/fuzz-briefly.sh "${FUZZ_SECONDS:-60}"
echo "All tests passed."
