# shellcheck shell=sh disable=SC2154,SC2034
# (root, work and cobc come from lib.sh, which reads bench_reset.)
# The workloads of the comparison table, one function per group of rows;
# sourced after lib.sh and called after bench_init (they run in $work).
# Each prints its rows as soon as they are measured.

here="$root/bench/compare"

# The tests/cobol programs of the build rows: single-source programs that
# both compilers accept, that read no input and whose output has no kept
# difference from cobc's, from every area.
build_programs="
  conditions/relations.cbl control/evaluate.cbl control/perform_sections.cbl
  file/relstatus.cbl file/seqstatus.cbl move/setcorr.cbl search/search_table.cbl
  sort/sortprocs.cbl string/string_statement.cbl console/edited_output.cbl"

# make_input RECORDS: bench-in.txt, RECORDS lines of 100 bytes with no
# blank (a three-letter name from six letters, so equal sort keys are
# common, then a number and the line's own number), and bench-in.dat, the
# same records without line ends, for the sequential copy. Same RECORDS,
# same bytes.
make_input() {
  if [ -f bench-in.txt ] && [ "$(cat bench-in.records 2>/dev/null)" = "$1" ]; then
    return
  fi
  awk -v n="$1" 'BEGIN {
    srand(42);
    for (i = 0; i < n; i++) {
      name = "";
      for (j = 0; j < 3; j++) name = name sprintf("%c", 65 + int(rand() * 6));
      line = sprintf("%s-------%08d%010d", name, int(rand() * 100000000), i);
      while (length(line) < 100) line = line "x";
      print line;
    }
  }' >bench-in.txt
  tr -d '\n' <bench-in.txt >bench-in.dat
  echo "$1" >bench-in.records
}

# run_each DIR OUTPUT: runs every program built in DIR from build_programs,
# each in a directory of its own, and collects what they print in OUTPUT.
run_each() {
  : >"$2"
  for source in $build_programs; do
    name=$(basename "$source" .cbl)
    mkdir -p "$1/run-$name"
    (cd "$1/run-$name" && "../$name" </dev/null) >>"$2" 2>&1 || echo "exit status $?" >>"$2"
  done
}

# run_generated DIR OUTPUT: runs the generated program built in DIR.
run_generated() {
  (cd "$1" && ./gensource </dev/null) >"$2" 2>&1 || echo "exit status $?" >>"$2"
}

# rows_build_set RUNNER LABEL BUILD-GOAL TRANSLATE-GOAL SOURCE...:
# building and translating the sources with both compilers; RUNNER runs
# the built programs, which must print the same. A goal may be empty.
rows_build_set() {
  runner=$1
  label=$2
  build_goal=$3
  translate_goal=$4
  shift 4
  without_cobc "build: $label (vs cobc -x)" && {
    without_cobc "translate: $label (vs cobc -C)"
    return
  }
  mkdir -p zarvo-build cobc-build
  ours=$(best_time each zarvo_build zarvo-build "$@")
  other=$(best_time each cobc_build cobc-build "$@")
  if [ -n "$ours" ] && [ -n "$other" ]; then
    "$runner" zarvo-build run.zarvo
    "$runner" cobc-build run.cobc
  fi
  compare_row "build: $label (vs cobc -x)" "$ours" "$other" "$build_goal" run.zarvo run.cobc
  # The C++ and C texts cannot be compared; the programs built from them
  # were, just above.
  ours=$(best_time each zarvo_translate zarvo-build "$@")
  other=$(best_time each cobc_translate cobc-build "$@")
  compare_row "translate: $label (vs cobc -C)" "$ours" "$other" "$translate_goal" run.zarvo run.cobc
  rm -rf zarvo-build cobc-build run.zarvo run.cobc
}

# rows_build LINES: the tests/cobol programs, then a generated source of
# LINES lines.
rows_build() {
  lines=$1
  set --
  for source in $build_programs; do
    set -- "$@" "$root/tests/cobol/$source"
  done
  rows_build_set run_each "$# tests/cobol programs" 1.2 "" "$@"
  sh "$here/gensource.sh" "$lines" >gensource.cbl || return
  rows_build_set run_generated "generated source, $lines lines" 1.5 3 "$work/gensource.cbl"
}

# build_pair SOURCE: builds SOURCE with both compilers in the scratch
# directory, as NAME.zarvo and NAME.cobc (the latter only with cobc).
build_pair() {
  name=$(basename "$1" .cbl)
  mkdir -p zarvo-pair
  zarvo_build "$1" zarvo-pair && mv "zarvo-pair/$name" "$name.zarvo" || return 1
  rm -rf zarvo-pair
  [ -z "$cobc" ] || cobc -x -O2 -o "$name.cobc" "$1"
}

