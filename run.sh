#!/bin/sh
# Compiles a COBOL program with zarvoc, builds it against zarvort and runs it.
if [ $# -lt 1 ]; then
  echo "usage: ./run.sh FILE.cbl [ARGS...]" >&2
  exit 255
fi
echo "run.sh: the compiler and runtime are not built yet; nothing to run." >&2
exit 1
