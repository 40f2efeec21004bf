#!/bin/sh
# Writes a large, valid fixed-format COBOL source on standard output, for
# timing compilers on a big source:
#
#   bench/compare/gensource.sh [LINES]      (default 50000)
#
# The source holds a main program that CALLs a row of subprograms of about
# a thousand lines each (a single procedure of 50,000 lines takes the C
# compilers behind both COBOL compilers most of an hour at -O2). Each
# subprogram has a working storage of zoned, packed and alphanumeric
# items and paragraphs of MOVE, ADD, SUBTRACT, COMPUTE, IF, PERFORM and
# DISPLAY that fall through one after the other. Only additions,
# subtractions and multiplications by small constants are used, so every
# compiler must arrive at the same figures; each paragraph prints a line.
# The same LINES always gives the same text.
lines=${1:-50000}
case $lines in
  '' | *[!0-9]*) echo "gensource: LINES must be a number" >&2; exit 1 ;;
esac

awk -v target="$lines" '
function emit(text) { print text; written++ }
function num(k)  { return sprintf("N%03d", k % zoned + 1) }
function pak(k)  { return sprintf("P%03d", k % packed + 1) }
function txt(k)  { return sprintf("X%03d", k % texts + 1) }

# One subprogram of "paragraphs" paragraphs; its items start from values
# that depend on its number, so that no two print the same figures.
function subprogram(s, paragraphs,    i, p) {
  emit("       IDENTIFICATION DIVISION.")
  emit(sprintf("       PROGRAM-ID. GEN%04d.", s))
  emit("       DATA DIVISION.")
  emit("       WORKING-STORAGE SECTION.")
  for (i = 1; i <= zoned; i++)
    emit(sprintf("       01 N%03d PIC S9(7)V99 VALUE %d.", i, (i * 37 + s) % 1000))
  for (i = 1; i <= packed; i++)
    emit(sprintf("       01 P%03d PIC S9(9)V99 COMP-3 VALUE %d.", i, (i * 53 + s) % 1000))
  for (i = 1; i <= texts; i++)
    emit(sprintf("       01 X%03d PIC X(12) VALUE \"T%04d-%03d\".", i, s, i))
  emit("       01 CALLS PIC 9(7) VALUE 0.")
  emit("       01 TAKEN PIC 9(7) VALUE 0.")
  emit("       01 J     PIC 9(4) COMP.")
  emit("       01 SHOWN PIC -(9)9.99.")
  emit("       PROCEDURE DIVISION.")
  for (p = 1; p <= paragraphs; p++) {
    emit(sprintf("       P%05d.", p))
    emit(sprintf("           MOVE %d TO %s", (p * s) % 500, num(p)))
    emit(sprintf("           ADD %s TO %s", num(p + 1), num(p)))
    emit(sprintf("           SUBTRACT %d FROM %s", p % 7, num(p + 2)))
    emit(sprintf("           COMPUTE %s = %s * 3 + %s - %d.%02d",
                 pak(p), num(p), pak(p + 1), p % 9, p % 100))
    emit(sprintf("           COMPUTE %s = (%s + %s) * 2 - %s",
                 num(p + 3), num(p), num(p + 1), pak(p)))
    emit(sprintf("           IF %s > %s", pak(p), num(p + 3)))
    emit(sprintf("               MOVE %s TO %s", txt(p + 1), txt(p)))
    emit("               ADD 1 TO TAKEN")
    emit("           ELSE")
    emit(sprintf("               MOVE \"ELSE%05d\" TO %s", p, txt(p)))
    emit("           END-IF")
    emit("           PERFORM VARYING J FROM 1 BY 1 UNTIL J > 3")
    emit(sprintf("               ADD J TO %s", pak(p + 2)))
    emit("           END-PERFORM")
    emit("           PERFORM COUNT-CALL")
    emit(sprintf("           MOVE %s TO SHOWN", num(p + 3)))
    emit(sprintf("           DISPLAY \"%04d-%05d \" SHOWN \" \" %s.", s, p, txt(p)))
  }
  emit("       FINISH-PARA.")
  emit(sprintf("           DISPLAY \"%04d CALLS \" CALLS \" TAKEN \" TAKEN", s))
  emit("           GOBACK.")
  emit("       COUNT-CALL.")
  emit("           ADD 1 TO CALLS.")
  emit(sprintf("       END PROGRAM GEN%04d.", s))
}

BEGIN {
  zoned = 60; packed = 30; texts = 30
  perParagraph = 18                          # lines of each paragraph
  paragraphs = 50                            # per subprogram
  perProgram = 9 + zoned + packed + texts + paragraphs * perParagraph + 6
  programs = int((target - 10) / (perProgram + 1))
  if (programs < 1) programs = 1

  emit("       IDENTIFICATION DIVISION.")
  emit("       PROGRAM-ID. GENERATED.")
  emit("      * Generated for timing compilers on a large source.")
  emit("       PROCEDURE DIVISION.")
  emit("       MAIN-PARA.")
  for (s = 1; s <= programs; s++)
    emit(sprintf("           CALL \"GEN%04d\"", s))
  emit("           STOP RUN.")
  emit("       END PROGRAM GENERATED.")
  for (s = 1; s <= programs; s++)
    subprogram(s, paragraphs)
  # Comment lines make up the exact length asked for.
  while (written < target) emit("      * end of the generated source")
}'
