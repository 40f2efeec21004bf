#!/bin/sh
# SORT USING/GIVING of 1,000,000 line sequential records of 100 bytes, by
# one alphanumeric key and by two keys (alphanumeric ascending, zoned
# descending): the program built by zarvoc, the same program built by
# cobc -x, and LC_ALL=C sort -s with the same keys, on the same file.
# The three outputs must be equal; then the times and ratios are shown.
#
#   bench/sort/sortbench.sh [RECORDS]
#
# The release build (build/release) supplies zarvoc and the runtime.
records=${1:-1000000}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build="$root/build/release"
cmake --build "$build" --target zarvoc zarvort core >/dev/null || exit 1
command -v cobc >/dev/null || { echo "sortbench: cobc is needed" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/sortbench.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

# Few distinct names, so that equal keys are common and the order of
# equal records shows whether a sort is stable; no blanks, so that sort
# sees the whole line as its first field.
awk -v n="$records" 'BEGIN {
  srand(42);
  for (i = 0; i < n; i++) {
    name = "";
    for (j = 0; j < 3; j++) name = name sprintf("%c", 65 + int(rand() * 6));
    line = sprintf("%s-------%08d%010d", name, int(rand() * 100000000), i);
    while (length(line) < 100) line = line "x";
    print line;
  }
}' >bench-in.txt

seconds() {
  # Runs the command and prints its elapsed time in seconds.
  start=$(date +%s.%N)
  "$@" || { echo "sortbench: $* failed" >&2; exit 1; }
  end=$(date +%s.%N)
  echo "$end - $start" | bc
}

for program in sort1key sort2keys; do
  "$build/compiler/zarvoc" -M -D "$work" "$here/$program.cbl" >zarvoc.out || { cat zarvoc.out; exit 1; }
  g++ -std=c++17 -O2 -I"$root/core" -I"$work" "$program.cc" -o "$program.zarvo" \
    -L"$build/runtime" -lzarvort "$build/core/libcore.a" -Wl,-rpath,"$build/runtime" -rdynamic || exit 1
  cobc -x -O2 -o "$program.cobc" "$here/$program.cbl" || exit 1
  if [ "$program" = sort1key ]; then
    keys="-k1.1,1.10"
  else
    keys="-k1.1,1.10 -k1.11,1.18r"
  fi

  zarvo=$(seconds "./$program.zarvo") && mv bench-out.txt out.zarvo
  reference=$(seconds "./$program.cobc") && mv bench-out.txt out.cobc
  # shellcheck disable=SC2086
  system=$(seconds sh -c "LC_ALL=C sort -s $keys bench-in.txt >out.sort")

  if ! cmp -s out.zarvo out.sort || ! cmp -s out.cobc out.sort; then
    echo "sortbench: $program: the outputs differ" >&2
    exit 1
  fi
  printf '%s: %d records equal; zarvo %.2fs, cobc %.2fs, sort %.2fs; zarvo/cobc %.2f, zarvo/sort %.2f\n' \
    "$program" "$records" "$zarvo" "$reference" "$system" \
    "$(echo "$zarvo / $reference" | bc -l)" "$(echo "$zarvo / $system" | bc -l)"
done