# rows_decimal PASSES: the decimal loop, then the loop of numeric
# comparisons; both sides print their final values.
rows_decimal() {
  for program in decimal compareloop; do
    if [ "$program" = decimal ]; then
      label="decimal loop: $1 passes (vs cobc)"
      goal=4
    else
      label="comparison loop: $1 passes (vs cobc)"
      goal=
    fi
    without_cobc "$label" && continue
    build_pair "$here/$program.cbl" || { row_note "$label" "failed (build)"; continue; }
    ours=$(best_time run_into out.zarvo "./$program.zarvo" "$1")
    other=$(best_time run_into out.cobc "./$program.cobc" "$1")
    compare_row "$label" "$ours" "$other" "$goal" out.zarvo out.cobc
  done
}

remove_copy() { rm -f bench-out.txt bench-out.dat; }

# make_recordcopy: recordcopy.cbl, the line sequential copy made to copy
# bench-in.dat to bench-out.dat through sequential files of 100-byte
# records instead.
make_recordcopy() {
  sed -e 's/LINECOPY/RECORDCOPY/' -e 's/ORGANIZATION LINE SEQUENTIAL/ORGANIZATION SEQUENTIAL/' \
    -e 's/bench-in\.txt/bench-in.dat/' -e 's/bench-out\.txt/bench-out.dat/' \
    "$here/linecopy.cbl" >recordcopy.cbl
}

# rows_copy RECORDS: READ/WRITE copies of bench-in.txt (line sequential)
# and bench-in.dat (sequential) against cat and against cobc.
rows_copy() {
  make_input "$1"
  make_recordcopy
  for kind in line record; do
    if [ "$kind" = line ]; then
      source="$here/linecopy.cbl"
      file=txt
      label="line sequential copy: $1 lines"
    else
      source="$work/recordcopy.cbl"
      file=dat
      label="sequential copy: $1 records"
    fi
    build_pair "$source" || { row_note "$label" "failed (build)"; continue; }
    bench_reset=remove_copy
    ours=$(best_time run_into stdout.zarvo "./${kind}copy.zarvo") && mv "bench-out.$file" out.zarvo
    other=$(best_time run_into out.cat cat "bench-in.$file")
    compare_row "$label (vs cat)" "$ours" "$other" 0.5 out.zarvo out.cat
    without_cobc "$label (vs cobc)" || {
      other=$(best_time run_into stdout.cobc "./${kind}copy.cobc") && mv "bench-out.$file" out.cobc
      compare_row "$label (vs cobc)" "$ours" "$other" 3 out.zarvo out.cobc stdout.zarvo stdout.cobc
    }
    bench_reset=
    rm -f out.* stdout.*
  done
}

remove_sorted() { rm -f bench-out.txt; }

# rows_sort RECORDS: SORT USING/GIVING by one key and by two keys against
# cobc and against sort -s with the same keys (stable, as SORT keeps the
# input order of equal keys in both builds).
rows_sort() {
  make_input "$1"
  for program in sort1key sort2keys; do
    if [ "$program" = sort1key ]; then
      keys="-k1.1,1.10"
      label="SORT by 1 key: $1 records"
    else
      keys="-k1.1,1.10 -k1.11,1.18r"
      label="SORT by 2 keys: $1 records"
    fi
    build_pair "$root/bench/sort/$program.cbl" || { row_note "$label" "failed (build)"; continue; }
    bench_reset=remove_sorted
    ours=$(best_time run_into stdout.zarvo "./$program.zarvo") && mv bench-out.txt out.zarvo
    # shellcheck disable=SC2086
    other=$(best_time env LC_ALL=C sort -s $keys -o out.sort bench-in.txt)
    compare_row "$label (vs sort -s)" "$ours" "$other" 0.7 out.zarvo out.sort
    without_cobc "$label (vs cobc)" || {
      other=$(best_time run_into stdout.cobc "./$program.cobc") && mv bench-out.txt out.cobc
      compare_row "$label (vs cobc)" "$ours" "$other" "" out.zarvo out.cobc stdout.zarvo stdout.cobc
    }
    bench_reset=
    rm -f out.* stdout.*
  done
}

remove_master() { rm -f bench-master*; }

# rows_indexed KEYS: the random indexed operations on KEYS keys (four
# operations per key: WRITE, READ, REWRITE, DELETE); both print the count
# of each status.
rows_indexed() {
  label="indexed: $(($1 * 4)) random operations (vs cobc)"
  without_cobc "$label" && return
  # The program holds its number of keys; a copy with KEYS is built.
  sed "s/VALUE 250000\\./VALUE $1./" "$root/bench/indexed/indexedops.cbl" >indexedops.cbl
  if ! grep -q "VALUE $1\\." indexedops.cbl; then
    row_note "$label" "failed (indexedops.cbl no longer says VALUE 250000)"
    return
  fi
  build_pair "$work/indexedops.cbl" || { row_note "$label" "failed (build)"; return; }
  bench_reset=remove_master
  ours=$(best_time run_into out.zarvo ./indexedops.zarvo)
  other=$(best_time run_into out.cobc ./indexedops.cobc)
  bench_reset=
  remove_master
  compare_row "$label" "$ours" "$other" 2 out.zarvo out.cobc
  rm -f out.*
}
